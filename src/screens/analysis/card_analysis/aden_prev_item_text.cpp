// The text forms of the card analysis's previous-run items, once the
// previous runs are read (CardAnalysis::ReadPrevRuns): the previous race,
// the runner's place, margin, weights, corners and running style there,
// its marks, and what changed since (distance, surface, weight, jockey).
#include <array>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_item_text_parts.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "store/store_state.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

std::string PitNum(int v) { return StrFormat("%d", v); }
// An unknown value becomes an empty field rather than a 0 that would read as real data.
std::string PitNumIf(bool on, int v) { return on ? PitNum(v) : std::string(); }

// The running style of the previous run from its corners, 6 when unknown.
int PrevStyle(const TADen& d) {
  // 6 is one past the last style index, so callers must test for it before they index a name table
  // with the result.
  if (d.PrevRunners == 0) return 6;
  return static_cast<int>(
      CalcKyakusitu(d.PrevCorner[1], d.PrevCorner[2], d.PrevCorner[3], d.PrevRunners));
}

// A horse without an earlier run gets one word and no date. Otherwise the text is the six-digit
// date, a blank and the meeting, chosen by the same test on the place code as in the grid cell.
std::string PrevMeetingText(const TADen& d) {
  const std::string_view id = d.PrevRaceId;
  if (TrimBlanks(id).empty()) return SJ(u8"初");
  std::string text = std::string(PartOf(id, race_id::Date6)) + " ";
  const std::string_view place = PartOf(id, race_id::Place);
  if (!place.empty() && place[0] >= 'A' && place[0] <= 'Z') {
    text += PlaceCodeName(place);
  } else {
    const std::string key = RaceKeyText(RaceIdToRaceKey(id), 5);
    // substr throws when it starts past the end, so a short key text yields nothing instead.
    text += key.substr(std::min<size_t>(6, key.size()), 8);
  }
  // Quoting comes last so that it covers the date and the meeting as one field.
  return QuoteCsvField(text);
}

// Empty unless both jockeys have a positive code. The work form shows the previous and today's
// jockey with an arrow between them; the other forms give the previous name alone.
std::string PrevKisiText(const TADen& d, bool work) {
  if (d.Kisi.KCCode <= 0 || d.PrevKisiCode <= 0) return {};
  const std::string before = StripSpacesIfOpt(Store().FindKisi(d.PrevKisiCode).KCName.view(), 8);
  if (!work) return before;
  // Four full-width blanks are 8 bytes in cp932, enough to fill even an empty name. A name of two
  // kanji, 4 bytes, is padded to 12 and cut back to 8, so the arrow stands in the same place on
  // each row.
  return SjisCut(before + SJ(u8"　　　　"), 8) + SJ(u8"→") +
         StripSpacesIfOpt(d.Kisi.KCName.view(), 8);
}

}  // namespace

// The form decides how the parts of an item are joined: the work form uses signs meant for
// reading, the others put the form's separator between the parts. Items made of several parts
// return their separators even without data, so that the columns after them do not shift.
std::string AdenPrevItemText(const CardAnalysis& a, const TADen& d, int x, AdenTextForm form) {
  const std::string sep(AdenFormSeparator(form));
  const bool work = form == AdenTextForm::kWork;
  const bool blank = TrimBlanks(d.PrevRaceId).empty();
  const bool placed = d.PrevOrder != 0 || d.PrevAbnormal != 0;
  // PrevDistance is filled from the race record, so 0 stands for a race that could not be read.
  // Surface, class, going and course items depend on it.
  const bool raced = d.PrevDistance != 0;
  const std::string prevKey = blank ? std::string() : RaceIdToRaceKey(d.PrevRaceId);
  switch (x) {
    case kAdenInterval:
      // The interval is in weeks. A negative value is unknown, 0 is a first start and 1 is a run
      // in consecutive weeks; from 2 on the bare number is written.
      if (d.Interval < 0) return SJ(u8"不明");
      if (d.Interval == 1) return SJ(u8"連闘");
      if (d.Interval == 0) return SJ(u8"初走");
      return PitNum(d.Interval);
    case kAdenPrevNinki:
      return PitNumIf(d.PrevPop != 0, d.PrevPop);
    case kAdenPrevChakujun:
      return placed ? ChakuText(d.PrevOrder, d.PrevAbnormal) : std::string();
    case kAdenPrevMargin:
      // 9999 marks a run without a time difference. The arrival order goes along with the
      // difference into the text.
      return d.PrevTimeDiff == 9999 ? std::string() : TimeDiffText(d.PrevArrival, d.PrevTimeDiff);
    case kAdenPrevJockey:
      return PrevKisiText(d, work);
    case kAdenPrevMeeting:
      return PrevMeetingText(d);
    case kAdenPrevRaceMark1:
    case kAdenPrevRaceMark2:
    case kAdenPrevRaceMark3:
      if (blank) return {};
      return QuoteCsvField(
          aden_text::RaceMarkText(GetRaceMark(prevKey.substr(0, 8), x == 36 ? 1 : x - 148)));
    case kAdenPrevDistance:
      if (!raced) return sep;
      return std::string(SurfaceLetter(d.PrevCourse)) + sep + PitNum(d.PrevDistance);
    case kAdenPrevClass:
      return raced ? ClassShortText(d.PrevClass, d.PrevCourse) : std::string();
    case kAdenPrevRunners:
      return PitNumIf(d.PrevRunners != 0, d.PrevRunners);
    case kAdenPrevPassing: {
      // Four corners need three separators, so a missing run still fills four empty columns.
      if (d.PrevRunners == 0) return sep + sep + sep;
      const std::string join = work ? "-" : sep;
      std::string s;
      for (size_t c = 0; c < 4; ++c) {
        if (c > 0) s += join;
        // A corner without a place is left empty but its separator stays. With a comma as
        // separator, corners 0, 0, 3 and 12 give ",, 3,12".
        if (d.PrevCorner[c] != 0) s += StrFormat("%2d", d.PrevCorner[c]);
      }
      return s;
    }
    case kAdenPrevRunningStyle: {
      // The index is the style code, from the front runner at 0 to the dash at 5 for no clear
      // style.
      static const std::array<std::string, 6> kLetters{SJ(u8"逃"), SJ(u8"先"), SJ(u8"中"),
                                                       SJ(u8"後"), SJ(u8"マ"), SJ(u8"－")};
      const int s = PrevStyle(d);
      return s < 6 ? kLetters[static_cast<size_t>(s)] : std::string();
    }
    case kAdenPrevKakutei:
      return PitNumIf(placed, d.PrevOrder);
    case kAdenPrevNyusen:
      return PitNumIf(placed, d.PrevArrival);
    case kAdenPrevIjyoCode:
      return PitNumIf(placed, d.PrevAbnormal);
    case kAdenJockeyChange: {
      // The same code means the same jockey. When the codes differ the names are compared too,
      // because a previous line may carry another code, or none, for the same person. Without a
      // previous name no change is claimed.
      if (d.Kisi.KCCode < 1 || d.Kisi.KCCode == d.PrevKisiCode) return {};
      const std::string before = StripSpaces(d.PrevKisiName, 8);
      if (before.empty() || before == StripSpaces(d.Kisi.KCName.view(), 8)) return {};
      return SJ(u8"替");
    }
    case kAdenPrevKinryo:
      return d.PrevFutan != 0 ? KinryoText(d.PrevFutan, d.PrevMinarai) : std::string();
    case kAdenKinryoChange:
      // Both weights must be known; a missing one counted as 0 would look like a change of the
      // whole weight.
      if (d.PrevFutan == 0 || d.Futan < 1) return {};
      // The weights are in tenths of a kilogram: 560 now against 545 then is 15, written as 1.5
      // with its sign.
      return FloatToSigned1((d.Futan - d.PrevFutan) / 10.0);
    case kAdenPrevGoing:
      return raced ? std::string(TrimView(BabaName(d.PrevGoing))) : std::string();
    case kAdenPrevPlace: {
      const std::string join = work ? SJ(u8"・") : sep;
      // The leading join leaves the place name empty and puts the remark into the second column,
      // where the same or other place is written for a horse that has run.
      if (!raced) return join + SJ(u8"前無");
      const std::string_view place = PartOf(d.PrevRaceId, race_id::Place);
      return std::string(TrimView(PlaceCodeName(place))) + join +
             (place == d.Place ? SJ(u8"同場") : SJ(u8"別場"));
    }
    case kAdenDistanceChange:
      return raced ? IntToSignedStr(d.Distance - d.PrevDistance) : std::string();
    case kAdenPrevBodyWeight:
      return Int3Text(d.PrevWeight);
    case kAdenPrevWeightChange:
      return d.PrevWeightDiff == 999 ? std::string() : IntToSignedStr(d.PrevWeightDiff);
    case kAdenPrevRaceIdNew:
      return RaceIdForCsv(d.PrevRaceId);
    case kAdenPrevRaceIdOld:
      return blank ? std::string() : RaceIdForCsv(prevKey);
    case kAdenSurfaceChange:
      if (!raced) return sep;
      return std::string(SurfaceLetterJ(d.PrevCourse)) + (work ? SJ(u8"→") : sep) +
             std::string(SurfaceLetterJ(d.Course));
    case kAdenPrevLast3fRank:
      // The rank is withheld for jump races, even if one was read.
      return PitNumIf(d.PrevAgariRank != 0 && (d.PrevCourse & kCourseJump) == 0, d.PrevAgariRank);
    case kAdenPrevCourseMark:
      if (!raced) return {};
      return QuoteCsvField(CourseGroupLabelsText(
          CourseGroupsOfCourse(PartOf(d.PrevRaceId, race_id::Race), d.PrevDistance, d.PrevTrack)));
    case kAdenPrevCourseGroup:
      if (!raced) return sep;
      return aden_text::CourseGroupNames(
          CourseGroupsOfCourse(PartOf(d.PrevRaceId, race_id::Race), d.PrevDistance, d.PrevTrack),
          sep);
    case kAdenRunsAfterRest:
      return PitNumIf(d.Kyumei != 0, d.Kyumei);
    case kAdenPrevDecisiveMove: {
      const int s = PrevStyle(d);
      if (s >= 6) return {};
      // A horse that arrived first to fourth takes its word from the first name table. Lower
      // arrivals, and an arrival of 0, take it from the second. The style index is the same for
      // both.
      const auto& names =
          d.PrevArrival >= 1 && d.PrevArrival <= 4 ? RunStyleNames() : RunStyleNames2();
      return names[static_cast<size_t>(s)];
    }
    case kAdenRunnersChange:
      // Only the previous field size has to be known: an unchanged field is written as 0, not left
      // empty.
      return PitNumIf(d.PrevRunners != 0, d.Entries - d.PrevRunners);
    case kAdenPrevUmaban: {
      const int n = StrToIntZ(PartOf(d.PrevRaceId, race_id::Umaban));
      return PitNumIf(n >= 1, n);
    }
    default:
      break;
  }
  // The horse marks given in the previous race.
  const int set = AdenMarkSetOfItem(x);
  // Every item with a mark set is answered here, including those the grid cell function leaves to
  // its caller. The mark is looked up by the key with the horse number, so it is the one given to
  // this horse in that race.
  if (set > 0) return blank ? std::string() : std::string(TrimView(GetUmaMark(prevKey, set)));
  return {};
}

}  // namespace zelq
