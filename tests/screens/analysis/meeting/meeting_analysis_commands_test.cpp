// The meeting analysis's commands on rows and ★ layouts, over the hand-filled
// tallies of the output tests.
#include "screens/analysis/meeting/meeting_analysis_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "meeting_analysis_output_fixture.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Adds two readers to the shared fixture: the messages shown so far, which pile up over a whole
// test, and the current clipboard text. Tests that check the number of messages therefore count
// from the start of the test.
class DrnkCommandsTest : public test::DrnkOutputFixture {
 protected:
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }
  static std::string Clip() {
    std::string text;
    ClipboardText(&text);
    return text;
  }
};

TEST_F(DrnkCommandsTest, PersonPopUpItemsAndCaptionsPerView) {
  MeetingAnalysis& a = Analysis();
  // The captions are kept as UTF-8 pointers because the table is read in a loop; they are
  // converted to Shift-JIS at the comparison.
  struct Case {
    int view;
    const char8_t* data;
    bool check, raceLists;
  };
  const Case cases[] = {
      {drnk_view::kJockeys, u8"騎手甲 の騎手データを表示する", true, true},
      {drnk_view::kSires, u8"ゼルクサイアー の血統表を表示する", false, true},
      {drnk_view::kOwners, u8"ゼルク商事株式会社ホールディングス の馬主データを表示する", false,
       false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(a.SetView(c.view));
    // Grid rows count from 1, as row 0 is the heading. With three jockeys, rows 1 to 3 are data,
    // and 0 and 4 are off the data.
    const DrnkPersonMenu m = pmDrnk1Popup(a, 1);
    EXPECT_TRUE(m.data && m.clip && m.copyLayout) << c.view;
    EXPECT_EQ(m.dataCaption, detail::SjisFromU8(c.data));
    EXPECT_EQ(m.check, c.check) << c.view;
    // The check item and the list items come and go together, so one expected value serves both.
    EXPECT_EQ(m.lists, c.check) << c.view;
    EXPECT_EQ(m.raceLists, c.raceLists) << c.view;
    EXPECT_FALSE(m.starItems) << c.view;
  }
  // The loop ended on the owners view, which has no check or list items, so the view is set back
  // before their captions are read.
  a.SetView(drnk_view::kJockeys);
  DrnkPersonMenu m = pmDrnk1Popup(a, 2);
  EXPECT_EQ(m.checkCaption, SJ(u8"騎手乙 のチェック状態を変更する"));
  EXPECT_EQ(m.upperList, SJ(u8"カーソル以上の騎手を一覧画面で表示"));
  EXPECT_EQ(m.lowerList, SJ(u8"カーソル以下の騎手を一覧画面で表示"));
  EXPECT_EQ(m.allList, SJ(u8"全ての騎手を一覧画面で表示"));
  // Off a data row only the layout items outside R stay.
  m = pmDrnk1Popup(a, 0);
  EXPECT_FALSE(m.data || m.clip || m.check || m.raceLists || m.copyLayout);
  EXPECT_FALSE(pmDrnk1Popup(a, 4).data);
  // The ★ layout items need a ★ tab.
  a.SetTab(kDrnkStarTab);
  EXPECT_TRUE(pmDrnk1Popup(a, 1).starItems);
  // The class grid's item.
  a.SetView(drnk_view::kClasses);
  EXPECT_TRUE(pmDrnk2Popup(a, 1));
  EXPECT_FALSE(pmDrnk2Popup(a, 0));
  a.SetView(drnk_view::kRunnerClasses);
  EXPECT_FALSE(pmDrnk2Popup(a, 1));
}

TEST_F(DrnkCommandsTest, RaceListOfAPersonBySection) {
  MeetingAnalysis& a = Analysis();
  struct Case {
    int tag;
    std::vector<int> surfaces, classes, ages, kinds;
    int popularity;
  };
  // Each section narrows at most one condition and leaves the others empty: section 1 sets surface
  // 0, section 4 sets class 11, and section 3 sets popularity from 1 to 1. Section 0 narrows
  // nothing.
  const Case cases[] = {
      {0, {}, {}, {}, {}, 0},  {1, {0}, {}, {}, {}, 0},  {2, {1}, {}, {}, {}, 0},
      {3, {}, {}, {}, {}, 1},  {4, {}, {11}, {}, {}, 0}, {5, {}, {}, {}, {1}, 0},
      {6, {}, {}, {}, {2}, 0}, {7, {}, {}, {1}, {}, 0},  {8, {}, {}, {2}, {}, 0},
  };
  for (const Case& c : cases) {
    a.SetSection(c.tag);
    // Every other section has no runs: the rows sort by name then.
    int row = 1;
    while (row < a.RowCount() && a.RowPerson(row - 1).header.KCCode != 1001) ++row;
    const auto req = pmDlogXClick(a, row, 0);
    ASSERT_TRUE(req) << c.tag;
    const RaceSearchCond& k = req->cond;
    EXPECT_EQ(k.surfaces, c.surfaces) << c.tag;
    EXPECT_EQ(k.classes, c.classes) << c.tag;
    EXPECT_EQ(k.ages, c.ages) << c.tag;
    EXPECT_EQ(k.raceKinds, c.kinds) << c.tag;
    EXPECT_EQ(k.popularityFrom, c.popularity) << c.tag;
    EXPECT_EQ(k.popularityTo, c.popularity) << c.tag;
    // Codes are padded to five digits, so 1001 is searched as "01001".
    EXPECT_EQ(k.jockeyCodes, "01001") << c.tag;
    EXPECT_EQ(k.rangeKind, 5);
    EXPECT_EQ(k.meetings, (std::vector<std::string>{"24051", "24052"}));
    EXPECT_TRUE(req->runAtOnce);
  }
  a.SetSection(0);
  // The finishing limit of the three items.
  for (const auto& [tag, limit] : {std::pair{0, 28}, std::pair{1, 1}, std::pair{2, 3}}) {
    EXPECT_EQ(pmDlogXClick(a, 1, tag)->cond.finishTo, limit) << tag;
    EXPECT_EQ(pmDlogXClick(a, 1, tag)->cond.finishFrom, 1) << tag;
  }
  // A race list's races instead of meetings.
  a.sourceMode = drnk_source::kRaceList;
  // With a race list as the source, the keys go into the condition as text, with a line break
  // after the last one too, and the range kind changes from 5 to 6.
  a.tallies.requestedRaceKeys = {"0524110101", "0524110102"};
  EXPECT_EQ(pmDlogXClick(a, 1, 0)->cond.raceKeys, "0524110101\r\n0524110102\r\n");
  EXPECT_EQ(pmDlogXClick(a, 1, 0)->cond.rangeKind, 6);
  // Sires: list mode 7 and the breeding number.
  a.SetView(drnk_view::kSires);
  const auto sire = pmDlogXClick(a, 1, 0);
  ASSERT_TRUE(sire);
  EXPECT_EQ(sire->cond.listMode, 7);
  EXPECT_EQ(sire->cond.sireCodes, "10000001");
  // Owners have none; a jockey of code 0 opens nothing.
  a.SetView(drnk_view::kOwners);
  EXPECT_FALSE(pmDlogXClick(a, 1, 0));
  a.SetView(drnk_view::kJockeys);
  // RowPerson gives access to the row itself, so this changes the stored person: row 1 still
  // exists but has no usable code, unlike row 0 below, which is the heading.
  a.RowPerson(0).header.KCCode = 0;
  EXPECT_FALSE(pmDlogXClick(a, 1, 0));
  EXPECT_FALSE(pmDlogXClick(a, 0, 0));
}

TEST_F(DrnkCommandsTest, RaceListOfAClassRowByCourseOrCondition) {
  MeetingAnalysis& a = Analysis();
  a.SetView(drnk_view::kClasses);
  struct Case {
    int mode;
    bool course, condition;
  };
  // A totals mode has lost half of the key, so the request can only carry the other half. Course
  // totals leave ages and classes empty, and condition totals leave places and surfaces empty and
  // the distance at 0.
  for (const Case c :
       {Case{drnk_sum::kByCourse, true, true}, Case{drnk_sum::kCourseTotals, true, false},
        Case{drnk_sum::kConditionTotals, false, true}}) {
    Class().sumMode = c.mode;
    // The rows are built here and not when the mode is set; without this call the click would read
    // the rows of the previous mode.
    ApplySumMode(a.tallies, Class());
    // The first row: 東京 芝1600m, ２歳・未勝利.
    const auto req = pmDlogYClick(a, Class(), 1);
    ASSERT_TRUE(req) << c.mode;
    const RaceSearchCond& k = req->cond;
    EXPECT_EQ(k.finishTo, 1);
    EXPECT_EQ(k.places, c.course ? std::vector<int>{5} : std::vector<int>{}) << c.mode;
    EXPECT_EQ(k.surfaces, c.course ? std::vector<int>{0} : std::vector<int>{}) << c.mode;
    EXPECT_EQ(k.distanceFrom, c.course ? 1600 : 0) << c.mode;
    EXPECT_EQ(k.distanceTo, c.course ? 1600 : 0) << c.mode;
    // The search numbers ages and classes in its own way: two-year-olds are age 1, and the maiden
    // condition covers classes 2 and 3.
    EXPECT_EQ(k.ages, c.condition ? std::vector<int>{1} : std::vector<int>{}) << c.mode;
    EXPECT_EQ(k.classes, (c.condition ? std::vector<int>{2, 3} : std::vector<int>{})) << c.mode;
  }
  // 古馬・オープン: ages 3 and 4, classes 7 to 10.
  Class().sumMode = drnk_sum::kByCourse;
  ApplySumMode(a.tallies, Class());
  const auto open = pmDlogYClick(a, Class(), 3);
  EXPECT_EQ(open->cond.ages, (std::vector<int>{3, 4}));
  EXPECT_EQ(open->cond.classes, (std::vector<int>{7, 8, 9, 10}));
  EXPECT_FALSE(pmDlogYClick(a, Class(), 0));
  // Past the last data row, so no request comes back, just as on the heading row.
  EXPECT_FALSE(pmDlogYClick(a, Class(), 5));
}

TEST_F(DrnkCommandsTest, CheckTargetOnlyForJockeysAndTrainers) {
  MeetingAnalysis& a = Analysis();
  // Row 2 is the second jockey, code 1002; kind 0 stands for a jockey.
  const auto target = pmCheckKCClick(a, 2);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->kind, 0);
  EXPECT_EQ(target->code, 1002);
  EXPECT_EQ(target->name, SJ(u8"騎手乙"));
  EXPECT_FALSE(pmCheckKCClick(a, 0));
  a.SetView(drnk_view::kClasses);
  EXPECT_FALSE(pmCheckKCClick(a, 1));
  a.SetView(drnk_view::kOwners);
  EXPECT_FALSE(pmCheckKCClick(a, 1));
}

TEST_F(DrnkCommandsTest, NamesToTheClipboardByRange) {
  MeetingAnalysis& a = Analysis();
  // Upper and lower ranges include the cursor row: upper from row 1 gives the first name alone,
  // and lower from row 3 the last alone. The full range ignores the row, so 0 is fine there.
  pmClipAllClick(a, drnk_range::kUpper, 1);
  EXPECT_EQ(Clip(), SJ(u8"騎手甲") + "\r\n");
  pmClipAllClick(a, drnk_range::kLower, 3);
  EXPECT_EQ(Clip(), SJ(u8"騎手丙") + "\r\n");
  pmClipAllClick(a, drnk_range::kAll, 0);
  EXPECT_EQ(Clip(), SJ(u8"騎手甲") + "\r\n" + SJ(u8"騎手乙") + "\r\n" + SJ(u8"騎手丙") + "\r\n");
  // Every sire's name, also of a row never drawn (named on first need).
  a.SetView(drnk_view::kSires);
  pmClipAllClick(a, drnk_range::kAll, 0);
  // The second sire has no name and is listed by its number in parentheses.
  EXPECT_EQ(Clip(), SJ(u8"ゼルクサイアー") + "\r\n(12345678)\r\n");
  // A cursor range off the data rows and an empty list copy nothing.
  CopyToClipboard("kept");
  pmClipAllClick(a, drnk_range::kUpper, 0);
  // A minimum of 99 runs leaves no row in the list, which makes even the full range empty.
  a.SetMinRuns(99);
  pmClipAllClick(a, drnk_range::kAll, 0);
  EXPECT_EQ(Clip(), "kept");
  // One message for each of the two refused copies; the successful ones above showed none.
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], SJ(u8"該当するデータがありません"));
}

TEST_F(DrnkCommandsTest, ListCodesByRange) {
  MeetingAnalysis& a = Analysis();
  EXPECT_EQ(ListCodesText(a, drnk_range::kAll, 0), "01001\r\n01002\r\n01003\r\n");
  EXPECT_EQ(ListCodesText(a, drnk_range::kLower, 2), "01002\r\n01003\r\n");
  EXPECT_EQ(ListCodesText(a, drnk_range::kUpper, 2), "01001\r\n01002\r\n");
  a.SetView(drnk_view::kSires);
  // Sires have no list of codes, so the text is empty although the view has rows.
  EXPECT_EQ(ListCodesText(a, drnk_range::kAll, 0), "");
  a.SetView(drnk_view::kJockeys);
  a.SetMinRuns(99);
  EXPECT_FALSE(pmAllListClick(a, drnk_range::kAll, 0, {}));
  EXPECT_EQ(Messages().back(), SJ(u8"該当するデータがありません"));
}

TEST_F(DrnkCommandsTest, CopyingTheResultsTabToAStarTab) {
  MeetingAnalysis& a = Analysis();
  // A meeting with participants makes the members-only choice visible, which the assertion below
  // confirms before the copy.
  a.participants = {{"010010", 3}};
  a.SetView(drnk_view::kJockeys);
  ASSERT_TRUE(a.MemberOnlyVisible());
  pmCopyItemOrderClick(a, 1);
  const std::string& layout = a.userLayouts[0];
  // A layout holds 32 items of three characters, a shown flag and a two-digit item code: "115" is
  // item 15 shown, "015" the same item hidden.
  ASSERT_EQ(layout.size(), 96u);
  std::vector<int> shown, hidden;
  for (size_t at = 0; at < layout.size(); at += 3) {
    const int item = std::stoi(layout.substr(at + 1, 2));
    (layout[at] == '1' ? shown : hidden).push_back(item);
    // Shown items must all come first, so by the time a hidden one is met the 17 shown ones have
    // been collected.
    if (layout[at] == '0') EXPECT_EQ(shown.size(), 17u) << "a shown group after a hidden one";
  }
  EXPECT_EQ(shown, a.itemCodes);
  EXPECT_EQ(shown.size(), 17u);
  EXPECT_EQ(hidden.size(), 15u);
  EXPECT_TRUE(std::is_sorted(hidden.begin(), hidden.end()));
  // The copy goes to the first star layout without leaving the results tab.
  EXPECT_EQ(a.tab, 0);
}

TEST_F(DrnkCommandsTest, ResetAndHideOnAStarTab) {
  MeetingAnalysis& a = Analysis();
  // 名前, コード, 勝率 shown; 順位 hidden; the rest hidden by the template.
  a.userLayouts[0] = "101115103000";
  // The layout text is set before the tab is chosen, because the item list checked next comes from
  // that text.
  a.SetTab(kDrnkStarTab);
  ASSERT_EQ(a.itemCodes, (std::vector<int>{1, 15, 3}));
  ASSERT_TRUE(pmResetItemOrderClick(a));
  // The default order, 0 30 28 1 29 2 3 …: the same items shown.
  EXPECT_EQ(a.userLayouts[0].substr(0, 21), "000030028101029002103");
  // The reset keeps which items are shown but not their order: 1, 15, 3 becomes 1, 3, 15.
  EXPECT_EQ(a.itemCodes, (std::vector<int>{1, 3, 15}));
  // Hiding the column of 勝率.
  ASSERT_TRUE(pmUnvisibleThisClick(a, 1));
  EXPECT_EQ(a.itemCodes, (std::vector<int>{1, 15}));
  EXPECT_EQ(a.userLayouts[0].substr(0, 21), "000030028101029002003");
  // Not on a ★ tab: nothing.
  a.SetTab(0);
  EXPECT_FALSE(pmResetItemOrderClick(a));
  EXPECT_FALSE(pmUnvisibleThisClick(a, 0));
}

TEST_F(DrnkCommandsTest, SireNamesSortByCheckTypeWhileTheOptionIsOn) {
  MeetingAnalysis& a = Analysis();
  a.SetView(drnk_view::kSires);
  // The check types run against the name order, 1 for the named sire and 5 for the numbered one,
  // so the two sort rules give opposite results.
  ASSERT_TRUE(RegisterCheckKetto(SJ(u8"ゼルクサイアー"), 1));
  ASSERT_TRUE(RegisterCheckKetto("(12345678)", 5));
  const auto names = [&a] {
    // Changing the option does not by itself reorder the rows here, so each reading sorts again
    // first.
    a.Resort();
    std::vector<std::string> out;
    for (int r = 0; r < a.RowCount(); ++r) out.push_back(a.SireName(a.RowPerson(r)));
    return out;
  };
  CheckSires().set_sort_option(false);
  a.SortRows(person_item::kName);
  // By plain text the parenthesis comes before any Japanese character in Shift-JIS.
  EXPECT_EQ(names(), (std::vector<std::string>{"(12345678)", SJ(u8"ゼルクサイアー")}));
  CheckSires().set_sort_option(true);
  EXPECT_EQ(names(), (std::vector<std::string>{SJ(u8"ゼルクサイアー"), "(12345678)"}));
}

TEST_F(DrnkCommandsTest, CommentColumnTakesTheRoomLeft) {
  const std::vector<int> widths = {40, 100, 200};
  // Item 31 is the comment column. Its own width of 200 is left out of the sum, so the other
  // columns take 40 + 100 = 140.
  const std::vector<int> items = {1, 2, 31};
  // 600 − 140 − 17 − 3 − 7.
  EXPECT_EQ(CommentColumnWidth(widths, items, 600, 17, 250, true), 433);
  // Only 240 − 140 − 17 − 3 − 7 = 73 would be left, so the minimum of 250 applies.
  EXPECT_EQ(CommentColumnWidth(widths, items, 240, 17, 250, true), 250);
  EXPECT_EQ(CommentColumnWidth(widths, items, 600, 17, 250, false), -1);
  // Without item 31 there is no column to stretch, and −1 reports that, as it does when the last
  // argument is false.
  EXPECT_EQ(CommentColumnWidth(widths, {1, 2, 3}, 600, 17, 250, true), -1);
}

}  // namespace
}  // namespace zelq
