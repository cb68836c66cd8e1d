#pragma once
// Copying the race list's work data from comments, marks, the external
// index, other work data, a list column or a typed text, copying it back
// into comments, race comments and horse marks, and replacing inside it.
// The commands share one merge rule for a text already present (1 上書き,
// 2 スキップ, 3 後に結合, 4 前に結合, 5 毎回選択) and visit the rows in list
// order. Dialogs, stores and refreshes go through WorkCopyHost; stores are
// written quietly and the window announces the change once at the end.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"

namespace zelq {

// Sources of the copy into work data.
enum WorkSource {
  kWorkSrcForecast = 0,   // 予想コメント
  kWorkSrcResult = 1,     // 結果コメント
  kWorkSrcKol = 2,        // KOL関係者コメント
  kWorkSrcKolMemo = 3,    // KOL次走へのメモ
  kWorkSrcRace = 4,       // レースコメント
  kWorkSrcHorse = 5,      // 馬コメント
  kWorkSrcCheck = 6,      // チェック馬コメント
  kWorkSrcCheckMark = 7,  // チェック馬マーク
  kWorkSrcRaceMark = 8,   // レース印文字列 (sub 1-3)
  kWorkSrcUmaMark = 9,    // 馬印 (sub 1-8)
  kWorkSrcIndexRank = 10, // 外部指数順位
  kWorkSrcWork = 11,      // work list (sub 0-3)
  kWorkSrcText = 12,      // 入力した文字列
  kWorkSrcColumn = 13,    // カーソル位置の項目
};

// Destinations of the copy back ("ワークデータ k を コピーする").
enum WorkCommentDest {
  kWorkDestForecast = 0,  // 予想コメント
  kWorkDestResult = 1,    // 結果コメント
  kWorkDestKol = 2,       // KOL関係者コメント
  kWorkDestKolMemo = 3,   // KOL次走へのメモ
  kWorkDestPrev1 = 4,     // 前走ワークデータ1
  kWorkDestPrev2 = 5,     // 前走ワークデータ2
};

class WorkCopyHost {
 public:
  virtual ~WorkCopyHost() = default;
  virtual bool Confirm(std::string_view question) = 0;
  virtual void Say(std::string_view message) = 0;
  // AskCommentImportMode: 0 cancel, 1-5 the merge choice.
  virtual int AskImportMode() = 0;
  // AskCommentOverwrite: 0 stops, 1-4 this row's choice; `focus` the
  // button of the answer before.
  virtual int AskOverwrite(int* focus, std::string_view title, std::string_view oldText,
                           std::string_view newText) = 0;
  // "同一内容は自動的にスキップする" and [MAIN_WINDOW] CommentSeparator.
  virtual bool SkipSameText() = 0;
  virtual std::string Separator() = 0;
  // The stop button; busy cursor and progress.
  virtual bool Stopped() { return false; }
  virtual void BeginBusy(int total) { (void)total; }
  virtual void Progress(int done) { (void)done; }
  virtual void EndBusy() {}
  // The texts of the comment sources (kWorkSrcForecast..kWorkSrcCheckMark).
  virtual std::string SourceText(int source, const OS_UD& row) = 0;
  // Quiet writes; false when the store refused.
  virtual bool WriteComment(int dest, const OS_UD& row, std::string_view text) = 0;
  virtual bool WriteRaceComment(std::string_view raceKey, std::string_view text) = 0;
  virtual bool WriteUmaMark(std::string_view runnerKey, std::string_view mark, int set) = 0;
  virtual bool IndexLoaded() = 0;
  // The one announcement after a command: work data redrawn, comments
  // changed (0x206), marks of set j changed (0x601).
  virtual void WorkChanged() = 0;
  virtual void CommentsChanged() = 0;
  virtual void MarksChanged(int set) = 0;
};

// The counters of the copy back.
struct WorkCopyCounts {
  int added = 0, overwritten = 0, joined = 0, same = 0, skipped = 0, total = 0;
  bool cancelled = false;  // ended by a cancel in the per-row question
};

// The source name of the confirmation ("予想コメント", "馬印3:△", ...).
std::string WorkSourceName(int source, int sub);

// What a copy into work data takes from the source.
struct WorkCopySource {
  int source = kWorkSrcForecast;
  int sub = 0;                       // race mark 1-3, horse mark 1-8, work list 0-3
  std::string text;                  // kWorkSrcText
  std::vector<std::string> entries;  // kWorkSrcColumn: key + text, sorted
};

// mmCopyToWorkClick: the rows written, -1 when refused or declined.
int CopyToWork(const WorkDataRows& w, WorkCopyHost& host, const WorkCopySource& src, int dest, bool markedOnly);

// The work-copy lines of the list output ("key,text") as sorted entries.
std::vector<std::string> WorkColumnEntries(std::string_view outputBytes);

// mmCopyFromWorkClick / mmCopyRFromWorkClick: work list k (0, 1) into the
// comments of `dest` or into the race comments. Counters of what was done;
// nothing counted when declined.
WorkCopyCounts CopyFromWork(const WorkDataRows& w, WorkCopyHost& host, int k, int dest);
WorkCopyCounts CopyRaceFromWork(const WorkDataRows& w, WorkCopyHost& host, int k);
// The summary message of the copy back.
std::string WorkCopySummary(const WorkCopyCounts& c, std::string_view destination);

// mmCopyToMarkFromWorkClick: work list k into horse-mark set j (1-8); the
// marks stored, -1 when declined.
int CopyMarkFromWork(const WorkDataRows& w, WorkCopyHost& host, int k, int set);

// mmReplaceWorkClick's loop: every non-blank text of list n replaced; an
// emptied text loses its entry. The rows changed.
int ReplaceWork(const WorkDataRows& w, int n, bool markedOnly, std::string_view search,
                std::string_view replacement, bool regex, bool ignoreCase);

}  // namespace zelq
