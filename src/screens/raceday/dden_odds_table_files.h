#pragma once
// The race-day menu's popularity tables of the current odds for the races
// chosen in the race selection ("<<オッズ人気順一括出力>>" of the bet and odds
// output pop-up), by the menu item's tag:
//   100  the popularity matrix, "XR" + race key + ".CSV"
//   101  the exacta matrix, "XU" + race key + ".CSV"
//   116  the trio list by odds, "N3R" + race key + ".CSV"
//   117  the trifecta list by odds, "N3T" + race key + ".CSV"
// in the second CSV folder (the text output folder when that is not set).
// Tag + 500 is the clipboard form: tab-separated tables, each headed by the
// race data line, collected on the clipboard for a spreadsheet; no file
// stays on disk. Each run shows the progress bar and its stop button.

#include <string>

namespace zelq {

class TDden;
struct RaceTable;

enum OddsTableOutputKind : int {
  kOddsTablePopularityMatrix = 100,
  kOddsTableExactaMatrix = 101,
  kOddsTableTrio = 116,
  kOddsTableTrifecta = 117,
  kOddsTableClipboard = 500,  // added to a kind
};

// The race data line before a table: race id, "mm月", "dd日", racecourse,
// race number + "R", short name, "hh:mm発走", runners + "頭", track and
// distance, joined by a tab or a comma.
std::string RaceHeaderCsvLine(const RaceTable& row, bool tab);

// The menu items' tags; another tag does nothing.
void OutputDayOddsTables(TDden& menu, int tag);

}  // namespace zelq
