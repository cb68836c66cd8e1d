#include "foundation/cp932.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

TEST(Cp932, KnownCharacters) {
  struct Case {
    const char* utf8;
    std::string sjis;
  } cases[] = {
      {"札幌", Bytes({0x8E, 0x44, 0x96, 0x79})},
      {"①", Bytes({0x87, 0x40})},
      {"ソ", Bytes({0x83, 0x5C})},
      {"ｱ", Bytes({0xB1})},
      {"\\", Bytes({0x5C})},
      {"~", Bytes({0x7E})},
      {"￢", Bytes({0x81, 0xCA})},
  };
  for (const auto& c : cases) {
    bool replaced = true;
    EXPECT_EQ(Utf8ToSjis(c.utf8, &replaced), c.sjis) << c.utf8;
    EXPECT_FALSE(replaced);
    EXPECT_EQ(SjisToUtf8(c.sjis, &replaced), c.utf8);
    EXPECT_FALSE(replaced);
  }
}

TEST(Cp932, LiteralHelperGivesCodePageBytes) {
  EXPECT_EQ(SJ(u8"札幌"), Bytes({0x8E, 0x44, 0x96, 0x79}));
  // Converted once per place: the same object on every call.
  const std::string* first = nullptr;
  for (int i = 0; i < 3; ++i) {
    const std::string& s = SJ(u8"東京");
    if (first == nullptr) first = &s;
    EXPECT_EQ(first, &s);
  }
}

// Every code of the code page, single bytes, half-width katakana and every
// lead/trail pair (NEC and IBM extension rows included), decodes and comes
// back as itself or as the canonical code of the same character.
TEST(Cp932, EveryCodeRoundTrips) {
  int mapped = 0;
  for (unsigned code = 1; code < 0x10000; ++code) {
    const bool doubleByte = code > 0xFF;
    if (doubleByte && (!IsSjisLead(code >> 8) || !IsSjisTrail(code & 0xFF))) continue;
    if (!doubleByte && IsSjisLead(code)) continue;
    std::string sjis;
    if (doubleByte) sjis.push_back(static_cast<char>(code >> 8));
    sjis.push_back(static_cast<char>(code & 0xFF));
    bool replaced = false;
    const std::string utf8 = SjisToUtf8(sjis, &replaced);
    if (replaced) continue;  // unassigned code
    ++mapped;
    const std::string back = Utf8ToSjis(utf8, &replaced);
    ASSERT_FALSE(replaced) << std::hex << code;
    if (back != sjis) {
      // A duplicate code: the canonical one must decode to the same character.
      EXPECT_EQ(SjisToUtf8(back), utf8) << std::hex << code;
      EXPECT_EQ(Utf8ToSjis(SjisToUtf8(back)), back) << std::hex << code;
    }
  }
  // JIS X 0208, the NEC and IBM extensions, half-width katakana and the
  // user-defined area together hold well over 9000 codes.
  EXPECT_GT(mapped, 9000);
  // Specific extension rows: NEC special characters, NEC-selected IBM
  // extensions (ED/EE) and IBM extensions (FA-FC).
  for (auto code : {0x8740, 0x879C, 0xED40, 0xEEFC, 0xFA40, 0xFC4B}) {
    EXPECT_NE(SjisCodeToUnicode(static_cast<uint16_t>(code)), 0u) << std::hex << code;
  }
}

TEST(Cp932, BadInputIsReplacedAndReported) {
  struct Case {
    std::string sjis;
    std::string utf8;
  } cases[] = {
      {Bytes({'A', 0x8E}), "A\xEF\xBF\xBD"},                // dangling lead byte
      {Bytes({0x81, 0x20, 'B'}), "\xEF\xBF\xBD B"},          // lead without a trail
      {Bytes({0x85, 0x40}), "\xEF\xBF\xBD"},                // unassigned row
  };
  for (const auto& c : cases) {
    bool replaced = false;
    EXPECT_EQ(SjisToUtf8(c.sjis, &replaced), c.utf8);
    EXPECT_TRUE(replaced);
  }
  bool replaced = false;
  EXPECT_EQ(Utf8ToSjis("a\xC3(b", &replaced), "a?(b");  // invalid UTF-8
  EXPECT_TRUE(replaced);
  EXPECT_EQ(Utf8ToSjis("\xF0\x9F\x98\x80", &replaced), "?");  // no code page 932 code
  EXPECT_TRUE(replaced);
  EXPECT_EQ(Utf8ToSjis("\xED\xA0\x80", &replaced), "???");  // a surrogate
  EXPECT_TRUE(replaced);
}

TEST(Cp932, NextUtf8TakesOnlyWellFormedCharacters) {
  struct Case {
    std::string bytes;
    char32_t cp;  // 0: not UTF-8
    size_t length;
  } cases[] = {
      {"A", U'A', 1},
      {"\xC3\xA9", 0xE9, 2},
      {"\xE3\x81\x82x", 0x3042, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\x80", 0, 0},                  // a trail byte alone
      {"\xC0\x80", 0, 0},             // overlong two bytes
      {"\xE0\x9F\xBF", 0, 0},        // overlong three bytes
      {"\xF0\x8F\xBF\xBF", 0, 0},   // overlong four bytes
      {"\xED\xA0\x80", 0, 0},        // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},   // past U+10FFFF
      {"\xE3\x81", 0, 0},             // cut short
      {"\xE3\x41\x82", 0, 0},        // a lead without its trail bytes
  };
  for (const Case& c : cases) {
    size_t at = 0;
    char32_t cp = 0;
    EXPECT_EQ(NextUtf8(c.bytes, &at, &cp), c.cp != 0) << testing::PrintToString(c.bytes);
    EXPECT_EQ(at, c.length);
    if (c.cp != 0) EXPECT_EQ(cp, c.cp);
  }
}

TEST(Cp932, TrailByte5CIsNotASeparator) {
  const std::string name = SJ(u8"ソ表") + "/x";  // 83 5C, 95 5C
  EXPECT_EQ(SjisToPath(name).filename().string(), "x");
  EXPECT_EQ(SjisToPath(name).parent_path().string(), "ソ表");
  EXPECT_EQ(PathToSjis(SjisToPath(name)), name);
}

TEST(Cp932, BoundaryNeverSplitsACharacter) {
  const std::string s = "A" + SJ(u8"札幌") + "B";  // A, 2, 2, B
  EXPECT_EQ(SjisBoundary(s, 0), 0u);
  EXPECT_EQ(SjisBoundary(s, 1), 1u);
  EXPECT_EQ(SjisBoundary(s, 2), 1u);
  EXPECT_EQ(SjisBoundary(s, 3), 3u);
  EXPECT_EQ(SjisBoundary(s, 4), 3u);
  EXPECT_EQ(SjisBoundary(s, 99), s.size());
}

TEST(Cp932, CutKeepsWholeCharacters) {
  const std::string s = "A" + SJ(u8"札幌") + "B";  // A, 2, 2, B
  EXPECT_EQ(SjisCut(s, 0), "");
  EXPECT_EQ(SjisCut(s, 2), "A");
  EXPECT_EQ(SjisCut(s, 3), "A" + SJ(u8"札"));
  EXPECT_EQ(SjisCut(s, 99), s);
  // A lead byte at the end still needs the room of two bytes.
  EXPECT_EQ(SjisCut("AB\x88", 3), "AB");
  EXPECT_EQ(SjisCut("AB\x88", 4), "AB\x88");
}

}  // namespace
}  // namespace zelq
