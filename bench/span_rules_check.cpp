// Checks a generated span against the racing rules the program applies
// (devtools/season_checks.h), a season at a time, and prints what it
// checked: a long span (thirty years of full seasons) is too slow for the
// test suite and is run by hand.
//
//   zelq_span_rules_check FROM TO [SEED] [--small]
//
// Exits 1 when a rule is broken (the first problems are printed).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "devtools/season_checks.h"
#include "devtools/season_span.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zelq_span_rules_check FROM TO [SEED] [--small]\n");
    return 2;
  }
  zelq::devtools::SeasonOptions options;
  options.seed =
      argc > 3 && std::strcmp(argv[3], "--small") != 0 ? std::strtoull(argv[3], nullptr, 10) : 7;
  for (int i = 3; i < argc; ++i)
    options.small = options.small || std::strcmp(argv[i], "--small") == 0;
  const int from = std::atoi(argv[1]), to = std::atoi(argv[2]);
  if (from < 1990 || to > 2099 || to < from) {
    std::fprintf(stderr, "zelq_span_rules_check: years from 1990 to 2099, FROM not after TO\n");
    return 2;
  }
  zelq::devtools::SeasonSpan span(from, to, options);
  zelq::devtools::SeasonRuleCheck check;
  zelq::devtools::GeneratedSeason season;
  long long runners = 0;
  while (span.Next(&season)) {
    check.Add(season);
    runners += static_cast<long long>(season.Count("SE"));
  }
  std::printf("%d-%d seed %llu%s: %lld races, %lld runners\n", from, to,
              static_cast<unsigned long long>(options.seed), options.small ? " (small)" : "",
              static_cast<long long>(check.races()), runners);
  for (const auto& [bet, races] : check.paid())
    std::printf("  %-10s paid on %lld races\n", bet.c_str(), static_cast<long long>(races));
  std::printf("  WIN5 days %lld, no hit %lld, at the cap %lld\n",
              static_cast<long long>(check.win5Days()), static_cast<long long>(check.win5NoHit()),
              static_cast<long long>(check.win5Capped()));
  std::printf("problems: %lld\n", static_cast<long long>(check.problemCount()));
  for (const std::string& p : check.problems()) std::printf("  %s\n", p.c_str());
  return check.problemCount() == 0 ? 0 : 1;
}
