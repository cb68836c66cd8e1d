// The bet entry dialog's amount keypad and list, its mark list, the grid's
// pop-up menu and the preview of the grid's combinations.

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "bets/entry/entry_owner.h"
#include "bets/ticket_mark_picker.h"
#include "bets/ui/entry_grid_view.h"
#include "bets/ui/tfm_dfol.h"
#include "bets/ui/tfm_ent_focus.h"
#include "foundation/mark_colors.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {

// Builds the widgets of the amount step: the second input line, the keypad with its display, the
// amount list with its multipliers, and the allocation rules. Signals are connected before the
// initial states are set, because the handlers also do the first fill and the first enabling.
void TfmEntFocus::BuildAmountPanel() {
  plInput2_ = new QWidget(this);
  plInput2_->setObjectName(QStringLiteral("plInput2"));
  auto* row = new QHBoxLayout(plInput2_);
  row->setContentsMargins(0, 0, 0, 0);
  lbInput2_ = new QLabel(plInput2_);
  lbInput2_->setObjectName(QStringLiteral("lbInput2"));
  edInput2_ = new QLineEdit(plInput2_);
  edInput2_->setObjectName(QStringLiteral("edInput2"));
  row->addWidget(lbInput2_);
  row->addWidget(edInput2_, 1);

  plMain2_ = new QWidget(this);
  plMain2_->setObjectName(QStringLiteral("plMain2"));
  auto* main = new QHBoxLayout(plMain2_);
  main->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  edBuy_ = new QLineEdit(plMain2_);
  edBuy_->setObjectName(QStringLiteral("edBuy"));
  edBuy_->setReadOnly(true);
  edBuy_->setAlignment(Qt::AlignRight);
  QFont big = edBuy_->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  edBuy_->setFont(big);
  left->addWidget(edBuy_);
  auto* pad = new QGridLayout;
  struct Key {
    int tag;
    const char8_t* text;
    int row, col;
  } static constexpr kKeys[] = {{7, u8"7", 0, 0},   {8, u8"8", 0, 1},   {9, u8"9", 0, 2},
                                {4, u8"4", 1, 0},   {5, u8"5", 1, 1},   {6, u8"6", 1, 2},
                                {1, u8"1", 2, 0},   {2, u8"2", 2, 1},   {3, u8"3", 2, 2},
                                {0, u8"0", 3, 0},   {10, u8"00", 3, 1}, {-2, u8"BS", 3, 2},
                                {-1, u8"ｸﾘｱ", 4, 0}};
  for (const Key& k : kKeys) {
    auto* b = new QPushButton(Q(k.text), plMain2_);
    // Negative tags are mapped to positive name suffixes, as 20 - tag: clear (-1) becomes
    // spbNumEnt21 and BS (-2) spbNumEnt22, while 00 keeps its tag 10.
    b->setObjectName(QStringLiteral("spbNumEnt%1").arg(k.tag < 0 ? 20 - k.tag : k.tag));
    b->setProperty("tag", k.tag);
    b->setAutoDefault(false);
    // Without focus or auto-default, a click on the pad leaves the focus where it was and Enter
    // cannot press a pad button by accident.
    b->setFocusPolicy(Qt::NoFocus);
    pad->addWidget(b, k.row, k.col);
    const int tag = k.tag;
    connect(b, &QPushButton::clicked, this, [this, tag] { KeypadPress(tag); });
  }
  left->addLayout(pad);
  main->addLayout(left);

  auto* middle = new QVBoxLayout;
  auto* rates = new QHBoxLayout;
  rateButtons_ = new QButtonGroup(this);
  static constexpr const char8_t* kRates[] = {u8"×1", u8"×10", u8"×100", u8"×1000"};
  static constexpr const char* kRateNames[] = {"spbBuyRate", "spbBuyRate2", "spbBuyRate3",
                                               "spbBuyRate4"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(Q(kRates[i]), plMain2_);
    b->setObjectName(QString::fromLatin1(kRateNames[i]));
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    // The button id is the rate index 0 to 3, the same value kept in settings_.BuyRate and passed
    // to the amount list functions.
    rateButtons_->addButton(b, i);
    rates->addWidget(b);
  }
  middle->addLayout(rates);
  lbxBuyList_ = new QListWidget(plMain2_);
  lbxBuyList_->setObjectName(QStringLiteral("lbxBuyList"));
  lbxBuyList_->setFlow(QListView::TopToBottom);
  lbxBuyList_->setWrapping(true);
  lbxBuyList_->setUniformItemSizes(true);
  lbxBuyList_->setMinimumHeight(180);
  middle->addWidget(lbxBuyList_, 1);
  main->addLayout(middle, 1);
  connect(rateButtons_, &QButtonGroup::idClicked, this, [this](int rate) {
    settings_.BuyRate = rate;
    lbxBuyList_->clear();
    for (int i = 0; i < kAmountListSize; ++i)
      lbxBuyList_->addItem(ToQString(AmountListLabel(i, rate)));
  });
  // setChecked does not emit idClicked, so the signal is emitted by hand to fill the list the
  // first time. BuyRate must be one of the ids 0 to 3, or button() returns null.
  rateButtons_->button(settings_.BuyRate)->setChecked(true);
  emit rateButtons_->idClicked(settings_.BuyRate);
  connect(lbxBuyList_, &QListWidget::itemClicked, this, [this] {
    // The row and the rate together give the amount, so the list labels and this value must use
    // the same rate. The amount goes straight into the keypad's state, and ShowAmount brings the
    // display in line.
    keypad_.Amount = AmountListValue(lbxBuyList_->currentRow(), settings_.BuyRate);
    keypad_.AmountFresh = true;
    ShowAmount();
  });

  rgBuyBox_ = new QGroupBox(Q(u8"資金の自動配分"), plMain2_);
  rgBuyBox_->setObjectName(QStringLiteral("rgBuy"));
  auto* rules = new QVBoxLayout(rgBuyBox_);
  rgBuy_ = new QButtonGroup(this);
  for (int i = 0; i < kAllocationRules; ++i) {
    auto* b = new QRadioButton(ToQString(AllocationRuleName(i)), rgBuyBox_);
    b->setFocusPolicy(Qt::NoFocus);
    rgBuy_->addButton(b, i);
    rules->addWidget(b);
  }
  auto* lbBuyArea = new QLabel(Q(u8"対象"), rgBuyBox_);
  lbBuyArea->setObjectName(QStringLiteral("lbBuyArea"));
  cbBuyArea_ = new QComboBox(rgBuyBox_);
  cbBuyArea_->setObjectName(QStringLiteral("cbBuyArea"));
  for (int i = 0; i < kAllocationScopes; ++i)
    cbBuyArea_->addItem(ToQString(AllocationScopeName(i)));
  rules->addWidget(lbBuyArea);
  rules->addWidget(cbBuyArea_);
  main->addWidget(rgBuyBox_);
  // Changing the rule fires this twice, for the button going off and the one going on, so the
  // checked id is read instead of the arguments. Rule 0 has no scope, and the area choice is
  // greyed for it.
  connect(rgBuy_, &QButtonGroup::idToggled, this, [this, lbBuyArea](int, bool) {
    const bool scoped = rgBuy_->checkedId() > 0;
    cbBuyArea_->setEnabled(scoped);
    lbBuyArea->setEnabled(scoped);
  });
  // Done after the connect so that the handler runs once and disables the area choice at the
  // start.
  rgBuy_->button(0)->setChecked(true);

  plGuide2_ = new QLabel(Q(u8"金額の入力例:  5 (500円)  A+5 (Ａエリアを同利益配分)  "
                           u8"Z#10 (全ての目に総額1000円を均等)  X20 (Ａの払戻しでＢを賄う)"),
                         this);
  plGuide2_->setObjectName(QStringLiteral("plGuide2"));
}

// Pad buttons and typed keys both come through here. The amount lives in keypad_, and the
// read-only line merely displays it.
void TfmEntFocus::KeypadPress(int tag) {
  keypad_.Press(tag);
  ShowAmount();
}

void TfmEntFocus::ShowAmount() {
  edBuy_->setText(ToQString(keypad_.Display()));
  edBuy_->selectAll();
}

// Resets the amount step to the owner's default, or to 0 without an owner. The allocation rule
// returns to 0 as well, so a rule picked for one ticket does not carry over when the owner moves
// to another. The focus goes to the display only in the keypad view.
void TfmEntFocus::LoadAmount() {
  if (Mode != kEntryAmountMode) return;
  rgBuy_->button(0)->setChecked(true);
  keypad_.Load(owner_ != nullptr ? owner_->DefaultAmount() : 0);
  ShowAmount();
  if (EntryView(settings_, Mode) == 0) edBuy_->setFocus();
}

void TfmEntFocus::BuildMarkPanel() {
  plGuide3_ = new QWidget(this);
  plGuide3_->setObjectName(QStringLiteral("plGuide3"));
  auto* layout = new QVBoxLayout(plGuide3_);
  layout->setContentsMargins(0, 0, 0, 0);
  cbxMarkType_ = new QComboBox(plGuide3_);
  cbxMarkType_->setObjectName(QStringLiteral("cbxMarkType"));
  for (const std::string& s : TicketMarkSources()) cbxMarkType_->addItem(ToQString(s));
  // Set before the connect below, so restoring the saved source does not fill the list; FillMarks
  // has to be called separately for that.
  cbxMarkType_->setCurrentIndex(settings_.MarkType);
  lbxFoMark_ = new QListWidget(plGuide3_);
  lbxFoMark_->setObjectName(QStringLiteral("lbxFoMark"));
  lbxFoMark_->setFlow(QListView::LeftToRight);
  lbxFoMark_->setWrapping(true);
  lbxFoMark_->setResizeMode(QListView::Adjust);
  lbxFoMark_->setUniformItemSizes(true);
  lbxFoMark_->setMinimumHeight(120);
  auto* ok = new QPushButton(QStringLiteral("OK"), plGuide3_);
  ok->setObjectName(QStringLiteral("btnOK3"));
  ok->setAutoDefault(false);
  layout->addWidget(cbxMarkType_);
  layout->addWidget(lbxFoMark_, 1);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(cbxMarkType_, &QComboBox::currentIndexChanged, this, [this] { FillMarks(); });
  connect(lbxFoMark_, &QListWidget::itemDoubleClicked, this, [this] { MarkListAccept(); });
  connect(ok, &QPushButton::clicked, this, [this] { MarkListAccept(); });
}

void TfmEntFocus::FillMarks() {
  lbxFoMark_->clear();
  for (const std::string& m : TicketMarkChoices(cbxMarkType_->currentIndex()))
    lbxFoMark_->addItem(ToQString(m));
}

// Double click, the panel's OK and Enter in the list all end here. A selected mark replaces the
// text of the input line; with nothing selected the typed text stands. Either way btnOKClick does
// the accepting, so both kinds of input take one path. The selection is tested because a list can
// have a current item that is not selected.
void TfmEntFocus::MarkListAccept() {
  QListWidgetItem* item = lbxFoMark_->currentItem();
  if (item != nullptr && item->isSelected()) {
    edInput2_->setText(
        ToQString(PickedTicketMark(lbxFoMark_->currentRow(), cbxMarkType_->currentIndex(), {})));
  }
  btnOKClick();
}

void TfmEntFocus::BuildGridMenu() {
  pmEntFo_ = new QMenu(this);
  pmEntFo_->setObjectName(QStringLiteral("pmEntFo"));
  // Wraps a grid command so that the combination count is refreshed after it. The function is
  // captured by copy, since the menu action outlives this call.
  auto act = [this](QMenu* menu, const char8_t* text, const std::function<void()>& f) {
    QAction* a = menu->addAction(Q(text));
    connect(a, &QAction::triggered, this, [this, f] {
      f();
      RefreshCount();
    });
    return a;
  };
  struct RowItem {
    const char8_t* text;
    int tag;
    // Tells how to read the tag, as the two kinds share numbers. For a copy the digits are source
    // and target row, so 21 copies row 2 to row 1, and 14 copies row 1 to both others. For an
    // exchange, 1 swaps rows 1 and 2, 2 swaps rows 1 and 3, and 12 swaps rows 2 and 3.
    bool exchange;
  } static constexpr kRows[] = {
      {u8"１行目と２行目を入れ替える", 1, true},  {u8"１行目と３行目を入れ替える", 2, true},
      {u8"２行目と３行目を入れ替える", 12, true}, {u8"１行目を２行目と３行目にコピー", 14, false},
      {u8"１行目を２行目にコピー", 12, false},    {u8"１行目を３行目にコピー", 13, false},
      {u8"２行目を１行目にコピー", 21, false},    {u8"２行目を３行目にコピー", 23, false},
      {u8"３行目を１行目にコピー", 31, false},    {u8"３行目を２行目にコピー", 32, false}};
  for (const RowItem& r : kRows) {
    const int tag = r.tag;
    const bool exchange = r.exchange;
    act(pmEntFo_, r.text,
        [this, tag, exchange] { exchange ? grid_.ExchangeRows(tag) : grid_.CopyRow(tag); });
    // Tag 12 is also the copy from row 1 to row 2, so the exchange flag is needed to put the
    // separator after the last exchange only.
    if (tag == 12 && exchange) pmEntFo_->addSeparator();
  }
  pmEntFo_->addSeparator();
  act(pmEntFo_, u8"既存の買い目からマークを自動的に設定する", [this] {
    // The second argument sets the two commands apart: 0 here for the existing tickets in general,
    // 8 below for the trifecta ones. Without an owner the grid stays as it is.
    if (owner_ != nullptr) grid_.AutoMark(owner_->OwnerTickets(), 0);
  });
  act(pmEntFo_, u8"既存の３連単の目からマークを自動的に設定する", [this] {
    if (owner_ != nullptr) grid_.AutoMark(owner_->OwnerTickets(), 8);
  });
  pmEntFo_->addSeparator();
  auto setCaption = [](int set) {
    return Q(u8"[馬印") + ToQString(ZenkakuDigits(set)) + QStringLiteral(" : ") +
           ToQString(MarkSymbolText(set)) + QStringLiteral("]");
  };
  static constexpr const char8_t* kMarkRows[] = {
      u8"馬印で１行目をマークする", u8"馬印で２行目をマークする", u8"馬印で３行目をマークする"};
  for (int row = 0; row < 3; ++row) {
    QMenu* sub = pmEntFo_->addMenu(Q(kMarkRows[row]));
    // Rebuilt at each opening, so the captions and the greying of unused mark sets are current.
    // clear() also deletes the old actions, which the menu owns.
    connect(sub, &QMenu::aboutToShow, this, [this, sub, row, setCaption] {
      sub->clear();
      for (int set = 1; set <= 8; ++set) {
        QAction* a = sub->addAction(setCaption(set));
        a->setEnabled(UmaMarkSetInUse(set));
        connect(a, &QAction::triggered, this, [this, row, set] {
          const std::string record =
              RaceKey.empty() ? std::string() : ReadUmaMarkRecord(RaceKey, set);
          // The marks are the 36 bytes from offset 6, so a record needs at least 6 + 36 = 42
          // bytes. A shorter one, or a missing race key, passes an empty string, which also avoids
          // substr throwing on an offset past the end. The row counts from 0 here, unlike the row
          // digits in the tags above.
          grid_.MarkRowFromMarks(row, record.size() >= 42 ? record.substr(6, 36) : std::string());
          RefreshCount();
        });
      }
    });
  }
  QMenu* markSet = pmEntFo_->addMenu(Q(u8"使用する馬印を一時的に変更する"));
  connect(markSet, &QMenu::aboutToShow, this, [this, markSet, setCaption] {
    markSet->clear();
    for (int set = 1; set <= 8; ++set) {
      QAction* a = markSet->addAction(setCaption(set));
      a->setCheckable(true);
      // With HorseMarkSet 0 no entry is checked, as the sets run from 1 to 8.
      a->setChecked(set == HorseMarkSet);
      a->setEnabled(UmaMarkSetInUse(set));
      connect(a, &QAction::triggered, this, [this, set] {
        // Changes this dialog's set only and leaves settings_ alone, which makes the change
        // temporary. The marks are read again before the grid is repainted.
        HorseMarkSet = set;
        ReadHorseMarks();
        dgFo_->update();
      });
    }
  });
  pmEntFo_->addSeparator();
  QAction* waku = pmEntFo_->addAction(Q(u8"馬番を枠色で表示する"));
  waku->setCheckable(true);
  waku->setChecked(settings_.UseWakuColor);
  connect(waku, &QAction::toggled, this, [this](bool on) {
    // The view paints from its own flag, so it is set together with the stored setting.
    dgFo_->UseWakuColor = on;
    settings_.UseWakuColor = on;
    dgFo_->update();
  });
  QAction* setBuy = pmEntFo_->addAction(Q(u8"３連複・３連単は一括購入を既定にする"));
  setBuy->setCheckable(true);
  setBuy->setChecked(settings_.DefSetBuy);
  connect(setBuy, &QAction::toggled, this, [this](bool on) {
    settings_.DefSetBuy = on;
    // The new default also applies at once to the grid being filled in, so the count is redone.
    grid_.SetBuy = on;
    RefreshCount();
  });
}

// Generates the combinations from the grid as it stands and lists them with the odds. A count of 0
// or less shows a message and opens no list.
void TfmEntFocus::Preview() {
  const EntryLines lines = grid_.Generate();
  RefreshCount();
  if (lines.count <= 0) {
    Vlm().messenger().Show(SJ(u8"有効な買い目が作成されません"));
    return;
  }
  ShowCombinationLines(this, lines.lines, Odds);
}

}  // namespace zelq
