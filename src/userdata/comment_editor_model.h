#pragma once
// The comment editor's rules without its window: the text it records, its
// labels, its template menu and its place on the screen.

#include <string>
#include <string_view>
#include <vector>

#include "userdata/comment_state.h"

namespace zelq {

// The text the editor records from its memo: the lines joined without any
// separator, every remaining byte below 0x20 (a tab) made a blank.
std::string RecordedCommentText(std::string_view memo);

// "実際に記録される内容  (全角 <(n+1)/2>/半角 <n> 文字)" of a recorded text of n bytes.
std::string RecordedCountText(std::string_view recorded);

// The single-line comment dialog's length label: "【半角 %2d 文字】" of the
// trimmed text's bytes.
std::string SingleCommentLengthText(std::string_view text);

// One entry of the template menu, top to bottom; the fixed tail (a separator
// and "【設定】 定型文の作成") follows them and is not listed.
struct TemplateMenuEntry {
  enum Kind { kTemplate, kSeparator, kNone } kind = kTemplate;
  std::string caption;     // "「" + the text cut to 30 bytes (+ "…") + "」"
  int templateIndex = -1;  // kTemplate: index into the templates
  bool columnBreak = false;  // starts a new menu column
};

struct TemplateMenu {
  std::vector<TemplateMenuEntry> entries;
  std::string error;  // shown instead of the entries (too many templates)
};

inline constexpr size_t kMaxCommentTemplates = 1000;

// The menu of the templates: more than 1000 give only the error
// "定型文が多すぎます.(<count>)"; none give one disabled entry, `none` or
// "(入力用定型文は設定されていません)".
TemplateMenu BuildTemplateMenu(const std::vector<std::string>& templates, std::string_view none = {});

// The text a chosen template inserts at the caret: the template trimmed.
std::string TemplateInsertText(const std::vector<std::string>& templates, int index);

// The editor's default place: centred on the screen with the offsets scaled
// by 0.9.
WindowBounds DefaultCommentEditorBounds(int width, int height, int screenWidth, int screenHeight);


}  // namespace zelq
