// The time analysis "タイム分析" in the started program over the stored
// meeting of tests/support/tana_meeting_fixture.h: opened on a meeting as
// the race card asks it (on the card's distance), from the main menu (the
// meeting chosen through "成績加算") and on a race list; its cells against
// the stored times, a marked row left out of the class averages, the keys,
// the closing question, the tabs and their titles and the stored options.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/time/tana_settings.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"
#include "screens/analysis/time/ui/tana_window.h"
#include "screens/lists/results_menu/ui/meeting_results_window.h"
#include "support/fake_common_dialogs.h"
#include "support/tana_meeting_fixture.h"

namespace zelq {
namespace {

TfmTANA* NewestTana(test::StartedProgram& p) {
  TfmTANA* found = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmTANA*>(sub)) found = w;
  }
  return found;
}

void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

// The list column of an item, -1 when the tab has none.
int ColumnOf(TfmTANA* w, int item) {
  const std::vector<int>& items = w->list().Columns.items;
  for (size_t c = 0; c < items.size(); ++c) {
    if (items[c] == item) return static_cast<int>(c);
  }
  return -1;
}

TEST(TfmTanaWindowTest, OpenedOnAMeetingAsTheCardAsksItComparesTheStoredTimes) {
  test::StartedProgram p;
  test::StoreTanaMeeting();
  TVLM& v = p.vlm();
  TanaSettings().SetTab(0);
  // The card of day 1 race 1 (turf 1600) asks the meeting of its race key.
  ASSERT_TRUE(v.Screens().Call(DispMeetingTimeAnalysisReq{test::TanaRaceKey(1, 1), 1600, false},
                               OpenContext{v.RaceCardRoot, &p.window()}));
  test::Settle(p.window());
  TfmTANA* w = NewestTana(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), QStringLiteral("fmTANA"));
  EXPECT_EQ(w->windowTitle(), Q(u8"タイム分析(開催)"));
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  EXPECT_EQ(v.History.Find(w->node())->parent, v.RaceCardRoot);
  EXPECT_EQ(v.History.Find(w->node())->caption, SJ(u8"タイム分析(開催)"));
  // On the card's distance: the turf 1600 m races of both days.
  const int chosen = w->distanceChooser()->currentIndex();
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(w->distanceChooser()->itemData(chosen).toInt(), 1600);
  const int shown = static_cast<int>(w->rows().ShownRows.size());
  EXPECT_GT(shown, 5);
  EXPECT_EQ(w->listGrid()->model()->rowCount(), shown);
  EXPECT_TRUE(w->listGrid()->isVisibleTo(w));
  EXPECT_TRUE(w->countText()->text().startsWith(Q(u8" 当距離 ")));

  // "1着ﾀｲﾑ" of every row against its race's stored winning time.
  const int col = ColumnOf(w, 6);
  ASSERT_GE(col, 0);
  for (int r = 0; r < shown; ++r) {
    const TanaRec& row = *w->rows().ShownRows[static_cast<size_t>(w->list().RowIndex(r + 1))];
    const int race = std::stoi(row.RaceKey.substr(6, 2));
    const int day = row.RaceKey[5] - '0';
    EXPECT_EQ(w->listGrid()->model()->index(r, col).data().toString(),
              ToQString(FormatTime10(test::TanaBaseTime(day, race), w->list().TimeStyle)))
        << row.RaceKey;
  }

  // F2: the class averages; the total counts every shown row with a time.
  Press(w->listGrid(), Qt::Key_F2);
  ASSERT_TRUE(w->ClassMode());
  EXPECT_TRUE(w->classGrid()->isVisibleTo(w));
  EXPECT_FALSE(w->listGrid()->isVisibleTo(w));
  EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mmSelectAll"))->isEnabled());
  const int all = w->classes()[16].Races;
  EXPECT_GT(all, 0);
  // Back to the list, the first row marked (Delete): the averages without it.
  Press(w->classGrid(), Qt::Key_F2);
  ASSERT_FALSE(w->ClassMode());
  EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mmSelectAll"))->isEnabled());
  w->listGrid()->setCurrentIndex(w->listGrid()->model()->index(0, col));
  w->ClickCell(0, col);
  Press(w->listGrid(), Qt::Key_Delete);
  EXPECT_TRUE(w->rows().ShownRows[static_cast<size_t>(w->list().RowIndex(1))]->Excluded());
  Press(w->listGrid(), Qt::Key_F2);
  EXPECT_EQ(w->classes()[16].Races, all - 1);
  Press(w->classGrid(), Qt::Key_F2);

  // F3 / F4 step the distance, within the chooser.
  Press(w->listGrid(), Qt::Key_F4);
  EXPECT_EQ(w->distanceChooser()->currentIndex(),
            std::min(chosen + 1, w->distanceChooser()->count() - 1));
  Press(w->listGrid(), Qt::Key_F3);
  EXPECT_EQ(w->distanceChooser()->currentIndex(), chosen);
  for (int i = 0; i < w->distanceChooser()->count() + 1; ++i) Press(w->listGrid(), Qt::Key_F3);
  EXPECT_EQ(w->distanceChooser()->currentIndex(), 0);

  // Space on "★８" goes round to "レース", Shift+Space on "レース" to "★８".
  w->SelectTab(kTanaTabs - 1);
  Press(w->tabs(), Qt::Key_Space);
  EXPECT_EQ(w->tabs()->currentIndex(), 0);
  Press(w->tabs(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(w->tabs()->currentIndex(), kTanaTabs - 1);
  EXPECT_TRUE(w->findChild<QToolButton*>(QStringLiteral("spbSetDispItem"))->isVisibleTo(w));

  // Closing with rows asks; No keeps the window.
  p.messenger().Script(Answer::kNo);
  w->close();
  test::Settle(p.window());
  ASSERT_EQ(NewestTana(p), w);
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"タイム分析を終了しますか？"));
  p.messenger().Script(Answer::kYes);
  w->close();
  test::Settle(p.window());
  EXPECT_EQ(NewestTana(p), nullptr);
  // The tab went to the settings.
  EXPECT_EQ(TanaSettings().Tab(), kTanaTabs - 1);
}

TEST(TfmTanaWindowTest, TheMainMenuAddsAMeetingAndARaceListOpensItsRaces) {
  test::StartedProgram p;
  test::StoreTanaMeeting();
  TVLM& v = p.vlm();
  v.LoadCalendar();
  // "ファイル" > "タイム分析": without a meeting it starts "成績加算".
  ASSERT_NE(Commands().Find("mmTanaMenu"), nullptr);
  test::AnswerModal<TfmSelSei>([](TfmSelSei* d) {
    d->form().AddKaisai(2024, 4, 2);
    d->button(QStringLiteral("btnDone"))->click();
  });
  Commands().Run("mmTanaMenu", 0, OpenContext{0, &p.window()});
  test::Settle(p.window());
  TfmTANA* w = NewestTana(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"タイム分析(開催)"));
  EXPECT_EQ(w->rows().MeetingList, std::vector<std::string>{"24042"});
  EXPECT_FALSE(w->rows().AllRows.empty());
  p.messenger().Script(Answer::kYes);
  w->close();
  test::Settle(p.window());

  // The meeting results menu of the meeting's first day: Shift+F11 "ﾀｲﾑ分析".
  ASSERT_TRUE(v.Screens().Call(DispMeetingResultsReq{test::kTanaMeetingDay},
                               OpenContext{v.RaceCardRoot, &p.window()}));
  test::Settle(p.window());
  TfmMsei* menu = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* m = qobject_cast<TfmMsei*>(sub)) menu = m;
  }
  ASSERT_NE(menu, nullptr) << (p.messenger().texts().empty() ? "" : p.messenger().texts().back());
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 11), SJ(u8"ﾀｲﾑ分析"));
  Press(menu->grid(), Qt::Key_F11, Qt::ShiftModifier);
  test::Settle(p.window());
  w = NewestTana(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"タイム分析(開催)"));
  EXPECT_EQ(w->rows().MeetingList, std::vector<std::string>{"24042"});
  w->rows().ClearAllRows();
  w->close();
  menu->close();
  test::Settle(p.window());

  // A race list hands over two races: "タイム分析(レース)", no meetings to add or clear.
  ASSERT_TRUE(v.Screens().Call(OpenTanaRacesReq{{test::TanaRaceKey(1, 2), test::TanaRaceKey(1, 8)}},
                               OpenContext{0, nullptr}));
  test::Settle(p.window());
  w = NewestTana(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"タイム分析(レース)"));
  EXPECT_EQ(v.History.Find(w->node())->caption, SJ(u8"タイム分析(レース)"));
  EXPECT_EQ(w->rows().AllRows.size(), 2u);  // the preliminary race 8 too
  for (const char* name : {"spbAddSei", "spbKaiList", "spbClear"}) {
    EXPECT_FALSE(w->findChild<QToolButton*>(name)->isEnabled()) << name;
  }
  EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mmAddSei"))->isEnabled());
  EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mmKaisaiList"))->isEnabled());
  bool clearAll = false;
  for (QMenu* m : w->findChildren<QMenu*>()) {
    for (QAction* a : m->actions())
      clearAll = clearAll || a->objectName() == QStringLiteral("mmClearAll");
  }
  EXPECT_FALSE(clearAll);
  // Closing while the program closes asks nothing.
  const size_t said = p.messenger().texts().size();
  v.Closing = true;
  w->close();
  test::Settle(p.window());
  v.Closing = false;
  EXPECT_EQ(NewestTana(p), nullptr);
  EXPECT_EQ(p.messenger().texts().size(), said);
}

TEST(TfmTanaWindowTest, UserTabsTitlesLayoutsAndStoredOptions) {
  test::StartedProgram p;
  test::StoreTanaMeeting();
  TVLM& v = p.vlm();
  TanaState& s = TanaSettings();
  // A title of 24 bytes is cut to 20 at a character boundary; "★速" keeps its star.
  s.TabTitle = {};
  s.TabTitle[0] = SJ(u8"あいうえおかきくけこさし");
  s.TabTitle[1] = SJ(u8"★速");
  s.SetTimeStyle(3);
  s.SetStripes(true);
  s.SetUnderline(true);
  s.DispFieldFlag = {};
  ASSERT_TRUE(v.Screens().Call(DispMeetingTimeAnalysisReq{test::TanaRaceKey(1, 1), 1600, false},
                               OpenContext{v.RaceCardRoot, &p.window()}));
  test::Settle(p.window());
  TfmTANA* w = NewestTana(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->tabs()->tabText(kTanaFixedTabs), Q(u8"★あいうえおかきくけこ"));
  EXPECT_EQ(w->tabs()->tabText(kTanaFixedTabs + 1), Q(u8"★速"));
  EXPECT_EQ(w->tabs()->tabText(kTanaFixedTabs + 2), Q(u8"★３"));
  EXPECT_EQ(w->list().TimeStyle, 3);
  EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mmUseStripe"))->isChecked());
  EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mmUseLineCursor"))->isChecked());

  // ★1: "この項目を非表示にする" on its first column hides its first entry.
  w->SelectTab(kTanaFixedTabs);
  const std::vector<int> before = w->list().Columns.items;
  ASSERT_GT(before.size(), 2u);
  w->ClickCell(0, 1);
  w->UnvisibleThis();
  const std::string& layout = w->list().Layouts[0];
  EXPECT_EQ(w->list().Columns.items.size(), before.size() - 1);
  std::vector<int> hidden = before;
  hidden.erase(hidden.begin() + 1);
  EXPECT_EQ(TanaLayoutItems(layout), hidden);
  EXPECT_EQ(w->list().Columns.items, hidden);
  // "この画面の項目表示順を初期値に戻す" after Yes: the default again.
  p.messenger().Script(Answer::kYes);
  w->ResetItemOrder();
  EXPECT_EQ(w->list().Layouts[0], std::string(TanaDefaultLayout(0)));
  EXPECT_EQ(w->list().Columns.items, before);
  // The fixed tab "平均" copied to ★2.
  w->SelectTab(1);
  const std::vector<int> average = w->list().Columns.items;
  w->CopyItemOrder(1);
  w->SelectTab(kTanaFixedTabs + 1);
  EXPECT_EQ(w->list().Columns.items, average);

  // A fixed-column count of 40 on fewer columns is refused with its message.
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* text) {
    *text = "40";
    return true;
  };
  w->SelectTab(0);
  const int fixed = w->fixedColumns();
  w->SetFixedColumns();
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"項目数 [40] の指定は無効です"));
  EXPECT_EQ(w->fixedColumns(), fixed);

  // The options go to the settings when the window goes.
  w->findChild<QAction*>(QStringLiteral("mmUseStripe"))->setChecked(false);
  p.messenger().Script(Answer::kYes);
  w->close();
  test::Settle(p.window());
  EXPECT_FALSE(s.Stripes());
  EXPECT_TRUE(s.Underline());
  EXPECT_EQ(s.TimeStyle(), 3);
  EXPECT_EQ(s.Tab(), 0);
  EXPECT_EQ(TanaLayoutItems(s.DispFieldFlag[1]), average);
}

}  // namespace
}  // namespace zelq
