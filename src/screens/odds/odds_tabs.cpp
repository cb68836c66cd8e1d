/*
 * Turns the stored tab layout into the odds window's tabs and maps between tab numbers and views.
 * BuildTabs parses the layout into the shown views, adds the captions and finds the tab that keeps
 * the current view in front. TabToView and ViewToTab then work on that list, so BuildTabs has to
 * run first and again after a layout change. A view without a tab is held as the one temporary
 * view, whose tab follows the listed ones.
 */
#include "screens/odds/odds_tabs.h"

#include "foundation/sjis_literal.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

// The caption of the temporary tab of a view without a tab.
std::string TempTabCaption(const std::string& caption) {
  std::string text;
  text.reserve(caption.size() + 2);
  text.push_back('(');
  text.append(caption);
  text.push_back(')');
  return text;
}

}  // namespace

std::vector<OddsTabEntry> ParseTabsOrder(const std::string& order) {
  std::vector<OddsTabEntry> entries;
  // Entries are read in steps of three: "105" shows view 5 and "012" hides view 12. An incomplete
  // tail is ignored, and a malformed entry costs just its own three characters.
  for (size_t i = 0; i + 3 <= order.size() && entries.size() < kOddsViewCount; i += 3) {
    const char a = order[i + 1], b = order[i + 2];
    if (a < '0' || a > '9' || b < '0' || b > '9') continue;
    const int view = (a - '0') * 10 + (b - '0');
    if (view > kLastOddsView) continue;
    entries.push_back({view, order[i] == '1'});
  }
  return entries;
}

std::string CompleteTabsOrder(const std::string& stored) {
  const std::string def = kDefaultTabsOrder;
  if (stored.empty()) return def;
  if (stored.size() >= def.size()) return stored;
  // The default is joined by length, not by view: a stored layout of 30 characters gets the
  // default from its 31st character on.
  return stored + def.substr(stored.size());
}

std::string TabCaption(int view, bool longCaption, const std::array<std::string, 5>& titles) {
  if (view >= 30 && view <= 34) {
    const std::string& title = titles[static_cast<size_t>(view - 30)];
    if (!title.empty()) {
      const std::string& star = SJ(u8"★");
      return title.starts_with(star) ? title : star + title;
    }
  }
  return longCaption ? ViewLongCaption(view) : ViewShortCaption(view);
}

int OddsTabs::BuildTabs(int currentTab, bool* showTab0) {
  // Must be read before the list is cleared, because TabToView looks the view up in the old tabs.
  const int remembered = TabToView(currentTab);
  shownViews_.clear();
  for (const OddsTabEntry& e : ParseTabsOrder(tabsOrder)) {
    if (e.shown) shownViews_.push_back(e.view);
  }
  // A layout with every view hidden still shows one tab, the first view.
  if (shownViews_.empty()) shownViews_.push_back(0);
  for (size_t i = 0; i < shownViews_.size(); ++i) {
    // A temporary view that now has a tab of its own gives up the extra one. 0 means no temporary
    // view.
    if (tempView_ != 0 && shownViews_[i] == tempView_) tempView_ = 0;
  }
  captions_.clear();
  for (const int view : shownViews_) captions_.push_back(TabCaption(view, false, titles));
  if (tempView_ != 0) captions_.push_back(TempTabCaption(TabCaption(tempView_, false, titles)));
  int tab = 0;
  // The search needs the finished captions, since tabCount counts them. It runs from the end, and
  // tab 0 is the answer when nothing matches.
  for (int t = tabCount() - 1; t >= 0; --t) {
    if (TabToView(t) == remembered) {
      tab = t;
      break;
    }
  }
  // Tells a real match on tab 0 from the fallback to it, where the window has to change its view.
  if (showTab0 != nullptr) *showTab0 = tab == 0 && TabToView(0) != remembered;
  return tab;
}

int OddsTabs::TabToView(int tab) const {
  const int listed = static_cast<int>(shownViews_.size());
  if (tab >= 0 && tab < listed) return shownViews_[static_cast<size_t>(tab)];
  if (tab == listed && tempView_ != 0) return tempView_;
  return 0;
}

int OddsTabs::ViewToTab(int view) {
  rebuilt = false;
  for (size_t t = 0; t < shownViews_.size(); ++t) {
    if (shownViews_[t] == view) return static_cast<int>(t);
  }
  const int listed = static_cast<int>(shownViews_.size());
  const std::string caption = TempTabCaption(TabCaption(view, false, titles));
  if (tempView_ == 0) {
    tempView_ = view;
    // The temporary view is set first, so BuildTabs adds its tab and finds it as the view to keep.
    BuildTabs(listed);
    rebuilt = true;
  }
  tempView_ = view;
  // An existing temporary tab is reused: its caption changes and no rebuild is reported. The test
  // keeps the write inside the captions.
  if (listed < tabCount()) captions_[static_cast<size_t>(listed)] = caption;
  return listed;
}

}  // namespace zelq
