// Loading a race into a race card: the header and its panels from the race
// record, the card kind, the runner rows from the race-day menu's runner
// lines, and the day's scratches and jockey changes.
#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using test::CardRa;
using test::CardSe;
using test::FakeRaceDay;
using test::RunnerLineOf;

// Tokyo, 2024-06-01 (a Saturday), meeting 3 day 1, race 11.
constexpr std::string_view kRaceId = "2024060105030111";

// AddRace builds the menu's race and runner lines, and Open loads a card from the index it
// returned. The day has to outlive the cards' loading, so it is a member while each test makes its
// own cards. A test may add several races to the same day and open each on its own card.
class RaceLoadingTest : public test::VlmTest {
 protected:
  // A race of n runners into the menu; returns its index.
  int AddRace(JvRecordBuilder ra, int n, char seKind = '2') {
    // A non-fatal check, because gtest's ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_TRUE(ra.ok()) << ra.error();
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
      // The runners take their race id from the race record itself, so they match whichever race
      // the caller built. The 16 digits start at offset 11, after the record type (2 bytes), the
      // data kind (1) and the date (8).
      JvRecordBuilder se = CardSe(FieldView(ra.record(), 11, 16), seKind, i);
      lines.push_back(RunnerLineOf(se.record()));
    }
    return day_.Add(ra.record(), std::move(lines));
  }
  void Open(RaceCard& card, int index) { test::OpenCard(card, day_, index); }

  FakeRaceDay day_;
};

TEST_F(RaceLoadingTest, HeaderFieldsFromTheRaceRecord) {
  JvRecordBuilder ra = CardRa(kRaceId, '2', 16);
  // Entries 2 and 3 of the main prizes stay unset and must come out as 0. The first one, 1000000,
  // is stored as "01000000"; its first six digits, "010000", give the 10000 expected below.
  ra.Set("TokuNum", 123).Set("Nkai", 45).Set("GradeCD", "C").Set("KigoCD", "A01")
      .SetAt("Honsyokin", 0, 1000000).SetAt("Honsyokin", 1, 400000).SetAt("Honsyokin", 4, 100000)
      .SetAt("Fukasyokin", 0, 12345).SetAt("Fukasyokin", 1, 99999);
  RaceCard card;
  Open(card, AddRace(std::move(ra), 16));
  const Denma& h = card.header;
  EXPECT_EQ(h.dataKind, '2');
  // The key packs place 05, the two-digit year 24, meeting 3, day 1 and race 11. The card and its
  // header must hold the same key.
  EXPECT_EQ(h.raceKey, "05243111");
  EXPECT_EQ(card.raceKey, "05243111");
  EXPECT_EQ(h.place, 5);
  EXPECT_EQ(h.year, "24");
  EXPECT_EQ(h.meeting, '3');
  EXPECT_EQ(h.day, '1');
  EXPECT_EQ(h.raceNo, "11");
  EXPECT_EQ(h.Date6(), "240601");
  EXPECT_EQ(h.RaceId(), kRaceId);
  EXPECT_EQ(h.weekday, 1);
  EXPECT_EQ(h.startTime, "15:40");
  EXPECT_EQ(h.englishName, "ZELQ MEMORIAL");
  EXPECT_EQ(h.edition, 45);
  EXPECT_EQ(h.grade, 'C');
  // The mask leaves out the two lowest bits, so this checks the class alone: 160 and 162 would
  // both pass.
  EXPECT_EQ(h.classCode & 0xFC, 160);  // G3
  EXPECT_EQ(h.raceKind, 13);
  EXPECT_EQ(h.raceSymbol, "A01");
  EXPECT_EQ(h.weightType, 3);
  EXPECT_EQ(h.distance, 1600);
  EXPECT_EQ(h.trackCode, 11);
  EXPECT_EQ(h.courseFlags, 0);
  EXPECT_EQ(h.courseDivision, "B");
  EXPECT_EQ(h.runnerCount, 16);
  EXPECT_EQ(h.specialRaceNo, 123);
  // Prizes in 10,000 yen: the first 6 of 8 digits in hundreds of yen.
  EXPECT_EQ(h.prize, (std::array<int32_t, 5>{10000, 4000, 0, 0, 1000}));
  // Added prizes: each field's 8 digits times 100 yen, whatever follows it.
  EXPECT_EQ(h.addedPrize, (std::array<int64_t, 3>{1234500, 9999900, 0}));
  EXPECT_EQ(h.shortName, SJ(u8"短縮名0"));
}

TEST_F(RaceLoadingTest, PanelsOfTheHeader) {
  JvRecordBuilder ra = CardRa(kRaceId, '2', 16);
  // Only the first main and first added prize are set. The panel still lists all five main places
  // and three added ones, with 0 for the rest.
  ra.Set("Nkai", 45).SetAt("Honsyokin", 0, 1000000).SetAt("Fukasyokin", 0, 12345);
  RaceCard card;
  Open(card, AddRace(std::move(ra), 16));
  const CardHeaderView& p = card.panels;
  EXPECT_EQ(p.date, SJ(u8"2024年 6月 1日(土)"));
  EXPECT_EQ(p.time, SJ(u8"15:40発走"));
  EXPECT_FALSE(p.timeChanged);
  EXPECT_EQ(p.raceNo, SJ(u8"１１Ｒ"));
  EXPECT_TRUE(p.titleVisible);
  EXPECT_EQ(p.title, SJ(u8" 第45回ゼルク記念 "));
  EXPECT_EQ(p.titleHint, "ZELQ MEMORIAL");
  EXPECT_FALSE(p.titleWideFont);
  EXPECT_EQ(p.distance, SJ(u8"芝1600m (B)"));
  EXPECT_EQ(p.distanceColor, 0xFFFF80u);
  EXPECT_EQ(p.fieldSize, SJ(u8"16頭"));
  EXPECT_TRUE(p.prizeVisible);
  EXPECT_EQ(p.prize, SJ(u8"本賞金 [1着] 10000万 [2着] 0万 [3着] 0万 [4着] 0万 [5着] 0万 "));
  // 12345 hundreds of yen are 1,234,500 yen, or 123.45 in units of 10,000, shown with one decimal
  // as 123.5.
  EXPECT_EQ(p.prizeHint, p.prize + "\r\n" + SJ(u8"付加賞 [1着] 123.5万 [2着] 0.0万 [3着] 0.0万 "));
  EXPECT_EQ(card.caption, SJ(u8"出馬表・東京11R 短縮名0"));
  // No added prize: the hint is the caption's text alone.
  RaceCard plain;
  // A different race number, 12, in the same day, so both races stay in the menu side by side.
  Open(plain, AddRace(CardRa("2024060105030112", '2', 8), 8));
  EXPECT_EQ(plain.panels.prizeHint, plain.panels.prize);
}

// An added prize of a stored race as large as its 8 digits allow: the yen
// pass 32 bits and still show as they stand.
TEST_F(RaceLoadingTest, AStoredAddedPrizeBeyond32Bits) {
  JvRecordBuilder ra = CardRa(kRaceId, '7', 2);
  // 99999999 times 100 is 9,999,999,900 yen, beyond even an unsigned 32-bit number; 30000000 times
  // 100 is 3,000,000,000, beyond a signed one only. In units of 10,000 yen the first is 999999.99,
  // which rounds to 1000000.0 in the hint.
  ra.SetAt("Fukasyokin", 0, 99999999).SetAt("Fukasyokin", 1, 30000000);
  ASSERT_TRUE(ra.ok()) << ra.error();
  // The race goes through the store here, so the added prize must survive being registered and
  // read back, not just being decoded from a menu line.
  ASSERT_TRUE(test::RegisterRecords({ra.Take(), CardSe(kRaceId, '7', 1).Take(), CardSe(kRaceId, '7', 2).Take()}));
  test::StoredRaceDay menu;
  ASSERT_TRUE(menu.Load("240601"));
  const int index = menu.IndexOfRace(11);
  ASSERT_GE(index, 0);
  RaceCard card;
  menu.Open(card, index);
  EXPECT_EQ(card.header.addedPrize[0], int64_t{9999999900});
  const CardHeaderView& p = card.panels;
  EXPECT_EQ(p.prizeHint,
            p.prize + "\r\n" + SJ(u8"付加賞 [1着] 1000000.0万 [2着] 300000.0万 [3着] 0.0万 "));
}

// A card outlives the race-day menu it was opened from: the menu's view
// then answers nothing, and the card keeps the race it shows.
TEST_F(RaceLoadingTest, ACardWhoseMenuHasGoneKeepsItsRaceAndStepsNowhere) {
  ASSERT_TRUE(test::RegisterRecords({CardRa(kRaceId, '7', 2).Take(), CardSe(kRaceId, '7', 1).Take(),
                                     CardSe(kRaceId, '7', 2).Take()}));
  HeadlessDdenView view;
  // Held by a unique_ptr so that the menu can be destroyed while the day view and the card live
  // on.
  auto menu = std::make_unique<TDden>(view);
  ASSERT_TRUE(menu->LoadRaceDay("240601"));
  DdenRaceDay day(*menu);
  const int index = menu->Day.FindRaceByNo(5, 11);
  ASSERT_GE(index, 0);
  RaceCard card;
  card.day = &day;
  card.raceIndex = index;
  // The day, the index and the race line must all be set before ShowRace, which loads the card
  // from them.
  card.raceRecord = menu->GetRaceLine(index);
  card.ShowRace();
  ASSERT_EQ(card.runnerCount, 2);
  ASSERT_EQ(day.menu(), menu.get());
  // Copied while the menu still exists, to compare with the card's key after the failed steps.
  const std::string key = card.raceKey;

  // From here the day view must notice that its menu is gone. Each query has its own empty answer:
  // a null menu, a count of 0, an empty line, false, or -1 for a step to another race.
  menu.reset();
  EXPECT_EQ(day.menu(), nullptr);
  EXPECT_EQ(day.RaceCount(), 0);
  EXPECT_EQ(day.RaceLine(index), "");
  EXPECT_EQ(day.RunnerLine(index, 1), "");
  CardDayRow row;
  EXPECT_FALSE(day.RaceRow(index, row));
  EXPECT_EQ(day.StepRace(index, 1, false), -1);
  EXPECT_EQ(day.StepRace(index, -1, true), -1);
  EXPECT_FALSE(day.PlainMeetingColours());
  // These three return nothing; the check is that they come back without touching the destroyed
  // menu.
  day.SelectRace(index);
  day.SetRaceMarks(index, {"a", "b", "c"});
  day.ReloadDay();
  // A refused switch must leave the index, the key and the runner rows as they were, which the
  // checks after it confirm.
  EXPECT_FALSE(card.SwitchRace(1, false));
  EXPECT_FALSE(card.SwitchRace(-1, true));
  EXPECT_FALSE(card.ShowRaceAt(index));
  EXPECT_EQ(card.raceIndex, index);
  EXPECT_EQ(card.raceKey, key);
  EXPECT_EQ(card.runners.size(), 2u);
}

// The start-time panel and the card kind by the race record's data kind.
TEST_F(RaceLoadingTest, StartTimePanelAndCardKindByDataKind) {
  struct Case {
    char dataKind;
    const char* grade;
    uint8_t kind;
    const char8_t* time;
    const char8_t* hint;
  };
  // Kinds 9 and 0 replace the start time with a word and move the time itself into the hint. Kind
  // 1 makes an entry list with the time in brackets, unless the grade is A; then card and panel
  // are those of a normal race.
  const Case cases[] = {
      {'2', " ", kCardNormal, u8"15:40発走", u8""},
      {'9', " ", kCardNormal, u8"中止", u8"15:40発走"},
      {'0', " ", kCardNormal, u8"無効", u8"15:40発走"},
      {'1', " ", kCardEntryList, u8"仮想(15:40)", u8""},
      {'1', "A", kCardNormal, u8"15:40発走", u8""},  // a G1 stays normal
      {'7', "A", kCardNormal, u8"15:40発走", u8""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.dataKind) + c.grade);
    JvRecordBuilder ra = CardRa(kRaceId, c.dataKind, 4);
    ra.Set("GradeCD", c.grade);
    RaceCard card;
    Open(card, AddRace(std::move(ra), 4));
    EXPECT_EQ(card.kind, c.kind);
    EXPECT_EQ(card.panels.time, detail::SjisFromU8(c.time));
    EXPECT_EQ(card.panels.timeHint, detail::SjisFromU8(c.hint));
  }
}

// A race of kind 1 with grade A is first taken as normal. It is the runner rows that can turn it
// into an entry list, so the kind is settled only once they have been read.
TEST_F(RaceLoadingTest, AG1BeforeTheDrawBecomesAnEntryListCardAtTheFirstRunnerWithoutAGate) {
  JvRecordBuilder ra = CardRa(kRaceId, '1', 3);
  ra.Set("GradeCD", "A");
  std::vector<std::string> lines;
  for (int i = 1; i <= 3; ++i) {
    JvRecordBuilder se = CardSe(kRaceId, '1', i);
    // Gate 0 means not drawn yet. Only the last runner lacks its gate, so one such runner is
    // enough, even after others that have one.
    se.Set("Wakuban", i == 3 ? 0 : 1);
    lines.push_back(RunnerLineOf(se.record()));
  }
  RaceCard card;
  Open(card, day_.Add(ra.record(), lines));
  EXPECT_EQ(card.kind, kCardEntryList);

  lines.pop_back();  // every runner has its gate
  // A new race record is needed because the runner count in it must fall to 2 along with the
  // lines.
  JvRecordBuilder two = CardRa(kRaceId, '1', 2);
  two.Set("GradeCD", "A");
  RaceCard drawn;
  Open(drawn, day_.Add(two.record(), lines));
  EXPECT_EQ(drawn.kind, kCardNormal);
}

TEST_F(RaceLoadingTest, RunnerRowsFromTheRunnerLines) {
  JvRecordBuilder ra = CardRa(kRaceId, '2', 4);
  std::vector<std::string> lines;
  for (int i = 1; i <= 4; ++i) {
    JvRecordBuilder se = CardSe(kRaceId, '2', i);
    // Only horse 2 gets the optional marks, each with a value that can be told from an unset
    // field.
    if (i == 2) se.Set("Blinker", 1).Set("MinaraiCD", 3).Set("UmaKigoCD", 1).Set("SexCD", 2);
    lines.push_back(RunnerLineOf(se.record()));
  }
  // Only the two-letter record type is replaced; the length stays right, so the line is turned
  // down for its type alone.
  lines[2] = "XX" + lines[2].substr(2);  // not a runner line: an empty row
  lines[3].clear();                       // missing: an empty row
  RaceCard card;
  Open(card, day_.Add(ra.record(), lines));
  // Unusable lines still take up a row, which keeps row i at horse number i + 1 for the rows that
  // follow.
  ASSERT_EQ(card.runners.size(), 4u);
  const O_UD& r2 = card.runners[1];
  EXPECT_EQ(r2.OUIndex.UXCode, "20100002");
  EXPECT_EQ(TrimBlanks(r2.OUIndex.UXName), SJ(u8"ゼルクアロー2"));
  EXPECT_EQ(r2.OUIndex.UXName.size(), 17u);  // 18 bytes would end in half a blank
  EXPECT_EQ(r2.OUUmaban, 2);
  EXPECT_EQ(r2.OUWakuban, 1);
  EXPECT_EQ(r2.OUSex, 2);
  // Weights are in tenths of a kilogram: 570 is 57.0 kg.
  EXPECT_EQ(r2.OUFutan, 570);
  EXPECT_EQ(r2.OUBlinker, 1);
  EXPECT_EQ(r2.OUMinarai, 3);
  EXPECT_EQ(r2.OUUmaKigo, 1);
  EXPECT_EQ(r2.OUOwnrCode, 300002);
  // Jockey and trainer are not in the masters and have no master name: the
  // line's short names stand.
  EXPECT_EQ(r2.OUKisi.KCCode, 1002);
  EXPECT_EQ(TrimBlanks(r2.OUKisi.KCName), SJ(u8"騎手2"));  // the field as it stands
  EXPECT_EQ(TrimBlanks(r2.OUChok.KCName), SJ(u8"調教師"));
  EXPECT_EQ(r2.OUChok.KCArea, 1);
  EXPECT_EQ(r2.OUMiningTime, kNoIndexValue);  // the index column is off
  for (size_t i : {2u, 3u}) {
    EXPECT_TRUE(card.runners[i].OUIndex.UXCode.empty()) << i;
    EXPECT_EQ(card.runners[i].OUUmaban, 0) << i;
  }
  // Broken or missing lines are passed over silently, with no message to the user.
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(RaceLoadingTest, RunnerLineMiningValuesFillTheSecondSlot) {
  JvRecordBuilder ra = CardRa(kRaceId, '2', 2);
  std::vector<std::string> lines;
  for (int i = 1; i <= 2; ++i) {
    JvRecordBuilder se = CardSe(kRaceId, '2', i);
    if (i == 1) se.Set("DMTime", 13456).Set("DMJyuni", 2);
    lines.push_back(RunnerLineOf(se.record()));
  }
  RaceCard card;
  Open(card, day_.Add(ra.record(), lines));
  // The time 13456 is 1 minute 34.56 seconds. It is kept in hundredths of a second: 6000 for the
  // minute plus 3456.
  EXPECT_EQ(card.runners[0].OUMiningTime2, 6000 + 3456);
  EXPECT_EQ(card.runners[0].OUMiningRank2, 2);
  // A runner without a prediction holds kNoIndexValue and not 0, so it can't be mistaken for a
  // time.
  EXPECT_EQ(card.runners[1].OUMiningTime2, kNoIndexValue);
}

// Change notices of the day: scratches and jockey changes of this race.
class RealtimeChangeTest : public RaceLoadingTest {
 protected:
  static std::string Av(std::string_view raceId, int n) {
    JvRecordBuilder b("AV");
    b.Header('1', "20240601").SetRaceId(raceId).Set("Umaban", n).Set("JiyuKubun", 1);
    EXPECT_TRUE(b.ok()) << b.error();
    // The last two bytes are the record's own line end; the notices are saved as a list of lines,
    // which supplies it.
    return b.record().substr(0, b.record().size() - 2);
  }
  // A jockey code of 0 announces a change without naming the new jockey. The weight futan is in
  // tenths of a kilogram.
  static std::string Jc(std::string_view raceId, int n, int code, int futan) {
    JvRecordBuilder b("JC");
    b.Header('1', "20240601").SetRaceId(raceId).Set("Umaban", n).Set("FutanAfter", futan)
        .Set("KisyuCodeAfter", code).Set("MinaraiCDAfter", 2);
    EXPECT_TRUE(b.ok()) << b.error();
    return b.record().substr(0, b.record().size() - 2);
  }
  // Must run before the card is opened, since the notices are read while the race loads.
  void WriteEvents(const std::vector<std::string>& lines) {
    ASSERT_TRUE(SaveStringsToFile(lines, EventFilePath("240601")));
  }
};

TEST_F(RealtimeChangeTest, ScratchesAndJockeyChangesOfThisRaceOnly) {
  // Of the six lines only two count: the scratch of horse 2 and the jockey change of horse 3. The
  // others are a scratch in race 12, a horse number 9 in a field of four, an empty line and horse
  // number 0; none of them may touch a row.
  WriteEvents({Av(kRaceId, 2), Av("2024060105030112", 3), Jc(kRaceId, 3, 1203, 550),
               Av(kRaceId, 9), "", Jc(kRaceId, 0, 1203, 550)});
  RaceCard card;
  Open(card, AddRace(CardRa(kRaceId, '2', 4), 4));
  EXPECT_EQ(card.runners[1].OUTorikeshi, 1);
  EXPECT_EQ(card.runners[2].OUTorikeshi, 0);  // the other race's scratch
  EXPECT_EQ(card.runners[2].OUKisiChanged, 1);
  EXPECT_EQ(card.runners[2].OUKisi.KCCode, 1203);
  EXPECT_EQ(card.runners[2].OUFutan, 550);
  EXPECT_EQ(card.runners[2].OUMinarai, 2);
  EXPECT_EQ(card.runners[0].OUKisiChanged, 0);
  EXPECT_EQ(card.runners[0].OUFutan, 570);
}

TEST_F(RealtimeChangeTest, AChangeToNoJockeyShowsUndecidedUntilTheStoredRunnerNamesOne) {
  WriteEvents({Jc(kRaceId, 1, 0, 560), Jc(kRaceId, 2, 0, 560)});
  // The stored runner record of horse 2 names its new jockey; horse 1 has none.
  JvRecordBuilder ra = CardRa(kRaceId, '7', 2);
  ASSERT_EQ(Vlm().EntJvRA(ra.record()), 1);
  JvRecordBuilder se = CardSe(kRaceId, '7', 2);
  // The stored weight, 540, differs from the notice's 560, so the checks show which of the two
  // ended up in the row.
  se.Set("KisyuCode", 1777).Set("KisyuRyakusyo", SJ(u8"新騎手")).Set("Futan", 540);
  ASSERT_TRUE(Vlm().EntJvSE(se.record()));

  RaceCard card;
  Open(card, AddRace(CardRa(kRaceId, '2', 2), 2));
  const O_UD& undecided = card.runners[0];
  EXPECT_EQ(undecided.OUKisiChanged, 1);
  // No jockey is -1 in the row, although the notice says 0.
  EXPECT_EQ(undecided.OUKisi.KCCode, -1);
  EXPECT_EQ(undecided.OUKisi.KCName, SJ(u8" (未定)"));
  EXPECT_EQ(undecided.OUFutan, 560);
  const O_UD& named = card.runners[1];
  EXPECT_EQ(named.OUKisi.KCCode, 1777);
  EXPECT_EQ(TrimBlanks(named.OUKisi.KCName), SJ(u8"新騎手"));
  EXPECT_EQ(named.OUFutan, 540);
}

TEST_F(RealtimeChangeTest, NoChangesOnAnEntryListCardOrWithoutTheFile) {
  // Opened before any notice is written, so the load must cope with the file not being there.
  RaceCard none;
  Open(none, AddRace(CardRa(kRaceId, '2', 2), 2));
  EXPECT_EQ(none.runners[0].OUTorikeshi, 0);
  WriteEvents({Av(kRaceId, 1)});
  RaceCard entries;
  Open(entries, AddRace(CardRa(kRaceId, '1', 2), 2));
  EXPECT_EQ(entries.kind, kCardEntryList);
  // The notice names horse 1 of this very race, so it is the card kind alone that keeps it out.
  EXPECT_EQ(entries.runners[0].OUTorikeshi, 0);
}

}  // namespace
}  // namespace zelq
