#pragma once
// OldCommentList: the old comment list "コメント一覧" (form `TfmDcom`)
// without widgets. Each of its eleven tabs lists one kind of the old comment
// files (old_comment_files.h): horse comments, forecast, result and race
// comments and the two KOL kinds, each brief and detailed. A line is one
// old comment as read; its row object (a horse entry or a run) is completed
// from the database the first time a cell, a sort or a command needs it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "foundation/vga_colors.h"
#include "store/os_ud.h"
#include "store/uma_index_entry.h"

namespace zelq {

class OutputTextFile;
class WaitSession;

inline constexpr int kOldCommentTabs = 11;

// The tabs.
namespace dcom_tab {
enum : int {
  kUma = 0,
  kYosBrief,
  kYosDetail,
  kKekBrief,
  kKekDetail,
  kRaceBrief,
  kRaceDetail,
  kKolBrief,
  kKolDetail,
  kMemoBrief,
  kMemoDetail,
};
}  // namespace dcom_tab

// The columns of the detailed runner tabs (2, 4, 8, 10).
namespace dcom_col {
enum : int {
  kDate = 0,
  kMeeting,
  kRaceName,
  kMark,
  kHorse,
  kCheck,
  kSexAge,
  kJockey,
  kNinki,
  kChaku,
  kCourse,
  kTrainer,
  kComment
};
}  // namespace dcom_col

// How a data cell is drawn: text and background colour, the names' font,
// and the circle over a finish of abnormality code 7.
struct OldCommentCellStyle {
  Color text = vga::kBlack;
  Color back = vga::kWhite;
  bool gothic = false;  // "MS UI Gothic"
  bool circle = false;
};

struct OldCommentRow {
  std::string line;
  UmaIndexEntry horse;  // tab 0; UXPtr kUXPtrSearching until looked up
  OS_UD run;            // the other tabs
  bool dateLooked = false;
};

class OldCommentList {
 public:
  OldCommentList();
  ~OldCommentList();

  static std::string TabCaption(int tab);
  static bool IsDetailTab(int tab);  // 2, 4, 8, 10
  static bool IsBriefTab(int tab);   // 1, 3, 5, 7, 9

  // LoadCommentList: the lines of `tab` (of `year` for every tab but 0).
  // Foreign-course records stay out of tabs 1-6 unless `keepForeign`.
  void LoadCommentList(int tab, int year, bool keepForeign = false);
  int LoadedKind() const { return loadedKind_; }
  int year() const { return year_; }
  int Count() const { return static_cast<int>(rows_.size()); }

  // ---- the grid ----
  int ColumnCount() const;
  std::string HeaderText(int column) const;
  int ColumnUnits(int column) const;
  // The cell as the grid shows it (row from 1); `output` gives the text of
  // the outputs (the Ｃ columns' type title, the runner tabs' 開催 without
  // numbers, the brief tabs' 日付 empty without a calendar date).
  std::string CellText(int column, int row, bool output = false);
  // The check type of the row's horse for the Ｃ columns, -1 none.
  int CheckType(int row);
  // The colours and font of a data cell (row from 1).
  OldCommentCellStyle CellStyle(int column, int row);

  // ---- sorting ----
  void SortByColumn(int column);
  int SortColumn() const { return sortColumn_; }
  bool Ascending() const { return ascending_; }
  int RowToIndex(int row) const;
  OldCommentRow* RowAt(int row);
  // ShowStatus: "ｺﾒﾝﾄ数 %4d 件" and the sort state.
  std::string CountStatus() const;
  std::string SortStatus() const;

  // ---- outputs ----
  // WriteListText: the tab in display order as padded text or CSV.
  void WriteListText(OutputTextFile& file, bool csv);
  // The exports of every old comment of a kind; each returns to the tab and
  // year it found, reloading. The KOL export stops when the wait window's
  // stop was pressed; false then.
  void ExportOldUmaComments(OutputTextFile& file);
  void ExportOldRaceComments(OutputTextFile& file, int code);
  bool ExportOldKolComments(OutputTextFile& file, int code, WaitSession& wait);

  // ---- commands ----
  // A double click: the horse of tab 0, the race results of the others.
  bool OpenRow(int row, const OpenContext& ctx);
  // "馬データ検索に送る"; false ("有効な馬データがありません" shown) when no row
  // gives a horse.
  bool SendToSuma(const OpenContext& ctx);
  // "レースを一覧する": the rows' keys to the race list.
  bool ListRaces(const OpenContext& ctx);

 private:
  void BuildRows(std::vector<std::string>& lines);
  void CompleteHorse(OldCommentRow& r);
  void CompleteRun(OldCommentRow& r);
  void LookDate(OldCommentRow& r);
  std::string Comment(const OldCommentRow& r) const;
  std::string Key10(const OldCommentRow& r) const;
  std::string MeetingText(const OS_UD& run) const;
  void StyleRunCell(int column, OldCommentRow& r, OldCommentCellStyle& s);
  std::string SortKey(OldCommentRow& r, int column);
  std::string StatusName(int column) const;

  std::vector<std::unique_ptr<OldCommentRow>> rows_;
  std::vector<int> order_;
  int loadedKind_ = -1;
  int year_ = 0;
  int sortColumn_ = -1;
  bool ascending_ = true;
};

// The list as its grid shows it: white titles on blue, the sort column's
// black on aqua.
class OldCommentGrid : public GridSource {
 public:
  explicit OldCommentGrid(OldCommentList& list) : list_(list) {}
  int RowCount() const override { return list_.Count(); }
  int ColumnCount() const override { return list_.ColumnCount(); }
  std::optional<GridCell> TitleCell(int column) const override {
    const bool sorted = column == list_.SortColumn();
    return ColouredCell(list_.HeaderText(column), sorted ? vga::kBlack : vga::kWhite,
                        sorted ? vga::kAqua : vga::kBlue);
  }
  GridCell Cell(int row, int column) const override {
    GridCell c;
    c.text = list_.CellText(column, row + 1);
    return c;
  }

 private:
  OldCommentList& list_;
};

// OutputList: codes 0 (text) and 1 (CSV) write the current tab, 10, 20, 30,
// 40, 50 and 60 export every old comment of a kind. Asks for the file.
// `wait` runs the KOL exports under the wait window.
using OldCommentWaitRun = std::function<bool(const std::function<bool(WaitSession&)>&)>;
void OutputList(OldCommentList& list, int code, const OldCommentWaitRun& wait);

// The window's deletions, each after its one question; tags as the edit
// menu's: -1 horse comments, 0 forecast, 1 result and race, 3 KOL
// stakeholder comments, 4 KOL memos. False when refused.
bool DeleteOldCommentsOfTag(int tag);

}  // namespace zelq
