#pragma once
// The list items of the race list grids: codes 0 to 252, one per column kind.
// ListItemCaption gives a column's title; PaintListItem what a data cell of the
// column shows for one row: the text (kListSkip when the item drew itself),
// centring, font and background. No widgets here: the grid hands in the row,
// the previous-run row, the window's state and its drawing hooks, and paints
// what comes back. The three-line display and the list outputs use the same
// answers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "screens/racelist/dlog_horse_group.h"
#include "store/os_ud.h"

namespace zelq {

inline constexpr int kListItemCount = 253;

// The items by the codes that stored layouts use (0..252), named after their
// long names.
// clang-format off
enum ListItemCode : int {
  kListMarked = 0, kListDate = 1, kListMeeting = 2, kListRaceNo = 3, kListRaceName = 4,
  kListHorseName = 5, kListCheck = 6, kListSexAge = 7, kListJockey = 8, kListKinryo = 9,
  kListRunners = 10, kListUmaban = 11, kListHorseMark1 = 12, kListRaceMark1 = 13, kListNinki = 14,
  kListChakujun = 15, kListDistance = 16, kListGoing = 17, kListPrize = 18, kListTrainer = 19,
  kListTime = 20, kListTimeMargin = 21, kListPassing = 22, kListLast3f = 23, kListPci = 24,
  kListBodyWeight = 25, kListWeightChange = 26, kListBlinker = 27, kListWinPay = 28,
  kListPlacePay = 29, kListWakurenPay = 30, kListUmarenPay = 31, kListUmatanPay = 32,
  kListSanrenpukuPay = 33, kListSanrentanPay = 34, kListInterval = 35, kListPrevDate = 36,
  kListPrevMeeting = 37, kListPrevRaceNo = 38, kListPrevRaceName = 39, kListPrevJockey = 40,
  kListPrevKinryo = 41, kListPrevRunners = 42, kListPrevUmaban = 43, kListPrevNinki = 44,
  kListPrevChakujun = 45, kListPrevDistance = 46, kListPrevGoing = 47, kListPrevTime = 48,
  kListPrevTimeMargin = 49, kListPrevPassing = 50, kListPrevLast3f = 51, kListPrevPci = 52,
  kListPrevBodyWeight = 53, kListPrevBlinker = 54, kListPrevHorseMark1 = 55,
  kListPrevRaceMark1 = 56, kListOwner = 57, kListBreeder = 58, kListSire = 59, kListDamSire = 60,
  kListColour = 61, kListBirthday = 62, kListExtIndex = 63, kListExtIndexRank = 64,
  kListExtIndexDiff = 65, kListHorseNameS = 66, kListJockeyS = 67, kListTrainerS = 68,
  kListPrevJockeyS = 69, kListWeather = 70, kListDistanceS = 71, kListWinOdds = 72, kListAve3f = 73,
  kListResultComment = 74, kListForecastComment = 75, kListRaceComment = 76, kListKolComment = 77,
  kListKolNextMemo = 78, kListResultCommentS = 79, kListForecastCommentS = 80,
  kListRaceCommentS = 81, kListKolCommentS = 82, kListKolNextMemoS = 83, kListSireType = 84,
  kListDamSireType = 85, kListHorseSymbol = 86, kListRaceIdNew = 87, kListRaceIdOld = 88,
  kListKettoNum = 89, kListJockeyCode = 90, kListTrainerCode = 91, kListPrevRaceIdNew = 92,
  kListPrevRaceIdOld = 93, kListPrevJockeyCode = 94, kListLast3fRank = 95, kListPrevLast3fRank = 96,
  kListRowNo = 97, kListKakutei = 98, kListNyusen = 99, kListIjyoCode = 100, kListWaku = 101,
  kListTrackCode = 102, kListClassCode = 103, kListRaceSymbolCode = 104, kListRaceKindCode = 105,
  kListWeightRuleCode = 106, kListHorseSymbolCode = 107, kListPrevTrackCode = 108,
  kListPrevClassCode = 109, kListPrevRaceSymbolCode = 110, kListPrevRaceKindCode = 111,
  kListPrevWeightRuleCode = 112, kListPrevKakutei = 113, kListPrevNyusen = 114,
  kListPrevIjyoCode = 115, kListPrevWaku = 116, kListClassName = 117, kListPrevClassName = 118,
  kListPrevAve3f = 119, kListPrevWeightChange = 120, kListAgeLimit = 121, kListRestriction = 122,
  kListSexLimit = 123, kListDesignation = 124, kListWeightRule = 125, kListCareer = 126,
  kListAverageSpeed = 127, kListAve3fSpeed = 128, kListLast3fSpeed = 129, kListHorseMark2 = 130,
  kListHorseMark3 = 131, kListPrevHorseMark2 = 132, kListPrevHorseMark3 = 133,
  kListDecisiveMove = 134, kListPrevDecisiveMove = 135, kListWeekday = 136, kListMarketPrice = 137,
  kListMarket = 138, kListDateDots = 139, kListRaceIdNoUmaban = 140, kListPci3 = 141,
  kListRpci = 142, kListPrevResultCommentS = 143, kListPrevForecastCommentS = 144,
  kListPrevRaceCommentS = 145, kListPrevKolCommentS = 146, kListPrevKolNextMemoS = 147,
  kListStarters = 148, kListPrevStarters = 149, kListLast3fPointDiff = 150, kListRaceOwner = 151,
  kListWork1 = 152, kListWork2 = 153, kListWork1S = 154, kListWork2S = 155, kListPrevPci3 = 156,
  kListPrevRpci = 157, kListRunsBack = 158, kListHoseiTime = 159, kListHosei9 = 160,
  kListStdTime = 161, kListTrackCodeJv = 162, kListFullGate = 163, kListCorners = 164,
  kListDaysOld = 165, kListAddedPrize = 166, kListPrevTrackCodeJv = 167, kListPrevWeightRule = 168,
  kListDateS = 169, kListPrevDateS = 170, kListStartTime = 171, kListArrowRight = 172,
  kListArrowLeft = 173, kListPlace = 174, kListPrevPlace = 175, kListHorseMark4 = 176,
  kListHorseMark5 = 177, kListHorseMark6 = 178, kListHorseMark7 = 179, kListHorseMark8 = 180,
  kListPrevHorseMark4 = 181, kListPrevHorseMark5 = 182, kListPrevHorseMark6 = 183,
  kListPrevHorseMark7 = 184, kListPrevHorseMark8 = 185, kListRaceMark2 = 186, kListRaceMark3 = 187,
  kListPrevRaceMark2 = 188, kListPrevRaceMark3 = 189, kListTimeS = 190, kListPrevTimeS = 191,
  kListPrevLast3fPointDiff = 192, kListPlaceNinki = 193, kListWakurenNinki = 194,
  kListUmarenNinki = 195, kListUmatanNinki = 196, kListSanrenpukuNinki = 197,
  kListSanrentanNinki = 198, kListKinryoWeightRatio = 199, kListPrevWork1 = 200,
  kListPrevWork2 = 201, kListPrevWork1S = 202, kListPrevWork2S = 203, kListOwnerCheckType = 204,
  kListRaceOwnerCheckType = 205, kListJockeyCheckType = 206, kListTrainerCheckType = 207,
  kListPrevJockeyCheckType = 208, kListCorners1To4 = 209, kListPrevCorners1To4 = 210,
  kListCourseMark = 211, kListCourseGroup = 212, kListPrevCourseMark = 213,
  kListPrevCourseGroup = 214, kListDam = 215, kListJikeiWin1 = 216, kListJikeiWin2 = 217,
  kListJikeiWin3 = 218, kListJikeiWin4 = 219, kListMargin = 220, kListPlaceOdds = 221,
  kListPlaceShare = 222, kListPlaceVoteNinki = 223, kListJikeiPlace1 = 224, kListJikeiPlace2 = 225,
  kListJikeiPlace3 = 226, kListJikeiPlace4 = 227, kListPrevStdTime = 228, kListPrevHoseiTime = 229,
  kListPrevHosei9 = 230, kListAddedTime = 231, kListPrevAddedTime = 232,
  kListCheckHorseCommentS = 233, kListCheckDate = 234, kListBoundary = 235, kListJockeyAge = 236,
  kListTrainerAge = 237, kListPrevWinOdds = 238, kListPrevPlaceOdds = 239,
  kListPrevPlaceShare = 240, kListPrevPlaceNinki = 241, kListTurfLoop = 242,
  kListRunsAfterRest = 243, kListPrevRaceIdNoUmaban = 244, kListDamType = 245,
  kListRunningStyle = 246, kListPrevRunningStyle = 247, kListBreederCheckType = 248,
  kListAverageFurlong = 249, kListPrevAverageFurlong = 250, kListAgeKinryoDiff = 251,
  kListBirthPlace = 252,
};
// clang-format on
// The cell text that asks the grid to draw nothing.
inline constexpr std::string_view kListSkip = "*SKIP*";

// "MS UI Gothic" cells take the configured Japanese font of the screens.
enum class ListFont { kGrid, kUiGothic };

struct ListCell {
  std::string text;
  bool centred = false;
  Color font = 0;        // text colour; starts as the base colour
  ListFont fontName = ListFont::kGrid;
  bool bold = false;
  Color back = 0;        // starts as the base background
};

// The window's parts that the items read beyond the rows. Every member has a
// neutral answer (no group, no comments, no work data, no search text), so
// the items work before those parts are built.
class ListItemSource {
 public:
  virtual ~ListItemSource() = default;
  // The group entry of the horse and its index in the group; nullptr when the
  // horse is not in the group.
  virtual const TUList* FindGroupHorse(std::string_view horseKey, int* index);
  // The owner name of group entry `index` for the row's repeat number.
  virtual std::string GroupRowSubText(int index, int repeat);
  // The comment texts of items 74-83, 143-147, 233 and 234 for the row.
  virtual std::string CommentItemText(int item, size_t row);
  // The window's mark/search text matches `text`.
  virtual bool MatchesSearchText(std::string_view text);
  // Work data 0-3 for the row's race.
  virtual std::string LookupWorkDataText(int list, size_t row);
};

// A source whose group answers come from the window's horse group.
class GroupItemSource : public ListItemSource {
 public:
  // REQUIRES: `group` outlives the source.
  explicit GroupItemSource(const HorseGroup& group) : group_(group) {}
  const TUList* FindGroupHorse(std::string_view horseKey, int* index) override;
  std::string GroupRowSubText(int index, int repeat) override;

 private:
  const HorseGroup& group_;
};

// The grid's drawing class for the items that draw themselves.
class ListCellCanvas {
 public:
  virtual ~ListCellCanvas() = default;
  // Draws the labels of the course-group codes (4 characters each) into the
  // cell.
  virtual void DrawCourseGroupLabels(std::string_view codes) = 0;
};

// The window's switches and the settings that the items read.
struct ListItemState {
  int listMode = 4;
  bool dispKakutei = true;     // "確定着順で表示(戦歴)"
  int zenLoaded = 0;           // 0 none, 1 previous runs, 2 next runs
  bool groupLoaded = false;
  int extIndexKind = 0;
  int extIndexFormat4 = 0;
  bool useJisoku = false;      // "速度を時速で表示する"
  bool trackIO = false;        // the loop letter in the distance items
  // Settings of the main window.
  bool developerMode = false;
  int layoffWeeks = 10, longLayoffWeeks = 26;
  int timeTextStyle = 0;
  int hoseiScheme = 0;
  bool hoseiUseAddTime = false;
  bool commentGothic = false;
  bool checkHorseNameBg = false;
};

// The settings part of the state as the settings hold them now.
void ReadListItemSettings(ListItemState& state);

// One data cell. `prev` is the previous-run row of the same index, nullptr
// when the previous runs have no entry there. Items 165 and 251 complete the
// row's horse entry. `canvas` may be nullptr (text outputs).
struct ListCellInput {
  int item = 0;
  OS_UD* row = nullptr;
  const OS_UD* prev = nullptr;
  size_t rowIndex = 0;
  int gridRow = 0;
  Color baseFont = 0;
  Color baseBack = 0xFFFFFF;
};
ListCell PaintListItem(const ListCellInput& in, const ListItemState& state, ListItemSource& source,
                       ListCellCanvas* canvas = nullptr);

// The caption of an item (the grid header and the formatted-text header);
// empty outside 0..252.
std::string ListItemCaption(int item);
// The title as the grids show it: the horse-mark items give their slot's
// symbol, the time-series odds items "[n] " and their condition's timing
// text when it has one.
std::string ListItemShownTitle(int item);

// Horse-mark slot (1-8) of a horse-mark item (12, 130, 131, 176-180) and of
// a previous-run one (55, 132, 133, 181-185); 0 for others.
int UmaMarkSlotOfListItem(int item);
int ZenMarkSlotOfItem(int item);

// The 83 items that read the previous-run row, ascending.
inline constexpr int kPrevRunItemCount = 83;
const std::array<int, kPrevRunItemCount>& PrevRunItems();
bool IsPrevRunItem(int item);

// The speed as shown: metres per second, or km/h with "速度を時速で表示する".
double SpeedForDisplay(double metresPerSecond, const ListItemState& state);

}  // namespace zelq
