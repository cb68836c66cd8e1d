/*
 * Asks for the data folder at the start, or shows a short notice while that folder is being
 * created. SetupDialogChooser drives both uses: it sets the dialog's public fields first and shows
 * it afterwards, because showEvent reads them to fill the edit and to choose between entry and
 * notice. In the entry form OK passes the edit's text to SetupDataFolder and accepts only on
 * success, so a caller that sees Accepted knows the folder was set up.
 */
#include "app/ui/setup_dialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/data_folder_setup.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

SetupDialog::SetupDialog(QWidget* parent)
    : QDialog(parent),
      lbGuide_(new QLabel(this)),
      plEntryFolder_(new QWidget(this)),
      plBottom_(new QWidget(this)),
      edFolder_(new QLineEdit(plEntryFolder_)) {
  setObjectName(QStringLiteral("fmSetup"));
  setWindowTitle(QStringLiteral("ZELQ データフォルダの指定"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  lbGuide_->setObjectName(QStringLiteral("lbGuide"));
  lbGuide_->setWordWrap(true);
  edFolder_->setObjectName(QStringLiteral("edFolder"));

  auto* entry = new QVBoxLayout(plEntryFolder_);
  auto* caption = new QLabel(QStringLiteral("ZELQ 用のデータフォルダの指定(&F)"), plEntryFolder_);
  // The buddy makes the caption's &F work: Alt+F moves the focus to the edit.
  caption->setBuddy(edFolder_);
  entry->addWidget(caption);
  auto* row = new QHBoxLayout;
  row->addWidget(edFolder_, 1);
  auto* browse = new QPushButton(QStringLiteral("参照"), plEntryFolder_);
  browse->setObjectName(QStringLiteral("spbCnfFolder"));
  row->addWidget(browse);
  entry->addLayout(row);
  auto* note = new QLabel(QStringLiteral("初めて起動する場合や、このフォルダ内に作成する場合は、"
                                         "そのまま OKボタン を押してください"),
                          plEntryFolder_);
  note->setWordWrap(true);
  entry->addWidget(note);

  auto* bottom = new QHBoxLayout(plBottom_);
  bottom->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), plBottom_);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), plBottom_);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  bottom->addWidget(ok);
  bottom->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbGuide_);
  layout->addWidget(plEntryFolder_);
  layout->addWidget(plBottom_);

  connect(browse, &QPushButton::clicked, this, &SetupDialog::ChooseFolder);
  connect(ok, &QPushButton::clicked, this, &SetupDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(520, 200);
}

// The fields are applied here and not in the constructor, since callers can set them only after
// construction. Every show event puts InitialFolder back into the edit, replacing what was typed.
void SetupDialog::showEvent(QShowEvent* event) {
  edFolder_->setText(InitialFolder);
  if (SilentCreate) {
    plEntryFolder_->hide();
    plBottom_->hide();
    setWindowTitle(QStringLiteral("ZELQ フォルダ作成"));
    lbGuide_->setText(QStringLiteral("ZELQ 用のデータフォルダを作成しています"));
    // With both panels hidden the constructor's 520 x 200 would be mostly empty, so the dialog
    // shrinks to the label.
    adjustSize();
  } else {
    lbGuide_->setText(
        QStringLiteral("これまでに、ZELQ で使用していたデータフォルダがある場合は、そのフォルダを"
                       "指定して下さい。無い場合は、新しく作成するフォルダ名を指定して下さい。"));
  }
  QDialog::showEvent(event);
}

void SetupDialog::ChooseFolder() {
  const QString chosen =
      QFileDialog::getExistingDirectory(this, QStringLiteral("ZELQ のデータ"), edFolder_->text());
  // A cancelled folder dialog gives an empty string and leaves the edit as it was. Otherwise the
  // path ends in exactly one added slash: "C:/data" becomes "C:/data/", while a root such as "C:/"
  // stays.
  if (!chosen.isEmpty()) {
    edFolder_->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
  }
}

bool SetupDialog::Ok() {
  if (!SetupDataFolder(FromQString(edFolder_->text()))) return false;
  accept();
  return true;
}

bool SetupDialogChooser::ChooseDataFolder(const std::string& initialFolder) {
  SetupDialog dialog(parent_);
  dialog.InitialFolder = ToQString(initialFolder);
  // exec() blocks until the dialog ends; Cancel, Esc and the title bar's close button all give
  // false.
  return dialog.exec() == QDialog::Accepted;
}

void SetupDialogChooser::ShowCreating(bool on) {
  if (on) {
    silent_ = new SetupDialog(parent_);
    // The notice deletes itself once closed, which is why the branch below only closes it and
    // forgets the pointer.
    silent_->setAttribute(Qt::WA_DeleteOnClose);
    silent_->SilentCreate = true;
    silent_->show();
    // The notice stays up for a moment so that it can be read. The loop
    // sleeps until the time is up or an event comes (spinning here cost a
    // whole core for the moment on every first start).
    QEventLoop wait;
    // The local loop keeps handling events for the 300 ms, so the notice is really painted before
    // the caller goes on with its work.
    QTimer::singleShot(300, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec();
  } else if (silent_ != nullptr) {
    silent_->close();
    silent_ = nullptr;
  }
}

}  // namespace zelq
