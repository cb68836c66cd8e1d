#pragma once
// The one place where a name from the data or from the user becomes part of a
// file name. Whatever the name holds, the result is a single path component:
// it cannot climb out of the folder it is put into, name another folder, or
// carry control characters into a file name.

#include <string>
#include <string_view>

namespace zelq {

// `name` (code page 932) reduced to one safe path component: every "/" and
// "\" byte that is a character of its own, every control character (below
// 0x20, 0x7F) and every lead byte that no trail byte follows becomes "_"; a
// result made only of dots ("." and "..") has its dots made "_"; an empty
// name becomes "_". Double-byte characters (a lead byte and a trail byte)
// pass whole, so a second byte 0x5C (as in "ソ") is kept. Whatever the bytes,
// the result is valid as one component both as bytes and as the path that
// SjisToPath makes of it.
std::string SafePathComponent(std::string_view name);

}  // namespace zelq
