#pragma once
// The menu "抽出(&S)" of the card analysis as data: its fixed entries carry
// their condition code; the window builds the menu from it and the
// benchmark runs its codes.

#include <vector>

namespace zelq {

// A fixed entry, a sub-menu opened or closed, a separator, or a command of
// its own (the jockey and trainer choosers, 解除, the reversal, the count
// summary of the kind in `code`). The choosers carry their tag in `code`:
// a list's kind × 10 + source (0 file, 1 the clipboard), the condition of
// a race mark or course group; the walk and the benchmark run the fixed
// entries only. A text search carries the condition it runs with the text
// asked for. A sub-menu of an external
// index's ranks carries the index (1, 2): it opens once that is loaded.
enum class AdenMenuKind {
  kCode,
  kSub,
  kEnd,
  kSep,
  kJockey,
  kTrainer,
  kAll,
  kReverse,
  kSameRace,
  kSummary,
  kKCList,
  kKettoList,
  kRaceMark,
  kCheckType,
  kCourseGroup,
  kTextScan,
  kUMarkSet,    // a mark set's palette (code 1-8; 0 the previous run's set 1)
  kCheckColor  // a check list's type chooser (0 sires, 1 dam sires, 2 owners, 3 breeders)
};

struct AdenMenuLine {
  AdenMenuKind kind;
  const char8_t* caption;
  int code = 0;
  // The object name of an entry that other commands reach by name (the
  // entries a card without a drawn race day disables); else one from the code.
  const char* name = nullptr;
};

std::vector<AdenMenuLine> AdenSelectMenu();
// The condition codes of the fixed entries in menu order.
std::vector<int> AdenSelectMenuCodes();

}  // namespace zelq
