// The time ranking's grid on its tab "全て" (all 86 items as columns) with
// 306 ranked runs (17 of each of 18 runners), on the offscreen platform: the grid window
// (1600 x 900) painted as a repaint draws it, the visible cells decided by
// the core's cell model and drawn by the card's cell painter; then every
// cell of the first 300 rows into one image, and the cell model alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <vector>

#include "bench_store.h"
#include "foundation/day_numbers.h"
#include "foundation/str_format.h"
#include "offscreen_app.h"
#include "screens/analysis/card_rankings/time/time_rank_cells.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_grid.h"
#include "screens/racecard/card/card_denma.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {
namespace {

// 18 runners with 17 runs each give 18 x 17 = 306 rows, just above the cap of 300, so the two cell
// loops work on a full 300 rows.
constexpr int kTgRunners = 18;
constexpr int kTgRuns = 17;
constexpr int kTgRows = 300;

// Stands in for the store: the runs are built complete in memory, so completing one only sets its
// status and the course groups stay empty. No time measured here goes into reading races.
class TgSource : public TimeRankSource {
 public:
  void CompleteRun(O_UD&, OS_UD& run) override { run.OSStatus = kRunLoaded; }
  std::string CourseGroups(const OS_UD&) override { return {}; }
};

std::vector<O_UD> TgRunners() {
  std::vector<O_UD> runners(kTgRunners);
  uint32_t seed = 7;
  // A linear congruential generator with a fixed seed, so every execution ranks the same runs.
  // Unsigned overflow wraps, and the shift drops the low bits, which repeat with short periods.
  // The result lies in 0 to range - 1: the first call turns seed 7 into 3429651764, shifted
  // 13397077, which for range 10 gives 7 and so the course code "08". Adding, removing or
  // reordering a call changes every value after it.
  const auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int p = 0; p < kTgRunners; ++p) {
    O_UD& h = runners[static_cast<size_t>(p)];
    h.OUDecoded = 1;
    h.OUUmaban = static_cast<uint8_t>(p + 1);
    h.OUNinki = static_cast<uint16_t>(p + 1);
    h.OUTanOdds = 2.0 + p;
    h.OUFutan = 560;
    h.OUIndex.UXName = StrFormat("HORSE%02d", p + 1);
    h.OUIndex.UXCode = StrFormat("2019%04d", p + 1);
    for (int i = 0; i < kTgRuns; ++i) {
      OS_UD r;
      r.OSJyoCD = StrFormat("%02d", 1 + next(10));
      // Runs 0-5 fall in "23", 6-11 in "22" and 12-16 in "21", all before the ranking's day
      // 240601.
      r.OSYear = StrFormat("%02d", 23 - i / 6);
      r.OSMonth = StrFormat("%02d", 1 + next(12));
      // Stopping at 28 keeps the date valid in every month, February included.
      r.OSDay = StrFormat("%02d", 1 + next(28));
      r.OSKai = '1';
      r.OSNichi = '1';
      r.OSRaceNum = "11";
      r.OSStatus = kRunLoaded;
      r.OSRaceName = "TOKUBETSU";
      r.OSKyori = static_cast<uint16_t>(1000 + 200 * next(11));
      // The time grows with the distance so that the values stay plausible: 1800 gives 108 plus 0
      // to 39.
      r.OSTime = static_cast<uint16_t>(r.OSKyori * 6 / 100 + next(40));
      r.OSHoseiTime = 80 + next(40);
      r.OSAgari = static_cast<uint16_t>(330 + next(50));
      r.OSAgariRank = static_cast<uint8_t>(1 + next(16));
      r.OSBaba = static_cast<uint8_t>(1 + next(4));
      r.OSNyusen = static_cast<uint8_t>(1 + next(16));
      r.OSNinki = static_cast<uint8_t>(1 + next(16));
      r.OSSyussoTosu = 16;
      r.OSFutan = static_cast<uint16_t>(540 + next(40));
      // One draw serves all three corners.
      r.OSCorner2 = r.OSCorner3 = r.OSCorner4 = static_cast<uint8_t>(1 + next(16));
      r.OSPci = static_cast<uint16_t>(450 + next(100));
      r.OSZenhanSa = next(12);
      h.OURuns.push_back(r);
    }
    // Comes after the last run, so the vector holds 18 entries for 17 runs.
    h.OURuns.push_back(MakeEndEntry());
  }
  return runners;
}

// The ranking of the runners on "全て", every run a row.
struct TgGrid {
  // Members are initialised in declaration order and rank is built from runners, so runners must
  // stay above it.
  std::vector<O_UD> runners = TgRunners();
  TimeRank rank{runners, kTgRunners, DateNumYymmdd("240601")};
  TgSource source;
  TgGrid() {
    // The range has to be chosen before LoadRows, which gathers the rows under these conditions.
    rank.cond.rangeChoice = 2;
    rank.LoadRows(source);
    TimeRankColumnInputs in;
    in.tab = 7;
    // Fills the inputs from the runners, so it must come before BuildColumns reads them.
    TakeTodayPresence(in, runners, kTgRunners);
    rank.columns = BuildColumns(in);
  }
};

void BM_TimeRankGridWindow(benchmark::State& state) {
  bench::OffscreenApp();
  bench::BenchStore store;
  TgGrid grid;
  TimeRank& rank = grid.rank;
  TgSource& source = grid.source;
  // The context holds plain pointers into grid. The view is declared after grid and therefore
  // destroyed first, while both targets still exist.
  DtrkGridContext context;
  context.rank = &rank;
  context.source = &source;
  context.today = {kCardNormal, "05241111", "24"};
  DtrkGridView view(context);
  // Lets show() lay the widget out as a visible one without putting a window on the screen.
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.resize(1600, 900);
  view.Reset();
  // Seven pixels a character plus 4 of margin: an item of 10 characters becomes 74 wide.
  for (int c = 0; c < static_cast<int>(rank.columns.size()); ++c)
    view.setColumnWidth(c, 7 * TimeRankItemAt(rank.columns[static_cast<size_t>(c)]).chars + 4);
  view.verticalHeader()->setDefaultSectionSize(16);
  view.SetFixedColumns(1);
  // Showing the view and draining the event queue gets pending layout work done before the timed
  // loop.
  view.show();
  QApplication::processEvents();
  // Allocated once, outside the loop, so only the drawing is timed.
  QImage image(view.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    view.render(&image);
  }
  state.counters["rows"] = view.dataRows();
  state.counters["columns"] = static_cast<double>(rank.columns.size());
}
BENCHMARK(BM_TimeRankGridWindow)->Unit(benchmark::kMillisecond);

void BM_TimeRankGridAllItems(benchmark::State& state) {
  bench::OffscreenApp();
  bench::BenchStore store;
  TgGrid grid;
  TimeRank& rank = grid.rank;
  TgSource& source = grid.source;
  const int rows = std::min(kTgRows, static_cast<int>(rank.rows().size()));
  const TimeRankToday today{kCardNormal, "05241111", "24"};
  const TimeRankDrawState s;
  constexpr int kW = 7, kH = 16;
  std::vector<int> widths;
  int total = 0;
  for (int item : rank.columns) {
    widths.push_back(kW * TimeRankItemAt(item).chars + 4);
    total += widths.back();
  }
  // One row more than the data rows, because the loop below runs from grid row 0 to rows
  // inclusive: 301 x 16 = 4816 pixels high for 300 rows.
  QImage image(total, (rows + 1) * kH, QImage::Format_RGB32);
  const QFont font(QStringLiteral("monospace"), 9);
  const QFont ui(QStringLiteral("sans"), 9);
  for (auto _ : state) {
    // Made anew in each iteration, so beginning and ending the painting is part of the time.
    QPainter p(&image);
    for (int r = 0; r <= rows; ++r) {
      int x = 0;
      for (size_t c = 0; c < widths.size(); ++c) {
        TimeRankCellArgs a;
        a.gridRow = r;
        a.column = static_cast<int>(c);
        // Column 0 is the fixed one, as with SetFixedColumns(1) in the window benchmark.
        a.fixed = c == 0;
        // The cell model runs inside the timed loop; BM_TimeRankGridCellsOnly gives its share.
        const CellPaint cell = TimeRankCell(rank, today, source, s, a);
        PaintCardCell(p, QRect(x, r * kH, widths[c], kH), cell, font, ui);
        x += widths[c];
      }
    }
  }
  state.counters["rows"] = rows;
  state.counters["columns"] = static_cast<double>(widths.size());
}
BENCHMARK(BM_TimeRankGridAllItems)->Unit(benchmark::kMillisecond);

// The cell model alone, for the share of the painting.
void BM_TimeRankGridCellsOnly(benchmark::State& state) {
  bench::BenchStore store;
  TgGrid grid;
  TimeRank& rank = grid.rank;
  TgSource& source = grid.source;
  const int rows = std::min(kTgRows, static_cast<int>(rank.rows().size()));
  const TimeRankToday today{kCardNormal, "05241111", "24"};
  const TimeRankDrawState s;
  for (auto _ : state) {
    // The same 301 grid rows as in BM_TimeRankGridAllItems, so the two times can be compared.
    for (int r = 0; r <= rows; ++r) {
      for (size_t c = 0; c < rank.columns.size(); ++c) {
        TimeRankCellArgs a;
        a.gridRow = r;
        a.column = static_cast<int>(c);
        benchmark::DoNotOptimize(TimeRankCell(rank, today, source, s, a));
      }
    }
  }
}
BENCHMARK(BM_TimeRankGridCellsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
