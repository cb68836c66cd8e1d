// The profit-and-loss summary on the offscreen platform, opened from the
// main menu of a started program over bet memos of a generated racing day:
// its rows against the stored lines, the year view, and F10 filling in the
// results that the store holds and the memos do not.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPixmap>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "../../../app/ui/window_fit.h"
#include "app/tvlm.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/summary/psum_cells.h"
#include "bets/summary/psum_outputs.h"
#include "bets/summary/ui/tfm_psum.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "support/day_bet_memos.h"

namespace zelq {
namespace {

TfmPsum* ShownPsum(MainWindow& main) {
  TfmPsum* found = nullptr;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmPsum*>(sub)) found = w;
  }
  return found;
}

// The stored line of the race judged as the summary judges it.
TPmemData Judged(const std::string& raceId) {
  TPmemData memo;
  TFoList list;
  EXPECT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), memo, list), kPmemParsed);
  ExpandMultiFo(list);
  TallyFoList(memo, list);
  return memo;
}

// A month without bet data: the empty panel says that this is what is
// missing.
TEST(TfmPsumWindowTest, AMonthWithoutBetDataSaysSo) {
  test::StartedProgram program;
  program.window().resize(1280, 860);
  program.window().show();
  program.window().findAction(QStringLiteral("spbDispPsum"))->trigger();
  test::Settle(program.window());
  TfmPsum* w = ShownPsum(program.window());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->emptyLabel()->isVisibleTo(w));
  EXPECT_EQ(w->emptyLabel()->text(), Q(u8"データがありません\n(この月の買い目データはありません)"));
}

TEST(TfmPsumWindowTest, RowsOfTheStoredMemosTheYearAndTheResultImport) {
  test::StartedProgram program;
  program.window().resize(1280, 860);
  program.window().show();
  const std::string day = program.RegisterSmallSeason();
  ASSERT_EQ(day.size(), 6u);
  TVLM& v = program.vlm();
  const std::string meeting = test::FirstMeetingOfDay(day);
  ASSERT_EQ(meeting.size(), 6u);
  // Three races of the day with tickets but without their results.
  const std::vector<std::string> ids = test::WriteWinMemos(meeting, day, 3, 18, [](TFoList& list) {
    TFoData& q = AddFo(list);
    q.BetType = kFoQuinella;
    q.Horse1 = 1;
    q.Horse2 = 2;
    q.Amount = 5;
  });
  ASSERT_EQ(ids.size(), 3u);

  QAction* button = program.window().findChild<QAction*>(QStringLiteral("tbspbDispPsum"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), Q(u8"収支一覧"));
  program.window().findAction(QStringLiteral("spbDispPsum"))->trigger();
  test::Settle(program.window());
  TfmPsum* w = ShownPsum(program.window());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"収支一覧"));
  w->findChild<QComboBox*>(QStringLiteral("cbxMonth"))
      ->setCurrentIndex(12 - StrToIntZ(day.substr(2, 2)));
  test::Settle(program.window());
  PsumScreen& s = w->screen();
  ASSERT_EQ(w->grid()->model()->rowCount(), 3);
  // The day ("12日(土)"), the race number and every other cell whole.
  EXPECT_EQ(test::CutCellTexts(w->grid()).join(QLatin1Char('\n')).toStdString(), "");
  long long balance = 0;
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    const TPmemData memo = Judged(ids[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(s.Rows[static_cast<size_t>(r - 1)].Stake, (18 * r + 5) * 100);
    EXPECT_EQ(s.Rows[static_cast<size_t>(r - 1)].Stake, memo.Stake * 100);
    balance += -memo.Stake * 100;
    EXPECT_EQ(s.Rows[static_cast<size_t>(r - 1)].Balance, balance);
    EXPECT_EQ(w->grid()->model()->index(r - 1, 4).data().toString(), Q(u8" (未確定)"));
  }

  // "WIN5を集計対象に含めない" hides the WIN5 button; clearing it shows it again.
  auto* win5 = w->findChild<QToolButton*>(QStringLiteral("spbWin5"));
  QAction* noWin5 = w->findChild<QAction*>(QStringLiteral("mmNoWin5"));
  ASSERT_NE(win5, nullptr);
  ASSERT_NE(noWin5, nullptr);
  EXPECT_TRUE(win5->isVisible());
  noWin5->trigger();
  EXPECT_FALSE(win5->isVisible());
  noWin5->trigger();
  EXPECT_TRUE(win5->isVisible());
  EXPECT_EQ(w->grid()->model()->rowCount(), 3);

  // F10: the results of the store go into the memos.
  v.FunctionKeys.Press(10, false);
  test::Settle(program.window());
  balance = 0;
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    const TPmemData memo = Judged(ids[static_cast<size_t>(r - 1)]);
    ASSERT_NE(memo.Order[0], 0);
    const TPsumData& row = s.Rows[static_cast<size_t>(r - 1)];
    EXPECT_EQ(row.State, kPsumSettled);
    EXPECT_EQ(row.Return, memo.Return * 10);
    EXPECT_GT(row.Return, 0);  // one win ticket on every horse
    balance += memo.Return * 10 - memo.Stake * 100;
    EXPECT_EQ(row.Balance, balance);
    EXPECT_EQ(w->grid()->model()->index(r - 1, 4).data().toString(),
              ToQString(PsumMoney(row.Return, true)));
  }

  // F8, "整形テキスト形式(&T)": the month list as the core writes it.
  const std::filesystem::path out = program.dir() / "psum.txt";
  v.FunctionKeys.Press(8, false);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("pmTextOut"));
  QAction* text = menu->findChild<QAction*>(QStringLiteral("pmTextOutS"));
  ASSERT_NE(text, nullptr);
  test::AnswerModal<FileChooserDialog>([&out](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(out.string()));
    d->accept();
  });
  menu->close();
  text->trigger();
  test::Settle(program.window());
  std::string expected;
  WritePsumMonthList(s, &expected);
  ASSERT_TRUE(std::filesystem::exists(out));
  EXPECT_EQ(test::ReadAll(out), expected);
  EXPECT_NE(expected.find(SJ(u8"購入Ｒ計   3")), std::string::npos) << expected;

  // With ZELQ_SCREENSHOT_DIR set, the month list is its document's picture.
  const QByteArray pictures = qgetenv("ZELQ_SCREENSHOT_DIR");
  if (!pictures.isEmpty()) {
    w->resize(1180, 420);
    test::Settle(program.window());
    w->grab().save(QString::fromLocal8Bit(pictures) + QStringLiteral("/profit-and-loss.png"));
  }

  // "年間集計": the year's twelve months, the month of the day holding the races.
  w->tabs()->setCurrentIndex(kPsumYearTotals);
  test::Settle(program.window());
  ASSERT_EQ(w->grid()->model()->rowCount(), 12);
  const int month = StrToIntZ(day.substr(2, 2));
  EXPECT_EQ(s.MonthRecords[static_cast<size_t>(month - 1)].RaceCount, 3);
  EXPECT_EQ(s.YearTotal.Balance, 0);  // totals carry no balance; the month does
  EXPECT_EQ(s.MonthRecords[static_cast<size_t>(month - 1)].Balance, balance);
  EXPECT_EQ(w->grid()->model()->index(month - 1, 0).data().toString(),
            ToQString(PsumGridCell(s, 0, month).text));
  // The chart: stake and return of the twelve months, then of the ten racecourses.
  for (const int view : {kPsumYearTotals, kPsumYearPlaces}) {
    SCOPED_TRACE(view);
    w->tabs()->setCurrentIndex(view);
    test::Settle(program.window());
    ASSERT_TRUE(w->chart()->isVisible());
    ASSERT_EQ(w->chart()->chart()->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(w->chart()->chart()->series().front());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->count(), view == kPsumYearTotals ? 12 : 10);
    EXPECT_EQ(bars->barSets()[1]->count(), view == kPsumYearTotals ? 12 : 10);
  }
  w->close();
}

}  // namespace
}  // namespace zelq
