#pragma once
// Fall-backs for saved window bounds. A screen that restores its saved bounds
// calls SetBounds(FormLeftOrDefault(left), FormTopOrDefault(top),
// FormWidthOrDefault(width, clamped design width),
// FormHeightOrDefault(height, clamped design height)).

namespace zelq {

// A window's place on the screen.
struct WindowBounds {
  int left = 0, top = 0, width = 0, height = 0;
};

// A kept place made usable on a screen of the given size: a width below 170
// or above screen width + 20, a height below 100 or above screen height + 10
// take the default's; a left below 40 - width or above screen width - 40, a
// top below -6 or above screen height - 40 become centred (at least 0).
WindowBounds RepairKeptBounds(const WindowBounds& saved, const WindowBounds& defaults,
                              int screenWidth, int screenHeight);

// left when it is not 0 (negative values stay: a window may sit partly left
// of the screen), else the child default left.
int FormLeftOrDefault(int left);
// top when above 0, else the child default top.
int FormTopOrDefault(int top);
// height / width when above 0, else the given default.
int FormHeightOrDefault(int height, int defaultHeight);
int FormWidthOrDefault(int width, int defaultWidth);

}  // namespace zelq
