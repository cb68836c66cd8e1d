#pragma once
// The pop-up menu of the main form's check-sire list. Its two items that
// take a sire of the list as a mare are shown only with the setting
// "チェック種牡馬の色分けを繁殖牝馬にも反映させる(色分け機能のみ対応/非サポート機能)"
// (MAIN_WINDOW WindowFlag character 41 "1").

#include <string_view>

namespace zelq {

class SharedState;

inline constexpr std::u8string_view kCheckKettoAsDamPedigree = u8"繁殖牝馬として血統表を検索する(&B)";
inline constexpr std::u8string_view kCheckKettoAsDamOffspring =
    u8"繁殖牝馬として馬データ検索で産駒を検索";

// Whether the two mare items are shown when the pop-up opens.
bool CheckKettoDamItemsVisible(const SharedState& state);

}  // namespace zelq
