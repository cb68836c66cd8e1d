#pragma once
// Past-run items (PastRunItem): the items that a past-run column shows of
// one earlier run of a runner, codes 0 to 102, and the rotation codes 200 to
// 229 that the rotation columns (items 58 to 60) switch to. A grid column's
// code is past-run number x 1000 + item code; the runner-item catalogue hands
// codes above 999 to the routines here.
//
// Output kinds as for runner items: 0 screen, 1 CSV, 2 HTML, 3 and more
// formatted text.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "screens/racecard/card/card_cell_style.h"
#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

class RaceCard;

inline constexpr int kPastRunItemCount = 103;
inline constexpr int kRotaCodeFirst = 200;
inline constexpr int kRotaCodeLast = 229;

// The past-run items by their codes (0..102), named after their long names.
// clang-format off
enum PastRunItemCode : int {
  kPastInterval = 0, kPastDate = 1, kPastPlace = 2, kPastRaceName = 3, kPastClassName = 4,
  kPastRunners = 5, kPastSurface = 6, kPastDistance = 7, kPastJockey = 8, kPastNinkiPlain = 9,
  kPastChakujun = 10, kPastRaceMark1 = 11, kPastHorseMark1 = 12, kPastHorseMark2 = 13,
  kPastHorseMark3 = 14, kPastDecisiveMove = 15, kPastPassing = 16, kPastHoseiTime = 17,
  kPastKinryo = 18, kPastBodyWeight = 19, kPastWeightChange = 20, kPastAve3f = 21, kPastLast3f = 22,
  kPastLast3fRank = 23, kPastMargin = 24, kPastPci = 25, kPastRpci = 26, kPastPci3 = 27,
  kPastUmaban = 28, kPastRaceIdNew = 29, kPastRaceIdOld = 30, kPastMeeting = 31,
  kPastExtIndexA = 32, kPastExtIndexRankA = 33, kPastMining = 34, kPastMiningRank = 35,
  kPastWinOdds = 36, kPastGoing = 37, kPastTime = 38, kPastTrackCode = 39, kPastTrackCodeJv = 40,
  kPastBlinker = 41, kPastWeather = 42, kPastKakutei = 43, kPastNyusen = 44, kPastIjyoCode = 45,
  kPastWeightRuleCode = 46, kPastJockeyShort = 47, kPastLineBlack = 48, kPastLineRed = 49,
  kPastLineBlue = 50, kPastLineGreen = 51, kPastLineGrey = 52, kPastPlaceCourse = 53,
  kPastOpponent = 54, kPastHyphen = 55, kPastBlank = 56, kPastMonthDay = 57, kPastRota60Width2 = 58,
  kPastRota60Width4 = 59, kPastRota60Width6 = 60, kPastHosei55 = 61, kPastClassChaku55 = 62,
  kPastNinki = 63, kPastChakujunPlain = 64, kPastForecastCommentS = 65, kPastResultCommentS = 66,
  kPastKolCommentS = 67, kPastKolNextMemoS = 68, kPastRaceCommentS = 69, kPastClassCode = 70,
  kPastExtIndexB = 71, kPastExtIndexRankB = 72, kPastExtIndexC = 73, kPastExtIndexRankC = 74,
  kPastExtIndexD = 75, kPastExtIndexRankD = 76, kPastCourseS = 77, kPastRunningStyle = 78,
  kPastIntervalMark = 79, kPastCorners = 80, kPastWeightRule = 81, kPastAgeLimit = 82,
  kPastRaceKindCode = 83, kPastAge = 84, kPastDateS = 85, kPastHorseMark4 = 86,
  kPastHorseMark5 = 87, kPastHorseMark6 = 88, kPastHorseMark7 = 89, kPastHorseMark8 = 90,
  kPastRaceMark2 = 91, kPastRaceMark3 = 92, kPastWaku = 93, kPastCourseMark = 94,
  kPastCourseGroup = 95, kPastKinryoWeightRatio = 96, kPastTaisenMining = 97,
  kPastTaisenMiningRank = 98, kPastPlaceOdds = 99, kPastPlaceNinki = 100,
  kPastUmabanWakuColour = 101, kPastLast3fPointDiff = 102,
};
// clang-format on

// The rotation codes by their numbers (200 + the cbxRota choice), named after
// the choices.
// clang-format off
enum RotaCode : int {
  kRotaChakujun = 200, kRotaHoseiTime = 201, kRotaCourse = 202, kRotaPlace = 203, kRotaNinki = 204,
  kRotaHorseMark1 = 205, kRotaHorseMark2 = 206, kRotaHorseMark3 = 207, kRotaHorseMark4 = 208,
  kRotaHorseMark5 = 209, kRotaHorseMark6 = 210, kRotaHorseMark7 = 211, kRotaHorseMark8 = 212,
  kRotaRaceMark1Of2 = 213, kRotaRaceMark1Of4 = 214, kRotaRaceMark2Of2 = 215,
  kRotaRaceMark2Of4 = 216, kRotaRaceMark3Of2 = 217, kRotaRaceMark3Of4 = 218, kRotaExtIndexA = 219,
  kRotaExtIndexRankA = 220, kRotaJockey = 221, kRotaForecastComment = 222, kRotaResultComment = 223,
  kRotaKolComment = 224, kRotaKolNextMemo = 225, kRotaRaceComment = 226, kRotaClassName = 227,
  kRotaDate = 228, kRotaMargin = 229,
};
// clang-format on

// The comment kinds of a run (PastRunServices::RunComment).
enum RunCommentKind : int {
  kRunCommentForecast = 0, kRunCommentResult = 1, kRunCommentKol = 2, kRunCommentKolNext = 3,
  kRunCommentRace = 4,
};

// Values of a run that other parts of the card keep (comments, external
// indexes, mining values, course groups, the week-to-run mapping of the
// result-count tables). Every member has a neutral answer, so the items work
// before those parts are built; a built part installs its own.
class PastRunServices {
 public:
  virtual ~PastRunServices() = default;
  // Comment `kind` (RunCommentKind) of the run.
  // The neutral answer reads the comment stores by the run's key when the
  // run is loaded.
  virtual std::string RunComment(const O_UD& runner, const OS_UD& run, int kind);
  // External index A to D (0 to 3) of the run: false when missing; a value
  // of -999999 when the run has none. The neutral answer reads the index
  // settings of the past runs (card_ext_indexes.h).
  virtual bool RunIndex(const O_UD& runner, const OS_UD& run, int slot, int32_t* value, int* rank, int* type);
  // The configured name of index A to D; empty for the table caption.
  virtual std::string IndexName(int slot);
  // Fills the run's mining values (OSMiningTime, OSMiningRank, OSTmScore,
  // OSTmRank) when they are not loaded yet (negative). The neutral answer
  // reads the mining records (card_mining.h).
  virtual void LoadRunMining(const O_UD&, OS_UD& run);
  // The course groups holding the run's course, 4 characters each, and a
  // group's name. The neutral answers read the user's course groups.
  virtual std::string CourseGroupsOfRun(const OS_UD& run);
  virtual std::string CourseGroupName(std::string_view code);
  // The index (0-based) of the run `week` weeks before the card's race;
  // negative when the runner ran in no race that week. The neutral answer is
  // the card's own mapping (RunIndexAtWeek of card_indexes.h).
  virtual int RunIndexAtWeek(const RaceCard& card, const O_UD& runner, int week);
};

PastRunServices& CurrentPastRunServices();
// nullptr: the neutral set again. The caller keeps them alive.
void SetPastRunServices(PastRunServices* services);

// Long name of an item (the layout dialogs' list); empty outside 0..102.
std::string PastRunItemName(int item);
// Caption before run numbers are filled in ("ﾚｰｽ名･%Z1走前").
std::string PastRunItemRawCaption(int item);
// Default width in characters; the rotation items by the width choice.
int PastRunItemWidth(int item, const CardDrawState& s);
// True for the items whose width the user may save (under item + 1000).
bool PastRunWidthSavable(int item);

// Horse-mark slot of a past-run mark item (12 -> 1, 13 -> 2, 14 -> 3, 86 to
// 90 -> 4 to 8), 0 otherwise.
int PastUmaMarkSlotOfItem(int item);
// Race-mark slot (11 -> 1, 91 -> 2, 92 -> 3; 213/214 -> 1, 215/216 -> 2,
// 217/218 -> 3), 0 otherwise.
int PastRaceMarkSlotOfItem(int item);

// The caption of a past-run column and its colours.
struct PastRunCaption {
  std::string text;
  Color textColor = vga::kBlack;
  Color back = vga::kBtnFace;
  bool bold = false;
};
// `firstOfRun`: the column is the first of its run within a multi-run set
// (used with the run-number switch).
PastRunCaption PastRunItemCaption(int item, int runNo, const CardDrawState& s,
                                  bool fromMultiRunSet = false, bool firstOfRun = false);

// The run of runner `runnerNo` (1-based) and past run `runNo` (1-based);
// nullptr when either is out of range or the list ends before it.
OS_UD* CardRun(RaceCard& card, int runnerNo, int runNo);
// Fills a run that is not loaded (status 0 or 2) from its race and computes
// its corrected time against the card's race.
void EnsureRunLoaded(RaceCard& card, O_UD& runner, OS_UD& run);

// The text of a past-run item (0..102, or a rotation code 200..229) of past
// run `runNo` of runner `runnerNo`; empty when out of range.
std::string PastRunItemText(RaceCard& card, int item, int runNo, int runnerNo, int kind,
                            std::string_view sep = ",");
std::string PastRunItemText(RaceCard& card, const CardDrawState& s, int item, int runNo,
                            int runnerNo, int kind, std::string_view sep = ",");

// The past-run cell on the screen: text, colours and special pieces.
// `column` is the grid column's code (run x 1000 + item); `look` the row's
// starting look; `charWidth` the grid font's character width and `cellWidth`
// the cell's width in pixels (for the split and compact cells).
CellPaint PastRunCell(RaceCard& card, const CardDrawState& s, int column, int runnerNo,
                      const RowLook& look, int charWidth, int cellWidth);

}  // namespace zelq
