#pragma once
// What the results grid answers about a cell besides painting it: the full
// text of an item (names cut in the grid, long comments, the text handed to
// other commands), the comment behind a comment item, and the editing of
// the user's comments, check-horse dates and comments from a comment item
// or the comment commands ("結果コメントの入力(&R)", F2, and
// "予想コメントの入力(&Y)"). The stores and editors are the comment and
// check-list ones; this decides which store, key and caption an item uses.

#include <string>

#include "screens/results/race/results_tabs.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

// The comment behind comment item 36-47, 137, 138, 187 or 188 of a runner;
// empty when none or for another item.
std::string GetItemComment(const S_SD& sd, const SU_SD& r, int item);

// The grid text of the comment items (35 the check date, 36 and 42 the
// check-horse comment, the others GetItemComment); empty for other items.
std::string ResultCommentItemText(const S_SD& sd, const SU_SD& r, int item);

// The full text of a runner's item, from the data already loaded for it
// (ResultsScreen::EditText loads it first). With `commentMode` only the
// comment items (36-47, 104, 137, 138, 187, 188) and 213-215 answer.
std::string ResultCellEditText(const S_SD& sd, const SU_SD& r, int item, bool commentMode);

// Edits what stands behind a comment item of a runner. True when something
// may have been stored (the grid repaints); the check-horse items refuse a
// horse that is not a check horse with their message.
bool EditItemComment(const S_SD& sd, const SU_SD& r, int item);

// The tab the comment commands show: `tab` when one of its columns shows
// the result (37, 43) or, with `forecast`, the forecast comment (38, 44);
// else tab 6 "結果コメ" (7 "予想コメ").
int CommentCommandTab(const ColumnMap& map, int tab, bool forecast);

}  // namespace zelq
