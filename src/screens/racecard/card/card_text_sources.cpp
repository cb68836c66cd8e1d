/*
 * Supplies the default figures for the card texts and keeps the one set of sources in use. The
 * defaults read the card's own index and count tables, and the texts reach them through
 * CurrentCardTextSources.
 */
#include "screens/racecard/card/card_text_sources.h"

#include "foundation/shared_state.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"

namespace zelq {
namespace {
// Not owned; null selects the neutral set.
CardTextSources* g_sources = nullptr;
}  // namespace

FinishCounts CardTextSources::RunnerFinishCounts(RaceCard& card, int row, int category) {
  if (category < 0 || category > 6) return {};
  // Categories 0 to 6 map to items 187 to 193. The fifth count of the table is dropped.
  const std::array<int, 5> c = GetDosuCounts(card, row, 187 + category);
  return {static_cast<uint16_t>(c[0]), static_cast<uint16_t>(c[1]), static_cast<uint16_t>(c[2]),
          static_cast<uint16_t>(c[3])};
}

std::array<std::string, 7> CardTextSources::VlxCells(RaceCard& card, int row) {
  std::array<std::string, 7> cells;
  for (int c = 0; c < 7; ++c) cells[static_cast<size_t>(c)] = VlxCell(card, row, c);
  return cells;
}

std::string CardTextSources::ExtIndexName(RaceCard& card) {
  // Testing the switch first keeps the slot from being read while it is off.
  if (!Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) return {};
  return CardExtSlotData(card, 0).title;
}

int CardTextSources::ExtIndexType(RaceCard& card) {
  if (!Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) return 0;
  return CardExtSlotData(card, 0).valueType;
}

// Column 7 comes right after the seven finish categories, 0 to 6.
std::string CardTextSources::HoleTendencyText(RaceCard& card, int row) { return DosuCell(card, row, 7); }

CardTextSources& CurrentCardTextSources() {
  static CardTextSources neutral;
  return g_sources != nullptr ? *g_sources : neutral;
}

void SetCardTextSources(CardTextSources* sources) { g_sources = sources; }

}  // namespace zelq
