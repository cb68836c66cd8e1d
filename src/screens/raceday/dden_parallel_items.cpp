/*
 * Turns races into the cells of the side-by-side grids and works out their columns, arrow-key
 * moves and window width. BuildParallelColumns picks the items to show; ParallelTitleCell then
 * gives a column's heading and ParallelCell a race's cell. The table kParallelItems links this
 * view to the list view: most cells are handed to RaceListCell under the list item's number, and
 * only the race number, the video items and the check-horse count are drawn here. No state is kept
 * between calls.
 */
#include "screens/raceday/dden_parallel_items.h"

#include <algorithm>

#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

struct ParallelItemInfo {
  const char8_t* title;
  int width;
  int listItem;  // the list view's item of the same fact
};

// The position in the table is the item number, so a row inserted in the middle would shift the
// hidden flags and the item constants. The titles M1 to M8 are never shown, as ParallelItemTitle
// answers items 18 to 25 with the mark symbols first.
const ParallelItemInfo kParallelItems[kParallelItemCount] = {
    {u8"Ｒ", 2, 1},      {u8"レース", 12, 2},  {u8"コース", 6, 3},  {u8"頭", 2, 4},     {u8"買", 2, 5},
    {u8"発走", 5, 6},    {u8"R印1", 4, 7},     {u8"R印2", 4, 12},   {u8"R印3", 4, 13},  {u8"映", 2, 8},
    {u8"Ｃ", 2, 9},      {u8"Rコメ", 6, 10},   {u8"状", 2, 14},     {u8"天候", 4, 15},  {u8"成", 2, 16},
    {u8" ﾏｰｸ", 5, 17},   {u8" ﾏｰｸS", 6, 18},   {u8"除", 2, 19},     {u8"M1", 2, 20},    {u8"M2", 2, 21},
    {u8"M3", 2, 22},     {u8"M4", 2, 23},      {u8"M5", 2, 24},     {u8"M6", 2, 25},    {u8"M7", 2, 26},
    {u8"M8", 2, 27},     {u8"パ", 2, 28},
};

// Must hold each item number once; an item left out here gets no column, whatever its hidden flag
// says.
constexpr int kParallelOrder[kParallelItemCount] = {0,  1,  2,  15, 16, 12, 13, 3,  17, 4,  5,  10, 6, 7,
                                                    8,  18, 19, 20, 21, 22, 23, 24, 25, 14, 26, 9,  11};

// Colours ($BBGGRR).
constexpr Color kParallelGrey = 0x808080;
constexpr Color kParallelWhite = 0xFFFFFF;
constexpr Color kParallelMaroon = 0x000080;
constexpr Color kParallelYellow = 0x00FFFF;

bool ParallelValid(int item) { return item >= 0 && item < kParallelItemCount; }

void ParallelVideoCell(const RaceTable& race, int item, const ListRaceFacts& facts, ListCellLook& look) {
  // A cancelled race is forced to 14, whose last digit 4 has no sign below, so its cell stays
  // blank even when body weights are in.
  const int state = IsCancelledKind(race.DataKind) ? 14
                    : item == kParallelVideo      ? race.RaceVideoState
                                                  : race.PaddockVideoState;
  if (state < 0) {
    look.text = SJ(u8"？");
    look.brush = kParallelYellow;
    return;
  }
  static const char8_t* const kCells[] = {u8"", u8"－", u8"○", u8"CK"};
  // Only the last digit picks the sign: 2 and 12 both give the circle, and 4 to 9 leave the text
  // empty.
  const int n = state % 10;
  if (n < 4) look.text = detail::SjisFromU8(kCells[n]);
  if (state == 1 || state == 11) look.textColor = kParallelGrey;
  // The paddock cell of a race not offered (yet) tells that today's body
  // weights are in.
  if (item == kParallelPaddockVideo && facts.today && facts.bodyWeights && (n == 1 || state == 0)) {
    look.text = SJ(u8"体");
    look.textColor = kParallelGrey;
  }
}

}  // namespace

std::string ParallelItemTitle(int item) {
  if (item >= kParallelMark1Count && item <= kParallelMark8Count) {
    return MarkSymbolText(item - kParallelMark1Count + 1);
  }
  return ParallelValid(item) ? detail::SjisFromU8(kParallelItems[item].title) : std::string();
}

int ParallelItemWidth(int item) { return ParallelValid(item) ? kParallelItems[item].width : 2; }

// With unit 7 and cell size 1, an item 12 characters wide gets 12 * 7 + 1 + 5 = 90 pixels.
int ParallelColumnWidth(int item, int unit, int cellSize) { return ParallelItemWidth(item) * unit + cellSize + 5; }

int ListItemOfParallel(int item) { return ParallelValid(item) ? kParallelItems[item].listItem : -1; }

std::vector<int> BuildParallelColumns(std::string_view hidden, bool videoShown) {
  std::vector<int> out;
  for (const int item : kParallelOrder) {
    // An item beyond the end of the flag text counts as shown, so a short or empty text hides
    // nothing.
    const bool isHidden = static_cast<size_t>(item) < hidden.size() && hidden[static_cast<size_t>(item)] == '1';
    if (item > 0 && isHidden) continue;
    if ((item == kParallelVideo || item == kParallelPaddockVideo) && !videoShown) continue;
    out.push_back(item);
  }
  return out;
}

ListCellLook ParallelTitleCell(int item) {
  ListCellLook look;
  look.text = ParallelItemTitle(item);
  look.brush = kParallelGrey;
  look.textColor = kParallelWhite;
  look.bold = true;
  return look;
}

ListCellLook ParallelCell(const RaceTable& race, int item, const ListRaceFacts& facts, const ListCellStyle& style) {
  ListCellLook look;
  look.brush = style.background;
  switch (item) {
    case kParallelRaceNo:
      look.text = StrFormat("%2d", race.RaceNo);
      look.brush = kParallelGrey;
      look.textColor = kParallelWhite;
      return look;
    case kParallelVideo:
    case kParallelPaddockVideo:
      ParallelVideoCell(race, item, facts, look);
      return look;
    case kParallelCheckHorses:
      if (race.CheckHorseCountOfRace > 0) look.text = StrFormat("%2d", race.CheckHorseCountOfRace);
      look.textColor = kParallelMaroon;
      return look;
    default:
      return ParallelValid(item) ? RaceListCell(race, ListItemOfParallel(item), facts, style)
                                 : look;
  }
}

ParallelPlace ParallelArrowTarget(int meetings, const std::array<int, 3>& counts, int grid, int row, bool right) {
  const int n = std::min(meetings, 3);
  if (n <= 1 || grid < 0 || grid >= n) return {};
  int target = 0;
  if (right) {
    target = grid < n - 1 ? grid + 1 : 0;
    if (grid == n - 1) ++row;
  } else {
    target = grid > 0 ? grid - 1 : n - 1;
    if (grid == 0) --row;
  }
  const int count = counts[static_cast<size_t>(target)];
  // The lower limit is applied last, so row 1 comes out even for a column without races. From grid
  // 2, row 4 of three grids, right gives grid 0, row 5; from grid 0, row 1, left gives row 0,
  // raised to 1.
  return ParallelPlace{target, std::max(std::min(row, count), 1)};
}

int MeetingWindowWidth(char mode, bool parallel, int meetings, int gridWidth, int savedWidth, int widthLimit,
                       int toolsWidth) {
  // Tested before the view, so the saved width serves the list view too, and it is not raised to
  // the tool bar's width.
  if (mode == '2') return savedWidth > 0 ? savedWidth : widthLimit;
  if (!parallel) return widthLimit;
  // Never narrower than the tool bar.
  const int grids = mode == '1' ? 3 : std::clamp(meetings, 1, 3);
  // Two meetings with grids of 300 need 2 * 300 + 18 = 618, which a tool bar of 700 raises to 700.
  // A day without meetings is measured as one grid.
  return std::max(toolsWidth, grids * gridWidth + 18);
}

}  // namespace zelq
