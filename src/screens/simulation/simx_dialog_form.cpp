// The condition dialog's rules over its two records and the description of
// its controls.
#include "screens/simulation/simx_dialog_form.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/simulation/simx_settings.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Moves the race and bet conditions between their records and a plain structure of control values,
// and derives from those values what the dialog shows: visible controls, highlighted captions,
// range labels and the style menu. The list sizes are set first with MakeSimxControls, then
// SimxCondSession::Show copies the records and loads the controls from them. A change of kind or
// style goes through ShowBetLayout, whose flags and limits StoreControls reads later.
// SimxCondSession::Accept stores the controls into the working copies and hands those over only
// when a bet condition has been set.
constexpr int kSxMaxTensu = 816;
// Equals the two 256-bit halves in which a race-mark set is kept.
constexpr size_t kSxRaceMarkMax = 512;
constexpr size_t kSxHorseMarkMax = 135;
// Indexed by criterion list. The 0 belongs to the horse marks, whose length depends on the chosen
// mark set and is passed to MakeSimxControls instead.
constexpr std::array<int, kSxgCount> kSxGroupListSizes{18, 0, 18, 12, 12, 18, 18};

// Item i shows bit i + first, so with first = 1 a month set holding only bit 3 switches on item 2,
// March. The width test comes before the shift, so items past the end of the set read as off and
// the shift stays below 64. The length of items is kept as it is.
template <class Set>
void SxToItems(Set set, int first, std::vector<bool>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t bit = i + static_cast<size_t>(first);
    items[i] = bit < sizeof(Set) * 8 && ((static_cast<uint64_t>(set) >> bit) & 1u) != 0;
  }
}

// The reverse of SxToItems. The set is built from zero, so a bit without an item is dropped, as is
// an item whose bit does not fit in Set.
template <class Set>
Set SxFromItems(const std::vector<bool>& items, int first) {
  uint64_t set = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t bit = i + static_cast<size_t>(first);
    if (items[i] && bit < sizeof(Set) * 8) set |= uint64_t{1} << bit;
  }
  return static_cast<Set>(set);
}

// Item i stands for mark i + 1, as bit 0 is no mark. The limit is tested first because
// bitset::test throws for a position outside the set.
void SxMarksToItems(const SimxUmaMarks& marks, std::vector<bool>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    items[i] = i + 1 <= kSxHorseMarkMax && marks.test(i + 1);
}

// Marks beyond the end of the list are not carried over, since the result starts empty and only
// listed items are read.
SimxUmaMarks SxMarksFromItems(const std::vector<bool>& items) {
  SimxUmaMarks marks;
  for (size_t i = 0; i < items.size() && i + 1 <= kSxHorseMarkMax; ++i) {
    if (items[i]) marks.set(i + 1);
  }
  return marks;
}

// Position 300, for example, is bit 44 of the second half.
void SxRaceMarksToItems(const std::bitset<256> (&set)[2], std::vector<bool>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    items[i] = i < kSxRaceMarkMax && set[i / 256].test(i % 256);
}

void SxRaceMarksFromItems(const std::vector<bool>& items, std::bitset<256> (&set)[2]) {
  // Both halves are cleared first, because the loop below only switches bits on.
  set[0].reset();
  set[1].reset();
  for (size_t i = 0; i < items.size() && i < kSxRaceMarkMax; ++i) {
    if (items[i]) set[i / 256].set(i % 256);
  }
}

// The style list of a style code by its tens (0, 2, 4, 6-7, 8-9); its item
// is the code mod 20.
int SxStyleListOfCode(int code) {
  static constexpr std::array<int, 10> kListOfTens{0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
  // Code 93 has tens 9 and so belongs to list 4. The clamp keeps the index inside the table for
  // codes outside 0 to 99.
  return kListOfTens[static_cast<size_t>(std::clamp(code / 10, 0, 9))];
}

bool SxAny(const std::vector<bool>& items) {
  return std::find(items.begin(), items.end(), true) != items.end();
}

// The set fields of a group, by criterion list.
uint32_t SxGroupSet(const TSimxGroup& g, int list) {
  switch (list) {
    case kSxgNinki:
      return g.Ninki;
    case kSxgUmaban:
      return g.Umaban;
    case kSxgCKisi:
      return g.CKisi;
    case kSxgCChok:
      return g.CChok;
    case kSxgIndexRank:
      return g.IndexRank;
    case kSxgSex:
      return g.Sex;
    // The horse marks end up here too: their set is too wide for 32 bits, so LoadControls copies
    // it with SxMarksToItems.
    default:
      return 0;
  }
}

std::string SxTenths(int low, int high) { return RangeLabel(RangeFormat::kTenths, low, high); }
std::string SxInts(int low, int high) {
  return StrFormat("%d", low) + SJ(u8"～") + StrFormat("%d", high);
}

}  // namespace

// The order of the lists is a contract: LoadControls pairs them by position with its array of
// sets, and StoreControls picks them by the SimxRaceList constants. The last value of each entry
// is the bit of its first item, which is 0 for the track list and 1 for the others.
const std::array<SimxListSpec, kSxRaceListCount>& SimxRaceLists() {
  static const std::array<SimxListSpec, kSxRaceListCount> lists{{
      {"lbxClass",
       {u8" 新馬", u8"未勝利", u8"未出走", u8" 500万", u8"1000万", u8"1600万", u8"OP特別",
        u8" Ｇ３", u8" Ｇ２", u8" Ｇ１", u8"全重賞"},
       1},
      {"lbxSpecial", {u8" 特別", u8" 平場"}, 1},
      {"lbxPlace",
       {u8"札幌", u8"函館", u8"福島", u8"新潟", u8"東京", u8"中山", u8"中京", u8"京都", u8"阪神",
        u8"小倉"},
       1},
      {"lbxMonth",
       {u8" 1月", u8" 2月", u8" 3月", u8" 4月", u8" 5月", u8" 6月", u8" 7月", u8" 8月", u8" 9月",
        u8"10月", u8"11月", u8"12月"},
       1},
      {"lbxBaba", {u8" 良", u8"稍重", u8" 重", u8"不良"}, 1},
      {"lbxJuryo", {u8"ハンデ", u8"別定", u8"馬齢", u8"定量"}, 1},
      {"lbxShubetsu", {u8"２歳", u8"３歳", u8"３歳上", u8"４歳上"}, 1},
      {"lbxRaceNo",
       {u8" 1R", u8" 2R", u8" 3R", u8" 4R", u8" 5R", u8" 6R", u8" 7R", u8" 8R", u8" 9R", u8"10R",
        u8"11R", u8"12R"},
       1},
      {"lbxTrack", {u8"  芝", u8"ダート", u8"障  害"}, 0},
      {"lbxGentei",
       {u8"牝馬", u8"全性", u8"牡牝", u8"混合", u8"○父", u8"特指", u8"○指", u8"国際", u8"若手",
        u8"市抽"},
       1},
      {"lbxTenko", {u8"晴れ", u8"曇り", u8" 雨", u8"小雨", u8" 雪", u8"小雪"}, 1},
  }};
  return lists;
}

// The number of items must agree with kSxGroupListSizes, from which the control states are sized.
// The horse-mark list gives no items here, as its texts come from LoadMarkLists.
std::vector<std::string> SimxGroupListItems(int list) {
  std::vector<std::string> items;
  switch (list) {
    case kSxgNinki:
    case kSxgIndexRank:
      for (int i = 1; i <= 18; ++i) items.push_back(StrFormat("%3d", i));
      break;
    case kSxgUmaban:
      for (int i = 1; i <= 18; ++i) items.push_back(StrFormat("%2d", i));
      break;
    case kSxgCKisi:
    case kSxgCChok:
      for (int i = 1; i <= 12; ++i) items.push_back(StrFormat("Type%2.2d", i));
      break;
    case kSxgSex:
      // Three sexes with six ages each make the 18 items, sex by sex. The second sex at age 5 is
      // item 6 + 2 = 8 and therefore bit 9 of the Sex set.
      for (const char8_t* sex : {u8"牡", u8"牝", u8"セ"}) {
        for (int age = 3; age <= 8; ++age)
          items.push_back(detail::SjisFromU8(sex) + ZenkakuDigits(age) +
                          (age == 8 ? SJ(u8"～") : ""));
      }
      break;
    default:
      break;
  }
  return items;
}

int SimxStyleListOfKind(int foType) {
  switch (foType) {
    case kSimxWin:
    case kSimxPlace:
      return 1;
    case kSimxExacta:
      return 2;
    case kSimxTrio:
      return 3;
    case kSimxTrifecta:
      return 4;
    // Quinella, wide and bracket quinella share list 0, and an unknown kind falls back to it as
    // well.
    default:
      return 0;
  }
}

// Each list owns 20 codes, so list 3 starts at 60 and list 4 at 80. SxStyleListOfCode and the
// remainders by 20 elsewhere depend on the same spacing.
int SimxStyleListBase(int list) { return list * 20; }

std::vector<std::string> SimxStyleListItems(int list) {
  // One kind stands for each list. Kinds that share a list also share its styles, so the quinella
  // serves for the wide and the bracket as well.
  static constexpr std::array<int, kSimxStyleLists> kinds{kSimxQuinella, kSimxWin, kSimxExacta,
                                                          kSimxTrio, kSimxTrifecta};
  std::vector<std::string> items;
  for (const SimxStyle& s :
       SimxStyles(kinds[static_cast<size_t>(std::clamp(list, 0, kSimxStyleLists - 1))])) {
    items.push_back(detail::SjisFromU8(s.name));
  }
  return items;
}

// Must run before LoadControls, which fills the lists at the length it finds and does not resize
// them. In markCounts the first two entries are for horses A and B and the last three for groups
// C, D and E. Negative counts are taken as 0.
SimxControls MakeSimxControls(int raceMarks, const std::array<int, 5>& markCounts) {
  SimxControls c;
  const auto& lists = SimxRaceLists();
  for (size_t i = 0; i < lists.size(); ++i) c.raceLists[i].assign(lists[i].items.size(), false);
  // Positions past 512 have no bit in the record, so the lists are not made longer than that.
  const size_t rm = std::min(static_cast<size_t>(std::max(raceMarks, 0)), kSxRaceMarkMax);
  c.rmark1.assign(rm, false);
  c.rmark2.assign(rm, false);
  for (size_t h = 0; h < 2; ++h)
    c.horse[h].marks.assign(static_cast<size_t>(std::max(markCounts[h], 0)), false);
  for (size_t g = 0; g < 3; ++g) {
    for (size_t l = 0; l < kSxgCount; ++l) {
      const int n = l == kSxgUMark ? markCounts[g + 2] : kSxGroupListSizes[l];
      c.groups[g].lists[l].assign(static_cast<size_t>(std::max(n, 0)), false);
    }
  }
  return c;
}

SimxPeople ProgramSimxPeople() {
  SimxPeople p;
  // The names are trimmed because SimxPersonCode compares them with trimmed text; padding left on
  // them would make that comparison fail.
  p.kisiName = [](int code) { return std::string(TrimView(Vlm().GetKisi(code).KCName.view())); };
  p.chokName = [](int code) { return std::string(TrimView(Vlm().GetChok(code).KCName.view())); };
  // Typed names pass through HankakuToZenkaku before the lookup, so half-width input can match as
  // well.
  p.kisiCode = [](const std::string& name) {
    return Vlm().FindKisiByName(HankakuToZenkaku(name), 0, 0).KCCode;
  };
  p.chokCode = [](const std::string& name) {
    return Vlm().GetChokByName(HankakuToZenkaku(name)).KCCode;
  };
  return p;
}

// Expects lists sized by MakeSimxControls and courseGroups already filled. Codes that select an
// item are limited to the last valid choice, so an out-of-range record still gives a usable
// selection.
void LoadControls(const TSrSimxRace& race, const TSrSimxBet& bet, const SimxPeople& people,
                  SimxControls& c) {
  const auto& lists = SimxRaceLists();
  // These must stand in the same order as the entries of SimxRaceLists, since the loop below pairs
  // the two by index.
  const uint32_t sets[kSxRaceListCount] = {
      race.ClassSet,    race.SpecialSet, race.PlaceSet, race.MonthSet,  race.BabaSet, race.JuryoSet,
      race.ShubetsuSet, race.RaceNoSet,  race.TrackSet, race.GenteiSet, race.TenkoSet};
  for (size_t i = 0; i < lists.size(); ++i) SxToItems(sets[i], lists[i].first, c.raceLists[i]);
  SxRaceMarksToItems(race.RMark1Set, c.rmark1);
  SxRaceMarksToItems(race.RMark2Set, c.rmark2);
  c.allRMark1 = race.AllRMark1;
  c.allRMark2 = race.AllRMark2;
  c.rmark2Kind = std::min<int>(race.RMark2Kind, 2);
  // The index is looked up in the controls' own courseGroups, and StoreControls turns it back with
  // the same list. The list must not change between the two.
  c.courseGroup = CourseGroupIndex(c.courseGroups, race.CourseGroup);
  c.kyoriLow = race.KyoriLow;
  c.kyoriHigh = race.KyoriHigh;
  c.tousuKind = race.TousuKind;
  c.tousuLow = race.TousuLow;
  c.tousuHigh = race.TousuHigh;
  for (size_t i = 0; i < 2; ++i) c.oNinki[i] = race.ONinki[i];
  for (size_t i = 0; i < 3; ++i) c.indexRankV[i] = race.IndexRankV[i];
  for (size_t i = 0; i < 2; ++i) c.indexRankN[i] = race.IndexRankN[i];
  c.indexRankO = race.IndexRankO;
  c.ninkiNN = race.NinkiNN;
  c.useTSD = race.UseTSD;
  c.tsdLow = race.TSDLow;
  c.tsdHigh = race.TSDHigh;
  c.useIndex = race.UseIndex;
  c.extIndex = std::max(race.ExtIndexNo, 0);

  c.foType = std::min<int>(bet.FoType, kSimxTrifecta);
  // The list follows from the style code here, so the item lands in the list that owns it: style
  // 85 becomes item 5 of list 4. ShowBetLayout at the end then selects the list by the bet kind.
  c.styleList = SxStyleListOfCode(bet.FoStyle);
  c.styleItems[static_cast<size_t>(c.styleList)] = bet.FoStyle % 20;
  c.multi = bet.Multi;
  c.multi3 = std::min<int>(bet.Multi3, 3);
  const uint8_t conds[2] = {bet.CondA, bet.CondB};
  const SimxUmaMarks* marks[2] = {&bet.UMarkA, &bet.UMarkB};
  for (size_t h = 0; h < 2; ++h) {
    SimxHorseControls& x = c.horse[h];
    // Bit 0 of the condition byte is unused, so check box b belongs to bit b + 1; box 0 is the
    // popularity condition.
    for (size_t b = 0; b < x.cond.size(); ++b) x.cond[b] = (conds[h] >> (b + 1) & 1) != 0;
    if (bet.Kisi[h] > 0) {
      // The code is kept beside the name so that StoreControls can take it back without a name
      // lookup while the text is unchanged.
      x.kisiTag = bet.Kisi[h];
      // An empty std::function would throw when called, so without a name source the text is left
      // blank.
      x.kisiText = people.kisiName ? people.kisiName(bet.Kisi[h]) : std::string();
    }
    if (bet.Chok[h] > 0) {
      x.chokTag = bet.Chok[h];
      x.chokText = people.chokName ? people.chokName(bet.Chok[h]) : std::string();
    }
    SxMarksToItems(*marks[h], x.marks);
    x.selCond = std::min<int>(bet.SelCond[h], 7);
  }
  c.includeAB = bet.IncludeAB;
  c.abDouwaku = bet.ABDouwaku;
  c.cdCombi = std::min<int>(bet.CDCombi, 6);
  const TSimxGroup* groups[3] = {&bet.C, &bet.D, &bet.E};
  for (size_t g = 0; g < 3; ++g) {
    SimxGroupControls& x = c.groups[g];
    x.himoStyle = std::min<int>(groups[g]->HimoStyle, kSxgCount - 1);
    for (int l = 0; l < kSxgCount; ++l) {
      // The marks live in a bitset of their own and need their own copy routine; the other
      // criteria go through SxGroupSet, with bit 1 as their first item.
      if (l == kSxgUMark) {
        SxMarksToItems(groups[g]->UMark, x.lists[kSxgUMark]);
      } else {
        SxToItems(SxGroupSet(*groups[g], l), 1, x.lists[static_cast<size_t>(l)]);
      }
    }
    x.wakuF = groups[g]->WakuF;
    x.useOdds = groups[g]->UseOdds;
    c.ranges.groupOddsLow[g] = groups[g]->OddsLow;
    c.ranges.groupOddsHigh[g] = groups[g]->OddsHigh;
  }
  c.rrTensu = bet.RRTensu;
  for (size_t b = 0; b < c.rrFlags.size(); ++b) c.rrFlags[b] = (bet.RRFlags >> (b + 1) & 1) != 0;
  SimxBetRanges& r = c.ranges;
  for (size_t h = 0; h < 2; ++h) {
    r.ninkiLow[h] = bet.NinkiLow[h];
    r.ninkiHigh[h] = bet.NinkiHigh[h];
    r.oddsLow[h] = bet.OddsLow[h];
    r.oddsHigh[h] = bet.OddsHigh[h];
    r.indexLow[h] = bet.IndexLow[h];
    r.indexHigh[h] = bet.IndexHigh[h];
    r.indexRankLow[h] = bet.IndexRankLow[h];
    r.indexRankHigh[h] = bet.IndexRankHigh[h];
  }
  r.rrNinkiLow = bet.RRNinkiLow;
  r.rrNinkiHigh = bet.RRNinkiHigh;
  r.rrOddsLow = bet.RROddsLow;
  r.rrOddsHigh = bet.RROddsHigh;
  r.gsOddsLow = bet.GSOddsLow;
  r.gsOddsHigh = bet.GSOddsHigh;
  r.rrIndexSLow = bet.RRIndexSLow;
  r.rrIndexSHigh = bet.RRIndexSHigh;
  // Comes last because the visibility flags and the ticket limit depend on the kind and style
  // items set above.
  ShowBetLayout(c);
}

// Turns the text of a jockey or trainer field into a code. While the text still equals the name of
// the remembered tag, the tag itself is used, which keeps the right person when two share a name.
// Otherwise codeOf looks the name up. Blank text or a failed lookup gives back the previous code,
// with found left false.
int SimxPersonCode(int previous, int tag, const std::string& text,
                   const std::function<std::string(int)>& nameOf,
                   const std::function<int(const std::string&)>& codeOf, bool* found) {
  // Reset at the start, so a caller can reuse one flag for several calls.
  if (found != nullptr) *found = false;
  const std::string name(TrimView(text));
  if (name.empty()) return previous;
  int code = 0;
  if (tag > 0 && nameOf && nameOf(tag) == name) {
    code = tag;
  } else if (codeOf) {
    code = codeOf(name);
  }
  // Only 1 to 99998 count as a person; 0 or 99999 from the lookup leaves the previous code in
  // place.
  if (code < 1 || code > 99998) return previous;
  if (found != nullptr) *found = true;
  return code;
}

// Writes over existing records rather than building new ones. The odds, index and popularity
// ranges of the race that have no counterpart in the controls, such as ONinOddsLow and IndexVHigh,
// keep the value they have in race. The previous jockey and trainer codes in bet serve as
// fallback, so both records should be the ones the controls were loaded from.
void StoreControls(const SimxControls& c, const SimxPeople& people, TSrSimxRace& race,
                   TSrSimxBet& bet, std::vector<SimxPushedName>* pushed) {
  const auto& lists = SimxRaceLists();
  race.ClassSet = SxFromItems<uint16_t>(c.raceLists[kSxClass], lists[kSxClass].first);
  race.SpecialSet = SxFromItems<uint8_t>(c.raceLists[kSxSpecial], lists[kSxSpecial].first);
  race.PlaceSet = SxFromItems<uint16_t>(c.raceLists[kSxPlace], lists[kSxPlace].first);
  race.MonthSet = SxFromItems<uint16_t>(c.raceLists[kSxMonth], lists[kSxMonth].first);
  race.BabaSet = SxFromItems<uint8_t>(c.raceLists[kSxBaba], lists[kSxBaba].first);
  race.JuryoSet = SxFromItems<uint8_t>(c.raceLists[kSxJuryo], lists[kSxJuryo].first);
  race.ShubetsuSet = SxFromItems<uint8_t>(c.raceLists[kSxShubetsu], lists[kSxShubetsu].first);
  race.RaceNoSet = SxFromItems<uint16_t>(c.raceLists[kSxRaceNo], lists[kSxRaceNo].first);
  race.TrackSet = SxFromItems<uint8_t>(c.raceLists[kSxTrack], lists[kSxTrack].first);
  race.GenteiSet = SxFromItems<uint16_t>(c.raceLists[kSxGentei], lists[kSxGentei].first);
  race.TenkoSet = SxFromItems<uint8_t>(c.raceLists[kSxTenko], lists[kSxTenko].first);
  SxRaceMarksFromItems(c.rmark1, race.RMark1Set);
  SxRaceMarksFromItems(c.rmark2, race.RMark2Set);
  race.AllRMark1 = c.allRMark1;
  race.AllRMark2 = c.allRMark2;
  race.RMark2Kind = static_cast<uint8_t>(std::clamp(c.rmark2Kind, 0, 2));
  race.CourseGroup = CourseGroupCode(c.courseGroups, c.courseGroup);
  // The casts below narrow without a check, so the control values must already fit: 16 bits for
  // the distances and 8 bits for the runner counts and ranks.
  race.KyoriLow = static_cast<uint16_t>(c.kyoriLow);
  race.KyoriHigh = static_cast<uint16_t>(c.kyoriHigh);
  race.TousuKind = static_cast<uint8_t>(c.tousuKind);
  race.TousuLow = static_cast<uint8_t>(c.tousuLow);
  race.TousuHigh = static_cast<uint8_t>(c.tousuHigh);
  for (size_t i = 0; i < 2; ++i) race.ONinki[i] = static_cast<uint8_t>(c.oNinki[i]);
  for (size_t i = 0; i < 3; ++i) race.IndexRankV[i] = static_cast<uint8_t>(c.indexRankV[i]);
  for (size_t i = 0; i < 2; ++i) race.IndexRankN[i] = static_cast<uint8_t>(c.indexRankN[i]);
  race.IndexRankO = static_cast<uint8_t>(c.indexRankO);
  race.NinkiNN = static_cast<uint8_t>(c.ninkiNN);
  race.UseTSD = c.useTSD;
  race.TSDLow = static_cast<uint8_t>(c.tsdLow);
  race.TSDHigh = static_cast<uint8_t>(c.tsdHigh);
  race.UseIndex = c.useIndex;
  race.ExtIndexNo = c.extIndex;

  bet.FoType = static_cast<uint8_t>(c.foType);
  // The record keeps the catalogue code and not the list position; item 5 of list 4 is stored as
  // 85.
  bet.FoStyle = static_cast<uint8_t>(SimxControlsStyle(c));
  // A multi setting whose control is hidden is stored as off, so a choice made under another kind
  // or style does not act on this one. The shown flags must therefore be current, which
  // ShowBetLayout takes care of.
  bet.Multi = c.multiShown && c.multi;
  bet.Multi3 = static_cast<uint8_t>(c.multi3Shown ? c.multi3 : 0);
  uint8_t* conds[2] = {&bet.CondA, &bet.CondB};
  SimxUmaMarks* marks[2] = {&bet.UMarkA, &bet.UMarkB};
  for (size_t h = 0; h < 2; ++h) {
    const SimxHorseControls& x = c.horse[h];
    *conds[h] = 0;
    // The byte was cleared just before, so boxes that are now off lose their bits.
    for (size_t b = 0; b < x.cond.size(); ++b) {
      if (x.cond[b]) *conds[h] |= static_cast<uint8_t>(1u << (b + 1));
    }
    bool found = false;
    bet.Kisi[h] = SimxPersonCode(bet.Kisi[h], x.kisiTag, x.kisiText, people.kisiName,
                                 people.kisiCode, &found);
    // Names that led to a code are reported to the caller with the horse (0 for A, 1 for B) and
    // the field (0 jockey, 1 trainer). Blank or unknown names are not reported.
    if (found && pushed != nullptr)
      pushed->push_back({static_cast<int>(h), 0, std::string(TrimView(x.kisiText))});
    bet.Chok[h] = SimxPersonCode(bet.Chok[h], x.chokTag, x.chokText, people.chokName,
                                 people.chokCode, &found);
    if (found && pushed != nullptr)
      pushed->push_back({static_cast<int>(h), 1, std::string(TrimView(x.chokText))});
    *marks[h] = SxMarksFromItems(x.marks);
    bet.SelCond[h] = static_cast<uint8_t>(x.selCond);
  }
  bet.IncludeAB = c.includeAB;
  bet.ABDouwaku = c.abDouwaku;
  bet.CDCombi = static_cast<uint8_t>(c.cdCombi);
  TSimxGroup* groups[3] = {&bet.C, &bet.D, &bet.E};
  // All criteria of a group are stored, not just the one HimoStyle selects, so the selections in
  // the other lists survive a switch between them.
  for (size_t g = 0; g < 3; ++g) {
    const SimxGroupControls& x = c.groups[g];
    TSimxGroup& out = *groups[g];
    out.HimoStyle = static_cast<uint8_t>(x.himoStyle);
    out.Ninki = SxFromItems<uint32_t>(x.lists[kSxgNinki], 1);
    out.Umaban = SxFromItems<uint32_t>(x.lists[kSxgUmaban], 1);
    out.UMark = SxMarksFromItems(x.lists[kSxgUMark]);
    out.CKisi = SxFromItems<uint16_t>(x.lists[kSxgCKisi], 1);
    out.CChok = SxFromItems<uint16_t>(x.lists[kSxgCChok], 1);
    out.IndexRank = SxFromItems<uint32_t>(x.lists[kSxgIndexRank], 1);
    out.Sex = SxFromItems<uint32_t>(x.lists[kSxgSex], 1);
    out.WakuF = x.wakuF;
    out.UseOdds = x.useOdds;
    out.OddsLow = c.ranges.groupOddsLow[g];
    out.OddsHigh = c.ranges.groupOddsHigh[g];
  }
  // The limit for the kind comes from ShowBetLayout. With a win bet an entry of 100 is stored as
  // 28, and with a trifecta 816 is the most. A value of 0 passes through and means no limit.
  // rrTensuMax must not be negative, since std::clamp needs its lower bound to be no higher than
  // its upper one.
  bet.RRTensu =
      static_cast<uint16_t>(std::clamp(c.rrTensu, 0, std::min(c.rrTensuMax, kSxMaxTensu)));
  bet.RRFlags = 0;
  for (size_t b = 0; b < c.rrFlags.size(); ++b) {
    if (c.rrFlags[b]) bet.RRFlags |= static_cast<uint8_t>(1u << (b + 1));
  }
  // The ranges are copied as they stand, without swapping or checking low against high.
  const SimxBetRanges& r = c.ranges;
  for (size_t h = 0; h < 2; ++h) {
    bet.NinkiLow[h] = static_cast<uint8_t>(r.ninkiLow[h]);
    bet.NinkiHigh[h] = static_cast<uint8_t>(r.ninkiHigh[h]);
    bet.OddsLow[h] = r.oddsLow[h];
    bet.OddsHigh[h] = r.oddsHigh[h];
    bet.IndexLow[h] = r.indexLow[h];
    bet.IndexHigh[h] = r.indexHigh[h];
    bet.IndexRankLow[h] = static_cast<uint8_t>(r.indexRankLow[h]);
    bet.IndexRankHigh[h] = static_cast<uint8_t>(r.indexRankHigh[h]);
  }
  bet.RRNinkiLow = r.rrNinkiLow;
  bet.RRNinkiHigh = r.rrNinkiHigh;
  bet.RROddsLow = r.rrOddsLow;
  bet.RROddsHigh = r.rrOddsHigh;
  bet.GSOddsLow = r.gsOddsLow;
  bet.GSOddsHigh = r.gsOddsHigh;
  bet.RRIndexSLow = r.rrIndexSLow;
  bet.RRIndexSHigh = r.rrIndexSHigh;
}

// Each list remembers its own item; only that of the current list counts. Item 11 of list 3 gives
// 60 + 11 = 71.
int SimxControlsStyle(const SimxControls& c) {
  const size_t list = static_cast<size_t>(std::clamp(c.styleList, 0, kSimxStyleLists - 1));
  return c.styleItems[list] + SimxStyleListBase(static_cast<int>(list));
}

// Recomputes everything that depends on the kind and style. Call it after either of them changes:
// StoreControls and SimxControlsStyle work with the results and do not refresh them.
void ShowBetLayout(SimxControls& c) {
  c.ticketLimit = SimxKindTicketLimit(c.foType);
  c.rrTensuMax = std::min(c.ticketLimit, kSxMaxTensu);
  // Has to be set before SimxControlsStyle is called, which reads the item of the current list.
  c.styleList = SimxStyleListOfKind(c.foType);
  const int code = SimxControlsStyle(c);
  const SimxStyle* style = FindSimxStyle(c.foType, code);
  // A code the kind does not have hides the horses and the groups. So do the styles for all
  // combinations, whose uses are 0.
  const uint8_t uses = style != nullptr ? style->uses : 0;
  c.horse[0].shown = (uses & kSimxUsesA) != 0;
  c.horse[1].shown = (uses & kSimxUsesB) != 0;
  // C and D share one flag, so either of them is enough to show both.
  c.groupCDShown = (uses & (kSimxUsesC | kSimxUsesD)) != 0;
  c.groupEShown = (uses & kSimxUsesE) != 0;
  c.cdeShown = style != nullptr && style->combined;
  const bool pairs = c.styleList == 0;
  // The pair list also serves the bracket quinella, so with style 4 a bracket bet sets this flag
  // and the next one.
  c.includeABShown = pairs && code == 4;
  c.abDouwakuShown = c.foType == kSimxBracket && code == 4;
  // The codes here and in the next line match the rows that carry kSimxOptMulti and kSimxOptMulti3
  // in the catalogue. The catalogue's options are not read here, so a change there must be
  // repeated in these two tests.
  c.multiShown = c.foType == kSimxExacta && (code == 42 || code == 43 || code == 44 || code == 46);
  c.multi3Shown = c.foType == kSimxTrifecta && code >= 83 && code <= 97;
  for (SimxGroupControls& g : c.groups) g.wakuFShown = c.foType == kSimxBracket;
}

// Tells whether the bet differs from the untouched start, a quinella in its first style with no
// group set. A different kind or pair style is enough by itself, even with empty groups. Otherwise
// one of the groups must use a criterion other than popularity or have a popularity rank selected.
bool HasBetCondition(const SimxControls& c) {
  if (c.foType != 0 || c.styleItems[0] != 0) return true;
  for (const SimxGroupControls& g : c.groups) {
    if (g.himoStyle != 0 || SxAny(g.lists[kSxgNinki])) return true;
  }
  return false;
}

// A caption lights up when its condition is set or its range differs from the default. Values with
// a control are read from c, the remaining ranges from race. The numbers compared against repeat
// the initialisers of TSrSimxRace and must change along with them.
std::array<bool, static_cast<size_t>(SxCaption::kCount)> ShowRaceHighlights(
    const SimxControls& c, const TSrSimxRace& race) {
  std::array<bool, static_cast<size_t>(SxCaption::kCount)> on{};
  auto set = [&on](SxCaption k, bool v) { on[static_cast<size_t>(k)] = v; };
  set(SxCaption::kClass, SxAny(c.raceLists[kSxClass]) || SxAny(c.raceLists[kSxSpecial]));
  const std::pair<SxCaption, SimxRaceList> lists[] = {
      {SxCaption::kPlace, kSxPlace},       {SxCaption::kMonth, kSxMonth},
      {SxCaption::kBaba, kSxBaba},         {SxCaption::kJuryo, kSxJuryo},
      {SxCaption::kShubetsu, kSxShubetsu}, {SxCaption::kRaceNo, kSxRaceNo},
      {SxCaption::kTrack, kSxTrack},       {SxCaption::kGentei, kSxGentei},
      {SxCaption::kTenko, kSxTenko}};
  for (const auto& [caption, list] : lists) set(caption, SxAny(c.raceLists[list]));
  set(SxCaption::kRMark1, SxAny(c.rmark1));
  set(SxCaption::kRMark2Kind, SxAny(c.rmark2));
  set(SxCaption::kAllRMark1, c.allRMark1);
  set(SxCaption::kAllRMark2, c.allRMark2);
  set(SxCaption::kCourseGroup, c.courseGroup != 0);
  set(SxCaption::kKyori, c.kyoriLow != 1000 || c.kyoriHigh != 5000);
  set(SxCaption::kTousuKind, c.tousuLow != 1 || c.tousuHigh != 18);
  // The caption is found by adding the index to the first enumerator, so the numbered captions
  // must be consecutive in SxCaption. The same holds for the loop over three below.
  for (size_t i = 0; i < 2; ++i) {
    set(static_cast<SxCaption>(static_cast<int>(SxCaption::kONinOdds1) + static_cast<int>(i)),
        race.ONinOddsLow[i] != 0 || race.ONinOddsHigh[i] != 99999);
    set(static_cast<SxCaption>(static_cast<int>(SxCaption::kIndexN1) + static_cast<int>(i)),
        race.IndexNLow[i] != 1 || race.IndexNHigh[i] != 18);
  }
  for (size_t i = 0; i < 3; ++i) {
    set(static_cast<SxCaption>(static_cast<int>(SxCaption::kIndexV1) + static_cast<int>(i)),
        race.IndexVLow[i] != 0 || race.IndexVHigh[i] != 999999);
  }
  set(SxCaption::kIndexO, race.IndexOLow != 0 || race.IndexOHigh != 99999);
  set(SxCaption::kIndexNN, race.IndexNNLow != 1 || race.IndexNNHigh != 18);
  set(SxCaption::kUseTSD, c.useTSD);
  return on;
}

// Reads the race record because these ranges are not part of the controls. The odds and the IndexO
// range are kept in tenths and go through SxTenths, while the IndexV limits are printed as whole
// numbers.
SimxRaceLabels ShowIndexRaceLabels(const TSrSimxRace& race) {
  SimxRaceLabels l;
  for (size_t i = 0; i < 2; ++i) {
    l.oNinOdds[i] = SxTenths(race.ONinOddsLow[i], race.ONinOddsHigh[i]);
    l.indexN[i] = StrFormat("%d", race.IndexNLow[i]) + SJ(u8" ～ ") +
                  StrFormat("%d", race.IndexNHigh[i]) + SJ(u8" 人気");
  }
  for (size_t i = 0; i < 3; ++i) l.indexV[i] = SxInts(race.IndexVLow[i], race.IndexVHigh[i]);
  l.indexO = SxTenths(race.IndexOLow, race.IndexOHigh);
  l.indexNN = RangeLabel(RangeFormat::kRank, race.IndexNNLow, race.IndexNNHigh);
  return l;
}

// Works from the ranges alone and keeps nothing, so the labels can be made again after a range
// changes.
SimxBetLabels SimxRangeLabels(const SimxBetRanges& r) {
  SimxBetLabels l;
  for (size_t h = 0; h < 2; ++h) {
    l.ninki[h] = RangeLabel(RangeFormat::kPopularity, r.ninkiLow[h], r.ninkiHigh[h]);
    l.odds[h] = SxTenths(r.oddsLow[h], r.oddsHigh[h]);
    l.indexRank[h] = RangeLabel(RangeFormat::kRank, r.indexRankLow[h], r.indexRankHigh[h]);
    l.index[h] = SxInts(r.indexLow[h], r.indexHigh[h]);
  }
  for (size_t g = 0; g < 3; ++g) l.groupOdds[g] = SxTenths(r.groupOddsLow[g], r.groupOddsHigh[g]);
  l.rrOdds = SxTenths(r.rrOddsLow, r.rrOddsHigh);
  l.rrNinki = RangeLabel(RangeFormat::kPopularity, r.rrNinkiLow, r.rrNinkiHigh);
  l.rrIndexS = RangeLabel(RangeFormat::kRank, r.rrIndexSLow, r.rrIndexSHigh);
  l.gsOdds = SxTenths(r.gsOddsLow, r.gsOddsHigh);
  return l;
}

// The five entries are horses A and B followed by groups C, D and E, the order MakeSimxControls
// expects for its counts.
SimxMarkLists LoadMarkLists(const std::string& windowFlag) {
  SimxMarkLists m;
  m.setItems = UMarkSetItems();
  m.sets = SimxMarkSetsOf(windowFlag);
  for (size_t g = 0; g < 5; ++g) {
    // A set number outside 1 to 8 is replaced by 1 before the mark texts are fetched.
    // SetSimxMarkSet counts such a value as 1 too.
    if (m.sets[g] < 1 || m.sets[g] > 8) m.sets[g] = 1;
    m.marks[g] = UMarkListItems(m.sets[g]);
  }
  return m;
}

// Stores the mark set of entry g as one digit of the window flags and returns whether the
// effective set changed. An invalid g or set leaves the string alone and gives false.
bool SetSimxMarkSet(std::string& windowFlag, int g, int set) {
  static constexpr std::array<size_t, 5> kPositions{4, 5, 6, 7, 10};
  if (g < 0 || g >= 5 || set < 1 || set > 8) return false;
  // The positions count from 1, so entry 4 is the character at index 9.
  const size_t at = kPositions[static_cast<size_t>(g)] - 1;
  if (windowFlag.size() <= at)
    windowFlag.resize(std::max(windowFlag.size(), std::string(kSimxFlagDefault).size()), '0');
  const char ch = static_cast<char>('0' + set);
  // Read before it is overwritten. If the character was '0' and set 1 is chosen, the digit becomes
  // '1' but the result is false, because '0' already counted as set 1.
  const int before = windowFlag[at] - '0';
  windowFlag[at] = ch;
  return (before < 1 || before > 8 ? 1 : before) != set;
}

// Built once, on the first call. An item's tag is the kind times 100 plus the style code, the same
// value BetStyleCode gives, so SimxStyleMenuTick can be compared with it directly.
const std::vector<SimxStyleMenuItem>& SimxStyleMenu() {
  static const std::vector<SimxStyleMenuItem> menu = [] {
    std::vector<SimxStyleMenuItem> m;
    auto add = [&m](const char8_t* kind, int base,
                    const std::vector<std::pair<int, const char8_t*>>& styles, bool breakColumn) {
      for (size_t i = 0; i < styles.size(); ++i) {
        // Only the first item of a block can start a new column.
        m.push_back({base + styles[i].first,
                     detail::SjisFromU8(kind) + SJ(u8"　") + detail::SjisFromU8(styles[i].second),
                     breakColumn && i == 0});
      }
    };
    // The tag -1 marks a separator; ChooseSimxStyle ignores it.
    auto separator = [&m] { m.push_back({-1, "-", false}); };
    const std::vector<std::pair<int, const char8_t*>> singles = {{20, u8"A(１点)"},
                                                                 {21, u8"A+B(１～２点)"},
                                                                 {22, u8"A+B(２点)"},
                                                                 {23, u8"C(DE)馬(複数)"},
                                                                 {24, u8"A+B+C(DE)馬(複数)"}};
    add(u8"単勝", 200, singles, false);
    separator();
    add(u8"複勝", 300, singles, false);
    separator();
    // The menu order differs from the code order here, with 7, 6 and 5 after 4. Each row carries
    // its code, so the order can change without touching stored conditions.
    const std::vector<std::pair<int, const char8_t*>> bracket = {{0, u8"C(DE)ボックス"},
                                                                 {1, u8"AC(DE)ボックス"},
                                                                 {2, u8"ABC(DE)ボックス"},
                                                                 {3, u8"A→C(DE)流し"},
                                                                 {4, u8"AB(同枠指定可)→C(DE)流し"},
                                                                 {7, u8"C→DE流し"},
                                                                 {6, u8"A→C流し,B→D流し"},
                                                                 {5, u8"A-B１点"},
                                                                 {8, u8"全ての目"}};
    add(u8"枠連", 400, bracket, false);
    std::vector<std::pair<int, const char8_t*>> pairs = bracket;
    // Replaces the caption of style 4, whose wording about the same bracket fits only the bracket
    // quinella. It is addressed by position, so the row must stay fifth in the list above.
    pairs[4].second = u8"AB→C(DE)流し";
    add(u8"馬連", 0, pairs, true);
    separator();
    add(u8"馬単", 500,
        {{40, u8"A-B１点"},
         {41, u8"A-B表裏"},
         {42, u8"A→C(DE)流し/マルチ"},
         {43, u8"C(DE)→A流し/マルチ"},
         {44, u8"AB→C(DE)流し/マルチ"},
         {46, u8"C→DE流し/マルチ"},
         {45, u8"C(DE)ボックス"},
         {47, u8"全ての目"}},
        false);
    separator();
    add(u8"ワイド", 100, pairs, false);
    // The trio and trifecta say "フォーメーション" where the catalogue says "フォーメ".
    auto longName = [](const SimxStyle& s) {
      std::string name = detail::SjisFromU8(s.name);
      const std::string shortWord = SJ(u8"フォーメ");
      // Tests for the word at the very start of the name; names without it are returned unchanged.
      if (name.rfind(shortWord, 0) == 0)
        name = SJ(u8"フォーメーション") + name.substr(shortWord.size());
      return name;
    };
    bool first = true;
    // The trio follows the catalogue, so a new row there appears in the menu by itself. Its first
    // item starts a new column.
    for (const SimxStyle& s : SimxStyles(kSimxTrio)) {
      m.push_back({600 + s.code, SJ(u8"３連複　") + longName(s), first});
      first = false;
    }
    separator();
    // The trifecta has its own order, which puts 90 to 93 before 87. A style added to the
    // catalogue must be listed here as well to reach the menu.
    for (int code : {80, 81, 82, 83, 84, 85, 90, 91, 92, 93, 87, 88, 89, 86, 94, 95, 96, 97, 98}) {
      const SimxStyle* s = FindSimxStyle(kSimxTrifecta, code);
      if (s == nullptr) continue;
      std::string caption = SJ(u8"３連単　") + longName(*s);
      // The same range of codes for which ShowBetLayout shows the trifecta's multi choice.
      if (code >= 83 && code <= 97) caption += "/" + SJ(u8"マルチ");
      m.push_back({700 + code, caption, false});
    }
    return m;
  }();
  return menu;
}

int SimxStyleMenuTick(const SimxControls& c) {
  return BetStyleCode(c.foType, SimxControlsStyle(c));
}

// Takes a menu tag apart. Tag 547 gives kind 5 and style 47, which is item 7 of list 2; tag 671
// gives kind 6 and item 11 of list 3. The items of the other lists are left as they were.
void ChooseSimxStyle(SimxControls& c, int tag) {
  if (tag < 0) return;
  c.foType = std::min(tag / 100, static_cast<int>(kSimxTrifecta));
  const int list = SxStyleListOfCode(tag % 100);
  c.styleItems[static_cast<size_t>(list)] = tag % 100 % 20;
  ShowBetLayout(c);
}

// Starts from fresh copies, so edits left over from an earlier showing are discarded. Controls
// must have its lists sized beforehand.
void SimxCondSession::Show(const SimxPeople& people) {
  Accepted = false;
  Race = RaceIO;
  Bet = BetIO;
  LoadControls(Race, Bet, people, Controls);
}

bool SimxCondSession::Accept(const SimxPeople& people, std::vector<SimxPushedName>* pushed) {
  // A refusal happens before anything is stored: RaceIO, BetIO and the working copies stay as they
  // are, and Accepted keeps the false that Show gave it.
  if (!HasBetCondition(Controls)) return false;
  // Stores into the working copies first, because they still hold the fields without a control and
  // the previous person codes; the complete records are then handed over.
  StoreControls(Controls, people, Race, Bet, pushed);
  RaceIO = Race;
  BetIO = Bet;
  Accepted = true;
  return true;
}

}  // namespace zelq
