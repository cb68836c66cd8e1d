// The virtual race card maker's list, race header, sorting and bulk
// commands over a store of a few horses and jockeys.
#include <gtest/gtest.h>

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "../card/card_fixture.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "screens/racecard/virtual/vden_grid.h"
#include "screens/racecard/virtual/vden_maker.h"
#include "vden_fixture.h"

namespace zelq {
namespace {

// Drives a VdenMaker without a window: horses go in by name, key or list, the race inputs are set
// by hand or from a text line, and the results are read from its entries, the cells of VdenCellOf
// and the messages in said(). The inputs and entries meet in BuildVirtualHeader, which refuses an
// incomplete race, and in OpenVirtualCard, which hands them to an installed opener. Bulk commands
// work on the whole list, while marks, edits and single removals go by a zero-based entry index.
// List rows count from 1, so row 2 shows entry 1 as long as nothing is sorted.
class VdenMakerTest : public test::VdenTest {};

TEST_F(VdenMakerTest, HorsesAddedByNameAreLookedUpAndLimitedToOneHundred) {
  VdenMaker m;
  EXPECT_EQ(m.inputs.date, "240601");  // today
  // The return value is the index of the new entry, or -1 when the name is refused.
  EXPECT_EQ(m.AddHorseByName(SJ(u8"テストホース")), 0);
  EXPECT_EQ(m.entries[0].horse.UXCode, "21100001");
  // A UXPtr of zero or more tells that the horse was found in the store; a horse kept by name
  // alone has a negative one.
  EXPECT_GE(m.entries[0].horse.UXPtr, 0);
  EXPECT_EQ(m.entries[0].jockey.KCCode, -1);
  EXPECT_EQ(m.AddHorseByName(SJ(u8"ミトウロク")), 1);  // not stored: kept, not in the database
  EXPECT_LT(m.entries[1].horse.UXPtr, 0);
  EXPECT_EQ(m.entries[1].horse.UXName, SJ(u8"ミトウロク"));
  EXPECT_EQ(VdenCellOf(m, 2, 2).text, SJ(u8"不明"));
  // The key 21100001 begins with the birth year 21, so in 2024 the horse is 24 - 21 = 3 years old.
  EXPECT_EQ(VdenCellOf(m, 2, 1).text, SJ(u8" 3歳"));
  EXPECT_EQ(m.AddHorseByName(SJ(u8"武田")), -1);
  EXPECT_EQ(said().back(), SJ(u8"馬名として認識できません : 武田"));

  // A list of 102 names: the 101st and the 102nd are refused, each said.
  VdenMaker full;
  std::vector<std::string> names;
  // The "x " in front makes the list reader find the name inside the line instead of taking the
  // line whole.
  for (int i = 0; i < 102; ++i) names.push_back("x " + NameNo(i));
  const size_t before = said().size();
  full.AddHorsesFromList(names);
  EXPECT_EQ(full.entries.size(), 100u);
  // This must hold before the next two lines index the messages at `before` and `before + 1`.
  ASSERT_EQ(said().size(), before + 2);
  EXPECT_EQ(said()[before], SJ(u8"これ以上の頭数を登録することはできません"));
  EXPECT_EQ(said()[before + 1], SJ(u8"これ以上の頭数を登録することはできません"));
}

TEST_F(VdenMakerTest, AListTakesHorseKeysAndTheFirstKatakanaNameOfALine) {
  VdenMaker m;
  // Two of the six lines give a horse. The unknown key 99999999, the line with the short katakana
  // words ハナ and タイム, the single kana and the empty line add nothing and do not stop the list.
  m.AddHorsesFromList({"21100002", "99999999", SJ(u8"本命 サンサイバ テストホース"),
                       SJ(u8"ハナ差で タイム"), SJ(u8"ア"), ""});
  ASSERT_EQ(m.entries.size(), 2u);
  EXPECT_EQ(TrimBlanks(m.entries[0].horse.UXName.view()), SJ(u8"ヒンバノコ"));  // by key
  EXPECT_EQ(m.entries[1].horse.UXCode, "21100003");         // the first name only
}

// The maker's inputs of a race at Tokyo, meeting 3, day 11, race 11.
void FillRace(VdenMaker& m) {
  m.inputs.date = "240601";
  // The choices are zero-based positions, one below the number they stand for: place 4 gives
  // course code 5, meeting 2 the third meeting, and day 10 and raceNo 10 the eleventh. Distance
  // and edition are plain numbers.
  m.inputs.place = 4;
  m.inputs.meeting = 2;
  m.inputs.day = 10;
  m.inputs.raceNo = 10;
  m.inputs.distance = 2400;
  m.inputs.cls = 10;
  m.inputs.age = 2;
  // The restriction and the fillies flag together make the race symbol; 6 with fillies gives
  // "N20".
  m.inputs.restriction = 6;
  m.inputs.fillies = true;
  m.inputs.weightType = 1;
  m.inputs.track = 1;
  m.inputs.title = SJ(u8"ゼルク記念");
  m.inputs.edition = 65;
}

TEST_F(VdenMakerTest, TheHeaderIsBuiltFromTheInputsOrRefusedInOrder) {
  VdenMaker m;
  FillRace(m);
  // One horse is needed first, since an empty list is itself a reason to refuse the header.
  ASSERT_GE(m.AddHorseByName(SJ(u8"テストホース")), 0);
  Denma h;
  ASSERT_TRUE(m.BuildVirtualHeader(h));
  // The key is course 05, year 24, meeting 3, the day as one character and race 11 in two digits.
  // Day 11 does not fit one decimal digit, hence the letter.
  EXPECT_EQ(h.raceKey, "05243B11");  // day 11 is "B"
  EXPECT_EQ(h.Date6(), "240601");
  EXPECT_EQ(h.place, 5);
  // The one class choice, position 10, sets both the class code and the grade letter.
  EXPECT_EQ(h.classCode, 179);
  EXPECT_EQ(h.grade, 'B');
  EXPECT_EQ(h.raceKind, 13);
  EXPECT_EQ(h.weightType, 2);
  EXPECT_EQ(h.raceSymbol, "N20");
  EXPECT_EQ(h.courseFlags, 1);
  EXPECT_EQ(h.distance, 2400);
  EXPECT_EQ(h.runnerCount, 1);
  EXPECT_EQ(h.edition, 65);

  struct Case {
    const char* what;
    std::function<void(VdenMaker&)> spoil;
    std::string said;
  };
  const Case cases[] = {
      {"no horses", [](VdenMaker& x) { x.entries.clear(); }, SJ(u8"馬が１頭も指定されていません")},
      {"a wrong date", [](VdenMaker& x) { x.inputs.date = "241301"; }, SJ(u8"日付を正確に指定してください")},
      {"no racecourse", [](VdenMaker& x) { x.inputs.place = -1; }, SJ(u8"場所が不正です")},
      {"a short distance", [](VdenMaker& x) { x.inputs.distance = 799; }, SJ(u8"距離が不正です")},
      {"no class", [](VdenMaker& x) { x.inputs.cls = -1; }, SJ(u8"クラスを指定して下さい")},
      // The first refusal is the one said.
      {"no class and no date", [](VdenMaker& x) { x.inputs.cls = -1; x.inputs.date = ""; },
       SJ(u8"日付を正確に指定してください")},
  };
  for (const Case& c : cases) {
    // Each case spoils its own copy of the complete maker, so one fault never hides behind another
    // and m stays usable after the loop.
    VdenMaker x = m;
    c.spoil(x);
    EXPECT_FALSE(x.BuildVirtualHeader(h)) << c.what;
    EXPECT_EQ(said().back(), c.said) << c.what;
  }
  // Nothing chosen for meeting, day and race: "0", "0", "00".
  m.inputs.meeting = m.inputs.day = m.inputs.raceNo = -1;
  // Unlike the racecourse and the class, these three may stay unchosen: -1 becomes zeros in the
  // key and the header is still built.
  ASSERT_TRUE(m.BuildVirtualHeader(h));
  EXPECT_EQ(h.raceKey, "05240000");
}

TEST_F(VdenMakerTest, TheCardOpensWithTheListOrNotAtAllWhenRefused) {
  VdenMaker m;
  FillRace(m);
  for (const char8_t* n : {u8"テストホース", u8"ヒンバノコ", u8"サンサイバ"}) m.AddHorseByName(detail::SjisFromU8(n));
  m.entries[1].weight = 540;
  RaceCard card;
  // The opener refers to the local card, so it has to be taken out again before the test ends.
  SetVirtualCardOpener([&](const VirtualCardOpening& o) {
    if (!PrepareVirtualCard(card, o)) return false;
    // The runners checked below are read after ShowRace, which needs the card already prepared
    // from the opening.
    card.ShowRace();
    return true;
  });
  ASSERT_TRUE(m.OpenVirtualCard(3, nullptr));
  EXPECT_EQ(card.kind, kCardVirtual);
  EXPECT_EQ(card.parentNode, 3);
  ASSERT_EQ(card.runnerCount, 3);
  EXPECT_EQ(TrimBlanks(card.runners[1].OUIndex.UXName.view()), SJ(u8"ヒンバノコ"));
  EXPECT_EQ(card.runners[1].OUFutan, 540);
  EXPECT_EQ(card.header.raceKey, "05243B11");
  // The header check comes before the opening, so a distance of 0 gives false with the header's
  // own message.
  m.inputs.distance = 0;
  EXPECT_FALSE(m.OpenVirtualCard(3, nullptr));
  EXPECT_EQ(said().back(), SJ(u8"距離が不正です"));
  SetVirtualCardOpener(nullptr);
}

TEST_F(VdenMakerTest, BulkWeightsTakeKilogramsAndGiveFilliesTwoLess) {
  VdenMaker m;
  m.AddHorseByName(SJ(u8"テストホース"));
  m.AddHorseByName(SJ(u8"ヒンバノコ"));
  // The rows run in order on the same two horses, so a refused row must still show the weights
  // left by the row before: "100", "abc" and the empty text all keep 542 and 522. A typed "0" is
  // accepted and clears the weights.
  struct Case {
    int tag;
    const char* typed;
    bool changed;
    // Weights are in tenths of a kilogram. "54.25" is cut to 542, not rounded up, and tag 1 takes
    // 20 off for the filly, giving 522.
    int colt, filly;
  } cases[] = {
      {0, "55", true, 550, 550},   {1, "55", true, 550, 530},  {0, "55.5", true, 555, 555},
      {1, "54.25", true, 542, 522}, {0, "100", false, 542, 522}, {0, "abc", false, 542, 522},
      {0, "", false, 542, 522},     {0, "0", true, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.SetAllWeights(c.tag, c.typed), c.changed) << c.typed;
    EXPECT_EQ(m.entries[0].weight, c.colt) << c.typed;
    EXPECT_EQ(m.entries[1].weight, c.filly) << c.typed;
  }
}

TEST_F(VdenMakerTest, WeightsForAgeNeedTheRaceConditions) {
  VdenMaker m;
  m.AddHorseByName(SJ(u8"テストホース"));
  m.AddHorseByName(SJ(u8"ヒンバノコ"));
  // A missing class is enough to refuse, because the weight is worked out from the race
  // conditions.
  m.inputs.cls = -1;
  EXPECT_FALSE(m.SetWeightsForAge());
  EXPECT_EQ(said().back(),
            SJ(u8"馬齢による重量を求めるにはレースの条件が必要です。レースの各条件等を全て指定して下さい."));
  // This fills in the class as well; age and track are then changed for the case wanted.
  FillRace(m);
  m.inputs.age = 1;  // three-year-olds in June over 2400 m on the flat
  m.inputs.track = 0;
  ASSERT_TRUE(m.SetWeightsForAge());
  EXPECT_EQ(m.entries[0].weight, 560);
  // The filly gets 2 kg less than the colt: 560 - 20 = 540.
  EXPECT_EQ(m.entries[1].weight, 540);
}

TEST_F(VdenMakerTest, SortingByAColumnAndReversingIt) {
  VdenMaker m;
  for (const char8_t* n : {u8"テストホース", u8"ヒンバノコ", u8"サンサイバ", u8"ミトウロク"}) {
    m.AddHorseByName(detail::SjisFromU8(n));
  }
  m.entries[0].weight = 560;
  m.entries[1].weight = 520;
  m.entries[2].weight = 560;
  m.entries[3].weight = 540;
  m.entries[3].jockey = vlm().GetKisi(4);
  // Entry 2 is サンサイバ, which therefore leads when sorting by the mark column.
  m.ToggleMark(2);
  EXPECT_EQ(m.SortText(), SJ(u8" ソート状態:無し(読み込み順)"));
  auto rows = [&m] {
    std::string s;
    for (int r = 1; r <= static_cast<int>(m.entries.size()); ++r) {
      // EntryOfRow turns a list row into an entry index, so the names come out in the order shown
      // whatever the sort.
      s += std::string(TrimBlanks(m.entries[static_cast<size_t>(m.EntryOfRow(r))].horse.UXName.view())) + "/";
    }
    return s;
  };
  const std::string t = SJ(u8"テストホース"), h = SJ(u8"ヒンバノコ"), s = SJ(u8"サンサイバ"),
                    mi = SJ(u8"ミトウロク");
  // The rows depend on their order: column 4 comes twice running, and the second time turns the
  // sort round. By weight the ascending order is 520, 540, 560, 560, with the two at 560 ordered
  // by name; the descending row is its exact reverse.
  struct Case {
    int column;
    // In the age row the three stored horses share the birth year 21 and fall back to name order,
    // サ, テ, ヒ, although their keys run テ, ヒ, サ.
    std::string order, status;
  } cases[] = {
      {0, s + "/" + t + "/" + h + "/" + mi + "/", SJ(u8" ソート状態:ﾏｰｸ馬名順(昇順)")},
      {4, h + "/" + mi + "/" + s + "/" + t + "/", SJ(u8" ソート状態:斤量順(昇順)")},
      {4, t + "/" + s + "/" + mi + "/" + h + "/", SJ(u8" ソート状態:斤量順(降順)")},
      {1, s + "/" + t + "/" + h + "/" + mi + "/", SJ(u8" ソート状態:馬名順(昇順)")},
      // Horses without a jockey sort by the bare "_" before the one with its reading.
      {3, s + "/" + t + "/" + h + "/" + mi + "/", SJ(u8" ソート状態:騎手名順(昇順)")},
      // The birth year first: the horse without a key goes last.
      {2, s + "/" + t + "/" + h + "/" + mi + "/", SJ(u8" ソート状態:年齢順(昇順)")},
  };
  for (const Case& c : cases) {
    m.SortByColumn(c.column);
    EXPECT_EQ(rows(), c.order) << c.column;
    EXPECT_EQ(m.SortText(), c.status) << c.column;
  }
  EXPECT_EQ(m.CountText(), SJ(u8" 計 4 頭 / ﾏｰｸ数 1"));
}

TEST_F(VdenMakerTest, TheEntryPanelAddsAndEditsAHorse) {
  VdenMaker m;
  // The first argument is the entry to edit, and -1 adds a new one; the result is the entry's
  // index, or -1 when the horse name is refused.
  EXPECT_EQ(m.EnterHorse(-1, SJ(u8"本命馬"), "", 0, "550"), -1);
  EXPECT_EQ(said().back(), SJ(u8"[本命馬]は馬名として認識できません") + "\r\n" +
                               SJ(u8"馬名を入力しなおして下さい"));
  // Blanks go, half-width kana become full-width; the jockey is found by
  // name; the weight is in tenths.
  ASSERT_EQ(m.EnterHorse(-1, SJ(u8"ﾃｽﾄ　ﾎｰｽ"), SJ(u8"武田"), 0, "55.0kg"), 0);
  EXPECT_EQ(m.entries[0].horse.UXCode, "21100001");
  EXPECT_EQ(m.entries[0].jockey.KCCode, 4);
  EXPECT_EQ(m.entries[0].weight, 550);
  // An emptied jockey box keeps the jockey; a name typed over it replaces it.
  ASSERT_EQ(m.EnterHorse(0, SJ(u8"ヒンバノコ"), "", 0, "540"), 0);
  EXPECT_EQ(m.entries[0].horse.UXCode, "21100002");
  EXPECT_EQ(m.entries[0].jockey.KCCode, 4);
  // 岡部 is not found among the jockeys, so the code falls to -1, but the typed name is kept and
  // shown in the list.
  ASSERT_EQ(m.EnterHorse(0, SJ(u8"ヒンバノコ"), SJ(u8"岡部"), 0, "540"), 0);
  EXPECT_EQ(m.entries[0].jockey.KCCode, -1);
  EXPECT_EQ(VdenCellOf(m, 3, 1).text, SJ(u8"岡部"));
  // The fourth argument is 4 here, the KCCode of 武田; the calls above passed 0 and left the jockey
  // to be found by name.
  ASSERT_EQ(m.EnterHorse(0, SJ(u8"ヒンバノコ"), SJ(u8"武田"), 4, "540"), 0);
  EXPECT_EQ(m.entries[0].jockey.KCCode, 4);
}

TEST_F(VdenMakerTest, AGradedRaceLineSetsTheConditions) {
  VdenMaker m;
  EXPECT_FALSE(m.ApplyGradedRaceLine(""));
  // Date, course, meeting, day; track 11; 2400 m; weight type 3; kind 13;
  // a further code; symbol "N20"; grade "A"; edition 65; the name.
  const std::string line = "20240601050311" "11" "2400" "03" "13" "00" "N20" "A" "065" +
                           SJ(u8"ゼルク　記念");
  ASSERT_TRUE(m.ApplyGradedRaceLine(line));
  const VdenInputs& in = m.inputs;
  // The eight-digit date of the line loses its century.
  EXPECT_EQ(in.date, "240601");
  EXPECT_EQ(in.place, 4);
  EXPECT_EQ(in.meeting, 2);
  EXPECT_EQ(in.day, 10);
  // The layout above has no field for the race number, yet the eleventh race is set.
  EXPECT_EQ(in.raceNo, 10);
  EXPECT_EQ(in.track, 3);
  EXPECT_EQ(in.distance, 2400);
  EXPECT_EQ(in.weightType, 2);
  // Kind 13 and symbol "N20" are taken apart into age, restriction and fillies, the reverse of
  // what BuildVirtualHeader makes of the same three inputs.
  EXPECT_EQ(in.age, 2);
  EXPECT_EQ(in.restriction, 6);
  EXPECT_TRUE(in.fillies);
  // Grade "A" is position 11, next to the 10 that gives grade B in the header test.
  EXPECT_EQ(in.cls, 11);
  EXPECT_EQ(in.edition, 65);
  // The full-width blank inside the name is dropped.
  EXPECT_EQ(in.title, SJ(u8"ゼルク記念"));
  // A blank grade changes nothing.
  VdenMaker other;
  std::string blank = line;
  // The grade stands at offset 29: 14 characters of date, course, meeting and day, then 2 + 4 + 2
  // + 2 + 2 + 3.
  blank[29] = ' ';
  EXPECT_FALSE(other.ApplyGradedRaceLine(blank));
  // The line's course would have set 4, so a 5 shows that the inputs were left alone.
  EXPECT_EQ(other.inputs.place, 5);
}

TEST_F(VdenMakerTest, JockeysComeFromTheNewestRunOfHorsesWithoutOne) {
  // Runners 2 and 3 of a stored race: jockeys 1002 and 1003.
  const std::string id = "2024052505021011";
  ASSERT_TRUE(test::RegisterRecords({test::CardRa(id, '7', 3).Take(), test::CardSe(id, '7', 2).Take(),
                                     test::CardSe(id, '7', 3).Take()}));
  VdenMaker m;
  for (const char* key : {"20100002", "20100003", "20100009"}) {
    VirtualCardEntry e;
    e.horse.UXCode = key;
    // A jockey record with code -1 is what counts as having no jockey.
    e.jockey = InitKCRecord(-1);
    m.entries.push_back(e);
  }
  // This horse's stored run has jockey 1003, so a 4 afterwards proves that it was not overwritten.
  m.entries[1].jockey = vlm().GetKisi(4);  // a horse with a jockey keeps it
  m.SetJockeysFromLastRuns();
  EXPECT_EQ(m.entries[0].jockey.KCCode, 1002);
  EXPECT_EQ(m.entries[1].jockey.KCCode, 4);
  EXPECT_EQ(m.entries[2].jockey.KCCode, -1);  // no runs
  m.entries[1].jockey = InitKCRecord(-1);
  // With its jockey cleared, the same horse now takes the 1003 of its run.
  m.SetJockeyFromLastRun(1);
  EXPECT_EQ(m.entries[1].jockey.KCCode, 1003);
}

TEST_F(VdenMakerTest, MarksAndRemovals) {
  VdenMaker m;
  for (int i = 0; i < 4; ++i) m.AddHorseByName(NameNo(i));
  m.ToggleMark(1);
  m.ToggleMark(3);
  // Colours are in the Windows order blue, green, red, so 0x0000FF is red and 0x00FFFF yellow. Row
  // 2 is entry 1.
  EXPECT_EQ(VdenCellOf(m, 0, 2).back, 0x0000FFu);  // red for a marked horse
  EXPECT_EQ(VdenCellOf(m, 0, 1).back, 0x00FFFFu);
  m.RemoveMarked();
  ASSERT_EQ(m.entries.size(), 2u);
  // Entries 1 and 3 are gone, so the former entry 2 has moved up to index 1.
  EXPECT_EQ(m.entries[1].horse.UXName, NameNo(2));
  m.ToggleMark(0);
  m.ClearAllMarks();
  EXPECT_EQ(m.MarkedCount(), 0);
  m.RemoveEntry(0);
  EXPECT_EQ(m.entries[0].horse.UXName, NameNo(2));
  m.RemoveAll();
  // An empty list has no sort text at all, not even the one for an unsorted list.
  EXPECT_TRUE(m.SortText().empty());
}

}  // namespace
}  // namespace zelq
