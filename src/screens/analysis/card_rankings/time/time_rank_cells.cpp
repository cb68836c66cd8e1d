/*
 * Produces what the ranking's grid shows in a cell: text, colours, font and badge. TimeRankCell is
 * the way in; it answers row 0 with a header and resolves other rows through the ranked row number
 * to a runner and a run. It lays down the base style first, and the item code then replaces just
 * what differs, so that order has to stay. Comment texts are asked of the source, which for an
 * open card leads back to CommentCellText. Drawing can change the run, since mining values are
 * loaded when a cell first needs them.
 */
#include "screens/analysis/card_rankings/time/time_rank_cells.h"

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/uma_keys.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/analysis/card_rankings/time/time_rank_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// Colours are 0x00BBGGRR, so 0xFFE0E0 is a pale blue and 0xFFFF80 a pale aqua.
constexpr Color kTrFixedBack = 0xE0E0E0;
constexpr Color kTrTodayBack = 0xFFE0E0;
constexpr Color kTrCheckHorseBack = 0xFFFF80;

// True for columns that describe the runner today and not the past run; TimeRankCell gives them a
// ground of their own.
bool TrIsTodayItem(int item) {
  switch (item) {
    case kTrTodayUmaban:
    case kTrTodayHorseMark1:
    case kTrTodayOdds:
    case kTrTodayNinki:
    case kTrTodayChakujun:
    case kTrTodaySexAge:
    case kTrTodayJockeyS:
    case kTrTodayForecastComment:
    case kTrTodayForecastCommentS:
    case kTrTodayHorseMark2:
    case kTrTodayHorseMark3:
    case kTrTodayTrainerS:
      return true;
    default:
      return item >= 59 && item <= 63;
  }
}

// Items 6, 41 to 47 and 52 use the UI font whatever the setting; 34 to 40 and 51 follow the
// comment font switch.
bool TrUsesUiGothic(int item, bool commentFont) {
  if (item == 6 || (item >= 41 && item <= 47) || item == 52) return true;
  return commentFont && ((item >= 34 && item <= 40) || item == 51);
}

// The header's key items of each ranking kind 0 to 6.
bool TrIsKindKeyItem(int kind, int item) {
  // A kind can have two key columns: the speed ranking lights both speed and average furlong. Kind
  // 7 gets false here because TimeRankCell colours its headers by the sorted item.
  switch (kind) {
    case kTrRankHoseiTime:
      return item == kTrHoseiTime;
    case kTrRankTime:
      return item == kTrTime;
    case kTrRankLast3f:
      return item == kTrLast3f;
    case kTrRankAve3f:
      return item == kTrAve3f;
    case kTrRankSpeed:
      return item == kTrSpeed || item == kTrAverageFurlong;
    case kTrRankPci:
      return item == kTrPci;
    case kTrRankNinkiHosei:
      return item == kTrTodayOdds || item == kTrTodayNinki;
    default:
      return false;
  }
}

// Headers of these items are white on grey, or on black while the current kind ranks by them.
bool TrIsKeyCapableItem(int item) {
  return item == 1 || item == 3 || item == 8 || item == 9 || (item >= 25 && item <= 28) ||
         item == 71;
}

// Rank 0, for none, and ranks past 3 leave the ground alone. The range test also protects the
// narrowing cast, where 257 would turn into 1.
void TrTop3(CellStyle& st, int rank) {
  if (rank >= 1 && rank <= 3) st.back = Top3Color(static_cast<uint8_t>(rank), st.back, 0);
}

// `kind` is 0 for a jockey and 1 for a trainer. The current ground goes into the colour lookup, so
// it must be set beforehand.
void TrPersonCell(CellPaint& p, const KCRecord& k, int kind, const std::string& prefix) {
  p.text = prefix + std::string(TrimBlanks(k.KCName.view()));
  p.style.text = ShozokuColor(k.KCArea);
  p.style.back = GetCKColor(k.KCCode, kind, static_cast<int>(p.style.back));
}

// Character 0 tells whether there is a mark, character 1 carries the colour code and characters 2
// to 5 are the text: "1Aabcd" shows "abcd" in the colours of "A". The size tests let shorter marks
// through without reading past their end.
void TrRaceMarkCell(CellPaint& p, const std::string& mark) {
  if (mark.empty() || mark[0] == ' ') return;
  p.text = mark.size() > 2 ? mark.substr(2, 4) : std::string();
  if (mark.size() > 1) {
    const int code = CodeCharToInt(static_cast<CodeChar>(mark[1]));
    p.style.back = CellColorOfCode(code);
    p.style.text = CellTextColorOfCode(code);
  }
}

// A run without a style name stays uncoloured, since the return comes before the colours.
void TrRunStyleCell(CellPaint& p, const OS_UD& r) {
  const int s = r.OSKyakusitu;
  p.text = TimeRankStyleName(r);
  if (p.text.empty()) return;
  if (s == 0) p.style.back = vga::kAqua;
  if (s == 1 || s == 4) p.style.text = vga::kBlue;
  if (s == 5) p.style.text = vga::kSilver;
}

// Each code takes four characters, so twelve characters are three groups: "[3]", the first group's
// name, then ",他2件".
void TrCourseGroupNameCell(CellPaint& p, const std::string& codes) {
  const int n = static_cast<int>(codes.size() / 4);
  if (n < 1) return;
  if (n > 1) p.text = "[" + std::to_string(n) + "]";
  p.text += CourseGroupInfo(codes.substr(0, 4), 0);
  if (n > 1) p.text += SJ(u8",他") + std::to_string(n - 1) + SJ(u8"件");
}

void TrExtIndexCell(CellPaint& p, TimeRankSource& source, const O_UD& h, const OS_UD& r, int slot) {
  int32_t v = -999999;
  int k = 0;
  // Comes before ExtIndexType, which reports the type found by the latest ExtIndex call for the
  // slot.
  source.ExtIndex(h, r, slot, &v, &k);
  // Values of -999996 and below mean there is none. Of these, -999998 without a rank is shown as
  // "欠落" in red and the others stay blank.
  if (v > -999996) {
    p.text = FormatExtIndexValue(v, source.ExtIndexType(slot), 6);
    if (k > 0) p.text += StrFormat("(%2d)", k);
  } else if (k == 0 && v == -999998) {
    p.text = SJ(u8"欠落");
    p.style.text = vga::kRed;
  }
  TrTop3(p.style, k);
}

void TrRunItemCell(CellPaint& p, int item, const TimeRank& rank, const TimeRankToday& today,
                   TimeRankSource& source, const TimeRankDrawState& s, O_UD& h, OS_UD& r, int index,
                   int position) {
  CellStyle& st = p.style;
  // Marks and comments cover many item numbers each, so they are settled before the switch. The
  // set number also selects the text colour.
  if (const int set = MarkSetOfItem(item); set != 0) {
    p.text = IsTodayMarkItem(item) ? source.TodayMark(h, set) : source.RunMark(r, set);
    st.text = TextColorOfKind(set);
    return;
  }
  if (IsTimeRankCommentItem(item)) {
    p.text = source.CommentText(item, h, r);
    return;
  }
  switch (item) {
    case kTrRank:
      // The row's place in the current order, so equal values still get different numbers.
      p.text = StrFormat("%3d", index + 1);
      st.text = vga::kWhite;
      st.back = vga::kBlue;
      break;
    case kTrTime:
      p.text = " " + TimeToText(r.OSTime);
      break;
    case kTrMargin:
      p.text = TimeDiffText(r.OSNyusen == 1 ? 1 : 0, r.OSTimeSa);
      if (r.OSNyusen == 1) st.back = vga::kYellow;
      break;
    case kTrHoseiTime:
      // The asterisk comes from a style worked out from the corner positions, not from the stored
      // OSKyakusitu; the blank keeps the width the same without it.
      p.text =
          StrFormat("%3d", r.OSHoseiTime) +
          (CalcKyakusitu(r.OSCorner2, r.OSCorner3, r.OSCorner4, r.OSSyussoTosu) == 0 ? "*" : " ");
      st.back = HoseiTimeColor(r.OSHoseiTime, st.back);
      break;
    case kTrTodayUmaban:
      p.text = TimeRankPositionText(position);
      break;
    case kTrHorseNameS: {
      const std::string name = std::string(TrimBlanks(h.OUIndex.UXName.view())) +
                               std::string(TrimBlanks(h.OUBamei2.view()));
      p.text = SjisCut(name, 36);
      if (h.OUTorikeshi != 0) {
        st.text = vga::kSilver;
      } else {
        st.text =
            !p.text.empty() && p.text[0] >= '0' && p.text[0] <= '9' ? vga::kRed : vga::kMaroon;
      }
      // 999 stands for a horse that is not on the check list. The tint depends on the user's
      // setting, while the badge column below shows the type regardless.
      const int type = source.CheckType(h.OUIndex.UXCode.view());
      if (s.checkHorseColour && type >= 0 && type != 999) st.back = kTrCheckHorseBack;
      break;
    }
    case kTrCheckHorseMark: {
      const int type = source.CheckType(h.OUIndex.UXCode.view());
      if (type >= 0 && type != 999) AddCheckTypeBadge(p, type);
      break;
    }
    case kTrTodayOdds:
      // Missing odds leave the text blank, but the ground still follows the popularity.
      if (h.OUTanOdds > 0.9) p.text = StrFormat("%5.1f ", h.OUTanOdds);
      TrTop3(st, h.OUNinki);
      break;
    case kTrTodayNinki:
      if (h.OUNinki >= 1) p.text = StrFormat("%2d", h.OUNinki);
      TrTop3(st, h.OUNinki);
      break;
    case kTrTodayChakujun:
      // The ground colour would give the finish away as well, so it sits behind the same switch as
      // the text.
      if (h.OUChakujun != 0 && !s.noResults) {
        p.text = ZenkakuNum2(h.OUChakujun);
        TrTop3(st, h.OUChakujun);
      }
      break;
    case kTrDistance:
      p.text = std::string(SurfaceLetterJ(r.OSCourseFlags)) + std::to_string(r.OSKyori);
      // Jump is asked first so that green wins; dirt runs keep the default text colour.
      if ((r.OSCourseFlags & kCourseJump) != 0) {
        st.text = vga::kGreen;
      } else if ((r.OSCourseFlags & 3) == 0) {
        st.text = vga::kBlue;
      }
      break;
    case kTrTodaySexAge:
      // The age in the card's year, not at the time of the run.
      p.text = std::string(SexName(h.OUSex)) +
               std::to_string(UmaAgeAtYear(h.OUIndex.UXCode.view(), today.year));
      st.text = SexFontColor(h.OUSex);
      break;
    case kTrDate:
      p.text = RunDate6(r);
      break;
    case kTrIntervalToToday:
      // Days become weeks with 5 added before the division: a gap of 2 to 8 days gives 1, and 9 to
      // 15 days give 2.
      p.text = StrFormat("%3d", (rank.raceDay() - DateNumYymmdd(RunDate6(r)) + 5) / 7);
      st.text = vga::kMaroon;
      break;
    case kTrMeeting: {
      const int code = StrToIntZ(r.OSJyoCD.view());
      // At the ten central racecourses the cell joins meeting number, place letter and day;
      // elsewhere it shows the place name in blue.
      if (code >= 1 && code <= 10) {
        p.text = std::string(1, r.OSKai) + PlaceLetter(code) + std::string(1, r.OSNichi);
      } else {
        p.text = PlaceCodeName(r.OSJyoCD.view());
        st.text = vga::kBlue;
      }
      break;
    }
    case kTrRaceName:
      p.text = std::string(TrimBlanks(r.OSRaceName.view()));
      st.text = vga::kBlue;
      break;
    case kTrRaceMark1:
      TrRaceMarkCell(p, source.RaceMark(r, 1));
      break;
    case kTrRaceMark2:
    case kTrRaceMark3:
      // Relies on the two items being numbered 69 and 70, which gives marks 2 and 3.
      TrRaceMarkCell(p, source.RaceMark(r, item - 67));
      break;
    case kTrRunners:
      p.text = StrFormat("%2d", r.OSSyussoTosu);
      break;
    case kTrNinki:
      p.text = StrFormat("%2d", r.OSNinki) + SJ(u8"人");
      TrTop3(st, r.OSNinki);
      break;
    case kTrChakujun:
      if (r.OSNyusen != 0) p.text = ChakuText(r.OSNyusen, r.OSIjyo);
      TrTop3(st, r.OSNyusen);
      break;
    case kTrJockeyS:
      TrPersonCell(p, r.OSKisi, 0, TimeRankJockeyChanged(h, r) ? "*" : " ");
      break;
    case kTrTodayJockeyS:
      TrPersonCell(p, h.OUKisi, 0, TimeRankJockeyChanged(h, r) ? "*" : " ");
      break;
    case kTrTodayTrainerS:
      if (h.OUChok.KCCode > 0) TrPersonCell(p, h.OUChok, 1, "");
      break;
    case kTrKinryo:
      p.text = KinryoText(r.OSFutan, r.OSMinarai);
      if ((r.OSJoken >> 4) == 1) st.text = vga::kBlue;
      break;
    case kTrGoing:
      p.text = std::string(BabaLetter(r.OSBaba));
      if (r.OSBaba == 3 || r.OSBaba == 4) st.text = vga::kBlue;
      break;
    case kTrPassing: {
      std::string t = " ";
      // Every corner takes three characters, blank when 0, so columns line up. Corners 3, 2, 1
      // build "  3- 2- 1-", and the cut to nine characters drops the last dash.
      for (const int c : {r.OSCorner2, r.OSCorner3, r.OSCorner4})
        t += c != 0 ? StrFormat("%2d-", c) : std::string("   ");
      p.text = t.substr(0, 9);
      st.text = r.OSKyakusitu == 0                         ? vga::kRed
                : r.OSKyakusitu == 1 || r.OSKyakusitu == 4 ? vga::kBlue
                                                           : vga::kMaroon;
      break;
    }
    case kTrAve3f:
      // Times are in tenths of a second, so the factor 60 gives seconds per 600 m before the last
      // 600 m: 1600 m in 940 with 340 at the end is 600 * 60 / 1000 = 36.00. A distance of 600
      // would divide by zero.
      if (r.OSTime != 0 && r.OSAgari != 0 && r.OSKyori != 0 && r.OSKyori != 600) {
        p.text = StrFormat("%6.2f", (r.OSTime - r.OSAgari) * 60.0 / (r.OSKyori - 600));
      }
      st.text = vga::kMaroon;
      break;
    case kTrLast3f:
      // Jump runs stay blank even when a value is stored.
      if ((r.OSCourseFlags & kCourseJump) == 0 && r.OSAgari != 0) {
        p.text = StrFormat(" %4.1f", r.OSAgari / 10.0);
        TrTop3(st, r.OSAgariRank);
      }
      break;
    case kTrSpeed:
      // Metres times ten over tenths of a second is metres per second: 16000 / 940 = 17.02,
      // converted afterwards if km/h is chosen.
      if (r.OSTime != 0)
        p.text = StrFormat("%6.2f", SpeedInUnit(r.OSKyori * 10.0 / r.OSTime, s.kmh));
      st.text = vga::kBlue;
      break;
    case kTrPci:
      if (r.OSPci == 0) break;
      p.text = StrFormat("%5.1f", r.OSPci / 10.0);
      // The asterisk and red mark a run that passes the good-finish test; the others are greyed so
      // that these stand out.
      if (IsGoodLast3F(r.OSSyussoTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci)) {
        p.text += "*";
        st.text = vga::kRed;
      } else {
        st.text = vga::kSilver;
      }
      break;
    case kTrLast3fRank:
      if (r.OSAgari != 0 && r.OSAgariRank != 0) {
        p.text = StrFormat(" %2d", r.OSAgariRank);
        TrTop3(st, r.OSAgariRank);
      }
      break;
    case kTrClass:
      p.text = ClassShortText(static_cast<ClassCode>(r.OSClass), r.OSCourseFlags);
      break;
    case kTrKinryoToday: {
      p.text = KinryoText(r.OSFutan, r.OSMinarai) + "/" + KinryoText(h.OUFutan, h.OUMinarai);
      // Positive when the past run carried more. More weight colours the ground and less weight
      // the text, each from a difference of 20 and more strongly from 30: 570 against 540 is 30
      // and gives yellow.
      const int heavier = static_cast<int>(r.OSFutan) - static_cast<int>(h.OUFutan);
      if (heavier > 29) {
        st.back = vga::kYellow;
      } else if (heavier > 19) {
        st.back = vga::kAqua;
      } else if (-heavier > 29) {
        st.text = vga::kRed;
      } else if (-heavier > 19) {
        st.text = vga::kBlue;
      }
      break;
    }
    case kTrRaceIdOld:
      p.text = RunRunnerKey(r);
      break;
    case kTrRaceIdNew:
      p.text = RaceKeyToRaceId(RunRunnerKey(r), r.OSMonth.str() + r.OSDay.str());
      break;
    case kTrKettoNum:
      p.text = UmaKeyToKettoNum(h.OUIndex.UXCode.view());
      break;
    case kTrDateS:
      p.text = DateToStyleText(RunDate6(r));
      break;
    case kTrAverageFurlong:
      // Seconds per 200 m from tenths of a second: 940 * 20 / 1600 = 11.75.
      if (r.OSKyori != 0) p.text = StrFormat("%6.2f", r.OSTime * 20.0 / r.OSKyori);
      break;
    case kTrExtIndexA:
    case kTrExtIndexB:
    case kTrExtIndexC:
    case kTrExtIndexD:
      // Items 72 to 75 are slots 0 to 3, the same mapping as in TimeRankTitleText.
      TrExtIndexCell(p, source, h, r, item - 72);
      break;
    case kTrPci3:
      if (r.OSPci3 > 0) {
        p.text = StrFormat("%6.2f", r.OSPci3 / 100.0);
        // OSPci3 is stored in hundredths and OSRpci in tenths; each is scaled back first so that
        // PciColor judges both alike.
        st.back = PciColor(st.back, static_cast<float>(r.OSPci3 / 100.0));
      }
      break;
    case kTrRpci:
      if (r.OSRpci != 0) {
        p.text = StrFormat("%5.1f", r.OSRpci / 10.0);
        st.back = PciColor(st.back, static_cast<float>(r.OSRpci / 10.0));
      }
      break;
    case kTrCourseMark: {
      const std::string codes = source.CourseGroups(r);
      if (!codes.empty()) {
        p.text = codes;
        p.courseGroupLabels = true;
      }
      break;
    }
    case kTrCourseGroup:
      TrCourseGroupNameCell(p, source.CourseGroups(r));
      break;
    case kTrRunningStyle:
      TrRunStyleCell(p, r);
      break;
    case kTrMining:
    case kTrMiningRank:
    case kTrTaisenMining:
    case kTrTaisenMiningRank:
      // A negative field means not loaded yet. One load serves all four mining columns, and the
      // values stay in the run for later draws.
      if (r.OSMiningTime < 0 || r.OSMiningRank < 0 || r.OSTmScore < 0) source.LoadMining(h, r);
      if (item == 81 && r.OSMiningTime > 0) {
        p.text = StrFormat("%7.2f", r.OSMiningTime / 100.0);
        TrTop3(st, r.OSMiningRank);
      } else if (item == 82 && r.OSMiningRank != 0) {
        p.text = StrFormat(" %2d", r.OSMiningRank);
        TrTop3(st, r.OSMiningRank);
      } else if (item == 83 && r.OSTmScore > 0) {
        p.text = StrFormat("%7.1f", r.OSTmScore / 10.0);
        TrTop3(st, r.OSTmRank);
      } else if (item == 84 && r.OSTmRank != 0) {
        p.text = StrFormat(" %2d", r.OSTmRank);
        TrTop3(st, r.OSTmRank);
      }
      break;
    case kTrLast3fPointDiff:
      // 0 is a real difference here and a negative value means none. Below 0.3 the ground is light
      // yellow, up to 0.6 light aqua, up to 1.0 light green.
      if (r.OSZenhanSa >= 0) {
        p.text = StrFormat("%4.1f", r.OSZenhanSa / 10.0);
        st.back = r.OSZenhanSa < 3     ? 0x80FFFF
                  : r.OSZenhanSa <= 6  ? 0xFFFF80
                  : r.OSZenhanSa <= 10 ? 0x80FF80
                                       : st.back;
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Both code and name must differ, so one name under two codes is no change, and today's runner
// must be flagged as changed as well.
bool TimeRankJockeyChanged(const O_UD& h, const OS_UD& r) {
  return r.OSKisi.KCCode != h.OUKisi.KCCode && r.OSStatus <= 240 && h.OUKisi.KCCode > 0 &&
         h.OUKisi.KCName.view() != r.OSKisi.KCName.view() && h.OUKisiChanged != 0;
}

std::string TimeRankStyleName(const OS_UD& r) {
  const int s = r.OSKyakusitu;
  // Keeps the code inside the six-entry tables; a run without a finish has no style name.
  if (s > 5 || r.OSNyusen == 0) return {};
  static const char8_t* const kTop[] = {u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"};
  static const char8_t* const kOther[] = {u8"逃げ", u8"先行", u8"中団",
                                          u8"後方", u8"ﾏｸﾘ",  u8"不明"};
  // Styles 2 and 3 are worded by result: style 2 reads "差し" after a finish in the first four and
  // "中団" after a ninth place.
  return Utf8ToSjis(reinterpret_cast<const char*>(r.OSNyusen <= 4 ? kTop[s] : kOther[s]));
}

// Four switches come from the ranking's own flags; the comment font and the check-horse tint are
// shared settings of the main window.
TimeRankDrawState ReadTimeRankDrawState(const FlagString& f) {
  TimeRankDrawState s;
  s.stripes = f.IsOn(time_rank_flag::kStripes);
  s.underline = f.IsOn(time_rank_flag::kUnderline);
  s.kmh = f.IsOn(time_rank_flag::kKmh);
  s.noResults = f.IsOn(time_rank_flag::kNoResults);
  const FlagString& main = Shared().MainWindow.WindowFlag;
  s.commentFont = main.IsOn(39);
  s.checkHorseColour = main.IsOn(25);
  return s;
}

TimeRankToday TimeRankTodayOf(const RaceCard& card) {
  return {card.kind, card.raceKey, card.header.year};
}

// An index slot shows the name its index gives itself and falls back to the item table when that
// is empty.
std::string TimeRankTitleText(TimeRankSource& source, int item) {
  if (const int set = MarkSetOfItem(item); set != 0) return MarkSymbolText(set);
  if (item >= 72 && item <= 75) {
    std::string title = source.ExtIndexTitle(item - 72);
    if (!title.empty()) return title;
  }
  return TimeRankItemAt(item).header;
}

// Grid row 0 is the header, so grid row n shows ranked row n - 1. Cells past the rows, outside the
// column map or without a run are returned as `skip`.
CellPaint TimeRankCell(TimeRank& rank, const TimeRankToday& today, TimeRankSource& source,
                       const TimeRankDrawState& s, const TimeRankCellArgs& a) {
  CellPaint p;
  const int item = rank.ColumnItem(a.column);
  if (a.gridRow == 0) {
    p.style.back = vga::kBtnFace;
    // In the free item sort any column may be the key, so all headers are coloured and the sorted
    // one stands out in lime.
    if (rank.cond.rankKind == 7) {
      const bool sorted = item == rank.freeSortItem();
      p.style.back = sorted ? vga::kLime : vga::kGreen;
      p.style.text = sorted ? vga::kBlack : vga::kWhite;
    } else if (TrIsKeyCapableItem(item)) {
      p.style.text = vga::kWhite;
      p.style.back = TrIsKindKeyItem(rank.cond.rankKind, item) ? vga::kBlack : vga::kGray;
    }
    p.text = TimeRankTitleText(source, item);
    return p;
  }
  const int index = a.gridRow - 1;
  if (item < 0 || index >= static_cast<int>(rank.rows().size())) {
    p.skip = true;
    return p;
  }
  const int row = rank.rows()[static_cast<size_t>(index)];
  O_UD* h = rank.RowRunner(row);
  OS_UD* r = rank.RowRun(row);
  if (h == nullptr || r == nullptr) {
    p.skip = true;
    return p;
  }
  // Later lines win: the fixed ground covers the stripe, and the today ground covers both.
  p.style.back = GridBgColor(s.stripes && a.gridRow % 2 == 0);
  if (a.fixed) p.style.back = kTrFixedBack;
  if (TrIsTodayItem(item)) p.style.back = kTrTodayBack;
  p.style.font = TrUsesUiGothic(item, s.commentFont) ? CellFont::kUiGothic : CellFont::kGrid;
  TrRunItemCell(p, item, rank, today, source, s, *h, *r, index, TimeRank::RowPosition(row));
  p.underline = s.underline && a.currentRow;
  p.focusFrame = a.focused;
  return p;
}

// Each full comment item and its "S" partner read the same text. Comments on a run go by the
// runner's key in that race, race comments by the race key and horse comments by the horse, so the
// latter repeat on every row of a runner. Nothing found leaves the text empty.
std::string CommentCellText(const TimeRankToday& today, int item, const O_UD& h, const OS_UD& r) {
  std::string text;
  const std::string key = RunRunnerKey(r);
  const std::string mmdd = r.OSMonth.str() + r.OSDay.str();
  switch (item) {
    case kTrForecastComment:
    case kTrForecastCommentS:
      GetYosKekComment(key, 0, &text);
      break;
    case kTrResultComment:
    case kTrResultCommentS:
      GetYosKekComment(key, 1, &text);
      break;
    case kTrKolComment:
    case kTrKolCommentS:
      GetKolComment(key, mmdd, 0, true, &text);
      break;
    case kTrKolNextMemo:
    case kTrKolNextMemoS:
      GetKolComment(key, mmdd, 1, true, &text);
      break;
    case kTrHorseComment:
    case kTrHorseCommentS:
      GetUmaComment(h.OUIndex.UXCode.view(), &text);
      break;
    case kTrCheckHorseComment:
    case kTrCheckHorseCommentS: {
      const int i = CheckHorses().FindCheckHorse(h.OUIndex.UXCode.view());
      if (i >= 0) text = CheckHorses().GetCheckHorseComment(i);
      break;
    }
    case kTrRaceComment:
    case kTrRaceCommentS:
      GetRaceComment(RunRaceKey(r), &text);
      break;
    case kTrTodayForecastComment:
    case kTrTodayForecastCommentS:
      // The horse number is fixed on the card of a stored race only.
      if (today.cardKind == kCardNormal) {
        // The number is padded to two digits, 7 to "07", to complete the runner's key. An entry
        // list goes by the horse instead, and other card kinds show nothing.
        GetYosKekComment(today.raceKey + StrFormat("%2.2d", h.OUUmaban), 0, &text);
      } else if (today.cardKind == kCardEntryList) {
        text = GetVdumComment(today.raceKey, h.OUIndex.UXCode.view());
      }
      break;
    default:
      break;
  }
  return text;
}

// Answers the one request "コメント", and that for comment columns on existing rows; anything else
// gives an empty text. The text comes from the same source call as the cell's, so both agree.
std::string TimeRankEditText(TimeRank& rank, TimeRankSource& source, int column, int gridRow,
                             std::string_view request) {
  const int item = rank.ColumnItem(column);
  if (request != SJ(u8"コメント") || !IsTimeRankCommentItem(item) || gridRow < 1 ||
      gridRow > static_cast<int>(rank.rows().size())) {
    return {};
  }
  const int row = rank.rows()[static_cast<size_t>(gridRow - 1)];
  O_UD* h = rank.RowRunner(row);
  OS_UD* r = rank.RowRun(row);
  return h != nullptr && r != nullptr ? source.CommentText(item, *h, *r) : std::string();
}

}  // namespace zelq
