#pragma once
// SsnkTally: the offspring tally "産駒数集計" (form TfmSSnk) without widgets.
// It counts a set of offspring rows handed over by the offspring list: the
// upper table by status and sex, the lower table by the value of one field
// (the tab) split by status, every count with its share of all rows, of the
// table row or of the table column; and writes both tables as formatted text.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/lists/overseas_results/kaigai_list.h"
#include "screens/pedigree/offspring/dsnk_sanku_rows.h"

namespace zelq {

class DsnkList;

// Tabs of tcSsnk: the field each groups the rows by.
enum SsnkField {
  kSsnkSire = 0,      // 種牡馬
  kSsnkCheckSire,     // チェック種牡馬
  kSsnkDamSire,       // 母父馬
  kSsnkCheckDamSire,  // チェック母父馬
  kSsnkBreeder,       // 生産者
  kSsnkCheckBreeder,  // チェック生産者
  kSsnkCoat,          // 毛色
  kSsnkPlace,         // 産地
  kSsnkCheckHorse,    // チェック馬
  kSsnkAge,           // 年齢
};
inline constexpr int kSsnkFields = 10;
// Status groups of the upper table (0 all) and sex columns (0 all, 1..3 the
// sex codes); the lower table's status slots are the groups 1..5.
inline constexpr int kSsnkStatusGroups = 6;
inline constexpr int kSsnkSexColumns = 4;
inline constexpr int kSsnkSlots = 5;
inline constexpr int kSsnkColumns = 7;

// ShareMode.
inline constexpr int kShareOfAll = 0;     // 全シェア
inline constexpr int kShareOfRow = 1;     // 横シェア
inline constexpr int kShareOfColumn = 2;  // 縦シェア

// One group of the lower table.
struct TSsnkRec {
  std::string text;
  int32_t total = 0;
  std::array<int32_t, kSsnkSlots> counts{};  // slot 0 statuses 0 and 5, 1..4 statuses 1..4
};

using SsnkLineSink = std::function<void(const std::string& line)>;

// "産駒数集計".
std::string SsnkCaption();
std::string SsnkTabCaption(int field);
// "集計項目名", "  頭数/シェア", "未登録", ...
std::string SsnkLowerTitle(int column);
// The status slot of a row status.
int SsnkSlotOfStatus(uint8_t status);

class SsnkTally {
 public:
  // Copies the rows (completed by the opener), builds the groups of the
  // current field and the upper counts.
  void SetRows(std::vector<TSankuData> rows);
  void CountStatusSex();
  // The groups of the field, merged and sorted by the total, largest first.
  void BuildGroups(int field);
  // Sorts by a lower-table column; the same column again reverses.
  void SortGroups(int column);
  int GroupCount() const { return static_cast<int>(Groups.size()); }
  // Grid row (1-based) of the lower table to an index into Groups.
  int RowToIndex(int row) const { return SortAscending ? row - 1 : GroupCount() - row; }
  // The text of a row for the field.
  std::string GroupText(const TSankuData& row, int field) const;

  // ---- shares and cells ----
  // Count n of the upper table and its share "%6d (%5.1f%%)" (column c
  // 1..6 the status group + 1, row r 1..4 the sex column + 1).
  int UpperCount(int column, int row) const;
  std::string UpperCountText(int column, int row) const;
  // The total (column 1) or a slot count (columns 2..6) of a group, with its share.
  int LowerCount(const TSsnkRec& g, int column) const;
  std::string LowerCountText(const TSsnkRec& g, int column) const;
  // Column 0 of a group as drawn: the type titles and "(チェック無)" of the
  // check fields, the text of the others.
  std::string GroupTitle(const TSsnkRec& g) const;
  // The cells of the upper grid (row 0 the titles, column 0 the sexes) and
  // of the lower grid's data rows (1-based); the current cell is the window's.
  KaigaiCell UpperCell(int column, int row) const;
  KaigaiCell LowerCell(int column, int gridRow) const;
  KaigaiCell LowerHeaderCell(int column) const;

  // ---- text outputs ----
  void WriteUpperText(const SsnkLineSink& out) const;
  void WriteLowerText(const SsnkLineSink& out) const;
  // The upper table, then every tab's groups; the current tab again at the end.
  void WriteAllText(const SsnkLineSink& out);
  // pmTextOutClick: tag 0 upper, 1 lower, 2 all into a file the user names.
  // False when nothing was written.
  enum TextOutPart : int { kTextUpper = 0, kTextLower = 1, kTextAll = 2 };
  bool TextOut(int tag);

  // ---- state ----
  std::vector<TSankuData> Rows;
  std::vector<TSsnkRec> Groups;
  std::array<std::array<int32_t, kSsnkSexColumns>, kSsnkStatusGroups> Counts{};
  int Field = kSsnkSire;
  int ShareMode = kShareOfAll;
  int SortColumn = -1;
  bool SortAscending = true;
  bool Large = false;

 private:
  int RowsCount() const { return static_cast<int>(Rows.size()); }
  // The denominators of the shares in the current mode.
  int UpperDenominator(int column, int row) const;
  int LowerDenominator(const TSsnkRec& g, int column) const;
  double Share(int n, int d) const;
};

// The offspring list's "集計" (tag 0) and "集計(マークデータのみ)" (tag 1):
// its rows in list order (the marked ones only with tag 1), each completed,
// with the progress bar; false without rows or when stopped.
bool CollectTallyRows(DsnkList& list, int tag, std::vector<TSankuData>* rows);

// The upper grid: row 0 the titles, column 0 the sexes, the focused count
// on light yellow.
class SsnkUpperGrid : public GridSource {
 public:
  explicit SsnkUpperGrid(const SsnkTally& t) : t_(t) {}
  int RowCount() const override { return kSsnkSexColumns + 1; }
  int ColumnCount() const override { return kSsnkColumns; }
  GridCell Cell(int row, int column) const override {
    GridCell c = t_.UpperCell(column, row);
    if (row == focusedRow && column == focusedColumn && row > 0 && column > 0) c.back = 0x80FFFF;
    return c;
  }

  int focusedRow = -1, focusedColumn = -1;

 private:
  const SsnkTally& t_;
};

// The lower grid: one row per group, the header the column titles.
class SsnkLowerGrid : public GridSource {
 public:
  explicit SsnkLowerGrid(const SsnkTally& t) : t_(t) {}
  int RowCount() const override { return t_.GroupCount(); }
  int ColumnCount() const override { return kSsnkColumns; }
  std::optional<GridCell> TitleCell(int column) const override {
    return t_.LowerHeaderCell(column);
  }
  GridCell Cell(int row, int column) const override { return t_.LowerCell(column, row + 1); }

 private:
  const SsnkTally& t_;
};

}  // namespace zelq
