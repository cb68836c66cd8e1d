/*
 * Turns a horse's stored row, and for one menu a card's runners, into search keys, race lists and
 * finished menu captions. The functions keep nothing between calls; what is not in the row comes
 * in through callbacks or through the menu's input struct. An empty string is the common sign for
 * "no key" or "no item", so callers test for that rather than for an error. Names meant as keys
 * are stripped and cut to a byte length, while captions get doubled ampersands where a name may
 * hold one.
 */
#include "screens/horse/data/uma_links.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// Three numbers of 8 digits, all zero. Its length also serves as the required length of a key.
constexpr std::string_view kNoDamLine = "000000000000000000000000";

// The dam, second dam and third dam among the 14 ancestors of the three
// generations (F, M, FF, FM, MF, MM, FFF, ... MMM).
constexpr int kDamAt = 1, kSecondDamAt = 5, kThirdDamAt = 13;

// The length test also turns down an empty key, so DamLineKey can use this both for "nothing read
// yet" and for "read, but all zeros".
bool UsableDamLine(std::string_view key) { return key.size() == kNoDamLine.size() && key != kNoDamLine; }

// Serves both record kinds, as the caller passes the view and its field. Counted from 0 in the
// order F, M, FF, FM, MF, MM, FFF and so on, M is 1, MM is 5 and MMM is 13.
template <class View, class Field>
std::string DamLineOf(const View& v, const Field& numbers) {
  std::string key;
  for (int i : {kDamAt, kSecondDamAt, kThirdDamAt}) key += std::string(v.Text(numbers, i));
  return key;
}

// A short name of a person: spaces removed, 8 bytes.
std::string LinkPersonName(std::string_view name) { return StripSpaces(name, 8); }

}  // namespace

std::string DamLineKey(const O_UD& horse, const std::function<std::string()>& readUmRecord,
                       const std::function<std::string()>& readSkRecord) {
  const UmaIndexEntry& x = horse.OUIndex;
  // The third dam may be missing: std::max turns a negative number into 0. Numbers 11200345,
  // 11100022 and -1 give "112003451110002200000000".
  if (x.UXKtM1Code > 0 && x.UXKtM2Code > 0) {
    return StrFormat("%8.8d%8.8d%8.8d", x.UXKtM1Code, x.UXKtM2Code, std::max(x.UXKtM3Code, 0));
  }
  std::string key;
  // An empty callback counts as "no such record". The two-letter prefix is checked before the text
  // is read through a view, since the view takes its fields by position.
  if (readUmRecord) {
    const std::string um = readUmRecord();
    if (um.starts_with("UM")) key = DamLineOf(jv::UmView(um), jv::Um::Ketto3HansyokuNum);
  }
  // The second record is read only while the key is still unusable, which saves a read whenever
  // the first one gave a dam line.
  if (!UsableDamLine(key) && readSkRecord) {
    const std::string sk = readSkRecord();
    if (sk.starts_with("SK")) key = DamLineOf(jv::SkView(sk), jv::Sk::HansyokuNum);
  }
  return UsableDamLine(key) ? key : std::string();
}

// The code is padded to five digits behind the name, so code 666 adds "00666". The name kinds
// return the stored name as it is, which is empty when the row has none.
std::string TodaySameKey(const O_UD& horse, int tag) {
  switch (tag) {
    case kRunnersOfJockey:
      if (horse.OUKisi.KCCode <= 0) return {};
      return horse.OUKisi.KCName.str() + StrFormat("%5.5d", horse.OUKisi.KCCode);
    case kRunnersOfTrainer:
      if (horse.OUChok.KCCode <= 0) return {};
      return horse.OUChok.KCName.str() + StrFormat("%5.5d", horse.OUChok.KCCode);
    case kRunnersOfOwner:
      return horse.OUOwnrName;
    case kRunnersOfBreeder:
      return horse.OUBrdrName;
    case kRunnersOfSire:
      return horse.OUFName.str();
    case kRunnersOfDamSire:
      return horse.OUMFName.str();
    default: return {};
  }
}

std::string PastRaceLines(const O_UD& horse, const std::function<bool(const OS_UD&)>& passes,
                          bool withUmaban) {
  std::string lines;
  for (const OS_UD& r : horse.OURuns) {
    // The end entry closes the list; entries behind it are not looked at.
    if (IsEndEntry(r)) break;
    // Text that is not a number becomes 0 here and drops out with the range test: "05" passes as
    // 5, while letters or blanks do not.
    const int place = std::atoi(r.OSJyoCD.str().c_str());
    if (place < 1 || place > 10) continue;
    // An empty function lets every run through.
    if (passes && !passes(r)) continue;
    lines += withUmaban ? RunRunnerKey(r) : RunRaceKey(r);
    lines += "\r\n";
  }
  return lines;
}

// The offset counts bytes from 0. In "abcdef(x)" the bracket is at 6 and the key becomes "abcdef";
// in "abc(x)" it is at 3 and the text stays whole. Only the first bracket is looked at. A plain
// byte search is enough, as "(" cannot be the second byte of a code page 932 character.
std::string MemoKeyText(std::string_view text) {
  const size_t open = text.find('(');
  if (open != std::string_view::npos && open >= 5) text = text.substr(0, open);
  return std::string(TrimBlanks(text));
}

std::string PedigreeName(const O_UD& horse) {
  const std::string_view dam = TrimBlanks(horse.OUMName.view());
  if (dam.empty()) return {};
  const std::string birth = horse.OUBirthday.str();
  // Takes the third and fourth digit of the birthday: "20180412" gives "18". A birthday shorter
  // than four characters leaves the digits out but still returns the name.
  return std::string(dam) + SJ(u8"の") + (birth.size() >= 4 ? birth.substr(2, 2) : std::string());
}

std::string HorseNameKey(const O_UD& horse) { return StripSpaces(horse.OUIndex.UXName.view(), 18); }

std::vector<OtherUmaItem> BuildOtherUmaMenu(const RaceCard& card) {
  std::vector<OtherUmaItem> items;
  // Bounded by the vector as well as by the count, so a count larger than the list cannot index
  // past its end.
  const int n = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  // Ten full-width spaces are 20 bytes, enough to fill the 20-byte name column even for an empty
  // name. Built once, on the first call.
  static const std::string kPad = [] {
    std::string pad;
    for (int i = 0; i < 10; ++i) pad += SJ(u8"　");
    return pad;
  }();
  for (int i = 1; i <= n; ++i) {
    const O_UD& r = card.runners[static_cast<size_t>(i - 1)];
    OtherUmaItem item;
    // A runner without a gate number gets the other caption, which shows neither gate nor mark.
    if (r.OUWakuban > 0) {
      item.caption = StrFormat("%2s", ZenkakuNum2(r.OUWakuban).c_str()) + SJ(u8"枠") + StrFormat("%2d", i) +
                     SJ(u8"番 ") + StrFormat("%2s", r.OUUmaMark[0].str().c_str()) + " ";
    } else {
      item.caption = SJ(u8"仮想") + StrFormat("%2d", i) + SJ(u8"番 ");
    }
    item.caption += FitBytes(r.OUIndex.UXName.str() + kPad, 20);
    if (r.OUNinki > 0) item.right = ZenkakuNum2(r.OUNinki) + SJ(u8"人気");
    item.tag = i;
    item.newColumn = i > 1 && (i - 1) % 30 == 0;
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<UmaOutLinkItem> BuildOutLinkItems(const O_UD& horse, bool cardMode) {
  std::vector<UmaOutLinkItem> items;
  const std::string tail = SJ(u8" のメモファイルを開く");
  // The caption carries the name with doubled ampersands, since a single one marks a menu's access
  // key; the name field keeps the plain text because it is the key.
  auto add = [&](const std::string& head, const std::string& name, int tag) {
    items.push_back(UmaOutLinkItem{head + DoubleAmpersands(name) + tail, name, tag});
  };
  add(SJ(u8"&1: "), HorseNameKey(horse), kTagHorse);
  // The digits belong to the kind of name, not to the position, so a skipped item leaves a gap:
  // without the jockey the menu goes from 1 to 3.
  if (cardMode) add(SJ(u8"&2: 【騎手】    "), LinkPersonName(horse.OUKisi.KCName.view()), kTagJockey);
  if (!TrimBlanks(horse.OUChok.KCName.view()).empty()) {
    add(SJ(u8"&3: 【調教師】 "), LinkPersonName(horse.OUChok.KCName.view()), kTagTrainer);
  }
  add(SJ(u8"&4: 【種牡馬】 "), StripSpaces(horse.OUFName.view(), 36), kTagSire);
  add(SJ(u8"&5: 【母馬】    "), StripSpaces(horse.OUMName.view(), 36), kTagDam);
  add(SJ(u8"&6: 【母父馬】 "), StripSpaces(horse.OUMFName.view(), 36), kTagBroodmareSire);
  if (!TrimBlanks(horse.OUOwnrName).empty()) add(SJ(u8"&7: 【馬主】    "), horse.OUOwnrName, kTagOwner);
  add(SJ(u8"&8: 【生産者】 "), horse.OUBrdrName, kTagBreeder);
  add(SJ(u8"&9: 【血統名】 "), PedigreeName(horse), kTagPedigreeName);
  return items;
}

UmaKettoMenu BuildKettoMenu(const O_UD& horse, const KettoMenuIn& in) {
  UmaKettoMenu m;
  m.gridItems = in.onGrid;
  // Without a text the captions built from it stay empty, while the horse, jockey, trainer, owner
  // and breeder items further down are still filled.
  if (!in.text.empty()) {
    const std::string x = MemoKeyText(in.text);
    m.memoKey = x;
    m.memoKind = in.tag;
    m.extraText = DoubleAmpersands(x) + SJ(u8" のメモファイルを開く");
    if (in.extFileExists) m.extraData = x + SJ(u8" の外部ファイルを開く");
    if (in.tag == kTagHorse) {
      m.pedigreeName = PedigreeName(horse);
      if (in.pedigreeFileExists && !m.pedigreeName.empty()) {
        m.extraData2 = m.pedigreeName + SJ(u8" の外部ファイルを開く");
      }
    }
    m.copy = x + SJ(u8" をクリップボードにコピー(&C)");
    m.newColumnAtFixedCol = true;
    // Tag 0 is the jockey, for whom this item stays hidden.
    if (in.tag != 0) m.toSuma = x + SJ(u8" をキーとして馬データ検索を開く");
  }
  m.delCheckUma = in.checkHorse;
  m.entryCheckUma = in.checkHorse ? SJ(u8"チェック馬Typeを変更する") : SJ(u8"チェック馬に登録する");
  const std::string n = ExpandZenkakuSpaces(TrimBlanks(horse.OUIndex.UXName.view()));
  m.kettoHyo = n + SJ(u8" の血統表の表示");
  m.brother = n + SJ(u8" の兄弟馬の検索");
  m.brotherX = n + SJ(u8" の兄弟馬の検索(未登録馬も含む)");

  // A run counts only when the menu was opened on the grid. On the grid without a selected run the
  // menu falls back to the card runner's jockey, as it does on the header.
  const OS_UD* r = in.onGrid ? in.run : nullptr;
  if (r == nullptr) {
    if (in.cardMode && horse.OUKisi.KCCode >= 1) {
      const std::string k = LinkPersonName(horse.OUKisi.KCName.view());
      m.kisiData = k + SJ(u8" の騎手データ");
      m.kisiDlog = k + SJ(u8" の騎手戦歴");
    }
  } else {
    if (r->OSKisi.KCCode >= 1 && !TrimBlanks(r->OSKisi.KCName.view()).empty()) {
      const std::string k = LinkPersonName(r->OSKisi.KCName.view());
      m.kisiData2 = k + SJ(u8" の騎手データ");
      m.kisiDlog2 = k + SJ(u8" の騎手戦歴");
    }
    m.hanroThis = true;
    m.raceLinks = true;
    // Track 11 and distance 1600 add "111600" after the month and day.
    m.raceLinkKey = RunRaceKey(*r) + r->OSMonth.str() + r->OSDay.str() +
                    StrFormat("%2.2d%4.4d", r->OSTrackCD, r->OSKyori);
  }

  // 0 is a valid place on the check list, so only a negative number means absent.
  const bool found = in.checkListFound >= 0;
  // Fills either the remove and change captions or the register caption, never both. The view may
  // point at a temporary string made for the call, so the name is copied first.
  auto check = [&](std::string_view name, const std::string& entry, const std::string& del,
                   const std::string& change) {
    const std::string nm(name);
    if (found) {
      m.deleteCheck = nm + del;
      m.changeCheck = nm + change;
    } else {
      m.entryCheck = nm + entry;
    }
  };
  switch (in.tag) {
    case kTagSire:
    case kTagBroodmareSire:
      check(in.tag == kTagSire ? TrimBlanks(horse.OUFName.view()) : TrimBlanks(horse.OUMFName.view()),
            SJ(u8" をチェック種牡馬に登録する"), SJ(u8" をチェック種牡馬から外す"), SJ(u8" のチェック種牡馬のタイプを変更する"));
      // Tells the sire from the broodmare sire, which share the same captions. Owner and breeder
      // leave it at 0.
      m.checkTag = in.tag == kTagSire ? 0 : 1;
      break;
    case kTagOwner:
      check(DoubleAmpersands(horse.OUOwnrName), SJ(u8" をチェック馬主に登録する"), SJ(u8" をチェック馬主から外す"),
            SJ(u8" のチェック馬主のタイプを変更する"));
      break;
    case kTagBreeder:
      check(DoubleAmpersands(horse.OUBrdrName), SJ(u8" をチェック生産者に登録する"), SJ(u8" をチェック生産者から外す"),
            SJ(u8" のチェック生産者のタイプを変更する"));
      break;
    default: break;
  }
  if (horse.OUChok.KCCode > 0) {
    const std::string t = LinkPersonName(horse.OUChok.KCName.view());
    m.chokData = t + SJ(u8" の調教師データ");
    m.chokDlog = t + SJ(u8" の調教師戦歴");
  }
  if (horse.OUOwnrCode > 0) m.dispOwner = DoubleAmpersands(horse.OUOwnrName) + SJ(u8" の馬主データ");
  if (horse.OUIndex.UXBrdrCode > 0) m.dispBreeder = horse.OUBrdrName + SJ(u8" の生産者データ");
  return m;
}

}  // namespace zelq
