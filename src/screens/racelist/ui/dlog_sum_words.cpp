// The word list of the comment-word kinds: its editor command and the
// messages their build shows.
#include <string>
#include <string_view>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/text_edit_dialog.h"
#include "screens/racelist/dlog_sum_word_kinds.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {

bool DlogSumView::EditSumWordList() {
  const std::string path = loaded_.wordListPath.empty() ? SumWordListPath() : loaded_.wordListPath;
  return EditStringDlg(path, SJ(u8"集計用文字列の指定"),
                       SJ(u8"文字列は半角２字あるいは全角１字以上.　最大で２０件まで有効で、それ以降は無視されます.\r\n"
                          u8"「 ; (セミコロン)」から始まる文字列は無視されます.\r\n"
                          u8"ただし「;@SD」から始まる文字列は正規表現文字列として認識されます.")) == 1;
}

void DlogSumView::pmEditSumWordClick() {
  if (EditSumWordList() && IsWordSumKind(engine_.kind)) RefreshSumKind();
}

void DlogSumView::Say(std::string_view message) { Vlm().messenger().Show(message, MessageKind::kInformation); }

}  // namespace zelq
