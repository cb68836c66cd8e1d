#pragma once
// The items that load an external index, one per definition of
// "ExtIndex.LST", as the menus "外部指数の読み込み(&I)" build them each time
// they open. Texts are code page 932.

#include <string>
#include <vector>

namespace zelq {

struct ExtIndexMenuItem {
  std::string caption;  // "【" + title + "】 を読み込む", the bare title in lists of 51-100
  std::string hint;     // the definition's file-name template
  int tag = 0;          // the definition's line, from 0
  bool newColumn = false;  // starts a new menu column
};

struct ExtIndexMenu {
  std::string guide;  // "<<<　外部指数の選択　>>>", or "(外部指数は定義されていません)"
  std::vector<ExtIndexMenuItem> items;
};

// The menu of the definition lines: an item for every line whose first two
// CSV fields (title, file-name template) are not blank; in lists of at most
// 100 lines every 30th line starts a new column.
ExtIndexMenu BuildExtIndexMenu(const std::vector<std::string>& lines);

}  // namespace zelq
