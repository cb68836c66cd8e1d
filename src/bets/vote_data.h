#pragma once
// Tickets as online vote lines: a 20-character code per ticket (upper-case
// hexadecimal), one line per ticket, at most 50 lines and 10,000 units of
// 100 yen per vote, the votes split accordingly and each sent through the
// installed sender (bets/ipat_gate.h), its receipt stamped on its own
// tickets and logged (bets/focus_log.h).
//
// Horse mask: horse n (1-18) is bit 2^(18 - n). Single ticket code:
// "%2.2d" bet type + 1, then the masks of the three horses as 54 bits and
// two zero bits in 14 digits, then "%4.4X" of the amount. Multi ticket: code
// mod 10, code div 10, the masks a, b, c of its kind (formation: the three
// columns; box: column 1, 0, 0; one axis: axis, 0, column 1; two axes: axis
// 1, axis 2, column 1; the lowest bit of c x 4 set for a trifecta axis
// ticket with the multi flag), then the amount per combination.
// Vote line: "Nb[i] = \"1" + "%3.3d" i + place, race number (one hex digit
// each) + weekday (1 Sunday - 7 Saturday) + code + "\";".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bets/fo_data.h"

namespace zelq {

inline constexpr int kVoteMaxLines = 50;
inline constexpr int64_t kVoteMaxAmount = 10000;  // 100-yen units

uint32_t VoteHorseMask(int horse);

// The ticket's code, or an empty text when it cannot be coded (a multi
// spec of 23 characters or fewer, a formation spec short of 60, an unknown
// code, an amount that does not fit four digits).
std::string VoteTicketCode(int betType, int h1, int h2, int h3, std::string_view multiSpec, int32_t amount);

// True for exactly 20 characters "0"-"9", "A"-"F".
bool IsVoteTicketCode(std::string_view code);

// Votes a race's eligible tickets (a first horse, an amount, not struck
// out, passing the filter 0 all / 1 kFoFilter1 / 2 kFoFilter2), split into
// votes. A log kind of 1 becomes 10 + 1 (filter 1) or + 2 (filter 2). True
// when every vote was sent.
bool VoteRaceTickets(const TPmemData& memo, TFoList& list, int filter, int logKind);

// Asks whether tickets that went in a vote of unknown fate (result code
// 12: interrupted after the service's vote button) are voted again; true
// for Yes.
bool ConfirmVoteOfUnknownFate();

// A ticket of the batch screen with its own race.
struct BatchVoteRow {
  std::string raceKey;  // 8 characters
  std::string mmdd;
  TFoData* ticket = nullptr;
};

// The same for the batch screen's rows of one day ("yymmdd"). A row whose
// race cannot be voted or whose ticket cannot be coded is named in a
// message, left out, and makes the result false.
bool VoteBatchTickets(std::vector<BatchVoteRow>& rows, std::string_view date6, int logKind);

}  // namespace zelq
