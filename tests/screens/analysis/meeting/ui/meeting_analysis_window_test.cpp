// The meeting analysis window on the offscreen platform in a started
// program over stored races: opened from a race's results window, the
// race-day menu, the meeting results menu and the main menu; its person,
// race-class and runner-class grids against counts taken from the stored
// records; its openers' messages and the stopped race list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "../../../results/race/ui/results_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "meeting_analysis_stored_counts.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window_grids.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"

namespace zelq {
namespace {

// Four of the five tests start the program over stored result races, reach the analysis screen by
// menu actions, key presses or screen requests, and read it back through its cells, labels and
// analysis object; the last paints a bar into an image with no program at all. Expected tallies
// come from a separate count of the stored races, formatted by the same text functions the
// screen's cells are compared in. The helpers find the screen among the workspace's sub-windows.
// The meeting selection is modal, so its answer has to be queued before the action that opens it.
class TfmDrnkWindowTest : public test::SessionFixture {
 protected:
  // The screen is the workspace's sub-window itself.
  static std::vector<TfmDRNK*> All(AppSession& s) {
    std::vector<TfmDRNK*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      // Results windows and menus share the workspace; the cast gives null for them, so only
      // analysis screens are collected, in creation order.
      if (auto* w = qobject_cast<TfmDRNK*>(sub)) out.push_back(w);
    }
    return out;
  }
  static TfmDRNK* Shown(AppSession& s) {
    const std::vector<TfmDRNK*> w = All(s);
    // The last sub-window created is the one opened most recently. Null means that no analysis
    // screen is open, so callers assert on the result before using it.
    return w.empty() ? nullptr : w.back();
  }
  // The column of a person item in the current tab.
  static int ColumnOf(TfmDRNK& w, int item) {
    // itemCodes holds the item of each column, so the index found serves directly as the grid
    // column; -1 means the current view has no column for the item.
    const std::vector<int>& codes = w.analysis().itemCodes;
    for (size_t c = 0; c < codes.size(); ++c)
      if (codes[c] == item) return static_cast<int>(c);
    return -1;
  }
  // Answers the next meeting selection: cancelled, or done with 東京's
  // 3rd meeting of 2024 chosen; remembers the meetings it showed as taken.
  void AnswerSelection(bool done) {
    // A zero timer fires only when an event loop runs, here the loop of the modal dialog, so this
    // must be called before the action that opens it. If another window or none is modal by then,
    // the answer is dropped and nothing is clicked.
    QTimer::singleShot(0, [this, done] {
      auto* dialog = qobject_cast<TfmSelSei*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      // Copied before either button is clicked, because the form belongs to the dialog and is not
      // to be read after it closes.
      shownDone_ = dialog->form().DoneList;
      if (done) {
        // Year 2024, racecourse 5, meeting 3 becomes the key "24053": two digits of the year, two
        // of the racecourse, one of the meeting.
        dialog->form().AddKaisai(2024, 5, 3);
        dialog->button(QStringLiteral("btnDone"))->click();
      } else {
        dialog->button(QStringLiteral("btnCancel"))->click();
      }
    });
  }
  // Streamed into failed assertions, so that a screen that did not open shows the program's last
  // message. The empty check matters because back() on an empty vector is undefined.
  std::string LastText() const {
    return messenger_.texts().empty() ? std::string() : messenger_.texts().back();
  }
  // Searches every message so far, so one that is followed by others is still found.
  bool Said(const std::string& text) const {
    const std::vector<std::string>& t = messenger_.texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  std::vector<std::string> shownDone_;
};

TEST_F(TfmDrnkWindowTest, FromAResultsWindowTheParticipantsCountAsStored) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* results = test::OpenTodaysResults(s);
  ASSERT_NE(results, nullptr);
  // A second race of the meeting with other jockeys, who are no participants.
  test::StoreResultRace("2024060105030102", '7', 5);
  QAction* item = results->findChild<QAction*>(QStringLiteral("mnDrnk"));
  ASSERT_NE(item, nullptr);
  // Qt shows the part of an action's text after the tab as its shortcut, so this pins both the
  // caption and the key shown beside it.
  EXPECT_EQ(item->text(), Q(u8"開催分析(&A)\tShift+F8"));
  item->trigger();
  test::Settle(s.window());
  TfmDRNK* w = Shown(s);
  ASSERT_NE(w, nullptr) << LastText();
  EXPECT_EQ(w->windowTitle(), Q(u8"開催分析"));
  EXPECT_EQ(w->objectName(), QStringLiteral("fmDRNK"));
  ASSERT_NE(s.vlm().History.Find(w->node()), nullptr);
  // The screen's history entry hangs directly below the race card root, although it was opened
  // from a results window.
  EXPECT_EQ(s.vlm().History.Find(w->node())->parent, s.vlm().RaceCardRoot);
  ASSERT_TRUE(w->memberOnlyBox()->isVisibleTo(w));
  w->memberOnlyBox()->setChecked(true);
  // These keys are racecourse, two-digit year, meeting, day and race: the stored race
  // 2024060105030102 is 05, 24, 3, 1, 02, hence "05243102".
  const test::DrnkStoredCounts stored = test::CountStoredRaces({"05243101", "05243102"});
  ASSERT_EQ(stored.races, 2);
  MeetingAnalysis& a = w->analysis();
  ASSERT_EQ(a.RowCount(), 3);  // the three jockeys of the race the user came from
  const int dosu = ColumnOf(*w, person_item::kDosu);
  ASSERT_GE(dosu, 0);
  for (int row = 0; row < a.RowCount(); ++row) {
    // A row gives its person's tally but not the code, so the code is found by comparing addresses
    // with what Find returns for each stored jockey. It stays 0 when none matches, and the range
    // check below then fails.
    int code = 0;
    for (const auto& [c, counts] : stored.jockeys)
      if (a.tallies.jockeys.Find(c) == &a.RowPerson(row)) code = c;
    ASSERT_TRUE(code >= 1001 && code <= 1003) << row;
    // Grid row 0 is the heading, so analysis row 0 is grid row 1. The expected text uses the
    // screen's own place columns and digit width, which leaves only the counts to differ.
    EXPECT_EQ(FromQString(w->CellText(w->personGrid(), row + 1, dosu)),
              DosuText(stored.jockeys.at(code), a.placeColumns, a.DigitWidth()))
        << code;
  }
  // F3-F6 switch the person views.
  const std::pair<int, int> keys[] = {{Qt::Key_F4, drnk_view::kTrainers},
                                      {Qt::Key_F5, drnk_view::kOwners},
                                      {Qt::Key_F6, drnk_view::kSires},
                                      {Qt::Key_F3, drnk_view::kJockeys}};
  // The screen starts on the jockeys, so F3 comes last: pressed first, it would pass without
  // having switched anything.
  for (const auto& [key, view] : keys) {
    Press(w->personGrid(), key);
    EXPECT_EQ(a.view, view) << key;
  }
  Press(w->personGrid(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(a.view, drnk_view::kClasses);
  // The press goes to the class grid because the key before it has left the person views.
  Press(w->classGrid(), Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(a.view, drnk_view::kRunnerClasses);
}

TEST_F(TfmDrnkWindowTest, FromTheMeetingResultsMenuTheTotalsAndRunnerClassesCountAsStored) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  for (const char* id : {"2024060105030101", "2024060105030102", "2024060105030103"})
    test::StoreResultRace(id, '7', 4);
  TVLM& v = s.vlm();
  // "052431" is a race key without its race number: racecourse 05, year 24, meeting 3, day 1.
  ASSERT_TRUE(
      v.Screens().Call(DispMeetingResultsReq{"052431"}, OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  QWidget* menu = s.window().mdiArea()->activeSubWindow();
  ASSERT_NE(menu, nullptr);
  // The key goes to the widget holding the focus, as a real key press would, and to the menu
  // itself when nothing in it has the focus.
  Press(menu->focusWidget() != nullptr ? menu->focusWidget() : menu, Qt::Key_F11);
  test::Settle(s.window());
  TfmDRNK* w = Shown(s);
  ASSERT_NE(w, nullptr) << LastText();
  const test::DrnkStoredCounts stored =
      test::CountStoredRaces({"05243101", "05243102", "05243103"});
  ASSERT_EQ(stored.races, 3);
  w->ShowView(drnk_view::kClasses);
  ASSERT_TRUE(w->totalsGrid()->isVisibleTo(w));
  EXPECT_EQ(w->CellText(w->totalsGrid(), 2, 0), Q(u8" 全  体"));
  // Row 2 of the totals grid covers all races; its column 2 is the race count padded to five
  // characters, and the six band shares follow from column 3.
  EXPECT_EQ(w->CellText(w->totalsGrid(), 2, 2), QString::asprintf("%5d", stored.races));
  for (int band = 0; band < 6; ++band) {
    // The share is a percentage of the races: a band holding two of the three gives 66.7, shown as
    // "  66.7%". The 100.0 keeps the division from being cut to whole numbers.
    const double share = 100.0 * stored.winBands[static_cast<size_t>(band)] / stored.races;
    EXPECT_EQ(w->CellText(w->totalsGrid(), 2, 3 + band), QString::asprintf("%6.1f%%", share))
        << band;
  }
  EXPECT_EQ(w->CellText(w->classGrid(), 0, 3), Q(u8"100～"));
  w->ShowView(drnk_view::kRunnerClasses);
  EXPECT_EQ(w->CellText(w->classGrid(), 1, 0), Q(u8"全"));
  MeetingAnalysis& a = w->analysis();
  // The expected width follows the analysis: five when its digits are set to five, otherwise the
  // width needed for the summed counts of all runners. Another width would pad the same counts
  // differently and fail the comparison.
  const int digits = a.digits == 5 ? 5 : DosuDigitWidth(SumDosu(stored.all));
  EXPECT_EQ(FromQString(w->CellText(w->classGrid(), 1, 1)),
            DosuText(stored.all, a.placeColumns, digits));
}

TEST_F(TfmDrnkWindowTest, TheRaceDayMenusTallyOpensTheRaceSummary) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* results = test::OpenTodaysResults(s);
  ASSERT_NE(results, nullptr);
  results->CloseWindow();
  test::Settle(s.window());
  // With the results window closed, exactly one race-day menu must remain, so menus[0] below is
  // unambiguous.
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  QAction* item = menus[0]->findChild<QAction*>(QStringLiteral("mmDrnkKisi"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(s.window());
  TfmDRNK* w = Shown(s);
  ASSERT_NE(w, nullptr) << LastText();
  EXPECT_EQ(w->windowTitle(), Q(u8"レース集計(全着順で集計)"));
  EXPECT_EQ(w->analysis().sourceMode, drnk_source::kRaceList);
  EXPECT_TRUE(w->analysis().keepFlash);
  EXPECT_EQ(w->analysis().tallies.races, 1);
  EXPECT_EQ(w->findChild<QToolButton*>("spbList")->text(), Q(u8"レースリスト"));
  // isVisibleTo asks whether the button would show if the screen did, so the answer does not
  // depend on the state of the windows around it. Adding and clearing meetings are not offered for
  // a race list.
  EXPECT_FALSE(w->findChild<QToolButton*>("spbAdd")->isVisibleTo(w));
  EXPECT_FALSE(w->findChild<QToolButton*>("spbClear")->isVisibleTo(w));
}

TEST_F(TfmDrnkWindowTest, OpenersMessagesAndTheMainMenu) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  for (const char* id : {"2024060105030101", "2024060105030102"}) test::StoreResultRace(id, '7', 3);
  TVLM& v = s.vlm();
  // The main menu without a meeting: "成績加算" at once; cancelled, the hint.
  AnswerSelection(false);
  // The trigger opens the screen and the selection together, so the answer queued above is what
  // lets this call return. Cancelling leaves the screen open with its hint.
  s.window().findAction(QStringLiteral("mmDrnk"))->trigger();
  test::Settle(s.window());
  TfmDRNK* w = Shown(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->emptyLabel()->text(), Q(u8"[成績加算]で成績を読み込んでください"));
  // Adding 東京 3回; a second "成績加算" shows it as taken.
  AnswerSelection(true);
  w->AddMeetings();
  test::Settle(s.window());
  EXPECT_EQ(w->analysis().tallies.meetings, (std::vector<std::string>{"24053"}));
  // Both stored races belong to the meeting just added, so the tally takes the two of them.
  EXPECT_EQ(w->analysis().tallies.races, 2);
  AnswerSelection(false);
  w->AddMeetings();
  EXPECT_EQ(shownDone_, (std::vector<std::string>{"24053"}));
  // The cancelled second selection must leave the tallies as they were.
  EXPECT_EQ(w->analysis().tallies.races, 2);
  w->CloseWindow();
  test::Settle(s.window());

  // A bad key among the meetings.
  ASSERT_TRUE(v.Screens().Call(DispMeetingAnalysisReq{{"05243101", "xx"}, false, {}, {}},
                               OpenContext{v.RaceCardRoot, &s.window()}));
  // The message quotes the offending key. The call still reports success and the screen stays
  // open, so it is closed by hand before the next case.
  EXPECT_TRUE(Said(SJ(u8"不正な開催IDです[xx]")));
  All(s).back()->CloseWindow();
  test::Settle(s.window());
  // An empty race list.
  ASSERT_TRUE(
      v.Screens().Call(OpenDrnkRaceListReq{{}, 0, 0}, OpenContext{v.RaceCardRoot, &s.window()}));
  EXPECT_TRUE(Said(SJ(u8"対象レースが指定されていません.")));
  All(s).back()->CloseWindow();
  test::Settle(s.window());
  // Racing days with a title.
  ASSERT_TRUE(
      v.Screens().Call(DispMeetingAnalysisReq{{"20240601050301"}, true, SJ(u8"7日以内"), {}},
                       OpenContext{v.RaceCardRoot, &s.window()}));
  w = Shown(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"開催日単位集計(7日以内)"));
  // "20240601050301" names the date, racecourse, meeting and day without a race number, so both
  // races of that day are counted.
  EXPECT_EQ(w->analysis().tallies.races, 2);
  w->CloseWindow();
  test::Settle(s.window());
  // Stopping the wait window of a race list closes the screen.
  QTimer::singleShot(0, [] {
    // The call below does not return until the wait is over, so the stop has to come from a timer
    // that fires meanwhile and looks for the wait window among the top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* wait = qobject_cast<WaitWindow*>(top)) wait->stopButton()->click();
    }
  });
  // Stopping counts as not opened: the result is false, unlike the bad key and the empty list
  // above, which leave a screen behind.
  EXPECT_FALSE(v.Screens().Call(OpenDrnkRaceListReq{{"05243101", "05243102"}, 0, 0},
                                OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  EXPECT_TRUE(All(s).empty());
}

TEST_F(TfmDrnkWindowTest, TheBarPainterDrawsTheBandsFromTheLeft) {
  QImage image(100, 20, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  // Over 100 pixels the shares give band 0 the columns 0 to 24, band 2 the columns 25 to 74 and
  // band 5 the columns 75 to 99; bands with share 0 take no width. The pixels read below sit on
  // those edges, so an error of one column shows.
  DrnkBarPainter::Paint(painter, QRect(0, 0, 100, 20), {0.25, 0, 0.5, 0, 0, 0.25}, Qt::white);
  // The painter is ended before the image is read, so that all drawing has reached the pixels.
  painter.end();
  EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(24, 10), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(25, 10), QColor(0, 255, 0));  // lime, band 2
  EXPECT_EQ(image.pixelColor(75, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(99, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::white));  // 3 pixels kept at the top
}

}  // namespace
}  // namespace zelq
