#pragma once
// The graded-race schedule without widgets ("年間重賞日程", form `TfmSche`):
// the graded and other announced special races of one year, or of every
// year from 2000 ("全年"), read from the store's yearly schedule files (YS
// lines), filtered by the condition boxes, sorted by any column, with the
// winner, jockey, trainer and sire of the races already run looked up from
// the stored results when first needed. The same list serves the pick
// dialog, whose answer is one race as a fixed-width line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/course_flags.h"
#include "foundation/grid_cell.h"
#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

// The winner's state: not looked up yet, not in the horse index; any other
// value is what the horse index lookup gave (0 or more).
inline constexpr int kScheWinnerUnknown = -1;
inline constexpr int kScheWinnerNotInIndex = -2;

// One announced race.
struct ScheRaceRec {
  std::string raceId;  // meeting day: "yyyymmdd", racecourse, meeting, day (14)
  int raceNo = 0;      // 0 until found among the stored races
  int youbi = 0;       // the data service's weekday code
  std::string name;    // the main title abbreviated, at most 60 bytes
  int specialNo = 0;
  int edition = 0;
  char grade = ' ';  // A-C G1-G3, D other graded, E other special, F-H jump G1-G3
  CourseFlags courseFlags = 0;
  int trackCode = 0;
  int distance = 0;
  int weightType = 0;
  int raceType = 0;  // 11 two-year-olds ... 14 four and up, 18 and 19 jumps
  std::uint8_t restriction = 0;
  std::string symbol;  // 3 characters: kind, sex restriction, designation
  int winnerState = kScheWinnerUnknown;
  UmaIndexEntry winner;  // pedigree key and name of the winner
  KCRecord jockey, trainer;
  int runners = 0, popularity = 0;
  std::string sire;  // filled when first shown

  std::string Date8() const { return raceId.substr(0, 8); }
  std::string Date6() const { return raceId.substr(2, 6); }
  std::string Mmdd() const { return raceId.substr(4, 4); }
  int Month() const;
  int Place() const;
  // The 6-character meeting-day key.
  std::string MeetingKey() const;
  char SymbolChar(size_t i) const { return i < symbol.size() ? symbol[i] : ' '; }
  bool Jump() const { return (courseFlags & kCourseJump) != 0; }
  bool FlatTurf() const { return (courseFlags & (kCourseJump | kCourseDirt)) == 0; }
  bool FlatDirt() const { return (courseFlags & (kCourseJump | kCourseDirt)) == kCourseDirt; }
  bool WinnerKnown() const;
};

// The races of one schedule line: used when longer than 116 bytes, starting
// with "YS" and of data kind "1", "2" or "3"; its entries in order while
// their distance is above 0.
std::vector<ScheRaceRec> ParseScheLine(std::string_view line);

// The condition boxes: item 0 of each is "no condition". A route above 0
// replaces the four others.
struct ScheConditions {
  int route = 0;    // cbxRaceGentei, 1 to 12
  enum Route : int {
    kAnyRoute = 0, kRouteTwoYear = 1, kRouteThreeTurfColts = 2, kRouteThreeTurfFillies = 3,
    kRouteThreeTurfShort = 4, kRouteOlderTurfShort = 5, kRouteOlderTurf1400To2000 = 6,
    kRouteOlderTurf1600To2400 = 7, kRouteOlderTurfLong = 8, kRouteOlderMares = 9,
    kRouteOlderDirt = 10, kRouteJump = 11, kRouteFlatG1 = 12,
  };
  int place = 0;    // cbxSche: racecourse code
  int grade = 0;    // cbxGrade: grade code - 64
  int age = 0;      // cbxAge, 1 to 6
  int surface = 0;  // cbxTD: 1 turf, 2 dirt, 3 jumps, 4 flat
  enum Surface : int { kAnySurface = 0, kTurf = 1, kDirt = 2, kJumps = 3, kFlat = 4 };
};
bool PassesScheConditions(const ScheRaceRec& r, const ScheConditions& c);
// The items of the boxes, item 0 first (code page 932).
const std::vector<std::string>& ScheRouteItems();
const std::vector<std::string>& SchePlaceItems();
const std::vector<std::string>& ScheGradeItems();
const std::vector<std::string>& ScheAgeItems();
const std::vector<std::string>& ScheSurfaceItems();

inline constexpr int kScheColumns = 16;  // 17 in developer mode

// The list's columns by their numbers (16, "No", in developer mode only),
// named after their titles.
// clang-format off
enum ScheColumnId : int {
  kScheColDate = 0, kScheColMeeting = 1, kScheColRaceName = 2, kScheColAgeLimit = 3,
  kScheColGrade = 4, kScheColDistance = 5, kScheColRestriction = 6, kScheColSexLimit = 7,
  kScheColDesignation = 8, kScheColRunners = 9, kScheColWinnerName = 10,
  kScheColCheckHorseMark = 11, kScheColNinki = 12, kScheColJockey = 13, kScheColTrainer = 14,
  kScheColSire = 15, kScheColNumber = 16,
};
// clang-format on
inline constexpr int kScheFirstYear = 2000;

// A grid cell: its text and colours; `uiFont` for the narrower UI font.
struct ScheCell {
  std::string text;
  Color font = 0;
  Color back = 0;
  bool bold = false;
  bool uiFont = false;
};

class ScheSchedule {
 public:
  std::vector<ScheRaceRec> ScheList;
  int SortCol = 0;
  bool SortAsc = true;
  int ClickCol = 0, ClickRow = 0;  // the cell last clicked (row 1-based)
  bool DialogMode = false;
  bool Loading = true;  // nothing is read until the first opening
  std::string DialogResult;
  int Year = 0;           // the year control
  bool AllYears = false;  // "全年"
  ScheConditions Cond;
  // The graded races the last reload read, before the conditions: none
  // means the years hold no schedule data at all.
  int ReadRaces = 0;

  // Clears Loading and reads (the opening; OpenYearAt sets Year first).
  void OpenYear();
  // Reads the years again and sorts by SortCol ascending; nothing while Loading.
  void Reload();
  // The years read: 2000 to the current year + 1 with "全年", else Year.
  std::vector<int> YearsToRead() const;
  // "全重賞スケジュール一覧(2000年～)" or the year + "年 年間重賞スケジュール一覧".
  std::string Caption() const;

  int Count() const { return static_cast<int>(ScheList.size()); }
  // Display row r (1-based): item r - 1 ascending, else item count - r;
  // nullptr outside the list.
  ScheRaceRec* AtRow(int row);
  const ScheRaceRec* AtRow(int row) const;
  // The race of the cell last clicked.
  ScheRaceRec* Clicked() { return AtRow(ClickRow); }

  // A header click, F11 or a reload: the same column flips the order, another
  // sorts ascending by it.
  void SortBy(int col);
  // The sort key of a race by a column (the winner looked up first for
  // columns 9 to 15).
  std::string SortKey(ScheRaceRec& r, int col);
  // Looks the winner up among races 11, 10, 12, 9, 8, 7 and 6 of the
  // meeting day by special race number; only for races not after today
  // whose winner is not known yet.
  static void LoadWinner(ScheRaceRec& r);
  // The first display row not before today's month and day (1 when none);
  // 0 when the list is empty or another year is shown.
  int SelectUpcoming() const;
  // The pick dialog's answer for a display row; empty outside the list.
  std::string PickResult(int row) const;

  int ColumnCount() const;
  static std::string HeaderText(int col);
  static int ColumnUnits(int col);
  // Cell of display row 1..Count (the winner looked up first for columns 9
  // to 15; the sire filled when first shown).
  ScheCell Cell(int row, int col);
  // Background of a data row by the sort column.
  Color RowBack(const ScheRaceRec& r) const;

 private:
  void SortKeys(int col);
  void ReadYear(int year);
};

// The schedule as its grid shows it: white titles on navy, the sort column's
// black on aqua; with `premium` the first column of a premium race on its
// colour.
class ScheGrid : public GridSource {
 public:
  explicit ScheGrid(ScheSchedule& list) : list_(list) {}
  int RowCount() const override { return list_.Count(); }
  int ColumnCount() const override { return list_.ColumnCount(); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

  bool premium = false;  // "JRAプレミアム"

 private:
  ScheSchedule& list_;
};

// The date cell's mark of "JRAプレミアム" (the return-rate exception tables):
// lime, yellow or aqua; nothing for a race outside them.
std::optional<Color> SchePremiumColor(const ScheRaceRec& r);
// The winner's sire name, read from the breeding records when first asked.
void ScheFillSire(ScheRaceRec& r);
// The one-character weekday name of a meeting day ("日" to "土").
std::string ScheWeekday(const ScheRaceRec& r);
// Column 4's grade text ("  Ｇ１", "  重賞", "Ｊ・Ｇ１").
std::string ScheGradeText(char grade);
// Column 3's age class ("２歳", "３歳", "３上", "４上", "不明").
std::string ScheAgeText(int raceType);

}  // namespace zelq
