// The race list window's extended output menu (dlog_window_batch_out.h).
#include "screens/racelist/ui/dlog_window_batch_out.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "bets/pmem_html_items.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/input_dialogs.h"
#include "foundation/output_files.h"
#include "foundation/output_item_sets.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_image.h"
#include "screens/racelist/output/dlog_batch_out.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_jikei_menu.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_multi_line_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/results_grid_output_file.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/ui/results_output_menu.h"

namespace zelq {
namespace {

// Fills the extended output menu once and runs the batch or settings dialog behind each item. The
// menu number of an item picks the output and mostly travels unchanged to the writer function. A
// batch takes the rows, asks for a file, writes and closes it, and an empty file name ends it
// early. Ticks mirror flags kept in three stores, told apart by these kinds: they are read as the
// menu opens and written back on a click, after which the menu pops up again.
constexpr int kSetResults = 0, kSetUma = 1, kSetOdds = 2;

// The results flags are addressed one position higher than the constants passed in, the other two
// stores at the position itself. SetSetting has to use the same shift, or a tick would be read
// from one flag and saved to another.
bool SettingOn(int kind, int pos) {
  switch (kind) {
    case kSetResults: return ResultsSettings().WindowFlag.IsOn(pos + 1);
    case kSetUma: return UmaImageFlag(pos);
    default: return Shared().OddsFile.OddsFileFlag.IsOn(pos);
  }
}

void SetSetting(int kind, int pos, bool on) {
  switch (kind) {
    case kSetResults: ResultsSettings().WindowFlag.SetOn(pos + 1, on); break;
    case kSetUma: SetUmaImageFlag(pos, on); break;
    default: Shared().OddsFile.OddsFileFlag.SetOn(pos, on); break;
  }
}

// The hourglass while a batch runs, reset on every path.
struct BatchCursor {
  // Qt stacks override cursors, so every set needs exactly one restore. That is why the struct
  // can't be copied: a copy would restore a second time.
  BatchCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BatchCursor() { QApplication::restoreOverrideCursor(); }
  BatchCursor(const BatchCursor&) = delete;
  BatchCursor& operator=(const BatchCursor&) = delete;
};

// Runs `job(poll)` under the wait window over the race list, which stays
// disabled until the job returns.
template <class Job>
int WithBatchWait(TfmDlog& w, Job&& job) {
  // Declared before the wait call, so the hourglass is taken back only after the wait window's run
  // has returned, also when the job leaves by an exception.
  const BatchCursor cursor;
  return RunWithWait(&w, false, [&](WaitSession& wait) {
    // The job gets the wait window only as a poll function: it hands over the progress text and
    // gets PollWait's result back.
    return job([&wait](const std::string& text) { return wait.PollWait(text); });
  });
}

// The title label is private to the window, so it is looked up by its object name. Renaming that
// object would make this return an empty title without any error.
std::string ListTitle(TfmDlog& w) {
  const auto* title = w.findChild<QLabel*>(QStringLiteral("edTitle"));
  return title != nullptr ? FromQString(title->text()) : std::string();
}

// "　　　出力レース数の変更 ( 現在 [ 近 5 戦内 ] )", "全レース" for 0.
std::string RaceLimitCaption(int limit) {
  const std::string now = limit > 0 ? StrFormat(SJ(u8"近 %1d 戦内").c_str(), limit) : SJ(u8"全レース");
  return SJ(u8"　　　出力レース数の変更 ( 現在 [ ") + now + " ] )";
}

}  // namespace

// The menu is the parent, so this object is deleted with it and menu_ stays valid for its whole
// life. Build has to run before the menu can open, because the popup handler uses raceLimit_ and
// tousuLimit_ without a null test.
DlogBatchOut::DlogBatchOut(TfmDlog& w, QMenu* extended, std::function<void()> reopen)
    : QObject(extended), w_(w), menu_(extended), reopen_(std::move(reopen)) {
  Build();
  connect(menu_, &QMenu::aboutToShow, this, [this] { pmTextOut2Popup(); });
}

// Object names need not be unique: the items of a submenu share one name and differ only in the
// number their action captured. With `this` as the context, the connection ends when this object
// does.
QAction* DlogBatchOut::Item(QMenu* menu, const char* name, const char8_t* text, std::function<void()> act) {
  QAction* a = menu->addAction(Q(text));
  a->setObjectName(QString::fromLatin1(name));
  connect(a, &QAction::triggered, this, [act = std::move(act)] { act(); });
  return a;
}

// Qt flips a checkable action before it emits triggered, so the shared handler already sees the
// new state. The entry in settings_ is what ties the tick to its flag; an item left out of it
// would be neither shown nor saved.
void DlogBatchOut::AddSetting(QMenu* menu, const char* name, const char8_t* text, int kind, int pos) {
  QAction* a = Item(menu, name, text, [this] { pmHtmlOutLapXClick(); });
  a->setCheckable(true);
  settings_.push_back({a, kind, pos});
}

void DlogBatchOut::Build() {
  // Only the constructor calls Build. The item lists are appended to and not emptied here, so a
  // second run would leave pointers to the actions this clear deletes.
  menu_->clear();
  namespace R = results_out_flag;
  namespace U = uma_image_flag;
  // The order is part of the numbering: entry i gets base + 1 + i. With base 460 the thirteen tabs
  // take 461 to 473 and the eight ★ items 474 to 481, so inserting a tab would shift all that
  // follow.
  static const char8_t* const kResultTabs[] = {
      u8"成績タブ",     u8"血統他タブ",       u8"前走タブ",         u8"次走タブ",       u8"上がりタブ",
      u8"全コメントタブ", u8"結果コメントタブ", u8"予想コメントタブ", u8"馬コメントタブ", u8"チェック馬コメントタブ",
      u8"KOLコメントタブ", u8"KOL次走メモタブ", u8"最新成績"};
  // A results image submenu: the fixed tabs from `base` + 1, then ★1-★8.
  auto images = [this](const char* name, const char8_t* title, int base) {
    QMenu* sub = menu_->addMenu(Q(title));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    int tag = base + 1;
    for (const char8_t* t : kResultTabs) {
      Item(sub, "pmDseiOutHtml", t, [this, tag] { pmDseiOutHtmlClick(tag); });
      ++tag;
    }
    for (int k = 1; k <= 8; ++k, ++tag) {
      // The caption is a placeholder until the popup handler puts in the tab title. Both calls of
      // this lambda append here, which gives 16 entries: 0-7 for HTML, 8-15 for CSV.
      resultStars_.push_back(Item(sub, "pmDseiOutHtml", u8"★", [this, tag] { pmDseiOutHtmlClick(tag); }));
    }
  };
  images("pmDseiOutImageHtml", u8"レース・成績・★画面イメージ(HTML)", 460);
  Item(menu_, "pmDseiOutHtml400", u8"レース・成績出力(HTML)", [this] { pmDseiOutHtmlClick(400); });
  // Each base covers three consecutive numbers, for example 420 for the first five, 421 for the
  // first three and 422 for all runners. Bases must therefore lie at least three apart.
  for (const auto& [title, base] : {std::pair{u8"レース上位馬・成績出力(HTML)", 420},
                                    std::pair{u8"レース上位馬・血統・タイプ出力(HTML)", 430},
                                    std::pair{u8"レース上位馬・血統出力(HTML)", 435},
                                    std::pair{u8"レース上位馬・血統+前走(HTML)", 440}}) {
    QMenu* sub = menu_->addMenu(Q(title));
    int tag = base;
    for (const char8_t* top : {u8"５着以内", u8"３着以内", u8"全頭"}) {
      Item(sub, "pmDseiOutHtml", top, [this, tag] { pmDseiOutHtmlClick(tag); });
      ++tag;
    }
  }
  AddSetting(menu_, "pmHtmlOutLap", u8"　[設定] ラップタイムも出力する(HTML)", kSetResults, R::kHtmlLap);
  AddSetting(menu_, "pmHtmlOutHaitou", u8"　[設定] 配当も出力する(HTML)", kSetResults, R::kHtmlPayouts);
  AddSetting(menu_, "pmHtmlOutUMark", u8"　[設定] 馬印1も出力する(画面イメージ以外/HTML)", kSetResults,
             R::kHtmlHorseMark);
  AddSetting(menu_, "pmHtmlUseLimit", u8"　[設定] 出力頭数を制限する(HTML)", kSetResults, R::kHtmlUseLimit);
  menu_->addSeparator();
  images("pmDseiOutImageCsv", u8"レース・成績・★画面イメージ(CSV形式)", 860);
  // Numbers from 700 up make pmDseiOutHtmlClick ask for a CSV file, so this item and the 861-881
  // images share the handler of the HTML items.
  Item(menu_, "pmDseiOutCsv800", u8"レースデータのみ(CSV形式)", [this] { pmDseiOutHtmlClick(800); });
  AddSetting(menu_, "pmDseiCsvOutTitle", u8"　[設定] 項目名を付加する(CSV形式)", kSetResults, R::kCsvNames);
  AddSetting(menu_, "pmCsvUseLimit", u8"　[設定] 出力頭数を制限する(CSV形式)", kSetResults, R::kCsvUseLimit);
  QMenu* order = menu_->addMenu(Q(u8"　[設定] 出力順の指定(CSV形式)"));
  order->menuAction()->setObjectName(QStringLiteral("pmCsvOutOrder"));
  int orderTag = 0;
  for (const char8_t* caption : {u8"入線順位", u8"確定着順", u8"馬番"}) {
    // The position in orderItems_ equals the order value that is stored, and the popup handler
    // compares the two. There is no exclusive action group; the single tick comes from that
    // handler setting all three.
    QAction* a = Item(order, "pmCsvOutOrderItem", caption, [this, orderTag] { pmCsvOutOrderClick(orderTag); });
    a->setCheckable(true);
    orderItems_.push_back(a);
    ++orderTag;
  }
  AddSetting(menu_, "pmCsvLap1Data", u8"　[設定] 各データを同一レコード内に展開する", kSetResults, R::kOneRecord);
  AddSetting(menu_, "pmDseiCsvAddRace1", u8"　[設定] レースデータを先頭行に付加する", kSetResults, R::kRaceFirst);
  AddSetting(menu_, "pmDseiCsvAddRace2", u8"　[設定] レースデータを行頭に付加する", kSetResults, R::kRaceHead);
  AddSetting(menu_, "pmDseiCsvAddRace3", u8"　[設定] レースデータを行末に付加する", kSetResults, R::kRaceEnd);
  Item(menu_, "pmSetRaceItemCsvX", u8"　[設定] レースデータの項目を設定する", [this] { pmSetRaceItemCsvXClick(); });
  tousuLimit_ = Item(menu_, "pmOutTousuLimit", u8"　[設定] 出力頭数の変更", [this] { pmOutTousuLimitClick(); });
  menu_->addSeparator();
  QMenu* uma = menu_->addMenu(Q(u8"馬データ・★画面イメージ(CSV形式)"));
  uma->menuAction()->setObjectName(QStringLiteral("pmOutUmaDataImage"));
  static const std::pair<const char8_t*, int> kUmaTabs[] = {
      {u8"戦歴１", 810},       {u8"戦歴２", 811},         {u8"タイム", 812},           {u8"ラップ", 813},
      {u8"配当", 814},         {u8"全コメント", 818},     {u8"結果コメント", 819},     {u8"予想コメント", 820},
      {u8"レースコメント", 821}, {u8"KOL関係者コメント", 822}, {u8"KOL次走へのメモ", 823}, {u8"全て", 824}};
  // The numbers are listed in the table because they have a gap between 814 and 818. The
  // init-capture copies the number, as C++17 doesn't let a lambda capture a structured binding by
  // name.
  for (const auto& [caption, tag] : kUmaTabs) {
    Item(uma, "pmOutUmaDataImageItem", caption, [this, tag = tag] { pmOutUmaDataImageClick(tag); });
  }
  for (int n = 1; n <= 6; ++n) {
    // The six ★ items continue after 824, so n = 1 gives 825 and n = 6 gives 830.
    umaStars_.push_back(
        Item(uma, "pmOutUmaDataImageItem", u8"★", [this, tag = 824 + n] { pmOutUmaDataImageClick(tag); }));
  }
  AddSetting(menu_, "pmUdCsvOutTitle", u8"　[設定] 項目名を付加する(CSV形式)", kSetUma, U::kCsvTitle);
  AddSetting(menu_, "pmUdCsvUseLimit", u8"　[設定] 出力レース数を制限する(CSV形式)", kSetUma, U::kCsvUseLimit);
  AddSetting(menu_, "pmUdCsvOneRecord", u8"　[設定] 過去走を同一レコード内に展開する(CSV形式)", kSetUma,
             U::kCsvOneRecord);
  AddSetting(menu_, "pmUdCsvAddUma1", u8"　[設定] 馬データエリアを先頭行に付加する(CSV形式)", kSetUma, U::kCsvAddUma1);
  AddSetting(menu_, "pmUdCsvAddUma2", u8"　[設定] 馬データエリアを行頭に付加する(CSV形式)", kSetUma, U::kCsvAddUma2);
  AddSetting(menu_, "pmUdCsvAddUma3", u8"　[設定] 馬データエリアを行末に付加する(CSV形式)", kSetUma, U::kCsvAddUma3);
  Item(menu_, "pmSetUmaCsvItem", u8"　[設定] 馬データエリアの項目を設定する(CSV形式)",
       [this] { pmSetUmaCsvItemClick(); });
  raceLimit_ = Item(menu_, "pmUdOutRaceLimit", u8"　　　出力レース数の変更", [this] { pmUdOutRaceLimitClick(); });
  menu_->addSeparator();
  QMenu* jv = menu_->addMenu(Q(u8"JV-Data一括出力"));
  jv->menuAction()->setObjectName(QStringLiteral("pmJVDataOut"));
  // The numbers add up as bits: 1 race details, 2 payouts, 4 runner records. Race details with
  // runner records is 1 + 4 = 5, and all three together are 7.
  for (const auto& [caption, tag] : {std::pair{u8"JV-Data:レース詳細", 1}, std::pair{u8"JV-Data:配当", 2},
                                     std::pair{u8"JV-Data:馬毎レース情報", 4}, std::pair{u8"JV-Data:レース詳細+配当", 3},
                                     std::pair{u8"JV-Data:レース詳細+馬毎レース情報", 5},
                                     std::pair{u8"JV-Data:レース詳細+配当+馬毎レース情報", 7}}) {
    Item(jv, "pmJVDataOutItem", caption, [this, tag = tag] { pmJVDataOutClick(tag); });
  }
  Item(menu_, "pmOddsOutCsv", u8"ZELQ仕様オッズ(CSV形式)", [this] { pmOddsOutCsvClick(); });
  QMenu* bets = menu_->addMenu(Q(u8"買い目一括出力"));
  bets->menuAction()->setObjectName(QStringLiteral("pmPmemOut"));
  // pmPmemOutClick compares these numbers with the kPmemBatch constants, so both must stay in
  // step; an unmatched number ends there without output.
  for (const auto& [caption, tag] : {std::pair{u8"買い目 PatBet形式一括出力", 0}, std::pair{u8"買い目 リスト形式一括出力", 1},
                                     std::pair{u8"買い目 CSV形式一括出力", 2}, std::pair{u8"買い目 HTML形式一括出力", 3}}) {
    Item(bets, "pmPmemOutItem", caption, [this, tag = tag] { pmPmemOutClick(tag); });
  }
  bets->addSeparator();
  Item(bets, "pmSetPmemHtmlOutItem", u8"[設定] 買い目HTML形式の項目を設定", [this] { pmSetPmemHtmlOutItemClick(); });
  AddSetting(menu_, "pmJikeiCsvAddTitle", u8"　[設定] CSV形式出力時に項目名を付加する", kSetOdds, 17);
}

// The zero timer lets the current click finish before the menu pops up again. With menu_ as its
// context the call is dropped if the menu is destroyed first. Without a reopen function the menu
// just stays closed.
void DlogBatchOut::Reopen() {
  if (!reopen_) return;
  QTimer::singleShot(0, menu_, reopen_);
}

void DlogBatchOut::pmDseiOutHtmlClick(int tag) {
  const JikeiListRows list = AggregationRows(w_);
  // The rows are fetched before any dialog, so an empty range ends the command before the user is
  // asked for a file.
  if (!list.inRange) return;
  const std::string& title = SJ(u8"成績一括出力ファイル名の指定");
  // The split at 700 separates the two families: the HTML items use 400 to 481, the CSV items 800
  // to 881.
  const std::string name = tag < 700 ? SelectHtmlOutputFile(title, {}) : SelectCsvOutputFile(title, {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  {
    // The inner block destroys the results window before the file is closed and the focus handed
    // back. The batch uses its host, so it has to outlive the wait call.
    ResultsBatchWindow results(&w_);
    WithBatchWait(w_, [&](const BatchPoll& poll) {
      return WriteResultsBatch(list, results.host(), file, tag, ListTitle(w_), poll);
    });
  }
  file.Close();
  // The results window made for the batch took the focus; it goes back to the list.
  if (QMdiArea* area = w_.mdiArea()) area->setActiveSubWindow(&w_);
}

// Covers numbers 810 to 830, including the ★ tabs from 825; WriteUmaImageBatch tells them apart.
void DlogBatchOut::pmOutUmaDataImageClick(int tag) {
  const JikeiListRows list = AggregationRows(w_);
  if (!list.inRange) return;
  const std::string name = SelectCsvOutputFile(SJ(u8"馬データ画面イメージCSV形式出力"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  WithBatchWait(w_, [&](const BatchPoll& poll) {
    return WriteUmaImageBatch(list, file, tag, Vlm().RaceCardRoot, poll);
  });
  file.Close();
}

// The same sequence as the other batches, except that the record choice is passed on as the sum of
// its bits, for example 3 for race details with payouts.
void DlogBatchOut::pmJVDataOutClick(int tag) {
  const JikeiListRows list = AggregationRows(w_);
  if (!list.inRange) return;
  const std::string name = SelectTextOutputFile(SJ(u8"JV-Data一括出力ファイル名の指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  WithBatchWait(w_, [&](const BatchPoll& poll) { return WriteJvDataBatch(list, file, tag, poll); });
  file.Close();
}

void DlogBatchOut::pmOddsOutCsvClick() {
  const JikeiListRows list = AggregationRows(w_);
  if (!list.inRange) return;
  std::string folder = BatchOddsFolder();
  // Up to three characters stay as they are, which covers an empty folder and a bare drive root:
  // "D:\" has 3. "D:\odds" has 7 and goes through AddBackslash.
  if (folder.size() > 3) folder = AddBackslash(folder);
  const std::string name =
      SelectCsvOutputFile(SJ(u8"ZELQ仕様オッズ一括出力ファイル名の指定"), folder);
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  WithBatchWait(w_, [&](const BatchPoll& poll) { return WriteOddsBatch(list, file, poll); });
  file.Close();
}

void DlogBatchOut::pmPmemOutClick(int tag) {
  // Only the list format asks for a mode; the others pass 0 on. The question comes before the file
  // dialog, so a cancelled choice (negative) leaves no file behind.
  int mode = 0;
  if (tag == kPmemBatchList) {
    mode = SelectItem(SJ(u8"出力モードの選択"), SJ(u8"出力する項目を選択して下さい"),
                      {SJ(u8"  &0 : 自動(買い目＋入力されている項目)"), SJ(u8"  &1 : 買い目＋金額"),
                       SJ(u8"  &2 : 買い目＋オッズ"), SJ(u8"  &3 : 買い目のみ"), SJ(u8"  &4 : 買い目＋オッズ＋金額")},
                      0);
    if (mode < 0) return;
  }
  const std::string title = PmemBatchDialogTitle(tag);
  std::string name;
  switch (tag) {
    case kPmemBatchPat:
    case kPmemBatchList:
      name = SelectTextOutputFile(title, {});
      break;
    case kPmemBatchCsv:
      name = SelectCsvOutputFile(title, {});
      break;
    case kPmemBatchHtml:
      name = SelectHtmlOutputFile(title, {});
      break;
    default: return;
  }
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  {
    // WritePmemBatch takes no poll function, so this batch runs under the hourglass alone, without
    // the wait window.
    const BatchCursor cursor;
    WritePmemBatch(AggregationRows(w_, false), file, tag, mode, FromQString(w_.windowTitle()));
  }
  file.Close();
}

void DlogBatchOut::pmSetPmemHtmlOutItemClick() {
  SelectPmemHtmlItems();
  Reopen();
}

// One handler serves all settings items and saves every tick, not just the clicked one. This
// relies on pmTextOut2Popup having loaded the ticks when the menu opened; called before that, it
// would overwrite the flags with unloaded ticks.
void DlogBatchOut::pmHtmlOutLapXClick() {
  for (const Setting& s : settings_) SetSetting(s.kind, s.pos, s.action->isChecked());
  Reopen();
}

// The order is the item's index, 0 to 2. The reopened menu reads it back as rowOrder and moves the
// tick, so nothing is set on the items here.
void DlogBatchOut::pmCsvOutOrderClick(int order) {
  StoreRowOrder(ResultsSettings().WindowFlag, order);
  Reopen();
}

void DlogBatchOut::pmOutTousuLimitClick() {
  AskOutputLimit();
  Reopen();
}

void DlogBatchOut::pmSetRaceItemCsvXClick() {
  SetupSeiOutItems(1);
  Reopen();
}

void DlogBatchOut::pmSetUmaCsvItemClick() {
  SetupUmaCsvItems();
  Reopen();
}

void DlogBatchOut::pmUdOutRaceLimitClick() {
  // A reference into the shared settings: the assignment below changes the stored limit directly.
  // The box starts with the present value, and a cancelled input leaves it untouched.
  int& limit = Shared().UmaData.HtmlOutRaceLimit;
  std::string answer = std::to_string(limit);
  if (Dialogs().InputText(SJ(u8"最多出力レース数の設定"),
                          SJ(u8"[ 出力レース数の指定 ] 過去～戦以内\r\n  ( ０ を入力すると全レース )"), &answer)) {
    limit = UmaImageLimitOfAnswer(answer);
  }
  Reopen();
}

void DlogBatchOut::pmTextOut2Popup() {
  // setChecked doesn't emit triggered, so loading the ticks can't run pmHtmlOutLapXClick and write
  // the settings back halfway through.
  for (const Setting& s : settings_) s.action->setChecked(SettingOn(s.kind, s.pos));
  const GridOutputOptions options = ReadGridOutputOptions(ResultsSettings().WindowFlag);
  // The clamp affects the caption only. A stored 1200 would be shown as 999 and a negative value
  // as all races, while the setting keeps its value.
  raceLimit_->setText(ToQString(RaceLimitCaption(std::clamp(Shared().UmaData.HtmlOutRaceLimit, 0, 999))));
  for (size_t i = 0; i < orderItems_.size(); ++i) orderItems_[i]->setChecked(static_cast<int>(i) == options.rowOrder);
  tousuLimit_->setText(ToQString(OutputLimitCaption(options.limit)));
  // The ★ items carry the user tab titles of the two screens.
  for (size_t i = 0; i < resultStars_.size(); ++i) {
    // Folds the HTML and CSV halves onto the same eight tabs: entry 9 gives 9 % 8 + 1 = 2, which
    // reads TabTitle[1].
    const int k = static_cast<int>(i % 8) + 1;
    resultStars_[i]->setText(ToQString(StarTabTitle(k, ResultsSettings().TabTitle[static_cast<size_t>(k - 1)])));
  }
  for (size_t i = 0; i < umaStars_.size(); ++i) umaStars_[i]->setText(ToQString(UserTabTitle(static_cast<int>(i) + 1)));
}

void PrepareBasicOutputMenu(TfmDlog& w, QMenu* basic, bool showing) {
  // Kind 0 stands for the plain list; the aggregations start at 1.
  const bool listShown = w.sumView()->engine().kind == 0;
  // The list's screen images need the list grids: not while the three-line display stands in for them.
  const bool threeLine = w.threeLine() != nullptr && w.threeLine()->threeLine();
  // On closing, `showing` is false and both groups become enabled. On opening over the three-line
  // display both are off, because the list counts as shown but its grids are not.
  const bool list = !showing || (listShown && !threeLine);
  const bool summary = !showing || !listShown;
  for (QAction* a : basic->actions()) {
    // Items are matched by object name, so an item added to the basic menu under another name
    // keeps its enabled state.
    const QString name = a->objectName();
    if (name == QLatin1String("pmListHtml") || name == QLatin1String("pmListCsv") ||
        name == QLatin1String("pmListText")) {
      a->setEnabled(list);
    } else if (name == QLatin1String("pmSumHtml") || name == QLatin1String("pmSumCsv") ||
               name == QLatin1String("pmSumText") || name == QLatin1String("pmSumCsvFixed")) {
      a->setEnabled(summary);
    }
  }
}

}  // namespace zelq
