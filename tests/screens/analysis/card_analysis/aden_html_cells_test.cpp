// The HTML cells of the card analysis's screen image that carry the check
// lists' colours and the warnings against the previous run.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

class CardAnalysisHtmlCellsTest : public test::VlmTest {
 protected:
  CardAnalysisHtmlCellsTest() {
    FlagString& env = Shared().TextOut.EnvFlag;
    for (const int c : {12, 13, 14}) env.Set(c, '0');
    a_.YearYY = "23";
    a_.LoadedDays = "230528";
    a_.LoadDate = "230528";
    TADen d;
    d.Place = "05";
    d.Kai = '3';
    d.Nichi = 'C';
    d.RaceNo = "11";
    d.MonthDay = "0528";
    d.Distance = 2400;
    d.Course = 0;
    d.TrackCode = 11;
    d.Waku = 1;
    d.Umaban = 1;
    d.Entries = 3;
    d.Uma.UXCode = "20101234";
    d.Uma.UXName = SJ(u8"アルファ");
    d.Owner = SJ(u8"緑の馬主");
    d.Breeder = SJ(u8"白い牧場");
    d.Father = SJ(u8"父馬");
    d.Mother = SJ(u8"母馬");
    a_.Runners.push_back(d);
    a_.FinishLoad();
  }
  TADen& Runner() { return a_.Runners[0]; }
  std::string Cell(int item) {
    return SjisToUtf8(AdenHtmlItemCell(a_, Runner(), item, 1, o_, nullptr));
  }
  // The previous run: 東京 on 30 April, horse 7 of 16.
  void RanBefore() {
    a_.ZenLoaded = true;
    Runner().PrevRaceId = "202304300502041207";
    Runner().PrevDistance = 2000;
    Runner().PrevCourse = 0;
    Runner().PrevRunners = 16;
  }
  CardAnalysis a_;
  AdenCellOptions o_;
};

const std::string kNowrap = "<TD NOWRAP >";
const std::string kNowrapRight = "<TD NOWRAP  ALIGN=\"right\"";
const std::string kNowrapCentre = "<TD NOWRAP  ALIGN=\"center\"";

// Names on a check list take its type's colour; other names keep the page's.
TEST_F(CardAnalysisHtmlCellsTest, CheckListNamesInTheirTypesColour) {
  CheckOwners().set_colour_option(true);
  CheckOwners().Register(Runner().Owner, 3);
  CheckOwners().colours[3] = 0x112233;
  CheckSires().set_colour_option(true);
  CheckSires().Register(Runner().Father, 4);
  CheckSires().colours[4] = 0x00FF00;
  EXPECT_EQ(Cell(22), "<TD NOWRAP  BGCOLOR=\"#332211\">緑の馬主</TD>");
  EXPECT_EQ(Cell(23), kNowrap + "白い牧場</TD>");
  EXPECT_EQ(Cell(24), "<TD NOWRAP  BGCOLOR=\"#00ff00\">父馬</TD>");
  EXPECT_EQ(Cell(26), kNowrap + "　</TD>");
  EXPECT_EQ(Cell(80), kNowrap + "　</TD>");
  EXPECT_NE(Cell(79).find("BGCOLOR=\"#00ff00\">"), std::string::npos) << Cell(79);
  EXPECT_EQ(Cell(79).find("　"), std::string::npos) << Cell(79);
  EXPECT_NE(Cell(174).find("BGCOLOR=\"#332211\">"), std::string::npos) << Cell(174);
  EXPECT_EQ(Cell(214), kNowrap + "　</TD>");
  // With the owners' colour option off the listed owner is uncoloured.
  CheckOwners().set_colour_option(false);
  EXPECT_EQ(Cell(22), kNowrap + "緑の馬主</TD>");
  Runner().Owner.clear();
  EXPECT_EQ(Cell(22), kNowrap + "　</TD>");
}

TEST_F(CardAnalysisHtmlCellsTest, TheIntervalByTheLayoffThresholds) {
  RanBefore();
  o_.layoffWeeks = 10;
  o_.longLayoffWeeks = 26;
  const std::pair<int, std::string> cases[] = {
      {-1, ">不明</TD>"}, {0, " BGCOLOR=\"aqua\">初走</TD>"}, {1, " BGCOLOR=\"yellow\">連闘</TD>"},
      {5, ">5</TD>"},     {10, " BGCOLOR=\"lime\">10</TD>"},  {26, " BGCOLOR=\"red\">26</TD>"},
  };
  for (const auto& [weeks, tail] : cases) {
    Runner().Interval = weeks;
    EXPECT_EQ(Cell(28), kNowrapRight + tail) << weeks;
  }
  // Before the previous runs are read: the cell with a blank.
  a_.ZenLoaded = false;
  EXPECT_EQ(Cell(28), kNowrapRight + ">　</TD>");
}

TEST_F(CardAnalysisHtmlCellsTest, ChangesSinceThePreviousRun) {
  RanBefore();
  // 2,000 m on dirt before, 2,400 m on turf now.
  Runner().PrevCourse = 1;
  EXPECT_EQ(Cell(165), kNowrapRight + " BGCOLOR=\"#FFC0C0\">+400D</TD>");
  Runner().PrevCourse = 0;
  Runner().PrevDistance = 2500;
  EXPECT_EQ(Cell(165), kNowrapRight + ">-100</TD>");
  Runner().PrevDistance = 2700;
  EXPECT_EQ(Cell(165), kNowrapRight + " BGCOLOR=\"#80FFFF\">-300</TD>");
  // Horse 7 before; in bracket 3 (red, white figures) when horse numbers are coloured.
  EXPECT_EQ(Cell(220), "<TD ALIGN=\"center\">7</TD>");
  o_.umaColor = true;
  Runner().PrevWaku = 3;
  EXPECT_EQ(Cell(220),
            "<TD ALIGN=\"center\" BGCOLOR=\"#ff2020\"><FONT COLOR=\"#ffffff\">7</FONT></TD>");
  Runner().PrevDistance = 0;
  Runner().PrevRunners = 0;
  Runner().PrevRaceId.clear();
  for (const int item : {67, 69, 70, 165, 213, 220}) EXPECT_EQ(Cell(item), "<TD>　</TD>") << item;
}

TEST_F(CardAnalysisHtmlCellsTest, TheRunningStyleOfThePreviousRun) {
  RanBefore();
  // In front at every corner: a leader.
  Runner().PrevCorner = {1, 1, 1, 1};
  Runner().PrevArrival = 1;
  EXPECT_EQ(Cell(70), kNowrapCentre + "><FONT COLOR=\"red\">逃げ</FONT></TD>");
  EXPECT_EQ(Cell(213).rfind(kNowrapCentre + " BGCOLOR=\"#00FFFF\">", 0), 0u) << Cell(213);
}

TEST_F(CardAnalysisHtmlCellsTest, ThePlaceToWinRatioInItsColours) {
  TADen& d = Runner();
  d.WinProb = 0.2f;
  d.PlaceProb = 0.5f;
  // More than twice the win probability: a light red background.
  EXPECT_EQ(Cell(202), kNowrapRight + " BGCOLOR=\"#ff8080\">250.0%</TD>");
  // Just below the win probability: blue figures.
  d.PlaceProb = 0.19f;
  EXPECT_EQ(Cell(202), kNowrapRight + "><FONT COLOR=\"#0000ff\">95.0%</FONT></TD>");
  d.WinProb = 0;
  EXPECT_EQ(Cell(202), "<TD>　</TD>");
}

TEST_F(CardAnalysisHtmlCellsTest, BirthDatesOnAndNearTheRaceDay) {
  KCRecord& jockey = Runner().Kisi;
  jockey.KCCode = 1001;
  jockey.KCBirthDate = "19790528";
  EXPECT_EQ(Cell(29), "<TD NOWRAP  BGCOLOR=\"yellow\">1979年 5月28日(44歳)</TD>");
  jockey.KCBirthDate = "19790524";
  EXPECT_EQ(Cell(29), "<TD NOWRAP  BGCOLOR=\"aqua\">1979年 5月24日(44歳)</TD>");
  jockey.KCBirthDate = "19790101";
  EXPECT_EQ(Cell(29), kNowrap + "1979年 1月 1日(44歳)</TD>");
  jockey.KCBirthDate = "00000000";
  EXPECT_EQ(Cell(29), kNowrap + "不明</TD>");
}

TEST_F(CardAnalysisHtmlCellsTest, TheClassCellsWithoutAPreviousRun) {
  // Before the previous runs are read the class is a plain no-wrap cell.
  EXPECT_EQ(Cell(49).rfind(kNowrap, 0), 0u) << Cell(49);
  EXPECT_EQ(Cell(49).find("BGCOLOR"), std::string::npos) << Cell(49);
  a_.ZenLoaded = true;
  EXPECT_EQ(Cell(67), "<TD>　</TD>");
  // The trainer's check type in brackets; none below 1.
  Runner().Chok.KCCheck = 0;
  EXPECT_EQ(Cell(104).rfind(kNowrapCentre, 0), 0u) << Cell(104);
  EXPECT_NE(Cell(104).find(">無し</TD>"), std::string::npos) << Cell(104);
}

TEST_F(CardAnalysisHtmlCellsTest, VotesEntriesAndATrainersFirstRun) {
  const std::pair<int, std::string> votes[] = {
      {-1, "><FONT COLOR=\"gray\">不明</FONT></TD>"},
      {0, "></TD>"},
      {1, ">1回</TD>"},
      {3, " BGCOLOR=\"#FFFF80\">3回</TD>"},
  };
  for (const auto& [count, tail] : votes) {
    Runner().VoteCache = count;
    EXPECT_EQ(Cell(199), kNowrapRight + tail) << count;
  }
  // 東京's turf 1,400 m takes 18 in May: three runners leave room, eighteen fill it.
  Runner().Distance = 1400;
  EXPECT_EQ(Cell(157), "<TD ALIGN=\"center\">3/18</TD>");
  Runner().Entries = 18;
  EXPECT_EQ(Cell(157), "<TD ALIGN=\"center\" BGCOLOR=\"#FFFF80\">18/18</TD>");
  // On the entries list a field within the gate is green.
  a_.CardSource = 1;
  Runner().Entries = 3;
  EXPECT_EQ(Cell(157), "<TD ALIGN=\"center\" BGCOLOR=\"#00FF00\">3/18</TD>");
  a_.CardSource = kAdenDayList;
  // A new trainer since the previous run, and no marks given.
  RanBefore();
  Runner().Chok.KCCode = 2001;
  Runner().Chok.KCName = SJ(u8"木村");
  Runner().PrevChokCode = 2002;
  Runner().PrevChokName = SJ(u8"田中");
  EXPECT_EQ(Cell(54), "<TD NOWRAP  BGCOLOR=\"#00FFFF\"><FONT COLOR=\"black\">転厩初戦</FONT></TD>");
  Runner().PrevChokCode = 2001;
  Runner().PrevChokName = SJ(u8"木村");
  EXPECT_EQ(Cell(54), kNowrap + "　</TD>");
}

TEST_F(CardAnalysisHtmlCellsTest, ExternalIndexRanksAndDifferences) {
  const std::string right = "<TD ALIGN=\"right\"";
  // Slot 1 not read: blanks.
  EXPECT_EQ(Cell(39), right + ">　</TD>");
  EXPECT_EQ(Cell(175), kNowrapRight + ">　</TD>");
  a_.ExtIndexCount[0] = 12;
  Runner().ExtIndex[0] = 500;
  Runner().ExtIndexSub[0] = 550;
  Runner().ExtIndexRank[0] = 2;
  EXPECT_EQ(Cell(39), right + " BGCOLOR=\"aqua\">2</TD>");
  EXPECT_EQ(Cell(175), kNowrapRight + " BGCOLOR=\"aqua\">50</TD>");
  EXPECT_EQ(Cell(38).rfind(right + " BGCOLOR=\"aqua\">", 0), 0u) << Cell(38);
  // Read but without a rank: grey dashes.
  Runner().ExtIndexRank[0] = 0;
  EXPECT_EQ(Cell(39), right + "><FONT COLOR=\"#C0C0C0\"> --</FONT></TD>");
  EXPECT_EQ(Cell(175), kNowrapRight + "><FONT COLOR=\"#C0C0C0\">--</FONT></TD>");
  // Slot 2 stays unread.
  EXPECT_EQ(Cell(162), right + ">　</TD>");
}

TEST_F(CardAnalysisHtmlCellsTest, JockeyChangeCornersAndCourseGroups) {
  TADen& d = Runner();
  EXPECT_EQ(Cell(34), "<TD>　</TD>");
  d.Kisi.KCCode = 1001;
  d.Kisi.KCName = SJ(u8"ルメール");
  a_.ZenLoaded = true;
  EXPECT_EQ(Cell(34), kNowrap + "　　　　→ルメール</TD>");
  RanBefore();
  d.PrevCorner = {1, 2, 3, 4};
  EXPECT_EQ(Cell(69), kNowrapRight + ">01-02-03-04</TD>");
  // Corners not passed: a blank and a full-width blank, or blanks only.
  d.PrevCorner = {3, 5, 0, 0};
  Shared().TextOut.EnvFlag.Set(17, '1');
  EXPECT_EQ(Cell(69), kNowrapRight + ">03-05- 　 </TD>");
  Shared().TextOut.EnvFlag.Set(17, '0');
  EXPECT_EQ(Cell(69), kNowrapRight + ">03-05-     </TD>");
  // No course group holds either course.
  for (const int item : {178, 179, 180, 181}) EXPECT_EQ(Cell(item), "<TD>　</TD>") << item;
}

}  // namespace
}  // namespace zelq
