#include "bets/vote_data.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/ipat_gate.h"
#include "bets_test_env.h"
#include "foundation/sjis_literal.h"
#include "multi_spec.h"

namespace zelq {
namespace {

// Records every vote and answers with a receipt of code 11 and a time stamp
// counting the votes.
struct FakeSender : IpatVoteSender {
  struct Vote {
    std::vector<IpatVoteLine> lines;
    int64_t amount;
    int count, number;
  };
  std::vector<Vote> votes;
  bool fail = false;
  int interruptAt = 0;  // the vote (from 1) the user interrupts
  bool SendIpatVote(const IpatVote& vote, std::string* receipt) override {
    if (fail) return false;
    votes.push_back({vote.lines, vote.amount, vote.voteCount, vote.voteNumber});
    // Closed after the service's vote button: not sent, fate unknown.
    if (interruptAt == static_cast<int>(votes.size())) {
      *receipt = "1201102030";
      return false;
    }
    *receipt = "11" + std::string("011020") + std::to_string(10 + votes.size());
    return true;
  }
};

class VoteDataTest : public test::BetsTest {
 protected:
  void SetUp() override {
    SetIpatVoteSender(&sender_);
    ASSERT_TRUE(LoadSettings("[IPAT]\r\nIpatKanyuNo=12345678\r\n"));
    memo_ = test::TestMemo("05243211", "0601", 16);  // Saturday 2024-06-01
    memo_.Stake = 1;
  }
  void TearDown() override { SetIpatVoteSender(nullptr); }
  TFoData& Add(int type, int h1, int h2, int h3, int amount) {
    TFoData& fo = AddFo(list_);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = amount;
    return fo;
  }
  FakeSender sender_;
  TPmemData memo_;
  TFoList list_;
};

TEST_F(VoteDataTest, TicketCodes) {
  const struct {
    int type, h1, h2, h3;
    std::string spec;
    int amount;
    std::string code;
  } cases[] = {
      {kFoWin, 1, 0, 0, "", 1, "01800000000000000001"},
      {kFoTrifecta, 18, 17, 16, "", 10, "0800004000200010000A"},
      {kFoTrioBox, 1, 0, 0, test::Spec(0, 0, false, {1, 2, 3}), 5, "27E00000000000000005"},
      {kFoTrifectaAxis1, 1, 0, 0, test::Spec(18, 0, true, {1}), 1, "38000040000000800010001"},
      {kFoTrioFormation, 1, 0, 0, test::Spec(0, 0, false, {1}), 1, ""},  // short of 60
      {kFoTrioBox, 1, 0, 0, "00000010", 1, ""},
      {kFoWin, 1, 0, 0, "", 0x10000, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string code = VoteTicketCode(c.type, c.h1, c.h2, c.h3, c.spec, c.amount);
    if (c.type == kFoTrifectaAxis1) {
      // The multi flag sets the lowest bit of the fifth field.
      EXPECT_EQ(code, "38" "0000" "4" "0000" "80001" "0001");
    } else {
      EXPECT_EQ(code, c.code);
    }
  }
  EXPECT_TRUE(IsVoteTicketCode("0800004000200010000A"));
  EXPECT_FALSE(IsVoteTicketCode("0800004000200010000a"));
  EXPECT_EQ(VoteHorseMask(1), 0x20000u);
  EXPECT_EQ(VoteHorseMask(19), 0u);
}

TEST_F(VoteDataTest, RacesThatCannotBeVoted) {
  const struct {
    std::string key;
    std::string message;
  } cases[] = {
      {"11243211", SJ(u8"場所コードが不正です")},
      {"05243213", SJ(u8"競走番号が不正です")},
  };
  Add(kFoWin, 1, 0, 0, 1);
  for (const auto& c : cases) {
    TPmemData m = test::TestMemo(c.key, "0601", 16);
    m.Stake = 1;
    EXPECT_FALSE(VoteRaceTickets(m, list_, 0, 1));
    EXPECT_EQ(Messages().back(), c.message);
  }
  TPmemData m = test::TestMemo("05243211", "0631", 16);
  m.Stake = 1;
  EXPECT_FALSE(VoteRaceTickets(m, list_, 0, 1));
  EXPECT_EQ(Messages().back(), SJ(u8"日付が不正です:") + "240631");
  EXPECT_TRUE(sender_.votes.empty());
}

TEST_F(VoteDataTest, SplitVotesAndTheirReceipts) {
  for (int i = 0; i < 51; ++i) Add(kFoWin, 1 + i % 16, 0, 0, 1);
  Add(kFoWin, 2, 0, 0, 1).Mark = StrikeMark();  // never voted
  ASSERT_TRUE(VoteRaceTickets(memo_, list_, 0, 1));
  ASSERT_EQ(sender_.votes.size(), 2u);
  EXPECT_EQ(sender_.votes[0].lines.size(), 50u);
  EXPECT_EQ(sender_.votes[1].lines.size(), 1u);
  EXPECT_EQ(sender_.votes[0].count, 2);
  EXPECT_EQ(sender_.votes[0].number, 1);
  EXPECT_EQ(sender_.votes[1].number, 2);
  EXPECT_NE(Messages().back().find(SJ(u8"[ 2 ] 回")), std::string::npos);
  // Saturday is 7; the line numbers count from 0 in every vote.
  EXPECT_EQ(sender_.votes[0].lines[0].text, "Nb[0] = \"1000" "5B7" "01800000000000000001\";");
  EXPECT_EQ(sender_.votes[1].lines[0].text, "Nb[0] = \"1000" "5B7" "01200000000000000001\";");  // horse 3
  // Each receipt lands on its own vote's tickets only.
  EXPECT_EQ(list_[0]->VoteRef, "0110201101");
  EXPECT_EQ(list_[49]->VoteRef, "0110201150");
  EXPECT_EQ(list_[50]->VoteRef, "0110201201");
  EXPECT_EQ(list_[50]->VoteResult, 11);
  EXPECT_EQ(list_[51]->VoteRef, "");
  for (const auto& p : list_) EXPECT_EQ(p->Flags & kFoInVote, 0);

  // The log holds one line per ticket, with the vote's number.
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("240601", &log));
  ASSERT_EQ(log.size(), 51u);
  EXPECT_EQ(log[0], "2024060105030211" "0110201101" "11" "10" "0678" "01" "00001" "00" "010000");
  EXPECT_EQ(log[50].substr(34, 2), "02");
}

TEST_F(VoteDataTest, ALargeTicketGoesAlone) {
  Add(kFoWin, 1, 0, 0, 100);
  Add(kFoWin, 2, 0, 0, 12000);
  Add(kFoWin, 3, 0, 0, 100);
  ASSERT_TRUE(VoteRaceTickets(memo_, list_, 0, 1));
  ASSERT_EQ(sender_.votes.size(), 3u);
  EXPECT_EQ(sender_.votes[1].lines.size(), 1u);
  EXPECT_EQ(sender_.votes[1].amount, 12000);
}

TEST_F(VoteDataTest, NoVotingSwitchShowsItsMessageOnceAndSendsNothing) {
  Add(kFoWin, 1, 0, 0, 1);
  Vlm().NoOnlineBetting = true;
  const size_t shown = Messages().size();
  EXPECT_FALSE(VoteRaceTickets(memo_, list_, 0, 1));
  EXPECT_EQ(Messages().size(), shown + 1);
  EXPECT_EQ(Messages().back(), SJ(u8"このZELQでは、IPAT連動等に関する機能は使えません."));
  EXPECT_TRUE(sender_.votes.empty());
  EXPECT_EQ(list_[0]->VoteRef, "");
  Vlm().NoOnlineBetting = false;
  SetIpatVoteSender(nullptr);  // the program as it ships: no sender
  EXPECT_FALSE(IpatLinkEnabled());
}

TEST_F(VoteDataTest, BatchVoteNamesASkippedTicketAndFails) {
  TFoList tickets;
  std::vector<BatchVoteRow> rows;
  for (const char* key : {"05243211", "11243211", "08243203"}) {
    TFoData& fo = AddFo(tickets);
    fo.BetType = kFoWin;
    fo.Horse1 = 4;
    fo.Amount = 2;
    rows.push_back({key, "0601", &fo});
  }
  EXPECT_FALSE(VoteBatchTickets(rows, "240601", 2));
  ASSERT_EQ(sender_.votes.size(), 1u);
  EXPECT_EQ(sender_.votes[0].lines.size(), 2u);
  EXPECT_NE(Messages().front().find(SJ(u8"2番目")), std::string::npos);
  EXPECT_EQ(tickets[2]->VoteRef, "0110201102");
  EXPECT_EQ(tickets[1]->VoteRef, "");
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("20240601", &log));
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].substr(0, 16), "2024060108030203");
}

// The second of two votes is interrupted after its vote button: its
// tickets carry result 12 and are logged with it, nothing after it goes,
// and a later vote of them (also from a list read again, without vote
// data) is asked about first; No sends nothing, Yes sends them.
TEST_F(VoteDataTest, AVoteOfUnknownFateIsStoredAndAskedAboutBeforeItGoesAgain) {
  for (int i = 0; i < 51; ++i) Add(kFoWin, 1 + i % 16, 0, 0, 1);
  sender_.interruptAt = 2;
  EXPECT_FALSE(VoteRaceTickets(memo_, list_, 0, 1));
  ASSERT_EQ(sender_.votes.size(), 2u);
  EXPECT_EQ(list_[49]->VoteResult, 11);
  EXPECT_EQ(list_[50]->VoteResult, 12);
  EXPECT_EQ(list_[50]->VoteRef, "0110203001");
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("240601", &log));
  ASSERT_EQ(log.size(), 51u);
  EXPECT_EQ(log[50].substr(16, 12), "0110203001" "12");

  sender_.interruptAt = 0;
  const size_t said = Messages().size();
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(VoteRaceTickets(memo_, list_, 0, 1));
  EXPECT_EQ(sender_.votes.size(), 2u);
  ASSERT_EQ(Messages().size(), said + 1);
  EXPECT_NE(Messages().back().find(SJ(u8"受け付けられたかどうか分からない")), std::string::npos);

  // The same race's tickets read again: only the log knows. A ticket that
  // did not go in the unknown vote (horse 1 went in the first) asks nothing.
  TFoList fresh;
  TFoData& again = AddFo(fresh);
  again = *list_[50];
  again.VoteResult = 0;
  again.VoteRef.clear();
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(VoteRaceTickets(memo_, fresh, 0, 1));
  EXPECT_EQ(sender_.votes.size(), 3u);
  EXPECT_EQ(Messages().size(), said + 2);
  TFoList other;
  TFoData& first = AddFo(other);
  first.BetType = kFoWin;
  first.Horse1 = 1;
  first.Amount = 1;
  EXPECT_TRUE(VoteRaceTickets(memo_, other, 0, 1));
  EXPECT_EQ(Messages().size(), said + 2);
  EXPECT_EQ(sender_.votes.size(), 4u);
}

}  // namespace
}  // namespace zelq
