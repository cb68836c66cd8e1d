#pragma once
// Page 6 of "環境設定", "PATソフト・その他オッズ": the folders and log files
// of other programs' odds, each with its switch; and the standard-time file
// box of page 3 "基準タイム" (the page's other settings are not built yet).

#include <array>

#include "settings/setenv_folders.h"
#include "settings/ui/setenv_page.h"

class QCheckBox;
class QComboBox;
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

class StxModePage : public SetEnvPage {
 public:
  StxModePage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  void btnCnfStimeFileClick();

 private:
  QComboBox* cbxStimeFile_;
};

}  // namespace zelq
