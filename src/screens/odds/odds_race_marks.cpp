/*
 * Connects the odds window to the stored race marks and race comment. The window's mode digits
 * decide what is visible, while the race key selects the stored data. Showing the marks also
 * copies them into the loaded odds record; choosing a mark only stores it, so the bar has to be
 * built again to show the change.
 */
#include "screens/odds/odds_race_marks.h"

#include "foundation/blank_text.h"
#include "foundation/race_keys.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"
#include "userdata/comment_edit.h"
#include "userdata/marks_race.h"

namespace zelq {

int OddsRaceMarkSetting(const OddsScreen& s) { return s.WindowMode.Digit(odds_mode::kRaceMarks); }

void SetOddsRaceMarkSetting(OddsScreen& s, int setting) {
  // The setting is kept as one character, so values outside 0-2 are dropped and the old one stays.
  if (setting < 0 || setting > 2) return;
  s.WindowMode.Set(odds_mode::kRaceMarks, static_cast<char>('0' + setting));
}

OddsRaceMarkBar ShowOddsRaceMarks(OddsScreen& s) {
  OddsRaceMarkBar bar;
  const int setting = OddsRaceMarkSetting(s);
  bar.visible = setting != 0;
  bar.width = ScaleByPercent(setting == 2 ? 126 : 44, s.ScalePercent);
  for (int k = 1; k <= 3; ++k) {
    const std::string mark = GetRaceMark(s.RaceKey, k);
    // Done even when the bar is hidden, so the record's marks do not depend on the setting.
    if (s.Odds != nullptr) s.Odds->RaceMarks[static_cast<size_t>(k - 1)] = mark;
    RaceMarkPanel p = RaceMarkPanelOfMark(mark, k);
    p.visible = bar.visible && (k == 1 || setting == 2);
    bar.marks[static_cast<size_t>(k - 1)] = p;
  }
  return bar;
}

bool ChooseOddsRaceMark(OddsScreen& s, int k) {
  // The key length is checked before the chooser opens.
  if (k < 1 || k > 3 || s.RaceKey.size() < 8) return false;
  return !ChooseRaceMark(s.RaceKey, k, false, false).empty();
}

RaceCommentBar ShowOddsRaceComment(const OddsScreen& s) {
  if (!s.WindowMode.IsOn(odds_mode::kDispRComm)) return {};
  return RaceCommentBarOf(s.RaceKey);
}

std::string OddsRaceCommentName(const std::string& caption) {
  std::string name = caption;
  const std::string odds = SJ(u8"オッズ");
  if (const size_t at = name.find(odds); at != std::string::npos) name.erase(at, odds.size());
  return std::string(TrimBlanks(name)) + " ";
}

bool EditOddsRaceComment(OddsScreen& s) {
  if (s.RaceKey.size() < 8) return false;
  if (EditComment(PartText(s.RaceKey, race_key::Race), OddsRaceCommentName(s.caption()),
                  kEditRace) != 1)
    return false;
  // Switching on happens only after a successful edit; a deleted comment leaves the setting alone.
  if (!s.WindowMode.IsOn(odds_mode::kDispRComm) && !RaceCommentBarOf(s.RaceKey).text.empty()) {
    s.WindowMode.SetOn(odds_mode::kDispRComm, true);
  }
  return true;
}

}  // namespace zelq
