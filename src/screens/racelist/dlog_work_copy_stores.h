#pragma once
// The comment stores and horse marks behind the work-data copies: reads of
// the comment sources and quiet writes, announced by the window afterwards.

#include "screens/racelist/dlog_work_copy.h"

namespace zelq {

// The setting "同一内容は自動的にスキップする" ([MAIN_WINDOW] WindowFlag).
bool SkipSameImportText();

class StoreWorkCopyHost : public WorkCopyHost {
 public:
  std::string SourceText(int source, const OS_UD& row) override;
  bool WriteComment(int dest, const OS_UD& row, std::string_view text) override;
  bool WriteRaceComment(std::string_view raceKey, std::string_view text) override;
  bool WriteUmaMark(std::string_view runnerKey, std::string_view mark, int set) override;
  // "同一内容は自動的にスキップする" and the separator of the settings.
  bool SkipSameText() override;
  std::string Separator() override;
  // Clears the changed comment key and broadcasts the comment refresh once.
  void CommentsChanged() override;
};

}  // namespace zelq
