// The voting browser's flow driven by the service's pages (fixture pages
// written from the page texts the flow looks for): the post bodies, which
// are compared with bodies written by hand, the fills, the messages and
// buttons, the result codes and the vote history's calls.

#include "bets/voting/vote_flow.h"

#include <gtest/gtest.h>

#include "bets/bets_test_env.h"
#include "bets/secret_store.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/fake_secret_store.h"

namespace zelq {
namespace {

// Records every call of the flow as a line.
struct RecordingBrowser : VoteBrowser {
  // Open, post, submit, script, fill, scroll, timer and close share one list, so a test can check
  // their order and use back() for the latest action.
  void OpenUrl(const std::string& url) override { calls.push_back("open " + url); }
  // The address goes to calls and the body to bodies, so their indexes differ: after a login
  // calls[1] belongs to bodies[0], because calls[0] is the opening of the login page.
  void PostForm(const std::string& url, const std::string& body) override {
    calls.push_back("post " + url);
    bodies.push_back(body);
  }
  void SubmitForm(const std::string& name) override { calls.push_back("submit " + name); }
  void RunPageScript(const std::string& script) override { calls.push_back("script " + script); }
  // Writes the fill as one line with the fields in the order given, for example "fill i=12345678
  // r=9876 s=1200 p=4321 focus s". The focus and scroll parts appear only when they are set.
  void FillPage(const VoteFill& fill) override {
    std::string line = "fill";
    for (const auto& [name, value] : fill.fields) line += " " + name + "=" + value;
    if (!fill.focus.empty()) line += " focus " + fill.focus;
    if (fill.scroll) line += " scroll";
    calls.push_back(line);
  }
  void ScrollDownLater(int ms) override { calls.push_back("scroll " + std::to_string(ms)); }
  void StartTimer(int ms) override { calls.push_back("timer " + std::to_string(ms)); }
  // Holds message boxes only. The text in the window's own message line is read from
  // view().message.
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
  bool AskYesNo(const std::string& text) override {
    asked.push_back(text);
    return yes;
  }
  // The typed text is handed over even when pinOk is false, which lets a test prove that the flow
  // ignores it after Cancel.
  bool AskPin(std::string* pin) override {
    ++pinAsked;
    *pin = typedPin;
    return pinOk;
  }
  void ShowDump(const std::string& text, const std::string&) override { dumps.push_back(text); }
  void CloseWindow() override { calls.push_back("close"); }
  // Answers with whatever the test put in current, so a test can change the page under a waiting
  // flow without reporting a load.
  std::string CurrentUrl() override { return current; }
  bool InternetConnected() override { return online; }
  // Joined as "kind receipt text". A race vote has no text, so its line ends in a blank, as in "0
  // 123 ".
  void WriteHistory(int kind, int receipt, const std::string& win5Text) override {
    history.push_back(std::to_string(kind) + " " + std::to_string(receipt) + " " + win5Text);
  }

  // These lists grow over the whole test, across several flows. A test that counts entries or
  // reads fixed positions clears them first.
  std::vector<std::string> calls, bodies, shown, asked, dumps, history;
  bool yes = true, online = true, pinOk = true;
  std::string typedPin;
  int pinAsked = 0;
  std::string current;  // the page shown now
};

// The first address is the service's login page, the second the one the local modes open. They lie
// on different hosts, and a running job may visit both.
constexpr const char* kLogin = "https://ipat.example.test/ipat/login.html";
constexpr const char* kSecond = "https://local.example.test/lpat/index.html";
// The folder of kLogin. The flow posts to page names beside the page it was shown, so expected
// addresses are built from this.
const std::string kFolder = "https://ipat.example.test/ipat/";
// "01100000": the test clock's 1st, 10:00:00.
const std::string kStamp = "01100000";

// Two race tickets: Tokyo (5) race 11 on a Sunday, and race 12.
const std::vector<IpatVoteLine> kTwoLines = {{"Nb[1] = \"1001511"
                                              "01800000000000000001\";",
                                              1},
                                             {"Nb[2] = \"1002"
                                              "5c1"
                                              "0380000000000000000a\";",
                                              3}};

// The login fields of account A for every account value below.
const std::string kLoginBody = "uh=Qx7Zk2&inetid=INET%26g%3D9&g=010";
// The u field joins three values without separators: 12345678, the PIN 4321 and 9876. The fixture
// stores the PIN as " 43210 ", so this also shows the blanks trimmed and the rest cut to four
// digits.
const std::string kKanyuBody =
    "r=9876&uh=Pq4Rs5&inetid=INET%26g%3D9&g=080&u=1234567843219876&i=12345678&p=4321";

// The unused vote fields from number `from` up to 50, each with the value 0. The race form puts
// "&" after a field, the WIN5 form "&j" before its number, hence the two affixes.
std::string EmptyFields(int from, const char* prefix, const char* after) {
  std::string s;
  for (int n = from; n <= 50; ++n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d=0%s", prefix, n, after);
    s += buf;
  }
  return s;
}

// Runs one flow against the recording browser with fixture pages in place of the service. Make
// starts a flow, Load plays a page arriving, and a test calls Filled, Scrolled or TimerTick itself
// where the real browser would report back, so nothing waits for real time. flow_ is declared
// after b_, so the flow is destroyed before the browser it points to.
class VoteFlowTest : public test::BetsTest {
 protected:
  // Account A gets values that exercise the encoding: the & and = in the first must be escaped in
  // a body, and the PIN is longer than the login uses.
  void SetUp() override {
    SetSecretStore(&store_);
    StoreIpatAccess(0, IpatAccess::kInetId, "INET&g=9");
    StoreIpatAccess(0, IpatAccess::kKanyuNo, "12345678");
    StoreIpatAccess(0, IpatAccess::kParsNo, "9876");
    StoreIpatPin(0, " 43210 ");
  }
  void TearDown() override { SetSecretStore(nullptr); }

  // Replaces the flow and starts it at once, so a reference from an earlier call is dead
  // afterwards. The browser's lists are not cleared. The amount is in hundreds of yen: 12 later
  // fills 1200. The race date 240602 is a Sunday, which the WIN5 body turns into its weekday code.
  VoteFlow& Make(int mode, std::vector<IpatVoteLine> lines = {}, long long amount = 0) {
    VoteJob job;
    job.mode = mode;
    job.vote.lines = std::move(lines);
    job.vote.amount = amount;
    job.vote.raceDate = "240602";
    job.loginUrl = kLogin;
    job.secondLoginUrl = kSecond;
    flow_ = std::make_unique<VoteFlow>(job, &b_);
    flow_->Start();
    return *flow_;
  }
  // A fixture page in code page 932.
  std::string Page(const std::string& name) {
    // The fixtures are stored as UTF-8, while the flow compares page texts in code page 932.
    return Utf8ToSjis(Fixture("voting/pages/" + name + ".html"));
  }
  // The current address is set before the load is reported, because the flow may ask the browser
  // for it as well. The page name doubles as the last part of the address.
  void Load(const std::string& name) {
    b_.current = kFolder + name;
    flow_->PageLoaded(b_.current, Page(name));
  }
  // The two tickets' race vote up to its filled confirmation page.
  void FilledRaceVote() {
    // Ends with result code 01 and step 2: the form is filled and the vote button has not been
    // pressed. Tests of the submission go on from here.
    Make(kVoteModeRace, kTwoLines, 12);
    LogIn();
    Load("menu");
    Load("confirm");
    flow_->Filled(true);
    flow_->Scrolled();
  }
  // Logs in: the login and subscriber pages.
  void LogIn() {
    Load("login");
    Load("kanyu");
  }

  test::FakeSecretStore store_;
  RecordingBrowser b_;
  std::unique_ptr<VoteFlow> flow_;
};

TEST(VoteBodyTest, RaceBodyHasFiftyFields) {
  // No tickets give an empty string, not fifty zero fields. The plain login relies on this to post
  // its login fields alone.
  EXPECT_EQ(BuildVoteData({}), "");
  const std::string one =
      BuildVoteData({{"Nb[1] = \"1"
                      "001"
                      "6b1"
                      "01800000000000000001\";",
                      1}});
  // The value is what stands between the quotes of the line; the text before them and the closing
  // semicolon are dropped.
  EXPECT_EQ(one, "01=10016b101800000000000000001&" + EmptyFields(2, "", "&"));
  // With all fifty places taken no zero field may remain. The last field is 31 characters long:
  // "50=", 27 of ticket and the "&".
  std::vector<IpatVoteLine> fifty(50, {"x\"100151101800000000000000001\";", 1});
  const std::string full = BuildVoteData(fifty);
  EXPECT_EQ(full.find("=0&"), std::string::npos);
  EXPECT_EQ(full.substr(full.size() - 31), "50=100151101800000000000000001&");
}

TEST(VoteBodyTest, ZoomByEnlargement) {
  // The pairs sit on the two thresholds: up to 109 the page keeps its size, from 110 to 124 it is
  // shown at 1.25, and from 125 at 1.5.
  EXPECT_EQ(VoteZoomFactor(100), 1.0);
  EXPECT_EQ(VoteZoomFactor(109), 1.0);
  EXPECT_EQ(VoteZoomFactor(110), 1.25);
  EXPECT_EQ(VoteZoomFactor(124), 1.25);
  EXPECT_EQ(VoteZoomFactor(125), 1.5);
  EXPECT_EQ(VoteZoomFactor(200), 1.5);
}

TEST(VoteBodyTest, EncodingOfValuesAndScriptStrings) {
  EXPECT_EQ(FormEncode("INET&g=9"), "INET%26g%3D9");
  // A blank becomes "+", so a real plus sign has to become %2B to stay distinguishable.
  EXPECT_EQ(FormEncode("a b+c%"), "a+b%2Bc%25");
  // Encoding works on code page 932 bytes. This character is the pair 83 5C, and both bytes are
  // escaped.
  EXPECT_EQ(FormEncode(SJ(u8"ソ")), "%83%5C");
  EXPECT_EQ(ScriptString("1234"), "'1234'");
  // Punctuation becomes \x escapes, so a quote inside a value cannot end the string and the rest
  // cannot run as script.
  EXPECT_EQ(ScriptString("a');alert(1);//"), "'a\\x27\\x29\\x3Balert\\x281\\x29\\x3B\\x2F\\x2F'");
  // The trail byte 0x5C of a double-byte character is not a backslash.
  EXPECT_EQ(ScriptString(SJ(u8"ソ")), "'" + SJ(u8"ソ") + "'");
  VoteFill fill;
  fill.fields = {{"i", "1'2"}};
  fill.focus = "i";
  const std::string js = VoteFillScript(fill);
  EXPECT_NE(js.find("f('i').value='1\\x272';"), std::string::npos) << js;
  EXPECT_NE(js.find("f('i').focus();"), std::string::npos);
  // Scrolling was not asked for in this fill, so the script must not contain it.
  EXPECT_EQ(js.find("scrollTo"), std::string::npos);
}

// The weekday needs the program's year window.
TEST_F(VoteFlowTest, Win5BodyAndWeekdayCode) {
  const std::string c = "20240602050511061207081209101";  // 29 characters
  // Only the first 29 characters of a line are taken, so the "zz" is dropped. Unlike the race body
  // this one has no trailing "&"; the caller adds it before the next field.
  EXPECT_EQ(BuildWin5VoteData({{c + "zz", 1}}), "j01=1G01B1" + c + EmptyFields(2, "&j", ""));
  EXPECT_EQ(BuildWin5VoteData({}), "");
  const struct {
    const char* date;
    int code;
  } cases[] = {{"240602", 1}, {"240603", 2}, {"240601", 7}, {"240604", 3}, {"240230", 1}, {"", 1}};
  // Sunday is 1 and Saturday 7. A date that does not exist, such as February 30, and an empty one
  // both fall back to 1.
  for (const auto& c2 : cases) EXPECT_EQ(Win5WeekdayCode(c2.date), c2.code) << c2.date;
}

// Follows one vote from the login page to the receipt. The order matters: step and result change
// only as the browser reports back, and the checks between the calls pin down which report moves
// them.
TEST_F(VoteFlowTest, RaceVoteLogsInPostsFillsAndReadsTheResult) {
  Make(kVoteModeRace, kTwoLines, 12);
  EXPECT_EQ(b_.calls.at(0), std::string("open ") + kLogin);
  EXPECT_FALSE(flow_->view().nextEnabled);
  LogIn();
  ASSERT_EQ(b_.bodies.size(), 2u);
  EXPECT_EQ(b_.calls[1], "post " + kFolder + "pw_080_i.cgi");
  EXPECT_EQ(b_.bodies[0], kLoginBody);
  EXPECT_EQ(b_.calls[2], "post " + kFolder + "pw_020_i.cgi");
  EXPECT_EQ(b_.bodies[1], kKanyuBody);
  EXPECT_EQ(flow_->step(), 1);
  // A stored PIN is used without a dialog.
  EXPECT_EQ(b_.pinAsked, 0);

  // The notice page is passed over; the menu posts the tickets.
  Load("notice");
  EXPECT_EQ(b_.calls.back(), "submit FORM1");
  Load("menu");
  ASSERT_EQ(b_.bodies.size(), 3u);
  EXPECT_EQ(b_.calls.back(), "post " + kFolder + "pw_060_i.cgi");
  // Two ticket fields, then 48 zero fields, then the login fields with the token taken from the
  // menu page.
  EXPECT_EQ(b_.bodies[2], "01=100151101800000000000000001&02=10025c10380000000000000000a&" +
                              EmptyFields(3, "", "&") +
                              "uh=Mn8Op9&inetid=INET%26g%3D9&g=050&u=U1234567890A");
  EXPECT_TRUE(flow_->view().balanceBefore.empty());  // developer mode only

  Load("confirm");
  // s is the total in yen, 12 times 100. The focus goes to that field.
  EXPECT_EQ(b_.calls.back(), "fill i=12345678 r=9876 s=1200 p=4321 focus s");
  EXPECT_EQ(flow_->view().message, SJ(u8"投票内容と合計金額をしっかりと確認した上で、\r\n"
                                      u8"投票ボタンを押してください"));
  // Asking for the fill does not advance the job. Step 2 needs the browser's report that the
  // fields were really set.
  EXPECT_EQ(flow_->step(), 1);
  flow_->Filled(true);
  EXPECT_EQ(flow_->step(), 2);
  EXPECT_EQ(b_.calls.back(), "scroll 500");
  flow_->Scrolled();
  EXPECT_EQ(flow_->result(), "01" + kStamp);
  EXPECT_TRUE(flow_->view().inputOn);

  // This navigation is how the flow learns that the user pressed the page's vote button.
  EXPECT_TRUE(flow_->AllowNavigation(kFolder + "pw_070_i.cgi", false));
  Load("result");
  // Code 11 replaces 01 once the page confirms the vote. The history gets kind 0 with receipt 123.
  EXPECT_EQ(flow_->result(), "11" + kStamp);
  EXPECT_EQ(b_.history, std::vector<std::string>{"0 123 "});
  EXPECT_TRUE(flow_->done());
  EXPECT_TRUE(flow_->finished());
  EXPECT_EQ(flow_->view().cancelCaption, SJ(u8"閉じる"));
  EXPECT_TRUE(flow_->view().cancelBold);
  EXPECT_EQ(flow_->view().message,
            SJ(u8"投票を終了しました．\r\n下の[閉じる]ボタンで画面を閉じて下さい．"));
  EXPECT_EQ(flow_->view().balanceAfter, SJ(u8"投票後残高 98,000円"));
  EXPECT_EQ(flow_->balanceAfter(), 98000);

  // After the final page the user cannot leave it; the window closes unasked.
  EXPECT_FALSE(flow_->AllowNavigation(kFolder + "pw_999_i.cgi", false));
  EXPECT_EQ(flow_->view().message, SJ(u8"他のページへ移動することはできません"));
  // The page still up reports its load again after the refused click: the
  // history is not written twice and the refusal stays said.
  Load("result");
  EXPECT_EQ(b_.history, std::vector<std::string>{"0 123 "});
  EXPECT_EQ(flow_->view().message, SJ(u8"他のページへ移動することはできません"));
  // A finished job closes without the question, and closing it does not count as an interruption.
  EXPECT_TRUE(flow_->MayClose());
  EXPECT_TRUE(b_.asked.empty());
  EXPECT_FALSE(flow_->interrupted());
}

// How each page after the filled confirmation ends a race vote. An unclear result keeps code 01
// but is logged as kind 2 with its receipt, the limit page logs nothing, and a closed sale gives
// 05 and kind 1 without a receipt.
TEST_F(VoteFlowTest, RaceResultPagesTable) {
  const struct {
    const char* page;
    std::string code;
    std::vector<std::string> history;
    bool finished;
  } cases[] = {
      {"result", "11", {"0 123 "}, true},
      {"result_unknown", "01", {"2 124 "}, true},
      {"limit", "01", {}, true},
      {"closed", "05", {"1 0 "}, true},
  };
  for (const auto& c : cases) {
    // The recorder outlives the flow of each case, so the last case's history has to go before the
    // next comparison.
    b_.history.clear();
    FilledRaceVote();
    Load(c.page);
    EXPECT_EQ(flow_->result(), c.code + kStamp) << c.page;
    EXPECT_EQ(b_.history, c.history) << c.page;
    EXPECT_EQ(flow_->finished(), c.finished) << c.page;
    EXPECT_EQ(flow_->view().cancelCaption, SJ(u8"閉じる")) << c.page;
  }
  // The limit page's close button is not made bold.
  EXPECT_TRUE(flow_->view().cancelBold);
  Make(kVoteModeRace, kTwoLines, 12);
  LogIn();
  Load("menu");
  Load("confirm");
  flow_->Filled(true);
  // The limit page comes here before Scrolled was reported, unlike in the table above.
  Load("limit");
  EXPECT_FALSE(flow_->view().cancelBold);
}

// Confirmation and login pages that end the job early, one flow for each. The codes tell them
// apart: 03 for no valid ticket, 06 for a fill that failed, and 01 where nothing more definite is
// known.
TEST_F(VoteFlowTest, ConfirmationPagesThatStopTheVote) {
  Make(kVoteModeRace, kTwoLines, 12);
  LogIn();
  Load("menu");
  Load("confirm_nothing");
  // A history line of kind 1 with receipt 0 goes with this code, so the refusal shows in the vote
  // history too.
  EXPECT_EQ(flow_->result(), "03" + kStamp);
  EXPECT_EQ(b_.history, std::vector<std::string>{"1 0 "});
  EXPECT_EQ(flow_->view().message, SJ(u8"有効な買い目がありません．画面を閉じて下さい．"));
  // Done but not finished: closing still asks, and Yes keeps the code.
  EXPECT_TRUE(flow_->MayClose());
  EXPECT_EQ(b_.asked, std::vector<std::string>{SJ(u8"この投票を中断しますか？ ")});
  EXPECT_TRUE(flow_->interrupted());
  EXPECT_EQ(flow_->result(), "03" + kStamp);

  Make(kVoteModeRace, kTwoLines, 12);
  LogIn();
  Load("menu");
  b_.history.clear();
  Load("confirm_cannot");
  EXPECT_EQ(flow_->result(), "01" + kStamp);
  // The page's table of refused tickets is kept as plain comma-separated text, with the number,
  // the reason, the course and the race.
  EXPECT_NE(flow_->cannotVote().find(SJ(u8"(1),締切,東京,11R,")), std::string::npos)
      << flow_->cannotVote();
  EXPECT_EQ(flow_->cannotVote().find("&nbsp;"), std::string::npos);
  EXPECT_TRUE(b_.history.empty());

  Make(kVoteModeRace, kTwoLines, 12);
  LogIn();
  Load("inet_again");
  EXPECT_TRUE(flow_->done());
  EXPECT_EQ(flow_->result(), "01" + kStamp);

  Make(kVoteModeRace, kTwoLines, 12);
  LogIn();
  Load("unavailable");
  EXPECT_FALSE(flow_->view().inputOn);
  EXPECT_EQ(flow_->view().message, SJ(u8"現在IPAT投票にログインすることはできません．\r\n"
                                      u8"画面右下の[閉じる]ボタンを押して下さい．"));
  // A fill that the page refused.
  Make(kVoteModeRace, kTwoLines, 12);
  LogIn();
  Load("menu");
  Load("confirm");
  // The step stays at 1, so a failed fill is never taken for a page ready to be voted on.
  flow_->Filled(false);
  EXPECT_EQ(flow_->result(), "06" + kStamp);
  EXPECT_EQ(flow_->step(), 1);
}

TEST_F(VoteFlowTest, ClosingBeforeAndAfterTheSubmission) {
  FilledRaceVote();
  b_.yes = false;
  // No keeps the window open and leaves the job as it was, so the same flow can be asked again.
  EXPECT_FALSE(flow_->MayClose());
  EXPECT_FALSE(flow_->interrupted());
  b_.yes = true;
  EXPECT_TRUE(flow_->MayClose());
  // Nothing was submitted yet, so closing keeps 01.
  EXPECT_EQ(flow_->result(), "01" + kStamp);

  FilledRaceVote();
  // The clock moves on after the flow has started. The result below still ends in 10:00:00, which
  // shows that the stamp is not taken again at closing.
  env_.clock().Set({2024, 6, 1, 10, 5, 9});
  flow_->AllowNavigation(kFolder + "pw_070_i.cgi", false);
  EXPECT_TRUE(flow_->MayClose());
  // Once the submission has left, closing gives 12 instead of 01: the vote may have reached the
  // service although no result page was read.
  EXPECT_EQ(flow_->result(), "12" + kStamp);
  EXPECT_TRUE(flow_->interrupted());
}

TEST_F(VoteFlowTest, PinDialogWhenNoneIsStored) {
  StoreIpatPin(0, "");
  Make(kVoteModeRace, kTwoLines, 12);
  b_.typedPin = " 5555 ";
  LogIn();
  EXPECT_EQ(b_.pinAsked, 1);
  ASSERT_EQ(b_.bodies.size(), 2u);
  // The typed PIN is trimmed like a stored one and placed in the middle of u as well as in p.
  EXPECT_NE(b_.bodies[1].find("&u=1234567855559876&i=12345678&p=5555"), std::string::npos);

  // Cancel stops the job before anything is posted, whatever was typed.
  for (const bool ok : {false, true}) {
    // Both rounds must end alike: first Cancel with 1111 typed, then OK with nothing but blanks.
    Make(kVoteModeRace, kTwoLines, 12);
    b_.bodies.clear();
    b_.calls.clear();
    b_.shown.clear();
    b_.pinOk = ok;
    b_.typedPin = ok ? "  " : "1111";
    LogIn();
    EXPECT_EQ(b_.bodies.size(), 1u) << ok;  // the INET-ID page's only
    EXPECT_EQ(b_.calls.back(), "close");
    EXPECT_EQ(b_.shown,
              std::vector<std::string>{
                  SJ(u8"環境設定の「IPAT自動投票設定」で「暗証番号」を事前に入力して下さい")});
    // Finished, so the window can close without asking about an interruption.
    EXPECT_TRUE(flow_->finished());
    EXPECT_TRUE(flow_->MayClose());
  }
}

TEST_F(VoteFlowTest, LoginPagesNotRecognisedAndTokensRefused) {
  const struct {
    const char* page;
    bool online;
    const char8_t* message;
  } cases[] = {
      {"busy", true, u8"現在IPAT投票にログインすることはできません"},
      {"result", true, u8"IPAT投票のログインページにアクセスできませんでした"},
      {"result", false, u8"インターネットに接続できませんでした"},
  };
  for (const auto& c : cases) {
    b_.online = c.online;
    // The recognised login page never comes. The first page is something else, and whether the
    // machine is online decides which message explains it.
    Make(kVoteModeRace, kTwoLines, 12);
    Load(c.page);
    EXPECT_EQ(flow_->result(), "02" + kStamp) << c.page;
    EXPECT_EQ(flow_->view().message, detail::SjisFromU8(c.message));
  }
  b_.online = true;
  // A token that is not letters and digits would add fields: nothing is sent.
  Make(kVoteModeRace, kTwoLines, 12);
  b_.bodies.clear();
  // The token "a&g=1" would smuggle a second g field into the body. The flow refuses it and ends
  // with 02, as for an unrecognised login page.
  flow_->PageLoaded(kFolder, SJ(u8"INET-ID 入力<INPUT NAME=\"uh\" VALUE=\"a&g=1\">"));
  EXPECT_TRUE(b_.bodies.empty());
  EXPECT_EQ(flow_->result(), "02" + kStamp);
  EXPECT_TRUE(flow_->done());
}

TEST_F(VoteFlowTest, PlainLoginPostsOnlyTheLoginFields) {
  Make(kVoteModeRace);
  LogIn();
  Load("menu");
  // Without tickets the vote fields are left out altogether, and the amount filled below is 0.
  EXPECT_EQ(b_.bodies.back(), "uh=Mn8Op9&inetid=INET%26g%3D9&g=050&u=U1234567890A");
  Load("confirm");
  EXPECT_EQ(b_.calls.back(), "fill i=12345678 r=9876 s=0 p=4321 focus s");
}

TEST_F(VoteFlowTest, MenuAndNoticeOnOnePagePostsTheVotes) {
  Make(kVoteModeWin5, {{"20240602050511061207081209101", 1}}, 3);
  LogIn();
  // The notice alone would be answered by submitting its form. With the menu on the same page the
  // menu must win, or the tickets would never be posted.
  flow_->PageLoaded(kFolder, Page("notice") + Page("menu"));
  EXPECT_EQ(b_.calls.back(), "post " + kFolder + "pw_340_i.cgi");
}

TEST_F(VoteFlowTest, Win5VoteFromTheMenuToTheResult) {
  const std::string c = "20240602050511061207081209101";
  Make(kVoteModeWin5, {{c, 1}}, 3);
  LogIn();
  Load("menu");
  // ybcd is the weekday code of the race date, 1 for the Sunday 240602.
  EXPECT_EQ(b_.bodies.back(),
            "j01=1G01B1" + c + EmptyFields(2, "&j", "") +
                "&ybcd=1&ts=1&uh=Mn8Op9&inetid=INET%26g%3D9&g=310&u=U1234567890A");
  Load("win5_confirm");
  // Unlike a race vote, the step is already 2 before the fill. Input stays off until the timer has
  // run, so the user cannot type into a form about to be filled.
  EXPECT_EQ(flow_->step(), 2);
  EXPECT_FALSE(flow_->view().inputOn);
  EXPECT_EQ(b_.calls.back(), "timer 750");
  flow_->TimerTick();
  EXPECT_TRUE(flow_->view().inputOn);
  // The WIN5 form takes the total twice, in s and l: 3 times 100 yen. Scrolling is part of this
  // fill instead of a separate delayed call.
  EXPECT_EQ(b_.calls.back(), "fill i=12345678 r=9876 s=300 l=300 p=4321 focus s scroll");
  flow_->Filled(true);
  EXPECT_EQ(flow_->result(), "01" + kStamp);
  Load("win5_result");
  EXPECT_EQ(flow_->result(), "11" + kStamp);
  // The WIN5 text is the amount in eight digits, "w5" and the receipt in four, so 3 and 45 give
  // 00000003w50045.
  EXPECT_EQ(b_.history, std::vector<std::string>{"0 45 00000003w50045"});
}

TEST_F(VoteFlowTest, Win5PagesThatEndTheVote) {
  const std::vector<IpatVoteLine> line = {{"20240602050511061207081209101", 1}};
  // Without "受け付けました。" the result stays "01" and the history says unknown.
  Make(kVoteModeWin5, line, 3);
  LogIn();
  Load("menu");
  Load("win5_confirm");
  flow_->TimerTick();
  flow_->Filled(true);
  Load("win5_result_unknown");
  EXPECT_EQ(flow_->result(), "01" + kStamp);
  // The amount and receipt are logged although the outcome is unknown, so the vote can be looked
  // up later.
  EXPECT_EQ(b_.history.back(), "2 46 00000003w50046");

  Make(kVoteModeWin5, line, 3);
  LogIn();
  Load("menu");
  Load("win5_confirm");
  Load("closed");
  // No vote was taken, so amount and receipt are written as zeros. The code stays 01 here, while
  // the same page ends a race vote with 05.
  EXPECT_EQ(b_.history.back(), "1 0 00000000w50000");
  EXPECT_EQ(flow_->result(), "01" + kStamp);
  EXPECT_TRUE(flow_->finished());

  Make(kVoteModeWin5, line, 3);
  LogIn();
  Load("win5_closed");
  // The WIN5 page for a closed sale, arriving straight after the login, does give 05.
  EXPECT_EQ(flow_->result(), "05" + kStamp);
  EXPECT_TRUE(flow_->finished());

  Make(kVoteModeWin5, line, 3);
  LogIn();
  // Both texts on one page: the refusal must win over the confirmation, giving 04.
  flow_->PageLoaded(kFolder, Page("win5_confirm") + Page("confirm_cannot"));
  EXPECT_EQ(flow_->result(), "04" + kStamp);
  // A fill error of the timer.
  Make(kVoteModeWin5, line, 3);
  LogIn();
  Load("win5_confirm");
  flow_->TimerTick();
  flow_->Filled(false);
  EXPECT_EQ(flow_->result(), "06" + kStamp);
}

// The modes that open a menu of the service rather than vote. After the shared login each leaves
// the menu page its own way, by a form, a script or a post, and a mode whose entry is missing from
// the page says so.
TEST_F(VoteFlowTest, ServiceMenus) {
  Make(kVoteModeReference);
  LogIn();
  Load("menu");
  EXPECT_EQ(b_.calls.back(), "submit SyoEnt");
  Load("reference");
  EXPECT_EQ(flow_->step(), 2);
  EXPECT_TRUE(flow_->view().goBackVisible);
  EXPECT_EQ(flow_->view().cancelCaption, SJ(u8"閉じる"));
  EXPECT_EQ(flow_->view().message,
            SJ(u8"照会メニューを選択して下さい．他のメニューは選択できません."));
  // Menus close without the question; the back button counts navigations.
  EXPECT_TRUE(flow_->AllowNavigation(kFolder + "a", false));
  EXPECT_FALSE(flow_->view().goBackEnabled);
  EXPECT_TRUE(flow_->AllowNavigation(kFolder + "b", false));
  EXPECT_TRUE(flow_->view().goBackEnabled);
  flow_->GoBack();
  EXPECT_FALSE(flow_->view().goBackEnabled);
  EXPECT_TRUE(flow_->MayClose());
  EXPECT_TRUE(b_.asked.empty());

  Make(kVoteModeDeposit);
  LogIn();
  Load("menu");
  EXPECT_EQ(b_.calls.back(), "script fSend_soku()");
  Make(kVoteModeDeposit);
  LogIn();
  // The same menu without the deposit entry: the user is told and the window closes by itself.
  Load("menu_plain");
  EXPECT_EQ(b_.shown.back(), SJ(u8"この口座には、即PATの入出金機能がありません"));
  EXPECT_EQ(b_.calls.back(), "close");
  Make(kVoteModePayEasy);
  LogIn();
  Load("menu");
  EXPECT_EQ(b_.shown.back(), SJ(u8"この口座には、ペイジー入金機能がありません"));

  Make(kVoteModePractice);
  LogIn();
  Load("menu");
  EXPECT_EQ(b_.calls.back(), "submit FORM3");
  Load("practice");
  // The practice page gets the trimmed PIN in full, 43210, while the login sends its first four
  // digits. There is no amount field and no focus.
  EXPECT_EQ(b_.calls.back(), "fill i=12345678 r=9876 p=43210");
  EXPECT_EQ(flow_->step(), 2);

  for (const int mode : {kVoteModeWin5Today, kVoteModeWin5Yesterday}) {
    Make(mode);
    LogIn();
    Load("menu");
    EXPECT_EQ(b_.calls.back(), "post " + kFolder + "pw_370_i.cgi");
    // k is the mode number less 7, which tells the two days apart. The nm and zj values come after
    // the usual login fields.
    EXPECT_EQ(b_.bodies.back(), "k=" + std::to_string(mode - 7) +
                                    "&uh=Mn8Op9&inetid=INET%26g%3D9&g=300&u=U1234567890A"
                                    "&nm=N12345&zj=Z12345678901234");
    Load("win5_receipts");
    EXPECT_EQ(flow_->step(), 3);
  }
}

TEST_F(VoteFlowTest, LocalModesUseTheSecondHost) {
  for (const int mode : {kVoteModeLocalReference, kVoteModeLocalDeposit}) {
    // Cleared first because front() below must be this round's opening.
    b_.calls.clear();
    Make(mode);
    EXPECT_EQ(b_.calls.front(), std::string("open ") + kSecond);
    flow_->PageLoaded(kSecond, Page("login"));
    // The post goes to the folder of the page that was loaded, so the second host is kept without
    // a rule of its own.
    EXPECT_EQ(b_.calls.back(), "post https://local.example.test/lpat/pw_080_i.cgi");
  }
}

TEST_F(VoteFlowTest, DestinationCheckMasksEveryAccountValue) {
  Make(kVoteModeRace, kTwoLines, 12);
  // Switched on before the login, so that the subscriber post is the body shown when the
  // navigation is checked.
  flow_->SetDestinationCheck(true);
  LogIn();
  ASSERT_TRUE(flow_->AllowNavigation(kFolder + "pw_020_i.cgi", true));
  ASSERT_FALSE(b_.dumps.empty());
  const std::string& dump = b_.dumps.back();
  // Values are replaced by as many stars as they have characters in the body. The INET-ID gives
  // twelve because its encoded form INET%26g%3D9 is counted. The tokens and g stay readable.
  EXPECT_NE(dump.find("r=****&uh=Pq4Rs5&inetid=************&g=080&u=****************&i=********"
                      "&p=****"),
            std::string::npos)
      << dump;
  // Searching the whole text also covers the u field, where three of these values run together.
  for (const char* secret : {"4321", "9876", "12345678", "INET"}) {
    EXPECT_EQ(dump.find(secret), std::string::npos) << secret;
  }
}

// The job is built by hand because Make sets no run numbers. In the first of two runs the button
// at the end offers the next vote instead of closing.
TEST_F(VoteFlowTest, SplitRunLabelAndNextVoteButton) {
  VoteJob job;
  job.vote.lines = kTwoLines;
  job.vote.amount = 12;
  job.vote.voteNumber = 1;
  job.vote.voteCount = 2;
  job.loginUrl = kLogin;
  flow_ = std::make_unique<VoteFlow>(job, &b_);
  flow_->Start();
  EXPECT_EQ(flow_->view().splitRun, SJ(u8"連続投票中\r\n1/2 回"));
  LogIn();
  Load("menu");
  Load("confirm");
  flow_->Filled(true);
  Load("result");
  EXPECT_EQ(flow_->view().cancelCaption, SJ(u8"次投票"));
}

TEST_F(VoteFlowTest, DirectAddressAndWaitingOffline) {
  VoteJob job;
  job.directAddress = "https://ipat.example.test/other";
  job.loginUrl = kLogin;
  flow_ = std::make_unique<VoteFlow>(job, &b_);
  flow_->Start();
  // A direct address turns the job into free browsing. Even the service's login page is then left
  // unanswered, so no account value is posted.
  EXPECT_EQ(flow_->mode(), kVoteModeFree);
  EXPECT_EQ(b_.calls.back(), "open https://ipat.example.test/other");
  EXPECT_EQ(flow_->result(), "01" + kStamp);
  Load("login");
  EXPECT_TRUE(b_.bodies.empty());

  b_.online = false;
  b_.calls.clear();
  Make(kVoteModeRace, kTwoLines, 12);
  // Offline, Start only shows the message. Connect opens the page on the user's word, without
  // waiting for the connection check to change.
  EXPECT_TRUE(b_.calls.empty());
  EXPECT_EQ(
      flow_->view().message,
      SJ(u8"インターネットでIPAT投票のログインページに接続します。\r\n接続ボタンを押してください"));
  flow_->Connect();
  EXPECT_EQ(b_.calls.back(), std::string("open ") + kLogin);
}

// An origin is scheme, host and port in one normal form, so that comparing strings is enough:
// lower case, with the default port written out. Whatever precedes an "@" is not the host, and a
// backslash ends the host as a slash does. Addresses that are not http or https, or have no host
// or a bad port, give an empty string.
TEST(VoteOriginTest, OriginsOfAddresses) {
  const struct {
    const char* url;
    const char* origin;
  } cases[] = {
      {"https://ipat.example.test/ipat/login.html", "https://ipat.example.test:443"},
      {"HTTPS://IPAT.Example.TEST:443/x", "https://ipat.example.test:443"},
      {"http://127.0.0.1:8080/ipat/", "http://127.0.0.1:8080"},
      {"http://h", "http://h:80"},
      {"https://ipat.example.test@evil.example/x", "https://evil.example:443"},
      {"https://ipat.example.test\\@evil.example/x", "https://ipat.example.test:443"},
      {"http://[::1]:9/x", "http://[::1]:9"},
      {"https://h:x/", ""},
      {"https:///x", ""},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"data:text/html,<b>", ""},
      {"about:blank", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WebOrigin(c.url), c.origin) << c.url;
}

// While a job runs the main frame stays on the service's two hosts: any
// other address is refused and ends the job, so that nothing is typed into
// the page it would have become.
TEST_F(VoteFlowTest, NavigationsOffTheServiceStopTheJob) {
  // The same host with another scheme or port counts as foreign too, as does the service's name
  // placed before an "@".
  for (const char* url : {"http://ipat.example.test/ipat/pw_060_i.cgi",
                          "https://ipat.example.test:8443/ipat/pw_060_i.cgi",
                          "https://other.example.test/x/confirm.html",
                          "https://ipat.example.test@other.example.test/ipat/",
                          "file:///etc/passwd", "javascript:void(0)", "data:text/html,x",
                          "about:blank"}) {
    Make(kVoteModeRace, kTwoLines, 12);
    LogIn();
    EXPECT_FALSE(flow_->AllowNavigation(url, false)) << url;
    EXPECT_TRUE(flow_->done()) << url;
    EXPECT_EQ(flow_->view().message,
              SJ(u8"IPAT以外のページに移動しようとしたため、処理を中断しました．") + "\r\n" +
                  SJ(u8"下の[閉じる]ボタンで画面を閉じて下さい．"));
    EXPECT_EQ(flow_->view().cancelCaption, SJ(u8"閉じる"));
    // Counted after the refusal. The service's own pages that follow must cause no further action,
    // since the job has ended for good.
    const size_t calls = b_.calls.size();
    Load("menu");
    Load("confirm");
    EXPECT_EQ(b_.calls.size(), calls) << url;
  }
  // The service's own hosts, in any spelling of them.
  Make(kVoteModeRace, kTwoLines, 12);
  for (const char* url : {"https://ipat.example.test/ipat/pw_080_i.cgi",
                          "https://IPAT.example.test:443/other/", "https://local.example.test/x"}) {
    EXPECT_TRUE(flow_->AllowNavigation(url, false)) << url;
  }
  EXPECT_FALSE(flow_->done());
  // Free navigation is the developer's: it goes anywhere.
  flow_->FreeNavigation();
  EXPECT_TRUE(flow_->AllowNavigation("https://other.example.test/", false));
}

TEST_F(VoteFlowTest, PagesOfOtherHostsAreNeverRecognisedOrFilled) {
  // A page with the confirmation's texts on another host: not filled.
  Make(kVoteModeRace, kTwoLines, 12);
  LogIn();
  Load("menu");
  const size_t calls = b_.calls.size();
  // Here the load is reported without a navigation having been asked about, so the page check has
  // to hold by itself.
  b_.current = "http://127.0.0.1:9/x/confirm.html";
  flow_->PageLoaded(b_.current, Page("confirm"));
  EXPECT_EQ(b_.calls.size(), calls);
  EXPECT_TRUE(flow_->done());

  // The practice menu's PIN page, elsewhere.
  Make(kVoteModePractice);
  LogIn();
  Load("menu");
  b_.current = "https://other.example.test/ipat/practice.html";
  flow_->PageLoaded(b_.current, Page("practice"));
  // Tests the start of the last call only, because the field values after "fill" do not matter
  // here.
  EXPECT_NE(b_.calls.back().rfind("fill", 0), 0u) << b_.calls.back();
  EXPECT_TRUE(flow_->done());
}

TEST_F(VoteFlowTest, TheWin5FillChecksThePageWhenItFills) {
  const std::vector<IpatVoteLine> line = {{"20240602050511061207081209101", 1}};
  // The page shown 750 ms later is another host's: nothing is filled.
  Make(kVoteModeWin5, line, 3);
  LogIn();
  Load("menu");
  Load("win5_confirm");
  ASSERT_EQ(b_.calls.back(), "timer 750");
  // Only the current address changes and no load is reported, so the tick itself has to ask the
  // browser where it is.
  b_.current = "https://other.example.test/w5.html";
  flow_->TimerTick();
  EXPECT_EQ(b_.calls.back(), "timer 750");
  EXPECT_TRUE(flow_->done());

  // The fill's script found another document when it ran.
  Make(kVoteModeWin5, line, 3);
  LogIn();
  Load("menu");
  Load("win5_confirm");
  flow_->TimerTick();
  ASSERT_EQ(b_.calls.back().rfind("fill", 0), 0u);
  // The second barrier: the address was right when the fill was sent, but the page changed before
  // the script ran. The job ends as it does for a foreign page.
  flow_->FillMoved();
  EXPECT_TRUE(flow_->done());
  EXPECT_EQ(flow_->view().cancelCaption, SJ(u8"閉じる"));
}

TEST(VoteFillScriptTest, TheScriptTouchesOnlyPagesOfItsOrigins) {
  VoteFill fill;
  fill.fields = {{"p", "4321"}};
  fill.origins = {"https://ipat.example.test:443", "http://127.0.0.1:8080"};
  const std::string js = VoteFillScript(fill);
  const size_t check = js.find("['https\\x3A\\x2F\\x2Fipat\\x2Eexample\\x2Etest\\x3A443',"
                               "'http\\x3A\\x2F\\x2F127\\x2E0\\x2E0\\x2E1\\x3A8080']"
                               ".indexOf(o)<0)return 'moved';");
  ASSERT_NE(check, std::string::npos) << js;
  // The check has to stand before the first field is written; after it, the PIN would already be
  // in the wrong page.
  EXPECT_LT(check, js.find("f('p').value"));
}

}  // namespace
}  // namespace zelq
