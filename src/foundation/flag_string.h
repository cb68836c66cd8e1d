#pragma once
// A settings value made of one-character switches ("WindowFlag", "EnvFlag"
// and their kind). Characters are numbered from 1 as the settings dialog and
// every reader count them. A character beyond the end reads as "0" (off).

#include <string>
#include <string_view>

namespace zelq {

class FlagString {
 public:
  FlagString() = default;
  explicit FlagString(std::string text) : text_(std::move(text)) {}

  // Character n (1-based); '0' when the text is shorter.
  char At(int n) const {
    return (n >= 1 && static_cast<size_t>(n) <= text_.size()) ? text_[n - 1] : '0';
  }
  // True when character n is "1".
  bool IsOn(int n) const { return At(n) == '1'; }
  // Character n as a digit 0-9; 0 for any other character.
  int Digit(int n) const {
    const char c = At(n);
    return (c >= '0' && c <= '9') ? c - '0' : 0;
  }
  // Characters n .. n+len-1 read as a decimal number; a character that is not
  // a digit makes the whole number 0 (as the integer reader does for text).
  int Number(int n, int len) const;
  // Characters n .. n+len-1 as text (shorter at the end).
  std::string Slice(int n, int len) const;

  // Sets character n, padding with "0" when the text is shorter.
  void Set(int n, char c);
  void SetOn(int n, bool on) { Set(n, on ? '1' : '0'); }
  // Writes `digits` from character n on, e.g. a two-digit week count.
  void SetSlice(int n, std::string_view digits);

  const std::string& str() const { return text_; }
  std::string& text() { return text_; }
  size_t size() const { return text_.size(); }
  bool operator==(const FlagString&) const = default;

 private:
  std::string text_;
};

}  // namespace zelq
