// The pedigree search over the breeding-horse files of thirty generated
// seasons (1995 to 2024) registered through the store: the sire word search
// "*" (every sire file read whole and every record kept), and the broodmares
// of the busiest sire (`AddMaresByParent`, the ten broodmare files read into
// one buffer). Aim: each under 0.2 s on one core. The "牡展開" sweep from the
// founding sire with the most sons, to the end of his line: aim under 1 s.
// The sire-line tree of 5,000 rows is reported beside them. A list of 100
// sire names read into the rows (each name against the ten sire files, as
// the list reading does): aim under 1 s.
#include <benchmark/benchmark.h>

#include <map>

#include "bench_store.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/search/hin_outputs.h"
#include "screens/pedigree/search/hin_search.h"
#include "screens/pedigree/search/hin_tree.h"

namespace zelq {
namespace {

struct HinBenchStore {
  bench::BenchStore store;
  int busiestSire = 0;
  int foundingSire = 0;
  std::vector<std::string> sireNames;  // the first 100 stallions registered
  HinBenchStore() {
    std::map<int, int> daughters, sons;
    std::map<int, bool> founders;
    store.RegisterSeasons(1995, 2024, {"HN"}, [&](std::string_view, std::string_view r) {
      const jv::HnView hn(r);
      const int sire = hn.Int(jv::Hn::HansyokuFNum);
      if (hn.Int(jv::Hn::SexCD) == 2) {
        ++daughters[sire];
      } else {
        if (hn.Int(jv::Hn::SexCD) == 1 && sireNames.size() < 100)
          sireNames.emplace_back(TrimBlanks(hn.Text(jv::Hn::Bamei)));
        ++sons[sire];
        if (sire == 0) founders[hn.Int(jv::Hn::HansyokuNum)] = true;
      }
    });
    int mostSons = 0;
    for (const auto& [sire, n] : sons) {
      if (founders.contains(sire) && n > mostSons) {
        mostSons = n;
        foundingSire = sire;
      }
    }
    store.vlm->CloseStoreFiles();
    int most = 0;
    for (const auto& [sire, n] : daughters) {
      if (sire > 0 && n > most) {
        most = n;
        busiestSire = sire;
      }
    }
  }
};

HinBenchStore& BenchFiles() {
  static HinBenchStore files;
  return files;
}

void BM_HinSireWordSearchAll(benchmark::State& state) {
  BenchFiles();
  int rows = 0;
  for (auto _ : state) {
    HinSearch s;
    rows = s.SearchSiresByName("*");
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_HinSireWordSearchAll)->Unit(benchmark::kMillisecond);

void BM_HinMaresOfBusySire(benchmark::State& state) {
  const HinBenchStore& files = BenchFiles();
  HinSearch s;
  s.MeasureMareFiles();
  for (auto _ : state) {
    s.AddMaresByParent(files.busiestSire, "x", false, {}, true, 1);
    benchmark::DoNotOptimize(s.Rows.data());
  }
  state.counters["rows"] = s.count();
  state.counters["fileBytes"] = static_cast<double>(s.MaxMareFileSize);
}
BENCHMARK(BM_HinMaresOfBusySire)->Unit(benchmark::kMillisecond);

void BM_HinSireLineSweep(benchmark::State& state) {
  const HinBenchStore& files = BenchFiles();
  int rows = 0, depth = 0;
  for (auto _ : state) {
    HinSearch s;
    s.OpenByHanshoku(files.foundingSire, "x", 1);
    s.SweepGenerations(1);
    rows = s.count();
    depth = s.Depth;
  }
  state.counters["rows"] = rows;
  state.counters["depth"] = depth;
}
BENCHMARK(BM_HinSireLineSweep)->Unit(benchmark::kMillisecond);

void BM_HinReadSireList100(benchmark::State& state) {
  const HinBenchStore& files = BenchFiles();
  const HinNameList list{files.sireNames, "bench"};
  int rows = 0;
  for (auto _ : state) {
    HinSearch s;
    std::string single;
    ReadHinNameList(s, list, false, &single);
    rows = s.count();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["names"] = static_cast<double>(list.lines.size());
  state.counters["rows"] = rows;
}
BENCHMARK(BM_HinReadSireList100)->Unit(benchmark::kMillisecond);

// 5,000 rows: 50 roots, each row after them a son of the row ten places
// before its tenth, so the tree is ten-wide and four deep.
void BM_HinLineTree5000(benchmark::State& state) {
  BenchFiles();  // the running state the build asks through
  HinSearch s;
  s.Rows.resize(5000);
  for (int i = 0; i < 5000; ++i) {
    THinData& r = s.Rows[static_cast<size_t>(i)];
    r.number = 10000000 + i;
    r.name = "N" + std::to_string(i);
    r.birthYear = 2000;
    if (i >= 50) {
      const THinData& parent = s.Rows[static_cast<size_t>((i - 50) / 10)];
      r.sire = parent.number;
      r.relation = SJ(u8"父") + parent.relation;
      s.Depth = std::max(s.Depth, r.Depth());
    }
  }
  HinLineTree tree;
  for (auto _ : state) {
    BuildHinLineTree(s, tree);
    benchmark::DoNotOptimize(tree.nodes.data());
  }
  state.counters["nodes"] = static_cast<double>(tree.nodes.size());
}
BENCHMARK(BM_HinLineTree5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
