#pragma once
// How the head-to-head table's cells look, decided without a widget: the
// runner grid's colours and fonts, the meeting grid's header rows, the race
// comment row and the coloured pieces of a runner's cell in each display
// mode. The grids' delegate only paints what these return (CellPaint of the
// race card's grids); the pieces of a meeting cell are laid out one after
// another in the grid's character width, so a test can read them in order.

#include <string>
#include <string_view>

#include "screens/matchups/taisen_cells.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

struct O_UD;
struct OS_UD;

// The switches and sizes that decide the look of both grids.
struct TaisenLook {
  bool stripes = false;            // "背景色をストライプ表示にする"
  bool raceMarkColour = false;     // "レース印の指定色をレース名に反映させる"
  bool odds = true;                // "単勝オッズを表示する"
  bool commentFont = false;        // the main form's comment-font setting
  int mode = 0;                    // 0..15
  int markSet = 1;                 // 1..8
  int charWidth = 7;               // pixels of one single-byte character
  Color gridBack = 0xFFFFFF;       // GridBgColor(false)
  Color gridAlternate = 0xFFFFFF;  // GridBgColor(true)
};
// The look with the colours of the settings.
TaisenLook ReadTaisenLook(bool stripes, bool raceMarkColour, bool odds, int mode, int markSet);

// The background of grid row `row`: the alternate colour on even rows with
// stripes.
Color TaisenRowColor(const TaisenLook& look, int row);

// What the runner grid shows of one card runner (the parts that come from
// the card and the user's data besides the runner record).
struct TaisenRunnerFacts {
  int position = 0;      // 1-based, card order
  std::string yy;        // the card race's two-digit year (for the age)
  int checkType = -1;    // CheckHorseType, -1 no check horse
  Color nameBack = 0;    // CheckHorseNameBack of the row colour
  Color jockeyBack = 0;  // GetCKColor kind 0 of the row colour
};
// The facts of runner `position` of a card race run in "yy".
TaisenRunnerFacts CardRunnerFacts(const O_UD& runner, int position, std::string_view yy,
                                  const TaisenLook& look);

// Runner grid: rows 0 to 3 (titles in row 3), the race comment row and the
// cell of `col` of a runner row.
CellPaint TaisenRunnerTitleCell(int row, const std::string& title);
CellPaint TaisenRunnerCommentCell(int col);
CellPaint TaisenRunnerGridCell(const TaisenLook& look, const O_UD& runner,
                               const TaisenRunnerFacts& facts, int col);

// Meeting grid: header row 0 to 3 of a column whose race is `run`; `mark`
// its race mark of the selected kind (6 characters, blank when none);
// `cardDay` the card race's day number.
CellPaint TaisenHeaderCell(const TaisenLook& look, int row, const OS_UD& run, std::string_view mark,
                           int cardDay);
// The race comment row of a column.
CellPaint TaisenCommentRowCell(const std::string& comment);
// The cell of a runner row: `run` null when the runner did not run in the
// race; `row` the grid row (for the stripes).
CellPaint TaisenMeetingCell(const TaisenLook& look, int row, const OS_UD* run,
                            const TaisenCellExtras& x);

}  // namespace zelq
