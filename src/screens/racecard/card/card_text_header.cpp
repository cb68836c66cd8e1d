/*
 * Turns a card's header data into the two or three lines that open its formatted texts. The lines
 * carry no line ends; the callers append those with AddLine. Callers should loop over the result
 * and not index it, as the number of lines varies.
 */
#include "screens/racecard/card/card_text_header.h"

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/weekdays.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

std::vector<std::string> TextRaceHeaderLines(const RaceCard& card, int kind) {
  const Denma& h = card.header;
  std::string line1 = Date6ToJpText(h.Date6()) + "(" + WeekdayOfDate6(h.Date6()) + ") " +
                      RaceKeyText(h.raceKey, 2) + " ";
  // An empty start time is what marks a card as virtual here.
  line1 += h.startTime.empty() ? SJ(u8"仮想出馬表") : h.startTime + SJ(u8"発走 ");

  std::string name = StripSpaces(h.raceName, 60);
  // The ordinal is added only to a race that has a name, so an unnamed race keeps an empty name
  // for the kind 99 test below.
  if (!name.empty() && h.edition > 0) name = SJ(u8"第") + std::to_string(h.edition) + SJ(u8"回") + name;
  const std::string line2 = ZenkakuNum2(StrToIntZ(h.raceNo)) + SJ(u8"Ｒ  ") + name;

  std::string line3 = RaceKindText(h.raceKind) + SJ(u8"・") + ClassText(h.classCode, h.courseFlags) +
                      "(" + std::string(WeightTypeText(h.weightType)) + ")" +
                      RaceSymbolText(h.raceSymbol) + "  " +
                      CourseDistText(0, h.place, h.courseFlags, h.year, {},
                                     static_cast<uint16_t>(h.distance)) +
                      "   " + std::to_string(card.runnerCount) + SJ(u8"頭立");
  if (kind == 99 && name.empty()) return {line1, line2 + line3};
  return {line1, line2, line3};
}

}  // namespace zelq
