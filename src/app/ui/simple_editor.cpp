#include "app/ui/simple_editor.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "foundation/edited_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kEditorImage = 3;

}  // namespace

SimpleEditorWindow::SimpleEditorWindow(QWidget* parent)
    : ScreenWindow("fmEdtr", parent), edit_(new QPlainTextEdit), save_(new QPushButton) {
  auto* body = new QWidget;
  edit_->setObjectName(QStringLiteral("mmText"));
  edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  save_->setObjectName(QStringLiteral("btnSave"));
  save_->setText(QStringLiteral("保存(&S)"));
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(edit_, 1);
  layout->addWidget(save_, 0, Qt::AlignRight);
  setWidget(body);
  resize(700, 480);
}

void SimpleEditorWindow::OpenFile(std::string_view fileName) {
  fileName_ = fileName;
  const std::string caption = SJ(u8"簡易エディタ[") + fileName_ + "]";
  if (node() == 0) {
    Register(Vlm().RaceCardRoot, kEditorImage, caption);
  } else {
    Rename(caption);
  }
  std::string text;
  QString shown;
  if (LoadTextFile(fileName_, &text)) {
    shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  edit_->setPlainText(shown);
  edit_->document()->setModified(false);
  edit_->setFocus();
}

bool SimpleEditorWindow::Save() {
  if (!SaveEditedTextFile(fileName_, FromQString(edit_->toPlainText()))) return false;
  edit_->document()->setModified(false);
  return true;
}

bool SimpleEditorWindow::CanCloseScreen() {
  if (!edit_->document()->isModified()) return true;
  switch (Vlm().messenger().Ask(SJ(u8"ファイルの内容が変更されています.保存しますか？"),
                                Buttons::kYesNoCancel)) {
    case Answer::kYes:
      return Save();
    case Answer::kNo:
      return true;
    default:
      return false;
  }
}

void InstallSimpleEditor(MainWindow& window) {
  SetSimpleEditorOpener([&window](std::string_view fileName) {
    Vlm().ShowMenuPanel(false);
    auto* editor = new SimpleEditorWindow;
    window.AddScreen(editor);
    editor->OpenFile(fileName);
  });
}

void RemoveSimpleEditor() { SetSimpleEditorOpener(nullptr); }

}  // namespace zelq
