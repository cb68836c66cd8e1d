#include "foundation/file_messages.h"

#include <string>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {

void ShowSaveFailure(std::string_view fileName) {
  Shared().messenger().Show(
      SJ(u8"ファイル[") + std::string(fileName) + SJ(u8"]の保存ができませんでした"),
      MessageKind::kError);
}

}  // namespace zelq
