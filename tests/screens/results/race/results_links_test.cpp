// Links of the results window: double clicks by item, the refusals of big
// fields, windows raised instead of opened twice, the race-search presets
// and the memo files named from the data.
#include "screens/results/race/results_links.h"

#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using A = ResultDblAction;

TEST(ResultsDoubleClick, ActionByItemTabAndRow) {
  struct Case {
    int item, tab, row;
    A action;
  } const cases[] = {
      {4, 0, 0, A::kNone},          // the header row
      {4, 0, 4, A::kNone},          // below the last of 3 runners
      {4, 0, 3, A::kHorseData},
      {10, 0, 1, A::kAddedTime},    // 補: the 成績 tab only
      {10, 5, 1, A::kNone},
      {11, 2, 1, A::kNone},
      {51, 0, 1, A::kAddedTime},    // 付ﾀｲﾑ: every tab
      {51, 5, 1, A::kAddedTime},
      {3, 0, 1, A::kHorseMark},
      {8, 0, 1, A::kJockey},
      {80, 0, 1, A::kTrainer},
      {156, 0, 1, A::kOwner},
      {205, 0, 1, A::kBreeder},
      {214, 0, 1, A::kPedigree},
      {37, 0, 1, A::kComment},
      {188, 0, 1, A::kComment},
      {158, 0, 1, A::kPrevRun},
      {77, 0, 1, A::kPrevJockey},
      {89, 0, 1, A::kNextRun},
      {93, 0, 1, A::kNextJockey},
      {103, 0, 1, A::kSaleText},
      {124, 0, 1, A::kLatestRun},
      {9, 0, 1, A::kHorseData},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoubleClickAction(c.item, c.tab, c.row, 3), c.action) << c.item << " tab " << c.tab << " row " << c.row;
  }
}

// Stands for a window opened under the results window.
class FakeChild final : public HistoryWindow {
 public:
  explicit FakeChild(std::string name) : name_(std::move(name)) {}
  std::string FormName() const override { return name_; }
  void ShowWindow() override { ++shown; }
  void CloseWindow() override {}
  int shown = 0;

 private:
  std::string name_;
};

class ResultsLinksTest : public test::VlmTest {};

TEST_F(ResultsLinksTest, BigFieldsAreRefusedAndOpenWindowsRaised) {
  TVLM& v = Vlm();
  test::StoreResultRace("2024060805020201", '7', 19);
  ResultsScreen s(nullptr);
  s.parentNode = v.History.AddRoot("root", 0);
  ASSERT_TRUE(s.OpenRace("05242201"));
  ASSERT_EQ(s.sd().EntryCount, 19);
  EXPECT_FALSE(OpenResultLink(s, ResultLink::kOdds, 0, nullptr));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"19頭立て以上のレースではオッズ画面は開けません"));
  EXPECT_FALSE(OpenResultLink(s, ResultLink::kBetMemo, 0, nullptr));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"19頭立て以上のレースでは買い目画面は開けません"));
  // A bet memo window already under this window is brought up, whatever the field.
  FakeChild memo("fmPmem");
  v.AddHistoryNode(s.ownNode, &memo, 0, "memo");
  const size_t messages = env_.messenger().texts().size();
  EXPECT_TRUE(OpenResultLink(s, ResultLink::kBetMemo, 0, nullptr));
  EXPECT_EQ(memo.shown, 1);
  EXPECT_EQ(env_.messenger().texts().size(), messages);
  FakeChild zosa("fmZosa");
  v.AddHistoryNode(s.ownNode, &zosa, 0, "zosa");
  EXPECT_TRUE(OpenResultLink(s, ResultLink::kZosa, 0, nullptr));
  EXPECT_EQ(zosa.shown, 1);
}

TEST_F(ResultsLinksTest, ACardEntryThatIsGoneIsNamedInTheMessage) {
  test::StoreResultRace("2024052505020101", '7', 2);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242101"));
  // The horse's entry on the card of 2 June, without that card's race-day menu.
  SU_SD& r = const_cast<SU_SD&>(s.sd().Runners[0]);
  s.PrepareItem(1, 85);
  r.Next.NextId = "2024060205020201";
  EXPECT_FALSE(OpenResultLink(s, ResultLink::kNextRun, 1, nullptr));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"出馬表データが見つかりません [2024060205020201]"));
}

TEST_F(ResultsLinksTest, RaceSearchPresets) {
  test::StoreResultRace("2024010605010101", '7', 3);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05241101"));
  const S_SD& base = s.sd();
  // January: December, January and February.
  std::optional<DispRaceSearchReq> same = ResultRaceSearch(base, 0);
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(same->cond.months, (std::vector<int>{12, 1, 2}));
  EXPECT_EQ(same->cond.places, (std::vector<int>{5}));
  EXPECT_EQ(same->cond.distanceFrom, 1600);
  EXPECT_EQ(same->cond.finishTo, 2);
  EXPECT_FALSE(same->cond.classes.empty());
  S_SD december = base;
  december.MonthText = "12";
  EXPECT_EQ(ResultRaceSearch(december, 0)->cond.months, (std::vector<int>{11, 12, 1}));
  // A class byte outside the bands presets no class, the rest as ever.
  S_SD odd = base;
  odd.ClassCode = 100;
  const DispRaceSearchReq noClass = *ResultRaceSearch(odd, 0);
  EXPECT_TRUE(noClass.cond.classes.empty());
  EXPECT_EQ(noClass.cond.months, (std::vector<int>{12, 1, 2}));
  // By name: the region of 東京 (5) is places 3 to 6.
  const DispRaceSearchReq byName = *ResultRaceSearch(base, 4);
  EXPECT_EQ(byName.cond.places, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(byName.cond.raceName, SJ(u8"ゼルク記念"));
  // Same course and time of this year: from the day before back to 1 January.
  const DispRaceSearchReq time = *ResultRaceSearch(base, 3);
  EXPECT_EQ(time.cond.start, "20240105");
  EXPECT_EQ(time.cond.end, "20240101");
  EXPECT_TRUE(time.runAtOnce);
  S_SD newYear = base;
  newYear.DayText = "01";
  const DispRaceSearchReq first = *ResultRaceSearch(newYear, 3);
  EXPECT_EQ(first.cond.start, "20231231");
  EXPECT_EQ(first.cond.end, "20230101");
  // Graded-race items: a special race number after 2008 only.
  struct Case {
    const char* year;
    int tokuNo;
    bool shown;
  } const graded[] = {{"08", 120, false}, {"09", 120, true}, {"24", 0, false}, {"24", 120, true}};
  for (const Case& c : graded) {
    S_SD g = base;
    g.Year2 = c.year;
    g.TokuNo = c.tokuNo;
    EXPECT_EQ(GradeItemsShown(g), c.shown) << c.year << " " << c.tokuNo;
  }
}

TEST_F(ResultsLinksTest, MemoFilesOfNamesStayInTheirFolder) {
  test::StoreResultRace("2024060805020201", '7', 2);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  for (const int kind : {0, 1, 5}) {
    const std::string folder = GetExternalFolder(kind, s.sd().RaceKey(), "0608");
    const std::string file = ResultMemoFile(s.sd(), kind, "../x");
    ASSERT_TRUE(file.starts_with(folder)) << file;
    EXPECT_EQ(file.find('/', folder.size()), std::string::npos) << file;
    EXPECT_EQ(file.substr(folder.size()), ".._x.TXT");
  }
}

TEST_F(ResultsLinksTest, NextRunListsLeaveOutLocalCourses) {
  TVLM& v = Vlm();
  test::StoreResultRace("2024052505020101", '7', 3);
  // Horse 1 runs next at 東京, horse 2 at a local course; horse 3 not again.
  for (const auto& [raceId, horse] : {std::pair{"2024060105020201", 1}, std::pair{"2024060130010101", 2}}) {
    devtools::JvRecordBuilder ra = test::ResultRa(raceId, '7', 1);
    ASSERT_GE(v.EntJvRA(test::Body(ra)), 0);
    devtools::JvRecordBuilder se = test::ResultSe(raceId, '7', 1);
    se.Set("KettoNum", 2021100000LL + horse);
    ASSERT_TRUE(v.EntJvSE(test::Body(se)));
  }
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242101"));
  EXPECT_EQ(RunRaceKeyList(s, true), "05242201\r\n");
  EXPECT_EQ(s.sd().Runners[1].Next.NextId, "202406013001010101");
  EXPECT_EQ(RunRaceKeyList(s, false), "");
}

TEST(ResultsDrag, NameCellsOnly) {
  for (const int item : {4, 8, 20, 27, 28, 29, 30, 31, 33, 50, 77, 93, 103, 105, 213, 214, 215}) {
    EXPECT_TRUE(ResultItemDraggable(item)) << item;
  }
  for (const int item : {0, 2, 9, 32, 79, 80, 102, 216}) EXPECT_FALSE(ResultItemDraggable(item)) << item;
}

TEST_F(ResultsLinksTest, HorseGroupsSearchesAndRaceLinks) {
  TVLM& v = Vlm();
  test::StoreResultRace("2024010605010101", '7', 3);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05241101"));
  std::vector<DispHorseGroupReq> groups;
  v.Screens().Set<DispHorseGroupReq>([&](const DispHorseGroupReq& r, const OpenContext&) {
    groups.push_back(r);
    return true;
  });
  for (const ResultHistoryList list :
       {ResultHistoryList::kGroupAll, ResultHistoryList::kGroupAfter, ResultHistoryList::kGroupBefore}) {
    EXPECT_TRUE(OpenResultHistoryList(s, list, nullptr));
  }
  ASSERT_EQ(groups.size(), 3u);
  const std::string keys = s.sd().Runners[0].Horse.UXCode.str() + s.sd().Runners[1].Horse.UXCode.str() +
                           s.sd().Runners[2].Horse.UXCode.str();
  EXPECT_EQ(groups[0].keys, keys);
  EXPECT_EQ(groups[0].groupKind, 10);
  // After the race: up to the day after it; before: from the day before.
  EXPECT_EQ(groups[1].groupKind, 11);
  EXPECT_EQ(groups[1].cond.rangeKind, 2);
  EXPECT_EQ(groups[1].cond.end, "20240107");
  EXPECT_EQ(groups[2].groupKind, 12);
  EXPECT_EQ(groups[2].cond.start, "20240105");
  // The race's web links: race key, month-day, track code and distance.
  EXPECT_EQ(ResultRaceLinkKey(s.sd()), "05241101" "0106" "111600");
  // Horse search and the day search with all runners' keys.
  std::string sent;
  v.Screens().Set<SendToSumaReq>([&](const SendToSumaReq& r, const OpenContext&) {
    sent = r.keys;
    return true;
  });
  EXPECT_TRUE(OpenResultLink(s, ResultLink::kSendToSuma, 0, nullptr));
  EXPECT_EQ(sent, keys);
  // The sire line's explanation of the runner's sire; none without a sire.
  int sire = 0;
  v.Screens().Set<ShowKeitoExplainReq>([&](const ShowKeitoExplainReq& r, const OpenContext&) {
    sire = r.sire;
    return true;
  });
  const_cast<SU_SD&>(s.sd().Runners[0]).Horse.UXKtF1Code = 1234567;
  EXPECT_TRUE(OpenResultLink(s, ResultLink::kKeitoExplain, 1, nullptr));
  EXPECT_EQ(sire, 1234567);
  const_cast<SU_SD&>(s.sd().Runners[1]).Horse.UXKtF1Code = 0;
  EXPECT_FALSE(OpenResultLink(s, ResultLink::kKeitoExplain, 2, nullptr));
}

}  // namespace
}  // namespace zelq
