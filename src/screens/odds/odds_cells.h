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
  kItemOrder = 0, kItemWaku = 1, kItemUmaban = 2, kItemName = 6, kItemBadge = 7, kItemJockey = 8,
  kItemTan = 10, kItemFuku = 14, kItemChakujun = 22, kItemTanNinki = 23, kItemFukuNinki = 24,
  kItemNumberInWaku = 200, kItemWindowMark = 201,
};

// HorseItemRank: the rank (1 best) of horse h among the runners by the
// value of rank code `code` (1 win odds, 2-4 and 6-12 and 31 share sums, 5
// place odds); 0 when the horse has no such value or the code none.
int HorseItemRank(const OddsScreen& screen, int code, int h);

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
