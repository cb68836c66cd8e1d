/*
 * Reads the predicted times, scores and ranks of runners out of fixed-position records: SE runner
 * records, the race's DM file and its TM record. Each public function first clears its stamp in
 * Marks() and resets its outputs, so an early return leaves no value from the call before. It then
 * checks the key, fetches the record and tests its type before decoding it. Times are in
 * hundredths of a second and better when lower, scores are better when higher, and zero means no
 * value in both.
 */
#include "userdata/mining_values.h"

#include <array>
#include <string>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

constexpr int kSeSize = 555;
constexpr int kMiningHorses = 18;

// Offsets from 0 of the SE record's mining fields.
constexpr int kSeMakeDate = 3;
// One less than the positions in the header, which count from 1: 538 there is 537 here.
constexpr int kSeTimeMinutes = 537;
constexpr int kSeTimeRest = 538;
constexpr int kSeRank = 550;

// `at` is where the record starts in a run of joined records. Minutes digit 1 and rest "3456" give
// 6000 + 3456 = 9456, that is 1:34.56.
int SeTime(std::string_view r, int at) {
  return FieldToInt(r, at + kSeTimeMinutes, 1) * 6000 + FieldToInt(r, at + kSeTimeRest, 4);
}
int SeRank(std::string_view r, int at) { return FieldToInt(r, at + kSeRank, 2); }

// A key too short to hold the number gives 0, which the callers' `horse < 1` test turns away.
int HorseOf(std::string_view key, size_t at) {
  return key.size() >= at + 2 ? StrToIntZ(key.substr(at, 2)) : 0;
}

// "4" (the data kind given to values of runner records) + the make date.
std::string SeStamp(std::string_view r, int at) {
  std::string stamp(1, '4');
  stamp += FieldView(r, at + kSeMakeDate, 8);
  return stamp;
}

bool ValidRunnerKey(std::string_view umaKey) {
  return umaKey.size() >= 10 && IsRaceKey(PartOf(umaKey, race_key::Runner));
}

// The smallest positive value of entries 1..n other than `self`; 0 when none.
template <size_t N>
int BestOtherPositive(const std::array<int, N>& v, int n, int self, bool larger) {
  // 0 can stand for "none yet" because entries of 0 or less are skipped. Entry 0 of the array is
  // unused, as horses count from 1.
  int best = 0;
  for (int k = 1; k <= n; ++k) {
    if (k == self || v[k] <= 0) continue;
    if (best == 0 || (larger ? v[k] > best : v[k] < best)) best = v[k];
  }
  return best;
}

// 1 + the other positive entries better than entry `self`.
template <size_t N>
int RankAmong(const std::array<int, N>& v, int n, int self, bool larger) {
  // Equal entries share a rank: scores 80, 80, 70 rank 1, 1, 3. An entry without a value would
  // rank first among times, so callers test for a positive value before asking.
  int rank = 1;
  for (int k = 1; k <= n; ++k) {
    if (k != self && v[k] > 0 && (larger ? v[k] > v[self] : v[k] < v[self])) ++rank;
  }
  return rank;
}

// The race's record of a mining kind (DM or TM, whose heads are alike) when it
// holds the race id.
static_assert(jv::Dm::Year.pos == jv::Tm::Year.pos && jv::Dm::MakeDate.pos == jv::Tm::MakeDate.pos);
// Reads a TM record through the DM layout too, which the assertion above permits. The id
// comparison turns away a record left from another race.
bool IsRecordOf(std::string_view record, std::string_view kind, std::string_view raceId) {
  return record.starts_with(kind) &&
         jv::DmView(record).Span(jv::Dm::Year, jv::Dm::RaceNum) == PartOf(raceId, race_id::Race);
}

}  // namespace

int32_t LoadMiningExtIndex(std::string_view umaKey, int runnerCount, int slot, int* rank,
                           int32_t* compare) {
  MarkState& m = Marks();
  m.TimeMiningStamp.clear();
  *compare = kExtIndexNone;
  *rank = 0;
  if (slot < 0 || slot >= kExtIndexSlots || !ValidRunnerKey(umaKey)) return kExtIndexNone;
  ExtIndexSlot& s = m.ExtIndexSlots[slot];
  const std::string key8 = UpperCaseSjis(PartOf(umaKey, race_key::Race));
  // The records are fetched only when the slot holds another race; further runners of the same
  // race are answered from the slot. Upper-casing the key keeps a difference in letter case from
  // causing a new read.
  if (key8 != s.raceKey) {
    const int n = BeginExtIndexRace(s, key8, runnerCount);
    const std::string se = Vlm().GetJraRaceData(key8, n + 100);
    if (!se.empty()) m.TimeMiningStamp = SeStamp(se, 0);
    if (!se.starts_with("SE")) return kExtIndexNone;
    // Whole records only; an incomplete tail is dropped by the division. Record i is taken as
    // horse i + 1.
    const int count = static_cast<int>(se.size() / kSeSize);
    for (int i = 0; i < count && i < n; ++i) {
      s.values[i + 1] = SeTime(se, i * kSeSize);
      s.ranks[i + 1] = SeRank(se, i * kSeSize);
    }
    PickExtIndexLeaders(s, n);
  }
  return ExtIndexValueOf(s, umaKey, compare, rank);
}

void GetMiningTime(std::string_view umaKey, int* time, int* rank) {
  MarkState& m = Marks();
  m.TimeMiningStamp.clear();
  *time = *rank = 0;
  const int horse = HorseOf(umaKey, 8);
  if (!ValidRunnerKey(umaKey) || horse < 1 || horse > kMiningHorses) return;
  const std::string se = Vlm().GetJraRaceData(PartOf(umaKey, race_key::Race), horse);
  if (!se.starts_with("SE")) return;
  m.TimeMiningStamp = SeStamp(se, 0);
  *time = SeTime(se, 0);
  *rank = SeRank(se, 0);
}

void GetMiningTimeDiff(std::string_view umaKey, int runnerCount, int* time, int* rank, int* diff) {
  MarkState& m = Marks();
  m.TimeMiningStamp.clear();
  *time = *rank = *diff = 0;
  const int horse = HorseOf(umaKey, 8);
  // The cap keeps `horse` and the loop below inside `times`, which has kExtIndexHorses + 1
  // entries.
  const int n = runnerCount > kExtIndexHorses ? kExtIndexHorses : runnerCount;
  if (!ValidRunnerKey(umaKey) || horse < 1 || horse > n) return;
  const std::string se = Vlm().GetJraRaceData(PartOf(umaKey, race_key::Race), n + 100);
  const int count = static_cast<int>(se.size() / kSeSize);
  if (!se.starts_with("SE") || horse > count) return;
  std::array<int, kExtIndexHorses + 1> times{};
  for (int i = 0; i < count && i < n; ++i) times[i + 1] = SeTime(se, i * kSeSize);
  const int at = (horse - 1) * kSeSize;
  m.TimeMiningStamp = SeStamp(se, at);
  *time = times[horse];
  *rank = SeRank(se, at);
  if (*time > 0) {
    // The runner itself is left out, so the fastest gets a negative difference: 9430 against a
    // best other of 9456 gives -26.
    const int best = BestOtherPositive(times, n, horse, false);
    if (best > 0) *diff = *time - best;
  }
}

bool GetDmMiningTime(std::string_view raceId, int* time, int* diff, int* rank) {
  MarkState& m = Marks();
  m.TimeMiningStamp.clear();
  *time = *diff = *rank = 0;
  const int horse = HorseOf(raceId, 16);
  if (raceId.size() < 18 || horse < 1 || horse > kMiningHorses) return false;
  const std::string path = DmTempPath(raceId);
  std::string record;
  if (path.empty() || !LoadTextFile(path, &record) || !IsRecordOf(record, "DM", raceId)) {
    return false;
  }
  const jv::DmView dm(record);
  m.TimeMiningStamp = std::string(dm.Span(jv::Dm::DataKubun, jv::Dm::MakeDate));
  std::array<int, kMiningHorses + 1> times{};
  for (int a = 1; a <= kMiningHorses; ++a) {
    // Minutes, then seconds to the hundredth.
    times[a] = dm.Int(jv::Dm::DMTime.Part(0, 1), a - 1) * 6000 +
               dm.Int(jv::Dm::DMTime.Part(1, 4), a - 1);
  }
  *time = times[horse];
  // DM holds no rank, so it is counted from the times. A runner without a time keeps rank and
  // difference 0, yet the result is still true because the record was found.
  if (*time > 0) {
    *rank = RankAmong(times, kMiningHorses, horse, false);
    const int best = BestOtherPositive(times, kMiningHorses, horse, false);
    if (best > 0) *diff = *time - best;
  }
  return true;
}

bool GetTmMiningScore(std::string_view raceId, bool gapMode, int* score, int* gap, int* rank) {
  MarkState& m = Marks();
  m.MatchMiningStamp.clear();
  *score = *gap = *rank = 0;
  const int horse = HorseOf(raceId, 16);
  if (raceId.size() < 18 || horse < 1 || horse > kMiningHorses) return false;
  const std::string record = Vlm().ReadJvTM(PartOf(raceId, race_id::Race));
  if (!IsRecordOf(record, "TM", raceId)) return false;
  const jv::TmView tm(record);
  m.MatchMiningStamp = std::string(tm.Span(jv::Tm::DataKubun, jv::Tm::MakeDate));
  std::array<int, kMiningHorses + 1> scores{};
  for (int a = 1; a <= kMiningHorses; ++a) scores[a] = tm.Int(jv::Tm::TMScore, a - 1);
  *score = scores[horse];
  if (*score > 0) {
    *rank = RankAmong(scores, kMiningHorses, horse, true);
    const int best = BestOtherPositive(scores, kMiningHorses, horse, true);
    // With a score of 650 and a best other of 700, gap mode gives 50 and the other mode 700; the
    // top runner's gap is zero or negative.
    if (best > 0) *gap = gapMode ? best - *score : best;
  }
  return true;
}

}  // namespace zelq
