// The opponent list over the stored horse-data fixture: the slots of a
// finishing order, the caches of central, local and overseas runs, the cell
// colours and the CSV and HTML outputs.
#include "screens/horse/opponents/luma_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/date_texts.h"
#include "foundation/html_pieces.h"
#include "foundation/racecourse.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/horse/data/uma_data_screen.h"
#include "../data/uma_data_fixture.h"
#include "../data/uma_data_suite.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// LumaSlotsOf is tested alone, without a list or a stored race. It turns the runners' places and
// the field size into slots.
TEST(LumaSlotsTest, PlacesGoToTheirSlotsByTheRules) {
  struct Case {
    const char* what;
    std::vector<int> places;
    int field;
    // The slot expected for each runner, in the order of the places; 0 means that the runner is
    // left out.
    std::vector<int> slots;
  };
  std::vector<int> forty, fortySlots;
  for (int i = 1; i <= 40; ++i) forty.push_back(i), fortySlots.push_back(i);
  // A second runner with the same place takes the next free slot: with 1, 2, 3, 3, 5 the second 3
  // goes to slot 4. Runners without a place fill up from the bottom, so in a field of 16 the first
  // gets 16 and the next 15. If a placed runner holds the bottom slot they get none, even when, as
  // with places 1, 3, 0 in a field of 3, slot 2 is free. No slot lies beyond the field.
  const std::vector<Case> cases = {
      {"two without a place in 16",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0},
       16,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15}},
      {"dead heat for 3rd", {1, 2, 3, 3, 5}, 5, {1, 2, 3, 4, 5}},
      {"next free slot beyond the field", {1, 2, 2}, 2, {1, 2, 0}},
      {"a place beyond the field", {1, 5}, 3, {1, 0}},
      {"no place and the bottom slot taken", {1, 3, 0}, 3, {1, 3, 0}},
      {"forty runners", forty, 40, fortySlots},
      {"no field", {1}, 0, {0}},
  };
  for (const Case& c : cases) {
    std::vector<LumaRunner> runners;
    // Code and name are the same for all runners, since the places alone differ between the cases.
    for (int p : c.places) runners.push_back({p, "00000000", "x", 1});
    EXPECT_EQ(LumaSlotsOf(runners, c.field), c.slots) << c.what;
  }
}

class LumaListTest : public test::UmaDataSuite {
 protected:
  // The window flags are shared settings and one test changes them, so each test starts again from
  // the defaults.
  void SetUp() override {
    Shared().MainWindow.WindowFlag = FlagString(kMainWindowFlagDefault);
    TaisenbaSettings().WindowFlag = FlagString(kTaisenbaFlagDefault);
  }
  // Opens the horse through the data screen, then loads the runs into a copy. Each test gets a
  // horse of its own that it may alter before it opens a list.
  static O_UD HorseA() {
    test::QuietView view;
    UmaDataScreen s(view);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(s.OpenUma(test::kHorseA, root_));
    O_UD h = s.Horse();
    Vlm().LoadUmaRuns(h);
    return h;
  }
  // The column of the run on "yymmdd".
  static int ColumnOn(LumaList& list, const std::string& date6) {
    // The runs stand in columns 1 to RunCount(); column 0 holds the row titles. The 0 returned for
    // an unknown date is therefore no run.
    for (int c = 1; c <= list.RunCount(); ++c) {
      if (RunDate6(list.Run(c)) == date6) return c;
    }
    return 0;
  }
  static std::string NameAt(LumaList& list, int col, int place) {
    const LumaSlot* s = list.SlotAt(col, place);
    // "-" stands for a place without a slot, so it cannot be confused with a runner whose name is
    // empty.
    return s == nullptr ? std::string("-") : std::string(s->uma.UXName.view());
  }
  static const std::vector<std::string>& Said() { return env_->messenger().texts(); }
};

TEST_F(LumaListTest, CentralLocalAndOverseasRunsFillTheirSlots) {
  LumaList list;
  list.OpenForHorse(HorseA(), {});
  ASSERT_EQ(list.RunCount(), test::kRunsA);
  EXPECT_EQ(list.Caption(), SJ(u8"対戦馬一覧・ゼルクエース"));
  // The 16-runner race, the newest: A 3rd behind runners 2 and 3.
  ASSERT_EQ(RunDate6(list.Run(1)), "240505");
  EXPECT_EQ(NameAt(list, 1, 1), SJ(u8"ゼルクデンマ2"));
  EXPECT_EQ(NameAt(list, 1, 2), SJ(u8"ゼルクデンマ3"));
  EXPECT_EQ(NameAt(list, 1, 3), SJ(u8"ゼルクエース"));
  // A stands behind runners 2 and 3, so these two are one place above their number; by place 16
  // number and place agree.
  EXPECT_EQ(NameAt(list, 1, 16), SJ(u8"ゼルクデンマ16"));
  EXPECT_EQ(NameAt(list, 1, 17), "-");
  // The cache holds as many places as the race had runners, which is why place 17 above has no
  // slot.
  EXPECT_EQ(list.Cache(1).places.size(), 16u);
  // The dead heat for the win: the second winner in slot 2.
  const int heat = ColumnOn(list, "230410");
  // Stops here when the run is missing, as column 0 would then be read as if it were a run.
  ASSERT_GT(heat, 0);
  EXPECT_EQ(NameAt(list, heat, 1), SJ(u8"ゼルクエース"));
  EXPECT_EQ(NameAt(list, heat, 2), SJ(u8"ドウチャクボーイ"));
  // Scratched: no place, the bottom slot.
  const int scratched = ColumnOn(list, "230910");
  ASSERT_GT(scratched, 0);
  EXPECT_EQ(NameAt(list, scratched, 1), SJ(u8"ホカノウマ"));
  EXPECT_EQ(NameAt(list, scratched, 2), SJ(u8"ゼルクエース"));
  // Overseas: one runner, 5th; its slot would lie beyond a field of one.
  const int overseas = ColumnOn(list, "240406");
  ASSERT_GT(overseas, 0);
  // The race counts as loaded although its only slot is empty, unlike a race for which nothing
  // could be found.
  EXPECT_EQ(list.Cache(overseas).state, kLumaLoaded);
  EXPECT_EQ(NameAt(list, overseas, 1), "-");
  // Local: a field of one, 2nd: left out the same way.
  const int local = ColumnOn(list, "240305");
  ASSERT_GT(local, 0);
  EXPECT_EQ(list.Cache(local).state, kLumaLoaded);
  EXPECT_EQ(NameAt(list, local, 1), "-");
}

TEST_F(LumaListTest, ARunWithoutAStoredRaceOrAReadableCodeHasNoData) {
  O_UD h = HorseA();
  // Cutting the list to two runs also drops what closed it, so an end entry is appended below
  // after the changes.
  h.OURuns.resize(2);
  h.OURuns[0].OSJyoCD = "06";  // 中山, nothing stored on that day
  h.OURuns[1].OSJyoCD = "a1";  // neither a number nor a capital letter
  h.OURuns.push_back(MakeEndEntry());
  LumaList list;
  list.OpenForHorse(h, {});
  EXPECT_EQ(list.Cache(1).state, kLumaNoData);
  EXPECT_EQ(list.Cache(2).state, kLumaNoData);
  // Row 3 is the first place, as rows 0 to 2 hold the heading of the run. Without data it stays
  // empty.
  EXPECT_EQ(list.CellAt(1, 3).text, "");
}

TEST_F(LumaListTest, ColoursOfTheHorseTheHighlightTheCardAndCheckHorses) {
  LumaList list;
  // The card's horses are handed over as one string of 8-character codes without separators, here
  // runners 2 and 3. The first is made a std::string because two literals cannot be joined with +.
  list.OpenForHorse(HorseA(), std::string("20100101") + "20100102");
  const Color grid = static_cast<Color>(Shared().MainWindow.BackColor);
  // The row is always 2 plus the place, so the horse's own third place is row 5.
  EXPECT_EQ(list.CellAt(1, 2 + 3).back, vga::kYellow);  // the horse itself
  EXPECT_EQ(list.CellAt(1, 2 + 1).back, vga::kLime);    // card runner 2
  EXPECT_EQ(list.CellAt(1, 2 + 2).back, vga::kLime);    // card runner 3
  EXPECT_EQ(list.CellAt(1, 2 + 4).back, grid);
  EXPECT_EQ(list.CellAt(1, 2 + 4).fore, vga::kMaroon);
  // Highlighting: an opponent, then the horse itself, then off again.
  ASSERT_TRUE(list.ToggleHighlight("20100104"));
  // 20100104 is runner 5, who finished fifth. Red replaces the ordinary background.
  EXPECT_EQ(list.CellAt(1, 2 + 5).back, vga::kRed);
  EXPECT_EQ(list.CellAt(1, 2 + 5).fore, vga::kWhite);
  // Only one horse is highlighted at a time: choosing A gives runner 5 the grid colour back, and
  // red goes before A's own yellow.
  ASSERT_TRUE(list.ToggleHighlight(test::kHorseA));
  EXPECT_EQ(list.CellAt(1, 2 + 3).back, vga::kRed);
  EXPECT_EQ(list.CellAt(1, 2 + 5).back, grid);
  // The same code a second time switches the highlight off.
  ASSERT_TRUE(list.ToggleHighlight(test::kHorseA));
  EXPECT_EQ(list.CellAt(1, 2 + 3).back, vga::kYellow);
  // The message count is taken first, so the refusal below is shown to say exactly one thing.
  const size_t said = Said().size();
  EXPECT_FALSE(list.ToggleHighlight("A1234567"));
  ASSERT_EQ(Said().size(), said + 1);
  EXPECT_EQ(Said().back(), SJ(u8"馬データが登録されていない馬は指定できません"));
  // A check horse, seen from another horse's list: light aqua with the
  // highlight setting only, its badge either way.
  O_UD other = HorseA();
  // The runs stay those of A, but the list now belongs to runner 5, which makes A an opponent in
  // it.
  other.OUIndex.UXCode = "20100104";
  LumaList seen;
  seen.OpenForHorse(other, {});
  // Flag 25 is the highlight setting. Neither list is opened again after the changes, so the cells
  // must follow the setting and the check list when they are asked for.
  Shared().MainWindow.WindowFlag.Set(25, '0');
  ASSERT_TRUE(CheckHorses().AddCheckHorse(test::kHorseA, 0));
  EXPECT_EQ(seen.CellAt(1, 2 + 3).back, grid);
  EXPECT_FALSE(seen.CellAt(1, 2 + 3).box.empty());
  EXPECT_FALSE(list.NameLabelAqua());
  Shared().MainWindow.WindowFlag.Set(25, '1');
  EXPECT_EQ(seen.CellAt(1, 2 + 3).back, kLumaLightAqua);
  // In its own list the horse stays yellow; there the name label turns aqua instead.
  EXPECT_EQ(list.CellAt(1, 2 + 3).back, vga::kYellow);
  EXPECT_TRUE(list.NameLabelAqua());
  // The check list is shared, so the horse is taken out again for the tests that follow.
  CheckHorses().DeleteCheckHorse(test::kHorseA);
}

TEST_F(LumaListTest, HeadersOfARunAndOfAMissingRace) {
  LumaList list;
  O_UD h = HorseA();
  // The second run is marked as lacking its race before the list is opened; its heading must then
  // say so instead of giving the details.
  h.OURuns[1].OSStatus = kRunRaceMissing;
  list.OpenForHorse(h, {});
  EXPECT_EQ(list.CellAt(0, 3).text, SJ(u8"１着"));
  EXPECT_EQ(list.CellAt(0, 20).text, SJ(u8"18着"));
  EXPECT_TRUE(list.CellAt(0, 0).buttonFace);
  EXPECT_EQ(list.CellAt(1, 0).back, kLumaHeaderBack);
  EXPECT_EQ(list.CellAt(1, 0).text.substr(0, 8), "240505  ");
  // The last 10 bytes are four blanks, the number in two columns and the two double-byte
  // characters 走前: 4 + 2 + 4.
  EXPECT_EQ(list.CellAt(1, 2).text.substr(list.CellAt(1, 2).text.size() - 10),
            StrFormat("    %2d", 1) + SJ(u8"走前"));
  EXPECT_NE(list.CellAt(2, 1).text.find(SJ(u8"成績データ無し")), std::string::npos);
  EXPECT_EQ(list.CellAt(2, 2).text.substr(0, 9), std::string(9, ' '));
}

TEST_F(LumaListTest, AHorseWithoutRunsHasNoColumns) {
  test::QuietView view;
  UmaDataScreen s(view);
  ASSERT_TRUE(s.OpenUma(test::kHorseB, root_));
  LumaList list;
  list.OpenForHorse(s.Horse(), {});
  EXPECT_EQ(list.RunCount(), 0);
  // Without runs the CSV still has its title line.
  EXPECT_TRUE(list.OutputLines(kLumaCsv).size() == 1);
}

// Three runs of A made by hand: the 16-runner race, the dead heat and the
// overseas race.
O_UD ThreeRuns() {
  O_UD h;
  InitUmaIndexEntry(h.OUIndex, test::kHorseA, 0);
  h.OUIndex.UXName = SJ(u8"ゼルクエース");
  // Fills in the parts of a run that the list and its outputs read. The status is set to loaded by
  // hand, so LoadUmaRuns is not needed; the opponents still come from the stored races.
  const auto run = [](const char* jyo, const char* yy, char kai, char nichi, const char* mm,
                      const char* dd, const std::string& name, int kyori, uint8_t flags,
                      int field) {
    OS_UD r;
    r.OSJyoCD = jyo;
    r.OSYear = yy;
    r.OSKai = kai;
    r.OSNichi = nichi;
    r.OSRaceNum = "11";
    r.OSUmaban = "01";
    r.OSMonth = mm;
    r.OSDay = dd;
    r.OSStatus = kRunLoaded;
    r.OSRaceName = name;
    r.OSKyori = static_cast<uint16_t>(kyori);
    r.OSCourseFlags = flags;
    r.OSBaba = 1;
    r.OSSyussoTosu = static_cast<uint8_t>(field);
    return r;
  };
  // Date and place match races of the stored fixture. The order here is kept and gives the 走前
  // number: the overseas run of 2024 stays third although it is later than the second.
  h.OURuns.push_back(run("04", "24", '1', '1', "05", "05", SJ(u8"ゼルク直線"), 1000, 0, 16));
  h.OURuns.push_back(run("05", "23", '1', '4', "04", "10", SJ(u8"ゼルク特別"), 1600, 0, 2));
  h.OURuns.push_back(run("A5", "24", '0', '0', "04", "06", SJ(u8"海外&<G1>"), 2000, 0, 1));
  // The outputs show this mark as MARK, without its first two characters.
  h.OURuns[0].OSRaceMark[0] = "1AMARK";
  // The end entry closes the list and is not counted as a run: the outputs have three.
  h.OURuns.push_back(MakeEndEntry());
  return h;
}

TEST_F(LumaListTest, CsvOfThreeRunsEqualsItsFixture) {
  LumaList list;
  list.OpenForHorse(ThreeRuns(), {});
  std::string head = SJ(u8"走前,レースID,場所,レース名,トラック,距離,馬場状態,レース印1,頭数");
  for (int n = 1; n <= 18; ++n) head += StrFormat(",%d", n) + SJ(u8"着");
  // The race ID joins year, month and day, place, meeting, day of the meeting, race and horse
  // number: 2024 0505 04 01 01 11 01. Meeting and day are single characters in the run and become
  // two digits here.
  std::string one =
      SJ(u8"1,202405050401011101,新潟,ゼルク直線,芝,1000,良,MARK,16,ゼルクデンマ2,ゼルクデンマ3,"
         u8"ゼルクエース");
  for (int n = 4; n <= 16; ++n) one += "," + SJ(u8"ゼルクデンマ") + std::to_string(n);
  // 16 of the 18 places are filled; the two commas stand for the empty places 17 and 18.
  one += ",,";
  const std::string two =
      SJ(u8"2,202304100501041101,東京,ゼルク特別,芝,1600,良,,2,ゼルクエース,ドウチャクボーイ") +
      std::string(16, ',');
  // The only runner came fifth in a field of one and is left out, so all 18 places are empty. The
  // CSV keeps &, < and > as they are, unlike the HTML.
  const std::string three = SJ(u8"3,20240406A500001101,") + PlaceCodeName("A5") +
                            SJ(u8",海外&<G1>,芝,2000,良,,1") + std::string(18, ',');
  const std::vector<std::string> want = {head, one, two, three};
  EXPECT_EQ(list.OutputLines(kLumaCsv), want);
}

TEST_F(LumaListTest, HtmlOfThreeRunsEqualsItsFixture) {
  LumaList list;
  list.OpenForHorse(ThreeRuns(), std::string("20100102"));
  ASSERT_TRUE(list.ToggleHighlight("20100101"));
  const std::vector<std::string> lines = list.OutputLines(kLumaHtml);
  // Page head, table tag, title row, three runs and the footer.
  ASSERT_EQ(lines.size(), 7u);
  // A page of its own: the head names the code page and the list's caption.
  EXPECT_EQ(lines[0], HtmlHeader(SJ(u8"対戦馬一覧・ゼルクエース")));
  EXPECT_TRUE(lines[0].starts_with("<HTML><HEAD>\r\n")) << lines[0];
  EXPECT_NE(lines[0].find("charset=shift_jis"), std::string::npos);
  EXPECT_NE(lines[0].find(SJ(u8"<TITLE>対戦馬一覧・ゼルクエース</TITLE>")), std::string::npos);
  EXPECT_EQ(lines[1], HtmlTableTag());
  std::string title = SJ(
      u8"<TR BGCOLOR=\"silver\"><TH>走前</TH><TH>日付</TH><TH>開催</TH><TH>R</TH><TH>レース名</TH>"
      u8"<TH>コース</TH><TH>馬場状態</TH><TH>レース印1</TH>");
  for (int n = 1; n <= 18; ++n) title += StrFormat("<TH>%d", n) + SJ(u8"着</TH>");
  EXPECT_EQ(lines[2], title + "</TR>");
  // An empty place is a cell with one full-width blank, not a cell without content.
  const std::string blank = SJ(u8"<TD>　</TD>");
  // The dead heat: A on yellow, the other winner plain, 16 empty places.
  std::string two = SJ(u8"<TR><TD> 2走前</TD><TD>") + DateToStyleText("230410") +
                    SJ(u8"</TD><TD>1東京4</TD>") + "<TD>11R</TD>" + SJ(u8"<TD>ゼルク特別</TD>") +
                    "<TD><FONT COLOR=\"" + HtmlColorText(SurfaceColor(0)) +
                    SJ(u8"\">芝1600</FONT></TD><TD>良</TD>") + blank +
                    SJ(u8"<TD BGCOLOR=\"yellow\">ゼルクエース</TD><TD>ドウチャクボーイ</TD>");
  // Places 3 to 18 are the 16 empty cells after the two winners.
  for (int n = 3; n <= 18; ++n) two += blank;
  EXPECT_EQ(lines[4], two + "</TR>");
  // The 16-runner race: the highlighted runner 2 white on red, the card runner 3 lime.
  EXPECT_NE(
      lines[3].find(SJ(u8"<TD BGCOLOR=\"red\"><FONT COLOR=\"white\">ゼルクデンマ2</FONT></TD>")),
      std::string::npos);
  EXPECT_NE(lines[3].find(SJ(u8"<TD BGCOLOR=\"lime\">ゼルクデンマ3</TD>")), std::string::npos);
  // Data text is escaped.
  EXPECT_NE(lines[5].find(SJ(u8"<TD>海外&amp;&lt;G1&gt;</TD>")), std::string::npos);
  EXPECT_EQ(lines[6], HtmlFooter());
}

}  // namespace
}  // namespace zelq
