#include "screens/racecard/card_hooks.h"

#include "store/os_ud.h"
#include "store/store_horse_rows.h"
#include "store/uma_as_of_date.h"

namespace zelq {
namespace {

CardHooks* g_hooks = nullptr;

}  // namespace

void CardHooks::LoadRunnerHistory(RaceCard&, O_UD& runner, std::string_view date8,
                                  bool noReproduction) {
  StoreHorseRows rows;
  // Without reproduction the horse is read as it stands: no date to roll
  // back to.
  LoadUmaAsOfDate(runner, noReproduction ? std::string_view{} : date8, rows);
}

CardHooks& CurrentCardHooks() {
  static CardHooks neutral;
  return g_hooks != nullptr ? *g_hooks : neutral;
}

void SetCardHooks(CardHooks* hooks) { g_hooks = hooks; }

}  // namespace zelq
