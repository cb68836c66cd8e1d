/*
 * Collects the settings for a bulk change of tickets and hands them to BetMemo, which does the
 * work. The constructor builds two modes, the horse number and the bet type, and touching a
 * control of a mode can select that mode. btnGoClick reads the widgets once, picks ReplaceHorse or
 * ConvertBetType by the checked mode, and closes the dialog unless the horse replacement reports
 * failure. Button ids and combo indexes go to BetMemo as plain numbers, so the order in which the
 * entries are added carries meaning.
 */
#include "screens/betmemo/ui/bet_memo_fo_rep_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/help_key.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kFoRepHelp = 20705;

// Makes a box whose mask takes at most two digits.
QLineEdit* NumberEdit(QWidget* parent, const char* name, const char* text) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setInputMask(QStringLiteral("99"));
  e->setText(QLatin1String(text));
  e->setMaximumWidth(40);
  return e;
}

// "05" gives 5. An emptied box gives 0, since toInt returns 0 for text it cannot read.
int EditNumber(const QLineEdit* e) { return e->text().trimmed().toInt(); }

}  // namespace

TfmFoRep::TfmFoRep(BetMemo& memo, const BetMemo::RepScope& selection, QWidget* parent)
    : QDialog(parent), memo_(memo), scope_(selection) {
  setObjectName(QStringLiteral("fmFoRep"));
  setWindowTitle(Q(u8"買い目置換"));
  SetHelpContext(this, kFoRepHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(Q(u8"買い目の目や券種を一括して置換します(一括購入目は対象外です)"), this));

  auto* areaRow = new QHBoxLayout;
  lbArea_ = new QLabel(Q(u8"置換対象エリア(&A)"), this);
  cbxArea_ = new QComboBox(this);
  cbxArea_->setObjectName(QStringLiteral("cbxArea"));
  // The index of an entry becomes RepScope::areaItem, so the order must match what BetMemo
  // expects: 0 is 全て, 1 to 8 are Ａ to Ｈ, 9 is the mark area, 10 is A+B and 11 is A+B+C.
  for (const char8_t* item : {u8"全て", u8"Ａ", u8"Ｂ", u8"Ｃ", u8"Ｄ", u8"Ｅ", u8"Ｆ", u8"Ｇ",
                              u8"Ｈ", u8"マーク(M)", u8"A+B", u8"A+B+C"})
    cbxArea_->addItem(Q(item));
  cbxArea_->setCurrentIndex(0);
  lbArea_->setBuddy(cbxArea_);
  areaRow->addWidget(lbArea_);
  areaRow->addWidget(cbxArea_, 1);
  layout->addLayout(areaRow);
  // With selected rows the range is already settled, so the label states it and the combo box
  // goes; btnGoClick then ignores the combo's index.
  if (scope_.selection) {
    lbArea_->setText(Q(u8"置換対象エリア　　：　[ 選択範囲 ]"));
    cbxArea_->hide();
  }

  rbNoRep_ = new QRadioButton(Q(u8"馬番の置換(&N)  (枠連の複数頭の枠番は対象外)"), this);
  rbNoRep_->setObjectName(QStringLiteral("rbNoRep"));
  rbNoRep_->setChecked(true);
  layout->addWidget(rbNoRep_);
  auto* numbers = new QHBoxLayout;
  meRepNoS_ = NumberEdit(this, "meRepNoS", "01");
  meRepNoD_ = NumberEdit(this, "meRepNoD", "02");
  numbers->addSpacing(20);
  numbers->addWidget(meRepNoS_);
  numbers->addWidget(new QLabel(Q(u8"→"), this));
  numbers->addWidget(meRepNoD_);
  numbers->addStretch(1);
  layout->addLayout(numbers);

  rbTypeRep_ = new QRadioButton(Q(u8"券種の置換(&B)"), this);
  rbTypeRep_->setObjectName(QStringLiteral("rbTypeRep"));
  layout->addWidget(rbTypeRep_);
  auto* modes = new QGroupBox(this);
  modes->setObjectName(QStringLiteral("rgRepTypeMode"));
  auto* modeGrid = new QGridLayout(modes);
  rgRepTypeMode_ = new QButtonGroup(this);
  // The place in this list is the button id and the number passed to ConvertBetType. A new or
  // moved entry has to be matched there.
  static constexpr const char8_t* kModes[] = {
      u8"馬連→ワイド", u8"ワイド→馬連", u8"馬単→馬連(枠連)",         u8"馬単 表→裏",
      u8"単勝→複勝",   u8"複勝→単勝",   u8"馬連(枠連)→馬単・表・裏", u8"３連複→３連単(ボックス)"};
  for (int i = 0; i < 8; ++i) {
    auto* b = new QRadioButton(Q(kModes[i]), modes);
    rgRepTypeMode_->addButton(b, i);
    // Two columns, filled row by row: id 5 lands in row 2, column 1.
    modeGrid->addWidget(b, i / 2, i % 2);
  }
  rgRepTypeMode_->button(0)->setChecked(true);
  layout->addWidget(modes);
  // The two modes exclude each other outside the conversion list's group.
  auto* modeGroup = new QButtonGroup(this);
  modeGroup->addButton(rbNoRep_);
  modeGroup->addButton(rbTypeRep_);
  // idClicked comes only from a click, so checking a button from code does not switch the mode.
  connect(rgRepTypeMode_, &QButtonGroup::idClicked, this, [this] { rbTypeRep_->setChecked(true); });
  // Selecting text or moving the cursor in this box chooses the horse number mode. The focus test
  // ignores changes that happen while the focus is elsewhere.
  connect(meRepNoS_, &QLineEdit::selectionChanged, this, [this] {
    if (meRepNoS_->hasFocus()) rbNoRep_->setChecked(true);
  });
  connect(meRepNoS_, &QLineEdit::cursorPositionChanged, this, [this] {
    if (meRepNoS_->hasFocus()) rbNoRep_->setChecked(true);
  });

  auto* invalid = new QGroupBox(Q(u8"置換後に無効な目は"), this);
  invalid->setObjectName(QStringLiteral("rgNoRepRes"));
  auto* invalidRow = new QHBoxLayout(invalid);
  rgNoRepRes_ = new QButtonGroup(this);
  // Id 1, 削除する, is what btnGoClick passes on as true; id 0 leaves the tickets that would become
  // invalid as they are.
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(Q(i == 0 ? u8"置換しない" : u8"削除する"), invalid);
    rgNoRepRes_->addButton(b, i);
    invalidRow->addWidget(b);
  }
  rgNoRepRes_->button(0)->setChecked(true);
  layout->addWidget(invalid);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* go = new QPushButton(Q(u8"置換実行"), this);
  go->setObjectName(QStringLiteral("btnGo"));
  go->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* help = new QPushButton(Q(u8"ﾍﾙﾌﾟ(&H)"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  buttons->addWidget(go);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(go, &QPushButton::clicked, this, [this] { btnGoClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kFoRepHelp); });

  // Comes after the last widget is added, because the centring below uses the final size.
  adjustSize();
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TfmFoRep::btnGoClick() {
  BetMemo::RepScope scope = scope_;
  if (!scope.selection) scope.areaItem = cbxArea_->currentIndex();
  if (rbNoRep_->isChecked()) {
    // A false result keeps the dialog open with its entries, so the numbers can be changed and
    // tried again. The type conversion has no such answer and closes the dialog in any case.
    if (!memo_.ReplaceHorse(EditNumber(meRepNoS_), EditNumber(meRepNoD_), scope,
                            rgNoRepRes_->checkedId() == 1))
      return;
  } else {
    memo_.ConvertBetType(rgRepTypeMode_->checkedId(), scope);
  }
  accept();
}

// Reports nothing about the outcome, so the caller has to refresh after it whether or not tickets
// were changed.
void RunTicketReplace(QWidget* owner, BetMemo& memo, const BetMemo::RepScope& selection) {
  TfmFoRep dialog(memo, selection, owner);
  dialog.exec();
}

}  // namespace zelq
