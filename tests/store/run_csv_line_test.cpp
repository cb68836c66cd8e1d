/*
 * Checks the comma-separated line that UmaRunCsvLine builds from one run, and the short decimal
 * text that TenthsShortText makes from a number of tenths. One filled run goes in, the line is
 * split with respect to quotes, and fields are compared by position. The run is then formatted
 * again after a change of flag 11 in the test environment, because the last field follows that
 * setting.
 */
#include "store/run_csv_line.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The fields of a line split at commas outside double quotes.
std::vector<std::string> Fields(const std::string& line) {
  // Starting with one empty field makes an empty line count as one field and keeps an empty field
  // after a trailing comma.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

OS_UD MakeRun() {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = "24";
  r.OSMonth = "06";
  r.OSDay = "01";
  r.OSKai = '3';
  r.OSNichi = 'A';  // day 10
  r.OSRaceNum = "11";
  r.OSUmaban = "07";
  r.OSRaceName = "AB,CD";
  r.OSClass = 43;
  r.OSCourseFlags = 0x09;
  r.OSKyori = 1600;
  r.OSFutan = 55;
  r.OSTorokuTosu = 16;
  r.OSKakutei = 2;
  r.OSNyusen = 2;
  r.OSTimeSa = 3;
  r.OSNinki = 4;
  r.OSTime = 950;
  r.OSAgari = 338;
  r.OSBataiju = 480;
  r.OSHonsho = 2000;
  r.OSKisi.KCCode = 123;
  r.OSChok.KCCode = 4567;
  r.OSUma.UXCode = "21100123";
  return r;
}

TEST(RunCsvLineTest, FortyOneFieldsWithTheWeightsOwnComma) {
  test::TestVlm env;
  const std::string line = UmaRunCsvLine(MakeRun());
  const std::vector<std::string> f = Fields(line);
  ASSERT_EQ(f.size(), 41u) << line;
  EXPECT_EQ(f[0] + f[1] + f[2], "240601");
  EXPECT_EQ(f[3], "3");
  EXPECT_EQ(f[5], "10");
  EXPECT_EQ(f[6], "11");
  EXPECT_EQ(f[7], "\"AB,CD\"");  // quoted by the shared rule
  EXPECT_EQ(f[8], "43");
  EXPECT_EQ(f[10], "9");
  EXPECT_EQ(f[11], "1600");
  EXPECT_NE(line.find(", 5.5,16,07,"), std::string::npos);  // one comma after the weight
  EXPECT_EQ(f[17], " 5.5");
  EXPECT_EQ(f[23], "0.3");
  EXPECT_EQ(f[24], "4");
  EXPECT_EQ(f[25], "95");
  EXPECT_EQ(f[26].front(), '"');
  EXPECT_EQ(f[32], "33.8");
  EXPECT_EQ(f[33], "480");
  EXPECT_EQ(f[36], "2000");
  EXPECT_EQ(f[38], "00123");
  EXPECT_EQ(f[39], "04567");
  EXPECT_EQ(f[40], "05243A1107");  // the runner key as it stands
  // Now the key is written out in 18 digits: 2024, 0601, course 05, 03, day 10 from the 'A', race
  // 11, number 07.
  env.vlm().TextOut.EnvFlag.Set(11, '1');
  EXPECT_EQ(Fields(UmaRunCsvLine(MakeRun()))[40], "202406010503101107");
}

TEST(RunCsvLineTest, ShortestTenths) {
  struct Case {
    int tenths;
    // A whole number loses its ".0", and -5 keeps its sign although its whole part is zero.
    const char* text;
  } cases[] = {{123, "12.3"}, {20, "2"}, {0, "0"}, {-5, "-0.5"}, {9999, "999.9"}};
  for (const Case& c : cases) EXPECT_EQ(TenthsShortText(c.tenths), c.text) << c.tenths;
}

}  // namespace
}  // namespace zelq
