#pragma once
// Odds timing conditions: which snapshot of a race's odds time series a
// screen shows. A condition is a digit string; characters counted from 1,
// a missing character reads as "0":
//   1-2   method 0-8: 0 final odds, 1 n-th from the first, 2 n-th from the
//         last, 3 minutes before the start, 4 clock time, 5 share of the
//         final votes, 6 n snapshots before the final, 7 clock time on the
//         day before, 8 another odds source
//   3-4   choice when nothing matches exactly: 0 nearest, 1 before,
//         2 after, 3 exact only
//   5-8   method 1: n          9-12  method 2: n
//   13-16 method 3: minutes    17-20 method 4: "hhmm"
//   21-24 method 5: percent    25-28 method 6: n
//   29-32 method 7: "hhmm"     33-34 method 8: the source number
// Condition 0 is the temporary one of the odds screen, 1-4 the settings
// JikeiCond1 to JikeiCond4 ([ODDS_FILE]); the shared state holds the number
// in use (JikeiCondNo) and the start time of the race asked (JikeiStartMinutes).

#include <string>
#include <string_view>

namespace zelq {

// A decoded condition: what the series reader takes.
struct OddsTimingSetting {
  int method = 0;
  int value = 0;  // the method's number, a clock time in minutes or a source
  int choice = 0;
};

// The fields of a condition above: first character (from 1) and length.
struct OddsConditionField {
  int first;
  int len;
  // Characters [from, from + length) of the field, counted from 0.
  constexpr OddsConditionField Part(int from, int length) const { return {first + from, length}; }
};
namespace odds_condition {
inline constexpr OddsConditionField Method{1, 2};
inline constexpr OddsConditionField Choice{3, 2};
inline constexpr OddsConditionField FromFirst{5, 4};       // method 1
inline constexpr OddsConditionField FromLast{9, 4};        // method 2
inline constexpr OddsConditionField MinutesBefore{13, 4};  // method 3
inline constexpr OddsConditionField ClockTime{17, 4};      // method 4, "hhmm"
inline constexpr OddsConditionField VoteShare{21, 4};      // method 5
inline constexpr OddsConditionField BeforeFinal{25, 4};    // method 6
inline constexpr OddsConditionField DayBeforeTime{29, 4};  // method 7, "hhmm"
inline constexpr OddsConditionField Source{33, 2};         // method 8
}  // namespace odds_condition

// The characters of a field of a condition, a missing character read as "0".
std::string OddsConditionText(std::string_view condition, OddsConditionField f);
// The field as a number.
int OddsConditionNumber(std::string_view condition, OddsConditionField f);

// Display text of a condition: form 2 the short text, other forms the long
// one; form 0 adds the choice of methods 3, 4, 5 and 7 (" (または直近)").
// Another method gives an empty text.
std::string OddsTimingText(std::string_view condition, int form);

// Decodes a condition; false when it is not usable (method above 8, choice
// above 3, a number outside its range, method 3 without a start time).
bool DecodeOddsTiming(std::string_view condition, int startMinutes, OddsTimingSetting& out);

// DecodeOddsTiming of the condition in use (Shared().JikeiCondNo, 0-4).
bool GetOddsTimingSetting(OddsTimingSetting& out);

// 0 the race has not started (or its day lies ahead), 1 more than
// minutesAfterStart minutes have passed since the start, 2 more than
// minutesOver minutes have passed (only when minutesOver is not 0) or the
// day lies in the past. date6 "yymmdd", startTime "hhmm" or "hh:mm"; an
// invalid date gives 0. Today and the time come from the shared clock.
int GetRaceTimeState(std::string_view date6, std::string_view startTime, int minutesAfterStart,
                     int minutesOver);

}  // namespace zelq
