/*
 * Decides colours, fonts and alignment for the cells of the runner rows, without drawing anything.
 * ReadCardDrawState() copies the switches into a CardDrawState, and the row functions work from
 * that copy rather than from the settings. RunnerRowLook() gives the row's starting colours and
 * asks RunnerFaded() about the fading. The functions by item number choose font and placement, and
 * the setters write back the same flags that the readers use.
 */
#include "screens/racecard/card/card_cell_style.h"

#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_settings.h"
#include "userdata/check_horses.h"

namespace zelq {

CardDrawState ReadCardDrawState() {
  // Fields not set below, such as the items and filter of the 60-run views, keep the defaults of
  // the struct.
  CardDrawState s;
  const FlagString& f = Shared().DenmaMain.WindowFlag;
  s.confirmedOrder = f.IsOn(9);
  s.fadeMark1 = f.IsOn(16);
  s.stripes = f.IsOn(19);
  s.plainPastCaptions = f.IsOn(44);
  s.pressRota = f.IsOn(52);
  s.rotaChaku = f.IsOn(53);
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
  // Comment items follow the setting and are tested first; with the setting off they go through
  // the switch like the others.
  if (comment && commentFont) return CellFont::kUiGothic;
  switch (item) {
    case kRunnerHorseSymbol: case kRunnerOwner: case kRunnerBreeder: case kRunnerSire:
    case kRunnerDam: case kRunnerDamSire: case kRunnerDamDam: case kRunnerHorseNameS:
    case kRunnerSireTypeS: case kRunnerDamSireTypeS:
    case kRunnerSireType: case kRunnerDamSireType: case kRunnerSireS: case kRunnerDamSireS:
    case kRunnerNameMeaning: case kRunnerSibling1: case kRunnerSibling2: case kRunnerSibling3:
    case kRunnerSibling4: case kRunnerSibling5:
    case kRunnerDamDamSire: case kRunnerDamDamSireType: case kRunnerOwnerCheckType:
    case kRunnerOwnerS: case kRunnerBreederCheckType: case kRunnerBreederS: case kRunnerSireDamSire:
    case kRunnerSireDamSireType:
      return CellFont::kUiGothic;
    default:
      return CellFont::kGrid;
  }
}

CellDraw RunnerItemDraw(int item, bool hasText) {
  switch (item) {
    case kRunnerIndex1: case kRunnerMining: case kRunnerIndex2: case kRunnerIndex3:
    case kRunnerIndex4: case kRunnerTaisenMining:
      return CellDraw::kRight;
    case kRunnerTrainer: case kRunnerOwner: case kRunnerBreeder:
      return CellDraw::kAfterMarker;  // the name after the same-connection marker
    case kRunnerJockeyAge: case kRunnerTrainerAge:
      // The text decides only for the two ages: centred when there is one, plain when empty.
      return hasText ? CellDraw::kCentre : CellDraw::kPlain;
    case kRunnerCheckHorseMark: case kRunnerTrainingVideo: case kRunnerLineBlack:
    case kRunnerLineRed: case kRunnerLineBlue: case kRunnerLineGreen: case kRunnerLineGrey:
    case kRunnerSilks:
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
  // Digits outside 2 to 8 read as no choice. Mark 1 is not among them because it has a switch of
  // its own, flag 16.
  return n >= 2 && n <= 8 ? n : 0;
}

void SetFadingMarkChoice(int mark) {
  // The flag is kept as a character: mark 5 is stored as '5', and a value outside 2 to 8 as '0'.
  Shared().DenmaMain.WindowFlag.Set(66, mark >= 2 && mark <= 8 ? static_cast<char>('0' + mark) : '0');
}

bool RunnerFaded(const CardDrawState& s, const O_UD& runner) {
  const std::string& keshi = SJ(u8"消");
  if (s.fadeMark1 && runner.OUUmaMark[0].view() == keshi) return true;
  // fadeMark is the digit as it was read, so the range is tested here before it becomes an index;
  // mark 4 is element 3.
  return s.fadeMark >= 2 && s.fadeMark <= 8 &&
         runner.OUUmaMark[static_cast<size_t>(s.fadeMark - 1)].view() == keshi;
}

RowLook RunnerRowLook(const CardDrawState& s, const O_UD& runner, int row, bool selected,
                      bool multiSelection) {
  RowLook look;
  look.back = GridBgColor(s.stripes && row % 2 == 0);
  // A single selected cell keeps the normal colours; only a selection of several cells turns navy.
  if (selected && multiSelection) {
    look.selected = true;
    look.back = vga::kNavy;
    look.text = vga::kWhite;
  }
  look.faded = RunnerFaded(s, runner);
  // Silver must not replace the white of a selected cell. faded stays set all the same, so later
  // steps can still tell.
  if (look.faded && !look.selected) look.text = vga::kSilver;
  return look;
}

void AddCheckTypeBadge(CellPaint& p, int type) {
  CellPiece badge;
  badge.left = 2;
  badge.top = 2;
  badge.fill = true;
  badge.rounded = true;
  badge.back = CheckHorseList::CheckHorseTypeColor(type);
  // Pieces are drawn in order, so the fill goes in before the title that stands on it.
  p.pieces.push_back(badge);
  CellPiece title;
  title.left = 1;
  title.top = 1;
  title.text = CheckHorseList::CheckHorseTypeName(type);
  title.textColor = CheckHorseList::CheckHorseTypeFontColor(type);
  p.pieces.push_back(title);
}

}  // namespace zelq
