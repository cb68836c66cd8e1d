/*
 * Writes a card as "key = value" lines, first the race and then one line per runner. The text is
 * read back by another part of the program, so the keys, their padding and the order of lines are
 * a file format and must not be changed on this side alone.
 */
#include "screens/racecard/card/card_text_virtual.h"

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

std::string VirtualCardText(const RaceCard& card) {
  const Denma& h = card.header;
  std::string kind = RaceKindText(h.raceKind);
  // The surface has a line of its own further down, so the jump word is taken out of the race
  // kind.
  ReplaceFirst(kind, SJ(u8"障害"), "");
  std::string symbol = RaceSymbolText(h.raceSymbol);
  for (const std::string* cut : {&SJ(u8"(指定)"), &SJ(u8"(特指)"), &SJ(u8"[指定]")}) {
    ReplaceFirst(symbol, *cut, "");
  }
  const std::string name(TrimBlanks(h.raceName));
  std::string out;
  AddLine(out, SJ(u8"日付    = ") + h.Date6());
  AddLine(out, SJ(u8"回次    = ") + std::to_string(Base36Digit(h.meeting)));
  AddLine(out, SJ(u8"日次    = ") + std::to_string(Base36Digit(h.day)));
  AddLine(out, SJ(u8"場所    = ") + PlaceName(h.place));
  AddLine(out, SJ(u8"Ｒ      = ") + std::to_string(StrToIntZ(h.raceNo)));
  AddLine(out, SJ(u8"第回    = ") + std::to_string(h.edition));
  // The cut goes through SjisBoundary because a plain cut at byte 40 could split a two-byte
  // character.
  AddLine(out, SJ(u8"題      = ") + name.substr(0, SjisBoundary(name, 40)));
  AddLine(out, SJ(u8"年齢    = ") + kind);
  AddLine(out, SJ(u8"クラス  = ") + ClassText(h.classCode, h.courseFlags));
  AddLine(out, SJ(u8"限定    = ") + symbol);
  AddLine(out, SJ(u8"重量    = ") + std::string(WeightTypeText(h.weightType)));
  AddLine(out, SJ(u8"距離    = ") + std::to_string(h.distance));
  AddLine(out, SJ(u8"芝ダ    = ") + std::string(SurfaceName2J(h.courseFlags)));
  AddLine(out, SJ(u8"頭数    = ") + std::to_string(card.runnerCount));
  for (const O_UD& r : card.runners) {
    // The name fills exactly 18 bytes, so the weight starts at a fixed column. It is held in
    // tenths: 550 is written as "55.0".
    std::string line = SJ(u8"馬      = ") + PadCut(TrimBlanks(r.OUIndex.UXName.view()), 18) +
                       StrFormat("     %4.1f   ", r.OUFutan / 10.0);
    // Without a jockey the line still keeps the three blanks after the weight.
    if (r.OUKisi.KCCode > 0) line += TrimBlanks(r.OUKisi.KCName.view());
    AddLine(out, line);
  }
  return out;
}

}  // namespace zelq
