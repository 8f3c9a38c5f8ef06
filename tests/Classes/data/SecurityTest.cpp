/*
 * Checks that encrypt and decrypt undo each other in both orders. Bytes 32 to 126 must map one to
 * one onto that same range, other bytes must stay unchanged, and a zero byte ends the text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/Security.h"
#include "engine/base/RefPtr.h"

namespace {

class SecurityTest : public ::testing::Test {
 protected:
  engine::RefPtr<Security> security_ = Security::create();
};

}  // namespace

TEST_F(SecurityTest, PrintableCharactersRotateAmongThemselves) {
  std::string printable;
  for (int c = 32; c <= 126; ++c) {
    printable.push_back(static_cast<char>(c));
  }
  const std::string scrambled = security_->encrypt(printable);
  ASSERT_EQ(scrambled.size(), 95u);
  EXPECT_NE(scrambled, printable);
  const std::set<char> images(scrambled.begin(), scrambled.end());
  EXPECT_EQ(images.size(), 95u) << "one to one";
  for (char c : scrambled) {
    EXPECT_GE(c, 32);
    EXPECT_LE(c, 126);
  }
  EXPECT_EQ(security_->decrypt(scrambled), printable);
  EXPECT_EQ(security_->encrypt(security_->decrypt(printable)), printable);
}

TEST_F(SecurityTest, OtherBytesPassUnchanged) {
  // Bytes 31 and 127 sit just outside the rotated range, so a bound that is off by one at either
  // end fails here.
  const std::string others = "\t\n\r\x1f\x7f\x80\xc3\xa9\xff";
  EXPECT_EQ(security_->encrypt(others), others);
  EXPECT_EQ(security_->decrypt(others), others);
  const std::string mixed = "{\"soul\":12}\n\xc3\xa9";
  EXPECT_EQ(security_->decrypt(security_->encrypt(mixed)), mixed);
}

TEST_F(SecurityTest, TheTextEndsAtTheFirstZeroByte) {
  // The explicit length 7 is needed, since the constructor would otherwise stop at the zero byte
  // and hold just abc.
  const std::string text("abc\0def", 7);
  EXPECT_EQ(security_->decrypt(security_->encrypt(text)), "abc");
  EXPECT_EQ(security_->encrypt(""), "");
}
