/*
 * Builds bet lines or race ids from a range of race list rows and passes them to the simulation
 * through a screen request. Both builders check the range first, then let RangeRows work out the
 * race id of each row, and collect their results in a set, which sorts them and drops duplicates.
 * The tag steers both: its hundreds digit filters rows, its last two digits choose the bet kind.
 */
#include "screens/racelist/dlog_simx_handoff.h"

#include <set>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/race_keys.h"

namespace zelq {
namespace {

// Keeps a reference to the caller's rows, so it must not outlive them. At and Eligible take
// indexes into the whole list, while ids starts at the range's first row.
struct RangeRows {
  const std::vector<OS_UD>& rows;
  bool markedOnly;
  std::vector<std::string> ids;  // race id of each row of the range

  // Tag 105 gives 105 / 100 % 10 = 1, marked rows only, with bet kind 5. The range must have
  // passed ValidRange, since At does no bounds check.
  RangeRows(const std::vector<OS_UD>& r, int first, int last, int tag)
      : rows(r), markedOnly(tag / 100 % 10 == 1) {
    for (int i = first; i <= last; ++i) ids.push_back(RaceKeyToRaceId(RunRaceKey(At(i)), At(i).OSMonth.str() + At(i).OSDay.str()));
  }
  const OS_UD& At(int i) const { return rows[static_cast<size_t>(i)]; }
  bool Eligible(int i) const { return !markedOnly || (At(i).OSRowFlag & kRowFlagMarked) != 0; }
};

// Also refuses an empty list, because last would have to be below 0 while first is at least 0.
bool ValidRange(const std::vector<OS_UD>& rows, int first, int last) {
  return first >= 0 && first <= last && last < static_cast<int>(rows.size());
}

// Ends the progress bar however the walk ends.
struct ProgressScope {
  int divisor;
  explicit ProgressScope(int first, int last) : divisor(Vlm().BeginProgress(last, first)) {}
  ~ProgressScope() { Vlm().EndProgress(); }
  // Scales the row index by the divisor BeginProgress returned: row 250 with divisor 10 is
  // position 25.
  void At(int i) const { Vlm().SetProgressPosition(i / divisor); }
};

}  // namespace

std::vector<std::string> SimxBetLines(const std::vector<OS_UD>& rows, int first, int last, int tag) {
  std::set<std::string> lines;
  if (!ValidRange(rows, first, last)) return {};
  const RangeRows r(rows, first, last, tag);
  // Kinds without a branch below, such as 2 or 8, give an empty result.
  const int kind = tag % 100;
  const std::string head = ",0," + std::to_string(kind) + ",";
  auto id = [&](int i) -> const std::string& { return r.ids[static_cast<size_t>(i - first)]; };
  auto num = [&](int i) { return r.At(i).OSUmaban.str(); };
  // Takes the race id from row i alone, so the rows in order must belong to that race. Rows
  // numbered 3 and 7 under kind 4 give the race id followed by ",0,4,3,7".
  auto add = [&](int i, std::initializer_list<int> order) {
    std::string line = id(i) + head;
    bool firstNum = true;
    for (int k : order) {
      if (!firstNum) line += ",";
      line += num(k);
      firstNum = false;
    }
    lines.insert(line);
  };
  if (kind == 0 || kind == 1) {
    for (int a = first; a <= last; ++a) {
      if (r.Eligible(a)) add(a, {a});
    }
  } else if (kind >= 3 && kind <= 5) {
    ProgressScope progress(first, last);
    for (int a = first; a < last; ++a) {
      progress.At(a);
      if (!r.Eligible(a)) continue;
      for (int b = a + 1; b <= last; ++b) {
        // Left-out rows are stepped over before the race is compared, so an unmarked row does not
        // end the block.
        if (!r.Eligible(b)) continue;
        // Pairs rely on a race's runners standing together: the first eligible row of another race
        // ends the search for a.
        if (id(b) != id(a)) break;
        add(a, {a, b});
        // Kind 5 takes both orders, so three runners give six lines instead of three.
        if (kind == 5) add(a, {b, a});
      }
    }
  } else if (kind == 6 || kind == 7) {
    ProgressScope progress(first, last);
    // Leaves room for two more rows after a; a range of fewer than three rows never enters the
    // loop.
    for (int a = first; a < last - 1; ++a) {
      progress.At(a);
      if (!r.Eligible(a)) continue;
      for (int b = a + 1; b < last; ++b) {
        if (!r.Eligible(b)) continue;
        if (id(b) != id(a)) break;
        for (int c = b + 1; c <= last; ++c) {
          if (!r.Eligible(c)) continue;
          if (id(c) != id(b)) break;
          add(a, {a, b, c});
          if (kind != 7) continue;
          // The five orders besides a, b, c. Four runners make four triples, hence 24 lines for
          // kind 7.
          for (std::initializer_list<int> order : {std::initializer_list<int>{b, a, c}, {a, c, b}, {b, c, a}, {c, a, b}, {c, b, a}}) {
            add(a, order);
          }
        }
      }
    }
  }
  return {lines.begin(), lines.end()};
}

std::vector<std::string> SimxRaceIds(const std::vector<OS_UD>& rows, int first, int last, int tag) {
  std::set<std::string> ids;
  if (!ValidRange(rows, first, last)) return {};
  const RangeRows r(rows, first, last, tag);
  ProgressScope progress(first, last);
  std::string added;
  for (int i = first; i <= last; ++i) {
    progress.At(i);
    if (!r.Eligible(i)) continue;
    const std::string& id = r.ids[static_cast<size_t>(i - first)];
    // Saves an insert for neighbouring rows of one race; the set still catches a race that returns
    // further down.
    if (id == added) continue;
    ids.insert(id);
    added = id;
  }
  return {ids.begin(), ids.end()};
}

void mmSimxClick(const std::vector<OS_UD>& rows, bool inRange, int first, int last, int tag, const OpenContext& ctx) {
  if (!inRange) return;
  // The request goes out even when no row qualified, then with an empty list.
  Vlm().Screens().Call(SimulateRacesReq{SimxBetLines(rows, first, last, tag)}, ctx);
}

void mmSimxAllClick(const std::vector<OS_UD>& rows, bool inRange, int first, int last, int tag,
                    const OpenContext& ctx) {
  if (!inRange) return;
  // The ids do not carry the bet kind, so it travels beside them.
  Vlm().Screens().Call(SimulateAllRacesReq{tag % 100, SimxRaceIds(rows, first, last, tag)}, ctx);
}

}  // namespace zelq
