#pragma once
// VdenMaker: the virtual race card maker (TfmVden) without its widgets. The
// user puts together a race that does not exist in the data: a list of
// horses, each with a jockey and a weight carried, and the race conditions.
// The maker opens the list as a virtual race card (card kind 2), keeps it as
// a virtual-card text (vden_file.h) and shows it in a grid (vden_grid.h).
// Refusals are said through the shared state's messenger; texts are code
// page 932.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racecard/card/card_denma.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

// One horse of the maker's list.
struct VirtualCardEntry {
  UmaIndexEntry horse;   // UXPtr negative: not in the database
  int32_t weight = 0;    // tenths of a kilogram; 0 not set
  KCRecord jockey;       // InitKCRecord(-1) when none
  uint32_t mark = 0;     // bit 0: marked
  bool marked() const { return (mark & 1) != 0; }
};

// The input fields. A choice is the 0-based index in its list, -1 when none
// is chosen; the defaults are those the window starts with.
struct VdenInputs {
  std::string date;      // "yymmdd" as typed; may be blank or wrong
  int meeting = 4;       // 1-9       ("５")
  int place = 5;         // VdenPlaceNames ("中山")
  int day = 7;           // 1-12      ("８")
  int raceNo = 8;        // 1-12      ("９")
  int edition = 0;       // the edition field's number; 0 empty
  std::string title;     // at most 40 bytes
  int age = 2;           // VdenAgeNames ("３歳以上")
  int cls = 11;          // VdenClassNames ("Ｇ１")
  int restriction = 1;   // VdenRestrictionNames ("混合")
  int weightType = 1;    // VdenWeightTypeNames ("別定")
  int track = 0;         // VdenTrackNames ("芝")
  int distance = 2500;   // metres; 0 not set
  bool fillies = false;  // "牝馬限定"
  bool operator==(const VdenInputs&) const = default;
};

// The choice lists in their order.
const std::vector<std::string>& VdenPlaceNames();        // 札幌 .. 小倉
const std::vector<std::string>& VdenAgeNames();          // ２歳 .. ４歳以上
const std::vector<std::string>& VdenClassNames();        // 新馬 .. Ｇ１
const std::vector<std::string>& VdenRestrictionNames();  // 無し .. 国際
const std::vector<std::string>& VdenWeightTypeNames();   // ハンデ .. 定量
const std::vector<std::string>& VdenTrackNames();        // 芝 ダ 障芝 障ダ
// The text of choice `index` of a list; empty for -1 or beyond the list.
std::string VdenChoiceText(const std::vector<std::string>& list, int index);

inline constexpr int kVdenMaxByName = 100;   // horses added by name
inline constexpr int kVdenListStop = 298;    // a list import stops beyond this
inline constexpr int kVdenRaceNameBytes = 40;

class VdenMaker {
 public:
  // Inputs at their defaults with today's date, an empty list, no sort.
  VdenMaker();

  VdenInputs inputs;
  std::vector<VirtualCardEntry> entries;  // in list order
  int sortColumn = -1;                    // -1: the order they were read in
  bool ascending = true;
  std::string lastFile;                   // offered when saving

  // A horse by name: -1 with "馬名として認識できません : " + name for a name
  // that is no horse name, and with "これ以上の頭数を登録することはできません"
  // once 100 are listed; otherwise the new entry's index (a horse not in the
  // database stays, shown as such).
  int AddHorseByName(std::string_view name);
  // A horse by its 8-character key: -1 (nothing added) when not found.
  int AddHorseByKey(std::string_view key);
  // Lines of 8-character horse keys or texts holding katakana names; stops
  // once more than 298 horses are listed.
  void AddHorsesFromList(const std::vector<std::string>& lines);

  // The header of the race the inputs form; false after the refusal's
  // message ("馬が１頭も指定されていません", "日付を正確に指定してください",
  // "場所が不正です", "距離が不正です", "クラスを指定して下さい").
  bool BuildVirtualHeader(Denma& h) const;
  // The same without a message: the refusal's text, empty when formed.
  std::string HeaderRefusal(Denma& h) const;
  // The card's horses, in list order.
  std::vector<CardMakerHorse> CardHorses() const;
  // "仮想出馬表を開く" (F10): the virtual card of the list under `node`;
  // false when the inputs were refused or no card opened.
  bool OpenVirtualCard(WindowHistory::NodeId node, void* owner) const;

  // Grid rows: row r (1-based) shows entry r - 1 in ascending order and
  // entry count - r in descending order; -1 outside the list.
  int EntryOfRow(int row) const;
  int RowOfEntry(int index) const;
  // A click on the title of column 0-5: the same column again (not 0)
  // reverses the order shown; any other sorts anew, ascending.
  void SortByColumn(int column);

  int MarkedCount() const;
  void ToggleMark(int index);
  void ClearAllMarks();
  void RemoveEntry(int index);
  void RemoveAll();
  void RemoveMarked();

  // "騎手空欄に前走の騎手を取り込む": every horse without a jockey code
  // above 0 takes the jockey of its newest run.
  void SetJockeysFromLastRuns();
  // The same for one horse (the grid pop-up's "前走の騎手を取り込む").
  void SetJockeyFromLastRun(int index);
  // "指定した同一斤量" (tag 0), "(牝馬-2k)" (tag 1): the typed weight (whole
  // kilograms, or with a point rounded to tenths) for every horse, fillies
  // and mares 2 kg less with tag 1; a value outside 0-999 tenths changes
  // nothing. False when nothing changed.
  bool SetAllWeights(int tag, std::string_view typed);
  // "馬齢重量": the weight for age of every horse; false (said) when the
  // inputs form no race.
  bool SetWeightsForAge();
  // "重賞選択": the conditions of a line of the graded-race schedule; false
  // (nothing changed) for an empty line, no race id or a blank grade.
  bool ApplyGradedRaceLine(std::string_view line);

  // The entry panel's "OK": name (blanks removed, kana normalised), jockey
  // box text with the code it holds (0 none) and weight text (tenths).
  // `index` is the entry edited, -1 to add. Returns the entry's index, or -1
  // after "[name]は馬名として認識できません..." or a refused addition.
  int EnterHorse(int index, std::string_view name, std::string_view jockeyText, int jockeyCode,
                 std::string_view weightText);

  // The status bar: " 計 n 頭 / ﾏｰｸ数 m" and the sort state (empty for an
  // empty list).
  std::string CountText() const;
  std::string SortText() const;
  // "yy" of the date field, or of today when it is blank.
  std::string RaceYear() const;

  // Inputs back to those of a text being read: today's date, no choices,
  // edition and title empty, distance 0, fillies off; all horses removed.
  void ResetForParse();

 private:
  void ApplyHorseName(VirtualCardEntry& e, std::string_view name);
};

}  // namespace zelq
