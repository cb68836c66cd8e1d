/*
 * Cuts mark texts into cells of a fixed byte width, joins them again, and keeps a list's marks,
 * colours and selection in step. Typed text goes through the normalizing functions, which end in
 * the same fitting step as the splitting and joining, so a cell has one shape wherever it comes
 * from. The colour text may be shorter than the mark list, and the changing methods allow for that
 * before they index it.
 */
#include "settings/mark_lists.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

// Blank also when the blanks are full-width.
bool IsBlankMark(std::string_view text) { return TrimAscii(ExpandZenkakuSpaces(text)).empty(); }

// The rule both kinds share: a text longer than the width loses its
// full-width blanks and its outer blanks, then is fitted.
std::string Shorten(std::string_view typed, size_t width) {
  std::string text(typed);
  // Only a text that is too long is trimmed: at width 2, " A" keeps its leading blank, while " AB"
  // becomes "AB".
  if (text.size() > width) text = std::string(TrimAscii(ExpandZenkakuSpaces(text)));
  return FitMark(text, width);
}

}  // namespace

std::string_view TrimAscii(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 0x20) --e;
  return text.substr(b, e - b);
}

std::string FitMark(std::string_view mark, size_t width) {
  // A full width of blanks is appended before the cut, so even an empty mark gives a whole cell.
  return FitBytes(std::string(mark) + std::string(width, ' '), width);
}

std::vector<std::string> SplitMarkCells(std::string_view text, size_t width) {
  std::vector<std::string> cells;
  // The width must not be zero, or the loop would never advance. Five bytes at width 2 give cells
  // at 0, 2 and 4, the last one padded.
  for (size_t at = 0; at < text.size(); at += width) cells.push_back(FitMark(text.substr(at, width), width));
  return cells;
}

std::string JoinMarkCells(const std::vector<std::string>& cells, size_t width) {
  std::string text;
  for (const std::string& c : cells) text += FitMark(c, width);
  return text;
}

std::string NormalizeUmaMark(std::string_view typed) {
  if (IsBlankMark(typed)) return std::string(kUmaMarkWidth, ' ');
  return Shorten(typed, kUmaMarkWidth);
}

bool NormalizeMark(std::string_view typed, size_t width, std::string* mark) {
  // On a blank text `mark` is left as it was.
  if (IsBlankMark(typed)) return false;
  *mark = Shorten(typed, width);
  return true;
}

std::string MarkList::Selected() const { return HasSelection() ? marks[selected] : std::string(); }

int MarkList::ColourCode(int row) const {
  return CodeCharToInt(row >= 0 && static_cast<size_t>(row) < colours.size() ? colours[row] : '0');
}

void MarkList::RemoveSelected() {
  if (!HasSelection()) return;
  marks.erase(marks.begin() + selected);
  if (static_cast<size_t>(selected) < colours.size()) colours.erase(colours.begin() + selected);
  if (selected >= count()) selected = -1;
}

void MarkList::MoveSelected(int delta) {
  if (!HasSelection()) return;
  const int to = selected + delta;
  if (to < 0 || to >= count()) return;
  std::swap(marks[selected], marks[to]);
  if (coloured) {
    if (colours.size() < marks.size()) colours.resize(marks.size(), '0');
    std::swap(colours[selected], colours[to]);
  }
  selected = to;
}

void MarkList::Move(int from, int to) {
  if (from < 0 || from >= count()) return;
  // The check of `from` has already shown that the list is not empty, so the upper bound here is
  // at least 0.
  to = std::clamp(to, 0, count() - 1);
  // For example, marks A B C D with colours 1234 and a move from 0 to 2 swap twice, giving B C A D
  // with 2314.
  if (coloured && colours.size() < marks.size()) colours.resize(marks.size(), '0');
  // One step at a time, so every mark between keeps its colour.
  for (int at = from; at != to; at += to > from ? 1 : -1) {
    const int next = at + (to > from ? 1 : -1);
    std::swap(marks[at], marks[next]);
    if (coloured) std::swap(colours[at], colours[next]);
  }
  selected = to;
}

void MarkList::Insert(int at, const std::string& mark, char colour) {
  at = std::clamp(at, 0, count());
  if (coloured) {
    // The padding has to come before the mark is inserted; done afterwards, it would count the new
    // mark too and leave one colour too many.
    if (colours.size() < marks.size()) colours.resize(marks.size(), '0');
    colours.insert(colours.begin() + at, colour);
  }
  marks.insert(marks.begin() + at, mark);
  selected = at;
}

bool MarkList::SameColourForAll() {
  if (count() < 2) return false;
  const char first = colours.empty() ? '0' : colours[0];
  // This also brings the colour text to exactly one character per mark, whatever its length was.
  colours.assign(marks.size(), first);
  return true;
}

}  // namespace zelq
