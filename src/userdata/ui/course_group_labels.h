#pragma once
// Paints the labels of the course groups of a cell (laid out by
// CourseGroupLabels, userdata/course_groups.h): rounded boxes in each
// group's colours, or white text on a selected (navy) cell, or silver text
// without colours when greyed.

#include <string_view>

#include <functional>

class QPainter;
class QRect;
class QColor;
class QWidget;

namespace zelq {

// Fills the cell with `background` first. Returns the right edge of the last
// label (0 when none was drawn).
int DrawCourseGroupLabels(QPainter* p, int size, std::string_view codes, const QRect& cell,
                          const QColor& background, bool grey);

// The course-group pop-up of a badge whose hint ends in the member id (the
// group's code and the course): "このコースグループの登録から外す" (item
// "pmRemoveCourseGroup"); `removed` runs once the course left the group.
void AddCourseGroupBadgeMenu(QWidget* badge, std::function<void()> removed);

}  // namespace zelq
