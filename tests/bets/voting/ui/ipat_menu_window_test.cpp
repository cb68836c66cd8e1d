// The IPAT menu of the main tool bar and the vote history dialog in the
// started program, with a fake secret store holding accounts A and C.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/bet_log.h"
#include "app/ui/simple_editor.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/secret_store.h"
#include "bets/voting/ui/tfm_blog.h"
#include "foundation/form_broadcast.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_text.h"
#include "support/fake_secret_store.h"
#include "support/temp_dir.h"
#include "userdata/ui/csv_view_dialog.h"

namespace zelq {
namespace {

// The program is constructed with the fixture, before SetUp fills the store, so the tests look at
// a running window whose accounts arrived later. They fetch the tool bar's menu, emit its
// aboutToShow by hand because no popup opens, then read or trigger items by object name. An item
// that opens a modal dialog blocks in trigger(), so its answer is registered beforehand and copies
// what it sees into locals that are checked after the dialog has closed.
class IpatMenuWindowTest : public ::testing::Test {
 protected:
  // The fake store must be installed before the StoreIpatAccess calls that write to it. Indexes 0
  // and 2 are accounts A and C; B stays empty so that the tests have an account to find hidden.
  void SetUp() override {
    SetSecretStore(&store_);
    for (int account : {0, 2}) {
      StoreIpatAccess(account, IpatAccess::kInetId, "INETID");
      StoreIpatAccess(account, IpatAccess::kKanyuNo, "12345678");
      StoreIpatAccess(account, IpatAccess::kParsNo, "1234");
    }
  }
  // store_ is declared after program_ and therefore destroyed first. Clearing the pointer here
  // keeps the program's own teardown from reaching a store that is gone.
  void TearDown() override { SetSecretStore(nullptr); }
  // Null when the action is missing or carries no menu, so callers assert on it before use.
  QMenu* IpatMenu() {
    QAction* button = program_.window().findAction(QStringLiteral("tbnIpat"));
    return button == nullptr ? nullptr : button->menu();
  }
  // Searches by object name, nested submenus included, and gives null for an unknown name. The
  // callers dereference the result at once, so a renamed item crashes the test instead of failing
  // an expectation.
  static QAction* Item(QMenu* menu, const QString& name) { return menu->findChild<QAction*>(name); }

  test::StartedProgram program_;
  test::FakeSecretStore store_;
};

TEST_F(IpatMenuWindowTest, ToolButtonShowsTheFilledAccountsOnly) {
  QAction* button = program_.window().findAction(QStringLiteral("tbnIpat"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), Q(u8" IPAT"));
  // A menu button: a click drops the menu down.
  auto* tool = qobject_cast<QToolButton*>(program_.window().toolBar()->widgetForAction(button));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->menu(), button->menu());
  EXPECT_EQ(tool->popupMode(), QToolButton::InstantPopup);
  QMenu* menu = IpatMenu();
  ASSERT_NE(menu, nullptr);
  // Visibility and captions are read after this signal, the one Qt sends just before a menu drops
  // down.
  emit menu->aboutToShow();
  EXPECT_TRUE(Item(menu, "pmIpatRefMenuA")->isVisible());
  EXPECT_TRUE(Item(menu, "pmIpatRefMenuC")->isVisible());
  EXPECT_FALSE(Item(menu, "pmIpatRefMenuB")->isVisible());
  EXPECT_FALSE(Item(menu, "pmIpatRefWMenuB")->isVisible());
  // The star marks the current account. C has a blank in the same place, so the captions stay
  // aligned.
  EXPECT_EQ(Item(menu, "pmIpatRefMenuA")->text(), Q(u8"*[口座Ａ]　照会メニュー"));
  EXPECT_EQ(Item(menu, "pmIpatRefMenuC")->text(), Q(u8" [口座Ｃ]　照会メニュー"));
  EXPECT_EQ(Item(menu, "pmIpatAccountName")->text(), Q(u8"　　現在の選択口座 [ 口座Ａ ]"));
  EXPECT_FALSE(Item(menu, "pmDumpFocusLog1")->isVisible());
  // Without the service's address an account item stops at the gate.
  Item(menu, "pmIpatRefMenuA")->trigger();
  EXPECT_EQ(program_.messenger().texts().back(),
            SJ(u8"このZELQでは、IPAT連動等に関する機能は使えません."));
}

TEST_F(IpatMenuWindowTest, HistoryListsNewestFirstAndShiftDeleteRemovesTheTopLine) {
  std::filesystem::create_directories(program_.dir() / "config");
  // Lines stand oldest first, two of them on June 1. In the last one 003 becomes 3 tickets,
  // 00000012 counts hundreds of yen and becomes 1200, and 0045 is the number shown in brackets.
  test::WriteAll(program_.dir() / "config/BetLog.log",
                 "202405261030C002000000316b0123\r\n202406011000B001000000019c0005\r\n"
                 "202406011030H00300000012w50045\r\n");
  LoadBetLog();  // as the start reads it
  int rows = -1, after = -1;
  QString top, second, count, details;
  // Registered before the trigger below, which returns only when the dialog closes; without the
  // final accept() the test would hang there.
  test::AnswerModal<TfmBlog>([&](TfmBlog* d) {
    rows = d->grid()->rowCount();
    top = d->grid()->item(0, 3)->text();
    second = d->grid()->item(1, 0)->text();
    count = d->countLabel()->text();
    details = d->details()->text();
    d->grid()->setCurrentCell(0, 0);
    // Sent straight to the grid, so it needs neither window focus nor a real keyboard. The current
    // cell set above picks the line to delete.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier);
    QApplication::sendEvent(d->grid(), &press);
    after = d->grid()->rowCount();
    d->accept();
  });
  QMenu* menu = IpatMenu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  Item(menu, "IPAT1")->trigger();
  EXPECT_EQ(rows, 2);  // the newest day only
  EXPECT_EQ(top, Q(u8"【WIN5】   3件   1200円 (0045)"));
  EXPECT_EQ(second, Q(u8" 6/ 1 10:00"));
  EXPECT_EQ(count, Q(u8"2件"));
  EXPECT_TRUE(details.startsWith(Q(u8"◆投票(口座Ｃ)"))) << details.toStdString();
  EXPECT_EQ(after, 1);
  // The dialog's top row is the last line of the log. Removing it leaves the May line and the
  // 10:00 line, which is now at the back.
  EXPECT_EQ(program_.vlm().BetLogLines.size(), 2u);
  EXPECT_EQ(program_.vlm().BetLogLines.back(), "202406011000B001000000019c0005");
}

TEST_F(IpatMenuWindowTest, EmptyHistorySaysSo) {
  // Both start with the opposite of what is expected, so a dialog that never opened fails the test
  // too.
  bool noData = false, gridShown = true;
  QString count;
  test::AnswerModal<TfmBlog>([&](TfmBlog* d) {
    noData = d->noData()->isVisible();
    gridShown = d->grid()->isVisible();
    count = d->countLabel()->text();
    d->accept();
  });
  QMenu* menu = IpatMenu();
  ASSERT_NE(menu, nullptr);
  Item(menu, "IPAT1")->trigger();
  EXPECT_TRUE(noData);
  EXPECT_FALSE(gridShown);
  EXPECT_EQ(count, Q(u8"0件"));
}

TEST_F(IpatMenuWindowTest, RecordItemShowsThatDaysReport) {
  TFoList list;
  TFoData& fo = AddFo(list);
  fo.BetType = kFoWin;
  fo.Horse1 = 7;
  fo.Amount = 3;
  fo.VoteResult = 11;
  fo.VoteRef = "0110203001";
  fo.Flags = kFoInVote;
  // The first eight digits of the race key, 20240601, give the day in the menu caption. One day is
  // logged, so the second record item stays hidden.
  ASSERT_TRUE(AppendFocusLog("2024060105030211", 0, 10, 0, true, list, 1));
  QMenu* menu = IpatMenu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QAction* record = Item(menu, "pmDumpFocusLog1");
  ASSERT_TRUE(record->isVisible());
  EXPECT_EQ(record->text(), Q(u8"6/1(土)の買い目投票記録"));
  EXPECT_FALSE(Item(menu, "pmDumpFocusLog2")->isVisible());
  QString text;
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
    text = d->view()->toPlainText();
    d->accept();
  });
  record->trigger();
  EXPECT_TRUE(text.contains(Q(u8"◆ 2024年 6月 1日 開催のレースへの買い目送出記録 ◆")))
      << text.toStdString();
}

// The developer's "IPATｱｸｾｽIDの入力": a masked entry that starts empty and
// stores the current account's access ID in the secret store.
TEST_F(IpatMenuWindowTest, DeveloperAccessIdEntryStoresInTheSecretStore) {
  MainWindow& main = program_.window();
  program_.vlm().DeveloperMode = true;
  // The flag in the shared state and the window's own mode are set separately, and both are put
  // back at the end.
  main.SetDeveloperMode(true);
  QAction* item = main.findAction(QStringLiteral("mmInputIpatAccessID"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"IPATｱｸｾｽIDの入力"));
  QString title, shown;
  bool masked = false;
  test::AnswerModal<QInputDialog>([&](QInputDialog* d) {
    title = d->windowTitle();
    shown = d->textValue();
    masked = d->textEchoMode() == QLineEdit::Password;
    d->setTextValue(QStringLiteral(" ACC9 "));
    d->accept();
  });
  item->trigger();
  EXPECT_EQ(title, Q(u8"IPATアクセスIDの入力"));
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(masked);
  // The blanks typed around ACC9 are gone, and the key's last letter is that of the current
  // account, A.
  EXPECT_EQ(store_.values["ipat-access-id-a"], "ACC9");
  main.SetDeveloperMode(false);
  program_.vlm().DeveloperMode = false;
}

// The developer's "CSV表示": the CSV viewer opens on no data with the menu
// panel put away; lines typed in the editor fill its grid, and the settings
// applied (0x600) paint it in the new grid colour.
TEST_F(IpatMenuWindowTest, DeveloperCsvViewerOpensEmptyAndShowsTypedLines) {
  MainWindow& main = program_.window();
  TVLM& v = program_.vlm();
  v.DeveloperMode = true;
  main.SetDeveloperMode(true);
  QAction* item = main.findAction(QStringLiteral("mmDispCSV"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"CSV表示"));
  // Shown first, so that finding the panel hidden inside the dialog proves that opening the viewer
  // put it away.
  v.ShowMenuPanel(true);
  QString title, empty, count;
  bool gridBefore = true, gridAfter = false, panelShown = true;
  QVariant cell, before, after;
  test::AnswerModal<CsvViewDialog>([&](CsvViewDialog* d) {
    panelShown = v.MenuPanelVisible;
    title = d->windowTitle();
    empty = d->findChild<QLabel*>(QStringLiteral("plMain"))->text();
    gridBefore = d->grid()->isVisible();
    // The inner answer is registered while the viewer is already open, because Load(3) opens the
    // editor on top of it and returns after the editor closes.
    test::AnswerModal<SimpleEditorDialog>([](SimpleEditorDialog* e) {
      e->body()->memo()->setPlainText(QStringLiteral("a,b,c\n1,\"2,5\",3"));
      e->okButton()->click();
    });
    d->Load(3);  // "新規に手入力する(&E)": no data yet, so no question
    gridAfter = d->grid()->isVisible();
    count = d->countLabel()->text();
    // The grid has one leading row and one leading column before the data, so index (2, 2) is the
    // second field of the second typed line.
    cell = d->grid()->model()->index(2, 2).data();
    before = d->grid()->model()->index(1, 1).data(Qt::BackgroundRole);
    // The colour has red in its low byte: 0x00FFFF is red FF, green FF, blue 00. Read as RGB it
    // would be cyan.
    v.MainWindow.BackColor = 0x00FFFF;  // yellow
    BroadcastFormMessage(kRefreshLayout);
    // Read right after the broadcast without running events, so the new colour must be in place
    // when the broadcast returns.
    after = d->grid()->model()->index(1, 1).data(Qt::BackgroundRole);
    d->accept();
  });
  item->trigger();
  EXPECT_FALSE(panelShown);
  EXPECT_EQ(title, Q(u8"CSVデータ読込"));
  EXPECT_EQ(empty, Q(u8"データを読み込んで下さい."));
  EXPECT_FALSE(gridBefore);
  EXPECT_TRUE(gridAfter);
  EXPECT_EQ(count, Q(u8"データ数 2 件 / 項目数 3"));
  EXPECT_EQ(cell.toString(), QStringLiteral("2,5"));  // a quoted field stays one
  EXPECT_NE(before.value<QColor>(), after.value<QColor>());
  EXPECT_EQ(after.value<QColor>(), QColor(Qt::yellow));
  main.SetDeveloperMode(false);
  v.DeveloperMode = false;
}

}  // namespace
}  // namespace zelq
