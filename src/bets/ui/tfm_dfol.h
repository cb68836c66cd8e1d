#pragma once
// The combination list "買い目リスト" (TfmDFOL): the single combinations of
// one multi ticket, or of the entry grid's combination lines, with their
// odds, hits and duplicates (bets/entry/combo_list.h).

#include <QDialog>
#include <string>
#include <vector>

#include "bets/entry/combo_list.h"

class QLabel;
class QTableWidget;

namespace zelq {

class TfmDFOL : public QDialog {
  Q_OBJECT

 public:
  explicit TfmDFOL(QWidget* parent);
  ~TfmDFOL() override;
  // FormShow's list, once filled.
  void ShowList();
  ComboList& list() { return list_; }
  QTableWidget* table() const { return dgDfol_; }
  QLabel* countLabel() const { return lbTensu_; }
  QLabel* oddsLabel() const { return lbKitai_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ComboList list_;
  QTableWidget* dgDfol_ = nullptr;
  QLabel *lbTensu_ = nullptr, *lbKitai_ = nullptr, *lbNone_ = nullptr;
};

// The dialog over a memo's multi ticket, and over generated lines.
void ShowTicketCombinations(QWidget* parent, const TFoData& fo, const TOddsData* odds);
void ShowCombinationLines(QWidget* parent, const std::vector<std::string>& lines,
                          const TOddsData* odds);

}  // namespace zelq
