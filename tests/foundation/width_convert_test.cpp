/*
 * Checks the conversions between half-width and full-width text against tables typed here as UTF-8
 * and turned into code page 932 as the tests run. The table tests cut each converted text into
 * characters and compare by position, so entry i of one table must stand opposite entry i of its
 * partner. The later tests run lists of input and result through function pointers, one signature
 * per list, and add byte limits and the step from Shift JIS to JIS codes.
 */
#include "foundation/width_convert.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Splits a code page 932 text into its characters.
std::vector<std::string> Chars(const std::string& s) {
  // Steps by SjisCharLen, so a two-byte character stays whole: the bytes 82 60 31 give two
  // entries, 82 60 and 31.
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const size_t len = SjisCharLen(s, i);
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

// The conversion tables, written out independently of the code.
const char* const kZenA = "　．，－＆＿＃＄％（）［］｛｝＜＞＝＋＊／￥！’”＠｜：；";
// Pairs with kZenA by position, 29 characters each, so a change to one table needs the same change
// at the same place in the other. The backslash, byte 0x5C, stands opposite ￥.
const char* const kHanA = " .,-&_#$%()[]{}<>=+*/\\!'\"@|:;";
const char* const kZenB =
    "　０１２３４５６７８９，．＋－＊／＝（）！”＃＄％＆￥＠；：［］？＜＞＿｜＾～";
const char* const kHanB = " 0123456789,.+-*/=()!\"#$%&\\@;:[]?<>_|^~";
// In the order of the half-width codes: entry i belongs to byte 0xA1 + i, from 。 at 0xA1 to ゜ at
// 0xDF.
const char* const kKana =
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    "ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
const char* const kVoiced = "ガギグゲゴザジズゼゾダヂヅデドバビブベボヴパピプペポ";
// The base letters of kVoiced in the same order. ﾊﾋﾌﾍﾎ comes twice because it takes both marks:
// entries 0 to 20 go with ﾞ, the last five with ﾟ.
const char* const kVoicedHalf = "ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳﾊﾋﾌﾍﾎ";

TEST(WidthConvert, TablesConvertWithoutLoss) {
  for (const char* t : {kZenA, kZenB, kKana, kVoiced, kVoicedHalf}) {
    bool replaced = false;
    Utf8ToSjis(t, &replaced);
    EXPECT_FALSE(replaced) << t;
  }
  // The counts catch a character lost or added while editing a table; 29 and 39 are also the
  // lengths of kHanA and kHanB, which the loops below index in step.
  EXPECT_EQ(Chars(Utf8ToSjis(kZenA)).size(), 29u);
  EXPECT_EQ(Chars(Utf8ToSjis(kZenB)).size(), 39u);
  EXPECT_EQ(Chars(Utf8ToSjis(kKana)).size(), 63u);
  EXPECT_EQ(Chars(Utf8ToSjis(kVoiced)).size(), 26u);
}

TEST(WidthConvert, SymbolTablesBothWays) {
  const auto zenA = Chars(Utf8ToSjis(kZenA));
  const std::string hanA = kHanA;
  for (size_t i = 0; i < zenA.size(); ++i) {
    const auto& z = zenA[i];
    // Lead and trail byte are passed separately, so each entry of kZenA has to be a two-byte
    // character.
    EXPECT_EQ(ZenkakuCharToAscii(z[0], z[1]), hanA[i]) << i;
    EXPECT_EQ(ZenkakuAlnumToHankaku(z), hanA.substr(i, 1)) << i;
    EXPECT_EQ(HankakuToZenkaku(hanA.substr(i, 1)), z)
        << i;  // table B agrees with A where both hold
  }
  const auto zenB = Chars(Utf8ToSjis(kZenB));
  const std::string hanB = kHanB;
  for (size_t i = 0; i < zenB.size(); ++i) {
    EXPECT_EQ(HankakuKanaToZenkaku(hanB.substr(i, 1)), zenB[i]) << i;
    EXPECT_EQ(ZenkakuToHankaku(zenB[i]), hanB.substr(i, 1)) << i;  // table C holds table B
  }
  EXPECT_EQ(ZenkakuToHankaku(SJ(u8"ー")), SJ(u8"ｰ"));
  // Full-width digits and letters of both cases.
  EXPECT_EQ(ZenkakuAlnumToHankaku(SJ(u8"０９ＡＺａｚ")), "09AZaz");
  EXPECT_EQ(ZenkakuCharToAscii(0x82, 0x4E), 0);  // just below "０"
  EXPECT_EQ(ZenkakuCharToAscii(0x82, 0x9B), 0);  // just past "ｚ"
  EXPECT_EQ(ZenkakuCharToAscii(0x83, 0x41), 0);  // "ア"
}

TEST(WidthConvert, KanaTableBothWays) {
  const auto kana = Chars(Utf8ToSjis(kKana));
  for (size_t i = 0; i < kana.size(); ++i) {
    const unsigned char half = static_cast<unsigned char>(0xA1 + i);
    EXPECT_EQ(HankakuKanaCharToZenkaku(half), kana[i]) << i;
    // Katakana go back to half-width; 。「」、・゛゜ are no katakana there.
    const bool katakana = i >= 5 && i < 61;
    EXPECT_EQ(ZenkakuToHankaku(kana[i]), katakana ? Byte(half) : kana[i]) << i;
    // KatakanaCharToHankaku knows everything from "・" on.
    EXPECT_EQ(KatakanaCharToHankaku(kana[i]), i >= 4 ? Byte(half) : kana[i]) << i;
  }
  // Bytes outside 0xA1 to 0xDF come back unchanged; 0xA0 lies just below the range.
  EXPECT_EQ(HankakuKanaCharToZenkaku('A'), "A");
  EXPECT_EQ(HankakuKanaCharToZenkaku(0xA0), Byte(0xA0));
}

TEST(WidthConvert, VoicedPairsBothWays) {
  const auto voiced = Chars(Utf8ToSjis(kVoiced));
  const auto bases = Chars(Utf8ToSjis(kVoicedHalf));
  ASSERT_EQ(voiced.size(), bases.size());
  for (size_t i = 0; i < voiced.size(); ++i) {
    // Entry 0 is ｶ with ﾞ for ガ, entry 21 is ﾊ with ﾟ for パ. Going back, one full-width character
    // becomes two half-width bytes.
    const std::string pair = bases[i] + (i < 21 ? SJ(u8"ﾞ") : SJ(u8"ﾟ"));
    EXPECT_EQ(HankakuKanaToZenkaku(pair), voiced[i]) << i;
    EXPECT_EQ(ZenkakuToHankaku(voiced[i]), pair) << i;
    EXPECT_EQ(KatakanaToHankaku(voiced[i]), pair) << i;
    EXPECT_EQ(KatakanaCharToHankaku(voiced[i]), pair) << i;
  }
}

// A mark joins the letter before it only where a voiced form exists: in ｱﾞｳﾞﾊﾟﾏﾟ the pairs ｳﾞ and
// ﾊﾟ become ヴ and パ, while ｱ and ﾏ keep their marks as separate characters.
TEST(WidthConvert, TextConversions) {
  struct Case {
    std::string (*fn)(std::string_view);
    std::string in, out;
  } cases[] = {
      {HankakuToZenkaku, "ab1-" + SJ(u8"ｶﾞ"), SJ(u8"ＡＢ１－ガ")},
      {HankakuToZenkaku, "\t`{}'", "\t`" + SJ(u8"｛｝’")},  // tab and grave accent are kept
      {HankakuKanaToZenkaku, SJ(u8"ﾊﾟｰｸ"), SJ(u8"パーク")},
      {HankakuKanaToZenkaku, SJ(u8"ﾞｱ"), SJ(u8"゛ア")},  // a mark with nothing before it
      {HankakuKanaToZenkaku, SJ(u8"ｱﾞｳﾞﾊﾟﾏﾟ"), SJ(u8"ア゛ヴパマ゜")},
      {HankakuKanaToZenkaku, "ab {",
       "AB" + SJ(u8"　") + "{"},  // letters upper-cased, left half-width
      {HankakuKanaToZenkaku, SJ(u8"漢ﾞ"), SJ(u8"漢゛")},
      {ZenkakuToHankaku, SJ(u8"ガーデン１"), SJ(u8"ｶﾞｰﾃﾞﾝ1")},
      {ZenkakuToHankaku, SJ(u8"ＡＢ"), SJ(u8"ＡＢ")},
      {ZenkakuToHankaku, SJ(u8"ヴ"), SJ(u8"ｳﾞ")},
      {ZenkakuToHankaku, SJ(u8"ヮヰヱヵヶ・"), SJ(u8"ヮヰヱヵヶ・")},
      {KatakanaToHankaku, SJ(u8"ポスト・ソ１a"), SJ(u8"ﾎﾟｽﾄ･ｿ１a")},
      {ZenkakuAlnumToHankaku, SJ(u8"ＪＲＡ　賞ａ") + "x", "JRA " + SJ(u8"賞") + "ax"},
      {ChoonToVertical, SJ(u8"ダービー") + "-", SJ(u8"ダ｜ビ｜") + "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << SjisToUtf8(c.in);
}

// The limit counts bytes of the result, not of the input: ＡＢＣ is six bytes long, yet a limit of 2
// gives "AB". FitBytes fills the byte left by a character that would be split with a space, but
// does not pad a text that is shorter than the limit.
TEST(WidthConvert, FieldTextsDropPaddingAndNeverSplitACharacter) {
  struct Case {
    std::string (*fn)(std::string_view, size_t);
    std::string in;
    size_t n;
    std::string out;
  } cases[] = {
      {ZenkakuFieldText, SJ(u8"テスト　ホース　　"), 60, SJ(u8"テストホース")},
      {ZenkakuFieldText, SJ(u8"ＡＢＣ　ＤＥ　"), 60, "ABC DE"},
      {ZenkakuFieldText, SJ(u8"　　ＡＢ"), 60, "AB"},
      {ZenkakuFieldText, SJ(u8"ＡＢＣ"), 2, "AB"},
      {ZenkakuFieldText, SJ(u8"Ａ東京"), 4, "A" + SJ(u8"東")},  // not "A" + a byte of 京
      {ZenkakuToHankakuN, SJ(u8"Ａ東京"), 4, "A" + SJ(u8"東")},
      {ZenkakuToHankakuN, SJ(u8"東京"), 3, SJ(u8"東")},
      {ZenkakuToHankakuN, "x", 0, "x"},  // one byte comes back as it is
      {ZenkakuToHankakuN, SJ(u8"Ａ　　Ｂ"), 60, "A  B"},
      {ZenkakuNameText, SJ(u8"社台フアーム　　"), 60, SJ(u8"社台ファーム")},
      {ZenkakuNameText, SJ(u8"ＡＢ　　ＣＤ　"), 60, "AB CD"},
      {ZenkakuToHankakuMixedN, SJ(u8"ＡＢ東") + "x", 3, "AB"},
      {ZenkakuToHankakuMixedN, SJ(u8"ＡＢ東") + "x", 9, "AB" + SJ(u8"東") + "x"},
      {FitBytes, SJ(u8"アイウ"), 3, SJ(u8"ア") + " "},
      {FitBytes, SJ(u8"アイウ"), 4, SJ(u8"アイ")},
      {FitBytes, SJ(u8"アイウ"), 10, SJ(u8"アイウ")},
      {FitBytes, SJ(u8"ｱｲｳ"), 2, SJ(u8"ｱｲ")},
  };
  for (const auto& c : cases) {
    const std::string out = c.fn(c.in, c.n);
    EXPECT_EQ(out, c.out) << SjisToUtf8(c.in) << " " << c.n;
    // Tested apart from the expected text, so an expectation that itself ended in half a character
    // would fail too.
    EXPECT_EQ(SjisBoundary(out, out.size()), out.size()) << "split character";
  }
}

// Two JIS rows share one lead byte, and trail bytes from 0x9F on belong to the second. For 0x889F
// the row is 0x21 + 2 * (0x88 - 0x81) + 1 = 0x30 and the cell 0x9F - 0x7E = 0x21. 0x9FFC and
// 0xE040 are neighbours in JIS, across the gap in the lead bytes.
TEST(WidthConvert, SjisToJis) {
  struct Case {
    uint16_t sjis, jis;
  } cases[] = {
      {0x8140, 0x2121}, {0x829F, 0x2421}, {0x889F, 0x3021},
      {0x9FFC, 0x5E7E}, {0xE040, 0x5F21}, {0xEAA4, 0x7426},
  };
  for (const auto& c : cases) EXPECT_EQ(SjisToJis(c.sjis), c.jis) << std::hex << c.sjis;
}

}  // namespace
}  // namespace zelq
