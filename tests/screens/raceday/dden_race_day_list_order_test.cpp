// The race-day menu's list rows through the window's core: the filter panel
// and the sort keys on a generated day, the place order.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "store/uma_index_entry.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/course_groups.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

// The card day of 2024-06-02 (a day to come): 東京 (day indexes 0-11) and
// 京都 (12-23), post times 10:00 + 30 minutes a race, even races on dirt,
// 東京 5R (index 4) cancelled; in the list view.
class RaceListOrderTest : public test::VlmTest {
 protected:
  RaceListOrderTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    Vlm().DenmaMenu.WindowFlag.Set(11, '0');
    test::StoreCardDay();
    day_ = std::make_unique<TDden>(view_);
    EXPECT_TRUE(day_->OpenRaceDay(test::kCardDay6));
  }
  TDden& d() { return *day_; }
  // The races of the list's rows as the grid shows them.
  std::vector<int> Shown() const {
    std::vector<int> races;
    for (int row = 1; row <= static_cast<int>(day_->ListRows().size()); ++row) {
      races.push_back(day_->ListRaceOfRow(row));
    }
    return races;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  }
  static std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  test::FakeDdenView view_;
  std::unique_ptr<TDden> day_;
};

TEST_F(RaceListOrderTest, FiltersNarrowTheRowsAndAReloadKeepsThem) {
  EXPECT_EQ(Shown(), Range(0, 23));
  d().Filter.time = ListFilter::Time::kMorning;
  d().ListFilterChanged();
  EXPECT_EQ(view_.repaints, 1);
  EXPECT_EQ(Shown(), Join(Range(0, 3), Range(12, 15)));
  EXPECT_EQ(d().StatusBarText().rfind(SJ(u8" 選択 8R / 全24R"), 0), 0u);
  d().Filter.surface = ListFilter::Surface::kDirt;
  d().ListFilterChanged();
  EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 13, 15}));
  ASSERT_TRUE(d().ReloadRaceDay());
  EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 13, 15}));

  // A right click on "場2" leaves only 京都's races.
  d().SelectOnlyPlace(1);
  EXPECT_EQ(Shown(), (std::vector<int>{13, 15}));
  // No race of a day to come has ended.
  d().Filter.Reset();
  d().Filter.finish = ListFilter::Finish::kEnded;
  d().ListFilterChanged();
  EXPECT_TRUE(Shown().empty());
  d().Filter.Reset();
  d().ListFilterChanged();
  EXPECT_EQ(Shown(), Range(0, 23));
}

TEST_F(RaceListOrderTest, ConditionButtonsReadTheStores) {
  ASSERT_TRUE(SetRaceComment("05243107", SJ(u8"  本命  "), false));
  ASSERT_TRUE(SetRaceComment("08243102", "   ", false));  // blank after trimming
  ASSERT_TRUE(d().ReloadRaceDay());
  d().Filter.comment = true;
  d().ListFilterChanged();
  EXPECT_EQ(Shown(), (std::vector<int>{6}));
  // With OR and nothing pressed every race is a row.
  d().Filter.comment = false;
  d().ListFilterOr = true;
  d().ListFilterChanged();
  EXPECT_EQ(Shown().size(), 24u);
  // The comment sort puts the commented race first, the rest in day order.
  d().SortList(10);
  EXPECT_EQ(Shown().front(), 6);
  EXPECT_EQ(Shown()[1], 0);
}

TEST_F(RaceListOrderTest, HeaderClicksSortAndReverse) {
  // Post time: ties in day order, the cancelled race ("99:98") last.
  d().ListHeaderClicked(6);
  EXPECT_EQ(d().SortKinds[2], 6);
  EXPECT_TRUE(d().ListSortAscending);
  std::vector<int> byTime;
  for (int r = 0; r < 12; ++r) {
    if (r != 4) byTime.push_back(r);
    byTime.push_back(12 + r);
  }
  byTime.push_back(4);
  EXPECT_EQ(Shown(), byTime);
  EXPECT_EQ(d().SortLabelText(), SJ(u8"発走時刻・昇順↑▼"));
  // The same header again reverses the rows, the key stays.
  d().ListHeaderClicked(6);
  EXPECT_EQ(d().SortKinds[2], 6);
  EXPECT_FALSE(d().ListSortAscending);
  EXPECT_EQ(Shown(), std::vector<int>(byTime.rbegin(), byTime.rend()));
  EXPECT_EQ(view_.repaints, 2);

  // The check-horse count starts with the most check horses on top; equal
  // counts then in reverse day order.
  UmaIndexEntry horse;
  horse.UXCode = "21100004";  // 東京 2R's first runner
  ASSERT_TRUE(CheckHorses().AddCheckHorseRecord(horse, 0));
  d().BuildCheckHorseList();
  d().ListHeaderClicked(9);
  EXPECT_FALSE(d().ListSortAscending);
  EXPECT_EQ(Shown()[0], 1);
  EXPECT_EQ(Shown()[1], 23);
  EXPECT_EQ(Shown().back(), 0);
  // The paddock column sorts in day order under the post-time name.
  d().ListHeaderClicked(28);
  EXPECT_EQ(Shown(), Range(0, 23));
  EXPECT_EQ(d().SortLabelText(), SJ(u8"発走時刻・昇順↑▼"));
  // A filter run keeps key and direction.
  d().ListHeaderClicked(28);
  d().ListFilterChanged();
  EXPECT_EQ(d().SortKinds[2], 28);
  EXPECT_FALSE(d().ListSortAscending);
  EXPECT_EQ(Shown().front(), 23);
}

TEST_F(RaceListOrderTest, PlaceOrdersDecideWhichMeetingComesFirst) {
  struct Case {
    int order;
    int first;  // 東京 0, 京都 12
  } cases[] = {{0, 0}, {1, 0}, {2, 12}, {3, 0}, {4, 12}};
  for (const Case& c : cases) {
    d().mmSetPlaceOrderClick(c.order);
    EXPECT_EQ(TDden::PlaceOrder(), c.order);
    EXPECT_EQ(Vlm().DenmaMenu.WindowFlag.At(18), static_cast<char>('0' + c.order));
    const std::vector<int> rows = Shown();
    EXPECT_EQ(rows.front(), c.first) << c.order;
    EXPECT_EQ(rows[12], 12 - c.first) << c.order;
    EXPECT_TRUE(d().ListSortAscending);
  }
  // Another key keeps its order when the place order changes.
  d().SortList(1);
  d().mmSetPlaceOrderClick(0);
  EXPECT_EQ(d().SortKinds[2], 1);
  EXPECT_EQ(Shown()[0], 0);
  EXPECT_EQ(Shown()[1], 12);
  d().mmSetPlaceOrderClick(7);  // not an order
  EXPECT_EQ(TDden::PlaceOrder(), 0);
}

TEST_F(RaceListOrderTest, CourseGroupsLabelTheirCellsAndSortInTheGroupsOrder) {
  // Two groups: "ダ" (東京's dirt mile) listed before "芝" (東京's turf mile).
  ASSERT_TRUE(SaveTextFile(CourseGroupFileName(),
                           "@G,G002,dirt,01DA  \r\n@G,G001,turf,02TU  \r\n"
                           "@T,G001051600110000000000000000\r\n@T,G002051600230000000000000000\r\n"));
  LoadCourseGroups();
  Vlm().DenmaMenu.HideFlag = d().ListHidden = "00000000000111111011111111111";  // item 17 shown
  ASSERT_TRUE(d().ReloadRaceDay());
  const ListRaceFacts dirt = d().ListFacts(1), turf = d().ListFacts(0), kyoto = d().ListFacts(12);
  EXPECT_EQ(dirt.courseGroups, "G002");
  EXPECT_EQ(turf.courseGroups, "G001");
  EXPECT_EQ(kyoto.courseGroups, "");
  EXPECT_TRUE(RaceListCell(*d().Row(1), 17, dirt, d().ListStyle()).labels);
  EXPECT_TRUE(RaceListCell(*d().Row(0), 18, turf, d().ListStyle()).labels);
  EXPECT_FALSE(RaceListCell(*d().Row(12), 17, kyoto, d().ListStyle()).labels);
  d().SortList(17);
  std::vector<int> want = {1, 3, 5, 7, 9, 11, 0, 2, 4, 6, 8, 10};
  for (int i = 12; i < 24; ++i) want.push_back(i);
  EXPECT_EQ(Shown(), want);
}

}  // namespace
}  // namespace zelq
