/*
 * Lets the user edit the race and bet conditions of a betting simulation on two tabs, and hands
 * them back only when accepted. `session_.Controls` stands between widgets and conditions:
 * ControlsToWidgets fills the widgets from it, WidgetsToControls reads them back, and RefreshView
 * derives colours, labels and the shown or enabled state. `filling_` is set while code changes the
 * widgets, and the change handlers return at once when they see it. EditSimxConditions must put
 * the conditions into the session before the dialog is shown, because showEvent turns them into
 * controls. The window flags and name histories are shared settings, read in the constructor and
 * written back by the destructor.
 */
#include "screens/simulation/ui/simx_srsimx_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/jockey_trainer_choosers.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/cancel_key.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/screen_fit.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/racelist/dlog_sr_inputs.h"
#include "screens/simulation/simx_settings.h"
#include "screens/simulation/ui/simx_srsimx_window_parts.h"
#include "store/kc_record.h"
#include "userdata/course_groups.h"

namespace zelq {

using namespace srsimx;

namespace {

// Both the widget's own background role and Base are set, so the colour shows whichever of the two
// the widget draws with. A null widget is skipped.
void PaintCaption(QWidget* w, bool set) {
  if (w == nullptr) return;
  const QColor colour(QRgb(CondColourRgb(CondLabelColor(set))));
  QPalette p = w->palette();
  p.setColor(w->backgroundRole(), colour);
  p.setColor(QPalette::Base, colour);
  w->setPalette(p);
}

}  // namespace

TfmSRSIMX::TfmSRSIMX(QWidget* parent) : QDialog(parent), people_(ProgramSimxPeople()) {
  setObjectName(QStringLiteral("fmSRSIMX"));
  setWindowTitle(Q(u8"馬券シミュレーション・検索条件の設定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetHelpContext(this, kSrSimxHelpContext);
  // The font size is taken before any enlargement, because LargeClick passes it to EnlargeWidget
  // as the unenlarged size.
  baseFont_ = font().pointSizeF();
  // This is a working copy. MarkSetChanged edits it, and SaveLook puts it back into the settings.
  windowFlag_ = SimxSettings().WindowFlag;

  const SimxMarkLists marks = LoadMarkLists(windowFlag_);
  // The five sets are those of horse A, horse B and the three groups, in the order MarkSetChanged
  // numbers them. Their sizes are needed to make the controls, so the lists are loaded first.
  std::array<int, 5> counts{};
  for (size_t g = 0; g < 5; ++g) counts[g] = static_cast<int>(marks.marks[g].size());
  session_.Controls = MakeSimxControls(static_cast<int>(RaceMarkListItems().size()), counts);
  session_.Controls.courseGroups = CourseGroupItems(CourseGroups().groups);

  auto* top = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pcSimx"));
  for (const char8_t* title : {u8"レース条件", u8"買い目条件"}) {
    // A page asks for its whole size, so that the dialog opens without
    // scroll bars where the screen has room; it scrolls on a smaller one.
    auto* page = new QWidget;
    page->setObjectName(title == std::u8string_view(u8"レース条件") ? QStringLiteral("tsRace")
                                                                    : QStringLiteral("tsBet"));
    QScrollArea* scroll = ScrollingBody(page, pages_);
    pages_->addTab(scroll, Q(title));
    // The page has just been added, so a count of 1 means this is the race page.
    if (pages_->count() == 1) {
      BuildRacePage(page);
    } else {
      BuildBetPage(page);
    }
  }
  top->addWidget(pages_, 1);
  // Connected only once both pages are built. Adding the first tab already changes the current
  // index, and RefreshView touches widgets of both pages.
  connect(pages_, &QTabWidget::currentChanged, this, [this] { RefreshView(); });

  auto* bar = new QHBoxLayout;
  QPushButton* ok = Button(this, "btnOK", Q(u8"検索実行"));
  cancel_ = Button(this, "btnCancel", Q(u8"ｷｬﾝｾﾙ"));
  QPushButton* help = Button(this, "btnHelp", Q(u8"ﾍﾙﾌﾟ(&H)"));
  large_ = Check(this, "ckbLarge", Q(u8"拡大"));
  bar->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{ok, cancel_, help, large_}) bar->addWidget(w);
  top->addLayout(bar);
  connect(ok, &QPushButton::clicked, this, &TfmSRSIMX::btnOKClick);
  connect(cancel_, &QPushButton::clicked, this, &TfmSRSIMX::btnCancelClick);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSrSimxHelpContext); });
  // Connected before the stored switch is restored further down, so that restoring a set switch
  // also enlarges the dialog.
  connect(large_, &QCheckBox::toggled, this, &TfmSRSIMX::LargeClick);

  // The name boxes offer the name histories.
  TVLM& v = Vlm();
  for (HorseWidgets& h : horses_) {
    for (auto [box, list] :
         {std::pair{h.kisi, &v.KisiNameHistory}, std::pair{h.chok, &v.ChokNameHistory}}) {
      for (const std::string& s : list->items) box->addItem(ToQString(s));
      // An editable combo box takes its first added item as its text. Clearing it keeps a name
      // from the history from being read as a condition.
      box->setEditText(QString());
    }
  }
  // The enlarge switch is character 11.
  large_->setChecked(windowFlag_.size() > 10 && windowFlag_[10] == '1');
  // This comes last, when the pages are built and any enlargement has been applied.
  KeepWithinScreen(this);
}

// The look is saved however the dialog ends, cancelling included. The child widgets are still
// alive here, since QObject deletes them only after this body has run.
TfmSRSIMX::~TfmSRSIMX() { SaveLook(); }

void TfmSRSIMX::SaveLook() {
  std::string& flag = SimxSettings().WindowFlag;
  flag = windowFlag_;
  // A text too short to hold character 11 is lengthened with '0' to the default's length before
  // that character is written.
  if (flag.size() < 11) flag.resize(std::string(kSimxFlagDefault).size(), '0');
  flag[10] = large_->isChecked() ? '1' : '0';
  // Horse A's name boxes go back to the name histories.
  TVLM& v = Vlm();
  for (auto [box, list] : {std::pair{horses_[0].kisi, &v.KisiNameHistory},
                           std::pair{horses_[0].chok, &v.ChokNameHistory}}) {
    // The history is rebuilt from the box in its order, which brings in names btnOKClick has
    // pushed there.
    list->items.clear();
    for (int i = 0; i < box->count(); ++i) list->items.push_back(FromQString(box->itemText(i)));
    list->Trim();
  }
}

int TfmSRSIMX::page() const { return pages_->currentIndex(); }
// A page number out of range is brought to the nearest tab: -1 opens the race page and 5 the bet
// page.
void TfmSRSIMX::setPage(int page) { pages_->setCurrentIndex(std::clamp(page, 0, 1)); }

void TfmSRSIMX::showEvent(QShowEvent* event) {
  // FormShow: the in/out pair into the controls.
  session_.Show(people_);
  ControlsToWidgets();
  QDialog::showEvent(event);
}

// The widgets are read first because Accept works on the session's controls. When it refuses, the
// bet page comes to the front with the message and the dialog stays open with the entries intact.
void TfmSRSIMX::btnOKClick() {
  WidgetsToControls();
  std::vector<SimxPushedName> pushed;
  if (!session_.Accept(people_, &pushed)) {
    setPage(1);
    Vlm().messenger().Show(SJ(kSimxNoBetText), MessageKind::kInformation);
    return;
  }
  // Accept reports the names to remember, with their horse and kind, and each goes into the
  // matching box's list. This must happen before the dialog is destroyed, as SaveLook copies from
  // the boxes.
  for (const SimxPushedName& p : pushed) {
    HorseWidgets& h = horses_[static_cast<size_t>(p.horse)];
    ComboMruPush(p.kind == 0 ? h.kisi : h.chok, p.name);
  }
  accept();
}

// The session's flag is cleared as well as the dialog rejected, because EditSimxConditions does
// not look at the result of exec.
void TfmSRSIMX::btnCancelClick() {
  session_.Accepted = false;
  reject();
}

// Reads the widgets first so that the tick matches what is on screen, then returns the menu ready
// to show.
QMenu* TfmSRSIMX::StyleMenu() {
  WidgetsToControls();
  const int tick = SimxStyleMenuTick(session_.Controls);
  bool ticked = false;
  // The search is recursive, so actions in submenus are found too. At most one is ticked: if
  // several carry the same tag, the first found wins and the others are cleared.
  for (QAction* a : styleMenu_->findChildren<QAction*>()) {
    if (!a->isCheckable()) continue;
    const bool on = !ticked && a->data().toInt() == tick;
    a->setChecked(on);
    ticked = ticked || on;
  }
  return styleMenu_;
}

// The widgets are read before the style is applied. Otherwise the refill that follows would put
// back older values over unsaved edits.
void TfmSRSIMX::ChooseStyle(int tag) {
  WidgetsToControls();
  ChooseSimxStyle(session_.Controls, tag);
  ControlsToWidgets();
}

void TfmSRSIMX::Changed() {
  if (filling_) return;
  WidgetsToControls();
  RefreshView();
}

// Unlike Changed, this lets ShowBetLayout adjust the controls for the new kind or style, so they
// must go back to the widgets. ControlsToWidgets ends with RefreshView, so no separate call is
// needed.
void TfmSRSIMX::BetLayoutChanged() {
  if (filling_) return;
  WidgetsToControls();
  ShowBetLayout(session_.Controls);
  ControlsToWidgets();
}

// The guard matters here: setting a widget emits its change signal, and a handler running halfway
// through would read widgets not yet filled and overwrite the controls still to be shown.
void TfmSRSIMX::ControlsToWidgets() {
  filling_ = true;
  const SimxControls& c = session_.Controls;
  for (size_t i = 0; i < raceLists_.size(); ++i) ShowSelection(raceLists_[i], c.raceLists[i]);
  ShowSelection(rmarkLists_[0], c.rmark1);
  ShowSelection(rmarkLists_[1], c.rmark2);
  check("ckbAllRMark1")->setChecked(c.allRMark1);
  check("ckbAllRMark2")->setChecked(c.allRMark2);
  combo("cbxRMark2Kind")->setCurrentIndex(c.rmark2Kind);
  QComboBox* cg = combo("cbxCourseGroup");
  // The saved choice may lie beyond the groups that exist now, so it is held to the last one. An
  // empty box gives -1, Qt's "no selection", which WidgetsToControls reads back as 0.
  cg->setCurrentIndex(std::min(c.courseGroup, cg->count() - 1));
  spin("speKyoriLow")->setValue(c.kyoriLow);
  spin("speKyoriHigh")->setValue(c.kyoriHigh);
  combo("cbxTousuKind")->setCurrentIndex(c.tousuKind);
  spin("speTousuLow")->setValue(c.tousuLow);
  spin("speTousuHigh")->setValue(c.tousuHigh);
  spin("speONinki1")->setValue(c.oNinki[0]);
  spin("speONinki2")->setValue(c.oNinki[1]);
  for (int i = 0; i < 3; ++i)
    spin(("speIndexRankV" + std::to_string(i + 1)).c_str())
        ->setValue(c.indexRankV[static_cast<size_t>(i)]);
  for (int i = 0; i < 2; ++i)
    spin(("speIndexRankN" + std::to_string(i + 1)).c_str())
        ->setValue(c.indexRankN[static_cast<size_t>(i)]);
  spin("speIndexRankO")->setValue(c.indexRankO);
  spin("speNinkiNN")->setValue(c.ninkiNN);
  check("ckbUseTSD")->setChecked(c.useTSD);
  spin("speTSDLow")->setValue(c.tsdLow);
  spin("speTSDHigh")->setValue(c.tsdHigh);
  // The index switch and index box exist twice and show the same values. WidgetsToControls reads
  // only the second of each pair, so the two must be kept equal.
  for (size_t k = 0; k < 2; ++k) {
    useIndex_[k]->setChecked(c.useIndex);
    indexBoxes_[k]->setCurrentIndex(std::min(c.extIndex, indexBoxes_[k]->count() - 1));
  }

  foType_->setCurrentIndex(c.foType);
  for (size_t l = 0; l < styleBoxes_.size(); ++l) styleBoxes_[l]->setCurrentIndex(c.styleItems[l]);
  multi_->setChecked(c.multi);
  multi3_->setCurrentIndex(c.multi3);
  for (size_t h = 0; h < 2; ++h) {
    const SimxHorseControls& x = c.horse[h];
    HorseWidgets& w = horses_[h];
    for (size_t b = 0; b < w.cond.size(); ++b) w.cond[b]->setChecked(x.cond[b]);
    // The text is replaced only when a person's code is held. With no code the box keeps what it
    // shows.
    if (x.kisiTag > 0) w.kisi->setEditText(ToQString(x.kisiText));
    if (x.chokTag > 0) w.chok->setEditText(ToQString(x.chokText));
    ShowSelection(w.marks, x.marks);
    w.selCond->setCurrentIndex(x.selCond);
  }
  includeAB_->setChecked(c.includeAB);
  abDouwaku_->setChecked(c.abDouwaku);
  for (size_t g = 0; g < 3; ++g) {
    const SimxGroupControls& x = c.groups[g];
    GroupWidgets& w = groups_[g];
    w.style->setCurrentIndex(x.himoStyle);
    for (size_t l = 0; l < kSxgCount; ++l) ShowSelection(w.lists[l], x.lists[l]);
    w.wakuF->setChecked(x.wakuF);
    w.useOdds->setChecked(x.useOdds);
  }
  cdCombi_->setCurrentIndex(c.cdCombi);
  // The maximum goes first because a spin box cuts a value to its current limit. Going from a
  // maximum of 10 to 50 with a value of 30 would otherwise leave 10.
  rrTensu_->setMaximum(c.rrTensuMax);
  rrTensu_->setValue(c.rrTensu);
  for (size_t b = 0; b < rrFlags_.size(); ++b) rrFlags_[b]->setChecked(c.rrFlags[b]);
  // The guard is lifted only now, and one refresh replaces those the single changes would have
  // caused.
  filling_ = false;
  RefreshView();
}

// The reverse of ControlsToWidgets; a new control needs a line in both. Combo boxes report -1 when
// nothing is selected, and this is stored as 0 so the controls hold a usable index.
void TfmSRSIMX::WidgetsToControls() {
  SimxControls& c = session_.Controls;
  for (size_t i = 0; i < raceLists_.size(); ++i) ReadSelection(raceLists_[i], c.raceLists[i]);
  ReadSelection(rmarkLists_[0], c.rmark1);
  ReadSelection(rmarkLists_[1], c.rmark2);
  c.allRMark1 = check("ckbAllRMark1")->isChecked();
  c.allRMark2 = check("ckbAllRMark2")->isChecked();
  c.rmark2Kind = std::max(0, combo("cbxRMark2Kind")->currentIndex());
  c.courseGroup = std::max(0, combo("cbxCourseGroup")->currentIndex());
  c.kyoriLow = spin("speKyoriLow")->value();
  c.kyoriHigh = spin("speKyoriHigh")->value();
  c.tousuKind = std::max(0, combo("cbxTousuKind")->currentIndex());
  c.tousuLow = spin("speTousuLow")->value();
  c.tousuHigh = spin("speTousuHigh")->value();
  c.oNinki = {spin("speONinki1")->value(), spin("speONinki2")->value()};
  for (int i = 0; i < 3; ++i)
    c.indexRankV[static_cast<size_t>(i)] =
        spin(("speIndexRankV" + std::to_string(i + 1)).c_str())->value();
  for (int i = 0; i < 2; ++i)
    c.indexRankN[static_cast<size_t>(i)] =
        spin(("speIndexRankN" + std::to_string(i + 1)).c_str())->value();
  c.indexRankO = spin("speIndexRankO")->value();
  c.ninkiNN = spin("speNinkiNN")->value();
  c.useTSD = check("ckbUseTSD")->isChecked();
  c.tsdLow = spin("speTSDLow")->value();
  c.tsdHigh = spin("speTSDHigh")->value();
  c.useIndex = useIndex_[1]->isChecked();
  c.extIndex = std::max(0, indexBoxes_[1]->currentIndex());

  c.foType = std::max(0, foType_->currentIndex());
  for (size_t l = 0; l < styleBoxes_.size(); ++l)
    c.styleItems[l] = std::max(0, styleBoxes_[l]->currentIndex());
  c.multi = multi_->isChecked();
  c.multi3 = std::max(0, multi3_->currentIndex());
  for (size_t h = 0; h < 2; ++h) {
    SimxHorseControls& x = c.horse[h];
    const HorseWidgets& w = horses_[h];
    for (size_t b = 0; b < w.cond.size(); ++b) x.cond[b] = w.cond[b]->isChecked();
    // Only the text is read here. The person's code in `kisiTag` or `chokTag` is left alone, so a
    // code set by PeopleRef survives the read.
    x.kisiText = FromQString(w.kisi->currentText());
    x.chokText = FromQString(w.chok->currentText());
    ReadSelection(w.marks, x.marks);
    x.selCond = std::max(0, w.selCond->currentIndex());
  }
  c.includeAB = includeAB_->isChecked();
  c.abDouwaku = abDouwaku_->isChecked();
  for (size_t g = 0; g < 3; ++g) {
    SimxGroupControls& x = c.groups[g];
    const GroupWidgets& w = groups_[g];
    x.himoStyle = std::max(0, w.style->currentIndex());
    for (size_t l = 0; l < kSxgCount; ++l) ReadSelection(w.lists[l], x.lists[l]);
    x.wakuF = w.wakuF->isChecked();
    x.useOdds = w.useOdds->isChecked();
  }
  c.cdCombi = std::max(0, cdCombi_->currentIndex());
  c.rrTensu = rrTensu_->value();
  for (size_t b = 0; b < rrFlags_.size(); ++b) c.rrFlags[b] = rrFlags_[b]->isChecked();
}

// Reads the controls and the race conditions without changing either. Callers must bring the
// controls up to date first, as the layout and enabled states come from there.
void TfmSRSIMX::RefreshView() {
  const SimxControls& c = session_.Controls;
  const TSrSimxRace& race = session_.Race;
  // Race page: highlights and labels.
  const auto on = ShowRaceHighlights(c, race);
  for (size_t i = 0; i < on.size(); ++i) PaintCaption(captions_[i], on[i]);
  const SimxRaceLabels labels = ShowIndexRaceLabels(race);
  for (size_t i = 0; i < 2; ++i) oNinOdds_[i]->setText(ToQString(labels.oNinOdds[i]));
  for (size_t i = 0; i < 3; ++i) indexV_[i]->setText(ToQString(labels.indexV[i]));
  for (size_t i = 0; i < 2; ++i) indexN_[i]->setText(ToQString(labels.indexN[i]));
  indexO_->setText(ToQString(labels.indexO));
  indexNN_->setText(ToQString(labels.indexNN));
  // The index race selection follows its box, all but its caption and box.
  for (QWidget* w : indexPanel_->findChildren<QWidget*>()) {
    // The switch stays enabled because disabling it with the rest would leave no way to turn the
    // index on again from this panel.
    if (w != useIndex_[0] && w != indexPanelCheck_) w->setEnabled(c.useIndex);
  }
  for (QWidget* w : indexControls_) w->setEnabled(c.useIndex);
  const bool marks = !c.rmark1.empty();
  rmarkLists_[0]->setEnabled(marks);
  rmarkLists_[1]->setEnabled(marks);
  combo("cbxCourseGroup")->setEnabled(!c.courseGroups.empty());

  // Bet page: the layout of the kind and style.
  for (size_t l = 0; l < styleBoxes_.size(); ++l)
    styleBoxes_[l]->setVisible(static_cast<int>(l) == c.styleList);
  multi_->setVisible(c.multiShown);
  multi3_->setVisible(c.multi3Shown);
  includeAB_->setVisible(c.includeABShown);
  abDouwaku_->setVisible(c.abDouwakuShown);
  groupCD_->setVisible(c.groupCDShown);
  groupE_->setVisible(c.groupEShown);
  cde_->setVisible(c.cdeShown);
  const SimxBetLabels bets = SimxRangeLabels(c.ranges);
  for (size_t h = 0; h < 2; ++h) {
    HorseWidgets& w = horses_[h];
    w.panel->setVisible(c.horse[h].shown);
    // The order must match the `value` labels: popularity, odds, index rank, index.
    const std::string* texts[4] = {&bets.ninki[h], &bets.odds[h], &bets.indexRank[h],
                                   &bets.index[h]};
    for (size_t i = 0; i < 4; ++i) w.value[i]->setText(ToQString(*texts[i]));
    for (size_t b = 0; b < w.cond.size(); ++b) {
      const bool checked = w.cond[b]->isChecked();
      PaintCaption(w.cond[b], checked);
      // Conditions from 5 up depend on the index, so their inputs need both their own tick and the
      // index switch. With the switch off, a ticked condition 5 keeps its tick and colour, but its
      // box and inputs are disabled.
      for (QWidget* x : w.enabledByCond[b]) x->setEnabled(checked && (b < 5 || c.useIndex));
      if (b >= 5) w.cond[b]->setEnabled(c.useIndex);
    }
    // This has to follow the loop above, which may just have enabled the list through its
    // condition. A list without marks stays disabled.
    if (w.marks->count() == 0) w.marks->setEnabled(false);
  }
  for (size_t g = 0; g < 3; ++g) {
    GroupWidgets& w = groups_[g];
    // Each group keeps its inputs in a stack, and the group's style picks the page shown.
    w.sub->setCurrentIndex(c.groups[g].himoStyle);
    w.wakuF->setVisible(c.groups[g].wakuFShown);
    w.odds->setText(ToQString(bets.groupOdds[g]));
    PaintCaption(w.useOdds, w.useOdds->isChecked());
    w.odds->setEnabled(w.useOdds->isChecked());
    w.oddsInput->setEnabled(w.useOdds->isChecked());
    if (w.lists[kSxgUMark]->count() == 0) w.lists[kSxgUMark]->setEnabled(false);
  }
  const std::string* filters[4] = {&bets.rrOdds, &bets.rrNinki, &bets.rrIndexS, &bets.gsOdds};
  for (size_t b = 0; b < 4; ++b) rrValues_[b]->setText(ToQString(*filters[b]));
  // The third filter is the one on the index (`rrIndexS`), so it follows the index switch like the
  // conditions above.
  rrFlags_[2]->setEnabled(c.useIndex);
}

void TfmSRSIMX::FillMarkList(QListWidget* list, int set) {
  // Signals are held back while the list is emptied and refilled, so no handler sees it half
  // filled.
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& m : UMarkListItems(set)) list->addItem(ToQString(m));
  list->setEnabled(list->count() > 0);
}

// `g` is 0 or 1 for horses A and B and 2..4 for the groups, so 3 means the second group. Nothing
// is refilled when SetSimxMarkSet returns false.
void TfmSRSIMX::MarkSetChanged(int g, int set) {
  if (filling_) return;
  if (!SetSimxMarkSet(windowFlag_, g, set)) return;
  QListWidget* list = g < 2 ? horses_[static_cast<size_t>(g)].marks
                            : groups_[static_cast<size_t>(g - 2)].lists[kSxgUMark];
  FillMarkList(list, set);
  std::vector<bool>& items =
      g < 2 ? session_.Controls.horse[static_cast<size_t>(g)].marks
            : session_.Controls.groups[static_cast<size_t>(g - 2)].lists[kSxgUMark];
  // Selections made in the old set mean nothing in the new one, so they are dropped and the vector
  // takes the new list's length before Changed reads the widgets.
  items.assign(static_cast<size_t>(list->count()), false);
  Changed();
}

// Copies the clicked state to both switches. The guard stops the second one's signal from starting
// this again, and a single Changed then handles the result.
void TfmSRSIMX::UseIndexClicked(bool on) {
  if (filling_) return;
  filling_ = true;
  for (QCheckBox* b : useIndex_) b->setChecked(on);
  filling_ = false;
  Changed();
}

// Mirrors the chosen item in both index boxes, guarded in the same way as UseIndexClicked.
void TfmSRSIMX::IndexChosen(int item) {
  if (filling_) return;
  filling_ = true;
  for (QComboBox* b : indexBoxes_) b->setCurrentIndex(item);
  filling_ = false;
  Changed();
}

// A negative answer means no index was chosen and leaves the boxes as they are.
void TfmSRSIMX::AskIndexNumber() {
  const int item = AskExtIndexNumber(indexBoxes_[1]->count());
  if (item >= 0) IndexChosen(item);
}

// `kind` 0 fills the jockey and any other value the trainer of horse `h`. The code is stored
// beside the name, and it outlasts the read in Changed, which copies only the text. Leaving the
// chooser without a choice changes nothing.
void TfmSRSIMX::PeopleRef(int h, int kind) {
  KCRecord r;
  if (!SelectCK(kind, &r, {}, {})) return;
  HorseWidgets& w = horses_[static_cast<size_t>(h)];
  SimxHorseControls& x = session_.Controls.horse[static_cast<size_t>(h)];
  const std::string name(TrimView(r.KCName.view()));
  (kind == 0 ? w.kisi : w.chok)->setEditText(ToQString(name));
  (kind == 0 ? x.kisiTag : x.chokTag) = r.KCCode;
  Changed();
}

void TfmSRSIMX::LargeClick(bool on) {
  if (!EnlargeWidget(this, baseFont_, on, &percent_)) return;
  // The race mark lists are laid out again because their items were placed for the former size.
  for (QListWidget* list : rmarkLists_) list->doItemsLayout();
}

void TfmSRSIMX::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelpContext(kSrSimxHelpContext);
    return;
  }
  // The cancel key only moves the focus to the cancel button. Returning here keeps Esc from
  // QDialog, which would close the dialog and lose the entries.
  if (IsCancelKey(event)) {
    cancel_->setFocus();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfmSRSIMX::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // In a race list Esc and the keypad's "/" only move to "ｷｬﾝｾﾙ".
    if (IsCancelKey(key) ||
        (key->key() == Qt::Key_Slash && (key->modifiers() & Qt::KeypadModifier) != 0)) {
      // Returning true consumes the key, so the list does not act on it as well. A "/" from the
      // main keyboard lacks the keypad modifier and passes through.
      cancel_->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// This and the lookups below find a child by object name and type, and give null when there is
// none. Callers use the result without a check, so a name must match the one given when the page
// was built.
QListWidget* TfmSRSIMX::list(const char* name) const {
  return findChild<QListWidget*>(QString::fromLatin1(name));
}
QCheckBox* TfmSRSIMX::check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}
QComboBox* TfmSRSIMX::combo(const char* name) const {
  return findChild<QComboBox*>(QString::fromLatin1(name));
}
QPushButton* TfmSRSIMX::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}
QLabel* TfmSRSIMX::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}
QSpinBox* TfmSRSIMX::spin(const char* name) const {
  return findChild<QSpinBox*>(QString::fromLatin1(name));
}
QWidget* TfmSRSIMX::panel(const char* name) const {
  return findChild<QWidget*>(QString::fromLatin1(name));
}

// `race` and `bet` are copied in before exec and copied back only on acceptance, so cancelling
// leaves the caller's values untouched. `page` is updated in both cases, so the next call can open
// on the tab last used.
bool EditSimxConditions(QWidget* owner, TSrSimxRace& race, TSrSimxBet& bet, int& page) {
  TfmSRSIMX dialog(owner);
  dialog.session().RaceIO = race;
  dialog.session().BetIO = bet;
  dialog.setPage(page);
  dialog.exec();
  page = dialog.page();
  if (!dialog.Accepted()) return false;
  race = dialog.session().RaceIO;
  bet = dialog.session().BetIO;
  return true;
}

}  // namespace zelq
