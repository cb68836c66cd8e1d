// Opening one horse in the horse data window's model (found, its record read
// and decoded, every run completed from the stored races) over thirty stored
// seasons of one world (1995-2024, small ones): a horse with 60 runs, two a
// season, and a horse "E" with 90 runs, three a season. The runs are races
// of their own at 小倉 (10), meeting 9, days 1-5 in December, added to each
// season. Items are horses opened; each opening also lays out tab 0 and
// asks for the title and cell texts of its first screen (30 rows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/tvlm.h"
#include "bench_store.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_span.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_screen.h"
#include "store/race_rows_part.h"

namespace {

using zelq::bench::BenchStore;
using zelq::devtools::JvRecordBuilder;

constexpr zelq::DateTime kToday{2024, 12, 28, 10, 0, 0, 0};
constexpr const char* kHorse60 = "1990900060";  // 10-digit numbers
constexpr const char* kHorseE = "1990900090";

class HeadlessUmaView : public zelq::UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

std::string Um(const std::string& ketto, const std::string& name) {
  JvRecordBuilder b("UM");
  b.Header('1', "20241201").Set("KettoNum", ketto).Set("DelKubun", 0).Set("RegDate", 19920415);
  b.Set("BirthDate", 19900301).Set("Bamei", name).Set("ZaikyuFlag", 1).Set("SexCD", 1).Set("HinsyuCD", 1);
  return b.Take();
}

// Race 11 of day `day` of 小倉's ninth meeting, on 1 December + day - 1.
void StoreRace(zelq::TVLM& v, int year, int day, const std::string& ketto, const std::string& name) {
  const std::string id = zelq::StrFormat("%4d12%2.2d1009%2.2d11", year, day, day);
  JvRecordBuilder ra("RA");
  ra.Header('7', zelq::StrFormat("%4d1202", year)).SetRaceId(id).Set("Hondai", SJ(u8"ゼルク戦"));
  ra.Set("SyubetuCD", 13).Set("KigoCD", "000").Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 999);
  ra.Set("Kyori", 1800).Set("TrackCD", 11).Set("TorokuTosu", 1).Set("SyussoTosu", 1);
  v.DispatchRecord(ra.Take());
  JvRecordBuilder se("SE");
  se.Header('7', zelq::StrFormat("%4d1202", year)).SetRaceId(id).Set("Wakuban", 1).Set("Umaban", 1);
  se.Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", 1).Set("KisyuCode", 1).Set("ChokyosiCode", 1);
  se.Set("NyusenJyuni", 1).Set("KakuteiJyuni", 1).Set("Time", "1480");
  v.DispatchRecord(se.Take());
}

BenchStore& TheStore() {
  static BenchStore* store = [] {
    auto* s = new BenchStore(kToday);
    s->vlm->UpdateToday();
    zelq::devtools::SeasonSpan span(1995, 2024, zelq::devtools::SeasonOptions{.small = true});
    zelq::devtools::GeneratedSeason season;
    int year = 1995;
    while (span.Next(&season)) {
      for (const auto& f : season.files) {
        zelq::devtools::ForEachRecord(f, [&](std::string_view r) { s->vlm->DispatchRecord(r); });
      }
      for (int day = 1; day <= 2; ++day) StoreRace(*s->vlm, year, day, kHorse60, SJ(u8"ロクジュウ"));
      for (int day = 3; day <= 5; ++day) StoreRace(*s->vlm, year, day, kHorseE, SJ(u8"ゼルクイー"));
      ++year;
    }
    s->vlm->DispatchRecord(Um(kHorse60, SJ(u8"ロクジュウ")));
    s->vlm->DispatchRecord(Um(kHorseE, SJ(u8"ゼルクイー")));
    s->vlm->CloseStoreFiles();
    s->vlm->ReloadStoredKCTables();
    zelq::Store().LoadStxTables();
    return s;
  }();
  return *store;
}

void OpenHorse(benchmark::State& state, const char* ketto, int runs) {
  BenchStore& store = TheStore();
  const int root = store.vlm->History.AddRoot("bench", 0);
  HeadlessUmaView view;
  for (auto _ : state) {
    zelq::UmaDataScreen screen(view);
    if (!screen.OpenUma(ketto, root)) {
      state.SkipWithError("the horse was not found");
      return;
    }
    zelq::Store().LoadUmaRuns(screen.Horse());
    if (screen.RunCount() != runs || screen.Horse().OURuns.front().OSStatus != zelq::kRunLoaded) {
      const std::string why = "the runs were not all completed: " + std::to_string(screen.RunCount()) + " runs, " +
                              std::to_string(screen.Horse().OURuns.front().OSStatus);
      state.SkipWithError(why.c_str());
      return;
    }
    // The first screen of tab 0: every column's title and 30 rows of cells.
    screen.tcUDChange(0);
    size_t bytes = 0;
    for (const int item : screen.Columns()) {
      bytes += screen.GridTitle(item).size();
      for (int row = 1; row <= std::min(30, runs); ++row) {
        zelq::UmaCellPlace place;
        place.row = row;
        bytes += screen.dgUDSDrawCell(item, place).text.size();
      }
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["runs"] = runs;
}

void BM_OpenHorseWith60Runs(benchmark::State& state) { OpenHorse(state, kHorse60, 60); }
void BM_OpenHorseE90Runs(benchmark::State& state) { OpenHorse(state, kHorseE, 90); }
BENCHMARK(BM_OpenHorseWith60Runs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHorseE90Runs)->Unit(benchmark::kMillisecond);

}  // namespace
