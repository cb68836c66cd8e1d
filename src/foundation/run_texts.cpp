/*
 * Turns a run's numbers into padded cell texts and picks its colours. The text functions depend on
 * their arguments alone. The two colour functions read the main window settings through Shared()
 * at each call, so a state must be set first and a changed setting counts from the next call.
 */
#include "foundation/run_texts.h"

#include "foundation/horse_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"

namespace zelq {

std::string FinishPosText(int position, int abnormality) {
  if (position == 0 || (abnormality >= 1 && abnormality <= 3)) return "--";
  return StrFormat("%2d", position);
}

std::string KinryoText(int tenthsKg, int apprentice) {
  if (tenthsKg == 0) return SJ(u8" 未 ");
  // A fraction takes the place of the mark: 575 gives "57.5" whatever the apprentice code, which
  // keeps four columns.
  if (tenthsKg % 10 != 0) return StrFormat("%4.1f", tenthsKg / 10.0);
  if (apprentice == 0) return StrFormat(" %2d ", tenthsKg / 10);
  // A code beyond the three marks takes the blank cell, keeping the width.
  const size_t cell = apprentice >= 1 && apprentice <= 3 ? static_cast<size_t>(apprentice) : 0;
  return StrFormat("%2d", tenthsKg / 10) + std::string(TableCell(SJ(u8"　☆△▲"), 2, cell));
}

std::string SexAgeText(std::uint8_t sex, int age) {
  // Left alignment pads a one-digit age, so 3 and 10 take the same width.
  return std::string(SexName(sex)) + (age < 2 ? std::string("? ") : StrFormat("%-2d", age));
}

std::string Int3Text(int value) {
  if (value == 0 || value >= 999) return "---";
  return StrFormat("%3d", value);
}

std::string Int3TextSp(int value) {
  if (value == 0 || value >= 999) return " --";
  return StrFormat("%3d", value);
}

Color PlusMinusColor(bool zeroIsPlus, int amount) {
  const char scheme = Shared().MainWindow.WindowFlag.At(36);
  if (amount > 0 || (amount == 0 && zeroIsPlus)) {
    if (scheme == '1') return 0x000000;
    if (scheme >= '2' && scheme <= '4') return 0x0000FF;
    return 0xFF0000;
  }
  // Zero gets past the plus branch only when zeroIsPlus is false, and then ends at the black
  // below. With scheme '3', 5 is red and -5 green.
  if (amount < 0) {
    switch (scheme) {
      case '2':
        return 0x000000;
      case '3':
        return 0x008000;
      case '4':
        return 0xFF0000;
      default:
        return 0x0000FF;
    }
  }
  return 0x000000;
}

Color GridBgColor(bool alternate) {
  return alternate ? static_cast<Color>(Shared().MainWindow.BackColor2)
                   : static_cast<Color>(Shared().MainWindow.BackColor);
}

}  // namespace zelq
