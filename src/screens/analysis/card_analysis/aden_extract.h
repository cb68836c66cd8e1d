#pragma once
// The extraction engine of the card analysis: the rows on show become the
// runners that pass one condition (a condition code 1 to 1300, a numbering
// of its own beside the item codes), tested against all runners again,
// against the shown runners only, or added to the shown ones; the result
// tally, the extraction title with its chain, and the way back to all runners.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "screens/analysis/card_analysis/aden_sort.h"
#include "screens/analysis/card_analysis/card_analysis.h"

namespace zelq {

// The three mode buttons: "再抽出", "絞込", "追加".
enum class AdenSelMode { kReSelect, kNarrow, kAdd };

// The background of the title label unless a check type colours it.
inline constexpr std::uint32_t kAdenTitleBack = 0xE1FFFF;

// `TADen::Flags` bits of the extraction.
inline constexpr std::uint8_t kAdenAddKeep = 0x02;
inline constexpr std::uint8_t kAdenListHit = 0x04;

// What the engine asks of the rest of the screen.
struct AdenEngineEnv {
  AdenSortOptions sort;
  // The comment text of kind 1 to 19 of a runner (empty when none).
  std::function<std::string(const CardAnalysis&, const TADen&, int kind)> commentText;
  // Whether the runner's race is a demotion race for it.
  std::function<bool(const CardAnalysis&, const TADen&)> isDemotionRace;
};

// The hooks of `env` (and of its sort options) answered by the analysis's
// own routines: comment texts, the demotion test, the first run after a
// trainer change and the entry-vote order. A runner that is not one of the
// analysis's answers empty.
void FillAdenTests(AdenEngineEnv& env);

struct AdenExtractOutcome {
  bool ran = false;  // false: a pre-check or an invalid pattern stopped it, nothing changed
  int rows = 0;      // the rows extracted
  // Shown before the run when it ran (the previous-run comments notice),
  // else the reason it did not.
  std::string message;
};

// The race key of the runner's previous race (8 bytes).
std::string AdenPrevRaceKey(const TADen& d);

// The message that keeps `code` from running, empty when it may run.
std::string AdenExtractPrecheck(const CardAnalysis& a, int code);

// Whether runner `d` passes condition `code` with the trimmed text `t`
// (`raw` untrimmed). `ref` is the reference runner of condition 226.
// `counts` are the whole-list counts of the run (AdenCountsFor).
struct AdenExtractCounts {
  std::unordered_map<std::string, int> mothers;  // trimmed dam names
  std::unordered_map<int, int> jockeys, trainers;
};
AdenExtractCounts AdenCountsFor(const CardAnalysis& a, int code);
bool AdenPasses(const CardAnalysis& a, const TADen& d, int code, std::string_view t,
                std::string_view raw, int ref, const AdenEngineEnv& env,
                const AdenExtractCounts& counts);

// Extract(code, text, reference runner) in the given mode. The rows are
// built apart and replace `Rows` only when the run completes; the title is
// rebuilt from the title label's text `shownTitle`.
AdenExtractOutcome Extract(CardAnalysis& a, AdenSelMode mode, int code, std::string_view text,
                           int ref, const AdenEngineEnv& env);

// The result tally over the rows on show (results 0, 1, 2, 3, 4-99; payouts).
void AdenTallyRows(CardAnalysis& a);

// All loaded runners become the rows again, in the order of the sort in
// force, with the display direction kept.
void ResetExtraction(CardAnalysis& a, const AdenEngineEnv& env);

// The grid row (1-based) that shows runner `runner`; 1 when it is not shown,
// 0 without rows.
int GotoRunnerRow(const CardAnalysis& a, int runner);

// Days between two month-days of the card's year; an 8-byte birth date
// gives its month and day.
int BirthdayGap(std::string_view yearYY, std::string_view birth, std::string_view monthDay);

// Rebuilds `SelTitle` and `SelTitleColor` when `SelTitleDirty` is set; the
// chain comes from the title shown before (`SelTitle` on entry). Returns
// whether "解除" is enabled.
bool BuildExtractionTitle(CardAnalysis& a, AdenSelMode mode);

// The runners flagged with `kAdenListHit` become the extraction whatever
// the mode (which takes part in the title only); the flags are cleared.
void ExtractFlagged(CardAnalysis& a, AdenSelMode mode, int code, std::string_view text,
                    const AdenEngineEnv& env);
// "表示中データの同レース全馬(再抽出)": every runner of the races shown;
// the message when no extraction is in force (nothing changes), else empty.
std::string mmSameRaceAllClick(CardAnalysis& a, AdenSelMode mode, const AdenEngineEnv& env);

// 解除: every runner shown again, the opening extraction forgotten, the
// title "全抽出"; the tally is kept.
void mnSelAllClick(CardAnalysis& a, const AdenEngineEnv& env);

// The condition title table entry of a code up to 234 (empty when none).
std::string AdenConditionTitle(int code);

}  // namespace zelq
