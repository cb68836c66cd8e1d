#pragma once
// The finish counts of the horse data window's count tabs "度数1" to "度数3":
// how a horse finished by category (surface, going, distance, PCI,
// racecourse, jockey, gate, field size, class, season, weight, direction,
// weather, popularity, 4th corner, interval, runs since a layoff), read
// against a reference race, with the best time per 100 m distance bucket,
// the body-weight range of its top-two finishes and the long-shot note.
// Plain values and functions: the window (UmaDataScreen::CountDosu) reads
// the runs and the reference race and keeps the result; the horse-area CSV
// reads the same counts.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "foundation/pci_range.h"
#include "foundation/place_tallies.h"
#include "store/o_ud.h"

namespace zelq {

// 100 m buckets from 1000 m to 3699 m; jockeys that get counts.
inline constexpr int kDosuBuckets = 27;
inline constexpr int kDosuJockeys = 63;
// The class category "OPEN以上" (the sum of categories 4 to 7).
inline constexpr int kDosuOpenAndAbove = 8;

// Rate modes ([UMA_DATA] "WindowFlag" character 44): "単", "連", "複".
inline constexpr int kDosuRateWin = 0;
inline constexpr int kDosuRateTop2 = 1;
inline constexpr int kDosuRateTop3 = 2;

// The race the counts are read against.
struct UmaDosuRef {
  int year = 0;              // four digits; 0 none
  CourseFlags flags = 0;
  int place = 0;             // racecourse code
  int month = 0;
  int distance = 0;
  int trackCode = 0;
  int interval = 0;          // weeks since the run before
  int popularity = 0;
  uint8_t classCode = 0;
  int runners = 0;
  int going = 0;             // 0 none (card mode)
  int horseNo = 0;
  int jockeyCode = 0;
  std::string jockeyName;    // 8 bytes as stored
  int weight = 0;            // carried, 0.1 kg
  // 0 "２戦目" to 3 "５戦目～"; -1 none.
  int runsSinceLayoff = -1;
  bool card = false;
  int bodyWeight = 0;        // card mode: today's body weight; 0 unknown
};

// How the runs are counted.
struct UmaDosuOptions {
  bool confirmedOrder = false;  // "確定着順で集計(着度数画面)"
  int surface = 0;              // tabs 度数2 and 度数3: 0 all, 1 turf, 2 dirt
  int layoffWeeks = 10;         // the shorter layoff threshold
  PciRange pci;                 // start and step of the PCI classes
};

// The best time of a distance bucket.
struct DosuBest {
  int time = 0;       // 0.1 s; 0 none
  int last3f = 0;     // of that run
  std::string place; // its racecourse code
  int position = 0;   // its counted position
  int hosei = 0;      // the highest corrected-time index of the bucket
  bool any = false;   // a run fell into the bucket
};

// Every table of one count.
struct UmaDosu {
  DosuWords all{}, turf{}, dirt{}, sameCourse{};
  std::array<DosuWords, 4> going{};                 // 良 稍重 重 不良
  std::array<DosuWords, kDosuBuckets> distance{};
  std::array<DosuWords, 5> distanceRange{};
  std::array<DosuWords, 7> pci{};
  std::array<DosuWords, 11> place{};                // 1-10, other
  std::array<DosuWords, kDosuJockeys> jockey{};     // by entry index
  std::array<DosuWords, 3> gate{};                  // inner, middle, outer
  std::array<DosuWords, 3> fieldSize{};
  std::array<DosuWords, 9> classCategory{};         // 0-7, 8 OPEN以上
  std::array<DosuWords, 2> relativeClass{};         // lower, higher
  std::array<DosuWords, 5> season{};                // this month, quarters 1-4
  std::array<DosuWords, 6> weight{};
  std::array<DosuWords, 3> direction{};             // right, left, straight
  DosuWords rain{};
  std::array<DosuWords, 4> popularity{};            // NinkiClass 1-4
  std::array<DosuWords, 4> corner4{};
  std::array<DosuWords, 6> interval{};
  std::array<DosuWords, 4> layoff{};                // "２戦目" .. "５戦目～"
  std::array<DosuBest, kDosuBuckets> best{};
  int bodyMin = 9999, bodyMax = 0;                  // of 1st and 2nd places
  std::array<int, 7> shownBuckets{};                // bucket values v (v x 100 m)
  std::array<int, 3> shownClasses{};                // class categories, 8 OPEN以上
  int longShot = 0;                                 // 0 none, 1 strong, 3 weak
  std::vector<std::string> jockeys;                 // names in order of entry
  std::array<int, 5> jockeyRows{-1, -1, -1, -1, -1};  // entry index of rows 1-5
  std::array<int, 7> pciThresholds{};
  std::array<std::string, 7> pciLabels;
  int counted = 0;                                  // runs counted
};

// ---- the category functions: -1 or a class number ----
// 1-8 runners 0, 9-13 1, 14-32 2.
int FieldSizeClass(int runners);
// 0 and 1 as they are, 2-3 2, 4-6 3, above 4.
int NinkiClass(int popularity);
// Carried weight (0.1 kg) rounded to kilograms: 40-51 0, 52-53 1, 54-55 2,
// 56-57 3, 58-59 4, 60-99 5.
int KinryoClass(int weight);
// 1000-1399 m 0, 1400-1699 1, 1700-2099 2, 2100-2499 3, from 2500 4.
int DistanceRange(int distance);
// Of a class code, its two low bits ignored: 0 新馬 未出走 未勝利, 1 500万,
// 2 1000万, 3 1600万, 4 open and listed, 5 Ｇ３, 6 Ｇ２, 7 Ｇ１.
int ClassCategory(uint8_t classCode);
// 1 when b's category ranks above a's, -1 below, 0 the same (-1, no
// category, ranks above all).
int CompareClass(uint8_t a, uint8_t b);
// Weeks: 1, 2, 3 0-2; 4-6 3; from 7 4 below the layoff threshold, else 5;
// 0 (a first run) and below -1.
int IntervalClass(int weeks, int layoffWeeks);
// Horse number h of n runners: 0 inner, 1 middle, 2 outer.
int GateSide(int runners, int horseNo);
// 0 leading (first at the 2nd, 3rd or 4th corner), 1 front, 2 middle, 3 rear.
int Corner4Class(int runners, int corner2, int corner4, int corner3);
// Runs since the last layoff from run `from` on: -1 at a run not read (or
// the end entry), else the runs passed before one with an interval of at
// least the threshold, at most 4. 0 is the first run back.
int RunsSinceLayoff(const std::vector<OS_UD>& runs, size_t from, int layoffWeeks);
// PCI (0.1) rounded up to a whole index against the thresholds: 0-6.
int PciClass(int pci, const std::array<int, 7>& thresholds);

// The PCI thresholds start + step x o and their labels ("  ～%2d"; the
// seventh "  ～" alone).
std::array<int, 7> PciThresholds(PciRange range);
std::array<std::string, 7> PciLabels(const std::array<int, 7>& thresholds);

// The seven distance buckets shown against the reference: their values v
// (v x 100 m; 11 stands for 1150 m on dirt).
std::array<int, 7> DosuDistanceWindow(CourseFlags flags, int distance);
// The label of a shown bucket: the surface letter and "%4dm".
std::string DosuBucketLabel(CourseFlags flags, int v);

// The text of one count cell: "(未)" without runs; four counts with the runs
// and the rate, or six counts and the rate; the CSV form "1st,2nd,3rd,rest"
// (",,," without runs).
std::string DosuCellText(const DosuWords& counts, bool csvForm, bool sixCounts, int rateMode);

// Counts every run of `runs` (read already, up to the end entry) that is
// read, was not cancelled or excluded before the start and passes `passes`
// (its index); then the shown buckets and classes, the jockey rows and the
// long-shot note.
UmaDosu CountUmaDosu(const std::vector<OS_UD>& runs, const UmaDosuRef& ref, const UmaDosuOptions& options,
                     const std::function<bool(size_t)>& passes);

}  // namespace zelq
