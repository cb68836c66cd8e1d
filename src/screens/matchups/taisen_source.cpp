/*
 * Gathers what the head-to-head table needs from outside its own lists. CardCellExtras works by
 * display mode and fills the mark, the comment, or the extra text with its rank; modes 1 to 4
 * leave them all empty. The source methods forward to the card, the mark store and the store, and
 * keep nothing but a reference to the card, which must outlive the source.
 */
#include "screens/matchups/taisen_source.h"

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/store_state.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_race.h"

namespace zelq {

TaisenCellExtras CardCellExtras(RaceCard& card, O_UD& runner, OS_UD& run, int mode, int markSet) {
  TaisenCellExtras x;
  PastRunServices& services = CurrentPastRunServices();
  if (mode == 0 || mode == 5) x.mark = RunUmaMark(card, run, markSet);
  if (mode >= 6 && mode <= 9) x.comment = services.RunComment(runner, run, mode - 6);
  if (mode == 10 || mode == 11) {
    // A negative rank or score asks for a load first; the tests below read the run again
    // afterwards.
    if (run.OSMiningRank < 0 || run.OSTmScore < 0) services.LoadRunMining(runner, run);
    if (mode == 10 && run.OSMiningRank > 0) {
      x.extra = SJ(u8" ﾏｲ ") + StrFormat("%2d", run.OSMiningRank) + SJ(u8"位");
      x.rank = run.OSMiningRank;
    }
    if (mode == 11 && run.OSTmScore >= 0 && run.OSTmRank > 0) {
      // The score is kept in tenths: 853 with rank 3 gives "  85.3( 3)".
      x.extra = StrFormat("%6.1f(%2d)", run.OSTmScore / 10.0, run.OSTmRank);
      x.rank = run.OSTmRank;
    }
  }
  if (mode >= 12 && mode <= 15) {
    int32_t v = kExtIndexNone;
    int rank = 0, type = 0;
    services.RunIndex(runner, run, mode - 12, &v, &rank, &type);
    if (v == kExtIndexMissing) {
      x.extra = SJ(u8"(欠落)");
    } else if (v != kExtIndexNone) {
      x.extra = FormatExtIndexValue(v, type, 6);
    }
    if (rank > 0) {
      // Taken before the rank is appended, so it is the byte offset where the rank starts, 0 when
      // there is no value text.
      x.rankFrom = x.extra.size();
      x.extra += StrFormat("(%2d)", rank);
      x.rank = rank;
    }
  }
  return x;
}

void CardMeetingSource::CompleteRun(O_UD& runner, OS_UD& run) {
  EnsureRunLoaded(card_, runner, run);
}

std::string CardMeetingSource::RaceMark(std::string_view raceKey, int kind) {
  return GetRaceMark(raceKey, kind);
}

std::string CardMeetingSource::KaisaiDate(std::string_view raceKey) {
  return Store().GetKaisaiDate(raceKey);
}

}  // namespace zelq
