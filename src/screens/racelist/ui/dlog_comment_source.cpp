/*
 * Supplies the comment cells with their text and tests that text against the search. Rows and
 * search settings are fetched through callbacks on each call, so the cells follow the window's
 * current state.
 */
#include "screens/racelist/ui/dlog_comment_source.h"

#include <QTimer>

#include <utility>

#include "app/tvlm.h"

namespace zelq {

// The base class is initialised first and gets a copy of `rows`; only then is the parameter moved
// into rows_.
DlogCommentSource::DlogCommentSource(const HorseGroup& group, std::function<WorkDataRows()> rows,
                                     std::function<CommentSearch()> search)
    : WorkItemSource(group, rows), rows_(std::move(rows)), search_(std::move(search)) {}

std::string DlogCommentSource::CommentItemText(int item, size_t row) {
  return RowCommentText(rows_(), item, static_cast<long>(row));
}

bool DlogCommentSource::MatchesSearchText(std::string_view text) {
  CommentSearch s = search_();
  // No message box in the middle of painting a cell.
  s.report = [](const std::string& message) {
    // Runs from the event loop once painting has returned. The message is captured by value
    // because the reference ends with the callback.
    QTimer::singleShot(0, [message] { Vlm().messenger().Show(message, MessageKind::kWarning); });
  };
  return CommentMatchesSearch(s, text);
}

}  // namespace zelq
