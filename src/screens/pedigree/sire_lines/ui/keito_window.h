#pragma once
// TfmDJBE, the sire-line explanation "JRA-VANデータによる血統系統解説": a
// modal, stay-on-top window with the data service's explanation of a
// horse's sire line and the chain of its higher lines, climbed with
// "上位系統へ" and back with "戻る". Its rules are
// screens/pedigree/sire_lines/keito_explain.h.

#include <QDialog>

#include "screens/pedigree/sire_lines/keito_explain.h"

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace zelq {

struct OpenContext;
class ScreenRegistry;

class TfmDJBE : public QDialog {
  Q_OBJECT

 public:
  TfmDJBE(int number, QWidget* parent = nullptr);
  ~TfmDJBE() override;

  const KeitoExplain& explain() const { return explain_; }
  QPlainTextEdit* memo() const { return memBTE_; }
  QLabel* roots() const { return lbRoots_; }
  QLabel* panelCaption() const { return plCaption_; }
  QPushButton* backButton() const { return spbBack_; }
  QPushButton* upButton() const { return spbUpTree_; }
  QButtonGroup* fontGroup() const { return rgFontSize_; }
  int percent() const { return percent_; }

  void spbUpTreeClick();
  void spbBackClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCurrentLine();
  void rgFontSizeClick();
  bool FormKeyDown(QKeyEvent* event);

  KeitoExplain explain_;
  int number_ = 0;
  bool shown_ = false;
  int percent_ = 100;
  double baseFont_ = 0;
  QLabel* lbBTName_ = nullptr;
  QStackedWidget* plMain_ = nullptr;
  QLabel* plCaption_ = nullptr;
  QPlainTextEdit* memBTE_ = nullptr;
  QLabel* lbRoots_ = nullptr;
  QPushButton* spbBack_ = nullptr;
  QPushButton* spbUpTree_ = nullptr;
  QButtonGroup* rgFontSize_ = nullptr;
};

// ShowKeitoExplainReq: the window of a breeding number, modal, owned by
// ctx.owner.
void RegisterDjbeScreens(ScreenRegistry& registry);

}  // namespace zelq
