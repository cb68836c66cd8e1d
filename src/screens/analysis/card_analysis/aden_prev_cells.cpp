// The grid cells of the card analysis's previous-run items: what only the
// grid shows of the previous run (padded numbers, marks in their colours,
// the change of jockey drawn as two names) and the colours that tell what
// changed since.
#include <algorithm>
#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "store/ck_colors.h"
#include "store/store_state.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// The rank is clamped before it is narrowed to a byte. Without that a value of 257 would wrap to 1
// and be coloured as a first place.
void PrevRankColors(AdenCell& c, int rank) {
  c.back = Top3Color(static_cast<std::uint8_t>(std::clamp(rank, 0, 255)), c.back, 0);
}

// Jump is tested before dirt, so a jump run is green whatever its dirt flag says. A flat run on
// dirt keeps the font colour the cell came with. Flags of 0 also end in blue, which does not show
// when no distance was read because the cell then has no text.
void PrevSurfaceColors(AdenCell& c, CourseFlags course) {
  if ((course & kCourseJump) != 0) {
    c.font = kAdenGreen;
  } else if ((course & kCourseDirt) == 0) {
    c.font = kAdenBlue;
  }
}

// Needs a positive code for both today's jockey and the previous one; otherwise the cell stays as
// it came. The previous jockey goes into text, font and back, today's into the three "after"
// fields, and the graphics kind tells the drawing code that the cell holds two names.
void PrevJockeyChange(AdenCell& c, const TADen& d) {
  if (d.Kisi.KCCode <= 0 || d.PrevKisiCode <= 0) return;
  const KCRecord& before = Store().FindKisi(d.PrevKisiCode);
  c.graphics = AdenCellGraphics::kJockeyChange;
  c.text = StripSpacesIfOpt(before.KCName.view(), 8);
  c.font = ShozokuColor(before.KCArea);
  c.back = GetCKColor(before.KCCode, 0, static_cast<int>(c.back));
  c.after = StripSpacesIfOpt(d.Kisi.KCName.view(), 8);
  c.afterFont = ShozokuColor(d.Kisi.KCArea);
  c.afterBack = GetCKColor(d.Kisi.KCCode, 0, static_cast<int>(c.back));
}

}  // namespace

// Returns true when x is one of the items handled here, even if the cell stays empty for want of
// data, and false when the caller has to look elsewhere. The cell arrives with its default
// colours, and a case changes only those that carry a meaning. Where the grid shows the same words
// as the other outputs, the text is taken from AdenPrevItemText in its work form.
bool AdenPrevItemCell(AdenCell& c, const CardAnalysis& a, const TADen& d, int x,
                      const AdenCellOptions& o) {
  const bool blank = TrimBlanks(d.PrevRaceId).empty();
  // A run with an abnormal code counts as placed even with order 0, so a horse that did not finish
  // still shows its code instead of an empty cell.
  const bool placed = d.PrevOrder != 0 || d.PrevAbnormal != 0;
  const std::string prevKey = blank ? std::string() : RaceIdToRaceKey(d.PrevRaceId);
  switch (x) {
    case kAdenPrevNinki:
      if (d.PrevPop != 0) c.text = StrFormat("%2d", d.PrevPop) + SJ(u8"人");
      PrevRankColors(c, d.PrevPop);
      return true;
    case kAdenPrevChakujun:
      if (placed) c.text = ChakuText(d.PrevOrder, d.PrevAbnormal);
      PrevRankColors(c, d.PrevOrder);
      return true;
    case kAdenPrevMargin:
      c.text = AdenPrevItemText(a, d, x, AdenTextForm::kWork);
      // Yellow goes by PrevArrival, not by the PrevOrder that the finishing order cell shows. A
      // horse first past the post but placed second is still marked here.
      if (d.PrevArrival == 1) c.back = kAdenYellow;
      return true;
    case kAdenPrevJockey:
      PrevJockeyChange(c, d);
      return true;
    case kAdenPrevMeeting: {
      if (blank) {
        c.text = SJ(u8"初");
        return true;
      }
      const std::string_view place = PartOf(d.PrevRaceId, race_id::Place);
      c.text = std::string(PartOf(d.PrevRaceId, race_id::Date6)) + " ";
      // A place code that starts with a capital letter is shown by its name alone. Other codes
      // take their meeting text out of the formatted race key.
      if (!place.empty() && place[0] >= 'A' && place[0] <= 'Z') {
        c.text += PlaceCodeName(place);
      } else {
        const std::string key = RaceKeyText(prevKey, 12);
        // The start is limited to the length of the text because substr throws when it begins past
        // the end. A key text of 4 characters gives an empty string here.
        c.text += key.substr(std::min<size_t>(6, key.size()), 8);
      }
      return true;
    }
    case kAdenPrevRaceMark1:
    case kAdenPrevRaceMark2:
    case kAdenPrevRaceMark3:
      // The first 8 characters of the key name the race; the horse number follows them. Item 36
      // asks for mark 1, the other items count from 148, so an item 150 would ask for mark 2.
      if (!blank) AdenRaceMarkCell(c, GetRaceMark(prevKey.substr(0, 8), x == 36 ? 1 : x - 148));
      return true;
    case kAdenPrevDistance:
      if (d.PrevDistance != 0) {
        c.text = std::string(SurfaceLetter(d.PrevCourse)) + StrFormat("%4d", d.PrevDistance);
      }
      PrevSurfaceColors(c, d.PrevCourse);
      return true;
    case kAdenPrevClass:
      c.text = AdenPrevItemText(a, d, x, AdenTextForm::kWork);
      // A distance of 0 means that no race was read, so there is no class to compare. Class codes
      // of 3 and below are left uncoloured.
      if (d.PrevDistance != 0 && d.PrevClass > 3) {
        c.back = ClassChangeColor(d.ClassCode, d.PrevClass, 2);
      }
      return true;
    case kAdenPrevRunners: {
      if (d.PrevRunners == 0) return true;
      // The gate count is the largest field for that race's course, so the cell shows how full the
      // race was. With 16 runners and a gate of 16 it reads " 16  /16" on light yellow. A gate
      // count of 0 never colours the cell.
      const int gate = FullGateCount(PartOf(d.PrevRaceId, race_id::Race), d.PrevDistance,
                                     d.PrevTrack, d.PrevGrade, "");
      c.text = StrFormat("%3d  /%2d", d.PrevRunners, gate);
      if (gate > 0 && d.PrevRunners >= gate) c.back = kAdenLightYellow;
      return true;
    }
    case kAdenPrevPassing:
      if (d.PrevRunners == 0) return true;
      // Each corner adds three characters, a padded place or two blanks and then a dash, so the
      // columns line up down the grid. Corners 0, 0, 3 and 12 give 12 characters, and the cut to
      // 11 drops the last dash: "  -  - 3-12".
      for (const std::uint8_t p : d.PrevCorner) c.text += p != 0 ? StrFormat("%2d-", p) : "  -";
      c.text = c.text.substr(0, 11);
      return true;
    case kAdenPrevRunningStyle:
      c.text = " " + AdenPrevItemText(a, d, x, AdenTextForm::kWork);
      return true;
    case kAdenPrevKakutei:
    case kAdenPrevNyusen:
    case kAdenPrevIjyoCode:
      if (placed) {
        // Item 90 is the final order and item 91 the arrival order; the one left is the abnormal
        // code. All three are written even when 0, as long as the run counts as placed.
        c.text = StrFormat("%3d", x == 90 ? d.PrevOrder : x == 91 ? d.PrevArrival : d.PrevAbnormal);
      }
      return true;
    case kAdenKinryoChange: {
      c.text = AdenPrevItemText(a, d, x, AdenTextForm::kWork);
      if (c.text.empty()) return true;
      c.text = StrFormat("%4s", c.text.c_str());
      // Weights are held in tenths of a kilogram, so the limits mean a change of 2.0 kg or more.
      // From 540 to 560 is 20 and turns red; from 540 to 555 is 15 and keeps its colour. The early
      // return above keeps a missing weight from being taken as a large change.
      const int change = d.Futan - d.PrevFutan;
      if (change < -19) c.font = kAdenBlue;
      if (change > 19) c.font = kAdenRed;
      return true;
    }
    case kAdenPrevGoing:
      c.text = AdenPrevItemText(a, d, x, AdenTextForm::kWork);
      // In JV-Data going codes 3 and 4 are the two wettest states of the track.
      if (d.PrevGoing == 3 || d.PrevGoing == 4) c.font = kAdenBlue;
      return true;
    case kAdenPrevPlace: {
      if (d.PrevDistance == 0) return true;
      const std::string_view place = PartOf(d.PrevRaceId, race_id::Place);
      const bool same = place == d.Place;
      c.text = (same ? "=" : "x") + std::string(PlaceCodeName(place));
      if (same) c.back = kAdenLightYellow;
      return true;
    }
    case kAdenDistanceChange: {
      if (d.PrevDistance == 0) return true;
      const int change = d.Distance - d.PrevDistance;
      c.text = StrFormat("%5s", IntToSignedStr(change).c_str());
      // The letter names the previous surface and is added only when the two low flag bits differ:
      // 0 gives T, 1 gives D, 2 and 3 both give S. The mask keeps the index inside the four
      // letters.
      if ((d.Course & 3) != (d.PrevCourse & 3)) c.text += "TDSS"[d.PrevCourse & 3];
      // A change of exactly 200 m either way stays uncoloured. 1400 m then and 1800 m now is +400
      // and turns pink.
      if (change > 200) c.back = kAdenPink;
      if (change < -200) c.back = kAdenLightCyan;
      return true;
    }
    case kAdenPrevBodyWeight:
      c.text = " " + Int3Text(d.PrevWeight);
      return true;
    case kAdenPrevWeightChange:
      // 999 is the mark for no recorded change, so a true change of 0 is still shown.
      if (d.PrevWeightDiff != 999)
        c.text = StrFormat("%3s", IntToSignedStr(d.PrevWeightDiff).c_str());
      return true;
    case kAdenPrevRaceIdNew:
      c.text = d.PrevRaceId;
      return true;
    case kAdenPrevRaceIdOld:
      c.text = prevKey;
      return true;
    case kAdenSurfaceChange: {
      if (d.PrevDistance == 0) return true;
      c.text = AdenPrevItemText(a, d, x, AdenTextForm::kWork);
      const bool wasDirt = (d.PrevCourse & kCourseDirt) != 0,
                 isDirt = (d.Course & kCourseDirt) != 0;
      const bool wasJump = (d.PrevCourse & kCourseJump) != 0,
                 isJump = (d.Course & kCourseJump) != 0;
      // A move between flat and jump racing outranks a change of dirt flag, so a horse going from
      // a flat dirt race to a jump race gets yellow, not cyan.
      if (wasJump != isJump) {
        c.back = kAdenLightYellow;
      } else if (wasDirt && !isDirt) {
        c.back = kAdenLightCyan;
      } else if (!wasDirt && isDirt) {
        c.back = kAdenPink;
      }
      return true;
    }
    case kAdenPrevLast3fRank:
      // Jump runs show no last three furlongs rank, the same rule as in AdenPrevItemText.
      if (d.PrevAgariRank != 0 && (d.PrevCourse & kCourseJump) == 0) {
        c.text = StrFormat("%3d", d.PrevAgariRank);
      }
      PrevRankColors(c, d.PrevAgariRank);
      return true;
    case kAdenPrevCourseMark:
      if (d.PrevDistance == 0) return true;
      c.graphics = AdenCellGraphics::kCourseLabels;
      c.groups =
          CourseGroupsOfCourse(PartOf(d.PrevRaceId, race_id::Race), d.PrevDistance, d.PrevTrack);
      return true;
    case kAdenRunsAfterRest:
      // Kyumei 0 means that no layoff was found among the runs. The interval then explains two of
      // the cases: below 0 is unknown, 0 is a first start. A positive interval without a layoff
      // leaves the cell empty.
      if (d.Kyumei != 0) {
        c.text = StrFormat("%2d", d.Kyumei) + SJ(u8"戦");
      } else if (d.Interval < 0) {
        c.text = SJ(u8"不明");
      } else if (d.Interval == 0) {
        c.text = SJ(u8"初走");
      }
      return true;
    case kAdenPrevDecisiveMove: {
      c.text = AdenPrevItemText(a, d, x, AdenTextForm::kWork);
      if (c.text.empty()) return true;
      // The empty text has already returned, so the style is known here. The codes follow the
      // letters of the running style item: 0 is the front runner, 1 and 4 share the blue font, and
      // 5 is the dash for no clear style.
      const int s = static_cast<int>(
          CalcKyakusitu(d.PrevCorner[1], d.PrevCorner[2], d.PrevCorner[3], d.PrevRunners));
      if (s == 0) c.back = kAdenAqua;
      if (s == 1 || s == 4) c.font = kAdenBlue;
      if (s == 5) c.font = kAdenSilver;
      return true;
    }
    case kAdenRunnersChange: {
      if (d.PrevRunners == 0) return true;
      // The sign is today's field less the previous one: 12 runners now against 16 then gives -4
      // in blue.
      const int change = d.Entries - d.PrevRunners;
      c.text = StrFormat("%3d", change);
      if (change < 0) c.font = kAdenBlue;
      if (change > 0) c.font = kAdenRed;
      return true;
    }
    case kAdenPrevUmaban: {
      const int n = StrToIntZ(PartOf(d.PrevRaceId, race_id::Umaban));
      if (n >= 1) c.text = StrFormat("%2.2d", n);
      // The bracket colours depend on the option and on a known bracket only, apart from whether a
      // horse number was written.
      if (o.umaColor && d.PrevWaku > 0) {
        c.back = WakuColor(d.PrevWaku);
        c.font = WakuFontColor(d.PrevWaku);
      }
      return true;
    }
    default:
      break;
  }
  const int set = AdenMarkSetOfItem(x);
  // Items 8, 83, 84 and 130 to 134 return false even when they belong to a mark set, which leaves
  // them to the caller. For the other mark items the font colour is set whether or not there was a
  // previous race.
  if (set > 0 && x != 8 && x != 83 && x != 84 && (x < 130 || x > 134)) {
    if (!blank) c.text = " " + GetUmaMark(prevKey, set);
    c.font = TextColorOfKind(set);
    return true;
  }
  return false;
}

}  // namespace zelq
