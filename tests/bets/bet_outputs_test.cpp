/*
 * Compares the text and CSV writers for bet tickets with stored fixture files and short expected
 * strings. Every test gets a freshly filled and tallied memo and ticket list, so it can change
 * them freely. The last test carries such text on to an output file that can't be put in place.
 */
#include "bets/bet_outputs.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets_test_env.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "output_fixture_race.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class BetOutputsTest : public test::BetsTest {
 protected:
  // The race of the fixtures, tallied.
  void SetUp() override {
    test::FillOutputFixtureRace(memo_, list_);
    TallyFoList(memo_, list_);
  }
  TPmemData memo_;
  TFoList list_;
};

TEST_F(BetOutputsTest, OutputsOfTheFixtureRace) {
  std::string pat, text, csv, wars;
  EXPECT_TRUE(WritePatBetText(memo_, list_, 0, &pat));
  EXPECT_EQ(pat, Fixture("PAT.TXT"));
  WriteFoListText(memo_, list_, 0, &text, SJ(u8"本命"), 0);
  EXPECT_EQ(text, Fixture("LIST.TXT"));
  // With "TITLE" instead of a race key this writes the heading row; WriteFoCsv then appends the
  // tickets to the same string.
  ASSERT_TRUE(WriteRaceFoCsv("TITLE", &csv));
  WriteFoCsv(memo_, list_, 0, &csv);
  EXPECT_EQ(csv, Fixture("FO.CSV"));
  WriteWarsRaceLine(memo_, list_, &wars);
  EXPECT_EQ(wars, Fixture("WARS.TXT"));

  // The stored race gives the same CSV.
  ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(memo_, list_)));
  std::string stored;
  ASSERT_TRUE(WriteRaceFoCsv("2024060105030211", &stored));
  // The stored race comes without the heading row, so the comparison starts past the fixture's
  // first CR LF, the two characters skipped here.
  EXPECT_EQ(stored, Fixture("FO.CSV").substr(Fixture("FO.CSV").find("\r\n") + 2));
  EXPECT_FALSE(WriteRaceFoCsv("2024060105030212", &stored));
}

TEST_F(BetOutputsTest, FiltersAndEmptyOutputs) {
  std::string pat;
  TPmemData untallied = memo_;
  untallied.Stake = 0;
  EXPECT_FALSE(WritePatBetText(untallied, list_, 0, &pat));
  EXPECT_EQ(pat, "");
  EXPECT_FALSE(WritePatBetText(memo_, {}, 0, &pat));
  EXPECT_EQ(pat, "");

  // Only multi tickets: the header and a total of 0.
  TFoList multis;
  multis.push_back(std::make_unique<TFoData>(*list_[7]));
  // False does not mean an untouched string: the header and total are still written.
  EXPECT_FALSE(WritePatBetText(memo_, multis, 0, &pat));
  const std::string header = Fixture("PAT.TXT").substr(0, Fixture("PAT.TXT").find(" 11R"));
  EXPECT_EQ(pat, header + " " + std::string(36, '=') + "\r\n" +
                     SJ(u8"      合計                  ") + "        0\r\n\r\n");

  list_[1]->Flags = kFoFilter2;
  std::string csv;
  WriteFoCsv(memo_, list_, 2, &csv);
  EXPECT_EQ(csv, "2024060105030211,0,1,7,0,0,500,1.5,250,A,\r\n");
  memo_.Order = {};
  csv.clear();
  WriteFoCsv(memo_, list_, 2, &csv);
  EXPECT_EQ(csv, "2024060105030211,0,1,7,0,0,500,1.5,,A,\r\n");
}

TEST_F(BetOutputsTest, ListColumns) {
  // Odds are held in tenths: 1234 prints as 123 in mode 0, 123 as 12.3 in mode 4, and 100000 is
  // held to 9999. Mode 1 shows the amount alone, mode 2 the odds alone, mode 3 neither.
  const struct {
    int odds10, amount, mode;
    std::string tail;  // after "単03 "
  } cases[] = {
      {1234, 15, 0, "  123[ 15] "},  {123, 150, 1, "[150] "},
      {123, 1500, 4, " 12.3 1500 "}, {100000, 10000, 4, " 9999" + SJ(u8" 大量") + " "},
      {0, 1, 2, "  0.0 "},           {5, 5, 3, " "},
  };
  for (const auto& c : cases) {
    TFoList one;
    TFoData& fo = AddFo(one);
    fo.Horse1 = 3;
    fo.Odds10 = c.odds10;
    fo.Amount = c.amount;
    std::string text;
    WriteFoListText(memo_, one, 0, &text, "", c.mode);
    const std::vector<std::string> lines = SplitTextLines(text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], SJ(u8"単03 ") + c.tail) << c.odds10 << " " << c.amount;
  }
}

TEST_F(BetOutputsTest, AFailedOutputLeavesTheOldFile) {
  const std::string name = Vlm().PmemDir + "BETS.TXT";
  test::WriteAll(SjisToPath(name), "old\r\n");
  std::string text;
  WriteFoListText(memo_, list_, 0, &text, "", 0);
  test::FaultyFileSystem fs;
  fs.refuseRename = true;
  env_.vlm().set_files(&fs);
  env_.messenger().Script(Answer::kOverwrite);
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, 1));
  file.Write(text);
  // The refused rename shows only here; opening and writing went through.
  EXPECT_FALSE(file.Close());
  // fs is local to this test, so the application must let go of it before it is destroyed.
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), "old\r\n");
}

}  // namespace
}  // namespace zelq
