#pragma once
// Small file facts the race-history index check reads through the state's
// file system (code page 932 names).

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq::aurx {

// The size of the file, -1 when it does not exist (or is a folder).
int64_t FileSizeOf(std::string_view name);
// The last part of a path.
std::string_view FileNameOf(std::string_view name);

}  // namespace zelq::aurx
