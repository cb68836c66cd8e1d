#pragma once
// A horse name dragged as text onto a grid: the drag is accepted only while
// its text looks like a horse name, and a drop hands the name on.

#include <functional>
#include <string>

class QEvent;

namespace zelq {

// Handles the drag-enter, drag-move and drop events of `event`; true when it
// was one of them (the event is then consumed), false for any other event.
// A drop of text calls `dropped` with the text; the drop is accepted when
// `dropped` says it took the name.
bool HandleHorseNameDragDrop(QEvent* event, const std::function<bool(const std::string&)>& dropped);

}  // namespace zelq
