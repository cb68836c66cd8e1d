/*
 * Lets the user choose the columns of the bet-ticket table and hands the chosen codes to the code
 * that needs them. The choice lives in the shared Bets() state as an item string; the default
 * string only seeds the chooser and is not used when the codes are read.
 */
#include "bets/pmem_html_items.h"

#include <array>

#include "bets/bets_state.h"
#include "foundation/item_settings.h"
#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The chooser's master list and default order.
constexpr std::array<int, kPmemHtmlColumnCount> kPmemHtmlOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                                  11, 18, 12, 13, 14, 15, 16, 17, 19, 20};

}  // namespace

std::span<const std::string> PmemHtmlItemNames() {
  // Indexed by column code, not by display order, so a new text must go at the position of its
  // code.
  static const std::array<std::string, kPmemHtmlColumnCount> names = {
      "No.",           SJ(u8"エリア"),       SJ(u8"券種"),       SJ(u8"目"),         SJ(u8"目印"),
      SJ(u8"オッズ"),  SJ(u8"金額"),         SJ(u8"仮想払戻"),   SJ(u8"仮想利益"),   SJ(u8"的中時回収率"),
      SJ(u8"単人気組合せ"), SJ(u8"馬印組合せ"), SJ(u8"買い目S"), SJ(u8"買い目L"),    SJ(u8"日付"),
      SJ(u8"開催名"),  SJ(u8"場R"),          SJ(u8"レースID"),   SJ(u8"目人気"),     SJ(u8"指数順組合せ"),
      SJ(u8"指数和")};
  return names;
}

const std::string& PmemHtmlItemsDefault() {
  static const std::string text = [] {
    std::vector<ItemEntry> entries;
    for (const int code : kPmemHtmlOrder) entries.push_back({'1', code});
    return ItemStringOf(entries);
  }();
  return text;
}

bool SelectPmemHtmlItems() {
  std::string& setting = Bets().OutFieldFlag;
  // The chooser edits this copy, so cancelling leaves the stored setting untouched, even when it
  // was empty.
  std::string choice = setting.empty() ? PmemHtmlItemsDefault() : setting;
  constexpr int last = kPmemHtmlColumnCount - 1;
  if (!SelectItemSet(choice, kPmemHtmlOrder, last, 0, SJ(u8"買い目HTML形式出力項目の設定"), PmemHtmlItemsDefault(),
                     last, PmemHtmlItemNames())) {
    return false;
  }
  setting = choice;
  return true;
}

int GetPmemHtmlItems(std::vector<int>& items) {
  items = ItemsOn(Bets().OutFieldFlag, kPmemHtmlMaxItems);
  return static_cast<int>(items.size());
}

}  // namespace zelq
