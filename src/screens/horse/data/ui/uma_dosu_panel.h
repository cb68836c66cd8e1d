#pragma once
// The finish-count panel of the horse data window (plDosu), shown on the
// tabs "度数1" to "度数3" in place of the past-run grid: the count grid
// (dgDosuA, six columns in three pairs) painted from the screen's cell
// model, the count buttons "４"/"６", the rate buttons "単"/"連"/"複" and,
// on 度数2 and 度数3, the surface buttons "全"/"芝"/"ダ" (plDosuTD).

#include <QWidget>

class QTableWidget;
class QToolButton;

namespace zelq {

class UmaDataScreen;

class UmaDosuPanel : public QWidget {
  Q_OBJECT

 public:
  UmaDosuPanel(UmaDataScreen& screen, QWidget* parent);

  // Rows, widths, buttons and cells as the screen holds them now.
  void ShowDosu();
  QTableWidget* grid() const { return dgDosuA_; }
  QWidget* surfaceBar() const { return plDosuTD_; }

 private:
  UmaDataScreen& screen_;
  QTableWidget* dgDosuA_ = nullptr;
  QWidget* plDosuTD_ = nullptr;
  QToolButton* count_[2] = {};    // spbDosu4, spbDosu6
  QToolButton* rate_[3] = {};     // spbTanRate, spbRenRate, spbFukuRate
  QToolButton* surface_[3] = {};  // spbDosuA, spbDosuT, spbDosuD
};

}  // namespace zelq
