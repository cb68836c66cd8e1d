/*
 * Turns one item of one runner into text for CSV, tab-separated or on-screen work output.
 * AdenItemText is the entry point: it refuses unknown item numbers, hands previous-run items and
 * comments to their own sources, then works through a switch and finally a few number ranges.
 * Missing data mostly gives an empty text, but items that fill several columns keep their
 * separators so later columns stay in place. Sibling keys, demotion and vote order are worked out
 * on first use and kept in the runner record, so even a const TADen is written to while its text
 * is made.
 */
#include "screens/analysis/card_analysis/aden_item_text.h"

#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_cache.h"
#include "screens/analysis/card_analysis/aden_item_text_parts.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/horse/search/suma_derived.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

bool AtxWithin(int x, int from, int to) { return x >= from && x <= to; }

std::string AtxNum(int v) { return StrFormat("%d", v); }
std::string AtxNumIf(bool on, int v) { return on ? AtxNum(v) : std::string(); }
// Converts a value held in tenths: 34 becomes 3.4 and 5 becomes 0.5.
std::string AtxTenths(int v) { return StrFormat("%3.1f", v / 10.0); }
std::string AtxQuoted(std::string_view s) { return QuoteCsvField(s); }
std::string AtxTrimmed(std::string_view s) { return std::string(TrimView(s)); }

int AtxPlaceCode(const TADen& d) { return StrToIntZ(d.Place); }
std::string AtxRaceDate8(const CardAnalysis& a, const TADen& d) {
  return FullYearStr(a.YearYY) + d.MonthDay;
}
int AtxAge(const CardAnalysis& a, const TADen& d) {
  return UmaAgeAtYear(d.Uma.UXCode.view(), a.YearYY);
}

// The age in parentheses is reckoned at the race date, not today. An all-zero birth date is
// reported as 不明 without quotes, while a real one is quoted here by hand.
std::string AtxPersonBirthText(const CardAnalysis& a, const TADen& d, const KCRecord& r) {
  const std::string birth(r.KCBirthDate.view());
  if (birth == "00000000") return SJ(u8"不明");
  return "\"" + Date8ToJpText(birth) + PersonAgeParenText(birth, AtxRaceDate8(a, d)) + "\"";
}

// Type 999 yields a wholly empty field, without even the quotes; any other type is looked up
// through the passed name function.
std::string AtxTypeText(int type, std::string (*name)(int, std::string_view)) {
  if (type == 999) return {};
  return AtxQuoted(name(type, "Type"));
}

// k counts from 0, while AdenExtSlotOfItem counts from 1, so callers subtract 1 first.
bool AtxSlotLoaded(const CardAnalysis& a, int k) {
  return a.ExtIndexCount[static_cast<size_t>(k)] >= 1;
}

// The default branch serves the fifth payout item, so callers must pass only the five payout
// items; any other number would be answered with PaySanrentan.
int AtxPayoutOf(const TADen& d, int item) {
  switch (item) {
    case kAdenWakurenPay:
      return d.PayWakuren;
    case kAdenUmarenPay:
      return d.PayUmaren;
    case kAdenUmatanPay:
      return d.PayUmatan;
    case kAdenSanrenpukuPay:
      return d.PaySanrenpuku;
    default:
      return d.PaySanrentan;
  }
}

// Items 183 to 186 are win odds and 187 to 190 place odds, each for condition n from 1 to 4: item
// 185 gives 185 - 182 = 3, and item 189 gives 189 - 186 = 3. The work form packs everything into
// one cell, while the other forms spread it over two columns for win and three for place.
std::string AtxTimeSeriesOdds(const CardAnalysis& a, const TADen& d, int item, AdenTextForm form,
                              std::string_view sep) {
  const std::string key = AdenRaceKey(a, d);
  const bool win = item <= 186;
  const int n = win ? item - 182 : item - 186;
  // The argument picks the figure: 0 for win odds, 1 for the low and 2 for the high end of the
  // place odds.
  auto odds = [&](int what) {
    return GetTanFukuOddsAtCondition(key, d.MonthDay, n, d.Umaban, what, d.Entries, d.StartTime);
  };
  if (win) {
    const CachedOdds o = odds(0);
    // A value of 34 with popularity 2 gives "  3.4( 2)"; the fixed widths keep the cells lined up.
    if (form == AdenTextForm::kWork) return StrFormat("%5.1f(%2d)", o.value / 10.0, o.ninki);
    return AtxTenths(o.value) + std::string(sep) + AtxNum(o.ninki);
  }
  // Both ends of the range are fetched separately, but the popularity shown is the one that came
  // with the low end.
  const CachedOdds low = odds(1), high = odds(2);
  if (form == AdenTextForm::kWork) {
    return StrFormat("%3.1f-%3.1f(%2d)", low.value / 10.0, high.value / 10.0, low.ninki);
  }
  return AtxTenths(low.value) + std::string(sep) + AtxTenths(high.value) + std::string(sep) +
         AtxNum(low.ninki);
}

// Items 94 to 98 ask for siblings 1 to 5. The result is two columns, name and wins, so a sibling
// that isn't found, or one without wins while window flag 16 is off, still returns the separator.
std::string AtxSibling(const TADen& d, int item, std::string_view sep) {
  const UmaIndexEntry e = FindAdenSibling(d, item - 93);
  const int wins = e.UXDosu[0];
  if (e.UXPtr < 0 || (wins == 0 && !AdenWindowFlag().IsOn(16))) return std::string(sep);
  return StripSpaces(e.UXName.view(), 18) + std::string(sep) + AtxNum(wins);
}

// Items 203 to 208 map to elements 0 to 5 of Chaku. Counts 3, 1, 0 and 5 read 3-1-0-5 in the work
// form and fill four columns in the others.
std::string AtxChakuCounts(const TADen& d, int item, AdenTextForm form, std::string_view sep) {
  const auto& c = d.Chaku[static_cast<size_t>(item - 203)];
  const std::string join = form == AdenTextForm::kWork ? "-" : std::string(sep);
  return AtxNum(c[0]) + join + AtxNum(c[1]) + join + AtxNum(c[2]) + join + AtxNum(c[3]);
}

}  // namespace

// The work form has no separator, so code that returns only the separator for missing data leaves
// an empty cell there, and an empty pair of columns in a file.
std::string_view AdenFormSeparator(AdenTextForm form) {
  switch (form) {
    case AdenTextForm::kCsv:
      return ",";
    case AdenTextForm::kTab:
      return "\t";
    case AdenTextForm::kWork:
      return "";
  }
  return "";
}

// The key list is fetched once per runner. "-" marks a list not yet fetched, which keeps it apart
// from an empty list, so a horse without siblings is not searched for again.
UmaIndexEntry FindAdenSibling(const TADen& d, int k) {
  if (d.SiblingKeys == "-") {
    d.SiblingKeys = suma::ListSiblingKeys(d.Uma.UXKtM1Code, d.Uma.UXKtM2Code, d.Uma.UXCode.view());
  }
  return suma::SiblingOfKeys(d.SiblingKeys, k);
}

// Finds the index from the address, so d must be a reference into a.Runners itself. A copy of a
// runner gives -1, even if its contents are equal.
int AdenRunnerIndex(const CardAnalysis& a, const TADen& d) {
  const TADen* first = a.Runners.data();
  if (a.Runners.empty() || &d < first || &d >= first + a.Runners.size()) return -1;
  return static_cast<int>(&d - first);
}

// Item 210 counts as a previous-run item here although it is tested by number. Comment items are
// taken out because AdenItemText asks this first; otherwise they would wait for the previous runs
// instead of reaching GetCommentText.
bool IsAdenPrevItem(int x) { return x == 210 || (IsAdenPrevRunItem(x) && !IsAdenCommentItem(x)); }

// KokyuCache has three states: 0 not asked yet, 1 no, 2 yes. A plain bool could not tell "no" from
// "not asked".
bool AdenIsDemotionCached(const CardAnalysis& a, const TADen& d) {
  if (d.KokyuCache == 0) d.KokyuCache = a.IsDemotionRace(AdenRunnerIndex(a, d)) ? 2 : 1;
  return d.KokyuCache == 2;
}

// Only values below -1 mean not asked yet, so an answer of -1 is kept as well and not requested
// again.
int AdenVoteOrderCached(const CardAnalysis& a, const TADen& d) {
  if (d.VoteCache < -1) d.VoteCache = a.EntryVoteOrder(AdenRunnerIndex(a, d));
  return d.VoteCache;
}

// The order of the parts is the key format that the odds lookup and RaceKeyToRaceId are given, so
// it can't be changed here alone. The year is the two-digit one of the whole card.
std::string AdenRaceKey(const CardAnalysis& a, const TADen& d) {
  return d.Place + a.YearYY + d.Kai + d.Nichi + d.RaceNo;
}

// Every item passes the same gates in order: valid number, previous run, comment, then the switch.
// Only the row number item uses `row`; the form matters only to items that combine several values
// or keep separators.
std::string AdenItemText(const CardAnalysis& a, const TADen& d, int x, AdenTextForm form, int row) {
  if (!IsAdenItem(x)) return {};
  const std::string sep(AdenFormSeparator(form));
  const bool work = form == AdenTextForm::kWork;
  // Until the previous runs are read their items keep the empty form.
  if (IsAdenPrevItem(x)) {
    if (a.ZenLoaded) return AdenPrevItemText(a, d, x, form);
    // Item 164 puts its word after one separator, so it lands in the second column; the others
    // return just the separators that belong to them.
    return x == 164 ? sep + SJ(u8"前無") : aden_text::Separators(x, sep);
  }
  if (IsAdenCommentItem(x)) return AtxQuoted(a.GetCommentText(x, AdenRunnerIndex(a, d)));
  const std::string_view name = d.Uma.UXName.view();
  switch (x) {
    case kAdenPlace:
      return PlaceName(AtxPlaceCode(d));
    case kAdenRaceNo:
      return AtxNum(StrToIntZ(d.RaceNo));
    case kAdenRaceName:
      return AtxQuoted(d.RaceName);
    case kAdenSurfaceDistance:
      return std::string(SurfaceLetter(d.Course)) + sep + AtxNum(d.Distance);
    case kAdenRaceMark1:
    case kAdenRaceMark2:
    case kAdenRaceMark3:
      // Race marks are given only for these two card sources; for others the field stays empty,
      // without quotes.
      if (a.CardSource != kAdenDayList && a.CardSource != kAdenEntryList) return {};
      // The first mark's item number lies apart from the others: item 4 reads slot 0, the rest x -
      // 147, so item 148 reads slot 1.
      return AtxQuoted(
          aden_text::RaceMarkText(d.RaceMarks[static_cast<size_t>(x == 4 ? 0 : x - 147)]));
    case kAdenWaku:
      return d.Waku == 0 ? SJ(u8"仮") : AtxNum(d.Waku);
    case kAdenUmaban:
      return d.Umaban == 0 ? SJ(u8"未") : AtxNum(d.Umaban);
    case kAdenBlinker:
      // Blinker is a single character without a terminator, hence the view of length 1; a blank is
      // trimmed to an empty field.
      return AtxTrimmed(std::string_view(&d.Blinker, 1));
    case kAdenHorseMark1:
    case kAdenHorseMark2:
    case kAdenHorseMark3:
    case kAdenHorseMark4:
    case kAdenHorseMark5:
    case kAdenHorseMark6:
    case kAdenHorseMark7:
    case kAdenHorseMark8: {
      // Mark sets are numbered from 1, the array from 0.
      const int k = AdenMarkSetOfItem(x);
      return AtxTrimmed(d.UmaMark[static_cast<size_t>(k - 1)]);
    }
    case kAdenHorseName:
      return std::string(1, d.Uma.UXMark) + StripSpacesIfOpt(name, 18) + d.NameTail;
    case kAdenCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
      // Type 0 is a valid check type; only a negative one means there is nothing to show.
      return type >= 0 ? CheckHorseList::CheckHorseTypeName(type) : std::string();
    }
    case kAdenNinki:
      return AtxNumIf(d.WinPop != 0, d.WinPop);
    case kAdenWinOdds:
      return d.WinOdds >= 1 ? AtxTenths(d.WinOdds) : std::string();
    case kAdenChakujun:
      // The marks of an absent place as everywhere; a place in full width.
      if (d.Order == 0) return {};
      return d.Order >= 97 && d.Order <= 100 ? OrderOrMarkText(d.Order) : ZenkakuNum2(d.Order);
    case kAdenWinPay:
      return AtxNumIf(d.PayWin > 0, d.PayWin);
    case kAdenPlacePay:
      return AtxNumIf(d.PayPlace > 0, d.PayPlace);
    case kAdenSexAge:
      return std::string(SexName(d.Sex)) + sep + AtxNum(AtxAge(a, d));
    case kAdenJockey:
      return d.Kisi.KCCode >= 1 ? StripSpacesIfOpt(d.Kisi.KCName.view(), 8) : std::string();
    case kAdenKinryo:
      return d.Futan == 0 ? SJ(u8"未定") : KinryoText(d.Futan, d.Minarai);
    case kAdenTrainer:
      return std::string(ShozokuMark(d.Chok.KCArea)) + sep +
             StripSpacesIfOpt(d.Chok.KCName.view(), 8);
    case kAdenMainPrize:
      // A prize of 0 is written as 0; only a negative amount leaves the field empty.
      return AtxNumIf(d.Honsho >= 0, d.Honsho);
    case kAdenEarnedPrize: {
      // The jump bit of the course decides which of the two earned amounts counts for this race.
      const int v = (d.Course & kCourseJump) != 0 ? d.ShutokuJump : d.ShutokuFlat;
      return AtxNumIf(v >= 0, v);
    }
    case kAdenOwner:
      return AtxQuoted(FitUmaName18(d.Owner));
    case kAdenBreeder:
      return AtxQuoted(FitUmaName18(d.Breeder));
    case kAdenSire:
      return AtxQuoted(d.Father);
    case kAdenDam:
      return AtxQuoted(d.Mother);
    case kAdenDamSire:
      return AtxQuoted(d.MotherFather);
    case kAdenColour:
      return std::string(CoatColorName(d.Keiro));
    case kAdenJockeyBirthday:
      return AtxPersonBirthText(a, d, d.Kisi);
    case kAdenTrainerBirthday:
      return AtxPersonBirthText(a, d, d.Chok);
    case kAdenIndex1:
    case kAdenIndex2:
    case kAdenIndex3:
    case kAdenIndex4: {
      const int k = AdenExtSlotOfItem(x) - 1;
      const int v = d.ExtIndex[static_cast<size_t>(k)];
      // Values below -999995 stand for "no index", and so does a slot into which nothing was
      // loaded; -999995 itself is still formatted.
      if (!AtxSlotLoaded(a, k) || v < -999995) return {};
      return FormatExtIndexValue(v, a.ExtIndexType[static_cast<size_t>(k)], 0);
    }
    case kAdenIndexRank1:
    case kAdenIndexRank2:
    case kAdenIndexRank3:
    case kAdenIndexRank4: {
      const int k = AdenExtSlotOfItem(x) - 1;
      const int r = d.ExtIndexRank[static_cast<size_t>(k)];
      return AtxNumIf(AtxSlotLoaded(a, k) && r != 0, r);
    }
    case kAdenIndexDiff1:
    case kAdenIndexDiff2:
    case kAdenIndexDiff3:
    case kAdenIndexDiff4: {
      const int k = AdenExtSlotOfItem(x) - 1;
      const auto i = static_cast<size_t>(k);
      // The test is on the rank, not on the difference, so a true difference of 0 is written as 0.
      // With ExtIndexSub 80 and an index of 72 the text is 8.
      return AtxNumIf(AtxSlotLoaded(a, k) && d.ExtIndexRank[i] != 0,
                      d.ExtIndexSub[i] - d.ExtIndex[i]);
    }
    case kAdenCheckDate: {
      const int at = CheckHorses().FindCheckHorse(d.Uma.UXCode.view());
      if (at < 0) return {};
      return AtxQuoted(Date6ToDotText(CheckHorses().GetCheckHorseDate(at)));
    }
    case kAdenPlaceRaceNo:
      return PlaceLetter(AtxPlaceCode(d)) + AtxNum(StrToIntZ(d.RaceNo));
    case kAdenClass:
      return ClassShortText(d.ClassCode, d.Course);
    case kAdenDistance:
      return AtxNum(d.Distance);
    case kAdenHorseNameS:
      return StripSpacesIfOpt(name, 18) + d.NameTail;
    case kAdenPlaceOdds:
      // Low and high odds take two columns, so missing odds return the separator.
      if (d.PlaceOddsLow < 1) return sep;
      if (work) return StrFormat("%3.1f-%3.1f", d.PlaceOddsLow / 10.0, d.PlaceOddsHigh / 10.0);
      return AtxTenths(d.PlaceOddsLow) + sep + AtxTenths(d.PlaceOddsHigh);
    case kAdenAgeLimit: {
      std::string s = RaceKindText(d.RaceKind);
      const std::string& jump = SJ(u8"障害");
      // The find result must be checked first, since erase throws when given npos as its position.
      // Only the first 障害 is cut out.
      if (const size_t at = s.find(jump); at != std::string::npos) s.erase(at, jump.size());
      return s;
    }
    case kAdenHorseSymbol:
      return UmaSymbolMarks(d.UmaKigo);
    case kAdenBirthYear:
      return FullYearStr(d.Uma.UXCode.view());
    case kAdenBirthday:
      return d.Birthday;
    case kAdenRaceIdOld:
      // The horse number is padded to two digits, 7 as 07, and an undecided number gives 00, so
      // the id keeps its length.
      return RaceIdForCsv(AdenRaceKey(a, d)) + StrFormat("%2.2d", d.Umaban);
    case kAdenRaceIdNew:
      return RaceIdForCsv(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay)) +
             StrFormat("%2.2d", d.Umaban);
    case kAdenKettoNum:
      return UmaIdForCsv(UmaKeyToKettoNum(d.Uma.UXCode.view()));
    case kAdenTrackCode:
      return AtxNum(d.Course);
    case kAdenClassCode:
      // Setting the two lowest bits folds each group of four neighbouring codes into its highest:
      // 4, 5, 6 and 7 all give 7.
      return AtxNum(d.ClassCode | 3);
    case kAdenRaceKindCode:
      return AtxNum(d.RaceKind);
    case kAdenWeightRuleCode:
      return AtxNum(d.WeightType);
    case kAdenJockeyCode:
      return d.Kisi.KCCode > 0 ? KisiCodeForCsv(d.Kisi.KCCode) : std::string();
    case kAdenTrainerCode:
      return d.Chok.KCCode > 0 ? ChokCodeForCsv(d.Chok.KCCode) : std::string();
    case kAdenAffiliation:
      return d.Chok.KCCode > 0 ? std::string(ShozokuName(d.Chok.KCArea)) : std::string();
    case kAdenSireType:
      return AtxTypeText(CheckKettoType(d.Father), CheckTypeName);
    case kAdenDamSireType:
      return AtxTypeText(CheckKettoType(d.MotherFather), CheckTypeName);
    case kAdenSireDamSireType:
      return AtxTypeText(CheckKettoType(d.FatherMotherFather), CheckTypeName);
    case kAdenDamDamSireType:
      return AtxTypeText(CheckKettoType(d.MotherMotherFather), CheckTypeName);
    case kAdenOwnerCheckType:
      return AtxQuoted(CheckTypeName2(CheckOwnerType(d.Owner), "Type"));
    case kAdenBreederCheckType:
      return AtxQuoted(CheckTypeName3(CheckBreederType(d.Breeder), "Type"));
    case kAdenRunners:
      return AtxNum(d.Entries);
    case kAdenOwnerCode:
      return StrFormat("%6.6d", d.OwnerCode);
    case kAdenCareer:
      return AtxNumIf(d.Career >= 0, d.Career);
    case kAdenMiningRank:
      if (!a.MiningLoaded || d.MiningRank == 0) return sep;
      // Times are in hundredths: 9345 with rank 3 becomes " 93.45(03)". The file forms drop the
      // padding and put the rank in its own column.
      if (work) return StrFormat("%6.2f(%2.2d)", d.MiningTime / 100.0, d.MiningRank);
      return StrFormat("%4.2f", d.MiningTime / 100.0) + sep + AtxNum(d.MiningRank);
    case kAdenStartTime:
      // The length test protects the substr calls, which throw when they start beyond the end.
      // "1540" becomes 15:40.
      if (AtxTrimmed(d.StartTime).empty() || d.StartTime.size() < 4) return {};
      return d.StartTime.substr(0, 2) + ":" + d.StartTime.substr(2, 2);
    case kAdenRaceSymbolCode:
      return d.RaceSymbol;
    case kAdenSexCode:
      return AtxNum(d.Sex);
    case kAdenHorseSymbolCode:
      return StrFormat("%2.2d", d.UmaKigo);
    case kAdenJockeyCheckType:
      return AtxNum(d.Kisi.KCCheck);
    case kAdenTrainerCheckType:
      return AtxNum(d.Chok.KCCheck);
    case kAdenMinaraiCode:
      return AtxNum(d.Minarai);
    case kAdenTrainerTozaiCode:
      return AtxNum(d.Chok.KCArea);
    case kAdenTrainerRunners:
      // ChokTasu leaves out this runner, hence the + 1: a value of 2 is written as 3. A trainer's
      // only runner gives an empty field, not 1; the owner item below works the same way.
      return AtxNumIf(d.ChokTasu != 0, d.ChokTasu + 1);
    case kAdenScratched:
      return d.Order == 100 ? SJ(u8"消") : std::string();
    case kAdenOwnerRunners:
      return AtxNumIf(d.OwnerTasu != 0, d.OwnerTasu + 1);
    case kAdenCourseKubun:
      return a.TurfCourseDivOf(d.Place, d.Course);
    case kAdenDate:
      return d.MonthDay;
    case kAdenNichiji:
      return AtxNum(Base36Digit(d.Nichi));
    case kAdenSex:
      return std::string(SexName(d.Sex));
    case kAdenAge:
      return AtxNum(AtxAge(a, d));
    case kAdenBodyWeight:
      return AtxNumIf(d.Weight != 0, d.Weight);
    case kAdenWeightChange:
      // The change means nothing without a body weight, and amounts beyond 998 either way are
      // treated as no known change.
      if (d.Weight == 0 || std::abs(d.WeightDiff) > 998) return {};
      return AtxTrimmed(IntToSigned2(d.WeightDiff));
    case kAdenDateS:
      return AtxQuoted(DateToStyleText(AtxRaceDate8(a, d)));
    case kAdenGradeCode:
      return std::string(1, d.Grade);
    case kAdenNoMark:
      return AtxNum(row);
    case kAdenWakurenPay:
    case kAdenUmarenPay:
    case kAdenUmatanPay:
    case kAdenSanrenpukuPay:
    case kAdenSanrentanPay:
      return AtxNumIf(AtxPayoutOf(d, x) > 0, AtxPayoutOf(d, x));
    case kAdenRunnersFullGate: {
      // The gate limit depends on the race id, distance, track, grade and rail division together,
      // so all five are passed on.
      const int g = FullGateCount(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                                  d.TrackCode, d.Grade, a.TurfCourseDivOf(d.Place, d.Course));
      if (work) return StrFormat("%2.2d/%2.2d", d.Entries, g);
      return AtxNum(d.Entries) + sep + AtxNum(g);
    }
    case kAdenTrackCodeJv:
      return AtxNum(d.TrackCode);
    case kAdenKinryoWeightRatio:
      // No body weight yet: nothing to divide by.
      if (d.Weight == 0 || d.Futan < 1) return {};
      // The cast prevents integer division. Futan 550 and Weight 480 give 11.5; the factor is 10
      // because Futan is in tenths, which makes the result a percentage.
      return StrFormat("%3.1f", static_cast<double>(d.Futan) / d.Weight * 10);
    case kAdenPlaceNinki:
      return AtxNumIf(d.PlacePop != 0, d.PlacePop);
    case kAdenDemoted:
      return AdenIsDemotionCached(a, d) ? SJ(u8"降級戦") : std::string();
    case kAdenCourseMark:
      return AtxQuoted(CourseGroupLabelsText(CourseGroupsOfCourse(
          RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance, d.TrackCode)));
    case kAdenCourseGroup:
      return aden_text::CourseGroupNames(
          CourseGroupsOfCourse(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                               d.TrackCode),
          sep);
    case kAdenMiningDiff:
      // A single column, so missing data is simply empty, whereas the rank item above has to
      // return its separator.
      if (!a.MiningLoaded || d.MiningRank == 0) return {};
      return StrFormat("%5.2f", d.MiningDiff / 100.0);
    case kAdenTaisenMining:
      if (!a.TaisenLoaded || d.TaisenRank == 0) return sep;
      if (work) return StrFormat("%4.1f(%2d)", d.TaisenScore / 10.0, d.TaisenRank);
      return StrFormat("%4.1f", d.TaisenScore / 10.0) + sep + AtxNum(d.TaisenRank);
    case kAdenTaisenMiningDiff:
      if (!a.TaisenLoaded || d.TaisenRank == 0) return {};
      return StrFormat("%4.1f", d.TaisenGap / 10.0);
    case kAdenVotes: {
      const int votes = AdenVoteOrderCached(a, d);
      return AtxNumIf(votes > 0, votes);
    }
    case kAdenWinShare:
      // WinProb is a fraction: 0.25 is written as 25.0. The odds are tested because without them
      // there is no share to show.
      return d.WinOdds >= 1 ? StrFormat("%3.1f", d.WinProb * 100) : std::string();
    case kAdenPlaceShare:
      return d.PlaceOddsLow >= 1 ? StrFormat("%3.1f", d.PlaceProb * 100) : std::string();
    case kAdenShareRatio:
      // Both shares must be above zero, which also rules out a division by zero. A place share of
      // 0.06 against a win share of 0.04 gives 150.0.
      if (d.WinProb <= 0 || d.PlaceProb <= 0) return {};
      return StrFormat("%3.1f", d.PlaceProb / d.WinProb * 100);
    case kAdenCareerNow: {
      const auto& c = d.Chaku[kChakuAll];
      // The starts are the sum of the four finish counts: 2, 1, 0 and 5 make 8. Unlike
      // kAdenCareer, which shows a stored 0, a sum of 0 stays empty.
      const int n = c[0] + c[1] + c[2] + c[3];
      return AtxNumIf(n > 0, n);
    }
    case kAdenOuterCourse: {
      const std::string_view loop = LoopLetter(d.Course, AtxPlaceCode(d));
      // The inner loop is taken as the normal case and left empty; any other letter is shown.
      return loop == SJ(u8"内") ? std::string() : std::string(loop);
    }
    case kAdenSireDamSire:
      return AtxQuoted(d.FatherMotherFather);
    case kAdenDamDamSire:
      return AtxQuoted(d.MotherMotherFather);
    default:
      break;
  }
  // These ranges have no case in the switch. Their bounds must agree with the offsets subtracted
  // inside the helpers: a number outside 203 to 208, for example, would index past Chaku's six
  // sets.
  if (AtxWithin(x, 94, 98)) return AtxSibling(d, x, sep);
  if (AtxWithin(x, 183, 190)) return AtxTimeSeriesOdds(a, d, x, form, sep);
  if (AtxWithin(x, 203, 208)) return AtxChakuCounts(d, x, form, sep);
  return {};  // 209, the boundary line
}

}  // namespace zelq
