// The condition dialog's rules without widgets: both records through the
// controls and back, the style lists and the options each style shows, the
// check before a search, the race page's highlights, the index choices, the
// style menu and the horse-mark sets of the settings.
#include "screens/simulation/simx_dialog_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/racelist/dlog_sr_inputs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// People "K<code>" and "T<code>"; any other name is not found.
SimxPeople FakePeople() {
  // This stands in for the jockey and trainer tables: a code becomes a name and the name can be
  // turned back into the code, so a round trip can be checked without stored people.
  SimxPeople p;
  p.kisiName = [](int code) { return "K" + std::to_string(code); };
  p.chokName = [](int code) { return "T" + std::to_string(code); };
  auto codeOf = [](char lead) {
    // The lead letter is captured by value because the returned function outlives the call that
    // made it.
    return [lead](const std::string& name) {
      // A name that is too short or has the wrong letter gives 0, the answer for "not found";
      // "K12" goes on to give 12.
      if (name.size() < 2 || name[0] != lead) return 0;
      return std::atoi(name.c_str() + 1);
    };
  };
  p.kisiCode = codeOf('K');
  p.chokCode = codeOf('T');
  return p;
}

// A fresh set of controls with a palette of 512 race marks, 135 horse marks in all five sets and
// three course groups. G007 is the second group and becomes item 2 of the list, so 0 stays free
// ahead of the groups.
SimxControls Controls() {
  SimxControls c = MakeSimxControls(512, {135, 135, 135, 135, 135});
  c.courseGroups = CourseGroupItems({"G003,short,x", "G007,seven,y", "G012,twelve,z"});
  return c;
}

// The values differ from the defaults and mostly from each other, so a field that is dropped or
// swapped with its neighbour breaks the comparison at the end. A new field in either record needs
// a value here, or its loss goes unnoticed.
TEST(SimxDialogFormTest, EveryFieldOfBothRecordsComesBackThroughTheControls) {
  TSrSimxRace race;
  race.ClassSet = (1 << 1) | (1 << 11);
  race.SpecialSet = 1 << 2;
  race.PlaceSet = (1 << 1) | (1 << 10);
  race.MonthSet = (1 << 1) | (1 << 12);
  race.TrackSet = (1 << 0) | (1 << 2);
  race.BabaSet = 1 << 4;
  race.TenkoSet = 1 << 6;
  race.ShubetsuSet = 1 << 3;
  race.GenteiSet = (1 << 1) | (1 << 10);
  race.JuryoSet = 1 << 2;
  race.RaceNoSet = (1 << 12) | (1 << 1);
  // Both halves of a 512-mark palette.
  race.RMark1Set[0].set(0);
  // Bit 255 of the second half is control 511, and bit 0 of the second half in the next line is
  // control 256, the two edges of that half.
  race.RMark1Set[1].set(255);
  race.RMark2Set[1].set(0);
  race.RMark2Set[0].set(17);
  race.AllRMark1 = true;
  race.AllRMark2 = true;
  race.RMark2Kind = 2;
  race.KyoriLow = 1200;
  race.KyoriHigh = 1600;
  race.TousuKind = 1;
  race.TousuLow = 8;
  race.TousuHigh = 16;
  race.CourseGroup = "G007";
  race.ONinki = {3, 5};
  race.IndexRankV = {4, 5, 6};
  race.IndexRankN = {7, 8};
  race.IndexRankO = 9;
  race.NinkiNN = 10;
  race.UseTSD = true;
  race.TSDLow = 3;
  race.TSDHigh = 40;
  race.UseIndex = true;
  race.ExtIndexNo = 5;
  // The entry buttons write these straight into the working record.
  race.ONinOddsLow = {15, 20};
  race.ONinOddsHigh = {50, 60};
  race.IndexVLow = {1, 2, 3};
  race.IndexVHigh = {100, 200, 300};
  race.IndexNLow = {2, 3};
  race.IndexNHigh = {4, 5};
  race.IndexOLow = 11;
  race.IndexOHigh = 22;
  race.IndexNNLow = 2;
  race.IndexNNHigh = 3;

  TSrSimxBet bet;
  bet.FoType = kSimxTrifecta;
  // The multi is stored only for a style that shows it, so the style must be one that does, or
  // Multi3 would come back as 0.
  bet.FoStyle = 84;
  bet.Multi3 = 2;
  bet.CondA = kSimxCondNinki | kSimxCondKisi | kSimxCondChok | kSimxCondMark | kSimxCondIndex;
  bet.CondB = kSimxCondOdds | kSimxCondIndexRank;
  bet.NinkiLow = {1, 2};
  bet.NinkiHigh = {1, 3};
  bet.OddsLow = {20, 30};
  bet.OddsHigh = {400, 500};
  bet.Kisi = {1234, 5};
  // 99999 counts as no person, so 99998 tries the last code below it.
  bet.Chok = {42, 99998};
  bet.UMarkA.set(1);
  bet.UMarkA.set(135);
  bet.UMarkB.set(7);
  bet.IndexLow = {10, 20};
  bet.IndexHigh = {900, 800};
  bet.IndexRankLow = {2, 3};
  bet.IndexRankHigh = {4, 5};
  bet.SelCond = {5, 7};
  bet.IncludeAB = true;
  bet.ABDouwaku = true;
  bet.CDCombi = 6;
  // The pointers let one loop fill C, D and E. Values move with g, and the two flags alternate
  // (brackets in D alone, odds in C and E), so groups read in the wrong order are noticed.
  TSimxGroup* groups[3] = {&bet.C, &bet.D, &bet.E};
  for (int g = 0; g < 3; ++g) {
    TSimxGroup& x = *groups[g];
    x.HimoStyle = static_cast<uint8_t>(g + 4);
    // Bits 1 and 18 are the first and last popularity, which catches a list that is shifted by
    // one.
    x.Ninki = (1u << 1) | (1u << 18);
    x.Umaban = 1u << (g + 2);
    x.UMark.set(static_cast<size_t>(g + 1));
    x.CKisi = 1 << 12;
    x.CChok = 1 << 1;
    x.IndexRank = 1u << 9;
    x.Sex = (1u << 1) | (1u << 18);
    x.WakuF = g == 1;
    x.UseOdds = g != 1;
    x.OddsLow = 10 + g;
    x.OddsHigh = 900 + g;
  }
  // The ticket count is capped when a style is shown, so it has to stay within the limit of 816.
  bet.RRTensu = 600;
  bet.RRFlags = kSimxFilterOdds | kSimxFilterGousei;
  bet.RRNinkiLow = 2;
  bet.RRNinkiHigh = 30;
  bet.RROddsLow = 100;
  bet.RROddsHigh = 5000;
  bet.GSOddsLow = 15;
  bet.GSOddsHigh = 25;
  bet.RRIndexSLow = 2;
  bet.RRIndexSHigh = 4;

  const SimxPeople people = FakePeople();
  SimxControls c = Controls();
  LoadControls(race, bet, people, c);
  // These checks look at the controls halfway, since a mistake made alike in loading and storing
  // would cancel out in the round trip.
  EXPECT_EQ(c.courseGroup, 2);
  EXPECT_EQ(c.horse[0].kisiText, "K1234");
  EXPECT_TRUE(c.rmark1[511]);
  EXPECT_TRUE(c.rmark2[256]);

  TSrSimxRace raceBack;
  // The odds and index ranges do not pass through the controls, so StoreControls leaves them as
  // they are. They are copied over by hand here; without that the comparison of the two race
  // records would fail.
  raceBack.ONinOddsLow = race.ONinOddsLow;
  raceBack.ONinOddsHigh = race.ONinOddsHigh;
  raceBack.IndexVLow = race.IndexVLow;
  raceBack.IndexVHigh = race.IndexVHigh;
  raceBack.IndexNLow = race.IndexNLow;
  raceBack.IndexNHigh = race.IndexNHigh;
  raceBack.IndexOLow = race.IndexOLow;
  raceBack.IndexOHigh = race.IndexOHigh;
  raceBack.IndexNNLow = race.IndexNNLow;
  raceBack.IndexNNHigh = race.IndexNNHigh;
  TSrSimxBet betBack;
  StoreControls(c, people, raceBack, betBack);
  EXPECT_EQ(raceBack, race);
  EXPECT_EQ(raceBack.CourseGroup, "G007");
  EXPECT_EQ(betBack, bet);
}

TEST(SimxDialogFormTest, TheStyleIsTheListItemPlusTheListsBase) {
  // The bases follow from the rows: 0 for quinella and bracket, 20 for place, 40 for exacta, 60
  // for trio, 80 for trifecta. Trio item 11 is thus style 71.
  const struct {
    int foType, item, foStyle;
  } cases[] = {{kSimxQuinella, 4, 4}, {kSimxBracket, 8, 8}, {kSimxPlace, 3, 23},
               {kSimxExacta, 2, 42},  {kSimxTrio, 11, 71},  {kSimxTrifecta, 18, 98}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.foStyle);
    SimxControls c = Controls();
    c.foType = k.foType;
    // The item is kept per style list and not per kind, because kinds can share a list, as
    // quinella and bracket do. Setting the item of another list would leave the style unchanged.
    c.styleItems[static_cast<size_t>(SimxStyleListOfKind(k.foType))] = k.item;
    // Kind and item were set by hand, so the layout has to be brought in line before storing. The
    // tests that go through ChooseSimxStyle need no such call.
    ShowBetLayout(c);
    TSrSimxRace race;
    TSrSimxBet bet;
    StoreControls(c, FakePeople(), race, bet);
    EXPECT_EQ(bet.FoType, k.foType);
    EXPECT_EQ(bet.FoStyle, k.foStyle);
  }
}

TEST(SimxDialogFormTest, TheMultisAreStoredOnlyWhileShown) {
  // `multi` and `multi3` are the values expected in the bet, not the ones put into the controls.
  const struct {
    int foType, style;
    bool multi;
    int multi3;
  } cases[] = {
      {kSimxExacta, 42, true, 0},    {kSimxExacta, 43, true, 0},    {kSimxExacta, 46, true, 0},
      {kSimxExacta, 40, false, 0},   {kSimxExacta, 45, false, 0},   {kSimxTrifecta, 83, false, 2},
      {kSimxTrifecta, 97, false, 2}, {kSimxTrifecta, 80, false, 0}, {kSimxTrifecta, 98, false, 0},
      {kSimxTrio, 64, false, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.style);
    SimxControls c = Controls();
    ChooseSimxStyle(c, BetStyleCode(k.foType, k.style));
    // Both controls are set for all rows, whatever the style shows. Exacta 42 keeps the first and
    // stores 0 for the second, trifecta 83 does the reverse, and trifecta 98 stores neither.
    c.multi = true;
    c.multi3 = 2;
    TSrSimxRace race;
    TSrSimxBet bet;
    StoreControls(c, FakePeople(), race, bet);
    EXPECT_EQ(bet.FoStyle, k.style);
    EXPECT_EQ(bet.Multi, k.multi);
    EXPECT_EQ(bet.Multi3, k.multi3);
  }
}

TEST(SimxDialogFormTest, TheTicketCountIsCappedByTheKindAndAt816) {
  SimxControls c = Controls();
  ChooseSimxStyle(c, 660);
  // The trio's limit lies above 600, so the count is stored as entered.
  c.rrTensu = 600;
  TSrSimxRace race;
  TSrSimxBet bet;
  StoreControls(c, FakePeople(), race, bet);
  EXPECT_EQ(bet.RRTensu, 600);
  ChooseSimxStyle(c, 780);
  // 18 x 17 x 16 = 4896 ordered tickets are possible, but the entry field stops at 816.
  EXPECT_EQ(c.ticketLimit, 4896);
  EXPECT_EQ(c.rrTensuMax, 816);
  ChooseSimxStyle(c, 220);
  EXPECT_EQ(c.rrTensuMax, 28);
  ChooseSimxStyle(c, 400);
  // Eight brackets make 28 pairs of different brackets and 8 of a bracket with itself, 36 in all.
  EXPECT_EQ(c.rrTensuMax, 36);
}

TEST(SimxDialogFormTest, EachStyleShowsThePanelsAndOptionsItUses) {
  // One set of controls goes through all the styles, so a step also checks that what the last
  // style showed is hidden again.
  SimxControls c = Controls();
  // The bracket quinella's style 4: both A-B boxes and the brackets.
  ChooseSimxStyle(c, 404);
  EXPECT_EQ(c.foType, kSimxBracket);
  // The bracket quinella uses list 0, the quinella's, so the extra boxes depend on the kind and
  // not on the list.
  EXPECT_EQ(c.styleList, 0);
  EXPECT_TRUE(c.includeABShown);
  EXPECT_TRUE(c.abDouwakuShown);
  for (const SimxGroupControls& g : c.groups) EXPECT_TRUE(g.wakuFShown);
  EXPECT_TRUE(c.horse[0].shown && c.horse[1].shown && c.groupCDShown && c.groupEShown &&
              c.cdeShown);
  // The quinella's style 4: "Ａ－Ｂを含める" alone.
  ChooseSimxStyle(c, 4);
  EXPECT_TRUE(c.includeABShown);
  EXPECT_FALSE(c.abDouwakuShown);
  EXPECT_FALSE(c.groups[0].wakuFShown);
  // "A-B 1点": A and B only.
  ChooseSimxStyle(c, 5);
  EXPECT_TRUE(c.horse[0].shown && c.horse[1].shown);
  EXPECT_FALSE(c.groupCDShown || c.groupEShown || c.cdeShown || c.includeABShown);
  // "A→C流し,B→D流し": C and D without E or the combination.
  ChooseSimxStyle(c, 106);
  EXPECT_EQ(c.foType, kSimxWide);
  EXPECT_TRUE(c.groupCDShown);
  EXPECT_FALSE(c.groupEShown || c.cdeShown);
  // "全ての目": nothing.
  ChooseSimxStyle(c, 798);
  EXPECT_FALSE(c.horse[0].shown || c.horse[1].shown || c.groupCDShown || c.groupEShown ||
               c.cdeShown || c.multi3Shown);
  // The win bet's "A(１点)".
  ChooseSimxStyle(c, 320);
  EXPECT_EQ(c.foType, kSimxPlace);
  EXPECT_EQ(c.styleList, 1);
  EXPECT_TRUE(c.horse[0].shown);
  EXPECT_FALSE(c.horse[1].shown || c.groupCDShown);
}

TEST(SimxDialogFormTest, TheDefaultsHoldNoBetButACPopularityDoes) {
  SimxControls c = Controls();
  LoadControls(TSrSimxRace{}, TSrSimxBet{}, FakePeople(), c);
  EXPECT_FALSE(HasBetCondition(c));
  SimxCondSession s;
  // The session gets its controls before Show, and Accept then judges these same controls.
  s.Controls = c;
  s.Show(FakePeople());
  // A refusal must leave Accepted false, since that flag tells whether the dialog ended with a
  // usable bet.
  EXPECT_FALSE(s.Accept(FakePeople()));
  EXPECT_FALSE(s.Accepted);

  // List index 2 is popularity 3, stored as bit 3: the lists count from 0 and the bits from 1.
  s.Controls.groups[0].lists[kSxgNinki][2] = true;
  EXPECT_TRUE(HasBetCondition(s.Controls));
  ASSERT_TRUE(s.Accept(FakePeople()));
  EXPECT_TRUE(s.Accepted);
  EXPECT_EQ(s.BetIO.C.Ninki, 1u << 3);

  // The change is made on new controls, so a true answer comes from that one change.
  const auto with = [](auto change) {
    SimxControls x = Controls();
    change(x);
    return HasBetCondition(x);
  };
  EXPECT_TRUE(with([](SimxControls& x) { x.foType = kSimxWide; }));
  EXPECT_TRUE(with([](SimxControls& x) { x.styleItems[0] = 1; }));
  // A criterion other than the default is enough by itself, even with nothing ticked under it.
  EXPECT_TRUE(with([](SimxControls& x) { x.groups[2].himoStyle = 2; }));
  EXPECT_TRUE(with([](SimxControls& x) { x.groups[1].lists[kSxgNinki][17] = true; }));
  // Horse numbers alone under the popularity criterion are no bet.
  EXPECT_FALSE(with([](SimxControls& x) { x.groups[0].lists[kSxgUmaban][0] = true; }));
}

TEST(SimxDialogFormTest, ANameNotFoundKeepsThePreviousCode) {
  const SimxPeople p = FakePeople();
  // The flag starts as true, so the false below proves that the call wrote it.
  bool found = true;
  // The arguments are the previous code, the remembered code and the text shown. Nobody has this
  // name, so the previous 55 is returned.
  EXPECT_EQ(SimxPersonCode(55, 0, "nobody", p.kisiName, p.kisiCode, &found), 55);
  EXPECT_FALSE(found);
  EXPECT_EQ(SimxPersonCode(55, 0, "  ", p.kisiName, p.kisiCode, &found), 55);
  // The fake table does answer 99999 here, but that value counts as nobody, so 55 stays.
  EXPECT_EQ(SimxPersonCode(55, 0, "K99999", p.kisiName, p.kisiCode, &found), 55);
  // The remembered code while its name is still shown, else the text's.
  EXPECT_EQ(SimxPersonCode(55, 12, "K12", p.kisiName, p.kisiCode, &found), 12);
  EXPECT_TRUE(found);
  // The name of the remembered code 12 is "K12", which no longer matches the text, so the text is
  // looked up and gives 77.
  EXPECT_EQ(SimxPersonCode(55, 12, "K77", p.kisiName, p.kisiCode, &found), 77);

  SimxControls c = Controls();
  c.horse[1].chokText = "nobody";
  TSrSimxRace race;
  TSrSimxBet bet;
  // The bet already holds trainer 321 for horse B, and the unknown name typed there must not wipe
  // it out.
  bet.Chok = {0, 321};
  std::vector<SimxPushedName> pushed;
  c.horse[0].kisiText = "K8";
  StoreControls(c, p, race, bet, &pushed);
  EXPECT_EQ(bet.Chok[1], 321);
  EXPECT_EQ(bet.Kisi[0], 8);
  // Of the two names typed, only the one that was found is reported to the caller.
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0].name, "K8");
}

TEST(SimxDialogFormTest, TheRacePageHighlightsWhatNarrowsTheRaces) {
  SimxControls c = Controls();
  TSrSimxRace race;
  // The highlights are worked out anew at each call from c and race, both held by reference.
  // Changes pile up through the test, so the checks for false name captions that nothing so far
  // has touched.
  auto lit = [&](SxCaption k) { return ShowRaceHighlights(c, race)[static_cast<size_t>(k)]; };
  for (size_t i = 0; i < static_cast<size_t>(SxCaption::kCount); ++i) {
    EXPECT_FALSE(ShowRaceHighlights(c, race)[i]) << i;
  }
  c.kyoriLow = 1200;
  c.kyoriHigh = 1600;
  EXPECT_TRUE(lit(SxCaption::kKyori));
  c.raceLists[kSxSpecial][1] = true;
  EXPECT_TRUE(lit(SxCaption::kClass));
  // Mark 300 lies in the second half of the palette, so a test of the first 256 marks would miss
  // it.
  c.rmark2[300] = true;
  EXPECT_TRUE(lit(SxCaption::kRMark2Kind));
  EXPECT_FALSE(lit(SxCaption::kRMark1));
  c.tousuHigh = 16;
  EXPECT_TRUE(lit(SxCaption::kTousuKind));
  // The second favourite position's odds: its own row only.
  race.ONinOddsHigh[1] = 500;
  EXPECT_TRUE(lit(SxCaption::kONinOdds2));
  EXPECT_FALSE(lit(SxCaption::kONinOdds1));
  race.IndexVLow[2] = 1;
  EXPECT_TRUE(lit(SxCaption::kIndexV3));
  EXPECT_FALSE(lit(SxCaption::kIndexV1));
  race.IndexNNHigh = 17;
  EXPECT_TRUE(lit(SxCaption::kIndexNN));

  const SimxRaceLabels labels = ShowIndexRaceLabels(race);
  // Odds are held in tenths: the untouched upper limit 99999 reads 9999.9, and the 500 set above
  // reads 50.0.
  EXPECT_EQ(labels.oNinOdds[0], SJ(u8"0.0～9999.9"));
  EXPECT_EQ(labels.oNinOdds[1], SJ(u8"0.0～50.0"));
  EXPECT_EQ(labels.indexV[2], SJ(u8"1～999999"));
  EXPECT_EQ(labels.indexN[0], SJ(u8"1 ～ 18 人気"));
  EXPECT_EQ(labels.indexNN, SJ(u8"1位～17位"));
}

TEST(SimxDialogFormTest, TheIndexChoicesAreNumberedByTheirCount) {
  // The numbers are as wide as the count itself, so 10 items give "01" and 1000 give "0001". Below
  // five definitions the items carry no number at all.
  const struct {
    int count;
    std::string first, last;
  } cases[] = {{1000, "0001 : ", "1000 : "},
               {100, "001 : ", "100 : "},
               {10, "01 : ", "10 : "},
               {5, "1 : ", "5 : "},
               {4, "", ""}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.count);
    std::vector<std::string> defs;
    // The text up to the first comma is the name; the rest of the definition must not appear in
    // the item.
    for (int i = 0; i < k.count; ++i) defs.push_back(StrFormat("idx%d,1,2", i + 1));
    const std::vector<std::string> items = ExtIndexChoiceItems(defs);
    // The two mining entries come first, so definition i, counted from 1, is item i + 1.
    ASSERT_EQ(items.size(), static_cast<size_t>(k.count + 2));
    EXPECT_EQ(items[0], SJ(u8" M : マイニング"));
    EXPECT_EQ(items[1], SJ(u8" T : 対戦型マイニング"));
    EXPECT_EQ(items[2], k.first + "idx1");
    EXPECT_EQ(items.back(), k.last + "idx" + std::to_string(k.count));
  }
  // "番号で選択".
  EXPECT_EQ(ExtIndexItemOfAnswer("t", 7), 1);
  EXPECT_EQ(ExtIndexItemOfAnswer(" m ", 7), 0);
  EXPECT_EQ(ExtIndexItemOfAnswer("3", 7), 4);
  EXPECT_EQ(ExtIndexItemOfAnswer("6", 7), -1);
  // By the same sum 0 would land on item 1, the T entry, so it has to be refused.
  EXPECT_EQ(ExtIndexItemOfAnswer("0", 7), -1);
  EXPECT_EQ(ExtIndexItemOfAnswer("abc", 7), -1);
}

TEST(SimxDialogFormTest, TheStyleMenuTicksTheStyleShownAndNamesEveryStyle) {
  SimxControls c = Controls();
  c.foType = kSimxTrifecta;
  // List 4 belongs to the trifecta with base 80, so item 6 is style 86 and the menu tag 786.
  c.styleItems[4] = 6;
  ShowBetLayout(c);
  EXPECT_EQ(SimxStyleMenuTick(c), 786);
  const std::vector<SimxStyleMenuItem>& menu = SimxStyleMenu();
  auto caption = [&menu](int tag) {
    for (const SimxStyleMenuItem& m : menu) {
      if (m.tag == tag) return m.caption;
    }
    // A tag without an entry gives this text, so a missing style fails its comparison with a
    // readable message.
    return std::string("(none)");
  };
  EXPECT_EQ(caption(786), SJ(u8"３連単　フォーメーション C→AD→BE/マルチ"));
  EXPECT_EQ(caption(798), SJ(u8"３連単　全ての目"));
  EXPECT_EQ(caption(404), SJ(u8"枠連　AB(同枠指定可)→C(DE)流し"));
  EXPECT_EQ(caption(4), SJ(u8"馬連　AB→C(DE)流し"));
  EXPECT_EQ(caption(105), SJ(u8"ワイド　A-B１点"));
  EXPECT_EQ(caption(220), SJ(u8"単勝　A(１点)"));
  EXPECT_EQ(caption(324), SJ(u8"複勝　A+B+C(DE)馬(複数)"));
  EXPECT_EQ(caption(546), SJ(u8"馬単　C→DE流し/マルチ"));
  EXPECT_EQ(caption(665), SJ(u8"３連複　フォーメーション ABC-DE-DE"));
  int items = 0;
  // Entries with a negative tag stand for no style and are left out of the count.
  for (const SimxStyleMenuItem& m : menu) items += m.tag >= 0 ? 1 : 0;
  // Every style of every kind once.
  EXPECT_EQ(items, 5 + 5 + 9 + 9 + 8 + 9 + 12 + 19);
  // The trifecta in the menu's own order, from 790 after 785.
  std::vector<int> trifecta;
  for (const SimxStyleMenuItem& m : menu) {
    // The highest trio tag is 671, so a tag from 780 up belongs to the trifecta.
    if (m.tag >= 780) trifecta.push_back(m.tag);
  }
  EXPECT_EQ(trifecta, (std::vector<int>{780, 781, 782, 783, 784, 785, 790, 791, 792, 793, 787, 788,
                                        789, 786, 794, 795, 796, 797, 798}));
}

class SimxDialogMarksTest : public test::VlmTest {};

TEST_F(SimxDialogMarksTest, AMarkSetOutsideOneToEightReadsAsSetOne) {
  // The five set digits sit at positions 3, 4, 5, 6 and 9 of the string, counted from 0. Here they
  // are 9, 0, 1, 1 and 1, and both the 9 and the 0 read as set 1.
  const SimxMarkLists m = LoadMarkLists("1009011001000");
  EXPECT_EQ(m.sets, (std::array<int, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(m.setItems.size(), 8u);
  EXPECT_EQ(LoadMarkLists("1002345006000").sets, (std::array<int, 5>{2, 3, 4, 5, 6}));
  std::string flag = "1009111001000";
  // A '9' is set 1 already: choosing set 1 changes nothing the list shows.
  EXPECT_FALSE(SetSimxMarkSet(flag, 0, 1));
  EXPECT_EQ(flag, "1001111001000");
  // The fifth set is the one held apart at position 9, so the change must land there and not at
  // position 7.
  EXPECT_TRUE(SetSimxMarkSet(flag, 4, 3));
  EXPECT_EQ(flag, "1001111003000");
}

}  // namespace
}  // namespace zelq
