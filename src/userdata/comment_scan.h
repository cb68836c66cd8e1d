#pragma once
// The comment search of the main menu ("コメント一覧" and "コメント内を検索して
// 一覧", `mmScanRaceCommClick`): the races or runners of a kind's comments
// over a range of years, all of them or those whose comment holds a text,
// handed to the race list.
//
// Kinds: 0 forecast, 1 result, 2 race, 3 KOL stakeholder comments, 4 KOL
// next-race memos.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/busy_scope.h"

namespace zelq {

// The stored keys of the kind's comments of the years `first` to `last`
// (every comment, or with `text` those holding it). False, after its
// message, when the text is a pattern that cannot run.
bool ScanRaceComments(int kind, int first, int last, std::string_view text,
                      std::vector<std::string>* keys);

// The menu command by tag: kind = tag mod 100, a text search for tags 100
// and above. Asks the years ("コメント検索範囲の指定") and the text, then
// lists the races found in the race list, or says that none were found;
// `busy` is on while the years are searched.
void mmScanRaceCommClick(int tag, void* owner, const BusyCallback& busy = {});

}  // namespace zelq
