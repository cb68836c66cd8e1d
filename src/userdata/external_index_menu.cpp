/*
 * Builds the menu in one pass over the definition lines, skipping those without a title or file
 * template. Tags and column breaks follow the line's position, not the item count, so a tag still
 * indexes the caller's list after skipped lines.
 */
#include "userdata/external_index_menu.h"

#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

constexpr size_t kBareTitlesFrom = 51;  // long lists show the bare titles
constexpr size_t kColumnsUpTo = 100;    // longer lists make no columns
constexpr size_t kColumnLines = 30;

}  // namespace

ExtIndexMenu BuildExtIndexMenu(const std::vector<std::string>& lines) {
  ExtIndexMenu menu;
  if (lines.empty()) {
    menu.guide = SJ(u8"(外部指数は定義されていません)");
    return menu;
  }
  menu.guide = SJ(u8"<<<　外部指数の選択　>>>");
  const size_t n = lines.size();
  // From 101 lines on, the long caption comes back.
  const bool bare = n >= kBareTitlesFrom && n <= kColumnsUpTo;
  std::vector<std::string> f;
  for (size_t i = 0; i < n; ++i) {
    if (SplitCsvLine(lines[i], f) < 2) continue;
    const std::string title(TrimView(f[0]));
    const std::string file(TrimView(f[1]));
    if (title.empty() || file.empty()) continue;
    ExtIndexMenuItem item;
    item.caption = bare ? f[0] : SJ(u8"【") + f[0] + SJ(u8"】 を読み込む");
    item.hint = f[1];
    item.tag = static_cast<int>(i);
    item.newColumn = n <= kColumnsUpTo && (i + 1) % kColumnLines == 0;
    menu.items.push_back(std::move(item));
  }
  return menu;
}

}  // namespace zelq
