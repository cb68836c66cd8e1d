#pragma once
// A generated season made once per test program: the window tests that store
// the same season one after another share its records, which do not change
// (each test still stores them into its own program's folder).

#include <map>
#include <utility>

#include "devtools/season_generator.h"

namespace zelq::test {

inline const devtools::GeneratedSeason& SharedSeason(int year,
                                                     const devtools::SeasonOptions& options) {
  using Key = std::pair<int, devtools::SeasonOptions>;
  static std::map<Key, devtools::GeneratedSeason> made;
  const Key key{year, options};
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, devtools::GenerateSeason(year, options)).first;
  return it->second;
}

}  // namespace zelq::test
