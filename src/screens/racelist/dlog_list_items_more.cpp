// The run items 130-252: what a cell shows of one run.
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/hosei_time.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/weekdays.h"
#include "foundation/weight_for_age.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_list_items.h"
#include "store/ck_colors.h"
#include "intake/odds/odds_cache.h"
#include "intake/votes/place_by_votes.h"
#include "screens/racelist/dlog_list_item_parts.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"

namespace zelq::list_items {
namespace {

// Fills one list cell from one run, largely for items that need a lookup or a calculation, such as
// corrected times, odds, vote shares, owners, ages and course groups. PaintRunItemHigh switches on
// the item number, reads the run from x.run and writes text, font and background into x.cell, with
// small helpers where items share a rule. Horse details that a run does not carry come through
// x.source and may be null. A known item returns true even when its cell stays blank; false means
// no case took the number. Two items also work on x.row, the entry of the row itself.
const TUList* GroupHorse(Ctx& x, int* index = nullptr) {
  int i = -1;
  const TUList* g = x.source.FindGroupHorse(x.run.OSUma.UXCode.view(), &i);
  if (index != nullptr) *index = i;
  return g;
}

std::string Mmdd(const OS_UD& r) { return r.OSMonth.str() + r.OSDay.str(); }
// Race id without a horse number. The full gate, place odds, place share and vote rank items below
// look their race up by it.
std::string RaceId16(const OS_UD& r) { return RaceKeyToRaceId(RaceKey8(r), Mmdd(r)); }
int HorseNo(const OS_UD& r) { return StrToIntZ(r.OSUmaban.view()); }

// Corrected time of items 159 and 229 by the scheme of the settings; 0 when
// the run has no standard time or no time.
int HoseiValue(const OS_UD& r, const ListItemState& st) {
  // Both values enter the subtraction below, so a missing time would otherwise come out as the
  // whole standard time plus 100. The 0 lies outside the 1 to 999 that the corrected time item
  // shows, which keeps its cell blank.
  if (r.OSStx == 0 || r.OSTime == 0) return 0;
  // Schemes 2 and 3 make the same call as the kListHosei9 item, so under them both items show the
  // same number.
  if (st.hoseiScheme == 2 || st.hoseiScheme == 3) {
    return CalcHoseiTimeRaw(r.OSStx, r.OSTime, r.OSFukaTime, r.OSClass, r.OSCourseFlags, r.OSKyori, r.OSSyubetu);
  }
  // A run level with its standard gives 100 and a faster one gives more. With a standard of 950, a
  // time of 942 and an added time of 3, the result is 105 when the setting counts added time and
  // 108 when it does not.
  return r.OSStx - r.OSTime - (st.hoseiUseAddTime ? r.OSFukaTime : 0) + 100;
}

// The groups come back as one string of four-character codes, so callers divide its length by 4 to
// get the number of groups.
std::string CourseGroupCodes(const OS_UD& r) {
  return CourseGroupsOfCourse(RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
}

void PersonAge(const KCRecord& person, const OS_UD& r, ListCell& c) {
  const std::string birth = person.KCBirthDate.str();
  const std::string date = RaceDate8(r);
  const int age = AgeInYears(birth, date);
  // Below 1 the cell keeps the text and colours it came with, and the day highlight is skipped
  // too.
  if (age < 1) return;
  c.text = StrFormat("%2d", age) + SJ(u8"歳");
  c.centred = true;
  const int days = DaysBetween(birth, date);
  if (days == 0) c.back = kYellow;
  else if (days >= 1 && days <= 8) c.back = kAqua;
}

// Items 206-208: the check flag of a jockey or trainer.
void CheckFlagText(int flag, const std::string& prefix, const std::string& bad, ListCell& c) {
  if (flag == 0) {
    c.text = SJ(u8" (未設定)");
    c.font = kSilver;
  } else if (flag >= 1 && flag <= 12) {
    // Flag 3 with the prefix X gives [X03]. Numbers outside 0 to 12 show the text the caller
    // passes as bad.
    c.text = "[" + prefix + StrFormat("%2.2d]", flag);
  } else {
    c.text = bad;
  }
}

// Odds and popularity as held for timing n. Callers get n by subtracting a fixed base from the
// item number (216 - 215 gives 1), so the four items of each group have to stay consecutive.
void TimingOdds(Ctx& x, int n, bool place) {
  const OS_UD& r = x.run;
  ListCell& c = x.cell;
  const std::string key = RaceKey8(r);
  const std::string mmdd = Mmdd(r);
  const std::string start = r.OSHassoTime.str();
  // Kind 0 asks for the win odds, 1 for the low end of the place odds and 2 for the high end.
  // Values are in tenths, so 12 and 25 show as 1.2 and 2.5.
  const CachedOdds low = GetTanFukuOddsAtCondition(key, mmdd, n, HorseNo(r), place ? 1 : 0, r.OSTorokuTosu, start);
  // Popularity 0 counts as no stored odds: the cell stays blank and the high end is not asked for.
  if (low.ninki == 0) return;
  if (place) {
    const CachedOdds high = GetTanFukuOddsAtCondition(key, mmdd, n, HorseNo(r), 2, r.OSTorokuTosu, start);
    c.text = StrFormat("%5.1f-%5.1f (%2d)", low.value / 10.0, high.value / 10.0, low.ninki);
  } else {
    c.text = StrFormat("%5.1f (%2d)", low.value / 10.0, low.ninki);
  }
  Top3Back(low.ninki, c);
  // A horse that has a popularity but odds of 0 is still shown, as 0.0 in silver.
  if (low.value == 0) c.font = kSilver;
}

}  // namespace

// Item 220's margin and the vote items 221-223 are shared with 239-241.
bool PaintRunItemHigh(int item, Ctx& x) {
  const OS_UD& r = x.run;
  ListCell& c = x.cell;
  const ListItemState& st = x.state;
  switch (item) {
    case kListDecisiveMove: {
      if (r.OSTime == 0 || r.OSKyakusitu > 5) return true;
      // Positions 1 to 4 get the long style name and later ones the field name. Position 0 gets no
      // text, yet StyleColours still runs for it.
      if (r.OSNyusen >= 1 && r.OSNyusen <= 4) c.text = std::string(LongStyleName(r.OSKyakusitu));
      else if (r.OSNyusen >= 5) c.text = std::string(FieldStyleName(r.OSKyakusitu));
      StyleColours(r, c);
      return true;
    }
    case kListWeekday:
      c.text = WeekdayOfDate6(RunDate6(r));
      if (c.text == SJ(u8"日")) c.font = kRed;
      else if (c.text == SJ(u8"土")) c.font = kBlue;
      return true;
    case kListMarketPrice:
      if (const TUList* g = GroupHorse(x); g != nullptr && g->SalePrice > 0) {
        c.text = StrFormat("%6d", g->SalePrice) + SJ(u8"万");
        // The price is in units of ten thousand yen, so 10000, a hundred million yen, is the first
        // red price and 1000 the first blue one.
        if (g->SalePrice > 9999) c.font = kRed;
        else if (g->SalePrice > 999) c.font = kBlue;
      }
      return true;
    case kListMarket:
      if (const TUList* g = GroupHorse(x)) c.text = g->SaleText;
      return true;
    case kListDateDots: c.text = Date6ToDotText(RunDate6(r)); return true;
    case kListRaceIdNoUmaban: c.text = RaceId16(r); return true;
    case kListPci3:
      if (r.OSPci3 >= 1) {
        // Stored in hundredths, while kListRpci below is stored in tenths. Both are scaled before
        // PciColor sees them, so 5230 here and 523 there get the same colour.
        c.text = StrFormat("%6.2f", r.OSPci3 / 100.0);
        c.back = PciColor(c.back, static_cast<float>(r.OSPci3 / 100.0));
      }
      return true;
    case kListRpci:
      if (r.OSRpci != 0) {
        c.text = StrFormat("%6.1f", r.OSRpci / 10.0);
        c.back = PciColor(c.back, static_cast<float>(r.OSRpci / 10.0));
      }
      return true;
    case kListStarters:
      c.text = StrFormat(" %2d", r.OSSyussoTosu); RunnerGapColours(r, c); return true;
    case kListLast3fPointDiff:
      // A negative difference means there is none, while 0 is a real value and shows as 0.0. In
      // tenths, 0 to 2 is yellow, 3 to 6 aqua, 7 to 10 green, and larger gaps keep the background.
      if (r.OSZenhanSa >= 0) {
        c.text = StrFormat("%4.1f", r.OSZenhanSa / 10.0);
        if (r.OSZenhanSa < 3) c.back = kLightYellow;
        else if (r.OSZenhanSa <= 6) c.back = kLightAqua;
        else if (r.OSZenhanSa <= 10) c.back = kLightGreen;
      }
      return true;
    case kListRaceOwner: {
      // An empty field means the owner was not looked up, which is told apart from a looked-up
      // name that turns out blank, shown in gray below.
      if (r.OSBanusiName.empty()) {
        c.text = SJ(u8"(未検索)");
        c.font = kSilver;
        return true;
      }
      c.text = OwnerAtRaceTime(r);
      if (TrimBlanks(c.text).empty()) {
        c.text = SJ(u8"(不明)");
        c.font = kGray;
      } else if (st.groupLoaded) {
        int index = -1;
        if (GroupHorse(x, &index) != nullptr) {
          const std::string now = x.source.GroupRowSubText(index, r.OSRepeat);
          // Red marks a horse whose owner has changed since the run. An empty current name is no
          // evidence of a change and is passed over.
          if (!now.empty() && now != c.text) c.font = kRed;
        }
      }
      OwnerColours(c.text, c);
      return true;
    }
    case kListWork1: case kListWork2: case kListWork1S: case kListWork2S:
      // The parity of the item number picks the slot: 152 gives 0 and 153 gives 1. The
      // previous-run items use slots 2 and 3 of the same lookup, so renumbering must keep the
      // parity.
      c.text = x.source.LookupWorkDataText((item - 152) % 2, x.in.rowIndex);
      if (x.source.MatchesSearchText(c.text)) c.font = kRed;
      return true;
    case kListRunsBack:
      // Counts back from the latest run as 1: with 20 runs, career run 20 shows 1 and career run
      // 18 shows 3.
      if (r.OSCareerRunNo != 0) c.text = StrFormat("%3d", r.OSRunCount - r.OSCareerRunNo + 1);
      return true;
    case kListHoseiTime: {
      const int v = HoseiValue(r, st);
      // Keeps the value to three digits, and drops the 0 that HoseiValue returns for a missing
      // time.
      if (v >= 1 && v <= 999) {
        c.text = Int3TextSp(v);
        c.back = HoseiTimeColor(v, c.back);
      }
      return true;
    }
    case kListHosei9:
      // Uses CalcHoseiTimeRaw whatever scheme is set, and leaves the background alone.
      if (r.OSStx != 0 && r.OSTime != 0) {
        const int v = CalcHoseiTimeRaw(r.OSStx, r.OSTime, r.OSFukaTime, r.OSClass, r.OSCourseFlags, r.OSKyori,
                                       r.OSSyubetu);
        if (v >= 1 && v <= 999) c.text = Int3TextSp(v);
      }
      return true;
    case kListStdTime: if (r.OSStx != 0) c.text = TimeToText(r.OSStx); return true;
    case kListTrackCodeJv: c.text = StrFormat(" %2d", r.OSTrackCD); return true;
    case kListFullGate: {
      const char grade = r.OSGrade == '\0' ? ' ' : r.OSGrade;
      const int gate = FullGateCount(RaceId16(r), r.OSKyori, r.OSTrackCD, grade, r.OSCourseKubun.view());
      if (gate == 0) {
        c.text = "  -";
        return true;
      }
      c.text = StrFormat(" %2d", gate);
      // Yellow means the entries exactly fill the gate and red that they exceed it, as with a gate
      // of 16 and 18 entries. Spare room gets no colour.
      if (gate == r.OSTorokuTosu) c.back = kYellow;
      else if (gate < r.OSTorokuTosu) c.back = kRed;
      return true;
    }
    case kListCorners: {
      const int n = CornerCount(r.OSJyoCD.view(), r.OSCourseFlags, r.OSKyori, FullYear(r.OSYear.view()));
      // A negative count means the corners are not known. Only a flat race then shows the question
      // mark; a jump race stays blank.
      if (n >= 0) c.text = StrFormat("%2d", n);
      else if (!IsJumpRace(r)) c.text = " ?";
      return true;
    }
    case kListDaysOld: {
      UmaIndexEntry& uma = x.row.OSUma;
      // Searches for the horse only while the row's entry has no pointer yet; a failed search
      // leaves the cell blank.
      if (uma.UXPtr < 0 && Vlm().FindHorseByPedigreeNo(uma) < 0) return true;
      // The horse code starts with the two-digit birth year and UXBirth adds month and day. Code
      // 19... with 0412 gives 190412, which is 731 days before a run on 210412.
      const std::string birth = std::string(uma.UXCode.view().substr(0, 2)) + uma.UXBirth.str();
      c.text = StrFormat("%4d", DateNumYymmdd(RunDate6(r)) - DateNumYymmdd(birth)) + SJ(u8"日");
      return true;
    }
    case kListAddedPrize:
      // A graded race shows its added prize even when that is 0; other races only when there is
      // one. Blank and NUL both mean no grade.
      if ((r.OSGrade != ' ' && r.OSGrade != '\0') || r.OSFuka > 0) c.text = StrFormat("%7.1f", r.OSFuka / 100.0);
      return true;
    case kListDateS: c.text = DateToStyleText(RunDate6(r)); return true;
    case kListStartTime: {
      const std::string t = r.OSHassoTime.str();
      // 1540 becomes 15:40. The length test also keeps substr from throwing on a shorter string.
      if (t.size() == 4) c.text = t.substr(0, 2) + ":" + t.substr(2, 2);
      return true;
    }
    case kListArrowRight: c.text = SJ(u8"→"); return true;
    case kListArrowLeft: c.text = SJ(u8"←"); return true;
    case kListPlace:
      c.text = PlaceCodeName(r.OSJyoCD.view());
      if (PlaceNumber(r) > 10 || IsOverseasRun(r)) c.font = kBlue;
      return true;
    case kListTimeS:
      c.text = FormatTime10(r.OSTime, st.timeTextStyle); c.centred = true; TimeColours(r, c); return true;
    case kListPlaceNinki:
      // A rank of 0 means none is held, here and in the bracket and combination tickets that
      // follow.
      if (r.OSNinkiFuku != 0) c.text = StrFormat("%3d", r.OSNinkiFuku); return true;
    case kListWakurenNinki:
      if (r.OSNinkiWaku != 0) c.text = StrFormat("%3d", r.OSNinkiWaku); return true;
    case kListUmarenNinki:
      if (r.OSNinkiUmaren != 0) c.text = StrFormat("%4d", r.OSNinkiUmaren); return true;
    case kListUmatanNinki:
      if (r.OSNinkiUmatan != 0) c.text = StrFormat("%4d", r.OSNinkiUmatan); return true;
    case kListSanrenpukuNinki:
      if (r.OSNinkiSanfuku != 0) c.text = StrFormat("%4d", r.OSNinkiSanfuku); return true;
    case kListSanrentanNinki:
      if (r.OSNinkiSantan != 0) c.text = StrFormat("%4d", r.OSNinkiSantan); return true;
    case kListKinryoWeightRatio:
      // A body weight of 999 means none, as 0 does.
      if (r.OSBataiju != 0 && r.OSBataiju != kNoValue999 && r.OSFutan != 0) {
        // The carried weight is in tenths of a kilogram and the body weight in whole kilograms:
        // 550 and 480 give 55.0 / 480, shown as 11.5%.
        c.text = StrFormat("%5.1f%%", r.OSFutan * 10.0 / r.OSBataiju);
      }
      return true;
    case kListOwnerCheckType:
      if (const TUList* g = GroupHorse(x)) {
        // The colour comes from the owner's name, although the cell then shows only the name's
        // check type.
        OwnerColours(g->OwnerName, c);
        c.text = CheckTypeName2(CheckOwnerType(g->OwnerName), "Type");
      }
      return true;
    case kListRaceOwnerCheckType:
      if (!r.OSBanusiName.empty()) {
        const std::string owner = OwnerAtRaceTime(r);
        OwnerColours(owner, c);
        c.text = CheckTypeName2(CheckOwnerType(owner), "Type");
      }
      return true;
    case kListJockeyCheckType:
      // PaintPrevItem swaps the item number but leaves x.in.item alone, so only a direct request
      // for item 208 takes the text with two leading blanks.
      CheckFlagText(Vlm().GetKisiCheckFlag(r.OSKisi.KCCode), SJ(u8"騎Type"),
                    x.in.item == 208 ? SJ(u8"  (異常)") : SJ(u8"   (異常)"), c);
      c.back = GetCKColor(r.OSKisi.KCCode, 0, static_cast<int>(c.back));
      return true;
    case kListTrainerCheckType:
      CheckFlagText(Vlm().GetChokCheckFlag(r.OSChok.KCCode), SJ(u8"調Type"), SJ(u8"  (異常)"), c);
      c.back = GetCKColor(r.OSChok.KCCode, 1, static_cast<int>(c.back));
      return true;
    case kListCourseMark: {
      const std::string codes = CourseGroupCodes(r);
      if (codes.size() < 4) return true;
      // Without a canvas nothing is drawn, but the text still becomes kListSkip.
      if (x.canvas != nullptr) x.canvas->DrawCourseGroupLabels(codes);
      c.text = std::string(kListSkip);
      return true;
    }
    case kListCourseGroup: {
      const std::string codes = CourseGroupCodes(r);
      // Twelve characters are three groups: the cell then shows [3], the name of the first group
      // and a note that there are 2 others.
      const size_t n = codes.size() / 4;
      if (n == 0) return true;
      if (n > 1) c.text = "[" + std::to_string(n) + "]";
      c.text += CourseGroupInfo(std::string_view(codes).substr(0, 4), 0);
      if (n > 1) c.text += SJ(u8",他") + std::to_string(n - 1) + SJ(u8"件");
      return true;
    }
    case kListDam:
      if (const TUList* g = GroupHorse(x)) {
        c.text = g->DamName;
        c.back = CheckKettoColorIfOnOr(g->DamName, static_cast<int>(c.back));
      }
      return true;
    case kListJikeiWin1: case kListJikeiWin2: case kListJikeiWin3: case kListJikeiWin4:
      TimingOdds(x, item - 215, false); return true;
    case kListMargin: {
      const std::string margin = ChakusaText(r.OSChakusa.view());
      const bool blank = TrimBlanks(margin).empty();
      c.text = StrFormat("%5s", margin.c_str());
      c.font = kBlue;
      // Codes 7 and 6 always colour the cell, but their words replace the margin only where it
      // says nothing useful: a blank one, or for code 6 also the text for a very large margin.
      if (r.OSIjyo == 7) {
        c.back = kLime;
        if (blank) c.text = SJ(u8" 降着");
      } else if (r.OSIjyo == 6) {
        c.back = kOrange;
        if (blank || TrimBlanks(margin) == SJ(u8"大差")) c.text = SJ(u8" 落再");
      } else if (r.OSIjyo > 0 && blank) {
        c.text = " " + ChakuText(r.OSKakutei, r.OSIjyo);
        c.font = kRed;
      }
      return true;
    }
    case kListPlaceOdds: {
      const std::string id = RaceId16(r);
      const int low = GetFukuOddsLowByHyosu(id, HorseNo(r), r.OSTorokuTosu, r.OSIjyo, 0);
      if (low < 1) return true;
      const int high = GetFukuOddsHighByHyosu(id, HorseNo(r), r.OSTorokuTosu, r.OSIjyo);
      c.text = StrFormat("%5.1f", low / 10.0) + SJ(u8"～") + StrFormat("%5.1f", high / 10.0);
      // Low odds are in tenths, so salmon marks 1.0 and yellow 1.1.
      if (low == 10) c.back = kSalmon;
      else if (low == 11) c.back = kYellow;
      return true;
    }
    case kListPlaceShare: {
      const double share = GetFukuShareByHyosu(RaceId16(r), HorseNo(r), r.OSTorokuTosu, r.OSIjyo);
      if (share > 0) {
        c.text = StrFormat("%5.1f%%", share * 100);
        if (share >= 0.5) c.font = kRed;
      }
      return true;
    }
    case kListPlaceVoteNinki: {
      const int n = GetFukuNinkiByHyosu(RaceId16(r), HorseNo(r), r.OSTorokuTosu, r.OSIjyo);
      if (n != 0) c.text = StrFormat("%3d", n);
      return true;
    }
    case kListJikeiPlace1: case kListJikeiPlace2: case kListJikeiPlace3: case kListJikeiPlace4:
      TimingOdds(x, item - 223, true); return true;
    case kListAddedTime:
      if (r.OSFukaTime != 0) {
        c.text = StrFormat("%5.1f", r.OSFukaTime / 10.0);
        // The sign picks the colour: -3 shows as -0.3 on yellow and 3 as 0.3 on aqua.
        c.back = r.OSFukaTime < 0 ? kYellow : kAqua;
      }
      return true;
    case kListCheckHorseCommentS:
      c.text = x.source.CommentItemText(233, x.in.rowIndex);
      CommentColours(x);
      return true;
    case kListCheckDate:
      c.text = std::string(TrimBlanks(x.source.CommentItemText(234, x.in.rowIndex))); return true;
    // Taken here without any text, so the caller does not see it as an unknown number.
    case kListBoundary: return true;
    case kListJockeyAge: PersonAge(r.OSKisi, r, c); return true;
    case kListTrainerAge: PersonAge(r.OSChok, r, c); return true;
    case kListTurfLoop:
      c.text = std::string(LoopLetter(r.OSCourseFlags, PlaceNumber(r)));
      c.centred = true;
      c.font = SurfaceColor(r.OSCourseFlags);
      return true;
    case kListDamType:
      if (const TUList* g = GroupHorse(x)) {
        SireColours(g->DamName, c);
        c.text = CheckTypeName(CheckKettoType(g->DamName), "Type");
      }
      return true;
    case kListRunningStyle:
      // Unlike kListDecisiveMove, the finish position plays no part in which name is shown.
      if (r.OSTime != 0 && r.OSKyakusitu <= 5) {
        c.text = std::string(FieldStyleName(r.OSKyakusitu));
        StyleColours(r, c);
      }
      return true;
    case kListBreederCheckType:
      if (const TUList* g = GroupHorse(x)) {
        BreederColours(g->BreederName, c);
        c.text = CheckTypeName3(CheckBreederType(g->BreederName), "Type");
      }
      return true;
    case kListAverageFurlong:
      // Seconds per 200 m from a time in tenths: 1200 m in 700 gives 700 * 20 / 1200 = 11.67.
      if (r.OSKyori != 0 && r.OSTime != 0) c.text = StrFormat("%6.2f", r.OSTime * 20.0 / r.OSKyori);
      return true;
    case kListAgeKinryoDiff: {
      int index = -1;
      const TUList* g = GroupHorse(x, &index);
      // Must come before CalcBareiKinryo, which reads the birth date from the row. The row keeps
      // the copied date afterwards. Without a group horse, the date already in the row is used
      // with an empty birthplace.
      if (g != nullptr) x.row.OSUma.UXBirth = g->Entry.UXBirth;
      const int age = UmaAgeAtYear(r.OSUma.UXCode.view(), r.OSYear.view());
      const int standard = CalcBareiKinryo(age, r.OSSexCD, r.OSCourseFlags, x.row.OSUma.UXBirth.view(),
                                           g != nullptr ? std::string_view(g->Birthplace) : std::string_view(),
                                           RunDate6(r), r.OSKyori, r.OSClass, r.OSSyubetu);
      if (standard < 1) return true;
      // The standard is in whole kilograms and OSFutan in tenths. A load of 560 against 55 gives
      // 10, shown as +1.0 on yellow; a lighter load is aqua.
      const int d = r.OSFutan - standard * 10;
      c.text = StrFormat("%3.1f", d / 10.0);
      if (d > 0) {
        c.text = "+" + c.text;
        c.back = kYellow;
      } else if (d < 0) {
        c.back = kAqua;
      } else {
        c.text = " " + c.text;
      }
      c.text = " " + c.text;
      return true;
    }
    case kListBirthPlace:
      if (const TUList* g = GroupHorse(x)) c.text = g->Birthplace;
      return true;
    default: return false;
  }
}

}  // namespace zelq::list_items
