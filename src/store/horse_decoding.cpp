// Horse and offspring records decoded into a horse with its runs.
//
// Horse record (UM) values read, offsets from 0: make date 5 (6), horse key
// 13 (8), deregistration 21, registration and deregistration dates 22, 30
// (8 each), birth date 38 (8), name 46 (18) and 64 (18), Latin name 118 (60),
// stabling 178, symbol 198 (2), sex 200, coat colour 202 (2), sire 212 (36),
// dam 256 (36), dam's sire 380 (8) and 388 (36), second dam 432 (36), sire's
// dam's sire 556 (8) and 564 (36), second dam's sire 732 (8) and 740 (36),
// trainer 821 (5) and 826 (8), invitation region 834 (20), breeder 854 (6)
// and 860 (70), place of production 930 (20), owner 950 (6) and 956 (64),
// prize money from 1020 (8 of 9 digits, flat and jumps), placing counts from
// 1074 (3 digits each, six per group).
//
// Offspring record (SK) values: make date 5 (6), horse key 13 (8), birth
// date 21 (8), sex 29, coat colour 31 (2), breeder 38 (6), place of
// production 44 (20), sire 64 (8), dam 72 (8), dam's sire 96 (8), second dam
// 104 (8), sire's dam's sire 128 (8), second dam's sire 160 (8), third dam
// 168 (8).
#include "store/horse_rows_part.h"

#include <algorithm>

#include "store/store_state.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "store/horse_row_checks.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "store/run_of_runner_id.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

int Int(std::string_view rec, int offset, int length) { return FieldToInt(rec, offset, length); }

// The text cut to n bytes on a character boundary.
std::string Cut(std::string_view text, size_t n) {
  return std::string(text.substr(0, SjisBoundary(text, n)));
}

int DigitAt(std::string_view rec, int offset) {
  const std::string_view c = FieldView(rec, offset, 1);
  return !c.empty() && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

// Six placing counts (1st to 5th, unplaced) at `offset` as the four counts
// of a group: 1st, 2nd, 3rd and the rest together.
std::array<int, 4> Placings(std::string_view um, int offset) {
  std::array<int, 4> c{};
  for (int i = 0; i < 6; ++i) c[static_cast<size_t>(std::min(i, 3))] += Int(um, offset + 3 * i, 3);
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

void DecodePlacings(std::string_view um, O_UD& horse) {
  const auto turf = Sum({Placings(um, 1110), Placings(um, 1128), Placings(um, 1146)});
  const auto dirt = Sum({Placings(um, 1164), Placings(um, 1182), Placings(um, 1200)});
  SetDosu(horse, kDosuAll, Placings(um, 1074));
  SetDosu(horse, kDosuFlat, Sum({turf, dirt}));
  SetDosu(horse, kDosuTurf, turf);
  SetDosu(horse, kDosuDirt, dirt);
  SetDosu(horse, kDosuJump, Placings(um, 1218));
  SetDosu(horse, kDosuTurfHeavy, Sum({Placings(um, 1272), Placings(um, 1290)}));
  SetDosu(horse, kDosuDirtHeavy, Sum({Placings(um, 1344), Placings(um, 1362)}));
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

bool HorseRowsPart::DecodeUmaRecord(std::string_view um, O_UD& horse) {
  if (!um.starts_with("UM")) return false;
  StoreState& vlm = Store();
  horse.OUMakeDate = FieldView(um, 5, 6);
  horse.OUIndex.UXCode = FieldView(um, 13, 8);
  horse.OUMassyo = DigitAt(um, 21);
  horse.OUTorokuDate = FieldView(um, 22, 8);
  horse.OUMassyoDate = FieldView(um, 30, 8);
  horse.OUBirthday = FieldView(um, 38, 8);
  horse.OUIndex.UXName = FieldView(um, 46, 18);
  horse.OUBamei2 = StripSpaces(FieldView(um, 64, 18), 18);
  horse.OUBameiEng = std::string(TrimView(FieldView(um, 118, 60)));
  const std::string_view stable = FieldView(um, 178, 1);
  horse.OUJraStable = stable == "0" ? 2 : stable == "1" ? 1 : 0;
  horse.OUUmaKigo = static_cast<uint8_t>(Int(um, 198, 2));
  horse.OUSex = static_cast<uint8_t>(DigitAt(um, 200));
  horse.OUIndex.UXSex = horse.OUSex;
  horse.OUKeiro = static_cast<uint8_t>(Int(um, 202, 2));
  horse.OUFName = ZenkakuFieldText(FieldView(um, 212, 36), 36);
  horse.OUMName = ZenkakuFieldText(FieldView(um, 256, 36), 36);
  horse.OUMFCode = Int(um, 380, 8);
  horse.OUMFName = ZenkakuFieldText(FieldView(um, 388, 36), 36);
  horse.OUMMName = ZenkakuFieldText(FieldView(um, 432, 36), 36);
  horse.OUFMFCode = Int(um, 556, 8);
  horse.OUFMFName = ZenkakuFieldText(FieldView(um, 564, 36), 36);
  horse.OUMMFCode = Int(um, 732, 8);
  horse.OUMMFName = ZenkakuFieldText(FieldView(um, 740, 36), 36);
  horse.OUChok = vlm.GetChokByCodeStr(FieldView(um, 821, 5));
  if (horse.OUChok.KCRecNo < 0) horse.OUChok.KCName = FieldView(um, 826, 8);
  horse.OUShotai = std::string(FieldView(um, 834, 20));
  horse.OUIndex.UXBrdrCode = Int(um, 854, 6);
  horse.OUBrdrName = ZenkakuNameText(FieldView(um, 860, 70), 70);
  horse.OUSanti = Cut(FieldView(um, 930, 20), 12);
  horse.OUOwnrCode = Int(um, 950, 6);
  horse.OUOwnrName = ZenkakuNameText(FieldView(um, 956, 64), 64);
  horse.OUHonsho = Int(um, 1020, 8) + Int(um, 1029, 8);
  horse.OUHonshoJ = Int(um, uma::kUmMainJump, 8);
  horse.OUFukasho = Int(um, 1038, 8) + Int(um, 1047, 8);
  horse.OUShutoku = Int(um, 1056, 8);
  horse.OUShutokuJ = Int(um, 1065, 8);
  DecodePlacings(um, horse);
  horse.OUIndex.UXPtr = -2;
  horse.OUDecoded = 1;
  AppendRuns(horse);
  SetUmaNameMark(horse);
  return true;
}

bool HorseRowsPart::DecodeSankuRecord(std::string_view sk, std::string_view name, O_UD& horse) {
  if (!sk.starts_with("SK")) return false;
  StoreState& vlm = Store();
  horse.OUMakeDate = FieldView(sk, 5, 6);
  horse.OUIndex.UXCode = FieldView(sk, 13, 8);
  horse.OUBirthday = FieldView(sk, 21, 8);
  horse.OUSex = static_cast<uint8_t>(DigitAt(sk, 29));
  horse.OUIndex.UXSex = horse.OUSex;
  horse.OUKeiro = static_cast<uint8_t>(Int(sk, 31, 2));
  horse.OUIndex.UXKeiro = horse.OUKeiro;
  horse.OUIndex.UXBrdrCode = Int(sk, 38, 6);
  horse.OUSanti = Cut(FieldView(sk, 44, 20), 12);
  horse.OUIndex.UXKtF1Code = Int(sk, 64, 8);
  horse.OUIndex.UXKtM1Code = Int(sk, 72, 8);
  horse.OUMFCode = Int(sk, 96, 8);
  horse.OUIndex.UXKtM2Code = Int(sk, 104, 8);
  horse.OUFMFCode = Int(sk, 128, 8);
  horse.OUMMFCode = Int(sk, 160, 8);
  horse.OUIndex.UXKtM3Code = Int(sk, 168, 8);
  horse.OUIndex.UXName = Cut(name, 18);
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
                              std::string(FieldView(horse.OUBirthday.view(), 2, 2));
    horse.OUIndex.UXName = Cut(named, 18);
  }
  AppendRuns(horse);
  SetUmaNameMark(horse);
  return true;
}

}  // namespace zelq
