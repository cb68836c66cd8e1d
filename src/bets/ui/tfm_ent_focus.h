#pragma once
// The bet entry dialog "買い目入力" (TfmEntFocus, form "fmEntFocus"): one
// ticket row filled field by field (the ticket typed or built on the horse
// grid, its mark, its odds, its amount from a keypad, a list or an
// allocation rule), each accepted input handed to its owner, the bet memo,
// whose answer says how to go on. With MarkPickerOnly it only returns a
// ticket mark (the batch bet list's and the memo's bulk mark commands).
// What it computes is bets/entry/entry_dialog.h and entry_grid.h.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "bets/entry/entry_dialog.h"
#include "bets/entry/entry_grid.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zelq {

class EntryOwner;
class EntryGridView;
struct TOddsData;

class TfmEntFocus : public QDialog {
  Q_OBJECT

 public:
  // FormCreate. `owner` is the bet memo; none in mark-picker use.
  TfmEntFocus(QWidget* parent, EntryOwner* owner);
  ~TfmEntFocus() override;

  // Set by the opener before showing.
  int Mode = kEntryTicketMode;
  bool MarkPickerOnly = false;
  int Runners = 0;
  std::string RaceKey;
  int HorseMarkSet = 1;
  const TOddsData* Odds = nullptr;
  int TicketArea = 0;
  int TicketType = -1;
  std::string TicketMultiSpec;
  std::string Preset;
  // Copies popularity and scratched flags of horses 1..Runners from Odds.
  void CopyHorseStates();

  // The mark accepted in mark-picker use ("!|" for no mark).
  const std::string& ResultMark() const { return resultMark_; }

  EntryGrid& grid() { return grid_; }
  EntryKeypad& keypad() { return keypad_; }
  const EntrySettings& settings() const { return settings_; }

  // btnCancelClick, Esc and F12: closed, the enlargement switches kept.
  void reject() override;
  // btnOKClick: the input of the mode accepted.
  void btnOKClick();
  // spbNumEntClick with the button's tag.
  void KeypadPress(int tag);
  // The keys of the form; true when taken.
  bool FormKeyDown(QKeyEvent* k);

  // Widgets the tests and the walk reach.
  QLineEdit* ticketInput() const { return edFocusInput_; }
  QLineEdit* input2() const { return edInput2_; }
  QLineEdit* amountDisplay() const { return edBuy_; }
  QListWidget* marks() const { return lbxFoMark_; }
  QComboBox* markSource() const { return cbxMarkType_; }
  QListWidget* amountList() const { return lbxBuyList_; }
  QCheckBox* setBuy() const { return cbxSetBuy_; }
  QLabel* countLabel() const { return lbFoCount_; }
  QLabel* guidance() const { return lbFocus_; }
  EntryGridView* gridView() const { return dgFo_; }
  QPushButton* okButton() const { return btnOK_; }
  QMenu* gridMenu() const { return pmEntFo_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTicketPanels();
  void BuildAmountPanel();
  void BuildMarkPanel();
  void BuildBottom();
  void BuildGridMenu();
  void FormShow();
  void ApplyLayout();
  void ApplyEnlargement();
  // rgTypeClick / rgHowToBuyClick: the lists follow the grid model.
  void ShowTypes();
  void ShowMethods();
  void RefreshCount();
  void ReadHorseMarks();
  void LoadAmount();
  void ShowAmount();
  void FillMarks();
  void MarkListAccept();
  // The result of an owner service.
  void AfterResult(int result);
  void StoreSettings();
  int CallKey(int key);
  void Preview();
  void GridChanged();
  std::string GridLinesText();

  EntryOwner* owner_;
  EntryGrid grid_;
  EntryKeypad keypad_;
  EntrySettings settings_;
  std::string resultMark_;
  int scalePercent_ = 100;
  int baseWidth_ = 0;
  bool firstShow_ = true;
  bool typesRestricted_ = false;
  double baseFont_ = 0;

  QWidget *plInput1_ = nullptr, *plMain_ = nullptr, *plGuide1_ = nullptr, *plInput2_ = nullptr;
  QWidget *plMain2_ = nullptr, *plGuide2_ = nullptr, *plGuide3_ = nullptr;
  QLabel *lbBaken_ = nullptr, *lbInput2_ = nullptr, *lbFocus_ = nullptr, *lbFoCount_ = nullptr;
  QLineEdit *edFocusInput_ = nullptr, *edInput2_ = nullptr, *edBuy_ = nullptr;
  QComboBox *cbxArea_ = nullptr, *cbxFocusType_ = nullptr, *cbBuyArea_ = nullptr;
  QComboBox* cbxMarkType_ = nullptr;
  QGroupBox *rgType_ = nullptr, *rgHowToBuy_ = nullptr, *rgBuyBox_ = nullptr;
  QButtonGroup *typeButtons_ = nullptr, *methodButtons_ = nullptr, *rgBuy_ = nullptr;
  QButtonGroup* rateButtons_ = nullptr;
  QCheckBox *cbxMulti_ = nullptr, *cbx12Multi_ = nullptr, *cbx23Multi_ = nullptr;
  QCheckBox *cbxSetBuy_ = nullptr, *ckbLarge1_ = nullptr, *ckbLarge2_ = nullptr;
  EntryGridView* dgFo_ = nullptr;
  QListWidget *lbxBuyList_ = nullptr, *lbxFoMark_ = nullptr;
  QPushButton *btnOK_ = nullptr, *btnCancel_ = nullptr, *spbDispMode0_ = nullptr;
  QPushButton *spbDispMode1_ = nullptr, *sbBackFocus_ = nullptr, *sbNextFocus_ = nullptr;
  QMenu* pmEntFo_ = nullptr;
};

// The dialog in mark mode as a picker; false when cancelled. `horseMarkSet`
// 0 from the batch list.
bool PickTicketMark(QWidget* parent, std::string* mark, int horseMarkSet = 0);

}  // namespace zelq
