/*
 * Builds the page for the IPAT accounts and writes each change straight into the Bet part of the
 * model's working copy, so the page has no StoreControls of its own. The constructor creates and
 * connects the controls without values, and LoadControls later fills them from the copy. From then
 * on the handlers keep the copy current, while RefreshCaptions and ShowAgreement redraw what is
 * derived from it. The PIN takes its own path: the button and the double click both end in
 * spbInputPasswordClick.
 */
#include "settings/ui/setenv_ipat_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bets/ipat_gate.h"
#include "bets/ui/tfm_ent_pas.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_bet_pages.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_option_widgets.h"

namespace zelq {
namespace {

// The controls' names of account A; B and C add "2" and "3".
constexpr const char* kEditNames[kIpatAccessCount] = {"edIpatID", "edIpatKNo", "edIpatPars", "edIpatPassword"};

// The account index counts from 0 but the suffix starts at 2: for "edIpatID", account 0 gives
// "edIpatID", account 1 "edIpatID2" and account 2 "edIpatID3".
QString Numbered(const char* name, int account) {
  return QString::fromLatin1(name) + (account == 0 ? QString() : QString::number(account + 1));
}

}  // namespace

IpatPage::IpatPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("IpatPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("IPAT連動機能設定"));

  plNotIpat_ = new QLabel(QStringLiteral("このZELQでは、IPATの投票機能は利用できません"), this);
  plNotIpat_->setObjectName(QStringLiteral("plNotIpat"));
  plNotIpat_->setAlignment(Qt::AlignCenter);
  layout->addWidget(plNotIpat_, 1);

  plIpatSet_ = new QWidget(this);
  plIpatSet_->setObjectName(QStringLiteral("plIpatSet"));
  auto* set = new QVBoxLayout(plIpatSet_);
  set->setContentsMargins(0, 0, 0, 0);
  set->addWidget(NoteLabel(QStringLiteral("最大で３つIPAT口座を切り換えての利用が可能です"), plIpatSet_));

  auto* choice = new QGroupBox(QStringLiteral("IPAT口座の選択"), plIpatSet_);
  choice->setObjectName(QStringLiteral("rgIpatNo"));
  auto* choiceRow = new QHBoxLayout(choice);
  for (int i = 0; i < kIpatAccountCount; ++i) {
    // Created without text, like the account groups; RefreshCaptions supplies the captions from
    // the account names.
    choices_[i] = new QRadioButton(choice);
    choices_[i]->setObjectName(QStringLiteral("rgIpatNo%1").arg(i));
    connect(choices_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // A switch makes two buttons emit toggled, and only the one that goes on carries the new
      // account number.
      if (on) this->model().work().Bet.IpatNo = i;
    });
    choiceRow->addWidget(choices_[i]);
  }
  auto* rename = new QPushButton(QStringLiteral("選択口座名の変更"), choice);
  rename->setObjectName(QStringLiteral("spbChangeIpatAccountName"));
  connect(rename, &QPushButton::clicked, this, &IpatPage::spbChangeIpatAccountNameClick);
  choiceRow->addStretch(1);
  choiceRow->addWidget(rename);
  set->addWidget(choice);

  set->addWidget(NoteLabel(QStringLiteral("コンピュータのセキュリティ上で問題がある場合には、暗証番号は入力しないで下さい。"
                                          "その場合でも、投票時ごとに入力すれば、投票は可能です。"),
                           plIpatSet_));
  auto* row = new QHBoxLayout;
  for (int i = 0; i < kIpatAccountCount; ++i) row->addWidget(MakeAccount(i));
  set->addLayout(row);
  set->addWidget(NoteLabel(QStringLiteral("即PAT口座の場合には、メインメニューから入出金口座への自動ログインが可能です。"
                                          "また、即PAT口座ではない場合には、ペイジー入金メニューへの自動ログインが可能になります。"
                                          "　JRAダイレクトでは本機能はご利用できません"),
                           plIpatSet_));

  auto* memo = new QPlainTextEdit(plIpatSet_);
  memo->setObjectName(QStringLiteral("memIPAT"));
  memo->setReadOnly(true);
  memo->setPlainText(QStringLiteral(
      "IPAT連動機能は、IPATのサイトで利用者が入力する項目を、このプログラムが代わりに入力するだけの機能です。\n"
      "投票ボタンは、必ず利用者ご自身で押して下さい。\n"
      "すべての操作が正常に行なわれること、及び投票が完了することは保証できません。"));
  memo->setMaximumHeight(80);
  set->addWidget(memo);
  agreed_ = new QCheckBox(QStringLiteral("以上の内容に同意して、IPAT連動機能を利用する"), plIpatSet_);
  agreed_->setObjectName(QStringLiteral("cbAgreedUseIpat"));
  connect(agreed_, &QCheckBox::toggled, this, [this](bool on) {
    this->model().work().Bet.UseIpat = on;
    ShowAgreement();
  });
  set->addWidget(agreed_);
  set->addStretch(1);
  layout->addWidget(plIpatSet_, 1);
}

// Fills accounts_[account] and returns the group for the caller to place. The index f is at once
// the grid row, the position in kEditNames and labels, and the index into Access, so these orders
// must stay the same. The check boxes have the fixed rows 4 to 6 below the edits, which would have
// to move if another access field were added.
QGroupBox* IpatPage::MakeAccount(int account) {
  AccountControls& c = accounts_[account];
  c.group = new QGroupBox(plIpatSet_);
  // Account 0 is passed to get the bare name, and the letter follows: account 1 becomes
  // "gbIpatAccountB".
  c.group->setObjectName(Numbered("gbIpatAccount", 0) + QChar('A' + account));
  auto* grid = new QGridLayout(c.group);
  const QString labels[kIpatAccessCount] = {QStringLiteral("INET-ID"), QStringLiteral("加入者番号"),
                                            QStringLiteral("P-ARS番号"), QStringLiteral("暗証番号")};
  for (int f = 0; f < kIpatAccessCount; ++f) {
    auto* edit = new QLineEdit(c.group);
    edit->setObjectName(Numbered(kEditNames[f], account));
    c.edits[f] = edit;
    grid->addWidget(new QLabel(labels[f], c.group), f, 0);
    grid->addWidget(edit, f, 1);
    if (f == static_cast<int>(IpatAccess::kPin)) {
      // Shown as "*" only, and changed only through the entry dialog.
      edit->setReadOnly(true);
      edit->setEchoMode(QLineEdit::Password);
      edit->setFrame(false);
      edit->setFocusPolicy(Qt::NoFocus);
      // Sends the box's events through eventFilter, which turns a double click into the PIN entry.
      edit->installEventFilter(this);
      auto* enter = new QPushButton(QStringLiteral("入力"), c.group);
      enter->setObjectName(Numbered("spbInputPassword", account));
      connect(enter, &QPushButton::clicked, this, [this, account] { spbInputPasswordClick(account); });
      grid->addWidget(enter, f, 2);
      // Skips the textEdited connection below, so the PIN reaches the copy only through
      // spbInputPasswordClick.
      continue;
    }
    // textEdited is emitted for user input but not for setText, so filling the boxes in
    // LoadControls does not run this handler.
    connect(edit, &QLineEdit::textEdited, this, [this, account, f, edit](const QString& text) {
      BetPagesWork& w = this->model().work().Bet;
      if (f == static_cast<int>(IpatAccess::kKanyuNo)) {
        TypeKanyuNo(w, account, FromQString(text));
        // The flag is read after TypeKanyuNo has taken the number. This step can only tick the
        // box; a flag other than 1 leaves the box as it is.
        if (w.Accounts[account].Settings.IsSokuPat == 1) accounts_[account].sokuPat->setChecked(true);
      } else {
        w.Accounts[account].Access[f] = FromQString(edit->text());
      }
    });
  }
  const QString hint = QStringLiteral("IPATボタンから入出金メニューへの自動ログインができるようになります");
  // Makes one check box bound to an int of the account's settings, chosen by the member pointer.
  // The outer lambda may capture by reference because it is used only within this method; the
  // toggled handler outlives the call and therefore holds account and member by value.
  const auto box = [&](const char* name, const QString& caption, int IpatAccountSettings::*member, int r) {
    auto* check = new QCheckBox(caption, c.group);
    check->setObjectName(Numbered(name, account));
    check->setToolTip(hint);
    connect(check, &QCheckBox::toggled, this,
            [this, account, member](bool on) { this->model().work().Bet.Accounts[account].Settings.*member = on ? 1 : 0; });
    grid->addWidget(check, r, 0, 1, 3);
    return check;
  };
  c.sokuPat = box("ckbIsSokuPat", QStringLiteral("即PAT口座"), &IpatAccountSettings::IsSokuPat, 4);
  c.payz = box("ckbIsPayzy", QStringLiteral("ペイジー入金を利用"), &IpatAccountSettings::UsePayz, 5);
  c.doujo = box("ckbIsDoujo", QStringLiteral("馬券道場メニューを表示"), &IpatAccountSettings::UseDoujyo, 6);
  return c.group;
}

void IpatPage::LoadControls() {
  const BetPagesWork w = this->model().work().Bet;  // the toggles below write into the copy
  for (int i = 0; i < kIpatAccountCount; ++i) {
    const IpatAccountWork& a = w.Accounts[i];
    AccountControls& c = accounts_[i];
    for (int f = 0; f < kIpatAccessCount; ++f) c.edits[f]->setText(ToQString(a.Access[f]));
    c.sokuPat->setChecked(a.Settings.IsSokuPat == 1);
    c.payz->setChecked(a.Settings.UsePayz == 1);
    c.doujo->setChecked(a.Settings.UseDoujyo == 1);
  }
  // Puts back the values as they were before the toggles, which know only 1 and 0. With IsSokuPat
  // at 2 and the box still ticked, setChecked(false) would have stored 0; this line restores the
  // 2.
  this->model().work().Bet = w;
  // IpatNo is used directly as an index here, so it must lie between 0 and kIpatAccountCount - 1.
  choices_[w.IpatNo]->setChecked(true);
  agreed_->setChecked(w.UseIpat);
  // Needed although the toggled handler calls it too: setChecked emits nothing when the box
  // already has that state.
  ShowAgreement();
  RefreshCaptions();
  const bool available = IpatLinkAvailable();
  // Panel and notice get opposite states, so just one of them is shown.
  plIpatSet_->setVisible(available);
  plNotIpat_->setVisible(!available);
}

// Derives the group title, its tooltip and the radio button's caption from the same account name.
// It must run after each change of a name, hence the calls from LoadControls, Prepare and the
// rename handler.
void IpatPage::RefreshCaptions() {
  const BetPagesWork& w = this->model().work().Bet;
  for (int i = 0; i < kIpatAccountCount; ++i) {
    const std::string& name = w.Accounts[i].Settings.Name;
    accounts_[i].group->setTitle(ToQString(IpatGroupCaption(i, name)));
    accounts_[i].group->setToolTip(ToQString(name));
    choices_[i]->setText(ToQString(IpatChoiceCaption(i, name)));
  }
}

// The agreement text is bold as long as the box is not ticked and normal afterwards.
void IpatPage::ShowAgreement() {
  QFont f = agreed_->font();
  f.setBold(!agreed_->isChecked());
  agreed_->setFont(f);
}

// The dialog starts from the present PIN, since text() returns the real characters even in
// password mode. If EnterPin returns false, box and copy both stay as they were.
void IpatPage::spbInputPasswordClick(int account) {
  QLineEdit* box = accounts_[account].edits[static_cast<int>(IpatAccess::kPin)];
  QString pin = box->text();
  if (!EnterPin(this, &pin)) return;
  box->setText(pin);
  // No signal of the PIN box is connected to the copy, so the new value has to be written here as
  // well as into the box.
  this->model().work().Bet.Accounts[account].Access[static_cast<int>(IpatAccess::kPin)] = FromQString(pin);
}

void IpatPage::spbChangeIpatAccountNameClick() {
  // The dialog works on the copy itself; the captions are redrawn only when it reports true.
  if (AskIpatAccountName(this->model().work().Bet)) RefreshCaptions();
}

// Watches the PIN boxes on which MakeAccount installed it. A double click on one of them is
// consumed by returning true; other events go on to the base class.
bool IpatPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < kIpatAccountCount; ++i) {
      if (watched == accounts_[i].edits[static_cast<int>(IpatAccess::kPin)]) {
        spbInputPasswordClick(i);
        return true;
      }
    }
  }
  return SetEnvPage::eventFilter(watched, event);
}

}  // namespace zelq
