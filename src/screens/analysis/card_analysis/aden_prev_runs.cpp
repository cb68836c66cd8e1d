/*
 * Finds each runner's newest run before the race day and fills the runner's previous-run fields
 * from it. The horse's history arrives as one string of fixed-length ids, newest first; it gives
 * the career and the gaps, and its first id names the run to read. The place code in that id
 * decides between the central race store and the local or overseas text records. Both ways read
 * the race before the runner's own line, since later steps need its distance, course and field
 * size. A record that is not found ends that step early without touching its fields.
 */
#include "screens/analysis/card_analysis/aden_prev_runs.h"

#include <algorithm>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/layoff_weeks.h"
#include "foundation/name_kanji.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Run f of the history starts at f * 18. An id holds the date, place, meeting, day, race and horse
// number one after another.
constexpr size_t kPrevIdSize = 18;

// Limits the value instead of letting it wrap: 300 becomes 255, not 44, and a negative number
// becomes 0.
std::uint8_t PrevByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

int PrevDayOf(std::string_view id) { return DateNumYymmdd(PartOf(id, race_id::Date6)); }

// The race fields of the previous run from its RA record or line.
void TakePrevRace(TADen& den, std::string_view record, bool starters) {
  // Anything other than an RA record, an empty string included, leaves the race fields alone.
  if (!record.starts_with("RA")) return;
  using namespace jv::Ra;
  const jv::RaView ra(record);
  // The order matters from here on: the class is encoded with the grade, the course flags come
  // from the track code, and the choice of going needs the course flags.
  den.PrevGrade = ra.Char(GradeCD);
  den.PrevClass = EncodeClassCode(ra.Int(JyokenCD, 4), den.PrevGrade);
  den.PrevTrack = PrevByte(ra.Int(TrackCD));
  den.PrevCourse = MakeCourseFlags(den.PrevTrack, ra.Char(SyubetuCD));
  den.PrevDistance = static_cast<std::uint16_t>(std::max(0, ra.Int(Kyori)));
  // Only flat dirt races use the dirt going. A jump race takes the turf going even when its dirt
  // flag is set.
  const bool dirt = (den.PrevCourse & kCourseDirt) != 0 && (den.PrevCourse & kCourseJump) == 0;
  den.PrevGoing = PrevByte(ra.Int(dirt ? DirtBabaCD : SibaBabaCD));
  int runners = ra.Int(TorokuTosu);
  // The text records of local and overseas races may lack the number entered, so the number of
  // starters stands in. Central races are read without this.
  if (runners == 0 && starters) runners = ra.Int(SyussoTosu);
  den.PrevRunners = PrevByte(runners);
}

int EntryInt(std::string_view e, int offset, int length) {
  return StrToIntZ(race_row::Field(e, offset, length));
}

// A signed change of four characters; blank is none (999).
std::int32_t WeightChange(std::string_view text) {
  return TrimBlanks(text).empty() ? 999 : StrToIntZ(text);
}

// The running time less the last three furlongs of an index entry.
int EarlyTime(std::string_view e) {
  using race_row::kIdxRunner;
  return ParseTimeCode4(race_row::Field(e, kIdxRunner.time, 4)) - EntryInt(e, kIdxRunner.agari, 3);
}

// On the straight 1,000 m of racecourse 04 there is no corner: the fourth
// corner's place is the rank of the horse's early time among the runners.
void ApplyStraightCourse(TADen& den, std::string_view raceKey, std::string_view own) {
  const std::string_view id = den.PrevRaceId;
  // The year is compared as text, which works because both sides have four digits. A corner place
  // already on file is kept, and a horse without an arrival order gets no rank.
  if (PartOf(id, race_id::Place) != "04" || PartOf(id, race_id::Year) <= "2000" ||
      den.PrevDistance != 1000 || (den.PrevCourse & (kCourseDirt | kCourseJump)) != 0 ||
      den.PrevCorner[3] != 0 || den.PrevArrival == 0 || den.PrevRunners == 0) {
    return;
  }
  const int early = EarlyTime(own);
  if (early < 0) return;
  // Number 300 plus the field size asks for the entries of the whole field in one block, while 200
  // plus the horse number gives a single entry.
  const std::string block = Store().GetJraRaceData(raceKey, 300 + den.PrevRunners);
  if (block.empty()) return;
  const int self = StrToIntZ(PartOf(id, race_id::Umaban));
  const size_t unit = race_slots::kIdxUnit;
  int rank = 1;
  // A block holding fewer entries than the field is read to its end.
  for (int i = 1; i <= den.PrevRunners; ++i) {
    const size_t at = static_cast<size_t>(i - 1) * unit;
    if (at + unit > block.size()) break;
    if (i == self) continue;
    const int other = EarlyTime(std::string_view(block).substr(at, unit));
    // Runners without a usable early time do not count, and equal times do not push the rank down.
    // An own time of 221 against 219, 221 and 0 gives rank 2.
    if (other > 0 && other < early) ++rank;
  }
  den.PrevCorner[3] = PrevByte(rank);
}

// Reads a central race by its key, first the race and then the runner's index entry. If the entry
// is missing, the race fields stay filled and the runner's fields are not written.
void ReadJraPrevRun(TADen& den) {
  using race_row::kIdxRunner;
  StoreState& s = Store();
  const std::string key = RaceIdToRaceKey(den.PrevRaceId);
  TakePrevRace(den, s.GetJraRaceData(key, 0), false);
  const int horse = StrToIntZ(PartOf(den.PrevRaceId, race_id::Umaban));
  // Without a horse number there is no entry to ask for, as 200 alone would name no runner.
  const std::string e = horse >= 1 ? s.GetJraRaceData(key, 200 + horse) : std::string();
  if (e.empty()) return;
  den.PrevWaku = PrevByte(EntryInt(e, kIdxRunner.wakuban, 1));
  den.PrevPop = PrevByte(EntryInt(e, kIdxRunner.ninki, 2));
  den.PrevOrder = PrevByte(EntryInt(e, kIdxRunner.kakutei, 2));
  den.PrevArrival = PrevByte(EntryInt(e, kIdxRunner.nyusen, 2));
  den.PrevAbnormal = PrevByte(EntryInt(e, kIdxRunner.ijyo, 1));
  den.PrevTimeDiff = EntryInt(e, kIdxRunner.timeSa, 4);
  den.PrevFutan = EntryInt(e, kIdxRunner.futan, 3);
  den.PrevMinarai = PrevByte(EntryInt(e, kIdxRunner.minarai, 1));
  den.PrevWeight = EntryInt(e, kIdxRunner.bataiju, 3);
  den.PrevWeightDiff = WeightChange(race_row::Field(e, kIdxRunner.zogen, 4));
  for (size_t c = 0; c < 4; ++c) {
    // The four corner places stand side by side, two characters each, so the fourth is 6
    // characters after the first.
    den.PrevCorner[c] = PrevByte(EntryInt(e, kIdxRunner.corner1 + 2 * static_cast<int>(c), 2));
  }
  // Stored one higher than the code on file, so a code of 0 becomes 1. The local and overseas
  // reader does the same.
  den.PrevBlinker = PrevByte(EntryInt(e, kIdxRunner.blinker, 1) + 1);
  den.PrevKisiCode = EntryInt(e, kIdxRunner.kisiCode, 5);
  den.PrevKisiName = den.PrevKisiCode >= 1 ? s.FindKisi(den.PrevKisiCode).KCName.str() : "";
  den.PrevChokCode = EntryInt(e, kIdxRunner.chokCode, 5);
  den.PrevChokName = den.PrevChokCode >= 1 ? s.FindChok(den.PrevChokCode).KCName.str() : "";
  den.PrevAgariRank = s.GetAgariRank(den.PrevRaceId);
  // Must come last: it checks the distance, field size, arrival order and fourth corner set above,
  // and may fill that corner.
  ApplyStraightCourse(den, key, e);
}

// The code of a person named on a local or overseas line without one: by
// the name, then by the name with its kanji normalised; a name that finds
// nobody stays as the line wrote it.
template <class ByName, class ByNormalName>
void ResolvePerson(std::int32_t& code, std::string& name, ByName byName, ByNormalName byNormal) {
  // The name as written is kept because it is replaced by the normalised one before the second
  // search, and has to come back if that fails too. A code of 1 or more on the line skips both
  // searches. Results below 0 are taken as 0, nobody found.
  const std::string written = name;
  if (code == 0) code = std::max(0, byName(name));
  if (code >= 1) return;
  const std::string normal = NormalizeNameKanji(name);
  if (normal == name) return;
  name = normal;
  code = std::max(0, byNormal(normal));
  if (code < 1) name = written;
}

// Finds the runner's line by the horse's key, not by the horse number in the id. The race is taken
// first, so its fields are filled even when there is no SE line for the horse.
void ReadOtherPrevRun(TADen& den, bool local) {
  StoreState& s = Store();
  const std::string_view id = den.PrevRaceId;
  const std::string_view horseKey = den.Uma.UXCode.view();
  TakePrevRace(den, local ? s.ReadLocalRaceRecord(id) : s.ReadKaigaiRaceRecord(id), true);
  const std::string line =
      local ? s.ReadLocalRaceUma(id, horseKey) : s.ReadKaigaiRaceUma(id, horseKey);
  if (!line.starts_with("SE")) return;
  using namespace jv::Se;
  const jv::SeView se(line);
  den.PrevWaku = PrevByte(se.Int(Wakuban));
  den.PrevPop = PrevByte(se.Int(Ninki));
  den.PrevOrder = PrevByte(se.Int(KakuteiJyuni));
  den.PrevArrival = PrevByte(se.Int(NyusenJyuni));
  den.PrevAbnormal = PrevByte(se.Int(IJyoCD));
  den.PrevTimeDiff = StrToIntZ(se.Text(TimeDiff));
  den.PrevFutan = se.Int(Futan);
  den.PrevMinarai = PrevByte(se.Int(MinaraiCD));
  den.PrevWeight = se.Int(BaTaijyu);
  // Sign and digits are read as one span, so "-012" becomes -12 and a blank span becomes 999.
  den.PrevWeightDiff = WeightChange(se.Span(ZogenFugo, ZogenSa));
  den.PrevCorner = {PrevByte(se.Int(Jyuni1c)), PrevByte(se.Int(Jyuni2c)), PrevByte(se.Int(Jyuni3c)),
                    PrevByte(se.Int(Jyuni4c))};
  den.PrevBlinker = PrevByte(se.Int(Blinker) + 1);
  const int year = StrToIntZ(PartOf(id, race_id::Year));
  den.PrevKisiName = std::string(se.Text(KisyuRyakusyo));
  den.PrevKisiCode = se.Int(KisyuCode);
  ResolvePerson(
      den.PrevKisiCode, den.PrevKisiName,
      [&s](const std::string& n) { return s.GetKisiByName(n).KCCode; },
      [&s, year](const std::string& n) { return s.FindKisiByName(n, year, 3).KCCode; });
  den.PrevChokName = std::string(se.Text(ChokyosiRyakusyo));
  den.PrevChokCode = se.Int(ChokyosiCode);
  const auto chok = [&s](const std::string& n) { return s.GetChokByName(n).KCCode; };
  // Trainers have a single search by name, so it serves for both attempts.
  ResolvePerson(den.PrevChokCode, den.PrevChokName, chok, chok);
}

}  // namespace

AdenRunGaps AdenRunGapsOf(std::string_view ids, int career, int loadDay, int layoffWeeks) {
  AdenRunGaps g;
  int d = PrevDayOf(ids);
  // Adding 2 days before dividing rounds to race weeks: 5 to 11 days count as 1 week and 12 to 18
  // as 2. Four days or fewer give 0, changed to -1 below because 0 is kept for a horse without an
  // earlier run.
  g.interval = (loadDay - d + 2) / 7;
  if (g.interval == 0) g.interval = -1;
  // The gap before this race is itself the layoff, so this is the first run back and the older
  // runs need no look.
  if (g.interval >= layoffWeeks) {
    g.kyumei = 1;
    return g;
  }
  int k = 1;
  // Walks back through the gaps between runs until one is long enough. With a limit of 10 weeks
  // and gaps of 3, 2 and 12 weeks from this race backwards, the third gap ends the walk and gives
  // 3: this race is the third run since the rest.
  for (int f = 1; f < career && d != 0; ++f) {
    const std::string_view id = ids.substr(static_cast<size_t>(f) * kPrevIdSize, kPrevIdSize);
    const int day = PrevDayOf(id);
    // An unusable id, a missing date or a run later than the one before it in the list ends the
    // walk with kyumei still 0, since the gaps could not be trusted beyond it.
    if (!IsRaceId(id) || day == 0 || day > d) break;
    if ((d - day + 2) / 7 >= layoffWeeks) {
      g.kyumei = PrevByte(k + 1);
      break;
    }
    ++k;
    d = day;
  }
  return g;
}

void ReadAdenPrevRun(TADen& den, std::string_view yearYY, int loadDay, int layoffWeeks) {
  std::string ids;
  Store().GetUmaRaceKeysBefore(std::string(yearYY) + den.MonthDay, den.Uma.UXCode.view(), ids);
  // Whole ids only are counted, which also keeps the walk in AdenRunGapsOf inside the string.
  den.Career = static_cast<std::int32_t>(ids.size() / kPrevIdSize);
  den.PrevRaceId = ids.substr(0, std::min(ids.size(), kPrevIdSize));
  den.Kyumei = 0;
  // Interval 0 is what the cells and texts show as a first start. The career goes back to 0
  // because an id with a blank date is no run.
  if (TrimBlanks(PartOf(den.PrevRaceId, race_id::Date6)).empty()) {
    den.Interval = 0;
    den.Career = 0;
    return;  // no earlier run: nothing to look up
  }
  const AdenRunGaps g = AdenRunGapsOf(ids, den.Career, loadDay, layoffWeeks);
  den.Interval = g.interval;
  den.Kyumei = g.kyumei;
  const int place = StrToIntZ(PartOf(den.PrevRaceId, race_id::Place));
  // Place codes 1 to 10 are the central racecourses. From 11 up the run is local, and a code that
  // gives no positive number is read as overseas.
  if (place >= 1 && place <= 10) {
    ReadJraPrevRun(den);
  } else {
    ReadOtherPrevRun(den, place >= 11);
  }
}

void CardAnalysis::ReadPrevRuns(const Progress& progress) {
  // The layoff limit is fetched once, so all runners are measured by the same one.
  const int weeks = LayoffWeeks();
  const int n = RunnerCount();
  for (int i = 0; i < n; ++i) {
    // Progress counts from 1 and is reported before the runner is read. The callback may be empty,
    // hence the test.
    if (progress) progress(i + 1, n);
    ReadAdenPrevRun(Runners[static_cast<size_t>(i)], YearYY, LoadDay, weeks);
  }
  // Set after the last runner, and also when there are none.
  ZenLoaded = true;
}

}  // namespace zelq
