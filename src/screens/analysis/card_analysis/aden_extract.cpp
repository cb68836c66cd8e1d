/*
 * Decides which runners of a card are shown, by testing them against a numbered condition, and
 * keeps the totals of those shown. Rows holds indexes into Runners, and extracting replaces Rows
 * while the runners stay where they are. Extract checks that the needed data is loaded, goes back
 * to all runners unless it narrows, tests each row with AdenPasses, then renews the totals and
 * title. ExtractFlagged takes the same way for runners marked beforehand with a flag bit.
 * FillAdenTests has to supply the callbacks first, since without them comments read as empty and
 * no race counts as a demotion.
 */
#include "screens/analysis/card_analysis/aden_extract.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/class_code.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/horse_ages.h"
#include "foundation/layoff_weeks.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_regex.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

bool AexIn(int x, int from, int to) { return x >= from && x <= to; }

std::string AexTrim(std::string_view s) { return std::string(TrimView(s)); }
bool AexBlank(std::string_view s) { return TrimView(s).empty(); }

// The codes that need the previous runs read first.
bool AexNeedsPrev(int code) {
  switch (code) {
    case kAdenCondBackToBack:
    case kAdenCondPrevFavourite:
    case kAdenCondPrevFavouriteBeaten:
    case kAdenCondPrevRace:
    case kAdenCondPrevJockey:
    case kAdenCondPrevResultCommentHas:
    case kAdenCondPrevKolCommentHas:
    case kAdenCondPrevKolNextMemoHas:
    case kAdenCondPrevCommentsHas:
    case kAdenCondPrevRaceCommentSet:
    case kAdenCondPrevRaceCommentHas:
    case kAdenCondPrevCourseGroup:
    case kAdenCondClassRise:
      return true;
    default:
      // A condition that reads previous-run fields must be covered here or in the cases above;
      // otherwise it would run on fields that were never loaded.
      return AexIn(code, 137, 143) || AexIn(code, 196, 201) || AexIn(code, 218, 223);
  }
}

// The texts that conditions compare untrimmed.
bool AexKeepsRawText(int code) {
  // These are the race-mark comparisons. A mark may be blank in part, and trimming the text would
  // keep it from equalling such a mark.
  return code == 143 || code == 167 || code == 200 || code == 201 || code == 204 || code == 205;
}

// The text conditions: every one that matches T as a search word.
bool AexSearches(int code) {
  // Used twice: Extract tries out the pattern only for these codes, and AdenPasses uses it to
  // choose between searching a comment and asking whether there is one. A search code left out
  // would go wrong in both places.
  return code == 125 || code == 126 || AexIn(code, 144, 153) || code == 164 || code == 165 ||
         AexIn(code, 170, 171) || AexIn(code, 174, 176) || AexIn(code, 194, 195) || code == 197 ||
         code == 233 || code == 234;
}

bool AexOneOf(int v, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

std::string AexHorseName(const TADen& d) { return SjisCut(d.Uma.UXName.str() + d.NameTail, 36); }

std::string AexShortName(const KCRecord& r) { return r.KCName.str(); }

// Mark set of the horse-mark codes: equals T, non-blank and not "消", any.
int AexMarkSet(int code, std::initializer_list<int> codes) {
  // Counts from 1 so that 0 can mean "not in the list". Code 158 in {113, 158, …} gives 2, which
  // callers turn into UmaMark[1].
  int n = 1;
  for (const int c : codes) {
    if (c == code) return n;
    ++n;
  }
  return 0;
}

}  // namespace

// Race marks are looked up by the first eight characters of the key, while horse marks take the
// whole key.
std::string AdenPrevRaceKey(const TADen& d) { return RaceIdToRaceKey(d.PrevRaceId).substr(0, 8); }

// An empty text means the condition may run. Any other text is the message for the user, and
// Extract then stops before changing anything.
std::string AdenExtractPrecheck(const CardAnalysis& a, int code) {
  if (AexNeedsPrev(code) && !a.ZenLoaded) {
    return SJ(
        u8"この項目で抽出する場合には、事前に前走読込ボタンを押して前走データを読み込んでください");
  }
  if (AexIn(code, 600, 629) && a.ExtIndexCount[0] < 1) {
    return SJ(u8"この項目で抽出する場合には、事前に外部指数1を読み込んでおく必要があります");
  }
  if (AexIn(code, 630, 649) && a.ExtIndexCount[1] < 1) {
    return SJ(u8"この項目で抽出する場合には、事前に外部指数2を読み込んでおく必要があります");
  }
  if (AexIn(code, 650, 699) && !a.MiningLoaded) {
    return SJ(u8"この項目で抽出する場合には、事前にマイニングを読み込んでおく必要があります");
  }
  return {};
}

int BirthdayGap(std::string_view yearYY, std::string_view birth, std::string_view monthDay) {
  std::string_view b = birth;
  // A birth date of eight characters gives up its year, so "19850412" becomes "0412"; a shorter
  // one is taken as month and day already.
  if (b.size() == 8) b = b.substr(4, 4);
  const int race = DateNumYymmdd(std::string(yearYY) + std::string(monthDay));
  const int day = DateNumYymmdd(std::string(yearYY) + std::string(b));
  // Both dates are placed in the race year, so only the day of the year counts: a race on 0409 and
  // a birthday on 0412 give 3, in either order.
  return std::abs(race - day);
}

AdenExtractCounts AdenCountsFor(const CardAnalysis& a, int code) {
  AdenExtractCounts c;
  if (code == 128) {
    // Counts run over the whole card and not over Rows, so narrowing an extraction does not turn a
    // jockey with three rides into one with two. Only the map that the code needs is filled.
    for (const TADen& d : a.Runners) {
      if (!AexBlank(d.Mother)) ++c.mothers[d.Mother];
    }
  } else if (AexIn(code, 501, 518)) {
    for (const TADen& d : a.Runners) ++c.jockeys[d.Kisi.KCCode];
  } else if (AexIn(code, 531, 548)) {
    for (const TADen& d : a.Runners) ++c.trainers[d.Chok.KCCode];
  }
  return c;
}

// `t` is the trimmed text and `raw` the one for race marks. `counts` must come from AdenCountsFor
// with the same code, or the sibling and ride-count conditions find nothing. Named codes are
// settled in the switch; the rest fall through to the comment, mark and number-range tests, whose
// order matters where ranges could meet.
bool AdenPasses(const CardAnalysis& a, const TADen& d, int code, std::string_view t,
                std::string_view raw, int ref, const AdenEngineEnv& env,
                const AdenExtractCounts& counts) {
  auto comment = [&](int kind) {
    return env.commentText ? env.commentText(a, d, kind) : std::string();
  };
  auto contains = [&](std::string_view field) {
    return MatchText(t, field, !a.SearchMatchCase, a.SearchRegex).matched;
  };
  // With `search` a kind passes when its text matches, without it when the text is not blank; the
  // first hit ends the walk.
  auto anyComment = [&](std::initializer_list<int> kinds, bool search) {
    for (const int k : kinds) {
      const std::string c = comment(k);
      if (search ? contains(c) : !AexBlank(c)) return true;
    }
    return false;
  };
  auto prevRaceMark = [&](int set) { return GetRaceMark(AdenPrevRaceKey(d), set); };
  auto raceMark = [&](int set) { return GetRaceMark(AdenRaceKey(a, d), set); };
  // UXMark is a single character with no terminator, so the view is given its length of 1.
  const std::string_view uxMark(&d.Uma.UXMark, 1);
  const int kigo = d.UmaKigo;
  switch (code) {
    case kAdenCondJockey:
      // The code is padded to five digits, so 123 is compared as "00123". It keeps apart people
      // who share a short name.
      return AexShortName(d.Kisi) + StrFormat("%5.5d", d.Kisi.KCCode) == t;
    case kAdenCondTrainer:
      return AexShortName(d.Chok) + StrFormat("%5.5d", d.Chok.KCCode) == t;
    case kAdenCondOwner:
      return AexTrim(d.Owner) == t;
    case kAdenCondBreeder:
      return AexTrim(d.Breeder) == t;
    case kAdenCondSire:
      return AexTrim(d.Father) == t;
    case kAdenCondDamSire:
      return AexTrim(d.MotherFather) == t;
    case kAdenCondSireDamSire:
      return AexTrim(d.FatherMotherFather) == t;
    case kAdenCondDamDamSire:
      return AexTrim(d.MotherMotherFather) == t;
    case kAdenCondMarked:
      return (d.Mark & 1) != 0;
    case kAdenCondWinner:
      return d.Order == 1;
    case kAdenCondTop2:
      return d.Order == 1 || d.Order == 2;
    case kAdenCondTop3:
      return d.Order >= 1 && d.Order <= 3;
    case kAdenCondForeignBred:
      return uxMark == "$";
    case kAdenCondImported:
      return uxMark == "*";
    case kAdenCondBackToBack:
      return d.Interval == 1;
    case kAdenCondFavourite:
      return d.WinPop == 1;
    case kAdenCondJockeyBirthdayWeek:
      // Less than 8 means up to seven days before or after the birthday.
      return BirthdayGap(a.YearYY, d.Kisi.KCBirthDate.view(), d.MonthDay) < 8;
    case kAdenCondTrainerBirthdayWeek:
      return BirthdayGap(a.YearYY, d.Chok.KCBirthDate.view(), d.MonthDay) < 8;
    case kAdenCondBlinker:
      return d.Blinker == 'B';
    case kAdenCondPrevFavourite:
      return d.PrevPop == 1;
    case kAdenCondPrevFavouriteBeaten:
      // Any finishing order other than 1 passes, including 0.
      return d.PrevPop == 1 && d.PrevOrder != 1;
    case kAdenCondCheckHorse:
      return CheckHorses().FindCheckHorse(d.Uma.UXCode.view()) >= 0;
    case kAdenCondPrevRace:
      return d.PrevRaceId.substr(0, std::min<size_t>(16, d.PrevRaceId.size())) == t;
    case kAdenCondSireRestricted:
      // The lists overlap on purpose of the test: a UmaKigo of 12 passes here and also in the
      // local-bred and market-bred conditions.
      return AexOneOf(kigo, {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27, 40, 41});
    case kAdenCondLocalBred:
      return AexOneOf(kigo, {5, 9, 10, 11, 12, 40});
    case kAdenCondLocalRegistered:
      return AexOneOf(kigo, {21, 22, 23, 24, 25, 41});
    case kAdenCondMarketBred:
      return AexOneOf(kigo, {4, 8, 10, 12, 18, 19, 24, 25});
    case kAdenCondLottery:
      return AexOneOf(kigo, {1, 2, 7});
    case kAdenCondSameTrainerMany:
      return d.ChokTasu > 0;
    case kAdenCondTurf:
      // Turf and dirt compare both low bits, so a course with the jump bit set is neither,
      // whatever its lowest bit says.
      return (d.Course & 3) == 0;
    case kAdenCondDirt:
      return (d.Course & 3) == 1;
    case kAdenCondJump:
      return (d.Course & 2) != 0;
    case kAdenCondHorseNameSearch:
      return contains(AexHorseName(d));
    case kAdenCondTextSearch:
      // Fields are matched one at a time, so a pattern cannot stretch from one name into the next.
      for (const std::string& f :
           {AexHorseName(d), d.Father, d.Mother, d.MotherFather, AexShortName(d.Kisi),
            AexShortName(d.Chok), d.Breeder, d.Owner}) {
        if (contains(f)) return true;
      }
      return false;
    case kAdenCondSameOwnerMany:
      return d.OwnerTasu > 0;
    case kAdenCondSiblings: {
      // Blank dams were not counted, and without this they would look like one shared mother.
      if (AexBlank(d.Mother)) return false;
      const auto it = counts.mothers.find(d.Mother);
      return it != counts.mothers.end() && it->second >= 2;
    }
    case kAdenCondKanto:
      return d.Chok.KCArea == 1;
    case kAdenCondKansai:
      return d.Chok.KCArea == 2;
    case kAdenCondLocalOverseas:
      return d.Chok.KCArea == 3;
    case kAdenCondPrevJockey:
      return d.PrevKisiName == t;
    case kAdenCondPrevHorseMark1:
      // A blank PrevRaceId means there is no earlier race to look up, so the mark is not fetched
      // at all.
      return !AexBlank(d.PrevRaceId) && GetUmaMark(RaceIdToRaceKey(d.PrevRaceId), 1) == t;
    case kAdenCondPrevAnyHorseMark:
      return !AexBlank(d.PrevRaceId) && !AexBlank(GetUmaMark(RaceIdToRaceKey(d.PrevRaceId), 1));
    case kAdenCondPrevAnyRaceMark1:
    case kAdenCondPrevAnyRaceMark2:
    case kAdenCondPrevAnyRaceMark3: {
      if (AexBlank(d.PrevRaceId)) return false;
      // The first set has a code of its own, apart from the others; for those the set is the code
      // less 196, so 198 reads set 2.
      const std::string m = prevRaceMark(code == 142 ? 1 : code - 196);
      // Only characters 3 to 6 decide whether a mark is set. The length is tested first because
      // taking a part beyond the end of a view throws.
      return m.size() >= 6 && !AexBlank(std::string_view(m).substr(2, 4));
    }
    case kAdenCondPrevRaceMark1:
    case kAdenCondPrevRaceMark2:
    case kAdenCondPrevRaceMark3:
      // Compared with the untrimmed text, so blanks inside the mark's fixed positions have to
      // agree as well.
      return !AexBlank(d.PrevRaceId) && prevRaceMark(code == 143 ? 1 : code - 198) == raw;
    case kAdenCondFourCommentsHas:
      return anyComment({1, 2, 3, 4}, true);
    case kAdenCondPrevCommentsHas:
      return anyComment({5, 6, 7, 13, 17}, true);
    case kAdenCondAllCommentsHas:
      // Kinds 5, 6, 7, 13 and 17 are those of the previous-run condition above.
      return anyComment({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17}, true);
    case kAdenCondAnyComment:
      return anyComment({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17}, false);
    case kAdenCondAnyRaceMark1:
    case kAdenCondAnyRaceMark2:
    case kAdenCondAnyRaceMark3: {
      const std::string m = raceMark(code == 166 ? 1 : code - 200);
      return m.size() >= 6 && !AexBlank(std::string_view(m).substr(2, 4));
    }
    case kAdenCondRaceMark1:
    case kAdenCondRaceMark2:
    case kAdenCondRaceMark3:
      return raceMark(code == 167 ? 1 : code - 202) == raw;
    case kAdenCondDemoted: {
      auto& cache = const_cast<TADen&>(d).KokyuCache;  // the answer is kept in the runner
      // The cache has three states: 0 not asked yet, 1 no, 2 yes. A missing callback is stored as
      // no, so the callbacks must be in place before the first test or the wrong answer sticks.
      if (cache == 0) cache = env.isDemotionRace && env.isDemotionRace(a, d) ? 2 : 1;
      return cache == 2;
    }
    case kAdenCondCourseGroup:
      // The joined date and place stand where the next condition passes the previous race's id.
      return IsCourseInGroup(t, Date6To8(a.YearYY) + d.MonthDay + d.Place, d.TrackCode, d.Distance);
    case kAdenCondPrevCourseGroup:
      return IsCourseInGroup(t, d.PrevRaceId, d.PrevTrack, d.PrevDistance);
    case kAdenCondTwoYearOld:
    case kAdenCondThreeYearOld:
    case kAdenCondThreeUp:
    case kAdenCondFourUp:
      // The kind is worked out from the code, so these four codes and the RaceKind values have to
      // keep the same distance of 198.
      return d.RaceKind == code - 198;
    case kAdenCondWin5Race:
      return a.CardSource == kAdenDayList && std::find(a.Win5Races.begin(), a.Win5Races.end(),
                                                       AdenRaceKey(a, d)) != a.Win5Races.end();
    case kAdenCondClassRise:
      // A previous distance of 0 fails at once, before any classes are compared.
      return d.PrevDistance > 0 && ClassChangeColor(d.ClassCode, d.PrevClass, 3) == 0;
    case kAdenCondLayoff:
      return d.Interval >= LayoffWeeks();
    case kAdenCondLongLayoff:
      return d.Interval >= LongLayoffWeeks();
    case kAdenCondLayoff2:
    case kAdenCondLayoff3:
    case kAdenCondLayoff4:
    case kAdenCondLayoff5:
      // The code less 218 is the wanted Kyumei, so 220 asks for 2.
      return d.Kyumei == code - 218;
    case kAdenCondWork1:
      return AexTrim(d.Work[0]) == t;
    case kAdenCondWork2:
      return AexTrim(d.Work[1]) == t;
    case kAdenCondWork3:
      return AexTrim(d.Work[2]) == t;
    case kAdenCondWork4:
      return AexTrim(d.Work[3]) == t;
    case kAdenCondWork1ByWork2: {
      // `ref` is an index into Runners, not a row on the screen. One outside the card passes
      // nobody.
      if (ref < 0 || ref >= a.RunnerCount()) return false;
      const TADen& r = a.Runners[static_cast<size_t>(ref)];
      // Both work fields must agree after trimming, and two blank fields count as equal.
      return AexTrim(d.Work[0]) == AexTrim(r.Work[0]) && AexTrim(d.Work[1]) == AexTrim(r.Work[1]);
    }
    default:
      break;
  }
  // The comment conditions: "…あり" and "…内検索" of one kind.
  if (const int k = code >= 133 ? AdenMapCommentItem(code, 1) : 0) {
    return AexSearches(code) ? contains(comment(k)) : !AexBlank(comment(k));
  }
  if (const int n = AexMarkSet(code, {155, 156, 157, 187, 188, 189, 190, 191})) {
    const std::string& m = d.UmaMark[static_cast<size_t>(n - 1)];
    // Here "消" counts as no mark, while the any-mark test further down accepts it.
    return !AexBlank(m) && AexTrim(m) != SJ(u8"消");
  }
  if (const int n = AexMarkSet(code, {113, 158, 159, 177, 178, 179, 180, 181})) {
    // The same set numbering as above, but the trimmed mark must equal the text.
    return AexTrim(d.UmaMark[static_cast<size_t>(n - 1)]) == t;
  }
  if (const int n = AexMarkSet(code, {115, 160, 161, 182, 183, 184, 185, 186})) {
    return !AexBlank(d.UmaMark[static_cast<size_t>(n - 1)]);
  }
  // The age is looked up only for the nine codes that use it; elsewhere 0 stands in and is not
  // read.
  const int age = AexIn(code, 290, 298) ? UmaAgeAtYear(d.Uma.UXCode.view(), a.YearYY) : 0;
  if (AexIn(code, 261, 278)) return d.Umaban == code - 260;
  if (AexIn(code, 281, 288)) return d.Waku == code - 280;
  // Codes 290 to 294 ask for exactly 2 to 6 years; 295 to 298 below ask for at least 4 to 7.
  if (AexIn(code, 290, 294)) return age == code - 288;
  if (AexIn(code, 295, 298)) return age >= code - 291;
  // The base code itself asks for type 0: 300 passes runners whose sire has type 0, and 305 asks
  // for type 5.
  if (AexIn(code, 300, 399)) return CheckKettoType(d.Father) == code - 300;
  // These flags count from 1, so 400 asks for flag 1 and 411 for flag 12.
  if (AexIn(code, 400, 411)) return Vlm().GetKisiCheckFlag(d.Kisi.KCCode) == code - 399;
  if (AexIn(code, 450, 461)) return Vlm().GetChokCheckFlag(d.Chok.KCCode) == code - 449;
  if (AexIn(code, 501, 518)) {
    // AdenCountsFor also counts runners with code 0, and together they would pass for one busy
    // jockey.
    if (d.Kisi.KCCode <= 0) return false;
    const auto it = counts.jockeys.find(d.Kisi.KCCode);
    // The number must be exact: 503 finds jockeys with three rides, not three or more.
    return it != counts.jockeys.end() && it->second == code - 500;
  }
  if (AexIn(code, 531, 548)) {
    if (d.Chok.KCCode <= 0) return false;
    const auto it = counts.trainers.find(d.Chok.KCCode);
    return it != counts.trainers.end() && it->second == code - 530;
  }
  if (AexIn(code, 571, 580)) return StrToIntZ(d.Place) == code - 570;
  // Code 603 asks for rank 3, and 600 for rank 0, which finds the runners without a rank.
  if (AexIn(code, 600, 618)) return d.ExtIndexRank[0] == code - 600;
  // Code 623 passes ranks 1 to 3. The lower limit keeps out unranked runners, whose 0 would
  // otherwise pass.
  if (AexIn(code, 622, 625)) return d.ExtIndexRank[0] >= 1 && d.ExtIndexRank[0] <= code - 620;
  if (AexIn(code, 630, 638)) return d.ExtIndexRank[1] == code - 630;
  if (AexIn(code, 642, 645)) return d.ExtIndexRank[1] >= 1 && d.ExtIndexRank[1] <= code - 640;
  // The mining ranks repeat the pattern of the index ranks: 650 means no rank, 653 rank 3, and 673
  // ranks 1 to 3.
  if (AexIn(code, 650, 668)) return d.MiningRank == code - 650;
  if (AexIn(code, 672, 675)) return d.MiningRank >= 1 && d.MiningRank <= code - 670;
  if (AexIn(code, 700, 728)) return d.WinPop == code - 700;
  if (AexIn(code, 750, 768)) return d.TaisenRank == code - 750;
  if (AexIn(code, 772, 775)) return d.TaisenRank >= 1 && d.TaisenRank <= code - 770;
  if (AexIn(code, 800, 899)) return CheckKettoType(d.MotherFather) == code - 800;
  if (AexIn(code, 900, 935)) return CheckHorses().CheckHorseType(d.Uma.UXCode.view()) == code - 900;
  if (AexIn(code, 1000, 1100)) return CheckOwnerType(d.Owner) == code - 1000;
  if (AexIn(code, 1200, 1300)) return CheckBreederType(d.Breeder) == code - 1200;
  // A code that no test knows passes nobody, so the extraction ends with no rows.
  return false;
}

void AdenTallyRows(CardAnalysis& a) {
  a.ResultCounts = {};
  a.SelPayWin = 0;
  a.SelPayPlace = 0;
  for (const int r : a.Rows) {
    const TADen& d = a.Runners[static_cast<size_t>(r)];
    // Order 0 goes to the first counter, orders 1 to 3 to their own, and 4 to 99 share the fifth.
    // An order above 99 is in no counter, though its payouts are still added.
    if (d.Order == 0) {
      ++a.ResultCounts[0];
    } else if (d.Order <= 3) {
      ++a.ResultCounts[d.Order];
    } else if (d.Order <= 99) {
      ++a.ResultCounts[4];
    }
    a.SelPayWin += d.PayWin;
    a.SelPayPlace += d.PayPlace;
  }
  a.SelCount = a.RowCount();
}

namespace {

int AdenRunnerIndexOf(const CardAnalysis& a, const TADen& d) {
  // The index comes from the runner's address, so `d` must be an element of this card's Runners. A
  // copy gives -1, which the callbacks turn into empty text, false or -1.
  if (a.Runners.empty() || &d < a.Runners.data() || &d >= a.Runners.data() + a.Runners.size())
    return -1;
  return static_cast<int>(&d - a.Runners.data());
}

}  // namespace

void FillAdenTests(AdenEngineEnv& env) {
  const auto comment = [](const CardAnalysis& a, const TADen& d, int kindOrItem) {
    const int i = AdenRunnerIndexOf(a, d);
    return i < 0 ? std::string() : a.GetCommentText(kindOrItem, i);
  };
  const auto demotion = [](const CardAnalysis& a, const TADen& d) {
    const int i = AdenRunnerIndexOf(a, d);
    return i >= 0 && a.IsDemotionRace(i);
  };
  // Extraction and sorting get the same functions, so a runner sorted by a comment or demotion is
  // judged just as it is when extracted.
  env.commentText = comment;
  env.isDemotionRace = demotion;
  env.sort.commentText = comment;
  env.sort.isDemotionRace = demotion;
  env.sort.firstRunAfterTransfer = [](const CardAnalysis& a, const TADen& d) {
    const int i = AdenRunnerIndexOf(a, d);
    return i >= 0 && a.IsFirstRunAfterTransfer(i);
  };
  env.sort.voteOrder = [](const CardAnalysis& a, const TADen& d) {
    const int i = AdenRunnerIndexOf(a, d);
    return i < 0 ? -1 : a.EntryVoteOrder(i);
  };
}

void ResetExtraction(CardAnalysis& a, const AdenEngineEnv& env) {
  a.SelCode = 0;
  a.Rows.resize(a.Runners.size());
  // Rows start again in card order; the sort that follows needs a full list of indexes to arrange.
  for (size_t i = 0; i < a.Rows.size(); ++i) a.Rows[i] = static_cast<int>(i);
  const bool ascending = a.SortAscending;
  const int item = a.SortItem;
  // With -1 in place, SortRows cannot find `item` already set as the current one. The direction is
  // saved before the call and put back after it, so a reset keeps the user's order.
  a.SortItem = -1;
  SortRows(a, item, env.sort);
  a.SortAscending = ascending;
}

int GotoRunnerRow(const CardAnalysis& a, int runner) {
  const int n = a.RowCount();
  // Rows on the screen count from 1: 0 means there are none, and a runner not shown leads to the
  // first row.
  if (n < 1) return 0;
  const auto at = std::find(a.Rows.begin(), a.Rows.end(), runner);
  if (at == a.Rows.end()) return 1;
  const int p = static_cast<int>(at - a.Rows.begin());
  // Descending order is read from the end of Rows. With 10 rows, the runner at position 2 is on
  // row 3 ascending and on row 8 descending.
  return a.SortAscending ? p + 1 : n - p;
}

AdenExtractOutcome Extract(CardAnalysis& a, AdenSelMode mode, int code, std::string_view text,
                           int ref, const AdenEngineEnv& env) {
  AdenExtractOutcome out;
  // A message with `ran` still false means the run was refused; with `ran` true it is only a
  // notice beside the result.
  out.message = AdenExtractPrecheck(a, code);
  if (!out.message.empty()) return out;
  const std::string t = AexTrim(text);
  const std::string raw = AexKeepsRawText(code) ? std::string(text) : t;
  // A pattern that does not compile stops the run before anything changes.
  if (a.SearchRegex && AexSearches(code)) {
    // The field is empty because only the error matters here, not whether anything matches.
    const MatchResult probe = MatchText(t, "", !a.SearchMatchCase, true);
    if (!probe.error.empty()) {
      out.message = probe.error;
      return out;
    }
  }
  // This notice does not stop the run: the previous-run comments are simply left out of it.
  if ((code == 153 || code == 154) && !a.ZenLoaded) {
    out.message =
        SJ(u8"前走データが読み込まれていないので、前走関係のコメントは対象外になります\r\n\r\n"
           u8"各前走コメントも含めたい場合には、事前に前走読込ボタンを押して前走データを読み込んで"
           u8"ください");
  }
  // The shown runners are marked before ResetExtraction overwrites Rows. When the whole card is
  // shown they are not marked, since keeping them all would make the new condition pointless.
  const bool keep = mode == AdenSelMode::kAdd && a.RowCount() < a.RunnerCount();
  if (keep) {
    for (const int r : a.Rows) a.Runners[static_cast<size_t>(r)].Flags |= kAdenAddKeep;
  }
  // Narrowing skips the reset and so tests only the rows that are left from before.
  if (mode != AdenSelMode::kNarrow) ResetExtraction(a, env);
  a.SelCode = code;
  // Only the text kept for later is cut; the tests below use the full `t`.
  a.SelText = code == 1 || code == 3 ? SjisCut(t, 8) : t;
  const AdenExtractCounts counts = AdenCountsFor(a, code);
  std::vector<int> rows;
  rows.reserve(a.Rows.size());
  // Walking Rows in order keeps the current sorting in the new list.
  for (const int r : a.Rows) {
    const TADen& d = a.Runners[static_cast<size_t>(r)];
    bool pass = AdenPasses(a, d, code, t, raw, ref, env, counts);
    if (mode == AdenSelMode::kAdd) pass = pass || (d.Flags & kAdenAddKeep) != 0;
    if (pass) rows.push_back(r);
  }
  a.Rows = std::move(rows);
  AdenTallyRows(a);
  if (mode == AdenSelMode::kAdd) {
    // The bit has to go from every runner, or the next add would keep runners that are no longer
    // shown.
    for (TADen& d : a.Runners) d.Flags &= static_cast<std::uint8_t>(~kAdenAddKeep);
  }
  a.SelTitleDirty = true;
  BuildExtractionTitle(a, mode);
  out.ran = true;
  out.rows = a.RowCount();
  return out;
}

void ExtractFlagged(CardAnalysis& a, AdenSelMode mode, int code, std::string_view text,
                    const AdenEngineEnv& env) {
  // Starts from all runners whatever the mode, which only reaches the title. The caller sets
  // kAdenListHit on the wanted runners first.
  ResetExtraction(a, env);
  a.SelCode = code;
  a.SelText = std::string(text);
  std::vector<int> rows;
  for (const int r : a.Rows) {
    TADen& d = a.Runners[static_cast<size_t>(r)];
    if ((d.Flags & kAdenListHit) != 0) rows.push_back(r);
    // Cleared in the same pass, right after it is read. As the reset listed the whole card, no bit
    // is left for the next caller.
    d.Flags &= static_cast<std::uint8_t>(~kAdenListHit);
  }
  a.Rows = std::move(rows);
  AdenTallyRows(a);
  a.SelTitleDirty = true;
  BuildExtractionTitle(a, mode);
}

std::string mmSameRaceAllClick(CardAnalysis& a, AdenSelMode mode, const AdenEngineEnv& env) {
  // With no condition set and all runners shown there is nothing to widen, so a message is
  // returned; an empty text means it ran.
  if (a.SelCode == 0 && a.RowCount() == a.RunnerCount()) {
    return SJ(u8"抽出状態のときに実行して下さい");
  }
  // The races of the shown rows; the year is no part of the key.
  auto key = [](const TADen& d) { return d.Place + d.Kai + d.Nichi + d.RaceNo; };
  std::vector<std::string> races;
  for (const int r : a.Rows) {
    const std::string k = key(a.Runners[static_cast<size_t>(r)]);
    if (std::find(races.begin(), races.end(), k) == races.end()) races.push_back(k);
  }
  // A copy is taken because ExtractFlagged gets the text as a view and renews the title itself.
  const std::string title = a.SelTitle;
  for (TADen& d : a.Runners) {
    if (std::find(races.begin(), races.end(), key(d)) != races.end()) d.Flags |= kAdenListHit;
  }
  // Code 214 is only recorded as the current condition here; the flag bits, not AdenPasses, choose
  // the rows.
  ExtractFlagged(a, mode, 214, title, env);
  return {};
}

void mnSelAllClick(CardAnalysis& a, const AdenEngineEnv& env) {
  a.OpenAction = 0;
  a.OpenCode = 0;
  // The reset puts SelCode back to 0, and so the title is built as for a card without a condition.
  ResetExtraction(a, env);
  a.SelTitleDirty = true;
  BuildExtractionTitle(a, AdenSelMode::kReSelect);
}

}  // namespace zelq
