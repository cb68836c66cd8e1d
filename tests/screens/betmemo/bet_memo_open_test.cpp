#include <gtest/gtest.h>

#include <filesystem>

#include "../../bets/bets_test_env.h"
#include "bets/bets_state.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/sjis_literal.h"
#include "screens/betmemo/bet_memo.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// The race of the stored fixture line "2024060105030211": 3rd meeting of
// Tokyo, day 2, race 11 on 2024-06-01, 16 runners.
PmemOpenParams FixtureRace() {
  PmemOpenParams p;
  p.raceKey = "05243211";
  p.month = "06";
  p.day = "01";
  p.runners = 16;
  return p;
}

class BetMemoOpenTest : public test::BetsTest {
 protected:
  std::filesystem::path Month() const { return Pmem("PD202406.CSV"); }
  void StoreFixture() {
    std::filesystem::create_directories(Month().parent_path());
    test::WriteAll(Month(), Fixture("PD202406.CSV"));
  }
  std::string Stored() const {
    return std::filesystem::exists(Month()) ? test::ReadAll(Month()) : "";
  }
  // A memo opened as the window opens it.
  std::unique_ptr<BetMemo> Open(const PmemOpenParams& p, bool* opened = nullptr) {
    auto m = std::make_unique<BetMemo>();
    m->Create();
    const bool ok = m->OpenRace(p);
    if (opened != nullptr) *opened = ok;
    return m;
  }
  // One stored line of the fixture's race: its line 1 with `tail` after
  // the header.
  void StoreLine(const std::string& line) {
    std::filesystem::create_directories(Month().parent_path());
    test::WriteAll(Month(), line + "\r\n");
  }
};

TEST_F(BetMemoOpenTest, MissingMemoIsCreatedSilentlyOrAfterTheQuestion) {
  const struct {
    char flag25;
    Answer answer;
    bool opened;
    size_t asked;
  } cases[] = {
      {'1', Answer::kNo, true, 0}, {'0', Answer::kYes, true, 1}, {'0', Answer::kNo, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.flag25) + (c.answer == Answer::kYes ? " yes" : " no"));
    Bets().WindowFlag.Set(pmem_flag::kCreateSilently, c.flag25);
    const size_t before = Messages().size();
    if (c.asked != 0) env_.messenger().Script(c.answer);
    bool opened = false;
    auto m = Open(FixtureRace(), &opened);
    EXPECT_EQ(opened, c.opened);
    ASSERT_EQ(Messages().size(), before + c.asked);
    if (c.asked != 0)
      EXPECT_EQ(Messages().back(), SJ(u8"データが存在しません。新しく作成しますか？"));
    EXPECT_EQ(m->NoSave, !c.opened);
    EXPECT_FALSE(m->Opening == c.opened);
    m->FormClose();
    m->FormDestroy();
    // An empty memo is never left in the store; a declined one touched nothing.
    EXPECT_FALSE(std::filesystem::exists(Month()));
  }
}

TEST_F(BetMemoOpenTest, CaptionNamesTheRaceAndItsDate) {
  PmemOpenParams p = FixtureRace();
  p.month = "05";
  p.day = "26";
  auto m = Open(p);
  EXPECT_EQ(m->Caption(), SJ(u8"買い目・３回東京２日目11Ｒ(2024年 5月26日)"));
  EXPECT_TRUE(m->Caption().starts_with(BetMemo::CaptionPrefix("05243211")));
}

TEST_F(BetMemoOpenTest, StoredLineIsReadAndWrittenBackUnchanged) {
  StoreFixture();
  auto m = Open(FixtureRace());
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // The fixture's first line: three tickets judged again as the memo opens
  // (the win 3 of 10 units, the quinella 3-7 of 2 and the trio box 1-3-7 of
  // 1: 1,300 yen, where the stored total said 1,200), 3,300 yen returned.
  ASSERT_EQ(m->Tickets.size(), 3u);
  EXPECT_EQ(m->Memo.Stake, 13);
  EXPECT_EQ(m->Memo.Return, 330);
  EXPECT_EQ(m->Memo.Order[0], 3);
  EXPECT_EQ(m->Memo.PayWin[0], 33);
  m->FormClose();
  m->FormDestroy();
  // Saved over its own line: the other race's line stays, nothing is lost.
  TPmemData memo;
  TFoList list;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine("2024060105030211"), memo, list), kPmemParsed);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(memo.Stake, 13);
  EXPECT_EQ(memo.Return, 330);
  EXPECT_FALSE(ReadPdCsvLine("2024060105030212").empty());
  ClearFoList(list);
}

TEST_F(BetMemoOpenTest, EmptyMemoIsDeletedByEscAndAskedByTheCloseButton) {
  // The fixture's second line: a memo without tickets or text.
  const PmemOpenParams p = [] {
    PmemOpenParams r = FixtureRace();
    r.raceKey = "05243212";
    r.runners = 8;
    return r;
  }();
  const struct {
    const char* what;
    int way;  // 0 Esc, 1 the close button, 2 Shift+Esc
    bool result;
    Answer answer;
    bool kept;
    size_t asked;
  } cases[] = {
      {"Esc", 0, true, Answer::kYes, false, 0},
      {"close button before the result", 1, false, Answer::kNo, false, 0},
      {"close button after the result, yes", 1, true, Answer::kYes, false, 1},
      {"close button after the result, no", 1, true, Answer::kNo, true, 1},
      {"Shift+Esc", 2, true, Answer::kYes, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreFixture();
    const std::string before = Stored();
    auto m = Open(p);
    if (c.result) m->Memo.Order[0] = 4;
    const size_t shown = Messages().size();
    env_.messenger().Script(c.answer);
    if (c.way == 1) m->CloseButton();
    if (c.way == 2) m->NoSaveClose();
    m->FormClose();
    m->FormDestroy();
    EXPECT_EQ(Messages().size(), shown + c.asked);
    if (c.asked != 0) {
      EXPECT_EQ(Messages().back(),
                SJ(u8"買い目がありません.\r\n買い目データを削除してもよろしいですか？"));
    }
    EXPECT_EQ(!ReadPdCsvLine("2024060105030212").empty(), c.kept);
    if (c.way == 2) EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(ReadPdCsvLine("2024060105030211").empty());
  }
}

TEST_F(BetMemoOpenTest, DeleteDataAsksFirst) {
  StoreFixture();
  const std::string before = Stored();
  auto m = Open(FixtureRace());
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(m->DeleteDataAndClose());
  EXPECT_EQ(Stored(), before);
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(m->DeleteDataAndClose());
  EXPECT_EQ(Messages().back(), SJ(u8"データを削除してもよろしいですか？"));
  m->FormClose();
  m->FormDestroy();
  EXPECT_TRUE(ReadPdCsvLine("2024060105030211").empty());
}

// A stored line that does not read whole keeps what was read on the screen,
// and its stored data goes only when the user says so at the close.
TEST_F(BetMemoOpenTest, LineThatDoesNotReadWholeIsNeverLostWithoutAsking) {
  std::string line = "2024060105030211,0,12";
  for (int i = 3; i < 119; ++i) line += ",0";
  // Ticket 1 is sound, ticket 2's area is beyond 'X', ticket 3 follows it.
  line += ",2,0,5,0,0,3,3.3,,,0,24,0,6,0,0,1,0.0,,,0,0,0,7,0,0,1,0.0,,,0";
  const struct {
    const char* what;
    bool addTicket;
    Answer answer;
    bool replaced;
  } cases[] = {
      {"kept tickets, no", false, Answer::kNo, false},
      {"kept tickets, yes", false, Answer::kYes, true},
      {"all tickets removed, no", true, Answer::kNo, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreLine(line);
    const std::string before = Stored();
    const size_t shown = Messages().size();
    auto m = Open(FixtureRace());
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_TRUE(Messages().back().starts_with(SJ(u8"データが不正です [7]"))) << Messages().back();
    EXPECT_TRUE(m->DamagedStore());
    ASSERT_EQ(m->Tickets.size(), 1u);
    EXPECT_EQ(m->Tickets[0]->Horse1, 5);
    if (c.addTicket) ClearFoList(m->Tickets);
    env_.messenger().Script(c.answer);
    m->FormClose();
    m->FormDestroy();
    EXPECT_EQ(Messages().size(), shown + 2);
    if (c.replaced) {
      TPmemData memo;
      TFoList list;
      EXPECT_EQ(ParsePmemCsv(ReadPdCsvLine("2024060105030211"), memo, list), kPmemParsed);
      EXPECT_EQ(list.size(), 1u);
      ClearFoList(list);
    } else {
      EXPECT_EQ(Stored(), before);
    }
  }
}

// A line cut inside its tickets (three counted, two and a piece left) is
// not taken for a memo of two: the store keeps it until the user agrees.
TEST_F(BetMemoOpenTest, LineCutInsideItsTicketsIsKeptUntilTheUserAgrees) {
  std::string line = "2024060105030211,0,12";
  for (int i = 3; i < 118; ++i) line += ",0";
  line += ",3,0,0,5,0,0,3,3.3,,,0,1,0,6,0,0,1,0.0,,,0,0,0,7";
  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    SCOPED_TRACE(answer == Answer::kYes ? "yes" : "no");
    StoreLine(line);
    const std::string before = Stored();
    const size_t shown = Messages().size();
    auto m = Open(FixtureRace());
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_TRUE(Messages().back().starts_with(SJ(u8"データが不正です [9]"))) << Messages().back();
    EXPECT_TRUE(m->DamagedStore());
    ASSERT_EQ(m->Tickets.size(), 2u);
    env_.messenger().Script(answer);
    m->FormClose();
    m->FormDestroy();
    EXPECT_EQ(Messages().size(), shown + 2);
    if (answer == Answer::kYes) {
      TPmemData memo;
      TFoList list;
      EXPECT_EQ(ParsePmemCsv(ReadPdCsvLine("2024060105030211"), memo, list), kPmemParsed);
      EXPECT_EQ(list.size(), 2u);
      ClearFoList(list);
    } else {
      EXPECT_EQ(Stored(), before);
    }
  }
}

TEST_F(BetMemoOpenTest, CancelledRaceRefundsEveryTicket) {
  StoreFixture();
  PmemOpenParams p = FixtureRace();
  p.raceDataKind = '9';
  auto m = Open(p);
  EXPECT_EQ(m->Memo.Cancelled, 1);
  for (const auto& t : m->Tickets) EXPECT_NE(t->Flags & kFoRefunded, 0);
  m->NoSaveClose();
  m->FormDestroy();
}

TEST_F(BetMemoOpenTest, RightColumnStepsAndIsKeptInTheSettings) {
  auto m = Open(FixtureRace());
  m->RightColumn = kPmemIndexSum;
  m->NextRightColumn();
  EXPECT_EQ(m->RightColumn, 0);
  m->NextRightColumn();
  m->NoSaveClose();
  m->FormDestroy();
  EXPECT_EQ(Bets().WindowFlag.At(pmem_flag::kRightColumn), '1');
  EXPECT_EQ(Bets().WindowFlag.At(2), '0');
}

}  // namespace
}  // namespace zelq
