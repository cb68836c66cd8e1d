#pragma once
// CardItemState: what the runner items and the column expansion read of a
// race card's display state besides its race and runners: the tab shown,
// the pedigree and result-count buttons, the temporary switches of the
// layout, and the layout strings of the user tabs and the past-run sets
// (three characters per entry: a visibility character, "0" hidden, then the
// item code as two code characters). The tab and layout code keeps it.

#include <array>
#include <string>

namespace zelq {

// The pedigree tab's buttons.
enum class KettoMode : int { kNames = 0, kType1 = 1, kType2 = 2, kSiblings = 3 };

struct CardItemState {
  int tabKind = 0;                     // content kind of the shown tab, 0 to 42
  KettoMode kettoMode = KettoMode::kNames;
  int dosuRateMode = 1;                // 0 勝率, 1 連対率, 2 複勝率
  bool noPastRunExpansion = false;     // "過去走項目を展開しない(レイアウト確認用)"
  bool temporaryFullMode = false;      // "一時的に固定項目及び境界線を無効にする"
  int rotaChoice = 0;                  // the rotation display choice (cbxRota)
  std::array<std::string, 25> userTabLayouts;  // tab kinds 18 to 42
  std::array<std::string, 10> pastRunSets;     // sets A to J
  std::array<int, 10> runCounts{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // -1: not stored
};

}  // namespace zelq
