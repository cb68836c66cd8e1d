#pragma once
// One half of the settings page "コメント": the comment templates for input
// ("ComTemp.LST") or for the comment search ("ComTempS.LST") being edited in
// the dialog's working copy. Every change stays in that copy until OK.
//
// A template line is "-" (a separator of the menu), "--" (the next template
// starts a new menu column) or a phrase. A list holds at most 1000 lines.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

enum class TemplateKind { kInput, kSearch };

class CommentTemplateEditor {
 public:
  // `list` is the working copy; `original` the running list, untouched
  // since the dialog opened ("全定型文を元に戻す" goes back to it).
  CommentTemplateEditor(TemplateKind kind, std::vector<std::string>* list,
                        const std::vector<std::string>* original)
      : kind_(kind), list_(list), original_(original) {}

  TemplateKind kind() const { return kind_; }
  const std::vector<std::string>& list() const { return *list_; }
  // "入力" or "検索".
  std::string KindWord() const;

  // The status label: "%1d/%1d件 " and the entry's kind or its length and
  // text; empty for no entry (index outside the list).
  std::string StatusText(int index) const;

  // "新規追加": asks the phrase; a non-blank answer is appended. False when
  // nothing was added (also at the 1000 limit, with its message).
  bool Add();
  // "編集": asks with the trimmed entry; the trimmed answer replaces it, also
  // when empty. False when cancelled or no entry.
  bool Edit(int index);
  // "上へ"/"下へ": the entry changes place with its neighbour; the index it
  // stands at afterwards (unchanged at the ends).
  int MoveUp(int index);
  int MoveDown(int index);
  // A drag within the list: the entry goes to `to`, those between shift by one.
  void MoveTo(int from, int to);
  // "削除": the index the cursor keeps (-1 when the list became empty).
  int Delete(int index);

  // "全定型文をクリップボードにコピー" and "全定型文をファイルに出力".
  void CopyAll() const;
  void OutputAll() const;
  // "定型文をクリップボードから読み込む" and "...ファイルから読み込む": the
  // number of lines appended.
  int PasteFromClipboard();
  int LoadFromFile();
  // The lines of a text appended (trimmed, tabs made blanks, blank lines
  // skipped, at most up to 1000 entries); says so when none was added.
  int AppendLines(std::string_view text);

  // "全定型文を元に戻す": asks first; true when the list went back.
  bool Reset();
  // "カーソル以上/以下の定型文の削除" and "全定型文の削除": ask first.
  bool DeleteAbove(int index);
  bool DeleteBelow(int index);
  bool DeleteAll();

 private:
  std::string AllText() const;
  bool DeletePart(int index, bool above);

  TemplateKind kind_;
  std::vector<std::string>* list_;
  const std::vector<std::string>* original_;
};

}  // namespace zelq
