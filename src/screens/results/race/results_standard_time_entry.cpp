/*
 * Reads typed standard times by their digits alone, so separators do not matter, and places the
 * entry dialog. Parsing, the completeness check and stepping share one digit filter and therefore
 * agree on what a text holds.
 */
#include "screens/results/race/results_standard_time_entry.h"

#include "foundation/run_times.h"
#include "screens/results/race/results_screen.h"

namespace zelq {
namespace {

std::string StandardTimeDigits(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

}  // namespace

int StandardTimeOfText(std::string_view text) { return ParseTimeCode4(StandardTimeDigits(text)); }

bool IsWholeStandardTime(std::string_view text) {
  const std::string digits = StandardTimeDigits(text);
  // The second digit is the tens of seconds: 1.33.5 passes with 3, 1.63.5 fails with 6. The length
  // test must come first.
  return digits.size() == 4 && digits[1] <= '5';
}

std::optional<std::string> StepStandardTimeText(std::string_view text, int step) {
  const int next = StepStandardTime(StandardTimeOfText(text), step);
  if (next < 0) return std::nullopt;
  return TimeToCode4(next);
}

DialogPosition CheckedDialogPosition(DialogPosition stored, int width, int height, int screenWidth,
                                     int screenHeight) {
  DialogPosition p = stored;
  // Each axis is judged alone: left -999 with width 400 on a 1920 screen becomes 760, while a
  // valid top stays.
  if (p.top < 0 || p.top >= screenHeight) p.top = (screenHeight - height) / 2;
  if (p.left < 0 || p.left >= screenWidth) p.left = (screenWidth - width) / 2;
  return p;
}

}  // namespace zelq
