// The results CSV export of chosen meetings: the lines of each content over
// stored meetings of 東京 2024, the slots that are skipped, and the two runs.
#include "screens/lists/results_csv/sei_out_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../analysis/meeting/meeting_analysis_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq::test {
namespace {

using devtools::JvRecordBuilder;

std::string ReadText(const std::string& sjisPath) {
  std::ifstream in(SjisToPath(sjisPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) break;
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

class SeiOutTest : public MeetingAnalysisTest {
 protected:
  // Writes one meeting (first-day key) in `content` and gives the text.
  std::string Write(int content, const std::string& key, bool* wrote = nullptr,
                    SeiOutHooks hooks = {}) {
    const std::string out = Vlm().VelmorDir + "out.csv";
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(out, &file, kOutputReplaceSilently));
    SeiOutWriter w(content, std::move(hooks));
    const bool ok = w.WriteMeeting(file, key);
    if (wrote != nullptr) *wrote = ok;
    EXPECT_TRUE(file.Close());
    return ReadText(out);
  }
};

// The 15 race fields of race 1 of day 1 of meeting 1, as the Part lays them:
// year, month, day, meeting, racecourse, day of the meeting, race number,
// short race name, class, surface, course kind, distance, going, registered
// runners and race id.
std::string RaceHead(int runners) {
  // The short name as the race decoder makes it from the race name and class.
  return "24,06,01,1," + SJ(u8"東京") + ",1,01," + SJ(u8"ゼルク記・未") + ",7," + SJ(u8"芝") +
         ",0,1600," + SJ(u8"良") + StrFormat(",%d,05241101", runners);
}

TEST_F(SeiOutTest, RunnerContentsEndWithMasterOddsMarkAndPci) {
  StoreRace(DrnkRaceId(1, 1, 1), 3);
  StoreHorse("2021100001", 7);
  struct Case {
    int content;
    size_t fields;  // 41 basic, then 7 master fields for the full sets, odds, mark, race mark, PCI
    bool master;
    const char* odds;  // horse 2's odds field
  };
  const Case cases[] = {{kSeiOutBasic, 45, false, ""},
                        {kSeiOutFull, 52, true, ""},
                        {kSeiOutBasicOdds, 45, false, "    2.0"},
                        {kSeiOutFullOdds, 52, true, "    2.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const std::vector<std::string> lines = Lines(Write(c.content, DrnkMeetingKey(1)));
    ASSERT_EQ(lines.size(), 3u);
    // Horse 1, field by field from the fixture: the 41 basic fields (the
    // name's full-width blanks as two blanks each, the winner's margin to
    // the second, no standard time so no corrected time, no trainer master),
    // then the master, the odds, mark, race mark and PCI.
    const std::string basic =
        "24,06,01,1," + SJ(u8"東京") + ",1,01," + SJ(u8"ゼルク記・未") + ",7," + SJ(u8"芝") +
        ",0,1600," + SJ(u8"良") + ",\"" + SJ(u8"ゼルク１") + "          \"," + SJ(u8"牡") + ",3," +
        SJ(u8"騎手1") + ",56.0,3,01,1,1,0,-0.1,1,94.6,\"1346\",0,0,0,0,0,34.1,480,--------," +
        SJ(u8"無") + ",0,21100001,01001,00501,0524110101";
    const std::string master =
        c.master ? ",,,,,," + SJ(u8"不明") + ",210405" : "";  // no owner to dam sire
    const std::string odds = c.odds[0] != '\0' ? ",    1.0" : ",";
    EXPECT_EQ(lines[0], basic + master + odds + ",  ,    ,56.5");
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::vector<std::string> f = Fields(lines[i]);
      ASSERT_EQ(f.size(), c.fields) << lines[i];
      EXPECT_EQ(f[19], StrFormat("%2.2d", static_cast<int>(i) + 1));  // horse number
      EXPECT_EQ(f[20], std::to_string(i + 1));                        // final position
    }
    const std::vector<std::string> one = Fields(lines[0]), two = Fields(lines[1]);
    if (c.master) {
      // Horse 1 is in the master; horse 2 is not: seven empty fields.
      EXPECT_NE(one[41] + one[42] + one[43] + one[44] + one[45] + one[46] + one[47], "");
      EXPECT_EQ(one[47], "210405");
      for (int k = 41; k < 48; ++k) EXPECT_EQ(two[static_cast<size_t>(k)], "") << k;
    }
    const size_t o = c.fields - 4;
    EXPECT_EQ(two[o], c.odds);
    EXPECT_EQ(two[o + 1], "  ");                     // no mark
    EXPECT_EQ(two[o + 2], "    ");                   // characters 3 to 6 of a blank race mark
    EXPECT_EQ(two[o + 3].size(), 4u) << two[o + 3];  // "%4.1f" of the PCI
  }
}

TEST_F(SeiOutTest, PayoutContentsFollowTheirLayouts) {
  StoreRace(DrnkRaceId(1, 1, 1), 12, {}, {}, [](int, JvRecordBuilder& se) { se.Set("IJyoCD", 0); });
  const std::string head = RaceHead(12);
  // Win, place (five), bracket quinella, quinella, wide.
  const std::string win = ",1,350,0,0,0,0";
  const std::string place = ",1,150,2,210,0,0,0,0,0,0";
  std::string runners;
  for (int h = 1; h <= 12; ++h) runners += StrFormat(",%d,0,%d,%d.0", h, h, h);
  // Unpaid bracket entries keep their stored blank characters.
  for (int h = 13; h <= 18; ++h) runners += ",,,,";
  const std::string b = Write(kSeiOutPayB, DrnkMeetingKey(1));
  const std::vector<std::string> lb = Lines(b);
  ASSERT_EQ(lb.size(), 1u);
  EXPECT_EQ(Fields(lb[0]).size(), 136u) << lb[0];
  const std::string payB =
      win + place + ", , ,0, , ,0, , ,0" + ",0,0,0,0,0,0,0,0,0" + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  EXPECT_EQ(lb[0], head + payB + runners);

  const std::vector<std::string> la = Lines(Write(kSeiOutPayA, DrnkMeetingKey(1)));
  ASSERT_EQ(la.size(), 1u);
  EXPECT_EQ(Fields(la[0]).size(), 224u) << la[0];
  std::string payA = win + place + ", , ,0,0, , ,0,0, , ,0,0" + ",0,0,0,0,0,0,0,0,0,0,0,0";
  for (int i = 0; i < 7; ++i) payA += ",0,0,0,0";    // wide
  for (int i = 0; i < 6; ++i) payA += ",0,0,0,0";    // exacta
  for (int i = 0; i < 3; ++i) payA += ",0,0,0,0,0";  // trio
  for (int i = 0; i < 6; ++i) payA += ",0,0,0,0,0";  // trifecta
  EXPECT_EQ(la[0], head + runners + payA);
}

TEST_F(SeiOutTest, PayoutOfCombinationsWritesEachHorse) {
  StoreRace(DrnkRaceId(1, 1, 1), 3, {}, [](JvRecordBuilder& hr) {
    hr.SetAt("PayWakurenKumi", 0, "12")
        .SetAt("PayWakurenPay", 0, 540)
        .SetAt("PayWakurenNinki", 0, 3);
    hr.SetAt("PaySanrentanKumi", 0, "010203")
        .SetAt("PaySanrentanPay", 0, 12340)
        .SetAt("PaySanrentanNinki", 0, 45);
  });
  const std::string line = Lines(Write(kSeiOutPayA, DrnkMeetingKey(1)))[0];
  EXPECT_NE(line.find(",1,2,540,3,"), std::string::npos) << line;
  EXPECT_NE(line.find(",1,2,3,12340,45,"), std::string::npos) << line;
}

TEST_F(SeiOutTest, SlotsThatAreNotLiveResultsWriteNothing) {
  struct Case {
    const char* name;
    char raKind;
    char hrKind;
  };
  const Case cases[] = {
      {"payout deleted", '7', '0'}, {"race cancelled", '7', '9'}, {"not final", '5', '2'}};
  int kaiji = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRace(DrnkRaceId(kaiji, 1, 1), 8, {}, {}, {}, c.raKind, c.hrKind);
    bool wrote = true;
    EXPECT_EQ(Write(kSeiOutBasic, DrnkMeetingKey(kaiji++), &wrote), "");
    EXPECT_FALSE(wrote);
  }
  bool wrote = true;
  EXPECT_EQ(Write(kSeiOutBasic, DrnkMeetingKey(8), &wrote), "");  // no files at all
  EXPECT_FALSE(wrote);
  EXPECT_EQ(Write(kSeiOutBasic, "11241", &wrote), "");  // not a central racecourse
  EXPECT_FALSE(wrote);
}

TEST_F(SeiOutTest, TwentyRunnersWriteTwentyLinesAndEighteenSlots) {
  StoreRace(DrnkRaceId(1, 2, 5), 20);
  EXPECT_EQ(Lines(Write(kSeiOutBasic, DrnkMeetingKey(1))).size(), 20u);
  const std::string line = Lines(Write(kSeiOutPayB, DrnkMeetingKey(1)))[0];
  EXPECT_EQ(Fields(line).size(), 136u);
}

TEST_F(SeiOutTest, UserItemsNeedAChosenItem) {
  StoreRace(DrnkRaceId(1, 1, 1), 2);
  bool wrote = true;
  EXPECT_EQ(Write(kSeiOutUserItems, DrnkMeetingKey(1), &wrote), "");
  EXPECT_FALSE(wrote);
  // Items 0 (year), 1 (month) and 20 (weather) chosen, 21 not: the race is
  // a fine day's.
  Vlm().Seiseki.SeiOutSeFieldFlag = "100101120021";
  const std::string text = Write(kSeiOutUserItems, DrnkMeetingKey(1), &wrote);
  EXPECT_TRUE(wrote);
  const std::string line = "24,06," + SJ(u8"晴") + "\r\n";
  EXPECT_EQ(text, line + line);
}

TEST_F(SeiOutTest, StandardTimesCoverTwelveDays) {
  Vlm().LoadStxTables();
  ASSERT_TRUE(Vlm().SetRaceStx(945, "05241101", false));
  ASSERT_TRUE(Vlm().SetRaceStx(1210, "05241A03", false));
  bool wrote = false;
  const std::string text = Write(kSeiOutStx, "052411", &wrote);
  EXPECT_TRUE(wrote);
  EXPECT_EQ(text, "05241101,1.34.5, " + RaceKeyText("05241101", 8) + "\r\n" + "05241A03,2.01.0, " +
                      RaceKeyText("05241A03", 8) + "\r\n");
}

TEST_F(SeiOutTest, ResultsRaceDataAsksTwelveDaysOfTwelveRaces) {
  std::vector<std::string> asked;
  SeiOutHooks hooks;
  hooks.writeResultsRaces = [&asked](OutputTextFile&, const std::vector<std::string>& keys) {
    asked = keys;
    return 1;
  };
  bool wrote = false;
  Write(kSeiOutResultsRace, "052411", &wrote, hooks);
  EXPECT_TRUE(wrote);
  ASSERT_EQ(asked.size(), 144u);
  EXPECT_EQ(asked[0], "05241101");
  EXPECT_EQ(asked[9 * 12 + 11], "05241A12");
}

TEST(SeiOutAutoFileNameTest, YearMeetingAndPlaceLetter) {
  EXPECT_EQ(SeiOutAutoFileName("C:/TXT/", "23051"), "C:/TXT/231" + SJ(u8"東") + ".CSV");
  EXPECT_EQ(SeiOutAutoFileName("", "24093"), "243" + SJ(u8"阪") + ".CSV");
}

class SeiOutRunTest : public SeiOutTest {
 protected:
  void SetUp() override {
    StoreRace(DrnkRaceId(1, 1, 1), 2);
    StoreRace(DrnkRaceId(2, 1, 1), 3);
  }
};

TEST_F(SeiOutRunTest, SingleFileStopsAtAMeetingThatWritesNothing) {
  const std::string out = Vlm().VelmorDir + "all.csv";
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(out, &file, kOutputReplaceSilently));
  SeiOutWriter w(kSeiOutBasic, {});
  const SeiOutRunResult r = RunSeiOutSingle(w, file, {"24051", "24053", "24052"});
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.errorText, RaceKeyText("052431", 7) + SJ(u8"の出力ができませんでした"));
  EXPECT_EQ(Lines(ReadText(out)).size(), 2u);  // the first meeting's lines stay
  EXPECT_EQ(SeiOutEndMessage(r), SJ(u8"出力を中断しました"));
}

TEST_F(SeiOutRunTest, StopIsSeenOncePerMeeting) {
  const std::string out = Vlm().VelmorDir + "all.csv";
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(out, &file, kOutputReplaceSilently));
  std::vector<std::string> polls;
  SeiOutHooks hooks;
  hooks.pollWait = [&polls](std::string_view text) {
    polls.emplace_back(text);
    return polls.size() == 1;
  };
  SeiOutWriter w(kSeiOutBasic, hooks);
  const SeiOutRunResult r = RunSeiOutSingle(w, file, {"24051", "24052"});
  // The stop asked at the first meeting ends the run after it.
  ASSERT_EQ(polls.size(), 1u);
  EXPECT_EQ(polls[0], SJ(u8"計 1/2 開催 ( 計 1 R )"));
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.errorText, "");
  EXPECT_EQ(Lines(ReadText(out)).size(), 2u);
}

TEST_F(SeiOutRunTest, AutomaticNamesReplaceOldFilesAndNameEmptyMeetings) {
  const std::string dir = Vlm().VelmorDir + "TXT/";
  std::filesystem::create_directories(SjisToPath(dir));
  const std::string first = SeiOutAutoFileName(dir, "24051");
  const std::string empty = SeiOutAutoFileName(dir, "24053");
  {
    std::ofstream old(SjisToPath(first), std::ios::binary);
    old << "old lines that must go\r\n";
  }
  SeiOutWriter w(kSeiOutFull, {});
  const SeiOutRunResult r = RunSeiOutAuto(w, dir, {"24051", "24053", "24052"});
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(r.errorText, RaceKeyText("052431", 7) + SJ(u8"の出力ができませんでした"));
  EXPECT_EQ(SeiOutEndMessage(r), SJ(u8"出力が完了しました"));
  EXPECT_EQ(Lines(ReadText(first)).size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(SjisToPath(empty)));
  EXPECT_EQ(ReadText(empty), "");
  EXPECT_EQ(Lines(ReadText(SeiOutAutoFileName(dir, "24052"))).size(), 3u);
  EXPECT_EQ(w.RaceNo, 3);
}

}  // namespace
}  // namespace zelq::test
