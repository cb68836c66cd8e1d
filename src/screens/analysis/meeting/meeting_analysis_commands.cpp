// The meeting analysis's commands on rows and ★ layouts.
#include "screens/analysis/meeting/meeting_analysis_commands.h"

#include <algorithm>

#include "app/jockey_trainer_choosers.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/item_settings.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/analysis/meeting/meeting_analysis_output_parts.h"
#include "screens/results/race/results_layout_edits.h"
#include "userdata/comment_edit.h"

namespace zelq {

namespace {

// Rows of these two views are identified by header.KCCode; the sire and owner rows go by keyCode
// instead.
bool IsKCView(int view) { return view == drnk_view::kJockeys || view == drnk_view::kTrainers; }

// The race search as every link of this screen starts it: run at once, over
// the meetings read or the races asked for, finishing 1 to `finishTo`.
DispRaceSearchReq DrnkRaceSearch(const MeetingAnalysis& a, int finishTo) {
  // Callers add their own conditions to the request returned and may replace what is set here, as
  // the sire search does with listMode.
  DispRaceSearchReq req;
  req.runAtOnce = true;
  req.cond.listMode = 4;
  req.cond.finishFrom = 1;
  req.cond.finishTo = finishTo;
  // The range kind and the field that is filled go together: 5 with the list of meetings, 6 with
  // the race keys as text, each key ended by a line break.
  if (a.sourceMode == drnk_source::kMeetings) {
    req.cond.rangeKind = 5;
    req.cond.meetings = a.tallies.meetings;
  } else {
    req.cond.rangeKind = 6;
    for (const std::string& key : a.tallies.requestedRaceKeys) req.cond.raceKeys += key + "\r\n";
  }
  return req;
}

// The rows of a range, 0-based display entries; empty when a cursor range
// has no data row.
std::vector<int> RangeRows(const MeetingAnalysis& a, int tag, int row) {
  // The cursor row is a 1-based grid row while the entries count from 0. Both cursor ranges
  // include the cursor's own row: on row 3 of 10, the upper range gives 0 to 2 and the lower 2 to
  // 9. Other tags take all rows and ignore the cursor, and an empty table gives an empty list.
  int first = 0, last = a.RowCount() - 1;
  if (tag == drnk_range::kUpper || tag == drnk_range::kLower) {
    if (!IsDrnkDataRow(a, row)) return {};
    if (tag == drnk_range::kUpper) last = row - 1;
    if (tag == drnk_range::kLower) first = row - 1;
  }
  std::vector<int> rows;
  for (int r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

const std::string& NothingFound() { return SJ(u8"該当するデータがありません"); }

// The 32 full names, for the layout dialog.
std::vector<std::string> PersonItemNames() {
  // The position in the list is the item number, the same number that a layout writes in two
  // digits.
  std::vector<std::string> names;
  for (int item = 0; item < kPersonItems; ++item) names.push_back(PersonItemFullName(item));
  return names;
}

// Callers check this before StarLayout, which uses the tab as an index without a test of its own.
bool OnStarTab(const MeetingAnalysis& a) { return a.tab >= kDrnkStarTab && a.tab < kDrnkTabs; }
std::string& StarLayout(MeetingAnalysis& a) {
  std::string& layout = a.userLayouts[static_cast<size_t>(a.tab - kDrnkStarTab)];
  // The stored layout itself is replaced by what StarLayoutOf makes of it, and the reference
  // returned points to it. An edit through that reference therefore changes the user's layout
  // directly.
  layout = StarLayoutOf(layout);
  return layout;
}

// A layout is a row of three-character groups, a '1' or '0' for shown or hidden and then two
// digits for the item. In "107012" the group at 3 is item 12, hidden. The caller makes sure that
// the whole group is there and checks the number's range.
int GroupItem(std::string_view layout, size_t at) { return StrToIntZ(layout.substr(at + 1, 2)); }

}  // namespace

// Row 0 is the header, so data rows count from 1 and the matching person is RowPerson(row - 1).
bool IsDrnkDataRow(const MeetingAnalysis& a, int row) { return row >= 1 && row <= a.RowCount(); }

DrnkPersonMenu pmDrnk1Popup(MeetingAnalysis& a, int row) {
  DrnkPersonMenu m;
  const bool r = IsPersonView(a.view) && IsDrnkDataRow(a, row);
  m.copyLayout = m.data = m.clip = r;
  // Each group of commands narrows the one before: check and lists need a jockey or trainer, race
  // lists also allow sires, and the ★ items need a race-list view on a ★ tab.
  m.check = m.lists = r && IsKCView(a.view);
  m.raceLists = r && (IsKCView(a.view) || a.view == drnk_view::kSires);
  m.starItems = m.raceLists && OnStarTab(a);
  // This return has to come before RowPerson, which would otherwise be asked for a row that does
  // not exist.
  if (!r) return m;
  const std::string name = drnk_out::PersonName(a, a.RowPerson(row - 1));
  switch (a.view) {
    case drnk_view::kJockeys:
      m.dataCaption = name + SJ(u8" の騎手データを表示する");
      break;
    case drnk_view::kTrainers:
      m.dataCaption = name + SJ(u8" の調教師データを表示する");
      break;
    case drnk_view::kSires:
      m.dataCaption = name + SJ(u8" の血統表を表示する");
      break;
    default:
      m.dataCaption = name + SJ(u8" の馬主データを表示する");
      break;
  }
  if (IsKCView(a.view)) {
    const std::string who = a.view == drnk_view::kJockeys ? SJ(u8"騎手") : SJ(u8"調教師");
    m.checkCaption = name + SJ(u8" のチェック状態を変更する");
    m.upperList = SJ(u8"カーソル以上の") + who + SJ(u8"を一覧画面で表示");
    m.lowerList = SJ(u8"カーソル以下の") + who + SJ(u8"を一覧画面で表示");
    m.allList = SJ(u8"全ての") + who + SJ(u8"を一覧画面で表示");
  }
  return m;
}

bool pmDrnk2Popup(const MeetingAnalysis& a, int row) {
  return row > 0 && a.view != drnk_view::kRunnerClasses;
}

// Gives no request for rows outside the data, for owners, and for a jockey or trainer without a
// positive code, since there would be nobody to search for.
std::optional<DispRaceSearchReq> pmDlogXClick(MeetingAnalysis& a, int row, int tag) {
  if (!IsDrnkDataRow(a, row)) return std::nullopt;
  if (!IsKCView(a.view) && a.view != drnk_view::kSires) return std::nullopt;
  const KAKC_RD& p = a.RowPerson(row - 1);
  if (IsKCView(a.view) && p.header.KCCode <= 0) return std::nullopt;
  // Tag 1 asks for winners, tag 2 for the first three, and any other tag for finishes 1 to 28.
  DispRaceSearchReq req = DrnkRaceSearch(a, tag == 1 ? 1 : tag == 2 ? 3 : 28);
  RaceSearchCond& c = req.cond;
  // The search is narrowed to the section whose figures are on display, so that the races found
  // match them. A section not listed adds no condition.
  switch (a.sectionTag) {
    case kSectionTagTurf:
      c.surfaces = {0};
      break;
    case kSectionTagDirt:
      c.surfaces = {1};
      break;
    case kSectionTagFavourite:
      c.popularityFrom = c.popularityTo = 1;
      break;
    case kSectionTagGraded:
      c.classes = {11};
      break;
    case kSectionTagSpecial:
      c.raceKinds = {1};
      break;
    case kSectionTagOrdinary:
      c.raceKinds = {2};
      break;
    case kSectionTagTwoYearOld:
      // The search counts age classes, not years: 1 is two-year-olds and 2 three-year-olds, as in
      // the age table of pmDlogYClick.
      c.ages = {1};
      break;
    case kSectionTagThreeYearOld:
      c.ages = {2};
      break;
    default:
      break;
  }
  if (a.view == drnk_view::kJockeys) {
    // The codes are zero-filled text, so 123 becomes "00123"; sire numbers take eight digits.
    c.jockeyCodes = StrFormat("%5.5d", p.header.KCCode);
  } else if (a.view == drnk_view::kTrainers) {
    c.trainerCodes = StrFormat("%5.5d", p.header.KCCode);
  } else {
    // This replaces the list mode set by DrnkRaceSearch, so it has to follow that call.
    c.listMode = 7;
    c.sireCodes = StrFormat("%8.8d", p.keyCode);
  }
  return req;
}

// The row is looked up in the display list, so the list must still match the tallies it points
// into. The key picked there is turned back into search conditions.
std::optional<DispRaceSearchReq> pmDlogYClick(const MeetingAnalysis& a, const DrnkClassView& view,
                                              int row) {
  if (a.view != drnk_view::kClasses || row < 1 || row > static_cast<int>(view.rows.size()))
    return std::nullopt;
  const std::string& key = view.rows[static_cast<size_t>(row - 1)]->key;
  // All nine characters are read by position below. The totals modes need the full length as well,
  // although each uses just a part of the key.
  if (key.size() < 9) return std::nullopt;
  DispRaceSearchReq req = DrnkRaceSearch(a, 1);
  RaceSearchCond& c = req.cond;
  // A totals row pools several conditions or several courses, and the pooled part must stay open
  // in the search. With "050160012" by course or by condition, the search gets age 2, class 4,
  // surface 0, racecourse 5 and distance 1600; course totals leave out the first two, condition
  // totals the last three.
  if (view.sumMode != drnk_sum::kCourseTotals) {
    // One digit of the key can cover several search values: older horses (2) become 3 and 4, 未勝利
    // (1) becomes 2 and 3, and ｵｰﾌﾟﾝ (5) becomes 7 to 10. A digit outside the tables leaves its
    // condition open.
    static const std::vector<std::vector<int>> kAges = {{1}, {2}, {3, 4}};
    static const std::vector<std::vector<int>> kClasses = {{1}, {2, 3}, {4},
                                                           {5}, {6},    {7, 8, 9, 10}};
    const int age = key[7] - '0', cls = key[8] - '0';
    if (age >= 0 && age <= 2) c.ages = kAges[static_cast<size_t>(age)];
    if (cls >= 0 && cls <= 5) c.classes = kClasses[static_cast<size_t>(cls)];
  }
  if (view.sumMode != drnk_sum::kConditionTotals) {
    c.surfaces = {key[2] == '0' ? 0 : 1};
    c.places = {StrToIntZ(key.substr(0, 2))};
    c.distanceFrom = c.distanceTo = StrToIntZ(key.substr(3, 4));
  }
  return req;
}

// The result is that of the comment edit. Opening a data screen returns false, as does a row or
// view that cannot be used.
bool pmDispKCDataClick(MeetingAnalysis& a, int row, int column, const OpenContext& ctx) {
  if (!IsPersonView(a.view) || !IsDrnkDataRow(a, row)) return false;
  KAKC_RD& p = a.RowPerson(row - 1);
  // Columns are matched through itemCodes because a ★ layout can put the comment in any position
  // or leave it out.
  const bool commentColumn = column >= 0 && column < static_cast<int>(a.itemCodes.size()) &&
                             a.itemCodes[static_cast<size_t>(column)] == person_item::kComment;
  if (commentColumn) {
    // Comments are kept for jockeys and trainers by code, so sires, owners and rows without a code
    // have none to edit.
    if (!IsKCView(a.view) || p.header.KCCode <= 0) return false;
    return EditKisiChokComment(a.view, p.header.KCCode, p.header.KCName.view());
  }
  switch (a.view) {
    case drnk_view::kJockeys:
      DispKisiData(p.header, ctx);
      break;
    case drnk_view::kTrainers:
      DispChokData(p.header, ctx);
      break;
    case drnk_view::kSires:
      Vlm().Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", p.keyCode), 1}, ctx);
      break;
    default:
      DispOwnerData(p.keyCode, ctx);
      break;
  }
  return false;
}

std::optional<DrnkCheckTarget> pmCheckKCClick(MeetingAnalysis& a, int row) {
  if (!IsKCView(a.view) || !IsDrnkDataRow(a, row)) return std::nullopt;
  const KCRecord& kc = a.RowPerson(row - 1).header;
  // This just names the person whose check mark is meant; nothing is changed here.
  return DrnkCheckTarget{a.view, kc.KCCode, kc.KCArea, StripSpaces(kc.KCName.view(), 8)};
}

std::string ClipNamesText(MeetingAnalysis& a, int tag, int row) {
  std::string text;
  if (!IsPersonView(a.view)) return text;
  for (const int r : RangeRows(a, tag, row)) {
    KAKC_RD& p = a.RowPerson(r);
    // Jockeys and trainers carry their name in the record header, sires get theirs through
    // SireName, and owners use the name of the row.
    const std::string name = IsKCView(a.view)              ? p.header.KCName.str()
                             : a.view == drnk_view::kSires ? a.SireName(p)
                                                           : p.name;
    text += StripSpaces(name, 99) + "\r\n";
  }
  return text;
}

void pmClipAllClick(MeetingAnalysis& a, int tag, int row) {
  const std::string text = ClipNamesText(a, tag, row);
  // A row with a blank name still adds a line break, so the text is trimmed before the test.
  if (TrimView(text).empty()) {
    Vlm().messenger().Show(NothingFound());
    return;
  }
  CopyToClipboard(text);
}

std::string ListCodesText(MeetingAnalysis& a, int tag, int row) {
  std::string text;
  if (!IsKCView(a.view)) return text;
  // Each row adds five digits and a line break, even for code 0, so the text is empty just when
  // the range has no rows. pmAllListClick relies on this for its message.
  for (const int r : RangeRows(a, tag, row))
    text += StrFormat("%5.5d", a.RowPerson(r).header.KCCode) + "\r\n";
  return text;
}

bool pmAllListClick(MeetingAnalysis& a, int tag, int row, const OpenContext& ctx) {
  if (!IsKCView(a.view)) return false;
  const std::string codes = ListCodesText(a, tag, row);
  if (codes.empty()) {
    Vlm().messenger().Show(NothingFound());
    return false;
  }
  OpenCKList(a.view, codes, {}, ctx);
  return true;
}

// The shown columns come first, in screen order with flag 1, then the remaining items by number
// with flag 0. Columns 4 and 0 give "104100001002003005" and so on.
std::string CopiedItemOrder(const std::vector<int>& columnItems) {
  std::string layout;
  for (const int item : columnItems) layout += "1" + StrFormat("%2.2d", item);
  for (int item = 0; item < kPersonItems; ++item) {
    if (std::find(columnItems.begin(), columnItems.end(), item) == columnItems.end())
      layout += "0" + StrFormat("%2.2d", item);
  }
  return layout;
}

std::string ResetItemOrder(std::string_view layout) {
  std::vector<bool> shown(kPersonItems, false);
  // Only complete groups are read, and no more of them than there are items. The range test below
  // keeps a damaged number from being used as an index.
  for (size_t at = 0, n = 0; at + 3 <= layout.size() && n < kPersonItems; at += 3, ++n) {
    const int item = GroupItem(layout, at);
    if (item >= 0 && item < kPersonItems && layout[at] == '1')
      shown[static_cast<size_t>(item)] = true;
  }
  std::string out;
  // The order is that of DrnkTabItems(3), and each item keeps its own flag, so a reset does not
  // show or hide anything. An item that the old layout did not mention comes out hidden.
  for (const int item : DrnkTabItems(3))
    out += (shown[static_cast<size_t>(item)] ? "1" : "0") + StrFormat("%2.2d", item);
  return out;
}

void pmCopyItemOrderClick(MeetingAnalysis& a, int star) {
  // The ★ number counts from 1 and the layouts from 0, so 1 to 4 fill entries 0 to 3.
  if (star < 1 || star > 4) return;
  const std::string layout = CopiedItemOrder(a.itemCodes);
  if (layout.empty()) return;
  a.userLayouts[static_cast<size_t>(star - 1)] = layout;
  // The current tab may be that ★ tab: its columns follow.
  a.SetTab(a.tab);
}

bool pmResetItemOrderClick(MeetingAnalysis& a) {
  if (!OnStarTab(a)) return false;
  std::string& layout = StarLayout(a);
  // The layout is a reference into userLayouts, so this stores the result; SetTab then rebuilds
  // the columns from it.
  layout = ResetItemOrder(layout);
  a.SetTab(a.tab);
  return true;
}

bool pmUnvisibleThisClick(MeetingAnalysis& a, int column) {
  if (!OnStarTab(a) || column < 0 || column >= static_cast<int>(a.itemCodes.size())) return false;
  // The column is a position on screen, and itemCodes turns it into the item number that the
  // layout uses. If nothing was hidden, the tab is not set again.
  if (!HideLayoutItem(StarLayout(a), a.itemCodes[static_cast<size_t>(column)])) return false;
  a.SetTab(a.tab);
  return true;
}

bool spbSetDispItemClick(MeetingAnalysis& a) {
  if (!OnStarTab(a)) return false;
  const std::vector<std::string> names = PersonItemNames();
  // The dialog gets the stored layout itself, and the columns are rebuilt just when it reports a
  // change.
  if (!EditItemSettingsDef(StarLayout(a), names, 0)) return false;
  a.SetTab(a.tab);
  return true;
}

// The comment column takes the space the others leave; -1 means that it is not to be stretched.
// The widths and items must be in the same column order, as the position found in one is used in
// the other.
int CommentColumnWidth(const std::vector<int>& widths, const std::vector<int>& items, int gridWidth,
                       int scrollBar, int normal, bool allShown) {
  if (!allShown) return -1;
  const auto at = std::find(items.begin(), items.end(), person_item::kComment);
  if (at == items.end()) return -1;
  const size_t column = static_cast<size_t>(at - items.begin());
  int others = 0;
  for (size_t c = 0; c < widths.size(); ++c) {
    if (c != column) others += widths[c];
  }
  // One pixel per column and 7 more are kept back. With 800 pixels, 500 for the others, a scroll
  // bar of 17 and 10 columns, 266 remain. A grid of 600 would leave 66, which is under 80, so the
  // normal width is used.
  const int w = gridWidth - others - scrollBar - static_cast<int>(widths.size()) - 7;
  return w < 80 ? normal : w;
}

}  // namespace zelq
