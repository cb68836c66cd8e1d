/*
 * Reads and rewrites the colour list as fixed-width text. Loading starts from an all-white table
 * and replaces just the entries whose lines parse, so it has no failure to report; saving writes
 * all the entries.
 */
#include "foundation/custom_colors.h"

#include "foundation/cp932.h"
#include "foundation/file_messages.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {

std::string CustomColorsPath() { return Shared().ProgramDir + "VLCOLORS.LST"; }

CustomColors LoadCustomColors() {
  CustomColors colors;
  colors.fill(0xFFFFFF);
  std::string text;
  if (!ReadWholeFile(Shared().files(), SjisToPath(CustomColorsPath()), &text).ok()) return colors;
  for (const std::string& line : SplitTextLines(text)) {
    // Five letters, the index letter, "=" and six digits make 13 bytes; testing the length first
    // keeps the fixed positions below inside the line.
    if (line.size() != 13 || line.compare(0, 5, "Color") != 0 || line[6] != '=') continue;
    const int index = line[5] - 'A';
    if (index < 0 || index >= kCustomColorCount) continue;
    Color value = 0;
    bool ok = true;
    for (size_t i = 7; i < 13; ++i) {
      const char c = line[i];
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (d < 0) ok = false;
      value = value * 16 + static_cast<Color>(d < 0 ? 0 : d);
    }
    // A bad digit counted as 0 above, so the value is dropped here and the entry keeps what it
    // had.
    if (ok) colors[index] = value;
  }
  return colors;
}

bool SaveCustomColors(const CustomColors& colors) {
  std::string text;
  for (int i = 0; i < kCustomColorCount; ++i) {
    // The mask keeps the number to six digits, the only width the loader accepts.
    text += StrFormat("Color%c=%6.6X\r\n", 'A' + i, colors[i] & 0xFFFFFF);
  }
  if (!WriteWholeFile(Shared().files(), SjisToPath(CustomColorsPath()), text).ok()) {
    ShowSaveFailure(CustomColorsPath());
    return false;
  }
  return true;
}

}  // namespace zelq
