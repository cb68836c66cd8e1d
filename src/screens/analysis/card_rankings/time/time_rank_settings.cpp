/*
 * Supplies the user tabs' layouts, copies the conditions in force into the settings as the next
 * initial ones, and ties the keys of the TIME_RANK section to the fields of TimeRankState. A
 * layout is looked up in the state first and in the built-in table when nothing is stored. The
 * registry entries hold accessors instead of values, so reading and writing act on the live state
 * object.
 */
#include "screens/analysis/card_rankings/time/time_rank_settings.h"

#include <algorithm>

#include "app/settings_registry.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/time/time_rank.h"

namespace zelq {

// Each entry takes three characters, "1" and a two-digit item: "104157105" shows items 4, 57 and 5
// in that order. An index outside 0 to 7 gets an empty text.
const char* TimeRankBuiltInLayout(int n) {
  static const char* const kLayouts[kTimeRankUserTabs] = {
      "104157105153154108109110133106107132112100114103127125126101128115113116121",
      "100105153154101102103108109110104106107114111123120115116",
      "100103127128126125108109110106107114115111123120124",
      "100101102127124108109110104106107114111123120117140",
      "100105153154101102103108109110106107114111123120",
      "100105153154103106107133108109110151145146",
      ("100101102103104105153154106107108109110111112113114115116117118119120121122129155156123124"
       "125126127128130131132133157148149150134141135142136143137144138145139146140147151152"),
      "100101103115111123120119148149150",
  };
  return n >= 0 && n < kTimeRankUserTabs ? kLayouts[n] : "";
}

// Returns a copy, so callers can edit it freely and must write it to DispFieldFlag themselves. An
// empty stored text counts as no layout of its own.
std::string TimeRankUserLayout(const TimeRankState& s, int n) {
  if (n < 0 || n >= kTimeRankUserTabs) return {};
  const std::string& stored = s.DispFieldFlag[static_cast<size_t>(n)];
  return stored.empty() ? std::string(TimeRankBuiltInLayout(n)) : stored;
}

void SaveTimeRankInitialConditions(const TimeRankConditions& c, int freeSortItem, FlagString& flags,
                                   TimeRankState& s) {
  namespace f = time_rank_flag;
  // Stores a single character, so the value must lie in 0 to 9; 10 would store ':' instead of a
  // digit.
  const auto digit = [&flags](int at, int value) { flags.Set(at, static_cast<char>('0' + value)); };
  digit(f::kRankKind, c.rankKind);
  digit(f::kRangeChoice, c.rangeChoice);
  digit(f::kPeriod, c.period);
  digit(f::kGoing, c.going);
  digit(f::kBest, c.best);
  digit(f::kStyle, c.style);
  // The slot is two characters wide. Without the clamp, 120 would give three characters and a
  // negative number a sign; now 5 becomes "05" and 120 becomes "99".
  flags.SetSlice(f::kLastN, StrFormat("%2.2d", std::clamp(c.lastN, 0, 99)));
  flags.SetOn(f::kLastNOn, c.lastNOn);
  flags.SetOn(f::kPlaceOn, c.placeOn);
  flags.SetOn(f::kWeightOn, c.weightOn);
  flags.SetOn(f::kRaceMarkOn, c.raceMarkOn);
  digit(f::kRaceMarkNo, c.raceMarkNo);
  flags.SetOn(f::kCourseGroupOn, c.courseGroupOn);
  // The whole string is copied, so switches not set above, such as stripes or the tab index, are
  // stored as the caller's `flags` holds them now. `flags` itself keeps the new condition
  // characters as well.
  s.WindowFlag = flags;
  s.Range1V = c.range1;
  s.Range2V = c.range2;
  s.FreeSortNo = freeSortItem;
  s.SelRMark = c.raceMark;
}

// Defaults here repeat the member initialisers of TimeRankState, for example 200 and 400 for the
// two ranges; change both together.
void RegisterTimeRankSettings(SettingsRegistry& reg) {
  // Adds a text-like key. The accessor goes into the `text` slot and the integer default stays 0;
  // `number` below does the reverse with the `number` slot.
  const auto text = [&reg](const char* key, SettingKind kind, const char* def, auto member) {
    SettingKey k{"TIME_RANK", key, kind, def, 0, {}, {}};
    k.text = member;
    reg.Add(std::move(k));
  };
  const auto number = [&reg](const char* key, int def, auto member) {
    SettingKey k{"TIME_RANK", key, SettingKind::kInteger, {}, def, {}, {}};
    k.number = member;
    reg.Add(std::move(k));
  };
  // The accessor hands out the string inside the FlagString, so the registry works on the flags as
  // plain text.
  text("WindowFlag", SettingKind::kFlags, kTimeRankFlagDefault,
       [](TVLM& v) -> std::string& { return v.Part<TimeRankState>().WindowFlag.text(); });
  text("SelRMark", SettingKind::kText, "      ",
       [](TVLM& v) -> std::string& { return v.Part<TimeRankState>().SelRMark; });
  number("FreeSortNo", 1, [](TVLM& v) -> int& { return v.Part<TimeRankState>().FreeSortNo; });
  number("Range1V", 200, [](TVLM& v) -> int& { return v.Part<TimeRankState>().Range1V; });
  number("Range2V", 400, [](TVLM& v) -> int& { return v.Part<TimeRankState>().Range2V; });
  // The key names count from 1 and the arrays from 0: "TabTitle1" belongs to TabTitle[0]. The
  // accessors run after the loop has ended, so they capture their index by value.
  for (int n = 0; n < kTimeRankUserTabs; ++n) {
    const size_t i = static_cast<size_t>(n);
    text(StrFormat("DispFieldFlag%d", n + 1).c_str(), SettingKind::kText, "",
         [i](TVLM& v) -> std::string& { return v.Part<TimeRankState>().DispFieldFlag[i]; });
    text(StrFormat("TabTitle%d", n + 1).c_str(), SettingKind::kText, "",
         [i](TVLM& v) -> std::string& { return v.Part<TimeRankState>().TabTitle[i]; });
  }
  number("WindowLeft", 0, [](TVLM& v) -> int& { return v.Part<TimeRankState>().WindowLeft; });
  number("WindowTop", 0, [](TVLM& v) -> int& { return v.Part<TimeRankState>().WindowTop; });
  number("WindowWidth", 0, [](TVLM& v) -> int& { return v.Part<TimeRankState>().WindowWidth; });
  number("WindowHeight", 0, [](TVLM& v) -> int& { return v.Part<TimeRankState>().WindowHeight; });
}

}  // namespace zelq
