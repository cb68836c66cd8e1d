#pragma once
// TfmSrInput: the condition search dialog "検索条件の設定" of the horse search
// window. It works on a working copy of the window's TSearchData; "検索実行"
// writes the controls into the copy and the copy into the window's record
// (accepted); "ｷｬﾝｾﾙ", Esc and the keypad's "/" leave the record unchanged.
// A number box that holds no whole number keeps the dialog open.

#include <QDialog>

#include <array>
#include <string>

#include "screens/horse/search/suma_search.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zelq {

class TfmSrInput : public QDialog {
  Q_OBJECT

 public:
  // `enlarged`: "拡大" at the start (WindowFlag position 17 of the window).
  TfmSrInput(TSearchData& data, bool enlarged, QWidget* parent = nullptr);
  ~TfmSrInput() override;

  void SearchDataToDialog();
  // False (the copy partly written) when a number box holds no whole number.
  bool DialogToSearchData();
  // "検索実行": the record takes the copy and the dialog closes.
  void btSearchClick();
  const TSearchData& workingCopy() const { return work_; }
  bool enlarged() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The Down key in the trainer box opens its list.
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // The name boxes, in their rows; their histories follow them.
  enum Names { kBamei, kKettoF, kKettoM, kKettoMF, kUmanushi, kSeisan, kChokyo, kNameCount };

 private:
  void Build();
  void Rescale();
  void PushHistories();

  TSearchData& data_;
  TSearchData work_;
  std::array<QComboBox*, kNameCount> names_{};
  QComboBox *coat_, *month_, *comm_;
  QLineEdit *earnedLow_, *earnedHigh_, *prizeLow_, *prizeHigh_, *ageLow_, *ageHigh_, *winLow_, *winHigh_,
      *careerLow_, *careerHigh_;
  std::array<QCheckBox*, 3> sexes_{};
  std::array<QCheckBox*, 4> areas_{};
  std::array<QCheckBox*, 8> symbols_{};
  std::array<QCheckBox*, 3> statuses_{};
  QCheckBox *unraced_, *useCase_, *useRe_, *large_;
  QButtonGroup *scope_, *action_;
  double basePointSize_ = 9;
};

// "検索条件の設定"
QString SrInputCaption();

}  // namespace zelq
