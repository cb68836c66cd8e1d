#pragma once
// The course map dialog's lasting settings, [MAIN_WINDOW] of "ZELQ.INI": the
// picture display mode ("TrakDispMode": 0 the picture, 1 the page view) and
// the text size ("TrakFontSize": 0 "小", 1 "中", 2 "大"). The dialog reads
// them when made and writes them back when it closes.

#include "app/tvlm.h"

namespace zelq {

struct CourseDataState : StatePart {
  int TrakDispMode = 0;
  int TrakFontSize = 0;
};

inline CourseDataState& CourseDataSettings() { return Vlm().Part<CourseDataState>(); }

}  // namespace zelq
