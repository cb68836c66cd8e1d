// The list entry of a horse from its horse or offspring record, read through
// the records' layouts (foundation/jv_layouts_master.h).
#include "screens/horse/search/suma_txuma.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

namespace Um = jv::Um;
namespace Sk = jv::Sk;

// Ancestors in the three-generation block of both records: sire, dam, dam's
// sire, dam's dam, dam's dam's sire, dam's dam's dam, sire's dam's sire.
constexpr int kSumaSire = 0, kSumaDam = 1, kSumaDamSire = 4, kSumaSecondDam = 5, kSumaSireDamSire = 8,
              kSumaSecondDamSire = 12, kSumaThirdDam = 13;

std::string SumaCut(std::string_view text, size_t n) { return std::string(text.substr(0, SjisBoundary(text, n))); }

// A pedigree name, or "(" + its 8-digit breeding number + ")" when blank.
std::string SumaAncestorName(jv::UmView um, int i) {
  std::string name = ZenkakuFieldText(um.Text(Um::Ketto3Bamei, i), 36);
  // Number 12345 becomes "(00012345)".
  if (name.empty()) name = StrFormat("(%8.8d)", um.Int(Um::Ketto3HansyokuNum, i));
  return name;
}

// First, second, third and unplaced (4th, 5th and out) of a 3-digit group.
std::array<int, 4> SumaPlacings(jv::UmView um, const jv::Field<jv::UmKind>& f) {
  std::array<int, 4> c{};
  // Entries from the fourth on are added into the last slot: 2, 1, 0, 3, 0, 4 becomes 2, 1, 0, 7.
  for (int k = 0; k < f.count; ++k) c[static_cast<size_t>(std::min(k, 3))] += um.Int(f, k);
  return c;
}

std::array<int, 4> SumaAdd(const std::array<int, 4>& a, const std::array<int, 4>& b) {
  std::array<int, 4> c{};
  for (size_t i = 0; i < 4; ++i) c[i] = a[i] + b[i];
  return c;
}

// Counts are kept in bytes.
void SumaSetDosu(TXuma& horse, int group, const std::array<int, 4>& c) {
  // Sums are made in int and narrowed here to the low byte, so 260 would be stored as 4.
  for (size_t i = 0; i < 4; ++i) horse.Dosu[static_cast<size_t>(group)][i] = static_cast<uint8_t>(c[i] & 0xFF);
}

uint8_t SumaStatusOf(jv::UmView um) {
  // Tested first, so a deregistered horse gets this status whatever its ZaikyuFlag says.
  if (um.Char(Um::DelKubun) == '1') return kSumaDeleted;
  switch (um.Char(Um::ZaikyuFlag)) {
    case '1': return kSumaAtCentre;
    case '0': return kSumaAway;
    default: return kSumaOther;
  }
}

// "$" foreign-bred by symbol code; "*" when the sire's name begins with a
// Latin letter and the dam's does not.
char SumaNameMark(jv::UmView um) {
  if (IsForeignBredSymbol(static_cast<uint8_t>(um.Int(Um::UmaKigoCD)))) return '$';
  const auto latin = [&](int i) {
    const std::string_view n = um.Text(Um::Ketto3Bamei, i);
    const unsigned char c = n.empty() ? 0 : static_cast<unsigned char>(n[0]);
    // Double-byte names start with a lead byte above 0x7A and an empty name counts as 0, so
    // neither passes as Latin. The range also takes in the few signs between Z and a.
    return c >= 0x41 && c <= 0x7A;
  };
  return latin(kSumaSire) && !latin(kSumaDam) ? '*' : ' ';
}

// The breeding numbers of the ancestors a row keeps, by their pedigree slot;
// UM and SK records hold them in the same slots.
template <class CodeOf>
void SetAncestorCodes(TXuma& horse, CodeOf code) {
  // Both Fill functions come through here with their own lookup, which keeps the slot-to-field
  // mapping in one place.
  horse.UXKtF1Code = code(kSumaSire);
  horse.UXKtM1Code = code(kSumaDam);
  horse.MFatherCode = code(kSumaDamSire);
  horse.UXKtM2Code = code(kSumaSecondDam);
  horse.MMFatherCode = code(kSumaSecondDamSire);
  horse.UXKtM3Code = code(kSumaThirdDam);
  horse.FMFatherCode = code(kSumaSireDamSire);
}

}  // namespace

// The entry should arrive zeroed, since several fields, among them RaceCount, ParentAges and
// SaleMarket, are not set here, and NameRest is set only when there is something to put in it.
// Ancestor names come from the record itself, the trainer through Vlm() by code.
bool FillFromHorseRecord(std::string_view record, TXuma& horse) {
  if (!record.starts_with("UM")) return false;
  const jv::UmView um(record);
  horse.UXMark = SumaNameMark(um);
  horse.Mark = 0;
  const std::string name = ZenkakuFieldText(um[Um::Bamei], 36);
  horse.UXName = SumaCut(name, 18);
  // UXName keeps the first 18 bytes of the 36-byte name; what lies beyond goes into NameRest, so
  // the full name is the two joined.
  const std::string rest = StripSpaces(um.Text(Um::Bamei.Part(18, 18)), 18);
  if (!rest.empty()) horse.NameRest = rest;
  // The key is the ten-digit number without its first two digits: 2015104567 gives 15104567. The
  // work-data import shortens ten-digit keys the same way.
  horse.UXCode = um.Text(Um::KettoNum.Part(2, 8));
  horse.UXSex = static_cast<uint8_t>(um.Int(Um::SexCD));
  std::string english(TrimView(um[Um::BameiEng]));
  if (const size_t at = english.find("(JPN)"); at != std::string::npos) english.erase(at, 5);
  horse.EnglishName = english;
  horse.FatherName = SumaAncestorName(um, kSumaSire);
  horse.MotherName = SumaAncestorName(um, kSumaDam);
  horse.MFatherName = SumaAncestorName(um, kSumaDamSire);
  horse.MMotherName = SumaAncestorName(um, kSumaSecondDam);
  horse.MMFatherName = SumaAncestorName(um, kSumaSecondDamSire);
  horse.MMMotherName = SumaAncestorName(um, kSumaThirdDam);
  horse.FMFatherName = SumaAncestorName(um, kSumaSireDamSire);
  SetAncestorCodes(horse, [&um](int slot) { return um.Int(Um::Ketto3HansyokuNum, slot); });
  horse.UXKeiro = static_cast<uint8_t>(um.Int(Um::KeiroCD));
  horse.Chok = Vlm().GetChokByCodeStr(um[Um::ChokyosiCode]);
  horse.UXChokCode = um.Int(Um::ChokyosiCode);
  // Money fields hold 9 digits of 100 yen: the first 7 are 10,000 yen, the
  // first 8 are 1,000 yen.
  const auto man = [&](const jv::Field<jv::UmKind>& f) { return um.Int(f.Part(0, 7)); };
  // Digits past the cut are dropped, not rounded: 001234567 is 12345 in 10,000 yen and 123456 in
  // 1,000 yen.
  const auto sen = [&](const jv::Field<jv::UmKind>& f) { return um.Int(f.Part(0, 8)); };
  horse.Shutoku = man(Um::RuikeiSyutokuHeichi);
  horse.ShutokuJump = man(Um::RuikeiSyutokuSyogai);
  // Flat and jump money are cut to whole units before the addition, so the sum can be one unit
  // less than the exact total cut once.
  horse.Honsho = man(Um::RuikeiHonsyoHeiti) + man(Um::RuikeiHonsyoSyogai);
  horse.Fukasho = sen(Um::RuikeiFukaHeichi) + sen(Um::RuikeiFukaSyogai);
  horse.OwnerName = ZenkakuNameText(um[Um::BanusiName], 64);
  horse.UXOwnrCode = um.Int(Um::BanusiCode);
  horse.BreederName = ZenkakuNameText(um[Um::BreederName], 70);
  horse.UXBrdrCode = um.Int(Um::BreederCode);
  horse.BirthPlace = ZenkakuNameText(um[Um::SanchiName], 24);
  horse.BirthDate = um[Um::BirthDate];
  horse.MakeDate = um.Text(Um::MakeDate.Part(2, 6));
  horse.EntryDate = um[Um::RegDate];
  horse.DeleteDate = um[Um::DelDate];
  horse.Kigou = static_cast<uint8_t>(um.Int(Um::UmaKigoCD));
  const auto turf = SumaAdd(SumaAdd(SumaPlacings(um, Um::ChakuSibaChoku), SumaPlacings(um, Um::ChakuSibaMigi)),
                            SumaPlacings(um, Um::ChakuSibaHidari));
  const auto dirt = SumaAdd(SumaAdd(SumaPlacings(um, Um::ChakuDirtChoku), SumaPlacings(um, Um::ChakuDirtMigi)),
                            SumaPlacings(um, Um::ChakuDirtHidari));
  SumaSetDosu(horse, 0, SumaPlacings(um, Um::ChakuSogo));
  // Flat runs are derived as turf plus dirt, while groups 0 and 4 are read straight from the
  // record. The group numbers must follow the order described at kSumaDosuGroups.
  SumaSetDosu(horse, 1, SumaAdd(turf, dirt));
  SumaSetDosu(horse, 2, turf);
  SumaSetDosu(horse, 3, dirt);
  SumaSetDosu(horse, 4, SumaPlacings(um, Um::ChakuSyogai));
  horse.Status = SumaStatusOf(um);
  // Resets the placeholders that mark values not yet looked up, so results of an earlier horse in
  // this entry are not taken for the new one's.
  horse.Silks = horse.SaleText = horse.NameMeaning = horse.SiblingCache = "-";
  horse.SiblingValue = -1;
  return true;
}

// Unlike a horse record, this one supplies ancestor numbers, and the names are looked up through
// Vlm(), so the result depends on the breeding data there. The horse's own name is settled last
// because its fallback uses MotherName and UXCode.
bool FillFromOffspringRecord(std::string_view record, const KCRecord& blankTrainer, TXuma& horse) {
  if (!record.starts_with("SK")) return false;
  const jv::SkView sk(record);
  TVLM& v = Vlm();
  horse.UXMark = 'x';
  const char kubun = sk.Char(Sk::SankuMochiKubun);
  // Other values leave no flag set.
  horse.UXFlag = kubun == '1' ? kSumaBroughtIn : kubun == '3' ? kSumaForeignBred : 0;
  horse.UXCode = sk.Text(Sk::KettoNum.Part(2, 8));
  horse.UXSex = static_cast<uint8_t>(sk.Int(Sk::SexCD));
  horse.UXKeiro = static_cast<uint8_t>(sk.Int(Sk::KeiroCD));
  horse.UXPtr = kUXPtrNone;
  // Has to run before the lookups below, which read the codes it stores.
  SetAncestorCodes(horse, [&sk](int slot) { return sk.Int(Sk::HansyokuNum, slot); });
  // Stallions are breeding kind 1, mares kind 2.
  const auto bred = [&](int number, int kind) { return ZenkakuFieldText(v.GetHanshokuName(number, kind), 36); };
  horse.FatherName = bred(horse.UXKtF1Code, 1);
  horse.MotherName = bred(horse.UXKtM1Code, 2);
  horse.MFatherName = bred(horse.MFatherCode, 1);
  horse.MMotherName = bred(horse.UXKtM2Code, 2);
  horse.MMFatherName = bred(horse.MMFatherCode, 1);
  horse.MMMotherName = bred(horse.UXKtM3Code, 2);
  horse.FMFatherName = bred(horse.FMFatherCode, 1);
  horse.Chok = blankTrainer;
  horse.UXBrdrCode = sk.Int(Sk::BreederCode);
  horse.BreederName = ZenkakuNameText(v.GetBreederName(horse.UXBrdrCode), 70);
  horse.BirthPlace = ZenkakuNameText(sk[Sk::SanchiName], 24);
  horse.BirthDate = sk[Sk::BirthDate];
  horse.MakeDate = sk.Text(Sk::MakeDate.Part(2, 6));
  // Provisional; changed to kSumaNamedFoal below when the name-meaning data supplies a name.
  horse.Status = kSumaFoal;
  const std::string key(horse.UXCode.view());
  const std::string named = v.GetUmaNameMeaning(key, 4, {});
  if (!TrimView(named).empty()) {
    horse.UXName = SumaCut(ZenkakuFieldText(named, 36), 18);
    horse.Status = kSumaNamedFoal;
  } else if (!horse.MotherName.empty()) {
    // An unnamed foal is listed by its dam and the two leading key digits, its birth year: key
    // 21105678 gives the dam's half-width name, の and 21. UXName stays empty, so NameRest holds
    // the whole label.
    horse.NameRest = ZenkakuToHankaku(horse.MotherName) + SJ(u8"の") + key.substr(0, 2);
  } else {
    // With no dam name either, the key itself is shown, as "(21105678)".
    horse.NameRest = "(" + key + ")";
  }
  horse.SaleText = horse.NameMeaning = horse.SiblingCache = "-";
  horse.SiblingValue = -1;
  return true;
}

}  // namespace zelq
