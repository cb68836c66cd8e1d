/*
 * Works out values of a horse list entry on demand through Vlm() and stores them in the entry. The
 * Ensure functions test a start value in the field they fill (0 for ages and race count, "-" for
 * texts, below 0 for the prize sum) and return at once when it has changed. The sibling values
 * build on each other: first the key list, then one index entry per key, then the sum, from which
 * SiblingValue formats display texts and sort keys. Nothing here resets a field, so a later change
 * in the store does not reach an entry already filled.
 */
#include "screens/horse/search/suma_derived.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "store/dam_offspring.h"
#include "store/person_master.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq::suma {
namespace {

constexpr int kRaceIdSize = 18;
constexpr int kSiblingKeySize = 8;
constexpr int kSiblingYears = 17;
// A larger gap between the birth years counts as unknown, the same as a missing year.
constexpr int kMaxParentAge = 50;
// Slots in ParentAges. With kCoatOffset the coats land in slots 3, 4 and 5.
constexpr int kSireAge = 0, kDamAge = 1, kGrandDamAge = 2;
constexpr int kCoatOffset = 3;  // coats follow the three ages

std::string SumaKey(const TXuma& h) { return std::string(h.UXCode.view()); }

// Birth year and coat of a breeding horse; false when it has no record.
bool HanshokuYearCoat(int number, int kind, int* year, int* coat) {
  if (number <= 0) return false;
  const std::string rec = Vlm().GetHanshokuRecord(number, kind);
  if (rec.empty()) return false;
  const jv::RecordView<jv::HnKind> v(rec);
  *year = v.Int(jv::Hn::BirthYear);
  *coat = v.Int(jv::Hn::KeiroCD);
  return true;
}

// Gives 1 for unknown, which also differs from the 0 that means not yet looked up. Child 2015 and
// parent 2005 give 10; parent 1960 would give 55 and so becomes 1. The limit also keeps the result
// within a byte.
uint8_t LimitedAge(int childYear, int parentYear) {
  if (parentYear <= 0) return 1;
  const int age = childYear - parentYear;
  return age <= 0 || age > kMaxParentAge ? 1 : static_cast<uint8_t>(age);
}

// Sire or dam: ages slot `slot`, record kind `kind`.
void EnsureParent(TXuma& h, int slot, int number, int kind) {
  if (h.ParentAges[slot] != 0) return;
  // Set before the lookup, so a parent without a record is not searched for again on the next
  // call. Its coat slot then stays as it was.
  h.ParentAges[slot] = 1;
  int year = 0, coat = 0;
  if (!HanshokuYearCoat(number, kind, &year, &coat)) return;
  h.ParentAges[slot] = LimitedAge(StrToIntZ(h.BirthDate.substr(0, 4)), year);
  h.ParentAges[slot + kCoatOffset] = static_cast<uint8_t>(coat);
}

// Needs EnsureSiblings first: an unfilled cache holds "-", and 1 / 8 counts as 0 siblings.
int SiblingCount(const TXuma& h) {
  return static_cast<int>(h.SiblingCache.size()) / kSiblingKeySize;
}

// Must run after EnsureSiblings, or the loop would see no siblings and 0 would be kept as the sum.
// A sibling whose key is not found adds nothing here but still counts in the number the average is
// divided by.
void EnsureSiblingPrizeSum(TXuma& h) {
  if (h.SiblingValue >= 0) return;
  h.SiblingValue = 0;
  for (int n = 1; n <= SiblingCount(h); ++n) {
    const UmaIndexEntry e = GetSibling(h, n);
    if (e.UXPtr >= 0) h.SiblingValue += e.UXHonsho;
  }
}

}  // namespace

std::string GetHorseComment(std::string_view key) {
  std::string text;
  if (!GetUmaComment(key, &text)) return {};
  return std::string(TrimView(text));
}

std::string GetTrainerComment(int trainerCode) {
  std::string text;
  if (!GetKisiChokComment(1, trainerCode, &text)) return {};
  return text;
}

std::string GetCheckHorseComment(std::string_view key) {
  const int index = CheckHorses().FindCheckHorse(key);
  return index < 0 ? std::string() : CheckHorses().GetCheckHorseComment(index);
}

std::string GetCheckHorseDate(std::string_view key) {
  const int index = CheckHorses().FindCheckHorse(key);
  return index < 0 ? std::string() : CheckHorses().GetCheckHorseDate(index);
}

// Division by the id size ignores an incomplete id at the end. 36 characters give 2 races: the
// latest at 0 to 17, the first at 18 to 35. With one race both ids are the same.
void SetRaceSummary(TXuma& h, std::string_view ids) {
  h.RaceCount = static_cast<int32_t>(ids.size() / kRaceIdSize);
  h.RaceCounts = {};
  h.FirstRaceId.clear();
  h.LatestRaceId.clear();
  if (h.RaceCount == 0) {
    // 0 would make EnsureRaceSummary read the keys again on each call. Code that uses RaceCount as
    // a number must therefore treat a negative value as no races.
    h.RaceCount = -999;
    return;
  }
  for (int i = 0; i < h.RaceCount; ++i) {
    // Characters 9 and 10 of the id: the course code.
    const int course = StrToIntZ(ids.substr(static_cast<size_t>(i) * kRaceIdSize + 8, 2));
    // Course "05" counts in place 0 and "44" in place 1; whatever does not read as 1 to 99 goes to
    // place 2.
    const int place = course >= 1 && course <= 10 ? 0 : course >= 11 && course <= 99 ? 1 : 2;
    // The counts stop at 255, so for a longer list they can add up to less than RaceCount.
    if (h.RaceCounts[place] < 255) ++h.RaceCounts[place];
  }
  h.LatestRaceId = std::string(ids.substr(0, kRaceIdSize));
  h.FirstRaceId =
      std::string(ids.substr(static_cast<size_t>(h.RaceCount - 1) * kRaceIdSize, kRaceIdSize));
}

bool NeedsRaceSummary(int item) {
  return item == 35 || item == 43 || item == 44 || item == 79 || item == 80 ||
         (item >= 85 && item <= 89);
}

void EnsureRaceSummary(TXuma& h) {
  if (h.RaceCount != 0) return;
  std::string ids;
  Vlm().GetUmaRaceKeys(h.UXCode.view(), ids);
  SetRaceSummary(h, ids);
}

// The birth year comes from the first two characters of the horse key. For a horse born in 2010
// with CurYear 2020, the search covers 1993 to min(2020, 2027) = 2020.
std::string ListSiblingKeys(int damNo, int secondDamNo, std::string_view horseKey) {
  const int born = FullYear(horseKey.substr(0, 2));
  const int last = std::min(Shared().CurYear, born + kSiblingYears);
  return ListDamOffspring(damNo, secondDamNo, horseKey, 0, 5, last, born - kSiblingYears);
}

UmaIndexEntry SiblingOfKeys(std::string_view keys, int n) {
  UmaIndexEntry e;
  InitUmaIndexEntry(e, "00000000", 0);
  e.UXPtr = -1;
  // 24 characters hold siblings 1 to 3: n = 3 reads from 16, while n = 4 would need 32 and gets
  // the entry prepared with UXPtr -1. The unfilled cache "-" fails the same test.
  if (n < 1 || static_cast<size_t>(n) * kSiblingKeySize > keys.size()) return e;
  InitUmaIndexEntry(e, keys.substr(static_cast<size_t>(n - 1) * kSiblingKeySize, kSiblingKeySize),
                    0);
  // Either sign of failure ends as UXPtr -1, so callers need to test only that field.
  if (Vlm().FindHorseByPedigreeNo(e) < 0 || e.UXPtr < 0) e.UXPtr = -1;
  return e;
}

void EnsureSiblings(TXuma& h) {
  // "-" means not searched yet. An empty result is different and stays, so a dam without other
  // foals is searched once.
  if (h.SiblingCache != "-") return;
  h.SiblingCache = ListSiblingKeys(h.UXKtM1Code, h.UXKtM2Code, SumaKey(h));
}

UmaIndexEntry GetSibling(TXuma& h, int n) {
  EnsureSiblings(h);
  return SiblingOfKeys(h.SiblingCache, n);
}

// Clears both outputs first, so the early returns leave an empty text and 0. Only kSiblingSortKey
// uses `n` and `showMaiden`.
void SiblingValue(TXuma& h, int code, std::string& text, int& number, int n, bool showMaiden) {
  text.clear();
  number = 0;
  EnsureSiblings(h);
  switch (code) {
    case kSiblingKeys:
      text = h.SiblingCache;
      return;
    case kSiblingPrizeSum:
    case kSiblingPrizeAverage:
    case kSiblingPrizeSumKey:
    case kSiblingPrizeAverageKey: {
      EnsureSiblingPrizeSum(h);
      const int k = SiblingCount(h);
      // Without siblings there is nothing to divide by; the result stays empty.
      if (k == 0) return;
      const int sum = h.SiblingValue;
      if (code == kSiblingPrizeSum) {
        text = sum == 0 ? StrFormat("     0  (%1d)", k)
                        : StrFormat("%6d", sum) + SJ(u8"万") + StrFormat("(%1d)", k);
        number = sum;
      } else if (code == kSiblingPrizeAverage) {
        text = sum == 0 ? StrFormat("    0.0  (%1d)", k)
                        : StrFormat("%7.1f", static_cast<double>(sum) / k) + SJ(u8"万") +
                              StrFormat("(%1d)", k);
        // The number drops the fraction that the text shows: a sum of 1000 over 3 siblings gives
        // 333.3 as text and 333 here.
        number = sum / k;
      } else if (code == kSiblingPrizeSumKey) {
        // Zero padding makes text order equal number order, with the sibling count breaking ties.
        // A sum of 4500 over 3 siblings gives "0000045003".
        text = StrFormat("%9.9d%1d", sum, k);
        number = sum;
      } else {
        // Three decimals are kept as a whole number: 1000 over 3 gives 333333 and the key
        // "000003333333".
        const long long avg = std::llround(static_cast<double>(sum) * 1000.0 / k);
        text = StrFormat("%11.11lld%1d", avg, k);
        number = sum / k;
      }
      return;
    }
    case kSiblingSortKey: {
      const UmaIndexEntry e = GetSibling(h, n);
      if (e.UXPtr < 0 || (e.UXDosu[0] == 0 && !showMaiden)) return;
      // Fixed widths let plain text comparison go by UXShutoku first, then the first count,
      // UXHonsho, the other two counts and last the name. UXShutoku 1600 with 2 wins starts
      // "0000160002".
      text = StrFormat("%8.8d%2.2d%8.8d%2.2d%2.2d", e.UXShutoku, e.UXDosu[0], e.UXHonsho,
                       e.UXDosu[1], e.UXDosu[2]) +
             std::string(e.UXName.view());
      return;
    }
    default:
      return;
  }
}

// Record kind 1 is used for sires and 2 for mares.
void EnsureSireInfo(TXuma& h) { EnsureParent(h, kSireAge, h.UXKtF1Code, 1); }
void EnsureDamInfo(TXuma& h) { EnsureParent(h, kDamAge, h.UXKtM1Code, 2); }

// The age is taken at the dam's birth, not the horse's, so the dam's own record is read first and
// nothing is worked out without her birth year. Dam 2000 and her dam 1988 give 12.
void EnsureGrandDamInfo(TXuma& h) {
  if (h.ParentAges[kGrandDamAge] != 0) return;
  h.ParentAges[kGrandDamAge] = 1;
  if (h.UXKtM1Code <= 0 || h.UXKtM2Code <= 0) return;
  int damYear = 0, coat = 0;
  if (!HanshokuYearCoat(h.UXKtM1Code, 2, &damYear, &coat) || damYear <= 0) return;
  int year = 0;
  if (!HanshokuYearCoat(h.UXKtM2Code, 2, &year, &coat)) return;
  h.ParentAges[kGrandDamAge] = LimitedAge(damYear, year);
  h.ParentAges[kGrandDamAge + kCoatOffset] = static_cast<uint8_t>(coat);
}

void EnsureSale(TXuma& h) {
  if (h.SaleText != "-") return;
  const std::string key = SumaKey(h);
  // An empty answer replaces "-" too, so a horse without a sale is asked for once and SaleMarket
  // is left alone.
  h.SaleText = Vlm().GetSaleText(key, 0, 0);
  // The market name as stored is padded with full-width blanks.
  if (!h.SaleText.empty()) h.SaleMarket = std::string(TrimBlanks(Vlm().GetSaleText(key, 5, 4)));
}

void EnsureNameMeaning(TXuma& h) {
  if (h.NameMeaning != "-") return;
  h.NameMeaning = Vlm().GetUmaNameMeaning(h.UXCode.view(), 3, h.UXName.view());
}

void EnsureSilks(TXuma& h) {
  if (h.Silks != "-") return;
  const std::string rec = Vlm().GetOwnerRecord(h.UXOwnrCode);
  // "-" remains here, so the next call looks the owner up again.
  if (rec.empty()) return;
  h.Silks = std::string(
      TrimView(StripSpaces(FieldView(rec, kOwnerSilksAt, kOwnerSilksSize), kOwnerSilksSize)));
}

}  // namespace zelq::suma
