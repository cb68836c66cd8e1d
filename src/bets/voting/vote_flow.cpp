/*
 * Steers a vote, or one of the service's other menus, from login to result by reading the HTML of
 * loaded pages. Start opens the address; PageLoaded then compares a page's texts with step_ and
 * the job's mode and answers through VoteBrowser with a post, a submit, a fill or a script.
 * Filled, Scrolled and TimerTick bring the flow back after such an action. AllowNavigation judges
 * a move before it happens, and MayClose decides whether the window may go. done_ stops further
 * reading, finished_ lets the window close without a question, and view_ and result_ carry the
 * outcome to the window and the caller.
 */
#include "bets/voting/vote_flow.h"

#include <algorithm>

#include "bets/ipat_accounts.h"
#include "bets/secret_store.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/html_text.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_replace.h"
#include "foundation/text_scan.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"

namespace zelq {
namespace {

// The vote forms have a fixed number of fields; those without a ticket are sent as "0".
constexpr int kVoteFields = 50;
// Counted from the character after the line's quotation mark, while the Win5 length below counts
// from the start of the line.
constexpr size_t kVoteCodeChars = 27;
constexpr size_t kWin5CodeChars = 29;
// The service's pages that take a vote: after them a closed window is an
// interrupted submission.
constexpr std::string_view kSubmitPages[] = {"pw_070_i", "pw_350_i"};

// A plain byte search, so the HTML has to be in the same encoding as the SJ literals it is
// compared with.
bool Has(const std::string& html, const std::string& text) {
  return html.find(text) != std::string::npos;
}
bool HasAscii(const std::string& html, const char* text) {
  return html.find(text) != std::string::npos;
}

bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The yen of a balance text: "," and "円" dropped.
long long YenOf(std::string text) {
  // "1,200円" becomes "1200円", then "1200", and is read as the number 1200.
  ReplaceAll(text, ",", "");
  ReplaceAll(text, SJ(u8"円"), "");
  return StrToInt64Z(TrimView(text));
}

// Flattens the page's tables to comma text and splits that, so that the balance methods can look
// for a label entry by entry.
std::vector<std::string> CommaEntries(const std::string& html) {
  std::vector<std::string> entries;
  SplitCommaText(HtmlTableToCsv(html), entries);
  return entries;
}

const std::string& Crlf() {
  static const std::string crlf = "\r\n";
  return crlf;
}

}  // namespace

// Writes the fields "01=" to "50=" with "&" after each, the last included, because MenuPost
// appends its own fields directly. One ticket gives "01=", its code, then "&02=0&" and so on. No
// lines give an empty body.
std::string BuildVoteData(const std::vector<IpatVoteLine>& lines) {
  if (lines.empty()) return {};
  std::string body;
  for (int n = 1; n <= kVoteFields; ++n) {
    body += StrFormat("%2.2d=", n);
    if (static_cast<size_t>(n) <= lines.size()) {
      const std::string& text = lines[n - 1].text;
      const size_t quote = text.find('"');
      // A line without a quotation mark sends an empty value, not "0". A mark at the very end is
      // fine too: substr may start at the end of the text and gives nothing.
      body += quote == std::string::npos ? std::string() : text.substr(quote + 1, kVoteCodeChars);
    } else {
      body += "0";
    }
    body += "&";
  }
  return body;
}

// Differs from the race form in its names ("j01=") and in having no "&" at the end, so callers add
// one before MenuPost. The prefix repeats the field number: the third ticket is sent as
// "j03=1G03B1" and the first 29 characters of its line.
std::string BuildWin5VoteData(const std::vector<IpatVoteLine>& lines) {
  if (lines.empty()) return {};
  std::string body;
  for (int n = 1; n <= kVoteFields; ++n) {
    if (n > 1) body += "&";
    body += StrFormat("j%2.2d=", n);
    if (static_cast<size_t>(n) <= lines.size()) {
      body += StrFormat("1G%2.2dB1", n) + lines[n - 1].text.substr(0, kWin5CodeChars);
    } else {
      body += "0";
    }
  }
  return body;
}

// Shifts the weekday number up by one: 0 gives 1 and 5 gives 6. For 6 the remainder is 0, which is
// turned into 7.
int Win5WeekdayCode(std::string_view date6) {
  const int weekday = WeekdayNumOfDate6(date6);
  if (weekday == 0) return 1;
  const int code = (weekday + 1) % 7;
  return code == 0 ? 7 : code;
}

double VoteZoomFactor(int scale) {
  static constexpr double kLevels[] = {1.0, 1.25, 1.5};
  // The index is the number of thresholds passed: 109 gives 1.0, 110 gives 1.25, and 125 or more
  // gives 1.5.
  return kLevels[(scale > 109 ? 1 : 0) + (scale > 124 ? 1 : 0)];
}

// Encodes a value for a form body byte by byte. An "&" becomes "%26" and a "=" becomes "%3D", so a
// value cannot start a field of its own.
std::string FormEncode(std::string_view value) {
  std::string out;
  for (const char c : value) {
    if (IsLetterOrDigit(c) || c == '*' || c == '-' || c == '.' || c == '_') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      // Without the cast a byte above 0x7F could be negative as a char and print as eight hex
      // digits instead of two.
      out += StrFormat("%%%02X", static_cast<unsigned char>(c));
    }
  }
  return out;
}

// Builds a single-quoted script literal. Bytes that are neither letters, digits, spaces nor
// Japanese characters are written as \xNN, so a quote, a backslash or a line break cannot end the
// literal: a'b becomes 'a\x27b'.
std::string ScriptString(std::string_view text) {
  std::string out = "'";
  for (size_t i = 0; i < text.size();) {
    const size_t len = SjisCharLen(text, i);
    const char c = text[i];
    // A two-byte character is copied whole because its second byte can have the value of a
    // backslash or a letter. The script therefore has to be decoded from Shift_JIS before it runs.
    if (len == 2 || IsLetterOrDigit(c) || c == ' ' || IsHankakuKana(ByteAt(text, i))) {
      out.append(text.substr(i, len));
    } else {
      out += StrFormat("\\x%02X", static_cast<unsigned char>(c));
    }
    i += len;
  }
  return out + "'";
}

// Reduces an address to scheme, lower-case host and explicit port, so that two addresses compare
// as plain strings: https without a port ends in ":443", http in ":80". Other schemes, an empty
// host or a malformed port give an empty string, which callers take as no origin. VoteFillScript
// builds the same layout in the page, so both have to change together.
std::string WebOrigin(std::string_view url) {
  std::string scheme;
  int port = 0;
  if (StartsWithCI(url, "https://")) {
    scheme = "https";
    port = 443;
  } else if (StartsWithCI(url, "http://")) {
    scheme = "http";
    port = 80;
  } else {
    return {};
  }
  std::string_view rest = url.substr(scheme.size() + 3);
  // Browsers treat a backslash in web addresses as a slash, so it ends the host here as well. The
  // cut comes before the search for "@", or an "@" in the path would be taken for the end of a
  // user part.
  rest = rest.substr(0, rest.find_first_of("/?#\\"));
  // A user part ("name@") is no part of the host.
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  std::string_view host = rest;
  std::string_view portText;
  // An IPv6 host has colons inside its brackets, so the port is looked for after the closing
  // bracket.
  if (rest.starts_with('[')) {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return {};
    host = rest.substr(0, close + 1);
    portText = rest.substr(close + 1);
    if (!portText.empty() && !portText.starts_with(':')) return {};
  } else if (const size_t colon = rest.find(':'); colon != std::string_view::npos) {
    host = rest.substr(0, colon);
    portText = rest.substr(colon);
  }
  if (host.empty()) return {};
  // portText still holds its colon here. A colon with nothing after it is refused, and the limit
  // of five digits keeps the conversion within an int.
  if (!portText.empty()) {
    portText.remove_prefix(1);
    if (portText.empty() || portText.size() > 5 ||
        portText.find_first_not_of("0123456789") != std::string_view::npos) {
      return {};
    }
    port = StrToIntZ(portText);
  }
  std::string lower;
  for (const char c : host) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme + "://" + lower + ":" + std::to_string(port);
}

// Builds a script that answers 'filled', 'moved' or 'failed'. The origin is compared inside the
// page at the moment of filling, so a page that has changed since the last check gets no values. A
// missing field throws and gives 'failed', but fields set before it keep their values. With an
// empty origin list the answer is 'moved'.
std::string VoteFillScript(const VoteFill& fill) {
  // Each field is the page's INPUT of that name; a missing one is an error
  // of the page, as the service's own object model would raise it.
  std::string js =
      "(function(){try{"
      "var o=location.protocol+'//'+location.hostname+':'+"
      "(location.port||(location.protocol=='https:'?'443':'80'));"
      "if([";
  for (size_t i = 0; i < fill.origins.size(); ++i) {
    js += (i > 0 ? "," : "") + ScriptString(fill.origins[i]);
  }
  js +=
      "].indexOf(o)<0)return 'moved';"
      "function f(n){var l=document.getElementsByName(n);"
      "for(var k=0;k<l.length;k++){if(l[k].tagName=='INPUT')return l[k];}"
      "throw new Error(n);}";
  // Names and values both pass through ScriptString, so their text cannot add statements to the
  // script.
  for (const auto& [name, value] : fill.fields) {
    js += "f(" + ScriptString(name) + ").value=" + ScriptString(value) + ";";
  }
  if (!fill.focus.empty()) js += "f(" + ScriptString(fill.focus) + ").focus();";
  if (fill.scroll) {
    js += "var e=document.scrollingElement||document.body;window.scrollTo(0,e.scrollTop+2000);";
  }
  js += "return 'filled';}catch(x){return 'failed';}})()";
  return js;
}

// The flow keeps calling the browser from later events, so the browser must live as long as the
// flow is in use.
VoteFlow::VoteFlow(VoteJob job, VoteBrowser* browser)
    : job_(std::move(job)), browser_(browser), base_(job_.loginUrl) {
  view_.cancelCaption = SJ(u8"ｷｬﾝｾﾙ");
  view_.caption = SJ(u8"IPAT投票ログイン");
}

// The service's pages are taken to lie beside the login page: base_ is cut after its last slash
// and the name and ".cgi" are added. Pages thus follow base_ when Start switches it to the second
// address.
std::string VoteFlow::PageUrl(std::string_view name) const {
  const size_t slash = base_.rfind('/');
  const std::string folder = slash == std::string::npos ? base_ : base_.substr(0, slash + 1);
  return folder + std::string(name) + ".cgi";
}

// Both login addresses count whichever one the mode uses. An address without a valid origin is
// left out, and with none left IsServicePage refuses whatever it is given.
std::vector<std::string> VoteFlow::ServiceOrigins() const {
  std::vector<std::string> origins;
  for (const std::string* url : {&job_.loginUrl, &job_.secondLoginUrl}) {
    std::string o = WebOrigin(*url);
    if (!o.empty()) origins.push_back(std::move(o));
  }
  return origins;
}

bool VoteFlow::IsServicePage(std::string_view url) const {
  const std::string origin = WebOrigin(url);
  if (origin.empty()) return false;
  const std::vector<std::string> origins = ServiceOrigins();
  return std::find(origins.begin(), origins.end(), origin) != origins.end();
}

// Ends the job without a new stamp, so result_ keeps its last value. Clearing fillKind_ makes a
// late answer from a fill script do nothing. finished_ stays as it was, so MayClose still asks
// about a race or Win5 vote in progress.
void VoteFlow::StopAtForeignPage() {
  done_ = true;
  fillKind_ = FillKind::kNone;
  view_.inputOn = true;
  CloseButton();
  view_.message = SJ(u8"IPAT以外のページに移動しようとしたため、処理を中断しました．") + Crlf() +
                  SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
}

// Asked right before account values are handed to the page, because the browser may have moved
// since the HTML was read. On false the job has already been stopped and the caller just returns.
// Free mode passes unchecked.
bool VoteFlow::StillOnService() {
  if (job_.mode == kVoteModeFree || IsServicePage(browser_->CurrentUrl())) return true;
  StopAtForeignPage();
  return false;
}

// Puts day, hour, minute and second after a two-character code: "11" on the 5th at 14:03:09 gives
// "1105140309". A later stamp replaces an earlier one, and MayClose relies on the code being two
// characters long.
void VoteFlow::Stamp(const char* code) {
  const DateTime now = Shared().clock().Now();
  result_ = StrFormat("%s%02d%02d%02d%02d", code, now.day, now.hour, now.minute, now.second);
}

std::string VoteFlow::Access(int what) const {
  return std::string(TrimView(IpatAccessValue(job_.account, static_cast<IpatAccess>(what))));
}

void VoteFlow::Start() {
  if (job_.vote.voteCount > 0) {
    view_.splitRun = SJ(u8"連続投票中") + Crlf() +
                     StrFormat("%d/%d", job_.vote.voteNumber, job_.vote.voteCount) + SJ(u8" 回");
  }
  // Has to come before Connect, and before PageUrl is first used, since both work from base_.
  if (job_.mode >= 50 && job_.mode <= 69) base_ = job_.secondLoginUrl;
  if (!job_.directAddress.empty()) {
    // The mode changes before OpenUrl, or AllowNavigation would stop the job when the direct
    // address is not one of the service's.
    job_.mode = kVoteModeFree;
    view_.nextEnabled = false;
    view_.message = SJ(u8"接続中．．．");
    browser_->OpenUrl(job_.directAddress);
    Stamp("01");
    return;
  }
  if (browser_->InternetConnected()) {
    Connect();
  } else {
    view_.message = SJ(u8"インターネットでIPAT投票のログインページに接続します。") + Crlf() +
                    SJ(u8"接続ボタンを押してください");
  }
}

void VoteFlow::Connect() {
  if (base_.empty()) {
    // No address of the service (of its second host) is set.
    Stamp("02");
    CloseButton();
    view_.message = SJ(u8"IPAT投票のログインページにアクセスできませんでした");
    return;
  }
  // step_ is still 0 here, so the page this opens is handled by Login.
  view_.nextEnabled = false;
  view_.message = SJ(u8"接続中．．．");
  browser_->OpenUrl(base_);
}

void VoteFlow::CloseButton(bool bold) {
  view_.cancelCaption = SJ(u8"閉じる");
  // A call without bold leaves an earlier bold setting as it is.
  if (bold) view_.cancelBold = true;
}

// While the destination check is on, the page stays locked against input.
void VoteFlow::NormalInput() { view_.inputOn = !check_; }

void VoteFlow::SetDestinationCheck(bool on) {
  check_ = on;
  // Its click gives the page the input back.
  view_.inputOn = true;
}

// In free mode PageLoaded no longer reads pages and AllowNavigation drops its host test. A job
// that is already done still refuses moves unless the destination check is on.
void VoteFlow::FreeNavigation() {
  view_.inputOn = true;
  job_.mode = kVoteModeFree;
}

void VoteFlow::PageLoaded(const std::string& url, const std::string& html) {
  view_.caption = url;
  if (job_.mode == kVoteModeFree) return;
  // Once the vote has ended, a page that shows (the one still up after a
  // refused click reports its load again) is not part of it: its history is
  // written and its message stands.
  if (done_) return;
  // Pages are told apart by their texts: only the service's own count.
  if (!IsServicePage(url)) {
    StopAtForeignPage();
    return;
  }
  // step_ is 0 until the member data has been posted and 1 while the way leads through the menu;
  // the higher values belong to the method of the mode.
  if (step_ == 0) {
    Login(html);
    return;
  }
  if (step_ == 1 && Has(html, SJ(u8"誠に申し訳"))) {
    view_.inputOn = false;
    CloseButton();
    view_.message = SJ(u8"現在IPAT投票にログインすることはできません．") + Crlf() +
                    SJ(u8"画面右下の[閉じる]ボタンを押して下さい．");
    return;
  }
  if (step_ == 1) NormalInput();
  switch (job_.mode) {
    case kVoteModeRace:
      RaceVote(html);
      break;
    case kVoteModeWin5:
      Win5Vote(html);
      break;
    default:
      MenuModes(html);
      break;
  }
}

// Reads a session value from the page's input of that name, cut to the given length: ten
// characters with a length of 6 leave the first six. On false the job has been ended with its
// message and stamp, so callers must return without posting.
bool VoteFlow::Token(const std::string& html, const char* name, size_t length, std::string* out) {
  *out = HtmlInputValue(html, name).substr(0, length);
  // The empty test is needed because all_of is true for an empty text.
  if (!out->empty() && std::all_of(out->begin(), out->end(), IsLetterOrDigit)) return true;
  // A token that is not the service's plain letters and digits would change
  // the form sent with it: nothing is sent.
  out->clear();
  done_ = true;
  Stamp("02");
  view_.inputOn = true;
  CloseButton();
  view_.message = SJ(u8"IPATのページから読み取った内容が正しくないため、処理を中断しました．") +
                  Crlf() + SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
  return false;
}

// Makes the copy of a post that the destination check may show. The values are searched in their
// encoded form, as they stand in the body. pin_ is added separately because it may have been typed
// and not stored.
std::string VoteFlow::Masked(std::string body) const {
  // The longest first, so that a value holding another is masked whole.
  std::vector<std::string> values;
  for (int what = 0; what < kIpatAccessCount; ++what) values.push_back(FormEncode(Access(what)));
  values.push_back(FormEncode(pin_));
  // With a number 12345678 and a PIN 1234, masking the PIN first would leave "5678" readable,
  // since the full number would no longer be found.
  std::sort(values.begin(), values.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& v : values) {
    if (!v.empty()) ReplaceAll(body, v, std::string(v.size(), '*'));
  }
  return body;
}

void VoteFlow::Post(const char* page, const std::string& body) {
  // Stored before the post starts, because AllowNavigation shows it while that navigation is being
  // judged.
  lastPostMasked_ = Masked(body);
  browser_->PostForm(PageUrl(page), body);
}

// Handles the pages at step 0. The post for the INET-ID page leaves step_ at 0, so the member page
// that follows comes back here; that second post moves step_ to 1. A page that is neither ends in
// a failure message with the code "02".
void VoteFlow::Login(const std::string& html) {
  view_.nextVisible = false;
  const std::string inetId = FormEncode(Access(static_cast<int>(IpatAccess::kInetId)));
  if (Has(html, SJ(u8"INET-ID 入力"))) {
    if (!Token(html, "uh", 6, &uh_)) return;
    Post("pw_080_i", "uh=" + uh_ + "&inetid=" + inetId + "&g=010");
    return;
  }
  if (Has(html, SJ(u8"加入者情報 入力"))) {
    // Kept in pin_ because FillConfirmation needs the same PIN again on the amount page.
    pin_ = Access(static_cast<int>(IpatAccess::kPin)).substr(0, 4);
    if (pin_.empty()) {
      std::string typed;
      // Cancel ends the job as an empty PIN does.
      if (!browser_->AskPin(&typed)) typed.clear();
      pin_ = std::string(TrimView(typed));
      if (pin_.empty()) {
        browser_->ShowMessage(
            SJ(u8"環境設定の「IPAT自動投票設定」で「暗証番号」を事前に入力して下さい"));
        // Set before CloseWindow, or MayClose would ask whether to interrupt the vote.
        finished_ = true;
        browser_->CloseWindow();
        return;
      }
    }
    if (!Token(html, "uh", 6, &uh_)) return;
    const std::string pars = FormEncode(Access(static_cast<int>(IpatAccess::kParsNo)));
    const std::string kanyu = FormEncode(Access(static_cast<int>(IpatAccess::kKanyuNo)));
    const std::string pin = FormEncode(pin_);
    // The field u is the member number, the PIN and the P-ARS number run together without
    // separators.
    Post("pw_020_i", "r=" + pars + "&uh=" + uh_ + "&inetid=" + inetId + "&g=080&u=" + kanyu + pin +
                         pars + "&i=" + kanyu + "&p=" + pin);
    step_ = 1;
    return;
  }
  Stamp("02");
  NormalInput();
  CloseButton();
  if (browser_->InternetConnected()) {
    if (Has(html, SJ(u8"ただいまの時間帯は"))) {
      view_.message = SJ(u8"現在IPAT投票にログインすることはできません");
      view_.inputOn = true;
    } else {
      view_.message = SJ(u8"IPAT投票のログインページにアクセスできませんでした");
    }
  } else {
    view_.message = SJ(u8"インターネットに接続できませんでした");
  }
}

// Appends the session fields to a body that must be empty or end in "&". uh and u are read afresh
// from the page at hand. On false nothing was posted and Token has already ended the job.
bool VoteFlow::MenuPost(const std::string& html, const char* page, std::string body,
                        const char* g) {
  std::string u;
  if (!Token(html, "uh", 6, &uh_) || !Token(html, "u", 12, &u)) return false;
  body += "uh=" + uh_ + "&inetid=" + FormEncode(Access(static_cast<int>(IpatAccess::kInetId))) +
          "&g=" + g + "&u=" + u;
  Post(page, body);
  return true;
}

// At step 1 it goes from the menu or notice page to the amount page; at step 2 it reads the
// outcome. The first matching text wins, so the order of the tests matters. A page that matches
// none is left alone and the next one is awaited.
void VoteFlow::RaceVote(const std::string& html) {
  if (step_ == 1) {
    if (Has(html, SJ(u8"投票メニュー"))) {
      view_.inputOn = true;
      if (job_.developer) ShowBalanceBefore(html);
      MenuPost(html, "pw_060_i", BuildVoteData(job_.vote.lines), "050");
    } else if (Has(html, SJ(u8"お知らせ")) && HasAscii(html, "pw_020_i")) {
      browser_->SubmitForm("FORM1");
    } else if (Has(html, SJ(u8">IPAT投票入力<"))) {
      MenuPost(html, "pw_060_i", BuildVoteData(job_.vote.lines), "050");
    } else if (Has(html, SJ(u8"初期画面からINET-ID"))) {
      done_ = true;
      view_.inputOn = true;
      CloseButton();
      view_.message =
          SJ(u8"現時点で無効なレースや買い目があるか、入力内容が正しくないため投票できません．") +
          Crlf() + SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
      Stamp("01");
    } else if (Has(html, SJ(u8"合計金額入力"))) {
      if (Has(html, SJ(u8"投票する内容がありません"))) {
        NothingToVote();
      } else if (Has(html, SJ(u8"投票できない内容が"))) {
        CannotVote(html, "01");
      } else {
        view_.message = SJ(u8"投票内容と合計金額をしっかりと確認した上で、") + Crlf() +
                        SJ(u8"投票ボタンを押してください");
        // step_ stays 1 here; Filled moves it to 2 once the page has taken the values.
        FillConfirmation(false);
      }
    }
    return;
  }
  if (step_ != 2) return;
  if (Has(html, SJ(u8"投票結果"))) {
    done_ = true;
    view_.message = SJ(u8"投票履歴記録中");
    ShowBalanceAfter(html);
    int receipt = 0;
    const size_t at = html.find(SJ(u8"受付番号："));
    if (at != std::string::npos) {
      // The number is read from the four bytes after the label. Without the label the receipt
      // stays 0.
      receipt = StrToIntZ(TrimView(html.substr(at + SJ(u8"受付番号：").size(), 4)));
    }
    // Kind 2 stands when the page shows a result but no acceptance text; result_ then keeps the
    // stamp it had before.
    int kind = 2;
    if (Has(html, SJ(u8"受け付けました。"))) {
      kind = 0;
      Stamp("11");
    }
    view_.inputOn = true;
    browser_->WriteHistory(kind, receipt, {});
    // Comes after WriteHistory because it replaces the message shown while the history is being
    // written.
    EndOfVoteButtons();
    finished_ = true;
  } else if (Has(html, SJ(u8"購入限度額を超えました"))) {
    LimitExceeded(false);
  } else if (Has(html, SJ(u8"取り消しまたは締め切りのため"))) {
    done_ = true;
    view_.message = SJ(u8"投票履歴記録中 ");
    Stamp("05");
    view_.inputOn = true;
    browser_->WriteHistory(1, 0, {});
    CloseButton();
    view_.message = SJ(u8"取消しまたは締め切りのために投票できませんでした．") + Crlf() +
                    SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
    finished_ = true;
  }
}

// Runs like RaceVote, with its own form and closing texts. Its amount page is filled after a
// delay, and its history entry carries an extra text.
void VoteFlow::Win5Vote(const std::string& html) {
  if (step_ == 1) {
    if (Has(html, SJ(u8"投票メニュー"))) {
      view_.inputOn = true;
      if (job_.developer) ShowBalanceBefore(html);
      // The Win5 body has no "&" at its end, so the added part brings one on both sides, such as
      // "&ybcd=1&ts=1&"; the last one separates the fields of MenuPost.
      MenuPost(html, "pw_340_i",
               BuildWin5VoteData(job_.vote.lines) +
                   StrFormat("&ybcd=%d&ts=1&", Win5WeekdayCode(job_.vote.raceDate)),
               "310");
    } else if (Has(html, SJ(u8"お知らせ")) && HasAscii(html, "pw_020_i")) {
      browser_->SubmitForm("FORM1");
    } else if (Has(html, SJ(u8">IPAT投票入力<"))) {
      MenuPost(html, "pw_060_i", BuildWin5VoteData(job_.vote.lines) + "&", "050");
    } else if (Has(html, SJ(u8"初期画面からINET-ID"))) {
      done_ = true;
      view_.inputOn = true;
      CloseButton();
      view_.message = SJ(u8"入力された内容に無効なものが含まれている等の理由で投票できません．") +
                      Crlf() + SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
      Stamp("01");
    } else if ((Has(html, SJ(u8"Ｗｉｎ５は締め切り")) || Has(html, SJ(u8"ＷＩＮ５は締め切り"))) &&
               HasAscii(html, "pw_300_i")) {
      done_ = true;
      Stamp("05");
      view_.inputOn = true;
      CloseButton();
      view_.message = SJ(u8"投票できませんでした．画面を閉じて下さい．");
      finished_ = true;
    } else if (Has(html, SJ(u8"Ｗｉｎ５合計金額入力")) || Has(html, SJ(u8"ＷＩＮ５合計金額入力"))) {
      if (Has(html, SJ(u8"投票する内容がありません"))) {
        NothingToVote();
      } else if (Has(html, SJ(u8"投票できない内容が"))) {
        CannotVote(html, "04");
      } else {
        view_.message = SJ(u8"投票内容と合計金額をしっかりと確認した上で、") + Crlf() +
                        SJ(u8"投票ボタンを押してください");
        // Set here and not in Filled, which returns early for Win5. The page stays locked until
        // TimerTick fills it 750 ms later.
        step_ = 2;
        view_.inputOn = false;
        Stamp("01");
        browser_->StartTimer(750);
      }
    }
    return;
  }
  if (step_ != 2) return;
  if (Has(html, SJ(u8"Ｗｉｎ５投票結果")) || Has(html, SJ(u8"ＷＩＮ５投票結果"))) {
    done_ = true;
    view_.message = SJ(u8"投票履歴記録中");
    ShowBalanceAfter(html);
    const std::string text = HtmlTableToCsv(html);
    int receipt = 0;
    const size_t at = text.find(SJ(u8"受付番号："));
    if (at != std::string::npos) {
      // The first scan passes the field that holds the label, the step after it skips the comma,
      // and the second scan takes the next field, which is the number.
      size_t pos = at + 1;  // the scanners count from 1
      ScanField(text, pos, ',');
      ++pos;
      std::string field = ScanField(text, pos, ',');
      ReplaceAll(field, "\"", "");
      receipt = StrToIntZ(field);
    }
    // Accepted only when the page says so, as for race votes; otherwise the
    // tickets and the history both say the result is not known.
    int kind = 2;
    if (Has(html, SJ(u8"受け付けました。"))) {
      kind = 0;
      Stamp("11");
    }
    view_.inputOn = true;
    // Amount and receipt are padded with zeros: 300 and 12 give "00000300w50012". The cancelled
    // vote below writes the same layout with zeros.
    const std::string win5 = StrFormat("%8.8lldw5%4.4d", job_.vote.amount, receipt);
    browser_->WriteHistory(kind, receipt, win5);
    EndOfVoteButtons();
    finished_ = true;
  } else if (Has(html, SJ(u8"購入限度額を超えました"))) {
    LimitExceeded(true);
  } else if (Has(html, SJ(u8"取り消しまたは締め切りのため"))) {
    done_ = true;
    view_.message = SJ(u8"投票履歴記録中 ");
    view_.inputOn = true;
    browser_->WriteHistory(1, 0, "00000000w50000");
    CloseButton();
    view_.message = SJ(u8"取消しあるいは締め切りのため投票できませんでした．") + Crlf() +
                    SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
    finished_ = true;
  }
}

// These modes cast no vote by themselves: they lead from the login to a menu or a form and leave
// the rest to the user. The later value of step_ keeps the automatic part from running again.
void VoteFlow::MenuModes(const std::string& html) {
  const bool notice = Has(html, SJ(u8"お知らせ")) && HasAscii(html, "pw_020_i");
  switch (job_.mode) {
    case kVoteModeReference:
    case kVoteModeLocalReference: {
      const bool menu = Has(html, SJ(u8"最新の投票内容を見る"));
      if (step_ == 1 && Has(html, SJ(u8"投票メニュー")) && HasAscii(html, "SyoEnt")) {
        view_.message = SJ(u8"自動実行中...");
        browser_->SubmitForm("SyoEnt");
      } else if (step_ == 1 && notice) {
        browser_->SubmitForm("FORM1");
      } else if (menu && (step_ == 1 || step_ == 2)) {
        // Reached on first arrival and again when the user returns to this menu, which is why step
        // 2 is accepted too.
        CloseButton();
        view_.goBackVisible = true;
        view_.message = step_ == 1
                            ? SJ(u8"照会メニューを選択して下さい．他のメニューは選択できません.")
                            : SJ(u8"照会メニューを選択して下さい．");
        view_.inputOn = true;
        step_ = 2;
      }
      break;
    }
    case kVoteModePractice: {
      // The practice menu has one title on arrival and another on return, so the step decides
      // which one is looked for. Both cases fill the form again.
      const bool main1 = step_ == 1 && Has(html, SJ(u8"馬券道場メインメニュー"));
      const bool main2 = step_ == 2 && Has(html, SJ(u8"IPAT馬券道場　メインメニュー"));
      if (step_ == 1 && Has(html, SJ(u8"投票メニュー")) && HasAscii(html, "pw_510_i")) {
        view_.message = SJ(u8"自動実行中...");
        browser_->SubmitForm("FORM3");
      } else if (step_ == 1 && notice) {
        browser_->SubmitForm("FORM1");
      } else if ((main1 || main2) && Has(html, SJ(u8"暗証番号")) && HasAscii(html, "pw_020_i")) {
        view_.message = SJ(u8"メニューを選択してください");
        VoteFill fill;
        if (!StillOnService()) return;
        fill.fields = {{"i", Access(static_cast<int>(IpatAccess::kKanyuNo))},
                       {"r", Access(static_cast<int>(IpatAccess::kParsNo))},
                       {"p", Access(static_cast<int>(IpatAccess::kPin))}};
        fill.origins = ServiceOrigins();
        // Set before FillPage so that the answer is known to belong to a menu; Filled then changes
        // neither the step nor the stamp.
        fillKind_ = FillKind::kMenu;
        browser_->FillPage(fill);
        view_.inputOn = true;
        if (step_ == 1) CloseButton();
        step_ = 2;
      }
      break;
    }
    case kVoteModeDeposit:
    case kVoteModeLocalDeposit:
    case kVoteModePayEasy: {
      if (step_ != 1) break;
      const bool payEasy = job_.mode == kVoteModePayEasy;
      const char* form = payEasy ? "form_mpn" : "form_soku";
      if (Has(html, SJ(u8"投票メニュー")) && HasAscii(html, form)) {
        view_.message = SJ(u8"自動実行中...");
        browser_->RunPageScript(payEasy ? "fSend_mpn()" : "fSend_soku()");
        CloseButton();
        view_.message = SJ(u8"画面内の操作はできません. 右下の[閉じる]ボタンを押して下さい．");
        NormalInput();
        // With step_ at 2 this case does nothing on further pages, so the transfer form is opened
        // once.
        step_ = 2;
      } else if (Has(html, SJ(u8"投票メニュー"))) {
        // A menu without the form means that the account lacks the function. The window closes
        // without a question because MayClose asks only in the race and Win5 modes.
        browser_->ShowMessage(payEasy ? SJ(u8"この口座には、ペイジー入金機能がありません")
                                      : SJ(u8"この口座には、即PATの入出金機能がありません"));
        NormalInput();
        step_ = 2;
        browser_->CloseWindow();
      } else if (notice) {
        browser_->SubmitForm("FORM1");
      }
      break;
    }
    case kVoteModeWin5Today:
    case kVoteModeWin5Yesterday: {
      if (step_ == 1 && Has(html, SJ(u8"投票メニュー"))) {
        view_.inputOn = true;
        std::string u, nm, zj;
        // The || stops at the first bad value, and nothing is posted unless the four values pass.
        if (!Token(html, "uh", 6, &uh_) || !Token(html, "u", 12, &u) ||
            !Token(html, "nm", 6, &nm) || !Token(html, "zj", 15, &zj)) {
          return;
        }
        // k is derived from the mode's number, so renumbering the two modes would change the
        // request.
        Post("pw_370_i", StrFormat("k=%d", job_.mode - 7) + "&uh=" + uh_ + "&inetid=" +
                             FormEncode(Access(static_cast<int>(IpatAccess::kInetId))) +
                             "&g=300&u=" + u + "&nm=" + nm + "&zj=" + zj);
        step_ = 2;
      } else if ((step_ == 1 || step_ == 2) && notice) {
        browser_->SubmitForm("FORM1");
      } else if (step_ == 2 && (Has(html, SJ(u8"ＷＩＮ５")) || Has(html, SJ(u8"Ｗｉｎ５"))) &&
                 Has(html, SJ(u8"受付番号照会"))) {
        CloseButton();
        view_.goBackVisible = true;
        view_.message =
            SJ(u8"受付番号を選択して下さい. 終了する場合には下部の[閉じる]ボタンを押して下さい.");
        view_.inputOn = true;
        step_ = 3;
      }
      break;
    }
    default:
      break;
  }
}

void VoteFlow::NothingToVote() {
  done_ = true;
  view_.inputOn = true;
  CloseButton();
  view_.message = SJ(u8"有効な買い目がありません．画面を閉じて下さい．");
  Stamp("03");
  // Recorded with kind 1 and receipt 0, like a vote that was cancelled or came after the deadline.
  browser_->WriteHistory(1, 0, {});
}

// Does not end the job: done_ stays false and step_ stays 1, so the amount page that follows the
// user's confirmation is examined again. The refused entries gather in cannotVote_ over repeated
// calls.
void VoteFlow::CannotVote(const std::string& html, const char* code) {
  std::string csv = HtmlTableToCsv(html);
  ReplaceAll(csv, "&nbsp;", "");
  cannotVote_ += csv;
  view_.inputOn = true;
  CloseButton();
  view_.message = SJ(u8"このまま投票する場合は、確認ボタンを押し、") + Crlf() +
                  SJ(u8"合計金額を変更して投票ボタンを押してください.");
  Stamp(code);
}

// Ends the vote without a history entry; finished_ lets the window close without a question.
void VoteFlow::LimitExceeded(bool bold) {
  done_ = true;
  Stamp("01");
  view_.inputOn = true;
  CloseButton(bold);
  view_.message = SJ(u8"購入限度額を超えていますので投票できませんでした．") + Crlf() +
                  SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
  finished_ = true;
}

// Hands the member data and the total to the amount page. The vote's amount counts units of 100
// yen, so 12 is entered as "1200"; Win5 has a second amount field, "l". fillKind_ is set before
// FillPage so that Filled can tell which fill is being answered.
void VoteFlow::FillConfirmation(bool win5) {
  if (!StillOnService()) return;
  fillKind_ = win5 ? FillKind::kWin5 : FillKind::kRace;
  const std::string yen = StrFormat("%lld", job_.vote.amount * 100);
  VoteFill fill;
  fill.fields = {{"i", Access(static_cast<int>(IpatAccess::kKanyuNo))},
                 {"r", Access(static_cast<int>(IpatAccess::kParsNo))},
                 {"s", yen}};
  if (win5) fill.fields.emplace_back("l", yen);
  fill.fields.emplace_back("p", pin_);
  fill.focus = "s";
  fill.scroll = win5;
  fill.origins = ServiceOrigins();
  browser_->FillPage(fill);
}

// Takes the pending kind out first, so a second answer, or one that comes after StopAtForeignPage,
// has no effect. A race fill goes on to step 2 and a scroll, after which Scrolled unlocks the
// page; the Win5 script has scrolled by itself.
void VoteFlow::Filled(bool ok) {
  const FillKind kind = fillKind_;
  fillKind_ = FillKind::kNone;
  if (kind == FillKind::kNone || kind == FillKind::kMenu) return;
  if (!ok) {
    // The user can still fill the page by hand.
    Stamp("06");
    view_.inputOn = true;
    return;
  }
  if (kind == FillKind::kWin5) return;
  step_ = 2;
  browser_->ScrollDownLater(500);
}

void VoteFlow::FillMoved() {
  // An answer to a fill that is no longer pending must not stop the job.
  if (fillKind_ == FillKind::kNone) return;
  StopAtForeignPage();
}

void VoteFlow::Scrolled() {
  view_.inputOn = true;
  // This code stands while the user has not yet voted; the result page or MayClose replaces it.
  Stamp("01");
}

void VoteFlow::TimerTick() {
  // The page may have changed in the 750 ms since it was recognised.
  if (done_) return;
  view_.inputOn = true;
  // The address is checked again inside, before values are handed over.
  FillConfirmation(true);
}

// Searches from the end, so the last entry that starts with the label and contains a yen sign is
// used. The balance turns red when it is below the vote's total: 500 yen against an amount of 6
// compares 500 with 600.
void VoteFlow::ShowBalanceBefore(const std::string& html) {
  const std::vector<std::string> entries = CommaEntries(html);
  const std::string& label = SJ(u8"購入限度額");
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // compare limits itself to the entry's length, so an entry shorter than the label simply does
    // not match.
    if (it->compare(0, label.size(), label) != 0 || it->find(SJ(u8"円")) == std::string::npos) {
      continue;
    }
    std::string rest = it->substr(label.size());
    ReplaceAll(rest, "&nbsp;", "");
    view_.balanceBefore = SJ(u8"投票前残高 ") + rest;
    balanceBefore_ = YenOf(rest);
    view_.balanceBeforeRed = balanceBefore_ < job_.vote.amount * 100;
    return;
  }
}

// Takes the text after the count of tickets from the last entry that fits.
void VoteFlow::ShowBalanceAfter(const std::string& html) {
  const std::vector<std::string> entries = CommaEntries(html);
  const std::string& count = SJ(u8"件、");
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const size_t at = it->find(count);
    if (at == std::string::npos || it->find(SJ(u8"円")) == std::string::npos) continue;
    const std::string rest = it->substr(at + count.size());
    view_.balanceAfter = SJ(u8"投票後残高 ") + rest;
    balanceAfter_ = YenOf(rest);
    break;
  }
  // The comparison needs the balance from before the vote, which is read only in developer mode.
  // With 10000 before, 9400 after and an amount of 6, both sides are 600 and no message appears. A
  // remaining balance of 0 is not compared.
  if (job_.developer && balanceAfter_ > 0 &&
      balanceBefore_ - balanceAfter_ != job_.vote.amount * 100) {
    browser_->ShowMessage(SJ(u8"購入金額計:") + StrFormat("%lld", job_.vote.amount * 100) +
                          SJ(u8"円 と残高の推移が一致しませんでした．") + Crlf() + Crlf() +
                          SJ(u8"直前の投票内容や残高をIPATの照会ページでご確認下さい．"));
  }
}

void VoteFlow::EndOfVoteButtons() {
  view_.cancelBold = true;
  // On vote 2 of 3 one is left and the button leads on to it; on 3 of 3, or with no split run, it
  // closes.
  if (job_.vote.voteCount - job_.vote.voteNumber > 0) {
    view_.cancelCaption = SJ(u8"次投票");
    view_.message = SJ(u8"この回の投票を終了しました．") + Crlf() +
                    SJ(u8"下の[次投票]ボタンで次の投票を行って下さい．");
  } else {
    view_.cancelCaption = SJ(u8"閉じる");
    view_.message =
        SJ(u8"投票を終了しました．") + Crlf() + SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．");
  }
}

// Judges a move of the main frame before it happens. The dump comes first, so the destination
// check also shows moves that are then refused. Moves are counted, and submit pages noted, after
// both refusals have been passed.
bool VoteFlow::AllowNavigation(const std::string& url, bool postBody) {
  if (check_) {
    browser_->ShowDump(
        "URL: " + url + "\r\nPostData: " + (postBody ? lastPostMasked_ : "") +
            "\r\nHeaders: " + (postBody ? "Content-Type: application/x-www-form-urlencoded" : ""),
        SJ(u8"移動先"));
  }
  if (!check_ && done_) {
    view_.message = SJ(u8"他のページへ移動することはできません");
    return false;
  }
  // The account values are typed only into the service's pages: a page that
  // sends the browser elsewhere ends the job there.
  if (job_.mode != kVoteModeFree && !IsServicePage(url)) {
    StopAtForeignPage();
    return false;
  }
  for (const std::string_view page : kSubmitPages) {
    // The mark is not taken back in this code, so closing an unfinished vote after such a page
    // reports an interrupted submission.
    if (url.find(page) != std::string::npos) submitted_ = true;
  }
  ++navCount_;
  const int m = job_.mode;
  if (m == 2 || m == 4 || m == 5 || m == 52 || m == 55) view_.goBackEnabled = navCount_ > 0;
  return true;
}

bool VoteFlow::GoBack() {
  // Going back is a navigation too, which AllowNavigation counts again: from 3 the count drops to
  // 1 and ends at 2.
  navCount_ -= 2;
  view_.goBackEnabled = navCount_ > 0;
  return true;
}

// Asks only while a race or Win5 vote is unfinished. A yes records the interruption for the
// caller; a no keeps the window open and changes nothing.
bool VoteFlow::MayClose() {
  if ((job_.mode != kVoteModeRace && job_.mode != kVoteModeWin5) || finished_) {
    confirmed_ = false;
    return true;
  }
  if (!browser_->AskYesNo(SJ(u8"この投票を中断しますか？ "))) return false;
  interrupted_ = true;
  confirmed_ = true;
  // Replaces the code and keeps the time: "0105140309" becomes "1205140309". Without an earlier
  // stamp the result is just "12".
  if (submitted_) result_ = "12" + (result_.size() > 2 ? result_.substr(2) : std::string());
  return true;
}

}  // namespace zelq
