#include "foundation/text_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(TextCase, UpperCaseFoldsAsciiOnlyAndNeverATrailByte) {
  // "ア" is 0x83 0x41 and "ソ" 0x83 0x5C: their second bytes look like "A" and
  // "\"; "ｧ" style half-width bytes and full-width letters stay as they are.
  const std::string a = SJ(u8"ア");
  const std::string zenA = SJ(u8"ａ");
  struct Case {
    std::string in, out;
  } cases[] = {
      {"abcXYZ09_", "ABCXYZ09_"},
      {SJ(u8"ソa表b"), SJ(u8"ソ") + "A" + SJ(u8"表") + "B"},
      {std::string("\x83\x61", 2), std::string("\x83\x61", 2)},  // trail byte 0x61 ("a")
      {zenA + "a", zenA + "A"},  // full-width letters keep their case
      {SJ(u8"ｶﾞa"), SJ(u8"ｶﾞ") + "A"},
      {"z\x83", "Z\x83"},  // a dangling lead byte at the end
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCaseSjis(c.in), c.out) << c.in;
  EXPECT_EQ(UpperCaseSjis(a), a);
}

TEST(TextCase, CompareOrdersBytesWithAsciiFolding) {
  struct Case {
    std::string a, b;
    int sign;
  } cases[] = {
      {"abc", "ABC", 0},
      {"abc", "abd", -1},
      {"ab", "abc", -1},
      {"", "", 0},
      {"B", "a", 1},
      {"~", "a", 1},               // "a" folds to 0x41, below "~"
      {"Z", SJ(u8"ア"), -1},       // bytes are unsigned: 0x83 sorts after ASCII
      {SJ(u8"ｱ"), SJ(u8"ア"), 1},  // 0xB1 after 0x83
      {std::string("\x83\x61", 2), std::string("\x83\x41", 2), 1},  // trail bytes not folded
      {SJ(u8"東京a"), SJ(u8"東京A"), 0},
  };
  for (const auto& c : cases) {
    const int r = CompareTextCI(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    const int back = CompareTextCI(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    // A key made by UpperCaseSjis orders the same way as plain bytes.
    const int key = UpperCaseSjis(c.a).compare(UpperCaseSjis(c.b));
    EXPECT_EQ((key > 0) - (key < 0), c.sign);
  }
}

TEST(TextCase, SortsAndKeysMapsWithoutLocale) {
  std::vector<std::string> v = {"beta", SJ(u8"ア"), "Alpha", "alpha2", "BETA1"};
  std::stable_sort(v.begin(), v.end(), TextLessCI{});
  EXPECT_EQ(v, (std::vector<std::string>{"Alpha", "alpha2", "beta", "BETA1", SJ(u8"ア")}));
  std::map<std::string, int, TextLessCI> m;
  m["Key"] = 1;
  m["KEY"] = 2;
  EXPECT_EQ(m.size(), 1u);
  EXPECT_EQ(m.find(std::string_view("key"))->second, 2);
}

}  // namespace
}  // namespace zelq
