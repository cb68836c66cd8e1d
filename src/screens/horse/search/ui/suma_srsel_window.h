#pragma once
// TfmSRSel: the load condition dialog "馬データ検索・馬データ読み込み条件の指定"
// of the horse search window. It shows the window's TSelData when shown and
// writes every control back into it when closed by "読込実行" (accepted);
// "ｷｬﾝｾﾙ", Esc and the keypad's "/" close it without a change.

#include <QDialog>

#include <array>
#include <string>

#include "screens/horse/search/suma_load_cond.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelq {

class TfmSRSel : public QDialog {
  Q_OBJECT

 public:
  // `enlarged`: "拡大" at the start (WindowFlag position 16 of the window).
  TfmSRSel(TSelData& cond, bool enlarged, QWidget* parent = nullptr);
  ~TfmSRSel() override;

  void CondToDialog();
  void DialogToCond();
  void UpdateCheckTypeLabels();
  void UpdateRangeLabels();
  bool enlarged() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A double click on a check-type label chooses its type as "指定" does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A name combo box with its "完全一致" box (none for owner, breeder, trainer).
  struct NameBox {
    QComboBox* box = nullptr;
    QCheckBox* exact = nullptr;
  };
  // A check-type label with its "同色も" box and the type it shows (t + 1).
  struct TypeLabel {
    QLabel* label = nullptr;
    QCheckBox* sameColour = nullptr;
    uint8_t type = 0;
  };

 public:
  enum Names { kBamei, kKettoF, kKettoM, kKettoMF, kKettoMM, kKettoMMF, kKettoFMF, kKetto3F, kKetto3M,
               kUmanushi, kSeisan, kChokyo, kNameCount };

 private:
  enum Types { kCKF, kCKMF, kCKMMF, kCKFMF, kCOF, kCBF, kTypeCount };

  void Build();
  void ChooseType(int which);
  void ChooseRange(int& low, int& high, const char8_t* prompt);
  void Rescale();
  void PushHistories();

  TSelData& cond_;
  std::array<NameBox, kNameCount> names_{};
  std::array<TypeLabel, kTypeCount> types_{};
  QButtonGroup *side3F_, *side3M_, *symbol_;
  QLineEdit *birthPlace_, *rawData_, *fromDate_, *toDate_, *market_;
  QCheckBox *south_, *sexM_, *sexF_, *sexS_, *zai_, *del_, *unraced_, *outMaruchi_, *outKakuchi_, *comment_,
      *seri_, *seri2_, *large_;
  QComboBox *coat_, *month_, *day_, *dateKind_;
  QSpinBox *ageLow_, *ageHigh_, *rawPos_;
  QLabel *earnedLabel_, *prizeLabel_, *priceLabel_, *marketLabel_;
  QPushButton *priceButton_;
  // The ranges while the dialog is open.
  int earnedLow_ = 0, earnedHigh_ = 0, prizeLow_ = 0, prizeHigh_ = 0, priceLow_ = 0, priceHigh_ = 0;
  double basePointSize_ = 9;
};

// "馬データ検索・馬データ読み込み条件の指定"
QString SRSelCaption();

}  // namespace zelq
