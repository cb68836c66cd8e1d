#pragma once
// The drawn part of the pedigree table: generations 2 to 5 in four columns
// (KettoDrawing paints them over a QPainter from the cells of
// screens/pedigree/table/khyo_cells.h), and the widget that shows the drawing and
// turns the mouse into slots.

#include <QWidget>
#include <functional>

#include "screens/pedigree/table/khyo_cells.h"
#include "screens/pedigree/table/ui/khyo_slot_view.h"

class QPainter;

namespace zelq {

class KettoDrawing {
 public:
  KettoDrawing(const KettoTable& table, const KettoOptions& options, int percent, bool searching)
      : table_(table), options_(options), percent_(percent), searching_(searching) {}
  // Paints the background of `area` and the four columns; true when an
  // unknown cell was drawn.
  bool Draw(QPainter& painter, const QRect& area) const;

 private:
  bool DrawColumn(QPainter& painter, const KettoColumn& column) const;
  void DrawCell(QPainter& painter, const KettoColumn& column, int c) const;

  const KettoTable& table_;
  const KettoOptions& options_;
  int percent_;
  bool searching_;
};

// The image "imgKHyo": what KettoDrawing paints, the hint of the slot under
// the mouse, double clicks and the pop-up by slot.
class KettoImageView : public KettoSlotView {
  Q_OBJECT

 public:
  KettoImageView(const KettoTable& table, const KettoOptions& options, QWidget* parent);

  void SetState(int percent, bool searching);
  int percent() const { return percent_; }
  // Whether the last painting drew an unknown cell.
  bool unknownDrawn() const { return unknownDrawn_; }
  // The drawing's size at the percent.
  QSize sizeHint() const override;

  std::function<void()> onUnknownDrawn;

 protected:
  void paintEvent(QPaintEvent* event) override;
  int SlotAtPoint(const QPoint& at) const override;
  std::string SlotHint(int slot) const override;

 private:
  const KettoTable& table_;
  const KettoOptions& options_;
  int percent_ = 100;
  bool searching_ = false;
  bool unknownDrawn_ = false;
};

}  // namespace zelq
