#pragma once
// Importing the user's comments from text files that other tools prepared:
// one comma- (or tab-) separated line per comment, its key found by the rules
// of the kind, conflicts with stored comments resolved by the mode chosen in
// "処理の選択", written through the comment stores with their notices off and
// announced once at the end. The menu handlers (mm...Click) ask for the file
// and the mode and show what was done; the parts below them are used alone
// by the tests and the benchmark. Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

enum class CommentImportKind {
  kJockey,
  kTrainer,
  kUma,
  kRace,
  kForecast,
  kResult,
  kKolStakeholder,
  kKolMemo
};

// Import modes of "処理の選択".
inline constexpr int kImportStop = 0;
inline constexpr int kImportOverwrite = 1;
inline constexpr int kImportSkip = 2;
inline constexpr int kImportAfter = 3;
inline constexpr int kImportBefore = 4;
inline constexpr int kImportAsk = 5;

// Shows (true) or takes back (false) the busy cursor while lines are read;
// the window side installs one, headless runs have none.
using ImportBusyCursor = std::function<void(bool)>;

// The key and comment one line gives.
struct CommentImportLine {
  std::string key;   // horse key, 8- or 10-character race key
  std::string mmdd;  // KOL kinds: the race id's month and day
  int code = 0;      // jockey and trainer code
  std::string comment;
};

// The key and comment of a line's fields by the rules of the kind; false
// when the line is passed over. For the KOL kinds a key of another length
// than 18 sets *otherLength.
bool FindCommentImportLine(CommentImportKind kind, const std::vector<std::string>& fields,
                           CommentImportLine* line, bool* otherLength = nullptr);

// The race key (8 characters, upper-cased) of a race-comment or race-mark
// line and the index of the field after it; false when the line has none.
bool FindRaceImportKey(const std::vector<std::string>& fields, std::string* key,
                       size_t* valueField);

// The text without the output prefix ("RX", "UX", "KX", "CX") in either case.
std::string_view WithoutIdPrefix(std::string_view text, std::string_view prefix);

struct CommentImportCounts {
  int added = 0, overwritten = 0, joined = 0, identical = 0, skipped = 0;
  int total() const { return added + overwritten + joined + identical + skipped; }
};

// What a run did; `failed` when a store write failed (its message was shown)
// and ended the run.
struct CommentImportResult {
  CommentImportCounts counts;
  bool otherLength = false;
  bool failed = false;
};

// Imports the lines of a file in mode 1-5 (forecast, result and KOL lines
// from the last up). Writes with notices off and announces nothing; the
// progress bar runs over the lines and ends, and `busy` is taken back, in
// every case.
CommentImportResult ImportCommentLines(CommentImportKind kind,
                                       const std::vector<std::string>& lines, int mode,
                                       const ImportBusyCursor& busy = {});

// The kind's name in titles and messages: "騎手コメント", "レースコメント",
// "KOL次走へのメモ", ...
std::string CommentImportKindName(CommentImportKind kind);
// The summary of a run with at least one processed line.
std::string CommentImportSummary(CommentImportKind kind, const CommentImportCounts& counts);
// The message of a run that processed nothing.
std::string CommentImportNothingText(CommentImportKind kind);

// The whole command of a kind: the file chooser, the missing-file message,
// the mode, the run, one change notice and the summary.
void ImportCommentFile(CommentImportKind kind, const ImportBusyCursor& busy = {});

// The menu handlers: the item's tag chooses the kind.
void mmLoadKCCommentClick(int tag, const ImportBusyCursor& busy = {});  // 0 jockeys, 1 trainers
void mmLoadUmaCommClick(const ImportBusyCursor& busy = {});
// 0 race comments; 11-13 race marks of kind tag - 10 (race_mark_import.h).
void mmLoadRaceCommClick(int tag, const ImportBusyCursor& busy = {});
// 0 forecast, 1 result, 3 KOL stakeholder comments, 4 KOL next-race memos.
void mmLoadKYCommClick(int tag, const ImportBusyCursor& busy = {});

// Shared by the imports of this folder: the file chosen for `title` in the
// text-input folder and its lines; false (after the missing-file or read
// message) when none was chosen or it could not be read.
bool ChooseImportFile(std::string_view title, std::vector<std::string>* lines);

}  // namespace zelq
