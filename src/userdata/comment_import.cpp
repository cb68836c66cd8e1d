// The run of a comment import and its commands: conflicts, counters, the
// one notice and the summary.
#include "userdata/comment_import.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/csv_fields.h"
#include "foundation/input_text.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/uma_keys.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_files.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_files.h"
#include "userdata/comment_lines.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"
#include "userdata/import_run.h"
#include "userdata/race_mark_import.h"

namespace zelq {
namespace {

// MAIN_WINDOW WindowFlag: a stored comment equal to the new one is left alone.
constexpr int kFlagSkipIdentical = 105;

bool KisiChokKind(CommentImportKind k) {
  return k == CommentImportKind::kJockey || k == CommentImportKind::kTrainer;
}
bool KolKind(CommentImportKind k) {
  return k == CommentImportKind::kKolStakeholder || k == CommentImportKind::kKolMemo;
}
// Forecast, result and KOL files are read from their last line up, so that
// of two lines of one runner the first one stays in overwrite mode.
bool RunnerKind(CommentImportKind k) {
  return k == CommentImportKind::kForecast || k == CommentImportKind::kResult || KolKind(k);
}
int StoreKind(CommentImportKind k) {
  switch (k) {
    case CommentImportKind::kTrainer:
      return kTrainerComment;
    case CommentImportKind::kResult:
      return kResultComment;
    case CommentImportKind::kKolMemo:
      return kKolMemo;
    default:
      return 0;
  }
}

std::string StoredComment(CommentImportKind kind, const CommentImportLine& l) {
  std::string t;
  const int k = StoreKind(kind);
  switch (kind) {
    case CommentImportKind::kJockey:
    case CommentImportKind::kTrainer:
      GetKisiChokComment(k, l.code, &t);
      break;
    case CommentImportKind::kUma:
      GetUmaComment(l.key, &t);
      break;
    case CommentImportKind::kRace:
      GetRaceComment(l.key, &t);
      break;
    case CommentImportKind::kForecast:
    case CommentImportKind::kResult:
      GetYosKekComment(l.key, k, &t);
      break;
    case CommentImportKind::kKolStakeholder:
    case CommentImportKind::kKolMemo:
      GetKolComment(l.key, l.mmdd, k, false, &t);
      break;
  }
  return t;
}

// True when the store keeps no comment for this key (a racecourse its rules
// refuse): the line is counted by its action but nothing is written.
bool StoreRefuses(CommentImportKind kind, const CommentImportLine& l) {
  const int k = StoreKind(kind);
  const bool local = !IsCentralRaceKey(l.key) && !LocalCommentsAllowed();
  switch (kind) {
    case CommentImportKind::kJockey:
    case CommentImportKind::kTrainer:
      return KisiChokCommentFileName(k, l.code).empty();
    case CommentImportKind::kUma:
      return UmaCommentFileName(UmaKeyToKettoNum(l.key)).empty();
    case CommentImportKind::kRace:
      return !IsCentralRaceKey(l.key);
    case CommentImportKind::kForecast:
    case CommentImportKind::kResult:
      return local || YosKekCommentFileName(l.key, k).empty();
    case CommentImportKind::kKolStakeholder:
    case CommentImportKind::kKolMemo:
      return local || KolCommentId(l.key, l.mmdd).empty() || KolCommentFileName(l.key, k).empty();
  }
  return true;
}

// The store file a line is kept in (StoreRefuses false).
std::string StoreFileOf(CommentImportKind kind, const CommentImportLine& l) {
  const int k = StoreKind(kind);
  switch (kind) {
    case CommentImportKind::kJockey:
    case CommentImportKind::kTrainer:
      return KisiChokCommentFileName(k, l.code);
    case CommentImportKind::kUma:
      return UmaCommentFileName(UmaKeyToKettoNum(l.key));
    case CommentImportKind::kRace:
      return RaceCommentFileName(l.key);
    case CommentImportKind::kForecast:
    case CommentImportKind::kResult:
      return YosKekCommentFileName(l.key, k);
    case CommentImportKind::kKolStakeholder:
    case CommentImportKind::kKolMemo:
      return KolCommentFileName(l.key, k);
  }
  return {};
}

bool StoreComment(CommentImportKind kind, const CommentImportLine& l, std::string_view text) {
  const int k = StoreKind(kind);
  switch (kind) {
    case CommentImportKind::kJockey:
    case CommentImportKind::kTrainer:
      return SetKisiChokComment(k, l.code, text);
    case CommentImportKind::kUma:
      return SetUmaComment(l.key, text, false);
    case CommentImportKind::kRace:
      return SetRaceComment(l.key, text, false);
    case CommentImportKind::kForecast:
    case CommentImportKind::kResult:
      return SetYosKekComment(l.key, text, k, false);
    case CommentImportKind::kKolStakeholder:
    case CommentImportKind::kKolMemo:
      return SetKolComment(l.key, l.mmdd, text, k, false);
  }
  return false;
}

// What the per-conflict dialog names the stored data by.
std::string ConflictName(CommentImportKind kind, const CommentImportLine& l) {
  TVLM& v = Vlm();
  if (KisiChokKind(kind)) {
    const KCRecord r = kind == CommentImportKind::kJockey ? v.GetKisi(l.code) : v.GetChok(l.code);
    return std::string(TrimBlanks(r.KCName.str()));
  }
  if (kind == CommentImportKind::kUma) {
    UmaIndexEntry e;
    if (v.FindHorseByPedigreeNoStr(l.key, 0, e) >= 0)
      return std::string(TrimBlanks(e.UXName.str()));
    return l.key;
  }
  return std::string(TrimBlanks(RaceKeyText(PartText(l.key, race_key::Race), 8)));
}

// The comment a run gives a key, written once at the end of the run. Joins
// grow it without copying what it holds (the parts put before are kept in
// the order they came and joined once), so n lines of one key cost their
// own length, not n times the comment's.
class PendingComment {
 public:
  PendingComment(CommentImportLine line, std::string stored)
      : line_(std::move(line)), body_(std::move(stored)), length_(body_.size()) {}
  const CommentImportLine& line() const { return line_; }
  bool Empty() const { return length_ == 0; }
  bool Equals(std::string_view text) const { return length_ == text.size() && Text() == text; }
  void Set(std::string_view text) {
    before_.clear();
    body_ = std::string(text);
    length_ = body_.size();
  }
  void Append(std::string_view separator, std::string_view text) {
    body_.append(separator).append(text);
    length_ += separator.size() + text.size();
  }
  void Prepend(std::string_view text, std::string_view separator) {
    before_.push_back(std::string(text).append(separator));
    length_ += text.size() + separator.size();
  }
  std::string Text() const {
    std::string t;
    t.reserve(length_);
    for (auto it = before_.rbegin(); it != before_.rend(); ++it) t += *it;
    return t + body_;
  }

 private:
  CommentImportLine line_;
  std::vector<std::string> before_;  // the latest first once reversed
  std::string body_;
  size_t length_;
};

// What tells the stored comments of a kind apart.
std::string PendingKey(CommentImportKind kind, const CommentImportLine& l) {
  if (KisiChokKind(kind)) return std::to_string(l.code);
  return KolKind(kind) ? l.key + l.mmdd : l.key;
}

}  // namespace

std::string CommentImportKindName(CommentImportKind kind) {
  static const char8_t* const kNames[] = {
      u8"騎手コメント", u8"調教師コメント", u8"馬コメント",        u8"レースコメント",
      u8"予想コメント", u8"結果コメント",   u8"KOL関係者コメント", u8"KOL次走へのメモ"};
  return detail::SjisFromU8(kNames[static_cast<int>(kind)]);
}

std::string CommentImportSummary(CommentImportKind kind, const CommentImportCounts& c) {
  const auto count = [](const char8_t* label, int n) {
    return detail::SjisFromU8(label) + StrFormat("%4d", n) + SJ(u8" 件") + "\r\n";
  };
  const std::string text =
      count(u8"　　新規　：", c.added) + count(u8"　　上書　：", c.overwritten) +
      count(u8"　　結合　：", c.joined) + count(u8"　　同一　：", c.identical) +
      count(u8"　　パ ス 　：", c.skipped) + "\r\n";
  const std::string what = KisiChokKind(kind) ? SJ(u8"コメント") : CommentImportKindName(kind);
  return text + SJ(u8"以上合計 ") + std::to_string(c.total()) + SJ(u8" 件の") + what +
         SJ(u8"を処理しました.");
}

std::string CommentImportNothingText(CommentImportKind kind) {
  std::string what;
  if (KisiChokKind(kind)) {
    what = SJ(u8"コメント");
  } else if (kind == CommentImportKind::kUma || kind == CommentImportKind::kRace) {
    what = CommentImportKindName(kind);
  } else {
    what = "[" + CommentImportKindName(kind) + "]";
  }
  return SJ(u8"登録可能な") + what + SJ(u8"データが見つかりませんでした.");
}

CommentImportResult ImportCommentLines(CommentImportKind kind,
                                       const std::vector<std::string>& lines, int mode,
                                       const ImportBusyCursor& busy) {
  CommentImportResult result;
  if (mode < kImportOverwrite || mode > kImportAsk) return result;
  TVLM& v = Vlm();
  const bool skipIdentical = v.MainWindow.WindowFlag.IsOn(kFlagSkipIdentical);
  const std::string separator = v.MainWindow.CommentSeparator;
  const bool backwards = RunnerKind(kind);
  CommentImportCounts& c = result.counts;
  ImportRun run(lines.size(), busy);
  CommentFileBatch batch;
  int choice = kImportAfter;  // the per-conflict dialog's first focus, then its last answer
  // The keys given a comment so far, in the order first met.
  std::vector<PendingComment> pending;
  std::unordered_map<std::string, size_t> pendingAt;
  std::vector<std::string> f;
  CommentImportLine line;
  for (size_t step = 0; step < lines.size(); ++step) {
    run.Step(step + 1);
    const std::string& text = lines[backwards ? lines.size() - 1 - step : step];
    // Spreadsheets copy their cells as TAB-separated lines; the first
    // field tells which, so a comment keeps a tab or comma of its own.
    SplitImportLine(text, f);
    if (!FindCommentImportLine(kind, f, &line, &result.otherLength)) continue;
    const bool refused = StoreRefuses(kind, line);
    // The store files are held by the batch and written once at the end.
    // A failed read was shown by the store.
    if (!refused && !batch.Use(StoreFileOf(kind, line))) {
      result.failed = true;
      break;
    }
    // A key given a comment earlier in the run has that comment as stored.
    const std::string id = refused ? std::string() : PendingKey(kind, line);
    const auto seen = refused ? pendingAt.end() : pendingAt.find(id);
    PendingComment current = seen != pendingAt.end()
                                 ? PendingComment(line, {})
                                 : PendingComment(line, StoredComment(kind, line));
    PendingComment& stored = seen != pendingAt.end() ? pending[seen->second] : current;
    int* counter = nullptr;
    int action = kImportOverwrite;
    if (stored.Empty()) {
      counter = &c.added;
    } else if (skipIdentical && stored.Equals(line.comment)) {
      ++c.identical;
      continue;
    } else {
      action = mode;
      if (mode == kImportAsk) {
        const std::string title =
            "[" + ConflictName(kind, line) + SJ(u8"]の") + CommentImportKindName(kind);
        action = AskCommentOverwrite(&choice, "", title, stored.Text(), line.comment);
        if (action < kImportOverwrite || action > kImportBefore) break;  // "中止" or closed
      }
      if (action == kImportSkip) {
        ++c.skipped;
        continue;
      }
      counter = action == kImportOverwrite ? &c.overwritten : &c.joined;
    }
    ++*counter;
    // A line whose racecourse the store refuses is counted by its action
    // and written nowhere.
    if (refused) continue;
    if (action == kImportAfter) {
      stored.Append(separator, line.comment);
    } else if (action == kImportBefore) {
      stored.Prepend(line.comment, separator);
    } else {
      stored.Set(line.comment);
    }
    if (seen == pendingAt.end()) {
      pendingAt.emplace(id, pending.size());
      pending.push_back(std::move(current));
    }
  }
  for (const PendingComment& p : pending) {
    if (result.failed) break;
    if (!StoreComment(kind, p.line(), p.Text())) result.failed = true;  // shown by the store
  }
  if (!result.failed && !batch.Flush()) result.failed = true;
  return result;
}

bool ChooseImportFile(std::string_view title, std::vector<std::string>* lines) {
  FileChooserRequest r;
  r.mode = 5;
  r.title = std::string(title);
  r.folder = Vlm().TextInDir;
  r.filter = SJ(u8"CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*");
  const std::string file = Dialogs().ChooseFile(r);
  if (file.empty()) return false;
  std::string text;
  switch (ReadListFile(file, &text)) {
    case ListFileState::kMissing:
      Vlm().messenger().Show(SJ(u8"指定されたファイルがありません\r\n\r\n") + file,
                             MessageKind::kWarning);
      return false;
    case ListFileState::kUnreadable:
      Vlm().messenger().Show(SJ(u8"ファイル[") + file + SJ(u8"]が開けません"), MessageKind::kError);
      return false;
    case ListFileState::kRead:
      break;
  }
  // A file saved as UTF-8 is read as such; a byte order mark is no line's.
  *lines = SplitTextLines(InputTextToSjis(text));
  return true;
}

void ImportCommentFile(CommentImportKind kind, const ImportBusyCursor& busy) {
  std::string title;
  if (KisiChokKind(kind)) {
    title = detail::SjisFromU8(kind == CommentImportKind::kJockey ? u8"騎手" : u8"調教師") +
            SJ(u8"コメントを指定したファイルから読み込みます");
  } else if (kind == CommentImportKind::kUma) {
    title = SJ(u8"コメントを指定したファイルから読み込みます");
  } else {
    title = "[" + CommentImportKindName(kind) + SJ(u8"] を指定したファイルから読み込みます");
  }
  std::vector<std::string> lines;
  if (!ChooseImportFile(title, &lines)) return;
  const int mode = AskCommentImportMode(kImportAfter);
  if (mode < kImportOverwrite || mode > kImportAsk) return;
  const CommentImportResult r = ImportCommentLines(kind, lines, mode, busy);
  Messenger& m = Vlm().messenger();
  if (r.counts.total() > 0) {
    // What was written is announced even when a failed write ended the run.
    if (KisiChokKind(kind)) {
      NotifyKisiChokCommentChanged(StoreKind(kind));
    } else {
      NotifyCommentChanged("");
    }
  }
  if (r.failed) return;
  if (r.counts.total() > 0) {
    m.Show(CommentImportSummary(kind, r.counts), MessageKind::kInformation);
    return;
  }
  m.Show(CommentImportNothingText(kind), MessageKind::kInformation);
  if (KolKind(kind) && r.otherLength) {
    m.Show(SJ(u8"KOLのコメント用のインポートデータのIDは18桁(新仕様)のみ対応しています."),
           MessageKind::kInformation);
  }
}

void mmLoadKCCommentClick(int tag, const ImportBusyCursor& busy) {
  ImportCommentFile(tag == 1 ? CommentImportKind::kTrainer : CommentImportKind::kJockey, busy);
}

void mmLoadUmaCommClick(const ImportBusyCursor& busy) {
  ImportCommentFile(CommentImportKind::kUma, busy);
}

void mmLoadRaceCommClick(int tag, const ImportBusyCursor& busy) {
  if (tag >= 11 && tag <= 13) {
    ImportRaceMarkFile(tag - 10, busy);
  } else {
    ImportCommentFile(CommentImportKind::kRace, busy);
  }
}

void mmLoadKYCommClick(int tag, const ImportBusyCursor& busy) {
  switch (tag) {
    case 1:
      ImportCommentFile(CommentImportKind::kResult, busy);
      break;
    case 3:
      ImportCommentFile(CommentImportKind::kKolStakeholder, busy);
      break;
    case 4:
      ImportCommentFile(CommentImportKind::kKolMemo, busy);
      break;
    default:
      ImportCommentFile(CommentImportKind::kForecast, busy);
      break;
  }
}

}  // namespace zelq
