// The box grid's columns: which of its items show and in which order, and
// the item menu that hides and shows them.
#include <array>

#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "screens/odds/odds_screen.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// Lies outside the item codes 0-26 yet fits uint8_t; marks a column of BoxColumns that holds no
// item.
constexpr uint8_t kBoxNoItem = 255;
// The columns' fixed order; hidden items drop out.
constexpr std::array<uint8_t, 27> kBoxItemOrder = {18, 0,  1,  2,  3, 20, 21, 22, 23, 24, 16, 17, 11, 12,
                                                   13, 4,  5,  25, 6, 7,  14, 15, 19, 8,  9,  10, 26};
constexpr int kBoxMarkC = 10;

struct BoxMenuEntry {
  const char8_t* caption;
  int item;
};
// "表示項目": the horse number and the marks A-C cannot be switched.
constexpr BoxMenuEntry kBoxMenu[] = {
    {u8"馬番", 0},           {u8"順位", 18},          {u8"馬印1", 1},          {u8"馬印2", 2},
    {u8"馬印3", 3},          {u8"馬印4", 20},         {u8"馬印5", 21},         {u8"馬印6", 22},
    {u8"馬印7", 23},         {u8"馬印8", 24},         {u8"ZI値", 16},          {u8"ZI順", 17},
    {u8"外部指数1", 11},     {u8"外部指数順1", 12},   {u8"マイニング順位", 13}, {u8"馬名", 4},
    {u8"チェック馬マーク", 5}, {u8"騎手名", 25},       {u8"単勝人気", 6},       {u8"単勝オッズ", 7},
    {u8"複勝人気", 14},      {u8"複勝下限オッズ", 15}, {u8"複勝上限オッズ", 19}, {u8"馬番", 26},
    {u8"マークＡ", 8},       {u8"マークＢ", 9},       {u8"マークＣ", 10},
};

bool BoxItemFixed(int item) { return item == 0 || (item >= 8 && item <= 10); }

}  // namespace

// Maps mark columns to mark sets 1-8: items 1-3 keep their number and items 20-24 become 4-8, so
// item 22 gives set 6. Other items give 0, which the callers read as no mark column.
int OddsScreen::BoxUMarkItemNo(int item) {
  if (item >= 1 && item <= 3) return item;
  if (item >= 20 && item <= 24) return item - 16;
  return 0;
}

// Packs the shown items to the left in kBoxItemOrder. The fill comes first, so columns past the
// last shown item hold kBoxNoItem: with only items 18, 0 and 4 shown, columns 0-2 hold these and
// the rest 255.
void OddsScreen::BuildBoxItems() {
  BoxColumns.fill(kBoxNoItem);
  size_t next = 0;
  for (const uint8_t item : kBoxItemOrder) {
    if (BoxHideFlags[item]) continue;
    const int set = BoxUMarkItemNo(item);
    if (set != 0 && !UmaMarkSetInUse(set)) continue;
    if (item == kBoxMarkC && CurrentView == 24) continue;
    BoxColumns[next++] = item;
  }
}

int OddsScreen::BoxItemAt(int column) const {
  if (column < 0 || column >= static_cast<int>(BoxColumns.size())) return kBoxNoItem;
  return BoxColumns[static_cast<size_t>(column)];
}

std::vector<OddsScreen::BoxSelItem> OddsScreen::BoxSelItems() const {
  std::vector<BoxSelItem> items;
  for (const BoxMenuEntry& e : kBoxMenu) {
    BoxSelItem it;
    it.item = e.item;
    it.caption = Utf8ToSjis(reinterpret_cast<const char*>(e.caption));
    const int set = BoxUMarkItemNo(e.item);
    // Mark entries drop their table caption for one with the set number and the set's symbol.
    if (set != 0) it.caption = SJ(u8"馬印") + std::to_string(set) + " :" + MarkSymbolText(set);
    it.enabled = !BoxItemFixed(e.item);
    it.checked = !it.enabled || !BoxHideFlags[static_cast<size_t>(e.item)];
    items.push_back(std::move(it));
  }
  return items;
}

// Refuses unknown and fixed items with false and changes nothing. The flag stores "hidden", hence
// the negation, and the columns are rebuilt at once so that BoxItemAt matches the new flag.
bool OddsScreen::ToggleBoxItem(int item, bool checked) {
  if (item < 0 || item >= static_cast<int>(BoxHideFlags.size()) || BoxItemFixed(item)) return false;
  BoxHideFlags[static_cast<size_t>(item)] = !checked;
  BuildBoxItems();
  return true;
}

}  // namespace zelq
