/*
 * Wraps the program's dialogs in plain functions that prepare a request, run it through Dialogs()
 * and convert the answer. Most edit copies of the caller's values and write them back only after
 * the dialog was accepted, so a cancel leaves the arguments alone. Odds and additional times are
 * stored as ten times the number shown, and the conversion happens here in both directions. A few
 * functions also read or update Shared() settings, such as window positions, race marks and the
 * PCI range.
 */
#include "foundation/input_dialogs.h"

#include <cmath>

#include "foundation/common_dialogs.h"
#include "foundation/dialog_models.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {

void ShowDispMes(std::string_view text, int fontSize) {
  Dialogs().ShowMessageText(text, fontSize);
}

int ShowDataDump(std::string_view text, std::string_view title) {
  return Dialogs().ShowDataDump(text, title, false);
}

int ShowDataDumpAtEnd(std::string_view text, std::string_view title) {
  return Dialogs().ShowDataDump(text, title, true);
}

bool SelectSearchAge(int& minAge, int& maxAge) {
  int lo = minAge, hi = maxAge;
  // A lower age of 0 counts as no choice, even when the dialog was accepted.
  if (!Dialogs().ChooseAgeRange(&lo, &hi) || lo == 0) return false;
  minAge = lo;
  maxAge = hi;
  return true;
}

bool InputRange(int& low, int& high, int option) {
  // Its callers ask for odds ranges, stored times 10.
  RangeInputRequest r;
  r.low = low;
  r.high = high;
  r.minimum = 0;
  r.maximum = 9999999;
  // Stored odds of 15 are shown as 1.5, which is why the scale of 10 and the format with one
  // decimal belong together.
  r.scale = 10;
  r.format = "%3.1f";
  r.option = option;
  r.prompt = SJ(u8"オッズの上限と下限を指定して下さい");
  if (!Dialogs().InputRange(r)) return false;
  low = r.low;
  high = r.high;
  return true;
}

bool InputRangeEx(int& low, int& high, int minimum, int maximum, int scale,
                  std::string_view format, std::string_view prompt, std::string_view message,
                  int kind, int option, int extra, int step) {
  RangeInputRequest r;
  r.step = step;
  r.low = low;
  r.high = high;
  r.minimum = minimum;
  r.maximum = maximum;
  r.kind = kind;
  // Only kind 0 replaces a scale of 0 with 10; other kinds pass the 0 on.
  r.scale = scale == 0 && kind == 0 ? 10 : scale;
  r.format = format;
  r.message = message;
  r.option = option;
  r.extra = extra;
  // Built once the numbers, kind and texts are in the request, since it supplies the final format
  // and the prompt used when the caller gave none.
  const RangeInputModel model(r);
  r.format = model.Format();
  r.prompt = prompt.empty() ? model.Prompt() : std::string(prompt);
  if (!Dialogs().InputRange(r)) return false;
  low = r.low;
  high = r.high;
  return true;
}

namespace {

// The typed odds: number x 10 + 0.1, truncated; below 10 none.
int OddsOfAnswer(std::string_view answer) {
  // The added 0.1 lifts a product that lands just under a whole number, such as 22.9999, so that
  // truncating gives 23. An entry of 0.9 gives 9 and counts as none.
  const int odds = static_cast<int>(StrToFloatZ(TrimView(answer)) * 10.0 + 0.1);
  return odds < 10 ? 0 : odds;
}

}  // namespace

int InputOdds() {
  std::string text;
  // Cancelling gives 0, the same answer as an entry below 1.0; EditOdds keeps the old odds on a
  // cancel instead.
  if (!Dialogs().InputText(SJ(u8"オッズの入力"), SJ(u8"オッズを入力して下さい"), &text)) return 0;
  return OddsOfAnswer(text);
}

int EditOdds(int odds) {
  std::string text = StrFormat("%3.1f", odds / 10.0);
  if (!Dialogs().InputText(SJ(u8"オッズの入力"), SJ(u8"オッズを入力して下さい"), &text)) {
    return odds;
  }
  return OddsOfAnswer(text);
}

int InputAddTime(std::string_view horseName, int value, int option) {
  SeisekiSettings& s = Shared().Seiseki;
  ValueInputRequest r;
  r.title = SJ(u8"付加タイムの入力");
  r.prompt = std::string(horseName) + SJ(u8"の付加タイムを") + "\r\n" +
             SJ(u8"(-9.9～9.9)の範囲で入力して下さい");
  r.value = StrFormat("%3.1f", value / 10.0);
  r.option = option;
  r.left = s.FukaWindowLeft;
  r.top = s.FukaWindowTop;
  const bool ok = Dialogs().InputValue(r);
  // The window position is saved before the result is checked, so a move is remembered even when
  // the input is cancelled.
  s.FukaWindowLeft = r.left;
  s.FukaWindowTop = r.top;
  // A value far outside the prompted range marks the cancel, because 0 and negative times are
  // valid answers.
  if (!ok) return -99999;
  // Rounded to nearest because the value may be negative: "-1.5" gives -15, and adding a small
  // amount before truncating, as for odds, would only suit positive numbers.
  return static_cast<int>(std::lround(StrToFloatZ(TrimView(r.value)) * 10.0));
}

bool InputNames(int kind, std::string& name1, std::string& name2) {
  std::string a = name1, b = name2;
  // A negative result is the cancel; any other one writes both names back.
  if (Dialogs().InputNames(kind, &a, &b) < 0) return false;
  name1 = std::move(a);
  name2 = std::move(b);
  return true;
}

int SelectItem(std::string_view caption, std::string_view prompt,
               const std::vector<std::string>& list, int defaultIndex) {
  if (list.empty()) return -1;
  return Dialogs().ChooseItem(caption, prompt, list, defaultIndex);
}

bool InputFindText(std::string_view caption, std::string& text) {
  FindTextRequest r;
  r.mode = 0;
  r.caption = caption;
  r.text1 = text;
  if (!Dialogs().InputFindText(r)) return false;
  // The text is written back even when it is blank, so a false result does not always mean that it
  // is unchanged.
  text = r.text1;
  return !TrimView(text).empty();
}

bool InputFindText2(std::string_view caption, std::string& text1, std::string& text2) {
  FindTextRequest r;
  r.mode = 1;
  r.caption = caption;
  r.text1 = text1;
  r.text2 = text2;
  if (!Dialogs().InputFindText(r)) return false;
  text1 = r.text1;
  text2 = r.text2;
  // Only the first text is required; the second may be blank.
  return !TrimView(text1).empty();
}

std::string RaceMarkText(int n) {
  const MarkSettings& m = Shared().Mark;
  // Marks are 4 bytes each in one string, and an incomplete one at the end is not counted. Mark 2
  // is bytes 8 to 11; with "0" and its colour character in front the result is 6 bytes. A mark
  // without a colour gets '0'.
  const size_t count = m.RaceMarks.size() / 4;
  if (n < 0 || static_cast<size_t>(n) >= count) return {};
  const char colour = static_cast<size_t>(n) < m.RaceMarkColors.size() ? m.RaceMarkColors[n] : '0';
  return std::string("0") + colour + m.RaceMarks.substr(static_cast<size_t>(n) * 4, 4);
}

std::string SelectRaceMark(int placeBeside, int placeBelow, void* anchor) {
  const int n = Dialogs().ChooseRaceMark(placeBeside > 0, placeBelow > 0, anchor);
  if (n < 0) return {};
  // Clearing returns six blanks, the length of a mark, so the caller can tell it from the empty
  // string of a cancel. Both special results are handled before n is used as an index.
  if (n == kRaceMarkClear) return std::string(6, ' ');
  if (n == kRaceMarkDefault) return Shared().Mark.RaceMarkTemp;
  return RaceMarkText(n);
}

bool SelectPciRange(PciRange& range, bool enlarged) {
  // The range is checked before the dialog and again after it, so neither the dialog nor the
  // caller gets unchecked values. True means that the range changed: accepting the same one
  // returns false.
  PciRange chosen = CheckedPciRange(range);
  if (!Dialogs().ChoosePciRange(chosen, enlarged)) return false;
  chosen = CheckedPciRange(chosen);
  if (chosen == range) return false;
  range = chosen;
  return true;
}

bool SelectPciRange(bool enlarged) {
  PciRange range = MainPciRange();
  // Works on a local range and stores low and step together only after a change, so the settings
  // stay untouched on a cancel.
  if (!SelectPciRange(range, enlarged)) return false;
  MainWindowSettings& m = Shared().MainWindow;
  m.PciRangeLow = range.low;
  m.PciRangeStep = range.step;
  return true;
}

}  // namespace zelq
