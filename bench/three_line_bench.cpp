// The race list's three-line display over an all-runner search (list mode
// 5, every runner back from 2025 to 1980) of generated seasons: one screen
// of dgDlog4 (20 grid rows of five columns, each row its own previous run)
// built from the core cells and painted by ThreeLinePainter into an image,
// on the offscreen platform. Ten seasons, then thirty.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <vector>

#include "offscreen_app.h"
#include "search_rows.h"
#include "foundation/run_texts.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_multi_line_cells.h"
#include "screens/racelist/ui/dlog_three_line_painter.h"

namespace zelq {
namespace {

// Args: seasons.
void BM_ThreeLineScreen(benchmark::State& state) {
  bench::OffscreenApp();
  std::vector<OS_UD> rows = bench::SearchRowsOf(static_cast<int>(state.range(0)), 5);
  const std::vector<OS_UD> zen = rows;
  ListGridData data;
  data.rows = &rows;
  data.zenRows = &zen;
  ListItemState itemState;
  ReadListItemSettings(itemState);
  itemState.zenLoaded = 1;
  ListItemSource source;
  constexpr int kScreenRows = 20;
  constexpr int kW = 7;
  const int widths[] = {25, 20, 49, 25, 32};
  QImage image(1400, kScreenRows * 3 * (2 * kW + 2), QImage::Format_RGB32);
  QFont font(QStringLiteral("monospace"), 9);
  const int top = static_cast<int>(rows.size() / 2);
  for (auto _ : state) {
    QPainter p(&image);
    ThreeLinePainter painter(&p, font, kW);
    for (int r = 0; r < kScreenRows; ++r) {
      int x = 0;
      for (int c = 0; c < 5; ++c) {
        const ThreeLineCell cell = ThreeLineDataCell(data, itemState, source, GridBgColor(false), c, top + r);
        const int w = widths[c] * kW + 5;
        painter.Paint(cell, QRect(x, r * 3 * (2 * kW + 2), w, 3 * (2 * kW + 2)), false);
        x += w;
      }
    }
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_ThreeLineScreen)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
