#pragma once
// The silks panel "plFuku" of the owner list: the current owner's silks
// picture "imgFuku", the label "lbOwner" (name + " の勝負服") and the button
// "勝負服取得"; and the drawing of an owner's silks at the start of a grid
// cell.

#include <QFrame>
#include <QRect>
#include <string>

#include "foundation/color.h"

class QLabel;
class QPainter;
class QToolButton;

namespace zelq {

class KettoSilksPanel : public QFrame {
  Q_OBJECT

 public:
  explicit KettoSilksPanel(QWidget* parent);
  // Empty: no picture, no label, the button disabled.
  void Clear();
  // The owner's picture (or a placeholder) under the label; the button only
  // for an owner code above 0.
  void ShowOwner(int ownerCode, const std::string& label);
  // The panel's colour, which the picture's background takes.
  Color PanelColor() const;

  QLabel* picture() const { return picture_; }
  QLabel* ownerLabel() const { return owner_; }
  QToolButton* fetchButton() const { return fetch_; }

 signals:
  // A double click on the picture or the label.
  void doubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* picture_;
  QLabel* owner_;
  QToolButton* fetch_;
};

// Draws the owner's silks into the cell (background `back`) from its left
// edge and gives the x at which the cell's text starts.
int DrawCellSilks(QPainter* p, const QRect& cell, int ownerCode, Color back);

}  // namespace zelq
