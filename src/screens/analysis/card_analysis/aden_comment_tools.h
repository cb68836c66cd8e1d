#pragma once
// The comment tools of the card analysis's runner grid: the buttons
// "コメント抽出" (the runners with a comment of the cursor column's kind)
// and "コメント検索" (a text searched in it), shown while the tab has a
// comment item, and the widening of the long comment columns to the grid.

#include <vector>

#include "screens/analysis/card_analysis/aden_layout.h"

namespace zelq {

// The extraction condition of comment item `item`: the has-a-comment one
// (`search` false) or the comment search (`search` true); 0 when the item
// has none.
int AdenCommentCondition(int item, bool search);

// The condition of the two buttons for right-grid column `position` (the
// column's comment item, else the tab's first); when that item has none,
// the first that a column of the tab yields. 0 when the tab gives none.
int AdenCommentToolCondition(const AdenLayout& l, int position, bool search);

// Whether the tab shows a comment item (the buttons' panel shows).
bool AdenTabHasComment(const AdenLayout& l);

// The comment items of long texts, which share the grid's spare width.
bool IsAdenLongCommentItem(int item);

// The widths of the right grid's columns once its long comment columns
// share the room left: `widths` the columns' widths, `defaults` their
// default widths, `room` the grid's width less the scroll bar. One or two
// long columns of a tab with a comment item take the rest less one pixel
// per column and 7, half each for two; a share under 80 pixels gives the
// default width. With none or three or more, or columns that do not fit at
// their defaults, the widths stay.
std::vector<int> AdenWidenLongComments(const AdenLayout& l, const std::vector<int>& widths,
                                       const std::vector<int>& defaults, int room);

}  // namespace zelq
