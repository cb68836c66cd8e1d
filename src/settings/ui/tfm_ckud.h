#pragma once
// "更新情報確認" (TfmCKUD): what the download server offers, shown over the
// download list (settings/update_check.h holds the work). Opened modally by
// the main menu's "最新バージョンと提供データ更新の確認" (mmCheckUpdate) and
// the tool button "更新確認"; "半自動バージョンアップ" (mmAutoVersionUp) sits
// beside it in "ヘルプ(&H)". The dialog hands its choice back to the opener
// (settings/update_run.h), which runs nothing it downloads.

#include <QDialog>
#include <array>

#include "settings/update_check.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace zelq {

class TfmCKUD : public QDialog {
  Q_OBJECT
 public:
  explicit TfmCKUD(QWidget* parent);
  ~TfmCKUD() override;

  UpdateCheck& core() { return core_; }
  // Loads the list and lays the panels out (FormShow); the opener calls it
  // before exec().
  void FormShow();
  void ShowUpdateList();

  QScrollArea* listArea() const { return sbList_; }
  QFrame* testPanel() const { return plTest_; }

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct VersionWidgets {
    QFrame* panel = nullptr;
    QLabel* version = nullptr;
    QLabel* message = nullptr;
    QPushButton* button = nullptr;
  };
  struct DataWidgets {
    QFrame* panel = nullptr;
    QLabel* date = nullptr;
    QLabel* title = nullptr;
    QLabel* description = nullptr;
    QLabel* link = nullptr;
    QPushButton* button = nullptr;
  };
  void ShowVersion(const VersionWidgets& w, const UpdateVersionPanel& p, const char* newColour);
  void Choose(bool chosen);
  void ScrollLines(int lines);
  void SetLarge(bool on);

  UpdateCheck core_;
  QScrollArea* sbList_ = nullptr;
  QWidget* list_ = nullptr;
  QLabel* lbNone_ = nullptr;
  QFrame* plRunning_ = nullptr;
  QFrame* plExplain_ = nullptr;
  QLabel* lbRunning_ = nullptr;
  VersionWidgets official_, test_;
  QFrame* plTest_ = nullptr;
  QFrame* plOld_ = nullptr;
  QCheckBox* ckbShowTest_ = nullptr;
  QCheckBox* ckbShowOld_ = nullptr;
  std::array<QPushButton*, kUpdateOldButtons> oldButtons_{};
  std::array<DataWidgets, kUpdateDataPanels> data_{};
  QLabel* lbDate_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  qreal baseFont_ = 0;
};

// The dialog, modally, over the list in the configuration folder; gives
// the choice (empty when nothing is to be done).
UpdateChoice ShowUpdateDialog(QWidget* owner, bool childWindowsOpen);

// Adds "最新バージョンと提供データ更新の確認" (mmCheckUpdate, tool button
// "更新確認") and "半自動バージョンアップ" (mmAutoVersionUp) to "ヘルプ(&H)".
void RegisterUpdateCheckCommands();

}  // namespace zelq
