#pragma once
// The race list window's item source with its comment cells: the texts of
// the comment items and the search-text test that paints them red. A
// message about an invalid search text waits until the painting is over.

#include <functional>
#include <string>
#include <string_view>

#include "screens/racelist/dlog_list_comment_edit.h"
#include "screens/racelist/ui/dlog_work_source.h"

namespace zelq {

class DlogCommentSource : public WorkItemSource {
 public:
  // `search` gives the window's search text and options when asked.
  DlogCommentSource(const HorseGroup& group, std::function<WorkDataRows()> rows,
                    std::function<CommentSearch()> search);
  std::string CommentItemText(int item, size_t row) override;
  bool MatchesSearchText(std::string_view text) override;

 private:
  std::function<WorkDataRows()> rows_;
  std::function<CommentSearch()> search_;
};

}  // namespace zelq
