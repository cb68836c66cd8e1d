/*
 * Shapes user tab titles for display and asks for new ones. Stored and typed titles both pass
 * through FitUserTabTitle, so they obey the same limit.
 */
#include "foundation/user_tab_title.h"

#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"

namespace zelq {

std::string FitUserTabTitle(std::string_view answer) { return FitBytes(TrimBlanks(answer), 20); }

std::string UserTabStarTitle(int n, std::string_view stored) {
  std::string title = FitUserTabTitle(stored);
  if (title.empty()) title = ZenkakuNum2(n + 1);
  // The star is added after the cut, so a full 20-byte title grows to 22 bytes.
  const std::string& star = SJ(u8"★");
  if (!title.starts_with(star)) title = star + title;
  return title;
}

std::optional<std::string> AskUserTabTitle(std::string offered) {
  if (!Dialogs().InputText(
          SJ(u8"タブ名の変更"),
          SJ(u8"タブ名を設定して下さい\r\n(全角10字/半角20字以内/頭に★が付きます)"), &offered)) {
    return std::nullopt;
  }
  return FitUserTabTitle(offered);
}

}  // namespace zelq
