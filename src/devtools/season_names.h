#pragma once
// Made-up names for the synthetic season: horses, people, owners, breeders,
// races, racing silks and birthplaces. Every text is code page 932. Horse
// names are unique within one maker; person names are unique up to 900.

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "devtools/season_model.h"
#include "devtools/season_random.h"

namespace zelq::devtools {

struct KanaName {
  std::string wide;  // full-width katakana (or ASCII for a foreign horse)
  std::string half;  // half-width katakana
  std::string eng;   // ASCII
};

struct RaceName {
  std::string wide, eng;
};

class NameMaker {
 public:
  explicit NameMaker(SeasonRandom& rng);

  // A new katakana horse name of 2 to 6 syllables.
  KanaName Horse();
  // A new foreign horse name: ASCII in `wide` and `eng`, katakana in `half`.
  KanaName ForeignHorse();
  // The next person name (family and given names in kanji).
  PersonName Person();
  // An owner (a person or a company) and a breeder; `extra` not filled.
  Holder Owner();
  Holder Breeder();
  // A name for a special race ("...特別", "...ステークス") or a graded race.
  RaceName Race(bool graded);
  std::string Silks();
  std::string Birthplace();
  std::string Prefecture();

 private:
  KanaName Syllables(int count, bool wideAscii);

  SeasonRandom& rng_;
  std::unordered_set<std::string> taken_;
  std::vector<std::pair<int, int>> people_;  // shuffled (family, given)
  size_t nextPerson_ = 0;
  int nextCompany_ = 0;
};

}  // namespace zelq::devtools
