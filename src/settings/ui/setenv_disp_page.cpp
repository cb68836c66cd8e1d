#include "settings/ui/setenv_disp_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "settings/setenv_options.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/tfm_wlist.h"

namespace zelq {

DispModePage::DispModePage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("DispModePage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("画面表示"));
  OptionBindings& b = bindings_;

  FlowLayout* table = WrappingRow(layout, this);
  table->addWidget(
      b.Radio("rgFont", QStringLiteral("表の文字サイズ(&F)"),
              {QStringLiteral("小さい"), QStringLiteral("普通"), QStringLiteral("やや大"),
               QStringLiteral("大きい"), QStringLiteral("極大")},
              this, 5));
  auto* cell = new QGroupBox(QStringLiteral("表項目サイズの微調整(&C)"), this);
  auto* cellRow = new QHBoxLayout(cell);
  QSpinBox* edCellSize = new QSpinBox(cell);
  edCellSize->setObjectName(QStringLiteral("edCellSize"));
  edCellSize->setRange(-9, 99);
  cellRow->addWidget(edCellSize);
  b.Add([edCellSize](SettingsWork& w) { edCellSize->setValue(w.MainWindow.CellSize); },
        [edCellSize](SettingsWork& w) { w.MainWindow.CellSize = edCellSize->value(); });
  table->addWidget(cell);

  stBackColor_ = new ColorSample(this);
  stBackColor_->setObjectName(QStringLiteral("stBackColor"));
  stBackColor2_ = new ColorSample(this);
  stBackColor2_->setObjectName(QStringLiteral("stBackColor2"));
  stBackColor3_ = new ColorSample(this);
  stBackColor3_->setObjectName(QStringLiteral("stBackColor3"));
  FlowLayout* colours = WrappingRow(layout, this);
  colours->addWidget(ColorGroup(QStringLiteral("基本背景色1(表の背景色)の指定"), stBackColor_,
                                "btnCnfColor", "spbInitBackColor", kBackColorDefault, this));
  colours->addWidget(ColorGroup(QStringLiteral("基本背景色2(ストライプ用)の指定"), stBackColor2_,
                                "btnCnfColor2", "spbInitBackColor2", kBackColor2Default, this));
  colours->addWidget(ColorGroup(QStringLiteral("起動画面の背景色"), stBackColor3_, "btnCnfColor3",
                                "spbInitBackColor3", kBackColor3Default, this));

  layout->addWidget(
      b.Check("ckbDispEndMes", QStringLiteral("終了時に確認のメッセージを必ず表示する(&F)"), this));
  auto* tools = new QGroupBox(QStringLiteral("メインツールボタン(&B)"), this);
  auto* toolRow = new QHBoxLayout(tools);
  // The system offers all three looks: none is greyed.
  toolRow->addWidget(b.Check("ckbTlbFlat", QStringLiteral("浮き上がり"), tools));
  toolRow->addWidget(b.Check("ckbTlbShow", QStringLiteral("文字表示"), tools));
  toolRow->addWidget(b.Check("ckbTlbList", QStringLiteral("横表示"), tools));
  toolRow->addStretch(1);
  layout->addWidget(tools);

  FlowLayout* choices = WrappingRow(layout, this);
  choices->addWidget(
      b.Radio("rgShushi", QStringLiteral("収支の色分け(プラス/マイナス)"),
              {QStringLiteral("青/赤"), QStringLiteral("黒/赤"), QStringLiteral("赤/黒"),
               QStringLiteral("赤/緑"), QStringLiteral("赤/青")},
              this, 5));
  choices->addWidget(b.Radio("rgComHintFSize",
                             QStringLiteral("ポップアップヒント表示の有無/文字サイズ"),
                             {QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("やや大"),
                              QStringLiteral("大"), QStringLiteral("表示しない")},
                             this, 5));

  auto* large = new QGroupBox(QStringLiteral("各画面の拡大時の比率(表以外)"), this);
  auto* largeGrid = new QGridLayout(large);
  auto* edlargeRate = new StepLimitedSpin(80, 200, large);
  edlargeRate->setObjectName(QStringLiteral("edlargeRate"));
  b.Add(
      [edlargeRate](SettingsWork& w) { edlargeRate->setValue(OptionNumber(w, "edlargeRate")); },
      [edlargeRate](SettingsWork& w) { SetOptionNumber(w, "edlargeRate", edlargeRate->value()); });
  largeGrid->addWidget(edlargeRate, 0, 0);
  largeGrid->addWidget(new QLabel(QStringLiteral("％"), large), 0, 1);
  largeGrid->addWidget(b.Check("ckbVLMLarge", QStringLiteral("本体のボタン等の拡大"), large), 0, 2);
  auto* spbWinList = new QPushButton(QStringLiteral("全子画面の拡大設定一覧"), large);
  spbWinList->setObjectName(QStringLiteral("spbWinList"));
  connect(spbWinList, &QPushButton::clicked, this, &DispModePage::spbWinListClick);
  largeGrid->addWidget(spbWinList, 0, 3);
  largeGrid->setColumnStretch(4, 1);
  largeGrid->addWidget(
      NoteLabel(QStringLiteral(
                    "【設定可能範囲は "
                    "80～200%】　比率を正しく反映させるためには、各画面を開きなおしてください．"
                    "また、比率によっては、一部の項目等が正常に表示されないケースもあります."),
                large),
      1, 0, 1, 5);
  layout->addWidget(large);
  layout->addStretch(1);
}

void DispModePage::LoadControls() {
  SettingsWork& w = model().work();
  bindings_.Load(w);
  stBackColor_->SetColor(w.MainWindow.BackColor);
  stBackColor2_->SetColor(w.MainWindow.BackColor2);
  stBackColor3_->SetColor(w.MainWindow.BackColor3);
}

void DispModePage::StoreControls() {
  SettingsWork& w = model().work();
  bindings_.Store(w);
  w.MainWindow.BackColor = stBackColor_->color();
  w.MainWindow.BackColor2 = stBackColor2_->color();
  w.MainWindow.BackColor3 = stBackColor3_->color();
}

void DispModePage::spbWinListClick() { RunWinListDialog(kWinListScreenNo, this); }

}  // namespace zelq
