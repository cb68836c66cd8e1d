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
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The three mode buttons: "再抽出", "絞込", "追加".
enum class AdenSelMode { kReSelect, kNarrow, kAdd };

// The single extraction conditions by their codes (1..234), named after their
// titles ("Set": the comment is not blank, "Has": it contains the text). The
// ranges from 260 on carry their value in the code.
// clang-format off
enum AdenCondition : int {
  kAdenCondJockey = 1, kAdenCondTrainer = 3, kAdenCondOwner = 6, kAdenCondBreeder = 7,
  kAdenCondSire = 8, kAdenCondDamSire = 10, kAdenCondSireDamSire = 11, kAdenCondDamDamSire = 12,
  kAdenCondMarked = 99, kAdenCondWinner = 100, kAdenCondTop2 = 101, kAdenCondTop3 = 102,
  kAdenCondForeignBred = 103, kAdenCondImported = 104, kAdenCondBackToBack = 105,
  kAdenCondFavourite = 106, kAdenCondJockeyBirthdayWeek = 107, kAdenCondTrainerBirthdayWeek = 108,
  kAdenCondBlinker = 109, kAdenCondPrevFavourite = 110, kAdenCondPrevFavouriteBeaten = 111,
  kAdenCondCheckHorse = 112, kAdenCondHorseMark1 = 113, kAdenCondPrevRace = 114,
  kAdenCondAnyHorseMark1 = 115, kAdenCondSireRestricted = 116, kAdenCondLocalBred = 117,
  kAdenCondLocalRegistered = 118, kAdenCondMarketBred = 119, kAdenCondLottery = 120,
  kAdenCondSameTrainerMany = 121, kAdenCondTurf = 122, kAdenCondDirt = 123, kAdenCondJump = 124,
  kAdenCondHorseNameSearch = 125, kAdenCondTextSearch = 126, kAdenCondSameOwnerMany = 127,
  kAdenCondSiblings = 128, kAdenCondKanto = 129, kAdenCondKansai = 130,
  kAdenCondLocalOverseas = 131, kAdenCondPrevJockey = 132, kAdenCondCheckHorseCommentSet = 133,
  kAdenCondHorseCommentSet = 134, kAdenCondForecastCommentSet = 135,
  kAdenCondResultCommentSet = 136, kAdenCondPrevResultCommentSet = 137,
  kAdenCondPrevKolCommentSet = 138, kAdenCondPrevKolNextMemoSet = 139,
  kAdenCondPrevHorseMark1 = 140, kAdenCondPrevAnyHorseMark = 141, kAdenCondPrevAnyRaceMark1 = 142,
  kAdenCondPrevRaceMark1 = 143, kAdenCondCheckHorseCommentHas = 144, kAdenCondHorseCommentHas = 145,
  kAdenCondForecastCommentHas = 146, kAdenCondResultCommentHas = 147,
  kAdenCondPrevResultCommentHas = 148, kAdenCondPrevKolCommentHas = 149,
  kAdenCondPrevKolNextMemoHas = 150, kAdenCondFourCommentsHas = 151, kAdenCondPrevCommentsHas = 152,
  kAdenCondAllCommentsHas = 153, kAdenCondAnyComment = 154, kAdenCondNotDeletedMark1 = 155,
  kAdenCondNotDeletedMark2 = 156, kAdenCondNotDeletedMark3 = 157, kAdenCondHorseMark2 = 158,
  kAdenCondHorseMark3 = 159, kAdenCondAnyHorseMark2 = 160, kAdenCondAnyHorseMark3 = 161,
  kAdenCondJockeyCommentSet = 162, kAdenCondTrainerCommentSet = 163,
  kAdenCondJockeyCommentHas = 164, kAdenCondTrainerCommentHas = 165, kAdenCondAnyRaceMark1 = 166,
  kAdenCondRaceMark1 = 167, kAdenCondKolCommentSet = 168, kAdenCondKolNextMemoSet = 169,
  kAdenCondKolCommentHas = 170, kAdenCondKolNextMemoHas = 171, kAdenCondRaceCommentSet = 172,
  kAdenCondPrevRaceCommentSet = 173, kAdenCondRaceCommentHas = 174,
  kAdenCondPrevRaceCommentHas = 175, kAdenCondNameMeaningHas = 176, kAdenCondHorseMark4 = 177,
  kAdenCondHorseMark5 = 178, kAdenCondHorseMark6 = 179, kAdenCondHorseMark7 = 180,
  kAdenCondHorseMark8 = 181, kAdenCondAnyHorseMark4 = 182, kAdenCondAnyHorseMark5 = 183,
  kAdenCondAnyHorseMark6 = 184, kAdenCondAnyHorseMark7 = 185, kAdenCondAnyHorseMark8 = 186,
  kAdenCondNotDeletedMark4 = 187, kAdenCondNotDeletedMark5 = 188, kAdenCondNotDeletedMark6 = 189,
  kAdenCondNotDeletedMark7 = 190, kAdenCondNotDeletedMark8 = 191, kAdenCondWork1Set = 192,
  kAdenCondWork2Set = 193, kAdenCondWork1Has = 194, kAdenCondWork2Has = 195,
  kAdenCondPrevForecastCommentSet = 196, kAdenCondPrevForecastCommentHas = 197,
  kAdenCondPrevAnyRaceMark2 = 198, kAdenCondPrevAnyRaceMark3 = 199, kAdenCondPrevRaceMark2 = 200,
  kAdenCondPrevRaceMark3 = 201, kAdenCondAnyRaceMark2 = 202, kAdenCondAnyRaceMark3 = 203,
  kAdenCondRaceMark2 = 204, kAdenCondRaceMark3 = 205, kAdenCondDemoted = 206,
  kAdenCondCourseGroup = 207, kAdenCondPrevCourseGroup = 208, kAdenCondTwoYearOld = 209,
  kAdenCondThreeYearOld = 210, kAdenCondThreeUp = 211, kAdenCondFourUp = 212,
  kAdenCondWin5Race = 213, kAdenCondClassRise = 215, kAdenCondLayoff = 218,
  kAdenCondLongLayoff = 219, kAdenCondLayoff2 = 220, kAdenCondLayoff3 = 221, kAdenCondLayoff4 = 222,
  kAdenCondLayoff5 = 223, kAdenCondWork1 = 224, kAdenCondWork2 = 225, kAdenCondWork1ByWork2 = 226,
  kAdenCondWork3 = 229, kAdenCondWork4 = 230, kAdenCondWork3Set = 231, kAdenCondWork4Set = 232,
  kAdenCondWork3Has = 233, kAdenCondWork4Has = 234,
};
// clang-format on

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
