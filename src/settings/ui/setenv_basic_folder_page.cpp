#include "settings/ui/setenv_basic_folder_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_folders.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {
namespace {

struct CheckBoxNames {
  const char* group;  // the group box's title, UTF-8
  const char* box;
  const char* button;
};
constexpr CheckBoxNames kCheckBoxes[kCheckFileKinds] = {
    {"チェック馬ファイル(&C)", "cbxCheckUmaFile", "btnCnfCUFile"},
    {"チェック種牡馬ファイル(&S)", "cbxCheckKettoFile", "btnCnfCKFile"},
    {"チェック馬主ファイル(&O)", "cbxCheckOwnerFile", "btnCnfCOFile"},
    {"チェック生産者ファイル(&B)", "cbxCheckBreederFile", "btnCnfCBFile"},
};

// A box of page 1 that follows the data folder (the pages are one dialog).
void Follow(QWidget* dialog, const char* name, const std::optional<std::string>& text) {
  if (!text) return;
  if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name))) edit->setText(ToQString(*text));
}

}  // namespace

BasicFolderPage::BasicFolderPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("BasicFolderPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("基本ファイル・フォルダ"));
  layout->addWidget(new QLabel(
      QStringLiteral("プログラムフォルダ (ZELQがインストールされているフォルダ)"), this));
  edProgramDir_ = NamedEdit("edProgramDir", this);
  edProgramDir_->setReadOnly(true);
  layout->addWidget(edProgramDir_);

  edDataFolder_ = NamedEdit("edDataFolder", this);
  edEntdFolder_ = NamedEdit("edEntdFolder", this);
  edPmemFolder_ = NamedEdit("edPmemFolder", this);
  const struct {
    const char* title;
    QLineEdit* edit;
    const char* button;
    const char* chooser;
  } folders[] = {
      {"データフォルダ(&D)", edDataFolder_, "btnCnfDataFolder", "ZELQ のデータ"},
      {"解凍登録ファイルフォルダ(&R)", edEntdFolder_, "btnCnfEntd", "解凍登録ファイル用の初期"},
      {"買い目ファイルフォルダ(&P)", edPmemFolder_, "btnCnfPmem", "買い目ファイル用"},
  };
  for (const auto& f : folders) {
    layout->addWidget(new BrowseGroup(QString::fromUtf8(f.title), f.edit, f.button,
                                      [this, edit = f.edit, title = f.chooser] { BrowseFolder(edit, title); }, this));
  }
  connect(edDataFolder_, &QLineEdit::textChanged, this, [this] { edDataFolderChange(); });

  for (const CheckFileInfo& info : CheckFileInfos()) {
    const size_t i = static_cast<size_t>(info.kind);
    files_[i] = NamedFileBox(kCheckBoxes[i].box, this);
    auto* group = new BrowseGroup(QString::fromUtf8(kCheckBoxes[i].group), files_[i], kCheckBoxes[i].button,
                                  [this, kind = info.kind] { BrowseCheckFile(kind); }, this);
    layout->addWidget(group);
    KeepFileHistory(group, files_[i], model.vlm().*info.history);
    connect(files_[i], &QComboBox::editTextChanged, this, [this, kind = info.kind] { CheckFileChange(kind); });
  }
  ckbCnv2RelPath_ = new QCheckBox(QStringLiteral("各フォルダパスの指定を相対化して保持する"), this);
  ckbCnv2RelPath_->setObjectName(QStringLiteral("ckbCnv2RelPath"));
  layout->addWidget(ckbCnv2RelPath_);
  layout->addStretch(1);
}

void BasicFolderPage::LoadControls() {
  const SettingsWork& w = model().work();
  edProgramDir_->setText(ToQString(model().vlm().ProgramDir));
  edDataFolder_->setText(ToQString(w.Folders.VelmorDir));
  edEntdFolder_->setText(ToQString(w.Folders.EntdDir));
  edPmemFolder_->setText(ToQString(w.Folders.PmemDir));
  for (const CheckFileInfo& info : CheckFileInfos()) {
    QComboBox* box = files_[static_cast<size_t>(info.kind)];
    FillFromHistory(box, model().vlm().*info.history);
    box->setEditText(ToQString(w.Folders.*info.file));
  }
  ckbCnv2RelPath_->setChecked(w.MainWindow.WindowFlag.IsOn(kRelativeFoldersFlagChar));
}

void BasicFolderPage::StoreControls() {
  SettingsWork& w = model().work();
  w.Folders.VelmorDir = FromQString(edDataFolder_->text());
  w.Folders.EntdDir = FromQString(edEntdFolder_->text());
  w.Folders.PmemDir = FromQString(edPmemFolder_->text());
  for (const CheckFileInfo& info : CheckFileInfos()) {
    w.Folders.*info.file = FromQString(files_[static_cast<size_t>(info.kind)]->currentText());
  }
  w.MainWindow.WindowFlag.SetOn(kRelativeFoldersFlagChar, ckbCnv2RelPath_->isChecked());
}

void BasicFolderPage::edDataFolderChange() {
  const DataFolderFollowers f = SuggestDataFolderFollowers(model().vlm(), FromQString(edDataFolder_->text()));
  if (f.pmem) edPmemFolder_->setText(ToQString(*f.pmem));
  QWidget* dialog = window();
  Follow(dialog, "edTextInFolder", f.textIn);
  Follow(dialog, "edTextOutFolder", f.textOut);
  Follow(dialog, "edMediaDataFolder", f.exData);
}

void BasicFolderPage::BrowseFolder(QLineEdit* edit, const char* title) {
  const std::string now = FromQString(edit->text());
  const std::string chosen = SelectFolder(now, Utf8ToSjis(title));
  if (chosen != now) edit->setText(ToQString(chosen));
}

void BasicFolderPage::BrowseCheckFile(CheckFileKind kind) {
  QComboBox* box = files_[static_cast<size_t>(kind)];
  const std::string chosen = SelectFileEx(Utf8ToSjis(CheckFileInfoOf(kind).chooserTitle),
                                          FolderPart(FromQString(box->currentText())),
                                          Utf8ToSjis(kCheckFileFilter), false);
  // The box's change handler checks the name chosen.
  if (!chosen.empty()) box->setEditText(ToQString(chosen));
}

void BasicFolderPage::CheckFileChange(CheckFileKind kind) {
  if (guarding_) return;
  QComboBox* box = files_[static_cast<size_t>(kind)];
  const std::string text = FromQString(box->currentText());
  const std::string current = model().vlm().*CheckFileInfoOf(kind).file;
  const std::string kept = GuardCheckFileText(text, kind, current);
  if (kept == text) return;
  guarding_ = true;
  box->setEditText(ToQString(kept));
  guarding_ = false;
}

}  // namespace zelq
