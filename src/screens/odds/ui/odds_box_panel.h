#pragma once
// plBox, plBuilder and plMemo of the odds window: the box grid (dgBOX) at
// the left where horses are marked A, B or C, the builder controls under
// the grid (make type, mark commands, odds filter, order, synthetic odds)
// for views 24-26, and in view 29 the memo of the virtual finishing order.

#include <QObject>

#include <functional>

#include "screens/odds/odds_cells.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPoint;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace zelq {

class OddsScreen;
struct TOddsData;

class OddsBoxPanel : public QObject {
 public:
  // `relayout` lays the current view out again after the made combinations
  // changed (the grid's rows follow them).
  OddsBoxPanel(OddsScreen& screen, std::function<void()> relayout, QWidget* window);

  QWidget* boxPanel() const { return plBox_; }
  QWidget* builderPanel() const { return plBuilder_; }
  QPlainTextEdit* memo() const { return memDods_; }
  QTableWidget* boxGrid() const { return dgBOX_; }
  QCheckBox* valueRateCheck() const { return cbxVRate_; }

  // After every layout: the panels the view shows, the box grid, and in a
  // builder view the made combinations anew.
  void Refresh();
  // MakeBoxBets with the panel's choices, then the grid laid out again.
  void Remake();
  // A left click on a data cell of the box grid: a mark toggled, or in
  // view 29 a virtual place set.
  void BoxClicked(int row, int col);
  // A double click or Enter on a data cell: the horse's data, or the mark
  // menu of a mark column.
  void BoxDoubleClicked(int row, int col);
  // pmUMark of the window: (set, horse, where).
  void SetUMarkMenu(std::function<void(int, int, const QPoint&)> popup) { umarkMenu_ = std::move(popup); }
  // "表示項目" (pmSelItems) and the mark menu pmMarkCopy, filled for the
  // current view and shown at `at` (global).
  QMenu* selItemsMenu() const { return pmSelItems_; }
  QMenu* markCopyMenu() const { return pmMarkCopy_; }
  void PopupSelItems();
  void PopupMarkCopy(const QPoint& at);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBuilder();
  void FillBoxGrid();
  void FillMakeTypes();
  // ShowOddsFilter: the range text and the filter's colours.
  void ShowOddsFilter();
  // "範囲指定" or a click on the range text: the bounds through the range
  // dialog, the combinations made anew.
  void EditOddsFilter();
  void MarkCommand(const std::function<void()>& command);
  void FillSelItems();
  void BuildMarkCopy();
  // The items of pmMarkCopy the current view offers.
  void PrepareMarkCopy();
  // The items of a submenu of pmMarkCopy the view offers: no mark C and
  // only the first `shownInPairView` items in the pair view.
  void PrepareMarkCopySub(QMenu* sub, int shownInPairView);

  OddsScreen& screen_;
  std::function<void()> relayout_;
  QWidget* window_;
  QWidget *plBox_, *plBuilder_;
  QLabel *lbBoxCount_, *lbBoxSortUmaTitle_, *lbBoxKitai_, *sttOddsFilter_;
  QTableWidget* dgBOX_;
  QPlainTextEdit* memDods_;
  QGroupBox* rgMakeType_;
  QButtonGroup* makeTypes_;
  QCheckBox *ckbOddsFilter_, *ckbNoSale_, *cbxVRate_;
  QButtonGroup* orders_;
  QPushButton *spbSelItems_, *spbMarkCopyMenu_;
  QMenu *pmSelItems_, *pmMarkCopy_;
  std::function<void(int, int, const QPoint&)> umarkMenu_;
  bool remaking_ = false;  // a remake runs (its relayout comes back)
  bool filling_ = false;   // the make types are being rebuilt
};

}  // namespace zelq
