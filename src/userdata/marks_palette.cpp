/*
 * Maps between menu positions and mark texts. Palettes are put together from the settings at each
 * call, so an index holds only as long as the set's palette settings stay the same. UmaMarkIndex
 * and UmaMarkText are opposites over 2-byte cells; race marks are looked up in 4-byte cells with a
 * separate colour list, and the index found can lead their sort key.
 */
#include "userdata/marks_palette.h"

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "userdata/marks_layout.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

int PaletteChoice(int set) {
  const FlagString& flags = Vlm().MainWindow.WindowFlag;
  return set <= 3 ? flags.Digit(46 + set) : flags.Digit(84 + set);
}

constexpr size_t kRaceMarkText = 4;

}  // namespace

std::string GetUmaMarkChars(int set) {
  if (set < 1 || set > marks::kMarkSets) return {};
  const MarkSettings& m = Vlm().Mark;
  switch (PaletteChoice(set)) {
    case 1:
      return m.UmaMarks2;
    case 2:
      return m.UmaMarks3;
    case 3:
      return m.UmaMarks + m.UmaMarks2;
    case 4:
      return m.UmaMarks + m.UmaMarks3;
    case 5:
      return m.UmaMarks2 + m.UmaMarks3;
    case 6:
      return m.UmaMarks + m.UmaMarks2 + m.UmaMarks3;
    default:
      return m.UmaMarks;
  }
}

bool UmaMarkSetInUse(int set) {
  // Indexed by the set itself; entries 0 and 1 are fillers, since set 1 returns before the table
  // is used.
  static constexpr int kFlag[9] = {0, 0, 43, 44, 78, 79, 80, 81, 82};
  if (set == 1) return true;
  if (set < 2 || set > 8) return false;
  return Vlm().MainWindow.WindowFlag.IsOn(kFlag[set]);
}

int UmaMarkCount(int set) { return static_cast<int>(GetUmaMarkChars(set).size() / 2); }

std::vector<UmaMarkPaletteItem> UmaMarkPaletteItems(int set, int limit) {
  std::vector<UmaMarkPaletteItem> items;
  const std::string palette = GetUmaMarkChars(set);
  for (size_t i = 0; i * 2 + 2 <= palette.size() && static_cast<int>(i) < limit; ++i) {
    // The break falls on index 15 and every 16 after it, so the first column holds 15 marks and
    // the later ones up to 16.
    items.push_back({palette.substr(i * 2, 2), static_cast<int>(i), i % 16 == 15});
  }
  return items;
}

int UmaMarkIndex(std::string_view mark, int set) {
  const std::string sought = TrimView(mark).empty() ? std::string("  ") : std::string(mark);
  const std::string palette = GetUmaMarkChars(set);
  for (size_t i = 0; i + 2 <= palette.size(); i += 2) {
    if (std::string_view(palette).substr(i, 2) == sought) return static_cast<int>(i / 2);
  }
  return 999;
}

std::string UmaMarkText(int set, int index) {
  if (index < -1) return "  ";
  if (index == -1) {
    std::string text;
    if (!UserDialogs().InputText(SJ(u8"馬印の直接入力"),
                                 SJ(u8"馬印を入力して下さい(全角1字または半角2字)"), text)) {
      return {};
    }
    // Two blanks are added before the cut, so a single A gets a blank behind it, and an empty
    // answer becomes a blank mark that stays distinct from the empty text of a cancelled dialog.
    return FitBytes(text + "  ", 2);
  }
  const std::string palette = GetUmaMarkChars(set);
  const size_t at = static_cast<size_t>(index) * 2;
  return at + 2 <= palette.size() ? palette.substr(at, 2) : std::string();
}

int RaceMarkIndex(std::string_view mark) {
  if (mark.size() != marks::kRaceMarkSize || mark == "      ") return 9999;
  const MarkSettings& m = Vlm().Mark;
  const size_t n = m.RaceMarks.size() / kRaceMarkText;
  for (size_t i = 0; i < n; ++i) {
    const char colour = i < m.RaceMarkColors.size() ? m.RaceMarkColors[i] : '0';
    if (std::string_view(m.RaceMarks).substr(i * kRaceMarkText, kRaceMarkText) == mark.substr(2) &&
        colour == mark[1]) {
      return static_cast<int>(i);
    }
  }
  return 9998;
}

// Mark 02ABCD gives 1ABCD02, or 00031ABCD02 when its index is 3 and the order switch is on. An
// unlisted mark leads with 9998, so it sorts after the listed ones and still before the 9999999 of
// no mark.
std::string RaceMarkSortKey(std::string_view mark) {
  if (mark.empty() || mark == "      ") return "9999999";
  std::string key(1, '1');
  key += mark.substr(std::min<size_t>(2, mark.size()), 4);
  key += mark.substr(0, 2);
  if (Vlm().MainWindow.WindowFlag.IsOn(53)) key = StrFormat("%4.4d", RaceMarkIndex(mark)) + key;
  return key;
}

}  // namespace zelq
