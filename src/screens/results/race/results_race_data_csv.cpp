/*
 * Builds the CSV line of one race and the matching line of column names from a list of item
 * numbers. RaceCsvNames and RaceCsvValues go through the list in order, let a switch append the
 * fields of each item to one flat vector, and join it at the end. An item can give several fields,
 * so both switches must give the same number for it or the later columns shift. Missing values
 * therefore become empty fields. In RaceCsvData `sd` must be set, `load` is needed by the lap sum
 * and arrival items, and `votes` may be null.
 */
#include "screens/results/race/results_race_data_csv.h"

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
// Stored values are in tenths: 345 gives "34.5", and a time of 954 gives "95.4", not minutes and
// seconds.
std::string RcsvTenths(double v) { return StrFormat("%3.1f", v / 10.0); }

// Names of the multi-field items, by item number.
RaceCsvFields RaceCsvItemNameFields(int item) {
  RaceCsvFields f;
  // The entry number is the outer loop, so the names come grouped by entry: number 1, payout 1,
  // popularity 1, then number 2. The payout helpers push their values in the same order.
  auto each = [&f](int n, std::initializer_list<const std::string*> forms) {
    for (int k = 1; k <= n; ++k)
      for (const std::string* form : forms) f.push_back(StrFormat(form->c_str(), k));
  };
  switch (item) {
    case kRaceCsvLaps: {
      static const std::string lap = "Lap%2.2d";
      // 25 names, Lap01 to Lap25, to match the 25 fields the values switch pushes for the laps.
      each(25, {&lap});
      return f;
    }
    case kRaceCsvWinPays: each(3, {&SJ(u8"単目%1d"), &SJ(u8"単勝%1d"), &SJ(u8"単人気%1d")}); return f;
    case kRaceCsvPlacePays: each(5, {&SJ(u8"複目%1d"), &SJ(u8"複勝%1d"), &SJ(u8"複人気%1d")}); return f;
    case kRaceCsvWakurenPays:
      each(3, {&SJ(u8"枠連目%1da"), &SJ(u8"枠連目%1db"), &SJ(u8"枠連%1d"), &SJ(u8"枠連人気%1d")});
      return f;
    case kRaceCsvUmarenPays:
      each(3, {&SJ(u8"馬連目%1da"), &SJ(u8"馬連目%1db"), &SJ(u8"馬連%1d"), &SJ(u8"馬連人気%1d")});
      return f;
    case kRaceCsvWidePays:
      each(5, {&SJ(u8"ワ目%1da"), &SJ(u8"ワ目%1db"), &SJ(u8"ワイド%1d"), &SJ(u8"ワイド人気%1d")});
      return f;
    case kRaceCsvUmatanPays:
      each(6, {&SJ(u8"馬単目%1da"), &SJ(u8"馬単目%1db"), &SJ(u8"馬単%1d"), &SJ(u8"馬単人気%1d")});
      return f;
    case kRaceCsvSanrenpukuPays:
      each(3, {&SJ(u8"３連複目%1da"), &SJ(u8"３連複目%1db"), &SJ(u8"３連複目%1dc"),
               &SJ(u8"３連複%1d"), &SJ(u8"３連複人気%1d")});
      return f;
    case kRaceCsvSanrentanPays:
      each(6, {&SJ(u8"３連単目%1da"), &SJ(u8"３連単目%1db"), &SJ(u8"３連単目%1dc"),
               &SJ(u8"３連単%1d"), &SJ(u8"３連単人気%1d")});
      return f;
    case kRaceCsvTop5Umaban: case kRaceCsvAllUmaban:
      // 5 or 18 names, the same row counts that the values switch passes to RcsvArrivalRows.
      each(item == kRaceCsvTop5Umaban ? 5 : 18, {&SJ(u8"%1d着馬番")}); return f;
    case kRaceCsvTop5Ninki: case kRaceCsvAllNinki:
      each(item == kRaceCsvTop5Ninki ? 5 : 18, {&SJ(u8"%1d着人気")}); return f;
    case kRaceCsvTop5WinOdds: case kRaceCsvAllWinOdds:
      each(item == kRaceCsvTop5WinOdds ? 5 : 18, {&SJ(u8"%1d着単オッズ")}); return f;
    default: break;
  }
  // The remaining items have one name each, looked up by item number. An unknown number still
  // gives one empty name, as the default case of the values switch gives one empty value.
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
  // `count` must not exceed the length of the three arrays and has to equal the count used for the
  // names of the same item.
  for (size_t k = 0; k < count; ++k) {
    if (numbers[k][0] == 0) {
      // N numbers plus payout and popularity: an unused pair takes 4 empty fields, an unused
      // triple 5.
      f.insert(f.end(), N + 2, std::string());
      continue;
    }
    for (size_t i = 0; i < N; ++i) f.push_back(RcsvNum(numbers[k][i]));
    // The stored payout is in units of 10 yen, so 123 gives 1230. It is widened before the
    // multiplication so that a large payout cannot overflow an int.
    f.push_back(RcsvNum(static_cast<long long>(pay[k]) * 10));
    f.push_back(RcsvNum(ninki[k]));
  }
}

// Win or place: horse number, payout in yen, that runner's popularity.
template <size_t M, size_t P>
void RcsvSinglePay(RaceCsvFields& f, const S_SD& sd, const std::array<uint8_t, M>& umas,
                   const std::array<int32_t, P>& pay) {
  // The number of entries comes from the array itself, so its length has to agree with the names:
  // 3 for win, 5 for place. `pay` must be at least as long.
  for (size_t k = 0; k < M; ++k) {
    const int uma = umas[k];
    if (uma == 0) {
      f.insert(f.end(), 3, std::string());
      continue;
    }
    f.push_back(RcsvNum(uma));
    f.push_back(RcsvNum(static_cast<long long>(pay[k]) * 10));
    // Popularity is taken from the runner's own record, slot number minus 1. A horse number beyond
    // the slots leaves this one field empty and keeps the number and payout.
    f.push_back(uma <= kResultSlots ? RcsvNum(sd.Runners[static_cast<size_t>(uma - 1)].Ninki)
                                    : std::string());
  }
}

// The corner passing text with the first "A".."I" back to "10".."18".
std::string RcsvCornerText(std::string text) {
  // Blank text is returned as it is, spaces included.
  if (TrimView(text).empty()) return text;
  for (char c = 'A'; c <= 'I'; ++c) {
    // One replacement per letter, so a second "A" would stay. The digits put in can never match a
    // later letter, which makes one pass enough: "3,A,B" becomes "3,10,11".
    const size_t at = text.find(c);
    if (at != std::string::npos) text.replace(at, 1, RcsvNum(10 + (c - 'A')));
  }
  return text;
}

std::string RcsvRaceMark(const std::string& mark) {
  // The text is up to 4 characters from index 2, so "01ABCD" gives "ABCD". The length test keeps
  // substr within the string, and a mark of 2 characters or fewer gives an empty field.
  const std::string text(TrimView(mark.size() > 2 ? std::string_view(mark).substr(2, 4) : ""));
  return text.empty() ? std::string() : QuoteCsvField(text);
}

// The first `rows` arrival rows: horse number, popularity or win odds.
void RcsvArrivalRows(RaceCsvFields& f, const RaceCsvData& d, int rows, int what) {
  const S_SD& sd = *d.sd;
  for (int r = 1; r <= rows; ++r) {
    // arrivalRows is indexed by the row number from 1. Both bounds are tested before it is read,
    // and a row past the entry count becomes an empty field: 18 rows with 12 entries end in 6
    // empty ones.
    const int uma = r <= kResultSlots && r <= sd.EntryCount ? d.load->arrivalRows[static_cast<size_t>(r)] : 0;
    if (uma < 1 || uma > kResultSlots) {
      f.emplace_back();
      continue;
    }
    const SU_SD& su = sd.Runners[static_cast<size_t>(uma - 1)];
    // `what` is 0 for the horse number, 1 for popularity, anything else for win odds.
    f.push_back(what == 0 ? RcsvNum(su.Umaban) : what == 1 ? RcsvNum(su.Ninki) : RcsvTenths(su.TanOdds));
  }
}

// Share of the place pool (per cent, "%4.2f") of the runners `pick` takes.
template <typename Pick>
std::string RcsvPlaceShare(const RaceCsvData& d, Pick pick) {
  // Net(1) is the divisor below, so a pool under 1 gives an empty field instead of a division by
  // zero.
  if (d.votes == nullptr || d.votes->Net(1) < 1) return {};
  long long sum = 0;
  // Fuku is indexed by horse number and Runners by number minus 1, so the loop has to stay within
  // both sizes.
  for (int h = 1; h <= kResultSlots && h <= kHyosuHorseSlots; ++h) {
    // Negative counts are taken as 0. With picked votes of 250 in a pool of 1000 the result is
    // "25.00".
    if (pick(d.sd->Runners[static_cast<size_t>(h - 1)])) sum += std::max(0, d.votes->Fuku[static_cast<size_t>(h)]);
  }
  return StrFormat("%4.2f", 100.0 * static_cast<double>(sum) / static_cast<double>(d.votes->Net(1)));
}

void RaceCsvItemValues(RaceCsvFields& f, int item, const RaceCsvData& d) {
  const S_SD& sd = *d.sd;
  // Worked out once here because the new race ID, full gate and excluded-horse items all use it.
  const std::string raceId = RaceKeyToRaceId(d.shownKey, sd.MonthText + sd.DayText);
  // Pushes a single field; since it returns void, a case can push and leave in one return
  // statement.
  auto one = [&f](std::string v) { f.push_back(std::move(v)); };
  switch (item) {
    case kRaceCsvRaceIdOld: return one(RaceIdForCsv(d.shownKey));
    case kRaceCsvRaceIdNew: return one(RaceIdForCsv(raceId));
    case kRaceCsvShortName:
      return one(RaceShortName(sd.RaceName, sd.RaceSymbol, sd.TrackFlags, false, sd.RaceKind,
                               sd.SymbolWeight, sd.ClassCode));
    case kRaceCsvRaceName: return one(StripSpaces(sd.RaceName, 60));
    case kRaceCsvClassName: return one(ClassShortText(sd.ClassCode, sd.TrackFlags));
    // Sets the two lowest bits of the code, so 4 is written as 7 and 7 stays 7.
    case kRaceCsvClassCode: return one(RcsvNum(sd.ClassCode | 3));
    case kRaceCsvGradeEdition: return one(sd.JushoKai > 0 ? RcsvNum(sd.JushoKai) : std::string());
    case kRaceCsvAgeLimitCode: return one(RcsvNum(sd.RaceKind));
    case kRaceCsvRaceSymbolCode: return one(sd.RaceSymbol);
    case kRaceCsvWeightRuleCode: return one(RcsvNum(sd.WeightType));
    case kRaceCsvDistance: return one(RcsvNum(sd.Distance));
    case kRaceCsvTrackCode: return one(RcsvNum(sd.TrackFlags));
    case kRaceCsvCourseKubun: return one(sd.CourseKubun);
    case kRaceCsvWinnerPrize: {
      // The winner is the first horse number of the win payouts; without one the field is empty.
      // The winner's time item goes by the arrival rows instead.
      const int uma = sd.TanUma[0];
      return one(uma >= 1 && uma <= kResultSlots
                     ? RcsvNum(sd.Runners[static_cast<size_t>(uma - 1)].EarnedPrize)
                     : std::string());
    }
    case kRaceCsvStartTime: return one(sd.StartTime);
    case kRaceCsvRunners: return one(RcsvNum(sd.EntryCount));
    case kRaceCsvWeather: return one(std::string(WeatherName(sd.TenkoCode)));
    case kRaceCsvWeatherCode: return one(RcsvNum(sd.TenkoCode));
    case kRaceCsvGoing: return one(std::string(BabaLetter(sd.BabaCode)));
    case kRaceCsvGoingCode: return one(RcsvNum(sd.BabaCode));
    case kRaceCsvSplit3f: case kRaceCsvSplit4f: case kRaceCsvSplit5f:
      // The index is the item number less 20, so these three items must keep consecutive numbers
      // in the order of splitSums.
      return one(RcsvTenths(d.splitSums[static_cast<size_t>(item - 20)]));
    case kRaceCsvLast5f: case kRaceCsvLast4f: case kRaceCsvLast3f:
      // Counts down: item 25 reads index 0 and lower item numbers read higher indexes.
      return one(RcsvTenths(d.load->lapSums[static_cast<size_t>(25 - item)]));
    case kRaceCsvLaps:
      // All 25 fields are pushed even when empty; a jump race leaves every one of them empty.
      for (size_t k = 0; k < 25; ++k)
        f.push_back(sd.IsJump() || sd.Laps[k] == 0 ? std::string() : RcsvTenths(sd.Laps[k]));
      return;
    case kRaceCsvCorner1: case kRaceCsvCorner2: case kRaceCsvCorner3: case kRaceCsvCorner4:
      // Also reversed: item 30 reads index 0. The text is quoted after the letters have been
      // turned into numbers.
      return one(QuoteCsvField(RcsvCornerText(sd.CornerText[static_cast<size_t>(30 - item)])));
    case kRaceCsvYear: return one(FullYearStr(sd.Year2));
    case kRaceCsvMonth: return one(sd.MonthText);
    case kRaceCsvDay: return one(sd.DayText);
    case kRaceCsvPlace: return one(PlaceName(StrToIntZ(sd.PlaceCode)));
    case kRaceCsvRaceNo: return one(RcsvNum(StrToIntZ(sd.RaceNo)));
    case kRaceCsvSurface: return one(std::string(SurfaceNameJ(sd.TrackFlags)));
    case kRaceCsvRaceComment: {
      // The text is trimmed first, so a comment of blanks gives an empty field and skips the
      // quoting.
      const std::string_view c = TrimView(d.raceComment);
      return one(c.empty() ? std::string() : QuoteCsvField(c));
    }
    case kRaceCsvWinPays: return RcsvSinglePay(f, sd, sd.TanUma, sd.TanPay);
    case kRaceCsvPlacePays: return RcsvSinglePay(f, sd, sd.FukuUma, sd.FukuPay);
    case kRaceCsvWakurenPays: return RcsvPayGroup(f, sd.WakuPair, sd.WakuPay, sd.WakuNinki, 3);
    case kRaceCsvUmarenPays: return RcsvPayGroup(f, sd.UmarenPair, sd.UmarenPay, sd.UmarenNinki, 3);
    case kRaceCsvWidePays: return RcsvPayGroup(f, sd.WidePair, sd.WidePay, sd.WideNinki, 5);
    case kRaceCsvUmatanPays: return RcsvPayGroup(f, sd.UmatanPair, sd.UmatanPay, sd.UmatanNinki, 6);
    case kRaceCsvSanrenpukuPays:
      return RcsvPayGroup(f, sd.SanrenpukuTriple, sd.SanrenpukuPay, sd.SanrenpukuNinki, 3);
    case kRaceCsvSanrentanPays:
      return RcsvPayGroup(f, sd.SanrentanTriple, sd.SanrentanPay, sd.SanrentanNinki, 6);
    case kRaceCsvRaceMark: return one(RcsvRaceMark(sd.RaceMarks[0]));
    case kRaceCsvRaceMark2: return one(RcsvRaceMark(sd.RaceMarks[1]));
    case kRaceCsvRaceMark3: return one(RcsvRaceMark(sd.RaceMarks[2]));
    case kRaceCsvWinnerTime: {
      // Row 1 of the arrival order; the range test covers a row without a horse.
      const int uma = d.load->arrivalRows[1];
      return one(uma >= 1 && uma <= kResultSlots
                     ? RcsvTenths(sd.Runners[static_cast<size_t>(uma - 1)].RaceTime)
                     : std::string());
    }
    // The averages are in tenths too but keep two decimals: 954.5 gives "95.45".
    case kRaceCsvAveAllTime: return one(StrFormat("%4.2f", d.stats.averageAll / 10.0));
    case kRaceCsvAve15Time: return one(StrFormat("%4.2f", d.stats.average1to5 / 10.0));
    case kRaceCsvAve25Time: return one(StrFormat("%4.2f", d.stats.average2to5 / 10.0));
    case kRaceCsvAve2QTime: return one(StrFormat("%4.2f", d.stats.average25 / 10.0));
    case kRaceCsvStdTime:
      return one(d.stats.standardTime > 0 ? RcsvTenths(d.stats.standardTime) : std::string());
    case kRaceCsvConditionText: return one(QuoteCsvField(TrimView(d.classLabel)));
    case kRaceCsvSplitLapText: return one(QuoteCsvField(TrimView(d.splitText)));
    case kRaceCsvLastLapText: return one(QuoteCsvField(TrimView(d.lastText)));
    case kRaceCsvWinPayText: case kRaceCsvPlacePayText: case kRaceCsvWakurenPayText:
    case kRaceCsvUmarenPayText: case kRaceCsvWidePayText: case kRaceCsvUmatanPayText:
    case kRaceCsvSanrenpukuPayText:
      case kRaceCsvSanrentanPayText:
        // One text per bet type, picked by the item number less 59, so the order of these cases
        // has to match payoutTexts.
        return one(QuoteCsvField(TrimView(d.payoutTexts[static_cast<size_t>(item - 59)])));
    case kRaceCsvAllVotes: {
      if (d.votes == nullptr) return one({});
      // Added up in a 64-bit type over the totals of all bet types.
      long long sum = 0;
      for (int64_t t : d.votes->Totals) sum += t;
      return one(RcsvNum(sum));
    }
    case kRaceCsvWinVotes: case kRaceCsvPlaceVotes: case kRaceCsvWakurenVotes:
    case kRaceCsvUmarenVotes: case kRaceCsvWideVotes: case kRaceCsvUmatanVotes:
    case kRaceCsvSanrenpukuVotes:
      case kRaceCsvSanrentanVotes:
        // The item number less 68 is the index into Totals, so 68 reads the first total and 75 the
        // eighth.
        return one(d.votes == nullptr ? std::string()
                                    : RcsvNum(d.votes->Totals[static_cast<size_t>(item - 68)]));
    case kRaceCsvPci3: return one(StrFormat("%4.2f", d.stats.topThreePci));
    case kRaceCsvTop5Umaban: case kRaceCsvTop5Ninki: case kRaceCsvTop5WinOdds:
      // The item number less 77 becomes the `what` code 0, 1 or 2 of RcsvArrivalRows; the 18-row
      // items below do the same from 80.
      return RcsvArrivalRows(f, d, 5, item - 77);
    case kRaceCsvAllUmaban: case kRaceCsvAllNinki: case kRaceCsvAllWinOdds:
      return RcsvArrivalRows(f, d, 18, item - 80);
    case kRaceCsvHitPlaceVoteShare:
      // The lower bound leaves out runners with a finishing position of 0.
      return one(RcsvPlaceShare(d, [](const SU_SD& s) { return s.Chakujun >= 1 && s.Chakujun <= 3; }));
    case kRaceCsvTop3PlaceVoteShare:
      return one(RcsvPlaceShare(d, [](const SU_SD& s) { return s.Ninki >= 1 && s.Ninki <= 3; }));
    case kRaceCsvSalesRatio:
      // Both pools must be at least 1: Net(0) is the divisor, and an empty place pool gives an
      // empty field, not "0.00".
      if (d.votes == nullptr || d.votes->Net(1) < 1 || d.votes->Net(0) < 1) return one({});
      // Place pool as a percentage of the win pool: 500 against 2000 gives "25.00".
      return one(StrFormat("%4.2f", 100.0 * static_cast<double>(d.votes->Net(1)) /
                                        static_cast<double>(d.votes->Net(0))));
    case kRaceCsvRpci: return one(RcsvTenths(d.racePci));
    case kRaceCsvGradeNo: return one(RcsvNum(sd.TokuNo));
    // Stored in hundredths, so 1234 gives "12.34".
    case kRaceCsvTanShareDeviation: return one(StrFormat("%4.2f", sd.TanShareStdDev / 100.0));
    case kRaceCsvBestLast3f:
      // Stops at the first runner ranked 1 with a time, so a tie still gives one field. A rank
      // without a time is passed over.
      for (const SU_SD& su : sd.Runners)
        if (su.Last3FRank == 1 && su.Last3F != 0) return one(RcsvTenths(su.Last3F));
      return one({});
    case kRaceCsvDiff3f: case kRaceCsvDiff4f: case kRaceCsvDiff5f:
      // The item number less 90 is the index into frontBack, whose texts are used as they stand.
      return one(d.frontBack[static_cast<size_t>(item - 90)]);
    case kRaceCsvDateS: return one(QuoteCsvField(DateToStyleText(sd.Date6())));
    // A zero character is replaced by a blank, since it would otherwise put a NUL byte into the
    // line.
    case kRaceCsvGradeCode: return one(std::string(1, sd.GradeChar == '\0' ? ' ' : sd.GradeChar));
    case kRaceCsvCorners: {
      const int corners = CornerCount(sd.PlaceCode, sd.TrackFlags, sd.Distance, FullYear(sd.Year2));
      // A negative count gives an empty field, while 0 is written as "0".
      return one(corners >= 0 ? RcsvNum(corners) : std::string());
    }
    case kRaceCsvFullGate:
      return one(RcsvNum(FullGateCount(raceId, sd.Distance, sd.TrackCode, sd.GradeChar, sd.CourseKubun)));
    case kRaceCsvTrackCodeJv: return one(RcsvNum(sd.TrackCode));
    case kRaceCsvLotteryExcluded: return one(RcsvNum(CountJogaiHorses(raceId)));
    // An unknown item still takes one column, in step with the names.
    default: return one({});
  }
}

std::string RcsvJoin(const RaceCsvFields& f, char separator) {
  // Fields are joined as they stand, with no quoting here, so a text that needs quotes must get
  // them when it is pushed. Empty fields keep their separators: a, empty, b gives "a,,b" with a
  // comma.
  std::string line;
  for (size_t i = 0; i < f.size(); ++i) {
    if (i > 0) line += separator;
    line += f[i];
  }
  return line;
}

}  // namespace

// The item numbers whose values read d.votes; without votes they come out empty. The ranges are
// written as plain numbers, so they have to move along with any renumbering of the items.
bool RaceCsvItemNeedsVotes(int item) { return (item >= 67 && item <= 75) || (item >= 83 && item <= 85); }

std::string RaceCsvNames(const std::vector<int>& items, char separator) {
  RaceCsvFields f;
  // List order is column order, and an item listed twice gives its columns twice. RaceCsvValues
  // needs the same list for the two lines to match.
  for (int item : items) {
    RaceCsvFields names = RaceCsvItemNameFields(item);
    f.insert(f.end(), names.begin(), names.end());
  }
  return RcsvJoin(f, separator);
}

std::string RaceCsvValues(const std::vector<int>& items, char separator, const RaceCsvData& d) {
  RaceCsvFields f;
  for (int item : items) RaceCsvItemValues(f, item, d);
  return RcsvJoin(f, separator);
}

}  // namespace zelq
