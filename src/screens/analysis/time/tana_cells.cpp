/*
 * Turns one race row and an item number into what the race list shows in that cell: text, font and
 * back colours, or a run of separately coloured pieces. TanaCellOf is the centre, with one case
 * per item or group of items, and it draws on the smaller functions for values that need working
 * out. Some of those, such as TanaSplitOf, TanaLapIndexOf, TanaHosei9 and TanaStylePieces, also
 * feed the CSV output, so a change to them shows in both places. Race times and laps are whole
 * tenths of a second, and arrival slots count from 1 to 3. Settings reach the cells through
 * TanaCellContext, which TanaSettingsContext starts and the caller can complete.
 */
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/hosei_time.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "screens/analysis/time/tana_commands.h"
#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_list.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Standard colours ($BBGGRR).
constexpr Color kTanaWhite = 0xFFFFFF, kTanaRed = 0x0000FF, kTanaBlue = 0xFF0000,
                kTanaMaroon = 0x000080, kTanaAqua = 0xFFFF00, kTanaYellow = 0x00FFFF,
                kTanaLime = 0x00FF00, kTanaSilver = 0xC0C0C0;

// Tests only the two low bits of Flags, so any higher bit that is set does not change the answer.
// It decides the blue font of the surface and distance cells.
bool TanaTurf(const TanaRec& r) { return (r.Flags & 3) == 0; }

// 345 becomes "34.5" and 5 becomes " 0.5". A 0 is printed as " 0.0", not left blank.
std::string TanaTenths1(int tenths) { return StrFormat("%4.1f", tenths / 10.0); }

// "%2d" of each value, two blanks for 0, joined by "-".
std::string TanaJoined2(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) {
    // Each value adds at least two characters, a 0 included, so the text is empty only before the
    // first one. {0, 5, 12} gives "  - 5-12".
    if (!text.empty()) text += "-";
    text += v == 0 ? std::string("  ") : StrFormat("%2d", v);
  }
  return text;
}

// Expects s from 1 to 3; anything but 1 or 2 falls through to the third slot, here and in
// TanaSlotAgari.
int TanaSlotTime(const TanaRec& r, int s) { return s == 1 ? r.Time1 : s == 2 ? r.Time2 : r.Time3; }
int TanaSlotAgari(const TanaRec& r, int s) {
  return s == 1 ? r.Agari1 : s == 2 ? r.Agari2 : r.Agari3;
}

}  // namespace

// The early pace of slot s (items 78 to 80); none without a known last 3F,
// on jumps and at 600 m or less.
std::optional<double> TanaSlotAve3F(const TanaRec& r, int s) {
  const int t = TanaSlotTime(r, s), a = TanaSlotAgari(r, s);
  // 999 and above is not a real last 3F but the mark of an unknown one. The distance test also
  // keeps the divisor below above zero.
  if (t <= 0 || a <= 0 || a >= 999 || r.Kyori <= 600 || (r.Flags & kCourseJump) != 0)
    return std::nullopt;
  // The time before the last 600 m, scaled to seconds per 600 m: the factor 60 is 600 m divided by
  // 10 tenths. At 1600 m with 945 and 345 this is 600 * 60 / 1000 = 36.0.
  return (t - a) * 60.0 / (r.Kyori - 600);
}

// The value of item 64, 0 when it shows none.
int TanaHosei9(const TanaRec& r) {
  // Both the winning time and the standard time are needed; a 0 in either means it is unknown.
  if (r.Time1 == 0 || r.StdTime == 0) return 0;
  const int v = CalcHoseiTimeRaw(r.StdTime, r.Time1, 0, r.Class, r.Flags, r.Kyori, r.RaceType);
  // Results outside 1 to 999 are folded into 0, so callers need only test for a value above 0.
  return v > 0 && v < 1000 ? v : 0;
}

// Gives a cell's content as plain text. With `comment` set only the five comment items answer, and
// any other item gives an empty string. Otherwise the text is the cell's own, including the
// leading blanks of a class distribution; items built from pieces or course labels carry their
// content outside `text`, so it is not found here.
std::string TanaEditText(const TanaRec& r, int item, bool comment, const TanaCellContext& ctx,
                         const std::array<std::string, 5>& comments) {
  if (comment) {
    if (item == 38) return comments[0];
    if (item >= 53 && item <= 56) return comments[item - 52];
    return {};
  }
  if (item == 8) return StripSpacesIfOpt(r.WinnerName, 18);
  return TanaCellOf(r, item, ctx, comments).text;
}

// One way to read any first or last section in tenths of a second, whether the row stores it or it
// is added up from laps. An item that is not a section gives 0, the same as an unknown time.
int TanaSplitOf(const TanaRec& r, int item) {
  switch (item) {
    case kTanaFirst3f:
      return r.First3F;
    case kTanaLast3f:
      return r.Last3F;
    case kTanaFirst5f:
      return r.First5F;
    case kTanaLast5f:
      return r.Last5F;
    case kTanaFirst1f:
      return TanaFirstLaps(r, 1);
    case kTanaFirst2f:
      return TanaFirstLaps(r, 2);
    case kTanaLast2f:
      // The end of the race is found through TanaLastLap, since the lap array is longer than the
      // laps run; the last two laps are added.
      return TanaLapAt(r, TanaLastLap(r) - 1) + TanaLapAt(r, TanaLastLap(r));
    case kTanaLast1f:
      return TanaLapAt(r, TanaLastLap(r));
    case kTanaBestLast3f:
      return r.BestAgari;
    case kTanaFirst4f:
      return r.First4F;
    case kTanaLast4f:
      return r.Last4F;
    default:
      return 0;
  }
}

// The result is an index into Lap, but not a checked one: for items 90 to 95 it can be negative in
// a short race, so callers must test the range first.
int TanaLapIndexOf(const TanaRec& r, int item) {
  if (item >= 84 && item <= 89) return item - 84;
  // Item 95 is the last lap and item 90 the sixth from the end. At 1600 m, 1599 / 200 is 7, so the
  // items give 2 to 7. Subtracting 1 first keeps a full multiple of 200 from pointing one lap too
  // far, while 1700 m, with its extra short lap, ends at 8.
  if (item >= 90 && item <= 95) return (r.Kyori - 1) / 200 - 5 + (item - 90);
  return -1;
}

// Fills only the three fields that come from the main window's settings. The others, among them
// gridRow, timeStyle, dist and extType, keep their defaults until the caller sets them.
TanaCellContext TanaSettingsContext() {
  TanaCellContext ctx;
  const FlagString& f = Vlm().MainWindow.WindowFlag;
  ctx.checkHorseColors = f.IsOn(25);
  ctx.commentFont = f.IsOn(39);
  ctx.rowBack = static_cast<Color>(Vlm().MainWindow.BackColor);
  return ctx;
}

// Gives the laps as text pieces with "-" between them, each with its own colour. The list ends at
// the first lap that is not above 0, so unused places at the end of the array add nothing.
std::vector<TanaPiece> TanaLapPieces(const TanaRec& r) {
  std::vector<TanaPiece> pieces;
  if (r.Lap[0] == 0) return pieces;
  // At a distance such as 1700 m the first lap covers less than 200 m. Its time cannot be compared
  // with the others, so it gets no colour.
  const bool partialFirst = r.Kyori % 200 != 0;
  for (int k = 0; k < kTanaLaps && r.Lap[k] > 0; ++k) {
    TanaPiece p{TanaTenths1(r.Lap[k]), std::nullopt, std::nullopt};
    const int lap = r.Lap[k];
    // 9.5 to 10.9 seconds gets a lime back, 11.0 to 11.9 a red font and 12.0 to 12.9 a blue one.
    // Faster and slower laps stay plain.
    if (lap >= 95 && !(k == 0 && partialFirst)) {
      if (lap < 110) {
        p.back = kTanaLime;
      } else if (lap < 120) {
        p.font = kTanaRed;
      } else if (lap < 130) {
        p.font = kTanaBlue;
      }
    }
    pieces.push_back(p);
    if (k + 1 < kTanaLaps && r.Lap[k + 1] != 0) pieces.push_back({"-", std::nullopt, std::nullopt});
  }
  return pieces;
}

// Returns five pieces: a running-style letter for each of the three slots and a "-" between them.
// The CSV output filters on that "-", so the separator text must stay as it is.
std::vector<TanaPiece> TanaStylePieces(const TanaRec& r) {
  static const std::array<std::string, 6> kLetters = {SJ(u8"逃"), SJ(u8"先"), SJ(u8"差"),
                                                      SJ(u8"追"), SJ(u8"マ"), SJ(u8"　")};
  std::vector<TanaPiece> pieces;
  for (int s = 1; s <= 3; ++s) {
    // The style comes from the second to fourth corner positions and the field size; the first
    // corner is not used.
    const int code = CalcKyakusitu(r.Corner[s][1], r.Corner[s][2], r.Corner[s][3], r.Tosu);
    // Codes of 5 and above all take the last letter, a full-width blank, so the slot keeps its
    // place.
    TanaPiece p{kLetters[std::min(code, 5)], std::nullopt, std::nullopt};
    if (code == 0) p.font = kTanaRed;
    if (code == 1 || code == 4) p.font = kTanaBlue;
    if (s > 1) pieces.push_back({"-", std::nullopt, std::nullopt});
    pieces.push_back(p);
  }
  return pieces;
}

// Builds the cell by item: a case sets the text and, where needed, colours, the kind or the
// pieces, and leaves the rest at its default. A value that is unknown may leave the text empty.
// The class distribution is applied after the switch because it shifts the finished text.
TanaCell TanaCellOf(const TanaRec& r, int item, const TanaCellContext& ctx,
                    const std::array<std::string, 5>& comments) {
  TanaCell c;
  const int style = ctx.timeStyle;
  const auto back = [&c](Color b) { c.back = b; };
  switch (item) {
    case kTanaDate:
      // Two-digit year plus month and day: a key starting with 2019 and "0505" give "190505". The
      // key must have at least two characters, or substr throws.
      c.text = r.RaceKey.substr(2, 2) + r.MonthDay;
      break;
    case kTanaMeeting:
      c.text = RaceKeyText(r.RaceKey, 0);
      break;
    case kTanaAge:
      // Only types 11 and 12 are told apart; any other value, an unset one too, shows as 古馬.
      c.text = r.RaceType == 11 ? SJ(u8"２歳") : r.RaceType == 12 ? SJ(u8"３歳") : SJ(u8"古馬");
      if (r.RaceType == 11) c.font = kTanaRed;
      if (r.RaceType == 12) c.font = kTanaBlue;
      break;
    case kTanaRaceName:
      c.text = r.RaceName;
      break;
    case kTanaGoing:
      c.text = std::string(BabaLetter(r.Baba));
      if (r.Baba == 3 || r.Baba == 4) back(kTanaAqua);
      break;
    case kTanaRunners:
      c.text = StrFormat("%2d", r.Tosu);
      break;
    case kTanaWinnerTime:
      c.text = FormatTime10(r.Time1, style), c.font = kTanaDarkRed;
      break;
    case kTanaWinnerLast3f:
      c.text = Last3FText(r.Agari1), back(kTanaLightYellow);
      break;
    case kTanaWinnerName: {
      c.text = r.WinnerName;
      c.font = kTanaMaroon;
      c.uiGothic = true;
      // The check type is stored in the cell whether or not the setting is on; the setting decides
      // only the back colour. A negative type means the horse is not on a check list.
      c.checkType = CheckHorses().CheckHorseType(r.WinnerKey);
      if (ctx.checkHorseColors && c.checkType >= 0) back(kTanaLightAqua);
      break;
    }
    case kTanaMargin12:
      c.text = TanaTenths1(r.Diff12);
      break;
    case kTanaSecondTime:
      c.text = FormatTime10(r.Time2, style), c.font = kTanaBlue;
      break;
    case kTanaMargin23:
      c.text = TanaTenths1(r.Diff23);
      break;
    case kTanaThirdTime:
      c.text = FormatTime10(r.Time3, style), c.font = kTanaBlue;
      break;
    case kTanaStdTime:
      c.text = FormatTime10(r.StdTime, style), c.font = kTanaDarkRed;
      break;
    case kTanaAve12:
      // FormatTime100 takes the style first and the value second, the reverse of FormatTime10
      // above.
      c.text = FormatTime100(style, r.Ave12);
      break;
    case kTanaAve13:
      c.text = FormatTime100(style, r.Ave13);
      break;
    case kTanaAve15:
      c.text = FormatTime100(style, r.Ave15);
      break;
    case kTanaAve25:
      c.text = FormatTime100(style, r.Ave25);
      break;
    case kTanaAve2Q:
      c.text = FormatTime100(style, r.Ave2Q);
      break;
    case kTanaAveAll:
      c.text = FormatTime100(style, r.AveAll);
      break;
    case kTanaFirst3f:
      c.text = Last3FText(r.First3F), back(kTanaLightYellow);
      break;
    case kTanaLast3f:
      c.text = Last3FText(r.Last3F), back(kTanaLightYellow);
      break;
    case kTanaFirst5f:
      c.text = Last3FText(r.First5F), back(kTanaAqua);
      break;
    case kTanaLast5f:
      c.text = Last3FText(r.Last5F), back(kTanaAqua);
      break;
    case kTanaFirst1f:
      c.text = Last3FText(TanaFirstLaps(r, 1));
      break;
    case kTanaFirst2f:
      c.text = Last3FText(TanaFirstLaps(r, 2));
      break;
    case kTanaLast2f: {
      const int last = TanaLastLap(r);
      c.text = Last3FText(TanaLapAt(r, last - 1) + TanaLapAt(r, last));
      break;
    }
    case kTanaLast1f:
      c.text = Last3FText(TanaLapAt(r, TanaLastLap(r)));
      break;
    case kTanaLapTimes:
    case kTanaLapTimesS:
      c.kind = TanaCellKind::kPieces;
      c.pieces = TanaLapPieces(r);
      break;
    case kTanaWeather:
      c.text = std::string(WeatherName(r.Tenko));
      if (r.Tenko >= 3 && r.Tenko <= 6) back(kTanaAqua);
      break;
    case kTanaBestLast3f:
      c.text = Last3FText(r.BestAgari);
      if (r.BestAgari > 0) back(kTanaYellow);
      break;
    case kTanaPci3:
      // The index is kept in tenths, so 505 is passed on as 50.5. The row's own back colour goes
      // along, which makes the result depend on the context and not on the value alone.
      c.text = TanaTenths1(r.Pci3), back(PciColor(ctx.rowBack, r.Pci3 / 10.0f));
      break;
    case kTanaRaceMark1:
    case kTanaRaceMark2:
    case kTanaRaceMark3: {
      const std::string mark = GetRaceMark(r.RaceKey, TanaRaceMarkKind(item));
      // The mark holds a colour code in its second byte and four bytes of text from the third. A
      // shorter mark, or one that starts with a blank, leaves the cell empty and uncoloured.
      if (mark.size() < 6 || mark[0] == ' ') break;
      const int code = CodeCharToInt(mark[1]);
      back(CellColorOfCode(code));
      c.font = CellTextColorOfCode(code);
      c.text = mark.substr(2, 4);
      break;
    }
    case kTanaRaceAve3f:
      c.text = StrFormat("%5.2f", r.Ave3F);
      break;
    case kTanaAve3fTop3:
      // Compares the first three with the whole field: an equal or higher value is red, a lower
      // one blue, so this cell has no neutral colour.
      c.text = StrFormat("%5.2f", r.Ave3FTop3),
      c.font = r.Ave3FTop3 >= r.Ave3FAll ? kTanaRed : kTanaBlue;
      break;
    case kTanaAve3fAll:
      c.text = StrFormat("%5.2f", r.Ave3FAll);
      break;
    case kTanaAve3fDiff:
      c.text = StrFormat("%5.2f", r.Ave3FDiff);
      break;
    case kTanaLast3fRankTop3:
      c.text = StrFormat("%5.2f", r.Ave3FRatio);
      // Values from 0.954 to 0.996 keep the default font; 0.980, for one, stays plain.
      if (r.Ave3FRatio > 0.996) c.font = kTanaRed;
      if (r.Ave3FRatio < 0.954) c.font = kTanaBlue;
      break;
    case kTanaRaceCommentS:
    case kTanaWinnerForecastCommentS:
    case kTanaWinnerResultCommentS:
    case kTanaWinnerKolCommentS:
    case kTanaWinnerKolNextMemoS:
      // Item 38 is comment 0 and items 53 to 56 are comments 1 to 4, the same mapping as in
      // TanaEditText.
      c.text = comments[item == 38 ? 0 : item - 52];
      c.uiGothic = ctx.commentFont;
      break;
    case kTanaRaceId:
      c.text = RaceKeyToRaceId(r.RaceKey, r.MonthDay);
      break;
    case kTanaClass:
      c.text = ClassShortText(r.Class, r.Flags);
      break;
    case kTanaRank:
      // The number is the grid position handed in by the caller, so the same row shows another
      // number after sorting.
      c.text = StrFormat("%3d", ctx.gridRow), c.font = kTanaWhite, back(kTanaBlue);
      break;
    case kTanaSurface:
      c.text = std::string(SurfaceLetter(r.Flags));
      if (TanaTurf(r)) c.font = kTanaBlue;
      break;
    case kTanaDistance:
      c.text = StrFormat("%4.4d", r.Kyori);
      if (TanaTurf(r)) c.font = kTanaBlue;
      break;
    case kTanaCourseKubun:
      c.text = r.CourseKubun;
      break;
    case kTanaTrackCode:
      c.text = StrFormat("%3d", r.Flags);
      break;
    case kTanaClassCode:
      c.text = StrFormat("%3d", r.Class);
      break;
    case kTanaAgeLimitCode:
      c.text = StrFormat("%2d", r.RaceType);
      break;
    case kTanaWeightRuleCode:
      c.text = StrFormat("%2d", r.JuryoType);
      break;
    case kTanaDecisiveMoves:
      c.kind = TanaCellKind::kPieces;
      c.pieces = TanaStylePieces(r);
      break;
    case kTanaPassing1:
    case kTanaPassing2:
    case kTanaPassing3: {
      // Items 50 to 52 pick arrival slots 1 to 3. All four corners are printed, but the style that
      // sets the colour is worked out from the last three, as in TanaStylePieces.
      const auto& k = r.Corner[item - 49];
      c.text = TanaJoined2({k[0], k[1], k[2], k[3]});
      const int code = CalcKyakusitu(k[1], k[2], k[3], r.Tosu);
      if (code == 0) c.font = kTanaRed;
      if (code == 1 || code == 4) c.font = kTanaBlue;
      break;
    }
    case kTanaRpci:
      c.text = TanaTenths1(r.RPci), back(PciColor(ctx.rowBack, r.RPci / 10.0f));
      break;
    case kTanaFirst4f:
      c.text = Last3FText(r.First4F), back(kTanaLightGreen);
      break;
    case kTanaLast4f:
      c.text = Last3FText(r.Last4F), back(kTanaLightGreen);
      break;
    case kTanaDiff3f:
    case kTanaDiff4f:
    case kTanaDiff5f: {
      const int first = item == 61 ? r.First3F : item == 62 ? r.First4F : r.First5F;
      const int last = item == 61 ? r.Last3F : item == 62 ? r.Last4F : r.Last5F;
      if (first != 0 && last != 0)
        c.text = StrFormat("%5s", FloatToSigned1((last - first) / 10.0).c_str());
      break;
    }
    case kTanaHosei9:
      if (const int v = TanaHosei9(r); v > 0) c.text = Int3TextSp(v);
      break;
    case kTanaDateS:
      c.text = DateToStyleText(r.RaceKey.substr(2, 2) + r.MonthDay);
      break;
    case kTanaNinkiTop3:
      c.text = TanaJoined2({r.Ninki[1], r.Ninki[2], r.Ninki[3]});
      break;
    case kTanaSecondLast3f:
      c.text = Last3FText(r.Agari2), back(kTanaLightYellow);
      break;
    case kTanaThirdLast3f:
      c.text = Last3FText(r.Agari3), back(kTanaLightYellow);
      break;
    case kTanaWinnerLast3fPointDiff:
      // Gaps of 0.0 to 0.2 seconds, 0.3 to 0.6 and 0.7 to 1.0 each get their own back; a larger
      // gap is shown without one. A negative gap means none is known and leaves the cell empty.
      if (r.AgariGap >= 0) {
        c.text = StrFormat("%5.1f", r.AgariGap / 10.0);
        if (r.AgariGap <= 2)
          back(kTanaLightYellow);
        else if (r.AgariGap <= 6)
          back(kTanaLightAqua);
        else if (r.AgariGap <= 10)
          back(kTanaLightGreen);
      }
      break;
    case kTanaCourseMark:
    case kTanaCourseGroup: {
      const std::string codes =
          CourseGroupsOfCourse(RaceKeyToRaceId(r.RaceKey, r.MonthDay), r.Kyori, r.TrackCode);
      // The course mark passes the raw group codes on as labels to be drawn, while the course
      // group below is written out as text.
      if (item == 72) {
        c.kind = TanaCellKind::kCourseLabels;
        c.courseGroups = codes;
        break;
      }
      c.uiGothic = true;
      // Each group code is four bytes. With 12 bytes n is 3, and the text reads "[3]", the first
      // group's name, then ",他2件". A single group shows its name alone.
      const int n = static_cast<int>(codes.size() / 4);
      if (n == 0) break;
      if (n > 1) c.text = StrFormat("[%d]", n);
      c.text += CourseGroupInfo(std::string_view(codes).substr(0, 4), 0);
      if (n > 1) c.text += SJ(u8",他") + StrFormat("%d", n - 1) + SJ(u8"件");
      break;
    }
    case kTanaLast3fAveAll:
      if (r.AgariAveAll > 0) c.text = StrFormat("%6.2f", r.AgariAveAll);
      break;
    case kTanaLast3fAveTop3:
      if (r.AgariAve3 > 0) c.text = StrFormat("%6.2f", r.AgariAve3);
      break;
    case kTanaWinnerAve3f:
    case kTanaSecondAve3f:
    case kTanaThirdAve3f:
      // Items 78, 79 and 80 become slots 1, 2 and 3.
      if (const auto v = TanaSlotAve3F(r, item - 77)) {
        c.text = StrFormat("%6.2f", *v);
        // A colour of 0 means no special colour, so the default font stays.
        if (const Color f = Agari3FColor(*v); f != 0) c.font = f;
      }
      break;
    case kTanaWinnerExtIndex:
    case kTanaWinnerExtRank:
    case kTanaExtIndexDiff: {
      // Values of -999996 and below mean there is no index. Item 83 is a difference and needs both
      // values; the other two need only the first.
      const bool none = r.ExtValue <= -999996 || (item == 83 && r.ExtValue2 <= -999996);
      if (none) {
        c.text = "    --";
        c.font = kTanaSilver;
      } else if (item == 81) {
        c.text = FormatExtIndexValue(r.ExtValue, ctx.extType, 6);
      } else if (item == 82) {
        c.text = StrFormat("%2d", r.ExtRank) + SJ(u8"位");
      } else {
        c.text = FormatExtIndexValue(r.ExtValue2 - r.ExtValue, ctx.extType, 5);
      }
      // The rank colours the back of all three index items, not just the rank cell.
      if (r.ExtRank == 1) back(kTanaYellow);
      if (r.ExtRank == 2) back(kTanaAqua);
      if (r.ExtRank == 3) back(kTanaLime);
      break;
    }
    case kTanaFurlong1:
    case kTanaFurlong2:
    case kTanaFurlong3:
    case kTanaFurlong4:
    case kTanaFurlong5:
    case kTanaFurlong6:
      if (r.Lap[item - 84] > 0) c.text = Last3FText(r.Lap[item - 84]);
      break;
    case kTanaLastFurlong6:
    case kTanaLastFurlong5:
    case kTanaLastFurlong4:
    case kTanaLastFurlong3:
    case kTanaLastFurlong2:
    case kTanaLastFurlong1: {
      // The same index as in TanaLapIndexOf, negative in short races: -1 for item 90 at 1000 m.
      // Lap is read directly only once TanaLapAt has given a time above 0, so keep that order.
      const int i = (r.Kyori - 1) / 200 - 5 + (item - 90);
      if (TanaLapAt(r, i) > 0) c.text = Last3FText(r.Lap[i]);
      break;
    }
    case kTanaFurlongAverage:
      // Average seconds per 200 m: 945 tenths over 1600 m, times 20, gives 11.81. The factor 20 is
      // 200 m divided by 10 tenths. Both this and the two speeds need a known time and distance.
      if (r.Time1 > 0 && r.Kyori > 0)
        c.text = StrFormat("%6.2f", static_cast<double>(r.Time1) / r.Kyori * 20);
      break;
    case kTanaSpeedMs:
      // The same race gives 1600 / 945 * 10 = 16.93 metres per second; the km/h case uses 36,
      // which is 10 * 3.6, and shows 60.95.
      if (r.Time1 > 0 && r.Kyori > 0)
        c.text = StrFormat("%6.2f", static_cast<double>(r.Kyori) / r.Time1 * 10);
      break;
    case kTanaSpeedKmh:
      if (r.Time1 > 0 && r.Kyori > 0)
        c.text = StrFormat("%6.2f", static_cast<double>(r.Kyori) / r.Time1 * 36);
      break;
    default:
      if (item >= 99 && item <= 106) {
        for (int s = 1; s <= 3; ++s) {
          std::string mark = GetUmaMarkOfHorse(r.RaceKey, r.TopUmaban[s], item - 98);
          // Each mark is padded or cut to two bytes, so a horse without a mark leaves two blanks
          // and the marks of slots 1 to 3 stay at fixed positions.
          mark.resize(2, ' ');
          c.text += mark;
        }
      }
      break;
  }
  // A class distribution: one band of the widened column per class rank.
  if (ctx.dist && TanaItemAllowsDist(item)) {
    // Shifts the text by one column width plus a blank per rank: with a width of 5, rank 3 gets 2
    // * 6 = 12 leading blanks and rank 1 none. A class without a rank stays unshifted at the left.
    if (const int k = ClassRank5(r.Class); k > 0)
      c.text.insert(0, static_cast<size_t>((k - 1) * (TanaItemWidth(item) + 1)), ' ');
  }
  return c;
}

}  // namespace zelq
