/*
 * Decides whether a meeting is the east main, west main or third meeting of its day, and derives
 * row colours and sort keys from that. RaceKeyArea finds the keys of the meetings held that day
 * through AreaOfKeyDay, and ClassifyDay compares their course codes. RaceIdArea instead looks
 * through the first eight days of the meeting and lets the fullest one decide. Meeting-day keys
 * are 6 characters each and start with the two-digit course code.
 */
#include "foundation/meeting_area.h"

#include <algorithm>
#include <cstdio>

#include "foundation/code_chars.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

constexpr int kUnknown = 3;

struct DayArea {
  int area = kUnknown;
  bool known = true;  // cleared when the day's meetings could not be found
};

// Area by the racecourse alone.
int BaseArea(int place) {
  switch (place) {
    case 5:
    case 6:
      return 0;
    case 8:
    case 9:
      return 1;
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 10:
      return 2;
    default:
      return kUnknown;
  }
}

int CodeAt(std::string_view keys, size_t entry) {
  const size_t pos = entry * 6;
  // An entry past the end reads as 0, which ClassifyDay takes as no further meeting.
  return pos < keys.size() ? StrToIntZ(keys.substr(pos, 2)) : 0;
}

// Area of the meeting at racecourse `a` among the meeting-day keys of its day.
// 福島, 新潟, 中京 and 小倉 are a main meeting or the third meeting depending
// on which other courses race that day.
DayArea ClassifyDay(int a, std::string_view dayKeys) {
  const int base = BaseArea(a);
  // The other courses of the day matter only to courses 3, 4, 7 and 10; the rest keep their base
  // area.
  if (a == 1 || a == 2 || base != 2) return {base, true};
  int p1 = CodeAt(dayKeys, 0), p2 = CodeAt(dayKeys, 1), p3 = CodeAt(dayKeys, 2);
  const bool eastSide = a == 3 || a == 4;
  // The main area this course belongs to when it is not the third meeting: east for 3 and 4, west
  // for 7 and 10.
  const int e = eastSide ? 0 : 1;
  if (p1 == 0) return {base, false};
  auto isWest = [](int p) { return p == 8 || p == 9; };
  if (p3 > 0) {
    int p[3] = {p1, p2, p3};
    // The tests below rely on ascending codes. For course 4, a day of 4, 7, 8 has p2 = 7 and gives
    // the east main meeting, while 4, 5, 8 has p2 = 5 and gives the third.
    std::sort(p, p + 3);
    p1 = p[0], p2 = p[1], p3 = p[2];
    if (p1 == 1 || p1 == 2) return {e, true};
    if (eastSide) {
      if (p2 >= 7) return {0, true};
      if (p2 == 5 || p2 == 6) return {2, true};
      // Courses 3 and 4 race together here; 4 ranks as the main meeting and 3 as the third.
      return {a == 4 ? 0 : 2, true};
    }
    if (p2 <= 6) return {1, true};
    // A day of 5, 7, 8 makes course 7 the third meeting because 8 races too. With 5, 7, 10 there
    // is no 8 or 9, so 7 is the west main meeting and 10 the third.
    if (isWest(p2) || isWest(p3)) return {2, true};
    return {a == 7 ? 1 : 2, true};
  }
  if (p2 == 0) return {e, true};
  if (p1 > p2) std::swap(p1, p2);
  if (p1 == 1 || p1 == 2) return {e, true};
  if (eastSide) {
    const bool third = p2 == 5 || p2 == 6 || (p2 == 4 && a == 3);
    return {third ? 2 : e, true};
  }
  // With two meetings, 7 and 10 together make 10 the third, while 5 and 10 leave 10 as the west
  // main meeting.
  const bool third = isWest(p1) || isWest(p2) || (p1 == 7 && a == 10);
  return {third ? 2 : e, true};
}

bool NoKeys(std::string_view keys) { return keys.empty() || keys == "-"; }

// The meeting-day keys of a race key's day: from the calendar when it knows
// the day, else the caller's keys or the yearly schedule.
DayArea AreaOfKeyDay(std::string_view key, std::string_view given, int a) {
  MeetingCalendar& calendar = Shared().calendar();
  std::string dayKeys;
  const std::string date = calendar.GetKaisaiDate(key);
  if (!date.empty()) {
    dayKeys = calendar.GetDayKaisaiKeys(date);
  } else {
    dayKeys = given.empty() ? calendar.GetSameDayKaisai(key) : std::string(given);
  }
  // Without keys the course alone decides, and the cleared flag tells RaceKeyArea that the day was
  // not found.
  if (NoKeys(dayKeys)) return {BaseArea(a), false};
  // 18 characters are three meetings. A shorter list gives way to a longer one from the caller,
  // for example 12 characters to 18.
  if (dayKeys.size() != 18 && given.size() > dayKeys.size()) dayKeys = given;
  DayArea r = ClassifyDay(a, dayKeys);
  if (r.area > 2) r.area = kUnknown;
  return r;
}

}  // namespace

MeetingArea RaceKeyArea(std::string_view raceKey, std::string_view sameDayKeys) {
  if (!IsRaceKey(raceKey)) return MeetingArea::kUnknown;
  // 中京 1995, second meeting: its last two days were the third meeting.
  if (raceKey.starts_with("07952")) {
    return raceKey[5] == '5' || raceKey[5] == '6' ? MeetingArea::kThird : MeetingArea::kWestMain;
  }
  const int a = StrToIntZ(PartOf(raceKey, race_key::Place));
  const DayArea own = AreaOfKeyDay(raceKey, sameDayKeys, a);
  // A third meeting is accepted even when the day was not found, so courses 3, 4, 7 and 10 then
  // count as third.
  if (own.known || own.area == 2) return static_cast<MeetingArea>(own.area);
  // The day itself is not known: ask the other days of the same meeting.
  int result = own.area;
  std::string key(raceKey);
  for (int day = 1; day <= 12; ++day) {
    key[5] = IntToCodeChar(day);
    const DayArea r = AreaOfKeyDay(key, sameDayKeys, a);
    if (r.area < kUnknown) result = r.area;
    if (r.known || r.area == 2) break;
  }
  return static_cast<MeetingArea>(result);
}

MeetingArea RaceIdArea(std::string_view raceId, std::string_view) {
  if (!IsRaceId(raceId)) return MeetingArea::kUnknown;
  // The same exception as in RaceKeyArea, read from the id's fields; character 13 is the last
  // digit of the two-digit day.
  if (PartOf(raceId, race_id::Year) == "1995" && PartOf(raceId, race_id::PlaceKaiji) == "0702") {
    return raceId[13] == '5' || raceId[13] == '6' ? MeetingArea::kThird : MeetingArea::kWestMain;
  }
  MeetingCalendar& calendar = Shared().calendar();
  const int a = StrToIntZ(PartOf(raceId, race_id::Place));
  std::string key(PartOf(raceId, race_id::Place));
  key += PartOf(raceId, race_id::Year2);
  key += NumStrToCodeChar(PartOf(raceId, race_id::Kaiji));
  // A placeholder for the day, so that key[5] exists when the loop writes to it.
  key += '1';
  int result = kUnknown;
  size_t most = 0;  // meetings of the best day so far
  for (int day = 1; day <= 8; ++day) {
    key[5] = IntToCodeChar(day);
    // The yearly schedule is asked first and the calendar second, the reverse of AreaOfKeyDay.
    std::string keys = calendar.GetSameDayKaisai(key);
    if (NoKeys(keys)) keys = calendar.GetDayKaisaiKeys(calendar.GetKaisaiDate(key));
    const size_t meetings = NoKeys(keys) ? 0 : keys.size() / 6;
    const DayArea r = ClassifyDay(a, NoKeys(keys) ? std::string_view() : keys);
    // The strict comparison keeps the earliest of equally full days. If day 1 has two meetings and
    // day 2 three, day 2 decides and the search ends. When no day has keys the result stays
    // unknown, even for course 5.
    if (r.area < kUnknown && meetings > most) {
      result = r.area;
      most = meetings;
    }
    if (meetings >= 3) break;
  }
  return static_cast<MeetingArea>(result);
}

Color RaceKeyAreaColor(std::string_view raceKey, std::string_view sameDayKeys, Color fallback) {
  static constexpr Color kColors[] = {0x80FFFF, 0xC0C0FF, 0xFFFFC0};
  const auto area = static_cast<int>(RaceKeyArea(raceKey, sameDayKeys));
  // The area is the index into the colours; unknown is 3, one past the table, and takes the
  // fallback.
  return area < kUnknown ? kColors[area] : fallback;
}

Color RaceKeyAreaFontColor(std::string_view raceKey, std::string_view sameDayKeys, Color fallback) {
  static constexpr Color kColors[] = {0x000000, 0xFF0000, 0x008000};
  const auto area = static_cast<int>(RaceKeyArea(raceKey, sameDayKeys));
  return area < kUnknown ? kColors[area] : fallback;
}

std::string RaceKeySortKey(std::string_view raceKey, std::string_view sameDayKeys) {
  // Ranks a course by the second digit of its code, so course 10 is found as '0'. In the
  // east-first order course 8 gets 5 and course 10 gets 8; a digit that is not found gets 99 and
  // sorts last.
  auto position = [&](std::string_view order) {
    if (raceKey.size() < 2) return 99;
    const size_t pos = order.find(raceKey[1]);
    return pos == std::string_view::npos ? 99 : static_cast<int>(pos + 1);
  };
  int n = 99;
  switch (Shared().DenmaMenu.WindowFlag.At(18)) {
    case '0': {
      const int code = StrToIntZ(PartOf(raceKey, race_key::Place));
      n = code == 0 ? 99 : code;
      break;
    }
    case '1':
      n = position("5634897012");
      break;  // east first
    case '2':
      n = position("8970563412");
      break;  // west first
    case '3':
      n = static_cast<int>(RaceKeyArea(raceKey, sameDayKeys));
      break;
    case '4': {
      const int area = static_cast<int>(RaceKeyArea(raceKey, sameDayKeys));
      // Swaps the two main areas so that the west comes first; third and unknown keep their
      // places.
      n = area == 0 ? 1 : area == 1 ? 0 : area;
      break;
    }
    default:
      break;
  }
  char buf[16];
  // Two padded digits make text order follow the number, and the race key behind them orders equal
  // numbers.
  std::snprintf(buf, sizeof buf, "%2.2d", n);
  return buf + std::string(raceKey);
}

}  // namespace zelq
