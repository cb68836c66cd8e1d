#pragma once
// The silks page of the race card's bottom area: the grid dgFuku (one column
// per runner: number, silks, jockey, name, mark or popularity) with the
// buttons "全取得", "×", "印", "人気" and the check boxes "逆" and "小". The
// look of every cell comes from the core (card/card_silks_panel.h); this widget paints
// it and loads the silks pictures.

#include <QWidget>

#include <functional>

#include "screens/racecard/card/card_silks_panel.h"

class QCheckBox;
class QPainter;
class QPushButton;
class QRect;
class QRadioButton;
class QTableView;

namespace zelq {

class RaceCard;
class GridModel;
struct FukuCell;

// One cell of a silks grid (the race card's or the results window's): its
// text and colours, with the owner's picture over it when it asks for one.
void PaintFukuCell(QPainter& painter, const QRect& rect, const FukuCell& cell, bool focusFrame);

class SilksPanelView : public QWidget {
 public:
  SilksPanelView(RaceCard& card, QWidget* parent = nullptr);

  // The runner count changed (a load): columns and sizes again.
  void Reload();
  // `TMden.SizeFukuGrid`: sizes by "小".
  void SizeFukuGrid();
  // Called after "全取得" (the card repaints its grids) and by "×".
  std::function<void()> onDownloaded, onClose;
  // Double click on the owner's or the jockey's cells.
  std::function<void(int ownerCode)> openOwner;
  std::function<void(int runnerIndex)> openJockey;

  QTableView* grid() const { return dgFuku_; }
  QCheckBox* reverseBox() const { return cbRevOrder_; }
  QCheckBox* smallBox() const { return cbFukuMini_; }
  QRadioButton* popularityButton() const { return rbNinki_; }

  bool reverse() const;
  bool popularity() const;

 private:
  void DownloadAll();
  void DoubleClicked(int col, int row);

  RaceCard& card_;
  SilksPanelGrid cells_{card_};
  GridModel* model_;
  QTableView* dgFuku_;
  QPushButton *spbDownloadAllFuku_, *spbClose_;
  QRadioButton *rbMark_, *rbNinki_;
  QCheckBox *cbRevOrder_, *cbFukuMini_;
};

}  // namespace zelq
