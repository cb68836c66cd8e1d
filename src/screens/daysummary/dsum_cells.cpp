/*
 * Works out how a cell of the day summary grid looks: text, colours, extra pieces and separator
 * lines. DsumGridCell is the way in; it answers title cells and rows without an entry itself, and
 * otherwise starts from a cell in the row colour. Columns left of LeftCount go to DsumLeftCell,
 * the rest to the function of the current tab, with the tab's columns counted from 1. Those
 * functions fill in the CellPaint they are given, reading the race entry, the switches in
 * DaySummary and the view state in DsumGridState. The cursor marks are added last, on top of
 * whatever the cell became.
 */
#include "screens/daysummary/dsum_cells.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/hosei_time.h"
#include "foundation/mark_colors.h"
#include "foundation/meeting_area.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cell_parts.h"
#include "screens/daysummary/dsum_columns.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/daysummary/dsum_text_parts.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {

using dsum_cell::Rgb;

namespace {

constexpr int kDsumCheckHorseBack = 25;  // [MAIN_WINDOW] WindowFlag: check horses on aqua

// Big-payout mode: a payout below 10,000 yen gives way to a dash.
bool DsumDashed(const DsumGridState& st, std::int32_t pay) { return st.manken && pay < 10000; }

// Two more blanks go in front when amounts are grouped, since the commas widen the amounts in the
// same column.
std::string DsumDash(const DaySummary& d, const char* dash) {
  return (d.IsOn(dsum_flag::kDiv3Keta) ? "  " : "") + std::string(dash);
}

// Index 0 or 1 of the larger of two payouts after a dead heat.
size_t DsumLarger(const std::array<std::int32_t, 2>& pay) { return pay[1] > pay[0] ? 1 : 0; }

// `width` is the width without commas; DsumAmount adds room for them. A dashed payout loses both
// the yen sign and the dead-heat mark, but the caller's dead-heat background stays.
std::string DsumPayText(const DaySummary& d, const DsumGridState& st, std::int32_t pay, int width,
                        const char* dash, bool tied) {
  if (DsumDashed(st, pay)) return DsumDash(d, dash);
  return DsumAmount(pay, width, d.IsOn(dsum_flag::kDiv3Keta)) + (tied ? SJ(u8"同") : SJ(u8"円"));
}

// The smaller number goes first, so {7, 3} and {3, 7} both read 3-7. A zero in either place ends
// up in `a` and means there is no pair, which gives an empty text.
std::string DsumPairText(const DsumPair& p, const char* form) {
  const int a = std::min(p[0], p[1]), b = std::max(p[0], p[1]);
  if (a == 0) return {};
  return StrFormat(form, a, b);
}

void DsumLeftCell(CellPaint& c, const DaySummary& d, const TDsumData& e, int entryIndex, int code, Color row) {
  switch (code) {
    case kDsumLeftPlace: {
      c.text = PlaceName(e.PlaceCode);
      switch (RaceKeyArea(e.RaceKey, d.MeetingKeys)) {
        case MeetingArea::kEastMain: c.style.back = Rgb(255, 255, 128); break;
        case MeetingArea::kWestMain: c.style.back = Rgb(255, 192, 192); break;
        case MeetingArea::kThird: c.style.back = Rgb(192, 255, 255); break;
        default: break;
      }
      break;
    }
    case kDsumLeftRaceNo: c.text = StrFormat("%2d", e.RaceNo); break;
    case kDsumLeftRaceName: c.text = e.ShortName; c.style.text = vga::kMaroon; break;
    case kDsumLeftStartTime:
      if (e.DataKind == '0' || e.DataKind == '9') {
        c.text = e.DataKind == '0' ? SJ(u8"無 効") : SJ(u8"中 止");
        c.style.back = vga::kYellow;
      } else {
        // "1540" becomes "15:40"; a text of fewer than four characters is shown as it is.
        c.text = e.StartTime.size() >= 4 ? e.StartTime.substr(0, 2) + ":" + e.StartTime.substr(2) : e.StartTime;
        c.style.text = vga::kGreen;
      }
      // This runs after the start time has been coloured, so a Win5 leg replaces even the yellow
      // of a void or cancelled race. Win5Legs may be shorter than the entry list, hence the bounds
      // check.
      if (entryIndex < static_cast<int>(d.Win5Legs.size()) && d.Win5Legs[static_cast<size_t>(entryIndex)]) {
        c.style.back = Rgb(255, 192, 255);
      }
      break;
    case kDsumLeftDistance: {
      c.text = std::string(SurfaceLetter(e.CourseFlags)) + StrFormat("%4d", e.Distance);
      if ((e.PlaceCode == 4 || e.PlaceCode == 8 || e.PlaceCode == 9) && (e.CourseFlags & kCourseOuter) != 0) {
        c.text += SJ(u8"外");
      }
      // The low two bits of the flags give the surface: 0 is blue, 2 and 3 are green, 1 stays
      // black.
      const int surface = e.CourseFlags & 3;
      c.style.text = surface == 0 ? vga::kBlue : (surface & 2) != 0 ? vga::kGreen : vga::kBlack;
      break;
    }
    case kDsumLeftGoing:
      if (e.Going != 0) {
        c.text = std::string(BabaLetter(e.Going));
        if (e.Going == 3 || e.Going == 4) c.style.text = vga::kBlue;
      }
      break;
    case kDsumLeftRunners: c.text = StrFormat(" %2d", e.RunnerCount); break;
    case kDsumLeftRaceMark1: case kDsumLeftRaceMark2: case kDsumLeftRaceMark3: {
      const std::string& m = e.RaceMarks[static_cast<size_t>(code - kDsumLeftRaceMark1)];
      // Character 0 is blank when there is no mark, character 1 is the colour code and the four
      // bytes from index 2 are the label. A text shorter than six would not hold the whole label
      // and is passed over.
      if (m.size() >= 6 && m[0] != ' ') {
        c.text = m.substr(2, 4);
        const int colour = CodeCharToInt(static_cast<CodeChar>(m[1]));
        c.style.back = CellColorOfCode(colour);
        c.style.text = CellTextColorOfCode(colour);
      }
      break;
    }
    case kDsumLeftWinShareSD:
      // The value is stored as a fraction and shown as a percentage: 0.1234 reads 12.34. Zero
      // leaves the cell blank.
      if (e.WinShareSD > 0) c.text = StrFormat("%6.2f", e.WinShareSD * 100);
      break;
    case kDsumLeftCourseMark: case kDsumLeftCourseMarkS: {
      // The labels are drawn by the grid; the cell carries the group codes.
      const std::string groups = CourseGroupsOfCourse(
          d.DayDate + PartText(e.RaceKey, race_key::Place), e.Distance, e.TrackCode);
      if (!groups.empty()) c.text = groups, c.style.draw = CellDraw::kNone;
      break;
    }
    case kDsumLeftResultKind: {
      struct State {
        char kind;
        const char8_t* text;
        Color back;
        Color font;
      };
      static const State kStates[] = {{'0', u8"削", vga::kRed, vga::kWhite},
                                      {'1', u8"木", vga::kSilver, vga::kBlack},
                                      {'2', u8"出", vga::kSilver, vga::kBlack},
                                      {'3', u8"３", Rgb(255, 255, 128), vga::kBlack},
                                      {'4', u8"５", Rgb(128, 255, 128), vga::kBlack},
                                      {'5', u8"成", Rgb(128, 255, 128), vga::kBlack},
                                      {'6', u8"確", Rgb(192, 255, 255), vga::kBlack},
                                      {'7', u8"確", row, vga::kBlack},
                                      {'9', u8"止", vga::kYellow, vga::kBlack}};
      if (e.ResultKind == '\0' || e.ResultKind == ' ') break;
      bool known = false;
      for (const State& s : kStates) {
        if (s.kind == e.ResultKind) {
          c.text = detail::SjisFromU8(s.text);
          c.style.back = s.back;
          c.style.text = s.font;
          known = true;
        }
      }
      // A kind that is missing from the table is shown as "?" and its character on yellow, so that
      // new data stands out instead of vanishing. Blank and NUL have already left the case above.
      if (!known) {
        c.text = std::string("?") + e.ResultKind;
        c.style.back = vga::kYellow;
      }
      break;
    }
    default: break;
  }
  // These are raw item codes, not the named constants used in the switch, so renumbering the left
  // items means changing this line as well.
  c.buttonFaceLine = (code >= 7 && code <= 10) || code == 13;
}

void DsumPayoutTab0(CellPaint& c, const DaySummary& d, const DsumGridState& st, const TDsumData& e, int col) {
  const bool g = d.IsOn(dsum_flag::kDiv3Keta);
  switch (col) {
    case kDsumPay1Order:
      // Order counts from 1, and the tie flag belongs to the later of two places. With 7, 3, 12,
      // 1, 9 and TieFlags[2] set the text is " 7= 3-12- 1- 9". A missing place becomes two blanks,
      // so the later ones keep their position.
      for (int n = 1; n <= 5; ++n) {
        c.text += e.Order[static_cast<size_t>(n)] != 0 ? StrFormat("%2d", e.Order[static_cast<size_t>(n)]) : "  ";
        if (n < 5) c.text += e.TieFlags[static_cast<size_t>(n + 1)] != 0 ? "=" : "-";
      }
      c.groupLine = true;
      c.buttonFaceLine = true;
      break;
    case kDsumPay1Win:
      if (e.WinPay[0] > 0) {
        c.style.text = vga::kRed;
        const bool tied = e.WinPay[1] > 0;
        // After a dead heat the higher payout is shown together with its own horse: payouts of 350
        // and 420 pick index 1. Equal payouts keep the first.
        const size_t i = tied ? DsumLarger(e.WinPay) : 0;
        c.text = StrFormat(" %2d", e.WinHorses[i]) + DsumPayText(d, st, e.WinPay[i], 6, "     -", tied);
        if (tied) c.style.back = vga::kAqua;
      }
      c.groupLine = true;
      break;
    case kDsumPay1Place:
      // Three payouts fit in the cell and the loop stops at the first zero. A fourth payout is not
      // printed; it only adds the dead-heat mark and the aqua background to the third.
      for (size_t i = 0; i < 3 && e.PlacePay[i] > 0; ++i) {
        const bool tiedThird = i == 2 && e.PlacePay[3] > 0;
        if (DsumDashed(st, e.PlacePay[i])) {
          c.text += DsumDash(d, "    -   ");
        } else {
          c.text += " " + DsumAmount(e.PlacePay[i], 5, g) + SJ(u8"円");
        }
        if (tiedThird) {
          c.text += SJ(u8"同");
          c.style.back = vga::kAqua;
        }
      }
      break;
    case kDsumPay1Bracket: case kDsumPay1Quinella: {
      // Bracket and quinella differ only in source, colour and number width: brackets take one
      // digit, horse numbers two.
      const bool waku = col == kDsumPay1Bracket;
      const std::array<std::int32_t, 2>& pay = waku ? e.WakuPay : e.UmarenPay;
      const std::array<DsumPair, 2>& pairs = waku ? e.WakuPairs : e.UmarenPairs;
      if (pay[0] > 0) {
        c.style.text = waku ? vga::kGreen : vga::kMaroon;
        const bool tied = pay[1] > 0;
        const size_t i = tied ? DsumLarger(pay) : 0;
        c.text = DsumPairText(pairs[i], waku ? "%1d-%1d " : " %2d-%2d ") +
                 DsumPayText(d, st, pay[i], 6, "     -", tied);
        if (tied) c.style.back = vga::kAqua;
      }
      break;
    }
    default: break;
  }
}

void DsumPayoutTab1(CellPaint& c, const DaySummary& d, const DsumGridState& st, const TDsumData& e, int col,
                    Color row) {
  const bool g = d.IsOn(dsum_flag::kDiv3Keta);
  // The set is a copy, so sorting leaves the entry as it was. For the trio {9, 2, 5} reads 2-5-9,
  // as its order carries no meaning; the trifecta keeps 9-2-5. If any of the three numbers is zero
  // a single blank stands in for the set.
  auto triple = [](DsumTriple t, bool sorted) {
    if (t[0] == 0 || t[1] == 0 || t[2] == 0) return std::string(" ");
    if (sorted) std::sort(t.begin(), t.end());
    return StrFormat(" %2d-%2d-%2d ", t[0], t[1], t[2]);
  };
  switch (col) {
    case kDsumPay2FirstNinki: case kDsumPay2SecondNinki: case kDsumPay2ThirdNinki:
      dsum_cell::Popularity(c, e.TopWinPop[static_cast<size_t>(col - kDsumPay2FirstNinki)], row, 2);
      break;
    case kDsumPay2Exacta:
      if (e.UmatanPay[0] > 0) {
        c.style.text = vga::kMaroon;
        // Here the first pair is always the one shown; a second payout just adds the mark and the
        // background. The trio and trifecta below work the same way.
        const bool tied = e.UmatanPay[1] > 0;
        c.text = StrFormat(" %2d-%2d ", e.UmatanPairs[0][0], e.UmatanPairs[0][1]) +
                 DsumPayText(d, st, e.UmatanPay[0], 7, "      -", tied);
        if (tied) c.style.back = vga::kAqua;
      }
      break;
    case kDsumPay2Trio: case kDsumPay2Trifecta: {
      const bool trio = col == kDsumPay2Trio;
      const std::array<std::int32_t, 2>& pay = trio ? e.SanpukuPay : e.SantanPay;
      if (pay[0] > 0) {
        c.style.text = trio ? vga::kBlue : vga::kGreen;
        const bool tied = pay[1] > 0;
        c.text = triple(trio ? e.SanpukuSets[0] : e.SantanSets[0], trio) +
                 DsumPayText(d, st, pay[0], 7, "      -", tied);
        if (tied) c.style.back = vga::kAqua;
      }
      break;
    }
    case kDsumPay2Wide:
      if (e.WidePay[0] > 0) {
        // As with the place payouts, a fourth wide payout shows up only as a mark on the third.
        for (size_t i = 0; i < 3 && e.WidePay[i] > 0; ++i) {
          c.text += DsumDashed(st, e.WidePay[i]) ? DsumDash(d, "     -   ")
                                                 : DsumAmount(e.WidePay[i], 6, g) + SJ(u8"円");
          if (i == 2 && e.WidePay[3] > 0) {
            c.text += SJ(u8"同");
            c.style.back = vga::kAqua;
          }
        }
      }
      break;
    default: break;
  }
  c.groupLine = col == kDsumPay2FirstNinki || col == kDsumPay2Exacta;
}

// "%4.1f-" pieces of a lap sum, put in front or behind.
std::string DsumTenths(int t) { return StrFormat("%4.1f-", t / 10.0); }
// Pieces from DsumTenths end in a dash so that they can simply be joined; this takes the last one
// off: "34.8-46.8-" becomes "34.8-46.8". An empty text stays empty.
std::string DsumWithoutLastDash(std::string s) {
  if (!s.empty() && s.back() == '-') s.pop_back();
  return s;
}

void DsumPaceTab5(CellPaint& c, const TDsumData& e, int col, Color row) {
  const bool jump = (e.CourseFlags & kCourseJump) != 0;
  // An index outside 0 to 24 reads as a lap of 0. The sums below rely on that, since short or odd
  // distances can lead them past either end of the lap table.
  const auto lap = [&](int i) { return i >= 0 && i < 25 ? static_cast<int>(e.Laps[static_cast<size_t>(i)]) : 0; };
  switch (col) {
    case kDsumPassFirstCorners: case kDsumPassSecondCorners: case kDsumPassThirdCorners: {
      // Columns 1, 3 and 5 give finishers 0, 1 and 2; the style columns 2, 4 and 6 map to the same
      // three by (col - 2) / 2. Order is indexed one higher because it counts from 1.
      const size_t k = static_cast<size_t>((col - 1) / 2);
      if (e.Order[k + 1] == 0) break;
      for (int corner = 0; corner < 4; ++corner) {
        const int p = e.TopCorners[k][static_cast<size_t>(corner)];
        c.text += p != 0 ? StrFormat("%2d-", p) : std::string("  -");
      }
      // Four corners make four pieces of three characters, and cutting at 11 drops the last dash.
      // Positions 0, 0, 5, 3 read "  -  - 5- 3".
      c.text = c.text.substr(0, 11);
      break;
    }
    case kDsumPassFirstStyle: case kDsumPassSecondStyle: case kDsumPassThirdStyle: {
      const size_t k = static_cast<size_t>((col - 2) / 2);
      c.text = SJ(u8"　");
      // Without a finisher or a last-corner position no style can be worked out, and the
      // full-width blank set above remains.
      if (e.Order[k + 1] == 0 || e.TopCorners[k][3] == 0) break;
      const int s = CalcKyakusitu(e.TopCorners[k][1], e.TopCorners[k][2], e.TopCorners[k][3], e.RunnerCount);
      static const std::string kStyles = SJ(u8"逃先差追マ他");
      // Each style letter takes two bytes in code page 932, so letter s starts at byte s * 2. The
      // clamp keeps the cut inside the string whatever CalcKyakusitu returns. The popularity
      // follows the letter.
      c.text = kStyles.substr(static_cast<size_t>(std::clamp(s, 0, 5)) * 2, 2) + StrFormat("%2d", e.TopWinPop[k]);
      const Color backs[5] = {vga::kRed, vga::kYellow, vga::kAqua, vga::kLime, vga::kBlue};
      if (s >= 0 && s <= 4) c.style.back = backs[s];
      if (s == 0 || s == 4) c.style.text = vga::kWhite;
      break;
    }
    case kDsumPassFrontTimes: {
      // Running sums from the start: the first piece covers laps 0 to 2, and each further one adds
      // a lap, up to lap 5. Laps of 12.3, 11.0, 11.5 and 12.0 seconds read "34.8-46.8" when the
      // next lap is 0.
      int t = lap(0) + lap(1);
      for (int i = 2; i <= 5 && lap(i) != 0; ++i) {
        t += lap(i);
        c.text += DsumTenths(t);
      }
      c.text = DsumWithoutLastDash(c.text);
      break;
    }
    case kDsumPassLastTimes: {
      if (jump) break;
      // The distance is rounded to whole 200 m laps, and n is the third lap from the end. 1600 m
      // gives 8 laps and n = 5, so laps 6 and 7 are summed in advance and the loop adds laps 5, 4,
      // 3 and 2. Each sum goes in front, which puts the longest at the left and the last three
      // laps at the right.
      int n = (e.Distance + 100) / 200 - 3;
      int t = lap(n + 1) + lap(n + 2);
      for (int times = 0; times < 4 && n >= 0 && lap(n) != 0; ++times, --n) {
        t += lap(n);
        c.text = DsumTenths(t) + c.text;
      }
      c.text = DsumWithoutLastDash(c.text);
      c.style.text = vga::kBlue;
      break;
    }
    case kDsumPassLast3FLaps: {
      if (jump) break;
      const int last = (e.Distance + 100) / 200 - 1;
      // These are single laps, not sums. Walking back from the last one and putting each in front
      // leaves them in running order; for 1600 m they are laps 5, 6 and 7.
      for (int i = last; i > last - 3 && i >= 0; --i) c.text = DsumTenths(lap(i)) + c.text;
      c.text = DsumWithoutLastDash(c.text);
      c.style.text = vga::kRed;
      break;
    }
    case kDsumPassWinnerTime: if (e.WinnerTime != 0) c.text = TimeToText(e.WinnerTime); break;
    case kDsumPassWinner3F:
      if (e.WinnerLast3F != 0) {
        c.text = StrFormat("%5.1f", e.WinnerLast3F / 10.0);
        // A jump race gets plain silver instead of a colour by rank.
        if (jump) {
          c.style.back = vga::kSilver;
        } else {
          c.style.back = Top3Color(e.WinnerLast3FRank, row, 0);
        }
      }
      break;
    case kDsumPassRpci:
      if (e.Rpci > 0) {
        // Stored in tenths: 512 is shown as 51.2, and the colour is chosen from that same value.
        c.text = StrFormat("%5.1f", e.Rpci / 10.0);
        c.style.back = PciColor(row, static_cast<float>(e.Rpci / 10.0));
      }
      break;
    default: break;
  }
  c.groupLine = col == kDsumPassFirstCorners || col == kDsumPassSecondCorners || col == kDsumPassThirdCorners ||
                col == kDsumPassFrontTimes || col == kDsumPassLastTimes || col == kDsumPassLast3FLaps ||
                col == kDsumPassWinnerTime || col == kDsumPassRpci;
  c.buttonFaceLine = col == kDsumPassWinner3F;
}

// Draws one finisher's marks side by side, one piece per mark set, because each set has its own
// text colour. `sets` holds set numbers from 1, while TopMarks counts from 0. With a unit of 8 the
// pieces start at 2, 18 and 34.
void DsumMarks(CellPaint& c, const TDsumData& e, size_t k, const std::vector<int>& sets, int unit) {
  int left = 2;
  for (const int s : sets) {
    std::string m = e.TopMarks[k][static_cast<size_t>(s - 1)];
    while (m.size() < 2) m += ' ';
    CellPiece p;
    p.left = left;
    p.text = m;
    p.textColor = TextColorOfKind(s);
    c.pieces.push_back(p);
    left += 2 * unit;
  }
  // The marks live in the pieces alone, so the normal drawing of the cell text is switched off.
  c.style.draw = CellDraw::kNone;
}

// Twelve columns: 1 to 6 without and 7 to 12 with the `dam` flag, each half alternating name and
// popularity for finishers 0 to 2. Column 9 is the name for finisher 1, since (8 % 6) / 2 = 1, and
// column 10 is that horse's popularity.
void DsumSireCell(CellPaint& c, DaySummary& d, const DsumGridState& st, TDsumData& e, int col, Color row) {
  const bool dam = col >= 7;
  const size_t k = static_cast<size_t>(((col - 1) % 6) / 2);
  if ((col - 1) % 2 == 1) {
    const size_t finisher = static_cast<size_t>(((col - 2) % 6) / 2);
    // A missing finisher is passed on as popularity 0, which Popularity leaves blank; mode -1
    // keeps the row colour.
    dsum_cell::Popularity(c, e.Order[finisher + 1] != 0 ? e.TopWinPop[finisher] : 0, row, -1);
    c.buttonFaceLine = true;
    return;
  }
  c.groupLine = col == 1 || col == 7;
  c.buttonFaceLine = !c.groupLine;
  if (e.Order[k + 1] == 0) return;
  const std::string& name = dsum_text::SireName(e, k, dam);
  (void)d;
  if (st.typeName) {
    // Types above 98 stand for a name that is not on the check list. Only the text changes in this
    // mode; the colours below still go by the name itself.
    const int type = CheckKettoType(name);
    c.text = type > 98 ? SJ(u8"(チェック無し)") : CheckTypeName(type, "Type");
  } else {
    c.text = name;
  }
  // An empty hiSire means that nothing is highlighted; without that test it would match entries
  // whose name is empty. The highlight takes the place of the check colour.
  if (!st.hiSire.empty() && name == st.hiSire) {
    c.style.back = vga::kRed;
    c.style.text = vga::kWhite;
  } else {
    c.style.back = CheckKettoColorOr(name, static_cast<int>(row));
  }
}

void DsumWinnerTab6(CellPaint& c, DaySummary& d, const DsumGridState& st, const TDsumData& e, int col, Color row) {
  const bool g = d.IsOn(dsum_flag::kDiv3Keta);
  const bool has = e.HasResult();
  switch (col) {
    // HorseName looks up the column width by grid column, so the tab column is turned back: with
    // five left columns, tab column 1 is grid column 5.
    case kDsumWinName: dsum_cell::HorseName(c, e, 0, st, d.LeftCount + col - 1); break;
    case kDsumWinSexAge:
      if (has) {
        // The age is taken for the year of the shown day, passed as its last two digits, and not
        // for today.
        const std::string yy = d.DayDate.size() >= 4 ? d.DayDate.substr(2, 2) : std::string();
        c.text = SexAgeText(e.TopHorses[0].UXSex, UmaAgeAtYear(e.TopHorses[0].UXCode.view(), yy));
        c.style.text = SexFontColor(e.TopHorses[0].UXSex);
      }
      break;
    case kDsumWinTime: if (has && e.WinnerTime != 0) c.text = TimeToText(e.WinnerTime); break;
    case kDsumWinLast3F:
      if (e.WinnerLast3F != 0) {
        c.text = StrFormat("%4.1f", e.WinnerLast3F / 10.0);
        c.style.back = (e.CourseFlags & kCourseJump) != 0 ? vga::kSilver : Top3Color(e.WinnerLast3FRank, row, 0);
      }
      break;
    case kDsumWinJockey: dsum_cell::Person(c, e, 0, true, st); break;
    case kDsumWinTrainer: dsum_cell::Person(c, e, 0, false, st); break;
    case kDsumWinPay:
      // The payout is shown only if it belongs to the horse in this row, the first in the
      // finishing order. After a dead heat it stays with that horse, even when the other one paid
      // more.
      if (e.WinPay[0] > 0 && e.WinHorses[0] == e.Order[1]) {
        const bool tied = e.WinPay[1] > 0;
        c.text = DsumAmount(e.WinPay[0], 6, g) + (tied ? SJ(u8"同") : SJ(u8"円"));
        if (tied) c.style.back = vga::kAqua;
      }
      break;
    case kDsumWinNinki: if (has) dsum_cell::Popularity(c, e.TopWinPop[0], row, 0); break;
    case kDsumWinHosei: case kDsumWinHoseiPlain:
      if (e.WinnerTime != 0 && e.StandardTime != 0) {
        const int hosei = CalcHoseiTimeRaw(e.StandardTime, e.WinnerTime, 0, e.ClassCode, e.CourseFlags, e.Distance,
                                           e.RaceKind);
        const int mode = HoseiModeSetting();
        // The plain column repeats the corrected figure in modes 2 and 3. Otherwise it is 100 plus
        // the difference to the standard: 950 against a winner's 943 gives 107, so faster means
        // higher. Results outside 1 to 999 leave the cell blank.
        const int v = col == kDsumWinHosei || mode == 2 || mode == 3 ? hosei : 100 + e.StandardTime - e.WinnerTime;
        if (v > 0 && v < 1000) {
          c.text = Int3TextSp(v);
          if (col == kDsumWinHosei) c.style.back = HoseiTimeColor(v, row);
          else c.style.text = vga::kRed;
        }
      }
      break;
    default:
      // The mark columns are handled as one range, so kDsumWinMark1 to kDsumWinMark8 must stay
      // consecutive: the offset from the first one picks the mark set.
      if (col >= kDsumWinMark1 && col <= kDsumWinMark8 && has) {
        const int set = col - kDsumWinMark1 + 1;
        c.text = e.TopMarks[0][static_cast<size_t>(set - 1)];
        c.style.text = TextColorOfKind(set);
      }
      break;
  }
  c.groupLine = col == kDsumWinMark1 || col == kDsumWinHosei;
  c.buttonFaceLine =
      col == kDsumWinName || (col > kDsumWinMark1 && col <= kDsumWinMark8) || col == kDsumWinHoseiPlain;
}

}  // namespace

namespace dsum_cell {

CellPaint OnRow(Color row) {
  CellPaint c;
  c.style.back = row;
  c.style.text = vga::kBlack;
  return c;
}

// Popularity 0 means unknown and leaves the cell untouched. With a negative mode the number is
// written but the background is kept.
void Popularity(CellPaint& c, int pop, Color row, int mode) {
  if (pop == 0) return;
  c.text = StrFormat("%2d", pop);
  if (mode >= 0) c.style.back = Top3Color(static_cast<std::uint8_t>(pop), row, static_cast<std::uint8_t>(mode));
}

void HorseName(CellPaint& c, const TDsumData& e, int k, const DsumGridState& st, int col) {
  if (e.Order[static_cast<size_t>(k + 1)] == 0) return;
  const UmaIndexEntry& h = e.TopHorses[static_cast<size_t>(k)];
  // A horse without a mark gets a blank in its place, so that the names still line up.
  c.text = (h.UXMark == '\0' ? std::string(" ") : std::string(1, h.UXMark)) + std::string(h.UXName.view());
  c.style.text = vga::kMaroon;
  c.style.font = CellFont::kUiGothic;
  const std::string_view key = h.UXCode.view();
  if (CheckHorses().FindCheckHorse(key) < 0) return;
  if (Shared().MainWindow.WindowFlag.IsOn(kDsumCheckHorseBack)) c.style.back = Rgb(128, 255, 255);
  const int type = CheckHorses().CheckHorseType(key);
  // The aqua background does not depend on the type, but the badge does. It also needs the
  // column's width, so a column not covered by st.widths goes without one.
  if (type < 0 || col < 0 || col >= static_cast<int>(st.widths.size())) return;
  const int w = st.widths[static_cast<size_t>(col)];
  CellPiece badge;
  // The badge is placed from the right edge: a width of 120 puts the box at 101 and its label at
  // 102. Columns narrower than that start at 0 instead of going negative.
  badge.left = std::max(0, w - 19);
  badge.right = -2;
  badge.top = 0;
  badge.fill = true;
  badge.rounded = true;
  badge.back = CheckHorseList::CheckHorseTypeColor(type);
  c.pieces.push_back(badge);
  CellPiece title;
  title.left = std::max(0, w - 18);
  title.top = 1;
  title.text = CheckHorseList::CheckHorseTypeName(type);
  title.textColor = CheckHorseList::CheckHorseTypeFontColor(type);
  c.pieces.push_back(title);
}

void Person(CellPaint& c, const TDsumData& e, int k, bool jockey, const DsumGridState& st) {
  if (e.Order[static_cast<size_t>(k + 1)] == 0) return;
  const KCRecord& r = jockey ? e.Jockeys[static_cast<size_t>(k)] : e.Trainers[static_cast<size_t>(k)];
  c.text = jockey ? std::string(r.KCName.view()) : std::string(ShozokuMark(r.KCArea)) + std::string(r.KCName.view());
  c.style.text = ShozokuColor(r.KCArea);
  c.style.back = GetCKColor(r.KCCode, jockey ? 0 : 1, static_cast<int>(c.style.back));
  // This comes after the list colours, so a highlighted person turns red whatever GetCKColor gave.
  // A code of 0 in hiKisi or hiChok means that no one is highlighted.
  if ((jockey && st.hiKisi > 0 && r.KCCode == st.hiKisi) || (!jockey && st.hiChok > 0 && r.KCCode == st.hiChok)) {
    c.style.back = vga::kRed;
    c.style.text = vga::kWhite;
  }
}

}  // namespace dsum_cell

// Right-aligns an amount without ever cutting it. Grouping widens the field by one character per
// possible comma: width 6 becomes 7, so 12340 reads " 12,340", and width 7 becomes 9. The commas
// are set on the absolute value and the minus sign is put in front afterwards.
std::string DsumAmount(long long value, int width, bool grouped) {
  if (!grouped) {
    std::string t = std::to_string(value);
    return t.size() >= static_cast<size_t>(width) ? t : std::string(static_cast<size_t>(width) - t.size(), ' ') + t;
  }
  std::string t = Int64ToCommaStr(value < 0 ? -value : value);
  if (value < 0) t = "-" + t;
  const size_t w = static_cast<size_t>(width + (width - 1) / 3);
  return t.size() >= w ? t : std::string(w - t.size(), ' ') + t;
}

CellPaint DsumGridCell(DaySummary& d, const DsumGridState& st, int col, int row) {
  if (row == 0) {
    CellPaint c;
    c.style.back = vga::kBlue;
    c.style.text = vga::kWhite;
    c.text = col < d.LeftCount ? DsumLeftTitle(d.LeftItemAt(col)) : DsumTabTitle(d, st.tab, col - d.LeftCount + 1);
    return c;
  }
  const TDsumData* ce = d.RowEntry(row);
  // Rows without an entry leave here, before the row number is used as an index into DisplayList
  // below.
  if (ce == nullptr) {
    CellPaint c;
    c.skip = true;
    return c;
  }
  // Row 1 is the first data row, hence the -1. The entry is then fetched again as a writable
  // reference, which DsumSireCell asks for.
  const int entryIndex = d.DisplayList[static_cast<size_t>(row - 1)];
  TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const Color rowColor = GridBgColor(d.IsOn(dsum_flag::kStripe) && row % 2 == 0);
  CellPaint c = dsum_cell::OnRow(rowColor);
  if (col < d.LeftCount) {
    DsumLeftCell(c, d, e, entryIndex, d.LeftItemAt(col), rowColor);
  } else {
    const int tc = col - d.LeftCount + 1;
    switch (st.tab) {
      case kDsumTabPayouts1: DsumPayoutTab0(c, d, st, e, tc); break;
      case kDsumTabPayouts2: DsumPayoutTab1(c, d, st, e, tc, rowColor); break;
      case kDsumTabTop3: {
        // Four columns per finisher: tab column 6 gives finisher 1 and remainder 1.
        const size_t k = static_cast<size_t>((tc - 1) / 4);
        switch ((tc - 1) % 4) {
          case kDsumTop3Marks: {
            if (e.Order[k + 1] == 0) break;
            // Set 1 is always drawn and sets 2 to 4 only when in use, so the marks close up
            // without gaps. The font size is held at 1 or more below; at 0 they would all land on
            // the same spot.
            std::vector<int> sets = {1};
            for (int s = 2; s <= 4; ++s) {
              if (DaySummary::MarkSetInUse(s)) sets.push_back(s);
            }
            DsumMarks(c, e, k, sets, std::max(1, Vlm().GridFontSize(0)));
            c.groupLine = true;
            break;
          }
          case kDsumTop3Horse:
            dsum_cell::HorseName(c, e, static_cast<int>(k), st, col);
            c.buttonFaceLine = true;
            break;
          case kDsumTop3Ninki:
            if (e.Order[k + 1] != 0) dsum_cell::Popularity(c, e.TopWinPop[k], rowColor, 2);
            break;
          default:
            if (e.Order[k + 1] != 0 && e.TopWinOdds[k] > 0) c.text = StrFormat("%5.1f", e.TopWinOdds[k] / 10.0);
            break;
        }
        break;
      }
      case kDsumTabPeople: {
        // Odd columns name a person and even ones give the popularity of that person's horse.
        // Columns 1 to 6 are jockeys, 7 to 12 trainers, and % 3 starts the finishers over: columns
        // 9 and 10 both belong to finisher 1.
        if (tc % 2 == 0) {
          const size_t k = static_cast<size_t>(((tc - 2) / 2) % 3);
          if (e.Order[k + 1] != 0) dsum_cell::Popularity(c, e.TopWinPop[k], rowColor, -1);
        } else {
          const int k = ((tc - 1) / 2) % 3;
          dsum_cell::Person(c, e, k, tc < 7, st);
        }
        c.groupLine = tc == 1 || tc == 7;
        c.buttonFaceLine = tc == 3 || tc == 5 || tc == 9 || tc == 11;
        break;
      }
      case kDsumTabSires: DsumSireCell(c, d, st, e, tc, rowColor); break;
      case kDsumTabPassing: DsumPaceTab5(c, e, tc, rowColor); break;
      case kDsumTabWinner: DsumWinnerTab6(c, d, st, e, tc, rowColor); break;
      default: dsum_cell::ListTabCell(c, d, st, e, entryIndex, row, tc, rowColor); break;
    }
  }
  // Title cells and skipped rows have already returned, so neither mark can appear on them. The
  // underline runs along the whole current row; the frame needs the focus and the exact cell.
  c.underline = d.IsOn(dsum_flag::kLineCursor) && row == st.currentRow;
  c.focusFrame = st.focused && row == st.currentRow && col == st.currentCol;
  return c;
}

// `h` is used directly as an index into the entry's per-horse arrays, so the caller must keep it
// in their range. Items 13 to 16 map to external indexes 0 to 3, so item 15 reads index 2. An item
// not listed here gives 0.
int DsumExtraItemValue(DaySummary& d, int entryIndex, int h, int item) {
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const size_t hs = static_cast<size_t>(h);
  int v = 0;
  if (item == 1) v = h;
  else if (item == 2) v = e.WinPop[hs];
  else if (item == 3) v = e.PlacePop[hs];
  else if (item == 4) v = e.FinishPos[hs];
  else if (item >= 13 && item <= 16) d.GetExtIndexValue(entryIndex, h, &v, item - 13);
  else if (item == 17) v = DsumMiningRank(e, d.DayDate, h);
  else if (item == 18) v = DsumMatchRank(e, d.DayDate, h);
  return v;
}

}  // namespace zelq
