#pragma once
// The hint handler of the program (app/cell_hints.h): on a tool-tip request
// over a grid it asks the cell's model for kCellHintRole (the grid's answer
// to "コメント") and shows a non-empty answer below the cell on a pale cyan
// ground in the size of the settings; over a list it shows the item under
// the mouse. Installed on the application by the main window.

#include <QObject>
#include <Qt>

namespace zelq {

// The role a grid's model answers with the hint of a cell (empty: none).
inline constexpr int kCellHintRole = Qt::UserRole + 0x4B4;

class CellHintFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelq
