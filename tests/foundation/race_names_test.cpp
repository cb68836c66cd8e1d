/*
 * Checks how race and horse names are shortened and padded to fixed widths. The texts are
 * Shift-JIS, where a full-width character takes two bytes, so the limits count bytes and a cut
 * must not leave half a character behind. Abbreviation replaces standard words and can also drop
 * sponsor and anniversary parts; the short race name builds on it and adds handicap, jump, class
 * or grade marks within 12 bytes. A race without a name is described by its class and conditions
 * instead. Horse names are cut only when a setting asks for it.
 */
#include "foundation/race_names.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// True when no double-byte character of `s` is cut off at its end.
bool EndsOnCharacter(const std::string& s) { return SjisBoundary(s, s.size()) == s.size(); }

// Class codes of the form 4n+3 can give a class in hundreds: 23 is 5*4+3 and yields 500, 43 yields
// 1000. The low codes 7, 11 and 15 give word marks instead, 163 and 195 give G3 and G1, and 131
// adds nothing. A restrictWeight of 0x10 is what brings in the handicap letter, and flag 2 the
// jump form.
TEST(RaceShortName, NamedRaces) {
  struct Case {
    std::string name;
    const char* symbol;
    int flags;
    int kind, restrictWeight, cls;
    std::string shortName;
  } cases[] = {
      // A 1000万下 handicap: the first 6 bytes, "Ｈ" and the class digits.
      {SJ(u8"鴨川特別　　　　　　"), "A00", 0, 13, 0x10, 43, SJ(u8"鴨川特Ｈ1000")},
      // An open handicap keeps 8 bytes and adds "Ｈ"; the grade follows.
      {SJ(u8"ダービー卿チャレンジトロフィー"), "A00", 0, 14, 0x10, 163, SJ(u8"ダービーＨG3")},
      {SJ(u8"ダービー卿チャレンジトロフィー"), "A00", 0, 14, 0x10, 131, SJ(u8"ダービーＨ")},
      // A jump handicap adds a half-width "H".
      {SJ(u8"阪神ジャンプステークス"), "000", 2, 18, 0x10, 131, SJ(u8"阪神ジャH")},
      // A G1 jump race: "J" then "G1".
      {SJ(u8"中山グランドジャンプ"), "N00", 2, 19, 0x40, 195, SJ(u8"中山グラJG1")},
      {SJ(u8"東京優駿"), "A00", 0, 12, 0x30, 195, SJ(u8"東京優駿G1")},
      {SJ(u8"マイルチャンピオンシップ南部杯"), "000", 1, 14, 0x40, 195, SJ(u8"南部杯G1")},
      // Class marks below open.
      {SJ(u8"ひまわり賞"), "A00", 0, 11, 0x30, 7, SJ(u8"ひまわり・未")},
      {SJ(u8"あじさい特別"), "A00", 0, 11, 0x30, 11, SJ(u8"あじさい・出")},
      {SJ(u8"あじさい特別"), "A00", 0, 11, 0x30, 15, SJ(u8"あじさい・新")},
      {SJ(u8"あじさい特別"), "A00", 0, 12, 0x30, 23, SJ(u8"あじさい500*")},
      {SJ(u8"あじさい特別"), "A00", 0, 12, 0x30, 11 * 4 + 3, SJ(u8"あじさい1100")},
      {SJ(u8"あじさい特別"), "A00", 0, 13, 0x30, 23, SJ(u8"あじさい500")},
      // A name that already ends in "Ｈ" gets no second one.
      {SJ(u8"春雷Ｈ"), "A00", 0, 14, 0x10, 131, SJ(u8"春雷Ｈ")},
      {SJ(u8"春雷ハンデキャップ"), "A00", 0, 14, 0x10, 43, SJ(u8"春雷Ｈ1000")},
      // The first 6 bytes trimmed already end in "Ｈ": nothing added.
      {SJ(u8"ＡＢＨ　ＣＤ"), "A00", 0, 14, 0x10, 43, SJ(u8"ＡＢＨ1000")},
  };
  for (const auto& c : cases) {
    const std::string got =
        RaceShortName(c.name, c.symbol, static_cast<CourseFlags>(c.flags), false,
                      static_cast<std::uint8_t>(c.kind),
                      static_cast<std::uint8_t>(c.restrictWeight), static_cast<ClassCode>(c.cls));
    EXPECT_EQ(got, c.shortName) << SjisToUtf8(c.name) << " -> " << SjisToUtf8(got);
    // The limit covers name and marks together, which is why the name is cut to 6 or 8 bytes
    // before they are added.
    EXPECT_LE(got.size(), 12u);
  }
}

TEST(RaceShortName, ExactlyTwelveBytesForA1000ClassHandicap) {
  // 6 bytes of name, 2 for the full-width "Ｈ" and 4 digits fill the limit exactly.
  const std::string got = RaceShortName(SJ(u8"鴨川特別"), "A00", 0, false, 13, 0x10, 43);
  EXPECT_EQ(got.size(), 12u);
}

TEST(RaceShortName, LongFormIsTheAbbreviationAlone) {
  struct Case {
    std::string name;
    std::string longName;
  } cases[] = {
      {SJ(u8"フジテレビ賞スプリングステークス"), SJ(u8"スプリングＳ")},
      {SJ(u8"鴨川特別　　　　　　"), SJ(u8"鴨川特別")},
      {SJ(u8"マイルチャンピオンシップ南部杯"), SJ(u8"南部杯")},
      {SJ(u8"ダービー卿チャレンジトロフィー"), SJ(u8"ダービー卿チ")},
  };
  for (const auto& c : cases) {
    // The handicap weight and G3 class passed here would add "Ｈ" and "G3" to a short name; the
    // long form must ignore them and only cut the abbreviation at 12 bytes.
    EXPECT_EQ(RaceShortName(c.name, "A00", 0, true, 14, 0x10, 163), c.longName)
        << SjisToUtf8(c.name);
  }
}

// Names mixing half-width and double-byte characters: a cut at byte 8 or 12
// that would fall inside a character stops before it.
TEST(RaceShortName, CutsNeverSplitACharacter) {
  const std::string name = SJ(u8"ABCサマースプリント");
  // Three half-width letters put every kana on an odd offset, so byte 12 would split one and the
  // name ends at 11 bytes.
  EXPECT_EQ(RaceShortName(name, "A00", 0, true, 14, 0x30, 131), SJ(u8"ABCサマース"));
  EXPECT_EQ(RaceShortName(name, "A00", 0, false, 14, 0x30, 131), SJ(u8"ABCサマ"));
  EXPECT_EQ(RaceShortName(name, "A00", 0, false, 14, 0x30, 23), SJ(u8"ABCサマ500"));
  // The 6-byte cut would split the second kana, leaving 5 bytes; "Ｈ" and the class mark then bring
  // the text to 11.
  EXPECT_EQ(RaceShortName(name, "A00", 0, false, 14, 0x10, 7), SJ(u8"ABCサＨ・未"));
  // Prefixes of 0 to 3 single-byte letters move the kana between even and odd offsets, so the cuts
  // meet both whole and split characters.
  for (const char* prefix : {"", "A", "AB", "ABC"}) {
    for (int cls : {7, 23, 43, 131, 163}) {
      for (int rw : {0x10, 0x30}) {
        for (bool longForm : {false, true}) {
          const std::string got =
              RaceShortName(prefix + SJ(u8"サマースプリントシリーズ"), "A00", 0, longForm, 13,
                            static_cast<std::uint8_t>(rw), static_cast<ClassCode>(cls));
          EXPECT_TRUE(EndsOnCharacter(got)) << prefix << " " << cls << " " << rw;
          EXPECT_LE(got.size(), 12u);
        }
      }
    }
  }
}

TEST(RaceShortName, UnnamedRaces) {
  // The symbol is read by position: B, C, L or M first, a 2 in second place, or a 2 in third place
  // each adds its own mark. "A2" has only two characters and gets none, although its second is a
  // 2. Class 0 yields an empty text.
  const std::string wideBlanks = SJ(u8"　　　　　　　　");
  struct Case {
    const char* symbol;
    int flags, kind, cls;
    std::string shortName;
  } cases[] = {
      {"A00", 4, 21, 15, SJ(u8"アラ300万下")},
      {"A00", 0, 11, 15, SJ(u8"新馬")},
      {"A00", 0, 11, 7, SJ(u8"未勝利*")},
      {"A00", 0, 12, 7, SJ(u8"未勝利")},
      {"A00", 0, 12, 23, SJ(u8"500万下*")},
      {"A00", 0, 12, 15 * 4 + 3, SJ(u8"1500万下")},
      {"A00", 0, 13, 23, SJ(u8"500万下")},
      {"A00", 0, 12, 11, SJ(u8"未出走")},
      {"A00", 2, 18, 7, SJ(u8"障害未勝利")},
      // "障害・オープン" is 14 bytes: the append stops at 12.
      {"N00", 2, 18, 131, SJ(u8"障害・オープ")},
      {"N00", 0, 14, 147, SJ(u8"オープン")},
      {"A00", 2, 19, 195, SJ(u8"障害")},
      {"B00", 0, 13, 23, SJ(u8"500万下・父")},
      {"C00", 0, 13, 43, SJ(u8"1000万下・市")},
      {"L00", 0, 13, 43, SJ(u8"1000万下・市")},
      {"M00", 0, 13, 23, SJ(u8"500万下・九")},
      {"A20", 0, 13, 23, SJ(u8"500万下・牝")},
      {"A02", 0, 13, 23, SJ(u8"500万下・若")},
      // Every append stops at 12 bytes.
      {"B22", 2, 18, 7, SJ(u8"障害未勝利・")},
      {"A2", 0, 13, 23, SJ(u8"500万下")},
      {"A00", 0, 13, 0, ""},
  };
  for (const auto& c : cases) {
    // Full-width and half-width blanks of different lengths must all count as no name and give the
    // same text.
    for (const std::string& blank : {wideBlanks, std::string("   "), std::string(SJ(u8"　　　"))}) {
      const std::string got =
          RaceShortName(blank, c.symbol, static_cast<CourseFlags>(c.flags), false,
                        static_cast<std::uint8_t>(c.kind), 0x30, static_cast<ClassCode>(c.cls));
      EXPECT_EQ(got, c.shortName) << c.symbol << " " << c.flags << " " << c.kind << " " << c.cls
                                  << " -> " << SjisToUtf8(got);
    }
  }
}

// Mode 0 only swaps standard words, as in "ステークス" to "Ｓ" even when its last character is cut off,
// and drops some fixed parts. Mode 1 goes further and removes leading sponsor, year or counter
// parts. A name that ends with its prize word, such as "東京新聞杯", is kept whole, as nothing would
// remain after it.
TEST(AbbrevRaceName, StandardWordsAndRaceRules) {
  struct Case {
    std::string name;
    std::string mode0, mode1;
  } cases[] = {
      {SJ(u8"有馬記念"), SJ(u8"有馬記念"), SJ(u8"有馬記念")},
      {"ABCDEFG", "ABCDEFG", "ABCDEFG"},
      {SJ(u8"ＮＩＫＫＥＩ新春杯"), SJ(u8"NIKKEI新春杯"), SJ(u8"NIKKEI新春杯")},
      {SJ(u8"府中ステークス"), SJ(u8"府中Ｓ"), SJ(u8"府中Ｓ")},
      {SJ(u8"府中ステーク　"), SJ(u8"府中Ｓ"), SJ(u8"府中Ｓ")},
      {SJ(u8"府中ハンデキャップ"), SJ(u8"府中Ｈ"), SJ(u8"府中Ｈ")},
      {SJ(u8"京都ハイジャンプ・トロフィー"), SJ(u8"京都ハイジャンプＴ"),
       SJ(u8"京都ハイジャンプＴ")},
      {SJ(u8"札幌クラブカップ"), SJ(u8"札幌ＣＣ"), SJ(u8"札幌ＣＣ")},
      {SJ(u8"サラ系一般競走"), SJ(u8"競走"), SJ(u8"競走")},
      {SJ(u8"交流戦（中央交流）"), SJ(u8"交流戦"), SJ(u8"交流戦")},
      {SJ(u8"ジャパンカップダート"), SJ(u8"ジャパンカップダート"), SJ(u8"ＪＣＤ")},
      {SJ(u8"ジャパンカップ"), SJ(u8"ジャパンカップ"), SJ(u8"ＪＣ")},
      {SJ(u8"ゴールデン　ホイップＴ"), SJ(u8"ゴールデン　ホイップＴ"), SJ(u8"ＧホイップＴ")},
      {SJ(u8"ダービーメモリーズ東京優駿"), SJ(u8"ダービーメモリーズ東京優駿"), SJ(u8"東京優駿")},
      {SJ(u8"テレビ東京杯青葉賞"), SJ(u8"テレビ東京杯青葉賞"), SJ(u8"青葉賞")},
      {SJ(u8"報知杯弥生賞"), SJ(u8"報知杯弥生賞"), SJ(u8"弥生賞")},
      {SJ(u8"プロキオンＳ東海Ｓ"), SJ(u8"プロキオンＳ東海Ｓ"), SJ(u8"東海Ｓ")},
      {SJ(u8"中日新聞杯金鯱賞"), SJ(u8"中日新聞杯金鯱賞"), SJ(u8"金鯱賞")},
      {SJ(u8"ジュライＳ大原ステークス"), SJ(u8"ジュライＳ大原Ｓ"), SJ(u8"大原Ｓ")},
      {SJ(u8"ＡＪＣカップ富士ステークス"), SJ(u8"ＡＪＣカップ富士Ｓ"), SJ(u8"富士Ｓ")},
      {SJ(u8"京王杯スプリングカップ"), SJ(u8"京王杯スプリングカップ"), SJ(u8"京王杯ス")},
      {SJ(u8"読売マイラーズカップ"), SJ(u8"読売マイラーズカップ"), SJ(u8"マイラーズＣ")},
      // A long name keeps what follows its prize word.
      {SJ(u8"フジテレビ賞スプリングステークス"), SJ(u8"フジテレビ賞スプリングＳ"),
       SJ(u8"スプリングＳ")},
      {SJ(u8"農林水産省賞典　阪神ジャンプＳ"), SJ(u8"農林水産省賞典　阪神ジャンプＳ"),
       SJ(u8"阪神ジャンプＳ")},
      {SJ(u8"東京新聞杯"), SJ(u8"東京新聞杯"), SJ(u8"東京新聞杯")},
      // Anniversary words: the blank-free name after them.
      {SJ(u8"小倉開設記念　北九州短距離Ｓ"), SJ(u8"小倉開設記念　北九州短距離Ｓ"),
       SJ(u8"北九州短距離Ｓ")},
      {SJ(u8"小倉開設記念Ｓ"), SJ(u8"小倉開設記念Ｓ"), SJ(u8"小倉開設記念Ｓ")},
      // Counters and brackets.
      {SJ(u8"第５０回デイリー杯２歳ステークス"), SJ(u8"第５０回デイリー杯２歳Ｓ"),
       SJ(u8"デイリー杯２歳Ｓ")},
      {SJ(u8"第１２３回目黒記念"), SJ(u8"第１２３回目黒記念"), SJ(u8"第１２３回目黒記念")},
      {SJ(u8"若葉Ｓ（Ｌ）"), SJ(u8"若葉Ｓ（Ｌ）"), SJ(u8"若葉ＳＬ")},
      {SJ(u8"’２４ワールドスーパージョッキーズ"), SJ(u8"’２４ワールドスーパージョッキーズ"),
       SJ(u8"ワールドスーパージョッキーズ")},
      {SJ(u8"２０２４ワールドオールスター"), SJ(u8"２０２４ワールドオールスター"),
       SJ(u8"ワールドオールスター")},
  };
  for (const auto& c : cases) {
    // No 12-byte limit applies here: mode 1 may return a longer name, and RaceShortName does the
    // cutting.
    EXPECT_EQ(AbbrevRaceName(c.name, 0), c.mode0) << SjisToUtf8(c.name);
    EXPECT_EQ(AbbrevRaceName(c.name, 1), c.mode1) << SjisToUtf8(c.name);
  }
}

// Outer blanks are trimmed before padding. "ABC" at width 10 takes three full-width blanks, 3+6 =
// 9 bytes, and one half-width blank for the odd byte. A name already wider than asked is trimmed
// but never cut, so the result can exceed the width.
TEST(PadNameWidth, FullWidthBlanksThenHalfWidth) {
  struct Case {
    std::string name;
    int width;
    std::string padded;
  } cases[] = {
      {SJ(u8"アイ"), 10, SJ(u8"アイ　　　")},
      {"ABC", 10, SJ(u8"ABC　　　 ")},
      {SJ(u8"アイウエオ"), 12, SJ(u8"アイウエオ  ")},
      {SJ(u8"アイウエ"), 12, SJ(u8"アイウエ　  ")},
      {SJ(u8"  アイ  "), 10, SJ(u8"アイ　　　")},
      {"", 4, "    "},
      {"   ", 3, "   "},
      {SJ(u8"アイウエオ"), 10, SJ(u8"アイウエオ")},
      {SJ(u8" アイウエオカ "), 10, SJ(u8"アイウエオカ")},
      {"A", 2, "A "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PadNameWidth(c.name, c.width), c.padded) << SjisToUtf8(c.name) << " " << c.width;
  }
}

// The switch lives in the global Vlm() settings, so these cases need the fixture that sets them
// up.
class FitUmaNameTest : public test::VlmTest {};

TEST_F(FitUmaNameTest, CutTo18BytesOnlyWhenSwitchedOn) {
  const std::string name = SJ(u8"ABCテイエムオーシャンラン");  // 3 + 22 bytes
  EXPECT_EQ(FitUmaName18(name), name);
  Vlm().DenmaMain.WindowFlag.SetOn(17, true);
  // Byte 18 would be the first half of a kana, so seven kana are kept, 3+14 = 17 bytes, and a
  // blank fills the last one.
  EXPECT_EQ(FitUmaName18(name), SJ(u8"ABCテイエムオーシ "));
  // A name that already fits is returned as it is, without padding to 18.
  EXPECT_EQ(FitUmaName18(SJ(u8"メジロ")), SJ(u8"メジロ"));
}

}  // namespace
}  // namespace zelq
