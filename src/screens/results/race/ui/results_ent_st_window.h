#pragma once
// The standard-time dialog ("基準タイム入力"): the time typed into a masked
// edit or stepped a tenth at a time by the arrows or the Up and Down keys;
// OK takes it only when the edit holds a whole time. The dialog stays on
// top and comes back where the user last left it.

#include <QDialog>

#include "screens/results/race/results_standard_time_entry.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace zelq {

class TfmEntST : public QDialog {
  Q_OBJECT

 public:
  explicit TfmEntST(QWidget* owner);

  // In: the value shown at the start; out, when Accepted: the entered value
  // (tenths of a second, 0 = none).
  int StdTime = 0;
  bool Accepted = false;

  // One arrow step (+1 up, -1 down) of the edit; false when refused.
  bool Step(int step);

  QLineEdit* edit() const { return meSTime_; }
  QPushButton* okButton() const { return okBtn_; }

  void accept() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves the dialog to `from`, or to the middle of the screen when `from`
  // lies off it.
  void PlaceOnScreen(DialogPosition from);

  QLineEdit* meSTime_;
  QToolButton *up_, *down_;
  QPushButton* okBtn_;
  bool selectFirst_ = false;
};

// Runs the dialog modally on `*value`; true with `*value` set when the user
// pressed OK.
bool RunStandardTimeDialog(QWidget* owner, int* value);

}  // namespace zelq
