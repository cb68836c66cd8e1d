// The card analysis's runners: a race-day menu's day of two racecourses
// with two races of five runners each (one horse without a horse record,
// marks and a before-the-draw mark file), a special-registration week of
// race kinds 11, 12 and 13 and a virtual card of four, loaded as each
// opener loads them; the finish-count groups, the same-race counts, the
// status line and the settings the window keeps.
#include "screens/analysis/card_analysis/aden_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../../racecard/card/card_fixture.h"
#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/blank_text.h"
#include "foundation/column_widths.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_meeting_days.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/aden_texts.h"
#include "store/uma_index_entry.h"
#include "support/test_vlm.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_paths.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Race r (1, 2) of racecourse p (5, 6) on 2024-06-01.
std::string RaceIdOf(int place, int race) {
  // The sixteen digits are date, racecourse, "03" for the meeting, "01" for its day and the race,
  // so RaceIdOf(5, 1) gives "2024060105030101".
  return "20240601" + std::string(place == 5 ? "05" : "06") + "0301" + (race < 10 ? "0" : "") +
         std::to_string(race);
}

// A fresh fixture is built for each test, so day_ starts empty and a test calls BuildDay before it
// loads. Horse records go into the store before the load as well, because the horse part of a
// runner is read while its card loads.
class CardAnalysisTest : public test::VlmTest {
 protected:
  // Stores the horse record of runner n of a race id (the card fixture's
  // horse key 2020100000 + n) with the given all-runs wins.
  void StoreHorse(int n, int wins) {
    // The number 2020100000 + n is met again without its leading "20": horse 1 is looked up as
    // "20100001". The two prize sums, 123400 and 100, come back as 1234 + 1 in Honsho.
    JvRecordBuilder b("UM");
    b.Header('1', "20240101")
        .Set("KettoNum", 2020100000 + n)
        .Set("Bamei", SJ(u8"ゼルクアロー") + std::to_string(n))
        .Set("SexCD", 1)
        .Set("BanusiCode", 300000 + n)
        .Set("BanusiName", SJ(u8"ゼルク商事"))
        .Set("BreederName", SJ(u8"ゼルク牧場"))
        .Set("RuikeiHonsyoHeiti", 123400)
        .Set("RuikeiHonsyoSyogai", 100)
        .SetAt("ChakuSogo", 0, wins);
    // An ASSERT in a helper returns from the helper alone; the calling test is marked as failed
    // but goes on.
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(env_.vlm().StoreUmaRecord(b.Take()));
  }
  // Four races of five runners: racecourses 05 and 06, races 1 and 2.
  void BuildDay() {
    // The nesting fixes the indexes the tests use: runner n of race r stands at (r - 1) * 5 + n -
    // 1, plus 10 for racecourse 06. So Runners[5] opens race 2 at 05, and Runners[19] is horse 5
    // of race 2 at 06.
    for (int place : {5, 6}) {
      for (int race : {1, 2}) {
        const std::string id = RaceIdOf(place, race);
        std::vector<std::string> lines;
        for (int n = 1; n <= 5; ++n)
          lines.push_back(test::RunnerLineOf(test::CardSe(id, '7', n).Take()));
        day_.Add(test::CardRa(id, '7', 5).Take(), lines);
      }
    }
  }
  test::FakeRaceDay day_;
};

// Loads Saturday's twenty runners, appends a Sunday race of four, then checks the totals, the
// untouched first day and the refusals.
TEST_F(CardAnalysisTest, AnAddedDayFollowsTheLoadedRunnersOnce) {
  BuildDay();
  CardAnalysis a;
  a.LoadDayCards(day_, "240601");
  a.FinishLoad();
  // The counts are copied out before the second day joins the same Runners list, so the loop
  // further down compares old values with what the list holds afterwards.
  const std::vector<std::uint8_t> counts = [&a] {
    std::vector<std::uint8_t> c;
    for (const TADen& d : a.Runners) c.push_back(d.OwnerTasu);
    return c;
  }();
  // Sunday: one race of four runners at racecourse 05.
  test::FakeRaceDay sunday;
  // The two literals join into one sixteen-digit id: 2 June, racecourse 05, third meeting, second
  // day, race 01.
  const std::string id =
      "20240602050302"
      "01";
  std::vector<std::string> lines;
  for (int n = 1; n <= 4; ++n) lines.push_back(test::RunnerLineOf(test::CardSe(id, '7', n).Take()));
  sunday.Add(test::CardRa(id, '7', 4).Take(), lines);
  a.Rows = {0};  // an extraction shown
  ASSERT_TRUE(AddMeetingDay(a, sunday, "240602"));
  EXPECT_EQ(a.RunnerCount(), 24);
  // The extraction of one row is gone: each of the 24 runners is shown again.
  EXPECT_EQ(a.RowCount(), 24);
  EXPECT_EQ(a.RaceCount, 5);
  EXPECT_EQ(a.LoadedDays, "240601/240602");
  EXPECT_EQ(a.DayCount(), 2);
  EXPECT_EQ(a.DayIndex("240602"), 2);
  EXPECT_TRUE(a.AskOnClose);
  EXPECT_EQ(a.SortItem, 0);
  // The new runners are appended behind the twenty loaded first, so index 20 is Sunday's first
  // horse.
  EXPECT_EQ(a.Runners[20].MonthDay, "0602");
  EXPECT_EQ(a.Runners[20].RaceNo, "01");
  // The first day's runners keep their same-race counts, formed from zero.
  for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(a.Runners[i].OwnerTasu, counts[i]) << i;
  // A day already loaded, and the other sources, add nothing.
  EXPECT_FALSE(AddMeetingDay(a, sunday, "240602"));
  EXPECT_FALSE(AddMeetingDay(a, day_, "240601"));
  CardAnalysis week;
  week.CardSource = kAdenSpecialRegs;
  EXPECT_FALSE(AddMeetingDay(week, sunday, "240602"));
  MarkAddedDays(a);
  // The caption is its fixed prefix followed by the day label, whose ending 他 ("and others") tells
  // that more than one day is loaded.
  EXPECT_EQ(a.Caption, SJ(u8"出馬表分析 ") + a.DateLabel);
  EXPECT_TRUE(a.DateLabel.ends_with(SJ(u8"他")));
  // The list leaves out the day itself: first the four days after it going forward, then the four
  // before it going back, here across the month's end from 1 June to 31 May.
  EXPECT_EQ(AdenWeekDays("240601"),
            (std::vector<std::string>{"240602", "240603", "240604", "240605", "240531", "240530",
                                      "240529", "240528"}));
}

// An added day whose second race lacks the line of horse 1: the race's
// other runners take its own racecourse, number and distance, not the
// race before's.
TEST_F(CardAnalysisTest, AnAddedRaceWithoutItsFirstRunnerLineKeepsItsOwnFields) {
  BuildDay();
  CardAnalysis a;
  a.LoadDayCards(day_, "240601");
  a.FinishLoad();
  test::FakeRaceDay sunday;
  // The second race differs from the first in racecourse and in number, so a field carried over
  // from the race before would show.
  const std::string first = "2024060205030201", second = "2024060206030202";
  std::vector<std::string> lines;
  for (int n = 1; n <= 3; ++n)
    lines.push_back(test::RunnerLineOf(test::CardSe(first, '7', n).Take()));
  sunday.Add(test::CardRa(first, '7', 3).Take(), lines);
  // The empty line holds the place of horse 1, which leaves horses 2 and 3 at their usual
  // positions in the list.
  lines = {""};
  for (int n = 2; n <= 3; ++n)
    lines.push_back(test::RunnerLineOf(test::CardSe(second, '7', n).Take()));
  sunday.Add(test::CardRa(second, '7', 3).Take(), lines);
  ASSERT_TRUE(AddMeetingDay(a, sunday, "240602"));
  int seen = 0;
  for (const TADen& d : a.Runners) {
    // Horse 1 is passed over, since its line is missing in one of the two races; horses 2 and 3 of
    // both races remain.
    if (d.MonthDay != "0602" || d.Umaban < 2) continue;
    const bool secondRace = d.Place == "06";
    EXPECT_EQ(d.RaceNo, secondRace ? "02" : "01") << d.Place << d.Umaban;
    if (secondRace) ++seen;
  }
  // The loop tells the races apart by Place, so a runner that wrongly kept "05" would pass as one
  // of the first race. Counting two runners at "06" closes that gap.
  EXPECT_EQ(seen, 2);
}

TEST_F(CardAnalysisTest, TheDayGivesEveryRunnerWithItsRaceAndHorse) {
  // Each horse gets as many wins as its number, so a finish count read from another horse's record
  // would not match.
  for (int n = 1; n <= 4; ++n) StoreHorse(n, n);  // horse 5 has no record
  BuildDay();
  CardAnalysis a;
  int progress = 0;
  // Progress is reported in races, not runners: the total is 4 for twenty runners, and the last
  // call has done equal to it.
  a.LoadDayCards(day_, "240601", [&](int done, int total) {
    progress = done;
    EXPECT_EQ(total, 4);
  });
  EXPECT_EQ(progress, 4);
  ASSERT_EQ(a.RunnerCount(), 20);
  EXPECT_EQ(a.RowCount(), 20);
  EXPECT_EQ(a.RaceCount, 4);
  EXPECT_EQ(a.LoadedDays, "240601");
  EXPECT_EQ(a.DayIndex("240601"), 1);
  // Day indexes start at 1, which leaves 0 to say that the day is not loaded.
  EXPECT_EQ(a.DayIndex("240602"), 0);
  EXPECT_EQ(a.Caption, SJ(u8"出馬表分析 2024年 6月 1日"));
  const TADen& first = a.Runners[0];
  EXPECT_EQ(first.Place, "05");
  EXPECT_EQ(first.RaceNo, "01");
  EXPECT_EQ(first.MonthDay, "0601");
  EXPECT_EQ(first.StartTime, "1540");
  EXPECT_EQ(first.Distance, 1600);
  EXPECT_EQ(first.Entries, 5);
  EXPECT_EQ(first.Umaban, 1);
  EXPECT_EQ(first.Waku, 1);
  EXPECT_EQ(first.Futan, 570);
  EXPECT_EQ(first.Uma.UXCode.str(), "20100001");
  // The jockey outside the master takes the line's short name.
  EXPECT_EQ(TrimBlanks(first.Kisi.KCName.str()), SJ(u8"騎手1"));
  EXPECT_EQ(first.Owner, SJ(u8"ゼルク商事"));
  // Horse 1 was stored with one win, at the first place of the all-runs block.
  EXPECT_EQ(first.Chaku[kChakuAll][0], 1);
  EXPECT_EQ(first.Honsho, 1234 + 1);
  // The course division is kept by racecourse code, so index 5 is racecourse 05.
  EXPECT_EQ(a.TurfCourseDiv[5], "B");
  // The race part is copied to the race's other runners.
  EXPECT_EQ(a.Runners[4].RaceName, first.RaceName);
  EXPECT_EQ(a.Runners[19].Place, "06");
  EXPECT_EQ(a.Runners[19].RaceNo, "02");
  // A horse the store does not know keeps its row with the blank horse part.
  const TADen& unknown = a.Runners[4];
  // -1 stands for prize money that is not known, which keeps it apart from a horse that has earned
  // 0.
  EXPECT_EQ(unknown.Honsho, -1);
  EXPECT_EQ(unknown.Flags & 1, 1);
  EXPECT_TRUE(unknown.Breeder.empty());
  // With all runners shown the text has no percentage; the extraction test below gets one.
  EXPECT_EQ(AdenCountText(a), SJ(u8"◆抽出 20 件/4 レース  [全 20 件 / 4 レース/ 1 日] "));
  // One racecourse only.
  CardAnalysis place;
  // The filter must be set before the load, because it decides which races are taken in: two races
  // of five at racecourse 06 leave ten runners.
  place.PlaceFilter = 6;
  place.LoadDayCards(day_, "240601");
  EXPECT_EQ(place.RunnerCount(), 10);
  EXPECT_EQ(place.Runners[0].Place, "06");
  EXPECT_EQ(place.PlaceCodes(), std::vector<int>{6});
  EXPECT_EQ(a.PlaceCodes(), (std::vector<int>{5, 6}));
}

// The race marks are held with the runners from the load on, so a change in the store shows only
// after ReloadRaceMarks.
TEST_F(CardAnalysisTest, RaceMarksAreReadWithTheDayAndAgainWhenAsked) {
  BuildDay();
  // Race 1 at racecourse 05: key 05 24 3 1 01.
  ASSERT_TRUE(SetRaceMark("05243101", "1A" + SJ(u8"◎") + "  ", 2, false));
  CardAnalysis a;
  a.LoadDayCards(day_, "240601");
  // The mark written with number 2 is found at RaceMarks[1]: the store counts from one, the array
  // from zero.
  EXPECT_EQ(a.Runners[0].RaceMarks[1], "1A" + SJ(u8"◎") + "  ");
  EXPECT_EQ(a.Runners[4].RaceMarks[1], a.Runners[0].RaceMarks[1]);  // the race's other runners
  // Item 148 leaves out the first two characters, "1A", and puts the rest with its trailing blanks
  // in quotes. A race without a mark gives an empty text without quotes.
  EXPECT_EQ(AdenItemText(a, a.Runners[4], 148, AdenTextForm::kCsv), "\"" + SJ(u8"◎") + "  \"");
  EXPECT_EQ(AdenItemText(a, a.Runners[5], 148, AdenTextForm::kCsv), "");  // race 2
  // A mark stored later shows once the marks are read again.
  ASSERT_TRUE(SetRaceMark("05243102", "1A" + SJ(u8"○") + "  ", 2, false));
  EXPECT_EQ(AdenItemText(a, a.Runners[5], 148, AdenTextForm::kCsv), "");
  // Reading again refreshes every race: race 2 gains its new mark and race 1 still has its own.
  a.ReloadRaceMarks();
  EXPECT_EQ(AdenItemText(a, a.Runners[5], 148, AdenTextForm::kCsv), "\"" + SJ(u8"○") + "  \"");
  EXPECT_EQ(AdenItemText(a, a.Runners[4], 148, AdenTextForm::kCsv), "\"" + SJ(u8"◎") + "  \"");
}

TEST_F(CardAnalysisTest, ExtractedRowsAndMarksShowInTheStatusLine) {
  BuildDay();
  CardAnalysis a;
  a.LoadDayCards(day_, "240601");
  // Rows holds indexes into Runners. Runners 0 and 1 belong to race 1 and runner 5 to race 2,
  // hence two races, and 3 of 20 is 15.0%.
  a.Rows = {0, 1, 5};
  // Runner 3 is not among the shown rows, yet its mark is counted, since that figure covers all
  // loaded runners.
  a.Runners[3].Mark = 1;
  EXPECT_EQ(AdenCountText(a),
            SJ(u8"◆抽出 3 件(15.0%)/2 レース  [全 20 件 / 4 レース/ 1 日]  (全マーク 1件)"));
  EXPECT_EQ(AdenSortText(a, {}), SJ(u8"◆ソート：ソート無し"));
  // A SortItem other than 0 makes the text name the item, and the caller passes that name in.
  a.SortItem = 5;
  a.SortAscending = false;
  EXPECT_EQ(AdenSortText(a, SJ(u8"馬名")), SJ(u8"◆ソート：馬名(降順)"));
  // Rows in the display direction.
  EXPECT_EQ(a.RowToRunner(1), 5);
  // Row numbers start at 1 and a descending sort reads Rows from its end: row 1 is Rows[2], runner
  // 5, and row 3 is Rows[0], runner 0.
  EXPECT_EQ(a.RowToRunner(3), 0);
  // A row outside 1 to 3 gives -1, so a caller has to test the result before it indexes Runners.
  EXPECT_EQ(a.RowToRunner(4), -1);
  EXPECT_EQ(a.RowToRunner(0), -1);
}

TEST_F(CardAnalysisTest, MarksBeforeTheDrawMoveIntoTheStoreAndTheirFileGoes) {
  BuildDay();
  const std::string raceKey = RaceIdToRaceKey(RaceIdOf(5, 1));
  // This mark is filed under the race key and horse number 02. The next one is filed under the
  // horse's own key, as a horse has no number before the draw.
  ASSERT_TRUE(SetUmaMark(raceKey + "02", SJ(u8"◎"), true, 1));
  ASSERT_TRUE(SetVdumUmaMark(raceKey, "20100003", SJ(u8"○"), 1));
  CardAnalysis a;
  a.LoadDayCards(day_, "240601");
  EXPECT_EQ(a.Runners[1].UmaMark[0], SJ(u8"◎"));
  EXPECT_EQ(a.Runners[2].UmaMark[0], SJ(u8"○"));
  // A runner without a mark reads as two blanks, the width of one mark in CP932. In the race's
  // record below, the two bytes of horse 3 start at 2 * 3 + 4 = 10.
  EXPECT_EQ(a.Runners[0].UmaMark[0], "  ");
  // The mark is in the race's record now, and the file before the draw gone.
  EXPECT_EQ(ReadUmaMarkRecord(raceKey, 1).substr(2 * 3 + 4, 2), SJ(u8"○"));
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(VdumMarkFileName(raceKey, 1))));
}

TEST_F(CardAnalysisTest, TheFinishCountGroupsAddTheBlocks) {
  JvRecordBuilder b("UM");
  b.Header('1', "20240101").Set("KettoNum", 2020100001);
  // Places 3 to 5 of a block are added into one "out" figure at Chaku[...][3]: here 2 + 0 + 4 = 6
  // beside five wins.
  b.SetAt("ChakuSogo", 0, 5).SetAt("ChakuSogo", 3, 2).SetAt("ChakuSogo", 5, 4);
  // Turf is the sum of its straight, right-handed and left-handed blocks, 1 + 1 + 0 = 2 wins; dirt
  // is summed the same way, 0 + 2 + 0 = 2.
  b.SetAt("ChakuSibaChoku", 0, 1).SetAt("ChakuSibaMigi", 0, 1).SetAt("ChakuSibaHidari", 0, 0);
  b.SetAt("ChakuDirtChoku", 0, 0).SetAt("ChakuDirtMigi", 0, 2).SetAt("ChakuDirtHidari", 0, 0);
  // One turf run at place 4 gives turf, and through it flat, an "out" figure of 1.
  b.SetAt("ChakuSibaMigi", 4, 1).SetAt("ChakuSyogai", 0, 0);
  ASSERT_TRUE(b.ok()) << b.error();
  CardAnalysis a;
  TADen d;
  a.ReadUmaData(d, b.record());
  struct Case {
    AdenChakuGroup group;
    int first, out;
  };
  // Flat is turf plus dirt, 2 + 2 = 4 wins. The last group is what flat and jump leave of all
  // runs: 5 - 4 - 0 = 1 win and 6 - 1 - 0 = 5 out.
  for (const Case& c : {Case{kChakuAll, 5, 6}, Case{kChakuTurf, 2, 1}, Case{kChakuDirt, 2, 0},
                        Case{kChakuFlat, 4, 1}, Case{kChakuJump, 0, 0}, Case{kChakuOther, 1, 5}}) {
    EXPECT_EQ(d.Chaku[c.group][0], c.first) << c.group;
    EXPECT_EQ(d.Chaku[c.group][3], c.out) << c.group;
  }
  // Reading a horse record leaves these three at marker values, not at 0, so a test for zero does
  // not find them unset.
  EXPECT_EQ(d.Interval, -1);
  EXPECT_EQ(d.VoteCache, -2);
  EXPECT_EQ(d.PrevTimeDiff, 9999);
  // Not a horse record: nothing read.
  TADen none;
  a.ReadUmaData(none, "XX");
  EXPECT_EQ(none.Flags, 0);
}

TEST_F(CardAnalysisTest, SameTrainersAndOwnersOfARaceAreCounted) {
  CardAnalysis a;
  // Builds a runner by hand with what the count needs: day, racecourse and race number to tell
  // races apart, the trainer's code and record number, and the owner's name.
  auto runner = [&](const char* race, int trainer, const std::string& owner) {
    TADen d;
    d.RaceNo = race;
    d.Place = "05";
    d.MonthDay = "0601";
    d.Chok.KCCode = trainer;
    // A record number of -1 is how a trainer outside the master is told; such runners come out
    // with a count of 0 below.
    d.Chok.KCRecNo = trainer > 0 ? 1 : -1;
    d.Owner = owner;
    a.Runners.push_back(d);
  };
  const std::string owner = SJ(u8"ゼルク商事");
  runner("01", 501, owner);
  runner("01", 501, owner);
  runner("02", 502, "");
  runner("02", 502, "");
  runner("02", 502, "");
  runner("02", 0, "");  // a trainer outside the master never counts
  runner("02", 0, "");
  a.CountSameRace();
  struct Case {
    int index, chok, owner;
  };
  // Each count is of the other runners: two with one trainer get 1 each, three get 2 each. Blank
  // owner names are not taken as the same owner, so races without names stay at 0.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 2, 0}, Case{3, 2, 0}, Case{4, 2, 0},
                        Case{5, 0, 0}, Case{6, 0, 0}}) {
    EXPECT_EQ(a.Runners[c.index].ChokTasu, c.chok) << c.index;
    EXPECT_EQ(a.Runners[c.index].OwnerTasu, c.owner) << c.index;
  }
}

// A special-registration line of race `race` of kind `kind` with the
// nominees' keys; `blocks` cuts the line after that many nominees.
std::string TkLine(int race, int kind, const std::vector<std::string>& keys, int blocks = -1) {
  JvRecordBuilder b("TK");
  b.Header('1', "20240527")
      .SetRaceId("20240608050302" + std::string(race < 10 ? "0" : "") + std::to_string(race));
  b.Set("Hondai", SJ(u8"ゼルク特別"))
      .Set("SyubetuCD", kind)
      .Set("KigoCD", "000")
      .Set("JyuryoCD", 3)
      .SetAt("JyokenCD", 4, 16)
      .Set("Kyori", 1800)
      .Set("TrackCD", 11)
      .Set("TorokuTosu", static_cast<int>(keys.size()));
  for (size_t i = 0; i < keys.size(); ++i) {
    // Nominees are numbered from 1 in the order of the keys, and an eight-digit key gets its
    // leading "20" back.
    b.SetAt("TokuUmaNum", static_cast<int>(i), static_cast<int>(i) + 1)
        .SetAt("TokuUmaKettoNum", static_cast<int>(i), "20" + keys[i])
        .SetAt("TokuUmaBamei", static_cast<int>(i), SJ(u8"トクベツ") + std::to_string(i))
        .SetAt("TokuUmaSexCD", static_cast<int>(i), 1)
        .SetAt("TokuUmaChokyosiCode", static_cast<int>(i), 777)
        .SetAt("TokuUmaFutan", static_cast<int>(i), 540);
  }
  std::string line = b.Take();
  const int n = blocks < 0 ? static_cast<int>(keys.size()) : blocks;
  // The nominees start at byte 655 and take 70 bytes each, so a line cut after three ends at 655 +
  // 210 = 865.
  return line.substr(0, 655 + 70 * static_cast<size_t>(n));
}

TEST_F(CardAnalysisTest, SpecialRegistrationsLoadTheRacesTheOptionKeeps) {
  StoreHorse(1, 3);
  const std::vector<std::string> lines = {
      TkLine(11, 11, {"20100001", "00000000", "20100003"}),
      TkLine(12, 12, {"20100004", "20100005"}),
      // Four registered, three blocks held.
      TkLine(10, 13, {"20100006", "20100007", "20100008", "20100009"}, 3)};
  // Option 0 keeps all kinds, 3 + 2 + 3 = 8 runners; option 1 keeps kind 11 with three, and option
  // 2 kind 12 with two.
  struct Case {
    int option, runners;
  };
  for (const Case& c : {Case{0, 8}, Case{1, 3}, Case{2, 2}}) {
    CardAnalysis a;
    a.CardSource = kAdenSpecialRegs;
    a.LoadSpecialCards(lines, "240608", c.option);
    EXPECT_EQ(a.RunnerCount(), c.runners) << c.option;
    // The race count stays at 3 even when the option drops runners, so it does not tell how many
    // races are shown.
    EXPECT_EQ(a.RaceCount, 3);
    EXPECT_TRUE(a.AskOnClose);
    for (const TADen& d : a.Runners) {
      if (c.option == 1) EXPECT_EQ(d.RaceKind, 11);
      if (c.option == 2) EXPECT_EQ(d.RaceKind, 12);
    }
  }
  // Lines cut before their race id are passed over.
  {
    const std::string whole = TkLine(11, 11, {"20100001"});
    CardAnalysis a;
    a.CardSource = kAdenSpecialRegs;
    // Eleven bytes are the record header alone, and twenty end inside the sixteen-digit race id.
    // The whole line comes last, so its one runner shows that the short ones do not stop the load.
    EXPECT_NO_THROW(a.LoadSpecialCards({"", "TK", whole.substr(0, 11), whole.substr(0, 20), whole},
                                       "240608", 0));
    EXPECT_EQ(a.RunnerCount(), 1);
  }
  CardAnalysis a;
  a.CardSource = kAdenSpecialRegs;
  a.LoadSpecialCards(lines, "240608", 0);
  EXPECT_EQ(a.Caption, SJ(u8"特別登録出馬表分析 2024年 6月 8日～"));
  EXPECT_EQ(a.LoadedDays, "240608");
  EXPECT_EQ(a.DayCount(), 1);
  const TADen& known = a.Runners[0];
  EXPECT_EQ(known.Uma.UXCode.str(), "20100001");
  EXPECT_EQ(known.Umaban, 1);
  // There is no draw yet: the bracket is 0, the horse number is the nominee's place in the
  // registration, and the jockey code is 0.
  EXPECT_EQ(known.Waku, 0);
  EXPECT_EQ(known.Futan, 540);
  EXPECT_EQ(known.Sex, 1);
  EXPECT_EQ(known.Kisi.KCCode, 0);
  EXPECT_EQ(known.Honsho, 1235);
  // The key "00000000": eight blanks, not in the store.
  const TADen& unnamed = a.Runners[1];
  EXPECT_EQ(unnamed.Uma.UXCode.str(), std::string(8, ' '));
  EXPECT_EQ(unnamed.Honsho, -1);
  EXPECT_EQ(unnamed.Umaban, 2);
  EXPECT_EQ(a.Runners.back().Umaban, 3);
  // The last runner is the third and last block held, but Entries follows the registered count of
  // four.
  EXPECT_EQ(a.Runners.back().Entries, 4);
}

TEST_F(CardAnalysisTest, AVirtualCardNumbersItsEntriesInListOrder) {
  // Horse 3 alone is in the store, which is why the finish count is checked on the third runner.
  StoreHorse(3, 1);
  AdenVirtualCard card;
  card.header.place = 5;
  card.header.year = "24";
  card.header.month = "06";
  card.header.dayOfMonth = "09";
  card.header.meeting = '3';
  card.header.day = '4';
  card.header.raceNo = "11";
  card.header.distance = 2000;
  card.header.courseFlags = kCourseDirt;
  card.header.raceName = SJ(u8"ゼルク仮想");
  for (int n = 1; n <= 4; ++n) {
    VirtualCardEntry e;
    // The key has eight characters only while n is a single digit.
    InitUmaIndexEntry(e.horse, "2010000" + std::to_string(n), 1);
    e.weight = 560;
    e.jockey.KCCode = 1001;
    card.entries.push_back(e);
  }
  CardAnalysis a;
  a.CardSource = kAdenVirtualCard;
  a.LoadVirtualCard(card);
  ASSERT_EQ(a.RunnerCount(), 4);
  EXPECT_EQ(a.RaceCount, 1);
  const TADen& third = a.Runners[2];
  // The entries get no number here; it comes from the position in the list, and the bracket stays
  // 0.
  EXPECT_EQ(third.Umaban, 3);
  EXPECT_EQ(third.Waku, 0);
  EXPECT_EQ(third.Place, "05");
  EXPECT_EQ(third.RaceNo, "11");
  EXPECT_EQ(third.MonthDay, "0609");
  // The header is given no start time, and the runner's stays empty.
  EXPECT_TRUE(third.StartTime.empty());
  EXPECT_EQ(third.Course, kCourseDirt);
  EXPECT_EQ(third.Entries, 4);
  EXPECT_EQ(third.Futan, 560);
  EXPECT_EQ(third.Kisi.KCCode, 1001);
  EXPECT_EQ(third.Chaku[kChakuAll][0], 1);
  EXPECT_EQ(a.Caption, SJ(u8"出馬表分析 2024年 6月 9日"));
}

TEST_F(CardAnalysisTest, SourcesWithoutADrawnRaceDisableTheDayControls) {
  struct Case {
    int source;
    bool enabled;
  };
  for (const Case& c : {Case{kAdenDayList, true}, Case{kAdenEntryList, true},
                        Case{kAdenSpecialRegs, false}, Case{kAdenVirtualCard, false}}) {
    EXPECT_EQ(AdenDayControlsEnabled(c.source), c.enabled) << c.source;
  }
  const std::vector<const char*>& names = AdenDayOnlyControls();
  EXPECT_EQ(names.size(), 37u);
  for (const char* name : {"mmAddkaisai", "spbOdds", "spbJvDownload", "mmCopyEI2toWD2"}) {
    // The list holds C strings, so the search compares through string_view; comparing the pointers
    // would test addresses, not names.
    EXPECT_NE(std::find_if(names.begin(), names.end(),
                           [&](const char* n) { return std::string_view(n) == name; }),
              names.end())
        << name;
  }
}

TEST_F(CardAnalysisTest, TheSettingsKeepTheirDefaultsAndKeys) {
  // A stored WindowFlag of ten characters is completed to 38.
  IniFile ini;
  ini.WriteString("ADEN", "WindowFlag", "1111111111");
  SettingKeys().Load(env_.vlm(), ini);
  // The stored ten characters stay as they are and the default supplies the flags from position 10
  // on.
  EXPECT_EQ(AdenWindowFlag().text(), "1111111111" + std::string(kAdenFlagDefault).substr(10));
  EXPECT_EQ(AdenWindowFlag().text().size(), 38u);
  // The start tab is the two digits at positions 5 and 6. The stored ones read as 11, and setting
  // 17 rewrites just that pair.
  EXPECT_EQ(AdenStartTab(AdenWindowFlag()), 11);
  SetAdenStartTab(AdenWindowFlag(), 17);
  EXPECT_EQ(AdenWindowFlag().text().substr(5, 2), "17");
  IniFile out;
  SettingKeys().Save(env_.vlm(), out);
  // The completed text is what gets saved, so the short value is replaced by one of full length.
  EXPECT_EQ(out.ReadString("ADEN", "WindowFlag", "").size(), 38u);
  // The user tabs' names: the comment tabs have theirs.
  const auto titles = AdenTabsState::DefaultTabTitles();
  EXPECT_TRUE(titles[0].empty());
  EXPECT_EQ(titles[5], SJ(u8"C馬コメ"));
  EXPECT_EQ(titles[6], SJ(u8"馬コメ"));
  EXPECT_EQ(titles[11], SJ(u8"前K次メモ"));
  // The tab fills three digits and the item six: tab 6 gives "006" and item 38 gives "000038",
  // behind the leading "005".
  EXPECT_EQ(AdenColWidthKey(6, 38), "005006000038");
}

TEST_F(CardAnalysisTest, OnlyTheLongTextItemsKeepTheWidthsTheUserSets) {
  // The cases stand on both sides of each edge: 37 and 38, 80 and 81, 177 and 178, 223 and 224.
  struct Case {
    int item;
    bool kept;
  };
  for (const Case& c :
       {Case{37, false}, Case{38, true}, Case{72, true}, Case{80, true}, Case{81, false},
        Case{177, false}, Case{178, true}, Case{223, false}, Case{224, true}}) {
    EXPECT_EQ(IsAdenWidthItem(c.item), c.kept) << c.item;
  }
  // Tab 6: item 38 sized, 39 sized but not kept, 51 back at its default.
  SaveAdenColWidths(6, {{38, 120, 80}, {39, 200, 80}, {51, 64, 64}});
  // Each saved entry is item, width and default width. Item 38 is stored because 120 differs from
  // 80, while item 51 at 64 equals its default and leaves nothing.
  EXPECT_EQ(AdenStoredWidth(6, 38, 1000), 120);
  EXPECT_EQ(GetColWidth("005006000038", 1000), 120);
  // A result of 0 means that no width is stored for the item.
  EXPECT_EQ(AdenStoredWidth(6, 39, 1000), 0);
  EXPECT_EQ(AdenStoredWidth(6, 51, 1000), 0);
  EXPECT_EQ(AdenStoredWidth(7, 38, 1000), 0);
  // Sized again: the tab's old widths go.
  SaveAdenColWidths(7, {{38, 90, 80}});
  // Saving replaces the whole set of one tab: item 38 is not in the new list and goes, while tab 7
  // keeps its own width of 90.
  SaveAdenColWidths(6, {{51, 100, 64}});
  EXPECT_EQ(AdenStoredWidth(6, 38, 1000), 0);
  EXPECT_EQ(AdenStoredWidth(6, 51, 1000), 100);
  EXPECT_EQ(AdenStoredWidth(7, 38, 1000), 90);
}

}  // namespace
}  // namespace zelq
