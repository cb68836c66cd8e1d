#pragma once
// Checks that generated seasons keep the racing rules the program itself
// applies, read back from their records as the program would get them: each
// payout is one the program's sale rules sell (intake/odds/sale_rules.h) and
// each sold bet type is paid, every payout names the runners the results
// put there, and each WIN5 day (WF) lies on a Sunday from the first WIN5
// day, names races of that day, pays their winners and hands its carry-over
// on to the next. Seasons are given in order, one at a time, so that a long
// span is checked without holding it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devtools/season_generator.h"

namespace zelq::devtools {

class SeasonRuleCheck {
 public:
  void Add(const GeneratedSeason& season);

  // The first problems found (at most kKeptProblems), and how many in all.
  static constexpr size_t kKeptProblems = 20;
  const std::vector<std::string>& problems() const { return problems_; }
  int64_t problemCount() const { return problemCount_; }

  int64_t races() const { return races_; }
  // Races that paid each bet type, by the record's name of it ("Tansyo",
  // "Sanrentan", ...).
  const std::map<std::string, int64_t>& paid() const { return paid_; }
  int64_t win5Days() const { return win5Days_; }
  int64_t win5NoHit() const { return win5NoHit_; }
  int64_t win5Capped() const { return win5Capped_; }

 private:
  void Fail(const std::string& what);

  std::vector<std::string> problems_;
  int64_t problemCount_ = 0;
  int64_t races_ = 0;
  std::map<std::string, int64_t> paid_;
  int64_t win5Days_ = 0, win5NoHit_ = 0, win5Capped_ = 0;
  bool haveCarry_ = false;
  int64_t carry_ = 0;  // the carry-over out of the last WIN5 seen
};

}  // namespace zelq::devtools
