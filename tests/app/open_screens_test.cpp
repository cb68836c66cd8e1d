// The open-screen wrappers' own checks, messages and routing.
#include "app/open_screens.h"

#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Tests register entries through screens() to see which requests get past a wrapper's checks, and
// read the messages shown through said().
class OpenScreensTest : public test::VlmTest {
 protected:
  ScreenRegistry& screens() { return env_.vlm().Screens(); }
  const std::vector<std::string>& said() { return env_.messenger().texts(); }
};

TEST_F(OpenScreensTest, OwnerAndBreederCodesOutsideTheirRangeOpenNothing) {
  int opened = 0;
  // The entry counts its calls and answers true, so opened stays 0 as long as the wrappers refuse
  // the code themselves.
  screens().Set<DispOwnerDataReq>([&](const DispOwnerDataReq&, const OpenContext&) { return ++opened > 0; });
  screens().Set<DispBreederDataReq>([&](const DispBreederDataReq&, const OpenContext&) { return ++opened > 0; });
  EXPECT_FALSE(DispOwnerData(0));
  EXPECT_EQ(said().back(), SJ(u8"馬主コードがありません : 0"));
  EXPECT_FALSE(DispBreederData(1000000));
  EXPECT_EQ(said().back(), SJ(u8"生産者コードがありません : 1000000"));
  EXPECT_EQ(opened, 0);
  // Together with the refusals above these sit on the edges of the range: owner 0 is refused and 1
  // accepted, breeder 1000000 is refused and 999999 accepted.
  EXPECT_TRUE(DispOwnerData(1));
  EXPECT_TRUE(DispBreederData(999999));
  EXPECT_EQ(opened, 2);
}

// Jockey codes come in groups of five digits and sire codes in groups of eight, joined without a
// separator. "0000100002" is therefore two jockeys, and it reaches the screen unsplit.
TEST_F(OpenScreensTest, RaceHistoryCodesMustBeWholeCodes) {
  std::vector<std::string> reached;
  screens().Set<DispKisiDlogReq>([&](const DispKisiDlogReq& r, const OpenContext&) {
    reached.push_back(r.codes);
    return true;
  });
  screens().Set<DispSireDlogReq>([&](const DispSireDlogReq& r, const OpenContext&) {
    reached.push_back(r.codes);
    return true;
  });
  // In turn: too short, empty, a letter among the digits, and a code of the right length that is
  // zero.
  for (const char* codes : {"123", "", "1234x", "00000"}) EXPECT_FALSE(DispKisiDlog(codes)) << codes;
  for (const char* codes : {"1234567", "abcdefgh"}) EXPECT_FALSE(DispSireDlog(0, codes)) << codes;
  EXPECT_TRUE(reached.empty());
  EXPECT_TRUE(DispKisiDlog("12345"));
  EXPECT_TRUE(DispKisiDlog("0000100002"));
  EXPECT_TRUE(DispSireDlog(1000, "12345678"));
  EXPECT_EQ(reached, (std::vector<std::string>{"12345", "0000100002", "12345678"}));
  // These refusals are silent, unlike those for owner and breeder codes.
  EXPECT_TRUE(said().empty());
}

// The two characters for the racecourse choose the screen: 05 and 10 go to central, 30 to local
// and A4 to overseas. Each entry writes down its request in its own list, so a wrongly routed race
// shows up in two lists at once.
TEST_F(OpenScreensTest, RaceResultsGoByTheirRacecourse) {
  std::vector<std::string> central, local, overseas;
  screens().Set<DispRaceResultReq>([&](const DispRaceResultReq& r, const OpenContext&) {
    central.push_back(r.raceKey + "/" + r.mmdd);
    return true;
  });
  screens().Set<DispLocalRaceResultReq>([&](const DispLocalRaceResultReq& r, const OpenContext&) {
    local.push_back(r.raceId + "/" + std::to_string(r.marked.size()));
    return true;
  });
  screens().Set<DispKaigaiRaceReq>([&](const DispKaigaiRaceReq& r, const OpenContext&) {
    overseas.push_back(r.raceId);
    return true;
  });
  // The short and the long form name the same race. "2024060205030211" splits into 2024, 0602, 05,
  // 03, 02 and 11, and the central screen gets it as "05243211" with "0602". Local races go the
  // other way: "30241211" with "0602" becomes "2024060230010211".
  EXPECT_TRUE(DispRaceResult("05243211", "0602", ""));
  EXPECT_TRUE(DispRaceResult("2024060205030211", "", ""));
  // Of these 150 marked horses only 99 reach the local screen.
  std::vector<std::string> marked(150, "21100001");
  EXPECT_TRUE(DispRaceResult("2024060230010211", "", "", {}, marked));
  EXPECT_TRUE(DispRaceResult("30241211", "0602", ""));
  EXPECT_TRUE(DispRaceResult("2024060210010211", "", ""));
  EXPECT_TRUE(DispRaceResult("20241006A4010211", "", ""));
  // Four characters are too few for either form, and the next text is no key at all; neither may
  // reach a screen.
  EXPECT_FALSE(DispRaceResult("0524", "0602", ""));
  EXPECT_FALSE(DispRaceResult("not a key", "", ""));
  EXPECT_EQ(central, (std::vector<std::string>{"05243211/0602", "05243211/0602", "10241211/0602"}));
  EXPECT_EQ(local, (std::vector<std::string>{"2024060230010211/99", "2024060230010211/0"}));
  EXPECT_EQ(overseas, (std::vector<std::string>{"20241006A4010211"}));
}

TEST_F(OpenScreensTest, HorseDataNeedsANumberAndSaysWhenTheHorseIsMissing) {
  EXPECT_FALSE(DispUmaData("  "));
  EXPECT_EQ(said().back(), SJ(u8"血統登録番号が空欄のため、馬データが特定できません"));
  // An all-zero number is refused with a message of its own, bringing the count to two.
  EXPECT_FALSE(DispUmaData("00000000"));
  EXPECT_EQ(said().size(), 2u);
  // Without the screen: only that it is not built.
  EXPECT_FALSE(DispUmaData("21100001"));
  EXPECT_EQ(said().back(), ScreenRegistry::NotBuiltText(DispUmaDataReq::kScreen));
  // From here a screen exists, so a false answer means that the horse was not found, and the
  // wrapper says so with the number as it was given.
  screens().Set<DispUmaDataReq>([](const DispUmaDataReq& r, const OpenContext&) {
    return r.horseKey == "21100001";
  });
  EXPECT_TRUE(DispUmaData("21100001"));
  EXPECT_FALSE(DispUmaData("2021100002"));
  EXPECT_EQ(said().back(), SJ(u8"馬データが登録されていません") + "\r\n\r\n" +
                               SJ(u8"(血統登録番号:2021100002"));
}

TEST_F(OpenScreensTest, NotFoundMessagesOfOffspringAndPeople) {
  // Every entry answers false, which makes each wrapper put up its own not-found text. The texts
  // differ in wording and in the order of name and number.
  screens().Set<DispSankuUmaReq>([](const DispSankuUmaReq&, const OpenContext&) { return false; });
  screens().Set<DispUmaOrSankuReq>([](const DispUmaOrSankuReq&, const OpenContext&) { return false; });
  screens().Set<DispKettoHyoBySankuCodeReq>([](const DispKettoHyoBySankuCodeReq&, const OpenContext&) {
    return false;
  });
  screens().Set<DispKisiDataReq>([](const DispKisiDataReq&, const OpenContext&) { return false; });
  DispSankuUma("23100001", SJ(u8"ミライ"));
  EXPECT_EQ(said().back(), SJ(u8"産駒データが登録されていません [23100001/ミライ]"));
  DispUmaOrSanku("23100001", SJ(u8"ミライ"));
  EXPECT_EQ(said().back(), SJ(u8"馬データも産駒データも登録されていません [23100001/ミライ]"));
  DispKettoHyoBySankuCode("23100001", SJ(u8"ミライ"));
  EXPECT_EQ(said().back(), SJ(u8"産駒データが見つかりませんでした:ミライ(23100001)"));
  KCRecord person;
  // In the message the code is padded to five digits, 01234, and the full-width space inside the
  // name is dropped.
  person.KCCode = 1234;
  person.KCName = SJ(u8"武　豊");
  DispKisiData(person);
  EXPECT_EQ(said().back(), SJ(u8"武豊 (騎手コード：01234) の騎手データがありません"));
}

// A jockey picked by name may be the wrong one when others share that name. The flag
// kKCFlagFoundByName therefore brings a warning, and with several matches in KisiTable the list of
// all of them opens instead of one jockey's data.
TEST_F(OpenScreensTest, AJockeyFoundByASharedNameIsWarnedAboutAndListedWithTheOthers) {
  std::vector<std::string> opened;
  screens().Set<DispKisiDataReq>([&](const DispKisiDataReq& r, const OpenContext&) {
    opened.push_back("data " + std::to_string(r.person.KCCode));
    return true;
  });
  screens().Set<OpenCKListReq>([&](const OpenCKListReq& r, const OpenContext&) {
    opened.push_back("list " + r.codes);
    return true;
  });
  const auto jockey = [](int code, const char8_t* name) {
    KCRecord r = InitKCRecord(code);
    r.KCName = detail::SjisFromU8(name);
    r.KCBirthDate = "19900101";
    r.KCRecNo = code;
    return r;
  };
  TVLM& v = env_.vlm();
  v.KisiTable = {jockey(1, u8"田中　　"), jockey(2, u8"田中　　"), jockey(3, u8"佐藤　　")};
  // Jockeys 1 and 2 share a name. Without the flag jockey 1 opens directly; with it both codes are
  // listed, each on its own line. Jockey 3 has the flag but a name of his own, so his data opens,
  // still after a warning.
  struct Case {
    KCRecord person;
    std::string opened;
  } cases[] = {{jockey(1, u8"田中　　"), "data 1"}, {jockey(1, u8"田中　　"), "list 00001\r\n00002\r\n"},
               {jockey(3, u8"佐藤　　"), "data 3"}};
  cases[1].person.KCFlags = kKCFlagFoundByName;
  cases[2].person.KCFlags = kKCFlagFoundByName;
  for (const Case& c : cases) {
    opened.clear();
    // The count is taken before each call because the messages add up over the cases.
    const size_t before = said().size();
    EXPECT_TRUE(DispKisiData(c.person));
    EXPECT_EQ(opened, std::vector<std::string>{c.opened});
    // Only a jockey found by name is warned about.
    EXPECT_EQ(said().size(), before + ((c.person.KCFlags & kKCFlagFoundByName) != 0 ? 1 : 0));
  }
  // The name's two characters take four bytes in Shift_JIS, so this compares the start of the last
  // warning with the name.
  EXPECT_EQ(said().back().substr(0, 4), SJ(u8"佐藤"));
}

// No screen is registered for the first three calls, and reaching the registry would bring up its
// not-built message. The empty message list shows that the wrappers stop earlier, and silently.
TEST_F(OpenScreensTest, EmptyListsAndZeroCodesOpenNothing) {
  EXPECT_FALSE(DispRaceListDlogEx(" \r\n", 1, 0, false));
  EXPECT_FALSE(DispDumaByCode(0));
  EXPECT_FALSE(DispHanroOfUmas("2110000X", "240601", 24));
  EXPECT_TRUE(said().empty());
  std::string keys;
  screens().Set<DispHanroOfUmasReq>([&](const DispHanroOfUmasReq& r, const OpenContext&) {
    keys = r.keys;
    return true;
  });
  // Keys are cut every eight characters. "2110000X" is dropped for its letter and "21100002" goes
  // on alone; above, the bad key was the only one, so nothing was left to open.
  EXPECT_TRUE(DispHanroOfUmas("2110000X21100002", "240601", 24));
  EXPECT_EQ(keys, "21100002");
}

// The count goes up only when a screen really opened the window, so the first call, with no entry
// registered, must leave it at 0.
TEST_F(OpenScreensTest, BrowserWindowsAreCounted) {
  EXPECT_FALSE(OpenBrowserWindow("https://x/", "", "HELP"));
  EXPECT_EQ(env_.vlm().BrowserWindowCount, 0);
  screens().Set<OpenBrowserWindowReq>([](const OpenBrowserWindowReq&, const OpenContext&) { return true; });
  EXPECT_TRUE(OpenBrowserWindow("https://x/", "", "HELP"));
  EXPECT_EQ(env_.vlm().BrowserWindowCount, 1);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The page the dialog was left at is its result, and it replaces SettingsPage: asked for at 23,
// left at 19, remembered as 19.
TEST_F(OpenScreensTest, PdfCardSettingsOpenAtTheirPageWithTheTree) {
  std::vector<std::pair<int, bool>> asked;
  screens().Set<SetEnvDialogReq>([&](const SetEnvDialogReq& r, const OpenContext&) {
    asked.emplace_back(r.page, r.showTree);
    return 19;  // left at another page
  });
  ShowPdfCardSettings();
  EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{23, true}}));
  EXPECT_EQ(Vlm().SettingsPage, 19);
}

}  // namespace
}  // namespace zelq
