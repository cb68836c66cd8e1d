// The grid writer's items of the race's vote counts (read on the first
// that needs them) and of the timed odds of the four pick conditions.
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_cache.h"
#include "intake/odds/odds_texts.h"
#include "intake/votes/hyosu_estimate.h"
#include "screens/results/race/results_grid_item_parts.h"
#include "screens/results/race/results_horse_cells.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_votes.h"

namespace zelq {
namespace {

// Items 159-162 (win) and 177-180 (place) of pick condition 1..4: the odds
// cell or cells and the popularity cell.
void GivTimedOdds(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out) {
  // The references below point into o, so it has to stay alive to the end of the function.
  const TimedOddsItem o = ResultTimedOdds(*ctx.sd, r, item);
  const bool win = o.win;
  const CachedOdds& first = o.first;
  const CachedOdds& high = o.high;
  // Values are in tenths: 35 prints as 3.5 for a win, and 12 with 18 as 1.2-1.8 for a place.
  const std::string odds = win ? StrFormat("%3.1f", first.value / 10.0)
                               : StrFormat("%3.1f-%3.1f", first.value / 10.0, high.value / 10.0);
  // A popularity without odds still counts as known and is shown in gray.
  const bool shown = first.value > 0 || first.ninki != 0;
  if (shown) {
    const int back = static_cast<int>(Top3Color(static_cast<uint8_t>(first.ninki), 0, 0));
    const std::string_view font = first.value == 0 ? "gray" : "";
    // Both branches build two cells, odds and popularity, so the row keeps its width when nothing
    // is known.
    out.html = HtmlCell(odds, win ? 13 : 12, font, back) + HtmlCell(GridNum(first.ninki), 3, font, back);
  } else {
    out.html = HtmlCell(odds, win ? 13 : 12, "silver") + HtmlCell(SJ(u8"　"), 3, "silver");
  }
  // The CSV is written even without odds, as 0.0. A win item gives two values, a place item three.
  out.Csv(StrFormat("%3.1f", first.value / 10.0));
  if (!win) out.Csv(StrFormat("%3.1f", high.value / 10.0));
  out.Csv(GridNum(first.ninki));
}

}  // namespace

bool GridVoteItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out) {
  // Handled before the votes are touched, so the timed odds do not cause the vote counts to be
  // read.
  if ((item >= 159 && item <= 162) || (item >= 177 && item <= 180)) {
    GivTimedOdds(ctx, item, r, out);
    return true;
  }
  const bool vote = (item >= 71 && item <= 73) || item == 107 || item == 108 || item == 110 || item == 111 ||
                    (item >= 129 && item <= 134);
  if (!vote) return false;
  // The item belongs here but there is nothing to write, so it returns true with out unchanged.
  if (ctx.votes == nullptr) return true;
  ResultVotes& votes = *ctx.votes;
  // The record is kept in ctx.votes, so later items and horses find it filled. While LoadedParts
  // stays 0, the next item tries again.
  if (votes.rec.LoadedParts == 0) votes.LoadHyosu(*ctx.sd, false);
  if (!votes.loaded()) return true;
  const HyosuRecord& rec = votes.rec;
  const int n = r.Umaban;
  // The horse number indexes the vote arrays directly, so it must be in range before they are
  // read.
  if (n < 1 || n > kHyosuHorseSlots) return true;
  const int64_t tan = rec.Tan[static_cast<size_t>(n)], fuku = rec.Fuku[static_cast<size_t>(n)];
  // Refunded votes are still listed as counts, in fuchsia, but the share items leave them out.
  const bool refunded = RunnerVotesRefunded(rec, r);
  const HtmlCellTags& tags = HtmlTags();
  switch (item) {
    case kResultPlaceOdds: {
      if (fuku < 2) return true;
      const std::string low = FormatOdds6(CalcFukuOddsLowByHyosu(rec, n, 0) / 10.0);
      const std::string high = FormatOdds6(CalcFukuOddsHighByHyosu(rec, n) / 10.0);
      out.Plain(tags.HtmlTdNowrapCenter, low + "-" + high);
      out.Csv(std::string(TrimBlanks(low)));
      out.Csv(std::string(TrimBlanks(high)));
      return true;
    }
    case kResultWinVotes: case kResultPlaceVotes: {
      const int64_t v = item == 72 ? tan : fuku;
      if (v < 1) return true;
      out.Cell(GridNum(v), 3, refunded ? "fuchsia" : "green");
      out.Csv(GridNum(v));
      return true;
    }
    case kResultVoteRatio: {
      // The win votes are the divisor and must not be 0. With 300 place and 200 win votes the
      // ratio is 150.0%.
      if (tan < 1 || fuku < 1) return true;
      const double ratio = static_cast<double>(fuku) / static_cast<double>(tan) * 100.0;
      Color font = 0, back = 0;
      SetRatioCellColors(font, back, static_cast<float>(fuku), static_cast<float>(tan));
      out.Cell(StrFormat("%3.1f%%", ratio), 13, {}, static_cast<int>(back), static_cast<int>(font));
      out.Csv(StrFormat("%3.1f", ratio));
      return true;
    }
    case kResultPlaceNinki: {
      const int p = FukuNinkiByHyosu(rec, n);
      if (p == 0) return true;
      out.Cell(StrFormat("%2d", p), 3, {}, GridRankValue(p));
      out.Csv(GridNum(p));
      return true;
    }
    case kResultWinShare: case kResultPlaceShare: {
      // The divisor is the net count of the bet type, so 2500 votes in 10000 give 25.0. An empty
      // pool would divide by zero.
      const int64_t pool = rec.Net(item == 110 ? kVoteWin : kVotePlace);
      if (refunded || pool < 1) return true;
      const double share = static_cast<double>(item == 110 ? tan : fuku) * 100.0 / static_cast<double>(pool);
      out.Plain(tags.HtmlTdRight, StrFormat("%3.1f%%", share));
      out.Csv(StrFormat("%3.1f", share));
      return true;
    }
    default: {  // 129..134
      if (refunded) return true;
      // Subtracting 114 turns items 129 to 134 into 15 to 20, the numbers passed to
      // RunnerComboShareText. An empty text means no cell.
      const std::string text = RunnerComboShareText(votes, *ctx.sd, item - 114, n);
      if (text.empty()) return true;
      out.Plain(tags.HtmlTdRight, text);
      out.Csv(std::string(TrimBlanks(text)));
      return true;
    }
  }
}

}  // namespace zelq
