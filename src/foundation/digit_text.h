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

// "%W.Wd" of `value` (W = `width`): at least `width` digits, all of them
// when it has more, a minus sign first when it is negative. Returns the
// position after them. REQUIRES: room for 11 bytes, or `width` + 1 if more.
inline char* PutNumber(char* out, int value, int width) {
  unsigned magnitude = static_cast<unsigned>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0u - magnitude;
  }
  int digits = 1;
  for (unsigned rest = magnitude / 10; rest != 0; rest /= 10) ++digits;
  return PutDigits(out, magnitude, digits > width ? digits : width);
}

}  // namespace zelq
