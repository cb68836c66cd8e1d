/*
 * Turns offspring records into list rows in two stages, so that a search stays cheap and the
 * costly lookups wait until a value is wanted. AddSankuRecord filters a record and appends a row
 * whose UXPtr is kUXPtrSearching; CompleteRow later resolves names, mark and status and hands
 * names it looked up to later rows still in that state. Ages, name meaning, sale and siblings load
 * separately, each behind a "not looked up" value in its own field. Complete a row before using
 * its names, since DisplayName and LoadNameMeaning read what completion fills in.
 */
#include "screens/pedigree/offspring/dsnk_sanku_rows.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "store/dam_offspring.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

// A foal the data service delivers as a filly by mistake; it is never listed.
constexpr std::string_view kSkippedFillyKey = "03101358";

// Reach of the sibling search in years, to both sides of the foal's own birth year.
constexpr int kSiblingYears = 17;
// Sibling counts are printed with %1d at the end of the sort keys, so a limit above 9 would break
// their fixed width.
constexpr int kMostSiblings = 5;

// Tests the first byte only. Without upperCased a lower-case initial does not count as Latin.
bool StartsWithLatin(std::string_view name, bool upperCased) {
  if (name.empty()) return false;
  unsigned char c = static_cast<unsigned char>(name[0]);
  if (upperCased && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  return c >= 'A' && c <= 'Z';
}

bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

std::string HanshokuName(int code, int kind) {
  return ZenkakuFieldText(Vlm().GetHanshokuName(code, kind), 36);
}

// Age at the foal's birth of the breeding horse of `code`; 1 when unknown.
uint8_t ParentAge(const TSankuData& row, int code, int kind) {
  // Unknown parents give 1, not 0, because 0 in the row's age fields means "not computed" and
  // would repeat the lookup.
  if (code <= 0) return 1;
  const std::string record = Vlm().GetHanshokuRecord(code, kind);
  if (record.empty()) return 1;
  // The foal's birth year comes from the first two digits of its key. A foal of 2003 and a parent
  // born in 1995 give 8; a missing birth year or a result outside 1..50 gives 1.
  int b = jv::HnView(record).Int(jv::Hn::BirthYear);
  if (b > 0) b = FullYear(row.UXCode.view().substr(0, 2)) - b;
  return static_cast<uint8_t>(b >= 1 && b <= 50 ? b : 1);
}

}  // namespace

bool SankuRows::AddSankuRecord(std::string_view record, int recordNumber) {
  const jv::SkView sk(record);
  // A record may be up to two bytes short of the full layout. The length is tested first, so the
  // fields are not read from a shorter text.
  if (record.size() < static_cast<size_t>(jv::SkKind::kLength) - 2 ||
      sk[jv::Sk::RecordSpec] != "SK") {
    return false;
  }
  const std::string_view ketto = sk[jv::Sk::KettoNum];
  // The key is the registration number without its first two digits: 2003101358 becomes 03101358.
  const std::string_view key = ketto.substr(2, 8);
  // The user's three filters do not apply to a list made from registration numbers; the filly
  // check below holds in every mode.
  if (ScreenMode != kDsnkRegNumberList) {
    if (CheckUmaOnly && CheckHorses().FindCheckHorse(key) < 0) return false;
    if (MarugaiOnly && sk.Int(jv::Sk::ImportYear) == 0) return false;
    if (UpdatesOnly && sk.Char(jv::Sk::DataKubun) == '1') return false;
  }
  if (key == kSkippedFillyKey && sk.Char(jv::Sk::SexCD) == '2') return false;

  TSankuData row;
  row.RecordNumber = recordNumber;
  row.UXCode = key;
  row.UXSex = static_cast<uint8_t>(sk.Int(jv::Sk::SexCD));
  row.UXPtr = kUXPtrSearching;
  row.UXBrdrCode = sk.Int(jv::Sk::BreederCode);
  row.UXKeiro = static_cast<uint8_t>(sk.Int(jv::Sk::KeiroCD));
  row.ProductionPlace = std::string(TrimBlanks(ExpandZenkakuSpaces(sk[jv::Sk::SanchiName])));
  row.BirthMonthDay = std::string(sk[jv::Sk::BirthDate].substr(4, 4));
  row.ImportKind = static_cast<uint8_t>(sk.Int(jv::Sk::SankuMochiKubun));
  row.ImportYear = static_cast<uint16_t>(sk.Int(jv::Sk::ImportYear));
  row.RecordMadeDate = std::string(sk[jv::Sk::MakeDate]);
  row.RecordDataKind = static_cast<uint8_t>(StrToIntZ(sk[jv::Sk::DataKubun]));
  for (int i = 0; i < 14; ++i)
    row.AncestorCodes[static_cast<size_t>(i)] = sk.Int(jv::Sk::HansyokuNum, i);
  // Appending can move the rows in memory, so no reference to a row may be kept across this call.
  Rows.push_back(std::move(row));
  return true;
}

void SankuRows::CompleteRow(int index) {
  if (index < 0 || index >= Count()) return;
  TSankuData& row = Rows[static_cast<size_t>(index)];
  // Makes a second call harmless: a row leaves the searching state once and its names are then
  // final.
  if (row.UXPtr != kUXPtrSearching) return;
  const bool local = ScreenMode == kDsnkLocalUnregistered;
  // What the record gave: a failed lookup may overwrite the entry part.
  const UmaIndexEntry before = row;
  if (local || Vlm().FindHorseByPedigreeNo(row) < 0) {
    // Assigns the index entry part only, so the ancestor codes and any names shared by earlier
    // rows stay as they are.
    static_cast<UmaIndexEntry&>(row) = before;
    if (!local) row.UXName = "";
    // Must follow the restore, which brings the searching state back with the saved entry.
    row.UXPtr = kUXPtrNone;
    // A name already present came from an earlier row through ShareLookedUpName and saves the
    // lookup.
    if (row.SireName.empty()) row.SireName = HanshokuName(row.SireCode(), 1);
    if (row.DamName.empty()) row.DamName = HanshokuName(row.DamCode(), 2);
    if (row.DamSireName.empty()) row.DamSireName = HanshokuName(row.DamSireCode(), 1);
    if (row.BreederName.empty()) {
      row.BreederName = ZenkakuNameText(Vlm().GetBreederName(row.UXBrdrCode), 70);
    }
    // An import year takes precedence over a sire name in Latin letters.
    if (row.ImportYear != 0) {
      row.UXMark = '$';
    } else if (StartsWithLatin(row.SireName, true)) {
      row.UXMark = '*';
    } else {
      row.UXMark = ' ';
    }
    // Copies, as sharing may grow nothing but the later rows' names.
    const std::string sire = row.SireName, damSire = row.DamSireName, breeder = row.BreederName;
    const int sireCode = row.SireCode(), damSireCode = row.DamSireCode(),
              breederCode = row.UXBrdrCode;
    // Names with an upper-case Latin initial are not shared; later rows look those up themselves.
    if (!sire.empty() && !StartsWithLatin(sire, false)) {
      ShareLookedUpName(0, index + 1, sire, sireCode);
    }
    if (!damSire.empty() && !StartsWithLatin(damSire, false)) {
      ShareLookedUpName(0, index + 1, damSire, damSireCode);
    }
    if (!breeder.empty() && !StartsWithLatin(breeder, false)) {
      ShareLookedUpName(3, index + 1, breeder, breederCode);
    }
    return;
  }
  std::string um;
  if (Vlm().ReadUmaRecord(row, um) && um.starts_with("UM")) {
    const jv::UmView v(um);
    row.SireName = ZenkakuFieldText(v.Text(jv::Um::Ketto3Bamei, kAncestorSire), 36);
    row.DamName = ZenkakuFieldText(v.Text(jv::Um::Ketto3Bamei, kAncestorDam), 36);
    row.DamSireName = ZenkakuFieldText(v.Text(jv::Um::Ketto3Bamei, kAncestorDamSire), 36);
    row.BreederName = ZenkakuNameText(v[jv::Um::BreederName], 70);
    // The horse master can leave a parent's name blank; the breeding-horse record then supplies
    // it.
    if (IsBlank(row.SireName)) row.SireName = HanshokuName(row.SireCode(), 1);
    if (IsBlank(row.DamName)) row.DamName = HanshokuName(row.DamCode(), 2);
    if (IsBlank(row.DamSireName)) row.DamSireName = HanshokuName(row.DamSireCode(), 1);
  }
  if ((row.UXFlag & 1) != 0) {
    row.RowStatus = kRowDeregistered;
  } else {
    // Any prize money or any count in the first four UXDosu entries is enough for the row to count
    // as started.
    const int placings = row.UXDosu[0] + row.UXDosu[1] + row.UXDosu[2] + row.UXDosu[3];
    row.RowStatus =
        row.UXHonsho > 0 || row.UXShutoku > 0 || placings > 0 ? kRowStarted : kRowNotStarted;
  }
}

void SankuRows::ShareLookedUpName(int kind, int firstIndex, std::string_view name, int code) {
  for (int i = std::max(firstIndex, 0); i < Count(); ++i) {
    TSankuData& row = Rows[static_cast<size_t>(i)];
    if (row.UXPtr != kUXPtrSearching) continue;
    if (kind == 0) {
      // When one code is both sire and dam's sire, only the sire's name is set here; the other is
      // still empty at completion and is looked up then.
      if (row.SireCode() == code) {
        row.SireName = name;
      } else if (row.DamSireCode() == code) {
        row.DamSireName = name;
      }
    } else if (kind == 3 && row.UXBrdrCode == code) {
      row.BreederName = name;
    }
  }
}

std::string SankuRows::DisplayName(const TSankuData& row) {
  const std::string n(TrimBlanks(ZenkakuFieldText(row.UXName.view(), 36)));
  const std::string year(row.UXCode.view().substr(0, 2));
  const std::string dam(TrimBlanks(ZenkakuToHankaku(row.DamName)));
  // A name equal to the dam's gets the year too. With key 03101358 the year is "03", and without
  // either name the result is "(03101358)".
  if (!n.empty()) return n == dam ? n + SJ(u8"の") + year : n;
  if (!dam.empty()) return dam + SJ(u8"の") + year;
  return "(" + row.UXCode.str() + ")";
}

void SankuRows::ComputeDamAge(TSankuData& row) {
  // ParentAge never returns 0, so the lookup runs once even when the age is unknown.
  if (row.DamAgeAtBirth != 0) return;
  row.DamAgeAtBirth = ParentAge(row, row.DamCode(), 2);
}

void SankuRows::ComputeSireAge(TSankuData& row) {
  if (row.SireAgeAtBirth != 0) return;
  row.SireAgeAtBirth = ParentAge(row, row.SireCode(), 1);
}

void SankuRows::LoadNameMeaning(int index) {
  if (index < 0 || index >= Count()) return;
  TSankuData& row = Rows[static_cast<size_t>(index)];
  if (row.NameMeaning != "-") return;
  const std::string t = Vlm().GetUmaNameMeaning(row.UXCode.view(), 5, row.UXName.view());
  const std::string_view all(t);
  // The reply holds an 8-character date, then up to 64 characters of meaning. The min keeps substr
  // from throwing on a shorter reply, which gives an empty meaning.
  row.NameMeaning = std::string(all.substr(std::min<size_t>(8, all.size()), 64));
  row.MeaningDate = std::string(all.substr(0, 8));
}

void SankuRows::LoadSaleTexts(TSankuData& row) {
  if (!row.SalePriceText.empty()) return;
  row.SalePriceText = Vlm().GetSaleText(row.UXCode.view(), 0, 0);
  if (!row.SalePriceText.empty()) row.SaleName = Vlm().GetSaleText(row.UXCode.view(), 5, 4);
  // The placeholder makes the field non-empty, so a horse without a sale is not looked up again.
  if (row.SalePriceText.empty()) row.SalePriceText = kNoSaleText;
}

void SankuRows::LoadSiblingKeys(TSankuData& row) {
  if (row.SiblingKeys != "-") return;
  const int y = FullYear(row.UXCode.view().substr(0, 2));
  // For a foal of 2003 the years run from 1986 to 2020, or to CurYear if that is earlier. An empty
  // result also replaces "-", so a dam without other foals is searched once.
  row.SiblingKeys = ListDamOffspring(row.DamCode(), row.AncestorCodes[kAncestorDamDam],
                                     row.UXCode.view(), 0, kMostSiblings,
                                     std::min(Vlm().CurYear, y + kSiblingYears), y - kSiblingYears);
}

UmaIndexEntry SankuRows::SiblingEntry(TSankuData& row, int rank) {
  LoadSiblingKeys(row);
  UmaIndexEntry e;
  InitUmaIndexEntry(e, "00000000", 0);
  const size_t at = static_cast<size_t>(rank - 1) * 8;
  // Rank 2 starts at offset 8. For a rank below 1 the offset has wrapped around, so the rank is
  // tested before the offset is used.
  if (rank < 1 || at + 8 > row.SiblingKeys.size()) return e;
  if (Vlm().FindHorseByPedigreeNoStr(std::string_view(row.SiblingKeys).substr(at, 8), 0, e) < 0) {
    e.UXPtr = kUXPtrNone;
  }
  return e;
}

void SankuRows::SiblingPrizeText(TSankuData& row, int code, std::string* text, int* number,
                                 int rank) {
  text->clear();
  *number = 0;
  LoadSiblingKeys(row);
  if (code >= suma::kSiblingPrizeSum) {
    // Counts every listed sibling, including those missing from the horse index; these add nothing
    // to the sum but still lower the average.
    const int b = static_cast<int>(row.SiblingKeys.size() / 8);
    if (b < 1) return;
    int64_t s = 0;
    for (int r = 1; r <= b; ++r) {
      const UmaIndexEntry e = SiblingEntry(row, r);
      if (e.UXPtr >= 0) s += e.UXHonsho;
    }
    switch (code) {
      case suma::kSiblingPrizeSum:
        *text = s == 0 ? StrFormat("     0  (%1d)", b)
                       : StrFormat("%6d", static_cast<int>(s)) + SJ(u8"万") + StrFormat("(%1d)", b);
        *number = static_cast<int>(s);
        break;
      // The text keeps one decimal while the number is cut to a whole: 1000 over 3 siblings gives
      // 333.3 and 333.
      case suma::kSiblingPrizeAverage:
        *text = s == 0 ? StrFormat("    0.0  (%1d)", b)
                       : StrFormat("%7.1f", static_cast<double>(s) / b) + SJ(u8"万") +
                             StrFormat("(%1d)", b);
        *number = static_cast<int>(s / b);
        break;
      // Zero padding makes text order match numeric order, with the sibling count deciding ties:
      // 1500 over 4 siblings gives "0000015004".
      case suma::kSiblingPrizeSumKey:
        *text = StrFormat("%9.9lld%1d", static_cast<long long>(s), b);
        *number = static_cast<int>(s);
        break;
      // Averages are scaled by 1000 to keep three decimals without a point: 1500 over 4 siblings
      // gives "000003750004".
      case suma::kSiblingPrizeAverageKey:
        *text =
            StrFormat("%11.11lld%1d",
                      static_cast<long long>(std::nearbyint(static_cast<double>(s) * 1000 / b)), b);
        *number = static_cast<int>(s / b);
        break;
      default:
        break;
    }
    return;
  }
  if (code == suma::kSiblingSortKey) {
    const UmaIndexEntry e = SiblingEntry(row, rank);
    // The text stays empty for a sibling not found, and for one whose first UXDosu count is 0
    // unless DispNoWin is set.
    if (e.UXPtr < 0 || (!DispNoWin && e.UXDosu[0] == 0)) return;
    *text = StrFormat("%8.8d%2.2d%8.8d%2.2d%2.2d", e.UXShutoku, e.UXDosu[0], e.UXHonsho,
                      e.UXDosu[1], e.UXDosu[2]) +
            e.UXName.str();
  }
}

std::string SankuRows::RowComment(int item, int index) const {
  if (index < 0 || index >= Count()) return {};
  const std::string_view key = Rows[static_cast<size_t>(index)].UXCode.view();
  // These item numbers differ from DsnkOutputItem, where 23 and 24 are the two comments.
  if (item == 22) {
    const int k = CheckHorses().FindCheckHorse(key);
    return k < 0 ? std::string() : CheckHorses().GetCheckHorseComment(k);
  }
  if (item == 23) {
    std::string text;
    GetUmaComment(key, &text);
    return text;
  }
  return {};
}

}  // namespace zelq
