#pragma once
// The race list's race-id outputs: the races of the list as race-id lists
// (for other tools and for the program's own race-id list inputs), the race
// ids of each horse's previous or next n runs, the comment and race-mark
// exports, and the texts that the clipboard commands copy. Every writer
// walks the rows of the aggregation range in the order the grid shows them.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/flag_string.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "store/os_ud.h"

namespace zelq {

class ListItemSource;

// The output options in [DLOG] WindowFlag (positions from 1).
namespace race_id_flag {
inline constexpr int kUseNewID = 8;        // race-id output: long race ids
inline constexpr int kOutIDAddItem = 9;    // race-id output: add-on mode digit 0-2
inline constexpr int kUseNewID2 = 24;      // n-run output: long race ids
inline constexpr int kOutThisID = 25;      // "本走も含める"
inline constexpr int kNoUmaban = 26;       // "馬番を含めない"
inline constexpr int kOutExRaceID = 27;    // "地方・海外のレースも含める"
inline constexpr int kAddUmaCode = 28;     // "行頭に血統登録番号を付加する"
inline constexpr int kOutSomeIDMode = 29;  // n-run output mode, two digits 00-06
inline constexpr int kUseNewID3 = 32;      // exports: long race ids
inline constexpr int kOutNoComm = 33;      // "コメント等の無いデータも出力する"
inline constexpr int kCopyNewRaceID = 41;  // clipboard race ids: long race ids
}  // namespace race_id_flag

struct RaceIdOptions {
  bool useNewId = false;
  int addOn = 0;  // 0 text, 1 CSV ids, 2 CSV ids with work data 1
  bool useNewId2 = false;
  bool outThisId = false;
  bool noUmaban = false;
  bool outExRace = false;
  bool addUmaCode = false;
  int someIdMode = 0;  // 0-6
  bool useNewId3 = false;
  bool outNoComm = false;
  bool copyNewId = false;
};

// The options as the flags hold them; a mode out of range counts as 0.
RaceIdOptions RaceIdOptionsFromFlags(const FlagString& flags);
// pmOutIDAddItemClick and pmOutSomeIDModeClick: the chosen radio item's
// number into the flags (out-of-range numbers are ignored).
void SetOutIdAddItem(FlagString& flags, int mode);
void SetOutSomeIdMode(FlagString& flags, int mode);

// What the writers read of the window.
struct RaceIdListView {
  const std::vector<OS_UD>* rows = nullptr;      // newest first
  const std::vector<OS_UD>* zenRows = nullptr;   // parallel to rows while previous runs are loaded
  int zenMode = 0;                               // 0 none loaded
  bool dateAscending = false;                    // the grid shows the newest last
  bool inRange = false;                          // SetSumRange's answer
  int first = -1, last = -1;                     // the aggregation range (list indexes)
  bool dispKakutei = true;                       // PickAltValue: confirmed or arrival position
  ListItemSource* source = nullptr;              // work data 1; none: empty texts

  // The list indexes of the range in grid order; empty when SetSumRange
  // said false.
  std::vector<size_t> RangeRows() const;
};

// The codes of the race-id outputs and comment exports, as their menu items'
// names number them (pmRaceIDOutN, pmCommExportN).
enum RaceIdOutCode : int {
  kIdOutRunners = 0,
  kIdOutRaces = 1,
  kIdOutPrevRunners = 2,
  kIdOutPrevRaces = 3,
  kIdOutRaceBefore = 4,
  kIdOutRaceAfter = 5,
  kIdOutSameDayRaceNo = 6,
  kIdOutNoRaceNo = 7,
  kIdOutMarkedRunners = 10,
  kIdOutMarkedRaces = 11,  // the clipboard's marked-rows forms
  kExportRaceComment = 31,
  kExportForecastComment = 33,
  kExportResultComment = 35,
  kExportKolComment = 37,
  kExportKolNextMemo = 39,
  kExportRaceMark1 = 81,
  kExportRaceMark2 = 82,
  kExportRaceMark3 = 83,
};

// The race-id output of code 0-7 (raceNo: the race number asked for code 6).
// Returns false when a write failed.
bool WriteRaceIdList(const RaceIdListView& view, const RaceIdOptions& options, int code, int raceNo,
                     ListOutputSink& sink);

// The comment and race-mark exports, codes 31-39 and 81-83; `step` is
// called with each row's list index (progress).
bool WriteCommentExport(const RaceIdListView& view, const RaceIdOptions& options, int code,
                        ListOutputSink& sink, const std::function<void(size_t)>& step = {});

// The clipboard text of the race ids (codes 0, 1, 10, 11): one id and CR LF
// per row; empty for an unknown code.
std::string RaceIdClipboardText(const RaceIdListView& view, const RaceIdOptions& options, int code);

// The totals panel as the clipboard gets it; `lines` in panel order
// (全, 芝, ダ, 特別, １人気, 牝馬, マル外).
std::string TotalsClipboardText(const std::array<std::string, 7>& lines);

}  // namespace zelq
