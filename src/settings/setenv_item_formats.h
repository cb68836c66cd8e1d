#pragma once
// The formats of the list items 日付S and タイムS on page 18 "項目" of
// "環境設定": the choices of the two combo boxes (their index is the format
// FormatDate8 and FormatTime10 take) and the samples shown under them.

#include <span>
#include <string>

#include "foundation/clock.h"

namespace zelq {

// The captions of the 13 date formats and the 10 time formats, UTF-8.
std::span<const char* const> DateFormatCaptions();
std::span<const char* const> TimeFormatCaptions();

// "本日の日付での例：[" + today in date format `style` + "]".
std::string DateFormatSample(const DateTime& today, int style);
// "「1分23.4秒」の例：[" + 1:23.4 in time format `style` + "]".
std::string TimeFormatSample(int style);

}  // namespace zelq
