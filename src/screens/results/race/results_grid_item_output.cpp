/*
 * Renders one item of one runner and gives the result as an HTML cell or as CSV fields. Both forms
 * go through GridRender, which validates the runner, lets the context load what the item needs and
 * then asks the item families in turn until one accepts. Families may leave the output empty; the
 * two public functions fill in the blank cell or the missing fields, so columns stay aligned.
 */
#include "screens/results/race/results_grid_item_output.h"

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/html_pieces.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_grid_csv_item_names.h"
#include "screens/results/race/results_grid_item_parts.h"

namespace zelq {

namespace {

const std::string& GridEmptyCell() {
  static const std::string cell = "<TD>" + SJ(u8"　") + "</TD>";
  return cell;
}

// These are the items whose header spans two columns, so their empty form needs two cells as well.
bool GridTwoCellItem(int item) { return (item >= 159 && item <= 162) || (item >= 177 && item <= 180); }

const SU_SD* GridRunnerOf(GridItemContext& ctx, int item, int runner) {
  if (ctx.sd == nullptr || runner < 1 || runner > kResultSlots) return nullptr;
  // Loading has to come before the families read the runner. Horse numbers start at 1, so runner 1
  // is in slot 0.
  if (ctx.prepare && item >= 0 && item < 220) ctx.prepare(runner, item);
  return &ctx.sd->Runners[static_cast<size_t>(runner - 1)];
}

// What the item writes; the families in turn.
GridItemOut GridRender(GridItemContext& ctx, int item, int runner) {
  GridItemOut out;
  const SU_SD* r = GridRunnerOf(ctx, item, runner);
  if (r == nullptr || item < 0 || item >= 220 || item == 189) return out;
  if (GridResultItem(ctx, item, *r, out)) return out;
  if (GridHorseItem(ctx, item, *r, out)) return out;
  if (GridRunItem(ctx, item, *r, out)) return out;
  // The vote family is the last one, so its answer is not needed; an item nobody takes stays
  // empty.
  GridVoteItem(ctx, item, *r, out);
  return out;
}

}  // namespace

void GridItemOut::Cell(std::string_view text, int code, std::string_view fontName, int bgValue, int fontValue,
                       std::string_view bgName) {
  html = HtmlCell(text, code, fontName, bgValue, fontValue, bgName);
}

void GridItemOut::Plain(const std::string& tag, std::string_view text) { html = tag + HtmlEscape(text) + "</TD>"; }

void GridItemOut::Quoted(std::string_view value) { csv.push_back(QuoteCsvField(value)); }

std::string_view GridRankName(int rank) {
  // The colours of the first three places.
  static constexpr std::string_view kNames[] = {"yellow", "aqua", "lime"};
  return rank >= 1 && rank <= 3 ? kNames[rank - 1] : std::string_view();
}

int GridRankValue(int rank) {
  return rank >= 1 && rank <= 3 ? static_cast<int>(Top3Color(static_cast<uint8_t>(rank), 0, 0)) : 0;
}

// Check-list colours use a negative value for none, while the cell builder takes 0 as no
// background.
int GridColorValue(int color) { return std::max(color, 0); }

std::string_view GridStyleColorName(int style) {
  switch (style) {
    case kKyakusituNige: return "red";
    case kKyakusituSenko: case kKyakusituMakuri: return "blue";
    case kKyakusituUnknown: return "silver";
    default: return {};
  }
}

std::string GridNum(long long v) { return StrFormat("%lld", v); }

int GridItemFieldCount(int item) {
  const std::string& names = GridCsvItemNames(item);
  // The name "a,b" has one comma and counts as 2 fields; an empty name still counts as 1.
  return 1 + static_cast<int>(std::count(names.begin(), names.end(), ','));
}

std::string GridItemHtml(GridItemContext& ctx, int item, int runner) {
  const GridItemOut out = GridRender(ctx, item, runner);
  // A plain cell built from empty text counts as missing too.
  if (!out.html.empty() && out.html != "<TD></TD>") return out.html;
  // The timed-odds items fill two cells under their header.
  return GridTwoCellItem(item) ? GridEmptyCell() + GridEmptyCell() : GridEmptyCell();
}

std::string GridItemCsv(GridItemContext& ctx, int item, int runner, char separator) {
  GridItemOut out = GridRender(ctx, item, runner);
  // An item keeps its field count also without data.
  const size_t count = static_cast<size_t>(GridItemFieldCount(item));
  // Fields are only added here; an item that wrote more than its names keeps them all.
  if (out.csv.size() < count) out.csv.resize(count);
  std::string text;
  for (size_t i = 0; i < out.csv.size(); ++i) {
    if (i > 0) text += separator;
    text += out.csv[i];
  }
  return text;
}

}  // namespace zelq
