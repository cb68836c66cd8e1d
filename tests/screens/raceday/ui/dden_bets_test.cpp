// The bet items of the race-day menu on the offscreen platform: the bet and
// odds output pop-up with the column choice of the bet HTML table, and the
// day's vote log, in a program started as main starts it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "../../../app/ui/session_fixture.h"
#include "../../../bets/voting/ui/fake_ipat_service.h"
#include "../dden_race_day_fixture.h"
#include "app/bet_log.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/pmem_html_items.h"
#include "bets/pmem_store.h"
#include "bets/secret_store.h"
#include "bets/ui/fo_read_dialog.h"
#include "bets/ui/tfm_ent_focus.h"
#include "bets/voting/ui/tfm_ipbl2.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/item_dialogs.h"
#include "foundation/ui/qt_text.h"
#include "dden_race_day_session.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_sel_race_dialog.h"
#include "support/fake_launcher.h"
#include "support/fake_secret_store.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {


class DdenBetsTest : public test::SessionFixture {
 protected:
  // The program started with an account's subscriber number in its
  // settings, showing today's races in its race-day menu.
  DdenWindow* OpenToday(AppSession& s) {
    std::filesystem::create_directories(dir_ / "config");
    test::WriteAll(dir_ / "config/ZELQ.INI", "[IPAT]\r\nIpatKanyuNo=87654321\r\n");
    return test::OpenTodaysRaceDay(s);
  }
  static QAction* ActionOf(QMenu* menu, const QString& name) {
    for (QAction* a : menu->actions()) {
      if (a->objectName() == name) return a;
    }
    return nullptr;
  }
};

TEST_F(DdenBetsTest, F9ChecksTheTableSettingsAndStoresThem) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  Vlm().OddsFile.OddsFileFlag.SetOn(17, true);
  Vlm().OddsFile.OutRaceData = 0;
  w->findChild<QAction*>(QStringLiteral("mmTextOutP"))->trigger();
  QMenu* menu = w->betOddsOutputMenu();
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  QAction* title = ActionOf(menu, QStringLiteral("pmJikeiCsvAddTitle"));
  QAction* raceData = ActionOf(menu, QStringLiteral("pmJikeiCsvAddRaceData"));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(raceData, nullptr);
  EXPECT_TRUE(title->isChecked());
  EXPECT_FALSE(raceData->isChecked());
  raceData->trigger();
  menu->close();
  test::Settle(s.window());
  EXPECT_EQ(Vlm().OddsFile.OutRaceData, 1);
  EXPECT_TRUE(Vlm().OddsFile.OddsFileFlag.IsOn(17));
  EXPECT_EQ(QApplication::activePopupWidget(), menu);  // back for the next choice
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

TEST_F(DdenBetsTest, F9OffersTheOutputsAndTheHtmlColumnChoice) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  w->grid(0)->setFocus();
  QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
  QApplication::sendEvent(w->grid(0), &f9);
  QMenu* menu = w->betOddsOutputMenu();
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  menu->close();

  // The ticket forms act (this day has no tickets).
  const size_t before = messenger_.texts().size();
  for (QAction* a : menu->actions()) {
    if (a->text() == Q(u8"買い目 HTML形式(&V)")) a->trigger();
  }
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"買い目データのあるレースがありません"));

  // The column chooser starts from every column; the user drops the first
  // ("No.") and confirms; the pop-up comes back.
  int offered = 0;
  QString title;
  test::AnswerModal<ItemDialog>([&](ItemDialog* d) {
    title = d->windowTitle();
    offered = d->chosenList()->count();
    d->chosenList()->setCurrentRow(0);
    d->RemoveCurrent();
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmTextOutP"))->trigger();  // the same pop-up from the file menu
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  ActionOf(menu, QStringLiteral("pmSetPmemHtmlOutItem"))->trigger();
  menu->close();
  test::Settle(s.window());
  EXPECT_EQ(title, Q(u8"買い目HTML形式出力項目の設定"));
  EXPECT_EQ(offered, kPmemHtmlColumnCount);
  EXPECT_EQ(Bets().OutFieldFlag, PmemHtmlItemsDefault().substr(3));
  std::vector<int> items;
  EXPECT_EQ(GetPmemHtmlItems(items), 20);
  EXPECT_EQ(items.front(), 1);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();

  // The odds files for other programs run on the shown day: the extended
  // MJH file goes to the day file of the MJH output folder.
  s.vlm().MjhOutputDir = "";
  ActionOf(menu, QStringLiteral("mmOutOddsMjh"))->trigger();
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"拡張MJH形式出力用のフォルダが指定されていません"));
  std::filesystem::create_directories(dir_ / "mjh");
  s.vlm().MjhOutputDir = PathToSjis(dir_ / "mjh");
  ActionOf(menu, QStringLiteral("mmOutOddsMjh"))->trigger();
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8" レース分の出力が終了しました")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "mjh"), {}), 1);
  EXPECT_NE(ActionOf(menu, QStringLiteral("mmOutOddsCsv")), nullptr);
  EXPECT_NE(ActionOf(menu, QStringLiteral("pmOutPatOdds")), nullptr);

  // Kept in the settings file at the end.
  s.vlm().SaveIniFile();
  EXPECT_NE(test::ReadAll(dir_ / "config/ZELQ.INI").find("OutFieldFlag=" + PmemHtmlItemsDefault().substr(3)),
            std::string::npos);
}

// The file menu's bet items: the WIN5 deletion only on a day with WIN5
// tickets; an import with nothing to read says so; the batch vote stops at
// its gate, as the program ships without a betting service.
TEST_F(DdenBetsTest, FileMenuBetItems) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  QAction* win5 = w->findChild<QAction*>(QStringLiteral("mmDelWin5PmemData"));
  ASSERT_NE(win5, nullptr);
  emit qobject_cast<QMenu*>(win5->parent())->aboutToShow();
  EXPECT_FALSE(win5->isVisible());
  CopyToClipboard("");
  w->findChild<QAction*>(QStringLiteral("mmReadClipFocus"))->trigger();
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"有効な買い目データが見つかりませんでした"));
  // Tickets of the day's races (and one of a race not run today) go to the
  // batch list; its OK adds them to the bet memos after the question.
  CopyToClipboard(SJ(u8"東京11R 単勝 3 1000円\r\n東京11R 馬連 3-1 500円\r\n東京11R 馬連 1-2 200円\r\n"
                      u8"福島1R 単勝 1 100円\r\n"));
  const std::string areaCount(Bets().WindowFlag.Slice(pmem_flag::kAreaCount, 2));
  Bets().WindowFlag.SetSlice(pmem_flag::kAreaCount, "12");
  int rows = -1, left = -1;
  QString first, sum;
  QColor marked;
  test::AnswerModal<FoReadDialog>([&](FoReadDialog* d) {
    rows = d->grid()->rowCount();
    first = d->grid()->item(1, 3)->text();
    // Space marks the cursor row; Shift+Delete drops the third line.
    d->grid()->setCurrentCell(0, 3);
    Press(d->grid(), Qt::Key_Space);
    marked = d->grid()->item(0, 0)->background().color();
    d->grid()->setCurrentCell(2, 3);
    Press(d->grid(), Qt::Key_Delete, Qt::ShiftModifier);
    left = d->grid()->rowCount();
    sum = d->sum1()->text();
    // "全買い目のエリアの変更": twelve areas in columns of eight; "C" sets
    // every line.
    d->BuildGridMenu();
    auto* areas = d->findChild<QMenu*>(QStringLiteral("mmChangeAreaS"));
    EXPECT_NE(areas, nullptr);
    if (areas != nullptr && MenuColumnButton(areas, 2) != nullptr) {
      EXPECT_EQ(MenuColumnOf(areas, 7), 0);
      EXPECT_EQ(MenuColumnOf(areas, 8), 1);
      EXPECT_EQ(MenuColumnOf(areas, 11), 1);
      MenuColumnButton(areas, 2)->click();
      for (const TFoRead& line : d->list().Lines()) EXPECT_EQ(line.Ticket.Area, 2);
      MenuColumnButton(areas, 0)->click();
    }
    d->okButton()->click();
  });
  messenger_.Script(Answer::kYes);
  w->findChild<QAction*>(QStringLiteral("mmReadClipFocus"))->trigger();
  test::Settle(s.window());
  Bets().WindowFlag.SetSlice(pmem_flag::kAreaCount, areaCount);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(left, 2);
  EXPECT_EQ(marked, QColor(Qt::red));
  EXPECT_EQ(first.trimmed(), Q(u8"馬連 01-03"));
  EXPECT_EQ(sum, Q(u8"総買い目件数 2 件　／ 投票可能な買い目 2 件"));
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"読み込んだ買い目を買い目データに加えます.\r\n\n　　　　　　よろしいですか？"));
  EXPECT_TRUE(HasBetTickets("2024060105030111"));
  w->findChild<QAction*>(QStringLiteral("mmSomeIpatBet"))->trigger();
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"このZELQでは、IPAT連動等に関する機能は使えません."));
}

// The batch list's own commands in the window: a header click sorts (twice
// reverses), a selection of rows gets the range items of the pop-up (its
// ticket mark from the mark picker), F8
// offers the four outputs, F5 reads what the day has (nothing here).
TEST_F(DdenBetsTest, TheBatchListsCommands) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  CopyToClipboard(SJ(u8"東京11R 単勝 3 1000円\r\n東京11R 馬連 3-1 500円\r\n東京12R 単勝 2 200円\r\n"));
  QString reversedFirst, afterRangeDelete, pickerTitle, mark;
  QStringList rangeItems, outputs;
  bool singleRowItem = false;
  test::AnswerModal<FoReadDialog>([&](FoReadDialog* d) {
    QHeaderView* header = d->grid()->horizontalHeader();
    emit header->sectionClicked(0);
    emit header->sectionClicked(0);
    reversedFirst = d->grid()->item(0, 3)->text();
    d->grid()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 8), true);
    d->BuildGridMenu();
    for (QAction* a : d->gridMenu()->actions()) {
      if (!a->isSeparator()) rangeItems << a->text();
    }
    singleRowItem = rangeItems.contains(Q(u8"この行を削除する"));
    for (QAction* a : d->gridMenu()->actions()) {
      if (a->text() == Q(u8"選択行を削除する")) a->trigger();
    }
    afterRangeDelete = d->grid()->item(0, 3)->text();
    // The ticket mark of the selected row from the mark picker's list.
    d->grid()->clearSelection();
    d->grid()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 8), true);
    d->BuildGridMenu();
    test::AnswerModal<TfmEntFocus>([&](TfmEntFocus* picker) {
      pickerTitle = picker->windowTitle();
      picker->marks()->setCurrentRow(2);  // "◎" after "(無し)" and "消"
      picker->findChild<QPushButton*>(QStringLiteral("btnOK3"))->click();
    });
    for (QAction* a : d->gridMenu()->actions()) {
      if (a->text() == Q(u8"選択行の買い目印を一括して設定する")) a->trigger();
    }
    mark = d->grid()->item(0, 7)->text();
    d->grid()->setCurrentCell(0, 3);
    Press(d, Qt::Key_F5);
    Press(d, Qt::Key_F8);
    EXPECT_EQ(QApplication::activePopupWidget(), d->outputMenu());
    for (QAction* a : d->outputMenu()->actions()) outputs << a->text();
    d->outputMenu()->close();
    EXPECT_EQ(d->grid()->rowCount(), 1);
    d->reject();
  });
  w->findChild<QAction*>(QStringLiteral("mmReadClipFocus"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(reversedFirst.trimmed(), Q(u8"単勝  2"));
  EXPECT_TRUE(rangeItems.contains(Q(u8"選択行の金額を一括して設定する")));
  EXPECT_FALSE(singleRowItem);
  EXPECT_EQ(afterRangeDelete.trimmed(), Q(u8"単勝  3"));
  EXPECT_EQ(pickerTitle, Q(u8"買い目印入力"));
  EXPECT_EQ(mark, Q(u8"◎"));
  EXPECT_EQ(outputs, (QStringList{Q(u8"整形テキスト形式(買い目・金額)"), Q(u8"整形テキスト形式(買い目・金額・オッズ)"),
                                  Q(u8"整形テキスト形式(買い目・金額・オッズ・払戻額)"), Q(u8"買い目CSV形式")}));
}

// With the service's address (a fake service on a local test server), the
// agreement and account A's entries, the batch vote of the day's two tickets
// passes the gate and the checks and runs the voting browser: it logs in,
// posts both tickets, fills the confirmation page, and once the user pressed
// the page's vote button the tickets carry the receipt and the vote log and
// the vote history have their lines.
TEST_F(DdenBetsTest, BatchVoteRunsTheVotingBrowser) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  test::FakeSecretStore store;
  SetSecretStore(&store);
  test::FakeLauncher launcher;
  test::FakeIpatService service;
  StoreIpatAccess(0, IpatAccess::kInetId, "INETID");
  StoreIpatAccess(0, IpatAccess::kKanyuNo, "87654321");
  StoreIpatAccess(0, IpatAccess::kParsNo, "1234");
  StoreIpatPin(0, "2468");
  Bets().UseIpat = 1;
  Bets().IpatServiceUrl = "https://ipat.example.test/ipat/";
  CopyToClipboard(SJ(u8"東京11R 単勝 3 1000円\r\n東京11R 単勝 1 500円\r\n"));
  test::AnswerModal<FoReadDialog>([](FoReadDialog* d) { d->okButton()->click(); });
  messenger_.Script(Answer::kYes);
  w->findChild<QAction*>(QStringLiteral("mmReadClipFocus"))->trigger();
  test::Settle(s.window());
  ASSERT_TRUE(HasBetTickets("2024060105030111"));
  int listed = 0;
  bool voted = false;
  test::AnswerModal<TfmSelRace>([&](TfmSelRace* sel) {
    test::AnswerModal<FoReadDialog>([&](FoReadDialog* d) {
      listed = d->grid()->rowCount();
      test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* b) {
        voted = test::WaitForVoteFilled(*b);
        if (voted) {
          b->RunScript(QStringLiteral("document.getElementById('vote').click()"));
          voted = test::WaitForVoteFinished(*b);
        }
        b->button("btnCancel")->click();
      });
      d->findChild<QToolButton*>(QStringLiteral("spbIpatOut"))->click();
      d->reject();
    });
    sel->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmSomeIpatBet"))->trigger();
  test::Settle(s.window());
  SetSecretStore(nullptr);
  EXPECT_EQ(listed, 2);
  ASSERT_TRUE(voted);
  const QByteArray votes = service.PostBody("/ipat/pw_060_i.cgi");
  EXPECT_TRUE(votes.startsWith("01=10005B7")) << votes.toStdString();
  EXPECT_TRUE(votes.contains("&02=10015B7")) << votes.toStdString();
  EXPECT_TRUE(votes.contains("&03=0&")) << votes.toStdString();
  EXPECT_EQ(service.PostBody("/ipat/pw_070_i.cgi"), "i=87654321&r=1234&s=1500&p=2468");
  // The vote log has both tickets with the vote's stamp, their numbers and
  // the result "11".
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("240601", &log));
  std::string logText;
  for (const std::string& l : log) logText += l + "\n";
  EXPECT_NE(logText.find("2024060105030111" "0110000001" "11"), std::string::npos) << logText;
  EXPECT_NE(logText.find("2024060105030111" "0110000002" "11"), std::string::npos) << logText;
  // The history has the race's accepted line.
  EXPECT_EQ(GetRaceVoteState("2024060105030111"), 2);
  const auto& said = messenger_.texts();
  EXPECT_EQ(
      std::find(said.begin(), said.end(), SJ(u8"「IPAT投票ログイン」の画面はまだ作られていません")),
      said.end());
}

TEST_F(DdenBetsTest, TheDaysVoteLog) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenToday(s);
  ASSERT_NE(w, nullptr);
  QAction* sendLog = w->findChild<QAction*>(QStringLiteral("mmDispTodaysSendFocus"));
  ASSERT_NE(sendLog, nullptr);
  sendLog->trigger();
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"2024年 6月 1日 分の有効な買い目記録データがありません"));

  // A vote of the day as the vote sender logs it.
  TFoList list;
  TFoData& fo = AddFo(list);
  fo.BetType = kFoWin;
  fo.Horse1 = 7;
  fo.Amount = 3;
  fo.VoteResult = 11;
  fo.VoteRef = "0110203001";
  fo.Flags = kFoInVote;
  ASSERT_TRUE(AppendFocusLog("2024060105030211", 0, 10, 0, true, list, 1));
  QString title, text;
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
    title = d->windowTitle();
    text = d->view()->toPlainText();
    d->accept();
  });
  const size_t before = messenger_.texts().size();
  sendLog->trigger();
  EXPECT_EQ(messenger_.texts().size(), before);
  EXPECT_EQ(title, Q(u8"2024年 6月 1日"));
  EXPECT_TRUE(text.contains(Q(u8"◆ 2024年 6月 1日 開催のレースへの買い目送出記録 ◆"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Q(u8"---- 計 1 件 / 300 円 ----")));
  EXPECT_TRUE(text.contains(Q(u8"送成功◎")));
}

}  // namespace
}  // namespace zelq
