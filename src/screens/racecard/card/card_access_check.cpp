// The external-index access check of the race card.
#include "screens/racecard/card/card_access_check.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// Gathers what the shared access report needs to know about one index slot of the card, then lets
// BuildExtIndexAccessReport() write the text, which CheckExtIndexFile() shows. The slot is clamped
// to 0 to 3 first, because it indexes the definitions and, plus one, is the number shown. The
// runners are passed as a function, so their values are read when the report asks for them.
std::string ExtIndexAccessReport(RaceCard& card, int slot, const SystemNameSource& system) {
  slot = std::clamp(slot, 0, 3);
  ExtIndexAccessRequest q;
  q.switchLine = SJ(u8"出馬表への外部指数表示指定：");
  q.indexLabel = SJ(u8"出馬表用外部指数[");
  q.indexNo = slot + 1;
  q.definition = Shared().DenmaMain.IndexNo[static_cast<size_t>(slot)];
  q.switchOn = Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch);
  q.raceKey = card.raceKey;
  q.mmdd = card.header.month + card.header.dayOfMonth;
  q.date6 = card.header.Date6();
  if (card.kind != kCardNormal) {
    q.notReadyLine = SJ(u8"このレースは枠順が確定していませんので、外部指数を読み込むことはできません．★");
  }
  // The card is held by reference and must outlive the request; the slot is copied after clamping.
  q.runners = [&card, slot] {
    std::vector<ExtIndexAccessRunner> out;
    // The smaller of the two counts keeps n - 1 inside the vector when they differ.
    const int count = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
    for (int n = 1; n <= count; ++n) {
      const O_UD& u = card.runners[static_cast<size_t>(n - 1)];
      ExtIndexAccessRunner r;
      r.name = StripSpaces(u.OUIndex.UXName.str() + u.OUBamei2.str(), 36);
      r.value = CardExtIndexValue(card, n, slot, &r.rank);
      r.valueType = CardExtSlotData(card, slot).valueType;
      out.push_back(std::move(r));
    }
    return out;
  };
  q.allReadHints = {SJ(u8"出馬表内に指数が表示されない場合には、メニューの設定や項目指定や他のタブもご確認下さい.")};
  // Slot 0 is index number 1, the one this hint speaks of.
  if (slot == 0) {
    q.allReadHints.push_back(
        SJ(u8"出馬表用の指数[1]は、正常に読み込めていれば、VLXタブの右端の項目としても表示されます."));
  }
  q.adviceBlankLines = 2;
  return BuildExtIndexAccessReport(q, system);
}

void CheckExtIndexFile(RaceCard& card, int slot, const SystemNameSource& system) {
  const std::string report = ExtIndexAccessReport(card, slot, system);
  ShowDataDump(report, ExtIndexAccessTitle());
}

}  // namespace zelq
