/*
 * Computes what the comment editor records, displays and inserts, from plain values and without
 * touching a window. Texts are measured in code page 932 bytes, so a full-width character counts
 * as two. A template menu entry carries the index of its template, which TemplateInsertText later
 * resolves against the same list.
 */
#include "userdata/comment_editor_model.h"

#include <algorithm>
#include <cmath>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {

std::string RecordedCommentText(std::string_view memo) {
  std::string out;
  out.reserve(memo.size());
  for (char c : memo) {  // control bytes are never part of a double-byte character
    if (c == '\r' || c == '\n') continue;
    out.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
  }
  return out;
}

std::string RecordedCountText(std::string_view recorded) {
  const size_t n = recorded.size();
  // An odd byte count rounds up: 5 bytes show as 3 full-width or 5 half-width characters.
  return SJ(u8"実際に記録される内容  (全角 ") + std::to_string((n + 1) / 2) + SJ(u8"/半角 ") +
         std::to_string(n) + SJ(u8" 文字)");
}

std::string SingleCommentLengthText(std::string_view text) {
  return SJ(u8"【半角 ") + StrFormat("%2d", static_cast<int>(TrimView(text).size())) +
         SJ(u8" 文字】");
}

TemplateMenu BuildTemplateMenu(const std::vector<std::string>& templates, std::string_view none) {
  TemplateMenu menu;
  if (templates.size() > kMaxCommentTemplates) {
    menu.error = SJ(u8"定型文が多すぎます.(") + std::to_string(templates.size()) + ")";
    return menu;
  }
  // Built from the last template to the first, each new entry at the top,
  // so that "--" can mark the entry below it.
  std::vector<TemplateMenuEntry> reversed;
  // The test runs before the decrement, so the unsigned index goes from size - 1 down to 0 without
  // wrapping. For "A", "--", "B" the entry B is added first, "--" marks it, and A follows; the
  // final reversal gives A, then B opening a new column.
  for (size_t i = templates.size(); i-- > 0;) {
    const std::string_view t = TrimView(templates[i]);
    if (t == "--") {
      if (!reversed.empty()) reversed.back().columnBreak = true;
    } else if (t == "-") {
      reversed.push_back({TemplateMenuEntry::kSeparator, "", -1, false});
    } else if (!t.empty()) {
      std::string caption = SJ(u8"「") + FitBytes(t, 30);
      if (t.size() > 30) caption += SJ(u8"…");
      reversed.push_back({TemplateMenuEntry::kTemplate, caption + SJ(u8"」"),
                          static_cast<int>(i), false});
    }
  }
  menu.entries.assign(reversed.rbegin(), reversed.rend());
  // Both tests matter: a list holding only blank templates gives a menu with no entries and no
  // placeholder.
  if (menu.entries.empty() && templates.empty()) {
    menu.entries.push_back({TemplateMenuEntry::kNone,
                            none.empty() ? SJ(u8"(入力用定型文は設定されていません)") : std::string(none), -1,
                            false});
  }
  return menu;
}

std::string TemplateInsertText(const std::vector<std::string>& templates, int index) {
  // Separators and the placeholder carry index -1 and so insert nothing.
  if (index < 0 || static_cast<size_t>(index) >= templates.size()) return {};
  return std::string(TrimView(templates[index]));
}

WindowBounds DefaultCommentEditorBounds(int width, int height, int screenWidth,
                                        int screenHeight) {
  // A width of 800 on a screen of 1920 gives 1120 / 2 = 560, times 0.9 = 504. A window larger than
  // the screen gets negative offsets.
  WindowBounds b{0, 0, width, height};
  // Halves round to the even neighbour.
  b.left = static_cast<int>(std::nearbyint(((screenWidth - width) / 2) * 0.9));
  b.top = static_cast<int>(std::nearbyint(((screenHeight - height) / 2) * 0.9));
  return b;
}

}  // namespace zelq
