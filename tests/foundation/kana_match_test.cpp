#include "foundation/kana_match.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(KanaMatch, KeyFoldsWidthCaseBlanksSmallKanaAndMarks) {
  // Each group of spellings must give one key, and different names different keys.
  struct Group {
    std::vector<std::string> spellings;
    std::string key;
  } groups[] = {
      {{SJ(u8"ｷｬﾛｯﾄ"), SJ(u8"キヤロツト"), SJ(u8"キャロット"), SJ(u8"ｷﾔﾛﾂﾄ")}, SJ(u8"キヤロツト")},
      {{SJ(u8"ガーデン"), SJ(u8"ｶﾞｰﾃﾞﾝ"), SJ(u8"ｶﾞ ｰ ﾃﾞﾝ"), SJ(u8"ガ　ーデン")}, SJ(u8"ガーデン")},
      {{SJ(u8"ヴィクトリー"), SJ(u8"ｳﾞｨｸﾄﾘｰ"), SJ(u8"ヴイクトリー")}, SJ(u8"ヴイクトリー")},
      {{SJ(u8"パーク"), SJ(u8"ﾊﾟｰｸ")}, SJ(u8"パーク")},
      {{"Deep Impact", "DEEPIMPACT", SJ(u8"ＤＥＥＰ　ｉｍｐａｃｔ"), "deep impact"}, "DEEPIMPACT"},
      {{SJ(u8"ヶ丘"), SJ(u8"ケ丘")}, SJ(u8"ケ丘")},
      {{SJ(u8"ヵ"), SJ(u8"カ"), SJ(u8"ｶ")}, SJ(u8"カ")},
      {{SJ(u8"ワ"), SJ(u8"ヮ")}, SJ(u8"ワ")},
  };
  for (const auto& g : groups) {
    for (const auto& s : g.spellings) {
      EXPECT_EQ(MakeKanaMatchKey(s, 60), g.key) << SjisToUtf8(s);
    }
  }
  // Hiragana stay apart from katakana; a mark that cannot merge stays a mark.
  EXPECT_NE(MakeKanaMatchKey(SJ(u8"さくら"), 60), MakeKanaMatchKey(SJ(u8"サクラ"), 60));
  EXPECT_EQ(MakeKanaMatchKey(SJ(u8"ﾏﾟ"), 60), SJ(u8"マ゜"));
  EXPECT_EQ(MakeKanaMatchKey(SJ(u8"ﾞ"), 60), SJ(u8"゛"));
}

TEST(KanaMatch, KeyLimitCutsAtACharacter) {
  EXPECT_EQ(MakeKanaMatchKey(SJ(u8"ｷｬﾛｯﾄ"), 4), SJ(u8"キヤ"));
  EXPECT_EQ(MakeKanaMatchKey("A" + SJ(u8"キャロ"), 4), "A" + SJ(u8"キ"));
  // A mark right after the limit still merges, so both spellings keep one key.
  EXPECT_EQ(MakeKanaMatchKey(SJ(u8"ｶﾞｰ"), 2), SJ(u8"ガ"));
  EXPECT_EQ(MakeKanaMatchKey(SJ(u8"ｱｶﾞ"), 3), SJ(u8"ア"));
  EXPECT_EQ(MakeKanaMatchKey("abc", 0), "");
}

TEST(KanaMatch, MarkMergesOnlyIntoAWholeBaseCharacter) {
  struct Case {
    std::string text;
    bool dakuten, handakuten;
    std::string voiced, semi;
  } cases[] = {
      {SJ(u8"カ"), true, false, SJ(u8"ガ"), SJ(u8"カ")},
      {SJ(u8"ウ"), true, false, SJ(u8"ヴ"), SJ(u8"ウ")},
      {SJ(u8"ハ"), true, true, SJ(u8"バ"), SJ(u8"パ")},
      {SJ(u8"アホ"), true, true, SJ(u8"アボ"), SJ(u8"アポ")},
      {SJ(u8"ア"), false, false, SJ(u8"ア"), SJ(u8"ア")},
      {"", false, false, "", ""},
      // 0x83 0x4A ("カ") seen across "峩" (0x9A 0x83) and "J" (0x4A).
      {SJ(u8"峩") + "J", false, false, SJ(u8"峩") + "J", SJ(u8"峩") + "J"},
  };
  for (const auto& c : cases) {
    std::string voiced = c.text;
    EXPECT_EQ(MergeDakuten(voiced), c.dakuten) << SjisToUtf8(c.text);
    EXPECT_EQ(voiced, c.voiced);
    std::string semi = c.text;
    EXPECT_EQ(MergeHandakuten(semi), c.handakuten) << SjisToUtf8(c.text);
    EXPECT_EQ(semi, c.semi);
  }
  // The walkers keep track of characters too: "J" + "ﾞ" is no "ガ".
  EXPECT_EQ(MakeKanaMatchKey(SJ(u8"峩") + "J" + SJ(u8"ﾞ"), 60), SJ(u8"峩") + "J" + SJ(u8"゛"));
}

TEST(KanaMatch, FoldingHelpers) {
  EXPECT_EQ(HiraganaToKatakana(SJ(u8"あゐゑゎをんぱa漢ー")), SJ(u8"アヰヱヮヲンパa漢ー"));
  const std::string small = SJ(u8"ァィゥェォッャュョヮヵヶ");
  const std::string large = SJ(u8"アイウエオツヤユヨワカケ");
  for (size_t i = 0; i < small.size(); i += 2) {
    EXPECT_EQ(SmallKanaToLarge(small.substr(i, 2)), large.substr(i, 2));
  }
  EXPECT_EQ(SmallKanaToLarge(SJ(u8"ア")), SJ(u8"ア"));
  EXPECT_EQ(SmallKanaToLarge("a"), "a");
  EXPECT_EQ(NormalizeKanaText(SJ(u8"ｷｬﾛｯﾄ ａｂ　Ｃ") + "d"), SJ(u8"キャロット") + "abCD");
}

}  // namespace
}  // namespace zelq
