// The day summary's HTML cells of the sales and favourite codes (52-57), the
// runner cells in popularity, finishing or number order (58-60) and the
// cells of the first three horses (61-63).
#include <cmath>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_html_parts.h"
#include "screens/daysummary/dsum_settings.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"

namespace zelq::dsum_html {
namespace {

// Stored units of 100 yen as units of 10,000 yen, rounded.
long long DsumHtmlManYen(long long units) { return std::llround(static_cast<double>(units) / 100.0); }

// A mark made up of blanks comes back empty; callers replace it with a full-width space so that
// the cell keeps some content.
std::string DsumHtmlTrimmedMark(const TDsumData& e, int h, int set) {
  return std::string(TrimBlanks(GetUmaMarkOfHorse(e.RaceKey, h, set)));
}

// Code 56 (win favourite) or 57 (place favourite): its number and odds.
std::string DsumHtmlFavourite(const TDsumData& e, bool place) {
  // An entry above the runner count is taken as no favourite, since h later indexes the odds
  // arrays.
  int winFav = e.PopOrder[1] <= e.RunnerCount ? e.PopOrder[1] : 0;
  int placeFav = 0;
  // The place favourite is searched for by rank. If several horses share rank 1, the lowest number
  // is used.
  for (int h = 1; h <= e.RunnerCount && h <= kDsumHorses; ++h) {
    if (e.PlacePop[static_cast<size_t>(h)] == 1) {
      placeFav = h;
      break;
    }
  }
  const int h = place ? placeFav : winFav;
  const int other = place ? winFav : placeFav;
  // Two blank cells, because the header of these codes spans two columns.
  if (h == 0) return SJ(u8"<TD>　</TD><TD>　</TD>");
  // The number turns yellow when both favourites are known and are different horses. With win
  // favourite 5 and place favourite 8, the cells of both codes are highlighted.
  const std::string bg = other != 0 && other != h ? "yellow" : "";
  std::string cells = HtmlCell(StrFormat("%d", h), 13, {}, 0, 0, bg);
  const int odds = place ? e.PlaceOdds[static_cast<size_t>(h)] : e.WinOdds[static_cast<size_t>(h)];
  std::string font = bg;
  if (odds >= 1) {
    // The limits are in tenths like the odds: below 2.0 red and below 10.0 blue for win, below 1.2
    // red and below 1.6 blue for place. Place odds of 14 print as "1.4" in blue.
    if (odds < (place ? 12 : 20)) font = "red";
    else if (odds < (place ? 16 : 100)) font = "blue";
  }
  cells += HtmlCell(odds >= 1 ? StrFormat("%3.1f", odds / 10.0) : SJ(u8"　"), 13, font);
  return cells;
}

// A rank cell: "%1d位" for 1 to 5, else "%1d"; the empty cell for no rank.
std::string DsumHtmlRankCell(int rank, int code, int bg, const char8_t* unit = nullptr) {
  if (rank == 0) return EmptyCell();
  std::string text = StrFormat("%d", rank);
  // A given unit replaces the default suffix and is added at any rank. Without one, 3 gives "3位"
  // but 7 gives "7"; with "着", 7 gives "7着".
  if (unit != nullptr) text += detail::SjisFromU8(unit);
  else if (rank >= 1 && rank <= 5) text += SJ(u8"位");
  return HtmlCell(text, code, RankFont(rank), bg);
}

// The main cells of horse h (not 0) of entry `entryIndex` on background bg.
std::string DsumHtmlMainCells(DaySummary& d, int entryIndex, int h, int item, int bg) {
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const size_t hs = static_cast<size_t>(h);
  // Unlike RankFont, this leaves ranks from 6 on uncoloured instead of gray.
  auto popFont = [](int pop) { return pop == 1 ? "red" : pop == 2 ? "blue" : pop == 3 ? "green" : ""; };
  switch (item) {
    case kDsumMainWinOdds: {
      const int odds = e.WinOdds[hs];
      if (odds < 1) return EmptyCell();
      const std::string text = StrFormat("%3.1f", odds / 10.0);
      std::string cell = HtmlCell(text, 3, odds < 20 ? "red" : odds < 100 ? "blue" : "", bg);
      // Odds of exactly 1.0 are set in bold for race days from 2008 on. The text comparison orders
      // years correctly because they have four digits.
      if (odds == 10 && d.DayDate.substr(0, 4) > "2007") {
        // The search runs from the end so that it finds the cell's text and not an equal string
        // inside the tag's attributes.
        const size_t at = cell.rfind(text);
        cell.replace(at, text.size(), "<B>" + text + "</B>");
      }
      return cell;
    }
    case kDsumMainPlaceOddsLow: {
      const int odds = e.PlaceOdds[hs];
      if (odds < 1) return EmptyCell();
      return HtmlCell(StrFormat("%3.1f", odds / 10.0), 3, odds < 12 ? "red" : odds < 16 ? "blue" : "", bg);
    }
    case kDsumMainWinNinki:
      if (e.WinPop[hs] == 0) return EmptyCell();
      return HtmlCell(StrFormat("%d", e.WinPop[hs]) + SJ(u8"人"), 3, popFont(e.WinPop[hs]), bg);
    case kDsumMainPlaceNinki:
      if (e.PlacePop[hs] == 0) return EmptyCell();
      return HtmlCell(StrFormat("%d", e.PlacePop[hs]), 3, popFont(e.PlacePop[hs]), bg);
    case kDsumMainAllMarks: {
      std::string cells;
      for (int s = 1; s <= kDsumMarkSets; ++s) {
        // Set 1 is written even when it is not in use. The number of cells must stay equal to 1 +
        // FurtherMarkSets(8), which the header span and the blank runner cells are built on.
        if (s > 1 && !DaySummary::MarkSetInUse(s)) continue;
        const std::string m = DsumHtmlTrimmedMark(e, h, s);
        cells += HtmlCell(m.empty() ? SJ(u8"　") : m, 12, {}, bg, s > 1 ? static_cast<int>(TextColorOfKind(s)) : 0);
      }
      return cells;
    }
    case kDsumMainMiningRank: return DsumHtmlRankCell(DsumMiningRank(e, d.DayDate, h), 12, bg);
    case kDsumMainUmaban: return HtmlCell(StrFormat("%d", h) + SJ(u8"番"), 3, {}, bg);
    case kDsumMainChakujun: return DsumHtmlRankCell(e.FinishPos[hs], 13, bg, u8"着");
    case kDsumMainTaisenMiningRank: return DsumHtmlRankCell(DsumMatchRank(e, d.DayDate, h), 12, bg);
    default: break;
  }
  // Items 5 to 12 stand for mark sets 1 to 8, so item 7 shows set 3.
  if (item >= 5 && item <= 12) {
    if (!DaySummary::MarkSetInUse(item - 4)) return EmptyCell();
    const std::string m = DsumHtmlTrimmedMark(e, h, item - 4);
    return HtmlCell(m.empty() ? SJ(u8"　") : m, 12, {}, bg);
  }
  if (item >= 13 && item <= 20) {
    int rank = 0;
    const bool value = item % 2 == 1;
    // Items come in pairs per external index, the odd one showing the value and the even one the
    // rank: 13 and 14 read index 0, 19 and 20 read index 3. One call supplies both, with the rank
    // written through the pointer.
    const std::int32_t v = d.GetExtIndexValue(entryIndex, h, &rank, value ? (item - 13) / 2 : (item - 14) / 2);
    if (!value) return DsumHtmlRankCell(rank, 12, bg);
    // Values below this limit are treated as no value and leave the cell blank.
    if (v < -999995) return EmptyCell();
    return HtmlCell(FormatExtIndexValue(v, d.ExtIndexValueType, 0), 3, RankFont(rank), bg);
  }
  return EmptyCell();
}

// The additional item's cell of horse h.
std::string DsumHtmlExtraCell(DaySummary& d, int entryIndex, int h, int item) {
  if (h == 0) return EmptyCell();
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  if (item >= 5 && item <= 12) {
    const std::string m = GetUmaMarkOfHorse(e.RaceKey, h, item - 4);
    // Trimming serves the test alone; the mark itself is written untrimmed and padded to two
    // characters.
    if (TrimBlanks(m).empty()) return EmptyCell();
    return HtmlTags().HtmlTdNowrap + HtmlEscape(StrFormat("%-2s", m.c_str())) + "</TD>";
  }
  const int v = DsumExtraItemValue(d, entryIndex, h, item);
  return v > 0 ? "<TD>" + CircledNum(v) + "</TD>" : EmptyCell();
}

std::string DsumHtmlRunnerCells(DaySummary& d, int entryIndex, int code) {
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const int main = d.WindowFlag.Number(dsum_flag::kDispItem, 2);
  const int extra = d.WindowFlag.Number(dsum_flag::kFukaItem, 2);
  std::string cells;
  // The loop runs to the widest displayed race, not to this race's own count, so shorter fields
  // are filled up with blank cells and later columns stay aligned.
  for (int n = 1; n <= MaxRunners(d); ++n) {
    const int h = CellHorse(e, code, n);
    if (h == 0) {
      if (main == 4) {
        // Starting at 0 gives one cell for set 1 plus one for each further set in use: with two
        // further sets, s runs from 0 to 2 and writes three cells.
        for (int s = 0; s <= FurtherMarkSets(8); ++s) cells += "<TD></TD>";
      } else {
        cells += EmptyCell();
      }
    } else {
      const size_t hs = static_cast<size_t>(h);
      int bg = 0;
      const int odds = e.WinOdds[hs];
      // Both ends of the range are inclusive, and a horse without odds is left out even when the
      // range starts at 0.
      if (odds > 0 && d.IsOn(dsum_flag::kRangeColor) && odds >= d.OddsLow && odds <= d.OddsHigh) bg = 0x00FFFF;
      // Tested after the odds range so that a finish in the first three overrides its colour.
      // Other horses keep the range colour if they had one.
      if (d.IsOn(dsum_flag::kResultColor)) {
        const int pos = e.FinishPos[hs];
        if (pos == 1) bg = 0xC0C0FF;
        else if (pos == 2) bg = 0xFFFF80;
        else if (pos == 3) bg = 0x80FF80;
      }
      cells += DsumHtmlMainCells(d, entryIndex, h, main, bg);
    }
    // Also called for a missing runner, where h is 0 and the result is a blank cell, so the group
    // keeps its width.
    if (extra != 0) cells += DsumHtmlExtraCell(d, entryIndex, h, extra);
  }
  return cells;
}

// Codes 61 to 63: the k-th horse's marks, name, check type, popularity and odds.
std::string DsumHtmlTopHorse(const TDsumData& e, size_t k) {
  const int h = e.Order[k + 1];
  if (h == 0) {
    // An unfilled slot becomes one cell as wide as the whole group, so the span must match the one
    // in DsumHtmlHeaderCells.
    return StrFormat("<TD COLSPAN=\"%d\"", 5 + FurtherMarkSets(4)) + HtmlTags().HtmlCenterAttr +
           SJ(u8"><FONT COLOR=\"silver\">未</FONT></TD>");
  }
  std::string cells;
  // Stops at set 4, in line with the FurtherMarkSets(4) used for the column span.
  for (int s = 1; s <= 4; ++s) {
    if (s > 1 && !DaySummary::MarkSetInUse(s)) continue;
    const std::string m = DsumHtmlTrimmedMark(e, h, s);
    cells += HtmlCell(m.empty() ? SJ(u8"　") : m, 2, {}, 0, s > 1 ? static_cast<int>(TextColorOfKind(s)) : 0);
  }
  cells += HorseNameCell(e, k);
  cells += CheckTypeCell(std::string(e.TopHorses[k].UXCode.view()));
  const int pop = e.TopWinPop[k];
  cells += HtmlCell(pop != 0 ? StrFormat("%d", pop) : SJ(u8"　"), 2, {}, 0, 0,
                    Top3HtmlColor(static_cast<std::uint8_t>(pop), ""));
  const int odds = e.TopWinOdds[k];
  cells += HtmlCell(odds >= 1 ? StrFormat("%3.1f", odds / 10.0) : SJ(u8"　"), 3);
  return cells;
}

}  // namespace

std::string RunnerCodeCells(DaySummary& d, int entryIndex, int code) {
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  // Signed 64-bit values, so the gap between them can go below zero.
  const long long win = e.WinVotes, place = e.PlaceVotes;
  switch (code) {
    case kDsumOutWinSales: case kDsumOutPlaceSales: {
      const long long v = code == 52 ? win : place;
      if (v < 1) return EmptyCell();
      // Votes are stored in units of 100 yen: 123456 units are 1234.56 units of 10,000 yen and
      // print as "1235万円".
      return HtmlTags().HtmlTdNowrapRight + StrFormat("%lld", DsumHtmlManYen(v)) + SJ(u8"万円") + "</TD>";
    }
    case kDsumOutSalesGap:
      if (win < 1 || place < 1) return EmptyCell();
      // The gap is taken first and rounded afterwards, so it can differ by one from the difference
      // of the two rounded sales figures. Equal sales show in red.
      return HtmlCell(StrFormat("%lld", DsumHtmlManYen(win - place)) + SJ(u8"万円"), 13, place < win ? "blue" : "red");
    case kDsumOutSalesRatio: {
      // Without this test a win figure of 0 would reach the division below.
      if (win < 1 || place < 1) return EmptyCell();
      Color font = 0, brush = 0;
      SetRatioCellColors(font, brush, static_cast<float>(place), static_cast<float>(win));
      // Place sales as a percentage of win sales: 3000 against 4000 gives "75.0%".
      return HtmlCell(StrFormat("%3.1f%%", static_cast<double>(place) / static_cast<double>(win) * 100.0), 13, {},
                      static_cast<int>(brush), static_cast<int>(font));
    }
    case kDsumOutWinFavourite: return DsumHtmlFavourite(e, false);
    case kDsumOutPlaceFavourite: return DsumHtmlFavourite(e, true);
    case kDsumOutByNinki: case kDsumOutByChakujun: case kDsumOutByUmaban:
      return DsumHtmlRunnerCells(d, entryIndex, code);
    case kDsumOutTopHorse1: case kDsumOutTopHorse2: case kDsumOutTopHorse3:
      return DsumHtmlTopHorse(e, static_cast<size_t>(code - kDsumOutTopHorse1));
    default: return EmptyCell();
  }
}

}  // namespace zelq::dsum_html
