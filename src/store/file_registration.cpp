/*
 * Loads a text file whole or as lines, and registers one through the shared store. LoadRecordLines
 * leaves the failure message to LoadRecordText, so a failure is shown once. RegisterTextFile
 * leaves the work to RegisterRecordFile and words the messages from its counts.
 */
#include "store/file_registration.h"

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "store/store_errors.h"
#include "store/store_state.h"

namespace zelq {

std::string RegisterFileDialogTitle() { return SJ(u8"ソースファイルの指定"); }

bool LoadRecordText(std::string_view fileName, std::string* text) {
  text->clear();
  // The whole file, not up to a first NUL byte: a damaged line must not
  // hide the lines after it.
  if (fileName.empty() || !ReadWholeFile(Store().files(), SjisToPath(fileName), text).ok()) {
    ShowFileNotOpened(fileName);
    return false;
  }
  return true;
}

bool LoadRecordLines(std::string_view fileName, std::vector<std::string>* lines) {
  lines->clear();
  std::string bytes;
  if (!LoadRecordText(fileName, &bytes)) return false;
  *lines = SplitTextLines(bytes);
  return true;
}

int RegisterTextFile(std::string_view fileName) {
  StoreState& vlm = Store();
  const auto r = vlm.RegisterRecordFile(fileName, [&](int lines) {
    vlm.messenger().Show(SJ(u8"ファイル:") + std::string(fileName) + SJ(u8"の登録を開始します[ ") +
                         std::to_string(lines) + SJ(u8" 件]."));
  });
  // Both conditions are needed: an unreadable result that still counted lines goes on to the
  // summary and returns its registered count.
  if (r.unreadable && r.lines == 0) return -1;
  std::string text = std::to_string(r.registered) + SJ(u8" 件のデータを登録しました");
  // Kinds left unread are added to the same text, one line each, so a single message closes the
  // run.
  for (const auto& [kind, count] : r.unreadByKind) {
    text += "\r\n" + SJ(u8"種別 ") + kind + SJ(u8" の ") + std::to_string(count) +
            SJ(u8" 行は読み込みませんでした");
  }
  vlm.messenger().Show(text);
  return r.registered;
}

}  // namespace zelq
