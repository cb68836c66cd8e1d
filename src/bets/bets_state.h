#pragma once
// The bet subsystem's part of the application state: the bet screens'
// settings ([PMEM]) and the online-voting values ([IPAT]) read from and
// written to "ZELQ.INI" (bet_settings.cpp), the vote sender and the secret
// store that the program (or a test) installs, and the account values kept
// for the session when the desktop has no secret store.

#include <array>
#include <map>
#include <string>

#include "app/tvlm.h"
#include "bets/ipat_accounts.h"
#include "foundation/flag_string.h"

namespace zelq {

class IpatVoteSender;
class SecretStore;

// [PMEM] WindowFlag: one character per option of the bet screens.
inline constexpr const char* kPmemWindowFlagDefault = "1111000000010100101083001000100100000";
namespace pmem_flag {
inline constexpr int kStoredFlag1 = 1;         // kept and written back
inline constexpr int kWrittenOff = 2;          // written as "0", never read
inline constexpr int kResultShown = 3;         // the memo's result panel
inline constexpr int kKeepSize = 5;            // the memo keeps its window size
inline constexpr int kTypedInput = 9;          // tickets typed in the tool bar, not the dialog
inline constexpr int kEntrySteps = 13;         // hex digit: 1 the ticket mark, 2 the odds asked
inline constexpr int kRightColumn = 11;        // one digit: the memo's right-hand item
inline constexpr int kHorseMarkSet = 19;       // one digit
inline constexpr int kAreaCount = 20;          // two digits: the number of ticket areas
inline constexpr int kCreateSilently = 25;     // a missing memo is made without asking
inline constexpr int kNoOddsAtLeast = 29;      // "at least" markings take tickets without odds
inline constexpr int kTitleSort = 31;          // a click on a column title sorts
inline constexpr int kKeepVoteLog = 32;        // keep the vote log at all
inline constexpr int kLogLowResultCodes = 33;  // also tickets whose result code is 9 or less
inline constexpr int kLargeResultEntry = 38;   // "拡大" of the result entry (past the default)
}  // namespace pmem_flag

struct BetsState : StatePart {
  // [PMEM]: the option characters, the bet memo window's bounds and split
  // heights, the entry dialog's positions per mode (-1: centred) and the
  // columns of the HTML ticket table (empty until the user chose them).
  FlagString WindowFlag{kPmemWindowFlagDefault};
  int WindowLeft = 0, WindowTop = 0, WindowWidth = 0, WindowHeight = 0;
  int Split1 = 0, Split2 = 0, Split3 = 0;
  std::array<int, 4> FinLeft{-1, -1, -1, -1};
  std::array<int, 4> FinTop{-1, -1, -1, -1};
  std::string OutFieldFlag;
  // [IPAT]: the selected online-voting account (0-2), the user's agreement
  // ("1") and the accounts' switches and names. Their access values are in
  // the secret store (IpatAccessValue).
  int IpatAccount = 0;
  int UseIpat = 0;
  // [IPAT] `UseIpatFirst`: the agreement has been asked for once.
  int UseIpatFirst = 0;
  std::array<IpatAccountSettings, kIpatAccountCount> IpatAccounts{
      DefaultIpatAccount(0), DefaultIpatAccount(1), DefaultIpatAccount(2)};
  // Access values an older settings file held in the clear ([IPAT]
  // `IpatInetID`, `IpatKanyuNo`, `IpatParsNo`, `IpatAccessID` and "2", "3",
  // by kIpatClearValues) that are not in
  // the secret store yet: served from the session's values and written back
  // as found until a store takes them, so nothing is lost.
  std::array<std::array<std::string, kIpatClearValueCount>, kIpatAccountCount> unmovedClearValues;
  // [IPAT] the betting service's base address (`IpatServiceUrl`), its
  // second host's (`IpatServiceUrl2`, the local-racing menus) and the
  // support site's (`IpatSupportUrl`): none by default, so nothing is ever
  // sent until the user names them; only https addresses are used
  // (ipat_voting.h).
  std::string IpatServiceUrl, IpatServiceUrl2, IpatSupportUrl;
  // [PMEM] `IpatMinimize`: the main window is minimised while a vote window
  // is open.
  int IpatMinimize = 0;
  // [PMEM] `IpatLarge`: the voting browser's "拡大" box, 1 ticked.
  int IpatLarge = 0;
  // Installed by the program; none means online voting is off.
  IpatVoteSender* sender = nullptr;
  // The desktop's secret store for the account values; none means the
  // desktop has none.
  SecretStore* secrets = nullptr;
  // Account values entered while the desktop has no secret store: kept in
  // memory only, forgotten when the program ends.
  std::map<std::string, std::string, std::less<>> sessionSecrets;
  bool sessionSecretsTold = false;
  // Whether the user was asked about account values left in the clear in
  // the settings file (once a run).
  bool clearValuesAsked = false;

  bool KeepVoteLog() const { return WindowFlag.IsOn(pmem_flag::kKeepVoteLog); }
  bool LogLowResultCodes() const { return WindowFlag.IsOn(pmem_flag::kLogLowResultCodes); }
  // The number of ticket areas ('A' on), characters 20-21: 4-24, else 8.
  int AreaCount() const {
    const int n = WindowFlag.Number(pmem_flag::kAreaCount, 2);
    return n >= 4 && n <= 24 ? n : 8;
  }
};

inline BetsState& Bets() { return Vlm().Part<BetsState>(); }

}  // namespace zelq
