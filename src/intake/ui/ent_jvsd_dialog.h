#pragma once
// The data registration window: the mode the menus set, the kind choice and
// check boxes of the per-kind rebuilds, the from-time, "実行", a progress bar
// and "中止". The run itself is the core's RegistrationRun over Intake().jvLink();
// "中止" sets the stop flag of the application state, which the run polls
// between records.
//
// Entry points for the main window: RunJvRegistrationDialog(parent, mode)
// shows the window modally in a mode; callers that run a rebuild themselves
// create an EntJvsdDialog, preset it and call spbExecuteClick.

#include <QDialog>

#include "intake/registration_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zelq {

class EntJvsdDialog : public QDialog {
  Q_OBJECT

 public:
  explicit EntJvsdDialog(QWidget* parent = nullptr);

  // A mode of intake/registration_plan.h; sets the from-time the mode opens
  // from (rebuild modes keep what the field holds).
  void SetMode(int mode);
  int mode() const { return mode_; }

  // "データ種別の選択": 0 all data, 1 the checked kinds (the rebuilds).
  QComboBox* kindChoice() const { return kindChoice_; }
  QCheckBox* win5Box() const { return win5_; }
  QCheckBox* kettoTextBox() const { return kettoText_; }
  QCheckBox* saleBox() const { return sale_; }
  QCheckBox* raceIndexBox() const { return raceIndex_; }
  QLineEdit* fromTimeEdit() const { return fromTime_; }
  QPushButton* executeButton() const { return execute_; }
  QPushButton* stopButton() const { return stop_; }

  // Runs the registration in the current mode and returns when it is done.
  RegistrationResult spbExecuteClick();
  // True once a run completed in this window.
  bool anyCompleted() const { return anyCompleted_; }

 protected:
  // Closing waits for a running registration to end ("中止" ends it).
  void reject() override;

 private:
  RegistrationRequest Request() const;
  void ShowProgress(const RegistrationProgress& p);
  void UpdateControls();

  int mode_ = kRegDifferential;
  bool running_ = false, anyCompleted_ = false;
  QLabel* modeLabel_;
  QComboBox* kindChoice_;
  QCheckBox *win5_, *kettoText_, *sale_, *raceIndex_;
  QLineEdit* fromTime_;
  QProgressBar* bar_;
  QLabel* status_;
  QPushButton *execute_, *stop_, *close_;
};

// Shows the registration window modally in `mode`; true when a run completed
// (the store changed and the caller may refresh what it shows).
bool RunJvRegistrationDialog(QWidget* parent, int mode);

// The kinds of a per-kind rebuild.
struct RebuildKinds {
  bool win5 = false, kettoText = false, sale = false;
};
// Shows the window in a rebuild mode with the kinds ticked, runs the
// registration and closes it; true when the run completed.
bool RunJvRebuildOfKinds(QWidget* parent, int mode, RebuildKinds kinds);

}  // namespace zelq
