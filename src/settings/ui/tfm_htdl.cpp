/*
 * A developer screen that works on the lines of two text boxes. DownloadClick takes the left box
 * as its input and fills the right one; most of the other buttons read the right box whole, pass
 * its lines to a function of settings/htdl_text.h and write the result back. The text in the boxes
 * is the only state, so the clean-ups can be run in any order, each on the result of the last. The
 * menu commands at the end open this screen in the workspace and TfmTest as a modal dialog.
 */
#include "settings/ui/tfm_htdl.h"

#include <QHBoxLayout>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/common_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "settings/htdl_text.h"
#include "settings/ui/memo_lines.h"
#include "settings/ui/tfm_jra_check.h"

namespace zelq {

TfmHTDL::TfmHTDL(QWidget* parent) : ScreenWindow("fmHTDL", parent) {
  setWindowTitle(Q(u8"HTMLダウンロード"));
  // The window frees itself when closed, so it must be created with new and no pointer to it kept
  // past that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  auto* top = new QWidget(body);
  auto* panel = new FlowLayout(top, 4);
  panel->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  // Buttons appear in the order of these calls, and `name` is what button() finds them by.
  const auto add = [&](const char8_t* caption, const char* name, void (TfmHTDL::*click)()) {
    auto* b = new QPushButton(Q(caption), top);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, click);
    panel->addWidget(b);
  };
  add(u8"取得実行", "btnDownload", &TfmHTDL::DownloadClick);
  add(u8"タグ削除", "btnTag", &TfmHTDL::RemoveTagsClick);
  add(u8"正規化", "btnNormalize", &TfmHTDL::NormalizeClick);
  add(u8"全て選択", "btnSelectAll", &TfmHTDL::SelectAllClick);
  add(u8"カット", "btnCut", &TfmHTDL::CutClick);
  add(u8"ソート", "btnSort", &TfmHTDL::SortClick);
  add(u8"重複削除", "btnUnique", &TfmHTDL::RemoveDuplicatesClick);
  add(u8"括弧削除", "btnBracket", &TfmHTDL::RemoveBracketsClick);
  add(u8"他", "btnOther", &TfmHTDL::SplitNamesClick);
  add(u8"ピクセル", "btnPixel", &TfmHTDL::PixelsClick);
  auto* boxes = new QHBoxLayout();
  layout->addLayout(boxes, 1);
  memHTDL_ = NewLineMemo(body, "memHTDL");
  memWork_ = NewLineMemo(body, "memWork");
  boxes->addWidget(memHTDL_, 1);
  boxes->addWidget(memWork_, 2);
  setWidget(body);
  resize(720, 480);
}

// Gives null when no button has this name.
QPushButton* TfmHTDL::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

std::vector<std::string> TfmHTDL::WorkLines() const { return MemoLines(memWork_); }

void TfmHTDL::SetWorkLines(const std::vector<std::string>& lines) { SetMemoLines(memWork_, lines); }

// Clears the last result first, then appends each text as the callback receives it. repaint()
// draws at once instead of waiting for the event loop.
void TfmHTDL::DownloadClick() {
  memWork_->clear();
  HtdlDownload(MemoLines(memHTDL_), [this](const std::string& text) {
    memWork_->appendPlainText(MemoText(SplitTextLines(text)));
    memWork_->repaint();
  });
}

void TfmHTDL::RemoveTagsClick() {
  // The lines are joined first, so a tag that runs over a line break reaches the function in one
  // piece.
  SetWorkLines(SplitTextLines(HtdlRemoveTags(JoinTextLines(WorkLines()))));
}

void TfmHTDL::NormalizeClick() { SetWorkLines(HtdlNormalize(WorkLines())); }

void TfmHTDL::SelectAllClick() {
  memWork_->selectAll();
  memWork_->setFocus();
}

// Offers 6 as the preset answer. Cancelling, or an answer HtdlCut returns false for, leaves the
// box untouched. The answer is handed over as typed, without a check here.
void TfmHTDL::CutClick() {
  std::string answer = "6";
  if (!Dialogs().InputText(SJ(u8"先頭文字列の削除"), SJ(u8"カットする文字数(byte)"), &answer)) {
    return;
  }
  std::vector<std::string> lines = WorkLines();
  if (HtdlCut(lines, answer)) SetWorkLines(lines);
}

void TfmHTDL::SortClick() {
  std::vector<std::string> lines = WorkLines();
  HtdlSort(lines);
  SetWorkLines(lines);
}

void TfmHTDL::RemoveDuplicatesClick() {
  std::vector<std::string> lines = WorkLines();
  HtdlRemoveDuplicates(lines);
  SetWorkLines(lines);
}

void TfmHTDL::RemoveBracketsClick() {
  std::vector<std::string> lines = WorkLines();
  HtdlRemoveBrackets(lines);
  SetWorkLines(lines);
}

void TfmHTDL::SplitNamesClick() {
  std::vector<std::string> lines = WorkLines();
  HtdlSplitNames(lines);
  SetWorkLines(lines);
}

void TfmHTDL::PixelsClick() {
  const QScreen* s = window()->screen();
  // Falls back to 96 without a screen; the cast drops any fraction, so 120.5 shows as 120.
  const int dpi = s != nullptr ? static_cast<int>(s->logicalDotsPerInch()) : 96;
  Vlm().messenger().Show(std::to_string(dpi));
}

void RegisterDeveloperToolCommands() {
  const std::string& menu = SJ(u8"開発(&T)");
  Commands().Add({"mmInternetDownloadX", 0, menu, SJ(u8"インターネットダウンロードX"), true, false,
                  [](const OpenContext& ctx) {
                    // Created without a parent: addSubWindow places it in the workspace, which has
                    // to happen before it is registered and shown.
                    auto* w = new TfmHTDL;
                    WorkspaceOrMain(static_cast<QWidget*>(ctx.owner))->addSubWindow(w);
                    w->Register(Vlm().GeneralRoot, 0, SJ(u8"HTMLダウンロード"));
                    w->ShowWindow();
                  }});
  Commands().Add({"mmTestJraSite", 0, menu, SJ(u8"JRAサイトチェックサム"), true, false,
                  [](const OpenContext& ctx) {
                    // Lives on the stack, as exec() returns only once the dialog is closed.
                    TfmTest dialog(static_cast<QWidget*>(ctx.owner));
                    dialog.exec();
                  }});
}

}  // namespace zelq
