#pragma once
// The race list of the time analysis (dgTana) without its widgets: the
// columns of the chosen tab, each cell's text, colours and font as values
// (a delegate paints them), the order of the rows (SortRows, Resort,
// RowIndex) and the sort status. Rows are the TanaRows' ShownRows.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq {

// Colours of the item table ($BBGGRR).
inline constexpr Color kTanaLightYellow = 0x80FFFF;
inline constexpr Color kTanaLightAqua = 0xFFFF80;
inline constexpr Color kTanaLightGreen = 0x80FF80;
inline constexpr Color kTanaDarkRed = 0x0000E0;
inline constexpr Color kTanaFixedBack = 0xE0E0E0;

// A piece of a cell drawn in colours of its own (laps, running styles).
struct TanaPiece {
  std::string text;
  std::optional<Color> back, font;
};

enum class TanaCellKind { kText, kPieces, kCourseLabels };

struct TanaCell {
  std::string text;
  std::optional<Color> back;  // none: the row's background
  Color font = 0;             // black
  bool uiGothic = false;      // "MS UI Gothic"
  TanaCellKind kind = TanaCellKind::kText;
  std::vector<TanaPiece> pieces;
  std::string courseGroups;  // item 72: the race's group codes
  // The winner's check type (item 8), -1 none: its title on a badge.
  int checkType = -1;
};

// What a cell reads besides its row.
struct TanaCellContext {
  int timeStyle = 0;  // 0 "m.ss.s", 1 "msss", 2 "m:ss.s", 3 "sss.s", 4 "  s.s"
  int gridRow = 1;    // the row number "順位" shows
  bool dist = false;  // the column is a class distribution
  Color rowBack = 0xFFFFFF;
  bool checkHorseColors = false;  // [MAIN_WINDOW] WindowFlag 25
  bool commentFont = false;       // WindowFlag 39
  bool extLoaded = false;         // an external index is loaded
  int extType = 0, extOrder = 0;
};
// The context of the settings (check-horse colours, comment font).
TanaCellContext TanaSettingsContext();

// The cell of a row for an item; `comments` are the texts of items 38 and
// 53 to 56 (the race comment and the winner's four), empty when none.
TanaCell TanaCellOf(const TanaRec& row, int item, const TanaCellContext& ctx,
                    const std::array<std::string, 5>& comments = {});
// The laps of items 28 and 58 (none without laps): "%4.1f" each with "-"
// before the next; a lap of 9.5 s or more coloured (below 11.0 lime, 11.x
// red font, 12.x blue font), not the partial first lap.
std::vector<TanaPiece> TanaLapPieces(const TanaRec& row);
// The running styles of slots 1 to 3 (item 49) joined by "-".
std::vector<TanaPiece> TanaStylePieces(const TanaRec& row);
// The grid's edit text for the copy and output routines: item 8 the
// winner's name (StripSpacesIfOpt, 18 bytes); with `comment` the full text
// of items 38 and 53 to 56 and nothing for other items; else the cell text.
std::string TanaEditText(const TanaRec& row, int item, bool comment, const TanaCellContext& ctx,
                         const std::array<std::string, 5>& comments = {});
// The comments array of TanaCellOf holding only the item's stored comment
// (items 38 and 53 to 56; nothing is read for other items).
std::array<std::string, 5> TanaItemComments(const TanaRec& row, int item);
// The split in tenths that items 20 to 27, 30, 59 and 60 show (0 for
// other items), and the lap index of items 84 to 95 (-1 for others; it may
// lie outside the laps of a short race).
int TanaSplitOf(const TanaRec& row, int item);
int TanaLapIndexOf(const TanaRec& row, int item);
// The early pace of arrival slot s (items 78 to 80): none without a known
// last 3F (1 to 998), for jumps and at 600 m or less.
std::optional<double> TanaSlotAve3F(const TanaRec& row, int slot);
// The corrected winning time of item 64; 0 when the item shows none.
int TanaHosei9(const TanaRec& row);
// The sort key of a row for an item; rows without a value end in $FF.
std::string TanaSortKey(const TanaRec& row, int item, const TanaCellContext& ctx,
                        const std::array<std::string, 5>& comments = {});

// The external index loaded into the rows: ExtKind 0 none, 1 an index
// file, 9999 data mining, 9996 match-type mining; its title, sort kind
// (0, 1 or 2) and value format.
struct TanaExtState {
  int ExtKind = 0;
  std::string ExtTitle;
  int ExtOrder = 0, ExtFormat = 0;
  bool Loaded() const { return ExtKind != 0; }
};

class TanaList {
 public:
  explicit TanaList(TanaRows& rows) : rows_(rows) {}

  // BuildColumns for Tab.
  void BuildColumns();
  // Index into ShownRows of grid row r (1 the first data row).
  int RowIndex(int gridRow) const;
  // Sorts by an item: the same item again only reverses the order.
  void SortRows(int item);
  // After rows change: sorted anew by SortItem, ascending.
  void Resort();
  // " ソート状態:無し" / " ソート状態:" + name + "順(昇順)" or "順(降順)".
  std::string SortStatusText() const;
  // The cell of grid row r, column c.
  TanaCell Cell(int gridRow, int col, const TanaCellContext& base) const;

  int Tab = 0;
  std::array<std::string, kTanaUserTabs> Layouts;
  TanaColumns Columns;
  int SortItem = 0;
  bool SortAscending = false;
  bool SortSet = true;
  int TimeStyle = 0;
  TanaExtState Ext;

  // The context of a cell: time style and external index.
  TanaCellContext ContextOf(const TanaCellContext& base) const;

 private:
  TanaRows& rows_;
};

}  // namespace zelq
