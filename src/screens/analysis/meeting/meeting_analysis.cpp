// The meeting analysis's state: settings, views, filters, sort and status.
#include "screens/analysis/meeting/meeting_analysis.h"

#include <algorithm>
#include <numeric>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"

namespace zelq {

// Turns the tallied persons into a display list and works out the layout values for the view.
// SetView() picks the column items, Relayout() sizes them, and ApplyFilters() rebuilds the rows,
// sets the row count and sorts again; the filter setters change one value and run ApplyFilters().
// The rows are positions in the person list of the current view, so they are emptied whenever the
// view changes or the tallies go. The settings are loaded first here because the tab and the user
// layouts decide the items.
MeetingAnalysis::MeetingAnalysis() {
  LoadSettings();
  itemCodes = FilterPersonItems(tab, view, MemberOnlyVisible(), userLayouts);
  Relayout();
}

void MeetingAnalysis::LoadSettings() {
  const DrnkSettings& s = Shared().Drnk;
  const FlagString& f = s.WindowFlag;
  using namespace drnk_flag;
  // Any character but '5' means automatic digits, and any but '6' on the next line means four
  // place columns, so an unknown setting still gives a value the layout knows.
  digits = f.At(kDigits) == '5' ? 5 : 0;
  placeColumns = f.At(kPlaceColumns) == '6' ? 6 : 4;
  stripes = f.IsOn(kStripes);
  outputUnits = f.IsOn(kOutputUnits);
  csvNames = f.IsOn(kCsvNames);
  tab = std::clamp(f.Number(kTab, 2), 0, kDrnkTabs - 1);
  flash = f.IsOn(kFlash);
  highSpeed = f.IsOn(kHighSpeed);
  addedPrize = f.IsOn(kAddedPrize);
  underline = f.IsOn(kUnderline);
  large = f.IsOn(kLarge);
  for (size_t i = 0; i < userLayouts.size(); ++i) userLayouts[i] = StarLayoutOf(s.DispFieldFlag[i]);
}

void MeetingAnalysis::SaveSettings() const {
  DrnkSettings& s = Shared().Drnk;
  FlagString& f = s.WindowFlag;
  using namespace drnk_flag;
  // High-speed mode is the settings dialog's; a screen opened with flash
  // results forced the flash option on and leaves the user's choice alone.
  f.Set(kDigits, digits == 5 ? '5' : '0');
  f.Set(kPlaceColumns, placeColumns == 6 ? '6' : '4');
  f.SetOn(kStripes, stripes);
  f.SetOn(kOutputUnits, outputUnits);
  f.SetOn(kCsvNames, csvNames);
  // Two digits whatever the tab: tab 3 is written as "03" into characters 6 and 7, and the flash
  // option in character 8 keeps its place.
  f.SetSlice(kTab, StrFormat("%2.2d", tab));
  if (!keepFlash) f.SetOn(kFlash, flash);
  f.SetOn(kAddedPrize, addedPrize);
  f.SetOn(kUnderline, underline);
  f.SetOn(kLarge, large);
  s.DispFieldFlag = userLayouts;
}

void MeetingAnalysis::PrepareReading() {
  // The tallies work from their own copy of the options, so a choice changed later reaches them
  // only through another call before the next reading.
  tallies.options.byArrival = orderBasis == 1;
  tallies.options.flash = flash;
  tallies.options.addedPrize = addedPrize;
  tallies.options.highSpeed = highSpeed;
}

void MeetingAnalysis::ClearTallies() {
  tallies.ClearTallies();
  // The rows point into the lists just emptied, so they cannot stay.
  rows.clear();
  if (IsPersonView(view)) SetRowCount();
}

void MeetingAnalysis::SetOrderBasis(int basis) {
  basis = basis == 1 ? 1 : 0;
  if (basis == orderBasis) return;
  orderBasis = basis;
  Shared().messenger().Show(SJ(u8"順位基準の変更は、次の成績の読み込み時から有効になります"));
}

void MeetingAnalysis::SetPlaceColumns(int columns) {
  placeColumns = columns == 6 ? 6 : 4;
  Relayout();
}

void MeetingAnalysis::SetDigits(int fixedDigits) {
  digits = fixedDigits == 5 ? 5 : 0;
  Relayout();
}

bool MeetingAnalysis::MemberOnlyVisible() const {
  // Without participants the member filter would drop every person, so it counts as off then,
  // whatever `memberOnly` says.
  return IsPersonView(view) && !participants.empty();
}

const DrnkPersonList* MeetingAnalysis::PersonList() const {
  switch (view) {
    case drnk_view::kJockeys:
      return &tallies.jockeys;
    case drnk_view::kTrainers:
      return &tallies.trainers;
    case drnk_view::kSires:
      return &tallies.sires;
    case drnk_view::kOwners:
      return &tallies.owners;
    default:
      return nullptr;
  }
}

KAKC_RD& MeetingAnalysis::RowPerson(int row) {
  // The lists are the tallies' own; the view only reads them, but a sire's
  // name is kept on its tally once read.
  auto* list = const_cast<DrnkPersonList*>(PersonList());
  // Neither index is checked: the view has to be a person view, as PersonList() is null otherwise,
  // and `row` has to be below RowCount().
  return (*list)[static_cast<size_t>(rows[static_cast<size_t>(row)])];
}

bool MeetingAnalysis::SetView(int v) {
  if (v < drnk_view::kJockeys || v > drnk_view::kOwners) return false;
  if (v == drnk_view::kSires && highSpeed) return false;
  view = v;
  // The old positions belong to the list of the view before, so they go before Relayout() counts
  // rows. The items must be chosen before it too, since it makes one width for each.
  rows.clear();
  if (IsPersonView(view))
    itemCodes = FilterPersonItems(tab, view, MemberOnlyVisible(), userLayouts);
  Relayout();
  if (IsPersonView(view)) ApplyFilters();
  return true;
}

void MeetingAnalysis::Relayout() {
  TVLM& v = Vlm();
  DrnkLayout& l = layout;
  l.fontUnit = v.GridFontSize(0);
  // With a font unit of 9 a row is 2 * 9 + 2 = 20 pixels high and the totals grid 6 * 9 + 15 = 69.
  l.rowHeight = 2 * l.fontUnit + 2;
  l.totalsHeight = 6 * l.fontUnit + 15;
  const bool person = IsPersonView(view);
  l.highlightVisible = l.memberOnlyVisible = MemberOnlyVisible();
  l.personPanel = person;
  l.classPanel = view == drnk_view::kClasses || view == drnk_view::kRunnerClasses;
  l.areaFilterVisible = view == drnk_view::kJockeys || view == drnk_view::kTrainers;
  l.starButtonVisible = tab >= kDrnkStarTab;
  l.columnWidths.clear();
  l.fixedCols = 0;
  if (!person) {
    l.rowCount = l.fixedRows = 0;
    l.emptyPanel = false;
    return;
  }
  const int dosuWidth = DosuWidth();
  for (const int item : itemCodes) {
    // An item width of 8, a font unit of 9 and a CellSize of 2 give 8 * 9 + 2 + 4 = 78 pixels.
    l.columnWidths.push_back(PersonItemWidth(item, view, dosuWidth) * l.fontUnit +
                             v.MainWindow.CellSize + 4);
  }
  // The rank column is fixed only when another column follows it to scroll.
  if (itemCodes.size() >= 2 && itemCodes[0] == person_item::kRank) l.fixedCols = 1;
  SetRowCount();
}

void MeetingAnalysis::SetRowCount() {
  DrnkLayout& l = layout;
  l.emptyPanel = rows.empty();
  // The title row is counted as well: 12 persons give 13 rows, but none give 0, and the empty
  // panel is shown instead.
  l.rowCount = rows.empty() ? 0 : RowCount() + 1;
  l.fixedRows = rows.empty() ? 0 : 1;
  if (!rows.empty()) {
    l.emptyText.clear();
  } else if (sourceMode == drnk_source::kMeetings && tallies.meetings.empty()) {
    l.emptyText = SJ(u8"[成績加算]で成績を読み込んでください");
  } else {
    l.emptyText = SJ(u8"該当データがありません");
  }
}

void MeetingAnalysis::SetSection(int tag) {
  sectionTag = tag;
  ApplyFilters();
}

void MeetingAnalysis::SetAreaFilter(int area) {
  areaFilter = std::clamp(area, 0, 4);
  ApplyFilters();
}

void MeetingAnalysis::SetMinRuns(int runs) {
  minRuns = std::clamp(runs, 0, 9999);
  ApplyFilters();
}

void MeetingAnalysis::SetMemberOnly(bool on) {
  memberOnly = on;
  ApplyFilters();
}

void MeetingAnalysis::SetTab(int t) {
  tab = std::clamp(t, 0, kDrnkTabs - 1);
  // The view stays the same; the call picks the new tab's items and rebuilds the rows. The sort
  // item is kept even if the new tab has no column for it.
  SetView(view);
}

void MeetingAnalysis::ApplyFilters() {
  rows.clear();
  const DrnkPersonList* list = PersonList();
  if (list != nullptr) {
    const bool areas = view == drnk_view::kJockeys || view == drnk_view::kTrainers;
    const bool members = memberOnly && MemberOnlyVisible();
    for (size_t i = 0; i < list->size(); ++i) {
      const KAKC_RD& p = (*list)[i];
      if (areas && areaFilter != 0 && p.header.KCArea != areaFilter) continue;
      // Counts the runs of the chosen section alone: with a minimum of 5, a person with 3 runs
      // there is left out however many the other sections hold. 0 turns the filter off.
      if (minRuns != 0 && RunsOf(MeetingAnalysisTallies::SectionOf(p, sectionTag)) < minRuns)
        continue;
      if (members) {
        const std::string key = ParticipantKey(p);
        const auto has = [&](const DrnkParticipant& e) { return e.key == key; };
        if (std::none_of(participants.begin(), participants.end(), has)) continue;
      }
      rows.push_back(static_cast<int>(i));
    }
  }
  SetRowCount();
  Resort();
}

void MeetingAnalysis::SortRows(int item) {
  if (item == person_item::kRank) item = person_item::kName;
  if (item == sortItem) return;
  sortItem = item;
  if (item < 0) {
    // Positions in ascending order are the reading order.
    std::sort(rows.begin(), rows.end());
    return;
  }
  // Each key is built once before the sort, not again at every comparison.
  std::vector<std::pair<std::string, int>> keyed;
  keyed.reserve(rows.size());
  for (int r = 0; r < RowCount(); ++r)
    keyed.emplace_back(SortKey(RowPerson(r), item), rows[static_cast<size_t>(r)]);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  // The reversal also turns round rows with equal keys, so in a descending sort these end up in
  // the opposite of their former order.
  if (!PersonItemAscending(item)) std::reverse(keyed.begin(), keyed.end());
  for (size_t i = 0; i < keyed.size(); ++i) rows[i] = keyed[i].second;
}

void MeetingAnalysis::Resort() {
  const int item = sortItem;
  // Resets the item because SortRows() does nothing for the one already in force. If it was -1
  // anyway the call returns at once, which suits ApplyFilters(), as its new rows are in reading
  // order.
  sortItem = -1;
  SortRows(item);
}

std::string MeetingAnalysis::StatusLeft() const {
  std::string s;
  if (sourceMode == drnk_source::kMeetings)
    s += SJ(u8" 開催数 ") + std::to_string(tallies.meetings.size()) + "/";
  s += SJ(u8" 対象レース数 ") + std::to_string(tallies.races);
  if (view != drnk_view::kRunnerClasses) {
    // A person view counts the rows left after the filters; the race-class view counts its
    // classes.
    const size_t shown = IsPersonView(view) ? rows.size() : tallies.classes.size();
    s += SJ(u8"/ データ数 ") + std::to_string(shown) + SJ(u8"件");
  }
  return s;
}

std::string MeetingAnalysis::StatusRight() const {
  if (!IsPersonView(view)) return {};
  return SJ(u8" ソート状態：") + (sortItem >= 0 ? PersonItemFullName(sortItem) : SJ(u8"読み込み")) +
         SJ(u8"順");
}

}  // namespace zelq
