/*
 * Fills the fixed header labels from the course groups of a race, one label for each group in
 * order, and hides the labels left over, as well as the overflow label when its text is empty.
 */
#include "screens/analysis/card_rankings/ui/course_group_panel.h"

#include <QLabel>

#include "foundation/mark_colors.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

void ShowCourseGroupLabels(const derk::DerkCourseGroups& g, const std::array<QLabel*, 4>& labels,
                           QLabel* more) {
  for (size_t k = 0; k < labels.size(); ++k) {
    const bool shown = k < g.labels.size();
    labels[k]->setVisible(shown);
    // A hidden label keeps its old text and colours until a later call fills it again.
    if (!shown) continue;
    const derk::DerkCourseGroupLabel& l = g.labels[k];
    labels[k]->setText(ToQString(l.caption));
    labels[k]->setToolTip(ToQString(l.hint));
    labels[k]->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                 .arg(ToQColor(CellColorOfCode(l.colourCode)).name(),
                                      ToQColor(CellTextColorOfCode(l.colourCode)).name()));
  }
  more->setVisible(!g.more.empty());
  more->setText(ToQString(g.more));
}

}  // namespace zelq
