/*
 * Checks Base64 encoding and strict decoding against known pairs, against all byte values, and
 * against malformed text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Base64.h"

TEST(Base64Test, EncodesTheStandardVectorsAndReadsThemBack) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Base64::encode(c.bytes), c.text);
    // Starts filled so that the check shows decode replaces old content instead of appending to
    // it.
    std::string bytes = "left over";
    ASSERT_TRUE(engine::Base64::decode(c.text, bytes)) << c.text;
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string all;
  for (int value = 0; value < 256; ++value) {
    all += static_cast<char>(value);
  }
  // Lengths 256, 255 and 254 leave 1, 0 and 2 bytes after the last full group of three, which
  // covers two, no and one padding signs.
  for (size_t length : {all.size(), all.size() - 1, all.size() - 2}) {
    const std::string bytes = all.substr(0, length);
    std::string back;
    ASSERT_TRUE(engine::Base64::decode(engine::Base64::encode(bytes), back));
    EXPECT_EQ(back, bytes);
  }
}

TEST(Base64Test, RefusesWhatItNeverWrites) {
  for (const char* text : {"Zg=", "Z===", "====", "Zm9v!A==", "=Zg=", "Zg==Zm8=", "Zm 9"}) {
    // A refused text must leave the caller's string as it was.
    std::string bytes = "kept";
    EXPECT_FALSE(engine::Base64::decode(text, bytes)) << text;
    EXPECT_EQ(bytes, "kept");
  }
}
