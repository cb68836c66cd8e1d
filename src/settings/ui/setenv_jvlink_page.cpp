/*
 * Builds the page for the JRA-VAN registration options and the racing viewer. Each check box is
 * made by Box, which files it in boxes_ under its option name, so loading and storing are plain
 * loops over that map. The viewer's sub-options follow its main switch through
 * EnableViewerOptions. The JV-Link version text stands apart from the options and is read in
 * AfterLoad and again after JV-Link's own settings were opened.
 */
#include "settings/ui/setenv_jvlink_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_jv_pages.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_option_widgets.h"

namespace zelq {

JvLinkPage::JvLinkPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("JvLinkPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("JRA-VANデータ登録"));

  auto* linkRow = new QHBoxLayout;
  auto* setup = new QPushButton(QStringLiteral("&JV-Linkの設定"), this);
  setup->setObjectName(QStringLiteral("spbSetJVLinkEnv"));
  connect(setup, &QPushButton::clicked, this, &JvLinkPage::spbSetJVLinkEnvClick);
  linkRow->addWidget(setup);
  // Stays empty until AfterLoad sets the version text.
  lbJvLink_ = new QLabel(this);
  lbJvLink_->setObjectName(QStringLiteral("lbJvLink"));
  linkRow->addWidget(lbJvLink_, 1);
  layout->addLayout(linkRow);
  layout->addWidget(NoteLabel(QStringLiteral("この設定ウインドウはJV-Linkのものです。"
                                             "JV-Linkのデータ保存先等の設定は変更しないで下さい。"),
                              this));

  layout->addWidget(Box("ckbNoChgBamei", QStringLiteral("馬名変更を通知しない(&B)"), this));
  layout->addWidget(Box("ckbEntRtHyosu", QStringLiteral("速報データの前売り票数データを登録する(&H)"), this));
  layout->addWidget(Box("ckbEntJvKOdds",
                        QStringLiteral("確定オッズデータを蓄積する(ZELQでは利用していません)"),
                        this));
  layout->addWidget(Box("ckbEntRtMining", QStringLiteral("開催情報取得時に速報マイニング予想も取得する"), this));
  layout->addWidget(Box("ckbAutoDlCSID",
                        QStringLiteral("コース図解説データが無い場合には、自動的に最新データをダウンロードする"), this));

  auto* skip = new QGroupBox(QStringLiteral("登録しないデータの指定(&U) "), this);
  auto* skipColumn = new QVBoxLayout(skip);
  skipColumn->addWidget(Box("ckbEntJvNoHanro", QStringLiteral("坂路調教データ"), skip));
  skipColumn->addWidget(Box("ckbEntJvNoSanku", QStringLiteral("産駒データ(馬名登録前の馬データ)"), skip));
  skipColumn->addWidget(Box("ckbEntJvNoSale", QStringLiteral("競走馬市場取引価格データ"), skip));
  skipColumn->addWidget(Box("ckbEntJvNoYurai", QStringLiteral("馬名の意味由来データ"), skip));
  skipColumn->addWidget(Box("ckbEntJvNoKettoT", QStringLiteral("血統系統解説データ"), skip));
  layout->addWidget(skip);

  gbRv_ = new QGroupBox(QStringLiteral("レーシングビュアー"), this);
  gbRv_->setObjectName(QStringLiteral("gbRv"));
  auto* rv = new QVBoxLayout(gbRv_);
  QCheckBox* use = Box("ckbJvUseRV", QStringLiteral("JV-Link レーシングビュアー機能を使う(&V)"), gbRv_);
  // Makes the three boxes below follow each change of the switch.
  connect(use, &QCheckBox::toggled, this, &JvLinkPage::EnableViewerOptions);
  rv->addWidget(use);
  rv->addWidget(Box("ckbJvRvHigh", QStringLiteral("高解像度を優先して再生する"), gbRv_));
  rv->addWidget(Box("ckbJvRvGuide", QStringLiteral("映像ガイドウインドウを表示する(レース映像時)"), gbRv_));
  rv->addWidget(Box("ckbJvRvGuideP", QStringLiteral("映像ガイドウインドウを表示する(ﾊﾟﾄﾞｯｸ映像時)"), gbRv_));
  layout->addWidget(gbRv_);
  // Notice and viewer box both sit in the layout; LoadControls decides which of them is visible.
  plNotRv_ = new QLabel(
      QStringLiteral("このZELQでは、レーシングビュアーの連携機能は利用できません"), this);
  plNotRv_->setObjectName(QStringLiteral("plNotRv"));
  layout->addWidget(plNotRv_);
  layout->addStretch(1);
}

// The control name serves three times: as object name, as key in boxes_ and as the option name for
// EntdOptionOn and SetEntdOptionOn. It must be unique, since a second box of the same name would
// replace the first in the map, and the first would no longer be loaded or stored.
QCheckBox* JvLinkPage::Box(const char* control, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(control));
  boxes_[control] = box;
  return box;
}

// Only greys the options out and leaves their ticks alone, so they return unchanged when the
// viewer is switched on again. The names must match those given to Box exactly, because operator[]
// on the map adds a null entry for an unknown key.
void JvLinkPage::EnableViewerOptions() {
  const bool on = boxes_["ckbJvUseRV"]->isChecked();
  for (const char* option : {"ckbJvRvHigh", "ckbJvRvGuide", "ckbJvRvGuideP"}) boxes_[option]->setEnabled(on);
}

void JvLinkPage::LoadControls() {
  SettingsWork& w = model().work();
  for (const auto& [control, box] : boxes_) box->setChecked(EntdOptionOn(w, control));
  // A new check box is off, so loading an option that is also off emits no toggled signal. Without
  // this call the sub-options would then stay enabled.
  EnableViewerOptions();
  // The viewer goes with the online links of the command line.
  const bool links = !model().vlm().NoOnlineBetting;
  gbRv_->setVisible(links);
  plNotRv_->setVisible(!links);
}

// Kept out of LoadControls, so loading the options does not itself query the version.
void JvLinkPage::AfterLoad() { lbJvLink_->setText(ToQString(JvLinkVersionText())); }

void JvLinkPage::StoreControls() {
  SettingsWork& w = model().work();
  // Covers disabled and hidden boxes too: their ticks were loaded with the rest, so a viewer
  // option survives a save while the viewer box is hidden.
  for (const auto& [control, box] : boxes_) SetEntdOptionOn(w, control, box->isChecked());
}

// SetJvLinkEnv gets a callback for choosing a folder and the working copy. The callback returns
// false on an empty choice and leaves folder as it was; otherwise it replaces folder and returns
// true.
void JvLinkPage::spbSetJVLinkEnvClick() {
  SetJvLinkEnv(
      [](std::string& folder) {
        const std::string chosen = SelectFolder(folder, SJ(u8"JV-Linkのフォルダの選択"));
        if (chosen.empty()) return false;
        folder = chosen;
        return true;
      },
      &model().work());
  // Runs whatever the outcome of the call above, so the label shows the version text as it is now.
  lbJvLink_->setText(ToQString(JvLinkVersionText()));
}

}  // namespace zelq
