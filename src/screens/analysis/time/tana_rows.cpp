/*
 * Turns stored race and runner records into one computed row per flat race, and narrows those rows
 * to one distance and racecourse. LoadMeeting and AddRaceByKey both end in AddRaceRow, where
 * BuildRow derives splits, averages and pace figures and notes the distance in DistanceTable.
 * Adding rows changes neither Distances nor ShownRows, so FillDistanceChooser and then
 * SelectShownRows have to run afterwards. AllRows owns the rows while ShownRows holds bare
 * pointers to them, so ShownRows must be emptied before any row is destroyed.
 */
#include "screens/analysis/time/tana_rows.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/pace_index.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"
#include "foundation/year_window.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"

namespace zelq {
namespace {

namespace ra = jv::Ra;
using race_row::kIdxRunner;
using race_slots::kIdxUnit;
using race_slots::kRaUnit;

// The most race slots accepted in a meeting-day file. It sets the size limit of both the race file
// and the runner index, and a longer file is refused, not cut.
constexpr size_t kTanaMeetingSlots = 144;
constexpr size_t kTanaIdxBlock = race_slots::kSlotHorses * kIdxUnit;  // 1836
constexpr size_t kTanaRaRead = kRaUnit - 2;                           // the record without CR LF

// In the default rounding mode a half goes to the even neighbour: 60.5 gives 60 and 61.5 gives 62.
int TanaHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int TanaEntryInt(std::string_view e, int offset, int length) {
  return StrToIntZ(race_row::Field(e, offset, length));
}

// The whole file when it is there, read whole and not longer than `limit`.
bool TanaReadMeetingFile(const std::string& name, size_t limit, std::string* out) {
  if (name.empty()) return false;
  if (!ReadWholeFile(Shared().files(), SjisToPath(name), out).ok()) return false;
  // An empty file counts as a failure. `out` may hold data even when the result is false, so
  // callers must go by the result.
  return !out->empty() && out->size() <= limit;
}

// The YYPPK of a meeting-day key PPYYK...
std::string TanaMeetingSelKey(std::string_view key) {
  // Swaps place and year, so "05241" becomes "24051". The key must have at least five characters;
  // LoadMeeting checks it with IsRaceKeyMsg first.
  return std::string(key.substr(2, 2)) + std::string(key.substr(0, 2)) + key[4];
}

}  // namespace

// A remainder of 50 m or more counts as a short first lap. 1600 m gives index 7 (eight laps), 1700
// m gives 8 and 1150 m gives 5.
int TanaLastLap(const TanaRec& r) { return (r.Kyori + 150) / 200 - 1; }

// The 0 outside the array lets the summing functions below run past either end of a short race
// without a check of their own.
int TanaLapAt(const TanaRec& r, int k) { return k >= 0 && k < kTanaLaps ? r.Lap[k] : 0; }

int TanaFirstLaps(const TanaRec& r, int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += TanaLapAt(r, i);
  // At 1700 m the first lap covers 100 m, so three laps reach only 500 m and half of the fourth is
  // added to make 600 m. A fourth lap of 121 adds 60.5, rounded to 60.
  if (const int rest = r.Kyori % 200; rest != 0)
    sum += TanaHalfEven(TanaLapAt(r, n) * (200 - rest) / 200.0);
  return sum;
}

// Counts back from the last lap. When n exceeds the laps run, the index turns negative and
// TanaLapAt adds 0.
int TanaLastLaps(const TanaRec& r, int n) {
  const int last = TanaLastLap(r);
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += TanaLapAt(r, last - i);
  return sum;
}

int TanaRec::Place() const { return StrToIntZ(std::string_view(RaceKey).substr(0, 2)); }

double AverageOfSlots(const std::array<int32_t, kTanaSlots + 1>& times, int first, int last) {
  double sum = 0;
  int count = 0;
  // Index 0 of the array is unused, and callers may pass a `last` beyond 30 or below `first`; an
  // empty range ends in the result 0.
  for (int s = std::max(first, 1); s <= std::min(last, kTanaSlots); ++s) {
    // A slot without a time is left out of the divisor too, so it does not pull the mean down.
    if (times[s] <= 0) continue;
    sum += times[s];
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

// This check also shows the message, so call it only when the user is really trying to add
// something.
bool TanaRows::MeetingsFull() const {
  if (static_cast<int>(MeetingList.size()) < kTanaMaxMeetings) return false;
  Vlm().messenger().Show(SJ(u8"これ以上加算できません"));
  return true;
}

bool TanaRows::AddMeetings(const std::vector<std::string>& keys, TanaLoadHost* host) {
  if (MeetingsFull()) return false;
  bool added = false;
  for (const std::string& key : keys) {
    if (key.size() < 5) continue;
    const std::string day = SelSeiFirstDayKey(key);
    if (host != nullptr) host->ShowLoading(SjisCut(KaisaiText(day), 13));
    if (LoadMeeting(day, host)) added = true;
    // Meetings loaded before the limit was reached stay, and `added` still reports them.
    if (MeetingsFull()) break;
  }
  return added;
}

bool TanaRows::LoadMeeting(std::string_view key, TanaLoadHost* host) {
  if (!IsRaceKeyMsg(key)) return false;
  std::string races, index;
  // Both files are read before the first row is built, so a missing or oversized one leaves the
  // object unchanged.
  if (!TanaReadMeetingFile(SeiRaceFilePath(key), kTanaMeetingSlots * kRaUnit, &races)) return false;
  if (!TanaReadMeetingFile(SeiUmaIndexPath(key, 0), kTanaMeetingSlots * kTanaIdxBlock, &index))
    return false;
  TVLM& v = Vlm();
  // The division drops an incomplete record at the end of the file.
  const size_t slots = races.size() / kRaUnit;
  bool added = false;
  for (size_t s = 0; s < slots; ++s) {
    // The total is the index of the last slot, so the final call has done equal to total; with a
    // single slot both are 0.
    if (host != nullptr) host->Progress(static_cast<int>(s), static_cast<int>(slots) - 1);
    const std::string_view rec = std::string_view(races).substr(s * kRaUnit, kTanaRaRead);
    const jv::RaView rv(rec);
    const std::string raceKey = RaceIdToRaceKey(rv.Span(ra::Year, ra::RaceNum));
    // A slot whose id yields no valid race key is passed over, and the slot number still advances
    // to stay in step with the index file.
    if (!IsRaceKey(raceKey)) continue;
    const int n = rv.Int(ra::TorokuTosu);
    if (rv.Text(ra::RecordSpec) != "RA" || rv.Char(ra::DataKubun) != '7') continue;
    std::string entries;
    // An index block has room for kSlotHorses runners only, so a larger field is fetched from the
    // store instead.
    if (n > race_slots::kSlotHorses) {
      entries = v.GetJraRaceData(raceKey, 300 + n);
    } else if (n > 0 && s * kTanaIdxBlock < index.size()) {
      // The runner block sits at the same slot number as the race. A file that ends early gives a
      // shorter string, which BuildRow tolerates.
      entries = index.substr(s * kTanaIdxBlock, static_cast<size_t>(n) * kIdxUnit);
    }
    // The entries begin with their month and day. Comparing it with the race keeps runners of
    // another date out, and a race with no entries fails here as well.
    if (entries.size() < 4 || std::string_view(entries).substr(0, 4) != rv.Text(ra::MonthDay))
      continue;
    if (AddRaceRow(rec, entries)) added = true;
  }
  // A meeting that gave no row is not listed and so does not count towards the limit.
  if (added) MeetingList.push_back(TanaMeetingSelKey(key));
  return added;
}

bool TanaRows::AddRaceByKey(std::string_view key) {
  if (!IsRaceKeyMsg(key)) return false;
  TVLM& v = Vlm();
  const std::string r = v.GetJraRaceData(key, 0);
  const int n = jv::RaView(r).Int(ra::TorokuTosu);
  if (r.empty() || n < 1 || n > race_slots::kMaxHorse) return false;
  // The request code carries the runner count, which is why n is checked against its range first.
  // Unlike LoadMeeting, this path does not touch MeetingList.
  const std::string e = v.GetJraRaceData(key, 300 + n);
  if (e.size() < 4 || std::string_view(e).substr(0, 4) != jv::RaView(r).Text(ra::MonthDay))
    return false;
  return AddRaceRow(r, e);
}

bool TanaRows::AddRaceRow(std::string_view ra, std::string_view entries) {
  const int kind = jv::RaView(ra).Int(ra::SyubetuCD);
  // Tested before BuildRow runs, so a refused race leaves neither a row nor a bit in
  // DistanceTable.
  if (kind < 11 || kind > 14) return false;
  auto row = std::make_unique<TanaRec>();
  BuildRow(*row, ra, entries);
  AllRows.push_back(std::move(row));
  return true;
}

// Expects a freshly constructed row, since TopUmaban is filled by looking for zeros. The order of
// steps matters: Flags needs TrackCode, the name needs Flags, RaceType and Class, and the splits
// need Kyori and the laps.
void TanaRows::BuildRow(TanaRec& row, std::string_view r, std::string_view entries) {
  const jv::RaView rv(r);
  row.RaceKey = RaceIdToRaceKey(rv.Span(ra::Year, ra::RaceNum)).substr(0, 8);
  row.MonthDay = std::string(rv.Text(ra::MonthDay));
  row.TrackCode = static_cast<uint8_t>(rv.Int(ra::TrackCD));
  row.Flags = MakeCourseFlags(row.TrackCode, rv.Char(ra::SyubetuCD));
  row.Kyori = static_cast<uint16_t>(rv.Int(ra::Kyori));
  row.CourseKubun = std::string(TrimBlanks(rv.Text(ra::CourseKubunCD)));
  row.Baba =
      static_cast<uint8_t>((row.Flags & 3) == 1 ? rv.Int(ra::DirtBabaCD) : rv.Int(ra::SibaBabaCD));
  row.Tenko = static_cast<uint8_t>(rv.Int(ra::TenkoCD));
  row.Tosu = static_cast<uint8_t>(rv.Int(ra::TorokuTosu));
  row.RaceType = static_cast<uint8_t>(rv.Int(ra::SyubetuCD));
  row.JuryoType = static_cast<uint8_t>(rv.Int(ra::JyuryoCD));
  row.Class = EncodeClassCode(rv.Int(ra::JyokenCD, 4), rv.Char(ra::GradeCD));
  const std::string_view symbol = rv.Text(ra::KigoCD);
  row.RaceName =
      SjisCut(RaceShortName(rv.Text(ra::Hondai), symbol, row.Flags,
                            Vlm().MainWindow.WindowFlag.IsOn(74), row.RaceType,
                            EncodeRaceSymbolWeight(row.RaceType, symbol, row.JuryoType), row.Class),
              12);

  // Split times from the laps; a first lap shorter than 200 m counts the
  // following laps in part.
  for (int k = 0; k < kTanaLaps; ++k) row.Lap[k] = rv.Int(ra::LapTime, k);
  row.First3F = static_cast<uint16_t>(TanaFirstLaps(row, 3));
  row.First4F = static_cast<uint16_t>(TanaFirstLaps(row, 4));
  row.First5F = static_cast<uint16_t>(TanaFirstLaps(row, 5));
  row.Last3F = static_cast<uint16_t>(TanaLastLaps(row, 3));
  row.Last4F = static_cast<uint16_t>(TanaLastLaps(row, 4));
  row.Last5F = static_cast<uint16_t>(TanaLastLaps(row, 5));

  // Runners by horse number, each into the slot of its arrival order (the
  // next free one in a dead heat).
  std::array<int32_t, kTanaSlots + 1> times{};
  const int paceMetres = row.Kyori - 600;  // no pace part at 600 m or less
  int finishers = 0;
  double agariSum = 0, agariTop3Sum = 0, paceSum = 0, paceTop3Sum = 0;
  int agariCount = 0, agariTop3Count = 0, paceCount = 0, paceTop3Count = 0, pciSum = 0,
      pciCount = 0;
  const bool straight =
      (row.Flags & 3) == 0 && CourseDirection(FullYear(std::string_view(row.RaceKey).substr(2, 2)),
                                              row.Place(), row.Kyori, row.Flags) == 2;
  // Horse numbers start at 1. A number beyond the end of `entries` gives an empty view, which the
  // loops skip.
  const auto entry = [&entries](int h) {
    const size_t at = static_cast<size_t>(h - 1) * kIdxUnit;
    return at + kIdxUnit <= entries.size() ? entries.substr(at, kIdxUnit) : std::string_view();
  };
  row.BestAgari = 999;
  for (int h = 1; h <= row.Tosu; ++h) {
    const std::string_view e = entry(h);
    if (e.empty()) continue;
    const int arrival = TanaEntryInt(e, kIdxRunner.nyusen, 2);
    // A runner without an arrival order is left out of every average and of `finishers`.
    if (arrival <= 0) continue;
    ++finishers;
    // A slot is taken once it holds a non-zero time. With two horses second, the lower number gets
    // slot 2 and the other slot 3.
    int s = arrival;
    while (s <= kTanaSlots && times[s] != 0) ++s;
    const int time = ParseTimeCode4(race_row::Field(e, kIdxRunner.time, 4));
    // A slot past the last one enters no slot; the runner still counts in
    // the averages over all runners.
    if (s <= kTanaSlots) times[s] = time;
    const int stored = TanaEntryInt(e, kIdxRunner.agari, 3);
    // `stored` keeps the raw value for the Agari fields, while `t` turns 999 into 0 so that one
    // test covers both forms of "none".
    int t = stored == 999 ? 0 : stored;
    if (t > 0) {
      agariSum += t;
      ++agariCount;
    }
    // A value this low is taken as having lost its full minute: 125 becomes 725, that is 72.5
    // seconds.
    if (t >= 1 && t <= 249) t += 600;
    // Tenths over paceMetres become seconds per 600 m. At 1600 m, a time of 960 with a last 3F of
    // 350 gives 610 * 60 / 1000 = 36.6.
    const double pace = time != 0 && t != 0 && paceMetres > 0 ? (time - t) * 60.0 / paceMetres : 0;
    if (pace > 0) {
      paceSum += pace;
      ++paceCount;
    }
    if (s >= 1 && s <= 3) {
      pciSum += CalcPci(time, t, row.Kyori);
      ++pciCount;
      if (pace > 0) {
        paceTop3Sum += pace;
        ++paceTop3Count;
      }
      row.Ninki[s] = static_cast<uint8_t>(TanaEntryInt(e, kIdxRunner.ninki, 2));
      (s == 1 ? row.Agari1 : s == 2 ? row.Agari2 : row.Agari3) = stored;
      if (stored > 0 && stored != 999) {
        agariTop3Sum += stored;
        ++agariTop3Count;
      }
      for (int c = 0; c < 4; ++c)
        row.Corner[s][c] = static_cast<uint8_t>(TanaEntryInt(e, kIdxRunner.corner1 + 2 * c, 2));
      // On the straight course the fourth corner is the place 600 m out.
      if (row.Corner[s][3] == 0 && straight && t > 0) {
        // time - t is the moment this runner passed the 600 m mark. With 230 here and others at
        // 228 and 229, two are ahead and the place is 3; a runner without a time gives no positive
        // value and is not counted.
        int ahead = 0;
        for (int g = 1; g <= row.Tosu; ++g) {
          const std::string_view o = entry(g);
          if (g == h || o.empty()) continue;
          const int before = ParseTimeCode4(race_row::Field(o, kIdxRunner.time, 4)) -
                             TanaEntryInt(o, kIdxRunner.agari, 3);
          if (before > 0 && before < time - t) ++ahead;
        }
        row.Corner[s][3] = static_cast<uint8_t>(std::min(255, 1 + ahead));
      }
      if (s == 1) {
        row.WinnerKey = std::string(race_row::Field(e, kIdxRunner.umaKey, 8));
        row.WinnerName = std::string(race_row::Field(e, kIdxRunner.name18, 18));
      }
      // A runner whose time reads 0 leaves its slot free, so two runners can share one s. Each
      // takes the first free place from its own onwards, with place 3 as the fallback for slots 1
      // and 2.
      auto& top = row.TopUmaban;
      const auto put = [&top, h](int place) { top[place] = static_cast<uint8_t>(h); };
      if (s == 1) {
        put(top[1] == 0 ? 1 : top[2] == 0 ? 2 : 3);
      } else if (s == 2) {
        put(top[2] == 0 ? 2 : 3);
      } else if (top[3] == 0) {
        put(3);
      }
    }
    if (t > 0 && t < row.BestAgari) row.BestAgari = t;
  }

  row.Time1 = times[1];
  row.Time2 = times[2];
  row.Time3 = times[3];
  row.Diff12 = row.Time2 - row.Time1;
  row.Diff23 = row.Time3 - row.Time2;
  row.Pci3 = pciCount == 0 ? 0 : TanaHalfEven(static_cast<double>(pciSum) / pciCount);
  row.AveAll = AverageOfSlots(times, 1, row.Tosu);
  row.Ave12 = AverageOfSlots(times, 1, 2);
  row.Ave13 = AverageOfSlots(times, 1, 3);
  row.Ave15 = AverageOfSlots(times, 1, 5);
  row.Ave25 = AverageOfSlots(times, 2, 5);
  // Averages about a quarter of the finishers, starting behind the winner: 16 finishers give slots
  // 2 to 5, and 10 give slots 2 to 4.
  row.Ave2Q = AverageOfSlots(times, 2, (finishers + 2) / 4 + 1);
  // The sums are in tenths, so the division by 10 makes these two averages seconds.
  row.AgariAveAll = agariCount == 0 ? 0 : agariSum / agariCount / 10;
  row.AgariAve3 = agariTop3Count == 0 ? 0 : agariTop3Sum / agariTop3Count / 10;
  // Uses the last 3F from the race's laps, not the winner's own as in the runner loop.
  row.Ave3F = paceMetres > 0 ? (row.Time1 - row.Last3F) * 60.0 / paceMetres : 0;
  row.Ave3FTop3 = paceTop3Count == 0 ? 0 : paceTop3Sum / paceTop3Count;
  row.Ave3FAll = paceCount == 0 ? 0 : paceSum / paceCount;
  row.Ave3FDiff = row.Ave3FAll > 0 && row.Ave3F > 0 ? row.Ave3FAll - row.Ave3F : 0;
  // The condition keeps the divisor above zero. Averages of 35.4 for the top three and 36.4 for
  // all give 3.0 / 4.0 = 0.75.
  row.Ave3FRatio = row.Ave3FAll > 32.4 ? (row.Ave3FTop3 - 32.4) / (row.Ave3FAll - 32.4) : 0;
  row.RPci = (row.Flags & kCourseJump) != 0 ? 0 : CalcPci(row.Time1, row.Last3F, row.Kyori);
  // Only a known last-3F time (1 to 998) of the winner gives a gap.
  row.AgariGap = row.Time1 > 0 && row.Agari1 >= 1 && row.Agari1 <= 998 && row.Last3F > 0
                     ? row.Last3F - row.Agari1
                     : -1;
  // The range check keeps the index inside the table. Bit 1 stands for turf, 2 for dirt and 8 for
  // the outer loop; the bits add up over races, and 1150 m shares index 11 with 1100 m.
  if (const int i = row.Kyori / 100; i >= 10 && i <= 50) {
    DistanceTable[i] |= (row.Flags & kCourseOuter) != 0 ? 8 : (row.Flags & kCourseDirt) + 1;
  }
  row.StdTime = Vlm().GetRaceStx(row.RaceKey);
}

void TanaRows::FillDistanceChooser() {
  // The object is remembered, not the index, because rebuilding the list can move the entry.
  const int chosen = DistanceIndex >= 0 && DistanceIndex < static_cast<int>(Distances.size())
                         ? Distances[DistanceIndex].object
                         : -1;
  // One outer-loop race at any distance is enough to split the turf entries of all distances into
  // inner and outer.
  const bool outer = std::any_of(DistanceTable.begin(), DistanceTable.end(),
                                 [](uint8_t b) { return (b & 8) != 0; });
  Distances.clear();
  for (int i = 10; i <= 50; ++i) {
    const int d = i * 100;
    const uint8_t b = DistanceTable[i];
    if (SelInOut && outer) {
      if ((b & 1) != 0) Distances.push_back({SJ(u8"芝") + StrFormat("%4dm", d) + SJ(u8"/内"), d});
      if ((b & 8) != 0)
        Distances.push_back({SJ(u8"芝") + StrFormat("%4dm", d) + SJ(u8"外"), d + 8});
    } else if ((b & 9) != 0) {
      Distances.push_back({SJ(u8"芝") + StrFormat("%4dm", d), d});
    }
  }
  for (int i = 10; i <= 50; ++i) {
    if ((DistanceTable[i] & 2) == 0) continue;
    // The entry of 1100 m stands for the 1150 m dirt course.
    const int d = i == 11 ? 1150 : i * 100;
    Distances.push_back({SJ(u8"ダ") + StrFormat("%4dm", d), d + 1});
  }
  // The first entry is the default, and the loop replaces it if the earlier choice still exists.
  // ShownRows is not updated here.
  DistanceIndex = Distances.empty() ? -1 : 0;
  for (size_t i = 0; i < Distances.size(); ++i) {
    if (Distances[i].object == chosen) DistanceIndex = static_cast<int>(i);
  }
}

// Relies on Distances having been built under the current SelInOut, because the mask and the + 8
// in the objects must agree.
void TanaRows::SelectShownRows() {
  ShownRows.clear();
  if (AllRows.empty() || DistanceIndex < 0 || DistanceIndex >= static_cast<int>(Distances.size()))
    return;
  const int object = Distances[DistanceIndex].object;
  // The last digit carries the course: 1608 splits into 1600 m and outer loop, 1151 into 1150 m
  // and dirt.
  const int distance = object / 10 * 10;
  // With the distinction off, the outer bit is masked away and both loops appear under one entry.
  const int mask = SelInOut ? (kCourseDirt | kCourseOuter) : kCourseDirt;
  const int kind = (object % 10) & mask;
  for (const auto& row : AllRows) {
    if ((PlaceIndex == 0 || row->Place() == PlaceIndex) && row->Kyori == distance &&
        (row->Flags & mask) == kind) {
      ShownRows.push_back(row.get());
    }
  }
}

// Dropping the last digit first keeps the course flag out of the sum: 1151 gives 1250 / 200 = 6
// laps, and 1700 gives 9.
int TanaRows::ShownLapCount() const {
  if (DistanceIndex < 0 || DistanceIndex >= static_cast<int>(Distances.size())) return 0;
  return (Distances[DistanceIndex].object / 10 * 10 + 100) / 200;
}

std::string TanaRows::RowCountText() const {
  return SJ(u8" 当距離 ") + StrFormat("%1d", static_cast<int>(ShownRows.size())) +
         SJ(u8" 件 / 全 ") + StrFormat("%1d", static_cast<int>(AllRows.size())) + SJ(u8" レース");
}

// When nothing matches, the current choice and ShownRows stay as they are.
bool TanaRows::SelectDistance(int distance, int dirt) {
  for (size_t i = 0; i < Distances.size(); ++i) {
    if (Distances[i].object != distance + dirt) continue;
    DistanceIndex = static_cast<int>(i);
    SelectShownRows();
    return true;
  }
  return false;
}

// Changes bit 0 alone; any other `how` does nothing.
void TanaRows::MarkRow(TanaRec& row, int how) {
  if (how == 0) row.Mark |= 1;
  if (how == 1) row.Mark &= static_cast<uint8_t>(~1);
  if (how == 2) row.Mark ^= 1;
}

void TanaRows::MarkShown(int first, int last, int how) {
  // Both ends are inclusive and are limited to the rows shown.
  for (int i = std::max(first, 0); i <= last && i < static_cast<int>(ShownRows.size()); ++i)
    MarkRow(*ShownRows[i], how);
}

// It only sets marks, so several conditions can be applied one after another and earlier marks
// remain.
void TanaRows::MarkByCondition(int kind, bool allDistances) {
  const auto hit = [kind](const TanaRec& r) {
    if (kind == 0) return r.Baba == 3 || r.Baba == 4;
    if (kind == 1) return r.Baba == 2;
    return r.Tenko >= 3 && r.Tenko <= 6;
  };
  if (allDistances) {
    for (const auto& r : AllRows) {
      if (hit(*r)) MarkRow(*r, 0);
    }
  } else {
    for (TanaRec* r : ShownRows) {
      if (hit(*r)) MarkRow(*r, 0);
    }
  }
}

int TanaRows::ClearMarkedRows() {
  // Emptied first because the erase destroys rows these pointers refer to; SelectShownRows then
  // rebuilds the list from the survivors. DistanceTable and MeetingList are not changed.
  ShownRows.clear();
  const size_t before = AllRows.size();
  std::erase_if(AllRows, [](const std::unique_ptr<TanaRec>& r) { return r->Excluded(); });
  SelectShownRows();
  return static_cast<int>(before - AllRows.size());
}

void TanaRows::ClearAllRows() {
  ShownRows.clear();
  AllRows.clear();
  MeetingList.clear();
  DistanceTable.fill(0);
  // With the table zeroed this leaves no entries and sets DistanceIndex to -1.
  FillDistanceChooser();
}

int TanaRows::RefreshStdTimes(std::string_view changedKey) {
  int refreshed = 0;
  for (TanaRec* r : ShownRows) {
    // Compared with the eight-character RaceKey, so a longer key matches no row.
    if (!changedKey.empty() && r->RaceKey != changedKey) continue;
    r->StdTime = Vlm().GetRaceStx(r->RaceKey);
    ++refreshed;
  }
  return refreshed;
}

}  // namespace zelq
