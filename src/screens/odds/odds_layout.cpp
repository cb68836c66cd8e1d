/*
 * Works out what each view of the odds window shows: its panels, the grid's size, fixed cells,
 * column widths and lines. BuildListItems prepares the columns of the item views, and
 * LayoutOddsView takes such a list among its inputs. LayoutOddsView sets the general flags first,
 * stops early if the view needs odds and none are loaded, and then picks the grid or chart by
 * view. The complete flag is set once a view's layout has been carried through, so a frame that
 * lacks its data goes back without that step.
 */
#include "screens/odds/odds_layout.h"

#include <initializer_list>

#include "foundation/code_chars.h"
#include "foundation/sjis_literal.h"
#include "screens/odds/odds_time_series.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

bool LayoutIn(int view, std::initializer_list<int> views) {
  for (const int v : views) {
    if (v == view) return true;
  }
  return false;
}
bool LayoutBetween(int view, int low, int high) { return view >= low && view <= high; }

// The views whose time-series bar may show.
bool BarView(int view) {
  return LayoutIn(view, {0, 1, 6, 7, 8, 15, 16, 17, 18, 23, 24, 27, 29}) || LayoutBetween(view, 30, 34);
}

void SetGrid(OddsFrame& f, int columns, int rows, int fixedRows, int fixedColumns, std::vector<int> widths) {
  f.gridVisible = true;
  f.columns = columns;
  f.rows = rows;
  f.fixedRows = fixedRows;
  f.fixedColumns = fixedColumns;
  f.widths = std::move(widths);
  // A short list is filled up with its last width, or 6 if it is empty, and a long one is cut, so
  // the widths match the column count: 13 widths for 11 columns lose the last two. A negative
  // count is taken as 0.
  f.widths.resize(static_cast<size_t>(columns < 0 ? 0 : columns), f.widths.empty() ? 6 : f.widths.back());
  f.complete = true;
}

// First column `first` characters, every other one `rest`.
std::vector<int> FirstThen(int columns, int first, int rest) {
  std::vector<int> w(static_cast<size_t>(columns < 0 ? 0 : columns), rest);
  if (!w.empty()) w[0] = first;
  return w;
}

std::vector<int> Pairs(int pairs, int a, int b) {
  std::vector<int> w;
  for (int i = 0; i < pairs; ++i) {
    w.push_back(a);
    w.push_back(b);
  }
  return w;
}

bool Has(uint8_t loaded, uint8_t bits) { return (loaded & bits) == bits; }

// There are three forms: view 19 with two columns per horse, a vertical table with one column per
// horse, and a horizontal one with a row per horse. Without snapshots the grid is hidden and the
// series panel is not switched on.
void LayTimeSeries(const OddsLayoutInputs& in, OddsFrame& f) {
  OddsPanels& p = f.panels;
  p.oddsMode = false;
  p.hensa = false;
  if (in.snapshots <= 0) {
    f.gridVisible = false;
    return;
  }
  p.jikei = true;
  const int n = in.runners;
  // The step has to be at least 1, since the horizontal form divides by it.
  const int step = in.seriesStep < 1 ? 1 : in.seriesStep;
  const int rows = VerticalSeriesRows(in.snapshots, step);
  if (in.view == 19) {
    // 16 runners give 2 * 16 + 4 = 36 columns; a count of 0 takes 40, the size for 18 runners.
    const int cols = n == 0 ? 40 : 2 * n + 4;
    std::vector<int> w = {7, 9, 9, 7};
    SetGrid(f, cols, rows, 2, 1, w);
    // SetGrid has repeated the fourth width, 7, over the horse columns, so they are narrowed after
    // the call.
    for (size_t i = 4; i < f.widths.size(); ++i) f.widths[i] = 6;
    return;
  }
  if (in.verticalSeries) {
    const int cols = n == 0 ? 20 : n + 2;
    const int rest = in.view == 22 ? 7 : 6;
    std::vector<int> w = FirstThen(cols, 7, rest);
    if (w.size() > 1) w[1] = in.view == 22 ? 10 : 9;
    SetGrid(f, cols, rows, 2, 1, w);
    return;
  }
  if (n == 0) {
    f.gridVisible = false;
    return;
  }
  // Five columns lead and the snapshots follow: 50 snapshots at step 3 give 16 + 5 = 21. The sum
  // is never below 5, which keeps the loop over the leading widths inside the vector.
  const int cols = in.snapshots / step + 5;
  std::vector<int> w(static_cast<size_t>(cols), 7);
  const int first[] = {2, 2, 15, 2, 11};
  for (size_t i = 0; i < 5; ++i) w[i] = first[i];
  SetGrid(f, cols, n + 1, 1, in.leftFixed ? 5 : 1, w);
  f.horizontalLines = true;
}

}  // namespace

// Returns the item numbers and, at the same positions, whether a border was marked before each.
// Views other than 6, 27 and 30 to 34 give an empty list.
ListItems BuildListItems(int view, const std::array<std::string, 5>& userItemSets, bool fromResults,
                         const std::array<bool, 9>& markSetOn) {
  std::vector<int> source;
  if (view == 6 || view == 27) {
    source = FixedItemSequence(view);
  } else if (view >= 30 && view <= 34) {
    const std::string& stored = userItemSets[static_cast<size_t>(view - 30)];
    const std::string set = stored.empty() ? DefaultUserItemSet(view - 29) : stored;
    // A set is a row of three-character groups, a switch that must be '1' and a two-character item
    // code. An incomplete group at the end is ignored, and the list stops at 255 items.
    for (size_t i = 0; i + 3 <= set.size() && source.size() < 255; i += 3) {
      if (set[i] != '1') continue;
      source.push_back(Code2ToInt(std::string_view(set).substr(i + 1, 2)));
    }
  }
  ListItems out;
  bool border = false;
  for (const int item : source) {
    // The border waits for the next item that is kept, so it survives when the item right after it
    // is dropped; one at the very end disappears.
    if (item == kOddsItemBorder) {
      border = true;
      continue;
    }
    if (item == kOddsItemNone || item < 0) continue;
    if (item == kOddsItemZI && fromResults) continue;
    const int set = UMarkItemNo(item);
    // Mark sets from 2 up need their switch on; items for which UMarkItemNo gives less than 2 pass
    // untested.
    if (set >= 2 && !markSetOn[static_cast<size_t>(set)]) continue;
    out.items.push_back(item);
    out.borders.push_back(border);
    border = false;
  }
  return out;
}

OddsFrame LayoutOddsView(const OddsLayoutInputs& in) {
  OddsFrame f;
  const int v = in.view;
  const int n = in.runners;
  OddsPanels& p = f.panels;
  f.gridVisible = v != 29;
  f.fixedLines = IsListView(v);
  f.verticalLines = LayoutBetween(v, 3, 6) || LayoutBetween(v, 8, 15) || LayoutBetween(v, 20, 22) ||
                    LayoutBetween(v, 24, 28) || LayoutBetween(v, 30, 34);
  f.horizontalLines = LayoutBetween(v, 4, 6) || LayoutBetween(v, 8, 14) || LayoutBetween(v, 23, 27) ||
                      LayoutBetween(v, 30, 34);
  f.helpContext = ViewHelpContext(v);
  f.mainCaption = SJ(u8"オッズデータが見つかりません");
  p.jvOdds = !in.fromResults || LayoutBetween(v, 19, 22);

  const uint8_t loaded = in.loaded & 63;
  // Views 24 to 26 go on without loaded odds, since their grid is sized by the builder's rows. The
  // others end here with the caption that no odds were found.
  if (loaded == 0 && !LayoutBetween(v, 24, 26)) {
    f.gridVisible = false;
    return f;
  }

  p.ninkiJun = LayoutBetween(v, 10, 14);
  p.hensa = LayoutBetween(v, 0, 2) || LayoutBetween(v, 6, 9) || v == 15 || v == 27 || LayoutBetween(v, 30, 34);
  // Setting 1 hides the bar, 2 shows it in any view that BarView accepts, and other values show it
  // there just when a time series exists.
  p.jikeiBar = in.barSetting == 1   ? false
               : in.barSetting == 2 ? BarView(v)
                                    : BarView(v) && in.hasTimeSeries;
  p.boxGuide = v != 29;
  p.builder = LayoutBetween(v, 24, 26);
  p.memo = v == 29;
  p.jikeiRev = in.verticalSeries || v == 19;
  p.jikeiBamei = v == 19;
  p.setDispItem = LayoutBetween(v, 30, 34);
  p.selUma = LayoutIn(v, {4, 5, 12, 14, 22, 23});
  p.tanNinki = IsListView(v);

  // Used before SetGrid has run: it hides the grid and, in views 10 to 14, the rank panel, then
  // hands back the frame with the other panels as set so far.
  const auto missing = [&] {
    f.gridVisible = false;
    if (LayoutBetween(v, 10, 14)) p.ninkiJun = false;
    return f;
  };
  const int e = in.extColumn ? 1 : 0;
  switch (v) {
    case kOddsViewWinPlaceWaku:
      SetGrid(f, 21, View0Rows(n), 1, 0, {2, 2, 2, 15, 2, 4, 8, 1, 2, 7, 2, 12, 2, 3, 7, 3, 7, 3, 7, 3, 7});
      break;
    case kOddsViewUmaren:
      if (!Has(loaded, 2)) return missing();
      SetGrid(f, 20, 18, 0, 0, Pairs(10, 2, 6));
      break;
    case kOddsViewWide:
      // With the estimate switched on, bit 2, the one the quinella view needs, is enough in place
      // of the wide odds.
      if (!Has(loaded, 4) && !(in.wideEstimate && Has(loaded, 2))) return missing();
      SetGrid(f, 18, 20, 0, 0, Pairs(9, 2, 12));
      break;
    case kOddsViewUmatan:
      if (!Has(loaded, 8) && !(in.umatanEstimate && Has(loaded, 2))) return missing();
      SetGrid(f, n + 1, n + 4, 2, 1, FirstThen(n + 1, 2, 6));
      break;
    case kOddsViewSanrenpuku:
      if (!Has(loaded, 16)) return missing();
      SetGrid(f, n, n + 3, 2, 1, FirstThen(n, 2, 7));
      break;
    case kOddsViewSanrentan:
      if (!Has(loaded, 16 | 1)) return missing();
      SetGrid(f, n, n + 2, 2, 1, FirstThen(n, 2, 7));
      break;
    case kOddsViewTanNinkiOrder: case kOddsViewNinkiByChakujun: case kOddsViewUser1:
    case kOddsViewUser2: case kOddsViewUser3: case kOddsViewUser4: case kOddsViewUser5: {
      if (!Has(loaded, 1)) return missing();
      std::vector<int> w;
      for (const int item : in.list.items) w.push_back(OddsItemWidth(item, in.rankDisplay));
      SetGrid(f, static_cast<int>(w.size()), n + 1, 1, 3, w);
      break;
    }
    case kOddsViewWakurenNinki:
      if (!Has(loaded, 1)) return missing();
      SetGrid(f, 16, 13, 1, 0, {3, 3, 8, 3, 3, 8, 3, 3, 8, 3, 4, 7, 5, 10, 14, 8});
      break;
    case kOddsViewUmarenNinki:
      if (!Has(loaded, 2)) return missing();
      SetGrid(f, 14, in.listLines + 1, 1, 1, {3, 5, 6, 8, 7, 2, 2, 7, 7, 17, 15, 6, 15, 6});
      break;
    case kOddsViewWideNinki:
      if (!Has(loaded, 4)) return missing();
      SetGrid(f, 11, in.listLines + 1, 1, 1, {3, 5, 12, 6, 2, 2, 11, 15, 6, 15, 6});
      break;
    case kOddsViewUmatanNinki:
      if (in.listLines <= 0) return missing();
      SetGrid(f, 13, in.listLines + 1, 1, 1, {3, 5, 9, 8, 2, 2, 8, 8, 7, 15, 6, 15, 6});
      break;
    case kOddsViewSanrenpukuNinki:
      if (in.listLines <= 0) return missing();
      SetGrid(f, 15, in.listLines + 1, 1, 1, {3, 8, 8, 8, 2, 2, 2, 8, 15, 6, 15, 6, 15, 6, 11});
      break;
    case kOddsViewSanrenpukuHorseNinki:
      if (in.listLines <= 0) return missing();
      SetGrid(f, 12, in.listLines + 1, 1, 1, {3, 8, 8, 8, 2, 2, 15, 6, 15, 6, 11, 6});
      break;
    case kOddsViewSanrentanNinki:
      if (in.listLines <= 0) return missing();
      SetGrid(f, 15, in.listLines + 1, 1, 1, {4, 8, 9, 2, 2, 2, 8, 15, 6, 15, 6, 15, 6, 8, 8});
      break;
    case kOddsViewSanrentanHorseNinki:
      if (in.listLines <= 0) return missing();
      SetGrid(f, 14, in.listLines + 1, 1, 1, {3, 8, 9, 2, 2, 2, 8, 15, 6, 15, 6, 15, 6, 6});
      break;
    case kOddsViewNinkiMatrix:
      if (!Has(loaded, 1) || in.matrixSize <= 0 || (in.umarenSold && !Has(loaded, 2))) return missing();
      SetGrid(f, in.matrixSize + 1, in.matrixSize + 2, 2, 1,
              std::vector<int>(static_cast<size_t>(in.matrixSize + 1), 7));
      break;
    case kOddsViewTanPie: case kOddsViewTanBars:
      f.gridVisible = false;
      p.oddsMode = false;
      p.chart = v - 16;
      f.complete = true;
      break;
    case kOddsViewRenRangeGraph:
      f.gridVisible = false;
      p.oddsMode = false;
      // Either of the two lowest bits is enough here, whereas Has would demand both.
      if ((loaded & 3) == 0) return f;
      p.chart = 2;
      f.complete = true;
      break;
    case kOddsViewTanFukuSeries: case kOddsViewTanSeries: case kOddsViewFukuSeries:
    case kOddsViewRenSeries:
      LayTimeSeries(in, f);
      break;
    case kOddsViewByHorse: {
      if (!Has(loaded, 1)) return missing();
      p.umaOdds = true;
      const bool wide = in.umaOddsMode >= 2;
      // The wide form has seven leading columns and one per horse, 23 for 16 runners. The resize
      // below then adds columns of width 7 or cuts the list to fit.
      const int cols = wide ? n + 7 : 22;
      std::vector<int> w = {2, 2, 2, 15, 2, 7, 2, 5, 6, 3, 6, 5, 7, 5, 7, 8, 5, 12, 7, 7, 7, 7};
      w.resize(static_cast<size_t>(cols), 7);
      if (in.umaOddsMode == 1) {
        w[8] = 14;
        w[12] = 15;
      } else if (wide) {
        for (size_t i = 7; i < w.size(); ++i) w[i] = in.umaOddsMode == 4 ? 6 : 7;
      }
      // Width 0 hides the two columns but keeps them counted, so the numbers of the columns after
      // them do not shift.
      if (!in.umaOddsNames) w[3] = w[4] = 0;
      SetGrid(f, cols, n + 1, 1, 2, w);
      if (wide) f.horizontalLines = true;
      break;
    }
    case kOddsViewMakeRen: case kOddsViewMakeSanrenpuku: case kOddsViewMakeSanrentan: {
      static const std::vector<int> kWidths[3] = {{3, 6, 12, 8, 8, 8, 13, 5, 7, 3, 7, 8, 6},
                                                  {3, 8, 14, 8, 8, 10, 11, 8, 8},
                                                  {4, 8, 15, 8, 10, 15, 15, 15, 8, 8, 8}};
      const int base[3] = {11, 7, 9};
      f.mainCaption = SJ(u8"　　　　　　　　　　　　　　馬を選択して下さい");
      p.box = true;
      // Each width table ends with the two extra columns, and SetGrid cuts them off when extColumn
      // is not set: view 24 has 11 columns without them and 13 with them.
      const int cols = base[v - 24] + 2 * e;
      SetGrid(f, cols, in.builderRows < 2 ? 2 : in.builderRows, 1, 1, kWidths[v - 24]);
      break;
    }
    case kOddsViewVirtualUmatanWide:
      if (!Has(loaded, 32)) return missing();
      SetGrid(f, n + 1, n + 4, 2, 1, FirstThen(n + 1, 2, 6));
      break;
    case kOddsViewVirtualResult:
      f.gridVisible = false;
      p.memo = true;
      p.box = true;
      f.complete = true;
      break;
    default:
      return missing();
  }
  return f;
}

}  // namespace zelq
