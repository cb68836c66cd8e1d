#pragma once
// Placing a window in the middle of the main window's monitor
// (CenterOnMainMonitor, foundation/ui/monitor_placement_qt.h) and the
// placement text developers see with Ctrl held.

#include <string>
#include <string_view>

namespace zelq {

struct PlacementRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PlacementRect&) const = default;
};

// The window of `width` x `height` in the middle of the work area; with
// `scale` the size is first multiplied by ppi / 96 (rounded, never made
// smaller). Halves round toward zero.
PlacementRect CenteredPlacement(PlacementRect workArea, int width, int height, bool scale, int ppi);

// name + "  (" + caption + ")" + CR LF CR LF + "(X,Y)=( l , t )-( w , h )" +
// CR LF CR LF + "      モニタNo : " + monitor.
std::string PlacementText(std::string_view name, std::string_view caption, PlacementRect r,
                          int monitor);

}  // namespace zelq
