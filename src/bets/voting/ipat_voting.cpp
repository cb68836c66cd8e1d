/*
 * Guards each use of the online betting service and runs its browser window as a modal request. A
 * vote goes through the link gate, the consent and the account's required entries; then an
 * IpatVoteLoginReq is called on the screens and its result text handed back. A vote whose fate is
 * unknown is also written to the vote history, and the bet screens are told to refresh. Service
 * menus take the same checks but write no history. InstallIpatVoting must run before the bet
 * screens can send through this path.
 */
#include "bets/voting/ipat_voting.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/secret_store.h"
#include "bets/voting/vote_flow.h"
#include "bets/voting/vote_history.h"
#include "foundation/form_broadcast.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// ipat_menu.cpp holds a constant of the same name for the same dialog; the two values must stay
// equal.
constexpr int kIpatSettingsPage = 5;
// The second argument of the refresh notice after a vote: every race.
constexpr intptr_t kEveryRace = -9999;

std::string HttpsOnly(const std::string& url) {
  const std::string_view u = TrimView(url);
  if (u.size() <= 8 || UpperCaseSjis(u.substr(0, 8)) != "HTTPS://") return {};
  return std::string(u);
}

// The account must be 0 to 2, as the array is indexed without a test; CheckIpatAccountEntries
// returns early for numbers outside the account range.
const std::string& FullWidthLetter(int account) {
  const std::string* const letters[] = {&SJ(u8"Ａ"), &SJ(u8"Ｂ"), &SJ(u8"Ｃ")};
  return *letters[account];
}

// An entry of blanks counts as empty.
bool Filled(int account, IpatAccess what) {
  return !TrimView(IpatAccessValue(account, what)).empty();
}

// Needs a non-null result, which stays untouched when the gate or the checks refuse.
bool RunVoteBrowser(int mode, const IpatVote& vote, std::string* result) {
  BetsState& b = Bets();
  const int account = b.IpatAccount;
  if (!IpatLinkEnabled() || !CheckIpatAccountEntries(account)) return false;
  TVLM& v = Vlm();
  // Read once, so that the restoring call below matches the minimizing one even if the setting
  // changes while the browser is open.
  const bool minimize = b.IpatMinimize != 0;
  if (minimize) v.shellWindow().MinimizeWhileVoting(true);
  IpatVoteLoginReq req;
  req.mode = mode;
  req.account = account;
  req.vote = vote;
  std::string text = *result;
  req.result = &text;
  // A browser that is not there counts as an interrupted vote.
  const bool uninterrupted = v.Screens().Call(req, OpenContext{v.GeneralRoot, nullptr});
  *result = text;
  if (minimize) v.shellWindow().MinimizeWhileVoting(false);
  if (!uninterrupted && IsVoteFateUnknown(*result)) {
    // Closed after the vote button, before the result page: the service
    // may have taken the vote. The receipt gets the time of the close, and
    // the vote history says the result is not known.
    if (result->size() < 10) {
      // The receipt is the result code in two digits, then day, hour, minute and second: the 7th
      // at 14:05:09 gives the code and "07140509", ten characters in all.
      const DateTime now = Shared().clock().Now();
      *result = StrFormat("%2.2d%02d%02d%02d%02d", kVoteResultUnknown, now.day, now.hour,
                          now.minute, now.second);
    }
    VoteHistoryVote unknown;
    unknown.lines = vote.lines;
    unknown.account = account;
    unknown.raceDate = vote.raceDate;
    // The receipt number is 0, as none is known. For WIN5 an amount of 1200 gives the text
    // "00001200w50000".
    WriteVoteHistory(
        unknown, kVoteUnknown, 0,
        mode == kVoteModeWin5 ? StrFormat("%8.8lldw5%4.4d", vote.amount, 0) : std::string());
  }
  // An unknown fate refreshes the screens as well, since the bets may have been taken.
  if (uninterrupted || IsVoteFateUnknown(*result)) {
    v.ChangedBetKey.clear();
    BroadcastFormMessage(kRefreshBets, kEveryRace);
  }
  // Still false for a vote of unknown fate; the caller has to read the result text to tell it from
  // a plain interruption.
  return uninterrupted;
}

// The vote sender of the bet screens: the voting browser.
class BrowserVoteSender final : public IpatVoteSender {
 public:
  // The zelq:: is needed: without it the name would find this member first, and the call would
  // repeat itself forever.
  bool SendIpatVote(const IpatVote& vote, std::string* receipt) override {
    return zelq::SendIpatVote(vote, receipt);
  }
  bool SendIpatWin5Vote(const IpatVote& vote, std::string* receipt) override {
    return zelq::SendIpatWin5Vote(vote, receipt);
  }
  bool Ready() const override { return !IpatServiceUrl().empty(); }
};

}  // namespace

std::string IpatServiceUrl() { return HttpsOnly(Bets().IpatServiceUrl); }
std::string IpatServiceUrl2() { return HttpsOnly(Bets().IpatServiceUrl2); }
std::string IpatSupportUrl() { return HttpsOnly(Bets().IpatSupportUrl); }

bool EnsureIpatSettings() {
  TVLM& v = Vlm();
  BetsState& b = Bets();
  // Set before the test, so it is noted for a user who has already agreed as well.
  b.UseIpatFirst = 1;
  if (b.UseIpat == 1) return true;
  v.messenger().Show(
      SJ(u8"IPAT連動機能を利用する場合には、ご同意が必要になりました．\r\n\r\n"
         u8"続いて表示される画面の上部の文章をお読みの上、ご同意いただける場合には、\r\n"
         u8"文章の下部のチェックボックスをチェックして下さい．"));
  v.ShowSetEnvDialog(kIpatSettingsPage, false);
  return b.UseIpat == 1;
}

bool EnsureIpatSettingsAtOpen() {
  BetsState& b = Bets();
  b.UseIpatFirst = 1;
  if (b.UseIpat == 1) return true;
  // Without the service's address nothing can be voted, so nothing is asked.
  if (IpatServiceUrl().empty()) return false;
  return EnsureIpatSettings();
}

// An empty return means that the required entries are complete. The PIN is not among them.
std::string IpatMissingEntries(int account) {
  std::string missing;
  if (!Filled(account, IpatAccess::kKanyuNo)) missing += SJ(u8"[加入者番号] ");
  if (!Filled(account, IpatAccess::kParsNo)) missing += SJ(u8"[P-ARS番号] ");
  if (!Filled(account, IpatAccess::kInetId)) missing += SJ(u8"[INET-ID] ");
  return missing;
}

bool CheckIpatAccountEntries(int account) {
  if (!EnsureIpatSettings()) return false;
  // A number outside the accounts has no entries to look up, so the consent alone decides.
  if (account < 0 || account >= kIpatAccountCount) return true;
  const std::string missing = IpatMissingEntries(account);
  if (missing.empty()) return true;
  TVLM& v = Vlm();
  std::string text = SJ(u8"IPATの【口座") + FullWidthLetter(account) + SJ(u8"】の　 ") + missing +
                     SJ(u8"　が未入力です\r\n\r\nこの機能を利用するためには、これらの項目を事前に入"
                        u8"力しておく必要があります.\r\n"
                        u8"入力しないと、処理は中断されます.");
  // An empty PIN adds this remark when other entries are missing, but does not stop the vote by
  // itself.
  if (!Filled(account, IpatAccess::kPin)) {
    text += SJ(
        u8"\r\n\r\n("
        u8"暗証番号は事前に入力しなくてもかまいませんが、その場合には毎回入力する必要があります)");
  }
  v.messenger().Show(text, MessageKind::kWarning);
  v.ShowSetEnvDialog(kIpatSettingsPage, false);
  // Looked up afresh, because the dialog may have been closed with some fields still empty.
  const std::string still = IpatMissingEntries(account);
  if (still.empty()) return true;
  v.messenger().Show(still + SJ(u8"\r\n\r\nが未入力のため、処理を中断します."),
                     MessageKind::kWarning);
  return false;
}

bool SendIpatVote(const IpatVote& vote, std::string* result) {
  return RunVoteBrowser(kVoteModeRace, vote, result);
}

bool SendIpatWin5Vote(const IpatVote& vote, std::string* result) {
  // Cleared before the checks, so a refused WIN5 vote leaves an empty text, while a refused race
  // vote leaves the caller's text.
  result->clear();
  return RunVoteBrowser(kVoteModeWin5, vote, result);
}

bool OpenIpatServiceMenu(int mode, int account) {
  if (!IpatLinkEnabled() || !CheckIpatAccountEntries(account)) return false;
  TVLM& v = Vlm();
  IpatVoteLoginReq req;
  req.mode = mode;
  req.account = account;
  // The request gets a text to write to, but a service menu has no receipt to report, so it is
  // dropped.
  std::string text;
  req.result = &text;
  const bool ran = v.Screens().Call(req, OpenContext{v.GeneralRoot, nullptr});
  v.ShowMenuPanelIfIdle();
  return ran;
}

void InstallIpatVoting() {
  // Static, because its address is handed out and must stay valid after this function returns.
  static BrowserVoteSender sender;
  SetIpatVoteSender(&sender);
}

}  // namespace zelq
