#pragma once
// The text an item of the card analysis writes for a runner in the plain
// output forms: CSV, tab-separated text and the work-data lines. An item
// writing several fields writes all of its separators even without data.

#include <string>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

enum class AdenTextForm { kCsv, kTab, kWork };

// The separator of the form: ",", TAB, none.
std::string_view AdenFormSeparator(AdenTextForm form);

// The text of item `item` for runner `d`; `row` is the runner's grid row
// (item 147). Empty for a code that is no item.
std::string AdenItemText(const CardAnalysis& a, const TADen& d, int item, AdenTextForm form,
                         int row = 0);

// Sibling k (1..5) of the runner, looked up in the horse index by the dam
// on first use; UXPtr -1 when there is none.
UmaIndexEntry FindAdenSibling(const TADen& d, int k);

// The race key of the runner's race (racecourse, year, meeting, day, race).
std::string AdenRaceKey(const CardAnalysis& a, const TADen& d);

// The index of a runner in the analysis's Runners, -1 for one outside.
int AdenRunnerIndex(const CardAnalysis& a, const TADen& d);
// The items that need the previous runs and give their empty form
// before (the comment items of the previous run aside).
bool IsAdenPrevItem(int item);
// The text of such an item once the previous runs are read
// (aden_prev_item_text.cpp).
std::string AdenPrevItemText(const CardAnalysis& a, const TADen& d, int item, AdenTextForm form);
// The demotion test and the entry-vote order of a runner, looked up once
// into its KokyuCache and VoteCache.
bool AdenIsDemotionCached(const CardAnalysis& a, const TADen& d);
int AdenVoteOrderCached(const CardAnalysis& a, const TADen& d);

}  // namespace zelq
