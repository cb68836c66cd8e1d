// Pages 10-12 of "環境設定" without their widgets: the typed marks made to
// their widths, the lists' edits and tools, the apply with its flags, and
// the selection colours of "選択色の設定".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/clipboard.h"
#include "foundation/refresh.h"
#include "foundation/sjis_literal.h"
#include "settings/mark_colour_lists.h"
#include "settings/selection_colours.h"
#include "settings/setenv_mark_pages.h"
#include "settings/setenv_model.h"
#include "settings/uma_mark_lists.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_item_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using MarkCells = std::vector<std::string>;

// A test opens a SetEnvModel on v(), and LoadSettings fills the working copies behind m.work().
// UmaMarkLists and MarkColourLists load from those copies, take edits through their methods, and
// write back with their Store calls. Nothing reaches v() until ApplySettings runs. The two fakes
// answer the dialogs the lists open, and texts() holds the messages shown so far.
class MarkPagesTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }
  // The next input box answers `text` (a null text cancels it).
  void Typed(const char8_t* text) {
    // With no handler the fake box counts as cancelled, which AddMark reports by returning false.
    if (text == nullptr) {
      dialogs_.onText = nullptr;
      return;
    }
    // The widths under test are counted in Shift-JIS bytes, so the text is converted here: "◎" is
    // two bytes there but three in UTF-8.
    const std::string answer = detail::SjisFromU8(text);
    // The answer is captured by value because the handler outlives this call. It stays in force
    // until the next Typed, so one call can answer several boxes in a row.
    dialogs_.onText = [answer](std::string* t) {
      *t = answer;
      return true;
    };
  }
  test::FakeCommonDialogs dialogs_;
  test::FakeItemDialogs items_;
};

// Records each notice as a pair of code and value, so that a test can compare the whole sequence
// at once. It is registered by its address, so a test must remove it before it goes out of scope.
class MarkNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t w) override { codes.push_back({code, static_cast<int>(w)}); }
  std::vector<std::pair<int, int>> codes;
};

// The typed text loses its outer blanks, is cut to two bytes without splitting a two-byte
// character, and is filled up with spaces. For "A◎" the second character would need bytes 2 and 3,
// so the cell becomes "A" and a space. An empty text that is confirmed still adds a blank mark,
// unlike a cancelled box.
TEST_F(MarkPagesTest, ATypedHorseMarkBecomesOneTwoByteCell) {
  const struct {
    const char8_t* typed;
    const char8_t* cell;
  } cases[] = {{u8"◎", u8"◎"}, {u8"AB", u8"AB"}, {u8"A", u8"A "},  {u8"A◎", u8"A "},
               {u8"◎○", u8"◎"}, {u8"　", u8"  "}, {u8"", u8"  "},  {u8" ◎○ ", u8"◎"}};
  for (const auto& c : cases) {
    // The model is never applied, so each case starts again from the same marks in v().
    SetEnvModel m(v());
    m.LoadSettings();
    UmaMarkLists lists(v(), m.work());
    // The argument 0 fills lists 1 to 3 together.
    lists.LoadUmaMarkLists(0);
    const int before = lists.list(2).count();
    Typed(c.typed);
    EXPECT_TRUE(lists.AddMark(2));
    ASSERT_EQ(lists.list(2).count(), before + 1);
    EXPECT_EQ(lists.list(2).marks.back(), detail::SjisFromU8(c.cell)) << reinterpret_cast<const char*>(c.typed);
  }
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  lists.LoadUmaMarkLists(0);
  Typed(nullptr);
  EXPECT_FALSE(lists.AddMark(1));
  // The default first list has 11 marks, and the cancelled box added none.
  EXPECT_EQ(lists.list(1).count(), 11);
  // The fake notes the caption and prompt of a cancelled box too. The loop above added to list 2,
  // so the "1" in the prompt can come only from the last call.
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"馬印の追加"));
  EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"[馬印1] に追加する馬印を入力して下さい(全角1字あるいは半角2字)"));
}

// Three bytes give the cells "AB" and "C" plus a space. Storing joins whole cells, so the palette
// grows from three bytes to four even though nothing was edited.
TEST_F(MarkPagesTest, AnOddLengthPaletteShowsItsLastBytePaddedAndStoresTheBlankBack) {
  v().Mark.UmaMarks3 = "ABC";
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  lists.LoadUmaMarkLists(0);
  EXPECT_EQ(lists.list(3).marks, (MarkCells{"AB", "C "}));
  lists.StoreUmaMarkLists();
  EXPECT_EQ(m.work().Mark.UmaMarks3, "ABC ");
}

TEST_F(MarkPagesTest, EditDeleteAndMoveActOnTheSelection) {
  v().Mark.UmaMarks = "AABBCC";
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  lists.LoadUmaMarkLists(0);
  MarkList& a = lists.list(1);
  // Nothing is selected after the load, so the edit is refused with a message before any text is
  // asked for.
  EXPECT_FALSE(lists.EditMark(1));
  EXPECT_EQ(texts().back(), SJ(u8"最初に変更したい印を選択して下さい"));
  a.selected = 1;
  Typed(u8"BB");  // the same text
  // A text equal to the present mark counts as no change, so the result is false.
  EXPECT_FALSE(lists.EditMark(1));
  // A full-width blank is accepted here and stored as two single spaces, which is how a mark is
  // blanked.
  Typed(u8"　");
  EXPECT_TRUE(lists.EditMark(1));
  EXPECT_EQ(a.marks, (MarkCells{"AA", "  ", "CC"}));
  a.selected = 0;
  // This move must do nothing. If it wrapped round to the end, the next move would not give the
  // order expected below.
  lists.MoveMark(1, -1);  // the first stays
  lists.MoveMark(1, 1);
  EXPECT_EQ(a.marks, (MarkCells{"  ", "AA", "CC"}));
  // The selection follows the moved mark, so pressing the button again moves the same mark
  // further.
  EXPECT_EQ(a.selected, 1);
  a.selected = 2;
  lists.MoveMark(1, 1);  // the last stays
  // Index 2 is the last of three, so no mark slides into its place and the selection is cleared.
  lists.DeleteMark(1);
  EXPECT_EQ(a.selected, -1);  // the last deleted: no selection
  a.selected = 0;
  lists.DeleteMark(1);
  EXPECT_EQ(a.marks, (MarkCells{"AA"}));
  // After index 0 is deleted, "AA" slides into its place and the index stays, so repeated deletes
  // work down the list.
  EXPECT_EQ(a.selected, 0);
}

// The arguments of DropMark are the source list, the source index, the target list and the target
// index. The mark is taken out of its source and then inserted at the target, where it becomes the
// selection.
TEST_F(MarkPagesTest, DraggingMovesWithinAListAndBetweenLists) {
  v().Mark.UmaMarks = SJ(u8"◎○▲");
  v().Mark.UmaMarks2 = "01020304";
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  lists.LoadUmaMarkLists(0);
  // B holds 01 02 03 04. Inserting at index 2 puts the new mark before "03" and pushes "03" and
  // "04" down, and no mark is overwritten.
  lists.DropMark(1, 0, 2, 2);  // "◎" onto B's third symbol
  EXPECT_EQ(lists.list(1).marks, (MarkCells{SJ(u8"○"), SJ(u8"▲")}));
  EXPECT_EQ(lists.list(2).marks, (MarkCells{"01", "02", SJ(u8"◎"), "03", "04"}));
  EXPECT_EQ(lists.list(2).selected, 2);
  lists.DropMark(2, 0, 2, 99);  // below the last: the last
  EXPECT_EQ(lists.list(2).marks, (MarkCells{"02", SJ(u8"◎"), "03", "04", "01"}));
  // Here 99 adds a cell behind C's last one. Within one list it meant the last place, since the
  // number of marks stays the same there.
  lists.DropMark(2, 4, 3, 99);  // appended to C
  EXPECT_EQ(lists.list(3).marks.back(), "01");
  EXPECT_EQ(lists.list(2).count(), 4);
}

// Titles are cut on a character boundary like the marks but are not filled up: "X" stays one byte
// long.
TEST_F(MarkPagesTest, TitlesAreCutToTwoBytes) {
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  const struct {
    const char8_t* typed;
    const char8_t* title;
  } cases[] = {{u8"ABC", u8"AB"}, {u8"本命", u8"本"}, {u8"X", u8"X"}};
  for (const auto& c : cases) {
    Typed(c.typed);
    // EditTitle writes straight into the working copy, so the lists need neither loading nor
    // storing here.
    lists.EditTitle(3);
    EXPECT_EQ(m.work().MainWindow.UMarkTitle[3], detail::SjisFromU8(c.title));
  }
  Typed(u8"  ");  // blank: unchanged
  EXPECT_FALSE(lists.EditTitle(3));
  // All cases share this model, so "X" is what the last case left behind.
  EXPECT_EQ(m.work().MainWindow.UMarkTitle[3], "X");
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"[馬印3] タイトル指定"));
}

// Each clipboard line is trimmed, then lines that are empty or longer than two bytes are dropped.
// "重要" has four bytes and goes, while " A " becomes "A". The rest is offered for confirmation and
// appended once that is accepted.
TEST_F(MarkPagesTest, ImportKeepsShortLinesAfterTheConfirmation) {
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  lists.LoadUmaMarkLists(0);
  CopyToClipboard(SJ(u8"◎\r\n重要\r\n A \r\n\r\n"));
  std::vector<std::string> offered;
  // Returning true confirms the dialog. The lines arrive here trimmed but not yet filled up to two
  // bytes.
  items_.onEdit = [&](ItemSettingsDialogRequest& r) {
    for (const ItemLine& l : r.lines) offered.push_back(l.text);
    return true;
  };
  lists.ImportFromClipboard(2);
  EXPECT_EQ(offered, (MarkCells{SJ(u8"◎"), "A"}));
  EXPECT_EQ(items_.lastEdit.caption, SJ(u8"馬印の確認"));
  const MarkCells& b = lists.list(2).marks;
  // The 18 default marks and the two imported ones make 20. The size is asserted because the next
  // lines index up to 19.
  ASSERT_EQ(b.size(), 20u);
  EXPECT_EQ(b[18], SJ(u8"◎"));
  // The padding comes when the mark is added, since the dialog still showed "A".
  EXPECT_EQ(b[19], "A ");
  // Cancelled: nothing; nothing usable: the message.
  items_.onEdit = nullptr;
  lists.ImportFromClipboard(2);
  EXPECT_EQ(lists.list(2).count(), 20);
  // Eight bytes are too long for a mark, so no line remains and the message appears.
  CopyToClipboard(SJ(u8"長い言葉\r\n"));
  lists.ImportFromClipboard(2);
  EXPECT_EQ(texts().back(), SJ(u8"有効な馬印がありません"));
}

// The file is written after v() already holds its settings, so the model starts with the default
// marks and only a reload can bring in "XXYY". That tells a reload from the file apart from a
// reload of the opening state.
TEST_F(MarkPagesTest, ReloadReadsTheSettingsFileAndNeverWritesIt) {
  const std::filesystem::path ini = env_.dir() / "config" / "ZELQ.INI";
  std::filesystem::create_directories(ini.parent_path());
  const std::string bytes = "[MARK]\r\nUmaMarks=\"XXYY\"\r\n";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // reload reads them. Binary mode keeps the line ends as written.
  std::ofstream(ini, std::ios::binary) << bytes;
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  lists.LoadUmaMarkLists(0);
  lists.DeleteAll(1);
  lists.DeleteAll(2);
  EXPECT_EQ(lists.list(1).count(), 0);
  // An answer is scripted before each reload, because each one asks first. After "no" the emptied
  // list must stay empty.
  env_.messenger().Script(Answer::kNo);
  lists.ReloadFromSettingsFile(2);
  EXPECT_EQ(lists.list(2).count(), 0);
  EXPECT_EQ(texts().back(), SJ(u8"[ 馬印リストB ] を起動時の状態に戻しますか？"));
  env_.messenger().Script(Answer::kYes);
  lists.ReloadFromSettingsFile(2);  // no UmaMarks2: the default
  MarkCells numbers;
  // The default second list is "01" to "18", with a leading zero so that each number fills its two
  // bytes.
  for (int i = 1; i <= 18; ++i) numbers.push_back((i < 10 ? "0" : "") + std::to_string(i));
  EXPECT_EQ(lists.list(2).marks, numbers);
  env_.messenger().Script(Answer::kYes);
  lists.ReloadFromSettingsFile(1);
  EXPECT_EQ(lists.list(1).marks, (MarkCells{"XX", "YY"}));
  lists.LoadUmaMarkLists(1);  // back to the state when the dialog opened
  // Eleven marks show that this came from the values loaded at opening and not from the file,
  // which would give two.
  EXPECT_EQ(lists.list(1).count(), 11);
  std::ifstream in(ini, std::ios::binary);
  // The comparison is byte for byte, so even a rewrite with equal contents but other line ends
  // would fail.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
}

TEST_F(MarkPagesTest, ExportingAnEmptyListAsksTheNameFirst) {
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists lists(v(), m.work());
  lists.LoadUmaMarkLists(0);
  lists.DeleteAll(3);
  const std::string out = (env_.dir() / "marks.txt").string();
  // The fake answers the file chooser with this path and also keeps each request in
  // dialogs_.files.
  dialogs_.onFile = [&](const FileChooserRequest&) { return out; };
  lists.ExportToFile(3);
  // The chooser opened although the list was empty; the message came afterwards, and no file was
  // created.
  ASSERT_EQ(dialogs_.files.size(), 1u);
  EXPECT_EQ(dialogs_.files[0].title, SJ(u8"馬印リスト・エクスポートファイル名の指定"));
  EXPECT_EQ(texts().back(), SJ(u8"有効な馬印がありません"));
  EXPECT_FALSE(std::filesystem::exists(out));
  lists.ExportToFile(1);
  // Read in binary so that the line ends are compared as they were written.
  std::ifstream in(out, std::ios::binary);
  const std::string written(std::istreambuf_iterator<char>(in), {});
  // Each mark takes its own line: two bytes for the mark and two for the line end make four, so
  // the clipboard check below reads eight bytes for two marks.
  EXPECT_EQ(written.substr(0, 4), SJ(u8"◎\r\n"));
  std::string clip;
  lists.ExportToClipboard(1);
  ClipboardText(&clip);
  EXPECT_EQ(clip.substr(0, 8), SJ(u8"◎\r\n○\r\n"));
}

// A race mark has four bytes, cut and filled up like the two-byte marks. In "A◎○" the first two
// characters take three bytes and the third would reach five, so it is dropped and one space is
// added.
TEST_F(MarkPagesTest, TypedRaceMarksAreCutToFourBytesAndNewOnesTakeColour9) {
  const struct {
    const char8_t* typed;
    const char8_t* mark;
  } cases[] = {{u8"本命穴馬注", u8"本命"}, {u8"A◎○", u8"A◎ "}, {u8"穴", u8"穴  "}, {u8"ABCDE", u8"ABCD"}};
  for (const auto& c : cases) {
    SetEnvModel m(v());
    m.LoadSettings();
    MarkColourLists lists(v(), m.work());
    lists.LoadRaceMarks();
    Typed(c.typed);
    ASSERT_TRUE(lists.AddRaceMark());
    MarkList& r = lists.raceMarks();
    EXPECT_EQ(r.marks.back(), detail::SjisFromU8(c.mark));
    // Colours are kept as one character per mark, in the order of the marks. Sixteen default marks
    // have "0", and the new one adds "9" at index 16.
    EXPECT_EQ(r.colours, std::string(16, '0') + "9");
    EXPECT_EQ(r.selected, 16);
    EXPECT_EQ(lists.RaceMarkCountText(), SJ(u8"(レース印リスト数 : 17個)"));
  }
  SetEnvModel m(v());
  m.LoadSettings();
  MarkColourLists lists(v(), m.work());
  lists.LoadRaceMarks();
  // A race mark of blanks alone is refused, whereas a horse mark may be blank.
  Typed(u8"　 ");
  EXPECT_FALSE(lists.AddRaceMark());
  EXPECT_EQ(lists.raceMarks().count(), 16);
}

TEST_F(MarkPagesTest, ColoursGoWithTheirRaceMarks) {
  v().Mark.RaceMarks = "AAAABBBBCCCCDDDD";
  v().Mark.RaceMarkColors = "12";
  SetEnvModel m(v());
  m.LoadSettings();
  EXPECT_EQ(m.work().Mark.RaceMarkColors, "1299");  // completed with background colour 1
  MarkColourLists lists(v(), m.work());
  lists.LoadRaceMarks();
  MarkList& r = lists.raceMarks();
  r.selected = 2;
  // Colour 20 is kept as "K", which fits digits up to 9 followed by letters from A as 10. Index 2
  // changes, so "1299" becomes "12K9".
  EXPECT_TRUE(MarkColourLists::SetColour(r, 20));
  EXPECT_EQ(r.colours, "12K9");
  lists.DropRaceMark(1, 1);  // onto itself
  EXPECT_EQ(r.marks, (MarkCells{"AAAA", "BBBB", "CCCC", "DDDD"}));
  // Taking index 0 out and putting it at the end must do the same to both strings: "12K9" becomes
  // "2K91". If only the marks moved, each would show another mark's colour.
  lists.DropRaceMark(0, 3);
  EXPECT_EQ(r.marks, (MarkCells{"BBBB", "CCCC", "DDDD", "AAAA"}));
  EXPECT_EQ(r.colours, "2K91");
  r.selected = 2;  // the third
  // Removing "DDDD" at index 2 also takes out its "9".
  r.RemoveSelected();
  EXPECT_EQ(r.colours, "2K1");
  r.selected = 0;
  // The swap of the first two marks swaps "2" and "K" as well.
  r.MoveSelected(1);
  EXPECT_EQ(r.colours, "K21");
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(lists.SameRaceColourForAll());
  env_.messenger().Script(Answer::kYes);
  // The first mark's colour "K" is copied over the others. Answering "no" above left the colours
  // alone and returned false.
  EXPECT_TRUE(lists.SameRaceColourForAll());
  EXPECT_EQ(r.colours, "KKK");
  EXPECT_EQ(texts().back(), SJ(u8" 全ての背景色を一番上の印と同一にしますか？ "));
}

TEST_F(MarkPagesTest, CheckTypesKeep36MarksAndTakeTheirColour) {
  v().Mark.CheckTypes = SJ(u8"ＸＹ");  // short: completed from the default
  SetEnvModel m(v());
  m.LoadSettings();
  MarkColourLists lists(v(), m.work());
  lists.LoadCheckMarks();
  MarkList& c = lists.checkMarks();
  // The count is asserted before the marks are indexed. The two stored marks keep their places and
  // the default supplies the rest from index 2 on, so the third is "２".
  ASSERT_EQ(c.count(), 36);
  EXPECT_EQ(c.marks[1], SJ(u8"Ｙ"));
  EXPECT_EQ(c.marks[2], SJ(u8"２"));
  c.selected = 3;
  EXPECT_TRUE(MarkColourLists::SetColour(c, 20));  // "指05"
  EXPECT_EQ(c.colours[3], 'K');
  Typed(u8"  ");
  // A blank check mark is refused, and the selection stays at index 3 for the next edit.
  EXPECT_FALSE(lists.EditCheckMark());
  Typed(u8"◎○");
  EXPECT_TRUE(lists.EditCheckMark());
  EXPECT_EQ(c.marks[3], SJ(u8"◎"));
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"チェック馬印の変更"));
}

TEST_F(MarkPagesTest, OkStoresThePagesAndSetsTheirFlags) {
  SetEnvModel m(v());
  m.LoadSettings();
  UmaMarkLists uma(v(), m.work());
  uma.LoadUmaMarkLists(0);
  MarkColourLists colours(v(), m.work());
  colours.LoadRaceMarks();
  colours.LoadCheckMarks();
  Typed(u8"穴");
  colours.AddRaceMark();
  // AddRaceMark left the new mark selected, so the colour goes to index 16.
  MarkColourLists::SetColour(colours.raceMarks(), 20);
  colours.StoreRaceMarks();
  uma.StoreUmaMarkLists();
  colours.StoreCheckMarks();
  m.ApplySettings();
  // The horse and check marks were stored too, but with unchanged contents, so the comparison
  // finds nothing to report.
  EXPECT_EQ(m.changes(), SetEnvChanges{});  // race marks alone set no flag
  // Sixteen marks of four bytes fill the first 64, so the new one starts there.
  EXPECT_EQ(v().Mark.RaceMarks.substr(64), SJ(u8"穴  "));
  EXPECT_EQ(v().Mark.RaceMarkColors, std::string(16, '0') + "K");

  // A second model is loaded from the settings just applied, and its flags start clear.
  SetEnvModel n(v());
  n.LoadSettings();
  n.work().MainWindow.WindowFlag.Set(UmaMarkFlagsOf(5).use, '1');
  n.work().MainWindow.WindowFlag.Set(UmaMarkFlagsOf(5).lists, '6');
  n.ApplySettings();
  EXPECT_TRUE(n.changes().ChangedUmaMarkUse);
  EXPECT_FALSE(n.changes().ChangedDisplay);
  // UmaMarkFlagsOf(5) names flag 79 for the use of mark 5 and flag 89 for its lists.
  EXPECT_TRUE(v().MainWindow.WindowFlag.IsOn(79));
  EXPECT_EQ(v().MainWindow.WindowFlag.At(89), '6');

  SetEnvModel o(v());
  o.LoadSettings();
  o.work().MainWindow.WindowFlag.Set(UmaMarkFlagsOf(1).colour, '3');
  o.work().MainWindow.UMarkTitle[8] = "Z";
  o.work().MainWindow.WindowFlag.Set(kSortRaceMarkOrderFlag, '0');
  o.ApplySettings();
  EXPECT_TRUE(o.changes().ChangedDisplay);
  EXPECT_EQ(v().MainWindow.WindowFlag.At(26), '3');
  EXPECT_EQ(v().MainWindow.UMarkTitle[8], "Z");
  EXPECT_FALSE(v().MainWindow.WindowFlag.IsOn(53));
}

// The lists' Store calls write to the model's working copies. Leaving the block without
// ApplySettings throws those away, which is what cancelling the dialog amounts to.
TEST_F(MarkPagesTest, CancelAfterEveryEditLeavesTheMarksAsTheyWere) {
  const MarkSettings before = v().Mark;
  const MainWindowSettings window = v().MainWindow;
  {
    SetEnvModel m(v());
    m.LoadSettings();
    UmaMarkLists uma(v(), m.work());
    uma.LoadUmaMarkLists(0);
    MarkColourLists colours(v(), m.work());
    colours.LoadRaceMarks();
    colours.LoadCheckMarks();
    // This one answer serves the horse mark, the race mark and the title below.
    Typed(u8"穴");
    uma.AddMark(1);
    colours.AddRaceMark();
    uma.EditTitle(2);
    uma.DeleteAll(2);
    colours.checkMarks().selected = 0;
    MarkColourLists::SetColour(colours.checkMarks(), 5);
    uma.StoreUmaMarkLists();
    colours.StoreRaceMarks();
    colours.StoreCheckMarks();
  }
  EXPECT_EQ(v().Mark.UmaMarks, before.UmaMarks);
  EXPECT_EQ(v().Mark.UmaMarks2, before.UmaMarks2);
  EXPECT_EQ(v().Mark.RaceMarks, before.RaceMarks);
  EXPECT_EQ(v().Mark.RaceMarkColors, before.RaceMarkColors);
  EXPECT_EQ(v().Mark.CheckTypeColors, before.CheckTypeColors);
  EXPECT_EQ(v().MainWindow.UMarkTitle, window.UMarkTitle);
}

// Indexes 0 to 15 are the fixed colours and 16 to 31 the user's own, so index 18 is entry 2 of the
// user colour arrays. The second argument of ChangeColour picks the background with 0 and the text
// with 1.
TEST_F(MarkPagesTest, SelectionColoursChangeOnlyUserColours) {
  MarkNotices notices;
  v().receivers().Add(&notices);
  SelectionColours s(v());
  EXPECT_FALSE(s.ChangeColour(4, 0));  // "色05"
  EXPECT_EQ(texts().back(), SJ(u8"この箇所の色は変更できません．"));
  EXPECT_TRUE(notices.codes.empty());
  EXPECT_TRUE(s.ChangeColour(18, 0));  // "指03", the colour dialog cancelled
  EXPECT_FALSE(s.Changed(18));
  // The notice goes out even though the colour dialog was cancelled, while the refused fixed
  // colour above sent none.
  EXPECT_EQ(notices.codes, (std::vector<std::pair<int, int>>{{0x203, 0}}));
  dialogs_.onColor = [](Color* c) {
    *c = 0x0000FF;
    return true;
  };
  s.ChangeColour(18, 1);
  EXPECT_TRUE(s.Changed(18));
  EXPECT_EQ(s.Text(18), 0x0000FFu);
  EXPECT_EQ(v().MainWindow.UserMarkColorF[2], 0);  // not before OK
  s.TakeFromSettings();  // "元の色に戻す"
  EXPECT_FALSE(s.Changed(18));
  // The handler set above is still in place, so the background now takes 0x0000FF.
  s.ChangeColour(18, 0);
  s.StoreToSettings();
  // Storing makes the settings equal to the edited colours, so nothing counts as changed any more.
  EXPECT_FALSE(s.Changed(18));
  EXPECT_EQ(v().MainWindow.UserMarkColorB[2], 0x0000FF);
  // Captions are compared as UTF-8, unlike the Shift-JIS messages elsewhere in these tests.
  EXPECT_EQ(SelectionColours::Caption(0), reinterpret_cast<const char*>(u8"色01"));
  EXPECT_EQ(SelectionColours::Caption(31), reinterpret_cast<const char*>(u8"指16"));
  v().receivers().Remove(&notices);
}

TEST_F(MarkPagesTest, ThePreviewReadsTheColourParts) {
  SelectionColours s(v());
  // Red is the lowest byte, so 0x00FFFF00 has red 0, green 255 and blue 255. The hint prints the
  // value as it is stored, with blue first.
  const SelectionColours::Preview p = s.ShowColorPreview(16);  // 0x00FFFF00 by default
  ASSERT_TRUE(p.shown);
  EXPECT_EQ(p.hint, "ffff00");
  EXPECT_EQ(p.balance, SJ(u8"－ 背景色 －\r\n　赤 ：   0\r\n　緑 ： 255\r\n　青 ： 255\r\n\r\n"
                          u8"－ 文字色 －\r\n　赤 ：   0\r\n　緑 ：   0\r\n　青 ：   0"));
  // Valid indexes are 0 to 31, so the first value on either side shows no preview.
  EXPECT_FALSE(s.ShowColorPreview(-1).shown);
  EXPECT_FALSE(s.ShowColorPreview(32).shown);
}

TEST_F(MarkPagesTest, SelectionColoursStayWhenTheSettingsDialogIsCancelled) {
  {
    SetEnvModel m(v());
    m.LoadSettings();
    SelectionColours s(v());
    dialogs_.onColor = [](Color* c) {
      *c = 0x123456;
      return true;
    };
    s.ChangeColour(31, 0);
    // This writes straight to v() and not to the model's working copy, so dropping the model
    // cannot undo it.
    s.StoreToSettings();
  }  // the settings dialog cancelled
  EXPECT_EQ(v().MainWindow.UserMarkColorB[15], 0x123456);
  SetEnvModel m(v());
  m.LoadSettings();
  m.ApplySettings();  // nor does its OK take them back
  EXPECT_EQ(v().MainWindow.UserMarkColorB[15], 0x123456);
}

}  // namespace
}  // namespace zelq
