#pragma once
// OS_UD: one run of a horse in one race, a row of a horse's race history and
// of the race lists. Created zero-filled; its creator sets the key fields and
// OSStatus, the race-row decoders fill the rest. A horse's runs live in its
// O_UD, newest first, closed by one end entry (OSStatus 255, racecourse and
// year texts two blanks each).

#include <array>
#include <cstdint>
#include <string>

#include "foundation/fixed_text.h"
#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

// OSStatus values.
inline constexpr uint8_t kRunNotLoaded = 0;
inline constexpr uint8_t kRunLoaded = 1;
inline constexpr uint8_t kRunReload = 2;  // reload requested
inline constexpr uint8_t kRunReloadFailed = 3;
inline constexpr uint8_t kRunNoRunFirst = 240;  // 240 and above: no run
inline constexpr uint8_t kRunRaceMissing = 254;
inline constexpr uint8_t kRunEnd = 255;  // end entry of a list

// OSTimeSa of a run without a time difference (no time, or no runner to
// compare with). A winner's own value is its time minus the second's, so a
// clear win is negative.
inline constexpr int32_t kNoTimeDifference = 9999;

// OSPayFlags: that bet type has a second winning combination.
inline constexpr uint8_t kPayFlagTan = 0x01;
inline constexpr uint8_t kPayFlagWaku = 0x02;
inline constexpr uint8_t kPayFlagUmaren = 0x04;
inline constexpr uint8_t kPayFlagUmatan = 0x10;
inline constexpr uint8_t kPayFlagSanfuku = 0x20;
inline constexpr uint8_t kPayFlagSantan = 0x40;

// Bit 0 of OSRowFlag: the row mark of the race lists.
inline constexpr uint8_t kRowFlagMarked = 0x01;

struct OS_UD {
  FixedText<2> OSJyoCD;  // racecourse code
  FixedText<2> OSYear;   // two-digit year
  char OSKai = '\0';     // meeting number as a code character
  char OSNichi = '\0';   // day of the meeting as a code character
  FixedText<2> OSRaceNum;
  FixedText<2> OSUmaban;
  FixedText<2> OSMonth;
  FixedText<2> OSDay;
  uint8_t OSStatus = kRunNotLoaded;
  uint8_t OSWakuban = 0;
  FixedText<12> OSRaceName;  // short race name
  char OSGrade = '\0';
  int32_t OSTokuNum = 0;      // special-race number
  uint8_t OSClass = 0;        // ClassCode
  uint8_t OSJoken = 0;        // race symbol and weight type as one code
  FixedText<3> OSKigo;        // race symbol code
  uint8_t OSSyubetu = 0;      // race kind code
  int32_t OSHonsho = 0;       // prize money won, 10,000 yen (places 1 to 5)
  int32_t OSFuka = 0;         // added money (places 1 to 3)
  uint8_t OSTorokuTosu = 0;   // registered runners
  uint8_t OSSyussoTosu = 0;   // starters
  FixedText<4> OSHassoTime;   // "hhmm"
  uint8_t OSNinki = 0;        // win popularity
  uint8_t OSNyusen = 0;       // order of arrival
  uint8_t OSIjyo = 0;         // abnormality code
  uint16_t OSFutan = 0;       // weight carried, tenths of a kilogram
  uint8_t OSMinarai = 0;      // apprentice code
  uint8_t OSCourseFlags = 0;  // CourseFlags
  uint8_t OSTrackCD = 0;
  FixedText<2> OSCourseKubun;  // course variant
  uint8_t OSBaba = 0;          // going
  uint8_t OSTenko = 0;         // weather
  uint16_t OSKyori = 0;        // distance in metres
  uint16_t OSTime = 0;         // run time, tenths of a second
  uint8_t OSRecordKubun = 0;
  uint16_t OSStx = 0;       // standard time of the race
  int32_t OSHoseiTime = 0;  // corrected time, set by the race card
  int32_t OSFukaTime = 0;   // additional time
  int32_t OSTimeSa = 0;     // to the winner (the winner: to the second), tenths; 9999 none
  FixedText<3> OSChakusa;   // margin code
  uint8_t OSDochaku = 0;    // 1 when another runner shares the order of arrival
  uint8_t OSCorner1 = 0;
  uint8_t OSCorner2 = 0;
  uint8_t OSCorner3 = 0;
  uint8_t OSCorner4 = 0;
  uint8_t OSKyakusitu = 0;  // running style
  uint16_t OSPci = 0;       // pace-change index of the run
  int32_t OSPci3 = 0;       // mean index of the first three, hundredths
  uint16_t OSRpci = 0;      // pace-change index of the race
  uint16_t OSBataiju = 0;   // body weight
  int32_t OSZogen = 0;      // change of body weight; 999 when blank
  uint16_t OSAgari = 0;     // last three furlongs, tenths
  uint8_t OSAgariRank = 0;
  int32_t OSZenhanSa = 0;   // first-part difference to the race's best; -1 not computed
  uint16_t OSAgariTop = 0;  // race's best last 3F + 1024 * that runner's arrival order
  uint8_t OSKakutei = 0;    // confirmed order
  int32_t OSKankaku = 0;    // weeks since the previous run; -991 debut, -992 not in history
  uint8_t OSBlinker = 0;
  uint8_t OSSexCD = 0;
  KCRecord OSKisi;                           // jockey
  KCRecord OSChok;                           // trainer
  int32_t OSDoukyu = 0;                      // other runners of the race with the same trainer
  UmaIndexEntry OSUma;                       // the horse
  std::array<FixedText<2>, 8> OSUmaMark{};   // horse marks 1 to 8 in this race
  std::array<FixedText<6>, 3> OSRaceMark{};  // race marks 1 to 3
  int32_t OSMiningTime = 0;                  // data-mining time, hundredths of a second
  int32_t OSMiningRank = 0;
  double OSTanOdds = 0;  // win odds
  int32_t OSPayTan = 0;
  int32_t OSPayFuku = 0;
  int32_t OSPayWaku = 0;
  int32_t OSPayUmaren = 0;
  int32_t OSPayUmatan = 0;
  int32_t OSPaySanfuku = 0;
  int32_t OSPaySantan = 0;
  uint8_t OSNinkiFuku = 0;
  uint8_t OSNinkiWaku = 0;
  uint8_t OSNinkiUmaren = 0;
  uint16_t OSNinkiUmatan = 0;
  uint16_t OSNinkiSanfuku = 0;
  uint16_t OSNinkiSantan = 0;
  uint8_t OSPayFlags = 0;    // kPayFlag*
  uint8_t OSUmaKigo = 0;     // horse symbol code
  std::string OSBanusiName;  // owner name
  FixedText<18> OSBamei2;    // continuation of a long horse name (overseas races)

  // Kept on the row for the screens that list runs.
  uint8_t OSRepeat = 0;        // same-run counter of the grouped race list; 0 first row
  uint8_t OSRowFlag = 0;       // kRowFlagMarked; other bits left alone
  FixedText<18> OSPrevRaceId;  // previous run's race id; 18 blanks when none
  FixedText<18> OSNextRaceId;
  int32_t OSIndexValue = 0;  // external index; below -999995 no value
  uint8_t OSIndexRank = 0;   // 0 none
  int32_t OSIndexGap = 0;
  uint8_t OSCareerRunNo = 0;     // run number in the horse's history; 0 not in it
  uint8_t OSRunCount = 0;        // runs in the history
  uint16_t OSRunsSinceRest = 0;  // 0 when not determined
  uint8_t OSChokChanged = 0;     // 1 when the trainer changed since the previous run
  int32_t OSTmScore = 0;         // match-type data-mining score; negative not loaded
  uint8_t OSTmRank = 0;
  int32_t OSHoseiTime2 = 0;  // second corrected time
  int32_t OSTimeSaNext = 0;  // time behind the next horse, tenths
  uint8_t OSAge = 0;
};

// The end entry of a run list.
OS_UD MakeEndEntry();
// True for a run whose race was read: loaded, or a reload asked for or failed.
inline bool HoldsRun(const OS_UD& run) {
  return run.OSStatus >= kRunLoaded && run.OSStatus <= kRunReloadFailed;
}
// True for the end entry of a run list (OSStatus 255).
inline bool IsEndEntry(const OS_UD& run) { return run.OSStatus == kRunEnd; }

// The 8-character race key of the run: racecourse, year, meeting, day, race.
std::string RunRaceKey(const OS_UD& run);
// The 10-character runner key: the race key and the horse number.
std::string RunRunnerKey(const OS_UD& run);
// The date of the run, "yymmdd".
std::string RunDate6(const OS_UD& run);
// The date of the run, "yyyymmdd" (the year widened by the two-digit window).
std::string RunDate8(const OS_UD& run);

}  // namespace zelq
