/*
 * Builds the display texts of tickets from tables that map a bet code to a name and a printf form
 * for the horses. Each single-ticket builder is a lookup in its own table through TicketTextOf.
 * MultiTicketText instead joins up to three parts: a name from MultiNameTable, the cost, and the
 * horses that MultiTextHorses decodes from the spec. The tables are converted from UTF-8 on first
 * use and not changed afterwards, so later calls only read them.
 */
#include "bets/bet_texts.h"

#include <map>
#include <utility>

#include "bets/fo_data.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// One builder's texts: per code the name (converted once) and the printf
// form of its horses.
struct TicketTextForm {
  // 0 to 7 are the single types from win to trifecta; the 70s are multi trios and the 80s multi
  // trifectas.
  int code;
  const char* name;    // UTF-8
  const char* horses;  // printf form taking h1, h2, h3
};
using TicketTextTable = std::map<int, std::pair<std::string, const char*>>;

// The name is converted and copied, but the printf form is kept as a bare pointer, so it must
// outlive the table, as string literals do.
TicketTextTable MakeTicketTextTable(std::initializer_list<TicketTextForm> forms) {
  TicketTextTable t;
  for (const TicketTextForm& f : forms) t[f.code] = {Utf8ToSjis(f.name), f.horses};
  return t;
}

// h1 is tested before the lookup, so a multi code also needs a nonzero h1 to give its name. All
// three horses are passed every time; printf ignores those a form does not use. ShortTable with
// code 3 and horses 4 and 11 gives "馬連 04-11".
std::string TicketTextOf(const TicketTextTable& t, int code, int h1, int h2, int h3) {
  if (h1 == 0) return {};
  const auto it = t.find(code);
  if (it == t.end()) return {};
  return it->second.first + StrFormat(it->second.second, h1, h2, h3);
}

// Trio and trifecta shrink to a single character to leave room for three horses. The three numbers
// keep them apart from place and win.
const TicketTextTable& ShortTable() {
  static const TicketTextTable t = MakeTicketTextTable({
      {0, "単勝 ", "%2d"},
      {1, "複勝 ", "%2d"},
      {2, "枠連  ", "%1d-%1d"},
      {3, "馬連 ", "%2.2d-%2.2d"},
      {4, "ﾜｲﾄﾞ ", "%2.2dw%2.2d"},
      {5, "馬単 ", "%2.2d-%2.2d"},
      {6, "複", "%2.2d-%2.2d-%2.2d"},
      {7, "単", "%2.2d-%2.2d-%2.2d"},
      {71, "３複 フォ", ""},
      {72, "３複 BOX", ""},
      {73, "３複１頭軸", ""},
      {76, "３複２頭軸", ""},
      {81, "３単 フォ", ""},
      {82, "３単 BOX", ""},
      {83, "３単１着軸", ""},
      {86, "３単12着軸", ""},
  });
  return t;
}

// Name and horses together fill 15 bytes in code page 932 for every code: win is 7 + 8, bracket 8
// + 7, and a multi name carries all 15 itself. A changed entry must keep that sum or aligned lists
// shift.
const TicketTextTable& FixedTable() {
  static const TicketTextTable t = MakeTicketTextTable({
      {0, "単勝   ", "%2d      "},
      {1, "複勝   ", "%2d      "},
      {2, "枠連    ", "%1d-%1d    "},
      {3, "馬連   ", "%2.2d-%2.2d   "},
      {4, "ワイド ", "%2.2d-%2.2d   "},
      {5, "馬単   ", "%2.2d-%2.2d   "},
      {6, "３連複 ", "%2.2d-%2.2d-%2.2d"},
      {7, "３連単 ", "%2.2d-%2.2d-%2.2d"},
      {71, "３連複 フォ    ", ""},
      {72, "３連複 ボックス", ""},
      {73, "３連複１頭軸   ", ""},
      {76, "３連複２頭軸   ", ""},
      {81, "３連単 フォ    ", ""},
      {82, "３連単 ボックス", ""},
      {83, "３連単１着軸   ", ""},
      {86, "３連単1・2着軸 ", ""},
  });
  return t;
}

// Single names are padded to four characters with full-width blanks, which HTML does not collapse
// as it does ordinary ones.
const TicketTextTable& WideTable() {
  static const TicketTextTable t = MakeTicketTextTable({
      {0, "単勝　　", "%2d"},
      {1, "複勝　　", "%2d"},
      {2, "枠連　　", "%1d-%1d"},
      {3, "馬連　　", "%2.2d-%2.2d"},
      {4, "ワイド　", "%2.2d-%2.2d"},
      {5, "馬単　　", "%2.2d-%2.2d"},
      {6, "３連複　", "%2.2d-%2.2d-%2.2d"},
      {7, "３連単　", "%2.2d-%2.2d-%2.2d"},
      {71, "３連複・フォーメーション", ""},
      {72, "３連複・ボックス", ""},
      {73, "３連複・１頭軸", ""},
      {76, "３連複・２頭軸", ""},
      {81, "３連単・フォーメーション", ""},
      {82, "３連単・ボックス", ""},
      {83, "３連単・１着軸", ""},
      {86, "３連単・１・２着軸", ""},
  });
  return t;
}

// Single types have no name here, so quinella, wide and exacta look alike and the type has to be
// shown elsewhere.
const TicketTextTable& CombinationTable() {
  static const TicketTextTable t = MakeTicketTextTable({
      {0, "", "%2d"},
      {1, "", "%2d"},
      {2, "", "%1d-%1d"},
      {3, "", "%2.2d-%2.2d"},
      {4, "", "%2.2d-%2.2d"},
      {5, "", "%2.2d-%2.2d"},
      {6, "", "%2.2d-%2.2d-%2.2d"},
      {7, "", "%2.2d-%2.2d-%2.2d"},
      {71, "フォーメーション", ""},
      {72, "ボックス", ""},
      {73, "１頭軸", ""},
      {76, "２頭軸", ""},
      {81, "フォーメーション", ""},
      {82, "ボックス", ""},
      {83, "１着軸", ""},
      {86, "1・2着軸", ""},
  });
  return t;
}

// Holds multi codes only; a single type finds no entry and MultiTicketText then leaves the name
// out.
const TicketTextTable& MultiNameTable() {
  static const TicketTextTable t = MakeTicketTextTable({
      {71, "３連複・フォーメーション", ""},
      {72, "３連複・BOX", ""},
      {73, "３連複・１頭軸", ""},
      {76, "３連複・２頭軸", ""},
      {81, "３連単・フォーメーション", ""},
      {82, "３連単・BOX", ""},
      {83, "３連単・１着軸", ""},
      {86, "３連単・１・２着軸", ""},
  });
  return t;
}

// The horses of a column, "%1d," each without the last comma.
std::string MultiTextColumn(std::string_view spec, int column) {
  std::string out;
  for (int h = 1; h <= kFoMaxHorse; ++h) {
    if (!MultiColumnHas(spec, column, h)) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(h);
  }
  return out;
}

// Each case checks the spec's length before reading columns by position. Box and axis tickets use
// only the first column, a formation all three.
std::string MultiTextHorses(int code, std::string_view spec) {
  switch (code) {
    case 71:
    case 81:
      if (spec.size() < kMultiSpecFull) return SJ(u8"エラー");
      return StrFormat("(%s)-(%s)-(%s)", MultiTextColumn(spec, 1).c_str(),
                       MultiTextColumn(spec, 2).c_str(), MultiTextColumn(spec, 3).c_str());
    case 72:
    case 82:
      if (spec.size() < kMultiSpecShort) return SJ(u8"エラー");
      return StrFormat("(%s)", MultiTextColumn(spec, 1).c_str());
    case 73:
    // Axis horse 5 with partners 1 and 2 gives "軸：5-(1,2)" for a trio.
    case 83:
      if (spec.size() < kMultiSpecShort) return SJ(u8"エラー");
      return (code == 73 ? SJ(u8"軸：") : SJ(u8"１着軸：")) +
             StrFormat("%1d-(", MultiAxis(spec, 1)) + MultiTextColumn(spec, 1) + ")";
    case 76:
    case 86:
      // For a trifecta with axes 3 and 7 the text starts "1着[3]-2着[7]軸-(". The c_str() pointers
      // come from temporaries that live until the full expression ends, so StrFormat has to be
      // called within it.
      if (spec.size() < kMultiSpecShort) return SJ(u8"エラー");
      return (code == 76
                  ? SJ(u8"２頭軸") +
                        StrFormat("[%1d,%1d]-(", MultiAxis(spec, 1), MultiAxis(spec, 2))
                  : StrFormat("1%s[%1d]-2%s[%1d]%s-(", SJ(u8"着").c_str(), MultiAxis(spec, 1),
                              SJ(u8"着").c_str(), MultiAxis(spec, 2), SJ(u8"軸").c_str())) +
             MultiTextColumn(spec, 1) + ")";
    default: {
      std::string out;
      // An unknown code shows the spec itself, cut into its fields: three of two characters, then
      // three columns of 18, 60 in all. The start is clamped because substr throws when it lies
      // past the end.
      const size_t cuts[][2] = {{0, 2}, {2, 2}, {4, 2}, {6, 18}, {24, 18}, {42, 18}};
      for (const auto& c : cuts) {
        out += std::string(spec.substr(std::min(c[0], spec.size()), c[1]));
        out += ' ';
      }
      return out;
    }
  }
}

}  // namespace

std::string ShortTicketText(int betType, int h1, int h2, int h3) {
  return TicketTextOf(ShortTable(), betType, h1, h2, h3);
}

std::string FixedTicketText(int betType, int h1, int h2, int h3) {
  return TicketTextOf(FixedTable(), betType, h1, h2, h3);
}

std::string WideTicketText(int betType, int h1, int h2, int h3) {
  return TicketTextOf(WideTable(), betType, h1, h2, h3);
}

std::string TicketCombinationText(int betType, int h1, int h2, int h3) {
  return TicketTextOf(CombinationTable(), betType, h1, h2, h3);
}

std::string MultiTicketText(int mode, int betType, std::string_view multiSpec, int points,
                            int64_t amount) {
  // A mode outside 0 to 5 sets none of the three parts and gives an empty text.
  const bool name = mode == 0 || mode == 1 || mode == 2 || mode == 5;
  const bool cost = mode == 0 || mode == 1 || mode == 3;
  const bool horses = mode == 0 || mode == 1 || mode == 4 || mode == 5;
  std::string out;
  if (name) {
    const auto& t = MultiNameTable();
    const auto it = t.find(betType);
    if (it != t.end()) {
      out += it->second.first;
      // Only the axis trifectas have a multi variant in their name, so the flag is not looked at
      // for other codes.
      if ((betType == 83 || betType == 86) && MultiFlag(multiSpec)) out += SJ(u8"・マルチ");
    }
  }
  if (cost) {
    // `amount` is per point in units of 100 yen: 12 points of 3 print as 12 x 300 yen = 3600 yen.
    out += SJ(u8" [全") + std::to_string(points) + SJ(u8"点x") + std::to_string(amount * 100) +
           SJ(u8"円=計") + std::to_string(static_cast<int64_t>(points) * amount * 100) +
           SJ(u8"円] ");
    if (mode == 0) out += "\r\n";
  }
  if (horses) out += MultiTextHorses(betType, multiSpec);
  return out;
}

std::string BetTypeSetText(unsigned set, int style) {
  // Style 0 the short names, 1 the longer ones, each followed by a blank;
  // 2 and 3 the same names in brackets.
  static const std::string kShort[8] = {SJ(u8"単"), SJ(u8"複"),   SJ(u8"枠"),   SJ(u8"馬"),
                                        SJ(u8"ワ"), SJ(u8"馬単"), SJ(u8"３複"), SJ(u8"３単")};
  static const std::string kLong[8] = {SJ(u8"単"),   SJ(u8"複"),   SJ(u8"枠"),   SJ(u8"馬連"),
                                       SJ(u8"ワイ"), SJ(u8"馬単"), SJ(u8"３複"), SJ(u8"３単")};
  if (style < 0 || style > 3) return {};
  // Bits 0 and 3 give "単 馬" in style 0, "単 馬連" in style 1 and "[単][馬]" in style 2. Bits above 7
  // are ignored, and the trim at the end takes off the blank after the last name.
  const std::string* names = style == 0 || style == 2 ? kShort : kLong;
  std::string out;
  for (int t = 0; t < 8; ++t) {
    if ((set & (1u << t)) == 0) continue;
    const std::string& name = names[t];
    out += style <= 1 ? name + " " : "[" + name + "]";
  }
  return std::string(TrimBlanks(out));
}

}  // namespace zelq
