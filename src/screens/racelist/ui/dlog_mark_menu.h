#pragma once
// The race list window's "ﾏｰｸ(&M)" menu: the commands that mark rows by a
// test of their own data or by comparing them with other rows
// (screens/racelist/dlog_row_marker.h). Each item carries
// its command's tag; the window's part of the common course (drawing
// suspended, the hourglass, one redraw) lives here.

#include <memory>

class QMenuBar;

namespace zelq {

class RowMarker;
class TfmDlog;

class DlogMarkMenu {
 public:
  explicit DlogMarkMenu(TfmDlog* window);
  ~DlogMarkMenu();
  // Adds the menu to the window's menu bar.
  void Build(QMenuBar* bar);
  RowMarker& marker();

 private:
  // The window's rows, switches and loaded data for the next command.
  void Refresh();
  struct Parts;
  TfmDlog* window_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zelq
