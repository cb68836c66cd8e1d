#pragma once
// Page 10 "馬印の設定" of the settings dialog without its widgets: the three
// horse-mark lists A, B and C over the dialog's working copies of [MARK]
// UmaMarks, UmaMarks2 and UmaMarks3, their edits, drag and drop within and
// between the lists, the list menu (reset, reload from the settings file,
// delete all, export and import through a file or the clipboard) and the
// titles of marks 2 to 8. Questions go through the messenger, texts through
// the common input box, files through the file chooser. Nothing reaches the
// running settings before the dialog's OK (setenv_mark_pages.h).

#include <array>
#include <string>

#include "settings/mark_lists.h"

namespace zelq {

class TVLM;
struct SettingsWork;

class UmaMarkLists {
 public:
  UmaMarkLists(TVLM& v, SettingsWork& work);

  // List 1 (A) to 3 (C).
  MarkList& list(int n) { return lists_[n - 1]; }
  const MarkList& list(int n) const { return lists_[n - 1]; }
  static char Letter(int n) { return static_cast<char>('A' + n - 1); }

  // 0: all three lists from their working copies; 1-3 one list (the menu's
  // reset to the state when the dialog opened).
  void LoadUmaMarkLists(int which);
  // The working copies from the lists (OK).
  void StoreUmaMarkLists();

  // "変更": the selected mark asked again; true when it changed.
  bool EditMark(int n);
  // "印の新規追加": a mark asked and appended; true when added.
  bool AddMark(int n);
  // "削除", "上へ", "下へ".
  void DeleteMark(int n) { list(n).RemoveSelected(); }
  void MoveMark(int n, int delta) { list(n).MoveSelected(delta); }
  // A mark dragged from list `from` row `row` dropped on list `to` at
  // `at` (at or beyond the count: below the last mark).
  void DropMark(int from, int row, int to, int at);

  // The list menu.
  void ReloadFromSettingsFile(int n);
  void DeleteAll(int n);
  void ExportToClipboard(int n);
  void ExportToFile(int n);
  void ImportFromClipboard(int n);
  void ImportFromFile(int n);

  // "変更" beside the title of mark 2-8; true when it changed.
  bool EditTitle(int mark);

 private:
  // Each mark followed by CR LF.
  std::string ExportText(int n) const;
  // The lines of an import text kept as marks, after the confirmation.
  void ImportText(int n, const std::string& text);
  std::string& WorkCopy(int n);

  TVLM& v_;
  SettingsWork& work_;
  std::array<MarkList, 3> lists_;
};

}  // namespace zelq
