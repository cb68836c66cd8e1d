#include "screens/racecard/card_cell_style.h"

#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card_settings.h"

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

bool RunnerFaded(const CardDrawState& s, const O_UD& runner) {
  const std::string& keshi = SJ(u8"消");
  if (s.fadeMark1 && runner.OUUmaMark[0].view() == keshi) return true;
  return s.fadeMark >= 2 && s.fadeMark <= 8 &&
         runner.OUUmaMark[static_cast<size_t>(s.fadeMark - 1)].view() == keshi;
}

RowLook RunnerRowLook(const CardDrawState& s, const O_UD& runner, int row, bool selected,
                      bool multiSelection) {
  RowLook look;
  look.back = GridBgColor(s.stripes && row % 2 == 0);
  if (selected && multiSelection) {
    look.selected = true;
    look.back = vga::kNavy;
    look.text = vga::kWhite;
  }
  look.faded = RunnerFaded(s, runner);
  if (look.faded && !look.selected) look.text = vga::kSilver;
  return look;
}

}  // namespace zelq
