/*
 * Works out the user tabs' layouts and titles and the wrap-around stepping through the tabs, from
 * the arguments alone.
 */
#include "screens/analysis/time/tana_tabs.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"

namespace zelq {

std::string TanaTabLayout(const TanaState& state, int userTab) {
  // The clamp keeps the array index in range; TanaDefaultLayout still gets the number as passed.
  const std::string& stored = state.DispFieldFlag[std::clamp(userTab, 0, kTanaUserTabs - 1)];
  return stored.empty() ? std::string(TanaDefaultLayout(userTab)) : stored;
}

std::string TanaTabTitle(int n, std::string_view stored) {
  std::string title = FitBytes(TrimBlanks(stored), 20);
  if (title.empty()) title = ZenkakuNum2(n);
  const std::string& star = SJ(u8"★");
  return title.starts_with(star) ? title : star + title;
}

int TanaStepTab(int tab, bool back) {
  if (back) return tab <= 0 ? kTanaTabs - 1 : tab - 1;
  return tab >= kTanaTabs - 1 ? 0 : tab + 1;
}

std::string LayoutOfColumns(const TanaColumns& columns) {
  std::string layout;
  // The "1" marks the entry as shown, and the item's code follows in column order.
  for (int item : columns.items) layout += "1" + IntToCode2(item);
  return layout;
}

std::optional<std::string> TanaRenamedTitle(int n, std::string_view stored,
                                            std::string_view answer) {
  const std::string prefilled = stored.empty() ? ZenkakuNum2(n) : std::string(stored);
  std::string title = FitBytes(TrimBlanks(answer), 20);
  // An emptied answer differs from the prefilled text, so an empty title is returned, which
  // TanaTabTitle later shows as the number.
  if (title == prefilled) return std::nullopt;
  return title;
}

}  // namespace zelq
