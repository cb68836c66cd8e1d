// The pedigree table's commands as requests and messages; the window pops
// the menus up and opens what they give.
#include "screens/pedigree/table/khyo_commands.h"

#include <cctype>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Names in a nick key are fields of this fixed width, so a key of two names has 72 bytes and one
// of three has 108.
constexpr int kKcNickBytes = 36;

std::string KcNotFound(std::string_view name) {
  return std::string(name) + SJ(u8" の繁殖コードが見つかりませんでした");
}

// The slot's breeding number: its own, else the breeding horse of its name,
// sex and birth year (stored in the slot); empty when none is found.
std::string KcNumberOf(KettoTable& t, int slot, int sex) {
  KettoSlot& s = t.ancestors[static_cast<size_t>(slot)];
  // The slot is held by reference, so a number found once stays in the table and later commands on
  // the same slot return here without a new lookup.
  if (IsKnown(s)) return s.hanshokuNo;
  const std::string record = Vlm().FindHanshokuByName(s.name, sex, s.birthYear);
  // A hit is recognised by the record type "HN" at the start of the record. An empty or different
  // record counts as not found and leaves the slot unchanged.
  if (!record.starts_with("HN")) return {};
  s.hanshokuNo = std::string(jv::HnView(record)[jv::Hn::HansyokuNum]);
  // The number just stored has to pass IsKnown as well; otherwise the caller gets the same empty
  // result as for a failed lookup.
  return IsKnown(s) ? s.hanshokuNo : std::string();
}

// DispHanshokuSanku: the offspring with the unregistered ones; the dam's
// number comes from the found record when the slot was not known.
KettoAction KcAllOffspring(KettoTable& t, int slot, int curYear) {
  KettoAction a;
  const int sex = SlotSex(slot, t.sex);
  // With a sex other than 1 or 2 the action comes back with neither request nor message, so
  // nothing is opened and nothing is said.
  if (sex != 1 && sex != 2) return a;
  const std::string name = KettoSlotName(t, slot);
  KettoSlot& s = t.ancestors[static_cast<size_t>(slot)];
  const int damSlot = 2 * slot + 2;
  // The dam of slot n is slot 2n + 2, so slot 1 has its dam in slot 4. A slot of the last
  // generation has no dam inside the table, and its dam number starts as 0.
  int dam =
      damSlot < static_cast<int>(t.ancestors.size()) ? StrToIntZ(t.slot(damSlot).hanshokuNo) : 0;
  if (!IsKnown(s)) {
    const std::string record = Vlm().FindHanshokuByName(s.name, sex, s.birthYear);
    if (!record.starts_with("HN")) {
      a.message = KcNotFound(name);
      return a;
    }
    const jv::HnView hn(record);
    s.hanshokuNo = std::string(hn[jv::Hn::HansyokuNum]);
    dam = hn.Int(jv::Hn::HansyokuMNum);
  }
  DispOffspringOfBreedingReq r;
  r.name = name;
  r.breedingNo = StrToIntZ(s.hanshokuNo);
  r.maresDamNo = dam;
  r.flag = 0;
  r.kind = sex;
  r.ageMin = 0;
  // The limit is the present age of a foal born when the parent was three: a parent born in 2000
  // gives 2024 - 2000 - 3 = 21 in the year 2024.
  r.ageMax = curYear - s.birthYear - 3;
  a.request = r;
  return a;
}

// The same-parent lists: tag 0 sires, 1 mares, 2 both.
OpenRequest KcSameParent(int tag, int number, std::string_view name, int sex) {
  DispSameParentReq r;
  r.kind = tag;
  r.number = number;
  // The side is the sex of the shared parent, not of the horses listed: the sibling lists pass 2
  // for the dam, the offspring lists the sex of the horse itself.
  r.side = sex;
  r.name = std::string(name);
  return r;
}

// Several items may share one name, such as the three "pmMasterSireBrother" entries. The tag then
// tells them apart, so name and tag have to travel together to the action functions.
void KcAdd(std::vector<KettoCommandItem>& items, const char* name, std::string caption,
           int tag = 0) {
  items.push_back({name, std::move(caption), tag});
}

}  // namespace

bool IsMaleSlot(const KettoTable& t, int slot) {
  // Ancestors alternate, sires at odd and dams at even numbers, so only slot 0 needs the subject's
  // sex. A subject whose sex is not 1 counts as not male here.
  return slot % 2 == 1 || (slot == 0 && t.sex == 1);
}

std::string KettoSlotName(const KettoTable& t, int slot) {
  // An index outside the table gives an empty name, so a caller can pass the -1 of a missed slot
  // and needs only its usual test for an empty name.
  if (slot < 0 || slot >= static_cast<int>(t.ancestors.size())) return {};
  std::string name(TrimBlanks(t.slot(slot).name));
  return name == SJ(u8"(不明)") ? std::string() : name;
}

std::vector<KettoCommandItem> KettoPopupItems(const KettoTable& t, int slot, bool checkMares,
                                              bool developer, bool extended) {
  std::vector<KettoCommandItem> items;
  if (slot < 0 || slot >= static_cast<int>(t.ancestors.size())) return items;
  const KettoSlot& s = t.slot(slot);
  const std::string name = KettoSlotName(t, slot);
  // Name and breeding number are independent: a slot may have one without the other. Each item
  // below therefore tests what its own command works with.
  const bool has = !name.empty(), known = IsKnown(s), male = IsMaleSlot(t, slot);
  // The nine-generation table offers the sire's commands only for a name.
  const bool sireItems = known && male && (has || !extended);
  if (has && (male || checkMares)) {
    // CheckKettoType gives 999 for a name that is not listed, which leads to the caption for
    // registering. A listed name, say of type 12, gets the caption for changing or deleting its
    // type.
    KcAdd(items, "pmCheckKetto",
          name + (CheckKettoType(name) > 998 ? SJ(u8" をチェック種牡馬に登録する")
                                             : SJ(u8" のチェック種牡馬タイプの変更・削除")));
  }
  if (extended && has && slot > 0)
    KcAdd(items, "pmHighLight", name + SJ(u8" をハイライト表示する(&H)"));
  if (extended) KcAdd(items, "pmKettoHyo5", name + SJ(u8" からの５代血統表を別画面で表示(&5)"));
  // Slot 0 is left out because its pedigree is the table already on display.
  if (has && known && slot > 0) {
    KcAdd(
        items, "pmKettoHyo",
        name + (extended ? SJ(u8" からの血統表に移行する(&K)") : SJ(u8" からの血統表を表示(&K)")));
  }
  if (sireItems) KcAdd(items, "pmDJBE", name + SJ(u8" の系統解説(JRA-VAデータ)"));
  if (has) {
    KcAdd(items, "pmScanUma", name + SJ(u8" の産駒(登録馬のみ)を検索"));
    KcAdd(items, "pmScanSanku", name + SJ(u8" の産駒(登録馬+未登録馬)を検索"));
    KcAdd(items, "pmScanDoukei", name + SJ(u8" の同牝系産駒を検索"));
  }
  if (extended ? SlotSex(slot, t.sex) == 2 : !male)
    KcAdd(items, "pmVKHyo", name + SJ(u8" を母として新たに仮想血統表を開く"));
  if (sireItems) KcAdd(items, "pmKettoDlog", name + SJ(u8" の産駒の戦歴"));
  if (has) {
    // This item and "pmThisKetto" below run the same branch of KettoSlotAction. Tag 1 sets the
    // last field of the search request, tag 0 clears it.
    KcAdd(items, "pmThisLine",
          name + (male ? SJ(u8" からの牡系子孫(サイアーライン)を展開する")
                       : SJ(u8" からの牝系子孫(ファミリーライン)を展開する")),
          1);
    KcAdd(items, "pmThisKetto", name + SJ(u8" を血統検索で開く"), 0);
  }
  if (has && IsRegisteredHorse(s))
    KcAdd(items, "pmDispUmaData", name + SJ(u8" の馬データを表示(&D)"));
  if (has) {
    KcAdd(items, "pmSankuSire",
          name + (male ? SJ(u8" を父に持つ種牡馬を検索") : SJ(u8" を母に持つ種牡馬を検索")));
    KcAdd(items, "pmExtraMemo", name + SJ(u8" のメモファイルを開く"), 1);
    KcAdd(items, "pmCopytoClipBoard", name + SJ(u8" をクリップボードにコピー(&C)"));
  }
  if (extended) KcAdd(items, "pmDispData", name + SJ(u8" の繁殖馬データを表示(&P)"));
  if (known && developer && (has || !extended)) KcAdd(items, "pmDispRawData", SJ(u8"JRA-VANﾃﾞｰﾀ"));
  return items;
}

int SameFemaleLineSlot(const KettoTable& t, int slot) {
  if (!IsMaleSlot(t, slot)) return slot;
  // A male subject in slot 0 leads to slot 2, and slot 1 leads to slot 4. In a table of 63 slots,
  // slot 31 would need slot 64, so the result is -1.
  const int dam = 2 * slot + 2;
  return dam < static_cast<int>(t.ancestors.size()) ? dam : -1;
}

// The items are matched by name. Those without a branch here, such as "pmHighLight" or
// "pmCopytoClipBoard", give neither request nor message, and the caller has to carry them out
// itself.
KettoAction KettoSlotAction(KettoTable& t, std::string_view item, int tag, int slot, int curYear) {
  KettoAction a;
  if (t.busy || slot < 0 || slot >= static_cast<int>(t.ancestors.size())) return a;
  const std::string name = KettoSlotName(t, slot);
  const int sex = SlotSex(slot, t.sex);
  // Looks the number up and, on failure, leaves the message in the action. The branches open their
  // request only for a number above 0, so a failed lookup ends with the message alone.
  auto number = [&](int at, int withSex, std::string_view shown) {
    const std::string n = KcNumberOf(t, at, withSex);
    if (n.empty()) a.message = KcNotFound(shown);
    return StrToIntZ(n);
  };
  if (item == "pmDJBE") {
    // The stored number is used without a lookup by name, since the pop-up offers this item only
    // for a slot with a known number. "pmKettoDlog" relies on the same condition.
    a.request = ShowKeitoExplainReq{StrToIntZ(t.slot(slot).hanshokuNo)};
  } else if (item == "pmScanUma") {
    // The relation kind is sex - 1, so 0 stands for a sire and 1 for a dam; kind 2 is the female
    // line used further down. A sex of 0 would give -1 and is turned away.
    if (sex - 1 < 0) return a;
    if (const int n = number(slot, sex, name); n > 0)
      a.request = DispDumaRelationReq{n, sex - 1, name};
  } else if (item == "pmScanSanku") {
    return KcAllOffspring(t, slot, curYear);
  } else if (item == "pmScanDoukei") {
    const int line = SameFemaleLineSlot(t, slot);
    // The dam lies beyond the table, so there is no mare to start from; the command ends without a
    // message.
    if (line < 0) return a;
    const std::string lineName = KettoSlotName(t, line);
    if (const int n = number(line, 2, lineName); n > 0)
      a.request = DispDumaRelationReq{n, 2, lineName};
  } else if (item == "pmVKHyo") {
    if (!IsMaleSlot(t, slot)) a.request = VirtualMatingWithDam(t, slot);
  } else if (item == "pmKettoDlog") {
    a.request = DispSireDlogReq{0, t.slot(slot).hanshokuNo};
  } else if (item == "pmThisLine" || item == "pmThisKetto") {
    if (sex != 1 && sex != 2) return a;
    const std::string n = KcNumberOf(t, slot, sex);
    if (n.empty()) {
      a.message = name + SJ(u8" の繁殖馬データが見つかりませんでした");
      return a;
    }
    a.request = DispKettoSearchReq{StrToIntZ(n), sex, name, tag == 1};
  } else if (item == "pmDispUmaData") {
    // The horse key is passed on without a check, because the pop-up shows this item only when
    // IsRegisteredHorse holds for the slot.
    a.request = DispUmaOrSankuReq{std::string(SlotUmaKey(t.slot(slot))), name};
  } else if (item == "pmSankuSire") {
    if (const int n = number(slot, sex, name); n > 0) a.request = KcSameParent(0, n, name, sex);
  }
  return a;
}

// The tags of "pmMasterSireBrother" are the list kinds of KcSameParent. For the nick and type
// items, tag 1 adds the third ancestor to the key. The tab in a caption sets off the shortcut text
// of the menu.
std::vector<KettoCommandItem> KettoBrotherItems() {
  std::vector<KettoCommandItem> items;
  KcAdd(items, "pmMasterBrother", SJ(u8"兄弟馬一覧(登録馬+未登録馬)\tShift+F5"));
  KcAdd(items, "pmMasterSireBrother", SJ(u8"兄弟馬一覧(種牡馬)"), 0);
  KcAdd(items, "pmMasterSireBrother", SJ(u8"兄弟馬一覧(繁殖牝馬)"), 1);
  KcAdd(items, "pmMasterSireBrother", SJ(u8"兄弟馬一覧(種牡馬と繁殖牝馬)"), 2);
  KcAdd(items, "pmKinshin", SJ(u8"近親馬一覧(３代内同一牝馬/登録馬のみ)"));
  KcAdd(items, "pmSameNicks", SJ(u8"同ニックス馬(登録馬のみ/馬データ検索)"), 0);
  KcAdd(items, "pmSameNicks", SJ(u8"３代同ニックス馬(登録馬のみ/馬データ検索)"), 1);
  KcAdd(items, "pmDispSameType", SJ(u8"２代同チェックタイプ馬(登録馬のみ/馬データ検索)"), 0);
  KcAdd(items, "pmDispSameType", SJ(u8"３代同チェックタイプ馬(登録馬のみ/馬データ検索)"), 1);
  return items;
}

std::vector<KettoCommandItem> KettoChildItems(const KettoTable& t, bool extended) {
  std::vector<KettoCommandItem> items;
  KcAdd(items, "pmDispChild",
        extended ? SJ(u8"産駒一覧(登録馬のみ/賞金順)\tShift+F6")
                 : SJ(u8"産駒一覧(登録馬のみ/本賞金順)\tShift+F6"));
  KcAdd(items, "pmDispChildX", SJ(u8"産駒一覧(登録馬+未登録馬)"));
  KcAdd(items, "pmDispSire", SJ(u8"産駒一覧(種牡馬)"), 0);
  KcAdd(items, "pmDispSire", SJ(u8"産駒一覧(繁殖牝馬)"), 1);
  KcAdd(items, "pmDispSire", SJ(u8"産駒一覧(種牡馬と繁殖牝馬)"), 2);
  // KettoChildAction passes the subject's stored number on for this item without looking one up,
  // so the item needs a number that is already known.
  if (t.sex == 1 && IsKnown(t.slot(0))) KcAdd(items, "pmDlog", SJ(u8"産駒戦歴"));
  return items;
}

std::string SameNickKey(const KettoTable& t, int tag) {
  auto padded = [&](int slot) {
    std::string n = FitBytes(t.slot(slot).name, kKcNickBytes);
    // The resize makes the field exactly 36 bytes; without it the next name would begin at a
    // different offset for names of different length.
    n.resize(kKcNickBytes, ' ');
    return n;
  };
  // Slot 5 is the sire of the dam in slot 2 (2 * 2 + 1), and slot 13 the sire of the dam's dam in
  // slot 6 (2 * 6 + 1).
  std::string key = padded(1) + padded(5);
  if (tag == 1) key += padded(13);
  return key;
}

std::string SameTypeCode(const KettoTable& t, int tag) {
  auto code = [&](int slot) {
    const int type = CheckKettoType(TrimBlanks(t.slot(slot).name));
    // Adding 1 keeps type 0 apart from an unlisted sire: type 0 becomes "001", type 98 becomes
    // "099", and 999 becomes "000". A sire of type 12 with an unlisted dam's sire gives "013000".
    return StrFormat("%3.3d", type > 98 ? 0 : type + 1);
  };
  std::string text = code(1) + code(5);
  if (tag == 1) text += code(13);
  return text;
}

// The table is const here, so no lookup by name takes place and the commands work with the numbers
// the slots already hold.
KettoAction KettoBrotherAction(const KettoTable& t, std::string_view item, int tag) {
  KettoAction a;
  if (t.busy) return a;
  const KettoSlot& dam = t.slot(2);
  const int damNo = StrToIntZ(dam.hanshokuNo);
  const std::string damName(TrimBlanks(dam.name));
  if (item == "pmMasterBrother") {
    a.request =
        DispBrotherListReq{damName, damNo, StrToIntZ(t.slot(6).hanshokuNo), dam.birthYear + 17};
  } else if (item == "pmMasterSireBrother") {
    a.request = KcSameParent(tag, damNo, damName, 2);
  } else if (item == "pmKinshin") {
    // The key joins the numbers of three mares of the direct female line: the dam in slot 2, her
    // dam in slot 6 and that mare's dam in slot 14.
    a.request =
        DispDumaKinshipReq{t.slot(2).hanshokuNo + t.slot(6).hanshokuNo + t.slot(14).hanshokuNo, 2};
  } else if (item == "pmSameNicks") {
    // The tag selects one of two neighbouring modes, 8 for the key of two names and 9 for three.
    // The check types below use 13 and 14 in the same way.
    a.request = DispSumaModeReq{8 + tag, SameNickKey(t, tag)};
    a.generalRoot = true;
  } else if (item == "pmDispSameType") {
    const std::string code = SameTypeCode(t, tag);
    // A code made only of zeros means that none of the sires is listed, so there is no type to
    // search for.
    if (code.find_first_not_of('0') == std::string::npos) {
      a.message = SJ(u8"該当するチェック種牡馬が設定されていません");
      return a;
    }
    a.request = DispSumaModeReq{13 + tag, code};
    a.generalRoot = true;
  }
  return a;
}

KettoAction KettoChildAction(KettoTable& t, std::string_view item, int tag, int curYear) {
  KettoAction a;
  if (t.busy) return a;
  const std::string name = KettoSlotName(t, 0);
  const std::string notFound = SJ(u8"繁殖コードが見つかりませんでした");
  if (item == "pmDispChild") {
    const int n = StrToIntZ(KcNumberOf(t, 0, t.sex));
    if (n > 0) {
      a.request = DispDumaRelationReq{n, t.sex - 1, name};
    } else {
      a.message = notFound;
    }
  } else if (item == "pmDispChildX") {
    a = KcAllOffspring(t, 0, curYear);
    // The message from KcAllOffspring names the horse; it is replaced by the plain text that the
    // other items of this menu show.
    if (!a.message.empty()) a.message = notFound;
  } else if (item == "pmDispSire") {
    const int n = StrToIntZ(KcNumberOf(t, 0, t.sex));
    if (n > 0) {
      a.request = KcSameParent(tag, n, name, t.sex);
    } else {
      a.message = notFound;
    }
  } else if (item == "pmDlog") {
    a.request = DispSireDlogReq{0, t.slot(0).hanshokuNo};
  }
  return a;
}

KettoAction KettoPanelAction(KettoTable& t, bool offspringList, int slot) {
  KettoAction a;
  if (t.busy) return a;
  // This button hands on the stored number as it is. Only the offspring list below looks up a
  // missing number and reports a failure.
  if (!offspringList) {
    a.request = DispSireDlogReq{2000, t.slot(slot).hanshokuNo};
    return a;
  }
  const int sex = SlotSex(slot, t.sex);
  const int n = StrToIntZ(KcNumberOf(t, slot, sex));
  if (n > 0) {
    a.request = DispDumaRelationReq{n, sex - 1, KettoSlotName(t, slot)};
  } else {
    a.message = SJ(u8"繁殖コードが見つかりませんでした");
  }
  return a;
}

// A breeding number takes precedence over the horse key. The kind is never kKettoParentNone, even
// for a slot that has neither, so a caller that needs that case must test the slot itself.
KettoParent KettoParentOf(const KettoSlot& slot) {
  if (IsKnown(slot)) return {slot.hanshokuNo, kKettoParentHanshoku};
  return {std::string(SlotUmaKey(slot)), kKettoParentUma};
}

DispVirtualKettoHyoReq VirtualMatingWithDam(const KettoTable& t, int slot, bool extended) {
  const KettoParent dam = KettoParentOf(t.slot(slot));
  DispVirtualKettoHyoReq r;
  r.extended = extended;
  r.dam = dam.key;
  r.damKind = dam.kind;
  r.damName = KettoSlotName(t, slot);
  r.sireKind = kKettoParentNone;
  return r;
}

KettoAction VirtualMatingFromMenu(const KettoTable& t, bool asDam, bool femaleOnly, bool extended) {
  KettoAction a;
  if (t.busy) return a;
  // The sex matters only when the subject itself becomes the dam. Otherwise slot 2 is used, which
  // is a mare in any table.
  if (asDam && femaleOnly && t.sex != 2) {
    a.message = SJ(u8"この馬は牝馬ではありません");
  } else {
    a.request = VirtualMatingWithDam(t, asDam ? 0 : 2, extended);
  }
  return a;
}

KettoSireChoice ChooseSireByText(std::string_view text) {
  KettoSireChoice c;
  const std::string typed(TrimBlanks(text));
  // A name of four double-byte characters also has 8 bytes, so the first byte decides whether this
  // is a number. The cast is needed because isdigit must not receive the negative value a signed
  // char gives for such bytes.
  if (typed.size() == 8 && std::isdigit(static_cast<unsigned char>(typed[0])) != 0) {
    c.number = typed;
    return c;
  }
  // Only a name was typed, so the birth year is passed as 0, where KcNumberOf passes the year of
  // its slot.
  const std::string record = Vlm().FindHanshokuByName(typed, 1, 0);
  if (!record.starts_with("HN")) {
    c.message = SJ(u8"該当する種牡馬が見つかりませんでした　：") + typed + "\r\n\r\n" +
                SJ(u8"半角8桁の繁殖コードを入力して指定することも可能です");
    return c;
  }
  c.number = std::string(jv::HnView(record)[jv::Hn::HansyokuNum]);
  return c;
}

RacehorseQuery ParseRacehorseText(std::string_view text, int curYear, int from, int to) {
  RacehorseQuery q;
  std::string typed(TrimBlanks(text));
  q.from = from;
  q.to = to;
  auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(typed[i])) != 0; };
  // The star is tested first, so digits after it stay part of the name: "*2019ABC" searches for
  // "2019ABC" at ages 1 to 99.
  if (typed.starts_with('*')) {
    q.star = true;
    typed.erase(0, 1);
    q.from = 1;
    q.to = 99;
  } else if (typed.size() > 5 && digit(0) && digit(3)) {
    const int year = StrToIntZ(typed.substr(0, 4));
    if (year < 1900 || year > curYear) {
      q.message = SJ(u8"生年の指定が不正です");
      return q;
    }
    typed.erase(0, 4);
    q.from = q.to = curYear - year;
  }
  q.name = std::string(TrimBlanks(typed));
  return q;
}

std::string RacehorseNotFoundText(const RacehorseQuery& q, int from, int to) {
  std::string text;
  if (!q.star)
    text = StrFormat("%1d", from) + SJ(u8"～") + StrFormat("%1d", to) + SJ(u8"歳の中には");
  text += SJ(u8"該当馬が見つかりませんでした　：") + q.name;
  // A starred text has already searched ages 1 to 99, so the advice on widening the range is left
  // out.
  if (!q.star) {
    text += "\r\n" + SJ(u8"検索年齢範囲を広げる場合には、馬名の頭に*を付けて下さい") + "\r\n" +
            SJ(u8"また頭に半角4桁の生年を付けると生年を固定できます");
  }
  return text;
}

KettoSireChoice ChooseRacehorseSire(std::string_view text) {
  TVLM& v = Vlm();
  KettoSireChoice c;
  c.kind = kKettoParentUma;
  const RacehorseQuery q = ParseRacehorseText(text, v.CurYear, v.SearchAgeMin, v.SearchAgeMax);
  if (!q.message.empty()) {
    c.message = q.message;
    return c;
  }
  // Without a name there is no search; both number and message stay empty, which means that
  // nothing was chosen.
  if (q.name.empty()) return c;
  UmaIndexEntry entry;
  InitUmaIndexEntry(entry, {}, 1);
  entry.UXName = q.name;
  const bool found = v.FindHorseByName(entry, q.from, q.to);
  // The sex is tested before the code, so a mare gets her own message. An entry found without a
  // code above 0 is treated like a horse that was not found.
  if (found && entry.UXSex == 2) {
    c.message = q.name + SJ(u8" は牝馬です");
  } else if (found && StrToIntZ(entry.UXCode.view()) > 0) {
    c.number = entry.UXCode.str();
  } else {
    c.message = RacehorseNotFoundText(q, v.SearchAgeMin, v.SearchAgeMax);
  }
  return c;
}

KettoSireChoice ChooseNewSire(int tag, std::string_view text) {
  return tag == 1 ? ChooseSireByText(text) : ChooseRacehorseSire(text);
}

KettoAncestorMove AncestorMove(KettoTable& t, int slot) {
  KettoAncestorMove m;
  if (t.busy || slot <= 0 || slot >= static_cast<int>(t.ancestors.size())) return m;
  m.sex = SlotSex(slot, t.sex);
  m.number = t.AncestorNumber(slot);
  // Number and request exclude each other: in a virtual mating the number is cleared once it is in
  // the request, so the caller does not also move the present table.
  if (!m.number.empty() && t.virtualMating) {
    m.request = DispKettoHyoByHanshokuReq{m.number, m.sex};
    m.number.clear();
  }
  return m;
}

std::optional<OpenRequest> SlotTableRequest(const KettoTable& t, int slot) {
  if (slot < 0 || slot >= static_cast<int>(t.ancestors.size())) return std::nullopt;
  const KettoSlot& s = t.slot(slot);
  const int sex = SlotSex(slot, t.sex);
  // The horse key is tried before the breeding number, the reverse of KettoParentOf. A registered
  // horse thus gets the table of its own key even when it has a breeding number.
  if (IsRegisteredHorse(s)) {
    const std::string key(SlotUmaKey(s));
    UmaIndexEntry entry;
    InitUmaIndexEntry(entry, key, static_cast<uint8_t>(sex));
    // A negative result means that the key is not in the horse index; the request then goes
    // through the offspring record and takes the name from the slot.
    if (Vlm().FindHorseByPedigreeNo(entry) >= 0) return DispKettoHyoReq{key};
    return DispKettoHyoBySankuCodeReq{key, KettoSlotName(t, slot)};
  }
  if (IsKnown(s)) return DispKettoHyoByHanshokuReq{s.hanshokuNo, sex};
  return std::nullopt;
}

std::string ScanByNameNotice() {
  return SJ(
      u8"(不明) "
      u8"の箇所を馬名から検索して埋めようとしてみます.\r\n\r\nただし、同名の繁殖馬が存在して"
      u8"いる可能性がありますので、\r\n表示されるデータが間違っている可能性もあります.");
}

std::optional<OpenRequest> NinthGenerationRequest(const KettoTable& t) {
  // A subject that can be opened by itself takes precedence, and the parents are put together only
  // when slot 0 gives no request.
  if (std::optional<OpenRequest> own = SlotTableRequest(t, 0)) return own;
  if (!t.virtualMating) return std::nullopt;
  DispVirtualKettoHyoReq r;
  const KettoSlot& sire = t.slot(1);
  // The order is that of KettoParentOf, with a third outcome: a sire with neither number nor horse
  // key is passed as kKettoParentNone, which leaves the mating without a sire.
  if (IsKnown(sire)) {
    r.sire = sire.hanshokuNo;
    r.sireKind = kKettoParentHanshoku;
  } else if (IsRegisteredHorse(sire)) {
    r.sire = std::string(SlotUmaKey(sire));
    r.sireKind = kKettoParentUma;
  } else {
    r.sireKind = kKettoParentNone;
  }
  const KettoParent dam = KettoParentOf(t.slot(2));
  r.dam = dam.key;
  r.damKind = dam.kind;
  r.extended = true;
  return r;
}

}  // namespace zelq
