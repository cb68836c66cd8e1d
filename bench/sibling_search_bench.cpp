// The sibling search "兄弟馬検索" over thirty stored seasons of one world
// (1995-2024): the siblings of a card's 18 runners over ages 2 to 31 from
// the horse index and the offspring data, and the offspring of 18 mares by
// breeding number from the horse master over ten and over thirty birth
// years; and the offspring of a dam list of 1,000 mares, where each record
// must find its rows without being compared with every row. Items are the
// slots filled.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "app/tvlm.h"
#include "bench_store.h"
#include "devtools/season_span.h"
#include "foundation/jv_layouts_master.h"
#include "screens/pedigree/siblings/bro_list.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kToday{2024, 12, 28, 10, 0, 0, 0};
constexpr int kRunners = 18;
constexpr size_t kListMares = 1000;

struct SiblingStore {
  BenchStore store{kToday};
  std::string runnerKeys;        // 18 horses of the 2021 crop
  std::vector<int> mareNumbers;  // their dams
  std::vector<int> listMares;    // dams of the 2021 crop, each once
};

SiblingStore& TheStore() {
  static SiblingStore* s = [] {
    auto* o = new SiblingStore;
    zelq::TVLM& v = *o->store.vlm;
    v.UpdateToday();
    zelq::devtools::SeasonSpan span(1995, 2024);
    zelq::devtools::GeneratedSeason season;
    std::unordered_set<int> seen;
    while (span.Next(&season)) {
      for (const zelq::devtools::JvDataFile& f : season.files) {
        if (f.kind != "SK" && f.kind != "HN" && f.kind != "UM" && f.kind != "BR") continue;
        zelq::devtools::ForEachRecord(f, [&](std::string_view r) {
          v.DispatchRecord(r);
          if (f.kind != "UM") return;
          const zelq::jv::UmView u(r);
          const std::string_view ketto = u[zelq::jv::Um::KettoNum];
          const int dam = u.Int(zelq::jv::Um::Ketto3HansyokuNum, 1);
          if (!ketto.starts_with("2021") || dam <= 0) return;
          if (o->listMares.size() < kListMares && seen.insert(dam).second)
            o->listMares.push_back(dam);
          if (o->mareNumbers.size() >= kRunners) return;
          o->runnerKeys += std::string(ketto.substr(2, 8));
          o->mareNumbers.push_back(dam);
        });
      }
    }
    v.CloseStoreFiles();
    return o;
  }();
  return *s;
}

int FilledSlots(const zelq::BroList& list) {
  int n = 0;
  for (const zelq::TBrotherListTable& row : list.Rows) {
    for (int k = 0; k < zelq::kBroSlots; ++k) n += row.SlotEmpty(k) ? 0 : 1;
  }
  return n;
}

void Finish(benchmark::State& state, int64_t filled) {
  state.SetItemsProcessed(filled);
  state.counters["slots"] = static_cast<double>(filled) / static_cast<double>(state.iterations());
}

void BM_SiblingsOfACardsRunners(benchmark::State& state) {
  SiblingStore& s = TheStore();
  zelq::SetVlm(s.store.vlm.get());
  if (static_cast<int>(s.mareNumbers.size()) < kRunners) {
    state.SkipWithError("fewer generated horses than runners");
    return;
  }
  int64_t filled = 0;
  for (auto _ : state) {
    zelq::BroList list;
    list.StartBrotherSearch(s.runnerKeys, nullptr);
    list.AgeLow = 2;
    list.AgeHigh = 31;
    list.RunAgeLoop(zelq::kBroStepMaster, {});
    list.RunAgeLoop(zelq::kBroStepSanku, {});
    filled += FilledSlots(list);
  }
  Finish(state, filled);
}
BENCHMARK(BM_SiblingsOfACardsRunners)->Unit(benchmark::kMillisecond);

// Offspring mode from the horse master over `state.range(0)` birth years.
void BM_OffspringOfMares(benchmark::State& state) {
  SiblingStore& s = TheStore();
  zelq::SetVlm(s.store.vlm.get());
  int64_t filled = 0;
  for (auto _ : state) {
    zelq::BroList list;
    list.Mode = zelq::kBroOffspring;
    for (const int mare : s.mareNumbers) list.AddDamRowByBreedingNo(std::to_string(mare));
    list.AgeLow = 2;
    list.AgeHigh = 1 + static_cast<int>(state.range(0));
    list.RunAgeLoop(zelq::kBroStepMaster, {});
    filled += FilledSlots(list);
  }
  Finish(state, filled);
}
BENCHMARK(BM_OffspringOfMares)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

// Offspring mode from a dam list of 1,000 mares over ten birth years, from
// the horse master and the offspring data.
void BM_OffspringOfADamList(benchmark::State& state) {
  SiblingStore& s = TheStore();
  zelq::SetVlm(s.store.vlm.get());
  int64_t filled = 0;
  for (auto _ : state) {
    zelq::BroList list;
    list.Mode = zelq::kBroOffspring;
    for (const int mare : s.listMares) list.AddDamRowByBreedingNo(std::to_string(mare));
    list.AgeLow = 2;
    list.AgeHigh = 11;
    list.RunAgeLoop(zelq::kBroStepMaster, {});
    list.RunAgeLoop(zelq::kBroStepSanku, {});
    filled += FilledSlots(list);
  }
  state.counters["rows"] = static_cast<double>(s.listMares.size());
  Finish(state, filled);
}
BENCHMARK(BM_OffspringOfADamList)->Unit(benchmark::kMillisecond);

}  // namespace
