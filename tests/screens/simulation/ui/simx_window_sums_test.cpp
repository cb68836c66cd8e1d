// The simulation's summary tabs on the offscreen platform, in the window the
// main menu opens in a started program, after a quick scan of every
// trifecta over a month of a generated season: the distribution against the
// rows' stored payouts, the trifecta numbers sorted by their highest payout,
// the streaks of misses by meeting area, the months of the rows.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <set>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/date_steps.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "foundation/year_window.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/simulation/simx_sums.h"
#include "screens/simulation/ui/simx_window.h"
#include "screens/simulation/ui/simx_window_sums.h"

namespace zelq {
namespace {

TEST(TfmSimxSumsWindowTest, TheSummaryTabsCountTheRowsOfAScan) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  ASSERT_EQ(last.size(), 6u);
  program.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  test::Settle(program.window());
  TfmSIMX* w = nullptr;
  for (QMdiSubWindow* sub : program.window().mdiArea()->subWindowList()) {
    if (auto* found = qobject_cast<TfmSIMX*>(sub)) w = found;
  }
  ASSERT_NE(w, nullptr);
  // "簡易検索" > "３連単(全点)" over the season's last two months.
  const std::string from = "20" + last;
  test::AnswerModal<TfmDlogS1>([&](TfmDlogS1* d) {
    d->item(2)->click();
    d->startEdit()->setDate(from);
    d->endEdit()->setDate(AddDaysYyyymmdd(from, -60));
    d->button("spbExecute")->click();
  });
  w->QuickScan(kSimxTrifecta);
  test::Settle(program.window());
  const SimxScreen& s = w->screen();
  ASSERT_GT(s.RowCount(), 10);
  SimxSumPanel* p = w->sumPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tabs()->tabText(kSumDist), Q(u8"配当分布"));
  EXPECT_FALSE(p->isVisibleTo(w));

  // "配当分布": every stored trifecta payout of the rows in its buckets.
  p->SetTab(kSumDist);
  test::Settle(program.window());
  ASSERT_TRUE(p->isVisibleTo(w));
  EXPECT_EQ(HelpContextOf(p->grid()), 27502);
  std::array<int, 101> counts{};
  for (int r = 0; r < s.RowCount(); ++r) {
    for (int i = 0; i < 6; ++i) {
      for (int b : DistBucketsOf(s.RowAt(r).Pay[simx_pay::Trifecta + static_cast<size_t>(i)]))
        ++counts[static_cast<size_t>(b)];
    }
  }
  QAbstractItemModel* m = p->grid()->model();
  ASSERT_EQ(m->rowCount(), 101);
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), Q(u8"配当レンジ(円)"));
  for (int b = 0; b < 101; ++b) {
    EXPECT_EQ(m->index(b, 1).data().toString().toStdString(),
              StrFormat("%5d", counts[static_cast<size_t>(b)]))
        << b;
  }
  EXPECT_EQ(m->index(0, 0).data().toString(), Q(u8"   100～   199"));

  // "３連単人気等" by "出目", sorted by " 最高配当": the highest trifecta first.
  p->SetTab(kSumTrifectaPop);
  p->button("spbSumDeme")->click();
  test::Settle(program.window());
  EXPECT_EQ(HelpContextOf(p->grid()), 27510);
  EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), Q(u8"出目"));
  QHeaderView* header = p->grid()->horizontalHeader();
  ASSERT_EQ(m->headerData(6, Qt::Horizontal).toString(), Q(u8" 最高配当"));
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(6) + header->sectionSize(6) / 2,
                           header->height() / 2));
  EXPECT_EQ(p->sums().SortColumn, 6);
  // The highest of the first payouts, and of the dead heats' second ones.
  int32_t highest = 0, highestSecond = 0;
  std::string highestNumbers;
  for (int r = 0; r < s.RowCount(); ++r) {
    const TSimxData& row = s.RowAt(r);
    highestSecond = std::max(highestSecond, row.Pay[simx_pay::Trifecta + 1]);
    if (row.Pay[simx_pay::Trifecta] > highest) {
      highest = row.Pay[simx_pay::Trifecta];
      highestNumbers =
          StrFormat("%2d-%2d-%2d", row.ChakuUmaban[0], row.ChakuUmaban[1], row.ChakuUmaban[2]);
    }
  }
  ASSERT_GT(highest, 0);
  EXPECT_EQ(FromQString(m->index(0, 6).data().toString()),
            StrFormat("%8d", std::max(highest, highestSecond)) + SJ(u8"円"));
  if (highest >= highestSecond)
    EXPECT_EQ(FromQString(m->index(0, 1).data().toString()), highestNumbers);
  EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("  1"));

  // "連敗" by "東西裏別": every streak starts at a race of the rows. Every
  // trifecta bought hits every race: two of each three rows lose their hit.
  for (int r = 0; r < s.RowCount(); ++r) {
    if (r % 3 != 0) w->screen().RowAt(r).HitPay = 0;
  }
  p->SetTab(kSumMissRuns);
  p->button("spbRenMainPlace")->click();
  test::Settle(program.window());
  EXPECT_EQ(p->switches().scope, 2);
  std::set<std::string> races;
  for (int r = 0; r < s.RowCount(); ++r) {
    const TSimxData& row = s.RowAt(r);
    races.insert(row.Year + row.Month + row.Day + row.Place + row.RaceNo);
  }
  ASSERT_FALSE(p->sums().runs.empty());
  for (const TRenData& run : p->sums().runs) {
    EXPECT_GT(run.RunLength, 1);
    for (size_t at = 0; at + 10 <= run.RunRaces.size(); at += 10)
      EXPECT_TRUE(races.count(run.RunRaces.substr(at, 10))) << run.RunRaces;
  }
  EXPECT_EQ(m->rowCount(), static_cast<int>(p->sums().runs.size()));

  // "年月別履歴": from the newest row's month back to the oldest's.
  p->SetTab(kSumMonth);
  test::Settle(program.window());
  const TSimxData& newest = s.RowAt(0);
  const TSimxData& oldest = s.RowAt(s.RowCount() - 1);
  const auto label = [](const TSimxData& row) {
    return StrFormat("%4.4d", FullYear(row.Year)) + SJ(u8"年") +
           StrFormat("%2d", std::atoi(row.Month.c_str())) + SJ(u8"月");
  };
  const int years = FullYear(newest.Year) - FullYear(oldest.Year) + 1;
  EXPECT_EQ(FromQString(m->index(years, 0).data().toString()), label(newest));
  EXPECT_EQ(FromQString(m->index(m->rowCount() - 1, 0).data().toString()), label(oldest));
  int counted = 0;
  for (int r = years; r < m->rowCount(); ++r)
    counted += p->sums().rows[static_cast<size_t>(r)].Races;
  EXPECT_EQ(counted, s.RowCount());
  // A track filter colours its panel and counts only its races.
  p->button("spbSumTD2")->click();
  test::Settle(program.window());
  EXPECT_FALSE(p->findChild<QWidget*>(QStringLiteral("plSumTD"))->styleSheet().isEmpty());
  p->button("spbSumTDAll")->click();
  test::Settle(program.window());
  EXPECT_TRUE(p->findChild<QWidget*>(QStringLiteral("plSumTD"))->styleSheet().isEmpty());

  // With ZELQ_SCREENSHOT_DIR set, its document's picture of "配当分布".
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    p->SetTab(kSumDist);
    w->resize(1380, 900);
    test::Settle(program.window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/simulation-summary.png"));
  }

  // Back on the race list; the rows cleared hide the summary.
  p->SetTab(0);
  test::Settle(program.window());
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());
}

}  // namespace
}  // namespace zelq
