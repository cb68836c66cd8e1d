#pragma once
// Private stand-in for a shared file routine that is still being built.

#include <string_view>

#include "app/tvlm.h"
#include "foundation/cp932.h"

namespace zelq::pending {

// TODO(i6): replace with DeleteFileForce when it lands.
inline void DeleteFileForce(std::string_view name) {
  const FileStat st = Vlm().files().Stat(SjisToPath(name));
  if (st.exists && !st.isFolder) Vlm().files().Remove(SjisToPath(name));
}

}  // namespace zelq::pending
