// The race profit-and-loss search on the offscreen platform, in a started
// program over a generated racing day whose bet memos were saved before
// their results: the day's search as the race-day menu asks it, the returns
// against the stored payouts, the lines stored again, the window of the
// counted races and the period command.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <filesystem>
#include <sstream>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "../../racelist/ui/dlog_window_steps.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "bets/plsearch/plog_outputs.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/summary/psum_settings.h"
#include "foundation/clipboard.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/plsearch/ui/plog_window.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/day_bet_memos.h"
#include "support/temp_dir.h"
#include "userdata/marks_race.h"
#include "userdata/ui/race_mark_dialog.h"

namespace zelq {
namespace {

std::vector<TfmPlog*> PlogWindows(MainWindow& main) {
  std::vector<TfmPlog*> found;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmPlog*>(sub)) found.push_back(w);
  }
  return found;
}

TEST(TfmPlogWindowTest, TheDaysBetsTheirLateResultsAndTheCountedRaces) {
  test::StartedProgram program;
  program.window().resize(1280, 860);
  program.window().show();
  const std::string day = program.RegisterSmallSeason();
  ASSERT_EQ(day.size(), 6u);
  TVLM& v = program.vlm();
  const std::string meeting = test::FirstMeetingOfDay(day);
  ASSERT_EQ(meeting.size(), 6u);
  // Three races of the day with win tickets on every horse, saved before
  // their results.
  const std::vector<std::string> ids = test::WriteWinMemos(meeting, day, 3, 18);
  ASSERT_EQ(ids.size(), 3u);

  // "本日収支(レース収支検索画面内)" of the race-day menu: the day, no dialog.
  const std::string day8 = "20" + day;
  ASSERT_TRUE(v.Screens().Call(DispPlogPeriodReq{day8, day8}, OpenContext{v.GeneralRoot, nullptr}));
  test::Settle(program.window());
  std::vector<TfmPlog*> shown = PlogWindows(program.window());
  ASSERT_EQ(shown.size(), 1u) << (program.messenger().texts().empty()
                                      ? ""
                                      : program.messenger().texts().back());
  TfmPlog* w = shown[0];
  EXPECT_TRUE(w->gridShown());
  EXPECT_TRUE(w->periodButton()->isVisible());
  EXPECT_EQ(w->grid()->model()->rowCount(), 3);
  int64_t returns = 0;
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    TPmemData memo;
    TFoList list;
    ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(id), memo, list), kPmemParsed);
    // The line now holds the result.
    ASSERT_NE(memo.Order[0], 0);
    ExpandMultiFo(list);
    TallyFoList(memo, list);
    returns += memo.Return * 10;
  }
  EXPECT_GT(returns, 0);
  QLabel* paid = w->totalLabel(SJ(u8"払戻し計"));
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->text(),
            ToQString(StrFormat("%10lld", static_cast<long long>(returns))) + Q(u8"円"));
  EXPECT_EQ(w->grid()->model()->headerData(14, Qt::Horizontal).toString(), Q(u8"    損益"));

  // A double click on "R印2": the chooser's second mark is stored as the
  // race's kind-2 mark and shown.
  test::AnswerModal<RaceMarkDialog>([](RaceMarkDialog* d) {
    d->markList()->setCurrentRow(1);
    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  const QModelIndex markCell = w->grid()->model()->index(0, 5);
  w->grid()->setCurrentIndex(markCell);
  emit w->grid()->doubleClicked(markCell);
  test::Settle(program.window());
  const std::string stored = GetRaceMark(w->RowAt(0)->RaceKey8, 2);
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(stored.substr(2), v.Mark.RaceMarks.substr(4, 4));
  EXPECT_EQ(markCell.data().toString(), ToQString(stored.substr(2, 4)));

  // "ワイド": no race counts, the totals are empty.
  w->SetTypeChoice(5);
  EXPECT_TRUE(paid->text().isEmpty());
  w->SetTypeChoice(0);

  // F6: a second window of the counted races.
  v.FunctionKeys.Press(6, false);
  test::Settle(program.window());
  shown = PlogWindows(program.window());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->grid()->model()->rowCount(), 3);
  EXPECT_EQ(shown[1]->totalLabel(SJ(u8"払戻し計"))->text(), paid->text());
  // The outputs, in the first window.
  w->ShowWindow();
  test::Settle(program.window());
  // F7: the highest payouts in the data dump.
  QString dumpTitle;
  test::AnswerModal<DataDumpDialog>([&dumpTitle](DataDumpDialog* d) {
    dumpTitle = d->windowTitle();
    d->reject();
  });
  v.FunctionKeys.Press(7, false);
  test::Settle(program.window());
  EXPECT_EQ(dumpTitle, Q(u8"的中最高配当"));
  // Shift+F8: the totals text on the clipboard.
  CopyToClipboard("");
  v.FunctionKeys.Press(8, true);
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, SummaryText(w->screen()));
  EXPECT_NE(copied.find(FromQString(paid->text())), std::string::npos);
  // F8 > "レース収支CSV形式出力(全レース)": the stakes and returns of the store.
  const std::filesystem::path out = program.dir() / "plog.csv";
  v.FunctionKeys.Press(8, false);
  test::Settle(program.window());
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // "　[設定]　項目名を付加する" is stored at once and the menu opens again.
  QAction* title = menu->findChild<QAction*>(QStringLiteral("pmPlogCsvTitle"));
  ASSERT_NE(title, nullptr);
  const bool titled = PsumSettings().WindowFlag.IsOn(psum_flag::kPlogCsvTitle);
  menu->close();
  title->trigger();
  test::Settle(program.window());
  EXPECT_NE(PsumSettings().WindowFlag.IsOn(psum_flag::kPlogCsvTitle), titled);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  title->trigger();  // back as it was
  test::Settle(program.window());
  QAction* raceCsv = menu->findChild<QAction*>(QStringLiteral("pmPlogOutCsv2"));
  ASSERT_NE(raceCsv, nullptr);
  test::AnswerModal<FileChooserDialog>([&out](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(out.string()));
    d->accept();
  });
  menu->close();
  raceCsv->trigger();
  test::Settle(program.window());
  ASSERT_TRUE(std::filesystem::exists(out));
  int64_t csvStakes = 0, csvReturns = 0;
  int csvLines = 0;
  std::istringstream csv(test::ReadAll(out));
  for (std::string line; std::getline(csv, line);) {
    // The title line comes first while [PSUM] character 8 is on (its default).
    if (csvLines == 0 && line.starts_with(PlogRaceCsvTitle())) {
      csvLines = -1;
      continue;
    }
    if (csvLines < 0) csvLines = 0;
    std::vector<std::string> fields;
    std::stringstream parts(line);
    for (std::string f; std::getline(parts, f, ',');) fields.push_back(f);
    ASSERT_GE(fields.size(), 20u) << line;
    csvStakes += std::stoll(fields[15]);
    csvReturns += std::stoll(fields[16]);
    ++csvLines;
  }
  EXPECT_EQ(csvLines, 3);
  EXPECT_EQ(csvReturns, returns);
  EXPECT_EQ(csvStakes, w->screen().Totals.Stake);
  // "単勝購入馬をレース検索で一覧する": the race list with the stakes in ワーク１.
  w->findChild<QAction*>(QStringLiteral("mmTanList"))->trigger();
  test::Settle(program.window());
  TfmDlog* list = test::NewestDlog(program.session());
  ASSERT_NE(list, nullptr);
  const std::string horse = w->RowAt(0)->RaceKey8 + "01";
  EXPECT_FALSE(list->workMenu()->lists().Lookup(0, horse).empty());
  EXPECT_NE(list->workMenu()->lists().Lookup(0, horse).find("00"), std::string::npos);
  list->CloseWindow();
  test::Settle(program.window());

  // Closing a window with rows asks first; "いいえ" keeps it.
  program.messenger().Script(Answer::kNo);
  shown[1]->close();
  test::Settle(program.window());
  ASSERT_EQ(PlogWindows(program.window()).size(), 2u);
  EXPECT_EQ(program.messenger().texts().back(), SJ(u8" レース収支検索を終了しますか？  "));
  for (TfmPlog* p : shown) {
    program.messenger().Script(Answer::kYes);
    p->close();
  }
  test::Settle(program.window());
  ASSERT_TRUE(PlogWindows(program.window()).empty());

  // "期間指定レース収支検索": the period dialog from 1 January to today.
  std::string from, to;
  test::AnswerModal<TfmEntDateR>([&](TfmEntDateR* d) {
    from = d->edit(EntDateRModel::kStart)->date();
    to = d->edit(EntDateRModel::kEnd)->date();
    d->button("spbCancel")->click();
  });
  program.window().findAction(QStringLiteral("mmPlogPeriod"))->trigger();
  test::Settle(program.window());
  EXPECT_EQ(from, "20240101");
  EXPECT_EQ(to, "20240601");
  EXPECT_TRUE(PlogWindows(program.window()).empty());
}

}  // namespace
}  // namespace zelq
