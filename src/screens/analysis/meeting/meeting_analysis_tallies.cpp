// Tallying one race: its runners into the person tallies and runner
// classes, the race into its class tally and the totals.
#include "screens/analysis/meeting/meeting_analysis_tallies.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/horse_ages.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/running_style.h"
#include "store/race_slots.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

namespace Ra = jv::Ra;
namespace Se = jv::Se;
namespace Hr = jv::Hr;
using HrPay = jv::Field<jv::HrKind>;

// The step from one runner to the next; the length below is the part that must be present, so the
// last record need not fill its whole unit.
constexpr size_t kDrnkSeUnit = race_slots::kSeUnit;
constexpr size_t kDrnkSeLength = race_slots::kSeLineLength;

// Runner n (1-based) of a race's runner records; empty when the records end
// before it or its place holds no runner record (a blank or zero unit of the
// slot), so that a broken runner count reads no further than the records
// that are there.
std::string_view DrnkRunnerOf(std::string_view runners, int n) {
  const size_t at = static_cast<size_t>(n - 1) * kDrnkSeUnit;
  // For n below 1 the offset above has wrapped around, so n is tested before the offset is used.
  if (n < 1 || at + kDrnkSeLength > runners.size()) return {};
  const std::string_view se = runners.substr(at, kDrnkSeLength);
  return jv::RecordSpecOf(se) == "SE" ? se : std::string_view{};
}

// These runners are left out of the person tallies and runner classes. TallyRace still creates
// rows for their jockey, trainer and owner, so a row can exist with empty tallies.
bool DrnkAbnormal(const jv::RecordView<jv::SeKind>& se) {
  const char c = se.Char(Se::IJyoCD);
  return c == '1' || c == '2' || c == '3';
}

// Tracks above 29 are neither turf nor dirt and count only in the overall figures.
bool DrnkTurfTrack(int track) { return track <= 22; }
bool DrnkDirtTrack(int track) { return track >= 23 && track <= 29; }

// A runner's values that every tally of it takes.
struct DrnkRunnerValues {
  int order = 0;  // by the order basis
  int final = 0;  // the final position
  int winPay = 0;
  int placePay = 0;
};

// Finds the runner's payouts by its horse number n. Both stay 0 when it did not finish in the
// paying positions or no entry names it.
DrnkRunnerValues DrnkValuesOf(const jv::RecordView<jv::SeKind>& se, const jv::HrView& hr, int n,
                              bool byArrival) {
  DrnkRunnerValues v;
  v.final = se.Int(Se::KakuteiJyuni);
  v.order = byArrival ? se.Int(Se::NyusenJyuni) : v.final;
  // Payouts follow the final position, whatever the order basis.
  if (v.final == 1) {
    // Up to three horses can share first place, each with an entry of its own.
    for (int i = 0; i < 3; ++i) {
      if (hr.Int(Hr::PayTansyoKumi, i) == n) {
        v.winPay = hr.Int(Hr::PayTansyoPay, i);
        break;
      }
    }
  }
  if (v.final >= 1 && v.final <= 3) {
    // Entries before final - 1 belong to horses placed ahead, so a third-placed horse is looked
    // for in entries 2 to 4. The two entries beyond the third leave room for dead heats.
    for (int i = v.final - 1; i <= 4; ++i) {
      if (hr.Int(Hr::PayFukusyoKumi, i) == n) {
        v.placePay = hr.Int(Hr::PayFukusyoPay, i);
        break;
      }
    }
  }
  return v;
}

// A runner class takes the place and the payouts only.
void AddRunnerClass(DosuTally& t, const DrnkRunnerValues& r) {
  AddDosu(t.places, r.order);
  t.winPay += r.winPay;
  t.placePay += r.placePay;
}

// Adds the entries of a bet type with several payouts: the sum, a band per
// payout, the race when its first entry pays, the number of payouts.
void DrnkAddPayouts(KaisaiClassTally& t, const jv::HrView& hr, const HrPay& pay, int entries,
                    int sumAt, int table) {
  for (int i = 0; i < entries; ++i) {
    const int p = hr.Int(pay, i);
    if (p <= 0) continue;
    t.c[sumAt] += p;
    ++t.c[sumAt + 1 + PayoutBand(table, p)];
    ++t.c[sumAt + 8];
  }
  if (hr.Int(pay, 0) > 0) ++t.c[sumAt + 7];
}

}  // namespace

KAKC_RD* DrnkPersonList::Find(int32_t code) {
  const auto it = index_.find(code);
  return it == index_.end() ? nullptr : &items_[it->second];
}

const KAKC_RD* DrnkPersonList::Find(int32_t code) const {
  const auto it = index_.find(code);
  return it == index_.end() ? nullptr : &items_[it->second];
}

// The index is stored before the append, so it equals the new item's position. Call this only
// after Find has failed: for a known code the map keeps its old index and the new item could not
// be found again.
KAKC_RD& DrnkPersonList::Add(int32_t code) {
  index_.emplace(code, items_.size());
  return items_.emplace_back();
}

// Both containers must be emptied together, as the index holds positions in items_.
void DrnkPersonList::Clear() {
  items_.clear();
  index_.clear();
}

// Returns 0 when the horse is not in the index or has no usable sire code, and the caller then
// tallies no sire. The index is searched by the pedigree number without its first two digits.
int32_t SireOfRunner(std::string_view seText) {
  const jv::RecordView<jv::SeKind> se(seText);
  UmaIndexEntry horse;
  horse.UXCode = se.Text(Se::KettoNum.Part(2, 8));
  horse.UXSex = static_cast<uint8_t>(se.Int(Se::SexCD));
  if (Vlm().FindHorseByPedigreeNo(horse) < 0 || horse.UXPtr < 0) return 0;
  return std::max(horse.UXKtF1Code, 0);
}

std::string KaisaiSelKeyOfRaceKey(std::string_view raceKey) {
  return std::string(PartOf(raceKey, race_key::Year2)) +
         std::string(PartOf(raceKey, race_key::Place)) +
         std::string(PartOf(raceKey, race_key::Kaiji));
}

// Adds one accepted race to every tally. Each runner goes to its jockey, trainer, owner, sire and
// runner classes; then the race goes to its class and the totals. Calling it twice for the same
// race counts it twice.
void MeetingAnalysisTallies::TallyRace(std::string_view raText, std::string_view hrText,
                                       std::string_view runners) {
  TVLM& v = Vlm();
  const jv::RaView ra(raText);
  const jv::HrView hr(hrText);
  ++races;
  const int count = ra.Int(Ra::TorokuTosu);
  for (int n = 1; n <= count; ++n) {
    const std::string_view seText = DrnkRunnerOf(runners, n);
    // A gap ends the loop, so runners after it are not counted even if their records are there.
    if (seText.empty()) break;
    const jv::RecordView<jv::SeKind> se(seText);
    const std::string_view jockeyCode = se.Text(Se::KisyuCode);
    KAKC_RD* jockey = FindKisiTally(StrToIntZ(jockeyCode));
    if (jockey == nullptr) {
      jockey = &jockeys.Add(StrToIntZ(jockeyCode));
      // The master record is fetched only when the jockey first appears; later rides reuse the
      // row.
      jockey->header = v.GetKisiByCodeStr(jockeyCode);
    }
    TallyRunner(raText, hrText, seText, n, *jockey);
    const std::string_view trainerCode = se.Text(Se::ChokyosiCode);
    KAKC_RD* trainer = trainers.Find(StrToIntZ(trainerCode));
    if (trainer == nullptr) {
      trainer = &trainers.Add(StrToIntZ(trainerCode));
      trainer->header = v.GetChokByCodeStr(trainerCode);
    }
    TallyRunner(raText, hrText, seText, n, *trainer);
    const int ownerCode = se.Int(Se::BanusiCode);
    KAKC_RD* owner = owners.Find(ownerCode);
    if (owner == nullptr) {
      owner = &owners.Add(ownerCode);
      owner->keyCode = ownerCode;
      // Owners have no master record, so the name comes from the first runner seen for the code.
      owner->name = StripSpaces(se.Text(Se::BanusiName), 64);
    }
    TallyRunner(raText, hrText, seText, n, *owner);
    // With options.highSpeed the index search for each runner is skipped, and no sire is tallied.
    if (const int32_t number = options.highSpeed ? 0 : SireOfRunner(seText); number > 0) {
      KAKC_RD* sire = sires.Find(number);
      if (sire == nullptr) {
        sire = &sires.Add(number);
        sire->keyCode = number;
      }
      TallyRunner(raText, hrText, seText, n, *sire);
    }
    TallyRunnerClasses(raText, hrText, seText, n);
  }
  const std::string key = ClassKeyOfRace(raText);
  // A race without a class key has already counted in races and for its people, but enters no
  // class and none of the three totals.
  if (key.empty()) return;
  TallyClass(FindClassTally(key), raText, hrText, runners, count);
  TallyClass(totalAll, raText, hrText, runners, count);
  const int track = ra.Int(Ra::TrackCD);
  if (DrnkTurfTrack(track)) {
    TallyClass(totalTurf, raText, hrText, runners, count);
  } else if (DrnkDirtTrack(track)) {
    TallyClass(totalDirt, raText, hrText, runners, count);
  }
}

// Adds the runner to each section of the person it belongs to. Sections overlap: a grade 'A' turf
// race of type 11 won by the favourite goes into all, turf, favourite, special, graded and
// two-year-old.
void MeetingAnalysisTallies::TallyRunner(std::string_view raText, std::string_view hrText,
                                         std::string_view seText, int n, KAKC_RD& person) const {
  const jv::RaView ra(raText);
  const jv::RecordView<jv::SeKind> se(seText);
  if (DrnkAbnormal(se)) return;
  const DrnkRunnerValues r = DrnkValuesOf(se, jv::HrView(hrText), n, options.byArrival);
  const int starters = ra.Int(Ra::SyussoTosu);
  int prize = 0;
  // Prize money follows the final position even when places are counted by arrival. Taking six of
  // the eight digits divides by 100: "00510000" becomes 5100.
  if (r.final >= 1 && r.final <= 5) prize = se.Int(Se::Honsyokin.Part(0, 6));
  if (r.final >= 1 && r.final <= 3 && options.addedPrize) {
    // Brought to the same unit as the main prize, but rounded instead of cut: 1260 adds 13.
    prize += static_cast<int>(std::nearbyint(se.Int(Se::Fukasyokin) / 100.0));
  }
  const int odds = se.Int(Se::Odds);
  const int popularity = se.Int(Se::Ninki);
  auto add = [&](int section) {
    AddDosuTally(person.sections[section], r.order, prize, odds, popularity, r.placePay, r.winPay,
                 starters);
  };
  using namespace drnk_section;
  add(kAll);
  const int track = ra.Int(Ra::TrackCD);
  if (DrnkTurfTrack(track)) {
    add(kTurf);
  } else if (DrnkDirtTrack(track)) {
    add(kDirt);
  }
  if (popularity == 1) add(kFavourite);
  const char grade = ra.Char(Ra::GradeCD);
  // Ordinary and special split all races between them; graded races are counted in special and
  // again in graded.
  add(grade == ' ' || grade == '\0' ? kOrdinary : kSpecial);
  if (grade >= 'A' && grade <= 'D') add(kGraded);
  const int type = ra.Int(Ra::SyubetuCD);
  if (type == 11 || type == 21) add(kTwoYearOld);
  if (type == 12 || type == 22) add(kThreeYearOld);
}

// Adds the runner to one block of each grouping: 0 all, 1-2 sex, 3-5 area, 6-11 age, 12-18 carried
// weight, 19-25 carried weight adjusted for sex, 26-34 body weight. Some groupings leave a runner
// out when its value does not fit.
void MeetingAnalysisTallies::TallyRunnerClasses(std::string_view raText, std::string_view hrText,
                                                std::string_view seText, int n) {
  const jv::RaView ra(raText);
  const jv::RecordView<jv::SeKind> se(seText);
  if (DrnkAbnormal(se)) return;
  const DrnkRunnerValues r = DrnkValuesOf(se, jv::HrView(hrText), n, options.byArrival);
  auto add = [&](int block) { AddRunnerClass(runnerClasses[static_cast<size_t>(block)], r); };
  add(0);
  const bool female = se.Char(Se::SexCD) == '2';
  // Races for one sex only say nothing about the sexes.
  const char symbol = ra.Char(Ra::KigoCD.Part(1, 1));
  if (symbol != '1' && symbol != '2' && symbol != '3') add(female ? 2 : 1);
  const int area = se.Int(Se::TozaiCD);
  if (area == 1) add(3);
  if (area == 2) add(4);
  if (area == 3 || area == 4) add(5);
  // Ages of 8 and above share block 11; age 3 goes to block 6, and younger horses to no age block.
  const int age =
      std::min(UmaAgeAtYearOld(se.Text(Se::KettoNum.Part(2, 8)), se.Text(Se::Year.Part(2, 2))), 8);
  if (age >= 3) add(6 + age - 3);
  const int carried = se.Int(Se::Futan);
  int band = 6;
  // The limits run 490, 510 and so on to 590, each included in its band; anything heavier stays in
  // band 6. A weight of 550 is band 3, block 15.
  for (int b = 0, limit = 490; b < 6; ++b, limit += 20) {
    if (carried <= limit) {
      band = b;
      break;
    }
  }
  add(12 + band);
  // A female counts one band higher, up to band 6, so that 550 falls in block 23 for her and in
  // block 22 for the others.
  add(19 + (female ? std::min(band + 1, 6) : band));
  const int weight = se.Int(Se::BaTaijyu);
  // Steps of 20 from 400: 399 goes to block 26, 400 to 27, 480 to 31, and 540 or more to 34. A
  // weight recorded as 0 also lands in block 26.
  add(26 + (weight < 400 ? 0 : std::min((weight - 400) / 20 + 1, 8)));
}

// Joins place, surface, distance, age and class into nine characters: place 05, track 23, 1600 m,
// age digit 2 and condition 5 give "051160012". Regroup and the CSV texts cut the key by position,
// so its layout must not change. Empty when the race fits no class.
std::string MeetingAnalysisTallies::ClassKeyOfRace(std::string_view raText) {
  const jv::RaView ra(raText);
  const std::string_view trackText = ra.Text(Ra::TrackCD);
  if (trackText.starts_with('5')) return {};
  const int track = StrToIntZ(trackText);
  // Narrower than DrnkDirtTrack, which also takes tracks 27 and 28.
  const char* surface = (track >= 23 && track <= 26) || track == 29 ? "1" : "0";
  const char* age = nullptr;
  switch (ra.Char(Ra::SyubetuCD.Part(1, 1))) {
    case '1':
      age = "0";
      break;
    case '2':
      age = "1";
      break;
    case '3':
    case '4':
      age = "2";
      break;
    default:
      return {};
  }
  const int condition = ra.Int(Ra::JyokenCD, 4);
  const char* cls = nullptr;
  if (condition == 701 || condition == 702) {
    cls = "0";
  } else if (condition == 703) {
    cls = "1";
  } else if (condition >= 4 && condition <= 6) {
    cls = "2";
  } else if (condition >= 8 && condition <= 11) {
    cls = "3";
  } else if (condition >= 14 && condition <= 17) {
    cls = "4";
  } else if (condition == 999) {
    cls = "5";
  } else {
    // A condition between the ranges, such as 7 or 12, has no class and keeps the race out of the
    // class tallies.
    return {};
  }
  return std::string(ra.Text(Ra::JyoCD)) + surface + std::string(ra.Text(Ra::Kyori)) + age + cls;
}

void MeetingAnalysisTallies::TallyClass(KaisaiClassTally& t, std::string_view raText,
                                        std::string_view hrText, std::string_view runners,
                                        int count) const {
  using namespace drnk_class;
  const jv::HrView hr(hrText);
  // Set on the totals too, so a total carries the key of the last race added to it.
  t.key = ClassKeyOfRace(raText);
  ++t.races;
  // Only the first win payout is used, so a dead heat still adds one payout and one band for the
  // race.
  const int win = hr.Int(Hr::PayTansyoPay, 0);
  t.winSum += win;
  ++t.c[kWinBands + PayoutBand(drnk_band::kWin, win)];
  // A race without a quinella payout (before it was sold) counts by its
  // bracket quinella.
  int quinella = hr.Int(Hr::PayUmarenPay, 0);
  if (quinella == 0) quinella = hr.Int(Hr::PayWakurenPay, 0);
  t.c[kQuinellaSum] += quinella;
  ++t.c[kQuinellaBands + PayoutBand(drnk_band::kQuinella, quinella)];
  // The number is how many payout entries the record holds for the bet type; each paid entry is
  // counted.
  DrnkAddPayouts(t, hr, Hr::PayWakurenPay, 3, kBracketSum, drnk_band::kBracket);
  DrnkAddPayouts(t, hr, Hr::PayWidePay, 5, kWideSum, drnk_band::kWide);
  DrnkAddPayouts(t, hr, Hr::PayUmatanPay, 6, kExactaSum, drnk_band::kExacta);
  DrnkAddPayouts(t, hr, Hr::PaySanrenpukuPay, 3, kTrioSum, drnk_band::kTrio);
  DrnkAddPayouts(t, hr, Hr::PaySanrentanPay, 6, kTrifectaSum, drnk_band::kTrifecta);
  for (int n = 1; n <= count; ++n) {
    const std::string_view seText = DrnkRunnerOf(runners, n);
    if (seText.empty()) break;
    const jv::RecordView<jv::SeKind> se(seText);
    const int order = options.byArrival ? se.Int(Se::NyusenJyuni) : se.Int(Se::KakuteiJyuni);
    // Every runner placed first or second counts, so a dead heat can add more than two runners for
    // one race.
    if (order != 1 && order != 2) continue;
    const int popularity = se.Int(Se::Ninki);
    // Popularity 3 goes to the third counter. The eighth takes 8, everything beyond it and a
    // missing popularity.
    ++t.c[kPopularity + (popularity >= 1 && popularity <= 8 ? popularity - 1 : 7)];
    const int style =
        CalcKyakusitu(se.Int(Se::Jyuni2c), se.Int(Se::Jyuni3c), se.Int(Se::Jyuni4c), count);
    // A style beyond the last counted one is left out, so these counters can add up to less than
    // the popularity counters.
    if (style <= kKyakusituMakuri) ++t.c[kRunStyle + style];
    const int frame = se.Int(Se::Wakuban);
    if (frame >= 1 && frame <= 8) ++t.c[kFrame + frame - 1];
  }
}

// The map holds positions, which stay right as classes grows; sorting or removing entries of
// classes would break the lookup. When the key is known, emplace changes nothing and returns its
// stored position.
KaisaiClassTally& MeetingAnalysisTallies::FindClassTally(const std::string& key) {
  const auto [it, added] = classIndex_.emplace(key, classes.size());
  if (added) classes.emplace_back().key = key;
  return classes[it->second];
}

DosuTally MeetingAnalysisTallies::SectionOf(const KAKC_RD& person, int tag) {
  return person.sections[static_cast<size_t>(SectionOfTag(tag))];
}

// The class list and its index must go together, or old positions would point past the end of the
// empty list. The options are kept.
void MeetingAnalysisTallies::ClearTallies() {
  jockeys.Clear();
  trainers.Clear();
  owners.Clear();
  sires.Clear();
  classes.clear();
  classIndex_.clear();
  grouped.clear();
  runnerClasses = {};
  totalAll = totalTurf = totalDirt = KaisaiClassTally{};
  races = 0;
  meetings.clear();
  requestedRaceKeys.clear();
  talliedRaceKeys.clear();
}

// Builds grouped anew from classes, which stays unchanged, so switching between groupings never
// adds up twice. Groups stand in the order in which their first member appears.
void MeetingAnalysisTallies::Regroup(size_t from, size_t length) {
  grouped.clear();
  std::unordered_map<std::string, size_t> at;
  for (const KaisaiClassTally& t : classes) {
    // substr throws when the start lies past the end; the min turns a short key into an empty
    // group key instead.
    const std::string key = t.key.substr(std::min(from, t.key.size()), length);
    const auto [it, added] = at.emplace(key, grouped.size());
    if (added) {
      grouped.push_back(t);  // a new group starts as a full copy of its first member
    } else {
      AddClassTally(grouped[it->second], t);
    }
  }
}

// The first seven characters are place, surface and distance, the last two age and class.
// "051160012" and "051160024" share a course but not a condition.
void MeetingAnalysisTallies::GroupByCourse() { Regroup(0, 7); }
void MeetingAnalysisTallies::GroupByCondition() { Regroup(7, 2); }

}  // namespace zelq
