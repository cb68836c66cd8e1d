/*
 * Checks the program-wide state object TVLM: the date fields taken from the clock, the defaults of
 * a fresh state, the folders derived from the two base places, and the parts that upper layers
 * hang onto it. Date tests set the fixture's clock first and then call UpdateToday, since the
 * fields are refreshed by that call. The part tests build their own TVLM and make it current with
 * SetVlm, because the parts reach the state through Vlm().
 */
#include "app/tvlm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/plain_services.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

TEST_F(VlmTest, UpdateTodayFillsTheDateFieldsAndTheStatusText) {
  env_.clock().Set(DateTime{2026, 1, 5, 9, 30, 0, 0});
  TVLM& v = env_.vlm();
  v.UpdateToday();
  EXPECT_EQ(v.CurYear, 2026);
  EXPECT_EQ(v.TodayMonth, 1);
  EXPECT_EQ(v.TodayDay, 5);
  EXPECT_EQ(v.TodayDate6, "260105");
  EXPECT_EQ(v.Today, "20260105");
  // A one-digit month or day is padded with a blank, not a zero.
  EXPECT_EQ(env_.progress().dateText(), SJ(u8"2026年 1月 5日"));
  // The serial day number counts whole days: one day later is one more.
  const int num = v.TodayNum;
  env_.clock().Set(DateTime{2026, 1, 6, 0, 0, 0, 0});
  v.UpdateToday();
  EXPECT_EQ(v.TodayNum, num + 1);
  env_.clock().Set(DateTime{2026, 3, 1, 0, 0, 0, 0});
  v.UpdateToday();
  // From 5 January: 26 days to the end of the month, 28 in February and 1 in March make 55.
  EXPECT_EQ(v.TodayNum, num + 55);
}

// The numbering is not a plain day count around 2000: three pairs of neighbouring days differ by
// 2, 0 and 0 instead of 1 each. The 2024 pair differs by 2 because 29 February lies between.
// Replacing the formula with a true day count would fail the first three rows.
TEST_F(VlmTest, DayNumberFollowsTheStoredNumberingAroundTheYear2000) {
  struct Case { DateTime a, b; int diff; };
  const Case cases[] = {
      {{1999, 12, 31}, {2000, 1, 1}, 2},
      {{2000, 2, 29}, {2000, 3, 1}, 0},
      {{2000, 12, 31}, {2001, 1, 1}, 0},
      {{2024, 2, 28}, {2024, 3, 1}, 2},
  };
  TVLM& v = env_.vlm();
  for (const Case& c : cases) {
    env_.clock().Set(c.a);
    v.UpdateToday();
    const int first = v.TodayNum;
    env_.clock().Set(c.b);
    v.UpdateToday();
    EXPECT_EQ(v.TodayNum - first, c.diff) << c.a.year << "-" << c.a.month << "-" << c.a.day;
  }
}

TEST_F(VlmTest, FreshStateHoldsTheDefaults) {
  TVLM& v = env_.vlm();
  EXPECT_EQ(v.MainWindow.WindowFlag.size(), 122u);
  EXPECT_EQ(v.MainWindow.WindowFlag2.size(), 58u);
  // Positions count from 1, so this reads characters 111 and 112 as one number.
  EXPECT_EQ(v.MainWindow.WindowFlag.Number(111, 2), 10);
  EXPECT_EQ(v.MainWindow.WindowFlag.Number(113, 2), 26);
  EXPECT_TRUE(v.MainWindow.WindowFlag.IsOn(50));
  EXPECT_EQ(v.TextOut.EnvFlag.str(), "1100000000000011111");
  EXPECT_EQ(v.MainWindow.BackColor, 0xDDFFFF);
  EXPECT_EQ(v.Mark.RaceMarkTemp, "00    ");
  EXPECT_EQ(v.Mark.RaceMarks.size(), 64u);
  EXPECT_EQ(v.Mark.CheckTypes.size(), 72u);
  EXPECT_EQ(v.OddsFile.JikeiCond[1], "0300000100010010090001000012300");
  EXPECT_EQ(v.PatBetRaceFName, "%Y1%M1%D1%P2%R1R.BET");
  EXPECT_EQ(v.MainWindow.KCCheckColor[4], 0xF0CAA6);
  EXPECT_EQ(v.MainWindow.UMarkTitle[5], "M5");
  EXPECT_EQ(v.SelSeiYear, 2024);
}

TEST_F(VlmTest, PlacesSetTheDataSubFoldersAndFolderDefaults) {
  TVLM& v = env_.vlm();
  // The program folder is passed without its final slash and the data folder with it; both must
  // end up with exactly one.
  v.InitPlaces("/home/u/.config/zelq", "/d/DATA/");
  EXPECT_EQ(v.ProgramDir, "/home/u/.config/zelq/");
  EXPECT_EQ(v.VelmorDir, "/d/DATA/");
  EXPECT_EQ(v.SeDataDir, "/d/DATA/SE_DATA/");
  EXPECT_EQ(v.KcomDataDir, "/d/DATA/KCOM_DATA/");
  EXPECT_EQ(v.MyDataDir, "/d/DATA/MY_DATA/");
  EXPECT_EQ(v.EntdDir, "/d/DATA/RDATA/");
  EXPECT_EQ(v.TextInDir, "/d/DATA/TXT/");
  EXPECT_EQ(v.ExDataDir, "/d/DATA/EX_DATA/");
  // The check lists live beside the settings in the program folder, not in the data folder.
  EXPECT_EQ(v.CheckUmaFile, "/home/u/.config/zelq/CHECKUMA.LST");
  EXPECT_EQ(v.CheckKiFile, "/home/u/.config/zelq/CHECK_KI.LST");
}

// Parts of upper subsystems, logging their end into `ends`.
std::vector<std::string> ends;

struct FirstPart : StatePart {
  int value = 0;
  // Reading CurYear through Vlm() in the destructor proves that the state can still be used while
  // its parts are being ended.
  ~FirstPart() override { ends.push_back("first " + std::to_string(Vlm().CurYear)); }
};

struct SecondPart : StatePart {
  // Asking for FirstPart here makes it while SecondPart is still under construction, so FirstPart
  // is complete first and must be ended last.
  SecondPart() { Vlm().Part<FirstPart>().value = 7; }  // a part may use another
  ~SecondPart() override { ends.push_back("second " + std::to_string(Vlm().CurYear)); }
};

TEST(StateParts, AreMadeOnFirstUseAndEndNewestFirstWhileTheStateStands) {
  FixedClock clock(DateTime{2024, 6, 1, 10, 0, 0, 0});
  RecordingProgress progress;
  RecordingMessenger messenger;
  ends.clear();
  {
    TVLM v(clock, progress, messenger);
    // Must precede the first Part call, as SecondPart's constructor already goes through Vlm().
    SetVlm(&v);
    v.CurYear = 2024;
    SecondPart& second = v.Part<SecondPart>();
    EXPECT_EQ(&v.Part<SecondPart>(), &second);
    EXPECT_EQ(v.Part<FirstPart>().value, 7);
    {
      TVLM other(clock, progress, messenger);  // another state has parts of its own
      EXPECT_EQ(other.Part<FirstPart>().value, 0);
    }
    // The part of the inner state has ended, and it recorded the year of v, which SetVlm made
    // current.
    EXPECT_EQ(ends, std::vector<std::string>{"first 2024"});
    ends.clear();
  }
  // Made first, ended last; the state they belong to still answered then.
  EXPECT_EQ(ends, (std::vector<std::string>{"second 2024", "first 2024"}));
}

}  // namespace
}  // namespace zelq
