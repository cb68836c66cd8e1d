// The screen-image output of the race card (CSV and HTML of any tab).
#include "screens/racecard/card/card_ht_bar.h"
#include "screens/racecard/card/card_screen_image.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/course_flags.h"
#include "foundation/file_chooser.h"
#include "foundation/file_ops.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_items_caption.h"
#include "screens/racecard/card/card_screen_image_parts.h"
#include "screens/racecard/card/card_tabs.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "screens/racecard/card/card_race_data_items.h"

namespace zelq {

namespace {

constexpr int kFlagRaceDataFirst = 39, kFlagRaceDataStart = 40, kFlagRaceDataEnd = 41;
constexpr int kFlagAddTitles = 45, kFlagOneRecord = 46, kFlagCsvLimit = 47, kFlagHtmlLimit = 48;
constexpr int kFlagPastLimit = 49, kFlagRaceComment = 51;
constexpr int kMinPastLimit = 3, kMaxPastLimit = 60;

FlagString& ImageFlags() { return Shared().DenmaMain.WindowFlag; }

// Has to agree with the html test in OutputScreenImage, which takes the hundreds digits 3 and 4.
bool ImageIsHtml(int kind) { return kind >= 300 && kind < 500; }

// The column positions written: those of the range whose run is within the
// limit (0: no limit).
std::vector<int> ImageColumns(const RaceCard& card, int left, int right, int limit) {
  std::vector<int> out;
  for (int c = left; c <= right; ++c) {
    const int code = ColumnCodeAt(card.columns, c);
    if (code < 0) continue;
    // A column code is run * 1000 + item. With a limit of 10, code 12061 (run 12) is dropped and
    // 7061 stays; runner columns have run 0 and are never dropped.
    if (limit > 0 && code / 1000 > limit) continue;
    out.push_back(c);
  }
  return out;
}

std::string ImageCaptionText(const RaceCard& card, int code, int column) {
  const int run = code / 1000, item = code % 1000;
  return ItemCaption(card, run > 0 ? item : code, run, item, card.layout.tabs.content, column).caption;
}

// The CSV title of a column: its own title, else its caption; the count
// items make five fields.
std::string ImageCsvTitleOf(const RaceCard& card, int code, int column, std::string_view sep) {
  const int run = code / 1000, item = code % 1000;
  std::string title;
  // The data cells of these items hold five fields, so five titles are needed to keep the later
  // columns in line. With rate mode 0, a caption 芝成績 would give 芝:1着, 芝:2着, 芝:3着, 芝:外 and 芝:勝率.
  if (run == 0 && ((item >= 187 && item <= 193) || (item >= 220 && item <= 222))) {
    std::string base = ImageCaptionText(card, code, column);
    const std::string drop = SJ(u8"成績");
    const size_t at = base.find(drop);
    if (at != std::string::npos) base.erase(at, drop.size());
    static const char8_t* const kRates[] = {u8":勝率", u8":連対率", u8":複勝率"};
    // Clamped because the mode indexes kRates, which has three entries.
    const int mode = std::clamp(card.itemState.dosuRateMode, 0, 2);
    const std::string s(sep);
    return base + SJ(u8":1着") + s + base + SJ(u8":2着") + s + base + SJ(u8":3着") + s + base +
           SJ(u8":外") + s + base + detail::SjisFromU8(kRates[mode]);
  }
  if (run > 0 && (item == 61 || item == 62)) return ImageCompactTitle(ReadCardDrawState(card), run, sep);
  // SiblingModeItem applies to runner columns only, so that the title follows the siblings when
  // the pedigree tab shows them in place of the usual items.
  title = ImageCsvTitle(run > 0 ? item : SiblingModeItem(card, item), run > 0);
  if (title.empty()) title = ImageCaptionText(card, code, column);
  // A title may name several fields with commas inside it. In tab output they become tabs, so that
  // the title splits into the same number of fields.
  if (sep == "\t") std::replace(title.begin(), title.end(), ',', '\t');
  return title;
}

std::string ImageHtmlHeaderRow(const RaceCard& card, const std::vector<int>& cols) {
  const CardDrawState s = ReadCardDrawState();
  std::string row = "<TR BGCOLOR=\"silver\">";
  for (int c : cols) {
    const int code = ColumnCodeAt(card.columns, c);
    const int run = code / 1000, item = code % 1000;
    const ItemCaptionText cap = ItemCaption(card, run > 0 ? item : code, run, item, card.layout.tabs.content, c);
    Color back = cap.back;
    // The default and button-face colours are not passed on; such headings take the silver of the
    // row.
    if (back == kCaptionDefaultColor || back == vga::kBtnFace) back = vga::kSilver;
    std::string text = HtmlEscape(cap.caption);
    // A blank caption becomes a full-width space, so that the heading cell is not empty.
    if (TrimBlanks(text).empty()) text = SJ(u8"　");
    const bool rotation = run > 0 && item >= 58 && item <= 60 && ImageRotationTwoCells(s);
    // The heading must span as many cells as the body writes for this column, or all headings to
    // its right would shift.
    const int span = rotation ? 2 : ImageHtmlSpan(item, run > 0);
    std::string attrs = span > 1 ? StrFormat(" COLSPAN=%d ", span) : std::string();
    // These are the comment items, for which the heading is kept on one line; past-run columns
    // number theirs 65 to 69.
    const bool nowrap = run == 0 ? ((item >= 37 && item <= 54) || (item >= 65 && item <= 72))
                                 : (item >= 65 && item <= 69);
    if (nowrap) attrs += " NOWRAP ";
    row += "<TH" + attrs + " BGCOLOR=\"" + HtmlColorText(back) + "\">" + text + "</TH>";
  }
  return row + "</TR>";
}

void ImageLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// Switches the card to the tab of a content kind and builds its columns.
void ImageSwitchTab(RaceCard& card, int contentKind) {
  card.layout.SelectTab(card.layout.tabs.ShowContentTab(contentKind));
  BuildColumns(card);
  if (card.view() != nullptr) card.view()->ArrangeGrids(false);
}

std::string ImageHtmlTitle(const RaceCard& card) {
  const CardHeaderView& p = card.panels;
  // Jump races are tested first, so they are green whatever their course flags say; of the others,
  // dirt is maroon and the rest blue.
  const char* colour = card.jumpRace ? "green" : (card.header.courseFlags & kCourseDirt) != 0 ? "maroon" : "blue";
  std::string out;
  ImageLine(out, HtmlEscape(p.date) + SJ(u8"　<B>") + HtmlEscape(p.meeting) + SJ(u8"</B>　") +
                     HtmlEscape(p.fieldSize) + SJ(u8"　[") + HtmlEscape(p.time) + "]<BR>");
  ImageLine(out, SJ(u8"<B><FONT COLOR=\"maroon\" SIZE=+1>【") + HtmlEscape(p.raceNo) +
                     SJ(u8"】　</FONT><FONT COLOR=\"blue\" SIZE=+2>") + HtmlEscape(p.title) +
                     "</FONT></B><BR>");
  ImageLine(out, HtmlEscape(p.classText) + SJ(u8"　<FONT COLOR=\"") + colour + "\" ><B>" +
                     HtmlEscape(p.distance) + "</B></FONT>");
  return out;
}

}  // namespace

ScreenImageOptions ReadScreenImageOptions() {
  const FlagString& f = ImageFlags();
  ScreenImageOptions o;
  o.addTitles = f.IsOn(kFlagAddTitles);
  o.oneRecord = f.IsOn(kFlagOneRecord);
  o.raceDataFirst = f.IsOn(kFlagRaceDataFirst);
  o.raceDataStart = f.IsOn(kFlagRaceDataStart);
  o.raceDataEnd = f.IsOn(kFlagRaceDataEnd);
  o.csvLimit = f.IsOn(kFlagCsvLimit);
  o.htmlLimit = f.IsOn(kFlagHtmlLimit);
  o.raceComment = f.IsOn(kFlagRaceComment);
  return o;
}

void StoreScreenImageOptions(const ScreenImageOptions& o) {
  FlagString& f = ImageFlags();
  f.SetOn(kFlagAddTitles, o.addTitles);
  f.SetOn(kFlagOneRecord, o.oneRecord);
  f.SetOn(kFlagRaceDataFirst, o.raceDataFirst);
  f.SetOn(kFlagRaceDataStart, o.raceDataStart);
  f.SetOn(kFlagRaceDataEnd, o.raceDataEnd);
  f.SetOn(kFlagCsvLimit, o.csvLimit);
  f.SetOn(kFlagHtmlLimit, o.htmlLimit);
  f.SetOn(kFlagRaceComment, o.raceComment);
}

int ScreenImagePastLimit() {
  return std::clamp(ImageFlags().Number(kFlagPastLimit, 2), kMinPastLimit, kMaxPastLimit);
}

int SetScreenImagePastLimit(std::string_view answer) {
  const int n = std::clamp(StrToIntZ(TrimView(answer)), kMinPastLimit, kMaxPastLimit);
  // Two digits in every case, 3 being stored as 03, so the value fills characters 49 and 50
  // exactly and ends before the race-comment switch at 51.
  ImageFlags().SetSlice(kFlagPastLimit, StrFormat("%2.2d", n));
  return n;
}

// Splits the kind into output form and sub-kind: 353 is HTML (3) with sub-kind 53, which switches
// to content kind 2 before writing. Column positions in the range refer to the tab shown after
// that switch. The options come from the stored window flags, so a caller that wants others has to
// store them first, as RangeOutClick does.
std::string OutputScreenImage(RaceCard& card, int kind, const ScreenImageRange& range) {
  const int mode = kind / 100, sub = kind % 100;
  const std::string sep = mode == 5 ? "\t" : ",";
  const bool html = mode == 3 || mode == 4;
  // Returns before the tab, the columns or the busy flag have been touched.
  if (sub >= 94) return {};
  // Must precede the reading of columns.count below, since the switch builds the columns again.
  if (sub >= 52) ImageSwitchTab(card, sub - 51);
  const ScreenImageOptions o = ReadScreenImageOptions();
  const int limit = (html ? o.htmlLimit : o.csvLimit) ? ScreenImagePastLimit() : 0;

  const int runners = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  // Clips the range: with 16 runners a bottom of 20 or -1 becomes 16. A top beyond the last runner
  // gives a table without rows.
  const int top = range.top < 1 ? 1 : range.top;
  const int bottom = range.bottom < 0 || range.bottom > runners ? runners : range.bottom;
  const int last = card.columns.count - 1;
  const int left = range.left < 0 ? 0 : range.left;
  const int right = range.right < 0 || range.right > last ? last : range.right;
  const std::vector<int> cols = ImageColumns(card, left, right, limit);
  const CardDrawState s = ReadCardDrawState(card);
  // The former state is kept because the card may already be busy. Each way out from here on has
  // to put it back.
  const bool busy = card.busy;
  card.busy = true;  // grid events wait while the columns are read

  std::string out;
  if (!html) {
    const std::string names = o.addTitles ? RaceDataItemsText(card, 0, 0) : std::string();
    const std::string values = RaceDataItemsText(card, 1, 0);
    // Sub-kind 0 writes the race data in any case and ends here, whatever the race-data-first
    // switch says.
    if (o.raceDataFirst || sub == 0) {
      if (o.addTitles) ImageLine(out, names);
      ImageLine(out, values);
      if (sub == 0) {
        card.busy = busy;
        return out;
      }
    }
    if (o.addTitles && !cols.empty()) {
      std::string line;
      // The race-data names go in the same places as the values in the lines below, so that titles
      // and fields match.
      if (o.raceDataStart) line += names + sep;
      for (size_t i = 0; i < cols.size(); ++i) {
        if (i > 0) line += sep;
        line += ImageCsvTitleOf(card, ColumnCodeAt(card.columns, cols[i]), cols[i], sep);
      }
      if (o.raceDataEnd) line += sep + names;
      ImageLine(out, line);
    }
    // Gathers the cells of the runners in one-record mode, where a single line is written after
    // the loop; otherwise it stays empty.
    std::string record;
    for (int n = top; n <= bottom; ++n) {
      std::string line;
      if (o.raceDataStart && (!o.oneRecord || n == 1)) line += values + sep;
      for (size_t i = 0; i < cols.size(); ++i) {
        if (i > 0) line += sep;
        const int code = ColumnCodeAt(card.columns, cols[i]);
        // Codes from 1000 up are past-run columns and are split into item and run; smaller ones
        // are items of the runner itself.
        line += code >= 1000 ? ImageCsvPastCell(card, s, code % 1000, code / 1000, n, sep)
                             : ImageCsvRunnerCell(card, code, n, sep);
      }
      if (!o.oneRecord) {
        if (o.raceDataEnd) line += sep + values;
        ImageLine(out, line);
        continue;
      }
      record += line;
      if (n != runners) record += sep;
    }
    // An empty row range writes no record at all, rather than a blank line.
    if (o.oneRecord && top <= bottom) {
      if (o.raceDataEnd) record += sep + values;
      ImageLine(out, record);
    }
  } else {
    ImageLine(out, HtmlTableTag());
    ImageLine(out, ImageHtmlHeaderRow(card, cols));
    for (int n = top; n <= bottom; ++n) {
      std::string cells;
      // Uses the same column list as the heading row, so cells and headings stay in step.
      for (int c : cols) {
        const int code = ColumnCodeAt(card.columns, c);
        cells += code >= 1000 ? ImageHtmlPastCell(card, s, code % 1000, code / 1000, n)
                              : ImageHtmlRunnerCell(card, s, code, n);
      }
      ImageLine(out, "<TR>\r\n" + cells + "\r\n</TR>");
    }
    ImageLine(out, "</TABLE>");
  }
  card.busy = busy;
  return out;
}

// CSV kinds are passed straight through. For HTML the table is wrapped: 350 gets page head, title
// lines, table, comment and page foot, 340 leaves out titles and comment, and 450 has no head or
// foot but ends with a rule, so that several races can follow one another in one page.
std::string ScreenImageText(RaceCard& card, int kind, const ScreenImageRange& range) {
  if (!ImageIsHtml(kind)) return OutputScreenImage(card, kind, range);
  const int sub = kind % 100;
  const bool titled = sub == 0 || (sub >= 50 && sub <= 99);
  std::string out;
  if (kind < 400) ImageLine(out, HtmlHeader(card.caption));
  // The tab switch comes before the title lines, which do not depend on it.
  std::string table = OutputScreenImage(card, kind, range);
  if (titled) out += ImageHtmlTitle(card);
  out += table;
  if (titled) {
    const std::string comment = RaceCommentText(card);
    // A comment of nothing but blanks is left out together with its label.
    if (ReadScreenImageOptions().raceComment && !TrimBlanks(comment).empty()) {
      ImageLine(out, SJ(u8"[レースコメント]　") + HtmlEscapeLines(comment));
    }
    if (kind >= 400) ImageLine(out, "<HR>");
  }
  if (kind < 400) ImageLine(out, HtmlFooter());
  return out;
}

// The file is chosen and opened before the view is set busy, so a cancelled choice or a failed
// open returns without having to reset it. The result is that of closing the file.
bool ScreenImageClick(RaceCard& card, int kind) {
  const std::string name = kind < 300 ? SelectCsvOutputFile({}, {}) : SelectHtmlOutputFile({}, {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  if (card.view() != nullptr) card.view()->SetBusy(true);
  file.Write(ScreenImageText(card, kind));
  if (card.view() != nullptr) card.view()->SetBusy(false);
  return file.Close();
}

bool RangeOutClick(RaceCard& card, int tag, const ScreenImageRange& range) {
  // The last digit of the tag picks the target and the rest is the image kind: 351 is kind 350 to
  // the clipboard, 350 the same to a file.
  const bool clipboard = tag % 10 == 1;
  std::string name;
  if (clipboard) {
    // The clipboard text takes the same way through a file as the file output: it is written to a
    // temporary file, read back and copied.
    name = TempFileName1();
    DeleteFileForce(name);
  } else {
    name = tag < 300 ? SelectCsvOutputFile({}, {}) : SelectHtmlOutputFile({}, {});
    if (name.empty()) return false;
  }
  bool written = false;
  {
    OutputTextFile file;
    if (!OpenOutputTextFile(name, &file, 0)) return false;
    if (card.view() != nullptr) card.view()->SetBusy(true);
    // OutputScreenImage reads its switches from the stored flags, so they are replaced for this
    // one call and put back right after it. A return added between the two stores would leave the
    // user's settings changed.
    const ScreenImageOptions saved = ReadScreenImageOptions();
    ScreenImageOptions off;
    // These three are on by default in ScreenImageOptions and have to be cleared by hand; the
    // others start off.
    off.csvLimit = off.htmlLimit = off.raceComment = false;
    off.addTitles = saved.addTitles && range.left != range.right;
    StoreScreenImageOptions(off);
    file.Write(ScreenImageText(card, tag / 10 * 10, range));
    StoreScreenImageOptions(saved);
    if (card.view() != nullptr) card.view()->SetBusy(false);
    written = file.Close();
  }
  // The temporary file is closed by now, so it can be read back; for a file target the work is
  // done.
  if (!clipboard) return written;
  std::string text;
  if (!written || !LoadTextFile(name, &text)) return false;
  CopyToClipboard(text);
  DeleteFileForce(name);
  return true;
}

}  // namespace zelq
