#pragma once
// Record dispatch and registration from files: the store state's part
// (store_state.h) that hands a record line to the writer of its kind.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;

class DispatchPart : public virtual SharedState {
 public:
  // Record dispatch and registration from files (store/file_registration.h).
  // One record line to the writer of its kind: 2 a race stored, 1 stored or
  // the stored copy as new or newer, 0 not stored, -1 no writer here (odds,
  // and WF, TM, JG, HC and YS, which the data intake stores itself).
  int DispatchRecord(std::string_view record);
  // Dispatches each line with CR LF added and gives the number of lines
  // whose result was above 0. A list whose first line is HC goes whole to
  // EntJvHC and counts 0. Jockey and trainer tables are reloaded at the end
  // when a KS or CH record was stored.
  int RegisterFromFile(const std::vector<std::string>& lines);

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;
};

}  // namespace zelq
