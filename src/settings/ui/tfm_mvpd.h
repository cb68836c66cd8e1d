#pragma once
// "個人データ移行" (TfmMvpd): the wizard that finds the older edition's
// folder, lets the user tick what to take over and runs it, writing its
// progress into a memo (settings/mvpd_*.h hold the work). Opened modally by
// the main menu's "旧ZELQ個人データの移行" (mmMoveOldMData).

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "settings/mvpd_run.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace zelq {

class PlainTextMemo;

class TfmMvpd : public QDialog {
  Q_OBJECT
 public:
  // 0 start page, 1 selection page, 2 running, 3 finished or stopping.
  enum State { kStart, kSelect, kRunning, kFinished };

  explicit TfmMvpd(QWidget* parent);
  ~TfmMvpd() override;

  void FormShow();
  void ShowDetectedFolder();
  void spbCnfFolderClick();
  void btnNextClick();
  void btnBackClick();
  void spbCheckAllClick();

  State state() const { return state_; }
  const std::string& oldFolder() const { return old_; }
  const AurxMemo& memo() const;
  QLineEdit* folderEdit() const { return edVelmorFolder_; }
  QCheckBox* itemBox(int item) const { return boxes_[item]; }
  QPushButton* nextButton() const { return btnNext_; }

 protected:
  void reject() override;

 private:
  void RunMigration();

  State state_ = kStart;
  bool stop_ = false;
  std::string old_;
  std::unique_ptr<PlainTextMemo> memo_;
  QStackedWidget* pages_ = nullptr;
  QLineEdit* edVelmorFolder_ = nullptr;
  QLabel* lbScanFolderMes_ = nullptr;
  QLabel* lbSource_ = nullptr;
  std::array<QCheckBox*, kMvpdItemCount> boxes_{};
  QPlainTextEdit* memMvpd_ = nullptr;
  QLabel* plSourceFolderName_ = nullptr;
  QLabel* plMes_ = nullptr;
  QPushButton* btnNext_ = nullptr;
  QPushButton* btnBack_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

// TVLM.mmMoveOldMDataClick: the wizard, modally.
void ShowMvpdDialog(QWidget* owner);

// Adds the main menu's command "旧ZELQ個人データの移行" (mmMoveOldMData) to
// "ファイル(&F)".
void RegisterMvpdCommand();

}  // namespace zelq
