// The bet memo window's menus: editing, "買い目・マーク(&M)", "買い目・ソート(&S)"
// and the grid's context menu.

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/ui/tfm_ent_focus.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/betmemo/ui/bet_memo_window.h"

namespace zelq {

namespace {

// The texts of the final sort keys 1-11.
QString SortKeyName(int fin) {
  // The empty entry 0 lets a key index the table directly; a key outside 1-11 gives an empty text
  // instead of reading beyond the table.
  static constexpr const char8_t* kNames[] = {u8"",
                                              u8"目",
                                              u8"馬印",
                                              u8"オッズ(大)",
                                              u8"オッズ(小)",
                                              u8"金額(大)",
                                              u8"金額(小)",
                                              u8"的中時払戻額(大)",
                                              u8"的中時払戻額(小)",
                                              u8"外部指数和",
                                              u8"的中時利益(大)",
                                              u8"的中時回収率(大)"};
  return fin >= 1 && fin <= 11 ? Q(kNames[fin]) : QString();
}

// A sort code is read by its decimal digits: thousands and hundreds name the grouping, the last
// two digits the final key. 1203 splits into 1, 2 and 3 and gives "エリア→券種→オッズ(大)"; 2101 gives
// "券種→エリア→目". A digit other than 1 or 2 adds no text, so 3002, a code for a selection, reads just
// "馬印".
QString SortCodeText(int code) {
  const int first = code / 1000 % 10, second = code / 100 % 10;
  QString text;
  for (int k : {first, second}) {
    if (k == 1) text += Q(u8"エリア→");
    if (k == 2) text += Q(u8"券種→");
  }
  return text + SortKeyName(code % 100);
}

// Adds each final key to the base, so Codes(1200, {1, 2}) gives 1201 and 1202. The base must end
// in 00, as SortCodeText takes the last two digits for the key.
std::vector<int> Codes(int base, std::initializer_list<int> finals) {
  std::vector<int> codes;
  for (int f : finals) codes.push_back(base + f);
  return codes;
}

}  // namespace

// Fills the menu each time it opens rather than once, because AreaCount() is read from the memo
// and may differ by then. The handler holds its own copy of act, so callers may pass a temporary
// lambda.
void TfmPmem::FillAreaMenu(QMenu* menu, const std::function<void(int)>& act) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu, act] {
    // Without this the areas of the previous opening would stay and the list would double.
    menu->clear();
    // Eight areas a column: "I" and "Q" begin the second and third.
    std::vector<MenuColumnItem> items;
    for (int a = 0; a < memo_.AreaCount(); ++a)
      items.push_back({QString(QChar(AreaLetter(a))), a, a > 0 && a % 8 == 0});
    AddMenuColumns(menu, QStringLiteral("pmArea"), items, act);
  });
}

// Adds one item per code and returns the same menu, so that callers can chain addSeparator() or
// menuAction(). Each handler owns a copy of act and of its code, which lets callers pass lambdas
// that are local to the building method.
QMenu* TfmPmem::AddSortItems(QMenu* menu, const std::vector<int>& codes,
                             const std::function<void(int)>& act) {
  for (int code : codes) {
    QAction* item = menu->addAction(SortCodeText(code));
    item->setData(code);
    connect(item, &QAction::triggered, this, [act, code] { act(code); });
  }
  return menu;
}

// The kind goes on to MarkByOdds: the menu passes 0 for "at or above" and 1 for "at or below". A
// cancelled box or odds under 1.0 leave the marks untouched.
void TfmPmem::MarkOddsAsked(int kind) {
  std::string text;
  if (!RunInputBox(this, SJ(u8"オッズの入力"), SJ(u8"オッズを入力して下さい"), &text)) return;
  const double odds = StrToFloatZ(text);
  if (odds < 1.0) return;
  // The memo takes odds in tenths, and the 0.5 rounds to the nearest: 12.3 becomes 123.5 and is
  // cut to 123. The lambda refers to locals of this method, so Act has to run it before returning.
  Act([&] { memo_.MarkByOdds(kind, static_cast<int32_t>(odds * 10 + 0.5)); });
}

// Asks for the mark before entering Act, so a cancelled picker changes nothing. The indexes are
// those gathered before the dialog opened.
void TfmPmem::PickMarkForRows(const std::vector<int>& indexes) {
  std::string mark;
  if (!PickTicketMark(this, &mark, memo_.HorseMarkSet)) return;
  Act([&] { memo_.SetTicketMarks(indexes, mark); });
}

// Builds the menu bar and must run before BuildPopup, which borrows actions from mmMark_, and
// before BuildOutputParts, which adds its menu to mmPmem_. Commands either wrap a memo_ call in
// Act or go through FunctionKeyPressed, so the menu item and its key take the same path.
void TfmPmem::BuildMenus(QWidget* body) {
  mmPmem_ = new QMenuBar(body);
  mmPmem_->setObjectName(QStringLiteral("mmPmem"));
  // The body needs its layout before this call, since the pointer is used unchecked.
  body->layout()->setMenuBar(mmPmem_);

  QMenu* edit = mmPmem_->addMenu(Q(u8"編集(&E)"));
  // Makes a handler that replays a function key. Here a plain key has its own number and a shifted
  // one 20 more: F6 is 6, Shift+F6 is 26.
  const auto key = [this](int code) { return [this, code] { FunctionKeyPressed(code); }; };
  AddNamedItem(edit, "mmEditLine", Q(u8"行編集\tF2"), key(2));
  // Input starts only when the memo accepts the new line; a false result leaves the grid as it is.
  AddNamedItem(edit, "mmInsrtLine", Q(u8"行挿入\tIns"), [this] {
    if (memo_.StartInsertLine(CurrentTicketIndex())) BeginInput({});
  });
  AddNamedItem(edit, "mmInputFocus", Q(u8"買い目入力\tF6"), key(6));
  AddNamedItem(edit, "mmInputFocusMark", Q(u8"買い目印入力\tShift+F6"), key(26));
  AddNamedItem(edit, "mmInputOdds", Q(u8"買い目オッズ入力\tShift+F7"), key(27));
  AddNamedItem(edit, "mmInputBuy", Q(u8"金額入力\tF7"), key(7));
  AddNamedItem(edit, "mmMoveLine", Q(u8"行移動\tF9"), key(9));
  AddNamedItem(edit, "mmIncFoArea", Q(u8"エリア+1\tF3"), key(3));
  AddNamedItem(edit, "mmIncFoAreas", Q(u8"この行以下のエリアを全て+1する\tShift+F3"), key(23));
  QMenu* areas = edit->addMenu(Q(u8"この行以下のエリアの変更"));
  // The current ticket is looked up when an area is chosen, not when the menu is built, so the
  // command follows the cursor.
  FillAreaMenu(areas,
               [this](int a) { Act([&] { memo_.ChangeAreasFrom(CurrentTicketIndex(), a); }); });
  edit->addSeparator();
  AddNamedItem(edit, "mmEntRes", Q(u8"結果の入力(&R)\tF4"), key(4));
  AddNamedItem(edit, "mmFRep", Q(u8"買い目の置換\tCtrl+R"), [this] { mmFRepClick(); });
  AddNamedItem(edit, "mmClearAllFocus", Q(u8"全買い目データの削除(&D)"),
               [this] { Act([this] { memo_.ClearAllTickets(); }); });
  AddNamedItem(edit, "mmClearAllBuy", Q(u8"全購入金額のクリア"),
               [this] { Act([this] { memo_.ClearAllAmounts(); }); });
  edit->addSeparator();
  mmTypedInput_ = AddNamedItem(edit, "mmOldInput", Q(u8"旧入力形式を使う"), [this] {
    // Qt flips a checkable action before it emits triggered, so isChecked() is already the new
    // state here. The flag is kept as the character '1' or '0'.
    Bets().WindowFlag.Set(pmem_flag::kTypedInput, mmTypedInput_->isChecked() ? '1' : '0');
  });
  mmTypedInput_->setCheckable(true);
  // The tick is read again from WindowFlag at each opening, so it also follows a change made
  // elsewhere.
  connect(edit, &QMenu::aboutToShow, this,
          [this] { mmTypedInput_->setChecked(Bets().WindowFlag.IsOn(pmem_flag::kTypedInput)); });

  // "買い目・マーク(&M)"
  mmMark_ = mmPmem_->addMenu(Q(u8"買い目・マーク(&M)"));
  mmMark_->setObjectName(QStringLiteral("mmMark"));
  QMenu* mk = mmMark_;
  AddNamedItem(mk, "mmMark50", Q(u8"この行以下を全てマークする"),
               [this] { Act([this] { memo_.MarkFrom(CurrentTicketIndex(), true); }); });
  AddNamedItem(mk, "mmMark51", Q(u8"この行以下のマークを全てクリアする"),
               [this] { Act([this] { memo_.MarkFrom(CurrentTicketIndex(), false); }); });
  AddNamedItem(mk, "mmClearAllMark", Q(u8"全マークのクリア"),
               [this] { Act([this] { memo_.ClearAllMarks(); }); });
  AddNamedItem(mk, "mmRevMark", Q(u8"全マークの反転"),
               [this] { Act([this] { memo_.InvertAllMarks(); }); });
  mk->addSeparator();
  AddNamedItem(mk, "mmMarkOdds", Q(u8"指定したオッズ以上の買い目をマークする"),
               [this] { MarkOddsAsked(0); });
  AddNamedItem(mk, "mmMarkOddsLow", Q(u8"指定したオッズ以下の買い目をマークする"),
               [this] { MarkOddsAsked(1); });
  static constexpr const char8_t* kBands[] = {
      u8"オッズが10倍未満の目のみマークする", u8"オッズが100倍以上の目のみマークする",
      u8"オッズが500倍以上の目のみマークする", u8"オッズが1000倍以上の目のみマークする"};
  // The position in kBands is the band number given to MarkByOddsBand: 0 is under 10 times, 1 is
  // 100 and over, 2 is 500 and over, 3 is 1000 and over. Reordering the captions would change what
  // each item marks.
  for (int tag = 0; tag < 4; ++tag) {
    connect(mk->addAction(Q(kBands[tag])), &QAction::triggered, this,
            [this, tag] { Act([this, tag] { memo_.MarkByOddsBand(tag); }); });
  }
  // A setting, not a command: it marks nothing itself but stores whether tickets without odds
  // count as "at or above". Like the typed input item it is ticked afresh from the flag when the
  // menu opens.
  QAction* noOdds = mk->addAction(Q(u8"　[設定]　「以上」に無投票目(オッズの無い目)も含める"));
  noOdds->setObjectName(QStringLiteral("mmAddNoBetF"));
  noOdds->setCheckable(true);
  connect(noOdds, &QAction::triggered, this, [noOdds] {
    Bets().WindowFlag.Set(pmem_flag::kNoOddsAtLeast, noOdds->isChecked() ? '1' : '0');
  });
  connect(mk, &QMenu::aboutToShow, this,
          [noOdds] { noOdds->setChecked(Bets().WindowFlag.IsOn(pmem_flag::kNoOddsAtLeast)); });
  mk->addSeparator();
  FillAreaMenu(mk->addMenu(Q(u8"指定したエリアのみマークする")),
               [this](int a) { Act([&] { memo_.MarkArea(a); }); });
  QMenu* horses = mk->addMenu(Q(u8"指定した馬番が絡む目をマークする"));
  // Rebuilt at each opening because the runner count belongs to the memo. It is capped at
  // kFoMaxHorse, and a count of 0 leaves the submenu empty.
  connect(horses, &QMenu::aboutToShow, this, [this, horses] {
    horses->clear();
    for (int h = 1; h <= std::min<int>(memo_.Memo.RunnerCount, kFoMaxHorse); ++h) {
      connect(horses->addAction(QString::number(h)), &QAction::triggered, this,
              [this, h] { Act([this, h] { memo_.MarkHorse(h); }); });
    }
  });
  AddNamedItem(mk, "mmMarkDup", Q(u8"重複した買い目をマークする"),
               [this] { Act([this] { memo_.MarkDuplicates(); }); });
  mk->addSeparator();
  // DeleteMarked takes 0 for the marked tickets and 1, in the next item, for the unmarked ones.
  AddNamedItem(mk, "mmDeleteMarkData", Q(u8"マークした買い目データの削除"),
               [this] { Act([this] { memo_.DeleteMarked(0); }); });
  AddNamedItem(mk, "mmDeleteNoMarkData", Q(u8"マークしていない買い目データの削除"),
               [this] { Act([this] { memo_.DeleteMarked(1); }); });
  FillAreaMenu(mk->addMenu(Q(u8"マークした買い目のエリアを指定する")),
               [this](int a) { Act([&] { memo_.SetMarkedArea(a); }); });
  AddNamedItem(mk, "mmMarkClearBuy", Q(u8"マークした買い目の金額を0にする"),
               [this] { Act([this] { memo_.ClearMarkedAmounts(); }); });
  // The marked tickets are listed at the click and handed over by index; PickMarkForRows does its
  // own Act, so none is wrapped around it here.
  AddNamedItem(mk, "mmMarkSetFoMark", Q(u8"マークした買い目の買い目印を一括設定する"),
               [this] { PickMarkForRows(memo_.MarkedTickets()); });
  mk->addSeparator();
  AddNamedItem(mk, "mmClearDupFocus", Q(u8"重複した買い目データの削除"),
               [this] { Act([this] { memo_.DeleteDuplicates(); }); });
  AddNamedItem(mk, "mmSumDupFocus", Q(u8"重複した買い目データの金額をひとつにまとめる"),
               [this] { Act([this] { memo_.SumDuplicates(); }); });
  FillAreaMenu(mk->addMenu(Q(u8"エリアを指定して買い目データを削除する")),
               [this](int a) { Act([&] { memo_.DeleteArea(a); }); });
  // BuildPopup finds this submenu by comparing titles, so a change of this text has to be made
  // there too.
  QMenu* byType = mk->addMenu(Q(u8"券種ごとにエリアを自動的に振り分ける"));
  // The numbers are the modes given to SpreadAreasByBetType; they are not consecutive, so the
  // position in the table can't replace them.
  static constexpr std::pair<int, const char8_t*> kSpreads[] = {{0, u8"固定(A:単勝～H:３連単)"},
                                                                {1, u8"逆順(H:単勝～A:３連単)"},
                                                                {10, u8"表示券種・出現順"},
                                                                {11, u8"表示券種・切替ごと"}};
  for (const auto& [tag, text] : kSpreads) {
    const int t = tag;
    connect(byType->addAction(Q(text)), &QAction::triggered, this,
            [this, t] { Act([this, t] { memo_.SpreadAreasByBetType(t); }); });
  }

  // "買い目・ソート(&S)"
  mmSort_ = mmPmem_->addMenu(Q(u8"買い目・ソート(&S)"));
  mmSort_->setObjectName(QStringLiteral("mmSort"));
  // Sorts all tickets by the chosen code. AddSortItems copies this lambda into its items, so it
  // may go out of scope when the method ends.
  const auto sort = [this](int code) { Act([this, code] { memo_.SortTickets(code); }); };
  // The five groups differ in their prefix: 1200 is area then bet type, 1000 area only, 2100 bet
  // type then area, 2000 bet type only, and the last has none. Thus 1201 reads "エリア→券種→目" and 2001
  // "券種→目".
  AddSortItems(mmSort_, Codes(1200, {1, 2, 3, 4, 5, 6, 7, 8, 9}), sort)->addSeparator();
  AddSortItems(mmSort_, Codes(1000, {2, 3, 4, 5, 6, 7, 8, 9}), sort)->addSeparator();
  AddSortItems(mmSort_, Codes(2100, {1, 2, 3, 4, 5, 6, 9}), sort)->addSeparator();
  AddSortItems(mmSort_, Codes(2000, {1, 2, 3, 4, 5, 6, 7, 8, 9}), sort)->addSeparator();
  // Codes below 100 have no grouping digits and sort by the key alone. They are written in display
  // order, with 10 and 11 placed before 9.
  AddSortItems(mmSort_, {3, 4, 2, 5, 6, 7, 8, 10, 11, 9}, sort)->addSeparator();
  QAction* titles = mmSort_->addAction(Q(u8"項目名クリックでソートする"));
  titles->setCheckable(true);
  connect(titles, &QAction::triggered, this, [titles] {
    Bets().WindowFlag.Set(pmem_flag::kTitleSort, titles->isChecked() ? '1' : '0');
  });
  connect(mmSort_, &QMenu::aboutToShow, this,
          [titles] { titles->setChecked(Bets().WindowFlag.IsOn(pmem_flag::kTitleSort)); });
}

// Fills the grid's context menu, which pmPmem_ must already hold, after BuildMenus has made
// mmMark_ and mmSort_. Actions are collected in two lists as they are added: rowItems_ need a
// ticket under the cursor, rangeItems_ a selection of several rows. The aboutToShow handler at the
// end applies both lists, and since it reads them at each opening, items appended later by
// BuildOutputParts are covered as well.
void TfmPmem::BuildPopup() {
  QMenu* p = pmPmem_;
  // Hands the action back after listing it, so the call can be wrapped around AddNamedItem; range
  // does the same for the other list.
  const auto row = [this](QAction* a) {
    rowItems_.push_back(a);
    return a;
  };
  const auto range = [this](QAction* a) {
    rangeItems_.push_back(a);
    return a;
  };
  // A lambda rather than a value, so that the row is found at the click; a number taken here would
  // be frozen at build time.
  const auto index = [this] { return CurrentTicketIndex(); };
  row(AddNamedItem(p, "pmMarkLine", Q(u8"この行のマークを反転する(&M)"),
                   [=, this] { Act([&] { memo_.ToggleTicketMark(index()); }); }));
  row(AddNamedItem(p, "pmMark50", Q(u8"この行以下を全てマークする"),
                   [=, this] { Act([&] { memo_.MarkFrom(index(), true); }); }));
  AddNamedItem(p, "pmClearAllMark", Q(u8"全マークのクリア"),
               [this] { Act([this] { memo_.ClearAllMarks(); }); });
  p->addSeparator();
  QMenu* areaOne = p->addMenu(Q(u8"この行のエリアの変更"));
  // Listing the submenu's own action greys out the submenu as a whole.
  row(areaOne->menuAction());
  FillAreaMenu(areaOne, [=, this](int a) {
    // Ending the line move and setting the area share one Act, with the move ended first.
    Act([&] {
      memo_.EndLineMove();
      memo_.SetTicketArea(index(), a);
    });
  });
  QMenu* areaDown = p->addMenu(Q(u8"この行以下のエリアの変更"));
  row(areaDown->menuAction());
  FillAreaMenu(areaDown, [=, this](int a) { Act([&] { memo_.ChangeAreasFrom(index(), a); }); });
  row(AddNamedItem(p, "pmIncArea", Q(u8"この行以下のエリアを全て+1する"),
                   [=, this] { Act([&] { memo_.IncTicketAreas(index(), true); }); }));
  QMenu* byType = p->addMenu(Q(u8"券種ごとにエリアを自動的に振り分ける"));
  // The name goes on the submenu's action, because the opening handler looks up a QAction.
  // findChild searches all levels, so it reaches this one although it belongs to the submenu.
  byType->menuAction()->setObjectName(QStringLiteral("pmAreaByType"));
  // The items are the very QAction objects of the mark menu, handlers included, not copies. If no
  // title matches, this submenu stays empty.
  for (QAction* a : mmMark_->actions()) {
    if (a->menu() != nullptr && a->text() == byType->title())
      byType->addActions(a->menu()->actions());
  }
  row(AddNamedItem(p, "pmCopyLine", Q(u8"この行のコピーを作成する(&C)"), [=, this] {
    // The index is taken once and kept, so the check, the copy and the later selection all speak
    // of the same ticket. With i at 4 the copy goes to 5, the tickets are refreshed, and cell
    // selection then moves to row 5.
    const int i = index();
    if (!memo_.IsRealTicket(i)) return;
    Act([&] {
      memo_.CopyTicket(i, i + 1);
      memo_.RefreshTickets();
    });
    SelectTicketCell(1, i + 1);
  }));
  p->addSeparator();
  row(AddNamedItem(p, "pmClearLine", Q(u8"この行の買い目データの削除(&D)"),
                   [=, this] { Act([&] { memo_.DeleteTicket(index()); }); }));
  row(AddNamedItem(p, "pmClearThisArea", Q(u8"このエリアの買い目データを全て削除"),
                   [=, this] { Act([&] { memo_.ClearAreaOf(index()); }); }));
  row(AddNamedItem(p, "pmClearBelow", Q(u8"この行以下の買い目を全て削除する"),
                   [=, this] { Act([&] { memo_.ClearFrom(index()); }); }));
  row(AddNamedItem(p, "pmClearUpper", Q(u8"この行以上の買い目を全て削除する"),
                   [=, this] { Act([&] { memo_.ClearUpTo(index()); }); }));
  AddNamedItem(p, "pmFRep", Q(u8"買い目一括置換(&R)"), [this] { mmFRepClick(); });
  AddNamedItem(p, "pmClearAllFocus", Q(u8"全買い目のデータの削除"),
               [this] { Act([this] { memo_.ClearAllTickets(); }); });
  AddNamedItem(p, "pmClearAllBuy", Q(u8"全購入金額のクリア"),
               [this] { Act([this] { memo_.ClearAllAmounts(); }); });
  p->addSeparator();
  // Sorts only around the clicked row, unlike mmSort_, whose codes go to SortTickets for all
  // tickets.
  const auto group = [this](int code) {
    Act([this, code] { memo_.SortTicketGroup(code, memo_.ClickRow); });
  };
  QMenu* sameType = p->addMenu(Q(u8"この行と隣接する同一券種をソート"));
  AddSortItems(sameType, Codes(1000, {2, 3, 4, 5, 6, 7, 8, 9}), group);
  QMenu* sameArea = p->addMenu(Q(u8"この行と隣接する同一エリア内をソート"));
  // Codes 2-9 show the bare key, while those from 200 up put "券種→" in front, as 203 does with
  // "券種→オッズ(大)".
  AddSortItems(sameArea, Codes(0, {2, 3, 4, 5, 6, 7, 8, 9}), group)->addSeparator();
  AddSortItems(sameArea, Codes(200, {1, 2, 3, 4, 5, 6, 7, 8, 9}), group);
  // Opens the menu bar's own sort menu at the cursor, so its items and the refresh of its
  // title-click tick needn't be repeated here.
  AddNamedItem(p, "pmSortPopup", Q(u8"全買い目ソート(&S)"),
               [this] { mmSort_->popup(QCursor::pos()); });
  // The commands of a selection of rows.
  const auto rows = [this](const std::function<void(int top, int bottom)>& act) {
    // The selection is read when the command runs, and act is held by copy. Redraw() follows in
    // every case, also when act returned early on a cancelled dialog.
    return [this, act] {
      int top = 0, bottom = 0, left = 0;
      SelectionRows(&top, &bottom, &left);
      act(top, bottom);
      Redraw();
    };
  };
  range(AddNamedItem(p, "pmRangeMark", Q(u8"選択行をマークする"),
                     rows([this](int t, int b) { memo_.ApplyToRows(kPmemRangeMark, t, b); })));
  range(AddNamedItem(p, "pmRangeUnmark", Q(u8"選択行のマークをクリアする"),
                     rows([this](int t, int b) { memo_.ApplyToRows(kPmemRangeUnmark, t, b); })));
  range(AddNamedItem(p, "pmRangeDelete", Q(u8"選択行の買い目を削除する"),
                     rows([this](int t, int b) { memo_.ApplyToRows(kPmemRangeDelete, t, b); })));
  range(AddNamedItem(
      p, "pmRangeAmount", Q(u8"選択行に同一金額を一括設定する"), rows([this](int t, int b) {
        std::string text = "0";
        if (!RunInputBox(this, SJ(u8"金額の入力"), SJ(u8"金額を指定して下さい(x100円)"), &text))
          return;
        // Blank input is ignored, but the prefilled "0" is passed on as an amount. The number is
        // in units of 100 yen, as the prompt says: 5 stands for 500 yen.
        const std::string digits(TrimBlanks(text));
        if (digits.empty()) return;
        memo_.ApplyToRows(kPmemRangeAmount, t, b, StrToIntZ(digits));
      })));
  range(AddNamedItem(p, "pmRangeCopy", Q(u8"選択行のコピーを下に作成する"),
                     rows([this](int t, int b) { memo_.ApplyToRows(kPmemRangeCopy, t, b); })));
  range(AddNamedItem(p, "pmRangeFoMark", Q(u8"選択行の買い目印を一括設定する"),
                     rows([this](int t, int b) {
                       std::string mark;
                       if (!PickTicketMark(this, &mark, memo_.HorseMarkSet)) return;
                       // The 0 fills the amount parameter, which this command doesn't use, to
                       // reach the mark after it.
                       memo_.ApplyToRows(kPmemRangeTicketMark, t, b, 0, mark);
                     })));
  range(AddNamedItem(p, "pmRangeReplace", Q(u8"選択行を置換する"),
                     [this] { pmRangeReplaceClick(); }));
  QMenu* rangeArea = p->addMenu(Q(u8"選択行のエリアを一括指定する"));
  range(rangeArea->menuAction());
  FillAreaMenu(rangeArea, [this](int a) {
    int top = 0, bottom = 0, left = 0;
    SelectionRows(&top, &bottom, &left);
    // The area travels inside the command number: the third area, 2, is sent as kPmemRangeArea +
    // 2. The numbers following kPmemRangeArea must therefore stay free for the areas.
    Act([&] { memo_.ApplyToRows(kPmemRangeArea + a, top, bottom); });
  });
  QMenu* rangeSort = p->addMenu(Q(u8"選択行をソートする"));
  const auto selection = [this](int code) {
    int top = 0, bottom = 0, left = 0;
    SelectionRows(&top, &bottom, &left);
    // The top row is passed twice, first in the place where the other group sort gives ClickRow
    // and then as the start of the range that ends at bottom.
    Act([&] { memo_.SortTicketGroup(code, top, top, bottom); });
  };
  // The leading 3 sets these codes apart from the grouped ones and adds nothing to the caption, so
  // 3002 and 2 look alike.
  AddSortItems(rangeSort, Codes(3000, {2, 3, 4, 5, 6, 7, 8, 9}), selection)->addSeparator();
  range(AddSortItems(rangeSort, Codes(3200, {1, 2, 3, 4, 5, 6, 7, 8, 9}), selection)->menuAction());
  p->addSeparator();
  // Order matters: the first loop sets every action but the separators, range items included, and
  // the second then corrects the range items. Swapped, a selection would hide its own commands.
  // Row items are greyed rather than hidden when the cursor is not on a real ticket.
  connect(p, &QMenu::aboutToShow, this, [this] {
    const bool many = HasRange();
    const bool onTicket = memo_.IsRealTicket(CurrentTicketIndex());
    for (QAction* a : pmPmem_->actions()) {
      if (!a->isSeparator()) a->setVisible(!many);
    }
    for (QAction* a : rangeItems_) a->setVisible(many);
    for (QAction* a : rowItems_) a->setEnabled(onTicket);
    // The commands over every ticket want one, the sort two.
    for (const char* name :
         {"pmClearAllMark", "pmClearAllFocus", "pmClearAllBuy", "pmFRep", "pmAreaByType"}) {
      if (QAction* a = pmPmem_->findChild<QAction*>(QLatin1String(name)); a != nullptr)
        a->setEnabled(memo_.TicketCount() > 0);
    }
    if (QAction* a = pmPmem_->findChild<QAction*>(QStringLiteral("pmSortPopup")); a != nullptr)
      a->setEnabled(memo_.TicketCount() > 1);
  });
}

}  // namespace zelq
