#pragma once
// The settings dialog in the screen registry (SetEnvDialogReq), and the
// comment editor's "【設定】 定型文の作成", which opens it at the template page.

namespace zelq {

class ScreenRegistry;

void RegisterSetEnvScreens(ScreenRegistry& registry);

}  // namespace zelq
