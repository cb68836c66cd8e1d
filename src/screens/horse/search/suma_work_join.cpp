/*
 * Settles how a new text meets one already stored and tallies the outcomes. AskSumaJoinRun fetches
 * one answer for a whole run, JoinSumaText applies it to one horse at a time, and SumaJoinCounts
 * feeds the summary message. The caller keeps one SumaJoinRun through its loop and does the
 * storing itself, since nothing here writes to a store.
 */
#include "screens/horse/search/suma_work_join.h"

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_import.h"

namespace zelq {
namespace {

// [MAIN_WINDOW] WindowFlag: "同一内容は自動的にスキップする".
constexpr int kSumaJoinSkipFlag = 105;
constexpr int kSumaJoinAskEach = 5;

}  // namespace

SumaJoinRun AskSumaJoinRun() {
  SumaJoinRun run;
  run.answer = AskCommentImportMode(3);
  // The dialog may have changed both.
  TVLM& v = Vlm();
  run.joinText = v.MainWindow.CommentSeparator;
  run.skipIdentical = v.MainWindow.WindowFlag.IsOn(kSumaJoinSkipFlag);
  return run;
}

SumaJoin JoinSumaText(SumaJoinRun& run, std::string_view oldText, std::string_view newText,
                      const std::function<std::string()>& caption, std::string* out) {
  // An empty old text is settled before the answer is looked at, so the per-horse dialog is not
  // asked for it.
  if (oldText.empty()) {
    *out = newText;
    return SumaJoin::kNew;
  }
  if (oldText == newText && run.skipIdentical) return SumaJoin::kIdentical;
  int answer = run.answer;
  if (answer == kSumaJoinAskEach) {
    // The reply replaces only the local copy; run.answer stays 5, so the next horse that gets here
    // is asked again.
    answer = AskCommentOverwrite(&run.focus, "", caption(), oldText, newText);
    if (answer == kImportStop) return SumaJoin::kEndLoop;
  }
  const std::string join = run.joinText;
  switch (answer) {
    case kImportOverwrite:
      *out = newText;
      return SumaJoin::kOverwritten;
    case kImportSkip:
      return SumaJoin::kPassed;
    // With old "A", join text "/" and new "B" this answer gives "A/B", the next one "B/A".
    case kImportAfter:
      *out = std::string(oldText) + join + std::string(newText);
      return SumaJoin::kJoined;
    case kImportBefore:
      *out = std::string(newText) + join + std::string(oldText);
      return SumaJoin::kJoined;
    default: return SumaJoin::kEndRun;
  }
}

void SumaJoinCounts::Add(SumaJoin r) {
  switch (r) {
    case SumaJoin::kNew: ++added; break;
    case SumaJoin::kOverwritten: ++overwritten; break;
    case SumaJoin::kJoined: ++joined; break;
    case SumaJoin::kIdentical: ++identical; break;
    case SumaJoin::kPassed: ++passed; break;
    // The two ending results stored or skipped nothing, so they stay out of total().
    default: break;
  }
}

std::string SumaHorseCommentSummary(const SumaJoinCounts& c) {
  const auto line = [](const char8_t* head, int n) {
    return detail::SjisFromU8(head) + StrFormat("%4d", n) + SJ(u8" 件") + "\r\n";
  };
  return line(u8"　　新規　：", c.added) + line(u8"　　上書　：", c.overwritten) + line(u8"　　結合　：", c.joined) +
         line(u8"　　同一　：", c.identical) + line(u8"　　パ ス 　：", c.passed) + "\r\n" + SJ(u8"以上合計 ") +
         StrFormat("%1d", c.total()) + SJ(u8" 件の馬コメントを処理しました.");
}

}  // namespace zelq
