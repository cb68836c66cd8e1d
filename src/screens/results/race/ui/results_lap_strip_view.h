#pragma once
// LapStripView: the results window's lap strip (pbLap), drawing the pieces
// the core gives with their colours and taking the width of what it drew.

#include <QWidget>

#include <vector>

#include "screens/results/race/results_header.h"

namespace zelq {

class LapStripView : public QWidget {
 public:
  explicit LapStripView(QWidget* parent = nullptr);
  void SetPieces(std::vector<LapPiece> pieces);
  const std::vector<LapPiece>& pieces() const { return pieces_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<LapPiece> pieces_;
};

}  // namespace zelq
