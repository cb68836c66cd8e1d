/*
 * Turns a found horse into the text and colours of its grid cells. DumaGrid finds the row, picks
 * the striped or plain background and passes both to DumaCellOf, which completes the row and then
 * overrides the defaults column by column. Cell reduces that result to a GridCell, while CellOf
 * gives it whole. The grid keeps only a reference to the search, so the search must outlive it.
 */
#include "screens/horse/namesearch/duma_cells.h"

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "store/ck_colors.h"
#include "store/uma_files.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

namespace duma_color {
// Red is in the low byte here: 0x0000FF is red and 0xFF0000 is blue.
constexpr Color kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000,
                kLime = 0x00FF00, kMaroon = 0x000080, kGray = 0x808080, kSilver = 0xC0C0C0, kAqua = 0xFFFF00;
constexpr Color kCheckHorse = ColorFromRgb(0x80FFFF);
constexpr Color kDeregistered = ColorFromRgb(0xFF8080);
constexpr Color kAway = ColorFromRgb(0x80FF80);
}  // namespace duma_color

constexpr int kDumaRedPrize = 1599;  // earned prize above this shows red

// Zero is a bare right-aligned 0 without the unit; 1600 gives two blanks, 1600 and the unit.
std::string DumaMoney(int amount) { return amount == 0 ? std::string("     0") : StrFormat("%6d", amount) + SJ(u8"万"); }

}  // namespace

DumaCell DumaTitleCell(int column, int sortColumn) {
  DumaCell c;
  c.text = DumaSearch::ColumnTitle(column);
  if (column == sortColumn) {
    c.color = duma_color::kBlack;
    c.background = duma_color::kLime;
  } else {
    c.color = duma_color::kWhite;
    c.background = duma_color::kGreen;
  }
  return c;
}

std::string DumaCellText(const DumaRow& row, int column) {
  switch (column) {
    case kDumaName:
      // Only the index entry's name is trimmed; nameRest follows it directly, so the two read as
      // one name.
      return std::string(TrimBlanks(row.entry.UXName.view())) + row.nameRest;
    case kDumaTrainer:
      return std::string(TrimBlanks(row.trainer.KCName.view()));
    case kDumaSire:
      return row.sireName;
    case kDumaDam:
      return row.damName;
    case kDumaOwner:
      return row.ownerName;
    case kDumaBreeder:
      return row.breederName;
    default: return {};
  }
}

DumaCell DumaCellOf(DumaSearch& search, DumaRow& row, int column, Color background, bool checkHorseColor) {
  // This must come before any field is read, because the cases below use the row as it stands. It
  // is also why the row is not const.
  search.CompleteRow(row);
  const UmaIndexEntry& e = row.entry;
  const std::string_view key = e.UXCode.view();
  const bool unraced = (e.UXFlag & uma::kFlagNoRecord) != 0;
  DumaCell c;
  c.background = background;
  // This range test relies on sire, dam, owner and breeder having consecutive column numbers.
  c.narrow = column >= kDumaSire && column <= kDumaBreeder;
  switch (column) {
    case kDumaName:
      // The mark character is put in front for display only; DumaCellText gives the name without
      // it.
      c.text = std::string(1, e.UXMark) + DumaCellText(row, kDumaName);
      c.color = duma_color::kMaroon;
      // The name turns narrow only when there is a rest to append.
      c.narrow = !row.nameRest.empty();
      if (checkHorseColor && CheckHorses().FindCheckHorse(key) >= 0) c.background = duma_color::kCheckHorse;
      break;
    case kDumaCheck:
      c.badgeType = CheckHorses().CheckHorseType(key);
      break;
    case kDumaSexAge:
      c.text = std::string(SexName(e.UXSex)) + StrFormat("%2d", UmaAgeNow(key));
      c.color = SexFontColor(e.UXSex);
      break;
    case kDumaStatus:
      // Deregistration is tested first, so an entry with both flags set shows as deregistered.
      if ((e.UXFlag & uma::kFlagDeregistered) != 0) {
        c.text = SJ(u8"抹消");
        c.background = duma_color::kDeregistered;
      } else if ((e.UXFlag & uma::kFlagJraStabled) != 0) {
        c.text = SJ(u8"在厩");
        c.background = duma_color::kAqua;
      } else {
        c.text = SJ(u8"不在");
        c.background = duma_color::kAway;
      }
      break;
    case kDumaTrainer:
      c.text = std::string(ShozokuMark(row.trainer.KCArea)) + DumaCellText(row, kDumaTrainer);
      c.color = ShozokuColor(row.trainer.KCArea);
      c.background = GetCKColor(e.UXChokCode, 1, static_cast<int>(background));
      break;
    case kDumaDosu:
      if (unraced) {
        c.text = SJ(u8"  (未出走)");
        c.color = duma_color::kGray;
      } else {
        c.text = StrFormat("%2d-%2d-%2d-%2d", e.UXDosu[0], e.UXDosu[1], e.UXDosu[2], e.UXDosu[3]);
      }
      break;
    case kDumaShutoku:
      // An entry without a record gets an empty cell here, not a zero; the zero is for horses that
      // have run but earned nothing.
      if (unraced) break;
      c.text = DumaMoney(e.UXShutoku);
      // 0 is silver, 1599 is still blue and 1600 is the first red amount.
      c.color = e.UXShutoku == 0 ? duma_color::kSilver : e.UXShutoku > kDumaRedPrize ? duma_color::kRed : duma_color::kBlue;
      break;
    case kDumaHonsho:
      if (unraced) break;
      c.text = DumaMoney(e.UXHonsho);
      c.color = e.UXHonsho == 0 ? duma_color::kSilver : duma_color::kMaroon;
      break;
    case kDumaColour:
      c.text = CoatColorName(e.UXKeiro);
      break;
    case kDumaSire:
      c.text = row.sireName;
      c.background = CheckKettoColorOr(row.sireName, static_cast<int>(background));
      break;
    case kDumaDam:
      c.text = row.damName;
      c.color = duma_color::kMaroon;
      break;
    case kDumaOwner:
      c.text = row.ownerName;
      c.background = CheckOwnerColorOr(row.ownerName, static_cast<int>(background));
      break;
    case kDumaBreeder:
      c.text = row.breederName;
      c.background = CheckBreederColorOr(row.breederName, static_cast<int>(background));
      // The usual maroon text would vanish on a maroon background, so it changes to black there.
      c.color = c.background == duma_color::kMaroon ? duma_color::kBlack : duma_color::kMaroon;
      break;
    case kDumaBirthday: {
      const std::string birth = e.UXBirth.str();
      // The first two characters are the month and the rest the day, so 0412 shows as month 4, day
      // 12, with the 4 padded by a blank.
      c.text = StrFormat(SJ(u8"%2d月%2d日").c_str(), StrToIntZ(birth.substr(0, 2)), StrToIntZ(birth.substr(2)));
      break;
    }
    case kDumaKettoNum:
      c.text = UmaKeyToKettoNum(key);
      c.color = duma_color::kGreen;
      break;
    default: break;
  }
  return c;
}

std::optional<GridCell> DumaGrid::TitleCell(int column) const {
  // A column out of range still gives a title cell, but an empty one.
  if (column < 0 || column >= kDumaColumns) return GridCell{};
  const DumaCell title = DumaTitleCell(column, search_.SortColumn);
  return ColouredCell(title.text, title.color, title.background);
}

DumaCell DumaGrid::CellOf(int row, int column) const {
  DumaRow* data = RowAt(row);
  if (data == nullptr) return {};
  // Rows count from 0 here, so with stripes on, row 1, the second one displayed, is the first
  // striped.
  return DumaCellOf(search_, *data, column, GridBgColor(stripes && (row + 1) % 2 == 0),
                    checkHorseColor);
}

GridCell DumaGrid::Cell(int row, int column) const {
  // Without this check a missing row would go through ColouredCell as empty black-on-white text
  // instead of giving a plain GridCell.
  if (RowAt(row) == nullptr) return {};
  const DumaCell cell = CellOf(row, column);
  // The narrow flag and the badge type are not passed on here; a caller that needs them has to use
  // CellOf.
  return ColouredCell(cell.text, cell.color, cell.background);
}

}  // namespace zelq
