/*
 * Pins the one-byte class code and the texts, ranks and colours derived from it, together with the
 * texts for race kind, age, weight type and race symbol. The tests are tables of inputs and
 * expected results, with text compared as Shift-JIS bytes. The class code ties most of them
 * together: EncodeClassCode makes it from condition and grade, the text functions turn it back
 * into words, and the rank functions sort it into ranges that ClassChangeColor's results follow. A
 * change to the encoding therefore has to be carried through all of these tables.
 */
#include "foundation/class_code.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The plain conditions fit condition * 4 + 3 kept in one byte: 5 gives 23, 16 gives 67, 64 gives
// 259 and wraps to 3, and -1 gives 255. Conditions 701 to 703 have codes of their own, and the
// grade matters for 999, not for 5 or 702.
TEST(ClassCode, EncodedFromConditionAndGrade) {
  struct Case {
    int condition;
    char grade;
    int cls;
  } cases[] = {
      {701, ' ', 15},  {702, 'A', 11},  {703, ' ', 7},   {999, 'A', 195}, {999, 'F', 195},
      {999, 'B', 179}, {999, 'G', 179}, {999, 'C', 163}, {999, 'H', 163}, {999, 'D', 147},
      {999, 'E', 131}, {999, ' ', 131}, {5, 'A', 23},    {10, ' ', 43},   {16, ' ', 67},
      {0, ' ', 3},     {64, ' ', 3},    {-1, ' ', 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeClassCode(c.condition, c.grade), c.cls) << c.condition << " " << c.grade;
  }
}

// The high four bits hold the weight type and the low four the race symbol, so "B00" with weight 4
// is 0x41. A '2' in second place decides the low bits over the letter: "B20" gives 2, not B's 1.
// Kinds 20 and 21 give 0 whatever the symbol and weight.
TEST(ClassCode, RaceSymbolAndWeightByte) {
  struct Case {
    int kind;
    const char* symbol;
    int weight;
    int result;
  } cases[] = {
      {13, "A00", 3, 0x30}, {13, "N00", 2, 0x20}, {13, "B00", 4, 0x41}, {13, "M00", 1, 0x14},
      {13, "000", 1, 0x10}, {13, "C00", 2, 0x23}, {13, "L00", 2, 0x23}, {13, "A20", 4, 0x42},
      {13, "B20", 1, 0x12}, {12, "", 3, 0x30},    {21, "B00", 3, 0},    {20, "A00", 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeRaceSymbolWeight(static_cast<std::uint8_t>(c.kind), c.symbol,
                                     static_cast<std::uint8_t>(c.weight)),
              c.result)
        << c.kind << " " << c.symbol;
  }
}

// For classes without a name, the number in the text is the code divided by 4, in hundreds: 39 / 4
// = 9 gives 900万下 and 135 / 4 = 33 gives 3300万下. The column text goes by range instead, so 39
// shows as "1000" and 31, outside the ranges, as "----".
TEST(ClassCode, ClassTextsOverEveryClass) {
  struct Case {
    int cls;
    int flags;
    std::string text, suffix, shortText, col;
  } cases[] = {
      {7, 0, SJ(u8"未勝利"), SJ(u8"未勝利"), SJ(u8"未勝利"), SJ(u8"未勝")},
      {11, 0, SJ(u8"未出走"), SJ(u8"未出走"), SJ(u8"未出走"), SJ(u8"未出")},
      {15, 0, SJ(u8"新馬"), SJ(u8"新馬"), SJ(u8"新馬"), SJ(u8"新馬")},
      {23, 0, SJ(u8"500万下"), SJ(u8"・500万"), SJ(u8"500万"), " 500"},
      {43, 0, SJ(u8"1000万下"), SJ(u8"・1000万"), SJ(u8"1000万"), "1000"},
      {67, 0, SJ(u8"1600万下"), SJ(u8"・1600万"), SJ(u8"1600万"), "1600"},
      {39, 0, SJ(u8"900万下"), SJ(u8"・900万"), SJ(u8"900万"), "1000"},
      {31, 0, SJ(u8"700万下"), SJ(u8"・700万"), SJ(u8"700万"), "----"},
      {131, 0, SJ(u8"オープン"), SJ(u8"・オープン"), SJ(u8"ｵｰﾌﾟﾝ"), "OPEN"},
      {147, 0, SJ(u8"オープン(重賞)"), SJ(u8"・重賞"), SJ(u8"重賞"), SJ(u8"重賞")},
      {163, 0, SJ(u8"オープン・Ｇ３"), SJ(u8"・Ｇ３"), SJ(u8"Ｇ３"), SJ(u8"Ｇ３")},
      {179, 0, SJ(u8"オープン・Ｇ２"), SJ(u8"・Ｇ２"), SJ(u8"Ｇ２"), SJ(u8"Ｇ２")},
      {195, 0, SJ(u8"オープン・Ｇ１"), SJ(u8"・Ｇ１"), SJ(u8"Ｇ１"), SJ(u8"Ｇ１")},
      // Jump graded races get the J marks; the suffix has no jump form.
      {163, 2, SJ(u8"オープン・Ｊ・Ｇ３"), SJ(u8"・Ｇ３"), SJ(u8"ＪＧ３"), SJ(u8"JＧ３")},
      {195, 3, SJ(u8"オープン・Ｊ・Ｇ１"), SJ(u8"・Ｇ１"), SJ(u8"ＪＧ１"), SJ(u8"JＧ１")},
      {147, 2, SJ(u8"オープン(重賞)"), SJ(u8"・重賞"), SJ(u8"重賞"), SJ(u8"重賞")},
      // Class 0 and values no encoding gives.
      {0, 0, SJ(u8"0万下"), SJ(u8"・0万"), SJ(u8"(不明)"), "----"},
      {3, 0, SJ(u8"0万下"), SJ(u8"・0万"), SJ(u8"(不明)"), "----"},
      {135, 0, SJ(u8"3300万下"), SJ(u8"・3300万"), SJ(u8"3300万"), "----"},
      {255, 0, SJ(u8"6300万下"), SJ(u8"・6300万"), SJ(u8"6300万"), "----"},
  };
  for (const auto& c : cases) {
    const auto cls = static_cast<ClassCode>(c.cls);
    // Flags 2 and 3 both count as a jump race. The column form uses a half-width J, which makes it
    // five bytes long where the other rows have four.
    const auto f = static_cast<CourseFlags>(c.flags);
    SCOPED_TRACE(c.cls);
    EXPECT_EQ(ClassText(cls, f), c.text);
    EXPECT_EQ(ClassSuffixText(cls), c.suffix);
    EXPECT_EQ(ClassShortText(cls, f), c.shortText);
    EXPECT_EQ(ClassColText(cls, f), c.col);
  }
}

// Open classes read オープン here whatever their grade, as 195 shows. Class 0 drops the class part
// altogether, while class 3 still prints ０万下. Kind 99 has no age text, so the class stands alone,
// and kind 15 with class 0 gives an empty string.
TEST(ClassCode, RaceKindTexts) {
  struct Case {
    int kind;
    std::string text, shortKindClass, longKindClass;
    int cls;
  } cases[] = {
      {11, SJ(u8"２歳"), SJ(u8"サラ系２歳新馬"), SJ(u8"サラ系２歳（新馬）"), 15},
      {12, SJ(u8"３歳"), SJ(u8"サラ系３歳未勝利"), SJ(u8"サラ系３歳（未勝利）"), 7},
      {13, SJ(u8"３歳以上"), SJ(u8"サラ系３歳上５００万下"), SJ(u8"サラ系３歳以上（５００万下）"),
       23},
      {14, SJ(u8"４歳以上"), SJ(u8"サラ系４歳上オープン"), SJ(u8"サラ系４歳上（オープン）"), 195},
      {18, SJ(u8"障害３歳以上"), SJ(u8"サラ系障害３歳上未出走"),
       SJ(u8"サラ系障害３歳以上（未出走）"), 11},
      {19, SJ(u8"障害４歳以上"), SJ(u8"サラ系障害４歳上"), SJ(u8"サラ系障害４歳以上"), 0},
      {21, SJ(u8"アラブ"), SJ(u8"アラ系２歳１０００万下"), SJ(u8"アラ系２歳（１０００万下）"), 43},
      {23, SJ(u8"アラブ"), SJ(u8"アラ系３歳上０万下"), SJ(u8"アラ系３歳以上（０万下）"), 3},
      {24, SJ(u8"アラブ"), SJ(u8"アラ系４歳上オープン"), SJ(u8"アラ系４歳以上（オープン）"), 131},
      {99, SJ(u8"アラブ"), SJ(u8"新馬"), SJ(u8"（新馬）"), 15},
      {15, "", "", "", 0},
  };
  for (const auto& c : cases) {
    const auto kind = static_cast<std::uint8_t>(c.kind);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(RaceKindText(kind), c.text);
    // The last argument picks the long form, which puts the class in full-width brackets.
    EXPECT_EQ(RaceKindClassText(kind, static_cast<ClassCode>(c.cls), false), c.shortKindClass);
    EXPECT_EQ(RaceKindClassText(kind, static_cast<ClassCode>(c.cls), true), c.longKindClass);
  }
}

// Kind 21 has a text in RaceKindText but no age here, so it gives 不明 like the unknown kinds.
TEST(ClassCode, RaceAgeTexts) {
  const std::pair<int, const char8_t*> cases[] = {
      {11, u8"２歳"}, {12, u8"３歳"}, {13, u8"３上"}, {14, u8"４上"}, {18, u8"３上"},
      {19, u8"４上"}, {15, u8"不明"}, {21, u8"不明"}, {0, u8"不明"}};
  for (const auto& [kind, text] : cases) {
    EXPECT_EQ(RaceAgeText(static_cast<std::uint8_t>(kind)), detail::SjisFromU8(text)) << kind;
  }
}

// The half-width form differs for the handicap alone: ﾊﾝﾃﾞ takes four bytes, as many as the
// two-character names. Codes outside 1 to 4 give empty texts.
TEST(ClassCode, WeightTypeTexts) {
  struct Case {
    int code;
    std::string text, half;
  } cases[] = {
      {1, SJ(u8"ハンデ"), SJ(u8"ﾊﾝﾃﾞ")},
      {2, SJ(u8"別定"), SJ(u8"別定")},
      {3, SJ(u8"馬齢"), SJ(u8"馬齢")},
      {4, SJ(u8"定量"), SJ(u8"定量")},
      {0, "", ""},
      {5, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeightTypeText(static_cast<std::uint8_t>(c.code)), c.text) << c.code;
    EXPECT_EQ(WeightTypeTextHalf(static_cast<std::uint8_t>(c.code)), c.half) << c.code;
  }
}

// The second character is printed first, then the letter, then the third character: "B13" gives
// (牡), (父), [指定]. Two characters are enough, one is not, and a '0' adds nothing. Several letters
// share a text, such as D, G and H.
TEST(ClassCode, RaceSymbolTexts) {
  struct Case {
    const char* symbol;
    std::string text;
  } cases[] = {
      {"", ""},
      {"A", ""},
      {"A0", SJ(u8"(混)")},
      {"A00", SJ(u8"(混)")},
      {"A20", SJ(u8"(牝)(混)")},
      {"B13", SJ(u8"(牡)(父)[指定]")},
      {"C32", SJ(u8"(牡・セン)(市)(若手)")},
      {"D41", SJ(u8"(牡・牝)(抽)(指定)")},
      {"G00", SJ(u8"(抽)")},
      {"H00", SJ(u8"(抽)")},
      {"E04", SJ(u8"[抽](特指)")},
      {"I00", SJ(u8"[抽]")},
      {"J00", SJ(u8"[抽]")},
      {"F00", SJ(u8"(市)(抽)")},
      {"K00", SJ(u8"(市)(抽)")},
      {"L00", SJ(u8"(市)(抽)")},
      {"M00", SJ(u8"(九)")},
      {"N00", SJ(u8"(国際)")},
      {"000", ""},
      {"O59", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceSymbolText(c.symbol), c.text) << c.symbol;
}

// The rows sit on both edges of each range, and codes in the gaps rank 0. Rank 5 merges what rank
// 9 keeps apart: 4 to 15 is one rank, and so are all the open ranges from 128 to 195.
TEST(ClassCode, RanksByValueRanges) {
  struct Case {
    int cls, rank9, rank5;
  } cases[] = {
      {0, 0, 0},   {3, 0, 0},   {4, 1, 1},   {7, 1, 1},   {8, 2, 1},   {15, 2, 1},  {16, 3, 2},
      {23, 3, 2},  {24, 0, 0},  {35, 0, 0},  {36, 4, 3},  {43, 4, 3},  {44, 0, 0},  {56, 5, 4},
      {67, 5, 4},  {68, 0, 0},  {127, 0, 0}, {128, 6, 5}, {131, 6, 5}, {132, 0, 0}, {144, 6, 5},
      {147, 6, 5}, {148, 0, 0}, {160, 7, 5}, {163, 7, 5}, {176, 8, 5}, {179, 8, 5}, {192, 9, 5},
      {195, 9, 5}, {196, 0, 0}, {255, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassRank9(static_cast<ClassCode>(c.cls)), c.rank9) << c.cls;
    EXPECT_EQ(ClassRank5(static_cast<ClassCode>(c.cls)), c.rank5) << c.cls;
  }

  // The upper bounds are inclusive: 500 ranks 2 and 501 ranks 3. With a limit of zero or less, a
  // nonzero fallback gives rank 1, not the fallback's own value, as -5 with 3 shows.
  struct LimitCase {
    int limit, fallback, rank;
  } limits[] = {
      {1601, 0, 5}, {1600, 0, 4}, {1001, 0, 4}, {1000, 0, 3}, {501, 0, 3}, {500, 0, 2},
      {1, 0, 2},    {0, 0, 0},    {0, 1, 1},    {-5, 3, 1},   {-5, 0, 0},
  };
  for (const auto& c : limits) {
    EXPECT_EQ(ClassRankOfLimit(c.limit, c.fallback), c.rank) << c.limit << " " << c.fallback;
  }
}

// The direction follows the five-step rank, as 163 and 195 count as equal although their nine-step
// ranks are 7 and 9. Palette 3 returns a number instead of a colour: 2 for up, 1 for the same, 0
// for down. Palettes 0 and 2 have their own colours; the others tried here are 1, 4 and 7.
TEST(ClassCode, ClassChangeColorByPalette) {
  struct Case {
    int first, second, palette;
    Color result;
  } cases[] = {
      // Up: 500万下 to 1000万下.
      {23, 43, 0, 0xFF00FF},
      {23, 43, 2, 0xFF60FF},
      {23, 43, 1, 0x0000FF},
      {23, 43, 3, 2},
      // Same rank: G3 to G1 are both open (rank 5).
      {163, 195, 0, 0x00FFFF},
      {163, 195, 2, 0x80FFFF},
      {163, 195, 7, 0x000000},
      {163, 195, 3, 1},
      // Down.
      {131, 7, 0, 0xFFFF00},
      {131, 7, 2, 0xFFFF80},
      {131, 7, 4, 0xFF0000},
      {131, 7, 3, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassChangeColor(static_cast<ClassCode>(c.first), static_cast<ClassCode>(c.second),
                               static_cast<std::uint8_t>(c.palette)),
              c.result)
        << c.first << " " << c.second << " " << c.palette;
  }
}

}  // namespace
}  // namespace zelq
