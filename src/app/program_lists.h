#pragma once
// The lists that the subsystems above the shell keep in files of their own
// (the check lists, the external-index definitions). Such a subsystem loads
// its lists when the program installs it at the start and adds its saver
// here; the end of the run calls the savers, in the order they were added,
// before the shell writes its side lists.

#include <functional>
#include <vector>

#include "app/tvlm.h"

namespace zelq {

struct ProgramListsPart : StatePart {
  // Each writes its lists; false when one could not be written (it shows why).
  std::vector<std::function<bool()>> savers;
};

inline ProgramListsPart& ProgramLists() { return Vlm().Part<ProgramListsPart>(); }

// Runs every saver, also after a failed one; false when any failed.
inline bool SaveProgramLists() {
  bool all = true;
  for (const std::function<bool()>& save : ProgramLists().savers) all = save() && all;
  return all;
}

}  // namespace zelq
