/*
 * Formats the values already held in a horse entry as fixed-width Shift-JIS cell texts.
 * SumaCellText picks the format by item and hands names, prizes and states to the helpers above
 * it. It changes nothing in the entry and loads nothing; an item it does not know gives an empty
 * text, which SumaCellOf may fill afterwards. Some colour rules in suma_cell_model.cpp compare or
 * parse these texts, so widths and separators are part of the contract.
 */
#include "screens/horse/search/suma_cells.h"

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "screens/horse/search/suma_items.h"

namespace zelq {
namespace {

// The same test as CellUnregistered in suma_cell_model.cpp; the two must stay equal for wording
// and colours to agree.
bool SumaUnregistered(const TXuma& h) { return h.Status == kSumaNamedFoal || h.Status == kSumaFoal; }

// The mark character, the name and its rest.
std::string SumaNameText(const TXuma& h) {
  // A mark of NUL becomes a blank, so the name starts in the same column with or without a mark
  // and no NUL enters the text.
  std::string text(1, h.UXMark == '\0' ? ' ' : h.UXMark);
  const bool rest = !TrimView(h.NameRest).empty();
  // A horse without a registered name shows NameRest alone, after the mark column.
  if (h.UXName.empty()) return text + h.NameRest;
  text += h.UXName.view();
  if (rest) text += h.NameRest;
  return text;
}

// A prize of 0: " 未出走" for a registered horse that never ran,
// "(未登録)" for an unregistered one.
std::string SumaPrizeText(const TXuma& h, std::string text, bool zero) {
  // The order of the tests decides the wording: an unregistered horse is named as such even though
  // it has no runs either. A zero prize with at least one run in set 0 keeps its formatted number.
  if (!zero) return text;
  if (SumaUnregistered(h)) return SJ(u8"(未登録)");
  const auto& all = h.Dosu[0];
  if (all[0] + all[1] + all[2] + all[3] == 0) return SJ(u8" 未出走");
  return text;
}

std::string SumaStatusText(uint8_t status, bool shortForm) {
  switch (status) {
    case kSumaAtCentre: return shortForm ? SJ(u8"在") : SJ(u8"在厩");
    case kSumaAway: return shortForm ? SJ(u8"不") : SJ(u8"不在");
    case kSumaDeleted: return shortForm ? SJ(u8"抹") : SJ(u8"抹消");
    case kSumaNamedFoal:
    case kSumaFoal: return shortForm ? SJ(u8"未") : SJ(u8"未登");
    default: return shortForm ? std::string("--") : SJ(u8"不明");
  }
}

}  // namespace

std::string SumaCellText(const TXuma& h, int item, int row, bool rowNumbers, int dosuSet) {
  const std::string key(h.UXCode.view());
  // A set outside the valid range falls back to set 0, so -1 shows the same counts as 0 and the
  // array is never indexed out of bounds.
  const auto& dosu = h.Dosu[static_cast<size_t>(dosuSet >= 0 && dosuSet < kSumaDosuGroups ? dosuSet : 0)];
  switch (item) {
    case kSumaItemRowNo:
      if (rowNumbers) return StrFormat("%5d", row);
      return (h.Mark & 1) != 0 ? SJ(u8"★") : std::string();
    case kSumaItemHorseName:
    case kSumaItemHorseNameS: return SumaNameText(h);
    // The age is worked out from the horse's key on each call and is not stored in the entry.
    case kSumaItemSexAge: return std::string(SexName(h.UXSex)) + StrFormat("%2d", UmaAgeNow(key));
    case kSumaItemTrainer:
      if (h.UXChokCode > 0) return std::string(ShozokuMark(h.Chok.KCArea)) + std::string(TrimView(h.Chok.KCName.view()));
      return SumaUnregistered(h) ? SJ(u8"  (未登録)") : std::string();
    case kSumaItemSire: return h.FatherName;
    case kSumaItemDam: return h.MotherName;
    case kSumaItemDamSire: return h.MFatherName;
    case kSumaItemDamDam: return h.MMotherName;
    case kSumaItemDamDamSire: return h.MMFatherName;
    case kSumaItemColour: return std::string(CoatColorName(h.UXKeiro));
    case kSumaItemEarnedPrize: return SumaPrizeText(h, StrFormat("%7d", h.Shutoku), h.Shutoku == 0);
    case kSumaItemMainPrize: return SumaPrizeText(h, StrFormat("%7d", h.Honsho), h.Honsho == 0);
    case kSumaItemRecord: return JoinBytesDash(dosu, 4, 2);
    case kSumaItemRecordRuns: return StrFormat("%3d", dosu[0] + dosu[1] + dosu[2] + dosu[3]);
    case kSumaItemOwner: return h.OwnerName;
    case kSumaItemBreeder: return h.BreederName;
    case kSumaItemBirthPlace: return h.BirthPlace;
    // substr from position 0 is valid on an empty string as well, so a missing birth date gives an
    // empty year.
    case kSumaItemBirthYear: return h.BirthDate.substr(0, 4);
    case kSumaItemBirthday:
      // Month and day are cut from positions 4 and 6, and substr throws when its start lies past
      // the end. "20190403" gives month 4 and day 3, each padded to two places.
      if (h.BirthDate.size() < 8) return {};
      return StrFormat("%2d", StrToIntZ(h.BirthDate.substr(4, 2))) + SJ(u8"月") +
             StrFormat("%2d", StrToIntZ(h.BirthDate.substr(6, 2))) + SJ(u8"日");
    case kSumaItemCreatedDate: return Date6ToDotText(h.MakeDate);
    case kSumaItemKettoNum: return UmaKeyToKettoNum(key);
    case kSumaItemRegisteredDate: return Date8ToDotText(h.EntryDate);
    case kSumaItemState: return SumaStatusText(h.Status, false);
    case kSumaItemDeletedDate: return Date8ToDotText(h.DeleteDate);
    case kSumaItemStateS: return SumaStatusText(h.Status, true);
    case kSumaItemDamDamDam: return h.MMMotherName;
    // The precision pads with zeros: code 123 becomes 000123 after a leading blank. The
    // eight-digit codes below work the same way.
    case kSumaItemOwnerCode: return StrFormat(" %6.6d", h.UXOwnrCode);
    case kSumaItemRomanName: return h.EnglishName;
    case kSumaItemSireCode: return StrFormat("%8.8d", h.UXKtF1Code);
    case kSumaItemDamCode: return StrFormat("%8.8d", h.UXKtM1Code);
    case kSumaItemDamSireCode: return StrFormat("%8.8d", h.MFatherCode);
    case kSumaItemDamDamCode: return StrFormat("%8.8d", h.UXKtM2Code);
    case kSumaItemDamDamSireCode: return StrFormat("%8.8d", h.MMFatherCode);
    case kSumaItemDamDamDamCode: return StrFormat("%8.8d", h.UXKtM3Code);
    case kSumaItemSex: return std::string(SexName(h.UXSex));
    case kSumaItemAge: return StrFormat("%2d", UmaAgeNow(key));
    case kSumaItemWorkData:
    case kSumaItemWorkDataS: return h.WorkData;
    case kSumaItemAddedPrize:
      // The added prize is held in tenths, so 1234 is shown as 123.4. The zero test uses the
      // stored integer, not the rounded text.
      return SumaPrizeText(h, StrFormat("%7.1f", h.Fukasho / 10.0), h.Fukasho == 0);
    case kSumaItemJumpEarnedPrize: {
      const auto& jump = h.Dosu[4];
      // Blank only when there is neither jump prize nor a run in set 4; a horse with jump runs but
      // no prize shows 0.
      if (h.ShutokuJump == 0 && jump[0] + jump[1] + jump[2] + jump[3] == 0) return {};
      return StrFormat("%7d", h.ShutokuJump);
    }
    case kSumaItemLoadOrder: return StrFormat("%5d", h.LoadNo);
    case kSumaItemSireDamSire: return h.FMFatherName;
    case kSumaItemSireDamSireCode: return StrFormat("%8.8d", h.FMFatherCode);
    default: return {};
  }
}

}  // namespace zelq
