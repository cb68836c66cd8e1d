/*
 * Decides how race card cells look, without drawing anything. ReadCardDrawState copies the display
 * switches into one CardDrawState, and the row functions work from that copy rather than from the
 * settings. RunnerRowLook settles stripe, selection and fading for a row, while the item functions
 * choose font and placement by item code. The fading mark is also read and stored here, at the
 * same flag position that the snapshot uses.
 */
#include "screens/racecard/card_cell_style.h"

#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card_settings.h"
#include "userdata/check_horses.h"

namespace zelq {

CardDrawState ReadCardDrawState() {
  CardDrawState s;
  const FlagString& f = Shared().DenmaMain.WindowFlag;
  s.confirmedOrder = f.IsOn(9);
  s.fadeMark1 = f.IsOn(16);
  s.stripes = f.IsOn(19);
  s.plainPastCaptions = f.IsOn(44);
  s.pressRota = f.IsOn(52);
  s.rotaChaku = f.IsOn(53);
  // The rotation choice and width each take two flag positions, 54 to 55 and 56 to 57.
  s.rotaChoice = f.Number(54, 2);
  s.rotaWidth = f.Number(56, 2);
  s.fadeMark = f.Digit(66);
  const RaceCardState& card = CardSettings();
  s.noRankColours = card.WindowFlag2.IsOn(1);
  s.runNoOnFirstCaption = card.WindowFlag2.IsOn(5);
  s.underlineCursor = card.WindowFlag2.IsOn(7);
  s.colourBase = card.STColorV;
  s.commentFont = Shared().MainWindow.WindowFlag.IsOn(39);
  return s;
}

CellFont RunnerItemFont(int item, bool commentFont) {
  const bool comment = (item >= 37 && item <= 54) || (item >= 65 && item <= 72) || item == 76;
  // Tested before the switch, because most comment items are not in its list and would get the
  // grid font. Item 76 is in both and gets the same font either way.
  if (comment && commentFont) return CellFont::kUiGothic;
  switch (item) {
    case 12: case 13: case 14: case 17: case 18: case 19: case 20: case 31: case 34: case 35:
    case 55: case 56: case 59: case 60: case 76: case 78: case 79: case 80: case 81: case 82:
    case 210: case 211: case 226: case 227: case 245: case 246: case 247: case 248:
      return CellFont::kUiGothic;
    default:
      return CellFont::kGrid;
  }
}

CellDraw RunnerItemDraw(int item, bool hasText) {
  switch (item) {
    case 22: case 63: case 204: case 206: case 208: case 237:
      return CellDraw::kRight;
    case 11: case 13: case 14:
      return CellDraw::kAfterMarker;  // the name after the same-connection marker
    case 241: case 242:
      return hasText ? CellDraw::kCentre : CellDraw::kPlain;
    case 4: case 84: case 153: case 154: case 155: case 156: case 157: case 228:
      return CellDraw::kNone;
    default:
      return CellDraw::kPlain;
  }
}

bool ShowGradeNoItems(int specialRaceNo) { return specialRaceNo > 0; }

bool MoveInPlaceOrder() { return Shared().DenmaMenu.WindowFlag.IsOn(15); }
void SetMoveInPlaceOrder(bool on) { Shared().DenmaMenu.WindowFlag.SetOn(15, on); }

int FadingMarkChoice() {
  const int n = Shared().DenmaMain.WindowFlag.Digit(66);
  // The same range as in SetFadingMarkChoice; 0 means that no mark is chosen. Mark 1 has its own
  // switch, read as fadeMark1.
  return n >= 2 && n <= 8 ? n : 0;
}

void SetFadingMarkChoice(int mark) {
  // Stored as a digit character: 3 becomes '3', while 1 or 9 becomes '0'.
  Shared().DenmaMain.WindowFlag.Set(66, mark >= 2 && mark <= 8 ? static_cast<char>('0' + mark) : '0');
}

bool RunnerFaded(const CardDrawState& s, const O_UD& runner) {
  const std::string& keshi = SJ(u8"消");
  if (s.fadeMark1 && runner.OUUmaMark[0].view() == keshi) return true;
  // The range test guards the index: choice 3 looks at OUUmaMark[2], and 0 stops before the array
  // is touched.
  return s.fadeMark >= 2 && s.fadeMark <= 8 &&
         runner.OUUmaMark[static_cast<size_t>(s.fadeMark - 1)].view() == keshi;
}

RowLook RunnerRowLook(const CardDrawState& s, const O_UD& runner, int row, bool selected,
                      bool multiSelection) {
  RowLook look;
  // Rows count from 1, so with stripes on, rows 2, 4 and so on ask for the striped background.
  look.back = GridBgColor(s.stripes && row % 2 == 0);
  if (selected && multiSelection) {
    look.selected = true;
    look.back = vga::kNavy;
    look.text = vga::kWhite;
  }
  look.faded = RunnerFaded(s, runner);
  // A selected row keeps its white text on navy, but look.faded stays set for the cell code.
  if (look.faded && !look.selected) look.text = vga::kSilver;
  return look;
}

// Appends to the pieces the cell already has: first the filled badge, then its title, both
// coloured by the check type.
void AddCheckTypeBadge(CellPaint& p, int type) {
  CellPiece badge;
  badge.left = 2;
  badge.top = 2;
  badge.fill = true;
  badge.rounded = true;
  badge.back = CheckHorseList::CheckHorseTypeColor(type);
  p.pieces.push_back(badge);
  CellPiece title;
  title.left = 1;
  title.top = 1;
  title.text = CheckHorseList::CheckHorseTypeName(type);
  title.textColor = CheckHorseList::CheckHorseTypeFontColor(type);
  p.pieces.push_back(title);
}

}  // namespace zelq
