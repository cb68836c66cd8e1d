#pragma once
// The cells of the time-series views (19 "単複時系列", 20 "単勝時系列", 21
// "複勝時系列", 22 "連勝時系列") and the made-bet views (24-26) of the odds
// grid. The time-series cells read OddsScreen::TimeSeries; the made-bet
// cells OddsScreen::MadeBets.

#include <string>
#include <vector>

#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_time_series.h"

namespace zelq {

class OddsScreen;

// How the window shows its series (buttons and WindowMode switches).
struct SeriesShowOptions {
  bool vertical = true;     // "縦表示" (view 19 always)
  bool cumulative = true;   // "累積" (up: "区間")
  bool reversed = false;    // "時間降順"
  bool names = false;       // "馬名を表示する"
  bool ninC = false;        // "常に人気順で色分けする(1～3人気)"
  bool voteColor = false;   // "金額(区間票数)で色分けする(区間モード時)"
  bool placeLower = true;   // "下限" (up: "上限")
  bool backCalc = false;    // "逆算オッズ"
  bool hideResults = false; // "レース結果を表示しない"
  enum Mode : int { kOdds = 0, kSales = 1, kShare = 2, kPopularity = 3 };
  int mode = kOdds;
  int step = 1;
  AbnormalCriteria abnormal;
};
SeriesShowOptions SeriesOptionsOf(const OddsScreen& screen);

class SeriesCellPainter {
 public:
  SeriesCellPainter(const OddsScreen& screen, const OddsCellPainter& cells);
  // Cell (col, row) of view 19-22 (`rowCount`: the grid's rows).
  OddsCell Cell(int col, int row, int rowCount) const;

 private:
  OddsCell VerticalHeader(int col) const;
  OddsCell HorizontalCell(int col, int row) const;
  OddsCell TimeCell(int index, bool interval, bool first) const;
  OddsCell TotalCell(int col, int first, int last, bool interval) const;
  // A horse cell: `place` for the place values, `h` the horse.
  OddsCell CumulativeHorseCell(int index, int h, bool place, bool newest) const;
  OddsCell IntervalHorseCell(int first, int last, int h, bool place) const;
  OddsCell NameCell(int h, bool second) const;
  OddsCell Blank() const;
  OddsCell Header(std::string text) const;
  Color ResultColour(int h, Color fallback) const;
  int Rank(int index, int h, bool place) const;
  void RankColours(OddsCell& c, int rank) const;
  double RateFraction() const;

  const OddsScreen& s_;
  const OddsCellPainter& cells_;
  SeriesShowOptions opt_;
  const SnapshotList& ts_;
  int view_ = 0, n_ = 0;
};

// Cell (col, row) of a made-bet view (24 pairs, 25 trios, 26 trifectas).
OddsCell MadeBetCell(const OddsScreen& screen, const OddsCellPainter& cells, int col, int row);

// FillMakeTypes: the builder's make types (rgMakeType) of a made-bet view,
// the first 2 (pairs), 4 (trios) or 9 (trifectas) names of the MakeType
// table; the item kept while still below the count, else 0; the radio
// group's columns (count + 2) div 3.
struct MakeTypeChoice {
  std::vector<std::string> names;
  int index = 0;
  int columns = 1;
};
MakeTypeChoice FillMakeTypes(int view, int current);

}  // namespace zelq
