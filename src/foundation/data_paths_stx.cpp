// The standard-time file of the data folder.
#include "foundation/data_paths.h"

#include "foundation/safe_name.h"
#include "foundation/shared_state.h"

namespace zelq {

std::string StxFilePath() { return Shared().VelmorDir + SafePathComponent(Shared().STXFile); }

}  // namespace zelq
