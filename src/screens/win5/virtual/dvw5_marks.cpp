// The virtual WIN5 screen's mark file: the selection of a WIN5 day kept
// from one opening of the screen to the next.
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_ops.h"
#include "foundation/file_system.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/win5/virtual/dvw5_screen.h"

namespace zelq {

std::string Dvw5Screen::MarksToText() {
  std::string text;
  text.reserve(kW5Picks);
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    for (int h = 1; h <= 18; ++h) {
      uint8_t& mark = SelMarks[i][static_cast<size_t>(h)];
      if (Scratched(leg, h)) mark = 0;
      text += mark != 0 ? '1' : '0';
    }
  }
  return text;
}

bool Dvw5Screen::SaveMarkFile() {
  const std::string path = Win5MarkFilePath(DayDate);
  if (path.empty()) return false;
  // SaveTextFile writes through a temporary file renamed over the old one.
  return SaveTextFile(path, MarksToText());
}

bool Dvw5Screen::LoadMarkFile() {
  const std::string path = Win5MarkFilePath(DayDate);
  std::string text;
  if (path.empty() || !LoadTextFile(path, &text)) return false;
  const std::string_view marks = TrimView(text);
  if (marks.size() != static_cast<size_t>(kW5Picks)) return false;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    SelMarks[i] = {};
    for (int h = 1; h <= 18; ++h) {
      const bool chosen = marks[static_cast<size_t>(18 * leg + h - 1)] == '1';
      if (chosen && !Scratched(leg, h)) SelMarks[i][static_cast<size_t>(h)] = 1;
    }
  }
  return true;
}

void Dvw5Screen::DeleteMarkFile() {
  const std::string path = Win5MarkFilePath(DayDate);
  if (path.empty() || !Vlm().files().Stat(SjisToPath(path)).exists) return;
  DeleteFileAsk(path);
}

}  // namespace zelq
