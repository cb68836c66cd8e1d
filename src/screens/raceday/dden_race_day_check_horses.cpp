// The check-horse page of the race-day menu: the day's runners on the user's
// check-horse list, their sort, cells and actions, and the check-list notice.
#include <algorithm>
#include <numeric>

#include "app/open_requests_horses.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/meeting_area.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/refresh_codes.h"
#include "screens/raceday/dden_race_list_items.h"
#include "foundation/year_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

constexpr Color kCheckDayBlack = 0x000000;
constexpr Color kCheckDayWhite = 0xFFFFFF;
constexpr Color kCheckDayBlue = 0xFF0000;
constexpr Color kCheckDayGreen = 0x008000;
constexpr Color kCheckDayMaroon = 0x000080;
constexpr Color kCheckDayPlaceBrush = 0xF0F0F0;
constexpr Color kCheckDayHeader = 0x408000;      // #008040
constexpr Color kCheckDaySortHeader = 0x00FF00;  // #00FF00

// Offsets (from 0) of a card runner line that only this page reads.
constexpr int kCheckDaySexCode = 78;
constexpr int kCheckDayTrainerCode = 85;
constexpr int kCheckDayJockeyCode = 112;
constexpr size_t kCheckDayNameBytes = 36;

// Gives the cells and the click actions one lookup, so both find the same person for a code.
const KCRecord* CheckDayPerson(std::string_view code, int kind) { return DayRunnerPerson(code, kind); }

}  // namespace

// Scans the jockey table for kind 0 and the trainer table for any other kind. The result points
// into that table, so it is for immediate use and must not be freed; it is null when the code
// gives no positive number or nobody has it.
const KCRecord* DayRunnerPerson(std::string_view code, int kind) {
  const int n = StrToIntZ(code);
  if (n <= 0) return nullptr;
  const auto& table = kind == 0 ? Vlm().KisiTable : Vlm().ChokTable;
  for (const KCRecord& r : table) {
    if (r.KCCode == n) return &r;
  }
  return nullptr;
}

// The order of the rows is the column number that the sort, the cells and the click actions use. A
// number out of range answers with column 0, so the reference is always valid.
const CheckHorseColumn& CheckHorseColumnInfo(int column) {
  static const CheckHorseColumn kColumns[kDayCheckHorseColumns] = {
      {u8"場", 2},      {u8"Ｒ", 2},   {u8"レース名", 12},   {u8"距離", 4},
      {u8"番", 2},      {u8" 馬名", 15}, {u8"Ｃ", 2},          {u8"性", 2},
      {u8"齢", 2},      {u8"騎手", 8}, {u8"　　調教師", 12}, {u8"設定日", 10},
      {u8"チェック馬コメント", 80}};
  return kColumns[column >= 0 && column < kDayCheckHorseColumns ? column : 0];
}

CheckHorseCellLook CheckHorseHeaderCell(int column, int sortColumn) {
  CheckHorseCellLook look;
  look.text = detail::SjisFromU8(CheckHorseColumnInfo(column).header);
  look.brush = column == sortColumn ? kCheckDaySortHeader : kCheckDayHeader;
  look.textColor = column == sortColumn ? kCheckDayBlack : kCheckDayWhite;
  return look;
}

// An entry packs race index * 100 + runner position from 0: 305 is race index 3, position 5, and
// so the 6th runner line. The test for negative entries is needed because -1 / 100 is 0 in C++ and
// would pass as the first race.
std::string TDden::EntryRunnerLine(int entry) const {
  if (entry < 0 || !Day.ValidIndex(entry / 100)) return {};
  return Day.GetRunnerLine(entry / 100, entry % 100 + 1);
}

// Returns a string of its own, because the runner line is a temporary that ends with this
// statement.
std::string TDden::EntryHorseKey(int entry) const {
  return std::string(card_runner::SeText(EntryRunnerLine(entry), card_runner::kHorseKeyField));
}

// Rebuilds the page's entries, the count of each race and the day's total from the runner lines,
// so those must be loaded first. Entries are collected in race order and then put back into the
// user's sort. The grids are not repainted when nothing was found, so the caller has to refresh
// them.
void TDden::BuildCheckHorseList() {
  const CheckHorseList& list = CheckHorses();
  Day.CheckHorseCount = 0;
  Day.CheckHorseRows.clear();
  for (int i = 0; i < Day.RaceCount; ++i) {
    RaceTable& row = Day.RaceRows[i];
    int hits = 0;
    for (int n = 0; n < row.EntryCount; ++n) {
      const std::string key = EntryHorseKey(i * 100 + n);
      // Skips runners without a full 8-character key, which could not be told apart on the list.
      if (key.size() == 8 && list.FindCheckHorse(key) >= 0) {
        Day.CheckHorseRows.push_back(i * 100 + n);
        ++hits;
      }
    }
    row.CheckHorseCountOfRace = static_cast<std::uint8_t>(hits);
    Day.CheckHorseCount += hits;
  }
  ResortCheckHorseList();
}

// Maps a grid row to a position in CheckHorseRows, taking the direction into account; callers
// treat a negative result as a row without a horse. The entries themselves stay stored in
// ascending order.
int TDden::CheckHorseRowIndex(int row) const {
  return ListRowIndex(row, static_cast<int>(Day.CheckHorseRows.size()), CheckSortAscending);
}

// Builds a text whose plain character order is the wanted order, which is why numbers are padded
// with zeros. Most columns end with the base text, so equal values fall back to meeting, race and
// runner order.
std::string TDden::CheckHorseSortText(int entry, int column) const {
  const int index = entry / 100, position = entry % 100;
  if (!Day.ValidIndex(index)) return {};
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const std::string line = EntryRunnerLine(entry);
  const std::string key = EntryHorseKey(entry);
  // Two characters for the meeting, then race index and runner position: index 3, position 5 ends
  // in "0305".
  const std::string base =
      RaceKeySortKey(race.RaceKey, Day.MeetingKeys).substr(0, 2) + StrFormat("%2.2d%2.2d", index, position);
  // 0 is flat turf, 1 dirt and 2 jump, so the distance column sorts by surface first: turf 1600
  // gives "0001600" and comes before dirt 1200 with "0011200".
  const int surface = race.CourseFlags & 3;
  const CheckHorseList& list = CheckHorses();
  const int listed = list.FindCheckHorse(key);
  switch (column) {
    // The race number leads, so the first races of all meetings stand together, followed by the
    // second races.
    case kCheckDayColRace: return StrFormat("%2.2d", race.RaceNo) + base;
    case kCheckDayColRaceName: return StrFormat("%2.2d%3.3d%4.4d", ClassRank9(race.ClassCode), surface, race.Distance) + base;
    case kCheckDayColDistance: return StrFormat("%3.3d%4.4d", surface, race.Distance) + base;
    case kCheckDayColUmaban: return StrFormat("%2.2d", position) + base;
    case kCheckDayColHorseName: return std::string(card_runner::SeText(line, card_runner::kHorseNameField)) + key;
    case kCheckDayColCheckType: return StrFormat("%2.2d", list.CheckHorseType(key)) + base;
    case kCheckDayColSex:
    case kCheckDayColAge: {
      // Takes the two-digit year from the third and fourth characters of DayDate, which must
      // therefore be set; substr throws on a text shorter than two characters.
      const int age = UmaAgeAtYear(key, std::string_view(Day.DayDate).substr(2, 2));
      const std::string sex(FieldView(line, kCheckDaySexCode, 1));
      // Column 7 is the sex column and sorts by sex, then age; the age column leaves the sex out.
      return (column == 7 ? sex : std::string()) + StrFormat("%2.2d", age) + base;
    }
    case kCheckDayColJockey: return Vlm().GetKisiByCodeStr(FieldView(line, kCheckDayJockeyCode, 5)).KCName.str() + base;
    case kCheckDayColTrainer: return Vlm().GetChokByCodeStr(FieldView(line, kCheckDayTrainerCode, 5)).KCName.str() + base;
    case kCheckDayColDate: return (listed >= 0 ? Date6To8(list.GetCheckHorseDate(listed)) : std::string()) + base;
    case kCheckDayColComment: return (listed >= 0 ? list.GetCheckHorseComment(listed) : std::string()) + base;
    default: return base;
  }
}

// Sorts by a clicked column, or turns the direction round when it is the current one. Turning
// round leaves the entries as they are, since CheckHorseRowIndex applies the direction when a row
// is read. A new column starts ascending.
void TDden::CheckHorseListSort(int column) {
  std::vector<int>& entries = Day.CheckHorseRows;
  if (entries.empty()) return;
  column = std::max(column, 0);
  if (column == SortKinds[0]) {
    CheckSortAscending = !CheckSortAscending;
  } else {
    SortKinds[0] = column;
    CheckSortAscending = true;
    // The sort texts are built once per entry beforehand, as each needs lookups that would
    // otherwise be repeated in every comparison.
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(entries.size());
    for (const int e : entries) keyed.emplace_back(CheckHorseSortText(e, column), e);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      return CompareTextCI(a.first, b.first) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].second;
  }
  view_.RefreshGrids();
}

// Sorts again by the current column after the entries changed, keeping the direction.
void TDden::ResortCheckHorseList() {
  if (Day.CheckHorseRows.empty()) return;
  const int column = SortKinds[0];
  const bool ascending = CheckSortAscending;
  // Without this reset CheckHorseListSort would see the same column and only turn the direction
  // round. The sort also sets ascending, hence the saved value put back at the end.
  SortKinds[0] = -1;
  CheckHorseListSort(column);
  CheckSortAscending = ascending;
}

// Gives the look of one grid cell; row 0 is the header, and a row without a valid entry gets the
// default look. The entry is decoded anew for each cell, so the page needs no cell cache to keep
// in step with the list.
CheckHorseCellLook TDden::CheckHorseCell(int row, int column) const {
  if (row == 0) return CheckHorseHeaderCell(column, SortKinds[0]);
  CheckHorseCellLook look;
  const int entry = CheckHorseRowIndex(row) >= 0
                        ? Day.CheckHorseRows[static_cast<size_t>(CheckHorseRowIndex(row))]
                        : -1;
  if (entry < 0 || !Day.ValidIndex(entry / 100)) return look;
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(entry / 100)];
  const std::string line = EntryRunnerLine(entry);
  const std::string key = EntryHorseKey(entry);
  const CheckHorseList& list = CheckHorses();
  const int listed = list.FindCheckHorse(key);
  look.brush = static_cast<Color>(Shared().MainWindow.BackColor);
  const std::uint8_t sex = static_cast<std::uint8_t>(StrToIntZ(FieldView(line, kCheckDaySexCode, 1)));
  switch (column) {
    case kCheckDayColPlace:
    case kCheckDayColRace:
      look.brush = kCheckDayPlaceBrush;
      if (!NotPlaceColor) look.textColor = RaceKeyAreaFontColor(race.RaceKey, Day.MeetingKeys, kCheckDayBlack);
      look.text = column == 0 ? PlaceLetter(race.PlaceCode) : StrFormat("%2d", race.RaceNo);
      break;
    case kCheckDayColRaceName:
      look.text = race.ShortName;
      look.textColor = kCheckDayMaroon;
      break;
    case kCheckDayColDistance: {
      // The distance is shown in whole hundreds of metres: 1800 becomes "18" and 1150 becomes
      // "11".
      look.text = std::string(SurfaceLetter(race.CourseFlags)) + StrFormat("%2.2d", race.Distance / 100);
      const bool jump = (race.CourseFlags & 2) != 0, dirt = (race.CourseFlags & 1) != 0;
      // Jump is tested first, so a jump race stays green even if its dirt flag is set.
      look.textColor = jump ? kCheckDayGreen : dirt ? kCheckDayBlack : kCheckDayBlue;
      break;
    }
    case kCheckDayColUmaban: look.text = StrFormat("%2d", entry % 100 + 1); break;
    case kCheckDayColHorseName:
      look.text = StripSpaces(FieldView(line, card_runner::kHorseName, kCheckDayNameBytes), kCheckDayNameBytes);
      look.textColor = kCheckDayMaroon;
      look.uiFont = true;
      // Counts bytes, not characters: 20 bytes are ten double-byte characters.
      look.smaller = look.text.size() > 20;
      break;
    case kCheckDayColCheckType: {
      const int type = list.CheckHorseType(key);
      // A negative type means there is no check type to show, so the cell stays without text and
      // badge.
      if (type >= 0) {
        look.typeBadge = true;
        look.badge = CheckHorseList::CheckHorseTypeColor(type);
        look.textColor = CheckHorseList::CheckHorseTypeFontColor(type);
        look.text = CheckHorseList::CheckHorseTypeName(type);
      }
      break;
    }
    case kCheckDayColSex:
      look.text = std::string(SexName(sex));
      look.textColor = SexFontColor(sex);
      break;
    case kCheckDayColAge:
      look.text = StrFormat("%2d", UmaAgeAtYear(key, std::string_view(Day.DayDate).substr(2, 2)));
      look.textColor = SexFontColor(sex);
      break;
    case kCheckDayColJockey:
    case kCheckDayColTrainer: {
      // Column 9 is the jockey, kind 0; the trainer is kind 1 and gets the affiliation mark before
      // the name.
      const int kind = column == 9 ? 0 : 1;
      const std::string_view code =
          FieldView(line, kind == 0 ? kCheckDayJockeyCode : kCheckDayTrainerCode, 5);
      // For an unknown code the cell stays empty on the window's background.
      if (const KCRecord* person = CheckDayPerson(code, kind)) {
        look.text = (kind == 1 ? std::string(ShozokuMark(person->KCArea)) : std::string()) +
                    StripSpaces(person->KCName.view(), 8);
        look.textColor = ShozokuColor(person->KCArea);
        look.brush = GetCKColorDef(person->KCCode, kind);
      }
      break;
    }
    case kCheckDayColDate:
      if (listed >= 0) look.text = Date6ToDotText(list.GetCheckHorseDate(listed));
      break;
    case kCheckDayColComment:
      if (listed >= 0) look.text = list.GetCheckHorseComment(listed);
      break;
    default: break;
  }
  return look;
}

void TDden::CheckHorseCellClicked(int row, int column) {
  // Stored before the row is tested and before the action runs, because DoCursorHorseAction takes
  // its horse from the cursor and not from an argument.
  CheckCursorRow = row;
  if (CheckHorseRowIndex(row) < 0) return;
  // One action per column, in column order, so a new column needs its entry here. Columns 9 and 10
  // give 2 and 3, jockey and trainer; 11 and 12 give 7 and 6, check date and comment.
  static constexpr int kActions[] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 3, 7, 6};
  if (column >= 0 && column < kDayCheckHorseColumns) DoCursorHorseAction(kActions[column], 0);
}

// Runs an action on the horse under the cursor and does nothing without one. The value is used
// only as the check type when a horse is added.
void TDden::DoCursorHorseAction(int action, int value) {
  const int entry = CursorRunner();
  if (entry < 0) return;
  const std::string key = EntryHorseKey(entry);
  const std::string line = EntryRunnerLine(entry);
  if (key.empty()) return;
  const OpenContext ctx{OwnNode, view_.OwnerHandle()};
  CheckHorseList& list = CheckHorses();
  switch (action) {
    case kCursorHorseData: DispUmaData(key, ctx); break;
    case kCursorRaceCard: OpenRaceCard(entry / 100, 0); break;
    case kCursorJockey:
    case kCursorTrainer: {
      // Relies on the jockey action being 2 and the trainer action 3, which gives kinds 0 and 1.
      const int kind = action - 2;
      const std::string_view code =
          FieldView(line, kind == 0 ? kCheckDayJockeyCode : kCheckDayTrainerCode, 5);
      if (const KCRecord* person = CheckDayPerson(code, kind)) {
        if (kind == 0) {
          DispKisiData(*person, ctx);
        } else {
          DispChokData(*person, ctx);
        }
      }
      break;
    }
    case kCursorCheckType:
      // Only the list is changed and the grids repainted here; the page's entries and the race
      // counts are brought up to date by CheckHorsesChanged.
      list.AddCheckHorse(key, value);
      view_.RefreshGrids();
      break;
    case kCursorCheckRemove:
      list.DeleteCheckHorse(key);
      view_.RefreshGrids();
      break;
    case kCursorCheckComment:
    case kCursorCheckDate:
      // Comment and date belong to a list entry, so a horse that is not on the list is left alone.
      if (const int index = list.FindCheckHorse(key); index >= 0) {
        if (action == 6) {
          list.EditCheckHorseComment(index);
        } else {
          list.EditCheckHorseDate(index);
        }
        view_.RefreshGrids();
      }
      break;
    default: break;
  }
}

// Brings the page in step with a change of the check-horse list. A switched list or key 0 rebuilds
// everything; any other key is one horse's number, and only its entries are added or removed.
void TDden::CheckHorsesChanged(intptr_t key) {
  if (Day.RaceCount <= 0) return;
  if (key == kCheckUmaListSwitched || key == 0) {
    BuildCheckHorseList();
    view_.RefreshGrids();
    return;
  }
  const CheckHorseList& list = CheckHorses();
  std::vector<int>& entries = Day.CheckHorseRows;
  bool changed = false;
  for (int i = 0; i < Day.RaceCount; ++i) {
    RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
    for (int n = 0; n < race.EntryCount; ++n) {
      const std::string horse = EntryHorseKey(i * 100 + n);
      // The key is compared as a number: "01234567" matches 1234567.
      if (horse.size() != 8 || StrToIntZ(horse) != key) continue;
      const int entry = i * 100 + n;
      const auto at = std::find(entries.begin(), entries.end(), entry);
      const bool listed = list.FindCheckHorse(horse) >= 0;
      if (!listed && at != entries.end()) {
        entries.erase(at);
        // The count is an unsigned byte, so going below 0 would wrap to 255.
        if (race.CheckHorseCountOfRace > 0) --race.CheckHorseCountOfRace;
        changed = true;
      } else if (listed && at == entries.end()) {
        // Appended out of order; the sort after the loops puts it in its place.
        entries.push_back(entry);
        ++race.CheckHorseCountOfRace;
        changed = true;
      }
    }
  }
  Day.CheckHorseCount = static_cast<int>(entries.size());
  if (changed) ResortCheckHorseList();
  // Needed even without a change of entries, as the horse's type, comment or date may be new, and
  // after the last horse is removed, when the sort returns early.
  view_.RefreshGrids();
}

// Sends the horses' 8-character keys as one joined text in the order shown on the page, so the
// current sort and direction decide their order.
void TDden::mmSumaCheckUmaClick() {
  const int count = static_cast<int>(Day.CheckHorseRows.size());
  if (count == 0) return;
  std::string keys;
  for (int row = 1; row <= count; ++row) {
    const int at = CheckHorseRowIndex(row);
    // One row that cannot be resolved cancels the whole transfer, so no partial list is sent.
    if (at < 0) return;
    keys += EntryHorseKey(Day.CheckHorseRows[static_cast<size_t>(at)]);
  }
  if (TrimView(keys).empty()) return;
  TVLM& v = Vlm();
  v.Screens().Call(SendToSumaReq{keys, false}, OpenContext{v.GeneralRoot, nullptr});
}

}  // namespace zelq
