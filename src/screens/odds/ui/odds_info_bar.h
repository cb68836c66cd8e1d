#pragma once
// The odds window's information: the odds-source label at its top
// (lbOddsSource), the row of share statistics under the grid (lbTShareSD,
// lbRShareSD, sttTanFukuR, lbFuku3Kei and, in developer mode, lbTanOptV),
// and the commands that show where the odds came from, the basic data and
// the win-against-exacta totals.

#include <QObject>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace zelq {

class OddsScreen;

class OddsInfoBar : public QObject {
 public:
  // The caption label is made here; the window places it and the stats row.
  OddsInfoBar(OddsScreen& screen, QWidget* window);
  // "全オッズの情報源の表示" and "基本データの表示" (developer mode only) into
  // `menu`; the hidden "単勝・馬単総の総計" (Alt+Ctrl+T) onto the window.
  void AddMenuItems(QMenu* menu);
  // After every load of odds and every layout: the caption, the statistics
  // and the top-three place share of the current view.
  void Refresh();

  void ShowSourceDialog();
  void ShowBasicData();
  void ShowTanSum();

  QLabel* sourceLabel() const { return lbOddsSource_; }
  QWidget* statsRow() const { return statsRow_; }

 private:
  OddsScreen& screen_;
  QWidget* window_;
  QLabel* lbOddsSource_;
  QWidget* statsRow_;
  QLabel *lbTShareSD_, *lbRShareSD_, *sttTanFukuR_, *lbFuku3Kei_, *lbTanOptV_;
};

}  // namespace zelq
