/*
 * Edits a list of comment templates that the caller owns, asking the user through the shared
 * dialogs and messenger. Single entries are added, changed, moved and deleted by index, and an
 * index outside the list changes nothing. Clipboard and file input both end in AppendLines, which
 * splits and cleans the text and keeps to the limit, while copying and output both start from
 * AllText. The methods change the list in place and return the cursor index, a count or a success
 * flag, so the caller can update its view.
 */
#include "settings/comment_template_edit.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "userdata/comment_editor_model.h"

namespace zelq {
namespace {

Messenger& TemplateMessenger() { return Vlm().messenger(); }

bool AskYes(const std::string& question) {
  return TemplateMessenger().Ask(question, Buttons::kYesNo) == Answer::kYes;
}

bool Inside(const std::vector<std::string>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

std::string CommentTemplateEditor::KindWord() const {
  return kind_ == TemplateKind::kInput ? SJ(u8"入力") : SJ(u8"検索");
}

std::string CommentTemplateEditor::StatusText(int index) const {
  if (!Inside(*list_, index)) return {};
  const std::string& entry = (*list_)[static_cast<size_t>(index)];
  std::string text = std::to_string(index + 1) + "/" + std::to_string(list_->size()) + SJ(u8"件 ");
  if (entry == "-") return text + "\r\n" + SJ(u8"(区切り線)");
  if (entry == "--") return text + "\r\n" + SJ(u8"(改列)");
  // The size counts bytes, and a full-width character takes two of them. An odd size is rounded
  // up, so 5 bytes are shown as 3 full-width or 5 half-width characters.
  const size_t bytes = entry.size();
  return text + SJ(u8"[全角 ") + std::to_string((bytes + 1) / 2) + SJ(u8" 字/半角 ") +
         std::to_string(bytes) + SJ(u8" 字]") + "\r\n" + entry;
}

bool CommentTemplateEditor::Add() {
  if (list_->size() >= kMaxCommentTemplates) {
    TemplateMessenger().Show(SJ(u8"定型文は最大1000個まで設定可能です."));
    return false;
  }
  const bool input = kind_ == TemplateKind::kInput;
  std::string text;
  if (!Dialogs().InputText(input ? SJ(u8"コメント定型文入力") : SJ(u8"コメント検索用定型文入力"),
                           input ? SJ(u8"コメント入力用の定型文を入力して下さい")
                                 : SJ(u8"コメント検索用の定型文を入力して下さい"),
                           &text)) {
    return false;
  }
  const std::string_view trimmed = TrimView(text);
  if (trimmed.empty()) return false;
  list_->emplace_back(trimmed);
  return true;
}

bool CommentTemplateEditor::Edit(int index) {
  if (!Inside(*list_, index)) return false;
  const bool input = kind_ == TemplateKind::kInput;
  // This reference stays in use across the input dialog, so the list must not grow or shrink until
  // the answer has been stored.
  std::string& entry = (*list_)[static_cast<size_t>(index)];
  std::string text(TrimView(entry));
  if (!Dialogs().InputText(input ? SJ(u8"コメント定型文編集") : SJ(u8"コメント検索用定型文編集"),
                           input ? SJ(u8"コメント入力用の定型文を編集して下さい")
                                 : SJ(u8"コメント検索用の定型文を編集して下さい"),
                           &text)) {
    return false;
  }
  entry = std::string(TrimView(text));
  return true;
}

int CommentTemplateEditor::MoveUp(int index) {
  if (!Inside(*list_, index) || index == 0) return index;
  std::swap((*list_)[static_cast<size_t>(index)], (*list_)[static_cast<size_t>(index - 1)]);
  return index - 1;
}

int CommentTemplateEditor::MoveDown(int index) {
  // Both places must exist, so the last entry stays where it is.
  if (!Inside(*list_, index) || !Inside(*list_, index + 1)) return index;
  std::swap((*list_)[static_cast<size_t>(index)], (*list_)[static_cast<size_t>(index + 1)]);
  return index + 1;
}

void CommentTemplateEditor::MoveTo(int from, int to) {
  if (!Inside(*list_, from) || !Inside(*list_, to) || from == to) return;
  auto first = list_->begin();
  if (from < to) {
    // Moving down rotates the entry behind its followers. With A B C D, from 1 to 3 rotates B C D
    // into C D B and gives A C D B.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    // Moving up rotates the entry in front of those it passes. With A B C D, from 3 to 1 gives A D
    // B C.
    std::rotate(first + to, first + from, first + from + 1);
  }
}

int CommentTemplateEditor::Delete(int index) {
  if (!Inside(*list_, index)) return -1;
  list_->erase(list_->begin() + index);
  if (list_->empty()) return -1;
  // The cursor stays at the same index, which now holds the next entry, unless the last one went.
  // Deleting index 2 of three entries leaves two, so 1 is returned.
  return std::min(index, static_cast<int>(list_->size()) - 1);
}

std::string CommentTemplateEditor::AllText() const {
  std::string text;
  for (size_t i = 0; i < list_->size(); ++i) {
    if (i > 0) text += "\r\n";
    text += (*list_)[i];
  }
  return text;
}

void CommentTemplateEditor::CopyAll() const {
  const std::string text = AllText();
  // Trimming serves only this test. The clipboard gets the text untrimmed, whereas OutputAll
  // writes it trimmed.
  if (TrimView(text).empty()) {
    TemplateMessenger().Show(SJ(u8"有効な定型文がありません"));
    return;
  }
  CopyToClipboard(text);
}

void CommentTemplateEditor::OutputAll() const {
  const std::string text = AllText();
  if (TrimView(text).empty()) {
    TemplateMessenger().Show(SJ(u8"有効な定型文がありません"));
    return;
  }
  const std::string name =
      SelectTextOutputFile(SJ(u8"コメント") + KindWord() + SJ(u8"用定型文・出力ファイル名の指定"), "");
  if (name.empty()) return;
  if (Vlm().files().Stat(SjisToPath(name)).exists &&
      !AskYes(SJ(u8" 同名ファイルがあります.上書きしますか？ "))) {
    return;
  }
  // The name enters the output history only after the file has been saved.
  if (SaveTextFile(name, TrimView(text))) AddOutputFileHistory(name);
}

int CommentTemplateEditor::PasteFromClipboard() {
  std::string text;
  ClipboardText(&text);
  return AppendLines(text);
}

int CommentTemplateEditor::LoadFromFile() {
  const std::string name =
      SelectFileEx(SJ(u8"コメント") + KindWord() + SJ(u8"用定型文・読み込みファイルの選択"), Vlm().TextInDir,
                   SJ(u8"ﾃｷｽﾄﾌｧｲﾙ(*.TXT,*.CSV)|*.TXT;*.CSV|全てのﾌｧｲﾙ(*.*)|*.*"), false);
  if (name.empty()) return 0;
  std::string text;
  if (!LoadTextFile(name, &text)) return 0;
  return AppendLines(text);
}

int CommentTemplateEditor::AppendLines(std::string_view text) {
  // A list that is full takes nothing more: the message comes once, when
  // the limit is reached or at the first line that would pass it.
  const auto full = [this] {
    if (list_->size() < kMaxCommentTemplates) return false;
    TemplateMessenger().Show(KindWord() + SJ(u8"用定型文が1000を超えましたので終了します."));
    return true;
  };
  int added = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(TrimView(text.substr(start, end - start)));
    // A CR LF pair is skipped as one line end, a lone CR or LF as one character. At the end of the
    // text the comparison sees an empty rest, start moves past the size and the loop ends.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    ReplaceAll(line, "\t", " ");
    // The second trim removes blanks that were tabs at either end until the line above, so a line
    // of tabs alone counts as blank.
    const std::string_view phrase = TrimView(line);
    if (phrase.empty()) continue;
    // Testing before the append covers a list that was full at the call, and testing after it
    // stops as soon as the limit is reached. With 999 entries and three new lines, one is added,
    // the message appears once and 1 is returned.
    if (full()) return added;
    list_->emplace_back(phrase);
    ++added;
    if (full()) return added;
  }
  // The limit returns leave earlier, so this message never follows the one about the limit.
  if (added == 0) TemplateMessenger().Show(SJ(u8"有効な定型文がありません"));
  return added;
}

bool CommentTemplateEditor::Reset() {
  if (!AskYes(SJ(u8" この画面を開いたときの状態に戻しますか？ "))) return false;
  *list_ = *original_;
  return true;
}

bool CommentTemplateEditor::DeletePart(int index, bool above) {
  if (!Inside(*list_, index)) return false;
  // The cursor's own entry belongs to both directions. In a list of 10 with index 3, "above"
  // removes 4 entries and "below" removes 7.
  const size_t count = above ? static_cast<size_t>(index) + 1 : list_->size() - static_cast<size_t>(index);
  const std::string question = SJ(u8" カーソル以") + (above ? SJ(u8"上") : SJ(u8"下")) +
                               (kind_ == TemplateKind::kInput ? SJ(u8"の入力用定型文(計") : SJ(u8"の検索定型文(計")) +
                               std::to_string(count) + SJ(u8"件)を削除しますか？ ");
  if (!AskYes(question)) return false;
  if (above) {
    list_->erase(list_->begin(), list_->begin() + index + 1);
  } else {
    list_->erase(list_->begin() + index, list_->end());
  }
  return true;
}

bool CommentTemplateEditor::DeleteAbove(int index) { return DeletePart(index, true); }
bool CommentTemplateEditor::DeleteBelow(int index) { return DeletePart(index, false); }

bool CommentTemplateEditor::DeleteAll() {
  if (!AskYes(SJ(u8" 全ての") + KindWord() + SJ(u8"用定型文を削除しますか？ "))) return false;
  list_->clear();
  return true;
}

}  // namespace zelq
