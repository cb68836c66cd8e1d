#pragma once
// The memory and disk-space texts of the status displays (code page 932).

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// "全メモリ：<total> / 空きメモリ：<available>", each in kilobytes as "#,##0KB".
std::string MemoryStatusText();
std::string MemoryStatusTextFor(int64_t totalKb, int64_t availableKb);

// The free space of the data folder's file system: "<place>ドライブの残り
// ハードディスク容量  <free>バイト(空き <percent>%)", <place> being the data
// folder ("カレント" when none is set, which measures the current folder);
// below 100 MiB free, framed by a warning. Empty when it cannot be measured.
std::string DiskFreeText();
// The same text for measured bytes; empty when total is not positive.
std::string DiskFreeTextFor(std::string_view place, int64_t freeBytes, int64_t totalBytes);

}  // namespace zelq
