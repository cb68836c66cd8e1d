// The time analysis over generated seasons (ten, then thirty): every
// meeting of the seasons added as the meeting selection hands them over,
// each distance chosen in turn; and on the distance with the most rows, a
// sort by every item and the class averages.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "screens/analysis/meeting_pick/sel_sei_form.h"
#include "screens/analysis/time/tana_class.h"
#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"
#include "search_rows.h"
#include "store/calendar_file.h"

namespace zelq {
namespace {

// The KaisaiSelKey of every meeting of the seasons, from the calendar.
std::vector<std::string> MeetingsOf(int seasons) {
  std::set<std::string> keys;
  for (int year = 2025 - seasons; year <= 2024; ++year) {
    CalendarBlock block{};
    if (!Vlm().GetCalendarYear(year, block)) continue;
    for (int i = 0; i < kCalendarEntries; ++i) {
      const CalendarEntry e = GetCalendarEntry(block, i);
      if (e.place() == 0) break;
      if (e.place() <= 10 && e.kai() >= 1 && e.kai() <= 9)
        keys.insert(KaisaiSelKey(year, e.place(), e.kai()));
    }
  }
  return {keys.begin(), keys.end()};
}

void BM_TanaLoadMeetingsAndDistances(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  bench::SeasonsStore(seasons);
  const std::vector<std::string> meetings = MeetingsOf(seasons);
  size_t rows = 0, distances = 0;
  for (auto _ : state) {
    TanaRows t;
    TanaList list(t);
    t.AddMeetings(meetings);
    t.FillDistanceChooser();
    for (size_t d = 0; d < t.Distances.size(); ++d) {
      t.DistanceIndex = static_cast<int>(d);
      t.SelectShownRows();
      list.Resort();
    }
    rows = t.AllRows.size();
    distances = t.Distances.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["meetings"] = static_cast<double>(meetings.size());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["distances"] = static_cast<double>(distances);
}
BENCHMARK(BM_TanaLoadMeetingsAndDistances)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_TanaSortEveryItemAndClassAverages(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  bench::SeasonsStore(seasons);
  TanaRows t;
  TanaList list(t);
  t.AddMeetings(MeetingsOf(seasons));
  t.FillDistanceChooser();
  // The distance with the most rows.
  size_t most = 0;
  int at = 0;
  for (size_t d = 0; d < t.Distances.size(); ++d) {
    t.DistanceIndex = static_cast<int>(d);
    t.SelectShownRows();
    if (t.ShownRows.size() > most) most = t.ShownRows.size(), at = static_cast<int>(d);
  }
  t.DistanceIndex = at;
  t.SelectShownRows();
  for (auto _ : state) {
    for (int item = 0; item < kTanaItemCount; ++item) {
      list.SortSet = false;
      list.SortRows(item);
    }
    const TanaClassTable table = BuildClassAverages(t, list, false);
    benchmark::DoNotOptimize(table[16].Races);
  }
  state.counters["rows"] = static_cast<double>(t.ShownRows.size());
}
BENCHMARK(BM_TanaSortEveryItemAndClassAverages)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace zelq
