/*
 * Checks the month files that keep one line per race. The id at the head of a line picks the file
 * by its first six digits and the line by the whole id. A write adds a new race at the end or
 * replaces a stored one in place, and changes reach the file through a temporary file and a
 * rename, so a failure leaves the old bytes. The environment collects messages and notices, which
 * the tests compare.
 */
#include "bets/pmem_store.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/pmem_csv.h"
#include "bets_test_env.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class PmemStoreTest : public test::BetsTest {
 protected:
  // A stored line of the race id: 118 fields, 8 runners, `memo` in field 14.
  static std::string Line(const std::string& id, const std::string& memo = "m") {
    std::string line = id + ",0,8";
    // Fields 3 to 117 follow the id and the two after it, giving 118 in all, the smallest number
    // the reader accepts.
    for (int i = 3; i < 118; ++i) line += i == 14 ? "," + memo : ",0";
    return line;
  }
  std::filesystem::path Month() const { return Pmem("PD202406.CSV"); }
};

constexpr const char* kRace1 = "2024060105030211";
constexpr const char* kRace2 = "2024060105030212";

TEST_F(PmemStoreTest, NewRaceAppendsWithOneNoticeAndARewriteSendsNone) {
  // The steps build on each other's file. A notice with the race key goes out when a race is added
  // but not when its line is replaced, as the set of stored races stays the same.
  const struct {
    const char* what;
    std::string line;
    std::vector<std::string> file;  // lines after the write
    std::vector<std::string> notices;
  } steps[] = {
      {"first race", Line(kRace1, "a"), {Line(kRace1, "a")}, {"519/0 05243211"}},
      {"second race", Line(kRace2, "b"), {Line(kRace1, "a"), Line(kRace2, "b")}, {"519/0 05243212"}},
      {"first race again", Line(kRace1, "c"), {Line(kRace1, "c"), Line(kRace2, "b")}, {}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    ClearNotices();
    ASSERT_TRUE(WritePdCsvLine(s.line));
    EXPECT_EQ(test::ReadAll(Month()), JoinTextLines(s.file));
    EXPECT_EQ(Notices(), s.notices);
  }
  EXPECT_EQ(ReadPdCsvLine(kRace1), Line(kRace1, "c"));
  EXPECT_TRUE(HasBetTickets(kRace2));
  // Another race of the month, a month without a file and an id cut short all give false, and none
  // of them shows a message.
  EXPECT_FALSE(HasBetTickets("2024060105030210"));
  EXPECT_FALSE(HasBetTickets("2024070105030211"));
  EXPECT_FALSE(HasBetTickets("20240601"));
  EXPECT_TRUE(Messages().empty());
}

// A month file an editor saved with a byte order mark: its first race is
// found, and a rewrite stores it once, without the mark.
TEST_F(PmemStoreTest, AByteOrderMarkBeforeTheFirstRaceIsPassedOver) {
  // No write has made the folder yet.
  std::filesystem::create_directories(Month().parent_path());
  // If the mark were taken as part of the first line, its id would not match and the write would
  // add the race a second time.
  test::WriteAll(Month(), "\xEF\xBB\xBF" + JoinTextLines({Line(kRace1, "a"), Line(kRace2, "b")}));
  EXPECT_EQ(ReadPdCsvLine(kRace1), Line(kRace1, "a"));
  EXPECT_TRUE(HasBetTickets(kRace1));
  ASSERT_TRUE(WritePdCsvLine(Line(kRace1, "c")));
  EXPECT_EQ(test::ReadAll(Month()), JoinTextLines({Line(kRace1, "c"), Line(kRace2, "b")}));
}

TEST_F(PmemStoreTest, RefusedLinesWriteNothing) {
  // The last member tells whether the user gets a message: a bad key or date is reported, while a
  // short line or one with a line break is refused in silence.
  const struct {
    const char* what;
    std::string line;
    bool shown;
  } cases[] = {
      {"short", "2024060105030211", false},
      {"bad race key", Line("2024060105030299"), true},
      {"bad date", Line("20241301050302xx"), true},
      {"line break", Line(kRace1, "\"a\r\nb\""), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t shown = Messages().size();
    EXPECT_FALSE(WritePdCsvLine(c.line));
    EXPECT_EQ(Messages().size(), shown + (c.shown ? 1 : 0));
  }
  // The folder itself is still missing, so a line is checked before anything is created.
  EXPECT_FALSE(std::filesystem::exists(Pmem("")));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PmemStoreTest, FolderThatCannotBeMadeGivesFalse) {
  test::FaultyFileSystem fs;
  fs.refuseCreateFolders = true;
  env_.vlm().set_files(&fs);
  EXPECT_FALSE(WritePdCsvLine(Line(kRace1)));
  env_.vlm().set_files(nullptr);
  EXPECT_FALSE(std::filesystem::exists(Month()));
  EXPECT_TRUE(Notices().empty());
  ASSERT_EQ(Messages().size(), 1u);
}

TEST_F(PmemStoreTest, FailedRenameLeavesTheOldFileWhole) {
  ASSERT_TRUE(WritePdCsvLine(Line(kRace1, "old")));
  const std::string before = test::ReadAll(Month());
  ClearNotices();
  // Replacing and adding both end in the rename, and so does the delete. Each has to leave the
  // bytes as they were and no temporary file behind.
  for (bool addRace : {false, true}) {
    SCOPED_TRACE(addRace ? "append" : "replace");
    test::FaultyFileSystem fs;
    fs.refuseRename = true;
    env_.vlm().set_files(&fs);
    EXPECT_FALSE(WritePdCsvLine(Line(addRace ? kRace2 : kRace1, "new")));
    EXPECT_FALSE(DeletePdCsvLine(kRace1));
    env_.vlm().set_files(nullptr);
    EXPECT_EQ(test::ReadAll(Month()), before);
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Month())));
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Messages().back(), SJ(u8"ファイル[") + Vlm().PmemDir + "PD202406.CSV" +
                                   SJ(u8"]の保存ができませんでした"));
}

TEST_F(PmemStoreTest, UnreadableMonthFileIsNeverWrittenOver) {
  ASSERT_TRUE(WritePdCsvLine(Line(kRace1, "old")));
  const std::string before = test::ReadAll(Month());
  test::FaultyFileSystem fs;
  fs.refuseOpenForRead = true;
  env_.vlm().set_files(&fs);
  // A file that is there but cannot be read must not pass for an empty month, or the write would
  // replace it with the one new race.
  EXPECT_FALSE(WritePdCsvLine(Line(kRace2)));
  EXPECT_EQ(ReadPdCsvLine(kRace1), "");
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(test::ReadAll(Month()), before);
}

TEST_F(PmemStoreTest, DeleteTakesTheLineAndNotifies) {
  ASSERT_TRUE(WritePdCsvLine(Line(kRace1)));
  ASSERT_TRUE(WritePdCsvLine(Line(kRace2)));
  ClearNotices();
  // An absent race gives false and no notice, as nothing changed.
  EXPECT_FALSE(DeletePdCsvLine("2024060105030210"));
  EXPECT_FALSE(DeletePdCsvLine("2024070105030211"));  // no month file
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(DeletePdCsvLine(kRace1));
  EXPECT_EQ(test::ReadAll(Month()), Line(kRace2) + "\r\n");
  EXPECT_EQ(Notices(), std::vector<std::string>{"519/0 05243211"});
  EXPECT_EQ(ReadPdCsvLine(kRace1), "");
}

// The two memos of the month fixture, as the memo screen would hold them.
void FixtureMemos(TPmemData* m1, TFoList* l1, TPmemData* m2) {
  *m1 = test::TestMemo("05243211", "0601", 16);
  m1->RaceCond = 3;
  m1->Grade = 'A';
  m1->AgeLimit = 11;
  m1->TopPayout = 33;
  m1->Memo = SJ(u8" 本命, 堅い ");
  m1->Budget = 50;
  m1->Stake = 12;
  m1->Return = 330;
  m1->CompositeOdds[0] = 150.5;
  m1->CompositeOdds[9] = 80;  // areas beyond H are not stored
  m1->CompositeOddsAll = 120;
  m1->WinTime = 1453;
  m1->Last3F = 345;
  m1->Last4F = 470;
  m1->Order = {3, 7, 1, 0, 0};
  m1->PayWin[0] = 33;
  m1->PayPlace = {12, 25, 40, 0, 0};
  m1->Odds10[2] = 33;
  m1->Odds10[6] = 125;
  m1->Scratched[15] = 1;
  TFoData& a = AddFo(*l1);
  a.BetType = kFoWin;
  a.Horse1 = 3;
  a.Amount = 10;
  a.Odds10 = 33;
  a.Mark = SJ(u8"◎");
  a.Flags = kFoHit | kFoCurrent;  // flags and vote data are not stored
  a.VoteResult = 1;
  a.VoteRef = "0110203001";
  TFoData& b = AddFo(*l1);
  b.Area = 1;
  b.BetType = kFoWide;
  b.Horse1 = 3;
  b.Horse2 = 7;
  b.Amount = 2;
  AddFo(*l1);  // an empty row: neither written nor counted
  TFoData& c = AddFo(*l1);
  c.BetType = kFoTrioBox;
  c.Horse1 = 1;
  c.Amount = 1;
  c.MultiSpec = "000000101000100000000000";
  c.Points = 1;
  *m2 = test::TestMemo("05243212", "0601", 8);
  m2->Grade = ' ';
}

TEST_F(PmemStoreTest, MonthFileEqualsTheFixture) {
  TPmemData m1, m2;
  TFoList l1;
  FixtureMemos(&m1, &l1, &m2);
  // The order of the two writes fixes the order of the lines, as new races go to the end.
  ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(m1, l1)));
  ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(m2, {})));
  const std::string fixture = Fixture("PD202406.CSV");
  // The comparison is byte for byte, so a change to field order, number format or line ends shows
  // here.
  EXPECT_EQ(test::ReadAll(Month()), fixture);
  const std::vector<std::string> lines = SplitTextLines(fixture);
  ASSERT_EQ(lines.size(), 2u);

  // Read back, the lines give the same memos.
  TPmemData r1;
  TFoList rl;
  ASSERT_EQ(ParsePmemCsv(lines[0], r1, rl), kPmemParsed);
  // The blanks around the memo text are gone, while the comma inside it stays.
  EXPECT_EQ(r1.Memo, SJ(u8"本命, 堅い"));
  EXPECT_EQ(r1.Grade, 'A');
  EXPECT_EQ(r1.Scratched[15], 1);
  EXPECT_EQ(r1.Odds10[6], 125);
  EXPECT_EQ(r1.CompositeOdds[0], 150.5);
  ASSERT_EQ(rl.size(), 3u);
  EXPECT_EQ(rl[0]->Flags, 0);
  EXPECT_EQ(rl[0]->VoteRef, "");
  EXPECT_EQ(rl[1]->Area, 1);
  EXPECT_EQ(rl[2]->MultiSpec, "000000101000100000000000");
  EXPECT_EQ(rl[2]->Points, 1);
  // The line read back is written back as it stood.
  EXPECT_EQ(BuildPmemCsv(r1, rl), lines[0]);
}

}  // namespace
}  // namespace zelq
