// The horse-type rating tally: the scan of the horse indexes, the rating of
// each horse's runs, its type and the rating file.
#include "screens/lists/type_ratings/vlr_tally.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/day_numbers.h"
#include "foundation/file_messages.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/hosei_time.h"
#include "foundation/number_parse.h"
#include "foundation/pace_index.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/vga_colors.h"
#include "foundation/whole_file.h"
#include "foundation/width_convert.h"
#include "store/os_ud.h"
#include "store/store_state.h"
#include "store/uma_files.h"

namespace zelq {

namespace {

// These limits work at different levels. A horse whose newest run is over 364 days old is dropped
// altogether. Of the others at most 20 runs are looked at, and from the sixth on a run must also
// reach the cut-off day. The 75 days apply only to the two recent ratings.
constexpr int kVlrMaxRuns = 20;
constexpr int kVlrAlwaysRuns = 5;    // looked at whatever their age
constexpr int kVlrNewestDays = 364;  // the newest run at most this old
constexpr int kVlrRecentDays = 75;
constexpr size_t kVlrNameBytes = 18;
constexpr int kVlrRatingMax = 99;  // two characters in the rating file

bool IsCentralFour(int place) { return place == 5 || place == 6 || place == 8 || place == 9; }

// A day number, so that subtracting two of them gives the days between.
int RunDay(const OS_UD& run) { return DateNumYymmdd(RunDate6(run)); }

// Under the default rounding mode ties go to the even number: 965 / 2 = 482.5 gives 482, 967 / 2 =
// 483.5 gives 484. The count must be above 0, which the callers check.
int HalfEven(int64_t sum, int count) {
  return static_cast<int>(std::nearbyint(static_cast<double>(sum) / count));
}

}  // namespace

// The working values of one horse's classification.
struct VlrTally::Work {
  int ageOld = 0;
  int dirtRuns = 0;
  int flatRuns = 0;
  int flatPrize = 0;
  // A first, second or third place adds 4, 2 or 1; more than 5 points can set flag 3.
  int seasonPoints = 0;
  // The highest rating so far, kept to tell which run's style goes into the record.
  int best = 0;
  // PCI sums in tenths. The S pair takes only the good runs among those in the A pair, so its
  // count cannot exceed the other.
  int64_t aveASum = 0, aveSSum = 0;
  int aveACount = 0, aveSCount = 0;
  int rated = 0;
};

// The rows are s and the columns h. Equal grades above 0 give 6; otherwise the larger grade wins
// and the smaller weakens it: s 0 with h 2 gives 1 ("H2"), s 1 with h 2 gives 2 ("H1"). The table
// holds no 3.
int VlrTypeNo(int s, int h) {
  static constexpr int kTypes[3][3] = {{0, 2, 1}, {4, 6, 2}, {5, 4, 6}};
  return kTypes[std::clamp(s, 0, 2)][std::clamp(h, 0, 2)];
}

std::string VlrTypeName(int type) {
  static const char8_t* const kNames[] = {u8"Ｕ", u8"H2", u8"H1", u8"Ｍ",
                                          u8"S1", u8"S2", u8"Ｆ", u8"- "};
  return detail::SjisFromU8(kNames[std::clamp(type, 0, 7)]);
}

// The two strengths of H and of S share one letter here. Each label takes two bytes in CP932,
// which the fixed line length of the rating file depends on.
std::string VlrTypeLabel(int type) {
  static const char8_t* const kLabels[] = {u8"Ｕ", u8"Ｈ", u8"Ｈ", u8"Ｍ",
                                           u8"Ｓ", u8"Ｓ", u8"Ｆ", u8"- "};
  return detail::SjisFromU8(kLabels[std::clamp(type, 0, 7)]);
}

// PCI is in tenths. On turf (kind 0) from 1800 up the high-pace limit rises from 440 to 470, so a
// PCI of 460 over 2000 is class 0 on turf and class 1 on dirt. From 520 the class is 2.
int VlrPaceClass(int pci, int distance, int kind) {
  if (pci <= 440 || (distance >= 1800 && kind == 0 && pci <= 470)) return 0;
  return pci >= 520 ? 2 : 1;
}

void VlrTally::InitToday() { today_ = Shared().TodayNum; }

// Walks the ages from low to high and, for each, the two index parts of its birth year, handing
// every entry to TallyHorse. An index that has no name or cannot be read is passed over without a
// message.
int VlrTally::Scan(const std::function<bool(std::string_view)>& poll) {
  SharedState& v = Shared();
  ClearTally();
  // The ratings are measured against the races' standard times.
  if (!Store().StxTablesLoaded()) Store().LoadStxTables();
  bool stopped = false;
  for (int age = lowAge; age <= highAge && !stopped; ++age) {
    const int birthYear = v.CurYear - age;
    // Up to age 6 runs of about eighteen months count, above that about nine. ClassifyHorse
    // applies this day only from the sixth run on.
    cutOff = today_ - (age <= 6 ? 547 : 273);
    for (int part = 1; part <= 2 && !stopped; ++part) {
      std::string index;
      const std::string name = UmaIndexPath(birthYear, part);
      if (name.empty() || !ReadWholeFile(v.files(), SjisToPath(name), &index).ok()) continue;
      // Whole-number division leaves out an incomplete entry at the end of the index.
      const int n = static_cast<int>(index.size() / uma::kEntrySize);
      const int divisor = v.BeginProgress(n, 0);
      for (int k = 1; k <= n; ++k) {
        v.SetProgressPosition(k / divisor);
        TallyHorse(std::string_view(index).substr(static_cast<size_t>(k - 1) * uma::kEntrySize,
                                                  uma::kEntrySize),
                   part, birthYear);
        const std::string text =
            StrFormat(SJ(u8"%2d歳 %2s馬 検索中 計 %4d/%4d 頭").c_str(), age,
                      std::string(SexName(static_cast<uint8_t>(part))).c_str(), k, n);
        // Asked after the entry has been tallied, so a stop keeps entry k. Without a poll function
        // the scan runs to its end.
        if (poll && poll(text)) {
          stopped = true;
          break;
        }
      }
      // The stop leaves only the inner loop, so BeginProgress is matched by this call in that case
      // too.
      v.EndProgress();
    }
  }
  // Also done after a stop. Horses whose names compare equal stay in scan order, that is by age,
  // part and entry.
  std::stable_sort(horses_.begin(), horses_.end(), [](const VlrHorse& a, const VlrHorse& b) {
    return CompareTextCI(a.name, b.name) < 0;
  });
  return static_cast<int>(horses_.size());
}

// The tests that need only the index entry and the trainer come first, so the horse's record is
// read only for entries that pass them. True means classification was reached, not that the horse
// was added.
bool VlrTally::TallyHorse(std::string_view entry, int part, int birthYear) {
  TVLM& v = Vlm();
  O_UD horse;
  if (!UmaStorePart::SetUmaEntryFromIndex(horse.OUIndex, entry, part, birthYear)) return false;
  // A copy, because decoding works on horse itself; the name and key are later taken from here.
  const UmaIndexEntry index = horse.OUIndex;
  if ((index.UXFlag & uma::kFlagDeregistered) != 0 || index.UXShutoku == 0 ||
      index.UXRaceCnt == 0) {
    return false;
  }
  const KCRecord trainer = v.GetChok(index.UXChokCode);
  // Trainers outside areas 1 and 2 are left out even when no stable limit is chosen.
  if (trainer.KCArea != 1 && trainer.KCArea != 2) return false;
  if ((tozai == 1 || tozai == 2) && trainer.KCArea != tozai) return false;
  std::string record;
  if (!v.ReadUmaRecord(index, record) || record.empty()) return false;
  horse.OURuns.clear();
  if (!v.DecodeUmaRecord(record, horse)) return false;
  if (horse.OURuns.empty() || IsEndEntry(horse.OURuns.front())) return false;
  // The first run is the newest. One exactly 364 days old still passes, 365 days does not.
  if (today_ - RunDay(horse.OURuns.front()) > kVlrNewestDays) return false;
  VlrHorse tallied;
  tallied.name = index.UXName.str();
  tallied.rec.Stable = trainer.KCArea;
  tallied.rec.Key = index.UXCode.str();
  scanning_ = tallied.name;
  horse.OUIndex.UXCode = index.UXCode;
  if (ClassifyHorse(horse, tallied.rec)) horses_.push_back(std::move(tallied));
  return true;
}

// Gathers the totals, scores the runs newest first, then derives flag, averages and type from the
// sums. The record starts afresh except for Stable and Key, so a second call on the same record
// does not add to the first.
bool VlrTally::ClassifyHorse(O_UD& horse, VLRRec& rec) {
  VLRRec fresh;
  fresh.Stable = rec.Stable;
  fresh.Key = rec.Key;
  rec = fresh;
  Work w;
  const auto dosu = [&horse](int group, int place) {
    // Each group holds four counters side by side; place 0 is wins and 1 is seconds.
    return static_cast<int>(horse.OUDosu[static_cast<size_t>(group * 4 + place)]);
  };
  w.ageOld = UmaAgeNowOld(rec.Key);
  for (int place = 0; place < 4; ++place) {
    w.dirtRuns += dosu(kDosuDirt, place);
    w.flatRuns += dosu(kDosuFlat, place);
  }
  w.flatPrize = horse.OUShutoku;
  const int runs = static_cast<int>(std::min<size_t>(horse.OURuns.size(), kVlrMaxRuns));
  for (int i = 0; i < runs; ++i) {
    OS_UD& run = horse.OURuns[static_cast<size_t>(i)];
    // Both tests end the loop instead of skipping one run. For the cut-off this relies on
    // newest-first order: once a run is too old, so are those after it.
    if (run.OSStatus >= kRunNoRunFirst) break;
    if (i >= kVlrAlwaysRuns && RunDay(run) < cutOff) break;
    ScoreRun(run, i + 1, rec, w);
  }

  const int dirtWins = dosu(kDosuDirt, 0);
  const int dirtTop2 = dirtWins + dosu(kDosuDirt, 1);
  if (w.ageOld == 4) {
    // Two wins and one second in 8 dirt runs give 0.375 and pass; the same in 9 runs give 0.333
    // and do not.
    if (dirtWins > 1 && w.dirtRuns > 0 && static_cast<double>(dirtTop2) / w.dirtRuns > 0.369 &&
        w.flatPrize <= 16000) {
      rec.Flag = 1;
    }
  } else if (w.ageOld > 4 && w.flatPrize <= 20000) {
    // The added 3 damps short records and keeps the divisor above 0. Two top-two places in 2 runs
    // give 2 / 5 = 0.4 and set the flag, two in 3 runs give 0.333 and do not. From 13 to 24 runs
    // the share must exceed 0.449.
    const double share = static_cast<double>(dirtTop2) / (w.flatRuns + 3);
    if (w.flatRuns < 13 && share > 0.349) rec.Flag = 2;
    if (w.flatRuns < 25 && share > 0.449) rec.Flag = 2;
  }
  // Set last, so it replaces a 1 or 2 from above. A win and a second among the season runs make 6
  // points, which is enough.
  if (w.seasonPoints > 5 && w.flatPrize <= 16000) rec.Flag = 3;

  if (w.aveACount > 0) rec.AveA = HalfEven(w.aveASum, w.aveACount);
  if (w.aveSCount > 0) rec.AveS = HalfEven(w.aveSSum, w.aveSCount);

  // Later steps overwrite earlier ones, so the order matters: first the lead in points, then the
  // share of good runs (3 of 4 slow-pace runs is 0.75), then the averages and high totals that
  // give grade 2.
  int s = 0, h = 0;
  if (rec.SPoint > rec.HPoint && rec.SGood > 1) s = 1;
  if (rec.HPoint > rec.SPoint && rec.HGood > 1) h = 1;
  if (rec.SRuns > 2 && static_cast<double>(rec.SGood) / rec.SRuns > 0.7) s = 1;
  if (rec.HRuns > 3 && static_cast<double>(rec.HGood) / rec.HRuns > 0.4) h = 1;
  if (w.aveSCount > 1 && rec.AveS < rec.AveA && rec.AveA < 450) h = 2;
  if (w.aveSCount > 1 && rec.AveS < rec.AveA && rec.AveA > 500) s = 2;
  if (rec.SPoint >= 50) s = 2;
  // Four good high-pace turf runs from 1800 up, each with a top-five last three furlongs, make 120
  // points; three make 90 and fall short.
  if (rec.HPoint >= 100) h = 2;
  rec.TypeNo = static_cast<uint8_t>(VlrTypeNo(s, h));
  // The recent ratings need no test of their own, since ScoreRun puts every recent rating into a
  // short or middle one as well.
  return rec.TurfShort + rec.TurfMiddle + rec.DirtShort + rec.DirtMiddle > 0;
}

// Adds one run to the record and to the working sums. A run that returns early at the time check
// below may still have given season points, but gets no rating and no pace count.
void VlrTally::ScoreRun(OS_UD& run, int position, VLRRec& rec, Work& w) {
  const int place = StrToIntZ(run.OSJyoCD.view());
  if (place < 1 || place > 10) return;
  const int month = StrToIntZ(run.OSMonth.view());
  // Has to come before the reads below, which take the course, distance and times from the loaded
  // row.
  if (run.OSStatus == kRunNotLoaded) Vlm().LoadRaceRow(run, rec.Key);
  const int kind = run.OSCourseFlags & 3;
  const int distance = run.OSKyori;
  const int thisMonth = Shared().TodayMonth;
  const int finish = run.OSKakutei;
  // This season's strong runs of a year ago.
  if (month == thisMonth + 1 || month == thisMonth + 2) {
    w.seasonPoints += finish == 1 ? 4 : finish == 2 ? 2 : finish == 3 ? 1 : 0;
  }
  if (run.OSTime == 0 || run.OSStx == 0) return;
  // A run in exactly the standard time starts at 50, and each unit faster adds 1. The two
  // adjustments move the scale from the run's own class and type to class 20, type 0, so ratings
  // from different classes can be compared.
  int rating =
      run.OSStx - run.OSTime + 50 -
      GetHoseiAdjust(run.OSClass, static_cast<CourseFlags>(kind), distance, run.OSSyubetu) +
      GetHoseiAdjust(20, static_cast<CourseFlags>(kind), distance, 0);
  const int style = run.OSKyakusitu;
  const int pci = CalcPci(run.OSTime, run.OSAgari, distance);
  const bool good =
      IsGoodLast3F(run.OSSyussoTosu, run.OSNyusen, run.OSAgariRank, run.OSTimeSa, pci);
  if (pci > 0 && run.OSTimeSa < 36) {
    w.aveASum += pci;
    ++w.aveACount;
    if (good) {
      w.aveSSum += pci;
      ++w.aveSCount;
    }
  }
  const int pace = VlrPaceClass(pci, distance, kind);
  const bool topLast3F = run.OSAgariRank >= 1 && run.OSAgariRank <= 5;
  // A good run earns 10 points in its pace class; in a high pace the last-three-furlong rank and a
  // turf distance from 1800 can raise that to 30.
  if (good) {
    if (pace == 0) {
      ++rec.HGood;
      rec.HPoint += 10;
      if (topLast3F) rec.HPoint += 10;
      if (distance >= 1800 && kind == 0) rec.HPoint += 10;
    } else if (pace == 1) {
      ++rec.MGood;
      rec.MPoint += 10;
    } else {
      ++rec.SGood;
      rec.SPoint += 10;
    }
  } else {
    // A run that was not good in a very slow race costs 10 points, or 20 in the lower half of the
    // field: 9th of 16 loses 20, 8th loses 10. SPoint can therefore go below 0.
    if (pci >= 550) {
      rec.SPoint -= 10;
      if (finish > run.OSSyussoTosu / 2) rec.SPoint -= 10;
    }
    // Adds points but no good run, so the tests on HGood are unaffected.
    if (pci <= 440 && topLast3F) rec.HPoint += 10;
  }
  // Counts the run whether good or not; these are the divisors of the good-run shares.
  ++(pace == 0 ? rec.HRuns : pace == 1 ? rec.MRuns : rec.SRuns);

  // Clearing the two low bits puts classes into groups of four: 14 becomes 12, 23 becomes 20.
  const int classBase = run.OSClass & 0xFC;
  const int raceKind = run.OSSyubetu;
  // Young dirt horses: their early runs under-rate what they can do.
  const bool youngAge = (w.ageOld == 4 && thisMonth > 8 && w.dirtRuns < 13) ||
                        (w.ageOld == 5 && thisMonth < 5 && w.dirtRuns < 16);
  if (kind == 1 && classBase < 60 && (raceKind == 11 || (raceKind == 12 && month < 8)) &&
      distance > 1000 && youngAge) {
    // The allowance shrinks as dirt runs add up: 3 for one or two runs, 2 for three or four,
    // otherwise 1. The steps below add to it. With 2 dirt runs and some prize money, a class 12
    // win over 1600 at one of the four places with style 3 gains 3 + 2 + 2 + 2 + 3 + 2 = 14.
    rating += w.dirtRuns <= 2 && w.dirtRuns >= 1 ? 3 : w.dirtRuns == 3 || w.dirtRuns == 4 ? 2 : 1;
    if (w.flatPrize > 0) {
      if (classBase == 12) {
        rating += 2;
        if (finish == 1 && distance >= 1200) {
          rating += 2;
          if (IsCentralFour(place)) rating += 2;
        }
      }
      if (classBase < 16 && distance >= 1600 && IsCentralFour(place)) rating += 3;
    }
    if (w.flatPrize > 5000 && classBase == 20) {
      rating += 2;
      if (IsCentralFour(place)) {
        rating += 1;
        if (distance >= 1600) rating += 1;
      }
    }
    if (distance == 1800) rating += 1;
    if (style >= 2 && style <= 4 && finish >= 1 && finish <= 3) rating += 2;
  }
  // Applies to turf as well as dirt, after the allowance above. Lower ratings gain more, yet no
  // two change order: 40 and 41 both become 44, 43 and 44 both become 46.
  if (w.flatPrize > 0 && classBase <= 12)
    rating += rating < 41 ? 4 : rating < 44 ? 3 : rating < 48 ? 2 : 1;

  // Takes a copy of rating, so it has to stand after the last adjustment. The stored bests start
  // at 0, which keeps a negative rating out of the unsigned fields.
  const auto raise = [rating](uint16_t& best) {
    best = static_cast<uint16_t>(IntMax(best, rating));
  };
  // A distance of exactly 1600 counts as both short and middle.
  if (distance <= 1600) raise(kind == 0 ? rec.TurfShort : rec.DirtShort);
  if (distance >= 1600) raise(kind == 0 ? rec.TurfMiddle : rec.DirtMiddle);
  // On equal ratings the earlier one in the list, the newer run, keeps its style.
  if (rating > w.best) {
    w.best = rating;
    rec.Style = static_cast<uint8_t>(style);
  }
  // Only the first four runs of the list can count as recent.
  if (position < 5 && today_ - RunDay(run) < kVlrRecentDays)
    raise(kind == 0 ? rec.TurfRecent : rec.DirtRecent);
  ++w.rated;
}

// Ages 3 to 3 at stable 1 give VLR_E3.TXT, ages 3 to 5 VLR_E3U.TXT. The high age itself is not in
// the name, so 3 to 12 writes to the same file as 3 to 5.
std::string VlrTally::OutputFileName() const {
  const char letter = tozai == 1 ? 'E' : tozai == 2 ? 'W' : 'A';
  return Shared().TextOutDir + "VLRD/" + Shared().TodayDate6.substr(0, 4) + "/VLR_" + letter +
         std::to_string(lowAge) + (lowAge != highAge ? "U" : "") + ".TXT";
}

std::string VlrRatingFileText(const std::vector<VlrHorse>& horses) {
  std::string out;
  out.reserve(horses.size() * 40);
  const auto rating = [](int value) {
    // Two characters in every case: 0 gives " -", 7 gives " 7", 104 gives "99".
    return value == 0 ? std::string(" -") : StrFormat("%2d", std::min(value, kVlrRatingMax));
  };
  for (const VlrHorse& h : horses) {
    std::string name = FitBytes(h.name, kVlrNameBytes);
    // Pads short names with spaces. The line adds up to 18 for the name, 3 for tab and flag, 12
    // for four ratings with tabs, 3 for tab and type, 2 for style and 2 for the line end, 40 bytes
    // in all.
    name.resize(kVlrNameBytes, ' ');
    out += name;
    out += '\t';
    out += h.rec.Flag != 0 ? SJ(u8"＊") : std::string(" -");
    for (const int value : {h.rec.TurfShort, h.rec.TurfMiddle, h.rec.DirtShort, h.rec.DirtMiddle}) {
      out += '\t';
      out += rating(value);
    }
    out += '\t';
    out += VlrTypeLabel(h.rec.TypeNo);
    out += h.rec.Style == 0 ? SJ(u8"逃") : std::string("  ");
    out += "\r\n";
  }
  return out;
}

// An empty tally is reported before any folder or file is touched. True only when the file was
// written.
bool VlrTally::WriteRatingFile() {
  SharedState& v = Shared();
  if (horses_.empty()) {
    v.messenger().Show(SJ(u8"有効なデータがありません"));
    return false;
  }
  const std::string name = OutputFileName();
  const std::filesystem::path path = SjisToPath(name);
  // The month folder its readers search.
  v.files().CreateFolders(path.parent_path());
  if (!WriteWholeFile(v.files(), path, VlrRatingFileText(horses_)).ok()) {
    ShowSaveFailure(name);
    return false;
  }
  v.messenger().Show(name + SJ(u8" を出力しました．"));
  return true;
}

namespace {

// Titles, column numbers and kVlrWidths run in parallel; a new column needs its entry at the same
// place in all three.
const char8_t* const kVlrTitles[kVlrColumns] = {
    u8"馬名", u8"所", u8"F",  u8"芝近", u8"芝短", u8"芝中", u8"ダ近", u8"ダ短", u8"ダ中", u8"脚",
    u8"TY",   u8"H",  u8"HC", u8"M",    u8"MC",   u8"S",    u8"SC",   u8"AveA", u8"AveS"};

// The grid's columns, by their places in the titles above.
// clang-format off
enum VlrColumn : int {
  kVlrColName = 0, kVlrColStable = 1, kVlrColFlag = 2, kVlrColTurfRecent = 3, kVlrColTurfShort = 4,
  kVlrColTurfMiddle = 5, kVlrColDirtRecent = 6, kVlrColDirtShort = 7, kVlrColDirtMiddle = 8,
  kVlrColStyle = 9, kVlrColType = 10, kVlrColH = 11, kVlrColHC = 12, kVlrColM = 13, kVlrColMC = 14,
  kVlrColS = 15, kVlrColSC = 16, kVlrColAveA = 17, kVlrColAveS = 18,
};
// clang-format on

std::string VlrRating(int value) { return value == 0 ? std::string() : StrFormat("%3d", value); }
std::string VlrRatio(int good, int runs) { return StrFormat("%2d/%2d", good, runs); }

GridCell VlrCellOf(const VlrHorse& h, int column) {
  const VLRRec& r = h.rec;
  GridCell c = ColouredCell({}, 0, vga::kWhite);
  switch (column) {
    case kVlrColName:
      c.text = h.name;
      break;
    case kVlrColStable:
      c.text = r.Stable == 1 ? SJ(u8"美") : r.Stable == 2 ? SJ(u8"栗") : std::string();
      break;
    case kVlrColFlag:
      c.text = r.Flag != 0 ? std::to_string(r.Flag) : std::string();
      break;
    case kVlrColTurfRecent:
      c.text = VlrRating(r.TurfRecent);
      break;
    case kVlrColTurfShort:
      c.text = VlrRating(r.TurfShort);
      break;
    case kVlrColTurfMiddle:
      c.text = VlrRating(r.TurfMiddle);
      break;
    case kVlrColDirtRecent:
      c.text = VlrRating(r.DirtRecent);
      break;
    case kVlrColDirtShort:
      c.text = VlrRating(r.DirtShort);
      break;
    case kVlrColDirtMiddle:
      c.text = VlrRating(r.DirtMiddle);
      break;
    case kVlrColStyle:
      // The limit of 5 keeps an unexpected style from reading past the marks.
      c.text = KyakusituMark()[std::min<size_t>(r.Style, 5)];
      break;
    case kVlrColType:
      c.text = VlrTypeName(r.TypeNo);
      // Colour groups the types whatever their strength: lime for 1 and 2, aqua for 4 and 5,
      // yellow for 6, silver text for 0.
      if (r.TypeNo == 0) c.font = vga::kSilver;
      if (r.TypeNo == 1 || r.TypeNo == 2) c.back = vga::kLime;
      if (r.TypeNo == 4 || r.TypeNo == 5) c.back = vga::kAqua;
      if (r.TypeNo == 6) c.back = vga::kYellow;
      break;
    case kVlrColH:
      c.text = StrFormat("%3d", r.HPoint);
      c.font = vga::kRed;
      break;
    case kVlrColHC:
      c.text = VlrRatio(r.HGood, r.HRuns);
      break;
    case kVlrColM:
      c.text = StrFormat("%3d", r.MPoint);
      c.font = vga::kMaroon;
      break;
    case kVlrColMC:
      c.text = VlrRatio(r.MGood, r.MRuns);
      break;
    case kVlrColS:
      c.text = StrFormat("%3d", r.SPoint);
      c.font = vga::kBlue;
      break;
    case kVlrColSC:
      c.text = VlrRatio(r.SGood, r.SRuns);
      break;
    case kVlrColAveA:
      // The averages are held in tenths, so 487 shows as 48.7.
      c.text = StrFormat("%4.1f", r.AveA / 10.0);
      c.back = vga::kAqua;
      break;
    case kVlrColAveS:
      c.text = StrFormat("%4.1f", r.AveS / 10.0);
      break;
    default:
      break;
  }
  return c;
}

}  // namespace

std::optional<GridCell> VlrGrid::TitleCell(int column) const {
  if (column < 0 || column >= kVlrColumns) return GridCell{};
  return ColouredCell(detail::SjisFromU8(kVlrTitles[column]), vga::kWhite, 0x008000);
}

// Builds the cell from the tally at each call, with nothing cached. Rows outside the list give an
// empty cell.
GridCell VlrGrid::Cell(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  return VlrCellOf(tally_.horses()[static_cast<size_t>(row)], column);
}

}  // namespace zelq
