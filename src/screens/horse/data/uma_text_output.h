#pragma once
// The horse data window's two fixed layouts of one horse: formatted text
// ("馬データ画面(整形テキスト)") and an HTML page ("馬データ画面(HTML)"). Both
// write the horse's profile and one line or table row per run whatever the
// grid's tab shows, read the horse and its runs only, and end every line
// with CR LF (code page 932). Names and other data texts are escaped where
// the HTML inserts them; the markup is written as it stands.

#include <string>
#include <string_view>

#include "store/o_ud.h"

namespace zelq {

class OutputTextFile;

// What the layouts take from the window.
struct UmaTextOptions {
  bool turfInOut = false;   // "芝・ダ項目で、芝コースの内外を明示する"
  bool kakutei = false;     // "確定着順で表示": the HTML finishing cell
  std::string trainerText;  // the header panel's trainer text (plChokyo)
};

// The whole file of each layout. The runs not read yet are read from the
// store first; the lines stop at the first end entry.
std::string UmaTextLines(O_UD& horse, const UmaTextOptions& options);
std::string UmaHtmlLines(O_UD& horse, const UmaTextOptions& options);

// The same written into an open file (a failed write stops the file; its
// caller closes it).
void WriteUmaText(OutputTextFile& file, O_UD& horse, const UmaTextOptions& options);
void WriteUmaHtml(OutputTextFile& file, O_UD& horse, const UmaTextOptions& options);

}  // namespace zelq
