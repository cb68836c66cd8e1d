// The newspaper PDF of a racing day: 36 race cards of a generated season
// (a day of three meetings; the cards are loaded before the clock runs)
// written by the core's PDF writer into one file, each race on pages of its
// own. Items are races; the counter "bytes" is the file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/cp932.h"
#include "screens/analysis/pdf/pdf_den.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "season_cards.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};
constexpr int kRaces = 36;

void WriteDayPdf(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  const std::vector<std::string> days = store.RegisterGeneratedSeason(2024);
  zelq::HeadlessDdenView view;
  zelq::bench::SeasonCards season = zelq::bench::LoadSeasonCards(view, days, kRaces);
  std::vector<std::unique_ptr<zelq::RaceCard>>& cards = season.cards;
  if (cards.size() < kRaces) {
    state.SkipWithError("fewer than 36 races in the season");
    return;
  }
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zelq_bench_day.pdf";
  const std::string name = zelq::PathToSjis(file);
  for (auto _ : state) {
    if (!zelq::OpenPdfDen(name, "bench")) {
      state.SkipWithError("the file could not be opened");
      return;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
      if (i > 0) zelq::NewPdfDenPage();
      zelq::SetPdfDenContext(cards[i].get());
      zelq::WritePdfDenRace();
    }
    zelq::SetPdfDenContext(nullptr);
    if (!zelq::ClosePdfDen()) state.SkipWithError("the file was not written");
  }
  std::error_code ec;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, ec));
  std::filesystem::remove(file, ec);
  state.SetItemsProcessed(state.iterations() * kRaces);
}
BENCHMARK(WriteDayPdf)->Unit(benchmark::kMillisecond);

}  // namespace
