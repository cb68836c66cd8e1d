#pragma once
// One vote as it travels whole from a bet screen through the vote sender to
// the voting browser, so that no layer reshapes it.

#include <string>
#include <vector>

namespace zelq {

// One line of a vote and the number of combinations of its ticket (0 for a
// single ticket). A WIN5 vote's lines are the tickets' vote codes.
struct IpatVoteLine {
  std::string text;
  int points = 0;
};

// The lines (at most 50), the total in 100-yen units, the race date
// "yymmdd", the number of votes of a split run (below 1: not split) and this
// vote's number in it (0 when not split).
struct IpatVote {
  std::vector<IpatVoteLine> lines;
  long long amount = 0;
  std::string raceDate;
  int voteCount = -1;
  int voteNumber = 0;
};

}  // namespace zelq
