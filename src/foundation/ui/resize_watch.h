#pragma once
// Runs a routine whenever a widget changes size, for panels that lay out
// their contents to the room they are given.

#include <functional>

class QObject;
class QWidget;

namespace zelq {

// Calls `run` after every resize of `watched`, for as long as `owner` lives.
void WatchResize(QWidget* watched, QObject* owner, std::function<void()> run);

}  // namespace zelq
