// The marking commands over the rows of each race (the heaviest or lightest
// weight carried, the time behind the race's best time in the list) and the
// spreading of the marks to the rows that share a race, meeting, day or
// course with a marked row.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/horse_ages.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weight_for_age.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_row_marker.h"

namespace zelq {
namespace {

// Rows after a row that the weight and time commands take into its race.
constexpr size_t kRaceGroupReach = 28;
// The weight-for-age difference is shifted by 50.0 kg to stay positive.
constexpr int kWeightShift = 500;
// The filly allowance of "牝馬２キロ増", tenths of a kg.
constexpr int kFillyAllowance = 20;
constexpr uint8_t kSexFilly = 2;

// Calls `each(begin, end)` for every group of rows of one race: a row and
// the rows right after it with its race key, at most 28 of them.
template <class Each>
void ForEachRaceGroup(MarkPass& p, Each each) {
  const std::vector<OS_UD>& rows = p.rows();
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const OS_UD& r : rows) keys.push_back(RunRaceKey(r));
  for (size_t s = 0; s < rows.size();) {
    const size_t reach = std::min(rows.size(), s + kRaceGroupReach + 1);
    size_t end = s + 1;
    while (end < reach && keys[end] == keys[s]) ++end;
    each(s, end);
    for (size_t k = s; k < end; ++k) p.Step(k);
    s = end;
  }
}

// The key that "マーク済みのデータと一致するデータをマーク" compares, by tag.
std::string SpreadKey(const OS_UD& r, int tag) {
  switch (tag) {
    case kMarkedSameRace:
      return RunRaceKey(r);
    case kMarkedSameMeeting:
      return r.OSJyoCD.str() + r.OSYear.str() + r.OSKai;
    case kMarkedSameDay:
      return RunDate6(r);
    case kMarkedSameDayPlace:
      return RunDate6(r) + r.OSJyoCD.str();
    default:
      return r.OSJyoCD.str() + StrFormat("%4.4d%3.3d", r.OSKyori, r.OSTrackCD);
  }
}

}  // namespace

int RowMarker::mmMarkKinryouClick(int tag) {
  const bool lightest = tag / 10 == 1;
  const int how = tag % 10;
  if (tag < 0 || tag / 10 > 1 || how > 2) return 0;
  // The value compared, in tenths of a kg; the sex, birth date and place
  // come from the loaded horse data (none: not a filly, no weight for age).
  const auto value = [&](const OS_UD& r) {
    if (how == 0) return static_cast<int>(r.OSFutan);
    int index = 0;
    const TUList* horse = data.source->FindGroupHorse(r.OSUma.UXCode.view(), &index);
    const uint8_t sex = horse != nullptr ? horse->Entry.UXSex : 0;
    if (how == 1) return r.OSFutan + (sex == kSexFilly ? kFillyAllowance : 0);
    const int age = UmaAgeAtYear(r.OSUma.UXCode.view(), r.OSYear.view());
    const int kg =
        CalcBareiKinryo(age, sex, r.OSCourseFlags,
                        horse != nullptr ? horse->Entry.UXBirth.view() : std::string_view(),
                        horse != nullptr ? std::string_view(horse->Birthplace) : std::string_view(),
                        RunDate6(r), r.OSKyori, r.OSClass, r.OSSyubetu);
    return kg > 0 ? r.OSFutan + kWeightShift - 10 * kg : 0;
  };
  MarkCourse c;
  c.progress = true;
  c.pass = [&](MarkPass& p) {
    std::vector<int> v;
    ForEachRaceGroup(p, [&](size_t begin, size_t end) {
      v.clear();
      for (size_t k = begin; k < end; ++k) v.push_back(value(p.rows()[k]));
      int best = 0;
      for (const int x : v) {
        if (!lightest) {
          best = std::max(best, x);
        } else if (x != 0 && (best == 0 || x < best)) {
          best = x;
        }
      }
      for (size_t k = begin; k < end; ++k) {
        if (v[k - begin] == best) p.Mark(k);
      }
    });
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkChakusaClick(int) {
  int low = 0, high = 9999;
  MarkCourse c;
  c.progress = true;
  c.input = [&] {
    return AskMarkTenths(low, high, 0, 9999,
                         SJ(u8"最先着入線馬との着差タイムの範囲を指定して下さい"));
  };
  // The best time is the smallest of the race's rows in the list.
  c.pass = [&](MarkPass& p) {
    ForEachRaceGroup(p, [&](size_t begin, size_t end) {
      int best = 0;
      for (size_t k = begin; k < end; ++k) {
        const int t = p.rows()[k].OSTime;
        if (t != 0 && (best == 0 || t < best)) best = t;
      }
      for (size_t k = begin; k < end; ++k) {
        const int t = p.rows()[k].OSTime;
        if (t != 0 && t - best >= low && t - best <= high) p.Mark(k);
      }
    });
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkMarkedRaceClick(int tag) {
  if (tag < kMarkedSameRace || tag > kMarkedSameCourse) return 0;
  MarkCourse c;
  c.progress = true;
  c.pass = [&](MarkPass& p) {
    std::vector<std::string> keys;
    for (const OS_UD& r : p.rows()) {
      if ((r.OSRowFlag & kRowFlagMarked) != 0) keys.push_back(SpreadKey(r, tag));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (size_t i = 0; i < p.rows().size(); ++i) {
      if (!keys.empty() &&
          std::binary_search(keys.begin(), keys.end(), SpreadKey(p.rows()[i], tag)))
        p.Mark(i);
      p.Step(i);
    }
    return true;
  };
  return Run(c).marked;
}

}  // namespace zelq
