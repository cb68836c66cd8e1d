/*
 * The widget-free rules by which the condition dialog colours, labels, lays out and edits a
 * TSrDlog record. IsCondSet is the base: it compares fields with their neutral values, and
 * PanelSet asks it about the items that PanelOfItem maps to one panel. The box helpers form round
 * trips: PersonBox turns stored codes into a view and PersonCodes turns the view and the edited
 * text back into codes, as CourseGroupIndex and CourseGroupCode do for list positions.
 * SrDlogSession works on Cond and keeps CondIO as the value to recall; of its methods only Accept
 * writes CondIO.
 */
#include "screens/racelist/dlog_sr_form.h"

#include <algorithm>

#include "foundation/number_parse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// A range counts as a condition as soon as one end leaves its neutral value. Callers write
// SrOff<int> where a field may have another integer type, because deduction would reject a mix of
// that type and int literals.
template <class T>
bool SrOff(T low, T high, T neutralLow, T neutralHigh) {
  return low != neutralLow || high != neutralHigh;
}

// Takes the array by reference, so only a pair of exactly two sets is accepted; one mark in either
// set is enough.
bool SrAnyMark(const std::bitset<256> (&marks)[2]) { return marks[0].any() || marks[1].any(); }

// Values are stored as whole tenths, and dividing by 10.0 keeps the fraction: 345 gives "34.5" and
// 5 gives "0.5".
std::string SrTenths(int v) { return StrFormat("%3.1f", v / 10.0); }

}  // namespace

uint32_t CondColourRgb(CondColour c) {
  switch (c) {
    case CondColour::kAqua: return 0x00FFFF;
    case CondColour::kBtnFace: return 0xF0F0F0;
    case CondColour::kBlue: return 0x0000FF;
    case CondColour::kGray: return 0x808080;
    case CondColour::kSkyBlue: return 0xA6CAF0;
    case CondColour::kWindow: return 0xFFFFFF;
  }
  // Reached only by a value that is no enumerator; it then gets the same white as kWindow.
  return 0xFFFFFF;
}

// The neutral pairs here must agree with the "全" pairs in dlog_sr_ranges.cpp. SetSrRangeAll writes
// those pairs to take a condition away, so changing one side alone would leave a full range
// coloured as set. For example, CNinki1 1..28 is unset, while 1..5 or 2..28 is set.
bool IsCondSet(const TSrDlog& c, SrItem item, int curYear) {
  switch (item) {
    case SrItem::kClass: return c.Class1 != 0 || c.Class2 != 0;
    case SrItem::kPlace: return c.Place != 0;
    case SrItem::kMonth: return c.Month != 0;
    case SrItem::kTrack: return c.Track != 0;
    case SrItem::kInOut: return c.InOut != 0;
    case SrItem::kBaba: return c.Baba != 0;
    case SrItem::kTenko: return c.Tenko != 0;
    case SrItem::kShubetsu: return c.Shubetsu != 0;
    case SrItem::kGentei: return c.Gentei != 0;
    case SrItem::kJuryo: return c.Juryo != 0;
    case SrItem::kNichi: return c.Nichi != 0;
    case SrItem::kRaceNo: return c.RaceNo != 0;
    // The All flag is a condition in its own right, even when no single mark is chosen.
    case SrItem::kRMark1: return SrAnyMark(c.RMark1) || c.AllRMark1;
    case SrItem::kRMark2: return SrAnyMark(c.RMark2) || c.AllRMark2;
    // Trimmed first, so a course made of blanks only is no condition.
    case SrItem::kCourse: return !TrimView(c.Course).empty();
    case SrItem::kJvTC: return c.JvTC != 0;
    case SrItem::kKyori: return SrOff<int>(c.KyoriLow, c.KyoriHigh, 1000, 5000);
    case SrItem::kCourseG: return !c.CourseG.empty();
    case SrItem::kWin5: return c.Win5Race;
    case SrItem::kRaceName: return !c.RaceName.empty();
    case SrItem::kNKai: return c.NKai != 0;
    case SrItem::kTousu: return SrOff<int>(c.TousuLow, c.TousuHigh, 1, 28);
    case SrItem::kShoukin: return SrOff(c.ShoukinLow, c.ShoukinHigh, 0, 1000000);
    case SrItem::kKaime: return c.Kaime;
    case SrItem::kRaceComm: return c.RaceComm;
    case SrItem::kRCommWord: return !TrimView(c.RCommWord).empty();
    // The edits show 0 as "0000" and 5999 as "9599": those are no condition.
    case SrItem::kTime: return c.TimeLow != 0 || c.TimeHigh != 5999;
    case SrItem::kTen: return SrOff<int>(c.TenLow, c.TenHigh, 0, 999);
    case SrItem::kTen2: return SrOff<int>(c.Ten2Low, c.Ten2High, 0, 999);
    case SrItem::kAgari: return SrOff<int>(c.AgariLow, c.AgariHigh, 0, 999);
    case SrItem::kSa12: return SrOff<int>(c.Sa12Low, c.Sa12High, 0, 999);
    // Only the value 1 counts; any other non-zero value leaves the item unset.
    case SrItem::kOonige: return c.Oonige == 1;
    case SrItem::kTan: return SrOff(c.TanLow, c.TanHigh, 100, 1000000);
    case SrItem::kRen: return SrOff(c.RenLow, c.RenHigh, 100, 100000000);
    // The bet type decides here. HaiNinLow and HaiNinHigh are not looked at, so a changed
    // popularity range alone does not set the item.
    case SrItem::kHaiNin: return c.Baken != 0;
    case SrItem::kCNinki1: return SrOff<int>(c.CNinki1Low, c.CNinki1High, 1, 28);
    case SrItem::kCNinki2: return SrOff<int>(c.CNinki2Low, c.CNinki2High, 1, 28);
    case SrItem::kCNinki3: return SrOff<int>(c.CNinki3Low, c.CNinki3High, 1, 28);
    case SrItem::kNNinkiChaku: return SrOff<int>(c.NNinkiChakuLow, c.NNinkiChakuHigh, 1, 28);
    case SrItem::kONinOdds: return SrOff(c.ONinOddsLow, c.ONinOddsHigh, 0, 99999);
    case SrItem::kMNinOdds: return c.MNinOdds != 0;
    // Needs both a changed range and two different popularity ranks: with RateNinki1 equal to
    // RateNinki2 the item stays unset whatever the range is.
    case SrItem::kOddsRate: return SrOff(c.OddsRateLow, c.OddsRateHigh, 0, 99999) && c.RateNinki1 != c.RateNinki2;
    case SrItem::kRaceIndex: return c.UseIndex;
    // The index rows depend on UseIndex, so ranges left in the record do not show as set while the
    // index is switched off.
    case SrItem::kIndexVR1: return c.UseIndex && SrOff(c.IndexVR1Low, c.IndexVR1High, 0, 999999);
    case SrItem::kIndexVR2: return c.UseIndex && SrOff(c.IndexVR2Low, c.IndexVR2High, 0, 999999);
    case SrItem::kIndexNR1: return c.UseIndex && SrOff<int>(c.IndexNR1Low, c.IndexNR1High, 1, 18);
    case SrItem::kIndexNR2: return c.UseIndex && SrOff<int>(c.IndexNR2Low, c.IndexNR2High, 1, 18);
    case SrItem::kIndexOR1: return c.UseIndex && SrOff(c.IndexOR1Low, c.IndexOR1High, 0, 99999);
    case SrItem::kIndexNN1: return c.UseIndex && SrOff<int>(c.IndexNN1Low, c.IndexNN1High, 1, 18);
    case SrItem::kKishu: return !c.Kishu.empty();
    case SrItem::kChokyo: return !c.Chokyo.empty();
    case SrItem::kKettoF: return !c.KettoF.empty();
    case SrItem::kChaku: return SrOff<int>(c.ChakuLow, c.ChakuHigh, 1, 28);
    case SrItem::kNinki: return SrOff<int>(c.NinkiLow, c.NinkiHigh, 1, 28);
    case SrItem::kIjoCode: return c.IjoCode != 0;
    case SrItem::kTanOdds: return SrOff(c.TanOddsLow, c.TanOddsHigh, 10, 99999);
    case SrItem::kFukuOdds: return SrOff(c.FukuOddsLow, c.FukuOddsHigh, 10, 9999);
    case SrItem::kTime3F: return SrOff<int>(c.Time3FLow, c.Time3FHigh, 0, 999);
    case SrItem::kRank3F: return SrOff<int>(c.Rank3FLow, c.Rank3FHigh, 1, 28);
    case SrItem::kChakusa: return SrOff<int>(c.ChakusaLow, c.ChakusaHigh, 0, 999);
    case SrItem::kKaku3: return SrOff<int>(c.Kaku3Low, c.Kaku3High, 1, 28);
    case SrItem::kKaku4: return SrOff<int>(c.Kaku4Low, c.Kaku4High, 1, 28);
    case SrItem::kAge: return SrOff<int>(c.AgeLow, c.AgeHigh, 2, 19);
    case SrItem::kUmaban: return SrOff<int>(c.UmabanLow, c.UmabanHigh, 1, 28);
    case SrItem::kWaku: return SrOff<int>(c.WakuLow, c.WakuHigh, 1, 8);
    // The upper neutral value moves with the year, so the caller has to pass the current one: with
    // another year, an untouched range would look set.
    case SrItem::kGene: return SrOff<int>(c.GeneLow, c.GeneHigh, 1960, curYear);
    case SrItem::kTaiju: return SrOff<int>(c.TaijuLow, c.TaijuHigh, 300, 700);
    case SrItem::kZougen: return SrOff(c.ZougenLow, c.ZougenHigh, -80, 80);
    case SrItem::kKinryo: return SrOff<int>(c.KinryoLow, c.KinryoHigh, 450, 700);
    case SrItem::kRota: return SrOff<int>(c.RotaLow, c.RotaHigh, 0, 999);
    case SrItem::kYasumi: return SrOff<int>(c.YasumiLow, c.YasumiHigh, 1, 99);
    case SrItem::kCareer: return SrOff<int>(c.CareerLow, c.CareerHigh, 1, 999);
    case SrItem::kUTime: return c.UTimeLow != 0 || c.UTimeHigh != 5999;
    case SrItem::kMinarai: return c.Minarai != 0;
    case SrItem::kSex: return c.Sex != 0;
    case SrItem::kUMark1: return c.UMark1.any() || c.AllUMark1;
    case SrItem::kUMark2: return c.UMark2.any() || c.AllUMark2;
    case SrItem::kUMark3: return c.UMark3.any() || c.AllUMark3;
    case SrItem::kIndexV: return c.UseIndex && SrOff(c.IndexVLow, c.IndexVHigh, -99999, 999999);
    case SrItem::kIndexR: return c.UseIndex && SrOff<int>(c.IndexRLow, c.IndexRHigh, 1, 18);
    case SrItem::kCount: break;
  }
  return false;
}

// Works on the numeric order of SrItem: panels 1 to 4 are the spans between two named enumerators.
// An item added or moved inside a span changes panel without any edit here, and one placed outside
// the spans gets -1.
int PanelOfItem(SrItem item) {
  const int i = static_cast<int>(item);
  if (i >= static_cast<int>(SrItem::kRaceName) && i <= static_cast<int>(SrItem::kRaceComm)) return 1;
  if (i >= static_cast<int>(SrItem::kTime) && i <= static_cast<int>(SrItem::kSa12)) return 2;
  if (i >= static_cast<int>(SrItem::kTan) && i <= static_cast<int>(SrItem::kHaiNin)) return 3;
  if (i >= static_cast<int>(SrItem::kCNinki1) && i <= static_cast<int>(SrItem::kOddsRate)) return 4;
  // One item stands for the whole panel, since the index range items cannot be set unless UseIndex
  // is, and that is what kRaceIndex reports.
  if (item == SrItem::kRaceIndex) return 5;
  return -1;
}

// Scans all the items and stops at the first set one of the panel. Panel 0 and numbers outside the
// panels are refused at once.
bool PanelSet(const TSrDlog& c, int panel) {
  if (panel < 1 || panel >= kCondPanels) return false;
  for (int i = 0; i < static_cast<int>(SrItem::kCount); ++i) {
    const auto item = static_cast<SrItem>(i);
    // The year can be 0 because only kGene uses it, and PanelOfItem puts kGene outside the panels.
    if (PanelOfItem(item) == panel && IsCondSet(c, item, 0)) return true;
  }
  return false;
}

// Builds the label in code page 932. Formats made with `ints` repeat the unit after both ends, as
// in "1人気～3人気", while kSeconds, kCorner and kBirthYear write it once at the end, as in
// "34.5～36.0秒" for 345 and 360.
std::string RangeLabel(RangeFormat f, int low, int high) {
  auto ints = [low, high](const char8_t* unit) {
    const std::string u = detail::SjisFromU8(unit);
    return StrFormat("%d", low) + u + SJ(u8"～") + StrFormat("%d", high) + u;
  };
  switch (f) {
    case RangeFormat::kSeconds: return SrTenths(low) + SJ(u8"～") + SrTenths(high) + SJ(u8"秒");
    case RangeFormat::kPopularity: return ints(u8"人気");
    case RangeFormat::kPlace: return ints(u8"着");
    case RangeFormat::kRank: return ints(u8"位");
    case RangeFormat::kTenths: return SrTenths(low) + SJ(u8"～") + SrTenths(high);
    case RangeFormat::kWaku: return ints(u8"枠");
    case RangeFormat::kUmaban: return ints(u8"番");
    case RangeFormat::kKg: return ints(u8"kg");
    case RangeFormat::kKgTenths: return SrTenths(low) + "kg" + SJ(u8"～") + SrTenths(high) + "kg";
    case RangeFormat::kCorner: return StrFormat("%d", low) + SJ(u8"～") + StrFormat("%d", high) + SJ(u8" 番手");
    case RangeFormat::kAge: return ints(u8"歳");
    case RangeFormat::kBirthYear: return StrFormat("%d", low) + SJ(u8"～") + StrFormat("%d", high) + SJ(u8"年産");
    case RangeFormat::kWeeks: return ints(u8"週");
    case RangeFormat::kRunsAfter: return ints(u8"戦目");
    case RangeFormat::kCareer: return ints(u8"戦");
    case RangeFormat::kManYen: return ints(u8"万円");
    case RangeFormat::kYen: return ints(u8"円");
    // Ratios are stored in hundredths: 150 and 200 give "1.50～2.00".
    case RangeFormat::kRatio: return StrFormat("%4.2f", low / 100.0) + SJ(u8"～") + StrFormat("%4.2f", high / 100.0);
  }
  // A value that is no enumerator gives an empty label.
  return {};
}

std::string OddsLimitLabel(int tenths) { return SrTenths(tenths); }

// Zero is written out here and does not go through TimeToCode4; TimeFromEdit is the way back.
std::string TimeEditText(int tenths) { return tenths == 0 ? std::string("0000") : TimeToCode4(tenths); }

int TimeFromEdit(std::string_view text) {
  // The length and digit tests come before parsing, so a half-filled edit gives 0, which is the
  // neutral lower end of a time range.
  if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return 0;
  }
  return ParseTimeCode4(text);
}

// Computes all six panels anew from the open one. An openPanel outside 0..5 matches none, so all
// would collapse; the session clamps its own value to avoid that.
std::array<CondPanelView, kCondPanels> LayoutCondPanels(int openPanel, const std::array<int, kCondPanels>& designed) {
  // Both tables are indexed by CondPanel, so their order must follow that enum.
  static constexpr int kStrip[kCondPanels] = {72, 68, 67, 68, 94, 90};
  static const char8_t* const kNames[kCondPanels] = {u8"使い方", u8"基本", u8"タイム", u8"配当", u8"人気・オッズ", u8"外部指数"};
  std::array<CondPanelView, kCondPanels> out;
  for (int i = 0; i < kCondPanels; ++i) {
    const std::string name = detail::SjisFromU8(kNames[i]);
    CondPanelView& p = out[static_cast<size_t>(i)];
    p.collapsed = i != openPanel;
    // The designed width is read for the open panel only; the others take their fixed strip.
    p.width = p.collapsed ? kStrip[i] : designed[static_cast<size_t>(i)];
    p.title = p.collapsed ? SJ(u8"←") + name + SJ(u8"→") : SJ(u8"　◆") + name;
  }
  return out;
}

// Tells one code from several by length alone, which works because each code fills exactly five
// characters. "01234" is one code and gives tag 1234; "0123401235" has ten characters and gives
// the disabled box.
PersonBoxView PersonBox(std::string_view codes, const std::function<std::string(int)>& nameOfCode) {
  PersonBoxView v;
  if (codes.empty()) return v;
  if (codes.size() > 5) {
    v.text = SJ(u8"(複数)");
    // Disabling the box is also the signal to PersonCodes that its text is a placeholder and must
    // not be looked up as a name.
    v.enabled = false;
    return v;
  }
  v.tag = StrToIntZ(codes);
  v.text = nameOfCode(v.tag);
  return v;
}

// The reverse of PersonBox. A disabled box returns the stored list as it was, so several codes
// survive a pass through a box that can show only one name.
std::string PersonCodes(std::string_view codes, const PersonBoxView& box, const std::string& text,
                        const std::function<std::string(int)>& nameOfCode,
                        const std::function<int(const std::string&)>& codeOfName) {
  if (!box.enabled) return std::string(codes);
  // Emptying the box removes the condition.
  if (TrimView(text).empty()) return {};
  int code = 0;
  // The remembered code wins while its name is still shown, so an unedited box gives back the same
  // person even if the name alone would lead to another code. Only a changed text goes through
  // codeOfName.
  if (box.tag > 0 && nameOfCode(box.tag) == text) {
    code = box.tag;
  } else {
    code = codeOfName(text);
  }
  // The bounds keep the result at exactly five digits, the width PersonBox counts on: 1234 becomes
  // "01234", while 0 or 99999 gives no condition.
  return code >= 1 && code <= 99998 ? StrFormat("%5.5d", code) : std::string();
}

// Same scheme as PersonBox but with eight characters to a number, so nine or more mean several.
PersonBoxView SireBox(std::string_view numbers, const std::function<std::string(int)>& nameOfNumber) {
  PersonBoxView v;
  if (numbers.empty()) return v;
  if (numbers.size() > 8) {
    v.text = SJ(u8"(複数)");
    v.enabled = false;
    return v;
  }
  v.tag = StrToIntZ(numbers);
  v.text = nameOfNumber(v.tag);
  return v;
}

// Splits each entry by hand so that separators inside double quotes stay in the field.
// G012,"a,b",x yields the three fields G012, a,b and x, and from them code "G012", name "a,b" and
// number 12.
std::vector<CourseGroupItem> CourseGroupItems(const std::vector<std::string>& entries) {
  std::vector<CourseGroupItem> items;
  for (const std::string& e : entries) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char ch : e) {
      // Quotes only switch the mode and are dropped from the field.
      if (ch == '"') {
        quoted = !quoted;
      } else if (!quoted && (ch == ',' || ch == '\t')) {
        fields.emplace_back();
      } else {
        fields.back() += ch;
      }
    }
    // Short entries are skipped without a gap, so an item's position can differ from that of its
    // entry.
    if (fields.size() < 3) continue;
    CourseGroupItem item;
    item.code = fields[0];
    item.name = fields[1];
    // The start is limited to the field's length because substr throws when it lies past the end,
    // which an empty first field would cause.
    item.number = StrToIntZ(std::string_view(fields[0]).substr(std::min<size_t>(1, fields[0].size()), 3));
    items.push_back(std::move(item));
  }
  return items;
}

// Position 0 means no group, so items are shifted by one. A code missing from the list also gives
// 0.
int CourseGroupIndex(const std::vector<CourseGroupItem>& items, std::string_view courseG) {
  if (courseG.empty()) return 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == courseG) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Undoes the shift of CourseGroupIndex and rebuilds the code from the number: number 12 gives
// "G012". An index past the list gives an empty code, like 0.
std::string CourseGroupCode(const std::vector<CourseGroupItem>& items, int index) {
  if (index <= 0 || static_cast<size_t>(index) > items.size()) return {};
  return StrFormat("G%3.3d", items[static_cast<size_t>(index) - 1].number);
}

// Built on the first call and shared afterwards. The tag, not the position, identifies a preset:
// 大阪杯 is the sixth row but has tag 24. Separators have a null name and tag -1, so test the name
// before using a row.
const std::vector<G1PresetEntry>& G1PresetMenu() {
  static const std::vector<G1PresetEntry> menu = {
      {u8"天皇賞(春)", 0, 0}, {u8"天皇賞(秋)", 1, 0}, {u8"有馬記念", 2, 0}, {u8"宝塚記念", 3, 0},
      {u8"ジャパンカップ", 4, 0}, {u8"大阪杯", 24, 0}, {nullptr, -1, 0}, {u8"安田記念", 5, 0},
      {u8"マイルチャンピオンシップ", 6, 0}, {u8"スプリンターズS", 7, 0}, {u8"高松宮記念", 8, 0}, {nullptr, -1, 0},
      {u8"エリザベス女王杯", 9, 0}, {u8"ヴィクトリアマイル", 10, 0}, {nullptr, -1, 0}, {u8"チャンピオンズカップ", 11, 0},
      {u8"フェブラリーS", 12, 0}, {u8"皐月賞", 13, 1}, {u8"ダービー", 14, 1}, {u8"菊花賞", 15, 1},
      {u8"NHKマイルカップ", 16, 1}, {nullptr, -1, 1}, {u8"桜花賞", 17, 1}, {u8"オークス", 18, 1},
      {u8"秋華賞", 19, 1}, {nullptr, -1, 1}, {u8"朝日杯FS", 20, 1}, {u8"阪神JF", 21, 1},
      {u8"ホープフルS", 25, 1}, {nullptr, -1, 1}, {u8"中山大障害", 22, 1}, {u8"中山グランドジャンプ", 23, 1},
  };
  return menu;
}

// Both records start as copies, so the caller's own record is never written; after acceptance the
// result is read from CondIO. The clamp keeps OpenPanel a valid index for the panel layout.
SrDlogSession::SrDlogSession(const TSrDlog& condIO, int ownerListMode, int curYear, int openPanel)
    : Cond(condIO), CondIO(condIO), OpenPanel(std::clamp(openPanel, 0, kCondPanels - 1)),
      ownerListMode_(ownerListMode), curYear_(curYear) {}

// The reset has to come first: it stops earlier race conditions from mixing with the preset, and
// run afterwards it would wipe what the preset had just set.
void SrDlogSession::Preset(int tag) {
  ClearRace();
  SetG1Preset(tag, Cond);
}

}  // namespace zelq
