#pragma once
// Zero-padded decimal digits written straight into a buffer: the "%2.2d" and
// "%4.4d" parts of keys and ids, without a format call on the hot paths.

namespace zelq {

// Writes the last `width` decimal digits of `value`, zero-padded, at `out`
// and returns the position after them. REQUIRES: room for `width` bytes.
inline char* PutDigits(char* out, unsigned value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + width;
}

}  // namespace zelq
