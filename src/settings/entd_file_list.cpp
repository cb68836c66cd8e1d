/*
 * Keeps the files of one folder as records in ascending order of the sort column and presents them
 * as numbered grid rows. LoadFileList fills and sorts the records; the marks, cell texts and panel
 * texts then work on them. Descending order is never stored: RowToIndex mirrors the row number
 * instead, so everything that takes a display row has to go through it. SetSort has to come before
 * LoadFileList for a stored sort to apply to the load.
 */
#include "settings/entd_file_list.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "foundation/cp932.h"
#include "foundation/file_info.h"
#include "foundation/file_system.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"

namespace zelq {
namespace {

// [ENTD] WindowFlag characters of the stored sort.
constexpr int kEntdSortColumnFlag = 1;
constexpr int kEntdSortOrderFlag = 2;

// Keys are compared as text, so numbers are padded to a fixed width: size 950 sorts before 12000
// because its extra leading blanks are lower than digits. A marked file gets "0" and so comes
// before the unmarked ones in ascending order.
std::string SortKey(const TFileRec& f, int column) {
  switch (column) {
    case kEntdColMark:
      return (f.mark ? "0" : "1") + f.name;
    case kEntdColSize:
      return StrFormat("%12lld", static_cast<long long>(f.size)) + f.name;
    case kEntdColTime:
      return StrFormat("%4.4d%2.2d%2.2d%2.2d%2.2d%2.2d", f.time.year, f.time.month, f.time.day,
                       f.time.hour, f.time.minute, f.time.second) +
             f.name;
    default:
      return f.name;
  }
}

}  // namespace

const std::string& EntdColumnTitle(int column) {
  static const std::array<const std::string*, kEntdColumns> titles = {
      &SJ(u8"Ｍ"), &SJ(u8"ファイル名"), &SJ(u8"サイズ(byte)"), &SJ(u8"作成年月日")};
  // The array holds only addresses, so it relies on SJ returning strings that last. A column out
  // of range gets the nearest title.
  return *titles[std::clamp(column, 0, kEntdColumns - 1)];
}

bool EntdFileList::LoadFileList(std::string_view folder) {
  folder_ = AddBackslash(folder);
  files_.clear();
  FileSystem& fs = Shared().files();
  std::vector<std::string> names;
  const bool listed = fs.ListFolder(SjisToPath(folder_), &names).ok();
  for (const std::string& entry : names) {
    const std::string name = PathToSjis(std::filesystem::path(entry));
    const std::string full = folder_ + name;
    const FileStat st = fs.Stat(SjisToPath(full));
    // Skips sub-folders, and also a file that vanished between the listing and this check.
    if (!st.exists || st.isFolder) continue;
    TFileRec f;
    f.name = name;
    f.size = st.size;
    f.time = FileDateByName(full);
    // Hidden is derived from a leading dot in the name.
    f.attributes = kFileAttrArchive | (st.readOnly ? kFileAttrReadOnly : 0) |
                   (!name.empty() && name[0] == '.' ? kFileAttrHidden : 0);
    files_.push_back(std::move(f));
  }
  if (!files_.empty()) {
    // A stored digit can lie outside the four columns; such a value sorts by name. The direction
    // is left as set.
    const int column = sortColumn_ < kEntdColMark || sortColumn_ > kEntdColTime ? kEntdColName
                                                                                 : sortColumn_;
    SortBy(kEntdColName);
    if (column != kEntdColName) SortBy(column);
    sortColumn_ = column;
  }
  return listed;
}

void EntdFileList::SortBy(int column) {
  std::vector<std::string> keys(files_.size());
  for (size_t i = 0; i < files_.size(); ++i) keys[i] = SortKey(files_[i], column);
  std::vector<size_t> order(files_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return CompareTextCI(keys[a], keys[b]) < 0; });
  // Each index occurs once in the order, so no record is moved from twice.
  std::vector<TFileRec> sorted;
  sorted.reserve(files_.size());
  for (const size_t i : order) sorted.push_back(std::move(files_[i]));
  files_ = std::move(sorted);
}

// With column 3 sorted descending, a call with 3 turns it ascending without touching the records;
// a call with 2 then sorts by size, ascending.
void EntdFileList::SortFileList(int column) {
  if (column < kEntdColMark || column > kEntdColTime) column = kEntdColName;
  if (column == sortColumn_) {
    descending_ = !descending_;
    return;
  }
  SortBy(column);
  sortColumn_ = column;
  descending_ = false;
}

int EntdFileList::RowToIndex(int row) const {
  // With 5 files in descending order, row 1 is index 4 and row 5 is index 0. The header row 0 has
  // no valid index in either direction, so callers check the range first.
  return descending_ ? count() - row : row - 1;
}

int EntdFileList::markedCount() const {
  return static_cast<int>(
      std::count_if(files_.begin(), files_.end(), [](const TFileRec& f) { return f.mark; }));
}

// The records are not sorted again, so the row stays where the user sees it even when the list is
// sorted by mark.
void EntdFileList::FlipMark(int row) {
  if (row >= 1 && row <= count()) AtRow(row).mark = !AtRow(row).mark;
}

void EntdFileList::MarkAll(bool on) {
  for (TFileRec& f : files_) f.mark = on;
}

void EntdFileList::MarkRows(int a, int b) {
  if (a > b) std::swap(a, b);
  // Clipped to the existing rows: MarkRows(7, 2) on 5 files marks rows 2 to 5. Marks elsewhere are
  // kept.
  for (int row = std::max(a, 1); row <= std::min(b, count()); ++row) AtRow(row).mark = true;
}

std::string EntdFileList::CellText(int row, int column) const {
  if (row < 1 || row > count()) return {};
  const TFileRec& f = AtRow(row);
  switch (column) {
    case kEntdColMark:
      return f.mark ? SJ(u8"★") : std::string();
    case kEntdColName:
      return f.name;
    case kEntdColSize:
      return StrFormat("%12lld", static_cast<long long>(f.size));
    case kEntdColTime:
      // Month and day are padded with blanks here, unlike the sort key, which needs zeros to order
      // correctly.
      return StrFormat("%4.4d/%2d/%2d ", f.time.year, f.time.month, f.time.day) +
             StrFormat("%2.2d:%2.2d:%2.2d", f.time.hour, f.time.minute, f.time.second);
    default:
      return {};
  }
}

std::string EntdFileList::FilesPanelText() const {
  return SJ(u8"ﾌｧｲﾙ ") + std::to_string(count()) + SJ(u8"個 / 選択ﾌｧｲﾙ ") +
         std::to_string(markedCount()) + SJ(u8"個");
}

std::string EntdFileList::SortPanelText() const {
  if (files_.empty()) return {};
  return SJ(u8"ソート状態:") + EntdColumnTitle(sortColumn_) + SJ(u8"順(") +
         (descending_ ? SJ(u8"降順)") : SJ(u8"昇順)"));
}

std::string EntdFreeSpaceText(int64_t freeBytes, int64_t totalBytes) {
  const double mb = static_cast<double>(freeBytes) / (1024.0 * 1024.0);
  // An unknown total of 0 shows 0.0% instead of dividing by zero. 536870912 free bytes of
  // 2147483648 read 512.0 M and 25.0%.
  const double share = totalBytes > 0 ? 100.0 * static_cast<double>(freeBytes) /
                                            static_cast<double>(totalBytes)
                                      : 0.0;
  return SJ(u8"空き ") + StrFormat("%3.1f M ", mb) + SJ(u8"ﾊﾞｲﾄ") +
         StrFormat("  (%1.1f%% Free)", share);
}

void ReadEntdSort(int* column, bool* descending) {
  // Any direction character other than '1' reads as descending. The column is passed on unchecked;
  // LoadFileList deals with a bad one.
  const FlagString& flags = Shared().Entd.WindowFlag;
  *column = flags.Digit(kEntdSortColumnFlag);
  *descending = flags.At(kEntdSortOrderFlag) != '1';
}

void StoreEntdSort(int column, bool descending) {
  FlagString& flags = Shared().Entd.WindowFlag;
  // Clamped so that the column always fits the single character it has in the flag string.
  flags.Set(kEntdSortColumnFlag, static_cast<char>('0' + std::clamp(column, 0, 9)));
  flags.Set(kEntdSortOrderFlag, descending ? '0' : '1');
}

}  // namespace zelq
