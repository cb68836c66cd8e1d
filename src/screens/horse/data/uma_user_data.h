#pragma once
// The user's own data on the horse data window as plain values: the horse
// mark panels and the mark pop-up, the check-horse button and labels, and
// the comment bar at the bottom. The screen fills them (uma_user_data.cpp);
// the Qt window only copies them.

#include <array>
#include <string>
#include <vector>

#include "foundation/color.h"

namespace zelq {

// One horse-mark panel (plUMark1..8).
struct UMarkPanel {
  bool visible = false;
  bool marked = false;  // a non-blank mark: bold, single border, no bevel
  std::string text;     // the mark, or the set's symbol when blank
  std::string hint;     // "馬印n : symbol"
  Color color = 0;      // text
  Color back = 0xE0E0E0;
};

// One item of the mark pop-up (pmUMark).
struct UMarkMenuItem {
  std::string caption;
  int tag = 0;             // palette index, -2 clear, -1 enter
  bool newColumn = false;  // the item starts a new column
  bool separator = false;
};

// The mark pop-up of set `set`: one item per two-byte mark of its palette
// (a new column after every 16), then a separator, "クリア(&C)" (-2) and
// "入力(&E)" (-1).
std::vector<UMarkMenuItem> BuildUMarkMenu(int set);

// The caption of check-horse type item `type` (0..35): "%2d :［%2s］ 　".
std::string CheckTypeItemCaption(int type);

// The check-horse button and labels (ShowCheckHorse).
struct CheckHorseShow {
  bool checked = false;
  int type = -1;
  int index = -1;                // list index, -1 unlisted
  std::string caption;           // "ﾁｪｯｸ馬" / "ﾁｪｯｸ馬OFF"
  std::string hint;              // date as text + " / " + comment
  std::string title;             // the type's two-character title
  Color back = 0, color = 0;     // the type's colours
  std::string label;             // lbCheckUma "チェック馬コメント[title]"
  std::string comment;           // lbCheckUmaComm
  std::string date;              // lbCheckUmaDate "[yymmdd]"
};

// The bottom panel (plBottom) with its comment bars.
struct UmaCommentBar {
  bool visible = false;          // mmDispStsBar
  bool forecastVisible = false;  // plYoComm
  std::string forecast, forecastHint;
  bool umaVisible = false;       // plUmaComm
  std::string uma, umaHint;
  bool checkVisible = false;     // plCheckUma
  std::string checkHint;
};

}  // namespace zelq
