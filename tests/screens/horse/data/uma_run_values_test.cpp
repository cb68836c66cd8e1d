// What the horse data window takes from the stores for a run: the race item
// cache of lap and runner texts, the payouts of a placed run, the external
// index and mining values, the lap column and lap colours, speeds and the
// class-demotion test. Runs are crafted in a card's runner row over small
// stored races; a counting reader between the window and the store shows
// what is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_run_payouts.h"
#include "screens/horse/data/uma_run_reader.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/run_of_runner_id.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/added_times_lap_row.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Three meetings of ten days fill 30 races; ItemRaceId relies on this when it splits n into its
// tens and units.
constexpr int kItemRaces = 30;
// The laps of every item race (1600 m), as the race record holds them.
constexpr int kItemLaps[] = {123, 115, 110, 112, 118, 120, 119, 121};
// The laps are held in tenths of a second, so 123 reads 12.3. Eight laps of 200 m make up the 1600
// m.
constexpr const char* kItemLapText = "12.3-11.5-11.0-11.2-11.8-12.0-11.9-12.1";

// A builder error is reported here, with its text, before the record reaches the store. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
std::string Built(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Race n of the item races: 東京 2023, meetings 1-3, days 1-10, 11R.
std::string ItemRaceId(int n) {
  // Race 0 is 2023040105010111 and race 29 is 2023061005031011. The tens of n choose month and
  // meeting, the units choose the day, so a higher n is a later race.
  return StrFormat("2023%2.2d%2.2d05%2.2d%2.2d11", 4 + n / 10, 1 + n % 10, n / 10 + 1, n % 10 + 1);
}

// Three of the readers count the call and pass it on to the real one, so the tests see true values
// together with the number of reads. LoadUmaRaceRecord is different: it answers true without
// asking the store.
class CountingReader : public UmaRunReader {
 public:
  RacePaceTexts GetRacePaceText(std::string_view raceKey, bool interpolate) override {
    ++pace;
    return UmaRunReader::GetRacePaceText(raceKey, interpolate);
  }
  std::string GetRaceUmaItem(std::string_view id, std::string_view horse, int item) override {
    ++items;
    return UmaRunReader::GetRaceUmaItem(id, horse, item);
  }
  std::string GetJraRaceData(std::string_view raceKey, int selector) override {
    ++races;
    return UmaRunReader::GetJraRaceData(raceKey, selector);
  }
  bool LoadUmaRaceRecord(std::string_view, std::string_view runnerKey) override {
    // Keeps the runner keys in the order asked. With the fixed answer true, the result of the
    // demotion test depends on the window's own rule alone.
    asked.emplace_back(runnerKey);
    return true;
  }
  int pace = 0, items = 0, races = 0;
  std::vector<std::string> asked;
};

class FakeRunView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// The item races are stored once for the suite.
class UmaRunValuesTest : public ::testing::Test {
 protected:
  // Writing 30 races with two runners each is done once; the tests share this store. A test that
  // dispatches a record of its own changes it for the tests that run later, so such records must
  // not disturb what others expect.
  static void SetUpTestSuite() {
    env_ = new test::TestVlm;
    for (int n = 0; n < kItemRaces; ++n) {
      const std::string id = ItemRaceId(n);
      JvRecordBuilder ra("RA");
      ra.Header('7', "20231231")
          .SetRaceId(id)
          .Set("Kyori", 1600)
          .Set("TrackCD", 11)
          .Set("TorokuTosu", 2);
      ra.Set("SyussoTosu", 2).Set("SyubetuCD", 13).SetAt("JyokenCD", 4, 999);
      for (size_t k = 0; k < std::size(kItemLaps); ++k)
        ra.SetAt("LapTime", static_cast<int>(k), kItemLaps[k]);
      ASSERT_GT(Vlm().DispatchRecord(Built(ra)), 0);
      for (int h = 1; h <= 2; ++h) {
        JvRecordBuilder se("SE");
        se.Header('7', "20231231").SetRaceId(id).Set("Wakuban", h).Set("Umaban", h);
        se.Set("KettoNum", h == 1 ? "2019103001" : "2019103002").Set("Bamei", SJ(u8"ゼルクラップ"));
        se.Set("BanusiCode", 123).Set("BanusiName", SJ(u8"ゼルク馬主")).Set("KakuteiJyuni", h);
        // 1 minute 34.56 and rank 2, the values the mining test reads back through the window.
        se.Set("DMTime", 13456).Set("DMJyuni", 2);
        ASSERT_GT(Vlm().DispatchRecord(Built(se)), 0);
      }
    }
    // As after the dispatches in the tests below, the store files are closed before anything is
    // read.
    Vlm().CloseStoreFiles();
  }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }
  // Each test starts from a new root and a card with one runner and no runs. Runs are to be filled
  // in before Open(), because opening already reads the newest ones.
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    root_ = Vlm().History.AddRoot("root", 0);
    card_.kind = kCardNormal;
    card_.ownNode = root_;
    card_.runnerCount = 1;
    card_.runners.assign(1, O_UD{});
    // The card holds the code without the century: 19103001 is the horse stored under 2019103001.
    card_.runners[0].OUIndex.UXCode = "19103001";
  }
  // The horse's runs: the item races as horse 1, loaded.
  void ItemRuns() {
    auto& runs = card_.runners[0].OURuns;
    runs.clear();
    // Runs stand newest first, so run i is race 29 - i: run 0 is race 29 and run 29 is race 0. The
    // race id and horse number 01 make the runner id, and the end entry closes the list at index
    // 30.
    for (int n = kItemRaces - 1; n >= 0; --n) runs.push_back(LoadedRun(ItemRaceId(n) + "01"));
    runs.push_back(MakeEndEntry());
  }
  // Marks the run as loaded, so its texts may be asked for without a load first. A mining time of
  // -1 means not read yet and lets the first request go to the store. Static, so that lambdas
  // without a capture can call it.
  static OS_UD LoadedRun(const std::string& runnerId) {
    OS_UD r = MakeRunOfRunnerId(runnerId);
    r.OSStatus = kRunLoaded;
    r.OSTorokuTosu = 2;
    r.OSMiningTime = -1;
    r.OSTmScore = -1;
    return r;
  }
  // The window on the card's runner, reading through `reader_`.
  UmaDataScreen& Open() {
    screen_ = std::make_unique<UmaDataScreen>(view_);
    // The reader is set before the card is opened, so that reads made while opening pass through
    // it and are counted too.
    screen_->SetRunReader(&reader_);
    EXPECT_TRUE(screen_->OpenCardUma(card_, 1));
    return *screen_;
  }

  static test::TestVlm* env_;
  WindowHistory::NodeId root_ = 0;
  RaceCard card_;
  FakeRunView view_;
  CountingReader reader_;
  // Declared last and therefore destroyed first, while the card, the view and the reader it was
  // given still exist.
  std::unique_ptr<UmaDataScreen> screen_;
};

test::TestVlm* UmaRunValuesTest::env_ = nullptr;

TEST_F(UmaRunValuesTest, DrawingReadsEachRaceOnceAndARepaintNothing) {
  ItemRuns();
  UmaDataScreen& s = Open();
  const std::string owner = "000123" + SJ(u8"ゼルク馬主");
  // The second pass asks for the same texts as the first, and the counts stay at 30: the texts
  // come from the cache. Laps and last laps together cost one pace read for a race.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kItemRaces; ++i) {
      EXPECT_EQ(s.RaceItemText(i, kRaceItemLaps), kItemLapText) << i;
      EXPECT_TRUE(s.RaceItemText(i, kRaceItemOwner).starts_with(owner)) << i;
      // The last five laps come with the laps.
      EXPECT_EQ(s.RaceItemText(i, kRaceItemLastLaps), "11.2-11.8-12.0-11.9-12.1");
    }
    EXPECT_EQ(reader_.pace, kItemRaces) << pass;
    EXPECT_EQ(reader_.items, kItemRaces) << pass;
  }
  // 60 reads leave 150 entries, five for each race, so a read stores more than the text it was
  // made for.
  EXPECT_EQ(s.RaceItems().size(), static_cast<size_t>(kItemRaces * 5));
  // An entry is its key followed directly by the text. The key has 22 characters: 16 of the race
  // id, then 00 and LP01. Run 0 is drawn first, so race 29 stands in front.
  EXPECT_TRUE(s.RaceItems().Entries().front().starts_with(ItemRaceId(kItemRaces - 1) + "00LP01" +
                                                          kItemLapText));
  // Another lap correction reads the laps again, and only them.
  s.SetFlag(uma_flag::kLapCorrect, !s.Flag(uma_flag::kLapCorrect));
  for (int i = 0; i < kItemRaces; ++i) {
    s.RaceItemText(i, kRaceItemLaps);
    s.RaceItemText(i, kRaceItemOwner);
  }
  // 30 more pace reads make 60, while the owner texts, which do not depend on the correction,
  // still come from the cache.
  EXPECT_EQ(reader_.pace, 2 * kItemRaces);
  EXPECT_EQ(reader_.items, kItemRaces);
  // Another horse shown starts empty.
  s.ShowUma();
  EXPECT_EQ(s.RaceItems().size(), 0u);
}

TEST_F(UmaRunValuesTest, NoTextOutsideTheRunsForOtherKindsAndUnreadRuns) {
  ItemRuns();
  UmaDataScreen& s = Open();
  // (Opening a card runner reads its newest runs for its notes.)
  card_.runners[0].OURuns[1].OSStatus = kRunNotLoaded;
  const struct {
    int run, kind;
  } cases[] = {{-1, kRaceItemLaps},
               {kItemRaces, kRaceItemLaps},
               {kItemRaces + 1, kRaceItemOwner},
               {0, 0},
               {0, 5},
               {0, 10},
               {0, 16},
               {1, kRaceItemLaps},
               {1, kRaceItemJockey}};
  // Run 30 is the end entry and run 31 lies behind the list; 0, 5, 10 and 16 are not valid kinds;
  // run 1 is not loaded. The counts of 0 below show that all of them are turned away before a
  // read.
  for (const auto& c : cases)
    EXPECT_EQ(s.RaceItemText(c.run, c.kind), "") << c.run << " " << c.kind;
  EXPECT_EQ(reader_.pace + reader_.items, 0);
}

TEST(RaceItemCacheTest, StopsAddingAtTenThousandEntries) {
  RaceItemCache cache;
  // The loop runs to 10000 inclusive and so makes 10001 adds, one more than the cache takes. %22d
  // pads each number to the 22 characters of a real key.
  for (int i = 0; i <= 10000; ++i) cache.Add(StrFormat("%22d", i), "v" + std::to_string(i));
  EXPECT_EQ(cache.size(), kRaceItemCacheMax);
  // Key 9999 is the last one taken. Key 10000 is dropped, and no older entry makes room for it.
  EXPECT_EQ(cache.Find(StrFormat("%22d", 9999)).value_or("-"), "v9999");
  EXPECT_FALSE(cache.Find(StrFormat("%22d", 10000)).has_value());
  // The first value of a key stays.
  cache.Clear();
  cache.Add(
      "2023041005010111"
      "00LP01",
      "a");
  cache.Add(
      "2023041005010111"
      "00LP01",
      "b");
  EXPECT_EQ(cache
                .Find("2023041005010111"
                      "00LP01")
                .value_or("-"),
            "a");
}

// A payout record of a race: win, place, bracket, quinella, exacta, trio and
// trifecta entries as given, the rest blank.
struct PayoutRecord {
  const char* raceId;
  // Each pair is a combination and its payout; the place in the list becomes the index of the
  // entry in the record.
  std::vector<std::pair<const char*, int>> tan, fuku, waku, umaren, umatan, sanfuku, santan;
};

std::string HrOf(const PayoutRecord& p) {
  JvRecordBuilder b("HR");
  b.Header('2', "20240101").SetRaceId(p.raceId).Set("TorokuTosu", 16).Set("SyussoTosu", 16);
  // Fills two parallel fields, so combination i and payout i belong together. Entries beyond the
  // list are not set.
  auto put = [&](const char* kumi, const char* pay,
                 const std::vector<std::pair<const char*, int>>& e) {
    for (size_t i = 0; i < e.size(); ++i) {
      b.SetAt(kumi, static_cast<int>(i), e[i].first).SetAt(pay, static_cast<int>(i), e[i].second);
    }
  };
  put("PayTansyoKumi", "PayTansyoPay", p.tan);
  put("PayFukusyoKumi", "PayFukusyoPay", p.fuku);
  put("PayWakurenKumi", "PayWakurenPay", p.waku);
  put("PayUmarenKumi", "PayUmarenPay", p.umaren);
  put("PayUmatanKumi", "PayUmatanPay", p.umatan);
  put("PaySanrenpukuKumi", "PaySanrenpukuPay", p.sanfuku);
  put("PaySanrentanKumi", "PaySanrentanPay", p.santan);
  return Built(b);
}

// 1st horse 5 and horse 3 (dead heat, gates 3 and 2), 3rd horse 7 (gate 4).
PayoutRecord DeadHeat(const char* raceId) {
  // With two winners there are two win entries, and the exacta and trifecta are paid in both
  // orders. The bracket 23 joins gates 2 and 3. The second trio entry is blank with payout 0 and
  // must not match a horse.
  return {raceId,
          {{"03", 250}, {"05", 310}},
          {{"03", 120}, {"05", 130}, {"07", 200}},
          {{"23", 900}},
          {{"0305", 1500}},
          {{"0305", 2100}, {"0503", 2200}},
          {{"030507", 3300}, {"   ", 0}},
          {{"030507", 9900}, {"050307", 9800}}};
}

TEST_F(UmaRunValuesTest, PayoutsOfTheBetsAPlacedRunWasIn) {
  // The expected payouts follow from horse, gate and order. In the dead heat both horses have
  // order 1, and the ordered bets tell them apart: horse 3 gets exacta 0305 with 2100, horse 5
  // gets 0503 with 2200. Horse 7 is third in both trifectas and takes the first, 9900.
  struct Case {
    const char* what;
    const char* raceId;
    int horse, gate, order;
    int tan, fuku, waku, umaren, umatan, sanfuku, santan;
    uint8_t flags;
  } cases[] = {
      {"dead heat, first entry", "2024060105030111", 3, 2, 1, 250, 120, 900, 1500, 2100, 3300, 9900,
       0x01},
      {"dead heat, second entry", "2024060105030111", 5, 3, 1, 310, 130, 900, 1500, 2200, 3300,
       9800, 0x01},
      {"3rd: place and trio only", "2024060105030111", 7, 4, 3, 0, 200, 0, 0, 0, 3300, 9900, 0x01},
      {"4th: nothing", "2024060105030111", 9, 5, 4, 0, 0, 0, 0, 0, 0, 0, 0x01},
      {"2001: no exacta, trio, trifecta", "2001060105030111", 5, 3, 1, 310, 130, 900, 1500, 0, 0, 0,
       0x01},
      {"2003: no trifecta", "2003060105030111", 5, 3, 1, 310, 130, 900, 1500, 2200, 3300, 0, 0x01},
      {"2006 race 11: trifecta", "2006060105030111", 5, 3, 1, 310, 130, 900, 1500, 2200, 3300, 9800,
       0x01},
      {"2006 race 8: no trifecta", "2006060105030108", 5, 3, 1, 310, 130, 900, 1500, 2200, 3300, 0,
       0x01},
      {"2009 race 8: trifecta", "2009060105030108", 5, 3, 1, 310, 130, 900, 1500, 2200, 3300, 9800,
       0x01},
  };
  // The same payouts are stored under every race id, so a bet that reads 0 in an earlier year is
  // left out because of the id: its year, and in 2006 its race number too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(Vlm().DispatchRecord(HrOf(DeadHeat(c.raceId))), 0);
    Vlm().CloseStoreFiles();
    OS_UD run = LoadedRun(std::string(c.raceId) + StrFormat("%2.2d", c.horse));
    // Gate and finishing order have to be in the run before the payouts are read, as the entries
    // are matched against them.
    run.OSWakuban = static_cast<uint8_t>(c.gate);
    run.OSKakutei = static_cast<uint8_t>(c.order);
    ASSERT_TRUE(ReadRunPayouts(Vlm().GetJraRaceData(RunRaceKey(run), 99), run));
    EXPECT_EQ(run.OSPayTan, c.tan);
    EXPECT_EQ(run.OSPayFuku, c.fuku);
    EXPECT_EQ(run.OSPayWaku, c.waku);
    EXPECT_EQ(run.OSPayUmaren, c.umaren);
    EXPECT_EQ(run.OSPayUmatan, c.umatan);
    EXPECT_EQ(run.OSPaySanfuku, c.sanfuku);
    EXPECT_EQ(run.OSPaySantan, c.santan);
    // The mask keeps the low three bits, so the other bits of the flags are not tested here.
    EXPECT_EQ(run.OSPayFlags & 0x07, c.flags);
  }
  // A record that is not a payout record reads nothing.
  OS_UD run = LoadedRun("202406010503011105");
  run.OSKakutei = 1;
  // 77 is a marker: if a refused record cleared or wrote the win payout, it would be gone at the
  // end.
  run.OSPayTan = 77;
  EXPECT_FALSE(ReadRunPayouts(Vlm().GetJraRaceData("05240101", 0), run));
  EXPECT_FALSE(ReadRunPayouts("", run));
  EXPECT_EQ(run.OSPayTan, 77);
}

TEST_F(UmaRunValuesTest, LoadRunPayoutsReadsOncePerPlacedRun) {
  ASSERT_GT(Vlm().DispatchRecord(HrOf(DeadHeat("2024060105030111"))), 0);
  Vlm().CloseStoreFiles();
  auto& runs = card_.runners[0].OURuns;
  runs = {LoadedRun("202406010503011105"), LoadedRun("202406010503011109"), MakeEndEntry()};
  runs[0].OSKakutei = 1;
  runs[0].OSWakuban = 3;
  runs[1].OSKakutei = 4;
  UmaDataScreen& s = Open();
  // The first call reads the record and finds 310, the win payout of horse 5. The second call for
  // the same run, the fourth place and the end entry add no read, so the count stays at 1.
  s.LoadRunPayouts(0);
  EXPECT_EQ(reader_.races, 1);
  EXPECT_EQ(s.Horse().OURuns[0].OSPayTan, 310);
  s.LoadRunPayouts(0);
  s.LoadRunPayouts(1);  // 4th
  s.LoadRunPayouts(2);  // the end entry
  EXPECT_EQ(reader_.races, 1);
}

// The external index over "EXT/idx.txt" of the data folder (race keys,
// values of horses 1 and 2 in tenths), definition 1 of the list; definition 2 names a
// file that is not there.
class UmaExtIndexTest : public UmaRunValuesTest {
 protected:
  void SetUp() override {
    UmaRunValuesTest::SetUp();
    // The title is trimmed to "Speed", and %FD stands for the data folder, here DATA under the
    // test directory, where the file is written next.
    Marks().ExtIndexList = {" Speed ,%FD/EXT/idx.txt,0,0,1,3,0", "Gone,%FD/EXT/gone.txt,0,0,1,0,0"};
    Marks().ExtIndexSlots = {};
    // 05231111 is place 05, year 23, meeting 1, day 1, race 11 and so race 0; 05231211 is race 1,
    // a day later. Race 0 gives horse 1 the value 7 behind horse 2's 8, race 1 gives it 9 ahead of
    // 4.
    test::WriteAll(env_->dir() / "DATA" / "EXT" / "idx.txt", "05231111,7,8\r\n05231211,9,4\r\n");
    // The number of a slot counts definitions from 1: slot 0 uses the first, slot 2 the second. 0
    // in slot 1 selects mining, and 5 in slot 3 points past the list of two.
    Shared().UmaData.IndexNo = {1, 0, 2, 5};
    Shared().UmaData.WindowFlag.SetOn(uma_flag::kExtIndex, true);
    Shared().MainWindow.WindowFlag.SetOn(77, false);  // mining from the runner records
    ItemRuns();
  }
  // Every call passes rank_ for the rank, so a test can check it right after the value.
  int32_t Value(UmaDataScreen& s, int run, int slot) { return s.ExtIndexValue(run, slot, &rank_); }
  int rank_ = 0;
};

// Neighbouring items share a slot: 105 and 106 both give 1. Items without a slot, such as 33 and
// 111, give 0 just like 70 and 71, so the result alone does not tell whether an item belongs to an
// index.
TEST_F(UmaExtIndexTest, SlotsOfTheItems) {
  const struct {
    int item, slot;
  } cases[] = {{70, 0},  {71, 0},  {105, 1}, {106, 1}, {107, 2},
               {108, 2}, {109, 3}, {110, 3}, {33, 0},  {111, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(UmaDataScreen::ExtIndexSlotOfItem(c.item), c.slot) << c.item;
}

TEST_F(UmaExtIndexTest, ValuesTitlesAndRanks) {
  UmaDataScreen& s = Open();
  const int last = kItemRaces - 1;   // run 29 is race 0 ("05231111"), run 28 race 1
  // The file's 7 is returned as 70. Horse 2 has 8 in this race, so horse 1 ranks second; higher
  // values rank first.
  EXPECT_EQ(Value(s, last, 0), 70);  // tenths
  EXPECT_EQ(rank_, 2);
  EXPECT_EQ(s.ExtSlotTitle(0), "Speed");
  EXPECT_EQ(s.ExtSlotKind(0), 3);
  EXPECT_EQ(Value(s, last - 1, 0), 90);
  EXPECT_EQ(rank_, 1);
  // The header asks for the title only.
  EXPECT_EQ(Value(s, -1, 0), kExtIndexNone);
  EXPECT_EQ(s.ExtSlotTitle(0), "Speed");
  // No line of the race: no value; a missing file: -999998.
  EXPECT_EQ(Value(s, 0, 0), kExtIndexNone);
  EXPECT_EQ(Value(s, last, 2), kExtIndexMissing);
  EXPECT_EQ(s.ExtSlotTitle(2), "Gone");
  // A definition that cannot be loaded: no title, no value.
  EXPECT_EQ(Value(s, last, 3), kExtIndexNone);
  EXPECT_EQ(s.ExtSlotTitle(3), "");
  // Slots beyond the settings and beyond the ten.
  EXPECT_EQ(Value(s, last, 4), kExtIndexNone);
  EXPECT_EQ(Value(s, last, 10), kExtIndexNone);
  // The rank was 1 after the last value found; requests without a value set it back to 0, so an
  // old rank is not left standing.
  EXPECT_EQ(rank_, 0);
  // The switch off: no value in any slot, and no title.
  s.SetFlag(uma_flag::kExtIndex, false);
  // The loop includes slot 1, so the switch turns off mining as well as the file indices.
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(Value(s, last, slot), kExtIndexNone) << slot;
    EXPECT_EQ(s.ExtSlotTitle(slot), "") << slot;
  }
}

TEST_F(UmaExtIndexTest, MiningIsReadOncePerRun) {
  UmaDataScreen& s = Open();
  // The time is kept in hundredths of a second: one minute is 6000, and 34.56 seconds add 3456.
  EXPECT_EQ(Value(s, 0, 1), 6000 + 3456);  // "13456": 1 minute 34.56
  EXPECT_EQ(rank_, 2);
  EXPECT_EQ(s.ExtSlotTitle(1), SJ(u8"マイニング"));
  EXPECT_EQ(s.ExtSlotKind(1), 2);
  // A newer runner record does not reach a run read already.
  JvRecordBuilder se("SE");
  se.Header('7', "20240105")
      .SetRaceId(ItemRaceId(kItemRaces - 1))
      .Set("Wakuban", 1)
      .Set("Umaban", 1);
  se.Set("KettoNum", "2019103001").Set("Bamei", SJ(u8"ゼルクラップ")).Set("KakuteiJyuni", 1);
  se.Set("DMTime", 20000).Set("DMJyuni", 1);
  ASSERT_GT(Vlm().DispatchRecord(Built(se)), 0);
  Vlm().CloseStoreFiles();
  // Run 0 is race 29, whose record was just replaced. The old time comes back because the run
  // keeps what was read, and the direct call of LoadRunMining does not read again either.
  EXPECT_EQ(Value(s, 0, 1), 6000 + 3456);
  s.LoadRunMining(0);
  EXPECT_EQ(s.Horse().OURuns[0].OSMiningTime, 6000 + 3456);
  // A run not read yet reads the new record.
  EXPECT_EQ(Value(s, 1, 1), 6000 + 3456);
  // Run 1 above is race 28, whose record is unchanged. To see the new time, run 0 is put back to
  // -1, the mark of a run not read; the next request then finds 20000, two minutes, and rank 1.
  OS_UD& fresh = s.Horse().OURuns[0];
  fresh.OSMiningTime = -1;
  fresh.OSMiningRank = 0;
  EXPECT_EQ(Value(s, 0, 1), 2 * 6000);
  EXPECT_EQ(rank_, 1);
}

TEST_F(UmaExtIndexTest, TheDetailMessageOfACell) {
  UmaDataScreen& s = Open();
  // Counting starts from the messages already there, because the environment is shared by the
  // suite.
  const size_t said = env_->messenger().texts().size();
  const std::string file = (env_->dir() / "DATA" / "EXT" / "idx.txt").string();
  EXPECT_EQ(
      s.ShowExtIndexInfo(kItemRaces - 1, 0),
      SJ(u8"このレースに対応する外部指数ファイル\r\n") + file + SJ(u8"\r\n数値 : 70\r\n順位 : 2"));
  const std::string gone = (env_->dir() / "DATA" / "EXT" / "gone.txt").string();
  EXPECT_EQ(s.ShowExtIndexInfo(kItemRaces - 1, 2),
            SJ(u8"このレースに対応する外部指数ファイル\r\n") + gone +
                SJ(u8"\r\n(該当するファイルが見つかりません)"));
  EXPECT_EQ(s.ShowExtIndexInfo(0, 10), SJ(u8"指数の指定が以上です : 10"));
  // One message for each of the three calls: the value, the missing file and the slot that does
  // not exist. The text returned is the one checked; the count shows that it was put on screen
  // too.
  ASSERT_EQ(env_->messenger().texts().size(), said + 3);
  // Mining slots, the end entry and the switch off show nothing.
  EXPECT_EQ(s.ShowExtIndexInfo(0, 1), "");
  EXPECT_EQ(s.ShowExtIndexInfo(kItemRaces, 0), "");
  s.SetFlag(uma_flag::kExtIndex, false);
  EXPECT_EQ(s.ShowExtIndexInfo(0, 0), "");
  EXPECT_EQ(env_->messenger().texts().size(), said + 3);
}

TEST_F(UmaRunValuesTest, TheLapColumnGrowsWithCentralFlatRunsOnly) {
  // With just the end entry on the card, no run of the horse can widen the column before the test
  // does.
  card_.runners[0].OURuns = {MakeEndEntry()};
  UmaDataScreen& s = Open();
  // The place code goes into the runner id behind the date. It decides whether the run is central:
  // 05 and 08 are, 30 and A5 are not.
  auto run = [](const char* place, int distance, bool jump) {
    OS_UD r = LoadedRun(StrFormat("20230401%s01011101", place));
    r.OSKyori = static_cast<uint16_t>(distance);
    r.OSCourseFlags = jump ? kCourseJump : 0;
    return r;
  };
  const int unit = Vlm().GridFontSize(0);
  const int margin = Shared().MainWindow.CellSize;
  // One lap for each 200 m begun, and five characters for a lap such as "12.3-". 2000 m gives 10
  // laps, 2001 m already 11. The result is the new width, or 0 when the column stays as it is.
  EXPECT_EQ(s.FitLapColumn(run("05", 2000, false)), 10 * 5 * unit + margin + 4);
  EXPECT_EQ(s.LapCount(), 10);
  EXPECT_EQ(s.FitLapColumn(run("05", 2001, false)), 11 * 5 * unit + margin + 4);
  EXPECT_EQ(s.LapCount(), 11);
  EXPECT_EQ(s.FitLapColumn(run("05", 1200, false)), 0);  // narrower: no change
  EXPECT_EQ(s.FitLapColumn(run("08", 3000, false)), 75 * unit + margin + 4);
  EXPECT_EQ(s.LapCount(), 15);
  // At 3600 m each of these would need 18 laps and widen the column if it counted. The unchanged
  // 15 shows that jump races and runs outside the central courses are passed over.
  for (const OS_UD& r : {run("05", 3600, true), run("30", 3600, false), run("A5", 3600, false)}) {
    EXPECT_EQ(s.FitLapColumn(r), 0);
    EXPECT_EQ(s.LapCount(), 15);
  }
  // On a count tab the count grows, the column stays.
  s.tcUDChange(kUmaFirstDosuTab);
  // 3200 m needs 16 laps, more than the 15 so far. The 0 therefore comes from the tab and not from
  // a run that is too short.
  EXPECT_EQ(s.FitLapColumn(run("05", 3200, false)), 0);
  EXPECT_EQ(s.LapCount(), 16);
}

TEST(UmaLapCellTest, LapsDrawInTheColoursOfTheirSpeed) {
  const std::vector<int> laps = LapCellValues("12.3-11.5");
  ASSERT_EQ(laps, (std::vector<int>{123, 115}));
  const std::vector<LapRowPiece> pieces = LapTimeRowPieces(0, laps);
  ASSERT_GE(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].text, "12.3");
  // Colours are held as blue, green, red from the high byte down, so 0xFF0000 is blue and 0x0000FF
  // is red. The slower lap, 12.3, is drawn in blue and the faster 11.5 in red.
  EXPECT_EQ(pieces[0].font, 0xFF0000u);  // blue
  const LapRowPiece* second = nullptr;
  // The second lap is looked up by its text, since other pieces may stand between the two times.
  for (const LapRowPiece& p : pieces) {
    if (p.text == "11.5") second = &p;
  }
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->font, 0x0000FFu);  // red
  // A hyphen at the end adds no lap and a blank in front of a short time is skipped, so " 9.8-"
  // gives 98. A time without its tenths, such as "12.", is dropped.
  EXPECT_EQ(LapCellValues("12.3-11.5-"), (std::vector<int>{123, 115}));
  EXPECT_EQ(LapCellValues(" 9.8-"), (std::vector<int>{98}));
  EXPECT_TRUE(LapCellValues("").empty());
  EXPECT_TRUE(LapCellValues("12.").empty());
}

TEST_F(UmaRunValuesTest, SpeedsInMetresPerSecondOrKmh) {
  ItemRuns();
  UmaDataScreen& s = Open();
  s.SetFlag(uma_flag::kSpeedKmh, false);
  EXPECT_DOUBLE_EQ(s.SpeedInUnit(16.5), 16.5);
  s.SetFlag(uma_flag::kSpeedKmh, true);
  // 16.5 metres per second times 3.6 is 59.4 km/h.
  EXPECT_DOUBLE_EQ(s.SpeedInUnit(16.5), 59.4);
}

TEST_F(UmaRunValuesTest, DemotedRunsFromJune2006AtFourAndFive) {
  // Horse 02100001, born 2002: four in 2006, five in 2007.
  card_.runners[0].OUIndex.UXCode = "02100001";
  // "asked" tells whether the rule sends the window to the reader, "demoted" what it answers in
  // the end. The reader says true to everything, so the two are equal in each row, and a row with
  // false was settled by date, age, class or race type alone.
  struct Case {
    const char* what;
    const char* runnerId;
    int klass;
    bool jump;
    bool asked, demoted;
  } cases[] = {
      {"May 2006 never", "200605280201010101", 23, false, false, false},
      {"June 2006 in the summer series", "200606250201010101", 23, false, true, true},
      {"four, first half of the year", "200606040501010101", 23, false, false, false},
      {"five until March", "200703110601010101", 23, false, true, true},
      {"five from April", "200704010601010101", 23, false, false, false},
      {"jump race", "200606250201010201", 23, true, false, false},
      {"open class", "200606250201010301", 150, false, false, false},
      {"class below 20", "200606250201010401", 10, false, false, false},
      {"six", "200806250201010101", 23, false, false, false},
  };
  auto& runs = card_.runners[0].OURuns;
  // The runs stand in the order of the cases, so the index of a case is the index of its run.
  runs.clear();
  for (const Case& c : cases) {
    OS_UD r = LoadedRun(c.runnerId);
    r.OSClass = static_cast<uint8_t>(c.klass);
    r.OSCourseFlags = c.jump ? kCourseJump : 0;
    runs.push_back(r);
  }
  runs.push_back(MakeEndEntry());
  UmaDataScreen& s = Open();
  // The second pass must give the same answers without asking the reader again; the list compared
  // below would otherwise hold the keys twice.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(s.IsDemotedRun(static_cast<int>(i)), cases[i].demoted) << cases[i].what;
    }
  }
  // Asked once per run, with the runner key, only where the rule allows.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    if (c.asked) expected.push_back(RunRunnerKey(MakeRunOfRunnerId(c.runnerId)));
  }
  EXPECT_EQ(reader_.asked, expected);
  EXPECT_FALSE(s.IsDemotedRun(static_cast<int>(std::size(cases))));  // the end entry
}

}  // namespace
}  // namespace zelq
