/*
 * Edits four folders and two file name templates held in model().work().Folders. One table drives
 * the folder groups, each with a browse button that writes only into its own edit; the model gets
 * the texts when StoreControls runs.
 */
#include "settings/ui/setenv_io_folder_page.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {
namespace {

// Opens the folder chooser at the edit's present text and changes the edit only if another folder
// comes back. The title is a UTF-8 literal and is converted to Shift_JIS for SelectFolder.
void BrowseInto(QLineEdit* edit, const char* title) {
  const std::string now = FromQString(edit->text());
  const std::string chosen = SelectFolder(now, Utf8ToSjis(title));
  if (chosen != now) edit->setText(ToQString(chosen));
}

}  // namespace

IOFolderPage::IOFolderPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("IOFolderPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("入出力フォルダ"));
  edTextInFolder_ = NamedEdit("edTextInFolder", this);
  edTextOutFolder_ = NamedEdit("edTextOutFolder", this);
  edMediaDataFolder_ = NamedEdit("edMediaDataFolder", this);
  edPatBetOut_ = NamedEdit("edPatBetOut", this);
  const struct {
    const char* title;
    QLineEdit* edit;
    const char* button;
    const char* chooser;
  } folders[] = {
      {"テキスト読み込み用の初期フォルダ(&I)", edTextInFolder_, "btnCnfTextIn", "テキスト読み込み用初期"},
      {"テキスト出力用の初期フォルダ(&O)", edTextOutFolder_, "btnCnfTextOut", "テキスト出力用初期"},
      {"外部ファイル用のフォルダ(&G)", edMediaDataFolder_, "btnCnfMediaData", "メディアデータ用"},
      {"買い目 PatBet形式出力用のフォルダ(&G)", edPatBetOut_, "btnCnfPatBetOut", "買い目 PatBet出力用"},
  };
  BrowseGroup* patBet = nullptr;
  for (const auto& f : folders) {
    // The lambda copies the two pointers, because the folders array ends with the constructor. The
    // edit lives on as a child widget and the title is a string literal.
    auto* group = new BrowseGroup(QString::fromUtf8(f.title), f.edit, f.button,
                                  [edit = f.edit, title = f.chooser] { BrowseInto(edit, title); }, this);
    layout->addWidget(group);
    // After the loop this points to the last group, which is where the templates go. The PatBet
    // entry must therefore stay last in folders.
    patBet = group;
  }
  // The templates sit in the PatBet group, under the folder.
  edPatBetRaceFName_ = NamedEdit("edPatBetRaceFName", this);
  edPatBetDayFName_ = NamedEdit("edPatBetDayFName", this);
  auto* templates = new QFormLayout;
  // addRow makes the edit the buddy of its label, so the & letter moves the focus there.
  templates->addRow(QStringLiteral("レース単位出力用ファイル名初期値(&R)"), edPatBetRaceFName_);
  templates->addRow(QStringLiteral("１日単位出力用ファイル名初期値(&D)"), edPatBetDayFName_);
  patBet->column()->addLayout(templates);
  layout->addStretch(1);
}

void IOFolderPage::LoadControls() {
  const ShellFolders& f = model().work().Folders;
  edTextInFolder_->setText(ToQString(f.TextInDir));
  edTextOutFolder_->setText(ToQString(f.TextOutDir));
  edMediaDataFolder_->setText(ToQString(f.ExDataDir));
  edPatBetOut_->setText(ToQString(f.PatBetDir));
  edPatBetRaceFName_->setText(ToQString(f.PatBetRaceFName));
  edPatBetDayFName_->setText(ToQString(f.PatBetDayFName));
}

// Texts are stored as typed, empty ones included. A new field needs its line both here and in
// LoadControls, or edits to it would be lost.
void IOFolderPage::StoreControls() {
  ShellFolders& f = model().work().Folders;
  f.TextInDir = FromQString(edTextInFolder_->text());
  f.TextOutDir = FromQString(edTextOutFolder_->text());
  f.ExDataDir = FromQString(edMediaDataFolder_->text());
  f.PatBetDir = FromQString(edPatBetOut_->text());
  f.PatBetRaceFName = FromQString(edPatBetRaceFName_->text());
  f.PatBetDayFName = FromQString(edPatBetDayFName_->text());
}

}  // namespace zelq
