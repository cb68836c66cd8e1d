#pragma once
// Page 22 "騎手・調教師の設定" of "環境設定": the affiliation text colours
// with their samples and resets, the owner-drawn list of the twelve check
// types (lbxCheckKC) with its previews and samples, the two colouring
// switches and the two master options, which stay while a screen is open.
// The colours are edited in the working copy; the rules are in
// settings/setenv_kc_page.h.

#include <array>

#include "settings/setenv_kc_page.h"
#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zelq {

class KCPage : public SetEnvPage {
 public:
  KCPage(SetEnvModel& model, QWidget* parent);
  ~KCPage() override;
  void LoadControls() override;
  void StoreControls() override;
  void Prepare() override;
  void Rescale(int from, int to) override;

  QListWidget* typeList() const { return lbxCheckKC_; }
  // The type row selected, -1 when none.
  int selectedType() const;
  // The colour of type index i (0..11) and of an affiliation as edited.
  int TypeColor(int index);
  int AffiliationColorOf(KCAffiliation a);
  int scalePercent() { return model().scalePercent(); }

  // "背景色変更" (and a double click), "コード", "初期色へ戻す", "現在色へ戻す".
  void ChangeTypeColor();
  void InputTypeCode();
  void ResetTypeToInitial();
  void ResetTypeToCurrent();

 private:
  void SetTypeColor(int color);
  void ChangeAffiliation(KCAffiliation a);
  void ShowSelection();
  void PaintAffiliations();
  void ShowBusy(const QString& text);

  OptionBindings bindings_;
  QListWidget* lbxCheckKC_ = nullptr;
  std::array<QLabel*, 4> samples_{};   // sttMiho, sttRitto, sttOther, sttUnknown
  std::array<QLabel*, 3> previews_{};  // the names in the Miho, Ritto and other colours
  QLabel* lbCheckKCTypeNo_ = nullptr;
  QLabel* stInitColor_ = nullptr;
  QLabel* stNowColor_ = nullptr;
  std::array<QPushButton*, 4> typeButtons_{};
  QButtonGroup* baseData_ = nullptr;
  QCheckBox* kisiInitial_ = nullptr;
  QLabel* plRestruct_ = nullptr;
};

}  // namespace zelq
