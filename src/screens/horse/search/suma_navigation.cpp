/*
 * Decides what the horse list offers and opens, without opening anything itself: the functions
 * take an item code, a horse or a filled SumaPopupIn and give back an action, a text or a map of
 * menu states. BuildSumaPopup works in layers: a default visibility for each listed item first,
 * then changes by name for the horse of the cursor row. BuildSumaHistoryGroup copies horses out of
 * the list, so its result does not point into it. Only ApplyWorkDataAnswer writes to something
 * passed in.
 */
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_navigation.h"

#include <algorithm>
#include <array>

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/text_case.h"
#include "foundation/text_replace.h"
#include "foundation/race_keys.h"

namespace zelq {

namespace {

// Bounds the pedigree name alone in SumaPopupName, but the name and NameRest together in
// SumaCommentCaption.
constexpr size_t kNavNameBytes = 18;

bool NavItemIn(int item, std::initializer_list<int> items) { return std::find(items.begin(), items.end(), item) != items.end(); }

bool IsNavRangeItem(std::string_view name) { return name.starts_with("pmRange"); }

// The check-list items of one list: register, remove, change type.
struct NavCheckItems {
  const char *entry, *remove, *change;
  const char8_t *entryText, *removeText, *changeText;
};
// The row number is the list number: NavCheckTarget::list indexes this table and also goes to
// onCheckList, so the rows must stay in the order sire, owner, breeder.
constexpr std::array<NavCheckItems, 3> kCheckItems = {{
    {"pmEntryCKL", "pmDeleteCKL", "pmChangeCKColor", u8" をチェック種牡馬に登録する", u8" をチェック種牡馬から外す",
     u8" のチェック種牡馬のタイプを変更する"},
    {"pmEntryCOL", "pmDeleteCOL", "pmChangeCOColor", u8" をチェック馬主に登録する", u8" をチェック馬主から外す",
     u8" のチェック馬主のタイプを変更する"},
    {"pmEntryCBL", "pmDeleteCBL", "pmChangeCBColor", u8" をチェック生産者に登録する", u8" をチェック生産者から外す",
     u8" のチェック生産者のタイプを変更する"},
}};

// The list (0 sire, 1 owner, 2 breeder), name and place tag the cursor
// column's item offers to the check lists; list -1 for none.
struct NavCheckTarget {
  int list = -1;
  std::string name;
  // Becomes the tag of the three check-list items; for sires it tells which ancestor was meant (0
  // to 3), for owners and breeders it stays 0.
  int place = 0;
};

// Several columns can show the same name, so item codes 5 and 56 both lead to the father. The name
// may be empty; the caller tests that before it offers anything.
NavCheckTarget NavCheckTargetOf(const TXuma& h, int item) {
  if (NavItemIn(item, {5, 56})) return {0, h.FatherName, 0};
  if (NavItemIn(item, {7, 58})) return {0, h.MFatherName, 1};
  if (NavItemIn(item, {9, 60})) return {0, h.MMFatherName, 2};
  if (NavItemIn(item, {82, 84})) return {0, h.FMFatherName, 3};
  if (NavItemIn(item, {15, 39})) return {1, h.OwnerName, 0};
  if (item == 16) return {2, h.BreederName, 0};
  return {};
}

}  // namespace

// No code belongs to two groups, so the order of the tests does not matter. A code in none of
// them, such as 1, falls through to the horse data.
SumaCellAction SumaDblClickAction(int item) {
  using A = SumaCellAction;
  if (item == 0) return A::kNothing;
  if (NavItemIn(item, {4, 45})) return A::kTrainer;
  if ((item >= 5 && item <= 9) || (item >= 30 && item <= 33) || (item >= 56 && item <= 61) || (item >= 82 && item <= 84)) {
    return A::kPedigree;
  }
  if (NavItemIn(item, {15, 39, 70, 71, 72})) return A::kOwner;
  if (NavItemIn(item, {16, 81})) return A::kBreeder;
  if (item == 26) return A::kHorseComment;
  if (item == 27) return A::kCheckDate;
  if (item == 28) return A::kCheckComment;
  if (NavItemIn(item, {40, 62})) return A::kSaleDetail;
  if (NavItemIn(item, {43, 80})) return A::kFirstRace;
  if (NavItemIn(item, {44, 79})) return A::kLatestRace;
  if (item >= 46 && item <= 50) return A::kSibling;
  if (NavItemIn(item, {51, 52})) return A::kSiblings;
  if (NavItemIn(item, {65, 69})) return A::kWorkData;
  return A::kHorseData;
}

int ExternalDataKind(int item) {
  switch (item) {
    case kSumaItemHorseName: return 1;
    case kSumaItemTrainer: return 5;
    case kSumaItemSire: return 2;
    case kSumaItemDam: return 3;
    case kSumaItemDamSire: return 4;
    case kSumaItemOwner: return 6;
    case kSumaItemBreeder: return 7;
    default: return -1;
  }
}

// The limit applies before NameRest is added, so the whole may be longer than 18 bytes and keeps
// the blanks of NameRest.
std::string SumaPopupName(const TXuma& horse) { return StripSpaces(horse.UXName.view(), kNavNameBytes) + horse.NameRest; }

// Here the parts are joined before stripping, so a name that already fills 18 bytes leaves no room
// for NameRest.
std::string SumaCommentCaption(const TXuma& horse) {
  return SJ(u8"【") + StripSpaces(std::string(horse.UXName.view()) + horse.NameRest, kNavNameBytes) + SJ(u8"】 ");
}

std::string SaleDetailMessage(std::string_view saleText) {
  if (saleText.empty()) return SJ(u8"市場価格データはありません");
  std::string text(saleText);
  ReplaceAll(text, ". ", "._");
  return text;
}

std::string CheckHorseCommentRefusal() {
  return SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\nコメントを入力した場合は、まずチェック馬に登録して下さい");
}

std::string CheckHorseDateRefusal() {
  return SJ(u8"チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n設定日を指定した場合は、まずチェック馬に登録して下さい");
}

// True reports that the answer was a storing one, not that the text differs: answer 1 with an
// unchanged text is true as well.
bool ApplyWorkDataAnswer(int answer, const std::string& edited, std::string& workData) {
  if (answer == 1) {
    workData = edited;
    return true;
  }
  if (answer == 2) {
    workData.clear();
    return true;
  }
  return false;
}

SumaHistoryGroup BuildSumaHistoryGroup(const SumaList& list, bool markedOnly, bool multiOwner) {
  std::vector<const TXuma*> picked;
  for (const TXuma& h : list.Horses) {
    if (!markedOnly || h.Mark == 1) picked.push_back(&h);
  }
  // Brings equal keys next to each other, which the loop below relies on. The stable sort keeps
  // list order among them, so the entry listed first is the one that stays. Pointers are sorted to
  // avoid moving whole horses.
  std::stable_sort(picked.begin(), picked.end(),
                   [](const TXuma* a, const TXuma* b) { return CompareTextCI(a->UXCode.view(), b->UXCode.view()) < 0; });
  SumaHistoryGroup group;
  for (const TXuma* h : picked) {
    // Only the last kept row is compared. With multiOwner, one key with the owners A, A, B gives
    // the rows A, B, while A, B, A keeps all three.
    if (!group.rows.empty() && group.rows.back().UXCode.view() == h->UXCode.view()) {
      if (!multiOwner || group.rows.back().OwnerName == h->OwnerName) continue;
      group.severalOwners = true;
    }
    group.rows.push_back(*h);
  }
  return group;
}

// The length is tested first because both parts are cut from fixed places in the id.
SumaRaceLink SumaRaceLinkOf(std::string_view raceId) {
  if (raceId.size() < 16) return {};
  return {RaceIdToRaceKey(raceId), std::string(PartOf(raceId, race_id::MonthDay))};
}

// Later steps overrule earlier ones, so the order of the blocks counts. An item that no step names
// keeps its default visibility and an empty caption.
std::map<std::string, SumaPopupItem> BuildSumaPopup(const SumaPopupIn& in) {
  std::map<std::string, SumaPopupItem> out;
  for (const auto& [name, tag] : in.items) {
    SumaPopupItem& it = out[name];
    it.tag = tag;
    if (in.rangeMode) {
      it.visible = IsNavRangeItem(name);
    } else {
      // A negative tag, such as that of the link placeholders, hides the item whatever the row.
      it.visible = !IsNavRangeItem(name) && in.horse != nullptr && tag >= 0;
    }
  }
  // Looks the name up with find, not with [], so that an item the menu does not hold is skipped
  // instead of being added to the result.
  const auto at = [&out](const char* name) -> SumaPopupItem* {
    const auto f = out.find(name);
    return f == out.end() ? nullptr : &f->second;
  };
  const auto show = [&](const char* name, bool visible) {
    if (SumaPopupItem* it = at(name)) it->visible = visible;
  };
  const auto caption = [&](const char* name, std::string text) {
    if (SumaPopupItem* it = at(name)) it->caption = std::move(text);
  };
  if (in.rangeMode) return out;
  // All nine check-list items start hidden; further down only those of the cursor column's list
  // can come back.
  for (const NavCheckItems& c : kCheckItems) {
    for (const char* name : {c.entry, c.remove, c.change}) show(name, false);
  }
  if (in.horse == nullptr) return out;
  const TXuma& h = *in.horse;
  if (SumaPopupItem* it = at("pmDuma")) it->enabled = in.selectionTop >= 1;

  const bool hasText = !in.cellText.empty();
  for (const char* name : {"pmExtraText", "pmExtraData", "pmCopy"}) show(name, hasText);
  if (hasText) {
    // A menu takes a single "&" as the mark of an access key, so those in the cell text are
    // doubled. The "(&C)" is added afterwards and keeps its meaning.
    const std::string t = DoubleAmpersands(in.cellText);
    caption("pmExtraText", t + SJ(u8" のメモファイルを開く"));
    caption("pmCopy", t + SJ(u8" をクリップボードにコピー(&C)"));
    // Narrows the setting made above: this item needs a cell text and an external file as well.
    show("pmExtraData", in.externalFile);
    caption("pmExtraData", t + SJ(u8" の外部ファイルを開く"));
  }

  const std::string n = SumaPopupName(h);
  caption("pmDispChokData", in.trainerShortName + SJ(u8" の調教師データの表示"));
  // Trainer and owner are only ever hidden here, never shown, so an item already hidden by its tag
  // stays hidden.
  if (h.Chok.KCRecNo < 0 || h.UXChokCode <= 0) show("pmDispChokData", false);
  caption("pmDispOwner", DoubleAmpersands(h.OwnerName) + SJ(u8" の馬主データの表示"));
  if (h.OwnerName.empty()) show("pmDispOwner", false);
  caption("pmDispBreeder", DoubleAmpersands(h.BreederName) + SJ(u8" の生産者データの表示"));

  const NavCheckTarget target = NavCheckTargetOf(h, in.item);
  if (target.list >= 0 && !target.name.empty()) {
    const NavCheckItems& c = kCheckItems[static_cast<size_t>(target.list)];
    // Without a callback the name counts as not listed, so registering is offered and removing or
    // retyping is not.
    const bool listed = in.onCheckList && in.onCheckList(target.list, target.name);
    const std::string name = DoubleAmpersands(target.name);
    show(c.entry, !listed);
    show(c.remove, listed);
    show(c.change, listed);
    caption(c.entry, name + detail::SjisFromU8(c.entryText));
    caption(c.remove, name + detail::SjisFromU8(c.removeText));
    caption(c.change, name + detail::SjisFromU8(c.changeText));
    for (const char* item : {c.entry, c.remove, c.change}) {
      // Replaces the menu's own tag with the place, so a click on item 82 carries tag 3.
      if (SumaPopupItem* it = at(item)) it->tag = target.place;
    }
  }

  show("pmDelCheckUma", in.checkHorse);
  caption("pmDelCheckUma", n + SJ(u8" をチェック馬から削除"));
  caption("pmEntryCheckUma", n + (in.checkHorse ? SJ(u8" のチェック馬Typeを変更") : SJ(u8" をチェック馬に登録")));

  caption("pmDuma", n + SJ(u8" の馬データ画面を表示"));
  caption("pmEditUmaCom", n + SJ(u8" の馬コメントを編集"));
  caption("pmDispKettoHyo", n + SJ(u8" の血統表を表示"));
  caption("pmKeitoExplain", n + SJ(u8" の父系の系統解説を表示"));
  caption("pmBrothers", n + SJ(u8" の兄弟馬を検索"));

  const bool userTab = in.tab >= 9 && in.tab <= 16;
  // The first column that counts depends on the tab: a click on column 1 shows the item on tab 15
  // but not on tab 12.
  show("pmUnvisibleThis",
       (in.tab >= 9 && in.tab <= 14 && in.clickCol > 1) || ((in.tab == 15 || in.tab == 16) && in.clickCol > 0));
  for (const char* name : {"pmSetTabLayout", "pmResetItemOrder", "pmChangeTabTitle"}) show(name, userTab);
  return out;
}

}  // namespace zelq
