// The card analysis "出馬表分析" in the started program over a generated
// day: the race-day menu's F6 loads the day's stored runners and Esc closes
// the window; F3, F11, the race pop-up's racecourse item, the race card's
// "出馬表分析" and "この騎手の騎乗馬一覧(&J)" and the horse data window's
// "本日騎乗馬" each open one window under their opener's node with their
// start action; the tabs, the function keys and the closing question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/started_program.h"
#include "foundation/clipboard.h"
#include "foundation/messages.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/text_edit_dialog.h"
#include "intake/intake_state.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "support/fake_item_dialogs.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

void PressAden(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

class TfmAdenWindowTest : public ::testing::Test {
 protected:
  TfmAdenWindowTest() { p_.window().show(); }
  std::vector<TfmAden*> Analyses() {
    std::vector<TfmAden*> out;
    for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
      if (auto* a = qobject_cast<TfmAden*>(sub)) out.push_back(a);
    }
    return out;
  }
  // The one analysis window that `open` made; nullptr otherwise.
  TfmAden* Opened(const std::function<void()>& open) {
    open();
    test::Settle(p_.window());
    const std::vector<TfmAden*> all = Analyses();
    return all.size() == 1 ? all[0] : nullptr;
  }
  void CloseAll() {
    for (TfmAden* a : Analyses()) a->close();
    test::Settle(p_.window());
  }
  WindowHistory::NodeId ParentOf(const TfmAden* w) {
    const auto* node = p_.vlm().History.Find(w->node());
    return node != nullptr ? node->parent : 0;
  }
  // Opens the first card of a generated day; the menu and its window.
  void OpenDay() {
    card_ = test::OpenGeneratedCard(p_.session(), &day_);
    ASSERT_NE(card_, nullptr);
    ASSERT_NE(day_, nullptr);
    menu_ = test::ChildWindows<DdenWindow>(p_.session())[0];
    ActivateMenu();
  }
  // The menu on top again, as after a click on it.
  void ActivateMenu() {
    p_.window().mdiArea()->setActiveSubWindow(menu_->subWindow());
    test::Settle(p_.window());
    menu_->grid(0)->setFocus();
  }
  int DayRunners() const {
    int n = 0;
    for (int i = 0; i < day_->Day.RaceCount; ++i) n += day_->Day.RaceRows[i].EntryCount;
    return n;
  }
  test::StartedProgram p_;
  TDden* day_ = nullptr;
  TMden* card_ = nullptr;
  DdenWindow* menu_ = nullptr;
};

TEST_F(TfmAdenWindowTest, TheMenusF6ShowsTheDaysRunnersAndEscClosesIt) {
  OpenDay();
  QWidget* grid = menu_->grid(0);
  TfmAden* w = Opened([&] { PressAden(grid, Qt::Key_F6); });
  ASSERT_NE(w, nullptr) << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());
  EXPECT_EQ(w->objectName(), QStringLiteral("fmAden"));
  EXPECT_EQ(ParentOf(w), day_->OwnNode);
  const CardAnalysis& a = w->core();
  EXPECT_EQ(a.CardSource, kAdenDayList);
  EXPECT_EQ(a.OpenAction, 0);
  EXPECT_EQ(a.RaceCount, day_->Day.RaceCount);
  EXPECT_EQ(a.RunnerCount(), DayRunners());
  EXPECT_EQ(w->grid()->model()->rowCount(), DayRunners());
  EXPECT_TRUE(w->countLabel()->text().startsWith(Q(u8"　◆抽出 ") + QString::number(DayRunners()) +
                                                 Q(u8" 件/")));
  EXPECT_TRUE(w->findChild<QToolButton*>(QStringLiteral("spbOdds"))->isEnabled());
  // The tool-bar buttons' hints.
  const std::pair<const char*, const char8_t*> hints[] = {
      {"spbClose", u8"閉じる"},
      {"spbOdds", u8"ダウンロード済みのオッズと結果を読み込む"},
      {"spbDispGuide", u8"下段にデータガイドを表示する"},
      {"spbReSel", u8"抽出するたびに全体から抽出しなおす"},
      {"spbSelMore", u8"既に抽出済みの中から絞り込む"},
      {"spbSelAdd", u8"抽出済みのデータに新たに抽出したデータを追加する"},
      {"spbJvDownload", u8"単複オッズ・結果のダウンロード"},
      {"spbBackMark", u8"前のマークに移動"},
      {"spbNextMark", u8"次のマークへ移動"},
      {"spbListIn", u8"馬名リストファイルを読み込む"},
      {"spbCheckUma", u8"チェック馬を一覧する/右クリックでタイプ別"},
      {"spbChokF", u8"調教師名を指定して抽出する"},
      {"spbKisiF", u8"騎手名を指定して抽出する"},
      {"spbSelAll", u8"抽出状態を解除して全馬を抽出する"},
      {"spbSelCheckType", u8"チェック馬タイプ指定"},
      {"spbSortName", u8"騎手・調教師以外はJISコード順です"},
  };
  for (const auto& [name, hint] : hints) {
    auto* button = w->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->toolTip(), Q(hint)) << name;
  }
  // The extractions that need a drawn race of a race day are open.
  for (const char* name : {"mnSelWIn", "mnSelRentai", "mnSelFuku", "mnSel1Ninki", "mnBlinker",
                           "mmSelYComm", "mmSelRComm", "mmSelUmaNo", "mmSelWakuNo", "mmSelKisi12",
                           "mmSelCheckKisi", "mmSelMiningRank"}) {
    QAction* entry = w->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_TRUE(entry->isEnabled()) << name;
  }
  // "場所" lists the racecourses when there are two or more; no runner is
  // marked, so the mark moves wait.
  const std::vector<int> places = a.PlaceCodes();
  QAction* placeMenu = w->findChild<QAction*>(QStringLiteral("mmPlace"));
  ASSERT_NE(placeMenu, nullptr);
  EXPECT_EQ(placeMenu->isVisible(), places.size() >= 2);
  if (places.size() >= 2) {
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("mmPlace1"))->text(),
              ToQString(PlaceName(places[0])));
    // "場所▼" pops the racecourses up under it.
    auto* menu = w->findChild<QMenu*>(QStringLiteral("pmSelPlace"));
    ASSERT_NE(menu, nullptr);
    w->findChild<QToolButton*>(QStringLiteral("spbSelPlace"))->click();
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
  }
  EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("spbNextMark"))->isEnabled());
  // "馬印▼" > "馬印1" > a mark of the palette: the runners carrying it.
  {
    CardAnalysis& core = w->core();
    const std::string mark = UmaMarkText(1, 0);
    core.Runners[0].UmaMark[0] = mark;
    auto* marks = w->findChild<QMenu*>(QStringLiteral("pmSelUMark"));
    ASSERT_NE(marks, nullptr);
    w->findChild<QToolButton*>(QStringLiteral("spbSelUMark"))->click();
    marks->hide();
    auto* set1 = marks->findChild<QMenu*>(QStringLiteral("pmSelUMark1"));
    ASSERT_NE(set1, nullptr);
    ASSERT_NE(MenuColumnButton(set1, 100), nullptr);
    MenuColumnButton(set1, 100)->click();
    EXPECT_EQ(core.SelCode, 113);
    EXPECT_EQ(core.RowCount(), 1);
    w->RunFKey(3);  // every runner again
  }
  // A switch of the window is kept in [ADEN] WindowFlag as it is ticked.
  QAction* guide = w->findChild<QAction*>(QStringLiteral("mmDispGuide"));
  const bool was = AdenWindowFlag().IsOn(5);
  guide->trigger();
  EXPECT_EQ(AdenWindowFlag().IsOn(5), !was);
  guide->trigger();
  EXPECT_EQ(AdenWindowFlag().IsOn(5), was);
  EXPECT_EQ(w->windowTitle(), ToQString(a.Caption));
  // Space on the last tab shows the first; Shift+Space goes back round.
  w->tabs()->setCurrentIndex(w->tabs()->count() - 1);
  EXPECT_EQ(w->tabs()->count(), 18);
  PressAden(w->grid(), Qt::Key_Space);
  EXPECT_EQ(w->tabs()->tabText(w->tabs()->currentIndex()), Q(u8"基本"));
  PressAden(w->grid(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(w->tabs()->currentIndex(), 17);
  EXPECT_EQ(w->tabs()->tabText(6), Q(u8"★１"));
  EXPECT_EQ(w->tabs()->tabText(11), Q(u8"★C馬コメ"));
  EXPECT_EQ(w->summaryTabs()->count(), 24);
  // Right past the left grid's last column goes on in the right grid, Left
  // before its first column back; End goes to the right grid's last column.
  QTableView* left = w->fixedGrid();
  QTableView* right = w->grid();
  left->setFocus();
  left->setCurrentIndex(left->model()->index(2, left->model()->columnCount() - 1));
  PressAden(left, Qt::Key_Right);
  EXPECT_EQ(right->currentIndex().row(), 2);
  EXPECT_EQ(right->currentIndex().column(), 0);
  PressAden(right, Qt::Key_Left);
  EXPECT_EQ(left->currentIndex().column(), left->model()->columnCount() - 1);
  PressAden(left, Qt::Key_End);
  EXPECT_EQ(right->currentIndex().column(), right->model()->columnCount() - 1);
  PressAden(right, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(left->currentIndex().row(), 0);
  EXPECT_EQ(left->currentIndex().column(), 0);
  // Every function key acts or says in one message that it is not built yet.
  for (bool shift : {false, true}) {
    for (int n = 2; n <= 11; ++n) {
      if (shift && n == 7) continue;  // Shift+F7 has no command
      w->RunFKey(3);                  // every runner again, as an extraction may have left none
      const size_t before = p_.messenger().texts().size();
      const bool summary = w->SummaryView();
      const CardAnalysis& a = w->core();
      auto state = [&a] {
        return std::to_string(a.SelCode) + "/" + std::to_string(a.RowCount()) + "/" +
               std::to_string(a.SortItem) + "/" + std::to_string(a.SortAscending);
      };
      const std::string was = state();
      const QList<QMdiSubWindow*> windows = p_.window().mdiArea()->subWindowList();
      // F4 and F5 open the jockey and trainer chooser, F7 the file chooser.
      bool chose = false;
      if (!shift && (n == 4 || n == 5)) {
        test::AnswerModal<TfmKCSelModal>([&chose](TfmKCSelModal* d) {
          chose = true;
          d->reject();
        });
      } else if (!shift && n == 7) {
        test::AnswerModal<FileChooserDialog>([&chose](FileChooserDialog* d) {
          chose = true;
          d->reject();
        });
      }
      PressAden(w->grid(), Qt::Key_F1 + n - 1, shift ? Qt::ShiftModifier : Qt::NoModifier);
      // F6 and Shift+F6 hand the runners to a window of their own: it is
      // closed and the analysis made active again before the next key.
      bool opened = false;
      for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
        if (windows.contains(sub)) continue;
        opened = true;
        sub->close();
      }
      if (opened) {
        test::Settle(p_.window());
        p_.window().mdiArea()->setActiveSubWindow(w);
        test::Settle(p_.window());
      }
      // Shift+F2 pops the summary menu up, F8 and Shift+F8 their output menus.
      auto* sumMenu = w->findChild<QMenu*>(QStringLiteral("pmSelSum"));
      const bool popped = sumMenu != nullptr && sumMenu->isVisible();
      if (popped) sumMenu->hide();
      QWidget* popup = QApplication::activePopupWidget();
      const bool acted = opened || w->SummaryView() != summary || (!shift && n == 3) ||
                         state() != was || (shift && n == 10 && w->core().ZenLoaded) ||
                         (!shift && n == 10 && w->core().OddsLoaded) || popped ||
                         popup != nullptr || chose;
      if (popup != nullptr) popup->close();
      EXPECT_TRUE(acted || p_.messenger().texts().size() == before + 1)
          << (shift ? "Shift+F" : "F") << n;
      EXPECT_LE(p_.messenger().texts().size(), before + 1) << (shift ? "Shift+F" : "F") << n;
      if (w->SummaryView()) w->SetSummaryView(false);
    }
  }
  // The right button on the check buttons pops up the check types; on
  // "調教師" and "騎手" it shows the count summary of trainers or jockeys.
  for (const char* name : {"spbCheckUma", "spbSelCheckType", "spbChokF", "spbKisiF"}) {
    auto* b = w->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    const size_t before = p_.messenger().texts().size();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), b->mapToGlobal(QPointF(2, 2)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(b, &press);
    const std::string_view button = name;
    if (button == "spbChokF" || button == "spbKisiF") {
      EXPECT_TRUE(w->SummaryView()) << name;
      EXPECT_EQ(w->summary().Kind, button == "spbKisiF" ? 0 : 1) << name;
      EXPECT_GT(w->summary().Sums.size(), 0u) << name;
      w->SetSummaryView(false);
    } else {
      QWidget* types = QApplication::activePopupWidget();
      ASSERT_NE(types, nullptr) << name;
      EXPECT_EQ(types->objectName(), QStringLiteral("pmCheckType")) << name;
      types->close();
      EXPECT_EQ(p_.messenger().texts().size(), before) << name;
    }
  }
  // Esc in the summary view goes back to the list, then closes the window.
  w->RunFKey(3);
  w->SetSummaryView(true);
  // The summary view takes the list's menus and selection buttons away;
  // the mode buttons stay, and the summary follows them.
  EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mmMark"))->isEnabled());
  EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mmWork"))->isEnabled());
  EXPECT_TRUE(w->findChild<QToolButton*>(QStringLiteral("spbKisiF"))->isHidden());
  EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("spbSelMore"))->isHidden());
  w->findChild<QToolButton*>(QStringLiteral("spbSelMore"))->click();
  EXPECT_TRUE(w->SummaryView());
  EXPECT_TRUE(w->summaryTitle()->text().endsWith(Q(u8"】")));
  w->findChild<QToolButton*>(QStringLiteral("spbReSel"))->click();
  EXPECT_TRUE(w->SummaryView());
  EXPECT_FALSE(w->summaryTitle()->text().endsWith(Q(u8"】")));
  PressAden(w->grid(), Qt::Key_Escape);
  EXPECT_FALSE(w->SummaryView());
  EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mmWork"))->isEnabled());
  w->core().AskOnClose = false;  // Shift+F5 added the week's days
  PressAden(w->grid(), Qt::Key_Escape);
  test::Settle(p_.window());
  EXPECT_TRUE(Analyses().empty());
}

// However narrow the window, every tool-bar caption shows whole: the
// buttons go on in a further row.
TEST_F(TfmAdenWindowTest, TheToolBarCaptionsStayWholeInANarrowWindow) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  w->showNormal();
  for (const int width : {1400, 640, 420}) {
    w->resize(width, 600);
    test::Settle(p_.window());
    auto* bar = w->findChild<QWidget*>(QStringLiteral("plToolBar"));
    ASSERT_NE(bar, nullptr);
    for (QToolButton* b : bar->findChildren<QToolButton*>()) {
      if (!b->isVisibleTo(w)) continue;
      EXPECT_GE(b->width(), b->sizeHint().width()) << width << " " << b->objectName().toStdString();
      EXPECT_LE(b->geometry().right(), bar->width()) << width << " " << b->objectName().toStdString();
    }
  }
}

TEST_F(TfmAdenWindowTest, PreviousRunsFillTheirTabAndComeOntoTheFirst) {
  // The season's newest day, whose runners ran before.
  card_ = test::OpenGeneratedCard(p_.session(), &day_, 0);
  ASSERT_NE(card_, nullptr);
  menu_ = test::ChildWindows<DdenWindow>(p_.session())[0];
  ActivateMenu();
  AdenWindowFlag().SetOn(11, true);  // "無効項目の表示を抑制する"
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  auto columnOf = [w](int item) {
    const auto* m = static_cast<const AdenRowsModel*>(w->grid()->model());
    for (int c = 0; c < m->columnCount(); ++c) {
      if (m->ItemOf(c) == item) return c;
    }
    return -1;
  };
  w->tabs()->setCurrentIndex(0);
  EXPECT_EQ(columnOf(28), -1);  // 間隔 waits for the previous runs
  w->findChild<QToolButton*>(QStringLiteral("spbReadZen"))->click();
  test::Settle(p_.window());
  const CardAnalysis& a = w->core();
  EXPECT_TRUE(a.ZenLoaded);
  EXPECT_GE(columnOf(28), 0);
  w->tabs()->setCurrentIndex(4);
  ASSERT_EQ(w->tabs()->tabText(4), Q(u8"前走"));
  const int meeting = columnOf(35);
  ASSERT_GE(meeting, 0);
  int withRun = 0;
  for (int row = 1; row <= a.RowCount(); ++row) {
    const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(row))];
    std::string ids;
    p_.vlm().GetUmaRaceKeysBefore(a.YearYY + d.MonthDay, d.Uma.UXCode.view(), ids);
    const QString text =
        w->grid()->model()->index(row - 1, meeting).data(Qt::DisplayRole).toString();
    if (ids.size() < 18) {
      EXPECT_EQ(text, Q(u8"初")) << row;
      continue;
    }
    ++withRun;
    EXPECT_EQ(d.PrevRaceId, ids.substr(0, 18)) << row;
    EXPECT_TRUE(text.startsWith(QString::fromLatin1(ids.substr(2, 6).c_str()) + " ")) << row;
  }
  EXPECT_GT(withRun, 0);
  CloseAll();
}

TEST_F(TfmAdenWindowTest, EveryOpenerOfTheDayOpensOneWindowUnderItsNode) {
  OpenDay();
  QWidget* grid = menu_->grid(0);
  struct Case {
    const char* what;
    std::function<void()> open;
    int action, code, place;
  };
  const int place = day_->Row(0)->PlaceCode;
  const std::vector<Case> cases = {
      {"F3", [&] { PressAden(grid, Qt::Key_F3); }, 2, 0, 0},
      {"Shift+F3", [&] { PressAden(grid, Qt::Key_F3, Qt::ShiftModifier); }, 2, 1, 0},
      {"F11", [&] { PressAden(grid, Qt::Key_F11); }, 1, 112, 0},
      // A code above 9999 reads the previous runs first and keeps the rest.
      {"連闘馬", [&] { menu_->findChild<QAction*>(QStringLiteral("pmSelRentou"))->trigger(); }, 1,
       105, 0},
      {"種牡馬", [&] { menu_->findChild<QAction*>(QStringLiteral("pmFindSire"))->trigger(); }, 2, 4,
       0},
      {"racecourse", [&] { day_->pmDispAdenXClick(place); }, 0, 0, place},
  };
  for (const Case& c : cases) {
    TfmAden* w = Opened(c.open);
    ASSERT_NE(w, nullptr) << c.what;
    EXPECT_EQ(ParentOf(w), day_->OwnNode) << c.what;
    EXPECT_EQ(w->core().OpenAction, c.action) << c.what;
    // An opener's code above 9999 reads the previous runs first.
    EXPECT_EQ(w->core().OpenCode, c.code % 10000) << c.what;
    EXPECT_EQ(w->core().PlaceFilter, c.place) << c.what;
    EXPECT_EQ(w->core().ZenLoaded, c.code == 105) << c.what;
    for (const TADen& d : w->core().Runners) {
      if (c.place != 0) EXPECT_EQ(std::stoi(d.Place), c.place) << c.what;
    }
    // Without a start extraction every runner is on show; no runner is a
    // check horse here.
    if (c.place == 0 && c.action != 1) EXPECT_EQ(w->core().RowCount(), DayRunners()) << c.what;
    if (c.code == 112) EXPECT_EQ(w->core().RowCount(), 0) << c.what;
    CloseAll();
    ActivateMenu();
  }
}

// F3 of the race-day menu: the jockeys' count summary in its list view by
// rides, each count the jockey's runners of the day; a double click
// extracts that jockey's runners. Shift+F3: the trainers'.
TEST_F(TfmAdenWindowTest, TheMenusF3CountsTheJockeysRidesAndADoubleClickExtractsThem) {
  OpenDay();
  QWidget* grid = menu_->grid(0);
  TfmAden* w = Opened([&] { PressAden(grid, Qt::Key_F3); });
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->SummaryView());
  EXPECT_TRUE(w->SummaryListView());
  EXPECT_EQ(w->summaryTabs()->currentIndex(), 0);
  EXPECT_EQ(w->sortLabel()->text(), Q(u8"　◆ソート：鞍数順　"));
  EXPECT_TRUE(w->summaryTitle()->text().startsWith(Q(u8"騎手・騎乗数一覧 (")));
  const AdenSummary& s = w->summary();
  const CardAnalysis& a = w->core();
  const int groups = static_cast<int>(s.Sums.size());
  ASSERT_GT(groups, 1);
  EXPECT_EQ(w->summaryList()->model()->rowCount(), groups);
  int total = 0, previous = 1 << 20;
  for (int row = 1; row <= groups; ++row) {
    const TADenSum& g = s.Sums[static_cast<size_t>(SumRowToIndex(s, row))];
    int rides = 0;
    for (const TADen& d : a.Runners) rides += d.Kisi.KCCode == g.Code ? 1 : 0;
    EXPECT_EQ(g.Count, rides) << row;
    EXPECT_LE(g.Count, previous) << row;
    previous = g.Count;
    total += g.Count;
  }
  EXPECT_EQ(total, DayRunners());
  const TADenSum& top = s.Sums[static_cast<size_t>(SumRowToIndex(s, 1))];
  const int code = top.Code;
  const int count = top.Count;
  QListView* list = w->summaryList();
  test::Settle(p_.window());
  const QRect first = list->visualRect(list->model()->index(0, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
  test::Settle(p_.window());
  EXPECT_FALSE(w->SummaryView());
  EXPECT_EQ(a.SelCode, 1);
  EXPECT_EQ(a.RowCount(), count);
  for (const int r : a.Rows) EXPECT_EQ(a.Runners[static_cast<size_t>(r)].Kisi.KCCode, code);
  // The grid "詳細": a press on "件数" sorts by the count; Enter extracts.
  w->ShowSummary(1);
  w->findChild<QToolButton*>(QStringLiteral("spbReport"))->click();
  EXPECT_FALSE(w->SummaryListView());
  QTableView* sums = w->summaryGrid();
  ASSERT_GT(sums->model()->rowCount(), 0);
  QHeaderView* h = sums->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(h->sectionViewportPosition(2) + 2, 4));
  EXPECT_EQ(w->summary().SortKey, 1);
  EXPECT_EQ(w->sortLabel()->text(), Q(u8"　◆ソート：件数(昇順)　"));
  // F11 on the cursor column sorts by it again, the other way round.
  sums->setFocus();
  sums->setCurrentIndex(sums->model()->index(0, 2));
  PressAden(sums, Qt::Key_F11);
  EXPECT_FALSE(w->summary().Ascending);
  const TADenSum& trainer = s.Sums[static_cast<size_t>(SumRowToIndex(s, 1))];
  const int trainerCode = trainer.Code, trainerCount = trainer.Count;
  PressAden(sums, Qt::Key_Return);
  EXPECT_FALSE(w->SummaryView());
  EXPECT_EQ(a.SelCode, 3);
  EXPECT_EQ(a.RowCount(), trainerCount);
  for (const int r : a.Rows) EXPECT_EQ(a.Runners[static_cast<size_t>(r)].Chok.KCCode, trainerCode);
  CloseAll();
  ActivateMenu();
  w = Opened([&] { PressAden(grid, Qt::Key_F3, Qt::ShiftModifier); });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->summary().Kind, 1);
  EXPECT_TRUE(w->SummaryListView());
  CloseAll();
}

// The comment-word summary: a missing word list is said and offered in the
// editor; the words saved there count the runners whose work data holds them.
TEST_F(TfmAdenWindowTest, TheWordSummaryAsksForItsListAndCountsTheWords) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  std::filesystem::remove(std::filesystem::path(AdenSumWordListPath()));
  CardAnalysis& a = w->core();
  a.Runners[0].Work[0] = "walk pace";
  a.Runners[1].Work[0] = "fast";
  test::AnswerModal<TextEditDialog>([](TextEditDialog* d) {
    d->editor()->setPlainText(QStringLiteral("pace\n;@SDfastpace,(fast|pace)\n"));
    d->accept();
  });
  const size_t said = p_.messenger().texts().size();
  w->findChild<QAction*>(QStringLiteral("pmSumCommWord10"))->trigger();  // ワークデータ１
  test::Settle(p_.window());
  EXPECT_GT(p_.messenger().texts().size(), said);
  EXPECT_TRUE(w->SummaryView());
  EXPECT_EQ(w->summaryTabs()->currentIndex(), kAdenSumWordKind);
  const AdenSummary& s = w->summary();
  ASSERT_EQ(s.Sums.size(), 2u);
  EXPECT_EQ(s.Sums[0].Count, 1);
  EXPECT_EQ(s.Sums[1].Count, 2);
  EXPECT_TRUE(
      w->summaryTitle()->text().startsWith(Q(u8" [ ワークデータ１ ] 内文字列・出走数一覧")));
  // A double click on the pattern's row extracts its runners by the pattern.
  QTableView* sums = w->summaryGrid();
  const QRect second = sums->visualRect(sums->model()->index(1, 1));
  QTest::mouseClick(sums->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  QTest::mouseDClick(sums->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  EXPECT_FALSE(w->SummaryView());
  EXPECT_EQ(a.RowCount(), 2);
  std::filesystem::remove(std::filesystem::path(AdenSumWordListPath()));
  CloseAll();
}

// "一括処理(&E)" > "ワークデータを数値としてソートする" > ワーク１: the rows sorted
// by work data 1 follow its numbers at once, and its text again when cleared.
TEST_F(TfmAdenWindowTest, TheNumericWorkSortOrdersWorkOneByItsNumbers) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  ASSERT_GE(a.RunnerCount(), 4);
  for (TADen& d : a.Runners) d.Work[0].clear();
  a.Runners[0].Work[0] = "10";
  a.Runners[1].Work[0] = "2";
  a.Runners[2].Work[0] = "-1.5";
  w->SortRows(141);
  EXPECT_EQ(std::vector<int>(a.Rows.begin(), a.Rows.begin() + 3), (std::vector<int>{2, 0, 1}));
  QAction* numeric = w->findChild<QAction*>(QStringLiteral("mmWork1SortByN"));
  ASSERT_NE(numeric, nullptr);
  numeric->trigger();
  EXPECT_TRUE(AdenWindowFlag().IsOn(35));
  // The blank fields count as 0, between -1.5 and 2.
  EXPECT_EQ(a.Rows.front(), 2);
  EXPECT_EQ(a.Rows[a.Rows.size() - 2], 1);
  EXPECT_EQ(a.Rows.back(), 0);
  numeric->trigger();
  EXPECT_EQ(std::vector<int>(a.Rows.begin(), a.Rows.begin() + 3), (std::vector<int>{2, 0, 1}));
  CloseAll();
}

// F10 "ｵｯｽﾞ読込": every drawn runner takes its race's stored odds, order and
// win payout; the count summary then shows the result columns.
TEST_F(TfmAdenWindowTest, TheOddsReadFillsOrderAndWinOddsFromTheStore) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  EXPECT_FALSE(a.OddsLoaded);
  PressAden(w->grid(), Qt::Key_F10);
  int compared = 0, winners = 0;
  for (const TADen& d : a.Runners) {
    if (d.Waku == 0) continue;
    TOddsData odds;
    LoadAdenRaceOdds(d, d.Place + a.YearYY + d.Kai + d.Nichi + d.RaceNo, odds);
    TADen expected = d;
    ApplyAdenRaceOdds(expected, odds);
    EXPECT_EQ(d.Order, expected.Order);
    EXPECT_EQ(d.WinOdds, odds.TanOdds[d.Umaban]);
    EXPECT_EQ(d.PayWin, expected.PayWin);
    // The stored winner of its race is 1st with the race's win payout.
    if (odds.Chakujun[1] == d.Umaban && odds.DeadHeat[2] == 0) {
      EXPECT_EQ(d.Order, 1);
      EXPECT_EQ(d.PayWin, odds.TanPays[0].pay);
      EXPECT_GT(d.PayWin, 0);
      ++winners;
    }
    ++compared;
  }
  EXPECT_GT(compared, 0);
  EXPECT_GT(winners, 0);
  EXPECT_TRUE(a.OddsLoaded);
  {
    w->ShowSummary(0);
    const std::vector<int> columns = BuildAdenSumLayout(a, 0);
    EXPECT_NE(std::find(columns.begin(), columns.end(), 3), columns.end());
  }
  CloseAll();
}

// Shift+F5 "同週読込": the week's other meeting days follow the day's runners,
// the caption ends "他" and the window asks before it closes.
TEST_F(TfmAdenWindowTest, TheWeeksOtherMeetingDaysFollowTheDaysRunners) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  const int day = a.RunnerCount();
  PressAden(w->grid(), Qt::Key_F5, Qt::ShiftModifier);
  ASSERT_GT(a.DayCount(), 1) << a.LoadedDays;
  EXPECT_GT(a.RunnerCount(), day);
  EXPECT_EQ(a.RowCount(), a.RunnerCount());
  EXPECT_EQ(w->grid()->model()->rowCount(), a.RunnerCount());
  EXPECT_TRUE(w->windowTitle().endsWith(Q(u8"他")));
  EXPECT_TRUE(a.AskOnClose);
  // Once more: every day is there already.
  const int all = a.RunnerCount();
  PressAden(w->grid(), Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_EQ(a.RunnerCount(), all);
  w->core().AskOnClose = false;
  CloseAll();
}

// "▼" beside "オッズ・結果読": the real-time downloads; without JV-Link each
// says so (and offers the service's site) and fetches nothing.
TEST_F(TfmAdenWindowTest, TheRealTimeDownloadsSayWhenThereIsNoJvLink) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  w->findChild<QToolButton*>(QStringLiteral("spbJvDownload"))->click();
  auto* menu = w->findChild<QMenu*>(QStringLiteral("pmJvRtData"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  Intake().JvLinkRecognised = false;
  for (const int tag : {1, 11, 20}) {
    p_.messenger().Script(Answer::kNo);
    const size_t before = p_.messenger().texts().size();
    menu->findChild<QAction*>(QStringLiteral("pmJvDownload%1").arg(tag))->trigger();
    ASSERT_EQ(p_.messenger().texts().size(), before + 1) << tag;
    EXPECT_TRUE(p_.messenger().texts().back().starts_with("JV-Link")) << tag;
  }
  EXPECT_FALSE(w->core().OddsLoaded);
  CloseAll();
}

TEST_F(TfmAdenWindowTest, TheCardAndItsHorseDataOpenTheAnalysisOfTheirDay) {
  OpenDay();
  RaceCard& card = card_->card();
  TfmAden* w = Opened([&] { card_->findChild<QAction*>(QStringLiteral("mmAden"))->trigger(); });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ParentOf(w), card.ownNode);
  EXPECT_EQ(w->core().RunnerCount(), DayRunners());
  CloseAll();
  // The jockey's runners of the day: extraction 1 with the jockey.
  card_->grid()->setFocus();
  w = Opened([&] { card_->findChild<QAction*>(QStringLiteral("mmKisiUma"))->trigger(); });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->core().OpenAction, 1);
  EXPECT_EQ(w->core().OpenCode, 1);
  EXPECT_FALSE(w->core().OpenText.empty());
  {
    // Exactly that jockey's rides of the day, titled with the short name.
    const CardAnalysis& a = w->core();
    const std::string& text = a.OpenText;
    const int code = std::stoi(text.substr(text.size() - 5));
    int rides = 0;
    for (const TADen& d : a.Runners) rides += d.Kisi.KCCode == code ? 1 : 0;
    EXPECT_GT(rides, 0);
    EXPECT_EQ(a.RowCount(), rides);
    for (const int r : a.Rows) EXPECT_EQ(a.Runners[static_cast<size_t>(r)].Kisi.KCCode, code);
    EXPECT_EQ(a.SelTitle, SJ(u8"騎手 : ") + text.substr(0, 8));
  }
  CloseAll();
  // The horse data window of the card's first runner: "本日騎乗馬".
  TVLM& v = p_.vlm();
  ASSERT_TRUE(v.Screens().Call(DispCardUmaReq{&card, 1}, OpenContext{card.ownNode, card_}));
  test::Settle(p_.window());
  const std::vector<TfmDUMA*> horses = test::ChildWindows<TfmDUMA>(p_.session());
  ASSERT_EQ(horses.size(), 1u);
  w = Opened([&] { horses[0]->findChild<QAction*>(QStringLiteral("mnKisiS"))->trigger(); });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->core().OpenAction, 1);
  EXPECT_EQ(w->core().OpenCode, 1);
  CloseAll();
}

TEST_F(TfmAdenWindowTest, TheResultsSearchTheirRunnersOnAChosenDay) {
  OpenDay();
  ASSERT_EQ(day_->OpenResultsAt(0), 0);
  test::Settle(p_.window());
  QAction* search = nullptr;
  for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
    if (sub->windowTitle().contains(Q(u8"成績"))) {
      for (QAction* a : sub->findChildren<QAction*>(QStringLiteral("mmAden"))) search = a;
    }
  }
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(search->text().startsWith(Q(u8"全馬を指定した日")));
  // The day chosen: the newest.
  test::AnswerModal<QDialog>([](QDialog* d) {
    test::ChooseLine(d, 0);
    d->accept();
  });
  TfmAden* w = Opened([&] { search->trigger(); });
  ASSERT_NE(w, nullptr) << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());
  EXPECT_EQ(w->core().OpenAction, 3);
  EXPECT_FALSE(w->core().OpenText.empty());
  EXPECT_EQ(w->core().OpenText.size() % 8, 0u);
  EXPECT_NE(w->core().ListSource.find(SJ(u8"・出走馬")), std::string::npos);
  EXPECT_GT(w->core().RunnerCount(), 0);
  {
    // Exactly the horses named, marked; ↓ and ↑ go from one to the next.
    const CardAnalysis& a = w->core();
    const std::string& keys = a.OpenText;
    int named = 0;
    for (const TADen& d : a.Runners) {
      const std::string key = d.Uma.UXCode.str();
      bool listed = false;
      for (size_t at = 0; at + 8 <= keys.size(); at += 8)
        listed = listed || keys.substr(at, 8) == key;
      named += listed ? 1 : 0;
      EXPECT_EQ(d.Mark & 1, listed ? 1 : 0);
    }
    // (The newest day need not hold any of them.)
    EXPECT_EQ(a.RowCount(), named);
    EXPECT_EQ(a.SelCode, 99);
    EXPECT_TRUE(a.SelTitle.starts_with(SJ(u8"リストマーク馬 [")));
    if (named >= 2) {
      w->fixedGrid()->setCurrentIndex(w->fixedGrid()->model()->index(0, 0));
      w->findChild<QToolButton*>(QStringLiteral("spbNextMark"))->click();
      EXPECT_EQ(w->fixedGrid()->currentIndex().row(), 1);
      w->findChild<QToolButton*>(QStringLiteral("spbBackMark"))->click();
      EXPECT_EQ(w->fixedGrid()->currentIndex().row(), 0);
    }
  }
  CloseAll();
}

TEST_F(TfmAdenWindowTest, TheTabNamesAndTheClosingQuestion) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  // A long name is cut to 20 bytes and gets its star.
  EXPECT_TRUE(w->RenameUserTab(6, SJ(u8"ＡＢＣＤＥＦＧＨＩＪＫＬx")));
  EXPECT_EQ(w->tabs()->tabText(6), Q(u8"★ＡＢＣＤＥＦＧＨＩＪ"));
  EXPECT_EQ(AdenTabs().TabTitle[0], SJ(u8"ＡＢＣＤＥＦＧＨＩＪ"));
  EXPECT_FALSE(w->RenameUserTab(2, SJ(u8"基本２")));
  // A single day closes without asking; a week asks, and No keeps it.
  const size_t before = p_.messenger().texts().size();
  w->core().AskOnClose = true;
  p_.messenger().Script(Answer::kNo);
  w->close();
  test::Settle(p_.window());
  ASSERT_EQ(Analyses().size(), 1u);
  ASSERT_EQ(p_.messenger().texts().size(), before + 1);
  EXPECT_EQ(p_.messenger().texts().back(), SJ(u8" 出馬表分析を終了しますか？  "));
  w->core().AskOnClose = false;
  w->close();
  test::Settle(p_.window());
  EXPECT_TRUE(Analyses().empty());
  EXPECT_EQ(p_.messenger().texts().size(), before + 1);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

QStringList AdenHeaders(QTableView* g, int count) {
  QStringList out;
  for (int c = 0; c < std::min(count, g->model()->columnCount()); ++c) {
    out << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  return out;
}

// The grids show the items of the tab in their order with the items'
// titles, and a multi-cell selection paints white on navy.
TEST_F(TfmAdenWindowTest, TheGridsShowTheTabsItemsAndPaintASelection) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  w->tabs()->setCurrentIndex(0);
  test::Settle(p_.window());
  // One day loaded: no "日" column.
  EXPECT_EQ(AdenHeaders(w->fixedGrid(), 4),
            (QStringList{Q(u8"場所"), Q(u8"Ｒ"), Q(u8"レース名"), Q(u8" 距離")}));
  EXPECT_EQ(AdenHeaders(w->grid(), 4),
            (QStringList{Q(u8"性"), Q(u8"齢"), Q(u8" 騎手"), Q(u8"斤量")}));
  w->tabs()->setCurrentIndex(1);
  test::Settle(p_.window());
  EXPECT_EQ(AdenHeaders(w->grid(), 3), (QStringList{Q(u8"場 R"), Q(u8"クラス"), Q(u8"距離")}));
  // The race name of the first row is the first runner's.
  const CardAnalysis& a = w->core();
  ASSERT_GT(a.RowCount(), 2);
  const TADen& first = a.Runners[static_cast<size_t>(a.RowToRunner(1))];
  EXPECT_EQ(w->fixedGrid()->model()->index(0, 2).data().toString(), ToQString(first.RaceName));
  // A selection of two cells.
  QTableView* g = w->grid();
  g->setFocus();
  g->setCurrentIndex(g->model()->index(0, 0));
  g->selectionModel()->select(QItemSelection(g->model()->index(0, 0), g->model()->index(1, 0)),
                              QItemSelectionModel::ClearAndSelect);
  test::Settle(p_.window());
  const QImage image = g->viewport()->grab().toImage();
  const QRect cell = g->visualRect(g->model()->index(1, 0));
  ASSERT_TRUE(image.rect().contains(cell.left() + 3, cell.top() + 1));
  EXPECT_EQ(QColor(image.pixel(cell.left() + 3, cell.top() + 1)), QColor(0, 0, 128));
  const QRect outside = g->visualRect(g->model()->index(2, 0));
  EXPECT_NE(QColor(image.pixel(outside.left() + 3, outside.top() + 1)), QColor(0, 0, 128));
  CloseAll();
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The guide line shows the clicked row's runner; "この項目を非表示にする"
// on a ★ tab takes the column away and keeps the layout in [ADEN]
// "DispFieldFlag"; the copy puts a tab's order into a ★ tab.
TEST_F(TfmAdenWindowTest, TheItemDialogOfAUserTabChangesItsColumns) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  test::FakeItemDialogs dialogs;
  dialogs.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen.erase(r.chosen.begin());
    return true;
  };
  QTableView* g = w->grid();
  w->tabs()->setCurrentIndex(7);  // ★２
  test::Settle(p_.window());
  const int columns = g->model()->columnCount();
  ASSERT_GT(columns, 2);
  const QString second = g->model()->headerData(1, Qt::Horizontal).toString();
  w->tabs()->setCurrentIndex(0);
  // "ユーザー★２" shows the tab and its dialog; "★項目設定" is its button.
  w->findChild<QAction*>(QStringLiteral("mmSetDispItem2"))->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(dialogs.calls, 1);
  EXPECT_EQ(w->tabs()->currentIndex(), 7);
  EXPECT_EQ(g->model()->columnCount(), columns - 1);
  EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), second);
  const std::string layout = AdenTabs().DispFieldFlag[1];
  EXPECT_FALSE(layout.empty());
  w->findChild<QToolButton*>(QStringLiteral("spbSetDispItem"))->click();
  test::Settle(p_.window());
  EXPECT_EQ(dialogs.calls, 2);
  EXPECT_EQ(g->model()->columnCount(), columns - 2);
  CloseAll();
  // The layout stays for the next window.
  EXPECT_NE(AdenTabs().DispFieldFlag[1], layout);
  EXPECT_FALSE(AdenTabs().DispFieldFlag[1].empty());
}

TEST_F(TfmAdenWindowTest, TheTemporaryFixedColumnsLastUntilTheNextLayout) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  w->resize(1600, 700);  // room for the ★ tab's first columns
  w->tabs()->setCurrentIndex(6);
  test::Settle(p_.window());
  // Two columns wholly in view allow one fixed column.
  int visible = 0;
  for (int c = 0; c < w->grid()->model()->columnCount(); ++c) {
    const int at = w->grid()->columnViewportPosition(c);
    if (at >= 0 && at + w->grid()->columnWidth(c) <= w->grid()->viewport()->width()) ++visible;
  }
  ASSERT_GE(visible, 2);
  QAction* fixed = w->findChild<QAction*>(QStringLiteral("pmSetFixedCol"));
  ASSERT_NE(fixed, nullptr);
  const auto answer = [](const char* text) {
    test::AnswerModal<QDialog>([text](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(QString::fromLatin1(text));
      d->accept();
    });
  };
  answer("1");
  fixed->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(w->fixedColumns(), 1);
  answer("x");  // no number: nothing, no message
  const size_t said = p_.messenger().texts().size();
  fixed->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(w->fixedColumns(), 1);
  EXPECT_EQ(p_.messenger().texts().size(), said);
  answer("99");
  fixed->trigger();
  test::Settle(p_.window());
  ASSERT_FALSE(p_.messenger().texts().empty());
  EXPECT_EQ(p_.messenger().texts().back(), SJ(u8"項目数 [99] の指定は無効です"));
  EXPECT_EQ(w->fixedColumns(), 1);
  // Another tab lays the columns out again.
  w->tabs()->setCurrentIndex(7);
  test::Settle(p_.window());
  EXPECT_EQ(w->fixedColumns(), 0);
  CloseAll();
}

TEST_F(TfmAdenWindowTest, TheGuideLineAndTheUserTabsItemCommands) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  auto* guide = w->findChild<QLabel*>(QStringLiteral("plContext"));
  ASSERT_NE(guide, nullptr);
  QTableView* g = w->grid();
  ASSERT_GT(g->model()->rowCount(), 2);
  g->setCurrentIndex(g->model()->index(1, 0));
  EXPECT_TRUE(guide->text().startsWith(QStringLiteral("   2: "))) << guide->text().toStdString();
  EXPECT_EQ(guide->toolTip(), guide->text());
  // "ガイド" and "下段データガイドを表示する" follow each other.
  auto* button = w->findChild<QToolButton*>(QStringLiteral("spbDispGuide"));
  auto* item = w->findChild<QAction*>(QStringLiteral("mmDispGuide"));
  ASSERT_NE(button, nullptr);
  ASSERT_NE(item, nullptr);
  const bool was = item->isChecked();
  button->click();
  EXPECT_EQ(item->isChecked(), !was);
  EXPECT_EQ(AdenWindowFlag().IsOn(5), !was);
  EXPECT_EQ(guide->isVisibleTo(w), !was);
  item->trigger();
  EXPECT_EQ(button->isChecked(), was);
  EXPECT_EQ(guide->isVisibleTo(w), was);

  w->tabs()->setCurrentIndex(7);  // ★２
  test::Settle(p_.window());
  const int columns = g->model()->columnCount();
  ASSERT_GT(columns, 2);
  const QString second = g->model()->headerData(1, Qt::Horizontal).toString();
  g->setCurrentIndex(g->model()->index(0, 0));
  QAction* hide = w->findChild<QAction*>(QStringLiteral("pmUnvisibleThis"));
  ASSERT_NE(hide, nullptr);
  hide->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(g->model()->columnCount(), columns - 1);
  EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), second);
  EXPECT_FALSE(AdenTabs().DispFieldFlag[1].empty());

  // 基本's order into ★３: the left grid's items come first.
  w->tabs()->setCurrentIndex(0);
  test::Settle(p_.window());
  QAction* copy = w->findChild<QAction*>(QStringLiteral("pmCopyItemOrder3"));
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  EXPECT_EQ(AdenTabs().DispFieldFlag[2].substr(0, 3), "100");  // 場所
  w->tabs()->setCurrentIndex(8);
  test::Settle(p_.window());
  EXPECT_EQ(w->fixedGrid()->model()->headerData(0, Qt::Horizontal).toString(), Q(u8"場所"));
  EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), Q(u8"場所"));
  CloseAll();
}

// "キーソート" (F11) sorts by the cursor column and keeps the cursor on its
// runner and column, so that a second F11 reverses the same item.
TEST_F(TfmAdenWindowTest, TheKeySortKeepsTheCursorsRunnerAndColumn) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  ASSERT_GT(a.RowCount(), 5);
  QTableView* g = w->grid();
  const auto* m = static_cast<const AdenRowsModel*>(g->model());
  // A column of the scrolling grid past its first one, on an item that
  // starts ascending, other than the first column's.
  const std::vector<int> startDescending = {7,   94,  95,  96,  97,  98,  173, 200,
                                            201, 203, 204, 205, 206, 207, 208};
  int column = -1;
  for (int c = 1; c < m->columnCount() && column < 0; ++c) {
    const int it = m->ItemOf(c);
    if (it != m->ItemOf(0) &&
        std::find(startDescending.begin(), startDescending.end(), it) == startDescending.end()) {
      column = c;
    }
  }
  ASSERT_GE(column, 1);
  const int item = m->ItemOf(column);
  g->setFocus();
  g->setCurrentIndex(g->model()->index(3, column));
  const int runner = a.RowToRunner(4);
  for (const bool ascending : {true, false}) {
    PressAden(g, Qt::Key_F11);
    EXPECT_EQ(a.SortItem, item) << ascending;
    EXPECT_EQ(a.SortAscending, ascending);
    ASSERT_TRUE(g->currentIndex().isValid()) << ascending;
    EXPECT_EQ(g->currentIndex().column(), column);
    EXPECT_EQ(a.RowToRunner(g->currentIndex().row() + 1), runner);
  }
  CloseAll();
}

// The check horses of the day from the menu's F11, and the title sorts:
// a press on "オッズ" orders the rows by the odds, a second one reverses
// them, with Ctrl each race keeps its place.
TEST_F(TfmAdenWindowTest, TheChecksFromTheMenuAndTheTitleSorts) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  std::vector<std::string> keys;
  for (size_t i = 0; i < w->core().Runners.size() && keys.size() < 2; i += 7) {
    keys.push_back(w->core().Runners[i].Uma.UXCode.str());
  }
  CloseAll();
  ActivateMenu();
  for (const std::string& key : keys) CheckHorses().AddCheckHorse(key, 1);
  w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F11); });
  ASSERT_NE(w, nullptr);
  {
    const CardAnalysis& a = w->core();
    ASSERT_EQ(a.RowCount(), 2);
    for (const int r : a.Rows) {
      const std::string key = a.Runners[static_cast<size_t>(r)].Uma.UXCode.str();
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end());
    }
    EXPECT_EQ(a.SelTitle, SJ(u8"チェック馬"));
    EXPECT_TRUE(
        w->findChild<QLabel*>(QStringLiteral("lbTitle"))->text().contains(Q(u8"チェック馬")));
  }
  w->RunFKey(3);
  CardAnalysis& a = w->core();
  ASSERT_EQ(a.RowCount(), a.RunnerCount());
  // Odds of the runners as the odds reader leaves them: falling by index.
  for (size_t i = 0; i < a.Runners.size(); ++i) {
    a.Runners[i].WinOdds = static_cast<int>(20000 - 10 * i);
  }
  // The odds column shows once odds are there.
  w->tabs()->setCurrentIndex(1);
  w->tabs()->setCurrentIndex(0);
  QTableView* grid = nullptr;
  int column = -1;
  for (QTableView* g : {w->fixedGrid(), w->grid()}) {
    const auto* m = static_cast<const AdenRowsModel*>(g->model());
    for (int c = 0; c < m->columnCount() && column < 0; ++c) {
      if (m->ItemOf(c) == 12) {
        grid = g;
        column = c;
      }
    }
  }
  ASSERT_GE(column, 0);
  auto press = [&](Qt::KeyboardModifiers mods) {
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, mods,
                      QPoint(h->sectionViewportPosition(column) + 2, 4));
    QApplication::processEvents();
  };
  auto shownOdds = [&] {
    std::vector<int> odds;
    for (int r = 1; r <= a.RowCount(); ++r) {
      odds.push_back(a.Runners[static_cast<size_t>(a.RowToRunner(r))].WinOdds);
    }
    return odds;
  };
  press(Qt::NoModifier);
  EXPECT_EQ(a.SortItem, 12);
  std::vector<int> odds = shownOdds();
  EXPECT_TRUE(std::is_sorted(odds.begin(), odds.end()));
  EXPECT_EQ(w->sortLabel()->text(), Q(u8"　◆ソート：単勝オッズ(昇順)　"));
  press(Qt::NoModifier);
  odds = shownOdds();
  EXPECT_TRUE(std::is_sorted(odds.rbegin(), odds.rend()));
  EXPECT_FALSE(a.SortAscending);
  // Within each race: the races keep the order of the day on screen.
  press(Qt::ControlModifier);
  EXPECT_TRUE(a.SortByRace);
  std::vector<std::string> races;
  for (int r = 1; r <= a.RowCount(); ++r) {
    const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(r))];
    const std::string race = d.Place + d.Nichi + d.RaceNo;
    if (races.empty() || races.back() != race) races.push_back(race);
  }
  EXPECT_TRUE(std::is_sorted(races.begin(), races.end()));
  std::vector<std::string> unique = races;
  EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
  CloseAll();
}

// By hand: Ctrl+F on a jockey cell extracts that jockey's rides, the
// reversal shows the others, Shift+Delete takes the cursor row out.
TEST_F(TfmAdenWindowTest, TheSameItemTheReversalAndShiftDelete) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  QTableView* grid = nullptr;
  int column = -1;
  for (QTableView* g : {w->fixedGrid(), w->grid()}) {
    const auto* m = static_cast<const AdenRowsModel*>(g->model());
    for (int c = 0; c < m->columnCount() && column < 0; ++c) {
      if (m->ItemOf(c) == 17) grid = g, column = c;
    }
  }
  ASSERT_GE(column, 0);
  const int code = a.Runners[static_cast<size_t>(a.RowToRunner(1))].Kisi.KCCode;
  ASSERT_GT(code, 0);
  int rides = 0;
  for (const TADen& d : a.Runners) rides += d.Kisi.KCCode == code ? 1 : 0;
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, column));
  PressAden(grid, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(a.SelCode, 1);
  EXPECT_EQ(a.RowCount(), rides);
  w->findChild<QAction*>(QStringLiteral("mmSelReverse"))->trigger();
  EXPECT_EQ(a.SelCode, 0);
  EXPECT_EQ(a.RowCount(), a.RunnerCount() - rides);
  for (const int r : a.Rows) EXPECT_NE(a.Runners[static_cast<size_t>(r)].Kisi.KCCode, code);
  EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lbTitle"))->text().contains(Q(u8"部分抽出(")));
  // "履歴▼" lists both extractions; the first shows that jockey's rides again.
  w->findChild<QToolButton*>(QStringLiteral("spbSelHist"))->click();
  auto* hist = w->findChild<QMenu*>(QStringLiteral("pmSelHist"));
  ASSERT_NE(hist, nullptr);
  std::vector<QAction*> entries;
  for (QAction* e : hist->actions()) {
    if (e->data().isValid()) entries.push_back(e);
  }
  hist->hide();
  ASSERT_EQ(entries.size(), 2u);
  entries[0]->trigger();
  EXPECT_EQ(a.RowCount(), rides);
  for (const int r : a.Rows) EXPECT_EQ(a.Runners[static_cast<size_t>(r)].Kisi.KCCode, code);
  EXPECT_TRUE(a.SelTitle.starts_with(SJ(u8"騎手 : ")));
  w->findChild<QAction*>(QStringLiteral("mmSelReverse"))->trigger();
  const int before = a.RowCount();
  const int gone = a.RowToRunner(1);
  w->fixedGrid()->setFocus();
  w->fixedGrid()->setCurrentIndex(w->fixedGrid()->model()->index(0, 0));
  PressAden(w->fixedGrid(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(a.RowCount(), before - 1);
  EXPECT_EQ(std::find(a.Rows.begin(), a.Rows.end(), gone), a.Rows.end());
  // Ctrl+M marks the cursor's runner; the mark moves wake up.
  const int first = a.RowToRunner(1);
  PressAden(w->fixedGrid(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(a.Runners[static_cast<size_t>(first)].Mark & 1, 1);
  EXPECT_TRUE(w->findChild<QToolButton*>(QStringLiteral("spbNextMark"))->isEnabled());
  w->findChild<QAction*>(QStringLiteral("mmClearAllMark0"))->trigger();
  EXPECT_EQ(a.MarkCount(), 0);
  // The races of that jockey's rides, whole.
  w->RunFKey(3);
  int ridden = 0;
  while (a.Runners[static_cast<size_t>(ridden)].Kisi.KCCode != code) ++ridden;
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(GotoRunnerRow(a, ridden) - 1, column));
  PressAden(grid, Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(a.RowCount(), rides);
  w->findChild<QAction*>(QStringLiteral("mmSameRaceAll"))->trigger();
  EXPECT_EQ(a.SelCode, 214);
  EXPECT_GE(a.RowCount(), rides);
  int inRaces = 0;
  for (const TADen& d : a.Runners) {
    for (const int r : a.Rows) {
      const TADen& shown = a.Runners[static_cast<size_t>(r)];
      if (shown.Kisi.KCCode == code && shown.Place == d.Place && shown.RaceNo == d.RaceNo &&
          shown.Nichi == d.Nichi) {
        ++inRaces;
        break;
      }
    }
  }
  EXPECT_EQ(a.RowCount(), inRaces);
  CloseAll();
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(TfmAdenWindowTest, WorkDataFromTheClipboardByRaceIdAndTheirSumInWorkThree) {
  OpenDay();
  TfmAden* w = Opened([&] { PressAden(menu_->grid(0), Qt::Key_F6); });
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  std::vector<int> drawn;
  for (int i : a.Rows) {
    if (a.Runners[static_cast<size_t>(i)].Waku != 0 && drawn.size() < 2) drawn.push_back(i);
  }
  ASSERT_EQ(drawn.size(), 2u);
  auto key = [&a](int i) {
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    return d.Place + a.YearYY + d.Kai + d.Nichi + d.RaceNo + StrFormat("%2.2d", d.Umaban);
  };
  auto& first = a.Runners[static_cast<size_t>(drawn[0])].Work;
  auto& second = a.Runners[static_cast<size_t>(drawn[1])].Work;
  CopyToClipboard(key(drawn[0]) + ",12,3.5\r\n" + key(drawn[1]) + ",-1.5,2\r\n");
  auto* load = w->findChild<QAction*>(QStringLiteral("mmLoadWorkByRaceID109"));  // clipboard, 1+2
  ASSERT_NE(load, nullptr);
  load->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(first[0], "12");
  EXPECT_EQ(first[1], "3.5");
  EXPECT_EQ(second[0], "-1.5");
  ASSERT_FALSE(p_.messenger().texts().empty());
  EXPECT_EQ(p_.messenger().texts().back(),
            SJ(u8"読み込み 2 件中 2 件の該当するワークデータを登録しました."));
  w->findChild<QAction*>(QStringLiteral("mmCalcWork0"))->trigger();
  EXPECT_EQ(first[2], "15.5");
  EXPECT_EQ(second[2], "0.5");
  CloseAll();
}

}  // namespace
}  // namespace zelq
