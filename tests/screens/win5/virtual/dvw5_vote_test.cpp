// The virtual WIN5 screen's vote without a window: the checks before a
// run, the split into votes of at most 50 tickets and 1,000,000 yen, the
// receipts on each vote's own tickets and the vote-log lines.
#include "screens/win5/virtual/dvw5_vote.h"

#include <gtest/gtest.h>

#include <deque>

#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/ipat_gate.h"
#include "bets/secret_store.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_tickets.h"
#include "support/test_vlm.h"

namespace zelq {
namespace dvw5_vote_test {
namespace {

// Runs the vote logic against an in-memory screen and a sender that records what it is handed and
// plays back scripted receipts. SetUp builds the screen, then the ticket helper on it, then the
// vote on both, and registers the sender globally. A test adds tickets to the screen's FocusList,
// sets the sender's answers, calls Run, and then reads four places: the recorded votes, the stamps
// on the tickets, the messenger's texts and the vote log. The messenger answers Run's questions
// from answers scripted beforehand.
class VoteView final : public Dvw5View {
 public:
  void CloseScreen() override {}
};

// Records every WIN5 vote and answers with the next receipt.
struct Win5Sender final : IpatVoteSender {
  // Copies what a test inspects, because the IpatVote itself is only lent to the sender for the
  // call. The amount counts units of 100 yen, so the limit of a million yen is 10,000 here.
  struct Vote {
    std::vector<std::string> codes;
    int64_t amount;
    std::string date6;
    int count, number;
  };
  // An ordinary vote is refused and not recorded, so one sent by mistake would show up as a
  // missing WIN5 vote.
  bool SendIpatVote(const IpatVote&, std::string*) override { return false; }
  bool SendIpatWin5Vote(const IpatVote& vote, std::string* receipt) override {
    Vote v{{}, vote.amount, vote.raceDate, vote.voteCount, vote.voteNumber};
    for (const IpatVoteLine& l : vote.lines) v.codes.push_back(l.text);
    // Recorded before the outcome is decided, so a vote that is then stopped still counts in
    // votes.size().
    votes.push_back(v);
    if (stopAt == static_cast<int>(votes.size())) return false;
    // Closed after the service's vote button: not sent, fate unknown.
    if (unknownAt == static_cast<int>(votes.size())) {
      *receipt = "1202101600";
      // False together with a filled receipt is what marks an unknown fate; the stopAt branch
      // returns false and leaves the receipt untouched.
      return false;
    }
    *receipt = receipts.empty() ? std::string() : receipts.front();
    // With no receipt queued the vote still succeeds, with an empty receipt, so a test that only
    // counts votes need not queue one.
    if (!receipts.empty()) receipts.pop_front();
    return true;
  }
  std::vector<Vote> votes;
  std::deque<std::string> receipts;
  // Both settings count votes from 1. The size is at least 1 when they are compared, so 0 matches
  // no vote and switches them off.
  int stopAt = 0;
  int unknownAt = 0;
};

class Dvw5VoteTest : public test::VlmTest {
 protected:
  void SetUp() override {
    menu_.Day.DayDate = "20240602";
    s_ = std::make_unique<Dvw5Screen>(menu_, view_, Dvw5Sources{});
    s_->SimulationMode = false;
    s_->DayDate = "20240602";
    // Eighteen runners fill a leg's whole block in Picks, so every horse that Add marks counts
    // unless a test lowers the number or scratches one.
    for (size_t i = 0; i < 5; ++i) s_->Win5.RunnerCounts[i] = 18;
    t_ = std::make_unique<Dvw5Tickets>(*s_);
    vote_ = std::make_unique<Dvw5Vote>(*s_, *t_);
    Bets().UseIpat = 1;
    Bets().IpatAccount = 0;
    Bets().WindowFlag.SetOn(pmem_flag::kKeepVoteLog, true);
    ASSERT_TRUE(StoreIpatAccess(0, IpatAccess::kKanyuNo, "12345678"));
    SetIpatVoteSender(&sender_);
  }
  // The registered pointer leads into this fixture, so it must be dropped before sender_ is
  // destroyed.
  void TearDown() override { SetIpatVoteSender(nullptr); }
  // A ticket of horses 1..n[i] per leg.
  TW5FoData& Add(std::array<int, 5> n, int32_t amount) {
    TW5FoData& fo = AddW5Fo(s_->FocusList);
    // Picks is one flat array with 18 places a leg: horse 3 of the second leg is at 18 * 1 + 3 - 1
    // = 20. A count above 18 would run into the next leg's places.
    for (int leg = 0; leg < 5; ++leg) {
      for (int h = 1; h <= n[static_cast<size_t>(leg)]; ++h)
        fo.Picks[static_cast<size_t>(18 * leg + h - 1)] = 1;
    }
    fo.Amount = amount;
    return fo;
  }
  const std::vector<std::string>& Texts() { return env_.messenger().texts(); }

  HeadlessDdenView menuView_;
  TDden menu_{menuView_};
  VoteView view_;
  Win5Sender sender_;
  std::unique_ptr<Dvw5Screen> s_;
  std::unique_ptr<Dvw5Tickets> t_;
  std::unique_ptr<Dvw5Vote> vote_;
};

TEST_F(Dvw5VoteTest, FiftyOneTicketsGoInTwoVotesWithTheirOwnReceipts) {
  // One combination of one unit each makes 51 units, far below 10,000, so it is the limit of 50
  // tickets that forces the split.
  for (int n = 0; n < 51; ++n) Add({1, 1, 1, 1, 1}, 1);
  sender_.receipts = {"1102101530", "1102101545"};
  ASSERT_TRUE(vote_->Run());
  const std::string& split = Texts().back();
  EXPECT_EQ(split.substr(0, split.find("\r\n")),
            SJ(u8"買い目が50件を越えているか、合計が100万円を越えているため、[ 2 ] 回 "
               u8"に分割して投票します。"));
  EXPECT_TRUE(split.ends_with(SJ(u8"(有効件数 : 51 件)")));
  ASSERT_EQ(sender_.votes.size(), 2u);
  EXPECT_EQ(sender_.votes[0].codes.size(), 50u);
  EXPECT_EQ(sender_.votes[0].amount, 50);
  EXPECT_EQ(sender_.votes[0].count, 2);
  EXPECT_EQ(sender_.votes[0].number, 1);
  EXPECT_EQ(sender_.votes[0].date6, "240602");
  EXPECT_EQ(sender_.votes[1].codes.size(), 1u);
  EXPECT_EQ(sender_.votes[1].number, 2);
  // The receipt "1102101530" splits into the result 11 and "02101530"; a two-digit position within
  // the vote is added to the latter. Positions run 01 to 50 here and start again at 01 for ticket
  // 51, under the second receipt.
  EXPECT_EQ(s_->FocusList[0]->VoteRef, "0210153001");
  EXPECT_EQ(s_->FocusList[49]->VoteRef, "0210153050");
  EXPECT_EQ(s_->FocusList[50]->VoteRef, "0210154501");
  EXPECT_EQ(s_->FocusList[50]->VoteResult, 11);
  // The in-vote flag must be gone from the tickets of both votes once the run is over.
  for (const auto& fo : s_->FocusList) EXPECT_EQ(fo->Flags & kW5FoInVote, 0);
}

TEST_F(Dvw5VoteTest, OneVoteHoldsAtMostAMillionYen) {
  // 10 x 10 x 10 x 10 x 1 = 10,000 combinations of 100 yen: one vote.
  Add({10, 10, 10, 10, 1}, 1);
  sender_.receipts = {"1102101530"};
  ASSERT_TRUE(vote_->Run());
  ASSERT_EQ(sender_.votes.size(), 1u);
  EXPECT_EQ(sender_.votes[0].amount, 10000);
  EXPECT_EQ(sender_.votes[0].count, -1);  // not split
  EXPECT_EQ(sender_.votes[0].number, 0);
  // 10 x 7 x 11 x 13 x 1 = 10,010: refused.
  s_->ClearFocusList();
  // One ticket cannot be shared between votes, so the split does not help and the run is refused
  // before anything is sent: the vote count stays at the 1 of the first run.
  Add({10, 7, 11, 13, 1}, 1);
  EXPECT_FALSE(vote_->Run());
  EXPECT_EQ(Texts().back(), SJ(u8"１件で100万円を超えている目が 1 件あります.\r\n\r\n"
                               u8"IPATでは、１件が100万円を超える目の投票はできません.\r\n"
                               u8"目あるいは金額を分割した目を作成するか、目を削除して下さい."));
  EXPECT_EQ(sender_.votes.size(), 1u);
}

TEST_F(Dvw5VoteTest, ThreeTicketsOfFourThousandUnitsAndTheirLogLines) {
  // Two tickets make 8,000 units and a third would make 12,000, over the 10,000 of one vote, so
  // the amount splits them 2 + 1 although three tickets are far below 50.
  for (int n = 0; n < 3; ++n) Add({1, 1, 1, 1, 1}, 4000);
  sender_.receipts = {"1102101530", "1102101545"};
  ASSERT_TRUE(vote_->Run());
  ASSERT_EQ(sender_.votes.size(), 2u);
  EXPECT_EQ(sender_.votes[0].amount, 8000);
  EXPECT_EQ(sender_.votes[1].amount, 4000);
  // Horse 1 of every leg: bits 0, 18, 36, 54 and 72; 4,000 = FA0.
  const std::string code =
      "800020000800020000800000"
      "00FA0";
  // The first 24 hex digits hold the picks, highest bit first: bit 18 is the third bit of digit 4,
  // hence the 2 there, and bit 36 opens digit 9, hence the 8. The 90 places leave six zero bits at
  // the end. Five hex digits of amount follow.
  EXPECT_EQ(sender_.votes[0].codes[0], code);
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("20240602", &log));
  // The log has one line per ticket, not per vote. The receipt reference starts at character 16,
  // the result at 26, the kind at 28 and the ticket code at 49. The two digits at 34 follow the
  // vote: 01, 01, then 02.
  EXPECT_EQ(log, (std::vector<std::string>{"20240602WIN50101"
                                           "0210153001"
                                           "11"
                                           "05"
                                           "0678"
                                           "01"
                                           "04000"
                                           "00000001" +
                                               code,
                                           "20240602WIN50101"
                                           "0210153002"
                                           "11"
                                           "05"
                                           "0678"
                                           "01"
                                           "04000"
                                           "00000001" +
                                               code,
                                           "20240602WIN50101"
                                           "0210154501"
                                           "11"
                                           "05"
                                           "0678"
                                           "02"
                                           "04000"
                                           "00000001" +
                                               code}));
}

TEST_F(Dvw5VoteTest, MarkedTicketsAndTheQuestions) {
  Add({1, 1, 1, 1, 1}, 1).Flags = kW5FoMarked;
  Add({2, 1, 1, 1, 1}, 1);
  // Some marked: asked; Yes votes only them, logged as kind 6.
  sender_.receipts = {"1102101530", "1102101545"};
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(vote_->Run());
  EXPECT_EQ(Texts().back(), SJ(u8"マークされた買い目が [ 1 件 "
                               u8"]あります．\r\n\r\nマークされた買い目のみ投票しますか？？"));
  ASSERT_EQ(sender_.votes.size(), 1u);
  EXPECT_EQ(sender_.votes[0].codes.size(), 1u);
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("20240602", &log));
  EXPECT_EQ(log[0].substr(28, 2), "06");
  // Every ticket marked: nothing asked, all voted.
  s_->FocusList[1]->Flags = kW5FoMarked;
  // An unchanged number of texts shows that no question came up, not even about the first ticket,
  // which already carries a receipt from the run before.
  const size_t asked = Texts().size();
  ASSERT_TRUE(vote_->Run());
  EXPECT_EQ(Texts().size(), asked);
  EXPECT_EQ(sender_.votes.back().codes.size(), 2u);
}

TEST_F(Dvw5VoteTest, InvalidTicketsAreLeftOutAfterAQuestion) {
  // The only horse of leg 3 is scratched: no combination can be voted.
  Add({1, 1, 1, 1, 1}, 1);
  s_->Win5.Scratched[2][0] = 1;
  // Horse 2 of leg 3 still runs, so this ticket keeps one combination and is the valid one of the
  // three. The next has the same picks but no amount, which gives the 2 in the message.
  Add({1, 1, 2, 1, 1}, 1);
  Add({1, 1, 2, 1, 1}, 0);
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(vote_->Run());
  EXPECT_EQ(Texts().back(),
            SJ(u8"金額が設定されていないか、未設定/無効の買い目が 2 件あります．\r\n\r\n"
               u8"それ以外の有効な買い目をこのまま投票しますか？"));
  // Run works out Points before it asks, so the ticket shows 0 although the run was declined.
  EXPECT_EQ(s_->FocusList[0]->Points, 0);
  EXPECT_TRUE(sender_.votes.empty());
  // No answer is scripted this time, and the run goes on with the one valid ticket.
  ASSERT_TRUE(vote_->Run());
  ASSERT_EQ(sender_.votes.size(), 1u);
  EXPECT_EQ(sender_.votes[0].codes.size(), 1u);

  // Nothing valid at all: the run stops with its message.
  s_->FocusList[1]->Amount = 0;
  s_->FocusList[2]->Picks = {};
  // Now the three tickets fail for three different reasons: a scratched horse, no amount, and an
  // amount without picks.
  s_->FocusList[2]->Amount = 1;
  EXPECT_FALSE(vote_->Run());
  EXPECT_TRUE(Texts().back().starts_with(SJ(u8"全ての目が金額が設定されていないか")));
  s_->ClearFocusList();
  EXPECT_FALSE(vote_->Run());
  EXPECT_EQ(Texts().back(), SJ(u8"金額が設定された有効な買い目がありません"));
}

// A horse number past a leg's runners counts no combination: the stake is
// the one the screen shows.
TEST_F(Dvw5VoteTest, HorsesPastALegsRunnersAreNotCounted) {
  s_->Win5.RunnerCounts[0] = 16;
  TW5FoData& fo = Add({2, 1, 1, 1, 1}, 1);
  fo.Picks[17] = 1;  // leg 1, horse 18 of 16 runners
  sender_.receipts = {"1102101530"};
  ASSERT_TRUE(vote_->Run());
  // Horses 1 and 2 count and horse 18 does not, so the stake is 2 units; counting the third mark
  // would make it 3.
  EXPECT_EQ(fo.Points, 2);
  ASSERT_EQ(sender_.votes.size(), 1u);
  EXPECT_EQ(sender_.votes[0].amount, 2);
  EXPECT_EQ(t_->Combinations(fo), 2);
}

TEST_F(Dvw5VoteTest, AnInterruptedVoteEndsTheRun) {
  // 120 tickets make votes of 50, 50 and 20, so stopping the second leaves one that must not go
  // out.
  for (int n = 0; n < 120; ++n) Add({1, 1, 1, 1, 1}, 1);
  sender_.receipts = {"1102101530", "1102101545", "1102101600"};
  sender_.stopAt = 2;
  // Run reports true because the first vote went through, so true does not mean that the whole
  // list was voted.
  EXPECT_TRUE(vote_->Run());
  EXPECT_EQ(sender_.votes.size(), 2u);  // the third is never sent
  EXPECT_EQ(s_->FocusList[0]->VoteRef, "0210153001");
  // Index 50 is the first ticket of the stopped vote; without a receipt it stays unstamped.
  EXPECT_EQ(s_->FocusList[50]->VoteRef, "");
  EXPECT_EQ(s_->FocusList[50]->VoteResult, 0);
  // Voting off: nothing is sent.
  SetIpatVoteSender(nullptr);
  EXPECT_FALSE(vote_->Run());
  EXPECT_EQ(sender_.votes.size(), 2u);
}

// The second vote interrupted after its vote button: its ticket carries
// result 12, the log holds it, and the next vote asks first (No: nothing
// sent), even from a list without vote data.
TEST_F(Dvw5VoteTest, AVoteOfUnknownFateIsLoggedAndAskedAboutBeforeItGoesAgain) {
  for (int n = 0; n < 51; ++n) Add({1, 1, 1, 1, 1}, 1);
  sender_.receipts = {"1102101530"};
  sender_.unknownAt = 2;
  EXPECT_TRUE(vote_->Run());  // the first vote went
  ASSERT_EQ(sender_.votes.size(), 2u);
  EXPECT_EQ(s_->FocusList[49]->VoteResult, 11);
  EXPECT_EQ(s_->FocusList[50]->VoteResult, 12);
  EXPECT_EQ(s_->FocusList[50]->VoteRef, "0210160001");
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("20240602", &log));
  // The 50 accepted tickets and the one of unknown fate are all logged; the latter's line is what
  // the next run can find.
  ASSERT_EQ(log.size(), 51u);
  EXPECT_EQ(log[50].substr(16, 12), "0210160001" "12");

  sender_.unknownAt = 0;
  // Clearing the results on the tickets leaves the log as the place that still knows of the result
  // 12. Sending would work again by now, so an unchanged count of votes shows that the answer No
  // stopped the run.
  for (auto& fo : s_->FocusList) fo->VoteResult = 0;
  const size_t said = Texts().size();
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(vote_->Run());
  EXPECT_EQ(sender_.votes.size(), 2u);
  ASSERT_GT(Texts().size(), said);
  EXPECT_NE(Texts().back().find(SJ(u8"受け付けられたかどうか分からない")), std::string::npos);
}

}  // namespace
}  // namespace dvw5_vote_test
}  // namespace zelq
