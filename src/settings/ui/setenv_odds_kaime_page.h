#pragma once
// Page 8 of "環境設定", "オッズ・買い目": odds-source switches and the bet
// screens' defaults (settings/setenv_bet_pages.h).

#include <map>
#include <string>

#include "settings/ui/setenv_page.h"

class QCheckBox;
class QLabel;
class QMenu;
class QSpinBox;

namespace zelq {

class OddsKaimePage : public SetEnvPage {
 public:
  OddsKaimePage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  // "変更", or a click on the label: the bet types below the label.
  void spbDefKaimeClick();
  QMenu* defKaimeMenu() const { return pmDefKaime_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCheckBox* Box(const char* control, const QString& caption);
  void ShowDefKaime();

  std::map<std::string, QCheckBox*> boxes_;
  QCheckBox* inMark_ = nullptr;
  QCheckBox* inOdds_ = nullptr;
  QSpinBox* areaCount_ = nullptr;
  QLabel* lbDefKaime_ = nullptr;
  QMenu* pmDefKaime_ = nullptr;
};

}  // namespace zelq
