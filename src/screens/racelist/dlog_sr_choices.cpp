/*
 * Produces the texts shown in the condition dialog's boxes and lists, from index definitions, the
 * mark palettes and the ranges in a TSrDlog. The functions keep no state of their own. Item order
 * matters: the external-index list starts with two fixed items that ExtIndexChoiceValueType knows
 * by position, and mark items keep their palette order.
 */
#include "screens/racelist/dlog_sr_choices.h"

#include <algorithm>

#include "foundation/csv_fields.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_palette.h"
#include "userdata/race_mark_chooser.h"

namespace zelq {
namespace {

// Equals the number of bits in each UMark set of TSrDlog; the race mark limit below equals two
// halves of 256.
constexpr size_t kSrHorseMarkItems = 128;
constexpr size_t kSrRaceMarkItems = 512;

// The width follows the number of items, not n, so the names line up: with 12 items the third is
// "03 : ".
std::string SrNumberPrefix(int n, size_t count) {
  if (count >= 1000) return StrFormat("%4.4d : ", n);
  if (count >= 100) return StrFormat("%3.3d : ", n);
  if (count >= 10) return StrFormat("%2.2d : ", n);
  if (count >= 5) return StrFormat("%1d : ", n);
  return {};
}

std::string SrValueRange(int low, int high, int type) {
  return FormatExtIndexValue(low, type, 6) + SJ(u8"～") + FormatExtIndexValue(high, type, 6);
}

std::string SrPopularity(int low, int high) {
  return StrFormat("%1d ", low) + SJ(u8"～") + StrFormat(" %1d ", high) + SJ(u8"人気");
}

}  // namespace

std::vector<std::string> ExtIndexChoiceItems(const std::vector<std::string>& definitions) {
  // These two come first, so definition i is item i + 2 although its printed number is i + 1.
  std::vector<std::string> items = {SJ(u8" M : マイニング"), SJ(u8" T : 対戦型マイニング")};
  std::vector<std::string> fields;
  for (size_t i = 0; i < definitions.size(); ++i) {
    SplitCsvLine(definitions[i], fields);
    // A line may yield no fields, so that is checked before the first one is read.
    std::string name = fields.empty() ? std::string() : std::string(TrimView(fields[0]));
    if (name.empty()) name = SJ(u8"(名称未設定)");
    items.push_back(SrNumberPrefix(static_cast<int>(i) + 1, definitions.size()) + name);
  }
  return items;
}

int ExtIndexChoiceValueType(int item, int loadedType) {
  if (item == 0) return 2;
  if (item == 1) return 3;
  // Covers any other item, a negative one included.
  return loadedType;
}

IndexRangeTexts IndexRangeLabels(const TSrDlog& c, int valueType) {
  IndexRangeTexts t;
  t.vr1 = SrValueRange(c.IndexVR1Low, c.IndexVR1High, valueType);
  t.vr2 = SrValueRange(c.IndexVR2Low, c.IndexVR2High, valueType);
  t.nr1 = SrPopularity(c.IndexNR1Low, c.IndexNR1High);
  t.nr2 = SrPopularity(c.IndexNR2Low, c.IndexNR2High);
  // Odds are stored times ten: the defaults 0 and 99999 read "0.0～9999.9".
  t.or1 = StrFormat("%3.1f", c.IndexOR1Low / 10.0) + SJ(u8"～") + StrFormat("%3.1f", c.IndexOR1High / 10.0);
  t.nn1 = StrFormat("%1d", c.IndexNN1Low) + SJ(u8"位～") + StrFormat("%1d", c.IndexNN1High) + SJ(u8"位");
  t.v = SrValueRange(c.IndexVLow, c.IndexVHigh, valueType);
  t.r = StrFormat("%1d", c.IndexRLow) + SJ(u8"位～") + StrFormat("%1d", c.IndexRHigh) + SJ(u8"位");
  return t;
}

std::vector<std::string> UMarkSetItems() {
  std::vector<std::string> items;
  for (int set = 1; set <= 8; ++set) {
    std::string symbol = MarkSymbolText(set);
    // Pads to two bytes, the width of one full-width character in code page 932; longer symbols
    // are kept whole.
    if (symbol.size() < 2) symbol.resize(2, ' ');
    items.push_back(SJ(u8"馬印") + ZenkakuDigits(set) + " :" + symbol);
  }
  return items;
}

std::vector<std::string> UMarkListItems(int set) {
  if (set < 1 || set > 8) set = 1;
  std::vector<std::string> items;
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size and fill the list up to the limit.
  const size_t count = std::min<size_t>(static_cast<size_t>(std::max(UmaMarkCount(set), 0)), kSrHorseMarkItems);
  for (size_t i = 0; i < count; ++i) items.push_back(UmaMarkText(set, static_cast<int>(i)));
  return items;
}

std::vector<RaceMarkListItem> RaceMarkListItems() {
  std::vector<RaceMarkListItem> items;
  const std::vector<std::string> marks = RaceMarkChoices();
  for (size_t i = 0; i < marks.size() && i < kSrRaceMarkItems; ++i) {
    // Text and colour are looked up by the same index, so the choices must not be reordered or
    // filtered before this point.
    items.push_back({marks[i], RaceMarkChoiceColour(static_cast<int>(i))});
  }
  return items;
}

}  // namespace zelq
