// The past runs of a runner's band on the newspaper PDF card: a boxed
// column of five lines, or one line, per run; and the line of VLX values.
#include <string>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_pdf_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "store/race_row_parts.h"
#include "userdata/external_index_format.h"

namespace zelq {

namespace {

// Colours are written $BBGGRR, so the low byte is red: 0xE0E0FF is full red with slightly weaker
// blue and green. None of these tints is 0, the value PdfRunBackground returns for no fill.
constexpr Color kPdfLightRed = 0xE0E0FF, kPdfLightCyan = 0xFFFFC0, kPdfLightGreen = 0xE0FFE0;
constexpr Color kPdfCream = 0xF0FBFF;
// Index values below this limit count as absent; -999995 itself would still be printed.
constexpr int32_t kPdfNoExtIndex = -999995;

// The run to draw (loaded, with its corrected time), or nullptr.
OS_UD* PdfShownRun(RaceCard& card, int n, int k) {
  // CardRun takes the 1-based runner number, while card.runners is 0-based and needs n - 1 below.
  OS_UD* os = CardRun(card, n, k);
  if (os == nullptr || IsEndEntry(*os)) return nullptr;
  // The status has to be read after the load, which works on the same record by reference. Both
  // run drawers depend on this filter: once they hold a pointer they use the fields without
  // testing the status again.
  EnsureRunLoaded(card, card.runners[static_cast<size_t>(n - 1)], *os);
  if (os->OSStatus < 1 || os->OSStatus > 240 || os->OSStatus == kRunRaceMissing) return nullptr;
  return os;
}

// Returns 0 for no background. That is also the code for black, so a run can't be given a black
// fill; the callers test for 0 and skip the fill. Colouring by finish, third place gives light
// green and fourth gives 0.
Color PdfRunBackground(const PdfPageBuilder& b, const OS_UD& os) {
  if (!b.settings().color) return 0;
  if (b.settings().runColoring == PdfCardSettings::kColourByFinish) {
    switch (os.OSKakutei) {
      case kPlaceFirst:
        return kPdfLightRed;
      case kPlaceSecond:
        return kPdfLightCyan;
      case kPlaceThird:
        return kPdfLightGreen;
      default:
        return 0;
    }
  }
  if (b.settings().runColoring == PdfCardSettings::kColourByStyle) {
    switch (os.OSKyakusitu) {
      case kKyakusituNige:
        return kPdfLightRed;
      case kKyakusituSenko:
      case kKyakusituMakuri:
        return kPdfLightCyan;
      case kKyakusituSashi:
        return kPdfLightGreen;
      default:
        return 0;
    }
  }
  return 0;
}

// The passing order: a first corner above 40 (a circled number) skips the
// second corner; 30..40 stopped.
std::string PdfPassingText(const OS_UD& os) {
  // Each corner takes a cell of three bytes, since a circled number or 止 is two bytes in code page
  // 932. Corners 0, 4, 3, 5 give " 4- 3- 5-"; corners 45, 4, 3, 5 start with a circled 5 (45 %
  // 40), drop the 4 and go on with " 3- 5-".
  const int corners[4] = {os.OSCorner1, os.OSCorner2, os.OSCorner3, os.OSCorner4};
  std::string t;
  int next = 1;
  if (corners[0] > 40) {
    t = StrFormat("%2s-", CircledNum(corners[0] % 40).c_str());
    next = 2;
  }
  for (int i = next; i < 4; ++i) {
    const int c = corners[i];
    if (c == 0)
      t += "   ";
    else if (c >= 30 && c <= 40)
      t += SJ(u8"止 ");
    else if (c > 40)
      t += StrFormat("%2s-", CircledNum(c % 40).c_str());
    else
      t += StrFormat("%2d-", c);
  }
  // Three cells make nine bytes, so the limit of eight leaves no room for the dash behind the last
  // corner.
  return FitBytes(t, 8);
}

// Text colours follow the same grouping of styles as the background tints, but an unknown style is
// gray here and the remaining ones are black. Callers pass the result through Ink, which turns it
// black when colour is off.
Color PdfPassingColor(const OS_UD& os) {
  switch (os.OSKyakusitu) {
    case kKyakusituNige:
      return kPdfRed;
    case kKyakusituSenko:
    case kKyakusituMakuri:
      return kPdfBlue;
    case kKyakusituUnknown:
      return kPdfGray;
    default:
      return 0;
  }
}

// The corrected time's text colour (without the screen's colours).
Color PdfHoseiColor(int value) {
  // The tests run from the top down: 100 is red, 97 is blue, 94 is green. Zero would come out
  // green too, so callers check for a positive time first.
  return value >= 100 ? kPdfRed : value >= 95 ? kPdfBlue : kPdfGreen;
}

std::string PdfMeeting(const OS_UD& os) {
  // Places 1 to 10 get the race key text; others show the place name instead, so the width of this
  // text can differ between runs.
  const int place = StrToIntZ(os.OSJyoCD.view());
  if (place >= 1 && place <= 10) return RaceKeyText(RunRaceKey(os), 0);
  return PlaceCodeName(os.OSJyoCD.view());
}

std::string PdfDistance(const PdfPageBuilder& b, const OS_UD& os) {
  const std::string letter(
      SurfaceOrLoopLetter(os.OSCourseFlags, StrToIntZ(os.OSJyoCD.view()), b.settings().trackInOut));
  // The letter is padded to two bytes and the distance to four digits with zeros, so 800 becomes
  // "0800" and four-digit distances keep the field at six bytes.
  return StrFormat("%2s%4.4d", letter.c_str(), os.OSKyori);
}

// True when both races are jump races or neither is. The last-three-furlong time is shown only for
// such runs.
bool PdfSameKind(const RaceCard& card, const OS_UD& os) {
  return ((os.OSCourseFlags & kCourseJump) != 0) == card.jumpRace;
}

std::string PdfHorseMark(const OS_UD& os, int k) {
  return FitBytes(os.OSUmaMark[static_cast<size_t>(k)].view(), 2);
}

// The first- or second-placed horse of the run's race (empty when unknown),
// asked of the run's runner record: the 18-character runner id.
std::string PdfPlacedHorse(const O_UD& runner, const OS_UD& os) {
  const std::string e =
      Store().GetRaceUmaItem(race_row::RunRunnerId(os), runner.OUIndex.UXCode.view(), 0);
  // The number in characters 2 to 9 must be positive for the name behind it to count. The length
  // test comes first because substr throws when its start lies past the end; with exactly ten
  // characters substr(10) is just empty.
  if (e.size() < 10 || StrToIntZ(std::string_view(e).substr(2, 8)) <= 0) return {};
  return KatakanaToHankaku(ZenkakuFieldText(std::string_view(e).substr(10), 36));
}

// External index A of the run with its circled rank; nine blanks without.
std::string PdfRunIndexA(const O_UD& runner, OS_UD& os, int width) {
  int rank = 0, type = 0;
  // The call also fills in the value's type, which the formatter needs, and the rank; rank 0 means
  // that no circled number is added.
  const int32_t v = RunExtIndexValue(runner, os, 0, &rank, &type);
  if (v < kPdfNoExtIndex) return std::string(9, ' ');
  return FormatExtIndexValue(v, type, width) + (rank != 0 ? CircledNum(rank) : std::string());
}

}  // namespace

// Draws one column, 190 units wide, with its left edge at u0. The five text lines stand at f + 1,
// f + 20, f + 39, f + 58 and f + 77, 19 units apart. Steps are painted in the order they are
// added, so the background must come before the texts. Without a run to show, nothing is added.
void DrawPdfDenRunColumn(PdfPageBuilder& b, int n, int k, int u0, int f) {
  RaceCard& card = b.card();
  OS_UD* run = PdfShownRun(card, n, k);
  if (run == nullptr) return;
  OS_UD& os = *run;
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const PdfCardSettings& s = b.settings();
  if (const Color bg = PdfRunBackground(b, os); bg != 0)
    b.Fill(u0 + 1, f - 17, u0 + 190, f + 81, bg);
  b.TextRight(u0 + 136, u0 + 184, f + 1, ChakuMark(os.OSKakutei, os.OSIjyo), 8);
  if (!card.jumpRace) {
    // A run without a corrected time shows " --" uncoloured.
    const bool timed = os.OSHoseiTime > 0;
    // A missing time stays black instead of falling into the green range of PdfHoseiColor.
    Color ink = timed ? b.Ink(PdfHoseiColor(os.OSHoseiTime)) : Color{0};
    // With the screen's colours the value is shown by a filled cell, and the text turns black to
    // stay readable on it. The time is shifted so that the card's base maps to 100: with a base of
    // 90, a time of 97 is looked up as 107.
    if (timed && s.screenTimeColors && s.color) {
      b.Fill(u0 + 144, f + 41, u0 + 182, f + 59,
             HoseiTimeColor(os.OSHoseiTime - card.colourBase + 100, kPdfWhite));
      ink = 0;
    }
    b.TextRight(u0 + 140, u0 + 182, f + 58, Int3TextSp(os.OSHoseiTime), 8, true, ink, 2);
  }
  const std::string time = TimeToCode4(os.OSTime);
  b.Text(u0 + 2, f + 39, time, 8);
  // A weight text under three characters gets one more blank in front, so "55" and "55.5" differ
  // less in where they end.
  const std::string weight(TrimBlanks(KinryoText(os.OSFutan, os.OSMinarai)));
  // The jockey follows the time by its width in points.
  b.Text(u0 + 4 + PdfPageBuilder::WidthUnits(time, 8, true), f + 39,
         std::string(" ").append(FitBytes(TrimBlanks(os.OSKisi.KCName.view()), 6)) +
             (weight.size() < 3 ? " " : "") + weight,
         8, false);
  // Weights of 0 and 999 are not printed; the place stays empty.
  if (os.OSBataiju != 0 && os.OSBataiju != 999) {
    b.TextRight(u0 + 157, u0 + 184, f + 77, std::to_string(os.OSBataiju), 7, false);
  }
  b.Text(u0 + 2, f + 1,
         PdfMeeting(os) +
             StrFormat(" %1d.%1d", StrToIntZ(os.OSMonth.view()), StrToIntZ(os.OSDay.view())) +
             std::string(BabaLetter(os.OSBaba)) + std::to_string(os.OSSyussoTosu) + SJ(u8"ﾄ"),
         8, false);
  // The extra items of the fifth line.
  const std::string diff = TimeDiffText(0, os.OSTimeSa);
  switch (s.runItem) {
    case kPdfRunWinner: {
      // The margin goes before the name when this horse won and after it otherwise. A time
      // difference of -3 or 3 reads "0.3", as the sign is dropped; 9999 means no margin. Without a
      // name the margin is left out as well.
      const std::string name = PdfPlacedHorse(r, os);
      const std::string margin =
          os.OSTimeSa == 9999 ? std::string() : StrFormat("%1.1f", std::abs(os.OSTimeSa) / 10.0);
      if (!name.empty())
        b.Text(u0 + 2, f + 77, os.OSKakutei == 1 ? margin + name : name + margin, 8, false);
      break;
    }
    case kPdfRunRaceMarkPci:
    case kPdfRunRaceMarkHorseMark1:
    case kPdfRunRaceMarkExtIndex: {
      // The box ends at u0 + 38, and the text of these three settings starts at u0 + 42, clear of
      // it.
      PdfMarkBox(b, os.OSRaceMark[0].str(), u0 + 2, f + 60, u0 + 38, f + 78, u0 + 6, f + 74);
      std::string t;
      if (s.runItem == 1) {
        // OSPci is held in tenths, so 523 prints as "52.3". The star or blank after it keeps the
        // time difference at the same place either way.
        t = StrFormat("%4.1f", os.OSPci / 10.0) +
            (IsGoodLast3F(os.OSSyussoTosu, os.OSNyusen, os.OSAgariRank, os.OSTimeSa, os.OSPci)
                 ? "*"
                 : " ") +
            diff;
      } else if (s.runItem == 2) {
        // A blank mark drops its brackets too, so the time difference moves left to the box.
        const std::string m = PdfHorseMark(os, 0);
        t = (TrimBlanks(m).empty() ? std::string() : " [" + m + "]") + diff;
      } else {
        int rank = 0, type = 0;
        const int32_t v = RunExtIndexValue(r, os, 0, &rank, &type);
        if (v >= kPdfNoExtIndex) t = FormatExtIndexValue(v, type, 6);
      }
      b.Text(u0 + 42, f + 77, t, 8, false);
      break;
    }
    case kPdfRunHorseMarks123: {
      std::string t;
      for (int m = 0; m < 3; ++m) {
        // A blank mark is replaced by three blanks, the width of a two-byte mark and its
        // separator, so the other marks hold their places.
        const std::string mark = PdfHorseMark(os, m);
        t += TrimBlanks(mark).empty() ? std::string("   ") : mark + " ";
      }
      b.Text(u0 + 2, f + 77, t + diff, 8, false);
      break;
    }
    case kPdfRunRaceMarks123:
    case kPdfRunRaceMarks12Margin:
      for (int i = 0; i < 3; ++i) {
        // Setting 5 swaps the third box for the time difference, written at u0 + 78, which is
        // where the text of that box would start (6 + 36 * 2).
        if (s.runItem == 5 && i == 2) {
          b.Text(u0 + 78, f + 74, diff, 8, false);
        } else {
          PdfMarkBox(b, os.OSRaceMark[static_cast<size_t>(i)].str(), u0 + 2 + 36 * i, f + 60,
                     u0 + 38 + 36 * i, f + 78, u0 + 6 + 36 * i, f + 74);
        }
      }
      break;
    case kPdfRunExtIndexHorseMark1: {
      const std::string m = PdfHorseMark(os, 0);
      b.Text(u0 + 2, f + 77,
             PdfRunIndexA(r, os, 6) + (TrimBlanks(m).empty() ? std::string() : " " + m), 8, false);
      break;
    }
    default:
      break;
  }
  const int umaban = StrToIntZ(os.OSUmaban.view());
  b.Text(u0 + 134, f + 77, umaban >= 1 ? CircledNum(umaban) : std::string("--"), 8, false);
  b.TextRight(u0 + 146, u0 + 184, f + 39,
              os.OSNinki != 0 ? std::to_string(os.OSNinki) + SJ(u8"人") : "--", 8, false);
  b.TextRight(u0 + 100, u0 + 184, f + 20, PdfDistance(b, os), 8, false, 0, 1);
  b.Text(u0 + 2, f + 20, std::string(TrimBlanks(os.OSRaceName.view())), 8, false);
  // A flat run's closing time is not shown on a jump card, nor the other way round, and 0 means
  // there is no time.
  if (PdfSameKind(card, os) && os.OSAgari != 0) {
    b.Text(
        u0 + 2, f + 58,
        Last3FText(os.OSAgari) + (os.OSAgariRank != 0 ? CircledNum(os.OSAgariRank) : std::string()),
        8, false);
  }
  b.Text(u0 + 60, f + 58, PdfPassingText(os), 8, false, b.Ink(PdfPassingColor(os)));
  // A long gap before a run is marked by a vertical line on the column's edge: the right one in
  // run mode 0, the left one otherwise. Blue starts at the short limit, red at the long one.
  if (os.OSKankaku >= ShortRestWeeks()) {
    const int u = s.runMode == 0 ? u0 + 188 : u0 - 2;
    // 521 is kPdfPastLeft - 2, the left edge of the first column, where no other run stands on the
    // far side; the line is left out there.
    if (u != 521)
      b.Line(u, f - 17, u, f + 82, 2, b.Ink(os.OSKankaku >= LongRestWeeks() ? kPdfRed : kPdfBlue));
  }
}

// Draws the run as a single line of fields from left to right, with baseline a + 1. The order of
// the field calls is the order on paper, and x carries the position from one to the next, so
// adding or widening a field shifts all that follows.
void DrawPdfDenRunLine(PdfPageBuilder& b, int n, int k, int a) {
  RaceCard& card = b.card();
  OS_UD* run = PdfShownRun(card, n, k);
  if (run == nullptr) return;
  OS_UD& os = *run;
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const PdfCardSettings& s = b.settings();
  const int u0 = kPdfPastLeft;
  if (const Color bg = PdfRunBackground(b, os); bg != 0)
    b.Fill(u0 + 1, a - 16, u0 + 950, a + 4, bg);
  int x = u0 + 2;
  // One field after the other; each moves the position by its byte count.
  auto field = [&](const std::string& t, bool blank, bool gothic = false, Color ink = 0,
                   int size = 8) {
    b.Text(x, a + 1, t, size, gothic, ink);
    // A byte counts 9.5 units, rounded up to whole units. The five bytes of "12. 5" advance (95 +
    // 1) / 2 = 48 units, plus 1 for the gap. Since the text isn't measured, fields need the same
    // byte count in every run to line up.
    x += (static_cast<int>(t.size()) * 19 + 1) / 2 + (blank ? 1 : 0);
  };
  field(StrFormat("%2d.%2d", StrToIntZ(os.OSMonth.view()), StrToIntZ(os.OSDay.view())), true);
  // Marks runs at the racecourse of the card's own race: the meeting turns blue, and the corrected
  // time gets a star if the kind of race matches as well.
  const bool here = StrToIntZ(os.OSJyoCD.view()) == card.header.place;
  field(PdfMeeting(os), true, false, here ? b.Ink(kPdfBlue) : Color{0});
  const bool special = Shared().UmaData.WindowFlag.IsOn(1) && (os.OSSyubetu & 0x0F) == 2;
  // The format pads short names to twelve bytes but doesn't cut longer ones, which would push the
  // rest of the line to the right.
  field(StrFormat("%-12s", std::string(TrimBlanks(os.OSRaceName.view())).c_str()), true, false,
        special ? b.Ink(kPdfRed) : Color{0});
  // The jump flag is tested first, so a jump race is green even if its dirt flag is set.
  const Color surface = (os.OSCourseFlags & kCourseJump) != 0   ? kPdfGreen
                        : (os.OSCourseFlags & kCourseDirt) != 0 ? Color{0}
                                                                : kPdfBlue;
  field(PdfDistance(b, os), false, false, b.Ink(surface));
  field(std::string(BabaLetter(os.OSBaba)), false, false,
        os.OSBaba != 1 ? b.Ink(kPdfBlue) : Color{0});
  const int umaban = StrToIntZ(os.OSUmaban.view());
  // The parts without a value are replaced by "--" or four blanks, so the field stays eight bytes
  // for field sizes and popularity ranks of up to two digits.
  field(StrFormat("%2d", os.OSSyussoTosu) + (umaban >= 1 ? CircledNum(umaban) : std::string("--")) +
            (os.OSNinki != 0 ? StrFormat("%2d", os.OSNinki) + SJ(u8"人") : std::string("    ")),
        true);
  Color finish = 0;
  // The finish is coloured as text only when runs have no background colouring.
  if (s.runColoring == 0)
    finish = os.OSKakutei == 1   ? kPdfRed
             : os.OSKakutei == 2 ? kPdfBlue
             : os.OSKakutei == 3 ? kPdfGreen
                                 : 0;
  field(ChakuText(os.OSKakutei, os.OSIjyo), false, !s.WithVlx(), b.Ink(finish));
  // The choice depends on the card and not on the run, so the lines of a runner keep the same
  // columns.
  if (card.jumpRace) {
    field("   ", false, true);
  } else {
    // Keeps the field's left edge for the coloured cell, which has to be added before the text
    // because field both draws and moves x.
    const int start = x;
    Color ink = os.OSHoseiTime > 0 ? b.Ink(PdfHoseiColor(os.OSHoseiTime)) : Color{0};
    if (os.OSHoseiTime > 0 && s.screenTimeColors && s.color) {
      b.Fill(start + 2, a - 16, start + 36, a + 4,
             HoseiTimeColor(os.OSHoseiTime - card.colourBase + 100, kPdfWhite));
      ink = 0;
    }
    field(Int3TextSp(os.OSHoseiTime) + (here && PdfSameKind(card, os) ? "*" : " "), false, true,
          ink);
  }
  field(TimeToCode4(os.OSTime) + TimeDiffText(0, os.OSTimeSa) +
            StrFormat(" %-6s%-4s ", FitBytes(TrimBlanks(os.OSKisi.KCName.view()), 6).c_str(),
                      std::string(TrimBlanks(KinryoText(os.OSFutan, os.OSMinarai))).c_str()),
        false);
  if (PdfSameKind(card, os) && os.OSAgari != 0) {
    const int rank = os.OSAgariRank;
    const Color ink = rank == 1 ? kPdfRed : rank == 2 ? kPdfBlue : rank == 3 ? kPdfGreen : 0;
    field(Last3FText(os.OSAgari) + (!card.jumpRace && rank != 0 ? CircledNum(rank) : std::string()),
          false, false, b.Ink(ink));
  } else {
    // Six blank bytes, counting two for each full-width space, keep the fields behind in place:
    // they advance 57 units.
    field(SJ(u8" 　　 "), false);
  }
  field(PdfPassingText(os), false, false, b.Ink(PdfPassingColor(os)));
  field(os.OSBataiju != 0 && os.OSBataiju != 999 ? StrFormat("%4d", os.OSBataiju)
                                                 : std::string(" ---"),
        true);
  // The extra items.
  const int p = x;
  switch (s.runItem) {
    case kPdfRunWinner:
      // The typeface tells the two cases apart: Mincho when this horse won the run, Gothic when it
      // did not. The margin isn't repeated, as the time difference already follows the time on
      // this line.
      b.Text(p, a + 1, PdfPlacedHorse(r, os), 8, os.OSKakutei != 1);
      break;
    case kPdfRunRaceMarkPci:
    case kPdfRunRaceMarkHorseMark1:
    case kPdfRunRaceMarkExtIndex: {
      PdfMarkBox(b, os.OSRaceMark[0].str(), p, a - 14, p + 36, a + 4, p + 2, a);
      std::string t;
      if (s.runItem == 1) {
        t = StrFormat("%4.1f", os.OSPci / 10.0) +
            (IsGoodLast3F(os.OSSyussoTosu, os.OSNyusen, os.OSAgariRank, os.OSTimeSa, os.OSPci)
                 ? "*"
                 : " ");
      } else if (s.runItem == 2) {
        t = " [" + PdfHorseMark(os, 0) + "]";
      } else {
        int rank = 0, type = 0;
        const int32_t v = RunExtIndexValue(r, os, 0, &rank, &type);
        // Without a value the text stays empty, brackets included.
        if (v >= kPdfNoExtIndex) t = "[" + FormatExtIndexValue(v, type, 5) + "]";
      }
      b.Text(p + 40, a + 1, t, 8, false);
      break;
    }
    case kPdfRunHorseMarks123:
      b.Text(p, a + 1, PdfHorseMark(os, 0) + " " + PdfHorseMark(os, 1) + " " + PdfHorseMark(os, 2),
             8, false);
      break;
    case kPdfRunRaceMarks123:
    case kPdfRunRaceMarks12Margin:
      // Setting 5 draws two boxes here and no margin, which the line has already shown behind the
      // time.
      for (int i = 0; i < (s.runItem == 5 ? 2 : 3); ++i) {
        PdfMarkBox(b, os.OSRaceMark[static_cast<size_t>(i)].str(), p + 36 * i, a - 14,
                   p + 36 * (i + 1), a + 4, p + 2 + 36 * i, a);
      }
      break;
    case kPdfRunExtIndexHorseMark1: {
      const std::string idx = PdfRunIndexA(r, os, 6);
      // An absent index comes back as nine blanks and is printed without brackets, which still
      // keeps the horse mark away from the left edge.
      b.Text(p, a + 1, (TrimBlanks(idx).empty() ? idx : "[" + idx + "]") + PdfHorseMark(os, 0), 8,
             false);
      break;
    }
    default:
      break;
  }
}

void DrawPdfDenVlxLine(PdfPageBuilder& b, int n, int f) {
  RaceCard& card = b.card();
  const PdfCardSettings& s = b.settings();
  O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const int u0 = kPdfPastLeft, v = f + 4;
  // The cream band is 950 units wide, the width of five columns of 190, and is added first so that
  // the coloured cells and texts lie on top of it.
  b.Fill(kPdfPastLeft, f - 18, 1473, f + 12, kPdfCream);
  auto rankInk = [&](int rank) {
    return b.Ink(rank == 1 ? kPdfRed : rank == 2 ? kPdfBlue : rank == 3 ? kPdfGreen : Color{0});
  };
  // A mark of 0 becomes a blank, because a zero byte would end the C string handed to the format.
  const std::string prefix(1, r.OUEntryMark == 0 ? ' ' : r.OUEntryMark);
  b.Text(u0 + 6, v,
         StrFormat("%1s%3d ", prefix.c_str(), r.OUEntryValue) +
             (r.OUEntryRank != 0 ? CircledNum(r.OUEntryRank) : ""),
         9, false, rankInk(r.OUEntryRank));
  for (int c = 1; c <= 5; ++c) {
    const std::string cell(TrimBlanks(VlxCell(card, n, c)));
    const int value = StrToIntZ(cell);
    // Cells are 72 units wide. Cell 1 is filled from u0 + 88 to u0 + 160 with its text at u0 + 96;
    // cell 5 ends at u0 + 448, just before the style at u0 + 456.
    const int x = u0 + 18 * (4 * c + 1) + 6;
    Color ink = 0;
    // Cells without a positive number are still written, but in black and without a fill.
    if (value > 0) {
      ink = b.Ink(PdfHoseiColor(value));
      if (s.screenTimeColors && s.color) {
        b.Fill(u0 + 18 * (4 * c + 1) - 2, f - 18, u0 + 18 * (4 * c + 5) - 2, f + 12,
               HoseiTimeColor(value - card.colourBase + 100, kPdfWhite));
        ink = 0;
      }
    }
    b.Text(x, v, StrFormat("%-4s", cell.c_str()), 9, true, ink);
  }
  // Cell 6 holds a running style instead of a number, so it is compared as text; 逃 and 先 take the
  // red and blue that the passing order uses for front runners and stalkers.
  const std::string style(TrimBlanks(VlxCell(card, n, 6)));
  b.Text(u0 + 456, v, StrFormat("  %-2s", style.c_str()), 9, true,
         b.Ink(style == SJ(u8"逃")   ? kPdfRed
               : style == SJ(u8"先") ? kPdfBlue
                                     : Color{0}));
  // The time is held in hundredths: 9345 prints as "93.45". No positive time leaves the place
  // empty.
  if (r.OUMiningTime > 0) {
    b.Text(u0 + 528, v,
           StrFormat("%8.2f ", r.OUMiningTime / 100.0) +
               (r.OUMiningRank != 0 ? CircledNum(r.OUMiningRank) : ""),
           9, false, rankInk(r.OUMiningRank));
  }
  int rank = 0;
  const int32_t idx = CardExtIndexValue(card, n, 0, &rank);
  // A ranked index is drawn whatever its value; an unranked one must reach the limit.
  if (rank != 0 || idx >= -999996) {
    b.Text(u0 + 672, v,
           FormatExtIndexValue(idx, CardExtSlotData(card, 0).valueType, 7) + " " +
               (rank != 0 ? CircledNum(rank) : std::string()),
           9, false, rankInk(rank));
  }
  // The odds are printed as they are, without the scaling the mining time needs, and are left out
  // unless positive.
  if (r.OUTanOdds > 0) {
    b.Text(u0 + 816, v,
           StrFormat("%6.1f ", r.OUTanOdds) + (r.OUNinki != 0 ? CircledNum(r.OUNinki) : ""), 9,
           false, rankInk(r.OUNinki));
  }
}

}  // namespace zelq
