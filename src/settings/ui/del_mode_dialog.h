#pragma once
// "解凍後処理の指定" (TfmDelMode): what becomes of each source after its
// registration. Closing it any other way than by a button gives kCancel.

#include <QDialog>

#include "settings/entd_run.h"

namespace zelq {

class TfmDelMode : public QDialog {
  Q_OBJECT
 public:
  explicit TfmDelMode(QWidget* parent);
  AfterExtractMode mode() const { return mode_; }

 private:
  AfterExtractMode mode_ = AfterExtractMode::kCancel;
};

// Shows the dialog modally and gives its choice.
AfterExtractMode AskAfterExtractMode(QWidget* parent);

}  // namespace zelq
