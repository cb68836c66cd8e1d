/*
 * Opens a kind's external files, with the request's mode and the number of matches deciding
 * between a file, the editor and a list window. ShowExternalFilesWindow settles the cases that
 * need no window and returns early. Otherwise the window runs the same search again for its list,
 * and its buttons lead to the same open and new-text calls.
 */
#include "foundation/ui/external_files_window.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/cp932.h"
#include "foundation/external_files.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/text_edit_dialog.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

std::vector<std::string> Names(const ExternalFilesRequest& r) { return {r.name1, r.name2, r.name3}; }

// Mode 1: the text file, created empty when the user agrees.
void OpenModeOneFile(const ExternalFilesRequest& r) {
  bool exists = false;
  const std::string file = ExternalTextFile(r.folder, r.name1, r.name2, &exists);
  if (!exists) {
    // Any answer but yes leaves without creating or opening a file.
    if (Shared().messenger().Ask("[" + file + SJ(u8"] がありません．") + "\r\n" +
                                     SJ(u8"新しく作成しますか？"),
                                 Buttons::kYesNo, Answer::kYes) != Answer::kYes) {
      return;
    }
    // The folder is the user's setting: a missing one is not made here.
    if (!WriteWholeFile(Shared().files(), SjisToPath(file), "").ok()) {
      Shared().messenger().Show(SJ(u8"ファイル[") + file + SJ(u8"]を作成できませんでした"),
                                MessageKind::kError);
      return;
    }
  }
  OpenTextFile(file);
}

}  // namespace

ExternalFilesWindow::ExternalFilesWindow(const ExternalFilesRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("fmMBOX"));
  setWindowTitle(ToQString(ExternalFilesTitle(request.name1)));
  // The list is filled once, here, and stays as it is while the window is open.
  for (const std::string& file : FindExternalFiles(request.folder, Names(request))) {
    auto* item = new QListWidgetItem(ToQString(NamePart(file)), list_);
    // The row shows only the name part, so the full name travels with the item for OpenCurrent.
    item->setData(Qt::UserRole, ToQString(file));
  }
  connect(list_, &QListWidget::itemActivated, this, &ExternalFilesWindow::OpenCurrent);
  auto* buttons = new QDialogButtonBox(this);
  // The action role neither accepts nor rejects the dialog, so the window stays open after "開く"
  // and "新規作成".
  QPushButton* open = buttons->addButton(QStringLiteral("開く"), QDialogButtonBox::ActionRole);
  QPushButton* create = buttons->addButton(QStringLiteral("新規作成"), QDialogButtonBox::ActionRole);
  buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  connect(open, &QPushButton::clicked, this, &ExternalFilesWindow::OpenCurrent);
  connect(create, &QPushButton::clicked, this, &ExternalFilesWindow::NewText);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  resize(480, 320);
}

void ExternalFilesWindow::OpenCurrent() {
  // With no current row, as in an empty list, nothing happens.
  if (QListWidgetItem* item = list_->currentItem()) {
    OpenTextFile(FromQString(item->data(Qt::UserRole).toString()));
  }
}

void ExternalFilesWindow::NewText() {
  EditStringDlg(ExternalNamedFile(request_.folder, request_.name1), "", "");
}

ExternalFilesWindow* ShowExternalFilesWindow(const ExternalFilesRequest& request, QWidget* parent) {
  // Mode 1 is settled before the search, as it works on one fixed text file and not on matching
  // names.
  if (request.mode == 1) {
    OpenModeOneFile(request);
    return nullptr;
  }
  const std::vector<std::string> files = FindExternalFiles(request.folder, Names(request));
  if (files.size() == 1) {
    OpenTextFile(files.front());
    return nullptr;
  }
  // In the other modes an empty result still shows the window, from which a new text can be
  // started.
  if (files.empty() && request.mode == 3) {
    EditStringDlg(ExternalNamedFile(request.folder, request.name1), "", "");
    return nullptr;
  }
  auto* window = new ExternalFilesWindow(request, parent);
  // The window deletes itself on closing, so the returned pointer must not be used after that.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace zelq
