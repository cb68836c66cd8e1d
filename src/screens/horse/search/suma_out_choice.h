#pragma once
// What the horse list's output dialog offers (its thirteen formats with their
// writer kinds and explanations) and what the output commands choose from a
// kind or a pop-up tag: the file dialog, its title, the clipboard. Texts are
// code page 932.

#include <array>
#include <string>

#include "screens/horse/search/suma_list_output.h"

namespace zelq {

// The batch image of the horse data window (its chosen tab for every horse).
inline constexpr int kSumaOutBatchHtml = 8;
inline constexpr int kSumaOutBatchCsv = 9;

struct SumaOutFormat {
  const char8_t* caption;      // the item of rgCont "出力形式(&F)"
  int kind;                    // the writer kind
  const char8_t* explanation;  // the head of the text in lbMes
};
inline constexpr int kSumaOutFormatCount = 13;
const std::array<SumaOutFormat, kSumaOutFormatCount>& SumaOutFormats();

// The text lbMes shows for a writer kind: its explanation and the notes of
// the kind; empty for a kind no format has.
std::string SumaOutExplanation(int kind);

// The file dialog of a kind: text, CSV or HTML.
enum class SumaOutFileType { kText, kCsv, kHtml };
SumaOutFileType SumaOutFileTypeOf(int kind);
// "馬データ検索・CSV形式出力ファイル名の指定" and the like.
std::string SumaOutFileTitle(SumaOutFileType type);

// A range item's tag: 100..199 to the clipboard, 3 and 7 to a file chosen
// with their dialog, anything else nothing. The writer kind is tag mod 100.
bool SumaRangeToClipboard(int tag);
bool SumaRangeToFile(int tag);
inline int SumaRangeKind(int tag) { return tag % 100; }

// A sink collecting CR LF lines in memory (the clipboard copies).
SumaLineSink SumaTextSink(std::string& text);

}  // namespace zelq
