#pragma once
// Page 4 "基本環境" of "環境設定", "基本環境・全般": general behaviour, the
// default age range of horse searches and the rest periods with
// "初期値に戻す".

#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"

namespace zelq {

class BasicEnvPage : public SetEnvPage {
 public:
  BasicEnvPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  // "初期値に戻す": the rest periods back to 10 and 26 weeks.
  void spbInitYasumiClick();

 private:
  OptionBindings bindings_;
  QSpinBox* udAgeLow_;
  QSpinBox* udAgeHigh_;
  QSpinBox* udYasumiS_ = nullptr;
  QSpinBox* udYasumiL_ = nullptr;
};

}  // namespace zelq
