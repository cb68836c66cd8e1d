#pragma once
// The option pages of "環境設定": 3 "基準ﾀｲﾑ", 4 "基本環境", 9 "画面" and
// 18 "項目" (settings/setenv_options.h holds their fields).

class QWidget;

namespace zelq {

class SetEnvModel;
class SetEnvPage;

// The widget of one of the four pages; null for any other page.
SetEnvPage* MakeOptionPage(int page, SetEnvModel& model, QWidget* parent);

}  // namespace zelq
