/*
 * Checks the text that OddsCsvRaceText and WriteOddsCsvRace make of one race: a line for each
 * runner, fields of fixed width, and more columns the higher the level. ThreeRunners supplies a
 * sparse set of odds, so a value in the wrong column shows up among the zeros. The first function
 * is given the level and the time, while the second takes them from the settings and the clock of
 * the test environment.
 */
#include "intake/odds/odds_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/test_vlm.h"

namespace zelq {
namespace {

// Odds are held in tenths, so 25 is written as 2.5; combinations not set here stay at zero.
std::unique_ptr<TOddsData> ThreeRunners(const char* timing) {
  auto o = std::make_unique<TOddsData>();
  o->RunnerCount = 3;
  o->Timings[0] = timing;
  o->TanOdds[1] = 25;
  o->FukuOddsLow[1] = 11;
  o->FukuOddsHigh[1] = 15;
  o->TanOdds[2] = 9;  // below 1.0: written as 0.0
  o->UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 52;
  o->WakurenOdds[static_cast<size_t>(WakuPairIndex(1, 2))] = 123;
  o->WideOddsLow[static_cast<size_t>(UmarenPairIndex(1, 3))] = 14;
  o->WideOddsHigh[static_cast<size_t>(UmarenPairIndex(1, 3))] = 18;
  o->UmatanOdds[static_cast<size_t>(UmatanPairIndex(1, 3))] = 345;
  o->SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(1, 2, 3))] = 678;
  return o;
}

std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ",    0.0";
  return s;
}

TEST(OddsCsvTest, LinesOfEveryLevel) {
  test::TestVlm env;
  auto o = ThreeRunners("01230");
  const std::vector<std::string> names = {"ABC"};
  const std::string text = OddsCsvRaceText("05241308", names, *o, 0, "1015");
  // Horse 1 has 18 quinella columns, one per partner: itself at 0.0, then 5.2 with horse 2, then
  // 16 zeros. The 8 bracket columns follow the same pattern.
  const std::string first = "0524130801,  3, 0,1230, 1, 1,ABC               ,    2.5,    1.1,    1.5" +
                            Zeros(1) + ",    5.2" + Zeros(16) + Zeros(1) + ",   12.3" + Zeros(6) +
                            ",1015\r\n";
  ASSERT_GE(text.size(), first.size());
  EXPECT_EQ(text.substr(0, first.size()), first);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  // Only one name was passed, so horse 2 gets 18 blanks in its place.
  EXPECT_NE(text.find("0524130802,  3, 0,1230, 2, 2," + std::string(18, ' ') + ",    0.0"),
            std::string::npos);

  const std::string level3 = OddsCsvRaceText("05241308", names, *o, 3, "1015");
  const std::string line1 = level3.substr(0, level3.find("\r\n"));
  // The last 136 columns are the trios of a horse: 17 x 16 / 2 pairs of the other 17 horses.
  EXPECT_EQ(std::count(line1.begin(), line1.end(), ','), 6 + 3 + 18 + 8 + 1 + 36 + 18 + 136);
  EXPECT_NE(line1.find(",1015   ,    0.0,    0.0,    0.0,    0.0,    1.4,    1.8,"), std::string::npos);
  const size_t exacta = line1.find(",    0.0,    0.0,   34.5,");
  EXPECT_NE(exacta, std::string::npos);
  EXPECT_NE(line1.find(",   67.8,"), std::string::npos);  // trio 1-2-3, the first of n = 1
}

TEST(OddsCsvTest, ConfirmedStateAndTheSettingsLevel) {
  test::TestVlm env;
  auto o = ThreeRunners("4    ");
  const std::string text = WriteOddsCsvRace("05241308", {}, *o);
  EXPECT_EQ(text.substr(0, 22), "0524130801,  3, 4,    ");
  const std::string line1 = text.substr(0, text.find("\r\n"));
  EXPECT_EQ(std::count(line1.begin(), line1.end(), ','), 6 + 3 + 18 + 8 + 1 + 36 + 18);  // level 2
  EXPECT_NE(line1.find(",1000   ,"), std::string::npos);  // the clock's 10:00
  o->Timings[0].assign(1, ' ');
  o->Timings[1] = "71700";
  // With no state in the first group's timing, the state and time come from the second, so 71700
  // is shown as 7 and 1700.
  EXPECT_EQ(OddsCsvRaceText("05241308", {}, *o, 0, "0000").substr(0, 22), "0524130801,  3, 7,1700");
  o->Timings[1].clear();
  EXPECT_EQ(OddsCsvRaceText("05241308", {}, *o, 0, "0000").substr(0, 22), "0524130801,  3,  ,    ");
}

}  // namespace
}  // namespace zelq
