// The order lists of the day summary's formatted text: one line per race
// with a cell per runner in win-popularity (kind 7), finishing (kind 8) or
// horse-number order (kind 9), showing the window's main display item and
// its additional item.
#include <algorithm>

#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/daysummary/dsum_text_output.h"
#include "screens/daysummary/dsum_text_parts.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"

namespace zelq::dsum_text {

std::string OrderMainName(int item) {
  static const char8_t* const kNames[] = {u8"単勝オッズ", u8"複勝下限オッズ", u8"単勝人気", u8"複勝人気", u8"全馬印"};
  if (item >= 0 && item <= 4) return detail::SjisFromU8(kNames[item]);
  // Items 5-12 are mark sets 1-8, so item 7 is set 3.
  if (item >= 5 && item <= 12) return SJ(u8"馬印") + ZenkakuDigits(item - 4);
  // Items 13-20 alternate between value (odd) and rank (even) of four external indexes: 13 and 14
  // belong to index 1, 19 and 20 to index 4.
  if (item >= 13 && item <= 20) {
    return (item % 2 == 1 ? SJ(u8"外部指数") : SJ(u8"外部指数順")) + std::to_string((item - 13) / 2 + 1);
  }
  switch (item) {
    case kDsumMainMiningRank: return SJ(u8"マイニング順位");
    case kDsumMainUmaban: return SJ(u8"馬番");
    case kDsumMainChakujun: return SJ(u8"着順");
    case kDsumMainTaisenMiningRank: return SJ(u8"対戦型マイニング順位");
    default: return {};
  }
}

std::string OrderExtraName(int item) {
  switch (item) {
    case kDsumExtraUmaban: return SJ(u8"+(馬番)");
    case kDsumExtraWinNinki: return SJ(u8"+(単勝人気)");
    case kDsumExtraPlaceNinki: return SJ(u8"+(複勝人気)");
    case kDsumExtraChakujun: return SJ(u8"+(着順)");
    case kDsumExtraMiningRank: return SJ(u8"+(マイニング順位)");
    case kDsumExtraTaisenMiningRank: return SJ(u8"+(対戦型マイニング順位)");
    default: break;
  }
  // The mark items are numbered as in OrderMainName, but from 13 on the numbering differs: 13-16
  // are the ranks of indexes 1-4, with no value items between them, so 14 means index 2 here and
  // index 1 there.
  if (item >= 5 && item <= 12) return SJ(u8"+(馬印") + ZenkakuDigits(item - 4) + ")";
  if (item >= 13 && item <= 16) return SJ(u8"+(外部指数順") + std::to_string(item - 12) + ")";
  return {};
}

namespace {

// " %2d位 " for ranks 1 to 5, else "  %3d "; empty (missing) for no rank.
std::string DsumOrderRank(int rank) {
  // Both forms take six bytes, so ranks of either form line up: 5 gives "  5位 " and 6 gives "    6
  // ". The empty text for rank 0 or less is turned into blanks by WriteOrderList.
  if (rank <= 0) return {};
  return rank <= 5 ? StrFormat(" %2d", rank) + SJ(u8"位 ") : StrFormat("  %3d ", rank);
}

int DsumOrderMarkSetsInUse() {
  int m = 0;
  for (int s = 1; s <= kDsumMarkSets; ++s) m += DaySummary::MarkSetInUse(s) ? 1 : 0;
  return m;
}

// The main item's cell of horse h (not 0); empty when the value is missing.
std::string DsumOrderMainCell(DaySummary& d, const TDsumData& e, int entryIndex, int h, int item) {
  // The per-horse arrays are indexed by the horse number itself, without subtracting 1.
  const size_t hs = static_cast<size_t>(h);
  switch (item) {
    case kDsumMainWinOdds:
      // Odds are stored in tenths, so 35 prints as 3.5. A stored 0 counts as missing.
      return e.WinOdds[hs] >= 1 ? StrFormat(" %5.1f", e.WinOdds[hs] / 10.0) : std::string();
    case kDsumMainPlaceOddsLow:
      return e.PlaceOdds[hs] >= 1 ? StrFormat(" %5.1f", e.PlaceOdds[hs] / 10.0) : std::string();
    case kDsumMainWinNinki:
      return e.WinPop[hs] != 0 ? StrFormat(" %3d", e.WinPop[hs]) + SJ(u8"人") : std::string();
    case kDsumMainPlaceNinki:
      return e.PlacePop[hs] != 0 ? StrFormat(" %4d ", e.PlacePop[hs]) : std::string();
    case kDsumMainAllMarks: {
      // Set 1 is printed whether or not it is in use, the other sets only when they are. With
      // marks of two bytes, one or two sets give 3 or 5 bytes and are filled to 7; three sets give
      // 7 and four give 9. The extra header blanks in WriteOrderList follow these sizes.
      std::string marks = StrFormat(" %-2s", GetUmaMarkOfHorse(e.RaceKey, h, 1).c_str());
      for (int s = 2; s <= kDsumMarkSets; ++s) {
        if (DaySummary::MarkSetInUse(s)) marks += StrFormat("%-2s", GetUmaMarkOfHorse(e.RaceKey, h, s).c_str());
      }
      if (marks.size() <= 6) {
        marks.resize(7, ' ');
        marks = FitBytes(marks, 7);
      }
      return marks;
    }
    case kDsumMainMiningRank: return DsumOrderRank(DsumMiningRank(e, d.DayDate, h));
    case kDsumMainUmaban: return StrFormat(" %3d", h) + SJ(u8"番");
    case kDsumMainChakujun:
      return e.FinishPos[hs] != 0 ? StrFormat(" %3d", e.FinishPos[hs]) + SJ(u8"着") : std::string();
    case kDsumMainTaisenMiningRank: return DsumOrderRank(DsumMatchRank(e, d.DayDate, h));
    default: break;
  }
  if (item >= 5 && item <= 12) {
    const std::string m = GetUmaMarkOfHorse(e.RaceKey, h, item - 4);
    // A mark of blanks only counts as missing, so no empty brackets appear.
    return m.find_first_not_of(' ') != std::string::npos ? " [" + m + "] " : std::string();
  }
  if (item >= 13 && item <= 20) {
    int rank = 0;
    const bool value = item % 2 == 1;
    // Both formulas give the index counted from 0: value item 15 and rank item 16 each give 1, the
    // second index. The call delivers the rank through the pointer and the value as its result.
    const std::int32_t v = d.GetExtIndexValue(entryIndex, h, &rank, value ? (item - 13) / 2 : (item - 14) / 2);
    if (!value) return DsumOrderRank(rank);
    // Values below -999995 stand for no value and leave the cell empty.
    return v >= -999995 ? FormatExtIndexValue(v, d.ExtIndexValueType, 6) : std::string();
  }
  return {};
}

// The two bytes of the additional item; two blanks when it has no value.
std::string DsumOrderExtraCell(DaySummary& d, const TDsumData& e, int entryIndex, int h, int item) {
  // The additional item keeps its two bytes even without a horse, so later cells do not shift.
  if (h == 0) return "  ";
  if (item >= 5 && item <= 12) return StrFormat("%-2s", GetUmaMarkOfHorse(e.RaceKey, h, item - 4).c_str());
  const int v = DsumExtraItemValue(d, entryIndex, h, item);
  return v > 0 ? CircledNum(v) : std::string("  ");
}

// The horse of cell n: by popularity, finishing slot or number; 0 when the
// race has no such runner.
int DsumOrderHorse(const TDsumData& e, int kind, int n) {
  // Finishing slots exist only up to kDsumSlots; cells beyond that stay blank in the finishing
  // list. For the horse-number list the cell number is the horse number.
  int h = 0;
  if (kind == dsum_text_kind::kByPopularity) h = e.PopOrder[static_cast<size_t>(n)];
  else if (kind == dsum_text_kind::kByFinish) h = n <= kDsumSlots ? e.Order[static_cast<size_t>(n)] : 0;
  else h = n;
  // A number above the race's runner count gives 0, which leaves blank cells at the end of races
  // smaller than the largest one displayed.
  return h > e.RunnerCount || h > kDsumHorses ? 0 : h;
}

}  // namespace

void WriteOrderList(DaySummary& d, std::string& out, int kind) {
  const int main = d.WindowFlag.Number(dsum_flag::kDispItem, 2);
  const int extra = d.WindowFlag.Number(dsum_flag::kFukaItem, 2);
  // The largest displayed race sets the number of columns for the whole list. Starting from 1
  // keeps one column when no race is displayed, and the cap at kDsumHorses bounds the cell numbers
  // used as array indexes.
  int runners = 1;
  for (const int index : d.DisplayList) {
    runners = std::max<int>(runners, d.EntryList[static_cast<size_t>(index)].RunnerCount);
  }
  runners = std::min(runners, kDsumHorses);

  const std::string unit = detail::SjisFromU8(kind == dsum_text_kind::kByPopularity ? u8"人 "
                                               : kind == dsum_text_kind::kByFinish   ? u8"着 "
                                                                                     : u8"番 ");
  const int m = DsumOrderMarkSetsInUse();
  std::string cellHead;
  // A plain column head has six bytes, " %2d" and the unit. All marks and the external index
  // values (odd items 13-19) get one more.
  if (main == 4 || main == 13 || main == 15 || main == 17 || main == 19) cellHead += " ";
  // From four mark sets on, the all-marks cell outgrows seven bytes: for m = 4 it has 1 + 8 = 9,
  // which is 6 + 1 + 2 with the two blanks added here.
  if (main == 4 && 2 * m > 7) cellHead += std::string(static_cast<size_t>(2 * m - 6), ' ');
  if (extra != 0) cellHead += "  ";
  std::string header;
  for (int n = 1; n <= runners; ++n) header += StrFormat(" %2d", n) + unit + cellHead;

  const char8_t* titleHead = kind == dsum_text_kind::kByPopularity ? u8"単勝人気順 [ " : kind == dsum_text_kind::kByFinish ? u8"着順 [ " : u8"馬番順 [ ";
  const std::string title = detail::SjisFromU8(titleHead) + OrderMainName(main) + OrderExtraName(extra) + " ] ";
  // The rules follow the header's byte length: 16 runners with plain cells give 29 + 16 * 6 = 125,
  // and 157 with an additional item.
  const int width = static_cast<int>(HeaderLine(true, header).size());
  TitleBlock(out, d, title, {}, true, header, width);

  for (const int index : d.DisplayList) {
    const TDsumData& e = d.EntryList[static_cast<size_t>(index)];
    std::string line = RacePrefix(e, true);
    for (int n = 1; n <= runners; ++n) {
      const int h = DsumOrderHorse(e, kind, n);
      std::string cell = h != 0 ? DsumOrderMainCell(d, e, index, h, main) : std::string();
      // An empty cell means either no horse or no value, and both become six blanks before the
      // additional item is added.
      if (cell.empty()) cell = std::string(6, ' ');
      if (extra != 0) cell += DsumOrderExtraCell(d, e, index, h, extra);
      line += cell;
    }
    Line(out, line);
  }
  ClosingBlock(out, width);
}

}  // namespace zelq::dsum_text
