/*
 * Builds a small monthly race file in memory, writes it to the test directory and checks that one
 * race can be read, refused or deleted. ReadMeBlock finds a race through the slot directory and
 * hands back its 512-byte block, which ParseMeBlock then turns into a memo and tickets. The tests
 * change single bytes or the length of the same image, so the offsets in MeFile are shared by all
 * of them. The deletion test compares the whole file afterwards, byte by byte.
 */
#include "bets/me_file.h"

#include <gtest/gtest.h>

#include "bets/pmem_store.h"
#include "bets_test_env.h"

namespace zelq {
namespace {

class MeFileTest : public test::BetsTest {
 protected:
  // Stores the low byte first, whatever the host's byte order: 1200 is 0x04B0 and becomes B0 04.
  static void Put16(std::string& b, size_t at, int v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  // ME2406.DAT with race 05243211 of June 1st in slot 5 and another race
  // (05243212) in slot 0.
  static std::string MeFile() {
    // Two 512-byte blocks of directory come first, then one block per slot, so slot n has its
    // entry at 2 * n and its block at (2 + n) * 512. Slot 5 therefore uses bytes 10 and 11 and the
    // block at 7 * 512.
    std::string f(9 * 512, '\0');
    Put16(f, 0, 5 * 4096 + 12 * 256 + 1);
    Put16(f, 10, 5 * 4096 + 11 * 256 + 1);
    // A marker in the other race's block lets the deletion test notice a write to the wrong slot.
    f[2 * 512] = 'x';  // slot 0's block
    std::string b(512, '\0');
    b.replace(0, 6, "240601");
    b[6] = 5;
    b[7] = '3';
    b[8] = 11;
    b[9] = 2;
    b[10] = 16;
    b[11] = 3;
    // Odds are two bytes per horse from offset 12. A plain value is in tenths, while bit 15 marks
    // whole odds that the parser multiplies by ten: 0x8000 | 12 gives 120.
    Put16(b, 12, 33);               // horse 1: 3.3
    Put16(b, 14, 0x8000 | 12);      // horse 2: whole odds 12
    // Tickets take eight bytes each, so the second starts at 146. The low five bits of a horse
    // byte hold the number: 3 | (1 << 6) is 67, and 67 & 31 is 3.
    b[138] = 3 | (1 << 6);          // place, horse 3
    b[139] = 2 << 5;                // area C
    Put16(b, 140, 5);
    Put16(b, 142, 0x8005);
    b.replace(144, 2, "AB");
    b[146] = 3 | (1 << 5);          // wide 3-7, area B
    b[147] = 7 | (1 << 5);
    Put16(b, 148, 2);
    Put16(b, 383, 40);              // budget
    Put16(b, 385, 1505);            // composite odds A
    Put16(b, 389, 1453);
    b[395] = 3;
    b[396] = 7;
    Put16(b, 417, 33);
    b.replace(451, 8, "old memo");
    b[492] = 7;                     // stake
    Put16(b, 496, 1200);            // return
    Put16(b, 500, 45);              // wide payout 1
    f.replace(7 * 512, 512, b);
    return f;
  }
  std::filesystem::path File() const { return Pmem("ME2406.DAT"); }
};

TEST_F(MeFileTest, BlockReadsIntoTheMemo) {
  test::WriteAll(File(), MeFile());
  std::string block;
  ASSERT_TRUE(ReadMeBlock("05243211", "06", "01", &block));
  TPmemData memo;
  // Stale values are set first to show that parsing resets the fields of a reused memo.
  memo.Cancelled = 1;
  memo.Scratched[3] = 1;
  TFoList list;
  ASSERT_TRUE(ParseMeBlock(block, "05243211", memo, list));
  EXPECT_EQ(memo.RaceKey, "05243211");
  EXPECT_EQ(memo.Month, "06");
  EXPECT_EQ(memo.Day, "01");
  EXPECT_EQ(memo.Cancelled, 0);
  EXPECT_EQ(memo.Scratched[3], 0);
  EXPECT_EQ(memo.RunnerCount, 16);
  EXPECT_EQ(memo.Odds10[0], 33);
  EXPECT_EQ(memo.Odds10[1], 120);
  EXPECT_EQ(memo.Budget, 40);
  EXPECT_EQ(memo.CompositeOdds[0], 150.5);
  EXPECT_EQ(memo.WinTime, 1453);
  EXPECT_EQ(memo.Order[1], 7);
  EXPECT_EQ(memo.PayWin[0], 33);
  EXPECT_EQ(memo.PayWide[0], 45);
  EXPECT_EQ(memo.Memo, "old memo");
  EXPECT_EQ(memo.Stake, 7);
  EXPECT_EQ(memo.Return, 1200);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->BetType, kFoPlace);
  EXPECT_EQ(list[0]->Horse1, 3);
  EXPECT_EQ(list[0]->Area, 2);
  EXPECT_EQ(list[0]->Amount, 5);
  EXPECT_EQ(list[0]->Odds10, 50);
  EXPECT_EQ(list[0]->Mark, "AB");
  EXPECT_EQ(list[1]->BetType, kFoWide);
  EXPECT_EQ(list[1]->Horse2, 7);
  EXPECT_EQ(list[1]->Area, 1);
}

TEST_F(MeFileTest, BadBlocksAndFilesAreRefused) {
  const struct {
    const char* what;
    size_t at;     // byte of the race's block changed (npos: none)
    char value;
    size_t cutTo;  // file size (npos: whole)
    bool read, parsed;
  } cases[] = {
      {"runner count 30", 10, 30, std::string::npos, true, false},
      {"ticket horse 25", 138, 25, std::string::npos, true, false},
      {"second horse 25", 147, 25, std::string::npos, true, false},
      {"order horse 19", 397, 19, std::string::npos, true, false},
      {"another race", 8, 12, std::string::npos, true, false},
      {"block cut short", std::string::npos, 0, 7 * 512 + 300, false, false},
      {"header cut short", std::string::npos, 0, 1000, false, false},
  };
  // Damage inside the block still lets the read succeed, because it is ParseMeBlock that checks
  // contents. A bad second ticket must not leave the good first one in the list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string f = MeFile();
    if (c.at != std::string::npos) f[7 * 512 + c.at] = c.value;
    if (c.cutTo != std::string::npos) f.resize(c.cutTo);
    test::WriteAll(File(), f);
    std::string block;
    EXPECT_EQ(ReadMeBlock("05243211", "06", "01", &block), c.read);
    TPmemData memo;
    TFoList list;
    EXPECT_EQ(ParseMeBlock(block, "05243211", memo, list), c.parsed);
    EXPECT_TRUE(list.empty());
  }
  std::string block;
  EXPECT_FALSE(ReadMeBlock("05243211", "07", "01", &block));  // no file
  test::WriteAll(File(), MeFile());
  EXPECT_FALSE(ReadMeBlock("05243210", "06", "01", &block));  // no slot
}

TEST_F(MeFileTest, DeletingARaceHeldOnlyInTheOldFileClearsItsSlotAndBlock) {
  const std::string before = MeFile();
  test::WriteAll(File(), before);
  EXPECT_TRUE(DeleteRacePmem("2024060105030211"));
  // Only the directory entry and the block of slot 5 become zero; the file keeps its length and
  // slot 0 its data.
  std::string expected = before;
  expected[10] = expected[11] = '\0';
  expected.replace(7 * 512, 512, std::string(512, '\0'));
  EXPECT_EQ(test::ReadAll(File()), expected);
  EXPECT_EQ(Notices(), std::vector<std::string>{"519/0 05243211"});
  std::string block;
  EXPECT_FALSE(ReadMeBlock("05243211", "06", "01", &block));
  EXPECT_FALSE(std::filesystem::exists(Pmem("PD202406.CSV")));
}

}  // namespace
}  // namespace zelq
