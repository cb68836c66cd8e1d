#pragma once
// The WIN5 vote of the virtual WIN5 screen ("IPAT投票"): the day's valid
// tickets (or only the marked ones) checked, split into votes the betting
// service accepts (at most 50 tickets and 1,000,000 yen each), sent one by
// one through the program's vote sender, stamped with each vote's receipt
// and written to the day's vote log.

#include <cstdint>
#include <string_view>

namespace zelq {

class Dvw5Screen;
class Dvw5Tickets;

inline constexpr int kW5VoteMaxCodes = 50;
inline constexpr int64_t kW5VoteMaxUnits = 10000;  // 100-yen units, 1,000,000 yen

class Dvw5Vote {
 public:
  Dvw5Vote(Dvw5Screen& screen, Dvw5Tickets& tickets) : s_(screen), t_(tickets) {}

  // spbWin5AutoBetClick: false when nothing was sent.
  bool Run();
  // StoreVoteReceipts: the result text ("%2d" code + "ddhhnnss") on every
  // ticket of the vote being sent, numbered from 1 within the vote.
  void StoreVoteReceipts(std::string_view result);
  // ClearVoteFlags.
  void ClearVoteFlags();
  // The ticket the run stopped on for a bad code (the grid's cursor), -1.
  int BadTicket = -1;

 private:
  Dvw5Screen& s_;
  Dvw5Tickets& t_;
};

}  // namespace zelq
