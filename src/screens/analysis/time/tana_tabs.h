#pragma once
// The time analysis window's rules that need no widgets: the user tabs'
// layouts and titles (kept in TanaSettings(), tana_settings.h), the layout
// commands of a user tab and the stepping through the tabs. Hiding an item
// ("この項目を非表示にする") and the temporarily fixed columns follow the results
// window's rules (HideLayoutItem, AskFixedColumns,
// screens/results/race/results_layout_edits.h): its first shown entry is hidden,
// so a second column of the same item can be hidden too.

#include <optional>
#include <string>
#include <string_view>

#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_settings.h"

namespace zelq {

// The layout of a user tab (0 to 7): the stored one, its default when empty.
std::string TanaTabLayout(const TanaState& state, int userTab);

// ShowTabTitles: user tab n (1 to 8): the stored title trimmed and cut to 20
// bytes at a character boundary, or the full-width digit when empty, with
// "★" in front unless it begins with one.
std::string TanaTabTitle(int n, std::string_view stored);
// The tab after `tab` (Space) or before it (Shift+Space), round the 14 tabs.
int TanaStepTab(int tab, bool back);

// "この画面の項目レイアウトをユーザー設定にコピーする": the columns as a layout
// of shown entries; empty for no columns.
std::string LayoutOfColumns(const TanaColumns& columns);
// "この★タブの名前を変更する": the title to store for an answer, none when it
// is the prefilled text (the stored title, or the full-width tab number).
std::optional<std::string> TanaRenamedTitle(int n, std::string_view stored,
                                            std::string_view answer);

}  // namespace zelq
