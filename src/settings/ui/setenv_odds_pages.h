#pragma once
// Page 6 of "環境設定", "PATソフト・その他オッズ": the folders and log files
// of other programs' odds, each with its switch.

#include <array>

#include "settings/setenv_folders.h"
#include "settings/ui/setenv_page.h"

class QCheckBox;
class QLineEdit;

namespace zelq {

class OtherOddsPage : public SetEnvPage {
 public:
  OtherOddsPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

 private:
  void Browse(int source);

  std::array<QLineEdit*, kOddsSourceCount> edits_{};
  std::array<QCheckBox*, kOddsSourceCount> checks_{};
};

}  // namespace zelq
