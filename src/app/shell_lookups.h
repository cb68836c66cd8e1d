#pragma once
// Small lookups of the shell that screens share: whether a dragged text is a
// horse name, where a horse owner's silks picture is, and the WIN5 result
// of a day in the data dump window. Texts are code page 932.

#include <string>
#include <string_view>

#include "foundation/data_paths.h"

namespace zelq {

// True when the text looks like a horse name: 4 to 18 bytes after trimming,
// no control characters, and not one of the column captions that grids show
// ("馬名", "父", "母父", "騎手", "調教師", "馬主", "生産者", ...).
bool IsDragUmaName(std::string_view text);

// Whether the silks picture of an owner (FukuDataPath) can be loaded: 254 a code outside 1..999999, 0 no silks data
// (no "FUKU_DATA" folder), -1 not fetched (no picture), 1 there. The window
// that loads it gives 255 when the picture cannot be read.
int FukuImageStatus(int ownerCode);

// The day's WIN5 result ("yymmdd" widened) in the data dump window under
// "WIN5経過・結果 [" + date + "]", or Date8ToJpText(date) +
// "のWIN5のデータがありません." when the day has no record.
void ShowWin5Result(std::string_view date);

}  // namespace zelq
