#pragma once
// Full-width/half-width conversion of code page 932 text. The data service
// writes names and many fields in full-width characters padded with
// full-width blanks; users type either width; outputs want half-width digits
// and letters, and some want half-width katakana.
//
// Tables (full-width side / half-width side, used position by position):
//   A: "　．，－＆＿＃＄％（）［］｛｝＜＞＝＋＊／￥！’”＠｜：；" / " .,-&_#$%()[]{}<>=+*/\!'"@|:;"
//   B: "　０１２３４５６７８９，．＋－＊／＝（）！”＃＄％＆￥＠；：［］？＜＞＿｜＾～"
//      / " 0123456789,.+-*/=()!"#$%&\@;:[]?<>_|^~"
//   C: table B and "ー" / "ｰ"
//   kana: "。「」、・ヲァィゥェォャュョッーアイウエオ...ワン゛゜" / the bytes 0xA1-0xDF
//   voiced: "ガギ...ボヴパピプペポ" / base byte followed by "ﾞ" or "ﾟ"
// Full-width digits and letters (０-９, Ａ-Ｚ, ａ-ｚ) are 0x824F-0x8258,
// 0x8260-0x8279 and 0x8281-0x829A.
//
// A byte limit never leaves half a double-byte character at the end of a
// result: a character that does not fit is left out.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// The ASCII character a full-width character stands for (digits, letters of
// both cases and the symbols of table A, the blank included), or 0.
char ZenkakuCharToAscii(unsigned char first, unsigned char second);

// Everything that has a full-width form made full-width (half-width letters
// become full-width capitals).
std::string HankakuToZenkaku(std::string_view text);
// Half-width katakana made full-width with their marks merged ("ｶﾞ" is "ガ";
// a mark that cannot merge becomes "゛"/"゜"); the blank, digits and table B
// made full-width; half-width letters upper-cased but left half-width.
std::string HankakuKanaToZenkaku(std::string_view text);
// The full-width character of the kana table for 0xA1-0xDF, else the byte.
std::string HankakuKanaCharToZenkaku(unsigned char c);

// Digits, table C and katakana made half-width (voiced ones as base and
// mark); letters and all else unchanged. "ヮヰヱヵヶ" stay full-width.
std::string ZenkakuToHankaku(std::string_view text);
// The half-width form of one katakana character, "ヴ" and "・"; any other
// character is returned unchanged.
std::string KatakanaCharToHankaku(std::string_view ch);
// KatakanaCharToHankaku on every double-byte character of a text.
std::string KatakanaToHankaku(std::string_view text);

// Full-width ASCII of a full-width field made half-width, at most `limit`
// bytes. A full-width blank is dropped unless it follows a converted
// character, where it becomes a half-width blank.
std::string ZenkakuToHankakuN(std::string_view text, size_t limit);
// ZenkakuToHankakuN trimmed, at most n bytes.
std::string ZenkakuFieldText(std::string_view text, size_t n);
// As ZenkakuFieldText with runs of blanks collapsed; "社台フアーム" is
// respelled "社台ファーム".
std::string ZenkakuNameText(std::string_view text, size_t n);
// Every double-byte character that ZenkakuCharToAscii knows made half-width,
// single bytes kept, at most `limit` bytes.
std::string ZenkakuToHankakuMixedN(std::string_view text, size_t limit);
// The same without a limit.
std::string ZenkakuAlnumToHankaku(std::string_view text);

// The text cut to n bytes; when the cut falls inside a double-byte
// character, that character becomes a blank. A shorter text is unchanged.
std::string FitBytes(std::string_view text, size_t n);
// Every "ー" replaced by "｜", for vertical writing.
std::string ChoonToVertical(std::string_view text);
// The JIS X 0208 code of a double-byte code page 932 code (first byte high).
uint16_t SjisToJis(uint16_t code);

}  // namespace zelq
