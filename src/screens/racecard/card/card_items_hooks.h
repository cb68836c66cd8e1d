#pragma once
// CardItemHooks: what the runner items ask of the card's pieces that keep
// their own data (the indexes and their tables, the result counts, the
// class-demotion test, training videos, siblings). Every
// member has a neutral answer (nothing to show), so every item renders with
// none of them built; a piece that is built overrides its members and is
// installed with SetCardItemHooks.

#include <cstdint>
#include <string>

#include "foundation/place_tallies.h"
#include "userdata/external_index_defs.h"

namespace zelq {

class RaceCard;

// One external index value of a runner (indexes 1 to 4).
struct ExtIndexCell {
  bool present = false;   // the runner has an entry in the index
  int32_t value = 0;      // kExtIndexMissing when the value is missing
  int valueType = 0;      // the index's value type (FormatExtIndexValue)
  int rank = 0;           // rank in the race, 0 none
};

class CardItemHooks {
 public:
  virtual ~CardItemHooks() = default;

  // The configured name of external index k (1 to 4); empty: the
  // catalogue caption.
  virtual std::string IndexCaption(const RaceCard& card, int k);
  // External index k of runner n (1-based).
  virtual ExtIndexCell ExtIndex(const RaceCard& card, int n, int k);
  // Column 1 to 6 of runner n's row in the VLX index table.
  virtual std::string VlxCell(const RaceCard& card, int n, int column);
  // Column 7 (穴傾向) or 8 (best time) of runner n's result-count row.
  virtual std::string ResultCountCell(const RaceCard& card, int n, int column);
  // The four counts of result-count kind 0 to 9 (items 187 to 193, 220 to
  // 222 in that order) of runner n; false when none are known.
  virtual bool ResultCounts(const RaceCard& card, int n, int kind, Dosu4& counts);
  // The caption of result-count kind 0 to 9; empty: the catalogue caption.
  virtual std::string ResultCountCaption(int /*kind*/) { return {}; }
  // The class-demotion test of runner n (card_runner_item_kokyu.h).
  virtual bool IsKokyuUma(const RaceCard& card, int n);
  // The first line of the race-day menu's training-video list for runner n;
  // empty when none.
  virtual std::string ChokyoVideoLine(const RaceCard& card, int n);
  // The horse keys (8 characters each, at most 5) of the siblings of a
  // horse born in `birthYear`, ordered by earned money.
  virtual std::string SiblingKeys(std::string_view /*umaKey*/, int /*birthYear*/) { return {}; }
};

// The hooks the items use; the neutral set until one is installed.
CardItemHooks& CurrentCardItemHooks();
// Installs hooks (nullptr: the neutral set again). The caller keeps them alive.
void SetCardItemHooks(CardItemHooks* hooks);

}  // namespace zelq
