#pragma once
// The time-series outputs of the odds window (the right-hand column of its
// output menu): the race's stored time-series file as CSV (six entries by
// series kind) and the vertical time-series view as an HTML table (four
// entries, the views 19-22 as the window shows them).

#include <string>

namespace zelq {

class OddsScreen;

// The CSV entries: caption (also the kind text of the messages, except
// "枠連時系列オッズCSV形式" and "馬連時系列オッズCSV形式"), Tag and file letter.
struct JikeiCsvEntry {
  const char8_t* caption;
  int tag;
  const char8_t* kindText;
  char letter;
};
inline constexpr JikeiCsvEntry kJikeiCsvEntries[6] = {
    {u8"単複時系列オッズCSV形式", 6, u8"単複時系列オッズCSV形式", 'D'},
    {u8"単勝時系列オッズCSV形式", 0, u8"単勝時系列オッズCSV形式", 'T'},
    {u8"複勝時系列オッズCSV形式", 1, u8"複勝時系列オッズCSV形式", 'F'},
    {u8"連勝時系列オッズCSV形式", 2, u8"連勝時系列オッズCSV形式", 'R'},
    {u8"枠連(8枠固定)時系列オッズCSV形式", 3, u8"枠連時系列オッズCSV形式", 'W'},
    {u8"馬連(18頭固定)時系列オッズCSV形式", 5, u8"馬連時系列オッズCSV形式", 'R'},
};
// The HTML entries, Tag 0-3 (view 19 + Tag).
inline constexpr const char8_t* kJikeiHtmlCaptions[4] = {
    u8"単複時系列オッズHTML形式(縦・画面内容)", u8"単勝時系列オッズHTML形式(縦・画面内容)",
    u8"複勝時系列オッズHTML形式(縦・画面内容)", u8"連勝時系列オッズHTML形式(縦・画面内容)"};

// pmOddsJikeiOutClick: the CSV entry of Tag `tag` (folder checks, the file
// name automatic or asked, the store's writer, the closing message).
void OddsJikeiCsvOut(OddsScreen& screen, int tag);
// pmJikeiHtmlOutClick: asks the file name, shows the window's view 19 +
// `kind` in the vertical layout and writes it. Without snapshots it says
// "データが取得されていません" and leaves the file alone.
void JikeiHtmlOut(OddsScreen& screen, int kind);
// The page of HTML kind `kind` (0-3) for the window as it is laid out now
// (its current view must be 19 + kind); empty without snapshots.
std::string JikeiHtmlText(const OddsScreen& screen, int kind);
// One line of the horse selection box: bracket and number, the window's
// mark, name, jockey, popularity and the enabled marks.
std::string HorseComboLine(const OddsScreen& screen, int h);

}  // namespace zelq
