// The commands on a cell of the sibling search (bro_list.h): the pop-up
// menu's captions and what "馬データの表示" opens for a cell.
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/siblings/bro_list.h"

namespace zelq {

// The row's items and the generation's items are decided separately. A click with no valid row can
// still offer the generation items of a searched age column, and a row cell outside such a column
// offers only the row's.
BroPopup BroList::PopupCaptions(int r, int col) const {
  BroPopup p;
  if (r >= 0 && r < Count()) {
    const TBrotherListTable& row = Row(r);
    const std::string prefix =
        Mode == kBroOffspring ? row.damName + SJ(u8" の産駒")
                              : ZenkakuFieldText(row.horse.UXName.view(), 36) + SJ(u8" の兄弟馬");
    p.rowItems = true;
    p.suma = prefix + SJ(u8"を馬データ検索で一覧");
    p.dsnk = prefix + SJ(u8"を産駒データで一覧");
    p.dlog = prefix + SJ(u8"の馬グループ戦歴");
    std::string name;
    // Column 1 is the dam, columns 2 to 31 are slots 0 to 29, and column 0 is the horse or, in
    // offspring mode, the dam's sire. An empty slot leaves the name empty, which switches both
    // cell items off below.
    if (col == 1) {
      name = row.damName;
    } else if (col >= 2 && col <= kBroHighestAge) {
      const int k = col - 2;
      if (!row.SlotEmpty(k)) {
        name = ZenkakuFieldText(row.slots[static_cast<size_t>(k)].UXName.view(), 36);
        if (name.empty()) name = SlotDisplayName(r, k);
      }
    } else if (col == 0) {
      name = Mode == kBroOffspring ? row.damSireName : row.horse.UXName.str();
    }
    name = std::string(TrimBlanks(name));
    // In offspring mode column 0 shows the dam's sire, for whom the row holds a name and breeding
    // number but no pedigree key. Horse data is therefore not offered there, while the pedigree
    // table still is.
    p.dispUma = !name.empty() && !(col == 0 && Mode == kBroOffspring);
    p.dispKettoHyo = !name.empty();
    p.dispUmaCaption = name + SJ(u8" の馬データを表示");
    p.kettoHyoCaption = name + SJ(u8" の血統表を表示");
  }
  const std::string g = GenerationPrefix(col);
  // GenerationPrefix is empty for a column that is not a searched age, and that alone keeps these
  // four items hidden.
  if (!g.empty()) {
    p.generation = true;
    p.sumaG = g + SJ(u8"を馬データ検索で一覧");
    p.dsnkG = g + SJ(u8"を産駒データで一覧");
    p.dlogG = g + SJ(u8"の馬グループ戦歴");
    p.hinM = g + SJ(u8"の全種牡馬を血統検索で一覧");
  }
  return p;
}

std::string BroList::RowListName(int r, int kind) const {
  if (kind != 2 || r < 0 || r >= Count()) return {};
  const TBrotherListTable& row = Row(r);
  if (Mode == kBroOffspring) return SJ(u8"母[") + row.damName + "]";
  return ZenkakuFieldText(row.horse.UXName.view(), 36);
}

std::string BroList::DamNumbers() const {
  std::string numbers;
  // Each number takes eight digits, zeros included, so the text stays in step with the rows: dams
  // 1234 and 0 give "0000123400000000".
  for (const TBrotherListTable& row : Rows) numbers += StrFormat("%8.8d", row.DamNo());
  return numbers;
}

std::string BroList::AgeSireNumbers(int col) const {
  std::string numbers;
  // Keeps col - 2 within the 30 slots. Unlike DamNumbers, the loop leaves out missing sires, so
  // positions do not match rows; a sire with two foals in the column appears twice.
  if (col < 2 || col > kBroHighestAge) return numbers;
  for (const TBrotherListTable& row : Rows) {
    const int sire = row.slots[static_cast<size_t>(col - 2)].UXKtF1Code;
    if (sire > 0) numbers += StrFormat("%8.8d", sire);
  }
  return numbers;
}

// Tries the surest key first. For the dam's column that is her stored pedigree number, then the
// one in her breeding record; a search by name comes up only when she has no breeding number
// either. Not const, because a number found is kept in the row.
BroHorseData BroList::CellHorseData(int r, int col) {
  BroHorseData d;
  if (r < 0 || r >= Count() || col < 0 || col > kBroHighestAge) return d;
  TBrotherListTable& row = Row(r);
  if (col == 0) {
    d.action = BroHorseData::kUmaData;
    d.key = row.horse.UXCode.str();
    return d;
  }
  if (col >= 2) {
    const int k = col - 2;
    if (row.SlotEmpty(k)) return d;
    const UmaIndexEntry& slot = row.slots[static_cast<size_t>(k)];
    d.key = slot.UXCode.str();
    // All three markers are negative, so one test separates foals without a master record, which
    // need their display name passed along, from those opened by key alone.
    if (slot.UXPtr < 0) {
      d.action = BroHorseData::kSankuUma;
      d.name = SlotDisplayName(r, k);
    } else {
      d.action = BroHorseData::kUmaData;
    }
    return d;
  }
  if (StrToIntZ(row.damPedigreeNo) > 0) {
    d.action = BroHorseData::kUmaData;
    d.key = row.damPedigreeNo;
    return d;
  }
  if (row.DamNo() == 0) {
    // With neither number known, the name is the last resort. If it does not read as a horse name
    // the action stays kNothing and no message is given.
    if (IsUmaNameWord(row.damName)) {
      d.action = BroHorseData::kNameSearch;
      d.name = row.damName;
      d.message =
          SJ(u8"血統登録番号及び繁殖馬コードがわかりませんので、馬名で検索します\r\n\r\n"
             u8"本馬以外の同名の馬が検索される場合がありますのでご注意ください.");
    }
    return d;
  }
  const std::string hn = Vlm().GetHanshokuRecord(row.DamNo(), 2);
  if (hn.starts_with("HN")) {
    // Drops the first two digits of the ten-digit number: "2019104567" becomes the key "19104567".
    // Once stored, the check further up answers the next call without reading the record again.
    row.damPedigreeNo = std::string(TrimBlanks(jv::HnView(hn)[jv::Hn::KettoNum].substr(2, 8)));
    if (StrToIntZ(row.damPedigreeNo) > 0) {
      d.action = BroHorseData::kUmaData;
      d.key = row.damPedigreeNo;
      return d;
    }
  }
  d.action = BroHorseData::kMessage;
  d.message = BroNoDamNumberMessage();
  return d;
}

}  // namespace zelq
