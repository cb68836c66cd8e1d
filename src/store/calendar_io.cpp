#include "store/calendar_io.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "store/calendar_file.h"

namespace zelq {

bool ReadCalendarFile(std::string* bytes, bool missingIsEmpty) {
  const std::string name = CalendarFilePath();
  const IoStatus st = ReadWholeFile(Vlm().files(), SjisToPath(name), bytes);
  if (st.ok()) return true;
  bytes->clear();
  if (st.error == IoError::kNotFound) return missingIsEmpty;
  Vlm().messenger().Show(SJ(u8"ファイル[") + name + SJ(u8"]が開けません"), MessageKind::kError);
  return false;
}

bool WriteCalendarFile(std::string_view bytes) {
  const std::string name = CalendarFilePath();
  if (WriteWholeFile(Vlm().files(), SjisToPath(name), bytes).ok()) return true;
  Vlm().messenger().Show(SJ(u8"ファイル[") + name + SJ(u8"]の保存ができませんでした"),
                         MessageKind::kError);
  return false;
}

}  // namespace zelq
