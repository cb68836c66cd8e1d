#pragma once
// TfmUage, the registered-horse counts "登録馬・世代別登録頭数一覧": a modal
// dialog with the counts of every birth year, as counts ("頭数") or as
// shares of the pedigree registrations ("シェア"), and the numbers of the
// other masters below. Its rules are screens/pedigree/registered/uage_counts.h.

#include <QDialog>
#include <array>

#include "screens/pedigree/registered/uage_counts.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace zelq {

struct OpenContext;
class ScreenRegistry;

class TfmUage : public QDialog {
  Q_OBJECT

 public:
  explicit TfmUage(QWidget* parent = nullptr);
  ~TfmUage() override;

  const UageTable& table() const { return table_; }
  QTableWidget* grid() const { return dgUage_; }
  QLabel* totalLabel() const { return lbTousu_; }
  QLabel* masterLabel(int i) const { return masters_[i]; }
  QToolButton* shareButton() const { return spbShare_; }
  QToolButton* countButton() const { return spbTousu_; }
  QCheckBox* largeBox() const { return ckbLarge_; }
  int percent() const { return percent_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void ShowCells();
  void ApplyLayout();

  UageTable table_;
  bool shown_ = false;
  int percent_ = 100;
  double baseFont_ = 0;
  QLabel* lbTousu_ = nullptr;
  QTableWidget* dgUage_ = nullptr;
  QToolButton* spbTousu_ = nullptr;
  QToolButton* spbShare_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  std::array<QLabel*, 5> masters_{};
};

// The dialog, modal, owned by ctx.owner.
void RunUage(const OpenContext& ctx);

// ShowUageReq and the main menu's "世代別登録頭数等一覧".
void RegisterUageScreens(ScreenRegistry& registry);

}  // namespace zelq
