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
    if (once && !seen_.insert(line).second) return;
    if (!once) seen_.insert(line);
    lines_->push_back(std::move(line));
  }

  static std::string Two(int n) { return StrFormat("%2.2d", n); }
  static std::string Pair(char type, int x, int y) {
    return std::string(" ") + type + Two(std::min(x, y)) + Two(std::max(x, y));
  }
  static std::string Trio(int x, int y, int z) {
    std::array<int, 3> v{x, y, z};
    std::sort(v.begin(), v.end());
    return " 6" + Two(v[0]) + Two(v[1]) + Two(v[2]);
  }
  static std::string Brackets(const AblRunner& a, const AblRunner& b) {
    return Pair('2', UmabanToWaku(a.number, a.entries), UmabanToWaku(b.number, b.entries));
  }

  void Pairs(const std::string& key, const AblRunner& a, const std::vector<AblRunner>& race) {
    const bool flow = mode_ >= 24;
    for (const AblRunner& b : race) {
      if (b.row == a.row) continue;
      if (flow && b.row < a.row) return;
      const bool same = a.number == b.number;
      const bool brackets = a.entries >= 9;
      switch (mode_) {
        case 4:
        case 24:
          if (!same) Add(key, Pair('3', a.number, b.number), true);
          break;
        case 5:
        case 25:
          if (brackets) Add(key, Brackets(a, b), true);
          break;
        case 6:
        case 26:
          if (!same) Add(key, " 5" + Two(a.number) + Two(b.number), true);
          break;
        case 7:
        case 27:
          if (!same) Add(key, Pair('4', a.number, b.number), true);
          break;
        case 50:
        case 51:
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
    const bool flow = mode_ != 8 && mode_ != 9;
    const bool second = mode_ == 40 || mode_ == 41;
    for (const AblRunner& b : race) {
      if (b.row == a.row) continue;
      if (flow && b.row < a.row) return;
      if (b.number == a.number) continue;
      for (const AblRunner& c : race) {
        if (c.row == a.row || c.row == b.row) continue;
        if (second && c.row < b.row) break;
        if (c.number == a.number || c.number == b.number) continue;
        const std::string trifecta = " 7" + Two(a.number) + Two(b.number) + Two(c.number);
        switch (mode_) {
          case 8:
          case 28:
            Add(key, Trio(a.number, b.number, c.number), false);
            break;
          case 9:
          case 29:
          case 41:
            Add(key, trifecta, false);
            break;
          case 40:
            Add(key, trifecta, false);
            break;
          case 50:
            Add(key, trifecta, true);
            Add(key, Trio(a.number, b.number, c.number), true);
            break;
          case 51:
            Add(key, Trio(a.number, b.number, c.number), true);
            break;
          default:
            break;
        }
        if (mode_ == 40) break;
      }
    }
  }

 private:
  int mode_;
  std::vector<std::string>* lines_;
  std::unordered_set<std::string> seen_;
};

bool AblPairMode(int m) { return (m >= 4 && m <= 7) || (m >= 24 && m <= 27) || m == 50 || m == 51; }
bool AblTripleMode(int m) {
  return m == 8 || m == 9 || m == 28 || m == 29 || m == 40 || m == 41 || m == 50 || m == 51;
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
    if (d.Waku == 0) continue;
    AblRunner runner{r, d.Umaban, d.Entries};
    std::string key = AdenRaceKey(a, d) + d.MonthDay;
    races[key].push_back(runner);
    shown.emplace_back(std::move(key), runner);
  }
  AblBuilder b(mode, lines);
  for (const auto& [key, runner] : shown) {
    if (stopped && stopped()) {
      lines->clear();
      return false;
    }
    if (mode == 1 || mode == 3) b.Add(key, " 0" + AblBuilder::Two(runner.number), false);
    if (mode == 2 || mode == 3) b.Add(key, " 1" + AblBuilder::Two(runner.number), false);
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
