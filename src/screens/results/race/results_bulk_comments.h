#pragma once
// "全馬に同一内容のコメントを設定する" of the results window: one text given to
// the forecast, result or KOL comment of every runner 1..18, with the
// user's choice for runners that already have one.

#include <string>

#include "screens/results/race/results_screen.h"

namespace zelq {

// The comment kinds of the command (the item's tag modulo 10).
inline constexpr int kBulkForecast = 0;
inline constexpr int kBulkResult = 1;
inline constexpr int kBulkKolStakeholder = 2;
inline constexpr int kBulkKolMemo = 3;

// "予想コメント", "結果コメント", "KOL関係者コメント", "KOL次走へのメモ".
std::string BulkCommentKindName(int kind);

// Asks the text and how existing comments are treated, then stores the
// comment of every runner in horse-number order (no change notices) and
// repaints the grid. Answering 0 to a per-runner question stops the run and
// keeps what was stored; so does a store failure (the store says why). The
// number of comments stored.
int SetAllResultComments(ResultsScreen& s, int kind);

}  // namespace zelq
