/*
 * A table of the dialog's range conditions and the code that edits any of them in one way.
 * MakeTable joins a pair of TSrDlog fields with a Shape of limits, format and texts, and Row turns
 * both into an SrRangeInput with its own getters and setter. The dialog finds a row by name, then
 * InputSrRange lets the user edit it or SetSrRangeAll writes its full range. The current year is
 * passed in on each call, since the table is built once and kept.
 */
#include "screens/racelist/dlog_sr_ranges.h"

#include <algorithm>
#include <type_traits>

#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Strips the reference that the member access yields, so the setter in Row can cast to the plain
// field type.
template <auto Field>
using FieldType = std::remove_cvref_t<decltype(std::declval<TSrDlog&>().*Field)>;

// The shape of a row apart from its fields.
struct Shape {
  // `scale` is the divisor between stored and shown values: 0 marks whole numbers, 10 tenths and
  // 100 hundredths. Rows fill this struct by position, so a reordered member would shift the
  // values in them.
  int minimum, maximum, step, scale;
  const char* format;
  const char8_t* unit;
  const char8_t* prompt;
  bool hasAll = false;
  int allLow = 0, allHigh = 0;
  bool odds = false, index = false, birthYear = false;
};

// The fields are template arguments, so the lambdas capture nothing and each row gets its own
// accessors. All values pass as int, whatever type the field has.
template <auto Low, auto High>
SrRangeInput Row(const char* name, const Shape& s) {
  return SrRangeInput{
      name,
      [](const TSrDlog& c) { return static_cast<int>(c.*Low); },
      [](const TSrDlog& c) { return static_cast<int>(c.*High); },
      [](TSrDlog& c, int lo, int hi) {
        // The cast may narrow, so a row's limits have to fit the type of its fields.
        c.*Low = static_cast<FieldType<Low>>(lo);
        c.*High = static_cast<FieldType<High>>(hi);
      },
      s.minimum, s.maximum, s.step, s.scale, s.format, s.unit, s.prompt, s.hasAll, s.allLow, s.allHigh,
      s.odds, s.index, s.birthYear};
}

// A range shown in tenths ("%3.1f", seconds) with "全" 0..999.
Shape Tenths(const char8_t* prompt) { return {0, 999, 1, 10, "%3.1f", u8"秒", prompt, true, 0, 999}; }
// A whole-number range.
Shape Whole(int lo, int hi, const char8_t* unit, const char8_t* prompt, bool hasAll = false, int step = 1) {
  // The limits serve as the "全" pair as well, so a row with hasAll goes back to exactly lo..hi.
  // Scale 0 is what makes InputSrRange treat the row as whole numbers.
  return {lo, hi, step, 0, "%1d", unit, prompt, hasAll, lo, hi};
}
// An odds range through the odds dialog, with its "全" pair.
Shape Odds(int allLow, int allHigh, bool index = false) {
  // The limits, format and step are only fillers here: InputSrRange sends odds rows to InputRange,
  // which receives none of them.
  return {0, 9999999, 1, 10, "%3.1f", u8"", u8"", true, allLow, allHigh, true, index};
}
// Marks the row as an index one; it is otherwise a plain whole-number range.
Shape IndexRow(int lo, int hi, const char8_t* prompt, bool hasAll) {
  Shape s = Whole(lo, hi, u8"", prompt, hasAll);
  s.index = true;
  return s;
}

const char8_t kIndexValuePrompt[] = u8"指数の範囲を指定して下さい";

std::vector<SrRangeInput> MakeTable() {
  using T = TSrDlog;
  // The maximum 0 is never used as a limit: the birthYear flag makes SrRangeMaximum put the
  // current year in its place.
  Shape gene = Whole(1900, 0, u8"年産", u8"生まれた年の範囲を指定して下さい");
  gene.birthYear = true;
  // Stored in hundredths, so 150 shows as "1.50" and a step of 10 is 0.10.
  Shape ratio{0, 99999, 10, 100, "%4.2f", u8"", u8""};
  // FindSrRangeInput returns the first match, so names must stay unique. Rows that need their own
  // scale spell out the Shape: lbKinryo stores tenths of a kilogram, so 450..700 is 45.0 to 70.0
  // kg and its step of 5 is half a kilogram.
  return {
      // Race page.
      Row<&T::ShoukinLow, &T::ShoukinHigh>(
          "lbShoukin", {0, 1000000, 100, 0, "%1d", u8"万", u8"１着賞金額の範囲を指定して下さい(万円)", true, 0, 1000000}),
      Row<&T::TenLow, &T::TenHigh>("lbTen", Tenths(u8"レースのテンのタイムの範囲を指定して下さい")),
      Row<&T::Ten2Low, &T::Ten2High>("lbTen2", Tenths(u8"レースのテンのタイムの範囲を指定して下さい")),
      Row<&T::AgariLow, &T::AgariHigh>("lbAgari", Tenths(u8"レースの上りタイムの範囲を指定して下さい")),
      Row<&T::Sa12Low, &T::Sa12High>("lbSa12", Tenths(u8"1・2着入線馬の着差タイムの範囲を指定して下さい")),
      Row<&T::TanLow, &T::TanHigh>("lbTan", Whole(100, 1000000, u8"円", u8"配当の範囲を指定して下さい", true, 10)),
      Row<&T::RenLow, &T::RenHigh>("lbRen", Whole(100, 100000000, u8"円", u8"配当の範囲を指定して下さい", true, 10)),
      Row<&T::HaiNinLow, &T::HaiNinHigh>("lbHaiNin", Whole(1, 9999, u8"人気", u8"配当人気の範囲を指定して下さい")),
      Row<&T::CNinki1Low, &T::CNinki1High>("lbCNinki1", Whole(1, 28, u8"人気", u8"人気の範囲を指定して下さい", true)),
      Row<&T::CNinki2Low, &T::CNinki2High>("lbCNinki2", Whole(1, 28, u8"人気", u8"人気の範囲を指定して下さい", true)),
      Row<&T::CNinki3Low, &T::CNinki3High>("lbCNinki3", Whole(1, 28, u8"人気", u8"人気の範囲を指定して下さい", true)),
      Row<&T::NNinkiChakuLow, &T::NNinkiChakuHigh>("lbNNinkiChaku",
                                                   Whole(1, 28, u8"着", u8"着順の範囲を指定して下さい", true)),
      Row<&T::OddsRateLow, &T::OddsRateHigh>("lbOddsRate", ratio),
      Row<&T::IndexVR1Low, &T::IndexVR1High>("lbIndexVR1", IndexRow(0, 999999, kIndexValuePrompt, true)),
      Row<&T::IndexVR2Low, &T::IndexVR2High>("lbIndexVR2", IndexRow(0, 999999, kIndexValuePrompt, true)),
      Row<&T::IndexNR1Low, &T::IndexNR1High>("lbIndexNR1", IndexRow(1, 18, u8"人気の範囲を指定して下さい", true)),
      Row<&T::IndexNR2Low, &T::IndexNR2High>("lbIndexNR2", IndexRow(1, 18, u8"人気の範囲を指定して下さい", true)),
      Row<&T::IndexNN1Low, &T::IndexNN1High>("lbIndexNN1", IndexRow(1, 18, u8"順位の範囲を指定して下さい", true)),
      Row<&T::ONinOddsLow, &T::ONinOddsHigh>("lbONinOdds", Odds(0, 99999)),
      Row<&T::IndexOR1Low, &T::IndexOR1High>("lbIndexOR1", Odds(0, 99999, true)),
      // Horse page.
      Row<&T::TanOddsLow, &T::TanOddsHigh>("lbTanOdds", Odds(10, 99999)),
      Row<&T::FukuOddsLow, &T::FukuOddsHigh>("lbFukuOdds", Odds(10, 9999)),
      Row<&T::Time3FLow, &T::Time3FHigh>("lbTime3F", Tenths(u8"上り3Fのタイムの範囲を指定して下さい")),
      Row<&T::Rank3FLow, &T::Rank3FHigh>("lbRank3F", Whole(1, 28, u8"位", u8"上り3F順位の範囲を指定して下さい", true)),
      Row<&T::ChakusaLow, &T::ChakusaHigh>("lbChakusa", Tenths(u8"着差の範囲を指定して下さい")),
      Row<&T::Kaku3Low, &T::Kaku3High>("lbKaku3", Whole(1, 28, u8"番手", u8"３角の通過順の範囲を指定して下さい")),
      Row<&T::Kaku4Low, &T::Kaku4High>("lbKaku4", Whole(1, 28, u8"番手", u8"４角の通過順の範囲を指定して下さい")),
      Row<&T::AgeLow, &T::AgeHigh>("lbAge", Whole(2, 19, u8"歳", u8"レース時の年齢の範囲を指定して下さい")),
      Row<&T::UmabanLow, &T::UmabanHigh>("lbUmaban", Whole(1, 28, u8"番", u8"馬番の範囲を指定して下さい")),
      Row<&T::WakuLow, &T::WakuHigh>("lbWaku", Whole(1, 8, u8"枠", u8"枠番の範囲を指定して下さい")),
      Row<&T::GeneLow, &T::GeneHigh>("lbGene", gene),
      Row<&T::TaijuLow, &T::TaijuHigh>("lbTaiju", Whole(300, 700, u8"kg", u8"馬体重の範囲を指定して下さい")),
      Row<&T::ZougenLow, &T::ZougenHigh>("lbZougen", Whole(-80, 80, u8"kg", u8"馬体重増減の範囲を指定して下さい", false, 2)),
      Row<&T::KinryoLow, &T::KinryoHigh>("lbKinryo", {450, 700, 5, 10, "%3.1f", u8"kg", u8"斤量の範囲を指定して下さい"}),
      Row<&T::RotaLow, &T::RotaHigh>("lbRota",
                                     Whole(0, 999, u8"週", u8"前走との間隔(週数)の範囲を指定して下さい(0=初出走)")),
      Row<&T::YasumiLow, &T::YasumiHigh>("lbYasumi", Whole(1, 99, u8"戦目", u8"休み明け～戦目の範囲を指定して下さい")),
      Row<&T::CareerLow, &T::CareerHigh>("lbCareer", Whole(1, 999, u8"戦", u8"戦数の範囲を指定して下さい")),
      Row<&T::IndexVLow, &T::IndexVHigh>("lbIndexV", IndexRow(-99999, 999999, kIndexValuePrompt, false)),
      Row<&T::IndexRLow, &T::IndexRHigh>("lbIndexR", IndexRow(1, 18, u8"順位の範囲を指定して下さい", false)),
  };
}

// Picks the rows that hold index values; the `index` flag is too wide for this, as rank and odds
// rows carry it too. It matches by name, so renaming one of these rows means changing it here as
// well.
bool IsIndexValueRow(const SrRangeInput& in) {
  const std::string_view n = in.name;
  return n == "lbIndexVR1" || n == "lbIndexVR2" || n == "lbIndexV";
}

}  // namespace

// Built on the first call and never changed, so the pointers FindSrRangeInput hands out stay
// valid.
const std::vector<SrRangeInput>& SrRangeInputs() {
  static const std::vector<SrRangeInput> table = MakeTable();
  return table;
}

// An unknown name gives a null pointer, which the caller has to test.
const SrRangeInput* FindSrRangeInput(std::string_view name) {
  for (const SrRangeInput& in : SrRangeInputs()) {
    if (name == in.name) return &in;
  }
  return nullptr;
}

// The note about hidden decimals is added only when the row holds index values and the value type
// is 2 or 3.
std::string SrRangePrompt(const SrRangeInput& in, int valueType) {
  std::string prompt = detail::SjisFromU8(in.prompt);
  if (IsIndexValueRow(in) && (valueType == 2 || valueType == 3)) prompt += SJ(u8" (注意：小数点は表示されていません)");
  return prompt;
}

// Birth years have no fixed upper limit, so the year given by the caller replaces the table's
// value.
int SrRangeMaximum(const SrRangeInput& in, int curYear) { return in.birthYear ? curYear : in.maximum; }

// Writes the pair that IsCondSet takes as neutral, which removes the range condition. A row
// without such a pair returns false and leaves the record alone.
bool SetSrRangeAll(const SrRangeInput& in, TSrDlog& c) {
  if (!in.hasAll) return false;
  in.put(c, in.allLow, in.allHigh);
  return true;
}

// Edits local copies and writes them back only after confirmation, so a cancelled dialog leaves
// both ends unchanged. `large` reaches either dialog as its option.
bool InputSrRange(const SrRangeInput& in, TSrDlog& c, bool large, int valueType, int curYear) {
  int low = in.low(c), high = in.high(c);
  const int option = large ? 1 : 0;
  bool ok = false;
  if (in.odds) {
    ok = InputRange(low, high, option);
  } else {
    // An integer row has no scale; the others show tenths or hundredths.
    const int kind = in.scale == 0 ? 1 : 0;
    ok = InputRangeEx(low, high, in.minimum, SrRangeMaximum(in, curYear), in.scale, in.format,
                      SrRangePrompt(in, valueType), detail::SjisFromU8(in.unit), kind, option, 0, in.step);
  }
  // Both ends are stored together, so the record never holds one new end and one old.
  if (ok) in.put(c, low, high);
  return ok;
}

// Stores whatever EditOdds returns, with no separate cancel path here; a result of 0 means no
// limit to IsCondSet.
void InputMNinOdds(TSrDlog& c) { c.MNinOdds = EditOdds(c.MNinOdds); }

}  // namespace zelq
