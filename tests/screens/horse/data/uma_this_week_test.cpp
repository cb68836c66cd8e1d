// This week's entries: the race-card files of the coming days written for
// the test on a fixed clock (2024-06-01), the messages by hand from what the
// user is told.
#include "screens/horse/data/uma_this_week.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "store/o_ud.h"
#include "store/os_ud.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

constexpr const char* kKey = "21100007";
constexpr const char* kKetto = "2021100007";

std::string JockeyName(std::string_view code) { return code == "01234" ? SJ(u8"ゼルク") : SJ(u8"他騎手"); }

// A horse whose newest run is on `date6` (read from the store unless
// `unread`); no runs for an empty date.
O_UD Horse(std::string_view date6 = {}, bool unread = false) {
  O_UD h;
  h.OUIndex.UXCode = kKey;
  if (!date6.empty()) {
    OS_UD r;
    r.OSJyoCD = "05";
    r.OSYear = std::string(date6.substr(0, 2));
    r.OSMonth = std::string(date6.substr(2, 2));
    r.OSDay = std::string(date6.substr(4, 2));
    r.OSStatus = unread ? kRunReload : kRunLoaded;
    h.OURuns.push_back(r);
  }
  OS_UD end;
  end.OSStatus = kRunEnd;
  h.OURuns.push_back(end);
  return h;
}

class ThisWeekTest : public test::VlmTest {
 protected:
  // The race line of the race id into the day's race file ("R").
  void Race(std::string_view raceId, char dataKind) {
    JvRecordBuilder b("RA");
    b.Header(dataKind, "20240601").SetRaceId(raceId).Set("Hondai", SJ(u8"ゼルク賞")).Set("GradeCD", " ");
    b.Set("SyubetuCD", 13).Set("KigoCD", "000").Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 999);
    b.Set("Kyori", 2000).Set("TrackCD", 11);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_EQ(Vlm().EntDenRA(b.record()), 1);
  }
  // The horse's runner line in the race (bracket 0 before the draw).
  void Runner(std::string_view raceId, int bracket, std::string_view ketto = kKetto) {
    JvRecordBuilder b("SE");
    b.Header('2', "20240601").SetRaceId(raceId).Set("Wakuban", bracket).Set("Umaban", 3);
    b.Set("KettoNum", ketto).Set("Bamei", SJ(u8"ゼルクセブン")).Set("KisyuCode", 1234);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(Vlm().EntDenSE(b.record()));
  }
  ThisWeekEntry Find(const O_UD& h) { return FindThisWeekEntry(h, Vlm().TodayDate6, JockeyName); }
};

const std::string& Entered() {
  static const std::string text = SJ(u8"2024年 6月 5日 ２回東京３日目11Ｒ\r\n\r\nゼルク賞　　[芝2000m]　に\r\n\r\n"
                                     u8"ゼルク 騎手　で出走登録しています.");
  return text;
}

TEST_F(ThisWeekTest, AnEntryWithABracketOrInAnEntryListOffersTheRace) {
  struct Case {
    const char* raceId;
    char dataKind;
    int bracket;
  };
  for (const Case& c : {Case{"2024060505020311", '2', 4}, Case{"2024060505020311", '1', 0}}) {
    SCOPED_TRACE(std::string(1, c.dataKind));
    Race(c.raceId, c.dataKind);
    Runner(c.raceId, c.bracket);
    const ThisWeekEntry e = Find(Horse("240511"));
    EXPECT_EQ(e.raceId, c.raceId);
    EXPECT_EQ(e.text, Entered());
    EXPECT_EQ(ThisWeekQuestion(e), Entered() + SJ(u8"\r\n\r\nこのレースの出馬表を開きますか？"));
    std::filesystem::remove(SjisToPath(DenFilePath("240605", 'R')));
    std::filesystem::remove(SjisToPath(DenFilePath("240605", 'U')));
  }
}

TEST_F(ThisWeekTest, NoBracketPastTheEntryListIsNotARun) {
  Race("2024060505020311", '2');
  Runner("2024060505020311", 0);
  const ThisWeekEntry e = Find(Horse());
  EXPECT_EQ(e.raceId, "");
  EXPECT_EQ(e.text, SJ(u8"【枠順確定前・取消し】\r\n2024年 6月 5日 ２回東京３日目11Ｒ\r\n\r\nゼルク賞　　[芝2000m]　"));
}

TEST_F(ThisWeekTest, TheLatestRunBoundsTheDaysExamined) {
  // Entered on 06-02 (today + 1): found only while that day is examined.
  Race("2024060205010211", '2');
  Runner("2024060205010211", 1);
  struct Case {
    const char* latest;
    bool unread;
    bool found;
  };
  for (const Case& c : {Case{"240530", false, false}, Case{"240530", true, true}, Case{"240527", false, true}}) {
    SCOPED_TRACE(std::string(c.latest) + (c.unread ? " unread" : ""));
    const ThisWeekEntry e = Find(Horse(c.latest, c.unread));
    if (c.found) {
      EXPECT_EQ(e.raceId, "2024060205010211");
    } else {
      // 2 days ago: the bound is today + 2, so only + 4 and + 3 are looked at.
      EXPECT_EQ(e.text, SJ(u8"今週(最新戦歴以降)の出馬表データが見つかりません\r\n(検索範囲：2024. 6. 4～2024. 6. 5)"));
      EXPECT_EQ(e.raceId, "");
    }
  }
  EXPECT_EQ(ThisWeekLowerBound(Horse("240530")), "240603");
  EXPECT_EQ(ThisWeekLowerBound(Horse("240530", true)), "000000");
  EXPECT_EQ(ThisWeekLowerBound(Horse()), "000000");
}

TEST_F(ThisWeekTest, NoCardFileSaysTheRangeOfAllSevenDays) {
  // A file of today - 3 is outside the days examined.
  Race("2024052905010211", '2');
  Runner("2024052905010211", 1);
  const ThisWeekEntry e = Find(Horse("240401", true));
  EXPECT_EQ(e.text, SJ(u8"今週(最新戦歴以降)の出馬表データが見つかりません\r\n(検索範囲：2024. 5.30～2024. 6. 5)"));
  EXPECT_EQ(e.raceId, "");
}

TEST_F(ThisWeekTest, TheNewestDayHoldingTheHorseDecides) {
  Race("2024053005010111", '2');
  Runner("2024053005010111", 2);  // today - 2, found when nothing later holds it
  EXPECT_EQ(Find(Horse()).raceId, "2024053005010111");
  Race("2024060305010311", '2');
  Runner("2024060305010311", 5);
  EXPECT_EQ(Find(Horse()).raceId, "2024060305010311");
}

TEST_F(ThisWeekTest, ACardFileWithoutTheHorseOrItsRace) {
  Race("2024060405010311", '2');
  Runner("2024060405010311", 5, "2021100099");
  ThisWeekEntry e = Find(Horse());
  EXPECT_EQ(e.text, SJ(u8"今週の出走登録は無いか、該当データがありません"));
  EXPECT_EQ(e.raceId, "");
  // Found, but the race file lacks its race: the question still follows.
  Runner("2024060405010411", 5);
  e = Find(Horse());
  EXPECT_EQ(e.text, SJ(u8"今週の出走登録は無いか、該当データがありません"));
  EXPECT_EQ(e.raceId, "2024060405010411");
}

TEST_F(ThisWeekTest, AnEmptyMeetingPartIsBadData) {
  const std::string path = DenFilePath("240604", 'U');
  JvRecordBuilder b("SE");
  b.Header('2', "20240601").Set("KettoNum", kKetto).Set("Wakuban", 1);
  ASSERT_TRUE(b.ok()) << b.error();
  std::string line = b.record().substr(0, 104) + b.record().substr(288, 36) + b.record().substr(536, 17);
  line.replace(11, 16, "20              ");
  ASSERT_TRUE(SaveTextFile(path, line + "\r\n"));
  const ThisWeekEntry e = Find(Horse());
  EXPECT_EQ(e.raceId, "20              ");
  EXPECT_EQ(e.text, SJ(u8"データ不正:") + "20              \r\n\r\n" + path);
}

}  // namespace
}  // namespace zelq
