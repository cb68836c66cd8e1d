#include "bets/ipat_gate.h"

#include "bets/bets_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {

void SetIpatVoteSender(IpatVoteSender* sender) { Bets().sender = sender; }

bool IpatLinkAvailable() {
  return !Vlm().NoOnlineBetting && Bets().sender != nullptr && Bets().sender->Ready();
}

bool IpatLinkEnabled() {
  if (IpatLinkAvailable()) return true;
  Vlm().messenger().Show(SJ(u8"このZELQでは、IPAT連動等に関する機能は使えません."),
                         MessageKind::kInformation);
  return false;
}

}  // namespace zelq
