#pragma once
// Pages 11 "チェック馬マークの設定" and 12 "レース印の設定" of the settings
// dialog without their widgets: the 36 check-type marks and the race marks,
// each with one colour-code character, over the dialog's working copies of
// [MARK] CheckTypes, CheckTypeColors, RaceMarks and RaceMarkColors. The
// colour list both pages share offers the codes 0 to 31 ("色01"-"色16" the
// fixed colours, "指01"-"指16" the user's, set in "選択色の設定").

#include <string>

#include "settings/mark_lists.h"

namespace zelq {

class TVLM;
struct SettingsWork;

// The colour list's items (captions: SelectionColours::Caption).
inline constexpr int kSetColorCount = 32;

class MarkColourLists {
 public:
  MarkColourLists(TVLM& v, SettingsWork& work);

  MarkList& checkMarks() { return check_; }
  MarkList& raceMarks() { return race_; }

  // Page 11: the list from the working copies and back (OK).
  void LoadCheckMarks();
  void StoreCheckMarks();
  // "印の変更→": true when the selected type's mark changed.
  bool EditCheckMark();

  // Page 12.
  void LoadRaceMarks();
  void StoreRaceMarks();
  // "(レース印リスト数 : n個)" (code page 932).
  std::string RaceMarkCountText() const;
  bool EditRaceMark();
  // "レース印の新規追加(&N)": appended in colour "9" (background colour 1)
  // and selected; true when added.
  bool AddRaceMark();
  // A race mark dragged onto another moves there with its colour.
  void DropRaceMark(int from, int to) {
    if (from != to) race_.Move(from, to);
  }

  // A click on the colour list: the selected mark of the list takes the code.
  static bool SetColour(MarkList& list, int code);
  // The double click on "色の指定(&C)": asks, then every mark takes the first
  // mark's colour. True when they did.
  bool SameRaceColourForAll();
  bool SameCheckColourForAll();

 private:
  bool EditMark(MarkList& list, size_t width, std::string_view title);

  TVLM& v_;
  SettingsWork& work_;
  MarkList check_, race_;
};

}  // namespace zelq
