#pragma once
// KCList: the jockey and trainer list "騎手・調教師一覧" (form `TfmKCSel`)
// without widgets. It shows the jockey table or the trainer table of the
// application state as it is: the visible list holds table positions, and
// the only things written into the shared entries are the list mark (flag
// bit 1, seen by every list of that kind) and, for jockeys, the licence
// kind, retirement and stable trainer read from the master record when a
// column, key or command needs them.
//
// The same list serves the plain list, a search result (codes found for a
// name), the persons with a comment, and the modal chooser (`chooser`),
// which picks one entry and leaves its 1-based table position.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "store/kc_master_part.h"

namespace zelq {

inline constexpr uint8_t kKCFlagListMark = 0x02;
inline constexpr uint8_t kKCFlagLicence = 0x0C;  // 4 flat and jump, 8 flat, 12 jump

// Active/retired filter.
enum KCActiveFilter : int { kKCActive = 0, kKCRetiredOnly = 1, kKCAll = 2, kKCActivePlus = 3 };
// Affiliation buttons: 関東, 関西, 地方, 海外 (affiliations 1 to 4).
inline constexpr int kKCAreaButtons = 4;
// Name and career filter (`cbxName`): 0 all, 1..8 initial kana rows, 9..13
// years since the licence, 14 reach, 15 birthday, 16 with a comment, 17 women.
inline constexpr int kKCNameFilters = 18;
enum KCNameFilter : int {
  kKCFilterAll = 0,
  kKCFilterKanaFirst = 1,    // "ア" row
  kKCFilterKanaLast = 8,
  kKCFilterYearsFirst = 9,   // licensed this year
  kKCFilterYearsLast = 13,
  kKCFilterReach = 14,       // wins close to a round hundred
  kKCFilterBirthday = 15,    // within a week of today
  kKCFilterComment = 16,
  kKCFilterWomen = 17,
};
// Mark operations on the visible entries.
enum class KCMarkOp { kSet, kClear, kFlip };

// One drawn cell: text, font colour, background; `plain` backgrounds take
// the row's colour (stripes).
struct KCCell {
  std::string text;
  Color font = 0;
  Color back = 0;
  bool plain = true;
  bool centred = false;
};

class KCList {
 public:
  using Table = KCMasterPart::KCTable;

  // The creation state: active plus retired with a start this year, no
  // affiliation or other filter; sorted by 本年成績 descending when the
  // setting asks for it, else by name ascending.
  explicit KCList(int kind = 0, bool chooser = false);

  int kind() const { return kind_; }
  bool chooser() const { return chooser_; }
  Table& table() const;
  int TableCount() const { return static_cast<int>(table().size()); }

  // The plain list: the marks of the kind cleared.
  void OpenList();
  // A search result: entries whose "%5.5d" code is in `codes` are marked
  // (every other entry unmarked) and only they are shown; a jockey search
  // with a name shows retired persons too. `title` empty: the list's.
  void OpenSearch(std::string_view codes, std::string_view name, std::string_view title = {});
  // The persons with a comment, on the comment tab.
  void OpenCommentList();

  // The visible list again from the table by the active/retired and
  // affiliation filters, sorted by the current key in its direction.
  void RebuildVisible();
  // RebuildVisible, then the name, check-type and mark filters.
  void ApplyFilters();
  // A header click: the key again flips the direction, another key takes
  // its default direction.
  void SortByColumn(int id);
  // The affiliation button `button` (0..3) down or up; the filters applied.
  void SetAreaButton(int button, bool down);

  int RowCount() const { return static_cast<int>(visible_.size()); }
  // The table position of grid row `row` (1-based) in the display
  // direction; -1 outside the list.
  int RowToIndex(int row) const;
  KCRecord* RowEntry(int row);
  const std::vector<int>& visible() const { return visible_; }

  // The column identifiers of the current tab.
  std::vector<int> ColumnMap() const;
  std::string HeaderTitle(int id) const;
  int ColumnWidth(int id) const;
  // Header colours: the sort column black on aqua, others white on blue,
  // green or navy.
  Color HeaderBack(int id) const;
  Color HeaderFont(int id) const;
  KCCell Cell(int id, int row);
  // The texts a cell gives on request: the short name (column 1) and the
  // comment (24); nothing else.
  std::string CellRequestText(int id, int row);

  // Marks.
  static bool IsMarked(const KCRecord& r) { return (r.KCFlags & kKCFlagListMark) != 0; }
  int MarkedCount() const;
  void FlipMark(int row);
  void ClearAllMarks();
  void MarkVisible(KCMarkOp op);
  // Rows from `row` to the last (below) or from the first to `row`.
  void MarkRows(int row, bool below, bool set);
  void MarkCommented();

  // Status line: " 選択 n 件 / 全 m 件 (マーク k 件)" and the sort state.
  std::string StatusLeft() const;
  std::string StatusRight() const;

  // 成績: edits the comment in the comment column; opens the stable
  // trainer's data in the stable column of a jockey with one; else the
  // person's data. Nothing for a row outside the list.
  void DataCommand(int row, int id, const OpenContext& ctx);
  // 戦歴 of the row, and of all visible or all marked entries ("該当する
  // データがありません" when none is marked).
  void RaceHistory(int row, const OpenContext& ctx);
  void BulkRaceHistory(bool markedOnly, const OpenContext& ctx);
  // Asks, then gives every visible marked entry the check type.
  void SetMarkedCheckType(int type);
  // コメント編集 of the row; true when the comment changed.
  bool EditComment(int row);
  // The names, blanks removed, one per line (CR LF), of the visible entries
  // in their ascending order (marked ones only when asked).
  std::string NamesText(bool markedOnly) const;
  // Outputs (kc_output.cpp). The chosen items of the output item setting.
  std::vector<int> ChosenOutputItems() const;
  // The visible list in display order, lines ending CR LF: CSV (kKCOutCsv;
  // with the item names first when `heading`) or HTML (kKCOutHtml). Nothing
  // without a chosen item.
  void WriteOutput(std::string* out, int mode, bool heading);
  // The output menu's items: tag 1 CSV, 11 CSV with item names, 2 HTML,
  // into a chosen file (appended or replaced as the user answers).
  void OutputToFile(int tag);
  // The output item setting in the shared item dialog; true when confirmed.
  bool EditOutputItems();
  // "code,name,comment" lines in display order; persons without a comment
  // only `withUncommented`.
  std::string CommentCsv(bool withUncommented);
  void CommentCsvToFile();

  // Check-state files (kc_check_files.cpp): "%1d,%5.5d,%2.2d," and the short
  // name of every entry of the table with a check type.
  std::string CheckStateText() const;
  void ExportCheckStates();
  // Sets the types of the lines of this kind (never clears one); the
  // number of types set.
  int ImportCheckLines(const std::vector<std::string>& lines);
  void ImportCheckStates();

  // Marking by names (kc_mark_names.cpp): each line's name marks the first
  // visible entry of that short name, blanks ignored. Nothing in the
  // chooser. The number of entries marked.
  int MarkByNames(const std::vector<std::string>& lines);
  int MarkByNameFile();
  int MarkByClipboard();

  // The meeting analysis over the meeting days of the last `days` days.
  void MeetingAnalysis(int days, const OpenContext& ctx) const;
  // The master record of the row and its dump title; false when unreadable.
  bool MasterDump(int row, std::string* text, std::string* title);

  // The chooser's pick: the row's table position + 1, or 0.
  int ChooserResult(int row) const;
  // A name of the input history: its table position + 1, or 0 after
  // "該当するデータがてありませんでした".
  int PickByName(std::string_view name);
  // The names of the input history with their codes (1..99999).
  std::vector<std::pair<std::string, int>> HistoryNames() const;

  // Persons of each check type 0..12 in the whole table.
  std::array<int, 13> CheckTypeCounts() const;
  // The licence kind, retirement and stable trainer of a jockey from the
  // master record, once (while the licence bits are 0); other bits kept.
  void LoadStableInfo(KCRecord& r);

  // Filters and state the window sets and shows.
  int activeFilter = kKCActivePlus;
  int areaSet = 0;  // bits 1, 2, 4, 8
  int nameFilter = 0;
  int checkFilter = 0;
  bool markOnly = false;
  int tab = 0;
  int sortKey = -1;
  bool descending = false;
  std::string title;
  int image = 2;
  // The meeting-days progress of this year ("年間開催日数 消化率" ...).
  std::string daysRate;

 private:
  void Opened();
  bool PassesName(const KCRecord& r) const;
  std::string Comment(const KCRecord& r) const;
  void SortVisible(int id);

  int kind_ = 0;
  bool chooser_ = false;
  std::vector<int> visible_;
};

// The list as its grid shows it in the columns of `map` (item ids).
class KCGrid : public GridSource {
 public:
  explicit KCGrid(KCList& list) : list_(list) {}
  int RowCount() const override { return list_.RowCount(); }
  int ColumnCount() const override { return static_cast<int>(map.size()); }
  std::optional<GridCell> TitleCell(int column) const override {
    if (column < 0 || column >= ColumnCount()) return GridCell{};
    const int id = map[static_cast<size_t>(column)];
    return ColouredCell(list_.HeaderTitle(id), list_.HeaderFont(id), list_.HeaderBack(id));
  }
  GridCell Cell(int row, int column) const override {
    if (column >= ColumnCount()) return {};
    const KCCell k = list_.Cell(map[static_cast<size_t>(column)], row + 1);
    GridCell c = ColouredCell(k.text, k.font, k.back);
    c.align = k.centred ? GridAlign::kCenter : GridAlign::kLeft;
    return c;
  }

  std::vector<int> map;

 private:
  KCList& list_;
};

// Distinct meeting days (racecourse, meeting, day) of this year's calendar.
int MeetingDaysThisYear();
// The label text for that count: the days of 288 done and left.
std::string MeetingDaysText(int count);

}  // namespace zelq
