/*
 * Builds the status texts in two layers: MemoryStatusText and DiskFreeText measure the system and
 * pass plain numbers to the ...For routines, which do the wording. Those depend on their arguments
 * alone, so the texts can be produced for chosen values.
 */
#include "foundation/status_texts.h"

#include <sys/statvfs.h>

#include <fstream>

#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/number_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

std::string MemoryStatusTextFor(int64_t totalKb, int64_t availableKb) {
  return SJ(u8"全メモリ：") + Int64ToCommaStr(totalKb) + "KB" + SJ(u8" / 空きメモリ：") +
         Int64ToCommaStr(availableKb) + "KB";
}

std::string MemoryStatusText() {
  std::ifstream in("/proc/meminfo");
  std::string key, unit;
  int64_t value = 0, total = 0, available = 0;
  // Reads name, number and unit at a time and ends at the first group that does not fit, such as
  // the HugePages counts, which have no unit. Both totals stand before those lines. If the file
  // cannot be opened, both stay 0.
  while (in >> key >> value >> unit) {
    if (key == "MemTotal:") total = value;
    if (key == "MemAvailable:") available = value;
  }
  return MemoryStatusTextFor(total, available);
}

std::string DiskFreeTextFor(std::string_view place, int64_t freeBytes, int64_t totalBytes) {
  // Also keeps the percentage below from dividing by zero.
  if (totalBytes <= 0) return {};
  const double f = static_cast<double>(freeBytes);
  std::string text = std::string(place) + SJ(u8"ドライブの残りハードディスク容量 ");
  // Exactly 1 GiB still counts as megabytes and shows as "1024.0M".
  if (freeBytes <= 1073741824LL) {
    text += StrFormat(" %3.1fM", f / 1024 / 1024);
  } else {
    text += StrFormat(" %3.1fG", f / 1024 / 1024 / 1024);
  }
  text += SJ(u8"バイト(空き ") + StrFormat("%3.1f%%)", f / static_cast<double>(totalBytes) * 100);
  if (freeBytes >= 104857600LL) return text;
  const std::string rule = "================================";
  return "\r\n\r\n" + text + "\r\n\r\n" + rule + "\r\n" + SJ(u8"◆◆◆　！！！注意！！！　◆◆◆") +
         "\r\n" + rule + "\r\n" + SJ(u8"ハードディスクの残量が少なくなっています。") + "\r\n" +
         SJ(u8"データ登録が正常にできなくなる可能性がありますので、") + "\r\n" +
         SJ(u8"すみやかに残量を確保して下さい。") + "\r\n" + rule;
}

std::string DiskFreeText() {
  const std::string folder = RemoveBackslash(Shared().VelmorDir);
  const std::string place = folder.empty() ? SJ(u8"カレント") : folder;
  struct statvfs st{};
  if (::statvfs(folder.empty() ? "." : SjisToPath(folder).c_str(), &st) != 0) return {};
  // statvfs counts f_bavail and f_blocks in units of f_frsize. With 4096-byte units, 25600
  // available blocks are 104857600 bytes, the smallest amount that gives no warning.
  const int64_t unit = static_cast<int64_t>(st.f_frsize);
  return DiskFreeTextFor(place, static_cast<int64_t>(st.f_bavail) * unit,
                         static_cast<int64_t>(st.f_blocks) * unit);
}

}  // namespace zelq
