/*
 * Writes small odds, weight and CSV files for one race and checks what the loader and the odds
 * cache make of them. The fixture saves one real-time O1, one O3 and a three-line O1 series before
 * each test; the tests then steer the choice between them with masks, source switches and
 * condition texts. Each source has its own win odds, so a value tells where it came from: for
 * horse 2, 60 is real-time, 30 or 32 a usable series line and 99 the deleted one. Conditions,
 * switches and cache slots are shared state, so the order of the calls within a test matters.
 */
#include "intake/odds/odds_loader.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/folder_ops.h"
#include "foundation/race_keys.h"
#include "foundation/text_files.h"
#include "intake/odds/odds_cache.h"
#include "intake/odds/odds_csv.h"
#include "intake/odds/odds_sources.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/payout_rates.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// The leading date must agree with the "0601" passed to the loader, the record headers and the CSV
// name OD240601.
constexpr const char* kLoaderRaceId = "2024060105030811";

// A builder error is reported here, at the record that caused it. The last two characters, the
// record's line end, are cut off because the lines are saved as a list of strings.
std::string Line(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);
}

// An O1 of three runners with the win odds given (tenths).
std::string O1(char kind, const char* happyo, int tan1, int tan2, int tan3) {
  // Only the win odds vary between calls. The place odds follow from the slot: horse 3 sits in
  // slot 2 and gets 11 + 2 = 13 low and 20 + 2 = 22 high, the numbers the cache tests expect. A
  // kind of '0' makes a deleted line.
  JvRecordBuilder b("O1");
  b.Header(kind, "20240601").SetRaceId(kLoaderRaceId).Set("HappyoTime", happyo);
  b.Set("TorokuTosu", 3).Set("SyussoTosu", 3);
  b.Set("TansyoFlag", 7).Set("FukusyoFlag", 7).Set("WakurenFlag", 0).Set("FukuChakuBaraiKey", 2);
  const int tan[] = {tan1, tan2, tan3};
  for (int i = 0; i < 3; ++i) {
    // Slots count from 0 and horse numbers from 1.
    b.SetAt("OddsTansyoUmaban", i, i + 1).SetAt("OddsTansyoOdds", i, tan[i]);
    b.SetAt("OddsFukusyoUmaban", i, i + 1).SetAt("OddsFukusyoOddsLow", i, 11 + i);
    b.SetAt("OddsFukusyoOddsHigh", i, 20 + i);
  }
  return Line(b);
}

// A single wide pair, horses 1 and 2, at 1.5 to 1.9. The tests find it in slot 0 of the wide
// arrays.
std::string O3() {
  JvRecordBuilder b("O3");
  b.Header('1', "20240601").SetRaceId(kLoaderRaceId).Set("HappyoTime", "06011230");
  b.Set("TorokuTosu", 3).Set("SyussoTosu", 3).Set("WideFlag", 7);
  b.SetAt("OddsWideKumi", 0, 102).SetAt("OddsWideOddsLow", 0, 15).SetAt("OddsWideOddsHigh", 0, 19);
  return Line(b);
}

class OddsLoaderTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  std::string Key() const { return RaceIdToRaceKey(kLoaderRaceId); }
  void SetUp() override {
    odds_ = std::make_unique<TOddsData>();
    // Real-time files exist for record numbers 1 and 3 only, so an unmasked load can bring win,
    // place, bracket and wide odds but no others.
    ASSERT_TRUE(SaveStringsToFile({O1('1', "06011230", 25, 60, 41)}, RtOddsFilePath(kLoaderRaceId, 1)));
    ASSERT_TRUE(SaveStringsToFile({O3()}, RtOddsFilePath(kLoaderRaceId, 3)));
    series_ = {O1('1', "06011000", 30, 30, 30), O1('1', "06011100", 31, 32, 33),
               O1('0', "06011200", 99, 99, 99)};  // the deleted last line is never used
    ASSERT_TRUE(SaveStringsToFile(series_, JiOddsFilePath(kLoaderRaceId, 0)));
  }
  // Goes through the loader's own order of sources. Set bits in the mask leave parts out, so 0
  // asks for everything. The braces hold race kind, grade and class code.
  bool Load(uint8_t mask = 0, int runners = 3) {
    odds_->OddsMask = mask;
    return LoadRaceOdds(Key(), "0601", *odds_, {11, 'A', 5}, runners);
  }
  // Asks one source directly and returns 0 when it loaded, 1 when it gave nothing. It does not set
  // the mask itself.
  int From(int source) { return LoadRaceOddsFromSource(source, Key(), "0601", {11, 'A', 5}, 3, *odds_); }

  std::unique_ptr<TOddsData> odds_;
  // Kept as a member so that a test can change one line and save the whole series again.
  std::vector<std::string> series_;
};

TEST_F(OddsLoaderTest, IdentityAndFieldsOfMoreThan18) {
  // 19 runners is one too many: the load returns false and sets no odds flag, yet the race's
  // identity and its rates are filled in all the same.
  EXPECT_FALSE(Load(0, 19));
  EXPECT_EQ(odds_->RaceId, kLoaderRaceId);
  EXPECT_EQ(odds_->Grade, 'A');
  EXPECT_EQ(odds_->RaceKind, 11);
  EXPECT_EQ(odds_->ClassCode, 5);
  EXPECT_EQ(odds_->OddsFlags, 0);
  for (int b = 0; b < kBetTypes; ++b) {
    EXPECT_EQ(odds_->ReturnRates[b], TakeoutRate(b, kLoaderRaceId, 'A', 11));
    EXPECT_GT(odds_->ReturnRates[b], 0);
  }
  EXPECT_EQ(odds_->ReturnRateClass, GetReturnRateClass(Key(), 'A', 11));
}

TEST_F(OddsLoaderTest, RealtimeFilesAndTheMask) {
  // 251 is 255 - 4, so only the bit with value 4, wide, is clear and gets loaded.
  ASSERT_TRUE(Load(251));  // everything but wide left out
  EXPECT_EQ(odds_->OddsFlags, kOddsWide);
  EXPECT_EQ(odds_->OddsMask, 251);
  EXPECT_EQ(odds_->WideOddsLow[0], 15);
  EXPECT_EQ(odds_->WideOddsHigh[0], 19);
  EXPECT_EQ(odds_->TanOdds[1], 0);

  ASSERT_TRUE(Load(0));
  // The O1 sets the shared win, place and bracket flag although its own bracket flag is 0.
  EXPECT_EQ(odds_->OddsFlags, kOddsTanFukuWaku | kOddsWide);
  EXPECT_EQ(odds_->Sources[0], kSourceRealtime);
  // The last four digits are the 12:30 of the record's "06011230".
  EXPECT_EQ(odds_->Timings[0], "01230");
  EXPECT_EQ(odds_->TanOdds[2], 60);
  // The record sets no ranks, so they follow from the odds 25, 60 and 41: horse 1 is first, horse
  // 3 second, horse 2 third.
  EXPECT_EQ(odds_->TanNinki[1], 1);  // ranked from the odds
  EXPECT_EQ(odds_->TanNinki[3], 2);
  EXPECT_EQ(odds_->TanNinki[2], 3);
}

TEST_F(OddsLoaderTest, SwitchedOffSourcesAreNotRead) {
  SetOddsSourceEnabled(kSourceRealtime, false);
  ASSERT_TRUE(Load(0));
  EXPECT_EQ(odds_->Sources[0], kSourceSeries);  // the last usable series line
  // 33 is horse 3 at 11:00. The 12:00 line is deleted, so the loader steps back to the one before
  // it.
  EXPECT_EQ(odds_->TanOdds[3], 33);
  EXPECT_EQ(odds_->OddsFlags & kOddsWide, 0);
  // A switched-off source gives nothing even when asked for directly.
  EXPECT_EQ(From(kSourceRealtime), 1);
  SetOddsSourceEnabled(kSourceSeries, false);
  // With both off, no other source has odds for this race. The switches must go back on before the
  // next request.
  EXPECT_FALSE(Load(0));
  SetOddsSourceEnabled(kSourceRealtime, true);
  SetOddsSourceEnabled(kSourceSeries, true);
  EXPECT_EQ(From(kSourceRealtime), 0);
  EXPECT_EQ(From(kSourceMjh), 1);  // an outside tool: nothing
  EXPECT_EQ(From(99), 1);
}

TEST_F(OddsLoaderTest, ConditionsPickTheirSnapshot) {
  // A condition is a text of 34 digits. The first two name the method; "01" counts lines from the
  // start of the series, with the count in the four digits at 4.
  std::string cond(34, '0');
  cond.replace(0, 2, "01");
  cond.replace(4, 4, "0002");  // the second line from the first
  vlm().OddsFile.JikeiCond[2] = cond;
  // Reset first, so that the 2 found afterwards must come from this load.
  vlm().JikeiPickedIndex = 0;
  // Source 19 stands for condition 2 and 20 for condition 3. The second line is the 11:00 one,
  // where horse 2 has 32.
  ASSERT_EQ(From(19), 0);
  EXPECT_EQ(odds_->Sources[0], kSourcePickedSnapshot);
  EXPECT_EQ(odds_->TanOdds[2], 32);
  EXPECT_EQ(odds_->Timings[0], "01100");
  EXPECT_EQ(vlm().JikeiPickedIndex, 2);

  std::string other(34, '0');
  // Method "08" takes its odds from the source named in the last two digits, here 2, the real-time
  // files.
  other.replace(0, 2, "08");
  other.replace(32, 2, "02");  // another source: the real-time files
  vlm().OddsFile.JikeiCond[3] = other;
  ASSERT_EQ(From(20), 0);
  EXPECT_EQ(odds_->Sources[0], kSourceRealtime);
  other.replace(32, 2, "18");  // a condition naming a condition loads nothing
  vlm().OddsFile.JikeiCond[3] = other;
  EXPECT_EQ(From(20), 1);
  cond.replace(4, 4, "0003");  // the deleted line
  vlm().OddsFile.JikeiCond[2] = cond;
  // Counting does not skip the deleted third line: the request lands on it and gives nothing, with
  // no fallback to the second.
  EXPECT_EQ(From(19), 1);
}

TEST_F(OddsLoaderTest, BodyWeightsFromTheWeightRecord) {
  JvRecordBuilder wh("WH");
  wh.Header('1', "20240601").SetRaceId(kLoaderRaceId).Set("HappyoTime", "06011130");
  // One horse's raw fields beside the values they must become. The sign applies to the change, so
  // "-" and "010" give -10. Whenever no change is known it reads 999. Weights "999" and "000" both
  // load as 0, and only the state tells them apart.
  struct Entry {
    int horse;
    const char* weight;
    const char* sign;
    const char* change;
    int wantWeight, wantChange, wantState;
  } entries[] = {
      {1, "480", "+", "004", 480, 4, kWeightNormal},
      {2, "512", "-", "010", 512, -10, kWeightNormal},
      {3, "456", " ", "   ", 456, 999, kWeightNoPrevious},
      {4, "999", " ", "999", 0, 999, kWeightNotMeasured},
      {5, "000", " ", "   ", 0, 999, kWeightNone},
  };
  for (int i = 0; i < 5; ++i) {
    // Each horse takes 45 characters from position 74 on: three for the weight, one for the sign,
    // three for the change. The third entry thus starts at 74 + 90 = 164, with its sign at 167 and
    // its change at 168.
    wh.SetAt("Umaban", i, entries[i].horse).SetRaw(74 + 45 * i, entries[i].weight);
    wh.SetRaw(77 + 45 * i, entries[i].sign).SetRaw(78 + 45 * i, entries[i].change);
  }
  ASSERT_TRUE(SaveStringsToFile({Line(wh)}, BataijuTempPath(kLoaderRaceId)));
  ASSERT_TRUE(Load(0, 5));
  EXPECT_TRUE(odds_->OddsFlags & kOddsBodyWeight);
  for (const Entry& e : entries) {
    EXPECT_EQ(odds_->BodyWeight[e.horse], e.wantWeight) << e.horse;
    EXPECT_EQ(odds_->WeightChange[e.horse], e.wantChange) << e.horse;
    EXPECT_EQ(odds_->WeightState[e.horse], e.wantState) << e.horse;
  }
  // With its own bit in the mask, the weight part is left out although the file is still there.
  ASSERT_TRUE(Load(kOddsBodyWeight, 5));
  EXPECT_FALSE(odds_->OddsFlags & kOddsBodyWeight);
}

TEST_F(OddsLoaderTest, OddsCsvRoundTrip) {
  auto written = std::make_unique<TOddsData>();
  written->RunnerCount = 5;
  written->Timings[0] = "01230";
  for (int h = 1; h <= 5; ++h) {
    written->TanOdds[h] = 20 + 7 * h;
    written->FukuOddsLow[h] = 10 + h;
    written->FukuOddsHigh[h] = 30 + h;
  }
  // The running number gives every combination a value of its own, so an entry read back into the
  // wrong slot cannot match by chance.
  int v = 10;
  for (int a = 1; a <= 5; ++a) {
    for (int b = 1; b <= 5; ++b) {
      if (a == b) continue;
      // Exacta pairs are ordered, so all 20 pairs of five horses are filled. The a > b test then
      // leaves the 10 unordered pairs for quinella and wide, and the inner loop makes the trios
      // with a < b < c. No trifecta odds are set, which is why their flag is missing from the
      // flags expected below.
      written->UmatanOdds[UmatanPairIndex(a, b)] = v++;
      if (a > b) continue;
      written->UmarenOdds[UmarenPairIndex(a, b)] = v++;
      written->WideOddsLow[UmarenPairIndex(a, b)] = v++;
      written->WideOddsHigh[UmarenPairIndex(a, b)] = v++;
      for (int c = b + 1; c <= 5; ++c) written->SanrenpukuOdds[SanrenpukuIndex(a, b, c)] = 1000 + v++;
    }
  }
  written->WakurenOdds[WakuPairIndex(1, 2)] = 123;
  written->WakurenOdds[WakuPairIndex(4, 5)] = 4567;
  const std::string folder = vlm().VelmorDir + "CSV/";
  vlm().CsvOutputDir = folder;
  auto other = std::make_unique<TOddsData>();
  // Another race comes first in the file, so the reader has to find its own by key. Taking the
  // first block would give 99 for horse 1.
  other->RunnerCount = 2;
  other->TanOdds[1] = 99;
  const std::string text = OddsCsvRaceText(RaceIdToRaceKey("2024060105030810"), {}, *other, 3, "1200") +
                           OddsCsvRaceText(Key(), {"A", "B"}, *written, 3, "1300");
  // The last two characters are cut off, so the final row has no line end and must still be read.
  ASSERT_TRUE(SaveTextFile(folder + "OD240601.CSV", text.substr(0, text.size() - 2)));

  ASSERT_EQ(From(kSourceCsv), 0);
  const TOddsData& read = *odds_;
  EXPECT_EQ(read.OddsFlags, kOddsTanFukuWaku | kOddsUmaren | kOddsWide | kOddsUmatan | kOddsSanrenpuku);
  EXPECT_EQ(read.Sources[4], kSourceCsv);
  // The timing is the one stored in the written odds, not the "1300" passed along with them.
  EXPECT_EQ(read.Timings[0], "01230");
  EXPECT_EQ(read.TanOdds, written->TanOdds);
  EXPECT_EQ(read.FukuOddsLow, written->FukuOddsLow);
  EXPECT_EQ(read.FukuOddsHigh, written->FukuOddsHigh);
  EXPECT_EQ(read.WakurenOdds, written->WakurenOdds);
  EXPECT_EQ(read.UmarenOdds, written->UmarenOdds);
  EXPECT_EQ(read.WideOddsLow, written->WideOddsLow);
  EXPECT_EQ(read.WideOddsHigh, written->WideOddsHigh);
  EXPECT_EQ(read.UmatanOdds, written->UmatanOdds);
  EXPECT_EQ(read.SanrenpukuOdds, written->SanrenpukuOdds);

  // The settings switch keeps the CSV out of the loader's order; the
  // in-memory switch out of everything.
  SetOddsSourceEnabled(kSourceRealtime, false);
  SetOddsSourceEnabled(kSourceSeries, false);
  vlm().MainWindow.WindowFlag.Set(24, '0');
  EXPECT_FALSE(Load(0, 5));
  vlm().MainWindow.WindowFlag.Set(24, '1');
  EXPECT_TRUE(Load(0, 5));
  SetOddsSourceEnabled(kSourceCsv, false);
  EXPECT_EQ(From(kSourceCsv), 1);
}

TEST_F(OddsLoaderTest, AConditionsColumnReadsThatConditionWhateverTimingIsInForce) {
  std::string second(34, '0');
  // Method "02" counts back from the end, with the count in the four digits at 8. The deleted
  // 12:00 line counts as the first, so "0002" is the 11:00 line.
  second.replace(0, 2, "02");
  second.replace(8, 4, "0002");  // the line before the last
  vlm().OddsFile.JikeiCond[2] = second;
  vlm().JikeiCondNo = 0;  // the ad-hoc choice of the odds window, unset
  vlm().JikeiStartMinutes = 5;
  // With no condition in force the plain call gives 0 even for slot 2. That empty answer may stay
  // in the slot, so the cache is cleared before the next request.
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 2, 2, 0, 3, "1000").value, 0);
  ClearOddsCache();
  const CachedOdds win = GetTanFukuOddsAtCondition(Key(), "0601", 2, 2, 0, 3, "10:00");
  EXPECT_EQ(win.value, 32);
  // The argument after the horse picks the item: 0 is win, 1 place low and 2 place high. Horse 3
  // has 20 + 2 = 22.
  EXPECT_EQ(GetTanFukuOddsAtCondition(Key(), "0601", 2, 3, 2, 3, "10:00").value, 22);
  // The user's choice is put back.
  EXPECT_EQ(vlm().JikeiCondNo, 0);
  EXPECT_EQ(vlm().JikeiStartMinutes, 5);
}

// A race's horses at a condition at once: what each asked alone gives,
// for every item, and nothing outside conditions 1-4 or for a bad key.
TEST_F(OddsLoaderTest, ARaceAtAConditionGivesEveryHorseAsAskedAlone) {
  std::string second(34, '0');
  second.replace(0, 2, "02");
  second.replace(8, 4, "0002");
  vlm().OddsFile.JikeiCond[2] = second;
  vlm().JikeiCondNo = 0;
  vlm().JikeiStartMinutes = 5;
  for (int item : {0, 1, 2}) {
    // Cleared before the race call and again before the single calls, so neither side just repeats
    // what the other left in the cache.
    ClearOddsCache();
    const RaceCachedOdds all = GetRaceOddsAtCondition(Key(), "0601", 2, item, 3, "10:00");
    EXPECT_EQ(vlm().JikeiCondNo, 0);
    EXPECT_EQ(vlm().JikeiStartMinutes, 5);
    ClearOddsCache();
    // Horse 0 and the numbers above the three runners are compared too, so the whole-race answer
    // must agree for empty slots as well.
    for (int h = 0; h <= 28; ++h) {
      const CachedOdds one = GetTanFukuOddsAtCondition(Key(), "0601", 2, h, item, 3, "10:00");
      EXPECT_EQ(all[static_cast<size_t>(h)].value, one.value) << item << " " << h;
      EXPECT_EQ(all[static_cast<size_t>(h)].ninki, one.ninki) << item << " " << h;
    }
    // Only the win odds are held against a known number here; for the place items the comparison
    // above does the work.
    EXPECT_EQ(all[2].value, item == 0 ? 32 : all[2].value);
  }
  EXPECT_EQ(GetRaceOddsAtCondition(Key(), "0601", 0, 0, 3, "10:00")[2].value, 0);
  EXPECT_EQ(GetRaceOddsAtCondition(Key(), "0601", 5, 0, 3, "10:00")[2].value, 0);
  EXPECT_EQ(GetRaceOddsAtCondition("bad", "0601", 2, 0, 3, "10:00")[2].value, 0);
}

TEST_F(OddsLoaderTest, TheOddsCacheKeepsARaceUntilCleared) {
  std::string last(34, '0');
  last.replace(0, 2, "02");
  last.replace(8, 4, "0001");  // the last line: the deleted one, so nothing
  vlm().OddsFile.JikeiCond[1] = last;
  vlm().JikeiCondNo = 1;
  // Counting back by one lands on the deleted line, which gives 0. The cache must be cleared
  // before the corrected condition can take effect.
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 2, 0, 3, "1000").value, 0);
  ClearOddsCache();
  last.replace(8, 4, "0002");
  vlm().OddsFile.JikeiCond[1] = last;
  const CachedOdds win = GetTanFukuOdds(Key(), "0601", 1, 2, 0, 3, "1000");
  EXPECT_EQ(win.value, 32);
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 3, 1, 3, "1000").value, 13);
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 3, 2, 3, "1000").value, 22);
  // The file changes: the slot still holds what it read.
  series_[1] = O1('1', "06011100", 50, 50, 50);
  ASSERT_TRUE(SaveStringsToFile(series_, JiOddsFilePath(kLoaderRaceId, 0)));
  // Slot 1 answers from memory with the old 32. Slot 2 has not been read yet, so it goes to the
  // changed file and gives 50 under the same condition 1. Only clearing makes slot 1 read again.
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 2, 0, 3, "1000").value, 32);
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 2, 2, 0, 3, "1000").value, 50);  // another slot
  ClearOddsCache();
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 2, 0, 3, "1000").value, 50);
  // Method 8: the odds of another source.
  std::string source(34, '0');
  source.replace(0, 2, "08");
  source.replace(32, 2, "02");
  vlm().OddsFile.JikeiCond[1] = source;
  ClearOddsCache();
  // The real-time file has 60 for horse 2, the longest of its three win odds, hence rank 3.
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 2, 0, 3, "1000").value, 60);
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 2, 0, 3, "1000").ninki, 3);
  // Bad arguments and slot 0.
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 5, 2, 0, 3, "1000").value, 0);
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 1, 29, 0, 3, "1000").value, 0);
  EXPECT_EQ(GetTanFukuOdds("bad", "0601", 1, 2, 0, 3, "1000").value, 0);
  EXPECT_EQ(GetTanFukuOdds(Key(), "0601", 0, 2, 0, 3, "1000").value, 0);
  ASSERT_FALSE(env_.messenger().texts().empty());
  // The last text sent must join the month and day, the race key and the time with slashes.
  EXPECT_EQ(env_.messenger().texts().back(), "0601/" + Key() + "/1000");
}

}  // namespace
}  // namespace zelq
