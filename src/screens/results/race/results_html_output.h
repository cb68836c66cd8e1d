#pragma once
// The HTML outputs of the results window: the race header, the full results
// table, the list tables of the top finishers (with pedigree, type and
// previous-run columns in some variants) and the laps-and-payouts block.
// Each returns whole lines ending in CR LF. Names, marks and other data
// texts are escaped where they are inserted; the markup is written as is.
// The lap, payout and horse-mark settings are the output menu's ticks
// ([SEISEKI] "WindowFlag" 10-12).

#include <string>
#include <vector>

#include "screens/results/race/results_text_output.h"

namespace zelq {

class ResultsScreen;

std::string WriteRaceHeaderHtml(const S_SD& sd);
std::string WriteResultsHtml(const S_SD& sd);
std::string WriteLapsPayoutsHtml(const ResultGuideTexts& guide);
// The list table of mode (mode mod 100: 20-22 plain, 30-34 pedigree and
// type, 35-39 pedigree, 40-44 pedigree and previous run; top 5, top 3 or
// all). Runners' horse-master and previous-run data are loaded as needed.
std::string WriteTopListHtml(ResultsScreen& screen, int mode, const ResultGuideTexts& guide);

// The list items of mode mod 100 before filtering.
std::vector<int> TopListItems(int m);
// The items kept: item 22 (the horse mark) only with the mark setting on.
std::vector<int> FilterHtmlItems(const std::vector<int>& items, bool markOn);
// The rows of the list: 5, 3 or every runner, never beyond the runners
// except that a top-5 or top-3 list keeps its 5 or 3 rows; every runner
// tied with the last row's place adds a row.
int TopListRowCount(const S_SD& sd, int m);

}  // namespace zelq
