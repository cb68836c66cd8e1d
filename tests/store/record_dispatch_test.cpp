/*
 * Sends records through the store's dispatch, one at a time, as lists, as a text and from files,
 * then checks the counts returned and reads the data back through the store's own readers. Sample
 * lines come from a generated season, or from small builders for kinds it lacks. Where nothing may
 * change, the data folder is snapshotted before and after a run and the two are compared byte for
 * byte. Several tests register the same lines repeatedly and rely on a copy as new as the stored
 * one still counting as registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "store/file_registration.h"
#include "store/vote_count_files.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Cuts at the first line end; a record without one comes back whole, because substr accepts npos
// as a length.
std::string Body(std::string_view record) {
  return std::string(record.substr(0, record.find("\r\n")));
}

// The first record of each kind of a small generated season, as lines.
const std::map<std::string, std::string>& SeasonLines() {
  static const std::map<std::string, std::string> lines = [] {
    std::map<std::string, std::string> m;
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    for (const devtools::JvDataFile& f : season.files) {
      // The outer test skips files of a kind already found; the inner one keeps the first record,
      // since the callback runs again for the later records of the same file.
      if (!m.count(f.kind)) devtools::ForEachRecord(f, [&](std::string_view r) {
          if (!m.count(f.kind)) m[f.kind] = Body(r);
        });
    }
    return m;
  }();
  return lines;
}

std::string Built(devtools::JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return Body(b.Take());
}

// Records of the kinds the season does not hold.
std::string O1Line() {
  devtools::JvRecordBuilder b("O1");
  b.Header('1', "20240105").SetRaceId("2024010606010111");
  return Built(b);
}
std::string RcLine() {
  devtools::JvRecordBuilder b("RC");
  // The racecourse in this race id is 06, which is why the test below looks for the record in
  // CourseRecordPath("06").
  b.Header('1', "20240101").Set("RecInfoKubun", 1).SetRaceId("2023122406050811")
      .Set("SyubetuCD", 13).Set("Kyori", 2500).Set("TrackCD", 10).Set("RecTime", 2297);
  return Built(b);
}
std::string HsLine() {
  devtools::JvRecordBuilder b("HS");
  // The sale is looked up later by the last eight digits of this number, 23104567, and by the sale
  // code as a number, 101.
  b.Header('1', "20240601").Set("KettoNum", "2023104567").Set("SaleCode", "000101")
      .Set("SaleName", SJ(u8"セレクトセール")).Set("FromDate", "20240708").Set("ToDate", "20240709")
      .Set("Barei", 0).Set("Price", 50000000);
  return Built(b);
}
std::string HyLine() {
  devtools::JvRecordBuilder b("HY");
  // GetUmaNameMeaning finds this record under 21104567, the number without its first two digits,
  // and returns the Origin text.
  b.Header('1', "20240601").Set("KettoNum", "2021104567").Set("Bamei", SJ(u8"ゼルクアロー"))
      .Set("Origin", SJ(u8"矢"));
  return Built(b);
}
std::string CsLine() {
  devtools::JvRecordBuilder b("CS");
  // These fields make up the key of the text file: date 20240101, racecourse 05, distance 2400 and
  // track 11 give 2024010105240011.
  b.Header('1', "20240101").Set("JyoCD", 5).Set("Kyori", 2400).Set("TrackCD", 11)
      .Set("KaishuDate", "20240101").Set("CourseEx", SJ(u8"東京芝2400m"));
  return Built(b);
}
std::string BtLine() {
  devtools::JvRecordBuilder b("BT");
  b.Header('1', "20240101").Set("HansyokuNum", "11000001").Set("KeitoName", SJ(u8"ゼルク"))
      .Set("KeitoEx", SJ(u8"系統の説明"));
  return Built(b);
}

// Every file under the data folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dataDir) {
  std::map<std::string, std::string> files;
  const fs::path root = SjisToPath(dataDir);
  // Iterating a folder that does not exist would throw; an empty map lets a snapshot be taken
  // before anything was stored.
  if (!fs::exists(root)) return files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    // Folders are left out, so a new empty folder does not count as a change.
    if (e.is_regular_file()) files[e.path().string()] = test::ReadAll(e.path());
  }
  return files;
}

// The files whose bytes differ between two snapshots (or that only one holds).
std::vector<std::string> Changed(const std::map<std::string, std::string>& a,
                                 const std::map<std::string, std::string>& b) {
  std::vector<std::string> changed;
  // Finds files that were changed or removed. The loop after it adds those that only b holds, so
  // no path is listed twice.
  for (const auto& [path, bytes] : a) {
    const auto it = b.find(path);
    if (it == b.end() || it->second != bytes) changed.push_back(path);
  }
  for (const auto& [path, bytes] : b) {
    if (!a.count(path)) changed.push_back(path);
  }
  return changed;
}

class RecordDispatchTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // at() throws for a kind the season does not hold, so those kinds have builder functions of
  // their own above.
  const std::string& Line(const char* kind) { return SeasonLines().at(kind); }
};

TEST_F(RecordDispatchTest, ResultsOnOneScale) {
  // The scale is 1 for a registered record, 0 for one that was refused and -1 for a kind the
  // dispatch has no writer for. A race that was newly stored gives 2, as later tests show. Rows
  // such as "WF" put in front of a UM body show that the two letters decide the -1, not the
  // content.
  struct Case {
    std::string record;
    int result;
  } cases[] = {
      {Line("UM") + "\r\n", 1},
      {Line("H1") + "\r\n", 1},
      {Line("BN"), 1},
      {Line("BR"), 1},
      {Line("HN"), 1},
      {Line("SK"), 1},
      {O1Line() + "\r\n", -1},
      {"O6" + O1Line().substr(2) + "\r\n", -1},
      {"WF" + Line("UM").substr(2), -1},  // stored by the data intake only
      {"TM" + Line("UM").substr(2), -1},
      {"JG" + Line("UM").substr(2), -1},
      {"HC" + Line("UM").substr(2), -1},
      {Line("YS"), -1},
      {"ZZ" + Line("UM").substr(2), -1},
      {"H", -1},
      {"", -1},
      {Line("H1").substr(0, 500), 0},  // a cut record its writer refuses
      {"RC" + std::string(600, ' '), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vlm().DispatchRecord(c.record), c.result) << c.record.substr(0, 20);
  }
}

TEST_F(RecordDispatchTest, MixedFileRegistersAndReadsBack) {
  const std::vector<std::string> lines = {
      Line("RA"), Line("SE"), Line("HR"), Line("UM"), Line("KS"), Line("CH"),
      Line("BN"), Line("BR"), Line("HN"), Line("SK"), Line("H1"), Line("H6"),
      O1Line(),   RcLine(),   HsLine(),   HyLine(),   CsLine(),   BtLine(),
  };
  // Eighteen lines go in, and the O1 line has no writer, which leaves 17.
  EXPECT_EQ(vlm().RegisterFromFile(lines), 17);
  EXPECT_FALSE(env_.progress().shown());

  std::string race;
  // The race id takes 16 bytes from offset 11 in RA, SE, HR and H1 lines alike, and
  // RaceIdToRaceKey turns it into the key the readers expect.
  const std::string raKey = RaceIdToRaceKey(Line("RA").substr(11, 16));
  EXPECT_TRUE(vlm().ReadJvRace(raKey, race));
  // Compares 27 bytes: the 11 before the race id and the 16 of the id itself.
  EXPECT_EQ(race.substr(0, 27), Line("RA").substr(0, 27));
  EXPECT_TRUE(vlm().ReadJvHai(RaceIdToRaceKey(Line("HR").substr(11, 16)), race));
  EXPECT_TRUE(vlm().ReadJvRaceUma(RaceIdToRaceKey(Line("SE").substr(11, 16)),
                                  StrToIntZ(Line("SE").substr(28, 2)), race));

  std::string text;
  // The horse's number starts at offset 11 with a four-digit year; its key drops the first two
  // digits, so it is the eight bytes from 13.
  EXPECT_TRUE(vlm().GetUmaRecordByCode(Line("UM").substr(13, 8), 0, text));
  const int kisi = StrToIntZ(Line("KS").substr(11, 5));
  EXPECT_TRUE(vlm().ReadKisiMaster(vlm().GetKisi(kisi), text));
  const int chok = StrToIntZ(Line("CH").substr(11, 5));
  EXPECT_TRUE(vlm().ReadChokMaster(vlm().GetChok(chok), text));
  EXPECT_NE(vlm().GetOwnerRecord(StrToIntZ(Line("BN").substr(11, 6))), "");
  EXPECT_NE(vlm().GetBreederRecord(StrToIntZ(Line("BR").substr(11, 6))), "");
  EXPECT_NE(vlm().GetHanshokuRecord(StrToIntZ(Line("HN").substr(11, 8)), Line("HN")[198] - '0'),
            "");
  EXPECT_NE(vlm().FindSankuRecord(Line("SK").substr(13, 8)), "");
  const std::string raceKey = RaceIdToRaceKey(Line("H1").substr(11, 16));
  // One buffer, sized by VoteGroupBytes for group 6, serves both reads. Only the success of the
  // reads is checked, not the votes.
  std::vector<char> votes(VoteGroupBytes(6));
  EXPECT_TRUE(vlm().ReadJvHyosu(raceKey, 1, votes));
  EXPECT_TRUE(vlm().ReadJvHyosu(raceKey, 6, votes));
  std::vector<std::string> records;
  ASSERT_TRUE(AppendFileToStrings(&records, CourseRecordPath("06"), false));
  // The file must hold exactly one record, cut to 499 bytes.
  EXPECT_EQ(records, std::vector<std::string>{RcLine().substr(0, 499)});
  EXPECT_FALSE(vlm().GetSaleRecord("23104567", 101, "20240708").empty());
  EXPECT_EQ(vlm().GetUmaNameMeaning("21104567", 0, ""), SJ(u8"矢"));
  EXPECT_TRUE(fs::exists(SjisToPath(CourseTextFilePath("2024010105240011"))));
  EXPECT_TRUE(fs::exists(SjisToPath(KeitoFilePath("11000001"))));
  // The jockey and trainer tables were reloaded with the new masters.
  EXPECT_EQ(vlm().FindKisi(kisi).KCRecNo, 0);
  EXPECT_EQ(vlm().FindChok(chok).KCRecNo, 0);
}

TEST_F(RecordDispatchTest, RegisteringTheSameFileTwiceStoresNothingNew) {
  const std::vector<std::string> lines = {Line("UM"), Line("KS"), Line("H1"), RcLine(),
                                          HsLine(),   HyLine()};
  // Must succeed in full, or the snapshot taken next would not hold all six records and the second
  // run could store something new.
  ASSERT_EQ(vlm().RegisterFromFile(lines), 6);
  const auto before = Snapshot(vlm().VelmorDir);
  EXPECT_EQ(vlm().RegisterFromFile(lines), 6);  // as new as the stored copies: still counted
  // The comparison is by content, so a file rewritten with the same bytes would not show up here.
  EXPECT_EQ(Changed(Snapshot(vlm().VelmorDir), before), std::vector<std::string>{});
  // A race whose stored copy is as new counts as registered, not as stored.
  ASSERT_EQ(vlm().DispatchRecord(Line("RA") + "\r\n"), 2);
  const auto withRace = Snapshot(vlm().VelmorDir);
  EXPECT_EQ(vlm().DispatchRecord(Line("RA") + "\r\n"), 1);
  EXPECT_EQ(Changed(Snapshot(vlm().VelmorDir), withRace), std::vector<std::string>{});
}

TEST_F(RecordDispatchTest, BadLinesAreSkippedAndTheRestRegistered) {
  std::string badBytes = Line("UM");
  // Puts bytes from 0x80 to 0xFF at every seventh place, for example 0x82 at 2 and 0x89 at 9.
  // Starting at 2 keeps the letters "UM", so the line still goes the way of a horse record and has
  // to be refused for its content.
  for (size_t i = 2; i < badBytes.size(); i += 7) badBytes[i] = static_cast<char>(0x80 + i % 128);
  // Offset 40 is not one the loop writes to (2, 9, ... 37, 44), so the NUL comes in addition to
  // the bad bytes.
  badBytes[40] = '\0';
  const std::vector<std::string> lines = {
      Line("KS").substr(0, 100),             // short
      "QQ" + Line("UM").substr(2),           // unknown kind
      badBytes,                              // bad bytes, NUL included
      std::string(3000, '\xff'),
      Line("UM"),
      HyLine(),
  };
  // Only the last two lines are sound. The good UM line follows its spoiled copy and must still be
  // stored.
  EXPECT_EQ(vlm().RegisterFromFile(lines), 2);
  std::string text;
  EXPECT_TRUE(vlm().GetUmaRecordByCode(Line("UM").substr(13, 8), 0, text));
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(RecordDispatchTest, MalformedRecordsAreRefusedCountedAndNeverReplaceAStoredRace) {
  // A race of 1999 (its key keeps "99") and the same race dated 9999, with
  // its racecourse as "X5", or one or two bytes short: all newer, none taken.
  devtools::JvRecordBuilder b("RA");
  b.Header('7', "19990110").SetRaceId("1999010905010111");
  const std::string stored = Built(b);
  ASSERT_EQ(vlm().DispatchRecord(stored), 2);
  vlm().CloseStoreFiles();
  const std::string raceKey = RaceIdToRaceKey("1999010905010111");
  std::string newer = stored;
  // A make date of 2024 is later than the stored 1999 one, so being older cannot be what keeps
  // these records out.
  newer.replace(3, 8, "20240110");
  std::string year9999 = newer, hexCourse = newer;
  // 9999 shortens to "99" just as 1999 does, so without the refusal this record would fall on the
  // stored race's key.
  year9999.replace(11, 4, "9999");
  hexCourse.replace(19, 2, "X5");
  // The views point into the local strings above, which outlive the call. The cast comes before
  // substr because std::string::substr would return a temporary and leave the view dangling.
  const std::vector<std::string_view> lines = {year9999, hexCourse,
                                               std::string_view(newer).substr(0, newer.size() - 1),
                                               std::string_view(newer).substr(0, newer.size() - 2)};
  const auto before = Snapshot(vlm().VelmorDir);
  // "bad.txt" is only the source name put in front of the log lines; the records come from the
  // list.
  const DispatchPart::LineRegistration r = vlm().RegisterRecordLines(lines, "bad.txt");
  EXPECT_EQ(r.lines, 4);
  EXPECT_EQ(r.registered, 0);
  EXPECT_EQ(r.refused, 4);
  EXPECT_EQ(r.failed, 0);
  // Asserted, not expected, because the lines below index into the log.
  ASSERT_EQ(r.log.size(), 4u);
  // 41 covers "bad.txt:1: " (11), "refused, " (9), the reason (19) and ": " (2); what follows is
  // not compared.
  EXPECT_EQ(r.log[0].substr(0, 41), "bad.txt:1: refused, malformed key field: ");
  EXPECT_EQ(r.log[2].substr(0, 44), "bad.txt:3: refused, shorter than its layout:");
  EXPECT_EQ(Changed(Snapshot(vlm().VelmorDir), before), std::vector<std::string>{});
  std::string race;
  ASSERT_TRUE(vlm().ReadJvRace(raceKey, race));
  // The race reads back with a line end although it was dispatched without one.
  EXPECT_EQ(race, stored + "\r\n");
  // The single-record dispatch refuses them the same way.
  EXPECT_EQ(vlm().DispatchRecord(year9999), 0);
}

// Lines split from a text hold no line ends and are checked as they stand;
// records of a list are cut at their first line end first. Both ways give
// the same results and refusals.
TEST_F(RecordDispatchTest, LinesOfATextAndRecordsOfAListAreCheckedAlike) {
  const std::string ra = SeasonLines().at("RA"), se = SeasonLines().at("SE");
  auto with = [](std::string body, size_t at, std::string_view bytes) { return body.replace(at, bytes.size(), bytes); };
  // Eleven records, of which the plain ra and se are sound; the other nine each have one fault,
  // listed in the order the reasons are expected below.
  const std::vector<std::string> records = {
      ra,
      with(ra, 11, "9999"),                    // race of year 9999
      ra.substr(0, ra.size() - 1),             // short
      with(ra, ra.size() / 2, std::string(1, '\0')),
      with(ra, 10, ":"),                       // make date of a byte after '9'
      with(ra, 3, "/"),                        // and before '0'
      with(ra, 7, "\xff"),
      with(ra, 7, "0001"),                     // make date of month 00
      with(ra, 9, "32"),                       // and of day 32
      with(se, 14, "\x80"),                    // race key's month
      se,
  };
  std::string text;
  std::vector<std::string> withEnds;
  for (const std::string& r : records) {
    text += r + "\r\n";
    withEnds.push_back(r + "\r\n");
  }
  // The views are taken once withEnds is complete, since push_back may move the strings it already
  // holds.
  const std::vector<std::string_view> list(withEnds.begin(), withEnds.end());
  const DispatchPart::LineRegistration fromText = vlm().RegisterRecordText(text, "f.txt");
  // Runs against the store the text run has just filled. The two sound records are stored by then
  // but count as registered again, so the totals can be equal; the same source name lets the logs
  // match too.
  const DispatchPart::LineRegistration fromList = vlm().RegisterRecordLines(list, "f.txt");
  EXPECT_EQ(fromText.lines, 11);
  EXPECT_EQ(fromText.registered, 2);
  EXPECT_EQ(fromText.refused, 9);
  EXPECT_EQ(fromList.registered, fromText.registered);
  EXPECT_EQ(fromList.refused, fromText.refused);
  EXPECT_EQ(fromList.log, fromText.log);
  ASSERT_EQ(fromText.log.size(), 9u);
  const char* reasons[] = {"malformed key field",    "shorter than its layout", "NUL byte in the record",
                           "malformed make date",    "malformed make date",     "malformed make date",
                           "malformed make date",    "malformed make date",     "malformed key field"};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_NE(fromText.log[i].find(std::string("refused, ") + reasons[i] + ": "), std::string::npos)
        << fromText.log[i];
  }
}

// However the lines come, an editor's byte order mark before the first is
// passed over, and lines no writer takes are counted by their kind.
TEST_F(RecordDispatchTest, AByteOrderMarkIsPassedOverAndUnreadLinesAreCountedByKind) {
  // The mark is three bytes ahead of "UM"; if it were not passed over, the kind would be read from
  // the mark. The WF line is far too short for a real record, yet it is expected among the unread,
  // not the refused.
  const std::string lines[] = {"\xEF\xBB\xBF" + Line("UM"), O1Line(), "WF" + std::string(40, '0'),
                               "ZZ unknown", Line("KS")};
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  const fs::path file = env_.dir() / "marked.txt";
  test::WriteAll(file, text);
  const std::vector<std::string_view> list(std::begin(lines), std::end(lines));
  const std::map<std::string, int> unread = {{"O1", 1}, {"WF", 1}, {"ZZ", 1}};
  // The four runs happen in the order written and share one store, so the later three meet records
  // already stored and must still report the same counts.
  const struct {
    const char* way;
    DispatchPart::LineRegistration r;
  } ways[] = {
      {"file", vlm().RegisterRecordFile(PathToSjis(file))},
      {"file, counted first", vlm().RegisterRecordFile(PathToSjis(file), [](int) {})},
      {"text", vlm().RegisterRecordText(text, "marked")},
      {"list", vlm().RegisterRecordLines(list, "")},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    // The five lines are fully accounted for: two registered and three unread, one for each kind
    // in the map.
    EXPECT_EQ(w.r.lines, 5);
    EXPECT_EQ(w.r.registered, 2);
    EXPECT_EQ(w.r.refused, 0);
    EXPECT_EQ(w.r.failed, 0);
    EXPECT_EQ(w.r.unreadByKind, unread);
  }
}

TEST_F(RecordDispatchTest, HillTrainingFileGoesToTheBatchWriter) {
  devtools::JvRecordBuilder b("HC");
  b.Header('1', "20240110").Set("TresenKubun", 1).Set("ChokyoDate", "20240110")
      .Set("ChokyoTime", 700).Set("KettoNum", "2021104567");
  const std::string hc = Built(b);
  // The result is 0 although both lines are stored: what the batch writer takes is not part of
  // this count.
  EXPECT_EQ(vlm().RegisterFromFile({hc, hc}), 0);
  std::vector<std::string> stored;
  ASSERT_TRUE(AppendFileToStrings(&stored, HanroFilePath("20240110", '1'), false));
  // The two lines are identical and both are kept; the file is found by the training date and the
  // TresenKubun digit.
  EXPECT_EQ(stored.size(), 2u);
  EXPECT_EQ(vlm().RegisterFromFile({}), 0);
}

// The tables are rebuilt after a run that stored a KS record, and only then.
TEST_F(RecordDispatchTest, JockeyTablesFollowTheRun) {
  const int kisi = StrToIntZ(Line("KS").substr(11, 5));
  // The second line is cut to 50 bytes and refused, so one stored KS record is enough for the
  // rebuild even when a bad one follows it.
  ASSERT_EQ(vlm().RegisterFromFile({Line("KS"), Line("KS").substr(0, 50)}), 1);
  EXPECT_EQ(vlm().FindKisi(kisi).KCRecNo, 0);  // the last KS line was refused
  EXPECT_TRUE(fs::exists(SjisToPath(vlm().VelmorDir + "KISI.DAT")));
  // Emptied by hand so that a rebuild during the next run would be noticed; a run with only a UM
  // line must leave it empty.
  vlm().FreeKisiTable();
  ASSERT_EQ(vlm().RegisterFromFile({Line("UM")}), 1);
  EXPECT_TRUE(vlm().KisiTable.empty());
}

TEST_F(RecordDispatchTest, RegisterTextFileShowsItsMessages) {
  const fs::path file = env_.dir() / "records.txt";
  test::WriteAll(file, Line("UM") + "\r\n" + O1Line() + "\r\n" + HyLine() + "\r\n");
  const std::string name = PathToSjis(file);
  EXPECT_EQ(RegisterTextFile(name), 2);
  // Held by reference, so messages shown by the later calls appear in it as well.
  const auto& texts = env_.messenger().texts();
  ASSERT_EQ(texts.size(), 2u);
  // The opening message counts all lines of the file, 3, while the closing one counts the 2
  // registered and names the kind that was not read.
  EXPECT_EQ(texts[0], SJ(u8"ファイル:") + name + SJ(u8"の登録を開始します[ 3 件]."));
  EXPECT_EQ(texts[1], SJ(u8"2 件のデータを登録しました\r\n種別 O1 の 1 行は読み込みませんでした"));
  test::WriteAll(file, "");
  // An empty file still shows both messages, with zero counts and no line about unread kinds.
  EXPECT_EQ(RegisterTextFile(name), 0);
  EXPECT_EQ(texts.back(), SJ(u8"0 件のデータを登録しました"));
  EXPECT_EQ(texts[texts.size() - 2], SJ(u8"ファイル:") + name + SJ(u8"の登録を開始します[ 0 件]."));
  // -1 sets a file that cannot be opened apart from an empty one, which gives 0.
  EXPECT_EQ(RegisterTextFile(name + "x"), -1);
  EXPECT_EQ(texts.back(), SJ(u8"ファイル[") + name + SJ(u8"x]が開けません"));
  EXPECT_EQ(RegisterFileDialogTitle(), SJ(u8"ソースファイルの指定"));
}

TEST_F(RecordDispatchTest, AFileFailingWhileReadCountsTheRestAsFailedAndResumesLater) {
  const fs::path file = env_.dir() / "records.txt";
  const std::string first = Line("UM");
  test::WriteAll(file, first + "\r\n" + Line("KS") + "\r\n" + HyLine() + "\r\n");
  const std::string name = PathToSjis(file);
  const auto size = static_cast<int64_t>(fs::file_size(file));
  // Each run gets past the first line and then fails. Counted first (the
  // start message), the file is read whole once and the lines left are
  // known; read in one pass, only the line that failed is.
  const struct {
    bool counted;
    int64_t budget;
    int lines, failed;
  } cases[] = {{true, size + static_cast<int64_t>(first.size()) + 5, 3, 2},
               {false, static_cast<int64_t>(first.size()) + 5, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counted ? "counted" : "one pass");
    test::FaultyFileSystem faulty;
    faulty.budgetedReads = "records.txt";
    faulty.readBudget = c.budget;
    vlm().set_files(&faulty);
    // Stays -1 if the callback is never called, which is what the one-pass run must show.
    int heard = -1;
    const auto r = c.counted ? vlm().RegisterRecordFile(name, [&](int n) { heard = n; })
                             : vlm().RegisterRecordFile(name);
    // The store was given the address of a local of this loop pass, so it has to let go of it
    // before the pass ends.
    vlm().set_files(nullptr);
    EXPECT_EQ(heard, c.counted ? 3 : -1);
    EXPECT_TRUE(r.unreadable);
    EXPECT_EQ(r.lines, c.lines);
    EXPECT_EQ(r.registered, 1);
    EXPECT_EQ(r.failed, c.failed);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.front(), name + ":2: the file could not be read from this line on");

    // Read again whole, the run goes on after the line that was stored.
    const auto again = vlm().RegisterRecordFile(name);
    EXPECT_FALSE(again.unreadable);
    EXPECT_EQ(again.lines, 3);
    EXPECT_EQ(again.registered, 3);
    EXPECT_EQ(again.failed, 0);
    ASSERT_FALSE(again.log.empty());
    EXPECT_EQ(again.log.front(), name + ":1: resumed after this line");
  }

  const auto missing = vlm().RegisterRecordFile(name + "x");
  EXPECT_TRUE(missing.unreadable);
  EXPECT_EQ(missing.lines, 0);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイル[") + name + SJ(u8"x]が開けません"));
}

}  // namespace
}  // namespace zelq
