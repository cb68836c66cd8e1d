#pragma once
// Editing one comment with the user: check that it may be entered, read the
// stored text, show the comment editor and store, delete or keep the comment
// as the editor answers. Screens call these instead of the stores when the
// user edits a comment. The dialogs are asked through the interfaces of
// comment_editor_dialog.h (Comments().editor and .choice).

#include <string>
#include <string_view>

namespace zelq {

// Kinds of EditComment: forecast (0) and result (1) comments of a runner
// (10-character race key with horse number), horse comment (2, 8-character
// horse key), race comment (3, race key, its first 8 characters used), and
// the forecast comment before the post positions are drawn (10: race key,
// two characters, horse key).
inline constexpr int kEditForecast = 0;
inline constexpr int kEditResult = 1;
inline constexpr int kEditUma = 2;
inline constexpr int kEditRace = 3;
inline constexpr int kEditPreDrawForecast = 10;

// Answers of ShowCommentEditor.
inline constexpr int kEditorUnchanged = 0;
inline constexpr int kEditorChanged = 1;
inline constexpr int kEditorCleared = 2;

// 1 when a comment was stored or deleted; 0 when the entry was refused (a
// message says why), nothing changed, the kind is unknown or the store
// failed (its failure was shown).
int EditComment(std::string_view key, std::string_view name, int kind);

// The jockey (kind 0, or 10 from inside a race) or trainer (1 or 11)
// comment of a code above 0; true when stored or deleted, after the jockey
// and trainer refresh code was broadcast.
bool EditKisiChokComment(int kind, int code, std::string_view name);

// The KOL stakeholder comment (kind 0) or next-race memo (1) of a
// 10-character race key with horse number and its race date "mmdd"; true
// when stored or deleted.
bool EditKolComment(std::string_view key, std::string_view mmdd, std::string_view name, int kind);

// Shows the editor: 0 nothing changed (cancelled, or OK with the same text);
// 1 a changed text, *text replaced by it (full-width blanks made two blanks,
// trimmed); 2 delete, *text emptied (the delete button, or a text of nothing
// but blanks). bulkMode hides the delete button.
int ShowCommentEditor(std::string* text, std::string_view title, bool bulkMode);

// The processing choice for importing comments (mode 0): the pressed button
// 0 "中止", 1 "上書き", 2 "スキップ", 3 "後に結合", 4 "前に結合", 5 "毎回選択".
int AskCommentImportMode(int choice);
// The processing choice for one comment that meets a stored one (mode 1,
// "毎回選択" disabled); an empty message takes the dialog's default. A result
// of 1 to 4 is also written to *choice.
int AskCommentOverwrite(int* choice, std::string_view message, std::string_view title,
                        std::string_view oldComment, std::string_view newComment);

// The default message of AskCommentOverwrite.
const std::string& CommentOverwriteDefaultMessage();

}  // namespace zelq
