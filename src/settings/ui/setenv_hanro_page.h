#pragma once
// Page 16 of "環境設定", "坂路調教": the limits of the hill-training list per
// centre, the lap border, the days loaded first in race-card mode and three
// presets (settings/setenv_jv_pages.h).

#include <array>

#include "screens/lists/training/dhan_hanro_settings.h"
#include "settings/ui/setenv_page.h"

class QLineEdit;
class QSpinBox;

namespace zelq {

class HanroPage : public SetEnvPage {
 public:
  HanroPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

 private:
  void ShowLimits();

  std::array<QLineEdit*, kHanroLimitCount> miho_{}, ritto_{};
  QLineEdit* meLimitLap_ = nullptr;
  QSpinBox* udInitDays_ = nullptr;
};

}  // namespace zelq
