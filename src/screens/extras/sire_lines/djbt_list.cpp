// The sire-line list's rows, cells, sort keys and the checks of its fetch.
#include "screens/extras/sire_lines/djbt_list.h"

#include <algorithm>
#include <numeric>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/keito_index.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr Color kDjbtWhite = 0xFFFFFF;
constexpr Color kDjbtBlue = 0xFF0000;
constexpr Color kDjbtAqua = 0xFFFF00;
constexpr Color kDjbtSilver = 0xC0C0C0;
constexpr Color kDjbtGray = 0x808080;
// The highest byte value. SortKey puts it between the parts of a key, and at the front for a line
// without a birth year or explanation, to order that line behind those that have one.
const std::string kDjbtLast(1, '\xFF');

std::string LineName(std::string_view line) {
  return StripSpaces(FieldView(line, kKeitoNameAt, kKeitoNameSize), 36);
}

std::string LineCode(std::string_view line) {
  return std::string(TrimView(FieldView(line, kKeitoCodeAt, kKeitoCodeSize)));
}

int LineNumber(std::string_view line) {
  return StrToIntZ(FieldView(line, kKeitoNumberAt, kKeitoNumberSize));
}

std::string SireNameOf(int number) {
  return ZenkakuFieldText(Vlm().GetHanshokuName(number, 1), 36);
}

// Returns 0 when there is no breeding record; callers treat a year below 1 as unknown.
int BirthYearOf(int number) {
  const std::string record = Vlm().GetHanshokuRecord(number, 1);
  if (record.empty()) return 0;
  return jv::HnView(record).Int(jv::Hn::BirthYear);
}

// The top-level line's colour over the grid colour.
Color TopLineBackground(std::string_view line, Color background) {
  // Only the first two characters of the line code count. A value of 2 gives light green, 3 light
  // red, and the rest keep the grid colour.
  const int top = StrToIntZ(TrimView(FieldView(line, kKeitoCodeAt, 2)));
  if (top == 2) return 0xC0FFC0;
  if (top == 3) return 0xC0C0FF;
  return background;
}

}  // namespace

// The file name comes from the number padded to eight digits, so 1234 looks for 00001234. When
// loading fails, *text is left untouched, which CellOf relies on for an empty cell.
bool DjbtExplanationText(int breedingNumber, std::string* text) {
  std::string file;
  if (!LoadTextFile(KeitoFilePath(StrFormat("%8.8d", breedingNumber)), &file)) return false;
  const std::string mark = SJ(u8"】");
  // Steps by whole Shift_JIS characters, because the first byte of the mark can also be the second
  // byte of another character and a bytewise search could cut in the middle of one. Only the text
  // up to the first mark goes; a file without a mark is kept whole.
  for (size_t i = 0; i < file.size(); i += SjisCharLen(file, i)) {
    if (std::string_view(file).substr(i, mark.size()) == mark) {
      file.erase(0, i + mark.size());
      break;
    }
  }
  *text = std::string(TrimBlanks(file));
  return true;
}

void DjbtList::ReloadLines() {
  LoadKeitoIndex();
  order_.resize(Shared().KeitoList.size());
  std::iota(order_.begin(), order_.end(), 0);
}

// order_ is stored ascending and the direction is applied here. With 5 lines, row 1 reads
// order_[0] when ascending and order_[4] when descending.
int DjbtList::RowToLine(int row) const {
  if (row <= 0 || row > count()) return -1;
  return ascending_ ? order_[static_cast<size_t>(row - 1)]
                    : order_[static_cast<size_t>(count() - row)];
}

const std::string* DjbtList::LineOf(int row) const {
  const int line = RowToLine(row);
  const std::vector<std::string>& list = Shared().KeitoList;
  // The shared list can be cleared while order_ still holds old indices, so the index is checked
  // against the list's present size. The pointer returned is good only until that list changes.
  if (line < 0 || line >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(line)];
}

// Builds one text per line whose order is the wanted order. The line name comes last in the key,
// so lines with equal values are ordered by name.
std::string DjbtList::SortKey(int index, int column) const {
  const std::string& line = Shared().KeitoList[static_cast<size_t>(index)];
  const std::string name = LineName(line);
  const int number = LineNumber(line);
  switch (column) {
    case kDjbtColLine:
      return name;
    case kDjbtColSire: {
      const std::string sire = SireNameOf(number);
      // With this option the three-digit type leads the key and groups the sires by type before
      // their names are compared.
      if (CheckSires().sortOption())
        return StrFormat("%3.3d", CheckKettoType(sire)) + sire + kDjbtLast + name;
      return sire + kDjbtLast + kDjbtLast + name;
    }
    case kDjbtColBirthYear: {
      const int year = BirthYearOf(number);
      // Four padded digits make the text order of the years agree with their numeric order.
      return year < 1 ? kDjbtLast + name : StrFormat("%4.4d", year) + name;
    }
    default: {
      if (upperLines_) return LineCode(line) + kDjbtLast + name;
      std::string text;
      if (!DjbtExplanationText(number, &text)) return kDjbtLast + name;
      return text + kDjbtLast + name;
    }
  }
}

void DjbtList::SortByColumn(int column) {
  // A registration may have changed the shared lines since they were shown.
  if (order_.size() != Shared().KeitoList.size()) ReloadLines();
  if (order_.empty()) return;
  // A click on the number column counts as a click on the line name column.
  column = std::clamp(column, 1, kDjbtColumns - 1);
  // Only a repeated column flips the direction; a new column keeps the current one. Sorting by
  // column 1 twice and then by column 2 therefore shows column 2 descending.
  if (column == sortColumn_) ascending_ = !ascending_;
  sortColumn_ = column;
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(order_.size());
  // The keys are built once per line before sorting, because a key may need a breeding record or a
  // text file, too costly to repeat in each comparison.
  for (int i = 0; i < count(); ++i) keys.emplace_back(SortKey(i, column), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < keys.size(); ++i) order_[i] = keys[i].second;
}

std::string DjbtList::ColumnTitle(int column) const {
  switch (column) {
    case kDjbtColNo:
      return " No";
    case kDjbtColLine:
      return SJ(u8"系統名");
    case kDjbtColSire:
      return SJ(u8"種牡馬名");
    case kDjbtColBirthYear:
      return SJ(u8" 生年");
    default:
      return upperLines_ ? SJ(u8"上位系統") : SJ(u8"系統解説");
  }
}

DjbtCell DjbtList::TitleCell(int column) const {
  DjbtCell c;
  c.text = ColumnTitle(column);
  // sortColumn_ starts at 0, which this range leaves out, so no title is highlighted before the
  // first sort.
  const bool sorted = column >= kDjbtColLine && column <= kDjbtColNote && column == sortColumn_;
  c.font = sorted ? 0x000000 : kDjbtWhite;
  c.back = sorted ? kDjbtAqua : kDjbtBlue;
  return c;
}

// A row outside the list gives an empty cell on the grid colour.
DjbtCell DjbtList::CellOf(int row, int column, Color background, bool proportional) const {
  DjbtCell c;
  c.font = 0x000000;
  c.back = background;
  c.uiGothic = column == kDjbtColLine || column == kDjbtColSire;
  const std::string* line = LineOf(row);
  if (line == nullptr) return c;
  const int number = LineNumber(*line);
  switch (column) {
    case kDjbtColNo:
      c.text = StrFormat("%3d", row);
      c.back = kDjbtSilver;
      break;
    case kDjbtColLine: {
      const std::string name = LineName(*line);
      if (!name.empty()) c.text = name + SJ(u8"系");
      c.back = TopLineBackground(*line, background);
      break;
    }
    case kDjbtColSire:
      c.text = SireNameOf(number);
      if (!c.text.empty()) {
        // The check colour replaces the background for a sire that has one; the present background
        // is passed as the fallback.
        c.back = CheckKettoColorOr(c.text, static_cast<int>(*c.back));
      } else {
        // When the sire's name is unknown, its number is shown in grey brackets instead.
        c.text = "(" + FieldToStr(*line, kKeitoNumberAt, kKeitoNumberSize) + ")";
        c.font = kDjbtGray;
      }
      break;
    case kDjbtColBirthYear: {
      const int year = BirthYearOf(number);
      if (year >= 1) c.text = StrFormat("%4d", year) + SJ(u8"年");
      break;
    }
    default:
      if (upperLines_) {
        c.text = KeitoChainText(LineCode(*line));
        c.uiGothic = true;
        c.back = TopLineBackground(*line, background);
      } else {
        // The result can be ignored: without a file the text stays empty.
        DjbtExplanationText(number, &c.text);
        c.uiGothic = proportional;
      }
      break;
  }
  return c;
}

int DjbtGrid::RowCount() const { return list_.count(); }

GridCell DjbtGrid::Cell(int row, int column) const {
  // Grid rows count from 0 and list rows from 1, hence row + 1 here and in Hint.
  GridCell c =
      list_.CellOf(row + 1, column, GridBgColor(false), Vlm().MainWindow.WindowFlag.IsOn(39));
  c.textTop = true;
  return c;
}

std::string DjbtGrid::Hint(int row, int column) const {
  return list_.EditText(row + 1, column, true);
}

std::string DjbtList::EditText(int row, int column, bool hint) const {
  const std::string* line = LineOf(row);
  if (line == nullptr) return {};
  if (hint) {
    if (column != kDjbtColNote) return {};
    if (upperLines_) return KeitoChainText(LineCode(*line));
    std::string text;
    // The full-hint option governs only the explanation; the chain of upper lines is given
    // whatever its setting.
    if (fullHint_ && DjbtExplanationText(LineNumber(*line), &text)) return text;
    return {};
  }
  if (column == kDjbtColLine) return LineName(*line) + SJ(u8"系");
  if (column == kDjbtColSire) return SireNameOf(LineNumber(*line));
  return {};
}

int DjbtList::BreedingNumber(int row) const {
  const std::string* line = LineOf(row);
  // 0 stands for no line, and the window tests for it before opening another screen.
  return line == nullptr ? 0 : LineNumber(*line);
}

std::string DjbtList::SireName(int row) const { return SireNameOf(BreedingNumber(row)); }

int DjbtFitColumn4(int gridWidth, int otherColumnsWidth, int scrollBarSize, int defaultWidth) {
  // A grid of 1000 with 400 for the other columns and a bar of 17 leaves 1000 - 400 - 17 - 5 - 7 =
  // 571. A grid of 480 leaves 51, below 80, so the default width is used.
  const int width = gridWidth - otherColumnsWidth - scrollBarSize - kDjbtColumns - 7;
  return width >= 80 ? width : defaultWidth;
}

int DjbtRebuildMode(int year, int month) {
  // March 2010 still gives 6, April 2010 gives 5.
  return year < 2010 || (year == 2010 && month < 4) ? 6 : 5;
}

}  // namespace zelq
