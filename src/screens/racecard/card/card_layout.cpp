/*
 * Keeps the working copy of the race card's layout while the user edits tabs, item lists and
 * past-run sets. Load fills it from the settings, the edit methods change it and raise a changed
 * flag, and WriteBack stores the flagged parts, so such an edit is lost unless WriteBack follows.
 * Tab titles, run counts, the default tab and the tab position bypass the copy and go to the
 * settings directly. The methods that edit what is on screen act on tabs.content, the kind of the
 * tab now shown.
 */
#include "screens/racecard/card/card_layout.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/item_settings.h"
#include "foundation/item_strings.h"
#include "foundation/code_chars.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/blank_text.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_layout_defaults.h"
#include "screens/racecard/card/card_layout_item_names.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_tabs.h"

namespace zelq {

namespace {

// Cap on the entries that SetsUsedBy and CopyToUserTab take from one list.
constexpr int kMaxListEntries = 255;

Messenger& Say() { return Shared().messenger(); }

// Valid only once IsUserTabKind(kind) holds; a kind below the first user tab would give a negative
// index.
int UserIndex(int kind) { return kind - kFirstUserTabKind; }

}  // namespace

char SetLetter(int set) { return static_cast<char>('A' + set - 1); }

void CardLayout::Load() {
  const CardLayoutState& st = CardLayoutSettings();
  for (int i = 0; i < kUserTabCount; ++i) {
    // An empty setting stands for the default list. Because the changed flag starts false, the
    // default itself is not written to the settings.
    itemLists[i] = st.DispFieldFlag[i].empty() ? DefaultUserItemList(i + kFirstUserTabKind)
                                               : st.DispFieldFlag[i];
    itemListChanged[i] = false;
  }
  for (int i = 0; i < kPastRunSetCount; ++i) {
    pastRunSets[i] = st.DispKFieldFlag[i].empty() ? DefaultPastRunSet(i + 1) : st.DispKFieldFlag[i];
    pastRunSetChanged[i] = false;
  }
  toolButtons = FillFromTemplate(st.ToolBtnDispFlag, kToolBtnDispFlagDefault).substr(0, kToolButtonCount);
  toolButtonsChanged = false;
  tabs = CardTabs{};
  // The order matters: the layout must be completed before BuildTabs makes the tabs from it, and
  // the tabs must exist before one is selected.
  tabs.layout = CompleteTabLayout(st.TabsOrder);
  tabs.BuildTabs();
  tabs.Select(0);
  // A stored kind beyond the last known one is reset to 0 before CardDefaultTab is asked for it
  // below.
  if (CardSettings().WindowFlag2.Number(card_flag2::kDefaultTab, 3) > kLastContentKind) {
    StoreCardDefaultTab(0);
  }
  const int def = CardDefaultTab();
  // ShowContentTab turns the kind into the tab index that SelectTab expects. Kind 0 needs no step,
  // since tab 0 is already selected.
  if (def != 0) SelectTab(tabs.ShowContentTab(def));
}

// The changed flags stay set, so a later call writes the same parts again.
void CardLayout::WriteBack() const {
  CardLayoutState& st = CardLayoutSettings();
  if (tabs.layoutChanged) st.TabsOrder = tabs.layout;
  for (int i = 0; i < kUserTabCount; ++i) {
    if (itemListChanged[i]) st.DispFieldFlag[i] = itemLists[i];
  }
  for (int i = 0; i < kPastRunSetCount; ++i) {
    if (pastRunSetChanged[i]) st.DispKFieldFlag[i] = pastRunSets[i];
  }
  if (toolButtonsChanged) st.ToolBtnDispFlag = toolButtons;
}

const std::string& CardLayout::ItemList(int kind) const {
  // Static, so that the returned reference stays valid when the kind has no list.
  static const std::string kNone;
  return IsUserTabKind(kind) ? itemLists[UserIndex(kind)] : kNone;
}

std::array<bool, kPastRunSetCount> CardLayout::SetsUsedBy(int kind) const {
  std::array<bool, kPastRunSetCount> used{};
  if (kind == kPastRunTabKind) used[0] = true;
  if (!IsUserTabKind(kind)) return used;
  int seen = 0;
  // An entry's state is not looked at, so a set that is in the list but hidden still counts as
  // used.
  for (const ItemEntry& e : ParseItemString(ItemList(kind))) {
    if (seen++ >= kMaxListEntries) break;
    const int set = PastRunSetOfItem(e.item);
    if (set != 0) used[set - 1] = true;
  }
  return used;
}

// The names follow the tab layout's order, joined by commas, with hidden tabs in parentheses. An
// unknown set or one without users gives an empty string.
std::string CardLayout::PastRunSetUsers(int set) const {
  if (set < 1 || set > kPastRunSetCount) return {};
  std::string out;
  for (const TabEntry& e : TabEntries(tabs.layout)) {
    if (!SetsUsedBy(e.kind)[set - 1]) continue;
    if (!out.empty()) out += ",";
    const std::string name = TabName(e.kind, false);
    out += e.shown ? name : Parenthesised(name);
  }
  return out;
}

bool CardLayout::EditTabLayout() {
  std::vector<std::string> names;
  for (int k = 0; k < kContentKindCount; ++k) names.push_back(TabName(k, true));
  if (!EditItemSettings(tabs.layout, names,
                        SJ(u8"タブの表示の有無と表示順を指定できます(「基本データ」は固定)"), 1)) {
    return false;
  }
  tabs.layoutChanged = true;
  tabs.BuildTabs();
  return true;
}

bool CardLayout::ResetTabLayout() {
  if (Say().Ask(SJ(u8"タブの表示順・表示の有無を初期化しますか？"), Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  tabs.layout = DefaultTabLayout();
  tabs.layoutChanged = true;
  tabs.BuildTabs();
  return true;
}

bool CardLayout::RenameUserTab() {
  const int kind = tabs.content;
  if (!IsUserTabKind(kind)) return false;
  std::string& stored = CardLayoutSettings().TabTitle[UserIndex(kind)];
  std::string old = stored;
  if (old.empty()) {
    // Without a stored title the dialog starts from the built-in name, less its leading ★, because
    // the prompt promises that the star is put in front of whatever is entered.
    old = ContentKindName(kind, false);
    const std::string& star = SJ(u8"★");
    if (old.starts_with(star)) old.erase(0, star.size());
  }
  std::string text = old;
  if (!Dialogs().InputText(SJ(u8"タブ名の変更"),
                           SJ(u8"タブ名を設定して下さい\r\n(全角10字/半角20字以内/頭に★が付きます)"),
                           &text)) {
    return false;
  }
  std::string_view trimmed = TrimBlanks(text);
  // The limit is 20 bytes, cut at a character boundary so that a double-byte character is not
  // split. Trimming comes first, so leading blanks do not use up the limit.
  trimmed = trimmed.substr(0, SjisBoundary(trimmed, 20));
  if (trimmed == old) return false;
  // An emptied name is stored as empty, and the next rename then starts from the built-in name
  // again.
  stored = std::string(trimmed);
  tabs.BuildTabs();
  return true;
}

bool CardLayout::EditShownItems() {
  const int kind = tabs.content;
  if (kind == kPastRunTabKind) return EditPastRunSet(1, false);
  if (!IsUserTabKind(kind)) return false;
  const std::span<const int> master = UserTabMasterList();
  // The dialog edits the list in place, and it takes the last index of the master list, not its
  // size.
  if (!SelectItemSet3(itemLists[UserIndex(kind)], master, static_cast<int>(master.size()) - 1, {},
                      DefaultUserItemList(kind), kLastRunnerItem, RunnerItemLongNames())) {
    return false;
  }
  itemListChanged[UserIndex(kind)] = true;
  return true;
}

bool CardLayout::EditPastRunSet(int set, bool plain) {
  if (set < 1 || set > kPastRunSetCount) return false;
  const std::string title = SJ(u8"過去走【") + SetLetter(set) + SJ(u8"】の項目の設定");
  const std::span<const int> master = PastRunMasterList();
  const int last = static_cast<int>(master.size()) - 1;
  // A set is one string shared by the tabs that use it, so an edit made from one tab changes the
  // others too.
  std::string& s = pastRunSets[set - 1];
  const bool ok =
      plain ? SelectItemSet(s, master, last, 0, title, DefaultPastRunSet(set), kLastPastRunItem,
                            PastRunItemLongNames())
            : SelectItemSet3(s, master, last, title, DefaultPastRunSet(set), kLastPastRunItem,
                             PastRunItemLongNames());
  if (ok) pastRunSetChanged[set - 1] = true;
  return ok;
}

// Set 0 means all sets at once; set 3 alone writes DispNSouCount[2]. A count outside the limits or
// an unknown set changes nothing and returns false.
bool CardLayout::SetRunCountText(int set, std::string_view answer) {
  const int n = StrToIntZ(TrimBlanks(answer));
  if (n < kMinRunCount || n > kMaxRunCount || set < 0 || set > kPastRunSetCount) return false;
  CardLayoutState& st = CardLayoutSettings();
  if (set == 0) {
    st.DispNSouCount.fill(n);
  } else {
    st.DispNSouCount[set - 1] = n;
  }
  return true;
}

CardLayout::RunCountResult CardLayout::AskRunCount(int set) {
  std::string text;
  std::string prompt;
  // The sets may hold different counts, so the prompt for all of them starts empty, while a single
  // set starts from its present count.
  if (set == 0) {
    prompt = SJ(u8"[ 全ての過去走の「1～n走」の走数の一括指定 ] \r\n  ( 4～60まで指定可能 )");
  } else {
    prompt = SJ(u8"[ 過去走(") + SetLetter(set) + SJ(u8")の「1～n走」の走数の指定 ] ") + "\r\n" +
             SJ(u8"  ( 4～60まで指定可能 )");
    text = StrFormat("%d", PastRunSetRunCount(set));
  }
  if (!Dialogs().InputText(SJ(u8"走数の設定"), prompt, &text)) return RunCountResult::kCancelled;
  return SetRunCountText(set, text) ? RunCountResult::kStored : RunCountResult::kIgnored;
}

std::string CardLayout::RunCountCaption(int set) const {
  return SJ(u8"過去走 (") + SetLetter(set) + SJ(u8") の「1～n走」の指定　[ 現在 ") +
         StrFormat("%d", PastRunSetRunCount(set)) + SJ(u8" 走 ]");
}

std::string CardLayout::PastRunSetCaption(int set) const {
  std::string caption = SJ(u8"過去走 (&") + SetLetter(set) + SJ(u8") の項目設定");
  std::string users = PastRunSetUsers(set);
  if (users.empty()) return caption;
  // Lengths are in bytes: names longer than 42 are cut to 40, and the two-byte … brings them to 42
  // at most.
  if (users.size() > 42) users = FitBytes(users, 40) + SJ(u8"…");
  return caption + SJ(u8"　(") + users + SJ(u8" で使用)");
}

// A past-run item is hidden in its shared set, after a question, and so disappears from the other
// tabs using that set; a runner item is hidden in the current tab's own list without a question.
// Hiding keeps the entry and sets its state to '0', while state '2' marks an entry that must stay.
// The result is true only when a list changed.
bool CardLayout::HideItem(const LayoutColumn& column, int leftColumns) {
  const int kind = tabs.content;
  if (!IsUserTabKind(kind)) return false;
  const std::string& notHidable = SJ(u8"この項目は非表示にはできません.");
  if (column.code >= 1000) {
    const int set = column.pastRunSet;
    if (set < 1 || set > kPastRunSetCount) return false;
    // Code 3012 is item 12 of run 3. The set string holds no run number, so the item is hidden for
    // each run the set is used for.
    const int item = column.code % 1000;
    const std::vector<std::string>& names = PastRunItemLongNames();
    const std::string name = item < static_cast<int>(names.size()) ? names[item] : std::string();
    if (Say().Ask(SJ(u8"「過去走(") + SetLetter(set) + SJ(u8")」内の項目「") + name +
                      SJ(u8"」を非表示にしますか？"),
                  Buttons::kYesNo) != Answer::kYes) {
      return false;
    }
    std::vector<ItemEntry> entries = ParseItemString(pastRunSets[set - 1]);
    bool changed = false;
    for (ItemEntry& e : entries) {
      if (e.item != item) continue;
      if (e.state == '2') {
        Say().Show(notHidable);
        break;
      }
      if (e.state != '0') {
        e.state = '0';
        changed = true;
      }
    }
    if (changed) {
      pastRunSets[set - 1] = ItemStringOf(entries);
      pastRunSetChanged[set - 1] = true;
    }
    return changed;
  }
  if (leftColumns < 2) {
    Say().Show(SJ(u8"この画面の項目はこれ以上削除できません."));
    return false;
  }
  std::string& list = itemLists[UserIndex(kind)];
  std::vector<ItemEntry> entries = ParseItemString(list);
  if (column.listIndex < 0 || column.listIndex >= static_cast<int>(entries.size())) return false;
  ItemEntry& e = entries[column.listIndex];
  // If the entry at listIndex does not hold the column's code, the column no longer matches the
  // list, and hiding by position would hit the wrong item.
  if (e.item != column.code) return false;
  if (e.state == '2') {
    Say().Show(notHidable);
    return false;
  }
  if (e.state == '0') return false;
  e.state = '0';
  list = ItemStringOf(entries);
  itemListChanged[UserIndex(kind)] = true;
  return true;
}

// Replaces the whole list of user tab `tag`, counted from 1. The new string is built apart, so a
// refusal or an empty result leaves the old list as it was.
bool CardLayout::CopyToUserTab(const std::vector<int>& tabItems, int tag) {
  if (tag < 1 || tag > kUserTabCount) return false;
  std::string out;
  bool leftOut = false;
  int seen = 0;
  for (int code : tabItems) {
    // Code 255 ends the items. The post-increment lets 255 entries through and stops at the next;
    // codes that are left out count too.
    if (code == 255 || seen++ >= kMaxListEntries) break;
    if (code == kItemHiddenPopularity) code = 10;
    // The split marker 185 lies just below the first excluded range, so it is copied along with
    // the items.
    if ((code >= 186 && code <= 202) || code == 219 || code < 0 || code > kLastRunnerItem) {
      leftOut = true;
      continue;
    }
    out += '1';
    out += IntToCode2(code);
  }
  if (leftOut && Say().Ask(SJ(u8"コピーできない項目が含まれています.\r\n他の項目のみコピーしますか？"),
                           Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  if (out.empty()) return false;
  itemLists[tag - 1] = out;
  itemListChanged[tag - 1] = true;
  return true;
}

bool CardLayout::ResetShownItems() {
  const int kind = tabs.content;
  if (!IsUserTabKind(kind)) return false;
  itemLists[UserIndex(kind)] = DefaultUserItemList(kind);
  itemListChanged[UserIndex(kind)] = true;
  // The saved column widths go with the list. Their key is 001 and the kind in three digits, so a
  // kind of 20 would give 001020.
  ClearColWidths(StrFormat("001%3.3d", kind));
  return true;
}

void CardLayout::SetDefaultTab() {
  const int kind = tabs.content;
  if (kind == CardDefaultTab()) return;
  // The message for the other kinds only informs; the tab becomes the default either way.
  const bool quick = kind == 0 || kind == 3 || (kind >= 7 && kind <= 15);
  if (!quick) {
    Say().Show(SJ(
        u8"タブによっては、画面の表示が完了するまでの処理時間がかなりかかるものがありますので、\r\n"
        u8"そのようなタブを初期値とすると、画面の切り換え等に時間がかかり、\r\n"
        u8"全体的な処理速度にも影響が出る可能性がありますので、ご注意ください.\r\n\r\n"
        u8"出馬表は、レース当日等、時間的な制約があるときに多用されますので、\r\n"
        u8"表示完了までの速度の遅いタブを初期値にすることはできるだけ避けてください。\r\n\r\n"
        u8"なお、通常は[基本]タブが一番速く開くことができます."));
  }
  StoreCardDefaultTab(kind);
  Say().Show(SJ(u8"タブ [") + TabName(kind, true) + SJ(u8"] を次回以降の初期値として設定しました."));
}

void CardLayout::SetTabPosition(int position) { StoreCardTabPosition(position); }

namespace {
// The slot of the corrected-time bar's choice of a kind, -1 for others.
int HtBarSlot(int kind) {
  switch (kind) {
    case kContentHoseiTime: return 0;
    case kContentClassChaku: return 1;
    case kContentUserHosei: return 2;
    case kContentUserClassChaku: return 3;
    default: return -1;
  }
}
}  // namespace

// The slot follows tabs.content at the time of the call, so save before another tab is selected
// and restore after it. A choice that is not exactly six bytes long is ignored and the earlier one
// stays.
void CardLayout::SaveHtBarChoice(std::string_view choice) {
  const int slot = HtBarSlot(tabs.content);
  if (slot >= 0 && choice.size() == 6) htBarChoice_[slot] = std::string(choice);
}

std::string CardLayout::RestoreHtBarChoice() const {
  const int slot = HtBarSlot(tabs.content);
  return slot >= 0 ? htBarChoice_[slot] : std::string();
}

// Takes a tab index, not a content kind, and leaves full mode even when the same tab is selected
// again.
void CardLayout::SelectTab(int index) {
  tabs.Select(index);
  fullMode = false;
}

}  // namespace zelq
