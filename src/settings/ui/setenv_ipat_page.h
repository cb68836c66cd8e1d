#pragma once
// Page 5 of "環境設定", "IPAT連動機能設定": the three online-betting accounts,
// the account in use and the agreement (settings/setenv_bet_pages.h). The
// controls edit the dialog's copy as they change. Without online betting
// the page shows only its notice.

#include <array>

#include "bets/ipat_accounts.h"
#include "settings/ui/setenv_page.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelq {

class IpatPage : public SetEnvPage {
 public:
  IpatPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void Prepare() override { RefreshCaptions(); }

  // "入力" of account i, and a double click on its PIN box.
  void spbInputPasswordClick(int account);
  // "選択口座名の変更".
  void spbChangeIpatAccountNameClick();
  QWidget* accountPanel() const { return plIpatSet_; }
  QLabel* notice() const { return plNotIpat_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct AccountControls {
    QGroupBox* group = nullptr;
    std::array<QLineEdit*, kIpatAccessCount> edits{};
    QCheckBox* sokuPat = nullptr;
    QCheckBox* payz = nullptr;
    QCheckBox* doujo = nullptr;
  };
  QGroupBox* MakeAccount(int account);
  void RefreshCaptions();
  void ShowAgreement();

  QWidget* plIpatSet_ = nullptr;
  QLabel* plNotIpat_ = nullptr;
  std::array<QRadioButton*, kIpatAccountCount> choices_{};
  std::array<AccountControls, kIpatAccountCount> accounts_{};
  QCheckBox* agreed_ = nullptr;
};

}  // namespace zelq
