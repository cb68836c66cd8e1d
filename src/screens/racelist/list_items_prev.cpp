// The previous-run items: most show a current-run item of the previous-run
// row; the rest compare it with the row or read the row's own interval.
#include <cstdlib>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/list_item_parts.h"

namespace zelq::list_items {
namespace {

// The current-run item a previous-run item shows of the previous run; 0 for
// the items with rules of their own.
int SameAs(int item) {
  switch (item) {
    case 39: return 4;
    case 41: return 9;
    case 42: return 10;
    case 45: return 15;
    case 46: return 71;
    case 47: return 17;
    case 48: return 20;
    case 49: return 21;
    case 50: return 22;
    case 51: return 23;
    case 52: return 24;
    case 53: return 25;
    case 54: return 27;
    case 55: return 12;
    case 56: return 13;
    case 92: return 87;
    case 93: return 88;
    case 94: return 90;
    case 96: return 95;
    case 108: return 102;
    case 109: return 103;
    case 110: return 104;
    case 111: return 105;
    case 112: return 106;
    case 113: return 98;
    case 114: return 99;
    case 115: return 100;
    case 116: return 101;
    case 118: return 117;
    case 119: return 73;
    case 120: return 26;
    case 132: return 130;
    case 133: return 131;
    case 135: return 134;
    case 149: return 148;
    case 156: return 141;
    case 157: return 142;
    case 167: return 162;
    case 170: return 169;
    case 175: return 174;
    // Items 181 to 185 follow the run items 176 to 180 in step: 183 becomes 178, which the run
    // painter turns into mark slot 178 - 172 = 6.
    case 181: case 182: case 183: case 184: case 185: return item - 5;
    case 188: return 186;
    case 189: return 187;
    case 191: return 190;
    case 208: return 206;
    case 210: return 209;
    case 213: return 211;
    case 214: return 212;
    case 228: return 161;
    case 229: return 159;
    case 230: return 160;
    case 232: return 231;
    case 238: return 72;
    case 239: return 221;
    case 240: return 222;
    case 241: return 223;
    case 244: return 140;
    case 247: return 246;
    case 250: return 249;
    default: return 0;
  }
}

// The low painter returns false just for items it has no case for, so the high one is tried for
// those alone. The result is true when one of them knew the item.
bool PaintAs(int item, Ctx& x) { return PaintRunItemLow(item, x) || PaintRunItemHigh(item, x); }

// "*" when the previous run's jockey is another one, else a blank.
std::string JockeyChangeMark(const OS_UD& z, const OS_UD& r) {
  // Equal codes settle the matter, so two runs that both carry code 0 give a blank even if the
  // names differ.
  if (z.OSKisi.KCCode == r.OSKisi.KCCode) return " ";
  // The codes differ here, so a real code on the previous run is proof enough of a change. With
  // code 0 there is nothing to compare by, and the names decide.
  if (z.OSKisi.KCCode > 0) return "*";
  return z.OSKisi.KCName.view() != r.OSKisi.KCName.view() ? "*" : " ";
}

int CodeValue(char ch) { return CodeCharToInt(ch); }

}  // namespace

// Paints in two stages: items with a run counterpart go through SameAs and PaintAs and get small
// corrections, the others have their own case below. True means the item belongs here, even if its
// cell stays empty; false leaves it to the caller.
bool PaintPrevItem(int item, Ctx& x) {
  const OS_UD& z = x.run;
  const OS_UD& r = x.row;
  ListCell& c = x.cell;
  const int same = SameAs(item);
  // 0 can stand for "no counterpart" because the table maps nothing to run item 0.
  if (same != 0) {
    PaintAs(same, x);
    // The corrections must follow PaintAs, because they override what it set: run item 20, for
    // one, centres its cell, and item 48 takes that back.
    switch (item) {
      case 48: case 116: case 191: c.centred = false; break;
      case 170: c.font = kMaroon; break;
      case 175: if (z.OSJyoCD.view() == r.OSJyoCD.view()) c.back = kYellow; break;
      case 214: c.fontName = ListFont::kUiGothic; break;
      // The test keeps an empty cell empty; without it the cell would hold a lone blank.
      case 229: case 230: if (!c.text.empty()) c.text = " " + c.text; break;
      // Reads the number back from the painted text and pads it to four places, so "57" becomes "
      // 57".
      case 241: if (!c.text.empty()) c.text = StrFormat("%4d", std::atoi(c.text.c_str())); break;
      default: break;
    }
    return true;
  }
  switch (item) {
    case 35:
      // Developer mode shows the raw interval even below -989, in gray. Otherwise such an interval
      // leaves the cell empty.
      if (x.state.developerMode) {
        c.text = StrFormat("%3d", r.OSKankaku);
        if (r.OSKankaku < -989) c.font = kGray;
      } else if (r.OSKankaku >= -989) {
        c.text = StrFormat("%3d", r.OSKankaku);
      }
      if (r.OSKankaku >= -989 && x.state.listMode != 6) {
        // The sign is dropped before the comparison, so an interval of -12 is measured as 12.
        const int weeks = std::abs(r.OSKankaku);
        // The long layoff is tested first; a row that reaches both limits gets light red, not
        // lime.
        if (weeks >= x.state.longLayoffWeeks) c.back = kLightRed;
        else if (weeks >= x.state.layoffWeeks) c.back = kLime;
      }
      return true;
    case 36: c.text = RunDate6(z); c.font = kMaroon; return true;
    case 37:
      PaintAs(2, x);
      // Yellow marks a previous run at the row's own place, limited to places 1 to 10, the ones
      // for which run item 2 writes the meeting text instead of a place name.
      if (PlaceNumber(z) >= 1 && PlaceNumber(z) <= 10 && z.OSJyoCD.view() == r.OSJyoCD.view()) c.back = kYellow;
      return true;
    case 38: {
      // An overseas run takes its race number from the single code character in OSKai, since the
      // number is not read from OSRaceNum there. A result below 1 shows dashes.
      const int n = IsOverseasRun(z) ? CodeValue(z.OSKai) : std::atoi(z.OSRaceNum.str().c_str());
      c.text = n < 1 ? std::string(" --") : StrFormat("%2dR", n);
      return true;
    }
    case 40:
      // The mark is one character wide in both cases, so the names line up.
      c.text = JockeyChangeMark(z, r) + z.OSKisi.KCName.str();
      PersonColours(z.OSKisi, 0, x.state, c);
      return true;
    case 43: {
      // As with item 38, an overseas run keeps this number as a code character, here in OSNichi;
      // other runs read OSUmaban.
      const int n = IsOverseasRun(z) ? CodeValue(z.OSNichi) : std::atoi(z.OSUmaban.str().c_str());
      c.text = n < 1 ? std::string("--") : StrFormat("%2d", n);
      return true;
    }
    case 44:
      // Popularity 0 gives dashes here, while run item 14 prints it as a number.
      c.text = (z.OSIjyo >= 1 && z.OSIjyo <= 3) || z.OSNinki == 0 ? std::string("--") : StrFormat("%2d", z.OSNinki);
      return true;
    case 69:
      c.text = JockeyChangeMark(z, r) + z.OSKisi.KCName.str().substr(0, 8);
      PersonColours(z.OSKisi, 0, x.state, c);
      return true;
    case 143: case 144: case 145: case 146: case 147:
      c.text = std::string(TrimBlanks(x.source.CommentItemText(item, x.in.rowIndex)));
      CommentColours(x);
      return true;
    case 168: c.text = std::string(WeightTypeTextHalf(static_cast<uint8_t>(z.OSJoken >> 4))); return true;
    case 192:
      if (z.OSZenhanSa >= 0) {
        // Item 150 has to paint first: its text is then replaced, and whatever else it set in the
        // cell stays. A value of 352 shows as " 35.2"; a negative one leaves the cell empty.
        PaintAs(150, x);
        c.text = StrFormat("%5.1f", z.OSZenhanSa / 10.0);
      }
      return true;
    case 200: case 201: case 202: case 203:
      // The remainder picks between two texts: items 200 and 202 ask for number 2, items 201 and
      // 203 for number 3.
      c.text = x.source.LookupWorkDataText(2 + (item - 200) % 2, x.in.rowIndex);
      if (x.source.MatchesSearchText(c.text)) c.font = kRed;
      return true;
    case 243:
      // Counts from the listed row, not from the previous run; 0 leaves the cell empty.
      if (r.OSRunsSinceRest != 0) c.text = StrFormat("%2d", r.OSRunsSinceRest) + SJ(u8"戦");
      return true;
    default: return false;
  }
}

}  // namespace zelq::list_items
