/*
 * Turns the horses of a search list into text lines and hands them one by one to a sink.
 * WriteHorseList settles the kind, the separator and the bounds first, then writes a head if the
 * kind has one, the horses in grid order, and the closing tags for HTML. Text and CSV kinds get
 * their line from SumaTextLine, while the image kinds build it cell by cell from the columns in
 * the options. A sink that answers false ends the run at once. With progress on, the shared
 * progress display is driven from the start of the run to its return.
 */
#include "screens/horse/search/suma_list_output.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_names.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_items.h"

namespace zelq {
namespace {

constexpr const char* kListLineEnd = "\r\n";

std::string WholeName(const TXuma& h) { return std::string(h.UXName.view()) + h.NameRest; }

// A NUL must not get into the name field: the text goes through c_str(), so a NUL in front would
// end it before the name.
char MarkChar(const TXuma& h) { return h.UXMark == '\0' ? ' ' : h.UXMark; }

// The name field of the fixed-width lists.
std::string ListNameField(const TXuma& h, bool notOutUMark) {
  // Without the mark the field is 18 wide plus a blank, with it 19 plus a blank. The rest of the
  // name is added after the cut, so a long name widens the field and moves the columns behind it
  // instead of being shortened.
  if (notOutUMark) return StrFormat("%-18s ", WholeName(h).c_str());
  std::string head = SjisCut(std::string(1, MarkChar(h)) + std::string(h.UXName.view()), 19);
  return StrFormat("%-19s ", (head + h.NameRest).c_str());
}

std::string TrainerName(const TXuma& h) { return std::string(TrimView(h.Chok.KCName.view())); }

// Each text starts with one blank, which SearchCsvLine takes off again. Keep it when adding a
// status.
std::string StatusSuffix(uint8_t status, bool longFoal) {
  switch (status) {
    case kSumaAtCentre: return SJ(u8" 在厩");
    case kSumaAway: return SJ(u8" 不在");
    case kSumaDeleted: return SJ(u8" 抹消");
    case kSumaNamedFoal:
    case kSumaFoal: return longFoal ? SJ(u8" 未登録") : SJ(u8" 未登");
    default: return {};
  }
}

// "20240315" gives "240315". A short date or one that reads as 0 gives an empty field.
std::string Yymmdd(const std::string& date8) {
  if (date8.size() < 8 || StrToIntZ(date8) == 0) return {};
  return date8.substr(2, 6);
}

std::string Ketto10(const TXuma& h) { return UmaKeyToKettoNum(h.UXCode.view()); }

std::string SexAgeHead(const TXuma& h) {
  return std::string(SexName(h.UXSex)) + StrFormat("%2d ", UmaAgeNow(h.UXCode.view()));
}

// Builds 31 fields in the order of SumaSearchCsvTitle. A field added, dropped or moved here needs
// the same change in the title, or the columns no longer fit their names.
std::string SearchCsvLine(const TXuma& h, char sep) {
  std::vector<std::string> f;
  f.reserve(31);
  std::string name = StripSpacesIfOpt(h.UXName.view(), 18);
  name += h.NameRest;
  f.push_back(std::move(name));
  f.push_back(UmaIdForCsv(Ketto10(h)));
  f.emplace_back(SexName(h.UXSex));
  const std::string_view mark = ShozokuMark(h.Chok.KCArea);
  // Takes the two bytes after the first, one double-byte character in code page 932. A shorter
  // mark gives an empty field.
  f.emplace_back(mark.size() >= 3 ? mark.substr(1, 2) : std::string_view());
  f.push_back(TrainerName(h));
  f.push_back(QuoteCsvField(h.FatherName));
  f.push_back(QuoteCsvField(h.MotherName));
  f.push_back(QuoteCsvField(h.MFatherName));
  f.push_back(QuoteCsvField(FitUmaName18(h.OwnerName)));
  f.push_back(QuoteCsvField(FitUmaName18(h.BreederName)));
  f.emplace_back(CoatColorName(h.UXKeiro));
  f.push_back(h.BirthDate.size() >= 8 ? h.BirthDate.substr(2, 6) : std::string());
  f.push_back(std::to_string(h.Honsho));
  f.push_back(std::to_string(h.Shutoku));
  // The same text for every horse; it holds the place of its title so that the later columns stay
  // in line.
  f.emplace_back("   0");
  // The titles name these sets as all, turf and dirt results, in this order. Set 1 has no title
  // and is left out.
  for (size_t set : {0u, 2u, 3u}) {
    for (uint8_t n : h.Dosu[set]) f.push_back(std::to_string(n));
  }
  f.push_back(h.MakeDate);
  const std::string status = StatusSuffix(h.Status, true);
  // The test comes first because substr(1) on an empty string throws.
  f.push_back(status.empty() ? status : status.substr(1));
  f.push_back(Yymmdd(h.EntryDate));
  f.push_back(Yymmdd(h.DeleteDate));
  std::string line;
  for (size_t i = 0; i < f.size(); ++i) {
    if (i > 0) line += sep;
    line += f[i];
  }
  return line;
}

// Replaces every comma, also the one inside a title that names two columns, so such a title still
// spans two columns with tabs. Working byte by byte is fine in code page 932, where the second
// byte of a character is never a comma.
std::string WithSeparator(std::string text, char sep) {
  if (sep != ',') std::replace(text.begin(), text.end(), ',', sep);
  return text;
}

// The image kinds write a column when row numbers show or its item is no
// row number.
bool Written(const SumaWriteOptions& o, int item) { return o.rowNumbers || item != 0; }

}  // namespace

// The sink keeps a reference, so the file must outlive it.
SumaLineSink SumaFileSink(OutputTextFile& file) {
  return [&file](std::string_view line) {
    file.WriteLine(line);
    return !file.failed();
  };
}

std::string SumaSearchCsvTitle(char sep) {
  return WithSeparator(
      SJ(u8"馬名,血統登録番号,性別,所属,調教師名,種牡馬名,母名,母の父名,馬主名,生産者名,毛色,生年月日,本賞金,"
         u8"収得賞金,前走馬体重,全成績1着数,全成績2着数,全成績3着数,全成績着外数,芝成績1着数,芝成績2着数,"
         u8"芝成績3着数,芝成績着外数,ダート成績1着数,ダート成績2着数,ダート成績3着数,ダート成績着外数,"
         u8"データ作成日,抹消,登録日,抹消日"),
      sep);
}

// Expects a kind with the tab offset already taken off. Only the search CSV uses `sep`; the
// comment CSV and name list 3 write commas in any case.
std::string SumaTextLine(TXuma& h, int kind, char sep, bool notOutUMark) {
  const std::string key(h.UXCode.view());
  switch (kind) {
    case kSumaOutNames1:
      return ListNameField(h, notOutUMark) + SexAgeHead(h) + StrFormat("%-18s ", SjisCut(h.FatherName, 18).c_str()) +
             StrFormat("%-18s ", SjisCut(h.MotherName, 18).c_str()) + std::string(ShozokuMark(h.Chok.KCArea)) +
             TrainerName(h);
    case kSumaOutNames2: {
      std::string first = ListNameField(h, notOutUMark) + SexAgeHead(h) +
                          StrFormat("%-18s ", SjisCut(h.FatherName, 18).c_str()) +
                          StrFormat("%-18s ", SjisCut(h.MotherName, 18).c_str()) +
                          std::string(CoatColorName(h.UXKeiro)) + " " +
                          (h.BirthDate.size() >= 8 ? h.BirthDate.substr(2, 6) : std::string());
      std::string second = std::string(19, ' ') + std::string(ShozokuMark(h.Chok.KCArea)) +
                           StrFormat("%-8s ", TrainerName(h).c_str()) +
                           StrFormat("%-18s ", FitUmaName18(h.OwnerName).c_str()) +
                           StrFormat("%-18s", FitUmaName18(h.BreederName).c_str()) + StatusSuffix(h.Status, false);
      // The two lines go to the sink as one text, so the line end between them is written here and
      // the last one is left to the sink.
      return first + kListLineEnd + second;
    }
    case kSumaOutNameOnly: return StripSpacesIfOpt(h.UXName.view(), 18) + h.NameRest;
    case kSumaOutSearchCsv:
    case kSumaOutSearchCsvTitled: return SearchCsvLine(h, sep);
    case kSumaOutComments:
      return ListNameField(h, notOutUMark) + SexAgeHead(h) + suma::GetHorseComment(key);
    case kSumaOutCommentCsvSome:
    case kSumaOutCommentCsvAll: {
      const std::string comment = suma::GetHorseComment(key);
      // The empty text is the sign for WriteHorseList to skip the horse. With
      // kSumaOutCommentCsvAll the line is written even without a comment.
      if (kind == kSumaOutCommentCsvSome && comment.empty()) return {};
      return WholeName(h) + "," + UmaIdForCsv(Ketto10(h)) + "," + QuoteCsvField(comment);
    }
    case kSumaOutNames3:
      // The "UX" and the number form the first field, which LoadFromStrings shortens to its key;
      // the rest of the line becomes the work data.
      return "UX" + Ketto10(h) + StrFormat(",%-24s ", WholeName(h).c_str()) + SexAgeHead(h) +
             StatusSuffix(h.Status, true);
    default: return {};
  }
}

std::string SumaCsvItemTitle(int item) {
  switch (item) {
    case kSumaItemSexAge: return SJ(u8"性齢");
    case kSumaItemTrainer: return SJ(u8"厩舎");
    case kSumaItemRecordRuns: return SJ(u8"総レース数");
    case kSumaItemKettoNum: return SJ(u8"血統登録番号");
    case kSumaItemStateS: return SJ(u8"状態");
    case kSumaItemHorseNameS: return SJ(u8"馬名");
    case kSumaItemRuns: return SJ(u8"実レース数,中央レース数");
    case kSumaItemOwnerCode: return SJ(u8"馬主コード");
    case kSumaItemSibling1:
    case kSumaItemSibling2:
    case kSumaItemSibling3:
    case kSumaItemSibling4:
    // The rank is the item number less 45, so item 46 reads as 1 and item 50 as 5. The sibling
    // items have to keep consecutive numbers for this.
    case kSumaItemSibling5: return SJ(u8"兄弟(収得") + std::to_string(item - 45) + SJ(u8"位),勝数");
    case kSumaItemSiblingsPrizeSum: return SJ(u8"兄弟上位5頭本賞金合計");
    case kSumaItemSiblingsPrizeAverage: return SJ(u8"兄弟上位5頭本賞金平均");
    case kSumaItemDamAge: return SJ(u8"母年齢");
    case kSumaItemSireAge: return SJ(u8"父年齢");
    case kSumaItemDamDamAge: return SJ(u8"母母年齢");
    case kSumaItemDamSireCode: return SJ(u8"母父コード");
    case kSumaItemDamDamCode: return SJ(u8"母母コード");
    case kSumaItemDamDamSireCode: return SJ(u8"母母父コード");
    case kSumaItemDamDamDamCode: return SJ(u8"母母母コード");
    case kSumaItemSaleName: return SJ(u8"セール名");
    case kSumaItemSex: return SJ(u8"性別");
    case kSumaItemAge: return SJ(u8"年齢");
    case kSumaItemWorkData: return SJ(u8"ワークデータ");
    case kSumaItemJumpEarnedPrize: return SJ(u8"障害収得賞金");
    case kSumaItemLoadOrder: return SJ(u8"読込順");
    case kSumaItemWorkDataS: return SJ(u8"ワークS");
    case kSumaItemDeletedAge: return SJ(u8"抹消時年齢,抹消月");
    case kSumaItemNameLength: return SJ(u8"馬名文字数");
    case kSumaItemSireDamSireCode: return SJ(u8"父母父コード");
    default: return SumaItemTitle(item);
  }
}

// Bounds are settled before anything is written. With an empty list the row loop does not run, but
// the title line or the HTML frame is still written. A false return leaves the lines written so
// far in the output, for HTML without the closing tags.
bool WriteHorseList(SumaList& list, const SumaWriteOptions& o, int kind, bool markedOnly, int lastRow,
                    int firstRow, int lastCol, int firstCol, const SumaLineSink& out) {
  char sep = ',';
  // The test is against 89, not 90 less some kind, because 89 is a kind of its own. Kind 93
  // becomes 3 with tabs, and 90 becomes 0 with tabs.
  if (kind > 89) {
    sep = '\t';
    kind -= kSumaOutTabbed;
  }
  const int lastColumn = static_cast<int>(o.columns.size()) - 1;
  firstCol = std::max(firstCol, 0);
  // Without columns the last column is -1, so the column loops do not run.
  if (lastCol < 0 || lastCol > lastColumn) lastCol = lastColumn;
  const int lastGridRow = list.count();
  firstRow = std::max(firstRow, 1);
  // A last row of 0 or less, or one past the end, means the whole list.
  if (lastRow < 1 || lastRow > lastGridRow) lastRow = lastGridRow;

  SharedState* shared = o.progress ? &Shared() : nullptr;
  // At least 1, since the row is divided by it below.
  const int divisor = shared != nullptr ? std::max(1, shared->BeginProgress(lastRow, firstRow)) : 1;
  // Ends the progress display on every way out, the early returns after a failed write included.
  struct EndProgress {
    SharedState* s;
    ~EndProgress() {
      if (s != nullptr) s->EndProgress();
    }
  } endProgress{shared};

  auto itemAt = [&](int c) { return o.columns[static_cast<size_t>(c)].item; };
  // Kinds 3 and 89 give separated values; kind 10, 11 and 89 always commas.
  if (kind == kSumaOutImageCsv) {
    std::string line;
    for (int c = firstCol; c <= lastCol; ++c) {
      if (!Written(o, itemAt(c))) continue;
      line += WithSeparator(SumaCsvItemTitle(itemAt(c)), sep);
      // The title and the rows use the same test for the separator, so their columns stay in line
      // when a row number column is left out. Change both together.
      if (c != lastCol) line += sep;
    }
    if (!out(line)) return false;
  } else if (kind == kSumaOutSearchCsvTitled) {
    if (!out(SumaSearchCsvTitle(sep))) return false;
  } else if (kind == kSumaOutImageHtml) {
    if (!out(HtmlHeader(o.caption)) || !out(HtmlTableTag())) return false;
    std::string line = "<TR BGCOLOR=\"silver\">";
    for (int c = firstCol; c <= lastCol; ++c) {
      if (Written(o, itemAt(c))) line += "<TH>" + SumaItemTitle(itemAt(c)) + "</TH>";
    }
    if (!out(line + "</TR>")) return false;
  }

  for (int row = firstRow; row <= lastRow; ++row) {
    // Set before the row is tested, so skipped rows move the display on too.
    if (shared != nullptr) shared->SetProgressPosition(row / divisor);
    // Rows follow the display order and Horses has its own, so a row must be turned into an index
    // before it is used. A negative index marks a row without an entry.
    const int index = list.RowToIndex(row);
    if (index < 0) continue;
    TXuma& h = list.Horses[static_cast<size_t>(index)];
    // Only the lowest bit of Mark counts as marked here.
    if (markedOnly && (h.Mark & 1) == 0) continue;
    std::string line;
    if (kind == kSumaOutImageCsv) {
      for (int c = firstCol; c <= lastCol; ++c) {
        if (!Written(o, itemAt(c))) continue;
        line += SumaImageCsvValue(h, itemAt(c), row, o, sep, false);
        if (c != lastCol) line += sep;
      }
    } else if (kind == kSumaOutWorkColumn) {
      // The line is the id, a comma and the value. No separator goes between columns, so a range
      // of several columns would run their values together, and a row number column is not left
      // out here.
      line = UmaIdForCsv(Ketto10(h)) + ",";
      for (int c = firstCol; c <= lastCol; ++c) line += SumaImageCsvValue(h, itemAt(c), row, o, ',', true);
    } else if (kind == kSumaOutImageHtml) {
      line = std::string("<TR>") + kListLineEnd;
      for (int c = firstCol; c <= lastCol; ++c) {
        if (Written(o, itemAt(c))) line += SumaImageHtmlCell(h, itemAt(c), row, o);
      }
      line += std::string(kListLineEnd) + "</TR>";
    } else {
      line = SumaTextLine(h, kind, sep, o.notOutUMark);
      // Only this kind reads an empty text as a skip; an empty line of another kind is written.
      if (line.empty() && kind == kSumaOutCommentCsvSome) continue;
    }
    if (!out(line)) return false;
  }

  if (kind == kSumaOutImageHtml) {
    if (!out("</TABLE>") || !out("<HR></TT>" + HtmlFooter())) return false;
  }
  return true;
}

}  // namespace zelq
