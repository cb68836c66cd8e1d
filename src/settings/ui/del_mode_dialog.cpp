/*
 * Offers one button for each way of treating the source files, keeps the pressed button's mode and
 * closes, and AskAfterExtractMode returns that mode to the caller.
 */
#include "settings/ui/del_mode_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"

namespace zelq {

TfmDelMode::TfmDelMode(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmDelMode"));
  setWindowTitle(Q(u8"解凍後処理の指定"));
  // The flag is added to the existing ones, since setWindowFlags replaces the whole set.
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Q(u8"解凍・登録後の元ファイル処理を指定して下さい"), this));
  auto* row = new QHBoxLayout();
  layout->addLayout(row);
  struct Button {
    const char8_t* caption;
    const char* name;
    AfterExtractMode mode;
  };
  const Button buttons[] = {
      {u8"毎回確認", "btnAsk", AfterExtractMode::kAskEach},
      {u8"全保存", "btnKeep", AfterExtractMode::kKeepAll},
      {u8"全削除", "btnDelete", AfterExtractMode::kDeleteAll},
      {u8"OLDへ移動", "btnMove", AfterExtractMode::kMoveToOld},
      {u8"ｷｬﾝｾﾙ", "btnCancel", AfterExtractMode::kCancel},
  };
  for (const Button& b : buttons) {
    auto* button = new QPushButton(Q(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setAutoDefault(false);
    // The lambda runs after the constructor has returned, when buttons and b are gone, so it
    // captures a copy of the mode.
    const AfterExtractMode mode = b.mode;
    connect(button, &QPushButton::clicked, this, [this, mode] {
      mode_ = mode;
      if (mode == AfterExtractMode::kCancel) {
        reject();
      } else {
        accept();
      }
    });
    row->addWidget(button);
    if (mode == AfterExtractMode::kMoveToOld) {
      // Moving to OLD is the choice that Enter or Space gives when the dialog opens.
      button->setDefault(true);
      button->setFocus();
    }
  }
}

AfterExtractMode AskAfterExtractMode(QWidget* parent) {
  TfmDelMode dialog(parent);
  // The result of exec is not needed: mode_ starts as kCancel, and only a button changes it.
  dialog.exec();
  return dialog.mode();
}

}  // namespace zelq
