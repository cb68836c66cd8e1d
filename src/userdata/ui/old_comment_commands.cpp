/*
 * Each command here turns into one sequence: settle what to copy, then run a converter. Horse
 * comments and single files are converted directly under a wait cursor, while the longer jobs go
 * through RunWithWait, which passes them a WaitSession. Most commands ask a yes/no question first;
 * the year-range command relies on its input dialog instead. Comments other than horse comments
 * are told apart by a kind number shared by captions, tags and converters: 0 forecast, 1 result, 2
 * race, 3 KOL stakeholder, 4 KOL next-race memo.
 */
#include "userdata/ui/old_comment_commands.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "userdata/old_comment_conversion.h"

namespace zelq {
namespace {

std::string OverwriteNote() {
  return SJ(u8"すでに新仕様のコメントが存在する場合には上書きされますので注意してください.");
}

bool Confirm(const std::string& question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo) == Answer::kYes;
}

// static_cast checks nothing at run time, so ctx.owner has to point at a QWidget. The fallback can
// itself be null when no window of the application is active.
QWidget* Owner(const OpenContext& ctx) {
  return ctx.owner != nullptr ? static_cast<QWidget*>(ctx.owner) : QApplication::activeWindow();
}

// Qt keeps override cursors on a stack, so each Busy(true) needs exactly one Busy(false). A return
// placed between the two would leave the wait cursor on.
void Busy(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// mmConvUmaCommClick
void ConvertAllUma() {
  if (!Confirm(SJ(u8"全ての旧仕様の [馬コメント] を一括して新仕様にコピーしますか？") + "\r\n\r\n" +
               OverwriteNote())) {
    return;
  }
  Busy(true);
  ConvertOldUmaComments();
  Busy(false);
}

// mmConvRaceCommClick: every year of a kind.
void ConvertAllOfKind(int kind, QWidget* owner) {
  if (!Confirm(
          SJ(u8"全ての旧仕様の [") + OldCommentKindName(kind) +
          SJ(u8"] を一括して新仕様にコピーしますか？") + "\r\n\r\n" + OverwriteNote() + "\r\n" +
          SJ(u8"また、大量のコメントが設定されていると、変換に時間がかかる可能性があります."))) {
    return;
  }
  // Kinds 0 to 2 share the race converter; 3 and 4 go to the KOL converter, which takes a year
  // range and here gets the full one.
  RunWithWait(owner, false, [kind](WaitSession& wait) {
    return kind <= 2
               ? ConvertOldRaceComments(kind, false, wait)
               : ConvertOldKolComments(kFirstOldCommentYear, Vlm().CurYear, false, kind, wait);
  });
}

// mmConvKYCommByKaisaiClick
void ConvertByMeeting(int kind, const OpenContext& ctx) {
  if (!Confirm(SJ(u8"開催を指定して旧仕様の　[") + OldCommentWord(kind) +
               SJ(u8"コメント]　を一括して新仕様にコピーしますか？") + OverwriteNote() + "\r\n" +
               SJ(u8"一度に大量のコメントを指定すると、変換に時間がかかる可能性があります."))) {
    return;
  }
  SelectMeetingsReq req;
  req.mode = kSelectMeetingsEdit;
  const MeetingSelection chosen = Vlm().Screens().Call(req, ctx);
  if (!chosen.done || chosen.keys.empty()) return;
  // The job refers to kind and chosen by reference, so it must end before this function returns.
  RunWithWait(Owner(ctx), false, [&](WaitSession& wait) {
    return ConvertOldCommentsByMeeting(kind, chosen.keys, wait);
  });
}

// mmConvKYCommByFileClick
void ConvertByFile(int kind) {
  if (!Confirm(SJ(u8"ファイルを指定して旧仕様の　[") + OldCommentWord(kind) +
               SJ(u8"コメント]　を一括して新仕様にコピーしますか？") + "\r\n\r\n" +
               OverwriteNote())) {
    return;
  }
  // Kind 0 filters on MD*.DAT and any other kind on MS*.DAT; the filter only helps the choice,
  // since *.* is offered too.
  const std::string file = SelectFileEx(
      "[" + OldCommentWord(kind) + SJ(u8"コメント]ファイルの選択"), Vlm().PersonalDataFolder,
      kind == 0 ? SJ(u8"予想コメントファイル(MD*.DAT)|MD*.DAT|全てのファイル(*.*)|*.*")
                : SJ(u8"結果コメントファイル(MS*.DAT)|MS*.DAT|全てのファイル(*.*)|*.*"),
      false);
  if (file.empty()) return;
  Busy(true);
  ConvertOldCommentsOfFile(kind, file);
  Busy(false);
}

// mmConvKolCommByYearClick
void ConvertKolByYear(int kind, QWidget* owner) {
  const int current = Vlm().CurYear;
  // Both ends start at the widest range and are edited in place by the dialog.
  int first = kFirstOldCommentYear, last = current;
  if (!InputRangeEx(first, last, kFirstOldCommentYear, current, 0, "%1d",
                    SJ(u8"コメント変換範囲の指定"), SJ(u8"年"), 1, 0, 0)) {
    return;
  }
  // Checked again after the dialog: a reversed range such as 2005 to 2003 fails first > last and
  // ends the command without a conversion.
  if (first < kFirstOldCommentYear || first > last || last > current) return;
  RunWithWait(owner, false, [&](WaitSession& wait) {
    return ConvertOldKolComments(first, last, false, kind, wait);
  });
}

void Add(const char* name, int tag, const char8_t* caption,
         std::function<void(const OpenContext&)> run, bool separator = false) {
  Commands().Add({name, tag, SJ(u8"コメント(&C)"), detail::SjisFromU8(caption), false, separator,
                  std::move(run), SJ(u8"旧仕様コメントの一括変換コピー")});
}

}  // namespace

// Commands of the same name differ by tag, and for those that take a kind the tag is that kind.
void AddOldCommentCommands() {
  Add("mmConvUmaComm", 0, u8"旧仕様の馬コメント(全て)",
      [](const OpenContext&) { ConvertAllUma(); });
  const char8_t* all[] = {u8"旧仕様の予想コメント(全て)", u8"旧仕様の結果コメント(全て)",
                          u8"旧仕様のレースコメント(全て)", u8"旧仕様のKOL関係者コメント(全て)",
                          u8"旧仕様のKOL次走へのメモ(全て)"};
  // The captions are indexed by kind, so their order in the array must follow the kind numbers.
  for (int kind = 0; kind <= 4; ++kind) {
    // kind is captured by value because the command runs long after the loop variable is gone.
    Add(
        "mmConvRaceComm", kind, all[kind],
        [kind](const OpenContext& ctx) { ConvertAllOfKind(kind, Owner(ctx)); }, kind == 0);
  }
  Add(
      "mmConvKYCommByKaisai", 0, u8"旧仕様の予想コメント(開催指定)",
      [](const OpenContext& ctx) { ConvertByMeeting(0, ctx); }, true);
  Add("mmConvKYCommByKaisai", 1, u8"旧仕様の結果コメント(開催指定)",
      [](const OpenContext& ctx) { ConvertByMeeting(1, ctx); });
  Add("mmConvKYCommByFile", 0, u8"旧仕様の予想コメント(ファイル指定)",
      [](const OpenContext&) { ConvertByFile(0); });
  Add("mmConvKYCommByFile", 1, u8"旧仕様の結果コメント(ファイル指定)",
      [](const OpenContext&) { ConvertByFile(1); });
  Add(
      "mmConvKolCommByYear", 3, u8"旧仕様のKOL関係者コメント(年指定)",
      [](const OpenContext& ctx) { ConvertKolByYear(3, Owner(ctx)); }, true);
  Add("mmConvKolCommByYear", 4, u8"旧仕様のKOL次走へのメモ(年指定)",
      [](const OpenContext& ctx) { ConvertKolByYear(4, Owner(ctx)); });
  AddShownStep({"OfferOldCommentConversions",
                [](const OpenContext& ctx) { RunOldCommentOffers(Owner(ctx)); }});
}

// Hands the offers a runner instead of a window: each job they pass in runs under the wait window,
// and its int result goes back to them.
void RunOldCommentOffers(QWidget* owner) {
  OfferOldCommentConversions([owner](const std::function<int(WaitSession&)>& job) {
    return RunWithWait(owner, false, job);
  });
}

}  // namespace zelq
