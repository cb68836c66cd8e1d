// The comment and work cells of the race list: their texts, their editing
// and the search-text test.
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_regex.h"
#include "screens/racelist/dlog_list_comment_edit.h"
#include "screens/racelist/dlog_list_items.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// What a comment or work cell stands for.
enum CellText { kNone, kResult, kForecast, kRace, kKol, kKolMemo, kWork1, kWork2, kCheckComment, kCheckDate };

// The default value, kNone, marks an item that holds no text of this kind; IsEditableTextItem and
// the readers below test for it.
struct CellKind {
  CellText text = kNone;
  bool prev = false;  // of the previous run
};

// Items 74 to 83 are two runs of the same five kinds, so the remainder picks the kind: 74 and 79
// both give kResult, 78 and 83 both give kKolMemo. Items 143 to 147 follow the same order for the
// previous run. The order of kComments must stay in step with these item numbers.
CellKind CellKindOfItem(int item) {
  static constexpr CellText kComments[] = {kResult, kForecast, kRace, kKol, kKolMemo};
  if (item >= 74 && item <= 83) return {kComments[(item - 74) % 5], false};
  if (item >= 143 && item <= 147) return {kComments[item - 143], true};
  switch (item) {
    case kListWork1: case kListWork1S: return {kWork1, false};
    case kListWork2: case kListWork2S: return {kWork2, false};
    case kListPrevWork1: case kListPrevWork1S: return {kWork1, true};
    case kListPrevWork2: case kListPrevWork2S: return {kWork2, true};
    case kListCheckHorseCommentS: return {kCheckComment, false};
    case kListCheckDate: return {kCheckDate, false};
    default: return {};
  }
}

// The run a cell of `kind` reads: the row, or its previous-run entry when
// that holds a loaded race; nullptr otherwise.
const OS_UD* CellRun(const WorkDataRows& w, CellKind kind, long index) {
  // The index is tested for a negative value before the cast, which would otherwise turn it into a
  // huge size. The previous-run list is parallel to the rows, so the same index serves both, but
  // its length is checked separately.
  if (w.rows == nullptr || index < 0 || static_cast<size_t>(index) >= w.rows->size()) return nullptr;
  if (!kind.prev) return &(*w.rows)[static_cast<size_t>(index)];
  if (!w.PrevLoaded() || static_cast<size_t>(index) >= w.prev->size()) return nullptr;
  const OS_UD& z = (*w.prev)[static_cast<size_t>(index)];
  return z.OSStatus == kRunLoaded ? &z : nullptr;
}

std::string CellMmdd(const OS_UD& r) { return r.OSMonth.str() + r.OSDay.str(); }

std::string RaceShortName(const OS_UD& r) { return std::string(TrimBlanks(r.OSRaceName.view())); }

// "[race heading] race name" and, for a runner's comment, "の" and the horse.
std::string CommentHeading(const OS_UD& r, bool withHorse) {
  std::string h = "[" + RaceKeyText(RunRaceKey(r), 8) + "] " + RaceShortName(r);
  if (withHorse) h += SJ(u8"の") + StripSpaces(r.OSUma.UXName.view(), 18);
  return h;
}

// The race and the run in one line, for the KOL texts and work data.
std::string RunHeading(const OS_UD& r) {
  // The distance is padded with zeros to four digits, so 800 shows as "0800m".
  return Date6ToJpText(RunDate6(r)) + " " + PlaceName(StrToIntZ(r.OSJyoCD.view())) + "  " + RaceShortName(r) +
         "  " + std::string(SurfaceLetter(r.OSCourseFlags)) +
         StrFormat("%4.4dm(%2s)  ", r.OSKyori, std::string(BabaLetter(r.OSBaba)).c_str()) +
         ZenkakuDigits(r.OSNinki) + SJ(u8"人気  ") + ChakuText(r.OSKakutei, r.OSIjyo) + "  " +
         r.OSUma.UXName.str();
}

// The work data of a cell through the comment editor.
bool EditWork(const WorkDataRows& w, int list, long index, const OS_UD& r) {
  // `list` selects one of the work texts: 0 and 1 for the row itself, 2 and 3 for its previous
  // run. The text is stored only after the editor reports a change or a clearing; any other answer
  // leaves the work data as it was.
  std::string text = w.Text(list, static_cast<size_t>(index));
  const int answer = ShowCommentEditor(&text, RunHeading(r), false);
  if (answer != kEditorChanged && answer != kEditorCleared) return false;
  w.SetText(list, static_cast<size_t>(index), text);
  return true;
}

}  // namespace

bool IsEditableTextItem(int item) { return CellKindOfItem(item).text != kNone; }

std::string RowCommentText(const WorkDataRows& w, int item, long index) {
  const CellKind kind = CellKindOfItem(item);
  // Work items give an empty text here although they are editable; their texts are held in
  // WorkDataRows and reached through its Text call.
  if (kind.text == kNone || kind.text == kWork1 || kind.text == kWork2) return {};
  const OS_UD* r = CellRun(w, kind, index);
  if (r == nullptr) return {};
  std::string text;
  switch (kind.text) {
    // The literals 1 and 0 are the same numbers as kListCommResult and kListCommForecast, so the
    // cells and the bulk commands address the same comments.
    case kResult: GetYosKekComment(RunRunnerKey(*r), 1, &text); break;
    case kForecast: GetYosKekComment(RunRunnerKey(*r), 0, &text); break;
    case kRace: GetRaceComment(RunRaceKey(*r), &text); break;
    case kKol: GetKolComment(RunRunnerKey(*r), CellMmdd(*r), 0, true, &text); break;
    case kKolMemo: GetKolComment(RunRunnerKey(*r), CellMmdd(*r), 1, true, &text); break;
    case kCheckComment:
    case kCheckDate: {
      const int at = CheckHorses().FindCheckHorse(r->OSUma.UXCode.view());
      // A horse that is not on the check list is an ordinary case: the cell stays empty.
      if (at < 0) break;
      text = kind.text == kCheckComment ? CheckHorses().GetCheckHorseComment(at) : CheckHorses().GetCheckHorseDate(at);
      break;
    }
    default: break;
  }
  return text;
}

bool EditListComment(const WorkDataRows& w, int item, long index) {
  const CellKind kind = CellKindOfItem(item);
  if (kind.text == kNone || w.rows == nullptr || index < 0 || static_cast<size_t>(index) >= w.rows->size()) {
    return false;
  }
  // Tested before CellRun, which answers nullptr both for previous runs not yet read and for an
  // entry without a loaded race. Only the first case can be helped by the user, so only it gets a
  // message.
  if (kind.prev && !w.PrevLoaded()) {
    Vlm().messenger().Show(SJ(u8"入力するためには、前走成績を読み込んで下さい (Shift+F11)"));
    return false;
  }
  const OS_UD* r = CellRun(w, kind, index);
  if (r == nullptr) return false;
  switch (kind.text) {
    // EditComment answers with a number, and only 1 is passed on as a change that needs a redraw.
    case kResult: return EditComment(RunRunnerKey(*r), CommentHeading(*r, true), kEditResult) == 1;
    case kForecast:
      return EditComment(RunRunnerKey(*r), CommentHeading(*r, true), kEditForecast) == 1;
    case kRace: return EditComment(RunRaceKey(*r), CommentHeading(*r, false), kEditRace) == 1;
    case kKol: return EditKolComment(RunRunnerKey(*r), CellMmdd(*r), RunHeading(*r), 0);
    case kKolMemo: return EditKolComment(RunRunnerKey(*r), CellMmdd(*r), RunHeading(*r), 1);
    case kWork1: return EditWork(w, kind.prev ? 2 : 0, index, *r);
    case kWork2: return EditWork(w, kind.prev ? 3 : 1, index, *r);
    case kCheckComment:
    case kCheckDate: {
      const int at = CheckHorses().FindCheckHorse(r->OSUma.UXCode.view());
      // Unlike the reading side, editing explains itself when the horse is not on the check list,
      // since there is no entry that could take the text.
      if (at < 0) {
        Vlm().messenger().Show(
            kind.text == kCheckComment
                ? SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\nコメントを入力した場合は、まずチェック馬に登録して下さい")
                : SJ(u8"チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n設定日を指定した場合は、まずチェック馬に登録して下さい"));
        return false;
      }
      // Both check-horse editors are followed by true, so the caller redraws after them whatever
      // the user did in the editor.
      if (kind.text == kCheckComment) {
        CheckHorses().EditCheckHorseComment(at);
      } else {
        CheckHorses().EditCheckHorseDate(at);
      }
      return true;
    }
    default: return false;
  }
}

bool CommentMatchesSearch(const CommentSearch& search, std::string_view text) {
  // A search text of blanks only matches nothing. An empty cell never matches either, not even
  // with a pattern that accepts empty text.
  if (search.text == nullptr || text.empty() || TrimBlanks(*search.text).empty()) return false;
  // MatchText takes the flag for ignoring case, hence the negation of matchCase.
  const MatchResult m = MatchText(*search.text, text, !search.matchCase, search.regex);
  if (m.error.empty()) return m.matched;
  // A pattern that does not compile or runs out of its match limits is
  // dropped, so the message comes once.
  const std::string message =
      SJ(u8"設定済みの検索/置換文字列が不正あるいは未対応ですのでクリアします 「") + *search.text + SJ(u8"」");
  // The message is built before this because it quotes the text. Clearing changes the window's own
  // string through the pointer, so the following cells fail the first test and the message is not
  // repeated for each of them.
  search.text->clear();
  if (search.report) {
    search.report(message);
  } else {
    Vlm().messenger().Show(message, MessageKind::kWarning);
  }
  return false;
}

}  // namespace zelq
