#pragma once
// Where the horse data window opens and what it keeps of its place. The
// width is the stored one, or the client width limit when "画面の横幅を自動
// 調整する" is on, the stored width is below 350 or the result is not
// positive; the height the stored one when positive, else the designed
// height clamped to the client area; left and top the stored ones (left when
// not 0, top when positive), else the defaults.

namespace zelq {

struct UmaDataSettings;

struct UmaWindowRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const UmaWindowRect&) const = default;
};

struct UmaWindowLimits {
  int clientWidth = 0;       // TVLM.ClientWidthLimit
  int clampedDesigned = 0;   // the designed height clamped (TVLM.ClampChildHeight)
  int defaultLeft = 0, defaultTop = 0;
};

UmaWindowRect UmaWindowGeometry(const UmaDataSettings& s, bool autoWidth, const UmaWindowLimits& limits);

// Kept at destroy unless the window is maximized or minimized.
void StoreUmaWindowRect(UmaDataSettings& s, const UmaWindowRect& r);

}  // namespace zelq
