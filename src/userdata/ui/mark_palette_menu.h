#pragma once
// The horse-mark pop-up every screen shows: the set's palette in columns,
// then the clear and enter items.

#include <functional>

class QMenu;

namespace zelq {

// The palette of set `set` (1..8), at most `limit` marks, as buttons called
// "pmUMarkS<index>" in columns (a new one at marks 15, 31, ...); `chosen`
// gets the mark's index, -2 for "クリア(&C)" and -1 for "入力(&E)".
void AddUmaMarkPalette(QMenu* menu, int set, const std::function<void(int tag)>& chosen,
                       int limit = 1000);

}  // namespace zelq
