#pragma once
// The voting browser's flow (`TfmIPBL2` "IPAT投票ログイン") without a
// browser: it is given every loaded page (address and body HTML) and answers
// with what the browser is to do (posts, form submits, field fills, page
// scripts, input on and off) and what the window shows (message, buttons,
// balances), and it keeps the result text and the vote history's calls.
// The window (ui/tfm_ipbl2.h) only carries these over to Qt WebEngine.
//
// Account values are read from the secret store at the moment a post or a
// fill needs them and go nowhere else: the developer's destination check
// shows post bodies with every account value masked. Every value of a post
// body is form-encoded, the page's tokens are taken only as letters and
// digits, and values put into the page are quoted as script strings.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bets/ipat_gate.h"

namespace zelq {

// The jobs of the window.
enum VoteFlowMode {
  kVoteModeRace = 0,
  kVoteModeReference = 2,
  kVoteModeWin5 = 3,
  kVoteModePractice = 4,
  kVoteModeDeposit = 5,
  kVoteModePayEasy = 6,
  kVoteModeWin5Today = 8,
  kVoteModeWin5Yesterday = 9,
  kVoteModeLocalReference = 52,
  kVoteModeLocalDeposit = 55,
  kVoteModeFree = 99,
};

// `TfmIPBL2.BuildVoteData`: 50 fields "%2.2d=" + the 27 characters after the
// line's first double quote, or "0", each followed by "&"; empty without
// lines.
std::string BuildVoteData(const std::vector<IpatVoteLine>& lines);
// `TfmIPBL2.BuildWin5VoteData`: 50 fields "j%2.2d=" + "1G%2.2dB1" (n) + the
// line's first 29 characters, or "0", joined by "&"; empty without lines.
std::string BuildWin5VoteData(const std::vector<IpatVoteLine>& lines);
// `TfmIPBL2.Win5WeekdayCode`: Sunday 1, Monday 2 .. Saturday 7; 1 for a date
// without a weekday.
int Win5WeekdayCode(std::string_view date6);
// A value of a form body: letters, digits and "*-._" kept, a blank as "+",
// every other byte "%XX".
std::string FormEncode(std::string_view value);
// The text as a script string literal in single quotes: letters, digits,
// blanks and double-byte characters kept, every other byte "\xHH".
std::string ScriptString(std::string_view text);

// The page's zoom at the window's enlargement percent: text zoom level 2,
// plus 1 above 109 and plus 1 more above 124, as the factors 1, 1.25, 1.5.
double VoteZoomFactor(int scale);

// The origin of a web address as "scheme://host:port" (scheme and host in
// small letters, the port always written), empty for anything but an http
// or https address with a host.
std::string WebOrigin(std::string_view url);

// Values to put into the page's INPUT fields (by name), then the field to
// focus (may be empty) and whether to scroll the page down by 2000 after.
// `origins` (WebOrigin) are where the page must be when the fill runs.
struct VoteFill {
  std::vector<std::pair<std::string, std::string>> fields;
  std::string focus;
  bool scroll = false;
  std::vector<std::string> origins;
};
// The script that fills the page. It answers "filled", "failed" when the
// page raised an error on the way, or "moved" (touching nothing) when the
// document is not one of the fill's origins at the moment it runs.
std::string VoteFillScript(const VoteFill& fill);

// What the flow asks of the browser window.
class VoteBrowser {
 public:
  virtual ~VoteBrowser() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  // A POST of the body's bytes as "application/x-www-form-urlencoded".
  virtual void PostForm(const std::string& url, const std::string& body) = 0;
  virtual void SubmitForm(const std::string& name) = 0;
  // Runs the page's own function (in the page's window).
  virtual void RunPageScript(const std::string& script) = 0;
  // Fills the page (in a script world of its own, which the page's scripts
  // cannot reach), then calls VoteFlow::Filled with whether it worked, or
  // VoteFlow::FillMoved when the page was not the service's any more.
  virtual void FillPage(const VoteFill& fill) = 0;
  // The address of the page the main frame shows now.
  virtual std::string CurrentUrl() = 0;
  // After `ms` milliseconds scrolls the page down by 2000, then calls
  // VoteFlow::Scrolled.
  virtual void ScrollDownLater(int ms) = 0;
  // After `ms` milliseconds calls VoteFlow::TimerTick once.
  virtual void StartTimer(int ms) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& text) = 0;
  // The PIN dialog; false when it was cancelled.
  virtual bool AskPin(std::string* pin) = 0;
  virtual void ShowDump(const std::string& text, const std::string& caption) = 0;
  virtual void CloseWindow() = 0;
  virtual bool InternetConnected() = 0;
  // `TfmIPBL2.WriteVoteHistory` with the flow's vote and cannot-vote text.
  virtual void WriteHistory(int kind, int receipt, const std::string& win5Text) = 0;
};

// What the opener gives the window.
struct VoteJob {
  int mode = kVoteModeRace;
  int account = 0;
  IpatVote vote;
  std::string directAddress;
  // The service's login addresses on its regular and its second host.
  std::string loginUrl, secondLoginUrl;
  bool developer = false;
};

// What the window shows, read after every call of the flow.
struct VoteFlowView {
  std::string caption;
  std::string message;
  std::string cancelCaption;
  bool cancelBold = false;
  bool nextVisible = true, nextEnabled = true;
  bool goBackVisible = false, goBackEnabled = false;
  bool inputOn = true;
  std::string balanceBefore, balanceAfter;  // empty: hidden
  bool balanceBeforeRed = false;
  std::string splitRun;  // empty: hidden
};

class VoteFlow {
 public:
  VoteFlow(VoteJob job, VoteBrowser* browser);

  // Showing the window: the split-run label, then the direct address, the
  // connection or the wait for "接続".
  void Start();
  // `btnNext` "接続".
  void Connect();
  // Every loaded page of the main frame.
  void PageLoaded(const std::string& url, const std::string& html);
  // The answers of the browser.
  void Filled(bool ok);
  void FillMoved();
  void Scrolled();
  void TimerTick();
  // The navigation guard: false when the navigation is to be cancelled.
  // `postBody` tells a navigation that PostForm started. While a job runs
  // (any mode but free navigation) the main frame goes only to pages of the
  // service's hosts (the origins of the two login addresses); any other
  // address stops the job.
  bool AllowNavigation(const std::string& url, bool postBody);
  // True for an address on one of the service's hosts.
  bool IsServicePage(std::string_view url) const;
  // `btnGoBack`: true when the browser is to go back one page.
  bool GoBack();
  // The close question; true when the window may close.
  bool MayClose();
  // The developer's destination check, and free navigation.
  void SetDestinationCheck(bool on);
  bool destinationCheck() const { return check_; }
  void FreeNavigation();

  const VoteFlowView& view() const { return view_; }
  const VoteJob& job() const { return job_; }
  int mode() const { return job_.mode; }
  int step() const { return step_; }
  bool done() const { return done_; }
  bool finished() const { return finished_; }
  bool interrupted() const { return interrupted_; }
  const std::string& result() const { return result_; }
  const std::string& cannotVote() const { return cannotVote_; }
  long long balanceBefore() const { return balanceBefore_; }
  long long balanceAfter() const { return balanceAfter_; }
  // The base address: the second host's for modes 50 to 69.
  const std::string& baseUrl() const { return base_; }
  // The address of a page name ("pw_080_i"): the base address's folder +
  // name + ".cgi".
  std::string PageUrl(std::string_view name) const;

 private:
  void Login(const std::string& html);
  void RaceVote(const std::string& html);
  void Win5Vote(const std::string& html);
  void MenuModes(const std::string& html);
  void FillConfirmation(bool win5);
  // The confirmation page's "nothing to vote" and "cannot be voted" (with
  // the result code), and the result page's purchase limit.
  void NothingToVote();
  void CannotVote(const std::string& html, const char* code);
  void LimitExceeded(bool bold);
  void ShowBalanceBefore(const std::string& html);
  void ShowBalanceAfter(const std::string& html);
  void EndOfVoteButtons();
  void CloseButton(bool bold = true);
  void NormalInput();
  void Stamp(const char* code);
  // The job ends at a page that is not the service's: nothing more is
  // posted or filled.
  void StopAtForeignPage();
  // Whether the page shown now is the service's; stops the job when not.
  bool StillOnService();
  std::vector<std::string> ServiceOrigins() const;
  // Reads the page's token (first `length` characters) into *out; false,
  // and the job stopped with "02", when it is not letters and digits.
  bool Token(const std::string& html, const char* name, size_t length, std::string* out);
  // A post of the flow, remembered masked for the destination check.
  void Post(const char* page, const std::string& body);
  std::string Masked(std::string body) const;
  std::string Access(int what) const;
  // The login's fields "uh=..&inetid=..&g=<g>&u=<u>"; false when stopped.
  bool MenuPost(const std::string& html, const char* page, std::string body, const char* g);

  VoteJob job_;
  VoteBrowser* browser_;
  VoteFlowView view_;
  int step_ = 0;
  bool done_ = false;
  bool finished_ = false;
  int navCount_ = -1;
  std::string cannotVote_;
  std::string base_;
  std::string uh_;
  std::string pin_;
  long long balanceBefore_ = 0, balanceAfter_ = 0;
  bool interrupted_ = false;
  std::string result_;
  // Flag values 1 (closing confirmed) and 2 (a vote-submit page was opened).
  bool confirmed_ = false, submitted_ = false;
  bool check_ = false;
  // Which fill the browser's answer belongs to.
  enum class FillKind { kNone, kRace, kWin5, kMenu };
  FillKind fillKind_ = FillKind::kNone;
  std::string lastPostMasked_;
};

}  // namespace zelq
