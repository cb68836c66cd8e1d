/*
 * Lets the user pick a file by folder, name and pattern, and leaves the rules on names to model_.
 * The folder box and the filter both feed FillFiles, which rebuilds the list, and a row picked
 * there puts its name in the name box. Only accept turns the boxes into a result, after the
 * model's check, while the clipboard button sets the result by its own path. A folder map shared
 * by the choosers lets the next one start where the last choice was made.
 */
#include "foundation/ui/file_chooser_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "foundation/cp932.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/text_case.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The folder the user last chose a file in, by the folder a chooser starts
// in: the next chooser of that kind opens there (for the session).
std::map<std::string, std::string>& LastFolders() {
  // A function-local static lives until the program ends, so each chooser sees what earlier ones
  // recorded.
  static std::map<std::string, std::string> folders;
  return folders;
}

}  // namespace

FileChooserDialog::FileChooserDialog(const FileChooserRequest& request, QWidget* parent)
    : QDialog(parent),
      model_(request),
      folder_(new QLineEdit(this)),
      files_(new QListWidget(this)),
      name_(new QLineEdit(this)),
      filter_(new QComboBox(this)) {
  setObjectName(QStringLiteral("fmSelFile"));
  setWindowTitle(ToQString(model_.Title()));
  // Stays the key into LastFolders even when a remembered folder is opened instead. The backslash
  // is added first so that lookup and storing use the same spelling.
  startFolder_ = AddBackslash(request.folder);
  const auto last = LastFolders().find(startFolder_);
  // A remembered folder is used only if it still exists and the request does not fix the folder.
  const bool keptFolder =
      !model_.FolderFixed() && last != LastFolders().end() && FolderExists(last->second);
  folder_->setText(ToQString(keptFolder ? last->second : startFolder_));
  folder_->setReadOnly(model_.FolderFixed());
  // Enter in the folder box shows that folder's files; it does not choose.
  folder_->installEventFilter(this);
  auto* browse = new QPushButton(QStringLiteral("参照..."), this);
  browse->setEnabled(!model_.FolderFixed());
  connect(browse, &QPushButton::clicked, this, [this] {
    QFileDialog d(this, windowTitle(), QString::fromStdString(SjisToPath(FromQString(folder_->text())).string()));
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setOption(QFileDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    folder_->setText(ToQString(AddBackslash(PathToSjis(d.selectedFiles().front().toStdString()))));
    // Setting the text from code does not send editingFinished, so the list has to be refilled
    // here.
    FillFiles();
  });
  connect(folder_, &QLineEdit::editingFinished, this, &FileChooserDialog::FillFiles);
  // Filled before the index signal is connected, since the first item added makes itself current
  // and would run FillFiles too early.
  for (const FileFilter& f : model_.Filters()) filter_->addItem(ToQString(f.caption));
  filter_->setVisible(filter_->count() > 0);
  connect(filter_, &QComboBox::currentIndexChanged, this, &FileChooserDialog::FillFiles);
  connect(files_, &QListWidget::currentTextChanged, name_, &QLineEdit::setText);
  // A click on the file already current takes its name again.
  connect(files_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { name_->setText(item->text()); });
  connect(files_, &QListWidget::itemDoubleClicked, this, &FileChooserDialog::accept);
  // An input chooser may preset a name too (the file the program wrote).
  name_->setText(ToQString(NamePart(request.initialName)));

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("フォルダ"), folderRow);
  form->addRow(QStringLiteral("ファイル名"), name_);
  form->addRow(QStringLiteral("種類"), filter_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  if (request.clipboardButton) {
    clipboard_ = buttons->addButton(QStringLiteral("クリップボード"), QDialogButtonBox::ActionRole);
    connect(clipboard_, &QPushButton::clicked, this, &FileChooserDialog::TakeClipboard);
  }
  // Goes to this class's accept, so OK and a double click pass the same check.
  connect(buttons, &QDialogButtonBox::accepted, this, &FileChooserDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(files_, 1);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(560, 420);
  FillFiles();
}

void FileChooserDialog::FillFiles() {
  files_->clear();
  const std::string folder = AddBackslash(FromQString(folder_->text()));
  std::vector<std::string> names;
  // A folder that cannot be listed leaves the list empty, as the old rows are already gone.
  if (!Shared().files().ListFolder(SjisToPath(folder), &names).ok()) return;
  std::vector<std::string> patterns = {"*.*"};
  const std::vector<FileFilter> filters = model_.Filters();
  // Without filters the combo's index is -1 and the pattern "*.*" stays. Otherwise the index picks
  // the filter directly, the items having been added in the model's order.
  if (filter_->currentIndex() >= 0 && filter_->currentIndex() < static_cast<int>(filters.size())) {
    patterns = filters[filter_->currentIndex()].patterns;
  }
  std::vector<std::string> shown;
  for (const std::string& utf8 : names) {
    // The folder listing gives UTF-8, while the attribute test, the patterns and the sorting work
    // on code page 932 names.
    const std::string name = PathToSjis(utf8);
    if (!HasFileAttr(folder + name, kFileAttrArchive)) continue;
    if (std::any_of(patterns.begin(), patterns.end(),
                    [&](const std::string& p) { return MatchesFilePattern(name, p); })) {
      shown.push_back(name);
    }
  }
  std::sort(shown.begin(), shown.end(), TextLessCI());
  for (const std::string& n : shown) files_->addItem(ToQString(n));
}

void FileChooserDialog::accept() {
  const std::string full =
      model_.FullName(FromQString(name_->text()), AddBackslash(FromQString(folder_->text())));
  // A message from the model means refusal: it is shown and the dialog stays open with its result
  // unset.
  const std::string message = model_.CheckOnOk(full);
  if (!message.empty()) {
    Shared().messenger().Show(message);
    return;
  }
  result_ = model_.Result(full);
  if (!model_.FolderFixed()) LastFolders()[startFolder_] = AddBackslash(FolderPart(full));
  QDialog::accept();
}

bool FileChooserDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == folder_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      FillFiles();
      files_->setFocus();
      // True stops the key here; passed on, it would reach the dialog and press its default
      // button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Takes the file the model makes from the clipboard; an empty name means failure, with the reason
// in the message.
void FileChooserDialog::TakeClipboard() {
  std::string message;
  const std::string file = model_.ClipboardFile(&message);
  if (file.empty()) {
    Shared().messenger().Show(message);
    return;
  }
  result_ = file;
  // The base accept is called directly, as the name box plays no part here: its check is skipped
  // and no folder is remembered.
  QDialog::accept();
}

}  // namespace zelq
