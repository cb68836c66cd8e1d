#pragma once
// The developer's HTML download tool "HTMLダウンロード" (TfmHTDL), a screen of
// the workspace: the addresses of the left box fetched into the work box on
// the right, and the one-click clean-ups of settings/htdl_text.h on it.

#include <string>
#include <vector>

#include "app/ui/screen_window.h"

class QPlainTextEdit;
class QPushButton;

namespace zelq {

class TfmHTDL : public ScreenWindow {
  Q_OBJECT

 public:
  explicit TfmHTDL(QWidget* parent = nullptr);

  // The buttons' actions, left to right.
  void DownloadClick();
  void RemoveTagsClick();
  void NormalizeClick();
  void SelectAllClick();
  void CutClick();
  void SortClick();
  void RemoveDuplicatesClick();
  void RemoveBracketsClick();
  void SplitNamesClick();
  void PixelsClick();

  QPlainTextEdit* addressBox() const { return memHTDL_; }
  QPlainTextEdit* workBox() const { return memWork_; }
  QPushButton* button(const char* name) const;

 private:
  std::vector<std::string> WorkLines() const;
  void SetWorkLines(const std::vector<std::string>& lines);

  QPlainTextEdit* memHTDL_ = nullptr;
  QPlainTextEdit* memWork_ = nullptr;
};

// "インターネットダウンロードX" (mmInternetDownloadX) and "JRAサイトチェックサム"
// (mmTestJraSite) of the developer menu.
void RegisterDeveloperToolCommands();

}  // namespace zelq
