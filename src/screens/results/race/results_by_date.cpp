/*
 * Turns a year of the racing calendar into a list of lines and decides the text and colours of
 * each grid cell. LoadBlock filters the calendar entries, AddMeetingDay turns them into lines, and
 * the lines are then sorted by date and striped. The lines stay in ascending order while the grid
 * counts rows from the newest, so row access goes through LineOfRow. The mode must be set before
 * loading, because it decides whether meetings of one date share a line. Main-race texts are
 * fetched from the store only when a cell first needs them, and are then kept in the line.
 */
#include "screens/results/race/results_by_date.h"

#include <algorithm>

#include "foundation/external_files.h"
#include "foundation/meeting_area.h"
#include "foundation/race_key_text.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weekdays.h"
#include "foundation/win5_texts.h"
#include "store/store_state.h"

namespace zelq {
namespace {

constexpr Color kSeiBlue = 0xFF0000, kSeiMaroon = 0x000080, kSeiRed = 0x0000FF, kSeiGreen = 0x008000;

// "yymmdd" of a line's "yyyymmdd".
std::string SeiDate6(const std::string& key) { return key.size() == 8 ? key.substr(2) : std::string(); }

bool SeiContains(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

// Kept as a signed int so that AddMeetingDay can check the range before using it as a slot index.
int SeiAreaSlot(const std::string& meetingKey) { return static_cast<int>(RaceKeyArea(meetingKey, {})); }

}  // namespace

// The hexadecimal digits keep the key at 6 characters when a number passes 9: place 5, year 2024,
// kai 3, nichi 11 gives "05243B".
std::string SeiMeetingKey(int year, const CalendarEntry& e) {
  return StrFormat("%2.2d%2.2d%1X%1X", e.place(), year % 100, e.kai(), e.nichi());
}

void ResultsByDate::LoadYear(int year) {
  CalendarBlock block{};
  const bool held = Store().GetCalendarYear(year, block);
  LoadBlock(year, held ? &block : nullptr);
}

// Each LoadYear replaces the lines, so when the year before is empty too, the current year is
// loaded again to leave the list matching the returned year.
int ResultsByDate::OpenYear(int curYear) {
  LoadYear(curYear);
  if (!lines.empty() || curYear <= kSeiMenuFirstYear) return curYear;
  LoadYear(curYear - 1);
  if (!lines.empty()) return curYear - 1;
  LoadYear(curYear);
  return curYear;
}

void ResultsByDate::LoadBlock(int year, const CalendarBlock* block) {
  lines.clear();
  dayCount = 0;
  if (block == nullptr) return;
  for (int i = 0; i < kCalendarEntries; ++i) {
    const CalendarEntry e = GetCalendarEntry(*block, i);
    // An entry with neither month nor day ends the block; nothing after it is read.
    if (e.month() == 0 && e.day() == 0) break;
    if (placeFilter != 0 && placeFilter != e.place()) continue;
    // Skipping these entries is what meets AddMeetingDay's precondition of a valid month and day.
    if (e.month() < 1 || e.month() > 12 || e.day() < 1 || e.day() > 31 || e.nichi() == 0) continue;
    AddMeetingDay(year, e.month(), e.day(), e);
    // Counts meetings, not dates: three meetings on one date add 3, although date mode gives them
    // one line.
    ++dayCount;
  }
  // Lines of one date keep the calendar's order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const SeiMenuLine& a, const SeiMenuLine& b) { return a.key < b.key; });
  // Must follow the sort, because the stripes come from comparing neighbouring lines.
  SetStripes();
}

void ResultsByDate::AddMeetingDay(int year, int month, int day, const CalendarEntry& e) {
  const std::string date = StrFormat("%4.4d%2.2d%2.2d", year, month, day);
  const std::string key = SeiMeetingKey(year, e);
  if (mode == kSeiMenuDateMode) {
    const int area = SeiAreaSlot(key);
    // In date mode the first meeting of a date creates the line and later ones only fill its
    // slots.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const SeiMenuLine& l) { return l.key == date; });
    if (it == lines.end()) {
      lines.push_back({date, {}});
      it = lines.end() - 1;
      it->file.Win5Flag = HasWin5Data(date);
    }
    // An area outside 0..2 has no column; the date still keeps its line.
    if (area >= 0 && area <= 2) it->file.MeetingKeys[static_cast<size_t>(area)] = key;
    return;
  }
  SeiMenuLine line{date, {}};
  line.file.MeetingKeys[0] = key;
  line.file.Win5Flag = HasWin5Data(date);
  lines.push_back(std::move(line));
}

void ResultsByDate::SetStripes() {
  const size_t n = lines.size();
  int changes = 0;
  if (mode == kSeiMenuDateMode) {
    // From the oldest line: the parity of the month changes so far.
    for (size_t i = 0; i < n; ++i) {
      // Compares "yyyymm", so 20240128 followed by 20240203 flips the stripe.
      if (i > 0 && lines[i].key.substr(0, 6) != lines[i - 1].key.substr(0, 6)) ++changes;
      lines[i].file.StripeFlag = static_cast<uint8_t>(changes & 1);
    }
    return;
  }
  // From the newest line: the parity of the date changes so far.
  for (size_t k = 0; k < n; ++k) {
    // Lines run backwards here, so lines[i + 1] is the newer neighbour just handled. Meetings of
    // one date share a stripe and the newest date has stripe 0.
    const size_t i = n - 1 - k;
    if (k > 0 && lines[i].key != lines[i + 1].key) ++changes;
    lines[i].file.StripeFlag = static_cast<uint8_t>(changes & 1);
  }
}

std::string ResultsByDate::StatusText() const {
  const std::string total = SJ(u8" (のべ ") + std::to_string(dayCount) + SJ(u8" 日開催)");
  if (mode != kSeiMenuDateMode) return total;
  return SJ(u8"総日数  ") + std::to_string(lines.size()) + SJ(u8" 日分 ") + total;
}

int ResultsByDate::columnCount() const { return mode == kSeiMenuRaceMode ? 4 : 5; }

SeiMenuLine* ResultsByDate::LineOfRow(int row) {
  const int n = rowCount();
  if (row < 0 || row >= n) return nullptr;
  // With 10 lines, row 0 is lines[9] and row 9 is lines[0].
  return &lines[static_cast<size_t>(n - row - 1)];
}

std::string ResultsByDate::MeetingKeyAt(int row, int col) const {
  // The cast is needed only because LineOfRow hands out a mutable line; nothing is changed through
  // it here.
  SeiMenuLine* line = const_cast<ResultsByDate*>(this)->LineOfRow(row);
  if (line == nullptr || col == 1) return {};
  if (mode != kSeiMenuDateMode) return line->file.MeetingKeys[0];
  // The date column has no single meeting in date mode, so it gives no key; in the other modes it
  // opens the line's meeting.
  if (col < 2 || col > 4) return {};
  return line->file.MeetingKeys[static_cast<size_t>(col - 2)];
}

std::vector<int> SeiMenuColumnChars(int mode, bool memoMarks) {
  std::vector<int> chars;
  if (mode == kSeiMenuRaceMode) {
    chars = {18, 2, 14, 46};
  } else if (mode == kSeiMenuWinnerMode) {
    chars = {18, 2, 14, 46, 20};
  } else {
    chars = {18, 2, 16, 16, 16};
  }
  if (memoMarks) chars[1] += 3;
  return chars;
}

std::string SeiMainRaceCellText(const std::string& cached, bool prefix) {
  std::string text = cached.size() > 1 ? cached.substr(1) : std::string();
  if (!prefix) return text;
  const char grade = cached.empty() ? ' ' : cached[0];
  const std::string blanks(7, ' ');
  // Seven blanks match the width of a prefix, six bytes and a space, so race texts stay aligned.
  // Grade 'E' has its prefix only when the text contains the open-class word.
  if (text.empty() || (grade == 'E' && !SeiContains(cached, SJ(u8"オープン")))) return blanks + text;
  // Tested before the grade letter, so a jump race shows the jump prefix whatever its grade.
  if (SeiContains(cached, SJ(u8"障害"))) return SJ(u8" 障害  ") + text;
  if (grade < 'A' || grade > 'H') return blanks + text;
  // Eight entries of six Shift-JIS bytes, one for each letter 'A' to 'H'. Grade 'C' starts at byte
  // 12 and gives the third entry. An edit must keep the six-byte width.
  static const std::string kEntries = SJ(u8"[Ｇ１][Ｇ２][Ｇ３][重賞] OPEN  障害  障害  障害 ");
  const std::string open = SJ(u8"・オープン");
  const size_t at = text.find(open);
  if (at != std::string::npos) text.erase(at, open.size());
  return kEntries.substr(static_cast<size_t>(grade - 'A') * 6, 6) + " " + text;
}

// The jump word outranks the grade here too; 'E' and unknown letters stay black.
Color SeiMainRaceColor(const std::string& cached) {
  if (SeiContains(cached, SJ(u8"障害"))) return kSeiGreen;
  const char grade = cached.empty() ? ' ' : cached[0];
  if (grade == 'A') return kSeiRed;
  if (grade >= 'B' && grade <= 'D') return kSeiBlue;
  if (grade >= 'F' && grade <= 'H') return kSeiGreen;
  return 0x000000;
}

SeiMenuCell ResultsByDate::Cell(int row, int col, Color gridColor) {
  SeiMenuCell cell;
  SeiMenuLine* line = LineOfRow(row);
  cell.back = gridColor;
  if (line == nullptr) return cell;
  TSeiFile& f = line->file;
  const std::string date6 = SeiDate6(line->key);
  switch (background) {
    case kBackWeekday: {
      static constexpr Color kWeekdays[7] = {0xE0FFE0, 0xFFE0FF, 0xC0C0FF, 0xA0E0FF, 0xC0FF00, 0xFFFFD0, 0};
      // Only 1..6 have a tint; other weekday numbers keep the grid's own background.
      const int wd = WeekdayNumOfDate6(date6);
      if (wd >= 1 && wd <= 6) cell.back = kWeekdays[wd - 1];
      break;
    }
    case kBackByDate: cell.back = GridBgColor(f.StripeFlag != 0); break;
    case kBackEveryLine: cell.back = GridBgColor(row % 2 == 0); break;
    default: break;
  }
  // The fixed positions hold because AddMeetingDay builds the key as eight digits.
  const int year = std::stoi(line->key.substr(0, 4));
  const int month = std::stoi(line->key.substr(4, 2));
  const int day = std::stoi(line->key.substr(6, 2));
  if (col == 0) {
    const std::string weekday = WeekdayOfDate6(date6);
    cell.text = StrFormat("%4d", year) + SJ(u8"年") + StrFormat("%2d", month) + SJ(u8"月") +
                StrFormat("%2d", day) + SJ(u8"日") + "(" + weekday + ")";
    if (mode == kSeiMenuDateMode) {
      // Odd months are blue and even ones maroon, so a change of month shows in the date column.
      cell.font = month % 2 == 1 ? kSeiBlue : kSeiMaroon;
    } else if (weekday == SJ(u8"日")) {
      cell.font = kSeiMaroon;
    } else if (weekday == SJ(u8"土")) {
      cell.font = kSeiBlue;
    }
    return cell;
  }
  if (col == 1) {
    cell.text = f.Win5Flag ? "W5" : "  ";
    if (memoMarks && DiaryExists(date6)) cell.text += SJ(u8" ﾒﾓ");
    return cell;
  }
  if (mode == kSeiMenuDateMode) {
    const std::string& key = f.MeetingKeys[static_cast<size_t>(std::clamp(col - 2, 0, 2))];
    if (!key.empty()) cell.text = RaceKeyText(key, 3);
    return cell;
  }
  if (col == 2) {
    cell.text = RaceKeyText(f.MeetingKeys[0], 3);
    return cell;
  }
  // An empty text means the store has not been asked. A missing race is kept as one blank, so
  // later draws do not ask again. The text stays with the line, so a changed preferFlat takes
  // effect once the lines are rebuilt.
  if (f.MainRaceText.empty()) {
    std::string winner = mode == kSeiMenuWinnerMode ? "S" : "";
    const std::string text = Store().GetMainRaceText(f.MeetingKeys[0], winner, preferFlat);
    f.MainRaceText = text.empty() ? " " : text;
    if (mode == kSeiMenuWinnerMode) f.WinnerText = winner;
  }
  if (col == 3) {
    cell.text = SeiMainRaceCellText(f.MainRaceText, gradePrefix);
    cell.font = SeiMainRaceColor(f.MainRaceText);
  } else {
    cell.text = f.WinnerText;
    cell.font = kSeiMaroon;
  }
  // If the store leaves the "S" given to it in winner mode, the cell is shown empty instead of the
  // marker.
  if (cell.text == "S") cell.text.clear();
  return cell;
}

}  // namespace zelq
