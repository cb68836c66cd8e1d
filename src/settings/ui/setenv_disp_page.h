#pragma once
// Page 9 "画面" of "環境設定", "画面表示": the table font and cell size, the
// three background colours, the exit confirmation, the tool bar, the profit
// colours, the hints and the enlargement of the screens.

#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"

namespace zelq {

class DispModePage : public SetEnvPage {
 public:
  DispModePage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  // "全子画面の拡大設定一覧": the screen text-size list.
  void spbWinListClick();

 private:
  OptionBindings bindings_;
  ColorSample* stBackColor_;
  ColorSample* stBackColor2_;
  ColorSample* stBackColor3_;
};

}  // namespace zelq
