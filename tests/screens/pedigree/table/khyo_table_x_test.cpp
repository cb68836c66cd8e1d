// The nine-generation pedigree table over breeding records registered
// through the store: the relation texts, both passes of the cross marks, the
// cross list (texts, shares, caption, order, the limit of 500), the
// highlight list, the text list and the tab-separated copy, the bounds of
// the fill and the name of an unnamed foal.
#include "screens/pedigree/table/khyo_table_x.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

class KettoTableXTest : public test::StoreFixture {
 protected:
  void Hn(int number, int sex, const std::string& name, int sire = 0, int dam = 0,
          int year = 2000) {
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({number, sex, name, year, sire, dam})));
  }
  // Registers a pedigree whose given slots hold the given horses (without
  // parents of their own) and whose slots on the way to them hold horses of
  // their own, numbered `base` + slot; returns the subject's number.
  int Pedigree(int base, const std::map<int, int>& at, bool named = true,
               const std::string& subjectName = "") {
    std::map<int, int> number;  // slot -> breeding number
    for (const auto& [slot, horse] : at) {
      number[slot] = horse;
      for (int s = slot; s > 0;) {
        s = (s - 1) / 2;
        if (number.count(s) == 0) number[s] = base + s;
      }
    }
    std::map<int, bool> done;
    for (const auto& [slot, horse] : number) {
      if (done[horse]) continue;
      done[horse] = true;
      const bool given = at.count(slot) != 0;
      auto parent = [&](int p) { return !given && number.count(p) ? number[p] : 0; };
      std::string name = given && !named ? std::string() : "H" + std::to_string(horse);
      if (slot == 0 && !subjectName.empty()) name = subjectName;
      Hn(horse, slot == 0 || slot % 2 == 1 ? 1 : 2, name, parent(2 * slot + 1),
         parent(2 * slot + 2));
    }
    return base;
  }
  static std::string Num(int n) { return StrFormat("%8.8d", n); }
};

TEST_F(KettoTableXTest, RelationTexts) {
  const struct {
    int slot;
    const char8_t* text;
  } cases[] = {{0, u8"本馬"},
               {1, u8"父"},
               {3, u8"父の父"},
               {4, u8"父の母"},
               {5, u8"母の父"},
               {7, u8"父の父の父"},
               {1022, u8"母の母の母の母の母の母の母の母の母"}};
  for (const auto& c : cases) EXPECT_EQ(RelationText(c.slot), detail::SjisFromU8(c.text)) << c.slot;
  EXPECT_EQ(SlotSex(0, 2), 2);
  EXPECT_EQ(SlotSex(9, 2), 1);
  EXPECT_EQ(SlotSex(10, 1), 2);
}

TEST_F(KettoTableXTest, AStallionOnBothSidesAndHisParents) {
  // X (800) is the sire's sire and the dam's sire; his parents 801 and 802.
  Hn(801, 1, "XF");
  Hn(802, 2, "XM");
  Hn(800, 1, "X", 801, 802);
  Hn(811, 1, "A", 800);
  Hn(812, 2, "B", 800);
  Hn(810, 1, "S", 811, 812);
  KettoTableX t;
  t.OpenHanshoku(Num(810), 1);
  EXPECT_EQ(t.slot(3).name, "X");
  EXPECT_EQ(t.slot(3).crossNo, 10001);
  EXPECT_EQ(t.slot(5).crossNo, 10001);
  EXPECT_EQ(t.slot(7).crossNo, 2);  // his sire, through the same child
  EXPECT_EQ(t.slot(11).crossNo, 2);
  EXPECT_EQ(t.slot(8).crossNo, 3);
  EXPECT_EQ(t.slot(12).crossNo, 3);
  ASSERT_EQ(t.crossList.size(), 3u);
  EXPECT_EQ(t.crossList[0].name, "X");
  EXPECT_EQ(t.crossList[0].crossText, "2 x 2");
  EXPECT_EQ(t.crossList[0].thisCross, 1);
  EXPECT_EQ(t.crossList[0].blood, 500000);
  EXPECT_EQ(t.crossList[1].thisCross, 0);
  // A step back loads the earlier table with its crosses again.
  t.OpenHanshoku(Num(811), 1);
  EXPECT_TRUE(t.crossList.empty());
  t.Reload(t.TakeBackStep());
  EXPECT_EQ(t.slot(0).name, "S");
  EXPECT_EQ(t.crossList.size(), 3u);
  EXPECT_EQ(t.history,
            "11"
            "00" +
                Num(810));
}

TEST_F(KettoTableXTest, CrossTextsAndShares) {
  const struct {
    std::map<int, int> at;  // slot -> the repeated horse
    const char8_t* text;
    const char* share;
    bool thisCross;
  } cases[] = {
      {{{15, 9001}, {33, 9001}}, u8"4+5 (父方)", "  9.38", false},
      {{{31, 9002}, {65, 9002}, {23, 9002}}, u8"5+6 x 4", " 10.94", true},
      {{{15, 9003}, {33, 9003}, {23, 9003}}, u8"4+5 x 4", " 15.63", true},
      {{{24, 9004}, {26, 9004}}, u8"4+4 (母方)", " 12.50", false},
  };
  int base = 1000;
  for (const auto& c : cases) {
    KettoTableX t;
    t.OpenHanshoku(Num(Pedigree(base, c.at)), 1);
    base += 1000;
    ASSERT_EQ(t.crossList.size(), 1u) << c.share;
    const TCrossList& r = t.crossList[0];
    EXPECT_EQ(r.crossText, detail::SjisFromU8(c.text));
    EXPECT_EQ(BloodShareText(r.blood), c.share) << r.blood;
    EXPECT_EQ(r.thisCross != 0, c.thisCross) << c.share;
    EXPECT_EQ(r.slot, c.at.rbegin()->first);
  }
  // One eighth, and the halves of the fourth decimal away from zero.
  EXPECT_EQ(BloodShareText(125000), " 12.50");
  EXPECT_EQ(BloodShareText(156250), " 15.63");
  EXPECT_EQ(BloodShareText(1000000), "100.00");
}

TEST_F(KettoTableXTest, CaptionsWithoutRepeatsAndAmongMalesOnly) {
  KettoTableX none;
  none.OpenHanshoku(Num(Pedigree(1000, {{15, 0 + 1015}, {24, 1024}})), 1);
  EXPECT_TRUE(none.crossList.empty());
  EXPECT_EQ(none.CrossListCaption(), SJ(u8"９代内 クロス馬リスト( 0 件)"));
  // Three stallions and a mare repeated.
  const int s = Pedigree(2000, {{15, 2901},
                                {23, 2901},
                                {17, 2902},
                                {25, 2902},
                                {19, 2903},
                                {27, 2903},
                                {16, 2904},
                                {24, 2904}});
  for (bool males : {false, true}) {
    KettoTableX t;
    t.malesOnly = males;
    t.OpenHanshoku(Num(s), 1);
    EXPECT_EQ(t.crossList.size(), males ? 3u : 4u);
    EXPECT_EQ(t.slot(16).crossNo == 0, males);
    EXPECT_EQ(t.slot(24).crossNo == 0, males);
    if (males) EXPECT_EQ(t.CrossListCaption(), SJ(u8"９代内 クロス馬リスト(牡限定 3 件)"));
  }
}

TEST_F(KettoTableXTest, ARepeatWithoutANameShowsItsNumber) {
  KettoTableX t;
  t.OpenHanshoku(Num(Pedigree(1000, {{15, 1900}, {23, 1900}}, false)), 1);
  ASSERT_EQ(t.crossList.size(), 1u);
  EXPECT_EQ(t.crossList[0].name, "(00001900)");
  bool listed = false;
  for (const HighlightItem& h : t.highlightList) {
    if (h.object == 1900) listed = h.text.starts_with(" (00001900)");
  }
  EXPECT_TRUE(listed);
}

TEST_F(KettoTableXTest, MoreThan500RepeatsList500) {
  // The sire and the dam have the same sire X and the same dam Y, each with
  // eight full generations behind: 510 repeated ancestors.
  int next = 20000;
  std::function<int(int, int)> tree = [&](int sex, int depth) {
    const int number = next++;
    const int sire = depth > 1 ? tree(1, depth - 1) : 0;
    const int dam = depth > 1 ? tree(2, depth - 1) : 0;
    Hn(number, sex, "T" + std::to_string(number), sire, dam);
    return number;
  };
  const int x = tree(1, 8), y = tree(2, 8);
  Hn(30001, 1, "A", x, y);
  Hn(30002, 2, "B", x, y);
  Hn(30000, 1, "S", 30001, 30002);
  KettoTableX t;
  t.OpenHanshoku(Num(30000), 1);
  EXPECT_EQ(t.slot(1022).name.empty(), false);
  EXPECT_EQ(t.crossList.size(), 500u);
  // Only X and Y repeat between the sides themselves.
  int own = 0;
  for (const TCrossList& r : t.crossList) own += r.thisCross;
  EXPECT_EQ(own, 2);
}

TEST_F(KettoTableXTest, TheNameSortGroupsByCheckTypeFirst) {
  const int s = Pedigree(1000, {{15, 1901}, {23, 1901}, {17, 1902}, {25, 1902}});
  ASSERT_TRUE(CheckSires().Register("H1902", 2));
  ASSERT_TRUE(CheckSires().Register("H1901", 7));
  KettoTableX t;
  t.OpenHanshoku(Num(s), 1);
  t.SortCrossList(0);
  ASSERT_EQ(t.crossList.size(), 2u);
  EXPECT_EQ(t.crossList[0].name, "H1901");  // by name
  t.sortByType = true;
  t.SortCrossList(0);
  EXPECT_EQ(t.crossList[0].name, "H1902");  // the lower type first
  EXPECT_EQ(t.sortColumn, 0);
}

TEST_F(KettoTableXTest, TheLastGenerationsParentsAreNeverRead) {
  // A line of sires down to generation 9, whose sire is stored too.
  int sire = 40010;
  Hn(sire, 1, "G10");
  for (int g = 9; g >= 1; --g) {
    Hn(40000 + g, 1, "G" + std::to_string(g), sire);
    sire = 40000 + g;
  }
  Hn(40100, 1, "S", sire);
  KettoTableX t;
  int redraws = 0;
  t.onRedraw = [&] { ++redraws; };
  t.OpenHanshoku(Num(40100), 1);
  EXPECT_EQ(t.slot(511).name, "G9");
  EXPECT_EQ(t.ancestors.size(), 1023u);
  for (const KettoSlot& s : t.ancestors) EXPECT_NE(s.name, "G10");
  EXPECT_EQ(redraws, 1);  // the sire's sire's sire: his parents fill next
}

TEST_F(KettoTableXTest, AnUnnamedFoalIsCalledAfterItsDam) {
  Hn(501, 1, SJ(u8"チチ"));
  Hn(502, 2, SJ(u8"サクラヒメ"));
  test::SkFoal foal;
  foal.key = "15100009";
  foal.sex = 2;
  foal.sire = 501;
  foal.dam = 502;
  KettoTableX t;
  t.OpenSanku(test::SkRecord(foal), "");
  EXPECT_EQ(t.slot(0).name, SJ(u8"ｻｸﾗﾋﾒの15"));
  EXPECT_EQ(t.history,
            "22"
            "2015100009");
}

TEST_F(KettoTableXTest, TheSubjectsOwnNumberIsFoundByName) {
  Hn(601, 1, "SIRE");
  Hn(600, 1, "SUBJECT", 601, 0, 2022);
  KettoTableX t;
  t.OpenSanku(test::SkRecord({}), "SUBJECT");
  EXPECT_EQ(t.slot(0).hanshokuNo, Num(600));
}

// The two outputs, written out by hand: a stallion at 4+5 x 4 (5/32) and a
// mare at 4 x 4 (1/8), in the order of the blood share.
class KettoTableXOutputTest : public KettoTableXTest {
 protected:
  void SetUp() override {
    Hn(7001, 1, SJ(u8"クロスオー"));
    Hn(7002, 2, SJ(u8"ハハクロス"));
    Pedigree(7100, {{15, 7001}, {35, 7001}, {23, 7001}, {16, 7002}, {24, 7002}}, true,
             SJ(u8"ホンバ"));
  }
};

TEST_F(KettoTableXOutputTest, TheTextListAndTheTabSeparatedCopy) {
  KettoTableX t;
  t.OpenHanshoku(Num(7100), 1);
  ASSERT_EQ(t.crossList.size(), 2u);
  EXPECT_EQ(t.CrossListDump(), SJ(u8"クロスオー               15.63%　4+5 x 4\r\n"
                                  u8"ハハクロス               12.50%　4 x 4\r\n"));
  EXPECT_EQ(t.CrossListDumpTitle(), SJ(u8"ホンバ・９代内 クロス馬リスト( 2 件)"));
  // Blanks need no quotes while the output setting does not ask for them.
  vlm().TextOut.EnvFlag.SetOn(16, false);
  t.CopyCrossListCsv();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, SJ(u8"９代内クロス馬リスト\tホンバ\r\n"
                       u8"馬名\t血量\t性\tクロス状況\r\n"
                       u8"クロスオー\t 15.63\t\t4+5 x 4\r\n"
                       u8"ハハクロス\t 12.50\t♀\t4 x 4\r\n"));
  // The highlight list: "(指定無し)" first, then the sorted entries.
  ASSERT_GE(t.highlightList.size(), 3u);
  EXPECT_EQ(t.highlightList[0].text, SJ(u8"　 (指定無し)"));
  EXPECT_EQ(t.HighlightedNumber(), 0);
  EXPECT_TRUE(t.HighlightCode(7002));
  EXPECT_EQ(t.HighlightedNumber(), 7002);
  EXPECT_EQ(t.highlightList[static_cast<size_t>(t.highlightIndex)].text,
            SJ(u8"♀ ハハクロス              12.50%  4 x 4"));
  EXPECT_FALSE(t.HighlightCode(99999));
}

TEST_F(KettoTableXOutputTest, TheCopyOfAVirtualMating) {
  KettoTableX t;
  t.OpenVirtualMating(Num(7101), Num(7102), kKettoParentHanshoku, kKettoParentHanshoku, "");
  EXPECT_TRUE(t.virtualMating);
  ASSERT_EQ(t.crossList.size(), 2u);
  // Texts with blanks quoted, as the output setting asks.
  vlm().TextOut.EnvFlag.SetOn(16, true);
  EXPECT_EQ(t.CrossListCsv(), SJ(u8"９代内クロス馬リスト\t仮想配合・[H7101xH7102]\r\n"
                                 u8"馬名\t血量\t性\tクロス状況\r\n"
                                 u8"クロスオー\t 15.63\t\t\"4+5 x 4\"\r\n"
                                 u8"ハハクロス\t 12.50\t♀\t\"4 x 4\"\r\n"));
}

}  // namespace
}  // namespace zelq
