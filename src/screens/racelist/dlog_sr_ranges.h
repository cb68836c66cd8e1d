#pragma once
// The range inputs of the condition dialog: one row per range condition with
// its limits, arrow step, display, unit, prompt and the pair its "全" button
// writes. "入力" (or a double click on the range label) opens the shared
// range dialog over the condition's pair; the odds rows use the odds range
// dialog. Values are in the record's stored units.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_sr.h"

namespace zelq {

struct SrRangeInput {
  const char* name;  // the range label of the dialog ("lbTaiju")
  int (*low)(const TSrDlog&);
  int (*high)(const TSrDlog&);
  void (*put)(TSrDlog&, int low, int high);
  int minimum, maximum;  // a maximum of 0 with `birthYear`: the current year
  int step;
  int scale;           // 0 (none), 10 or 100
  const char* format;  // "%1d", "%3.1f" or "%4.2f"
  const char8_t* unit;
  const char8_t* prompt;  // empty: made by the dialog from the limits
  bool hasAll;
  int allLow, allHigh;
  bool odds;       // the odds range dialog (limits 0.0-999999.9, step 0.1)
  bool index;      // refreshes the index labels after; index-value rows
                   // add the decimals note for value types 2 and 3
  bool birthYear;  // the upper limit is the current year
};

// Every range input of both pages.
const std::vector<SrRangeInput>& SrRangeInputs();
// The row of a range label; nullptr for a name without one.
const SrRangeInput* FindSrRangeInput(std::string_view name);

// The prompt of a row (code page 932); `valueType` is the index's value
// type for the index-value rows.
std::string SrRangePrompt(const SrRangeInput& in, int valueType);
// The row's upper limit in the given year.
int SrRangeMaximum(const SrRangeInput& in, int curYear);

// "全": the row's neutral pair; false (nothing changed) for a row without it.
bool SetSrRangeAll(const SrRangeInput& in, TSrDlog& c);

// Opens the row's range dialog over the record's pair (enlarged when
// `large`); true, with the pair written, on OK.
bool InputSrRange(const SrRangeInput& in, TSrDlog& c, bool large, int valueType, int curYear);

// "このオッズ以上の最上位人気": the odds input over MNinOdds; the typed odds
// times 10 (+0.1, truncated), 0 below 1.0; cancel keeps the value.
void InputMNinOdds(TSrDlog& c);

}  // namespace zelq
