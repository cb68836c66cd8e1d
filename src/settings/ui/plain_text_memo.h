#pragma once
// A maintenance dialog's read-only memo as the core operations write it: the
// lines of an AurxMemo shown in a QPlainTextEdit as they are added, the last
// line shown again whole when it grows.

#include "settings/aurx_memo.h"

class QPlainTextEdit;

namespace zelq {

class PlainTextMemo : public AurxMemo {
 public:
  explicit PlainTextMemo(QPlainTextEdit* view) : view_(view) {}

 protected:
  void LinesChanged(size_t from) override;

 private:
  QPlainTextEdit* view_;
  size_t shown_ = 0;
};

}  // namespace zelq
