#pragma once
// FixedText<N>: a code page 932 text of at most N bytes held inside a record,
// so that copying the record is a plain value copy. Filling it with a longer
// text keeps the first N bytes (a byte cut, as the stored formats cut; it may
// leave half a double-byte character at the end).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

template <size_t N>
class FixedText {
  static_assert(N > 0 && N < 256, "FixedText holds 1 to 255 bytes");

 public:
  FixedText() = default;
  // Implicit, so that a record field takes a text as a plain field would.
  FixedText(std::string_view text) { assign(text); }         // NOLINT
  FixedText(const char* text) { assign(text); }              // NOLINT
  FixedText(const std::string& text) { assign(text); }       // NOLINT

  static constexpr size_t capacity() { return N; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {bytes_.data(), size_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT
  char operator[](size_t i) const { return bytes_[i]; }

  // Compares the texts. Two FixedTexts compare by their views through a
  // template, which takes no conversion and so is the one best match.
  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
  template <size_t M>
  friend bool operator==(const FixedText& a, const FixedText<M>& b) {
    return a.view() == b.view();
  }

 private:
  void assign(std::string_view text) {
    size_ = static_cast<uint8_t>(text.size() < N ? text.size() : N);
    bytes_.fill('\0');
    text.copy(bytes_.data(), size_);
  }

  std::array<char, N> bytes_{};
  uint8_t size_ = 0;
};

}  // namespace zelq
