/*
 * Describes the 23 leg items in one table and turns the hide flags into the panel's column slots.
 * An item's code is its index in the table, in the converted texts and in the flag string, while
 * its place on screen comes from a separate order list. Callers build the slots first, then ask
 * for a column's item and use that code for header and width.
 */
#include "screens/win5/list/win5_legs.h"

#include "foundation/sjis_literal.h"

namespace zelq {

namespace {

struct Win5LegItem {
  const char8_t* header;
  int width;
  const char8_t* menu;
};

constexpr Win5LegItem kWin5LegItemTable[kWin5LegItems] = {
    {u8"R順", 3, u8"レース発走順"},
    {u8"発走", 5, u8"発走時刻"},
    {u8"場所", 4, u8"場所"},
    {u8"Ｒ", 2, u8"競走番号"},
    {u8"レース", 12, u8"レース名"},
    {u8"コース", 6, u8"コース"},
    {u8"頭/FG", 5, u8"頭数"},
    {u8"馬番", 4, u8"１着馬番"},
    {u8"１着馬名", 15, u8"１着馬名"},
    {u8"騎手", 6, u8"１着騎手名"},
    {u8"調教師", 10, u8"１着調教師名"},
    {u8"人気", 4, u8"人気"},
    {u8" 単勝", 6, u8"単勝オッズ"},
    {u8"単支持", 6, u8"単勝支持率"},
    {u8"推支率(推単)", 14, u8"推定支持率(推定単勝オッズ)"},
    {u8" 残り票数", 10, u8"残り票数"},
    {u8" 残存率", 8, u8"残存率"},
    {u8"  暫定配当", 10, u8"暫定配当"},
    {u8"単コロ経過", 12, u8"単コロ経過"},
    {u8"R印1", 4, u8"レース印1"},
    {u8"R印2", 4, u8"レース印2"},
    {u8"R印3", 4, u8"レース印3"},
    {u8"レースコメント", 20, u8"レースコメント"},
};

// The table's UTF-8 literals are converted once, when the first text is asked for. The object is a
// function-local static, so the references handed out stay valid afterwards.
struct Win5LegTexts {
  std::array<std::string, kWin5LegItems> header, menu;
  Win5LegTexts() {
    for (int i = 0; i < kWin5LegItems; ++i) {
      header[i] = detail::SjisFromU8(kWin5LegItemTable[i].header);
      menu[i] = detail::SjisFromU8(kWin5LegItemTable[i].menu);
    }
  }
};

const Win5LegTexts& LegTexts() {
  static const Win5LegTexts texts;
  return texts;
}

const std::string& NoLegText() {
  static const std::string none;
  return none;
}

}  // namespace

const std::string& Win5LegItemHeader(int item) {
  return item >= 0 && item < kWin5LegItems ? LegTexts().header[item] : NoLegText();
}

const std::string& Win5LegItemMenuText(int item) {
  return item >= 0 && item < kWin5LegItems ? LegTexts().menu[item] : NoLegText();
}

int Win5LegItemWidth(int item) {
  return item >= 0 && item < kWin5LegItems ? kWin5LegItemTable[item].width : 0;
}

const std::array<int, kWin5LegItems>& Win5LegItemOrder() {
  // Codes 19 to 21 stand between 6 and 7, so from slot 7 on a slot number is not an item code.
  static constexpr std::array<int, kWin5LegItems> order{0, 1,  2,  3,  4,  5,  6,  19, 20, 21, 7, 8,
                                                        9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22};
  return order;
}

std::array<int, kWin5LegItems> BuildWin5LegColumns(std::string_view hideFlags) {
  std::array<int, kWin5LegItems> columns;
  columns.fill(kWin5NoLegItem);
  size_t next = 0;
  for (int item : Win5LegItemOrder()) {
    // The flag is looked up by item code, not by slot: "01" hides item 1 alone, since items past
    // the end of a short string stay shown. Shown items are packed to the front and the unused
    // slots keep 255.
    const bool hidden = item != 0 && static_cast<size_t>(item) < hideFlags.size() &&
                        hideFlags[static_cast<size_t>(item)] == '1';
    if (!hidden) columns[next++] = item;
  }
  return columns;
}

int Win5LegColumnItem(const std::array<int, kWin5LegItems>& columns, int column) {
  if (column < 0) return -1;
  return column < kWin5LegItems ? columns[static_cast<size_t>(column)] : kWin5NoLegItem;
}

int Win5LegColumnCount(const std::array<int, kWin5LegItems>& columns) {
  int n = 0;
  for (int item : columns) n += item != kWin5NoLegItem ? 1 : 0;
  return n;
}

}  // namespace zelq
