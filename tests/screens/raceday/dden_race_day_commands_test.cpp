// Commands of the race-day menu: finding horses of the day, the lottery-
// excluded horses, the results opener, WIN5 of the day and the
// racing-viewer checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/text_files.h"
#include "intake/local_jv_link.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Runs the menu's commands directly on a TDden over a fake view and checks what comes out:
// messages, text dialogs, opened cards, requests to other screens and the menu's own state. A test
// that opens a day stores that day's records first and asserts that OpenRaceDay succeeded, since
// the commands work on the loaded rows. Cards land in cards_ through the opener set by the
// constructor, messages come from env_ of the base class, and dialogs_ records prompts and texts
// and can supply an answer. Where one menu runs several cases, the tests clear these logs or
// compare counts before and after.
class RaceDayCommandsTest : public test::VlmTest {
 protected:
  RaceDayCommandsTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    // The callback captures this and is kept outside the fixture, so the destructor has to set it
    // back to nullptr. Otherwise a later call would push into a destroyed vector.
    SetRaceCardOpener([this](const RaceCardOpening& o) {
      cards_.push_back(o);
      return true;
    });
  }
  ~RaceDayCommandsTest() override { SetRaceCardOpener(nullptr); }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  // With no message yet this gives an empty string, because back() on an empty vector is
  // undefined. A silent command then shows up as a failed comparison.
  std::string LastMessage() { return messages().empty() ? std::string() : messages().back(); }

  test::FakeDdenView view_;
  test::FakeCommonDialogs dialogs_;
  std::vector<RaceCardOpening> cards_;
};

TEST_F(RaceDayCommandsTest, FindHorseInDayTellsWhereTheHorseRuns) {
  test::StoreCardDay();
  // The serial ends up as the tail of the horse key: 5 gives 21100005 and 800 gives 21100800, the
  // two keys looked up at the end of the test.
  test::StoreDayHorse(5, SJ(u8"アオバスター"));   // 東京 2R, number 2
  test::StoreDayHorse(800, SJ(u8"ヤスミノウマ"));  // registered, not running
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  struct Case {
    const char8_t* name;
    const char8_t* said;
  } cases[] = {
      {u8"アオバスター", u8"アオバスター は\r\n\n東京   2 R   2 番 \r\n\nに出走しています"},
      {u8"ヤスミノウマ", u8"ヤスミノウマ は出走していません"},
      {u8"ナイウマ", u8"[ナイウマ]は馬名として無効か、その名前の馬データが登録されていません。"},
  };
  // The three names take the three possible answers: a runner with its race and number, a stored
  // horse that is in no race, and a name with no stored horse.
  for (const Case& c : cases) {
    d.FindHorseInDay(detail::SjisFromU8(c.name));
    EXPECT_EQ(LastMessage(), detail::SjisFromU8(c.said));
  }
  // F4 asks for the name first; a cancel does nothing.
  const size_t said = messages().size();
  // No onText is set yet, so the fake dialog answers as cancelled. The recorded prompt proves that
  // the key got as far as asking.
  d.RunFunctionKey(4);
  EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"馬名を入力して下さい(全角カタカナ)"));
  EXPECT_EQ(messages().size(), said);
  dialogs_.onText = [](std::string* text) {
    *text = SJ(u8"ヤスミノウマ");
    return true;
  };
  // The last message so far is the one about the unknown name, so finding the text for ヤスミノウマ
  // proves that this click spoke.
  d.mmScan1UmaClick();
  EXPECT_EQ(LastMessage(), SJ(u8"ヤスミノウマ は出走していません"));
  EXPECT_EQ(d.FindRunnerByKey("21100005"), 101);
  EXPECT_EQ(d.FindRunnerByKey("21100800"), -1);
}

TEST_F(RaceDayCommandsTest, ANameListUnder31NamesListsTheNamesThatDoNotRun) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  const std::string runner = SJ(u8"ミドリノカゼ");
  // A line may carry more than the name; non-runners named with katakana only.
  auto names = [&](int n) {
    // The runner stands between a placing and a sex and age, so the scan has to cut the name out
    // of the line.
    std::vector<std::string> lines{SJ(u8"1着 ") + runner + SJ(u8" 牡3")};
    const char8_t* kana[] = {u8"ア", u8"イ", u8"ウ", u8"エ", u8"オ", u8"カ", u8"キ", u8"ク", u8"ケ", u8"コ"};
    for (int i = 0; i < n; ++i) {
      // Two kana taken from the digits of i keep the names distinct without using digits: i = 12
      // gives ウ then イ, i = 29 gives コ then ウ.
      lines.push_back(SJ(u8"ハシラナイ") + detail::SjisFromU8(kana[i % 10]) + detail::SjisFromU8(kana[i / 10]));
    }
    return lines;
  };
  // The runner counts towards the limit too: 29 + 1 = 30 names still lists the non-runners, 30 + 1
  // = 31 does not.
  struct Case {
    int nonRunners;
    bool listsThem;
  } cases[] = {{29, true}, {30, false}};
  for (const Case& c : cases) {
    // Cleared for each case so that index 1 below is this run's second dialog.
    dialogs_.texts.clear();
    EXPECT_EQ(d.ScanHorseNameList(names(c.nonRunners)), c.nonRunners + 1);
    ASSERT_EQ(dialogs_.texts.size(), 2u);  // the names, then where they run
    const std::string& text = dialogs_.texts[1];
    // Six kana take 12 bytes in Shift_JIS and three full-width blanks take 6, which makes 18.
    const std::string field = runner + SJ(u8"　　　");  // padded to 18 bytes
    EXPECT_EQ(text.find(SJ(u8"リスト内の馬の出走状況は以下の通りです\r\n\r\n") + field + SJ(u8"　【東京】  1 R   3 番 \r\n")), 0u)
        << c.nonRunners;
    EXPECT_EQ(text.find(SJ(u8"出走していません")) != std::string::npos, c.listsThem) << c.nonRunners;
  }
  // Lines without a horse name: nothing found.
  dialogs_.texts.clear();
  // The first line holds the katakana word タイム, yet no name is counted. With nothing found there
  // is one empty dialog and no second one about where the horses run.
  EXPECT_EQ(d.ScanHorseNameList({SJ(u8"タイム 1:34.5"), "abc"}), 0);
  ASSERT_EQ(dialogs_.texts.size(), 1u);
  EXPECT_EQ(dialogs_.texts[0], "");
}

TEST_F(RaceDayCommandsTest, ExcludedHorsesAreThoseOfStatusOneAndTwo) {
  test::StoreCardDay();
  TVLM& v = Vlm();
  // Stores one JG record for a horse of 東京. The ASSERTs leave only this lambda and not the test,
  // so a record that fails to store is reported while the test runs on.
  auto jg = [&](int race, int serial, int entryKind, int state) {
    JvRecordBuilder b("JG");
    b.Header('1', "20240530").SetRaceId(test::DayRaceId("20240602", "05", race))
        .Set("KettoNum", 2021100000LL + serial).Set("Bamei", SJ(u8"ジョガイ") + std::to_string(serial))
        .Set("ShutsubaTohyoJun", serial % 100).Set("ShussoKubun", entryKind).Set("JogaiJotaiKubun", state);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(v.EntJvJG(b.Take()));
  };
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  // With no JG record stored at all the answer differs from the one further down, where a record
  // exists but its horse was not excluded.
  d.mmDispAllJogaibaClick();
  EXPECT_EQ(LastMessage(), SJ(u8"この日の抽選除外情報データが登録されていません."));

  jg(1, 901, 1, 0);  // voted, not excluded
  d.mmDispAllJogaibaClick();
  EXPECT_EQ(LastMessage(), SJ(u8"抽選除外馬はいません"));

  // Horse 904 has an entry kind other than 1 but state 0, and must stay out of the list. That
  // shows the choice goes by the state and not by the entry kind.
  jg(1, 902, 2, 1);
  jg(3, 903, 2, 2);
  jg(3, 904, 5, 0);
  std::string sent;
  // Stands in for the receiving screen and keeps the lines sent by mmSumaJogaibaClick. It writes
  // to the local variable sent by reference.
  ASSERT_TRUE(v.Screens().Set<SendListToSumaReq>([&](const SendListToSumaReq& r, const OpenContext&) {
    sent = r.lines;
    return 2;
  }));
  d.mmDispAllJogaibaClick();
  ASSERT_FALSE(dialogs_.texts.empty());
  const std::string& text = dialogs_.texts.back();
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"2024年 6月 2日 の抽選除外馬"));
  EXPECT_EQ(text.find(SJ(u8"◆抽選除外馬(2024年 6月 2日)\r\n\r\n")), 0u);
  for (const char* serial : {"902", "903"}) EXPECT_NE(text.find(SJ(u8"ジョガイ") + serial), std::string::npos);
  for (const char* serial : {"901", "904"}) EXPECT_EQ(text.find(SJ(u8"ジョガイ") + serial), std::string::npos);
  EXPECT_NE(text.find(SJ(u8"(不明)")), std::string::npos);

  d.mmSumaJogaibaClick();
  const std::vector<std::string> lines = SplitTextLines(sent);
  ASSERT_EQ(lines.size(), 2u);
  // Each line starts with the 8-character horse key, the 16-character race id and a blank, 25
  // characters together.
  EXPECT_EQ(lines[0].substr(0, 25), "21100902" + test::DayRaceId("20240602", "05", 1) + " ");
  EXPECT_EQ(lines[1].substr(0, 8), "21100903");
}

TEST_F(RaceDayCommandsTest, ResultsOpenerAnswers) {
  test::StoreCardDay();
  // The handler below reads this by reference, so one registration serves every case.
  int answer = 0;
  std::vector<DispSeisekiOfCardReq> asked;
  ASSERT_TRUE(Vlm().Screens().Set<DispSeisekiOfCardReq>([&](const DispSeisekiOfCardReq& r, const OpenContext&) {
    asked.push_back(r);
    return answer;
  }));
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  // OpenResultsAt hands the screen's answer back unchanged. Answer 1 also opens the card in mode
  // 101, answer 3 reloads the day, and 0 and 2 do neither.
  struct Case {
    int answer;
    size_t cards;
    int mode;
    int loads;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 101, 0}, {2, 0, 0, 0}, {3, 0, 0, 1}};
  for (const Case& c : cases) {
    cards_.clear();
    answer = c.answer;
    // The view's counter keeps running across the cases and includes the first opening, so only
    // the difference counts.
    const int loads = view_.loads;
    EXPECT_EQ(d.OpenResultsAt(2), c.answer);
    ASSERT_EQ(cards_.size(), c.cards) << c.answer;
    if (c.cards == 1) {
      EXPECT_EQ(cards_[0].raceIndex, 2);
      EXPECT_EQ(cards_[0].mode, c.mode);
    }
    EXPECT_EQ(view_.loads - loads, c.loads) << c.answer;
  }
  EXPECT_EQ(asked.back().raceKey, d.Day.RaceRows[2].RaceKey);
  EXPECT_EQ(asked.back().mmdd, "0602");
  // A row index beyond the day's races gives -1, which is none of the screen answers tried above.
  EXPECT_EQ(d.OpenResultsAt(99), -1);
}

TEST_F(RaceDayCommandsTest, Win5OfTheDay) {
  TVLM& v = Vlm();
  auto wf = [&](const std::string& day8, char kind) {
    JvRecordBuilder b("WF");
    b.Header(kind, "20240601").Set("Year", day8.substr(0, 4)).Set("MonthDay", day8.substr(4, 4));
    // Legs 0 to 2 are at 東京 (05) and legs 3 and 4 at 京都 (08). The race number 9 + leg % 3 runs 9,
    // 10, 11, 9, 10, so leg 3 is 京都 9R.
    for (int leg = 0; leg < 5; ++leg) {
      b.SetAt("WFJyoCD", leg, leg < 3 ? 5 : 8).SetAt("WFKaiji", leg, 3).SetAt("WFNichiji", leg, 1)
          .SetAt("WFRaceNum", leg, 9 + leg % 3);
    }
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(v.EntJvWF(b.Take()));
  };
  struct Case {
    const char* what;
    std::string day8;
    char kind;  // ' ': no record
    size_t legs;
    const char8_t* progressStart;
  } cases[] = {
      {"a day before the first WIN5", "20110417", ' ', 0, u8"\r\n　　WIN5は2011年4月24日スタートです．"},
      {"no record yet", "20240602", ' ', 0, u8"\r\n　WIN5の経過/結果は、WIN5が発売される場合"},
      {"sales cancelled", "20240609", '9', 0, u8"[WIN5"},
      {"in progress", "20240616", '2', 5, u8"[WIN5"},
  };
  for (const Case& c : cases) {
    test::StoreCardDay(c.day8);
    if (c.kind != ' ') wf(c.day8, c.kind);
    TDden d(view_);
    // The menu takes the date without its century: 20240616 becomes 240616.
    ASSERT_TRUE(d.OpenRaceDay(c.day8.substr(2))) << c.what;
    EXPECT_EQ(d.Win5Races.size(), c.legs) << c.what;
    EXPECT_EQ(d.Win5Progress.find(detail::SjisFromU8(c.progressStart)), 0u) << c.what;
    EXPECT_EQ(d.Win5Button.caption, c.legs > 0 ? "WIN5" : SJ(u8"仮WIN5")) << c.what;
    EXPECT_EQ(d.Win5Button.bold, c.legs > 0) << c.what;
    const bool colourNote = d.Win5Progress.find(SJ(u8"薄桃色")) != std::string::npos;
    // Eight-digit dates compare as text in calendar order. The note is expected from the first
    // WIN5 day on, except when sales were cancelled.
    EXPECT_EQ(colourNote, c.kind != '9' && c.day8 >= "20110424") << c.what;
    if (c.legs == 5) {
      // Rows count from 0 and begin with 東京, so row 8 is 9R, a leg, and row 7 is 8R, which is not.
      EXPECT_TRUE(d.IsWin5Race(d.Day.RaceRows[8].RaceKey));   // 東京 9R
      EXPECT_FALSE(d.IsWin5Race(d.Day.RaceRows[7].RaceKey));
      EXPECT_EQ(d.Win5Races[3], d.Day.RaceRows[static_cast<size_t>(d.Day.FindRaceByNo(8, 9))].RaceKey);
      EXPECT_EQ(d.Win5Button.color, 0xFF0000u);  // blue: no WIN5 bet stored
    }
  }
  {
    TDden d(view_);
    // Halves and above round up: 9 at 150% is 13.5 and gives 14, 11 at 125% is 13.75 and also
    // gives 14. At 24% and 0% the size comes back unscaled. No day has to be open for this.
    struct Scale {
      int percent, size, scaled;
    } scales[] = {{100, 9, 9}, {150, 9, 14}, {125, 11, 14}, {24, 11, 11}, {0, 9, 9}};
    for (const Scale& s : scales) {
      d.EnlargePercent = s.percent;
      EXPECT_EQ(d.ScaleSize(s.size), s.scaled) << s.percent;
    }
  }
}

TEST_F(RaceDayCommandsTest, DirectViewerCheckStoresTheServicesAnswers) {
  test::StoreCardDay("20240601");  // today
  TVLM& v = Vlm();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay("240601"));
  // Emptied first, so that a date found after the click could come only from the click.
  d.RvCheckDate.clear();
  d.mmScanRVContentsClick();  // without the racing-viewer option: nothing
  EXPECT_TRUE(d.RvCheckDate.empty());

  // The local JV-Link has the video of 東京 1R only.
  test::TempDir folder;
  std::filesystem::create_directories(folder.path() / "video");
  std::filesystem::create_directories(folder.path() / "stored");
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // link reads the folder.
  std::ofstream(folder.path() / "video" / "available.txt") << "00 " << d.Day.RaceRows[0].RaceId() << "\r\n";
  v.SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), folder.path()));
  v.JvLinkRecognised = true;
  v.RaceVideoEnabled = true;
  d.mmScanRVContentsClick();
  // The race listed in the file gets state 12 and the next one, which is not listed, gets 11. Both
  // differ from the 0 of a forgotten state.
  EXPECT_EQ(d.Day.RaceRows[0].RaceVideoState, 12);
  EXPECT_EQ(d.Day.RaceRows[1].RaceVideoState, 11);
  EXPECT_EQ(d.RvCheckDate, "240601");
  EXPECT_FALSE(d.RvBulkCheck);

  // Mode 3 forgets every state.
  d.mmRVScanTypeClick(3);
  // The mode is read through the class and not through d, and it is also kept as the character '3'
  // in the window flags.
  EXPECT_EQ(TDden::RvScanType(), 3);
  EXPECT_EQ(v.DenmaMenu.WindowFlag.At(5), '3');
  EXPECT_EQ(d.Day.RaceRows[0].RaceVideoState, 0);
}

}  // namespace
}  // namespace zelq
