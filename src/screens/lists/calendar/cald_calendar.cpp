// The meeting calendar: the day list, cells, graded races, availability,
// day memos and meeting counts.
#include "screens/lists/calendar/cald_calendar.h"

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/external_files.h"
#include "foundation/file_system.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/meeting_area.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "intake/odds/payout_rates.h"

namespace zelq {
namespace {

namespace Ys = jv::Ys;

// Colours keep red in the low byte and blue in the high byte, so 0x0000FF is red and 0x800000 is
// navy.
constexpr Color kCaldToday = 0xC0C0FF;
constexpr Color kCaldEvenMonth = 0xFFFFD0;
constexpr Color kCaldOrange = 0x0080FF;
constexpr Color kCaldLime = 0x00FF00;
constexpr Color kCaldRed = 0x0000FF;
constexpr Color kCaldMaroon = 0x000080;
constexpr Color kCaldNavy = 0x800000;
constexpr Color kCaldSilver = 0xC0C0C0;
constexpr Color kCaldAqua = 0xFFFF00;
constexpr Color kCaldYellow = 0x00FFFF;
constexpr Color kCaldBlack = 0;
// A day entry is yyyymmdd followed by six characters per meeting: place, meeting number and day
// number, two digits each. Date plus one meeting is therefore a 14-character race id without a
// race number, which CellMeeting relies on.
constexpr size_t kCaldDate = 8;
constexpr size_t kCaldMeeting = 6;
constexpr size_t kCaldNameBytes = 30;

// The meetings (6 characters each) of a day entry.
std::vector<std::string> MeetingsOf(std::string_view entry) {
  std::vector<std::string> out;
  // A tail shorter than six characters is dropped: a 20-character entry gives the meetings at 8
  // and 14, and a bare date gives none.
  for (size_t at = kCaldDate; at + kCaldMeeting <= entry.size(); at += kCaldMeeting)
    out.emplace_back(entry.substr(at, kCaldMeeting));
  return out;
}

// Letters A to C and F to H each number their grade from 1, so 'B' gives 2 and 'H' gives 3. An
// unlisted letter gives an empty text, and the race is then written without a grade.
std::string GradeText(char grade) {
  if (grade >= 'A' && grade <= 'C') return SJ(u8"Ｇ") + ZenkakuDigits(grade - 'A' + 1);
  if (grade == 'D') return SJ(u8"重賞");
  if (grade == 'E') return SJ(u8"特別");
  if (grade >= 'F' && grade <= 'H') return SJ(u8"Ｊ・Ｇ") + ZenkakuDigits(grade - 'F' + 1);
  return {};
}

}  // namespace

const std::vector<std::string>& CaldEmphasisItems() {
  // The order is a contract: places stand at positions 1 to 10, the same numbers Cell passes to
  // PlaceLetter when it compares Emphasis with a meeting.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> out;
    for (const char8_t* i : {u8"無し", u8"札幌", u8"函館", u8"福島", u8"新潟", u8"東京", u8"中山",
                             u8"中京", u8"京都", u8"阪神", u8"小倉", u8"本日メモ"})
      out.push_back(detail::SjisFromU8(i));
    return out;
  }();
  return items;
}

const std::vector<CaldOutputItem>& CaldOutputItems() {
  static const std::vector<CaldOutputItem> items = {
      {u8"レースID(新仕様)出力(CSV形式)", 0},   {u8"日付+開催名S(CSV形式)", 1},
      {u8"日付+開催名L(CSV形式)", 2},           {u8"日付+開催名S(整形テキスト形式)", 20},
      {u8"日付+開催名L(整形テキスト形式)", 21},
  };
  return items;
}

void CaldCalendar::Open(int year) {
  // Has to be cleared first, because LoadYear returns without doing anything while it is set.
  NotOpened = false;
  LoadYear(year);
}

// Fills Days from the year's schedule file, or from the meeting keys of each day when the file is
// switched off or cannot be loaded. GradedLines comes from the file alone, so after the second way
// GradedRacesText finds no races.
void CaldCalendar::LoadYear(int year) {
  if (NotOpened) return;
  Days.clear();
  GradedLines.clear();
  Year = year;
  std::string text;
  if (!NotUseSchedule && LoadTextFile(ScheduleFilePath(StrFormat("%4.4d", year)), &text)) {
    for (const std::string& line : SplitTextLines(text)) {
      const jv::YsView ys(line);
      const char kind = ys.Char(Ys::DataKubun);
      // Records of kind 0 or 9 add neither a meeting nor graded races.
      if (ys.Text(Ys::RecordSpec) != "YS" || kind == '0' || kind == '9') continue;
      const std::string entry(ys.Span(Ys::Year, Ys::Nichiji));
      // Guarantees that each entry begins with one whole meeting; the meetings[0] below depends on
      // it.
      if (entry.size() != kCaldDate + kCaldMeeting) continue;
      // Lines of one day are merged into one entry, wherever they stand in the file. Searching
      // from the end is quick when they are neighbours.
      auto same = std::find_if(Days.rbegin(), Days.rend(), [&](const std::string& e) {
        return e.compare(0, kCaldDate, entry, 0, kCaldDate) == 0;
      });
      if (same == Days.rend()) {
        Days.push_back(entry);
      } else {
        // Only the day's first two meetings are compared: a repeated third
        // meeting is added again.
        const std::vector<std::string> meetings = MeetingsOf(*same);
        const std::string meeting = entry.substr(kCaldDate);
        if (meetings[0] != meeting && (meetings.size() < 2 || meetings[1] != meeting))
          *same += meeting;
      }
      // The first race slot tells whether the line has graded races at all. The line starts with
      // "YS", so trimming shortens only its end and the field positions stay valid.
      if (ys.Int(Ys::JyusyoKyori) > 0) GradedLines.emplace_back(TrimBlanks(line));
    }
  } else {
    TVLM& v = Vlm();
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= 31; ++d) {
        // All 31 days are asked for in each month, so dates such as 0231 occur too; they drop out
        // when the answer holds less than one meeting.
        const std::string date6 = StrFormat("%2.2d%2.2d%2.2d", year % 100, m, d);
        const std::string keys = v.GetDayKaisaiKeys(date6);
        if (keys.size() < kCaldMeeting) continue;
        std::string entry = Date6To8(date6);
        for (size_t at = 0; at + kCaldMeeting <= keys.size(); at += kCaldMeeting) {
          // The calendar writes days 10 to 12 in lower case.
          const auto upper = [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
          };
          // Rebuilds the schedule's six characters from a six-character key: the place is copied,
          // positions 2 and 3 are left out, and the last two characters become numbers. Each must
          // come out as two digits, or MeetingsOf would cut the entry in the wrong places.
          entry += keys.substr(at, 2) + CodeCharToNumStr(upper(keys[at + 4])) +
                   CodeCharToNumStr(upper(keys[at + 5]));
        }
        Days.push_back(std::move(entry));
      }
    }
  }
  // Entries begin with yyyymmdd, so text order is date order. EntryOf stops early on the strength
  // of this.
  std::sort(Days.begin(), Days.end());
  LoadDiaryDates();
}

// An empty result means that the year has no such day, for example month 2 with day 30. Cell and
// OutputLines use this to skip the surplus cells of short months.
std::string CaldCalendar::Date6(int month, int day) const {
  const std::string d = StrFormat("%2.2d%2.2d%2.2d", Year % 100, month, day);
  return month >= 1 && month <= 12 && day >= 1 && IsValidDate6(d) ? d : std::string();
}

const std::string* CaldCalendar::EntryOf(int month, int day) const {
  const std::string mmdd = StrFormat("%2.2d%2.2d", month, day);
  for (const std::string& e : Days) {
    // Compares month and day only, at positions 4 to 7. In the sorted list a later day proves that
    // the wanted one is absent.
    const int c = e.compare(4, 4, mmdd);
    if (c == 0) return &e;
    if (c > 0) break;
  }
  return nullptr;
}

// Returns the first meeting of the day that falls in the given area, or an empty text. With
// CheckMainPlace the area is decided by RaceKeyArea from all meetings of the day; `rule` forces
// RaceIdArea, which looks at the one id.
std::string CaldCalendar::CellMeeting(int month, int day, int area, bool rule, bool idStyle) const {
  const std::string* entry = EntryOf(month, day);
  if (entry == nullptr) return {};
  const std::vector<std::string> meetings = MeetingsOf(*entry);
  std::string sameDay;
  // Collected before any meeting is judged, and including places outside 1 to 10, which the loop
  // below does not show.
  for (const std::string& m : meetings) sameDay += RaceIdToRaceKey(entry->substr(0, kCaldDate) + m);
  for (const std::string& m : meetings) {
    const int place = StrToIntZ(m.substr(0, 2));
    if (place < 1 || place > 10) continue;
    const std::string id = entry->substr(0, kCaldDate) + m;
    const MeetingArea a =
        CheckMainPlace && !rule ? RaceKeyArea(RaceIdToRaceKey(id), sameDay) : RaceIdArea(id);
    if (static_cast<int>(a) != area) continue;
    if (idStyle) return id;
    // For id 20240106060112 this gives "1", the letter of place 6 and "12". Only the last digit of
    // the meeting number is taken, and the day number loses its leading zero.
    return std::string(1, id[11]) + PlaceLetter(place) +
           std::to_string(StrToIntZ(id.substr(12, 2)));
  }
  return {};
}

// True only when one of the three areas shows a meeting; a day whose meetings are all outside
// places 1 to 10 counts as empty.
bool CaldCalendar::HasMeeting(int month, int day) const {
  for (int a = 0; a < 3; ++a) {
    if (!CellMeeting(month, day, a, false, false).empty()) return true;
  }
  return false;
}

std::string CaldCalendar::GradedRacesText(std::string_view date6, int style, int* count) const {
  std::string out;
  int n = 0;
  // The limit keeps substr from throwing when date6 has fewer than two characters. The year part
  // is not compared.
  const std::string mmdd(date6.substr(std::min<size_t>(2, date6.size())));
  for (const std::string& line : GradedLines) {
    const jv::YsView ys(line);
    if (ys.Text(Ys::MonthDay) != mmdd) continue;
    const std::string place = PlaceCodeName(ys.Text(Ys::JyoCD));
    for (int i = 0; i < Ys::JyusyoKyori.count; ++i) {
      const int distance = ys.Int(Ys::JyusyoKyori, i);
      // Race slots are filled from the front, so the first one without a distance ends the line.
      if (distance <= 0) break;
      ++n;
      const std::string grade = GradeText(ys.Char(Ys::JyusyoGradeCD, i));
      const std::string_view type = ys.Text(Ys::JyusyoSyubetuCD, i);
      const std::string course(SurfaceLetterJ(MakeCourseFlags(
          static_cast<std::uint8_t>(ys.Int(Ys::JyusyoTrackCD, i)), type.empty() ? ' ' : type[0])));
      const std::string tail = " (" + course + StrFormat("%4dm)", distance);
      const std::string name =
          StripSpaces(ys.Text(Ys::JyusyoHondai, i).substr(0, kCaldNameBytes), kCaldNameBytes);
      const std::string race = name + " " + grade + tail;
      switch (style) {
        case kGradedAnnouncement:
          out += SJ(u8"この日は ") + place + SJ(u8"競馬場 で【 ") + race +
                 SJ(u8" 】が行われる予定です.") + "\r\n";
          break;
        case kGradedByPlace:
          out += "[" + place + "] " + StripSpaces(ys.Text(Ys::JyusyoRyakusyo10, i), 20) + grade +
                 tail + "\r\n";
          break;
        default:
          out += race + "\r\n";
          break;
      }
    }
  }
  if (count != nullptr) *count = n;
  return std::string(TrimBlanks(out));
}

bool CaldCalendar::IsNotYetProvided(int month, int day, std::string_view subject,
                                    bool quiet) const {
  TVLM& v = Vlm();
  std::string date = StrFormat("%2.2d%2.2d%2.2d", Year % 100, month, day);
  // Race cards come up to two days ahead.
  if (subject == SJ(u8"出馬表")) date = AddDaysYymmdd(date, -2);
  // The comparison is strict, so today's own data counts as provided. `quiet` suppresses the
  // message but does not change the answer.
  const bool notYet = DateNumYymmdd(date) > v.TodayNum;
  if (notYet && !quiet) {
    v.messenger().Show(SJ(u8"この日の") + std::string(subject) +
                       SJ(u8"データはまだ提供されていません.") + "\r\n\r\n" +
                       SJ(u8"日付を確認してください."));
  }
  return notYet;
}

std::string CaldCalendar::MeetingCountText(std::string_view caption) const {
  // Indexed directly by place 1 to 10 and meeting 1 to 16, with index 0 unused. The range check
  // below keeps the indexes inside the array.
  std::array<std::array<int, 17>, 11> counts{};
  for (const std::string& e : Days) {
    // A day counts once for each meeting it holds, however often listed.
    std::set<std::pair<int, int>> held;
    for (const std::string& m : MeetingsOf(e)) {
      const int place = StrToIntZ(m.substr(0, 2));
      const int meeting = StrToIntZ(m.substr(2, 2));
      if (place >= 1 && place <= 10 && meeting >= 1 && meeting <= 16) held.insert({place, meeting});
    }
    for (const auto& [place, meeting] : held)
      ++counts[static_cast<size_t>(place)][static_cast<size_t>(meeting)];
  }
  std::string out =
      SJ(u8"◆") + std::string(caption) + "\r\n" + SJ(u8"場所  回数 実日数 回別実日数") + "\r\n";
  int allMeetings = 0, allDays = 0;
  for (int place = 1; place <= 10; ++place) {
    int meetings = 0, days = 0;
    std::string each;
    for (int k = 1; k <= 16; ++k) {
      const int n = counts[static_cast<size_t>(place)][static_cast<size_t>(k)];
      // Each table cell is the number of days of one meeting. Eight days of a place's first
      // meeting and six of its second give 2 meetings and 14 days.
      if (n > 0) ++meetings;
      days += n;
      // Two blanks hold the column of a meeting that was not held; those at the end of the line
      // are trimmed off.
      each += n > 0 ? CircledNum(n) : "  ";
    }
    allMeetings += meetings;
    allDays += days;
    out += std::string(TrimBlanks(PlaceName(place) +
                                  StrFormat(SJ(u8" 計%2d回(%2d日) ").c_str(), meetings, days) +
                                  each)) +
           "\r\n";
  }
  return out + StrFormat(SJ(u8"合計 %2d回 / %3d日").c_str(), allMeetings, allDays);
}

void CaldCalendar::LoadDiaryDates() {
  DiaryDates.clear();
  // Dates are read only while memos are emphasised. Cell checks Emphasis itself but not the age of
  // this set, so a change of Emphasis needs another call here.
  if (Emphasis != kCaldEmphasisDiary) return;
  const std::string yy = StrFormat("%2.2d", Year % 100);
  const std::string folder = GetExternalFolder(kExternalDiary, "00" + yy + "0000", "0101");
  std::vector<std::string> names;
  if (folder.empty() || !Shared().files().ListFolder(SjisToPath(folder), &names).ok()) return;
  // Day memos are "DI" + yymmdd + ".TXT", in whatever case the files have.
  for (const std::string& name : names) {
    // Twelve is 2 for "DI", 6 for the date and 4 for ".TXT". The size test comes first, so the
    // substr calls below stay in range.
    if (name.size() != 12 || CompareTextCI(name.substr(0, 4), "DI" + yy) != 0 ||
        CompareTextCI(name.substr(8), ".TXT") != 0)
      continue;
    // Stored as yymmdd, the form Date6 returns, so that Cell can look a day up directly.
    if (IsDate6(name.substr(2, 6))) DiaryDates.insert(name.substr(2, 6));
  }
}

// Checks just the first four characters of the file name, "DI" and the year, in either case; the
// rest of the name is not looked at.
bool CaldCalendar::IsDiaryOfYear(std::string_view path) const {
  const size_t slash = path.find_last_of("/\\");
  const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return base.size() >= 4 &&
         CompareTextCI(base.substr(0, 4), StrFormat("DI%2.2d", Year % 100)) == 0;
}

std::vector<std::string> CaldCalendar::OutputLines(int tag) const {
  TVLM& v = Vlm();
  std::vector<std::string> lines;
  // The tag is an output kind, plus kOutFromToday when past days are to be left out. With that
  // offset a past year gives no lines, the current year starts today and a later year starts on 1
  // January.
  const int kind = tag % kOutFromToday;
  int fromMonth = 1, fromDay = 1;
  if (tag >= kOutFromToday) {
    if (Year < v.CurYear) return lines;
    if (Year == v.CurYear) {
      fromMonth = v.TodayMonth;
      fromDay = v.TodayDay;
    }
  }
  for (int m = fromMonth; m <= 12; ++m) {
    // Only the starting month begins at fromDay; the months after it begin at 1.
    for (int d = m == fromMonth ? fromDay : 1; d <= 31; ++d) {
      if (Date6(m, d).empty()) continue;
      const std::string date8 = StrFormat("%4.4d%2.2d%2.2d", Year, m, d);
      std::string text;
      bool any = false;
      for (int a = 0; a < 3; ++a) {
        const std::string id = CellMeeting(m, d, a, false, true);
        const std::string shortText = CellMeeting(m, d, a, false, false);
        any = any || !id.empty();
        switch (kind) {
          case kOutRaceIds:
            if (!id.empty()) lines.push_back(RaceIdForCsv(id));
            break;
          case kOutDateMeetings:
            if (!id.empty()) lines.push_back(date8 + "," + shortText);
            break;
          case kOutDateRaceKeys:
            if (!id.empty()) lines.push_back(date8 + "," + RaceKeyText(RaceIdToRaceKey(id), 3));
            break;
          case kOutDayLines:
            // An empty area still takes six characters, so that the three areas stay in columns.
            text += StrFormat("  %-4s", shortText.c_str());
            break;
          case kOutDayRaceKeys:
            // Sixteen blanks match the two blanks and 14-character field of a filled area.
            text += id.empty() ? std::string(16, ' ')
                               : StrFormat("  %-14s", RaceKeyText(RaceIdToRaceKey(id), 3).c_str());
            break;
          default:
            break;
        }
      }
      if ((kind == kOutDayLines || kind == kOutDayRaceKeys) && any && !TrimBlanks(text).empty())
        lines.push_back((kind == kOutDayLines ? Date8ToDotText(date8) : Date8ToJpText(date8)) + text);
    }
  }
  return lines;
}

// Three rows make a month: row 5 is month 2, area 1. The outputs are untouched on false, and true
// does not promise a real date, since 31 February passes.
bool CaldCalendar::CellDay(int row, int col, int* month, int* day, int* area) {
  if (row < 1 || row > 36 || col < 1 || col > 31) return false;
  *month = (row - 1) / 3 + 1;
  *area = (row - 1) % 3;
  *day = col;
  return true;
}

// Later tests overwrite earlier ones, so their order is the priority. Empty means that no test
// matched and the cell keeps its colour.
std::optional<Color> CaldCalendar::PremiumColor(const std::string& raceId) const {
  const std::string k = RaceIdToRaceKey(raceId);
  std::optional<Color> c;
  if (IsSpecialRateRace(k + "12") || IsSpecialRateRace(k + "11")) c = kCaldRed;
  if (GetSpecialRateKind(k + "12", ' ', 0) == 3) c = kCaldLime;
  if (GetSpecialRateKind(k + "12", ' ', 11) == 4 || GetSpecialRateKind(k + "11", ' ', 11) == 5)
    c = kCaldYellow;
  if (GetSpecialRateKind(k, 'A', 0) != 0) {
    c = 0xFFC020;
  } else if (GetSpecialRateKind(k + "11", 'A', 0) != 0) {
    c = kCaldAqua;
  }
  if (GetSpecialRateKind(k + "11", ' ', 0) == 6) c = 0xFF80FF;
  return c;
}

// The background is decided in steps, and the last one that applies wins: day or month colour,
// area difference, memo, emphasised place and, in developer mode, premium and then season.
CaldCell CaldCalendar::Cell(int row, int col) const {
  CaldCell c;
  if (row == 0 || row == kCaldRows - 1) {
    c.font = kCaldSilver;
    c.back = kCaldNavy;
    if (col >= 1) c.text = " " + ZenkakuNum2(col);
    return c;
  }
  const int month = (row - 1) / 3 + 1;
  if (col == 0) {
    c.font = month % 2 == 1 ? kCaldBlack : kCaldSilver;
    c.back = month % 2 == 1 ? kCaldAqua : kCaldNavy;
    // The month's name stands on the middle one of its three rows.
    if ((row - 1) % 3 == 1) c.text = ZenkakuNum2(month) + SJ(u8"月");
    return c;
  }
  int m = 0, day = 0, area = 0;
  // The result is not checked: row and col must lie inside the grid, otherwise day and area stay
  // 0.
  CellDay(row, col, &m, &day, &area);
  const std::string date6 = Date6(month, day);
  if (date6.empty()) {
    c.exists = false;
    return c;
  }
  TVLM& v = Vlm();
  const bool today = Year == v.CurYear && month == v.TodayMonth && day == v.TodayDay;
  c.back = today            ? kCaldToday
           : month % 2 == 1 ? static_cast<Color>(v.MainWindow.BackColor)
                            : kCaldEvenMonth;
  c.font = kCaldBlack;
  const std::string text = CellMeeting(month, day, area, false, false);
  // Marks a meeting that stands in a different area than RaceIdArea alone would give it.
  if (CheckMainPlace && !text.empty() && CellMeeting(month, day, area, true, false) != text)
    c.back = kCaldRed;
  const bool orange = Emphasis == kCaldEmphasisDiary && DiaryDates.count(date6) > 0;
  if (orange) c.back = kCaldOrange;
  if (text.empty()) {
    // A cell without a meeting spells the date down the day's three rows: month, day, weekday. A
    // memo shows it even when ShowDates is off.
    if (ShowDates || orange) {
      c.font = orange ? kCaldBlack : kCaldSilver;
      if (area == 0) c.text = ZenkakuNum2(month) + SJ(u8"月");
      if (area == 1) c.text = ZenkakuNum2(day) + SJ(u8"日");
      if (area == 2) c.text = WeekdayOfMmdd(Year, date6.substr(2));
    }
    return c;
  }
  c.text = text;
  // One digit, a two-byte place letter and a one-digit day make four bytes; a day number of 10 or
  // more makes five and needs the small font.
  c.small = text.size() >= 5;
  // Skips the meeting digit and takes the two bytes of the place letter. The text cannot be empty
  // here, as such cells have returned above.
  const std::string letter = text.substr(1, 2);
  if (Emphasis >= 1 && Emphasis <= 10 && PlaceLetter(Emphasis) == letter) {
    c.back = kCaldLime;
  } else {
    c.font = area == 0 ? kCaldMaroon : area == 1 ? kCaldNavy : kCaldBlack;
  }
  if (v.DeveloperMode) {
    const std::string id = CellMeeting(month, day, area, false, true);
    if (Premium) {
      if (const std::optional<Color> p = PremiumColor(id)) c.back = *p;
    }
    if (SeasonType) {
      const int season = MeetingSeason(RaceIdToRaceKey(id), date6.substr(2));
      c.back = season == 1   ? kCaldLime
               : season == 2 ? kCaldAqua
               : season == 3 ? kCaldYellow
                             : kCaldRed;
    }
  }
  return c;
}

CaldDayOpen CaldCalendar::DayOpenOf(int month, int day, int area) const {
  CaldDayOpen open;
  open.date6 = Date6(month, day);
  const std::string id = CellMeeting(month, day, area, false, true);
  // Tested before the meeting, because the schedule also lists coming days that have no results.
  // Tomorrow, for example, is kFuture with cardNotYet false, since its card may already be there.
  if (IsNotYetProvided(month, day, SJ(u8"成績"), true)) {
    open.kind = CaldDayOpen::kFuture;
    open.cardNotYet = IsNotYetProvided(month, day, SJ(u8"出馬表"), true);
    return open;
  }
  if (IsRaceId(id)) {
    open.kind = CaldDayOpen::kMeetingResults;
    open.meetingKey = RaceIdToRaceKey(id).substr(0, 6);
    return open;
  }
  open.kind = CaldDayOpen::kLocalResults;
  return open;
}

std::string CaldCalendar::LinkKey(std::string_view raceId) {
  // Padding to six characters keeps "00" and the month and day at fixed positions even when the
  // key is shorter.
  return StrFormat("%-6s", RaceIdToRaceKey(raceId).substr(0, 6).c_str()) + "00" +
         std::string(PartOf(raceId, race_id::MonthDay));
}

}  // namespace zelq
