/*
 * Takes one comment through an edit by the user: refuse races the rules exclude, read the stored
 * text, run the editor dialog and turn its answer into a store, a delete or nothing. The Edit
 * functions differ in keys, titles and stores but share ShowCommentEditor, which settles whether
 * anything changed. The two Ask functions instead serve imports, handing a request to the choice
 * dialog and its button back. Dialogs are fetched from Comments() at each call, and a missing one
 * gives the same answer as a cancel.
 */
#include "userdata/comment_edit.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "userdata/comment_files.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// The title word of an EditComment kind; null for an unknown kind.
const std::string* TitleWord(int kind) {
  switch (kind) {
    case kEditForecast: return &SJ(u8"予想コメント");
    case kEditResult: return &SJ(u8"結果コメント");
    case kEditUma: return &SJ(u8"馬コメント");
    case kEditRace: return &SJ(u8"レースコメント");
    case kEditPreDrawForecast: return &SJ(u8"予想コメント(枠順未確定)");
    default: return nullptr;
  }
}

// The message of a comment refused outside the central racecourses.
const std::string& RefusedPlaceMessage(int kind) {
  switch (kind) {
    case kEditResult: return SJ(u8"中央競馬のレース以外の結果コメントの入力は現在できません.");
    case kEditRace: return SJ(u8"中央競馬のレース以外のレースコメントの入力は現在できません.");
    default: return SJ(u8"中央競馬のレース以外の予想コメントの入力は現在できません.");
  }
}

void ShowRefusal(std::string_view message) { Vlm().messenger().Show(message); }

// The pre-draw forecast comment, kept with the pre-draw marks.
bool EditPreDraw(std::string_view key, const std::string& title) {
  // With 18 characters the substr below yields all 8 characters of the horse key; a key shorter
  // than 10 would make it throw.
  if (key.size() < 18) return false;
  const std::string_view raceKey = PartOf(key, race_key::Race);
  const std::string_view umaKey = key.substr(10, 8);
  std::string text(TrimView(GetVdumComment(raceKey, umaKey)));
  const int answer = ShowCommentEditor(&text, title, false);
  if (answer == kEditorUnchanged) return false;
  // This store has no delete call here: a cleared comment is passed to the setter as an empty
  // text.
  return SetVdumComment(raceKey, umaKey, answer == kEditorCleared ? "" : text);
}

}  // namespace

int EditComment(std::string_view key, std::string_view name, int kind) {
  const std::string* word = TitleWord(kind);
  // An unknown kind ends here, before word is dereferenced. Since the pre-draw kind also leaves
  // early, the last else branches below see only forecast and result, whose values 0 and 1 equal
  // the store's own kind numbers.
  if (word == nullptr) return 0;
  std::string title;
  if (!name.empty()) {
    title.append(name).append(SJ(u8"の"));
  } else if (kind == kEditRace) {
    title = RaceKeyText(PartOf(key, race_key::Race), 8) + SJ(u8" の");
  }
  title.append(*word);

  // Race comments are checked whatever the setting, horse comments never, the rest only while
  // local comments are off. A key of course 42 is thus refused for a race comment even when its
  // forecast comment is allowed.
  const bool placeChecked = kind == kEditRace || !LocalCommentsAllowed();
  if (kind != kEditUma && placeChecked && !IsCentralRaceKey(key)) {
    ShowRefusal(RefusedPlaceMessage(kind));
    return 0;
  }
  // Must come after the course check, which applies to this kind too, and before the reads below,
  // which expect the shorter keys of the other stores.
  if (kind == kEditPreDrawForecast) return EditPreDraw(key, title) ? 1 : 0;

  const std::string_view raceKey = PartOf(key, race_key::Race);
  std::string text;
  if (kind == kEditUma) {
    GetUmaComment(key, &text);
  } else if (kind == kEditRace) {
    GetRaceComment(raceKey, &text);
  } else {
    GetYosKekComment(key, kind, &text);
  }
  // The trimmed text is what ShowCommentEditor compares with, so pressing OK on a stored text with
  // outer blanks counts as unchanged and rewrites nothing.
  text = std::string(TrimView(text));
  const int answer = ShowCommentEditor(&text, title, false);
  if (answer == kEditorUnchanged) return 0;
  const bool store = answer == kEditorChanged;
  bool done = false;
  if (kind == kEditUma) {
    done = store ? SetUmaComment(key, text, true) : DeleteUmaComment(key, true);
  } else if (kind == kEditRace) {
    done = store ? SetRaceComment(raceKey, text, true) : DeleteRaceComment(raceKey, true);
  } else {
    done = store ? SetYosKekComment(key, text, kind, true) : DeleteYosKekComment(key, kind, true);
  }
  return done ? 1 : 0;
}

bool EditKisiChokComment(int kind, int code, std::string_view name) {
  if (code == 0 || (kind != 0 && kind != 1 && kind != 10 && kind != 11)) return false;
  // Kinds 10 and 11 fold onto stores 0 and 1 (11 % 10 = 1, the trainer); the tens digit only adds
  // the note to the title.
  const int store = kind % 10;
  const std::string& word = store == kJockeyComment ? SJ(u8"騎手") : SJ(u8"調教師");
  std::string title = std::string(name) + SJ(u8" の") + word + SJ(u8"コメントの編集");
  if (kind >= 10) {
    title += SJ(u8"(これは") + word + SJ(u8"固有のコメントでこのレース用のものではありません)");
  }
  std::string text;
  GetKisiChokComment(store, code, &text);
  const int answer = ShowCommentEditor(&text, title, false);
  if (answer == kEditorUnchanged) return false;
  const bool done = answer == kEditorChanged ? SetKisiChokComment(store, code, text)
                                             : DeleteKisiChokComment(store, code);
  // Sent after a delete as well as a store, with the folded store number and not the caller's
  // kind; a failed write announces nothing.
  if (done) NotifyKisiChokCommentChanged(store);
  return done;
}

bool EditKolComment(std::string_view key, std::string_view mmdd, std::string_view name, int kind) {
  if (kind != kKolStakeholder && kind != kKolMemo) return false;
  const std::string& word =
      kind == kKolStakeholder ? SJ(u8"KOL関係者コメント") : SJ(u8"KOL次走へのメモ");
  // Both KOL kinds follow the forecast rule: a key outside courses 1 to 10 passes only while local
  // comments are allowed.
  if (!LocalCommentsAllowed() && !IsCentralRaceKey(key)) {
    ShowRefusal(SJ(u8"中央競馬のレース以外の[") + word + SJ(u8"]の入力は現在できません."));
    return false;
  }
  std::string title;
  if (!name.empty()) title.append(name).append(SJ(u8"の"));
  title.append(word);
  std::string text;
  GetKolComment(key, mmdd, kind, false, &text);
  text = std::string(TrimView(text));
  const int answer = ShowCommentEditor(&text, title, false);
  if (answer == kEditorUnchanged) return false;
  return answer == kEditorChanged ? SetKolComment(key, mmdd, text, kind, true)
                                  : DeleteKolComment(key, mmdd, kind, true);
}

int ShowCommentEditor(std::string* text, std::string_view title, bool bulkMode) {
  CommentEditorDialog* editor = Comments().editor;
  if (editor == nullptr) return kEditorUnchanged;
  const CommentEditorResult r = editor->Edit({*text, std::string(title), bulkMode});
  // The deleted flag is tested first, so deleting an already empty comment still answers cleared.
  // The comparison uses the text as typed: "abc" with a blank added is a change, although "abc" is
  // what comes back.
  if (!r.deleted && r.text == *text) return kEditorUnchanged;
  const std::string typed = r.deleted ? std::string() : ExpandZenkakuSpaces(r.text);
  // This view points into typed, which must stay alive until the copy into *text.
  const std::string_view trimmed = TrimView(typed);
  if (trimmed.empty()) {
    text->clear();
    return kEditorCleared;
  }
  *text = std::string(trimmed);
  return kEditorChanged;
}

const std::string& CommentOverwriteDefaultMessage() {
  return SJ(u8"既にデータが登録されています.新しいデータの処理を選択して下さい.");
}

int AskCommentImportMode(int choice) {
  CommentChoiceDialog* dialog = Comments().choice;
  if (dialog == nullptr) return 0;
  CommentChoiceRequest request;
  request.mode = 0;
  request.initialChoice = choice;
  return dialog->Choose(request);
}

int AskCommentOverwrite(int* choice, std::string_view message, std::string_view title,
                        std::string_view oldComment, std::string_view newComment) {
  CommentChoiceDialog* dialog = Comments().choice;
  if (dialog == nullptr) return 0;
  CommentChoiceRequest request;
  request.mode = 1;
  request.initialChoice = *choice;
  request.message = message.empty() ? CommentOverwriteDefaultMessage() : std::string(message);
  request.title = title;
  request.oldComment = oldComment;
  request.newComment = newComment;
  const int result = dialog->Choose(request);
  // The importer passes one variable for all conflicts of a run, so each dialog starts from the
  // last real answer; 0 leaves it as it was.
  if (result >= 1 && result <= 4) *choice = result;
  return result;
}

}  // namespace zelq
