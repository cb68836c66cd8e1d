// The card runner's status line and notes of the horse data window, on
// hand-made runner rows.
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_card_lines.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the texts that CardStatusLineText and CardNotesText build from a runner row, and the run
// count of RunsSinceLayoffOf. Runner() and Context() give a neutral start that produces no note,
// and each case changes just the fields its sentence depends on. The store environment is created
// once for the suite and shared by the tests through env_.
class UmaCardLinesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { env_ = new test::TestVlm; }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }
  // A runner with one read run at a central racecourse on 2024-04-01.
  static O_UD Runner() {
    // The values are chosen to stay silent: the same 560 carried today and last time, an interval
    // of 5 weeks against a layoff of 10, and a popularity other than 1. Changing one of them can
    // add a note to every case below.
    O_UD r;
    r.OUDecoded = 1;
    r.OUKankaku = 5;
    r.OUFutan = 560;
    OS_UD run;
    run.OSStatus = kRunLoaded;
    run.OSJyoCD = "05";
    run.OSYear = "24";
    run.OSMonth = "04";
    run.OSDay = "01";
    run.OSFutan = 560;
    run.OSNinki = 3;
    run.OSZogen = 999;
    // The end entry closes the list of runs and has to stay last.
    r.OURuns = {run, MakeEndEntry()};
    return r;
  }
  static CardNotesContext Context(int surface = 0) {
    CardNotesContext c;
    c.surface = surface;
    c.raceDate6 = "240505";
    c.layoffWeeks = 10;
    return c;
  }
  // Owned by the suite: allocated in SetUpTestSuite, deleted and reset to null in
  // TearDownTestSuite.
  static test::TestVlm* env_;
};

test::TestVlm* UmaCardLinesTest::env_ = nullptr;

TEST_F(UmaCardLinesTest, TheStatusLineOfARunnerAndOfAScratchedOne) {
  O_UD r = Runner();
  r.OUEntryMark = '+';
  r.OUEntryValue = 72;
  r.OUEntryRank = 3;
  r.OUIndexTag = "AB";
  r.OUTanOdds = 5.4;
  r.OUNinki = 2;
  r.OUFukuOddsLow = 1.5, r.OUFukuOddsHigh = 2.3, r.OUFukuNinki = 1;
  r.OUBataiju = 482, r.OUZogen = -4;
  EXPECT_EQ(CardStatusLineText(r, {}),
            SJ(u8"[ ZI : + 72 (3位) AB ]  単勝オッズ   5.4 (2番人気)  複勝(1.5～2.3 / 1番人気)  馬体重 482kg ( -4 )"));
  // A change of 999 drops the bracket after the body weight. Rank 0 drops "(3位)" but not the blank
  // around it, so two blanks stand before the tag.
  r.OUZogen = 999;
  r.OUEntryRank = 0;
  EXPECT_EQ(CardStatusLineText(r, {}),
            SJ(u8"[ ZI : + 72  AB ]  単勝オッズ   5.4 (2番人気)  複勝(1.5～2.3 / 1番人気)  馬体重 482kg"));
  r.OUTorikeshi = 1;
  // The odds and the body weight are still set, so it is the scratched flag that replaces both
  // sections with the one mark.
  EXPECT_EQ(CardStatusLineText(r, {}), SJ(u8"[ ZI : + 72  AB ]  【 取消し 】"));
  // The card's external index when its switch is on and the runner ranks.
  r.OUTorikeshi = 0, r.OUTanOdds = 0, r.OUFukuOddsLow = 0, r.OUBataiju = 0;
  r.OUIndexValue = 1234, r.OUIndexRank = 4;
  // The last value is the number of decimals: with 2, the stored 1234 is shown as 12.34.
  CardLineIndex index{true, SJ(u8"指数"), 2};
  EXPECT_EQ(CardStatusLineText(r, index), SJ(u8"[ ZI : + 72  AB ]  [ 指数 : 12.34 (4位) ]"));
}

TEST_F(UmaCardLinesTest, NotesOfTheNewestRunAndToday) {
  const std::string none;
  const struct {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture anything and work through
    // their two arguments alone.
    void (*change)(O_UD&, CardNotesContext&);
    std::string want;
  } cases[] = {
      {"nothing to say", [](O_UD&, CardNotesContext&) {}, none},
      {"blinkers after a local run",
       [](O_UD& r, CardNotesContext&) { r.OUBlinker = 1, r.OURuns[0].OSJyoCD = "30"; },
       SJ(u8"●今走ブリンカー(前走不明)  ")},
      {"blinkers after a central run", [](O_UD& r, CardNotesContext&) { r.OUBlinker = 1; },
       SJ(u8"●今走ブリンカー  ")},
      {"blinkers off", [](O_UD& r, CardNotesContext&) { r.OURuns[0].OSBlinker = 1; }, SJ(u8"●ブリンカー外す  ")},
      {"the second run after a layoff", [](O_UD&, CardNotesContext& c) { c.runsSinceLayoff = 0; },
       SJ(u8"●休明け２戦目  ")},
      {"the fourth", [](O_UD&, CardNotesContext& c) { c.runsSinceLayoff = 2; }, SJ(u8"●休明け４戦目  ")},
      {"the fifth says nothing", [](O_UD&, CardNotesContext& c) { c.runsSinceLayoff = 3; }, none},
      {"back from a layoff", [](O_UD& r, CardNotesContext&) { r.OUKankaku = 10; }, SJ(u8"●休明け  ")},
      {"weight carried 3.0 kg more", [](O_UD& r, CardNotesContext&) { r.OUFutan = 590; },
       SJ(u8"●今回斤量+3.0kg  ")},
      {"2.9 kg more", [](O_UD& r, CardNotesContext&) { r.OUFutan = 589; }, none},
      {"3.0 kg less", [](O_UD& r, CardNotesContext&) { r.OUFutan = 530; }, SJ(u8"●今回斤量-3.0kg  ")},
      {"body weight +8 in the newest run",
       [](O_UD& r, CardNotesContext&) { r.OURuns[0].OSBataiju = 480, r.OURuns[0].OSZogen = 8; },
       SJ(u8"●前走馬体重+8kg  ")},
      {"+7", [](O_UD& r, CardNotesContext&) { r.OURuns[0].OSBataiju = 480, r.OURuns[0].OSZogen = 7; }, none},
      {"first turf after dirt",
       [](O_UD& r, CardNotesContext& c) {
         c.surface = 1;
         // OUDosu is one flat array with four counts per table. Two dirt finishes and no turf
         // finish make today's turf race the first one.
         r.OUDosu[kDosuDirt * 4] = 2;
       },
       SJ(u8"●初・芝  ")},
      {"a high turf rate",
       [](O_UD& r, CardNotesContext& c) {
         c.surface = 1;
         // One finish in the first slot and one in the fourth: 1 of 2 is in the first two, hence
         // 50.0%, and with turf runs present the first-turf note stays away.
         r.OUDosu[kDosuTurf * 4] = 1, r.OUDosu[kDosuTurf * 4 + 3] = 1;
       },
       SJ(u8"●芝高連対率(50.0%)  ")},
      {"the card's stable sends three", [](O_UD&, CardNotesContext& c) { c.stableCount = 3; },
       SJ(u8"●厩舎３頭出し  ")},
      {"a new jockey",
       [](O_UD& r, CardNotesContext&) {
         // The codes 1001 and 1002 differ, which makes it a change of jockey; the blank inside the
         // stored name is gone in the note.
         r.OURuns[0].OSKisi.KCCode = 1001, r.OURuns[0].OSKisi.KCName = SJ(u8"前 騎手");
         r.OUKisi.KCCode = 1002, r.OUKisi.KCName = SJ(u8"今騎手");
       },
       SJ(u8"●乗り替り(前騎手→今騎手)  ")},
      {"favourite last time", [](O_UD& r, CardNotesContext&) { r.OURuns[0].OSNinki = 1; },
       SJ(u8"●前走１番人気　")},
  };
  for (const auto& c : cases) {
    // Fresh copies for each case, so that one change cannot leak into the next expectation.
    O_UD r = Runner();
    CardNotesContext ctx = Context();
    c.change(r, ctx);
    EXPECT_EQ(CardNotesText(r, ctx), c.want) << c.what;
  }
  // No runs: no notes.
  O_UD debut;
  debut.OURuns = {MakeEndEntry()};
  EXPECT_EQ(CardNotesText(debut, Context()), none);
}

TEST_F(UmaCardLinesTest, RunsSinceTheLastLayoff) {
  O_UD r = Runner();
  OS_UD older = r.OURuns[0];
  // Inserted before the end entry, which makes six runs and keeps the terminator last.
  r.OURuns.insert(r.OURuns.end() - 1, {older, older, older, older, older});
  for (OS_UD& run : r.OURuns) run.OSKankaku = 2;
  EXPECT_EQ(RunsSinceLayoffOf(r, 10), 4);  // at most 4
  r.OURuns[1].OSKankaku = 12;
  // The result is the position of the newest run whose interval reaches the threshold: run 0 has 2
  // weeks, run 1 has 12, so 1.
  EXPECT_EQ(RunsSinceLayoffOf(r, 10), 1);
  r.OURuns[0].OSKankaku = 10;
  // An interval of exactly 10 already counts as a layoff.
  EXPECT_EQ(RunsSinceLayoffOf(r, 10), 0);
  r.OURuns[0].OSKankaku = 2;
  r.OURuns[1].OSKankaku = 2;
  r.OURuns[1].OSStatus = kRunRaceMissing;
  // Run 1 has no race data and is met before any layoff is found, so the count is unknown and -1
  // comes back.
  EXPECT_EQ(RunsSinceLayoffOf(r, 10), -1);
}

}  // namespace
}  // namespace zelq
