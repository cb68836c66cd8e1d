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

namespace zelq {

// One line of a vote and the number of combinations of its ticket (0 for a
// single ticket).
struct IpatVoteLine {
  std::string text;
  int points = 0;
};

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
  // Sends one vote: its lines (at most 50), its total in 100-yen units, the
  // race date "yymmdd", the number of votes of a split run (-1 when not
  // split) and this vote's number (0 when not split). True when sent; the
  // receipt then holds the two-digit result code and "ddhhnnss".
  virtual bool SendIpatVote(const std::vector<IpatVoteLine>& lines, int64_t amount,
                            std::string* receipt, std::string_view date6, int voteCount,
                            int voteNumber) = 0;
  // The same for one WIN5 vote, its lines the tickets' vote codes.
  virtual bool SendIpatWin5Vote(const std::vector<IpatVoteLine>& lines, int64_t amount,
                                std::string* receipt, std::string_view date6, int voteCount,
                                int voteNumber) {
    (void)lines, (void)amount, (void)date6, (void)voteCount, (void)voteNumber;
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
