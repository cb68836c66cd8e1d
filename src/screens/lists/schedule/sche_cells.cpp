// The graded-race schedule's grid: headers, widths, cell texts and colours.
#include "app/tvlm.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"
#include "intake/odds/payout_rates.h"
#include "screens/lists/schedule/sche_list.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000 is
// blue. An RGB literal pasted in here would swap the two.
constexpr Color kScheBlack = 0x000000;
constexpr Color kScheMaroon = 0x000080;
constexpr Color kScheRed = 0x0000FF;
constexpr Color kScheBlue = 0xFF0000;
constexpr Color kScheGreen = 0x008000;
constexpr Color kScheLightGreen = 0xD0FFD0;
constexpr Color kScheLightYellow = 0xC0FFFF;

struct ScheColumn {
  const char8_t* header;
  int units;
};
// Indexed directly by column number, so the order must follow the kScheCol constants. The last
// entry is the number column that ScheSchedule::ColumnCount adds in developer mode, so the table
// needs kScheColumns + 1 entries.
constexpr ScheColumn kScheColumnsOf[] = {
    {u8"日付", 18},     {u8" 開催", 6}, {u8"レース名", 33}, {u8"限定", 4}, {u8"グレード", 8},
    {u8"  距離", 7},    {u8"国他", 4},  {u8"性別限定", 10}, {u8"指定", 4}, {u8"頭", 2},
    {u8"１着馬名", 17}, {u8"Ｃ", 2},    {u8"人", 2},        {u8"騎手", 8}, {u8"    調教師", 12},
    {u8"種牡馬", 17},   {u8" No", 4},
};

// Only the flat grades A to C get a colour; the jump grades F to H stay black like the ungraded
// ones.
Color GradeColor(char grade) {
  if (grade == 'A') return kScheRed;
  if (grade == 'B' || grade == 'C') return kScheBlue;
  return kScheBlack;
}

}  // namespace

// raceId stops before the race number, so "11" and "12" are appended to ask about those two races
// of the day. The tests run in order and the first match decides the colour; nullopt leaves the
// cell's own background.
std::optional<Color> SchePremiumColor(const ScheRaceRec& r) {
  const std::string race12 = RaceIdToRaceKey(r.raceId + "12");
  const std::string race11 = RaceIdToRaceKey(r.raceId + "11");
  if (IsSpecialRateRace(race12) || IsSpecialRateRace(race11) ||
      GetSpecialRateKind(race12, ' ', 0) == 3)
    return 0x00FF00;
  if (GetSpecialRateKind(race12, ' ', 11) == 4) return 0x00FFFF;
  if (GetSpecialRateKind(race12, 'A', 0) != 0 || GetSpecialRateKind(race11, 'A', 0) != 0)
    return 0xFFFF00;
  return std::nullopt;
}

// Works only after the winner has been loaded, and keeps a sire name that is already there. The
// looked-up name is stored in the record, so later calls return at the first test.
void ScheFillSire(ScheRaceRec& r) {
  if (r.sire.empty() && r.winnerState >= 0 && r.winner.UXKtF1Code > 0)
    r.sire = ZenkakuFieldText(Vlm().GetHanshokuName(r.winner.UXKtF1Code, 1), 36);
}

std::string ScheWeekday(const ScheRaceRec& r) {
  return WeekdayOfMmdd(StrToIntZ(r.raceId.substr(0, 4)), r.Mmdd());
}

// Two runs of letters each count from 1: 'B' gives 2 in the A to C run, and 'G' also gives 2 in
// the jump run from F. Any other letter gives an empty text.
std::string ScheGradeText(char grade) {
  if (grade >= 'A' && grade <= 'C') return SJ(u8"  Ｇ") + ZenkakuDigits(grade - 'A' + 1);
  if (grade == 'D') return SJ(u8"  重賞");
  if (grade == 'E') return SJ(u8"  特別");
  if (grade >= 'F' && grade <= 'H') return SJ(u8"Ｊ・Ｇ") + ZenkakuDigits(grade - 'F' + 1);
  return {};
}

std::string ScheAgeText(int raceType) {
  // The range is checked before the cast because a value such as 256 would wrap to 0 and show the
  // text of another type.
  return raceType >= 0 && raceType <= 255 ? RaceAgeText(static_cast<std::uint8_t>(raceType))
                                          : SJ(u8"不明");
}

int ScheSchedule::ColumnCount() const {
  return Vlm().DeveloperMode ? kScheColumns + 1 : kScheColumns;
}

std::string ScheSchedule::HeaderText(int col) {
  // The bound is > rather than >= so that column kScheColumns, the developer-only one, still gets
  // its header.
  if (col < 0 || col > kScheColumns) return {};
  return detail::SjisFromU8(kScheColumnsOf[col].header);
}

int ScheSchedule::ColumnUnits(int col) {
  if (col < 0 || col > kScheColumns) return 0;
  return kScheColumnsOf[col].units;
}

// The band follows the sorted column, so neighbouring groups stand apart: sorted by date, April
// rows are green and May rows yellow. Race names band by number parity only when all years are
// listed. Sorting by any other column leaves every row yellow.
Color ScheSchedule::RowBack(const ScheRaceRec& r) const {
  bool green = false;
  switch (SortCol) {
    case kScheColDate:
      green = r.Month() % 2 == 0;
      break;
    case kScheColMeeting:
      green = r.Place() % 2 == 0;
      break;
    case kScheColAgeLimit:
      green = r.raceType == kRaceKind3yo || r.raceType == kRaceKind4up || r.raceType == kRaceKindJump4up;
      break;
    case kScheColRaceName:
      green = AllYears && r.specialNo % 2 == 0;
      break;
    default:
      break;
  }
  return green ? kScheLightGreen : kScheLightYellow;
}

// Rows count from 1 here. A row that AtRow does not find gives a default cell, so the caller needs
// no check of its own.
ScheCell ScheSchedule::Cell(int row, int col) {
  ScheCell c;
  ScheRaceRec* found = AtRow(row);
  if (found == nullptr) return c;
  ScheRaceRec& r = *found;
  c.back = RowBack(r);
  c.font = kScheBlack;
  // Columns 9 to 15, runners to sire, show result data, so the winner is loaded only when one of
  // them is drawn. A new column that reads the winner must fall inside this range.
  if (col >= 9 && col <= 15) LoadWinner(r);
  switch (col) {
    case kScheColDate: {
      const std::string day = ScheWeekday(r);
      // The year is characters 0 to 3 of raceId and the day characters 6 and 7. Month and day are
      // padded with a blank, so 5 May 2024 reads "2024年 5月 5日(日)".
      c.text = StrFormat("%4.4d%s%2d%s%2d%s", StrToIntZ(r.raceId.substr(0, 4)), SJ(u8"年").c_str(),
                         r.Month(), SJ(u8"月").c_str(), StrToIntZ(r.raceId.substr(6, 2)),
                         SJ(u8"日").c_str()) +
               "(" + day + ")";
      if (day == SJ(u8"日")) c.font = kScheMaroon;
      if (day == SJ(u8"土")) c.font = kScheBlue;
      break;
    }
    case kScheColMeeting:
      c.text = RaceKeyText(r.MeetingKey(), 1);
      c.font = kScheMaroon;
      break;
    case kScheColRaceName:
      c.text = r.name;
      c.font = GradeColor(r.grade);
      break;
    case kScheColAgeLimit:
      c.text = ScheAgeText(r.raceType);
      break;
    case kScheColGrade:
      c.text = ScheGradeText(r.grade);
      c.font = GradeColor(r.grade);
      break;
    case kScheColDistance:
      c.text = std::string(SurfaceLetterJ(r.courseFlags)) + StrFormat("%4dm", r.distance);
      // Jump is tested first, so a jump race is green whatever FlatTurf would say.
      c.font = r.Jump() ? kScheGreen : r.FlatTurf() ? kScheBlue : kScheBlack;
      break;
    case kScheColRestriction: {
      const char k = r.SymbolChar(0);
      if (k == 'N') {
        c.text = SJ(u8"国際");
        c.font = kScheRed;
      } else if (k == 'A') {
        c.text = SJ(u8"混合");
        c.font = kScheBlue;
      } else if (k == 'B') {
        c.text = SJ(u8"(父)");
      }
      break;
    }
    case kScheColSexLimit:
      // A blank stands in for the first symbol, so the sex character keeps its second position and
      // the first symbol's text stays out of this column.
      c.text = RaceSymbolText(std::string(" ") + r.SymbolChar(1));
      break;
    case kScheColDesignation: {
      if (r.symbol.size() < 3) break;
      static const char8_t* const kMarks[] = {u8"(指)", u8"(若)", u8"[指]", u8"(特)"};
      // Characters '1' to '4' select marks 0 to 3, so '3' gives [指]. Anything else falls outside
      // the range test and leaves the cell blank.
      const int mark = r.symbol[2] - '1';
      if (mark >= 0 && mark < 4) c.text = detail::SjisFromU8(kMarks[mark]);
      break;
    }
    case kScheColRunners:
      if (r.runners > 0) c.text = StrFormat("%2d", r.runners);
      break;
    case kScheColWinnerName:
      if (r.winnerState >= 0) c.text = r.winner.UXName.str();
      c.uiFont = true;
      c.bold = r.grade == 'A' || r.grade == 'F';
      c.font = c.bold ? kScheBlack : kScheMaroon;
      break;
    case kScheColCheckHorseMark: {
      if (!r.WinnerKnown()) break;
      const int type = CheckHorses().CheckHorseType(r.winner.UXCode.view());
      // A negative type means the winner is not a check horse; the cell then keeps the row's
      // colours.
      if (type >= 0) {
        c.text = CheckHorseList::CheckHorseTypeName(type);
        c.back = CheckHorseList::CheckHorseTypeColor(type);
        c.font = CheckHorseList::CheckHorseTypeFontColor(type);
      }
      break;
    }
    case kScheColNinki:
      if (r.popularity > 0) {
        c.text = StrFormat("%2d", r.popularity);
        c.back = Top3Color(static_cast<std::uint8_t>(r.popularity), c.back, 0);
      }
      break;
    case kScheColJockey:
    case kScheColTrainer: {
      // Jockey and trainer share this code: col - 13 below is 0 for the jockey and 1 for the
      // trainer, so the two columns must stay adjacent and in this order.
      const KCRecord& p = col == 13 ? r.jockey : r.trainer;
      if (p.KCCode <= 0) break;
      c.text = col == 13 ? p.KCName.str() : std::string(ShozokuMark(p.KCArea)) + p.KCName.str();
      c.font = ShozokuColor(p.KCArea);
      c.back = GetCKColor(p.KCCode, col - 13, static_cast<int>(c.back));
      break;
    }
    case kScheColSire:
      // Must run before r.sire is read, and relies on the winner load at the top of this method.
      ScheFillSire(r);
      c.text = r.sire;
      c.back = CheckKettoColorOr(r.sire, static_cast<int>(c.back));
      c.uiFont = true;
      break;
    case kScheColNumber:
      c.text = StrFormat("%4d", r.specialNo);
      break;
    default:
      break;
  }
  return c;
}

std::optional<GridCell> ScheGrid::TitleCell(int column) const {
  const bool sorted = column == list_.SortCol;
  return ColouredCell(ScheSchedule::HeaderText(column), sorted ? vga::kBlack : vga::kWhite,
                      sorted ? vga::kAqua : vga::kNavy);
}

GridCell ScheGrid::Cell(int row, int column) const {
  // The grid counts rows from 0 and the schedule from 1, hence the + 1 here and in the AtRow call
  // below.
  const ScheCell s = list_.Cell(row + 1, column);
  GridCell c = ColouredCell(s.text, s.font, s.back);
  // The premium colour replaces the band in the date column only, so the rest of the row still
  // shows its sort group.
  if (column == 0 && premium) {
    if (const std::optional<Color> mark = SchePremiumColor(*list_.AtRow(row + 1))) c.back = *mark;
  }
  c.uiGothic = s.uiFont;
  c.bold = s.bold;
  return c;
}

}  // namespace zelq
