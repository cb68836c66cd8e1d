#pragma once
// The record of a race in the user's horse-mark files (the files themselves:
// userdata/marks_layout.h): the race mark of kind 1 in its first 6 bytes,
// then the 2-byte marks of horses 1-18. The store reads it to give a run its
// marks, so its layout lives here.

#include <cstddef>
#include <cstdint>

namespace zelq::marks {

inline constexpr size_t kUmaMarkSize = 2;
inline constexpr int64_t kUmaMarksOffset = 6;

// Offset of horse h's mark (1-18) in a horse-mark record.
inline constexpr int UmaMarkAt(int h) {
  return static_cast<int>(kUmaMarksOffset + (h - 1) * static_cast<int64_t>(kUmaMarkSize));
}

}  // namespace zelq::marks
