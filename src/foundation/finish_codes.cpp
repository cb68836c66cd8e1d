/*
 * Turns race result codes into short code page 932 texts, either by cutting a fixed-width cell out
 * of one string or by formatting a number. The three ChakuText forms differ only in the PosStyle
 * they hand to FinishText, which passes a run with abnormality 0 on to PositionText. ChakusaText
 * alone depends on shared state: the same margin code gives another text when switch 17 of EnvFlag
 * changes.
 */
#include "foundation/finish_codes.h"

#include <cmath>

#include "foundation/cp932.h"
#include "foundation/number_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"

namespace zelq {
namespace {

enum class PosStyle { kZenkaku, kTwoDigits, kOneDigit };

std::string PositionText(std::uint8_t position, PosStyle style) {
  switch (style) {
    case PosStyle::kZenkaku:
      return ZenkakuNum2(position) + SJ(u8"着");
    case PosStyle::kTwoDigits:
      return StrFormat("%2d", position) + SJ(u8"着");
    case PosStyle::kOneDigit:
      return StrFormat("%1d", position);
  }
  return {};
}

std::string FinishText(std::uint8_t position, std::uint8_t abnormality, PosStyle style) {
  if (abnormality == 0) return PositionText(position, style);
  // Codes above 10 fall back to cell 0, "？？", while 8 to 10 pass through and end as an empty text
  // at the size check below.
  const int ab = abnormality > 10 ? 0 : abnormality;
  // The marked forms of the 1d style carry its own position text.
  const std::string pos =
      style == PosStyle::kOneDigit ? StrFormat("%1d", position) : ZenkakuNum2(position);
  if (ab == 7) return SJ(u8"降") + pos;
  // A disqualified or remounted run with a known place shows mark and place, so 5 with position 3
  // gives "失３"; with position 0 it falls to the table and gives "失格".
  if (ab == 5 && position > 0) return SJ(u8"失") + pos;
  if (ab == 6 && position > 0) return SJ(u8"再") + pos;
  const std::string& table = SJ(u8"？？取消除外除外中止失格落再");
  // Cells are 4 bytes, two double-byte characters, so code 4 takes bytes 16 to 19, "中止". The check
  // keeps substr from starting past the end, where it would throw.
  if (static_cast<size_t>(ab + 1) * 4 > table.size()) return {};
  return table.substr(static_cast<size_t>(ab) * 4, 4);
}

// Appends `add` and keeps the text within 5 bytes, never splitting a
// double-byte character.
void AppendCut5(std::string& s, std::string_view add) {
  s += add;
  if (s.size() > 5) s.resize(SjisBoundary(s, 5));
}

}  // namespace

std::string_view BabaLetter(std::uint8_t goingCode) {
  return TableCell(SJ(u8"？良稍重不"), 2, goingCode);
}

std::string_view BabaName(std::uint8_t goingCode) {
  return TableCell(SJ(u8" ？  良 稍重 重 不良"), 4, goingCode);
}

std::string_view WeatherName(std::uint8_t code) {
  return TableCell(SJ(u8" ？  晴  曇  雨 小雨 雪 小雪"), 4, code);
}

std::string ChakuMark(std::uint8_t position, std::uint8_t abnormality) {
  // A demoted run that has a position shows the plain number here; "降" appears only with position
  // 0.
  if (position == 0 || abnormality == 6) {
    return std::string(TableCell(SJ(u8"？消外外止失再降"), 2, abnormality));
  }
  return ZenkakuNum2(position);
}

std::string ChakuText(std::uint8_t position, std::uint8_t abnormality) {
  return FinishText(position, abnormality, PosStyle::kZenkaku);
}

std::string ChakuText2d(std::uint8_t position, std::uint8_t abnormality) {
  return FinishText(position, abnormality, PosStyle::kTwoDigits);
}

std::string ChakuText1d(std::uint8_t position, std::uint8_t abnormality) {
  return FinishText(position, abnormality, PosStyle::kOneDigit);
}

std::string ChakusaText(std::string_view marginCode) {
  // The fraction below reads the third character, so shorter codes must leave here.
  if (marginCode.size() <= 2) return {};
  const bool halfWidth = Shared().TextOut.EnvFlag.IsOn(17);
  std::string out;
  const char whole = marginCode[0];
  if (whole >= '1' && whole <= '9') {
    AppendCut5(out, halfWidth ? std::string(1, whole) : ZenkakuDigits(whole - '0'));
  } else {
    // Words by the first character: A 頭, D 同着, H ハナ, K クビ, T 大差, Z 10 lengths.
    static constexpr std::string_view kLetters = "ADHKTZ";
    static const auto kWords = SjisTable({u8"頭", u8"同着", u8"ハナ", u8"クビ", u8"大差", u8"10"});
    const size_t i = kLetters.find(whole);
    if (i != std::string_view::npos) AppendCut5(out, kWords[i]);
  }
  if (marginCode[1] == '1' || marginCode[1] == '3') {
    // With half-width digits "112" becomes "1 1/2", exactly 5 bytes. Without a whole part a
    // double-byte space stands in front, which also makes 5.
    if (halfWidth) AppendCut5(out, out.empty() ? std::string_view(SJ(u8"　")) : " ");
    AppendCut5(out, std::string{marginCode[1], '/', marginCode[2]});
  }
  return out;
}

std::string OrderOrMarkText(int order) {
  switch (order) {
    case 99:
      return SJ(u8"外");
    case 98:
      return SJ(u8"止");
    case 97:
      return SJ(u8"失");
    case 100:
      return SJ(u8"消");
    default:
      return StrFormat("%d", order);
  }
}

std::string TimeDiffText(int mode, int tenths) {
  if (tenths == 9999) return "----";
  // The minus sign is in the format, so fabs keeps a negative value from showing two: -3 gives
  // "-0.3".
  if (mode == 1) return StrFormat("-%3.1f", std::fabs(tenths / 10.0));
  return StrFormat("%4.1f", tenths / 10.0);
}

}  // namespace zelq
