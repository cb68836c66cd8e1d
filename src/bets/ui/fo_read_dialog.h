#pragma once
// The batch bet list "買い目一括処理(読込/投票/出力)": the window of
// bets/fo_read.h, shown modally by the screens that hand it tickets of a day.

#include <QDialog>
#include <memory>

#include "bets/fo_read.h"

class QCheckBox;
class QPoint;
class QLabel;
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Space inverts the cursor row's mark, Shift+Delete deletes the row.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void OkClicked();
  // F4 and "金額一括設定": one amount for every line.
  void EnterSameAmount();
  // The grid's pop-up of mark and delete commands.
  void ShowGridMenu(const QPoint& at);
  // A mark command by tag (-1: the cursor row), a delete command by tag; a
  // deletion that leaves no line closes the window.
  void Mark(int tag);
  void Delete(int tag);
  // A command of the list that is not built yet says so.
  void Later(const char8_t* what);

  std::unique_ptr<FoReadList> list_;
  QTableWidget* grid_;
  QLabel* sum1_;
  QLabel* sum2_;
  QLabel* message_;
  QPushButton* ok_;
  QCheckBox* colours_;
};

// Installs the window as the list's opener (bets/fo_read.h).
void InstallFoReadDialog();

}  // namespace zelq
