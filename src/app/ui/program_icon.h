#pragma once
// The program's own icon (icons/zelq-<size>.png, drawn by scripts/draw-icon):
// the window icon of every window of the program, and the icon the desktop
// entry names ("zelq", installed with it).

#include <QIcon>

namespace zelq {

QIcon ProgramIcon();

}  // namespace zelq
