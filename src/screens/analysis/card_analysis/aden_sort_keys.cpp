// The sort key of every item of the card analysis: numbers right-aligned
// in fixed widths, missing values led by "9" (or a high byte) so that they
// come last in ascending order, then the base key as the tie-break.
#include <cmath>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/mark_colors.h"
#include "foundation/meeting_area.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_cache.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_sort.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Bytes compare as unsigned, so this one stands above ordinary text. After a name of variable
// length it keeps the following field from running into the name, and it puts a longer name before
// its own prefix: "ABC" + 0xFF comes before "AB" + 0xFF. Standing first in a key, it sends the row
// to the end.
const std::string kSkF(1, static_cast<char>(0xFF));  // the separator byte

bool SkIn(int x, int from, int to) { return x >= from && x <= to; }
// Callers pass the condition that should come later as true, for instance `w == 0` for a missing
// rank. Items that start descending pass it the other way round.
std::string SkFlag(bool c) { return std::string(1, BoolToCh01(c)); }
std::string SkTrim(std::string_view s) { return std::string(TrimView(s)); }
bool SkBlank(std::string_view s) { return TrimView(s).empty(); }

bool SkDayCard(const CardAnalysis& a) {
  return a.CardSource != kAdenSpecialRegs && a.CardSource != kAdenVirtualCard;
}

// The jockey's or trainer's sort texts and short name, at most 16 bytes.
std::string SkPerson(const KCRecord& r) {
  // The kana texts lead, so the name itself only counts as far as it still fits in the 16 bytes.
  return (r.KCKana.str() + r.KCKana2.str() + r.KCName.str()).substr(0, 16);
}

std::string SkPersonKey(const KCRecord& r, const AdenSortOptions& o) {
  return (o.kcType ? BracketNumberText(r.KCCheck) : std::string()) + SkPerson(r);
}

// Zero padding makes text order equal number order: 9 and 10 become "009" and "010", where "9"
// would sort after "10".
std::string SkType3(int type) { return StrFormat("%3.3d", type); }

// The index keys of slot k (0-based), by the slot's rank order: 0 larger
// is better, 1 smaller, 2 smaller with 0 as no value (its value form only
// says how the number is written).
// Which of an index slot a key leads with: its value, its rank or its sub-value.
enum SkIndexPart { kSkValue = 0, kSkRank = 1, kSkSub = 2 };

// The parts not asked for follow as tie-breaks. Where larger is better the value is subtracted
// from 1000000, so 85 gives 00999915 and comes before 70 with 00999930. Otherwise 1000000 is
// added, which keeps negative values down to -1000000 free of a minus sign that would upset the
// text order. `k` must be a slot that was found, since it indexes the arrays unchecked.
std::string SkIndexKey(const CardAnalysis& a, const TADen& d, int k, int which) {
  const size_t i = static_cast<size_t>(k);
  const int v = d.ExtIndex[i], w = d.ExtIndexRank[i], s = d.ExtIndexSub[i];
  if (a.ExtIndexOrder[i] == kIndexLargerBetter) {
    switch (which) {
      case kSkValue:
        return StrFormat("%8.8d%4.4d%8.8d", 1000000 - v, w, s - v + 1000000);
      case kSkRank:
        return SkFlag(w == 0) + StrFormat("%4.4d%8.8d%8.8d", w, 1000000 - v, s - v + 1000000);
      default:
        return SkFlag(w == 0) + StrFormat("%8.8d%8.8d%4.4d", s - v + 1000000, 1000000 - v, w);
    }
  }
  // Runners without a rank go behind the others whichever part leads, and under the zero-worst
  // order a value of 0 gets a second flag of its own.
  std::string q = SkFlag(w == 0);
  if (a.ExtIndexOrder[i] == kIndexSmallerZeroWorst) q += SkFlag(v == 0);
  switch (which) {
    case kSkValue:
      return q + StrFormat("%8.8d%4.4d%8.8d", v + 1000000, w, v - s + 1000000);
    case kSkRank:
      return q + StrFormat("%4.4d%8.8d%8.8d", w, v + 1000000, v - s + 1000000);
    default:
      return q + StrFormat("%8.8d%8.8d%4.4d", v - s + 1000000, v + 1000000, w);
  }
}

// The position in the list is the slot number, so the order of the items in the callers' lists
// matters: 191 in {38, 161, 191, 194} is slot 2.
int SkSlotOf(int item, std::initializer_list<int> items) {
  int k = 0;
  for (const int x : items) {
    if (x == item) return k;
    ++k;
  }
  return -1;
}

// Counts from 1 and gives 0 for an item outside the list (-1 + 1), which lets callers use the
// result directly as a condition.
int SkMarkSet(int item, std::initializer_list<int> items) { return SkSlotOf(item, items) + 1; }

// A text of exactly two bytes gets their hex codes appended. The finished key is case-folded
// later, and the codes keep pairs such as "AB" (4142) and "ab" (6162) apart after that. The
// leading "1" or "9" puts empty texts behind the others.
std::string SkCommentKey(std::string t) {
  if (t.size() == 2) {
    t +=
        StrFormat("%2.2x%2.2x", static_cast<unsigned char>(t[0]), static_cast<unsigned char>(t[1]));
  }
  return SkBlank(t) ? "9" : "1" + t;
}

int SkStyle(const TADen& d) {
  return CalcKyakusitu(d.PrevCorner[1], d.PrevCorner[2], d.PrevCorner[3], d.PrevRunners);
}

std::string SkCourseDiv(const CardAnalysis& a, const TADen& d) {
  const int place = StrToIntZ(d.Place);
  // Only a course whose low two bits are 0 has an entry here, and the range check also guards the
  // index into `TurfCourseDiv`. An empty answer means no course division.
  if ((d.Course & 3) != 0 || place < 1 || place > 10) return {};
  return SkTrim(a.TurfCourseDiv[static_cast<size_t>(place)]);
}

std::string SkGroupKey(std::string_view raceId, int distance, int track) {
  return CourseGroupOrderKey(CourseGroupsOfCourse(raceId, distance, track), 0);
}

}  // namespace

// Appended to most item keys, so equal values fall back to the order of the card. The horse number
// is padded to two digits to put 9 before 10, and the name separates runners that share a number.
std::string AdenBaseKey(const TADen& d) {
  return d.Place + d.Nichi + d.RaceNo + StrFormat("%2.2d", d.Umaban) +
         std::string(d.Uma.UXName.view().substr(0, 18));
}

// Works in stages, and each returns as soon as the item is known: comment items, the first switch,
// today's marks, then a gate that answers for runs not read, and behind it the items that rely on
// those runs. An item moved from behind the gate into the first switch would lose that protection
// and has to test `prev` itself.
std::string AdenSortKey(const CardAnalysis& a, const TADen& d, int x, const AdenSortOptions& o) {
  const std::string b = AdenBaseKey(d);
  const bool prev = a.ZenLoaded;
  const std::string raceKey = AdenRaceKey(a, d);
  auto comment = [&](int item) {
    // Without a callback the text is empty, which SkCommentKey turns into the "9" of a missing
    // value.
    return o.commentText ? o.commentText(a, d, item) : std::string();
  };
  // The work data items 141 to 144 and 221 to 224 are held back because they may have to sort as
  // numbers; their own case below decides that.
  if (IsAdenCommentItem(x) && !(SkIn(x, 141, 144) || SkIn(x, 221, 224))) {
    return SkCommentKey(comment(x)) + b;
  }
  switch (x) {
    case kAdenPlace:
      return (SkDayCard(a) ? RaceKeySortKey(raceKey, o.placeOrder) : std::string()) + b;
    case kAdenRaceNo:
      // The race number leads here, so race 1 of every meeting comes before any race 2. The base
      // key is not needed because its race fields and the horse number are already in the key.
      return d.RaceNo + d.Place + d.Nichi + StrFormat("%2.2d", d.Umaban);
    case kAdenRaceName:
    case kAdenClass:
      return StrFormat("%4.4d", d.ClassCode) + b;
    case kAdenSurfaceDistance:
      // Blank padding orders like zero padding, as a blank sorts below the digits: " 800" comes
      // before "1600".
      return StrFormat("%3d%4d", d.Course & 3, d.Distance) + b;
    case kAdenRaceMark1:
    case kAdenRaceMark2:
    case kAdenRaceMark3: {
      // Item 4 is set 1, and items 148 and 149 give sets 2 and 3.
      const int set = x == 4 ? 1 : x - 146;
      return (SkDayCard(a) ? RaceMarkSortKey(GetRaceMark(raceKey, set)) : std::string()) + b;
    }
    case kAdenWaku:
      return std::to_string(d.Waku) + b;
    case kAdenUmaban:
      return StrFormat("%2d", d.Umaban) + b;
    case kAdenBlinker:
      // Without a race day card only the previous run's blinkers are used.
      if (!SkDayCard(a)) return SkFlag(d.PrevBlinker == 2) + b;
      // The three flags are worn today, newly worn and taken off. New wearers get 110, continued
      // ones 100, taken off 001 and the rest 000; as the item starts descending, they are first
      // shown in that order.
      return SkFlag(d.Blinker == 'B') + SkFlag(d.Blinker == 'B' && d.PrevBlinker != 2) +
             SkFlag(d.Blinker != 'B' && d.PrevBlinker == 2) + b;
    case kAdenHorseName:
    case kAdenHorseNameS:
      return d.Uma.UXName.str() + d.NameTail;
    case kAdenCheckHorseMark:
      return StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(d.Uma.UXCode.view())) + b;
    case kAdenNinki:
      return (d.WinPop > 0 ? StrFormat("%2d", d.WinPop) : std::string("99")) + b;
    case kAdenWinOdds:
      // The odds are held in tenths, so 35 is written as "   3.5". The text for missing odds has
      // the same six characters and sorts behind realistic values.
      return (d.WinOdds >= 1 ? StrFormat("%6.1f", d.WinOdds / 10.0) : std::string("9999.9")) + b;
    case kAdenChakujun:
      return (d.Order > 0 ? StrFormat("%3d", d.Order) : std::string("999")) + b;
    case kAdenWinPay:
      return StrFormat("%6d", d.PayWin) + b;
    case kAdenPlacePay:
      return StrFormat("%5d", d.PayPlace) + b;
    case kAdenSexAge:
      // The birth year comes from the horse code. Subtracting it from 3000 orders by age without
      // knowing the current year: 2020 gives " 980" and the older 2019 gives " 981". A blank code
      // gives "0000", which still follows these within the sex because "0" sorts above the leading
      // blank.
      return std::to_string(d.Sex) +
             (d.Uma.UXCode.view().empty() || d.Uma.UXCode.view()[0] == ' '
                  ? std::string("0000")
                  : StrFormat("%4d", 3000 - FullYear(d.Uma.UXCode.view()))) +
             b;
    case kAdenJockey:
      return SkPersonKey(d.Kisi, o) + b;
    case kAdenTrainer:
      return SkPersonKey(d.Chok, o) + b;
    case kAdenKinryo:
      return StrFormat("%3d", d.Futan) + b;
    case kAdenMainPrize:
      return d.Honsho < 0 ? std::string(" ") : StrFormat("%8d", d.Honsho) + b;
    case kAdenEarnedPrize: {
      const int v = (d.Course == 2 || d.Course == 3) ? d.ShutokuJump : d.ShutokuFlat;
      return v < 0 ? std::string(" ") : StrFormat("%8d", v) + b;
    }
    case kAdenOwner:
      return (o.ownerType ? SkType3(CheckOwnerType(d.Owner)) : std::string()) + d.Owner + kSkF + b;
    case kAdenBreeder:
      return (o.breederType ? SkType3(CheckBreederType(d.Breeder)) : std::string()) + d.Breeder +
             kSkF + d.Father + b;
    case kAdenSire:
      if (o.sireType) return SkType3(CheckKettoType(d.Father)) + d.Father + d.MotherFather + b;
      return d.Father + kSkF + d.MotherFather + kSkF + b;
    case kAdenDam:
      return d.Mother + kSkF + b;
    case kAdenDamSire:
      return (o.sireType ? SkType3(CheckKettoType(d.MotherFather)) : std::string()) +
             d.MotherFather + kSkF + d.Father + kSkF + b;
    case kAdenColour:
      return StrFormat("%2d", d.Keiro) + d.Father + kSkF + b;
    case kAdenInterval:
      // Runners with the same interval are grouped by the race they last ran in.
      return StrFormat("%4d", d.Interval) + d.PrevRaceId + b;
    case kAdenJockeyBirthday:
    case kAdenTrainerBirthday: {
      const KCRecord& r = x == 29 ? d.Kisi : d.Chok;
      std::string birth = r.KCBirthDate.str() + r.KCName.str();
      // Cuts the four characters of the year, so that month and day lead and the name separates
      // equal birthdays. The limit keeps substr from throwing on a shorter text.
      if (!o.withYear) birth = birth.substr(std::min<size_t>(4, birth.size()));
      return birth + b;
    }
    case kAdenPrevNinki:
      return (d.PrevPop != 0 ? StrFormat("%2d%2d", d.PrevPop, d.PrevOrder) : std::string("99")) + b;
    case kAdenPrevChakujun:
    case kAdenPrevKakutei:
      // Three tiers: a finishing order such as " 3", then "98" with the code of an abnormal
      // result, then "99" when neither is known.
      if (d.PrevOrder != 0) return StrFormat("%2d", d.PrevOrder) + b;
      if (d.PrevAbnormal != 0) return StrFormat("98%2d", d.PrevAbnormal) + b;
      return "99" + b;
    case kAdenPrevMargin:
      // The offset keeps negative differences in order: -3 gives 009997 and 5 gives 010005. Equal
      // differences are ordered by arrival.
      return StrFormat("%6.6d%2.2d", d.PrevTimeDiff + 10000, d.PrevArrival) + b;
    case kAdenPrevJockey: {
      std::string k =
          o.kcType ? BracketNumberText(Vlm().FindKisi(d.PrevKisiCode).KCCheck) : std::string();
      // A known code takes the sort texts of the jockey record; without one the name stored with
      // the run has to do. Today's jockey follows as the second criterion.
      k += d.PrevKisiCode >= 1 ? SkPerson(Vlm().FindKisi(d.PrevKisiCode)) : d.PrevKisiName;
      return k + kSkF + SkPerson(d.Kisi) + b;
    }
    case kAdenPrevMeeting:
      return d.PrevRaceId + b;
    case kAdenPrevRaceMark1:
    case kAdenPrevRaceMark2:
    case kAdenPrevRaceMark3: {
      if (!prev || SkBlank(d.PrevRaceId)) return "9" + b;
      // Item 36 is set 1, and the items 150 and 151 give sets 2 and 3.
      const int set = x == 36 ? 1 : x - 148;
      return "1" + RaceMarkSortKey(GetRaceMark(AdenPrevRaceKey(d), set)) + kSkF + b;
    }
    case kAdenIndex1:
    case kAdenIndex2:
    case kAdenIndex3:
    case kAdenIndex4:
      return SkIndexKey(a, d, SkSlotOf(x, {38, 161, 191, 194}), kSkValue) + b;
    case kAdenIndexRank1:
    case kAdenIndexRank2:
    case kAdenIndexRank3:
    case kAdenIndexRank4:
      return SkIndexKey(a, d, SkSlotOf(x, {39, 162, 192, 195}), kSkRank) + b;
    case kAdenIndexDiff1:
    case kAdenIndexDiff2:
    case kAdenIndexDiff3:
    case kAdenIndexDiff4:
      return SkIndexKey(a, d, SkSlotOf(x, {175, 176, 193, 196}), kSkSub) + b;
    case kAdenCheckDate: {
      const int at = CheckHorses().FindCheckHorse(d.Uma.UXCode.view());
      // A horse that is not on the check list goes behind every date.
      if (at < 0) return kSkF + kSkF + b;
      return Date6To8(CheckHorses().GetCheckHorseDate(at));
    }
    case kAdenPlaceRaceNo:
    case kAdenBorder:
      return b;
    case kAdenDistance:
      return StrFormat("%4.4d%2.2d", d.Distance, d.Course & 3) + b;
    case kAdenPlaceOdds:
      // Eight nines outrank the seven-character low odds that lead the normal key. Equal low odds
      // are then decided by the high odds and the win odds.
      if (d.PlaceOddsLow < 1) return "99999999" + b;
      return StrFormat("%7d%7d%7d", d.PlaceOddsLow, d.PlaceOddsHigh, d.WinOdds) + b;
    case kAdenAgeLimit:
      return StrFormat("%3.3d", d.RaceKind) + b;
    case kAdenHorseSymbol:
      // The flag is negated so that first runs after a transfer lead. Without the callback no
      // runner counts as one.
      return SkFlag(!(o.firstRunAfterTransfer && o.firstRunAfterTransfer(a, d))) +
             (d.UmaKigo != 0 ? "1" + StrFormat("%3.3d", d.UmaKigo) : std::string("9")) + b;
    case kAdenBirthYear:
      return FullYearStr(d.Uma.UXCode.view()) + d.Birthday + b;
    case kAdenBirthday:
      return d.Birthday + FullYearStr(d.Uma.UXCode.view()) + b;
    case kAdenRaceIdOld:
      return raceKey + StrFormat("%2.2d", d.Umaban) + b;
    case kAdenRaceIdNew:
      return RaceKeyToRaceId(raceKey, d.MonthDay) + StrFormat("%2.2d", d.Umaban) + b;
    case kAdenKettoNum:
      return UmaKeyToKettoNum(d.Uma.UXCode.view()) + b;
    case kAdenTrackCode:
      return StrFormat("%3d", d.Course) + b;
    case kAdenClassCode:
      // Setting the two low bits makes codes that differ only there equal: 8, 9, 10 and 11 all
      // become 11, and the base key orders them.
      return StrFormat("%3d", d.ClassCode | 3) + b;
    case kAdenRaceKindCode:
      return StrFormat("%2d", d.RaceKind) + b;
    case kAdenWeightRuleCode:
      return StrFormat("%2d", d.WeightType) + b;
    case kAdenJockeyCode:
    case kAdenTrainerCode: {
      const int code = x == 64 ? d.Kisi.KCCode : d.Chok.KCCode;
      // Codes below 1 count as missing and go last. The format pads to four digits and then to
      // five characters, so 123 becomes "1 0123".
      return (code >= 1 ? StrFormat("1%5.4d", code) : std::string("9")) + b;
    }
    case kAdenAffiliation:
      return (d.Chok.KCCode >= 1 ? StrFormat("1%2.2d", d.Chok.KCArea) : std::string("9")) + b;
    case kAdenSireType:
      return SkType3(CheckKettoType(d.Father)) + d.Father + kSkF + d.MotherFather + b;
    case kAdenDamSireType:
      return SkType3(CheckKettoType(d.MotherFather)) + d.MotherFather + kSkF + d.Father + b;
    case kAdenRunners:
      return StrFormat("%2.2d", d.Entries) + b;
    case kAdenOwnerCode:
      return StrFormat("%6.6d", d.OwnerCode) + b;
    case kAdenCareer:
      return StrFormat("%4.4d", 9999 - d.Career);
    case kAdenPrevNyusen:
      // Letters sort above digits, which gives four tiers: runs with an arrival ("1"), those with
      // only an order ("9" and digits), no result ("9A") and previous runs not read ("9B"). The
      // next case is built the same way.
      if (!prev) return "9B" + b;
      if (d.PrevArrival != 0) return StrFormat("1%2.2d%2.2d", d.PrevArrival, d.PrevOrder) + b;
      if (d.PrevOrder != 0) return StrFormat("9%2.2d", d.PrevOrder) + b;
      return "9A" + b;
    case kAdenPrevIjyoCode:
      if (!prev) return "9B" + b;
      if (d.PrevAbnormal != 0) return StrFormat("1%2.2d%2.2d", d.PrevAbnormal, d.PrevArrival) + b;
      if (d.PrevOrder != 0) return StrFormat("9%2.2d%2.2d", d.PrevOrder, d.PrevArrival) + b;
      return "9A" + b;
    case kAdenMiningRank:
      return StrFormat("%1d%3.3d", d.MiningRank == 0 ? 1 : 0, d.MiningRank) + b;
    case kAdenSibling1:
    case kAdenSibling2:
    case kAdenSibling3:
    case kAdenSibling4:
    case kAdenSibling5: {
      // Items 94 to 98 ask for siblings 1 to 5.
      const UmaIndexEntry e = FindAdenSibling(d, x - 93);
      // A missing sibling gets all zeros, the lowest key. These items start descending, so such
      // runners first appear at the end.
      if (e.UXPtr < 0)
        return StrFormat("%8.8d%2.2d%8.8d%2.2d%2.2d", 0, 0, 0, 0, 0) + "00000000  " + b;
      return StrFormat("%8.8d%2.2d%8.8d%2.2d%2.2d", e.UXShutoku, e.UXDosu[0], e.UXHonsho,
                       e.UXDosu[1], e.UXDosu[2]) +
             e.UXName.str() + "  " + b;
    }
    case kAdenStartTime:
      return (SkBlank(d.StartTime) ? std::string("9") : "1" + d.StartTime) + b;
    case kAdenRaceSymbolCode:
      return (SkBlank(d.RaceSymbol) ? std::string("9") : "1" + d.RaceSymbol) + b;
    case kAdenSexCode:
      return StrFormat("%2.2d", d.Sex) + b;
    case kAdenHorseSymbolCode:
      return StrFormat("%2.2d", d.UmaKigo) + b;
    case kAdenJockeyCheckType:
      return SkFlag(d.Kisi.KCCheck == 0) + StrFormat("%4.4d", d.Kisi.KCCheck) + b;
    case kAdenTrainerCheckType:
      return SkFlag(d.Chok.KCCheck == 0) + StrFormat("%4.4d", d.Chok.KCCheck) + b;
    case kAdenMinaraiCode:
      return (d.Minarai != 0 ? StrFormat("1%2.2d", d.Minarai) : std::string("9")) + b;
    case kAdenTrainerTozaiCode:
      return StrFormat("%2.2d", d.Chok.KCArea) + b;
    case kAdenTrainerRunners:
      // Subtracting from 9999 lets the larger count lead in ascending order: 12 gives 9987 and 3
      // gives 9996.
      return StrFormat("%4.4d", 9999 - d.ChokTasu) + b;
    case kAdenOwnerRunners:
      return StrFormat("%4.4d", 9999 - d.OwnerTasu) + b;
    case kAdenScratched:
      return SkFlag(d.Order != 100) + b;
    case kAdenCourseKubun:
      // A runner without a course division has only the separator here and therefore follows those
      // with a letter.
      return SkCourseDiv(a, d) + kSkF + b;
    case kAdenDate:
    case kAdenDateS:
      return d.MonthDay + b;
    case kAdenNichiji:
      return std::string(1, d.Nichi) + b;
    case kAdenSex:
      return std::to_string(d.Sex) + "0000" + b;
    case kAdenAge:
      return StrFormat("%4d", 3000 - FullYear(d.Uma.UXCode.view())) + b;
    case kAdenBodyWeight:
      return (d.Weight != 0 ? StrFormat("1%4.4d", d.Weight) : std::string("9")) + b;
    case kAdenWeightChange:
      // A change of 999 or more either way is treated as no value, as is any change without a body
      // weight. The offset of 10000 keeps losses before gains: -4 gives 09996 and 6 gives 10006.
      if (d.Weight != 0 && std::abs(d.WeightDiff) < 999) {
        return StrFormat("1%5.5d", d.WeightDiff + 10000) + b;
      }
      return "9" + b;
    case kAdenJockeyChange: {
      std::string k = kSkF + d.Kisi.KCName.str();
      // Counts as a change only if both the code and the name differ and a previous name exists.
      // The character put in front sorts below the separator that starts the other keys, so
      // changed jockeys come first.
      if (d.Kisi.KCCode >= 1 && prev && d.Kisi.KCCode != d.PrevKisiCode &&
          !StripSpaces(d.PrevKisiName, 8).empty() && d.PrevKisiName != d.Kisi.KCName.str()) {
        k = SJ(u8"替") + k;
      }
      return k + b;
    }
    case kAdenGradeCode:
      return SkFlag(d.Grade == ' ') + std::string(1, d.Grade) + StrFormat("%4.4d", d.ClassCode) + b;
    case kAdenWork1:
    case kAdenWork1S:
    case kAdenWork2:
    case kAdenWork2S:
    case kAdenWork3:
    case kAdenWork3S:
    case kAdenWork4:
    case kAdenWork4S: {
      // The items come in pairs per work field: 141 and 142 give slot 0, 143 and 144 slot 1, 221
      // and 222 slot 2, 223 and 224 slot 3.
      const int slot = x <= 144 ? (x - 141) / 2 : 2 + (x - 221) / 2;
      if (o.workNumeric[static_cast<size_t>(slot)]) {
        const double v = StrToFloatZ(SkTrim(d.Work[static_cast<size_t>(slot)]));
        // Keeps two decimals and shifts the number to stay positive: 12.5 gives 00100001250 and -3
        // gives 00099999700. No base key follows, so equal numbers keep their present row order.
        return StrFormat("%11.11lld", static_cast<long long>(std::llround(v * 100)) + 100000000);
      }
      return SkCommentKey(comment(x)) + b;
    }
    case kAdenNoMark:
      return SkFlag((d.Mark & 1) == 0) + b;
    case kAdenWakurenPay:
      return StrFormat("%8d", d.PayWakuren) + b;
    case kAdenUmarenPay:
      return StrFormat("%8d", d.PayUmaren) + b;
    case kAdenUmatanPay:
      return StrFormat("%9d", d.PayUmatan) + b;
    case kAdenSanrenpukuPay:
      return StrFormat("%10d", d.PaySanrenpuku) + b;
    case kAdenSanrentanPay:
      return StrFormat("%10d", d.PaySanrentan) + b;
    case kAdenRunnersFullGate: {
      int g = FullGateCount(RaceKeyToRaceId(raceKey, d.MonthDay), d.Distance, d.TrackCode, d.Grade,
                            SkCourseDiv(a, d));
      // An unknown full gate must not become a divisor of 0. With 9999 the ratio turns very small,
      // so such races sort first: 16 runners give 00000016, against 00008889 for a gate of 18.
      if (g == 0) g = 9999;
      return StrFormat("%8.8d%3.3d", static_cast<int>(std::lround(d.Entries * 10000.0 / g)),
                       d.Entries) +
             b;
    }
    case kAdenTrackCodeJv:
      return StrFormat("%3.3d", d.TrackCode) + b;
    case kAdenKinryoWeightRatio:
      // Both weights are needed, the body weight as the divisor. A Futan of 570 and a Weight of
      // 480 give 11.875; without the ratio the runner goes last, ordered by Futan.
      if (d.Weight != 0 && d.Futan != 0) {
        return StrFormat("1%9.5f%3.3d", d.Futan / static_cast<double>(d.Weight) * 10, d.Weight) + b;
      }
      return StrFormat("9%3.3d", d.Futan) + b;
    case kAdenPlaceNinki:
      return d.PlacePop != 0 ? StrFormat("1%2.2d", d.PlacePop) : "9" + b;
    case kAdenDemoted: {
      auto& cache = const_cast<TADen&>(d).KokyuCache;  // the answer is kept in the runner
      // 0 means not asked yet, 1 no and 2 yes, so the callback runs at most once per runner while
      // the cache stands. A missing callback is stored as a no as well, so it has to be set before
      // the first sort by this item.
      if (cache == 0) cache = o.isDemotionRace && o.isDemotionRace(a, d) ? 2 : 1;
      return StrFormat("%1d", cache) + b;
    }
    case kAdenOwnerCheckType:
      return SkType3(CheckOwnerType(d.Owner)) + d.Owner + kSkF + b;
    case kAdenCourseMark:
    case kAdenCourseGroup:
      // Date and racecourse are joined in the layout of a race id, where the place stands at
      // position 8 after an eight-digit date.
      return SkGroupKey(Date6To8(a.YearYY) + d.MonthDay + d.Place, d.Distance, d.TrackCode) + kSkF +
             b;
    case kAdenMiningDiff:
      // Unranked runners go last. The offset keeps negative differences in text order.
      return SkFlag(d.MiningRank == 0) +
             StrFormat("%6.6d%2.2d", d.MiningDiff + 500000, d.MiningRank) + b;
    case kAdenJikeiWin1:
    case kAdenJikeiWin2:
    case kAdenJikeiWin3:
    case kAdenJikeiWin4:
    case kAdenJikeiPlace1:
    case kAdenJikeiPlace2:
    case kAdenJikeiPlace3:
    case kAdenJikeiPlace4: {
      const bool win = x <= 186;
      // Both groups map to the four odds times: 183 to 186 for win and 187 to 190 for place each
      // give 1 to 4.
      const int n = win ? x - 182 : x - 186;
      auto odds = [&](int what) {
        return GetTanFukuOddsAtCondition(raceKey, d.MonthDay, n, d.Umaban, what, d.Entries,
                                         d.StartTime);
      };
      if (win) {
        const CachedOdds w = odds(0);
        const int p = w.ninki;
        // The option only swaps which of popularity and odds leads; the other one and then the
        // current win popularity break ties. A popularity of 0 counts as no odds and goes last
        // either way.
        if (o.jikeiNinki)
          return SkFlag(p == 0) + StrFormat("%2.2d%7.7d%2.2d", p, w.value, d.WinPop) + b;
        return SkFlag(p == 0) + StrFormat("%7.7d%2.2d%2.2d", w.value, p, d.WinPop) + b;
      }
      const CachedOdds lo = odds(1), hi = odds(2);
      const int p = lo.ninki;
      if (o.jikeiNinki) {
        return SkFlag(p == 0) + StrFormat("%2.2d%7.7d%7.7d%2.2d", p, lo.value, hi.value, d.WinPop) +
               b;
      }
      return SkFlag(p == 0) + StrFormat("%7.7d%7.7d%2.2d%2.2d", lo.value, hi.value, p, d.WinPop) +
             b;
    }
    case kAdenTaisenMining:
      return StrFormat("%1d%3.3d", d.TaisenRank == 0 ? 1 : 0, d.TaisenRank) + b;
    case kAdenTaisenMiningDiff:
      return SkFlag(d.TaisenRank == 0) +
             StrFormat("%6.6d%2.2d", d.TaisenGap + 10000, d.TaisenRank) + b;
    case kAdenVotes: {
      int votes = d.VoteCache;
      // Values below -1 mean not asked yet. An answer of -1 is kept too, so the callback is not
      // run again for it.
      if (votes < -1 && o.voteOrder) {
        votes = o.voteOrder(a, d);
        const_cast<TADen&>(d).VoteCache = votes;  // kept for the next sort
      }
      // Higher answers come first in ascending order: 3 gives 987, 0 gives 990 and -1 gives 991.
      return StrFormat("%3.3d", 990 - votes);
    }
    case kAdenWinShare:
      // The flag is true for runners with odds, the reverse of most items, because this item
      // starts descending: in that direction runners without odds end up last. The place share
      // works alike.
      return SkFlag(d.WinOdds > 0) + StrFormat("%8.4f", d.WinProb * 100) + b;
    case kAdenPlaceShare:
      return SkFlag(d.PlaceOddsLow > 0) + StrFormat("%8.4f", d.PlaceProb * 100) + b;
    case kAdenShareRatio:
      // The test also keeps the division away from a zero win share.
      return (d.WinProb > 0 ? StrFormat("1%12.7f", d.PlaceProb / d.WinProb) : std::string("9")) + b;
    case kAdenDosuAll:
    case kAdenDosuFlat:
    case kAdenDosuTurf:
    case kAdenDosuDirt:
    case kAdenDosuJump:
    case kAdenDosuOutside: {
      // The item number less 203 selects the row of `Chaku`, so these items must stay in the order
      // of its rows.
      const auto& c = d.Chaku[static_cast<size_t>(x - 203)];
      const std::array<std::uint8_t, 4> bytes = {
          static_cast<std::uint8_t>(std::min<int>(c[0], 255)),
          static_cast<std::uint8_t>(std::min<int>(c[1], 255)),
          static_cast<std::uint8_t>(std::min<int>(c[2], 255)),
          static_cast<std::uint8_t>(std::min<int>(c[3], 255))};
      // The counts were capped at 255 before becoming bytes, as 256 would wrap to 0. The flag is
      // taken from the uncapped counts and puts horses with any start first in the descending
      // order this item begins with.
      return SkFlag(c[0] + c[1] + c[2] + c[3] > 0) + JoinBytesDash(bytes, 4, 2) + b;
    }
    case kAdenCareerNow: {
      const auto& c = d.Chaku[kChakuAll];
      return StrFormat("%4.4d", 9999 - (c[0] + c[1] + c[2] + c[3])) + b;
    }
    case kAdenOuterCourse: {
      return "0" + SkTrim(LoopLetter(d.Course, StrToIntZ(d.Place))) + SJ(u8"名") + b;
    }
    case kAdenBreederCheckType:
      return SkType3(CheckBreederType(d.Breeder)) + d.Breeder + kSkF + b;
    case kAdenSireDamSire:
      if (o.sireType) {
        return SkType3(CheckKettoType(d.FatherMotherFather)) + d.FatherMotherFather + d.Father + b;
      }
      return d.FatherMotherFather + kSkF + d.Father + kSkF + b;
    case kAdenDamDamSire:
      if (o.sireType) {
        return SkType3(CheckKettoType(d.MotherMotherFather)) + d.MotherMotherFather + d.Mother + b;
      }
      return d.MotherMotherFather + kSkF + d.Mother + kSkF + b;
    case kAdenSireDamSireType:
      return SkType3(CheckKettoType(d.FatherMotherFather)) + d.FatherMotherFather + kSkF +
             d.Father + b;
    case kAdenDamDamSireType:
      return SkType3(CheckKettoType(d.MotherMotherFather)) + d.MotherMotherFather + kSkF +
             d.Mother + b;
    default:
      break;
  }
  // Sets count from 1 and the array from 0, so item 83 is set 2 and reads `UmaMark[1]`. The rank
  // of the mark leads, and its text separates marks of equal rank.
  if (const int set = SkMarkSet(x, {8, 83, 84, 130, 131, 132, 133, 134})) {
    const std::string& m = d.UmaMark[static_cast<size_t>(set - 1)];
    return StrFormat("%3.3d", UmaMarkIndex(m, set)) + m + b;
  }
  // The rest need the previous runs read.
  if (!prev) {
    // Whichever text is used here, it is the same for every runner of the item, so the rows simply
    // fall back to the order of the base key.
    if (x == 159 || x == 160) return b;
    if (x == 219 || x == 220) return kSkF + b;
    return "9" + b;
  }
  if (const int set = SkMarkSet(x, {37, 125, 126, 135, 136, 137, 138, 139})) {
    if (SkBlank(d.PrevRaceId)) return "9" + b;
    const std::string m = GetUmaMark(RaceIdToRaceKey(d.PrevRaceId), set);
    return "1" + StrFormat("%3.3d", UmaMarkIndex(m, set)) + m + kSkF + b;
  }
  // In a race id the place follows the eight-digit date, so "2023102905..." gives "05". The length
  // test keeps substr from throwing on an empty or short id.
  const std::string prevPlace = d.PrevRaceId.size() >= 10 ? d.PrevRaceId.substr(8, 2) : "  ";
  const std::string prevCourse = StrFormat("%3.3d%4.4d", d.PrevCourse & 3, d.PrevDistance);
  switch (x) {
    case kAdenPrevDistance:
      // A previous distance of 0 is the sign, here and in many cases below, that the horse has no
      // previous run to compare.
      return (d.PrevDistance != 0 ? StrFormat("1%3d%4d", d.PrevCourse & 3, d.PrevDistance)
                                  : std::string("9")) +
             b;
    case kAdenPrevClass:
      // Clearing the lowest bit makes classes 8 and 9 equal, and today's class then decides
      // between them.
      return (d.PrevDistance != 0 ? StrFormat("1%4.4d%4.4d", d.PrevClass & ~1, d.ClassCode)
                                  : std::string("9")) +
             b;
    case kAdenPrevRunners:
      return (d.PrevRunners != 0 ? StrFormat("1%3d", d.PrevRunners) : std::string("9")) + b;
    case kAdenPrevPassing:
      if (d.PrevRunners != 0 && d.PrevCorner[3] != 0) {
        // The last corner leads and the earlier ones break ties: positions 5, 5, 4, 2 give 1 02 04
        // 05 05 without the gaps.
        return StrFormat("1%2.2d%2.2d%2.2d%2.2d", d.PrevCorner[3], d.PrevCorner[2], d.PrevCorner[1],
                         d.PrevCorner[0]) +
               b;
      }
      return "9" + b;
    case kAdenPrevRunningStyle:
      return (d.PrevRunners != 0 ? StrFormat("1%5.5d", SkStyle(d)) : std::string("9")) + b;
    case kAdenPrevKinryo:
      return (d.PrevFutan != 0 ? StrFormat("%5.5d%5.5d", d.PrevFutan, d.Futan) : std::string()) + b;
    case kAdenKinryoChange:
      if (d.PrevFutan == 0) return b;
      // The offset of 1000 keeps reductions before increases: 550 after 570 gives 00980, while 570
      // after 550 gives 01020. Equal changes are ordered by today's weight.
      return (d.Futan != 0 ? StrFormat("1%5.5d%5.5d", d.Futan - d.PrevFutan + 1000, d.Futan)
                           : std::string("9")) +
             b;
    case kAdenPrevGoing:
      if (d.PrevDistance == 0) return "9" + d.Place + b;
      return StrFormat("1%2.2d%1d%4.4d", d.PrevGoing, d.PrevCourse & 3, d.PrevDistance) + b;
    case kAdenPrevPlace:
      if (d.PrevDistance == 0) return "9" + d.Place + b;
      // Runners staying at the same racecourse lead. The rest are grouped by previous place, then
      // an unchanged surface comes before a changed one and the smaller difference in distance
      // before the larger, whichever way it went.
      return "1" + SkFlag(prevPlace != d.Place) + prevPlace + d.Place +
             SkFlag((d.PrevCourse & 3) != (d.Course & 3)) +
             StrFormat("%5.5d", std::abs(d.Distance - d.PrevDistance)) + prevCourse + b;
    case kAdenDistanceChange:
      if (d.PrevDistance == 0) return "9" + prevCourse + b;
      // Unlike the item above, the sign counts here: 1600 after 1800 gives 099800 and comes before
      // 1800 after 1600 with 100200. An unchanged surface breaks ties.
      return "1" + StrFormat("%6.6d", d.Distance - d.PrevDistance + 100000) +
             SkFlag((d.PrevCourse & 3) != (d.Course & 3)) + prevCourse + b;
    case kAdenPrevBodyWeight:
      if (d.PrevDistance == 0) return "9" + b;
      // Known weights lead with "1", runs without a weight follow with "8", and horses without a
      // previous run come last with "9".
      if (d.PrevWeight != 0) return StrFormat("1%4.4d%2.2d", d.PrevWeight, d.Sex) + b;
      return "8" + prevPlace + b;
    case kAdenPrevWeightChange:
      if (d.PrevDistance == 0) return "9" + b;
      // A difference of 999 stands for no value. The difference is subtracted, so gains lead: 8
      // gives 09992 and -6 gives 10006.
      if (d.PrevWeightDiff != 999 && d.PrevWeight != 0) {
        return StrFormat("1%5.5d%4.4d", 10000 - d.PrevWeightDiff, d.Weight) + b;
      }
      return "8" + SkFlag(d.PrevWeight == 0) + prevPlace + b;
    case kAdenPrevRaceIdNew:
      return "1" + d.PrevRaceId + "zz" + b;
    case kAdenPrevRaceIdOld:
      return "1" + RaceIdToRaceKey(d.PrevRaceId) + "zz" + b;
    case kAdenSurfaceChange: {
      if (d.PrevDistance == 0) return "9" + b;
      const std::string jump = SkFlag((d.PrevCourse & 2) != (d.Course & 2));
      // The first flag is true when the surface stayed the same, so changed runners lead. Among
      // those, a switch between jump and flat follows the other changes.
      return "1" + SkFlag(SurfaceLetterJ(d.PrevCourse) == SurfaceLetterJ(d.Course)) + jump + jump +
             StrFormat("%2.2d%4.4d", d.Course & 3, d.Distance) + b;
    }
    case kAdenPrevLast3fRank:
      // Only previous runs without the jump bit have a rank that counts; jump runs go last
      // together with missing ranks.
      if ((d.PrevCourse & 2) == 0 && d.PrevAgariRank != 0) {
        return StrFormat("1%3.3d", d.PrevAgariRank) + b;
      }
      return "9" + b;
    case kAdenPrevCourseMark:
    case kAdenPrevCourseGroup:
      if (d.PrevDistance == 0) return "9" + b;
      // The previous course group leads and today's follows, so runners with the same change of
      // course stand together.
      return "1" + SkGroupKey(d.PrevRaceId, d.PrevDistance, d.PrevTrack) +
             SkGroupKey(Date6To8(a.YearYY) + d.MonthDay + d.Place, d.Distance, d.TrackCode) + kSkF +
             b;
    case kAdenRunsAfterRest:
      if (d.Kyumei != 0) return StrFormat("1%4.4d%4.4d", d.Kyumei, d.Interval) + b;
      // Without a count the two flags order an interval of 0 first, then negative and then
      // positive ones. They settle this before the signed number is written, where a minus sign
      // would disturb the text order.
      return "8" + SkFlag(d.Interval != 0) + SkFlag(d.Interval >= 0) +
             StrFormat("%4.4d%4.4d", d.Career, d.Interval) + b;
    case kAdenPrevDecisiveMove:
      if (d.PrevRunners == 0) return "AA" + b;
      // Each running style takes two neighbouring numbers, the lower one for arrivals 1 to 4:
      // style 1 gives 02 or 03 and style 2 gives 04 or 05. The "AA" of a missing run sorts behind
      // them all.
      return "0" +
             StrFormat("%2.2d",
                       2 * SkStyle(d) - (d.PrevArrival >= 1 && d.PrevArrival <= 4 ? 1 : 0) + 1) +
             b;
    case kAdenRunnersChange:
      // The offset of 50 keeps a smaller field before a larger one: 12 runners after 16 give 0046.
      return (d.PrevRunners != 0 ? StrFormat("%4.4d", d.Entries - d.PrevRunners + 50) : kSkF) + b;
    case kAdenPrevUmaban: {
      // The horse number stands at positions 16 and 17 of the long race id; a shorter id gives no
      // number. Number 7 from Waku 4 becomes 0074, well ahead of the 9999 used when it is missing.
      const int h = StrToIntZ(d.PrevRaceId.size() >= 18 ? d.PrevRaceId.substr(16, 2) : "");
      if (h < 1) return "9999" + kSkF + b;
      return StrFormat("%3.3d%1d", h, d.PrevWaku) + b;
    }
    default:
      return b;
  }
}

}  // namespace zelq
