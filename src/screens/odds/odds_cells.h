#pragma once
// The cells of the odds grid (dgDods): for the current view of an odds
// window, what each cell shows (text, font colour, background, the lines and
// badge drawn over it, whether it takes the focus frame). The Qt grid only
// paints what it gets here.

#include <string>

#include "foundation/color.h"
#include "screens/odds/odds_cell_format.h"
#include "screens/odds/odds_views.h"

namespace zelq {

class OddsScreen;
class OddsResultHits;

struct OddsCell {
  std::string text;
  Color font = vga::kBlack;
  Color back = 0xDDFFFF;
  bool selectable = false;
  bool smallFont = false;      // a 6-point name
  bool uiFont = false;         // the horse name's proportional font
  bool bold = false;
  bool separator = false;      // a black line at the left edge
  std::string badgeKey;        // the check-horse badge of this horse (key)
  std::string tail;            // a text written after `text` in its own colour
  Color tailFont = vga::kBlack;
};

// The per-horse items of the item views and the bet-type tables.
enum HorseItem : int {
  kItemOrder = 0, kItemWaku = 1, kItemUmaban = 2, kItemMark1 = 3, kItemMark2 = 4, kItemMark3 = 5,
  kItemName = 6, kItemBadge = 7, kItemJockey = 8, kItemZi = 9, kItemTan = 10, kItemUmatanFlow = 11,
  kItemUmatanFlow2 = 12, kItemSanrentanFlow1 = 13, kItemFuku = 14, kItemSanrenpukuFlow = 15,
  kItemRenFlow = 16, kItemUmatanFlowBoth = 17, kItemRenEquivShare = 18, kItemWideEquiv = 19,
  kItemSanrentanFlow2 = 20, kItemSanrentanFlow3 = 21, kItemChakujun = 22, kItemTanNinki = 23,
  kItemFukuNinki = 24, kItemFukuLow = 25, kItemFukuHigh = 26, kItemMining = 27,
  kItemMiningRank = 28, kItemTrainer = 29, kItemZiRank = 30, kItemExtIndex = 31,
  kItemExtIndexRank = 32, kItemSalesRatio = 33, kItemShareRatio = 34, kItemMark4 = 35,
  kItemMark5 = 36, kItemMark6 = 37, kItemMark7 = 38, kItemMark8 = 39, kItemSanrentanFlowMulti = 40,
  kItemJikeiTan1 = 41, kItemJikeiTan2 = 42, kItemJikeiTan3 = 43, kItemJikeiTan4 = 44,
  kItemJikeiFuku1 = 45, kItemJikeiFuku2 = 46, kItemJikeiFuku3 = 47, kItemJikeiFuku4 = 48,
  kItemTaisenMining = 49, kItemTaisenMiningRank = 50, kItemTopNinkiTanRatio = 51,
  kItemBoundary = 52, kItemSanrentanShareRatios = 53, kItemSanrentanFirstShare = 54,
  kItemSanrentanSecondShare = 55, kItemSanrentanThirdShare = 56,
  kItemSanrentanFirstSecondRatio = 57, kItemKinryo = 58,
  // The fixed columns of the bet-type and time-series views.
  kItemNumberInWaku = 200, kItemWindowMark = 201, kItemNameFixed = 202, kItemBadgeFixed = 203,
  kItemTanFixed = 204, kItemTanNinkiFixed = 205, kItemJockeyFixed = 206,
  kItemUmatanFlowFixed = 207, kItemSanrentanFlow1Fixed = 208,
};

// HorseItemRank: the rank (1 best) of horse h among the runners by the
// value of rank code `code` (1 win odds, 2-4 and 6-12 and 31 share sums, 5
// place odds); 0 when the horse has no such value or the code none.
int HorseItemRank(const OddsScreen& screen, int code, int h);
// The rank codes: an item's code less kItemZi, and 31 for the trifecta
// multi flow.
// clang-format off
enum HorseRankCode : int {
  kRankZi = 0, kRankTan = 1, kRankUmatanFlow = 2, kRankUmatanFlow2 = 3, kRankSanrentanFlow1 = 4,
  kRankFuku = 5, kRankSanrenpukuFlow = 6, kRankRenFlow = 7, kRankUmatanFlowBoth = 8,
  kRankRenEquivShare = 9, kRankWideEquiv = 10, kRankSanrentanFlow2 = 11, kRankSanrentanFlow3 = 12,
  kRankSanrentanFlowMulti = 31,
};
// clang-format on

// Reads one window's state and settings for one paint of the grid.
class OddsCellPainter {
 public:
  explicit OddsCellPainter(const OddsScreen& screen);

  // Whether anything is painted: not while the grid is laid out, and with
  // no odds only in the made-bet views.
  bool Paints() const;
  // DrawCursorUnderline: the row of the grid's current cell is underlined
  // in the time-series views, and with "一部のタブでカーソル行にアンダーライン
  // を表示する" in the list views.
  bool UnderlinesCursorRow() const;
  // Cell (col, row) of the current view.
  OddsCell Cell(int col, int row) const;
  // FormatHorseItem: item `item` of horse `h` (nothing outside the runners);
  // `row` is the grid row (the 順 item shows it).
  OddsCell FormatHorseItem(int h, int item, int row = 0) const;

  const OddsCellContext& context() const { return ctx_; }

 private:
  OddsCell Blank() const;
  OddsCell FromFormat(const CellFormatResult& r, bool selectable) const;
  OddsCell HeaderCell(int col) const;
  OddsCell View0Cell(int col, int row) const;
  OddsCell PairTableCell(int col, int row, bool wide) const;
  OddsCell UmatanTableCell(int col, int row, bool virtualOdds) const;
  OddsCell PartnerHeadCell(int b, int row, const char8_t* numberFormat) const;
  OddsCell SanrenpukuTableCell(int col, int row) const;
  OddsCell SanrentanTableCell(int col, int row) const;
  OddsCell UmaOddsCell(int col, int row) const;
  OddsCell UmaOddsPairCell(int col, int h) const;
  OddsCell ItemViewCell(int col, int row) const;
  OddsCell WakurenListCell(int col, int row) const;
  OddsCell UmarenListCell(int col, int row, bool wide) const;
  OddsCell UmatanListCell(int col, int row) const;
  OddsCell SanrenpukuListCell(int col, int row, bool axis) const;
  OddsCell SanrentanListCell(int col, int row, bool axis) const;
  OddsCell MatrixCell(int col, int row) const;
  // The three horses' summed win probabilities (the 単ｼｪｱ計 column).
  OddsCell WinShareCell(int a, int b, int c) const;
  // Helpers shared by the views.
  int Popularity(int h) const;
  double WinOdds(int h) const;
  OddsCell NameCell(int h) const { return FormatHorseItem(h, kItemName); }
  OddsCell PopularityCell(int p) const;
  OddsCell RankCell(const char* format, int rank) const;
  int Runners() const;
  bool ShareMode() const { return ctx_.dispMode == kDispShare; }
  double RatePercent(int betType) const;

  const OddsScreen& s_;
  OddsCellContext ctx_;
  bool notDispRes_ = false;
  bool rankDisplay_ = false, rankColors_ = false;
  bool nameHighlight_ = false;
  bool developer_ = false;
};

}  // namespace zelq
