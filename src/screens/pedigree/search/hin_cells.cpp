// The pedigree search's grid cells and sort keys.
#include "screens/pedigree/search/hin_cells.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/vga_colors.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Turns a row of the pedigree search and a column number into display text, colours and a sort
// key. HinGrid finds the row by its display position, picks a background and passes both to
// HinCellOf, whose result is then converted to a GridCell. The title table, the width table and
// the column switches share one numbering, so a column that moves must move in all of them. Parent
// names are filled in on demand through the search, so drawing or sorting can write to the
// search's rows.
constexpr const char8_t* kHinTitles[kHinColumns] = {
    u8" 品種", u8" 繁殖馬名", u8"性",     u8"生年(歳)",   u8"毛色",   u8"産地",
    u8"父",    u8"母",        u8"輸入年", u8"血統登録No", u8"繁殖No", u8"作成日"};
constexpr int kHinUnits[kHinColumns] = {6, 17, 2, 11, 4, 8, 16, 16, 6, 10, 8, 8};
// The highest byte in std::string's unsigned order. At the start of a key it puts rows without a
// value behind those with one; between two parts it keeps them from running together.
constexpr char kHinFF = '\xFF';

// Only 父 characters, or only 母 characters.
bool LabelOf(const std::string& label, const std::string& ch) {
  // A kanji takes two bytes in Shift-JIS, so the label is compared in steps of two: 父父 passes for
  // 父, 父母 fails at i = 2. Without the empty test the loop would accept a blank label for either
  // parent.
  if (label.empty() || label.size() % 2 != 0) return false;
  for (size_t i = 0; i < label.size(); i += 2) {
    if (label.compare(i, 2, ch) != 0) return false;
  }
  return true;
}

bool IsMare(const THinData& row) { return row.kind == 2; }

}  // namespace

std::string HinColumnTitle(int column, int depth) {
  if (column < 0 || column >= kHinColumns) return {};
  // Depth 0 falls through to the table's title, because the column then holds the breed.
  if (column == 0 && depth > 0) return depth >= 5 ? SJ(u8"本馬の位置") : SJ(u8"関係");
  return detail::SjisFromU8(kHinTitles[column]);
}

HinCell HinTitleCell(int column, int sortColumn, int depth) {
  HinCell c;
  c.text = HinColumnTitle(column, depth);
  c.color = column == sortColumn ? vga::kBlack : vga::kWhite;
  c.background = column == sortColumn ? vga::kLime : vga::kGreen;
  return c;
}

int HinColumnWidth(int column, int depth, int unit, int cellSize) {
  if (column < 0 || column >= kHinColumns) return 0;
  int units = kHinUnits[column];
  if (column == 0 && depth == 1) units = 4;
  // At depth 3 with unit 8 and no extra width the result is 8 × 6 + 4 = 52.
  if (column == 0 && depth >= 2) units = 2 * depth;
  return unit * units + 4 + cellSize;
}

std::string HinEditText(const THinData& row, int column) {
  switch (column) {
    case kHinColName:
      return row.name;
    case kHinColOrigin:
      return row.origin;
    case kHinColSire:
      return row.sireName;
    case kHinColDam:
      return row.damName;
    default:
      return {};
  }
}

HinCell HinCellOf(HinSearch& search, THinData& row, int column, Color background, bool checkMares) {
  // A sire name of "?" stands for parents not looked up yet, and this one test covers both names.
  // It runs before the switch because the sire and dam cases read them.
  if (row.sireName == "?") search.ResolveParentNames(row);
  HinCell c;
  c.background = background;
  const bool mare = IsMare(row);
  switch (column) {
    case kHinColBreed:
      if (search.Depth == 0) {
        c.text = std::string(BreedShortName(row.breed));
      } else if (row.relation.empty()) {
        c.text = SJ(u8"本馬");
        // The root row has no relation; its yellow replaces the stripe.
        c.background = vga::kYellow;
      } else {
        c.text = row.relation;
        // A mixed path such as 父母 matches neither test and stays black.
        if (LabelOf(row.relation, SJ(u8"父"))) c.color = vga::kBlue;
        if (LabelOf(row.relation, SJ(u8"母"))) c.color = vga::kRed;
      }
      break;
    case kHinColName:
      c.nameFont = true;
      c.text = (row.importKind == 3 ? "*" : " ") + row.name;
      // A broodmare gets either a list lookup for the background with black text (checkMares on)
      // or maroon text without a lookup. Other rows are looked up whatever the setting.
      if (!mare) {
        c.background = CheckKettoColorOr(row.name, static_cast<int>(background));
      } else if (checkMares) {
        c.background = CheckKettoColorIfOnOr(row.name, static_cast<int>(background));
      } else {
        c.color = vga::kMaroon;
      }
      break;
    case kHinColSex:
      c.text = std::string(SexName(row.kind));
      if (mare) c.color = vga::kMaroon;
      break;
    case kHinColBirthYear:
      if (row.birthYear == 0) {
        c.text = SJ(u8"(不明)");
        c.color = vga::kSilver;
      } else {
        // The bracket opened in the format is closed by the literal: born 2015 with CurYear 2024
        // gives "2015( 9歳)".
        c.text = StrFormat("%4.4d(%2d", row.birthYear, Vlm().CurYear - row.birthYear) + SJ(u8"歳)");
        if (mare) c.color = vga::kMaroon;
      }
      break;
    case kHinColColour:
      c.text = std::string(CoatColorName(row.coat));
      if (row.coat == 0) c.color = vga::kSilver;
      break;
    case kHinColOrigin:
      c.text = row.origin;
      c.color = vga::kBlue;
      break;
    case kHinColSire:
      c.nameFont = true;
      // Without a name the number stands in, zero-padded: 1234 reads 00001234.
      c.text = row.sireName.empty() ? StrFormat("%8.8d", row.sire) : row.sireName;
      c.background = CheckKettoColorOr(row.sireName, static_cast<int>(background));
      if (row.sireName.empty() || (row.corrected & kHinSireCorrected) != 0) c.color = vga::kSilver;
      break;
    case kHinColDam:
      c.nameFont = true;
      c.text = row.damName.empty() ? StrFormat("%8.8d", row.dam) : row.damName;
      if (checkMares) {
        c.background = CheckKettoColorIfOnOr(row.damName, static_cast<int>(background));
      } else {
        c.color = vga::kMaroon;
      }
      // Must come after the maroon above, so that silver wins for a missing or corrected dam name.
      if (row.damName.empty() || (row.corrected & kHinDamCorrected) != 0) c.color = vga::kSilver;
      break;
    case kHinColImportYear:
      if (row.importYear > 0) c.text = StrFormat("%4.4d", row.importYear) + SJ(u8"年");
      break;
    case kHinColKettoNum:
      if (row.HasKettoNo()) c.text = row.kettoNo;
      break;
    case kHinColBreedingNo:
      // A struck-off horse that still has a number shows the number, in grey; with neither a
      // number nor the flag the cell stays empty.
      if (row.number > 0) {
        c.text = StrFormat("%8.8d", row.number);
      } else if (row.struckOff) {
        c.text = SJ(u8" (抹消)");
      }
      if (row.struckOff) c.color = vga::kGray;
      break;
    case kHinColCreatedDate:
      c.text = row.makeDate;
      if (row.dataKind == '2') c.color = vga::kRed;
      if (row.dataKind == '0') c.background = vga::kRed;
      break;
    default:
      break;
  }
  return c;
}

// The keys are plain strings: numbers are zero-padded to a fixed width so that text order equals
// number order, and the horse's name comes last to settle ties.
std::string HinSortKey(HinSearch& search, THinData& row, int column, bool typeSort) {
  if ((column == 6 || column == 7) && row.sireName == "?") search.ResolveParentNames(row);
  const std::string& name = row.name;
  switch (column) {
    case kHinColBreed:
      if (search.Depth == 0) return std::string(1, row.breed) + name;
      {
        const size_t width = 2 * static_cast<size_t>(search.Depth);
        std::string label = row.relation;
        // Left padding to 2 × Depth bytes puts near relations before distant ones: at depth 3, 父
        // gets four blanks and the root six. The size test keeps the unsigned subtraction from
        // wrapping.
        if (label.size() < width) label.insert(0, width - label.size(), ' ');
        return label + StrFormat("%4.4d", row.birthYear) + name;
      }
    case kHinColName:
      // Type 5 gives "005" before the name. Broodmares get no prefix even with typeSort on.
      return (!IsMare(row) && typeSort ? StrFormat("%3.3d", CheckKettoType(name)) : std::string()) +
             name;
    case kHinColSex:
      return std::to_string(row.kind) + name;
    case kHinColBirthYear:
      // Year 2010 and dam 1234 give "201000001234", so foals of one dam stand together within a
      // year.
      return StrFormat("%4.4d%8.8d", row.birthYear, row.dam) + name;
    case kHinColColour:
      return std::string(CoatColorName(row.coat)) + kHinFF + name;
    case kHinColOrigin:
      return std::string(TrimBlanks(ExpandZenkakuSpaces(row.origin))) + kHinFF + name;
    case kHinColSire:
      return (typeSort ? StrFormat("%3.3d", CheckKettoType(row.sireName)) : std::string()) +
             row.sireName + kHinFF + name;
    case kHinColDam:
      // The sire comes second, so full siblings are adjacent among the dam's foals.
      return row.damName + kHinFF + row.sireName + kHinFF + name;
    case kHinColImportYear:
      return row.importYear > 0 ? StrFormat("%4.4d", row.importYear) + name : kHinFF + name;
    case kHinColKettoNum:
      return row.HasKettoNo() ? row.kettoNo + name : kHinFF + row.kettoNo + name;
    case kHinColBreedingNo:
      return row.number > 0 ? StrFormat("%8.8d", row.number) + name : kHinFF + name;
    case kHinColCreatedDate:
      return row.makeDate + name;
    default:
      return name;
  }
}

std::optional<GridCell> HinGrid::TitleCell(int column) const {
  if (column < 0 || column >= kHinColumns) return GridCell{};
  const HinCell title = HinTitleCell(column, search_.SortColumn, search_.Depth);
  return ColouredCell(title.text, title.color, title.background);
}

HinCell HinGrid::CellOf(int row, int column) const {
  // The pointer is not const although the method is, because HinCellOf may fill in the row's
  // parent names.
  THinData* data = RowAt(row);
  if (data == nullptr) return {};
  // The stripe follows the display position, not the horse: 0-based rows 1, 3, 5 get it.
  return HinCellOf(search_, *data, column, GridBgColor(stripes && (row + 1) % 2 == 0), checkMares);
}

GridCell HinGrid::Cell(int row, int column) const {
  // Tested here as well, since CellOf would answer with HinCell's own black on white instead of an
  // empty GridCell.
  if (RowAt(row) == nullptr) return {};
  const HinCell cell = CellOf(row, column);
  return ColouredCell(cell.text, cell.color, cell.background);
}

}  // namespace zelq
