/*
 * Checks how katakana is recognised in Shift-JIS text, from single two-byte characters through
 * whole words to the first run inside a sentence. The word tests limit the length, while the run
 * functions accept even one character.
 */
#include "foundation/katakana_words.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(KatakanaWords, CharacterTest) {
  EXPECT_TRUE(IsKatakanaChar(0x83, 0x40));  // ァ
  EXPECT_TRUE(IsKatakanaChar(0x83, 0x96));  // ヶ
  // Under lead byte 0x83 the range is 0x40 to 0x96, and this and the next check sit just outside
  // it.
  EXPECT_FALSE(IsKatakanaChar(0x83, 0x97));
  EXPECT_FALSE(IsKatakanaChar(0x83, 0x3F));
  EXPECT_TRUE(IsKatakanaChar(0x81, 0x5B));   // ー
  EXPECT_FALSE(IsKatakanaChar(0x81, 0x45));  // ・
}

TEST(KatakanaWords, WordTests) {
  // A umaName may have 9 characters but not 10, a katakanaWord 2 to 18. ダート is refused as a
  // umaName, yet ダートマス passes.
  struct Case {
    std::string text;
    bool umaName, katakanaWord;
  } cases[] = {
      {SJ(u8"ダート"), false, true},
      {SJ(u8"ダートマス"), true, true},
      {SJ(u8"ア"), false, false},
      {SJ(u8"ミナミカゼノウタヒ"), true, true},
      {SJ(u8"ミナミカゼノウタヒメ"), false, true},
      {SJ(u8"アイウエオカキクケコサシスセソタチツ"), false, true},     // 18 characters
      {SJ(u8"アイウエオカキクケコサシスセソタチツテ"), false, false},  // 19
      {SJ(u8"ミナミ風"), false, false},
      {SJ(u8"ｱｲｳｴ"), false, false},
      {"", false, false},
      {SJ(u8"ハナ"), false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUmaNameWord(c.text), c.umaName) << SjisToUtf8(c.text);
    EXPECT_EQ(IsKatakanaWord(c.text), c.katakanaWord) << SjisToUtf8(c.text);
  }
}

// The first run ends at any other character, and later runs are ignored. ExtractUmaName gives an
// empty string for a run of 10 characters instead of cutting it to 9.
TEST(KatakanaWords, FirstKatakanaRun) {
  struct Case {
    std::string text, umaName, run;
  } cases[] = {
      {SJ(u8"本命はミナミカゼ。"), SJ(u8"ミナミカゼ"), SJ(u8"ミナミカゼ")},
      {SJ(u8"本命は東京。"), "", ""},
      {SJ(u8"◎ア。"), SJ(u8"ア"), SJ(u8"ア")},
      {SJ(u8"本命ア"), "", ""},  // a katakana character at the very end does not start a run
      {SJ(u8"ミナミカゼノウタヒメ！"), "", SJ(u8"ミナミカゼノウタヒメ")},
      {SJ(u8"ミナミ") + "x" + SJ(u8"カゼ"), SJ(u8"ミナミ"), SJ(u8"ミナミ")},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractUmaName(c.text), c.umaName) << SjisToUtf8(c.text);
    EXPECT_EQ(ExtractKatakanaRun(c.text), c.run) << SjisToUtf8(c.text);
  }
}

}  // namespace
}  // namespace zelq
