#pragma once
// THanroData: one hill-training run of the list "調教一覧", cut from a line
// of a hill-training day file (store/day_record_files.h: the HC record from
// its training-centre field on, 47 characters), and the tests that pick out
// fast runs. Times and laps are tenths of a second; 0 is "not measured".

#include <cstdint>
#include <string>
#include <string_view>

#include "store/uma_index_entry.h"

namespace zelq {

// The lookup state a row keeps in uma.UXPtr besides a record number (0 or
// more): not looked up yet, looked up and not registered, filled from the
// offspring data.
inline constexpr int32_t kHanroNotLookedUp = -3;
inline constexpr int32_t kHanroUnregistered = -1;
inline constexpr int32_t kHanroFromSanku = -2;

// The lines of a day file shorter than this are not runs.
inline constexpr size_t kHanroLineMin = 47;

// Runs of 美浦 up to this date were timed over three furlongs only: a
// missing four-furlong time (and lap) is then no gap in the data.
inline constexpr std::string_view kHanroMiho3FUntil = "20041129";

// THanroData::TrainCenter.
enum HanroCenter : uint8_t { kHanroMiho = 0, kHanroRitto = 1 };

struct THanroData {
  UmaIndexEntry uma;
  uint8_t TrainCenter = kHanroMiho;
  std::string TrainDate;     // "yyyymmdd"
  uint8_t TrainWeekday = 0;  // 1 Monday to 7 Sunday, 0 none
  std::string TrainTime;     // "hhmm"
  int32_t Total1F = 0, Total2F = 0, Total3F = 0, Total4F = 0;
  int32_t Lap1 = 0, Lap2 = 0, Lap3 = 0, Lap4 = 0;
  // The offspring record of a horse not registered as a racehorse, with its
  // sire's name appended; empty otherwise.
  std::string SankuText;

  std::string_view Key() const { return uma.UXCode.view(); }
};

// A row from a stored line: the fields of the line, the horse key, UXPtr
// not looked up yet. False for a line of 46 characters or fewer.
bool ParseHanroFields(std::string_view line, THanroData& row);

// The run has a 4-furlong time by the rules of its date (栗東 always, 美浦
// after kHanroMiho3FUntil).
bool HanroTimes4F(const THanroData& row);

// "美:34.3秒,栗:50.9秒以内": 美浦 Total3F 1-353 (the caption's 34.3 is
// not what is compared), 栗東 Total4F 1-509.
bool IsHardTime(const THanroData& row);
// Any of the laps and totals above 0 and within its [HANRO_CHOKYO] limit.
bool IsGoodTime(const THanroData& row);
// Any lap from 1 up to `limit`.
bool IsWithinLapLimit(const THanroData& row, int limit);

// "美浦" or "栗東".
std::string HanroCenterName(int center);

}  // namespace zelq
