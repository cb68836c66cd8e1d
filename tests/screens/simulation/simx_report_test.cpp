// The report header of the simulation: the period, the race conditions in
// use and the bet conditions with the sections of the horses and groups the
// style uses.
#include "screens/simulation/simx_report.h"

#include <gtest/gtest.h>

#include "foundation/date_texts.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Race and bet conditions are turned into the lines of a report header, and the tests compare
// those lines in order. The period comes first, then the race conditions that differ from their
// defaults, then the bet kind, its style and one section for each horse or group that style uses.
// The tests fill plain condition structs, pass them to Header, which supplies a fixed period, and
// check the Shift-JIS text by position. An empty line closes the header.
class SimxReportTest : public test::VlmTest {
 protected:
  std::vector<std::string> Header(const TSrSimxRace& race, const TSrSimxBet& bet,
                                  bool allRaces = false) {
    return SimxReportHeader({"240106", "241228"}, race, bet, {1, 1, 1, 1, 1}, allRaces);
  }
  static std::vector<std::string> Sj(std::initializer_list<const char8_t*> lines) {
    std::vector<std::string> out;
    for (const char8_t* l : lines) out.push_back(detail::SjisFromU8(l));
    return out;
  }
};

TEST_F(SimxReportTest, TheDefaultsListNoRaceConditionAndTheBoxOfGroups) {
  const std::vector<std::string> lines = Header(TSrSimxRace{}, TSrSimxBet{});
  // The dates go through the same style function the rest of the program uses, so the expected
  // line follows the configured date style and is not tied to one spelling.
  const std::string period =
      SJ(u8"◆検索期間  ") + DateToStyleText("240106") + SJ(u8" ～ ") + DateToStyleText("241228");
  // The default style is a box of the groups, so sections C, D and E appear, each marked as having
  // no condition, and the axis horses A and B have none.
  std::vector<std::string> want = {period};
  for (const std::string& l :
       Sj({u8"◆レース選択条件", u8"◆馬券条件", u8"  馬券種別 : 連勝",
           u8"  軸・相手 : Ｃ(ＤＥ)ボックス", u8"  Ｃ(ＤＥ) : Ｃ馬またはＤ馬またはＥ馬",
           u8"  【Ｃ群条件】", u8"     (無し)", u8"  【Ｄ群条件】", u8"     (無し)",
           u8"  【Ｅ群条件】", u8"     (無し)", u8""})) {
    want.push_back(l);
  }
  EXPECT_EQ(lines, want);
  // The distribution tab over every race ends after the bet kind.
  const std::vector<std::string> all = Header(TSrSimxRace{}, TSrSimxBet{}, true);
  // The five lines are the period, the two headings, the bet kind and the closing empty line. The
  // size must hold before the lines are indexed.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[3], SJ(u8"  馬券種別 : 連勝 (全検索レース)"));
  EXPECT_EQ(all[4], "");
}

TEST_F(SimxReportTest, RaceConditionsAndTheTrifectaOfFavourites) {
  TSrSimxRace race;
  // In these sets the bit number is the code itself: place bits 5 and 6 give Tokyo and Nakayama,
  // month bit 3 gives March. Class and special races share one line of the report.
  race.ClassSet = (1 << 2) | (1 << 11);
  race.SpecialSet = 1 << 1;
  race.PlaceSet = (1 << 5) | (1 << 6);
  race.MonthSet = 1 << 3;
  race.TrackSet = 1 << 1;
  race.ShubetsuSet = 1 << 1;
  race.JuryoSet = 1 << 1;
  race.RaceNoSet = (1 << 11) | (1 << 12);
  race.KyoriLow = 1200;
  race.KyoriHigh = 1600;
  // Just the lower limit is set. The upper one keeps its default, so the line reads 8 to 18
  // runners.
  race.TousuLow = 8;
  TSrSimxBet bet;
  bet.FoType = kSimxTrifecta;
  bet.FoStyle = 84;
  bet.Multi3 = 3;
  bet.CondA = kSimxCondNinki;
  // Index 0 is axis horse A and index 1 is axis horse B. Equal limits give the short form for the
  // first favourite, while 2 and 4 give a labelled range.
  bet.NinkiLow[0] = bet.NinkiHigh[0] = 1;
  bet.CondB = kSimxCondNinki | kSimxCondOdds;
  bet.NinkiLow[1] = 2;
  bet.NinkiHigh[1] = 4;
  // Odds are limits in tenths, so 25 and 120 print as 2.5 and 12.0.
  bet.OddsLow[1] = 25;
  bet.OddsHigh[1] = 120;
  // 0x78 has bits 3, 4, 5 and 6 set, which the section lists as popularities 3,4,5,6.
  bet.C.Ninki = 0x78;
  // The style picks which condition of the group is printed: 6 lists the sex and age bits set for
  // group D, and 3 the jockey types set for group E.
  bet.D.HimoStyle = 6;
  bet.D.Sex = (1u << 1) | (1u << 6);
  bet.E.HimoStyle = 3;
  bet.E.CKisi = (1 << 1) | (1 << 12);
  const std::vector<std::string> lines = Header(race, bet);
  const std::vector<std::string> want = Sj({u8"◆レース選択条件",
                                            u8"  クラス : 未勝利 重賞 特別 ",
                                            u8"  場所　 : 東京 中山 ",
                                            u8"  月　　 : ３月 ",
                                            u8"  コース : ダート ",
                                            u8"  世代　 : ２歳限定ﾞ ",
                                            u8"  重量　 : ﾊﾝﾃﾞ ",
                                            u8"  Ｒ　　 : 11R 12R ",
                                            u8"  距離　 : 1200m～1600m",
                                            u8"  頭数　 : 8～18 頭立",
                                            u8"◆馬券条件",
                                            u8"  馬券種別 : ３連単",
                                            u8"  軸・相手 : Ａ→Ｂ→Ｃ(ＤＥ)流し [２－３着マルチ]",
                                            u8"  Ｃ(ＤＥ) : Ｃ馬またはＤ馬またはＥ馬",
                                            u8"  【軸Ａ条件】",
                                            u8"     1番人気",
                                            u8"  【軸Ｂ条件】",
                                            u8"     人気   : 2～4",
                                            u8"     単勝   : 2.5～12.0",
                                            u8"  【Ｃ群条件】",
                                            u8"     人気 : 3,4,5,6",
                                            u8"  【Ｄ群条件】",
                                            u8"     性齢 : 牡3,牡8～",
                                            u8"  【Ｅ群条件】",
                                            u8"     チェック騎手 : Type1,Type12",
                                            u8""});
  ASSERT_EQ(lines.size(), want.size() + 1);
  // The expected list leaves out the period, hence the shift by one. It also puts the style line
  // at index 13 in the check below.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i + 1], want[i]) << i;
  bet.Multi3 = 1;
  EXPECT_EQ(Header(race, bet)[13], SJ(u8"  軸・相手 : Ａ→Ｂ→Ｃ(ＤＥ)流し [マルチ]"));
}

TEST_F(SimxReportTest, AWinBetOfEveryHorseListsAllFiveSections) {
  TSrSimxBet bet;
  bet.FoType = kSimxWin;
  bet.FoStyle = 24;
  // The value 5 changes how the groups combine: C and (D or E), where the default is C or D or E.
  bet.CDCombi = 5;
  const std::vector<std::string> lines = Header(TSrSimxRace{}, bet);
  const std::vector<std::string> want =
      Sj({u8"  買目指定 : Ａ・Ｂ・Ｃ(ＤＥ)群全馬", u8"  Ｃ(ＤＥ) : Ｃ馬かつ(Ｄ馬またはＥ馬)",
          u8"  【軸Ａ条件】", u8"     (無し)", u8"  【軸Ｂ条件】", u8"     (無し)",
          u8"  【Ｃ群条件】", u8"     (無し)", u8"  【Ｄ群条件】", u8"     (無し)",
          u8"  【Ｅ群条件】", u8"     (無し)", u8""});
  ASSERT_EQ(lines.size(), 4 + want.size());
  // Comparison starts after the period, the two headings and the bet kind, which take the first
  // four lines.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i + 4], want[i]) << i;
  // The exacta's "マルチ" follows its axis styles only.
  bet.FoType = kSimxExacta;
  bet.FoStyle = 42;
  bet.Multi = true;
  EXPECT_EQ(Header(TSrSimxRace{}, bet)[4], SJ(u8"  軸・相手 : Ａ→Ｃ(ＤＥ)流し [マルチ]"));
  bet.FoStyle = 41;
  // Multi is still true here, so the missing suffix comes from the change of style alone.
  EXPECT_EQ(Header(TSrSimxRace{}, bet)[4], SJ(u8"  軸・相手 : Ａ→Ｂ 表裏"));
}

}  // namespace
}  // namespace zelq
