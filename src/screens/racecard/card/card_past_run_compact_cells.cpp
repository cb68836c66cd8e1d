// The two special renderings of past-run cells: the split rotation cell
// (the chosen text beside the finishing position) and the compact
// corrected-time and class cells of the 60-run views (items 61 and 62).
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// Values above 5 share the last letter, the dash, so the index can't run past the six entries.
std::string StyleLetter(const OS_UD& run) {
  static const char8_t* kLetters[] = {u8"逃", u8"先", u8"中", u8"後", u8"マ", u8"－"};
  return Utf8ToSjis(reinterpret_cast<const char*>(kLetters[run.OSKyakusitu <= 5 ? run.OSKyakusitu : 5]));
}

// Gives the value in the right part of a compact cell, and CompactCell leaves three characters of
// room for it. A run without a corrected time (0) shows its finishing position instead, so that
// choice never prints a bare zero.
std::string RightText(const CardDrawState& s, const OS_UD& run) {
  const int choice =
      s.rightItem == kRightHosei && run.OSHoseiTime == 0 ? kRightChakujun : s.rightItem;
  switch (choice) {
    case kRightHosei:
      return Int3TextSp(run.OSHoseiTime);
    case kRightChakujun:
      return ChakuMark(static_cast<uint8_t>(ShownPosition(s, run)), run.OSIjyo);
    case kRightMargin:
      // A margin of 5 prints as " 05" and 123 as "123". Values above 999 print nothing, as they
      // would not fit the three characters.
      return run.OSTimeSa <= 999 ? StrFormat("%3.2d", run.OSTimeSa) : std::string();
    case kRightNinki:
      if (run.OSNinki == 0) return {};
      // Below ten the figure is followed by the double-width 人, so 7 takes three columns as "7人".
      // From ten on the number stands alone, as in "12".
      return run.OSNinki < 10 ? StrFormat("%1.1d", run.OSNinki) + SJ(u8"人") : StrFormat("%2.1d", run.OSNinki);
    case kRightLast3fRank:
      return StrFormat("%2d", run.OSAgariRank);
    case kRightLast3f:
      // Jumps (flag bit 2) show no last 3F, nor do runs that lack either time. The figure is in
      // tenths without the point, so 34.5 seconds reads "345".
      return run.OSAgari > 0 && run.OSTime > 0 && (run.OSCourseFlags & 2) == 0 ? StrFormat("%3d", run.OSAgari)
                                                                                 : std::string();
    default: return {};
  }
}

}  // namespace

// Runs last in the rotation branch of PastRunCell: it moves the finished text and colours of the
// cell into the left piece and adds the finishing position as the right one. Setting p.text or
// p.style.back after this call would not reach the pieces.
void RotationCell(RaceCard& card, const CardDrawState& s, O_UD&, OS_UD& run, const RowLook& look,
                  int charWidth, int cellWidth, CellPaint& p) {
  // The right strip is two characters plus 4 pixels wide. With a charWidth of 7 and a cellWidth of
  // 46 the split is at 46 - 14 - 4 = 28. PastRunItemWidth adds the two columns when no fixed
  // rotation width is set.
  const int split = cellWidth - 2 * charWidth - 4;
  CellPiece left;
  left.left = 0;
  left.right = split;
  left.fill = true;
  left.back = p.style.back;
  left.text = p.text;
  left.textColor = p.style.text;
  CellPiece right;
  right.left = split;
  right.right = -1;
  right.fill = true;
  right.back = look.faded ? look.back : ClassChangeColor(card.header.classCode, run.OSClass, 0);
  right.text = RunShown(run) ? ChakuMark(static_cast<uint8_t>(ShownPosition(s, run)), run.OSIjyo) : std::string();
  right.textColor = look.text;
  p.pieces = {left, right};
  p.style.draw = CellDraw::kNone;
}

// Builds the cell from pieces laid out in character widths c: the left part up to 5c+5, the value
// up to the rest mark, and the rest mark at 8c+6. With c = 7 these start at 0, 40 and 62. Changing
// one offset means changing its neighbours too.
void CompactCell(RaceCard& card, const CardDrawState& s, int item, O_UD& runner, OS_UD& run,
                 const RowLook& look, int c, int cellWidth, CellPaint& p) {
  p.style.draw = CellDraw::kNone;
  p.style.back = look.back;
  p.text.clear();
  // Tested before RunShown, so a run whose race is missing gets the dashes instead of an empty
  // cell.
  if (run.OSStatus == kRunRaceMissing) {
    CellPiece t;
    t.left = 2;
    t.text = "--------";
    t.textColor = vga::kSilver;
    p.pieces.push_back(t);
    return;
  }
  if (!RunShown(run)) return;
  const std::string key = RunRaceKey(run);
  // The card's own race wins over the picked race. The picked key is compared only when it is set,
  // and fading does not remove either colour.
  const Color leftBack = key == card.raceKey ? vga::kOwnRace
                         : (!s.pickedRaceKey.empty() && key == s.pickedRaceKey) ? vga::kOrange
                                                                                : look.back;
  // The 60-run filter does not hide a run that fails it. It only greys the run, in the same way as
  // a faded row.
  const bool faded = look.faded || (s.sixtyFilterOn && !PastRunPassesFilter(s.sixtyFilter, card.header, run));
  Color text = look.text;
  if (faded) {
    text = vga::kSilver;
  } else if (!look.selected) {
    // The low two flag bits are 0 for turf, 1 for dirt and 2 or 3 for jumps. Selected rows skip
    // this and keep the row's own text colour.
    const int b = run.OSCourseFlags & 3;
    text = b == 1 ? vga::kMaroon : b >= 2 ? vga::kGreen : vga::kTeal;
  }
  CellPiece leftFill;
  leftFill.left = 0;
  leftFill.right = 5 * c + 5;
  leftFill.fill = true;
  leftFill.back = leftBack;
  p.pieces.push_back(leftFill);

  const std::string letter(1, SurfaceLetterTDSS(run.OSCourseFlags));
  std::string leftText;
  switch (s.leftItem) {
    case kLeftDistance:
      // Whole hundreds only: 1800 on turf gives "T18" and 1150 on dirt gives "D11". These three
      // characters are what the split at offset 3 further down counts on.
      leftText = letter + StrFormat("%d", run.OSKyori / 100);
      break;
    case kLeftClass:
      leftText = StrFormat("%-5s", ClassColText(run.OSClass, run.OSCourseFlags).c_str());
      break;
    case kLeftCorners:
      // Both forms fill five columns: corners 3 and 12 give " 3-12", and two zeros give "  -  ".
      leftText = (run.OSCorner3 == 0 ? std::string("  -") : StrFormat("%2d-", run.OSCorner3)) +
                 (run.OSCorner4 == 0 ? std::string("  ") : StrFormat("%2d", run.OSCorner4));
      break;
    default: {
      CellPiece l;
      l.left = 2;
      l.text = letter;
      l.textColor = faded ? vga::kSilver : text;
      p.pieces.push_back(l);
      // The three items after kLeftCorners stand for race mark slots 1 to 3. Another value leaves
      // the mark empty, and only the surface letter is drawn.
      const int slot = s.leftItem - kLeftCorners;
      const std::string_view m = slot >= 1 && slot <= 3 ? run.OSRaceMark[static_cast<size_t>(slot - 1)].view()
                                                        : std::string_view();
      if (RaceMarkPresent(m)) {
        const int code = CodeCharToInt(m[1]);
        CellPiece mark;
        mark.left = c + 1;
        mark.right = 5 * c + 4;
        mark.fill = true;
        mark.back = faded ? vga::kSilver : CellColorOfCode(code);
        mark.textColor = faded ? vga::kWhite : CellTextColorOfCode(code);
        mark.text = std::string(TrimBlanks(m.substr(2, 4)));
        p.pieces.push_back(mark);
      }
      break;
    }
  }
  if (s.leftItem == 0) {
    std::string mid;
    int markSlot = 0;
    if (s.midItem == 0) {
      mid = StyleLetter(run);
    } else if (s.midItem == 1) {
      mid = PlaceCodeLetter(run.OSJyoCD.view());
    } else if (s.midItem >= 2 && s.midItem <= 9) {
      // Middle items 2 to 9 are horse mark slots 1 to 8. A nonzero markSlot also tells the code
      // below to colour the mark separately.
      markSlot = s.midItem - 1;
      mid = RunUmaMark(card, run, markSlot);
    } else {
      mid = std::string(BabaLetter(run.OSBaba));
    }
    leftText += mid;
    // A horse mark needs its own colour, so bytes 3 and 4 are cut off into a separate piece. It
    // starts at 3c+2, just where it would stand if it were still part of the text that starts at
    // 2.
    if (markSlot > 0 && leftText.size() >= 5 && TrimBlanks(std::string_view(leftText).substr(3, 2)).size() > 0) {
      CellPiece mk;
      mk.left = 3 * c + 2;
      mk.text = leftText.substr(3, 2);
      mk.textColor = faded ? vga::kSilver : TextColorOfKind(markSlot);
      p.pieces.push_back(mk);
      leftText = leftText.substr(0, 3);
    }
  }
  if (s.leftItem <= 2) {
    CellPiece l;
    l.left = 2;
    l.text = leftText;
    l.textColor = text;
    // Position 1 places the text after the background fill at 0 and before a horse mark piece
    // added above.
    p.pieces.insert(p.pieces.begin() + 1, l);
  }

  CellPiece right;
  right.left = 5 * c + 5;
  right.right = cellWidth - (c - 1);
  right.fill = true;
  if (item == 61) {
    // The time is shifted so that the user's base counts as 100: with a base of 90, a time of 95
    // is coloured as 105. Zero means no time and keeps the row's background.
    right.back = run.OSHoseiTime != 0 ? HoseiTimeColor(run.OSHoseiTime - s.colourBase + 100, look.back)
                                      : look.back;
  } else {
    right.back = ClassChangeColor(card.header.classCode, run.OSClass, 0);
  }
  if (faded) right.back = look.back;
  right.text = RightText(s, run);
  right.textColor = text;
  p.pieces.push_back(right);

  CellPiece rest;
  rest.left = 8 * c + 6;
  const int w = run.OSKankaku;
  char restMark = ' ';
  rest.back = look.back;
  // The long limit is tested before the short one, because a gap that reaches the long limit
  // normally passes the short one too and would turn lime.
  if (w >= LongRestWeeks()) {
    restMark = '+';
    rest.back = vga::kLongRest;
  } else if (w >= ShortRestWeeks()) {
    restMark = '+';
    rest.back = vga::kLime;
  } else if (w == 1) {
    restMark = '=';
    rest.back = vga::kYellow;
  }
  rest.text.assign(1, restMark);
  rest.textColor = text;
  // Fading takes away the colours but leaves the mark character, so the length of the gap can
  // still be read.
  if (faded) {
    rest.textColor = vga::kSilver;
    rest.back = look.back;
  }
  rest.fill = true;
  rest.right = rest.left + c;
  p.pieces.push_back(rest);
  (void)runner;
}

}  // namespace zelq
