// The offspring tally's cells as the grids draw them and its three text
// outputs (dsnk_ssnk_tally.h).
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/offspring/dsnk_ssnk_tally.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// Four bytes of row title plus six cells of 15 bytes: 4 + 6 * 15 = 94. A cell "%6d (%5.1f%%)"
// takes 6 for the count and 9 for the share.
constexpr int kSsnkUpperRule = 94;
// In Shift_JIS bytes, where a full-width character counts as two; WriteLowerText adds one blank
// after each column.
constexpr int kSsnkLowerWidths[kSsnkColumns] = {18, 15, 15, 15, 15, 15, 15};

std::string SsnkUpperColumnTitle(int column) {
  static const char8_t* const kTitles[kSsnkColumns] = {
      u8"", u8"  合計", u8"未登録", u8"未出走", u8"  地方", u8"既出走", u8"  抹消"};
  return column >= 0 && column < kSsnkColumns ? detail::SjisFromU8(kTitles[column]) : std::string();
}

// Rows count from 1 because grid row 0 holds the column titles; the table is read at row - 1, and
// row 0 gives an empty text.
std::string SsnkUpperRowTitle(int row) {
  static const char8_t* const kTitles[kSsnkSexColumns] = {u8"合計", u8" 牡", u8" 牝", u8"セン"};
  return row >= 1 && row <= kSsnkSexColumns ? detail::SjisFromU8(kTitles[row - 1]) : std::string();
}

// A check type of the sires' or breeders' lists: its title, or the prefix
// with the type's number when it has none; "(チェック無)" above 98.
std::string SsnkCheckTypeTitle(const CheckNameList& names, int type, const char8_t* prefix) {
  // A negative type counts as unchecked too. The test also keeps the index into names.titles
  // within 0..98.
  if (type < 0 || type > 98) return SJ(u8"(チェック無)");
  const std::string& title = names.titles[static_cast<size_t>(type)];
  if (!TrimBlanks(title).empty()) return title;
  // Type 3 without a title reads as the prefix followed by "[03] ".
  return detail::SjisFromU8(prefix) + StrFormat("[%2.2d] ", type);
}

}  // namespace

// For the check fields the group text is the type as a number, so it is parsed and turned into a
// title; for the other fields the text is shown as it stands.
std::string SsnkTally::GroupTitle(const TSsnkRec& g) const {
  const int c = StrToIntZ(g.text);
  switch (Field) {
    case kSsnkCheckSire:
      return SsnkCheckTypeTitle(CheckSires(), c, u8"チェック種牡馬");
    case kSsnkCheckDamSire:
      return SsnkCheckTypeTitle(CheckSires(), c, u8"チェック母父馬");
    case kSsnkCheckBreeder:
      return SsnkCheckTypeTitle(CheckBreeders(), c, u8"チェック生産者");
    case kSsnkCheckHorse:
      // Horse check types run up to 99, one further than those of the sires and breeders.
      if (c < 0 || c > 99) return SJ(u8"(チェック無)");
      return SJ(u8"チェック馬 [") + CheckHorseList::CheckHorseTypeName(c) + "]";
    default:
      return g.text;
  }
}

KaigaiCell SsnkTally::UpperCell(int column, int row) const {
  KaigaiCell c;
  c.font = vga::kBlack;
  // Row 0 is tested before column 0, so the corner cell is drawn as a title with an empty text.
  if (row == 0) {
    c.text = SsnkUpperColumnTitle(column);
    c.font = vga::kWhite;
    c.back = vga::kTeal;
  } else if (column == 0) {
    c.text = SsnkUpperRowTitle(row);
    c.back = vga::kSilver;
  } else {
    c.text = UpperCountText(column, row);
    c.back = GridBgColor(false);
    if (UpperCount(column, row) == 0) c.font = vga::kSilver;
  }
  return c;
}

KaigaiCell SsnkTally::LowerHeaderCell(int column) const {
  KaigaiCell c;
  c.text = SsnkLowerTitle(column);
  // While SortColumn is -1 no title is marked.
  const bool sorted = column == SortColumn;
  c.font = sorted ? vga::kBlack : vga::kWhite;
  c.back = sorted ? vga::kAqua : vga::kTeal;
  return c;
}

KaigaiCell SsnkTally::LowerCell(int column, int gridRow) const {
  KaigaiCell c;
  // RowToIndex does no range check of its own, so this guard protects the access to Groups. With 5
  // groups, grid row 1 is index 0 when ascending and index 4 when descending.
  if (gridRow < 1 || gridRow > GroupCount() || column < 0 || column >= kSsnkColumns) return c;
  const TSsnkRec& g = Groups[static_cast<size_t>(RowToIndex(gridRow))];
  c.font = vga::kBlack;
  c.back = GridBgColor(false);
  // Counts return here; the colours chosen by field below apply to column 0 alone.
  if (column > 0) {
    c.text = LowerCountText(g, column);
    if (LowerCount(g, column) == 0) c.font = vga::kSilver;
    return c;
  }
  c.text = GroupTitle(g);
  const int type = StrToIntZ(g.text);
  switch (Field) {
    case kSsnkSire:
    case kSsnkDamSire:
      c.uiGothic = true;
      // With the colour option off the name keeps the plain grid background; the check type fields
      // below are coloured whatever the option says.
      if (CheckSires().colourOption()) c.back = CheckKettoColor(g.text);
      break;
    case kSsnkCheckSire:
    case kSsnkCheckDamSire:
      c.uiGothic = true;
      c.back = CheckTypeColor(type, -1);
      break;
    case kSsnkBreeder:
      c.uiGothic = true;
      if (CheckBreeders().colourOption()) c.back = CheckBreederColor(g.text);
      break;
    case kSsnkCheckBreeder:
      c.uiGothic = true;
      c.back = CheckTypeColor3(type, -1);
      break;
    case kSsnkCheckHorse:
      // Any other type stays black on the grid background, in step with the "(チェック無)" text that
      // GroupTitle gives it.
      if (type >= 0 && type <= 99) {
        c.back = CheckHorseList::CheckHorseTypeColor(type);
        c.font = CheckHorseList::CheckHorseTypeFontColor(type);
      }
      break;
    default:
      break;
  }
  return c;
}

void SsnkTally::WriteUpperText(const SsnkLineSink& out) const {
  const std::string rule(kSsnkUpperRule, '-');
  out(rule);
  std::string header = "    ";
  for (int column = 1; column < kSsnkColumns; ++column) {
    // A title padded to 6 bytes and 9 blanks make 15, the width of a count cell, so titles and
    // counts line up after the 4 leading blanks.
    header += StrFormat("%-6s         ", SsnkUpperColumnTitle(column).c_str());
  }
  out(header);
  out(rule);
  for (int row = 1; row <= kSsnkSexColumns; ++row) {
    std::string line = StrFormat("%-4s", SsnkUpperRowTitle(row).c_str());
    // The cells are joined without a separator: the padding of the "%6d" count keeps neighbours
    // apart.
    for (int column = 1; column < kSsnkColumns; ++column) line += UpperCountText(column, row);
    out(line);
  }
  out(rule);
  out("");
}

void SsnkTally::WriteLowerText(const SsnkLineSink& out) const {
  // SortColumn is -1 as long as no column is chosen; the caption then names the title of column 0.
  const int sorted = std::max(SortColumn, 0);
  out(SsnkTabCaption(Field) + SJ(u8"別集計(") + SsnkLowerTitle(sorted) + SJ(u8"順ソート)"));
  std::string header;
  for (int column = 0; column < kSsnkColumns; ++column) {
    header += StrFormat("%-*s ", kSsnkLowerWidths[column], SsnkLowerTitle(column).c_str());
  }
  // The rule takes its length from the finished header, so it still fits when a title is longer
  // than its column.
  const std::string rule(header.size(), '-');
  out(rule);
  out(header);
  out(rule);
  for (int r = 1; r <= GroupCount(); ++r) {
    // Goes through RowToIndex like LowerCell, so the file lists the groups in the order of the
    // grid, reversed sorts included.
    const TSsnkRec& g = Groups[static_cast<size_t>(RowToIndex(r))];
    std::string line = StrFormat("%-18s ", FitBytes(GroupTitle(g), 18).c_str());
    for (int column = 1; column < kSsnkColumns; ++column) line += LowerCountText(g, column) + " ";
    out(line);
  }
  out(rule);
  out("");
}

// Not const, since each pass replaces Groups with those of another field. The field is remembered
// first and its groups are built again at the end; otherwise the window would be left on the last
// tab.
void SsnkTally::WriteAllText(const SsnkLineSink& out) {
  const int current = Field;
  WriteUpperText(out);
  out("");
  for (int field = 0; field < kSsnkFields; ++field) {
    BuildGroups(field);
    WriteLowerText(out);
    out("");
  }
  BuildGroups(current);
}

bool SsnkTally::TextOut(int tag) {
  static const char8_t* const kKinds[] = {u8"上段整形ﾃｷｽﾄ形式", u8"", u8"一括整形ﾃｷｽﾄ形式"};
  // Also guards the index into kKinds. The empty middle entry is not read, because the lower table
  // builds its text from the current tab.
  if (tag < kTextUpper || tag > kTextAll) return false;
  const std::string kind = tag == kTextLower
                               ? SJ(u8"下段(") + SsnkTabCaption(Field) + SJ(u8"別集計)整形ﾃｷｽﾄ形式")
                               : detail::SjisFromU8(kKinds[tag]);
  const std::string name =
      SelectTextOutputFile(SsnkCaption() + "  " + kind + SJ(u8"出力ﾌｧｲﾙの指定"), {});
  // A blank name ends the output before any file is opened.
  if (TrimBlanks(name).empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  // Holds the file by reference, so the sink may be used only while the file is open in this call.
  const SsnkLineSink out = [&file](const std::string& line) { file.WriteLine(line); };
  switch (tag) {
    case kTextUpper:
      WriteUpperText(out);
      break;
    case kTextLower:
      WriteLowerText(out);
      break;
    default:
      WriteAllText(out);
      break;
  }
  // The result is that of Close, so a failure there is reported to the caller like a file that
  // could not be opened.
  return file.Close();
}

}  // namespace zelq
