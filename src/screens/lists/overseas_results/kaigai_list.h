#pragma once
// KaigaiList: the overseas results list "海外成績一覧" (form `TfmKaigai`)
// without widgets. One row is one horse's run in one overseas race of a
// year, read from the year's overseas race and runner files (FSR, FSU). The
// loader cleans the runner file (deletions and older copies of a runner
// line go; the file is rewritten whole when anything went), the filters
// pick the shown rows, and the grid asks for the cells of the shown rows in
// the display direction.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "store/os_ud.h"

namespace zelq {

// One run: the race and runner lines as stored and the run decoded from them.
struct KaigaiRow {
  std::string raLine;
  std::string seLine;
  OS_UD run;
};

// Grid columns; the last four only in developer mode.
namespace kaigai_col {
enum : int {
  kDate = 0,
  kCountry,
  kShortName,
  kRaceName,
  kHorse,
  kCheck,
  kAge,
  kJockey,
  kWeight,
  kField,
  kUmaban,
  kWaku,
  kNinki,
  kChaku,
  kDistance,
  kGoing,
  kTime,
  kTimeDiff,
  kTrainer,
  kOwner,
  kCorners,
  kLast3F,
  kBodyWeight,
  kPrize,
  kOtherHorse,
  kRaceId,
  kKai,
  kNichi,
  kRaceNum,
};
inline constexpr int kColumns = 25;
inline constexpr int kDeveloperColumns = 29;
}  // namespace kaigai_col

// The horse-kind buttons.
enum class KaigaiKind { kJapanOnly, kWithCode, kAll };

// The region box's items: "全場" first.
int KaigaiRegionCount();
std::string KaigaiRegionName(int item);
// True when the two-character country code belongs to the region item.
bool KaigaiRegionAdmits(int item, std::string_view country);

// The runner lines cleaned in place: deletions ("SE0") and lines not
// beginning with "SE" removed, and of two lines of one runner (race id and
// pedigree number, for pedigree number 0 also the horse name) the one with
// the older make date (the later one at equal dates). True when a line went.
bool CleanKaigaiRunnerLines(std::vector<std::string>& lines);

// One drawn cell: black unless given a colour, no background for the
// grid's own.
struct KaigaiCell : GridCell {
  KaigaiCell() { font = 0x000000; }
};

// The check-type badge of the horse when it is a check horse.
void SetCheckHorseBadge(KaigaiCell& c, std::string_view horseKey);

class KaigaiList {
 public:
  KaigaiList();
  ~KaigaiList();

  // ---- loading and filtering ----
  // Every row of the four-digit year; false (no rows) when either file is
  // missing. The runner file is rewritten when its cleaning removed lines.
  bool LoadYear(int year);
  // The shown rows again from all rows by the filters, sorted again by the
  // sort column ascending.
  void ApplyFilter();
  int year() const { return year_; }

  KaigaiKind kind = KaigaiKind::kJapanOnly;
  bool winnersOnly = false;
  bool gradedOnly = false;
  bool flatOnly = false;
  int region = 0;

  // ---- sorting and rows ----
  // A header click: the current column flips the direction without
  // sorting again; another column sorts ascending. Nothing without rows.
  void SortByColumn(int column);
  int sortColumn() const { return sortColumn_; }
  bool sortAscending() const { return sortAscending_; }
  int ShownCount() const { return static_cast<int>(shown_.size()); }
  int TotalCount() const { return static_cast<int>(rows_.size()); }
  // The list index of grid row `row` (1-based) in the display direction.
  int RowIndex(int row) const;
  // The row of grid row `row`, or nullptr outside the list.
  const KaigaiRow* RowAt(int row) const;
  // "表示 %1d 件/全 %1d 件".
  std::string CountText() const;

  // ---- the grid ----
  static int ColumnCount();  // 25, 29 in developer mode
  static std::string HeaderText(int column);
  static int ColumnUnits(int column);
  // The sort column black on lime, the others white on green.
  Color HeaderBack(int column) const;
  Color HeaderFont(int column) const;
  KaigaiCell Cell(int column, int row) const;
  // What a drag from the cell hands out: columns 3, 4, 7, 18, 19 and 24 of
  // a data row; empty otherwise.
  std::string DragText(int column, int row) const;

  // ---- commands ----
  // A double click or Enter on the cell.
  void OpenCell(int column, int row, const OpenContext& ctx);
  // "馬データの表示": true when the row's horse has a key; the item's caption.
  bool HasHorseData(int row) const;
  std::string HorseDataCaption(int row) const;
  void ShowHorseData(int row, const OpenContext& ctx);
  // "全馬を馬データ検索に送る": the sorted keys of the shown rows, once each.
  bool SendAllToSuma(const OpenContext& ctx);
  // The race and runner lines for the data view "海外成績データ".
  std::string DumpText(int row) const;

 private:
  // The run of a row from its race and runner lines.
  void FillRun(KaigaiRow& row);
  std::string SortKey(const KaigaiRow& r, int column) const;
  void Resort();
  bool Passes(const KaigaiRow& r) const;

  int year_ = 0;
  std::vector<std::unique_ptr<KaigaiRow>> rows_;
  std::vector<const KaigaiRow*> shown_;
  int sortColumn_ = 0;
  bool sortAscending_ = true;
};

// The list as its grid shows it.
class KaigaiGrid : public GridSource {
 public:
  explicit KaigaiGrid(const KaigaiList& list) : list_(list) {}
  int RowCount() const override { return list_.ShownCount(); }
  int ColumnCount() const override { return KaigaiList::ColumnCount(); }
  std::optional<GridCell> TitleCell(int column) const override {
    return ColouredCell(KaigaiList::HeaderText(column), list_.HeaderFont(column),
                        list_.HeaderBack(column));
  }
  GridCell Cell(int row, int column) const override { return list_.Cell(column, row + 1); }

 private:
  const KaigaiList& list_;
};

// The horse key's number in characters 4-8 (registered horses above 0).
int KaigaiKeySerial(const OS_UD& run);

}  // namespace zelq
