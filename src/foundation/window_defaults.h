#pragma once
// Fall-backs for saved window bounds. A screen that restores its saved bounds
// calls SetBounds(FormLeftOrDefault(left), FormTopOrDefault(top),
// FormWidthOrDefault(width, clamped design width),
// FormHeightOrDefault(height, clamped design height)).

namespace zelq {

// left when it is not 0 (negative values stay: a window may sit partly left
// of the screen), else the child default left.
int FormLeftOrDefault(int left);
// top when above 0, else the child default top.
int FormTopOrDefault(int top);
// height / width when above 0, else the given default.
int FormHeightOrDefault(int height, int defaultHeight);
int FormWidthOrDefault(int width, int defaultWidth);

}  // namespace zelq
