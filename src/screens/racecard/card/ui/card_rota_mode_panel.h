#pragma once
// The rotation tabs' panel (plRotaMode): "表示内容" (cbxRota), "項目表示桁数"
// (cbxRotaWidth), "空欄を詰める" (ckbPressRota) and "着順を常に表示"
// (ckbRotaChaku). A change is stored and the columns are built again.

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;

namespace zelq {

class CardRotaModePanel : public QWidget {
 public:
  // `rebuild` is the window's: the columns built again and the grids
  // arranged, unless the card is busy.
  CardRotaModePanel(std::function<void()> rebuild, QWidget* parent);

 private:
  void OptionsChanged();

  std::function<void()> rebuild_;
  QComboBox* cbxRota_;
  QComboBox* cbxRotaWidth_;
  QCheckBox* ckbPressRota_;
  QCheckBox* ckbRotaChaku_;
};

}  // namespace zelq
