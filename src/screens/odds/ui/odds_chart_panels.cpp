/*
 * Builds three chart pages, stacked in one widget, from the odds screen's data: a pie, grouped
 * horizontal bars and coloured bands. The constructor makes the views and their option controls;
 * the series are filled later, when Refresh reads the chart index from the screen's frame and
 * shows that page. A flag per chart in ChartFilled lets a page that is already drawn be shown
 * again without refilling. New odds clear the flags, and a changed option clears the flag of its
 * own chart, so the next Refresh redraws it. The options live as digits in the screen's
 * WindowMode, which seeds the controls and is written back on a click.
 */
#include "screens/odds/ui/odds_chart_panels.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLinearGradient>
#include <QPieSeries>
#include <QPieSlice>
#include <QRadioButton>
#include <QStackedLayout>
#include <QValueAxis>

#include <cmath>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/odds_chart_data.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"

namespace zelq {
namespace {

// The result points into the screen's own members, so it is made afresh for each fill and must not
// outlive the screen.
ChartInputs ChartPanelInputs(const OddsScreen& s) {
  return {s.Odds, &s.NinkiOrder, &s.UmaList, &s.ShareSums, &s.ShareStats};
}

// The chart emptied of its series and axes. The axes go after the chart
// has let go of them, so that none of their labels stays drawn.
void ClearChartPanel(QChart* chart) {
  // Deletes the series along with their sets and slices, so no pointer to an earlier series may be
  // kept across a refill.
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    // Removing an axis hands its ownership back to the caller, so without the deleteLater that
    // follows each refill would leak the old axes.
    chart->removeAxis(axis);
    axis->deleteLater();
  }
}

// The hourglass while a chart fills.
struct ChartWaitCursor {
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
  // gives it on whichever path leaves the fill, and copying is deleted because a copy would
  // restore twice.
  ChartWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~ChartWaitCursor() { QApplication::restoreOverrideCursor(); }
  ChartWaitCursor(const ChartWaitCursor&) = delete;
  ChartWaitCursor& operator=(const ChartWaitCursor&) = delete;
};

// A value rounded to one decimal for the bars' value marks ("0.0%").
double ChartOneDecimal(double v) { return std::round(v * 10) / 10; }

}  // namespace

OddsChartPanels::OddsChartPanels(OddsScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
  setObjectName("plCharts");
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  // The order of these three calls fixes the page indexes, which must match the chart numbers used
  // by Refresh, views_ and ChartFilled.
  stack_->addWidget(MakePiePanel());
  stack_->addWidget(MakeBarsPanel());
  stack_->addWidget(MakeRangePanel());
  // Must follow the three Make calls, as it goes through the views they create.
  Apply3D(screen_.WindowMode.IsOn(odds_mode::k3D));
  hide();
}

// The index is not checked; callers pass 0 to 2.
QChart* OddsChartPanels::chart(int chart) const { return views_[static_cast<size_t>(chart)]->chart(); }

QChartView* OddsChartPanels::MakeChartView(QWidget* panel, const char* name, const char8_t* title) {
  auto* chart = new QChart;
  chart->setTitle(Q(title));
  auto* view = new QChartView(chart, panel);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

// Makes a titled row of radio buttons whose ids count from 0 and equal the digit kept at `pos` in
// WindowMode. `panel` must already have a layout, because the box is added to it at the end.
QButtonGroup* OddsChartPanels::MakeOptionGroup(QWidget* panel, const char8_t* title, const char* name,
                                               std::initializer_list<const char8_t*> items, int pos, int chart) {
  auto* box = new QGroupBox(Q(title), panel);
  box->setObjectName(name);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  group->setObjectName(name);
  int id = 0;
  for (const char8_t* item : items) {
    auto* b = new QRadioButton(Q(item), box);
    b->setFocusPolicy(Qt::NoFocus);
    group->addButton(b, id++);
    row->addWidget(b);
  }
  const int chosen = screen_.WindowMode.Digit(pos);
  // A stored digit beyond the buttons falls back to the first one: with two items, a stored 2
  // selects id 0.
  if (QAbstractButton* b = group->button(chosen < id ? chosen : 0)) b->setChecked(true);
  // idClicked comes from user clicks and not from setChecked, so restoring the choice above
  // triggers no refill. The choice is stored as a character, 1 as '1', and the flag has to be
  // cleared before Refresh or the fill would return early.
  connect(group, &QButtonGroup::idClicked, this, [this, pos, chart](int choice) {
    screen_.WindowMode.Set(pos, static_cast<char>('0' + choice));
    ChartFilled[static_cast<size_t>(chart)] = false;
    Refresh();
  });
  panel->layout()->addWidget(box);
  return group;
}

QWidget* OddsChartPanels::MakePiePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("plChart0");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  auto* options = new QWidget(panel);
  // The layout has to be set before MakeOptionGroup adds its boxes to it.
  options->setLayout(new QHBoxLayout);
  options->layout()->setContentsMargins(0, 0, 0, 0);
  rgTSGNinkiJun_ = MakeOptionGroup(options, u8"表示順", "rgTSGNinkiJun", {u8"人気順", u8"馬番順"},
                                   odds_mode::kPieOrder, 0);
  rgTSGUmaban_ = MakeOptionGroup(options, u8"配色", "rgTSGUmaban", {u8"人気順", u8"馬番順", u8"枠色"},
                                 odds_mode::kPieColours, 0);
  static_cast<QHBoxLayout*>(options->layout())->addStretch();
  column->addWidget(options);
  views_[0] = MakeChartView(panel, "ctTanShare", u8"馬別シェアグラフ");
  views_[0]->chart()->legend()->setAlignment(Qt::AlignRight);
  views_[0]->chart()->legend()->setReverseMarkers(true);
  column->addWidget(views_[0], 1);
  return panel;
}

QWidget* OddsChartPanels::MakeBarsPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("plChart1");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  auto* options = new QWidget(panel);
  auto* row = new QHBoxLayout(options);
  row->setContentsMargins(0, 0, 0, 0);
  rgRSGNinkiJun_ = MakeOptionGroup(options, u8"表示順", "rgRSGNinkiJun", {u8"人気順", u8"馬番順"},
                                   odds_mode::kBarsOrder, 1);
  cbxRSGXScale_ = new QComboBox(options);
  cbxRSGXScale_->setObjectName("cbxRSGXScale");
  cbxRSGXScale_->setFocusPolicy(Qt::NoFocus);
  for (const char8_t* item : {u8"横軸自動スケール", u8"横最大30%固定", u8"横最大40%固定", u8"横最大50%固定",
                              u8"横最大70%固定", u8"横最大100%固定"}) {
    cbxRSGXScale_->addItem(Q(item));
  }
  // A stored digit above the last item is cut to 5, so a 7 selects the last entry.
  cbxRSGXScale_->setCurrentIndex(std::min(screen_.WindowMode.Digit(odds_mode::kBarsScale), 5));
  // activated is sent for a user's choice, not for the setCurrentIndex above.
  connect(cbxRSGXScale_, &QComboBox::activated, this, [this](int item) {
    screen_.WindowMode.Set(odds_mode::kBarsScale, static_cast<char>('0' + item));
    ChartFilled[1] = false;
    Refresh();
  });
  row->addWidget(cbxRSGXScale_);
  // The series' names beside the chart in their colours.
  for (const auto& [text, colour] : {std::pair{u8"単勝シェア", Color{0x0000FF}}, std::pair{u8"連勝シェア", Color{0x00FF00}}}) {
    auto* l = new QLabel(Q(text), options);
    l->setStyleSheet(BackgroundStyle(colour));
    row->addWidget(l);
  }
  row->addStretch();
  column->addWidget(options);
  views_[1] = MakeChartView(panel, "ctRenShare", u8"馬別単勝・連勝シェアグラフ");
  views_[1]->chart()->legend()->hide();
  column->addWidget(views_[1], 1);
  return panel;
}

QWidget* OddsChartPanels::MakeRangePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("plChart2");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  views_[2] = MakeChartView(panel, "ctRenRange", u8"連勝レンジ別シェアグラフ");
  views_[2]->chart()->legend()->hide();
  column->addWidget(views_[2], 1);
  return panel;
}

void OddsChartPanels::OddsLoaded() {
  // Clears the flags even while the panel is hidden; the charts are then redrawn when Refresh next
  // shows them.
  ChartFilled.fill(false);
  if (isVisible()) Refresh();
}

void OddsChartPanels::Refresh() {
  const int c = screen_.frame().panels.chart;
  // An index outside 0 to 2 means the view has no chart here, and the whole panel is hidden.
  // Otherwise just the chosen page is filled, and the others wait until they are shown.
  setVisible(c >= 0 && c <= 2);
  if (c < 0 || c > 2) return;
  stack_->setCurrentIndex(c);
  if (c == 0) FillTanSharePie();
  if (c == 1) FillShareBars();
  if (c == 2) FillRangeBars();
}

void OddsChartPanels::Apply3D(bool on) {
  for (QChartView* v : views_) v->chart()->setDropShadowEnabled(on);
  update();
}

void OddsChartPanels::FillTanSharePie() {
  // Without odds the flag stays false, so a later Refresh tries again and the chart keeps what it
  // showed before.
  if (ChartFilled[0] || screen_.Odds == nullptr) return;
  const ChartWaitCursor wait;
  QChart* chart = views_[0]->chart();
  ClearChartPanel(chart);
  auto* series = new QPieSeries;
  series->setObjectName("Series1");
  // Qt counts pie angles clockwise from twelve o'clock, so the first slice starts at three o'clock
  // and the slices run one full turn.
  series->setPieStartAngle(90);
  series->setPieEndAngle(90 + 360);
  const bool byNumber = rgTSGNinkiJun_->checkedId() == 1;
  for (const ChartPoint& p : TanSharePie(ChartPanelInputs(screen_), byNumber, rgTSGUmaban_->checkedId())) {
    // The label pads to four characters with one decimal, 7.36 giving "07.4%", while the slice
    // itself keeps the unrounded value.
    QPieSlice* slice = series->append(ToQString(p.label) + QLatin1Char(' ') + QString::asprintf("%04.1f%%", p.value),
                                      p.value);
    slice->setColor(ToQColor(p.colour));
    slice->setLabelVisible(true);
  }
  chart->addSeries(series);
  ChartFilled[0] = true;
  update();
}

void OddsChartPanels::FillShareBars() {
  if (ChartFilled[1] || screen_.Odds == nullptr) return;
  const ChartWaitCursor wait;
  QChart* chart = views_[1]->chart();
  ClearChartPanel(chart);
  const ShareBarSeries bars = ShareBars(ChartPanelInputs(screen_), rgRSGNinkiJun_->checkedId() == 1);
  // With no bars the chart stays empty but still counts as filled, so it is not tried again until
  // its flag is cleared.
  if (!bars.win.empty()) {
    auto* series = new QHorizontalBarSeries;
    auto* ren = new QBarSet(Q(u8"連勝シェア"));  // Series2
    auto* win = new QBarSet(Q(u8"単勝シェア"));  // Series3
    QStringList labels;
    for (size_t i = 0; i < bars.win.size(); ++i) {
      labels << ToQString(bars.win[i].label);
      win->append(ChartOneDecimal(bars.win[i].value));
      // `ren` is read with the index of `win`, so ShareBars must return both lists in the same
      // horse order and `ren` at least as long.
      ren->append(ChartOneDecimal(bars.ren[i].value));
    }
    for (auto [set, colour] : {std::pair{ren, Color{0x00FF00}}, std::pair{win, Color{0x0000FF}}}) {
      set->setColor(ToQColor(colour));
      set->setLabelColor(Qt::black);  // the value marks stand beside the bars
      series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    const int max = ShareBarsAxisMax(cbxRSGXScale_->currentIndex());
    AddBarAxes(chart, series, labels, Qt::AlignLeft, max);
  }
  ChartFilled[1] = true;
  update();
}

void OddsChartPanels::FillRangeBars() {
  if (ChartFilled[2] || screen_.Odds == nullptr) return;
  const ChartWaitCursor wait;
  QChart* chart = views_[2]->chart();
  ClearChartPanel(chart);
  const std::vector<ChartPoint> bands = RangeBars(ChartPanelInputs(screen_));
  if (!bands.empty()) {
    // One set per band, holding only its own bar, so each bar has its colour.
    auto* series = new QHorizontalStackedBarSeries;
    QStringList labels;
    for (const ChartPoint& p : bands) labels << ToQString(p.label);
    for (size_t i = 0; i < bands.size(); ++i) {
      auto* set = new QBarSet(labels[static_cast<qsizetype>(i)]);
      // With three bands, the second set holds 0, its value, 0. Stacking adds the zeros without
      // width, so each category shows one bar at full thickness. Values are rounded to two
      // decimals for the labels, 7.128 to 7.13.
      for (size_t j = 0; j < bands.size(); ++j) set->append(j == i ? std::round(bands[i].value * 100) / 100 : 0.0);
      QLinearGradient shade(0, 0, 1, 0);
      // Makes the gradient's 0 to 1 span the bar's own width, so the shade runs from light at the
      // left to the full colour at the right whatever the bar's length.
      shade.setCoordinateMode(QGradient::ObjectBoundingMode);
      shade.setColorAt(0, ToQColor(bands[i].colour).lighter(160));
      shade.setColorAt(1, ToQColor(bands[i].colour));
      set->setBrush(shade);
      series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    QBarCategoryAxis* names = AddBarAxes(chart, series, labels, Qt::AlignRight, 0);
    names->setTitleText(Q(u8"レンジ"));
  }
  ChartFilled[2] = true;
  update();
}

// Adds the series with a category axis on `side` and a percent axis on top. The series and each
// axis must belong to the chart before attachAxis can join them. Returns the category axis so that
// the caller can give it a title.
QBarCategoryAxis* OddsChartPanels::AddBarAxes(QChart* chart, QAbstractBarSeries* series, const QStringList& labels,
                                              Qt::Alignment side, int max) {
  chart->addSeries(series);
  auto* names = new QBarCategoryAxis(chart);
  names->append(labels);
  chart->addAxis(names, side);
  series->attachAxis(names);
  // The value axis on top.
  auto* values = new QValueAxis(chart);
  values->setLabelFormat(QStringLiteral("%.0f%%"));
  chart->addAxis(values, Qt::AlignTop);
  series->attachAxis(values);
  // A positive `max` fixes the scale, 30 giving 0 to 30%. With 0 the range comes from the attached
  // series and is then widened to round tick values, which is why this runs after attachAxis.
  if (max > 0) {
    values->setRange(0, max);
  } else {
    values->applyNiceNumbers();
  }
  return names;
}

}  // namespace zelq
