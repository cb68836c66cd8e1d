#pragma once
// The racing-silks list "勝負服一覧" (TfmFuku): a small tool window owned by
// the race-video guide, one column per runner with an owner: number,
// silks, jockey, name and a bottom row of mark, popularity or finish. It
// orders by horse number or arrival, mirrors ("逆"), shrinks ("小") and
// fetches the silks again one by one (double click) or all ("全取得").

#include <QWidget>

#include "screens/extras/silks/fuku_list.h"

class QCheckBox;
class QPushButton;
class QTableView;

namespace zelq {

class GridModel;

class TfmFuku : public QWidget {
  Q_OBJECT

 public:
  explicit TfmFuku(QWidget* guide);

  FukuList& list() { return list_; }
  QTableView* grid() const { return dgFuku_; }
  QPushButton* button(const char* name) const;
  QCheckBox* box(const char* name) const;

  // Closes when the list is empty; else sizes the window to its columns.
  void ShowList();
  void dgFukuDblClick(int col);
  void spbDownloadAllFukuClick();
  // Writes [SHOUBUFUKU] back (the guide calls it as it closes).
  void SaveSettings();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Repaint();
  void ApplySize();

  FukuList list_;
  FukuGrid cells_{list_};
  GridModel* model_ = nullptr;
  QTableView* dgFuku_ = nullptr;
  QWidget* buttons_ = nullptr;
};

}  // namespace zelq
