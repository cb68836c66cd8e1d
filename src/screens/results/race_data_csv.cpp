/*
 * Turns a list of item numbers into two lines of separated text about one race, the column names
 * and the values. Both sides expand each item into one or more fields of a flat vector, which is
 * joined at the end. They are separate switches over the same item numbers, so an item has to
 * yield the same number of fields in both, or the columns after it shift. For that reason missing
 * data becomes empty fields rather than fewer fields. Vote figures come from an optional pointer,
 * and the items that read it are listed in a predicate for callers.
 */
#include "screens/results/race_data_csv.h"

#include <algorithm>
#include <string_view>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/entry_votes.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/output_item_sets.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

// The fields of one item, in order.
using RaceCsvFields = std::vector<std::string>;

std::string RcsvNum(long long v) { return StrFormat("%lld", v); }
// The input counts tenths, so 345 becomes "34.5" and 5 becomes "0.5".
std::string RcsvTenths(double v) { return StrFormat("%3.1f", v / 10.0); }

// Names of the multi-field items, by item number.
RaceCsvFields RaceCsvItemNameFields(int item) {
  RaceCsvFields f;
  // The entry number is the outer loop, so the columns run entry by entry: all forms for 1, then
  // all forms for 2. The value side writes its groups in the same order. Each form must hold
  // exactly one integer conversion, since k is the only argument passed.
  auto each = [&f](int n, std::initializer_list<const std::string*> forms) {
    for (int k = 1; k <= n; ++k)
      for (const std::string* form : forms) f.push_back(StrFormat(form->c_str(), k));
  };
  switch (item) {
    case 26: {
      static const std::string lap = "Lap%2.2d";
      each(25, {&lap});
      return f;
    }
    // The count is fixed here, while the value side writes one triple per element of TanUma. The
    // two must agree, and likewise for FukuUma in the next case.
    case 41: each(3, {&SJ(u8"単目%1d"), &SJ(u8"単勝%1d"), &SJ(u8"単人気%1d")}); return f;
    case 42: each(5, {&SJ(u8"複目%1d"), &SJ(u8"複勝%1d"), &SJ(u8"複人気%1d")}); return f;
    case 43:
      each(3, {&SJ(u8"枠連目%1da"), &SJ(u8"枠連目%1db"), &SJ(u8"枠連%1d"), &SJ(u8"枠連人気%1d")});
      return f;
    case 44:
      each(3, {&SJ(u8"馬連目%1da"), &SJ(u8"馬連目%1db"), &SJ(u8"馬連%1d"), &SJ(u8"馬連人気%1d")});
      return f;
    case 45:
      each(5, {&SJ(u8"ワ目%1da"), &SJ(u8"ワ目%1db"), &SJ(u8"ワイド%1d"), &SJ(u8"ワイド人気%1d")});
      return f;
    case 46:
      each(6, {&SJ(u8"馬単目%1da"), &SJ(u8"馬単目%1db"), &SJ(u8"馬単%1d"), &SJ(u8"馬単人気%1d")});
      return f;
    case 47:
      each(3, {&SJ(u8"３連複目%1da"), &SJ(u8"３連複目%1db"), &SJ(u8"３連複目%1dc"),
               &SJ(u8"３連複%1d"), &SJ(u8"３連複人気%1d")});
      return f;
    case 48:
      each(6, {&SJ(u8"３連単目%1da"), &SJ(u8"３連単目%1db"), &SJ(u8"３連単目%1dc"),
               &SJ(u8"３連単%1d"), &SJ(u8"３連単人気%1d")});
      return f;
    // 5 and 18 have to match the row counts passed to RcsvArrivalRows for the same items.
    case 77: case 80: each(item == 77 ? 5 : 18, {&SJ(u8"%1d着馬番")}); return f;
    case 78: case 81: each(item == 78 ? 5 : 18, {&SJ(u8"%1d着人気")}); return f;
    case 79: case 82: each(item == 79 ? 5 : 18, {&SJ(u8"%1d着単オッズ")}); return f;
    default: break;
  }
  // The remaining items have one column each. A number without a name still gets an empty field,
  // which pairs with the single empty value of the default case on the value side.
  if (item >= 0 && item < kRaceCsvItemCount) {
    const auto names = SeiItemNames();
    f.push_back(static_cast<size_t>(item) < names.size() ? names[static_cast<size_t>(item)]
                                                          : std::string());
  } else {
    f.emplace_back();
  }
  return f;
}

// One payout group: `count` entries of the numbers, the payout in yen and
// the popularity, or as many empty fields when the first number is 0.
template <size_t N, size_t M, typename Pay, typename Ninki>
void RcsvPayGroup(RaceCsvFields& f, const std::array<std::array<uint8_t, N>, M>& numbers,
                  const Pay& pay, const Ninki& ninki, size_t count) {
  // Each entry takes N + 2 fields whether filled or not: a pair gives 4, a triple 5. `count` may
  // not exceed the length of any of the three arrays, as nothing checks it here.
  for (size_t k = 0; k < count; ++k) {
    if (numbers[k][0] == 0) {
      f.insert(f.end(), N + 2, std::string());
      continue;
    }
    for (size_t i = 0; i < N; ++i) f.push_back(RcsvNum(numbers[k][i]));
    // Payouts are held in units of 10 yen, so 123 is written as 1230. The widening comes before
    // the multiplication so that the product can't overflow an int.
    f.push_back(RcsvNum(static_cast<long long>(pay[k]) * 10));
    f.push_back(RcsvNum(ninki[k]));
  }
}

// Win or place: horse number, payout in yen, that runner's popularity.
template <size_t M, size_t P>
void RcsvSinglePay(RaceCsvFields& f, const S_SD& sd, const std::array<uint8_t, M>& umas,
                   const std::array<int32_t, P>& pay) {
  for (size_t k = 0; k < M; ++k) {
    const int uma = umas[k];
    if (uma == 0) {
      f.insert(f.end(), 3, std::string());
      continue;
    }
    f.push_back(RcsvNum(uma));
    f.push_back(RcsvNum(static_cast<long long>(pay[k]) * 10));
    // The popularity isn't part of the payout data; it is looked up in the runner's own record,
    // horse number n being at index n - 1. A number beyond the runner slots leaves this field
    // empty but keeps the triple complete.
    f.push_back(uma <= kResultSlots ? RcsvNum(sd.Runners[static_cast<size_t>(uma - 1)].Ninki)
                                    : std::string());
  }
}

// The corner passing text with the first "A".."I" back to "10".."18".
std::string RcsvCornerText(std::string text) {
  if (TrimView(text).empty()) return text;
  // Each letter stands for one two-digit horse number: 'A' is 10 and 'C' is 10 + 2 = 12. The
  // inserted text is digits only, so later passes of the loop can't match it.
  for (char c = 'A'; c <= 'I'; ++c) {
    const size_t at = text.find(c);
    if (at != std::string::npos) text.replace(at, 1, RcsvNum(10 + (c - 'A')));
  }
  return text;
}

std::string RcsvRaceMark(const std::string& mark) {
  // The first two characters of the mark are skipped and up to four after them are kept. The size
  // test comes first because substr throws when its start lies past the end.
  const std::string text(TrimView(mark.size() > 2 ? std::string_view(mark).substr(2, 4) : ""));
  return text.empty() ? std::string() : QuoteCsvField(text);
}

// The first `rows` arrival rows: horse number, popularity or win odds.
void RcsvArrivalRows(RaceCsvFields& f, const RaceCsvData& d, int rows, int what) {
  const S_SD& sd = *d.sd;
  for (int r = 1; r <= rows; ++r) {
    // Rows count from 1 and hold horse numbers. A row past the entry count reads as 0 and so
    // becomes an empty field: with 12 runners and 18 rows, the last six are empty.
    const int uma = r <= kResultSlots && r <= sd.EntryCount ? d.load->arrivalRows[static_cast<size_t>(r)] : 0;
    if (uma < 1 || uma > kResultSlots) {
      f.emplace_back();
      continue;
    }
    const SU_SD& su = sd.Runners[static_cast<size_t>(uma - 1)];
    f.push_back(what == 0 ? RcsvNum(su.Umaban) : what == 1 ? RcsvNum(su.Ninki) : RcsvTenths(su.TanOdds));
  }
}

// Share of the place pool (per cent, "%4.2f") of the runners `pick` takes.
template <typename Pick>
std::string RcsvPlaceShare(const RaceCsvData& d, Pick pick) {
  // The pool is the divisor below, so a missing or empty one gives an empty field instead of a
  // division by zero.
  if (d.votes == nullptr || d.votes->Net(1) < 1) return {};
  long long sum = 0;
  for (int h = 1; h <= kResultSlots && h <= kHyosuHorseSlots; ++h) {
    // Votes are indexed by horse number from 1, runners from 0. Negative vote counts are taken as
    // 0 so that they can't lower the sum. With 75000 votes picked out of a pool of 200000 the
    // result is "37.50".
    if (pick(d.sd->Runners[static_cast<size_t>(h - 1)])) sum += std::max(0, d.votes->Fuku[static_cast<size_t>(h)]);
  }
  return StrFormat("%4.2f", 100.0 * static_cast<double>(sum) / static_cast<double>(d.votes->Net(1)));
}

void RaceCsvItemValues(RaceCsvFields& f, int item, const RaceCsvData& d) {
  const S_SD& sd = *d.sd;
  const std::string raceId = RaceKeyToRaceId(d.shownKey, sd.MonthText + sd.DayText);
  auto one = [&f](std::string v) { f.push_back(std::move(v)); };
  switch (item) {
    case 0: return one(RaceIdForCsv(d.shownKey));
    case 1: return one(RaceIdForCsv(raceId));
    case 2:
      return one(RaceShortName(sd.RaceName, sd.RaceSymbol, sd.TrackFlags, false, sd.RaceKind,
                               sd.SymbolWeight, sd.ClassCode));
    case 3: return one(StripSpaces(sd.RaceName, 60));
    case 4: return one(ClassShortText(sd.ClassCode, sd.TrackFlags));
    // Setting the two lowest bits merges codes that differ only there: 4, 5, 6 and 7 are all
    // written as 7.
    case 5: return one(RcsvNum(sd.ClassCode | 3));
    case 6: return one(sd.JushoKai > 0 ? RcsvNum(sd.JushoKai) : std::string());
    case 7: return one(RcsvNum(sd.RaceKind));
    case 8: return one(sd.RaceSymbol);
    case 9: return one(RcsvNum(sd.WeightType));
    case 10: return one(RcsvNum(sd.Distance));
    case 11: return one(RcsvNum(sd.TrackFlags));
    case 12: return one(sd.CourseKubun);
    // The horse is the one of the first win payout, not of the first arrival row that item 50
    // uses.
    case 13: {
      const int uma = sd.TanUma[0];
      return one(uma >= 1 && uma <= kResultSlots
                     ? RcsvNum(sd.Runners[static_cast<size_t>(uma - 1)].EarnedPrize)
                     : std::string());
    }
    case 14: return one(sd.StartTime);
    case 15: return one(RcsvNum(sd.EntryCount));
    case 16: return one(std::string(WeatherName(sd.TenkoCode)));
    case 17: return one(RcsvNum(sd.TenkoCode));
    case 18: return one(std::string(BabaLetter(sd.BabaCode)));
    case 19: return one(RcsvNum(sd.BabaCode));
    case 20: case 21: case 22: return one(RcsvTenths(d.splitSums[static_cast<size_t>(item - 20)]));
    // The index runs backwards: item 23 takes lapSums[2] and item 25 takes lapSums[0]. The corner
    // texts of items 27 to 30 are reversed in the same way, from index 3 down to 0.
    case 23: case 24: case 25: return one(RcsvTenths(d.load->lapSums[static_cast<size_t>(25 - item)]));
    case 26:
      // All 25 fields are written even for a jump race, where each is empty, to stay level with
      // the 25 lap names.
      for (size_t k = 0; k < 25; ++k)
        f.push_back(sd.IsJump() || sd.Laps[k] == 0 ? std::string() : RcsvTenths(sd.Laps[k]));
      return;
    case 27: case 28: case 29: case 30:
      return one(QuoteCsvField(RcsvCornerText(sd.CornerText[static_cast<size_t>(30 - item)])));
    case 31: return one(FullYearStr(sd.Year2));
    case 32: return one(sd.MonthText);
    case 33: return one(sd.DayText);
    case 34: return one(PlaceName(StrToIntZ(sd.PlaceCode)));
    case 35: return one(RcsvNum(StrToIntZ(sd.RaceNo)));
    case 36: return one(std::string(SurfaceNameJ(sd.TrackFlags)));
    case 40: {
      const std::string_view c = TrimView(d.raceComment);
      return one(c.empty() ? std::string() : QuoteCsvField(c));
    }
    case 41: return RcsvSinglePay(f, sd, sd.TanUma, sd.TanPay);
    case 42: return RcsvSinglePay(f, sd, sd.FukuUma, sd.FukuPay);
    case 43: return RcsvPayGroup(f, sd.WakuPair, sd.WakuPay, sd.WakuNinki, 3);
    case 44: return RcsvPayGroup(f, sd.UmarenPair, sd.UmarenPay, sd.UmarenNinki, 3);
    case 45: return RcsvPayGroup(f, sd.WidePair, sd.WidePay, sd.WideNinki, 5);
    case 46: return RcsvPayGroup(f, sd.UmatanPair, sd.UmatanPay, sd.UmatanNinki, 6);
    case 47: return RcsvPayGroup(f, sd.SanrenpukuTriple, sd.SanrenpukuPay, sd.SanrenpukuNinki, 3);
    case 48: return RcsvPayGroup(f, sd.SanrentanTriple, sd.SanrentanPay, sd.SanrentanNinki, 6);
    case 49: return one(RcsvRaceMark(sd.RaceMarks[0]));
    case 95: return one(RcsvRaceMark(sd.RaceMarks[1]));
    case 96: return one(RcsvRaceMark(sd.RaceMarks[2]));
    case 50: {
      const int uma = d.load->arrivalRows[1];
      return one(uma >= 1 && uma <= kResultSlots
                     ? RcsvTenths(sd.Runners[static_cast<size_t>(uma - 1)].RaceTime)
                     : std::string());
    }
    case 51: return one(StrFormat("%4.2f", d.stats.averageAll / 10.0));
    case 52: return one(StrFormat("%4.2f", d.stats.average1to5 / 10.0));
    case 53: return one(StrFormat("%4.2f", d.stats.average2to5 / 10.0));
    case 54: return one(StrFormat("%4.2f", d.stats.average25 / 10.0));
    case 55: return one(d.stats.standardTime > 0 ? RcsvTenths(d.stats.standardTime) : std::string());
    case 56: return one(QuoteCsvField(TrimView(d.classLabel)));
    case 57: return one(QuoteCsvField(TrimView(d.splitText)));
    case 58: return one(QuoteCsvField(TrimView(d.lastText)));
    case 59: case 60: case 61: case 62: case 63: case 64: case 65: case 66:
      return one(QuoteCsvField(TrimView(d.payoutTexts[static_cast<size_t>(item - 59)])));
    // Without vote data the field is empty, which keeps "not known" apart from a total of 0.
    case 67: {
      if (d.votes == nullptr) return one({});
      long long sum = 0;
      for (int64_t t : d.votes->Totals) sum += t;
      return one(RcsvNum(sum));
    }
    case 68: case 69: case 70: case 71: case 72: case 73: case 74: case 75:
      return one(d.votes == nullptr ? std::string()
                                    : RcsvNum(d.votes->Totals[static_cast<size_t>(item - 68)]));
    case 76: return one(StrFormat("%4.2f", d.stats.topThreePci));
    case 77: case 78: case 79: return RcsvArrivalRows(f, d, 5, item - 77);
    case 80: case 81: case 82: return RcsvArrivalRows(f, d, 18, item - 80);
    case 83:
      // The lower bound leaves out runners whose finishing position is 0. More than three horses
      // can count when there is a dead heat.
      return one(RcsvPlaceShare(d, [](const SU_SD& s) { return s.Chakujun >= 1 && s.Chakujun <= 3; }));
    case 84:
      return one(RcsvPlaceShare(d, [](const SU_SD& s) { return s.Ninki >= 1 && s.Ninki <= 3; }));
    case 85:
      // Both pools must hold votes: Net(0) is the divisor, and an empty Net(1) is shown as no
      // figure rather than 0.00.
      if (d.votes == nullptr || d.votes->Net(1) < 1 || d.votes->Net(0) < 1) return one({});
      return one(StrFormat("%4.2f", 100.0 * static_cast<double>(d.votes->Net(1)) /
                                        static_cast<double>(d.votes->Net(0))));
    case 86: return one(RcsvTenths(d.racePci));
    case 87: return one(RcsvNum(sd.TokuNo));
    case 88: return one(StrFormat("%4.2f", sd.TanShareStdDev / 100.0));
    case 89:
      // When several runners share rank 1, the first in runner order with a nonzero time supplies
      // the value.
      for (const SU_SD& su : sd.Runners)
        if (su.Last3FRank == 1 && su.Last3F != 0) return one(RcsvTenths(su.Last3F));
      return one({});
    case 90: case 91: case 92: return one(d.frontBack[static_cast<size_t>(item - 90)]);
    case 93: return one(QuoteCsvField(DateToStyleText(sd.Date6())));
    // A NUL grade becomes a space, since a std::string would otherwise carry the NUL byte into the
    // line.
    case 94: return one(std::string(1, sd.GradeChar == '\0' ? ' ' : sd.GradeChar));
    case 97: {
      const int corners = CornerCount(sd.PlaceCode, sd.TrackFlags, sd.Distance, FullYear(sd.Year2));
      // Only a negative count means unknown; 0 corners is written as "0".
      return one(corners >= 0 ? RcsvNum(corners) : std::string());
    }
    case 98:
      return one(RcsvNum(FullGateCount(raceId, sd.Distance, sd.TrackCode, sd.GradeChar, sd.CourseKubun)));
    case 99: return one(RcsvNum(sd.TrackCode));
    case 100: return one(RcsvNum(CountJogaiHorses(raceId)));
    default: return one({});
  }
}

// Empty fields keep their separators, so "a", "" and "b" give "a,,b" with a comma. No line ending
// is added, and nothing is quoted here: that is done when a field is built.
std::string RcsvJoin(const RaceCsvFields& f, char separator) {
  std::string line;
  for (size_t i = 0; i < f.size(); ++i) {
    if (i > 0) line += separator;
    line += f[i];
  }
  return line;
}

}  // namespace

// Keep these ranges in step with the cases that read d.votes. An item left out here would just
// come out empty if a caller skipped loading votes on this answer.
bool RaceCsvItemNeedsVotes(int item) { return (item >= 67 && item <= 75) || (item >= 83 && item <= 85); }

std::string RaceCsvNames(const std::vector<int>& items, char separator) {
  RaceCsvFields f;
  for (int item : items) {
    RaceCsvFields names = RaceCsvItemNameFields(item);
    f.insert(f.end(), names.begin(), names.end());
  }
  return RcsvJoin(f, separator);
}

// Takes the same item list and separator as the names line. d.sd must be set for any item, and
// d.load for items 23 to 25, 50 and 77 to 82, as both are dereferenced unchecked; d.votes may be
// null.
std::string RaceCsvValues(const std::vector<int>& items, char separator, const RaceCsvData& d) {
  RaceCsvFields f;
  for (int item : items) RaceCsvItemValues(f, item, d);
  return RcsvJoin(f, separator);
}

}  // namespace zelq
