#pragma once
// The mark lists the settings dialog edits: the horse-mark palettes A, B
// and C (2-byte marks), the 36 check-type marks (2 bytes) and the race
// marks (4 bytes). A settings text of such marks is cut into cells of the
// width, one list item each; on OK the items go back into one text, each
// padded with blanks and cut to the width without splitting a double-byte
// character. The check-type and race-mark lists carry one colour-code
// character per mark, which moves and goes with its mark. Texts are code
// page 932.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr size_t kUmaMarkWidth = 2;
inline constexpr size_t kCheckMarkWidth = 2;
inline constexpr size_t kRaceMarkWidth = 4;

// The cells of a settings text: (length + width - 1) / width of them, a
// short last one padded with blanks.
std::vector<std::string> SplitMarkCells(std::string_view text, size_t width);
// The items joined, each padded and cut to the width (FitBytes).
std::string JoinMarkCells(const std::vector<std::string>& cells, size_t width);
// One item padded with blanks and cut to the width.
std::string FitMark(std::string_view mark, size_t width);

// A typed horse mark ("変更", "印の新規追加"): a text longer than 2 bytes
// has its full-width blanks made half-width and is trimmed; a blank text
// (also "　") is the blank mark "  "; then cut to 2 bytes, a half-width
// character before a full-width one giving that character and a blank.
std::string NormalizeUmaMark(std::string_view typed);
// A typed check-type (width 2) or race mark (width 4): false for a blank
// text (nothing changes); otherwise `mark` is the text with the same rule
// cut to the width.
bool NormalizeMark(std::string_view typed, size_t width, std::string* mark);

// The text without half-width blanks and control bytes at either end.
std::string_view TrimAscii(std::string_view text);

// One list of the dialog with its selection (-1: none) and, for coloured
// lists, one code character per mark.
struct MarkList {
  std::vector<std::string> marks;
  std::string colours;
  bool coloured = false;
  int selected = -1;

  int count() const { return static_cast<int>(marks.size()); }
  bool HasSelection() const { return selected >= 0 && selected < count(); }
  // The selected mark, empty without a selection.
  std::string Selected() const;
  // The colour code of mark `row` (a missing character counts as "0").
  int ColourCode(int row) const;

  // Removes the selected mark (and its colour); the mark now at its place
  // is selected, none after the last.
  void RemoveSelected();
  // The selected mark changes places with its neighbour (delta -1 or 1);
  // nothing at either end. The selection follows.
  void MoveSelected(int delta);
  // Moves mark `from` to position `to` (beyond the last: the last), the
  // marks between shifting by one; it ends selected.
  void Move(int from, int to);
  // Inserts a mark at `at` (beyond the last: appended) and selects it.
  void Insert(int at, const std::string& mark, char colour = '0');
  // Every mark takes the colour of the first; false with fewer than two.
  bool SameColourForAll();
};

}  // namespace zelq
