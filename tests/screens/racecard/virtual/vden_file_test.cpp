// The maker's virtual-card text files: the writer against a file written by
// hand from the format's rules, round trips, and the tolerant reader.
#include <gtest/gtest.h>

#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/racecard/virtual/vden_file.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "vden_fixture.h"

namespace zelq {
namespace {

// Checks that VdenFileText turns a maker into Shift-JIS text and that ParseVirtualCard turns lines
// back into a maker, returning 0 or the number, counted from 1, of the line it refused. Round
// trips start from FixtureCard, split the written text with SplitTextLines and parse it into a
// second maker. A table feeds the reader hand-written lines, and a sweep feeds it broken-off ones.
// The closing tests go through files, the file dialog and the clipboard, with the messages read
// from said().
std::string VdenFixture(const char* name) {
  return test::ReadAll(std::string(ZELQ_RACECARD_FIXTURES) + "/" + name);
}

// Converts UTF-8 literals to the Shift-JIS the reader works on, one string per line and without
// line ends.
std::vector<std::string> Lines(std::initializer_list<const char8_t*> texts) {
  std::vector<std::string> out;
  for (const char8_t* t : texts) out.push_back(detail::SjisFromU8(t));
  return out;
}

class VdenFileTest : public test::VdenTest {
 protected:
  // The fixture card: every input set, three horses (one not stored, one
  // with a jockey found by no name).
  VdenMaker FixtureCard() {
    VdenMaker m;
    VdenInputs& in = m.inputs;
    in.date = "240601";
    in.meeting = 2;
    in.day = 10;
    in.place = 4;
    // Held counting from 0, so this is race 11 in the text; the day above works the same way.
    in.raceNo = 10;
    in.edition = 65;
    in.title = SJ(u8"ゼルク記念");
    in.age = 2;
    in.cls = 10;
    in.restriction = 6;
    in.fillies = true;
    in.weightType = 1;
    in.distance = 2400;
    in.track = 0;
    // The horses come first because the weights and jockeys below are set on the entries these
    // calls create.
    m.AddHorseByName(SJ(u8"テストホース"));
    m.AddHorseByName(SJ(u8"カソウバ"));
    m.AddHorseByName(SJ(u8"サンバンメ"));
    m.entries[0].weight = 550;
    m.entries[0].jockey = vlm().GetKisi(4);
    m.entries[1].weight = 545;
    m.entries[2].jockey = vlm().GetKisiByName(SJ(u8"岡部"));
    return m;
  }
  std::string Path(const char* name) const { return PathToSjis(env_.dir().path() / name); }
};

TEST_F(VdenFileTest, TheFixtureCardIsWrittenByteForByte) {
  EXPECT_EQ(VdenFileText(FixtureCard()), VdenFixture("vden_maker_card.txt"));
}

TEST_F(VdenFileTest, ACardWithEveryFieldReadsBackEqual) {
  const VdenMaker m = FixtureCard();
  VdenMaker back;
  back.inputs.place = 0;
  back.AddHorseByName(SJ(u8"ヒンバノコ"));  // the reader starts afresh
  // Parsing replaces the horse and the place set above; a leftover would make four entries instead
  // of three.
  ASSERT_EQ(ParseVirtualCard(back, SplitTextLines(VdenFileText(m))), 0);
  EXPECT_EQ(back.inputs, m.inputs);
  ASSERT_EQ(back.entries.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.entries[i].horse, m.entries[i].horse) << i;
    EXPECT_EQ(back.entries[i].weight, m.entries[i].weight) << i;
    EXPECT_EQ(back.entries[i].jockey.KCCode, m.entries[i].jockey.KCCode) << i;
    // The name is compared too, since a jockey missing from the store still carries the name that
    // was typed.
    EXPECT_EQ(back.entries[i].jockey.KCName, m.entries[i].jockey.KCName) << i;
  }
  // Each restriction with and without fillies, and no choices at all.
  for (int r = -1; r <= 6; ++r) {
    // The same maker is parsed into again and again with false after true, so a fillies flag left
    // from the previous round would show up here.
    for (bool fillies : {false, true}) {
      VdenMaker x = m;
      x.inputs.restriction = r;
      x.inputs.fillies = fillies;
      ASSERT_EQ(ParseVirtualCard(back, SplitTextLines(VdenFileText(x))), 0) << r;
      // Both -1 and 0 therefore come back as -1, while 1 to 6 survive unchanged.
      EXPECT_EQ(back.inputs.restriction, r <= 0 ? -1 : r) << r << fillies;  // "無し" is written as nothing
      EXPECT_EQ(back.inputs.fillies, fillies) << r;
    }
  }
}

TEST_F(VdenFileTest, FieldsNotSetAreWrittenEmptySoTheHorsesReload) {
  VdenMaker m = FixtureCard();
  m.inputs.meeting = m.inputs.day = m.inputs.raceNo = -1;
  m.inputs.place = m.inputs.age = m.inputs.cls = m.inputs.track = -1;
  m.inputs.distance = 0;
  // Four digits are no whole date, so the writer leaves the value empty, as for the unset choices.
  m.inputs.date = "2406";  // half typed
  const std::string text = VdenFileText(m);
  const std::vector<std::string> lines = SplitTextLines(text);
  EXPECT_EQ(lines[0], SJ(u8"日付    = "));
  EXPECT_EQ(lines[1], SJ(u8"回次    = "));
  EXPECT_EQ(lines[2], SJ(u8"日次    = "));
  EXPECT_EQ(lines[4], SJ(u8"Ｒ      = "));
  EXPECT_EQ(lines[11], SJ(u8"距離    = "));
  VdenMaker back;
  ASSERT_EQ(ParseVirtualCard(back, lines), 0);
  EXPECT_EQ(back.entries.size(), 3u);
  EXPECT_EQ(back.inputs.meeting, -1);
  // Distance is a number rather than a choice, so its unset value is 0 and not -1.
  EXPECT_EQ(back.inputs.distance, 0);
  EXPECT_EQ(back.inputs.date, "240601");  // today's
}

TEST_F(VdenFileTest, TheReaderTakesEachKeysValuesAndRefusesOthersByLine) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    // 0 when every line is accepted, otherwise the refused line counted from 1.
    int failed;
    // Null where the refused line's number is all that matters; a refused row may still have one,
    // to look at what was kept.
    std::function<void(const VdenMaker&)> check;
  };
  const Case cases[] = {
      {"fillies of an international race", Lines({u8"限定 = (国際)(牝)"}), 0,
       [](const VdenMaker& m) {
         EXPECT_EQ(m.inputs.restriction, 6);
         EXPECT_TRUE(m.inputs.fillies);
       }},
      {"restriction kanji", Lines({u8"限定=父", u8"年齢 = ４歳以上"}), 0,
       [](const VdenMaker& m) {
         EXPECT_EQ(m.inputs.restriction, 2);
         EXPECT_FALSE(m.inputs.fillies);
         // Age 3 is "４歳以上"; plain "４歳" gives 2 in a later row, so the ending changes the choice.
         EXPECT_EQ(m.inputs.age, 3);
       }},
      {"fillies first", Lines({u8"限定 = 牝九"}), 0,
       [](const VdenMaker& m) {
         EXPECT_EQ(m.inputs.restriction, 5);
         EXPECT_TRUE(m.inputs.fillies);
       }},
      {"fillies alone", Lines({u8"限定 = (牝)"}), 0,
       [](const VdenMaker& m) {
         // Fillies is a flag of its own: without another kanji the restriction stays unset at -1.
         EXPECT_EQ(m.inputs.restriction, -1);
         EXPECT_TRUE(m.inputs.fillies);
       }},
      {"a four-byte restriction", Lines({u8"限定 = 混合"}), 1, nullptr},
      {"empty parentheses and an unknown kanji", Lines({u8"限定 = ()", u8"限定 = (他)"}), 0,
       [](const VdenMaker& m) { EXPECT_EQ(m.inputs.restriction, 0); }},
      {"weights in kilograms", Lines({u8"馬 = テストホース 55.5 武田", u8"馬 = ヒンバノコ 55", u8"馬=サンサイバ　岡部"}),
       0,
       [](const VdenMaker& m) {
         ASSERT_EQ(m.entries.size(), 3u);
         // Weights are held in tenths of a kilogram: 55.5 becomes 555, 55 becomes 550, and a horse
         // without one gets 0.
         EXPECT_EQ(m.entries[0].weight, 555);
         EXPECT_EQ(m.entries[0].jockey.KCCode, 4);
         EXPECT_EQ(m.entries[1].weight, 550);
         EXPECT_EQ(m.entries[1].jockey.KCCode, -1);
         EXPECT_EQ(m.entries[2].weight, 0);
         // The name is padded to four double-byte characters; the line it came from also shows a
         // full-width space parting horse and jockey.
         EXPECT_EQ(m.entries[2].jockey.KCName, SJ(u8"岡部　　"));
       }},
      {"comments and blank lines anywhere", Lines({u8"; a note", u8"", u8"馬 = テストホース", u8"   ",
                                                   u8"  ;馬 = 何でも", u8"馬 = ヒンバノコ"}),
       0, [](const VdenMaker& m) { EXPECT_EQ(m.entries.size(), 2u); }},
      {"a key after the horses", Lines({u8"馬 = テストホース", u8"距離 = 1600"}), 2,
       [](const VdenMaker& m) { EXPECT_EQ(m.entries.size(), 1u); }},
      {"racecourse 10", Lines({u8"日次 = 12", u8"場所 = 10"}), 2,
       [](const VdenMaker& m) { EXPECT_EQ(m.inputs.day, 11); }},
      {"racecourse by one kanji", Lines({u8"場所 = 小"}), 0,
       [](const VdenMaker& m) { EXPECT_EQ(m.inputs.place, 9); }},
      {"racecourse by name", Lines({u8"場所 = 小倉", u8"Ｒ = 12"}), 0,
       [](const VdenMaker& m) {
         EXPECT_EQ(m.inputs.place, 9);
         // Race 12 is held as 11, since the choices count from 0.
         EXPECT_EQ(m.inputs.raceNo, 11);
       }},
      {"meeting 0", Lines({u8"回次 = 0", u8"馬 = テストホース"}), 1, nullptr},
      {"a long date", Lines({u8"日付 = 20231224", u8"クラス = オープン・Ｇ１", u8"芝ダ = 障害ダート"}), 0,
       [](const VdenMaker& m) {
         // The century is dropped: 20231224 is held as six digits.
         EXPECT_EQ(m.inputs.date, "231224");
         EXPECT_EQ(m.inputs.cls, 11);
         EXPECT_EQ(m.inputs.track, 3);
       }},
      {"an old class and unknown texts", Lines({u8"クラス = 900万下", u8"重量 = 不明", u8"芝ダ = 砂"}), 0,
       [](const VdenMaker& m) {
         EXPECT_EQ(m.inputs.cls, 5);
         // An unknown value for these two keys leaves the choice at -1 and reading goes on,
         // whereas an unknown key is refused at its line.
         EXPECT_EQ(m.inputs.weightType, -1);
         EXPECT_EQ(m.inputs.track, -1);
       }},
      {"ages", Lines({u8"年齢 = 2歳"}), 0, [](const VdenMaker& m) { EXPECT_EQ(m.inputs.age, 0); }},
      {"a four alone", Lines({u8"年齢 = ４歳"}), 0, [](const VdenMaker& m) { EXPECT_EQ(m.inputs.age, 2); }},
      {"two and up", Lines({u8"年齢 = ２歳以上"}), 1, nullptr},
      {"a short line", Lines({u8"題 = ゼルク記念", u8"Ｒ=1"}), 2, nullptr},
      {"no equals sign", Lines({u8"題 ゼルク記念"}), 1, nullptr},
      {"an unknown key", Lines({u8"天気 = 晴"}), 1, nullptr},
      {"a bad date", Lines({u8"日付 = 241301"}), 1, nullptr},
      {"a distance out of range", Lines({u8"距離 = 900"}), 1, nullptr},
      {"a bad weight", Lines({u8"馬 = テストホース 5.5.5"}), 1, nullptr},
      {"no horse name", Lines({u8"馬 = 武田"}), 1, nullptr},
      {"a long title", Lines({u8"題 = アイウエオカキクケコサシスセソタチツテトナ"}), 0,
       [](const VdenMaker& m) { EXPECT_EQ(m.inputs.title, SJ(u8"アイウエオカキクケコサシスセソタチツテト")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VdenMaker m;
    EXPECT_EQ(ParseVirtualCard(m, c.lines), c.failed);
    if (c.check) c.check(m);
  }
}

TEST_F(VdenFileTest, EveryCutOfAWrittenLineIsReadOrRefusedAtThatLine) {
  // A text broken off anywhere, also inside a double-byte character.
  const std::vector<std::string> lines = SplitTextLines(VdenFileText(FixtureCard()));
  // The lines before line i stay whole, so the cut one is always the last the reader sees.
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(i));
    // Runs from an empty line to the complete one; substr counts bytes, which is how a cut can
    // fall within a character.
    for (size_t cut = 0; cut <= lines[i].size(); ++cut) {
      head.push_back(lines[i].substr(0, cut));
      VdenMaker m;
      const int failed = ParseVirtualCard(m, head);
      // With i = 3 the result may be 0 or 4; a smaller number would mean that a whole line was
      // refused.
      EXPECT_TRUE(failed == 0 || failed == static_cast<int>(i) + 1) << i << " " << cut;
      head.pop_back();
    }
  }
}

TEST_F(VdenFileTest, TheRaceCardsVirtualCardFileLoads) {
  VdenMaker m;
  ASSERT_TRUE(LoadVirtualCardFile(m, std::string(ZELQ_RACECARD_FIXTURES) + "/card_text_virtual.txt"));
  EXPECT_EQ(m.inputs.place, 4);
  EXPECT_EQ(m.inputs.restriction, 1);
  EXPECT_EQ(m.inputs.distance, 1600);
  EXPECT_EQ(m.entries.size(), 3u);
  EXPECT_EQ(m.lastFile, std::string(ZELQ_RACECARD_FIXTURES) + "/card_text_virtual.txt");
}

TEST_F(VdenFileTest, SavingLoadingAndTheClipboardSayWhatFailed) {
  test::FakeCommonDialogs dialogs;
  const VdenMaker m = FixtureCard();
  const std::string name = Path("card.txt");
  // Stands in for the user picking a file, so saving writes to the temporary directory.
  dialogs.onFile = [&](const FileChooserRequest&) { return name; };
  ASSERT_TRUE(SaveVirtualCardFile(m));
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"仮想出馬表テキスト保存用ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "card.txt"), VdenFixture("vden_maker_card.txt"));

  VdenMaker back;
  ASSERT_TRUE(LoadVirtualCardFile(back, name));
  EXPECT_EQ(back.entries.size(), 3u);
  EXPECT_EQ(back.lastFile, name);

  // A line it cannot read: the message names it; what came before stays.
  ASSERT_TRUE(SaveTextFile(Path("bad.txt"), SJ(u8"場所 = 東京\r\n馬 = テストホース\r\n限定 = 混")));
  VdenMaker bad;
  EXPECT_FALSE(LoadVirtualCardFile(bad, Path("bad.txt")));
  EXPECT_EQ(said().back(), SJ(u8"仮想出馬表ファイル : 3行目が認識できません") + "\r\n\n" + SJ(u8"限定 = 混"));
  EXPECT_EQ(bad.entries.size(), 1u);
  EXPECT_TRUE(bad.lastFile.empty());

  EXPECT_FALSE(LoadVirtualCardFile(bad, Path("missing.txt")));
  // A file that cannot be opened leaves the maker as it was, with the one horse from bad.txt.
  EXPECT_EQ(bad.entries.size(), 1u);

  CopyToClipboard(SJ(u8"馬 = テストホース\r\n馬 = 武田\r\n"));
  EXPECT_FALSE(LoadVirtualCardClipboard(bad));
  // "武田" is a stored jockey, so the line names no horse and is refused.
  EXPECT_EQ(said().back(), SJ(u8"仮想出馬表ファイル : 2行目が認識できません") + "\r\n\n" + SJ(u8"馬 = 武田"));
  CopyToClipboard("");
  VdenMaker untouched = FixtureCard();
  EXPECT_FALSE(LoadVirtualCardClipboard(untouched));
  // An empty clipboard fails before the maker is cleared, so its three horses remain.
  EXPECT_EQ(untouched.entries.size(), 3u);
}

}  // namespace
}  // namespace zelq
