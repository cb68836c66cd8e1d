#pragma once
// The cells of the horse data window's past-run grid (dgUDS), decided
// without a widget: title row and run rows, each item's text, colours, font
// and alignment. The window's delegate only paints what these give.

#include <string>

#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

// Item codes 0..140; a column list may hold any byte, 255 an empty column.
inline constexpr int kUmaItemCount = 141;

// The items by the codes that stored layouts use (0..140), named after their
// long names.
// clang-format off
enum UmaItem : int {
  kUmaDate = 0, kUmaInterval = 1, kUmaMeeting = 2, kUmaRaceName = 3, kUmaRunners = 4,
  kUmaUmaban = 5, kUmaNinki = 6, kUmaHorseMark1 = 7, kUmaChakujun = 8, kUmaJockey = 9,
  kUmaKinryo = 10, kUmaSurface = 11, kUmaDistance = 12, kUmaGoing = 13, kUmaTime = 14,
  kUmaMargin = 15, kUmaHoseiTime = 16, kUmaPassing = 17, kUmaDecisiveMove = 18, kUmaBlinker = 19,
  kUmaAve3f = 20, kUmaLast3f = 21, kUmaLast3fRank = 22, kUmaBodyWeight = 23, kUmaWinOdds = 24,
  kUmaMainPrize = 25, kUmaRaceMark1 = 26, kUmaPci = 27, kUmaAddedTime = 28, kUmaWeather = 29,
  kUmaOpponent = 30, kUmaRacePassTimes = 31, kUmaRaceAgariTimes = 32, kUmaRaceLaps = 33,
  kUmaWinPay = 34, kUmaPlacePay = 35, kUmaWakurenPay = 36, kUmaUmarenPay = 37, kUmaUmatanPay = 38,
  kUmaSanrenpukuPay = 39, kUmaSanrentanPay = 40, kUmaResultComment = 41, kUmaForecastComment = 42,
  kUmaRaceComment = 43, kUmaKolComment = 44, kUmaKolNextMemo = 45, kUmaResultCommentS = 46,
  kUmaForecastCommentS = 47, kUmaRaceCommentS = 48, kUmaKolCommentS = 49, kUmaKolNextMemoS = 50,
  kUmaAverageSpeed = 51, kUmaLast3fSpeed = 52, kUmaAverageFurlong = 53, kUmaLast3fFurlong = 54,
  kUmaWeightChange = 55, kUmaClassName = 56, kUmaRaceIdNew = 57, kUmaJockeyCode = 58,
  kUmaTrackCode = 59, kUmaClassCode = 60, kUmaRaceSymbolCode = 61, kUmaRaceKindCode = 62,
  kUmaWeightRuleCode = 63, kUmaIjyoCode = 64, kUmaCourseKubun = 65, kUmaAge = 66, kUmaDaysOld = 67,
  kUmaTrainer = 68, kUmaOwner = 69, kUmaExtIndexA = 70, kUmaExtIndexRankA = 71, kUmaRunsBack = 72,
  kUmaRunNumber = 73, kUmaSex = 74, kUmaJockeyS = 75, kUmaWaku = 76, kUmaRaceIdOld = 77,
  kUmaKakutei = 78, kUmaNyusen = 79, kUmaAgeLimit = 80, kUmaRestriction = 81, kUmaSexLimit = 82,
  kUmaDesignation = 83, kUmaWeightRule = 84, kUmaSilks = 85, kUmaAve3fSpeed = 86,
  kUmaHorseMark2 = 87, kUmaHorseMark3 = 88, kUmaRaceFirst3f = 89, kUmaRaceFirst5f = 90,
  kUmaRaceLast5f = 91, kUmaRaceLast3f = 92, kUmaRaceFirst4f = 93, kUmaRaceLast4f = 94,
  kUmaMining = 95, kUmaMiningRank = 96, kUmaPci3 = 97, kUmaRaceLast5fLaps = 98, kUmaRpci = 99,
  kUmaLast3fPointDiff = 100, kUmaRaceNo = 101, kUmaRaceBestLast3f = 102, kUmaTrackCodeJv = 103,
  kUmaAddedPrize = 104, kUmaExtIndexB = 105, kUmaExtIndexRankB = 106, kUmaExtIndexC = 107,
  kUmaExtIndexRankC = 108, kUmaExtIndexD = 109, kUmaExtIndexRankD = 110, kUmaCorners = 111,
  kUmaFullGate = 112, kUmaStdTime = 113, kUmaDateS = 114, kUmaHorseMark4 = 115,
  kUmaHorseMark5 = 116, kUmaHorseMark6 = 117, kUmaHorseMark7 = 118, kUmaHorseMark8 = 119,
  kUmaRaceMark2 = 120, kUmaRaceMark3 = 121, kUmaTimeS = 122, kUmaKinryoWeightRatio = 123,
  kUmaDemoted = 124, kUmaCourseMark = 125, kUmaCourseGroup = 126, kUmaStartTime = 127,
  kUmaTaisenMining = 128, kUmaTaisenMiningRank = 129, kUmaPlaceOdds = 130, kUmaPlaceNinki = 131,
  kUmaJockeyAge = 132, kUmaRaceIdNoUmaban = 133, kUmaPlace = 134, kUmaHorseName = 135,
  kUmaKettoNum = 136, kUmaRunningStyle = 137, kUmaStarters = 138, kUmaAgeKinryoDiff = 139,
  kUmaHosei9 = 140,
};
// clang-format on

// Where a cell stands: row 0 is the title row, row r shows run r - 1.
struct UmaCellPlace {
  int row = 0;
  bool fixedColumn = false;  // date and meeting columns held in place
  bool focused = false;
  bool currentRow = false;
  bool passesLimit = true;   // false: drawn as failing the display limit, whatever it says
};

// One cell: what CellPaint holds, and the race laps of item 33 of a flat
// race, drawn lap by lap after `lapPad` blanks.
struct UmaCell : CellPaint {
  bool laps = false;
  int lapPad = 0;
  int lapColumnWidth = 0;  // the lap item's column grows to this (0: as it is)
};

// The command of a double click on a run cell.
struct UmaDblClick {
  enum Kind { kNone, kMessage, kJockey, kTrainer, kOwner, kPlacedHorse, kComment, kExtIndex, kRace };
  Kind kind = kNone;
  std::string text;  // the message (code page 932), or the placed horse's name
  std::string key;   // the placed horse's key
  int code = 0;      // jockey, trainer or owner code; the comment item; the index slot
  int run = -1;      // 0-based
};

// Horse-mark set (1..8) of a mark item, else 0.
int UMarkNoOfItem(int item);
// Race-mark set (1..3) of a race-mark item, else 0.
int RMarkNoOfItem(int item);

}  // namespace zelq
