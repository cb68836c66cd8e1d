/*
 * Writes a pedigree as an HTML page, piece by piece, to a sink that the two output functions
 * connect to a file chosen by the user. Both forms of WriteHtml write the head, the table, the
 * cross list where wanted, and the footer. Slots are numbered so that the sire of n is 2n + 1 and
 * its dam 2n + 2. A visit function first lists the slots in the order HTML rows need; the cells
 * are then written in that order. Row spans, row ends and visit order depend on one another and
 * have to be changed together.
 */
#include "screens/pedigree/table/khyo_html.h"

#include <algorithm>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"

namespace zelq {
namespace {

// Types 0 to 98 lie below this limit. The values 999 for an unlisted name and 9999 for no check
// type lie above it and fall back to the name.
constexpr int kHtmlTypeNamed = 99;
constexpr int kHtmlWhite = 0xFFFFFF;

// Colours are stored as $BBGGRR and HTML wants RRGGBB, so 0x000080 is written as #800000. The text
// also closes the TD tag, so a caller has to add RowSpan and NOWRAP before it.
std::string HtmlBg(const KettoBack& back) {
  return StrFormat(" BGCOLOR=\"#%6.6x\">", RgbSwap(back.colored ? back.color : kHtmlWhite));
}

// "(不明)" for a blank name, "*" before an imported ancestor's name.
std::string HtmlPageName(const KettoSlot& s) {
  if (TrimBlanks(s.name).empty()) return SJ(u8"(不明)");
  return HtmlEscape(ShownName(s));
}

// The name, or in タイプ名 with a type the type in brackets (alone for the
// small cells).
std::string HtmlSlotText(const KettoSlot& s, int mode, int type, bool typeOnly) {
  if (mode == kKettoTypeName && type < kHtmlTypeNamed) {
    const std::string bracket = SJ(u8"【 ") + HtmlEscape(KettoTypeText(type)) + SJ(u8" 】");
    if (typeOnly) return bracket;
    return HtmlEscape(s.name) + "<BR>" + bracket;
  }
  return HtmlPageName(s);
}

std::string HtmlMaroon(int slot, std::string text) {
  // Even slots are dams. The subject in slot 0 would be coloured too, but the visits start at
  // slots 1 and 2 and never reach it.
  if (slot % 2 == 0) return "<FONT COLOR=Maroon>" + text + "</FONT>";
  return text;
}

// The small line of year, coat and (up to generation 3) birthplace, for the
// slots below 15 and, in pages of five generations and more, up to 30.
std::string HtmlSmallLine(const KettoSlot& s, int slot, int g) {
  const bool wide = g >= 5;
  // Slot 14 ends generation 3 and slot 30 ends generation 4. The smaller cells beyond them get no
  // line at all.
  if (!(slot < 15 || (wide && slot <= 30))) return {};
  std::string t;
  // The cells with more rows take a second break: generations up to 2 on narrow pages and up to 3
  // on wide ones.
  if (slot < 7 || (wide && slot <= 14)) t = "<BR>";
  t += "<BR><FONT SIZE=\"-2\">";
  if (s.birthYear != 0) t += SJ(u8"　") + StrFormat("%4.4d", s.birthYear) + SJ(u8"年");
  if (s.coatCode != 0) t += SJ(u8"　") + std::string(CoatColorName(s.coatCode));
  if (slot <= 14 && !TrimBlanks(s.birthplace).empty()) {
    t += " (" + HtmlEscape(s.birthplace) + ")";
  }
  return t + "</FONT>";
}

// Title after the generation words: the subject's name, or for a virtual
// mating "仮想配合・" in front and the parents after.
std::string HtmlPageTitle(const KettoTable& table, const std::string& head) {
  if (table.virtualMating) {
    return SJ(u8"仮想配合・") + head + "[ " + table.slot(1).name + " x " + table.slot(2).name +
           " ]";
  }
  return head + table.slot(0).name;
}

void WriteHtmlHead(const KettoTable& table, const std::string& title, int currentYear,
                   const KettoHtmlSink& write) {
  write(HtmlHeader(title));
  write("<H3>" + HtmlEscape(title) + "</H3>");
  if (table.virtualMating) return;
  std::string line =
      KettoAgeLine(table, currentYear) + SJ(u8"　") + YearCoatPlace(table.slot(0), false);
  // Puts the parents' ages in brackets, turning "父 12歳・母 8歳時産駒" into "(父 12歳・母 8歳時産駒)" with a wide
  // blank in front. Only the first match is replaced, and the age line comes first in the text.
  ReplaceFirst(line, SJ(u8"父"), SJ(u8"　(父"));
  ReplaceFirst(line, SJ(u8"産駒"), SJ(u8"産駒)"));
  write(HtmlEscape(line));
}

// The five-generation visit order: each ancestor before its sire's line,
// then its dam's line.
void HtmlVisitFive(int slot, int last, std::vector<int>* order) {
  // With last = 14, slot 1 gives 1, 3, 7, 8, 4, 9, 10. A row thus runs from an ancestor through
  // its sires to the last generation, and the next row continues with the nearest dam.
  if (slot > last) return;
  order->push_back(slot);
  HtmlVisitFive(2 * slot + 1, last, order);
  HtmlVisitFive(2 * slot + 2, last, order);
}

// The nine-generation order: the same walk down to generation 7, each
// generation-7 slot followed by its sire and the sires of its sire and dam.
void HtmlVisitNine(int slot, int last, std::vector<int>* order) {
  if (slot > last) return;
  order->push_back(slot);
  if (GenerationOfSlot(slot) < 7) {
    HtmlVisitNine(2 * slot + 1, last, order);
    HtmlVisitNine(2 * slot + 2, last, order);
    return;
  }
  // Slot 127 is followed by 255, its sire, 511, the sire of 255, and 513, the sire of its dam 256.
  // The dam has no cell of her own. On a page of eight generations the limit of 509 drops the last
  // two.
  for (int next : {2 * slot + 1, 4 * slot + 3, 4 * slot + 5}) {
    if (next <= last) order->push_back(next);
  }
}

// Generation 7 ends at slot 254. Its sire is 2 * 254 + 1 = 509 and the sire of its dam is 4 * 254
// + 5 = 1021, the last slots the nine-generation visit can reach.
int HtmlLastSlotX(int g) {
  if (g <= 7) return KettoSlotCount(g) - 1;
  return g == 8 ? 509 : 1021;
}

bool HtmlEndsRowX(int slot, int g) {
  if (g < 8) return GenerationOfSlot(slot) == g;
  if (g == 8) return slot > 254;
  // Of the two generation-9 cells in a row, 4n + 3 and 4n + 5, the second leaves remainder 1 when
  // divided by 4. Slot 513 therefore ends its row and slot 511 does not.
  return slot > 510 && slot % 4 == 1;
}

std::string HtmlFontSizeX(int slot, std::string text) {
  if (slot >= 256) return "<FONT SIZE=\"-3\">" + text + "</FONT>";
  if (slot >= 64) return "<FONT SIZE=\"-2\">" + text + "</FONT>";
  if (slot >= 15) return "<FONT SIZE=\"-1\">" + text + "</FONT>";
  return text;
}

constexpr const char8_t* kHtmlColumnTitles[] = {u8"父/母",
                                                u8"２代",
                                                u8"３代",
                                                u8"４代",
                                                u8"５代",
                                                u8"６代",
                                                u8"７代",
                                                u8"８代(父のみ)",
                                                u8"９代(８代父の父)",
                                                u8"９代(８代母の父)"};

std::string HtmlTableTagX(const KettoXOptions& options) {
  if (options.htmlTable) {
    return "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" BORDERCOLOR=\"gray\">";
  }
  return HtmlTableTag();
}

void WritePedigreeX(const KettoTableX& table, const KettoXOptions& options, int g,
                    const KettoHtmlSink& write) {
  const int last = HtmlLastSlotX(g);
  write(HtmlTableTagX(options));
  std::string header = "<TR BGCOLOR=\"silver\">";
  // Generation 9 fills two columns, one for the sire's sire and one for the dam's sire, so it
  // needs all ten titles. Other pages have one column for each generation.
  const int columns = g == 9 ? 10 : g;
  for (int c = 0; c < columns; ++c) {
    header += StrFormat("<TH><FONT SIZE=\"-%d\">", c >= 7 ? 2 : 1) +
              Utf8ToSjis(reinterpret_cast<const char*>(kHtmlColumnTitles[c])) + "</FONT></TH>";
  }
  write(header + "</TR>");
  write("<TR>");
  std::vector<int> order;
  HtmlVisitNine(1, last, &order);
  HtmlVisitNine(2, last, &order);
  // Each generation-7 slot takes exactly one row, and later generations only extend it sideways.
  // On a page of nine generations slot 1 therefore spans 1 << 6 = 64 rows.
  const int m = std::min(g, 7);
  const int highlighted = table.HighlightedNumber();
  for (int b : order) {
    const KettoSlot& s = table.slot(b);
    const int n = GenerationOfSlot(b);
    std::string cell = n < m ? StrFormat("<TD RowSpan=%d", 1 << (m - n)) : std::string("<TD");
    if (options.noWrap) cell += " NOWRAP ";
    cell += HtmlBg(KettoXSlotBack(s, b, options, highlighted));
    const int type = KettoCheckType(s, b, options.checkMares);
    cell += HtmlFontSizeX(b, HtmlMaroon(b, HtmlSlotText(s, options.mode, type, b > 126)));
    cell += HtmlSmallLine(s, b, g) + "</TD>";
    // The last cell opens no new row, because the closing tags after the loop end its row.
    if (b != last && HtmlEndsRowX(b, g)) cell += "</TR><TR>";
    write(cell);
  }
  write("</TR></TABLE>");
}

void WriteCrossListX(const KettoTableX& table, const KettoXOptions& options, int g,
                     const KettoHtmlSink& write) {
  const HtmlCellTags& t = HtmlTags();
  // After a pedigree the list needs a heading of its own; with g = 0 the page title already names
  // it.
  write((g > 0 ? SJ(u8"<BR>９代内クロスリスト") : std::string()) + HtmlTableTagX(options));
  write(SJ(u8"<TR BGCOLOR=\"silver\"><TH>馬名</TH><TH>血量</TH><TH>クロス状況</TH></TR>"));
  for (const TCrossList& r : table.crossList) {
    write("<TR>" + t.HtmlTdNowrap + HtmlEscape(r.name) + "</TD>" + t.HtmlTdNowrapRight +
          BloodShareText(r.blood) + "%</TD>" + t.HtmlTdNowrap + HtmlEscape(r.crossText) +
          "</TD></TR>");
  }
  write("</TABLE>");
}

// Runs `body` with the file chosen and opened; the file is closed also when
// a write fails.
void HtmlOutputTo(std::string_view dialogTitle, const KettoHtmlBusy& busy,
                  const std::function<void(OutputTextFile&)>& body) {
  const std::string name = SelectHtmlOutputFile(dialogTitle, {});
  // No name means that no file was chosen, so nothing is opened and the busy callback is not
  // called.
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  // The destructor reports the end of the work even when the body throws. The callback may be
  // empty and is tested before each call.
  struct Busy {
    const KettoHtmlBusy& busy;
    explicit Busy(const KettoHtmlBusy& b) : busy(b) {
      if (busy) busy(true);
    }
    ~Busy() {
      if (busy) busy(false);
    }
  } hourglass(busy);
  body(file);
  file.Close();
}

}  // namespace

void WriteHtml(const KettoTable& table, const KettoOptions& options, int g, int currentYear,
               const KettoHtmlSink& write) {
  const std::string title = HtmlPageTitle(table, ZenkakuDigits(g) + SJ(u8"代血統表　"));
  WriteHtmlHead(table, title, currentYear, write);
  // The cross marks of the window's mode, and the list of all crosses.
  KettoSlots slots = table.ancestors;
  // BuildCrossList works on the copy, so the table on display keeps its own marks. The cells below
  // are read from this copy, so the call has to come before the loop.
  const std::string crossList =
      BuildCrossList(slots, options.mode == kKettoAllCrosses, options.malesOnly);
  write(HtmlTableTag() + "<TR>");
  const int last = KettoSlotCount(g) - 1;
  std::vector<int> order;
  HtmlVisitFive(1, last, &order);
  HtmlVisitFive(2, last, &order);
  for (int b : order) {
    const KettoSlot& s = slots[static_cast<size_t>(b)];
    const int n = GenerationOfSlot(b);
    // On a page of five generations slot 1 spans 16 rows and a generation-4 slot 2. The last
    // generation has one row and no RowSpan.
    std::string cell = n < g ? StrFormat("<TD RowSpan=%d", 1 << (g - n)) : std::string("<TD");
    cell += HtmlBg(KettoSlotBack(s, b, options));
    const int type = KettoCheckType(s, b, options);
    std::string text = HtmlMaroon(b, HtmlSlotText(s, options.mode, type, b > 14));
    if (b > 14) text = "<FONT SIZE=\"-1\">" + text + "</FONT>";
    cell += text + HtmlSmallLine(s, b, g) + "</TD>";
    if (n == g && b != last) cell += "</TR><TR>";
    write(cell);
  }
  write("</TR></TABLE>");
  if (options.appendCrossHtml) {
    size_t from = 0;
    // The text is split at its line breaks. A last line without a break runs to the end of the
    // text, and the step of 2 past it ends the loop.
    while (from < crossList.size()) {
      size_t end = crossList.find("\r\n", from);
      if (end == std::string::npos) end = crossList.size();
      std::string line = crossList.substr(from, end - from);
      from = end + 2;
      if (line.empty()) continue;
      ReplaceFirst(line, "   ", SJ(u8"]　　"));
      write("[" + HtmlEscape(line) + "<BR>");
    }
  }
  write("<BR>");
  write(HtmlFooter());
}

void WriteHtml(const KettoTableX& table, const KettoXOptions& options, int g, int currentYear,
               const KettoHtmlSink& write) {
  const std::string head =
      g > 0 ? ZenkakuDigits(g) + SJ(u8"代血統表　") : SJ(u8"９代内クロス馬リスト　");
  const std::string title = HtmlPageTitle(table, head);
  WriteHtmlHead(table, title, currentYear, write);
  // With g = 0 the page holds only the cross list, which is then written even when the option to
  // append it is off.
  if (g >= 3) WritePedigreeX(table, options, g, write);
  if (options.appendCrossHtml || g == 0) WriteCrossListX(table, options, g, write);
  write("<BR>");
  write(HtmlFooter());
}

void OutputKettoHtml(const KettoTable& table, const KettoOptions& options, int g,
                     const KettoHtmlBusy& busy) {
  HtmlOutputTo(SJ(u8"血統表・HTML形式出力ファイルの指定"), busy, [&](OutputTextFile& file) {
    // The sink refers to the file inside HtmlOutputTo and may be used only while this body runs.
    WriteHtml(table, options, g, Vlm().CurYear,
              [&file](const std::string& line) { file.WriteLine(line); });
  });
}

void OutputKettoXHtml(const KettoTableX& table, const KettoXOptions& options, int g,
                      const KettoHtmlBusy& busy) {
  const std::string title = g > 0 ? ZenkakuDigits(g) + SJ(u8"代血統表・HTML形式出力ファイルの指定")
                                  : SJ(u8"クロス馬リスト・HTML形式出力ファイルの指定");
  HtmlOutputTo(title, busy, [&](OutputTextFile& file) {
    WriteHtml(table, options, g, Vlm().CurYear,
              [&file](const std::string& line) { file.WriteLine(line); });
  });
}

}  // namespace zelq
