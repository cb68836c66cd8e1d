// The virtual WIN5 screen's tickets in the program as main starts it, on a
// registered generated season in WIN5 mode: picks, "買い目エリアに新規追加"
// and an amount typed after a double click make a ticket; closing stores it
// in the day's line and the next opening shows it with its totals and its
// horses in the selection; "IPAT投票" runs the program's voting browser over
// a fake betting service on a local test server and stamps the receipt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../../bets/voting/ui/fake_ipat_service.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/pw_store.h"
#include "bets/secret_store.h"
#include "bets/voting/ui/tfm_ipbl2.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/win5/virtual/dvw5_tickets.h"
#include "screens/win5/virtual/ui/dvw5_ticket_area.h"
#include "screens/win5/virtual/ui/dvw5_window.h"
#include "support/fake_secret_store.h"
#include "support/mouse_click.h"

namespace zelq {
namespace {

// Works the real window through its buttons, grids and menus inside one running program that the
// whole suite shares. Each test opens the day's screen by way of the race-day menu, marks horses,
// acts on the tickets or the combination list, and checks both the screen's data and what the
// widgets show. Settle follows the steps whose effects need the event loop. Closing a window
// stores its tickets for the day, so SetUp deletes that stored line and TearDown closes what is
// still open.
class Dvw5TicketsWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1400, 900);
    p_->window().show();
    // The day comes back as six digits; the stored line and the vote log want eight, hence the
    // "20" put in front of it elsewhere.
    day_ = p_->RegisterSmallSeason();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const devtools::JvDataFile& f : season.files) {
        // Of this generated season just the WF files are used, and their records are entered one
        // by one straight into the running program's data.
        if (f.kind == "WF")
          devtools::ForEachRecord(f, [](std::string_view r) { p_->vlm().EntJvWF(r); });
      }
    }
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  // A ticket stored by an earlier test would be loaded at opening and break the checks that expect
  // an empty list or exactly one ticket.
  void SetUp() override { DeletePwCsvLine("20" + day_); }
  // Runs after a failed assertion too, so a window left open does not reach the next test.
  // Whatever this closing stores is deleted by the next SetUp.
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
  }
  // Put into failure output, since the program's last message often tells why a screen did not
  // open; empty when nothing was said.
  static std::string Last() {
    const auto& t = p_->messenger().texts();
    return t.empty() ? std::string() : t.back();
  }
  // The day's virtual WIN5 screen, opened from its race-day menu.
  static TfmDVW5* Open() {
    if (!OpenDdenForDay(day_)) return nullptr;
    test::Settle(p_->window());
    DdenWindow* menu = nullptr;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      // The window may be the MDI subwindow itself or the widget inside one, so both are tried;
      // the same goes for the WIN5 screen below.
      if (auto* m = qobject_cast<DdenWindow*>(sub)) menu = m;
      if (auto* m = qobject_cast<DdenWindow*>(sub->widget())) menu = m;
    }
    if (menu == nullptr) return nullptr;
    menu->findChild<QToolButton*>(QStringLiteral("spbVWin5"))->click();
    test::Settle(p_->window());
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmDVW5*>(sub)) return w;
      if (auto* w = qobject_cast<TfmDVW5*>(sub->widget())) return w;
    }
    return nullptr;
  }
  // The first running horse of every leg picked.
  static std::array<int, 5> PickFirst(TfmDVW5* w) {
    Dvw5Screen& s = w->screen();
    std::array<int, 5> picked{};
    for (int leg = 0; leg < 5; ++leg) {
      int h = 1;
      // Scratched counts horses from 0, so horse h is at h - 1: with horses 1 and 2 scratched the
      // search stops at 3. It ends at 18 at the latest, without looking at that horse's own mark.
      while (h < 18 && s.Win5.Scratched[static_cast<size_t>(leg)][static_cast<size_t>(h - 1)] != 0)
        ++h;
      picked[static_cast<size_t>(leg)] = h;
      // The clicked column is 2 * leg + 1, so the five legs are columns 1, 3, 5, 7 and 9, and the
      // row is the horse number.
      w->dgMarkRClick(2 * leg + 1, h);
    }
    return picked;
  }
  static QString Text(TfmDVW5* w, const char* label) {
    return w->findChild<QLabel*>(QString::fromLatin1(label))->text();
  }
  static void DoubleClick(QTableView* grid, int row, int column) {
    QWidget* vp = grid->viewport();
    // Scrolling comes before the cell's rectangle is taken, because visualRect gives the position
    // in the viewport as it is scrolled at that moment.
    grid->scrollTo(grid->model()->index(row, column));
    const QPointF at = QRectF(grid->visualRect(grid->model()->index(row, column))).center();
    test::LeftClick(vp, at);
    // A double click reaches a widget as a full click, then the double-click event, then a
    // release. LeftClick supplies the first part, and the two events built here complete the
    // sequence.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, vp->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &dbl);
    QMouseEvent up(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &up);
  }

  static test::StartedProgram* p_;
  static std::string day_;
};
test::StartedProgram* Dvw5TicketsWindowTest::p_ = nullptr;
std::string Dvw5TicketsWindowTest::day_;

TEST_F(Dvw5TicketsWindowTest, ATicketIsMadePricedStoredAndShownAgain) {
  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  ASSERT_FALSE(w->screen().SimulationMode) << Last();
  EXPECT_TRUE(w->screen().FocusList.empty());
  const std::array<int, 5> picked = PickFirst(w);
  w->findChild<QPushButton*>(QStringLiteral("spbW5AddNewFocus"))->click();
  test::Settle(p_->window());
  ASSERT_EQ(w->screen().FocusList.size(), 1u);
  QTableView* grid = w->focusGrid();
  // isVisibleTo asks whether the grid would show if the window did, so the check does not depend
  // on the window's own state. The grid is hidden again once the last ticket is deleted.
  ASSERT_TRUE(grid->isVisibleTo(w));
  ASSERT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), Q(u8"  @金額"));
  EXPECT_EQ(Text(w, "lbFocusTensu"), Q(u8"点数計 ： 1 点( 1 件)"));

  // A double click on the amount asks for it.
  QString prompt;
  // The answer is set up before the double click, because the modal dialog holds up the code that
  // opened it until it is closed.
  test::AnswerModal<QDialog>([&prompt](QDialog* d) {
    if (auto* label = d->findChild<QLabel*>()) prompt = label->text();
    d->findChild<QLineEdit*>()->setText(QStringLiteral("3"));
    d->accept();
  });
  DoubleClick(grid, 0, 3);
  test::Settle(p_->window());
  // The typed 3 is kept as units of 100 yen; with a single combination the total is 3 * 100 * 1 =
  // 300 yen.
  EXPECT_EQ(w->screen().FocusList[0]->Amount, 3);
  EXPECT_EQ(Text(w, "lbFocusKingaku"), Q(u8"金額計 ： 300 円"));
  EXPECT_EQ(grid->model()->index(0, 3).data().toString(), Q(u8"x @300円"));

  // Closing stores the day's line; the next opening shows the ticket and
  // copies it into the selection.
  w->close();
  test::Settle(p_->window());
  // The stored value is 1 with one ticket in the list and 0 after its deletion at the end of this
  // test.
  EXPECT_EQ(ReadPwCsvValue("20" + day_), 1);
  TfmDVW5* again = Open();
  ASSERT_NE(again, nullptr) << Last();
  Dvw5Screen& s = again->screen();
  ASSERT_EQ(s.FocusList.size(), 1u);
  EXPECT_EQ(s.FocusList[0]->Amount, 3);
  EXPECT_EQ(Text(again, "lbFocusKingaku"), Q(u8"金額計 ： 300 円"));
  EXPECT_EQ(again->focusGrid()->model()->rowCount(), 1);
  for (int leg = 0; leg < 5; ++leg) {
    EXPECT_EQ(s.SelCount(leg), 1) << leg;
    // SelMarks is indexed by the horse number itself, unlike Scratched, so no 1 is subtracted
    // here.
    EXPECT_EQ(
        s.SelMarks[static_cast<size_t>(leg)][static_cast<size_t>(picked[static_cast<size_t>(leg)])],
        1);
  }
  // Deleted from the pop-up, and stored so.
  again->focusGrid()->setCurrentIndex(again->focusGrid()->model()->index(0, 0));
  // The menu action works on the grid's current row, which is why the row is made current first.
  again->ticketArea().focusMenu()->findChild<QAction*>(QStringLiteral("pmDelThisFocus"))->trigger();
  test::Settle(p_->window());
  EXPECT_TRUE(s.FocusList.empty());
  EXPECT_FALSE(again->focusGrid()->isVisibleTo(again));
  again->close();
  test::Settle(p_->window());
  EXPECT_EQ(ReadPwCsvValue("20" + day_), 0);
}

// With "画面を閉じても各馬のマーク状態を保持する" the marks kept at closing come
// back over the first ticket, which the opening copies into the selection.
TEST_F(Dvw5TicketsWindowTest, KeptMarksWinOverTheFirstTicketAtOpening) {
  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  ASSERT_FALSE(w->screen().SimulationMode) << Last();
  const std::array<int, 5> picked = PickFirst(w);
  w->findChild<QPushButton*>(QStringLiteral("spbW5AddNewFocus"))->click();
  test::Settle(p_->window());
  ASSERT_EQ(w->screen().FocusList.size(), 1u);
  // The selection changed after the ticket: a second running horse in leg 2.
  int second = picked[1] + 1;
  // Starts just past the horse already picked, so the click below adds a mark and does not touch
  // the first one. Like PickFirst, it stops at 18 at the latest.
  while (second < 18 && w->screen().Win5.Scratched[1][static_cast<size_t>(second - 1)] != 0)
    ++second;
  w->dgMarkRClick(3, second);
  ASSERT_EQ(w->screen().SelCount(1), 2);
  // Has to be checked before the window closes, since the marks are kept at closing.
  w->findChild<QAction*>(QStringLiteral("mmKeepMarks"))->setChecked(true);
  w->close();
  test::Settle(p_->window());

  TfmDVW5* again = Open();
  ASSERT_NE(again, nullptr) << Last();
  Dvw5Screen& s = again->screen();
  ASSERT_EQ(s.FocusList.size(), 1u);
  EXPECT_EQ(s.SelCount(0), 1);
  // The ticket holds one horse in leg 2 and the kept marks hold two. A count of 2 therefore shows
  // that the marks were put back after the ticket was copied; the other order would leave 1.
  EXPECT_EQ(s.SelCount(1), 2);
  EXPECT_EQ(s.SelMarks[1][static_cast<size_t>(second)], 1);
  // Closed again without keeping: the mark file goes, the ticket is deleted.
  again->findChild<QAction*>(QStringLiteral("mmKeepMarks"))->setChecked(false);
  again->focusGrid()->setCurrentIndex(again->focusGrid()->model()->index(0, 0));
  again->ticketArea().focusMenu()->findChild<QAction*>(QStringLiteral("pmDelThisFocus"))->trigger();
  test::Settle(p_->window());
  again->close();
  test::Settle(p_->window());
}

TEST_F(Dvw5TicketsWindowTest, TheVoteRunsTheVotingBrowserAndStampsTheReceipt) {
  test::FakeSecretStore store;
  // Set before the access data is stored, so that the numbers go into the fake store and not the
  // one in use until now.
  SetSecretStore(&store);
  StoreIpatAccess(0, IpatAccess::kInetId, "INET&g=9");
  StoreIpatAccess(0, IpatAccess::kKanyuNo, "12345678");
  StoreIpatAccess(0, IpatAccess::kParsNo, "9876");
  StoreIpatPin(0, "4321");
  BetsState& b = Bets();
  b.UseIpat = 1;
  b.IpatAccount = 0;
  b.IpatServiceUrl = "https://ipat.example.test/ipat/";
  b.WindowFlag.SetOn(pmem_flag::kKeepVoteLog, true);
  test::FakeIpatService service;
  // The two replies carry the vote through its last steps: a confirmation page, then the result
  // page from which the receipt comes.
  service.Serve("pw_340_i.cgi", "win5_confirm");
  service.Serve("pw_350_i.cgi", "win5_result");

  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  ASSERT_FALSE(w->screen().SimulationMode) << Last();
  PickFirst(w);
  // No amount is typed in this test: a new ticket already carries one, otherwise the run would
  // leave it out as invalid.
  w->ticketArea().AddNewFocus();
  ASSERT_EQ(w->screen().FocusList.size(), 1u);
  bool filled = false, finished = false;
  // Registered before the vote button is clicked, because the browser is modal and the click
  // returns after it closes. The two flags bring the outcome out of the callback, to be checked
  // once the dialog is gone.
  test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* browser) {
    filled = test::WaitForVoteFilled(*browser);
    if (filled) {
      browser->RunScript(QStringLiteral("document.getElementById('vote').click()"));
      finished = test::WaitForVoteFinished(*browser);
    }
    // Pressed whether or not the vote finished; without it the modal browser would stay open and
    // the test would hang.
    browser->button("btnCancel")->click();
  });
  w->findChild<QPushButton*>(QStringLiteral("spbWin5AutoBet"))->click();
  test::Settle(p_->window());
  EXPECT_TRUE(filled) << Last();
  EXPECT_TRUE(finished);
  const TW5FoData& fo = *w->screen().FocusList[0];
  EXPECT_EQ(fo.VoteResult, 11);
  // Eight characters come from the receipt and two are the position in the vote, which is 01 for a
  // lone ticket. The eight depend on the service's reply, so just the length and the ending are
  // checked.
  ASSERT_EQ(fo.VoteRef.size(), 10u);
  EXPECT_TRUE(fo.VoteRef.ends_with("01"));
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("20" + day_, &log));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, 16), "20" + day_ + "WIN50101");
  EXPECT_EQ(log[0].substr(16, 10), fo.VoteRef);
  // The fields before the ticket code take 16 + 10 + 2 + 2 + 4 + 2 + 5 + 8 = 49 characters, so
  // everything from there on must equal the encoded ticket.
  EXPECT_EQ(log[0].substr(49), EncodeW5VoteCode(fo));
  // Nothing went anywhere but the fake service.
  for (const QByteArray& path : service.server().requests())
    EXPECT_TRUE(path.startsWith("/ipat/") || path == "/favicon.ico") << path.toStdString();
  // Closes without storing, so the voted ticket does not end up in the day's line.
  w->mmNotSaveAndCloseClick();
  test::Settle(p_->window());
  b.UseIpat = 0;
  b.IpatServiceUrl.clear();
  // The fake store is a local object, so the global pointer to it must be cleared before the test
  // returns.
  SetSecretStore(nullptr);
}

TEST_F(Dvw5TicketsWindowTest, InManualModeTheCombinationListIsEditedFromItsPopUp) {
  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  Dvw5Screen& s = w->screen();
  ASSERT_FALSE(s.SimulationMode) << Last();
  // Two horses in leg 1: two rows, kept when the automatic generation goes.
  const std::array<int, 5> picked = PickFirst(w);
  int second = picked[0] + 1;
  while (second < 18 && s.Win5.Scratched[0][static_cast<size_t>(second - 1)] != 0) ++second;
  w->dgMarkRClick(1, second);
  // Two horses in leg 1 and one in each other leg give 2 * 1 * 1 * 1 * 1 = 2 rows.
  ASSERT_EQ(s.OddsList.size(), 2u);
  auto* autoMake = w->findChild<QCheckBox*>(QStringLiteral("ckAutoMake"));
  auto* menuButton = w->findChild<QPushButton*>(QStringLiteral("spbDispOddsMenu"));
  EXPECT_FALSE(menuButton->isVisibleTo(w));
  autoMake->click();
  test::Settle(p_->window());
  EXPECT_FALSE(s.AutoMake);
  EXPECT_TRUE(menuButton->isVisibleTo(w));
  EXPECT_EQ(w->selCountLabel()->text(), Q(u8" [ マニュアルモード ] ： 2 点"));
  ASSERT_EQ(s.OddsList.size(), 2u);

  // The pop-up shows the manual mode's items.
  QMenu* pm = w->ticketArea().oddsMenu();
  // Shown before the checks because opening the menu is what fits its items to the mode; in manual
  // mode the item that turns automatic generation off is hidden.
  w->ticketArea().ShowOddsMenu(QPoint(10, 10));
  EXPECT_TRUE(pm->findChild<QAction*>(QStringLiteral("pmDelAll"))->isVisible());
  EXPECT_FALSE(pm->findChild<QAction*>(QStringLiteral("pmAutoMakeOff"))->isVisible());
  EXPECT_TRUE(pm->findChild<QAction*>(QStringLiteral("pmCsvFocusFromClip"))->isVisible());
  pm->hide();
  // Rows to tickets, tickets back to rows (now repeated, in red), and the
  // repeated ones made single again.
  w->oddsGrid()->setCurrentIndex(w->oddsGrid()->model()->index(0, 1));
  pm->findChild<QAction*>(QStringLiteral("pmCopytoFocusA"))->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(s.FocusList.size(), 2u);
  EXPECT_EQ(Text(w, "lbFocusTensu"), Q(u8"点数計 ： 2 点( 2 件)"));
  // The two tickets are added below the two existing rows without merging, which makes 4 rows with
  // every combination there twice.
  pm->findChild<QAction*>(QStringLiteral("pmCopyFromFocus"))->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(s.OddsList.size(), 4u);
  // The column is looked up by its item number, since its position depends on the screen's column
  // setup. The value -1 means that no column shows that item.
  int rowColumn = -1;
  for (int c = 0; c < w->oddsGrid()->model()->columnCount(); ++c) {
    if (Dvw5ColumnItem(s.OddsColumns, c) == 1) rowColumn = c;
  }
  ASSERT_GE(rowColumn, 0);
  // Row 3 is the last of the four, a repeat of a row above it, so its text must be red.
  EXPECT_EQ(
      w->oddsGrid()->model()->index(3, rowColumn).data(Qt::ForegroundRole).value<QBrush>().color(),
      QColor(Qt::red));
  // The question comes up inside trigger(), so the answer has to be waiting before the action
  // runs. Yes keeps one of each pair, 4 rows down to 2.
  p_->messenger().Script(Answer::kYes);
  pm->findChild<QAction*>(QStringLiteral("pmDelDup1"))->trigger();
  test::Settle(p_->window());
  EXPECT_EQ(Last(), SJ(u8"重複した目をひとつにしますか？"));
  EXPECT_EQ(s.OddsList.size(), 2u);
  EXPECT_EQ(w->selCountLabel()->text(), Q(u8" [ マニュアルモード ] ： 2 点"));
  // Automatic again: the list follows the selection.
  autoMake->click();
  test::Settle(p_->window());
  // Back in automatic mode the button for the list's menu disappears again, as it is there for
  // manual editing.
  EXPECT_TRUE(s.AutoMake);
  EXPECT_FALSE(menuButton->isVisibleTo(w));
  w->mmNotSaveAndCloseClick();
  test::Settle(p_->window());
}

}  // namespace
}  // namespace zelq
