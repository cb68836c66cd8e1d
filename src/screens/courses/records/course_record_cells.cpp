// The cells of the course-record grid (dgDrecDrawCell without the painting).
#include <cctype>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_table.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/courses/records/course_records.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Works out the text, font colour and back colour of a grid cell from a record entry and a column
// number, leaving the painting to the caller. Cell first colours the left columns by record class,
// then returns early for the columns a new course leaves blank, and last switches on the column.
// Within a case a later assignment replaces an earlier one, so the order of the tests is part of
// the result. Headings and widths come from one table indexed by column.
constexpr Color kRecordTwoYearOldBack = 0xFFFFC0;
constexpr Color kRecordJumpBack = 0xC0FFFF;
constexpr Color kRecordOtherBack = 0xC0FFC0;
constexpr Color kRecordCheckHorseBack = 0xFFFF80;
// Character 25 of the main window's flags: check horses highlighted in lists.
constexpr int kCheckHorseColouring = 25;

struct RecordColumn {
  const char8_t* title;
  int units;
};
// The position in the table is the column number, so its order must agree with the kRecordCol
// constants that Cell switches on.
constexpr RecordColumn kRecordColumnTable[] = {
    {u8"場所", 4},   {u8"コース(回)", 12}, {u8"年齢", 4},        {u8" タイム", 7},
    {u8"馬名", 19},  {u8"性齢", 4},        {u8"記録年月日", 10}, {u8"レース名", 12},
    {u8"騎手", 8},   {u8"    調教師", 12}, {u8"ﾃﾞｰﾀ更新日", 10}, {u8"コースマーク", 15},
    {u8"TrJ/ﾌﾙ", 6},
};
constexpr int kRecordColumnTableSize = static_cast<int>(std::size(kRecordColumnTable));

std::string RecordClassText(uint8_t cls) {
  switch (cls) {
    case record_class::kTwoYearOld:
      return SJ(u8"２歳");
    case record_class::kOlder:
      return SJ(u8"古馬");
    case record_class::kJump:
      return SJ(u8"障害");
    case record_class::kArabTwo:
      return SJ(u8"ア２");
    case record_class::kArab:
      return SJ(u8"アラ");
    default:
      return SJ(u8"不明");
  }
}

// Both Arab classes share the gray of unknown ones; their labels alone tell them apart.
Color RecordClassFont(uint8_t cls) {
  switch (cls) {
    case record_class::kTwoYearOld:
      return vga::kMaroon;
    case record_class::kOlder:
      return vga::kBlack;
    case record_class::kJump:
      return vga::kGreen;
    default:
      return vga::kGray;
  }
}

std::string RecordDirectionText(uint8_t direction) {
  switch (direction) {
    case kCourseRightHanded:
      return SJ(u8"右");
    case kCourseLeftHanded:
      return SJ(u8"左");
    case kCourseStraight:
      return SJ(u8"直");
    default:
      return SJ(u8"？");
  }
}

// At places other than these three the outer flag of a course is not written out.
bool RecordHasOuterLoop(int place) { return place == 4 || place == 8 || place == 9; }

}  // namespace

// A column outside the table gives an empty heading here and a width of 0 in ColumnUnits.
std::string CourseRecordList::HeaderText(int column) {
  return column >= 0 && column < kRecordColumnTableSize
             ? Utf8ToSjis(reinterpret_cast<const char*>(kRecordColumnTable[column].title))
             : std::string();
}

int CourseRecordList::ColumnUnits(int column) {
  return column >= 0 && column < kRecordColumnTableSize ? kRecordColumnTable[column].units : 0;
}

CourseRecordCell CourseRecordList::HeaderCell(int column) const {
  CourseRecordCell c;
  c.text = HeaderText(column);
  // The sorted column stands out by reversed colours, white on black.
  if (column == sortColumn) {
    c.font = vga::kWhite;
    c.Back(vga::kBlack);
  } else {
    c.font = vga::kBlack;
    c.Back(vga::kSilver);
  }
  return c;
}

CourseRecordCell CourseRecordList::Cell(int column, int row, Color gridBack) const {
  CourseRecordCell c;
  c.font = vga::kBlack;
  const CourseRecordEntry* e = RowAt(row);
  // A row without an entry gives a blank cell in black, with no back colour set.
  if (e == nullptr) return c;
  const std::string_view id = e->raceId;
  // The race id begins with the year and has the place at characters 8 and 9: "2024010105..."
  // gives 2024 and 5.
  const int place = StrToIntZ(id.substr(8, 2));
  const int year = StrToIntZ(id.substr(0, 4));
  const bool newCourse = e->recordKind == kRecordKindNewCourse;
  if (column <= 3) {
    switch (e->raceClass) {
      case record_class::kTwoYearOld:
        c.Back(kRecordTwoYearOldBack);
        break;
      // Older horses are the plain case: the cell keeps the grid's own back colour.
      case record_class::kOlder:
        break;
      case record_class::kJump:
        c.Back(kRecordJumpBack);
        break;
      default:
        c.Back(kRecordOtherBack);
        break;
    }
  }
  // A new course has no record holder yet, so the name, date, race, jockey and trainer columns
  // stay empty; the class colour of the left columns is already set by now.
  if (newCourse && (column == 4 || (column >= 6 && column <= 9))) return c;
  switch (column) {
    case kRecordColPlace:
      c.text = PlaceName(place);
      break;
    case kRecordColCourse: {
      c.text = std::string(SurfaceLetter(e->courseFlags)) + StrFormat("%4.4d", e->distance);
      if ((e->courseFlags & kCourseOuter) != 0 && RecordHasOuterLoop(place)) c.text += SJ(u8"外");
      c.text += "(" +
                RecordDirectionText(CourseDirection(year, place, e->distance, e->courseFlags)) +
                ")";
      // The jump flag is tested first, so a jump course is green whatever its two low surface bits
      // say. Of the others, those with both bits zero are blue and the rest stay black.
      if ((e->courseFlags & kCourseJump) != 0) {
        c.font = vga::kGreen;
      } else if ((e->courseFlags & 3) == 0) {
        c.font = vga::kBlue;
      }
      break;
    }
    case kRecordColAge:
      c.text = RecordClassText(e->raceClass);
      c.font = RecordClassFont(e->raceClass);
      break;
    case kRecordColTime:
      if (newCourse) {
        c.text = SJ(u8"  新設");
        break;
      }
      // An entry not marked as history gets "*"; the others get a blank in its place, so the times
      // stay aligned.
      c.text = (e->history ? " " : "*") + TimeToText(e->recordTime);
      c.font = e->recordKind == 2                      ? vga::kRed
               : e->recordKind == kRecordKindReference ? vga::kGreen
                                                       : vga::kBlue;
      break;
    case kRecordColHorseName: {
      const std::string name(TrimBlanks(e->horse.UXName.view()));
      // An unset mark becomes a blank, which keeps a NUL out of the text and lines the names up.
      c.text = std::string(1, e->horse.UXMark == '\0' ? ' ' : e->horse.UXMark) + name;
      c.font = vga::kMaroon;
      // A name starting with a digit turns red on a white grid only. The gray for an entry without
      // a horse index is set after this and wins over it.
      if (gridBack == vga::kWhite && !name.empty() &&
          std::isdigit(static_cast<unsigned char>(name[0]))) {
        c.font = vga::kRed;
      }
      if (e->horseIndex < 0) c.font = vga::kGray;
      // The setting is tested first, so the check list is not searched while the highlighting is
      // off.
      if (Shared().MainWindow.WindowFlag.IsOn(kCheckHorseColouring) &&
          CheckHorses().FindCheckHorse(e->horse.UXCode.view()) >= 0) {
        c.Back(kRecordCheckHorseBack);
      }
      break;
    }
    case kRecordColSexAge:
      c.text = std::string(SexName(e->sex));
      if (StrToIntZ(e->horse.UXCode.view()) > 0) {
        // The age is reckoned from the horse code and the last two digits of the record's year,
        // "24" for 2024. Without a valid code the sex stands alone.
        c.text += std::to_string(UmaAgeAtYear(e->horse.UXCode.view(), id.substr(2, 2)));
      }
      c.font = SexFontColor(e->sex);
      break;
    case kRecordColDate:
      c.text = Date8ToDotText(id.substr(0, 8));
      break;
    case kRecordColRaceName:
      c.text = e->raceName;
      // The grade decides before the name does: the gray for an ordinary race applies just when
      // the grade is in neither group.
      if (e->grade == 'A' || e->grade == 'F') {
        c.font = vga::kRed;
      } else if (std::string_view("BCDGH").find(e->grade) != std::string_view::npos) {
        c.font = vga::kBlue;
      } else if (e->raceName == SJ(u8"一般競走")) {
        c.font = vga::kGray;
      }
      break;
    case kRecordColJockey:
      c.text = std::string(TrimBlanks(e->jockey.KCName.view()));
      c.font = ShozokuColor(e->jockey.KCArea);
      // The second argument tells the two lists apart: 0 for jockeys, 1 for trainers in the column
      // below.
      c.Back(GetCKColorDef(e->jockey.KCCode, 0));
      break;
    case kRecordColTrainer:
      c.text = std::string(ShozokuMark(e->trainer.KCArea)) +
               std::string(TrimBlanks(e->trainer.KCName.view()));
      c.font = ShozokuColor(e->trainer.KCArea);
      c.Back(GetCKColorDef(e->trainer.KCCode, 1));
      break;
    case kRecordColUpdated:
      c.text = Date8ToDotText(e->makeDate);
      break;
    case kRecordColCourseMark:
      // This column carries the course's groups in place of text, for the painter to draw.
      c.courseGroups = CourseGroupsOfCourse(id, e->distance, e->trackCode);
      break;
    case kRecordColTrackGates: {
      const int gates = FullGateCount(id, e->distance, e->trackCode, e->grade, "");
      // Track code 11 with 16 gates gives " 11/16", with 8 gates " 11/ 8"; when no count is known
      // the dash keeps the same width, " 11/ -".
      c.text = StrFormat(" %2.2d/", e->trackCode) + (gates > 0 ? StrFormat("%2d", gates) : " -");
      break;
    }
    default:
      break;
  }
  return c;
}

}  // namespace zelq
