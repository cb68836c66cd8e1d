// A central race's run from its full records or from its runner index
// entries: one decoder over the two layouts of a runner's values.
#include <cmath>

#include "store/store_state.h"
#include "foundation/blank_text.h"
#include "foundation/pace_index.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "store/race_row_parts.h"
#include "store/uma_mark_record.h"
#include "store/race_rows_part.h"

namespace zelq {
namespace {

using namespace race_row;

// One runner's values read through a layout.
struct Runner {
  std::string_view rec;
  const RunnerLayout& l;
  bool jumps;

  int Int(int offset, int length) const { return IntAt(rec, offset, length); }
  int Arrival() const { return Int(l.nyusen, 2); }
  int Time() const { return ParseTimeCode4(Field(rec, l.time, 4)); }
  int Last3F() const { return DecodeLast3F(Int(l.agari, 3), jumps); }
};

// Runner i's arrival order, time and last three furlongs: from the values
// the race's rows share when there are, else read from its entry.
struct FieldReader {
  std::string_view all;
  const RunnerLayout& l;
  const RaceRowsShared* shared;

  Runner At(int i, bool jumps) const { return Runner{RunnerAt(all, l.unit, i), l, jumps}; }
  int Arrival(int i) const { return shared ? shared->arrival[static_cast<size_t>(i)] : At(i, false).Arrival(); }
  int Time(int i) const { return shared ? shared->time[static_cast<size_t>(i)] : At(i, false).Time(); }
  int Last3F(int i, bool jumps) const {
    return shared ? DecodeLast3F(shared->agari[static_cast<size_t>(i)], jumps) : At(i, jumps).Last3F();
  }
};

void ReadFieldValues(std::string_view all, const RunnerLayout& l, int runners, RaceRowsShared& shared) {
  const size_t size = static_cast<size_t>(std::max(runners, 0)) + 1;
  shared.arrival.assign(size, 0);
  shared.time.assign(size, 0);
  shared.agari.assign(size, 0);
  for (int i = 1; i <= runners; ++i) {
    const Runner u{RunnerAt(all, l.unit, i), l, false};
    shared.arrival[static_cast<size_t>(i)] = u.Arrival();
    shared.time[static_cast<size_t>(i)] = u.Time();
    shared.agari[static_cast<size_t>(i)] = u.Int(l.agari, 3);
  }
  shared.fieldRead = true;
}

// Values of the whole field that the run compares itself with.
struct FieldPass {
  int agariCount = 1;           // 1 + runners faster over the last three furlongs
  int fastest = 0;              // the race's best last three furlongs
  int fastestArrival = 0;
  int smallestFirstPart = 99999;  // smallest time before the last three furlongs
  double pciSum = 0;
  int pciCount = 0;
  int winnerTime = 0;
};

int CountRunners(std::string_view all, const RunnerLayout& l, int registered) {
  const int inText = static_cast<int>((all.size() + l.unit - 1) / l.unit);
  return std::min(registered, inText);
}

// Time difference to the winner; for the winner to the second (or the other
// winner of a dead heat). 9999 when there is none.
int TimeDifference(const OS_UD& run, const FieldReader& f, int runners) {
  if (run.OSTime == 0) return 9999;
  const int sought = run.OSNyusen == 1 ? 2 : 1;
  const int own = StrToIntZ(run.OSUmaban.view());
  int compared = -1;
  for (int i = 1; i <= runners && compared < 0; ++i) {
    if (f.Arrival(i) == sought) compared = f.Time(i);
  }
  for (int i = 1; i <= runners && compared < 0 && sought == 2; ++i) {
    if (i != own && f.Arrival(i) == 1) compared = f.Time(i);
  }
  if (compared < 1) return 9999;
  return run.OSTime - compared;
}

FieldPass PassField(OS_UD& run, const FieldReader& f, int runners) {
  FieldPass p;
  const int own = StrToIntZ(run.OSUmaban.view());
  const bool jumps = IsJumps(run);
  bool thirdCounted = false;
  for (int i = 1; i <= runners; ++i) {
    const int last = f.Last3F(i, jumps);
    const int arrival = f.Arrival(i);
    const int time = f.Time(i);
    if (i != own) {
      if (last > 0 && last < run.OSAgari) ++p.agariCount;
      if (arrival == run.OSNyusen && run.OSNyusen != 0) run.OSDochaku = 1;
    }
    if (last > 0 && (p.fastest == 0 || last < p.fastest ||
                     (last == p.fastest && arrival < p.fastestArrival))) {
      p.fastest = last;
      p.fastestArrival = arrival;
    }
    if (time > 0 && last > 0) p.smallestFirstPart = std::min(p.smallestFirstPart, time - last);
    if (arrival >= 1 && arrival <= 3) {
      const int pci = CalcPci(time, last, run.OSKyori);
      if (pci > 0 && !(arrival == 3 && thirdCounted)) {
        p.pciSum += pci;
        ++p.pciCount;
        if (arrival == 3) thirdCounted = true;
      }
      if (arrival == 1) p.winnerTime = time;
    }
  }
  return p;
}

// The race's pace index from the winner's time and the laps of its last
// three furlongs; 0 for jumps races and when the laps are not there.
int RacePci(std::string_view ra, const OS_UD& run, int winnerTime) {
  if (IsJumps(run) || winnerTime <= 0) return 0;
  const int w = (run.OSKyori + 150) / 200 - 3;
  int sum = 0;
  for (int k = w + 1; k <= w + 3; ++k) {
    if (k >= 1 && k <= kRaLaps) sum += IntAt(ra, kRaLap + 3 * (k - 1), 3);
  }
  return sum > 0 ? CalcPci(winnerTime, sum, run.OSKyori) : 0;
}

// The 4th-corner position of a straight 1000 m race at 新潟, which has no
// corners: the runner's rank by its time before the last three furlongs.
void StraightCorner(OS_UD& run, const FieldReader& f, int runners) {
  if (run.OSJyoCD.view() != "04" || FullYear(run.OSYear.view()) <= 2000 || run.OSKyori != 1000 ||
      (run.OSCourseFlags & 0x03) != 0 || run.OSCorner4 != 0 || run.OSTime == 0 ||
      run.OSAgari == 0) {
    return;
  }
  const int own = run.OSTime - run.OSAgari;
  if (own <= 0) return;
  const int ownNo = StrToIntZ(run.OSUmaban.view());
  int ahead = 0;
  for (int i = 1; i <= runners; ++i) {
    if (i == ownNo) continue;
    const int first = f.Time(i) - f.Last3F(i, false);
    if (first > 0 && first < own) ++ahead;
  }
  run.OSCorner4 = static_cast<uint8_t>(1 + ahead);
}

// True when an entry of the race is empty: the tens digit of its month is
// not "0" or "1".
bool HasEmptyEntry(std::string_view entries, int runners) {
  for (int i = 1; i <= runners; ++i) {
    const std::string_view e = RunnerAt(entries, kIdxRunner.unit, i);
    if (e.empty() || (e[0] != '0' && e[0] != '1')) return true;
  }
  return false;
}

// With `shared` the marks of the race are read by its first row alone: they
// are the same for every runner.
void DecodeMarks(OS_UD& run, const std::string& raceKey, int horse, RaceRowsShared* shared) {
  RaceRowServices& services = Store().RowServices();
  const FlagString& flags = Store().MainWindow.WindowFlag;
  auto used = [&flags](int k) { return k == 1 || (k <= 3 && flags.IsOn(41 + k)) || (k >= 4 && flags.IsOn(74 + k)); };
  if (shared != nullptr && !shared->marksRead) {
    for (int k = 1; k <= 3; ++k) shared->raceMarks[static_cast<size_t>(k - 1)] = services.GetRaceMark(raceKey, k);
    for (int k = 1; k <= 8; ++k) {
      if (used(k)) shared->umaMarkRecords[static_cast<size_t>(k - 1)] = services.ReadUmaMarkRecord(raceKey, k);
    }
    shared->marksRead = true;
  }
  for (int k = 1; k <= 3; ++k) {
    run.OSRaceMark[static_cast<size_t>(k - 1)] =
        shared != nullptr ? shared->raceMarks[static_cast<size_t>(k - 1)] : services.GetRaceMark(raceKey, k);
  }
  for (int k = 1; k <= 8; ++k) {
    if (!used(k)) continue;
    std::string own;
    const std::string_view record = shared != nullptr ? std::string_view(shared->umaMarkRecords[static_cast<size_t>(k - 1)])
                                                      : std::string_view(own = services.ReadUmaMarkRecord(raceKey, k));
    run.OSUmaMark[static_cast<size_t>(k - 1)] = FieldView(record, marks::UmaMarkAt(horse), marks::kUmaMarkSize);
  }
}

// The jockey (or trainer) of a code into `out`: from the memo of the rows
// when they keep one, else from the masters.
void SetPerson(KCRecord& out, bool jockey, std::string_view code, const RaceRowsShared* shared) {
  StoreState& s = Store();
  if (shared == nullptr || shared->people == nullptr) {
    out = jockey ? s.GetKisiByCodeStr(code) : s.GetChokByCodeStr(code);
    return;
  }
  auto& memo = jockey ? shared->people->kisi : shared->people->chok;
  const int key = StrToIntZ(code);
  auto it = memo.find(key);
  if (it == memo.end()) it = memo.emplace(key, jockey ? s.GetKisi(key) : s.GetChok(key)).first;
  out = it->second;
}

// Both decoders; `full` tells the SE records from the index entries, and
// `shared` a run that holds the race part already, with the field's values
// of the race's rows.
bool DecodeRunnerRow(std::string_view ra, std::string_view all, OS_UD& run, bool full,
                     RaceRowsShared* shared = nullptr) {
  if (shared == nullptr) DecodeRacePart(ra, run, RaceSource::kJra);
  const RunnerLayout& l = full ? kSeRunner : kIdxRunner;
  const int n = StrToIntZ(run.OSUmaban.view());
  const Runner own{RunnerAt(all, l.unit, n), l, IsJumps(run)};
  if (own.rec.empty()) return false;
  const int runners = CountRunners(all, l, run.OSTorokuTosu);
  if (shared != nullptr && !shared->fieldRead) {
    ReadFieldValues(all, l, runners, *shared);
    shared->emptyEntry = !full && HasEmptyEntry(all, run.OSTorokuTosu);
    shared->raceKey = RunRaceKey(run);
  }
  const std::string raceKey = shared != nullptr ? shared->raceKey : RunRaceKey(run);
  const bool emptyEntry = shared != nullptr ? shared->emptyEntry : !full && HasEmptyEntry(all, run.OSTorokuTosu);
  const FieldReader field{all, l, shared};
  StoreState& s = Store();
  const FlagString& flags = s.MainWindow.WindowFlag;

  run.OSNinki = static_cast<uint8_t>(own.Int(l.ninki, 2));
  run.OSNyusen = static_cast<uint8_t>(own.Arrival());
  run.OSKakutei = static_cast<uint8_t>(own.Int(l.kakutei, 2));
  run.OSIjyo = static_cast<uint8_t>(own.Int(l.ijyo, 1));
  SetPerson(run.OSKisi, true, Field(own.rec, l.kisiCode, 5), shared);
  if (full && run.OSKisi.KCRecNo < 0) run.OSKisi.KCName = Field(own.rec, l.kisiName, 8);
  if (!full) SetPerson(run.OSChok, false, Field(own.rec, l.chokCode, 5), shared);
  run.OSWakuban = static_cast<uint8_t>(own.Int(l.wakuban, 1));
  run.OSFutan = static_cast<uint16_t>(own.Int(l.futan, 3));
  run.OSTime = static_cast<uint16_t>(own.Time());
  if (full) {
    run.OSRecordKubun = static_cast<uint8_t>(own.Int(l.recordUp, 1));
  } else if (run.OSNyusen == 1) {
    run.OSRecordKubun = static_cast<uint8_t>(IntAt(ra, kRaRecordUp, 1));
  }
  run.OSChakusa = Field(own.rec, l.chakusa, 3);
  run.OSCorner1 = static_cast<uint8_t>(own.Int(l.corner1, 2));
  run.OSCorner2 = static_cast<uint8_t>(own.Int(l.corner1 + 2, 2));
  run.OSCorner3 = static_cast<uint8_t>(own.Int(l.corner1 + 4, 2));
  run.OSCorner4 = static_cast<uint8_t>(own.Int(l.corner1 + 6, 2));
  run.OSBataiju = static_cast<uint16_t>(own.Int(l.bataiju, 3));
  const std::string_view zogen = Field(own.rec, l.zogen, 4);
  run.OSZogen = TrimView(zogen).empty() ? 999 : StrToIntZ(zogen);
  run.OSBlinker = static_cast<uint8_t>(own.Int(l.blinker, 1));
  run.OSMinarai = static_cast<uint8_t>(own.Int(l.minarai, 1));
  run.OSTanOdds = own.Int(l.odds, 4) / 10.0;
  run.OSAgari = static_cast<uint16_t>(own.Last3F());
  if (!full) {
    run.OSMiningTime = -1;
    run.OSMiningRank = 0;
  } else if (flags.IsOn(77)) {
    const DmMiningValue dm = Store().RowServices().GetDmMiningTime(RunRunnerId(run));
    run.OSMiningTime = dm.time;
    run.OSMiningRank = dm.rank;
  } else {
    run.OSMiningTime = own.Int(l.dmMinutes, 1) * 6000 + own.Int(l.dmSeconds, 4);
    run.OSMiningRank = own.Int(l.dmRank, 2);
  }
  run.OSTmScore = -1;  // read on first use
  run.OSTmRank = 0;
  run.OSDoukyu = 0;
  run.OSZenhanSa = -1;
  if (!emptyEntry) StraightCorner(run, field, runners);
  run.OSSexCD = static_cast<uint8_t>(own.Int(l.sex, 1));
  run.OSUmaKigo = static_cast<uint8_t>(own.Int(l.umaKigo, 2));
  if (full) {
    if (run.OSUma.UXSex == 0 || run.OSUma.UXSex > 3) run.OSUma.UXSex = run.OSSexCD;
    if (static_cast<unsigned char>(run.OSUma.UXMark) <= 0x20) run.OSUma.UXMark = ' ';
    run.OSBanusiName = StripSpaces(Field(own.rec, l.ownerName, 64), 64);
  }
  if (shared != nullptr && shared->stx < 0) shared->stx = Store().GetRaceStx(raceKey);
  run.OSStx = static_cast<uint16_t>(shared != nullptr ? shared->stx : Store().GetRaceStx(raceKey));
  run.OSHoseiTime = 0;
  run.OSKyakusitu = static_cast<uint8_t>(
      CalcKyakusitu(run.OSCorner2, run.OSCorner3, run.OSCorner4, run.OSTorokuTosu));
  DecodeMarks(run, raceKey, n, shared);
  run.OSHonsho = run.OSKakutei >= 1 && run.OSKakutei <= 5 ? own.Int(l.honsho, 6) : 0;
  run.OSFuka = AddedMoney(ra, run.OSKakutei);

  if (emptyEntry) {
    const std::string_view diff = Field(own.rec, l.timeSa, 4);
    run.OSTimeSa = !TrimView(diff).empty() && run.OSTime != 0 ? StrToIntZ(diff) : 9999;
    run.OSDochaku = 0;
    run.OSAgariRank = 0;
  } else {
    run.OSTimeSa = TimeDifference(run, field, runners);
    run.OSDochaku = 0;
    const FieldPass p = PassField(run, field, runners);
    run.OSAgariRank = static_cast<uint8_t>(run.OSAgari != 0 ? p.agariCount : 0);
    run.OSPci3 = p.pciCount == 3 && p.pciSum > 0
                     ? static_cast<int32_t>(std::nearbyint(p.pciSum * 10 / 3))
                     : 0;
    if (p.smallestFirstPart != 99999 && run.OSTime != 0 && run.OSAgari != 0 && !IsJumps(run)) {
      run.OSZenhanSa = run.OSTime - run.OSAgari - p.smallestFirstPart;
    }
    run.OSAgariTop = static_cast<uint16_t>(
        p.fastest >= 1 && p.fastest <= 998 ? p.fastest + 1024 * p.fastestArrival : 0);
    run.OSRpci = static_cast<uint16_t>(RacePci(ra, run, p.winnerTime));
  }
  run.OSPci = static_cast<uint16_t>(CalcPci(run.OSTime, run.OSAgari, run.OSKyori));
  run.OSFukaTime = flags.IsOn(109) ? 0 : Store().RowServices().GetFukaTime(raceKey + run.OSUmaban.str());
  return true;
}

}  // namespace

bool RaceRowsPart::DecodeRaceUma(std::string_view ra, std::string_view allSe, OS_UD& run) {
  return DecodeRunnerRow(ra, allSe, run, true);
}

bool RaceRowsPart::DecodeRaceUmaIdx(std::string_view ra, std::string_view entries, OS_UD& run) {
  return DecodeRunnerRow(ra, entries, run, false);
}

void RaceRowsPart::DecodeRaceOfRows(std::string_view ra, RaceRowsShared& shared) {
  DecodeRacePart(ra, shared.race, RaceSource::kJra);
  shared.fieldRead = false;
  shared.stx = -1;
  shared.marksRead = false;
}

bool RaceRowsPart::DecodeRaceUmaIdxOverRace(std::string_view ra, std::string_view entries, RaceRowsShared& shared,
                                            OS_UD& run) {
  return DecodeRunnerRow(ra, entries, run, false, &shared);
}

}  // namespace zelq
