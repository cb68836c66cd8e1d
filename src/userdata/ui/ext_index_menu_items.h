#pragma once
// The definition items of a menu "外部指数の読み込み(&I)", put where the menu
// keeps them: in columns when an item starts one (lists of at most 100
// definitions break every 30th).

#include <functional>
#include <vector>

#include "userdata/external_index_menu.h"

class QMenu;

namespace zelq {

// Inserts `items` at position `at` of `menu` (ClearExtIndexMenu's answer);
// item i is called "mmLoadIndex_" + its tag, hints its file template and
// hands its tag to `chosen`.
void InsertExtIndexItems(QMenu* menu, int at, const std::vector<ExtIndexMenuItem>& items,
                         std::function<void(int tag)> chosen);

}  // namespace zelq
