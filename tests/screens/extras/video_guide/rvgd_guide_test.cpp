// The race-video guide without its window, over stored records: corner
// positions, the position table, the straight course's fourth corner, the
// payout boxes and lap texts, the corrected time, a race shown from its
// card with the day's jockey change, moving from race to race, the mark
// menu and the refusal of horse 19, and the user layouts.
#include "screens/extras/video_guide/rvgd_guide.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../../store/breeding_fixtures.h"
#include "../../results/race/results_fixture.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/extras/video_guide/rvgd_settings.h"
#include "screens/results/race/results_settings.h"
#include "support/calendar_fixture.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Each test stores its records through these helpers and then opens a guide on them. The helpers
// are static and use fatal assertions, and such an assertion leaves only the helper it stands in:
// after a failed Store or OpenOn the test body runs on, so the first failure reported is the one
// to read.
class RvgdGuideTest : public test::StoreFixture {
 protected:
  // Stores the race, its runners and payouts; the meeting day goes into the calendar.
  static void Store(JvRecordBuilder ra, std::vector<JvRecordBuilder> runners, JvRecordBuilder hr) {
    // The builders come by value, so a test can alter or reuse its own. The data folder has to
    // exist before the records are entered.
    TVLM& v = Vlm();
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1);
    for (JvRecordBuilder& se : runners) ASSERT_TRUE(v.EntJvSE(test::Body(se)));
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false));
  }
  // Element h - 1 holds horse h, which is why tests that alter horse 4 write to se[3].
  static std::vector<JvRecordBuilder> Runners(const std::string& id, char kind, int n) {
    std::vector<JvRecordBuilder> out;
    for (int h = 1; h <= n; ++h) out.push_back(test::ResultSe(id, kind, h));
    return out;
  }
  static std::string KeyOf(const std::string& id) {
    return PartText(RaceIdToRaceKey(id), race_key::Race);
  }
  // Opens the guide on a stored race.
  static void OpenOn(RvgdGuide& g, const std::string& id) {
    // Both fields must be set before Open. For the id 2024060105030111 monthDay becomes "0601".
    g.raceKey = KeyOf(id);
    g.monthDay = id.substr(4, 4);
    ASSERT_TRUE(g.Open());
  }
  // The horse counts from 1 and the corner from 0, so k = 3 is the fourth corner. Horse 0 would
  // index out of range.
  static int Corner(const RvgdGuide& g, int horse, int k) {
    return g.race().sd.Runners[static_cast<size_t>(horse - 1)].Corner[static_cast<size_t>(k)];
  }
};

TEST_F(RvgdGuideTest, CornerStringsGivePositionsAndTheFinalDataTakesTheRunners) {
  struct Case {
    const char* id;
    const char* text;
    std::vector<std::pair<int, int>> positions;  // horse, position at corner 4
  };
  // Brackets hold horses running abreast, and a star marks the one ahead in its group. In
  // "(*3,5)-1,2" horse 3 is first and 5 second. In "(3,*5)" the star puts 5 before 3 although it
  // is written later. Without a star the group shares its place: in "(1,2)3" both are first and
  // horse 3 is third, not second.
  const std::vector<Case> cases = {
      {"2024060105030111", "(*3,5)-1,2", {{3, 1}, {5, 2}, {1, 3}, {2, 4}}},
      {"2024060105030112", "(3,*5)", {{5, 1}, {3, 2}}},
      {"2024060105030101", "(1,2)3", {{1, 1}, {2, 1}, {3, 3}}},
  };
  for (const Case& c : cases) {
    const std::string id = c.id;
    JvRecordBuilder ra = test::ResultRa(id, '5', 5);
    // Slot 3 is the fourth of the record's corner slots. It gets the corner number 4 and the
    // running order as text.
    ra.SetAt("Corner", 3, 4).SetAt("Jyuni", 3, c.text);
    Store(ra, Runners(id, '5', 5), test::ResultHr(id, '5'));
    RvgdGuide g;
    OpenOn(g, id);
    for (const auto& [horse, pos] : c.positions)
      EXPECT_EQ(Corner(g, horse, 3), pos) << c.text << " " << horse;
    // The memo shows the order as it was stored, brackets and star included.
    EXPECT_NE(g.Texts().cornerMemo.find(SJ(u8"４角 : ") + c.text), std::string::npos) << c.text;
  }
  // Final data ("7"): the corners come from the runner records.
  const std::string id = "2024060105030102";
  JvRecordBuilder ra = test::ResultRa(id, '7', 3);
  // Read from this text, horse 3 would be first. The runner records say 11, 12 and 13 instead,
  // places no three-horse text can give, so the expected values show which source was used.
  ra.SetAt("Corner", 3, 4).SetAt("Jyuni", 3, "3,2,1");
  std::vector<JvRecordBuilder> se = Runners(id, '7', 3);
  for (int h = 1; h <= 3; ++h) se[static_cast<size_t>(h - 1)].Set("Jyuni4c", 10 + h);
  Store(ra, std::move(se), test::ResultHr(id, '7'));
  RvgdGuide g;
  OpenOn(g, id);
  EXPECT_EQ(Corner(g, 1, 3), 11);
  EXPECT_EQ(Corner(g, 3, 3), 13);
}

TEST_F(RvgdGuideTest, ADeadHeatTakesConsecutivePlacesAndABrokenOrderStaysInTheTable) {
  const std::string id = "2024060105030103";
  std::vector<JvRecordBuilder> se = Runners(id, '7', 5);
  se[3].Set("NyusenJyuni", 3);   // horses 3 and 4 arrive together
  se[4].Set("NyusenJyuni", 99);  // a broken record
  Store(test::ResultRa(id, '7', 5), std::move(se), test::ResultHr(id, '7'));
  RvgdGuide g;
  g.tab = rvgd_tab::kArrival;
  OpenOn(g, id);
  // Row 3 goes to horse 3 and row 4 to horse 4, though both records say 3. Horse 5 with its 99
  // takes the last row instead of dropping out. Row 0 holds the titles and row 6 lies past the
  // five runners, so both give -1.
  EXPECT_EQ(g.RowRunner(3), 3);
  EXPECT_EQ(g.RowRunner(4), 4);
  EXPECT_EQ(g.RowRunner(5), 5);
  EXPECT_EQ(g.RowRunner(6), -1);
  EXPECT_EQ(g.RowRunner(0), -1);
  // The tab changes on the open guide, and RowRunner follows it without another Open.
  g.tab = rvgd_tab::kEntries;
  EXPECT_EQ(g.RowRunner(5), 5);
}

TEST_F(RvgdGuideTest, TheStraightCourseRanksTimeLessLastFurlongsForTheFourthCorner) {
  const std::string id = "2024060104020101";
  JvRecordBuilder ra = test::ResultRa(id, '7', 3, 1000);
  ra.Set("TrackCD", 10);
  std::vector<JvRecordBuilder> se = Runners(id, '7', 3);
  const int times[3][2] = {{560, 330}, {555, 320}, {570, 345}};  // 230, 235, 225
  for (size_t i = 0; i < 3; ++i)
    se[i].Set("Time", 1000 + times[i][0] - 600).Set("HaronTimeL3", times[i][1]);
  Store(ra, std::move(se), test::ResultHr(id, '7'));
  RvgdGuide g;
  OpenOn(g, id);
  // The least time before the last furlongs ranks first. Horse 3 is the slowest over the whole
  // distance yet leads here, and horse 2, the fastest, comes last, so ranking by total time would
  // fail.
  EXPECT_EQ(Corner(g, 3, 3), 1);
  EXPECT_EQ(Corner(g, 1, 3), 2);
  EXPECT_EQ(Corner(g, 2, 3), 3);
}

TEST_F(RvgdGuideTest, PayoutBoxesShowTheirEntriesWithOrWithoutSeparators) {
  const std::string id = "2024060105030104";
  JvRecordBuilder hr = test::ResultHr(id, '7');
  hr.SetAt("PayTansyoKumi", 0, 7)
      .SetAt("PayTansyoPay", 0, 680)
      .SetAt("PayTansyoKumi", 1, 9)
      .SetAt("PayTansyoPay", 1, 520);
  Store(test::ResultRa(id, '7', 9), Runners(id, '7', 9), hr);
  RvgdGuide g;
  OpenOn(g, id);
  const PayoutBox win = g.Texts().payouts[0];
  // Two entries in one box are joined by a slash, each with its horse number in full width.
  EXPECT_EQ(win.text, SJ(u8" ７ \\680 / ９ \\520 "));
  // The colour keeps red in the lowest byte, so 0x80 at the end is the red 128.
  EXPECT_EQ(win.color, 0xFFFF80u);  // RGB(128,255,255): two win payouts
  EXPECT_EQ(g.Texts().payouts[1].color, 0xFFFFFFu);

  const std::string big = "2024060105030105";
  JvRecordBuilder hr2 = test::ResultHr(big, '7');
  hr2.SetAt("PayTansyoPay", 0, 12340);
  Store(test::ResultRa(big, '7', 3), Runners(big, '7', 3), hr2);
  RvgdGuide b;
  OpenOn(b, big);
  // SetOn takes the flag constant plus one. The switch is read when the texts are built, so the
  // same open guide shows both forms of 12340.
  ResultsSettings().WindowFlag.SetOn(results_flag::kDiv3Keta + 1, true);
  EXPECT_EQ(b.Texts().payouts[0].text, SJ(u8" １ \\12,340 "));
  ResultsSettings().WindowFlag.SetOn(results_flag::kDiv3Keta + 1, false);
  EXPECT_EQ(b.Texts().payouts[0].text, SJ(u8" １ \\12340 "));
}

TEST_F(RvgdGuideTest, LapTextsGiveSplitsLastFurlongsAndTheEstimate) {
  struct Case {
    const char* id;
    int distance;
    std::vector<int> laps;
    bool estimate;
    std::string passing, last;
  };
  // Laps are in tenths of a second. In the first case 120 + 108 + 112 = 340 gives 34.0, and each
  // further lap is added. The last furlongs take laps off the front: 698, then 698 - 120 = 578. At
  // 1150 m the first lap covers 150 m, so three laps end at 550 m with 315. A quarter of the next
  // lap, 120 / 4 = 30, carries it to 600 m: 34.5, with a star for the estimate.
  const std::vector<Case> cases = {
      {"2024060105030106",
       1200,
       {120, 108, 112, 116, 118, 124},
       false,
       "34.0-45.6-57.4-69.8",
       "69.8-57.8-47.0-35.8"},
      {"2024060105030107", 1150, {90, 110, 115, 120, 124, 128}, true, "*34.5-46.6-59.1", ""},
  };
  for (const Case& c : cases) {
    JvRecordBuilder ra = test::ResultRa(c.id, '7', 3, c.distance);
    for (size_t i = 0; i < c.laps.size(); ++i) ra.SetAt("LapTime", static_cast<int>(i), c.laps[i]);
    Store(ra, Runners(c.id, '7', 3), test::ResultHr(c.id, '7'));
    // The switch is set for each case, so none depends on what the case before left.
    ResultsSettings().WindowFlag.SetOn(results_flag::kAdjustLap + 1, c.estimate);
    RvgdGuide g;
    OpenOn(g, c.id);
    const RvgdTexts t = g.Texts();
    EXPECT_EQ(t.passing, c.passing) << c.id;
    // An empty expectation means the case does not check this text.
    if (!c.last.empty()) EXPECT_EQ(t.lastFurlongs, c.last) << c.id;
  }
}

TEST_F(RvgdGuideTest, TheCorrectedTimeCountsTheAdditionalTimeWhenItsSwitchIsOn) {
  const std::string id = "2024060105030108";
  Store(test::ResultRa(id, '7', 3), Runners(id, '7', 3), test::ResultHr(id, '7'));
  RvgdGuide g;
  g.tab = rvgd_tab::kUser2;
  // Each layout entry is three characters, a shown flag and a two-digit item: "110" is item 10,
  // shown.
  g.layout2 = RvgdCompleteLayout("110", 2);  // item 10 alone
  OpenOn(g, id);
  ASSERT_EQ(g.columnCount(), 1);
  SU_SD& r = g.race().sd.Runners[0];
  // The times are written straight into the opened race, since Cell works from them when asked.
  g.race().standardTime = 945;  // 1.34.5
  r.RaceTime = 940;             // 1.34.0
  r.FukaTime = 3;
  const int row = r.RowPos;
  Shared().MainWindow.WindowFlag.SetOn(11, true);
  // 100 plus the tenths gained on the standard: 945 - 940 = 5 gives 105. With the additional 3 the
  // time counts as 943, which leaves 2 and gives 102.
  EXPECT_EQ(g.Cell(0, row).text, "102");
  Shared().MainWindow.WindowFlag.SetOn(11, false);
  EXPECT_EQ(g.Cell(0, row).text, "105");
  EXPECT_EQ(g.Cell(0, 0).text, SJ(u8" 補"));
}

TEST_F(RvgdGuideTest, ARaceWithoutResultsShowsItsCardWithTheDaysJockeyChange) {
  const std::string id = "2024060105030109";
  const std::string date6 = "240601";
  // Nothing goes into the store here. The race, its runners and the change are read from the day's
  // files, whose folder must exist first.
  std::filesystem::create_directories(
      std::filesystem::path(SjisToPath(DenFilePath(date6, 'R'))).parent_path());
  JvRecordBuilder ra = test::ResultRa(id, '2', 2);
  ASSERT_TRUE(SaveStringsToFile({test::Body(ra)}, DenFilePath(date6, 'R')));
  std::vector<std::string> lines;
  for (int h = 1; h <= 2; ++h) {
    JvRecordBuilder se = test::ResultSe(id, '2', h);
    // No arrival, final place or time: the runners of a race not yet run.
    se.Set("NyusenJyuni", 0).Set("KakuteiJyuni", 0).Set("Time", 0);
    lines.push_back(test::Body(se));
  }
  ASSERT_TRUE(SaveStringsToFile(lines, DenFilePath(date6, 'U')));
  JvRecordBuilder jc("JC");
  jc.Header('1', "20240601").SetRaceId(id).Set("Umaban", 2).Set("KisyuCodeAfter", 1234);
  ASSERT_TRUE(SaveStringsToFile({test::Body(jc)}, EventFilePath(date6)));
  RvgdGuide g;
  g.raceKey = KeyOf(id);
  g.monthDay = "0601";
  EXPECT_TRUE(g.Open());
  EXPECT_TRUE(g.noResults());
  EXPECT_EQ(g.runners(), 2);
  // Only horse 2 is named in the change record, so horse 1 keeps the jockey of its runner line.
  EXPECT_EQ(g.race().sd.Runners[0].Kisi.KCCode, 1001);
  EXPECT_EQ(g.race().sd.Runners[1].Kisi.KCCode, 1234);
  EXPECT_EQ(g.Texts().cornerMemo, SJ(u8"データがありません"));
  g.tab = rvgd_tab::kArrival;
  g.BuildColumns();
  EXPECT_FALSE(g.GridShown());
  EXPECT_NE(g.NoDataText().find(SJ(u8"全着順確定の成績データがありません")), std::string::npos);

  // A runner line missing: the card is not shown.
  ASSERT_TRUE(SaveStringsToFile({lines[0]}, DenFilePath(date6, 'U')));
  // The race record still states two runners, so a single line is too few and Open fails.
  RvgdGuide h;
  h.raceKey = KeyOf(id);
  h.monthDay = "0601";
  EXPECT_FALSE(h.Open());
}

TEST_F(RvgdGuideTest, NextAndPreviousRacesWalkTheMeetingsDays) {
  // 東京 of meeting 3: days 1, 3, 4, 9, 10 and 12.
  const std::vector<std::string> ids = {"2024051805030101", "2024052505030312", "2024052605030401",
                                        "2024061505030912", "2024061605031001", "2024062305031212"};
  test::StoreCalendarDays({"20240518050301", "20240525050303", "20240526050304", "20240615050309",
                           "20240616050310", "20240623050312"});
  for (const std::string& id : ids)
    Store(test::ResultRa(id, '7', 3), Runners(id, '7', 3), test::ResultHr(id, '7'));
  struct Case {
    const char* from;
    bool next;
    const char* to;  // empty: stays
  };
  // A key is course, year, meeting, day and race, with the day as one hexadecimal digit: 05243A01
  // is day 10, race 1. After race 12 the walk goes on to race 1 of the next day, and backwards
  // from race 1 to race 12 of the day before.
  const std::vector<Case> cases = {
      {"05243312", true, "05243401"}, {"05243912", true, "05243A01"},  {"05243C12", true, ""},
      {"05243101", false, ""},        {"05243401", false, "05243312"},
  };
  for (const Case& c : cases) {
    RvgdGuide g;
    g.raceKey = c.from;
    ASSERT_TRUE(g.CheckResults(c.from)) << c.from;
    ASSERT_TRUE(g.LoadResults());
    const bool moved = c.next ? g.NextRace() : g.PrevRace();
    // At either end of the meeting the step returns false and must leave raceKey as it was.
    EXPECT_EQ(moved, *c.to != '\0') << c.from;
    EXPECT_EQ(g.raceKey, *c.to != '\0' ? c.to : c.from) << c.from;
  }
}

TEST_F(RvgdGuideTest, TheMarkMenuBreaksAtItsSixteenthMarkAndHorse19IsRefused) {
  // Each mark is two characters, so this makes nineteen and the next line the twentieth.
  vlm().Mark.UmaMarks = "01020304050607080910111213141516171819";
  vlm().Mark.UmaMarks += "20";
  const std::vector<UmaMarkPaletteItem> items = BuildMarkMenu(1);
  ASSERT_EQ(items.size(), 20u);
  // The break belongs to the item that starts the new column: index 15, the sixteenth mark, after
  // fifteen in the first column.
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].newColumn, i == 15) << i;
  EXPECT_EQ(items[19].caption, "20");

  const std::string id = "2024060105030110";
  // Nineteen runners are stored, so horse 19 exists and is refused for its number alone.
  Store(test::ResultRa(id, '7', 19), Runners(id, '7', 19), test::ResultHr(id, '7'));
  RvgdGuide g;
  OpenOn(g, id);
  const size_t said = messenger().texts().size();
  EXPECT_FALSE(g.SetMark(19, 1, "01"));
  ASSERT_EQ(messenger().texts().size(), said + 1);
  EXPECT_EQ(messenger().texts().back(), SJ(u8"馬番が19番以上の馬には馬印を打つことが出来ません"));
}

TEST_F(RvgdGuideTest, UserLayoutsAreCompletedWithHiddenItems) {
  // "100101" shows items 0 and 1. The missing items follow with flag 0, "002" and "003" first, up
  // to 28 entries of three characters, 84 in all.
  const std::string layout = RvgdCompleteLayout("100101", 1);
  EXPECT_EQ(layout.size(), 84u);
  EXPECT_EQ(RvgdLayoutItems(layout), (std::vector<int>{0, 1}));
  EXPECT_EQ(layout.substr(6, 6), "002003");
  // No stored layout: the defaults, the first eleven of layout 1 shown.
  EXPECT_EQ(RvgdLayoutItems(RvgdCompleteLayout("", 1)),
            (std::vector<int>{2, 3, 21, 22, 23, 24, 25, 26, 27, 4, 16}));
  EXPECT_EQ(RvgdLayoutItems(RvgdCompleteLayout("", 2)).size(), 28u);
  std::string l = layout;
  // Hiding changes the string in place. Item 40 is in no layout of 28, so that call returns false.
  EXPECT_TRUE(RvgdHideItem(l, 1));
  EXPECT_EQ(RvgdLayoutItems(l), (std::vector<int>{0}));
  EXPECT_FALSE(RvgdHideItem(l, 40));
}

}  // namespace
}  // namespace zelq
