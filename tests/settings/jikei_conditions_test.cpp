// The time-series pick conditions as the condition dialog reads and writes
// them, and page 21's apply: the conditions, the output folder and the
// abnormal-interval thresholds reach the program only by OK, and a changed
// condition makes the open screens lay themselves out again.

#include "settings/jikei_conditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/odds_timing.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "screens/odds/odds_settings.h"
#include "settings/setenv_closing.h"
#include "settings/setenv_model.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Cond = TimeSeriesOddsCondition;

Cond Read(const std::string& text) {
  Cond c;
  ReadTimeSeriesOddsCondition(text, c);
  return c;
}

TEST(JikeiConditionTest, TextsOpenLenientlyAndOkWritesThirtyFourDigits) {
  // JikeiCond1's 31-character default: kind 3, 10 minutes, the nearest;
  // the day-before hour "30" is ignored (9 stays), its minute "0" reads 0.
  const Cond first = Read("0300000100010010090001000012300");
  EXPECT_EQ(first.kind, 3);
  EXPECT_EQ(first.restTime, 10);
  EXPECT_EQ(first.position, 0);
  EXPECT_EQ(first.timeH2, 9);
  EXPECT_EQ(first.timeM2, 0);
  EXPECT_EQ(TimeSeriesOddsConditionText(first), "0300000100010010090001000012090000");

  struct Case {
    const char* text;
    Cond expected;
  };
  const Cond defaults;
  auto with = [&](auto set) {
    Cond c = defaults;
    set(c);
    return c;
  };
  const Case cases[] = {
      // Empty: every field reads 0; the counts from 1 stay at their lowest.
      {"",
       with([](Cond& c) { c.restTime = c.timeH = c.timeM = c.share = c.timeH2 = c.timeM2 = 0; })},
      // Kind 99 and position 7 are outside their ranges: the first items stay.
      {"99070000",
       with([](Cond& c) { c.restTime = c.timeH = c.timeM = c.share = c.timeH2 = c.timeM2 = 0; })},
      // A share of 150 keeps 30; an hour of 24 keeps 9; source 05.
      {"0100001200340056240101500078235905", with([](Cond& c) {
         c.kind = 1;
         c.topPos = 12;
         c.lastPos = 34;
         c.restTime = 56;
         c.timeM = 1;
         c.limitPos = 78;
         c.timeH2 = 23;
         c.timeM2 = 59;
         c.source = 5;
       })},
      // Letters read 0.
      {"0A02xxxx", with([](Cond& c) {
         c.position = 2;
         c.restTime = c.timeH = c.timeM = c.share = c.timeH2 = c.timeM2 = 0;
       })},
  };
  for (const Case& k : cases) EXPECT_EQ(Read(k.text), k.expected) << k.text;
  EXPECT_EQ(TimeSeriesOddsConditionText(Read("")), "0000000100010000000000000001000000");

  // Negative values and a source beyond 99 are written as 0.
  Cond broken;
  broken.kind = 12;
  broken.restTime = -5;
  broken.source = 100;
  EXPECT_EQ(TimeSeriesOddsConditionText(broken), "0000000100010000095000300001095000");
}

TEST(JikeiConditionTest, TheSourceMenuAndItsCaptions) {
  ASSERT_EQ(OddsListItems().size(), 12u);
  EXPECT_EQ(OddsListItems()[0].tag, 14);
  EXPECT_EQ(OddsListItems()[5].tag, 7);  // the second column
  EXPECT_EQ(OddsListItems()[11].tag, 12);
  EXPECT_EQ(OddsListCaption(5), "PAT for WIN");
  EXPECT_EQ(OddsListCaption(10), "ZELQ CSV形式オッズ");
  EXPECT_EQ(OddsListCaption(0), "(未指定)");
  EXPECT_EQ(OddsListCaption(6), "(未指定)");  // no item has it
  EXPECT_EQ(Read(std::string(32, '0') + "05").source, 5);
}

// The preview's long text of every kind, as the dialog writes it.
TEST(JikeiConditionTest, EveryKindsLongText) {
  const auto preview = [](int kind, int position) {
    Cond c;
    c.kind = kind;
    c.position = position;
    c.source = 5;
    return OddsTimingText(TimeSeriesOddsConditionText(c), 0);
  };
  EXPECT_EQ(preview(0, 0), SJ(u8"最終・確定オッズ"));
  EXPECT_EQ(preview(1, 0), SJ(u8"前から 1 番目"));
  EXPECT_EQ(preview(2, 0), SJ(u8"後から 1 番目"));
  EXPECT_EQ(preview(3, 2), SJ(u8"発走 10 分前 (または直後)"));
  EXPECT_EQ(preview(4, 0), SJ(u8"9 時 50 分 (または直近)"));
  EXPECT_EQ(preview(5, 1), SJ(u8"売上げ 30 % 時 (または直前)"));
  EXPECT_EQ(preview(6, 0), SJ(u8"最終・確定から 1 件前"));
  EXPECT_EQ(preview(7, 0), SJ(u8"前日9 時 50 分 (または直近)"));
  EXPECT_EQ(preview(8, 0), SJ(u8"他情報源：PAT for WIN"));
}

class JikeiNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override {
    seen.emplace_back(code, static_cast<int>(param));
  }
  std::vector<std::pair<int, int>> seen;
};

class JikeiPageTest : public test::VlmTest {
 protected:
  JikeiPageTest() { v().receivers().Add(&notices_); }
  ~JikeiPageTest() override { v().receivers().Remove(&notices_); }
  TVLM& v() { return env_.vlm(); }
  std::unique_ptr<SetEnvModel> Open() {
    auto m = std::make_unique<SetEnvModel>(v());
    m->LoadSettings();
    return m;
  }
  void Close(SetEnvModel& m) { RunSetEnvClosing(v(), m.changes(), SetEnvCheckFiles{}, nullptr); }
  JikeiNotices notices_;
};

TEST_F(JikeiPageTest, AChangedConditionReachesTheProgramByOkAndLaysTheScreensOut) {
  const std::string before = v().OddsFile.JikeiCond[2];
  ASSERT_NE(before, "0100000300010010090001000012090000");
  auto m = Open();
  SetPageJikeiCondition(*m, 2, "0100000300010010090001000012090000");
  EXPECT_TRUE(m->changes().ChangedJikeiCond);
  EXPECT_EQ(v().OddsFile.JikeiCond[2], before);  // a copy until OK
  m->ApplySettings();
  EXPECT_EQ(v().OddsFile.JikeiCond[2], "0100000300010010090001000012090000");
  EXPECT_TRUE(m->changes().ChangedDisplay);
  Close(*m);
  EXPECT_EQ(notices_.seen,
            (std::vector<std::pair<int, int>>{{kRefreshLayout, 0}, {kRefreshCheckUma, 0}}));

  // The same text again is no change; a dialog cancelled (no apply)
  // drops a change.
  notices_.seen.clear();
  auto same = Open();
  SetPageJikeiCondition(*same, 2, "0100000300010010090001000012090000");
  EXPECT_FALSE(same->changes().ChangedJikeiCond);
  SetPageJikeiCondition(*same, 3, "00");
  EXPECT_TRUE(same->changes().ChangedJikeiCond);
  const std::string third = v().OddsFile.JikeiCond[3];
  same.reset();
  EXPECT_EQ(v().OddsFile.JikeiCond[3], third);
  auto untouched = Open();
  untouched->ApplySettings();
  Close(*untouched);
  EXPECT_TRUE(notices_.seen.empty());
}

TEST_F(JikeiPageTest, TheFolderAndTheThresholds) {
  OddsWindowState& odds = v().Part<OddsWindowState>();
  auto m = Open();
  EXPECT_EQ(m->work().JikeiAHyo, 10);
  m->work().Folders.JikeiretsuOutputDir = "  /tmp/series  ";
  m->work().OddsWindowMode.SetOn(odds_mode::kAbnormalRate, true);
  m->work().JikeiARate = 7;
  m->ApplySettings();
  EXPECT_EQ(v().JikeiretsuOutputDir, "/tmp/series/");
  EXPECT_TRUE(odds.WindowMode.IsOn(odds_mode::kAbnormalRate));
  EXPECT_EQ(odds.JikeiARate, 7);
  EXPECT_TRUE(m->changes().ChangedDisplay);
  EXPECT_FALSE(m->changes().ChangedJikeiCond);
}

}  // namespace
}  // namespace zelq
