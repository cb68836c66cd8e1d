// The horse data window as a hub over a recording registry: the pedigree
// keys, the dam-line key of the close relatives, today's-same keys, the
// past races sent to the race search, the memo-file keys, the other-runner
// menu and the captions of the context menu.
#include "screens/horse/data/uma_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

using test::QuietView;

// What the registry was asked to open, one line a request.
std::vector<std::string>& Opened() {
  // The log lives as long as the program because the recorders are registered once for the suite.
  // SetUp empties it before a test, and a test that opens several windows clears it between them.
  static std::vector<std::string> log;
  return log;
}

// The recorders go into the registry once, while the flags, the log and the message baseline are
// set again before each test. Tests compare the lines a click left with the expected ones, so an
// extra request fails them just as a missing one does.
class UmaLinksTest : public test::UmaDataSuite {
 protected:
  static void SetUpTestSuite() {
    UmaDataSuite::SetUpTestSuite();
    if (HasFatalFailure()) return;
    ScreenRegistry& r = Vlm().Screens();
    // The recorder answers true to every request, so a click that returns false with an empty log
    // was refused before a request reached the registry. The handlers capture it by value, since
    // this local ends with the function.
    auto log = [](std::string line) {
      Opened().push_back(std::move(line));
      return true;
    };
    r.Set<DispKettoHyoReq>([=](const DispKettoHyoReq& q, const OpenContext&) { return log("ketto " + q.horseKey); });
    r.Set<DispKettoHyoForRunnersReq>([=](const DispKettoHyoForRunnersReq& q, const OpenContext&) {
      return log("runners " + q.keys + " " + std::to_string(q.n));
    });
    r.Set<DispKettoHyoBySankuCodeReq>([=](const DispKettoHyoBySankuCodeReq& q, const OpenContext&) {
      return log("sanku " + q.key + " " + q.name);
    });
    r.Set<DispKettoHyoByHanshokuReq>([=](const DispKettoHyoByHanshokuReq& q, const OpenContext&) {
      return log("hanshoku " + q.breedingNo + " " + std::to_string(q.side));
    });
    // parent_ is static, so [=] makes no copy of it and the comparison uses its value at the time
    // of the click. " here" shows that the request named the node of the window last opened
    // through Open().
    r.Set<DispDumaKinshipReq>([=](const DispDumaKinshipReq& q, const OpenContext& c) {
      return log("kinship " + q.codes + " " + std::to_string(q.group) + (c.parent == parent_ ? " here" : ""));
    });
    r.Set<DispSumaSiblingsReq>([=](const DispSumaSiblingsReq& q, const OpenContext&) {
      return log("siblings " + q.damLineKey);
    });
    r.Set<DispCardAnalysisReq>([=](const DispCardAnalysisReq& q, const OpenContext&) {
      return log("today " + std::to_string(q.kind) + " " + q.key);
    });
    r.Set<DispRaceListDlogReq>([=](const DispRaceListDlogReq& q, const OpenContext&) { return log("dlog " + q.keys); });
    // " general" shows that the horse search was asked for under GeneralRoot and not under the
    // horse window's own node.
    r.Set<SendToSumaReq>([=](const SendToSumaReq& q, const OpenContext& c) {
      return log("suma " + q.keys + (c.parent == Vlm().GeneralRoot ? " general" : ""));
    });
    r.Set<DispSumaModeReq>([=](const DispSumaModeReq& q, const OpenContext&) {
      return log("sumamode " + std::to_string(q.mode) + " " + q.text);
    });
  }
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    Opened().clear();
    // The messenger belongs to the environment shared by the suite, so texts of earlier tests may
    // still be in it. Tests compare the count with said_ instead of with zero.
    said_ = Said().size();
  }
  static const std::vector<std::string>& Said() { return env_->messenger().texts(); }
  // Opens the horse and makes its node the one the recorder looks for.
  void Open(UmaDataScreen& s, const char* key) {
    // ASSERT_TRUE needs a void function and leaves this helper alone, not the calling test. After
    // a failed open parent_ keeps its former value.
    ASSERT_TRUE(s.OpenUma(key, root_));
    parent_ = s.OwnNode();
  }

  // Static because the recorders are registered before a fixture object exists and stay in use
  // from one test to the next.
  static inline WindowHistory::NodeId parent_ = 0;
  QuietView view_;
  size_t said_ = 0;
};

// A record of `kind` with the three 8-digit numbers at the 1-based places.
std::string RecordWith(const char* kind, size_t size, const size_t (&at)[3], const char* (&numbers)[3]) {
  std::string record(size, '0');
  record.replace(0, 2, kind);
  // Place 249 becomes offset 248, so the number fills offsets 248 to 255. Replacing eight
  // characters by eight keeps the record length; a shorter number would shift all the places
  // behind it.
  for (int i = 0; i < 3; ++i) record.replace(at[i] - 1, 8, numbers[i]);
  return record;
}

// The key is three dam numbers of eight digits in a row. The horse's own codes come first, then
// the master record, then the offspring record; a source that lacks its numbers or has the wrong
// kind is passed over, and with no source left the key is empty.
TEST(UmaLinksKeys, DamLineKeyFromTheHorseTheMasterOrTheOffspringRecord) {
  const char* um[3] = {"11111111", "22222222", "33333333"};
  const char* sk[3] = {"44444444", "55555555", "66666666"};
  const std::string umRecord = RecordWith("UM", 1609, {249, 425, 777}, um);
  const std::string skRecord = RecordWith("SK", 208, {73, 105, 169}, sk);
  // 2 + 1607 characters give the same 1609 as the filled master record, so the zeros alone make
  // the key fall through to the offspring.
  const std::string zeros = std::string("UM") + std::string(1607, '0');
  O_UD full;
  full.OUIndex.UXKtM1Code = 1234;
  full.OUIndex.UXKtM2Code = 5678;
  full.OUIndex.UXKtM3Code = 9;
  O_UD noSecond = full;
  // One missing dam is enough to drop the horse as a source: the key is not patched together from
  // its first and third codes and a record's second.
  noSecond.OUIndex.UXKtM2Code = 0;
  struct Case {
    const char* what;
    const O_UD* horse;
    // A key of three digits is shorthand: "123" stands for 111111112222222233333333. The empty key
    // and the full 24-digit key are compared as written.
    std::string um, sk, key;
  } cases[] = {
      {"the horse", &full, umRecord, skRecord, "000012340000567800000009"},
      {"the master record", &noSecond, umRecord, skRecord, "123"},
      {"24 zeros in the master: the offspring", &noSecond, zeros, skRecord, "456"},
      {"a record of another kind", &noSecond, "SE" + umRecord.substr(2), skRecord, "456"},
      {"nothing", &noSecond, "", "", ""},
      {"zeros everywhere", &noSecond, zeros, "SK" + std::string(206, '0'), ""},
  };
  for (const Case& c : cases) {
    std::string want = c.key;
    if (want.size() == 3) {
      want.clear();
      for (char d : c.key) want += std::string(8, d);
    }
    EXPECT_EQ(DamLineKey(*c.horse, [&] { return c.um; }, [&] { return c.sk; }), want) << c.what;
  }
  // The records are read only when the horse lacks its dams.
  int reads = 0;
  // The comma operator counts the call and then returns the record, so a count of 0 proves that
  // neither reader ran for a horse with all three dams.
  DamLineKey(full, [&] { return ++reads, umRecord; }, [&] { return ++reads, skRecord; });
  EXPECT_EQ(reads, 0);
}

// The count goes by bytes: the bracket of the first case is the fourth character but still gets
// cut, as the three before it take more than one byte each. In "ABCDE(F) " it stands sixth and
// goes, in "ABCD(E)" fifth and stays. Blanks at both ends are trimmed.
TEST(UmaLinksKeys, MemoKeysCutTheBracketFromTheSixthCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {SJ(u8"田中博(美浦)"), SJ(u8"田中博")},
      {"ABCDE(F) ", "ABCDE"},
      {"ABCD(E)", "ABCD(E)"},
      {SJ(u8"(株)ゼルク"), SJ(u8"(株)ゼルク")},
      {SJ(u8" 山田 "), SJ(u8"山田")},
  };
  for (const auto& [text, key] : cases) EXPECT_EQ(MemoKeyText(text), key) << text;
}

// Tags 0 and 1 join the name and the code padded to five digits, so 123 gives "00123"; tags 2 to 5
// use the name alone.
TEST(UmaLinksKeys, TodaysSameKeysByTag) {
  O_UD h;
  h.OUKisi.KCCode = 123;
  h.OUKisi.KCName = SJ(u8"騎手一");
  h.OUChok.KCCode = 4;
  h.OUChok.KCName = SJ(u8"調教一");
  h.OUOwnrName = SJ(u8"馬主");
  h.OUBrdrName = SJ(u8"牧場");
  h.OUFName = SJ(u8"父馬");
  h.OUMFName = SJ(u8"母父馬");
  const std::string want[6] = {SJ(u8"騎手一") + "00123", SJ(u8"調教一") + "00004", SJ(u8"馬主"),
                               SJ(u8"牧場"), SJ(u8"父馬"), SJ(u8"母父馬")};
  for (int tag = 0; tag < 6; ++tag) EXPECT_EQ(TodaySameKey(h, tag), want[tag]) << tag;
  // The tag is the index into this table: tag 0 asks for kind 1 and tag 5 for kind 10, the same
  // numbers the card mode test finds in its requests.
  EXPECT_EQ((std::vector<int>(std::begin(kTodaySameKinds), std::end(kTodaySameKinds))),
            (std::vector<int>{1, 3, 6, 7, 8, 10}));
  // A zero code empties the whole key although the name is still set; a tag past the table gives
  // an empty key as well.
  h.OUKisi.KCCode = 0;
  EXPECT_EQ(TodaySameKey(h, 0), "");
  EXPECT_EQ(TodaySameKey(h, 6), "");
}

TEST_F(UmaLinksTest, FortyRunnersMakeAThirtyAndTenMenu) {
  RaceCard card;
  card.runnerCount = 40;
  card.runners.resize(40);
  for (int i = 0; i < 40; ++i) {
    O_UD& r = card.runners[static_cast<size_t>(i)];
    r.OUIndex.UXName = SJ(u8"ゼルク");
    // Runners 1 to 20 get gates 1 to 7, three to a gate; the other twenty have gate 0, which the
    // menu shows as 仮想 in place of a gate.
    r.OUWakuban = static_cast<uint8_t>(i < 20 ? 1 + i / 3 : 0);
    r.OUNinki = static_cast<uint16_t>(i == 0 ? 3 : 0);
    r.OUUmaMark[0] = "  ";
  }
  const std::vector<OtherUmaItem> items = BuildOtherUmaMenu(card);
  ASSERT_EQ(items.size(), 40u);
  // The first column carries no newColumn mark, so the count starts at 1. The mark on index 30
  // opens the second column, which holds the ten left over.
  int columns = 1;
  for (const OtherUmaItem& i : items) columns += i.newColumn ? 1 : 0;
  EXPECT_EQ(columns, 2);
  EXPECT_TRUE(items[30].newColumn);
  EXPECT_EQ(items[39].tag, 40);
  // A gate, the number, the mark, the name padded to 20 bytes; the popularity apart.
  EXPECT_EQ(items[0].caption, SJ(u8"１枠 1番    ゼルク　　　　　　　"));
  EXPECT_EQ(items[0].right, SJ(u8"３人気"));
  // Without a gate, one blank separates number and name where a gated row has four, though both
  // runners have the same blank mark. ゼルク takes 6 bytes and seven wide blanks add 14, which makes
  // the 20.
  EXPECT_EQ(items[25].caption, SJ(u8"仮想26番 ゼルク　　　　　　　"));
  EXPECT_EQ(items[25].right, "");
}

TEST(UmaLinksKeys, ContextMenuCaptionsByControl) {
  O_UD h;
  h.OUIndex.UXName = SJ(u8"ゼルクエース");
  h.OUMName = SJ(u8"ゼルクママ");
  h.OUBirthday = "20200401";
  h.OUChok.KCCode = 7;
  h.OUChok.KCName = SJ(u8"田中博");
  h.OUOwnrCode = 1;
  h.OUOwnrName = "A&B";
  KettoMenuIn in;
  in.text = SJ(u8"田中博(美浦)");
  in.tag = kTagTrainer;
  UmaKettoMenu m = BuildKettoMenu(h, in);
  EXPECT_EQ(m.memoKey, SJ(u8"田中博"));
  EXPECT_EQ(m.memoKind, kTagTrainer);
  EXPECT_EQ(m.extraText, SJ(u8"田中博 のメモファイルを開く"));
  EXPECT_EQ(m.toSuma, SJ(u8"田中博 をキーとして馬データ検索を開く"));
  EXPECT_EQ(m.extraData, "");  // no external file
  EXPECT_EQ(m.chokData, SJ(u8"田中博 の調教師データ"));
  // The ampersand is doubled because a single one in a menu caption marks the shortcut letter and
  // would not be shown.
  EXPECT_EQ(m.dispOwner, SJ(u8"A&&B の馬主データ"));
  EXPECT_EQ(m.kisiData, "");  // not a card runner
  EXPECT_EQ(m.kettoHyo, SJ(u8"ゼルクエース の血統表の表示"));

  // The horse name offers the pedigree name's external file only when it exists.
  in.text = SJ(u8"ゼルクエース");
  in.tag = kTagHorse;
  EXPECT_EQ(BuildKettoMenu(h, in).extraData2, "");
  in.pedigreeFileExists = true;
  m = BuildKettoMenu(h, in);
  // The pedigree name is the dam's name, の and the last two digits of the birth year: 20200401
  // gives 20.
  EXPECT_EQ(m.pedigreeName, SJ(u8"ゼルクママの20"));
  EXPECT_EQ(m.extraData2, SJ(u8"ゼルクママの20 の外部ファイルを開く"));

  // Tag 0 and no text: no horse search, no copy.
  in = KettoMenuIn{};
  m = BuildKettoMenu(h, in);
  EXPECT_EQ(m.toSuma, "");
  EXPECT_EQ(m.copy, "");
  // With a text but still tag 0 the horse search stays empty, so the tag decides and not just the
  // missing text.
  in.text = "x";
  EXPECT_EQ(BuildKettoMenu(h, in).toSuma, "");
}

TEST_F(UmaLinksTest, PedigreeOfTheHorseTheCardAndTheOffspring) {
  {
    UmaDataScreen s(view_);
    Open(s, test::kHorseA);
    s.FunctionKeyPressed(9);
    EXPECT_EQ(Opened(), (std::vector<std::string>{std::string("ketto ") + test::kHorseA}));
  }
  Opened().clear();
  {
    RaceCard card;
    card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
    test::FillFixtureCard(card);
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenCardUma(card, 5));
    s.FunctionKeyPressed(9);
    // The keys are joined without separators, 16 runners of 8 characters, in card order. The
    // number behind them names the runner the window shows.
    std::string keys;
    for (const O_UD& r : card.runners) keys += r.OUIndex.UXCode.str();
    ASSERT_EQ(keys.size(), 16u * 8);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"runners " + keys + " " + std::to_string(card.runners[4].OUUmaban)}));
    EXPECT_EQ(card.runners[4].OUUmaban, 5);
    Vlm().RemoveHistoryNode(card.ownNode);
  }
  Opened().clear();
  {
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenSankuUma(test::kHorseC, SJ(u8"ゼルクシーノ２０２０"), root_));
    // The name is replaced after opening, so the request has to take it from Horse() at the click.
    // Wide digits, the wide blank and the kana become narrow, and the blank at the end is dropped.
    s.Horse().OUIndex.UXName = SJ(u8"１２３　ゼルク ");
    ASSERT_TRUE(s.spbKettoHyoClick());
    EXPECT_EQ(Opened(), (std::vector<std::string>{std::string("sanku ") + test::kHorseC + " 123 " + SJ(u8"ｾﾞﾙｸ")}));
  }
}

TEST_F(UmaLinksTest, PedigreePanelsOpenByBreedingNumberAndTheDamsNotWhileTypesShow) {
  UmaDataScreen s(view_);
  Open(s, test::kHorseA);
  O_UD& h = s.Horse();
  h.OUIndex.UXKtF1Code = 11;
  h.OUIndex.UXKtM1Code = 22;
  h.OUMFCode = 33;
  h.OUIndex.UXKtM2Code = 44;
  // The number behind the code is the side: 1 for the sire and the broodmare sire, 2 for the two
  // dams. Codes are padded to eight digits, and the broodmare sire's comes from OUMFCode, not from
  // OUIndex.
  for (int panel : {kTagSire, kTagDam, kTagBroodmareSire, kUmaSecondDamPanel}) s.KettoPanelDblClick(panel);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"hanshoku 00000011 1", "hanshoku 00000022 2", "hanshoku 00000033 1",
                                                "hanshoku 00000044 2"}));
  Opened().clear();
  s.mmDispTypeNameClick(true);
  for (int panel : {kTagDam, kUmaSecondDamPanel}) EXPECT_FALSE(s.KettoPanelDblClick(panel));
  EXPECT_TRUE(Opened().empty());
  s.KettoPanelDblClick(kTagSire);
  EXPECT_EQ(Opened().size(), 1u);
  s.mmDispTypeNameClick(false);
}

TEST_F(UmaLinksTest, CloseRelativesByTheDamLineOrSayWhyNot) {
  UmaDataScreen s(view_);
  Open(s, test::kHorseA);
  O_UD& h = s.Horse();
  h.OUIndex.UXKtM1Code = 1;
  h.OUIndex.UXKtM2Code = 2;
  h.OUIndex.UXKtM3Code = 3;
  // Both clicks build the same 24-digit key; argument 0 sends it as a kinship request of group 2
  // under this window, argument 1 as a siblings request.
  ASSERT_TRUE(s.spbKinshinClick(0));
  ASSERT_TRUE(s.spbKinshinClick(1));
  EXPECT_EQ(Opened(), (std::vector<std::string>{"kinship 000000010000000200000003 2 here",
                                                "siblings 000000010000000200000003"}));
  // A horse unknown to the store, without its dams.
  Opened().clear();
  // Dropping the second dam rules out the horse as a source, and the unknown code leaves no record
  // to fall back on. The click still returns true: it was answered, by one message instead of a
  // window.
  h.OUIndex.UXKtM2Code = 0;
  h.OUIndex.UXCode = "20199999";
  EXPECT_TRUE(s.spbKinshinClick(0));
  EXPECT_TRUE(Opened().empty());
  ASSERT_EQ(Said().size(), said_ + 1);
  EXPECT_EQ(Said().back(), SJ(u8"血統コードが見つかりません"));
}

TEST_F(UmaLinksTest, TodaysSameOnlyInCardModeAndTheHorseSearchByKind) {
  {
    UmaDataScreen s(view_);
    Open(s, test::kHorseA);
    for (int tag = 0; tag < 6; ++tag) EXPECT_FALSE(s.FindTodaySame(tag));
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(s.OpenSumaBy(kTagOwner, ""));
    EXPECT_TRUE(s.OpenSumaBy(kTagHorseKey, test::kHorseA));
    // An empty text is refused, the horse key goes out as a key, and the owner goes out as a text
    // with mode 6. The ampersand stays single here, unlike in the menu captions.
    EXPECT_TRUE(s.OpenSumaBy(kTagOwner, "A&B"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{std::string("suma ") + test::kHorseA + " general", "sumamode 6 A&B"}));
  }
  Opened().clear();
  RaceCard card;
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  test::FillFixtureCard(card);
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card, 1));
  // The code must not be 0, or the jockey's key would be empty. Function key 4 then leads to the
  // same request as tag 0.
  s.Horse().OUKisi.KCCode = 5;
  s.Horse().OUKisi.KCName = SJ(u8"騎手");
  s.FunctionKeyPressed(4);  // 本日騎乗馬
  s.Horse().OUMFName = SJ(u8"母父");
  s.FindTodaySame(5);
  ASSERT_EQ(Opened().size(), 2u) << (Opened().empty() ? "" : Opened()[0]);
  EXPECT_EQ(Opened()[0], "today 1 " + SJ(u8"騎手") + "00005");
  EXPECT_EQ(Opened()[1], "today 10 " + s.Horse().OUMFName.str());
  Vlm().RemoveHistoryNode(card.ownNode);
}

TEST_F(UmaLinksTest, PastRacesGoToTheRaceSearchAsCentralRunnerKeys) {
  UmaDataScreen s(view_);
  Open(s, test::kHorseA);
  s.FunctionKeyPressed(24);
  ASSERT_EQ(Opened().size(), 1u);
  // Drops the five characters "dlog " that the recorder put in front of the keys.
  const std::string lines = Opened()[0].substr(5);
  // 12 central runs of 10 characters with CR LF; the local and overseas runs stay out.
  ASSERT_EQ(lines.size(), 12u * 12);
  for (size_t at = 0; at < lines.size(); at += 12) {
    EXPECT_EQ(lines.substr(at + 10, 2), "\r\n") << at;
    // The first two digits of a key are the racecourse code; 1 to 10 are the central courses.
    const int place = std::stoi(lines.substr(at, 2));
    EXPECT_TRUE(place >= 1 && place <= 10) << lines.substr(at, 10);
  }
  EXPECT_EQ(lines.substr(0, 2), "04");  // the newest run, 新潟
  // A predicate drops the runs that fail the display limit; only local runs give nothing.
  int seen = 0;
  // The predicate runs once for each of the 12 central runs and accepts every second one, which
  // leaves 6. With false as the last argument the keys follow each other without CR LF, so the
  // size is 6 times 10.
  const std::string some = PastRaceLines(s.Horse(), [&](const OS_UD&) { return ++seen % 2 == 0; }, false);
  EXPECT_EQ(seen, 12);
  EXPECT_EQ(some.size(), 6u * 10);
  Opened().clear();
  UmaDataScreen d(view_);
  Open(d, test::kHorseD);
  // Makes sure the horse has runs at all, so that the refusals below come from the lack of central
  // ones. They are silent: no request and no message.
  ASSERT_GT(d.RunCount(), 0);
  EXPECT_FALSE(d.mmDlogClick());
  EXPECT_FALSE(d.mnDrnkClick());
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(Said().size(), said_);
}

}  // namespace
}  // namespace zelq
