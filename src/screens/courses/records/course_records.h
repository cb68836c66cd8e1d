#pragma once
// CourseRecordList: the course-record list "コースレコード一覧" (form
// `TfmDrec`) without widgets. It reads the stored RC records of one
// racecourse or of all ten (store/vote_count_files.h), keeps the entries the
// switches let through, marks the superseded ones, sorts them by a column and
// answers the grid's cells and the row and whole-list actions. The same list
// serves the G1 records "Ｇ１レコード一覧" and the record history of one course.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "foundation/color.h"
#include "foundation/course_flags.h"
#include "foundation/grid_cell.h"
#include "foundation/shared_state.h"
#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

inline constexpr int kRecordLineBytes = 501;  // the RC record and CR LF
inline constexpr int kRecordColumns = 12;     // 13 in the developer mode
// The columns, by their places in the title table (course_record_cells.cpp).
// clang-format off
enum RecordColumnCode : int {
  kRecordColPlace = 0, kRecordColCourse = 1, kRecordColAge = 2, kRecordColTime = 3,
  kRecordColHorseName = 4, kRecordColSexAge = 5, kRecordColDate = 6, kRecordColRaceName = 7,
  kRecordColJockey = 8, kRecordColTrainer = 9, kRecordColUpdated = 10, kRecordColCourseMark = 11,
  kRecordColTrackGates = 12,
};
// clang-format on
inline constexpr int kRecordPlaces = 10;

// Race classes of an entry, from the race-kind code.
namespace record_class {
inline constexpr uint8_t kTwoYearOld = 0;  // 11
inline constexpr uint8_t kOlder = 1;       // 12-14
inline constexpr uint8_t kJump = 2;        // 18, 19
inline constexpr uint8_t kArabTwo = 3;     // 21
inline constexpr uint8_t kArab = 4;        // 22-24
inline constexpr uint8_t kOther = 99;
}  // namespace record_class
uint8_t RecordRaceClass(int raceKind);

// Record kinds of an RC record that the list treats apart.
inline constexpr uint8_t kRecordKindNewCourse = 0;
inline constexpr uint8_t kRecordKindReference = 3;

struct CourseRecordEntry {
  std::string raceId;  // 16 characters
  uint8_t raceClass = record_class::kOther;
  int32_t distance = 0;
  CourseFlags courseFlags = 0;  // without the Arab bit
  uint8_t trackCode = 0;
  int32_t recordTime = 0;  // tenths of a second
  uint8_t recordKind = 0;
  UmaIndexEntry horse;
  int32_t horseIndex = -1;  // -1: not in the local horse index
  uint8_t sex = 0;
  KCRecord jockey, trainer;
  std::string makeDate;   // data creation date yyyymmdd
  std::string raceName;   // at most 12 bytes
  std::string specialNo;  // 4 characters
  char grade = ' ';
  bool history = false;  // superseded record or reference time
  int32_t filePos = 0;
  int place = 0;  // racecourse code of the file it was read from
};

// One grid cell: its text and colours (a cell without a background of its
// own has the grid colour); `courseGroups` are the codes whose labels the
// cell draws in place of any text.
struct CourseRecordCell {
  std::string text;
  Color font = 0;
  Color back = 0;
  bool plainBack = true;
  std::string courseGroups;
  void Back(Color c) {
    back = c;
    plainBack = false;
  }
};

class CourseRecordList {
 public:
  CourseRecordList() = default;
  CourseRecordList(const CourseRecordList&) = delete;
  CourseRecordList& operator=(const CourseRecordList&) = delete;

  // ---- what is listed ----
  int listKind = 0;  // 0 course records, 1 G1 records
  bool singleCourse = false;
  int distance = 0;
  int surface = -1;  // course flags and 3; -1 no filter
  // The switches "アラブを含める(&A)", "障害を含める(&S)", "旧新潟を含める(&N)"
  // and "過去の履歴・参考タイムも表示する(&H)".
  bool withArab = false, withJump = false, withOldNiigata = false, withHistory = false;

  // The caption of the window and, in single-course mode, of its panel.
  std::string Caption() const;
  std::string CourseCaption(int place) const;

  // Loading: every entry of racecourse `place` (0 all ten) read, marked and
  // sorted by the current column, ascending. `progress` (may be empty) is
  // told each racecourse code read. True when any entry is listed.
  bool Load(int place, const std::function<void(int)>& progress = {});
  void Clear() { entries_.clear(); }
  // ReadRecordFile: the full 501-byte lines of racecourse `place`'s file,
  // each passed to AddRecord; a missing file or a place outside 1-10 adds
  // nothing.
  void ReadRecordFile(int place);
  // AddRecord: the entry of one line at byte `filePos` when the list kind,
  // the course and the switches let it through, and no entry of its race id
  // is listed yet.
  void AddRecord(std::string_view line, int32_t filePos, int place);
  // MarkHistory: the superseded records and reference times marked, and
  // removed unless withHistory.
  void MarkHistory();

  // ---- order ----
  int sortColumn = 0;
  bool reverse = false;
  // A new column sorts ascending by it; the current column only reverses.
  void SortByColumn(int column);
  // The current column applied again, ascending (after every load).
  void Resort();
  // Grid row 1..count shows entry RowToIndex(row).
  int RowToIndex(int row) const;
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::vector<CourseRecordEntry>& entries() const { return entries_; }
  // The entry of grid row `row`, or nullptr for the title row or beyond.
  const CourseRecordEntry* RowAt(int row) const;

  // ---- cells ----
  static std::string HeaderText(int column);
  static int ColumnUnits(int column);
  CourseRecordCell HeaderCell(int column) const;
  // The cell of `column` and grid row `row` (1-based) over `gridBack`.
  CourseRecordCell Cell(int column, int row, Color gridBack) const;

  // ---- row actions (false on a row that is not a data row) ----
  // A double click or Enter: the horse on column 4, else the results.
  bool OpenRow(int column, int row, const OpenContext& ctx) const;
  bool OpenResults(int row, const OpenContext& ctx) const;
  bool OpenHorse(int row, const OpenContext& ctx) const;
  // The course map dialog of the row's course.
  bool OpenCourseData(int row, const OpenContext& ctx) const;
  bool AddCourseGroup(int row) const;
  // The race search preset for the row's racecourse, track and distance,
  // starting with its condition dialog.
  bool SearchSameCourse(int row, const OpenContext& ctx) const;
  // The 501 bytes of the row's line read again, titled "レコードデータ:" + race id.
  bool ShowRawData(int row) const;

  // ---- whole-list actions, in display order ----
  std::string RaceKeyLines() const;  // race keys, CR LF after each
  std::string HorseKeys() const;     // 8-digit pedigree numbers joined
  std::string HorseNameLines() const;
  bool SendRaceList(const OpenContext& ctx) const;
  // "有効な馬データがありません" when no row has a horse.
  bool SendHorses(const OpenContext& ctx) const;
  // "有効な馬名がありません" when every name is blank.
  bool CopyNames() const;

 private:
  std::string SortKey(const CourseRecordEntry& e, int column) const;

  std::vector<CourseRecordEntry> entries_;
};

// The list as its grid shows it: a cell's course groups its note, the
// developer mode's extra column.
class CourseRecordGrid : public GridSource {
 public:
  explicit CourseRecordGrid(const CourseRecordList& list) : list_(list) {}
  int RowCount() const override { return list_.Count(); }
  int ColumnCount() const override {
    return Shared().DeveloperMode ? kRecordColumns + 1 : kRecordColumns;
  }
  std::optional<GridCell> TitleCell(int column) const override {
    return PlainBackCell(list_.HeaderCell(column));
  }
  GridCell Cell(int row, int column) const override {
    const CourseRecordCell r = list_.Cell(column, row + 1, gridBack);
    GridCell c = PlainBackCell(r);
    c.note = r.courseGroups;
    return c;
  }

  Color gridBack = 0xFFFFFF;

 private:
  const CourseRecordList& list_;
};

// The entry of one RC line (501 bytes or its first 499), before any switch.
CourseRecordEntry MakeCourseRecordEntry(std::string_view line, int32_t filePos);

// The race id of the latest race before `raceId` that set the record of the
// course of `raceId` (the stored course records of its racecourse: same
// distance, surface, race class and loop); empty when none.
std::string FindRecordRace(std::string_view raceId, int distance, int surface, int raceKind,
                           int trackCode);

}  // namespace zelq
