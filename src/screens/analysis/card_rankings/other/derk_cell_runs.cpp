// The rankings' items of the previous run: they show nothing when the first
// past-run entry is not a valid run (status 1 to 10).
#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "screens/analysis/card_rankings/other/derk_cell_parts.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "store/ck_colors.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"

namespace zelq::derk_cell {
namespace {

// The two low bits of the flags pick the letter, so the index cannot leave the string: 0 gives T,
// 1 gives D, and 2 and 3 both give S.
char SurfaceLetterOf(int flags) { return "TDSS"[flags & 0x03]; }

// Writes the running-style word of the previous run. A style code above 5 or a finishing position
// of 0 leaves the cell blank, and the first test also keeps the code within the six entries of
// both tables. The tables differ at codes 2 and 3 only, so code 2 reads 差し for a horse that
// finished 3rd but 中団 for one that finished 9th.
void RunStyleCell(Cell& c, const OS_UD& run) {
  const int s = run.OSKyakusitu;
  if (s > 5 || run.OSNyusen == 0) return;
  static const char8_t* kTop[] = {u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"};
  static const char8_t* kOther[] = {u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"};
  const char8_t* name = run.OSNyusen <= 4 ? kTop[s] : kOther[s];
  // The literals are UTF-8 while cell texts are Shift-JIS, hence the conversion before the text is
  // stored.
  c.p.text = Utf8ToSjis(reinterpret_cast<const char*>(name));
  if (!c.nf()) return;
  if (s == 0)
    c.p.style.back = vga::kAqua;
  else if (s == 1 || s == 4)
    c.p.style.text = vga::kBlue;
  else if (s == 5)
    c.p.style.text = vga::kSilver;
}

}  // namespace

// True means the item belongs to the previous run, even when its cell stays blank for want of
// data; an early return of true is therefore the normal way to show nothing. Text is set on every
// row, but most colours are held back on a faded one so that its silver text stays.
bool PrevRunItemCell(Cell& c, int item) {
  if (!IsPrevRunItem(item)) return false;
  // The pointer is kept beside the const reference because the horse-mark items write a looked-up
  // mark back into the run.
  OS_UD* prev = PrevRun(c.r);
  if (prev == nullptr) return true;
  const OS_UD& run = *prev;
  const Denma& h = c.card.header;
  CellPaint& p = c.p;
  CellStyle& st = p.style;
  // This looks at the race of the card, not at the previous run, and blanks the items built on the
  // last 3 furlongs.
  const bool jump = runner_item::IsJumpRace(c.card);
  switch (item) {
    case kDerkPrevChakujunRunners:
    case kDerkPrevChakujun:
      p.text = ChakuText(run.OSNyusen, run.OSIjyo);
      // Of the two items sharing this case only 26 adds the number of runners, so a field of 8
      // appends "/ 8".
      if (item == 26) p.text += "/" + StrFormat("%2d", run.OSSyussoTosu);
      RankBack(c, run.OSNyusen);
      // RankBack colours ranks 1 to 3 only; 4th and 5th get their silver here.
      if (c.nf() && (run.OSNyusen == 4 || run.OSNyusen == 5)) st.back = vga::kSilver;
      return true;
    case kDerkPrevNinkiRunners:
    case kDerkPrevNinki:
      if (run.OSNinki < 1) return true;
      p.text = StrFormat(item == 55 ? " %2d" : "%2d", run.OSNinki);
      if (item == 27) p.text += StrFormat("/%2d", run.OSSyussoTosu);
      if (c.nf()) st.back = Top3Color(run.OSNinki, st.back, 0);
      return true;
    case kDerkKinryoChange: {
      const int w = c.r.OUFutan;
      p.text =
          WeightText(w, c.r.OUMinarai, false) + "/" + WeightText(run.OSFutan, run.OSMinarai, false);
      // Without a weight for today the difference is left off and only the two weights are shown.
      if (w > 0) {
        // Weights are in tenths, so 570 today against 550 gives 2.0. The colour tests go back to
        // tenths: 20 is above 19 and turns red, while 15 tenths stays plain.
        const double d = (w - static_cast<int>(run.OSFutan)) / 10.0;
        p.text += StrFormat("%4s", FloatToSigned1(d).c_str());
        if (c.nf() && d * 10 < -19) st.text = vga::kBlue;
        if (c.nf() && d * 10 > 19) st.text = vga::kRed;
      }
      return true;
    }
    case kDerkPrevBodyWeight:
      // A stored weight of 0 or 999 is shown as dashes instead of a number.
      p.text =
          run.OSBataiju != 0 && run.OSBataiju != 999 ? StrFormat(" %3d", run.OSBataiju) : " ---";
      return true;
    case kDerkDistanceChange: {
      // Positive means today's race is longer. The colour limits are strict: 1800 after 1600 gives
      // +200 and stays plain, 2000 after 1600 gives +400 and turns red.
      const int d = h.distance - run.OSKyori;
      p.text = StrFormat("%5s", IntToSignedStr(d).c_str());
      // The letter is that of the previous run's surface and appears only when the surface bits
      // differ from today's.
      if ((h.courseFlags & 3) != (run.OSCourseFlags & 3))
        p.text += SurfaceLetterOf(run.OSCourseFlags);
      if (c.nf() && d > 200) st.text = vga::kRed;
      if (c.nf() && d < -200) st.text = vga::kBlue;
      return true;
    }
    case kDerkPrevRaceName:
      p.text = std::string(TrimBlanks(run.OSRaceName.view()));
      // The race name turns red only with the switch on and when the low four bits of the
      // condition code equal 2.
      if (c.nf() && c.s.fillyRaceColour && (run.OSJoken & 0x0F) == 2) st.text = vga::kRed;
      return true;
    case kDerkPrevRaceMark1:
    case kDerkPrevRaceMark2:
    case kDerkPrevRaceMark3: {
      const std::string mark = run.OSRaceMark[static_cast<size_t>(RaceMarkOfItem(item) - 1)].str();
      // A blank first character means that no mark is set. Otherwise the second character carries
      // the colour code and the text shown starts at the third.
      if (mark.empty() || mark[0] == ' ') return true;
      p.text = mark.substr(2, 4);
      if (c.nf() && mark.size() > 1) {
        const int code = CodeCharToInt(mark[1]);
        st.back = CellColorOfCode(code);
        st.text = CellTextColorOfCode(code);
      }
      return true;
    }
    case kDerkPrevCourse:
      if (run.OSKyori == 0) return true;
      p.text = PlaceCodeLetter(run.OSJyoCD.view()) + SJ(u8"･") +
               SurfaceLetterOf(run.OSCourseFlags) + StrFormat("%4.4d", run.OSKyori);
      // Surface 0 is written in blue, 2 and 3 in green; 1 keeps the row's own text colour.
      if (c.nf() && (run.OSCourseFlags & 3) == 0) st.text = vga::kBlue;
      if (c.nf() && (run.OSCourseFlags & 3) >= 2) st.text = vga::kGreen;
      return true;
    case kDerkPrevMargin:
      p.text = TimeDiffText(run.OSNyusen == 1 ? 1 : 0, run.OSTimeSa);
      if (c.nf() && run.OSNyusen == 1) st.back = vga::kYellow;
      return true;
    case kDerkPrevDecisiveMove:
      RunStyleCell(c, run);
      return true;
    case kDerkPrevLast3f:
      if (run.OSAgari == 0 || jump) return true;
      p.text = " " + Last3FText(run.OSAgari);
      RankBack(c, run.OSAgariRank);
      if (c.nf()) {
        // The time is stored in tenths, so 345 is judged as 34.5 seconds. A colour of 0 means
        // none, and the text colour is then left alone.
        if (const Color f = Agari3FColor(run.OSAgari / 10.0); f != 0) st.text = f;
      }
      return true;
    case kDerkPrevPci:
      if (run.OSPci == 0) return true;
      p.text = StrFormat(" %4.1f", run.OSPci / 10.0);
      if (IsGoodLast3F(run.OSSyussoTosu, run.OSNyusen, run.OSAgariRank, run.OSTimeSa, run.OSPci)) {
        p.text += "*";
        if (c.nf()) st.text = vga::kRed;
      } else {
        // No fade test is needed here, since silver is also the text colour DerkCell gives a faded
        // row.
        st.text = vga::kSilver;
      }
      return true;
    case kDerkPrevPci3:
      if (run.OSPci3 < 1) return true;
      // This value is stored in hundredths, unlike the two neighbouring indexes in tenths: 5235
      // reads 52.35.
      p.text = StrFormat("%6.2f", run.OSPci3 / 100.0);
      if (c.nf()) st.back = PciColor(st.back, static_cast<float>(run.OSPci3 / 100.0));
      return true;
    case kDerkPrevRacePci:
      if (run.OSRpci == 0) return true;
      p.text = StrFormat("%5.1f", run.OSRpci / 10.0);
      if (c.nf()) st.back = PciColor(st.back, static_cast<float>(run.OSRpci / 10.0));
      return true;
    case kDerkPrevAve3f: {
      // A distance of exactly 600 would make the divisor below zero, and a missing time would give
      // a meaningless pace.
      if (run.OSTime == 0 || run.OSAgari == 0 || run.OSKyori == 0 || run.OSKyori == 600 || jump)
        return true;
      // Average time per 600 m before the last 600 m. With 945 tenths in all, 345 of them at the
      // end, over 1600 m: 600 * 60 / 1000 = 36.00 seconds. The factor 60 joins the 600 m with the
      // step from tenths to seconds.
      const double v = (run.OSTime - run.OSAgari) * 60.0 / (run.OSKyori - 600);
      p.text = StrFormat("%6.2f", v);
      if (c.nf()) {
        if (const Color f = Agari3FColor(v); f != 0) st.text = f;
      }
      return true;
    }
    case kDerkPrevLast3fRank:
      if (run.OSAgariRank == 0 || jump) return true;
      p.text = StrFormat("%2d", run.OSAgariRank);
      RankBack(c, run.OSAgariRank);
      return true;
    case kDerkPrevWinOdds:
      // Odds of 0.9 or less count as not recorded and leave the cell blank.
      if (run.OSTanOdds > 0.9) p.text = StrFormat("%5.1f", run.OSTanOdds);
      return true;
    case kDerkPrevGoing:
      if (run.OSKyori == 0) return true;
      p.text = std::string(BabaLetter(run.OSBaba));
      if (run.OSBaba == 3 || run.OSBaba == 4) st.text = vga::kBlue;
      return true;
    case kDerkPrevUmaban: {
      const int n = StrToIntZ(run.OSUmaban.view());
      if (n >= 1) p.text = StrFormat("%3d", n);
      // The bracket colours depend on the bracket number alone, so they are set even when the
      // horse number is missing.
      if (c.nf() && run.OSWakuban != 0) {
        st.back = WakuColor(run.OSWakuban);
        st.text = WakuFontColor(run.OSWakuban);
      }
      return true;
    }
    case kDerkPrevWaku:
      if (run.OSWakuban == 0) return true;
      p.text = " " + ZenkakuDigits(run.OSWakuban);
      if (c.nf()) {
        st.back = WakuColor(run.OSWakuban);
        st.text = WakuFontColor(run.OSWakuban);
      }
      return true;
    case kDerkPrevPassing: {
      const uint8_t corners[4] = {run.OSCorner1, run.OSCorner2, run.OSCorner3, run.OSCorner4};
      for (int k = 0; k < 4; ++k) {
        // A corner without a position still takes three blanks, which keeps the later corners in
        // their columns: 0, 0, 5, 3 gives six blanks and then " 5- 3".
        p.text += corners[k] != 0 ? StrFormat("%2d", corners[k]) + (k < 3 ? "-" : "")
                                  : std::string("   ");
      }
      return true;
    }
    case kDerkPrevJockey:
      if (run.OSKisi.KCCode <= 0) return true;
      p.text = std::string(TrimBlanks(run.OSKisi.KCName.view()));
      if (c.nf()) {
        st.text = ShozokuColor(run.OSKisi.KCArea);
        st.back = GetCKColor(run.OSKisi.KCCode, 0, static_cast<int>(st.back));
      }
      return true;
    case kDerkPrevCourseMark:
    case kDerkPrevCourseGroup: {
      const std::string raceId =
          RaceKeyToRaceId(RunRaceKey(run), run.OSMonth.str() + run.OSDay.str());
      const std::string codes = CourseGroupsOfCourse(raceId, run.OSKyori, run.OSTrackCD);
      if (codes.empty()) return true;
      // Item 136 hands over the bare group codes with a flag for the painter, and the fade as a
      // flag of its own; the other item is turned into text here.
      if (item == 136) {
        p.text = codes;
        p.courseGroupLabels = true;
        p.courseGroupGrey = c.faded;
        return true;
      }
      // Each group code takes 4 bytes, so 12 bytes are 3 groups. The text then reads "[3]", the
      // first group's information and ",他2件"; a single group shows its information alone.
      const int n = static_cast<int>(codes.size() / 4);
      if (n > 1) p.text = "[" + std::to_string(n) + "]";
      p.text += CourseGroupInfo(codes.substr(0, 4), 0);
      if (n > 1) p.text += SJ(u8",他") + std::to_string(n - 1) + SJ(u8"件");
      return true;
    }
    case kDerkPrevInterval:
      IntervalCell(c, run.OSKankaku);
      return true;
    case kDerkPrevClass:
      p.text = ClassShortText(run.OSClass, run.OSCourseFlags);
      return true;
    case kDerkPrevClassCode:
      // Both low bits are forced on, so a class value of 16 is shown as 19.
      p.text = StrFormat("%3d", run.OSClass | 3);
      return true;
    case kDerkPrevTrackCode:
      p.text = StrFormat("%3d", run.OSCourseFlags);
      return true;
    case kDerkPrevTrackCodeJv:
      p.text = StrFormat("%3d", run.OSTrackCD);
      return true;
    case kDerkPrevHorseMark1:
    case kDerkPrevHorseMark2:
    case kDerkPrevHorseMark3:
    case kDerkPrevHorseMark4:
    case kDerkPrevHorseMark5:
    case kDerkPrevHorseMark6:
    case kDerkPrevHorseMark7:
    case kDerkPrevHorseMark8: {
      if (StrToIntZ(run.OSUmaban.view()) < 1) return true;
      // Items 193 to 200 become mark sets 1 to 8.
      const int k = item - 192;
      FixedText<2>& mark = prev->OSUmaMark[static_cast<size_t>(k - 1)];
      const int place = StrToIntZ(run.OSJyoCD.view());
      // The mark is fetched only when the run holds none and its place code is 1 to 10. It is
      // stored in the runner's data, so later paints reuse it; a blank result is looked up again
      // at the next paint.
      if (TrimBlanks(mark.view()).empty() && place >= 1 && place <= 10)
        mark = GetUmaMark(RunRunnerKey(run), k);
      p.text = mark.str();
      if (c.nf()) st.text = TextColorOfKind(k);
      return true;
    }
    default:
      // Comment items 39, 41, 42 read their own keys.
      return false;
  }
}

}  // namespace zelq::derk_cell
