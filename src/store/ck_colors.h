#pragma once
// Colour marks of jockeys and trainers: the check flag (0 none, 1 to 12 a
// colour mark) that the jockey and trainer masters keep per code, shown in
// the colour of MarkColorOfCode.

#include "foundation/color.h"

namespace zelq {

// The colour of the mark of jockey (kind 0) or trainer (kind 1) `code`, or
// of mark `code` itself for kind -1; `fallback` when there is no mark (or
// the colouring of that kind is switched off: [MAIN_WINDOW] WindowFlag
// characters 8 and 9), the grid background when `fallback` is -1.
Color GetCKColor(int code, int kind, int fallback);
inline Color GetCKColorDef(int code, int kind) { return GetCKColor(code, kind, -1); }

// Stores mark 0 to 12 (other marks as 0) for jockey (kind 0) or trainer (any
// other kind) `code`; nothing for a code of 0 or less.
void SetCKColor(int code, int kind, int mark);

}  // namespace zelq
