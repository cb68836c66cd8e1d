/*
 * Holds the captions, widths and default order of the four grids in one table, built on first use,
 * and derives column lists from it. BuildDvw5Columns walks the default order, drops items by the
 * user's flags and by Shown, and closes the list with the end mark; Dvw5ColumnItem and
 * Dvw5ColumnCount read such a list back. Captions and widths are indexed by item id while the
 * order holds ids by position, so a new item has to be added to all three and to the header's
 * enum.
 */
#include "screens/win5/virtual/dvw5_columns.h"

#include <array>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// `captions` and `widths` run in parallel and have the same length. `order` contains each id of
// the grid exactly once; an id left out of it could never become a column.
struct Dvw5Items {
  std::vector<std::string> captions;  // by item id
  std::vector<int> widths;            // by item id
  std::vector<int> order;             // default column order
};

std::vector<std::string> Captions(std::initializer_list<const char8_t*> texts) {
  std::vector<std::string> out;
  for (const char8_t* t : texts) out.push_back(Utf8ToSjis(reinterpret_cast<const char*>(t)));
  return out;
}

// The table is a function-local static, so it is filled once, on the first call, and the
// references handed out by the functions below stay valid afterwards. The four blocks must follow
// the order of Dvw5Grid, whose value is the index.
const Dvw5Items& ItemsOf(Dvw5Grid grid) {
  static const std::array<Dvw5Items, 4> kItems = [] {
    std::array<Dvw5Items, 4> a;
    a[0].captions = Captions({u8"レース順",
                              u8"発走時刻",
                              u8"場所",
                              u8"レース番号",
                              u8"レース名",
                              u8"コース",
                              u8"頭数",
                              u8"レース印１",
                              u8"レース印２",
                              u8"レース印３",
                              u8"１着馬番",
                              u8"１着人気",
                              u8"１着馬オッズ",
                              u8"１着馬推定支持率",
                              u8"残存票数",
                              u8"残存率",
                              u8"レースコメント",
                              u8"オッズ取得時刻",
                              u8"コロガシ",
                              u8"暫定配当",
                              u8"１着馬単勝支持率",
                              u8"単勝シェアの標準偏差",
                              u8"馬名"});
    a[0].widths = {3, 5, 4, 2, 12, 6, 2, 4, 4, 4, 4, 4, 6, 14, 11, 8, 24, 7, 12, 10, 6, 7, 15};
    // Positions are not ids: position 10 holds item 17, the odds time, and item 10, the winner's
    // number, only comes at position 12.
    a[0].order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 21, 10, 22, 11, 12, 20, 13, 14, 15, 19, 18, 16};
    std::vector<std::string> horse =
        Captions({u8"馬番", u8"馬名", u8"チェック馬マーク", u8"単勝オッズ", u8"単勝人気",
                  u8"複勝下限オッズ", u8"複勝人気", u8"性齢", u8"騎手", u8"調教師"});
    // The eight horse marks take ids 10 to 17, so the captions appended after them start at 18.
    // Changing the number of marks would shift every later id against the widths, the order and
    // the enum.
    for (int n = 1; n <= 8; ++n) horse.push_back(SJ(u8"馬印") + std::to_string(n));
    for (const char8_t* t :
         {u8"着順", u8"最終想定配当", u8"マイニング順", u8"マイニング差", u8"対戦型マイニング順",
          u8"対戦型マイニング差", u8"外部指数順位", u8"外部指数差"}) {
      horse.push_back(Utf8ToSjis(reinterpret_cast<const char*>(t)));
    }
    a[1].captions = horse;
    a[1].widths = {2, 13, 2, 5, 2, 5, 2, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 10, 3, 4, 3, 4, 3, 4};
    // Item 19, the one runner item with a condition in Shown, stands last, so the other columns
    // keep their positions when it comes or goes.
    a[1].order = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                  13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 19};
    std::vector<std::string> all =
        Captions({u8"順(マーク)", u8"レース発走順", u8"場所Ｒ", u8"馬番", u8"馬名", u8"人気",
                  u8"単勝オッズ", u8"複勝人気", u8"複勝下限オッズ", u8"着順"});
    for (int n = 1; n <= 8; ++n) all.push_back(SJ(u8"馬印") + std::to_string(n));
    for (const char8_t* t :
         {u8"単勝シェア", u8"順(マーク)", u8"マイニング順", u8"マイニング差",
          u8"対戦型マイニング順", u8"対戦型マイニング差", u8"外部指数順位", u8"外部指数差"}) {
      all.push_back(Utf8ToSjis(reinterpret_cast<const char*>(t)));
    }
    a[2].captions = all;
    a[2].widths = {2, 2, 4, 2, 13, 2, 5, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 2, 3, 4, 3, 4, 3, 4};
    // Item 18, the win share, is moved up next to the win odds, and item 19, which repeats the
    // caption of item 0, closes the row.
    a[2].order = {0,  1,  2,  3,  4,  5,  6,  18, 7,  8,  9,  10, 11,
                  12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 19};
    a[3].captions = Captions({u8"順",
                              u8"馬番組み合わせ",
                              u8"仮想配当",
                              u8"仮想配当下限",
                              u8"単勝シェア和",
                              u8"人気組み合わせ",
                              u8"平均人気",
                              u8"単勝１",
                              u8"単勝２",
                              u8"単勝３",
                              u8"単勝４",
                              u8"単勝５",
                              u8"着順組み合わせ",
                              u8"単勝オッズ積",
                              u8"単勝シェア積",
                              u8"単勝シェア積L",
                              u8"１人気数",
                              u8"１～２人気数",
                              u8"１～３人気数",
                              u8"１～４人気数",
                              u8"５～１８人気数",
                              u8"７～１８人気以降数",
                              u8"１０～１８人気以降数",
                              u8"最高人気",
                              u8"最低人気",
                              u8"２人気数",
                              u8"３人気数",
                              u8"４人気数",
                              u8"５人気数",
                              u8"１～７人気数",
                              u8"１～１０人気数",
                              u8"最小オッズ",
                              u8"最大オッズ",
                              u8"基準オッズ未満数",
                              u8"基準オッズ以上数"});
    a[3].widths = {5, 14, 8, 8, 7, 14, 5, 3, 3, 3, 3, 3, 14, 14, 9, 16, 2, 2,
                   2, 2,  2, 2, 3, 2,  2, 2, 2, 2, 2, 2, 3,  3,  3, 3,  3};
    a[3].order = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 23, 24, 16, 25, 26, 27,
                  28, 17, 18, 19, 29, 30, 20, 21, 22, 31, 32, 33, 34, 12, 13, 14, 15};
    return a;
  }();
  return kItems[static_cast<size_t>(grid)];
}

// Tells whether the screen's state allows an item, apart from the user's hidden flags. The
// selection and combination grids have no conditions here.
bool Shown(Dvw5Grid grid, int item, const Dvw5ColumnState& s) {
  if (grid == Dvw5Grid::kRace) {
    // Items 10 to 15, 18 to 20 and 22 need result mode, and simulation then removes 13, 14, 15 and
    // 19 again. With both on, item 12 shows and item 14 does not; item 21 shows in any state.
    const bool result = (item >= 10 && item <= 15) || (item >= 18 && item <= 20) || item == 22;
    if (result && !s.resultMode) return false;
    if (s.simulation && (item == 13 || item == 14 || item == 15 || item == 19)) return false;
  }
  if (grid == Dvw5Grid::kBamei && item == 19)
    return s.lastLegCurrent && s.lastValidVotes && s.lastSim;
  return true;
}

}  // namespace

int Dvw5ItemCount(Dvw5Grid grid) { return static_cast<int>(ItemsOf(grid).captions.size()); }

const std::string& Dvw5ItemCaption(Dvw5Grid grid, int item) {
  // Static because the function returns a reference, which must outlive the call for an id outside
  // the grid too.
  static const std::string kNone;
  const Dvw5Items& items = ItemsOf(grid);
  return item >= 0 && item < static_cast<int>(items.captions.size())
             ? items.captions[static_cast<size_t>(item)]
             : kNone;
}

int Dvw5ItemWidth(Dvw5Grid grid, int item) {
  const Dvw5Items& items = ItemsOf(grid);
  return item >= 0 && item < static_cast<int>(items.widths.size())
             ? items.widths[static_cast<size_t>(item)]
             : 0;
}

const std::vector<int>& Dvw5ItemOrder(Dvw5Grid grid) { return ItemsOf(grid).order; }

// BuildDvw5Columns does not ask this function. Item 10 of the race grid is fixed here, yet it
// still gets no column without result mode.
bool Dvw5ItemFixed(Dvw5Grid grid, int item) {
  switch (grid) {
    case Dvw5Grid::kRace:
      return item == 0 || item == 10;
    case Dvw5Grid::kBamei:
      return item == 0 || item == 19;
    case Dvw5Grid::kMarkG:
      return item == 0 || item == 3;
    case Dvw5Grid::kOdds:
      return item == 1;
  }
  return false;
}

std::vector<int> BuildDvw5Columns(Dvw5Grid grid, const FlagString& hidden,
                                  const Dvw5ColumnState& state) {
  std::vector<int> columns;
  for (const int item : Dvw5ItemOrder(grid)) {
    // The race, runner and selection grids always show their item 0.
    const bool always = item == 0 && grid != Dvw5Grid::kOdds;
    // Flags are counted from 1 and items from 0, so item 17 is tested as flag 18. Item 0 passes
    // Shown in each grid, so `always` really keeps it in.
    if (!always && hidden.IsOn(item + 1)) continue;
    if (Shown(grid, item, state)) columns.push_back(item);
  }
  // Appended even if no item is shown, so the result is never empty.
  columns.push_back(kDvw5ColumnEnd);
  return columns;
}

// For the list {0, 1, 255}, p = 1 gives item 1, p = 2 and p = 3 both give 255, and p = 300 gives
// -1. Callers have to treat both 255 and -1 as no item.
int Dvw5ColumnItem(const std::vector<int>& columns, int p) {
  if (p < 0 || p > 254) return -1;
  return static_cast<size_t>(p) < columns.size() ? columns[static_cast<size_t>(p)] : kDvw5ColumnEnd;
}

int Dvw5ColumnCount(const std::vector<int>& columns) {
  int n = 0;
  // The size test comes first, so a list without the end mark counts in full and an empty one
  // gives 0; {0, 1, 255} gives 2.
  while (static_cast<size_t>(n) < columns.size() &&
         columns[static_cast<size_t>(n)] != kDvw5ColumnEnd)
    ++n;
  return n;
}

}  // namespace zelq
