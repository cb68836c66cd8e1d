#include "settings/ui/setenv_basic_env_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/setenv_options.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {

BasicEnvPage::BasicEnvPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("BasicEnvPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("基本環境・全般"));
  OptionBindings& b = bindings_;

  QCheckBox* notReold = b.Check(
      "ckbNotReold", QStringLiteral("馬データの再現処理を行わないモードを初期値とする(通常はオフ)"), this);
  notReold->setToolTip(QStringLiteral("過去の出馬表を表示するときに、馬データを当時の状態に戻す処理をしない"));
  layout->addWidget(notReold);
  layout->addWidget(b.Check("ckbDoubleOwner", QStringLiteral("仮想馬主の複数馬主モードを使う(&V)"), this));

  auto* ages = new QGroupBox(QStringLiteral("馬データの検索年齢範囲の初期値/現役馬の年齢範囲(&A)"), this);
  auto* ageRow = new QHBoxLayout(ages);
  udAgeLow_ = new QSpinBox(ages);
  udAgeLow_->setObjectName(QStringLiteral("udAgeLow"));
  udAgeLow_->setRange(2, 99);
  udAgeHigh_ = new QSpinBox(ages);
  udAgeHigh_->setObjectName(QStringLiteral("udAgeHigh"));
  udAgeHigh_->setRange(3, 99);
  ageRow->addWidget(udAgeLow_);
  ageRow->addWidget(new QLabel(QStringLiteral("歳～"), ages));
  ageRow->addWidget(udAgeHigh_);
  ageRow->addWidget(new QLabel(QStringLiteral("歳"), ages));
  ageRow->addStretch(1);
  layout->addWidget(ages);

  layout->addWidget(b.Check("ckbStartUpLog", QStringLiteral("起動時のログを記録する"), this));
  layout->addWidget(b.Check(
      "ckbUseMyEditor", QStringLiteral("外部テキストファイルを開くときに、内蔵の簡易エディタを使う"), this));
  layout->addWidget(b.Check("cbUseKtCrct", QStringLiteral("血統データの補完機能を使う"), this));
  layout->addWidget(b.Check(
      "ckbUseCheckHin",
      QStringLiteral("チェック種牡馬の色分けを繁殖牝馬にも反映させる(色分け機能のみ対応/非サポート機能)"), this));
  layout->addWidget(b.Check(
      "ckbDrnkHighSpeed", QStringLiteral("開催分析・レース集計を常に高速モードにする(通常はオフ)"), this));
  layout->addWidget(
      b.Check("ckb9thKHyo", QStringLiteral("血統表を開くときに、９代血統表を初期値とする"), this));
  layout->addWidget(b.Check(
      "ckbProtectData", QStringLiteral("個人データの一括削除等の実行時に、確認の操作を強化する"), this));
  layout->addWidget(b.Check(
      "ckbOutZenSpace",
      QStringLiteral("出力時に、馬名や騎手名等の後方の全角スペースをなるべく残す(旧互換用)"), this));
  layout->addWidget(b.Check(
      "ckbNoUseFukaTime", QStringLiteral("付加タイムを読み込まない(新しく開く画面から有効)"), this));
  layout->addWidget(b.Check(
      "cbUseExBrScan",
      QStringLiteral("兄弟馬検索時に、別のコードの母もできるだけ検索する (拡張兄弟馬検索)"), this));

  auto* rest = new QGroupBox(
      QStringLiteral("休養期間の定義 (指定した週数以上のレース間隔が空くと休養と判断されます)"), this);
  auto* restGrid = new QGridLayout(rest);
  udYasumiS_ = b.Spin("udYasumiS", 5, 60, rest);
  udYasumiL_ = b.Spin("udYasumiL", 6, 99, rest);
  restGrid->addWidget(new QLabel(QStringLiteral("休養判定　レース間隔"), rest), 0, 0);
  restGrid->addWidget(udYasumiS_, 0, 1);
  restGrid->addWidget(new QLabel(QStringLiteral("週以上　　　　長期休養"), rest), 0, 2);
  restGrid->addWidget(udYasumiL_, 0, 3);
  restGrid->addWidget(new QLabel(QStringLiteral("週以上"), rest), 0, 4);
  auto* spbInitYasumi = new QPushButton(QStringLiteral("初期値に戻す"), rest);
  spbInitYasumi->setObjectName(QStringLiteral("spbInitYasumi"));
  connect(spbInitYasumi, &QPushButton::clicked, this, &BasicEnvPage::spbInitYasumiClick);
  restGrid->addWidget(spbInitYasumi, 0, 5);
  restGrid->setColumnStretch(6, 1);
  restGrid->addWidget(NoteLabel(QStringLiteral("【注意】 変更した場合、各画面を開きなおさないと変更が正しく反映されない場合があります."),
                                rest),
                      1, 0, 1, 7);
  layout->addWidget(rest);
  layout->addStretch(1);
}

void BasicEnvPage::LoadControls() {
  SettingsWork& w = model().work();
  bindings_.Load(w);
  const AgeRange ages = ReadAgeRange(w.MainWindow.WindowFlag);
  udAgeLow_->setValue(ages.low);
  udAgeHigh_->setValue(ages.high);
}

void BasicEnvPage::StoreControls() {
  SettingsWork& w = model().work();
  bindings_.Store(w);
  // Written only when changed: the stored codes of an untouched range stay.
  const AgeRange typed{udAgeLow_->value(), udAgeHigh_->value()};
  const AgeRange stored = ReadAgeRange(w.MainWindow.WindowFlag);
  if (typed.low != stored.low || typed.high != stored.high) WriteAgeRange(w.MainWindow.WindowFlag, typed);
}

void BasicEnvPage::spbInitYasumiClick() {
  udYasumiS_->setValue(kRestWeeksDefault);
  udYasumiL_->setValue(kLongRestWeeksDefault);
}

}  // namespace zelq
