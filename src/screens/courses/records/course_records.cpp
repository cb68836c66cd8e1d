// Loading, history marking and the order of the course-record list.
#include "screens/courses/records/course_records.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/horse_ages.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/whole_file.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

namespace Rc = jv::Rc;

// The class byte RaceShortName takes for a grade code.
ClassCode RecordGradeClass(char grade) {
  // F, G and H share the classes of A, B and C, while D has one of its own. Any other character, a
  // blank included, gives 0.
  switch (grade) {
    case 'A':
    case 'F':
      return 192;
    case 'B':
    case 'G':
      return 176;
    case 'C':
    case 'H':
      return 160;
    case 'D':
      return 144;
    default:
      return 0;
  }
}

// The jockey or trainer of a code; a code the table lacks keeps the name
// the record gives.
KCRecord RecordPersonOf(const KCRecord& found, std::string_view rcName) {
  // A negative KCRecNo marks a code the table lacks. Only the name is replaced then; the other
  // fields stay as the lookup returned them.
  KCRecord k = found;
  if (k.KCRecNo < 0) k.KCName = StripSpaces(rcName, 16);
  return k;
}

constexpr int kRecordNiigata = 4;

}  // namespace

// The order of the values matters: AddRecord leaves out every class from kArabTwo up when withArab
// is off, which takes in 3, 4 and 99. A kind outside the listed ranges, such as 15, becomes
// kOther.
uint8_t RecordRaceClass(int raceKind) {
  if (raceKind == 11) return record_class::kTwoYearOld;
  if (raceKind >= 12 && raceKind <= 14) return record_class::kOlder;
  if (raceKind == 18 || raceKind == 19) return record_class::kJump;
  if (raceKind == 21) return record_class::kArabTwo;
  if (raceKind >= 22 && raceKind <= 24) return record_class::kArab;
  return record_class::kOther;
}

// Fills only what the line itself tells. Place, jockey, trainer and horseIndex are left to
// AddRecord and the history mark to MarkHistory, so FindRecordRace can use the entry without any
// table lookup.
CourseRecordEntry MakeCourseRecordEntry(std::string_view line, int32_t filePos) {
  const jv::RcView rc(line);
  CourseRecordEntry e;
  // Other methods cut this id by position: 0-7 is the date, 8-9 the racecourse and 14-15 the race
  // number.
  e.raceId = std::string(rc.Span(Rc::Year, Rc::RaceNum));
  const int kind = rc.Int(Rc::SyubetuCD);
  e.raceClass = RecordRaceClass(kind);
  e.distance = rc.Int(Rc::Kyori);
  e.trackCode = static_cast<uint8_t>(rc.Int(Rc::TrackCD));
  // MarkHistory puts the whole flag value into its group key, so the Arab bit is cleared here;
  // raceClass already keeps Arab races apart.
  e.courseFlags = MakeCourseFlags(e.trackCode, ' ') & static_cast<CourseFlags>(~kCourseArab);
  e.recordTime = ParseTimeCode4(rc[Rc::RecTime]);
  e.recordKind = static_cast<uint8_t>(rc.Int(Rc::RecKubun));
  e.sex = static_cast<uint8_t>(rc.Int(Rc::RecUmaSexCD));
  e.makeDate = std::string(rc[Rc::MakeDate]);
  e.specialNo = std::string(rc[Rc::TokuNum]);
  e.grade = rc.Char(Rc::GradeCD);
  std::string name = RaceShortName(rc[Rc::Hondai], "", e.courseFlags, false,
                                   static_cast<uint8_t>(kind), 0, RecordGradeClass(e.grade));
  name = SjisCut(name, 12);
  e.raceName = TrimBlanks(name).empty() ? SJ(u8"一般競走") : name;
  // Skipping two characters leaves the eight-digit form of the pedigree number, as 2015104567
  // becomes 15104567.
  InitUmaIndexEntry(e.horse, rc[Rc::RecUmaKettoNum.Part(2, 8)], e.sex);
  e.horse.UXName = rc[Rc::RecUmaBamei.Part(0, 18)];
  e.filePos = filePos;
  return e;
}

std::string CourseRecordList::Caption() const {
  return listKind == 1 ? SJ(u8"Ｇ１レコード一覧") : SJ(u8"コースレコード一覧");
}

std::string CourseRecordList::CourseCaption(int place) const {
  // A surface of -1 is raised to 0 before the cast, which would otherwise turn it into a
  // meaningless flag value.
  return SJ(u8"　") + PlaceName(place) + " " +
         std::string(SurfaceName(static_cast<CourseFlags>(std::max(0, surface)))) + " " +
         std::to_string(distance) + SJ(u8"m レコード履歴一覧");
}

// The order is fixed. Clearing comes first because AddRecord refuses race ids already listed,
// marking needs every file read because a G1 group can span racecourses, and sorting comes last so
// that removed entries cost nothing. The result is taken after the removal, so a file with nothing
// but reference times gives false when withHistory is off.
bool CourseRecordList::Load(int place, const std::function<void(int)>& progress) {
  Clear();
  if (place == 0) {
    for (int p = 1; p <= kRecordPlaces; ++p) {
      if (progress) progress(p);
      ReadRecordFile(p);
    }
  } else {
    ReadRecordFile(place);
  }
  MarkHistory();
  Resort();
  return !entries_.empty();
}

void CourseRecordList::ReadRecordFile(int place) {
  if (place < 1 || place > kRecordPlaces) return;
  // The file is named by the two-digit code, so 4 becomes "04", the same form that characters 8-9
  // of a race id have.
  const std::string path = CourseRecordPath(StrFormat("%2.2d", place));
  std::string bytes;
  if (path.empty() || !ReadWholeFile(Shared().files(), SjisToPath(path), &bytes).ok()) return;
  // A shorter tail than one line is not a record.
  for (size_t at = 0; at + kRecordLineBytes <= bytes.size(); at += kRecordLineBytes) {
    AddRecord(std::string_view(bytes).substr(at, kRecordLineBytes), static_cast<int32_t>(at),
              place);
  }
}

// The cheap tests on the line come first; the duplicate scan and the table lookups run only for an
// entry that passes the filters.
void CourseRecordList::AddRecord(std::string_view line, int32_t filePos, int place) {
  const char wanted = listKind == 1 ? '2' : '1';
  if (jv::RcView(line).Char(Rc::RecInfoKubun) != wanted) return;
  CourseRecordEntry e = MakeCourseRecordEntry(line, filePos);
  e.place = place;
  if (singleCourse && (e.distance != distance || (e.courseFlags & 3) != surface)) return;
  // The year is part of the test: at racecourse 04 a record of 2000 is dropped while one of 2001
  // stays.
  if (!withOldNiigata && StrToIntZ(std::string_view(e.raceId).substr(8, 2)) == kRecordNiigata &&
      StrToIntZ(std::string_view(e.raceId).substr(0, 4)) <= 2000) {
    return;
  }
  if (!withJump && e.raceClass == record_class::kJump) return;
  if (!withArab && e.raceClass >= record_class::kArabTwo) return;
  // Because this follows the filters, a line they rejected does not block a later line with the
  // same race id.
  for (const CourseRecordEntry& other : entries_) {
    if (other.raceId == e.raceId) return;  // the first one read wins
  }
  TVLM& v = Vlm();
  const jv::RcView rc(line);
  e.jockey = RecordPersonOf(v.GetKisiByCodeStr(rc[Rc::RecUmaKisyuCode]),
                            rc[Rc::RecUmaKisyuName.Part(0, 8)]);
  e.trainer = RecordPersonOf(v.GetChokByCodeStr(rc[Rc::RecUmaChokyosiCode]),
                             rc[Rc::RecUmaChokyosiName.Part(0, 8)]);
  // The lookup is handed the entry itself, so the record's own spelling of the name is kept as a
  // real copy and put back afterwards.
  const std::string name = std::string(e.horse.UXName.view());
  e.horseIndex = v.FindHorseByPedigreeNo(e.horse);
  e.horse.UXName = name;
  entries_.push_back(std::move(e));
}

// Works in two passes, since the newest record of a group is known only after all entries were
// seen. Without withHistory the marked entries are erased, so showing them again takes a new Load.
void CourseRecordList::MarkHistory() {
  // The newest record of each course (or each graded race) that is not a
  // reference time; anything older than it on the same course is history.
  const auto groupOf = [this](const CourseRecordEntry& e) {
    if (listKind == 1) return e.specialNo;
    // For example racecourse 05, 1600 m, class 1 and flags 1 give "0516001001".
    return e.raceId.substr(8, 2) +
           StrFormat("%4.4d%1d%3.3d", e.distance, e.raceClass, static_cast<int>(e.courseFlags));
  };
  // Fixed-width digits make text order the order of time: race 11 of 28 May 2023 is "2023052811"
  // and beats "2023052805". G1 records compare by date alone, so two of the same day and group
  // both stay current.
  const auto orderOf = [this](const CourseRecordEntry& e) {
    return listKind == 1 ? e.raceId.substr(0, 8) : e.raceId.substr(0, 8) + e.raceId.substr(14, 2);
  };
  std::map<std::string, std::string> newest;
  for (const CourseRecordEntry& e : entries_) {
    if (e.recordKind == kRecordKindReference) continue;
    std::string& n = newest[groupOf(e)];
    n = std::max(n, orderOf(e));
  }
  for (CourseRecordEntry& e : entries_) {
    const auto it = newest.find(groupOf(e));
    e.history =
        e.recordKind == kRecordKindReference || (it != newest.end() && orderOf(e) < it->second);
  }
  if (!withHistory) {
    std::erase_if(entries_, [](const CourseRecordEntry& e) { return e.history; });
  }
}

// ---- order ----

std::string CourseRecordList::SortKey(const CourseRecordEntry& e, int column) const {
  const std::string surface = std::to_string(e.courseFlags & 3);
  const std::string dist = StrFormat("%4.4d", e.distance);
  const std::string base =
      e.raceId.substr(8, 2) + std::to_string(e.raceClass) + surface + dist + e.raceId.substr(0, 8);
  const std::string time = StrFormat("%4.4d", e.recordTime);
  const auto person = [](const KCRecord& k) {
    return SjisCut(
        std::string(k.KCKana.view()) + std::string(k.KCKana2.view()) + std::string(k.KCName.view()),
        16);
  };
  switch (column) {
    case kRecordColCourse:
      return surface + dist + std::to_string(e.courseFlags & kCourseOuter) + time + base;
    case kRecordColAge:
      return std::to_string(e.raceClass) + base;
    case kRecordColTime:
      return time + base;
    case kRecordColHorseName:
      return std::string(e.horse.UXName.view()) + base;
    case kRecordColSexAge:
      // Sex leads and age follows in two digits, so sex 2 at age 3 gives "203". The age is that in
      // the year of the race, taken from the id, not the present age.
      return StrFormat(
                 "%1d%2.2d", e.sex,
                 UmaAgeAtYear(e.horse.UXCode.view(), std::string_view(e.raceId).substr(2, 2))) +
             base;
    case kRecordColDate:
      return e.raceId + base;
    case kRecordColRaceName:
      return e.specialNo + e.raceName + base;
    case kRecordColJockey:
      return person(e.jockey) + base;
    case kRecordColTrainer:
      return person(e.trainer) + base;
    case kRecordColUpdated:
      return e.makeDate + base;
    case kRecordColCourseMark:
      // The 0xFF byte ends the group key, so that its last character does not run into the digits
      // of the base.
      return CourseGroupOrderKey(CourseGroupsOfCourse(e.raceId, e.distance, e.trackCode), 4) +
             "\xFF" + base;
    case kRecordColTrackGates:
      return StrFormat("%2.2d", e.trackCode) + base;
    default:
      return base;
  }
}

void CourseRecordList::SortByColumn(int column) {
  // Reversing moves no entry; RowToIndex simply counts from the other end.
  if (column == sortColumn) {
    reverse = !reverse;
    return;
  }
  sortColumn = column;
  Resort();
}

// Keys are built once per entry and sorted with their indexes, so each entry is moved a single
// time. Equal keys keep their former order. Pointers from RowAt no longer name the same row
// afterwards.
void CourseRecordList::Resort() {
  reverse = false;
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i)
    keys.emplace_back(SortKey(entries_[i], sortColumn), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  std::vector<CourseRecordEntry> sorted;
  sorted.reserve(entries_.size());
  for (const auto& k : keys) sorted.push_back(std::move(entries_[k.second]));
  entries_ = std::move(sorted);
}

// With five entries, row 1 is index 0, or index 4 when reversed. The row is not checked here;
// RowAt does that first.
int CourseRecordList::RowToIndex(int row) const { return reverse ? Count() - row : row - 1; }

const CourseRecordEntry* CourseRecordList::RowAt(int row) const {
  if (row < 1 || row > Count()) return nullptr;
  return &entries_[static_cast<size_t>(RowToIndex(row))];
}

// ---- the record race of a race ----

std::string FindRecordRace(std::string_view raceId, int distance, int surface, int raceKind,
                           int trackCode) {
  // The cuts below reach character 15, so a shorter id is refused.
  if (raceId.size() < 16) return {};
  const std::string path = CourseRecordPath(raceId.substr(8, 2));
  std::string bytes;
  if (path.empty() || !ReadWholeFile(Shared().files(), SjisToPath(path), &bytes).ok()) return {};
  // Date and race number make the order; characters 10-13 are left out.
  const std::string before = std::string(raceId.substr(0, 8)) + std::string(raceId.substr(14, 2));
  const uint8_t cls = RecordRaceClass(raceKind);
  const CourseFlags outer = MakeCourseFlags(static_cast<uint8_t>(trackCode), ' ') & kCourseOuter;
  std::string best, bestOrder;
  for (size_t at = 0; at + kRecordLineBytes <= bytes.size(); at += kRecordLineBytes) {
    const std::string_view line = std::string_view(bytes).substr(at, kRecordLineBytes);
    if (jv::RcView(line).Char(Rc::RecInfoKubun) != '1') continue;
    const CourseRecordEntry e = MakeCourseRecordEntry(line, static_cast<int32_t>(at));
    // A new course has no record race yet; a reference time was not a record.
    if (e.recordKind == kRecordKindNewCourse || e.recordKind == kRecordKindReference) continue;
    if (e.distance != distance || (e.courseFlags & 3) != surface || e.raceClass != cls ||
        (e.courseFlags & kCourseOuter) != outer) {
      continue;
    }
    const std::string order = e.raceId.substr(0, 8) + e.raceId.substr(14, 2);
    // The strict comparison with `before` keeps the race itself out. An empty bestOrder is smaller
    // than any order, so the first match is taken.
    if (order < before && order > bestOrder) {
      bestOrder = order;
      best = e.raceId;
    }
  }
  return best;
}

}  // namespace zelq
