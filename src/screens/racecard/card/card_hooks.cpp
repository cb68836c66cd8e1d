#include "screens/racecard/card/card_hooks.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_odds.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"

namespace zelq {
namespace {

CardHooks* g_hooks = nullptr;

}  // namespace

void CardHooks::LoadRunnerHistory(RaceCard& card, O_UD& runner, std::string_view,
                                  bool noReproduction) {
  RunnerHistorySource rows;
  zelq::LoadRunnerHistory(card.header, noReproduction, runner, rows);
}

void CardHooks::RaceResults(RaceCard& card) {
  TVLM& v = Vlm();
  const Denma& h = card.header;
  DispSeisekiOfCardReq req;
  req.raceKey = card.raceKey;
  req.mmdd = h.month + h.dayOfMonth;
  req.postTime = "0000";
  req.dataKind = h.dataKind >= '0' && h.dataKind <= '9' ? h.dataKind - '0' : 0;
  if (!v.Screens().Has<DispSeisekiOfCardReq>()) {
    v.Screens().Call(req);  // says that the screen is not built yet
    return;
  }
  const OpenContext ctx{card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr};
  switch (v.Screens().Call(req, ctx)) {
    case kSeisekiNotShown:
      // Nothing stored yet: the flash results of the card's odds.
      if (!OpenFlashResults(card)) v.messenger().Show(SJ(u8"成績データがありません"));
      break;
    case kSeisekiRebuild:
      // The day changed under the card: the menu loads it again, which
      // closes the cards opened from it.
      v.messenger().Show(SJ(u8"このレースの出馬表を一度閉じます."));
      if (card.day != nullptr) card.day->ReloadDay();
      break;
    default:
      break;
  }
}

void CardHooks::FunctionKey(RaceCard&, int) {
  // Every function key of the card is built into it; nothing is left here.
}

CardHooks& CurrentCardHooks() {
  static CardHooks neutral;
  return g_hooks != nullptr ? *g_hooks : neutral;
}

void SetCardHooks(CardHooks* hooks) { g_hooks = hooks; }

}  // namespace zelq
