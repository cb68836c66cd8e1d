#pragma once
// The shared routines that open the small common dialogs (common_dialogs.h):
// each passes its values in, reads the results back and changes nothing
// when the user cancels. Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/pci_range.h"

namespace zelq {

// The long-message window; a font size below 4 keeps the window's own.
void ShowDispMes(std::string_view text, int fontSize = 0);
// The data dump window "データダンプ" with the text under the title; its
// modal result. The AtEnd form scrolls to the end of the text when shown.
int ShowDataDump(std::string_view text, std::string_view title);
int ShowDataDumpAtEnd(std::string_view text, std::string_view title);

// The age-range chooser "検索対象世代の選択"; false (ages unchanged) when cancelled.
bool SelectSearchAge(int& minAge, int& maxAge);

// The range input "範囲入力" for odds stored times 10 (shown "%3.1f", 0.0 to
// 999999.9); the two change only when confirmed. `option` 1 enlarges it.
bool InputRange(int& low, int& high, int option);
// The same with limits and a display scale: a scale of 0 becomes 10 unless
// `kind` is set; the format defaults by scale (10 "%3.1f", 100 "%4.2f", else
// "%1d"); an empty prompt becomes format + "～" + format +
// "の範囲を指定して下さい" filled with the limits (divided by a positive scale).
// `kind` set means whole numbers; `option` 1 enlarges the dialog; the arrows
// move a value by `step` stored units.
bool InputRangeEx(int& low, int& high, int minimum, int maximum, int scale,
                  std::string_view format, std::string_view prompt, std::string_view message,
                  int kind, int option, int extra, int step = 1);

// Odds as odds x 10: asked under "オッズの入力" ("オッズを入力して下さい");
// the typed number x 10 + 0.1, truncated; below 10 (and an empty or
// cancelled answer) 0.
int InputOdds();
// The same starting from the current odds ("%3.1f"); cancel keeps them.
int EditOdds(int odds);
// The additional time of a horse in tenths of a second, asked in "値の入力"
// titled "付加タイムの入力" at the dialog's last position (kept in the
// SEISEKI settings); -99999 when cancelled.
int InputAddTime(std::string_view horseName, int value, int option);

// The name dialog "名前の指定": the names are taken when it is confirmed.
bool InputNames(int kind, std::string& name1, std::string& name2);
// The item chooser "項目選択" over the lines: the chosen index, -1 for an
// empty list or a cancelled choice.
int SelectItem(std::string_view caption, std::string_view prompt,
               const std::vector<std::string>& list, int defaultIndex);
// The search-text dialog "検索文字列の入力" with one text / two texts; true
// when confirmed with a (first) text that is not blank.
bool InputFindText(std::string_view caption, std::string& text);
bool InputFindText2(std::string_view caption, std::string& text1, std::string& text2);

// The race-mark chooser "レース印の選択" placed beside and/or below the
// anchor: "0" + colour character + 4-byte symbol of the chosen mark, six
// blanks to clear, the default mark (MARK RaceMarkTemp), or empty when
// cancelled. A mark number outside the marks the settings hold counts as
// cancelled.
std::string SelectRaceMark(int placeBeside, int placeBelow, void* anchor);
// The race-mark text of mark number n (0-based) from the settings; empty when
// the settings hold no such mark.
std::string RaceMarkText(int n);

// The pace-change index range dialog "PCI別集計レンジの指定" over `range`;
// true when the user confirmed a range that differs from it.
bool SelectPciRange(PciRange& range, bool enlarged);
// The same over the main window's range ([MAIN_WINDOW] "PciRangeLow",
// "PciRangeStep"), which a confirmed change replaces.
bool SelectPciRange(bool enlarged);

}  // namespace zelq
