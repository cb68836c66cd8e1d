/*
 * Turns the drawn runners on show into sorted, distinct text lines for one bet mode.
 * BuildAdenBetLines groups them by race in display order, then passes each in turn as the leading
 * runner `a` to AblBuilder, whose Pairs and Triples walk that runner's race for partners. The
 * walks compare `row` to tell who was shown first, so the race lists must stay in display order.
 * Repeats are dropped partly while adding and finally by the sort and unique pass.
 */
#include "screens/analysis/card_analysis/aden_bet_lines.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_set>

#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_item_text.h"

namespace zelq {
namespace {

// `row` settles identity and order, `number` is what gets printed. The walks test both, because
// two rows may carry the same number.
struct AblRunner {
  int row = 0;  // display position
  int number = 0, entries = 0;
};

class AblBuilder {
 public:
  AblBuilder(int mode, std::vector<std::string>* lines) : mode_(mode), lines_(lines) {}

  // Adds the line unless the list holds it (`once`) or always.
  void Add(const std::string& key, const std::string& tail, bool once) {
    std::string line = key + tail;
    // With `once` false repeats go into the list and are left to the caller's unique pass.
    if (once && !seen_.insert(line).second) return;
    if (!once) seen_.insert(line);
    lines_->push_back(std::move(line));
  }

  // Padded to two digits (5 gives "05"), so the lines have fixed columns and sort in number order.
  static std::string Two(int n) { return StrFormat("%2.2d", n); }
  static std::string Pair(char type, int x, int y) {
    return std::string(" ") + type + Two(std::min(x, y)) + Two(std::max(x, y));
  }
  // Ascending order makes all six arrangements of a trio one text: 9, 2, 5 gives " 6020509".
  static std::string Trio(int x, int y, int z) {
    std::array<int, 3> v{x, y, z};
    std::sort(v.begin(), v.end());
    return " 6" + Two(v[0]) + Two(v[1]) + Two(v[2]);
  }
  // Different horses may map to the same bracket pair, or both to one bracket, so callers add
  // these with `once` and without the same-number test.
  static std::string Brackets(const AblRunner& a, const AblRunner& b) {
    return Pair('2', UmabanToWaku(a.number, a.entries), UmabanToWaku(b.number, b.entries));
  }

  void Pairs(const std::string& key, const AblRunner& a, const std::vector<AblRunner>& race) {
    const bool flow = mode_ >= kBetUmarenFlow;
    for (const AblRunner& b : race) {
      if (b.row == a.row) continue;
      // `race` is in row order, so for any runner but the first shown this returns at the first
      // element. A flow therefore comes from one leading runner, while a box lets every runner
      // lead.
      if (flow && b.row < a.row) return;
      const bool same = a.number == b.number;
      // Races with fewer than 9 entries get no bracket lines.
      const bool brackets = a.entries >= 9;
      switch (mode_) {
        case kBetUmarenBox:
        case kBetUmarenFlow:
          if (!same) Add(key, Pair('3', a.number, b.number), true);
          break;
        case kBetWakurenBox:
        case kBetWakurenFlow:
          if (brackets) Add(key, Brackets(a, b), true);
          break;
        case kBetUmatanBox:
        case kBetUmatanFlow:
          if (!same) Add(key, " 5" + Two(a.number) + Two(b.number), true);
          break;
        case kBetWideBox:
        case kBetWideFlow:
          if (!same) Add(key, Pair('4', a.number, b.number), true);
          break;
        case kBetAllFlows:
        case kBetAllFlowsButTrifecta:
          if (!same) {
            Add(key, " 5" + Two(a.number) + Two(b.number), true);
            Add(key, Pair('3', a.number, b.number), true);
            Add(key, Pair('4', a.number, b.number), true);
          }
          if (brackets) Add(key, Brackets(a, b), true);
          break;
        default:
          break;
      }
    }
  }

  void Triples(const std::string& key, const AblRunner& a, const std::vector<AblRunner>& race) {
    const bool flow = mode_ != kBetTrioBox && mode_ != kBetTrifectaBox;
    // These two modes fix the second place as well as the first.
    const bool second = mode_ == kBetTrifectaOne || mode_ == kBetTrifectaTwoFixed;
    for (const AblRunner& b : race) {
      if (b.row == a.row) continue;
      if (flow && b.row < a.row) return;
      if (b.number == a.number) continue;
      for (const AblRunner& c : race) {
        if (c.row == a.row || c.row == b.row) continue;
        // The third shown runner as `b` meets the second one here and stops, so only the second
        // shown runner can fill second place.
        if (second && c.row < b.row) break;
        if (c.number == a.number || c.number == b.number) continue;
        const std::string trifecta = " 7" + Two(a.number) + Two(b.number) + Two(c.number);
        switch (mode_) {
          case kBetTrioBox:
          case kBetTrioFlow:
            // A trio box reaches each trio six times; 18 runners push 4896 lines, which the final
            // unique pass cuts to 816.
            Add(key, Trio(a.number, b.number, c.number), false);
            break;
          case kBetTrifectaBox:
          case kBetTrifectaFlow:
          case kBetTrifectaTwoFixed:
            Add(key, trifecta, false);
            break;
          case kBetTrifectaOne:
            Add(key, trifecta, false);
            break;
          case kBetAllFlows:
            Add(key, trifecta, true);
            Add(key, Trio(a.number, b.number, c.number), true);
            break;
          case kBetAllFlowsButTrifecta:
            Add(key, Trio(a.number, b.number, c.number), true);
            break;
          default:
            break;
        }
        // One line is enough here: rows showing 5, 2, 9 give " 7050209" and nothing else.
        if (mode_ == kBetTrifectaOne) break;
      }
    }
  }

 private:
  int mode_;
  std::vector<std::string>* lines_;
  std::unordered_set<std::string> seen_;
};

bool AblPairMode(int m) {
  // The range tests rely on the pair modes being numbered without gaps. The two batch modes pass
  // both this test and AblTripleMode, so they run both walks.
  return (m >= kBetUmarenBox && m <= kBetWideBox) || (m >= kBetUmarenFlow && m <= kBetWideFlow) ||
         m == kBetAllFlows || m == kBetAllFlowsButTrifecta;
}
bool AblTripleMode(int m) {
  return m == kBetTrioBox || m == kBetTrifectaBox || m == kBetTrioFlow || m == kBetTrifectaFlow ||
         m == kBetTrifectaOne || m == kBetTrifectaTwoFixed || m == kBetAllFlows ||
         m == kBetAllFlowsButTrifecta;
}

}  // namespace

bool BuildAdenBetLines(const CardAnalysis& a, int mode, std::vector<std::string>* lines,
                       const std::function<bool()>& stopped) {
  lines->clear();
  // The drawn shown runners by their 12-character key, in display order.
  std::vector<std::pair<std::string, AblRunner>> shown;
  std::map<std::string, std::vector<AblRunner>> races;
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    if (at < 0) continue;
    const TADen& d = a.Runners[static_cast<size_t>(at)];
    // Undrawn runners are left out before grouping, so the first drawn runner shown leads a flow.
    if (d.Waku == 0) continue;
    AblRunner runner{r, d.Umaban, d.Entries};
    std::string key = AdenRaceKey(a, d) + d.MonthDay;
    races[key].push_back(runner);
    shown.emplace_back(std::move(key), runner);
  }
  AblBuilder b(mode, lines);
  for (const auto& [key, runner] : shown) {
    // Asked before each runner and once more after the clean-up; a stop leaves the caller an empty
    // list, never a partial one.
    if (stopped && stopped()) {
      lines->clear();
      return false;
    }
    if (mode == kBetWinOnly || mode == kBetWinPlace)
      b.Add(key, " 0" + AblBuilder::Two(runner.number), false);
    if (mode == kBetPlaceOnly || mode == kBetWinPlace)
      b.Add(key, " 1" + AblBuilder::Two(runner.number), false);
    const std::vector<AblRunner>& race = races[key];
    if (AblPairMode(mode)) b.Pairs(key, runner, race);
    if (AblTripleMode(mode)) b.Triples(key, runner, race);
  }
  std::sort(lines->begin(), lines->end());
  lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
  if (stopped && stopped()) {
    lines->clear();
    return false;
  }
  return true;
}

}  // namespace zelq
