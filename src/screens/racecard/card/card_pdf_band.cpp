// One runner's band on the newspaper PDF card: index column and marks, the
// jockey written downwards, the horse and its pedigree, the trainer with the
// record, odds and six-week rotation, the rest bar and the past runs.
#include <span>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/place_tallies.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_pdf_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/external_index_format.h"

namespace zelq {

namespace {

// Rank 0 means no rank and gives an empty text, so callers can append the result without testing.
std::string PdfCircledRank(int rank) { return rank != 0 ? CircledNum(rank) : std::string(); }

// Horse marks and the index values chosen in the settings, from f + 74 up.
void DrawPdfDenIndexes(PdfPageBuilder& b, int n, int f) {
  // n counts runners from 1, hence the n - 1 for the vector.
  RaceCard& card = b.card();
  const PdfCardSettings& s = b.settings();
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const int u0 = 83;
  if (s.horseMarks) {
    for (int k = 0; k < (s.horseMarks6 ? 6 : 3); ++k) {
      // Six marks stand in two rows of three at f + 4 and f + 30; three marks share one row at f +
      // 20. With six, k = 4 lands in the second row, middle column, at u = 83 + 2 + 20 = 105.
      const int v = s.horseMarks6 ? (k < 3 ? f + 4 : f + 30) : f + 20;
      b.Text(u0 + 2 + 20 * (k % 3), v, r.OUUmaMark[static_cast<size_t>(k)].str(), 8, true,
             b.Ink(TextColorOfKind(k + 1)));
    }
  }
  // The values stack upwards from the bottom of the band. Only a printed line moves v, so a
  // missing value leaves no gap. The order (ZI, match mining, mining, slots 3 to 0) is also that
  // of the titles in DrawPdfDenFrame; change both together.
  int v = f + 74;
  auto line = [&](const std::string& t) {
    b.Text(u0 + 2, v, t, 7, false);
    v -= 20;
  };
  if (s.zi) {
    // A zero mark prints as a blank, which keeps the number in its column.
    const std::string prefix(1, r.OUEntryMark == 0 ? ' ' : r.OUEntryMark);
    line(StrFormat("%1s%3d", prefix.c_str(), r.OUEntryValue) +
         (r.OUEntryRank != 0 ? std::string(" ").append(CircledNum(r.OUEntryRank)) : ""));
  }
  // The score is held in tenths, so 653 prints as 65.3; zero or less prints nothing.
  if (s.matchMining && r.OUTmScore > 0)
    line(StrFormat("%5.1f", r.OUTmScore / 10.0) + PdfCircledRank(r.OUTmRank));
  if (s.mining && r.OUMiningTime > 0) {
    // Rounds to one decimal by hand: 1236 gives 123.6 + 0.5, cut to 124, printed as 12.4.
    line(StrFormat("%5.1f", static_cast<int>(r.OUMiningTime / 10.0 + 0.5) / 10.0) +
         PdfCircledRank(r.OUMiningRank));
  }
  for (int slot = 3; slot >= 0; --slot) {
    if (!s.extIndex[static_cast<size_t>(slot)]) continue;
    int rank = 0;
    const int32_t value = CardExtIndexValue(card, n, slot, &rank);
    // Without a rank, values from -999997 downwards count as no value and take no line. A ranked
    // value is printed whatever it is.
    if (rank == 0 && value < -999996) continue;
    line(FormatExtIndexValue(value, CardExtSlotData(card, slot).valueType, 5) +
         PdfCircledRank(rank));
  }
  // Sits left of the index column, in the horse number's column (61 to 83), low in the band.
  if (r.OUBlinker == 1) b.Text(u0 - 16, f + 74, "B", 8, true, b.Ink(kPdfBlue));
}

void DrawPdfDenJockey(PdfPageBuilder& b, const O_UD& r, int f) {
  const PdfCardSettings& s = b.settings();
  const int u0 = 149;
  const int code = r.OUKisi.KCCode;
  // Drawn before the name, because a later fill would cover it. Fill itself does nothing in
  // monochrome.
  if (s.checkJockey) b.Fill(149, f - 18, 195, f + 82, GetCKColor(code, 0, kPdfWhite));
  const std::string name = StripSpaces(r.OUKisi.KCName.view(), 8);
  if (code >= 1 && code <= 9999 && !name.empty()) {
    const int len = static_cast<int>(name.size());
    // len counts bytes, two to a character, so this spreads the name over the 100-unit band: 8
    // bytes step by 24, 6 bytes by 32, 4 bytes by 49.
    const int step = 200 / len - 1;
    // Names of two or three characters start a quarter step down, so they don't cling to the top:
    // 4 bytes start at f + 12, 6 bytes at f + 8, others at f + 4.
    const int first = (len == 4 || len == 6) ? f + step / 4 : f + 4;
    // Testing i + 1 keeps substr on whole two-byte characters; an odd last byte is not drawn.
    for (int i = 0; i + 1 < len; i += 2) {
      b.Text(u0 + 2, first + step * (i / 2), name.substr(static_cast<size_t>(i), 2), 8, true,
             b.Ink(ShozokuColor(r.OUKisi.KCArea)));
    }
  }
  if (RunCount(r) > 0) {
    const OS_UD& last = r.OURuns.front();
    // A change of jockey needs both a different code and a different name, so the same name under
    // another code gets no mark. The trimmed comparison ignores padding.
    if (last.OSStatus <= 240 && code > 0 && last.OSKisi.KCCode != code && r.OUDecoded != 0 &&
        TrimBlanks(last.OSKisi.KCName.view()) != TrimBlanks(r.OUKisi.KCName.view())) {
      b.Text(u0 + 24, f + 5, SJ(u8"替"), 7);
      b.Frame(u0 + 23, f - 14, u0 + 42, f + 7);
    }
  }
  // Independent of the mark above: this one stands lower in the band, so both can show.
  if (r.OUKisiChanged != 0) {
    b.Text(u0 + 24, f + 75, SJ(u8"変"), 7);
    b.Frame(u0 + 23, f + 58, u0 + 42, f + 79);
  }
  const std::string weight = StripSpaces(KinryoText(r.OUFutan, r.OUMinarai), 4);
  // The weight is written downwards too: the first two bytes here, the next two, if there are any,
  // 21 units below.
  b.Text(u0 + 23, f + 38, weight.substr(0, 2), 8);
  if (weight.size() > 2) b.Text(u0 + 23, f + 59, weight.substr(2, 2), 8);
  if (r.OUMinarai >= 1 && r.OUMinarai <= 3) {
    // Each symbol takes two bytes, so OUMinarai 2 reads from byte 2 and gives the second one. The
    // range test keeps the offset inside the string.
    b.Text(u0 + 23, f + 59, SJ(u8"☆△▲").substr(static_cast<size_t>(2 * (r.OUMinarai - 1)), 2), 8);
  }
}

// The mark before the name has three forms: a character in a circle, one in a square frame, or
// none. a is the vertical reference the caller picks for its layout.
void DrawPdfDenHorseName(PdfPageBuilder& b, const O_UD& r, int a) {
  const int u0 = 195;
  const int kind = r.OUUmaKigo;
  std::string mark;
  bool circled = false;
  switch (kind) {
    case kUmaSymbolChu:
    case kUmaSymbolFuChu:
      mark = SJ(u8"抽");
      circled = true;
      break;
    case kUmaSymbolIchi:
    case kUmaSymbolFuIchi:
    case kUmaSymbolShoIchi:
    case kUmaSymbolShoFuIchi:
      mark = SJ(u8"市");
      circled = true;
      break;
    case kUmaSymbolChi:
    case kUmaSymbolFuChi:
    case kUmaSymbolIchiChi:
    case kUmaSymbolGaiChi:
    case kUmaSymbolFuIchiChi:
      mark = SJ(u8"地");
      circled = true;
      break;
    case kUmaSymbolGai:
    case kUmaSymbolShoGai:
    case kUmaSymbolFuGai:
      mark = SJ(u8"外");
      circled = true;
      break;
    // These kinds share their characters with the circled cases above but leave circled false, so
    // they get the square frame.
    case kUmaSymbolBrChi:
    case kUmaSymbolGaiBrChi:
    case kUmaSymbolFuBrChi:
    case kUmaSymbolIchiBrChi:
    case kUmaSymbolFuIchiBrChi:
      mark = SJ(u8"地");
      break;
    case kUmaSymbolBrGai:
    case kUmaSymbolFuBrGai:
      mark = SJ(u8"外");
      break;
    default:
      break;
  }
  // Room for the mark: with one the name starts at u0 + 27, without one at u0 + 4.
  int shift = 0;
  if (!mark.empty()) {
    shift = 23;
    if (circled) {
      // The circle is a large text character, with the small mark written over it.
      b.Text(u0 + 1, a + 11, SJ(u8"○"), 11, false);
      b.Text(u0 + 6, a + 6, mark, 6);
    } else {
      b.Frame(u0 + 3, a - 10, u0 + 26, a + 14);
      b.Text(u0 + 5, a + 9, mark, 7);
    }
  }
  b.Text(u0 + 4 + shift, a + 9,
         StripSpaces(
             std::string(r.OUIndex.UXName.view()) + std::string(TrimBlanks(r.OUBamei2.view())), 36),
         8);
  if (b.settings().checkHorse) {
    const int type = CheckHorses().CheckHorseType(r.OUIndex.UXCode.view());
    // A negative type means the horse is not on the check list, and no box is drawn.
    if (type >= 0) {
      // Box, unlike Fill, also draws in monochrome, so the fill must be switched to white here;
      // the outline and type name still show.
      b.Box(u0 + 195, a - 10, u0 + 217, a + 12,
            b.settings().color ? CheckHorseList::CheckHorseTypeColor(type) : kPdfWhite);
      b.Text(u0 + 197, a + 8, CheckHorseList::CheckHorseTypeName(type), 7, true,
             b.Ink(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
  }
}

// Katakana goes to half width so long pedigree names fit their cells. Check-list lookups use the
// stored name instead of this text.
std::string PdfPedigreeName(std::string_view name) {
  return std::string(TrimBlanks(KatakanaToHankaku(StripSpaces(name, 36))));
}

// The texts are prepared once in PdfPedigreeBlock, so the two layouts differ only in where they
// place them.
struct PdfPedigreeTexts {
  std::string sire, dam, damSire, owner, breeder, sexAge;
  Color sexInk;
};

void DrawPdfDenPedigree(PdfPageBuilder& b, const O_UD& r, int f, const PdfPedigreeTexts& t);
void DrawPdfDenPedigreeTyped(PdfPageBuilder& b, const O_UD& r, int f, const PdfPedigreeTexts& t);

// The names of the pedigree blocks, drawn in one of their two layouts.
void PdfPedigreeBlock(PdfPageBuilder& b, const O_UD& r, int f) {
  RaceCard& card = b.card();
  // Values of OUUmaKigo whose sire gets the 父 prefix. Each number stands here once, so the prefix
  // is added at most once.
  static const int kSireMarked[] = {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27};
  std::string sire = PdfPedigreeName(r.OUFName.view());
  for (int k : kSireMarked) {
    if (r.OUUmaKigo == k) sire = SJ(u8"父") + sire;
  }
  const std::string dam = PdfPedigreeName(r.OUMName.view());
  const std::string damSire = PdfPedigreeName(r.OUMFName.view());
  std::string owner = StripSpaces(r.OUOwnrName, 40);
  if (b.settings().checkOwner) {
    const int type = CheckOwnerType(r.OUOwnrName);
    // Only types 0 to 98 add their name after the owner; a negative type or one from 99 up adds
    // nothing.
    if (type >= 0 && type < 99) owner += SJ(u8"◆") + CheckTypeName2(type, "");
  }
  const std::string breeder = StripSpaces(r.OUBrdrName, 40);
  // The age is worked out for the year in the race header, not for today, so an old card keeps the
  // ages of its own time.
  const std::string sexAge =
      SexAgeText(r.OUSex, UmaAgeAtYear(r.OUIndex.UXCode.view(), card.header.year));
  const Color sexInk = b.Ink(SexFontColor(r.OUSex));
  PdfPedigreeTexts t{sire, dam, damSire, owner, breeder, sexAge, sexInk};
  if (b.settings().checkSires) {
    DrawPdfDenPedigreeTyped(b, r, f, t);
  } else {
    DrawPdfDenPedigree(b, r, f, t);
  }
}

// The width of a Mincho 6-point text in layout units: where a box after it
// starts.
int Width6(const std::string& t) { return PdfPageBuilder::WidthUnits(t, 6, false); }

// Layout without sire types: sire, coat and sex on the top line, the larger horse name below it,
// then dam with owner and dam's sire with breeder.
void DrawPdfDenPedigree(PdfPageBuilder& b, const O_UD& r, int f, const PdfPedigreeTexts& t) {
  const int u0 = 195;
  b.Text(u0 + 4, f + 1, t.sire, 6, false);
  b.TextRight(u0 + 110, u0 + 164, f + 1, std::string(CoatColorName(r.OUKeiro)), 6, false);
  b.TextRight(u0 + 172, u0 + 218, f + 1, t.sexAge, 6, true, t.sexInk, 2);
  DrawPdfDenHorseName(b, r, f + 20);
  b.Text(u0 + 4, f + 60, t.dam, 6, false);
  // The owner gets what the dam's name leaves free. The dam starts at u0 + 4, so a name 80 units
  // wide ends at u0 + 84 and the owner's space begins at u0 + 95, a gap of 11 units.
  b.TextRight(u0 + 15 + Width6(t.dam), u0 + 218, f + 60, t.owner, 6, false, 0, 1);
  b.Text(u0 + 4, f + 78, t.damSire, 6, false);
  b.TextRight(u0 + 15 + Width6(t.damSire), u0 + 218, f + 78, t.breeder, 6, false, 0, 1);
}

// Layout with sire types: the horse name moves to the top, and sire and dam's sire get boxes side
// by side, each with a second line for its type.
void DrawPdfDenPedigreeTyped(PdfPageBuilder& b, const O_UD& r, int f, const PdfPedigreeTexts& t) {
  const int u0 = 195;
  DrawPdfDenHorseName(b, r, f - 1);
  // The colour is looked up by the trimmed stored name; kPdfWhite is the fallback for a name
  // without a colour and the fill for a monochrome page.
  auto fillOf = [&](std::string_view stored) {
    return b.settings().color ? CheckKettoColorOr(TrimBlanks(stored), static_cast<int>(kPdfWhite))
                              : kPdfWhite;
  };
  // The box is filled, so it has to come before the texts that stand in it.
  b.Box(u0, f + 18, u0 + 109, f + 46, fillOf(r.OUFName.view()));
  b.Text(u0 + 4, f + 31, t.sire, 6, false);
  // An unlisted sire gives a negative type; its box then keeps only the name.
  if (const int type = CheckKettoType(TrimBlanks(r.OUFName.view())); type >= 0) {
    b.Text(u0 + 4, f + 44, CheckTypeName(type, "Type "), 6, false);
  }
  b.Box(u0 + 109, f + 18, u0 + 220, f + 46, fillOf(r.OUMFName.view()));
  b.TextRight(u0 + 109, u0 + 218, f + 31, t.damSire, 6, false, 0, 1);
  if (const int type = CheckKettoType(TrimBlanks(r.OUMFName.view())); type >= 0) {
    b.TextRight(u0 + 109, u0 + 218, f + 44, CheckTypeName(type, "Type "), 6, false, 0, 1);
  }
  b.Text(u0 + 4, f + 61, t.dam, 6, false);
  b.TextRight(u0 + 15 + Width6(t.dam), u0 + 218, f + 61, t.owner, 6, false, 0, 1);
  b.TextRight(u0 + 15 + Width6(t.dam), u0 + 218, f + 78, t.breeder, 6, false, 0, 1);
  const std::string coat(CoatColorName(r.OUKeiro));
  b.Text(u0 + 4, f + 78, coat + "  ", 6, false);
  // Coat and sex are separate texts because only the sex has its own ink. Measuring the coat with
  // its two blanks puts the sex just behind the gap.
  b.Text(u0 + 4 + Width6(coat + "  "), f + 78, t.sexAge, 6, true, t.sexInk);
}

void DrawPdfDenTrainer(PdfPageBuilder& b, int n, int f) {
  RaceCard& card = b.card();
  const PdfCardSettings& s = b.settings();
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const int u0 = 415;
  const int code = r.OUChok.KCCode;
  const std::string name = StripSpaces(r.OUChok.KCName.view(), 8);
  if (code >= 1 && code <= 9999 && !name.empty()) {
    if (s.checkTrainer) b.Fill(415, f - 18, 523, f + 4, GetCKColor(code, 1, kPdfWhite));
    const int place = card.header.place;
    const int area = r.OUChok.KCArea;
    // The star for a trainer away from home: places 5 and 6 with area 2, places 8 and 9 with area
    // 1. Place 5 with area 2 gets it, place 5 with area 1 does not.
    const bool away =
        ((place == 5 || place == 6) && area == 2) || ((place == 8 || place == 9) && area == 1);
    b.Text(u0 + 2, f, std::string(ShozokuMark(area)) + name + (away ? SJ(u8"★") : std::string()), 6,
           true, b.Ink(ShozokuColor(static_cast<uint8_t>(area))));
  }
  // OUDosu is one flat array with four counts to a group, so group 2 would start at byte 8. The
  // result is the four counts joined by dashes.
  auto counts = [&](int group) {
    return JoinBytesDash(std::span<const uint8_t>(&r.OUDosu[static_cast<size_t>(group * 4)], 4), 4,
                         0);
  };
  b.Text(u0 + 4, f + 20, SJ(u8"全") + counts(kDosuAll), 6);
  const bool dirt = (card.header.courseFlags & kCourseDirt) != 0;
  // The jump test comes first, so a jump race shows the jump record whatever surface its course
  // flags name; then dirt, with turf as the rest.
  b.Text(u0 + 4, f + 39,
         card.jumpRace ? SJ(u8"障") + counts(kDosuJump)
         : dirt        ? SJ(u8"ダ") + counts(kDosuDirt)
                       : SJ(u8"芝") + counts(kDosuTurf),
         6);
  // The jump prize money replaces the flat one in a jump race. The stored amount is divided by ten
  // and the remainder dropped. It is right-aligned because the odds below start at the left of the
  // same line.
  b.TextRight(u0 + 2, u0 + 106, f + 58,
              std::to_string((card.jumpRace ? r.OUShutokuJ : r.OUShutoku) / 10), 6, false, 0, 2);
  if (r.OUTanOdds > 0) {
    b.Text(u0 + 4, f + 58, PdfCircledRank(r.OUNinki) + StrFormat("%4.1f", r.OUTanOdds), 6, false);
  }
  // The rotation line.
  const int weeks = r.OUKankaku;
  // More than seven weeks off prints the number of weeks, one to seven print the six-week
  // rotation, and zero or less leaves the line empty.
  if (weeks > 7) {
    // The long limit is tested first; in the other order a long rest would already match the short
    // limit and turn blue.
    const Color ink = weeks >= LongRestWeeks()    ? kPdfRed
                      : weeks >= ShortRestWeeks() ? kPdfBlue
                                                  : Color{0};
    b.Text(u0 + 4, f + 77,
           StrFormat(" %s %1d%s", SJ(u8"休養").c_str(), weeks, SJ(u8"週間").c_str()), 6, false,
           b.Ink(ink));
  } else if (weeks > 0) {
    const bool backwards = s.runMode != 0 && s.runMode != 2;
    std::string t;
    for (int i = 1; i <= 6; ++i) {
      // Turned round, the weeks run from 6 down to 1: i = 1 looks up week 6. The arrow for an
      // empty week points the other way as well.
      const int k = backwards ? 7 - i : i;
      // This lookup takes the runner counted from 0, unlike the drawing functions. An index
      // outside the run list counts as a week without a run and becomes an arrow.
      const int idx = RunIndexAtWeek(card, n - 1, k);
      if (idx >= 0 && static_cast<size_t>(idx) < r.OURuns.size()) {
        const OS_UD& os = r.OURuns[static_cast<size_t>(idx)];
        // A finishing position is circled; position 0 falls back to the mark made from OSIjyo.
        t += os.OSKakutei != 0 ? CircledNum(os.OSKakutei) : ChakuMark(os.OSKakutei, os.OSIjyo);
      } else {
        t += backwards ? SJ(u8"→") : SJ(u8"←");
      }
    }
    b.Text(u0 + 4, f + 77, t, 6, false);
  }
}

// The bar beside the newest run when the rest before this race is long.
void DrawPdfDenRestBar(PdfPageBuilder& b, const O_UD& r, int f) {
  const PdfCardSettings& s = b.settings();
  if ((s.runMode == 0 || s.runMode == 1) && r.OUKankaku >= ShortRestWeeks()) {
    // Mode 0 has the newest run in the leftmost column, mode 1 in the rightmost, so the bar moves
    // from 521 to 1469. Other modes get no bar.
    const int u = s.runMode == 0 ? 521 : 1469;
    b.Line(u, f - 17, u, f + 82, 2, b.Ink(r.OUKankaku >= LongRestWeeks() ? kPdfRed : kPdfBlue));
  }
}

}  // namespace

// band is the place on the page from 0, n the runner on the card from 1; on later pages the two
// drift apart.
void DrawPdfDenRow(PdfPageBuilder& b, int band, int n) {
  RaceCard& card = b.card();
  const PdfCardSettings& s = b.settings();
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  // The band's line is at 196 + 100 * band, so f lies 18 units below it: the third band (2) has
  // its line at 396 and f at 414. The parts of the row place themselves relative to f.
  const int f = 214 + 100 * band;
  DrawPdfDenJockey(b, r, f);
  PdfPedigreeBlock(b, r, f);
  DrawPdfDenIndexes(b, n, f);
  DrawPdfDenTrainer(b, n, f);
  for (int k = kPdfPastRuns; k >= 1; --k) {
    switch (s.runMode) {
      case PdfCardSettings::kRunColumnsNewest:
        DrawPdfDenRunColumn(b, n, k, kPdfPastLeft + kPdfPastWidth * (k - 1), f);
        break;
      case PdfCardSettings::kRunColumnsOldest:
        // Mirrors the newest-first columns: k = 1 goes to the last column and k = kPdfPastRuns to
        // the first. The column titles in DrawPdfDenFrame use the same rule.
        DrawPdfDenRunColumn(b, n, k, kPdfPastLeft + kPdfPastWidth * (kPdfPastRuns - k), f);
        break;
      case PdfCardSettings::kRunLinesNewest:
        DrawPdfDenRunLine(b, n, k, f + 19 * (k - 1));
        break;
      case PdfCardSettings::kRunLinesOldest:
        DrawPdfDenRunLine(b, n, k, f + 19 * (kPdfPastRuns - k));
        break;
      case PdfCardSettings::kRunVlxNewest:
        // With the VLX line only three runs fit. They start at f + 31 and follow every 21 units (f
        // + 52, f + 73), clear of the line's grid, which ends at f + 12.
        if (k <= 3) DrawPdfDenRunLine(b, n, k, f + 31 + 21 * (k - 1));
        break;
      default:
        // Any other mode value lands here too and is drawn oldest first: run 3 at f + 31, run 1 at
        // f + 73.
        if (k <= 3) DrawPdfDenRunLine(b, n, k, f + 31 + 21 * (3 - k));
        break;
    }
  }
  DrawPdfDenRestBar(b, r, f);
  if (s.WithVlx()) DrawPdfDenVlxLine(b, n, f);
}

}  // namespace zelq
