#pragma once
// Page 21 of "環境設定", "時系列オッズ": the output folder of the time-series
// CSV files, the four pick conditions PART 1 to PART 4 (a click on the
// text, "変更" or a double click on the PART label opens
// "指定時系列オッズの条件設定" for the row) and the three thresholds that make
// an interval abnormal (settings/jikei_conditions.h).

#include <array>

#include "settings/ui/setenv_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelq {

class JikeiPage : public SetEnvPage {
 public:
  JikeiPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  // Opens the condition dialog for row 0..3.
  void EditCondition(int row);
  QLabel* conditionLabel(int row) const { return lbJICD_[static_cast<size_t>(row)]; }
  QPushButton* editButton(int row) const { return edit_[static_cast<size_t>(row)]; }

 private:
  void ShowConditions();

  QLineEdit* edJikeiOutFolder_ = nullptr;
  std::array<QLabel*, 4> lbJICD_{};
  std::array<QPushButton*, 4> edit_{};
  std::array<QCheckBox*, 3> checks_{};
  std::array<QSpinBox*, 3> values_{};
};

}  // namespace zelq
