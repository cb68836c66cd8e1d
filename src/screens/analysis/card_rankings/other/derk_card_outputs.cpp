/*
 * Writes one rankings output for a race card, from a model registered for that card or, when none
 * fits, from a temporary one opened and sorted on the spot. The registered pointers sit in one
 * function-local list, which ShownRankingOf searches. The window flags are shared state, so
 * WriteRankingsOutput copies them first, changes them for the write and puts the copy back last.
 */
#include "screens/analysis/card_rankings/other/derk_card_outputs.h"

#include <algorithm>
#include <vector>

#include "foundation/output_files.h"
#include "screens/analysis/card_rankings/other/derk_csv.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"
#include "screens/analysis/card_rankings/other/derk_text.h"

namespace zelq {
namespace {

std::vector<DerkRanking*>& ShownRankings() {
  static std::vector<DerkRanking*> shown;
  return shown;
}

constexpr int kTitlesOption = 5, kSuppressOption = 6;

void WriteKind(DerkRanking& m, OutputTextFile& file, int kind) {
  if (kind == 4) {
    WriteFixedCsv(m, file);
    return;
  }
  // The tab of the kind, laid out for the write and put back after it.
  const int tab = m.tab;
  // Kind 300 gives tab 0 and kind 319 gives tab 19.
  m.tab = kind - 300;
  m.BuildLayout();
  WriteRankingText(m, file, kDerkTextImage);
  m.tab = tab;
  m.BuildLayout();
}

}  // namespace

bool IsRankingOutputKind(int kind) { return kind == 4 || (kind >= 300 && kind <= 319); }

void WriteRankingsOutput(RaceCard& card, OutputTextFile& file, int kind, bool firstOfSeries) {
  if (!IsRankingOutputKind(kind)) return;
  FlagString& f = DerkScreenSettings().WindowFlag;
  const FlagString kept = f;
  if (!firstOfSeries) f.SetOn(kTitlesOption, false);
  if (DerkRanking* shown = ShownRankingOf(card)) {
    WriteKind(*shown, file, kind);
  } else {
    f.SetOn(kSuppressOption, false);
    DerkRanking m;
    m.OpenRows(card);
    Resort(m);
    WriteKind(m, file, kind);
  }
  f = kept;
}

void RegisterShownRanking(DerkRanking* m) {
  if (std::find(ShownRankings().begin(), ShownRankings().end(), m) == ShownRankings().end())
    ShownRankings().push_back(m);
}

void UnregisterShownRanking(DerkRanking* m) { std::erase(ShownRankings(), m); }

DerkRanking* ShownRankingOf(const RaceCard& card) {
  for (DerkRanking* m : ShownRankings()) {
    // A registered model without rows is passed over, so the caller builds its own instead of
    // writing an empty one.
    if (m->card() == &card && !m->rows().empty()) return m;
  }
  return nullptr;
}

}  // namespace zelq
