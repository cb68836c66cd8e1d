// The cell routine of the list items: the frame's base colours in, the
// item's text, font and background out.
#include "screens/racelist/dlog_list_items.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/layoff_weeks.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_list_item_parts.h"

namespace zelq {

// Turns one item code and one row into a finished cell. PaintListItem starts from the base colours
// and uses the sorted previous-run table to decide whether the painters read the previous run or
// the row itself; a previous entry without a run gets a placeholder instead. ReadListItemSettings
// has to fill the settings part of the state beforehand, because painting does not fetch it.
// Whatever lies beyond the rows is asked of a ListItemSource, whose base answers are neutral and
// whose group version searches the horse group.
const TUList* ListItemSource::FindGroupHorse(std::string_view, int* index) {
  if (index != nullptr) *index = -1;
  return nullptr;
}
std::string ListItemSource::GroupRowSubText(int, int) { return {}; }

const TUList* GroupItemSource::FindGroupHorse(std::string_view horseKey, int* index) {
  const int i = group_.FindLastOfKey(horseKey);
  // Written on a miss too, so the caller's variable does not keep an old index. The returned
  // pointer refers into the group's own list and lasts only as long as that entry stays in place.
  if (index != nullptr) *index = i;
  return i >= 0 ? &group_.UmaGroup[static_cast<size_t>(i)] : nullptr;
}

std::string GroupItemSource::GroupRowSubText(int index, int repeat) { return group_.GroupRowSubText(index, repeat); }
std::string ListItemSource::CommentItemText(int, size_t) { return {}; }
bool ListItemSource::MatchesSearchText(std::string_view) { return false; }
std::string ListItemSource::LookupWorkDataText(int, size_t) { return {}; }

// Overwrites just the settings members; listMode, zenLoaded, useJisoku and the other window
// switches keep their values. The copy does not follow later changes, so call it again after the
// settings change.
void ReadListItemSettings(ListItemState& state) {
  const SharedState& s = Shared();
  const FlagString& f = s.MainWindow.WindowFlag;
  state.developerMode = s.DeveloperMode;
  state.layoffWeeks = LayoffWeeks();
  state.longLayoffWeeks = LongLayoffWeeks();
  state.timeTextStyle = f.Number(97, 2);
  state.hoseiScheme = f.Digit(10);
  state.hoseiUseAddTime = f.IsOn(11);
  state.commentGothic = f.IsOn(39);
  state.checkHorseNameBg = f.IsOn(25);
}

int UmaMarkSlotOfListItem(int item) {
  if (item == 12) return 1;
  if (item == 130) return 2;
  if (item == 131) return 3;
  // 176 to 180 become slots 4 to 8, continuing the three scattered codes above.
  if (item >= 176 && item <= 180) return item - 172;
  return 0;
}

int ZenMarkSlotOfItem(int item) {
  if (item == 55) return 1;
  if (item == 132) return 2;
  if (item == 133) return 3;
  if (item >= 181 && item <= 185) return item - 177;
  return 0;
}

const std::array<int, kPrevRunItemCount>& PrevRunItems() {
  // Must stay ascending, since IsPrevRunItem searches it by halves. The count has to match as
  // well: with too few entries the array is filled up with zeros, which breaks the order at the
  // end.
  static constexpr std::array<int, kPrevRunItemCount> kItems = {
      35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,
      52,  53,  54,  55,  56,  69,  92,  93,  94,  96,  108, 109, 110, 111, 112, 113, 114,
      115, 116, 118, 119, 120, 132, 133, 135, 143, 144, 145, 146, 147, 149, 156, 157, 167,
      168, 170, 175, 181, 182, 183, 184, 185, 188, 189, 191, 192, 200, 201, 202, 203, 208,
      210, 213, 214, 228, 229, 230, 232, 238, 239, 240, 241, 243, 244, 247, 250};
  return kItems;
}

bool IsPrevRunItem(int item) {
  const std::array<int, kPrevRunItemCount>& items = PrevRunItems();
  return std::binary_search(items.begin(), items.end(), item);
}

double SpeedForDisplay(double metresPerSecond, const ListItemState& state) {
  return state.useJisoku ? metresPerSecond * 3.6 : metresPerSecond;
}

namespace list_items {
namespace {

// A previous-run entry holds a run when it was loaded.

// Items 35 and 39 without a previous run; every other item stays empty.
void MissingPrevRun(int item, const OS_UD& r, const ListItemState& st, ListCell& c) {
  if (item == 35 && st.developerMode) {
    c.text = StrFormat("%3d*", r.OSKankaku);
  } else if (item == 39) {
    // The order decides the text: -992 wins over both race-id cases, and a previous race id that
    // is present but has no run loaded shows as unknown in silver.
    if (r.OSKankaku == -992) {
      c.text = SJ(u8"(未更新？)");
      c.font = kRed;
    } else if (st.zenLoaded == 2 && TrimBlanks(r.OSNextRaceId.view()).empty()) {
      c.text = SJ(u8"(未走)");
    } else if (!TrimBlanks(r.OSPrevRaceId.view()).empty()) {
      c.text = SJ(u8"(不明)");
      c.font = kSilver;
    } else {
      c.text = SJ(u8"(初出走他)");
    }
  }
}

}  // namespace
}  // namespace list_items

ListCell PaintListItem(const ListCellInput& in, const ListItemState& state, ListItemSource& source,
                       ListCellCanvas* canvas) {
  ListCell cell;
  cell.font = in.baseFont;
  cell.back = in.baseBack;
  if (in.row == nullptr || in.item < 0 || in.item >= kListItemCount) return cell;
  OS_UD& row = *in.row;
  if (IsPrevRunItem(in.item)) {
    // No entry at all leaves the cell blank, even for item 39; the placeholder texts need an entry
    // that exists but holds no run.
    if (in.prev == nullptr) return cell;
    if (!HoldsRun(*in.prev)) {
      list_items::MissingPrevRun(in.item, row, state, cell);
      return cell;
    }
    list_items::Ctx x{cell, *in.prev, row, in, state, source, canvas};
    list_items::PaintPrevItem(in.item, x);
    return cell;
  }
  // Here run and row are the same object, so a change a painter makes through row is at once
  // visible through run.
  list_items::Ctx x{cell, row, row, in, state, source, canvas};
  // The second painter is tried only when the first declines the code. Its own answer is ignored,
  // so a code it declines too still returns the cell as it stands.
  if (!list_items::PaintRunItemLow(in.item, x)) list_items::PaintRunItemHigh(in.item, x);
  return cell;
}

}  // namespace zelq
