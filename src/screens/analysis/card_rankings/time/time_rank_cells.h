#pragma once
// The look of every cell of the time ranking's grid dgDtrk, decided without
// a widget: the title row (the ranking kind's key items, the free-sort
// item, mark symbols, external-index titles) and each of the 86 items of a
// ranked run (text, colours, font, the check-horse badge, course-group
// labels). One delegate paints the grid from it.

#include <string>

#include "foundation/flag_string.h"
#include "foundation/grid_shape.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

class RaceCard;

// The display switches the cells read.
struct TimeRankDrawState {
  bool stripes = false;
  bool underline = false;
  bool kmh = false;               // "速度を時速(km/h)表示にする"
  bool noResults = false;         // "結果を表示しない"
  bool commentFont = false;       // [MAIN_WINDOW] WindowFlag 39
  bool checkHorseColour = false;  // [MAIN_WINDOW] WindowFlag 25
};
// The switches of the window's flag string and the main settings.
TimeRankDrawState ReadTimeRankDrawState(const FlagString& windowFlag);

struct TimeRankCellArgs {
  int gridRow = 0;  // 0 the title row; row r shows row entry r - 1
  int column = 0;
  bool fixed = false;  // inside the fixed columns
  bool focused = false;
  bool currentRow = false;
};

// Today's race as the cells read it.
struct TimeRankToday {
  uint8_t cardKind = 0;
  std::string raceKey;  // 8 characters
  std::string year;     // two digits
};
TimeRankToday TimeRankTodayOf(const RaceCard& card);

CellPaint TimeRankCell(TimeRank& rank, const TimeRankToday& today, TimeRankSource& source,
                       const TimeRankDrawState& s, const TimeRankCellArgs& a);
// The title-row text of an item.
std::string TimeRankTitleText(TimeRankSource& source, int item);

// The grid's counts: the title row and a row a ranked run, a column an entry
// of the column map; none without a ranking. The window's delegate paints
// every cell from TimeRankCell.
class TimeRankGrid : public PaintedGridSource {
 public:
  explicit TimeRankGrid(TimeRank* const& rank) : rank_(rank) {}
  int RowCount() const override {
    return rank_ == nullptr ? 0 : static_cast<int>(rank_->rows().size()) + 1;
  }
  int ColumnCount() const override {
    return rank_ == nullptr ? 0 : static_cast<int>(rank_->columns.size());
  }

 private:
  TimeRank* const& rank_;
};

// `TfmDtrk.SpeedInUnit`: metres per second, or km/h with that switch.
inline double SpeedInUnit(double metresPerSecond, bool kmh) {
  return kmh ? metresPerSecond * 3.6 : metresPerSecond;
}

// Item 80's running-style name of the run (the first four finishers'
// styles, the others' positions); empty for a style above 5 or no arrival.
std::string TimeRankStyleName(const OS_UD& run);
// The jockey-change test of items 21 and 33.
bool TimeRankJockeyChanged(const O_UD& runner, const OS_UD& run);

// The text of a comment item (34 to 47, 51, 52) of a runner's run, read
// from the comment stores; empty for any other item.
std::string CommentCellText(const TimeRankToday& today, int item, const O_UD& runner,
                            const OS_UD& run);

// dgDtrkGetEditText: asked with "コメント" on a data row whose column shows a
// comment item, the whole comment; in every other case nothing.
std::string TimeRankEditText(TimeRank& rank, TimeRankSource& source, int column, int gridRow,
                             std::string_view request);

}  // namespace zelq
