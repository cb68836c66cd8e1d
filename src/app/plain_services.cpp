/*
 * Keeps what progress and message calls passed in, and answers questions from a queue, so that a
 * run needs no window.
 */
#include "app/plain_services.h"

namespace zelq {

void RecordingProgress::ShowBar(int start, int total) {
  shown_ = true;
  start_ = start;
  total_ = total;
  position_ = start;
}

void RecordingMessenger::Show(std::string_view sjisText, MessageKind kind) {
  texts_.emplace_back(sjisText);
  kinds_.push_back(kind);
}

Answer RecordingMessenger::Ask(std::string_view sjisText, Buttons buttons, Answer focus) {
  texts_.emplace_back(sjisText);
  lastButtons_ = buttons;
  lastFocus_ = focus;
  // A question has no kind of its own; pushing one keeps kinds_ index for index with texts_.
  kinds_.push_back(MessageKind::kInformation);
  if (answers_.empty()) return fallback_;
  const Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace zelq
