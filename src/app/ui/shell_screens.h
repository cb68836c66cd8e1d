#pragma once
// The entries of the screen registry that the shell answers itself.

namespace zelq {

class ScreenRegistry;

// "ファイルからのデータ登録": the open-file dialog in the text output folder
// (unless the request names the file), then the registration of its records;
// the modal data editor (EditTextModal).
void RegisterShellScreens(ScreenRegistry& registry);

}  // namespace zelq
