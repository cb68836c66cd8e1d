// The rows of the check-type dialog: the type's number, the name being
// placed (or the sample text) and the title, or the untitled type's text;
// and its settings mode: titles, colours by the colour dialog, by
// hexadecimal code, copied from another type and reset, with the notices
// the other screens refresh on.
#include "userdata/check_type_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

class CheckTypeChoiceTest : public test::VlmTest {};

// CheckSires() returns a reference to a list that outlives the test, so the title set at the start
// is cleared again at the end. Types are counted from 0 in the calls and from 1 on screen: index 0
// shows as 01 and index 98 as 99.
TEST_F(CheckTypeChoiceTest, RowsCaptionsAndLetters) {
  CheckNameList& sires = CheckSires();
  sires.titles[0] = SJ(u8"重賞");
  EXPECT_EQ(CheckTypeRowText(sires, 0, SJ(u8"チチウマ")), SJ(u8" [ 01 ]  チチウマ  重賞"));
  // An empty name is replaced by the sample text, and an untitled type shows its own number in
  // brackets instead of a title.
  EXPECT_EQ(CheckTypeRowText(sires, 98, ""), SJ(u8" [ 99 ]  TEST テスト  　  (タイプ 99)"));
  // Index 99 is one past the last type, so the row is empty even though a name is given.
  EXPECT_EQ(CheckTypeRowText(sires, 99, "x"), "");
  EXPECT_EQ(CheckTypeChoiceCaption(0), SJ(u8"チェック種牡馬・背景色の選択"));
  EXPECT_EQ(CheckTypeChoiceCaption(1), SJ(u8"チェック馬主・背景色の選択"));
  EXPECT_EQ(CheckTypeChoiceCaption(2), SJ(u8"チェック生産者・背景色の選択"));
  // Letters count from 0 without regard to case, so 'z' gives 25. A character that is no letter
  // gives -1.
  EXPECT_EQ(CheckTypeOfLetter('A'), 0);
  EXPECT_EQ(CheckTypeOfLetter('z'), 25);
  EXPECT_EQ(CheckTypeOfLetter('1'), -1);
  sires.titles[0].clear();
}

class CheckTypeSettingsTest : public test::UserDataTest {
 protected:
  // ResetCheckTypeColour falls back on this background for a type without a fixed colour. The
  // value differs from white so that the reset test can tell the two apart.
  CheckTypeSettingsTest() { vlm().MainWindow.BackColor = 0xDDFFFF; }
  // Counts the logged notices with this code since the log was last cleared. A test that does not
  // clear the log sees the sum of its calls so far.
  int Notices(int code) const {
    int n = 0;
    for (const test::Notice& notice : log_.notices) n += notice.code == code ? 1 : 0;
    return n;
  }
  test::FakeCommonDialogs common_;
};

TEST_F(CheckTypeSettingsTest, HexadecimalCodesAreReadInBgrOrder) {
  struct Case {
    const char* entry;
    int32_t stored;
    Color shown;
  };
  // The six digits are taken as one number whose lowest byte is red, so 0000FF is stored as
  // 0x0000FF and shows red. A stored 0 means that no colour is set, which is why 000000 brings
  // back the type's default 0xFFC0C0 and not black.
  const Case cases[] = {
      {"0000FF", 0x0000FF, 0x0000FF},  // red
      {"FF0000", 0xFF0000, 0xFF0000},  // blue
      {"000000", 0, 0xFFC0C0},         // not set: type 04's default again
      {"zz", 0, 0xFFC0C0},             // unreadable reads 0
      {" 0000FF", 0, 0xFFC0C0},        // read as typed
  };
  CheckNameList& sires = CheckSires();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // A colour other than 0 is put in before each case, so a 0 found afterwards was really written
    // by the entry.
    sires.colours[3] = 0x123456;
    dialogs_.texts = {c.entry};
    EXPECT_TRUE(EnterCheckTypeHexColour(sires, 3));
    EXPECT_EQ(sires.colours[3], c.stored);
    EXPECT_EQ(sires.TypeColor(3, -1), c.shown);
  }
  EXPECT_EQ(dialogs_.asked[0], SJ(u8"カラーコード入力"));
  EXPECT_EQ(dialogs_.asked[1], SJ(u8"カラーコード(16進数6桁/BGR)を入力して下さい"));
  // The log is not cleared between the cases, so this is one notice for each of the five entries,
  // the unreadable ones included.
  EXPECT_EQ(Notices(kRefreshCheckSire), 5);
}

TEST_F(CheckTypeSettingsTest, TheHexEntryStartsFromTheStoredColourAndABlankKeepsIt) {
  CheckNameList& owners = CheckOwners();
  owners.titles[0] = SJ(u8"重要");
  owners.colours[0] = 0x00ABCD;
  // Blanks alone leave the stored colour as it is, unlike "zz" in the test above, which stores 0.
  // The call still returns true and still sends its notice.
  dialogs_.texts = {"  "};
  EXPECT_TRUE(EnterCheckTypeHexColour(owners, 0));
  EXPECT_EQ(owners.colours[0], 0x00ABCD);
  EXPECT_EQ(messenger().texts().back(), SJ(u8"Type [01]　重要 の背景色を変更します"));
  // Owners and breeders share their notice.
  EXPECT_EQ(Notices(kRefreshCheckOwnerBreeder), 1);
  EXPECT_EQ(Notices(kRefreshCheckSire), 0);
  owners.titles[0].clear();
  owners.colours[0] = 0;
}

TEST_F(CheckTypeSettingsTest, TheColourDialogStoresItsChoiceAndACancelStillRefreshes) {
  CheckNameList& breeders = CheckBreeders();
  breeders.colours[6] = 0x010203;
  // The fake dialog copies the colour it is opened with into this variable before it cancels,
  // which shows that the dialog starts from the stored colour.
  Color preset = 0;
  common_.onColor = [&preset](Color* c) {
    preset = *c;
    return false;
  };
  EXPECT_TRUE(ChangeCheckTypeColour(breeders, 6));
  EXPECT_EQ(preset, 0x010203u);
  EXPECT_EQ(breeders.colours[6], 0x010203);
  EXPECT_EQ(Notices(kRefreshCheckOwnerBreeder), 1);
  // An untitled type leaves its place in the message empty, so only the blanks around it remain.
  EXPECT_EQ(messenger().texts().back(), SJ(u8"Type [07]　 の背景色を変更します"));
  common_.onColor = [](Color* c) {
    *c = 0x00FF00;
    return true;
  };
  EXPECT_TRUE(ChangeCheckTypeColour(breeders, 6));
  EXPECT_EQ(breeders.colours[6], 0x00FF00);
  EXPECT_EQ(Notices(kRefreshCheckOwnerBreeder), 2);
  // Index 99 is out of range: the call returns false and the notice count stays at 2.
  EXPECT_FALSE(ChangeCheckTypeColour(breeders, 99));
  EXPECT_EQ(Notices(kRefreshCheckOwnerBreeder), 2);
  breeders.colours[6] = 0;
}

TEST_F(CheckTypeSettingsTest, CopyingTakesTheColourAsItShows) {
  CheckNameList& sires = CheckSires();
  struct Case {
    const char* entry;
    int32_t source;  // stored colour of type 05
    int32_t copied;  // type 30 afterwards
  };
  // The source is typed as its number on screen, so 05 reads index 4, and blanks around the digits
  // do not matter. Numbers outside 01 to 99 and text that is no number copy nothing.
  const Case cases[] = {
      {"05", 0x00AA00, 0x00AA00}, {" 5 ", 0, 0x00FF00},  // none stored: type 05's fixed colour
      {"00", 0, 0x777777},        {"100", 0, 0x777777}, {"x", 0, 0x777777},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    sires.colours[4] = c.source;
    // 0x777777 marks the target as untouched. The expected return value is derived from it: a case
    // whose copied colour is still 0x777777 must return false and send no notice.
    sires.colours[29] = 0x777777;
    log_.notices.clear();
    dialogs_.texts = {c.entry};
    const bool copied = CopyCheckTypeColour(sires, 29);
    EXPECT_EQ(sires.colours[29], c.copied);
    EXPECT_EQ(copied, c.copied != 0x777777);
    EXPECT_EQ(Notices(kRefreshCheckSire), copied ? 1 : 0);
  }
  EXPECT_EQ(dialogs_.asked[0], SJ(u8"タイプの指定"));
  EXPECT_EQ(dialogs_.asked[1], SJ(u8"色のコピー元のタイプの番号を指定して下さい(01～99)"));
  sires.colours[4] = 0;
  sires.colours[29] = 0;
}

TEST_F(CheckTypeSettingsTest, ResettingStoresTheFixedColourOrTheGridBackground) {
  CheckNameList& sires = CheckSires();
  sires.colours[2] = 0x123456;
  sires.colours[24] = 0x123456;
  // Type 03 has a fixed colour, and the reset writes that colour itself into the list, not a 0.
  // Type 25 has none, so the window background of this fixture is stored.
  EXPECT_TRUE(ResetCheckTypeColour(sires, 2));
  EXPECT_EQ(sires.colours[2], 0xFF8080);
  EXPECT_TRUE(ResetCheckTypeColour(sires, 24));
  EXPECT_EQ(sires.colours[24], 0xDDFFFF);  // the background, not white
  EXPECT_EQ(messenger().texts().back(), SJ(u8"Type [25]　 の背景色を初期色に戻します"));
  EXPECT_EQ(Notices(kRefreshCheckSire), 2);
  sires.colours[2] = 0;
  sires.colours[24] = 0;
}

TEST_F(CheckTypeSettingsTest, TitlesAreStoredAsTypedAndAnnounceNothing) {
  CheckNameList& sires = CheckSires();
  // The first answer is stored with its blanks at both ends. The second, the escape character,
  // makes the edit return false and leaves the title alone.
  dialogs_.texts = {SJ(u8" 短距離 "), "\x1b"};
  EXPECT_TRUE(EditCheckTypeTitle(sires, 2));
  EXPECT_EQ(sires.titles[2], SJ(u8" 短距離 "));
  EXPECT_EQ(dialogs_.asked[0], SJ(u8"チェック種牡馬タイトル設定"));
  EXPECT_EQ(dialogs_.asked[1], SJ(u8"Type [03] のタイトルを入力して下さい"));
  EXPECT_FALSE(EditCheckTypeTitle(sires, 2));
  EXPECT_EQ(sires.titles[2], SJ(u8" 短距離 "));
  EXPECT_TRUE(log_.notices.empty());
  sires.titles[2].clear();
}

TEST_F(CheckTypeSettingsTest, RowTextsCaptionAndColourCodes) {
  CheckNameList& sires = CheckSires();
  sires.colours[0] = 0x0000FF;
  EXPECT_EQ(CheckTypeColourCodeText(sires, 0),
            SJ(u8" [ 01 ]    0000ff　( 赤：255, 緑：  0, 青：  0 )"));
  // Nothing is stored for type 03, so the text is built from its fixed colour ff8080. Read from
  // the low byte up, that is red 0x80 = 128, green 0x80 = 128 and blue 0xFF = 255.
  EXPECT_EQ(CheckTypeColourCodeText(sires, 2),
            SJ(u8" [ 03 ]    ff8080　( 赤：128, 緑：128, 青：255 )"));
  EXPECT_EQ(CheckTypeRowText(sires, 0, ""), SJ(u8" [ 01 ]  TEST テスト  　  (タイプ 01)"));
  EXPECT_EQ(CheckTypeSettingsCaption(0), SJ(u8"チェック種牡馬・タイトル・背景色の指定・変更"));
  EXPECT_EQ(CheckTypeSettingsCaption(2), SJ(u8"チェック生産者・タイトル・背景色の指定・変更"));
  sires.colours[0] = 0;
}

}  // namespace
}  // namespace zelq
