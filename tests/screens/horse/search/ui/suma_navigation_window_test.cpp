// The horse list's ways out in a started program: a double click on a
// listed horse opens its horse data window under the search window's
// history node, the mark column opens nothing, the race history of the
// list opens in the race search, and Esc and Space act on the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTableView>
#include <string>
#include <utility>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "../suma_records.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_navigation.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/suma_txuma.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/owners/ui/person_down_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/search_dialog_closer.h"
#include "support/temp_dir.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Each test builds its own AppSession from the fixture's clock and messenger and must start it
// before OpenRunners. The helpers count in two ways: model rows and columns start at 0, while
// RowToIndex and CursorRow of the search window count rows from 1.
class SumaNavigationWindowTest : public test::SessionFixture {
 protected:
  // The card's runners in a new horse search window.
  TfmSuma* OpenRunners(AppSession& s) {
    TDden* day = nullptr;
    TMden* card = test::OpenGeneratedCard(s, &day);
    if (card == nullptr) return nullptr;
    // The search window is opened by the card's own menu action, so the list holds that card's
    // runners. `day` only takes the helper's second result. Without a card or a search window the
    // caller gets null and has to check it.
    card->findChild<QAction*>("mmSuma")->trigger();
    test::Settle(s.window());
    std::vector<TfmSuma*> open;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) open.push_back(w);
    }
    return open.empty() ? nullptr : open.back();
  }
  static int ColumnOf(TfmSuma* w, int item) {
    for (int c = 0; c < w->model()->columnCount(); ++c) {
      // The model's columns are those of the tab now selected, so a column number found here holds
      // only until the next SelectTab.
      if (w->model()->ItemAt(c) == item) return c;
    }
    return -1;
  }
  static void Mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    // The button that caused the event is the left one throughout; `buttons` is what is still held
    // down after it, hence NoButton on a release. sendEvent delivers at once, and callers use
    // Settle for work that follows later.
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  }
  // The first built-in tab with a column of the item, chosen; its column
  // (-1 when none has one).
  static int Reach(TfmSuma* w, int item) {
    // The tab that has the item stays selected, and that makes the returned column usable for a
    // click. If the item first appears on tab 3, tabs 0 to 2 are tried and passed, and the loop
    // ends with tab 3 showing.
    for (int t = 0; t < 9; ++t) {
      w->SelectTab(t);
      if (const int c = ColumnOf(w, item); c >= 0) return c;
    }
    return -1;
  }
  // Gives an empty string while nothing has been said, so a failing check can print it in any
  // state.
  std::string LastSaid() const { return messenger_.texts().empty() ? std::string() : messenger_.texts().back(); }
  // A press and a double click on the cell, as the mouse gives them.
  static void DoubleClick(TfmSuma* w, int row, int column) {
    QTableView* g = w->grid();
    // visualRect answers in viewport coordinates, so the events go to the viewport and not to the
    // table itself. In Qt's sequence the second press arrives as the double click event, which is
    // why there is only one plain press.
    const QPointF at = g->visualRect(w->model()->index(row, column)).center();
    Mouse(g->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(g->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    Mouse(g->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Mouse(g->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
};

TEST_F(SumaNavigationWindowTest, ADoubleClickOnAHorseOpensItsDataUnderTheSearchWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->list().count(), 2);
  const int mark = ColumnOf(w, 0), name = ColumnOf(w, 1);
  ASSERT_GE(mark, 0);
  ASSERT_GE(name, 0);

  // The mark column opens nothing: neither a double click nor Enter, nor
  // "馬データの表示" from the pop-up while it was the pressed column.
  DoubleClick(w, 0, mark);
  // Enter and the pop-up command work on the current cell, so it is put on the mark column
  // explicitly. One check after all three attempts is enough, because none of them may open a
  // window.
  w->grid()->setCurrentIndex(w->model()->index(0, mark));
  Press(w->grid(), Qt::Key_Return);
  w->findChild<QAction*>("pmDuma")->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDUMA>(s).empty());

  // The second row's horse, by a double click on its name.
  const TXuma& h = w->list().Horses[static_cast<size_t>(w->list().RowToIndex(2))];
  const std::string key(h.UXCode.view());
  DoubleClick(w, 1, name);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDUMA>(s).size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  UmaDataScreen& shown = Windows<TfmDUMA>(s)[0]->screen();
  EXPECT_EQ(shown.Horse().OUIndex.UXCode.view(), key);
  std::string um;
  ASSERT_TRUE(Vlm().GetUmaRecordByCode(key, 0, um));
  // The name is compared with the stored horse record and not with the list's entry, which came
  // from the card. Blanks are trimmed on both sides so that padding does not count.
  TXuma stored;
  ASSERT_TRUE(FillFromHorseRecord(um, stored));
  EXPECT_EQ(TrimBlanks(shown.Horse().OUIndex.UXName.view()), TrimBlanks(stored.UXName.view()));
  const WindowHistory::Node* node = Vlm().History.Find(shown.OwnNode());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, w->node());

  // Enter on the first row's name opens that horse too.
  w->grid()->setCurrentIndex(w->model()->index(0, name));
  Press(w->grid(), Qt::Key_Return);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDUMA>(s).size(), 2u);
  const std::string first(w->list().Horses[static_cast<size_t>(w->list().RowToIndex(1))].UXCode.view());
  bool opened = false;
  // The window from the double click is still open, so both are searched for the first row's key
  // instead of relying on their order.
  for (TfmDUMA* d : Windows<TfmDUMA>(s)) opened = opened || d->screen().Horse().OUIndex.UXCode.view() == first;
  EXPECT_TRUE(opened);
}

TEST_F(SumaNavigationWindowTest, CellsOpenWhatTheirItemsName) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  // Row 1's horse, the first listed horse that has run.
  int row = 0;
  // `row` at 0 means not found yet and also ends the loop at the first hit. EnsureRaceSummary runs
  // before FirstRaceId is read. If rows 1 and 2 have no first race and row 3 has one, `row`
  // becomes 3 and the clicks below use model row 2.
  for (int r = 1; r <= w->list().count() && row == 0; ++r) {
    TXuma& h = w->list().Horses[static_cast<size_t>(w->list().RowToIndex(r))];
    suma::EnsureRaceSummary(h);
    if (!h.FirstRaceId.empty()) row = r;
  }
  ASSERT_GT(row, 0);
  // A reference and not a copy: the changes to UXChokCode and UXPtr further down have to reach the
  // entry the window itself reads.
  TXuma& h = w->list().Horses[static_cast<size_t>(w->list().RowToIndex(row))];
  const std::string key(h.UXCode.view());
  // The refusal below is only due for a horse that is not in the check lists, so an existing entry
  // is removed first. FindCheckHorse gives a negative number when there is none.
  if (CheckHorses().FindCheckHorse(key) >= 0) CheckHorses().DeleteCheckHorse(key);

  // The check-horse comment of a horse that is no check horse is refused.
  int c = Reach(w, 28);
  ASSERT_GE(c, 0);
  DoubleClick(w, row - 1, c);
  EXPECT_EQ(LastSaid(), CheckHorseCommentRefusal());

  // The sale detail says the stored sales, or that there are none.
  c = Reach(w, 40);
  ASSERT_GE(c, 0);
  // Counted right before the click, so that exactly one new message is asked for and an older one
  // cannot pass for it. The expected text comes from the store, which covers a horse with sales
  // and one without.
  size_t said = messenger_.texts().size();
  DoubleClick(w, row - 1, c);
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(LastSaid(), SaleDetailMessage(Vlm().GetSaleText(key, 2, 5)));

  // The first race's results.
  c = Reach(w, 43);
  ASSERT_GE(c, 0);
  // The results windows are counted before and after, so one that is already open does not disturb
  // the check. The chosen horse has a first race, so there is a race to open.
  const size_t results = Windows<TfmDsei>(s).size();
  DoubleClick(w, row - 1, c);
  test::Settle(s.window());
  EXPECT_EQ(Windows<TfmDsei>(s).size(), results + 1) << LastSaid();

  // The owner: nothing for a horse without a trainer code.
  c = Reach(w, 15);
  ASSERT_GE(c, 0);
  // The same cell is clicked twice with only the trainer code changed. With 0 there is neither a
  // window nor a message; with the old code back, one window opens. The code must be restored
  // before the second click.
  const int trainer = h.UXChokCode;
  h.UXChokCode = 0;
  said = messenger_.texts().size();
  DoubleClick(w, row - 1, c);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDown>(s).empty());
  EXPECT_EQ(messenger_.texts().size(), said);
  h.UXChokCode = trainer;
  DoubleClick(w, row - 1, c);
  test::Settle(s.window());
  EXPECT_EQ(Windows<TfmDown>(s).size(), 1u) << LastSaid();

  // A horse known only from its offspring record goes through that record,
  // with its name.
  for (TfmDUMA* d : Windows<TfmDUMA>(s)) d->parentWidget()->close();
  c = Reach(w, 1);
  ASSERT_GE(c, 0);
  h.UXPtr = -1;
  said = messenger_.texts().size();
  DoubleClick(w, row - 1, c);
  test::Settle(s.window());
  const std::vector<TfmDUMA*> opened = Windows<TfmDUMA>(s);
  // Either outcome is accepted, depending on whether an offspring record is found for the horse.
  // Without a window a new message has to name the horse as key, slash and name; with one, its
  // source must be kUmaSourceSanku.
  if (opened.empty()) {
    ASSERT_GT(messenger_.texts().size(), said);
    EXPECT_NE(LastSaid().find(key + "/" + std::string(h.UXName.view())), std::string::npos) << LastSaid();
  } else {
    EXPECT_EQ(opened[0]->screen().SourceKind(), kUmaSourceSanku);
  }
}

TEST_F(SumaNavigationWindowTest, ThePopUpOfSeveralCellsShowsOnlyTheRangeCommands) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->list().count(), 3);
  const int name = ColumnOf(w, 1);
  w->grid()->setCurrentIndex(w->model()->index(0, name));
  // The signal is emitted by hand, so the menu's captions and visibility are brought up to date
  // without showing the menu. This has to be repeated after each change of selection or cursor.
  emit w->popupMenu()->aboutToShow();
  const std::string horse = SJ(u8" の馬データ画面を表示");
  QAction* duma = w->findChild<QAction*>("pmDuma");
  EXPECT_TRUE(duma->isVisible());
  // In a Qt menu text the part after the tab is the shortcut, so the caption must end right before
  // it.
  EXPECT_TRUE(duma->text().contains(ToQString(horse) + QLatin1Char('\t'))) << duma->text().toStdString();
  // Two cells of the name column, model rows 0 and 1, replace the former selection.
  w->grid()->selectionModel()->select(QItemSelection(w->model()->index(0, name), w->model()->index(1, name)),
                                      QItemSelectionModel::ClearAndSelect);
  emit w->popupMenu()->aboutToShow();
  // A right press inside the selection keeps it.
  const auto rightPress = [w](int row, int column) {
    const QPointF at = w->grid()->visualRect(w->model()->index(row, column)).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, w->grid()->viewport()->mapToGlobal(at), Qt::RightButton,
                  Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w->grid()->viewport(), &e);
  };
  rightPress(1, name);
  EXPECT_EQ(w->grid()->selectionModel()->selectedIndexes().size(), 2);
  emit w->popupMenu()->aboutToShow();
  for (QAction* a : w->popupMenu()->actions()) {
    if (a->isSeparator() || a->objectName().isEmpty()) continue;
    // Checked in both directions: range commands must be visible and all other named commands
    // hidden. Separators and actions without a name are passed over, as the name is what tells the
    // two kinds apart.
    EXPECT_EQ(a->isVisible(), a->objectName().startsWith("pmRange")) << a->objectName().toStdString();
  }
  // Outside it, the press moves the cursor there: the pop-up names that
  // row's horse.
  rightPress(2, name);
  // Model row 2 is the cursor's row 3, and the horse is then looked up with RowToIndex(3).
  EXPECT_EQ(w->CursorRow(), 3);
  emit w->popupMenu()->aboutToShow();
  const TXuma& third = w->list().Horses[static_cast<size_t>(w->list().RowToIndex(3))];
  EXPECT_TRUE(duma->isVisible());
  EXPECT_TRUE(duma->text().startsWith(ToQString(SumaPopupName(third) + horse))) << duma->text().toStdString();
}

TEST_F(SumaNavigationWindowTest, EscReducesTheSelectionFirstAndSpaceStepsTheTabs) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  const int tabs = w->tabs()->count();
  // Starting on the last tab makes the first Space wrap round to tab 0. Shift+Space then wraps
  // back to the last tab, and once more takes an ordinary step. With ten tabs the index goes 9, 0,
  // 9, 8.
  w->SelectTab(tabs - 1);
  Press(w->grid(), Qt::Key_Space);
  EXPECT_EQ(w->tabs()->currentIndex(), 0);
  Press(w->grid(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(w->tabs()->currentIndex(), tabs - 1);
  Press(w->grid(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(w->tabs()->currentIndex(), tabs - 2);

  w->grid()->selectAll();
  ASSERT_GT(w->grid()->selectionModel()->selectedIndexes().size(), 1);
  // A QPointer turns null when its window is deleted, so it can be asked after the second Esc,
  // when `w` must not be used any more. The check after the first Esc comes before `w` is touched
  // again.
  const QPointer<TfmSuma> alive = w;
  Press(w->grid(), Qt::Key_Escape);
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(w->grid()->selectionModel()->selectedIndexes().size(), 1);
  Press(w->grid(), Qt::Key_Escape);
  // The window may be deleted only from the event loop, so events are settled before the pointer
  // is checked.
  test::Settle(s.window());
  EXPECT_TRUE(alive.isNull());
}

TEST_F(SumaNavigationWindowTest, TheRaceHistoryOfTheListOpensUnderTheSearchWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  const int n = w->list().count();
  // Must exist before F5 is pressed and live until the events are settled, since the dialog it
  // closes appears in between. Its `conditions` is expected to be 1 afterwards.
  test::SearchDialogCloser closer;
  Press(w->grid(), Qt::Key_F5);
  test::Settle(s.window());
  std::vector<TfmDlog*> lists;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDlog*>(sub)) lists.push_back(d);
  }
  ASSERT_EQ(lists.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  TfmDlog* d = lists[0];
  EXPECT_EQ(d->search().ListMode, 3);
  // The group takes in the whole list, not just the horse under the cursor; `n` was read before
  // the key was pressed.
  EXPECT_EQ(static_cast<int>(d->search().UmaGroup.size()), n);
  EXPECT_EQ(d->search().RangeKind, 1);
  EXPECT_EQ(closer.conditions, 1);
  const WindowHistory::Node* node = Vlm().History.Find(d->node());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, w->node());
  // Only the start of the caption is compared. The length is taken in bytes from the same
  // Shift-JIS literal, so the cut falls exactly behind the bracket.
  EXPECT_EQ(node->caption.substr(0, SJ(u8"馬グループ戦歴(").size()), SJ(u8"馬グループ戦歴("));
}

// The main menu's "馬グループ戦歴": a list file of one horse for two virtual
// owners and another horse, then its race history, in the several-owner
// form only while the multiple-owner mode is on.
TEST(SumaGroupHistoryWindowTest, AListFileGoesToTheRaceHistoryWithItsVirtualOwners) {
  test::StartedProgram p;
  p.window().show();
  for (const auto& [key, name] : {std::pair{"21100001", u8"ゼルクアロー"}, std::pair{"21100002", u8"ゼルクスター"}}) {
    test::SumaHorse h;
    h.key = key;
    h.name = detail::SjisFromU8(name);
    ASSERT_TRUE(p.vlm().StoreUmaRecord(test::SumaUmRecord(h)));
  }
  const auto file = p.dir() / "group.txt";
  // Three lines for two horses: ゼルクスター appears twice, with a different owner after "PO=" each
  // time, and ゼルクアロー has none.
  test::WriteAll(file, SJ(u8"ゼルクスター PO=オーナーＡ\r\nゼルクアロー\r\nゼルクスター PO=オーナーＢ\r\n"));
  const struct {
    bool multi;
    size_t horses;
    bool several;
  } cases[] = {{true, 3, true}, {false, 2, false}};
  for (const auto& c : cases) {
    // Set outright in each round, before the menu action runs, so the second round does not
    // inherit the mode of the first.
    p.vlm().MainWindow.WindowFlag.SetOn(kSumaMultiOwnerFlag, c.multi);
    test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
      d->nameEdit()->setText(ToQString(PathToSjis(file)));
      d->accept();
    });
    test::SearchDialogCloser closer;
    p.window().findAction(QStringLiteral("mmUmaGroupDlog"))->trigger();
    test::Settle(p.window());
    std::vector<TfmSuma*> lists;
    std::vector<TfmDlog*> histories;
    for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) lists.push_back(w);
      if (auto* d = qobject_cast<TfmDlog*>(sub)) histories.push_back(d);
    }
    // Exactly one window of each kind also holds in the second round, because the first round
    // closes its windows at the end.
    ASSERT_EQ(lists.size(), 1u) << c.multi;
    ASSERT_EQ(histories.size(), 1u) << c.multi;
    EXPECT_EQ(lists[0]->list().StartMode, 102);
    EXPECT_EQ(lists[0]->list().count(), 3);
    const RaceSearch& s = histories[0]->search();
    EXPECT_EQ(s.UmaGroup.size(), c.horses) << c.multi;
    EXPECT_EQ(s.MultiOwner, c.several) << c.multi;
    EXPECT_EQ(s.CaptionText.find(SJ(u8"(複数馬主有効)")) != std::string::npos, c.several) << c.multi;
    EXPECT_EQ(p.vlm().History.Find(histories[0]->node())->parent, lists[0]->node());
    // Set before the windows are closed, so that the next round can start from an empty area.
    // Nothing may use `lists` or `histories` after the closing.
    lists[0]->list().NoCloseConfirm = true;
    p.window().mdiArea()->closeAllSubWindows();
    test::Settle(p.window());
  }
}

}  // namespace
}  // namespace zelq
