#include "foundation/text_replace.h"

#include "foundation/cp932.h"
#include "foundation/text_case.h"

namespace zelq {
namespace {

// FindText with a character walk that starts at `charStart` (a character
// start at or before `from`), so that repeated searches walk the text once.
size_t FindFrom(std::string_view text, std::string_view sought, size_t from, size_t& charStart) {
  if (sought.empty() || from > text.size()) return std::string_view::npos;
  size_t pos = from;
  for (;;) {
    pos = text.find(sought, pos);
    if (pos == std::string_view::npos) return pos;
    while (charStart < pos) charStart += SjisCharLen(text, charStart);
    if (charStart == pos) return pos;
    pos = charStart;  // the candidate began on a trail byte
  }
}

// Replaces occurrences found in `haystack` (the text itself, or its folded
// copy of the same length) at the same offsets of `text`.
void ReplaceIn(std::string& text, std::string_view haystack, std::string_view sought,
               std::string_view replacement, bool all) {
  size_t charStart = 0;
  size_t pos = FindFrom(haystack, sought, 0, charStart);
  if (pos == std::string_view::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  while (pos != std::string_view::npos) {
    out.append(text, copied, pos - copied);
    out.append(replacement);
    copied = pos + sought.size();
    if (!all) break;
    pos = FindFrom(haystack, sought, copied, charStart);
  }
  out.append(text, copied, std::string::npos);
  text = std::move(out);
}

}  // namespace

size_t FindText(std::string_view text, std::string_view sought, size_t from) {
  size_t charStart = from;
  return FindFrom(text, sought, from, charStart);
}

size_t FindTextCI(std::string_view text, std::string_view sought, size_t from) {
  return FindText(UpperCaseSjis(text), UpperCaseSjis(sought), from);
}

void ReplaceFirst(std::string& text, std::string_view sought, std::string_view replacement) {
  ReplaceIn(text, text, sought, replacement, false);
}

std::string ReplacedFirst(std::string_view text, std::string_view sought,
                          std::string_view replacement) {
  std::string out(text);
  ReplaceFirst(out, sought, replacement);
  return out;
}

void ReplaceFirstCI(std::string& text, std::string_view sought, std::string_view replacement) {
  ReplaceIn(text, UpperCaseSjis(text), UpperCaseSjis(sought), replacement, false);
}

void ReplaceAll(std::string& text, std::string_view sought, std::string_view replacement) {
  ReplaceIn(text, text, sought, replacement, true);
}

std::string ReplacedAll(std::string_view text, std::string_view sought,
                        std::string_view replacement) {
  std::string out(text);
  ReplaceAll(out, sought, replacement);
  return out;
}

void ReplaceAllCI(std::string& text, std::string_view sought, std::string_view replacement) {
  ReplaceIn(text, UpperCaseSjis(text), UpperCaseSjis(sought), replacement, true);
}

std::string CrLfToMarker(std::string_view text) { return ReplacedAll(text, "\r\n", kCrLfMarker); }

std::string MarkerToCrLf(std::string_view text) { return ReplacedAll(text, kCrLfMarker, "\r\n"); }

}  // namespace zelq
