#pragma once
// The drawn part of the nine-generation pedigree table: generations 3 to 9
// in eight columns with the quarter bands (KettoXDrawing paints them over a
// QPainter from the cells of screens/pedigree/table/khyo_x_cells.h), and the
// image widget that shows the drawing, gives the hint of the slot under the
// mouse and hands double clicks and the pop-up on by slot.

#include <QWidget>
#include <functional>

#include "screens/pedigree/table/khyo_x_cells.h"
#include "screens/pedigree/table/ui/khyo_slot_view.h"

class QPainter;

namespace zelq {

class KettoXDrawing {
 public:
  KettoXDrawing(const KettoTableX& table, const KettoXOptions& options, int u, int percent,
                bool searching)
      : table_(table), options_(options), u_(u), percent_(percent), searching_(searching) {}
  // Paints the background of `area` and the eight columns; returns the
  // number of ancestors drawn without a name.
  int Draw(QPainter& painter, const QRect& area) const;

 private:
  int DrawColumn(QPainter& painter, const KettoXColumn& column) const;
  void DrawCell(QPainter& painter, const KettoXColumn& column, int slot, int y) const;

  const KettoTableX& table_;
  const KettoXOptions& options_;
  int u_, percent_;
  bool searching_;
};

// The image "imgKHyoX".
class KettoXImageView : public KettoSlotView {
  Q_OBJECT

 public:
  KettoXImageView(const KettoTableX& table, const KettoXOptions& options, QWidget* parent);

  void SetState(int u, int percent, bool searching);
  int unit() const { return u_; }
  int percent() const { return percent_; }
  // Ancestors without a name in the last painting.
  int unknownDrawn() const { return unknownDrawn_; }
  QPoint lastPoint() const { return mouseAt_; }
  QSize sizeHint() const override;

  std::function<void()> onPainted;

 protected:
  void paintEvent(QPaintEvent* event) override;
  int SlotAtPoint(const QPoint& at) const override;
  std::string SlotHint(int slot) const override;

 private:
  const KettoTableX& table_;
  const KettoXOptions& options_;
  int u_ = 9;
  int percent_ = 100;
  bool searching_ = false;
  int unknownDrawn_ = 0;
};

}  // namespace zelq
