/*
 * Turns stored race and horse comments into text for the results window and opens the race
 * comment's editor. Race comments are addressed by the race part of a key, and keys under 8
 * characters are turned away before that part is cut out.
 */
#include "screens/results/race/results_side_texts.h"

#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/form_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"

namespace zelq {

RaceCommentBar RaceCommentBarOf(std::string_view raceKey) {
  RaceCommentBar bar;
  std::string stored;
  if (raceKey.size() < 8 || !GetRaceComment(PartText(raceKey, race_key::Race), &stored)) return bar;
  bar.text = std::string(TrimBlanks(stored));
  // Only the hint is escaped; the bar's text keeps its own characters.
  bar.hint = EscapeBarChar(bar.text);
  return bar;
}

bool EditRaceCommentOf(std::string_view raceKey, std::string_view caption) {
  if (raceKey.size() < 8) return false;
  return EditComment(PartText(raceKey, race_key::Race), std::string(caption) + " ", kEditRace) == 1;
}

std::string CheckHorseHint(const SU_SD& runner) {
  CheckHorseList& list = CheckHorses();
  const int index = list.FindCheckHorse(runner.Horse.UXCode.view());
  // A negative index means the horse is not listed, so this test must precede the two index
  // lookups.
  if (index < 0) return {};
  std::string hint("|");
  hint += Date6ToJpText(list.GetCheckHorseDate(index));
  hint += " / ";
  hint += list.GetCheckHorseComment(index);
  return hint;
}

}  // namespace zelq
