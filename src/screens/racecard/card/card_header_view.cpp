/*
 * Turns a race header into the finished texts, hints, colours and visibility flags of the card's
 * header panel, and into the window caption. BuildHeaderView makes one CardHeaderView and hands it
 * to BuildTimePanel, BuildTitle, BuildDistance and BuildPrize. These fill separate fields and read
 * none that another of them wrote, so their order is free. A step that returns early leaves its
 * other fields at the struct's defaults.
 */
#include "screens/racecard/card/card_header_view.h"

#include "foundation/blank_text.h"
#include "foundation/course_table.h"
#include "foundation/date_texts.h"
#include "foundation/meeting_area.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "intake/odds/payout_rates.h"

namespace zelq {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kTurfColor = 0xFFFF80;
constexpr Color kJumpColor = 0x80FF80;

// The premium test comes first, so its tag wins whatever rate kind the race has. An empty result
// means no tag, and BuildTitle relies on that to leave it out.
std::string RateTag(const Denma& h) {
  if (IsSpecialRateRace(h.raceKey, h.grade, h.raceKind)) return SJ(u8"(JRAプレミアム)");
  switch (GetSpecialRateKind(h.raceKey, h.grade, h.raceKind)) {
    case kSpecialSummer:
      return SJ(u8"(JRA 夏トク)");
    case kSpecialNiRenpuku:
      return SJ(u8"(JRA ２連福/予定)");
    case kSpecialUmaren:
      return SJ(u8"(馬連5%UP/予定)");
    case kSpecialTan:
      return SJ(u8"(単勝5%UP/予定)");
    case kSpecialTanUmaren:
      return SJ(u8"(単勝・馬連5%UP/予定)");
    case kSpecialAll80Tan:
      return SJ(u8"(全券種・払戻率80%+単勝5%UP/予定)");
    case kSpecialAll80:
      return SJ(u8"(全券種・払戻率80%/予定)");
    default: return {};
  }
}

void BuildTimePanel(const Denma& h, uint8_t kind, CardHeaderView& v) {
  // "%5s" pads on the left, so "9:50" becomes " 9:50" and lines up with "15:40".
  const std::string hassou = StrFormat("%5s", h.startTime.c_str()) + SJ(u8"発走");
  // The states '9' and '0' are tested before the card kind, so even a virtual card shows them; the
  // start time then moves into the hint.
  if (h.dataKind == '9') {
    v.time = SJ(u8"中止");
    v.timeHint = hassou;
  } else if (h.dataKind == '0') {
    v.time = SJ(u8"無効");
    v.timeHint = hassou;
  } else if (kind == kCardTokubetsu || kind == kCardVirtual || kind == kCardEntryList) {
    // "+" binds tighter than "?:", so the closing bracket belongs to the form with a start time
    // alone.
    v.time = h.startTime.empty() ? SJ(u8"仮想出馬表")
                                 : SJ(u8"仮想(") + StrFormat("%5s", h.startTime.c_str()) + ")";
  } else {
    v.time = hassou;
  }
  v.timeChanged = h.startTimeChanged;
}

void BuildTitle(const Denma& h, CardHeaderView& v) {
  const std::string name = StripSpaces(h.raceName, 60);
  const std::string tag = RateTag(h);
  v.titleVisible = !name.empty() || !tag.empty();
  if (!v.titleVisible) return;
  std::string text = name;
  // The edition is added even when the name is empty, so a race with just a tag and edition 5
  // reads "第5回" and then the tag.
  if (h.edition != 0) text = SJ(u8"第") + std::to_string(h.edition) + SJ(u8"回") + text;
  if (!tag.empty()) text = text.empty() ? tag : text + " " + tag;
  // size() counts bytes, and a full-width Shift_JIS character takes two: 24 of them give 48 and
  // keep the normal font, 25 give 50 and switch. The blanks added on the next line are not
  // counted.
  v.titleWideFont = text.size() >= 49;
  v.title = " " + text + " ";
  v.titleHint = h.englishName;
  if (Shared().DeveloperMode && h.specialRaceNo > 0) {
    v.titleHint += StrFormat(" (Grade No:%1d)", h.specialRaceNo);
  }
}

void BuildDistance(const Denma& h, CardHeaderView& v) {
  const CourseFlags f = h.courseFlags;
  // The low two bits hold the surface: zero is turf, exactly kCourseDirt is dirt, and anything
  // else gets the jump colour.
  const bool turf = (f & 0x03) == 0;
  v.distanceColor = turf ? kTurfColor : (f & 0x03) == kCourseDirt ? kWhite : kJumpColor;
  std::string text = std::string(SurfaceNameJ(f)) + StrFormat("%4dm", h.distance);
  // Places 4, 8 and 9 name the inner or outer turf course. The outer flag wins; without it, place
  // 4 first asks CourseDirection, where 2 means the straight course, and the rest is inner.
  if (turf && (h.place == 4 || h.place == 8 || h.place == 9)) {
    if (f & kCourseOuter) {
      text += SJ(u8"・外");
    } else if (h.place == 4) {
      const int year = FullYear(h.year);
      text += CourseDirection(year, h.place, h.distance, f) == 2 ? SJ(u8"・直線") : SJ(u8"・内");
    } else {
      text += SJ(u8"・内");
    }
  }
  if (turf && !h.courseDivision.empty()) text += " (" + h.courseDivision + ")";
  if (h.courseChanged) text += SJ(u8"[変]");
  v.distance = text;
  v.distanceBold = h.courseChanged;
}

void BuildPrize(const Denma& h, uint8_t kind, CardHeaderView& v) {
  v.prizeVisible = !IsVirtualCard(kind);
  if (!v.prizeVisible) return;
  std::string text = SJ(u8"本賞金 ");
  for (int i = 0; i < 5; ++i) text += StrFormat(SJ(u8"[%1d着] %1d万 ").c_str(), i + 1, h.prize[i]);
  v.prize = text;
  // The hint starts as a copy of the visible line, so the added prizes below extend the hint and
  // leave the panel text alone.
  v.prizeHint = text;
  // The first added prize decides for all three. These amounts are divided by 10000 to give 万, so
  // 1234000 prints as 123.4, whereas h.prize is printed undivided.
  if (h.addedPrize[0] > 0) {
    v.prizeHint += "\r\n" + SJ(u8"付加賞 ");
    for (int i = 0; i < 3; ++i) {
      v.prizeHint +=
          StrFormat(SJ(u8"[%1d着] %3.1f万 ").c_str(), i + 1, h.addedPrize[i] / 10000.0);
    }
  }
}

// A blank and a NUL grade both count as ungraded. With a special race number the grade no longer
// matters and the year decides: 2011 is the first that gives kGradedTenYears, 2010 still gives
// kSameGraded.
PastRaceSearch ChoosePastRaceSearch(const Denma& h) {
  const bool graded = h.grade != ' ' && h.grade != '\0';
  if (h.specialRaceNo <= 0) {
    return graded ? PastRaceSearch::kSameName : PastRaceSearch::kSameCondition;
  }
  const int year = FullYear(h.year);
  return year > 2010 ? PastRaceSearch::kGradedTenYears : PastRaceSearch::kSameGraded;
}

}  // namespace

CardHeaderView BuildHeaderView(const Denma& h, uint8_t kind, bool plainMeetingColour) {
  CardHeaderView v;
  const std::string date6 = h.Date6();
  v.date = Date6ToJpText(date6) + "(" + WeekdayOfDate6(date6) + ")";
  v.meeting = RaceKeyText(h.raceKey, 2);
  v.meetingColor = IsVirtualCard(kind) || plainMeetingColour
                       ? kWhite
                       : RaceKeyAreaColor(h.raceKey, {}, kWhite);
  BuildTimePanel(h, kind, v);
  v.raceNo = ZenkakuDigits(StrToIntZ(h.raceNo)) + SJ(u8"Ｒ");
  BuildTitle(h, v);
  const bool graded = h.grade != ' ' && h.grade != '\0';
  v.sameNameSearchVisible = graded;
  v.takeTkMarksVisible = graded && (kind == kCardNormal || kind == kCardEntryList);
  v.classText = RaceKindText(h.raceKind) + SJ(u8"・") + ClassText(h.classCode, h.courseFlags) +
                "(" + std::string(WeightTypeText(h.weightType)) + ")" +
                RaceSymbolText(h.raceSymbol);
  BuildDistance(h, v);
  v.fieldSize = std::to_string(h.runnerCount) + SJ(u8"頭");
  // A count of zero or less is shown as an unknown full gate.
  const int gate = FullGateCount(h.RaceId(), h.distance, h.trackCode, h.grade, h.courseDivision);
  v.fieldSizeHint = gate > 0 ? SJ(u8"フルゲート ") + std::to_string(gate) + SJ(u8" 頭")
                             : SJ(u8"フルゲート不明");
  BuildPrize(h, kind, v);
  v.pastRaceSearch = ChoosePastRaceSearch(h);
  return v;
}

std::string CardCaption(const Denma& h, uint8_t kind, bool noReproduction,
                        const std::string& virtualName) {
  const std::string place = PlaceName(h.place) + StrFormat("%2dR ", StrToIntZ(h.raceNo));
  // Virtual cards return here, so noReproduction has no effect on their caption.
  if (IsVirtualCard(kind)) return SJ(u8"仮想出馬表・") + place + virtualName;
  std::string caption = SJ(u8"出馬表・") + place + h.shortName;
  if (noReproduction) caption += SJ(u8"(再現処理無し)");
  return caption;
}

}  // namespace zelq
