// The writers of race (RA), runner (SE) and payout (HR) records: central
// races into the meeting files, race-card stages, local and overseas races
// into the race text files.
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "store/race_slot_io.h"
#include "store/race_text_lines.h"
#include "store/store_state.h"

namespace zelq {
namespace {

using namespace race_slots;

struct RecordHead {
  int place = 0;        // racecourse code (positions 20-21) as a number
  char kind = '\0';     // data kind
  std::string_view raceId;
  std::string raceKey;  // from the race id, 8 characters (empty when none)
};

RecordHead HeadOf(std::string_view record) {
  RecordHead h;
  h.place = StrToIntZ(FieldView(record, kPlaceOffset, 2));
  h.kind = race_text::DataKind(record);
  h.raceId = FieldView(record, kRaceIdOffset, kRaceIdLength);
  h.raceKey = RaceIdToRaceKey(h.raceId);
  if (h.raceKey.size() > 8) h.raceKey.resize(8);
  return h;
}

bool IsCentral(int place) { return place >= 1 && place <= 10; }
bool IsCardStage(char kind) { return kind == '0' || kind == '1' || kind == '2' || kind == '9'; }
bool IsResultStage(char kind) { return kind == '0' || (kind >= '3' && kind <= '7'); }
bool IsFinal(char kind) { return kind == '6' || kind == '7'; }
bool StartsWithLetter(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

// True when the stored copy, deletions included, is as new as the record or
// newer: a deletion keeps its place against older records.
bool StoredIsAsNew(std::string_view stored, size_t unit, std::string_view raceKey,
                   std::string_view record) {
  return IsSlotOfRace(stored, unit, raceKey) &&
         race_text::Precedence(record) <= race_text::Precedence(stored);
}

}  // namespace

int RaceFilesPart::EntJvRA(std::string_view record) {
  if (!record.starts_with("RA")) return -1;
  const RecordHead h = HeadOf(record);
  if (!IsCentral(h.place)) {
    if (StartsWithLetter(h.raceKey)) return store().EntKaigaiRA(record);
    if (StrToIntZ(PartOf(h.raceKey, race_key::Place)) > 10) return store().EntLocalRA(record);
    return -1;
  }
  int result = -1;
  if (IsCardStage(h.kind)) result = store().EntDenRA(record);
  if (!IsResultStage(h.kind)) return result;
  std::string scratch;
  if (StoredIsAsNew(ReadRawUnitView(kRaceSlots, h.raceKey, 1, &scratch), kRaUnit, h.raceKey, record)) return 0;
  const std::string unit = UnitOf(record, kRaUnit);
  if (unit.empty() || !SaveJvRace(h.raceKey, unit)) return result;
  if (IsFinal(h.kind) && store().UpdateCalendarEntry(h.raceId, false)) {
    // The calendar answers "already there" from memory, so the day's other
    // races need not read the file again; the flag stays set for the run.
    store().LoadCalendar();
    CalendarChanged = true;
  }
  return 1;
}

bool RaceFilesPart::EntJvHR(std::string_view record, bool rewriteEqual) {
  if (!record.starts_with("HR")) return false;
  const RecordHead h = HeadOf(record);
  if (!IsCentral(h.place) || h.raceKey.size() < 8) return false;
  std::string scratch;
  const std::string_view stored = ReadRawUnitView(kHaiSlots, h.raceKey, 1, &scratch);
  if (IsSlotOfRace(stored, kHrUnit, h.raceKey)) {
    const std::string mine = race_text::Precedence(record);
    const std::string theirs = race_text::Precedence(stored);
    if (mine < theirs || (mine == theirs && !rewriteEqual)) return true;
  }
  const std::string unit = UnitOf(record, kHrUnit);
  return !unit.empty() && SaveJvHai(h.raceKey, unit);
}

bool RaceFilesPart::EntJvSE(std::string_view record) {
  if (!record.starts_with("SE")) return false;
  const RecordHead h = HeadOf(record);
  if (h.raceKey.size() < 8) return false;
  if (!IsCentral(h.place)) {
    int b;
    if (StartsWithLetter(h.raceKey)) {
      b = store().EntKaigaiSE(record);
    } else if (StrToIntZ(PartOf(h.raceKey, race_key::Place)) <= 10) {
      return false;
    } else {
      b = store().EntLocalSE(record);
    }
    if (b == 1 || (b == 0 && ForceUmaRaceIndexUpdate)) store().UpdateJvURIX(record);
    return b == 0 || b == 1;
  }
  bool result = false;
  if (IsCardStage(h.kind)) result = store().EntDenSE(record);
  const int horse = StrToIntZ(FieldView(record, kUmabanOffset, 2));
  if (IsResultStage(h.kind) && horse > 0) {
    if (horse > kMaxHorse) return false;
    // A second-file line with its CR LF is as long as a slot unit. Read
    // without a copy where the file is held (the view lasts until the write
    // below); the scratch string is kept between records for its memory.
    thread_local std::string scratch;
    const std::string_view stored = ReadRawRunnerView(h.raceKey, horse, &scratch);
    RunnerWrite written = RunnerWrite::kKept;
    if (!StoredIsAsNew(stored, kSeUnit, h.raceKey, record)) written = WriteRunner(h.raceKey, horse, record);
    if (written == RunnerWrite::kKept) {
      if (ForceUmaRaceIndexUpdate && IsFinal(h.kind)) store().UpdateJvURIX(record);
      return true;
    }
    result = written == RunnerWrite::kWritten && SaveJvRaceUmaIdx(horse, record);
    // A stored deletion takes the run out of the horse's history as well.
    if (result && h.kind == '0') store().UpdateJvURIX(record);
  }
  if (result && IsFinal(h.kind)) store().UpdateJvURIX(record);
  return result;
}

}  // namespace zelq
