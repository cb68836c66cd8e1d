#pragma once
// Style sheets set only when they change.

class QString;
class QWidget;

namespace zelq {

// Sets the widget's style sheet unless it already has this one: Qt polishes
// the widget (and its children) again at every set, the same sheet or not,
// and windows set their panels' colours each time they show a race.
void SetStyleSheet(QWidget* widget, const QString& sheet);

}  // namespace zelq
