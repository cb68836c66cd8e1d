#pragma once
// The lower one-horse panel plUD of the horse search window: what each of
// its panels shows for the horse in the cursor row.

#include <string>

#include "foundation/color.h"
#include "screens/horse/search/suma_cell_model.h"
#include "screens/horse/search/suma_txuma.h"

namespace zelq {

struct SumaPanelText {
  std::string text;
  Color color = suma_color::kBlack;
  Color background = suma_color::kWhite;
  bool lowered = true;  // a lowered bevel; none in the type display
};

struct SumaLowerPanel {
  std::string lbNo, plUCode, plBamei;
  SumaPanelText plSex, plKettoF, plKettoMF, plKettoM, plKeiro, plChokyo, plShutoku, plHonsho;
  SumaPanelText plUmanushi, plSeisan, plSeinen, plMakeDate, lbUmakigou, plDel, plPrice;
  bool priceShown = false;  // plPrice and its button "詳細"
  std::string lbYurai, yuraiHint;
};

// `dispType` the check box "血統をタイプ名で表示"; `maresColoured` the main
// window's "チェック種牡馬の色分けを繁殖牝馬にも反映させる". Reads the sale
// and the name meaning on first use.
SumaLowerPanel ShowLowerPanel(TXuma& horse, int row, bool dispType, bool maresColoured);

// The panel's height while its top bar is dragged: the height minus the
// mouse's position in the bar, from 8 up to the bottom of plMakeDate + 4.
int SumaLowerPanelHeight(int height, int mouseY, int makeDateBottom);

}  // namespace zelq
