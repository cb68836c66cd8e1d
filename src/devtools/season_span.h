#pragma once
// Consecutive synthetic seasons of one world: the racehorses of a season
// are born in the world from its sires and dams, run from two (a few from
// three) to at most nine, retire, and the best of them become sires and
// dams whose offspring run in later seasons; jockeys and trainers have
// careers that start and end, owners and breeders come and go. Pedigree
// numbers and codes are stable over the span, and every runner has five
// generations of breeding horses above it. The same span and seed always
// give the same bytes.
//
// A season of the span has the sizes of GenerateSeason's (about 3,500
// races, 48,000 runners and 13,000 horses in training), or with `small` its
// first two weekends at two racecourses and a quarter of the horses. Beside
// GenerateSeason's files, each season holds the sales of the year's
// yearlings (HS, data spec "HOSE") and the special registrations of its
// graded races (TK, data spec "TOKU"); bet types are sold only from their
// years (no wide before 1999, no exacta or trio before 2002, no trifecta
// before 2004), as the store's rules have them. Seasons are made one at a
// time: the world kept between them is small, whatever the span.

#include <memory>

#include "devtools/season_generator.h"

namespace zelq::devtools {

struct SpanWorld;

class SeasonSpan {
 public:
  // REQUIRES: 1990 <= from <= to <= 2099.
  SeasonSpan(int from, int to, const SeasonOptions& options = {});
  ~SeasonSpan();
  SeasonSpan(const SeasonSpan&) = delete;
  SeasonSpan& operator=(const SeasonSpan&) = delete;

  // The next season into *season; false after the last.
  bool Next(GeneratedSeason* season);

  int from() const { return from_; }
  int to() const { return to_; }

 private:
  int from_, to_, next_;
  SeasonOptions options_;
  std::unique_ptr<SpanWorld> world_;
};

}  // namespace zelq::devtools
