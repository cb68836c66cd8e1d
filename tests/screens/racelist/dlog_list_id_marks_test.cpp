// Marking by outside lists: race ids (runner or whole race), horse names
// and pedigree numbers, and the name lists of people and horses; the list
// parsing and what each command counts and says.
#include "screens/racelist/dlog_list_id_marks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "dlog_row_marker_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(ListIdMarksTest, RaceIdLinesGiveRaceKeysWithOrWithoutHorseNumber) {
  const struct {
    const char* line;
    const char* key;
  } cases[] = {
      {"2026060205020411", "05262411"},       // a race id of 2026 without horse number
      {"202606020502041103", "0526241103"},   // with horse number
      {"  RX202606020502041103  ", "0526241103"},
      {"2026060235020411", "35262411"},       // race ids of any racecourse
      {"0526241103", "0526241103"},           // a central race key
      {"05262411", "05262411"},
      {"3526241103", ""},                     // a local race key is refused
      {"9926241103", ""},
      {"abc", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceIdMarkKey(c.line), c.key) << c.line;
}

TEST(ListIdMarksTest, HorseListLinesGiveNamesOrHorseKeys) {
  const std::string pad = "\x81\x40";
  const struct {
    std::string line, entry;
  } cases[] = {
      {SJ(u8"3 ディープジャンプ"), SJ(u8"ディープジャンプ") + pad},
      {SJ(u8"  ゼルクアロー 牡3"), SJ(u8"ゼルクアロー") + pad + pad + pad},
      {"2021104567", "21104567"},
      {"UX2021104567", "21104567"},
      {"21104567,abc", "21104567"},
      {SJ(u8"漢字だけ"), SJ(u8"漢字だけ")},
  };
  for (const auto& c : cases) EXPECT_EQ(UmaListEntry(c.line), c.entry) << c.line;
  // Comments, blanks and repeats leave the list.
  const std::vector<std::string> entries =
      UmaListEntries({"2021104567", " ;2021104567", "", "2021104567", SJ(u8"; ゼルクアロー")});
  EXPECT_EQ(entries, std::vector<std::string>{"21104567"});
}

TEST(ListIdMarksTest, NameListsAreCleanedAndTrainersLoseTheirAffiliation) {
  EXPECT_EQ(NameListEntries({SJ(u8"(美)山田太郎"), SJ(u8"\"山田*太郎\""), " ;x", "", SJ(u8"佐藤")}, 1),
            (std::vector<std::string>{NameListKey(SJ(u8"佐藤")), NameListKey(SJ(u8"山田太郎"))}));
  // Only the trainer list drops a leading part in brackets.
  EXPECT_EQ(NameListEntries({SJ(u8"(美)山田太郎")}, 0), std::vector<std::string>{NameListKey(SJ(u8"(美)山田太郎"))});
}

class ListMarkerTest : public RowMarkerTest {
 protected:
  ListMarkerTest() { marker_.data.rows = &rows_; }
  void Rows(int n) {
    rows_.clear();
    for (int h = 1; h <= n; ++h) rows_.push_back(RowRun("05262411", h));
    rows_.push_back(RowRun("05262412", 1));
  }
  ListMarker lists_{host_, marker_.data};
};

TEST_F(ListMarkerTest, ARaceIdWithoutHorseNumberMarksTheWholeRaceWithBothCommands) {
  for (const bool sameRace : {false, true}) {
    Rows(3);
    CopyToClipboard("2026060205020411\r\n");
    const int n = sameRace ? lists_.mmMarkRaceIDXClick(1) : lists_.mmMarkRaceIDClick(1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Marked(), (std::set<size_t>{0, 1, 2}));
    EXPECT_EQ(Said().back(), SJ(u8"3 件マークしました"));
  }
}

TEST_F(ListMarkerTest, RaceIdCountsIncludeRowsMarkedBefore) {
  Rows(3);
  rows_[1].OSRowFlag |= kRowFlagMarked;
  CopyToClipboard("202606020502041102\r\n;x\r\n0526241103\r\n3526241101\r\n");
  EXPECT_EQ(lists_.mmMarkRaceIDClick(1), 2);
  EXPECT_EQ(Marked(), (std::set<size_t>{1, 2}));
  // The same race twice in a row counts once for the whole race.
  Rows(3);
  CopyToClipboard("0526241101\r\n0526241102\r\n0526241201\r\n");
  EXPECT_EQ(lists_.mmMarkRaceIDXClick(1), 4);
  CopyToClipboard("9926241101\r\n");
  EXPECT_EQ(lists_.mmMarkRaceIDClick(1), 0);
  EXPECT_EQ(Said().back(), SJ(u8"マッチするレースIDがありませんでした"));
}

TEST_F(ListMarkerTest, HorseListsMarkByNameOrKeyAndCountMarkedRowsToo) {
  Rows(3);
  rows_[0].OSUma.UXName = SJ(u8"ディープジャンプ");
  rows_[1].OSUma.UXCode = "21104567";
  rows_[1].OSRowFlag |= kRowFlagMarked;
  CopyToClipboard(SJ(u8"3 ディープジャンプ\r\n2021104567\r\n;2021104568\r\n"));
  EXPECT_EQ(lists_.mmMarkByUmaListClick(1), 2);
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1}));
  EXPECT_EQ(Said().back(), SJ(u8"2頭分のリストで、2 件マークしました"));
  CopyToClipboard(";\r\n");
  EXPECT_EQ(lists_.mmMarkByUmaListClick(1), 0);
  EXPECT_EQ(Said().back(), SJ(u8"馬名リスト内に読み取れる馬名等が見つかりませんでした."));
}

TEST_F(ListMarkerTest, NameListsCountOnlyNewMarksAndNeedTheirData) {
  Rows(3);
  rows_[0].OSChok.KCName = SJ(u8"山田太郎");
  rows_[1].OSChok.KCName = SJ(u8"山田太郎");
  rows_[1].OSRowFlag |= kRowFlagMarked;
  CopyToClipboard(SJ(u8"(美)山田太郎\r\n; 佐藤\r\n"));
  EXPECT_EQ(lists_.mmMarkByKishuListClick(11), 1);
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1}));
  EXPECT_EQ(Said().back(), SJ(u8"1件分のリストで、新たに1 件マークしました"));
  // The breeder list needs the horse data; the race-time owners theirs.
  EXPECT_EQ(lists_.mmMarkByKishuListClick(41), 0);
  EXPECT_EQ(Said().back(), SJ(u8"事前に「馬データ」を読み込んで下さい (F11)"));
  EXPECT_EQ(lists_.mmMarkByKishuListClick(21), 0);
  EXPECT_EQ(Said().back(), SJ(u8"事前に「レース当時の馬主」を読み込んで下さい(検索メニュー内)"));
  // Sire names from the loaded horse data.
  marker_.data.horsesLoaded = true;
  TUList horse;
  horse.Entry.UXCode = "21104567";
  horse.SireName = SJ(u8"ゼルクキング");
  source_.horses.push_back(horse);
  rows_[2].OSUma.UXCode = "21104567";
  CopyToClipboard(SJ(u8"ゼルクキング\r\n"));
  EXPECT_EQ(lists_.mmMarkByKishuListClick(51), 1);
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1, 2}));
  CopyToClipboard(SJ(u8"ゼルククイーン\r\n"));
  EXPECT_EQ(lists_.mmMarkByKishuListClick(61), 0);
  EXPECT_EQ(Said().back(), SJ(u8"1件分のリストに該当する母馬名がみつかりませんでした."));
}

}  // namespace
}  // namespace zelq
