// The batch bet list: lines read from import lines, its totals and grid
// texts, storing into the bet memos and the vote.
#include "bets/fo_read.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/bet_memo_windows.h"
#include "bets/focus_log.h"
#include "bets/ipat_gate.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/vote_data.h"
#include "bets_test_env.h"
#include "fo_read_lines.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

// Stands in for the real sender: it keeps the lines of each vote and reports success with a
// receipt, so a test can tell both whether a vote went out and what was in it.
struct CountingSender : IpatVoteSender {
  std::vector<std::vector<IpatVoteLine>> votes;
  bool SendIpatVote(const IpatVote& vote, std::string* receipt) override {
    votes.push_back(vote.lines);
    *receipt = "1102103000";
    return true;
  }
};

using test::kRaceA;
using test::kRaceB;

// The helper behind this adds a race entry for every line, taken from the line's first eight
// characters, so repeated races arrive repeated and the list has to group them itself.
FoReadRequest Request(int mode, const std::vector<std::string>& lines) { return test::FoRequest(mode, lines); }
std::string Line(const std::string& key, const std::string& rest) { return test::FoLine(key, rest); }

class FoReadTest : public test::BetsTest {};

TEST_F(FoReadTest, LinesTotalsAndTexts) {
  // Six digits for axes and flag, then one 18-digit row per place: horse 1 first, 2 second, 3 to 6
  // third.
  const std::string spec = "000000" "100000000000000000" "010000000000000000" "001111000000000000";
  FoReadList list(Request(0, {
      Line(kRaceA, "A0030000" "0000001000" + SJ(u8"◎") + "0000052"),
      Line(kRaceA, "B3010500" "0000000000"),
      Line(kRaceB, "A0040000" "0000000500" + SJ(u8"消")),
      Line(kRaceB, "C9010000" "0000000200" "  " "0000000" "81" "0012" + spec),
  }));
  const std::vector<TFoRead>& lines = list.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].RaceSeq, 0);
  EXPECT_EQ(lines[2].RaceSeq, 1);
  const TFoData& multi = lines[3].Ticket;
  EXPECT_EQ(multi.BetType, kFoTrifectaFormation);
  // The points are taken from the line's "0012" field and not recounted from the rows, which by
  // themselves give 1 x 1 x 4 combinations.
  EXPECT_EQ(multi.Points, 12);
  // Amounts are held in units of 100 yen and odds in tenths, so 200 yen is 2 and 5.2 is 52.
  EXPECT_EQ(multi.Amount, 2);
  EXPECT_EQ(multi.MultiSpec, spec);
  EXPECT_EQ(lines[0].Ticket.Odds10, 52);
  EXPECT_EQ(lines[0].Ticket.Mark, SJ(u8"◎"));

  // A multi ticket shows its total with the prefix: 200 yen x 12 points.
  EXPECT_EQ(list.CellText(3, 5), SJ(u8"  計   2400円"));
  EXPECT_EQ(list.CellText(0, 0), "    1/    1");
  EXPECT_EQ(list.CellText(0, 1), SJ(u8"東京"));
  EXPECT_EQ(list.CellText(0, 2), "11R");
  EXPECT_EQ(list.CellText(0, 4), "     5.2");
  EXPECT_EQ(list.CellText(0, 5), SJ(u8"       1000円"));
  EXPECT_EQ(list.CellText(3, 6), " C");
  EXPECT_EQ(list.CellText(0, 8), SJ(u8"      未"));
  // The quinella has no amount and the wager on horse 4 is struck out, which leaves two of the
  // four lines for the vote.
  EXPECT_EQ(list.Sum1Text(), SJ(u8"総買い目件数 4 件　／ 投票可能な買い目 2 件"));
  // Purchases are 1000 + 2400; the struck-out 500 yen is not in them. The second line sums only
  // tickets whose result is known, so it is still zero.
  EXPECT_EQ(list.Sum2Text(), SJ(u8"購入合計    3400円  払戻し       0円　収支    -3400円(回収率   0.0%)\r\n"
                                u8"確定合計       0円  払戻し       0円　収支        0円(回収率   0.0%)"));
  // A known result: the win ticket hit at 5.2.
  list.Lines()[0].Payout = 520;
  // A payout of 0 is a known miss, unlike a result not known yet. With it both counted lines are
  // settled, and the second line catches up with the first.
  list.Lines()[3].Payout = 0;
  EXPECT_EQ(list.CellText(0, 5), SJ(u8"的中   1000円"));
  // The payout is per 100 yen: 520 x 10 units = 5200, which against 3400 spent is 152.9%.
  EXPECT_EQ(list.CellText(0, 8), SJ(u8"     5200円"));
  EXPECT_EQ(list.CellText(3, 8), "       x");
  EXPECT_EQ(list.Sum2Text(), SJ(u8"購入合計    3400円  払戻し    5200円　収支     1800円(回収率 152.9%)\r\n"
                                u8"確定合計    3400円  払戻し    5200円　収支     1800円(回収率 152.9%)"));
  EXPECT_EQ(list.MessageText(), SJ(u8"上記の買い目を取り込みます\r\n確認後、OKボタンをおして下さい"));
}

TEST_F(FoReadTest, SummaryByBetTypeCountsAMultiTicketAsOneLine) {
  const std::string spec = "000000" "100000000000000000" "010000000000000000" "001111000000000000";
  FoReadList list(Request(0, {
      Line(kRaceA, "A0030000" "0000001000"),
      Line(kRaceA, "B3010500" "0000000000"),
      Line(kRaceB, "A4040000" "0000000500" + SJ(u8"消")),
      Line(kRaceB, "C9010000" "0000000200" "  " "0000000" "81" "0012" + spec),
      Line(kRaceB, "C9010000" "0000000100" "  " "0000000" "72" "0010" + spec),
      Line(kRaceB, "A0050000" "0000000300"),
  }));
  // Multi types are folded into their base type: 72 counts as trio with 100 x 10 yen, 81 as
  // trifecta with 200 x 12. Unlike the purchase total, this summary includes the struck-out wide
  // with its 500 yen and counts the quinella without an amount.
  EXPECT_EQ(list.SumTypeText(), SJ(u8"単勝      2 件   計   1300 円\r\n"
                                   u8"複勝      0 件   計      0 円\r\n"
                                   u8"枠連      0 件   計      0 円\r\n"
                                   u8"馬連      1 件   計      0 円\r\n"
                                   u8"ワイド    1 件   計    500 円\r\n"
                                   u8"馬単　    0 件   計      0 円\r\n"
                                   u8"３連複    1 件   計   1000 円\r\n"
                                   u8"３連単    1 件   計   2400 円\r\n"
                                   u8"\r\n一括購入目は１件としてカウントされます"));
}

// F4: one amount in yen for every line; cancelled, empty or refused answers
// keep the amounts.
TEST_F(FoReadTest, OneAmountForEveryLine) {
  struct Case {
    const char* answer;  // nullptr: cancelled
    bool changed;
    int32_t amount;
    bool refused;
  };
  // Both lines start at 1000 yen, held as 10. 1250 is cut down to 12 units, 0 is accepted and
  // clears, and 50 is refused for being under one unit. An empty answer counts as cancelling,
  // without a message.
  for (const Case& c : {Case{nullptr, false, 10, false}, Case{"", false, 10, false}, Case{"50", false, 10, true},
                        Case{"-100", false, 10, true}, Case{"abc", false, 10, true}, Case{"1250", true, 12, false},
                        Case{"0", true, 0, false}}) {
    SCOPED_TRACE(c.answer ? c.answer : "cancel");
    FoReadList list(Request(1, {Line(kRaceA, "A0030000" "0000001000"), Line(kRaceB, "B3010500" "0000001000")}));
    test::FakeCommonDialogs dialogs;
    std::string offered;
    // Plays the user: it notes the text the dialog opened with, then returns false for cancel or
    // puts the answer in its place.
    dialogs.onText = [&](std::string* text) {
      offered = *text;
      if (!c.answer) return false;
      *text = c.answer;
      return true;
    };
    // Counted beforehand, so that a refusal, which adds one message, can be told from a cancel,
    // which adds none.
    const size_t before = Messages().size();
    EXPECT_EQ(list.EnterSameAmount(), c.changed);
    // The suggestion is 100 whatever the lines hold, here 1000 yen each.
    EXPECT_EQ(offered, "100");
    ASSERT_EQ(dialogs.captions.size(), 1u);
    EXPECT_EQ(dialogs.captions[0], SJ(u8"金額の入力"));
    EXPECT_EQ(dialogs.prompts[0], SJ(u8"金額を入力して下さい(円/100円単位,端数は切り捨て)"));
    for (const TFoRead& l : list.Lines()) EXPECT_EQ(l.Ticket.Amount, c.amount);
    ASSERT_EQ(Messages().size(), before + (c.refused ? 1 : 0));
    if (c.refused) EXPECT_EQ(Messages().back(), SJ(u8"金額は100円以上からで、100円単位です(0円でクリア)"));
  }
}

// F2 on a row: the amount in yen, shown as it stands; only a whole number
// starting with a digit changes it.
TEST_F(FoReadTest, OneLinesAmount) {
  // Surrounding blanks are ignored and odd yen cut off, 2550 becoming 25 units. The comma in
  // "1,000" and the minus sign keep the old amount, just as cancelling does.
  for (const auto& [answer, amount] : std::vector<std::pair<const char*, int32_t>>{
           {nullptr, 10}, {"2550", 25}, {" 300 ", 3}, {"0", 0}, {"-100", 10}, {"1,000", 10}, {"", 10}}) {
    SCOPED_TRACE(answer ? answer : "cancel");
    FoReadList list(Request(0, {Line(kRaceA, "A0030000" "0000001000"), Line(kRaceB, "B3010500" "0000001000")}));
    test::FakeCommonDialogs dialogs;
    std::string offered;
    dialogs.onText = [&, a = answer](std::string* text) {
      offered = *text;
      if (!a) return false;
      *text = a;
      return true;
    };
    list.EditAmount(0);
    EXPECT_EQ(offered, "1000");
    EXPECT_EQ(dialogs.prompts.at(0), SJ(u8"金額を入力して下さい(円)."));
    EXPECT_EQ(list.Lines()[0].Ticket.Amount, amount);
    // The second line shows that only the chosen row is edited.
    EXPECT_EQ(list.Lines()[1].Ticket.Amount, 10);
  }
}

// Marks and deletions by tag (scope * 10 + operation) with the cursor on
// the third of five lines: win 1000, quinella none, win none, wide 500,
// place 300 (numbered 1-5 in the expected lines left); lines 1 and 4 (from 0) marked beforehand.
TEST_F(FoReadTest, MarkAndDeleteCommandsByScope) {
  // A fresh list for each tag, so that no command sees what the one before it did.
  const auto make = [] {
    FoReadList list(Request(0, {Line(kRaceA, "A0030000" "0000001000"), Line(kRaceA, "A3010500" "0000000000"),
                                Line(kRaceA, "A0070000" "0000000000"), Line(kRaceB, "A4040500" "0000000500"),
                                Line(kRaceB, "A1020000" "0000000300")}));
    list.InvertMark(1);
    list.InvertMark(4);
    return list;
  };
  const auto marks = [](const FoReadList& list) {
    std::string m;
    for (const TFoRead& l : list.Lines()) m += FoReadList::Marked(l) ? '*' : '.';
    return m;
  };
  const auto left = [](const FoReadList& list) {
    std::string m;
    // LineIndex keeps the place in which the line was read, so the numbers left over show which
    // lines went.
    for (const TFoRead& l : list.Lines()) m += static_cast<char>('1' + l.LineIndex);
    return m;
  };
  for (const auto& [tag, expected] : std::vector<std::pair<int, std::string>>{
           {0, "*****"}, {1, "....."}, {2, "*.**."}, {3, "**.**"}, {4, ".**.*"},
           {10, ".****"}, {11, ".*..."}, {12, ".***."}, {20, "***.*"}, {21, "....*"}, {22, "*.*.*"},
           {13, ".*.**"}, {24, ".**.*"}}) {
    FoReadList list = make();
    list.MarkLines(tag, 2);
    EXPECT_EQ(marks(list), expected) << "mark " << tag;
  }
  // The operations differ from marking: 1 deletes marked lines, 2 those without an amount, 3
  // unmarked ones and 4 those of the cursor line's bet type. Scope 3 is the cursor line alone. Tag
  // 24 goes from the start to the cursor, a win, and so removes wins 1 and 3.
  for (const auto& [tag, expected] : std::vector<std::pair<int, std::string>>{
           {0, ""}, {1, "134"}, {2, "145"}, {3, "25"}, {4, "245"},
           {30, "1245"}, {11, "1234"}, {21, "1345"}, {14, "1245"}, {24, "245"}, {32, "1245"}, {33, "1245"}}) {
    FoReadList list = make();
    list.DeleteLines(tag, 2);
    EXPECT_EQ(left(list), expected) << "delete " << tag;
  }
  // A cursor outside the list touches nothing but the whole-list scope.
  FoReadList list = make();
  EXPECT_EQ(list.DeleteLines(30, 7), 0);
  list.MarkLines(10, -1);
  // Checks both calls at once: five lines are still there, with the marks they began with.
  EXPECT_EQ(marks(list), ".*..*");
}

// Races interleaved (A, B, A) are three groups; each re-reads the stored
// line, so race A's line ends with the tickets of both of its groups.
TEST_F(FoReadTest, OkStoresTheLinesIntoTheBetMemos) {
  // The last line has a blank area and no horse. It brings no ticket, so race A ends with two.
  FoReadList list(Request(0, {Line(kRaceA, "A0030000" "0000001000"), Line(kRaceB, "A0040000" "0000000500"),
                              Line(kRaceA, "B3010500" "0000000000" + SJ(u8"消")), Line(kRaceA, " 0000000" "0000000100")}));
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(list.Ok());
  // Answering no stores nothing, and the same list can be confirmed again afterwards.
  EXPECT_TRUE(ReadPdCsvLine("2024060205030111").empty());
  EXPECT_TRUE(list.Ok());  // yes
  for (const auto& [id, count] : {std::pair{"2024060205030111", 2u}, std::pair{"2024060205030112", 1u}}) {
    TPmemData memo;
    TFoList tickets;
    ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(id), memo, tickets), kPmemParsed) << id;
    ASSERT_EQ(tickets.size(), count) << id;
    EXPECT_EQ(memo.RunnerCount, 12);
  }
  TPmemData memo;
  TFoList tickets;
  ParsePmemCsv(ReadPdCsvLine("2024060205030111"), memo, tickets);
  EXPECT_EQ(tickets[1]->BetType, kFoQuinella);
  EXPECT_EQ(tickets[1]->Mark, SJ(u8"消"));  // struck-out tickets are kept too
  // In units of 100 yen: the win's 1000; the quinella has no amount to add.
  EXPECT_EQ(memo.Stake, 10);
}

// A race whose stored line does not read whole is left out with its lines
// (its stored line stays as it was); the other races are stored. The open
// memos of the races with an amount are closed first, and that is said.
TEST_F(FoReadTest, OkSkipsARaceWhoseStoredLineDoesNotReadAndClosesItsMemos) {
  std::string bad = "2024060205030111,0,12";
  // Brings the line to 119 fields before the last eleven are added. The test depends on the parser
  // rejecting the result.
  for (int i = 3; i < 119; ++i) bad += ",0";
  bad += ",1,24,0,6,0,0,1,0.0,,,0";
  ASSERT_TRUE(WritePdCsvLine(bad));
  std::vector<std::string> closed;
  // Takes the place of the memo windows: it notes each key and returns true for a memo that was
  // closed.
  SetBetMemoCloser([&](int, std::string_view key) {
    closed.emplace_back(key);
    return true;
  });
  FoReadList list(Request(0, {Line(kRaceA,
                                   "A0030000"
                                   "0000001000"),
                              Line(kRaceB,
                                   "A0040000"
                                   "0000000500")}));
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(list.Ok());
  // The closer holds a reference to the local vector above, so it has to be removed before the
  // test ends.
  SetBetMemoCloser(nullptr);
  // Closing comes before the stored lines are judged, so the race that is then left out had its
  // memo closed as well.
  EXPECT_EQ(closed.size(), 2u);
  const auto& said = env_.messenger().texts();
  EXPECT_NE(std::find(said.begin(), said.end(),
                      SJ(u8"取り込み対象の買い目画面が開いていましたので、一旦閉じました")),
            said.end());
  EXPECT_EQ(ReadPdCsvLine("2024060205030111"), bad);
  EXPECT_TRUE(said.back().starts_with(SJ(u8"買い目データが異常です "))) << said.back();
  TPmemData memo;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine("2024060205030112"), memo, tickets), kPmemParsed);
  EXPECT_EQ(tickets.size(), 1u);
}

// Modes 3 and 4 hand the lines back as bet data lines, one per race group
// (A, B, A: three), judged without the stored tickets; mode 4 asks nothing.
TEST_F(FoReadTest, ModesThreeAndFourHandBackBetDataLines) {
  const std::vector<std::string> lines = {Line(kRaceA, "A0030000" "0000001000"), Line(kRaceB, "A0040000" "0000000500"),
                                          Line(kRaceA, "B3010500" "0000000200")};
  FoReadList silent(Request(4, lines));
  const size_t before = Messages().size();
  ASSERT_TRUE(silent.Ok());
  EXPECT_EQ(Messages().size(), before);
  std::vector<std::string> groups;
  // Cuts the result at each line end and steps over its two bytes. Text without a closing line end
  // would not be counted as a group.
  for (size_t at = 0, end; (end = silent.ResultText().find("\r\n", at)) != std::string::npos; at = end + 2) {
    groups.push_back(silent.ResultText().substr(at, end - at));
  }
  ASSERT_EQ(groups.size(), 3u);
  // Race A appears twice with separate amounts, 10 and 2 units: its groups are not joined here as
  // they are when stored.
  const std::pair<const char*, int32_t> expected[] = {{"2024060205030111", 10}, {"2024060205030112", 5},
                                                      {"2024060205030111", 2}};
  for (size_t i = 0; i < groups.size(); ++i) {
    TPmemData memo;
    TFoList tickets;
    ASSERT_EQ(ParsePmemCsv(groups[i], memo, tickets), kPmemParsed) << i;
    EXPECT_EQ(groups[i].substr(0, 16), expected[i].first);
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0]->Amount, expected[i].second);
  }
  EXPECT_TRUE(ReadPdCsvLine("2024060205030111").empty());  // nothing stored

  FoReadList asked(Request(3, lines));
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(asked.Ok());
  EXPECT_EQ(Messages().back(), SJ(u8"読み込んだ買い目を本日集計画面に一時的に取り込みます.\r\n\n　　　　　　よろしいですか？"));
  // Declining leaves no result behind; the second call is answered yes and gives the same text as
  // mode 4.
  EXPECT_TRUE(asked.ResultText().empty());
  EXPECT_TRUE(asked.Ok());
  EXPECT_EQ(asked.ResultText(), silent.ResultText());
}

TEST_F(FoReadTest, TheVoteSendsTheLinesWithAStake) {
  ASSERT_TRUE(LoadSettings("[IPAT]\r\nIpatKanyuNo=12345678\r\n"));
  CountingSender sender;
  // The sender is a local object registered globally, so it is taken out again at the end of the
  // test.
  SetIpatVoteSender(&sender);
  FoReadList none(Request(1, {Line(kRaceA, "A0030000" "0000000000")}));
  EXPECT_EQ(none.MessageText().substr(0, 10), SJ(u8"上記の金額").substr(0, 10));
  EXPECT_EQ(none.OkCaption(), SJ(u8"投票"));
  EXPECT_FALSE(none.Ok());
  EXPECT_EQ(Messages().back(), SJ(u8"金額が指定された買い目がありません"));

  FoReadList list(Request(1, {Line(kRaceA, "A0030000" "0000001000"), Line(kRaceA, "A0040000" "0000000000")}));
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(list.Ok());
  // Nine bytes cover four double-byte characters and the space after them.
  EXPECT_EQ(Messages().back().substr(0, 9), SJ(u8"全買い目 2").substr(0, 9));
  EXPECT_TRUE(sender.votes.empty());
  EXPECT_TRUE(list.Ok());  // yes
  ASSERT_EQ(sender.votes.size(), 1u);
  // The line without an amount stays in the list but is not passed to the sender.
  EXPECT_EQ(sender.votes[0].size(), 1u);
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog("20240602", &log));
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(28, 2), "02");  // the batch vote's kind
  SetIpatVoteSender(nullptr);
}

}  // namespace
}  // namespace zelq
