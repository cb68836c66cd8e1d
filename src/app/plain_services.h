#pragma once
// Headless implementations of the outside interfaces, for tests and the
// command-line tool: they record what they were told and answer from a script.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "foundation/messages.h"
#include "foundation/progress.h"

namespace zelq {

class RecordingProgress final : public ProgressSink {
 public:
  void ShowBar(int start, int total) override;
  void SetPosition(int position) override { position_ = position; }
  void HideBar() override { shown_ = false; }
  void SetStatusText(std::string_view sjis) override { texts_.emplace_back(sjis); }
  void SetStoppable(bool on) override { stoppable_ = on; }
  void KeepAlive() override { ++keepAlives_; }
  void SetDateText(std::string_view sjis) override { dateText_ = sjis; }

  bool shown() const { return shown_; }
  int start() const { return start_; }
  int total() const { return total_; }
  int position() const { return position_; }
  bool stoppable() const { return stoppable_; }
  const std::vector<std::string>& texts() const { return texts_; }
  const std::string& dateText() const { return dateText_; }
  int keepAlives() const { return keepAlives_; }

 private:
  bool shown_ = false, stoppable_ = false;
  int start_ = 0, total_ = 0, position_ = 0, keepAlives_ = 0;
  std::string dateText_;
  std::vector<std::string> texts_;
};

class RecordingMessenger final : public Messenger {
 public:
  void Show(std::string_view sjisText, MessageKind kind) override;
  // Answers the next scripted answer, or `fallback` when the script is empty.
  Answer Ask(std::string_view sjisText, Buttons buttons, Answer focus) override;

  void Script(Answer a) { answers_.push_back(a); }
  void set_fallback(Answer a) { fallback_ = a; }
  Answer fallback() const { return fallback_; }
  // Every text shown or asked, in order (code page 932).
  const std::vector<std::string>& texts() const { return texts_; }
  const std::vector<MessageKind>& kinds() const { return kinds_; }
  // The buttons and the focused answer of the last question.
  Buttons lastButtons() const { return lastButtons_; }
  Answer lastFocus() const { return lastFocus_; }

 private:
  std::deque<Answer> answers_;
  Answer fallback_ = Answer::kYes;
  std::vector<std::string> texts_;
  std::vector<MessageKind> kinds_;
  Buttons lastButtons_ = Buttons::kYesNo;
  Answer lastFocus_ = Answer::kYes;
};

}  // namespace zelq
