#pragma once
// The settings dialog "環境設定" (TfmSEnv): the page tree on the left, the
// pages on the right without tabs, "OK", "ｷｬﾝｾﾙ", "ﾍﾙﾌﾟ(&H)" and "拡大" below.
// Enter anywhere moves the focus to "OK" without applying; F1 is the help
// button. The model does the work (settings/setenv_model.h).

#include <QDialog>
#include <QSize>
#include <array>

#include "settings/setenv_model.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelq {

class SetEnvPage;

class TfmSEnv : public QDialog {
  Q_OBJECT

 public:
  TfmSEnv(SetEnvModel& model, QWidget* parent);
  ~TfmSEnv() override;

  void OpenAtPage(int page, bool showTree);

  // The page widget, or null for a page not built yet.
  SetEnvPage* page(int index) const { return pages_[index]; }
  QTreeWidget* tree() const { return tree_; }
  QWidget* menuPanel() const { return plMenu_; }
  QStackedWidget* pages() const { return pcSetEnv_; }
  QPushButton* okButton() const { return btnOK_; }
  QCheckBox* largeBox() const { return ckbLarge_; }
  SetEnvModel& model() { return model_; }

  void btnOKClick();
  void btnHelpClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildTree();
  void SyncTree();
  void tvSetEnvClick(QTreeWidgetItem* item);
  void ckbLargeClick(bool ticked);
  void Rescale(int from, int to);
  // Widens and heightens the dialog so that the page shows whole, as far as
  // the screen's available area has room; it never shrinks.
  void FitPage(int page);

  SetEnvModel& model_;
  QWidget* plMenu_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QStackedWidget* pcSetEnv_ = nullptr;
  std::array<SetEnvPage*, kSetEnvPageCount> pages_{};
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnHelp_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  qreal baseFontSize_ = 0;
  QSize unscaled_;  // the size at 100%, kept while enlarged, so it comes back whole
  bool syncing_ = false;
};

// The opener's whole run: the dialog at the page, modal, then the closing
// work. The page it was left at.
int RunSetEnvDialog(QWidget* owner, int page, bool showTree);

}  // namespace zelq
