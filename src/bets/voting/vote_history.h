#pragma once
// What the voting browser writes to the vote history ("BetLog.log", read
// and rotated by app/bet_log.h) at the end of a vote: one line per race of
// the vote, or one line for a WIN5 vote, each with the kind letter of the
// account and outcome, the number of tickets, the stake, the race code and
// the service's receipt number.

#include <string>
#include <string_view>
#include <vector>

#include "bets/ipat_gate.h"

namespace zelq {

// The outcome a line is written with.
enum VoteHistoryKind { kVoteAccepted = 0, kVoteNotVoted = 1, kVoteUnknown = 2 };

// What one vote of the browser holds: its lines (`IpatVoteLine` texts, see
// bets/vote_data.h), the account (0-2), the race date "yymmdd" and the
// comma texts of the pages that listed what could not be voted.
struct VoteHistoryVote {
  std::vector<IpatVoteLine> lines;
  int account = 0;
  std::string raceDate;
  std::string cannotVote;
};

// The kind letter: accepted on the race day (or 3 days and more before it)
// B / C / H for accounts A / B / C, the day before D / E / I, two days before
// F / G / J; not voted X / Z / W; unknown Y; anything else "?". `today` is
// "yymmdd".
char VoteHistoryLetter(int kind, int account, std::string_view today, std::string_view raceDate);

// True when the cannot-vote text lists vote line `index` (0-based, written
// "(n)" from 1) as closed ("締切") at the race's racecourse and number.
// `race` is the line's racecourse and race digits (hexadecimal).
bool IsClosedRace(std::string_view cannotVote, int index, std::string_view race);

// One line to append (without its time stamp) and its race code ("" for
// WIN5).
struct VoteHistoryEntry {
  std::string text;
  std::string raceCode;
};

// The lines of a vote: with a WIN5 text (amount "%8.8d" + "w5" + receipt
// "%4.4d") one line of the number of vote lines; otherwise one per race, in
// the order of the lines, its stake the sum of the tickets' amounts times
// their combinations. A race of an accepted vote that the service listed as
// closed is written as not voted.
std::vector<VoteHistoryEntry> VoteHistoryEntries(const VoteHistoryVote& vote, int kind, int receipt,
                                                 std::string_view win5Text, std::string_view today);

// `TfmIPBL2.WriteVoteHistory`: appends the vote's lines to the history
// (AddBetLogLine), today taken from the clock.
void WriteVoteHistory(const VoteHistoryVote& vote, int kind, int receipt,
                      std::string_view win5Text);

}  // namespace zelq
