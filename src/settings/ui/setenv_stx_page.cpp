/*
 * Builds the page for the base time file, the corrected time options and the download server. The
 * radio groups, check boxes and server choice are bound to the working copy, while the file name
 * is copied by hand in LoadControls and StoreControls. The date label is filled in AfterLoad from
 * the running state, not the working copy. Choosing a file or server changes only the controls
 * until StoreControls runs.
 */
#include "settings/ui/setenv_stx_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/str_format.h"
#include "foundation/system_links.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_options.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {

StxModePage::StxModePage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("StxModePage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("基準タイム"));
  OptionBindings& b = bindings_;
  cbxStimeFile_ = NamedFileBox("cbxStimeFile", this);
  auto* group = new BrowseGroup(QStringLiteral("基準タイムファイル(&F)"), cbxStimeFile_, "btnCnfStimeFile",
                                [this] { btnCnfStimeFileClick(); }, this);
  layout->addWidget(group);
  KeepFileHistory(group, cbxStimeFile_, model.vlm().InputFileHistory);

  // The position of an entry is the number stored for the field, so the order of these lists must
  // stay as it is.
  layout->addWidget(b.Radio("rgSTMode", QStringLiteral("補正タイムの指定(&T)"),
                            {QStringLiteral("基準タイム(クラス基準の相対値+距離補正等)"), QStringLiteral("フラットモード"),
                             QStringLiteral("基準タイム:補９(1000万下基準の絶対値+距離補正等)"),
                             QStringLiteral("基準タイム:補９(1000万下基準の絶対値/旧補９互換)")},
                            this));
  layout->addWidget(b.Radio("rgHTColor", QStringLiteral("補正タイム表示色の指定(&C)"),
                            {QStringLiteral("範囲で色分け"), QStringLiteral("グラデーション表示"),
                             QStringLiteral("色を付けない"), QStringLiteral("範囲で色分け(薄色)")},
                            this, 2));
  layout->addWidget(b.Check("ckbAvlFukaTime", QStringLiteral("付加タイムを補正タイムの計算に含める(&F)"), this));
  layout->addWidget(b.Check("ckbMdenKeepSTV", QStringLiteral("出馬表の「色基準」の値を保持する"), this));

  layout->addWidget(NoteLabel(QStringLiteral("基準タイム/アップデート用のダウンロードサーバーの指定   "
                                             "(通常は変更しないで下さい / 初期値[自動] ) "),
                              this));
  auto* serverRow = new QHBoxLayout;
  cbxServerNo_ = new QComboBox(this);
  cbxServerNo_->setObjectName(QStringLiteral("cbxServerNo"));
  // The index is the stored number: "自動" is 0 and the servers are 1 to 3.
  cbxServerNo_->addItems({QStringLiteral("自動"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３")});
  serverRow->addWidget(cbxServerNo_);
  serverRow->addStretch(1);
  layout->addLayout(serverRow);
  // A stored choice above 3 shows "自動" and is stored as 0.
  b.Add([this](SettingsWork& w) { cbxServerNo_->setCurrentIndex(ServerChoice(w)); },
        [this](SettingsWork& w) { SetOptionNumber(w, "cbxServerNo", cbxServerNo_->currentIndex()); });
  // Connected after the items were added, because adding the first one already makes it current
  // and would call the handler.
  connect(cbxServerNo_, &QComboBox::currentIndexChanged, this, &StxModePage::cbxServerNoChange);

  lbStimeDate_ = new QLabel(this);
  lbStimeDate_->setObjectName(QStringLiteral("lbStimeDate"));
  layout->addWidget(lbStimeDate_);
  layout->addWidget(NoteLabel(
      QStringLiteral("(注意)補正タイムの指定を変更した場合には、現在開いている出馬表や成績画面は、開きなおしてください"),
      this));
  layout->addStretch(1);
}

void StxModePage::LoadControls() {
  // The list is filled before the text is set, so the box ends up showing the stored name whatever
  // the filling did to it.
  FillFromHistory(cbxStimeFile_, model().vlm().InputFileHistory);
  cbxStimeFile_->setEditText(ToQString(model().work().Folders.STXFile));
  bindings_.Load(model().work());
}

void StxModePage::AfterLoad() { lbStimeDate_->setText(ToQString(StxDateText(model().vlm().STXDate))); }

void StxModePage::StoreControls() {
  model().work().Folders.STXFile = FromQString(cbxStimeFile_->currentText());
  bindings_.Store(model().work());
}

void StxModePage::btnCnfStimeFileClick() {
  // The box holds a name relative to VelmorDir, so the two are joined before the folder part is
  // taken as the starting folder.
  const std::string start = FolderPart(model().vlm().VelmorDir + FromQString(cbxStimeFile_->currentText()));
  const std::string chosen = SelectFileEx(Utf8ToSjis("基準タイムファイルの選択"), start,
                                          Utf8ToSjis("基準ﾀｲﾑﾌｧｲﾙ(ST*.DAT)|ST*.DAT|全てのﾌｧｲﾙ(*.*)|*.*"), false);
  // Only the name: the file is looked up in the data folder.
  if (!chosen.empty()) cbxStimeFile_->setEditText(ToQString(NamePart(chosen)));
}

void StxModePage::cbxServerNoChange(int choice) {
  // The index is -1 when the box has no current item, and there is no server to look up then.
  // Without DeveloperMode the tooltip is left alone.
  if (!model().vlm().DeveloperMode || choice < 0) return;
  // Above 100 the address of that server itself, whatever is stored.
  cbxServerNo_->setToolTip(ToQString(StrFormat("%1d : ", choice) + GetDownloadServerUrl(100 + choice)));
}

}  // namespace zelq
