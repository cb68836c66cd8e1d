/*
 * Supplies the captions of the date and time format choices and builds the sample text for a
 * chosen one. The captions only name the styles; the text inside a sample comes from FormatDate8
 * or FormatTime10, called with the same index.
 */
#include "settings/setenv_item_formats.h"

#include <array>

#include "foundation/date_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// The position is the style number, so moving or inserting an entry shifts what FormatDate8 is
// asked for.
constexpr std::array<const char*, 13> kDateFormats = {
    "yyyymmdd",   "yymmdd",   "yyyy年 m月 d日", "yyyy年m月d日", "yy年 m月 d日", "yyyy. m. d", "yyyy.m.d",
    "yyyy/ m/ d", "yyyy/m/d", "yyyy- m- d",     "yyyy-m-d",     " m/ d/yyyy",   "m/d/yyyy"};
constexpr std::array<const char*, 10> kTimeFormats = {"m.ss.s", "msss", "m:ss.s", "sss.s", "    s.s",
                                                      "s.s",    "ssss", "m分ss.s秒", "sss.s秒", "s.s秒"};
// 1:23.4 in tenths.
constexpr int kSampleTime = 834;

}  // namespace

std::span<const char* const> DateFormatCaptions() { return kDateFormats; }
std::span<const char* const> TimeFormatCaptions() { return kTimeFormats; }

std::string DateFormatSample(const DateTime& today, int style) {
  // Zero padding keeps eight digits: 5 March 2024 gives "20240305".
  const std::string date8 = StrFormat("%04d%02d%02d", today.year, today.month, today.day);
  return SJ(u8"本日の日付での例：[") + FormatDate8(date8, style) + "]";
}

std::string TimeFormatSample(int style) {
  return SJ(u8"「1分23.4秒」の例：[") + FormatTime10(kSampleTime, style) + "]";
}

}  // namespace zelq
