// The horse data window's commands that reach outside it, on the fixture
// horses: the bookmark, the market sales, the name meaning, the link
// variables and their links, the check lists and this week's entries of a
// horse that is not offered them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/clipboard.h"
#include "foundation/link_menus.h"
#include "foundation/output_name_templates.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_links.h"
#include "store/kc_record.h"
#include "store/uma_name_template.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"
#include "userdata/bookmarks.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

using test::QuietView;

class UmaOutsideTest : public test::UmaDataSuite {
 protected:
  // A screen writes its switches back to the shared settings when it is destroyed, so each test
  // starts again from the defaults.
  void SetUp() override { Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault); }
  // The messages pile up in the shared environment across tests, so tests compare the size with
  // one taken earlier instead of expecting an empty list.
  static const std::vector<std::string>& Said() { return env_->messenger().texts(); }

  QuietView view_;
};

// mmEditClick returns whether the shown horse is bookmarked, and a negative index from
// FindBookMark means not found. Removing the bookmark at the end also keeps it from later tests.
TEST_F(UmaOutsideTest, TheEditMenuShowsTheBookmarkAndUncheckingRemovesIt) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  EXPECT_FALSE(s.mmEditClick());
  s.mmBookMarkClick(true);
  EXPECT_GE(FindBookMark(2, test::kHorseA), 0);
  EXPECT_TRUE(s.mmEditClick());
  // Another horse is not bookmarked by it.
  UmaDataScreen b(view_);
  ASSERT_TRUE(b.OpenUma(test::kHorseB, root_));
  EXPECT_FALSE(b.mmEditClick());
  s.mmBookMarkClick(false);
  EXPECT_LT(FindBookMark(2, test::kHorseA), 0);
  EXPECT_FALSE(s.mmEditClick());
}

TEST_F(UmaOutsideTest, TheLinkVariablesOfAHorseWithoutATrainer) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // An empty trainer record must still give its variable, as five zeros, while owner code 7001 is
  // padded to six digits.
  s.Horse().OUChok = KCRecord{};
  s.Horse().OUIndex.UXOwnrCode = 7001;
  const std::string dump = s.UmaVarLinkDump();
  const std::string owner = "%OW2 = [007001]";
  // The size is asserted first because the subtraction below would wrap around on a shorter dump.
  ASSERT_GE(dump.size(), owner.size());
  EXPECT_EQ(dump.substr(dump.size() - owner.size()), owner);  // no line end after the last
  EXPECT_EQ(dump.rfind("%UN1 = [", 0), 0u);
  EXPECT_NE(dump.find("\r\n%TR2 = [00000]\r\n"), std::string::npos);
  // An empty line after %US2, %TS2 and %MM2, before %TR1, %FA1 and %BR1.
  for (const char* next : {"%TR1", "%FA1", "%BR1"}) {
    const size_t at = dump.find(std::string("\r\n\r\n") + next + " = [");
    EXPECT_NE(at, std::string::npos) << next;
  }
  size_t blankLines = 0, lines = 1;
  // Each line end adds a line to the starting 1, as the last line has none. Stepping by 2 lands on
  // the second of two adjoining line ends, so "a", an empty line and "b" count as three lines with
  // one blank. The dump thus has 28 variables and 3 blank lines.
  for (size_t i = 0; (i = dump.find("\r\n", i)) != std::string::npos; i += 2) {
    ++lines;
    if (dump.compare(i + 2, 2, "\r\n") == 0) ++blankLines;
  }
  EXPECT_EQ(blankLines, 3u);
  EXPECT_EQ(lines, 28u + 3u);
}

TEST_F(UmaOutsideTest, SalesAndTheNameMeaningOrSayThereIsNone) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseB, root_));
  size_t said = Said().size();
  s.spbGetPriceClick();
  ASSERT_EQ(Said().size(), said + 1);
  EXPECT_EQ(Said().back(), SJ(u8"市場価格データはありません"));

  devtools::JvRecordBuilder hs("HS");
  // The sale is tied to horse B by its full registration number, the key with "20" put in front.
  hs.Header('1', "20240601").Set("KettoNum", std::string("20") + test::kHorseB).Set("BirthYear", 2020);
  hs.Set("SaleCode", "000001").Set("SaleName", "Ocala. Sale").Set("FromDate", 20220301).Set("ToDate", 20220302);
  hs.Set("Barei", 2).Set("Price", 12000000);
  ASSERT_TRUE(hs.ok()) << hs.error();
  ASSERT_GE(Vlm().DispatchRecord(hs.record()), 0);
  s.spbGetPriceClick();
  ASSERT_EQ(Said().size(), said + 2);
  // The blank after a full stop inside the sale name becomes an underscore, so no ". " is left in
  // the message.
  EXPECT_NE(Said().back().find("Ocala._Sale"), std::string::npos) << Said().back();
  EXPECT_EQ(Said().back().find(". "), std::string::npos);

  s.Horse().OUNameMeaning = "--";  // the header's mark for none
  said = Said().size();
  s.mmCopyYuraiClick();
  ASSERT_EQ(Said().size(), said + 1);
  EXPECT_EQ(Said().back(), SJ(u8"データがありません"));
  s.Horse().OUNameMeaning = SJ(u8" 星の名 ");
  // A real meaning is copied without its surrounding blanks and without a message, which is why
  // the count stays at one above `said`.
  s.mmCopyYuraiClick();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, SJ(u8"星の名"));
  EXPECT_EQ(Said().size(), said + 1);
}

TEST_F(UmaOutsideTest, LinkLinesWithoutATitleOrATemplateAddNoItem) {
  // Each line is a title, a comma and a template. The first four lack a comma, a template, a
  // title, or have only a blank as title; the last alone is complete, and its %UC2 becomes the
  // eight-digit key.
  Vlm().UmaVarLinkList.items = {"only", "T,", ",http://x/%UN1", " ,http://y/", "Net,http://n/%UC2"};
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  const std::vector<LinkMenuItem> items = UmaVarLinkItems(UmaTemplateDataOf(s.Horse()));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].caption, SJ(u8"Net で検索する"));
  EXPECT_EQ(items[0].hint, std::string("http://n/") + test::kHorseA);
  // The list belongs to the shared state, so it is emptied for the tests that follow.
  Vlm().UmaVarLinkList.items.clear();
}

TEST_F(UmaOutsideTest, CheckListItemsOfTheHeaderNames) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  s.Horse().OUOwnrName = SJ(u8"ゼルク&ファーム");
  // A reference to the screen's own horse, so `h` shows the owner name set just above.
  const O_UD& h = s.Horse();
  UmaDataScreen::CheckListItems c = s.UmaCheckListItems(kTagOwner);
  EXPECT_EQ(c.list, 1);
  EXPECT_TRUE(c.remove.empty());
  // The menu shows "&" itself, not as a mnemonic.
  EXPECT_EQ(c.entry, SJ(u8"ゼルク&&ファーム をチェック馬主に登録する"));
  ASSERT_TRUE(RegisterCheckOwner(h.OUOwnrName, 1));
  c = s.UmaCheckListItems(kTagOwner);
  // For a name already on the list the menu offers removal and change in place of registration.
  EXPECT_TRUE(c.entry.empty());
  EXPECT_FALSE(c.remove.empty());
  EXPECT_FALSE(c.change.empty());
  s.pmDeleteCOLClick();
  EXPECT_LT(FindCheckOwner(h.OUOwnrName), 0);
  // Sire and broodmare sire are told apart by the tag, 0 and 1; a jockey has no such list here,
  // which is shown by -1.
  EXPECT_EQ(s.UmaCheckListItems(kTagBroodmareSire).tag, 1);
  EXPECT_EQ(s.UmaCheckListItems(kTagSire).tag, 0);
  EXPECT_EQ(s.UmaCheckListItems(kTagJockey).list, -1);
}

// Both ways to the search, the button and key code 25 (Shift+F5), must do nothing and stay silent
// for a deregistered horse.
TEST_F(UmaOutsideTest, ADeregisteredHorseIsNotSearchedForThisWeek) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseD, root_));
  const size_t said = Said().size();
  EXPECT_FALSE(s.spbThisWeekClick());
  s.FunctionKeyPressed(25);
  EXPECT_EQ(Said().size(), said);
}

}  // namespace
}  // namespace zelq
