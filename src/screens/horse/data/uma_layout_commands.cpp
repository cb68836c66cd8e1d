// The horse data window's item layout: the column list of the tab shown,
// its widths and fixed columns, and the commands that change the user
// layouts ★１ to ★６.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "foundation/item_settings.h"
#include "foundation/screen_scale.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_layout.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/race/results_layout_edits.h"

namespace zelq {

using namespace uma_flag;

namespace {

// Widths in characters, as three pairs of a narrow and a wide column. ComputeLayout turns them
// into pixels in this order, so an entry's place here is its column's place there.
constexpr int kDosuChars[] = {8, 23, 8, 23, 8, 23};

}  // namespace

bool UmaDataScreen::IsUserTab() const { return tab_ >= kUmaFirstUserTab && tab_ < kUmaTabCount; }

// Rebuilds columns_ alone. The widths in layout_ are matched to columns_ by position, so the
// commands below call ApplyLayout straight after it; without that the widths would still belong to
// the old columns.
void UmaDataScreen::BuildColumnItems() {
  UmaItemFilter filter;
  filter.userTab = IsUserTab();
  filter.noMarks = Flag(kNoMarks);
  filter.extIndex = Flag(kExtIndex);
  // Indexed by the set number itself, so entries 0 and 1 keep the filter's own defaults.
  for (int set = 2; set <= 8; ++set) filter.markInUse[set] = UmaMarkSetInUse(set);
  columns_ = BuildUmaColumnItems(tab_, userLayouts_, filter);
}

// Has two answers for a column that does not exist: -1 below the first and 255 past the last.
// Callers have to test for both ends.
int UmaDataScreen::ColumnItem(int column) const {
  if (column < 0) return -1;
  return column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)] : 255;
}

// Depends on layout_.charWidth and lapCount_, so both must be up to date before it is called;
// ComputeLayout sets the character width and goes through the laps before its width loop.
int UmaDataScreen::DefaultColumnWidth(int item) const {
  return UmaPixelWidth(UmaDefaultWidthChars(item, lapCount_), layout_.charWidth, Shared().MainWindow.CellSize);
}

void UmaDataScreen::ApplyLayout() {
  ComputeLayout();
  view_.LayoutApplied();
}

void UmaDataScreen::ComputeLayout() {
  layout_.scalePercent = Flag(kLarge) ? GetLargeScalePercent() : 100;
  layout_.charWidth = Vlm().GridFontSize(0);
  layout_.fontSize = Vlm().GridFontSize(1);
  // The lap column is as wide as the most laps of the runs read.
  for (const OS_UD& run : Horse().OURuns) {
    if (IsUmaReadRun(run)) FitLapColumn(run);
  }
  const int limit = Vlm().ClientWidthLimit();
  layout_.widths.clear();
  layout_.defaults.clear();
  for (const int item : columns_) {
    const int byDefault = DefaultColumnWidth(item);
    // 0 stands for "no saved width" and falls back to the default on the next line. Items that are
    // not adjustable skip the lookup and so take the default.
    int width = IsUmaWidthAdjustable(item) ? GetColWidth(UmaColWidthKey(tab_, item), limit) : 0;
    if (width == 0) width = byDefault;
    layout_.widths.push_back(width);
    layout_.defaults.push_back(byDefault);
  }
  // A character width of 8 gives a row height of 8 * 2 + 2 = 18.
  layout_.rowHeight = layout_.charWidth * 2 + 2;
  layout_.vLines = Flag(kVLines);
  layout_.hLines = Flag(kHLines);
  // Worked out from the flag on each call, so a number chosen through pmSetFixedColClick holds
  // only until the layout is next computed.
  layout_.fixedColumns = Flag(kFixDateColumn) ? UmaFixedDateColumns(columns_) : 0;
  layout_.setItemButton = IsUserTab();
  layout_.dosuWidths.clear();
  for (const int chars : kDosuChars) {
    layout_.dosuWidths.push_back(UmaPixelWidth(chars, layout_.charWidth, Shared().MainWindow.CellSize));
  }
}

void UmaDataScreen::plUDSResize(int gridWidth, int scrollBarWidth, int visibleColumns) {
  FitUmaCommentColumns(columns_, layout_.widths, layout_.defaults, gridWidth, scrollBarWidth, visibleColumns,
                       layout_.fixedColumns);
}

// Only widths that differ from the default are kept. With a default of 64, a column dragged to 80
// is stored, and one dragged back to 64 gets no line, so ComputeLayout gives it the default again,
// even if that default changes later.
void UmaDataScreen::SaveColWidths(const std::vector<int>& widths) {
  const std::string prefix = StrFormat("%s%3.3d", kUmaWidthScreen, tab_);
  std::vector<std::pair<int, int>> kept;
  for (size_t c = 0; c < columns_.size() && c < widths.size(); ++c) {
    const int item = columns_[c];
    if (IsUmaWidthAdjustable(item) && widths[c] != DefaultColumnWidth(item)) kept.emplace_back(item, widths[c]);
  }
  // A list of another length cannot be matched to the columns one by one, so the widths in use
  // stay as they are.
  if (widths.size() == columns_.size()) layout_.widths = widths;
  // The old lines go first, because the loop after it writes only the kept items and would not
  // remove the line of a column now back at its default.
  ClearColWidths(prefix);
  for (const auto& [item, width] : kept) SetColWidth(ColWidthLine(UmaColWidthKey(tab_, item), width));
}

// Returns a reference, so a number out of range needs a string that outlives the call: the static
// empty one.
const std::string& UmaDataScreen::UserItemLayout(int n) const {
  static const std::string none;
  return n >= 0 && n < kUmaUserLayoutCount ? userLayouts_[static_cast<size_t>(n)] : none;
}

bool UmaDataScreen::UserLayoutChanged(int n) const {
  return n >= 0 && n < kUmaUserLayoutCount && layoutChanged_[static_cast<size_t>(n)];
}

// Edits live in userLayouts_ until this copies them to the shared settings. Layouts not marked as
// changed are left alone there.
void UmaDataScreen::StoreUserLayouts() {
  for (size_t i = 0; i < userLayouts_.size(); ++i) {
    if (layoutChanged_[i]) Shared().UmaData.DispFieldFlag[i] = userLayouts_[i];
  }
}

bool UmaDataScreen::spbSetDispItemClick() {
  if (!IsUserTab()) return false;
  const size_t n = static_cast<size_t>(tab_ - kUmaFirstUserTab);
  const std::span<const int> master = UmaMasterOrder();
  if (!SelectItemSet(userLayouts_[n], master, static_cast<int>(master.size()) - 1, 0, {},
                     UmaDefaultUserLayout(static_cast<int>(n)), kUmaItemCount - 1, UmaItemNames())) {
    return false;
  }
  layoutChanged_[n] = true;
  BuildColumnItems();
  ApplyLayout();
  return true;
}

bool UmaDataScreen::pmUnvisibleThisClick(int column) {
  if (!IsUserTab()) return false;
  const size_t n = static_cast<size_t>(tab_ - kUmaFirstUserTab);
  const int item = ColumnItem(column);
  if (item < 0 || item >= kUmaItemCount || !HideUmaLayoutItem(userLayouts_[n], item)) return false;
  layoutChanged_[n] = true;
  BuildColumnItems();
  ApplyLayout();
  return true;
}

// Reads the columns shown, so it works from any tab, not just a user tab. The tag counts from 1:
// tag 1 writes userLayouts_[0].
bool UmaDataScreen::pmCopyItemOrderClick(int tag) {
  if (tag < 1 || tag > kUmaUserLayoutCount) return false;
  const std::string layout = UmaLayoutOfColumns(columns_);
  if (layout.empty()) return false;
  userLayouts_[static_cast<size_t>(tag - 1)] = layout;
  layoutChanged_[static_cast<size_t>(tag - 1)] = true;
  return true;
}

bool UmaDataScreen::pmResetItemOrderClick() {
  if (!IsUserTab()) return false;
  const size_t n = static_cast<size_t>(tab_ - kUmaFirstUserTab);
  userLayouts_[n] = std::string(UmaDefaultUserLayout(static_cast<int>(n)));
  layoutChanged_[n] = true;
  // Must come before ApplyLayout, which would otherwise read the saved widths back in.
  ClearColWidths(StrFormat("%s%3.3d", kUmaWidthScreen, tab_));
  BuildColumnItems();
  ApplyLayout();
  return true;
}

bool UmaDataScreen::pmSetFixedColClick(int visibleColumns) {
  const std::optional<int> n =
      AskFixedColumns(static_cast<int>(columns_.size()), visibleColumns, layout_.fixedColumns);
  if (!n) return false;
  layout_.fixedColumns = *n;
  // Tells the view directly instead of calling ApplyLayout, since ComputeLayout would overwrite
  // the chosen number with the one from kFixDateColumn.
  view_.LayoutApplied();
  return true;
}

bool UmaDataScreen::mmSetUserDispItemClick(int n) {
  if (n < 1 || n > kUmaUserLayoutCount) return false;
  // The tab is changed first because spbSetDispItemClick edits the layout of tab_. For n = 3 that
  // is kUmaFirstUserTab + 2, the layout at index 2.
  tcUDChange(kUmaFirstUserTab + n - 1);
  return spbSetDispItemClick();
}

}  // namespace zelq
