// The race-day menu's race selection for bulk operations (with a scripted
// dialog), the way to the previous and next meeting, and the day's race
// marks and comments.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/refresh.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Counts the broadcasts of one refresh code.
class BroadcastCounter final : public RefreshReceiver {
 public:
  // Registers itself and unregisters in the destructor, so the shared receiver list does not keep
  // a pointer to a counter that has gone out of scope.
  explicit BroadcastCounter(int code) : code_(code) { Shared().receivers().Add(this); }
  ~BroadcastCounter() override { Shared().receivers().Remove(this); }
  void OnRefresh(int code, intptr_t) override { count += code == code_ ? 1 : 0; }
  int count = 0;

 private:
  int code_;
};

class RaceSelectionTest : public test::VlmTest {
 protected:
  RaceSelectionTest() { Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3); }
  // The installed dialog captures variables of the test body and must not outlast the test.
  ~RaceSelectionTest() override { SetRaceSelectionDialog(nullptr); }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  test::FakeDdenView view_;
};

TEST_F(RaceSelectionTest, TheRecordStartsInDayOrder) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  TSelRaceCond record;
  // The record is filled with leftovers first, so the checks below show that they are cleared and
  // not just empty from the start.
  record.State[30] = 1;
  record.Note = "x";
  record.ChosenCount = 9;
  d.InitRaceSelection(record);
  // Places after the day's 24 races hold 0, which is also the index of the first race, so readers
  // of Order need the race count to know where the day ends.
  for (int i = 0; i < 39; ++i) EXPECT_EQ(record.Order[i], i < 24 ? i : 0) << i;
  EXPECT_EQ(record.State, (std::array<std::uint8_t, 40>{}));
  EXPECT_TRUE(record.ShowOrderChoice);
  EXPECT_EQ(record.ChosenCount, 0);
  EXPECT_EQ(record.Note, "");
  EXPECT_EQ(record.Title, SJ(u8"  対象レースの選択"));
  // Every load resets the window's own record.
  d.Selection.State[3] = 2;
  ASSERT_TRUE(d.ReloadRaceDay());
  EXPECT_EQ(d.Selection.State[3], 0);
  EXPECT_EQ(d.Selection.Order[23], 23);
}

TEST_F(RaceSelectionTest, TheDialogWorksOnACopy) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  TSelRaceCond record;
  d.InitRaceSelection(record);
  record.State[0] = kRaceChosen;
  record.State[4] = kRaceNotChoosable;

  // Without the dialog: its not-built message, the record untouched.
  EXPECT_FALSE(d.SelectRaces(record, 2501));
  EXPECT_EQ(messages().back(), SJ(u8"「対象レース選択」の画面はまだ作られていません"));

  struct Script {
    bool ok;
    std::vector<int> check;  // races checked in the dialog
    std::vector<int> order;  // the order the dialog writes (empty: kept)
  };
  // Both are captured by reference: each step below sets the script, and the dialog acts on it at
  // the next call.
  Script script;
  std::vector<int> codes;
  SetRaceSelectionDialog([&](TSelRaceCond& copy, TDden& window, int code) {
    EXPECT_EQ(&window, &d);
    EXPECT_NE(&copy, &record);
    codes.push_back(code);
    // Race 0 is unchecked in each run, so only the races named by the script can end up chosen.
    copy.State[0] = kRaceNotChosen;
    for (const int i : script.check) copy.State[static_cast<size_t>(i)] = kRaceChosen;
    for (size_t i = 0; i < script.order.size(); ++i) copy.Order[i] = script.order[i];
    return script.ok;
  });

  // Cancel after checking races: the caller's states stay.
  script = {false, {1, 2}, {}};
  const TSelRaceCond before = record;
  EXPECT_FALSE(d.SelectRaces(record, 2501));
  EXPECT_EQ(record.State, before.State);
  EXPECT_EQ(record.Order, before.Order);

  // "OK" with none checked refuses.
  script = {true, {}, {}};
  const size_t shown = messages().size();
  // Accepting the dialog is not enough: without a chosen race the call returns false and gives a
  // message, so the caller must not start its work.
  EXPECT_FALSE(d.SelectRaces(record, 2502));
  EXPECT_EQ(messages().size(), shown + 1);
  EXPECT_EQ(messages().back(), SJ(u8"対象レースがありませんので、処理を中止します"));
  EXPECT_EQ(record.ChosenCount, 0);

  // "OK" with races checked and the order rewritten (京都 first): the races
  // come in that order.
  std::vector<int> order;
  for (int i = 12; i < 24; ++i) order.push_back(i);
  for (int i = 0; i < 12; ++i) order.push_back(i);
  script = {true, {2, 13, 20}, order};
  EXPECT_TRUE(d.SelectRaces(record, 1003));
  EXPECT_EQ(record.ChosenCount, 3);
  // The order is 12 to 23 and then 0 to 11. Race 13 stands at place 1, race 20 at place 8 and race
  // 2 at place 14, hence 13, 20, 2.
  EXPECT_EQ(ChosenRaces(record, d.Day.RaceCount), (std::vector<int>{13, 20, 2}));
  EXPECT_EQ(codes, (std::vector<int>{2501, 2502, 1003}));
}

TEST(ChosenRacesTest, OnlyStateOneInOrderOnce) {
  TSelRaceCond r;
  for (int i = 0; i < 39; ++i) r.Order[static_cast<size_t>(i)] = i;
  r.State[0] = kRaceChosen;
  // The state must equal kRaceChosen exactly; a chosen race that also carries the filter value is
  // left out.
  r.State[1] = kRaceChosen + kRaceFiltered;  // hidden by the dialog's filter
  r.State[2] = kRaceNotChoosable;
  r.State[3] = kRaceChosen;
  r.State[35] = kRaceChosen;
  EXPECT_EQ(ChosenRaces(r, 36), (std::vector<int>{0, 3, 35}));
  // With four races in the day, the chosen race 35 is outside it and falls away.
  EXPECT_EQ(ChosenRaces(r, 4), (std::vector<int>{0, 3}));
  // Entries outside the day or repeated are passed over.
  r.Order[0] = 3;
  r.Order[1] = 99;
  r.Order[2] = -1;
  // The order is now 3, 99, -1, 3, so race 3 comes up twice but is returned once. Race 0 is chosen
  // but no longer appears in the order, so it is not returned.
  EXPECT_EQ(ChosenRaces(r, 4), (std::vector<int>{3}));
}

TEST_F(RaceSelectionTest, MeetingsBeforeAndAfterWithinFifteenDays) {
  test::StoreCardDay();                                // Sunday 2024-06-02, race cards
  test::StoreResultDay("20240526", {"06", "09"}, 2);   // the Sunday before, results only
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  d.mmOpenBackKaisaiClick();
  EXPECT_EQ(d.Day.DayDate, "20240526");
  EXPECT_EQ(d.Day.RaceCount, 4);
  // Going back finds a day that has results only, and going forward finds one with race cards, so
  // both kinds of stored day take part in the search.
  d.mmOpenNextKaisaiClick();
  EXPECT_EQ(d.Day.DayDate, "20240602");
  // Nothing after: the message, and the shown day stays.
  const size_t shown = messages().size();
  d.mmOpenNextKaisaiClick();
  EXPECT_EQ(messages().size(), shown + 1);
  EXPECT_EQ(messages().back(), SJ(u8"この先２週間以内のファイルが見つかりません"));
  // A failed search must leave the loaded day as it is, or the user would be left with an empty
  // window.
  EXPECT_EQ(d.Day.DayDate, "20240602");
  EXPECT_EQ(d.Day.RaceCount, 24);

  // 16 days back is beyond the search, 15 days back is found.
  ASSERT_TRUE(d.OpenRaceDay("240526"));
  // From May 26, May 10 is 16 days back and May 11 is 15.
  test::StoreResultDay("20240510", {"05"}, 1);
  // OpenPrevMeeting only returns false; the message comes from the menu command that calls it.
  EXPECT_FALSE(d.OpenPrevMeeting());
  EXPECT_EQ(d.Day.DayDate, "20240526");
  d.mmOpenBackKaisaiClick();
  EXPECT_EQ(messages().back(), SJ(u8"過去２週間以内のファイルが見つかりません"));
  test::StoreResultDay("20240511", {"08"}, 1);
  EXPECT_TRUE(d.OpenPrevMeeting());
  EXPECT_EQ(d.Day.DayDate, "20240511");
}

TEST_F(RaceSelectionTest, MarkNoticesReReadAndRepaintOnce) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  const std::string mark = "01" + SJ(u8"◎") + "  ";
  // The last argument false stores the mark without a notice, so the window keeps its old marks
  // until the broadcasts below.
  ASSERT_TRUE(SetRaceMark("05243101", mark, 2, false));
  ASSERT_TRUE(SetRaceMark("08243112", mark, 2, false));
  ASSERT_TRUE(SetRaceMark("05243102", mark, 1, false));
  struct Case {
    const char* what;
    const char* key;
    int kind;
    int repaints;
    bool mark2Read;  // 東京 1R and 京都 12R show mark 2
    bool mark1Read;  // 東京 2R shows mark 1
  } cases[] = {
      {"a race of another day", "05243201", 52, 0, false, false},
      {"a horse mark of a race", "05243101", 3, 1, false, false},
      {"every race, mark 2", "", 52, 1, true, false},
      {"one race, mark 1", "05243102", 51, 1, true, true},
  };
  // The cases build on each other: mark 2, read in the third case, is still shown in the fourth.
  // An empty key stands for every race of the day and still gives one repaint.
  for (const Case& c : cases) {
    view_.repaints = 0;
    // The broadcast carries only the code, so the key and the kind have to be in place before it
    // is sent.
    Vlm().ChangedMarkKey = c.key;
    Vlm().ChangedMarkKind = c.kind;
    BroadcastFormMessage(kRefreshMarks);
    EXPECT_EQ(view_.repaints, c.repaints) << c.what;
    EXPECT_EQ(d.Row(0)->RaceMark2 == mark, c.mark2Read) << c.what;
    EXPECT_EQ(d.Row(23)->RaceMark2 == mark, c.mark2Read) << c.what;
    EXPECT_EQ(d.Row(1)->RaceMark1 == mark, c.mark1Read) << c.what;
  }
}

TEST_F(RaceSelectionTest, DeletingEveryMarkOrCommentOfTheDay) {
  test::StoreCardDay();
  const std::string mark = "01" + SJ(u8"◎") + "  ";
  ASSERT_TRUE(SetRaceMark("05243101", mark, 2, false));
  ASSERT_TRUE(SetRaceMark("08243103", mark, 2, false));
  ASSERT_TRUE(SetRaceMark("05243101", mark, 1, false));
  ASSERT_TRUE(SetRaceComment("05243104", SJ(u8"注目"), false));
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  BroadcastCounter marks(kRefreshMarks), comments(kRefreshComments);

  // Answers the next question only; the second call falls back to yes.
  env_.messenger().Script(Answer::kNo);
  d.mmDelAllRMarkClick(2);
  EXPECT_EQ(messages().back(), SJ(u8"全てのレースの レース印２ を削除しますか？"));
  EXPECT_EQ(GetRaceMark("05243101", 2), mark);
  EXPECT_EQ(marks.count, 0);

  view_.repaints = 0;
  d.mmDelAllRMarkClick(2);  // yes
  // One notice covers all deleted marks instead of one per race, so other windows refresh once.
  EXPECT_EQ(marks.count, 1);
  EXPECT_EQ(view_.repaints, 1);
  // A deleted mark reads as six blanks, the same as a race that never had one.
  EXPECT_EQ(GetRaceMark("05243101", 2), std::string(6, ' '));
  EXPECT_EQ(GetRaceMark("08243103", 2), std::string(6, ' '));
  EXPECT_EQ(d.Row(0)->RaceMark2, std::string(6, ' '));
  EXPECT_EQ(d.Row(14)->RaceMark2, std::string(6, ' '));
  EXPECT_EQ(d.Row(0)->RaceMark1, mark);  // the other kinds stay
  EXPECT_EQ(GetRaceMark("05243101", 1), mark);
  // The empty key tells receivers that every race is affected, and 52 limits the notice to race
  // mark 2.
  EXPECT_EQ(Vlm().ChangedMarkKey, "");
  EXPECT_EQ(Vlm().ChangedMarkKind, 52);

  d.mmDelAllRaceCommClick();
  EXPECT_EQ(messages().back(), SJ(u8"全てのレースのレースコメントを削除しますか？"));
  EXPECT_EQ(comments.count, 1);
  std::string text;
  GetRaceComment("05243104", &text);
  EXPECT_EQ(text, "");
  // Deleting comments sends its own refresh code and leaves the mark count where it was.
  EXPECT_EQ(marks.count, 1);
}

}  // namespace
}  // namespace zelq
