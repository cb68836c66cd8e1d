// The bet settings in "ZELQ.INI" ([PMEM], [IPAT]) and the column choice of
// the bet-ticket HTML table.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/pmem_html_items.h"
#include "bets/secret_store.h"
#include "bets_test_env.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/fake_item_dialogs.h"

namespace zelq {
namespace {

class BetSettingsTest : public test::BetsTest {
 protected:
  std::string SavedIni() {
    EXPECT_TRUE(Vlm().SaveIniFile());
    return test::ReadAll(SjisToPath(Vlm().ProgramDir) / "ZELQ.INI");
  }
  // A vote of one win ticket with the result code.
  static TFoList OneTicket(int result) {
    TFoList list;
    TFoData& fo = AddFo(list);
    fo.BetType = kFoWin;
    fo.Horse1 = 3;
    fo.Amount = 1;
    fo.VoteResult = static_cast<uint8_t>(result);
    fo.VoteRef = "0110203001";
    return list;
  }
};

TEST_F(BetSettingsTest, DefaultsWithoutAFile) {
  ASSERT_TRUE(LoadSettings(""));
  const BetsState& b = Bets();
  EXPECT_EQ(b.WindowFlag.str(), "1111000000010100101083001000100100000");
  EXPECT_TRUE(b.KeepVoteLog());
  EXPECT_FALSE(b.LogLowResultCodes());
  EXPECT_EQ(b.FinLeft[0], -1);
  EXPECT_EQ(b.FinTop[3], -1);
  EXPECT_EQ(b.WindowWidth, 0);
  EXPECT_EQ(b.IpatAccount, 0);
  std::vector<int> items{99};
  EXPECT_EQ(GetPmemHtmlItems(items), 0);  // nothing chosen yet: no columns
  EXPECT_TRUE(items.empty());
}

TEST_F(BetSettingsTest, KeysAreReadAndWrittenBack) {
  // A short WindowFlag is completed from its default; character 32 off
  // stops the vote log, character 33 on logs low result codes.
  std::string flag(33, '1');
  flag[31] = '0';
  ASSERT_TRUE(LoadSettings("[PMEM]\r\nWindowFlag=" + flag + "\r\nWindowLeft=12\r\nSplit3=80\r\nFinLeft2=35\r\n"
                           "FinTop=-1\r\nOutFieldFlag=105103\r\n[IPAT]\r\nIpatNo=2\r\nIpatKanyuNo=11112222\r\n"
                           "IpatKanyuNo3=98765\r\n"));
  BetsState& b = Bets();
  EXPECT_EQ(b.WindowFlag.str(), flag + "0000");
  EXPECT_FALSE(b.KeepVoteLog());
  EXPECT_TRUE(b.LogLowResultCodes());
  EXPECT_EQ(b.WindowLeft, 12);
  EXPECT_EQ(b.Split3, 80);
  EXPECT_EQ(b.FinLeft[2], 35);
  EXPECT_EQ(b.FinLeft[1], -1);
  EXPECT_EQ(b.IpatAccount, 2);
  // Without a secret store the numbers found in the clear serve this run.
  EXPECT_EQ(IpatAccessValue(0, IpatAccess::kKanyuNo), "11112222");
  EXPECT_EQ(IpatAccessValue(1, IpatAccess::kKanyuNo), "");
  EXPECT_EQ(IpatAccessValue(2, IpatAccess::kKanyuNo), "98765");
  std::vector<int> items;
  EXPECT_EQ(GetPmemHtmlItems(items), 2);
  EXPECT_EQ(items, (std::vector<int>{5, 3}));
  EXPECT_FALSE(AppendFocusLog("2024060105030211", 2, 10, 0, false, OneTicket(11), 1));  // the log is off

  b.WindowFlag.SetOn(pmem_flag::kKeepVoteLog, true);
  // A number entered now lasts for this run only and never reaches the
  // file; the ones no store took yet stay as they were found.
  ASSERT_TRUE(StoreIpatAccess(1, IpatAccess::kKanyuNo, "555"));
  const std::string ini = SavedIni();
  for (const char* line : {"WindowLeft=12\r\n", "Split3=80\r\n", "FinLeft2=35\r\n", "FinTop3=-1\r\n",
                           "OutFieldFlag=105103\r\n", "IpatNo=2\r\n", "IpatKanyuNo=11112222\r\n",
                           "IpatKanyuNo3=98765\r\n"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(ini.find("IpatKanyuNo2"), std::string::npos);
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_TRUE(Bets().KeepVoteLog());
  // With low codes logged, a ticket of result code 6 is written.
  ASSERT_TRUE(AppendFocusLog("2024060105030211", 2, 10, 0, false, OneTicket(6), 1));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadFocusLog("240601", &lines));
  EXPECT_EQ(lines[0].substr(16, 18), "0110203001" "06" "10" "2765");

  // An account number the program does not have reads as the first account.
  ASSERT_TRUE(LoadSettings("[IPAT]\r\nIpatNo=7\r\n"));
  EXPECT_EQ(Bets().IpatAccount, 0);
}

TEST_F(BetSettingsTest, HtmlColumnsAreReadInStoredOrder) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "103";
  const struct {
    std::string stored;
    std::vector<int> codes;
  } cases[] = {
      {"", {}},
      {"105103", {5, 3}},
      {"005103118", {3, 18}},
      {"1201", {20}},  // a last entry cut short is not read
  };
  for (const auto& c : cases) {
    Bets().OutFieldFlag = c.stored;
    std::vector<int> items;
    EXPECT_EQ(GetPmemHtmlItems(items), static_cast<int>(c.codes.size())) << c.stored;
    EXPECT_EQ(items, c.codes) << c.stored;
  }
  Bets().OutFieldFlag = many;
  std::vector<int> items;
  EXPECT_EQ(GetPmemHtmlItems(items), 255);
}

TEST_F(BetSettingsTest, TheColumnChooserStartsFromEveryColumnAndStoresOnlyWhenConfirmed) {
  ASSERT_TRUE(LoadSettings(""));
  test::FakeItemDialogs dialogs;
  EXPECT_FALSE(SelectPmemHtmlItems());  // cancelled
  EXPECT_EQ(Bets().OutFieldFlag, "");
  const ItemSelectionDialogRequest& offered = dialogs.lastSelect;
  const std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 12, 13, 14, 15, 16, 17, 19, 20};
  ASSERT_EQ(offered.chosen.size(), 21u);
  ASSERT_EQ(offered.master.size(), 21u);
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(offered.chosen[i].item, order[i]);
    EXPECT_TRUE(offered.chosen[i].ticked);
    EXPECT_EQ(offered.master[i].item, order[i]);
  }
  EXPECT_EQ(offered.chosen[0].text, "No.");
  EXPECT_EQ(offered.chosen[12].text, SJ(u8"目人気"));
  EXPECT_EQ(offered.chosen[20].text, SJ(u8"指数和"));
  EXPECT_EQ(offered.defaultString, "100101102103104105106107108109110111118112113114115116117119120");

  // The user keeps "目" and "金額", in that order, and "オッズ" unticked.
  dialogs.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen = {{3, "", true, false}, {5, "", false, false}, {6, "", true, false}};
    return true;
  };
  ASSERT_TRUE(SelectPmemHtmlItems());
  EXPECT_EQ(Bets().OutFieldFlag, "103005106");
  std::vector<int> items;
  EXPECT_EQ(GetPmemHtmlItems(items), 2);
  EXPECT_EQ(items, (std::vector<int>{3, 6}));
  EXPECT_NE(SavedIni().find("OutFieldFlag=103005106\r\n"), std::string::npos);

  // The next choice starts from the stored one.
  dialogs.onSelect = nullptr;
  EXPECT_FALSE(SelectPmemHtmlItems());
  ASSERT_EQ(dialogs.lastSelect.chosen.size(), 3u);
  EXPECT_FALSE(dialogs.lastSelect.chosen[1].ticked);
  EXPECT_EQ(Bets().OutFieldFlag, "103005106");
}

}  // namespace
}  // namespace zelq
