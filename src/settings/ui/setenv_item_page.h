#pragma once
// Page 18 "項目" of "環境設定", "基本環境・各項目/ヘルプ": the formats of the
// items 日付S and タイムS with a sample each, the help F1 opens, and item
// options of the race card and the lists.

#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"

class QButtonGroup;
class QComboBox;

namespace zelq {

class ItemFormatPage : public SetEnvPage {
 public:
  ItemFormatPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  // The samples follow every change of their combo.
  void cbxDateFormatChange();
  void cbxTimeFormatChange();

 private:
  OptionBindings bindings_;
  QComboBox* cbxDateFormat_;
  QComboBox* cbxTimeFormat_;
  QLabel* lbDateFormatSample_;
  QLabel* lbTimeFormatSample_;
  QButtonGroup* rgHelpType_;
};

}  // namespace zelq
