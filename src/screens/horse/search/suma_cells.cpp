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

namespace zelq {
namespace {

bool SumaUnregistered(const TXuma& h) { return h.Status == kSumaNamedFoal || h.Status == kSumaFoal; }

// The mark character, the name and its rest.
std::string SumaNameText(const TXuma& h) {
  std::string text(1, h.UXMark == '\0' ? ' ' : h.UXMark);
  const bool rest = !TrimView(h.NameRest).empty();
  if (h.UXName.empty()) return text + h.NameRest;
  text += h.UXName.view();
  if (rest) text += h.NameRest;
  return text;
}

// A prize of 0: " 未出走" for a registered horse that never ran,
// "(未登録)" for an unregistered one.
std::string SumaPrizeText(const TXuma& h, std::string text, bool zero) {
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
  const auto& dosu = h.Dosu[static_cast<size_t>(dosuSet >= 0 && dosuSet < kSumaDosuGroups ? dosuSet : 0)];
  switch (item) {
    case 0:
      if (rowNumbers) return StrFormat("%5d", row);
      return (h.Mark & 1) != 0 ? SJ(u8"★") : std::string();
    case 1:
    case 34: return SumaNameText(h);
    case 3: return std::string(SexName(h.UXSex)) + StrFormat("%2d", UmaAgeNow(key));
    case 4:
      if (h.UXChokCode > 0) return std::string(ShozokuMark(h.Chok.KCArea)) + std::string(TrimView(h.Chok.KCName.view()));
      return SumaUnregistered(h) ? SJ(u8"  (未登録)") : std::string();
    case 5: return h.FatherName;
    case 6: return h.MotherName;
    case 7: return h.MFatherName;
    case 8: return h.MMotherName;
    case 9: return h.MMFatherName;
    case 10: return std::string(CoatColorName(h.UXKeiro));
    case 11: return SumaPrizeText(h, StrFormat("%7d", h.Shutoku), h.Shutoku == 0);
    case 12: return SumaPrizeText(h, StrFormat("%7d", h.Honsho), h.Honsho == 0);
    case 13: return JoinBytesDash(dosu, 4, 2);
    case 14: return StrFormat("%3d", dosu[0] + dosu[1] + dosu[2] + dosu[3]);
    case 15: return h.OwnerName;
    case 16: return h.BreederName;
    case 17: return h.BirthPlace;
    case 18: return h.BirthDate.substr(0, 4);
    case 19:
      if (h.BirthDate.size() < 8) return {};
      return StrFormat("%2d", StrToIntZ(h.BirthDate.substr(4, 2))) + SJ(u8"月") +
             StrFormat("%2d", StrToIntZ(h.BirthDate.substr(6, 2))) + SJ(u8"日");
    case 20: return Date6ToDotText(h.MakeDate);
    case 21: return UmaKeyToKettoNum(key);
    case 22: return Date8ToDotText(h.EntryDate);
    case 23: return SumaStatusText(h.Status, false);
    case 24: return Date8ToDotText(h.DeleteDate);
    case 29: return SumaStatusText(h.Status, true);
    case 30: return h.MMMotherName;
    case 39: return StrFormat(" %6.6d", h.UXOwnrCode);
    case 42: return h.EnglishName;
    case 56: return StrFormat("%8.8d", h.UXKtF1Code);
    case 57: return StrFormat("%8.8d", h.UXKtM1Code);
    case 58: return StrFormat("%8.8d", h.MFatherCode);
    case 59: return StrFormat("%8.8d", h.UXKtM2Code);
    case 60: return StrFormat("%8.8d", h.MMFatherCode);
    case 61: return StrFormat("%8.8d", h.UXKtM3Code);
    case 63: return std::string(SexName(h.UXSex));
    case 64: return StrFormat("%2d", UmaAgeNow(key));
    case 65:
    case 69: return h.WorkData;
    case 66: return SumaPrizeText(h, StrFormat("%7.1f", h.Fukasho / 10.0), h.Fukasho == 0);
    case 67: {
      const auto& jump = h.Dosu[4];
      if (h.ShutokuJump == 0 && jump[0] + jump[1] + jump[2] + jump[3] == 0) return {};
      return StrFormat("%7d", h.ShutokuJump);
    }
    case 68: return StrFormat("%5d", h.LoadNo);
    case 82: return h.FMFatherName;
    case 84: return StrFormat("%8.8d", h.FMFatherCode);
    default: return {};
  }
}

}  // namespace zelq
