#pragma once
// "馬データ戦歴インデックスの検査" (TfmAURX): the maintenance dialog over the
// race-history indexes: size report, index check, rebuild, local-results
// survey and repair code (settings/aurx_*.h hold the work). Opened modally
// by the main menu's "馬データ戦歴インデックスの検査" (mmAURX), which is
// refused while a child window is open.

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zelq {

class AurxMemo;

class TfmAURX : public QDialog {
  Q_OBJECT
 public:
  explicit TfmAURX(QWidget* parent);
  ~TfmAURX() override;

  void spbScanFileSizeClick();
  void spbCheckIndexClick();
  void spbAutoRepareClick();
  void spbRepareCodeClick();
  // Tag 0 every month, 1 the year totals only.
  void pmScanLoSeiClick(int tag);
  void edAgeLowChange();

  const AurxMemo& memo() const;
  QPlainTextEdit* memoView() const { return meAURX_; }
  QSpinBox* ageLow() const { return udAgeLow_; }
  QSpinBox* ageHigh() const { return udAgeHigh_; }
  QLabel* rangeLabel() const { return lbSeiRange_; }
  QCheckBox* notDeleteBox() const { return ckbNotDelete_; }

 protected:
  void done(int result) override;

 private:
  class MemoView;
  void SetLarge(bool on);

  std::unique_ptr<MemoView> memo_;
  QSpinBox* udAgeLow_ = nullptr;
  QSpinBox* udAgeHigh_ = nullptr;
  QLabel* lbSeiRange_ = nullptr;
  QLabel* lbFileName_ = nullptr;
  QProgressBar* pbFile_ = nullptr;
  QPlainTextEdit* meAURX_ = nullptr;
  QCheckBox* ckbNotDelete_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  QMenu* selMenu_ = nullptr;
  int percent_ = 100;
  qreal baseFont_ = 0;
};

// TVLM.mmAURXClick: refused while child windows are open (Ctrl passes);
// else the dialog, modally.
void ShowAurxDialog(QWidget* owner);

// Adds the main menu's command "馬データ戦歴インデックスの検査" (mmAURX) to
// "データ登録(&D)".
void RegisterAurxCommand();

}  // namespace zelq
