#pragma once
// Inside the grid item writer (results_grid_item_output.h): what one item writes,
// built once for both forms, and the item families, each in its own file.
// A family returns false for an item that is not its own.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/results/race/results_grid_item_output.h"

namespace zelq {

struct GridItemOut {
  std::string html;               // the whole cell; empty: the empty cell
  std::vector<std::string> csv;   // fewer than the item's names: padded empty

  // A built cell (the text is escaped).
  void Cell(std::string_view text, int code, std::string_view fontName = {}, int bgValue = 0,
            int fontValue = 0, std::string_view bgName = {});
  // A plain cell: an opening tag and the escaped text.
  void Plain(const std::string& tag, std::string_view text);
  void Csv(std::string value) { csv.push_back(std::move(value)); }
  // QuoteCsvField of the value.
  void Quoted(std::string_view value);
};

// "yellow", "aqua", "lime" for ranks 1 to 3, else empty.
std::string_view GridRankName(int rank);
// The rank value of ranks 1 to 3 (Top3Color), else 0.
int GridRankValue(int rank);
// A check-list colour as a background value: "none" (below 0) is 0.
int GridColorValue(int color);
// The running style's text colour name: 0 red, 1 and 4 blue, 5 silver.
std::string_view GridStyleColorName(int style);
// "%d".
std::string GridNum(long long v);
// The passing positions of four corners in the running style's colour
// (item 13, and 170 and 175 of another run); nothing when all are blank.
void GridPassingCell(GridItemOut& out, const std::array<uint8_t, 4>& corners, int style);

bool GridResultItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out);
bool GridHorseItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out);
bool GridRunItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out);
bool GridVoteItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out);

}  // namespace zelq
