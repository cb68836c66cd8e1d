#pragma once
// OddsTabs: the tabs of the odds window. The tab layout is a string of
// 3-character entries, one per view ("1" + two digits: the view has a tab;
// anything else first: it has none), whose order is the order of the tabs
// and of the "画面選" menu. A view shown without a tab of its own gets one
// extra last tab, the temporary tab, captioned in parentheses.

#include <array>
#include <string>
#include <vector>

namespace zelq {

// One entry of a tab layout.
struct OddsTabEntry {
  int view = 0;
  bool shown = false;
};
// The entries of a layout, in order (at most 35; an entry whose number is
// not a view is skipped).
std::vector<OddsTabEntry> ParseTabsOrder(const std::string& order);
// A stored layout completed with the tail of the default; the default when
// empty.
std::string CompleteTabsOrder(const std::string& stored);

// Caption of a view: the short (tabs) or long (menus, dialogs) caption;
// ★１-★５ take the user title "TabTitle1".."5" when set, with "★" put in
// front when it does not begin with one.
std::string TabCaption(int view, bool longCaption, const std::array<std::string, 5>& titles);

class OddsTabs {
 public:
  std::string tabsOrder;
  std::array<std::string, 5> titles;

  // Rebuilds the tabs from the layout, keeping the view of `currentTab` in
  // front where a tab shows it. Returns the new current tab; `showTab0` is
  // set when the view of tab 0 is to be shown instead.
  int BuildTabs(int currentTab, bool* showTab0 = nullptr);
  // The view a tab shows: a listed tab its view, the tab after the list the
  // temporary view, others view 0.
  int TabToView(int tab) const;
  // The first tab that shows the view; a view without a tab becomes the
  // temporary view (the tabs are rebuilt when there was none) and the result
  // is the temporary tab.
  int ViewToTab(int view);

  int tabCount() const { return static_cast<int>(captions_.size()); }
  const std::vector<std::string>& captions() const { return captions_; }
  const std::vector<int>& shownViews() const { return shownViews_; }
  int tempView() const { return tempView_; }
  // Set by ViewToTab when it rebuilt the tabs (the window lays out again).
  bool rebuilt = false;

 private:
  std::vector<int> shownViews_;
  std::vector<std::string> captions_;
  int tempView_ = 0;
};

}  // namespace zelq
