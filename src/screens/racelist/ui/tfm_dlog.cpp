/*
 * Builds the race list window and puts it behind the registry's requests and a menu command. An
 * opener creates the window, fills its RaceSearch, registers it with ShowUnder and then passes
 * control to Start. The search paths lead to spbExecuteClick, which runs the search under the wait
 * window and afterwards refreshes the panels, the caption and a visible aggregation. The shared
 * state is search_: mode, conditions, caption and rows are read back from it, so it has to be
 * prepared before ShowUnder.
 */
#include "screens/racelist/ui/tfm_dlog.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/wait_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_group.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_range_choice.h"
#include "screens/racelist/ui/sr_dlog_dialog.h"

namespace zelq {
namespace {

// An opener's cancelled condition dialog leaves no window behind, unless
// Ctrl is held.
bool CtrlHeld() { return (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0; }

// The wait window's session as the search's host.
class WaitHost : public SearchHost {
 public:
  explicit WaitHost(WaitSession& wait) : wait_(wait) {}
  bool PollWait(std::string_view text) override { return wait_.PollWait(text); }
  // Only a Yes counts as going on; whatever else comes back from the box ends the search.
  bool AskGoOn(std::string_view question) override {
    return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kNo) == Answer::kYes;
  }

 private:
  WaitSession& wait_;
};

// With Qt::NoFocus neither a click nor Tab moves the keyboard focus to the button.
QPushButton* Button(QWidget* parent, const char* name, const char8_t* text) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The function keys' labels and, for those whose screens are not there yet,
// what they would open.
struct DlogKey {
  int code;
  const char8_t* label;
  const char8_t* screen;  // nullptr: the window acts itself
};
// A row with a nullptr screen needs its own case in FunctionKey, as 6, 9 and 12 have; without one
// its key would do nothing. Code 22 is Shift+F2.
constexpr DlogKey kDlogKeys[] = {
    {2, u8"同検索↓", u8"同検索"},         {3, u8"項目集計", u8"項目集計"},
    {4, u8"各平均", u8"各平均"},           {5, u8"３行表示", u8"３行表示"},
    {6, u8"条件設定", nullptr},            {7, u8"ﾚｰｽ集計", u8"レース集計"},
    {8, u8"出力", u8"出力"},               {9, u8"読み込み", nullptr},
    {11, u8"馬ﾃﾞｰﾀ読", u8"馬データ読込"},  {12, u8"閉じる", nullptr},
    {22, u8"同検索↑", u8"同検索"},        {23, u8"ﾚｰｽ収支", u8"レース収支"},
    {24, u8"ﾀｲﾄﾙ編集", u8"タイトル編集"}, {25, u8"集計↑前", u8"項目集計"},
    {26, u8"集計↓次", u8"項目集計"},      {27, u8"ﾀｲﾑ分析", u8"タイム分析"},
    {28, u8"拡張出力", u8"拡張出力"},      {31, u8"前走読込", u8"前走読込"},
};

}  // namespace

TfmDlog::TfmDlog(QWidget* parent) : ScreenWindow("fmDlog", parent) {
  setWindowTitle(Q(u8"戦歴"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* tools = new QHBoxLayout;
  execute_ = Button(body, "spbExecute", u8"継続/再検索");
  read_ = Button(body, "spbRead", u8"期間指定検索");
  condition_ = Button(body, "spbSrDlog", u8"検索条件");
  for (QPushButton* b : {execute_, read_, condition_}) tools->addWidget(b);
  tools->addStretch();
  raceList_ = Button(body, "spbRaceList", u8"レース一覧");
  raceSum_ = Button(body, "spbRaceSum", u8"項目集計→");
  // A QButtonGroup is exclusive by default, so checking one of the two buttons unchecks the other.
  // ShowSumKind relies on this and checks just one.
  auto* view = new QButtonGroup(body);
  for (QPushButton* b : {raceList_, raceSum_}) {
    b->setCheckable(true);
    view->addButton(b);
    tools->addWidget(b);
  }
  raceList_->setChecked(true);
  top->addLayout(tools);
  title_ = new QLabel(body);
  title_->setObjectName(QStringLiteral("edTitle"));
  top->addWidget(title_);
  mainPanel_ = new QLabel(body);
  mainPanel_->setObjectName(QStringLiteral("plDlogMain"));
  mainPanel_->setAlignment(Qt::AlignCenter);
  mainPanel_->setVisible(false);
  top->addWidget(mainPanel_, 1);
  // The context is built at each call because node() is meaningful only after ShowUnder has
  // registered the window, well after this constructor. The second callback lets the view switch
  // back to the list.
  sum_ = new DlogSumView([this] { return OpenContext{node(), this}; }, [this] { ShowSumKind(0); }, body);
  sum_->setVisible(false);
  top->addWidget(sum_, 1);
  // Keeps the status row at the bottom while the main panel and the aggregation view are both
  // hidden.
  top->addStretch(1);
  auto* status = new QHBoxLayout;
  for (size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new QLabel(body);
    panels_[i]->setObjectName(QStringLiteral("plStbDlog%1").arg(i));
    panels_[i]->setFrameShape(QFrame::Panel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    // The range texts in panels 1 and 3 get twice the share of the width that the counts get.
    status->addWidget(panels_[i], i == 1 || i == 3 ? 2 : 1);
  }
  top->addLayout(status);
  setWidget(body);
  connect(execute_, &QPushButton::clicked, this, [this] { spbExecuteClick(); });
  connect(read_, &QPushButton::clicked, this, [this] { spbReadClick(); });
  connect(condition_, &QPushButton::clicked, this, [this] { spbSrDlogClick(); });
  connect(raceList_, &QPushButton::clicked, this, [this] { ShowSumKind(0); });
  connect(raceSum_, &QPushButton::clicked, this, [this] { spbRaceSumClick(); });
  resize(720, 360);
}

TfmDlog::~TfmDlog() = default;

// Reads ListMode and CaptionText from search_, so the search must be prepared before the call.
// Start comes after it, when the window is registered and visible.
void TfmDlog::ShowUnder(WindowHistory::NodeId parent, int image) {
  // The search commands do not apply to a given race list or an interval analysis.
  const bool searches = search_.ListMode != 5 && search_.ListMode != 6;
  for (QPushButton* b : {execute_, read_, condition_}) b->setEnabled(searches);
  Register(parent, image, search_.CaptionText);
  UpdateCaption();
  SetKeys();
  ShowRangeInfo();
  ShowWindow();
}

void TfmDlog::SetKeys() {
  // A slot whose key has no row in kDlogKeys keeps an empty label.
  std::vector<std::string> labels(24);
  for (const DlogKey& k : kDlogKeys) {
    labels[FunctionKeyGuide::LabelIndex(k.code)] = detail::SjisFromU8(k.label);
  }
  ScreenWindow::SetKeys(24, labels, [this](int code) { FunctionKey(code); });
}

void TfmDlog::FunctionKey(int code) {
  setFocus();
  switch (code) {
    case 6: spbSrDlogClick(); return;
    case 9: spbReadClick(); return;
    case 12: close(); return;
    default: break;
  }
  // Reached by codes the switch does not handle. A code without a table row passes through with no
  // message.
  for (const DlogKey& k : kDlogKeys) {
    if (k.code == code && k.screen != nullptr) SayNotBuilt(k.screen);
  }
}

void TfmDlog::SayNotBuilt(const char8_t* screen) {
  Vlm().messenger().Show(ScreenRegistry::NotBuiltText(screen), MessageKind::kInformation);
}

// Runs what the opener's preparation decided on. In the condition-then-search case a cancelled
// dialog returns before any search is started.
void TfmDlog::Start(const SearchStart& start) {
  switch (start.kind) {
    case SearchStart::kRunList: RunList(start.code); break;
    case SearchStart::kEditConditionThenReadPeriodSum: EditConditionThenReadPeriodSum(start.code); break;
    case SearchStart::kEditConditionThenSearch:
      if (!EditSearchConditions(this, search_)) {
        if (!CtrlHeld()) close();
        return;
      }
      UpdateCaption();
      spbExecuteClick();
      break;
  }
}

// The search goes first because ShowSumKind shows an aggregation only over existing rows. Code 0
// stays on the list, and codes from kSumKindCount up are ignored.
void TfmDlog::RunList(int code) {
  // The hand-over to the time analysis follows once its screen exists.
  spbExecuteClick();
  if (code > 0 && code < kSumKindCount) ShowSumKind(code);
}

// Kind 0 means the list: the view is still told about it when there are rows, and is then hidden.
// Without rows the view is left untouched and hidden, and the list button is checked even for a
// kind such as 5.
void TfmDlog::ShowSumKind(int kind) {
  // An empty list shows no aggregation ("データがありません").
  const bool shown = kind > 0 && !search_.Rows.empty();
  if (!search_.Rows.empty()) sum_->ShowSumKind(kind, search_.Rows);
  sum_->setVisible(shown);
  (shown ? raceSum_ : raceList_)->setChecked(true);
}

void TfmDlog::spbRaceSumClick() {
  // The kind last shown; the first time, the jockeys.
  const int kind = sum_->engine().kind > 0 ? sum_->engine().kind : 1;
  ShowSumKind(kind);
}

void TfmDlog::EditConditionThenReadPeriodSum(int code) {
  // The aggregation kind follows once the aggregation is there.
  (void)code;
  if (!EditSearchConditions(this, search_)) {
    // A window that already holds rows stays open on a cancel, unlike in
    // EditConditionThenReadPeriod, which closes it whatever it holds.
    if (search_.Rows.empty() && !CtrlHeld()) close();
    return;
  }
  UpdateCaption();
  spbReadClick();
}

void TfmDlog::EditConditionThenReadPeriod() {
  if (!EditSearchConditions(this, search_)) {
    if (!CtrlHeld()) close();
    return;
  }
  UpdateCaption();
  spbReadClick();
}

// Both `read` and `message` are written by the lambda through references, so they are evaluated
// after RunWithWait returns. A search that stops without a message ends silently.
void TfmDlog::spbExecuteClick() {
  std::string message;
  bool read = false;
  // Set before the run so that the title matches the conditions while the wait window is up, and
  // again afterwards because the caption is derived from search_, which Continue works on.
  UpdateCaption();
  RunWithWait(this, false, [&](WaitSession& wait) {
    WaitHost host(wait);
    read = search_.Continue(host, &message);
  });
  if (!read && !message.empty()) Vlm().messenger().Show(message, MessageKind::kInformation);
  ShowRangeInfo();
  UpdateCaption();
  // isHidden() asks about the view's own hidden state, whereas isVisible() would also be false
  // while a parent is not shown. The aggregation is rebuilt over the new rows, or hidden if none
  // are left.
  if (!sum_->isHidden()) ShowSumKind(sum_->engine().kind);
}

void TfmDlog::spbReadClick() {
  // A cancelled range dialog leaves the rows and panels as they are.
  if (!ChooseSearchRange(this, search_)) return;
  if (!search_.Rows.empty()) {
    // With the old rows gone, the Continue inside spbExecuteClick begins a fresh list instead of
    // extending the old one. The panels are refreshed at once so that the old counts do not stand
    // during the search.
    search_.ClearRows();
    ShowRangeInfo();
  }
  spbExecuteClick();
}

void TfmDlog::spbSrDlogClick() {
  if (!EditSearchConditions(this, search_)) return;
  UpdateCaption();
  spbReadClick();
}

void TfmDlog::ShowRangeInfo() {
  const RangeInfoTexts t = search_.RangeInfo();
  panels_[0]->setText(ToQString(t.count));
  panels_[1]->setText(ToQString(t.range));
  panels_[2]->setText(ToQString(t.sumCount));
  panels_[3]->setText(ToQString(t.sumRange));
  // The panel needs both an empty list and a text; hidden, it takes no room in the layout.
  mainPanel_->setVisible(search_.Rows.empty() && !mainPanel_->text().isEmpty());
}

// One caption feeds the title label, the history entry and the window title, so call this after
// each change of the conditions to keep the three alike.
void TfmDlog::UpdateCaption() {
  const std::string caption = search_.ConditionCaption();
  title_->setText(ToQString(caption));
  title_->setVisible(!caption.empty());
  // A node of 0 means there is no history entry to rename yet.
  if (node() != 0) Rename(caption);
  setWindowTitle(ToQString(caption));
}

// Any answer but Yes keeps the window open.
bool TfmDlog::CanCloseScreen() {
  if (!search_.AsksBeforeClose()) return true;
  return Vlm().messenger().Ask(SJ(u8" 戦歴・レース検索を終了しますか？  "), Buttons::kYesNo, Answer::kNo) ==
         Answer::kYes;
}

namespace {

// A null `r` is the main menu's call, which has no request and goes to PrepareMainSearch. The
// order is fixed: the search is prepared, ShowUnder reads its mode and caption, and Start comes
// last because it may open dialogs, run the search or close the window.
template <class Req>
bool OpenDlog(const Req* r, const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmDlog;
  // Without a workspace the window has no parent and opens as a top-level window.
  if (area != nullptr) area->addSubWindow(w);
  const SearchStart start = r != nullptr ? PrepareSearch(*r, w->search()) : PrepareMainSearch(w->search());
  w->ShowUnder(ctx.parent);
  w->Start(start);
  return true;
}

// The request type selects both the registry entry and the PrepareSearch overload, so a new
// request needs one line in RegisterRaceListScreens and its overload.
template <class Req>
void SetOpener(ScreenRegistry& registry) {
  registry.Set<Req>([](const Req& r, const OpenContext& ctx) { return OpenDlog(&r, ctx); });
}

}  // namespace

void RegisterRaceListScreens(ScreenRegistry& registry) {
  SetOpener<DispRaceSearchReq>(registry);
  SetOpener<DispKisiDlogReq>(registry);
  SetOpener<DispSireDlogReq>(registry);
  SetOpener<DispRaceListDlogReq>(registry);
  SetOpener<DispRaceListDlogExReq>(registry);
  SetOpener<DispDayRunnersDlogReq>(registry);
  registry.Set<DispHorseGroupReq>(OpenDlogHorseGroup);
  Commands().Add({"mmRaceSearch", 0, SJ(u8"ファイル(&F)"), SJ(u8"レース検索"), false, false,
                  [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    // A search from the menu is entered under the general root of the history, not
                    // under the calling context's parent; just the owner is taken over.
                    OpenDlog<DispRaceSearchReq>(nullptr, OpenContext{v.GeneralRoot, ctx.owner});
                  }});
}

}  // namespace zelq
