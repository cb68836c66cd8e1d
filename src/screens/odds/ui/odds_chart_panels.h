#pragma once
// The odds window's three charts (views 16-18) with their options: the win
// share pie (plChart0, ctTanShare), the win and quinella share bars per horse
// (plChart1, ctRenShare) and the quinella shares by odds band (plChart2,
// ctRenRange). Each chart is filled once per load of odds and again when
// one of its options changes.

#include <QStringList>
#include <QWidget>

#include <array>

class QAbstractBarSeries;
class QBarCategoryAxis;
class QButtonGroup;
class QChart;
class QChartView;
class QComboBox;
class QStackedLayout;

namespace zelq {

class OddsScreen;

class OddsChartPanels : public QWidget {
 public:
  OddsChartPanels(OddsScreen& screen, QWidget* parent);

  // New odds: every chart is filled again when it next shows.
  void OddsLoaded();
  // The view was laid out: the panel of its chart shows and is filled.
  void Refresh();
  // "グラフの3D表示": Qt Charts draws flat charts, so depth is given by a
  // drop shadow.
  void Apply3D(bool on);

  void FillTanSharePie();
  void FillShareBars();
  void FillRangeBars();

  QChartView* chartView(int chart) const { return views_[static_cast<size_t>(chart)]; }
  QChart* chart(int chart) const;
  QButtonGroup* pieOrder() const { return rgTSGNinkiJun_; }
  QButtonGroup* pieColours() const { return rgTSGUmaban_; }
  QButtonGroup* barsOrder() const { return rgRSGNinkiJun_; }
  QComboBox* barsScale() const { return cbxRSGXScale_; }

 private:
  QWidget* MakePiePanel();
  QWidget* MakeBarsPanel();
  QWidget* MakeRangePanel();
  // A chart of the panel, titled, in a view.
  QChartView* MakeChartView(QWidget* panel, const char* name, const char8_t* title);
  // The series added with its category axis on `side` and the value axis on
  // top (fixed at 0..max, or automatic for max 0); the category axis.
  QBarCategoryAxis* AddBarAxes(QChart* chart, QAbstractBarSeries* series, const QStringList& labels,
                               Qt::Alignment side, int max);
  // A radio group of the options row; its choice is WindowMode character `pos`.
  QButtonGroup* MakeOptionGroup(QWidget* panel, const char8_t* title, const char* name,
                                std::initializer_list<const char8_t*> items, int pos, int chart);

  OddsScreen& screen_;
  QStackedLayout* stack_;
  std::array<QChartView*, 3> views_{};
  std::array<bool, 3> ChartFilled{};
  QButtonGroup *rgTSGNinkiJun_ = nullptr, *rgTSGUmaban_ = nullptr, *rgRSGNinkiJun_ = nullptr;
  QComboBox* cbxRSGXScale_ = nullptr;
};

}  // namespace zelq
