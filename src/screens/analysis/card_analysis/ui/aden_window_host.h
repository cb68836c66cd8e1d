#pragma once
// The card analysis window's answers to the questions of its bulk
// operations: message boxes, the input box and the comment dialogs.
#include <QWidget>
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/analysis/card_analysis/aden_work_copy.h"
#include "screens/racelist/dlog_work_copy_stores.h"
#include "userdata/comment_edit.h"

namespace zelq {

class AdenWindowWorkHost : public AdenWorkHost {
 public:
  explicit AdenWindowWorkHost(QWidget* parent) : parent_(parent) {}
  // The bar of a run goes with the run.
  ~AdenWindowWorkHost() override {
    if (divisor_ != 0) Vlm().EndProgress();
  }
  AdenWindowWorkHost(const AdenWindowWorkHost&) = delete;
  AdenWindowWorkHost& operator=(const AdenWindowWorkHost&) = delete;
  bool Confirm(std::string_view q) override {
    return Vlm().messenger().Ask(q, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
  }
  void Say(std::string_view m) override { Vlm().messenger().Show(m, MessageKind::kInformation); }
  bool InputText(std::string_view title, std::string_view prompt, std::string* text) override {
    return RunInputBox(parent_, title, prompt, text);
  }
  int AskImportMode() override { return AskCommentImportMode(3); }
  int AskOverwrite(int* focus, std::string_view title, std::string_view oldText,
                   std::string_view newText) override {
    return AskCommentOverwrite(focus, "", title, oldText, newText);
  }
  bool SkipSameText() override { return SkipSameImportText(); }
  std::string Separator() override { return Vlm().MainWindow.CommentSeparator; }
  void Progress(int done, int total) override {
    if (divisor_ == 0) divisor_ = Vlm().BeginProgress(std::max(1, total));
    Vlm().SetProgressPosition(done / divisor_);
  }

 private:
  QWidget* parent_;
  int divisor_ = 0;  // the bar's scale once shown
};

}  // namespace zelq
