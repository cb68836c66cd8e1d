#pragma once
// The menu items of the horse data window that the header pass renames or
// takes away by mode: the memo and external-file items named after the
// horse, the today's-search items, the jockey item, the odds and bet-memo
// items, "馬印1の設定", the forecast comment and the back/next items.

class QWidget;

namespace zelq {

struct UmaHeader;

// Applies the header model to the window's menu items (found by name).
void ShowHeaderMenus(QWidget* window, const UmaHeader& header);

}  // namespace zelq
