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

// Replaces the first or every occurrence of `sought`; `ci` folds ASCII
// letters of both texts for the search (the folded copy has the same length,
// so its offsets are those of `text`).
void Replace(std::string& text, std::string_view sought, std::string_view replacement, bool all,
             bool ci) {
  const std::string folded = ci ? UpperCaseSjis(text) : std::string();
  const std::string foldedSought = ci ? UpperCaseSjis(sought) : std::string();
  const std::string_view haystack = ci ? std::string_view(folded) : std::string_view(text);
  if (ci) sought = foldedSought;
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

std::string Replaced(std::string_view text, std::string_view sought, std::string_view replacement,
                     bool all) {
  std::string out(text);
  Replace(out, sought, replacement, all, false);
  return out;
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
  Replace(text, sought, replacement, false, false);
}
std::string ReplacedFirst(std::string_view text, std::string_view sought,
                          std::string_view replacement) {
  return Replaced(text, sought, replacement, false);
}
void ReplaceFirstCI(std::string& text, std::string_view sought, std::string_view replacement) {
  Replace(text, sought, replacement, false, true);
}
void ReplaceAll(std::string& text, std::string_view sought, std::string_view replacement) {
  Replace(text, sought, replacement, true, false);
}
std::string ReplacedAll(std::string_view text, std::string_view sought,
                        std::string_view replacement) {
  return Replaced(text, sought, replacement, true);
}
void ReplaceAllCI(std::string& text, std::string_view sought, std::string_view replacement) {
  Replace(text, sought, replacement, true, true);
}

std::string CrLfToMarker(std::string_view text) { return ReplacedAll(text, "\r\n", kCrLfMarker); }

std::string MarkerToCrLf(std::string_view text) { return ReplacedAll(text, kCrLfMarker, "\r\n"); }

}  // namespace zelq
