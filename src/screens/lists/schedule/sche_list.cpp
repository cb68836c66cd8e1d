// The graded-race schedule: reading the schedule lines, the condition
// boxes, sorting, the winner look-up and the pick dialog's answer.
#include "screens/lists/schedule/sche_list.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/width_convert.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "store/race_row_fields.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

namespace Ys = jv::Ys;

// Turns the yearly YS schedule text into race records, filters them by the condition boxes and
// puts them in display order. Reload runs the chain: YearsToRead picks the years, ReadYear parses
// a year's file line by line and keeps the races that pass, and SortKeys orders them. ScheList
// stays in ascending key order; a descending view is the same vector read backwards through AtRow.
// Winners are filled in by LoadWinner when a sort key first needs them, and a reload drops them
// together with the records. Loading blocks reading until OpenYear clears it.
constexpr size_t kScheMinLine = 116;  // a usable line is longer
constexpr size_t kScheNameBytes = 60;
// The races of a meeting day tried for a special race, in this order.
constexpr int kScheRaceOrder[] = {11, 10, 12, 9, 8, 7, 6};
// Sort keys of a race not looked up or without a value go last.
const std::string kScheLast(1, '\xFF');

std::vector<std::string> ListOf(std::initializer_list<const char8_t*> items) {
  std::vector<std::string> out;
  for (const char8_t* i : items) out.push_back(detail::SjisFromU8(i));
  return out;
}

// The jump types 18 and 19 stay out, so the routes for older horses that rest on this test list no
// jump races.
bool OlderRace(int raceType) { return raceType == 13 || raceType == 14; }

// The route box: one test instead of the four single boxes.
bool PassesRoute(const ScheRaceRec& r, int route) {
  // The distance bounds are inclusive and the routes overlap: an older turf race over 2000 m
  // passes the 1400 to 2000, the 1600 to 2400 and the 2000 and up routes alike.
  const int d = r.distance;
  const char sex = r.SymbolChar(1);
  switch (route) {
    case ScheConditions::kRouteTwoYear:
      return r.raceType == 11;
    case ScheConditions::kRouteThreeTurfColts:
      return r.raceType == 12 && sex != '2' && d >= 1600 && r.FlatTurf();
    case ScheConditions::kRouteThreeTurfFillies:
      return r.raceType == 12 && sex == '2' && d >= 1400 && r.FlatTurf();
    case ScheConditions::kRouteThreeTurfShort:
      return r.raceType == 12 && d <= 1600 && r.FlatTurf();
    case ScheConditions::kRouteOlderTurfShort:
      return OlderRace(r.raceType) && d <= 1400 && r.FlatTurf();
    case ScheConditions::kRouteOlderTurf1400To2000:
      return OlderRace(r.raceType) && d >= 1400 && d <= 2000 && r.FlatTurf();
    case ScheConditions::kRouteOlderTurf1600To2400:
      return OlderRace(r.raceType) && d >= 1600 && d <= 2400 && r.FlatTurf();
    case ScheConditions::kRouteOlderTurfLong:
      return OlderRace(r.raceType) && d >= 2000 && r.FlatTurf();
    // Races for fillies and mares of any surface.
    case ScheConditions::kRouteOlderMares:
      return OlderRace(r.raceType) && sex == '2';
    case ScheConditions::kRouteOlderDirt:
      return OlderRace(r.raceType) && r.FlatDirt();
    case ScheConditions::kRouteJump:
      return r.Jump();
    case ScheConditions::kRouteFlatG1:
      // Jump G1 races carry grade 'F', so the grade test alone keeps them out.
      return r.grade == 'A';
    default:
      return true;
  }
}

}  // namespace

int ScheRaceRec::Month() const { return StrToIntZ(PartOf(raceId, race_id::Month)); }
int ScheRaceRec::Place() const { return StrToIntZ(PartOf(raceId, race_id::Place)); }
std::string ScheRaceRec::MeetingKey() const { return RaceIdToRaceKey(raceId).substr(0, 6); }
// Tests the winner's key, not winnerState: a winner missing from the horse index still counts as
// known, because LoadWinner keeps its key.
bool ScheRaceRec::WinnerKnown() const { return StrToIntZ(winner.UXCode.view()) > 0; }

// One YS line describes one meeting day with a fixed number of race slots, so a line can give
// several records that share raceId and weekday. An unusable line gives an empty result, not an
// error.
std::vector<ScheRaceRec> ParseScheLine(std::string_view line) {
  std::vector<ScheRaceRec> out;
  const jv::YsView ys(line);
  const char kind = ys.Char(Ys::DataKubun);
  if (line.size() <= kScheMinLine || ys.Text(Ys::RecordSpec) != "YS" || kind < '1' || kind > '3') {
    return out;
  }
  for (int e = 0; e < Ys::JyusyoTokuNum.count; ++e) {
    ScheRaceRec r;
    r.distance = ys.Int(Ys::JyusyoKyori, e);
    // The first slot without a distance ends the line; later slots are not looked at.
    if (r.distance <= 0) break;
    r.raceId = std::string(ys.Span(Ys::Year, Ys::Nichiji));
    r.youbi = ys.Int(Ys::YoubiCD);
    r.specialNo = ys.Int(Ys::JyusyoTokuNum, e);
    // Without the field's padding, which no output keeps.
    r.name = SjisCut(TrimBlanks(AbbrevRaceName(ys.Text(Ys::JyusyoHondai, e), 0)), kScheNameBytes);
    r.edition = ys.Int(Ys::JyusyoNkai, e);
    r.grade = ys.Char(Ys::JyusyoGradeCD, e);
    const std::string_view type = ys.Text(Ys::JyusyoSyubetuCD, e);
    r.raceType = ys.Int(Ys::JyusyoSyubetuCD, e);
    r.symbol = std::string(ys.Text(Ys::JyusyoKigoCD, e));
    r.weightType = ys.Int(Ys::JyusyoJyuryoCD, e);
    r.trackCode = ys.Int(Ys::JyusyoTrackCD, e);
    // The flags need the track code and the first character of the race type. An empty type is
    // replaced by a blank, since an empty view has no element 0.
    r.courseFlags =
        MakeCourseFlags(static_cast<std::uint8_t>(r.trackCode), type.empty() ? ' ' : type[0]);
    r.restriction = EncodeRaceSymbolWeight(static_cast<std::uint8_t>(r.raceType), r.symbol,
                                           static_cast<std::uint8_t>(r.weightType));
    // Starts with an empty winner, jockey and trainer; winnerState keeps its default of unknown,
    // which is what lets LoadWinner run later.
    InitUmaIndexEntry(r.winner, "", 0);
    r.jockey = InitKCRecord(0);
    r.trainer = InitKCRecord(0);
    out.push_back(std::move(r));
  }
  return out;
}

bool PassesScheConditions(const ScheRaceRec& r, const ScheConditions& c) {
  // A route decides alone: place, grade, age and surface are ignored even when they are set.
  if (c.route > 0) return PassesRoute(r, c.route);
  if (c.place > 0 && r.Place() != c.place) return false;
  // Grade letters become box positions by their character code: 'A' is 65 and gives 1 (G1), 'H' is
  // 72 and gives 8 (jump G3).
  if (c.grade > 0 && r.grade - 64 != c.grade) return false;
  if (c.age > 0) {
    // Indexed by the age box; each text lists the two-digit race types that pass. The 'x' keeps
    // neighbours apart: a plain "1318" would also match "31". Box 4 accepts 13 and 18, so a race
    // of type 14 is dropped. The bound check comes first so that the index stays inside the table.
    static const char* const kAges[] = {"", "11", "12", "11x12", "13x18", "14x19", "13x14x18x19"};
    if (c.age > 6 || std::string_view(kAges[c.age]).find(StrFormat("%2.2d", r.raceType)) ==
                         std::string_view::npos)
      return false;
  }
  switch (c.surface) {
    case ScheConditions::kTurf:
      return r.FlatTurf();
    case ScheConditions::kDirt:
      return r.FlatDirt();
    case ScheConditions::kJumps:
      return r.Jump();
    case ScheConditions::kFlat:
      return !r.Jump();
    default:
      return true;
  }
}

// The position in this list is the value of ScheConditions::route, so the order must follow the
// Route enum and the cases of PassesRoute.
const std::vector<std::string>& ScheRouteItems() {
  static const auto list =
      ListOf({u8"路線別", u8"　２歳", u8"　３歳・芝・牡馬(1600m～)", u8"　３歳・芝・牝馬(1400m～)",
              u8"　３歳・芝(～1600m)", u8"　古馬・芝(～1400m)", u8"　古馬・芝(1400～2000m)",
              u8"　古馬・芝(1600m～2400m)", u8"　古馬・芝(2000m～)", u8"　古馬・芝・牝馬",
              u8"　古馬・ダート", u8"　障害", u8"　平地・Ｇ１"});
  return list;
}
// Positions 1 to 10 are compared directly with the racecourse code in raceId; reordering the names
// would filter by the wrong course.
const std::vector<std::string>& SchePlaceItems() {
  static const auto list = ListOf({u8"全場", u8"札幌", u8"函館", u8"福島", u8"新潟", u8"東京",
                                   u8"中山", u8"中京", u8"京都", u8"阪神", u8"小倉"});
  return list;
}
// Positions 1 to 8 stand for the grade letters A to H in order.
const std::vector<std::string>& ScheGradeItems() {
  static const auto list = ListOf({u8"全グレード", u8"Ｇ１", u8"Ｇ２", u8"Ｇ３", u8"他重賞",
                                   u8"他特別", u8"J・G1", u8"J・G2", u8"J・G3"});
  return list;
}
// Must stay in step with kAges in PassesScheConditions, entry for entry.
const std::vector<std::string>& ScheAgeItems() {
  static const auto list = ListOf(
      {u8"全年齢", u8"２歳戦", u8"３歳戦", u8"２・３歳", u8"３歳以上", u8"４歳以上", u8"古馬"});
  return list;
}
const std::vector<std::string>& ScheSurfaceItems() {
  static const auto list = ListOf({u8"全コース", u8"芝", u8"ダート", u8"障害", u8"平地"});
  return list;
}

// With 5 races in descending order, row 1 is item 4 and row 5 is item 0. The pointer leads into
// ScheList, so a reload or a sort by another column makes it invalid.
ScheRaceRec* ScheSchedule::AtRow(int row) {
  if (row < 1 || row > Count()) return nullptr;
  return &ScheList[static_cast<size_t>(SortAsc ? row - 1 : Count() - row)];
}

const ScheRaceRec* ScheSchedule::AtRow(int row) const {
  // The cast is sound because the other overload changes nothing in the list.
  return const_cast<ScheSchedule*>(this)->AtRow(row);
}

void ScheSchedule::OpenYear() {
  // Must come before Reload, which returns at once while Loading is set.
  Loading = false;
  Reload();
}

std::vector<int> ScheSchedule::YearsToRead() const {
  const int now = Vlm().CurYear;
  if (!AllYears || now <= 1998) return {Year};
  std::vector<int> years;
  // The upper end is next year, whose schedule may already be there: with 2024 as the current year
  // the loop gives 2000 to 2025.
  for (int y = kScheFirstYear; y <= now + 1; ++y) years.push_back(y);
  return years;
}

std::string ScheSchedule::Caption() const {
  if (AllYears) return SJ(u8"全重賞スケジュール一覧(2000年～)");
  return std::to_string(Year) + SJ(u8"年 年間重賞スケジュール一覧");
}

// Appends to ScheList without clearing it, which is how several years end up in one list; Reload
// does the clearing.
void ScheSchedule::ReadYear(int year) {
  std::string text;
  // A missing file is an empty year.
  if (!LoadTextFile(ScheduleFilePath(StrFormat("%4.4d", year)), &text)) return;
  for (const std::string& line : SplitTextLines(text)) {
    for (ScheRaceRec& r : ParseScheLine(line)) {
      // Counted before the conditions, so an empty list with a count above 0 means that the filter
      // removed the races, not that data is missing.
      ++ReadRaces;
      if (PassesScheConditions(r, Cond)) ScheList.push_back(std::move(r));
    }
  }
}

void ScheSchedule::Reload() {
  if (Loading) return;
  ScheList.clear();
  ReadRaces = 0;
  for (const int y : YearsToRead()) ReadYear(y);
  // Goes to SortKeys and not SortBy, which would take the unchanged column for a second click and
  // flip the order.
  if (!ScheList.empty()) SortKeys(SortCol);
}

void ScheSchedule::SortBy(int col) {
  if (ScheList.empty()) return;
  col = std::max(col, 0);
  if (col == SortCol) {
    // Nothing is reordered here: AtRow reads the vector from the other end, so races with equal
    // leading keys come out reversed too.
    SortAsc = !SortAsc;
    return;
  }
  SortKeys(col);
}

void ScheSchedule::SortKeys(int col) {
  SortCol = std::max(col, 0);
  SortAsc = true;
  TVLM& v = Vlm();
  v.BeginProgress(Count(), 0);
  // Keys are built once per race before sorting, because SortKey may look up a winner in the
  // stored results and write to the record; that must not happen inside the comparison.
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(ScheList.size());
  for (size_t i = 0; i < ScheList.size(); ++i) {
    if (i % 64 == 0) v.SetProgressPosition(static_cast<int>(i));
    keys.emplace_back(SortKey(ScheList[i], SortCol), i);
  }
  v.EndProgress();
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  std::vector<ScheRaceRec> sorted;
  sorted.reserve(keys.size());
  // An index occurs once in keys, so a record is moved out exactly once.
  for (const auto& k : keys) sorted.push_back(std::move(ScheList[k.second]));
  ScheList = std::move(sorted);
}

std::string ScheSchedule::SortKey(ScheRaceRec& r, int col) {
  // The meeting day ends the key, so races equal in the chosen column fall into date order.
  const std::string s = "ID:" + r.raceId;
  if (col >= 9 && col <= 15) LoadWinner(r);
  // Read after LoadWinner, and also true for a winner that is not in the horse index, whose name
  // is known all the same.
  const bool found = r.winnerState != kScheWinnerUnknown;
  // Puts the runnings of one race together, by year: special number 12 in 2005 gives "0", "0012",
  // "2005" and the name. Races without a number start with "1" and follow the numbered ones.
  const auto withAll = [&] {
    return std::string(r.specialNo == 0 ? "1" : "0") + StrFormat("%4.4d", r.specialNo) +
           r.raceId.substr(0, 4) + r.name + s;
  };
  switch (col) {
    case kScheColDate:
      return s;
    case kScheColMeeting:
      return PartText(r.raceId, {8, 6}) + s;
    case kScheColRaceName:
      return AllYears ? withAll() : r.name + s;
    case kScheColAgeLimit:
      return RaceKindText(static_cast<std::uint8_t>(r.raceType)) + s;
    case kScheColGrade:
      return std::string(1, r.grade) + s;
    case kScheColDistance:
      // Zero padding makes text order match number order: 800 m becomes "0800" and comes before
      // "1200".
      return StrFormat("%3.3d%4.4d", r.courseFlags & 3, r.distance) + s;
    case kScheColRestriction: {
      const char k = r.SymbolChar(0);
      // Three digits rank the kind: 'N' gives 010, 'A' gives 100, 'B' gives 111 and other letters
      // give 110, so the order is N, A, the others, B.
      return std::string(k != 'N' ? "1" : "0") + (k != 'A' ? "1" : "0") + (k == 'B' ? "1" : "0") +
             s;
    }
    case kScheColSexLimit:
      return std::string(TrimBlanks(RaceSymbolText(std::string(" ") + r.SymbolChar(1)))) +
             kScheLast + s;
    case kScheColDesignation:
      // Subtracting from 99 puts higher digits first: 3 becomes "96" and 1 becomes "98".
      return StrFormat("%2.2d", 99 - StrToIntZ(std::string(1, r.SymbolChar(2)))) + s;
    case kScheColRunners:
      // Without a count the key starts with the "ID:" text, which sorts after blanks and digits,
      // so such races go last.
      return r.runners > 0 ? StrFormat("%2d", r.runners) + s : s;
    case kScheColWinnerName:
      // The name is padded to 18 bytes so that the meeting day behind it does not take part in
      // comparing names of different length.
      return found ? StrFormat("%-18s ", r.winner.UXName.str().c_str()) + s : kScheLast + s;
    case kScheColCheckHorseMark:
      return found ? StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(r.winner.UXCode.view())) +
                         r.winner.UXName.str() + s
                   : kScheLast + s;
    case kScheColNinki:
      return r.popularity > 0 ? StrFormat("%2d", r.popularity) + s : s;
    case kScheColJockey:
    case kScheColTrainer: {
      const KCRecord& p = col == 13 ? r.jockey : r.trainer;
      if (p.KCCode <= 0) return kScheLast + s;
      // The kana fields lead the key and the written name only separates equal readings.
      return p.KCKana.str() + p.KCKana2.str() + p.KCName.str() + s;
    }
    case kScheColSire: {
      // The sire is read on demand here; the field stays filled for later sorts and cells.
      ScheFillSire(r);
      if (r.sire.empty()) return kScheLast + s;
      return r.sire + kScheLast + s;
    }
    case kScheColNumber:
      return withAll();
    default:
      return s;
  }
}

// Finds the stored race that carries the special number, then the entry that finished first, and
// copies horse, jockey, trainer and popularity into the record. When nothing matches, the state
// stays unknown and the next call searches again.
void ScheSchedule::LoadWinner(ScheRaceRec& r) {
  TVLM& v = Vlm();
  if (r.winnerState != kScheWinnerUnknown || r.Date8() > v.Today) return;
  for (const int no : kScheRaceOrder) {
    const std::string key = RaceIdToRaceKey(r.raceId + StrFormat("%2.2d", no));
    const std::string ra = v.GetJraRaceData(key, 0);
    const jv::RaView rv(ra);
    const int special = rv.Int(jv::Ra::TokuNum);
    // A race number without a special race reads 0; skipping it keeps a record whose own special
    // number is 0 from matching an ordinary race.
    if (special == 0 || special != r.specialNo) continue;
    r.raceNo = no;
    r.runners = rv.Int(jv::Ra::TorokuTosu);
    namespace rr = race_row;
    const std::string entries = v.GetJraRaceData(key, 300 + r.runners);
    // Entries are fixed-size slots; the bound leaves out an incomplete slot at the end.
    for (size_t at = 0; at + race_slots::kIdxUnit <= entries.size(); at += race_slots::kIdxUnit) {
      const std::string_view e = std::string_view(entries).substr(at, race_slots::kIdxUnit);
      if (StrToIntZ(rr::Field(e, rr::kIdxRunner.kakutei, 2)) != 1) continue;
      const std::string name = StripSpaces(rr::Field(e, rr::kIdxRunner.name18, 18), 18);
      InitUmaIndexEntry(r.winner, rr::Field(e, rr::kIdxRunner.umaKey, 8), 0);
      r.winner.UXName = name;
      const int found = v.FindHorseByPedigreeNo(r.winner);
      // A failed search starts the entry afresh from the key, so nothing the search may have
      // written stays behind.
      if (found < 0) InitUmaIndexEntry(r.winner, rr::Field(e, rr::kIdxRunner.umaKey, 8), 0);
      // The index pads its names; the grid and the sort keys take it trimmed.
      r.winner.UXName = name;
      r.winnerState = found < 0 ? kScheWinnerNotInIndex : found;
      r.jockey = v.GetKisiByCodeStr(rr::Field(e, rr::kIdxRunner.kisiCode, 5));
      r.trainer = v.GetChokByCodeStr(rr::Field(e, rr::kIdxRunner.chokCode, 5));
      r.popularity = StrToIntZ(rr::Field(e, rr::kIdxRunner.ninki, 2));
      break;
    }
    // The right race was found, so the remaining numbers are not tried, even if no entry had
    // finishing position 1.
    return;
  }
}

int ScheSchedule::SelectUpcoming() const {
  TVLM& v = Vlm();
  if (ScheList.empty() || AllYears || Year != v.CurYear) return 0;
  // Both sides are four zero-padded digits, so comparing text compares dates: "0405" is before
  // "0512".
  const std::string today = StrFormat("%2.2d%2.2d", v.TodayMonth, v.TodayDay);
  for (int row = 1; row <= Count(); ++row) {
    if (AtRow(row)->Mmdd() >= today) return row;
  }
  return 1;
}

std::string ScheSchedule::PickResult(int row) const {
  const ScheRaceRec* r = AtRow(row);
  if (r == nullptr) return {};
  // The name starts at offset 33: 14 characters of meeting day, 12 of numbers, 3 of symbol, 1 of
  // grade and 3 of edition. The offsets hold as long as every number fits its width.
  return r->raceId +
         StrFormat("%2.2d%4.4d%2.2d%2.2d%2.2d", r->courseFlags, r->distance, r->weightType,
                   r->raceType, r->restriction) +
         FitBytes(r->symbol, 3) +
         StrFormat("%1s%3.3d", std::string(1, r->grade).c_str(), r->edition) + r->name;
}

}  // namespace zelq
