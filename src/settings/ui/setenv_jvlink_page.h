#pragma once
// Page 13 of "環境設定", "JRA-VANデータ登録": JV-Link's own settings, the
// data kinds the registration leaves out and the racing-viewer options
// (settings/setenv_jv_pages.h). With "-nopat" the viewer box gives way to
// its notice.

#include <map>
#include <string>

#include "settings/ui/setenv_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace zelq {

class JvLinkPage : public SetEnvPage {
 public:
  JvLinkPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void AfterLoad() override;
  void StoreControls() override;

  // "&JV-Linkの設定".
  void spbSetJVLinkEnvClick();
  QGroupBox* viewerBox() const { return gbRv_; }
  QLabel* notice() const { return plNotRv_; }

 private:
  QCheckBox* Box(const char* control, const QString& caption, QWidget* parent);
  void EnableViewerOptions();

  std::map<std::string, QCheckBox*> boxes_;
  QLabel* lbJvLink_ = nullptr;
  QGroupBox* gbRv_ = nullptr;
  QLabel* plNotRv_ = nullptr;
};

}  // namespace zelq
