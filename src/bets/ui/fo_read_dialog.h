#pragma once
// The batch bet list "買い目一括処理(読込/投票/出力)": the window of
// bets/fo_read.h, shown modally by the screens that hand it tickets of a day.

#include <QDialog>
#include <functional>
#include <memory>

#include "bets/fo_read.h"

class QCheckBox;
class QPoint;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zelq {

class FoReadDialog : public QDialog {
  Q_OBJECT

 public:
  FoReadDialog(const FoReadRequest& request, QWidget* parent = nullptr);
  ~FoReadDialog() override;

  FoReadList& list() { return *list_; }
  QTableWidget* grid() const { return grid_; }
  QLabel* sum1() const { return sum1_; }
  QLabel* sum2() const { return sum2_; }
  QLabel* message() const { return message_; }
  QPushButton* okButton() const { return ok_; }
  // The grid's pop-up as it is built for the current selection, and the
  // output menu of "買い目出力" (F8); both are rebuilt when shown.
  QMenu* gridMenu() const { return gridMenu_; }
  QMenu* outputMenu() const { return outputMenu_; }
  // Fills the pop-up for the current selection (the range items alone for
  // a selection of more than one cell).
  void BuildGridMenu();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Space inverts the cursor row's mark, Shift+Delete deletes the row, F2
  // and Enter on the amount edit it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void OkClicked();
  // F4 and "金額一括設定": one amount for every line.
  void EnterSameAmount();
  // Enter or a double click: the amount column edits the amount; in
  // developer mode another column shows a multi ticket's make-up.
  void OpenCell(int row, int column);
  // F5: odds and results of every line.
  void ReadOdds();
  // F8: the output menu below "買い目出力".
  void ShowOutputMenu();
  // A command that changed the lines: repaint, and close when none is
  // left after a deletion.
  void Changed(bool deleted = false);
  // The rows of the grid's selection (first, last); false for a single cell.
  bool SelectedRows(int* first, int* last) const;
  void AddMarkItems(QMenu* menu);
  void AddDeleteItems(QMenu* menu);
  void AddEditItems(QMenu* menu);
  void AddSortItems(QMenu* menu);
  void AddRangeItems(QMenu* menu, int first, int last);
  // Items "A", "B", ... for the configured areas; each calls `set` with
  // the area.
  // The area items A, B, ... of the areas in use, in columns of eight;
  // `name` names the menu.
  void AddAreaItems(QMenu* menu, const char* name, const std::function<void(int)>& set);
  // The ticket mark of the range command's lines (tag 4: the selected
  // rows, 104: the marked lines), chosen in the mark picker.
  void SetTicketMarks(int tag, int first, int last);
  void Sort(int code);
  void ApplyScale();

  std::unique_ptr<FoReadList> list_;
  QTableWidget* grid_;
  QLabel* sum1_;
  QLabel* sum2_;
  QLabel* message_;
  QPushButton* ok_;
  QCheckBox* colours_;
  QCheckBox* keepRaceOrder_;
  QCheckBox* large_;
  QToolButton* outText_;
  QMenu* gridMenu_;
  QMenu* outputMenu_;
  int scalePercent_ = 100;
};

// Installs the window as the list's opener (bets/fo_read.h).
void InstallFoReadDialog();

}  // namespace zelq
