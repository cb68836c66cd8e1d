// Horse and offspring records decoded into a horse with its runs.
//
// The horse (UM) and offspring (SK) records are read through their layouts
// (foundation/jv_layouts_master.h): the horse key is the pedigree number
// without its first two digits, the make date keeps its last six.
#include "store/horse_rows_part.h"

#include <algorithm>

#include "store/store_state.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/jv_layouts_master.h"
#include "store/horse_row_checks.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "store/run_of_runner_id.h"

namespace zelq {
namespace {

namespace Um = jv::Um;
namespace Sk = jv::Sk;

template <class Kind>
int DigitAt(jv::RecordView<Kind> rec, const jv::Field<Kind>& f) {
  const std::string_view c = rec.Text(f);
  return !c.empty() && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

// The six placing counts (1st to 5th, unplaced) of a field as the four counts
// of a group: 1st, 2nd, 3rd and the rest together.
std::array<int, 4> Placings(jv::UmView um, const jv::Field<jv::UmKind>& f) {
  std::array<int, 4> c{};
  for (int i = 0; i < f.count; ++i) c[static_cast<size_t>(std::min(i, 3))] += um.Int(f, i);
  return c;
}

std::array<int, 4> Sum(std::initializer_list<std::array<int, 4>> groups) {
  std::array<int, 4> c{};
  for (const auto& g : groups) {
    for (size_t i = 0; i < 4; ++i) c[i] += g[i];
  }
  return c;
}

// Counts are kept in 8 bits; larger counts wrap.
void SetDosu(O_UD& horse, int group, const std::array<int, 4>& c) {
  for (size_t i = 0; i < 4; ++i) {
    horse.OUDosu[static_cast<size_t>(group) * 4 + i] = static_cast<uint8_t>(c[i] & 0xFF);
  }
}

void DecodePlacings(jv::UmView um, O_UD& horse) {
  const auto turf = Sum({Placings(um, Um::ChakuSibaChoku), Placings(um, Um::ChakuSibaMigi),
                         Placings(um, Um::ChakuSibaHidari)});
  const auto dirt = Sum({Placings(um, Um::ChakuDirtChoku), Placings(um, Um::ChakuDirtMigi),
                         Placings(um, Um::ChakuDirtHidari)});
  SetDosu(horse, kDosuAll, Placings(um, Um::ChakuSogo));
  SetDosu(horse, kDosuFlat, Sum({turf, dirt}));
  SetDosu(horse, kDosuTurf, turf);
  SetDosu(horse, kDosuDirt, dirt);
  SetDosu(horse, kDosuJump, Placings(um, Um::ChakuSyogai));
  SetDosu(horse, kDosuTurfHeavy, Sum({Placings(um, Um::ChakuSibaOmo), Placings(um, Um::ChakuSibaFuryo)}));
  SetDosu(horse, kDosuDirtHeavy, Sum({Placings(um, Um::ChakuDirtOmo), Placings(um, Um::ChakuDirtFuryo)}));
}

// Weeks since the run before, for the runs from `first` on (newest first, up
// to the end entry); the oldest keeps 0.
void SetIntervals(O_UD& horse, size_t first) {
  std::vector<OS_UD>& runs = horse.OURuns;
  if (first >= runs.size() || IsEndEntry(runs[first])) return;
  int d0 = DateNumYymmdd(RunDate6(runs[first]));
  for (size_t i = first; i + 1 < runs.size() && !IsEndEntry(runs[i + 1]); ++i) {
    const int d1 = DateNumYymmdd(RunDate6(runs[i + 1]));
    runs[i].OSKankaku = d0 != 0 && d1 != 0 && d1 < d0 ? (d0 - d1 + 2) / 7 : 0;
    d0 = d1;
  }
}

// The runs of the horse's history appended, with their intervals.
void AppendRuns(O_UD& horse) {
  const size_t first = horse.OURuns.size();
  Store().AppendUmaRuns(horse.OUIndex.UXCode.view(), horse);
  SetIntervals(horse, first);
}

std::string HanshokuName(int number, int kind) {
  return ZenkakuFieldText(Store().GetHanshokuName(number, kind), 36);
}

}  // namespace

void HorseRowsPart::AppendUmaRuns(std::string_view horseKey, O_UD& horse) {
  std::vector<std::string> ids;
  if (Store().LoadUmaRaceIndex(horseKey, ids) >= 0) {
    std::sort(ids.begin(), ids.end());
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) horse.OURuns.push_back(MakeRunOfRunnerId(*it));
  }
  horse.OURuns.push_back(MakeEndEntry());
}

bool HorseRowsPart::DecodeUmaRecord(std::string_view bytes, O_UD& horse) {
  if (!bytes.starts_with("UM")) return false;
  const jv::UmView um(bytes);
  StoreState& vlm = Store();
  horse.OUMakeDate = um.Text(Um::MakeDate.Part(2, 6));
  horse.OUIndex.UXCode = um.Text(Um::KettoNum.Part(2, 8));
  horse.OUMassyo = DigitAt(um, Um::DelKubun);
  horse.OUTorokuDate = um[Um::RegDate];
  horse.OUMassyoDate = um[Um::DelDate];
  horse.OUBirthday = um[Um::BirthDate];
  // The name's first 18 bytes cut at a character boundary; the rest from
  // where that cut ends.
  horse.OUIndex.UXName = SjisCut(um[Um::Bamei], 18);
  horse.OUBamei2 = StripSpaces(um[Um::Bamei].substr(horse.OUIndex.UXName.size()), 18);
  horse.OUBameiEng = std::string(TrimView(um[Um::BameiEng]));
  const std::string_view stable = um[Um::ZaikyuFlag];
  horse.OUJraStable = stable == "0" ? 2 : stable == "1" ? 1 : 0;
  horse.OUUmaKigo = static_cast<uint8_t>(um.Int(Um::UmaKigoCD));
  horse.OUSex = static_cast<uint8_t>(DigitAt(um, Um::SexCD));
  horse.OUIndex.UXSex = horse.OUSex;
  horse.OUKeiro = static_cast<uint8_t>(um.Int(Um::KeiroCD));
  // Three generations of ancestors: sire 0, dam 1, dam's sire 4, second dam
  // 5, sire's dam's sire 8, second dam's sire 12.
  const auto ancestor = [&](int i) { return ZenkakuFieldText(um.Text(Um::Ketto3Bamei, i), 36); };
  horse.OUFName = ancestor(0);
  horse.OUMName = ancestor(1);
  horse.OUMFCode = um.Int(Um::Ketto3HansyokuNum, 4);
  horse.OUMFName = ancestor(4);
  horse.OUMMName = ancestor(5);
  horse.OUFMFCode = um.Int(Um::Ketto3HansyokuNum, 8);
  horse.OUFMFName = ancestor(8);
  horse.OUMMFCode = um.Int(Um::Ketto3HansyokuNum, 12);
  horse.OUMMFName = ancestor(12);
  horse.OUChok = vlm.GetChokByCodeStr(um[Um::ChokyosiCode]);
  if (horse.OUChok.KCRecNo < 0) horse.OUChok.KCName = um[Um::ChokyosiRyakusyo];
  horse.OUShotai = std::string(um[Um::Syotai]);
  horse.OUIndex.UXBrdrCode = um.Int(Um::BreederCode);
  horse.OUBrdrName = ZenkakuNameText(um[Um::BreederName], 70);
  horse.OUSanti = SjisCut(um[Um::SanchiName], 12);
  horse.OUOwnrCode = um.Int(Um::BanusiCode);
  horse.OUOwnrName = ZenkakuNameText(um[Um::BanusiName], 64);
  // Money in 100 yen: the first eight of nine digits.
  const auto money = [&](const jv::Field<jv::UmKind>& f) { return um.Int(f.Part(0, 8)); };
  horse.OUHonsho = money(Um::RuikeiHonsyoHeiti) + money(Um::RuikeiHonsyoSyogai);
  horse.OUHonshoJ = money(Um::RuikeiHonsyoSyogai);
  horse.OUFukasho = money(Um::RuikeiFukaHeichi) + money(Um::RuikeiFukaSyogai);
  horse.OUShutoku = money(Um::RuikeiSyutokuHeichi);
  horse.OUShutokuJ = money(Um::RuikeiSyutokuSyogai);
  DecodePlacings(um, horse);
  horse.OUIndex.UXPtr = -2;
  horse.OUDecoded = 1;
  AppendRuns(horse);
  SetUmaNameMark(horse);
  return true;
}

bool HorseRowsPart::DecodeSankuRecord(std::string_view bytes, std::string_view name, O_UD& horse) {
  if (!bytes.starts_with("SK")) return false;
  const jv::SkView sk(bytes);
  StoreState& vlm = Store();
  horse.OUMakeDate = sk.Text(Sk::MakeDate.Part(2, 6));
  horse.OUIndex.UXCode = sk.Text(Sk::KettoNum.Part(2, 8));
  horse.OUBirthday = sk[Sk::BirthDate];
  horse.OUSex = static_cast<uint8_t>(DigitAt(sk, Sk::SexCD));
  horse.OUIndex.UXSex = horse.OUSex;
  horse.OUKeiro = static_cast<uint8_t>(sk.Int(Sk::KeiroCD));
  horse.OUIndex.UXKeiro = horse.OUKeiro;
  horse.OUIndex.UXBrdrCode = sk.Int(Sk::BreederCode);
  horse.OUSanti = SjisCut(sk[Sk::SanchiName], 12);
  // Breeding numbers of three generations, in the order of the horse record's.
  horse.OUIndex.UXKtF1Code = sk.Int(Sk::HansyokuNum, 0);
  horse.OUIndex.UXKtM1Code = sk.Int(Sk::HansyokuNum, 1);
  horse.OUMFCode = sk.Int(Sk::HansyokuNum, 4);
  horse.OUIndex.UXKtM2Code = sk.Int(Sk::HansyokuNum, 5);
  horse.OUFMFCode = sk.Int(Sk::HansyokuNum, 8);
  horse.OUMMFCode = sk.Int(Sk::HansyokuNum, 12);
  horse.OUIndex.UXKtM3Code = sk.Int(Sk::HansyokuNum, 13);
  horse.OUIndex.UXName = SjisCut(name, 18);
  horse.OUIndex.UXPtr = -3;
  horse.OUDecoded = 1;
  horse.OUJraStable = 0;
  horse.OUChok = InitKCRecord(0);
  horse.OUBrdrName = ZenkakuNameText(vlm.GetBreederName(horse.OUIndex.UXBrdrCode), 18);
  horse.OUFName = HanshokuName(horse.OUIndex.UXKtF1Code, 1);
  horse.OUMName = HanshokuName(horse.OUIndex.UXKtM1Code, 2);
  horse.OUMFName = HanshokuName(horse.OUMFCode, 1);
  horse.OUMMName = HanshokuName(horse.OUIndex.UXKtM2Code, 2);
  horse.OUMMFName = HanshokuName(horse.OUMMFCode, 1);
  horse.OUFMFName = HanshokuName(horse.OUFMFCode, 1);
  if (horse.OUIndex.UXName.empty() && !horse.OUMName.empty()) {
    const std::string named = ZenkakuToHankaku(horse.OUMName.view()) + SJ(u8"の") +
                              std::string(sk.Text(Sk::BirthDate.Part(2, 2)));  // year's last digits
    horse.OUIndex.UXName = SjisCut(named, 18);
  }
  AppendRuns(horse);
  SetUmaNameMark(horse);
  return true;
}

}  // namespace zelq
