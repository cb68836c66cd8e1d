/*
 * Checks the fixed-position text that says at which moment odds are taken: how it is worded for
 * display, how it is decoded into method, value and choice, and how the condition in use is
 * fetched from the settings. The first two digits are the method, the next two the choice, and
 * methods 1 to 8 have their own fields further on. Clock times become minutes since midnight. The
 * last test also covers the state of a race relative to the clock.
 */
#include "foundation/odds_timing.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A condition of method m and choice c with `text` at 1-based position pos.
std::string Cond(int m, int c, int pos = 0, std::string_view text = "") {
  // Four digits of method and choice, seven fields of four and one of two make 34. Cond(7, 3, 29,
  // "2305") gives "0703", 24 zeros, "2305" and "00".
  std::string s(34, '0');
  s[0] = static_cast<char>('0' + m / 10);
  s[1] = static_cast<char>('0' + m % 10);
  s[2] = static_cast<char>('0' + c / 10);
  s[3] = static_cast<char>('0' + c % 10);
  // As many characters are replaced as are put in, so later fields keep their positions.
  if (pos > 0) s.replace(static_cast<size_t>(pos - 1), text.size(), text);
  return s;
}

// Form 0 can add a remark for the choice, form 1 leaves it out and form 2 is the short text. An
// empty condition reads like method 0, whereas method 9 gives no text.
TEST(OddsTimingTest, Texts) {
  const std::string cond1 = "0300000100010010090001000012300";  // 10 minutes before, nearest
  struct Case {
    std::string condition;
    int form;
    std::string text;
  } cases[] = {
      {cond1, 2, SJ(u8"発走10分前")},
      {cond1, 0, SJ(u8"発走 10 分前 (または直近)")},
      {cond1, 1, SJ(u8"発走 10 分前")},
      {"0400000100010010090001000012300", 2, "9:00"},
      {"0400000100010010090001000012300", 1, SJ(u8"9 時 0 分")},
      {"0502000100010010090000500012300", 2, SJ(u8"売上50%")},
      {"0502000100010010090000500012300", 0, SJ(u8"売上げ 50 % 時 (または直後)")},
      {"0000000100010010090001000012300", 2, SJ(u8"最終・確定")},
      {"0000000100010010090001000012300", 0, SJ(u8"最終・確定オッズ")},
      {Cond(1, 0, 5, "0003"), 2, SJ(u8"前3番目")},
      {Cond(2, 0, 9, "0004"), 1, SJ(u8"後から 4 番目")},
      {Cond(6, 0, 25, "0002"), 2, SJ(u8"確2件前")},
      {Cond(6, 1, 25, "0002"), 0, SJ(u8"最終・確定から 2 件前")},
      {Cond(7, 3, 29, "2305"), 2, SJ(u8"前23:05")},
      {Cond(7, 3, 29, "2305"), 0, SJ(u8"前日23 時 5 分")},  // choice 3: no addition
      {Cond(8, 0, 33, "15"), 2, "PAT V50"},
      {Cond(8, 0, 33, "03"), 1, SJ(u8"他情報源：(不正:03)")},
      {"08", 2, SJ(u8"(未指定)")},
      {"09", 2, ""},
      {"", 0, SJ(u8"最終・確定オッズ")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OddsTimingText(c.condition, c.form), c.text) << c.condition << " form " << c.form;
  }
}

// The start argument is in minutes since midnight and matters to method 3, which counts back from
// it: 940 - 10 = 930. A missing start (0), a result before midnight, 120 percent, method 9 and
// choice 4 are refused.
TEST(OddsTimingTest, Decoding) {
  struct Case {
    std::string condition;
    int start;
    bool ok;
    OddsTimingSetting want;
  } cases[] = {
      {"0300000100010010090001000012300", 0, false, {3, 0, 0}},      // no start time held
      {"0300000100010010090001000012300", 940, true, {3, 930, 0}},   // 15:40 - 10 minutes
      {Cond(3, 0, 13, "0100"), 5, false, {3, -95, 0}},  // before midnight
      {Cond(5, 2, 21, "0120"), 0, false, {5, 120, 2}},  // 120 percent
      {"0502000100010010090000500012300", 0, true, {5, 50, 2}},  // the default JikeiCond3
      {"0400000100010010090001000012300", 0, true, {4, 540, 0}},  // JikeiCond2: 09:00
      {Cond(7, 1, 29, "1230"), 0, true, {7, 750, 1}},
      {Cond(1, 0, 5, "0012"), 0, true, {1, 12, 0}},
      {Cond(2, 0, 9, "0007"), 0, true, {2, 7, 0}},
      {Cond(6, 0, 25, "0003"), 0, true, {6, 3, 0}},
      {Cond(8, 0), 0, true, {8, 0, 0}},
      {Cond(8, 0, 33, "10"), 0, true, {8, 10, 0}},
      {"0000", 0, true, {0, 0, 0}},
      {"0900", 0, false, {9, 0, 0}},
      {"0004", 0, false, {0, 0, 4}},
  };
  for (const Case& c : cases) {
    OddsTimingSetting got;
    EXPECT_EQ(DecodeOddsTiming(c.condition, c.start, got), c.ok) << c.condition;
    if (c.ok) {
      EXPECT_EQ(got.method, c.want.method) << c.condition;
      EXPECT_EQ(got.value, c.want.value) << c.condition;
      EXPECT_EQ(got.choice, c.want.choice) << c.condition;
    }
  }
}

// A condition of the settings file that ends inside its "hhmm" field reads
// each missing character as "0": "123" at 29-31 of method 7 is 12:30, "09"
// at 17-18 of method 4 is 9:00.
TEST(OddsTimingTest, ShortTimeConditionsFromTheSettingsFile) {
  test::TestVlm env;
  const std::string seven = "0700" + std::string(24, '0') + "123";  // 31 characters
  const std::string four = "040000010001001009";                // 18 characters
  ASSERT_EQ(seven.substr(28), "123");
  // The file must be written before LoadIniFile reads it; JikeiCondNo then picks one of the loaded
  // conditions.
  test::WriteAll(SjisToPath(Vlm().IniFilePath()),
                 "[ODDS_FILE]\r\nJikeiCond1=" + seven + "\r\nJikeiCond2=" + four + "\r\n");
  ASSERT_TRUE(Vlm().LoadIniFile());
  const struct {
    int condNo, method, value;
  } cases[] = {{1, 7, 12 * 60 + 30}, {2, 4, 9 * 60}};
  for (const auto& c : cases) {
    env.vlm().JikeiCondNo = c.condNo;
    OddsTimingSetting s;
    ASSERT_TRUE(GetOddsTimingSetting(s)) << c.condNo;
    EXPECT_EQ(s.method, c.method) << c.condNo;
    EXPECT_EQ(s.value, c.value) << c.condNo;
  }
}

TEST(OddsTimingTest, ConditionInUseAndRaceTimeState) {
  test::TestVlm env;  // 2024-06-01 10:00
  TVLM& v = env.vlm();
  OddsTimingSetting s;
  v.JikeiCondNo = 1;  // default JikeiCond1: 10 minutes before the start
  // A start of 0 means none is held, and a condition that counts back from the start cannot be
  // resolved without one.
  v.JikeiStartMinutes = 0;
  EXPECT_FALSE(GetOddsTimingSetting(s));
  v.JikeiStartMinutes = 940;
  ASSERT_TRUE(GetOddsTimingSetting(s));
  EXPECT_EQ(s.value, 930);
  v.JikeiCondNo = 5;
  EXPECT_FALSE(GetOddsTimingSetting(s));
  v.JikeiCondNo = 0;
  // Method 7 holds a clock time of its own, so the start minutes set above play no part: 1730 is
  // 17 * 60 + 30 = 1050.
  v.OddsFile.JikeiCond[0] = Cond(7, 0, 29, "1730");
  ASSERT_TRUE(GetOddsTimingSetting(s));
  EXPECT_EQ(s.method, 7);
  EXPECT_EQ(s.value, 17 * 60 + 30);

  // A past day gives 2 and a future day 0 whatever the time. On the day itself 15:45 is five
  // minutes after the start, within the limit of 10, hence 1.
  env.clock().Set({2024, 6, 1, 15, 45});
  EXPECT_EQ(GetRaceTimeState("240531", "1540", 0, 10), 2);  // yesterday
  EXPECT_EQ(GetRaceTimeState("240602", "1540", 0, 10), 0);  // tomorrow
  EXPECT_EQ(GetRaceTimeState("240601", "1540", 0, 10), 1);
  EXPECT_EQ(GetRaceTimeState("240601", "15:40", 0, 10), 1);
  EXPECT_EQ(GetRaceTimeState("240601", "154", 0, 10), 0);   // neither hhmm nor hh:mm
  EXPECT_EQ(GetRaceTimeState("241301", "1540", 0, 10), 0);  // not a date
  // Eleven minutes exceed the limit of 10, so the state moves to 2; a limit of 0 switches that
  // step off.
  env.clock().Set({2024, 6, 1, 15, 51});
  EXPECT_EQ(GetRaceTimeState("240601", "1540", 0, 10), 2);
  EXPECT_EQ(GetRaceTimeState("240601", "1540", 0, 0), 1);   // no "over" limit
  // In the starting minute itself the state is still 0.
  env.clock().Set({2024, 6, 1, 15, 40});
  EXPECT_EQ(GetRaceTimeState("240601", "1540", 0, 10), 0);
}

}  // namespace
}  // namespace zelq
