/*
 * Builds the display cells of the card analysis's grids from the loaded runners, with no drawing
 * of its own. AdenDataCell sets the background in layers, from row stripe to fixed columns to day
 * tint, then hands the cell to ItemRule, whose per-item rules may replace the text and the
 * colours. An item without a rule falls back to AdenItemText with its quotes taken off. Rules for
 * previous-run items depend on ZenLoaded, and AdenPrevItemCell supplies such cells once those runs
 * are read. AdenTitleCell does the header row separately, and AdenSelectCell recolours a finished
 * cell, so it has to come last.
 */
#include "screens/analysis/card_analysis/aden_cells.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/layoff_weeks.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Both ends are included, so 94 to 98 covers five items.
bool CellWithin(int x, int from, int to) { return x >= from && x <= to; }

// The items are listed by number here while ItemRule mostly uses names for them: 24, 26, 79 and 80
// are pedigree cells there, and 94 to 98 the siblings. A renumbered item has to be changed in both
// places.
bool IsProportionalItem(int x) {
  return x == 22 || x == 23 || x == 24 || x == 25 || x == 26 || x == 51 || x == 54 || x == 79 ||
         x == 80 || CellWithin(x, 94, 98) || x == 174 || x == 179 || x == 181 ||
         CellWithin(x, 214, 218);
}
// These items change font only when commentProportional is set; AdenDataCell tests the two
// together.
bool IsCommentFontItem(int x) {
  return CellWithin(x, 41, 47) || CellWithin(x, 72, 78) || CellWithin(x, 85, 88) ||
         CellWithin(x, 111, 118) || x == 128 || x == 145 || x == 146;
}
// Items whose background tells apart the days of a card that spans several; AdenDataCell picks the
// tint from DayIndex.
bool IsDayTintedItem(int x) { return x == 0 || x == 48 || x == 119 || x == 120 || x == 129; }

// Yellow, aqua and lime for ranks 1 to 3.
void RankColors(AdenCell& c, int rank) {
  // The clamp comes before the narrowing to one byte: unclamped, a rank of 257 would wrap to 1 and
  // be coloured as a first place. The present background is passed in as the fallback for other
  // ranks.
  c.back = Top3Color(static_cast<std::uint8_t>(std::clamp(rank, 0, 255)), c.back, 0);
}

// YearYY holds two digits, so it is widened to the full year first; the comparisons with 2007 need
// four digits.
int RaceYear(const CardAnalysis& a) { return StrToIntZ(FullYearStr(a.YearYY)); }

// The jump bit is tested before the dirt bit, so a jump race is green whatever its other surface
// bits say. Neither bit set gives blue.
void SurfaceColors(AdenCell& c, CourseFlags course) {
  if ((course & kCourseJump) != 0)
    c.font = kAdenGreen;
  else if ((course & kCourseDirt) != 0)
    c.font = kAdenBlack;
  else
    c.font = kAdenBlue;
}

// Race numbers: odd red, even blue.
void RaceNoColors(AdenCell& c, int raceNo) { c.font = raceNo % 2 != 0 ? kAdenRed : kAdenBlue; }

// The text starts with a blank that holds a place: the jockey case in ItemRule overwrites that
// first character with '*' when the jockey has changed.
void JockeyCell(AdenCell& c, const TADen& d) {
  const std::string name = StripSpacesIfOpt(d.Kisi.KCName.view(), 8);
  c.text = " " + name;
  // A code below 1 has no area or check colour to look up. A name containing 未定, as
  // AdenUndecidedJockey builds it, shows white on black; another uncoded name is green.
  if (d.Kisi.KCCode < 1) {
    if (name.find(SJ(u8"未定")) != std::string::npos) {
      c.font = kAdenWhite;
      c.back = kAdenBlack;
    } else {
      c.font = kAdenGreen;
    }
    return;
  }
  c.font = ShozokuColor(d.Kisi.KCArea);
  // GetCKColor gets the background set so far, so stripes and tints stay where the lookup has no
  // colour of its own. The second argument is 0 for jockeys and 1 for trainers.
  c.back = GetCKColor(d.Kisi.KCCode, 0, static_cast<int>(c.back));
}

void TrainerCell(AdenCell& c, const TADen& d) {
  // The first position is '*' or a blank, never nothing, so the area mark and the name line up
  // from row to row.
  c.text = std::string(d.ChokTasu > 0 ? "*" : " ") + std::string(ShozokuMark(d.Chok.KCArea)) +
           StripSpacesIfOpt(d.Chok.KCName.view(), 8);
  c.font = ShozokuColor(d.Chok.KCArea);
  if (d.Chok.KCCode >= 1) c.back = GetCKColor(d.Chok.KCCode, 1, static_cast<int>(c.back));
}

// Later tests win over earlier ones. The lime of a marked runner covers the light cyan of a check
// horse, and the silver of a scratched runner replaces the maroon or red lettering. The background
// and the font are decided independently, so a scratched, marked runner is silver on lime.
void NameCell(AdenCell& c, const TADen& d, bool withMark, const AdenCellOptions& o) {
  const std::string name = StripSpacesIfOpt(d.Uma.UXName.view(), 18);
  c.text = (withMark ? std::string(1, d.Uma.UXMark) : std::string()) + name + d.NameTail;
  // A name with a tail is longer than the plain name, so it moves to the proportional font.
  if (!d.NameTail.empty()) c.fontName = AdenCellFont::kProportional;
  const std::string_view raw = d.Uma.UXName.view();
  // The emptiness test must come first, since raw[0] is read only after it. A name beginning with
  // a digit is red.
  c.font = !raw.empty() && raw[0] >= '0' && raw[0] <= '9' ? kAdenRed : kAdenMaroon;
  if (o.checkHorseHighlight && CheckHorses().FindCheckHorse(d.Uma.UXCode.view()) >= 0) {
    c.back = kAdenLightCyan;
  }
  if ((d.Mark & 1) != 0) c.back = kAdenLime;
  if (d.Order == 100) c.font = kAdenSilver;
}

// Order 100 stands for a scratched runner, the value ApplyJockeyChanges writes for an "AV" notice.
// Places 1 to 3 take the rank colours and 4 and 5 silver; other values keep the background.
void OrderCell(AdenCell& c, const CardAnalysis& a, const TADen& d) {
  c.text = AdenItemText(a, d, 13, AdenTextForm::kWork);
  if (d.Order == 100) c.font = kAdenRed;
  if (d.Order >= 1 && d.Order <= 3) RankColors(c, d.Order);
  if (d.Order == 4 || d.Order == 5) c.back = kAdenSilver;
}

// Interval is a count of weeks with two special values: 0 is a first run and 1 a run in
// consecutive weeks. A negative value is shown as unknown.
void IntervalCell(AdenCell& c, const TADen& d, const AdenCellOptions& o) {
  const int v = d.Interval;
  if (v < 0) {
    c.text = SJ(u8"不明");
  } else if (v == 1) {
    c.text = SJ(u8"連闘");
    c.back = kAdenYellow;
  } else if (v == 0) {
    c.text = SJ(u8"初走");
    c.back = kAdenAqua;
  } else {
    c.text = StrFormat("%4d", v);
    // Taking the smaller and the larger makes the two settings work in either order. With 10 and
    // 26, an interval of 9 keeps its background, 10 to 25 is lime and 26 or more is salmon.
    const int t1 = std::min(o.layoffWeeks, o.longLayoffWeeks),
              t2 = std::max(o.layoffWeeks, o.longLayoffWeeks);
    if (v >= t2)
      c.back = kAdenSalmon;
    else if (v >= t1)
      c.back = kAdenLime;
  }
}

// Race marks are shown for a race-day list only. `set` counts from 1 and the array from 0.
void RaceMarkCell(AdenCell& c, const CardAnalysis& a, const TADen& d, int set) {
  if (a.CardSource != kAdenDayList) return;
  AdenRaceMarkCell(c, d.RaceMarks[static_cast<size_t>(set - 1)]);
}

// A slot with no values loaded leaves the cell blank, while a loaded slot lacking this runner's
// value says so in red. The slot number counts from 1 and the arrays from 0.
void ExtIndexCell(AdenCell& c, const CardAnalysis& a, const TADen& d, int item) {
  c.align = AdenCellAlign::kRight;
  const int k = AdenExtSlotOfItem(item) - 1;
  const auto i = static_cast<size_t>(k);
  if (a.ExtIndexCount[i] < 1) return;
  // The marker for an absent value has to be caught before the text form and the rank colours, or
  // it would be treated as a real index value.
  if (d.ExtIndex[i] == -999998) {
    c.text = SJ(u8" (欠落)");
    c.font = kAdenRed;
    return;
  }
  c.text = AdenItemText(a, d, item, AdenTextForm::kWork);
  RankColors(c, d.ExtIndexRank[i]);
}

// Items 203 to 208 map to the groups 0 to 5 of Chaku. Four zero counts mean no runs in that group,
// and the text is greyed to silver.
void ChakuCell(AdenCell& c, const CardAnalysis& a, const TADen& d, int item) {
  c.text = AdenItemText(a, d, item, AdenTextForm::kWork);
  const auto& g = d.Chaku[static_cast<size_t>(item - 203)];
  if (g[0] + g[1] + g[2] + g[3] == 0) c.font = kAdenSilver;
}

// Items 94 to 98 ask for siblings 1 to 5, and a negative UXPtr means there is none, which leaves
// the cell blank. The win count is always shown for a sibling found.
void SiblingCell(AdenCell& c, const TADen& d, int item) {
  const UmaIndexEntry e = FindAdenSibling(d, item - 93);
  if (e.UXPtr < 0) return;
  const int wins = e.UXDosu[0];
  c.text = StrFormat("[%d]", wins);
  // Without the window flag, a winless sibling shows just "[0]"; one win is enough to bring the
  // name.
  if (AdenWindowFlag().IsOn(16) || wins > 0) c.text += StripSpaces(e.UXName.view(), 18);
  if (e.UXSex == 2) c.font = kAdenRed;
  // The earnings test goes first: a sibling above 1600 is light yellow even with more than three
  // wins.
  if (e.UXShutoku > 1600) {
    c.back = kAdenLightYellow;
  } else if (wins > 3) {
    c.back = kAdenLightCyan;
  }
  // This comes after the red for sex 2, so a winless sibling is gray whatever its sex.
  if (wins == 0) c.font = kAdenGray;
}

// The grid's own text and colours of the items that have them; false for
// the items that show their text form.
bool ItemRule(AdenCell& c, const CardAnalysis& a, const TADen& d, int x, int row,
              const AdenCellOptions& o) {
  const int raceNo = StrToIntZ(d.RaceNo);
  // Returning true means the cell is finished, even if its text is still empty. Cases with no
  // value to show therefore return true as well; false would make AdenDataCell fill in the text
  // form, which need not be blank.
  switch (x) {
    case kAdenRaceNo:
      c.text = StrFormat("%2d", raceNo);
      RaceNoColors(c, raceNo);
      return true;
    case kAdenPlaceRaceNo:
      c.text = PlaceLetter(StrToIntZ(d.Place)) + StrFormat("%2d", raceNo);
      RaceNoColors(c, raceNo);
      return true;
    case kAdenRaceName:
      c.text = d.RaceName;
      return true;
    case kAdenSurfaceDistance:
      c.text = std::string(SurfaceLetter(d.Course)) + StrFormat("%4d", d.Distance);
      SurfaceColors(c, d.Course);
      return true;
    case kAdenDistance:
      c.text = StrFormat("%4d", d.Distance);
      SurfaceColors(c, d.Course);
      return true;
    case kAdenRaceMark1:
    case kAdenRaceMark2:
    case kAdenRaceMark3:
      // Item 4 is set 1, and the other two follow from the subtraction: 148 gives 2 and 149 gives
      // 3.
      RaceMarkCell(c, a, d, x == 4 ? 1 : x - 146);
      return true;
    case kAdenWaku:
      // Number 0 means the bracket is not drawn yet; it shows 仮 and never takes a bracket colour,
      // because the colouring needs a number above 0.
      c.text = d.Waku == 0 ? SJ(u8"仮") : StrFormat("%d", d.Waku);
      c.align = AdenCellAlign::kCentre;
      if (o.wakuColor && d.Waku > 0) {
        c.back = WakuColor(d.Waku);
        c.font = WakuFontColor(d.Waku);
      }
      return true;
    case kAdenUmaban:
      c.text = AdenHorseNumberText(d.Umaban);
      // The colour of the horse number comes from the bracket, so the test is on Waku and not on
      // Umaban.
      if (o.umaColor && d.Waku > 0) {
        c.back = WakuColor(d.Waku);
        c.font = WakuFontColor(d.Waku);
      }
      return true;
    case kAdenBlinker:
      c.text = std::string(TrimView(std::string_view(&d.Blinker, 1)));
      c.font = kAdenBlue;
      // On a race-day card: blinkers for the first time since the previous
      // run, or taken off since.
      if (a.CardSource == kAdenDayList && a.ZenLoaded) {
        if (d.Blinker == 'B' && d.PrevBlinker == 1) {
          c.text = "B*";
          c.back = kAdenAqua;
        } else if (d.Blinker != 'B' && d.PrevBlinker == 2) {
          c.text = SJ(u8"前");
          c.font = kAdenBlack;
          c.back = kAdenLime;
        }
      }
      return true;
    case kAdenHorseMark1:
    case kAdenHorseMark2:
    case kAdenHorseMark3:
    case kAdenHorseMark4:
    case kAdenHorseMark5:
    case kAdenHorseMark6:
    case kAdenHorseMark7:
    case kAdenHorseMark8: {
      const int set = AdenMarkSetOfItem(x);
      c.text = d.UmaMark[static_cast<size_t>(set - 1)];
      c.font = TextColorOfKind(set);
      return true;
    }
    case kAdenHorseName:
      NameCell(c, d, true, o);
      return true;
    case kAdenHorseNameS:
      NameCell(c, d, false, o);
      return true;
    case kAdenCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
      if (type >= 0) {
        c.graphics = AdenCellGraphics::kCheckBadge;
        c.checkType = type;
      }
      return true;
    }
    case kAdenNinki:
      if (d.WinPop > 0) c.text = StrFormat("%2d", d.WinPop);
      RankColors(c, d.WinPop);
      return true;
    case kAdenWinOdds:
      // Odds are held in tenths: 25 prints as 2.5, and 10 is the 1.0 that is highlighted below for
      // years after 2007. A value under 1 means no odds and stays blank.
      if (d.WinOdds >= 1) c.text = StrFormat("%6.1f", d.WinOdds / 10.0);
      c.font = kAdenMaroon;
      if (d.WinOdds == 10 && RaceYear(a) > 2007) c.back = kAdenStrongRed;
      return true;
    case kAdenPlaceOdds:
      if (d.PlaceOddsLow > 0) {
        c.text = StrFormat("%5.1f-%5.1f", d.PlaceOddsLow / 10.0, d.PlaceOddsHigh / 10.0);
      }
      if (d.PlaceOddsLow == 10 && RaceYear(a) > 2007) c.back = kAdenStrongRed;
      return true;
    case kAdenPlaceNinki:
      if (d.PlacePop > 0) c.text = StrFormat("%2d", d.PlacePop);
      RankColors(c, d.PlacePop);
      // Runs after RankColors so that place odds of 1.0 override the colour of the rank.
      if (d.PlaceOddsLow == 10 && RaceYear(a) > 2007) c.back = kAdenStrongRed;
      return true;
    case kAdenChakujun:
      OrderCell(c, a, d);
      return true;
    case kAdenWinPay:
      if (d.PayWin >= 1) c.text = StrFormat("%6d", d.PayWin);
      return true;
    case kAdenPlacePay:
      if (d.PayPlace >= 1) c.text = StrFormat("%5d", d.PayPlace);
      return true;
    case kAdenWakurenPay:
      if (d.PayWakuren >= 1) c.text = StrFormat("%6d", d.PayWakuren);
      return true;
    case kAdenUmarenPay:
      if (d.PayUmaren >= 1) c.text = StrFormat("%6d", d.PayUmaren);
      return true;
    case kAdenUmatanPay:
      if (d.PayUmatan >= 1) c.text = StrFormat("%7d", d.PayUmatan);
      return true;
    case kAdenSanrenpukuPay:
      if (d.PaySanrenpuku >= 1) c.text = StrFormat("%8d", d.PaySanrenpuku);
      return true;
    case kAdenSanrentanPay:
      if (d.PaySanrentan >= 1) c.text = StrFormat("%8d", d.PaySanrentan);
      return true;
    case kAdenSexAge:
      c.text = SexAgeText(d.Sex, UmaAgeAtYear(d.Uma.UXCode.view(), a.YearYY));
      c.font = SexFontColor(d.Sex);
      return true;
    case kAdenSex:
      c.text = std::string(SexName(d.Sex));
      c.font = SexFontColor(d.Sex);
      return true;
    case kAdenJockey:
      JockeyCell(c, d);
      // JockeyCell has to run first: it guarantees at least the leading blank, without which
      // text[0] would have nothing to overwrite. Item 127's text is non-empty when there is a
      // jockey change to report.
      if (a.ZenLoaded && !AdenPrevItemText(a, d, 127, AdenTextForm::kWork).empty()) c.text[0] = '*';
      return true;
    case kAdenClass:
      c.text = ClassShortText(d.ClassCode, d.Course);
      if (a.ZenLoaded && d.PrevDistance != 0 && d.PrevClass > 3) {
        c.back = ClassChangeColor(d.ClassCode, d.PrevClass, 2);
      }
      return true;
    case kAdenJockeyChange:
      if (a.ZenLoaded) c.text = AdenPrevItemText(a, d, 127, AdenTextForm::kWork);
      return true;
    case kAdenDemoted:
      if (AdenIsDemotionCached(a, d)) c.text = SJ(u8"降級");
      return true;
    case kAdenVotes: {
      // The result has three cases: -1 is unknown, 0 leaves the cell blank, and from 1 up the
      // count is shown, with light yellow from the second time on.
      const int votes = AdenVoteOrderCached(a, d);
      if (votes == -1) {
        c.text = SJ(u8"不明");
        c.font = kAdenGray;
      } else if (votes >= 1) {
        c.text = StrFormat("%2d", votes) + SJ(u8"回");
        if (votes > 1) c.back = kAdenLightYellow;
      }
      return true;
    }
    case kAdenHorseSymbol: {
      const int runner = AdenRunnerIndex(a, d);
      c.text = AdenItemText(a, d, x, AdenTextForm::kWork);
      if (a.ZenLoaded && a.IsFirstRunAfterTransfer(runner)) {
        c.back = kAdenLightCyan;
        // The background marks the first run after a transfer in either case; the words appear
        // only where no symbol already takes up the cell.
        if (TrimView(c.text).empty()) c.text = SJ(u8"転厩初戦");
      }
      return true;
    }
    case kAdenKinryo:
      c.text = d.Futan == 0 ? SJ(u8"未定") : KinryoText(d.Futan, d.Minarai);
      if (d.WeightType == 1) c.font = kAdenBlue;
      return true;
    case kAdenTrainer:
      TrainerCell(c, d);
      return true;
    case kAdenMainPrize:
      if (d.Honsho >= 0) c.text = StrFormat("%6d", d.Honsho);
      return true;
    case kAdenEarnedPrize:
      // A negative main prize blanks this item too, not just its own column. Beyond that, jump and
      // flat earnings are separate totals, chosen by the course of this race.
      if (d.Honsho < 0) return true;
      if ((d.Course & kCourseJump) != 0) {
        c.text = StrFormat("%6d", d.ShutokuJump);
        c.font = kAdenGreen;
      } else {
        c.text = StrFormat("%6d", d.ShutokuFlat);
      }
      return true;
    case kAdenOwner:
      c.text = std::string(d.OwnerTasu > 0 ? "*" : "") + d.Owner;
      c.back = CheckOwnerColorOr(d.Owner, static_cast<int>(c.back));
      return true;
    case kAdenBreeder:
      c.text = d.Breeder;
      c.back = CheckBreederColorOr(d.Breeder, static_cast<int>(c.back));
      // Maroon lettering would vanish on a maroon check colour, so the default font colour is kept
      // there.
      if (c.back != kAdenMaroon) c.font = kAdenMaroon;
      return true;
    case kAdenSire:
    case kAdenDamSire:
    case kAdenSireDamSire:
    case kAdenDamDamSire: {
      const std::string& n = x == 24    ? d.Father
                             : x == 26  ? d.MotherFather
                             : x == 215 ? d.FatherMotherFather
                                        : d.MotherMotherFather;
      c.text = n;
      c.back = CheckKettoColorOr(n, static_cast<int>(c.back));
      return true;
    }
    case kAdenDam:
      c.text = d.Mother;
      c.font = kAdenMaroon;
      return true;
    case kAdenSireType:
    case kAdenDamSireType:
    case kAdenSireDamSireType:
    case kAdenDamDamSireType: {
      const std::string& n = x == 79    ? d.Father
                             : x == 80  ? d.MotherFather
                             : x == 217 ? d.FatherMotherFather
                                        : d.MotherMotherFather;
      const int type = CheckKettoType(n);
      // 999 means the name has no type. The text stays blank then, but the colour lookup still
      // follows.
      if (type != 999) c.text = CheckTypeName(type, "Type ");
      c.back = CheckKettoColorOr(n, static_cast<int>(c.back));
      return true;
    }
    case kAdenInterval:
      if (a.ZenLoaded) IntervalCell(c, d, o);
      return true;
    case kAdenIndex1:
    case kAdenIndex2:
    case kAdenIndex3:
    case kAdenIndex4:
      ExtIndexCell(c, a, d, x);
      return true;
    case kAdenCheckDate:
      c.text = AdenItemText(a, d, x, AdenTextForm::kWork);
      // The text form arrives in quotes, and a rule returning true bypasses the unquoting in
      // AdenDataCell, so it is done here.
      if (c.text.size() >= 2 && c.text.front() == '"') c.text = c.text.substr(1, c.text.size() - 2);
      c.font = kAdenBlue;
      return true;
    case kAdenAffiliation:
      if (d.Chok.KCCode > 0) c.text = std::string(ShozokuName(d.Chok.KCArea));
      c.font = ShozokuColor(d.Chok.KCArea);
      return true;
    case kAdenRunners:
      c.text = StrFormat("%2d", d.Entries);
      return true;
    case kAdenOwnerCode:
      c.text = StrFormat(" %6.6d", d.OwnerCode);
      return true;
    case kAdenCareer:
      if (d.Career >= 0) c.text = StrFormat("%3d", d.Career);
      return true;
    case kAdenStartTime:
      c.text = AdenItemText(a, d, x, AdenTextForm::kWork);
      c.font = kAdenGreen;
      return true;
    case kAdenScratched:
      if (d.Order == 100) c.text = SJ(u8"消");
      c.font = kAdenRed;
      return true;
    case kAdenDate:
      // Two digits each for month and day: "0105" becomes " 1月 5日". The length test keeps both
      // substr calls within the string.
      if (d.MonthDay.size() >= 4) {
        c.text = StrFormat("%2d", StrToIntZ(d.MonthDay.substr(0, 2))) + SJ(u8"月") +
                 StrFormat("%2d", StrToIntZ(d.MonthDay.substr(2, 2))) + SJ(u8"日");
      }
      return true;
    case kAdenBodyWeight:
      if (d.Weight != 0) c.text = StrFormat("%4d", d.Weight);
      return true;
    case kAdenWeightChange:
      // No change is shown without a body weight, and a difference of 999 or more either way is
      // not printed as a change.
      if (d.Weight != 0 && std::abs(d.WeightDiff) < 999) c.text = " " + IntToSigned2(d.WeightDiff);
      return true;
    case kAdenGradeCode:
      c.text = std::string(" ") + d.Grade;
      return true;
    case kAdenNoMark:
      c.text = StrFormat("%d", row);
      c.align = AdenCellAlign::kCentre;
      if ((d.Mark & 1) != 0) c.back = kAdenLime;
      return true;
    case kAdenKinryoWeightRatio:
      // No body weight yet: nothing to divide by.
      if (d.Weight != 0 && d.Futan >= 1)
        c.text = StrFormat("%5.1f%%", static_cast<double>(d.Futan) / d.Weight * 10);
      return true;
    case kAdenCourseMark:
      c.graphics = AdenCellGraphics::kCourseLabels;
      // The cell carries only the group codes; whoever paints it draws the labels from `groups`,
      // as `graphics` asks.
      c.groups = CourseGroupsOfCourse(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                                      d.TrackCode);
      return true;
    case kAdenMiningRank:
    case kAdenMiningDiff:
    case kAdenTaisenMining:
    case kAdenTaisenMiningDiff: {
      c.align = AdenCellAlign::kRight;
      // Items 93 and 182 read one forecast and 197 and 198 the other, so the number 182 divides
      // them. Each needs its data loaded and a rank other than 0; otherwise the cell stays blank.
      const bool loaded =
          x <= 182 ? a.MiningLoaded && d.MiningRank != 0 : a.TaisenLoaded && d.TaisenRank != 0;
      if (!loaded) return true;
      const int rank = x <= 182 ? d.MiningRank : d.TaisenRank;
      if (x == 93)
        c.text =
            std::string(TrimView(StrFormat("%7.2f (%2d)", d.MiningTime / 100.0, d.MiningRank)));
      if (x == 182) c.text = StrFormat("%5.2f", d.MiningDiff / 100.0);
      if (x == 197) c.text = StrFormat("%6.1f (%2d)", d.TaisenScore / 10.0, d.TaisenRank);
      if (x == 198) c.text = StrFormat("%5.1f", d.TaisenGap / 10.0);
      // The difference columns are coloured by the rank as well, so both columns of a forecast
      // light up for the same runners.
      RankColors(c, rank);
      return true;
    }
    case kAdenWinShare:
      if (d.WinOdds >= 1) c.text = StrFormat("%5.1f%%", d.WinProb * 100);
      return true;
    case kAdenPlaceShare:
      if (d.PlaceOddsLow >= 1) c.text = StrFormat("%5.1f%%", d.PlaceProb * 100);
      return true;
    case kAdenShareRatio:
      // Both shares must be above 0: the win share is the divisor, and a place share of 0 has
      // nothing to compare. Shares of 0.25 and 0.50 give 200.0%.
      if (d.WinProb > 0 && d.PlaceProb > 0)
        c.text = StrFormat("%6.1f%%", d.PlaceProb / d.WinProb * 100);
      return true;
    case kAdenCareerNow: {
      const auto& g = d.Chaku[kChakuAll];
      c.text = StrFormat("%3d", g[0] + g[1] + g[2] + g[3]);
      return true;
    }
    case kAdenOuterCourse:
      c.text = AdenItemText(a, d, x, AdenTextForm::kWork);
      c.font = kAdenBlue;
      return true;
    case kAdenBorder:
      return true;
    default:
      break;
  }
  if (CellWithin(x, 94, 98)) {
    SiblingCell(c, d, x);
    return true;
  }
  if (CellWithin(x, 203, 208)) {
    ChakuCell(c, a, d, x);
    return true;
  }
  // If AdenPrevItemCell declines the item, control runs on to the final return and the text form
  // is used.
  if (a.ZenLoaded && IsAdenPrevItem(x) && AdenPrevItemCell(c, a, d, x, o)) return true;
  // Before the previous runs are read, these items stay blank, and the comment items ask the user
  // to load them. Returning true keeps the text form from being asked for data that is not there
  // yet.
  if (IsAdenPrevRunItem(x) && !a.ZenLoaded) {
    if (IsAdenCommentItem(x)) {
      c.text = SJ(u8"前走を読み込んで下さい");
      c.font = kAdenSilver;
    }
    return true;
  }
  return false;
}

}  // namespace

void AdenRaceMarkCell(AdenCell& c, std::string_view record) {
  // A blank first character means no mark. The length test protects the read of record[1] below,
  // and substr(2, 4) is valid from length 2 on, giving an empty text there.
  if (record.size() < 2 || record[0] == ' ') return;
  c.text = std::string(record.substr(2, 4));
  // The second character is the colour code, from which both the background and a text colour to
  // go with it are taken.
  const int code = CodeCharToInt(static_cast<CodeChar>(record[1]));
  c.back = CellColorOfCode(code);
  c.font = CellTextColorOfCode(code);
}

// Two flag strings are read, the card analysis's own and the main window's, so equal positions in
// them are unrelated. fixedCols and firstTab keep their defaults; until a caller sets them,
// AdenDataCell greys no fixed columns.
AdenCellOptions AdenCellOptionsFromSettings() {
  AdenCellOptions o;
  const FlagString& f = AdenWindowFlag();
  o.stripes = f.IsOn(2);
  o.wakuColor = f.IsOn(33);
  o.umaColor = f.IsOn(34);
  o.base = GridBgColor(false);
  o.alternate = GridBgColor(true);
  o.checkHorseHighlight = Shared().MainWindow.WindowFlag.IsOn(25);
  o.commentProportional = Shared().MainWindow.WindowFlag.IsOn(39);  // the comment-font option
  o.layoffWeeks = LayoffWeeks();
  o.longLayoffWeeks = LongLayoffWeeks();
  return o;
}

std::string AdenHorseNumberText(int umaban) {
  if (umaban == 0) return SJ(u8"未");
  // Three-digit numbers are squeezed into two characters: 100 is "A0" and 123 is "C3", since 123 /
  // 10 - 10 is 2. The letters reach Z at 359.
  if (umaban > 99)
    return std::string(1, static_cast<char>('A' + umaban / 10 - 10)) + StrFormat("%d", umaban % 10);
  return StrFormat("%2d", umaban);
}

AdenCell AdenTitleCell(const CardAnalysis& a, int item, bool boundary) {
  AdenCell c;
  c.boundary = boundary;
  const bool prev = IsAdenPrevRunItem(item);
  // The sort column has white lettering on a dark ground. Red or pink marks a previous-run item
  // and black or silver another one, so the two kinds stay distinct when sorted.
  if (item == a.SortItem) {
    c.font = kAdenWhite;
    c.back = prev ? kAdenRed : kAdenBlack;
  } else {
    c.font = kAdenBlack;
    c.back = prev ? kAdenPink : kAdenSilver;
  }
  c.text = AdenItemTitle(item);
  if (item == 38 || item == 161 || item == 191 || item == 194) {
    const std::string& title = a.ExtIndexTitle[static_cast<size_t>(AdenExtSlotOfItem(item) - 1)];
    // An external index without a title of its own keeps the general item title set above.
    if (!title.empty()) c.text = QuoteCsvField(title);
  } else if (item == 8 || item == 83 || item == 84 || CellWithin(item, 130, 134)) {
    c.text = MarkSymbolText(AdenMarkSetOfItem(item));
  } else if (item == 37 || item == 125 || item == 126 || CellWithin(item, 135, 139)) {
    c.text = SJ(u8"前") + MarkSymbolText(AdenMarkSetOfItem(item));
  } else if (CellWithin(item, 183, 190)) {
    // Two runs of four items share the timings 1 to 4: 183 and 187 both give 1, 186 and 190 both
    // give 4. JikeiCond is indexed by that number directly, without subtracting 1.
    const int k = (item - 183) % 4 + 1;
    const std::string timing =
        OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(k)], 2);
    if (!timing.empty()) c.text = StrFormat("[%d] ", k) + timing;
  }
  return c;
}

AdenCell AdenDataCell(const CardAnalysis& a, const TADen& d, int item, int row, int column,
                      bool right, bool boundary, const AdenCellOptions& o) {
  AdenCell c;
  c.boundary = boundary;
  // Rows count from 1, so row 2 is the first to take the alternate colour.
  c.back = o.stripes && row % 2 == 0 ? o.alternate : o.base;
  // Columns count from 0 here: with fixedCols 3, columns 0 to 2 are grey. This replaces the
  // stripe.
  if (right && !o.firstTab && column < o.fixedCols) c.back = kAdenLightGrey;
  if (IsProportionalItem(item) || (IsCommentFontItem(item) && o.commentProportional)) {
    c.fontName = AdenCellFont::kProportional;
  }
  if (IsDayTintedItem(item)) {
    // The first loaded day keeps the grid's colour; the next three take tints.
    enum LoadedDay { kSecondDay = 2, kThirdDay = 3, kFourthDay = 4 };
    // The tint must be in place before ItemRule runs, because several rules pass c.back on as the
    // colour to keep when they find none.
    switch (a.DayIndex(a.YearYY + d.MonthDay)) {
      case kSecondDay:
        c.back = kAdenLightCyan;
        break;
      case kThirdDay:
        c.back = kAdenPink;
        break;
      case kFourthDay:
        c.back = kAdenLightGreen;
        break;
      default:
        break;
    }
  }
  if (!ItemRule(c, a, d, item, row, o)) {
    // Reached only by items without a rule; font and background chosen above stay as they are.
    c.text = AdenItemText(a, d, item, AdenTextForm::kWork, row);
    // The text forms quote; the grid shows the bare text.
    if (c.text.size() >= 2 && c.text.front() == '"' && c.text.back() == '"') {
      // The length test above matters for a text of one quote, whose front and back are the same
      // character: size() - 2 would wrap round to a huge count.
      c.text = c.text.substr(1, c.text.size() - 2);
    }
  }
  return c;
}

// Just the two colours change, so text, font and alignment survive. A marked cell stays
// recognisable in the selection by green instead of navy.
void AdenSelectCell(AdenCell& c, bool marked) {
  c.font = kAdenWhite;
  c.back = marked ? kAdenGreen : kAdenNavy;
}

}  // namespace zelq
