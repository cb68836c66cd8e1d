// Pages "IPAT連動機能設定", "オッズ・買い目", "JRA-VANデータ登録" and "坂路調教"
// without their widgets: where each switch is kept, the accounts' captions,
// the instant-PAT tick, the access values in the secret store, the notices
// of the apply, the default bet type and the area count, the JV-Link line
// and settings button, and the hill-training values.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bets/bets_state.h"
#include "bets/ipat_gate.h"
#include "bets/secret_store.h"
#include "foundation/cp932.h"
#include "foundation/refresh.h"
#include "foundation/sjis_literal.h"
#include "intake/intake_state.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "settings/setenv_bet_pages.h"
#include "settings/setenv_jv_pages.h"
#include "settings/setenv_model.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_secret_store.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Keeps each notice as "code/parameter" in the order sent, for example "519/-9999", so that one
// comparison covers both numbers.
class BetPageNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override { codes.push_back(std::to_string(code) + "/" + std::to_string(param)); }
  std::vector<std::string> codes;
};

// Captions and messages are Shift-JIS in the program, while the literals here are UTF-8; text has
// to pass through this before it is compared with them.
std::string BetU(const char8_t* text) { return Utf8ToSjis(reinterpret_cast<const char*>(text)); }

// Each test plays the life of the settings dialog: Load() sets the stored state, Open() copies it
// into a model's work(), the test edits that copy, and ApplySettings() stands for OK. Dropping the
// model without applying is Cancel. The secret store is a fake held by the fixture, so no test
// reaches the user's real one.
class BetJvPagesTest : public test::VlmTest {
 protected:
  BetJvPagesTest() {
    std::filesystem::create_directories(env_.dir() / "config");
    v().receivers().Add(&notices_);
    SetSecretStore(&store_);
  }
  // Both registrations hold the address of a member. The members are destroyed before the base
  // class and its env_, so the program must let go of them here.
  ~BetJvPagesTest() override {
    SetSecretStore(nullptr);
    v().receivers().Remove(&notices_);
  }
  TVLM& v() { return env_.vlm(); }
  // The model copies the settings as they are now. Open it after Load() or a direct change to the
  // globals, and open a new one to see what an apply stored.
  std::unique_ptr<SetEnvModel> Open() {
    auto m = std::make_unique<SetEnvModel>(v());
    m->LoadSettings();
    return m;
  }
  // Bytes are written as given, so the text needs its own CR LF. An empty text leaves every
  // setting at its default.
  bool Load(const std::string& iniText) {
    test::WriteAll(env_.dir() / "config" / "ZELQ.INI", iniText);
    return v().LoadIniFile();
  }
  std::string SavedIni() {
    EXPECT_TRUE(v().SaveIniFile());
    return test::ReadAll(env_.dir() / "config" / "ZELQ.INI");
  }
  // A reference to the live list: compare its size before and after a call to see whether that
  // call showed a message.
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }

  BetPageNotices notices_;
  test::FakeSecretStore store_;
};

TEST_F(BetJvPagesTest, SwitchesOfTheOddsAndBetPageStartAtTheirDefaults) {
  ASSERT_TRUE(Load(""));
  auto m = Open();
  const struct {
    const char* control;
    bool on;
  } cases[] = {
      {"ckbUseKOLOddsY", true},    {"ckbUseKOLOddsK", true},   {"ckbUseCsvOdds", true},
      {"ckbReadHyosu", true},      {"ckbDispWideVOdds", false}, {"ckbDispUTanVOdds", false},
      {"ckbNoJraPremium", false},  {"cbPmemAutoExpand", false}, {"ckbDefSetBuy", true},
      {"ckbPmemWinMini", false},   {"ckbPmemNotInitA", true},  {"ckbMakeFocusLog", true},
      {"ckbFocusLogAll", false},   {"ckbCheckBet", false},
  };
  // Ties the table to the code: a switch added to BetOptionFields() fails here until its default
  // is listed.
  ASSERT_EQ(std::size(cases), BetOptionFields().size());
  for (const auto& c : cases) EXPECT_EQ(BetOptionOn(m->work(), c.control), c.on) << c.control;
  const FlagString& pmem = m->work().Bet.PmemWindowFlag;
  EXPECT_FALSE(PmemEntryItem(pmem, 0));
  EXPECT_FALSE(PmemEntryItem(pmem, 1));
  EXPECT_EQ(PmemAreaCount(pmem), 8);
  // The caption is compared without BetU because it is kept in the source's own encoding, unlike
  // the program's messages.
  EXPECT_EQ(std::string(ShownDefKaime(m->work().Bet.PmemWindowFlag).caption), "馬連(ボックス)");
}

TEST_F(BetJvPagesTest, EachSwitchReachesItsCharacterOnOk) {
  ASSERT_TRUE(Load(""));
  // The model is opened afresh for each field, so the flip starts from what the previous applies
  // stored. Every field must land in its own flag string, at its own position, without inversion.
  for (const BetOptionField& f : BetOptionFields()) {
    SCOPED_TRACE(f.control);
    auto m = Open();
    const bool was = BetOptionOn(m->work(), f.control);
    SetBetOptionOn(m->work(), f.control, !was);
    m->ApplySettings();
    const FlagString& stored = f.flags == BetOptionFlags::kMainWindow ? v().MainWindow.WindowFlag
                               : f.flags == BetOptionFlags::kOddsFile ? v().OddsFile.OddsFileFlag
                               : f.flags == BetOptionFlags::kPmem     ? Bets().WindowFlag
                                                                      : v().DenmaMenu.WindowFlag;
    EXPECT_EQ(stored.IsOn(f.position), !was);
  }
  // The row-entry items share one hexadecimal digit; its other bits stay.
  Bets().WindowFlag.Set(kPmemEntryItemsFlag, '4');
  auto m = Open();
  SetPmemEntryItem(m->work().Bet.PmemWindowFlag, 1, true);
  m->ApplySettings();
  EXPECT_EQ(Bets().WindowFlag.At(kPmemEntryItemsFlag), '6');
}

// Characters 20 and 21 are the area count, 22 to 24 the bet type, and each is corrected on its
// own. "30603" has a count outside the choices, which becomes 08, and keeps type 603. "04-01"
// keeps its 04 and falls back to type 000, the win bet.
TEST_F(BetJvPagesTest, DefaultBetTypeAndAreaCountOutsideTheirItems) {
  const struct {
    const char* stored;  // [PMEM] WindowFlag characters 20-24
    const char* shown;
    const char* kept;
  } cases[] = {
      {"08999", "単勝", "08000"},
      {"30603", "３連複(２頭軸流し)", "08603"},
      {"03705", "３連単(フォーメーション)", "08705"},
      {"24100", "複勝", "24100"},
      {"04-01", "単勝", "04000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    std::string flag = kPmemWindowFlagDefault;
    // FlagString positions count from 1 and std::string from 0, so character 20 is index 19.
    flag.replace(19, 5, c.stored);
    ASSERT_TRUE(Load("[PMEM]\r\nWindowFlag=" + flag + "\r\n"));
    auto m = Open();
    EXPECT_EQ(std::string(ShownDefKaime(m->work().Bet.PmemWindowFlag).caption), c.shown);
    // Takes the first two characters of the kept text, "08" giving 8. The count is already
    // corrected on the page, before anything is applied.
    EXPECT_EQ(PmemAreaCount(m->work().Bet.PmemWindowFlag), std::stoi(std::string(c.kept, 2)));
    m->ApplySettings();
    EXPECT_EQ(Bets().WindowFlag.Slice(20, 5), c.kept);
  }
}

// The rows build on each other, as each apply is the next row's starting point. Clicking on and
// off again ends where it began and sends nothing; only the last row leaves the switch changed.
TEST_F(BetJvPagesTest, TheVotedCheckSendsItsNoticeOnlyWhenChanged) {
  ASSERT_TRUE(Load(""));
  const struct {
    std::vector<bool> clicks;
    std::vector<std::string> sent;
  } cases[] = {
      {{}, {}},
      {{true, false}, {}},
      {{true}, {"519/-9999"}},
  };
  for (const auto& c : cases) {
    auto m = Open();
    notices_.codes.clear();
    for (const bool on : c.clicks) SetBetOptionOn(m->work(), "ckbCheckBet", on);
    m->ApplySettings();
    std::vector<std::string> bets;
    // An apply may send other notices too, so only those with code 519 are compared.
    for (const std::string& code : notices_.codes) {
      if (code.starts_with("519/")) bets.push_back(code);
    }
    EXPECT_EQ(bets, c.sent) << c.clicks.size();
  }
  EXPECT_TRUE(v().DenmaMenu.WindowFlag.IsOn(4));
  TellCheckBet();
  EXPECT_NE(Messages().back().find(BetU(u8"過去３日以内のレースまでチェックします.")), std::string::npos);
}

// The group caption has a plain letter after "&", the choice a full-width one. Without a name the
// brackets go, but the choice keeps its closing space.
TEST_F(BetJvPagesTest, AccountCaptionsWithAndWithoutANames) {
  const struct {
    int account;
    const char8_t* name;
    const char8_t* group;
    const char8_t* choice;
  } cases[] = {
      {0, u8"", u8"【口座&Aの設定】", u8"口座Ａ "},
      {0, u8"本命", u8"【口座&A[本命]の設定】", u8"口座Ａ [本命]"},
      {2, u8"sub", u8"【口座&C[sub]の設定】", u8"口座Ｃ [sub]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IpatGroupCaption(c.account, BetU(c.name)), BetU(c.group));
    EXPECT_EQ(IpatChoiceCaption(c.account, BetU(c.name)), BetU(c.choice));
  }
}

// Each typed text is the whole content of the edit after a key, so a number passes through its
// shorter forms first. In the third row only "60000000" is above the limit, and the tick it sets
// outlasts the deletions after it. Text that is no number never ticks, and spaces around a number
// do not matter.
TEST_F(BetJvPagesTest, ASubscriberNumberAbove59999999TicksOnlyItsAccount) {
  ASSERT_TRUE(Load(""));
  const struct {
    int account;
    std::vector<std::string> typed;  // in order
    std::array<int, 3> ticked;
  } cases[] = {
      {2, {"60000000"}, {0, 0, 1}},
      {2, {"59999999"}, {0, 0, 0}},
      {1, {"6", "60", "6000000", "60000000", "6000000", ""}, {0, 1, 0}},  // deleting never clears
      {0, {"6000000x"}, {0, 0, 0}},
      {0, {" 61234567 "}, {1, 0, 0}},
  };
  // Nothing is applied, so a tick from one row cannot show in the next.
  for (const auto& c : cases) {
    auto m = Open();
    for (const std::string& t : c.typed) TypeKanyuNo(m->work().Bet, c.account, t);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->work().Bet.Accounts[i].Settings.IsSokuPat, c.ticked[i]) << i;
  }
}

// The account starts at 1 from the file and each row leaves its choice behind: 1 to 1 is silent, 1
// to 2 tells, 2 to 2 is silent, 2 to 0 tells.
TEST_F(BetJvPagesTest, SwitchingTheAccountSendsOneNotice) {
  ASSERT_TRUE(Load("[IPAT]\r\nIpatNo=1\r\n"));
  const struct {
    int chosen;
    long sent;
  } cases[] = {{1, 0}, {2, 1}, {2, 0}, {0, 1}};
  for (const auto& c : cases) {
    auto m = Open();
    notices_.codes.clear();
    m->work().Bet.IpatNo = c.chosen;
    m->ApplySettings();
    EXPECT_EQ(std::count(notices_.codes.begin(), notices_.codes.end(), "524/0"), c.sent) << c.chosen;
    EXPECT_EQ(Bets().IpatAccount, c.chosen);
  }
}

TEST_F(BetJvPagesTest, AccessValuesGoTrimmedToTheSecretStoreAndNeverToTheFile) {
  // An older settings file that still holds an access value in plain text. Loading moves it to the
  // store under the second account's key, "ipat-inet-id-b".
  ASSERT_TRUE(Load("[IPAT]\r\nIpatInetID2=OLDID\r\n"));
  auto m = Open();
  EXPECT_EQ(m->work().Bet.Accounts[1].Access[0], "OLDID");  // moved already, read back
  IpatAccountWork& c = m->work().Bet.Accounts[2];
  // The order is the one IpatAccess indexes: network ID, subscriber number, P-ARS number, PIN. The
  // blanks are there to show that values are trimmed before they are stored.
  c.Access = {" NETC1 ", "61112222", " 3344", " 5937 "};
  c.Settings.Name = "sub";
  c.Settings.UseDoujyo = 1;
  m->work().Bet.UseIpat = true;
  m->ApplySettings();
  EXPECT_EQ(store_.values["ipat-inet-id-c"], "NETC1");
  EXPECT_EQ(store_.values["ipat-kanyu-no-c"], "61112222");
  EXPECT_EQ(store_.values["ipat-pars-no-c"], "3344");
  EXPECT_EQ(store_.values["ipat-pin-c"], "5937");
  EXPECT_EQ(store_.values["ipat-inet-id-b"], "OLDID");
  EXPECT_EQ(Bets().IpatAccounts[2].Name, "sub");
  EXPECT_EQ(Bets().UseIpat, 1);

  const std::string ini = SavedIni();
  // Looks for the key names as well as the values, so that not even an empty line for an access
  // value is left in the file.
  for (const char* trace : {"NETC1", "61112222", "3344", "5937", "OLDID", "IpatInetID", "IpatKanyuNo", "IpatParsNo"}) {
    EXPECT_EQ(ini.find(trace), std::string::npos) << trace;
  }
  // The account with index 2 is "C" in the name's key but "3" in the other one; both spellings
  // have to stay for the file to be read back.
  for (const char* line : {"IpatAccountNameC=sub\r\n", "IpatUseDoujyo3=1\r\n", "UseIpat=1\r\n"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }

  // Cancel: a PIN typed into the copy never reaches the store.
  m = Open();
  m->work().Bet.Accounts[2].Access[static_cast<size_t>(IpatAccess::kPin)] = "9999";
  // Destroying the model without ApplySettings() is the Cancel, so the PIN applied earlier must
  // still be there.
  m.reset();
  EXPECT_EQ(IpatPin(2), "5937");
  // An emptied value is removed.
  m = Open();
  // Blanks alone trim to an empty value, and the entry is taken out of the store, not kept as an
  // empty one. The check uses count() because operator[] would itself add the key.
  m->work().Bet.Accounts[2].Access[static_cast<size_t>(IpatAccess::kParsNo)] = "  ";
  m->ApplySettings();
  EXPECT_EQ(store_.values.count("ipat-pars-no-c"), 0u);
}

TEST_F(BetJvPagesTest, RenamingTheAccountInUse) {
  ASSERT_TRUE(Load("[IPAT]\r\nIpatNo=1\r\nIpatAccountNameB=old\r\n"));
  test::FakeCommonDialogs dialogs;
  std::string asked;
  std::string answer = "new";
  // The fake gets the text the dialog would open with and may replace it. It returns false for a
  // cancelled dialog, which the test brings about by emptying the answer it holds by reference.
  dialogs.onText = [&](std::string* text) {
    asked = *text;
    if (answer.empty()) return false;
    *text = answer;
    return true;
  };
  // IpatNo=1 makes the second account the one in use, so both the question and the new name
  // concern index 1.
  auto m = Open();
  EXPECT_TRUE(AskIpatAccountName(m->work().Bet));
  EXPECT_EQ(asked, "old");
  EXPECT_EQ(m->work().Bet.Accounts[1].Settings.Name, "new");
  answer.clear();
  EXPECT_FALSE(AskIpatAccountName(m->work().Bet));
  EXPECT_EQ(m->work().Bet.Accounts[1].Settings.Name, "new");
}

TEST_F(BetJvPagesTest, TheAccountDefaultsAndTheGate) {
  // The key without a number belongs to the first account alone. The other defaults are not the
  // same for each account, so they are checked one by one.
  ASSERT_TRUE(Load("[IPAT]\r\nIpatIsSokuPat=1\r\n"));
  const BetsState& b = Bets();
  EXPECT_EQ(b.IpatAccounts[0].UsePayz, 0);  // an instant-PAT account pays in otherwise
  EXPECT_EQ(b.IpatAccounts[1].UsePayz, 1);
  EXPECT_EQ(b.IpatAccounts[2].UsePayz, 0);
  EXPECT_EQ(b.IpatAccounts[0].UseDoujyo, 1);
  EXPECT_EQ(b.IpatAccounts[2].UseDoujyo, 0);
  EXPECT_EQ(b.UseIpat, 0);
  // The pages ask the gate without its message.
  const size_t told = Messages().size();
  EXPECT_FALSE(IpatLinkAvailable());
  EXPECT_EQ(Messages().size(), told);
}

// Flips every switch and compares the whole flag string. Positions 5 to 8 were off and become
// "1111"; 9 to 11 were on and become "000". Position 17 was on too, yet becomes "1" because it is
// stored inverted. Positions 1, 2, 14 and 15 have no switch in the table and must keep their
// characters.
TEST_F(BetJvPagesTest, TheDataServicePageKeepsItsSwitchesInEntdWindowFlag) {
  ASSERT_TRUE(Load(""));
  auto m = Open();
  const struct {
    const char* control;
    int position;
    bool on;
  } cases[] = {
      {"ckbNoChgBamei", 3, true},     {"ckbEntRtHyosu", 4, true},    {"ckbEntJvNoHanro", 5, false},
      {"ckbEntJvNoSanku", 6, false},  {"ckbEntJvKOdds", 7, false},   {"ckbEntRtMining", 8, false},
      {"ckbJvUseRV", 9, true},        {"ckbJvRvHigh", 10, true},     {"ckbJvRvGuide", 11, true},
      {"ckbEntJvNoSale", 12, false},  {"ckbEntJvNoYurai", 13, false}, {"ckbEntJvNoKettoT", 16, false},
      {"ckbAutoDlCSID", 17, true},    {"ckbJvRvGuideP", 18, false},
  };
  ASSERT_EQ(std::size(cases), EntdOptionFields().size());
  for (const auto& c : cases) {
    EXPECT_EQ(EntdOptionOn(m->work(), c.control), c.on) << c.control;
    SetEntdOptionOn(m->work(), c.control, !c.on);
  }
  EXPECT_FALSE(RacingViewerOptionsEnabled(m->work()));
  m->ApplySettings();
  // Everything flipped; the download box is kept inverted ("1": do not).
  EXPECT_EQ(v().Entd.WindowFlag.str(), "300011110001100111");
  EXPECT_FALSE(v().RaceVideoEnabled);
  EXPECT_TRUE(m->changes().ChangedDisplay);
  m = Open();
  // Only the viewer's own switch decides whether its options can be used. The page follows the
  // working copy at once, while RaceVideoEnabled changes with the apply.
  SetEntdOptionOn(m->work(), "ckbJvUseRV", true);
  EXPECT_TRUE(RacingViewerOptionsEnabled(m->work()));
  m->ApplySettings();
  EXPECT_TRUE(v().RaceVideoEnabled);
  // Without online links the viewer stays off.
  v().NoOnlineBetting = true;
  // The switch is still on from the apply before, so a new apply is needed to show that
  // NoOnlineBetting overrides it.
  m = Open();
  m->ApplySettings();
  EXPECT_FALSE(v().RaceVideoEnabled);
}

TEST_F(BetJvPagesTest, TheJvLinkLineAndSettingsButton) {
  ASSERT_TRUE(Load(""));
  // Not recognised: the line says so and the button shows the message.
  Intake().JvLinkRecognised = false;
  EXPECT_EQ(JvLinkVersionText(), BetU(u8"JV-Link はインストールされていません"));
  const size_t told = Messages().size();
  bool asked = false;
  // The callback would record being asked for a folder. It must not run while JV-Link is not
  // recognised, and no working copy is needed for that path.
  SetJvLinkEnv([&](std::string&) { return asked = true; }, nullptr);
  EXPECT_FALSE(asked);
  ASSERT_EQ(Messages().size(), told + 1);
  EXPECT_NE(Messages().back().find(BetU(u8"JV-Linkがインストールされていないか")), std::string::npos);

  // Recognised: the version, and the local JV-Link's folder chosen.
  const std::filesystem::path jv = env_.dir() / "jv2";
  std::filesystem::create_directories(jv / "stored");
  Intake().JvLinkRecognised = true;
  EXPECT_EQ(JvLinkVersionText(), BetU(u8"JV-Link Ver 4.6.0 がインストールされています"));
  auto m = Open();
  // The chosen folder takes effect without ApplySettings() and gains a closing slash. The open
  // page's copy gets it as well, so the two agree when the page is applied later.
  SetJvLinkEnv(
      [&](std::string& folder) {
        folder = PathToSjis(jv);
        return true;
      },
      &m->work());
  EXPECT_EQ(Messages().size(), told + 1);
  EXPECT_EQ(v().JvDataDir, PathToSjis(jv) + "/");
  EXPECT_EQ(m->work().Folders.JvDataDir, v().JvDataDir);
  EXPECT_TRUE(v().CheckJvLink());
}

// Limits are in tenths of a second, so Miho1F=150 means 15.0 seconds, and index 3 is the one for
// 1F. Values missing from the file take their defaults.
TEST_F(BetJvPagesTest, HillTrainingValuesPresetsAndDays) {
  ASSERT_TRUE(Load("[HANRO_CHOKYO]\r\nLimitLap=118\r\nMiho1F=150\r\n"));
  auto m = Open();
  HanroWork& h = m->work().Hanro;
  EXPECT_EQ(h.Miho[3], 150);
  EXPECT_EQ(h.Ritto[0], 600);
  EXPECT_EQ(h.LimitLap, 118);
  EXPECT_EQ(h.InitDays, 24);
  h.InitDays = 30;
  // A preset replaces the limits of both training centres but leaves LimitLap and InitDays alone,
  // as the values set before it show. The reset follows the same rule and also undoes the 150 from
  // the file.
  ApplyHanroPreset(h, HanroPreset::kVeryStrict);
  EXPECT_EQ(h.Miho[3], 128);  // 1F
  EXPECT_EQ(h.Miho[4], 129);  // 4F-3F
  EXPECT_EQ(h.Ritto[0], 529);
  EXPECT_EQ(h.LimitLap, 118);
  EXPECT_EQ(h.InitDays, 30);
  ApplyHanroPreset(h, HanroPreset::kSomewhatStrict);
  EXPECT_EQ(h.Miho, (HanroLimits{529, 389, 264, 134, 134, 132, 134}));
  ApplyHanroPreset(h, HanroPreset::kReset);
  EXPECT_EQ(h.Miho, kMihoLimitsDefault);
  EXPECT_EQ(h.Ritto, kRittoLimitsDefault);
  m->ApplySettings();

  const struct {
    int typed, stored;
    bool told;
  } days[] = {{2, 24, true}, {3, 3, false}, {60, 60, false}, {61, 24, true}, {30, 30, false}};
  for (const auto& d : days) {
    m = Open();
    m->work().Hanro.InitDays = d.typed;
    const size_t told = Messages().size();
    m->ApplySettings();
    EXPECT_EQ(Hanro().InitDays, d.stored) << d.typed;
    // Stops the test on a wrong count, so that back() below reads the message of this row.
    ASSERT_EQ(Messages().size(), told + (d.told ? 1 : 0)) << d.typed;
    if (d.told) {
      EXPECT_EQ(Messages().back(), BetU(u8"出馬表モード時の坂路調教の初期読み込み日数が範囲外ですので24日に設定します."));
    }
  }
  // Miho1F is 140 now, not the 150 loaded at the start: the reset was applied and the rows of days
  // did not touch it.
  const std::string ini = SavedIni();
  for (const char* line : {"Miho1F=140\r\n", "LimitLap=118\r\n", "InitDays=30\r\n", "RittoL3=145\r\n"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
}

// Values are tenths, padded on the left to five characters for a time and four otherwise: 580
// gives " 58.0" and 7 gives " 0.7". Reading the text back has to return the same value.
TEST_F(BetJvPagesTest, HillTrainingTextsAsTheEditsShowThem) {
  const struct {
    int value;
    bool time;
    const char* text;
  } cases[] = {{580, true, " 58.0"}, {5, true, "  0.5"}, {1234, true, "123.4"}, {124, false, "12.4"}, {7, false, " 0.7"}};
  for (const auto& c : cases) {
    EXPECT_EQ(HanroText(c.value, c.time), c.text);
    EXPECT_EQ(HanroValue(c.text), c.value);
  }
  // Text that is no number reads as 0, even when it begins with a digit.
  EXPECT_EQ(HanroValue(" 5x.0 "), 0);
}

}  // namespace
}  // namespace zelq
