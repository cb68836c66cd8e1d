#pragma once
// The dialog "対象レース選択" (TfmSelRace) without its widgets: the working
// copy of a race selection, the filters that narrow the list, the list
// itself, the item texts, the check rules and the saved defaults per
// operation code. The Qt dialog shows what this holds and hands the user's
// clicks back.
//
// Saved defaults: [MAIN_WINDOW] SelRaceSaveFlags holds one 12-character
// entry per operation code, newest first: "X" + the code "%4.4d", the time
// choice, the order choice, then "1"/"0" for only races with check horses,
// race mark 1, bet data, race mark 2, race mark 3. At most 600 characters
// are kept.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/raceday/dden_race_selection.h"

namespace zelq {

class TDden;
struct RaceTable;

// Filter controls of the dialog.
struct SelRaceFilters {
  std::array<bool, 3> placeDown{};  // spbPlace1..3
  int time = 0;                     // rgTime: 0 all, 1 not finished, 2 finished
  bool timeEnabled = true;          // off on a day that is not today
  int track = 0;                    // rgTrack: 0 all, 1 turf, 2 dirt, 3 jump
  bool dispAll = false;             // "全レース表示"
  bool checkUma = false;            // "チェック馬の出走するレースのみ"
  bool mark1 = false, mark2 = false, mark3 = false;
  bool pmem = false;                // "買い目データのあるレースのみ"
  int raceNoRule = 0;               // rgRaceNo: 0 "以降", 1 "以前", 2 "のみ"
  int raceNo = 1;                   // cbRaceNo 1..12
  int order = 0;                    // rgOrd: 0 place and race number, 1 post time
};

// One line of the list.
struct SelRaceItem {
  int race = 0;        // day index
  bool checked = false;
  bool grey = false;   // state holds 2 or 4: cannot be checked
};

class SelRaceForm {
 public:
  // Takes the working copy of `record`, the place buttons of the day's
  // meetings, the time filter's switch (off unless the day is today) and the
  // saved defaults of `kind`, then builds the list.
  SelRaceForm(TDden& menu, const TSelRaceCond& record, int kind);

  // The place-button captions (empty: the button is hidden; none with one
  // meeting).
  const std::array<std::string, 3>& PlaceCaptions() const { return placeCaptions_; }
  const std::string& Title() const { return copy_.Title; }
  const std::string& Message() const { return copy_.Note; }
  bool ShowOrderChoice() const { return copy_.ShowOrderChoice; }
  int kind() const { return kind_; }

  SelRaceFilters Filters;
  // Any filter changed: the order again and the list rebuilt.
  void FiltersChanged() { BuildRaceList(); }

  // The list in display order.
  const std::vector<SelRaceItem>& Items() const { return items_; }
  // The line of a race: place, number, course, post time, name and the race
  // marks' texts.
  std::string ItemText(int race) const;
  // A check of the user; false when refused (the race holds state 2 or 4).
  bool CheckRace(int race, bool checked);
  // "全選択" / "全非選択".
  void SelectAll();
  void ClearAll();
  // "現在の選択レース数 : %2d".
  int CheckedCount() const;
  std::string CountText() const;
  // "以下の設定をこの種別の初期値にする": the entry of this kind goes in front
  // of the defaults string; the confirmation text.
  std::string SaveDefaults();
  // "OK": the working copy with its chosen count (the caller writes it back).
  const TSelRaceCond& Copy() const { return copy_; }
  TSelRaceCond Finish() const;
  // The defaults string as it goes back to the settings (600 characters).
  std::string DefaultsToKeep() const { return defaults_.substr(0, 600); }

  // Texts of the choices (code page 932).
  static std::string TimeChoiceText(int time);
  static std::string OrderChoiceText(int order);

 private:
  void SortRaces();
  void BuildRaceList();
  bool Hidden(const RaceTable& row) const;
  void ApplyDefaults();

  TDden& menu_;
  TSelRaceCond copy_;
  int kind_;
  int raceCount_;
  std::array<std::uint8_t, 11> placeColumn_{};  // place code 1..10 -> meeting column 1..3
  std::array<std::string, 3> placeCaptions_;
  std::string defaults_;
  std::string now_;  // "hh:nn"
  std::vector<SelRaceItem> items_;
};

// The defaults string with `entry` (12 characters, "X" + kind) in front and
// any older entry of the same kind removed.
std::string PutSelRaceDefault(const std::string& defaults, const std::string& entry);
// The entry of `kind` in the defaults string, trimmed; empty when none.
std::string FindSelRaceDefault(const std::string& defaults, int kind);

}  // namespace zelq
