// The offspring list's commands on its rows: marks by position and by code,
// removals by status (rows completed first) and by mark, all horses as check
// horses with its questions and the list's limit, the bulk comments, the
// hand-over of marked horses and the pop-up's captions and requests.
#include "screens/pedigree/offspring/dsnk_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "support/fake_common_dialogs.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Calls the offspring list's commands directly on a DsnkList and checks the rows, marks, messages
// and requests they leave behind. Row and Rows fill the list, and Marks turns the marks into a
// string in stored order, which differs from the grid's order once the direction is reversed.
// Questions go to the messenger, so a scripted answer must be queued before the command that asks;
// text entry goes to the fake dialogs through onText. Commands that open another window return an
// OpenRequest, which is empty when there is nothing to open.
class DsnkCommandsTest : public test::StoreFixture {
 protected:
  // By default the row counts as completed, so nothing is looked up for it. Pass 0 for a horse
  // with an index entry, or kUXPtrSearching for a row as a search leaves it.
  TSankuData& Row(const std::string& key, int32_t ptr = kUXPtrNone) {
    TSankuData r;
    r.UXCode = key;
    r.UXPtr = ptr;
    // The last two digits of the key make the names differ: "22000001" gives a name ending in 01.
    // A key shorter than six characters would make substr throw.
    r.UXName = SJ(u8"ゼルク") + key.substr(6);
    list.Rows.push_back(r);
    return list.Rows.back();
  }
  void Rows(int n) {
    // Gives eight-character keys, a two-digit birth year and a six-digit serial: i = 1 becomes
    // "22000001".
    for (int i = 1; i <= n; ++i) Row(StrFormat("22%6.6d", i));
  }
  std::string Marks() const {
    std::string m;
    for (const TSankuData& r : list.Rows) m += r.Marked() ? '*' : '.';
    return m;
  }
  std::string LastText() {
    return messenger().texts().empty() ? std::string() : messenger().texts().back();
  }
  DsnkList list;
  test::FakeCommonDialogs dialogs;
};

TEST_F(DsnkCommandsTest, MarksByPosition) {
  struct Case {
    // Tags 0 and 1 act from the top down to the row, 10 and 11 from the row to the end; an even
    // tag marks and an odd one clears. The clicked row itself is included.
    int row, tag;
    const char* before;
    const char* after;
  } cases[] = {
      {4, 10, "....", "...*"},  // "カーソル以下をマークする" on the last row
      {2, 10, "....", ".***"}, {2, 0, "....", "**.."},  // "カーソル以上をマークする"
      {3, 1, "****", "...*"},                           // "カーソル以上のマークを消す"
      {3, 11, "****", "**.."},                          // "カーソル以下のマークを消す"
      {5, 0, "....", "...."},                           // no row there
  };
  Rows(4);
  for (const Case& c : cases) {
    // Starts each case from its own marks, so no case depends on the one before.
    for (size_t i = 0; i < 4; ++i) list.Rows[i].RowMark = c.before[i] == '*' ? 1 : 0;
    MarkByPosition(list, c.row, c.tag);
    EXPECT_EQ(Marks(), c.after) << c.row << " " << c.tag;
  }
  MarkAll(list, 2);
  EXPECT_EQ(Marks(), "****");
  ToggleMark(list, 1);
  EXPECT_EQ(Marks(), ".***");
  // The grid's reading reversed: grid row 1 is the last row.
  list.SortAscending = false;
  MarkAll(list, 0);
  // In the reversed grid the first row is the last stored one, so marking from the top through row
  // 1 reaches that row alone.
  MarkByPosition(list, 1, 0);
  EXPECT_EQ(Marks(), "...*");
}

TEST_F(DsnkCommandsTest, MarksByCode) {
  list.SelectTabColumns();  // 基本: column 5 is the coat colour, 6 the sire
  struct Case {
    int column;
    int clickedCoat;
    const char* marks;
    const char8_t* message;
  } cases[] = {
      {5, 3, "*.*", nullptr},
      {5, 0, "...", u8"現在のカーソル位置の項目はコードでは検索はできません5"},
      {2, 3, "...", u8"現在のカーソル位置の項目はコードでは検索はできません2"},
      {6, 3, "**.", nullptr},
  };
  Rows(3);
  list.Rows[0].AncestorCodes[kAncestorSire] = 101;
  list.Rows[1].AncestorCodes[kAncestorSire] = 101;
  list.Rows[1].UXKeiro = 1;
  list.Rows[2].UXKeiro = 3;
  for (const Case& c : cases) {
    // Marks are added to those already there, so the previous case's have to go first.
    MarkAll(list, 0);
    // Only the clicked row's coat changes: 3 also matches the third row, while 0 is no code to
    // search by and brings the message, which ends in the column number.
    list.Rows[0].UXKeiro = static_cast<uint8_t>(c.clickedCoat);
    const size_t shown = messenger().texts().size();
    MarkSameCode(list, 1, c.column);
    EXPECT_EQ(Marks(), c.marks) << c.column;
    if (c.message != nullptr) {
      EXPECT_EQ(LastText(), detail::SjisFromU8(c.message));
    } else {
      // A column that can be searched by code must not bring up any message.
      EXPECT_EQ(messenger().texts().size(), shown);
    }
  }
}

TEST_F(DsnkCommandsTest, MarksByContentAsksForTheNameOfTheColumn) {
  list.SelectTabColumns();
  Rows(3);
  list.Rows[0].SireName = SJ(u8"チチウマ");
  list.Rows[2].SireName = SJ(u8"チチウマ ");
  list.Rows[1].SireName = SJ(u8"ベツウマ");
  // Returning true stands for a confirmed entry.
  dialogs.onText = [](std::string* text) {
    *text = SJ(u8" チチウマ");
    return true;
  };
  // Mode 1 asks for the name. The typed text decides, not the clicked row 2, and spaces at either
  // end do not count: the leading one in the entry and the trailing one in the third row still
  // match.
  MarkSameContent(list, 1, 2, 6);
  EXPECT_EQ(Marks(), "*.*");
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"種牡馬名の入力"));
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"入力した種牡馬名のデータをマーク"));
  // The coat colour cannot be entered; the clicked cell's value can.
  MarkAll(list, 0);
  MarkSameContent(list, 1, 1, 5);
  EXPECT_EQ(LastText(), SJ(u8"現在のカーソル位置の項目内容の検索はできません"));
  // Mode 0 takes the value of the clicked cell without asking, so the second row finds itself.
  MarkSameContent(list, 0, 2, 6);
  EXPECT_EQ(Marks(), ".*.");
}

TEST_F(DsnkCommandsTest, RemovingDeregisteredHorsesCompletesEveryRowFirst) {
  const struct {
    const char* key;
    bool deregistered;
  } horses[] = {{"22100001", true}, {"22100003", false}};
  for (const auto& h : horses) {
    test::UmHorse u;
    // The store's key has the full birth year, while the list's key drops the "20".
    u.ketto = std::string("20") + h.key;
    u.name = SJ(u8"ゼルクコ");
    u.deregistered = h.deregistered;
    ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(u)));
  }
  // Never drawn: the rows as a search added them.
  for (const char* key : {"22100001", "22100002", "22100003"}) Row(key, kUXPtrSearching);
  // The rows carry no status yet, so each has to be looked up before it can be judged; otherwise
  // the deregistered horse would stay. 22100002 is not in the store and survives both removals.
  DeleteByStatus(list, 0);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Rows[0].UXCode, "22100002");
  EXPECT_EQ(list.Rows[1].UXCode, "22100003");
  DeleteByStatus(list, 1);  // 22100003 is registered, not yet run
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Rows[0].UXCode, "22100002");
  // Searched still holds after removals, here and when the list is emptied.
  EXPECT_TRUE(list.Searched);
}

TEST_F(DsnkCommandsTest, RemovingMarkedOrUnmarkedRowsAfterTheQuestion) {
  Rows(4);
  list.Rows[1].RowMark = list.Rows[3].RowMark = 1;
  // The scripted No serves one question; the later removals are not refused and go through.
  messenger().Script(Answer::kNo);
  DeleteMarkedRows(list, 0);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(LastText(), SJ(u8"マークしたデータをクリアしますか？"));
  // Mode 1 removes the unmarked rows and mode 0 the marked ones. Of the four rows the second and
  // fourth are left, and mode 0 then takes those too.
  DeleteMarkedRows(list, 1);
  EXPECT_EQ(LastText(), SJ(u8"マークしてないデータをクリアしますか？"));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(Marks(), "**");
  DeleteMarkedRows(list, 0);
  EXPECT_EQ(list.Count(), 0);
  // The count in the title follows the removal, even down to zero.
  EXPECT_NE(list.Title.find(SJ(u8"(合計 0 頭)")), std::string::npos) << list.Title;
}

TEST_F(DsnkCommandsTest, RemovingAllRowsAndTheDuplicateCheck) {
  Rows(2);
  // Repeats the key of the first row; the message names a doubled key once, on a line of its own.
  Row("22000001");
  ShowDuplicateRows(list);
  EXPECT_EQ(LastText(), SJ(u8"以下のデータが重複しています") + "\r\n22000001");
  messenger().Script(Answer::kNo);
  DeleteAllRows(list);
  EXPECT_EQ(LastText(), SJ(u8"全データをクリアしますか？"));
  EXPECT_EQ(list.Count(), 3);
  DeleteAllRows(list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.Searched);
  Rows(1);
  ShowDuplicateRows(list);
  EXPECT_EQ(LastText(), SJ(u8"重複データはありませんでした"));
}

TEST_F(DsnkCommandsTest, TheDamsAsRacehorsesTakeOnlyHorseNames) {
  Rows(3);
  list.Rows[0].DamName = SJ(u8"サクラヒメ");
  list.Rows[1].DamName = "Deep Sky";
  // Twelve full-width kana, more than the nine a Japanese racehorse name may have.
  list.Rows[2].DamName = SJ(u8"ナガイナガイナガイナマエ");  // 24 bytes
  const std::optional<OpenRequest> r = MotherDataRequest(list);
  ASSERT_TRUE(r.has_value());
  // Each line holds the dam's name, a comma and the offspring's name, and ends in CR LF.
  EXPECT_EQ(r->Get<DispSumaFromListReq>().lines, SJ(u8"サクラヒメ,ゼルク01\r\n"));
  // Removes the one row whose dam can be searched for; the rest give a message and no request.
  list.Rows.erase(list.Rows.begin());
  EXPECT_FALSE(MotherDataRequest(list).has_value());
  EXPECT_EQ(LastText(), SJ(u8"馬名として検索可能な母名が見つかりませんでした."));
}

TEST_F(DsnkCommandsTest, AllHorsesAsCheckHorses) {
  struct Case {
    int rows;
    std::vector<Answer> answers;
    std::vector<const char8_t*> asked;
    int added;
  } cases[] = {
      {3, {Answer::kYes}, {u8" 全馬をチェック馬に登録しますか？  "}, 3},
      {3, {Answer::kNo}, {u8" 全馬をチェック馬に登録しますか？  "}, 0},
      {10000,
       {Answer::kYes, Answer::kNo},
       {u8" 全馬をチェック馬に登録しますか？  ",
        u8" 登録頭数が10000頭を越えていますが、よろしいでしょうか？ "},
       0},
  };
  for (const Case& c : cases) {
    // The check horses are held outside the offspring list, so clearing its rows would leave the
    // previous case's entries behind.
    CheckHorses().ClearCheckHorseList();
    list.ClearRows();
    for (int i = 1; i <= c.rows; ++i) Row(StrFormat("22%6.6d", i), 0);
    for (Answer a : c.answers) messenger().Script(a);
    // The messenger keeps the texts of earlier cases, so only those after this point are compared.
    const size_t before = messenger().texts().size();
    SetAllCheckHorses(list, 4);
    std::vector<std::string> texts(messenger().texts().begin() + static_cast<long>(before),
                                   messenger().texts().end());
    // At least as many, since the closing count follows the questions when horses were added.
    ASSERT_GE(texts.size(), c.asked.size());
    for (size_t i = 0; i < c.asked.size(); ++i) EXPECT_EQ(texts[i], detail::SjisFromU8(c.asked[i]));
    EXPECT_EQ(CheckHorses().count(), c.added) << c.rows;
    if (c.added > 0) {
      EXPECT_EQ(texts.back(), StrFormat("%d", c.added) + SJ(u8" 頭　チェック馬に登録しました"));
      EXPECT_EQ(CheckHorses().CheckHorseType("22000002"), 4);
    }
  }
}

TEST_F(DsnkCommandsTest, AllHorsesAsCheckHorsesStopsAtTheListsLimit) {
  CheckHorses().ClearCheckHorseList();
  CheckHorses().BeginCheckHorseUpdate();
  // Fills the check list to two below its limit. The keys start with 19, so none of them is a
  // horse offered below.
  for (int i = 1; i <= CheckHorseList::kLimit - 2; ++i) {
    UmaIndexEntry e;
    e.UXCode = StrFormat("19%6.6d", i);
    e.UXPtr = 0;
    ASSERT_TRUE(CheckHorses().AddCheckHorseRecord(e, 0));
  }
  CheckHorses().EndCheckHorseUpdate();
  for (int i = 1; i <= 5; ++i) Row(StrFormat("22%6.6d", i), 0);
  SetAllCheckHorses(list, 1);
  // Five horses are offered and two fit. The limit message comes once the list is full, and the
  // count that follows tells only what was really added.
  EXPECT_EQ(CheckHorses().count(), CheckHorseList::kLimit);
  const std::vector<std::string>& t = messenger().texts();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], SJ(u8"これ以上チェック馬に登録できません"));
  EXPECT_EQ(t.back(), SJ(u8"2 頭　チェック馬に登録しました"));
}

TEST_F(DsnkCommandsTest, BulkHorseComments) {
  Rows(2);
  ASSERT_TRUE(SetUmaComment("22000001", SJ(u8"前から"), false));
  dialogs.onText = [](std::string* text) {
    *text = "   ";
    return true;
  };
  SetAllHorseComments(list);  // blank: nothing
  std::string text;
  ASSERT_TRUE(GetUmaComment("22000001", &text));
  EXPECT_EQ(text, SJ(u8"前から"));
  // A blank entry neither replaces a comment nor creates one.
  EXPECT_FALSE(GetUmaComment("22000002", &text));
  dialogs.onText = [](std::string* t) {
    *t = SJ(u8"一括");
    return true;
  };
  // A real text is set for both horses and replaces the one stored before.
  SetAllHorseComments(list);
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"馬コメント一括設定"));
  for (const char* key : {"22000001", "22000002"}) {
    ASSERT_TRUE(GetUmaComment(key, &text)) << key;
    EXPECT_EQ(text, SJ(u8"一括"));
  }
}

TEST_F(DsnkCommandsTest, CheckHorseCommentsOnlyForTheListsCheckHorses) {
  Rows(2);
  CheckHorses().ClearCheckHorseList();
  UmaIndexEntry e;
  e.UXCode = "22000002";
  e.UXPtr = 0;
  // Just the second horse is a check horse; the comment command must not register the first one as
  // a side effect.
  CheckHorses().AddCheckHorseRecord(e, 0);
  dialogs.onText = [](std::string* t) {
    *t = SJ(u8"要注意");
    return true;
  };
  SetAllCheckHorseComments(list);
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse("22000002")),
            SJ(u8"要注意"));
  EXPECT_LT(CheckHorses().FindCheckHorse("22000001"), 0);
}

TEST_F(DsnkCommandsTest, HandingMarkedHorsesToTheHorseSearch) {
  Rows(3);
  // Mode 2 takes the marked rows; with no marks there is a message and no request.
  EXPECT_FALSE(SendToSumaRequest(list, 2).has_value());
  EXPECT_EQ(LastText(), SJ(u8"該当馬がいません"));
  list.Rows[2].RowMark = 1;
  list.Rows[0].RowMark = 1;
  const std::optional<OpenRequest> marked = SendToSumaRequest(list, 2);
  ASSERT_TRUE(marked.has_value());
  // The keys are joined without a separator, which works because each is eight characters long.
  // They follow the row order, although the third row was marked before the first.
  EXPECT_EQ(marked->Get<SendToSumaReq>().keys, "2200000122000003");
  EXPECT_TRUE(marked->Get<SendToSumaReq>().includeUnregistered);
  const std::optional<OpenRequest> all = SendToSumaRequest(list, 0);
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(all->Get<SendToSumaReq>().keys, "220000012200000222000003");
  // Only the hand-over of marked horses asks for unregistered ones to be included.
  EXPECT_FALSE(all->Get<SendToSumaReq>().includeUnregistered);
}

TEST_F(DsnkCommandsTest, ThePopupsCaptionsAndRequests) {
  TSankuData& r = Row("22000001");
  r.UXName = SJ(u8"ゼルクアオ");
  r.SireName = SJ(u8"チチウマ");
  r.DamName = SJ(u8"サクラヒメ");
  r.BreederName = SJ(u8"A&B牧場");
  r.AncestorCodes[kAncestorSire] = 101;
  r.AncestorCodes[kAncestorDam] = 102;
  r.AncestorCodes[kAncestorDamDam] = 105;
  r.UXBrdrCode = 500;
  const std::vector<DsnkPopupItem> items = DsnkPopupItems(list, 1, SJ(u8"チチウマ"), false);
  // A missing item is recorded as a failure and an empty one is returned, so the checks after it
  // can still run.
  const auto find = [&items](const char* name) -> const DsnkPopupItem& {
    for (const DsnkPopupItem& i : items) {
      if (i.name == name) return i;
    }
    static const DsnkPopupItem none;
    ADD_FAILURE() << name;
    return none;
  };
  EXPECT_EQ(find("pmKettoHyo").caption, SJ(u8"ゼルクアオ の血統表"));
  EXPECT_EQ(find("pmEntryCheckUma").caption, SJ(u8"ゼルクアオ をチェック馬に登録する"));
  EXPECT_FALSE(find("pmDelCheckUma").visible);
  EXPECT_FALSE(find("pmUmaData").visible);  // not in the horse index
  EXPECT_FALSE(find("pmDispChok").visible);
  EXPECT_FALSE(find("pmDelData").visible);
  EXPECT_EQ(find("pmCopyToClip").caption, SJ(u8"チチウマ をクリップボードにコピーする(&C)"));
  // An ampersand in a menu text marks the shortcut key in Qt, so one that belongs to a name has to
  // be doubled.
  EXPECT_EQ(find("pmDispBreeder").caption, SJ(u8"A&&B牧場 の生産者データ"));
  const DsnkPopupItem& brother = find("pmBrother");
  ASSERT_TRUE(brother.request.has_value());
  const auto& b = brother.request->Get<DispBrotherListReq>();
  EXPECT_EQ(b.damNo, 102);
  EXPECT_EQ(b.damDamNo, 105);
  // The year comes from the first two digits of the key, 22 giving 2022.
  EXPECT_EQ(b.birthYear, 2022);
  ASSERT_TRUE(find("pmDJBT").request.has_value());
  EXPECT_EQ(find("pmDJBT").request->Get<ShowKeitoExplainReq>().sire, 101);
  const auto& sanku = find("pmDispSanku").request->Get<DispSankuListReq>();
  EXPECT_EQ(sanku.code, 101);
  EXPECT_EQ(sanku.kind, 1);
  EXPECT_EQ(find("pmSameBreeder").request->Get<DispDumaRelationReq>().kind, 4);
  // The list has one row, so grid row 2 gives no menu at all.
  EXPECT_TRUE(DsnkPopupItems(list, 2, "", false).empty());
  // An unregistered horse without its offspring record opens no table.
  EXPECT_FALSE(DsnkKettoHyoRequest(list, 1).has_value());
  // With an index entry the table can be opened. The reference is still valid because no row was
  // added since.
  r.UXPtr = 0;
  ASSERT_TRUE(DsnkKettoHyoRequest(list, 1).has_value());
  EXPECT_EQ(DsnkKettoHyoRequest(list, 1)->Get<DispKettoHyoReq>().horseKey, "22000001");
}

TEST_F(DsnkCommandsTest, RowNotesOfAHorseThatIsNoCheckHorse) {
  Rows(1);
  CheckHorses().ClearCheckHorseList();
  // Items 21 and 22 belong to check horses, so for another horse the edit is refused with a
  // message of its own and nothing counts as changed.
  EXPECT_FALSE(EditRowNote(list, 21, 0));
  EXPECT_TRUE(LastText().starts_with(SJ(u8"チェック馬の設定日")));
  EXPECT_FALSE(EditRowNote(list, 22, 0));
  EXPECT_TRUE(LastText().starts_with(SJ(u8"チェック馬コメントは")));
}

}  // namespace
}  // namespace zelq
