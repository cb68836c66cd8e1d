/*
 * Shows the odds sources and the defaults of the bet screens. The check boxes made by Box are kept
 * in boxes_ under their control name, and LoadControls and StoreControls use that name to reach
 * the option in the working copy. The entry items, the area count and the default bet type are
 * kept in Bet.PmemWindowFlag instead. The bet type is written as soon as a menu action is
 * triggered, so StoreControls does not handle it.
 */
#include "settings/ui/setenv_odds_kaime_page.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

#include "foundation/ui/menu_columns.h"
#include "settings/setenv_bet_pages.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_option_widgets.h"

namespace zelq {

OddsKaimePage::OddsKaimePage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("OddsKaimePage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("オッズ・買い目"));
  layout->addWidget(Box("ckbUseKOLOddsY", QStringLiteral("競馬道オンラインの予想オッズを使う(&Y)")));
  layout->addWidget(Box("ckbUseKOLOddsK", QStringLiteral("競馬道オンラインの確定オッズを使う(&K)")));
  layout->addWidget(
      Box("ckbUseCsvOdds", QStringLiteral("ZELQ仕様CSV形式オッズの読み込みを有効にする(&C)")));
  QCheckBox* hyosu = Box("ckbReadHyosu", QStringLiteral("票数から確定オッズを読み込む(&O)"));
  hyosu->setToolTip(QStringLiteral("票数データが登録されている場合、出馬表に票数から計算した確定オッズを表示します"));
  layout->addWidget(hyosu);
  layout->addWidget(Box("ckbDispWideVOdds", QStringLiteral("ワイドオッズデータが無い場合、推定オッズを表示する(&W)")));
  layout->addWidget(Box("ckbDispUTanVOdds", QStringLiteral("馬単オッズデータが無い場合、推定オッズを表示する(&U)")));
  layout->addWidget(Box("ckbNoJraPremium", QStringLiteral("JRAプレミアムを反映しない")));

  auto* items = new QGroupBox(QStringLiteral("買い目横方向入力(行入力)時の入力項目の指定"), this);
  auto* itemRow = new QHBoxLayout(items);
  // These two only show that the items are always part of the input. They are disabled and not
  // entered in boxes_, so they are neither loaded nor stored.
  for (const QString& fixed : {QStringLiteral("購入金額(固定)"), QStringLiteral("買い目(固定)")}) {
    auto* always = new QCheckBox(fixed, items);
    always->setChecked(true);
    always->setEnabled(false);
    itemRow->addWidget(always);
  }
  // Not made with Box, because the two are stored as entry items 0 and 1 of PmemWindowFlag and not
  // under an option name.
  inMark_ = new QCheckBox(QStringLiteral("買い目印"), items);
  inMark_->setObjectName(QStringLiteral("cbPmemDInMark"));
  inOdds_ = new QCheckBox(QStringLiteral("オッズ"), items);
  inOdds_->setObjectName(QStringLiteral("cbPmemDInOdds"));
  itemRow->addWidget(inMark_);
  itemRow->addWidget(inOdds_);
  itemRow->addStretch(1);
  layout->addWidget(items);

  layout->addWidget(Box("cbPmemAutoExpand", QStringLiteral("確定時に一括購入目を自動的に展開する(&E)")));
  layout->addWidget(Box("ckbDefSetBuy", QStringLiteral("買い目テンプレートで、３連複・３連単は一括購入を初期値にする")));
  layout->addWidget(Box("ckbPmemWinMini", QStringLiteral("投票時に本体ウインドウを最小化する")));

  auto* areaRow = new QHBoxLayout;
  areaRow->addWidget(new QLabel(QStringLiteral("買い目画面のエリア数"), this));
  areaCount_ = new QSpinBox(this);
  areaCount_->setObjectName(QStringLiteral("udPmemAreaCount"));
  // The spin box limits later values to this range, so a stored count outside it appears as the
  // nearest limit and is saved as that limit by StoreControls.
  areaCount_->setRange(kAreaCountMin, kAreaCountMax);
  areaRow->addWidget(areaCount_);
  areaRow->addWidget(new QLabel(QStringLiteral("(エリア Ｉ 以降は後方に行くほど機能が制限されます)"), this));
  areaRow->addStretch(1);
  layout->addLayout(areaRow);

  auto* kaimeRow = new QHBoxLayout;
  kaimeRow->addWidget(new QLabel(QStringLiteral("買い目テンプレートの初期の券種・買い方"), this));
  lbDefKaime_ = new QLabel(this);
  lbDefKaime_->setObjectName(QStringLiteral("lbDefKaime"));
  lbDefKaime_->setFrameShape(QFrame::Panel);
  lbDefKaime_->setMinimumWidth(200);
  // A QLabel has no clicked signal, so eventFilter picks up the mouse press.
  lbDefKaime_->installEventFilter(this);
  kaimeRow->addWidget(lbDefKaime_);
  auto* change = new QPushButton(QStringLiteral("変更"), this);
  change->setObjectName(QStringLiteral("spbDefKaime"));
  connect(change, &QPushButton::clicked, this, &OddsKaimePage::spbDefKaimeClick);
  kaimeRow->addWidget(change);
  kaimeRow->addStretch(1);
  layout->addLayout(kaimeRow);

  // The bet types in menu order, in two columns from "馬単(ボックス)".
  pmDefKaime_ = new QMenu(this);
  pmDefKaime_->setObjectName(QStringLiteral("pmDefKaime"));
  // An action group is exclusive by default, which keeps a single tick across both columns.
  auto* group = new QActionGroup(pmDefKaime_);
  const std::vector<QMenu*> columns = AddActionColumns(pmDefKaime_, QStringLiteral("pmDefKaimeColumn"), 2);
  QMenu* column = columns[0];
  // A negative code stands for a separator. newColumn is tested first, so a separator can also
  // open the second column, and the items after it stay there.
  for (const DefKaimeItem& item : DefKaimeItems()) {
    if (item.newColumn) column = columns[1];
    if (item.code < 0) {
      column->addSeparator();
      continue;
    }
    QAction* a = column->addAction(QString::fromUtf8(item.caption));
    a->setCheckable(true);
    a->setData(item.code);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code = item.code] {
      // this-> is required: the constructor's parameter is also called model and hides the method.
      SetDefKaime(this->model().work().Bet.PmemWindowFlag, code);
      ShowDefKaime();
    });
  }

  layout->addWidget(Box("ckbPmemNotInitA", QStringLiteral("買い目の新規作成時に確認をしない")));
  layout->addWidget(Box("ckbMakeFocusLog", QStringLiteral("買い目ごとの送出を記録する")));
  layout->addWidget(Box("ckbFocusLogAll", QStringLiteral("投票を事前に中止したような場合も記録する")));
  QCheckBox* check = Box("ckbCheckBet", QStringLiteral("買い目が投票済みかどうかのチェックを行なう(過去３日以内のレースのみ)"));
  // Only the user's tick says what the check covers.
  connect(check, &QCheckBox::clicked, this, [](bool on) {
    if (on) TellCheckBet();
  });
  layout->addWidget(check);
  layout->addStretch(1);
}

// The control name serves as object name, map key and option name, so it must be unique. A second
// box with the same name would replace the first in boxes_, and the first would no longer be
// loaded or stored.
QCheckBox* OddsKaimePage::Box(const char* control, const QString& caption) {
  auto* box = new QCheckBox(caption, this);
  box->setObjectName(QString::fromLatin1(control));
  boxes_[control] = box;
  return box;
}

void OddsKaimePage::LoadControls() {
  SettingsWork& w = this->model().work();
  for (const auto& [control, box] : boxes_) box->setChecked(BetOptionOn(w, control));
  // Item 0 is the mark and item 1 the odds; StoreControls has to use the same numbers.
  inMark_->setChecked(PmemEntryItem(w.Bet.PmemWindowFlag, 0));
  inOdds_->setChecked(PmemEntryItem(w.Bet.PmemWindowFlag, 1));
  areaCount_->setValue(PmemAreaCount(w.Bet.PmemWindowFlag));
  ShowDefKaime();
}

void OddsKaimePage::StoreControls() {
  SettingsWork& w = this->model().work();
  for (const auto& [control, box] : boxes_) SetBetOptionOn(w, control, box->isChecked());
  // The setters work on the flag in place because it also holds the bet type already chosen from
  // the menu.
  SetPmemEntryItem(w.Bet.PmemWindowFlag, 0, inMark_->isChecked());
  SetPmemEntryItem(w.Bet.PmemWindowFlag, 1, inOdds_->isChecked());
  SetPmemAreaCount(w.Bet.PmemWindowFlag, areaCount_->value());
}

void OddsKaimePage::ShowDefKaime() {
  const DefKaimeItem& shown = ShownDefKaime(this->model().work().Bet.PmemWindowFlag);
  lbDefKaime_->setText(QString::fromUtf8(shown.caption));
  // findChildren searches the submenus as well, so both columns are reached. Actions without a
  // code, such as separators, would read as 0 from toInt, so only checkable ones are compared.
  // setChecked does not emit triggered, so nothing is written back from here.
  for (QAction* a : pmDefKaime_->findChildren<QAction*>()) {
    if (a->isCheckable()) a->setChecked(a->data().toInt() == shown.code);
  }
}

void OddsKaimePage::spbDefKaimeClick() {
  // The menu opens at the label's lower left corner, also when the button was pressed. popup
  // returns at once, and the choice arrives later through the action's triggered signal.
  pmDefKaime_->popup(lbDefKaime_->mapToGlobal(QPoint(0, lbDefKaime_->height())));
}

bool OddsKaimePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbDefKaime_ && event->type() == QEvent::MouseButtonPress) {
    spbDefKaimeClick();
    // Returning true ends the handling of the press; other events go on to the base class.
    return true;
  }
  return SetEnvPage::eventFilter(watched, event);
}

}  // namespace zelq
