/*
 * The drag test works on code page 932 bytes, the silks lookup returns at the first condition that
 * settles its answer, and the WIN5 display ends either in a message or in the dump window.
 */
#include "app/shell_lookups.h"

#include <array>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/win5_texts.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// Column captions of the grids a name may be dragged from.
bool IsCaption(std::string_view t) {
  static const std::array<const std::string*, 14> kCaptions = {
      &SJ(u8"馬名"),   &SJ(u8"父"),     &SJ(u8"母"),     &SJ(u8"母父"),   &SJ(u8"母の父"),
      &SJ(u8"騎手"),   &SJ(u8"調教師"), &SJ(u8"馬主"),   &SJ(u8"生産者"), &SJ(u8"父馬名"),
      &SJ(u8"母馬名"), &SJ(u8"種牡馬"), &SJ(u8"繁殖牝馬"), &SJ(u8"母母")};
  for (const std::string* c : kCaptions) {
    if (t == *c) return true;
  }
  return false;
}

}  // namespace

bool IsDragUmaName(std::string_view text) {
  const std::string_view t = TrimView(text);
  // Sizes are bytes, so a name in double-byte characters may have 2 to 9 of them.
  if (t.size() < 4 || t.size() > 18 || IsCaption(t)) return false;
  for (const char c : t) {
    // Where char is signed, the lead bytes of double-byte characters are negative; without the
    // cast they would count as control characters.
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

int FukuImageStatus(int ownerCode) {
  if (ownerCode < 1 || ownerCode > 999999) return 254;
  if (!FolderExists(FukuDataFolder())) return 0;
  return HasFileAttr(FukuDataPath(ownerCode), kFileAttrArchive) ? 1 : -1;
}

void ShowWin5Result(std::string_view date) {
  const std::string d8 = AnyDateTo8(date);
  const std::string record = LoadWin5Record(d8);
  // An empty record gives an empty prefix here, so it takes the message branch too.
  if (record.substr(0, 2) != "WF") {
    Vlm().messenger().Show(Date8ToJpText(d8) + SJ(u8"のWIN5のデータがありません."));
    return;
  }
  // The return rate of WIN5 on the day: the default of the text until the
  // payout-rate table is there.
  ShowDataDump(Win5ResultText(record, 0), SJ(u8"WIN5経過・結果 [") + d8 + "]");
}

}  // namespace zelq
