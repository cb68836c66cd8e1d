#pragma once
// "基準タイム処理" (TfmDSTX): the year list and the buttons of the
// standard-time operations; the work is StxProcessing
// (settings/stx_processing.h).

#include <QDialog>

#include "settings/stx_processing.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace zelq {

class TfmDSTX : public QDialog {
  Q_OBJECT
 public:
  explicit TfmDSTX(QWidget* parent);
  ~TfmDSTX() override;

  StxProcessing& model() { return model_; }
  // The list shown again from the model.
  void ShowYearList();

  // The widgets a test looks at.
  QListWidget* yearList() const { return clbDSTX_; }
  QCheckBox* allYearsBox() const { return cbEntryAllYear_; }
  QCheckBox* emptyYearsBox() const { return ckbNoData_; }
  QCheckBox* largeBox() const { return ckbLarge_; }
  QLabel* fileLabel() const { return lbSTXFName_; }
  QMenu* csvMenu() const { return pmOutCsv_; }
  QPushButton* button(const char* name) const;

 protected:
  void done(int result) override;

 private:
  void LoadYearList();
  void spbOutCsvClick();
  void ckbLargeClick(bool on);
  void btnHelpClick();
  // Runs an operation of the model and shows its year list afterwards.
  template <typename Op>
  void Run(Op op);

  StxProcessing model_;
  int percent_ = 100;
  qreal baseFont_ = 0;
  bool filling_ = false;
  QListWidget* clbDSTX_ = nullptr;
  QCheckBox* cbEntryAllYear_ = nullptr;
  QCheckBox* ckbNoData_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  QLabel* lbSTXFName_ = nullptr;
  QPushButton* spbOutCsv_ = nullptr;
  QMenu* pmOutCsv_ = nullptr;
};

// TVLM.mmOpenDSTXClick: the dialog, modally.
void ShowStxDialog(QWidget* owner);

// Adds the main menu's command "基準タイム処理" (mmOpenDSTX) to Commands().
void RegisterStxCommand();

}  // namespace zelq
