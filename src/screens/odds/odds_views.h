#pragma once
// The thirty-five views of the odds window ("オッズ") and its five display
// modes: captions for the view chooser, the tabs, the menus and the dialogs,
// the main-menu items with their shortcuts, help contexts, the function-key
// bar, and the list views' column items (catalogue, fixed sequences and the
// built-in sets of the user views ★１-★５). Texts are code page 932.

#include <array>
#include <string>
#include <vector>

namespace zelq {

inline constexpr int kOddsViewCount = 35;
inline constexpr int kLastOddsView = kOddsViewCount - 1;

// The views by the numbers that the settings and the view chooser use
// (0..34), named after their menu captions.
// clang-format off
enum OddsViewNo : int {
  kOddsViewWinPlaceWaku = 0, kOddsViewUmaren = 1, kOddsViewWide = 2, kOddsViewUmatan = 3,
  kOddsViewSanrenpuku = 4, kOddsViewSanrentan = 5, kOddsViewTanNinkiOrder = 6,
  kOddsViewWakurenNinki = 7, kOddsViewUmarenNinki = 8, kOddsViewWideNinki = 9,
  kOddsViewUmatanNinki = 10, kOddsViewSanrenpukuNinki = 11, kOddsViewSanrenpukuHorseNinki = 12,
  kOddsViewSanrentanNinki = 13, kOddsViewSanrentanHorseNinki = 14, kOddsViewNinkiMatrix = 15,
  kOddsViewTanPie = 16, kOddsViewTanBars = 17, kOddsViewRenRangeGraph = 18,
  kOddsViewTanFukuSeries = 19, kOddsViewTanSeries = 20, kOddsViewFukuSeries = 21,
  kOddsViewRenSeries = 22, kOddsViewByHorse = 23, kOddsViewMakeRen = 24,
  kOddsViewMakeSanrenpuku = 25, kOddsViewMakeSanrentan = 26, kOddsViewNinkiByChakujun = 27,
  kOddsViewVirtualUmatanWide = 28, kOddsViewVirtualResult = 29, kOddsViewUser1 = 30,
  kOddsViewUser2 = 31, kOddsViewUser3 = 32, kOddsViewUser4 = 33, kOddsViewUser5 = 34,
};
// clang-format on

// OddsDispMode: the buttons of the display-mode group.
enum OddsDispMode : int {
  kDispOdds = 0,     // "オッズ"
  kDispColour = 1,   // "色付" (initial)
  kDispShare = 2,    // "シェア"
  kDispVote = 3,     // "投票"
  kDispVotes = 4,    // "推票"
};
inline constexpr int kOddsDispModes = 5;
const std::string& DispModeCaption(int mode);
const std::string& DispModeHint(int mode);
// The mode a press of `pressed` leads to while `shown` is shown: pressing
// the shown mode again (other than "色付") goes back to "色付".
int PressDispMode(int shown, int pressed);

// Captions of view 0..34; empty outside.
const std::string& ViewComboItem(int view);   // "１:単・複・枠連"
const std::string& ViewShortCaption(int view);  // tabs
const std::string& ViewLongCaption(int view);   // menus and dialogs
// The main-menu item of the view ("単複枠連オッズ"), empty for ★１-★５, and
// its shortcut as text ("F2", "Shift+F2"; empty when none).
const std::string& ViewMenuItem(int view);
const char* ViewMenuShortcut(int view);
// Help context of the view's layout (20901 ...).
int ViewHelpContext(int view);

// The function-key bar: 24 labels (index 0 F1, 1-11 F2-F12, 12 Shift+F1,
// 13-23 Shift+F2-F12), and the view a key code shows (code n = Fn, 20 + n =
// Shift+Fn); -1 for the codes that show no view.
const std::vector<std::string>& OddsFunctionKeyLabels();
int FunctionKeyView(int code);

// ---- list views (6, 27, 30-34) ----

inline constexpr int kOddsItemBorder = 52;   // "|(境界線)": a border before the next column
inline constexpr int kOddsItemNone = 255;
inline constexpr int kOddsItemZI = 9;
inline constexpr int kOddsItemCount = 59;  // items 0..58

// Catalogue entry of an item: long name, column title, width in characters.
struct OddsItem {
  const char8_t* name;
  const char8_t* title;
  int width;
};
// Items 0..58; an unknown code gives an entry with empty texts and width 0.
const OddsItem& OddsItemOf(int code);
std::string OddsItemName(int code);
std::string OddsItemTitle(int code);
// Width in characters; items 10-21 and 40 two more with the rank display on.
int OddsItemWidth(int code, bool rankDisplay);
// The horse-mark set (1-8) an item stands for: 3→1, 4→2, 5→3, 35→4 ... 39→8;
// 0 for other items.
int UMarkItemNo(int code);
// Fixed item sequences of views 6 and 27 (52 = border).
const std::vector<int>& FixedItemSequence(int view);
// The order the item-set dialog offers the items in.
const std::vector<int>& ItemOfferOrder();
// Built-in item set of ★n (n 1-5), 3 characters per item.
const char* DefaultUserItemSet(int n);
// The list number of a list view: 27 → 1, 30..34 → 2..6, others 0.
int ListViewNo(int view);
bool IsListView(int view);

// The default tab layout: every view in number order, tabs for 0-31.
inline constexpr const char* kDefaultTabsOrder =
    "100101102103104105106107108109110111112113114115116117118119120121122123124125126127128129130"
    "131032033034";

}  // namespace zelq
