#pragma once
// The display limit of the horse data window (the panel "表示集計限定",
// plGentei): its conditions as one plain value, the items of its lists and
// the test of one run against them. Runs that fail are greyed in the grid
// and left out of the finish counts, of the race lists the window hands on
// and of the outputs that honour the limit.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

// The surface group (spbT, spbTD, spbD, spbS).
inline constexpr int kGenteiSurfaceAll = 0;   // "全"
inline constexpr int kGenteiSurfaceTurf = 1;  // "芝"
inline constexpr int kGenteiSurfaceDirt = 2;  // "ダ"
inline constexpr int kGenteiSurfaceJump = 3;  // "障"

// cbxClassX.
inline constexpr int kGenteiClassOrAbove = 0;  // "以上"
inline constexpr int kGenteiClassOrBelow = 1;  // "以下"
inline constexpr int kGenteiClassOnly = 2;     // "のみ"

// The items of the running-style, finish, racecourse and season lists by
// their list positions (the numbers the settings keep), named after their
// captions.
// clang-format off
enum GenteiStyleItem : int {
  kGenteiStyleAll = 0, kGenteiStyleNige = 1, kGenteiStyleSenko = 2, kGenteiStyleSashi = 3,
  kGenteiStyleOikomi = 4, kGenteiStyleNigeSenko = 5, kGenteiStyleSashiOikomi = 6,
};
enum GenteiFinishItem : int {
  kGenteiFinishAll = 0, kGenteiFinishTop5 = 1, kGenteiFinishTop3 = 2, kGenteiFinishTop2 = 3,
  kGenteiFinishWin = 4, kGenteiFinish4thOrWorse = 5, kGenteiFinish6thOrWorse = 6,
  kGenteiFinishWithin02 = 7, kGenteiFinishWithin05 = 8, kGenteiFinishWithin10 = 9,
  kGenteiFinishBehind05 = 10, kGenteiFinishBehind10 = 11, kGenteiFinishBehind15 = 12,
  kGenteiFinishBehind20 = 13,
};
enum GenteiPlaceItem : int {
  kGenteiPlaceSapporo = 0, kGenteiPlaceKokura = 9,  // the ten racecourses, by code - 1
  kGenteiPlaceCentral4 = 10, kGenteiPlaceLocal = 11, kGenteiPlaceChihouKaigai = 12,
  kGenteiPlaceRightHanded = 13, kGenteiPlaceLeftHanded = 14, kGenteiPlaceSlope = 15,
  kGenteiPlaceFlat = 16, kGenteiPlaceTokyoNakayama = 17, kGenteiPlaceKyotoHanshin = 18,
};
enum GenteiSeasonItem : int {
  kGenteiSeasonAll = 0, kGenteiSeasonSameMonth = 1, kGenteiSeasonMonth1 = 2,
  kGenteiSeasonMonth2 = 3, kGenteiSeasonJanMar = 4, kGenteiSeasonAprJun = 5,
  kGenteiSeasonJulSep = 6, kGenteiSeasonOctDec = 7, kGenteiSeasonDecFeb = 8,
  kGenteiSeasonMarMay = 9, kGenteiSeasonJunAug = 10, kGenteiSeasonSepNov = 11,
  kGenteiSeasonJanFeb = 12, kGenteiSeasonMarApr = 13, kGenteiSeasonMayJun = 14,
  kGenteiSeasonJulAug = 15, kGenteiSeasonSepOct = 16, kGenteiSeasonNovDec = 17,
};
// clang-format on

// What the panel holds, with the defaults of a new window. Item indexes are
// those of the lists below; -1 is no item.
struct UmaGentei {
  int surface = kGenteiSurfaceAll;
  std::array<bool, 4> going{true, true, true, true};  // 良 稍 重 不 down
  bool distanceOn = false;
  int distance = 1600, distanceRange = 200;
  bool fieldOn = false;
  int fieldLow = 1, fieldHigh = 28;
  bool weightOn = false;
  int weightLow = 480, weightHigh = 640;  // 0.1 kg
  bool classOn = false;
  int classItem = -1;
  int classHow = kGenteiClassOrAbove;
  bool handicapOnly = false, handicapNot = false;
  bool filliesOnly = false, filliesNot = false;
  int style = 0;   // cbxKimete
  int finish = 0;  // cbxChaku
  bool placeOn = false;
  int place = 0;   // cbxPlace
  bool courseGroupOn = false;
  std::string courseGroup;  // the chosen group's code (sttCondCG's hint)
  int season = 0;  // cbxJiki

  bool operator==(const UmaGentei&) const = default;
};

// The ranges of the up-down controls.
inline constexpr int kGenteiDistanceMin = 1000, kGenteiDistanceMax = 5000, kGenteiDistanceStep = 100;
inline constexpr int kGenteiRangeMax = 3000;
inline constexpr int kGenteiFieldMin = 1, kGenteiFieldMax = 28;
inline constexpr int kGenteiWeightMin = 470, kGenteiWeightMax = 700, kGenteiWeightStep = 5;

// The items of the panel's lists (UTF-8 literals; the panel shows them).
const std::vector<const char8_t*>& GenteiClassItems();    // cbxClass
const std::vector<const char8_t*>& GenteiClassHowItems(); // cbxClassX
const std::vector<const char8_t*>& GenteiStyleItems();    // cbxKimete
const std::vector<const char8_t*>& GenteiFinishItems();   // cbxChaku
const std::vector<const char8_t*>& GenteiPlaceItems();    // cbxPlace
const std::vector<const char8_t*>& GenteiSeasonItems();   // cbxJiki

// What the test reads beside the run and the conditions.
struct UmaGenteiRef {
  // The reference month of "当該月" and its neighbours: the card race's in
  // card mode, else the selected run's; 0 when there is none.
  int month = 0;
  // "確定着順で表示": the confirmed order instead of the arrival order.
  bool confirmedOrder = false;
};

// True when the season item needs the reference month.
bool GenteiSeasonIsRelative(int season);

// The test of one run that is read already (a run still to be read is the
// caller's to read first): false for a run whose race is missing (row status
// 240 and above), else true when the run meets every active condition.
bool PassesGentei(const UmaGentei& g, const OS_UD& run, const UmaGenteiRef& ref);

// Card mode, first show: the card race's distance, racecourse and class
// rank into the conditions (each only where the panel has such a value).
void CopyCardRaceToGentei(UmaGentei& g, int distance, int placeCode, int classRank9);

}  // namespace zelq
