// The runner guide of the hill-training list's race-card mode: the runner
// selector's entries, the chosen runner's line and its horse-mark buttons.
#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/lists/training/dhan_cells.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

namespace {

// The mark set's symbol is cut to this many bytes on its button.
constexpr size_t kDhanSymbolBytes = 2;
constexpr int kDhanMarkSize = 14, kDhanSymbolSize = 11;

// The trimmed result is a view into the temporary joined text, so it is copied into a string
// before that temporary ends.
std::string RunnerName(const O_UD& r) {
  return std::string(TrimBlanks(r.OUIndex.UXName.str() + r.OUBamei2.str()));
}

}  // namespace

// Entry i belongs to runner i + 1. The selector's index and RunnerNumberOfName both rely on this,
// so no runner may be left out here. Without runners the list is empty.
std::vector<std::string> DhanList::RunnerEntries() const {
  std::vector<std::string> entries;
  const std::vector<O_UD>* runners = Runners();
  if (runners == nullptr) return entries;
  for (size_t i = 0; i < runners->size(); ++i) {
    const O_UD& r = (*runners)[i];
    // Bracket number 0 has its own caption; bracket 3 in fifth place gives the full-width 3, the
    // bracket sign and then the number 5 padded to two places.
    std::string e = r.OUWakuban == 0 ? SJ(u8"仮想") : ZenkakuDigits(r.OUWakuban) + SJ(u8"枠");
    e += StrFormat(" %2d", static_cast<int>(i + 1)) + SJ(u8"番 ");
    // A zero byte stands for no mark and must not get into the text.
    if (r.OUIndex.UXMark != '\0') e += r.OUIndex.UXMark;
    e += RunnerName(r);
    entries.push_back(std::move(e));
  }
  return entries;
}

// Looks for the name inside the selector entries, since bracket, number and mark stand before it
// there. The first entry containing it wins, and the result counts from 1, with 0 for none. The
// entries are rebuilt on each call.
int DhanList::RunnerNumberOfName(std::string_view name) const {
  // A row without a name (an unregistered horse) belongs to no runner.
  // The index keeps the name padded with full-width blanks, the entries not.
  const std::string_view trimmed = TrimBlanks(name);
  // Needed because a search for an empty text succeeds at once, which would give such a row to
  // runner 1.
  if (trimmed.empty()) return 0;
  const std::vector<std::string> entries = RunnerEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].find(trimmed) != std::string::npos) return static_cast<int>(i + 1);
  }
  return 0;
}

// Builds a text of two lines: odds first, then the interval since the last run and the body
// weight. A scratched runner gets the scratch notice alone.
std::string DhanRunnerLine(const RaceCard& card, const O_UD& r) {
  if (r.OUTorikeshi != 0) return SJ(u8"【 取消し 】");
  std::string line;
  if (r.OUTanOdds > 0)
    line = StrFormat("[%s] %5.1f (%1d%s)", SJ(u8"単").c_str(), r.OUTanOdds, r.OUNinki,
                     SJ(u8"人").c_str());
  if (r.OUFukuOddsLow > 0 && r.OUFukuOddsHigh > 0) {
    line += StrFormat(" [%s] %3.1f%s%3.1f (%1d%s)", SJ(u8"複").c_str(), r.OUFukuOddsLow,
                      SJ(u8"～").c_str(), r.OUFukuOddsHigh, r.OUFukuNinki, SJ(u8"人").c_str());
  }
  // The line break is added even when there are no odds, so the interval stays on the second line.
  line += "\r\n" + SJ(u8"[前走との間隔] ");
  if (r.OUKankaku == 1) {
    line += SJ(u8"連");
  } else if (r.OUKankaku == 0) {
    // An interval of 0 has two meanings, told apart by the first entry of OURuns: if its date
    // equals the card's date the horse has run that same day, otherwise it is taken as a first
    // start. The test for an empty list protects front().
    const bool sameDay = !r.OURuns.empty() && r.OURuns.front().OSYear.str() +
                                                      r.OURuns.front().OSMonth.str() +
                                                      r.OURuns.front().OSDay.str() ==
                                                  card.header.Date6();
    line += sameDay ? SJ(u8"同") : SJ(u8"初");
  } else {
    line += StrFormat("%1d ", r.OUKankaku) + SJ(u8"週");
  }
  if (r.OUBataiju > 0) {
    line += StrFormat(" [%s] %1dkg", SJ(u8"馬体重").c_str(), r.OUBataiju);
    // 999 and -999 are not printed as weight changes; the weight then stands alone.
    if (r.OUZogen != 999 && r.OUZogen != -999) line += " ( " + IntToSignedStr(r.OUZogen) + " )";
  }
  return line;
}

bool DhanCardHasMarks(const DhanList& list) {
  const RaceCard* card = list.Card();
  return card != nullptr && (card->kind == kCardNormal || card->kind == kCardTokubetsu ||
                             card->kind == kCardEntryList);
}

// Mark set k, counted from 1, sits at index k - 1 both in the result and in the runner's marks.
// Without a card that has marks, or with SelectedRunner outside the runners, the buttons come back
// in their initial state.
std::array<DhanMarkButton, 8> DhanMarkButtons(const DhanList& list) {
  std::array<DhanMarkButton, 8> buttons{};
  const std::vector<O_UD>* runners = list.Runners();
  if (!DhanCardHasMarks(list) || runners == nullptr || list.SelectedRunner < 0 ||
      list.SelectedRunner >= static_cast<int>(runners->size())) {
    return buttons;
  }
  const O_UD& r = (*runners)[static_cast<size_t>(list.SelectedRunner)];
  for (int k = 1; k <= 8; ++k) {
    DhanMarkButton& b = buttons[static_cast<size_t>(k - 1)];
    b.visible = UmaMarkSetInUse(k);
    const std::string mark = r.OUUmaMark[static_cast<size_t>(k - 1)].str();
    b.marked = !TrimView(mark).empty();
    if (b.marked) {
      b.text = mark;
      b.color = TextColorOfKind(k);
      b.size = kDhanMarkSize;
    } else {
      // With no mark given, the button shows the set's own symbol, smaller and in gray. Two bytes
      // hold one double-byte character.
      b.text = SjisCut(MarkSymbolText(k), kDhanSymbolBytes);
      b.color = kDhanGray;
      b.size = kDhanSymbolSize;
    }
  }
  return buttons;
}

}  // namespace zelq
