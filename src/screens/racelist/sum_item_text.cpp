// The cells of the summary items in group rows.
#include "screens/racelist/sum_item_text.h"

#include <cmath>

#include "foundation/date_texts.h"
#include "foundation/place_tallies.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/sum_measures.h"

namespace zelq {

namespace {

// Builds the text and colour of one summary item for a group row. SumItemText sets the colour,
// returns at once for tallies, start race and caption, and asks SumMeasure for the rest. A missing
// measure or format leaves the text empty but keeps the colour. ItemFormat and IntegerItem must be
// changed together, since one gives the format and the other the argument type.
constexpr Color kBlack = 0;
const Color kMaroon = ColorFromRgb(0x800000);
const Color kBlue = ColorFromRgb(0x0000FF);
const Color kGreen = ColorFromRgb(0x008000);

Color ItemColor(int item) {
  switch (item) {
    case 3: return kMaroon;
    case 4: case 8: case 20: return kBlue;
    case 6: case 17: case 21: return kGreen;
    default: return kBlack;
  }
}

const char* ItemFormat(int item) {
  switch (item) {
    case 3: case 4: case 5: case 9: case 11: case 12: case 14: case 19: case 20: case 21:
    case 43: case 44: case 45: case 46: case 47:
      return "%5.1f%%";
    case 6: case 7: case 17: case 18: case 27: case 28: case 29: case 41: case 42: return "%6d";
    case 8: case 10: return "%7d";
    case 13: return "%5d";
    case 15: return "%4.1f";
    case 16: return "%4.1f";
    case 22: case 23: case 24: case 25: case 26: case 36: case 37: case 38: case 39: case 40: return "%4d";
    case 30: case 49: return "%7.1f";
    case 31: return "%6.1f";
    case 32: case 51: case 52: return "%6.2f";
    case 50: return "%7.2f";
    default: return nullptr;
  }
}

// True for just the items whose ItemFormat ends in "d". An item missing here would pass a double
// to an integer conversion.
bool IntegerItem(int item) {
  switch (item) {
    case 6: case 7: case 8: case 10: case 13: case 17: case 18: case 22: case 23: case 24: case 25: case 26:
    case 27: case 28: case 29: case 36: case 37: case 38: case 39: case 40: case 41: case 42:
      return true;
    default: return false;
  }
}

// Item 33: the starting race's date and its heading.
std::string StartRaceText(const std::string& key2) {
  if (key2.size() < 16) return key2;
  return FormatDate8(std::string_view(key2).substr(0, 8), 5) + " " + RaceKeyText(RaceIdToRaceKey(key2), 14);
}

}  // namespace

SumItemCell SumItemText(int item, const TDLDosu& g, const SumTotals& totals, const SumItemTextOptions& o) {
  SumItemCell cell;
  cell.color = ItemColor(item);
  switch (item) {
    case 2: cell.text = DosuText(g.place, o.dosuCols, o.dosuDigits); return cell;
    case 35: cell.text = DlDosuText(g.ninki, o.dosuCols, o.dosuDigits); return cell;
    case 33: cell.text = StartRaceText(g.key2); return cell;
    case 34: cell.text = g.key2; return cell;
    case 48: cell.text = std::string(o.kindCaption); return cell;
    default: break;
  }
  const std::optional<double> v = SumMeasure(item, g, totals, o.kmh);
  if (!v) return cell;
  // Item 53 has no entry in ItemFormat, so it must be handled before the null test below, or its
  // cell would stay empty.
  if (item == 53) {
    cell.text = " " + FormatTime10(static_cast<int>(std::lround(*v)), o.timeStyle);
    return cell;
  }
  const char* format = ItemFormat(item);
  if (format == nullptr) return cell;
  if (IntegerItem(item)) {
    // Sums of many seasons pass 32 bits (a prize sum in 10,000 yen does).
    std::string wide(format);
    // Puts the length modifier before the conversion letter, so "%6d" becomes "%6lld" to match the
    // long long argument. This works because each integer format ends in its "d".
    wide.insert(wide.size() - 1, "ll");
    // Rounds to the nearest whole number, halves away from zero: 2.5 is shown as 3.
    cell.text = StrFormat(wide.c_str(), static_cast<long long>(std::llround(*v)));
  } else {
    cell.text = StrFormat(format, *v);
  }
  // These units are added whatever the options say; the percent sign is already part of its
  // format.
  if (item == 8 || item == 10) cell.text += SJ(u8"万");
  if (item == 15) cell.text += SJ(u8"着");
  if (item == 16) cell.text += SJ(u8"人");
  return cell;
}

}  // namespace zelq
