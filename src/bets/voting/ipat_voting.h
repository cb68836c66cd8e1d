#pragma once
// The main form's online-voting services: the consent and account checks
// that guard every use of the betting service, the vote senders that run the
// voting browser (the request "IPAT投票ログイン") and hand its result back,
// the service's addresses and the window services of the bet screens.
//
// The account values are read from the secret store only where a check
// needs them; no message, log or setting ever shows one (the missing-entries
// message names the fields).

#include <string>
#include <string_view>
#include <vector>

#include "bets/ipat_gate.h"

namespace zelq {

// The addresses of [IPAT] `IpatServiceUrl`, `IpatServiceUrl2` and
// `IpatSupportUrl` when they are https ones; empty otherwise, so a plain
// http address is never used.
std::string IpatServiceUrl();
std::string IpatServiceUrl2();
std::string IpatSupportUrl();

// `TVLM.EnsureIpatSettings`: true when the user agreed to the conditions;
// otherwise the message, the settings dialog at its online-voting page, and
// the agreement as it stands afterwards. Notes that it was asked.
bool EnsureIpatSettings();
// `TVLM.EnsureIpatSettingsAtOpen`: the same, called when a screen with
// voting buttons opens; asks nothing while the service's address is empty.
bool EnsureIpatSettingsAtOpen();
// "[加入者番号] [P-ARS番号] [INET-ID] " for the account's empty entries.
std::string IpatMissingEntries(int account);
// `TVLM.CheckIpatAccountEntries`: the consent check, then the account's
// required entries (the settings dialog offered to fill them).
bool CheckIpatAccountEntries(int account);

// `TVLM.SendIpatVote` and `TVLM.SendIpatWin5Vote` for the current account:
// the gate and the checks, then the voting browser, modal. True when it ran
// and the user did not interrupt it, which also clears the changed race and
// announces 0x207 with -9999 to every screen.
bool SendIpatVote(const IpatVote& vote, std::string* result);
bool SendIpatWin5Vote(const IpatVote& vote, std::string* result);

// A service menu of the voting browser (modes 2, 4-9, 52, 55) for an account
// after the gate and the checks; false when refused or interrupted.
bool OpenIpatServiceMenu(int mode, int account);

// Installs the voting browser as the vote sender of the bet screens.
void InstallIpatVoting();

}  // namespace zelq
