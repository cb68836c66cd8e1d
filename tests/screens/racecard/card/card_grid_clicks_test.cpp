// The runner grids' clicks and keys as core routines: the request a double
// click sends per item and card kind, the pop-up's items, Delete on a mark
// per card kind, a refused mark write, the cell texts, the highlighted past
// race and the grid that select-all takes.
#include "screens/racecard/card/card_grid_clicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "card_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_items.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_grid_popup.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_paths.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using test::CardRa;
using test::CardSe;
using test::RunnerLineOf;

// The id reads year 2024, month and day 0601, racecourse 05, meeting 03, day 01, race 11. The key
// below is the same race in short form: 05, 24, 3, 1, 11. The mark lookups take the key, the
// record builders the id.
constexpr std::string_view kClicksRaceId = "2024060105030111";
constexpr const char* kClicksRaceKey = "05243111";

// What the screen registry was asked to open, one line per request.
struct ClicksOpened {
  std::vector<std::string> lines;
  // The handlers capture this object, so it must stay alive for as long as a click can reach them.
  // Each returns true to report the request as opened, and the registry stands in for the real
  // windows, so none is created.
  void Install() {
    ScreenRegistry& s = Vlm().Screens();
    s.Set<DispUmaDataReq>([this](const DispUmaDataReq& r, const OpenContext&) {
      lines.push_back("uma " + r.horseKey);
      return true;
    });
    // The card's own runners open in card mode: the runner's key is logged.
    s.Set<DispCardUmaReq>([this](const DispCardUmaReq& r, const OpenContext&) {
      const auto* card = static_cast<const RaceCard*>(r.card);
      // Rows count from 1 because row 0 holds the captions, while runners counts from 0. The
      // logged key has eight digits: horse 2020100002 appears as 20100002, without the leading
      // century.
      lines.push_back("uma " + card->runners[static_cast<size_t>(r.row - 1)].OUIndex.UXCode.str());
      return true;
    });
    s.Set<DispKisiDataReq>([this](const DispKisiDataReq& r, const OpenContext&) {
      lines.push_back("jockey " + std::to_string(r.person.KCCode));
      return true;
    });
    s.Set<DispChokDataReq>([this](const DispChokDataReq& r, const OpenContext&) {
      lines.push_back("trainer " + std::to_string(r.person.KCCode));
      return true;
    });
    s.Set<DispOwnerDataReq>([this](const DispOwnerDataReq& r, const OpenContext&) {
      lines.push_back("owner " + std::to_string(r.code));
      return true;
    });
    s.Set<DispKettoHyoForRunnersReq>([this](const DispKettoHyoForRunnersReq& r, const OpenContext&) {
      // Only the runner's number is logged here, so a pedigree opened from row 2 reads "pedigree
      // 2" whatever the horse.
      lines.push_back("pedigree " + std::to_string(r.n));
      return true;
    });
  }
};

// A TK record of three registered horses, keys 2020100001 to 2020100003.
std::string ClicksTk3() {
  JvRecordBuilder b("TK");
  b.Header('1', "20240527").SetRaceId(kClicksRaceId).Set("Hondai", SJ(u8"ゼルク記念"))
      .Set("GradeCD", "B").Set("SyubetuCD", 13).Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 999)
      .Set("Kyori", 2400).Set("TrackCD", 11).Set("CourseKubunCD", "C ").Set("TorokuTosu", 3);
  // The list fields are indexed from 0 but the horse numbers start at 1. Trainers are 900 + i, so
  // the runner in row 2 has trainer 901, not the 502 that CardSe gives.
  for (int i = 0; i < 3; ++i) {
    b.SetAt("TokuUmaNum", i, i + 1).SetAt("TokuUmaKettoNum", i, 2020100001 + i)
        .SetAt("TokuUmaBamei", i, SJ(u8"トクベツ") + std::to_string(i + 1))
        .SetAt("TokuUmaSexCD", i, 1).SetAt("TokuUmaFutan", i, 560)
        .SetAt("TokuUmaChokyosiCode", i, 900 + i).SetAt("TokuUmaTozaiCD", i, 1);
  }
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class CardGridClicksTest : public test::VlmTest {
 protected:
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  // A card of kind 0 (data kind '2') or 3 ('1') of three runners.
  void OpenDay(RaceCard& card, char dataKind) {
    std::vector<std::string> lines;
    // Runners start at 1 so that row 2 gets horse 20100002, jockey 1002, trainer 502 and owner
    // 300002, the values the click table expects.
    for (int i = 1; i <= 3; ++i) lines.push_back(RunnerLineOf(CardSe(kClicksRaceId, dataKind, i).record()));
    // Add runs first and its result is the index to open. A test that opens several cards keeps
    // adding races with the same id to day_, and each card uses the newest one.
    test::OpenCard(card, day_, day_.Add(CardRa(kClicksRaceId, dataKind, 3).record(), lines));
  }
  void OpenToku(RaceCard& card) {
    TokuCardOpening o;
    o.tkLine = ClicksTk3();
    PrepareTokuCard(card, o);
    card.ShowRace();
  }
  void OpenVirtual(RaceCard& card) {
    VirtualCardOpening o;
    // The header comes from a callback instead of a record. It carries the same race key as the
    // other kinds, so one set of constants serves them all.
    o.buildHeader = [](Denma& h) {
      h.raceKey = kClicksRaceKey;
      h.place = 5;
      h.year = "24";
      h.month = "06";
      h.dayOfMonth = "01";
      h.raceNo = "11";
      h.distance = 2000;
      return true;
    };
    for (int i = 0; i < 3; ++i) {
      CardMakerHorse h;
      // The key is given directly in its eight-digit form here, whereas the record builders take
      // the ten-digit number. Jockeys 1001 + i keep row 2 at jockey 1002. No trainer or owner is
      // set, so the table has no such cases for this kind.
      h.umaKey = std::to_string(20100001 + i);
      h.name = SJ(u8"カソウ") + std::to_string(i + 1);
      h.kisi.KCCode = 1001 + i;
      h.kisi.KCName = SJ(u8"騎手");
      o.horses.push_back(h);
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the kind and count
    // checks in OpenKind then report the card that did not open.
    ASSERT_TRUE(PrepareVirtualCard(card, o));
    card.ShowRace();
  }
  void OpenKind(RaceCard& card, uint8_t kind) {
    switch (kind) {
      case kCardNormal: OpenDay(card, '2'); break;
      case kCardEntryList: OpenDay(card, '1'); break;
      case kCardTokubetsu: OpenToku(card); break;
      default: OpenVirtual(card); break;
    }
    // The kind follows from the data the card was given, so it is checked before a test relies on
    // it. This also catches an unknown kind, which the switch sends to the virtual card.
    ASSERT_EQ(card.kind, kind);
    ASSERT_EQ(card.runnerCount, 3);
  }

  // Cards hold a pointer to this day. They are locals of the test bodies and so are gone before
  // the fixture's members are destroyed.
  test::FakeRaceDay day_;
};

// Row 2 is used throughout because its values differ from its index and from the first runner's,
// so an off-by-one in the row shows up as a wrong key or code.
TEST_F(CardGridClicksTest, TheRequestADoubleClickSendsPerItemAndCardKind) {
  const std::string noMarks = SJ(u8"この仮想出馬表では馬印を打つことができません");
  const struct {
    uint8_t kind;
    int code;
    std::vector<std::string> opened;
    CardDblClick what;
    std::string message;
  } cases[] = {
      // Runner 2 of every kind: its horse, jockey, trainer, owner and pedigree.
      {kCardNormal, 3, {"uma 20100002"}, CardDblClick::kDone, ""},
      {kCardNormal, 6, {"jockey 1002"}, CardDblClick::kDone, ""},
      {kCardNormal, 73, {"jockey 1002"}, CardDblClick::kDone, ""},
      {kCardNormal, 11, {"trainer 502"}, CardDblClick::kDone, ""},
      {kCardNormal, 13, {"owner 300002"}, CardDblClick::kDone, ""},
      {kCardNormal, 17, {"pedigree 2"}, CardDblClick::kDone, ""},
      {kCardNormal, 2, {}, CardDblClick::kMarkMenu, ""},
      {kCardNormal, 1, {"uma 20100002"}, CardDblClick::kDone, ""},  // any other item
      {kCardEntryList, 3, {"uma 20100002"}, CardDblClick::kDone, ""},
      {kCardEntryList, 6, {"jockey 1002"}, CardDblClick::kDone, ""},
      {kCardEntryList, 57, {}, CardDblClick::kMarkMenu, ""},
      {kCardTokubetsu, 3, {"uma 20100002"}, CardDblClick::kDone, ""},
      {kCardTokubetsu, 11, {"trainer 901"}, CardDblClick::kDone, ""},
      {kCardTokubetsu, 2, {}, CardDblClick::kMarkMenu, ""},
      {kCardVirtual, 3, {"uma 20100002"}, CardDblClick::kDone, ""},
      {kCardVirtual, 6, {"jockey 1002"}, CardDblClick::kDone, ""},
      {kCardVirtual, 2, {}, CardDblClick::kDone, noMarks},
      {kCardVirtual, 213, {}, CardDblClick::kDone, noMarks},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " item " << c.code);
    RaceCard card;
    OpenKind(card, c.kind);
    ClicksOpened opened;
    opened.Install();
    // Messages pile up over the whole test. Counting them after the card is opened leaves out
    // earlier cases and anything said while opening.
    const size_t said = messages().size();
    const CardDblClickResult r = DoubleClickCell(card, c.code, 2, false);
    EXPECT_EQ(r.what, c.what);
    EXPECT_EQ(opened.lines, c.opened);
    // The cursor moves to the clicked row in every case, even when the click only brings the
    // message that marks cannot be set.
    EXPECT_EQ(card.currentRow, 2);
    if (c.what == CardDblClick::kMarkMenu) {
      // The mark menu needs to know which set of marks it edits, and that follows from the item
      // clicked: 2 and 57 both open the menu but are different columns.
      EXPECT_EQ(r.markSet, UmaMarkSlotOfItem(c.code));
    }
    const std::vector<std::string> saidNow(messages().begin() + static_cast<long>(said), messages().end());
    // An empty message in the table means that nothing may be said; otherwise exactly one message
    // with that text is expected.
    EXPECT_EQ(saidNow, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
}

TEST_F(CardGridClicksTest, ADoubleClickOnTheCaptionsABusyCardOrNoRunnerDoesNothing) {
  RaceCard card;
  OpenKind(card, kCardNormal);
  ClicksOpened opened;
  opened.Install();
  EXPECT_EQ(DoubleClickCell(card, 3, 0, false).what, CardDblClick::kNothing);
  // Row 4 is the first row past the three runners, so this and row 0 are the two edges of the
  // valid range.
  EXPECT_EQ(DoubleClickCell(card, 3, 4, false).what, CardDblClick::kNothing);
  card.busy = true;
  // Row 1 would be a valid click, so the busy flag alone is what stops it.
  EXPECT_EQ(DoubleClickCell(card, 3, 1, false).what, CardDblClick::kNothing);
  EXPECT_TRUE(opened.lines.empty());
}

TEST_F(CardGridClicksTest, TheCellTextIsTheNameOfTheColumn) {
  RaceCard card;
  OpenKind(card, kCardNormal);
  const O_UD& r = card.runners[1];
  EXPECT_FALSE(CardCellText(card, 3, 2, false).empty());
  // The jockey's name is cut to 8 bytes, which is four double-byte characters in Shift-JIS, before
  // its blanks are trimmed. The owner's name below is trimmed but not cut.
  EXPECT_EQ(CardCellText(card, 6, 2, false), std::string(TrimBlanks(r.OUKisi.KCName.view().substr(0, 8))));
  EXPECT_EQ(CardCellText(card, 13, 2, false), std::string(TrimBlanks(r.OUOwnrName)));
  EXPECT_EQ(CardCellText(card, 3, 0, false), "");   // the captions
  EXPECT_EQ(CardCellText(card, 3, 4, false), "");   // beyond the runners
  EXPECT_EQ(CardCellText(card, 1, 2, false), "");   // an item without a name
  EXPECT_EQ(CardCellText(card, 3, 2, true), "");    // no long text
  EXPECT_EQ(CursorLinkKind(13), 6);
  EXPECT_EQ(CursorLinkKind(246), 7);
  // A mark column links to no person or horse, which is reported as -1.
  EXPECT_EQ(CursorLinkKind(2), -1);
}

TEST_F(CardGridClicksTest, DeleteClearsAMarkPerCardKindAndKeepsItOnTheMakersCard) {
  const std::string mark = SJ(u8"◎");
  for (uint8_t kind : {kCardNormal, kCardEntryList, kCardTokubetsu, kCardVirtual}) {
    SCOPED_TRACE(int(kind));
    RaceCard card;
    OpenKind(card, kind);
    if (kind != kCardVirtual) {
      ASSERT_TRUE(SetRunnerMark(card, 2, 1, mark));
    } else {
      // SetRunnerMark is bypassed and the mark is put into memory only, so that the delete below
      // has something it must leave alone.
      card.runners[1].OUUmaMark[0] = mark;  // as the maker's card could not have it stored
    }
    EXPECT_EQ(card.runners[1].OUUmaMark[0], mark);
    // Delete on a column that is no mark, and on an unmarked runner, does nothing.
    EXPECT_FALSE(DeleteMarkOfCell(card, 3, 2));
    // Arguments are the item and then the row: item 2 in row 1 is a mark column, but that runner
    // has no mark to clear.
    EXPECT_FALSE(DeleteMarkOfCell(card, 2, 1));
    const bool cleared = DeleteMarkOfCell(card, 2, 2);
    EXPECT_EQ(cleared, kind != kCardVirtual);
    // No mark is two spaces, not an empty string, so a cleared cell keeps the byte width of a
    // double-byte mark.
    EXPECT_EQ(card.runners[1].OUUmaMark[0], kind == kCardVirtual ? mark : "  ");
    // What the store holds now.
    const std::string horse = card.runners[1].OUIndex.UXCode.str();
    // Each kind keeps its marks in a different place. A normal card stores them by race key and
    // two-digit horse number, here 0524311102, while the entry list and the TK card use the race
    // key with the horse's key.
    switch (kind) {
      case kCardNormal: EXPECT_EQ(GetUmaMark(std::string(kClicksRaceKey) + "02", 1), "  "); break;
      case kCardEntryList: EXPECT_EQ(GetVdumUmaMark(kClicksRaceKey, horse, 1), "  "); break;
      case kCardTokubetsu: EXPECT_EQ(GetTkUmaMark(kClicksRaceKey, horse, 1), "  "); break;
      default: break;
    }
  }
}

TEST_F(CardGridClicksTest, AFailedMarkWriteKeepsTheMarkAndSaysSoOnce) {
  RaceCard card;
  OpenKind(card, kCardNormal);
  ASSERT_TRUE(SetRunnerMark(card, 2, 1, SJ(u8"◎")));
  // The meeting's mark file becomes a folder: the write cannot be made.
  const std::filesystem::path file = SjisToPath(UmaMarkFileName(kClicksRaceKey, 1));
  // The file has to go first, since a folder cannot be created under a name that a file holds. The
  // mark set above made sure there was a stored mark to lose.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  const size_t said = messages().size();
  EXPECT_FALSE(DeleteMarkOfCell(card, 2, 2));
  // The mark in memory changes only when the write succeeds, so the card goes on showing what was
  // last stored.
  EXPECT_EQ(card.runners[1].OUUmaMark[0], SJ(u8"◎"));
  EXPECT_EQ(messages().size(), said + 1);
  EXPECT_FALSE(SetRunnerMark(card, 1, 1, SJ(u8"○")));
  // The same rule in the other direction: a new mark that cannot be written leaves the runner
  // blank and adds one message, the second in all.
  EXPECT_EQ(card.runners[0].OUUmaMark[0], "  ");
  EXPECT_EQ(messages().size(), said + 2);
}

TEST_F(CardGridClicksTest, ThePopUpOfAListedOwnerOffersNoRegistration) {
  JvRecordBuilder bn("BN");
  bn.Header('1', "20240501").Set("BanusiCode", 300002).Set("BanusiName", SJ(u8"ゼルク牧場"));
  ASSERT_TRUE(bn.ok()) << bn.error();
  // CardSe gives an owner code but no name. The name for 300002, the owner of runner 2, comes from
  // this record, so it must be stored before the card is opened.
  ASSERT_TRUE(test::RegisterRecords({bn.Take()}));
  RaceCard card;
  OpenKind(card, kCardNormal);
  const std::string owner(TrimBlanks(card.runners[1].OUOwnrName));
  ASSERT_FALSE(owner.empty());
  auto ids = [](const KettoMenu& m) {
    std::vector<KettoItem> out;
    for (const KettoMenuItem& i : m.items) out.push_back(i.id);
    return out;
  };
  auto has = [&](const KettoMenu& m, KettoItem id) {
    const std::vector<KettoItem> v = ids(m);
    return std::find(v.begin(), v.end(), id) != v.end();
  };
  KettoMenu m = BuildKettoMenu(card, 13, 2, false);
  EXPECT_TRUE(has(m, KettoItem::kCheckNameRegister));
  EXPECT_FALSE(has(m, KettoItem::kCheckNameRemove));
  EXPECT_TRUE(has(m, KettoItem::kOwnerData));
  ASSERT_TRUE(AddCheckOwner(owner, 1));
  // A menu reflects the list as it stood when it was built, so it is built again after the owner
  // is added.
  m = BuildKettoMenu(card, 13, 2, false);
  EXPECT_FALSE(has(m, KettoItem::kCheckNameRegister));
  EXPECT_TRUE(has(m, KettoItem::kCheckNameRemove));
  EXPECT_TRUE(has(m, KettoItem::kCheckNameType));
  for (const KettoMenuItem& i : m.items) {
    if (i.id == KettoItem::kCheckNameRemove) {
      EXPECT_EQ(i.caption, owner + SJ(u8" をチェック馬主から外す"));
    }
  }
  // "外す" takes the owner off the list.
  for (const KettoMenuItem& i : m.items) {
    // Running the item goes through the same route as choosing it in the pop-up. If the item were
    // absent the loop would do nothing, which the check on kCheckNameRemove above already reports.
    if (i.id == KettoItem::kCheckNameRemove) RunKettoItem(card, m, i);
  }
  EXPECT_LT(FindCheckOwner(owner), 0);
  // A selection of several cells offers the range items only; the jockey
  // column offers the jockey's items, the horse column none of them.
  m = BuildKettoMenu(card, 13, 2, true);
  EXPECT_TRUE(m.range);
  EXPECT_TRUE(has(m, KettoItem::kRangeCopyCsv));
  EXPECT_FALSE(has(m, KettoItem::kUmaData));
  m = BuildKettoMenu(card, 6, 2, false);
  EXPECT_TRUE(has(m, KettoItem::kJockeyData));
  EXPECT_FALSE(has(m, KettoItem::kOwnerData));
  m = BuildKettoMenu(card, 3, 2, false);
  EXPECT_FALSE(has(m, KettoItem::kJockeyData));
  EXPECT_TRUE(has(m, KettoItem::kUmaData));
  EXPECT_TRUE(has(m, KettoItem::kCopy));
  // Over the race title: the cursor runner's items, no column's, and the
  // copy of the title's text (its blanks trimmed, "&" doubled).
  card.currentRow = 2;
  m = BuildKettoLabelMenu(card, SJ(u8" 東京&優駿 "));
  EXPECT_TRUE(has(m, KettoItem::kUmaData));
  EXPECT_FALSE(has(m, KettoItem::kOwnerData));
  // The label keeps its single "&" because this is the text to be copied. Only the caption doubles
  // it, since a lone "&" in a Windows menu marks the shortcut letter, as in "(&C)".
  EXPECT_EQ(m.labelText, SJ(u8"東京&優駿"));
  const auto copy = std::find_if(m.items.begin(), m.items.end(),
                                 [](const KettoMenuItem& i) { return i.id == KettoItem::kCopy; });
  // Stops the test here when the item is missing, because the next line dereferences the iterator.
  ASSERT_NE(copy, m.items.end());
  EXPECT_EQ(copy->caption, SJ(u8"東京&&優駿 をクリップボードにコピー(&C)"));
  // A title of blanks trims to nothing, and then no copy is offered.
  EXPECT_FALSE(has(BuildKettoLabelMenu(card, "  "), KettoItem::kCopy));
}

TEST_F(CardGridClicksTest, SelectAllStaysInTheGridThatHasTheFocus) {
  const struct {
    bool rightShown, leftFocus, rightFocus, senderRight, right;
  } cases[] = {
      {true, false, true, false, true},    // the focus in dgWork: dgWork only
      {true, true, false, true, false},    // the focus in dgDen0
      {false, false, true, true, false},   // the right part hidden
      {true, false, false, true, true},    // no focus: the sender
      {true, false, false, false, false},
  };
  // No card is needed, as the choice depends on the four flags alone. A hidden right grid rules
  // itself out first, then the focus decides, and the sender counts only when neither grid has the
  // focus.
  for (const auto& c : cases) {
    EXPECT_EQ(SelectAllInRightGrid(c.rightShown, c.leftFocus, c.rightFocus, c.senderRight), c.right);
  }
}

}  // namespace
}  // namespace zelq
