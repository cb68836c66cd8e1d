#pragma once
// The silks panel of the race card's bottom area (dgFuku): one column per
// runner with its horse number, the owner's racing silks, the jockey, the
// horse name and horse mark 1 or the popularity. The rules of the panel
// without a widget: column to runner, the sizes, the area's height, the
// look of each cell and the download of every runner's silks.
//
// Settings read: [DENMA_MAIN] WindowFlag 22 ("逆", reverse order), 60 ("小",
// small size, default on); WindowFlag2 10 keeps the area's height
// ("BottomHeight"); [MAIN_WINDOW] WindowFlag 25 the check-horse name
// background.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

class RaceCard;
struct KCRecord;
struct UmaIndexEntry;

inline constexpr int kFukuRows = 5;  // number, silks, jockey, name, mark or popularity

// The runner index (0-based) of a column: the column itself, or counted from
// the end with "逆".
int FukuColToRunner(int col, int colCount, bool reverse);

// Column width and row heights, normal or with "小".
struct FukuGridSize {
  int colWidth = 53;
  int rowHeight[kFukuRows] = {16, 53, 16, 16, 16};
};
FukuGridSize SizeFukuGrid(bool small);

// The bottom area's height: the kept height when it is to be kept and lies
// within 40 .. 0.7 x the client height limit, else the rows' heights (each
// + 1) + 14, which then becomes the kept height (*kept).
int BottomAreaHeight(const FukuGridSize& size, bool keepHeight, int* kept, int clientHeightLimit);

// "勝負服等" and "×" on a window that is not maximized: the window's client
// height after the area (and its splitter) is hidden (`visibleNow`) or shown.
// A shown area is at least 50 pixels high.
int ClientHeightAfterBottomToggle(int clientHeight, bool visibleNow, int areaHeight,
                                  int splitterHeight);

// The horse-number text of runner `index` (0-based): "〓6〓" after a horse
// of the same frame and owner, "##7##" after two of them, else the number.
std::string FukuNumberText(const RaceCard& card, int index);
// The same rule for horse number `number` of any race: `frameOwnerOf` gives
// a horse number's frame and owner code (found false when there is none).
struct FukuFrameOwner {
  int frame = 0, owner = 0;
  bool found = false;
};
std::string FukuNumberTextOf(int number, const std::function<FukuFrameOwner(int)>& frameOwnerOf);

// What one cell of the panel shows; `silks` asks for the owner's picture
// (row 1) on `style.back`.
struct FukuCell {
  CellPaint paint;
  bool silks = false;
  int ownerCode = 0;
  int pointSize = 9;
};
// The rows the race card and the results window share: the horse number
// centred on its frame's colours, the owner's silks (none without an owner
// code), the jockey (name in his area's colour on his check colour) and the
// horse name (small maroon text, a lighter back on odd columns, yellow for a
// checked horse) of a column.
void FukuFrameNumberLook(FukuCell& c, std::string text, uint8_t frame);
void FukuSilksLook(FukuCell& c, int32_t ownerCode);
void FukuJockeyLook(FukuCell& c, const KCRecord& kisi);
void FukuHorseNameLook(FukuCell& c, const UmaIndexEntry& horse, int col);
// The panel's rows.
enum FukuPanelRow : int {
  kFukuNumber = 0,
  kFukuSilks = 1,
  kFukuJockey = 2,
  kFukuHorseName = 3,
  kFukuMark = 4
};
// `popularity`: "人気" is down, else "印".
FukuCell FukuCellLook(const RaceCard& card, int col, int row, int colCount, bool reverse,
                      bool popularity);

// "全取得": every runner's silks fetched again, in list order, stopping at
// the first result below -1; `fetch` is the download (owner code -> result).
// Drives the progress bar. Returns the number of runners asked.
int DownloadAllFuku(const RaceCard& card, const std::function<int(int)>& fetch);
// The same with the data service's download (no message below -1).
int DownloadAllFuku(const RaceCard& card);

// The silks panel's grid: a column per runner of the card, the window's
// delegate painting each cell.
class SilksPanelGrid : public GridSource {
 public:
  explicit SilksPanelGrid(const RaceCard& card) : card_(card) {}
  int RowCount() const override { return kFukuRows; }
  int ColumnCount() const override;
  GridCell Cell(int row, int column) const override {
    (void)row;
    (void)column;
    return {};
  }

 private:
  const RaceCard& card_;
};

}  // namespace zelq
