// Single items of a horse as text, from its horse record or, without one,
// from its index entry and the masters.
#include <cstdio>

#include "store/store_state.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/width_convert.h"
#include "store/horse_rows_part.h"

namespace zelq {
namespace {

std::string Format(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

namespace Um = jv::Um;

// The item from the horse record.
std::string FromRecord(std::string_view bytes, int kind) {
  const jv::UmView um(bytes);
  switch (kind) {
    case 0: return ZenkakuNameText(um[Um::BreederName], 18);
    case 1: return ZenkakuNameText(um[Um::BanusiName], 18);
    case 2: return std::string(um[Um::KeiroCD]);
    case 3: return std::string(um.Text(Um::BirthDate.Part(2, 6)));  // yymmdd
    case 4: return std::string(um.Text(Um::SanchiName.Part(0, 12)));
    case 5: return std::string(um.Text(Um::Syotai.Part(0, 10)));
    // Ancestors: sire 0, dam 1, dam's sire 4, second dam 5.
    case 6: return ZenkakuToHankakuN(um.Text(Um::Ketto3Bamei, 0), 36);
    case 7: return ZenkakuToHankakuN(um.Text(Um::Ketto3Bamei, 1), 36);
    case 8: return ZenkakuToHankakuN(um.Text(Um::Ketto3Bamei, 4), 36);
    case 9: return ZenkakuToHankakuN(um.Text(Um::Ketto3Bamei, 5), 36);
    // Money in 100 yen: the first eight of nine digits.
    case 10: return std::string(um.Text(Um::RuikeiHonsyoHeiti.Part(0, 8)));
    case 11: return std::string(um.Text(Um::RuikeiFukaHeichi.Part(0, 8)));
    case 12: return std::string(um.Text(Um::RuikeiSyutokuHeichi.Part(0, 8)));
    case 13: return std::string(um.Text(Um::RuikeiSyutokuSyogai.Part(0, 8)));
    default: return {};
  }
}

// The item from the index entry and the masters.
std::string FromEntry(const UmaIndexEntry& e, int kind) {
  StoreState& vlm = Store();
  switch (kind) {
    case 0: return ZenkakuNameText(vlm.GetBreederName(e.UXBrdrCode), 70);
    case 1: return ZenkakuNameText(vlm.GetOwnerName(e.UXOwnrCode), 64);
    case 2: return Format("%2.2d", e.UXKeiro);
    case 3: return std::string(e.UXCode.view().substr(0, 2)) + e.UXBirth.str();
    case 6: return ZenkakuToHankakuN(vlm.GetHanshokuName(e.UXKtF1Code, 1), 36);
    case 7: return ZenkakuToHankakuN(vlm.GetHanshokuName(e.UXKtM1Code, 2), 36);
    case 9: return ZenkakuToHankakuN(vlm.GetHanshokuName(e.UXKtM2Code, 2), 36);
    case 10: return Format("%8.8d", e.UXHonsho * 10);
    default: return {};
  }
}

// The code of an item whose name is unknown, in brackets.
std::string EntryCode(const UmaIndexEntry& e, int kind) {
  switch (kind) {
    case 0: return Format("(%1d)", e.UXBrdrCode);
    case 1: return Format("(%1d)", e.UXOwnrCode);
    case 6: return Format("(%1d)", e.UXKtF1Code);
    case 7: return Format("(%1d)", e.UXKtM1Code);
    case 9: return Format("(%1d)", e.UXKtM2Code);
    default: return {};
  }
}

// The record's code of a name item, in brackets; empty for other items.
std::string RecordCode(std::string_view bytes, int kind) {
  const jv::UmView um(bytes);
  std::string_view value;
  switch (kind) {
    case 0: value = um[Um::BreederCode]; break;
    case 1: value = um[Um::BanusiCode]; break;
    case 6: value = um.Text(Um::Ketto3HansyokuNum, 0); break;
    case 7: value = um.Text(Um::Ketto3HansyokuNum, 1); break;
    case 8: value = um.Text(Um::Ketto3HansyokuNum, 4); break;
    case 9: value = um.Text(Um::Ketto3HansyokuNum, 5); break;
    default: return {};
  }
  std::string code = "(";
  code += value;
  code += ')';
  return code;
}

bool IsBlank(std::string_view text) { return StripSpaces(text, text.size()).empty(); }

}  // namespace

std::string HorseRowsPart::GetUmaItemText(const UmaIndexEntry& given, int kind) {
  // A horse that is not found keeps the caller's entry for the fallbacks
  // (the search blanks the entry it searches with).
  UmaIndexEntry entry = given;
  StoreState& vlm = Store();
  if (given.UXPtr < 0) {
    UmaIndexEntry found = given;
    if (vlm.FindHorseByPedigreeNo(found) >= 0) entry = found;
  }
  std::string um;
  if (!vlm.ReadUmaRecord(entry, um)) um.clear();
  std::string text = um.empty() ? std::string() : FromRecord(um, kind);
  const bool fallback = (kind >= 0 && kind <= 3) || kind == 6 || kind == 7 || kind == 9 || kind == 10;
  if (fallback && IsBlank(text)) {
    text = FromEntry(entry, kind);
    if (IsBlank(text)) text = EntryCode(entry, kind);
  }
  if (!um.empty() && (IsBlank(text) || text == "(0)")) {
    const std::string code = RecordCode(um, kind);
    if (!code.empty()) text = code;
  }
  return text;
}

}  // namespace zelq
