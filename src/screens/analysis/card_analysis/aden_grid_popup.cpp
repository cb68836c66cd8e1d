// The preparation of the card analysis grids' pop-up for the cursor cell.
#include "screens/analysis/card_analysis/aden_grid_popup.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

bool AgpIn(int item, std::initializer_list<int> items) {
  for (const int i : items) {
    if (i == item) return true;
  }
  return false;
}

// Each item listed here is passed to AdenMarkSetOfItem, and the result less one indexes UmaMark,
// so a new item needs a mark set of 1 or more there.
bool AgpMarkItem(int item) { return AgpIn(item, {8, 83, 84, 130, 131, 132, 133, 134}); }

// The column's check list with its captions.
void AgpCheckList(const TADen& d, int item, AdenPopup& p) {
  // Holds pointers, not copies, so it relies on SJ yielding strings that outlive the assignment.
  struct Words {
    const std::string *entry, *remove, *change;
  };
  Words w{};
  if (AgpIn(item, {22, 82, 174})) {
    p.check = AdenPopupCheck::kOwner;
    p.checkName = d.Owner;
    p.checkListed = FindCheckOwner(d.Owner) >= 0;
    w = {&SJ(u8" をチェック馬主に登録する"), &SJ(u8" をチェック馬主から外す"),
         &SJ(u8" のチェック馬主のタイプを変更する")};
  } else if (AgpIn(item, {23, 214})) {
    p.check = AdenPopupCheck::kBreeder;
    p.checkName = d.Breeder;
    p.checkListed = FindCheckBreeder(d.Breeder) >= 0;
    w = {&SJ(u8" をチェック生産者に登録する"), &SJ(u8" をチェック生産者から外す"),
         &SJ(u8" のチェック生産者のタイプを変更する")};
  } else if (AgpIn(item, {24, 26, 215, 216})) {
    p.check = AdenPopupCheck::kSire;
    // The tag is set first because the name is read through it: item 24 is the sire, 26 the dam
    // sire, 215 and 216 the two further back.
    p.checkTag = item == 24 ? 0 : item == 26 ? 1 : item == 215 ? 2 : 3;
    p.checkName = AdenCheckSireName(d, p.checkTag);
    p.checkListed = FindCheckKetto(p.checkName) >= 0;
    w = {&SJ(u8" をチェック種牡馬に登録する"), &SJ(u8" をチェック種牡馬から外す"),
         &SJ(u8" のチェック種牡馬のタイプを変更する")};
  } else {
    // Other columns keep kNone and empty captions, so no check list entry is described.
    return;
  }
  // An owner's or breeder's "&" is no accelerator.
  const std::string n =
      p.check == AdenPopupCheck::kSire ? p.checkName : DoubleAmpersands(p.checkName);
  // Only the captions use the name with doubled ampersands; checkName keeps the real one, which
  // the list lookup needs.
  p.entryCheck = n + *w.entry;
  p.deleteCheck = n + *w.remove;
  p.changeCheck = n + *w.change;
}

// The caption of the same-item entry over an empty cell; empty: hidden.
std::string AgpEmptyCellCaption(const TADen& d, int item) {
  if (AgpMarkItem(item)) {
    const int n = AdenMarkSetOfItem(item);
    const std::string m(TrimBlanks(d.UmaMark[static_cast<size_t>(n - 1)]));
    // An empty caption is the signal to hide the entry; PrepareAdenPopup derives selIt from it.
    if (m.empty()) return {};
    return SJ(u8"[馬印") + std::to_string(n) + " :" + MarkSymbolText(n) + SJ(u8"] が「") + m +
           SJ(u8"」 のデータを抽出する");
  }
  if (item == 34 && d.PrevKisiCode > 0) {
    return SJ(u8"前走の騎手が") + StripSpaces(Vlm().FindKisi(d.PrevKisiCode).KCName.view(), 8) +
           SJ(u8" のデータを抽出する");
  }
  const std::string id(TrimBlanks(d.PrevRaceId));
  // A shorter id cannot supply the date and place parts cut out below, so it falls through to the
  // empty caption.
  if (item == 35 && id.size() >= 14) {
    const std::string_view place2 = PartOf(id, race_id::Place);
    // A place code starting with a capital letter is named directly. Others take the name from the
    // race key text, skipping six bytes and keeping up to eight.
    const std::string place = place2[0] >= 'A' && place2[0] <= 'Z'
                                  ? PlaceCodeName(place2)
                                  : RaceKeyText(RaceIdToRaceKey(id), 5).substr(6, 8);
    return SJ(u8"前走が[") + std::string(PartOf(id, race_id::Date6)) + "]" + place +
           SJ(u8" のデータを抽出する");
  }
  return {};
}

}  // namespace

bool AdenHasSameItem(int item) {
  // Over an empty cell only the mark items, 34 and 35 can still get a caption; the rest of this
  // list then stays hidden.
  return AgpMarkItem(item) || AgpIn(item, {17, 19, 22, 23, 24, 26, 215, 216, 34, 35});
}

// Returns a reference into the runner, so it must not outlive `d`. A tag outside 1 to 3 gives the
// sire.
const std::string& AdenCheckSireName(const TADen& d, int tag) {
  switch (tag) {
    case kCheckDamSire:
      return d.MotherFather;
    case kCheckSireDamSire:
      return d.FatherMotherFather;
    case kCheckDamDamSire:
      return d.MotherMotherFather;
    default:
      return d.Father;
  }
}

AdenPopup PrepareAdenPopup(const CardAnalysis& a, const AdenPopupInput& in) {
  AdenPopup p;
  // Comes first so that a selection of several cells leaves every other flag false, whatever the
  // cursor cell holds.
  if (in.multiCell) {
    p.rangeOnly = true;
    return p;
  }
  // Set before the row test, because the tab entries do not depend on a data row and must survive
  // the early return below.
  p.userTab = in.tab >= kAdenFixedTabs;
  p.fixedCol = in.tab != 0;
  // The title row, another view and a row without a runner all end as a negative index, which must
  // not reach Runners.
  const int runner = in.listView && in.row > 0 ? a.RowToRunner(in.row) : -1;
  if (runner < 0) return p;
  p.rowEntries = true;
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  const std::string h = StripSpaces(d.Uma.UXName.view(), 18) + d.NameTail;
  p.checkHorseListed = CheckHorses().FindCheckHorse(d.Uma.UXCode.view()) >= 0;
  p.delCheckUma = h + SJ(u8" をチェック馬から削除する");
  // One entry serves both cases: for a listed horse it changes the type, otherwise it registers
  // the horse.
  p.entryCheckUma = h + (p.checkHorseListed ? SJ(u8" のチェック馬Typeを変更する")
                                            : SJ(u8" をチェック馬に登録する"));
  p.kettoHyo = h + SJ(u8" の血統表を表示する");
  p.brother = h + SJ(u8" の兄弟馬を検索する");
  p.umaData = h + SJ(u8" の馬データ");
  // The captions are filled in any case; this flag tells whether there is a jockey to act on.
  // Trainer, owner and breeder work the same way.
  p.kisi = d.Kisi.KCCode >= 1;
  const std::string j = StripSpaces(d.Kisi.KCName.view(), 8);
  p.kisiData = j + SJ(u8" の騎手データ");
  p.kisiDlog = j + SJ(u8" の騎手戦歴");
  p.chok = d.Chok.KCCode >= 1;
  const std::string t = StripSpaces(d.Chok.KCName.view(), 8);
  p.chokData = t + SJ(u8" の調教師データ");
  p.chokDlog = t + SJ(u8" の調教師戦歴");
  p.owner = !TrimBlanks(d.Owner).empty();
  p.ownerData = d.Owner + SJ(u8" の馬主データ");
  p.breeder = !TrimBlanks(d.Breeder).empty();
  p.breederData = d.Breeder + SJ(u8" の生産者データ");
  AgpCheckList(d, in.item, p);
  p.clip = !in.cellText.empty();
  if (p.clip) p.clipCaption = in.cellText + SJ(u8" をクリップボードにコピー(&C)");
  if (AdenHasSameItem(in.item)) {
    p.selItCaption = in.cellText.empty()
                         ? AgpEmptyCellCaption(d, in.item)
                         : SJ(u8"この列の [ ") + in.cellText + SJ(u8" ] のデータを抽出する");
    // Tested after the caption is built, since an empty cell may yield none.
    p.selIt = !p.selItCaption.empty();
  }
  return p;
}

}  // namespace zelq
