#include "bets/bet_outputs.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets_test_env.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/cp932.h"
#include "multi_spec.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class BetOutputsTest : public test::BetsTest {
 protected:
  // Tokyo 11R of 2024-06-01, 16 runners, finishing 3-7-1-9-2, tallied.
  void SetUp() override {
    memo_ = test::TestMemo("05243211", "0601", 16);
    memo_.Order = {3, 7, 1, 9, 2};
    memo_.PayWin[0] = 33;
    memo_.PayPlace = {12, 25, 40, 0, 0};
    memo_.PayQuinella[0] = 123;
    memo_.PayWide = {45, 30, 60, 0, 0, 0, 0};
    memo_.PayExacta[0] = 250;
    memo_.PayTrio[0] = 150;
    memo_.PayTrifecta[0] = 900;
    Add(kFoWin, 3, 0, 0, 10, 33).Mark = SJ(u8"◎");
    Add(kFoPlace, 7, 0, 0, 5, 15);
    Add(kFoQuinella, 3, 7, 0, 2, 123).Area = 1;
    Add(kFoWide, 1, 3, 0, 1500, 0);
    Add(kFoExacta, 7, 3, 0, 1, 1234).Area = 2;
    Add(kFoTrio, 1, 3, 7, 3, 0);
    Add(kFoTrifecta, 3, 7, 1, 1, 5555);
    TFoData& box = Add(kFoTrioBox, 1, 0, 0, 1, 0);
    box.MultiSpec = test::Spec(0, 0, false, {1, 3, 7, 9});
    box.Points = 4;
    TFoData& axis = Add(kFoTrifectaAxis1, 1, 0, 0, 2, 0);
    axis.MultiSpec = test::Spec(5, 0, true, {1, 3});
    axis.Points = 6;
    axis.Area = 3;
    Add(kFoWin, 5, 0, 0, 1, 0).Mark = StrikeMark();
    Add(kFoWin, 0, 0, 0, 1, 0);
    TallyFoList(memo_, list_);
  }
  TFoData& Add(int type, int h1, int h2, int h3, int amount, int odds10) {
    TFoData& fo = AddFo(list_);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = amount;
    fo.Odds10 = odds10;
    return fo;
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
  ASSERT_TRUE(WriteRaceFoCsv("TITLE", &csv));
  WriteFoCsv(memo_, list_, 0, &csv);
  EXPECT_EQ(csv, Fixture("FO.CSV"));
  WriteWarsRaceLine(memo_, list_, &wars);
  EXPECT_EQ(wars, Fixture("WARS.TXT"));

  // The stored race gives the same CSV.
  ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(memo_, list_)));
  std::string stored;
  ASSERT_TRUE(WriteRaceFoCsv("2024060105030211", &stored));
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
  EXPECT_FALSE(WritePatBetText(memo_, multis, 0, &pat));
  const std::string header = Fixture("PAT.TXT").substr(0, Fixture("PAT.TXT").find(" 11R"));
  EXPECT_EQ(pat, header + " " + std::string(36, '=') + "\r\n" + SJ(u8"      合計                  ") +
                     "        0\r\n\r\n");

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
  const struct {
    int odds10, amount, mode;
    std::string tail;  // after "単03 "
  } cases[] = {
      {1234, 15, 0, "  123[ 15] "},
      {123, 150, 1, "[150] "},
      {123, 1500, 4, " 12.3 1500 "},
      {100000, 10000, 4, " 9999" + SJ(u8" 大量") + " "},
      {0, 1, 2, "  0.0 "},
      {5, 5, 3, " "},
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
  EXPECT_FALSE(file.Close());
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), "old\r\n");
}

}  // namespace
}  // namespace zelq
