// The upper grid of the sibling search (bro_list.h): the data cells by
// display item, the sort keys and the sort, and the horse lists handed to
// other screens.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/uma_keys.h"
#include "foundation/vga_colors.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/siblings/bro_list.h"
#include "store/ck_colors.h"
#include "store/kc_record.h"
#include "userdata/check_lists_names.h"

namespace zelq {

namespace {

// Turns the rows of the sibling search into cells, sort keys and lists of horse keys. A row holds
// one slot per age, and column col of the upper grid shows slot col - 2, so column 2 is age 2;
// columns 0 and 1 are the row's headings. UpperCell, LowerCell and SortKey may look up names and
// store them in the row as they go, so they change the rows. Sorting makes one text key per row
// and then moves whole rows, which changes the row numbers callers hold.
constexpr Color kBroDamBack = 0xC0FFC0;    // RGB (192, 255, 192)
constexpr Color kBroNoDamBack = 0xD8D8D8;  // RGB (216, 216, 216)
// Stands for "no colour set" in the check colour lookups; BroOr replaces it by a fallback.
constexpr Color kBroNoColor = static_cast<Color>(-1);
const char kBroLast = '\xFF';  // puts empty values after all others

// A sum of 0 paints the record gray.
int BroTotal(const UmaIndexEntry& s) {
  return s.UXDosu[0] + s.UXDosu[1] + s.UXDosu[2] + s.UXDosu[3];
}

bool BroOwnHorse(const TBrotherListTable& row, const UmaIndexEntry& slot) {
  // The blank test comes first because two empty codes are equal, and a row without its own code
  // would then mark its empty slots as its own horse.
  return !TrimBlanks(row.horse.UXCode.view()).empty() && row.horse.UXCode == slot.UXCode;
}

Color BroOr(Color c, Color fallback) { return c == kBroNoColor ? fallback : c; }

// The owner (item 7) or breeder (item 8) of a slot: silver for a code
// without name, else on the check list's colour.
void BroPersonCell(BroCell& c, const std::string& name, int item) {
  c.text = name;
  if (name.starts_with("(")) {
    c.font = vga::kSilver;
  } else if (!name.empty()) {
    // The present back colour is passed on as the default, so a yellow own-horse mark stays when
    // the name has no colour of its own.
    const int d = static_cast<int>(*c.back);
    c.back = BroOr(item == 7 ? CheckOwnerColorOr(name, d) : CheckBreederColorOr(name, d), *c.back);
  }
}

// A slot's sire: on its check colour, silver for a number without name.
void BroSireCell(BroCell& c, const std::string& name) {
  c.text = name;
  if (!name.empty()) c.back = BroOr(CheckKettoColor(name), *c.back);
  if (name.starts_with("(")) c.font = vga::kSilver;
}

constexpr Color kBroOtherDamBack = 0x80FF80;  // RGB (128, 255, 128)

}  // namespace

// Row r counts from 0. Outside the grid the cell is empty on the grid colour. The background is
// set before the item is drawn, so an item that finds no colour of its own leaves it alone.
BroCell BroList::UpperCell(int r, int col, int item, bool dispMaster, Color grid) {
  BroCell c;
  c.font = 0x000000;
  c.back = grid;
  if (r < 0 || r >= Count() || col < 0 || col > kBroHighestAge) return c;
  TBrotherListTable& row = Row(r);
  if (col == 0) {
    c.uiGothic = true;
    if (Mode == kBroOffspring) {
      // The broodmare sire's name is looked up on first display and kept in the row. "-" records a
      // lookup that found nothing, so that it is not repeated at each repaint.
      if (row.damSireName.empty() && row.damSireNo > 0) {
        row.damSireName = ZenkakuFieldText(Vlm().GetHanshokuName(row.damSireNo, 1), 36);
        if (row.damSireName.empty()) row.damSireName = "-";
      }
      if (!row.damSireName.empty()) {
        c.text = row.damSireName;
        c.back = BroOr(CheckKettoColorOr(row.damSireName, static_cast<int>(grid)), grid);
      } else {
        // Reached only when there is no broodmare sire number to look up: the dam's number takes
        // its place, 1234 as "00001234".
        c.text = row.DamNo() > 0 ? StrFormat("%8.8d", row.DamNo()) : SJ(u8"(母コード無し)");
        c.font = vga::kSilver;
      }
    } else {
      c.text = row.horse.UXName.str();
      if (row.horse.UXPtr < 0) c.font = vga::kGreen;
      const std::string_view n = row.horse.UXName.view();
      // A digit as the third byte of the name turns it blue, even where the line before chose
      // green. The size test keeps n[2] inside the text.
      if (n.size() > 2 && n[2] >= '0' && n[2] <= '9') c.font = vga::kBlue;
    }
    return c;
  }
  if (col == 1) {
    c.uiGothic = true;
    c.text = row.damName;
    c.font = vga::kMaroon;
    // Gray applies only in the sibling mode with no dam number; any other case is green.
    c.back = Mode == kBroSibling && row.DamNo() == 0 ? kBroNoDamBack : kBroDamBack;
    return c;
  }
  const int k = col - 2;
  const size_t s = static_cast<size_t>(k);
  // Must come before the switch, which reads the sire, owner and breeder names that this call
  // fills in.
  if (item == 1 || item == 6 || item == 7 || item == 8) FillSlotNames(r, k);
  const UmaIndexEntry& slot = row.slots[s];
  c.uiGothic = item == 0 || item == 1 || item == 6 || item == 7 || item == 8;
  const bool yellowItem =
      item == 0 || item == 3 || item == 4 || item == 5 || item == 7 || item == 8;
  if (yellowItem && dispMaster && BroOwnHorse(row, slot)) c.back = vga::kYellow;
  const bool hasKey = !slot.UXCode.view().empty();
  switch (item) {
    case kBroItemName:
      c.text = std::string(TrimBlanks(slot.UXName.view()));
      // The tests run in order and the first match wins: a nameless horse shows its number in
      // green whatever its prize. After that 1601 is red, 1600 is still blue and 0 stays black.
      if (c.text.empty() && hasKey) {
        c.text = "  (" + UmaKeyToKettoNum(slot.UXCode.view()) + ")";
        c.font = vga::kGreen;
      } else if (slot.UXPtr == kBroLocalHorse || slot.UXPtr == kBroUnregistered) {
        c.font = vga::kGreen;
      } else if (slot.UXHonsho > 1600) {
        c.font = vga::kRed;
      } else if (slot.UXHonsho > 0) {
        c.font = vga::kBlue;
      }
      break;
    case kBroItemSire:
      BroSireCell(c, row.slotSireName[s]);
      break;
    case kBroItemTrainer: {
      const KCRecord chok = Vlm().GetChok(slot.UXChokCode);
      // Without a valid trainer the text stays empty, which lets the block after the switch write
      // the gray note.
      if (slot.UXChokCode > 0 && chok.KCRecNo >= 0) {
        c.text =
            std::string(ShozokuMark(chok.KCArea)) + std::string(TrimBlanks(chok.KCName.view()));
        c.font = ShozokuColor(chok.KCArea);
        c.back = BroOr(GetCKColorDef(chok.KCCode, 1), *c.back);
      }
      break;
    }
    case kBroItemCounts:
      // A negative UXPtr leaves the text empty on purpose of the notes below, which need an empty
      // cell.
      if (slot.UXPtr >= 0) c.text = RecordText(slot, 1);
      if (BroTotal(slot) == 0) c.font = vga::kGray;
      break;
    case kBroItemPrize:
      if (slot.UXPtr >= 0) c.text = RecordText(slot, 2);
      // The prize is tested first, so a horse above 1600 is red even when its four counts add up
      // to 0.
      c.font = slot.UXHonsho > 1600 ? vga::kRed : BroTotal(slot) == 0 ? vga::kGray : vga::kBlack;
      break;
    case kBroItemOther:
      if (slot.UXSex != 0) {
        c.text = std::string(SexName(slot.UXSex)) + "  " + std::string(CoatColorName(slot.UXKeiro));
      }
      if (slot.UXPtr < 0) c.font = vga::kGreen;
      break;
    case kBroItemType:
      // This item shows a colour only, no text.
      c.back = BroOr(CheckKettoColorOr(row.slotSireName[s], static_cast<int>(grid)), grid);
      break;
    case kBroItemOwner:
      BroPersonCell(c, row.slotOwnerName[s], 7);
      break;
    case kBroItemBreeder:
      BroPersonCell(c, row.slotBreederName[s], 8);
      break;
    default:
      break;
  }
  const bool grayItem = item == 2 || item == 3 || item == 4 || item == 7 || item == 8;
  // Fills cells left empty by the switch. A slot with neither a key nor one of the two special
  // UXPtr values is really vacant and stays blank.
  if (grayItem && c.text.empty()) {
    if (slot.UXPtr == kBroLocalHorse) {
      c.text = SJ(u8" (地方馬)");
      c.font = vga::kGray;
    } else if (slot.UXPtr == kBroUnregistered || hasKey) {
      c.text = SJ(u8"(未登録馬)");
      c.font = vga::kGray;
    }
  }
  return c;
}

// Gives the slot numbers in use, youngest age first. With horses at ages 2 and 5 the list is 0 and
// 3, the values LowerCell takes as k.
std::vector<int> BroList::SlotList(int r) const {
  std::vector<int> list;
  if (r < 0 || r >= Count()) return list;
  for (int k = 0; k < kBroSlots; ++k) {
    if (!Row(r).SlotEmpty(k)) list.push_back(k);
  }
  return list;
}

// One slot drawn as a line of the lower grid. k is the slot number, not the position in the result
// of SlotList.
BroCell BroList::LowerCell(int r, int k, int col, bool dispMaster, Color grid) {
  BroCell c;
  c.font = 0x000000;
  c.back = grid;
  if (r < 0 || r >= Count() || k < 0 || k >= kBroSlots) return c;
  FillSlotNames(r, k);
  TBrotherListTable& row = Row(r);
  const size_t s = static_cast<size_t>(k);
  const UmaIndexEntry& slot = row.slots[s];
  c.uiGothic = col == 1 || col == 2 || col == 7 || col == 8;
  switch (col) {
    case kBroLowerBirthYear:
      c.text = BroSlotYearAge(k);
      break;
    case kBroLowerName:
      c.text = std::string(TrimBlanks(slot.UXName.view()));
      c.font = vga::kMaroon;
      if (slot.UXPtr == kBroLocalHorse || slot.UXPtr == kBroUnregistered) {
        c.font = vga::kGreen;
      } else if (slot.UXHonsho > 1600) {
        c.font = vga::kRed;
      } else if (slot.UXHonsho > 0) {
        c.font = vga::kBlue;
      }
      if (dispMaster && BroOwnHorse(row, slot)) c.back = vga::kYellow;
      // Comes last so that a nameless horse ends up green whatever colour its prize gave.
      if (c.text.empty() && !slot.UXCode.view().empty()) {
        c.text = "  (" + UmaKeyToKettoNum(slot.UXCode.view()) + ")";
        c.font = vga::kGreen;
      }
      break;
    case kBroLowerSire:
      BroSireCell(c, row.slotSireName[s]);
      break;
    case kBroLowerSex:
      c.text = std::string(SexName(slot.UXSex));
      break;
    case kBroLowerColour:
      c.text = std::string(CoatColorName(slot.UXKeiro));
      break;
    case kBroLowerRecord:
      if (slot.UXPtr == kBroLocalHorse) {
        c.text = SJ(u8" (地方馬)");
        c.font = vga::kGray;
      } else if (slot.UXPtr == kBroUnregistered) {
        c.text = SJ(u8"(未登録馬)");
        c.font = vga::kGray;
      } else {
        c.text = RecordText(slot, 0);
        // Red for the prize wins over gray for a horse without counts, as in the upper grid.
        if (slot.UXHonsho > 1600) {
          c.font = vga::kRed;
        } else if (BroTotal(slot) == 0) {
          c.font = vga::kGray;
        }
      }
      break;
    case kBroLowerTrainer: {
      const KCRecord chok = Vlm().GetChok(slot.UXChokCode);
      c.text = std::string(ShozokuMark(chok.KCArea)) + std::string(TrimBlanks(chok.KCName.view()));
      c.font = ShozokuColor(chok.KCArea);
      c.back = BroOr(GetCKColorDef(chok.KCCode, 1), *c.back);
      break;
    }
    case kBroLowerOwner:
      BroPersonCell(c, row.slotOwnerName[s], 7);
      break;
    case kBroLowerBreeder:
      BroPersonCell(c, row.slotBreederName[s], 8);
      break;
    case kBroLowerDamCode:
      c.text = std::to_string(slot.UXKtM1Code);
      // Marks a horse whose own dam number differs from the row's. Both must be above 0, so an
      // unknown dam is not taken for a different one.
      if (slot.UXKtM1Code > 0 && row.DamNo() > 0 && slot.UXKtM1Code != row.DamNo()) {
        c.back = kBroOtherDamBack;
      }
      break;
    default:
      break;
  }
  return c;
}

// The key is compared as text, so numbers are padded with zeros, and those meant to run from high
// to low are subtracted from a maximum. base is appended to order rows with equal values: the
// dam's name in the offspring mode, else the horse's own. r must be a valid row.
std::string BroList::SortKey(int r, int col, int item, bool typeSort) {
  TBrotherListTable& row = Row(r);
  const std::string base =
      Mode == kBroOffspring ? UpperCaseSjis(row.damName) : row.horse.UXName.str();
  const std::string last(1, kBroLast);
  if (col == 0) {
    if (Mode == kBroSibling) return base;
    // The type goes first as three digits, so type 5 gives "005" and sorts before "012"; the name
    // orders the rows within a type.
    if (typeSort) return StrFormat("%3.3d", CheckKettoType(row.damSireName)) + base;
    return row.damSireName + base;
  }
  if (col == 1) return UpperCaseSjis(row.damName) + base + row.damSireName;
  const int k = col - 2;
  const size_t s = static_cast<size_t>(k);
  if (item == 1 || item == 6 || item == 7 || item == 8) FillSlotNames(r, k);
  const UmaIndexEntry& slot = row.slots[s];
  const bool empty = slot.UXCode.view().empty();
  // Two digits that order otherwise equal values: "00" for a key with a UXPtr of 0 or more, "01"
  // for a key with a negative one, and a leading 1 for an empty slot.
  const std::string flags = std::string(1, empty ? '1' : '0') + (slot.UXPtr < 0 ? '1' : '0');
  const auto& d = slot.UXDosu;
  switch (item) {
    case kBroItemName: {
      const std::string name(TrimBlanks(slot.UXName.view()));
      if (!name.empty()) return name;
      // Nameless horses and empty slots both follow the named ones, the first by number and the
      // second by base.
      return empty ? last + base : last + UmaKeyToKettoNum(slot.UXCode.view());
    }
    case kBroItemSire:
    case kBroItemType: {
      const std::string& sire = row.slotSireName[s];
      if (sire.empty()) return last + base;
      if (typeSort || item == 6) return StrFormat("%3.3d", CheckKettoType(sire)) + sire + base;
      return sire + base;
    }
    case kBroItemTrainer: {
      const KCRecord chok = Vlm().GetChok(slot.UXChokCode);
      if (slot.UXChokCode > 0 && chok.KCRecNo >= 0)
        return chok.KCKana.str() + chok.KCKana2.str() + base;
      return last + base;
    }
    case kBroItemCounts:
      // Higher counts come first: 3, 1, 0 and 5 give 96, 98, 99 and 994, so the key starts
      // "969899994". The fixed widths hold for counts up to 99, and up to 999 for the last.
      return StrFormat("%2.2d%2.2d%2.2d%3.3d", 99 - d[0], 99 - d[1], 99 - d[2], 999 - d[3]) +
             flags + base;
    case kBroItemPrize:
      // A prize of 1600 gives "99998399", so larger prizes sort first. With equal prizes the
      // higher fourth count leads: 5 gives "094".
      return StrFormat("%8.8d%3.3d", 99999999 - slot.UXHonsho, 99 - d[3]) + last + flags + base;
    case kBroItemOther:
      if (slot.UXSex == 0) return last + base;
      return std::string(SexName(slot.UXSex)) + std::string(CoatColorName(slot.UXKeiro)) + base;
    case kBroItemOwner:
      // With an empty name the key starts with the last-place byte, so such rows go to the end.
      return row.slotOwnerName[s] + last + base;
    case kBroItemBreeder:
      return row.slotBreederName[s] + last + base;
    default:
      return base;
  }
}

// Returns false when stop asked to break off. The keys are made before a row is moved, so the rows
// then still stand in their old order. An empty list counts as sorted.
bool BroList::SortByColumn(int col, int item, bool typeSort,
                           const std::function<bool(int row)>& stop) {
  if (Rows.empty()) return true;
  std::vector<std::pair<std::string, size_t>> keyed;
  keyed.reserve(Rows.size());
  for (int i = 0; i < Count(); ++i) {
    keyed.emplace_back(SortKey(i, col, item, typeSort), static_cast<size_t>(i));
    if (stop && stop(i)) {
      // After a break no column counts as sorted.
      SortColumn = -1;
      return false;
    }
  }
  // A stable sort keeps the present order of rows with equal keys.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  std::vector<TBrotherListTable> sorted;
  sorted.reserve(Rows.size());
  // Each index occurs once in keyed, so no row is moved from twice.
  for (const auto& [key, i] : keyed) sorted.push_back(std::move(Rows[i]));
  Rows = std::move(sorted);
  SortColumn = col;
  return true;
}

void BroList::SetDisplayItem(int item) {
  // The age columns now show other values, so the old sort column no longer describes the order.
  // Setting the same item again keeps it.
  if (item != DisplayItem) SortColumn = -1;
  DisplayItem = item;
}

// The keys are joined without a separator, in slot order. withoutOwn leaves out the horse the row
// was made for; a row out of range gives an empty text.
std::string BroList::RowKeys(int r, bool withoutOwn) const {
  std::string keys;
  if (r < 0 || r >= Count()) return keys;
  const TBrotherListTable& row = Row(r);
  for (int k = 0; k < kBroSlots; ++k) {
    const UmaIndexEntry& slot = row.slots[static_cast<size_t>(k)];
    if (slot.UXCode.view().empty()) continue;
    if (withoutOwn && slot.UXCode == row.horse.UXCode) continue;
    keys += slot.UXCode.str();
  }
  return keys;
}

// A horse that stands in several rows is listed once for each, as duplicates are not removed.
std::string BroList::AllKeys(bool withoutOwn) const {
  std::string keys;
  for (int r = 0; r < Count(); ++r) keys += RowKeys(r, withoutOwn);
  return keys;
}

std::string BroList::AgeKeys(int col) const {
  std::string keys;
  // Columns 0 and 1 have no slot behind them. Column 5 reads slot 3 of each row.
  if (col < 2 || col > kBroHighestAge) return keys;
  for (const TBrotherListTable& row : Rows) {
    const UmaIndexEntry& slot = row.slots[static_cast<size_t>(col - 2)];
    if (!slot.UXCode.view().empty()) keys += slot.UXCode.str();
  }
  return keys;
}

std::string BroList::OldestKeys() const {
  std::string keys;
  for (const TBrotherListTable& row : Rows) {
    // Searches from the highest age down and stops at the first horse, so a row adds one key at
    // most and an empty row none.
    for (int k = kBroSlots - 1; k >= 0; --k) {
      if (row.SlotEmpty(k)) continue;
      keys += row.slots[static_cast<size_t>(k)].UXCode.str();
      break;
    }
  }
  return keys;
}

std::string BroList::GenerationPrefix(int col) const {
  // Ages without a state, and columns that are no age, get no prefix. With CurYear 2024 and column
  // 3 the text is "2021年産(3歳)の" followed by the word for offspring or siblings.
  if (col < 2 || col > kBroHighestAge || StateOfAge(col) == 0) return {};
  return StrFormat(SJ(u8"%4.4d年産(%1d歳)の").c_str(), Vlm().CurYear - col, col) +
         (Mode == kBroOffspring ? SJ(u8"産駒") : SJ(u8"兄弟馬"));
}

std::string BroNoHorsesMessage() { return SJ(u8"有効なデータがありません"); }

std::string BroNoDamNumberMessage() {
  return SJ(u8"馬データは登録されていません\r\n\r\n(繁殖馬データ内に血統登録番号がありません)");
}

}  // namespace zelq
