#pragma once
// How the summary grid's pop-up menu (pmDlogS) adapts to the selection and
// the aggregation kind on show: the range commands alone for a block of
// cells, else the group commands, with the group-name items named after
// the kind's groups.

#include <string>

namespace zelq {

enum SumTitleRange : int { kTitlesAll = 0, kTitlesUpToCursor = 1, kTitlesFromCursor = 2 };
// The caption of a group-name copy item (pmClipAllTitles, tag 0 all,
// 1 up to the cursor, 2 from the cursor) for `kind`: "全ての騎手名を
// クリップボードにコピー" and the like for the kinds 1, 2, 3, 22, 23, 24, 25
// and 78; empty (the item hidden) for the others.
std::string SumTitleCopyCaption(int kind, int tag);
// The caption of a group-name list item (pmListUpperTitles, tags as above)
// for the kinds 1 to 3 ("全ての騎手を騎手一覧画面で一覧" ...); empty for
// the others.
std::string SumTitleListCaption(int kind, int tag);

// "この項目を非表示にする" shows on a user summary tab when the pop-up's
// column shows an item.
inline bool SumHideItemShown(bool userTab, int columnItem) { return userTab && columnItem > 0; }

}  // namespace zelq
