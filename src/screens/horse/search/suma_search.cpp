/*
 * Tests the horses of a list against a set of conditions, any one of which is enough for a match.
 * SumaMatcher prepares the conditions once; Match then tries the short values first and the
 * comment texts last. SearchAll walks the whole list and marks, copies out or moves out the
 * matches, while SearchNext and SearchBack step through the displayed rows to the nearest one.
 * These three return at once when HasSearchConditions finds nothing set. The matcher refers to the
 * caller's record and may clear its comment text, so that record has to outlive it.
 */
#include "screens/horse/search/suma_search.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "app/tvlm.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/kana_match.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_regex.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_derived.h"

namespace zelq {
namespace {

constexpr size_t kNameKeySize = 40;
// Kept apart from bit 0, which the row-number sort reads: a horse with Mark 1 becomes 3 while it
// is gathered and returns to 1.
constexpr uint8_t kFoundBit = 0x02;  // Mark bit of a match while copying or moving

// An empty condition stays an empty key, which BeginsWith takes as "not asked for".
std::string NameKey(std::string_view text) { return text.empty() ? std::string() : MakeKanaMatchKey(text, kNameKeySize); }

// The field begins with the condition, both as matching keys.
bool BeginsWith(const std::string& conditionKey, std::string_view field) {
  // Without this an unused condition would be a prefix of every field and match every horse.
  if (conditionKey.empty()) return false;
  const std::string key = MakeKanaMatchKey(field, kNameKeySize);
  return key.size() >= conditionKey.size() && key.compare(0, conditionKey.size(), conditionKey) == 0;
}

bool KigouIs(uint8_t kigou, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), kigou) != codes.end();
}

// The chosen bits are alternatives, and one code can satisfy several: 12 matches under 0x08, 0x40
// and 0x100. Bit 0x20 looks at UXFlag alone, bit 0x02 at the code or UXFlag.
bool SymbolMatch(const TXuma& h, uint16_t set) {
  const uint8_t k = h.Kigou;
  return ((set & 0x02) != 0 && (KigouIs(k, {6, 11, 16, 20, 22, 40, 41}) || (h.UXFlag & 0x10) != 0)) ||
         ((set & 0x04) != 0 && KigouIs(k, {26, 27})) ||
         ((set & 0x08) != 0 && KigouIs(k, {5, 9, 10, 11, 12, 22, 40})) ||
         ((set & 0x10) != 0 && KigouIs(k, {21, 23, 24, 25, 41})) || ((set & 0x20) != 0 && (h.UXFlag & 0x40) != 0) ||
         ((set & 0x40) != 0 && KigouIs(k, {4, 8, 10, 12, 18, 19, 24, 25})) ||
         ((set & 0x80) != 0 && KigouIs(k, {1, 2, 7})) ||
         ((set & 0x100) != 0 && KigouIs(k, {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27, 40, 41}));
}

// Both ends count; a low end above the high end matches nothing.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }



}  // namespace

void ResetSearchData(TSearchData& data) { data = TSearchData{}; }

bool HasSearchConditions(const TSearchData& d) {
  // The neutral values come from a default record, so a changed default in TSearchData carries
  // over here and to Match: AgeLow 3 counts as a condition because the default is 2.
  const TSearchData n;
  return !d.Bamei.empty() || !d.KettoF.empty() || !d.KettoM.empty() || !d.KettoMF.empty() || !d.Umanushi.empty() ||
         !d.Seisan.empty() || !d.Keiro.empty() || d.ShutokuLow != n.ShutokuLow || d.ShutokuHigh != n.ShutokuHigh ||
         d.HonshoLow != n.HonshoLow || d.HonshoHigh != n.HonshoHigh || d.AgeLow != n.AgeLow ||
         d.AgeHigh != n.AgeHigh || d.WinLow != n.WinLow || d.WinHigh != n.WinHigh || d.CareerLow != n.CareerLow ||
         d.CareerHigh != n.CareerHigh || !d.Seigetsu.empty() || d.Sexes != 0 || !d.Chokyo.empty() ||
         d.Shozoku != 0 || d.Kigou != 0 || !TrimView(d.CommText).empty() || d.Statuses != 0 || d.Mishusou != 0;
}

const std::string& SumaNoConditionsText() {
  static const std::string text = SJ(u8"検索データを入力してください");
  return text;
}

std::string SumaFoundText(int found) { return std::to_string(found) + SJ(u8" 頭見つかりました"); }

SumaMatcher::SumaMatcher(TSearchData& data, int dosuSet)
    : d_(data),
      dosuSet_(std::clamp(dosuSet, 0, kSumaDosuGroups - 1)),
      matchCase_(Vlm().FindMatchCase),
      regex_(Vlm().FindRegex && IsRegexAvailable()),
      bamei_(NameKey(data.Bamei)),
      kettoF_(NameKey(data.KettoF)),
      kettoM_(NameKey(data.KettoM)),
      kettoMF_(NameKey(data.KettoMF)),
      umanushi_(NameKey(data.Umanushi)),
      seisan_(NameKey(data.Seisan)) {
  pattern_ = matchCase_ ? d_.CommText : UpperCaseSjis(d_.CommText);
}

// Scope 0 tries the texts of scopes 2 to 9 in turn, scope 1 only the horse, check-horse and
// trainer comments, and the others one text each. The first hit ends the search, so later texts
// are not fetched.
bool SumaMatcher::MatchComment(TXuma& h) {
  if (d_.CommText.empty()) return false;
  const int scope = d_.CommScope;
  auto in = [scope](std::initializer_list<int> scopes) {
    return std::find(scopes.begin(), scopes.end(), scope) != scopes.end();
  };
  auto test = [this](std::string_view text) {
    // CommText is looked at again because an earlier test for the same horse may just have cleared
    // it; otherwise the message would come up once more for each remaining text.
    if (d_.CommText.empty() || text.empty()) return false;
    const MatchResult r = MatchText(pattern_, text, !matchCase_, regex_);
    if (!r.error.empty()) {
      Vlm().messenger().Show(SJ(u8"検索文字列が不正あるいは未対応ですのでクリアします 「") + d_.CommText + SJ(u8"」"));
      // This empties the caller's record through d_, so for the following horses MatchComment
      // returns at its first line.
      d_.CommText.clear();
      return false;
    }
    return r.matched;
  };
  const std::string key(h.UXCode.view());
  if (in({0, 1, 2}) && test(suma::GetHorseComment(key))) return true;
  if (in({0, 1, 3}) && test(suma::GetCheckHorseComment(key))) return true;
  if (in({0, 1, 4}) && test(suma::GetTrainerComment(h.UXChokCode))) return true;
  if (in({0, 5})) {
    // The meaning has to be filled into the entry before it is tested, which is one reason the
    // entry is not const.
    suma::EnsureNameMeaning(h);
    if (test(h.NameMeaning)) return true;
  }
  if (in({0, 6}) && test(h.WorkData)) return true;
  // Racing colours only as far as the list has shown them.
  if (in({0, 7}) && test(h.Silks)) return true;
  if (in({0, 8}) && test(h.EnglishName)) return true;
  if (in({0, 9})) {
    suma::EnsureSale(h);
    if (!TrimView(h.SaleMarket).empty() && test(h.SaleMarket)) return true;
  }
  return false;
}

bool SumaMatcher::Match(TXuma& h) {
  const TSearchData& d = d_;
  if (((d.Statuses & suma_search::kAtCentre) != 0 && h.Status == kSumaAtCentre) ||
      ((d.Statuses & suma_search::kAway) != 0 && h.Status == kSumaAway) ||
      ((d.Statuses & suma_search::kDeleted) != 0 && h.Status == kSumaDeleted)) {
    return true;
  }
  if (d.Kigou != 0 && SymbolMatch(h, d.Kigou)) return true;
  // Area 1 to 4 selects the bit of the same number: area 2 tests 0x04.
  if (h.Chok.KCArea >= 1 && h.Chok.KCArea <= 4 && (d.Shozoku & (1u << h.Chok.KCArea)) != 0) return true;
  // Sexes has eight bits, so a code above 7 has none there and must not be used as a shift count.
  if (h.UXSex <= 7 && (d.Sexes & (1u << h.UXSex)) != 0) return true;
  // Horses without runs are judged by group 0, whichever group was chosen for wins and career.
  const auto& all = h.Dosu[0];
  if (d.Mishusou == 1 && all[0] + all[1] + all[2] + all[3] == 0) return true;
  // The name is tested as UXName and NameRest joined, so a condition may run on into the second
  // part.
  if (BeginsWith(bamei_, std::string(h.UXName.view()) + h.NameRest) || BeginsWith(kettoF_, h.FatherName) ||
      BeginsWith(kettoM_, h.MotherName) || BeginsWith(kettoMF_, h.MFatherName) ||
      BeginsWith(umanushi_, h.OwnerName) || BeginsWith(seisan_, h.BreederName)) {
    return true;
  }
  if (!d.Keiro.empty() && d.Keiro == CoatColorName(h.UXKeiro)) return true;
  if (!d.Chokyo.empty() && h.Chok.KCName.view().starts_with(d.Chokyo)) return true;
  const TSearchData n;
  // A range counts only once an end has left its default; the untouched range 0 to 9999999 would
  // otherwise let nearly every horse match. With only the low end set to 500, the test is 500 to
  // 9999999.
  if ((d.ShutokuLow != n.ShutokuLow || d.ShutokuHigh != n.ShutokuHigh) && InRange(h.Shutoku, d.ShutokuLow, d.ShutokuHigh)) {
    return true;
  }
  if ((d.HonshoLow != n.HonshoLow || d.HonshoHigh != n.HonshoHigh) && InRange(h.Honsho, d.HonshoLow, d.HonshoHigh)) {
    return true;
  }
  if ((d.AgeLow != n.AgeLow || d.AgeHigh != n.AgeHigh) && InRange(UmaAgeNow(h.UXCode.view()), d.AgeLow, d.AgeHigh)) {
    return true;
  }
  // The first count is the wins, the sum of all four the career: 3, 2, 1, 4 gives 3 wins in 10
  // runs.
  const auto& set = h.Dosu[static_cast<size_t>(dosuSet_)];
  if ((d.WinLow != n.WinLow || d.WinHigh != n.WinHigh) && InRange(set[0], d.WinLow, d.WinHigh)) return true;
  if ((d.CareerLow != n.CareerLow || d.CareerHigh != n.CareerHigh) &&
      InRange(set[0] + set[1] + set[2] + set[3], d.CareerLow, d.CareerHigh)) {
    return true;
  }
  // Characters 5 and 6 are the month, "04" in "20190403"; the length test keeps substr within the
  // text.
  if (!d.Seigetsu.empty() && h.BirthDate.size() >= 6 && h.BirthDate.substr(4, 2) == d.Seigetsu) return true;
  return MatchComment(h);
}

// Matching comes first and gathering second, so the list keeps its size while it is being walked.
// Actions other than 0, 3 and 4 merely count.
SumaSearchResult SearchAll(SumaList& list, TSearchData& data, int dosuSet) {
  SumaSearchResult result;
  // Returning before BeginProgress keeps it paired with EndProgress below.
  if (!HasSearchConditions(data)) return result;
  TVLM& v = Vlm();
  const int divisor = v.BeginProgress(list.count(), 0);
  SumaMatcher matcher(data, dosuSet);
  const bool gather = data.Action == 3 || data.Action == 4;
  for (int i = 0; i < list.count(); ++i) {
    v.SetProgressPosition((i + 1) / divisor);
    TXuma& h = list.Horses[static_cast<size_t>(i)];
    if (!matcher.Match(h)) continue;
    if (data.Action == 0) h.Mark = 1;
    if (gather) h.Mark |= kFoundBit;
    ++result.found;
  }
  if (gather && result.found > 0) {
    auto found = [](const TXuma& h) { return (h.Mark & kFoundBit) != 0; };
    if (data.Action == 3) {
      for (TXuma& h : list.Horses) {
        if (!found(h)) continue;
        // The working bit is taken off before the entry is handed on, so that it does not outlive
        // the search.
        h.Mark &= static_cast<uint8_t>(~kFoundBit);
        // The keys follow one another without a separator.
        result.copyKeys += h.UXCode.view();
      }
    } else {
      // Each entry goes to one of two lists, both in the old order; the list then takes over the
      // kept ones.
      std::vector<TXuma> kept;
      for (TXuma& h : list.Horses) {
        if (found(h)) {
          h.Mark &= static_cast<uint8_t>(~kFoundBit);
          result.moved.push_back(std::move(h));
        } else {
          kept.push_back(std::move(h));
        }
      }
      list.Horses = std::move(kept);
    }
  }
  v.EndProgress();
  // Marks may have been set and entries taken out, so the count is made anew.
  list.CountMarks();
  return result;
}

int SearchNext(SumaList& list, TSearchData& data, int dosuSet, int row) {
  if (!HasSearchConditions(data) || list.Horses.empty() || row < 0) return 0;
  SumaMatcher matcher(data, dosuSet);
  // Rows count from 1 in display order and RowToIndex turns them into positions. `row` itself is
  // not tested: row 0 starts at the first row, and the last row finds nothing.
  for (int r = row + 1; r <= list.count(); ++r) {
    if (matcher.Match(list.Horses[static_cast<size_t>(list.RowToIndex(r))])) return r;
  }
  return 0;
}

int SearchBack(SumaList& list, TSearchData& data, int dosuSet, int row) {
  if (!HasSearchConditions(data) || list.Horses.empty() || row < 0) return 0;
  SumaMatcher matcher(data, dosuSet);
  // A row past the end is brought back first: row 50 in a list of 10 starts at row 10. Rows 0 and
  // 1 have nothing above them and give 0.
  for (int r = std::min(row, list.count() + 1) - 1; r >= 1; --r) {
    if (matcher.Match(list.Horses[static_cast<size_t>(list.RowToIndex(r))])) return r;
  }
  return 0;
}

}  // namespace zelq
