// The main form's online-voting services: account names, the consent and
// account checks, the IPAT menu's rules and the vote senders.

#include "bets/voting/ipat_voting.h"

#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/bets_test_env.h"
#include "bets/focus_log.h"
#include "bets/ipat_accounts.h"
#include "bets/secret_store.h"
#include "bets/voting/ipat_menu_rules.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/fake_secret_store.h"

namespace zelq {
namespace {

class IpatVotingTest : public test::BetsTest {
 protected:
  void SetUp() override {
    SetSecretStore(&store_);
    InstallIpatVoting();
  }
  void TearDown() override {
    SetIpatVoteSender(nullptr);
    SetSecretStore(nullptr);
  }
  void FillAccount(int account, const std::string& kanyu = "12345678") {
    StoreIpatAccess(account, IpatAccess::kInetId, "INET&g=9");
    StoreIpatAccess(account, IpatAccess::kKanyuNo, kanyu);
    StoreIpatAccess(account, IpatAccess::kParsNo, "9876");
  }
  // Agreed, the service's address set and account A filled; the browser
  // request answered by `browser`.
  void ReadyToVote(std::function<bool(const IpatVoteLoginReq&)> browser) {
    Bets().UseIpat = 1;
    Bets().IpatServiceUrl = "https://ipat.example.test";
    FillAccount(0);
    Vlm().Screens().Set<IpatVoteLoginReq>(
        [this, browser](const IpatVoteLoginReq& r, const OpenContext&) {
          requests_.push_back(r);
          return browser(r);
        });
  }
  test::FakeSecretStore store_;
  std::vector<IpatVoteLoginReq> requests_;
};

TEST_F(IpatVotingTest, AccountNamesByForm) {
  for (int form = 0; form < 4; ++form) {
    const char8_t* expected[] = {u8"口座Ａ", u8"", u8"口座Ａ", u8""};
    EXPECT_EQ(IpatAccountName(0, form), detail::SjisFromU8(expected[form])) << form;
  }
  Bets().IpatAccounts[0].Name = SJ(u8"東京競馬");
  EXPECT_EQ(IpatAccountName(0, 0), SJ(u8"A:東京"));
  EXPECT_EQ(IpatAccountName(0, 3), SJ(u8"東京"));
  Bets().IpatAccounts[1].Name = "abcd";
  EXPECT_EQ(IpatAccountName(1, 1), "B:abcd");
  Bets().IpatAccounts[2].Name = SJ(u8"a東京");
  EXPECT_EQ(IpatAccountName(2, 3), SJ(u8"a東 "));
  EXPECT_EQ(IpatAccountName(3, 0), SJ(u8"不明:3"));
}

TEST_F(IpatVotingTest, GateNeedsAnHttpsAddressAndNoNopat) {
  EXPECT_FALSE(IpatLinkAvailable());
  Bets().IpatServiceUrl = "http://ipat.example.test";
  EXPECT_FALSE(IpatLinkAvailable());
  EXPECT_EQ(IpatServiceUrl(), "");
  Bets().IpatServiceUrl = "https://ipat.example.test";
  EXPECT_TRUE(IpatLinkAvailable());
  Vlm().NoOnlineBetting = true;
  EXPECT_FALSE(IpatLinkEnabled());
  EXPECT_EQ(Messages().back(), SJ(u8"このZELQでは、IPAT連動等に関する機能は使えません."));
}

TEST_F(IpatVotingTest, AtOpenAsksNothingWithoutAnAddress) {
  EXPECT_FALSE(EnsureIpatSettingsAtOpen());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Bets().UseIpatFirst, 1);
}

TEST_F(IpatVotingTest, MissingEntriesNameFieldsNeverValues) {
  Bets().UseIpat = 1;
  EXPECT_EQ(IpatMissingEntries(0), SJ(u8"[加入者番号] [P-ARS番号] [INET-ID] "));
  StoreIpatAccess(0, IpatAccess::kKanyuNo, "12345678");
  StoreIpatAccess(0, IpatAccess::kInetId, "SECRETID");
  EXPECT_EQ(IpatMissingEntries(0), SJ(u8"[P-ARS番号] "));
  EXPECT_FALSE(CheckIpatAccountEntries(0));
  ASSERT_EQ(Messages().size(), 3u);  // the entries, the settings dialog not built, the stop
  EXPECT_NE(Messages()[0].find(SJ(u8"IPATの【口座Ａ】の　 [P-ARS番号] 　が未入力です")),
            std::string::npos);
  EXPECT_NE(Messages()[0].find(SJ(u8"(暗証番号は事前に")), std::string::npos);
  EXPECT_EQ(Messages()[2], SJ(u8"[P-ARS番号] \r\n\r\nが未入力のため、処理を中断します."));
  for (const std::string& m : Messages()) {
    EXPECT_EQ(m.find("SECRETID"), std::string::npos);
    EXPECT_EQ(m.find("12345678"), std::string::npos);
  }
}

TEST_F(IpatVotingTest, VoteRunsTheBrowserAndAnnouncesEvenWhenNotAccepted) {
  ReadyToVote([](const IpatVoteLoginReq& r) {
    *r.result = "01" + std::string("02103000");
    return true;
  });
  Vlm().ChangedBetKey = "0611";
  std::string result = "old";
  ClearNotices();
  EXPECT_TRUE(SendIpatVote({{{"line", 3}}, 12, "240602", 2, 1}, &result));
  EXPECT_EQ(result, "0102103000");
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].mode, 0);
  const IpatVote& vote = requests_[0].vote;
  ASSERT_EQ(vote.lines.size(), 1u);
  EXPECT_EQ(vote.lines[0].text, "line");
  EXPECT_EQ(vote.lines[0].points, 3);
  EXPECT_EQ(vote.amount, 12);
  EXPECT_EQ(vote.voteNumber, 1);
  EXPECT_EQ(vote.voteCount, 2);
  EXPECT_EQ(vote.raceDate, "240602");
  EXPECT_EQ(Notices(), std::vector<std::string>{"519/-9999 "});
}

TEST_F(IpatVotingTest, InterruptedVoteAnnouncesNothing) {
  ReadyToVote([](const IpatVoteLoginReq&) { return false; });
  std::string result = "x";
  ClearNotices();
  EXPECT_FALSE(SendIpatWin5Vote({{{"code", 0}}, 5, "240602", -1, 0}, &result));
  EXPECT_EQ(result, "");
  EXPECT_EQ(requests_.at(0).mode, 3);
  EXPECT_TRUE(Notices().empty());
}

// The browser closed after its vote button, before the result page: the
// result code 12 with the time of the close, the vote history's "unknown"
// line, and the refresh notice, for a race vote and a WIN5 vote.
TEST_F(IpatVotingTest, AVoteClosedAfterItsButtonIsOfUnknownFate) {
  env_.clock().Set({2024, 6, 2, 10, 30, 15, 0});
  ReadyToVote([](const IpatVoteLoginReq& r) {
    *r.result = "12";
    return false;
  });
  ClearNotices();
  const std::string line = "Nb[0] = \"1000" "6b" "1" "01800000000000000005" "\";";
  std::string result;
  EXPECT_FALSE(SendIpatVote({{{line, 0}}, 5, "240602", -1, 0}, &result));
  EXPECT_EQ(result, "1202103015");
  ASSERT_EQ(Vlm().BetLogLines.size(), 1u);
  EXPECT_EQ(Vlm().BetLogLines[0], "202406021030Y001000000056b0000");
  // The history's notice for its race, then every race's.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"519/0 0611", "519/-9999 "}));
  EXPECT_FALSE(SendIpatWin5Vote({{{"code", 2}}, 8, "240602", -1, 0}, &result));
  EXPECT_EQ(result, "1202103015");
  ASSERT_EQ(Vlm().BetLogLines.size(), 2u);
  EXPECT_EQ(Vlm().BetLogLines[1].substr(12, 1), "Y");
  EXPECT_NE(Vlm().BetLogLines[1].find("w5"), std::string::npos) << Vlm().BetLogLines[1];
}

TEST_F(IpatVotingTest, NopatOrNoAddressRefusesWithoutAWindow) {
  ReadyToVote([](const IpatVoteLoginReq&) { return true; });
  std::string result = "kept";
  Vlm().NoOnlineBetting = true;
  EXPECT_FALSE(SendIpatVote({{}, 1, "240602", -1, 0}, &result));
  Vlm().NoOnlineBetting = false;
  Bets().IpatServiceUrl.clear();
  EXPECT_FALSE(SendIpatVote({{}, 1, "240602", -1, 0}, &result));
  EXPECT_TRUE(requests_.empty());
  EXPECT_EQ(result, "kept");
}

TEST_F(IpatVotingTest, MenuItemsByAccountSwitches) {
  FillAccount(0);
  Bets().IpatAccounts[0] = {1, 0, 1, ""};  // instant PAT, no Pay-easy, practice
  EXPECT_TRUE(IpatMenuItemVisible(0, IpatMenuItem::kRef));
  EXPECT_TRUE(IpatMenuItemVisible(0, IpatMenuItem::kIO));
  EXPECT_TRUE(IpatMenuItemVisible(0, IpatMenuItem::kIOLocal));
  EXPECT_FALSE(IpatMenuItemVisible(0, IpatMenuItem::kPayz));
  EXPECT_TRUE(IpatMenuItemVisible(0, IpatMenuItem::kDoujo));
  for (int item = 0; item < kIpatMenuItemCount; ++item) {
    EXPECT_FALSE(IpatMenuItemVisible(1, static_cast<IpatMenuItem>(item))) << item;
  }
  StoreIpatAccess(1, IpatAccess::kKanyuNo, "  ");
  EXPECT_FALSE(IpatMenuItemVisible(1, IpatMenuItem::kRef));
  StoreIpatAccess(1, IpatAccess::kKanyuNo, "1");
  EXPECT_TRUE(IpatMenuItemVisible(1, IpatMenuItem::kRef));
}

TEST_F(IpatVotingTest, MenuCaptionsMarkTheCurrentAccount) {
  Bets().IpatAccount = 2;
  Bets().IpatAccounts[2].Name = "main";
  EXPECT_EQ(IpatMenuCaption("C", SJ(u8"[口座Ｃ]　照会メニュー")), SJ(u8"*[C:main]　照会メニュー"));
  EXPECT_EQ(IpatMenuCaption("A", SJ(u8"[口座Ａ]　照会メニュー")), SJ(u8" [口座Ａ]　照会メニュー"));
  EXPECT_EQ(IpatMenuCaption("", SJ(u8"[ヘルプ]　x")), SJ(u8"[ヘルプ]　x"));
  EXPECT_EQ(IpatCurrentAccountCaption(), SJ(u8"　　現在の選択口座 [ C:main ]"));
}

TEST_F(IpatVotingTest, RecordDaysWithinSixteenDaysNewestFirstAtMostThree) {
  // Today is 2024-06-01: the days looked at run from 06-03 back to 05-19.
  for (const char* day : {"240604", "240603", "240601", "240525", "240520", "240518"}) {
    ASSERT_TRUE(WriteFocusLog(day, {"x"})) << day;
  }
  auto days = IpatRecordDays();
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].tag, 240603);
  EXPECT_EQ(days[0].caption, SJ(u8"6/3(月)の買い目投票記録"));
  EXPECT_EQ(days[1].tag, 240601);
  EXPECT_EQ(days[2].tag, 240525);
  EXPECT_EQ(days[2].caption, SJ(u8"5/25(土)の買い目投票記録"));
}

}  // namespace
}  // namespace zelq
