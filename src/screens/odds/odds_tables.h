#pragma once
// The three tabular odds exports of one race that the odds window's text
// outputs and the race-day menu's bulk odds export share: the trio table,
// the trifecta table (one line per combination in odds order, with the
// horses' popularity, names and win odds) and the popularity or exacta
// matrix. Comma- or tab-separated lines, code page 932, CR LF.

#include <string>
#include <string_view>
#include <vector>

#include "intake/odds/odds_record.h"
#include "screens/odds/odds_ranks.h"

namespace zelq {

class OutputTextFile;

// What the value column holds: the odds window's display mode 2 (share of
// the pool in percent) or 4 (estimated votes); any other mode the odds.
inline constexpr int kTableValueShare = 2;
inline constexpr int kTableValueVotes = 4;

// The trio table. `list` is the trio list by odds (ListSanrenpukuByOdds);
// an empty one is built here. `names` holds the name of horse n at n-1.
// 0 and nothing written without trio odds; 0 after the header when no trio
// is listed; else 1.
int WriteTrioTable(std::string_view raceKey, const TOddsData& odds, std::vector<std::string>& list, bool tab,
                   int valueKind, OutputTextFile& file, const std::vector<std::string>& names);
// The same for the trifecta list (ListSanrentanByOdds), the horses in
// finishing order, the trio odds of the three last.
int WriteTrifectaTable(std::string_view raceKey, const TOddsData& odds, std::vector<std::string>& list, bool tab,
                       int valueKind, OutputTextFile& file, const std::vector<std::string>& names);

// The popularity matrix (quinella odds, bracket quinella of the horse
// numbers where quinella is not sold) or with `exacta` the exacta matrix
// (column horse first): one column per horse of `columns` (the popularity
// order when its first two slots are empty, then filled here), one row per
// horse of `rows`. False, nothing written, when win odds or the matrix's
// bet type are not loaded.
bool WriteOddsMatrixCsv(std::string_view raceKey, const TOddsData& odds, OddsOrder& columns, const OddsOrder& rows,
                        bool tab, bool exacta, OutputTextFile& file);

}  // namespace zelq
