#pragma once
// The rows of the time analysis "タイム分析" (TfmTANA) without its widgets:
// one TanaRec per flat race of the meetings the user adds or of the races a
// race list hands over, the distance chooser, the rows of one distance and
// racecourse, the exclusion marks and the clearing commands.
//
// Times are tenths of a second; a last-3F time of 999 is "none". Arrival
// slot n is the n-th horse across the line (入線順位), slots 1 to 30.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

inline constexpr int kTanaLaps = 25;
inline constexpr int kTanaSlots = 30;          // arrival slots 1 to 30
inline constexpr int kTanaMaxMeetings = 3000;  // "これ以上加算できません" from here on
inline constexpr int kTanaNoExtValue = -999999;

// One race.
struct TanaRec {
  std::string RaceKey;     // short race key, 8 characters
  std::string MonthDay;    // "mmdd"
  uint8_t Mark = 0;        // bit 0: left out of the tallies ("集計対象から外す")
  std::string WinnerKey;   // horse key of arrival slot 1
  std::string WinnerName;  // its name as stored, 18 bytes
  std::array<uint8_t, 4> TopUmaban{};  // [1..3] horse numbers of slots 1-3
  uint8_t TrackCode = 0;
  CourseFlags Flags = 0;
  uint16_t Kyori = 0;
  uint8_t Baba = 0, Tenko = 0;
  ClassCode Class = 0;
  uint8_t Tosu = 0, RaceType = 0, JuryoType = 0;
  std::string CourseKubun;
  std::string RaceName;  // RaceShortName, at most 12 bytes
  int32_t Time1 = 0, Time2 = 0, Time3 = 0, Diff12 = 0, Diff23 = 0;
  int32_t Agari1 = 0, Agari2 = 0, Agari3 = 0;  // as stored, 999 none
  int32_t StdTime = 0;
  double AveAll = 0, Ave12 = 0, Ave13 = 0, Ave15 = 0, Ave25 = 0, Ave2Q = 0;
  uint16_t First3F = 0, Last3F = 0, First4F = 0, Last4F = 0, First5F = 0, Last5F = 0;
  std::array<int32_t, kTanaLaps> Lap{};
  int32_t BestAgari = 999;
  int32_t Pci3 = 0;
  double AgariAveAll = 0, AgariAve3 = 0;          // seconds
  double Ave3F = 0, Ave3FTop3 = 0, Ave3FAll = 0;  // seconds per 600 m
  int32_t AgariGap = -1;
  double Ave3FDiff = 0, Ave3FRatio = 0;
  int32_t RPci = 0;
  std::array<std::array<uint8_t, 4>, 4> Corner{};  // [slot 1..3][corner 0..3]
  std::array<uint8_t, 4> Ninki{};                  // [slot 1..3]
  int32_t ExtValue = kTanaNoExtValue;
  uint8_t ExtRank = 0;
  int32_t ExtValue2 = kTanaNoExtValue;

  bool Excluded() const { return (Mark & 1) != 0; }
  int Place() const;  // racecourse code of RaceKey
};

// A row's laps: the index of its last lap; lap k, 0 outside its laps; the
// first n laps with the next lap in part when the first lap is short of
// 200 m (the first 1F to 5F); the last n laps (the last 1F to 5F).
int TanaLastLap(const TanaRec& r);
int TanaLapAt(const TanaRec& r, int k);
int TanaFirstLaps(const TanaRec& r, int n);
int TanaLastLaps(const TanaRec& r, int n);

// One entry of the distance chooser cbxKyori: its text and object
// (distance, + 1 dirt, + 8 turf outer loop).
struct TanaDistance {
  std::string text;
  int object = 0;
};

// What a long read shows: the loading panel's text, the progress.
class TanaLoadHost {
 public:
  virtual ~TanaLoadHost() = default;
  virtual void ShowLoading(std::string_view text) = 0;
  virtual void Progress(int done, int total) = 0;
};

class TanaRows {
 public:
  // The meeting of a meeting-day key (PPYYK1): its final results, rows of
  // its flat races; true when a row was added (the meeting then joins
  // MeetingList). An invalid key says so (IsRaceKeyMsg).
  bool LoadMeeting(std::string_view key, TanaLoadHost* host = nullptr);
  // The meetings chosen in the meeting selection (KaisaiSelKey YYPPK), each
  // loaded in turn; stops with "これ以上加算できません" at 3000 meetings.
  // True when any was added.
  bool AddMeetings(const std::vector<std::string>& keys, TanaLoadHost* host = nullptr);
  // True when no more meetings may be added ("これ以上加算できません" shown).
  bool MeetingsFull() const;
  // One race by its short race key, whatever its data kind.
  bool AddRaceByKey(std::string_view key);
  // A flat race (kinds 11 to 14) as a new row; false for any other kind.
  bool AddRaceRow(std::string_view ra, std::string_view entries);
  void BuildRow(TanaRec& row, std::string_view ra, std::string_view entries);

  // The chooser's entries from DistanceTable; the chosen one kept when it is
  // still there, else the first.
  void FillDistanceChooser();
  // ShownRows: the rows of the chosen distance and racecourse (PlaceIndex 0
  // every racecourse, 1-10 the racecourse codes).
  void SelectShownRows();
  // " 当距離 %1d 件 / 全 %1d レース".
  std::string RowCountText() const;
  // Chooses the entry of object d + f; false when there is none.
  bool SelectDistance(int distance, int dirt);
  // The lap count of the chosen distance: (distance + 100) div 200.
  int ShownLapCount() const;

  // Marks: 0 sets (leaves out), 1 clears, 2 inverts.
  static void MarkRow(TanaRec& row, int how);
  void MarkShown(int first, int last, int how);
  // "重・不良" (kind 0: going 3 or 4), "稍重" (1: going 2), "降雨降雪" (2:
  // weather 3 to 6), over ShownRows or every row.
  void MarkByCondition(int kind, bool allDistances);
  // "集計対象除外データをクリアする": the marked rows of every distance go;
  // the number removed.
  int ClearMarkedRows();
  // "全データのクリア".
  void ClearAllRows();
  // 0x609 / 0x60A: StdTime anew for ShownRows (only the race of `changedKey`
  // when it is set); the number refreshed.
  int RefreshStdTimes(std::string_view changedKey);

  std::vector<std::unique_ptr<TanaRec>> AllRows;
  std::vector<TanaRec*> ShownRows;
  std::vector<std::string> MeetingList;
  std::array<uint8_t, 51> DistanceTable{};  // index distance div 100, 10 to 50
  std::vector<TanaDistance> Distances;
  int DistanceIndex = -1;
  int PlaceIndex = 0;
  bool SelInOut = true;  // "内外の区分をする(新潟･京都・阪神)"
  int FocusKyori = 0, FocusDirt = 0;
};

// The mean of the positive times of slots first..last (1-based); 0 when
// there is none.
double AverageOfSlots(const std::array<int32_t, kTanaSlots + 1>& times, int first, int last);

}  // namespace zelq
