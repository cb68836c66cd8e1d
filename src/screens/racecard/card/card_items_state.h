#pragma once
// CardItemState: what the runner items read of a race card's display state
// besides its race, runners and layout (card_layout.h): the pedigree tab's
// buttons, the result-count tab's rate button and the rotation display
// choice.

namespace zelq {

// The pedigree tab's buttons "血統名", "タイプ1", "タイプ2", "主な兄弟".
enum class KettoMode : int { kNames = 0, kType1 = 1, kType2 = 2, kSiblings = 3 };

struct CardItemState {
  KettoMode kettoMode = KettoMode::kNames;
  int dosuRateMode = 1;   // 0 勝率, 1 連対率, 2 複勝率
  int rotaChoice = -1;    // the rotation display choice (cbxRota); -1: as stored
};

}  // namespace zelq
