// The odds files of other programs: the extended MJH file and the pseudo PAT
// V50 files as written, and read back through odds sources 7 and 15.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "intake/odds/mjh_odds.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_sources.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/pat_v50_odds.h"
#include "intake/odds/sale_rules.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Date 2024-06-01, then course 05, meeting 03, day 08 and race 11. The race key made from it is
// the shorter form 05243811, with a two-digit year and single digits for meeting and day.
constexpr const char* kRaceId = "2024060105030811";

// Builds a race whose header fields stay the same from test to test, so a test changes just the
// fields it is about. The default key is that of kRaceId; a key passed in changes the course,
// year, meeting, day and race number, but not the month and day, which are set here.
OddsFileRace Race(int runners, std::string key = RaceIdToRaceKey(kRaceId)) {
  OddsFileRace r;
  r.raceKey = std::move(key);
  r.mm = "06";
  r.dd = "01";
  r.courseFlags = 0;
  r.distance = 1600;
  r.runners = runners;
  r.postTime = "15:40";
  r.raceKind = 13;
  r.raceName = std::string(60, ' ');
  for (int h = 1; h <= runners; ++h) {
    // Two horses to a bracket: horses 1 and 2 get bracket 1, horses 15 and 16 get bracket 8. The
    // carried weight is in tenths, 560 for 56.0, and horse 2 is the one written with the B mark.
    r.entries.push_back({static_cast<char>('0' + (h + 1) / 2), "UMA" + std::to_string(h), 560, h == 2,
                         "JOCKEY", h % 4});
  }
  return r;
}

// Odds of every group, all of a form both files keep exactly: tenths below
// the one-decimal bounds, or whole numbers above them.
std::unique_ptr<TOddsData> FullOdds(int runners) {
  auto o = std::make_unique<TOddsData>();
  o->RunnerCount = runners;
  o->OddsFlags = kOddsAllOdds;
  for (int g = 0; g < kOddsGroups; ++g) o->Timings[g] = "01230";
  // One running counter feeds the combination odds, so neighbouring combinations differ and a
  // value read into the wrong slot is noticed.
  int v = 11;
  for (int a = 1; a <= runners; ++a) {
    o->TanOdds[a] = 10 + 7 * a;
    o->FukuOddsLow[a] = 10 + a;
    o->FukuOddsHigh[a] = 20 + 3 * a;
    for (int b = 1; b <= runners; ++b) {
      // Exacta is filled for both orders of a pair; the check for a > b below then keeps the
      // unordered bets to one value per pair.
      if (a == b) continue;
      o->UmatanOdds[UmatanPairIndex(a, b)] = (v++ % 900) + 10;
      if (a > b) continue;
      o->UmarenOdds[UmarenPairIndex(a, b)] = (v++ % 800) + 12;
      // The counter moves only after the high value is taken, so high is 5 above low for each
      // pair.
      o->WideOddsLow[UmarenPairIndex(a, b)] = (v % 80) + 10;
      o->WideOddsHigh[UmarenPairIndex(a, b)] = (v++ % 80) + 15;
      // Gives 35 to 4935, that is 3.5 to 493.5, which one decimal can still hold.
      for (int c = b + 1; c <= runners; ++c) o->SanrenpukuOdds[SanrenpukuIndex(a, b, c)] = 100 * (v++ % 50) + 35;
    }
  }
  // Fills all bracket pairs, also those a small field cannot have. The files do not carry those,
  // so brackets are compared separately in ExpectSameBrackets.
  for (int k = 0; k < kWakuPairCount; ++k) o->WakurenOdds[k] = 15 + 3 * k;
  return o;
}

class OddsFilesTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  std::string Key() const { return RaceIdToRaceKey(kRaceId); }
  // Reads the race from one source directly, without the settings switch that LoadRaceOdds asks.
  // Each call starts with fresh data, so nothing from an earlier read can make a comparison pass.
  // The result is 0 when odds were read and 1 when there were none or the source is switched off.
  int From(int source, int runners) {
    read_ = std::make_unique<TOddsData>();
    return LoadRaceOddsFromSource(source, Key(), "0601", {13, ' ', 5}, runners, *read_);
  }
  void ExpectSameOdds(const TOddsData& w, uint8_t groups) {
    // The mask leaves out the weight and result flags. The groups must match exactly, so a group
    // that was read but not expected fails as well.
    EXPECT_EQ(read_->OddsFlags & kOddsAllOdds, groups);
    // Win and place are compared here in full; bracket odds share this flag but need the number of
    // runners to know which pairs count.
    if (groups & kOddsTanFukuWaku) {
      EXPECT_EQ(read_->TanOdds, w.TanOdds);
      EXPECT_EQ(read_->FukuOddsLow, w.FukuOddsLow);
      EXPECT_EQ(read_->FukuOddsHigh, w.FukuOddsHigh);
    }
    if (groups & kOddsUmaren) {
      EXPECT_EQ(read_->UmarenOdds, w.UmarenOdds);
    }
    if (groups & kOddsWide) {
      EXPECT_EQ(read_->WideOddsLow, w.WideOddsLow);
      EXPECT_EQ(read_->WideOddsHigh, w.WideOddsHigh);
    }
    if (groups & kOddsUmatan) {
      EXPECT_EQ(read_->UmatanOdds, w.UmatanOdds);
    }
    if (groups & kOddsSanrenpuku) {
      EXPECT_EQ(read_->SanrenpukuOdds, w.SanrenpukuOdds);
    }
  }
  // The bracket pairs a field of `runners` makes possible.
  void ExpectSameBrackets(const TOddsData& w, int runners) {
    for (int k = 0; k < kWakuPairCount; ++k) {
      int a, b;
      WakuPairOf(k, a, b);
      if (IsWakuPairValid(a, b, runners)) {
        EXPECT_EQ(read_->WakurenOdds[k], w.WakurenOdds[k]) << k;
      }
    }
  }
  std::unique_ptr<TOddsData> read_;
};

// The lines of a text that begin with the prefix.
std::vector<std::string> LinesOf(const std::string& text, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : SplitTextLines(text)) {
    if (line.starts_with(prefix)) out.push_back(line);
  }
  return out;
}

TEST_F(OddsFilesTest, MjhLinesOfARace) {
  // 2004, nine runners: bracket quinella is sold and only 8-8 of the equal
  // pairs is possible; horse 4 is scratched.
  OddsFileRace race = Race(9, "05043811");
  auto o = FullOdds(9);
  // The quinella flag is left out although FullOdds filled the values, so the test shows that the
  // flags and not the numbers decide which lines are written. The quinella time set below still
  // appears in the time lines.
  o->OddsFlags = kOddsTanFukuWaku | kOddsBodyWeight | kOddsResult;
  o->Excluded[4] = 1;
  o->Timings[0] = "4    ";
  o->Timings[1] = "00930";
  o->BodyWeight[1] = 480;
  o->WeightChange[1] = -4;
  o->WeightState[1] = kWeightNormal;
  o->BodyWeight[2] = 456;
  o->WeightState[2] = kWeightNoPrevious;
  o->TanOdds[3] = 12345;  // 1234.5: whole number of the odds / 10
  // A dead heat for first: horses 3 and 5, then 1.
  o->Chakujun[1] = 3;
  o->Chakujun[2] = 5;
  o->Chakujun[3] = 1;
  // Set on the second position, this ties it with the first, so horse 5 is printed with place 1.
  o->DeadHeat[2] = 1;
  // In tenths of a second: 945 is 94.5 seconds, printed as 1:34.5.
  o->WinnerTime = 945;
  o->ResultText[3] = SJ(u8"１1/2");  // gains a "." before its 1/2
  o->TanPays[0] = {{3, 0, 0}, 310, 1};
  o->TanPays[1] = {{5, 0, 0}, 420, 2};
  const std::string text = ExtendedMjhOddsText(race, *o);

  // The year comes from the key, 04 in 05043811, and the month and day from the race, which gives
  // 040601.
  EXPECT_EQ(LinesOf(text, "00,"), std::vector<std::string>{"00,040601"});
  EXPECT_EQ(LinesOf(text, "01,"), std::vector<std::string>{"01,05," + SJ(u8"東京") + ",3,8"});
  EXPECT_EQ(LinesOf(text, "05,"),
            std::vector<std::string>{"05,05,11," + SJ(u8"　　　　,芝    ,　　　　,") + "1600, 9,1, "});
  const auto ten = LinesOf(text, "10,");
  ASSERT_EQ(ten.size(), 9u);
  EXPECT_EQ(ten[0], "10,05,11,1, 1,UMA1              ," + SJ(u8"☆") + ",JOCKEY  ,56.0,  ,  ," +
                        SJ(u8"　") + ",  , 480, -4, , , ");
  // A weight with no earlier one to compare prints a word in place of the change, while the
  // scratched horse 4 has its weight left blank.
  EXPECT_TRUE(ten[1].ends_with(SJ(u8",  , 456, ﾊﾂ, , ,B")));
  EXPECT_TRUE(ten[3].ends_with(SJ(u8",  ,ﾄﾘｹｼ,   ,1, , ")));
  EXPECT_EQ(LinesOf(text, "15,"), std::vector<std::string>{"15,05,11," + SJ(u8"ｻｲｼｭｳ,ｻｲｼｭｳ") + ", 930 "});
  EXPECT_EQ(LinesOf(text, "16,"),
            std::vector<std::string>{"16,05,11," + SJ(u8"ｻｲｼｭｳ,ｻｲｼｭｳ") + ", 930,1230,1230,1230 "});
  const auto twenty = LinesOf(text, "20,");
  ASSERT_EQ(twenty.size(), 9u);
  // Horse 1 by the formulas of FullOdds: win 10 + 7 = 17, place 10 + 1 = 11 and 20 + 3 = 23,
  // printed as 1.7, 1.1 and 2.3.
  EXPECT_EQ(twenty[0], "20,05,11, 1,  1.7,1.1,2.3");
  EXPECT_EQ(twenty[2], "20,05,11, 3, 1234,1.3,2.9");
  EXPECT_EQ(twenty[3], "20,05,11, 4," + SJ(u8" ﾄﾘｹｼ,ﾄﾘｹｼ,ﾄﾘｹｼ"));
  const auto brackets = LinesOf(text, "21,");
  ASSERT_FALSE(brackets.empty());
  int same = 0;
  // In a line such as "21,05,11,8,8," the two bracket digits stand at offsets 9 and 11, so this
  // counts the pairs of a bracket with itself.
  for (const std::string& b : brackets) same += b[9] == b[11];
  EXPECT_EQ(same, 1);
  EXPECT_EQ(LinesOf(text, "21,05,11,8,8,").size(), 1u);
  EXPECT_TRUE(LinesOf(text, "22,").empty());  // the group is absent

  const auto thirty = LinesOf(text, "30,");
  ASSERT_EQ(thirty.size(), 3u);
  // Times and margins in full-width characters.
  EXPECT_EQ(thirty[0], "30,05,11,1., 3,UMA3              " + SJ(u8"　　　,１：３４．５") + "  ");
  EXPECT_TRUE(thirty[1].starts_with("30,05,11,1., 5,"));  // shown as first
  EXPECT_TRUE(thirty[2].ends_with(SJ(u8"  １．１／２  "))) << thirty[2];
  // A dead heat for first pays two win bets, one line each.
  EXPECT_EQ(LinesOf(text, "31,"), (std::vector<std::string>{"31,05,11, 3,   310", "31,05,11, 5,   420"}));
  EXPECT_EQ(LinesOf(text, "38,05,11, 1, 5,").size(), 1u);
}

// A day of two races as the day run writes it, race after race, compared
// with the reference file byte by byte. The reference is kept readable
// (UTF-8, LF); the file itself is code page 932 with CR LF.
TEST_F(OddsFilesTest, MjhDayByteByByte) {
  // Tokyo 11R: nine runners, so bracket 8 holds two and 8-8 is the only
  // equal pair; horse 4 scratched; final win odds, quinella of 09:30.
  OddsFileRace tokyo = Race(9, "05243811");
  tokyo.mm = "06";
  tokyo.dd = "02";
  tokyo.distance = 2400;
  tokyo.classCode = 128;
  const int apprentice[] = {0, 1, 2, 3, 5, 0, 0, 0, 0};
  for (int h = 1; h <= 9; ++h) {
    // Replaces the entries made by Race, whose two horses to a bracket do not fit nine runners:
    // here horses 1 to 7 have a bracket each and 8 and 9 share bracket 8. The class, marks and
    // weights vary from horse to horse so that the reference covers more than one form of each
    // field.
    tokyo.entries[static_cast<size_t>(h - 1)] = {static_cast<char>('0' + std::min(h, 8)), "HORSE" + std::to_string(h),
                                                 h == 9 ? 545 : 570, h == 2, "JOCKEY" + std::to_string(h),
                                                 apprentice[h - 1]};
  }
  auto odds1 = std::make_unique<TOddsData>();
  TOddsData& a = *odds1;
  a.RunnerCount = 9;
  a.OddsFlags = kOddsTanFukuWaku | kOddsBodyWeight;
  a.Excluded[4] = 1;
  a.Timings = {"4    ", "00930", "01530", "21200", "", ""};
  // Holds neighbours on both sides of a change of width, such as 9999 and 10000, or 999999 and
  // 1000000, so that the reference fixes how each is written. The place odds below do the same
  // around 99 and 100.
  const int win[] = {23, 9999, 10000, 50, 1000000, 999999, 156, 12345, 48};
  const int low[] = {10, 99, 2345, 10, 500, 21, 30, 120, 11};
  const int high[] = {15, 100, 10000, 10, 900, 34, 45, 260, 13};
  const int weight[] = {480, 456, 500, 470, 470, 0, 999, 440, 512};
  const int change[] = {-4, 0, 12, 0, 120, 0, 0, 2, -10};
  for (int h = 1; h <= 9; ++h) {
    a.TanOdds[h] = win[h - 1];
    a.FukuOddsLow[h] = low[h - 1];
    a.FukuOddsHigh[h] = high[h - 1];
    a.BodyWeight[h] = static_cast<int16_t>(weight[h - 1]);
    a.WeightChange[h] = static_cast<int16_t>(change[h - 1]);
    // The state decides whether the change is shown, so horse 2 has no previous weight even though
    // its change is stored as 0.
    a.WeightState[h] = h == 2 ? kWeightNoPrevious : kWeightNormal;
  }
  // Values 7, 107, 207 and so on name their own pair index, which makes a shifted line easy to
  // trace in a failing comparison.
  for (int k = 0; k < kWakuPairCount; ++k) a.WakurenOdds[k] = 100 * k + 7;

  // Kyoto 2R: four runners on dirt (bracket quinella not sold), quinella,
  // trio and the result.
  OddsFileRace kyoto = Race(4, "08243102");
  kyoto.mm = "06";
  kyoto.dd = "02";
  kyoto.courseFlags = 1;
  kyoto.distance = 1200;
  kyoto.raceKind = 11;
  for (int h = 1; h <= 4; ++h) {
    kyoto.entries[static_cast<size_t>(h - 1)] = {static_cast<char>('0' + h), "RUNNER" + std::to_string(h), 540,
                                                 false, "J" + std::to_string(h), 0};
  }
  auto odds2 = std::make_unique<TOddsData>();
  TOddsData& b = *odds2;
  b.RunnerCount = 4;
  b.OddsFlags = kOddsTanFukuWaku | kOddsUmaren | kOddsSanrenpuku | kOddsResult;
  // One entry for each group of odds: quinella has the time 10:05 at index 1, and trio, at index
  // 4, is marked final.
  b.Timings = {"01005", "01005", "", "", "4    ", ""};
  const int win2[] = {35, 64, 120, 999};
  const int low2[] = {11, 15, 25, 50};
  const int high2[] = {14, 22, 40, 80};
  for (int h = 1; h <= 4; ++h) {
    b.TanOdds[h] = win2[h - 1];
    b.FukuOddsLow[h] = low2[h - 1];
    b.FukuOddsHigh[h] = high2[h - 1];
  }
  b.UmarenOdds[UmarenPairIndex(1, 2)] = 45;
  // 999 and 1000 are neighbours, as are 99999 and 100000 further down, again to pin down the form
  // on both sides of a bound.
  b.UmarenOdds[UmarenPairIndex(1, 3)] = 999;
  b.UmarenOdds[UmarenPairIndex(1, 4)] = 1000;
  b.UmarenOdds[UmarenPairIndex(2, 3)] = 100000;
  b.UmarenOdds[UmarenPairIndex(2, 4)] = 12345;
  b.UmarenOdds[UmarenPairIndex(3, 4)] = 99999;
  b.SanrenpukuOdds[SanrenpukuIndex(1, 2, 3)] = 55;
  b.SanrenpukuOdds[SanrenpukuIndex(1, 2, 4)] = 999999;
  b.SanrenpukuOdds[SanrenpukuIndex(1, 3, 4)] = 1000000;
  b.SanrenpukuOdds[SanrenpukuIndex(2, 3, 4)] = 100000000;
  // Positions 1 to 4 were taken by horses 2, 1, 4 and 3, and the texts below belong to positions 2
  // to 4. The winner has a time instead: 712 is 71.2 seconds.
  b.Chakujun[1] = 2;
  b.Chakujun[2] = 1;
  b.Chakujun[3] = 4;
  b.Chakujun[4] = 3;
  b.WinnerTime = 712;
  b.ResultText[2] = SJ(u8"ｱﾀﾏ");
  b.ResultText[3] = "2";
  b.ResultText[4] = SJ(u8"ﾊﾅ");
  b.TanPays[0] = {{2, 0, 0}, 640, 1};
  b.FukuPays[0] = {{2, 0, 0}, 150, 1};
  b.FukuPays[1] = {{1, 0, 0}, 130, 2};
  b.UmarenPays[0] = {{1, 2, 0}, 450, 1};
  b.SanrenpukuPays[0] = {{1, 2, 4}, 12340, 3};

  // Binary mode keeps the bytes as stored, so the line ends are changed in one place only, the
  // loop below.
  std::ifstream in(std::string(ZELQ_INTAKE_TEST_DIR) + "/odds/fixtures/mjh_day.txt", std::ios::binary);
  std::ostringstream reference;
  reference << in.rdbuf();
  std::string expected;
  // Converting first and adding CR afterwards works byte by byte, because the second byte of a
  // double-byte character in code page 932 is never a line feed.
  for (char c : Utf8ToSjis(reference.str())) {
    if (c == '\n') expected += '\r';
    expected += c;
  }
  // A reference that could not be opened leaves the text empty; this reports that instead of one
  // huge difference.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ExtendedMjhOddsText(tokyo, a) + ExtendedMjhOddsText(kyoto, b), expected);
}

TEST_F(OddsFilesTest, MjhRoundTripThroughSourceSeven) {
  // The file name is appended to this string directly further down, so the slash at the end is
  // needed.
  const std::string folder = PathToSjis(env_.dir() / "mjh") + "/";
  vlm().MJHOddsDir = folder;
  auto written = FullOdds(12);
  written->Excluded[7] = 1;  // scratched: its odds read as 0
  // FullOdds gives horse 7 odds like the others, while reading gives 0 for a scratched horse. Its
  // win, place and combination odds are therefore cleared in the expected data, or the comparison
  // would fail for a correct read.
  written->TanOdds[7] = written->FukuOddsLow[7] = written->FukuOddsHigh[7] = 0;
  for (int b = 1; b <= 12; ++b) {
    if (b == 7) continue;
    written->UmarenOdds[UmarenPairIndex(7, b)] = 0;
    written->WideOddsLow[UmarenPairIndex(7, b)] = written->WideOddsHigh[UmarenPairIndex(7, b)] = 0;
    // Exacta depends on the order, so both orders are cleared; the unordered pairs above have one
    // slot each.
    written->UmatanOdds[UmatanPairIndex(7, b)] = written->UmatanOdds[UmatanPairIndex(b, 7)] = 0;
    for (int c = 1; c <= 12; ++c) {
      // The loops also reach combinations that repeat a horse, such as 7-3-3 or 7-3-7; the check
      // keeps an index below zero from being used.
      if (SanrenpukuIndex(7, b, c) >= 0) written->SanrenpukuOdds[SanrenpukuIndex(7, b, c)] = 0;
    }
  }
  // Another race of the day comes first in the file.
  auto other = FullOdds(5);
  // The right race has 17 here, so a reader that stops at the first race of the file is caught at
  // once.
  other->TanOdds[1] = 999;
  const std::string text = ExtendedMjhOddsText(Race(5, "05243810"), *other) +
                           ExtendedMjhOddsText(Race(12), *written);
  ASSERT_TRUE(SaveTextFile(folder + ExtendedMjhFileName("240601"), text.substr(0, text.size() - 2)));

  ASSERT_EQ(From(kSourceMjh, 12), 0);
  ExpectSameOdds(*written, kOddsTanFukuWaku | kOddsUmaren | kOddsWide | kOddsUmatan | kOddsSanrenpuku);
  ExpectSameBrackets(*written, 12);
  EXPECT_EQ(read_->Excluded[7], 1);
  // The source is recorded for each group, so a later reader can tell where the odds came from.
  EXPECT_EQ(read_->Sources[0], kSourceMjh);
  EXPECT_EQ(read_->Timings[3], "01230");

  // Odds beyond the exact forms come back as the file has them.
  written->TanOdds[1] = 12345;
  written->UmarenOdds[0] = 123456;
  const std::string big = ExtendedMjhOddsText(Race(12), *written);
  ASSERT_TRUE(SaveTextFile(folder + ExtendedMjhFileName("240601"), big.substr(0, big.size() - 2)));
  ASSERT_EQ(From(kSourceMjh, 12), 0);
  // The file keeps whole odds from here on: 12345 is 1234.5, is written as 1234 and comes back as
  // 12340.
  EXPECT_EQ(read_->TanOdds[1], 12340);
  // 123456 would be 12345.6, but the column stops at 9999, which reads back as 99990.
  EXPECT_EQ(read_->UmarenOdds[0], 99990);

  // The loader asks the settings switch; the in-memory switch stops all.
  read_->OddsMask = 0;
  // With the votes source off, the loader has to depend on the file sources, and the next call
  // fails because the settings do not enable this one yet.
  SetOddsSourceEnabled(kSourceVotes, false);
  EXPECT_FALSE(LoadRaceOdds(Key(), "0601", *read_, {13, ' ', 5}, 12));
  // The settings use their own index here: position 1 switches on source 7.
  vlm().OddsFile.OddsFileFlag.Set(1, '1');
  EXPECT_TRUE(LoadRaceOdds(Key(), "0601", *read_, {13, ' ', 5}, 12));
  EXPECT_EQ(read_->Sources[1], kSourceMjh);
  SetOddsSourceEnabled(kSourceMjh, false);
  // The setting is still on, so the failure comes from the in-memory switch alone; the direct read
  // below is stopped by it too.
  EXPECT_FALSE(LoadRaceOdds(Key(), "0601", *read_, {13, ' ', 5}, 12));
  EXPECT_EQ(From(kSourceMjh, 12), 1);
}

TEST_F(OddsFilesTest, PatV50RecordsByteByByte) {
  OddsFileRace race = Race(3);
  auto o = FullOdds(3);
  o->Excluded[2] = 1;
  o->Timings[0] = "4    ";
  o->TanOdds[1] = 12345;  // above 999.9
  // Course, day and race are one character each, in hexadecimal: course 5, day 8 and race 11 give
  // 58b, and course 10 with race 12 gives a and c.
  EXPECT_EQ(PatV50FileName(PatV50File::kZO, Key()), "ZO-58b.JRA");
  EXPECT_EQ(PatV50FileName(PatV50File::kYO, "10243812"), "YO-a8c.JRA");

  const std::string zo = BuildPatV50Record(PatV50File::kZO, race, *o);
  // The length is fixed whatever the number of runners: 18 horses of 18 bytes follow offset 142
  // and end at 466, then 36 bracket pairs of 10 bytes end at 826.
  ASSERT_EQ(zo.size(), 861u);
  EXPECT_EQ(zo.substr(0, 28), "20240601" "20240601" "01" "2024" "011301");
  EXPECT_EQ(zo.substr(28, 12), SJ(u8"東京") + "20240308");
  EXPECT_EQ(zo.substr(40, 8), "11" "13" "1540");  // race 11, final odds: "1" + post time
  EXPECT_EQ(zo.substr(140, 2), "03");
  // Starts with a flag, 0 for a horse that runs and 9 for a scratched one, then the number and
  // three columns of five characters. The win odds of 1234.5 are held at 999.9.
  EXPECT_EQ(zo.substr(142, 18), "0 1999.9  1.1  2.3");
  EXPECT_EQ(zo.substr(160, 18), "9 2" + SJ(u8" ﾄﾘｹｼ ﾄﾘｹｼ ﾄﾘｹｼ"));
  EXPECT_EQ(zo.substr(466, 10), "  1-1     ");  // impossible with three runners
  // The second pair has index 1, so its value is 15 + 3 = 18, printed as 1.8.
  EXPECT_EQ(zo.substr(476, 10), "0 1-2  1.8");
  EXPECT_EQ(zo.substr(826, 11), "          1");
  EXPECT_EQ(zo.substr(848, 11), "          1");
  EXPECT_EQ(zo.back(), '\r');

  const std::string uo = BuildPatV50Record(PatV50File::kUO, race, *o);
  ASSERT_EQ(uo.size(), 3993u);
  EXPECT_EQ(uo.substr(40, 2), "11");
  EXPECT_EQ(uo.substr(142, 2), "11");
  // Two flags, one for quinella and one for wide, come before the pair; both are 9 because horse 2
  // is scratched. Each pair takes 25 bytes, which leads to the offsets 169 and 194.
  EXPECT_EQ(uo.substr(144, 7), "99 1- 2");
  EXPECT_EQ(uo.substr(169, 7), "00 1- 3");
  EXPECT_EQ(uo.substr(194, 7), "99 2- 3");
  EXPECT_EQ(uo.substr(3969, 11), "          1");
  // Room for 18 horses in both files: 306 ordered pairs of 12 bytes after offset 142 end at 3814,
  // and 816 trios of 15 bytes end at 12382. Thirteen bytes close each record.
  EXPECT_EQ(BuildPatV50Record(PatV50File::kSO, race, *o).size(), 3827u);
  EXPECT_EQ(BuildPatV50Record(PatV50File::kYO, race, *o).size(), 12395u);
  o->OddsFlags = kOddsTanFukuWaku;
  // Without the file's group in the flags the record is empty, even though the exacta values are
  // still filled.
  EXPECT_EQ(BuildPatV50Record(PatV50File::kSO, race, *o), "");
}

// A record of `length` blanks ending in CR with the given texts at their offsets.
std::string RecordOf(size_t length, std::initializer_list<std::pair<size_t, std::string>> parts) {
  std::string r(length, ' ');
  // Each text overwrites as many bytes as it has, so the length stays the same as long as the part
  // ends inside the record. The CR goes in last and cannot be covered by a part.
  for (const auto& [at, text] : parts) r.replace(at, text.size(), text);
  r.back() = '\r';
  return r;
}

TEST_F(OddsFilesTest, PatV50WeightAndResultFilesByteByByte) {
  const OddsFileRace race = Race(3);
  auto o = std::make_unique<TOddsData>();
  o->RunnerCount = 3;
  o->OddsFlags = kOddsBodyWeight | kOddsResult;
  o->BodyWeight = {0, 480, 456, 0};
  // The arrays are indexed by horse number, so entry 0 is unused. The 999 of horse 2 must not
  // reach the file, because its state says there is no previous weight.
  o->WeightChange = {0, -4, 999, 0};
  o->WeightState = {0, kWeightNormal, kWeightNoPrevious, kWeightNone};
  o->Excluded[3] = 1;
  EXPECT_EQ(PatV50FileName(PatV50File::kUT, Key()), "UT-58b.JRA");
  // The result file puts the last digit of the year and the meeting between course and day, so
  // 05243811 gives 5438b where the odds files have 58b.
  EXPECT_EQ(PatV50FileName(PatV50File::kKS, Key()), "KS-5438b.JRA");
  EXPECT_EQ(PatV50FileName(PatV50File::kKS, "10243a12"), "KS-a43ac.JRA");
  EXPECT_EQ(PatV50FileName(PatV50File::kZO, "05243611"), "ZO-56b.JRA");

  const std::string kind = SJ(u8"サラ系３歳上") + std::string(16, ' ');
  // Ten bytes for each horse from offset 88: horse 1 with 480 and a change of 4, horse 2 with 456
  // and no change, and the scratched horse 3 with 0.
  EXPECT_EQ(BuildPatV50Record(PatV50File::kUT, race, *o),
            RecordOf(270, {{0, "20240601" + SJ(u8"東京") + "2024" "03" "08" "11" "0000" "1600"},
                           {58, kind},
                           {86, "03"},
                           {88, " 11480 42 "},
                           {98, " 21456  7 "},
                           {108, " 39  0 03 "}}));

  // Horse 3 wins; 1 second by one and a half lengths; 2 dead-heats with it.
  o->Chakujun = {0, 3, 1, 2};
  // Position 3 is tied with position 2, so both lines below begin with 2, although position 3 has
  // a margin text of its own.
  o->DeadHeat[3] = 1;
  o->WinnerTime = 945;
  // Margins come in full-width or kanji forms and are written in half-width ones: this turns into
  // 1.1/2, and the nose below into its two-letter kana.
  o->ResultText[2] = SJ(u8"１１／２");
  o->ResultText[3] = SJ(u8" 鼻 ");
  o->TanPays[0] = {{3, 0, 0}, 310, 1};
  o->FukuPays[0] = {{3, 0, 0}, 150, 1};
  o->FukuPays[1] = {{1, 0, 0}, 200, 2};
  o->WakurenPays[0] = {{1, 3, 0}, 0, 0};  // not paid: stays blank
  o->UmarenPays[0] = {{1, 3, 0}, 520, 1};
  o->WidePays[0] = {{1, 3, 0}, 180, 1};
  // Slot 4 is the last that fits: the wide payouts start at 535 and take 14 bytes each, so this
  // one lands at 535 + 4 x 14 = 591.
  o->WidePays[4] = {{2, 3, 0}, 990, 3};
  o->WidePays[5] = {{1, 2, 0}, 770, 2};  // beyond the file's five slots
  o->UmatanPays[0] = {{3, 1, 0}, 1020, 1};
  o->SanrenpukuPays[0] = {{1, 2, 3}, 430, 1};
  EXPECT_EQ(BuildPatV50Record(PatV50File::kKS, race, *o),
            RecordOf(849, {{0, "2024" "0601" + SJ(u8"東京") + "2024" "03" "08" "11"},
                           {62, kind},
                           {90, "1  3UMA3              1:34.5"},
                           {130, "2  1UMA1               1.1/2"},
                           {170, "2  2UMA2              " + SJ(u8"    ﾊﾅ")},
                           {370, "11 1111"},
                           {377, " 3     310"},
                           {407, " 3     150" " 1     200"},
                           {493, "  1- 3     520"},
                           {535, "  1- 3     180"},
                           {591, "  2- 3     990"},
                           {675, "  3> 1    1020"},
                           {759, "  1- 2- 3     430"}}));

  // Every file of a race with all groups has its length and ends in CR.
  auto all = FullOdds(3);
  // Turns on the weights and results besides the odds, so that none of the six records comes back
  // empty.
  all->OddsFlags = 0xFF & ~kOddsSanrentan;
  for (auto [file, length] : {std::pair{PatV50File::kZO, 861u}, {PatV50File::kUO, 3993u},
                              {PatV50File::kSO, 3827u}, {PatV50File::kYO, 12395u},
                              {PatV50File::kUT, 270u}, {PatV50File::kKS, 849u}}) {
    const std::string r = BuildPatV50Record(file, race, *all);
    EXPECT_EQ(r.size(), length);
    EXPECT_EQ(r.back(), '\r');
  }
}

TEST_F(OddsFilesTest, PatV50RoundTripThroughSourceFifteen) {
  const std::string folder = PathToSjis(env_.dir() / "pat");
  // Unlike the MJH test, the folder is made here, before the writer is called, and its path has no
  // slash at the end.
  std::filesystem::create_directories(env_.dir() / "pat");
  vlm().PatV50Dir = folder;
  auto written = FullOdds(16);
  ASSERT_TRUE(WritePatV50Odds(folder, Race(16), *written));
  ASSERT_EQ(From(kSourcePatV50, 16), 0);
  ExpectSameOdds(*written, kOddsTanFukuWaku | kOddsUmaren | kOddsWide | kOddsUmatan | kOddsSanrenpuku);
  ExpectSameBrackets(*written, 16);
  EXPECT_EQ(read_->Sources[4], kSourcePatV50);
  EXPECT_EQ(read_->Timings[0], "01230");

  // Wide only: the quinella group stays out.
  written->OddsFlags = kOddsWide;
  // Writing does not remove files of groups that are now absent, so the three others from the
  // first write are deleted by hand; otherwise their odds would be read back too.
  ASSERT_TRUE(WritePatV50Odds(folder, Race(16), *written));
  std::filesystem::remove(env_.dir() / "pat" / "ZO-58b.JRA");
  std::filesystem::remove(env_.dir() / "pat" / "SO-58b.JRA");
  std::filesystem::remove(env_.dir() / "pat" / "YO-58b.JRA");
  ASSERT_EQ(From(kSourcePatV50, 16), 0);
  // Quinella and wide share one file, so the reader has to tell from its contents that only wide
  // is present.
  EXPECT_EQ(read_->OddsFlags, kOddsWide);

  // A file of another day with the same name is not read.
  OddsFileRace otherDay = Race(16);
  otherDay.dd = "02";
  // All groups again, so that all four files are rewritten with the other date. The name holds
  // course, day and race but no date, so the reader must compare the date inside.
  written->OddsFlags = kOddsAllOdds;
  ASSERT_TRUE(WritePatV50Odds(folder, otherDay, *written));
  EXPECT_EQ(From(kSourcePatV50, 16), 1);

  // The switches.
  ASSERT_TRUE(WritePatV50Odds(folder, Race(16), *written));
  SetOddsSourceEnabled(kSourceVotes, false);
  read_->OddsMask = 0;
  EXPECT_FALSE(LoadRaceOdds(Key(), "0601", *read_, {13, ' ', 5}, 16));
  // Here the position in the settings is 15, the same as the source number.
  vlm().OddsFile.OddsFileFlag.Set(15, '1');
  EXPECT_TRUE(LoadRaceOdds(Key(), "0601", *read_, {13, ' ', 5}, 16));
  EXPECT_EQ(read_->Sources[0], kSourcePatV50);
  SetOddsSourceEnabled(kSourcePatV50, false);
  // With the source switched off in memory, even the direct read of files that are there returns
  // 1.
  EXPECT_EQ(From(kSourcePatV50, 16), 1);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The four odds files whole, byte by byte, each spelled from the file
// layout: the header of Tokyo 3rd meeting day 8 race 11 of 2024-06-01
// (post 15:40, nameless, "サラ系３歳上"), then the body.
class PatV50OddsFilesTest : public OddsFilesTest {
 protected:
  // The header up to the runner count, with the file's race number and
  // time field.
  static std::string Header(const std::string& raceAndTime, const std::string& runners) {
    // The time part must be exactly 8 bytes: 40 bytes come before it, and 28 blanks, the 12-byte
    // name of the race kind and 52 more blanks follow, which puts the runner count at 140 and the
    // body at 142.
    return "20240601" "20240601" "01" "2024" "011301" + SJ(u8"東京") + "2024" "03" "08" + raceAndTime +
           std::string(28, ' ') + SJ(u8"サラ系３歳上") + std::string(16 + 36, ' ') + runners;
  }
};

// Nine runners, horse 4 scratched, final odds: the win-place-bracket file.
TEST_F(PatV50OddsFilesTest, WinPlaceBracketFile) {
  auto o = std::make_unique<TOddsData>();
  o->RunnerCount = 9;
  o->OddsFlags = kOddsTanFukuWaku;
  o->Timings[0] = "4    ";
  o->Excluded[4] = 1;
  // 10000 and 9999 both print as 999.9, the first because the column has no room for 1000.0.
  const int win[] = {23, 10000, 9999, 50, 156, 1234, 88, 301, 47};
  const int low[] = {10, 1200, 30, 11, 21, 120, 20, 50, 13};
  const int high[] = {15, 10000, 45, 12, 34, 260, 28, 80, 19};
  for (int h = 1; h <= 9; ++h) {
    o->TanOdds[h] = win[h - 1];
    o->FukuOddsLow[h] = low[h - 1];
    o->FukuOddsHigh[h] = high[h - 1];
  }
  // Index 1 gives 15 for pair 1-2 and index 35 gives 355 for pair 8-8, printed as 1.5 and 35.5.
  for (int k = 0; k < kWakuPairCount; ++k) o->WakurenOdds[k] = 10 * k + 5;

  // Only 8-8 of the equal bracket pairs is possible with nine runners.
  const std::string brackets =
      "  1-1     " "0 1-2  1.5" "0 1-3  2.5" "0 1-4  3.5" "0 1-5  4.5" "0 1-6  5.5" "0 1-7  6.5" "0 1-8  7.5"
      "  2-2     " "0 2-3  9.5" "0 2-4 10.5" "0 2-5 11.5" "0 2-6 12.5" "0 2-7 13.5" "0 2-8 14.5"
      "  3-3     " "0 3-4 16.5" "0 3-5 17.5" "0 3-6 18.5" "0 3-7 19.5" "0 3-8 20.5"
      "  4-4     " "0 4-5 22.5" "0 4-6 23.5" "0 4-7 24.5" "0 4-8 25.5"
      "  5-5     " "0 5-6 27.5" "0 5-7 28.5" "0 5-8 29.5"
      "  6-6     " "0 6-7 31.5" "0 6-8 32.5"
      "  7-7     " "0 7-8 34.5"
      "0 8-8 35.5";
  // Nine entries of 18 bytes end at 304; the places of horses 10 to 18 stay blank up to 466. The
  // columns have no gaps between them, so 999.9 and 120.0 run together for horse 2.
  EXPECT_EQ(BuildPatV50Record(PatV50File::kZO, Race(9), *o),
            RecordOf(861, {{0, Header("11" "1" "3" "1540", "09")},
                           {142, "0 1  2.3  1.0  1.5"
                                 "0 2999.9120.0999.9"
                                 "0 3999.9  3.0  4.5"
                                 "9 4" + SJ(u8" ﾄﾘｹｼ ﾄﾘｹｼ ﾄﾘｹｼ") +
                                 "0 5 15.6  2.1  3.4"
                                 "0 6123.4 12.0 26.0"
                                 "0 7  8.8  2.0  2.8"
                                 "0 8 30.1  5.0  8.0"
                                 "0 9  4.7  1.3  1.9"},
                           {466, brackets},
                           {826, "          1" "          1" "          1"}}));
}

// Four runners, horse 3 scratched: the quinella-and-wide, exacta and trio
// files, each with its group's time.
TEST_F(PatV50OddsFilesTest, PairAndTripleFiles) {
  auto o = std::make_unique<TOddsData>();
  o->RunnerCount = 4;
  o->OddsFlags = kOddsUmaren | kOddsWide | kOddsUmatan | kOddsSanrenpuku;
  // Different times for quinella and wide show which of the two their shared file takes: quinella
  // when both are present.
  o->Timings = {"", "01230", "01231", "4    ", "21200", ""};
  o->Excluded[3] = 1;
  o->UmarenOdds[UmarenPairIndex(1, 2)] = 45;
  // 10000.0 needs seven characters and is held at 9999.9, while 12345 fits exactly as 1234.5 with
  // no blank before it.
  o->UmarenOdds[UmarenPairIndex(1, 4)] = 100000;
  o->UmarenOdds[UmarenPairIndex(2, 4)] = 12345;
  o->WideOddsLow[UmarenPairIndex(1, 2)] = 15;
  o->WideOddsHigh[UmarenPairIndex(1, 2)] = 22;
  o->WideOddsLow[UmarenPairIndex(1, 4)] = 30;
  o->WideOddsHigh[UmarenPairIndex(1, 4)] = 41;
  o->WideOddsLow[UmarenPairIndex(2, 4)] = 99999;
  o->WideOddsHigh[UmarenPairIndex(2, 4)] = 100000;
  for (const auto& [a, b] : {std::pair{1, 2}, {1, 4}, {2, 1}, {2, 4}, {4, 1}, {4, 2}}) {
    // The value spells the order: 1 then 2 gives 12, printed as 1.2, and 2 then 1 gives 21,
    // printed as 2.1, so swapped pairs are noticed.
    o->UmatanOdds[UmatanPairIndex(a, b)] = 10 * a + b;
  }
  o->SanrenpukuOdds[SanrenpukuIndex(1, 2, 4)] = 999999;
  const std::string gone = SJ(u8"  ﾄﾘｹｼ");

  // The quinella time; pairs with horse 3 are scratched in every column.
  EXPECT_EQ(BuildPatV50Record(PatV50File::kUO, Race(4), *o),
            RecordOf(3993, {{0, Header("11" "0" " " "1230", "04")},
                            {142, "11"
                                  "00 1- 2   4.5   1.5   2.2"
                                  "99 1- 3" + gone + gone + gone +
                                  "00 1- 49999.9   3.0   4.1"
                                  "99 2- 3" + gone + gone + gone +
                                  "00 2- 41234.59999.99999.9"
                                  "99 3- 4" + gone + gone + gone},
                            {3969, "          1" "          1"}}));
  // Final exacta odds: "1" and the post time.
  EXPECT_EQ(BuildPatV50Record(PatV50File::kSO, Race(4), *o),
            RecordOf(3827, {{0, Header("11" "1" " " "1540", "04")},
                            {142, "0 1> 2   1.2" "9 1> 3" + gone + "0 1> 4   1.4"
                                  "0 2> 1   2.1" "9 2> 3" + gone + "0 2> 4   2.4"
                                  "9 3> 1" + gone + "9 3> 2" + gone + "9 3> 4" + gone +
                                  "0 4> 1   4.1" "0 4> 2   4.2" "9 4> 3" + gone},
                            {3814, "          1"}}));
  // A time of another kind of source: five blanks.
  EXPECT_EQ(BuildPatV50Record(PatV50File::kYO, Race(4), *o),
            RecordOf(12395, {{0, Header("11" "      ", "04")},
                             {142, "9 1- 2- 3" + gone + "0 1- 2- 49999.9" "9 1- 3- 4" + gone + "9 2- 3- 4" + gone},
                             {12382, "          1"}}));

  // Wide odds only: the wide time; the quinella column holds 0.0.
  o->OddsFlags = kOddsWide;
  // Clearing the values shows that a quinella group that is absent still fills its column, with
  // 0.0 and the flag of a pair that runs.
  o->UmarenOdds = {};
  const std::string uo = BuildPatV50Record(PatV50File::kUO, Race(4), *o);
  EXPECT_EQ(uo.substr(42, 6), "0 1231");
  EXPECT_EQ(uo.substr(144, 25), "00 1- 2   0.0   1.5   2.2");

  // Trifecta odds alone make no file.
  o->OddsFlags = kOddsSanrentan;
  const std::filesystem::path folder = env_.dir() / "pat";
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(WritePatV50Odds(PathToSjis(folder), Race(4), *o));
  // The folder exists and is still empty, so the refusal is not caused by a bad path and leaves no
  // partial file behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace zelq
