#pragma once
// "　[設定] 対象を同一日に限定する" (pmInSameDay): the check item of the
// submenu "前後をマークする(&Z)" that limits the marking of neighbouring rows
// to the same day. It keeps its state in the window's [DLOG] WindowFlag
// and, once toggled, opens its submenu again where it was so that the user
// sees the new state.

#include "foundation/flag_string.h"

class QAction;
class QMenu;

namespace zelq {

// Adds the item to `submenu` (the window's flags outlive the menu).
QAction* AddInSameDayItem(QMenu* submenu, FlagString& flags);

}  // namespace zelq
