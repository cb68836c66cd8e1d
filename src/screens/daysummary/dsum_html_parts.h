#pragma once
// Pieces shared by the day summary's HTML pages (not a public header).

#include <cstdint>
#include <string>

#include "foundation/color.h"

namespace zelq {

class DaySummary;
struct TDsumData;

namespace dsum_html {

// "<TD>　</TD>": a code with nothing to show.
std::string EmptyCell();
// The font colour name of a rank: "red", "blue", "green" for 1-3, "gray"
// for 6-28, else none.
std::string RankFont(int rank);
// The horse of runner cell n of code 58 (popularity), 59 (finishing slot)
// or 60 (number); 0 when the race has no such runner.
int CellHorse(const TDsumData& e, int code, int n);
// The largest runner count of the displayed races, at least 1.
int MaxRunners(const DaySummary& d);
// The number of horse mark sets 2 to `last` in use.
int FurtherMarkSets(int last);
// The check-horse type of the horse key, -1 when it is no check horse.
int CheckType(const std::string& key);
// The cell of code 49 for the horse key ("<TD>　</TD>" for no check horse
// when `blank`, else the empty cell as well).
std::string CheckTypeCell(const std::string& key);
// The horse name cell of the k-th horse (code 18).
std::string HorseNameCell(const TDsumData& e, std::size_t k);

// The cells of codes 52 to 63 of entry `entryIndex`.
std::string RunnerCodeCells(DaySummary& d, int entryIndex, int code);

}  // namespace dsum_html
}  // namespace zelq
