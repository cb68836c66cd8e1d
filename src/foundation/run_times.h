#pragma once
// Race times. A time is kept in tenths of a second (1:23.4 is 834), sometimes
// as a floating number of tenths with hundredths (834.5 is 1:23.45). The data
// service writes a time as a four-character code: one minute digit, two
// second digits and one tenths digit ("1234" is 1:23.4).

#include <string>
#include <string_view>

namespace zelq {

std::string TimeToCode4(int tenths);       // "1234"; "----" for 0
std::string TimeToText(int tenths);        // "1.23.4"; "------" for 0
std::string TimeToText100(double tenths);  // "1.23.45"; "-------" for 0
// A four-character time code to tenths; 0 for any other length.
int ParseTimeCode4(std::string_view code);
// "1.23.4" (any separators at the 2nd and 5th characters) to tenths; else 0.
int ParseTimeText(std::string_view text);

// A time of 0 to 9999 tenths in one of the user's time styles:
//   1 "1234"  2 "1:23.4"  3 "083.4"  4 " 83.4"  5 "83.4"  6 "0834"
//   7 "1分23.4秒"  8 "083.4秒"  9 "83.4秒"  other "1.23.4"
// Empty outside that range. FormatTime100 writes hundredths in the same styles.
std::string FormatTime10(int tenths, int style);
std::string FormatTime100(int style, double tenths);

// Last three furlongs ("%4.1f" seconds); "----" for 0 and for 999 or more.
std::string Last3FText(int tenths);

}  // namespace zelq
