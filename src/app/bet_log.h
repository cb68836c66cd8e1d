#pragma once
// The vote history ("BetLog.log" in the program folder) as the race screens
// ask about it.
//
// A vote history line (positions 1-based): 1-12 "yyyymmddhhnn" when it was
// written; 13 the kind letter (accepted B, C, H on the race day, D, E, I the
// day before, F, G, J two days before; not voted X, Z, W; unknown Y);
// 14-16 the number of tickets; 17-24 the stake in 100 yen; 25-26 the race
// code: racecourse 1-10 and race 1-12 as one lower-case hexadecimal digit
// each ("w5" for WIN5); 27-30 the receipt number.
//
// Whether a race has bet tickets is the bet memo store's (bets/pmem_store.h).

#include <string>
#include <string_view>

namespace zelq {

// The vote state of a race run within 3 days of today: 2 voted (an accepted
// line of its race code written from 3 days before the race to its day), 1
// not voted; 0 for other races and ids. Looks at the last 400 lines longer
// than 29 characters.
enum RaceVoteState : int { kRaceVoteUnknown = 0, kRaceNotVoted = 1, kRaceVoted = 2 };
int GetRaceVoteState(std::string_view raceId);
// The settings switch "買い目が投票済みかどうかのチェックを行なう(過去３日以内の
// レースのみ)", [DENMA_MENU] WindowFlag 4: the vote state is looked at only
// while it is on.
bool VoteCheckOn();
// "投票済", "未投票", empty outside those days, "不明なID" for an invalid id.
std::string RaceVoteStateText(std::string_view raceId);

// Appends "yyyymmddhhnn" of now (today's fields updated on the way) and the
// text; records the changed race ("%4.4d" of racecourse x 100 + race from a
// race code of two hexadecimal digits, empty without one) and announces
// refresh code 0x207.
void AddBetLogLine(std::string_view text, std::string_view raceCode);

// Reads "BetLog.log" into the list (an unreadable file leaves it empty).
void LoadBetLog();
// Writes the list to "BetLog.log"; with more than 1000 lines the old file is
// first renamed to the first free "BetLog%4.4d.log" (from 1) and only the
// last 200 lines are kept. Nothing when the list is empty and there is no
// file. False (shown) when a write or rename failed.
bool RotateBetLog();

}  // namespace zelq
