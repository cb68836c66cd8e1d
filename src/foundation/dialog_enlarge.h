#pragma once
// The stored "拡大" switches of the shared dialogs that carry no enlarge
// control of their own: only the screen text-size list sets them. The
// program installs how a screen number's switch is read; until then every
// dialog shows at its own size.

#include <functional>

namespace zelq {

inline constexpr int kSelDenScreen = 25;   // "出馬表ファイル選択"
inline constexpr int kFindScreen = 77;     // "検索・置換文字列の入力"
inline constexpr int kSelFileScreen = 84;  // "ファイル選択"
inline constexpr int kEntJvsdScreen = 85;  // "データ登録等"

void SetDialogEnlargeReader(std::function<bool(int screen)> read);
bool DialogEnlarged(int screen);

}  // namespace zelq
