/*
 * Answers the runner items' questions from the card's text sources, external indexes and tally
 * functions, and holds the one pointer that decides which CardItemHooks object they reach. The
 * answers here apply until SetCardItemHooks installs another object, and after that for the
 * members which that object does not override.
 */
#include "screens/racecard/card/card_items_hooks.h"

#include "foundation/shared_state.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_runner_item_kokyu.h"
#include "screens/racecard/card/card_runner_item_video.h"

namespace zelq {
namespace {
CardItemHooks g_neutral;
CardItemHooks* g_current = nullptr;

// The text sources ask for a card they may fill caches of; a card is never
// a const object, only seen through a const view here.
RaceCard& Mutable(const RaceCard& card) { return const_cast<RaceCard&>(card); }
}  // namespace

std::string CardItemHooks::IndexCaption(const RaceCard& card, int k) {
  if (k == 1) return CurrentCardTextSources().ExtIndexName(Mutable(card));
  // Indexes from 2 up have a title only while the kCardIndexSwitch flag is on; index 1 does not
  // depend on it. k counts from 1 and the slots from 0, so k = 2 reads slot 1.
  if (k < 2 || k > kCardExtSlots || !Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) return {};
  return CardExtSlotData(Mutable(card), k - 1).title;
}

ExtIndexCell CardItemHooks::ExtIndex(const RaceCard& card, int n, int k) {
  ExtIndexCell cell;
  if (k < 1 || k > kCardExtSlots) return cell;
  cell.value = CardExtIndexValue(Mutable(card), n, k - 1, &cell.rank);
  cell.present = cell.value != kExtIndexNone;
  cell.valueType = CardExtSlotData(Mutable(card), k - 1).valueType;
  return cell;
}

std::string CardItemHooks::VlxCell(const RaceCard& card, int n, int column) {
  if (column < 0 || column > 6) return {};
  return CurrentCardTextSources().VlxCells(Mutable(card), n)[static_cast<size_t>(column)];
}

std::string CardItemHooks::ResultCountCell(const RaceCard& card, int n, int column) {
  if (column == 7) return CurrentCardTextSources().HoleTendencyText(Mutable(card), n);
  return column == 8 ? DosuCell(Mutable(card), n, 8) : std::string();
}

bool CardItemHooks::ResultCounts(const RaceCard& card, int n, int kind, Dosu4& counts) {
  if (kind < 0 || kind > 9) return false;
  if (kind >= 7) {
    // 213 + kind turns kinds 7 to 9 back into item codes 220 to 222. The fifth count is dropped.
    const std::array<int, 5> c = GetDosuCounts(Mutable(card), n, 213 + kind);
    counts = {static_cast<uint16_t>(c[0]), static_cast<uint16_t>(c[1]), static_cast<uint16_t>(c[2]),
              static_cast<uint16_t>(c[3])};
    return true;
  }
  const FinishCounts c = CurrentCardTextSources().RunnerFinishCounts(Mutable(card), n, kind);
  counts = {c[0], c[1], c[2], c[3]};
  return true;
}

// The zelq:: qualifier is needed: the bare name would find this member instead of the free
// function.
bool CardItemHooks::IsKokyuUma(const RaceCard& card, int n) { return zelq::IsKokyuUma(Mutable(card), n); }

std::string CardItemHooks::ChokyoVideoLine(const RaceCard& card, int n) {
  return FindChokyoVideoLine(card, n);
}

CardItemHooks& CurrentCardItemHooks() { return g_current != nullptr ? *g_current : g_neutral; }

// Only the pointer is kept, so pass nullptr before the installed object is destroyed.
void SetCardItemHooks(CardItemHooks* hooks) { g_current = hooks; }

}  // namespace zelq
