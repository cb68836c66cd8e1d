// The time analysis CSV ("タイム分析CSV形式"): a race line and a class line
// written by hand from the layout, the header lines, the prefix of race
// ids, and over the fixture meeting the excluded rows, races without laps,
// the 1150 m race's first furlong and the single header line of every
// distance.
#include "screens/analysis/time/tana_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "support/tana_meeting_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 0;
  for (;;) {
    const size_t comma = line.find(',', at);
    out.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    if (comma == std::string::npos) return out;
    at = comma + 1;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

TanaRec HandRow() {
  TanaRec r;
  r.RaceKey = "05243103";
  r.MonthDay = "0601";
  r.Flags = 0x11;
  r.Kyori = 1150;
  r.Baba = 2;
  r.Tenko = 3;
  r.Class = 16;
  r.RaceType = 13;
  r.RaceName = "ABC";
  r.Tosu = 9;
  r.WinnerName = "Horse             ";
  r.Time1 = 705;
  r.Diff12 = 3;
  r.Time2 = 708;
  r.Diff23 = 0;
  r.Time3 = 708;
  r.Agari1 = 999;
  r.StdTime = 0;
  r.AveAll = 712.5;
  r.Ave12 = 706.5;
  r.Ave13 = 707;
  r.Ave15 = 710;
  r.Ave25 = 711;
  r.Ave2Q = 0;
  r.First3F = 350;
  r.Last3F = 360;
  const int laps[] = {60, 120, 110, 115, 118, 121};
  for (int k = 0; k < 6; ++k) r.Lap[static_cast<size_t>(k)] = laps[k];
  r.BestAgari = 345;
  r.Pci3 = 525;
  r.Ave3F = 35.123;
  r.Ave3FTop3 = 34.5;
  r.Ave3FAll = 36;
  r.Ave3FDiff = -1.5;
  r.Ave3FRatio = 0.958;
  r.RPci = 488;
  return r;
}

TEST(TanaCsvLineTest, ARaceLineAsTheLayoutGivesIt) {
  test::TestVlm env;
  const std::string expected =
      "05243103,240601," + SJ(u8"東京") +
      ",1,1150,2,3, 16,13,ABC, 9,Horse, 70.5, 0.3, 70.8, 0.0, 70.8,99.9,  0.0,"
      " 71.25, 70.65, 70.70, 71.00, 71.10,  0.00,"
      "  0.0,  0.0, 35.0, 36.0,"
      // first 1F 60 + 120 / 4, first 2F 180 + 110 / 4 (27.5 to even), the last two laps
      " 9.0,20.8,23.9,12.1,"
      " 6.0,12.0,11.0,11.5,11.8,12.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,"
      " 34.5,52.5,    ,35.12,34.50,36.00,-1.50, 0.96,48.8";
  const std::string line = TanaCsvRaceLine(HandRow());
  EXPECT_EQ(line, expected);
  EXPECT_EQ(Fields(line).size(), 60u);
  EXPECT_EQ(Fields(TanaCsvRaceHeader()).size(), 60u);
  EXPECT_EQ(Fields(TanaCsvRaceHeader())[17], SJ(u8"1着上り3F"));
  // "RX" leads the race id with position 7 of [TEXT_OUT] EnvFlag.
  env.vlm().TextOut.EnvFlag.SetOn(7, true);
  EXPECT_EQ(Fields(TanaCsvRaceLine(HandRow()))[0], "RX05243103");
  // A race without laps: 18 laps and the first and last furlong " 0.0".
  TanaRec bare = HandRow();
  bare.Lap = {};
  const std::vector<std::string> f = Fields(TanaCsvRaceLine(bare));
  EXPECT_EQ(f[29], " 0.0");
  EXPECT_EQ(f[32], " 0.0");
  for (int k = 33; k < 51; ++k) EXPECT_EQ(f[static_cast<size_t>(k)], " 0.0") << k;
}

TEST(TanaCsvLineTest, AClassLineAsTheLayoutGivesIt) {
  test::TestVlm env;
  TanaClassRec c;
  c.ClassKey = 16;
  c.AgeKey = 13;
  c.LastFlags = 0x11;
  c.LastKyori = 1600;
  c.Races = 2;
  c.SumTosu = 17;
  c.SumTime1 = 1930;
  c.SumDiff12 = 5;
  c.SumTime2 = 1940;
  c.SumTime3 = 1940;
  c.AgariRaces = 2;
  c.AgariCount[1] = 1;  // one winner's last 3F unknown
  c.SumAgari[1] = 345;
  c.SumAveAll = 1950;
  c.SumAve12 = 1935;
  c.SumAve13 = 1940;
  c.SumAve15 = 1950;
  c.SumAve25 = 1960;
  c.BestAgari = 345;
  // Without laps: the split averages by 1, 18 empty lap fields, no standard time.
  const std::string expected =
      "1,1600, 19,13,  2, 8.5, 96.50, 0.25, 97.00, 0.00, 97.00,34.50,, 97.50, 96.75, 97.00, 97.50,"
      " 98.00,  0.00,  0.00,  0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00,34.50, 0.00" +
      std::string(19, ',') + " 0.00, 0.00, 0.00, 0.00, 0.00, 0.00";
  EXPECT_EQ(TanaCsvClassLine(c), expected);
  EXPECT_EQ(Fields(expected).size(), 53u);
  EXPECT_EQ(Fields(TanaCsvClassHeader()).size(), 53u);
  // With laps and a standard time.
  c.LapRaces = 2;
  c.SumLap[0] = 245;
  c.SumPci3 = 1000;
  c.StdRaces = 1;
  c.SumStd = 960;
  const std::vector<std::string> f = Fields(TanaCsvClassLine(c));
  EXPECT_EQ(f[12], " 96.00");
  EXPECT_EQ(f[28], "50.00");  // the PCI by the races with laps
  EXPECT_EQ(f[29], "12.25");
  EXPECT_EQ(f[30], " 0.00");
}

class TanaCsvTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreTanaMeeting();
    ASSERT_TRUE(rows.LoadMeeting(test::kTanaMeetingDay));
    rows.FillDistanceChooser();
  }
  TanaRows rows;
  TanaList list{rows};
  TanaClassTable classes = ResetTanaClasses();
};

TEST_F(TanaCsvTest, ExcludedRowsAndTheHeaderSetting) {
  ASSERT_TRUE(rows.SelectDistance(1600, 0));
  list.Resort();
  std::string out;
  WriteTanaCsvRaces(out, rows, list, true, false);
  std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), rows.ShownRows.size() + 1);
  EXPECT_EQ(lines[0], TanaCsvRaceHeader());
  TanaRows::MarkRow(*rows.ShownRows[0], 0);
  out.clear();
  WriteTanaCsvRaces(out, rows, list, false, false);
  lines = Lines(out);
  ASSERT_EQ(lines.size(), rows.ShownRows.size() - 1);
  for (const std::string& l : lines) EXPECT_EQ(Fields(l).size(), 60u);
  for (const std::string& l : lines) EXPECT_NE(l.substr(0, 8), rows.ShownRows[0]->RaceKey);
  out.clear();
  WriteTanaCsvRaces(out, rows, list, true, true);
  EXPECT_NE(Lines(out)[0], TanaCsvRaceHeader());
}

TEST_F(TanaCsvTest, The1150mRaceTakesAQuarterOfItsSecondLap) {
  ASSERT_TRUE(rows.SelectDistance(1150, 1));
  ASSERT_EQ(rows.ShownRows.size(), 1u);
  std::string out;
  WriteTanaCsvRaces(out, rows, list, false, false);
  // Laps 60 (150 m), 120, 115...: 60 + 30.
  EXPECT_EQ(Fields(Lines(out)[0])[29], " 9.0");
}

TEST_F(TanaCsvTest, EveryDistanceUnderOneHeaderLine) {
  ASSERT_TRUE(rows.SelectDistance(1600, 0));
  const int chosen = rows.DistanceIndex;
  std::string out;
  WriteTanaCsvAllDistances(out, rows, list, classes, false, true);
  std::vector<std::string> lines = Lines(out);
  int headers = 0;
  for (const std::string& l : lines) headers += l == TanaCsvRaceHeader() ? 1 : 0;
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(lines[0], TanaCsvRaceHeader());
  EXPECT_EQ(lines.size(), rows.AllRows.size() + 1);
  EXPECT_EQ(rows.DistanceIndex, chosen);
  // The class layout: a line per class with races, one header.
  out.clear();
  WriteTanaCsvAllDistances(out, rows, list, classes, true, true);
  lines = Lines(out);
  headers = 0;
  for (const std::string& l : lines) {
    if (l == TanaCsvClassHeader()) {
      ++headers;
      continue;
    }
    EXPECT_EQ(Fields(l).size(), 53u);
  }
  EXPECT_EQ(headers, 1);
  // At least the age group and the total of every distance.
  EXPECT_GE(lines.size(), 1 + 2 * rows.Distances.size());
}

}  // namespace
}  // namespace zelq
