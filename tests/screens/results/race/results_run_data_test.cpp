// The other runs of a results-grid runner (previous, next, latest) read from
// stored races and race cards, and the run items the grid draws from them.
#include "screens/results/race/results_horse_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_run_cells.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "store/race_row_services.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

class ResultsRunDataTest : public test::VlmTest {
 protected:
  // Stores a race whose runners 1..n are the given horse numbers' horses
  // (horse n is the fixture's horse 2021100000 + n), arriving in that order.
  static void StoreRace(std::string_view raceId, char kind, const std::vector<int>& horses,
                        int sex = 1) {
    TVLM& v = Vlm();
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    JvRecordBuilder ra = test::ResultRa(raceId, kind, static_cast<int>(horses.size()));
    ASSERT_GE(v.EntJvRA(test::Body(ra)), 0) << raceId;
    for (size_t i = 0; i < horses.size(); ++i) {
      const int n = static_cast<int>(i + 1);
      JvRecordBuilder se = test::ResultSe(raceId, kind, n);
      se.Set("KettoNum", 2021100000LL + horses[i]).Set("SexCD", sex);
      ASSERT_TRUE(v.EntJvSE(test::Body(se))) << raceId;
    }
  }
  // The cell of a run item for runner n of the screen, its data loaded.
  static CellPaint Cell(ResultsScreen& s, int n, int item) {
    s.PrepareItem(n, item);
    CellPaint p;
    p.style.back = vga::kWhite;
    EXPECT_TRUE(ResultRunItemCell(s.sd(), s.sd().Runners[static_cast<size_t>(n - 1)], item, p)) << item;
    return p;
  }
  static const SU_SD& Runner(const ResultsScreen& s, int n) { return s.sd().Runners[static_cast<size_t>(n - 1)]; }
};

TEST_F(ResultsRunDataTest, PreviousRunIntervalsAndTheirTexts) {
  // Rest thresholds of 10 and 20 weeks.
  Vlm().MainWindow.WindowFlag.SetSlice(111, "1020");
  // Horse 1 ran 3 days before, horse 2 a week before, horse 3 12 weeks and
  // horse 4 25 weeks before; horse 5 never ran.
  StoreRace("2023121605010101", '7', {4});
  StoreRace("2024031605010101", '7', {3});
  StoreRace("2024060105020101", '7', {2});
  StoreRace("2024060505020201", '7', {1});
  test::StoreResultRace("2024060805020301", '7', 5);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  struct Case {
    int horse, interval, career;
    const char8_t* text;
    Color back;
  } const cases[] = {
      {1, -1, 1, u8"不明", vga::kWhite},
      {2, 1, 1, u8"連闘", vga::kYellow},
      {3, 12, 1, u8"12", vga::kLime},
      {4, 25, 1, u8"25", 0x6060FF},
      {5, 0, 0, u8"初走", vga::kAqua},
  };
  for (const Case& c : cases) {
    const CellPaint p = Cell(s, c.horse, 61);
    EXPECT_EQ(Runner(s, c.horse).Prev.Interval, c.interval) << c.horse;
    EXPECT_EQ(Runner(s, c.horse).Prev.Career, c.career) << c.horse;
    EXPECT_EQ(p.text, detail::SjisFromU8(c.text)) << c.horse;
    EXPECT_EQ(p.style.back, c.back) << c.horse;
    EXPECT_EQ(p.style.draw, CellDraw::kCentre);
  }
  // The previous run's own items, from the stored race.
  EXPECT_EQ(Cell(s, 2, 62).text, "2024. 6. 1");
  EXPECT_EQ(Cell(s, 2, 66).text, " " + SJ(u8"１"));
  EXPECT_EQ(Cell(s, 2, 66).style.back, vga::kYellow);
  EXPECT_EQ(Runner(s, 2).Prev.Run.Chakujun, 1);
  EXPECT_EQ(Runner(s, 2).Prev.Run.Ninki, 1);
  EXPECT_EQ(Runner(s, 2).Prev.Run.Distance, 1600);
  EXPECT_EQ(Cell(s, 2, 65).text, SJ(u8"芝") + "1600");
  EXPECT_EQ(Cell(s, 2, 65).style.text, vga::kBlue);
  EXPECT_EQ(Cell(s, 2, 135).text, "  1.0");
  EXPECT_EQ(Cell(s, 2, 135).style.back, vga::kYellow);  // the favourite
  EXPECT_EQ(Cell(s, 2, 168).text, " 1");
  EXPECT_EQ(Cell(s, 2, 169).text, SJ(u8" 1頭"));
  // Item 63: the same racecourse on yellow.
  EXPECT_EQ(Cell(s, 2, 63).style.back, vga::kYellow);
  // The second-previous run of a horse with one run: item 158 says "初走".
  EXPECT_EQ(Cell(s, 2, 158).text, detail::SjisFromU8(u8"初走"));
}

TEST_F(ResultsRunDataTest, GeldingAfterAColtsRunIsMarked) {
  StoreRace("2024060105020101", '7', {1, 2}, 1);
  StoreRace("2024060805020201", '7', {1, 2}, 3);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  EXPECT_EQ(Cell(s, 1, 153).text, SJ(u8"去初"));
  EXPECT_EQ(Runner(s, 1).Prev.ChangeFlags & 2, 2);
  // Same trainer code: no change of trainer.
  EXPECT_EQ(Cell(s, 1, 152).text, "");
}

TEST_F(ResultsRunDataTest, LocalPreviousRunThroughTheRaceRows) {
  // Horse 1 ran at a local course (code 30) a fortnight before.
  StoreRace("2024052530010101", '7', {2, 1});
  test::StoreResultRace("2024060805020201", '7', 2);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  const CellPaint place = Cell(s, 1, 63);
  const SU_SD& r = Runner(s, 1);
  EXPECT_EQ(r.Prev.PrevId, "202405253001010102");
  EXPECT_EQ(r.Prev.Interval, 2);
  EXPECT_EQ(place.style.text, vga::kRed);  // not a central course
  Cell(s, 1, 64);
  EXPECT_EQ(r.Prev.Run.Chakujun, 2);
  EXPECT_EQ(r.Prev.Run.Ninki, 2);
  EXPECT_EQ(r.Prev.Run.Distance, 1600);
  EXPECT_FALSE(r.Prev.Run.RaceName.empty());
  EXPECT_EQ(r.Prev.Run.Hosei, 0);
  EXPECT_EQ(Cell(s, 1, 194).text, "");   // no horse marks of local runs
  EXPECT_EQ(Cell(s, 1, 167).text, "");   // no bracket of local runs
  EXPECT_EQ(Cell(s, 1, 66).text, " " + SJ(u8"２"));
}

TEST_F(ResultsRunDataTest, NextAndLatestRuns) {
  StoreRace("2024051805020101", '7', {1, 2});
  StoreRace("2024052505020201", '7', {1});
  StoreRace("2024060105020301", '7', {1});
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242101"));
  EXPECT_EQ(Cell(s, 1, 84).text, SJ(u8"連闘"));
  EXPECT_EQ(Runner(s, 1).Next.NextId, "202405250502020101");
  EXPECT_EQ(Cell(s, 1, 116).text, SJ(u8"  2週/ 1戦"));
  EXPECT_EQ(Runner(s, 1).Latest.LatestId, "202406010502030101");
  EXPECT_EQ(Runner(s, 1).Latest.RunsAfter, 2);
  EXPECT_EQ(Cell(s, 1, 117).text, "2024. 6. 1");
  // Horse 2 has not run since: "以降未出走" in gray, next interval "未".
  const CellPaint none = Cell(s, 2, 116);
  EXPECT_EQ(none.text, SJ(u8"以降未出走"));
  EXPECT_EQ(none.style.text, vga::kGray);
  EXPECT_EQ(Cell(s, 2, 84).text, SJ(u8"未"));
  EXPECT_EQ(Cell(s, 2, 85).text, "");
}

// Counts what the race rows and the summaries read of the user's data.
class CountingRowServices final : public RaceRowServices {
 public:
  int calls = 0;
  std::string ReadUmaMarkRecord(std::string_view, int) override { return ++calls, std::string(42, ' '); }
  std::string GetRaceMark(std::string_view, int) override { return ++calls, std::string(6, ' '); }
  int32_t GetFukaTime(std::string_view) override { return ++calls, 0; }
  DmMiningValue GetDmMiningTime(std::string_view) override { return ++calls, DmMiningValue{}; }
};

TEST_F(ResultsRunDataTest, EachLoaderReadsOnce) {
  StoreRace("2024051805020101", '7', {1});
  StoreRace("2024052505020201", '7', {1});
  StoreRace("2024060105020301", '7', {1});
  auto counter = std::make_shared<CountingRowServices>();
  Vlm().SetRaceRowServices(counter);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  const int items[] = {61, 64, 84, 119};
  for (const int item : items) {
    counter->calls = 0;
    s.PrepareItem(1, item);
    EXPECT_GT(counter->calls, 0) << item;
    counter->calls = 0;
    s.PrepareItem(1, item);
    EXPECT_EQ(counter->calls, 0) << item;
  }
  EXPECT_EQ(Runner(s, 1).ExtraFlags & 0x7E, 0x7E);
  Vlm().SetRaceRowServices(nullptr);
}

TEST_F(ResultsRunDataTest, NextRunKnownOnlyFromARaceCard) {
  // Today is 2024-06-01: the cards of 2 June hold the horses' next entries,
  // race 1 at the entry stage (data kind 1), race 2 a later stage; neither
  // horse has a bracket.
  StoreRace("2024052505020101", '7', {1, 2});
  for (const auto& [raceId, kind, horse] : {std::tuple{"2024060205020201", '1', 1},
                                            std::tuple{"2024060205020202", '2', 2}}) {
    JvRecordBuilder ra = test::ResultRa(raceId, kind, 1);
    ASSERT_GE(Vlm().EntJvRA(test::Body(ra)), 0);
    JvRecordBuilder se = test::ResultSe(raceId, kind, 1);
    se.Set("KettoNum", 2021100000LL + horse).Set("Wakuban", 0);
    ASSERT_TRUE(Vlm().EntJvSE(test::Body(se)));
  }
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242101"));
  const CellPaint finish = Cell(s, 1, 89);
  EXPECT_EQ(Runner(s, 1).Next.NextId, "2024060205020201");
  EXPECT_EQ(Runner(s, 1).Next.Interval, 1);
  for (const int item : {89, 90, 91, 136, 145}) {
    const CellPaint p = Cell(s, 1, item);
    EXPECT_EQ(p.text, SJ(u8"未確")) << item;
    EXPECT_EQ(p.style.text, vga::kGray) << item;
    EXPECT_EQ(p.style.back, Color{0xC0C0FF}) << item;
  }
  for (const int item : {85, 86, 87, 88, 94}) EXPECT_EQ(Cell(s, 1, item).style.back, Color{0xC0C0FF}) << item;
  EXPECT_EQ(Cell(s, 1, 94).text, "2024060205020201" + SJ(u8"未"));
  EXPECT_EQ(Runner(s, 1).Next.Run.Distance, 1600);
  // Past the entry stage without a bracket: withdrawn.
  Cell(s, 2, 89);
  const SU_SD& r2 = Runner(s, 2);
  EXPECT_EQ(r2.Next.NextId, "202406020502020200");
  EXPECT_EQ(r2.Next.Run.IjoCode, 1);
  EXPECT_EQ(r2.Next.Run.Chakujun, 0);
  EXPECT_EQ(r2.Next.Run.Kyakusitu, 5);
  EXPECT_EQ(Cell(s, 2, 89).text, " " + SJ(u8"消"));
  // Without "次走項目を出馬表からも検索する" no card is searched.
  s.SetNextFromCards(false);
  EXPECT_FALSE(ResultsSettings().IsOn(results_flag::kNextFromCards));
  Cell(s, 1, 89);
  EXPECT_EQ(Runner(s, 1).Next.NextId, "");
}

}  // namespace
}  // namespace zelq
