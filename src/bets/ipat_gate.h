#pragma once
// The gate in front of online voting, and the vote sender behind it.
//
// The program installs the sender that runs the voting browser
// (bets/voting/ipat_voting.h); it is ready only once the user named the
// service's address, which no setting holds by default, so until then every
// voting command stops at the gate with its message, as the command-line
// switch "-nopat" makes it. A test installs a fake with SetIpatVoteSender.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ipat_vote.h"

namespace zelq {

// The result code of a vote that the user interrupted after pressing the
// service's vote button, before its result page came: whether the service
// took it is not known. The sender then returns false with this code at
// the head of the receipt.
inline constexpr int kVoteResultUnknown = 12;
inline bool IsVoteFateUnknown(std::string_view receipt) {
  return receipt.size() >= 2 && receipt[0] == '1' && receipt[1] == '2';
}

class IpatVoteSender {
 public:
  virtual ~IpatVoteSender() = default;
  // Sends one vote. True when sent; the receipt then holds the two-digit
  // result code and "ddhhnnss".
  virtual bool SendIpatVote(const IpatVote& vote, std::string* receipt) = 0;
  // The same for one WIN5 vote.
  virtual bool SendIpatWin5Vote(const IpatVote& vote, std::string* receipt) {
    (void)vote;
    receipt->clear();
    return false;
  }
  // Whether it can send now (the program's needs the service's address).
  virtual bool Ready() const { return true; }
};

// Installs the sender (nullptr: none, voting off).
void SetIpatVoteSender(IpatVoteSender* sender);

// True when online voting may go on. Otherwise shows
// "このZELQでは、IPAT連動等に関する機能は使えません." and gives false: the
// "-nopat" switch is set, or no sender is installed or ready.
bool IpatLinkEnabled();
// The same answer without the message (the settings pages show a notice
// panel instead).
bool IpatLinkAvailable();

}  // namespace zelq
