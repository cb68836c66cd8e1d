#pragma once
// The bet subsystem's part of the application state: the online-voting
// values it reads, the vote sender and the secret store that the program
// (or a test) installs, and the switches of the vote log.

#include <array>
#include <string>

#include "app/tvlm.h"

namespace zelq {

class IpatVoteSender;
class SecretStore;

struct BetsState : StatePart {
  // The selected online-voting account (0-2) and the subscriber numbers of
  // the three accounts; the vote log tags its lines with them.
  int IpatAccount = 0;
  std::array<std::string, 3> IpatKanyuNo;
  // The vote log: kept at all, and with tickets whose result code is 9 or less.
  bool KeepVoteLog = true;
  bool LogLowResultCodes = false;
  // Installed by the program; none means online voting is off.
  IpatVoteSender* sender = nullptr;
  // The desktop's secret store for the account values; none means they can
  // be neither stored nor read.
  SecretStore* secrets = nullptr;
};

inline BetsState& Bets() { return Vlm().Part<BetsState>(); }

}  // namespace zelq
