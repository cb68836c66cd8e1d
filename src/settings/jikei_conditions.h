#pragma once
// The four time-series pick conditions PART 1 to PART 4 ([ODDS_FILE]
// JikeiCond1..4) as the condition dialog "指定時系列オッズ条件設定" edits one,
// and page 21 "時系列オッズ" of "環境設定", which lists them with the output
// folder of the time-series CSV files and the three thresholds of abnormal
// intervals.
//
// A condition (TimeSeriesOddsCondition) is 34 digits, twelve zero-padded
// fields; the fields and their meaning are in foundation/odds_timing.h.
// Reading is lenient: a field cut out of a short or broken text reads 0,
// and a value outside the field's range leaves the control's default; so
// any text opens, and OK always writes a well-formed condition.

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace zelq {

class SetEnvModel;
class SetEnvPageCore;

inline constexpr int kJikeiConditionKinds = 9;  // 0..8
inline constexpr int kJikeiConditionLength = 34;

// The dialog's values, with the controls' defaults.
struct TimeSeriesOddsCondition {
  int kind = 0;       // rgCndT
  int position = 0;   // rgCndS: 0 nearest, 1 just before, 2 just after
  int topPos = 1;     // udTopPos, 1..9999
  int lastPos = 1;    // udLastPos, 1..9999
  int restTime = 10;  // udRestTime, 0..9999
  int timeH = 9;      // udTimeH, 0..23
  int timeM = 50;     // udTimeM, 0..59
  int share = 30;     // udShare, 0..100
  int limitPos = 1;   // udLimitPos, 1..9999
  int timeH2 = 9;     // udTimeH2, 0..23
  int timeM2 = 50;    // udTimeM2, 0..59
  int source = 0;     // the tag of sttSource, 0..99
  bool operator==(const TimeSeriesOddsCondition&) const = default;
};

// The fields of `text` that lie within their ranges replace those of
// `into`; a value the control cannot hold (0 for a count from 1) becomes the
// control's nearest value.
void ReadTimeSeriesOddsCondition(std::string_view text, TimeSeriesOddsCondition& into);
// The 34 digits; a negative value or a kind, position or source outside its
// range is written as 0.
std::string TimeSeriesOddsConditionText(const TimeSeriesOddsCondition& c);

// The other odds sources of the pop-up "pmOddsList", in menu order (the
// sixth starts the second column).
struct OddsListItem {
  int tag;
  const char* caption;  // UTF-8
};
inline constexpr int kOddsListItems = 12;
inline constexpr int kOddsListFirstColumnItems = 5;
const std::array<OddsListItem, kOddsListItems>& OddsListItems();
// What sttSource shows for a source: the caption of the item with that tag,
// else "(未指定)" (UTF-8).
std::string OddsListCaption(int tag);

// PART n's condition changed on the page (1..4): stored in the dialog's
// copy; a text that differs sets ChangedJikeiCond.
void SetPageJikeiCondition(SetEnvModel& m, int part, const std::string& condition);

// Page 21's apply: the output folder (trimmed, "/" added) and the four
// conditions at step 9, the thresholds' switches and values at step 15.
std::unique_ptr<SetEnvPageCore> MakeJikeiPageCore();

}  // namespace zelq
