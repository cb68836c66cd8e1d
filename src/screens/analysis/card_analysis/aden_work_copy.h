#pragma once
// The card analysis's work-data copies: into a work field from a typed
// text, the comments, marks, index and mining ranks, race marks, the
// previous trainer and the order within each race; and back from a work
// field into the comment stores and a horse-mark set. Questions and
// messages go through AdenWorkHost; the stores are written quietly and the
// change is announced once at the end. The tag is the menu item's.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class CardAnalysis;
struct TADen;

class AdenWorkHost {
 public:
  virtual ~AdenWorkHost() = default;
  virtual bool Confirm(std::string_view question) = 0;
  virtual void Say(std::string_view message) = 0;
  // The input box; false when cancelled.
  virtual bool InputText(std::string_view title, std::string_view prompt, std::string* text) = 0;
  // AskCommentImportMode in its work-data form: 0 cancel, 1-5 the choice.
  virtual int AskImportMode() = 0;
  // AskCommentOverwrite: 0 stops, 1-4 this runner's choice.
  virtual int AskOverwrite(int* focus, std::string_view title, std::string_view oldText,
                           std::string_view newText) = 0;
  // "同一内容は自動的にスキップする" and [MAIN_WINDOW] CommentSeparator.
  virtual bool SkipSameText() = 0;
  virtual std::string Separator() = 0;
  // The progress of a run: runner `done` (1-based) of `total` taken.
  virtual void Progress(int /*done*/, int /*total*/) {}
};

// The copy sources by the numbers of the menu tags (tag / 10 % 100), named
// after their labels; 16-19 the work data 1-4, 21-28 the horse marks 1-8,
// 40-43 the external index ranks 1-4.
// clang-format off
enum AdenWorkSource : int {
  kAdenWcInput = 0, kAdenWcCheckHorseComment = 1, kAdenWcHorseComment = 2,
  kAdenWcYosoComment = 3, kAdenWcKekkaComment = 4, kAdenWcZenKekkaComment = 5,
  kAdenWcZenKolComment = 6, kAdenWcZenKolMemo = 7, kAdenWcJockeyComment = 8,
  kAdenWcTrainerComment = 9, kAdenWcKolComment = 10, kAdenWcKolMemo = 11,
  kAdenWcRaceComment = 12, kAdenWcZenRaceComment = 13, kAdenWcNameMeaning = 14,
  kAdenWcCheckHorseMark = 15, kAdenWcWork1 = 16, kAdenWcWork4 = 19, kAdenWcHorseMark1 = 21,
  kAdenWcHorseMark8 = 28, kAdenWcMiningRank = 39, kAdenWcIndex1Rank = 40, kAdenWcIndex4Rank = 43,
  kAdenWcRaceMarks = 50, kAdenWcZenRaceMarks = 55, kAdenWcCursorColumn = 60,
  kAdenWcSireSire = 70, kAdenWcDamDam = 71, kAdenWcZenTrainer = 72, kAdenWcDisplayOrder = 73,
};
// clang-format on
// The choices of AskImportMode (0 "中止").
enum AdenImportMode : int {
  kAdenImportOverwrite = 1,  // "上書き"
  kAdenImportSkip = 2,       // "スキップ"
  kAdenImportAppend = 3,     // "後に結合"
  kAdenImportPrepend = 4,    // "前に結合"
  kAdenImportAsk = 5,        // "毎回選択"
};

// The label of a copy source in messages; empty outside the sources.
std::string AdenWorkSourceLabel(int source);

// What a copy into work data did: the runners written, or none (declined,
// or refused with a message).
inline constexpr int kAdenWorkRefused = -1;

// mmCopyToWorkClick: source tag / 10 % 100 into work tag % 10 + 1 of the
// shown runners. Source 60 ("カーソル位置の項目") reads `columnLines`, the
// cursor column as the screen image writes it in its work form (race id +
// horse number, then the text); without lines (outside the list view) it
// does nothing.
int CopyToAdenWork(CardAnalysis& a, AdenWorkHost& host, int tag,
                   const std::vector<std::string>& columnLines = {});

// The tally of a copy back.
struct AdenWorkTally {
  int added = 0, overwritten = 0, joined = 0, same = 0, skipped = 0, refused = 0, total = 0;
};
// mmCopyFromWorkClick: work tag % 10 + 1 into comment store tag / 10; the
// tally is shown and returned (nothing counted when declined).
AdenWorkTally CopyFromAdenWork(CardAnalysis& a, AdenWorkHost& host, int tag);
// The rule for a destination already holding a text: the text to store in
// *out, or why nothing is stored. `mode` (AskImportMode's choice) 5 asks for
// this runner, with `title` and `focus` kept between runners.
enum AdenMerge {
  kAdenMergeNew,
  kAdenMergeOverwrite,
  kAdenMergeJoin,
  kAdenMergeSame,
  kAdenMergeSkip,
  kAdenMergeStop
};
AdenMerge MergeAdenText(AdenWorkHost& host, int mode, int& focus,
                        const std::function<std::string()>& title, const std::string& old,
                        const std::string& text, std::string* out);
// Writes a comment of store c (the copy sources' numbers 2, 3, 4, 10, 11,
// 12) quietly; false when nothing was stored.
bool WriteAdenComment(const CardAnalysis& a, const TADen& d, int c, const std::string& text);
// Counts a merge's result in the tally, storing through `write` when there
// is a text to store (a failed write counts as 不可); false when the run
// stops (the stopped runner leaves the total).
bool TallyAdenMerge(AdenWorkTally& t, AdenMerge m, const std::function<bool()>& write);
// The tally's report: one line per counter, then the total of `name`.
std::string AdenTallyReport(const AdenWorkTally& t, std::string_view name);
// mmCopyFromWorkToUMarkClick: work tag % 10 + 1 into mark set tag / 10.
AdenWorkTally CopyFromAdenWorkToUMark(CardAnalysis& a, AdenWorkHost& host, int tag);

}  // namespace zelq
