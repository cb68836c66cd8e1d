/*
 * Works out what the class list's commands mean and returns that as data: captions, menu items,
 * strings of horse keys and requests for other screens, which the caller carries out. Horses
 * travel as one string of fixed-length keys, gathered from KettoList by age or class, and
 * ShowHorseList cuts such a string back into single horses. KettoPopupItems decides which menu
 * items a cell offers and KettoPopupAction turns the chosen one into a request. The two are tied
 * by the item names and by the same column tests, so they have to change together.
 */
#include "screens/pedigree/class_lists/ketto_list_commands.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/kana_match.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_cell.h"
#include "foundation/text_replace.h"
#include "foundation/width_convert.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr size_t kCaptionNameBytes = 40;
// The typed text gets a shorter key than the row names, which are given kStrippedBytes in
// KettoFindName.
constexpr size_t kSearchKeyBytes = 60;
constexpr size_t kStrippedBytes = 120;

// The tab-1 columns: 3 in stable, 4 out of stable, 5..10 the six classes.
constexpr int kInStableColumn = 3;
constexpr int kOutOfStableColumn = 4;
constexpr int kFirstClassColumn = 5;
constexpr int kLastClassColumn = 10;
// Tab 0: column 3 is age index 0 (two years old).
constexpr int kFirstAgeColumn = 3;

// Where this holds, column - kFirstAgeColumn is a valid age index from 0 to kKettoAges - 1.
// Callers test it before they subtract.
bool AgeColumn(int tab, int column) {
  return tab == 0 && column >= kFirstAgeColumn && column < kFirstAgeColumn + kKettoAges;
}
// Where this holds, column - kFirstClassColumn is a class index from 0 to 5.
bool ClassColumn(int tab, int column) {
  return tab == 1 && column >= kFirstClassColumn && column <= kLastClassColumn;
}

// Each label starts with a full-width space so that it can be appended straight to a name or
// caption. Other groups add nothing.
std::string StatusFilterLabel(int group) {
  switch (group) {
    case kGroupActive:
      return SJ(u8"　中央現役馬");
    case kGroupRetired:
      return SJ(u8"　中央抹消馬");
    case kGroupInStable:
      return SJ(u8"　在厩馬");
    case kGroupOutOfStable:
      return SJ(u8"　不在厩馬");
    default:
      return "";
  }
}

// Categories 1 and 2 are the stable columns and 3 to 8 the classes, so a class column less 2 is
// its category: column 5 gives 3, オープン.
std::string CategoryLabel(int category) {
  static const auto kLabels = SjisTable({u8"", u8"(在厩)", u8"(不在厩)", u8"オープン", u8"1600万下",
                                         u8"1000万下", u8"500万下", u8"未勝利", u8"未出走"});
  return category >= 0 && category <= 8 ? kLabels[static_cast<size_t>(category)] : "";
}

// The horses of every age of a row, the oldest first.
std::string AllAgeHorses(const KettoList& list, int index, int group) {
  std::string keys;
  for (int age = kKettoAges - 1; age >= 0; --age) keys += list.AgeHorses(index, age, group);
  return keys;
}

std::string Word(const KettoList& list, int word) { return ListNoun(list.ListKind, word); }

// " の%4d年産(%2s歳)の" of an age index.
std::string GenerationPart(const KettoList& list, int age) {
  // Index 0 is the two-year-olds, hence the 2 in both places: with 2024 as the current year, index
  // 1 reads as born in 2021 and three years old.
  return StrFormat(SJ(u8" の%4d年産(").c_str(), list.CurrentYear - age - 2) + ZenkakuNum2(age + 2) +
         SJ(u8"歳)の");
}

// Besides choosing menu items, this guards the three-entry tables below that are indexed by the
// kind.
bool ShowsCheckItems(int kind) {
  return kind == kListSires || kind == kListOwners || kind == kListBreeders;
}

}  // namespace

// Builds the captions that depend on the kind from its nouns, so one window can serve every kind.
// The flags at the end tell which groups of menu items the kind has.
KettoKindCaptions KettoKindCaptionsOf(int kind) {
  KettoKindCaptions c;
  c.window =
      kind == kListTrainers ? SJ(u8"調教師・管理馬頭数一覧") : ListNoun(kind, 0) + SJ(u8"一覧");
  // The ampersand marks the menu's access key, so this text is for menus; exitHint is built from
  // the plain window name instead.
  c.close = c.window + SJ(u8"を閉じる(&X)");
  c.exitHint = c.window + SJ(u8"を終了する");
  const std::string marked = SJ(u8"マークした");
  c.dispMark = marked + ListNoun(kind, 2) + SJ(u8"の一覧(&D)");
  c.dlogMark = marked + ListNoun(kind, 2) + SJ(u8"の戦歴(&L)");
  const std::string aged =
      marked + ListNoun(kind, 0) + SJ(u8"の指定した年齢の") + ListNoun(kind, 1);
  c.dispMarkA = aged + SJ(u8"の一覧");
  c.dlogMarkA = aged + SJ(u8"の戦歴");
  const std::string oldest =
      marked + ListNoun(kind, 0) + SJ(u8"の最高齢世代の") + ListNoun(kind, 1);
  c.dispMarkF = oldest + SJ(u8"(画面内)の一覧");
  c.dlogMarkF = oldest + SJ(u8"(画面内)の戦歴");
  c.sireItems = kind == kListSires;
  c.duplicateNames = ShowsCheckItems(kind);
  c.ownerItems = kind == kListOwners;
  c.breederItems = kind == kListBreeders;
  c.searchMenu = kind != kListClassItems;
  return c;
}

std::vector<std::string> KettoFunctionKeyLabels() {
  // Slots twelve apart belong together: 2 and 14 are the name search and its prefix form, 4 and 16
  // repeat the search down and up. Slots left unset stay empty.
  std::vector<std::string> labels(24);
  labels[1] = SJ(u8"範囲変更");
  labels[2] = SJ(u8"名前検索");
  labels[4] = SJ(u8"同検索↓");
  labels[7] = SJ(u8"出力");
  labels[9] = SJ(u8"ﾃﾞｰﾀ読込");
  labels[11] = SJ(u8"閉じる");
  labels[14] = SJ(u8"先頭一致");
  labels[16] = SJ(u8"同検索↑");
  return labels;
}

// Also fills the row's name, which KettoPopupItems relies on when it reads RowName afterwards.
// `doubled` matters only for kinds other than trainers.
std::string KettoCaptionName(const KettoList& list, TKettoListTable& row, bool doubled) {
  list.FillName(row);
  if (list.ListKind == kListTrainers) {
    // Drops the leading area digit and keeps up to eight bytes of the name; the min keeps substr
    // within an empty name.
    return std::string(TrimBlanks(
        std::string_view(row.RowName).substr(std::min<size_t>(1, row.RowName.size()), 8)));
  }
  const std::string name = ZenkakuFieldText(row.RowName, kCaptionNameBytes);
  // A menu would take a single ampersand as an access-key mark, so it is doubled to be shown as a
  // character.
  return doubled ? DoubleAmpersands(name) : name;
}

// ---- the horse list ----

std::string KettoHorseList::Numbers() const {
  std::string keys;
  // Padding to eight digits lets the numbers run together without a separator. They come in the
  // order of the items, which ShowHorseList has sorted.
  for (const KettoHorseItem& item : items) keys += StrFormat("%8.8d", item.number);
  return keys;
}

std::string KettoHorseList::ClipboardText() const {
  std::string text;
  for (const KettoHorseItem& item : items) text += item.text + "\r\n";
  return text;
}

// Only kKettoHorsesAll uses the caller's label; the other categories have a fixed one. The result
// holds the hint, the caption and one item per key.
KettoHorseList ShowHorseList(int category, std::string_view numbers, std::string_view labelText,
                             std::string_view name, int statusGroup) {
  KettoHorseList list;
  const std::string filter = StatusFilterLabel(statusGroup);
  std::string label =
      category == kKettoHorsesAll ? std::string(labelText) : CategoryLabel(category);
  const std::string shown = DoubleAmpersands(name);
  // Taken before the filter and the line break are added to the label, so the hint stays on one
  // line with the filter at its end.
  list.hint = label + shown + filter;
  // With a label or a filter the caption has two lines, the name and the count on the second; with
  // neither it starts at the name.
  if (!label.empty() || !filter.empty()) label += filter + "\r\n";
  TVLM& v = Vlm();
  // The condition asks for a whole key, so an incomplete one at the end of the string is ignored.
  for (size_t at = 0; at + kHorseKeySize <= numbers.size(); at += kHorseKeySize) {
    const std::string_view key = numbers.substr(at, kHorseKeySize);
    KettoHorseItem item;
    item.number = static_cast<int>(StrToIntZ(key));
    UmaIndexEntry e;
    e.UXCode = key;
    if (v.FindHorseByPedigreeNo(e) < 0) {
      // A horse that is not found stays in the list under its bare key, so the count in the
      // caption still equals the number of keys.
      item.text = std::string(key);
    } else {
      const int status = HorseStatus(e.UXFlag);
      // The name is padded to 20 bytes so that the status words line up in a fixed-width font,
      // where a Shift-JIS kanji takes two bytes and two cells.
      item.text = StrFormat("%-20s", std::string(TrimBlanks(e.UXName.view())).c_str()) +
                  (status == kStatusRetired    ? SJ(u8"抹消")
                   : status == kStatusInStable ? SJ(u8"在厩")
                                               : SJ(u8"不在"));
    }
    list.items.push_back(std::move(item));
  }
  // Sorts by the whole item text without regard to case. Items with equal text keep the order of
  // their keys.
  std::stable_sort(list.items.begin(), list.items.end(),
                   [](const KettoHorseItem& a, const KettoHorseItem& b) {
                     return CompareTextCI(a.text, b.text) < 0;
                   });
  // The count ends the caption of an empty list too, so the user sees 0.
  list.caption =
      label + shown + StrFormat(SJ(u8" %2d頭").c_str(), static_cast<int>(list.items.size()));
  return list;
}

// ---- the double click ----

KettoDblClick KettoDblClickAction(const KettoList& list, int tab, int column, int r) {
  // The kind stays at its default when there is no such row, and also for class items, which have
  // no data screen to open.
  KettoDblClick a;
  TKettoListTable* row = r >= 1 ? list.Displayed(list.RowToIndex(r)) : nullptr;
  if (row == nullptr) return a;
  const int index = list.RowToIndex(r);
  if (column == 0) {
    a.kind = KettoDblClick::kClearList;
    return a;
  }
  // On the master and results tabs the columns past the head count describe the row as a whole, so
  // they open its data as the name does. Column 2 goes on to the horse list on every tab.
  if (column == 1 || (tab == 2 && column > 2) || ((tab == 3 || tab == 4) && column != 2)) {
    if (list.ListKind != kListClassItems) a.kind = KettoDblClick::kOpenData;
    return a;
  }
  a.kind = KettoDblClick::kHorseList;
  // The ampersand is left single here because ShowHorseList doubles it; doing both would show it
  // twice.
  a.name = KettoCaptionName(list, *row, false);
  if (AgeColumn(tab, column)) {
    const int age = column - kFirstAgeColumn;
    a.category = kKettoHorsesAll;
    a.numbers = list.AgeHorses(index, age, -1);
    a.label = StrFormat(SJ(u8"%4d年産(%1d歳)").c_str(), list.CurrentYear - age - 2, age + 2);
  } else if (ClassColumn(tab, column)) {
    // The category numbers the label and the class index picks the horses: column 7 gives category
    // 5, 1000万下, and class 2.
    a.category = column - 2;
    a.numbers = list.ClassHorses(index, column - kFirstClassColumn);
  } else if (tab == 1 && (column == kInStableColumn || column == kOutOfStableColumn)) {
    a.category = column == kInStableColumn ? kKettoHorsesInStable : kKettoHorsesOutOfStable;
    // The group is named here so that the list matches the column, which counts one stable status
    // whatever the filter.
    a.numbers =
        AllAgeHorses(list, index, column == kInStableColumn ? kGroupInStable : kGroupOutOfStable);
  } else {
    // The head count on every tab, and the rate and prize columns of the class tab, end up here
    // with the horses of all ages.
    a.category = kKettoHorsesAll;
    a.numbers = AllAgeHorses(list, index, -1);
  }
  return a;
}

// ---- the pop-up ----

std::string KettoCellCopyText(const KettoList& list, int column, int r) {
  TKettoListTable* row = r >= 1 ? list.Displayed(list.RowToIndex(r)) : nullptr;
  // Only the name column offers a text to copy. An empty result makes KettoPopupItems hide the
  // copy item when it is passed on.
  if (row == nullptr || column != 1) return "";
  list.FillName(*row);
  if (list.ListKind == kListTrainers) return KettoCaptionName(list, *row, false);
  return row->RowName;
}

std::vector<KettoPopupItem> KettoPopupItems(const KettoList& list, int tab, int column, int r,
                                            std::string_view copyText) {
  static constexpr const char* kNames[] = {
      "pmDispData",      "pmDJBT",          "pmDispAll",   "pmDisp1",         "pmDlogAll",
      "pmDlog1",         "pmDlogKetto",     "pmDuma1",     "pmEntryCKL",      "pmDeleteCKL",
      "pmChangeCKColor", "pmEntryCOL",      "pmDeleteCOL", "pmChangeCOColor", "pmEntryCBL",
      "pmDeleteCBL",     "pmChangeCBColor", "pmDispSanku", "pmDispSanku2",    "pmDispSanku1",
      "pmDispSankuN",    "pmDispSankuX",    "pmCopytoClip"};
  std::vector<KettoPopupItem> items;
  // Every item is returned on each call, hidden until a rule below shows it, so the caller can
  // update its whole menu from the result.
  for (const char* n : kNames) items.push_back({n, "", false});
  // Finds an item by name. A name that is not in kNames would land on the last item, so the
  // spelling must match the table.
  const auto item = [&items](std::string_view n) -> KettoPopupItem& {
    for (KettoPopupItem& i : items) {
      if (i.name == n) return i;
    }
    return items.back();
  };
  const int kind = list.ListKind;
  const bool rowShown = r > 0;
  item("pmDispAll").visible = rowShown;
  item("pmDlogAll").visible = rowShown;
  item("pmDuma1").visible = rowShown && kind != kListClassItems;
  item("pmDlogKetto").visible = rowShown && kind == kListSires;
  item("pmDJBT").visible = rowShown && kind == kListSires;
  TKettoListTable* row = rowShown ? list.Displayed(list.RowToIndex(r)) : nullptr;
  if (row == nullptr) {
    // Past the last row everything is hidden; the copy item is set after this block and depends on
    // its text alone.
    for (KettoPopupItem& i : items) i.visible = false;
  } else {
    const int index = list.RowToIndex(r);
    // These captions are menu texts, hence the doubled ampersands. The call also fills RowName for
    // the check-list lookups below.
    const std::string n = KettoCaptionName(list, *row, true);
    const std::string w1 = Word(list, 1);
    item("pmDispData") = {"pmDispData", n + SJ(u8" の") + Word(list, 3) + SJ(u8"を表示"),
                          kind != kListClassItems};
    item("pmDJBT").caption = n + SJ(u8" の血統系統解説を表示");
    item("pmDispAll").caption = n + SJ(u8" の") + w1 + SJ(u8"を馬データ検索で一覧(登録馬のみ)");
    item("pmDlogAll").caption = n + SJ(u8" の") + w1 + SJ(u8"の戦歴(一括検索)");
    item("pmDlogKetto").caption = n + SJ(u8" の") + w1 + SJ(u8"の戦歴(順次検索/やや低速)");
    item("pmDuma1").caption = kind == kListTrainers
                                  ? n + SJ(u8" の全") + w1 + SJ(u8"を一覧(抹消馬も含む)")
                                  : n + SJ(u8" の") + w1 + SJ(u8"を一覧(本賞金順)");
    // Describes the horses of the clicked cell. It stays empty when the column is neither an age
    // nor a class or the cell counts no horses, and that hides the two items built from it.
    std::string part;
    if (AgeColumn(tab, column) && list.AgeCount(index, column - kFirstAgeColumn, -1) > 0) {
      part = n + GenerationPart(list, column - kFirstAgeColumn) + w1;
    } else if (ClassColumn(tab, column) &&
               list.ClassCount(index, column - kFirstClassColumn, -1) > 0) {
      part = n + SJ(u8" の [") + CategoryLabel(column - 2) + SJ(u8"] の") + w1;
    }
    item("pmDisp1") = {"pmDisp1", part + SJ(u8"を馬データ検索で一覧"), !part.empty()};
    item("pmDlog1") = {"pmDlog1", part + SJ(u8"の戦歴"), !part.empty()};
    if (ShowsCheckItems(kind)) {
      static constexpr const char* kItems[3][3] = {
          {"pmEntryCKL", "pmDeleteCKL", "pmChangeCKColor"},
          {"pmEntryCOL", "pmDeleteCOL", "pmChangeCOColor"},
          {"pmEntryCBL", "pmDeleteCBL", "pmChangeCBColor"}};
      static const auto kWho =
          SjisTable({u8"チェック種牡馬", u8"チェック馬主", u8"チェック生産者"});
      const std::string& who = kWho[static_cast<size_t>(kind)];
      const int found = kind == kListSires    ? FindCheckKetto(row->RowName)
                        : kind == kListOwners ? FindCheckOwner(row->RowName)
                                              : FindCheckBreeder(row->RowName);
      // The kind picks the row of names: register, remove, change type. ShowsCheckItems has
      // limited it to the three rows of the table.
      const auto* names = kItems[kind];
      // A negative result means that the name is not in its check list, so only registering is
      // offered; otherwise removing and changing the type are.
      if (found < 0) {
        item(names[0]) = {names[0], n + SJ(u8" を") + who + SJ(u8"に登録する"), true};
      } else {
        item(names[1]) = {names[1], n + SJ(u8" を") + who + SJ(u8"から外す"), true};
        item(names[2]) = {names[2], n + SJ(u8" の") + who + SJ(u8"のタイプを変更する"), true};
      }
    }
    if (kind == kListSires || kind == kListBreeders) {
      const std::string tail = w1 + SJ(u8"を一覧(未登録馬を含む)");
      item("pmDispSanku") = {"pmDispSanku", n + SJ(u8" の") + tail, true};
      // On the age tab column 3 is the two-year-olds themselves, and pmDispSankuX below offers
      // that same list.
      item("pmDispSanku2") = {"pmDispSanku2", n + SJ(u8" の２歳") + tail, column != 3};
      item("pmDispSanku1") = {"pmDispSanku1", n + SJ(u8" の１歳") + tail, true};
      item("pmDispSankuN") = {"pmDispSankuN", n + SJ(u8" の指定年齢") + tail, true};
      if (AgeColumn(tab, column)) {
        item("pmDispSankuX") = {"pmDispSankuX",
                                n + GenerationPart(list, column - kFirstAgeColumn) + tail, true};
      }
    }
  }
  const std::string copy(TrimBlanks(copyText));
  // Set for every row and kind: the item shows whenever there is something left to copy after the
  // blanks are trimmed.
  item("pmCopytoClip") = {"pmCopytoClip", copy + SJ(u8" をクリップボードにコピー(&C)"),
                          !copy.empty()};
  return items;
}

KettoOpen KettoRaceHistory(const KettoList& list, std::string keys, std::string title) {
  DispHorseGroupReq req;
  req.keys = std::move(keys);
  req.caption = std::move(title);
  req.groupKind = list.ListKind;
  return {req, false};
}

std::optional<KettoOpen> KettoPopupAction(const KettoList& list, std::string_view item, int tab,
                                          int column, int r, int age) {
  // Nothing is opened without a row. The kind is tested again for most items below, whatever the
  // menu has shown.
  TKettoListTable* row = r >= 1 ? list.Displayed(list.RowToIndex(r)) : nullptr;
  if (row == nullptr) return std::nullopt;
  const int index = list.RowToIndex(r);
  const int kind = list.ListKind;
  const int key = row->RowKey;
  const std::string name = KettoCaptionName(list, *row, false);
  // The horses of the clicked cell. Other columns give an empty string, which the callers below
  // turn into no action.
  const auto columnHorses = [&]() -> std::string {
    if (AgeColumn(tab, column)) return list.AgeHorses(index, column - kFirstAgeColumn, -1);
    if (ClassColumn(tab, column)) return list.ClassHorses(index, column - kFirstClassColumn);
    return "";
  };
  // The single-age offspring list.
  const auto aged = [&](int a) -> std::optional<KettoOpen> {
    // The age is passed as both ends of the range, so the list covers just that one. Kinds other
    // than sires and breeders have no such list.
    if (kind == kListSires) return KettoOpen{DispSankuListAgedReq{key, 1, name, a, a}};
    if (kind == kListBreeders) return KettoOpen{DispSankuListExReq{name, key, a, a}};
    return std::nullopt;
  };
  if (item == "pmDispData") {
    switch (kind) {
      case kListSires:
        return KettoOpen{DispKettoHyoByHanshokuReq{StrFormat("%8.8d", key), 1}};
      case kListOwners:
        return KettoOpen{DispOwnerDataReq{key}};
      case kListBreeders:
        return KettoOpen{DispBreederDataReq{key}};
      case kListTrainers:
        return KettoOpen{DispChokDataReq{Vlm().GetChok(key)}};
      default:
        return std::nullopt;
    }
  }
  if (item == "pmDJBT") {
    if (kind != kListSires) return std::nullopt;
    return KettoOpen{ShowKeitoExplainReq{key}};
  }
  if (item == "pmDispAll" || item == "pmDisp1") {
    const std::string keys = item == "pmDispAll" ? AllAgeHorses(list, index, -1) : columnHorses();
    // An empty selection opens nothing, so the user does not get an empty search.
    if (keys.empty()) return std::nullopt;
    return KettoOpen{SendToSumaReq{keys, false}, true};
  }
  if (item == "pmDlogAll" || item == "pmDlog1") {
    std::string keys = item == "pmDlogAll" ? AllAgeHorses(list, index, -1) : columnHorses();
    if (keys.empty()) return std::nullopt;
    return KettoRaceHistory(list, std::move(keys), name);
  }
  if (item == "pmDlogKetto") {
    if (kind != kListSires || key == 0) return std::nullopt;
    return KettoOpen{DispSireDlogReq{0, StrFormat("%8.8d", key)}};
  }
  if (item == "pmDuma1") {
    if (kind == kListTrainers) return KettoOpen{DispDumaByCodeReq{key}};
    static constexpr int kGroups[] = {0, 3, 4};
    // This test has to come before kGroups is read, since the array has entries for the first
    // three kinds only.
    if (!ShowsCheckItems(kind)) return std::nullopt;
    return KettoOpen{DispDumaRelationReq{key, kGroups[kind], name}};
  }
  if (item == "pmDispSanku") {
    if (kind == kListSires) return KettoOpen{DispSankuListReq{key, 1, name}};
    if (kind == kListBreeders)
      return KettoOpen{DispSankuListExReq{name, key, list.AgeLow, list.AgeHigh}};
    return std::nullopt;
  }
  if (item == "pmDispSanku1") return aged(1);
  if (item == "pmDispSanku2") return aged(2);
  // `age` matters to this item alone; a value outside 0 to 99 opens nothing.
  if (item == "pmDispSankuN") return age >= 0 && age < 100 ? aged(age) : std::nullopt;
  if (item == "pmDispSankuX") {
    if (!AgeColumn(tab, column)) return std::nullopt;
    // The age in years is the index plus 2, and the index is the column less 3, so column 3 gives
    // age 2 and column 6 age 5.
    return aged(column - 1);
  }
  return std::nullopt;
}

// ---- marked rows ----

std::string KettoMarkedHorses(const KettoList& list, int tag, int age) {
  // Collects the marked rows in display order. Tag 2 takes one given age, tag 1 the oldest age of
  // each row that has horses, and other tags every age.
  std::string keys;
  for (int r = 1; r <= list.DisplayCount(); ++r) {
    const int index = list.RowToIndex(r);
    const TKettoListTable* row = list.Displayed(index);
    if (row == nullptr || !row->Marked()) continue;
    if (tag == 2) {
      // `age` is in years here and the index starts at two years, so age 4 reads index 2.
      keys += list.AgeHorses(index, age - 2, -1);
      continue;
    }
    for (int a = kKettoAges - 1; a >= 0; --a) {
      const std::string horses = list.AgeHorses(index, a, -1);
      keys += horses;
      // The ages run from the oldest down, so the first one with horses is the row's oldest
      // generation. The break ends this row only.
      if (tag == 1 && !horses.empty()) break;
    }
  }
  return keys;
}

std::string KettoDHinNumbers(const KettoList& list, int tag) {
  std::string numbers;
  for (int r = 1; r <= list.DisplayCount(); ++r) {
    const TKettoListTable* row = list.Displayed(list.RowToIndex(r));
    // Rows without a positive key have no number to give. Tag 1 also skips the unmarked rows;
    // other tags take all displayed ones.
    if (row == nullptr || row->RowKey <= 0 || (tag == 1 && !row->Marked())) continue;
    numbers += StrFormat("%8.8d", row->RowKey);
  }
  return numbers;
}

// ---- the name search ----

int KettoEntryNameKind(int kind) {
  switch (kind) {
    case kListSires:
      return 1;
    case kListOwners:
      return 5;
    case kListBreeders:
      return 6;
    default:
      return 4;
  }
}

// Looks from row `from`, itself included, in steps of `step`: 1 goes down and -1 up. It does not
// wrap round at the ends, and 0 means not found because rows count from 1. A step of 0 would never
// leave a row that does not match.
int KettoFindName(const KettoList& list, std::string_view text, bool prefix, int from, int step) {
  // The typed text and the row names go through the same stripping and kana key, so both sides are
  // compared in one form.
  const std::string wanted = MakeKanaMatchKey(StripSpaces(text, kStrippedBytes), kSearchKeyBytes);
  // An empty key would match every name, so it counts as not found.
  if (wanted.empty()) return 0;
  for (int r = from; r >= 1 && r <= list.DisplayCount(); r += step) {
    TKettoListTable* row = list.Displayed(list.RowToIndex(r));
    // The name has to be filled before it is read, so a search fills the names of the rows it
    // passes.
    list.FillName(*row);
    const std::string key =
        MakeKanaMatchKey(StripSpaces(row->RowName, kStrippedBytes), kStrippedBytes);
    if (prefix ? key.starts_with(wanted) : FindText(key, wanted) != std::string_view::npos)
      return r;
  }
  return 0;
}

std::string KettoNotFoundText(std::string_view direction, std::string_view text, bool prefix) {
  // `direction` opens the message and `prefix` picks the wording, so it tells the user which of
  // the two searches failed.
  return std::string(direction) + SJ(u8" 【") + std::string(text) + SJ(u8"】 ") +
         (prefix ? SJ(u8"から始まる") : SJ(u8"を含む")) + SJ(u8"名前は見つかりませんでした");
}

}  // namespace zelq
