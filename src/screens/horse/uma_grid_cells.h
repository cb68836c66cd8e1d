#pragma once
// The cells of the horse data window's past-run grid (dgUDS), decided
// without a widget: title row and run rows, each item's text, colours, font
// and alignment. The window's delegate only paints what these give.

#include <string>

#include "screens/racecard/card_cell_style.h"

namespace zelq {

// Item codes 0..140; a column list may hold any byte, 255 an empty column.
inline constexpr int kUmaItemCount = 141;

// Where a cell stands: row 0 is the title row, row r shows run r - 1.
struct UmaCellPlace {
  int row = 0;
  bool fixedColumn = false;  // date and meeting columns held in place
  bool focused = false;
  bool currentRow = false;
  bool passesLimit = true;   // false: drawn as failing the display limit, whatever it says
};

// One cell: what CellPaint holds, and the race laps of item 33 of a flat
// race, drawn lap by lap after `lapPad` blanks.
struct UmaCell : CellPaint {
  bool laps = false;
  int lapPad = 0;
  int lapColumnWidth = 0;  // the lap item's column grows to this (0: as it is)
};

// The command of a double click on a run cell.
struct UmaDblClick {
  enum Kind { kNone, kMessage, kJockey, kTrainer, kOwner, kPlacedHorse, kComment, kExtIndex, kRace };
  Kind kind = kNone;
  std::string text;  // the message (code page 932), or the placed horse's name
  std::string key;   // the placed horse's key
  int code = 0;      // jockey, trainer or owner code; the comment item; the index slot
  int run = -1;      // 0-based
};

// Horse-mark set (1..8) of a mark item, else 0.
int UMarkNoOfItem(int item);
// Race-mark set (1..3) of a race-mark item, else 0.
int RMarkNoOfItem(int item);

}  // namespace zelq
