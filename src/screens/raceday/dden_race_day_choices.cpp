/*
 * Gathers the days that can be opened from two sources, the card files on disk and the calendar
 * held in memory, into one list of eight-digit dates, newest first. The chooser shows one text
 * line per day in the same order, so the index it returns picks the day straight out of that list.
 * Callers pass and receive six-digit dates; the eight-digit form is used in between so that plain
 * text order is date order.
 */
#include "screens/raceday/dden_race_day_choices.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/file_system.h"
#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "store/calendar_file.h"

namespace zelq {
namespace {

void AddCardFileDays(std::vector<std::string>& days) {
  TVLM& v = Vlm();
  std::vector<std::string> years;
  v.files().ListFolder(SjisToPath(v.DeDataDir), &years);
  for (const std::string& year : years) {
    if (year.size() != 4 || StrToIntZ(year) < 1900) continue;
    std::vector<std::string> names;
    v.files().ListFolder(SjisToPath(v.DeDataDir + year + "/"), &names);
    for (const std::string& n : names) {
      // The length test pins the name to "DR", eight characters and ".DAT", so the cut below is
      // within the name: "DR20230603.DAT" gives "20230603". IsDate8 then drops names whose eight
      // characters are no date.
      if (n.size() != 14 || !MatchesFilePattern(n, "DR????????.DAT")) continue;
      const std::string day = n.substr(2, 8);
      if (IsDate8(day)) days.push_back(day);
    }
  }
}

void AddCalendarDays(std::vector<std::string>& days) {
  TVLM& v = Vlm();
  for (int slot = 0; slot < static_cast<int>(v.CalendarSlots.size()); ++slot) {
    // Slot 0 is the current year and each further slot one year earlier: with CurYear 2023, slot 2
    // is 2021.
    const int year = v.CurYear - slot;
    for (int i = 0; i < kCalendarEntries; ++i) {
      const CalendarEntry e = GetCalendarEntry(v.CalendarSlots[slot], i);
      // The first empty entry ends a year's list; entries after it are not read.
      if (e.empty()) break;
      const int date = year * 10000 + e.month() * 100 + e.day();
      days.push_back(std::to_string(date));
    }
  }
}

}  // namespace

std::vector<std::string> RaceDayChoices() {
  std::vector<std::string> days;
  AddCardFileDays(days);
  AddCalendarDays(days);
  // Sorting through reverse iterators leaves the newest day first. It must come before
  // std::unique, which removes only neighbouring duplicates, such as a day found both as a file
  // and in the calendar.
  std::sort(days.rbegin(), days.rend());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

int RaceDayChoiceStart(const std::vector<std::string>& days, std::string_view date6) {
  if (days.empty()) return 0;
  const std::string key = IsDate6(date6) ? Date6To8(date6) : std::string();
  for (size_t i = 0; i < days.size(); ++i) {
    // The list is newest first, so the first day not after the key is the nearest one. With
    // 20230604, 20230528 and the key 20230603 the result is 1.
    if (!key.empty() && days[i] <= key) return static_cast<int>(i);
  }
  return key.empty() ? 0 : static_cast<int>(days.size()) - 1;
}

std::string RaceDayChoiceText(std::string_view date8) {
  const std::string date6(date8.substr(2));
  std::string text = Date8ToJpText(date8) + "(" + WeekdayOfDate6(date6) + ")";
  const std::string keys = Vlm().GetDayKaisaiKeys(date6);
  // The keys stand end to end, six characters each, with the place number in the first two. An
  // incomplete rest at the end is ignored.
  for (size_t pos = 0; pos + 6 <= keys.size(); pos += 6) {
    text += "  " + PlaceName(StrToIntZ(std::string_view(keys).substr(pos, 2)));
  }
  return text;
}

std::optional<std::string> ChooseRaceDay(std::string_view date6) {
  std::string key(date6.empty() ? std::string_view(Vlm().LastDenFileKey) : date6);
  if (key.empty()) key = Vlm().TodayDate6;
  const std::vector<std::string> days = RaceDayChoices();
  // Nothing to choose from: the loader says why the day cannot be shown.
  if (days.empty()) return key;
  std::vector<std::string> lines;
  for (const std::string& day : days) lines.push_back(RaceDayChoiceText(day));
  const int chosen = Dialogs().ChooseItem(SJ(u8"出馬表ファイル選択"), SJ(u8"開催日"), lines,
                                          RaceDayChoiceStart(days, key));
  if (chosen < 0 || chosen >= static_cast<int>(days.size())) return std::nullopt;
  // Cuts the century: "20230603" becomes "230603".
  key = days[static_cast<size_t>(chosen)].substr(2);
  Vlm().LastDenFileKey = key;
  return key;
}

}  // namespace zelq
