#pragma once
// TfmEntDateR, the period dialog "期間指定": a start and an end date with
// year, month and week steps, the period with its weekdays and length, and
// the checks of OK (dlog_range_dialogs.h holds the rules). Callers use
// AskPeriod, or make it, set model().StartDate/EndDate and exec it.

#include <QDialog>

#include <string>

#include "screens/racelist/dlog_range_dialogs.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zelq {

class DateEdit8;

class TfmEntDateR : public QDialog {
  Q_OBJECT

 public:
  explicit TfmEntDateR(QWidget* parent = nullptr);
  ~TfmEntDateR() override;

  EntDateRModel& model() { return model_; }
  DateEdit8* edit(EntDateRModel::Side s) const { return s == EntDateRModel::kStart ? start_ : end_; }
  QLabel* periodLabel() const { return label_; }
  QPushButton* button(const char* name) const;
  QCheckBox* largeBox() const { return large_; }
  int scalePercent() const { return percent_; }

  int exec() override;
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Act(void (*op)(EntDateRModel&));
  void Act(EntDateRModel::Side s, void (EntDateRModel::*op)(EntDateRModel::Side, int), int delta);
  void ReadEdits();
  void ShowModel();
  void ShowLabel();
  void OkClick();
  void LargeClick(bool on);

  EntDateRModel model_;
  DateEdit8 *start_, *end_;
  QLabel* label_;
  QPushButton* ok_;
  QCheckBox* large_;
  int percent_ = 100;
  double baseFont_ = 0;
  bool filling_ = false;
};

// Asks for a period: *start and *end in (shown when they are dates), the
// chosen period out; false (both unchanged) after cancel.
bool AskPeriod(QWidget* parent, std::string* start, std::string* end);

}  // namespace zelq
