/*
 * Checks how JsonField reads members, parses documents and writes them. Reads go through one table
 * of keys, so each value is tried against each plain getter and a mismatch must give that getter's
 * empty result. The parsing tests feed refused and accepted documents into one shared root to see
 * whether a refusal leaves it alone.
 */
#include "engine/assets/JsonField.h"
#include "support/HiddenNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonField;

Json::Value parse(const std::string& text) {
  Json::Value root;
  EXPECT_TRUE(JsonField::parseObject(text, root)) << text;
  return root;
}

TEST(JsonFieldTest, ValuesOfTheWrongTypeReadAsMissing) {
  const Json::Value root = parse(
      R"({"int": 7, "real": -2.9, "big": 1e12, "text": "7", "flag": true,
          "list": [1], "object": {"a": 1}, "null": null, "color": "ff800040"})");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    bool asBool;
    const char* asString;
    bool isArray;
  };
  // No text or number is converted across types: "7" reads as 0 and 7 as an empty string. Numbers
  // are still fitted to int, so -2.9 is cut toward zero to -2 and 1e12 stops at 2147483647.
  const Case cases[] = {
      {"int", 7, 7.0f, false, "", false},           {"real", -2, -2.9f, false, "", false},
      {"big", 2147483647, 1e12f, false, "", false}, {"text", 0, 0.0f, false, "7", false},
      {"flag", 0, 0.0f, true, "", false},           {"list", 0, 0.0f, false, "", true},
      {"object", 0, 0.0f, false, "", false},        {"null", 0, 0.0f, false, "", false},
      {"absent", 0, 0.0f, false, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonField::getInt(root, c.key), c.asInt) << c.key;
    EXPECT_FLOAT_EQ(JsonField::getFloat(root, c.key), c.asFloat) << c.key;
    EXPECT_EQ(JsonField::getBool(root, c.key), c.asBool) << c.key;
    EXPECT_EQ(JsonField::getString(root, c.key), c.asString) << c.key;
    // The list in the document has one element, so testing for non-empty tells it from an empty
    // array given for a missing one.
    EXPECT_EQ(
        JsonField::getArray(root, c.key).isArray() && !JsonField::getArray(root, c.key).empty(),
        c.isArray)
        << c.key;
  }
  EXPECT_EQ(JsonField::getInt(root, "text", -1), -1);
  // The digits go in pairs as red, green, blue, alpha: ff is 255, 80 is 128, 00 is 0 and 40 is 64.
  EXPECT_EQ(JsonField::getColor(root, "color", engine::ColorRGBA()),
            engine::ColorRGBA(255, 128, 0, 64));
  EXPECT_EQ(JsonField::getColor(root, "text", engine::ColorRGBA(1, 2, 3, 4)),
            engine::ColorRGBA(1, 2, 3, 4));
  // Members of something that is not an object are missing too.
  EXPECT_EQ(JsonField::getInt(root["list"], "int"), 0);
  EXPECT_TRUE(JsonField::getObject(root["int"], "a").empty());
}

TEST(JsonFieldTest, RefusesWhatIsNotAnObjectOrNestsTooDeep) {
  Json::Value root;
  root["kept"] = 1;
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  for (const std::string& text : {std::string("[1, 2]"), std::string("{\"a\": "), std::string("12"),
                                  std::string(""), "{\"a\": " + deep + "}"}) {
    EXPECT_FALSE(JsonField::parseObject(text, root)) << text.substr(0, 20);
    // The value put in before the loop must outlive each refusal, so a failed parse may not clear
    // or half fill the root.
    EXPECT_EQ(root["kept"].asInt(), 1);
  }
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(JsonField::parseObject("{\"a\": \"" + std::string(500, '[') + "\"}", root));
  // The line comment needs its newline, or it would swallow the closing brace.
  EXPECT_TRUE(JsonField::parseObject("{/* [[[ */\"a\": 1 // ]\n}", root));
}

TEST(JsonFieldTest, NestingHiddenInCommentsIsRefusedNotThrown) {
  for (const std::string& text : hiddenNestingDocuments()) {
    Json::Value root;
    EXPECT_FALSE(JsonField::parseObject(text, root)) << text.substr(0, 20);
  }
}

TEST(JsonFieldTest, WritesCompactAndIndented) {
  const Json::Value root = parse(R"({"b": [1, 2], "a": "x"})");
  // The keys come out sorted, a before b, whatever their order in the source.
  EXPECT_EQ(JsonField::writeCompact(root), R"({"a":"x","b":[1,2]})");
  EXPECT_NE(JsonField::writeIndented(root).find("\n  \"a\""), std::string::npos);
}

}  // namespace
