#pragma once
// The text of a runner item (card_items.h) for one runner of a race card,
// for each output kind: the screen (0), CSV (1), HTML (2) and formatted
// text (3 and above). The grid and every card output call it.
//
// CSV texts are trimmed, and the items of IsCsvQuotedRunnerItem pass
// through QuoteCsvField. HTML texts are ready for a cell: their characters
// are escaped, and the body weight (item 9) closes its cell and opens the
// next one, so that CSV and HTML always get two fields from it.

#include <string>

#include "store/uma_index_entry.h"

namespace zelq {

class RaceCard;

// Runner n is 1-based; 0 or beyond the runner list gives the empty text,
// as does a code outside 0 to 248. Lookups that are kept on the runner row
// (sale text, name meaning, siblings) are made on first use.
std::string RunnerItemText(RaceCard& card, int item, int runner, int outputKind);

// Comment text of a comment item (37 to 54, 65 to 72) of runner n, empty
// when none; raw (neither trimmed nor quoted).
std::string RunnerCommentText(const RaceCard& card, int item, int runner);

// The horse index entry of the n-th (1 to 5) sibling of runner `runner`,
// by earned money; false when there is none. The sibling list is asked
// once per runner and kept on its row ("--" when the horse has none).
bool SiblingEntry(RaceCard& card, int runner, int n, UmaIndexEntry& entry);
// "主な兄弟馬で未勝利の兄弟馬名も表示する": siblings without a win are named too.
bool ShowUnwonSiblings();
// The pedigree tab shows the siblings in place of items 17 to 20 (as 78 to
// 81): the item a column's code stands for.
int SiblingModeItem(const RaceCard& card, int item);

// The text of a past-run set placeholder shown as one column (expansion
// switched off): "過去走" and the set letter, or the 60-run views' labels.
std::string PastRunPlaceholderText(int item);

}  // namespace zelq
