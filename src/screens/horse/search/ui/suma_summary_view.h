#pragma once
// The summary panel plSum of the horse search window: the filter bar, the
// tab control tcAuma, the head-count grid dgAuma, the category grid dgAuma2
// with its pop-up pmAuma, and the tool panel plSumToolBar ("頭数", "シェア",
// "出力") that the window puts on its tool bar. It holds the summary's core
// state and hands list changes back to its window.

#include <QWidget>

#include <array>
#include <string>

#include "screens/horse/search/suma_summary.h"
#include "screens/horse/search/suma_summary_cells.h"

class QCheckBox;
class QFont;
class QLabel;
class QMenu;
class QTabBar;
class QTableView;
class QToolButton;

namespace zelq {

class AumaDelegate;
class GridModel;
class TfmSuma;

class SumaSummaryView : public QWidget {
  Q_OBJECT

 public:
  SumaSummaryView(TfmSuma* window, QWidget* parent);

  SumaSummary& summary() { return s_; }
  QWidget* toolPanel() const { return toolPanel_; }
  QTabBar* tabs() const { return tabs_; }
  QTableView* headGrid() const { return dgAuma_; }
  QTableView* categoryGrid() const { return dgAuma2_; }
  QMenu* rowMenu() const { return pmAuma_; }
  QMenu* outputMenu() const { return pmAumaTextOut_; }
  QLabel* countLabel() const { return lbSumTousu_; }
  QLabel* ageLabel() const { return lbSumAgeRange_; }
  QCheckBox* filterBox(int i) const { return boxes_[static_cast<size_t>(i)]; }
  QToolButton* countsButton() const { return spbSumTousu_; }
  QToolButton* sharesButton() const { return spbSumShare_; }
  QToolButton* outputButton() const { return spbSumTextOut_; }
  // The grid the keys go to: the one shown.
  QTableView* shownGrid() const;

  // The window's list into the summary, then the tab change.
  void OpenSummary();
  void tcAumaChange();
  // The change handler of the count type and of the six filter boxes.
  void cbxDosuTypeChange();
  void ActOnRow(AumaAction action);
  void dgAuma2DblClick();
  void spbSumEntAgeClick();
  void spbSumTextOutClick();
  // Writes by the tag of pmAumaTextOut (0 text, 1 CSV, 2 all tabs).
  void pmTextOutClick(int tag);
  void SetShareMode(bool share);
  // The fonts, row height and column widths of both grids.
  void ApplyLayout(const QFont& gridFont, const QFont& controls, int unit, int rowHeight);
  void Repaint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadFilters();
  void ApplyColumnWidths();

  TfmSuma* w_;
  SumaSummary s_;
  AumaGridCells headCells_{s_, true}, rowCells_{s_, false};
  std::array<QCheckBox*, 6> boxes_{};
  QLabel *lbSumAgeRange_, *lbSumTousu_;
  QToolButton* spbSumEntAge_;
  QTabBar* tabs_;
  QTableView *dgAuma_, *dgAuma2_;
  GridModel *headModel_, *rowModel_;
  QMenu *pmAuma_, *pmAumaTextOut_;
  QWidget* toolPanel_;
  QToolButton *spbSumTousu_, *spbSumShare_, *spbSumTextOut_;
  int unit_ = 8;
};

}  // namespace zelq
