// The cells of the summary items in group rows.
#include "screens/racelist/dlog_sum_item_text.h"

#include <cmath>

#include "foundation/date_texts.h"
#include "foundation/place_tallies.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_measures.h"

namespace zelq {

namespace {

// Turns one summary item of a group into the text and colour of its cell. SumItemText first takes
// the items whose text comes straight from the group or the options, and these return early. The
// others get a number from SumMeasure, which ItemFormat and IntegerItem then decide how to print.
// Those two tables must agree on which items are whole numbers. The colour depends on the item
// number alone, so a blank cell still carries it.
constexpr Color kBlack = 0;
const Color kMaroon = ColorFromRgb(0x800000);
const Color kBlue = ColorFromRgb(0x0000FF);
const Color kGreen = ColorFromRgb(0x008000);

Color ItemColor(int item) {
  switch (item) {
    case kSumItemWinRate: return kMaroon;
    case kSumItemRentaiRate: case kSumItemPrizeSum: case kSumItemSecondRate: return kBlue;
    case kSumItemWinReturn: case kSumItemWinPayAverage: case kSumItemThirdRate: return kGreen;
    default: return kBlack;
  }
}

// A null result means the item has no number format, and SumItemText then leaves the cell blank.
const char* ItemFormat(int item) {
  switch (item) {
    case kSumItemWinRate: case kSumItemRentaiRate: case kSumItemPlaceRate: case kSumItemPrizeShare:
    case kSumItemRunShare: case kSumItemWinShare: case kSumItemMarkedRate: case kSumItemTop3Share:
    case kSumItemSecondRate: case kSumItemThirdRate:
    case kSumItemNinki1Rate: case kSumItemNinki1To3Rate: case kSumItemNinki1To5Rate:
    case kSumItemNinki4OrLowerRate: case kSumItemNinki6OrLowerRate:
      return "%5.1f%%";
    case kSumItemWinReturn: case kSumItemPlaceReturn: case kSumItemWinPayAverage:
    case kSumItemPlacePayAverage: case kSumItemFourthOrWorse: case kSumItemSixthOrWorse:
    case kSumItemRuns: case kSumItemNinki4OrLower: case kSumItemNinki6OrLower: return "%6d";
    case kSumItemPrizeSum: case kSumItemPrizePerRun: return "%7d";
    case kSumItemMarked: return "%5d";
    case kSumItemAverageChakujun: return "%4.1f";
    case kSumItemAverageNinki: return "%4.1f";
    case kSumItemFirsts: case kSumItemSeconds: case kSumItemThirds: case kSumItemFourths:
    case kSumItemFifths: case kSumItemNinki1: case kSumItemNinki2: case kSumItemNinki3:
    case kSumItemNinki4: case kSumItemNinki5: return "%4d";
    case kSumItemFairWinReturn: case kSumItemAverageDistance: return "%7.1f";
    case kSumItemAverageOdds: return "%6.1f";
    case kSumItemAverageRunners: case kSumItemAverageFurlong: case kSumItemAverageSpeed:
      return "%6.2f";
    case kSumItemAverageTime: return "%7.2f";
    default: return nullptr;
  }
}

// Must list exactly the items whose format ends in "d": SumItemText passes a long long for these
// and a double for the rest, and a mismatch with the conversion is undefined behaviour.
bool IntegerItem(int item) {
  switch (item) {
    case kSumItemWinReturn: case kSumItemPlaceReturn: case kSumItemPrizeSum:
    case kSumItemPrizePerRun: case kSumItemMarked: case kSumItemWinPayAverage:
    case kSumItemPlacePayAverage: case kSumItemFirsts: case kSumItemSeconds: case kSumItemThirds:
    case kSumItemFourths: case kSumItemFifths:
    case kSumItemFourthOrWorse: case kSumItemSixthOrWorse: case kSumItemRuns: case kSumItemNinki1:
    case kSumItemNinki2: case kSumItemNinki3: case kSumItemNinki4: case kSumItemNinki5:
    case kSumItemNinki4OrLower: case kSumItemNinki6OrLower:
      return true;
    default: return false;
  }
}

// Item 33: the starting race's date and its heading.
std::string StartRaceText(const std::string& key2) {
  // A key too short to hold a race id is shown as it stands, instead of being cut up into a date
  // and a race key.
  if (key2.size() < 16) return key2;
  return FormatDate8(std::string_view(key2).substr(0, 8), 5) + " " + RaceKeyText(RaceIdToRaceKey(key2), 14);
}

}  // namespace

SumItemCell SumItemText(int item, const TDLDosu& g, const SumTotals& totals, const SumItemTextOptions& o) {
  SumItemCell cell;
  cell.color = ItemColor(item);
  switch (item) {
    case kSumItemPlaceCounts: cell.text = DosuText(g.place, o.dosuCols, o.dosuDigits); return cell;
    case kSumItemNinkiCounts:
      cell.text = DlDosuText(g.ninki, o.dosuCols, o.dosuDigits); return cell;
    case kSumItemStartRace: cell.text = StartRaceText(g.key2); return cell;
    case kSumItemStartRaceId: cell.text = g.key2; return cell;
    // The caption is a view owned by the caller, so the cell takes its own copy.
    case kSumItemKindTitle: cell.text = std::string(o.kindCaption); return cell;
    default: break;
  }
  const std::optional<double> v = SumMeasure(item, g, totals, o.kmh);
  if (!v) return cell;
  if (item == 53) {
    // The measure is rounded to a whole number first, because the time text is made from an int.
    cell.text = " " + FormatTime10(static_cast<int>(std::lround(*v)), o.timeStyle);
    return cell;
  }
  const char* format = ItemFormat(item);
  if (format == nullptr) return cell;
  if (IntegerItem(item)) {
    // Sums of many seasons pass 32 bits (a prize sum in 10,000 yen does).
    std::string wide(format);
    // Puts the length modifier before the closing "d", so "%6d" becomes "%6lld". This works
    // because the formats of integer items end in their conversion letter. A measure of 12.5
    // rounds away from zero and prints as 13, padded to six places.
    wide.insert(wide.size() - 1, "ll");
    cell.text = StrFormat(wide.c_str(), static_cast<long long>(std::llround(*v)));
  } else {
    cell.text = StrFormat(format, *v);
  }
  // Units go on after the padding, so they add to the width of the format.
  if (item == 8 || item == 10) cell.text += SJ(u8"万");
  if (item == 15) cell.text += SJ(u8"着");
  if (item == 16) cell.text += SJ(u8"人");
  return cell;
}

}  // namespace zelq
