// The rankings' fixed-item CSV: a runner's 56 fields written by hand from
// the field table, the lines in the screen's order, one per row of the list;
// the central counts of a stored horse record.
#include "screens/analysis/card_rankings/other/derk_csv.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "derk_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"

namespace zelq::test {
namespace {

int FieldCount(const std::string& line) {
  return static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
}

TEST_F(DerkTest, TheFixedCsvLineOfARunnerWithoutAPreviousRun) {
  MakeCard(5);
  Denma& h = card_.header;
  h.classCode = 16;
  h.raceKind = 11;
  h.weightType = 3;
  h.runnerCount = 5;
  O_UD& r = Runner(1);
  r.OUIndex.UXName = SJ(u8"テスト");
  r.OUBlinker = 1;
  r.OUSex = 2;
  r.OUKisi.KCCode = 1234;
  r.OUKisi.KCName = SJ(u8"騎手ＡＢ");
  r.OUChok.KCCode = 5678;
  r.OUChok.KCName = SJ(u8"調教師Ｃ");
  card_.odds.TanOdds[1] = 55;
  card_.odds.TanNinki[1] = 3;
  r.OUFutan = 555;
  r.OUKankaku = 4;
  r.OUEntryValue = 120;
  r.OUHoseiMax[kHoseiTurf7] = 105;
  r.OUHonsho = 15000;
  r.OUShutoku = 9000;
  const uint8_t all[] = {1, 2, 0, 3}, turf[] = {1, 0, 0, 1};
  for (int k = 0; k < 4; ++k) {
    r.OUDosu[static_cast<size_t>(k)] = all[k];
    r.OUDosu[static_cast<size_t>(4 + k)] = all[k];  // flat: 6 starts
    r.OUDosu[static_cast<size_t>(8 + k)] = turf[k];
  }
  r.OUUmaMark[0] = SJ(u8"◎");
  r.OUBataiju = 480;
  r.OUZogen = 999;  // no change known: field 55 empty
  Runner(2).OUZogen = 4;
  m_.OpenRows(card_);  // career and prize per start from the counts
  // Only the marks pass the quoting rule: blanks are quoted under its switch.
  Shared().TextOut.EnvFlag.SetOn(16, true);
  const std::string expected =
      "05243111,240601, 0,1600, 16,11,3, 5,"  // 1-8
      " 1,1,1," +
      SJ(u8"テスト") + ",20201001,2," + SJ(u8"騎手ＡＢ") +  // 9-15
      ",01234," + SJ(u8"調教師Ｃ") +
      ",05678,"                                                              // 16-18
      " 3,   5.5, 0,55.5,  4,120,  0,105,  0,  6,   1500,   250.0,    900,"  // 19-31
      "  0,   0,0, 0,0, 0, 0.0,"                // 32-38: no previous run
      " 1, 2, 0, 3, 1, 0, 0, 1, 0, 0, 0, 0," +  // 39-50
      SJ(u8"◎") +
      ",\"  \",\"  \",480,,202406010503011101";  // 51-56
  EXPECT_EQ(DerkFixedCsvLine(m_, 1), expected);
  EXPECT_EQ(FieldCount(expected), 56);
  const std::string second = DerkFixedCsvLine(m_, 2);
  EXPECT_EQ(second.substr(second.rfind(',', second.rfind(',') - 1)), ",+ 4,202406010503011102");
}

// Fields 39 to 50 from a horse record as the store decodes it: the central
// counts are turf and dirt together, as the screen's 中央連対率 shows them,
// not the overall counts with a local win and a jump win in them.
TEST_F(DerkTest, TheFixedCsvCountsAreTheCentralOnesOfTheHorseRecord) {
  MakeCard(2);
  devtools::JvRecordBuilder um("UM");
  um.Header('1', "20240527").Set("KettoNum", 2020100001).Set("DelKubun", 0);
  um.Set("Bamei", SJ(u8"ゼルクアロー")).Set("SexCD", 1);
  const auto placings = [&um](const char* field, std::array<int, 6> counts) {
    for (int i = 0; i < 6; ++i) um.SetAt(field, i, counts[static_cast<size_t>(i)]);
  };
  placings("ChakuSogo", {3, 1, 0, 1, 0, 3});  // with a local win and a jump win
  placings("ChakuChuo", {2, 1, 0, 1, 0, 2});
  placings("ChakuSibaMigi", {1, 0, 0, 1, 0, 0});
  placings("ChakuSibaHidari", {0, 0, 0, 0, 0, 1});
  placings("ChakuDirtMigi", {0, 1, 0, 0, 0, 1});
  placings("ChakuSyogai", {1, 0, 0, 0, 0, 0});
  ASSERT_TRUE(um.ok()) << um.error();
  ASSERT_TRUE(Vlm().DecodeUmaRecord(um.Take(), Runner(1)));
  m_.OpenRows(card_);
  const std::string line = DerkFixedCsvLine(m_, 1);
  std::vector<std::string> fields;
  for (size_t at = 0;;) {
    const size_t comma = line.find(',', at);
    fields.push_back(line.substr(at, comma - at));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  ASSERT_EQ(fields.size(), 56u) << line;
  const std::vector<std::string> counts(fields.begin() + 38, fields.begin() + 50);
  const std::vector<std::string> expected = {" 1", " 1", " 0", " 3",   // central: 39-42
                                             " 1", " 0", " 0", " 2",   // turf: 43-46
                                             " 0", " 1", " 0", " 1"};  // dirt: 47-50
  EXPECT_EQ(counts, expected) << line;
  EXPECT_NE(Cell(28).text.find("( 1- 1- 0- 3)"), std::string::npos) << Cell(28).text;
}

TEST_F(DerkTest, TheFixedCsvFollowsTheScreensOrderWithOneLineARow) {
  MakeCard(5);
  card_.header.runnerCount = 7;  // more than the list holds
  DerkScreenSettings().WindowFlag.SetOn(5, true);
  SortByItem(m_, 2);  // descending: the first line is the first grid row
  const std::vector<std::string> lines = SplitTextLines(DerkFixedCsvText(m_));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(FieldCount(lines[0]), 56);
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"レースID(旧),年月日,")));
  EXPECT_TRUE(lines[0].ends_with(SJ(u8",馬体重,馬体重増減,レースID(新)")));
  EXPECT_EQ(lines[1].substr(0, 38), "05243111,240601, 0,1600,  0, 0,0, 7, 5");
  EXPECT_EQ(lines[5].substr(36, 3), " 1,");
  EXPECT_TRUE(DerkFixedCsvText(m_).ends_with("\r\n"));
  DerkScreenSettings().WindowFlag.SetOn(5, false);
  EXPECT_EQ(SplitTextLines(DerkFixedCsvText(m_)).size(), 5u);
}

}  // namespace
}  // namespace zelq::test
