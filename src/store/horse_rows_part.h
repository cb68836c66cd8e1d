#pragma once
// Horse rows, the store state's part (store_state.h) that decodes a horse
// (O_UD) from its horse record (UM, 1577 bytes) or, for a
// horse without one yet, from its offspring record (SK, 178 bytes), with its
// runs from its race history: newest first, closed by the end entry, each
// run (but the oldest) holding the weeks since the run before it. The runs
// are created with their keys only; LoadUmaRuns (race_rows.h) fills them.
//
// The caller owns the O_UD; the decoders add runs and never clear the list.
// A short record gives empty fields where it ends.
//
// Weeks between two runs d days apart: (d + 2) div 7, so 11 days make one
// week and 12 to 18 days two; two runs on one day make 0.

#include <string>
#include <string_view>

#include "foundation/shared_state.h"
#include "store/o_ud.h"
#include "store/uma_index_entry.h"

namespace zelq {

class StoreState;

class HorseRowsPart : public virtual SharedState {
 public:
  // Fills the horse from a UM record and appends its runs; false when the text
  // does not begin "UM".
  bool DecodeUmaRecord(std::string_view umRecord, O_UD& horse);
  // The same from an SK record; `name` is the horse's name as the caller knows
  // it (may be empty: a horse without a name is called after its dam, "の" and
  // its two-digit birth year).
  bool DecodeSankuRecord(std::string_view skRecord, std::string_view name, O_UD& horse);

  // The horse's runs from its race history and the end entry, appended.
  void AppendUmaRuns(std::string_view horseKey, O_UD& horse);

  // One item of a horse as text (kind 0-13): 0 breeder, 1 owner, 2 coat colour
  // code, 3 date of birth "yymmdd", 4 place of production, 5 invitation
  // region, 6 sire, 7 dam, 8 dam's sire, 9 second dam, 10 main prize money,
  // 11 added money, 12 earned prize money (flat), 13 earned (jumps). Without a
  // horse record (or a blank field) some items come from the index entry and
  // the masters, and names not found give their code in brackets.
  std::string GetUmaItemText(const UmaIndexEntry& entry, int kind);

 protected:
  virtual StoreState& store() = 0;
};

}  // namespace zelq
