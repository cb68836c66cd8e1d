#pragma once
// Paints the labels of the course groups of a cell (laid out by
// CourseGroupLabels, userdata/course_groups.h): rounded boxes in each
// group's colours, or white text on a selected (navy) cell, or silver text
// without colours when greyed.

#include <string_view>

class QPainter;
class QRect;
class QColor;

namespace zelq {

// Fills the cell with `background` first. Returns the right edge of the last
// label (0 when none was drawn).
int DrawCourseGroupLabels(QPainter* p, int size, std::string_view codes, const QRect& cell,
                          const QColor& background, bool grey);

}  // namespace zelq
