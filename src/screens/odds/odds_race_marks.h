#pragma once
// The race marks ("R印1"-"R印3") and the race comment bar of the odds
// window. The panels look as on the race card; the comment is the race's
// stored race comment.

#include <array>
#include <string>

#include "screens/racecard/card/card_mark_commands.h"
#include "screens/results/race/results_side_texts.h"

namespace zelq {

class OddsScreen;

// The race-mark bar: shown unless the race-mark setting is 0; "R印2" and
// "R印3" only with setting 2; 44 or 126 pixels wide at the window's scale.
struct OddsRaceMarkBar {
  bool visible = false;
  int width = 0;
  std::array<RaceMarkPanel, 3> marks;
};
// ShowRaceMarks: the three marks read again (also into the odds record's
// race-mark slots) and how the bar shows them.
OddsRaceMarkBar ShowOddsRaceMarks(OddsScreen& s);
// A click on race-mark panel k (1-3): the race-mark chooser stores the
// chosen mark; true when one was chosen.
bool ChooseOddsRaceMark(OddsScreen& s, int k);
// "レース印の表示": 0 "表示しない", 1 "レース印１のみ", 2 "レース印１～３".
int OddsRaceMarkSetting(const OddsScreen& s);
void SetOddsRaceMarkSetting(OddsScreen& s, int setting);

// ShowRaceComment: the trimmed comment of the race when
// "レースコメントがあれば表示する" is on; an empty text hides the bar.
RaceCommentBar ShowOddsRaceComment(const OddsScreen& s);
// The race named to the comment editor: the caption without its first
// "オッズ", trimmed, and a blank (the editor's title goes on "のレースコメント").
std::string OddsRaceCommentName(const std::string& caption);
// EditRaceComment: true when the comment was stored or deleted; a comment
// that is now not empty switches the bar on.
bool EditOddsRaceComment(OddsScreen& s);

}  // namespace zelq
