#pragma once
// The race-day menu's list view (one row per race of the day): its 29 items
// with their captions, headers and widths, the column map the hidden flags
// leave, the rows in list order, the interval between post times, and the
// look of every cell. The window draws what these give.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "screens/raceday/dden_race_table.h"

namespace zelq {

inline constexpr int kRaceListItemCount = 29;

// The race list's items by the codes that the stored hidden flags use
// (0..28), named after their names.
// clang-format off
enum RaceListItemCode : int {
  kRaceListPlace = 0, kRaceListRaceNo = 1, kRaceListRaceName = 2, kRaceListCourse = 3,
  kRaceListRunners = 4, kRaceListTickets = 5, kRaceListStartTime = 6, kRaceListRaceMark1 = 7,
  kRaceListVideo = 8, kRaceListCheckHorses = 9, kRaceListRaceComment = 10,
  kRaceListRaceInterval = 11, kRaceListRaceMark2 = 12, kRaceListRaceMark3 = 13, kRaceListGoing = 14,
  kRaceListWeather = 15, kRaceListResultState = 16, kRaceListCourseMark = 17,
  kRaceListCourseMarkS = 18, kRaceListExcluded = 19, kRaceListMark1Count = 20,
  kRaceListMark2Count = 21, kRaceListMark3Count = 22, kRaceListMark4Count = 23,
  kRaceListMark5Count = 24, kRaceListMark6Count = 25, kRaceListMark7Count = 26,
  kRaceListMark8Count = 27, kRaceListPaddockVideo = 28,
};
// clang-format on
// The default "HideFlag" of [DENMA_MENU]: items 0-10 shown.
inline constexpr std::string_view kDefaultListHidden = "00000000000111111111111111111";
// The default "HideFlag2": the parallel grids' items 0-6 and 9 shown.
inline constexpr std::string_view kDefaultParallelHidden = "000000011011111111111111111";

struct ListItemInfo {
  const char8_t* caption;  // the item menu's caption
  const char8_t* header;   // row 0; items 20-27 take their mark set's symbol
  int width;               // characters
};

// Item 0..28; item 0 for anything else.
const ListItemInfo& ListItem(int item);
// The header text of an item (code page 932).
std::string ListItemHeader(int item);

// The parallel grids' 27 items as their item menu names them ("レース番号"
// .. "パドック映像"); empty for anything else.
inline constexpr int kParallelItemCount = 27;
// The parallel grids' items by the codes of "HideFlag2".
// clang-format off
enum ParallelItemCode : int {
  kParallelRaceNo = 0, kParallelRaceName = 1, kParallelCourse = 2, kParallelRunners = 3,
  kParallelTickets = 4, kParallelStartTime = 5, kParallelRaceMark1 = 6, kParallelRaceMark2 = 7,
  kParallelRaceMark3 = 8, kParallelVideo = 9, kParallelCheckHorses = 10, kParallelRaceComment = 11,
  kParallelGoing = 12, kParallelWeather = 13, kParallelResultState = 14, kParallelCourseMark = 15,
  kParallelCourseMarkS = 16, kParallelExcluded = 17, kParallelMark1Count = 18,
  kParallelMark8Count = 25, kParallelPaddockVideo = 26,
};
// clang-format on
const char8_t* ParallelItemCaption(int item);

// "表示項目▼": the hidden flags ('1' hidden) with `item` shown or hidden.
// The list's items 2-28 and the parallel grids' items 3-26 can be chosen
// (the fixed ones and anything else leave the flags as they are); false
// when nothing changed.
bool SetItemShown(std::string& hidden, int item, bool shown, bool parallel);

// The items of the list's columns in the list's order: items 0 and 1 always,
// the others when not hidden ('1' in `hidden`, counted from item 0), the
// video items 8 and 28 only while `videoShown`.
std::vector<int> BuildListColumns(std::string_view hidden, bool videoShown);

// Column widths the user can keep: items 7, 12, 13, 17 and 18, stored in the
// column-width list under "008" + tab "000" + the item as "%6.6d".
bool ListWidthKept(int item);
// The stored width of a kept item, at most `limit`; 0 when none.
int StoredListColumnWidth(int item, int limit);
struct ListColumnWidth {
  int item = 0;
  int width = 0;         // as the grid has it
  int defaultWidth = 0;  // as the layout gives it
};
// The widths of the kept items that differ from their defaults replace every
// stored width of the list.
void SaveListColumnWidths(const std::vector<ListColumnWidth>& columns);
// The comment column's width when it takes the rest of the grid: the grid
// width less the other columns, the scroll bar, a pixel per column and 7;
// its default when that is under 80 pixels.
int StretchedCommentWidth(int gridWidth, int otherColumns, int scrollBar, int columnCount,
                          int defaultWidth);

// The visible race of grid row `row` (row 0 is the header): rows 1..count,
// read backwards when descending; -1 outside.
int ListRowIndex(int row, int count, bool ascending);

// Minutes from the nearest earlier post time of another visible race that
// is not void or cancelled; -1 when none, for a void or cancelled race, or
// for an index outside the list. `sameTime` tells whether another race
// starts at the same minute.
int RaceInterval(const std::vector<const RaceTable*>& visible, int visibleIndex, bool* sameTime);

// What the window reads for one race before drawing its cells.
struct ListRaceFacts {
  bool today = false;        // the shown day is today
  bool postPassed = false;   // today and the current minute is later than post time - 1
  bool win5 = false;         // one of the day's WIN5 races
  int interval = -1;         // RaceInterval
  bool sameTime = false;
  std::string comment;       // the race comment
  int excluded = 0;          // horses excluded at the entry vote
  std::array<int, 8> markCounts{};  // marked runners per horse-mark set; -1 set off
  bool bodyWeights = false;  // today's horse-weight file of the race is there
  std::string courseGroups;  // codes of the course groups of the race's course
};

// The grid's own colours.
struct ListCellStyle {
  Color background = 0xFFFFFF;
  bool placeColours = true;   // not "場所による色分けをしない"
  std::string meetingKeys;    // the day's meeting keys in meeting order
};

// How one cell looks. `labels`: the race's course-group labels (long for
// item 17, short for 18) are drawn instead of a text.
struct ListCellLook {
  std::string text;
  Color brush = 0xFFFFFF;
  Color textColor = 0x000000;
  bool bold = false;
  bool centred = false;
  bool labels = false;
};

ListCellLook ListHeaderCell(int item, int sortKey);
ListCellLook RaceListCell(const RaceTable& race, int item, const ListRaceFacts& facts,
                          const ListCellStyle& style);

}  // namespace zelq
