/*
 * Takes the program's settings through load, change, save and reload, on real files in the test's
 * own folder. The table from SettingKeys describes each key by section, name, kind and default,
 * and the tests that cover all keys walk it instead of naming them. The others load a few
 * handwritten lines and check one rule each: completing short switch texts, correcting numbers,
 * expanding folder macros, or the form in which a value is stored. Settings live in the TVLM, so a
 * second load in the same test works on the object the first one filled.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/folder_macros.h"
#include "foundation/folder_path.h"
#include "foundation/help_links.h"
#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::VlmTest;
using test::WriteAll;

// v() is the settings object under test. LoadFrom replaces the whole file, so keys left out of its
// text read as absent.
class SettingsTest : public VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  std::filesystem::path IniPath() { return SjisToPath(v().IniFilePath()); }
  // Writes a settings file of the given lines and reads it.
  void LoadFrom(const std::string& text) {
    WriteAll(IniPath(), text);
    ASSERT_TRUE(v().LoadIniFile());
  }
  // The stored text of a key after saving.
  std::optional<std::string> Saved(const char* section, const char* key) {
    // Saves first and then reads the file with a separate IniFile, so the answer is the raw stored
    // text before macros, colours or line break markers are turned back.
    EXPECT_TRUE(v().SaveIniFile());
    IniFile ini;
    ini.Load(v().files(), IniPath());
    return ini.Get(section, key);
  }
};

// What a key holds, as text, for comparing two states.
std::string Held(TVLM& vlm, const SettingKey& k) {
  // The data folder is read straight from VelmorDir. Other keys have either a number or a text
  // accessor, and number is tested first because it is null for texts.
  if (k.kind == SettingKind::kDataFolder) return vlm.VelmorDir;
  return k.number ? std::to_string(k.number(vlm)) : k.text(vlm);
}

TEST_F(SettingsTest, WithoutAFileEveryKeyReadsItsDefault) {
  EXPECT_FALSE(v().LoadIniFile());
  for (const SettingKey& k : SettingKeys().keys()) {
    switch (k.kind) {
      case SettingKind::kInteger:
      case SettingKind::kColour:
        EXPECT_EQ(k.number(v()), k.defaultNumber) << k.section << "/" << k.key;
        break;
      case SettingKind::kFolder:
        // Default folders are stored with macros, so they are expanded and closed with a separator
        // before comparing. File names are only expanded.
        EXPECT_EQ(k.text(v()), AddBackslash(ExpandFolderMacros(k.defaultText)))
            << k.key;
        break;
      case SettingKind::kFile:
        EXPECT_EQ(k.text(v()), ExpandFolderMacros(k.defaultText)) << k.key;
        break;
      case SettingKind::kDataFolder:
        EXPECT_EQ(v().VelmorDir, v().DefaultDataDir);
        break;
      default:
        EXPECT_EQ(k.text(v()), k.defaultText) << k.section << "/" << k.key;
    }
  }
  // From here on the expected values are written out, so that a wrong default in the table itself
  // is noticed; the loop above would agree with it.
  EXPECT_EQ(v().MainWindow.WindowFlag.str(), kMainWindowFlagDefault);
  EXPECT_EQ(v().MainWindow.WindowFlag2.size(), 58u);
  EXPECT_EQ(v().MainWindow.BackColor, 0xDDFFFF);
  EXPECT_EQ(v().TextOut.EnvFlag.str(), "1100000000000011111");
  EXPECT_EQ(v().Mark.RaceMarkTemp, "00    ");
  EXPECT_EQ(v().OddsFile.JikeiCond[1], "0300000100010010090001000012300");
  EXPECT_EQ(v().PatBetRaceFName, "%Y1%M1%D1%P2%R1R.BET");
  EXPECT_EQ(v().EntdDir, v().VelmorDir + "RDATA/");
  EXPECT_EQ(v().CheckUmaFile, v().ProgramDir + "CHECKUMA.LST");
  EXPECT_EQ(v().ExKishu, "");
  EXPECT_EQ(v().SearchAgeMin, 2);
  EXPECT_EQ(v().SearchAgeMax, 11);
  EXPECT_EQ(v().PersonalDataFolder, v().VelmorDir + "MY_DATA/");
}

TEST_F(SettingsTest, ASavedFileReloadsEqual) {
  v().MainWindow.WindowFlag.Set(35, '1');
  v().MainWindow.BackColor = 0x123456;
  v().MainWindow.KCCheckColor[12] = 7;
  v().MainWindow.UMarkTitle[3] = SJ(u8"◎");
  v().MainWindow.BrowsLeft = 40;
  // The line break matters: an INI value is a single line, so this text survives only if it is
  // converted on the way out and back.
  v().TextOut.HtmlFooter = "</BODY>\r\n</HTML>";
  v().Mark.RaceMarkTemp = "12    ";
  v().OddsFile.JikeiCond[4] = "0000000100010010090001000012399";
  v().Seiseki.FukaWindowTop = 120;
  v().SettingsPage = 19;  // the settings dialog opens at it after a restart
  v().TextOutDir = v().ProgramDir + "out/";
  v().ExRace = "/srv/race/";
  ASSERT_TRUE(v().SaveIniFile());

  // A second object starts with its own defaults, so whatever matches v() afterwards must have
  // come through the file.
  TVLM other(env_.clock(), env_.progress(), env_.messenger());
  SetVlm(&other);
  other.InitPlaces(v().ProgramDir, v().DefaultDataDir);
  ASSERT_TRUE(other.LoadIniFile());
  for (const SettingKey& k : SettingKeys().keys()) {
    EXPECT_EQ(Held(other, k), Held(v(), k)) << k.section << "/" << k.key;
  }
  EXPECT_EQ(other.SettingsPage, 19);
  // Saving again changes nothing.
  const std::string first = ReadAll(IniPath());
  ASSERT_TRUE(other.SaveIniFile());
  EXPECT_EQ(ReadAll(IniPath()), first);
  // other ends with this test, so the current object must be set back to v() before that.
  SetVlm(&v());
}

TEST_F(SettingsTest, UnknownSectionsKeysAndJapaneseValuesComeBackByteEqual) {
  // Saving first writes out the known keys. Without that, the later save would add them and the
  // texts could not be equal.
  ASSERT_TRUE(v().SaveIniFile());
  std::string text = ReadAll(IniPath());
  const std::string extra = "[" + SJ(u8"他の道具") + "]\r\nName=" + SJ(u8"表示ﾃｽﾄ・波乱") +
                            "\r\n; a note\r\n\r\n";
  text.insert(text.find("[MAIN_WINDOW]"), extra);
  // "[MAIN_WINDOW]" and its CR LF are 15 characters, so the unknown key becomes the first line of
  // that section.
  text.insert(text.find("[MAIN_WINDOW]\r\n") + 15, "LaterKey=" + SJ(u8"未来の設定") + "\r\n");
  WriteAll(IniPath(), text);

  ASSERT_TRUE(v().LoadIniFile());
  ASSERT_TRUE(v().SaveIniFile());
  EXPECT_EQ(ReadAll(IniPath()), text);
}

// A file saved by an editor that puts a UTF-8 byte order mark first.
TEST_F(SettingsTest, AByteOrderMarkBeforeTheFirstSectionIsPassedOver) {
  LoadFrom("\xEF\xBB\xBF[ENTD]\r\nJvDataDir=/srv/jv/\r\n");
  EXPECT_EQ(v().JvDataDir, "/srv/jv/");
  ASSERT_TRUE(v().SaveIniFile());
  const std::string saved = ReadAll(IniPath());
  EXPECT_FALSE(saved.starts_with("\xEF\xBB\xBF"));
  // The first and last place of the header are the same, so there is one [ENTD]. Had the mark
  // hidden the header on reading, the save would have added a second.
  EXPECT_EQ(saved.find("[ENTD]"), saved.rfind("[ENTD]")) << saved;
  EXPECT_NE(saved.find("JvDataDir=/srv/jv/"), std::string::npos) << saved;
}

TEST_F(SettingsTest, AFailedSaveIsShownAndLeavesTheOldFile) {
  ASSERT_TRUE(v().SaveIniFile());
  const std::string before = ReadAll(IniPath());
  test::FaultyFileSystem fs;
  // The budget runs out inside the file, so the save fails after it has begun to write.
  fs.writeBudget = 500;
  v().set_files(&fs);
  v().MainWindow.CellSize = 9;
  EXPECT_FALSE(v().SaveIniFile());
  // Null returns to the ordinary file system, and it also drops the pointer to the local fs.
  v().set_files(nullptr);
  EXPECT_EQ(ReadAll(IniPath()), before);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_NE(env_.messenger().texts()[0].find(SJ(u8"の保存ができませんでした")), std::string::npos);
}

TEST_F(SettingsTest, ShortSwitchTextsAreCompletedAndEnvFlag18IsWrittenOn) {
  LoadFrom("[MAIN_WINDOW]\r\nWindowFlag=0000000000\r\n[TEXT_OUT]\r\nEnvFlag=00\r\n"
           "[MARK]\r\nRaceMarkColors=12\r\n");
  // Stored digits keep their places and the rest comes from the default at the same positions: ten
  // from the file, then the default from the eleventh on.
  EXPECT_EQ(v().MainWindow.WindowFlag.str(),
            "0000000000" + std::string(kMainWindowFlagDefault).substr(10));
  EXPECT_EQ(v().TextOut.EnvFlag.str(), "00000000000000111" "11");
  EXPECT_EQ(v().Mark.RaceMarkColors, "1200000000000000");
  // Positions in Set count from 1, so this is the eighteenth character. It is written as 1
  // although it was just switched off.
  v().TextOut.EnvFlag.Set(18, '0');
  EXPECT_EQ(Saved("TEXT_OUT", "EnvFlag"), "0000000000000011111");
}

TEST_F(SettingsTest, LayoffWeeksAreClampedAndSwapped) {
  struct Case { const char* stored; int shortWeeks, longWeeks; };
  // A short value of 04 becomes 10, yet 05 is kept; an unreadable one becomes 10 and a long value
  // of 00 becomes 26. Values in the wrong order are swapped, so 30 and 20 give 20 and 30, while
  // equal ones stay.
  const Case cases[] = {{"0426", 10, 26}, {"3020", 20, 30}, {"0000", 10, 26},
                        {"0599", 5, 99},  {"1212", 12, 12}, {"xx40", 10, 40}};
  for (const Case& c : cases) {
    std::string flag = kMainWindowFlagDefault;
    // Offset 110 in the string is position 111 for Number, which counts from 1.
    flag.replace(110, 4, c.stored);
    LoadFrom("[MAIN_WINDOW]\r\nWindowFlag=" + flag + "\r\n");
    EXPECT_EQ(v().MainWindow.WindowFlag.Number(111, 2), c.shortWeeks) << c.stored;
    EXPECT_EQ(v().MainWindow.WindowFlag.Number(113, 2), c.longWeeks) << c.stored;
  }
}

TEST_F(SettingsTest, DefaultAgeRangeFollowsItsRules) {
  struct Case { const char* stored; int low, high; };
  // Stored ages are one higher than the result: 0306 gives 2 to 5. The low end does not go under
  // 2, so 01 and 02 both give 2, and a high end of 00 or 01 gives 12.
  const Case cases[] = {{"0212", 2, 11}, {"0112", 2, 11}, {"0401", 3, 12}, {"0000", 2, 12},
                        {"0306", 2, 5}};
  for (const Case& c : cases) {
    std::string flag = kMainWindowFlagDefault;
    flag.replace(18, 4, c.stored);
    LoadFrom("[MAIN_WINDOW]\r\nWindowFlag=" + flag + "\r\n");
    EXPECT_EQ(v().SearchAgeMin, c.low) << c.stored;
    EXPECT_EQ(v().SearchAgeMax, c.high) << c.stored;
  }
}

TEST_F(SettingsTest, ColoursReadZeroAsTheDefaultAndAreWrittenInHex) {
  // Zero and unreadable text both mean the default, so a stored black can't be told from no
  // colour. A plain decimal number is read as well, as 255 shows.
  LoadFrom("[MAIN_WINDOW]\r\nBackColor=$00000000\r\nBackColor2=$00ABCDEF\r\nBackColor3=junk\r\n"
           "KCCheckColor03=255\r\n");
  EXPECT_EQ(v().MainWindow.BackColor, 0xDDFFFF);
  EXPECT_EQ(v().MainWindow.BackColor2, 0xABCDEF);
  EXPECT_EQ(v().MainWindow.BackColor3, 0x603030);
  EXPECT_EQ(v().MainWindow.KCCheckColor[3], 255);
  // The default took the place of the stored zero on loading, so the save writes the default out.
  EXPECT_EQ(Saved("MAIN_WINDOW", "BackColor"), "$00DDFFFF");
  EXPECT_EQ(Saved("MAIN_WINDOW", "BackColor2"), "$00ABCDEF");
}

TEST_F(SettingsTest, HtmlTextsKeepLineBreaksAsTheMarker) {
  const std::string stored = Saved("TEXT_OUT", "HtmlHeader").value_or("");
  EXPECT_EQ(stored.find("\r"), std::string::npos);
  // The first 18 characters are the 12 of the two tags and the 6 of the marker that stands for CR
  // LF.
  EXPECT_EQ(stored.substr(0, 18), "<HTML><HEAD>%$cR$%");
  LoadFrom("[TEXT_OUT]\r\nHtmlFooter=</BODY>%$cR$%</HTML>\r\n");
  EXPECT_EQ(v().TextOut.HtmlFooter, "</BODY>\r\n</HTML>");
  // The loaded text has no HtmlHeader, so the header goes back to its default.
  EXPECT_EQ(v().TextOut.HtmlHeader, kHtmlHeaderDefault);
}

TEST_F(SettingsTest, FoldersExpandMacrosAndEndInASeparator) {
  LoadFrom("[VELMOR_ENV]\r\nTextOutDir=%FD/OUT\r\nTextInDir=%fp/in/\r\nExDataDir=/abs/ex\r\n"
           "CheckUmaFile=%FP/My.LST\r\n[HOLDER]\r\nMYData=%FD/PRIVATE\r\nExUma=\r\n");
  // %FD stands for the data folder and %FP for the program folder, in either case of letters. Both
  // folders end in a separator, and the one after the macro is not doubled.
  EXPECT_EQ(v().TextOutDir, v().VelmorDir + "OUT/");
  EXPECT_EQ(v().TextInDir, v().ProgramDir + "in/");
  EXPECT_EQ(v().ExDataDir, "/abs/ex/");
  EXPECT_EQ(v().CheckUmaFile, v().ProgramDir + "My.LST");
  // An empty folder stays empty: adding a separator would turn it into the root.
  EXPECT_EQ(v().ExUma, "");
  EXPECT_EQ(v().PersonalDataFolder, v().VelmorDir + "PRIVATE/");
  EXPECT_EQ(v().EntdDir, v().VelmorDir + "RDATA/");  // absent: its default
}

TEST_F(SettingsTest, FoldersAreWrittenRelativeOnlyWithTheSwitchOn) {
  v().TextInDir = v().ProgramDir + "in/";
  v().TextOutDir = v().VelmorDir + "OUT/";
  EXPECT_EQ(Saved("VELMOR_ENV", "TextInDir"), "%FP/in/");
  EXPECT_EQ(Saved("VELMOR_ENV", "TextOutDir"), "%FD/OUT/");
  // The data folder itself is never written with "%FD".
  EXPECT_EQ(Saved("VELMOR_ENV", "VelmorDir"), v().VelmorDir);
  // Position 50 of WindowFlag is the switch for relative folders. With it off the same folder is
  // written in full.
  v().MainWindow.WindowFlag.Set(50, '0');
  EXPECT_EQ(Saved("VELMOR_ENV", "TextInDir"), v().ProgramDir + "in/");
}

TEST_F(SettingsTest, AStoredDataFolderSetsTheSubFolders) {
  // Stored without a closing separator, the folder gets one on loading, and the folders below it
  // are built from the new path and not from the old default.
  LoadFrom("[VELMOR_ENV]\r\nVelmorDir=/mnt/race/DATA\r\n");
  EXPECT_EQ(v().VelmorDir, "/mnt/race/DATA/");
  EXPECT_EQ(v().SeDataDir, "/mnt/race/DATA/SE_DATA/");
  EXPECT_EQ(v().EntdDir, "/mnt/race/DATA/RDATA/");
  EXPECT_EQ(v().KolDataFolder, "/mnt/race/DATA/KCOM_DATA/");
}

TEST_F(SettingsTest, HelpModeTwoOnlyWhenChosen) {
  struct Case { char digit; int mode; };
  // Only the digit 2 chooses mode 2; 0 and the unknown 7 both end up as mode 1.
  for (const Case c : {Case{'0', 1}, Case{'1', 1}, Case{'2', 2}, Case{'7', 1}}) {
    std::string flag = kMainWindowFlagDefault;
    flag[121] = c.digit;
    LoadFrom("[MAIN_WINDOW]\r\nWindowFlag=" + flag + "\r\n");
    EXPECT_EQ(v().HelpMode, c.mode) << c.digit;
  }
}

TEST_F(SettingsTest, OnlineHelpChosenAfterTheBuiltInOneIsStored) {
  std::string flag = kMainWindowFlagDefault;
  flag[121] = '2';
  LoadFrom("[MAIN_WINDOW]\r\nWindowFlag=" + flag + "\r\n");
  ASSERT_EQ(v().HelpMode, 2);
  EXPECT_EQ(v().HelpFile, v().ProgramDir + "ZELQ.HLP");
  // InitHelp changes the mode while the program runs. The saved digit must follow it, or the next
  // load would bring back the old choice; HelpFile is emptied along with it.
  InitHelp(1);
  EXPECT_EQ(Saved("MAIN_WINDOW", "WindowFlag")->at(121), '1');
  ASSERT_TRUE(v().LoadIniFile());
  EXPECT_EQ(v().HelpMode, 1);
  EXPECT_EQ(v().HelpFile, "");
}

TEST_F(SettingsTest, HelpHostIsASettingThatNamesNoneByDefault) {
  EXPECT_FALSE(v().LoadIniFile());
  EXPECT_EQ(v().HelpHost, "");
  // Without a host there is no address at all, not one that begins with the path.
  EXPECT_EQ(FaqUrl(161), "");
  LoadFrom("[MAIN_WINDOW]\r\nHelpHost=https://help.example/\r\n");
  // The slash that ends the host is not doubled in the address, and the setting itself is saved as
  // it was typed. Number 0 leads to the entry page, with no id at the end.
  EXPECT_EQ(FaqUrl(0), "https://help.example/faq2/usernavi.do?user=jravan&faq=faq01_velmor");
  EXPECT_EQ(Saved("MAIN_WINDOW", "HelpHost"), "https://help.example/");
}

}  // namespace
}  // namespace zelq
