#pragma once
// The tabs of the race card. Each tab shows one content kind 0 to 42: kinds
// 0 to 17 are the fixed screens (17 shows past-run set A), kinds 18 to 42 the
// user tabs, whose columns come from user item list kind - 17.
//
// Tab layout ("TabsOrder"): 3-character entries in tab order, a visibility
// character ("1" shown as a tab, "0" hidden) and the kind as two decimal
// digits; only whole entries count. A stored layout shorter than the default
// is completed with the default's characters beyond its length, so kinds
// added later appear with their default visibility.
//
// A hidden kind can be shown on demand as the temporary tab, added after the
// shown tabs with its short name in parentheses.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kContentKindCount = 43;
inline constexpr int kFirstUserTabKind = 18;
inline constexpr int kLastContentKind = 42;
inline constexpr int kPastRunTabKind = 17;

// The content kinds by the numbers the tab layout stores, named after their
// long names (18 and above the user tabs).
// clang-format off
enum ContentKind : int {
  kContentBasic = 0, kContentHoseiTime = 1, kContentClassChaku = 2, kContentPedigree = 3,
  kContentDosu = 4, kContentVlx = 5, kContentRotation = 6, kContentForecastComment = 7,
  kContentPrevResultComment = 8, kContentResultComment = 9, kContentHorseComment = 10,
  kContentCheckHorseComment = 11, kContentPrevKolComment = 12, kContentPrevKolNextMemo = 13,
  kContentJockeyComment = 14, kContentTrainerComment = 15, kContentAllComments = 16,
  kContentPast5A = 17, kContentUserHosei = 18, kContentUserClassChaku = 19, kContentUserDosu = 20,
  kContentUserVlx = 21, kContentUserRotation = 22, kContentUser1 = 23, kContentUser2 = 24,
  kContentUser3 = 25, kContentUser4 = 26, kContentUser5 = 27, kContentUser6 = 28,
  kContentUser7 = 29, kContentUser8 = 30, kContentUser9 = 31, kContentUser10 = 32,
  kContentUser11 = 33, kContentUser12 = 34, kContentUser13 = 35, kContentUser14 = 36,
  kContentUser15 = 37, kContentUser16 = 38, kContentUser17 = 39, kContentUser18 = 40,
  kContentUser19 = 41, kContentUser20 = 42,
};
// clang-format on

inline bool IsUserTabKind(int kind) { return kind >= kFirstUserTabKind && kind <= kLastContentKind; }

// The built-in short (tab caption) or long (menus) name of a kind; empty
// outside 0 to 42.
const std::string& ContentKindName(int kind, bool longName);
// The stored name of a user tab with one leading "★", else the built-in name.
std::string TabName(int kind, bool longName);

// "(" + text + ")": hidden kinds and the temporary tab.
std::string Parenthesised(std::string_view text);

const std::string& DefaultTabLayout();
// The window's layout from the stored one: the default when empty, else
// completed from the default.
std::string CompleteTabLayout(std::string_view stored);

struct TabEntry {
  bool shown = false;
  int kind = 0;
};
// The whole entries of a layout; an entry whose kind lies outside 0 to 42 is
// left out.
std::vector<TabEntry> TabEntries(std::string_view layout);

// One item of the content chooser ("画面切").
struct ContentChoice {
  std::string caption;   // long name, in parentheses when hidden
  int kind = 0;
  bool checked = false;
  bool columnBreak = false;  // starts a new menu column
};

class CardTabs {
 public:
  std::string layout = DefaultTabLayout();
  bool layoutChanged = false;
  std::vector<int> kinds{0};  // the shown tabs' kinds, at least one
  int temporary = 0;          // kind of the temporary tab, 0 none
  int content = 0;            // kind of the selected tab
  int selected = 0;           // index of the selected tab

  // Rebuilds the tabs from the layout and selects the tab that shows the
  // kind shown before (the last such tab; tab 0 when none). True when the
  // selected kind changed (the caller shows the new tab's content).
  bool BuildTabs();
  int TabCount() const { return static_cast<int>(kinds.size()) + (temporary != 0 ? 1 : 0); }
  std::string TabCaption(int index) const;
  // The kind of tab `index`: a shown tab's kind, the temporary tab's kind
  // at the index after them, else 0.
  int TabContent(int index) const;
  // Selects tab `index` (content follows).
  void Select(int index);
  // The index of the shown tab of the kind; a kind without a tab becomes the
  // temporary tab. The caller selects the index.
  int ShowContentTab(int kind);
  std::vector<ContentChoice> ContentChooser() const;
};

}  // namespace zelq
