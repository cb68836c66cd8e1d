#pragma once
// The offspring tally "産駒数集計": TfmSSnk shows what its SsnkTally holds,
// the counts by status and sex above and the groups of the chosen field
// below, with the share mode buttons and the text outputs. Shown modally by
// the offspring list's "集計" (F7) and "集計(マークデータのみ)" (Shift+F7).

#include <QDialog>
#include <vector>

#include "screens/pedigree/offspring/dsnk_ssnk_tally.h"

class QAction;
class QMenu;
class QTabBar;
class QTableView;
class QToolButton;
class QWidget;

namespace zelq {

class GridModel;

class TfmSSnk : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSSnk(QWidget* parent = nullptr);
  ~TfmSSnk() override;

  SsnkTally& tally() { return tally_; }
  // Copies the rows and builds both tables (before the window shows).
  void SetRows(std::vector<TSankuData> rows);
  // tcSsnkChange: the groups of the tab's field.
  void SelectTab(int field);
  // spbShareClick: 0 全シェア, 1 横シェア, 2 縦シェア.
  void SetShareMode(int mode);
  // dgSsnk2MouseDown on the header row.
  void SortByColumn(int column);
  // F8 and "テキスト出力(F8)": the pop-up below the button.
  void PopupTextOut();
  // pmTextOutClick: tag 0 the upper table, 1 the lower one, 2 all.
  void TextOut(int tag);
  void ApplyLayout();

  QTableView* upperGrid() const { return dgSsnk_; }
  QTableView* lowerGrid() const { return dgSsnk2_; }
  QTabBar* tabs() const { return tcSsnk_; }
  QMenu* outputMenu() const { return pmSsnk_; }
  QToolButton* shareButton(int mode) const { return share_[mode]; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool FormKeyDown(QKeyEvent* event);
  void Refresh();

  SsnkTally tally_;
  SsnkUpperGrid upperCells_{tally_};
  SsnkLowerGrid lowerCells_{tally_};
  GridModel* upper_ = nullptr;
  GridModel* lower_ = nullptr;
  QWidget* plMain_ = nullptr;
  QTableView* dgSsnk_ = nullptr;
  QTableView* dgSsnk2_ = nullptr;
  QTabBar* tcSsnk_ = nullptr;
  QToolButton* share_[3] = {};
  QToolButton* spbTextOut_ = nullptr;
  QMenu* pmSsnk_ = nullptr;
  int scale_ = 100;
};

}  // namespace zelq
