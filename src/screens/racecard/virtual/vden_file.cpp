/*
 * Turns a maker's race inputs and horses into virtual-card text and takes such text back in from a
 * file or the clipboard. Both ways in end in ReadVirtualCardLines, which hands the lines to
 * ParseVirtualCard and reports the first line refused. The way out builds the text in memory and
 * writes it in one call to a file the user picks. The maker's lastFile links the two: a file read
 * through sets it, and saving offers it as the preset name.
 */
#include "screens/racecard/virtual/vden_file.h"

#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/file_chooser.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "screens/racecard/card/card_text_row.h"

namespace zelq {
namespace {

void VdenFileLine(std::string& out, const std::string& key, std::string_view value) {
  out += key;
  out += value;
  out += "\r\n";
}

// Callers pass a zero-based choice plus one, so an unset choice of -1 arrives as 0, falls below
// low and gives an empty value.
std::string VdenNumberOrEmpty(int value, int low, int high) {
  return value >= low && value <= high ? std::to_string(value) : std::string();
}

// The restriction letters in list order after "無し".
const std::string& VdenRestrictionKanji() { return SJ(u8"無混父市抽九国"); }

std::string VdenRestrictionText(const VdenInputs& in) {
  std::string out;
  if (in.restriction >= 1 && in.restriction <= 6) {
    // The letters take two bytes each in Shift_JIS, so restriction 2 cuts bytes 4 and 5, "父". The
    // order of the letters must therefore follow VdenRestrictionNames.
    const std::string kanji = VdenRestrictionKanji().substr(static_cast<size_t>(in.restriction) * 2, 2);
    // The last choice is written as the whole word "(国際)", not as its single letter.
    out = "(" + (in.restriction == 6 ? SJ(u8"国際") : kanji) + ")";
  }
  if (in.fillies) out += SJ(u8"(牝)");
  return out;
}

}  // namespace

std::string VdenFileText(const VdenMaker& maker) {
  const VdenInputs& in = maker.inputs;
  const std::string date(TrimBlanks(in.date));
  std::string out;
  VdenFileLine(out, SJ(u8"日付    = "), IsDate6(date) || IsDate8(date) ? date : std::string());
  VdenFileLine(out, SJ(u8"回次    = "), VdenNumberOrEmpty(in.meeting + 1, 1, 9));
  VdenFileLine(out, SJ(u8"日次    = "), VdenNumberOrEmpty(in.day + 1, 1, 12));
  VdenFileLine(out, SJ(u8"場所    = "), VdenChoiceText(VdenPlaceNames(), in.place));
  VdenFileLine(out, SJ(u8"Ｒ      = "), VdenNumberOrEmpty(in.raceNo + 1, 1, 12));
  VdenFileLine(out, SJ(u8"第回    = "), std::to_string(std::max(in.edition, 0)));
  VdenFileLine(out, SJ(u8"題      = "), in.title);
  VdenFileLine(out, SJ(u8"年齢    = "), VdenChoiceText(VdenAgeNames(), in.age));
  VdenFileLine(out, SJ(u8"クラス  = "), VdenChoiceText(VdenClassNames(), in.cls));
  VdenFileLine(out, SJ(u8"限定    = "), VdenRestrictionText(in));
  VdenFileLine(out, SJ(u8"重量    = "), VdenChoiceText(VdenWeightTypeNames(), in.weightType));
  VdenFileLine(out, SJ(u8"距離    = "), VdenNumberOrEmpty(in.distance, 1000, 5000));
  VdenFileLine(out, SJ(u8"芝ダ    = "), VdenChoiceText(VdenTrackNames(), in.track));
  VdenFileLine(out, SJ(u8"頭数    = "), std::to_string(maker.entries.size()));
  for (const VirtualCardEntry& e : maker.entries) {
    std::string line = PadCut(TrimBlanks(e.horse.UXName.view()), 18) +
                       StrFormat("     %4.1f", e.weight / 10.0);
    const std::string_view jockey = TrimBlanks(e.jockey.KCName.view());
    if (!jockey.empty() && !(jockey[0] >= '0' && jockey[0] <= '9')) {
      line += "   ";
      line += jockey;
    }
    VdenFileLine(out, SJ(u8"馬      = "), line);
  }
  return out;
}

std::string VdenParseFailureText(int lineNo, std::string_view line) {
  return SJ(u8"仮想出馬表ファイル : ") + std::to_string(lineNo) + SJ(u8"行目が認識できません") +
         "\r\n\n" + std::string(line);
}

bool ReadVirtualCardLines(VdenMaker& maker, const std::vector<std::string>& lines) {
  const int failed = ParseVirtualCard(maker, lines);
  if (failed == 0) return true;
  // The failed number is 1-based, hence the step back by one to quote the line. The maker has
  // already been reset and partly filled by then.
  Vlm().messenger().Show(VdenParseFailureText(failed, lines[static_cast<size_t>(failed - 1)]));
  return false;
}

bool LoadVirtualCardFile(VdenMaker& maker, std::string_view fileName) {
  std::string text;
  if (!LoadTextFile(fileName, &text)) {
    Vlm().messenger().Show(SJ(u8"ファイル[ ") + std::string(fileName) + SJ(u8" ]が開けません"));
    return false;
  }
  // A refused line returns before lastFile is set, so the preset name for saving stays that of the
  // last file read to its end.
  if (!ReadVirtualCardLines(maker, SplitTextLines(text))) return false;
  maker.lastFile = std::string(fileName);
  return true;
}

bool LoadVirtualCardClipboard(VdenMaker& maker) {
  std::vector<std::string> lines;
  // An empty clipboard ends here without a message and before the parser resets the maker, so the
  // present horses stay.
  if (PasteClipboardLines(lines, true, false) < 1) return false;
  return ReadVirtualCardLines(maker, lines);
}

bool SaveVirtualCardFile(const VdenMaker& maker) {
  const std::string name =
      SelectTextOutputFile(SJ(u8"仮想出馬表テキスト保存用ファイル名の指定"), maker.lastFile);
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(VdenFileText(maker));
  // The result of closing decides success, not merely that the file could be opened.
  return file.Close();
}

}  // namespace zelq
