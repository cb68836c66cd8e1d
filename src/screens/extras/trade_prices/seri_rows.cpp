// The trade-price list's rows: reading the market-sale files by sale year or
// by birth years, the age and price filters, the details of a horse read on
// first need, its names and the labels of the ranges.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/day_numbers.h"
#include "foundation/file_info.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// Loads trades from the market-sale files and completes their rows later, on request. LoadSaleYear
// and LoadGenerations go through the files by birth year and digit with AddRowsOfFile, which
// appends a row from ReadSaleRecord for a matching line; ApplyFilter then rebuilds Shown as
// indexes into Rows and has it sorted. Horse details, names, day counts and trade counts are
// worked out when first asked for and kept in the row. LoadHorseDetails should run before the name
// getters, because they keep the text that they first produce.
constexpr int kFirstSeriYear = 1990;

// Ancestors of a horse record's and an offspring record's pedigree.
constexpr int kSeriDamSire = 4;
constexpr int kSeriSecondDam = 5;
// Positions count from 0 (sire) and 1 (dam) through three generations of fourteen ancestors, so 13
// is the last.
constexpr int kSeriThirdDam = 13;

// The opening bracket also serves as a mark: HorseDisplayName takes a dam's name that starts with
// it as unknown.
std::string CodeInBrackets(int code) { return StrFormat("(%8.8d)", code); }

// Callers pass kind 1 for sires and 2 for dams. The result is never empty, so a getter that stores
// it does not look the name up again.
std::string BreedingName(int code, int kind) {
  std::string name = ZenkakuFieldText(Vlm().GetHanshokuName(code, kind), 36);
  return name.empty() ? CodeInBrackets(code) : name;
}

std::string HorseKeyOf(const TSeriData& r) { return r.Uma.UXCode.str(); }

}  // namespace

TSeriData SeriList::ReadSaleRecord(std::string_view record) {
  const jv::HsView hs(record);
  TSeriData r;
  r.FirstDay = std::string(hs[jv::Hs::FromDate]);
  // Keeps month and day alone: "20190712" becomes "0712".
  r.LastDay = std::string(hs.Text(jv::Hs::ToDate.Part(4, 4)));
  r.MarketCode = StrToIntZ(hs[jv::Hs::SaleCode]);
  r.MarketName = StripSpaces(hs[jv::Hs::SaleName], 80);
  r.OrganiserName = StripSpaces(hs[jv::Hs::SaleHostName], 40);
  // Sale year minus birth year, so a horse born in 2018 and sold in 2019 is 1. The clamp keeps
  // damaged dates within the byte that holds the age.
  r.Age = static_cast<uint8_t>(std::clamp(
      StrToIntZ(std::string_view(r.FirstDay).substr(0, std::min<size_t>(4, r.FirstDay.size()))) -
          hs.Int(jv::Hs::BirthYear),
      0, 255));
  r.Price = StrToInt64Z(hs[jv::Hs::Price]);
  r.MakeDate = std::string(hs[jv::Hs::MakeDate]);
  // The horse key is the pedigree number without its century: "2018104567" becomes "18104567".
  const std::string key(hs.Text(jv::Hs::KettoNum.Part(2, 8)));
  InitUmaIndexEntry(r.Uma, key, 0);
  if (Vlm().FindHorseByPedigreeNo(r.Uma) >= 0) {
    r.DetailState = kSeriInIndex;
  } else {
    // Set up afresh so that nothing from the failed search remains. The missing position later
    // sends LoadHorseDetails to the offspring record.
    InitUmaIndexEntry(r.Uma, key, 0);
    r.Uma.UXName = "";
    r.Uma.UXPtr = kUXPtrNone;
  }
  // The parents' codes come from the sale record whether or not the horse was found, so this must
  // follow the lookup and the reset.
  r.Uma.UXKtF1Code = hs.Int(jv::Hs::HansyokuFNum);
  r.Uma.UXKtM1Code = hs.Int(jv::Hs::HansyokuMNum);
  return r;
}

void SeriList::AddRowsOfFile(int birthYear, int digit, int saleYear, std::string_view code) {
  // A file's key is the two-digit birth year, five zeros and a digit: 2018 with 3 gives
  // "18000003".
  const std::string path = SaleFilePath(StrFormat("%2.2d00000%1d", birthYear % 100, digit));
  std::string bytes;
  if (path.empty() || !ReadStoredFile(path, &bytes) || bytes.empty()) return;
  const std::string year = saleYear > 0 ? StrFormat("%4.4d", saleYear) : std::string();
  std::string_view rest(bytes);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    // Without a final line feed the search fails and substr takes the remainder, so the last line
    // is still read.
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // The length test below adds two bytes to make up for the line end removed here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line cut short is no trade: its fields would read empty or partly.
    if (!line.starts_with("HS") || line.size() + 2 < jv::HsKind::kLength) continue;
    const jv::HsView hs(line);
    if (!year.empty() && !hs[jv::Hs::FromDate].starts_with(year)) continue;
    // Compared as text, so the caller's code needs the same leading zeros as the record.
    if (!code.empty() && hs[jv::Hs::SaleCode] != code) continue;
    Rows.push_back(ReadSaleRecord(line));
  }
}

void SeriList::LoadSaleYear(int year, std::string_view code, int currentYear) {
  SaleYear = year;
  MarketCode = std::string(code);
  Rows.clear();
  Shown.clear();
  // The old rows are already gone here, so a year outside the range leaves an empty list.
  if (year < kFirstSeriYear || year > currentYear) return;
  SharedState& s = Shared();
  // The grid reports no rows while this is set, so it does not draw from Rows as it grows.
  Busy = true;
  const int divisor = std::max(1, s.BeginProgress(400, 0));
  // Covers ages 0 to 3 at the sale: for 2019, births from 2019 back to 2016.
  for (int b = year; b >= year - 3; --b) {
    for (int d = 0; d <= 9; ++d) {
      // Each birth year is worth 100 of the 400 steps. The first position would be -1, which the
      // limit turns into 0.
      s.SetProgressPosition(std::max(0, (year - b) * 100 + d * 10 - 1) / divisor);
      AddRowsOfFile(b, d, year, code);
    }
  }
  s.EndProgress();
  Busy = false;
  ApplyFilter();
}

void SeriList::LoadGenerations(int from, int to, int currentYear) {
  // Years outside the range are pulled in, not refused: 1985 to 1992 loads 1990 to 1992. The inner
  // limit keeps the upper bound from falling below the lower one, which std::clamp does not allow.
  from = std::clamp(from, kFirstSeriYear, std::max(kFirstSeriYear, currentYear));
  to = std::clamp(to, kFirstSeriYear, std::max(kFirstSeriYear, currentYear));
  Rows.clear();
  Shown.clear();
  if (to >= from) {
    SharedState& s = Shared();
    Busy = true;
    const int divisor = std::max(1, s.BeginProgress((to - from + 1) * 100, 0));
    for (int y = from; y <= to; ++y) {
      for (int d = 0; d <= 9; ++d) {
        s.SetProgressPosition(((y - from) * 100 + d * 10) / divisor);
        AddRowsOfFile(y, d, 0, {});
      }
    }
    s.EndProgress();
    Busy = false;
  }
  ApplyFilter();
}

void SeriList::ApplyFilter() {
  Shown.clear();
  const bool ageFilter = AgeDown[0] || AgeDown[1] || AgeDown[2];
  // The default upper limit, 9,999,999, becomes 99,999,990,000 yen, which needs 64 bits.
  const int64_t low = static_cast<int64_t>(PriceLow) * 10000;
  const int64_t high = static_cast<int64_t>(PriceHigh) * 10000;
  for (int i = 0; i < static_cast<int>(Rows.size()); ++i) {
    const TSeriData& r = Rows[static_cast<size_t>(i)];
    // With no age box set, every age passes. Ages of 3 and over pass whatever is set, and testing
    // them first keeps the index within the three boxes.
    const bool age = !ageFilter || r.Age >= 3 || AgeDown[r.Age];
    if (age && r.Price >= low && r.Price <= high) Shown.push_back(i);
  }
  Resort();
}

bool SeriList::SaleDataPresent() {
  return HasFileAttr(SaleFilePath("96000001"), kFileAttrArchive) &&
         HasFileAttr(SaleFilePath("00000001"), kFileAttrArchive);
}

void SeriList::LoadHorseDetails(int row) {
  if (row < 0 || row >= static_cast<int>(Rows.size())) return;
  TSeriData& r = Rows[static_cast<size_t>(row)];
  // The remaining states mean that the details were already sought, so calling this for each cell
  // costs one read per row.
  if (r.DetailState != kSeriNotInIndex && r.DetailState != kSeriInIndex) return;
  if (r.Uma.UXPtr >= 0) {
    std::string um;
    if (Vlm().ReadUmaRecord(r.Uma, um) && um.starts_with("UM")) {
      const jv::UmView v(um);
      if (v.Char(jv::Um::DelKubun) == '1') {
        r.Status = 4;
      } else {
        const char z = v.Char(jv::Um::ZaikyuFlag);
        r.Status = z == '0' ? 2 : z == '1' ? 1 : 3;
      }
      r.SireName = ZenkakuFieldText(v.Text(jv::Um::Ketto3Bamei, 0), 36);
      r.DamName = ZenkakuFieldText(v.Text(jv::Um::Ketto3Bamei, 1), 36);
      r.DamSireName = ZenkakuFieldText(v.Text(jv::Um::Ketto3Bamei, kSeriDamSire), 36);
      r.DamSireCode = v.Int(jv::Um::Ketto3HansyokuNum, kSeriDamSire);
      r.BreederName = ZenkakuNameText(v[jv::Um::BreederName], 70);
      r.OwnerName = ZenkakuNameText(v[jv::Um::BanusiName], 64);
      r.Birthplace = StripSpaces(v[jv::Um::SanchiName], 20);
      r.SymbolCode = static_cast<uint8_t>(v.Int(jv::Um::UmaKigoCD));
    }
    // Set even when the record could not be read, so the read is not repeated; the name getters
    // then fall back on the codes.
    r.DetailState = kSeriFromHorse;
    return;
  }
  const std::string sk = Vlm().FindSankuRecord(HorseKeyOf(r));
  if (!sk.starts_with("SK")) {
    r.DetailState = kSeriNoRecord;
    return;
  }
  const jv::SkView v(sk);
  // The offspring record supplies sex, colour, birth date and further ancestors, but no names; the
  // getters look those up from the codes.
  r.Uma.UXName = "";
  r.Uma.UXPtr = kUXPtrNone;
  r.Uma.UXSex = static_cast<uint8_t>(v.Int(jv::Sk::SexCD));
  r.Uma.UXBrdrCode = v.Int(jv::Sk::BreederCode);
  r.Uma.UXKeiro = static_cast<uint8_t>(v.Int(jv::Sk::KeiroCD));
  r.Uma.UXKtM2Code = v.Int(jv::Sk::HansyokuNum, kSeriSecondDam);
  r.Uma.UXKtM3Code = v.Int(jv::Sk::HansyokuNum, kSeriThirdDam);
  r.DamSireCode = v.Int(jv::Sk::HansyokuNum, kSeriDamSire);
  r.Uma.UXBirth = std::string(v.Text(jv::Sk::BirthDate.Part(4, 4)));
  r.Birthplace = StripSpaces(v[jv::Sk::SanchiName], 20);
  r.DetailState = kSeriFromOffspring;
}

const std::string& SeriList::SireNameOf(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  if (r.SireName.empty()) r.SireName = BreedingName(r.Uma.UXKtF1Code, 1);
  return r.SireName;
}

const std::string& SeriList::DamNameOf(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  if (r.DamName.empty()) r.DamName = BreedingName(r.Uma.UXKtM1Code, 2);
  return r.DamName;
}

const std::string& SeriList::DamSireNameOf(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  // The code is 0 until LoadHorseDetails has read it. Asking earlier would store a text made from
  // code 0, which the offspring branch does not replace.
  if (r.DamSireName.empty()) r.DamSireName = BreedingName(r.DamSireCode, 1);
  return r.DamSireName;
}

const std::string& SeriList::OwnerNameOf(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  if (r.OwnerName.empty()) {
    // The owner code is looked up just for a horse in the index; others go straight to the code in
    // brackets.
    if (r.Uma.UXPtr >= 0) r.OwnerName = ZenkakuFieldText(Vlm().GetOwnerName(r.Uma.UXOwnrCode), 64);
    if (r.OwnerName.empty()) r.OwnerName = CodeInBrackets(r.Uma.UXOwnrCode);
  }
  return r.OwnerName;
}

const std::string& SeriList::BreederNameOf(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  if (r.BreederName.empty()) {
    r.BreederName = ZenkakuFieldText(Vlm().GetBreederName(r.Uma.UXBrdrCode), 70);
    if (r.BreederName.empty()) r.BreederName = CodeInBrackets(r.Uma.UXBrdrCode);
  }
  return r.BreederName;
}

int SeriList::DaysFromBirthOf(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  if (r.DaysFromBirth < 7 && !TrimBlanks(r.Uma.UXBirth.view()).empty()) {
    // The birth field lacks the year, so the key supplies it: "18104567" and "0305" make "180305".
    const std::string birth = HorseKeyOf(r).substr(0, 2) + r.Uma.UXBirth.str();
    r.DaysFromBirth = DateNumAt3(r.FirstDay) - DateNumYymmdd(birth);
  }
  return r.DaysFromBirth;
}

int SeriList::TradeCountOf(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  if (r.TradeCount == 0) {
    const std::string text = Vlm().GetSaleText(HorseKeyOf(r), 3, 0);
    const int n = StrToIntZ(TrimBlanks(text));
    // No text and a count of zero get separate markers. Capping at 97 keeps real counts clear of
    // them, and 0 stays free to mean not yet computed.
    r.TradeCount = text.empty() ? kSeriNoSaleData
                   : n == 0     ? kSeriNoTrade
                                : static_cast<uint8_t>(std::min(n, 97));
  }
  return r.TradeCount;
}

std::string SeriList::HorseDisplayName(int row) {
  TSeriData& r = Rows[static_cast<size_t>(row)];
  const std::string name(TrimBlanks(ZenkakuFieldText(r.Uma.UXName.view(), 36)));
  if (!name.empty()) return name;
  const std::string& dam = DamNameOf(row);
  // Without a name of its own, a horse is called after its dam and birth year, such as the dam's
  // name followed by の18; if the dam is unknown too, the pedigree number in brackets is used.
  if (!dam.starts_with("(")) {
    return std::string(TrimBlanks(ZenkakuToHankaku(dam))) + SJ(u8"の") + HorseKeyOf(r).substr(0, 2);
  }
  return "(" + UmaKeyToKettoNum(HorseKeyOf(r)) + ")";
}

std::string SeriList::PriceRangeLabel() const {
  return StrFormat("%d", PriceLow) + (PriceLow > 0 ? SJ(u8"万") : std::string()) + SJ(u8" ～ ") +
         StrFormat("%d", PriceHigh) + (PriceHigh > 0 ? SJ(u8"万円") : SJ(u8"円"));
}

std::string SeriList::AgeRangeLabel(int currentYear) const {
  // The higher age gives the earlier birth year, so it comes first: ages 2 to 3 in 2024 read 2021
  // to 2022.
  return StrFormat("%1d", AgeLow) + SJ(u8"歳～") + StrFormat("%1d", AgeHigh) + SJ(u8"歳 (") +
         StrFormat("%4.4d", currentYear - AgeHigh) + SJ(u8"～") +
         StrFormat("%4.4d", currentYear - AgeLow) + SJ(u8"年産)");
}

}  // namespace zelq
