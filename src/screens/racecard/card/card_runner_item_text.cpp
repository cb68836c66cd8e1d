// RunnerItemText: the common rules of every item (runner range, CSV trim and
// quotes, HTML escapes) around the builders of the item groups.
#include "screens/racecard/card/card_runner_item_text.h"

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_parts.h"

namespace zelq {
namespace runner_item {

// A key that is empty or starts with a blank marks a row without a horse. Builders test this
// before they use the key for ages, ids or lookups.
bool HasHorse(const O_UD& row) {
  const std::string_view key = row.OUIndex.UXCode.view();
  return !key.empty() && key[0] != ' ';
}

std::string RaceDate8(const RaceCard& card) {
  return FullYearStr(card.header.year) + card.header.month + card.header.dayOfMonth;
}

std::string Trimmed(std::string_view text) { return std::string(TrimBlanks(text)); }

std::string FullName(const O_UD& row) {
  return StripSpaces(row.OUIndex.UXName.str() + Trimmed(row.OUBamei2.view()), 36);
}

bool IsJumpRace(const RaceCard& card) { return (card.header.courseFlags & 0x03) >= 2; }

}  // namespace runner_item

std::string PastRunPlaceholderText(int item) {
  switch (item) {
    case kRunnerPast60: return SJ(u8"(ﾛｰﾃｰｼｮﾝ)");
    case kRunnerHoseiTimeRuns: return SJ(u8"(補正ﾀｲﾑ)");
    case kRunnerClassChakuRuns: return SJ(u8"(ｸﾗｽ別着)");
    default: break;
  }
  const int set = PastRunSetOfPlaceholder(item);
  // Sets 1 to 10 are lettered A to J, so set 3 reads 過去走C. A number outside that range gives an
  // empty text.
  if (set < 1 || set > 10) return {};
  return SJ(u8"過去走") + static_cast<char>('A' + set - 1);
}

std::string RunnerItemText(RaceCard& card, int item, int runner, int outputKind) {
  using namespace runner_item;
  // The runner number counts from 1 and is checked here before it is used as an index below. The
  // builders take the cell as given and do not check it again.
  if (!IsRunnerItem(item) || runner < 1 || runner > static_cast<int>(card.runners.size())) {
    return {};
  }
  // The cell refers to the row and does not copy it, so texts that builders cache stay with the
  // card for the next call.
  const Cell c{card, card.runners[static_cast<size_t>(runner - 1)], runner, outputKind};
  std::string text;
  // The groups are asked in turn until one returns a value. An empty string ends the search too,
  // since only nullopt passes the item on. If no group knows the item, the text stays empty.
  if (IsCommentItem(item)) {
    text = RunnerCommentText(card, item, runner);
  } else if (IsPastRunPlaceholder(item)) {
    text = PastRunPlaceholderText(item);
  } else if (auto t = HorseItemText(c, item)) {
    text = std::move(*t);
  } else if (auto p = PeopleItemText(c, item)) {
    text = std::move(*p);
  } else if (auto o = OddsItemText(c, item)) {
    text = std::move(*o);
  } else if (auto g = PedigreeItemText(c, item)) {
    text = std::move(*g);
  } else if (auto x = OtherItemText(c, item)) {
    text = std::move(*x);
  }
  if (c.csv()) {
    // Trimming comes before quoting, because blanks inside the quotes could no longer be removed
    // afterwards.
    text = Trimmed(text);
    if (IsCsvQuotedRunnerItem(item)) text = QuoteCsvField(text);
  } else if (c.html() && item != 9) {
    // Item 9 already holds the markup of its second cell (numbers only).
    text = HtmlEscape(text);
  }
  return text;
}

}  // namespace zelq
