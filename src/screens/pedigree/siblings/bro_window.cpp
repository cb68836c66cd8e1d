// The sibling search window's texts beside the cells (bro_window.h).
#include "screens/pedigree/siblings/bro_window.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "store/kc_record.h"
#include "userdata/check_lists_names.h"

namespace zelq {

namespace {

// Supplies the sibling window with its captions, default ages, plain cell texts, row information
// and grid cells. The static texts come from two tables indexed by item or column number,
// everything else from the BroList passed in or held by the grids. The text functions take that
// list as non-const because they call FillSlotNames before reading a slot's names. An index
// outside the range gives an empty text or a default instead of an error.
struct BroItemText {
  const char8_t* caption;
  const char8_t* hint;
};
// The order is the item number used by BroUpperEditText, so 1, 7 and 8 must remain sire, owner and
// breeder.
constexpr BroItemText kBroItems[kBroDisplayItems] = {
    {u8"馬名", u8"兄弟馬名の表示"},
    {u8"父名", u8"種牡馬名の表示"},
    {u8"調教師", u8"調教師名の表示"},
    {u8"度数", u8"全成績の着度数の表示"},
    {u8"賞金", u8"本賞金/収得賞金の表示"},
    {u8"他", u8"性別と毛色の表示"},
    {u8"タイプ", u8"チェック種牡馬タイプ名の表示"},
    {u8"馬主", u8""},
    {u8"生産者", u8""},
};

struct BroLowerColumn {
  const char8_t* title;
  int units;
};
// The order is the column number. The tenth entry is counted by BroLowerColumns in developer mode
// only, yet its title and width can be asked for at any time.
constexpr BroLowerColumn kBroLower[] = {
    {u8"生年  /年齢", 11}, {u8"馬名", 15}, {u8"父名", 15},
    {u8"性", 2},           {u8"毛色", 4},  {u8"成績       本賞金/収得賞金", 26},
    {u8"    調教師", 12},  {u8"馬主", 15}, {u8"生産者", 15},
    {u8"母コード", 8},
};

// A colour check may answer -1 for no colour; BroInfoColorOr then puts the panel's own background
// in its place.
constexpr Color kBroInfoNoColor = static_cast<Color>(-1);
Color BroInfoColorOr(Color c, Color fallback) { return c == kBroInfoNoColor ? fallback : c; }

}  // namespace

std::string BroItemCaption(int item) {
  return item >= 0 && item < kBroDisplayItems ? detail::SjisFromU8(kBroItems[item].caption)
                                              : std::string();
}

std::string BroItemHint(int item) {
  return item >= 0 && item < kBroDisplayItems ? detail::SjisFromU8(kBroItems[item].hint)
                                              : std::string();
}

std::string BroAgeLowLabel(int age) {
  return StrFormat(SJ(u8"(%4.4d年産)～").c_str(), Vlm().CurYear - age);
}

std::string BroAgeHighLabel(int age) {
  return StrFormat(SJ(u8"(%4.4d年産)").c_str(), Vlm().CurYear - age);
}

void BroDefaultAges(int* low, int* high) {
  // Both ages are stored one too high, in two characters each: a stored 3 means age 2. An unset
  // low value of 0 would give -1 and is raised to 2.
  const FlagString& flags = Vlm().MainWindow.WindowFlag;
  *low = std::max(2, Code2ToInt(flags.Slice(19, 2)) - 1);
  *high = Code2ToInt(flags.Slice(21, 2)) - 1;
  // A stored high value of 0 gives -1 as well, which selects 12 as the upper age.
  if (*high < 2) *high = 12;
}

int BroLowerColumns() { return Vlm().DeveloperMode ? 10 : 9; }

std::string BroLowerTitle(int col) {
  return col >= 0 && col < 10 ? detail::SjisFromU8(kBroLower[col].title) : std::string();
}

int BroLowerUnits(int col) { return col >= 0 && col < 10 ? kBroLower[col].units : 0; }

std::string BroUpperTitle(const BroList& list, int col) {
  if (col == 0) return list.Mode == kBroOffspring ? SJ(u8"母の父") : SJ(u8"馬名");
  if (col == 1) return SJ(u8"母名");
  // From column 2 on, the column number is the age itself, and the slot is the column minus 2:
  // column 5 shows the five-year-olds from slot 3.
  return BroAgeHeader(col);
}

std::vector<std::string> BroFunctionKeyLabels(int mode) {
  std::vector<std::string> labels(12);
  labels[2] = SJ(u8"血統表");
  if (mode != kBroOffspring) labels[7] = SJ(u8"出力");
  labels[9] = SJ(u8"再読込");
  labels[11] = SJ(u8"閉じる");
  return labels;
}

std::string BroUpperEditText(BroList& list, int r, int col, int item) {
  if (r < 0 || r >= list.Count() || col < 0 || col >= kBroUpperColumns) return {};
  TBrotherListTable& row = list.Row(r);
  if (col == 0) return list.Mode == kBroOffspring ? row.damSireName : row.horse.UXName.str();
  if (col == 1) return row.damName;
  const int k = col - 2;
  const size_t s = static_cast<size_t>(k);
  // Only these three items need the names that are fetched on demand; for the others the lookup is
  // spared.
  if (item == 1 || item == 7 || item == 8) list.FillSlotNames(r, k);
  const UmaIndexEntry& slot = row.slots[s];
  switch (item) {
    case kBroItemName:
      return slot.UXName.str();
    case kBroItemSire:
      return row.slotSireName[s];
    case kBroItemTrainer: {
      const KCRecord chok = Vlm().GetChok(slot.UXChokCode);
      // No trainer code, or a code without a record, gives an empty text.
      if (slot.UXChokCode <= 0 || chok.KCRecNo < 0) return {};
      return std::string(TrimBlanks(chok.KCName.view()));
    }
    case kBroItemOwner:
      return row.slotOwnerName[s];
    case kBroItemBreeder:
      return row.slotBreederName[s];
    default:
      return {};
  }
}

std::string BroLowerEditText(BroList& list, int r, int k, int col) {
  if (r < 0 || r >= list.Count() || k < 0 || k >= kBroSlots) return {};
  // Done for any column, before the row is read, since sire, owner and breeder may not have been
  // fetched yet.
  list.FillSlotNames(r, k);
  const TBrotherListTable& row = list.Row(r);
  const size_t s = static_cast<size_t>(k);
  const UmaIndexEntry& slot = row.slots[s];
  switch (col) {
    case kBroLowerName:
      return StripSpaces(slot.UXName.view(), 18);
    case kBroLowerSire:
      return row.slotSireName[s];
    case kBroLowerTrainer:
      return std::string(TrimBlanks(Vlm().GetChok(slot.UXChokCode).KCName.view()));
    case kBroLowerOwner:
      return row.slotOwnerName[s];
    case kBroLowerBreeder:
      return row.slotBreederName[s];
    default:
      return {};
  }
}

BroRowInfo BroInfoOf(const BroList& list, int r, Color infoBack) {
  BroRowInfo info;
  // The colours are set before the range test, so that an invalid row still gets a usable
  // background.
  info.sireBack = info.damSireBack = info.breederBack = infoBack;
  if (r < 0 || r >= list.Count()) return info;
  const TBrotherListTable& row = list.Row(r);
  info.name = row.horse.UXName.str();
  info.sire = SJ(u8" 父：") + row.sireName + " ";
  info.sireBack =
      BroInfoColorOr(CheckKettoColorIfOnOr(row.sireName, static_cast<int>(infoBack)), infoBack);
  info.dam = SJ(u8" 母：") + row.damName + " ";
  info.damHint = std::to_string(row.DamNo());
  info.damSire = SJ(u8" 母の父：") + row.damSireName + " ";
  // Empty when the name is unknown, whereas `damSire` then still carries its caption.
  info.damSire2 = TrimBlanks(row.damSireName).empty() ? std::string() : info.damSire;
  info.damSireHint = std::to_string(row.damSireNo);
  info.damSireBack =
      BroInfoColorOr(CheckKettoColorIfOnOr(row.damSireName, static_cast<int>(infoBack)), infoBack);
  // The ampersand is doubled for display, as a Windows caption would take a single one for a
  // shortcut mark. The colour check below needs the name as it is.
  info.breeder = SJ(u8" 生産者：") + DoubleAmpersands(row.breederName) + " ";
  info.breederBack =
      BroInfoColorOr(CheckBreederColorOr(row.breederName, static_cast<int>(infoBack)), infoBack);
  // Only in sibling mode does the row stand for a horse whose own sex and age are shown.
  if (list.Mode == kBroSibling) {
    info.sexAge = std::string(SexName(static_cast<uint8_t>(row.horseSex))) +
                  std::to_string(UmaAgeNow(row.horse.UXCode.view()));
  }
  return info;
}

namespace {

Color BroGridBack() { return static_cast<Color>(Vlm().MainWindow.BackColor); }

}  // namespace

// The sort column decides the background first, the missing search decides the text colour first:
// a column that is both shows silver on lime.
std::optional<GridCell> BroUpperGrid::TitleCell(int column) const {
  const bool unsearched = column >= 2 && list_.StateOfAge(column) == 0;
  const bool sorted = column == list_.SortColumn;
  return ColouredCell(BroUpperTitle(list_, column),
                      unsearched ? vga::kSilver
                      : sorted   ? vga::kBlack
                                 : vga::kWhite,
                      sorted       ? vga::kLime
                      : unsearched ? vga::kGray
                                   : vga::kGreen);
}

GridCell BroUpperGrid::Cell(int row, int column) const {
  GridCell c = list_.UpperCell(row, column, list_.DisplayItem, dispMaster, BroGridBack());
  c.textTop = true;
  return c;
}

// Translates a grid row into a slot through the list of slots on display; -1 tells LowerCell that
// the row has none.
int BroLowerGrid::SlotOf(int gridRow) const {
  return gridRow >= 0 && gridRow < static_cast<int>(slots_.size())
             ? slots_[static_cast<size_t>(gridRow)]
             : -1;
}

GridCell BroLowerGrid::Cell(int row, int column) const {
  GridCell c = list_.LowerCell(row_, SlotOf(row), column, dispMaster, BroGridBack());
  c.textTop = true;
  return c;
}

}  // namespace zelq
