#pragma once
// Today's horse marks set from the time ranking: one runner from a mark
// cell, every runner above or below the cursor row, every runner by its
// rank in the display order, and clearing the card's marks; and the
// palette menus those commands are chosen from. Marks go through the
// card's own store writes, so a runner shows only what its store took.

#include <string>
#include <vector>

namespace zelq {

class RaceCard;
class TimeRank;

// One item of a palette menu; `newColumn` begins a new column of the menu.
struct TimeRankMenuItem {
  std::string caption;
  int tag = 0;
  bool newColumn = false;
  bool separator = false;
};

// `TfmDtrk.FillMarkPopup`: the palette of the set, Tag = the mark's index
// (the caller appends "クリア(&C)" and "入力(&E)").
std::vector<TimeRankMenuItem> FillMarkPopup(int set);
// `TfmDtrk.FillBulkMarkMenu`: the palette, Tag = index + set × 100 +
// direction × 1000 (direction 0 from the cursor up, 1 down).
std::vector<TimeRankMenuItem> FillBulkMarkMenu(int set, int direction);
// `TfmDtrk.FillBulkMarkMenuWithInput`: the same, a separator and "[入力]".
std::vector<TimeRankMenuItem> FillBulkMarkMenuWithInput(int set, int direction);

// "[馬印&n : symbol]" of the Edit menu's set items.
std::string TimeRankSetCaption(int set);
// The grid pop-up's "カーソル以上の [馬印n : symbol] を一括して設定する" (or 以下).
std::string TimeRankBulkCaption(int set, bool down);

// pmUMarkSClick: palette item `tag` of set `set` for the runner of grid
// row `gridRow`. True when the mark was stored.
bool TimeRankMarkRunner(TimeRank& rank, RaceCard& card, int gridRow, int set, int tag);
// mmSetUMarkUpperClick: the bulk item `tag` from the cursor row
// `currentGridRow`, after its question. True when it ran.
bool TimeRankMarkFromCursor(TimeRank& rank, RaceCard& card, int currentGridRow, int tag);
// mmSetUMarkOrderClick: each runner's rank in the display order as its mark
// of set `set` ("01", "02", ...), after the question. True when it ran.
bool TimeRankMarkByOrder(TimeRank& rank, RaceCard& card, int set);
// mmClearAllUMarkSClick: the card's clear of set `tag` (0 every set).
bool TimeRankClearMarks(RaceCard& card, int tag);

}  // namespace zelq
