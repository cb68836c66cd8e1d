/*
 * Runs the INI parser and writer through parse, read, edit, serialize and save, comparing whole
 * texts so that an unwanted change to another line shows. One hand-made text feeds most of the
 * tests, and its odd lines are the cases under test. Reads go through Get, which tells an absent
 * key from an empty one, or through typed readers with a fallback. The last test uses real files
 * in a temporary folder with a file system that can be told to fail.
 */
#include "app/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::TempDir;
using test::WriteAll;

// Each odd line has a reader in the tests below: padded names, double and single quotes, a line
// without an equals sign, a commented key, a repeated key and a Shift_JIS section. Changing a line
// can shift the expected values and the edits made by position.
std::string Fixture() {
  return "; made by hand\r\n"
         "[MAIN_WINDOW]\r\n"
         "WindowFlag=1100\r\n"
         "  Spaced Key  =  spaced value  \r\n"
         "Quoted=\"00    \"\r\n"
         "Single='x'\r\n"
         "no equals sign here\r\n"
         ";Commented=1\r\n"
         "Dup=first\r\n"
         "Dup=second\r\n"
         "\r\n"
         "[" + SJ(u8"未知の節") + "]\r\n"
         "Name=" + SJ(u8"勝負見送注意ﾁｪｯｸ") + "\r\n"
         "\r\n"
         "[Numbers]\r\n"
         "Dec=12\r\nHex=$FF\r\nHex2=0x10\r\nNeg=-5\r\nZero=0\r\nZeroHex=$00000000\r\n"
         "Bad=12a\r\nEmpty=\r\n";
}

TEST(IniFile, SerializesWhatItParsedByteForByte) {
  const std::string bytes = Fixture();
  EXPECT_EQ(IniFile::Parse(bytes).Serialize(), bytes);
  // A file with LF line ends is read the same and written with CR LF.
  EXPECT_EQ(IniFile::Parse("[A]\nk=v\n").Serialize(), "[A]\r\nk=v\r\n");
  // CR alone ends a line as well: the file is read as lines, never as one
  // line that a save would write again beside the keys.
  IniFile cr = IniFile::Parse("[A]\rk=v\r[B]\rn=1\r");
  EXPECT_EQ(cr.ReadString("A", "k", ""), "v");
  EXPECT_EQ(cr.ReadString("B", "n", ""), "1");
  // Rewriting one value shows that the CR-only lines were split: the old k=v must be gone, not
  // kept beside the new line.
  cr.WriteString("A", "k", "w");
  EXPECT_EQ(cr.Serialize(), "[A]\r\nk=w\r\n[B]\r\nn=1\r\n");
}

TEST(IniFile, ReadsValuesAsTheSystemReadsThem) {
  const IniFile ini = IniFile::Parse(Fixture());
  // An absent key or section gives nullopt, while "Empty=" gives an empty string. Of two equal
  // keys the first wins, and one pair of quotes is taken off, which keeps the trailing spaces in
  // "00    ".
  struct Case { const char* section; const char* key; std::optional<std::string> value; };
  const Case cases[] = {
      {"MAIN_WINDOW", "WindowFlag", "1100"},
      {"main_window", "windowflag", "1100"},  // names ignore ASCII case
      {"MAIN_WINDOW", "Spaced Key", "spaced value"},
      {"MAIN_WINDOW", "Quoted", "00    "},
      {"MAIN_WINDOW", "Single", "x"},
      {"MAIN_WINDOW", "Dup", "first"},
      {"MAIN_WINDOW", "Commented", std::nullopt},
      {"MAIN_WINDOW", "Missing", std::nullopt},
      {"NoSuchSection", "WindowFlag", std::nullopt},
      {"Numbers", "Empty", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ini.Get(c.section, c.key), c.value) << c.key;
  EXPECT_EQ(ini.Get(SJ(u8"未知の節"), "Name"), SJ(u8"勝負見送注意ﾁｪｯｸ"));
}

TEST(IniFile, ReadsIntegersWithTheirFallback) {
  const IniFile ini = IniFile::Parse(Fixture());
  struct Case { const char* key; int value; };
  // "$FF" and "0x10" are both hexadecimal, giving 255 and 16. "12a" gives the fallback and not 12,
  // so a number counts only when the whole text is one; an empty value falls back too.
  const Case cases[] = {{"Dec", 12}, {"Hex", 255},    {"Hex2", 16},   {"Neg", -5},    {"Zero", 0},
                        {"ZeroHex", 0}, {"Bad", -1}, {"Empty", -1}, {"Missing", -1}};
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("Numbers", c.key, -1), c.value) << c.key;
}

TEST(IniFile, WritingTouchesOnlyTheKeyWritten) {
  IniFile ini = IniFile::Parse(Fixture());
  ini.WriteString("MAIN_WINDOW", "Spaced Key", "spaced value");  // equal: line kept as it is
  EXPECT_EQ(ini.Serialize(), Fixture());

  // The section is found despite its lower case, and its header keeps the spelling it has in the
  // file.
  ini.WriteString("main_window", "WindowFlag", "1111");
  ini.WriteString("MAIN_WINDOW", "NewKey", "new");
  ini.WriteString("NEW_SECTION", "Key", "v");
  std::string expected = Fixture();
  // "WindowFlag=1100" is 15 characters long, and "Dup=second" with its CR LF is 12, so the
  // insertion below lands at the start of the next line.
  expected.replace(expected.find("WindowFlag=1100"), 15, "WindowFlag=1111");
  // The new key follows the last line of its section, ahead of the blank line.
  expected.insert(expected.find("Dup=second\r\n") + 12, "NewKey=new\r\n");
  // A new section goes to the end of the file, set off by a blank line.
  expected += "\r\n[NEW_SECTION]\r\nKey=v\r\n";
  EXPECT_EQ(ini.Serialize(), expected);
}

TEST(IniFile, ValuesThatWouldNotReadBackAreQuotedAndNoValueAddsALine) {
  IniFile ini;
  ini.WriteString("MARK", "RaceMarkTemp", "00    ");
  // Reading strips one pair of quotes, so a value that has its own gets a second pair: "a" is
  // stored as ""a"" and comes back with its quotes.
  ini.WriteString("MARK", "Quoted", "\"a\"");
  // Each CR and each LF is written as one space, so the section header inside this value stays
  // part of the value and opens no section.
  ini.WriteString("MARK", "Inject", "x\r\n[MAIN_WINDOW]\r\nWindowFlag=0");
  const IniFile back = IniFile::Parse(ini.Serialize());
  EXPECT_EQ(back.Get("MARK", "RaceMarkTemp"), "00    ");
  EXPECT_EQ(back.Get("MARK", "Quoted"), "\"a\"");
  EXPECT_FALSE(back.HasSection("MAIN_WINDOW"));
  EXPECT_EQ(ini.Serialize(), "[MARK]\r\nRaceMarkTemp=\"00    \"\r\nQuoted=\"\"a\"\"\r\n"
                             "Inject=x  [MAIN_WINDOW]  WindowFlag=0\r\n");
}

TEST(IniFile, DeletesAKey) {
  IniFile ini = IniFile::Parse("[A]\r\nx=1\r\ny=2\r\n");
  // Section and key are both given in the wrong case and still match; deleting a key that isn't
  // there changes nothing.
  ini.DeleteKey("a", "X");
  ini.DeleteKey("A", "missing");
  EXPECT_EQ(ini.Serialize(), "[A]\r\ny=2\r\n");
}

TEST(IniFile, SaveReplacesTheFileAndAFailedSaveLeavesTheOldOneWhole) {
  TempDir dir;
  const auto path = dir / "ZELQ.INI";
  test::FaultyFileSystem fs;
  IniFile missing;
  EXPECT_FALSE(missing.Load(fs, path));
  EXPECT_TRUE(missing.empty());

  WriteAll(path, Fixture());
  IniFile ini;
  ASSERT_TRUE(ini.Load(fs, path));
  ini.WriteString("MAIN_WINDOW", "WindowFlag", "0000");
  ASSERT_TRUE(ini.Save(fs, path).ok());
  EXPECT_EQ(ReadAll(path), ini.Serialize());

  const std::string before = ReadAll(path);
  ini.WriteString("MAIN_WINDOW", "WindowFlag", "9999");
  // A hundred bytes is less than the text to be written, so the write stops partway. The old file
  // must still be whole, which rules out writing over it in place.
  fs.writeBudget = 100;  // the disk fills in the middle of the file
  EXPECT_EQ(ini.Save(fs, path).error, IoError::kNoSpace);
  EXPECT_EQ(ReadAll(path), before);
  // The budget is lifted again so that the next failure comes from the rename and not from the
  // write.
  fs.writeBudget = -1;
  fs.refuseRename = true;
  EXPECT_FALSE(ini.Save(fs, path).ok());
  EXPECT_EQ(ReadAll(path), before);
  // Only the settings file may remain in the folder: a failed save leaves no partly written file
  // beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace zelq
