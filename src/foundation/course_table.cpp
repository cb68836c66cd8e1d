/*
 * Looks up course definitions in the built-in table text. The text is split once into row views,
 * and each lookup by race builds an 8-digit key and scans for the first row of that key already in
 * force on the race date. FullGateCount, CourseStatus and CourseTableRow all rest on that one
 * search, so they agree on the row. ListCoursesOfPlace scans the rows itself, by place, status and
 * surface instead of date.
 */
#include "foundation/course_table.h"

#include <algorithm>

#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// Offsets here are 0-based, one less than the positions in the header: the date at position 11 is
// offset 10.
constexpr size_t kStatusAt = 0;  // '0' the course as it stands, else an earlier one
constexpr size_t kKeyAt = 1, kKeySize = 8;  // racecourse, distance, track code
constexpr size_t kPlaceAt = kKeyAt, kPlaceSize = 2;
constexpr size_t kTrackAt = kKeyAt + 6, kTrackSize = 2;
constexpr size_t kEarlyFlagAt = 9;
constexpr size_t kDateAt = 10, kDateSize = 8;
constexpr size_t kSizesAt = 18;  // A to D, two digits each
constexpr size_t kEarlySizesAt = 26;
constexpr size_t kShortestRow = kDateAt + kDateSize;

std::vector<std::string_view> SplitRows(std::string_view text) {
  std::vector<std::string_view> rows;
  while (!text.empty()) {
    // A last line without a newline ends at the text's end, and the clamp below keeps the removal
    // within it.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) rows.push_back(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return rows;
}

// The key of a race's course: the id's racecourse, distance and track code;
// empty for an id too short or a value that does not fit its digits.
std::string CourseKey(std::string_view raceId, int distance, int trackCode) {
  // A wider number would lengthen the key and match no row. Place "05", 1600 metres and code 11
  // give "05160011".
  if (raceId.size() < 10 || distance < 0 || distance > 9999 || trackCode < 0 || trackCode > 99) {
    return {};
  }
  std::string key(PartOf(raceId, race_id::Place));
  key += StrFormat("%4.4d%2.2d", distance, trackCode);
  return key;
}

// The first row of the key whose first date is not after the race date.
std::string_view HoldingRow(std::string_view raceId, int distance, int trackCode) {
  const std::string key = CourseKey(raceId, distance, trackCode);
  if (key.empty()) return {};
  const std::string_view date = PartOf(raceId, race_id::Date);
  for (const std::string_view row : CourseTableRows()) {
    // A row that passes has its status, key, early flag and date, so callers may index those
    // without checking.
    if (row.size() < kShortestRow) continue;
    // Equal-width digits compare as text in date order; "20190000" comes before every real day of
    // 2019.
    if (row.substr(kKeyAt, kKeySize) == key && row.substr(kDateAt, kDateSize) <= date) return row;
  }
  return {};
}

// The two-digit field at a 0-based position; 0 when the row lacks it.
int FieldAt(std::string_view row, size_t at) {
  if (row.size() < at + 2) return 0;
  return StrToIntZ(row.substr(at, 2));
}

bool SurfaceMatches(std::string_view trackDigits, int surfaceKind) {
  const CourseFlags flags = MakeCourseFlags(static_cast<std::uint8_t>(StrToIntZ(trackDigits)), ' ');
  switch (surfaceKind) {
    case 1:
      return (flags & 3) == 0;
    case 2:
      return (flags & 3) == 1;
    case 3:
      // Tests the jump bit alone, so code 52, which has the dirt bit too, is listed under jumps
      // and not under dirt.
      return (flags & kCourseJump) != 0;
    default:
      return true;
  }
}

}  // namespace

const std::vector<std::string_view>& CourseTableRows() {
  static const std::vector<std::string_view> rows = SplitRows(CourseTableText());
  return rows;
}

int FullGateCount(std::string_view raceId, int distance, int trackCode, char grade,
                  std::string_view variant) {
  const std::string_view row = HoldingRow(raceId, distance, trackCode);
  if (row.empty()) return 0;
  if (trackCode >= 23) return FieldAt(row, kSizesAt);  // dirt and jumps: column A
  const std::string_view v = TrimView(variant);
  char letter = v.empty() ? 'A' : v.front();
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'D') return 0;
  // The year is compared as text; grades matter only from 2015 on.
  const bool graded = PartOf(raceId, race_id::Year) > "2014" && grade >= 'A' && grade <= 'D';
  const bool early =
      row[kEarlyFlagAt] == '1' && !graded && IsBeforeMarchCutoff(PartOf(raceId, race_id::Date6));
  // Each letter is two digits further: C reads offset 22, or 30 in the early season.
  return FieldAt(row, (early ? kEarlySizesAt : kSizesAt) + 2 * static_cast<size_t>(letter - 'A'));
}

void ListCoursesOfPlace(int placeCode, int surfaceKind, bool withEarlier,
                        std::vector<std::string>& list) {
  for (const std::string_view row : CourseTableRows()) {
    if (row.size() < kShortestRow) continue;
    if (placeCode != 0 && StrToIntZ(row.substr(kPlaceAt, kPlaceSize)) != placeCode) continue;
    if (!withEarlier && row[kStatusAt] != '0') continue;
    if (!SurfaceMatches(row.substr(kTrackAt, kTrackSize), surfaceKind)) continue;
    const std::string_view key = row.substr(kKeyAt, kKeySize);
    // Rows of one key differ by date, so a key can come up again; keys the caller already had in
    // the list are not repeated either.
    if (std::find(list.begin(), list.end(), key) == list.end()) list.emplace_back(key);
  }
}

int CourseStatus(std::string_view raceId, int distance, int trackCode) {
  const std::string_view row = HoldingRow(raceId, distance, trackCode);
  if (!row.empty()) return row[kStatusAt] - '0';
  // Codes 3 and 9 lie outside the status digits, so a caller can tell a missing row from a real
  // status.
  return PartOf(raceId, race_id::Year) < "2000" ? 3 : 9;
}

std::string CourseTableRow(std::string_view raceId, int distance, int trackCode) {
  return std::string(HoldingRow(raceId, distance, trackCode));
}

}  // namespace zelq
