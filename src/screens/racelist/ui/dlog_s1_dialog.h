#pragma once
// TfmDlogS1, the search range dialog "検索範囲の設定": the start date a race
// search reads back from and one of eight range kinds with the end date,
// months or row count beside its item; "期間で指定(F4)" asks the period
// dialog (dlog_range_dialogs.h holds the rules). The caller sets model()'s
// values, may remove item 7, execs it and reads model() on Accepted.

#include <QDialog>

#include <array>

#include "screens/racelist/dlog_range_dialogs.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zelq {

class DateEdit8;

inline constexpr int kDlogS1HelpContext = 24301;

class TfmDlogS1 : public QDialog {
  Q_OBJECT

 public:
  explicit TfmDlogS1(QWidget* parent = nullptr);
  ~TfmDlogS1() override;

  DlogS1Model& model() { return model_; }
  // Takes radio item 7 away (before exec).
  void RemoveItem7();

  int exec() override;
  void done(int result) override;

  QRadioButton* item(int i) const { return items_[static_cast<size_t>(i)]; }
  QGroupBox* rangeGroup() const { return group_; }
  DateEdit8* startEdit() const { return start_; }
  DateEdit8* endEdit() const { return end_; }
  QSpinBox* monthsEdit() const { return months_; }
  QLineEdit* countEdit() const { return count_; }
  QPushButton* button(const char* name) const;
  QMenu* endMenu() const { return endMenu_; }
  QCheckBox* largeBox() const { return large_; }

  void ExecuteClick();
  void PeriodClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadControls();
  void ShowModel();
  template <class Op>
  void Act(Op op);
  void ChooseItem(int i);
  void EndMenuClick(int which);
  void LargeClick(bool on);

  DlogS1Model model_;
  QGroupBox* group_;
  QButtonGroup* radios_;
  std::array<QRadioButton*, 8> items_{};
  DateEdit8 *start_, *end_;
  QSpinBox* months_;
  QLineEdit* count_;
  QPushButton *execute_, *endMenuButton_;
  QMenu* endMenu_;
  QCheckBox* large_;
  int percent_ = 100;
  double baseFont_ = 0;
  bool filling_ = false;
};

}  // namespace zelq
