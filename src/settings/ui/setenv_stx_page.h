#pragma once
// Page 3 "基準ﾀｲﾑ" of "環境設定", "基準タイム": the standard-time file with
// its history, the corrected-time mode and colouring, the additional time,
// the race card's colour base, the download server and the date of the
// last standard-time file.

#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"

class QComboBox;

namespace zelq {

class StxModePage : public SetEnvPage {
 public:
  StxModePage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void AfterLoad() override;
  void StoreControls() override;

  void btnCnfStimeFileClick();
  // In developer mode the box's hint names the chosen server's address.
  void cbxServerNoChange(int choice);

 private:
  OptionBindings bindings_;
  QComboBox* cbxStimeFile_;
  QComboBox* cbxServerNo_;
  QLabel* lbStimeDate_;
};

}  // namespace zelq
