/*
 * Connects the simulation run to its grid: it starts searches, keeps the columns, sort order and
 * summary that belong to the rows, and supplies the text of each cell. After a successful run the
 * summary and the order are rebuilt together, because the cells are reached by their displayed
 * row. Ticket texts are made when a cell asks for them, without loading odds, while the ticket
 * content and the composite odds pass do load them. The grid adapter at the end only adds default
 * colours and stripes.
 */
#include "screens/simulation/simx_screen.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_store_lookups.h"
#include "screens/simulation/simx_settings.h"

namespace zelq {

namespace {

// The grid's list text and the cell editor's: cut to `n` bytes, no double-
// byte character split, with "…" when cut.
std::string CutTickets(const std::string& text, size_t n) {
  if (text.size() <= n) return text;
  // The "…" comes on top of the `n` bytes, so the result can be longer than `n`.
  return FitBytes(text, n) + SJ(u8"…");
}

}  // namespace

// A null argument is replaced by the implementation that reads the running program's store, so
// callers pass their own only where they want other data.
SimxScreen::SimxScreen(std::shared_ptr<SearchLookups> lookups, std::shared_ptr<SimxSources> sources)
    : run_(lookups ? std::move(lookups) : std::make_shared<StoreSearchLookups>(),
           sources ? std::move(sources) : std::make_shared<StoreSimxSources>()) {
  run_.InitDates();
  hidden_ = HideFlagsOf({});
  columns_ = BuildColumnItems(hidden_);
  summary_ = zelq::ShowSummary({}, run_.Bet.FoType, false);
}

void SimxScreen::LoadSettings() {
  const SimxState& s = SimxSettings();
  hidden_ = HideFlagsOf(s.HideFlag);
  // The column list is derived from the hide flags and has to be rebuilt whenever they change.
  columns_ = BuildColumnItems(hidden_);
  large = s.Large != 0;
  stripes = s.Stripes != 0;
  underline = s.Underline != 0;
}

void SimxScreen::SaveSettings() const {
  SimxState& s = SimxSettings();
  s.HideFlag = HideFlagText(hidden_);
  s.Large = large ? 1 : 0;
  s.Stripes = stripes ? 1 : 0;
  s.Underline = underline ? 1 : 0;
}

std::string SimxScreen::EmptyText() { return SJ(u8"条件を設定してデータを検索して下さい"); }

std::string SimxScreen::ClearQuestion() const {
  return run_.Rows.empty() ? std::string() : SJ(u8"　全てのデータをクリアしますか？  ");
}

std::string SimxScreen::CloseQuestion(bool closingAll) const {
  if (run_.Rows.empty() || closingAll) return {};
  return SJ(u8" 馬券シミュレーションを終了しますか？  ");
}

void SimxScreen::ClearRows() {
  run_.ClearRows();
  // The order was computed from the rows just dropped, so it must go with them.
  order_.clear();
  cursorRow = 0;
  ShowSummary();
}

void SimxScreen::ShowSummary() {
  summary_ = zelq::ShowSummary(run_.Rows, run_.Bet.FoType, run_.GouseiComputed);
}

void SimxScreen::SortNow() { order_ = SortOrder(run_.Rows, sortMode); }

// Sets the same conditions as the run's PrepareAllRaces but leaves the period mode and the rows
// alone, so the next search uses the chosen period.
void SimxScreen::PrepareQuickScan(int kind) {
  InitRaceCond(run_.Race);
  InitBetCond(run_.Bet);
  run_.Bet.FoType = static_cast<uint8_t>(kind);
  run_.Bet.FoStyle = kind == kSimxExacta ? kSimxAllExacta
                     : kind == kSimxTrio ? kSimxAllTrio
                                         : kSimxAllTrifecta;
}

void SimxScreen::AfterRun() {
  ShowSummary();
  SortNow();
  // Horse view 2 needs the index; when the finished run does not offer it, the view falls back to
  // 0.
  if (!IndexViewOffered() && view.horseView == 2) view.horseView = 0;
}

bool SimxScreen::RunSearch(SearchHost& host, std::string* message) {
  // The mark sets are taken from the settings before each search, so a change made since the last
  // one takes effect.
  run_.MarkSets = SimxMarkSetsOf(SimxSettings().WindowFlag);
  const bool ran = run_.RunSearch(host, message);
  if (ran) AfterRun();
  return ran;
}

bool SimxScreen::SimulateRaces(std::vector<std::string> lines, SearchHost& host,
                               std::string* message) {
  const bool ran = run_.SimulateRaces(std::move(lines), host, message);
  if (ran) AfterRun();
  return ran;
}

bool SimxScreen::SimulateAllRaces(int kind, const std::vector<std::string>& raceIds,
                                  SearchHost& host, std::string* message) {
  run_.PrepareAllRaces(kind, raceIds);
  // Preparing has emptied the rows, so the summary is refreshed now; a search that fails to start
  // would not do it.
  ShowSummary();
  return RunSearch(host, message);
}

bool SimxScreen::SetHidden(int item, bool hide) {
  // Items 0 and 1 cannot be hidden. False also means that nothing changed, so a caller can skip
  // the redraw.
  if (item < 2 || item >= kSimxItems || hidden_[static_cast<size_t>(item)] == hide) return false;
  hidden_[static_cast<size_t>(item)] = hide;
  columns_ = BuildColumnItems(hidden_);
  return true;
}

// Counts the slots that hold an item. ColumnOfItem searches only columns below this count, so the
// used slots must stand first.
int SimxScreen::ColumnCount() const {
  return static_cast<int>(
      std::count_if(columns_.begin(), columns_.end(), [](uint8_t i) { return i != kSimxNoItem; }));
}

int SimxScreen::ColumnOfItem(int item) const {
  for (int c = 0; c < ColumnCount(); ++c) {
    if (ItemAt(c) == item) return c;
  }
  return -1;
}

int SimxScreen::ColumnUnits(int column) const {
  const int item = ItemAt(column);
  return item < 0 || item >= kSimxItems ? 0 : SimxItemOf(item).width;
}

std::string SimxScreen::HeaderText(int column) const {
  const int item = ItemAt(column);
  return item < 0 || item >= kSimxItems ? std::string() : SimxItemTitle(item, view.exactaView);
}

SimxCell SimxScreen::Cell(int row, int column, size_t ticketBytes) {
  const int item = ItemAt(column);
  if (row < 0 || row >= RowCount() || item < 0 || item >= kSimxItems) return {};
  TSimxData& r = RowAt(row);
  std::string tickets;
  // Only item 17 shows tickets, so the text is built for that column alone, and without loading
  // odds.
  if (item == 17) tickets = CutTickets(run_.RaceTicketText(r, 0, {}, {}, false), ticketBytes);
  return SimxItemCell(r, item, view, run_.Bet, tickets);
}

std::string SimxScreen::CellEditText(int row, int column) {
  if (row < 0 || row >= RowCount() || ItemAt(column) != 17) return {};
  const std::string text = run_.RaceTicketText(RowAt(row), 0, {}, {}, false);
  // Up to 801 bytes the text stays whole; from 802 on it is cut to 800 with "…" added.
  return text.size() > 801 ? CutTickets(text, 800) : text;
}

std::string SimxScreen::TicketContent(int row) {
  if (row < 0 || row >= RowCount()) return {};
  return run_.RaceTicketText(RowAt(row), 1, {}, {}, true);
}

// The last column takes the space left over. With 1000 for the client, 700 for the other columns
// and 17 for the scroll bar, 268 remain; at font size 12 the least is 244, so 268 is used. Below
// the least it gets a fixed 30 characters' width instead, more than fits.
int SimxScreen::LastColumnWidth(int clientWidth, int othersWidth, int scrollBarWidth,
                                int gridFontSize, int cellSize) {
  const int width = clientWidth - othersWidth - scrollBarWidth - 15;
  if (width < 20 * gridFontSize + 4) return 30 * gridFontSize + cellSize + 4;
  return width;
}

std::string SimxScreen::ResultsKey(int row) const {
  if (row < 0 || row >= RowCount()) return {};
  const TSimxData& r = RowAt(row);
  // A place that does not begin with a digit gives no results key.
  if (r.Place.empty() || std::isdigit(static_cast<unsigned char>(r.Place[0])) == 0) return {};
  return r.RaceKey() + "00";
}

void SimxScreen::MarksChanged(const std::string& raceKey, int kind) {
  UpdateRowRaceMarks(run_.Rows, raceKey, kind, run_.lookups(), order_);
}

// Calls `step` before each row, and a true result stops the pass. Rows read so far keep their
// odds, so a later pass goes on with the rest.
void SimxScreen::ReadGouseiOdds(const std::function<bool(int)>& step) {
  bool stopped = false;
  for (int i = 0; i < RowCount(); ++i) {
    if (step(i)) {
      stopped = true;
      break;
    }
    TSimxData& r = RowAt(i);
    // Mode 4 returns no text; the call is made for the composite odds it stores in the row.
    if (r.GouseiOdds == 0) run_.RaceTicketText(r, 4, {}, {}, true);
  }
  // Set only after a full pass, so the summary does not treat partly read odds as complete.
  if (!stopped) run_.GouseiComputed = true;
  ShowSummary();
}

std::optional<GridCell> SimxGrid::TitleCell(int column) const {
  return ColouredCell(screen_.HeaderText(column), 0xFFFFFF, 0xFF0000);  // white on blue
}

GridCell SimxGrid::Cell(int row, int column) const {
  GridCell c = screen_.Cell(row, column, ticketBytes(column));
  // Defaults fill in only where the cell set no colour, so a cell's own background wins over the
  // stripe.
  if (!c.font) c.font = 0x000000;
  const bool stripe = screen_.stripes && (row + 1) % 2 == 0;
  if (!c.back) c.back = GridBgColor(stripe);
  return c;
}

}  // namespace zelq
