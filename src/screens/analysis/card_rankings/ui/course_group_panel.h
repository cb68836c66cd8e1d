#pragma once
// The labels of the course groups of a card race's course in a window's
// header (the rankings and the time ranking): up to four labels in each
// group's colours, with the group's name as the hint, and "他%1d件" beyond.

#include <array>

#include "screens/analysis/card_rankings/other/derk_panels.h"

class QLabel;

namespace zelq {

void ShowCourseGroupLabels(const derk::DerkCourseGroups& g, const std::array<QLabel*, 4>& labels,
                           QLabel* more);

}  // namespace zelq
