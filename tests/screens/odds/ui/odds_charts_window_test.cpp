// The odds window's share charts, information labels and information
// commands on the offscreen platform, in the program as main starts it:
// the odds of a generated race opened from its card with F10.
#include <gtest/gtest.h>

#include <QAction>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValueAxis>

#include "app/tvlm.h"
#include "odds_window_fixture.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_color.h"
#include "register_screens.h"
#include "screens/odds/odds_chart_data.h"
#include "screens/odds/odds_info_texts.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/ui/odds_chart_panels.h"
#include "screens/odds/ui/odds_info_bar.h"

namespace zelq {
namespace {

using OddsChartsWindowTest = TfmDodsWindowTest;

QPieSeries* PieOf(TfmDods* w) {
  const QList<QAbstractSeries*> series = w->chartPanels()->chart(0)->series();
  return series.size() == 1 ? qobject_cast<QPieSeries*>(series[0]) : nullptr;
}

TEST_F(OddsChartsWindowTest, ThePieHasASlicePerPricedHorse) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  ASSERT_NE(screen.Odds->OddsFlags & kOddsTanFukuWaku, 0);
  // The horses with win odds and a card popularity.
  QStringList priced;
  for (int h = 1; h <= screen.runners(); ++h) {
    if (screen.Odds->TanOdds[static_cast<size_t>(h)] > 0 && screen.UmaList[static_cast<size_t>(h - 1)].TanNinki != 0) {
      priced << ToQString(StrFormat("(%2.2d)", h));
    }
  }
  ASSERT_GE(priced.size(), 5);
  // The charts are made when a view first shows them.
  EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("plCharts")), nullptr);

  // View 16: the pie in place of the grid, most popular horse last.
  w->viewChooser()->setCurrentIndex(16);
  test::Settle(s.window());
  ASSERT_NE(w->findChild<QWidget*>(QStringLiteral("plCharts")), nullptr);
  EXPECT_TRUE(w->chartPanels()->isVisibleTo(w));
  EXPECT_GT(w->chartPanels()->height(), 100);
  EXPECT_FALSE(w->grid()->isVisibleTo(w));
  EXPECT_FALSE(w->mainPanel()->isVisibleTo(w));
  QPieSeries* pie = PieOf(w);
  ASSERT_NE(pie, nullptr);
  ASSERT_EQ(pie->count(), priced.size());
  const int favourite = screen.NinkiOrder[1];
  EXPECT_TRUE(pie->slices().back()->label().startsWith(ToQString(StrFormat("(%2.2d)", favourite))));
  double total = 0;
  for (QPieSlice* slice : pie->slices()) {
    EXPECT_TRUE(priced.contains(slice->label().left(4))) << slice->label().toStdString();
    total += slice->value();
  }
  EXPECT_GT(total, 50);
  EXPECT_LT(total, 100);
  if (const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QWidget* frame = w->parentWidget() != nullptr ? w->parentWidget() : w;
    frame->resize(1000, 640);
    test::Settle(s.window());
    frame->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/odds-share-pie.png"));
  }

  // "馬番順" order with colours by position: horse order, each horse the
  // position colour of its number; the choice is kept in WindowMode.
  w->chartPanels()->pieOrder()->button(1)->click();
  pie = PieOf(w);
  ASSERT_NE(pie, nullptr);
  ASSERT_EQ(pie->count(), priced.size());
  EXPECT_TRUE(pie->slices().front()->label().startsWith(priced.back()));
  const int first = priced.front().mid(1, 2).toInt();
  EXPECT_EQ(pie->slices().back()->color(), ToQColor(ChartColor(kChartByPosition, screen.runners(), first, first)));
  EXPECT_EQ(screen.WindowMode.At(odds_mode::kPieOrder), '1');

  // View 17: win and quinella shares per priced horse; a fixed axis of 50 %.
  w->viewChooser()->setCurrentIndex(17);
  test::Settle(s.window());
  const QList<QAbstractSeries*> bars = w->chartPanels()->chart(1)->series();
  ASSERT_EQ(bars.size(), 1);
  const auto* barSeries = qobject_cast<QHorizontalBarSeries*>(bars[0]);
  ASSERT_NE(barSeries, nullptr);
  ASSERT_EQ(barSeries->count(), 2);
  EXPECT_EQ(barSeries->barSets()[1]->count(), priced.size());
  w->chartPanels()->barsScale()->setCurrentIndex(3);
  emit w->chartPanels()->barsScale()->activated(3);
  const QList<QAbstractAxis*> top = w->chartPanels()->chart(1)->axes(Qt::Horizontal);
  ASSERT_EQ(top.size(), 1);
  EXPECT_EQ(qobject_cast<QValueAxis*>(top[0])->max(), 50);

  // View 18: seven bands, the cheapest last in the last position colour.
  w->viewChooser()->setCurrentIndex(18);
  test::Settle(s.window());
  const QList<QAbstractSeries*> range = w->chartPanels()->chart(2)->series();
  ASSERT_EQ(range.size(), 1);
  const auto* rangeSeries = qobject_cast<QAbstractBarSeries*>(range[0]);
  ASSERT_EQ(rangeSeries->count(), 7);
  EXPECT_EQ(rangeSeries->barSets().back()->label(), Q(u8"  100～  990円"));

  // "グラフの3D表示" reaches the charts.
  QAction* threeD = w->findChild<QAction*>(QStringLiteral("mm3DFlag"));
  ASSERT_NE(threeD, nullptr);
  threeD->setChecked(!threeD->isChecked());
  EXPECT_EQ(w->chartPanels()->chart(0)->isDropShadowEnabled(), threeD->isChecked());
  w->CloseWindow();
  test::Settle(s.window());
  // The chart options are kept in the window's settings.
  EXPECT_EQ(OddsWindowSettings().WindowMode.At(odds_mode::kPieOrder), '1');
  EXPECT_EQ(OddsWindowSettings().WindowMode.At(odds_mode::kBarsScale), '3');
}

TEST_F(OddsChartsWindowTest, InformationLabelsAndCommands) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  // The caption of view 0 names the win odds' source.
  QLabel* source = w->infoBar()->sourceLabel();
  EXPECT_TRUE(source->text().startsWith(Q(u8"情報 : ") + ToQString(OddsSourceName(screen.Odds->Sources[0]))))
      << source->text().toStdString();
  EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lbTShareSD"))->text().startsWith(Q(u8"単勝シェアの標準偏差 ")));

  // "全オッズの情報源の表示": a group without a source shows "データ無し".
  screen.Odds->Sources[4] = 0;
  QAction* sources = w->findChild<QAction*>(QStringLiteral("mmDispOddsSource"));
  ASSERT_NE(sources, nullptr);
  sources->trigger();
  EXPECT_EQ(LastMessage(), OddsSourceDialogText(*screen.Odds));
  EXPECT_NE(LastMessage().find(SJ(u8"３連複　　\tデータ無し")), std::string::npos);

  // "単勝・馬単総の総計" (Alt+Ctrl+T): the totals of every horse.
  QAction* sum = w->findChild<QAction*>(QStringLiteral("mmOptTanSum"));
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->shortcut(), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_T));
  sum->trigger();
  EXPECT_TRUE(LastMessage().starts_with(SJ(u8"◆全体\r\n　シェア合計 "))) << LastMessage();

  // "基本データの表示" only in developer mode: the dump window.
  QAction* basic = w->findChild<QAction*>(QStringLiteral("mmDispBasicData"));
  ASSERT_NE(basic, nullptr);
  EXPECT_FALSE(basic->isVisible());
  QString title, text;
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
    title = d->windowTitle();
    text = d->view()->toPlainText();
    d->reject();
  });
  basic->trigger();
  EXPECT_TRUE(title.contains(Q(u8"オッズ・基本データ"))) << title.toStdString();
  EXPECT_TRUE(text.contains(Q(u8"単勝シェア計"))) << text.toStdString();
  w->CloseWindow();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq
