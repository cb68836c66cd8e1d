#pragma once
// A hash of a file's path for the tables of open and held files: the paths
// of one store share their long head (the data folder, the kind's folder)
// and differ near their ends ("UM20211.DAT", "SU202439.IDX"), so only the
// last bytes and the length are hashed. A registration looks a path up in
// such a table several times for every record; equal hashes are told apart
// by comparing the whole paths, as always.

#include <cstddef>
#include <functional>
#include <string_view>

namespace zelq {

struct PathNameHash {
  using is_transparent = void;
  static constexpr size_t kTail = 32;
  size_t operator()(std::string_view path) const {
    const std::string_view tail = path.size() > kTail ? path.substr(path.size() - kTail) : path;
    return std::hash<std::string_view>{}(tail) ^ (path.size() * size_t{0x9E3779B97F4A7C15});
  }
};

}  // namespace zelq
