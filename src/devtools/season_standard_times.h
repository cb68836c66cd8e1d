#pragma once
// Standard times for generated races, so that corrected times on a generated
// sample mean something: every race gets the mean winning time of its course
// (racecourse, track and distance) over all the races added.

#include <map>
#include <string>
#include <tuple>

#include "devtools/season_generator.h"

namespace zelq::devtools {

class StandardTimeTally {
 public:
  // The races of a season (RA) and their winners' times (SE, first place).
  void Add(const GeneratedSeason& season);
  // Race key -> standard time in tenths of a second, for every race whose
  // course has a winning time.
  std::map<std::string, int> Times() const;

 private:
  using Course = std::tuple<std::string, std::string, int>;  // place, track, metres
  std::map<std::string, Course> courseOfRace_;               // race id -> course
  std::map<std::string, int> winnerTime_;                    // race id -> tenths
};

}  // namespace zelq::devtools
