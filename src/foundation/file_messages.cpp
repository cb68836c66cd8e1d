/*
 * Tells the user through the shared messenger that a file could not be saved; the longer form adds
 * the system's text for status.sysErrno, so pass the status of the step that failed.
 */
#include "foundation/file_messages.h"

#include <string>

#include "foundation/file_system.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {

void ShowSaveFailure(std::string_view fileName) {
  Shared().messenger().Show(
      SJ(u8"ファイル[") + std::string(fileName) + SJ(u8"]の保存ができませんでした"),
      MessageKind::kError);
}

void ShowSaveFailure(std::string_view fileName, const IoStatus& status) {
  Shared().messenger().Show(SJ(u8"ファイル[") + std::string(fileName) +
                                SJ(u8"]の保存ができませんでした") + "\r\n" +
                                SystemErrorText(status.sysErrno),
                            MessageKind::kError);
}

}  // namespace zelq
