#pragma once
// The simple win-loss star table "簡易星取表" of the head-to-head table: per
// runner the wins and losses against the other card runners over the races
// of the meeting list where two or more of them met, and one symbol per
// such race.

#include <string>
#include <vector>

#include "screens/matchups/taisen_meetings.h"
#include "screens/racecard/card/card_denma.h"

namespace zelq {

// The placing that decides a meeting: the final position outside the central
// racecourses (codes 1 to 10), the arrival order there; 0 for a run that is
// not usable (not loaded, race missing) or not placed.
int MeetingPlacing(const OS_UD& run);

struct StarCounts {
  std::vector<int> wins, losses;  // by runner position - 1
};

// Completes every referenced run that is not read yet, then counts. Every
// runner on a race's best placing is that race's holder: alone it wins;
// sharing the placing, all of them win when more than two runners took part
// or the placing is 1, else none of them counts. Every other placed runner
// loses once.
StarCounts CountStars(std::vector<O_UD>& runners, const std::vector<std::string>& meetings,
                      MeetingSource& source);

// The symbol ("－", "☆", "●") of runner `runner` (1-based) in one entry.
std::string StarSymbol(std::vector<O_UD>& runners, const std::string& entry, int runner);

// The text shown in the data dump window: the title line, then one line per
// runner in card order, CR LF after each.
std::string StarTableText(std::vector<O_UD>& runners, const std::vector<std::string>& meetings,
                          const Denma& race, MeetingSource& source);

}  // namespace zelq
