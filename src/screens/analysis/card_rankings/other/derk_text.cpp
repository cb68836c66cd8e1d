/*
 * Turns a race-card ranking into text for files and other output, as comma or tab separated lines.
 * DerkTextColumns fixes the column order, DerkTextTitle names a column, and DerkRankingText
 * combines them with cells and race data as the output options ask. The writers ask for a file
 * name, open the file and write that text. A part of the table takes the same path, but with some
 * of the shared screen options switched off for the duration of the call.
 */
#include "screens/analysis/card_rankings/other/derk_text.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/mark_colors.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_race_data_items.h"

namespace zelq {
namespace {

// The positions of the output options in [DERK] WindowFlag.
constexpr int kOptTitles = 5, kOptOneRecord = 8, kOptRaceFirst = 9, kOptRaceHead = 10,
              kOptRaceEnd = 11;

}  // namespace

// The left-hand columns belong to the output only on tab 0. Column numbers in a DerkTextRange are
// positions in this joined list, counted from 0, not item numbers.
std::vector<int> DerkTextColumns(const DerkRanking& m) {
  std::vector<int> out;
  if (m.tab == 0) out = m.layout().left;
  out.insert(out.end(), m.layout().right.begin(), m.layout().right.end());
  return out;
}

// Later steps override earlier ones: the item's own titles, then the mark symbol, then the name of
// the index slot. The long title is used only if the result is still empty.
std::string DerkTextTitle(DerkRanking& m, int item, const std::string& sep) {
  const DerkItem& d = DerkItemAt(item);
  std::string title(TrimBlanks(d.csvTitles));
  const int set = derk::MarkSetOfItem(item);
  if (set > 0) title = (item >= 193 ? SJ(u8"前") : std::string()) + MarkSymbolText(set);
  RaceCard* card = m.card();
  if (card != nullptr && (item == 21 || item == 107 || item == 109 || item == 111 || item == 113)) {
    // The slot's name as the card holds it now; the value items of slots 1
    // to 4 have one field, so they take the name alone.
    const int slot = item == 21 ? 0 : derk::ExtIndexNumberOfItem(item);
    int rank = 0;
    // Called ahead of reading the slot's title; neither the returned value nor the rank is used.
    CardExtIndexValue(*card, -1, slot, &rank);
    const std::string name = CardExtSlotData(*card, slot).title;
    if (!name.empty()) {
      title = QuoteCsvField(name);
      // Item 21 fills two fields, value and rank, so it needs two titles.
      if (item == 21) title += sep + QuoteCsvField(name + SJ(u8"順"));
    }
  }
  if (title.empty()) title = std::string(TrimBlanks(d.longTitle));
  // The stored titles carry the wording for type 1. Types 0 and 2 swap both the long and the short
  // form of it, and type 1 leaves them as they are.
  if (derk::IsRateItem(item)) {
    const int type = DerkScreenSettings().RateType();
    if (type == 0) {
      title =
          ReplacedAll(ReplacedAll(title, SJ(u8"連対率"), SJ(u8"勝率")), SJ(u8"連率"), SJ(u8"勝率"));
    } else if (type == 2) {
      title = ReplacedAll(ReplacedAll(title, SJ(u8"連対率"), SJ(u8"複勝率")), SJ(u8"連率"),
                          SJ(u8"複率"));
    }
  }
  // One item may hold several titles joined by commas, and these have to become separate fields in
  // tabbed output too.
  if (sep != ",") title = ReplacedAll(title, ",", sep);
  return title;
}

std::string DerkRankingText(DerkRanking& m, int mode, const DerkTextRange& range) {
  RaceCard* card = m.card();
  if (card == nullptr) return {};
  const FlagString& f = DerkScreenSettings().WindowFlag;
  const std::string sep = mode == kDerkTextTabs ? "\t" : ",";
  // Tabs differ from the plain table only in the separator, so from here on the mode is treated as
  // the table.
  if (mode == kDerkTextTabs) mode = kDerkTextImage;
  const std::vector<int> columns = DerkTextColumns(m);
  const int n = static_cast<int>(columns.size());
  const int rows = static_cast<int>(m.rows().size());
  // Columns count from 0 and rows from 1. A negative last column or a last row below 1 means up to
  // the end: with 18 rows, lastRow 0 becomes 18. Larger ends are cut back to the table.
  const int c1 = std::max(range.firstColumn, 0);
  const int c2 = std::min(range.lastColumn < 0 ? n - 1 : range.lastColumn, n - 1);
  const int r1 = std::max(range.firstRow, 1);
  const int r2 = std::min(range.lastRow < 1 ? rows : range.lastRow, rows);
  const bool titles = f.IsOn(kOptTitles), oneRecord = f.IsOn(kOptOneRecord);
  const bool head = f.IsOn(kOptRaceHead), end = f.IsOn(kOptRaceEnd);
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  if (f.IsOn(kOptRaceFirst) || mode == kDerkTextRaceData) {
    if (titles) line(RaceDataItemsText(*card, 0, 1));
    line(RaceDataItemsText(*card, 1, 1));
    // The race data alone was wanted, so the table is left out.
    if (mode == kDerkTextRaceData) return out;
  }
  const std::string raceNames = head || end ? RaceDataItemsText(*card, 0, 1) : std::string();
  const std::string raceValues = head || end ? RaceDataItemsText(*card, 1, 1) : std::string();
  if (titles) {
    std::string t = head ? raceNames + sep : std::string();
    for (int c = c1; c <= c2; ++c) {
      t += DerkTextTitle(m, columns[static_cast<size_t>(c)], sep);
      if (c < c2) t += sep;
    }
    if (end) t += sep + raceNames;
    line(t);
  }
  std::string record;
  for (int row = r1; row <= r2; ++row) {
    const int index = m.RowIndex(row);
    if (index < 0 || index >= rows) continue;
    if (!oneRecord) record.clear();
    // In one-record output the race data stands once at the front, hence only at row 1; otherwise
    // it opens each line.
    if (head && (!oneRecord || row == 1)) record += raceValues + sep;
    for (int c = c1; c <= c2; ++c) {
      record += DerkTextCell(m, columns[static_cast<size_t>(c)], index, sep);
      if (c < c2) record += sep;
    }
    if (end && !oneRecord) record += sep + raceValues;
    if (oneRecord) {
      // The rows share one line here, so a separator is needed between them but not after the
      // table's last row.
      if (row < rows) record += sep;
    } else {
      line(record);
    }
  }
  if (oneRecord) {
    if (end) record += sep + raceValues;
    line(record);
  }
  return out;
}

void WriteRankingText(DerkRanking& m, OutputTextFile& file, int mode, const DerkTextRange& range) {
  file.Write(DerkRankingText(m, mode, range));
}

// False without a card, when no file name was chosen, when the file cannot be opened, or when
// closing it fails.
bool OutputRankingText(DerkRanking& m, int mode) {
  if (m.card() == nullptr) return false;
  const std::string name = SelectCsvOutputFile({}, {});
  OutputTextFile file;
  if (name.empty() || !OpenOutputTextFile(name, &file, 0)) return false;
  WriteRankingText(m, file, mode);
  return file.Close();
}

std::string RankingRangeText(DerkRanking& m, const DerkTextRange& range, bool tabs) {
  // The options that do not belong to a part of the table are off for the
  // write and back afterwards, whatever happens.
  FlagString& f = DerkScreenSettings().WindowFlag;
  const FlagString kept = f;
  // Declared after kept and therefore destroyed before it, so the copy still exists when the
  // options are put back. The returned text is already built by then.
  struct Restore {
    FlagString& f;
    const FlagString& kept;
    ~Restore() { f = kept; }
  } restore{f, kept};
  for (int pos : {kOptOneRecord, kOptRaceFirst, kOptRaceHead, kOptRaceEnd}) f.SetOn(pos, false);
  // A single column is delivered as bare values, without its title.
  if (range.firstColumn >= 0 && range.firstColumn == range.lastColumn) f.SetOn(kOptTitles, false);
  return DerkRankingText(m, tabs ? kDerkTextTabs : kDerkTextImage, range);
}

bool OutputRankingRange(DerkRanking& m, const DerkTextRange& range) {
  if (m.card() == nullptr) return false;
  const std::string name = SelectCsvOutputFile({}, {});
  OutputTextFile file;
  if (name.empty() || !OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(RankingRangeText(m, range, false));
  return file.Close();
}

}  // namespace zelq
