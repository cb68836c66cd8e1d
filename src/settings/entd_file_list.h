#pragma once
// The file list of the decompress-and-register window: the files of one
// folder (hidden ones included, sub-folders left out), the user's marks, the
// sort by one of four columns and the display order, and the texts of the
// grid and the status bar (code page 932).
//
// Sorting builds one key per file and compares the keys without regard to
// ASCII case (CompareTextCI); the name inside every key breaks ties. Sorting
// by the column already sorted only turns the direction: the order stays and
// the display runs the other way (RowToIndex).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/clock.h"

namespace zelq {

// One file of the list.
struct TFileRec {
  std::string name;  // without folder
  int64_t size = 0;
  DateTime time;     // last write, local time
  int attributes = 0;  // kFileAttr* of file_info.h
  bool mark = false;
};

// Columns of the grid.
inline constexpr int kEntdColMark = 0;
inline constexpr int kEntdColName = 1;
inline constexpr int kEntdColSize = 2;
inline constexpr int kEntdColTime = 3;
inline constexpr int kEntdColumns = 4;

class EntdFileList {
 public:
  // TfmEntd.LoadFileList: the files of `folder` (code page 932), unmarked,
  // sorted by the stored column (a name sort first) in the stored direction.
  // False when the folder cannot be listed (the list is then empty).
  bool LoadFileList(std::string_view folder);
  // TfmEntd.SortFileList: a column outside 0-3 means 1; the sorted column
  // again only turns the direction; another sorts ascending.
  void SortFileList(int column);
  // Display row (1-based; row 0 is the header) to list index.
  int RowToIndex(int row) const;

  int count() const { return static_cast<int>(files_.size()); }
  int markedCount() const;
  const TFileRec& AtRow(int row) const { return files_[RowToIndex(row)]; }
  TFileRec& AtRow(int row) { return files_[RowToIndex(row)]; }
  const std::string& folder() const { return folder_; }

  int sortColumn() const { return sortColumn_; }
  bool descending() const { return descending_; }
  // The stored sort ([ENTD] WindowFlag characters 1 and 2).
  void SetSort(int column, bool descending) {
    sortColumn_ = column;
    descending_ = descending;
  }

  void FlipMark(int row);
  void MarkAll(bool on);
  // Marks every row from `a` to `b`, both included, in either order.
  void MarkRows(int a, int b);

  // Cell text of a display row.
  std::string CellText(int row, int column) const;
  // "ﾌｧｲﾙ n個 / 選択ﾌｧｲﾙ m個".
  std::string FilesPanelText() const;
  // "ソート状態:" + column title + "順(昇順)" or "順(降順)"; empty without files.
  std::string SortPanelText() const;

 private:
  void SortBy(int column);

  std::string folder_;
  std::vector<TFileRec> files_;
  int sortColumn_ = kEntdColTime;
  bool descending_ = true;
};

// The grid's column titles ("Ｍ", "ファイル名", "サイズ(byte)", "作成年月日").
const std::string& EntdColumnTitle(int column);

// "空き " + "%3.1f M ﾊﾞｲﾄ  (%1.1f%% Free)" of the free and total bytes.
std::string EntdFreeSpaceText(int64_t freeBytes, int64_t totalBytes);

// The stored sort of [ENTD] WindowFlag: character 1 the column, character 2
// "0" descending and "1" ascending (the default "30": time stamp, newest first).
void ReadEntdSort(int* column, bool* descending);
void StoreEntdSort(int column, bool descending);

}  // namespace zelq
