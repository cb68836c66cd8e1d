#pragma once
// The bet entry dialog's horse grid "dgFo": the horse marks, popularity and
// numbers above three selection rows with their captions and the buttons
// "全", "印" and "Ｃ", drawn from an EntryGrid; a click on a selection row
// goes to the model and `changed` follows.

#include <QWidget>
#include <functional>

namespace zelq {

class EntryGrid;

class EntryGridView : public QWidget {
  Q_OBJECT

 public:
  EntryGridView(EntryGrid& grid, QWidget* parent);

  // The sizes at `percent` of the normal ones.
  void SetScale(int percent);
  bool UseWakuColor = false;
  std::function<void()> changed;

  // The cell at a point (column 0-24, row 0-5); false outside.
  bool CellAt(QPoint p, int* col, int* row) const;
  QRect CellRect(int col, int row) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int ColumnWidth(int col) const;
  int RowHeight(int row) const;
  int Scaled(int v) const { return (v * percent_ + 50) / 100; }

  EntryGrid& grid_;
  int percent_ = 100;
};

}  // namespace zelq
