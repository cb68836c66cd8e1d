#pragma once
// What the card analysis keeps in the settings file, section [ADEN]:
// "WindowFlag" (38 switches, kept in the shared state because the race
// card's and the race-day menu's analysis CSV read it), the item layouts of
// the twelve user tabs "DispFieldFlag1" .. "DispFieldFlag12" and their names
// "TabTitle1" .. "TabTitle12".
//
// WindowFlag characters (from 1) of the switches this window reads: 1
// place odds on the basic tab, 2 stripes, 3 vertical and 4 horizontal rules,
// 5 the guide line, 6-7 the tab shown at creation ("%2.2d"), 8 odds and
// results read at once, 11 invalid items suppressed, 15, 26, 29, 30 the
// external indexes read at once, 18 mining read at once, 22 jockeys and
// trainers sorted by type, 25 drags select ranges, 27 the cursor-row
// underline, 32 the enlargement.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

class SettingsRegistry;

inline constexpr int kAdenUserTabs = 12;
inline constexpr int kAdenFixedTabs = 6;  // "基本" .. "全コメ"
inline constexpr int kAdenTabs = kAdenFixedTabs + kAdenUserTabs;
// The tabs: the fixed ones by their captions, then the user tabs "★１".. in order.
// clang-format off
enum AdenTab : int {
  kAdenTabBasic = 0, kAdenTabPedigree = 1, kAdenTabSiblings = 2, kAdenTabIndex = 3, kAdenTabPrevRun = 4,
  kAdenTabComments = 5, kAdenTabUser1 = 6, kAdenTabUser2 = 7, kAdenTabUser3 = 8, kAdenTabUser4 = 9,
  kAdenTabUser5 = 10, kAdenTabUser6 = 11, kAdenTabUser7 = 12, kAdenTabUser8 = 13, kAdenTabUser9 = 14,
  kAdenTabUser10 = 15, kAdenTabUser11 = 16, kAdenTabUser12 = 17,
};
// clang-format on
inline constexpr int kAdenHelpContext = 20101;

struct AdenTabsState : StatePart {
  std::array<std::string, kAdenUserTabs> DispFieldFlag;
  std::array<std::string, kAdenUserTabs> TabTitle = DefaultTabTitles();
  static std::array<std::string, kAdenUserTabs> DefaultTabTitles();
};

inline AdenTabsState& AdenTabs() { return Vlm().Part<AdenTabsState>(); }
inline FlagString& AdenWindowFlag() { return Vlm().Aden.WindowFlag; }

// The tab index kept in WindowFlag 6-7, within the tabs.
int AdenStartTab(const FlagString& flags);
void SetAdenStartTab(FlagString& flags, int tab);
// The default pixel width of a column of `chars` characters of `unit`
// pixels: the characters, the settings' extra column width ([MAIN_WINDOW]
// "CellSize") and 4.
int AdenColumnPixels(int chars, int unit);
// The key of a column width the user set: "005" + tab "%3.3d" + item "%6.6d".
std::string AdenColWidthKey(int tab, int item);
// The items whose column widths the user may set and the window keeps
// (the long text items).
bool IsAdenWidthItem(int item);
// The width kept for the item on the tab, 0 when none (or not such an item).
int AdenStoredWidth(int tab, int item, int limit);
// After the user sized columns: the tab's kept widths replaced by those of
// its width items that differ from their default width.
struct AdenColumnWidth {
  int item, width, defaultWidth;
};
void SaveAdenColWidths(int tab, const std::vector<AdenColumnWidth>& columns);

// The switches of WindowFlag that are menu items: position and caption.
struct AdenFlagItem {
  int pos;
  const char* name;
  const char8_t* caption;
};
const std::vector<AdenFlagItem>& AdenFlagItems();

// Adds the keys above but WindowFlag (listed in settings_catalog.cpp).
void RegisterAdenSettings(SettingsRegistry& reg);

}  // namespace zelq
