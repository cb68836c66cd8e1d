// Reading each row's previous run, next run or starting race.
#include "screens/racelist/dlog_prev_runs.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "store/race_row_parts.h"
#include "store/run_of_runner_id.h"

namespace zelq {

namespace {

constexpr size_t kRunnerIdLength = 18;
constexpr uint16_t kNoWeight = 999;

// Only the first character has to be a digit; the other seven are not looked at.
bool IsHorseKey(std::string_view key) { return key.size() == 8 && key[0] >= '0' && key[0] <= '9'; }

// The comparison is by text, so the length is tested too: "011" would sort between "01" and "10".
bool IsCentralCourse(std::string_view jyo) { return jyo >= "01" && jyo <= "10" && jyo.size() == 2; }

}  // namespace

int StorePrevRunSource::LoadRaceRow(OS_UD& run, std::string_view horseKey) { return Vlm().LoadRaceRow(run, horseKey); }

int StorePrevRunSource::GetRaceStx(std::string_view raceKey) { return Vlm().GetRaceStx(raceKey); }

std::string StorePrevRunSource::RaceKeysBefore(std::string_view date6, std::string_view horseKey) {
  std::string ids;
  Vlm().GetUmaRaceKeysBefore(date6, horseKey, ids);
  return ids;
}

std::string StorePrevRunSource::RaceKeysAfter(std::string_view date6, std::string_view horseKey) {
  std::string ids;
  Vlm().GetUmaRaceKeysAfter(date6, horseKey, ids);
  return ids;
}

std::string PrevRunLabel(int tag, int listMode) {
  if (listMode == 6) return SJ(u8"起走");
  return tag == 1 ? SJ(u8"次走") : SJ(u8"前走");
}

// The two blanks in OSJyoCD are what ReadPrevRuns goes by to skip the store for an entry without a
// run.
OS_UD PrevRunEntryFromId(std::string_view id) {
  OS_UD e;
  if (id.size() < kRunnerIdLength || TrimBlanks(id).empty()) {
    // Blank fields, as a debut has.
    e.OSJyoCD = "  ";
    e.OSYear = "  ";
    e.OSKai = ' ';
    e.OSNichi = ' ';
    e.OSRaceNum = "  ";
    e.OSUmaban = "  ";
    e.OSMonth = "  ";
    e.OSDay = "  ";
    return e;
  }
  return MakeRunOfRunnerId(id);
}

// Two days are added before the division by 7, so a run 12 days earlier gives 14 / 7 = 2 and one
// 11 days earlier 13 / 7 = 1. A run 14 days later gives 16 / -7 = -2.
int PrevRunInterval(int rowDay, int otherDay) {
  return rowDay >= otherDay ? (rowDay - otherDay + 2) / 7 : (otherDay - rowDay + 2) / -7;
}

void FillRunSlot(OS_UD& row, int tag, PrevRunSource& source) {
  FixedText<18>& slot = tag == 1 ? row.OSNextRaceId : row.OSPrevRaceId;
  // A slot that already holds an id is kept, so filling twice changes nothing.
  if (!TrimBlanks(slot.view()).empty()) return;
  const std::string_view key = TrimBlanks(row.OSUma.UXCode.view());
  if (!IsHorseKey(key)) return;
  const std::string date6 = RunDate6(row);
  if (tag == 1) {
    // The runs on and after the row's day, oldest first: the first one that
    // is not the row's own run.
    const std::string own = PartText(race_row::RunRunnerId(row), race_id::Race);
    const std::string ids = source.RaceKeysAfter(date6, key);
    for (size_t at = 0; at + kRunnerIdLength <= ids.size(); at += kRunnerIdLength) {
      // Compares the first 16 of the 18 characters, the race without the horse number.
      if (ids.compare(at, 16, own) == 0) continue;
      slot = std::string_view(ids).substr(at, kRunnerIdLength);
      break;
    }
  } else {
    const std::string ids = source.RaceKeysBefore(date6, key);
    // The history before the date comes newest first, so its first id is the latest run; an empty
    // history leaves the slot blank.
    if (ids.size() >= kRunnerIdLength) slot = std::string_view(ids).substr(0, kRunnerIdLength);
  }
}

void FillRunSlots(std::vector<OS_UD>& rows, int tag, PrevRunSource& source) {
  for (OS_UD& row : rows) FillRunSlot(row, tag, source);
}

// Reads the ids out of the rows' slots, so FillRunSlots has to run before it where blank slots are
// to be filled.
int ReadPrevRuns(std::vector<OS_UD>& rows, int tag, std::vector<OS_UD>& list, int& mode, PrevRunSource& source,
                 const std::function<bool(int, int)>& stop) {
  list.clear();
  mode = 0;
  list.reserve(rows.size());
  // An entry is made for every row before the first poll, so the list stays parallel to the rows
  // even when the reading is stopped.
  for (const OS_UD& row : rows) list.push_back(PrevRunEntryFromId((tag == 1 ? row.OSNextRaceId : row.OSPrevRaceId).view()));
  mode = tag + 1;
  const int count = static_cast<int>(rows.size());
  int read = 0;
  for (int i = 0; i < count; ++i) {
    if (stop && stop(i + 1, count)) break;
    OS_UD& row = rows[static_cast<size_t>(i)];
    OS_UD& e = list[static_cast<size_t>(i)];
    if (e.OSJyoCD.view() != "  ") source.LoadRaceRow(e, TrimBlanks(row.OSUma.UXCode.view()));
    // Set before the status test, so a row whose other run is not found shows no weight change
    // instead of the old one.
    row.OSZogen = kNoWeight;
    ++read;
    if (e.OSStatus != kRunLoaded) continue;
    const uint16_t g = e.OSBataiju, h = row.OSBataiju;
    // Both weights must be known, neither 0 nor 999: 480 now and 472 then give 8. With tag 1 the
    // other run is the later one, and the sign turns accordingly.
    if (g != kNoWeight && h != kNoWeight && g != 0 && h != 0) row.OSZogen = static_cast<int32_t>(h) - g;
    const int other = DateNumYymmdd(RunDate6(e));
    if (other > 0) row.OSKankaku = PrevRunInterval(DateNumYymmdd(RunDate6(row)), other);
    // The lookup fills in a missing value only, and only for flat races at courses 01 to 10.
    if (e.OSStx == 0 && IsCentralCourse(e.OSJyoCD.view()) && !race_row::IsJumps(e)) {
      e.OSStx = static_cast<uint16_t>(source.GetRaceStx(RunRaceKey(e)));
    }
  }
  return read;
}

}  // namespace zelq
