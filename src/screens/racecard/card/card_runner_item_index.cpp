// Runner items of the indexes: ZI, external indexes 1 to 4, mining values,
// the VLX and result-count tables, and the fixed cells (bars, videos).
#include <string>

#include "app/tvlm.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "userdata/external_index_format.h"

namespace zelq::runner_item {
namespace {

constexpr int kIndexDisplay = 20;  // DENMA_MAIN WindowFlag: the card's external indexes

// External index slot 1 to 4 of an item (22/23, 204/205, 206/207, 208/209).
int IndexSlot(int item) {
  // Integer division pairs each value item with its rank item: 206 and 207 both give 2 / 2 + 2 =
  // 3, and 208 and 209 give 4. Any other item gives 0.
  if (item == 22 || item == 23) return 1;
  if (item >= 204 && item <= 209) return (item - 204) / 2 + 2;
  return 0;
}

std::string ExtIndexText(const Cell& c, int item) {
  // With the flag off, the cell is empty but still counts as handled, because a string and not
  // nullopt goes back through OtherItemText.
  if (!Shared().DenmaMain.WindowFlag.IsOn(kIndexDisplay)) return {};
  const ExtIndexCell cell = CurrentCardItemHooks().ExtIndex(c.card, c.n, IndexSlot(item));
  if (!cell.present) return {};
  // In each pair the odd item is the rank: 23, 205, 207 and 209. The even one is the value.
  const bool rankItem = item == 23 || (item >= 205 && item % 2 == 1);
  // The missing marker has to be caught before formatting, or it would be printed as if it were a
  // real index value.
  if (cell.value == kExtIndexMissing) return rankItem ? SJ(u8"欠落") : SJ(u8"(欠落)");
  if (rankItem) return cell.rank != 0 ? StrFormat(" %2d ", cell.rank) : std::string();
  const std::string t = FormatExtIndexValue(cell.value, cell.valueType, 7);
  // Padding is kept for the screen columns only; the other outputs get the bare value.
  return c.screen() ? t : Trimmed(t);
}

// Items 63 and 237: a right-aligned value, trimmed off the screen.
std::string Aligned(const Cell& c, const std::string& t) { return c.screen() ? t : Trimmed(t); }

// Result-count kind 0 to 9 of items 187 to 193 and 220 to 222.
int ResultCountKind(int item) {
  // Two separate item ranges map onto one run of kinds: 187 to 193 give 0 to 6, and 220 to 222
  // continue with 7 to 9. The -1 for other items lets the caller go on to nullopt.
  if (item >= 187 && item <= 193) return item - 187;
  if (item >= 220 && item <= 222) return item - 213;
  return -1;
}

}  // namespace

// RunnerItemText asks this group last, so a nullopt from here leaves the cell empty. The named
// items are settled in the switch, and the tables addressed by number range follow after it.
std::optional<std::string> OtherItemText(const Cell& c, int item) {
  const O_UD& r = c.row;
  CardItemHooks& hooks = CurrentCardItemHooks();
  // Only 1 to 998 count as a real value. The value item and the number item share this test, while
  // the rank item depends on its own field alone.
  const bool zi = r.OUEntryValue > 0 && r.OUEntryValue < 999;
  switch (item) {
    case kRunnerZi: {
      const char mark = r.OUEntryMark == '\0' ? ' ' : r.OUEntryMark;
      return zi ? StrFormat("%c%3d", mark, r.OUEntryValue) : std::string();
    }
    case kRunnerZiNumber: return zi ? StrFormat(" %3d", r.OUEntryValue) : std::string();
    case kRunnerZiRank: return r.OUEntryRank != 0 ? StrFormat("%2d", r.OUEntryRank) : std::string();
    case kRunnerIndex1: case kRunnerIndexRank1: case kRunnerIndex2: case kRunnerIndexRank2:
    case kRunnerIndex3: case kRunnerIndexRank3: case kRunnerIndex4: case kRunnerIndexRank4:
      return ExtIndexText(c, item);
    case kRunnerMining:
      // The time is held in hundredths. Anything under 100 is blank as well as the no-value
      // marker: 99 would be 0.99 and is dropped, while 12345 prints as " 123.45".
      if (r.OUMiningTime == kNoIndexValue || r.OUMiningTime / 100.0 < 1) return std::string();
      return Aligned(c, StrFormat("%7.2f", r.OUMiningTime / 100.0));
    case kRunnerMiningRank:
      return r.OUMiningRank != 0 ? StrFormat(" %2d", r.OUMiningRank) : std::string();
    case kRunnerTaisenMining:
      // The score is held in tenths, so 9 (0.9) is blank and 653 prints as " 65.3".
      if (r.OUTmScore / 10.0 < 1) return std::string();
      return Aligned(c, StrFormat("%5.1f", r.OUTmScore / 10.0));
    case kRunnerTaisenMiningRank:
      return r.OUTmRank != 0 ? StrFormat(" %2d", r.OUTmRank) : std::string();
    case kRunnerTrainingVideo: case kItemSplit: return std::string();
    case kRunnerUpsetTrend: return hooks.ResultCountCell(c.card, c.n, 7);
    case kRunnerBestTime: return hooks.ResultCountCell(c.card, c.n, 8);
    default: break;
  }
  if (item >= 153 && item <= 157) return std::string("|");
  // The hook counts its columns from 1: item 158 asks for column 1 and item 163 for column 6.
  if (item >= 158 && item <= 163) return hooks.VlxCell(c.card, c.n, item - 157);
  if (item >= 194 && item <= 199) return std::string();  // developer-only columns
  const int kind = ResultCountKind(item);
  if (kind >= 0) {
    // False from the hook means there are no counts to show, and the cell stays empty instead of
    // showing a rate made from zeros.
    Dosu4 counts{};
    if (!hooks.ResultCounts(c.card, c.n, kind, counts)) return std::string();
    return DosuRateText(counts, 2, c.card.itemState.dosuRateMode);
  }
  return std::nullopt;
}

}  // namespace zelq::runner_item
