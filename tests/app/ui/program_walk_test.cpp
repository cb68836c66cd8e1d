// The program as a user starts it, walked on the offscreen platform from the
// set-up main() runs: a generated JV-Data folder registered through the
// setup registration command, the race-day menu opened through "ファイル" >
// "出馬表" on a day chosen in the day chooser, a race card opened from it,
// its races and tabs switched, every function key of both windows pressed
// and every menu item and button of both and of the main window's menu bar
// used (each does its work, none saying that its screen is not built),
// the horse data window of a runner with its function keys
// and count tabs,
// Escape on an open menu, a text output written; then the
// meeting results menu reached through "ファイル" > "成績日付検索" with its
// keys, items and buttons, and a race's results opened from it; the jockey
// list through "ファイル" > "騎手一覧" with its keys, items and buttons, a
// jockey's and a trainer's data screen with theirs; the horse search loaded
// through "ファイル" > "馬データ検索"; the horse-name search of a runner's
// trainer from the race card; a race comment imported from a file;
// every page of the settings dialog looked at, its folder and file pages
// with their "参照" buttons. Each window is looked at on the screen the
// walk runs on (CTest: 1600x1000 and 1024x768): within the available area,
// no control cut off, narrower than its text or over a sibling, no button
// of a dialog out of view, and F1 listing the keys it put on the guide.
// First on the README's
// sample, then on a generated full season. With ZELQ_SCREENSHOT_DIR set the
// walk saves the README's pictures there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest/QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "../../bets/voting/ui/fake_ipat_service.h"
#include "../../screens/courses/records/course_records_fixture.h"
#include "../../screens/lists/overseas_race/dkai_fixture.h"
#include "../../screens/lists/training/dhan_hanro_fixture.h"
#include "../../screens/lists/local/xsei_local_race_fixture.h"
#include "app/function_keys.h"
#include "app/help_search.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "app/ui/simple_editor.h"
#include "app/ui/window_help_view.h"
#include "bets/bets_state.h"
#include "bets/secret_store.h"
#include "bets/voting/ipat_voting.h"
#include "bets/voting/ui/tfm_ipbl2.h"
#include "bets/plsearch/plog_outputs.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/summary/ui/tfm_psum.h"
#include "bets/ui/tfm_ent_focus.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/date_steps.h"
#include "foundation/file_system.h"
#include "foundation/keito_index.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/divider_bar.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/item_dialogs.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/text_edit_dialog.h"
#include "foundation/uma_keys.h"
#include "intake/realtime_fetch.h"
#include "intake/ui/ent_jvsd_dialog.h"
#include "register_screens.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"
#include "screens/analysis/card_rankings/other/ui/derk_window.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_window.h"
#include "screens/analysis/time/tana_ext_index.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"
#include "screens/analysis/time/ui/tana_window.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/consensus/ui/zosa_window.h"
#include "screens/courses/records/ui/course_record_window.h"
#include "screens/daysummary/ui/dsum_grid_view.h"
#include "screens/daysummary/ui/dsum_window.h"
#include "screens/extras/training_videos/ui/dcml_window.h"
#include "screens/extras/sire_lines/ui/djbt_window.h"
#include "screens/extras/raw_records/ui/draw_window.h"
#include "screens/extras/silks/ui/fuku_window.h"
#include "screens/extras/video_guide/ui/rvgd_window.h"
#include "screens/extras/trade_prices/ui/seri_window.h"
#include "screens/extras/trade_prices/ui/seri_slist_window.h"
#include "screens/horse/namesearch/ui/duma_grid.h"
#include "screens/horse/namesearch/ui/duma_window.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_layout_edits.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_lower_view.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_srinput_window.h"
#include "screens/horse/search/ui/suma_srsel_window.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/horse/search/ui/suma_window_out.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/opponents/ui/luma_window.h"
#include "screens/horse/data/ui/uma_dosu_panel.h"
#include "screens/horse/data/ui/uma_header_panel.h"
#include "screens/horse/data/ui/uma_outside_menus.h"
#include "screens/horse/data/ui/uma_user_panels.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/lists/calendar/cald_calendar.h"
#include "screens/lists/schedule/sche_commands.h"
#include "screens/lists/calendar/ui/cald_window.h"
#include "screens/lists/training/ui/dhan_window.h"
#include "screens/lists/overseas_race/ui/dkai_window.h"
#include "screens/lists/overseas_results/ui/kaigai_window.h"
#include "screens/lists/meeting_results/ui/ksei_window.h"
#include "screens/lists/results_menu/ui/meeting_results_window.h"
#include "screens/lists/schedule/ui/sche_window.h"
#include "screens/lists/type_ratings/ui/vlr_window.h"
#include "screens/lists/local/ui/xsei_window.h"
#include "screens/matchups/ui/taisen_window.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_virtual_result.h"
#include "screens/odds/ui/odds_box_panel.h"
#include "screens/odds/ui/odds_chart_panels.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/owners/ui/person_down_window.h"
#include "screens/pedigree/siblings/bro_window.h"
#include "screens/pedigree/sire_picker/sel_kt.h"
#include "screens/pedigree/search/ui/hin_grid.h"
#include "screens/pedigree/search/ui/hin_tree_panel.h"
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_image.h"
#include "screens/pedigree/table/ui/khyo_image_x.h"
#include "screens/pedigree/class_lists/ui/ketto_list_silks_panel.h"
#include "screens/pedigree/siblings/ui/bro_window.h"
#include "screens/pedigree/search/ui/hin_window.h"
#include "screens/pedigree/sire_lines/ui/keito_window.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "screens/pedigree/offspring/ui/dsnk_fuma_window.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window_panel.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"
#include "screens/pedigree/sire_picker/ui/sel_kt_window.h"
#include "screens/pedigree/offspring/ui/dsnk_ssnk_window.h"
#include "screens/pedigree/registered/ui/uage_window.h"
#include "screens/people/kc_list.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/plsearch/ui/plog_window.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/virtual/ui/vden_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_race_list_view.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_ext_index_load.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_options.h"
#include "screens/racelist/output/dlog_batch_out.h"
#include "screens/racelist/dlog_sum_date_kinds.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_word_kinds.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/ui/dlog_window_marks.h"
#include "screens/racelist/ui/dlog_window_ul.h"
#include "screens/racelist/dlog_work_data.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_guide_view.h"
#include "screens/results/race/ui/results_menus.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/results/race/ui/results_sei_menu_window.h"
#include "screens/simulation/ui/simx_window.h"
#include "screens/simulation/ui/simx_window_sums.h"
#include "screens/simulation/ui/simx_srsimx_window.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/virtual/ui/dvw5_ticket_area.h"
#include "screens/win5/virtual/ui/dvw5_window.h"
#include "session_fixture.h"
#include "settings/setenv_pages.h"
#include "settings/ui/course_group_page.h"
#include "settings/ui/mark_list_box.h"
#include "settings/ui/setenv_comment_page.h"
#include "settings/ui/setenv_ext_index_page.h"
#include "settings/ui/setenv_link_page.h"
#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/setenv_page.h"
#include "settings/ui/tfm_brows.h"
#include "settings/ui/tfm_senv.h"
#include "settings/ui/tfm_wlist.h"
#include "settings/update_run.h"
#include "store/os_ud.h"
#include "support/day_bet_memos.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_launcher.h"
#include "support/fake_secret_store.h"
#include "support/local_http_server.h"
#include "support/mouse_click.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"
#include "userdata/bookmarks.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_import.h"
#include "userdata/comment_stores.h"
#include "userdata/comment_test_env.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/old_comment_files.h"
#include "userdata/ui/check_name_panel.h"
#include "userdata/ui/check_type_picker.h"
#include "userdata/ui/comment_choice_dialog.h"
#include "userdata/ui/csv_view_dialog.h"
#include "userdata/ui/tfm_dcom.h"
#include "screen_checks.h"
#include "walk_presses.h"
#include "window_fit.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Closes every modal dialog that opens while it runs, as a user pressing
// Cancel would, and keeps their titles. A race search's condition dialog is
// taken as it stands (its range dialog then cancelled), so that the search
// window stays to be looked at.
class ModalCloser {
 public:
  ModalCloser() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        titles.push_back(d->windowTitle());
        const QPointer<QDialog> alive = d;
        if (check) check(d);
        if (alive.isNull()) return;
        if (auto* conditions = qobject_cast<TfmSrDlog*>(d)) {
          conditions->AcceptClick();
          return;
        }
        d->reject();
      }
    });
  }
  void Start() { timer_.start(); }
  void Stop() { timer_.stop(); }
  bool Active() const { return timer_.isActive(); }
  QStringList titles;
  // Looks at each dialog before it is cancelled.
  std::function<void(QDialog*)> check;

 private:
  QTimer timer_;
};

// With ZELQ_SCREENSHOT_DIR set, the widget is saved there as <name>.png.
void Screenshot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  test::Settle(*w->window());
  w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                 QStringLiteral(".png"));
}

// The walk looks at each window (within the screen, controls whole, F1), so
// it needs a screen of a user's size, 1024x768 or more (CTest runs it so):
// run it with the platform given such a screen, e.g. QT_QPA_PLATFORM=
// "offscreen:configfile=<build>/tests/app/ui/walk_screen_1600x1000.json".
bool WalkScreen() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  return screen.width() >= 1024 && screen.height() >= 768;
}

// Nothing painted while it is installed on the application: the part that
// presses every screen looks at none, and painting is most of what its
// thousands of steps would cost.
class NoPainting : public QObject {
 public:
  NoPainting() { qApp->installEventFilter(this); }
  ~NoPainting() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }
};

class ProgramWalkTest : public test::SessionFixture {
 protected:
  // Nothing the walk pressed, in a checked step or between them, said that
  // its screen is not built.
  void TearDown() override {
    test::SetPressEverything(false);
    for (const std::string& text : messenger_.texts()) {
      EXPECT_EQ(text.find(SJ(u8"まだ作られていません")), std::string::npos) << SjisToUtf8(text);
    }
  }
  template <class W>
  std::vector<W*> Windows() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub->widget())) {
        out.push_back(w);
      } else if (auto* self = qobject_cast<W*>(static_cast<QObject*>(sub))) {
        out.push_back(self);  // a screen that is its own sub-window
      }
    }
    return out;
  }
  std::string LastMessage() const {
    return messenger_.texts().empty() ? std::string() : messenger_.texts().back();
  }
  // How often the settings dialog opened under the walk's closer.
  qsizetype SettingsOpened() const { return closer_.titles.count(Q(u8"環境設定")); }

  // The program started on a JV-Data folder of `season` (its settings point
  // the JV-Link folder at it), as scripts/run starts it on the sample.
  void Start(const devtools::GeneratedSeason& season, bool pictures) {
    std::string error;
    ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), season, dir_ / "jv", &error)) << error;
    StartOnJvFolder(pictures);
  }

  // The program started on the JV-Data folder "jv" written beforehand.
  void StartOnJvFolder(bool pictures) {
    const fs::path jv = dir_ / "jv";
    fs::create_directories(dir_ / "config");
    test::WriteAll(dir_ / "config/ZELQ.INI", "[ENTD]\r\nJvDataDir=" + jv.string() + "/\r\n");
    session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(session_->Start({}));
    // The first start puts in the built-in name links; the walk's pop-ups
    // would open them in the desktop's browser.
    EXPECT_EQ(session_->vlm().UmaLinkList.items.size(), 3u);
    session_->vlm().UmaLinkList.items.clear();
    UpdateSettings().DownloadServer = updates_.Base();
    MainWindow& main = session_->window();
    // As a user starts it on this screen: at its own place, then maximised.
    main.show();
    test::Settle(main);
    CheckWindow(&main, "the main window at its start");
    main.showMaximized();
    test::Settle(main);
    closer_.check = [this](QDialog* d) { CheckWindow(d, "a dialog"); };
    EXPECT_EQ(main.statusText()->text(), Q(u8"登録されているデータはありません"));
    if (pictures) Screenshot(&main, "main-window-before");
    pictures_ = pictures;
    // "ファイル" > "出馬表" before any registration: one message says why,
    // and the menu panel stays.
    const size_t said = messenger_.texts().size();
    main.findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(main);
    ASSERT_EQ(messenger_.texts().size(), said + 1);
    EXPECT_TRUE(LastMessage().starts_with(SJ(u8"成績データがありません"))) << LastMessage();
    EXPECT_TRUE(main.menuPanel()->isVisibleTo(&main));
    EXPECT_TRUE(session_->vlm().MenuPanelVisible);
  }

  // "データ登録" > "セットアップデータ登録", executed in its dialog.
  void Register() {
    MainWindow& main = session_->window();
    test::AnswerModal<EntJvsdDialog>([this](EntJvsdDialog* d) {
      EXPECT_EQ(d->mode(), 3);
      d->spbExecuteClick();
      if (pictures_) Screenshot(d, "registration");
      d->close();
    });
    main.findAction(QStringLiteral("mmEntJvSetup"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(main.statusText()->text().startsWith(Q(u8"登録済みの開催日 : ")))
        << main.statusText()->text().toStdString();
  }

  // The program on the README's sample, registered; its pictures are taken
  // when ZELQ_SCREENSHOT_DIR is set.
  void StartOnSample() { StartOnThreeYearSample(true); }

  // The program on the sample as scripts/run makes it: this year (the
  // clock's) and the two before it of one small world, with the young crops,
  // the hill training and the overseas races, registered.
  void StartOnThreeYearSample(bool pictures) {
    const int year = clock_.Now().year;
    devtools::SeasonSpan span(year - 2, year,
                              {.small = true, .youngCrops = true, .hillTraining = true, .overseas = true});
    devtools::GeneratedSeason season;
    std::string error;
    while (span.Next(&season)) {
      ASSERT_EQ(season.problem, "");
      ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), season, dir_ / "jv", &error)) << error;
    }
    StartOnJvFolder(pictures);
    Register();
  }

  // "ファイル" > "出馬表": the day chooser offers the registered days, newest
  // first; the line `line` (from the end when negative) is chosen.
  DdenWindow* OpenRaceDay(int line) {
    MainWindow& main = session_->window();
    test::AnswerModal<QDialog>([this, line](QDialog* d) {
      chooserTitle_ = d->windowTitle();
      chooserLines_.clear();
      for (const QString& text : test::ChooserLines(d)) chooserLines_.push_back(text);
      test::ChooseLine(d, line);
      d->accept();
    });
    main.findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(main);
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>();
    return menus.size() == 1 ? menus[0] : nullptr;
  }

  // A window the walk opened: within the screen (a child window within the
  // client area), no control narrower than its text, cut off or over
  // another; F1 in it shows its help. Each fault is said once.
  void CheckWindow(QWidget* window, const std::string& what) {
    if (!pressingOnly_) CheckWindowLooks(window, what);
    PressEverything(window);
  }
  void CheckWindowLooks(QWidget* window, const std::string& what) {
    if (window == nullptr || !window->isVisible() || !WalkScreen()) return;
    for (const QString& fault : test::WindowFitFaults(window)) {
      if (reported_.insert(fault).second)
        ADD_FAILURE() << fault.toStdString() << " (" << what << ")";
    }
    test::CheckOpenedScreen(window, what);
    if (!helpChecked_
             .insert(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle())
             .second) {
      return;
    }
    // F1 in the window brought to the front, as a user presses it.
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    QMdiSubWindow* front = session_->window().mdiArea()->activeSubWindow();
    if (sub != nullptr) session_->window().mdiArea()->setActiveSubWindow(sub);
    QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    // The keys its screen put on the function-key guide as it came to the front.
    QStringList keys;
    const FunctionKeyGuide& guide = session_->vlm().FunctionKeys;
    if (sub != nullptr && guide.window() != nullptr) {
      for (const auto row : {FunctionKeyGuide::Row::kNone, FunctionKeyGuide::Row::kShift}) {
        for (int n = 2; n <= 12; ++n) {
          const QString label = ToQString(guide.Label(row, n)).trimmed();
          if (!label.isEmpty()) keys << label;
        }
      }
    }
    Press(focus, Qt::Key_F1);
    if (sub != nullptr && front != nullptr) session_->window().mdiArea()->setActiveSubWindow(front);
    test::Settle(session_->window(), 5);
    QWidget* help = ShownWindowHelp();
    EXPECT_NE(help, nullptr) << "F1 in " << window->windowTitle().toStdString() << " (" << what
                             << ") showed no help";
    if (help == nullptr) return;
    const QString title = window->windowTitle();
    EXPECT_TRUE(help->windowTitle().contains(title.left(4)))
        << help->windowTitle().toStdString() << " for " << title.toStdString();
    // It lists every key of the window, however the screen set them.
    const QString text = help->findChild<QPlainTextEdit*>()->toPlainText();
    for (const QString& key : keys) {
      EXPECT_TRUE(text.contains(key))
          << "F1 in " << title.toStdString() << " does not list the key " << key.toStdString();
    }
    for (const QString& fault : test::WindowFitFaults(help)) {
      if (reported_.insert(fault).second) ADD_FAILURE() << fault.toStdString() << " (help)";
    }
    help->close();
    test::Settle(session_->window(), 5);
  }

  // Every command of a screen the walk opened, pressed once per kind of
  // screen where the run asks for it; the closer waits meanwhile.
  void PressEverything(QWidget* window) {
    if (window == nullptr || !window->isVisible() || !test::PressEverythingWanted()) return;
    if (presser_ == nullptr) {
      presser_ = std::make_unique<test::EveryCommandPresser>(session_->window(), messenger_);
      // The walk's own answers wait too: what the presses open is the
      // presser's to answer.
      presser_->pausing = [this] {
        closing_ = closer_.Active();
        closer_.Stop();
        test::PendingModalAnswers().held = true;
      };
      presser_->resuming = [this] {
        test::PendingModalAnswers().held = false;
        if (closing_) closer_.Start();
      };
    }
    presser_->Watch(window);
  }

  // Runs `act` and checks that it did its work or showed one message: a new
  // message, a dialog, a pop-up menu, another set of windows, or `changed`
  // true afterwards.
  void ExpectActs(const std::string& what, const std::function<void()>& act,
                  const std::function<bool()>& changed) {
    const size_t messages = messenger_.texts().size();
    const qsizetype dialogs = closer_.titles.size();
    const QList<QMdiSubWindow*> subsBefore = session_->window().mdiArea()->subWindowList();
    const qsizetype windows = subsBefore.size();
    QMdiSubWindow* const front = session_->window().mdiArea()->activeSubWindow();
    const qsizetype topLevels = VisibleTopLevels();
    const QList<QWidget*> topsBefore = test::VisibleTopLevelWidgets();
    act();
    test::Settle(session_->window(), 5);
    // The windows it opened fit the screen and answer F1. Held by QPointer:
    // pressing one may close and delete another.
    std::vector<QPointer<QWidget>> opened;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (!subsBefore.contains(sub)) opened.emplace_back(sub);
    }
    for (QWidget* t : test::VisibleTopLevelWidgets()) {
      if (!topsBefore.contains(t) && !t->inherits("QMenu") && t != ShownWindowHelp()) {
        opened.emplace_back(t);
      }
    }
    for (const QPointer<QWidget>& w : opened) {
      if (!w.isNull()) CheckWindow(w, what);
    }
    const size_t said = messenger_.texts().size() - messages;
    bool popup = false;
    if (QWidget* menu = QApplication::activePopupWidget()) {
      popup = true;
      menu->close();
    }
    const bool acted = said == 1 || closer_.titles.size() > dialogs || popup ||
                       session_->window().mdiArea()->subWindowList().size() != windows ||
                       VisibleTopLevels() != topLevels || (changed && changed());
    EXPECT_TRUE(acted) << what << " did nothing";
    CloseNewRaceSearches(subsBefore, front, what);
    for (size_t i = messages; i < messenger_.texts().size(); ++i) {
      EXPECT_EQ(messenger_.texts()[i].find(SJ(u8"まだ作られていません")), std::string::npos)
          << what << ": " << SjisToUtf8(messenger_.texts()[i]);
    }
  }
  // The race searches, time analyses and jockey and trainer data screens an
  // action opened are closed again (the searches' rows kept in `searchRows_` by the
  // action), so that the keys and items that follow reach the window they
  // belong to.
  void CloseNewRaceSearches(const QList<QMdiSubWindow*>& before, QMdiSubWindow* front,
                            const std::string& what) {
    QMdiArea* area = session_->window().mdiArea();
    bool closed = false;
    for (QMdiSubWindow* sub : area->subWindowList()) {
      if (auto* data = qobject_cast<TfmKCData*>(sub); data != nullptr && !before.contains(sub)) {
        data->CloseWindow();
        closed = true;
        continue;
      }
      // The virtual WIN5 screen of a race-day menu (walked by WalkVirtualWin5),
      // closed without storing its tickets.
      if (auto* vwin5 = qobject_cast<TfmDVW5*>(sub); vwin5 != nullptr && !before.contains(sub)) {
        const QPointer<TfmDVW5> open = vwin5;
        if (!vwin5Walked_) {
          vwin5Walked_ = true;
          WalkVirtualWin5(vwin5);
        }
        if (!open.isNull()) open->mmNotSaveAndCloseClick();
        closed = true;
        continue;
      }
      // A bet memo (walked by WalkBetMemo), closed without touching the store.
      if (auto* pmem = qobject_cast<TfmPmem*>(sub); pmem != nullptr && !before.contains(sub)) {
        pmem->mmNoSaveCloseClick();
        closed = true;
        continue;
      }
      // A race profit-and-loss search (walked by WalkPlog), its rows dropped
      // so that it closes without its question.
      if (auto* plog = qobject_cast<TfmPlog*>(sub); plog != nullptr && !before.contains(sub)) {
        plog->screen().Rows.clear();
        plog->CloseWindow();
        closed = true;
        continue;
      }
      // The head-to-head table of a card (walked by WalkHeadToHead).
      if (auto* dtai = qobject_cast<TfmDtai*>(sub); dtai != nullptr && !before.contains(sub)) {
        dtai->CloseWindow();
        closed = true;
        continue;
      }
      // The odds window a bet memo's F10 raised (the card's own is walked by WalkOdds).
      if (auto* odds = qobject_cast<TfmDods*>(sub->widget());
          odds != nullptr && !before.contains(sub) && qobject_cast<TfmPmem*>(front) != nullptr) {
        odds->CloseWindow();
        closed = true;
        continue;
      }
      // The bet consensus of a card (walked by WalkBetConsensus).
      if (auto* zosa = qobject_cast<TfmZosa*>(sub); zosa != nullptr && !before.contains(sub)) {
        zosa->CloseWindow();
        closed = true;
        continue;
      }
      // The race-card rankings of a card (walked by WalkOtherRanks).
      if (auto* derk = qobject_cast<TfmDERK*>(sub); derk != nullptr && !before.contains(sub)) {
        derk->CloseWindow();
        closed = true;
        continue;
      }
      // The time ranking of a card (walked by WalkTimeRank).
      if (auto* dtrk = qobject_cast<TfmDtrk*>(sub); dtrk != nullptr && !before.contains(sub)) {
        dtrk->CloseWindow();
        closed = true;
        continue;
      }
      // A time analysis (its rows dropped, so it closes without its question).
      if (auto* tana = qobject_cast<TfmTANA*>(sub); tana != nullptr && !before.contains(sub)) {
        tanaOpened_[what] += tana->rows().AllRows.size() + 1;
        tana->rows().ClearAllRows();
        tana->CloseWindow();
        closed = true;
        continue;
      }
      // A card analysis: the first of a whole day (the race-day menu's F6)
      // is walked, then each closes (a day asks nothing).
      if (auto* aden = qobject_cast<TfmAden*>(sub); aden != nullptr && !before.contains(sub)) {
        if (!adenWalked_ && aden->core().OpenAction == 0 && aden->core().PlaceFilter == 0) {
          adenWalked_ = true;
          WalkCardAnalysis(aden);
        }
        aden->core().AskOnClose = false;
        aden->close();
        closed = true;
        continue;
      }
      // A meeting analysis too, but the one the meeting results menu's walk
      // walks.
      if (auto* drnk = qobject_cast<TfmDRNK*>(sub); drnk != nullptr && !before.contains(sub)) {
        if (!keepDrnk_) {
          drnk->CloseWindow();
          closed = true;
        }
        continue;
      }
      auto* w = qobject_cast<TfmDlog*>(sub);
      if (w == nullptr || before.contains(sub)) continue;
      searchRows_[what] += w->search().Rows.size();
      searchCaptions_[what] = w->search().CaptionText;
      w->search().Rows.clear();  // closes without its question
      w->CloseWindow();
      closed = true;
    }
    if (!closed) return;
    test::Settle(session_->window(), 5);
    for (QMdiSubWindow* sub : area->subWindowList()) {
      if (sub == front) area->setActiveSubWindow(front);
    }
  }
  // The time analyses the actions whose descriptions start with `what` opened.
  size_t TanaOpened(const std::string& what) const {
    size_t n = 0;
    for (const auto& [action, count] : tanaOpened_) {
      if (action.starts_with(what)) n += count;
    }
    return n;
  }
  // The caption of the race search the action whose description starts
  // with `what` opened last.
  std::string SearchCaption(const std::string& what) const {
    std::string caption;
    for (const auto& [action, c] : searchCaptions_) {
      if (action.starts_with(what)) caption = c;
    }
    return caption;
  }
  // ---- The tallies by horse and by jockey and trainer pair ----
  // On the season's last day: a card's "出走馬の同コース成績をレース検索で一覧
  // (馬別集計)" lists its runners' runs on its course by horse (the first
  // race of the day whose runners ran its course before), and the trend
  // menu's "各馬の騎手・調教師と同じ組み合わせ" their pairs' runs by pair.
  void WalkHorseAndPairTallies() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    ASSERT_TRUE(menu->core().OpenRaceCard(0, 0));
    test::Settle(main);
    ASSERT_EQ(Windows<TMden>().size(), 1u);
    TMden* card = Windows<TMden>()[0];
    auto* cardFrame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
    // The kind and the groups a race search opened by `act` showed; the search closed again.
    const auto tally = [&](const std::function<void()>& act, size_t* groups) {
      const QList<QMdiSubWindow*> before = main.mdiArea()->subWindowList();
      act();
      test::Settle(main);
      int kind = -1;
      for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
        auto* w = qobject_cast<TfmDlog*>(sub);
        if (w == nullptr || before.contains(sub)) continue;
        CheckWindow(w, "the race search of a tally");
        kind = w->search().Rows.empty() ? 0 : w->sumView()->engine().kind;
        *groups = w->sumView()->engine().groups.size();
        w->search().Rows.clear();
        w->CloseWindow();
      }
      test::Settle(main);
      main.mdiArea()->setActiveSubWindow(cardFrame);
      card->grid()->setFocus();
      return kind;
    };
    size_t horses = 0;
    int kind = 0;
    for (int race = 0; race < 36 && kind == 0; ++race) {
      if (race > 0) Press(card->grid(), Qt::Key_PageDown);
      kind = tally([&] { card->findChild<QAction*>(QStringLiteral("mmDlogRace2"))->trigger(); },
                   &horses);
    }
    EXPECT_EQ(kind, 3);
    EXPECT_GT(horses, 0u);
    size_t pairs = 0;
    kind = tally(
        [&] {
          Press(card->grid(), Qt::Key_F4);
          QWidget* popup = QApplication::activePopupWidget();
          ASSERT_NE(popup, nullptr);
          QAction* pair = popup->findChild<QAction*>(QStringLiteral("pmDlogCoursePair"));
          popup->close();
          ASSERT_NE(pair, nullptr);
          pair->trigger();
        },
        &pairs);
    EXPECT_EQ(kind, 45);
    EXPECT_GT(pairs, 0u);
    WalkOtherRanks(card->grid());
    CloseCardAndMenu(card, menu);
  }
  // F12 on the card, then on its race-day menu.
  void CloseCardAndMenu(TMden* card, DdenWindow* menu) {
    MainWindow& main = session_->window();
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(card->parentWidget()));
    card->grid()->setFocus();
    Press(card->grid(), Qt::Key_F12);
    test::Settle(main);
    main.mdiArea()->setActiveSubWindow(menu->subWindow());
    Press(menu->grid(0), Qt::Key_F12);
    test::Settle(main);
    EXPECT_TRUE(Windows<DdenWindow>().empty());
  }
  // ---- end of the tallies by horse and pair ----

  // ---- The newspaper PDF of a full field ----
  // On a data folder without its text output folder (a data folder that a
  // setup registration filled elsewhere has none): "競馬新聞形式出力(PD&F)→表示"
  // on a card of 18 runners asks to make it, writes "ZERF.pdf" there with
  // every runner and hands it to the viewer, and says nothing of a file
  // held open.
  void WalkNewspaperPdf() {
    MainWindow& main = session_->window();
    const fs::path folder = SjisToPath(session_->vlm().TextOutDir);
    fs::remove_all(folder);
    ASSERT_FALSE(fs::exists(folder)) << folder;
    DdenWindow* menu = nullptr;
    int race = -1;
    for (int line = 0; race < 0; ++line) {
      menu = OpenRaceDay(line);
      ASSERT_NE(menu, nullptr) << LastMessage();
      for (int i = 0; i < menu->core().Day.RaceCount && race < 0; ++i) {
        if (menu->core().Row(i)->EntryCount == 18) race = i;
      }
      if (race >= 0) break;
      ASSERT_LT(static_cast<size_t>(line + 1), chooserLines_.size()) << "no race of 18 runners";
      Press(menu->grid(0), Qt::Key_F12);
      test::Settle(main);
    }
    ASSERT_TRUE(menu->core().OpenRaceCard(race, 0));
    test::Settle(main);
    ASSERT_EQ(Windows<TMden>().size(), 1u);
    TMden* card = Windows<TMden>()[0];
    ASSERT_EQ(card->card().runnerCount, 18);
    test::FakeLauncher viewer;
    const size_t said = messenger_.texts().size();
    messenger_.Script(Answer::kYes);
    QAction* show = card->findChild<QAction*>(QStringLiteral("mmRFOut"));
    ASSERT_NE(show, nullptr);
    show->trigger();
    test::Settle(main);
    // One question, to make the folder; nothing else said.
    ASSERT_EQ(messenger_.texts().size(), said + 1) << LastMessage();
    EXPECT_NE(LastMessage().find(SJ(u8"] が存在しません．")), std::string::npos) << LastMessage();
    const fs::path pdf = folder / "ZERF.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(viewer.files.size(), 1u);
    EXPECT_TRUE(fs::equivalent(SjisToPath(viewer.files[0]), pdf)) << viewer.files[0];
    std::string report;
    EXPECT_TRUE(test::QpdfCheckPasses(pdf, &report)) << report;
    const std::string text = test::WithoutBlanks(test::PdfToText(pdf));
    ASSERT_FALSE(text.empty());
    for (const O_UD& r : card->card().runners) {
      const std::string name = SjisToUtf8(StripSpaces(r.OUIndex.UXName.view(), 36));
      EXPECT_NE(text.find(name), std::string::npos) << name;
    }
    // Again, over the file just written: no question now.
    show->trigger();
    test::Settle(main);
    EXPECT_EQ(messenger_.texts().size(), said + 1) << LastMessage();
    EXPECT_EQ(viewer.files.size(), 2u);
    CloseCardAndMenu(card, menu);
  }
  // ---- end of the newspaper PDF ----

  // ---- The tally of comment words ----
  // On the season's last day: the race-day menu's list of every runner, a
  // race comment on its first race, the word list saved through "その他▼" >
  // "コメント内文字列" > "[設定] 集計文字列リストの指定", then "レースコメント":
  // the word's group holds the runners of that race.
  void WalkCommentWordTally() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->search().Rows.empty());
    const std::string race = RunRaceKey(w->search().Rows.front());
    ASSERT_TRUE(SetRaceComment(race, "walk word", false));
    int64_t runners = 0;
    for (const OS_UD& r : w->search().Rows) runners += RunRaceKey(r) == race && !RunDidNotStart(r);
    QMenu* words = nullptr;
    for (QToolButton* b : w->sumView()->findChildren<QToolButton*>()) {
      if (b->text() != Q(u8"その他▼") || b->menu() == nullptr) continue;
      for (QAction* a : b->menu()->actions()) {
        if (a->text() == Q(u8"コメント内文字列")) words = a->menu();
      }
    }
    ASSERT_NE(words, nullptr);
    const auto item = [words](const char8_t* caption) -> QAction* {
      for (QAction* a : words->actions()) {
        if (a->text() == Q(caption)) return a;
      }
      return nullptr;
    };
    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<TextEditDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->editor()->setPlainText(QStringLiteral("walk\n"));
      d->accept();
    });
    item(u8"[設定] 集計文字列リストの指定")->trigger();
    test::Settle(main);
    item(u8"レースコメント")->trigger();
    test::Settle(main);
    const SumEngine& e = w->sumView()->engine();
    EXPECT_EQ(e.kind, 149);
    ASSERT_EQ(e.groups.size(), 1u);
    EXPECT_EQ(e.groups[0].key, "walk");
    EXPECT_EQ(e.groups[0].Runs(), runners);
    CheckWindow(w, "the tally of comment words");
    CloseDayList(w, menu);
  }
  // ---- end of the tally of comment words ----

  // The race-day menu's "今回の全レースの全馬をレース検索で一覧" on `menu`'s day:
  // the list window it opens, or none.
  TfmDlog* OpenDayList(DdenWindow* menu) {
    MainWindow& main = session_->window();
    const QList<QMdiSubWindow*> before = main.mdiArea()->subWindowList();
    menu->findChild<QAction*>(QStringLiteral("mmDlog"))->trigger();
    test::Settle(main);
    TfmDlog* w = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmDlog*>(sub); d != nullptr && !before.contains(sub)) w = d;
    }
    return w;
  }
  // Closes the list without its question and the race-day menu with F12.
  void CloseDayList(TfmDlog* w, DdenWindow* menu) {
    MainWindow& main = session_->window();
    w->search().Rows.clear();
    w->CloseWindow();
    test::Settle(main);
    main.mdiArea()->setActiveSubWindow(menu->subWindow());
    Press(menu->grid(0), Qt::Key_F12);
    test::Settle(main);
  }

  // ---- The condition dialog's inputs ----
  // "ファイル" > "レース検索": with "外部指数を使う" checked, every "入力" and
  // "全" of the condition dialog pressed once, each input that opens
  // cancelled; then the dialog cancelled, which closes the waiting window.
  void WalkConditionInputs() {
    MainWindow& main = session_->window();
    int inputs = 0, alls = 0;
    QStringList opened;
    test::AnswerModal<TfmSrDlog>([&](TfmSrDlog* d) {
      CheckWindow(d, "the condition dialog's inputs");
      d->findChild<QCheckBox*>(QStringLiteral("ckbUseIndex2"))->click();
      QTimer cancel;
      cancel.setInterval(5);
      QObject::connect(&cancel, &QTimer::timeout, [d, &opened] {
        auto* input = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (input == nullptr || input == d) return;
        opened << input->objectName();
        input->reject();
      });
      cancel.start();
      for (QPushButton* b : d->findChildren<QPushButton*>()) {
        const bool input = b->text() == Q(u8"入力");
        if (!input && b->text() != Q(u8"全")) continue;
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        const int before = static_cast<int>(opened.size());
        b->click();
        if (input) {
          ++inputs;
          EXPECT_EQ(static_cast<int>(opened.size()), before + 1) << b->objectName().toStdString();
        } else {
          ++alls;
        }
      }
      cancel.stop();
      d->reject();
    });
    main.findAction(QStringLiteral("mmRaceSearch"))->trigger();
    test::Settle(main);
    // 37 range rows, the odds limit and the comment words.
    EXPECT_GE(inputs, 39);
    EXPECT_GE(alls, 20);
    EXPECT_TRUE(opened.contains(QStringLiteral("fmEntOdds")));
    EXPECT_TRUE(opened.contains(QStringLiteral("fmInputBox")));
    EXPECT_TRUE(opened.contains(QStringLiteral("fmFind")));
  }
  // ---- end of the condition dialog's inputs ----

  // ---- New list windows on the race list's own rows ----
  // On the season's last day: the list of every runner; "前走読込" shows the
  // previous runs beside "基本" (the README's picture), then
  // "各馬の前走(起走)成績を別画面で一覧する", "同データで全着順を別画面で一覧"
  // and the scan "本レースより前の全レース" each open a list window of
  // their own, closed again.
  void WalkReopenedLists() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->search().Rows.empty());
    w->findChild<QPushButton*>(QStringLiteral("spbReadZen"))->click();
    test::Settle(main);
    EXPECT_EQ(w->prevRuns().size(), w->search().Rows.size());
    w->findChild<QTabBar*>(QStringLiteral("tcDlog"))->setCurrentIndex(0);
    test::Settle(main);
    if (pictures_) Screenshot(w, "race-list-prev-runs");
    for (const char* name : {"mmDispZen0", "mmDispAllChaku0", "mmScanBeforeRace0"}) {
      const QList<QMdiSubWindow*> before = main.mdiArea()->subWindowList();
      QAction* item = w->findChild<QAction*>(QString::fromLatin1(name));
      ASSERT_NE(item, nullptr) << name;
      item->trigger();
      test::Settle(main);
      TfmDlog* opened = nullptr;
      for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
        if (auto* d = qobject_cast<TfmDlog*>(sub); d != nullptr && !before.contains(sub))
          opened = d;
      }
      ASSERT_NE(opened, nullptr) << name << " " << LastMessage();
      EXPECT_FALSE(opened->search().Rows.empty()) << name;
      CheckWindow(opened, name);
      opened->search().Rows.clear();
      opened->CloseWindow();
      test::Settle(main);
    }
    CloseDayList(w, menu);
  }
  // ---- end of the new list windows on the race list's own rows ----

  // ---- Marks edited on the race list ----
  // On the season's last day: the race-day menu's list of every runner; a
  // press on the first row's horse-mark cell pops up pmUMark, whose first
  // item stores that mark for the row.
  void WalkListMarkEdits() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->search().Rows.empty());
    QTableView* grid = nullptr;
    int column = -1;
    FindListItemColumn(*w, 12, &grid, &column);
    ASSERT_GE(column, 0);
    grid->scrollTo(grid->model()->index(0, column));
    const QPoint at = grid->visualRect(grid->model()->index(0, column)).center();
    test::LeftClick(grid->viewport(), at);
    test::Settle(main);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("pmUMark"));
    QToolButton* first = MenuColumnButton(popup, 0);
    ASSERT_NE(first, nullptr);
    first->click();
    test::Settle(main);
    const OS_UD& row = w->search().Rows.front();
    EXPECT_EQ(GetUmaMark(RunRunnerKey(row), 1), UmaMarkText(1, 0));
    EXPECT_EQ(row.OSUmaMark[0].view(), UmaMarkText(1, 0));
    CloseDayList(w, menu);
  }
  // ---- end of marks edited on the race list ----

  // ---- From a race list row to the screens behind it ----
  // On the season's last day: the race-day menu's list of every runner; a
  // double click on a cell of every column of the first tab (the windows it
  // opens closed again), then every item pmMain shows over a main-grid cell.
  void WalkListRowOpens() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->search().Rows.empty());
    w->findChild<QTabBar*>(QStringLiteral("tcDlog"))->setCurrentIndex(0);
    test::Settle(main);
    const QList<QMdiSubWindow*> listed = main.mdiArea()->subWindowList();
    const auto closeOpened = [&] {
      for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
        if (!listed.contains(sub)) sub->close();
      }
      test::Settle(main, 5);
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      main.mdiArea()->setActiveSubWindow(w);
    };
    closer_.Start();
    int clicked = 0;
    for (int tag : {kListGridLeft, kListGridMain}) {
      QTableView* g = w->ListGrid(tag);
      for (int c = 0; c < g->model()->columnCount(); ++c) {
        const QModelIndex cell = g->model()->index(0, c);
        g->setCurrentIndex(cell);
        emit g->doubleClicked(cell);
        test::Settle(main, 5);
        closeOpened();
        ++clicked;
      }
    }
    EXPECT_GT(clicked, 10);
    QTableView* g = w->ListGrid(kListGridMain);
    // A right press on row 1 makes it the current row.
    const auto pressRow1 = [g] {
      g->setCurrentIndex(g->model()->index(0, 0));
      const QPoint at = g->visualRect(g->model()->index(0, 0)).center();
      QMouseEvent press(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at),
                        Qt::RightButton, Qt::RightButton, Qt::NoModifier);
      QApplication::sendEvent(g->viewport(), &press);
    };
    pressRow1();
    QMenu* popup = w->listPopup();
    popup->setProperty("grid", kListGridMain);
    emit popup->aboutToShow();
    std::vector<QPointer<QAction>> items;
    for (QAction* a : popup->actions()) items.emplace_back(a);
    const QPointer<TfmDlog> alive = w;
    for (const QPointer<QAction>& a : items) {
      if (alive.isNull() || a.isNull() || a->isSeparator() || !a->isVisible() || !a->isEnabled())
        continue;
      if (a->menu() != nullptr) continue;
      pressRow1();
      // The period items fill the aggregation period's edits; the others
      // select, mark or delete rows.
      const QList<QLineEdit*> dates = {
          alive->sumView()->findChild<QLineEdit*>(QStringLiteral("meStartDate")),
          alive->sumView()->findChild<QLineEdit*>(QStringLiteral("meEndDate"))};
      for (QLineEdit* e : dates) {
        if (e != nullptr) e->clear();
      }
      const auto state = [&] {
        if (alive.isNull()) return std::string();
        std::string t;
        for (QLineEdit* e : dates) t += e != nullptr ? e->text().toStdString() + "/" : "/";
        size_t marked = 0;
        for (const OS_UD& r : alive->search().Rows)
          marked += (r.OSRowFlag & kRowFlagMarked) != 0 ? 1 : 0;
        t += std::to_string(alive->search().Rows.size()) + " " + std::to_string(marked);
        for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) {
          t += " " +
               std::to_string(alive->ListGrid(tag)->selectionModel()->selectedIndexes().size());
        }
        return t;
      };
      const std::string before = state();
      ExpectActs(
          "pmMain item " + a->objectName().toStdString() + " " + a->text().toStdString(),
          [&] { a->trigger(); }, [&] { return state() != before; });
      closeOpened();
    }
    closer_.Stop();
    ASSERT_FALSE(alive.isNull());
    CloseDayList(w, menu);
  }
  // ---- end of from a race list row to the screens behind it ----

  // ---- Time-series odds of the race list ----
  // On the season's last day: the race-day menu's list of every runner;
  // "単勝シェアの標準偏差(レース値)" puts each race's spread of the win shares
  // into "ワーク１", and "時系列オッズのダウンロード(&J)" > "単複枠連のみ" walks
  // the day's races (the folder offers no time series: one message says so).
  void WalkJikeiOdds() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    const std::vector<OS_UD>& rows = w->search().Rows;
    ASSERT_FALSE(rows.empty());
    QAction* sd = w->findChild<QAction*>(QStringLiteral("mmLoadTanShareSD"));
    ASSERT_NE(sd, nullptr);
    EXPECT_EQ(sd->text(), Q(u8"単勝シェアの標準偏差(レース値)"));
    messenger_.Script(Answer::kYes);
    sd->trigger();
    test::Settle(main);
    size_t written = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string text = w->workMenu()->Rows().Text(0, i);
      if (text.empty()) continue;
      ++written;
      EXPECT_EQ(text.size(), 6u) << text;
      EXPECT_GT(std::stod(text), 0.0) << text;
    }
    EXPECT_GT(written, rows.size() / 2);
    QAction* download = w->findChild<QAction*>(QStringLiteral("mmDownloadJikei_0"));
    ASSERT_NE(download, nullptr);
    download->trigger();
    test::Settle(main);
    EXPECT_EQ(
        LastMessage(),
        SJ(u8"データが未提供、またはエラー等のため\r\n１レースもダウンロードできませんでした"));
    CheckWindow(w, "the time-series odds of the race list");
    CloseDayList(w, menu);
  }
  // ---- end of the time-series odds of the race list ----

  // ---- Thinning the race list: marks, selections and deletions ----
  // On the season's last day: the race-day menu's list of every runner; every
  // selection, mark and delete command once. The selections select, the mark
  // commands mark, move, clear or invert, each deletion asks (or names the
  // data it needs) and removes what its rule says, until one row is left.
  void WalkListThinning() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    std::vector<OS_UD>& rows = w->search().Rows;
    ASSERT_GT(rows.size(), 20u);
    const int n = static_cast<int>(rows.size());
    // Every question of the block answered Yes.
    messenger_.set_fallback(Answer::kYes);
    auto marked = [&rows] {
      int m = 0;
      for (const OS_UD& r : rows) m += (r.OSRowFlag & kRowFlagMarked) != 0 ? 1 : 0;
      return m;
    };
    auto act = [&](const char* name) {
      QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
      ASSERT_NE(a, nullptr) << name;
      a->trigger();
      test::Settle(main, 5);
    };
    auto click = [&](const char* name) {
      auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
      ASSERT_NE(b, nullptr) << name;
      b->click();
      test::Settle(main, 5);
    };
    // The working grid: the left grid on the first tab, else the main grid.
    QTableView* left = w->ListGrid(w->ListTab() == 0 ? kListGridLeft : kListGridMain);
    auto select = [left](int top, int bottom) {
      left->selectionModel()->select(
          QItemSelection(left->model()->index(top, 0),
                         left->model()->index(bottom, left->model()->columnCount() - 1)),
          QItemSelectionModel::ClearAndSelect);
    };
    left->setFocus();
    // Selections, then the range commands over grid rows 1-3.
    act("pmSelAll");
    EXPECT_EQ(left->selectionModel()->selectedRows().size(), n);
    act("pmSelAllRetsu");
    EXPECT_EQ(left->selectionModel()->selectedIndexes().size(), n);
    select(0, 2);
    act("pmRangeMarkOn");
    EXPECT_EQ(marked(), 3);
    select(0, 2);  // a refresh leaves the cursor cell alone selected
    act("pmRangeMarkOff");
    EXPECT_EQ(marked(), 0);
    select(0, 2);
    act("pmRangeCopyID");
    std::string ids;
    ClipboardText(&ids);
    EXPECT_EQ(ids.size(), 3u * 20u) << ids;
    act("pmRangeSetDate");
    EXPECT_EQ(w->sumView()->findChild<QLineEdit*>(QStringLiteral("meStartDate"))->text().size(), 6);
    // The cursor row: grid row 2 (no press yet: the grid's current row).
    left->setCurrentIndex(left->model()->index(1, 0));
    w->ListGrid(kListGridMain)->setCurrentIndex(w->ListGrid(kListGridMain)->model()->index(1, 0));
    select(1, 1);
    act("pmMark1Tlg");
    EXPECT_EQ(marked(), 1);
    click("spbMark");
    EXPECT_EQ(marked(), 0);
    act("mmMarkCursorUpper");
    EXPECT_EQ(marked(), 2);
    act("N546");
    EXPECT_EQ(marked(), 3);
    act("mmMarkUpper");
    EXPECT_EQ(marked(), 3);
    act("N544");
    EXPECT_TRUE((rows[3].OSRowFlag & kRowFlagMarked) != 0 &&
                (rows[0].OSRowFlag & kRowFlagMarked) == 0);
    act("N543");
    EXPECT_TRUE((rows[0].OSRowFlag & kRowFlagMarked) != 0 &&
                (rows[3].OSRowFlag & kRowFlagMarked) == 0);
    act("mmRevMark");
    EXPECT_EQ(marked(), n - 3);
    act("mmClearAllMark");
    EXPECT_EQ(marked(), 0);
    act("N699");
    EXPECT_EQ(marked(), n - 1);
    act("pmMarkUpper");
    EXPECT_EQ(marked(), n);
    act("pmMarkLower");
    click("spbClearMark");
    EXPECT_EQ(marked(), 0);
    // The summary grid's selections, over the jockeys.
    w->ShowSumKind(1);
    test::Settle(main, 5);
    act("pmSelAllS");
    EXPECT_FALSE(w->sumView()->grid()->selectionModel()->selectedIndexes().isEmpty());
    act("pmSelAllRetsuS");
    w->ShowSumKind(0);
    act("mmDosu5Keta");
    EXPECT_EQ(w->flags().str()[2], '5');
    act("mmDosuAuto");
    EXPECT_EQ(w->flags().str()[2], '0');
    // Deletions: the cursor row, by menu, pop-up and Shift+Delete.
    QTableView* grid = w->ListGrid(kListGridMain);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    act("mmDelLine");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    act("pmDelLine");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    Press(grid, Qt::Key_Delete, Qt::ShiftModifier);
    test::Settle(main, 5);
    EXPECT_EQ(static_cast<int>(rows.size()), n - 3);
    act("mmClearNoRaceData");
    for (const OS_UD& r : rows) EXPECT_TRUE(r.OSIjyo < 1 || r.OSIjyo > 3);
    rows[0].OSRowFlag |= kRowFlagMarked;
    size_t count = rows.size();
    act("mmDeleteMark");
    EXPECT_EQ(rows.size(), count - 1);
    // The three families: each asks or names what it needs.
    for (QMenu* family : {w->findChild<QMenu*>(QStringLiteral("mmDelSameRaceMenu")),
                          w->findChild<QMenu*>(QStringLiteral("mmDelSameUma")),
                          w->findChild<QMenu*>(QStringLiteral("mmDelSameZenRaceMenu"))}) {
      ASSERT_NE(family, nullptr);
      for (QAction* a : family->actions()) {
        if (a->isSeparator()) continue;
        const size_t said = messenger_.texts().size();
        a->trigger();
        test::Settle(main, 5);
        EXPECT_EQ(messenger_.texts().size(), said + 1) << a->objectName().toStdString();
      }
    }
    std::set<std::string> horses;
    for (const OS_UD& r : rows) EXPECT_TRUE(horses.insert(r.OSUma.UXCode.str()).second);
    std::set<std::string> races;
    for (const OS_UD& r : rows) EXPECT_TRUE(races.insert(RunRaceKey(r)).second);
    rows[0].OSRowFlag |= kRowFlagMarked;
    act("mmDeleteUnMark");
    EXPECT_EQ(rows.size(), 1u);
    messenger_.set_fallback(Answer::kNo);
    CheckWindow(w, "the thinned race list");
    CloseDayList(w, menu);
  }
  // ---- end of thinning the race list ----

  // ---- The race list's own options ----
  // On the season's last day: the race-day menu's list of every runner comes
  // with the border line its density gives; every item of "この画面の設定(&C)"
  // is used (dialogs cancelled), each race's runners are read in the chosen
  // order, and the border line and the scans' option are switched.
  void WalkListOptions() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    const std::vector<OS_UD>& rows = w->search().Rows;
    ASSERT_FALSE(rows.empty());
    auto* border = w->findChild<QComboBox*>(QStringLiteral("cbxBorderLine"));
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->currentIndex(), ChooseBorderLine(rows));
    auto* settings = w->findChild<QMenu*>(QStringLiteral("mmSettings"));
    ASSERT_NE(settings, nullptr);
    std::function<void(QMenu*)> useAll = [&](QMenu* m) {
      for (QAction* a : m->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu() != nullptr) {
          useAll(a->menu());
          continue;
        }
        closer_.Start();
        a->trigger();
        test::Settle(main);
        closer_.Stop();
      }
    };
    useAll(settings);
    // The last order item ("人気") is in force: each race reads by popularity.
    auto* byNinki = w->findChild<QAction*>(QStringLiteral("mmUSortNinki"));
    ASSERT_NE(byNinki, nullptr);
    EXPECT_TRUE(byNinki->isChecked());
    const bool fromEnd = w->flags().IsOn(dlog_flag::kDateAscending);
    for (size_t i = 1; i < rows.size(); ++i) {
      if (RunRaceKey(rows[i]) != RunRaceKey(rows[i - 1])) continue;
      const std::string upper = InRaceSortKey(rows[i - 1], kOrderNinki),
                        lower = InRaceSortKey(rows[i], kOrderNinki);
      EXPECT_TRUE(fromEnd ? upper >= lower : upper <= lower) << i;
    }
    border->setCurrentIndex(6);
    test::Settle(main);
    EXPECT_EQ(border->currentText(), Q(u8"開催で区切る(注)"));
    auto* noScratch = w->findChild<QAction*>(QStringLiteral("mmNoScratch"));
    ASSERT_NE(noScratch, nullptr);
    noScratch->trigger();
    noScratch->trigger();
    CheckWindow(w, "the race list's own options");
    CloseDayList(w, menu);
  }
  // ---- end of the race list's own options ----

  // ---- The race list's frame: ends, dividers, enlargement ----
  // On the season's last day's list: "末尾" and "先頭" (buttons and menu) on
  // the left grid, a tab's main grid and the jockeys' tally, whose key
  // column stays fixed; the totals panel's dividers dragged; the
  // enlargement switched on and off again.
  void WalkListFrame() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    const int rows = static_cast<int>(w->search().Rows.size());
    ASSERT_GT(rows, 0);
    auto* top = w->findChild<QPushButton*>(QStringLiteral("spbTop"));
    auto* bottom = w->findChild<QPushButton*>(QStringLiteral("spbBottom"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    w->findChild<QTabBar*>(QStringLiteral("tcDlog"))->setCurrentIndex(0);
    test::Settle(main);
    bottom->click();
    EXPECT_EQ(w->ListGrid(0)->currentIndex().row(), rows - 1);
    top->click();
    EXPECT_EQ(w->ListGrid(0)->currentIndex().row(), 0);
    w->findChild<QTabBar*>(QStringLiteral("tcDlog"))->setCurrentIndex(3);
    test::Settle(main);
    w->findChild<QAction*>(QStringLiteral("mmMoveBottom"))->trigger();
    EXPECT_EQ(w->ListGrid(1)->currentIndex().row(), rows - 1);
    w->findChild<QAction*>(QStringLiteral("mmMoveTop"))->trigger();
    EXPECT_EQ(w->ListGrid(1)->currentIndex().row(), 0);
    w->ShowSumKind(1);
    test::Settle(main);
    bottom->click();
    EXPECT_EQ(w->sumView()->grid()->currentRow(),
              static_cast<int>(w->sumView()->engine().groups.size()) - 1);
    auto* fixed = w->sumView()->grid()->findChild<QTableView*>(QStringLiteral("frozenColumns"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isVisible());
    CheckWindow(w, "the jockeys' tally with its fixed key column");
    w->ShowSumKind(0);
    test::Settle(main);
    for (const char* name : {"Panel1", "Panel6"}) {
      auto* bar = w->findChild<DividerBar*>(QString::fromLatin1(name));
      ASSERT_NE(bar, nullptr) << name;
      bar->onDrag(-12);
      test::Settle(main);
    }
    auto* large = w->findChild<QAction*>(QStringLiteral("mmDlogLarge"));
    ASSERT_NE(large, nullptr);
    large->trigger();
    test::Settle(main);
    CheckWindow(w, "the race list enlarged");
    large->trigger();
    test::Settle(main);
    // The previous runs read and cleared again ("前走データをクリアする"); a
    // given race list keeps its rows ("全データの削除" is off; the window test
    // clears a search's).
    w->spbReadZenClick(0);
    test::Settle(main);
    EXPECT_FALSE(w->prevRuns().empty());
    w->findChild<QAction*>(QStringLiteral("mmClearZenData"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(w->prevRuns().empty());
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mmClearData"))->isEnabled());
    CloseDayList(w, menu);
  }
  // ---- end of the race list's frame ----

  // ---- Time-series odds outputs and race commands of the race list ----
  // On the season's last day's list: Shift+F8 > "指定時系列オッズ(CSV形式)" >
  // "単勝" into a chosen file (the folder holds no series: no race is
  // written, every race is counted as examined), and on the first row
  // "このコースをコースグループに登録する" (no group is set: it says so).
  void WalkJikeiOutputs() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    std::set<std::string> races;
    for (const OS_UD& r : w->search().Rows) races.insert(RunRaceKey(r));
    const fs::path file = dir_ / "jikei-win.csv";
    test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
      d->nameEdit()->setText(QString::fromStdString(file.string()));
      d->accept();
    });
    QAction* win = w->findChild<QAction*>(QStringLiteral("pmJikeiOutCsv10"));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->text(), Q(u8"単勝"));
    win->trigger();
    test::Settle(main);
    EXPECT_EQ(LastMessage(), file.string() + "\r\n\r\n" + SJ(u8"に、検索済み ") +
                                 std::to_string(races.size()) +
                                 SJ(u8" レース中 0 レース出力しました"));
    QTableView* grid = w->ListGrid(kListGridMain);
    {
      // A right press on the first row makes it the current row, as the pop-up opens.
      const QRect cell = grid->visualRect(grid->model()->index(0, 2));
      QMouseEvent press(QEvent::MouseButtonPress, cell.center(),
                        grid->viewport()->mapToGlobal(cell.center()), Qt::RightButton,
                        Qt::RightButton, Qt::NoModifier);
      QApplication::sendEvent(grid->viewport(), &press);
    }
    QAction* course = w->findChild<QAction*>(QStringLiteral("pmAddCourseGruop"));
    ASSERT_NE(course, nullptr);
    const size_t said = messenger_.texts().size();
    course->trigger();
    test::Settle(main);
    EXPECT_EQ(messenger_.texts().size(), said + 1);
    EXPECT_TRUE(LastMessage().starts_with(SJ(u8"コースグループが設定されていません")))
        << LastMessage();
    CloseDayList(w, menu);
  }
  // ---- end of the time-series odds outputs and race commands of the race list ----

  // ---- Batch outputs of the race list ----
  // On the season's last day: the race-day menu's list of every runner;
  // Shift+F8 > "レース・成績出力(HTML)" writes one results block per race
  // and "JV-Data一括出力" > "JV-Data:レース詳細" one race record per race.
  void WalkBatchOutputs() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    size_t races = 0;
    std::string last;
    for (const OS_UD& r : w->search().Rows) {
      if (BatchRaceKey(r) != last) ++races;
      last = BatchRaceKey(r);
    }
    ASSERT_GT(races, 0u);
    // Shift+F8 pops the extended menu up.
    Press(w, Qt::Key_F8, Qt::ShiftModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("pmTextOut2"));
    popup->close();
    const auto write = [&](const char* submenu, const char8_t* caption, const fs::path& file) {
      fs::remove(file);
      QMenu* extended = w->outputMenu()->extendedMenu();
      QAction* item = nullptr;
      for (QAction* a : extended->findChildren<QAction*>()) {
        if (a->text() == Q(caption) &&
            (submenu == nullptr || a->objectName() == QLatin1String(submenu)))
          item = a;
      }
      EXPECT_NE(item, nullptr);
      if (item == nullptr) return std::string();
      test::AnswerModal<FileChooserDialog>([&file](FileChooserDialog* d) {
        d->nameEdit()->setText(QString::fromStdString(file.string()));
        d->accept();
      });
      item->trigger();
      test::Settle(main);
      std::string text;
      EXPECT_TRUE(LoadTextFile(file.string(), &text)) << LastMessage();
      return text;
    };
    const auto count = [](const std::string& text, const std::string& what) {
      size_t n = 0;
      for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(
        count(write("pmDseiOutHtml400", u8"レース・成績出力(HTML)", dir_ / "batch-results.html"),
              "<HR>\r\n"),
        races);
    const std::string jv = write("pmJVDataOutItem", u8"JV-Data:レース詳細", dir_ / "batch-ra.txt");
    EXPECT_EQ(count(jv, "\r\n"), races);
    EXPECT_TRUE(jv.starts_with("RA"));
    CheckWindow(w, "the batch outputs of the race list");
    CloseDayList(w, menu);
  }
  // ---- end of the batch outputs of the race list ----

  // ---- Same-item scans, position options, fixed CSVs and the horse search ----
  // On the season's last day's list of every runner: F2 on the main grid's
  // trainer column moves to that trainer's next row; "入線順位で表示(戦歴)"
  // and back; the fixed CSVs of the list and of the jockeys' tally; the
  // jockeys' tally has no horse for "馬データ検索で一覧".
  void WalkListScans() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(0);
    ASSERT_NE(menu, nullptr) << LastMessage();
    TfmDlog* w = OpenDayList(menu);
    ASSERT_NE(w, nullptr);
    QTableView* grid = w->ListGrid(kListGridMain);
    const QAbstractItemModel* model = grid->model();
    int column = -1;
    for (int c = 0; c < model->columnCount() && column < 0; ++c) {
      if (model->headerData(c, Qt::Horizontal).toString().trimmed() == Q(u8"調教師")) column = c;
    }
    ASSERT_GE(column, 0);
    const QString first = model->data(model->index(0, column)).toString();
    int next = 0;
    for (int r = 1; r < model->rowCount() && next == 0; ++r) {
      if (model->data(model->index(r, column)).toString() == first) next = r;
    }
    grid->setFocus();
    grid->setCurrentIndex(model->index(0, column));
    Press(grid, Qt::Key_F2);
    EXPECT_EQ(grid->currentIndex().row(), next);
    Press(grid, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    for (const char* button : {"spbScanNext", "spbScanBack"}) {
      w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    EXPECT_EQ(grid->currentIndex().row(), 0);
    for (const char* option : {"mmDispNyusen", "mm6Dosu", "mm4Dosu", "mmDispKakutei"}) {
      QAction* a = w->findChild<QAction*>(QString::fromLatin1(option));
      ASSERT_NE(a, nullptr) << option;
      a->trigger();
      test::Settle(main);
    }
    const auto write = [&](const char* name, const fs::path& file) {
      fs::remove(file);
      test::AnswerModal<FileChooserDialog>([&file](FileChooserDialog* d) {
        d->nameEdit()->setText(QString::fromStdString(file.string()));
        d->accept();
      });
      w->outputMenu()->basicMenu()->findChild<QAction*>(QString::fromLatin1(name))->trigger();
      test::Settle(main);
      std::string text;
      EXPECT_TRUE(LoadTextFile(file.string(), &text)) << LastMessage();
      return text;
    };
    // Earlier steps may have left the CSV title options off: they are kept now.
    w->outputMenu()->setOption(DlogOutputMenu::kCsvTitleL, true);
    w->outputMenu()->setOption(DlogOutputMenu::kCsvTitleS, true);
    EXPECT_TRUE(write("pmListCsvFixed", dir_ / "list-fixed.csv").starts_with(SJ(u8"年,月,日,")));
    w->ShowSumKind(1);
    ASSERT_FALSE(w->sumView()->engine().groups.empty());
    const std::string tally = write("pmSumCsvFixed", dir_ / "sum-fixed.csv");
    // The short form while the walk's synthesized keys leave Shift reported held.
    const bool shift = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
    EXPECT_TRUE(tally.starts_with(shift ? SJ(u8"順位,内容,") : SJ(u8"集計種別,")))
        << tally.substr(0, 120);
    w->findChild<QPushButton*>(QStringLiteral("spbToSuma"))->click();
    test::Settle(main);
    EXPECT_EQ(LastMessage(), SJ(u8"有効な馬データがありません"));
    CheckWindow(w, "the scans and fixed outputs of the race list");
    CloseDayList(w, menu);
  }
  // ---- end of the same-item scans, position options, fixed CSVs and the horse search ----

  // The rows the race searches opened by the actions whose description
  // starts with `what` listed.
  size_t SearchRows(const std::string& what) const {
    size_t rows = 0;
    for (const auto& [action, n] : searchRows_) rows += action.starts_with(what) ? n : 0;
    return rows;
  }

  // "ファイル" > "レース検索": the condition dialog, then the window waits; "継続/再検索" lists the
  // winners back from today; its keys and buttons each act or say that their screen is not built
  // yet.
  void WalkRaceSearch() {
    MainWindow& main = session_->window();
    // The condition dialog first: its conditions taken, the range dialog
    // cancelled, so the window waits.
    bool conditioned = false;
    test::AnswerModal<TfmSrDlog>([this, &conditioned](TfmSrDlog* d) {
      CheckWindow(d, "the condition dialog");
      if (pictures_) Screenshot(d, "race-search-conditions");
      test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->reject(); });
      d->button("spbNextRange")->click();
      conditioned = true;
    });
    main.findAction(QStringLiteral("mmRaceSearch"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(conditioned);
    std::vector<TfmDlog*> open = Windows<TfmDlog>();
    ASSERT_EQ(open.size(), 1u);
    TfmDlog* w = open[0];
    CheckWindow(w, "the race search");
    // The read starts at the newest registered day; the sample's years are
    // Januaries, so it asks once, at the months before this year's, whether
    // to go on (answered No: the rows are this year's).
    const size_t said = messenger_.texts().size();
    w->executeButton()->click();
    test::Settle(main);
    ASSERT_FALSE(w->search().Rows.empty());
    int asked = 0;
    for (size_t i = said; i < messenger_.texts().size(); ++i) {
      asked += messenger_.texts()[i].find(SJ(u8"３ヶ月データがありませんでした")) != std::string::npos;
    }
    EXPECT_EQ(asked, 1);
    for (const OS_UD& r : w->search().Rows) EXPECT_EQ(r.OSKakutei, 1);
    EXPECT_EQ(w->statusPanel(0)->text(),
              ToQString(SJ(u8"合計 ") + std::to_string(w->search().Rows.size()) + SJ(u8" 件")));
    // F9: the search range dialog; its "期間で指定(F4)" asks the period
    // dialog, whose period comes back as the end date and item 2; cancelled.
    bool ranged = false;
    test::AnswerModal<TfmDlogS1>([this, &ranged](TfmDlogS1* range) {
      CheckWindow(range, "the search range dialog");
      test::AnswerModal<TfmEntDateR>([this](TfmEntDateR* period) {
        CheckWindow(period, "the period dialog");
        period->button("spbOK")->click();
      });
      range->button("spbPeriod")->click();
      EXPECT_TRUE(range->item(2)->isChecked());
      ranged = true;
      range->button("spbCancel")->click();
    });
    Press(w, Qt::Key_F9);
    test::Settle(main);
    EXPECT_TRUE(ranged);
    // F9 with "指定開催内": the meeting selection, every meeting of both
    // years chosen and given up again, then cancelled: the list stays.
    const size_t rows = w->search().Rows.size();
    bool meetings = false;
    test::AnswerModal<TfmDlogS1>([this, &meetings](TfmDlogS1* range) {
      test::AnswerModal<TfmSelSei>([this, &meetings](TfmSelSei* d) {
        CheckWindow(d, "the meeting selection");
        for (const char* grid : {"1", "2"}) {
          d->button(QStringLiteral("btnAll") + QLatin1String(grid))->click();
          d->button(QStringLiteral("btnReset") + QLatin1String(grid))->click();
        }
        meetings = d->form().SelList.empty();
        d->button(QStringLiteral("btnCancel"))->click();
      });
      range->item(5)->click();
      range->button("spbExecute")->click();
    });
    Press(w, Qt::Key_F9);
    test::Settle(main);
    EXPECT_TRUE(meetings);
    EXPECT_EQ(w->search().Rows.size(), rows);
    // F6: the condition dialog, its horse page shown, then cancelled.
    bool shown = false;
    test::AnswerModal<TfmSrDlog>([&shown](TfmSrDlog* d) {
      d->button("spbNextHorse")->click();
      shown = d->horsePageShown();
      d->button("spbCancelHorse")->click();
    });
    Press(w, Qt::Key_F6);
    test::Settle(main);
    EXPECT_TRUE(shown);
    // ---- The condition dialog's mark lists and index choices ----
    // F6 again: another horse-mark set and the index in use on the horse
    // page, followed by the race page; cancelled.
    bool chosen = false;
    test::AnswerModal<TfmSrDlog>([&chosen](TfmSrDlog* d) {
      d->button("spbNextHorse")->click();
      d->findChild<QComboBox*>(QStringLiteral("cbxUMark2"))->setCurrentIndex(4);
      d->findChild<QCheckBox*>(QStringLiteral("ckbUseIndex"))->click();
      const TSrDlog& c = d->session().Cond;
      chosen = c.UMark2Kind == 4 && c.UseIndex &&
               d->findChild<QCheckBox*>(QStringLiteral("ckbUseIndex2"))->isChecked() &&
               d->findChild<QListWidget*>(QStringLiteral("lbxRMark1")) != nullptr;
      d->button("spbCancelHorse")->click();
    });
    Press(w, Qt::Key_F6);
    test::Settle(main);
    EXPECT_TRUE(chosen);
    // ---- end of the condition dialog's choices ----
    // F4: the list's averages in the data-dump window.
    QString averages;
    test::AnswerModal<DataDumpDialog>([&averages](DataDumpDialog* d) {
      averages = d->windowTitle();
      d->reject();
    });
    Press(w, Qt::Key_F4);
    test::Settle(main);
    EXPECT_EQ(averages, Q(u8"レース検索・平均データ"));
    const QPointer<TfmDlog> alive = w;
    closer_.Start();
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        const std::string label = session_->vlm().FunctionKeys.Label(
            shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone, n);
        if (label.empty()) continue;
        // "前集計" and "次集計" step the tally; they are pressed below with it shown.
        if (shift && (n == 5 || n == 6)) continue;
        // F5 "３行表示" is pressed both ways below.
        if (!shift && n == 5) continue;
        // F2 and Shift+F2 scan from a chosen cell: pressed in WalkListScans.
        if (n == 2) continue;
        // Shift+F11 "前走読込" fills the previous-run list, F11 "馬データ読込" the horse data.
        PressFunctionKey(w, n, shift, [w, shift, n] {
          return n == 11 && (shift ? !w->prevRuns().empty() : w->search().GroupLoaded);
        });
        ASSERT_FALSE(alive.isNull()) << "F" << n << " closed the race search";
      }
    }
    // ---- Three-line display: F5 shows the rows in dgDlog4, F5 again the list ----
    {
      w->ShowSumKind(0);
      auto* four = w->findChild<QTableView*>(QStringLiteral("dgDlog4"));
      ASSERT_NE(four, nullptr);
      EXPECT_FALSE(four->isVisible());
      Press(w, Qt::Key_F5);
      test::Settle(main);
      EXPECT_TRUE(four->isVisible());
      EXPECT_EQ(four->model()->rowCount(), static_cast<int>(w->search().Rows.size()));
      if (pictures_) Screenshot(w, "race-list-three-line");
      Press(w, Qt::Key_F5);
      test::Settle(main);
      EXPECT_FALSE(four->isVisible());
    }
    // ---- end of the three-line display ----
    // F8 and Shift+F8 open the two output menus.
    for (const auto& [shift, name] :
         {std::pair{false, "pmTextOut"}, std::pair{true, "pmTextOut2"}}) {
      Press(w, Qt::Key_F8, shift ? Qt::ShiftModifier : Qt::NoModifier);
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_NE(popup, nullptr) << name;
      EXPECT_EQ(popup->objectName(), QString::fromLatin1(name));
      popup->close();
    }
    // ---- Race-id outputs: F8 > "レースID・コメント・レース印の出力" >
    // "レースID出力(馬番無し)" writes one line per row through the file
    // chooser; "ファイル(&F)" > "全レースIDをクリップボードにコピーする" >
    // "レースID(馬番含む)" puts one runner key per row on the clipboard.
    {
      const fs::path written = dir_ / "race-ids.txt";
      fs::remove(written);
      Press(w, Qt::Key_F8);
      auto* basicMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(basicMenu, nullptr);
      QMenu* idMenu = basicMenu->findChild<QMenu*>(QStringLiteral("pmIdOut"));
      ASSERT_NE(idMenu, nullptr);
      QAction* idItem = idMenu->findChild<QAction*>(QStringLiteral("pmRaceIDOut1"));
      ASSERT_NE(idItem, nullptr);
      test::AnswerModal<FileChooserDialog>([&written](FileChooserDialog* d) {
        d->nameEdit()->setText(QString::fromStdString(written.string()));
        d->accept();
      });
      basicMenu->close();
      idItem->trigger();
      test::Settle(main);
      std::string ids;
      ASSERT_TRUE(LoadTextFile(written.string(), &ids)) << LastMessage();
      size_t lines = 0;
      for (size_t at = ids.find("\r\n"); at != std::string::npos; at = ids.find("\r\n", at + 2))
        ++lines;
      EXPECT_EQ(lines, w->search().Rows.size());
      QAction* copyIds = w->findChild<QAction*>(QStringLiteral("mmCopyRaceID0"));
      ASSERT_NE(copyIds, nullptr);
      copyIds->trigger();
      std::string clip;
      ClipboardText(&clip);
      EXPECT_EQ(clip.size(), w->search().Rows.size() * 12);
    }
    // Shift+F11 "前走読込" read a previous-run entry for every row.
    EXPECT_EQ(w->prevRuns().size(), w->search().Rows.size());
    // The marking items below are walked from no previous runs (they say so).
    w->ClearPrevRunList();
    // "項目集計→" shows the jockeys' tally, whose filters and guide are
    // walked in turn ("実行" with the period as shown changes nothing; the
    // window test runs it).
    // The marking menu: one item of each of its menus, each from no marks.
    QStringList skip = {QStringLiteral("spbExecute"), QStringLiteral("btnShukeiExec")};
    skip << QStringLiteral("mmMakeMarkDosu");  // acts only with a tally shown: walked below
    // "先頭" and "末尾" move a cursor that may stand there already: walked on
    // a day's list (WalkListFrame).
    skip << QStringLiteral("mmMoveTop") << QStringLiteral("mmMoveBottom")
         << QStringLiteral("spbTop") << QStringLiteral("spbBottom");
    // Clearing the rows or the previous runs and ending the window: walked
    // on a day's list (WalkListFrame).
    skip << QStringLiteral("mmClearData") << QStringLiteral("mmClearZenData")
         << QStringLiteral("pmClose");
    // The time-series download fetches every listed race: walked on a day's list (WalkJikeiOdds).
    skip << QStringLiteral("mmDownloadJikei_0") << QStringLiteral("mmDownloadJikei_1")
         << QStringLiteral("mmDownloadJikei_2");
    // Clearing an empty work list asks nothing (the window test clears a
    // full one); the sample holds no subtitles, other name parts, jockey
    // changes, name meanings, races after a demotion or day memos.
    for (const char* item :
         {"mmClearWorkData_0", "mmClearWorkData_1", "mmClearWorkData_2", "mmClearWorkData_3",
          "mmReadWorkSeiData_12", "mmReadWorkSeiData_13", "mmReadWorkSeiData_18",
          "mmReadWorkSeiData_22", "mmReadWorkSeiData_23", "mmReadWorkSeiData_28"}) {
      skip << QString::fromLatin1(item);
    }
    skip << QStringLiteral("mmClearAllIndex");  // acts only with an index loaded: walked below
    const QStringList marks = {
        "mmMarkChaku_1",         "mmMarkTanFukuNinki_1",  "mmMarkTanFukuNinki_10",
        "mmMarkTanFukuNinki_20", "mmMarkTanFukuNinki_30", "mmMarkTanFukuNinki_40",
        "mmMarkChakusaT_0",      "mmMarkRecRace1_1",      "mmMarkFukaTime_0",
        "mmMakWorkRange_0",      "mmMarkLastRaceCnt_0",   "mmMarkSex_1",
        "mmMarkMarugai_10",      "mmMarkNowCond_0",       "mmMarkKCCond_0",
        "mmMarkTozai_1",         "mmMarkTrade_0",         "mmMarkManken_9",
        "mmMarkManken_100",      "mmMarkManken_251",      "mmMarkManken_390",
        "mmMarkComm_200",        "mmMarkComm_100",        "mmMarkComm_900",
        "mmMarkMatch12_0",       "mmMarkRandom_1"};
    QMenu* markMenu = w->findChild<QMenu*>(QStringLiteral("mmMark"));
    ASSERT_NE(markMenu, nullptr);
    for (QAction* a : markMenu->findChildren<QAction*>()) {
      if (!a->objectName().isEmpty() && !marks.contains(a->objectName())) skip << a->objectName();
    }
    // ---- Row marks, selections and deletions: walked on a day's list (WalkListThinning) ----
    for (const char* name :
         {"spbMark",           "spbClearMark", "mmDelLine",      "mmDeleteMark",   "mmDeleteUnMark",
          "mmClearNoRaceData", "pmSelAll",     "pmSelAllRetsu",  "pmMark1Tlg",     "pmMarkUpper",
          "pmMarkLower",       "pmDelLine",    "pmRangeMarkOn",  "pmRangeMarkOff", "pmRangeCopyID",
          "pmRangeSetDate",    "pmSelAllS",    "pmSelAllRetsuS", "mmDosuAuto",     "mmDosu5Keta"}) {
      skip << QString::fromLatin1(name);
    }
    for (const char* family : {"mmDelSameUma", "mmDelSameRaceMenu", "mmDelSameZenRaceMenu"}) {
      if (auto* m = w->findChild<QMenu*>(QString::fromLatin1(family))) {
        for (QAction* a : m->actions()) skip << a->objectName();
      }
    }
    // ---- end of the row marks, selections and deletions ----
    // ---- Same-item scans: they move from a chosen cell, walked in WalkListScans ----
    for (const char* name : {"mmScanNext", "mmScanBack", "spbScanNext", "spbScanBack"})
      skip << QString::fromLatin1(name);
    // ---- end of the same-item scans ----
    const auto clearMarks = [&] {
      if (alive.isNull()) return;
      for (OS_UD& r : alive->search().Rows) r.OSRowFlag &= static_cast<uint8_t>(~kRowFlagMarked);
      // "前走読込み" of "編集(&E)" reads them again.
      alive->ClearPrevRunList();
      // "馬データ読込み" and "馬データ読込" read the horse data again.
      alive->search().ClearUmaGroup();
      // The work-data loaders fill the work data again.
      for (int n = 0; n < kWorkListCount; ++n) alive->workMenu()->lists().Clear(n);
    };
    const auto listState = [&] {
      if (alive.isNull()) return std::string("0");
      const SumEngine& sum = alive->sumView()->engine();
      size_t marked = 0;
      for (const OS_UD& r : alive->search().Rows)
        marked += (r.OSRowFlag & kRowFlagMarked) != 0 ? 1 : 0;
      // The summary tab, the user layouts and the clipboard change with the summary grid's
      // commands.
      std::string layouts;
      for (int n = 0; n < 8; ++n) layouts += alive->sumView()->layout(n);
      return std::to_string(alive->search().Rows.size()) + " " + std::to_string(sum.kind) + " " +
             std::to_string(alive->sumView()->isHidden()) + " " + sum.SumHeaderLine(1) + " " +
             std::to_string(sum.groups.size()) + " " + sum.raceCountText + " " +
             std::to_string(marked) + " " + std::to_string(alive->sumView()->SumTab()) + " " +
             layouts + " " + std::to_string(alive->prevRuns().size()) + " " +
             std::to_string(alive->search().GroupLoaded) + " " +
             std::to_string(alive->search().OwnersLoaded) + " " +
             alive->windowTitle().toStdString() + " " +
             std::to_string(alive->search().ExtIndexKind) + " " +
             QGuiApplication::clipboard()->text().toStdString() + WorkDataState(alive);
    };
    ExpectEveryItemActs(w->widget(), skip, listState, nullptr, clearMarks);
    ASSERT_FALSE(alive.isNull());
    // The items that compare rows, each on the winners with the first run
    // listed twice and marked.
    {
      std::vector<OS_UD>& rows = w->search().Rows;
      ASSERT_GE(rows.size(), 2u);
      const OS_UD second = rows[1];
      int tried = 0;
      for (QAction* a : markMenu->findChildren<QAction*>()) {
        static const QStringList kGroups = {"mmMarkWIN5",      "mmMarkSameUma",    "mmMarkSameRace",
                                            "mmMarkNxRace",    "mmMarkNxRaceChok", "mmMarkKCCount",
                                            "mmMarkSameWaku",  "mmMarkKinryou",    "mmMarkChakusa",
                                            "mmMarkMarkedRace"};
        if (!kGroups.contains(a->objectName().section(QLatin1Char('_'), 0, 0))) continue;
        clearMarks();
        rows[1] = rows[0];
        rows[0].OSRowFlag |= kRowFlagMarked;
        const std::string before = listState();
        ExpectActs(
            "menu item " + a->objectName().toStdString() + " " + a->text().toStdString(),
            [&] { a->trigger(); }, [&] { return listState() != before; });
        ++tried;
      }
      EXPECT_EQ(tried, 29);
      rows[1] = second;
      clearMarks();
    }
    // ---- Marking by a race-id list from the clipboard ----
    {
      clearMarks();
      const std::vector<OS_UD>& rows = w->search().Rows;
      const OS_UD& first = rows.front();
      CopyToClipboard(
          RaceKeyToRaceId(RunRunnerKey(first), first.OSMonth.str() + first.OSDay.str()) + "\r\n");
      QAction* byIds = w->findChild<QAction*>(QStringLiteral("mmMarkRaceID_1"));
      ASSERT_NE(byIds, nullptr);
      byIds->trigger();
      test::Settle(main);
      EXPECT_NE(rows.front().OSRowFlag & kRowFlagMarked, 0);
      EXPECT_TRUE(LastMessage().ends_with(SJ(u8" 件マークしました"))) << LastMessage();
      clearMarks();
    }
    // ---- end of marking by a race-id list ----
    // The items left the tally shown (where they were walked: the part that
    // presses every screen shows it by its kind below).
    if (!pressingOnly_) ASSERT_FALSE(w->sumView()->isHidden());
    // Shift+F6 and Shift+F5 step from the jockeys to the next kind and back.
    w->ShowSumKind(1);
    for (int n : {6, 5}) {
      const int before = w->sumView()->engine().kind;
      PressFunctionKey(w, n, true, [&] { return w->sumView()->engine().kind != before; });
    }
    EXPECT_EQ(w->sumView()->engine().kind, 1);
    // Fixed-scale kinds from their menus: "各馬条件▼" > "人気", "その他▼" > "単勝配当",
    // "各馬条件▼" > "脚質・上り・PCI" and "馬番", "レース条件▼" > "PCI 3".
    for (const auto& [menu, kind, groups] :
         {std::tuple{SumMenu::kUma, 9, 40}, std::tuple{SumMenu::kOther, 83, 27},
          std::tuple{SumMenu::kUma, 10, 30}, std::tuple{SumMenu::kUma, 16, 22},
          std::tuple{SumMenu::kRace, 80, 8}}) {
      for (QAction* a : w->sumView()->kindMenu(menu)->actions()) {
        if (a->data().toInt() == kind) a->trigger();
      }
      EXPECT_EQ(w->sumView()->engine().kind, kind);
      EXPECT_EQ(w->sumView()->engine().groups.size(), static_cast<size_t>(groups));
    }
    // Every summary tab lays the groups out in its columns.
    QTabBar* sumTabs = w->sumView()->tabs();
    for (int tab = 0; tab < sumTabs->count(); ++tab) {
      sumTabs->setCurrentIndex(tab);
      EXPECT_EQ(w->sumView()->grid()->rowCount(),
                static_cast<int>(w->sumView()->engine().groups.size()));
      EXPECT_GT(w->sumView()->grid()->columnCount(), 0) << "summary tab " << tab;
    }
    sumTabs->setCurrentIndex(0);
    // The picture: the jockeys over every run, without the filters the walk left on.
    for (QAbstractButton* b : w->sumView()->findChildren<QAbstractButton*>()) {
      if (b->text() == Q(u8"全") || b->text() == Q(u8"全性") || b->text() == Q(u8"全範囲"))
        b->click();
    }
    for (QCheckBox* c : w->sumView()->findChildren<QCheckBox*>()) c->setChecked(false);
    w->sumView()->pmSelSubCondClick(0);
    // ---- The tally by horse data and marks ----
    // F11 "馬データ読込" reads the horse data; "馬データ▼" > "種牡馬" and "生産者"
    // group every run by it, "各馬条件▼" > "馬印1" by the first horse mark.
    // The minimum race count the walk set would drop every open group.
    w->sumView()->engine().raceCountText = "1";
    w->FunctionKey(11);
    ASSERT_TRUE(w->search().GroupLoaded);
    for (const auto& [menu, kind] :
         {std::pair{SumMenu::kUmaData, 24}, std::pair{SumMenu::kUmaData, 23},
          std::pair{SumMenu::kUma, 28}}) {
      for (QAction* a : w->sumView()->kindMenu(menu)->actions()) {
        if (a->data().toInt() == kind) a->trigger();
      }
      EXPECT_EQ(w->sumView()->engine().kind, kind);
      EXPECT_FALSE(w->sumView()->engine().groups.empty()) << kind;
    }
    // ---- end of the tally by horse data and marks ----
    // ---- The matched horses of a horse-data group ----
    // "馬データ▼" > "種牡馬" again; a double click on the first sire's
    // counts opens "戦歴・該当馬リスト" with its horses; F11 "ｷｰｿｰﾄ" sorts
    // it again, Esc closes it.
    {
      for (QAction* a : w->sumView()->kindMenu(SumMenu::kUmaData)->actions()) {
        if (a->data().toInt() == 24) a->trigger();
      }
      ASSERT_FALSE(w->sumView()->engine().groups.empty());
      const std::vector<int>& items = w->sumView()->columnItems();
      const auto counts =
          std::find_if(items.begin(), items.end(), [](int item) { return item != 1; });
      ASSERT_NE(counts, items.end());
      w->sumView()->dgDlog3DblClick(0, static_cast<int>(counts - items.begin()));
      test::Settle(main);
      const std::vector<TfmDlogUL*> matched = Windows<TfmDlogUL>();
      ASSERT_EQ(matched.size(), 1u);
      EXPECT_FALSE(matched[0]->list().Horses.empty());
      CheckWindow(matched[0], "the matched horses of a sire");
      Press(matched[0]->grid(), Qt::Key_F11);
      Press(matched[0]->grid(), Qt::Key_Escape);
      test::Settle(main);
      EXPECT_TRUE(Windows<TfmDlogUL>().empty());
    }
    // ---- end of the matched horses of a horse-data group ----
    // ---- The horse tally's horse-data item ----
    // "各馬条件▼" > "馬" with the horse data read: "馬データ表示項目" > "父"
    // puts each horse's sire beside its name, "無し" takes it away; the list
    // is no interval list, so "起走レースを反映する" stays hidden.
    {
      for (QAction* a : w->sumView()->kindMenu(SumMenu::kUma)->actions()) {
        if (a->data().toInt() == 3) a->trigger();
      }
      ASSERT_EQ(w->sumView()->engine().kind, 3);
      auto* items = w->sumView()->findChild<QWidget*>(QStringLiteral("rgDispUdItem"));
      ASSERT_NE(items, nullptr);
      EXPECT_FALSE(items->isHidden());
      EXPECT_TRUE(
          w->sumView()->findChild<QCheckBox*>(QStringLiteral("cbUseStartRace"))->isHidden());
      const QList<QRadioButton*> radios = items->findChildren<QRadioButton*>();
      ASSERT_EQ(radios.size(), 4);
      radios[3]->click();
      EXPECT_EQ(w->sumView()->dispUdItem(), 3);
      radios[0]->click();
      EXPECT_EQ(w->sumView()->dispUdItem(), 0);
    }
    // ---- end of the horse tally's horse-data item ----
    // ---- The race-time owners ----
    // "馬データ▼" > "馬主(レース当時)" asks for the race-time owners;
    // "検索(&S)" > "レース当時の馬主の読込み" reads them and it groups every run.
    {
      const auto showOwners = [&] {
        for (QAction* a : w->sumView()->kindMenu(SumMenu::kUmaData)->actions()) {
          if (a->data().toInt() == 89) a->trigger();
        }
        test::Settle(main);
        EXPECT_EQ(w->sumView()->engine().kind, 89);
      };
      showOwners();
      EXPECT_EQ(w->search().OwnersLoaded, !w->sumView()->engine().groups.empty());
      QAction* owners = w->findChild<QAction*>(QStringLiteral("mmLoadOldUmanushi"));
      ASSERT_NE(owners, nullptr);
      owners->trigger();
      test::Settle(main);
      ASSERT_TRUE(w->search().OwnersLoaded);
      EXPECT_EQ(w->sumView()->engine().kind, 89);
      EXPECT_FALSE(w->sumView()->engine().groups.empty());
      w->ShowSumKind(1);
    }
    // ---- end of the race-time owners ----
    // ---- The index of the race list ----
    // "ファイル(&F)" > "外部指数の読み込み(&I)" > "補正タイムを外部指数として読み込む(&H)":
    // each timed run's corrected time with its arrival order as rank,
    // grouped by "外部指数順位"; "読み込んだ外部指数をクリアする(&C)" takes
    // them away.
    {
      QMenu* indexMenu = w->findChild<QMenu*>(QStringLiteral("mmLoadExtIndex"));
      ASSERT_NE(indexMenu, nullptr);
      emit indexMenu->aboutToShow();
      QAction* hosei = indexMenu->findChild<QAction*>(QStringLiteral("mmLoadMining_9998"));
      ASSERT_NE(hosei, nullptr);
      EXPECT_EQ(hosei->text(), Q(u8"補正タイムを外部指数として読み込む(&H)"));
      hosei->trigger();
      test::Settle(main);
      EXPECT_EQ(w->search().ExtIndexKind, kIndexKindHosei);
      EXPECT_EQ(w->search().ExtIndexName, SJ(u8"補正タイム"));
      for (const OS_UD& r : w->search().Rows) {
        if (r.OSIndexValue == -999999) continue;
        EXPECT_GT(r.OSIndexValue, 0);
        EXPECT_LT(r.OSIndexValue, 1000);
        EXPECT_EQ(r.OSIndexRank, r.OSNyusen);
      }
      w->ShowSumKind(63);
      test::Settle(main);
      EXPECT_EQ(w->sumView()->engine().kind, 63);
      indexMenu->findChild<QAction*>(QStringLiteral("mmClearAllIndex"))->trigger();
      test::Settle(main);
      EXPECT_EQ(w->search().ExtIndexKind, 0);
      for (const OS_UD& r : w->search().Rows) EXPECT_EQ(r.OSIndexValue, -999999);
      w->ShowSumKind(1);
    }
    // ---- end of the index of the race list ----
    // "レース条件▼" > "距離" and "その他▼" > "年・年月別履歴" over every run:
    // the 35 distance groups, and the list's years then its months.
    for (const auto& [menu, kind] :
         {std::pair{SumMenu::kRace, 7}, std::pair{SumMenu::kOther, 18}}) {
      for (QAction* a : w->sumView()->kindMenu(menu)->actions()) {
        if (a->data().toInt() == kind) a->trigger();
      }
      EXPECT_EQ(w->sumView()->engine().kind, kind);
    }
    const SumGroups& history = w->sumView()->engine().groups;
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.front().key, YearGroupKey(w->search().Rows.front()));
    EXPECT_EQ(history.back().key, MonthGroupKey(w->search().Rows.back()));
    w->ShowSumKind(7);
    EXPECT_EQ(w->sumView()->engine().groups.size(), 35u);
    // ---- The summary grid's painting ----
    // The distances paint their bands: row 3 (the third group) in light
    // yellow #FFFF80, row 2 on the grid's own background.
    {
      QTableWidget* sumGrid = w->sumView()->grid();
      test::Settle(main);
      sumGrid->scrollToTop();
      int keyColumn = -1;
      for (int c = 0; c < static_cast<int>(w->sumView()->columnItems().size()); ++c) {
        if (w->sumView()->columnItems()[static_cast<size_t>(c)] == 1) keyColumn = c;
      }
      ASSERT_GE(keyColumn, 0);
      const QImage image = sumGrid->viewport()->grab().toImage();
      const auto pixelAt = [&](int row) {
        const QRect cell = sumGrid->visualRect(sumGrid->model()->index(row, keyColumn));
        return image.pixelColor(cell.right() - 2, cell.center().y()).rgb() & 0xFFFFFF;
      };
      EXPECT_EQ(pixelAt(2), 0xFFFF80u);
      EXPECT_NE(pixelAt(1), 0xFFFF80u);
      if (pictures_) Screenshot(w, "race-tally-bands");
    }
    // ---- end of the summary grid's painting ----
    w->ShowSumKind(1);
    if (pictures_) Screenshot(w, "race-tally");
    // ---- The previous-run kinds of "前走項目▼" ----
    // "間隔" asks for the previous runs first; Shift+F11 reads them and it
    // shows its 15 groups; then each previous-run kind of the menu builds.
    {
      w->ClearPrevRunList();
      const auto showZenso = [&](int kind) {
        for (QAction* a : w->sumView()->kindMenu(SumMenu::kZenso)->actions()) {
          if (a->data().toInt() == kind) a->trigger();
        }
        test::Settle(main);
        EXPECT_EQ(w->sumView()->engine().kind, kind);
      };
      showZenso(29);
      EXPECT_TRUE(w->sumView()->engine().groups.empty());
      Press(w, Qt::Key_F11, Qt::ShiftModifier);
      test::Settle(main);
      ASSERT_EQ(w->prevRuns().size(), w->search().Rows.size());
      EXPECT_EQ(w->sumView()->engine().kind, 29);
      EXPECT_EQ(w->sumView()->engine().groups.size(), 15u);
      for (const auto& [kind, groups] : {std::pair{30, 48}, std::pair{140, 48}, std::pair{31, 38},
                                         std::pair{32, 25}, std::pair{33, 47}, std::pair{34, 36},
                                         std::pair{38, 18}, std::pair{39, 25}, std::pair{43, 16}}) {
        showZenso(kind);
        EXPECT_EQ(w->sumView()->engine().groups.size(), static_cast<size_t>(groups)) << kind;
      }
      // The named kinds keep their "◆" groups whatever the minimum race count.
      for (int kind : {35, 68, 52, 53}) showZenso(kind);
      showZenso(36);
      EXPECT_GE(w->sumView()->engine().groups.size(), 6u);
      showZenso(37);
      EXPECT_GE(w->sumView()->engine().groups.size(), 1u);
      w->ShowSumKind(1);
    }
    // ---- end of the previous-run kinds ----
    // ---- Drill-down into a summary group ----
    // The pop-up's "該当データの一覧" on the first jockey lists his runs in
    // a new race list window.
    {
      QTableWidget* sumGrid = w->sumView()->grid();
      sumGrid->setCurrentCell(0, 0);
      emit sumGrid->customContextMenuRequested(
          sumGrid->visualRect(sumGrid->model()->index(0, 0)).center());
      QApplication::processEvents();
      w->sumView()->gridPopup()->close();
      const size_t lists = Windows<TfmDlog>().size();
      QAction* drill =
          w->sumView()->gridPopup()->findChild<QAction*>(QStringLiteral("pmDispContents0"));
      ASSERT_NE(drill, nullptr);
      drill->trigger();
      test::Settle(main);
      const std::vector<TfmDlog*> open = Windows<TfmDlog>();
      ASSERT_EQ(open.size(), lists + 1);
      TfmDlog* drilled = open.front() != w ? open.front() : open.back();
      EXPECT_FALSE(drilled->search().Rows.empty());
      EXPECT_NE(drilled->search().GroupTitle.find(SJ(u8"騎手：")), std::string::npos);
      if (pictures_) Screenshot(drilled, "race-drill");
      drilled->CloseWindow();
      test::Settle(main);
      EXPECT_EQ(Windows<TfmDlog>().size(), lists);
    }
    // ---- end of the drill-down ----
    // ---- Drill-down: work data from the summary ----
    // "この項目を該当データのワークデータに整形テキスト形式でコピー" >
    // "ワークデータ２" over the first jockey: the choice dialog asks once
    // ("上書き"), and each of his rows takes the grid row's line.
    {
      QTableWidget* sumGrid = w->sumView()->grid();
      sumGrid->setCurrentCell(0, 0);
      emit sumGrid->customContextMenuRequested(
          sumGrid->visualRect(sumGrid->model()->index(0, 0)).center());
      QApplication::processEvents();
      w->sumView()->gridPopup()->close();
      const int jockey = std::stoi(w->sumView()->engine().groups[0].key);
      const std::string cell(TrimBlanks(SumGroupCell(w->sumView()->gridData(), 0, 1, false).text));
      QAction* copy =
          w->sumView()->gridPopup()->findChild<QAction*>(QStringLiteral("pmCopyToWork100"));
      ASSERT_NE(copy, nullptr);
      test::AnswerModal<CommentChoiceWindow>(
          [](CommentChoiceWindow* c) { c->button(kImportOverwrite)->click(); });
      copy->trigger();
      test::Settle(main);
      const std::vector<OS_UD>& rows = w->search().Rows;
      int written = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        const std::string text(TrimBlanks(w->workMenu()->Rows().Text(1, i)));
        if (rows[i].OSKisi.KCCode == jockey) {
          EXPECT_EQ(text, cell);
          ++written;
        }
      }
      EXPECT_GT(written, 0);
    }
    // ---- end of the drill-down work data ----
    // ---- The list's small commands ----
    // With the jockeys shown, "検索(&S)" > "マーク数の度数集計(集計画面のみ)"
    // opens the data dump; "仮想５重勝オッズ" says one message; every bet
    // simulation item opens the simulation of the list's races; "ツール(&T)" >
    // the check-date command asks once (No here).
    {
      bool dumped = false;
      test::AnswerModal<DataDumpDialog>([&dumped](DataDumpDialog* d) {
        dumped = true;
        d->reject();
      });
      w->findChild<QAction*>(QStringLiteral("mmMakeMarkDosu"))->trigger();
      test::Settle(main);
      EXPECT_TRUE(dumped);
      size_t said = messenger_.texts().size();
      w->findChild<QAction*>(QStringLiteral("mmDispV5V"))->trigger();
      EXPECT_EQ(messenger_.texts().size(), ++said);
      for (QAction* a : w->findChildren<QAction*>()) {
        if (!a->objectName().startsWith(QStringLiteral("mmSimx"))) continue;
        a->trigger();
        test::Settle(main);
        // A simulation of the list's races, or one message when they give
        // no bet; closed again.
        const std::vector<TfmSIMX*> simulations = Windows<TfmSIMX>();
        EXPECT_TRUE(!simulations.empty() || messenger_.texts().size() == said + 1)
            << a->objectName().toStdString();
        for (TfmSIMX* simulation : simulations) {
          simulation->screen().ClearRows();
          simulation->close();
        }
        test::Settle(main);
        said = messenger_.texts().size();
      }
      messenger_.Script(Answer::kNo);
      w->findChild<QAction*>(QStringLiteral("mmSetCheckUmaDate"))->trigger();
      EXPECT_EQ(messenger_.texts().size(), ++said);
    }
    // ---- end of the list's small commands ----
    // ---- Work data: a list column copied with the pop-up ----
    // "全データのこの項目をワークデータにコピーする" > "ワーク １" over the
    // main grid's first column fills work data 1 of every row.
    {
      w->ShowSumKind(0);
      test::Settle(main);
      // The column of the race date, on whichever grid shows it.
      QTableView* listGrid = nullptr;
      QModelIndex cell;
      for (int tag : {kListGridLeft, kListGridMain}) {
        QTableView* g = w->ListGrid(tag);
        for (int c = 0; g != nullptr && listGrid == nullptr && c < g->model()->columnCount(); ++c) {
          if (g->model()->headerData(c, Qt::Horizontal).toString().trimmed() == Q(u8"日付")) {
            listGrid = g;
            cell = g->model()->index(0, c);
          }
        }
      }
      ASSERT_NE(listGrid, nullptr);
      listGrid->setCurrentIndex(cell);
      emit listGrid->customContextMenuRequested(listGrid->visualRect(cell).center());
      QApplication::processEvents();
      w->listPopup()->close();
      QAction* copy = w->listPopup()->findChild<QAction*>(QStringLiteral("pmCopyColumnToWork_0"));
      ASSERT_NE(copy, nullptr);
      messenger_.Script(
          Answer::kYes);  // "[カーソル位置の項目] を [ワークデータ1] にコピーしますか？"
      copy->trigger();
      test::Settle(main);
      EXPECT_EQ(w->workMenu()->lists().Count(0), w->search().Rows.size());
      EXPECT_FALSE(w->workMenu()->Rows().Text(0, 0).empty());
    }
    // ---- end of the work data ----
    // ---- Work data: the tally by work text ----
    // The kind "ワーク１" groups the rows by the texts just copied.
    {
      w->ShowSumKind(90);
      test::Settle(main);
      const SumEngine& e = w->sumView()->engine();
      EXPECT_EQ(e.kind, 90);
      std::set<std::string> want;
      for (size_t i = 0; i < w->search().Rows.size(); ++i) {
        if (!RunDidNotStart(w->search().Rows[i])) want.insert(w->workMenu()->Rows().Text(0, i));
      }
      std::set<std::string> got;
      for (const TDLDosu& g : e.groups) {
        if (g.Runs() > 0) got.insert(g.key);
      }
      EXPECT_FALSE(got.empty());
      EXPECT_EQ(got, want);
      w->ShowSumKind(0);
      test::Settle(main);
    }
    // ---- end of the tally by work text ----
    // ---- Work data: "前後のスペースを削除する" ----
    // The work kinds show the box; ticked, no group keeps surrounding blanks.
    {
      w->ShowSumKind(90);
      test::Settle(main);
      auto* trim = w->sumView()->findChild<QCheckBox*>(QStringLiteral("ckbTriming"));
      ASSERT_NE(trim, nullptr);
      EXPECT_TRUE(trim->isVisibleTo(w->sumView()));
      trim->click();
      test::Settle(main);
      const SumEngine& e = w->sumView()->engine();
      EXPECT_EQ(e.kind, 90);
      for (const TDLDosu& g : e.groups) EXPECT_EQ(std::string(TrimView(g.key)), g.key);
      trim->click();
      test::Settle(main);
      w->ShowSumKind(0);
      test::Settle(main);
    }
    // ---- end of "前後のスペースを削除する" ----
    // ---- Work data: a file read into work data 1 ----
    // "ワークデータへファイルから読み込み" > "ファイルの内容をワーク １ に
    // 読み込む": the copied texts are cleared after the question and the
    // file's one line reaches the first row.
    {
      const OS_UD& first = w->search().Rows.front();
      const fs::path file = dir_ / "work-data.csv";
      test::WriteAll(file, "RX" + RunRunnerKey(first) + ",walk\r\n");
      messenger_.Script(Answer::kYes);
      test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
        d->nameEdit()->setText(QString::fromStdString(file.string()));
        d->accept();
      });
      QAction* read = w->findChild<QAction*>(QStringLiteral("mmReadWorkData_0"));
      ASSERT_NE(read, nullptr);
      read->trigger();
      test::Settle(main);
      EXPECT_EQ(w->workMenu()->Rows().Text(0, 0), "walk");
      EXPECT_EQ(LastMessage(), SJ(u8"読み込み 1 件中 ") +
                                   std::to_string(w->workMenu()->lists().Count(0)) +
                                   SJ(u8" 件の該当するワークデータを登録しました."));
    }
    // ---- end of the file read into work data 1 ----
    // ---- Index tally: the range kind's base values ----
    // "指数範囲" shows "集計基準値", "幅" and "差幅"; "変" of "幅" takes 6.
    {
      w->ShowSumKind(65);
      test::Settle(main);
      DlogSumView* view = w->sumView();
      auto* row = view->findChild<QWidget*>(QStringLiteral("plExtIndexBase"));
      ASSERT_NE(row, nullptr);
      EXPECT_TRUE(row->isVisibleTo(view));
      test::AnswerModal<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("6"));
        d->accept();
      });
      view->findChild<QPushButton*>(QStringLiteral("btnExtIndexBase_1"))->click();
      test::Settle(main);
      EXPECT_EQ(view->loaded().width, 6);
      EXPECT_EQ(view->engine().kind, 65);
      // "順位" of the range toggles goes down and up again.
      auto* rank = view->findChild<QToolButton*>(QStringLiteral("spbExtIndexRange_1"));
      ASSERT_NE(rank, nullptr);
      EXPECT_TRUE(rank->isVisibleTo(view));
      rank->click();
      test::Settle(main);
      EXPECT_TRUE(view->loaded().indexRanges.byRank);
      rank->click();
      test::Settle(main);
      EXPECT_FALSE(view->loaded().indexRanges.byRank);
      w->ShowSumKind(0);
      test::Settle(main);
    }
    // ---- end of the range kind's base values ----
    closer_.Stop();
    // Space steps every list tab, each showing the rows in its columns.
    QTableView* grid = w->ListGrid(kListGridMain);
    for (int tab = 1; tab <= kListTabCount; ++tab) {
      Press(grid, Qt::Key_Space);
      EXPECT_EQ(w->ListTab(), tab % kListTabCount);
      EXPECT_EQ(grid->model()->rowCount(), static_cast<int>(w->search().Rows.size()));
      EXPECT_GT(grid->model()->columnCount(), 0) << "tab " << w->ListTab();
    }
    if (pictures_) Screenshot(w, "race-list");
    messenger_.Script(Answer::kYes);  // the closing question
    w->CloseWindow();
    test::Settle(main);
    EXPECT_TRUE(Windows<TfmDlog>().empty());
  }

  // The tab of each open day summary ("本日収支" brings one to its balance tab).
  std::string SummaryTabs() {
    std::string tabs;
    for (TfmDsum* sum : Windows<TfmDsum>()) tabs += std::to_string(sum->tab()) + ",";
    return tabs;
  }
  // The race list's work data, which its loaders change.
  static std::string WorkDataState(TfmDlog* w) {
    std::string state;
    for (int n = 0; n < kWorkListCount; ++n) {
      state += " [";
      for (const std::string& e : w->workMenu()->lists().Entries(n)) state += e + "|";
      state += "]";
    }
    return state;
  }
  static qsizetype VisibleTopLevels() {
    qsizetype n = 0;
    for (QWidget* w : test::VisibleTopLevelWidgets()) n += !w->inherits("QMenu");
    return n;
  }

  // Presses Fn (Shift+Fn with `shift`) in `target`. A pedigree table or a
  // course-record list the key opened is closed again: in front, it would
  // take the keys that follow.
  void PressFunctionKey(QWidget* target, int n, bool shift, const std::function<bool()>& changed) {
    const std::string label = session_->vlm().FunctionKeys.Label(
        shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone, n);
    const std::string what = (shift ? "Shift+F" : "F") + std::to_string(n) + " " + label;
    const std::vector<TfmKHyo*> tables = Windows<TfmKHyo>();
    const std::vector<TfmDrec*> records = Windows<TfmDrec>();
    QMdiSubWindow* const front = session_->window().mdiArea()->activeSubWindow();
    ExpectActs(
        what,
        [&] { Press(target, Qt::Key_F1 + n - 1, shift ? Qt::ShiftModifier : Qt::NoModifier); },
        changed);
    bool closed = false;
    for (TfmKHyo* t : Windows<TfmKHyo>()) {
      if (std::find(tables.begin(), tables.end(), t) == tables.end()) t->close(), closed = true;
    }
    for (TfmDrec* r : Windows<TfmDrec>()) {
      if (std::find(records.begin(), records.end(), r) == records.end()) r->close(), closed = true;
    }
    if (!closed) return;
    test::Settle(session_->window(), 5);
    if (session_->window().mdiArea()->subWindowList().contains(front)) {
      session_->window().mdiArea()->setActiveSubWindow(front);
      target->setFocus();
    }
  }

  // Every menu item and button `window` shows, except the ones that close it
  // ("...閉じる") and those named in `skip`, triggered once; each menu is prepared as its
  // showing prepares it. `state` describes what an item may change.
  // With `bar`, only the menus of that menu bar; `prepare` runs before
  // each item.
  // The main window's help search answered by a local server in the
  // browser window, which is closed again.
  void WalkHelpSearch() {
    test::FakeLauncher online;
    test::LocalHttpServer server("<html><head><title>Walk</title></head><body>a</body></html>");
    server.contentType = "text/html";
    HelpSearch().HelpSearchUrl = server.Base("search");
    MainWindow& main = session_->window();
    main.findChild<QComboBox*>(QStringLiteral("cbHelpWord"))->setEditText(QStringLiteral("walk"));
    ExpectActs("help search",
               [&] { main.findChild<QToolButton*>(QStringLiteral("spbScanHelpWord"))->click(); },
               {});
    TfmBROWS* browser = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* b = qobject_cast<TfmBROWS*>(t); b != nullptr && b->isVisible()) browser = b;
    }
    ASSERT_NE(browser, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (browser->windowTitle() != Q(u8"◆ヘルプ:Walk") && waited.elapsed() < 20000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(browser->windowTitle(), Q(u8"◆ヘルプ:Walk"));
    browser->close();
    HelpSearch().HelpSearchUrl.clear();
    test::Settle(main);
  }

  // The developer menu's HTML download tool and URL test screen, in
  // developer mode; both closed again.
  // The tool bar's " IPAT" drops down its menu; its "IPAT・レース投票履歴"
  // opens the vote history.
  void WalkIpatMenu() {
    MainWindow& main = session_->window();
    QAction* button = main.findAction(QStringLiteral("tbnIpat"));
    ASSERT_NE(button, nullptr);
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);
    ExpectActs("menu item mmDispIpatMenu",
               [&] { main.findAction(QStringLiteral("mmDispIpatMenu"))->trigger(); }, {});
    closer_.Start();
    menu->findChild<QAction*>(QStringLiteral("IPAT1"))->trigger();
    test::Settle(main);
    closer_.Stop();
    EXPECT_TRUE(closer_.titles.contains(Q(u8"投票履歴")));
  }

  // The voting browser "IPAT投票ログイン" over a fake betting service on a
  // local server: one race vote as the bet screens send it, the page's vote
  // button pressed as the user would.
  void WalkIpatVote() {
    MainWindow& main = session_->window();
    BetsState& b = Bets();
    const int agreed = b.UseIpat;
    const std::string address = b.IpatServiceUrl;
    test::FakeSecretStore store;
    SetSecretStore(&store);
    test::FakeLauncher online;
    test::FakeIpatService service;
    b.UseIpat = 1;
    b.IpatServiceUrl = "https://ipat.example.test/ipat/";
    StoreIpatAccess(b.IpatAccount, IpatAccess::kInetId, "WALKID");
    StoreIpatAccess(b.IpatAccount, IpatAccess::kKanyuNo, "11112222");
    StoreIpatAccess(b.IpatAccount, IpatAccess::kParsNo, "3333");
    StoreIpatPin(b.IpatAccount, "4444");
    bool voted = false;
    test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* w) {
      if (test::WaitForVoteFilled(*w)) {
        w->RunScript(QStringLiteral("document.getElementById('vote').click()"));
        voted = test::WaitForVoteFinished(*w);
      }
      w->button("btnCancel")->click();
    });
    std::string result;
    EXPECT_TRUE(SendIpatVote({{{"Nb[1] = \"10005b7"
                                "0120000000000000000a\";",
                                1}},
                              10,
                              "240601",
                              -1,
                              0},
                             &result));
    EXPECT_TRUE(voted);
    EXPECT_EQ(result.substr(0, 2), "11");
    EXPECT_EQ(service.PostBody("/ipat/pw_070_i.cgi"), "i=11112222&r=3333&s=1000&p=4444");
    SetSecretStore(nullptr);
    b.UseIpat = agreed;
    b.IpatServiceUrl = address;
    test::Settle(main);
  }

  void WalkDeveloperTools() {
    TVLM& v = session_->vlm();
    MainWindow& main = session_->window();
    const bool developer = v.DeveloperMode;
    v.DeveloperMode = true;
    main.SetDeveloperMode(true);
    ExpectActs("developer tool mmInternetDownloadX",
               [&] { main.findAction(QStringLiteral("mmInternetDownloadX"))->trigger(); }, {});
    for (QMdiSubWindow* s : main.mdiArea()->subWindowList()) {
      if (s->objectName() == QStringLiteral("fmHTDL")) s->close();
    }
    closer_.Start();
    main.findAction(QStringLiteral("mmTestJraSite"))->trigger();
    test::Settle(main);
    closer_.Stop();
    EXPECT_TRUE(closer_.titles.contains(QStringLiteral("fmTest")));
    // "CSV表示": the CSV viewer on no data.
    closer_.Start();
    main.findAction(QStringLiteral("mmDispCSV"))->trigger();
    test::Settle(main);
    closer_.Stop();
    EXPECT_TRUE(closer_.titles.contains(Q(u8"CSVデータ読込")));
    // "Data Labデータの表示": the raw record viewer over a file of one record
    // of a kind it does not know; it shows the line and closes.
    main.findAction(QStringLiteral("mmDispRawData"))->trigger();
    test::Settle(main);
    std::vector<TfmDRaw*> viewers;
    for (QMdiSubWindow* s : main.mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmDRaw*>(s)) viewers.push_back(w);
    }
    ASSERT_EQ(viewers.size(), 1u);
    test::WriteAll(dir_ / "raw.txt", "ZZ1" + std::string(40, '0') + "\r\n");
    viewers[0]->LoadFile((dir_ / "raw.txt").string());
    test::Settle(main);
    EXPECT_TRUE(viewers[0]->gridShown());
    EXPECT_TRUE(viewers[0]->dataType().contains(Q(u8"(不明[ZZ])")));
    CheckWindow(viewers[0], "the raw record viewer");
    viewers[0]->close();
    test::Settle(main);
    main.SetDeveloperMode(developer);
    v.DeveloperMode = developer;
    test::Settle(main);
  }

  void ExpectEveryItemActs(QWidget* window, const QStringList& skip,
                           const std::function<std::string()>& state, QMenuBar* bar = nullptr,
                           const std::function<void()>& prepare = {}) {
    // The part that presses every screen presses these itself, and the
    // screens they open as well; the main window's are left to its walk.
    if (pressingOnly_ && window != &session_->window()) return;
    std::set<QAction*> done;
    std::vector<QPointer<QMenu>> menus;
    for (QMenu* m : window->findChildren<QMenu*>()) {
      bool inBar = bar == nullptr;
      for (QAction* a : bar != nullptr ? bar->actions() : QList<QAction*>()) {
        inBar = inBar || a->menu() == m || (a->menu() != nullptr && a->menu()->isAncestorOf(m));
      }
      if (inBar) menus.emplace_back(m);
    }
    for (const QPointer<QMenu>& menu : menus) {
      // A menu the window does not show (the developer menu outside its mode).
      if (menu.isNull() || !menu->menuAction()->isVisible()) continue;
      emit menu->aboutToShow();
      std::vector<QPointer<QAction>> actions;
      for (QAction* a : menu->actions()) actions.emplace_back(a);
      for (const QPointer<QAction>& a : actions) {
        if (a.isNull() || done.count(a.data()) > 0 || a->isSeparator() || a->menu() != nullptr ||
            !a->isEnabled() || !a->isVisible() || a->text().isEmpty() ||
            skip.contains(a->objectName()) || a->text().contains(Q(u8"閉じる")) ||
            // the chosen one of a set of choices
            (a->isChecked() && a->actionGroup() != nullptr && a->actionGroup()->isExclusive())) {
          continue;
        }
        done.insert(a.data());
        if (prepare) prepare();
        const bool checked = a->isChecked();
        const std::string before = state();
        const QPointer<QAction> item = a;
        ExpectActs(
            "menu item " + a->objectName().toStdString() + " " + a->text().toStdString(),
            [&] { item->trigger(); },
            [&] { return state() != before || item.isNull() || item->isChecked() != checked; });
        if (menu.isNull()) break;
        menu->close();
      }
    }
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) buttons.emplace_back(b);
    for (const QPointer<QAbstractButton>& b : buttons) {
      if (b.isNull() || !b->isVisibleTo(window) || !b->isEnabled() ||
          b->window() != window->window() || b->inherits("QTabBar") ||
          b->parentWidget()->inherits("QTabBar") || b->inherits("QTableCornerButton") ||
          skip.contains(b->objectName()) ||
          // a button of a menu: its items are walked as menu items
          (qobject_cast<QToolButton*>(b) != nullptr &&
           qobject_cast<QToolButton*>(b)->menu() != nullptr) ||
          // the chosen one of a set of choices
          (b->isChecked() && b->group() != nullptr && b->group()->exclusive()) ||
          skip.contains(b->text()) || b->text().contains(Q(u8"閉じる"))) {
        continue;
      }
      if (prepare) prepare();
      const bool checked = b->isChecked();
      const std::string before = state();
      const QPointer<QAbstractButton> button = b;
      ExpectActs(
          std::string("button ") + b->objectName().toStdString() + " " + b->text().toStdString(),
          [&] { button->click(); },
          [&] { return state() != before || button.isNull() || button->isChecked() != checked; });
    }
  }

  // The parts of the race-day walk, each walked by a test of its own so that
  // the walk's tests run side by side.
  enum RaceDayPart { kRaceDayMenu = 1, kRaceCardKeys = 2, kRaceCardScreens = 4, kWholeRaceDay = 7 };

  // The walk over the registered store: the day of chooser line `line`, then
  // the `parts` asked for of its menu and of the card of its first race.
  void WalkRaceDay(int line, int parts = kWholeRaceDay) {
    DdenWindow* menu = OpenRaceDay(line);
    ASSERT_NE(menu, nullptr) << LastMessage();
    EXPECT_EQ(chooserTitle_, Q(u8"出馬表ファイル選択"));
    ASSERT_FALSE(chooserLines_.empty());
    // The registered meeting days, each once, newest first.
    std::set<QString> distinct(chooserLines_.begin(), chooserLines_.end());
    EXPECT_EQ(distinct.size(), chooserLines_.size());
    const QString days = session_->window().statusText()->text();
    EXPECT_TRUE(days.startsWith(Q(u8"登録済みの開催日 : ") + QString::number(chooserLines_.size()) +
                                Q(u8"日")))
        << days.toStdString() << " / " << chooserLines_.size() << " days offered";
    TDden& day = menu->core();
    ASSERT_GT(day.Day.RaceCount, 0);
    const QString chosen = chooserLines_[line < 0 ? chooserLines_.size() + line : line];
    EXPECT_TRUE(chosen.startsWith(ToQString(day.DayText()))) << chosen.toStdString();
    CheckWindow(menu->subWindow(), "the race-day menu");
    menu->subWindow()->showMaximized();
    if (pictures_) Screenshot(menu->subWindow(), "race-day-menu");

    if (parts & kRaceDayMenu) WalkRaceDayMenu(menu);
    if (parts & (kRaceCardKeys | kRaceCardScreens)) WalkRaceCard(menu, parts);
    // The horse searches the menus' items opened go first, so that F12 is the menu's.
    CloseHorseSearches();
    session_->window().mdiArea()->setActiveSubWindow(menu->subWindow());
    // Yes to its question, when cards opened from it go with it.
    messenger_.set_fallback(Answer::kYes);
    Press(menu->grid(0), Qt::Key_F12);
    test::Settle(session_->window());
    messenger_.set_fallback(Answer::kNo);
    EXPECT_TRUE(Windows<DdenWindow>().empty());
  }

  // The race-day menu's keys and items, its list view and its meeting
  // information.
  void WalkRaceDayMenu(DdenWindow* menu) {
    TDden& day = menu->core();
    // The race-day menu's keys, with the cursor on the first race.
    menu->SetCursorRace(0);
    QWidget* grid = menu->grid(0);
    grid->setFocus();
    closer_.Start();
    bool summaryWalked = false;
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        const bool notReold = day.NotReold;
        const std::string shownDay = day.Day.DayDate;
        // Shift+F9 and Shift+F10 may show the meeting before or after.
        const int page = menu->pages()->currentIndex();
        // F5 shows the meeting information's page, Shift+F2 the memo's.
        PressFunctionKey(grid, n, shift, [&] {
          return day.NotReold != notReold || day.Day.DayDate != shownDay ||
                 menu->pages()->currentIndex() != page;
        });
        ASSERT_EQ(Windows<DdenWindow>().size(), 1u) << "F" << n << " closed the menu";
        // So does the hill-training list of the day's horses (Shift+F6).
        for (TfmDhan* hanro : Windows<TfmDhan>()) {
          hanro->close();
          test::Settle(session_->window());
          grid->setFocus();
        }
        // The day summary (F7, Shift+F7) takes the keys while it is open: it
        // is closed again, which gives them back to the menu.
        for (TfmDsum* sum : Windows<TfmDsum>()) {
          const QPointer<TfmDsum> open = sum;
          if (!summaryWalked) {
            summaryWalked = true;
            WalkDaySummary(sum);
          }
          if (!open.isNull()) open->CloseWindow();
          test::Settle(session_->window());
          grid->setFocus();
        }
      }
    }
    EXPECT_TRUE(vwin5Walked_) << "Shift+F11 opened no virtual WIN5 screen";
    EXPECT_TRUE(closer_.titles.contains(Q(u8"レース印の選択")));  // F2
    EXPECT_TRUE(adenWalked_) << "F6 opened no card analysis of the day";
    EXPECT_TRUE(closer_.titles.contains(Q(u8"出馬表ファイル選択")));  // F10
    // The list's rows, order, items and pages are what its filter, sort,
    // place-order and item commands change; the meeting information and the
    // memo show their pages, the copy fills the clipboard, the racing
    // viewer's check stamps its day.
    menu->pages()->setCurrentIndex(0);
    grid->setFocus();
    ExpectEveryItemActs(menu, {}, [&] {
      std::string copied;
      Clipboard().GetText(&copied);
      std::string rows;
      for (const int r : day.ListRows()) rows += std::to_string(r) + ",";
      return std::to_string(day.NotReold) + day.Day.DayDate + std::to_string(day.Day.RaceCount) +
             std::to_string(day.DispOldType) + "/" + rows + "/" + std::to_string(day.SortKinds[2]) +
             std::to_string(day.ListSortAscending) + std::to_string(TDden::PlaceOrder()) +
             day.ListHidden + day.ParallelHidden + std::to_string(day.Extend) + SummaryTabs() +
             "/" + std::to_string(menu->pages()->currentIndex()) + copied + "/" + day.RvCheckDate;
    });
    ASSERT_EQ(Windows<DdenWindow>().size(), 1u);
    // The walk flipped every item of the item menus: the default ones again.
    day.ListHidden = std::string(kDefaultListHidden);
    menu->RefreshGrids();
    // The list view: every race of the day in a row under the headers; a
    // double click on "R印1" chooses the race's first mark.
    menu->SetParallelView(false);
    RaceListView* dayList = menu->raceList();
    ASSERT_TRUE(dayList->isVisibleTo(menu));
    EXPECT_EQ(dayList->grid()->model()->rowCount(), day.Day.RaceCount + 1);
    EXPECT_EQ(dayList->grid()->model()->index(0, 0).data().toString(), Q(u8"場所"));
    if (pictures_) Screenshot(menu->subWindow(), "race-day-list");
    int markColumn = -1;
    for (int c = 0; c < dayList->grid()->model()->columnCount(); ++c) {
      if (dayList->ColumnItem(c) == 7) markColumn = c;
    }
    ASSERT_GE(markColumn, 0);
    const qsizetype dialogsBefore = closer_.titles.size();
    emit dayList->grid()->doubleClicked(dayList->grid()->model()->index(1, markColumn));
    test::Settle(session_->window());
    ASSERT_GT(closer_.titles.size(), dialogsBefore);
    EXPECT_EQ(closer_.titles.back(), Q(u8"レース印の選択"));
    menu->SetParallelView(true);
    closer_.Stop();
    // "開催情報" fetches the meeting information and shows its page.
    menu->pages()->setCurrentIndex(0);
    menu->findChild<QToolButton*>(QStringLiteral("spbJvKaisai"))->click();
    test::Settle(session_->window());
    EXPECT_EQ(menu->pages()->currentIndex(), kDdenPageEvents);
  }

  // The card of the menu's first race: its races and tabs, then the parts
  // asked for, then its output menu and F12.
  void WalkRaceCard(DdenWindow* menu, int parts) {
    TVLM& v = session_->vlm();
    TDden& day = menu->core();
    // A card of the first race, opened from the menu's grid.
    emit menu->grid(0)->doubleClicked(menu->grid(0)->model()->index(1, 0));
    test::Settle(session_->window());
    std::vector<TMden*> cards = Windows<TMden>();
    ASSERT_EQ(cards.size(), 1u) << LastMessage();
    TMden* card = cards[0];
    CheckWindow(card->parentWidget(), "the race card");
    EXPECT_EQ(card->card().raceIndex, 0);
    EXPECT_GT(card->card().runnerCount, 0);
    QWidget* cardGrid = card->grid();
    cardGrid->setFocus();
    EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 8), SJ(u8"出力"));

    // Races: next, back, and another racecourse's race from the race list.
    Press(cardGrid, Qt::Key_PageDown);
    EXPECT_EQ(card->card().raceIndex, 1);
    Press(cardGrid, Qt::Key_PageUp);
    EXPECT_EQ(card->card().raceIndex, 0);
    Press(cardGrid, Qt::Key_F12, Qt::ShiftModifier);
    QMenu* list = card->otherRacesMenu();
    ASSERT_NE(list, nullptr);
    const QList<QWidget*> columns = list->findChildren<QWidget*>(QStringLiteral("raceListColumn"));
    EXPECT_EQ(columns.size(), day.Day.MeetingCount);
    const QList<QToolButton*> races =
        columns.back()->findChildren<QToolButton*>(QStringLiteral("raceItem"));
    ASSERT_FALSE(races.isEmpty());
    const int other = races.front()->property("tag").toInt();
    races.front()->click();
    EXPECT_EQ(card->card().raceIndex, other);
    EXPECT_FALSE(list->isVisible());

    // Every tab, with Space.
    QTabBar* tabs = card->tabs();
    ASSERT_GT(tabs->count(), 1);
    auto* cardFrame = qobject_cast<QMdiSubWindow*>(card->parentWidget());
    ASSERT_NE(cardFrame, nullptr);
    cardFrame->showMaximized();
    for (int i = 1; i <= tabs->count(); ++i) {
      Press(cardGrid, Qt::Key_Space);
      EXPECT_EQ(tabs->currentIndex(), i % tabs->count());
      if (pictures_ && tabs->tabText(i % tabs->count()).startsWith(Q(u8"前5走"))) {
        Screenshot(cardFrame, "race-card-past-runs");
      }
    }
    if (pictures_) Screenshot(cardFrame, "race-card");

    if (parts & kRaceCardKeys) WalkRaceCardKeys(card, cardFrame, tabs);
    if (parts & kRaceCardScreens) WalkRaceCardScreens(card, cardFrame);
    // Escape on the open output menu closes the menu, not the card.
    Press(cardGrid, Qt::Key_F8);
    QWidget* output = QApplication::activePopupWidget();
    ASSERT_NE(output, nullptr);
    Press(output, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Windows<TMden>().size(), 1u);

    // A text output through the output menu and the file chooser.
    const fs::path written = dir_ / "card.txt";
    fs::remove(written);
    Press(cardGrid, Qt::Key_F8);
    auto* outputMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(outputMenu, nullptr);
    QAction* basic = nullptr;
    // The items stand in the menu's columns, each a menu of its own.
    for (QMenu* column : outputMenu->findChildren<QMenu*>()) {
      for (QAction* a : column->actions()) {
        if (a->text().contains(Q(u8"基本(整形テキスト)"))) basic = a;
      }
    }
    ASSERT_NE(basic, nullptr);
    test::AnswerModal<FileChooserDialog>([&written](FileChooserDialog* d) {
      d->nameEdit()->setText(QString::fromStdString(written.string()));
      d->accept();
    });
    outputMenu->close();
    basic->trigger();
    test::Settle(session_->window());
    ASSERT_TRUE(fs::exists(written)) << LastMessage();
    EXPECT_GT(fs::file_size(written), 100u);

    // F12 closes the card, then the menu.
    Press(cardGrid, Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(Windows<TMden>().empty());
  }

  // The card's function keys and the screens they open, its searches, the
  // time ranking and every item of its menus and tool bar.
  void WalkRaceCardKeys(TMden* card, QMdiSubWindow* cardFrame, QTabBar* tabs) {
    QWidget* cardGrid = card->grid();
    // The card's keys; F9 opens the race's results, walked and closed.
    StoreHillTrainingOfCard(card->card());
    closer_.Start();
    for (bool shift : {false, true}) {
      for (int n = 2; n <= (shift ? 12 : 11); ++n) {
        PressFunctionKey(cardGrid, n, shift, {});
        ASSERT_EQ(Windows<TMden>().size(), 1u) << "F" << n << " closed the card";
        if (n == 9 && !shift) WalkResults();
        if (n == 10 && !shift) WalkOdds(card);
        if (n == 6 && shift) WalkHillTraining(cardFrame, cardGrid);
      }
    }
    WalkHorseSearch(card);
    WalkSiblingSearch(card);
    WalkAllSiblings(card);
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
    WalkTimeRank(cardFrame, cardGrid);
    // On the first user tab "★", whose own items the layout menus edit.
    for (int i = 0; i < tabs->count() && !tabs->tabText(tabs->currentIndex()).startsWith(Q(u8"★"));
         ++i) {
      Press(cardGrid, Qt::Key_Space);
    }
    ASSERT_TRUE(tabs->tabText(tabs->currentIndex()).startsWith(Q(u8"★")));
    const RaceCard& shown = card->card();
    // Made the next cards' first tab, said in a message (or two, for a tab
    // that is slow to show).
    const size_t beforeDefault = messenger_.texts().size();
    card->findChild<QAction*>(QStringLiteral("mmSetDefTab"))->trigger();
    EXPECT_GT(messenger_.texts().size(), beforeDefault);
    // "全取得" fetches the silks the panel shows once more: nothing to see;
    // "馬別オッズ" and the tool bar's "オッズ画面" and "オッズ投票" bring up
    // the odds window that "オッズ(&O)" just opened; the tool bar's "結果" is F9, walked
    // above; its close button is the card's own "閉じる" (a glyph in the
    // smaller button sizes).
    // The PDF card is written and handed to the desktop's viewer; the names
    // go to the clipboard.
    test::FakeLauncher viewer;
    // The meeting information asks the data service, which may have nothing
    // new: the requests are counted.
    int fetches = 0;
    const auto runner = session_->vlm().RealtimeWindowRunner;
    session_->vlm().RealtimeWindowRunner = [&fetches, runner](int kind, std::string_view key) {
      ++fetches;
      if (runner) return runner(kind, key);
      RealtimeFetch fetch(Intake(), Intake().jvLink());
      return fetch.Run(kind, key);
    };
    const qsizetype settings = SettingsOpened();
    // The output and tool-bar settings pop-ups make their items (and
    // submenus) as they first open: opened first, so that every item of
    // theirs is walked as well.
    for (const char* name : {"pmTextOut", "pmSetToolBtnItems"}) {
      auto* popup = card->findChild<QMenu*>(QString::fromLatin1(name));
      ASSERT_NE(popup, nullptr) << name;
      emit popup->aboutToShow();
    }
    // The tool-button settings stand in columns of buttons: each position
    // that may be switched shows or hides its button.
    {
      auto* settings = card->findChild<QMenu*>(QStringLiteral("pmSetToolBtnItems"));
      for (int p = 0; p < 24; ++p) {
        QToolButton* item = MenuColumnButton(settings, p);
        ASSERT_NE(item, nullptr) << p;
        if (!item->isEnabled()) continue;
        const std::string before = shown.layout.toolButtons;
        item->click();
        EXPECT_NE(shown.layout.toolButtons, before) << "tool-button setting " << p;
      }
      if (QWidget* open = QApplication::activePopupWidget()) open->close();
    }
    ExpectEveryItemActs(
        card,
        {QStringLiteral("mmSetDefTab"), Q(u8"全取得"), QStringLiteral("mmUmaOdds"),
         QStringLiteral("spbDods"), QStringLiteral("spbOddsBet"), QStringLiteral("spbSeiseki"),
         QStringLiteral("spbClose")},
        [&] {
          std::string clip;
          ClipboardText(&clip);
          return clip + "/" + std::to_string(viewer.files.size()) + "/" + shown.raceKey + "/" +
                 std::to_string(tabs->currentIndex()) + "/" + std::to_string(tabs->count()) + "/" +
                 std::to_string(card->scalePercent()) + "/" +
                 std::to_string(card->bottomArea()->isVisible()) + "/" + shown.layout.toolButtons +
                 "/" + Shared().DenmaMain.WindowFlag.At(2) + "/" + std::to_string(fetches);
        });
    session_->vlm().RealtimeWindowRunner = runner;
    ASSERT_EQ(Windows<TMden>().size(), 1u);
    // The external-index and newspaper settings open the settings dialog.
    EXPECT_GT(SettingsOpened(), settings);
    // "同条件レース検索(１着馬/条件変更可)" opened the condition dialog first.
    EXPECT_TRUE(closer_.titles.contains(Q(u8"戦歴・レース検索条件設定")));
    EXPECT_GT(
        SearchRows("menu item mmRRSameCond ") + SearchCaption("menu item mmRRSameCond ").size(),
        0u);
    closer_.Stop();
  }

  // The screens the card leads to: name search, pedigrees, horse and person
  // data, head-to-head, bet consensus, bet memo and the other rankings.
  void WalkRaceCardScreens(TMden* card, QMdiSubWindow* cardFrame) {
    QWidget* cardGrid = card->grid();
    // The horse-name search of its first runner's trainer; the ones the
    // card's items opened closed first.
    WalkNameSearch(card);
    WalkPedigreeTable(card);
    WalkPedigreeTableX(card);
    WalkKeitoExplain(card);
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
    // After the odds walk: the horse data's F10 opens the odds of its horse.
    WalkHorseData(card);
    WalkHorseDataLimit(card);
    WalkHorseDataImage(card);
    WalkHorseDataOutside(card);
    WalkHorseDataUserData(card);
    WalkHorseDataHeaderMenus(card);
    WalkHorseDataFrame(card);
    // The owner and breeder of its first runner.
    WalkPersonData(card);
    WalkCardTextTools(card);
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
    WalkHeadToHead(cardGrid);
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
    WalkBetConsensus(cardGrid);
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
    WalkBetMemo(cardGrid);
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
    WalkOtherRanks(cardGrid);
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
  }

  void CloseHorseSearches() {
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) {
        w->list().NoCloseConfirm = true;
        sub->close();
      }
    }
    test::Settle(session_->window());
  }

  // ==== The sire picker "種牡馬選択" ====
  // "ファイル" > "種牡馬戦歴": the picker shows the young sires once
  // "リスト再構築" has counted the registered season; every order and the
  // check colouring act; the sire picked opens the race history of its
  // offspring, whose condition dialog holds the sire and is cancelled.
  // Then the race search's condition dialog takes a sire by "参照".
  void WalkSirePicker() {
    MainWindow& main = session_->window();
    int picked = -1;
    std::string condition;
    test::AnswerModal<TfmSelKt>([&](TfmSelKt* d) {
      CheckWindow(d, "the sire picker");
      d->button("spbRestruct")->click();
      ASSERT_FALSE(d->items().empty());
      EXPECT_TRUE(d->list()->isVisible());
      if (pictures_) Screenshot(d, "sire-picker");
      for (int order : {kSelKtByName, kSelKtByAge2, kSelKtByAge3, kSelKtByTotal}) {
        d->sortGroup()->button(order)->click();
        EXPECT_EQ(d->list()->count(), static_cast<int>(d->items().size())) << order;
      }
      d->checkBox()->click();
      d->checkBox()->click();
      CheckWindow(d, "the sire picker with its list");
      test::AnswerModal<TfmSrDlog>([&](TfmSrDlog* c) {
        condition = c->session().Cond.KettoF;
        c->reject();
      });
      d->list()->setCurrentRow(0);
      picked = d->items()[0].number;
      d->button("btnOK")->click();
    });
    main.findAction(QStringLiteral("spbDlogKettoF"))->trigger();
    test::Settle(main);
    ASSERT_GT(picked, 0);
    EXPECT_EQ(condition, StrFormat("%8.8d", picked));

    std::string taken;
    test::AnswerModal<TfmSrDlog>([&](TfmSrDlog* c) {
      c->button("spbNextHorse")->click();
      test::AnswerModal<TfmSelKt>([](TfmSelKt* d) { d->button("btnOK")->click(); });
      c->button("spbKettoFRef")->click();
      taken = c->session().Cond.KettoF;
      c->button("spbCancelHorse")->click();
    });
    main.findAction(QStringLiteral("mmRaceSearch"))->trigger();
    test::Settle(main);
    EXPECT_EQ(taken.size(), 8u);
  }
  // ==== end of the sire picker ====

  // ==== The registered-horse counts "登録馬・世代別登録頭数一覧" ====
  // "ファイル" > "世代別登録頭数等一覧": the registered season's years, the
  // shares and back, closed by OK.
  void WalkRegisteredCounts() {
    MainWindow& main = session_->window();
    bool opened = false;
    test::AnswerModal<TfmUage>([&](TfmUage* d) {
      opened = true;
      CheckWindow(d, "the registered-horse counts");
      EXPECT_GE(d->grid()->rowCount(), 20);
      EXPECT_GT(d->table().nameTotal, 0);
      d->shareButton()->click();
      d->countButton()->click();
      d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    main.findAction(QStringLiteral("mmUage"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(opened);
  }
  // ==== end of the registered-horse counts ====

  // ==== The sire-line explanation "JRA-VANデータによる血統系統解説" ====
  // The card's "種牡馬の系統解説の表示" on its cursor runner's sire: a higher
  // line when it has one, then Esc.
  // ==== The head-to-head table ====
  // F7 on the card opens "対戦成績表"; F3 and F4 step the display mode, F6
  // shows the star table (when the runners met), F11 takes the races of one
  // runner too, F12 closes.
  void WalkHeadToHead(QWidget* cardGrid) {
    Press(cardGrid, Qt::Key_F7);
    test::Settle(session_->window());
    std::vector<TfmDtai*> tables;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmDtai*>(sub)) tables.push_back(t);
    }
    ASSERT_EQ(tables.size(), 1u);
    TfmDtai* t = tables[0];
    CheckWindow(t, "the head-to-head table");
    QWidget* grid = t->runnerGrid();
    Press(grid, Qt::Key_F4);
    Press(grid, Qt::Key_F3);
    EXPECT_EQ(t->mode(), 0);
    Press(grid, Qt::Key_F11);
    EXPECT_TRUE(t->singlesBox()->isChecked());
    // The display menu's switches act and come back; enlarged, it still fits.
    for (int n = 1; n <= 5; ++n) {
      QAction* a = t->flagAction(n);
      const bool was = a->isChecked();
      a->trigger();
      EXPECT_NE(a->isChecked(), was) << n;
      if (n == 5 && a->isChecked()) {
        test::Settle(session_->window());
        CheckWindow(t, "the enlarged head-to-head table");
      }
      a->trigger();
    }
    if (pictures_) Screenshot(t, "head-to-head");
    if (!t->meetings().empty()) {
      bool dumped = false;
      test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
        dumped = d->windowTitle() == Q(u8"対戦勝敗星取表");
        d->reject();
      });
      Press(grid, Qt::Key_F6);
      EXPECT_TRUE(dumped);
    }
    Press(grid, Qt::Key_F12);
    test::Settle(session_->window());
  }
  // ==== end of the head-to-head table ====

  // The bet consensus of the card's race from W: with no recent log the file
  // chooser opens (cancelled), the tabs and keys act on the empty lists, F12
  // closes it.
  void WalkBetConsensus(QWidget* cardGrid) {
    test::AnswerModal<FileChooserDialog>([](FileChooserDialog* d) { d->reject(); });
    Press(cardGrid, Qt::Key_W);
    test::Settle(session_->window());
    std::vector<TfmZosa*> found;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* z = qobject_cast<TfmZosa*>(sub)) found.push_back(z);
    }
    ASSERT_EQ(found.size(), 1u) << LastMessage();
    TfmZosa* z = found[0];
    CheckWindow(z, "the bet consensus");
    for (int t = 0; t < 3; ++t) z->SelectTab(t);
    z->SelectTab(0);
    Press(z->softGrid(), Qt::Key_F11);
    Press(z->softGrid(), Qt::Key_F6);
    Press(z->softGrid(), Qt::Key_F12);
    test::Settle(session_->window());
  }

  // The bet memo of the card's race from F11, a ticket in it: every key of
  // its guide and its editing keys act or say that they are not built;
  // Shift+Escape closes it without touching the store.
  void WalkBetMemo(QWidget* cardGrid) {
    Press(cardGrid, Qt::Key_F11);
    test::Settle(session_->window());
    std::vector<TfmPmem*> memos;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* m = qobject_cast<TfmPmem*>(sub)) memos.push_back(m);
    }
    ASSERT_EQ(memos.size(), 1u) << LastMessage();
    TfmPmem* w = memos[0];
    TFoData& fo = AddFo(w->memo().Tickets);
    fo.BetType = kFoWin;
    fo.Horse1 = 1;
    fo.Amount = 5;
    w->RefreshTickets();
    w->grid()->setCurrentCell(1, 1);
    CheckWindow(w, "the bet memo");
    if (pictures_) Screenshot(w, "bet-memo");
    // "この画面の表以外の文字等をを拡大する" and "[→]" lay it out again.
    w->findChild<QAction*>(QStringLiteral("mmPmemLarge"))->trigger();
    w->extendButton()->click();
    test::Settle(session_->window());
    EXPECT_EQ(w->extendButton()->text(), QStringLiteral("[←]"));
    CheckWindow(w, "the bet memo enlarged, its rates beside the result");
    w->findChild<QAction*>(QStringLiteral("mmPmemLarge"))->trigger();
    w->extendButton()->click();
    test::Settle(session_->window());
    const std::string raceId = w->GetRaceId();
    const std::string stored = ReadPdCsvLine(raceId);
    // F5 reads the result again (and Shift+F5 shows the comment edit).
    w->memo().Memo.Order = {};
    const auto state = [w] {
      std::string areas;
      for (const auto& t : w->memo().Tickets) areas += AreaLetter(t->Area);
      return areas + std::to_string(w->memo().RightColumn) + (w->memo().MoveMode ? "m" : "") +
             std::to_string(w->memo().Memo.Order[0]) + (w->commentEdit()->isVisible() ? "c" : "");
    };
    // Its dialogs (F4 "結果入力", Ctrl+R "買い目置換") are cancelled as they open.
    closer_.Start();
    PressGuideKeys(w->grid(), state);
    for (const std::pair<int, Qt::KeyboardModifiers>& k :
         std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_Insert, Qt::NoModifier},
                                                            {Qt::Key_Insert, Qt::ShiftModifier},
                                                            {Qt::Key_V, Qt::ControlModifier},
                                                            {Qt::Key_Return, Qt::NoModifier}}) {
      ExpectActs(
          "bet memo key " + std::to_string(k.first), [&] { Press(w->grid(), k.first, k.second); },
          [&, was = state()] { return state() != was; });
    }
    // One ticket typed in the tool bar's input line, and both menus opened.
    const FlagString flags = Bets().WindowFlag;
    Bets().WindowFlag.Set(pmem_flag::kTypedInput, '1');
    const size_t tickets = w->memo().Tickets.size();
    Press(w->grid(), Qt::Key_F6);
    w->inputLine()->setText(QStringLiteral("T1"));
    Press(w->inputLine(), Qt::Key_Return);
    Press(w->inputLine(), Qt::Key_Escape);
    EXPECT_EQ(w->memo().Tickets.size(), tickets + 1);
    Bets().WindowFlag = flags;
    // One ticket through the bet entry dialog "買い目入力": F6, "T2", Enter
    // (it stays for the next ticket), then cancelled.
    closer_.Stop();
    const size_t entered = w->memo().Tickets.size();
    QString entryTitle;
    test::AnswerModal<TfmEntFocus>([&](TfmEntFocus* d) {
      entryTitle = d->windowTitle();
      d->ticketInput()->setText(QStringLiteral("T2"));
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(d->ticketInput(), &enter);
      d->reject();
    });
    Press(w->grid(), Qt::Key_F6);
    EXPECT_EQ(entryTitle, Q(u8"買い目入力"));
    EXPECT_EQ(w->memo().Tickets.size(), entered + 1);
    closer_.Start();
    for (QMenu* menu : {w->markMenu(), w->sortMenu()}) {
      menu->popup(w->mapToGlobal(QPoint(0, 0)));
      test::Settle(session_->window());
      EXPECT_EQ(QApplication::activePopupWidget(), menu);
      menu->close();
    }
    // Ctrl+R opens "買い目置換" and F4 "結果入力"; the walk's closer cancels
    // both, which changes nothing.
    const size_t before = w->memo().Tickets.size();
    const auto order = w->memo().Memo.Order;
    const qsizetype dialogs = closer_.titles.size();
    Press(w->grid(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(closer_.titles.size(), dialogs + 1);
    EXPECT_EQ(closer_.titles.back(), Q(u8"買い目置換"));
    Press(w->grid(), Qt::Key_F4);
    ASSERT_EQ(closer_.titles.size(), dialogs + 2);
    EXPECT_TRUE(closer_.titles.back().startsWith(Q(u8"結果入力・")));
    EXPECT_EQ(w->memo().Tickets.size(), before);
    EXPECT_EQ(w->memo().Memo.Order, order);
    closer_.Stop();
    // F5 fills the race's result; F10 raises the race's odds window.
    w->memo().Memo.Order = {};
    Press(w->grid(), Qt::Key_F5);
    EXPECT_NE(w->memo().Memo.Order[0], 0) << LastMessage();
    const size_t oddsWindows = Windows<TfmDods>().size();
    Press(w->grid(), Qt::Key_F10);
    ASSERT_EQ(Windows<TfmDods>().size(), oddsWindows + 1) << LastMessage();
    for (TfmDods* odds : Windows<TfmDods>()) odds->CloseWindow();
    test::Settle(session_->window());
    w->ShowWindow();
    // "出力" > "整形テキスト" to a file.
    {
      test::FakeCommonDialogs dialogs;
      const fs::path file = dir_ / "memo-text.txt";
      dialogs.onFile = [&](const FileChooserRequest&) { return file.string(); };
      w->outputMenu()->findChild<QAction*>(QStringLiteral("pmOutText"))->trigger();
      test::Settle(session_->window());
      EXPECT_GT(fs::file_size(file), 0u);
    }
    // Bet text pasted from the clipboard (Ctrl+V) becomes a ticket.
    const auto realTickets = [w] {
      int n = 0;
      for (int i = 0; i < w->memo().TicketCount(); ++i) n += w->memo().IsRealTicket(i) ? 1 : 0;
      return n;
    };
    const int count = realTickets();
    CopyToClipboard(SJ(u8"単勝 1 100円"));
    Press(w->grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(realTickets(), count + 1) << LastMessage();
    const QPointer<TfmPmem> alive = w;
    Press(w->grid(), Qt::Key_Escape, Qt::ShiftModifier);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(ReadPdCsvLine(raceId), stored);
  }
  // ==== The race-card rankings "出馬表・その他ランキング" ====
  // F5 on the card opens them with a row per runner; Space steps through
  // every tab back to "基本", F12 closes.
  void WalkOtherRanks(QWidget* cardGrid) {
    Press(cardGrid, Qt::Key_F5);
    test::Settle(session_->window());
    std::vector<TfmDERK*> ranks = Windows<TfmDERK>();
    ASSERT_EQ(ranks.size(), 1u);
    TfmDERK* w = ranks[0];
    CheckWindow(w, "the race-card rankings");
    EXPECT_EQ(w->rightGrid()->model()->rowCount(),
              static_cast<int>(w->ranking().rows().size()) + 1);
    for (int t = 1; t <= w->tabs()->count(); ++t) {
      Press(w->rightGrid(), Qt::Key_Space);
      EXPECT_EQ(w->tabs()->currentIndex(), t % w->tabs()->count());
    }
    if (pictures_) Screenshot(w, "race-card-rankings");
    // Every function key: F8 the output, F10 the fetch kinds, F11 the sort,
    // Shift+F9 to Shift+F11 the results, odds and bet memo; what they open
    // is closed again before the next key.
    QMdiArea* area = session_->window().mdiArea();
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F8, Qt::NoModifier},     {Qt::Key_F10, Qt::NoModifier},
        {Qt::Key_F11, Qt::NoModifier},    {Qt::Key_F9, Qt::ShiftModifier},
        {Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_F11, Qt::ShiftModifier}};
    for (const auto& entry : keys) {
      const int key = entry.first;
      const Qt::KeyboardModifiers mods = entry.second;
      const QList<QMdiSubWindow*> before = area->subWindowList();
      const std::pair<int, bool> sort{w->ranking().sortItem, w->ranking().ascending};
      ExpectActs(
          "the rankings' key " + QKeySequence(key | mods).toString().toStdString(),
          [&] { Press(w->rightGrid(), key, mods); },
          [&] {
            return std::pair{w->ranking().sortItem, w->ranking().ascending} != sort;
          });
      for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!before.contains(sub) && sub != w) sub->close();
      }
      test::Settle(session_->window());
      w->ShowWindow();
      w->rightGrid()->setFocus();
    }
    Press(w->rightGrid(), Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(Windows<TfmDERK>().empty());
  }
  // ==== end of the race-card rankings ====
  // ==== The time ranking ====
  // End on the card opens "タイムランキング" (as F6 does); F6 in it steps the
  // ranking kind, Escape closes it. The card is maximised again afterwards
  // (the workspace hands its maximised state to the child shown over it).
  void WalkTimeRank(QMdiSubWindow* cardFrame, QWidget* cardGrid) {
    const bool maximized = cardFrame->isMaximized();
    Press(cardGrid, Qt::Key_End);
    test::Settle(session_->window());
    std::vector<TfmDtrk*> open;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmDtrk*>(sub)) open.push_back(t);
    }
    ASSERT_EQ(open.size(), 1u);
    TfmDtrk* t = open[0];
    CheckWindow(t, "the time ranking");
    if (pictures_) Screenshot(t, "time-ranking");
    // Every tab of the grid drawn once, then the first again.
    for (int tab = 1; tab <= kTimeRankTabs; ++tab) {
      t->SetTab(tab);
      t->grid()->viewport()->repaint();
    }
    QWidget* focus = t->grid()->isVisible() ? static_cast<QWidget*>(t->grid()) : t->emptyText();
    // F8 offers the outputs; the formatted text's file dialog cancelled
    // writes nothing.
    Press(focus, Qt::Key_F8);
    EXPECT_EQ(QApplication::activePopupWidget(), t->outputMenu());
    t->outputMenu()->close();
    test::AnswerModal<FileChooserDialog>([](FileChooserDialog* d) { d->reject(); });
    t->outputMenu()->findChild<QAction*>(QStringLiteral("pmTextOut0"))->trigger();
    test::Settle(session_->window());
    const int kind = t->rank()->cond.rankKind;
    Press(focus, Qt::Key_F6);
    EXPECT_EQ(t->rank()->cond.rankKind, (kind + 1) % kTimeRankKinds);
    Press(focus, Qt::Key_Escape);
    test::Settle(session_->window());
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      EXPECT_EQ(qobject_cast<TfmDtrk*>(sub), nullptr) << "Escape left the time ranking open";
    }
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    if (maximized) cardFrame->showMaximized();
    cardGrid->setFocus();
  }
  // ==== end of the time ranking ====

  void WalkKeitoExplain(TMden* card) {
    RaceCard& c = card->card();
    if (c.currentRow < 1) c.currentRow = 1;  // the first runner, as a click on it
    bool opened = false;
    test::AnswerModal<TfmDJBE>([&](TfmDJBE* d) {
      opened = true;
      CheckWindow(d, "the sire-line explanation");
      if (d->upButton()->isEnabled()) d->upButton()->click();
      Press(d, Qt::Key_Escape);
    });
    card->findChild<QAction*>(QStringLiteral("mmKeitoExplain"))->trigger();
    test::Settle(session_->window());
    EXPECT_TRUE(opened);
  }
  // ==== end of the sire-line explanation ====

  // ==== The check sires' type titles and colours ====
  // The side lists' tab "チェック種牡馬": its menu's "タイプ名・色設定の指定・
  // 変更" opens the settings mode, where type 03's colour is reset.
  void WalkCheckSireTypes() {
    MainWindow& main = session_->window();
    auto* panel = main.findChild<CheckSirePanel*>();
    ASSERT_NE(panel, nullptr);
    auto* tabs = qobject_cast<QTabWidget*>(panel->parentWidget()->parentWidget());
    if (tabs != nullptr) tabs->setCurrentWidget(panel);
    bool opened = false;
    test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
      opened = true;
      CheckWindow(d, "the check-type settings");
      d->list()->setCurrentRow(2);
      d->pmResetColorClick();
      d->btnOKClick();
    });
    panel->toolMenu()->findChild<QAction*>(QStringLiteral("pmEntTitleCheckKetto"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(opened);
    EXPECT_EQ(CheckSires().colours[2], 0xFF8080);
    // The tabs "チェック馬主" and "チェック生産者": their own settings mode.
    for (CheckNamePanel* names : std::initializer_list<CheckNamePanel*>{
             main.findChild<CheckOwnerPanel*>(), main.findChild<CheckBreederPanel*>()}) {
      ASSERT_NE(names, nullptr);
      if (tabs != nullptr) tabs->setCurrentWidget(names);
      bool shown = false;
      test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
        shown = true;
        CheckWindow(d, "the check-type settings of owners and breeders");
        d->btnOKClick();
      });
      const QString item = QStringLiteral("pmEntTitle") + names->objectName().mid(2);
      names->toolMenu()->findChild<QAction*>(item)->trigger();
      test::Settle(main);
      EXPECT_TRUE(shown) << item.toStdString();
    }
    if (tabs != nullptr) tabs->setCurrentWidget(panel);
  }
  // ==== end of the check sires' type titles and colours ====

  // ==== The offspring list "産駒一覧" ====
  // "ファイル" > "産駒データ" > "産駒データ検索": F10 over the ages 0-5 lists
  // the stored foals, every tab shows them, "種牡馬名" sorts, a marked row is
  // removed, the pop-up opens a pedigree table, F8 its output menu, F7
  // tallies them and F11 names what is unregistered; the window closes after
  // its question. Then the name search "未登録馬馬名・意味由来検索".
  void WalkOffspringList() {
    MainWindow& main = session_->window();
    main.findAction(QStringLiteral("btnSanku"))->trigger();
    test::Settle(main);
    TfmDsnk* w = Windows<TfmDsnk>().empty() ? nullptr : Windows<TfmDsnk>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the offspring list");
    w->ageLow()->setValue(0);
    w->ageHigh()->setValue(5);
    Press(w->prompt(), Qt::Key_F10);
    test::Settle(main);
    ASSERT_GT(w->list().Count(), 0) << LastMessage();
    for (int tab = kDsnkTabs - 1; tab >= 0; --tab) w->tabs()->setCurrentIndex(tab);
    CheckWindow(w, "the offspring list with its rows");
    w->SortByColumn(6);
    EXPECT_EQ(w->list().SortItem, 6);
    // Space marks the first row, which "マークしたデータを削除する" removes; the
    // pop-up's pedigree table opens (and is closed); F8 shows the outputs.
    const int rows = w->list().Count();
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 2));
    Press(w->grid(), Qt::Key_Space);
    messenger_.Script(Answer::kYes);
    w->findChild<QAction*>(QStringLiteral("mmDelMarkData"))->trigger();
    test::Settle(main);
    EXPECT_EQ(w->list().Count(), rows - 1);
    const size_t tables = Windows<TfmKHyo>().size();
    QMenu* popup = w->BuildPopup(1, 2);
    popup->findChild<QAction*>(QStringLiteral("pmKettoHyo"))->trigger();
    popup->close();
    test::Settle(main);
    ASSERT_EQ(Windows<TfmKHyo>().size(), tables + 1) << LastMessage();
    Windows<TfmKHyo>().back()->close();
    test::Settle(main);
    main.mdiArea()->setActiveSubWindow(w);
    w->grid()->setFocus();
    Press(w->grid(), Qt::Key_F8);
    QWidget* output = QApplication::activePopupWidget();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->objectName(), QStringLiteral("pmTextOut"));
    output->close();
    // "集計" (F7): the tally, its "チェック種牡馬" tab and "縦シェア", closed by Esc.
    bool tallied = false;
    test::AnswerModal<TfmSSnk>([&](TfmSSnk* t) {
      tallied = true;
      CheckWindow(t, "the offspring tally");
      EXPECT_EQ(t->tally().Counts[0][0], w->list().Count());
      t->tabs()->setCurrentIndex(kSsnkCheckSire);
      t->shareButton(kShareOfColumn)->click();
      Press(t->lowerGrid(), Qt::Key_Escape);
    });
    Press(w->grid(), Qt::Key_F7);
    test::Settle(main);
    EXPECT_TRUE(tallied) << LastMessage();
    // "未登録名" (F11): every foal of the sample is in the horse index.
    Press(w->grid(), Qt::Key_F11);
    test::Settle(main);
    messenger_.Script(Answer::kYes);
    EXPECT_TRUE(w->close());
    test::Settle(main);
    // "未登録馬馬名・意味由来検索": the dialog, a name the sample has no meaning
    // for, and the list that says so and closes.
    bool asked = false;
    test::AnswerModal<TfmFuma>([&](TfmFuma* d) {
      asked = true;
      CheckWindow(d, "the unregistered horse name search");
      d->nameBox()->setEditText(QStringLiteral("ZELQ"));
      d->btnOkClick();
    });
    const size_t lists = Windows<TfmDsnk>().size();
    main.findAction(QStringLiteral("mmFuma"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(asked);
    EXPECT_EQ(LastMessage(), SJ(u8"該当するデータは見つかりませんでした"));
    EXPECT_EQ(Windows<TfmDsnk>().size(), lists);
  }
  // ==== end of the offspring list ====
  // "ファイル" > "血統検索": every sire ("*"), sorted by "父", written by F8
  // as CSV; the first row opened from its pop-up in a window of its own and
  // its sire line expanded ("牡展開") beside the grid; both closed after
  // their questions.
  void WalkPedigreeSearch() {
    MainWindow& main = session_->window();
    main.findAction(QStringLiteral("spbDHinClick"))->trigger();
    test::Settle(main);
    TfmDHin* w = Windows<TfmDHin>().empty() ? nullptr : Windows<TfmDHin>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    w->wordBox()->setEditText(QStringLiteral("*"));
    w->scanButton()->click();
    test::Settle(main);
    ASSERT_GT(w->model()->rowCount(), 2) << LastMessage();
    CheckWindow(w, "the pedigree search");
    if (pictures_) Screenshot(w, "pedigree-search");
    w->SortByColumn(6);
    EXPECT_EQ(w->search().SortColumn, 6);
    // F8: the header and one line a row.
    const fs::path csv = dir_ / "pedigree-search.csv";
    test::AnswerModal<FileChooserDialog>([&csv](FileChooserDialog* d) {
      d->nameEdit()->setText(QString::fromStdString(csv.string()));
      d->accept();
    });
    Press(w->grid(), Qt::Key_F8);
    test::Settle(main);
    std::string text;
    EXPECT_TRUE(LoadTextFile(csv.string(), &text)) << LastMessage();
    EXPECT_EQ(SplitTextLines(text).size(), static_cast<size_t>(w->search().count()) + 1);
    // The first row in a window of its own, its sire line beside the grid.
    QMenu* popup = w->BuildPopup(1, 1);
    popup->findChild<QAction*>(QStringLiteral("pmOtherDhin"))->trigger();
    delete popup;
    test::Settle(main);
    ASSERT_EQ(Windows<TfmDHin>().size(), 2u) << LastMessage();
    TfmDHin* one = Windows<TfmDHin>().back();
    one->findChild<QToolButton*>(QStringLiteral("spbExpandSireLine"))->click();
    test::Settle(main);
    EXPECT_EQ(one->treePanel()->isHidden(), one->search().Depth == 0);
    CheckWindow(one, "the pedigree search of one sire");
    if (one->search().count() >= 3) messenger_.Script(Answer::kYes);  // its close question
    one->close();
    messenger_.Script(Answer::kYes);
    w->close();
    test::Settle(main);
    EXPECT_TRUE(Windows<TfmDHin>().empty());
  }

  // "ファイル" > "種牡馬一覧": the sires of the default ages, a total's
  // horse list, the pop-up's check-sire item, sorted by "頭数計", the class
  // tab shown; "馬主一覧" with its silks panel and master data; then
  // "クラス別等所属頭数一覧" on its own.
  void WalkClassLists() {
    MainWindow& main = session_->window();
    const auto open = [&](const char* name) -> TfmKetto* {
      main.findAction(QString::fromLatin1(name))->trigger();
      test::Settle(main);
      return Windows<TfmKetto>().empty() ? nullptr : Windows<TfmKetto>().back();
    };
    TfmKetto* w = open("mmKettoClick");
    ASSERT_NE(w, nullptr) << LastMessage();
    ASSERT_GT(w->list().DisplayCount(), 0) << LastMessage();
    CheckWindow(w, "the class list of sires");
    if (pictures_) Screenshot(w, "class-list");
    // A double click on a total fills the horse list; the pop-up's check
    // item opens the check-type dialog.
    w->SetCurrentCell(1, 2);
    w->dgKettoDblClick();
    EXPECT_GT(w->horsePanel()->box()->count(), 0);
    QMenu* popup = w->pmKettoPopup(1, 1);
    QAction* entry = popup->findChild<QAction*>(QStringLiteral("pmEntryCKL"));
    ASSERT_NE(entry, nullptr);
    bool typeAsked = false;
    test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
      typeAsked = true;
      CheckWindow(d, "the class list's check-type dialog");
      d->reject();
    });
    entry->trigger();
    test::Settle(main);
    EXPECT_TRUE(typeAsked);
    popup->close();
    w->grid()->horizontalHeader()->sectionClicked(2);
    EXPECT_FALSE(w->list().SortForward);
    w->tabs()->setCurrentIndex(1);
    CheckWindow(w, "the class list's class tab");
    w->close();
    // "馬主一覧": the first owner's silks panel and the "他データ" tab.
    for (QAction* a : main.findChildren<QAction*>(QStringLiteral("mmKettoClick"))) {
      if (a->data().toInt() == kListOwners) a->trigger();
    }
    test::Settle(main);
    TfmKetto* owners = Windows<TfmKetto>().empty() ? nullptr : Windows<TfmKetto>().back();
    ASSERT_NE(owners, nullptr) << LastMessage();
    ASSERT_EQ(owners->list().ListKind, kListOwners);
    if (owners->list().DisplayCount() > 0) {
      owners->grid()->setCurrentIndex(owners->model()->index(0, 1));
      EXPECT_FALSE(owners->silksPanel()->ownerLabel()->text().isEmpty());
    }
    owners->SelectTab(kKettoTabMaster);
    CheckWindow(owners, "the owner list's master data");
    owners->close();
    TfmKetto* items = open("mmDispClassTousuClick");
    ASSERT_NE(items, nullptr) << LastMessage();
    EXPECT_EQ(items->list().ListKind, kListClassItems);
    CheckWindow(items, "the class items");
    items->close();
    test::Settle(main);
    EXPECT_TRUE(Windows<TfmKetto>().empty());
  }

  // "ファイル" > "馬データ検索": the load condition dialog, confirmed, loads
  // the horses of the default ages; F3 opens the dialog on the conditions of
  // that load, the new-scan buttons act, and the window closes after its question.
  // The overseas results list from the main tool bar's "海外": its year,
  // filters and pop-up (the sample holds no overseas race), then closed.
  void WalkOverseasList() {
    MainWindow& main = session_->window();
    QAction* button = main.findChild<QAction*>(QStringLiteral("tbmmKaigai"));
    ASSERT_NE(button, nullptr);
    button->trigger();
    test::Settle(main);
    TfmKaigai* w = Windows<TfmKaigai>().empty() ? nullptr : Windows<TfmKaigai>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the overseas results list");
    const QPointer<TfmKaigai> alive = w;
    ExpectEveryItemActs(w->widget(), {}, [&] {
      if (alive.isNull()) return std::string("closed");
      return w->yearBox()->currentText().toStdString() + w->countLabel()->text().toStdString();
    });
    if (!alive.isNull()) {
      QMenu* popup = w->BuildPopup();
      ASSERT_NE(popup->findChild<QAction*>("pmSendAll"), nullptr);
      // The sample's runs abroad go to the horse search.
      popup->findChild<QAction*>("pmSendAll")->trigger();
      delete popup;
      EXPECT_NE(LastMessage(), SJ(u8"有効なデータがありません"));
      WalkOverseasRace(w);
      if (!alive.isNull()) w->close();
    }
    test::Settle(main);
  }

  // The result of one overseas race, from the list's double click on a run
  // of a race stored for the walk (the sample holds none), then closed.
  void WalkOverseasRace(TfmKaigai* list) {
    MainWindow& main = session_->window();
    TVLM& v = session_->vlm();
    const test::DkaiFixtureRace race{.date8 = std::to_string(v.CurYear) + "0105"};
    ASSERT_TRUE(test::StoreDkaiRace(v, race, {{.position = 1}}));
    // The walk above left the year and filters as it found them to act.
    for (const char* name : {"ckbWinner", "ckbGradeRace", "ckbHeichi"}) {
      list->findChild<QCheckBox*>(QString::fromLatin1(name))->setChecked(false);
    }
    list->placeBox()->setCurrentIndex(0);
    list->yearBox()->setCurrentIndex(0);
    list->findChild<QToolButton*>(QStringLiteral("spbAllData"))->click();
    list->LoadYear();
    ASSERT_GT(list->list().ShownCount(), 0);
    list->grid()->setCurrentIndex(list->grid()->model()->index(0, 0));
    list->OpenCurrent();
    test::Settle(main);
    TfmDKai* w = Windows<TfmDKai>().empty() ? nullptr : Windows<TfmDKai>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the overseas race result");
    EXPECT_EQ(w->grid()->model()->rowCount(), 12);
    w->close();
    test::Settle(main);
  }

  // The horse-type rating tally from "ファイル" > "VLR": its age chooser, a
  // scan and the rating file (the sample keeps no standard times, so it
  // rates no horse and says that there is nothing to write), then closed.
  void WalkVlr() {
    MainWindow& main = session_->window();
    main.findAction(QStringLiteral("mmVLR"))->trigger();
    test::Settle(main);
    TfmVLR* w = Windows<TfmVLR>().empty() ? nullptr : Windows<TfmVLR>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the rating tally");
    const QPointer<TfmVLR> alive = w;
    // A scan shows its count of horses, the same again for a second scan.
    w->findChild<QPushButton*>("btnStart")->click();
    EXPECT_TRUE(w->status()->text().endsWith(Q(u8" 頭"))) << w->status()->text().toStdString();
    closer_.Start();
    ExpectEveryItemActs(w->widget(), {QStringLiteral("btnStart")}, [&] {
      if (alive.isNull()) return std::string("closed");
      return w->status()->text().toStdString() + std::to_string(w->grid()->model()->rowCount());
    });
    closer_.Stop();
    EXPECT_TRUE(closer_.titles.contains(Q(u8"検索対象世代の選択")));
    if (!alive.isNull()) w->close();
    test::Settle(main);
  }

  // The results CSV export from "ファイル" > "開催成績CSV出力" (closed at once),
  // then the meeting results list from "開催成績": its meeting choice
  // cancelled leaves "開催" and an empty table; closed with F12's handler.
  void WalkSeiOutAndKSei() {
    MainWindow& main = session_->window();
    closer_.Start();
    main.findAction(QStringLiteral("MseiOClick"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(closer_.titles.contains(Q(u8"開催成績CSV出力")));
    main.findAction(QStringLiteral("mmKSei"))->trigger();
    test::Settle(main);
    closer_.Stop();
    EXPECT_TRUE(closer_.titles.contains(Q(u8"開催成績選択")));
    TfmKSei* w = Windows<TfmKSei>().empty() ? nullptr : Windows<TfmKSei>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the meeting results list");
    EXPECT_EQ(w->meetingLabel()->text(), Q(u8"開催"));
    EXPECT_TRUE(w->grid()->model()->index(0, 1).data().toString().isEmpty());
    w->close();
    test::Settle(main);
  }

  // The bet simulation from "ファイル" > "馬券シミュレーション": a quick trio scan
  // over the sample's days, then every key of its guide, item and button.
  void WalkSimulation() {
    MainWindow& main = session_->window();
    main.findAction(QStringLiteral("mmSimulation"))->trigger();
    test::Settle(main);
    TfmSIMX* w = Windows<TfmSIMX>().empty() ? nullptr : Windows<TfmSIMX>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the bet simulation");
    // Rows first, so that the commands over them have something to act on.
    test::AnswerModal<TfmDlogS1>([this](TfmDlogS1* d) {
      CheckWindow(d, "the simulation's range dialog");
      d->item(1)->click();
      d->button("spbExecute")->click();
    });
    w->QuickScan(kSimxTrio);
    test::Settle(main);
    ASSERT_GT(w->screen().RowCount(), 0) << LastMessage();
    // "条件設定": both pages of the condition dialog, then "ｷｬﾝｾﾙ".
    bool conditions = false;
    test::AnswerModal<TfmSRSIMX>([this, &conditions](TfmSRSIMX* d) {
      CheckWindow(d, "the simulation's condition dialog");
      d->setPage(1);
      CheckWindow(d, "the simulation's bet conditions");
      d->setPage(0);
      conditions = true;
      d->button("btnCancel")->click();
    });
    w->DoFunctionKey(6);
    test::Settle(main);
    EXPECT_TRUE(conditions);
    const QPointer<TfmSIMX> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      const SimxScreen& s = w->screen();
      return std::to_string(s.RowCount()) + s.summary().res[1] + s.summary().markCount +
             std::to_string(s.view.exactaView) + std::to_string(s.view.horseView) +
             std::to_string(s.sortMode) + std::to_string(s.markArea) +
             std::to_string(s.run().GouseiComputed) + HideFlagText(s.hidden()) +
             QApplication::clipboard()->text().toStdString();
    };
    main.mdiArea()->setActiveSubWindow(w);
    closer_.Start();
    PressGuideKeys(w->grid(), state);
    // F10 read the composite odds of every row: its menu item and button do
    // the same and find nothing left to read. The marks start cleared before
    // each item; the ones that need marks, misses or duplicates the scan does
    // not have, or that delete rows the later items need, are walked by the
    // simulation's window tests.
    QStringList skip = {QStringLiteral("mmReadGousei"), QStringLiteral("spbReadGousei")};
    for (const char* name :
         {"mmUnmarkAll", "pmUnmarkUpper", "pmUnmarkLower", "mmMarkMiss", "mmMarkDupData",
          "mmMarkDupRace", "mmDelDupData", "mmDelDupRace", "mmDelMarkData", "mmDelUnmarkData",
          "pmDelThisData", "pmDelUpper", "pmDelLower", "mmRaceIDMarkFromClipboard"}) {
      skip << QString::fromLatin1(name);
    }
    // The race search over the rows' races is opened once below: its list
    // windows' status texts are the race list's own.
    for (const char* set : {"mmDispAll", "mmDispHit", "mmDispMiss", "mmDispMarked"}) {
      for (const char* unit : {"_00", "_01", "_10", "_11", "_12", "_20", "_21", "_22"})
        skip << QString::fromLatin1(set) + QString::fromLatin1(unit);
    }
    const auto clearMarks = [&] {
      if (alive.isNull()) return;
      w->screen().MarkRange(1, 0, w->screen().RowCount() - 1);
    };
    ExpectEveryItemActs(w->widget(), skip, state, nullptr, clearMarks);
    if (!alive.isNull()) {
      // Every runner of the rows' races in the race search, a window of its own.
      const std::vector<TfmDlog*> before = Windows<TfmDlog>();
      w->findChild<QAction*>(QStringLiteral("mmDispAll_01"))->trigger();
      test::Settle(main);
      std::vector<TfmDlog*> opened;
      for (TfmDlog* list : Windows<TfmDlog>()) {
        if (std::find(before.begin(), before.end(), list) == before.end()) opened.push_back(list);
      }
      EXPECT_EQ(opened.size(), 1u) << LastMessage();
      for (TfmDlog* list : opened) list->close();
      test::Settle(main);
    }
    if (!alive.isNull()) {
      // Every summary tab, the developer's too, with each of its switches and
      // filters clicked and put back.
      main.mdiArea()->setActiveSubWindow(w);
      SimxSumPanel* p = w->sumPanel();
      TVLM& v = session_->vlm();
      const bool developer = v.DeveloperMode;
      v.DeveloperMode = true;
      for (int t = 1; t < kSimxTabCount; ++t) {
        p->SetTab(t);
        test::Settle(main);
        if (t == kSumDist) CheckWindow(w, "the simulation's summary tabs");
        EXPECT_TRUE(p->isVisibleTo(w)) << t;
        EXPECT_EQ(p->grid()->model()->rowCount(), SumRowCount(p->sums(), t)) << t;
        for (QAbstractButton* b : p->findChildren<QAbstractButton*>()) {
          if (b->isVisibleTo(w)) b->click();
        }
        for (const char* name :
             {"spbAllRace", "spbSumNin", "spbRenAllPlace", "spbSumTDAll", "spbSumBabaAll"}) {
          if (p->button(name)->isVisibleTo(w)) p->button(name)->click();
        }
        if (p->button("cbNoHaitouData")->isChecked()) p->button("cbNoHaitouData")->click();
      }
      p->SetTab(0);
      v.DeveloperMode = developer;
      test::Settle(main);
    }
    closer_.Stop();
    ASSERT_FALSE(alive.isNull());
    WalkSimulationOutputs(w);
    w->screen().ClearRows();
    w->close();
    test::Settle(main);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
  }

  // "ファイル出力" of the simulation: each output item of the race-list tab
  // and the summary items of the field-size tab written into the temporary
  // folder, a setting item opening the menu again, the item dialog cancelled.
  void WalkSimulationOutputs(TfmSIMX* w) {
    MainWindow& main = session_->window();
    QMenu* out = w->textOutMenu();
    const auto write = [&](const char* name) {
      const fs::path file = dir_ / (std::string("simx-") + name + ".txt");
      bool asked = false;
      test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
        CheckWindow(d, "the simulation's output file");
        asked = true;
        d->nameEdit()->setText(QString::fromStdString(file.string()));
        d->accept();
      });
      out->findChild<QAction*>(QString::fromLatin1(name))->trigger();
      test::Settle(main);
      EXPECT_TRUE(asked) << name;
      ASSERT_TRUE(fs::exists(file)) << name << LastMessage();
      // The quick scan's rows buy every trio and store no ticket lines.
      if (std::string_view(name) != "pmOutTicketCsv") EXPECT_GT(fs::file_size(file), 0u) << name;
    };
    for (const char* name :
         {"pmOutFixedCsv", "pmOutUserCsv", "pmOutRaceId", "pmOutTicketCsv", "pmOutSummaryOnly"})
      write(name);
    // The summary items on "頭数別", offered there once the menu has shown.
    w->sumPanel()->SetTab(kSumSize);
    test::Settle(main);
    w->mmTextOutClick();
    test::Settle(main);
    out->close();
    for (const char* name : {"pmOutSumText", "pmOutSumCsv", "pmOutSumCsvTab"}) write(name);
    w->sumPanel()->SetTab(0);
    test::Settle(main);
    QAction* title = out->findChild<QAction*>(QStringLiteral("pmAddCsvTitle"));
    for (int i = 0; i < 2; ++i) {
      w->mmTextOutClick();
      test::Settle(main);
      title->trigger();
      out->close();
      test::Settle(main);
      EXPECT_TRUE(out->isVisible());
      out->close();
    }
    bool items = false;
    test::AnswerModal<ItemDialog>([this, &items](ItemDialog* d) {
      CheckWindow(d, "the items of the simulation's user CSV");
      items = true;
      d->reject();
    });
    out->findChild<QAction*>(QStringLiteral("pmSetCsvOutItem"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(items);
    out->close();
  }

  // The profit-and-loss summary from the main tool bar's "収支一覧": a month
  // back with PageUp, the year view, the output menu shown and closed.
  void WalkPsum() {
    MainWindow& main = session_->window();
    QAction* button = main.findChild<QAction*>(QStringLiteral("tbspbDispPsum"));
    ASSERT_NE(button, nullptr);
    button->trigger();
    test::Settle(main);
    TfmPsum* w = Windows<TfmPsum>().empty() ? nullptr : Windows<TfmPsum>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the profit-and-loss summary");
    const int month = w->screen().year * 12 + w->screen().month;
    Press(w->focusWidget() != nullptr ? w->focusWidget() : static_cast<QWidget*>(w),
          Qt::Key_PageUp);
    EXPECT_EQ(w->screen().year * 12 + w->screen().month, month - 1);
    Press(w->focusWidget() != nullptr ? w->focusWidget() : w, Qt::Key_F5);
    EXPECT_EQ(w->screen().view, kPsumYearTotals);
    EXPECT_EQ(w->grid()->model()->rowCount(), 12);
    QMenu* out = w->OutputMenu();
    out->popup(w->mapToGlobal(QPoint(20, 10)));
    test::Settle(main);
    EXPECT_NE(out->findChild<QAction*>(QStringLiteral("pmCsvOut2")), nullptr);
    out->close();
    w->close();
    test::Settle(main);
  }

  // The race profit-and-loss search from "期間指定レース収支検索" over bet memos
  // written for the first three races of the sample's first racing day: the
  // period dialog set to that day, the race-limit panel shown, its outputs,
  // F6's window of the counted races, both closed with their question
  // answered.
  void WalkPlog() {
    MainWindow& main = session_->window();
    TVLM& v = session_->vlm();
    // The sample's first racing day, of last year.
    std::string day = "20230101", meeting;
    for (int n = 0; n < 731 && meeting.empty(); ++n) {
      meeting = test::FirstMeetingOfDay(day.substr(2));
      if (meeting.empty()) day = NextDayYyyymmdd(day);
    }
    ASSERT_EQ(meeting.size(), 6u);
    ASSERT_EQ(test::WriteWinMemos(meeting, day.substr(2), 3, 8).size(), 3u);
    test::AnswerModal<TfmEntDateR>([this, day](TfmEntDateR* period) {
      CheckWindow(period, "the period dialog of the profit-and-loss search");
      period->edit(EntDateRModel::kStart)->setDate(day);
      period->edit(EntDateRModel::kEnd)->setDate(day);
      period->button("spbOK")->click();
    });
    main.findAction(QStringLiteral("mmPlogPeriod"))->trigger();
    test::Settle(main);
    ASSERT_EQ(Windows<TfmPlog>().size(), 1u) << LastMessage();
    TfmPlog* w = Windows<TfmPlog>()[0];
    EXPECT_EQ(w->grid()->model()->rowCount(), 3);
    CheckWindow(w, "the race profit-and-loss search");
    if (pictures_) Screenshot(w, "race-pl-search");
    w->SetLimitEnabled(true);
    CheckWindow(w, "the race profit-and-loss search's race-limit panel");
    w->SetLimitEnabled(false);
    w->SetTypeChoice(1);
    w->SetTypeChoice(0);
    // Its outputs: F7's highest payouts, Shift+F8's totals text, F8's menu
    // with each file item cancelled at its file dialog, the item dialog
    // cancelled, and the bought win horses in a race list, closed again.
    bool dumped = false;
    test::AnswerModal<DataDumpDialog>([this, &dumped](DataDumpDialog* d) {
      CheckWindow(d, "the highest payouts");
      dumped = true;
      d->reject();
    });
    v.FunctionKeys.Press(7, false);
    test::Settle(main);
    EXPECT_TRUE(dumped);
    v.FunctionKeys.Press(8, true);
    std::string copied;
    ClipboardText(&copied);
    EXPECT_EQ(copied, SummaryText(w->screen()));
    v.FunctionKeys.Press(8, false);
    test::Settle(main);
    QMenu* out = w->outputMenu();
    EXPECT_TRUE(out->isVisible());
    out->close();
    for (const char* name : {"pmPlogOutCCsv1", "pmPlogOutCCsv0", "pmPlogOutCsv3", "pmPlogOutCsv2",
                             "pmPlogOutCsv1", "pmPlogOutCsv0"}) {
      bool asked = false;
      test::AnswerModal<FileChooserDialog>([&asked](FileChooserDialog* d) {
        asked = true;
        d->reject();
      });
      out->findChild<QAction*>(QString::fromLatin1(name))->trigger();
      test::Settle(main);
      EXPECT_TRUE(asked) << name;
    }
    bool items = false;
    test::AnswerModal<ItemDialog>([this, &items](ItemDialog* d) {
      CheckWindow(d, "the items of the profit-and-loss search's user CSV");
      items = true;
      d->reject();
    });
    out->findChild<QAction*>(QStringLiteral("pmPlogUserItems"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(items);
    const QList<QMdiSubWindow*> before = main.mdiArea()->subWindowList();
    w->findChild<QAction*>(QStringLiteral("mmTanList"))->trigger();
    test::Settle(main);
    EXPECT_GT(main.mdiArea()->subWindowList().size(), before.size()) << LastMessage();
    CloseNewRaceSearches(before, w, "the bought win horses");
    v.FunctionKeys.Press(6, false);
    test::Settle(main);
    ASSERT_EQ(Windows<TfmPlog>().size(), 2u) << LastMessage();
    for (TfmPlog* p : Windows<TfmPlog>()) {
      messenger_.Script(Answer::kYes);
      p->close();
    }
    test::Settle(main);
    EXPECT_TRUE(Windows<TfmPlog>().empty());
  }

  // The WIN5 data list from the main tool bar's "WIN5データ": the question
  // about missing days declined, every tab, the statistics, a result text
  // written, its buttons and pop-up, closed.
  void WalkWin5Data() {
    MainWindow& main = session_->window();
    QAction* button = main.findChild<QAction*>(QStringLiteral("tbspbDispWin5Data"));
    ASSERT_NE(button, nullptr);
    button->trigger();
    test::Settle(main);
    TfmDLW5* w = Windows<TfmDLW5>().empty() ? nullptr : Windows<TfmDLW5>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the WIN5 data list");
    for (int t = 0; t < kWin5TabCount; ++t) {
      w->ChangeTab(t);
      EXPECT_EQ(w->screen().tab(), t);
      EXPECT_GE(w->grid()->model()->columnCount(), 1);
    }
    // "★項目設定" of a user tab opens the item dialog, here cancelled.
    w->ChangeTab(5);
    bool asked = false;
    test::AnswerModal<QDialog>([&asked](QDialog* d) {
      asked = true;
      d->reject();
    });
    w->itemButton()->click();
    test::Settle(main);
    EXPECT_TRUE(asked);
    w->ChangeTab(0);
    // A click on a day shows it in the leg panel's header strip.
    if (w->grid()->model()->rowCount() > 0) {
      w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
      EXPECT_TRUE(w->dayPanel()->isVisibleTo(w));
      EXPECT_FALSE(w->dayPanel()->findChild<QLabel*>(QStringLiteral("lbDate"))->text().isEmpty());
      // Its legs below; "項目設定▼" shows "レースコメント" and hides it again.
      QAbstractItemModel* legs = w->legGrid()->model();
      EXPECT_EQ(legs->rowCount(), 5);
      const int columns = legs->columnCount();
      for (const int shown : {1, 0}) {
        w->legItemButton()->click();
        w->legItemMenu()->findChild<QAction*>(QStringLiteral("pmSelItemR22"))->trigger();
        w->legItemMenu()->close();
        EXPECT_EQ(legs->columnCount(), columns + shown);
      }
    }
    // "集計": the statistics of the loaded days in the dump window.
    QString dump;
    test::AnswerModal<QDialog>([&dump](QDialog* d) {
      dump = d->windowTitle();
      d->reject();
    });
    w->findChild<QPushButton*>(QStringLiteral("spbDispSum"))->click();
    test::Settle(main);
    EXPECT_FALSE(dump.isEmpty());
    // "出力" > "WIN5成績・整形テキスト出力": the days' result text in a file.
    w->findChild<QPushButton*>(QStringLiteral("spbTextOut"))->click();
    test::Settle(main);
    if (w->grid()->model()->rowCount() > 0) {
      QMenu* out = w->textOutMenu();
      ASSERT_NE(out, nullptr);
      const fs::path file = dir_ / "win5-result.txt";
      test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
        d->nameEdit()->setText(QString::fromStdString(file.string()));
        d->accept();
      });
      out->findChild<QAction*>(QStringLiteral("pmTextOut50"))->trigger();
      out->close();
      test::Settle(main);
      EXPECT_TRUE(fs::exists(file));
    } else {
      EXPECT_EQ(LastMessage(), SJ(u8"データがありません"));
    }
    const QPointer<TfmDLW5> alive = w;
    // The period dialog and the dump window are cancelled as they open.
    closer_.Start();
    ExpectEveryItemActs(w->widget(), {}, [&] {
      if (alive.isNull()) return std::string("closed");
      return std::to_string(w->screen().tab()) + w->periodLabel()->text().toStdString();
    });
    closer_.Stop();
    if (!alive.isNull()) {
      QMenu* popup = w->BuildPopup();
      QAction* winners = popup->findChild<QAction*>(QStringLiteral("pmDlogWinners"));
      ASSERT_NE(winners, nullptr);
      // The winners of the listed days in the race search, closed again.
      const QList<QMdiSubWindow*> before = main.mdiArea()->subWindowList();
      QMdiSubWindow* front = main.mdiArea()->activeSubWindow();
      winners->trigger();
      delete popup;
      test::Settle(main);
      CloseNewRaceSearches(before, front, "the WIN5 winners' search");
      w->close();
    }
    test::Settle(main);
  }

  // The trade-price list from "ファイル" > "市場取引価格一覧(年別)": the question
  // about missing sale years declined, every tab, its menus and buttons; then
  // the market mode's picker cancelled.
  void WalkTradePrices() {
    MainWindow& main = session_->window();
    QAction* byYear = main.findAction(QStringLiteral("mmDispSale"));
    ASSERT_NE(byYear, nullptr);
    byYear->trigger();
    test::Settle(main);
    TfmSeri* w = Windows<TfmSeri>().empty() ? nullptr : Windows<TfmSeri>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the trade-price list");
    for (int t = 0; t < kSeriTabCount; ++t) {
      w->ChangeTab(t);
      EXPECT_EQ(w->list().Tab, t);
    }
    w->ChangeTab(0);
    const QPointer<TfmSeri> alive = w;
    // Its dialogs (the price range, the generation's age) are cancelled;
    // "全データを読み込む" loads the rows shown already, and the sample's
    // yearlings have no names to find in their offspring records (the
    // list's tests load every generation and find names).
    closer_.Start();
    ExpectEveryItemActs(w->widget(),
                        {QStringLiteral("mmLoadAllData"), QStringLiteral("spbScanSankuName"),
                         QStringLiteral("mmScanSankuName")},
                        [&] {
      if (alive.isNull()) return std::string("closed");
      return w->yearCombo()->currentText().toStdString() + w->sortStatus()->text().toStdString() +
             std::to_string(w->list().ShownCount()) + std::to_string(w->list().Tab);
    });
    closer_.Stop();
    // One CSV of the screen, when the sample sold horses.
    if (!alive.isNull() && w->list().ShownCount() > 0) {
      const std::filesystem::path out = dir_ / "trade-prices.csv";
      QMenu* menu = w->OutputMenu();
      QAction* csv = menu->findChild<QAction*>(QStringLiteral("pmTextOutImage"));
      ASSERT_NE(csv, nullptr);
      test::AnswerModal<FileChooserDialog>([&out](FileChooserDialog* d) {
        d->nameEdit()->setText(QString::fromStdString(out.string()));
        d->accept();
      });
      csv->trigger();
      delete menu;
      test::Settle(main);
      EXPECT_TRUE(std::filesystem::exists(out));
    }
    if (!alive.isNull()) w->close();
    test::Settle(main);
    bool picked = false;
    test::AnswerModal<TfmSList>([&picked](TfmSList* d) {
      picked = true;
      d->spbCancelClick();
    });
    main.findAction(QStringLiteral("mmDispSaleList"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(picked);
    TfmSeri* market = Windows<TfmSeri>().empty() ? nullptr : Windows<TfmSeri>().back();
    ASSERT_NE(market, nullptr) << LastMessage();
    CheckWindow(market, "the trade-price list by market");
    market->close();
    test::Settle(main);
  }

  // The sire lines from "ファイル" > "血統系統一覧(JRA-VANデータによる系統区分/解説)":
  // the fetch offered over a store without them declined, the explanation
  // column switched by Space, then Esc.
  void WalkSireLines() {
    MainWindow& main = session_->window();
    QAction* open = main.findAction(QStringLiteral("mmDBT"));
    ASSERT_NE(open, nullptr);
    LoadKeitoIndex();
    if (Shared().KeitoList.empty()) messenger_.Script(Answer::kNo);
    open->trigger();
    test::Settle(main);
    TfmDjbt* w = Windows<TfmDjbt>().empty() ? nullptr : Windows<TfmDjbt>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the sire-line list");
    EXPECT_EQ(w->gridShown(), w->list().count() > 0);
    const bool upper = w->list().upperLines();
    Press(w->grid(), Qt::Key_Space);
    EXPECT_NE(w->list().upperLines(), upper);
    const QPointer<TfmDjbt> alive = w;
    Press(w->grid(), Qt::Key_Escape);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
  }

  // The fetched training videos from "ファイル" > "取得済み調教映像リスト": a
  // sort by "馬名" and back by "調教年月日", then Esc.
  void WalkTrainingVideos() {
    MainWindow& main = session_->window();
    QAction* open = main.findAction(QStringLiteral("pmDispChokyoMVListClick"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    test::Settle(main);
    TfmDcml* w = Windows<TfmDcml>().empty() ? nullptr : Windows<TfmDcml>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the training-video list");
    EXPECT_EQ(w->gridShown(), w->list().count() > 0);
    w->list().SortByColumn(3);
    EXPECT_EQ(w->list().sortColumn(), 3);
    w->list().SortByColumn(1);
    EXPECT_TRUE(w->list().descending());
    const QPointer<TfmDcml> alive = w;
    Press(w->grid(), Qt::Key_Escape);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
  }

  // The course records from "ファイル" > "コースレコード一覧" over a few records
  // registered for it (the sample delivers none): "全場" with the history,
  // its menus, buttons and pop-up (the course map dialog among them), then
  // closed.
  void WalkCourseRecords() {
    MainWindow& main = session_->window();
    const struct {
      const char* id;
      int kind, distance, track, time, recordKind;
      const char* horse;
    } records[] = {
        {"2019042805020311", 13, 1600, 11, 1305, 2, "ゼルクマイル"},
        {"2010050905020611", 13, 1600, 11, 1314, 2, "ゼルクオールド"},
        {"2018112505050811", 13, 2400, 11, 2206, 2, "ゼルクロング"},
        {"2020110108050811", 13, 1600, 18, 1312, 2, "ゼルクアウター"},
        {"2022121809050611", 11, 1600, 18, 1321, 2, "ゼルクジュニア"},
        {"2021092606040711", 13, 1800, 24, 1490, 2, "ゼルクダート"},
        {"2019122106050410", 18, 4250, 54, 4361, 2, "ゼルクジャンプ"},
        {"2023031906020211", 13, 1200, 23, 1102, 3, "ゼルクサンコウ"},
        {"2023072310020111", 13, 2600, 17, 0, 0, ""},
    };
    for (const auto& r : records) {
      test::RcSpec spec;
      spec.raceId = r.id;
      spec.raceKind = r.kind;
      spec.distance = r.distance;
      spec.track = r.track;
      spec.time = r.time;
      spec.kind = r.recordKind;
      spec.horseName = r.horse;
      // A holder four years old at its record; a new course has none.
      const int born = std::stoi(std::string(r.id).substr(0, 4)) - 4;
      spec.horse = r.recordKind == 0 ? "0000000000" : std::to_string(born) + "10" + (r.id + 12);
      spec.sex = r.recordKind == 0 ? 0 : 1;
      ASSERT_TRUE(test::StoreRc(spec)) << r.id;
    }
    QAction* item = nullptr;
    for (QAction* a : main.findChildren<QAction*>(QStringLiteral("mmDispRecord"))) {
      if (a->data().toInt() == 0) item = a;
    }
    ASSERT_NE(item, nullptr);
    item->trigger();
    test::Settle(main);
    TfmDrec* w = Windows<TfmDrec>().empty() ? nullptr : Windows<TfmDrec>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    EXPECT_EQ(w->panelLabel()->text(), Q(u8"場所を選択して下さい"));
    w->placeBox()->setCurrentIndex(0);
    w->historyBox()->setChecked(true);
    w->jumpBox()->setChecked(true);
    EXPECT_EQ(w->grid()->model()->rowCount(), 9);
    CheckWindow(w, "the course-record list");
    w->showMaximized();
    if (pictures_) Screenshot(w, "course-records");
    const QPointer<TfmDrec> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      std::string clip;
      ClipboardText(&clip);
      return std::to_string(w->list().sortColumn) + std::to_string(w->list().reverse) +
             std::to_string(w->grid()->model()->rowCount()) + clip;
    };
    closer_.Start();
    ExpectEveryItemActs(w->widget(), {}, state);
    if (!alive.isNull()) {
      w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
      QMenu* popup = w->BuildPopup();
      for (QAction* a : popup->actions()) {
        if (a->isSeparator() || !a->isVisible() || alive.isNull()) continue;
        const std::string before = state();
        ExpectActs(
            "pop-up item " + a->objectName().toStdString(), [a] { a->trigger(); },
            [&] { return state() != before; });
      }
      delete popup;
      // "コース図を表示する" showed the course map dialog.
      EXPECT_TRUE(closer_.titles.contains(Q(u8"コース図・解説/コースメモ編集"))) << LastMessage();
    }
    closer_.Stop();
    if (!alive.isNull()) w->close();
    test::Settle(main);
  }

  // The time analysis from "ファイル" > "タイム分析": the sample's meetings
  // chosen through "成績加算", a row marked, every key of its guide, its
  // menus and buttons in both display modes, then closed with its question.
  void WalkTimeAnalysis() {
    MainWindow& main = session_->window();
    // The time analyses earlier steps left open go first (their rows dropped).
    for (TfmTANA* old : Windows<TfmTANA>()) {
      old->rows().ClearAllRows();
      old->CloseWindow();
    }
    test::Settle(main);
    test::AnswerModal<TfmSelSei>([](TfmSelSei* d) {
      d->yearBox()->setValue(2023);
      d->button(QStringLiteral("btnAll1"))->click();
      d->button(QStringLiteral("btnDone"))->click();
    });
    main.findAction(QStringLiteral("mmTanaMenu"))->trigger();
    test::Settle(main);
    TfmTANA* w = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmTANA*>(sub)) w = t;
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    ASSERT_FALSE(w->rows().ShownRows.empty());
    EXPECT_EQ(w->windowTitle(), Q(u8"タイム分析(開催)"));
    CheckWindow(w, "the time analysis");
    w->ShowWindow();
    test::Settle(main);
    // From the second distance, so that F3 and then F4 have one to go to.
    ASSERT_GT(w->distanceChooser()->count(), 1);
    w->distanceChooser()->setCurrentIndex(1);
    w->listGrid()->setCurrentIndex(w->listGrid()->model()->index(0, 1));
    w->ClickCell(0, 1);
    Press(w->listGrid(), Qt::Key_Delete);
    if (pictures_) Screenshot(w, "time-analysis");
    const QPointer<TfmTANA> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      int marked = 0;
      for (const auto& r : alive->rows().AllRows) marked += r->Excluded() ? 1 : 0;
      std::string t =
          std::to_string(alive->ClassMode()) + "/" + std::to_string(alive->tabs()->currentIndex()) +
          "/" + std::to_string(alive->distanceChooser()->currentIndex()) + "/" +
          std::to_string(alive->rows().AllRows.size()) + "/" + std::to_string(marked) + "/" +
          alive->sortText()->text().toStdString() + alive->countText()->text().toStdString() +
          std::to_string(alive->list().Columns.items.size()) +
          std::to_string(alive->list().TimeStyle);
      for (const std::string& layout : alive->list().Layouts) t += "/" + layout;
      // The external index loaded and the check type of row 1's winner.
      t += "/" + std::to_string(alive->ext().ExtKind);
      if (!alive->rows().ShownRows.empty()) {
        const TanaRec* first =
            alive->rows().ShownRows[static_cast<size_t>(alive->list().RowIndex(1))];
        t += "/" + std::to_string(CheckHorses().CheckHorseType(first->WinnerKey));
      }
      return t + "/" +
             std::to_string(alive->listGrid()->selectionModel()->selectedIndexes().size());
    };
    closer_.Start();
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        if (session_->vlm()
                .FunctionKeys
                .Label(shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone, n)
                .empty()) {
          continue;
        }
        // F11 sorts the race list by the last clicked column, F6 shows the
        // course of the current cell's row: a cell of the list first.
        if (n == 11 || n == 6) {
          w->listGrid()->setCurrentIndex(w->listGrid()->model()->index(0, 1));
          w->SetClassMode(false);
          w->ClickCell(0, 1);
        }
        QWidget* grid = w->ClassMode() ? static_cast<QWidget*>(w->classGrid()) : w->listGrid();
        PressFunctionKey(grid, n, shift, [&, before = state()] { return state() != before; });
        ASSERT_FALSE(alive.isNull()) << "F" << n << " closed the time analysis";
      }
    }
    // "閉じる" and "タイム分析を閉じる" are F12 below; the rows stay for the items.
    QStringList skip = {QStringLiteral("spbClose"), QStringLiteral("mmClose"),
                        QStringLiteral("pmClose"), QStringLiteral("mmClearAll"),
                        QStringLiteral("spbClear")};
    // The marks by going and weather mark nothing where no race had them.
    bool heavy = false, soft = false, rain = false;
    for (const auto& r : w->rows().AllRows) {
      heavy = heavy || r->Baba == 3 || r->Baba == 4;
      soft = soft || r->Baba == 2;
      rain = rain || (r->Tenko >= 3 && r->Tenko <= 6);
    }
    if (!heavy) skip << QStringLiteral("mmMarkOmoAll");
    if (!soft) skip << QStringLiteral("mmMarkYayaomoAll");
    if (!rain) skip << QStringLiteral("mmMarkRainAll");
    // Those of this distance come after "全行の集計対象状態を反転する", which
    // left every shown row marked already.
    skip << QStringLiteral("mmMarkOmo") << QStringLiteral("mmMarkYayaomo")
         << QStringLiteral("mmMarkRain");
    // Every row counted again, so that "全行を集計対象から外す" has rows to mark.
    w->SetClassMode(false);
    w->MarkAll(1);
    // The searches hand over the counted rows: used while every row counts.
    for (const char* name : {"mmSelDlog", "mmSelSuma"}) {
      QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
      ExpectActs(
          std::string("menu item ") + name, [a] { a->trigger(); }, [] { return false; });
      skip << QString::fromLatin1(name);
    }
    // Row 1's winner as a check horse of type 1; the other types alike.
    const std::vector<int>& items = w->list().Columns.items;
    const auto winner = std::find(items.begin(), items.end(), 8);
    ASSERT_NE(winner, items.end());
    w->ClickCell(0, static_cast<int>(winner - items.begin()));
    QAction* type = w->listPopup()->findChild<QAction*>(QStringLiteral("pmCheckType1"));
    ExpectActs(
        "the check type of row 1's winner", [type] { type->trigger(); },
        [&, before = state()] { return state() != before; });
    for (int t = 0; t < 36; ++t) skip << QStringLiteral("pmCheckType%1").arg(t);
    // An index loaded, so that clearing it has one to clear.
    w->LoadMining(kTanaExtMining);
    ExpectEveryItemActs(w->widget(), skip, state);
    ASSERT_FALSE(alive.isNull());
    // Copying the columns to the user tab shown changes nothing.
    if (w->list().Tab >= kTanaFixedTabs)
      skip << QStringLiteral("mmCopyItemOrder%1").arg(w->list().Tab - kTanaFixedTabs + 1);
    ExpectEveryItemActs(w->listPopup(), skip, state);
    closer_.Stop();
    // F12 asks first: Yes closes it.
    ASSERT_FALSE(alive.isNull());
    if (!w->rows().AllRows.empty()) messenger_.Script(Answer::kYes);
    Press(w->listGrid(), Qt::Key_F12);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
  }

  // The local results "地方成績(年月別)" over two local races stored for it
  // (the sample holds none): the latest month with races, its buttons,
  // menus and year boxes, then closed.
  void WalkLocalResults() {
    MainWindow& main = session_->window();
    TVLM& v = session_->vlm();
    test::StoreLocalRace(v, {.id = "2023110344030211", .name = SJ(u8"ローカル特別")});
    test::StoreLocalRace(v, {.id = "2023111044040101"});
    test::StoreLocalRunner(v, {.id = "2023110344030211", .umaban = 1, .nyusen = 1, .kakutei = 1});
    main.findAction(QStringLiteral("mmXseiMonth"))->trigger();
    test::Settle(main);
    TfmXSEI* w = Windows<TfmXSEI>().empty() ? nullptr : Windows<TfmXSEI>().back();
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the local results");
    EXPECT_EQ(w->GetRaceId(), "2023111044040101");
    const QPointer<TfmXSEI> alive = w;
    // The authority's page goes to the browser, and the offspring data that
    // "未登録馬検索" completes from is not in the sample.
    const QStringList skip = {QStringLiteral("mmNarWeb"), QStringLiteral("mmScanSanku"),
                              QStringLiteral("spbScanSanku")};
    // The memos' name inputs are cancelled.
    closer_.Start();
    ExpectEveryItemActs(w->widget(), skip, [&] {
      if (alive.isNull()) return std::string("closed");
      return w->GetRaceId() + w->yearBox(1)->currentText().toStdString() +
             std::to_string(w->screen().HasBookmark());
    });
    closer_.Stop();
    if (!alive.isNull()) w->close();
    test::Settle(main);
  }

  void WalkHorseSearchLoad() {
    MainWindow& main = session_->window();
    // The horse lists the people windows' items opened go first.
    CloseHorseSearches();
    QString title;
    test::AnswerModal<TfmSRSel>([this, &title](TfmSRSel* d) {
      title = d->windowTitle();
      CheckWindow(d, "the load condition dialog");
      d->findChild<QPushButton*>(QStringLiteral("btStart"))->click();
    });
    main.findAction(QStringLiteral("mmUmaDataSearch"))->trigger();
    test::Settle(main);
    const std::vector<TfmSuma*> open = Windows<TfmSuma>();
    ASSERT_EQ(open.size(), 1u) << LastMessage();
    TfmSuma* w = open[0];
    EXPECT_EQ(title, Q(u8"馬データ検索・馬データ読み込み条件の指定"));
    ASSERT_GT(w->list().count(), 0) << LastMessage();
    EXPECT_EQ(w->messagePanel()->text(),
              QString::number(w->list().count()) + Q(u8" 頭 読み込みました"));
    CheckWindow(w, "the horse search after a load");
    const int loaded = w->list().count();
    main.mdiArea()->setActiveSubWindow(w);
    int shownAge = 0;
    test::AnswerModal<TfmSRSel>([&shownAge](TfmSRSel* d) {
      shownAge = d->findChild<QSpinBox*>(QStringLiteral("edAgeHigh"))->value();
      d->reject();
    });
    Press(w->grid(), Qt::Key_F3);
    test::Settle(main);
    EXPECT_EQ(shownAge, session_->vlm().SearchAgeMax);
    EXPECT_EQ(w->list().count(), loaded);
    WalkHorseSearchSummary(w);
    // F7 asks before a list file replaces the loaded horses; "No" keeps them.
    const size_t said = messenger_.texts().size();
    Press(w->grid(), Qt::Key_F7);
    EXPECT_EQ(messenger_.texts().size(), said + 1);
    EXPECT_EQ(w->list().count(), loaded);
    // Ctrl+V: a list of a name and a key from the clipboard replaces them.
    const std::string name(TrimView(w->list().Horses[0].UXName.view()));
    const std::string key(w->list().Horses[1].UXCode.view());
    CopyToClipboard(name + "\r\n; " + SJ(u8"コメント") + "\r\n" + key + "\r\n");
    messenger_.Script(Answer::kYes);
    Press(w->grid(), Qt::Key_V, Qt::ControlModifier);
    test::Settle(main);
    ASSERT_EQ(w->list().count(), 2) << LastMessage();
    EXPECT_EQ(w->list().Horses[1].UXCode.view(), key);
    EXPECT_EQ(w->messagePanel()->text(), Q(u8"2 頭 読み込みました"));
    messenger_.Script(Answer::kYes);  // the closing question of a list from a load
    const QPointer<TfmSuma> alive = w;
    Press(w->grid(), Qt::Key_F12);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
  }

  // F9: the summary of the loaded horses, Space on to the sire tab, its
  // formatted text through F8's menu and the file chooser, Esc back to the list.
  void WalkHorseSearchSummary(TfmSuma* w) {
    MainWindow& main = session_->window();
    Press(w->grid(), Qt::Key_F9);
    test::Settle(main);
    ASSERT_TRUE(w->summaryShown()) << LastMessage();
    SumaSummaryView* sv = w->summaryView();
    CheckWindow(w, "the horse search summary");
    EXPECT_GT(sv->summary().counted(), 0);
    for (int i = 0; i < 4; ++i) Press(sv->shownGrid(), Qt::Key_Space);
    test::Settle(main);
    ASSERT_EQ(sv->tabs()->currentIndex(), 4);
    EXPECT_GT(sv->summary().rowCount(), 0);
    if (pictures_) Screenshot(w, "horse-search-summary");
    const fs::path written = dir_ / "summary.txt";
    fs::remove(written);
    Press(sv->shownGrid(), Qt::Key_F8);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* text = menu->actions().value(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), Q(u8"画面イメージ・整形テキスト形式出力"));
    test::AnswerModal<FileChooserDialog>([&written](FileChooserDialog* d) {
      d->nameEdit()->setText(QString::fromStdString(written.string()));
      d->accept();
    });
    menu->close();
    text->trigger();
    test::Settle(main);
    ASSERT_TRUE(fs::exists(written)) << LastMessage();
    const std::string out = test::ReadAll(written);
    EXPECT_EQ(out.substr(0, out.find("\r\n")), SJ(u8"種牡馬別集計(  頭数/シェア順ソート)"));
    Press(sv->shownGrid(), Qt::Key_Escape);
    test::Settle(main);
    EXPECT_FALSE(w->summaryShown());
    EXPECT_TRUE(w->grid()->isVisibleTo(w));
  }

  // "全馬の兄弟馬一覧(&B)": the sibling search of every runner by birth year,
  // searched at once; the display items, the offspring data, a runner's
  // foals below and the output menu; closed by F12 after its question.
  void WalkAllSiblings(TMden* card) {
    QAction* item = card->findChild<QAction*>(QStringLiteral("mmDispBros"));
    ASSERT_NE(item, nullptr);
    const size_t before = Windows<TfmDBro>().size();
    item->trigger();
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmDBro>().size(), before + 1) << LastMessage();
    TfmDBro* w = Windows<TfmDBro>().back();
    EXPECT_EQ(w->list().Count(), card->card().runnerCount);
    for (int item = kBroDisplayItems - 1; item >= 0; --item) w->itemButton(item)->click();
    w->RunSearch(kBroStepSanku);
    w->ClickCell(1, 1);
    CheckWindow(w, "the sibling search");
    if (pictures_) Screenshot(w, "sibling-search");
    w->FunctionKeyPressed(8);
    EXPECT_TRUE(w->outputs()->isVisible());
    w->outputs()->hide();
    const QPointer<TfmDBro> alive = w;
    messenger_.Script(Answer::kYes);
    session_->window().mdiArea()->setActiveSubWindow(w);
    Press(w->upper(), Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
  }

  // "兄弟馬検索": the siblings of the card's runner by its dam, unregistered
  // horses included, closed by F12.
  void WalkSiblingSearch(TMden* card) {
    QMdiArea* area = session_->window().mdiArea();
    const QList<QMdiSubWindow*> before = area->subWindowList();
    card->findChild<QAction*>(QStringLiteral("mmBrothers"))->trigger();
    test::Settle(session_->window());
    TfmSuma* w = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList()) {
      if (!before.contains(sub) && qobject_cast<TfmSuma*>(sub) != nullptr)
        w = qobject_cast<TfmSuma*>(sub);
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the sibling search");
    EXPECT_EQ(w->windowTitle(), Q(u8"馬データ検索 [登録馬+未登録馬 対象]"));
    EXPECT_GE(w->list().count(), 1);
    const QPointer<TfmSuma> alive = w;
    area->setActiveSubWindow(w);
    Press(w->grid(), Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
  }

  // "出走馬を馬データ検索で一覧(&U)": the horse search window with the card's
  // runners, its keys, items and buttons, closed by F12. The load keys F3
  // and F7 act only while its new-scan buttons show, which a sent list hides.
  void WalkHorseSearch(TMden* card) {
    QMdiArea* area = session_->window().mdiArea();
    const QList<QMdiSubWindow*> before = area->subWindowList();
    card->findChild<QAction*>(QStringLiteral("mmSuma"))->trigger();
    test::Settle(session_->window());
    TfmSuma* w = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList()) {
      if (!before.contains(sub) && qobject_cast<TfmSuma*>(sub) != nullptr)
        w = qobject_cast<TfmSuma*>(sub);
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the horse search");
    EXPECT_EQ(w->windowTitle(), Q(u8"馬データ検索 [登録馬 対象]"));
    EXPECT_EQ(w->list().count(), card->card().runnerCount);
    area->setActiveSubWindow(w);
    QWidget* grid = w->grid();
    grid->setFocus();
    if (pictures_) {
      // The README's picture, with the lower one-horse panel.
      const bool hidden = w->lowerPanel()->isHidden();
      if (hidden) Press(grid, Qt::Key_F10);
      Screenshot(w, "horse-search");
      if (hidden) Press(grid, Qt::Key_F10);
    }
    // Counts, sort and cursor, the message panel, the selection, the tab,
    // the grid lines, the first cell and the lower panel.
    const auto state = [w] {
      return w->statusPanel(1)->text().toStdString() + "/" +
             w->statusPanel(2)->text().toStdString() + "/" +
             w->statusPanel(0)->text().toStdString() + "/" +
             (w->messagePanel()->isVisible() ? w->messagePanel()->text().toStdString()
                                             : std::string()) +
             "/" + std::to_string(w->grid()->selectionModel()->selectedIndexes().size()) + "/" +
             std::to_string(w->tabs()->currentIndex()) + "/" +
             std::to_string(w->grid()->showGrid()) + "/" +
             w->grid()->model()->index(0, 0).data().toString().toStdString() + "/" +
             std::to_string(w->lowerPanel()->isHidden());
    };
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        // F9 (the summary) is walked after the load.
        if (!shift && (n == 3 || n == 7 || n == 9)) continue;
        if (shift && n != 5 && n != 6) continue;
        PressFunctionKey(grid, n, shift, [&, before = state()] { return state() != before; });
      }
    }
    // F6: the condition search dialog, and a search for the colts run from it.
    QString searchTitle;
    test::AnswerModal<TfmSrInput>([this, &searchTitle](TfmSrInput* d) {
      searchTitle = d->windowTitle();
      CheckWindow(d, "the condition search dialog");
      d->findChild<QCheckBox*>(QStringLiteral("ckbSexM"))->setChecked(true);
      d->findChild<QPushButton*>(QStringLiteral("btSearch"))->click();
    });
    area->setActiveSubWindow(w);
    Press(grid, Qt::Key_F6);
    test::Settle(session_->window());
    EXPECT_EQ(searchTitle, Q(u8"検索条件の設定"));
    EXPECT_TRUE(w->messagePanel()->text().endsWith(Q(u8" 頭見つかりました")))
        << w->messagePanel()->text().toStdString();
    // A check horse while the menus are walked, so that "全チェック馬をマークする"
    // has one to mark (the last, so that the mark steps have one to go to).
    ASSERT_GE(w->list().count(), 2);
    const std::string checked(w->list().Horses.back().UXCode.view());
    const bool wasChecked = CheckHorses().FindCheckHorse(checked) >= 0;
    if (!wasChecked) ASSERT_TRUE(CheckHorses().AddCheckHorse(checked, 0));
    // The menus of its menu bar (not the child window's system menu).
    // (The name copies change only the clipboard and "取得" may fetch the
    // picture shown; they are walked below.)
    ExpectEveryItemActs(w,
                        SumaWorkItemsWalkedApart() << QStringLiteral("mmCopyAllName")
                                                   << QStringLiteral("spbDownloadFukuData"),
                        state, w->findChild<QMenuBar*>());
    if (!wasChecked) CheckHorses().DeleteCheckHorse(checked);
    for (int t = 0; t < w->tabs()->count(); ++t) {
      w->SelectTab(t);
      EXPECT_EQ(static_cast<int>(w->columns().size()), w->grid()->model()->columnCount());
    }
    // ---- the horse list's ways out (double click, Enter, pop-up) ----
    WalkHorseSearchWaysOut(w);
    // ---- end of the horse list's ways out ----

    // ---- the horse list on the check lists ----
    WalkHorseSearchCheckLists(w);
    // ---- end of the horse list on the check lists ----

    // ---- the horse list written out ----
    WalkHorseSearchOutput(w);
    // ---- end of the horse list written out ----

    // ---- the work data of the horse list ----
    WalkHorseSearchWork(w);
    // ---- end of the work data of the horse list ----

    // ---- the horse list's display settings and user tabs ----
    WalkHorseSearchLayout(w);
    // ---- end of the horse list's display settings and user tabs ----
    // ---- the horse list's new searches ----
    WalkHorseSearchNewSearches(w);
    // ---- end of the horse list's new searches ----
    // ---- the horse list's JV-Data output and list tools ----
    WalkHorseSearchJvData(w);
    // ---- end of the horse list's JV-Data output and list tools ----

    const QPointer<TfmSuma> alive = w;
    area->setActiveSubWindow(w);
    Press(grid, Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
  }

  // ---- the horse list's display settings and user tabs ----
  // ★１'s "★項目設定" opens the item dialog; the pop-up copies ★１'s
  // columns to ★２, whose reset asks first; "度数・率" chooses the count
  // set of the list.
  void WalkHorseSearchLayout(TfmSuma* w) {
    MainWindow& main = session_->window();
    main.mdiArea()->setActiveSubWindow(w);
    if (w->summaryShown()) w->listButton()->click();
    w->SelectTab(9);
    test::Settle(main);
    auto* itemSet = w->findChild<QToolButton*>(QStringLiteral("spbItemSet"));
    ASSERT_NE(itemSet, nullptr);
    ASSERT_TRUE(itemSet->isVisibleTo(w));
    const qsizetype dialogs = closer_.titles.size();
    itemSet->click();
    test::Settle(main);
    EXPECT_GT(closer_.titles.size(), dialogs) << "no item dialog";
    const std::vector<SumaColumn> first = w->columns();
    QAction* copy = nullptr;
    for (QAction* a : w->findChildren<QAction*>(QStringLiteral("pmCopyItemOrderS"))) {
      if (a->data().toInt() == 2) copy = a;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), w->tabs()->tabText(10));
    copy->trigger();
    w->SelectTab(10);
    test::Settle(main);
    ASSERT_EQ(w->columns().size(), first.size());
    EXPECT_EQ(w->userLayout(1), SumaLayoutOfColumns(first));
    messenger_.Script(Answer::kYes);
    w->findChild<QAction*>(QStringLiteral("pmResetItemOrder"))->trigger();
    test::Settle(main);
    EXPECT_EQ(w->userLayout(1), SumaDefaultUserLayout(1));
    EXPECT_EQ(messenger_.texts().back(), SJ(u8"このタブの項目レイアウトを初期値に戻しますか？"));
    QComboBox* dosu = w->dosuTypeBox();
    ASSERT_NE(dosu, nullptr);
    dosu->setCurrentIndex(2);
    EXPECT_EQ(w->model()->dosuSet, 2);
    dosu->setCurrentIndex(0);
    w->SelectTab(0);
    test::Settle(main);
  }
  // ---- end of the horse list's display settings and user tabs ----
  // ---- the horse list's new searches ----
  // "全馬で仮想出馬表を作成する" opens the virtual race card maker with every
  // listed horse; "近～走一覧" for 2 races lists the horses' last two central
  // races in the race search.
  void WalkHorseSearchNewSearches(TfmSuma* w) {
    QMdiArea* area = session_->window().mdiArea();
    area->setActiveSubWindow(w);
    const size_t makers = Windows<TfmVden>().size();
    w->findChild<QAction*>(QStringLiteral("mmMakeVDen"))->trigger();
    test::Settle(session_->window());
    const std::vector<TfmVden*> opened = Windows<TfmVden>();
    ASSERT_EQ(opened.size(), makers + 1) << LastMessage();
    TfmVden* maker = opened.back();
    CheckWindow(maker, "the virtual race card maker from the horse search");
    EXPECT_EQ(static_cast<int>(maker->maker().entries.size()), w->list().count());
    maker->maker().RemoveAll();  // closes without its question
    maker->CloseWindow();
    test::Settle(session_->window());

    // The central runs among each horse's two newest, as stored.
    size_t runs = 0;
    for (const TXuma& h : w->list().Horses) {
      std::string ids;
      session_->vlm().GetUmaRaceKeys(h.UXCode.view(), ids);
      for (size_t at = 0; at + 18 <= std::min<size_t>(ids.size(), 36); at += 18) {
        const int place = StrToIntZ(PartOf(std::string_view(ids).substr(at, 18), race_id::Place));
        if (place >= 1 && place <= 10) ++runs;
      }
    }
    area->setActiveSubWindow(w);
    const size_t searches = Windows<TfmDlog>().size();
    test::AnswerModal<QDialog>([](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(QStringLiteral("2"));
      d->accept();
    });
    w->findChild<QAction*>(QStringLiteral("mmDispRaces0"))->trigger();
    test::Settle(session_->window());
    if (runs == 0) {
      EXPECT_EQ(LastMessage(), SJ(u8"該当するレースが見つかりませんでした"));
      return;
    }
    const std::vector<TfmDlog*> lists = Windows<TfmDlog>();
    ASSERT_EQ(lists.size(), searches + 1) << LastMessage();
    TfmDlog* list = lists.back();
    CheckWindow(list, "the race list of the horses' last two races");
    EXPECT_GT(list->search().Rows.size(), 0u);
    EXPECT_LE(list->search().Rows.size(), runs);
    list->search().Rows.clear();  // closes without its question
    list->CloseWindow();
    test::Settle(session_->window());
  }
  // ---- end of the horse list's new searches ----

  // ---- the horse list written out ----
  // "出力" (F8): "馬名のみ" through the output dialog into a text file, one
  // name a listed horse.
  void WalkHorseSearchOutput(TfmSuma* w) {
    MainWindow& main = session_->window();
    session_->window().mdiArea()->setActiveSubWindow(w);
    // The list, not the summary (F8 there is the summary's output).
    if (w->summaryShown()) w->listButton()->click();
    test::Settle(main);
    ASSERT_FALSE(w->summaryShown());
    ASSERT_GT(w->list().count(), 0);
    const fs::path written = dir_ / "horse-names.txt";
    fs::remove(written);
    QString title;
    test::AnswerModal<TfmSumaOut>([this, &title, &written](TfmSumaOut* d) {
      title = d->windowTitle();
      CheckWindow(d, "the horse list output dialog");
      d->SetFormatIndex(3);  // "馬名のみ"
      d->SetScopeIndex(0);
      test::AnswerModal<FileChooserDialog>([&written](FileChooserDialog* f) {
        f->nameEdit()->setText(QString::fromStdString(written.string()));
        f->accept();
      });
      d->OkClick();
    });
    Press(w->grid(), Qt::Key_F8);
    test::Settle(main);
    EXPECT_EQ(title, Q(u8"馬データ検索・出力指定"));
    ASSERT_TRUE(fs::exists(written)) << LastMessage();
    const std::string out = test::ReadAll(written);
    EXPECT_EQ(static_cast<int>(std::count(out.begin(), out.end(), '\n')), w->list().count());
  }
  // ---- end of the horse list written out ----

  // ---- the work data of the horse list ----
  // The clipboard items need a line there, and the copy into the check-horse
  // comments says its notice before its question: the menu walk leaves them
  // to WalkHorseSearchWork.
  static QStringList SumaWorkItemsWalkedApart() {
    return {QStringLiteral("mmCopyToWork10"), QStringLiteral("mmCopyToWork11"),
            QStringLiteral("mmCopyToWorkMark10"), QStringLiteral("mmCopyToWorkMark11"),
            QStringLiteral("mmCopyFromWorkCheck")};
  }
  // The clipboard's key lines (comma- and tab-separated) into the first
  // row's work data with "上書き"; the marked horses' items ask first; the
  // copy into the check-horse comments tells which horses take one, then
  // asks.
  void WalkHorseSearchWork(TfmSuma* w) {
    MainWindow& main = session_->window();
    main.mdiArea()->setActiveSubWindow(w);
    ASSERT_GT(w->list().count(), 0);
    closer_.Stop();
    const TXuma& first = w->list().Horses[static_cast<size_t>(w->list().RowToIndex(1))];
    const std::string id = "UX" + UmaKeyToKettoNum(first.UXCode.view());
    const struct {
      const char* item;
      std::string clip, value;
    } steps[] = {{"mmCopyToWork10", id + SJ(u8",クリップ"), SJ(u8"クリップ")},
                 {"mmCopyToWork11", id + "\t" + SJ(u8"タブ"), SJ(u8"タブ")}};
    for (const auto& step : steps) {
      CopyToClipboard(step.clip + "\r\n");
      messenger_.Script(Answer::kYes);
      test::AnswerModal<CommentChoiceWindow>([](CommentChoiceWindow* d) { d->button(1)->click(); });
      w->findChild<QAction*>(QString::fromLatin1(step.item))->trigger();
      test::Settle(main);
      EXPECT_EQ(first.WorkData, step.value) << step.item << " " << LastMessage();
    }
    for (const auto& step : steps) {
      const std::string item =
          std::string("mmCopyToWorkMark") + (step.item + std::strlen("mmCopyToWork"));
      CopyToClipboard(step.clip + "\r\n");
      messenger_.Script(Answer::kNo);
      w->findChild<QAction*>(QString::fromStdString(item))->trigger();
      test::Settle(main);
      EXPECT_TRUE(LastMessage().ends_with(SJ(u8"次に指定します."))) << item << " " << LastMessage();
    }
    const size_t before = messenger_.texts().size();
    messenger_.Script(Answer::kNo);
    w->findChild<QAction*>(QStringLiteral("mmCopyFromWorkCheck"))->trigger();
    test::Settle(main);
    ASSERT_EQ(messenger_.texts().size(), before + 2);
    EXPECT_TRUE(
        messenger_.texts()[before].starts_with(SJ(u8"チェック馬コメントは、既にチェック馬として")));
    EXPECT_EQ(messenger_.texts()[before + 1],
              SJ(u8"[ワークデータ] を [チェック馬コメント] にコピーしますか？\r\n\r\n"
                 u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)は次に指定します."));
    closer_.Start();
  }
  // ---- end of the work data of the horse list ----
  // ---- the horse list's JV-Data output and list tools ----
  // "JV-Data等一括出力" > "血統登録番号+全レースID(CSV形式)" into a file, one line
  // a listed horse; both name copies; "重複データをマーク" > "競走馬の重複" (no
  // horse of a card runs twice); and the lower panel's "取得" and "詳細".
  void WalkHorseSearchJvData(TfmSuma* w) {
    MainWindow& main = session_->window();
    main.mdiArea()->setActiveSubWindow(w);
    if (w->summaryShown()) w->listButton()->click();
    test::Settle(main);
    const fs::path written = dir_ / "horse-jvdata.csv";
    fs::remove(written);
    QString title;
    test::AnswerModal<FileChooserDialog>([&written, &title](FileChooserDialog* f) {
      title = f->windowTitle();
      f->nameEdit()->setText(QString::fromStdString(written.string()));
      f->accept();
    });
    QAction* csv = nullptr;
    for (QAction* a : w->findChildren<QAction*>(QStringLiteral("mmOutJVData"))) {
      if (a->data().toInt() == 3) csv = a;
    }
    ASSERT_NE(csv, nullptr);
    csv->trigger();
    test::Settle(main);
    EXPECT_EQ(title, Q(u8"JV-Data競走馬マスタ一括出力ファイル名の指定"));
    ASSERT_TRUE(fs::exists(written)) << LastMessage();
    const std::string out = test::ReadAll(written);
    EXPECT_EQ(static_cast<int>(std::count(out.begin(), out.end(), '\n')), w->list().count());
    EXPECT_EQ(out.substr(0, 10),
              UmaKeyToKettoNum(
                  w->list().Horses[static_cast<size_t>(w->list().RowToIndex(1))].UXCode.view()));

    for (TXuma& h : w->list().Horses) h.Mark = 0;
    w->list().Horses.front().Mark = 1;
    w->list().CountMarks();
    std::vector<std::string> copied;
    for (QAction* a : w->findChildren<QAction*>(QStringLiteral("mmCopyAllName"))) {
      CopyToClipboard("");
      a->trigger();
      std::string clip;
      ClipboardText(&clip);
      copied.push_back(clip);
    }
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(static_cast<int>(std::count(copied[0].begin(), copied[0].end(), '\n')),
              w->list().count());
    EXPECT_EQ(std::count(copied[1].begin(), copied[1].end(), '\n'), 1);

    QAction* dup = nullptr;
    for (QAction* a : w->findChildren<QAction*>(QStringLiteral("mmMarkDupKind"))) {
      if (a->data().toInt() == 0) dup = a;
    }
    ASSERT_NE(dup, nullptr);
    messenger_.Script(Answer::kYes);
    dup->trigger();
    test::Settle(main);
    EXPECT_EQ(LastMessage(), SJ(u8" 重複データをマークしますか？ "));
    EXPECT_EQ(w->list().MarkCount, 1);

    // The lower panel's buttons on the first row: the fetch says why it
    // could not, or draws; "詳細" shows the sales or says there are none.
    const bool hidden = w->lowerPanel()->isHidden();
    if (hidden) w->mnUDPClick();
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 1));
    test::Settle(main);
    if (w->lowerPanel()->silksButton()->isVisibleTo(w)) {
      const qint64 shown = w->lowerPanel()->silksPicture()->pixmap().cacheKey();
      ExpectActs(
          "the lower panel's 取得", [w] { w->lowerPanel()->silksButton()->click(); },
          [w, shown] { return w->lowerPanel()->silksPicture()->pixmap().cacheKey() != shown; });
    }
    const size_t said = messenger_.texts().size();
    w->spbGetPriceClick();
    EXPECT_EQ(messenger_.texts().size(), said + 1);
    if (hidden) w->mnUDPClick();
    w->list().Horses.front().Mark = 0;
    w->list().CountMarks();

    // The pop-up's check-sire item on the first row's sire (tab "血統"): the
    // type picker, cancelled.
    const int tab = w->tabs()->currentIndex();
    w->SelectTab(1);
    int sireColumn = -1;
    for (int c = 0; c < w->model()->columnCount(); ++c) {
      if (w->model()->ItemAt(c) == 5) sireColumn = c;
    }
    ASSERT_GE(sireColumn, 0);
    QTableView* g = w->grid();
    const QPointF at = g->visualRect(w->model()->index(0, sireColumn)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(g->viewport(), &e);
    }
    g->setCurrentIndex(w->model()->index(0, sireColumn));
    emit w->popupMenu()->aboutToShow();
    QAction* sireItem = nullptr;
    for (QAction* a : w->popupMenu()->actions()) {
      const QString n = a->objectName();
      if ((n == QLatin1String("pmEntryCKL") || n == QLatin1String("pmChangeCKColor")) &&
          a->isVisible())
        sireItem = a;
    }
    ASSERT_NE(sireItem, nullptr);
    QString picker;
    test::AnswerModal<TfmSelColor>([&picker](TfmSelColor* d) {
      picker = d->windowTitle();
      d->reject();
    });
    sireItem->trigger();
    test::Settle(main);
    EXPECT_EQ(picker, Q(u8"チェック種牡馬・背景色の選択"));
    w->SelectTab(tab);
  }
  // ---- end of the horse list's JV-Data output and list tools ----

  // ---- the horse list on the check lists ----
  // "タイプを指定して全馬をチェック馬に登録/変更する" with type 3 from the type
  // menu below "マーク": every listed horse is a type-3 check horse; then the
  // marked ones (marked by that type) are taken off again.
  void WalkHorseSearchCheckLists(TfmSuma* w) {
    QMdiArea* area = session_->window().mdiArea();
    area->setActiveSubWindow(w);
    const int kept = CheckHorses().count();
    // Check horses of the list from earlier steps come back at the end.
    std::vector<std::pair<std::string, int>> earlier;
    for (const TXuma& h : w->list().Horses) {
      const int type = CheckHorses().CheckHorseType(h.UXCode.view());
      if (type >= 0) earlier.emplace_back(h.UXCode.str(), type);
    }
    const auto pick = [w](int type) {
      auto* menu = w->findChild<QMenu*>(QStringLiteral("pmSelCUType"));
      if (menu == nullptr) return false;
      for (QAction* a : menu->actions()) {
        if (a->data().toInt() != type) continue;
        a->trigger();
        menu->close();
        return true;
      }
      return false;
    };
    messenger_.Script(Answer::kYes);
    w->findChild<QAction*>(QStringLiteral("mmSetCUTypeAll"))->trigger();
    ASSERT_TRUE(pick(3));
    test::Settle(session_->window());
    EXPECT_TRUE(LastMessage().ends_with(SJ(u8" 頭　チェック馬に新たに登録しました")))
        << LastMessage();
    for (const TXuma& h : w->list().Horses)
      EXPECT_EQ(CheckHorses().CheckHorseType(h.UXCode.view()), 3);
    for (TXuma& h : w->list().Horses) h.Mark = 0;
    w->findChild<QAction*>(QStringLiteral("mmMarkCheckUmaT"))->trigger();
    ASSERT_TRUE(pick(3));
    test::Settle(session_->window());
    EXPECT_EQ(w->list().MarkCount, w->list().count());
    messenger_.Script(Answer::kYes);
    w->findChild<QAction*>(QStringLiteral("mmDelCUmaMark"))->trigger();
    test::Settle(session_->window());
    for (const TXuma& h : w->list().Horses)
      EXPECT_LT(CheckHorses().FindCheckHorse(h.UXCode.view()), 0);
    EXPECT_EQ(CheckHorses().count() + static_cast<int>(earlier.size()), kept);
    for (const auto& [key, type] : earlier) CheckHorses().AddCheckHorse(key, type);
  }
  // ---- end of the horse list on the check lists ----

  // ---- the horse list's ways out ----
  // A double click on the name of the first listed horse opens its horse
  // data window under the search window's node; then every item the grid's
  // pop-up shows on that row acts (the row deletions and "閉じる" left out).
  void WalkHorseSearchWaysOut(TfmSuma* w) {
    QMdiArea* area = session_->window().mdiArea();
    w->SelectTab(0);
    int name = -1;
    for (int c = 0; c < w->model()->columnCount(); ++c) {
      if (w->model()->ItemAt(c) == 1) name = c;
    }
    ASSERT_GE(name, 0);
    area->setActiveSubWindow(w);
    QTableView* g = w->grid();
    const std::string key(
        w->list().Horses[static_cast<size_t>(w->list().RowToIndex(1))].UXCode.view());
    const size_t horses = Windows<TfmDUMA>().size();
    const QPointF at = g->visualRect(w->model()->index(0, name)).center();
    for (const auto& [type, buttons] :
         {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
          std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)},
          std::pair{QEvent::MouseButtonDblClick, Qt::MouseButtons(Qt::LeftButton)},
          std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
      QMouseEvent e(type, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                    Qt::NoModifier);
      QApplication::sendEvent(g->viewport(), &e);
    }
    test::Settle(session_->window());
    const std::vector<TfmDUMA*> opened = Windows<TfmDUMA>();
    ASSERT_EQ(opened.size(), horses + 1) << LastMessage();
    TfmDUMA* shown = opened.back();
    CheckWindow(shown, "the horse data from the horse search");
    EXPECT_EQ(shown->screen().Horse().OUIndex.UXCode.view(), key);
    const WindowHistory::Node* node = session_->vlm().History.Find(shown->screen().OwnNode());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->parent, w->node());
    shown->window()->close();
    test::Settle(session_->window());

    const QStringList skip = {QStringLiteral("pmDelData"), QStringLiteral("pmDelUpper"),
                              QStringLiteral("pmDelLower")};
    const auto state = [w] {
      return w->statusPanel(1)->text().toStdString() + "/" +
             w->statusPanel(0)->text().toStdString() + "/" +
             std::to_string(w->grid()->selectionModel()->selectedIndexes().size()) + "/" +
             QApplication::clipboard()->text().toStdString();
    };
    QMenu* popup = w->popupMenu();
    std::vector<QPointer<QAction>> items;
    for (QAction* a : popup->actions()) items.emplace_back(a);
    for (const QPointer<QAction>& a : items) {
      area->setActiveSubWindow(w);
      // No marks, so that each mark item has one to set.
      if (QAction* clear = w->findChild<QAction*>(QStringLiteral("mnClearMark"))) clear->trigger();
      g->clearSelection();
      g->setCurrentIndex(w->model()->index(0, name));
      emit popup->aboutToShow();
      if (a.isNull() || a->isSeparator() || !a->isVisible() || !a->isEnabled() ||
          a->menu() != nullptr || skip.contains(a->objectName()) ||
          a->text().contains(Q(u8"閉じる"))) {
        continue;
      }
      const std::string before = state();
      const QPointer<QAction> item = a;
      ExpectActs(
          "pop-up item " + a->objectName().toStdString() + " " + a->text().toStdString(),
          [&] { item->trigger(); }, [&] { return state() != before; });
      for (TfmDUMA* d : Windows<TfmDUMA>()) d->window()->close();
      test::Settle(session_->window());
    }
  }

  // The day summary F7 opened: every item and button of it, its rows,
  // sort, filters, tab and options being what they change.
  // The horse data window of the card's first runner, in card mode: its
  // keys and function keys; Escape closes it and what it opened goes.
  // "調教師管理馬" of the card's first runner: the horse-name search with the
  // trainer's horses, its keys, items and buttons, closed by F12.
  // F2 to F11 of the guide, plain and with Shift, each pressed on `target`
  // where the guide names it.
  void PressGuideKeys(QWidget* target, const std::function<std::string()>& state) {
    for (int n = 2; n <= 11; ++n) {
      for (bool shift : {false, true}) {
        const auto row = shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone;
        if (session_->vlm().FunctionKeys.Label(row, n).empty()) continue;
        PressFunctionKey(target, n, shift, [&, was = state()] { return state() != was; });
      }
    }
  }

  // The pedigree table of the card's first runner from Shift+F3: its
  // buttons, items and keys, the sire's table and back, then F12.
  void WalkPedigreeTable(TMden* card) {
    for (TfmKHyo* other : Windows<TfmKHyo>()) other->close();
    test::Settle(session_->window());
    card->card().currentRow = 1;
    card->card().FunctionKeyPressed(23);
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmKHyo>().size(), 1u) << LastMessage();
    TfmKHyo* w = Windows<TfmKHyo>()[0];
    CheckWindow(w, "the pedigree table");
    const QPointer<TfmKHyo> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      const KettoOptions& o = w->options();
      return w->windowTitle().toStdString() + "/" + std::to_string(o.mode) +
             std::to_string(o.useBackColor) + std::to_string(o.malesOnly) +
             std::to_string(o.keepBounds) + std::to_string(w->percent());
    };
    session_->window().mdiArea()->setActiveSubWindow(w);
    closer_.Start();
    PressGuideKeys(w->image(), state);
    ExpectEveryItemActs(w->widget(), {}, state);
    closer_.Stop();
    ASSERT_FALSE(alive.isNull());
    // The sire made the subject, and back.
    const std::string first = w->windowTitle().toStdString();
    const std::string sire = w->table().slot(1).name;
    if (IsKnown(w->table().slot(1))) {
      QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w->line3Label(1), &click);
      test::Settle(session_->window());
      EXPECT_EQ(w->table().slot(0).name, sire);
      ASSERT_TRUE(w->button("spbBack")->isEnabled());
      w->button("spbBack")->click();
      EXPECT_EQ(w->windowTitle().toStdString(), first);
    }
    // The items opened virtual matings and the nine-generation table.
    for (TfmKHyo* other : Windows<TfmKHyo>()) {
      if (other != w) other->close();
    }
    for (TfmKHyoX* other : Windows<TfmKHyoX>()) other->close();
    test::Settle(session_->window());
    // The dam's pop-up opens her virtual mating in a table of its own.
    QMenu* popup = w->BuildSlotPopup(2);
    QAction* virtualMating = popup->findChild<QAction*>(QStringLiteral("pmVKHyo"));
    ASSERT_NE(virtualMating, nullptr);
    virtualMating->trigger();
    delete popup;
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmKHyo>().size(), 2u) << LastMessage();
    for (TfmKHyo* t : Windows<TfmKHyo>()) {
      if (t == w) continue;
      EXPECT_TRUE(t->table().virtualMating);
      CheckWindow(t, "the virtual mating table");
      t->close();
    }
    test::Settle(session_->window());
    session_->window().mdiArea()->setActiveSubWindow(w);
    // F8: the HTML pages; the file chooser, closed unanswered, writes nothing.
    Press(w->image(), Qt::Key_F8);
    auto* output = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->objectName(), QStringLiteral("pmTextOut"));
    QAction* five = output->findChild<QAction*>(QStringLiteral("pmOutHtml"));
    ASSERT_NE(five, nullptr);
    const qsizetype chosen = closer_.titles.size();
    closer_.Start();
    output->close();
    five->trigger();
    test::Settle(session_->window());
    closer_.Stop();
    EXPECT_GT(closer_.titles.size(), chosen);
    session_->window().mdiArea()->setActiveSubWindow(w);
    Press(w->image(), Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
  }

  // With [KETTO_HYO] Flags character 9 on, the card's Shift+F3 opens the
  // nine-generation table in card mode: its buttons, items and keys, a
  // runner step back, the sire made the subject and back, then F12.
  void WalkPedigreeTableX(TMden* card) {
    TVLM& v = session_->vlm();
    v.KettoHyo.Flags.SetOn(9, true);
    card->card().currentRow = 1;
    card->card().FunctionKeyPressed(23);
    test::Settle(session_->window());
    v.KettoHyo.Flags.SetOn(9, false);
    ASSERT_EQ(Windows<TfmKHyoX>().size(), 1u) << LastMessage();
    TfmKHyoX* w = Windows<TfmKHyoX>()[0];
    CheckWindow(w, "the nine-generation pedigree table");
    const QPointer<TfmKHyoX> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      const KettoXOptions& o = w->options();
      return w->windowTitle().toStdString() + "/" + std::to_string(o.mode) +
             std::to_string(o.DisplayByte()) + std::to_string(o.useBackColor) +
             std::to_string(o.malesOnly) + std::to_string(o.keepBounds) + std::to_string(o.large) +
             std::to_string(w->table().highlightIndex) + std::to_string(w->table().sortColumn);
    };
    session_->window().mdiArea()->setActiveSubWindow(w);
    closer_.Start();
    PressGuideKeys(w->image(), state);
    ExpectEveryItemActs(w->widget(), {}, state);
    closer_.Stop();
    ASSERT_FALSE(alive.isNull());
    // The items opened virtual matings and five-generation tables.
    for (TfmKHyo* other : Windows<TfmKHyo>()) other->close();
    for (TfmKHyoX* other : Windows<TfmKHyoX>()) {
      if (other != w) other->close();
    }
    test::Settle(session_->window());
    session_->window().mdiArea()->setActiveSubWindow(w);
    // F8: "クロス馬リスト(HTML形式)" asks for its file (closed unanswered).
    Press(w->image(), Qt::Key_F8);
    auto* output = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(output, nullptr);
    QAction* crossPage = output->findChild<QAction*>(QStringLiteral("pmCrossHtml"));
    ASSERT_NE(crossPage, nullptr);
    const qsizetype chosen = closer_.titles.size();
    closer_.Start();
    output->close();
    crossPage->trigger();
    test::Settle(session_->window());
    closer_.Stop();
    EXPECT_GT(closer_.titles.size(), chosen);
    session_->window().mdiArea()->setActiveSubWindow(w);
    // Card mode: Shift+PageUp steps back a runner.
    KettoRunners& runners = w->cardPanel()->runners();
    ASSERT_TRUE(runners.Active());
    if (runners.CanGoBack()) {
      const int n = runners.n();
      Press(w->image(), Qt::Key_PageUp, Qt::ShiftModifier);
      EXPECT_EQ(runners.n(), n - 1);
    }
    // The sire made the subject by his second line, and back.
    if (IsKnown(w->table().slot(1))) {
      const std::string first = w->windowTitle().toStdString();
      const std::string sire = w->table().slot(1).hanshokuNo;
      QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w->line2Label(1), &click);
      test::Settle(session_->window());
      EXPECT_EQ(w->table().slot(0).hanshokuNo, sire);
      ASSERT_TRUE(w->button("spbBack")->isEnabled());
      w->button("spbBack")->click();
      EXPECT_EQ(w->windowTitle().toStdString(), first);
    }
    Press(w->image(), Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
  }

  // ==== The simple editor and the CSV viewer from the card ====
  // With the built-in editor on, "コースメモを開く(&C)" opens the course memo
  // in "簡易エディタ", where Shift+F12 stores it; in developer mode "馬コメント"
  // of "全頭一括してコメントを入力または読み込む" shows the runners in
  // "CSVデータ読込", whose "表示2" lists them under their labels.
  void WalkCardTextTools(TMden* card) {
    TVLM& v = session_->vlm();
    v.MainWindow.WindowFlag.SetOn(35, true);
    card->findChild<QAction*>(QStringLiteral("mmCourseMemo"))->trigger();
    test::Settle(session_->window());
    SimpleEditorWindow* editor = nullptr;
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (auto* e = qobject_cast<SimpleEditorWindow*>(sub)) editor = e;
    }
    ASSERT_NE(editor, nullptr) << LastMessage();
    CheckWindow(editor, "the simple editor");
    const std::string file = editor->fileName();
    editor->editor()->insertPlainText(Q(u8"walk"));
    Press(editor->editor(), Qt::Key_F12, Qt::ShiftModifier);
    test::Settle(session_->window());
    EXPECT_NE(test::ReadAll(SjisToPath(file)).find("walk\r\n"), std::string::npos);
    v.MainWindow.WindowFlag.SetOn(35, false);

    const bool developer = v.DeveloperMode;
    v.DeveloperMode = true;
    QString dump;
    int rows = 0;
    test::AnswerModal<CsvViewDialog>([&](CsvViewDialog* d) {
      CheckWindow(d, "the CSV viewer");
      rows = d->grid()->model()->rowCount();
      test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* dd) {
        dump = dd->view()->toPlainText();
        dd->reject();
      });
      d->findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
      d->accept();
    });
    card->findChild<QAction*>(QStringLiteral("mmEntAllComm10"))->trigger();
    v.DeveloperMode = developer;
    EXPECT_EQ(rows, card->card().runnerCount + 1);
    EXPECT_TRUE(dump.startsWith(Q(u8"◆ 1件目【"))) << dump.left(40).toStdString();
  }

  void WalkNameSearch(TMden* card) {
    for (TDuma* other : Windows<TDuma>()) other->CloseWindow();
    test::Settle(session_->window());
    card->card().currentRow = 1;
    ASSERT_TRUE(OpenCardLink(card->card(), CardLink::kTrainerHorses)) << LastMessage();
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TDuma>().size(), 1u);
    TDuma* w = Windows<TDuma>()[0];
    CheckWindow(w, "the horse-name search");
    ASSERT_GT(w->search().count(), 0);
    if (pictures_) Screenshot(w, "horse-name-search");
    session_->window().mdiArea()->setActiveSubWindow(w);
    w->grid()->setFocus();
    // Rows, sort, searches, ages, scale, stripes and the focus.
    const auto state = [w] {
      return w->statusPanel(0)->text().toStdString() + w->statusPanel(1)->text().toStdString() +
             "/" + std::to_string(w->searchRuns()) + "/" + std::to_string(w->ageLowBox()->value()) +
             "-" + std::to_string(w->ageHighBox()->value()) + "/" + std::to_string(w->percent()) +
             std::to_string(w->cells().stripes) + "/" +
             std::to_string(reinterpret_cast<uintptr_t>(QApplication::focusWidget()));
    };
    closer_.Start();
    for (int n = 2; n <= 11; ++n) {
      if (session_->vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, n).empty()) continue;
      if (n == 11 && w->search().count() < 2) continue;  // one horse: nothing to sort
      const QList<QMdiSubWindow*> before = session_->window().mdiArea()->subWindowList();
      PressFunctionKey(w->grid(), n, false, [&, was = state()] { return state() != was; });
      for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
        if (!before.contains(sub)) sub->close();
      }
      test::Settle(session_->window(), 5);
      ASSERT_EQ(Windows<TDuma>().size(), 1u) << "F" << n << " closed the horse-name search";
      session_->window().mdiArea()->setActiveSubWindow(w);
      w->grid()->setFocus();
    }
    // The items and buttons, each on a list of two horses or more, the
    // focus in the grid and a horse's name on the clipboard (which
    // "クリップボードからリストの読み込み" searches). The deletions by a
    // condition may find no horse to delete; the core's tests check them.
    const std::string name(TrimBlanks(w->search().Rows[0].entry.UXName.view()));
    ExpectEveryItemActs(w->widget(),
                        {QStringLiteral("spbClose"), QStringLiteral("mmDelDel"),
                         QStringLiteral("N8"), QStringLiteral("N9"), QStringLiteral("N17")},
                        state, nullptr, [w, name] {
                          if (w->search().count() < 2) {
                            w->SelectTab(1);  // the trainer's horses again
                            w->Scan();
                          }
                          w->grid()->setFocus();
                          CopyToClipboard(name);
                        });
    closer_.Stop();
    // What the items opened closed again (the virtual race card maker asks).
    messenger_.set_fallback(Answer::kYes);
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (qobject_cast<TDuma*>(sub) == nullptr && qobject_cast<TMden*>(sub->widget()) == nullptr &&
          qobject_cast<DdenWindow*>(sub->widget()) == nullptr &&
          qobject_cast<TfmDods*>(sub->widget()) == nullptr &&
          qobject_cast<TfmSuma*>(sub) == nullptr) {
        sub->close();
      }
    }
    test::Settle(session_->window());
    messenger_.set_fallback(Answer::kNo);
    ASSERT_EQ(Windows<TDuma>().size(), 1u);
    session_->window().mdiArea()->setActiveSubWindow(w);
    const QPointer<TDuma> alive = w;
    Press(w->grid()->isVisible() ? static_cast<QWidget*>(w->grid()) : w->emptyText(), Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
  }

  // "対戦馬一覧" (F7) of the card's horse: its grid, F8's output menu, and
  // Escape closes it.
  void WalkOpponentList(TfmDUMA* horse) {
    horse->screen().FunctionKeyPressed(7);
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmLuma>().size(), 1u) << LastMessage();
    TfmLuma* w = Windows<TfmLuma>()[0];
    CheckWindow(w, "the opponent list");
    if (pictures_) Screenshot(w, "opponent-list");
    w->FunctionKeyPressed(8);
    EXPECT_TRUE(w->outputs()->isVisible());
    w->outputs()->hide();
    const QPointer<TfmLuma> alive = w;
    Press(w->grid()->isVisible() ? static_cast<QWidget*>(w->grid()) : w->emptyLabel(),
          Qt::Key_Escape);
    test::Settle(session_->window());
    EXPECT_TRUE(alive.isNull());
    horse->ShowWindow();
  }

  void WalkHorseData(TMden* card) {
    ASSERT_TRUE(card->card().OpenUmaData(1));
    test::Settle(session_->window());
    const std::vector<TfmDUMA*> horses = Windows<TfmDUMA>();
    ASSERT_EQ(horses.size(), 1u) << LastMessage();
    TfmDUMA* w = horses[0];
    CheckWindow(w->parentWidget(), "the horse data window");
    EXPECT_TRUE(w->screen().CardMode());
    EXPECT_TRUE(w->header()->isVisibleTo(w));
    // The header whole in its sideways scroll area, the card runner's row
    // above the scroll bar.
    if (auto* area = w->findChild<QScrollArea*>(QStringLiteral("scUD")); area != nullptr) {
      const QLabel* row = w->header()->label("lbUNo");
      EXPECT_LE(row->mapTo(area->viewport(), QPoint(0, row->height())).y(),
                area->viewport()->height())
          << "the card runner's row of the horse data header is cut";
    } else {
      ADD_FAILURE() << "the horse data header has no scroll area";
    }
    if (pictures_) Screenshot(w->parentWidget(), "horse-data");
    const std::string title = w->screen().Caption();
    int shown = w->shownCount();
    const auto changed = [&] {
      const bool c = w->shownCount() != shown;
      shown = w->shownCount();
      return c;
    };
    closer_.Start();
    for (bool shift : {false, true}) {
      for (int n = 2; n <= (shift ? 12 : 11); ++n) {
        // Keys without a label have no command here.
        if (w->screen().FunctionKeyLabels()[static_cast<size_t>(shift ? n + 11 : n - 1)].empty())
          continue;
        const QList<QMdiSubWindow*> before = session_->window().mdiArea()->subWindowList();
        PressFunctionKey(w, n, shift, changed);
        // What the key opened (the odds of the horse, ...) closed again, the
        // horse data in front.
        for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
          if (!before.contains(sub)) sub->close();
        }
        test::Settle(session_->window(), 5);
        w->ShowWindow();
        ASSERT_EQ(Windows<TfmDUMA>().size(), 1u) << "F" << n << " closed the horse data";
      }
    }
    closer_.Stop();
    WalkOpponentList(w);
    WalkHorseDataGrid(w);
    const int tab = w->screen().Tab();
    Press(w, Qt::Key_Space);
    EXPECT_EQ(w->screen().Tab(), (tab + 1) % w->tabs()->count());
    Press(w, Qt::Key_PageDown);
    EXPECT_EQ(card->card().currentRow, 2);
    EXPECT_NE(w->screen().Caption(), title);
    Press(w, Qt::Key_Escape);
    test::Settle(session_->window());
    EXPECT_TRUE(Windows<TfmDUMA>().empty());
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (qobject_cast<TMden*>(sub->widget()) == nullptr &&
          qobject_cast<DdenWindow*>(sub->widget()) == nullptr) {
        sub->close();
      }
    }
    test::Settle(session_->window());
    card->card().currentRow = 1;
  }

  // ---- The horse data window's screen image (F8) ----
  // F8 on the first runner: "★画面イメージCSV" writes the grid through the
  // file chooser; a setting item keeps the pop-up open and its check.
  void WalkHorseDataImage(TMden* card) {
    ASSERT_TRUE(card->card().OpenUmaData(1));
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmDUMA>().size(), 1u) << LastMessage();
    TfmDUMA* w = Windows<TfmDUMA>()[0];
    w->screen().tcUDChange(0);
    Press(w, Qt::Key_F8);
    QMenu* menu = w->outputMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    QAction* csv = menu->findChild<QAction*>(QStringLiteral("pmImageOutCsv"));
    QAction* titles = menu->findChild<QAction*>(QStringLiteral("pmUdCsvOutTitle"));
    ASSERT_NE(csv, nullptr);
    ASSERT_NE(titles, nullptr);
    EXPECT_TRUE(csv->isEnabled());
    EXPECT_TRUE(titles->isChecked());
    const fs::path written = dir_ / "horse_image.csv";
    fs::remove(written);
    test::AnswerModal<FileChooserDialog>([&written](FileChooserDialog* d) {
      d->nameEdit()->setText(QString::fromStdString(written.string()));
      d->accept();
    });
    menu->close();
    csv->trigger();
    test::Settle(session_->window());
    ASSERT_TRUE(fs::exists(written)) << LastMessage();
    EXPECT_GT(fs::file_size(written), 10u);
    Press(w, Qt::Key_Escape);
    test::Settle(session_->window());
    EXPECT_TRUE(Windows<TfmDUMA>().empty());
    card->card().currentRow = 1;
  }
  // ---- end of the screen image ----

  // ---- The horse data window's outside commands ----
  // The stored horse of the first runner ("同馬最新"): "編集(&E)" shows and
  // toggles its bookmark, "検索(&S)" offers this week's entries, which
  // Shift+F5 searches with one message (the question answered No).
  void WalkHorseDataOutside(TMden* card) {
    ASSERT_TRUE(card->card().OpenUmaData(1));
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmDUMA>().size(), 1u) << LastMessage();
    Windows<TfmDUMA>()[0]->header()->button("spbLatest")->click();
    test::Settle(session_->window());
    TfmDUMA* w = nullptr;
    for (TfmDUMA* d : Windows<TfmDUMA>()) {
      if (!d->screen().CardMode()) w = d;
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    const std::string key = w->screen().Horse().OUIndex.UXCode.str();
    QMenu* edit = w->outsideMenus()->editMenu();
    QAction* bookmark = edit->findChild<QAction*>(QStringLiteral("mmBookMark"));
    ASSERT_NE(bookmark, nullptr);
    const bool was = FindBookMark(2, key) >= 0;
    emit edit->aboutToShow();
    EXPECT_EQ(bookmark->isChecked(), was);
    bookmark->trigger();
    EXPECT_NE(FindBookMark(2, key) >= 0, was);
    bookmark->trigger();
    EXPECT_EQ(FindBookMark(2, key) >= 0, was);
    QMenu* scan = w->outsideMenus()->scanMenu();
    emit scan->aboutToShow();
    const bool week = w->screen().Header().commands.weekRace;
    EXPECT_EQ(scan->findChild<QAction*>(QStringLiteral("mmThisWeek"))->isVisible(), week);
    const QList<QMdiSubWindow*> before = session_->window().mdiArea()->subWindowList();
    if (week) {
      const size_t said = messenger_.texts().size();
      w->ShowWindow();
      Press(w, Qt::Key_F5, Qt::ShiftModifier);
      test::Settle(session_->window());
      EXPECT_EQ(messenger_.texts().size(), said + 1);
    }
    // A race-day menu the answer opened goes again.
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (!before.contains(sub)) sub->close();
    }
    for (TfmDUMA* d : Windows<TfmDUMA>()) d->window()->close();
    test::Settle(session_->window());
    card->card().currentRow = 1;
  }
  // ---- end of the outside commands ----

  // ---- the horse data window's marks, check horse and comments ----
  // Runner 1: mark 1 set from its panel and cleared, the horse made a check
  // horse with "ﾁｪｯｸ馬" and taken off again, F2 and the forecast comment.
  void WalkHorseDataUserData(TMden* card) {
    ASSERT_TRUE(card->card().OpenUmaData(1));
    test::Settle(session_->window());
    const O_UD& runner = card->card().runners[0];
    TfmDUMA* w = nullptr;
    for (TfmDUMA* d : Windows<TfmDUMA>()) {
      if (d->screen().CardMode() && &d->screen().Horse() == &runner) w = d;
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    UmaUserPanels* user = w->userPanels();
    const std::string raceKey = card->card().raceKey + StrFormat("%2.2d", runner.OUUmaban);
    ASSERT_TRUE(user->markPanel(1)->isVisibleTo(w));
    user->markPanel(1)->click();
    auto* menu = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
    ASSERT_NE(menu, nullptr);
    auto* first = menu->findChild<QToolButton*>(QStringLiteral("pmUMarkS0"));
    ASSERT_NE(first, nullptr);
    first->click();
    test::Settle(session_->window());
    EXPECT_EQ(GetUmaMark(raceKey, 1), GetUmaMarkChars(1).substr(0, 2));
    menu = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
    for (QAction* a : menu->actions()) {
      if (a->data().toInt() == -2 && !a->isSeparator()) a->trigger();
    }
    EXPECT_EQ(GetUmaMark(raceKey, 1), "  ");
    const std::string key = runner.OUIndex.UXCode.str();
    const bool listed = CheckHorses().FindCheckHorse(key) >= 0;
    user->checkButton()->click();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    user->checkMenu()->findChild<QAction*>(QStringLiteral("pmEntryCUma0"))->trigger();
    EXPECT_GE(CheckHorses().FindCheckHorse(key), 0);
    EXPECT_EQ(user->checkButton()->text(), Q(u8"ﾁｪｯｸ馬"));
    if (!listed) {
      user->checkMenu()->findChild<QAction*>(QStringLiteral("pmDelCUma"))->trigger();
      EXPECT_LT(CheckHorses().FindCheckHorse(key), 0);
      EXPECT_EQ(user->checkButton()->text(), Q(u8"ﾁｪｯｸ馬OFF"));
    }
    closer_.Start();
    const qsizetype dialogs = closer_.titles.size();
    w->ShowWindow();
    Press(w, Qt::Key_F2);
    test::Settle(session_->window());
    EXPECT_GT(closer_.titles.size(), dialogs) << "F2 opened no comment editor";
    w->screen().spbEditYoCommClick();
    test::Settle(session_->window());
    closer_.Stop();
    for (TfmDUMA* d : Windows<TfmDUMA>()) d->window()->close();
    test::Settle(session_->window());
    card->card().currentRow = 1;
  }
  // ---- end of the marks, check horse and comments ----

  // ---- the horse data window's tool bar and header menus ----
  // Runner 1: mark 1 stands right after "他馬"; the link menu's memo item
  // carries the horse's name; "ﾁｪｯｸ馬" pops up its painted type items.
  void WalkHorseDataHeaderMenus(TMden* card) {
    ASSERT_TRUE(card->card().OpenUmaData(1));
    test::Settle(session_->window());
    const O_UD& runner = card->card().runners[0];
    TfmDUMA* w = nullptr;
    for (TfmDUMA* d : Windows<TfmDUMA>()) {
      if (d->screen().CardMode() && &d->screen().Horse() == &runner) w = d;
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    QToolButton* other = w->header()->button("spbOther");
    QToolButton* mark1 = w->userPanels()->markPanel(1);
    ASSERT_TRUE(other->isVisibleTo(w));
    ASSERT_TRUE(mark1->isVisibleTo(w));
    EXPECT_GT(mark1->mapTo(w, QPoint(0, 0)).x(), other->mapTo(w, QPoint(0, 0)).x());
    QAction* memo = w->findChild<QAction*>(QStringLiteral("mmExtraText"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->text().endsWith(Q(u8"のメモファイルを開く")));
    EXPECT_TRUE(memo->text().startsWith(ToQString(TrimBlanks(runner.OUIndex.UXName.view()))));
    w->userPanels()->checkButton()->click();
    test::Settle(session_->window());
    QMenu* types = w->userPanels()->checkMenu();
    EXPECT_TRUE(types->isVisible());
    types->close();
    for (TfmDUMA* d : Windows<TfmDUMA>()) d->window()->close();
    test::Settle(session_->window());
    card->card().currentRow = 1;
  }
  // ---- end of the tool bar and header menus ----

  // ---- The horse data window's frame ----
  // Its first runner's horse data: "タブを上部に表示する" on and off, the
  // header's splitter dragged up and down again, the enlargement (the tool
  // bar grows) on and off, "日付・開催欄を固定する" with a fixed title widened.
  void WalkHorseDataFrame(TMden* card) {
    const std::vector<TfmDUMA*> before = Windows<TfmDUMA>();
    ASSERT_TRUE(card->card().OpenUmaData(1));
    test::Settle(session_->window());
    TfmDUMA* w = nullptr;
    for (TfmDUMA* d : Windows<TfmDUMA>()) {
      if (std::find(before.begin(), before.end(), d) == before.end()) w = d;
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    const auto item = [&](const char8_t* caption) -> QAction* {
      for (QAction* a : w->settingsMenu()->actions()) {
        if (a->text() == Q(caption)) return a;
      }
      return nullptr;
    };
    for (const char8_t* caption :
         {u8"タブを上部に表示する", u8"この画面の表以外の文字等をを拡大する",
          u8"日付・開催欄を固定する"}) {
      QAction* a = item(caption);
      ASSERT_NE(a, nullptr) << FromQString(Q(caption));
      a->trigger();
      test::Settle(session_->window());
      if (w->grid()->isVisible() && w->fixedColumns() > 0) {
        auto* fixed = w->grid()->findChild<QTableView*>(QStringLiteral("frozenColumns"));
        ASSERT_NE(fixed, nullptr);
        const int wide = w->grid()->columnWidth(0) + 10;
        fixed->horizontalHeader()->resizeSection(0, wide);
        EXPECT_EQ(w->grid()->columnWidth(0), wide);
      }
      // Enlarged, the header's labels need more than the window's width.
      if (!w->screen().Flag(uma_flag::kLarge))
        CheckWindow(w->parentWidget(), "the horse data window's frame");
      a->trigger();
      test::Settle(session_->window());
    }
    if (w->headerSplitter()->isVisible()) {
      const int high = w->header()->height();
      w->headerSplitter()->onDrag(-40);
      test::Settle(session_->window());
      EXPECT_LE(w->header()->height(), high);
      w->headerSplitter()->onDrag(100000);
      test::Settle(session_->window());
    }
    w->CloseWindow();
    test::Settle(session_->window());
    EXPECT_EQ(Windows<TfmDUMA>().size(), before.size());
  }
  // ---- end of the horse data window's frame ----

  // The past-run grid: a double click on the newest run's race name opens
  // that race's result, which closes again.
  void WalkHorseDataGrid(TfmDUMA* w) {
    QTableWidget* grid = w->grid();
    if (grid->rowCount() == 0) return;
    int raceColumn = -1;
    for (int c = 0; c < grid->columnCount(); ++c) {
      if (grid->horizontalHeaderItem(c)->text() == Q(u8"レース名")) raceColumn = c;
    }
    ASSERT_GE(raceColumn, 0) << "the horse data grid without its race names";
    const std::vector<TfmDsei*> before = Windows<TfmDsei>();
    grid->setCurrentCell(0, raceColumn);
    emit grid->cellDoubleClicked(0, raceColumn);
    test::Settle(session_->window());
    for (TfmDsei* r : Windows<TfmDsei>()) {
      if (std::find(before.begin(), before.end(), r) != before.end()) continue;
      CheckWindow(r->parentWidget(), "the result of a horse's run");
      r->parentWidget()->close();
    }
    test::Settle(session_->window());
    w->ShowWindow();
  }

  // Pixels of the first column's cell of grid row `row` that `is` picks.
  static int FirstCellPixels(QTableWidget* grid, const QImage& image, int row,
                             const std::function<bool(QRgb)>& is) {
    const QRect cell =
        grid->visualRect(grid->model()->index(row, 0)).translated(grid->viewport()->pos());
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom() && y < image.height(); ++y) {
      for (int x = cell.left(); x <= cell.right() && x < image.width(); ++x)
        n += is(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
  }

  // The display limit on a runner with turf and dirt runs before its race
  // (none before the sample's first day: there the first runner, and the
  // panel only): Shift+F10 shows the panel with its button down, "芝" greys
  // the dirt runs, a second Shift+F10 hides the panel and every row is black
  // again.
  void WalkHorseDataLimit(TMden* card) {
    const auto surfaces = [&](const O_UD& runner, std::vector<int>* kinds) {
      O_UD copy = runner;
      session_->vlm().LoadUmaRuns(copy);
      bool turf = false, dirt = false;
      for (const OS_UD& r : copy.OURuns) {
        if (r.OSStatus == kRunEnd) break;
        const int f = r.OSStatus >= 1 && r.OSStatus <= 3 ? r.OSCourseFlags & 0x83 : -1;
        if (kinds != nullptr) kinds->push_back(f);
        turf = turf || f == 0;
        dirt = dirt || f == kCourseDirt;
      }
      return turf && dirt;
    };
    int n = 0;
    for (int i = 1; i <= card->card().runnerCount && n == 0; ++i) {
      if (surfaces(card->card().runners[static_cast<size_t>(i - 1)], nullptr)) n = i;
    }
    limitWalked_ = limitWalked_ || n > 0;
    ASSERT_TRUE(card->card().OpenUmaData(std::max(n, 1)));
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmDUMA>().size(), 1u) << LastMessage();
    TfmDUMA* w = Windows<TfmDUMA>()[0];
    UmaDataScreen& s = w->screen();
    s.tcUDChange(0);
    if (s.GenteiOn()) s.mmGenteiClick(false);
    QWidget* panel = w->findChild<QWidget*>(QStringLiteral("plGentei"));
    auto* button = w->findChild<QToolButton*>(QStringLiteral("spbGentei"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(panel->isVisible());
    Press(w, Qt::Key_F10, Qt::ShiftModifier);
    test::Settle(session_->window(), 5);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(button->isChecked());
    CheckWindow(w->parentWidget(), "the horse data window with its display limit");
    if (n == 0) {
      s.mmGenteiClick(false);
      Press(w, Qt::Key_Escape);
      test::Settle(session_->window());
      return;
    }
    w->findChild<QToolButton*>(QStringLiteral("spbT"))->click();
    test::Settle(session_->window(), 5);
    std::vector<int> kinds;
    surfaces(s.Horse(), &kinds);
    QTableWidget* grid = w->grid();
    const auto rowsShown = [&](bool limited) {
      const QImage image = grid->grab().toImage();
      int greyed = 0, black = 0;
      for (int row = 0; row < grid->rowCount() && row < static_cast<int>(kinds.size()); ++row) {
        const int y = grid->rowViewportPosition(row);
        if (y < 0 || y + grid->rowHeight(row) > grid->viewport()->height() ||
            kinds[static_cast<size_t>(row)] < 0) {
          continue;
        }
        // Silver text has pixels of its very colour; black text, smoothed,
        // has near-black ones, which no silver text has.
        const int silver =
            FirstCellPixels(grid, image, row, [](QRgb c) { return (c & 0xFFFFFF) == 0xC0C0C0; });
        const int dark = FirstCellPixels(grid, image, row, [](QRgb c) {
          return qRed(c) < 0x40 && qGreen(c) < 0x40 && qBlue(c) < 0x40;
        });
        const bool grey = limited && kinds[static_cast<size_t>(row)] == kCourseDirt;
        if (grey) {
          EXPECT_GT(silver, 0) << "row " << row;
          EXPECT_EQ(dark, 0) << "row " << row;
          ++greyed;
        } else if (!limited || kinds[static_cast<size_t>(row)] == 0) {
          EXPECT_GT(dark, 0) << "row " << row;
          EXPECT_EQ(silver, 0) << "row " << row;
          ++black;
        }
      }
      return std::pair(greyed, black);
    };
    // The first dirt run in view.
    const auto dirt = std::find(kinds.begin(), kinds.end(), static_cast<int>(kCourseDirt));
    ASSERT_NE(dirt, kinds.end());
    grid->scrollTo(grid->model()->index(static_cast<int>(dirt - kinds.begin()), 0));
    test::Settle(session_->window(), 5);
    const auto [greyed, black] = rowsShown(true);
    EXPECT_GT(greyed, 0);
    Press(w, Qt::Key_F10, Qt::ShiftModifier);
    test::Settle(session_->window(), 5);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(button->isChecked());
    const auto [after, blackAfter] = rowsShown(false);
    EXPECT_EQ(after, 0);
    EXPECT_GE(blackAfter, black + greyed);
    WalkHorseDataCounts(w);
    Press(w, Qt::Key_Escape);
    test::Settle(session_->window());
    EXPECT_TRUE(Windows<TfmDUMA>().empty());
  }

  // The count tabs "度数1" to "度数3" of a runner with runs: each shows its
  // grid in place of the runs, its buttons act ("芝", "ダ", "全" count again).
  void WalkHorseDataCounts(TfmDUMA* w) {
    UmaDataScreen& s = w->screen();
    const int tab = s.Tab();
    for (int t = kUmaFirstDosuTab; t <= kUmaLastDosuTab; ++t) {
      w->tabs()->setCurrentIndex(t);
      test::Settle(session_->window(), 5);
      EXPECT_TRUE(w->dosuPanel()->isVisible()) << t;
      EXPECT_FALSE(w->grid()->isVisible()) << t;
      EXPECT_EQ(w->dosuPanel()->surfaceBar()->isVisible(), t > kUmaFirstDosuTab) << t;
      EXPECT_EQ(w->dosuPanel()->grid()->rowCount(), s.DosuRows());
      CheckWindow(w->parentWidget(), "the horse data window's count tab");
      for (const char* name : {"spbDosu6", "spbTanRate", "spbFukuRate", "spbDosuT", "spbDosuD",
                               "spbDosu4", "spbRenRate", "spbDosuA"}) {
        auto* b = w->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        const int counted = s.DosuCountRuns();
        if (!b->isVisible()) continue;
        b->click();
        EXPECT_TRUE(b->isChecked()) << name;
        EXPECT_EQ(s.DosuCountRuns() > counted,
                  QString::fromLatin1(name).startsWith(QStringLiteral("spbDosu")) &&
                      name[7] != '4' && name[7] != '6')
            << name;
      }
    }
    dosuWalked_ = true;
    w->tabs()->setCurrentIndex(tab);
    test::Settle(session_->window(), 5);
    EXPECT_TRUE(w->grid()->isVisible());
  }

  // The owner and breeder windows of the card's first runner: every item
  // and button of each, then "閉じる".
  // The data holds no hill-training runs: three mornings of them for each
  // runner of the card before its race, for the list Shift+F6 opens.
  static void StoreHillTrainingOfCard(const RaceCard& card) {
    std::vector<test::HanroRun> runs;
    std::string day = "20" + card.header.Date6();
    for (int d = 0; d < 3; ++d) {
      day = PrevDayYyyymmdd(day);
      int n = 0;
      for (const O_UD& r : card.runners) {
        if (r.OUIndex.UXCode.size() != 8) continue;
        test::HanroRun run;
        run.centre = n % 2;
        run.date = day;
        run.time = StrFormat("%2.2d%2.2d", 6 + n / 6, n % 6 * 10);
        run.key = r.OUIndex.UXCode.str();
        run.l1 = 118 + (n * 7 + d * 3) % 30;
        run.l2 = run.l1 + 4;
        run.l3 = run.l2 + 6;
        run.l4 = run.l3 + 8;
        run.t2 = run.l1 + run.l2;
        run.t3 = run.t2 + run.l3;
        run.t4 = run.t3 + run.l4;
        runs.push_back(run);
        ++n;
      }
    }
    if (!runs.empty()) test::StoreHanroRuns(runs);
  }

  // ---- The hill-training list of the card's runners ----
  // Shift+F6 on the card opened it with its runner guide; the next runner,
  // "全馬" and "出力" act, F12 closes it.
  // The card analysis of the day: its runners in the grid, Space through
  // the tabs back to the first, F2 to the summary view and Esc back,
  // Shift+F10 for the previous runs, the ★ tab's item dialog and the sum of
  // work 1 and work 2.
  void WalkCardAnalysis(TfmAden* w) {
    CheckWindow(w, "the card analysis");
    EXPECT_GT(w->core().RunnerCount(), 0);
    EXPECT_EQ(w->grid()->model()->rowCount(), w->core().RowCount());
    if (pictures_) Screenshot(w, "card-analysis");
    const int tab = w->tabs()->currentIndex();
    for (int i = 0; i < w->tabs()->count(); ++i) Press(w->grid(), Qt::Key_Space);
    EXPECT_EQ(w->tabs()->currentIndex(), tab);
    // Every fixed entry of "抽出(&S)" extracts (or says what it needs
    // first) and 解除 brings every runner back.
    QAction* select = w->findChild<QAction*>(QStringLiteral("mmSelect"));
    ASSERT_NE(select, nullptr);
    int entries = 0;
    std::vector<QMenu*> menus = {select->menu()};
    while (!menus.empty()) {
      QMenu* m = menus.back();
      menus.pop_back();
      for (QAction* a : m->actions()) {
        if (a->menu() != nullptr) menus.push_back(a->menu());
        if (a->data().toInt() <= 0) continue;
        const size_t said = messenger_.texts().size();
        a->trigger();
        EXPECT_TRUE(w->core().SelCode == a->data().toInt() || messenger_.texts().size() > said)
            << a->text().toStdString();
        ++entries;
      }
    }
    EXPECT_GT(entries, 100);
    Press(w->grid(), Qt::Key_F3);
    EXPECT_EQ(w->core().RowCount(), w->core().RunnerCount());
    // A press on every title of "基本" sorts by its item.
    w->tabs()->setCurrentIndex(0);
    for (QTableView* g : {w->fixedGrid(), w->grid()}) {
      QHeaderView* h = g->horizontalHeader();
      for (int c = 0; c < g->model()->columnCount(); ++c) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(h->sectionViewportPosition(c) + 2, 4));
        EXPECT_GE(w->core().SortItem, 0) << c;
      }
    }
    // F2: the count summary of the jockeys, every runner in one group.
    Press(w->grid(), Qt::Key_F2);
    EXPECT_TRUE(w->SummaryView());
    int counted = 0;
    for (const TADenSum& g : w->summary().Sums) counted += g.Count;
    EXPECT_EQ(counted, w->core().RunnerCount());
    if (pictures_) Screenshot(w, "card-analysis-summary");
    Press(w->grid(), Qt::Key_Escape);
    EXPECT_FALSE(w->SummaryView());
    // The list view "一覧" of the summary: a double click extracts a group.
    Press(w->grid(), Qt::Key_F2);
    w->findChild<QToolButton*>(QStringLiteral("spbList"))->click();
    QListView* sums = w->summaryList();
    ASSERT_GT(sums->model()->rowCount(), 0);
    const QPoint first = sums->visualRect(sums->model()->index(0, 0)).center();
    QTest::mouseClick(sums->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseDClick(sums->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_FALSE(w->SummaryView());
    EXPECT_EQ(w->core().SelCode, 1);
    Press(w->grid(), Qt::Key_F3);
    // Shift+F10 reads the runners' previous runs.
    Press(w->grid(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(w->core().ZenLoaded);
    // F10 reads the day's stored odds and results; Shift+F5 adds the
    // week's other meeting days.
    Press(w->grid(), Qt::Key_F10);
    EXPECT_TRUE(w->core().OddsLoaded);
    const int day = w->core().RunnerCount();
    Press(w->grid(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_GE(w->core().RunnerCount(), day);
    EXPECT_EQ(w->grid()->model()->rowCount(), w->core().RunnerCount());
    // Shift+F8 > "★一覧・画面イメージHTML形式": the whole list to a file.
    const fs::path image = dir_ / "aden-image.html";
    test::AnswerModal<FileChooserDialog>([image](FileChooserDialog* d) {
      d->nameEdit()->setText(QString::fromStdString(image.string()));
      d->accept();
    });
    w->findChild<QAction*>(QStringLiteral("MenuItem12"))->trigger();
    test::Settle(session_->window());
    EXPECT_NE(test::ReadAll(image).find("</TABLE>"), std::string::npos);
    // F8 > "馬名+騎手名+調教師名" and "出馬表分析CSV形式出力": a line per shown runner.
    for (const char* item : {"pmTextOut2", "mnCsvOut"}) {
      const fs::path list = dir_ / (std::string("aden-") + item + ".txt");
      test::AnswerModal<FileChooserDialog>([list](FileChooserDialog* d) {
        d->nameEdit()->setText(QString::fromStdString(list.string()));
        d->accept();
      });
      w->findChild<QAction*>(QString::fromLatin1(item))->trigger();
      test::Settle(session_->window());
      const std::string text = test::ReadAll(list);
      EXPECT_GE(std::count(text.begin(), text.end(), '\n'), w->core().RowCount()) << item;
    }
    // "★項目設定" on ★１ opens the item selection (the closer cancels it).
    w->tabs()->setCurrentIndex(6);
    const qsizetype dialogs = closer_.titles.size();
    ExpectActs("the card analysis's ★項目設定",
               [w] { w->findChild<QToolButton*>(QStringLiteral("spbSetDispItem"))->click(); }, {});
    ASSERT_GT(closer_.titles.size(), dialogs);
    EXPECT_EQ(closer_.titles.back(), Q(u8"項目選択画面"));
    w->tabs()->setCurrentIndex(tab);
    // The sum of work 1 and work 2 of the first runner in work 3.
    std::array<std::string, 4>& work = w->core().Runners[0].Work;
    work[0] = "12";
    work[1] = "3.5";
    ExpectActs(
        "the card analysis's ワーク１ ＋ ワーク２  →  ワーク３",
        [w] { w->findChild<QAction*>(QStringLiteral("mmCalcWork0"))->trigger(); },
        [&work] { return work[2] == "15.5"; });
    // A double click on a cell of every column of "基本" opens what lies
    // behind it (or says why not); what it opens is closed again.
    w->tabs()->setCurrentIndex(0);
    test::Settle(session_->window(), 5);
    QMdiArea* area = session_->window().mdiArea();
    for (QTableView* g : {w->fixedGrid(), w->grid()}) {
      for (int c = 0; c < g->model()->columnCount(); ++c) {
        const QList<QMdiSubWindow*> before = area->subWindowList();
        g->scrollTo(g->model()->index(0, c));
        const QRect cell = g->visualRect(g->model()->index(0, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        test::Settle(session_->window(), 5);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        CloseNewRaceSearches(before, w, "the card analysis's double click");
        for (QMdiSubWindow* sub : area->subWindowList()) {
          if (!before.contains(sub)) sub->close();
        }
        test::Settle(session_->window(), 5);
        area->setActiveSubWindow(w);
      }
    }
    w->tabs()->setCurrentIndex(tab);
    // "クリップボードからリストの読み込み": the horse the clipboard names.
    CopyToClipboard(w->core().Runners[0].Uma.UXCode.str() + "\r\n");
    ExpectActs(
        "the card analysis's クリップボードからリストの読み込み",
        [w] { w->findChild<QAction*>(QStringLiteral("mnClipIn"))->trigger(); },
        [w] { return w->core().SelCode == 99 && w->core().RowCount() >= 1; });
    Press(w->grid(), Qt::Key_F3);
    // The grids' pop-up on one cell: its row entry marks the cursor's runner.
    QTableView* left = w->fixedGrid();
    left->setFocus();
    left->setCurrentIndex(left->model()->index(0, 0));
    left->selectionModel()->select(left->currentIndex(), QItemSelectionModel::ClearAndSelect);
    auto* pop = left->findChild<QMenu*>(QStringLiteral("pmAden0"));
    ASSERT_NE(pop, nullptr);
    pop->popup(left->mapToGlobal(QPoint(4, 4)));
    QAction* mark = pop->findChild<QAction*>(QStringLiteral("pmMarkUpper0"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    pop->hide();
    ExpectActs(
        "the card analysis pop-up's カーソル以上のデータの馬をマークする",
        [mark] { mark->trigger(); },
        [w] {
          return (w->core().Runners[static_cast<size_t>(w->core().RowToRunner(1))].Mark & 1) != 0;
        });
    // "文字列検索(馬名)": the runners whose name holds the first two characters
    // of the first runner's name.
    const std::string name = w->core().Runners[0].Uma.UXName.str().substr(0, 4);
    test::AnswerModal<QDialog>([name](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("edFind"))->setText(ToQString(name));
      d->accept();
    });
    w->findChild<QAction*>(QStringLiteral("mmScanWord125"))->trigger();
    EXPECT_EQ(w->core().SelCode, 125);
    EXPECT_GE(w->core().RowCount(), 1);
    Press(w->grid(), Qt::Key_F3);
    // "一括処理(&E)": set 1's first palette mark on horse number 1 of every
    // race, then "馬印の一括削除" takes it off again.
    w->findChild<QAction*>(QStringLiteral("mnSel261"))->trigger();
    const auto allMarked = [w](bool marked) {
      const CardAnalysis& a = w->core();
      for (const int i : a.Rows) {
        if (TrimBlanks(a.Runners[static_cast<size_t>(i)].UmaMark[0]).empty() == marked)
          return false;
      }
      return a.RowCount() > 0;
    };
    QMenu* setMarks = w->findChild<QAction*>(QStringLiteral("mmSetUMark"))->menu();
    emit setMarks->aboutToShow();
    QMenu* set1 = setMarks->findChild<QMenu*>(QStringLiteral("mmSetUMark1"));
    ASSERT_NE(set1, nullptr);
    const QList<QToolButton*> palette = set1->findChildren<QToolButton*>();
    ASSERT_FALSE(palette.isEmpty());
    messenger_.Script(Answer::kYes);
    ExpectActs(
        "the card analysis's 同一馬印の設定", [&palette] { palette.front()->click(); },
        [&allMarked] { return allMarked(true); });
    QMenu* delMarks = w->findChild<QAction*>(QStringLiteral("mmDelUMark"))->menu();
    emit delMarks->aboutToShow();
    messenger_.Script(Answer::kYes);
    ExpectActs(
        "the card analysis's 馬印の一括削除",
        [w] { w->findChild<QAction*>(QStringLiteral("mmDelUMark1"))->trigger(); },
        [&allMarked] { return allMarked(false); });
    Press(w->grid(), Qt::Key_F3);
    // "コメント抽出" on "全コメ": the runners with a comment of its first kind.
    w->tabs()->setCurrentIndex(5);
    ExpectActs(
        "the card analysis's コメント抽出",
        [w] { w->findChild<QToolButton*>(QStringLiteral("spbSelComment"))->click(); },
        [w] { return w->core().SelCode == 133; });
    Press(w->grid(), Qt::Key_F3);
    w->tabs()->setCurrentIndex(tab);
  }

  void WalkHillTraining(QMdiSubWindow* cardFrame, QWidget* cardGrid) {
    const std::vector<TfmDhan*> lists = Windows<TfmDhan>();
    ASSERT_EQ(lists.size(), 1u);
    TfmDhan* w = lists[0];
    EXPECT_TRUE(w->list().RaceCardMode());
    EXPECT_GT(w->list().TotalCount(), 0);
    const int runner = w->list().SelectedRunner;
    ExpectActs(
        "the hill-training list's next runner",
        [w] { w->findChild<QToolButton*>("spbNextUma")->click(); },
        [w, runner] { return w->list().SelectedRunner != runner; });
    ExpectActs(
        "the hill-training list's 全馬", [w] { w->findChild<QToolButton*>("spbAllUma")->click(); },
        [w] { return !w->list().SingleHorse; });
    if (pictures_) Screenshot(w, "hill-training");
    ExpectActs("the hill-training list's 出力",
               [w] { w->findChild<QToolButton*>("spbTextOut")->click(); }, {});
    // F12 in the list in front: the card's keys are back.
    w->ShowWindow();
    Press(w->grid(), Qt::Key_F12);
    test::Settle(session_->window(), 5);
    EXPECT_TRUE(Windows<TfmDhan>().empty());
    session_->window().mdiArea()->setActiveSubWindow(cardFrame);
    cardGrid->setFocus();
    EXPECT_EQ(session_->vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 6),
              SJ(u8"坂路調教"));
  }

  void WalkPersonData(TMden* card) {
    card->card().currentRow = 1;
    const auto walk = [&](CardLink link, auto* none, const char* what) {
      using W = std::remove_pointer_t<decltype(none)>;
      ASSERT_TRUE(OpenCardLink(card->card(), link)) << LastMessage();
      test::Settle(session_->window());
      ASSERT_EQ(Windows<W>().size(), 1u) << what;
      W* w = Windows<W>()[0];
      CheckWindow(w->parentWidget(), what);
      closer_.Start();
      ExpectEveryItemActs(w, {}, [w] {
        std::string copied;
        ClipboardText(&copied);
        QLabel* picture = w->template findChild<QLabel*>(QStringLiteral("imgFuku"));
        return copied + w->windowTitle().toStdString() + w->checkButton()->text().toStdString() +
               std::to_string(w->percent()) +
               (picture != nullptr ? std::to_string(picture->pixmap().cacheKey()) : std::string());
      });
      closer_.Stop();
      const QPointer<W> alive = w;
      w->template findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
      test::Settle(session_->window());
      EXPECT_TRUE(alive.isNull()) << what;
    };
    walk(CardLink::kOwnerData, static_cast<TfmDown*>(nullptr), "the owner window");
    walk(CardLink::kBreederData, static_cast<TfmDBRD*>(nullptr), "the breeder window");
  }

  // The virtual WIN5 screen of the race-day menu's day: its legs, a leg
  // chosen, an item of the race grid switched off and on, F7's WIN5 list.
  void WalkVirtualWin5(TfmDVW5* w) {
    CheckWindow(w, "the virtual WIN5 screen");
    EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"仮想５重勝オッズ("))) << w->windowTitle().toStdString();
    Dvw5Screen& s = w->screen();
    ASSERT_EQ(s.LegCount(), 5);
    EXPECT_EQ(w->raceGrid()->model()->rowCount(), 5);
    w->dgRaceClick(2);
    EXPECT_EQ(s.CurrentLeg, 1);
    EXPECT_EQ(w->bameiGrid()->model()->rowCount(), s.LegRow(1)->EntryCount);
    // A horse of leg 2 picked in the selection grid and released again.
    int horse = 1;
    while (horse < 18 && s.Win5.Scratched[1][static_cast<size_t>(horse - 1)] != 0) ++horse;
    w->dgMarkRClick(3, horse);
    EXPECT_EQ(s.SelCount(1), 1);
    EXPECT_TRUE(w->selCountLabel()->text().startsWith(Q(u8" 自動 [ 0 x 1 x 0 x 0 x 0 ]")));
    w->dgMarkRClick(3, horse);
    EXPECT_EQ(s.SelCount(1), 0);
    // In WIN5 mode a ticket made from the selection and deleted again.
    if (!s.SimulationMode) {
      const size_t tickets = s.FocusList.size();
      w->dgMarkRClick(3, horse);
      w->findChild<QPushButton*>(QStringLiteral("spbW5AddNewFocus"))->click();
      test::Settle(session_->window());
      ASSERT_EQ(s.FocusList.size(), tickets + 1);
      EXPECT_EQ(w->focusGrid()->model()->rowCount(), static_cast<int>(tickets + 1));
      w->ticketArea().focusMenu()->findChild<QAction*>(QStringLiteral("pmDelThisFocus"))->trigger();
      test::Settle(session_->window());
      EXPECT_EQ(s.FocusList.size(), tickets);
      w->dgMarkRClick(3, horse);
    }
    // "一括選択▼": the favourites of every leg, the all-races list, all cleared.
    w->markRMenu()->findChild<QAction*>(QStringLiteral("pmMarkNinki"))->trigger();
    for (int leg = 0; leg < 5; ++leg) EXPECT_GE(s.SelCount(leg), 1) << leg;
    Screenshot(w, "virtual-win5");
    w->findChild<QPushButton*>(QStringLiteral("spbGoGlobal"))->click();
    EXPECT_GT(w->markGGrid()->model()->rowCount(), 0);
    messenger_.Script(Answer::kYes);
    w->markGMenu()->findChild<QAction*>(QStringLiteral("N99"))->trigger();
    for (int leg = 0; leg < 5; ++leg) EXPECT_EQ(s.SelCount(leg), 0) << leg;
    const int columns = w->raceGrid()->model()->columnCount();
    w->ToggleItem(Dvw5Grid::kRace, 1);
    EXPECT_EQ(w->raceGrid()->model()->columnCount(), columns - 1);
    w->ToggleItem(Dvw5Grid::kRace, 1);
    EXPECT_EQ(w->raceGrid()->model()->columnCount(), columns);
    QMdiArea* area = session_->window().mdiArea();
    const QList<QMdiSubWindow*> before = area->subWindowList();
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(w->raceGrid(), &f7);
    test::Settle(session_->window());
    bool listed = false;
    for (QMdiSubWindow* sub : area->subWindowList()) {
      if (auto* list = qobject_cast<TfmDLW5*>(sub); list != nullptr && !before.contains(sub)) {
        listed = true;
        list->close();
      }
    }
    EXPECT_TRUE(listed) << "F7 opened no WIN5 data list";
    test::Settle(session_->window());
  }

  void WalkDaySummary(TfmDsum* sum) {
    const QPointer<TfmDsum> alive = sum;
    // "場所" is the sort already chosen and "再読込み" reads the same day
    // again: both leave what is shown as it was. No highlight is set here, so
    // "ハイライト表示のリセット" has none to take away (the window's own test
    // resets one).
    CopyToClipboard("");
    const QStringList same = {QStringLiteral("spbSort"), QStringLiteral("mmReload"),
                              QStringLiteral("mmStopHighLight")};
    ExpectEveryItemActs(sum, same, [alive] {
      if (alive.isNull()) return std::string("closed");
      const DaySummary& d = alive->core();
      std::string shown = std::to_string(alive->tab()) + "/" + std::to_string(d.SortKind) + "/" +
                          std::to_string(d.PlaceFilter) + "/" + std::to_string(d.OddsLow) + "-" +
                          std::to_string(d.OddsHigh) + "/" + d.WindowFlag.str() + "/" +
                          d.TempBalanceFile;
      for (const int i : d.DisplayList) shown += "," + std::to_string(i);
      // The clipboard items of the output menu leave their lists there.
      std::string clip;
      ClipboardText(&clip);
      return shown + "/" + std::to_string(d.CsvMarkSet) + "/" + clip;
    });
    if (!alive.isNull()) WalkDaySummaryPopup(sum);
  }

  // The grid's pop-up on the first race, on the winner's name (tab 2) and on
  // the winner's jockey (tab 3), with the racing viewer switched on and one
  // horse web link: every item acts. The windows its items open are closed
  // again.
  void WalkDaySummaryPopup(TfmDsum* sum) {
    TVLM& v = session_->vlm();
    const bool viewer = v.RaceVideoEnabled;
    const std::vector<std::string> links = v.UmaLinkList.items;
    v.RaceVideoEnabled = true;
    v.UmaLinkList.items = {"Search,http://s/?q=%DT"};
    test::FakeLauncher browser;
    const DaySummary& d = sum->core();
    // Every race shown again: the walk above left filters down.
    for (const char* name :
         {"spbSelManken", "spbBuy", "spbWin5", "spbRMark1", "spbRMark2", "spbRMark3"}) {
      auto* b = sum->findChild<QToolButton*>(QString::fromLatin1(name));
      if (b->isChecked()) b->click();
    }
    for (const char* name : {"spbSelPlaceA", "spbSelTD", "spbSelAllC"}) {
      sum->findChild<QToolButton*>(QString::fromLatin1(name))->click();
    }
    ASSERT_GT(d.RowCount(), 0);
    const std::string winner = d.RowEntry(1)->TopHorses[0].UXCode.str();
    const bool listed = CheckHorses().FindCheckHorse(winner) >= 0;
    QStringList walked;
    for (const int tab : {2, 3}) {
      sum->SelectTab(tab);
      const int col = d.LeftCount + (tab == 2 ? 1 : 0);
      sum->grid()->setCurrentIndex(sum->grid()->model()->index(1, col));
      sum->CellPressed(col, 1);
      QMenu* probe = sum->BuildGridMenu();
      const qsizetype count = probe->actions().size();
      delete probe;
      for (qsizetype i = 0; i < count; ++i) {
        QMenu* pop = sum->BuildGridMenu();
        QAction* a = pop->actions().value(i);
        if (a == nullptr || a->isSeparator() || a->text().contains(Q(u8"閉じる"))) {
          delete pop;
          continue;
        }
        walked << (a->objectName().isEmpty() ? a->text() : a->objectName());
        const QList<QMdiSubWindow*> before = session_->window().mdiArea()->subWindowList();
        const std::string horse = d.RowEntry(1)->TopHorses[0].UXCode.str();
        auto state = [&] {
          std::string clip;
          ClipboardText(&clip);
          return clip + "/" + std::to_string(browser.urls.size()) + "/" +
                 std::to_string(CheckHorses().FindCheckHorse(horse) >= 0);
        };
        ExpectActs(
            "pop-up item " + a->objectName().toStdString() + " " + a->text().toStdString(),
            [&] { a->trigger(); }, [&, was = state()] { return state() != was; });
        delete pop;
        for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
          if (!before.contains(sub)) sub->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::Settle(session_->window());
        sum->ShowWindow();
      }
    }
    EXPECT_FALSE(walked.filter(Q(u8" を Search で検索する")).isEmpty())
        << "the web link not offered";
    for (const QString& name : {QStringLiteral("pmLinkRacingViewer"),
                                QStringLiteral("pmAddCourseGroup"), QStringLiteral("pmDispCorse"),
                                QStringLiteral("pmEntryCheckUma"), QStringLiteral("pmSameKisi")}) {
      EXPECT_TRUE(walked.contains(name)) << name.toStdString() << " not offered";
    }
    if (!listed) CheckHorses().DeleteCheckHorse(winner);
    v.RaceVideoEnabled = viewer;
    v.UmaLinkList.items = links;
  }

  // "RV" of the results while the local JV-Link lists the race's video: it
  // cannot play here, so one message says so and the race-video guide
  // follows over the minimised main window; its "勝負服" opens the silks
  // list, Escape closes both and the main window comes back.
  void WalkRaceVideoGuide(TfmDsei* r) {
    TVLM& v = session_->vlm();
    const S_SD& sd = r->screen().sd();
    const fs::path list = dir_ / "jv" / "video" / "available.txt";
    fs::create_directories(list.parent_path());
    test::WriteAll(list, "00 " + RaceKeyToRaceId(r->screen().shownKey(), sd.MonthText + sd.DayText) + "\r\n");
    FlagString& entd = v.Entd.WindowFlag;
    const FlagString before = entd;
    entd.SetOn(9, true);
    entd.SetOn(11, true);
    bool shown = false;
    test::AnswerModal<TfmRvgd>([this, &shown](TfmRvgd* g) {
      CheckWindow(g, "the race-video guide");
      shown = g->guide().loaded();
      g->findChild<QPushButton*>(QStringLiteral("spbDispFuku"))->click();
      // The silks list is a tool window without help of its own.
      EXPECT_TRUE(g->silks() == nullptr || g->silks()->isVisible()) << "the racing-silks list";
      Press(g, Qt::Key_Escape);
    });
    r->findChild<QPushButton*>(QStringLiteral("spbPlayRV"))->click();
    test::Settle(session_->window());
    EXPECT_TRUE(shown) << "the race-video guide";
    EXPECT_FALSE(session_->window().isMinimized());
    fs::remove(list);
    entd = before;
    r->ShowWindow();
  }

  // The results window the card's F9 opened: the next and previous race,
  // every key, and F12 closing it gives the keys back to the card.
  void WalkResults() {
    const std::vector<TfmDsei*> results = Windows<TfmDsei>();
    ASSERT_EQ(results.size(), 1u) << LastMessage();
    TfmDsei* r = results[0];
    ASSERT_FALSE(r->screen().loadFailed());
    EXPECT_GT(r->screen().sd().EntryCount, 0);
    EXPECT_EQ(r->grid()->model()->rowCount(), r->screen().sd().EntryCount + 1);
    EXPECT_EQ(session_->vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 10),
              SJ(u8"成績/票数"));
    if (pictures_) {
      r->parentWidget()->showMaximized();
      Screenshot(r->parentWidget(), "results");
    }
    QWidget* grid = r->grid();
    const std::string shown = r->screen().shownKey();
    Press(grid, Qt::Key_PageDown);
    const bool moved = r->screen().shownKey() != shown;
    Press(grid, Qt::Key_PageUp);
    if (moved) {
      EXPECT_EQ(r->screen().shownKey(), shown);
    }
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        // F9 opens the race-day menu and the card of the race, which then
        // take the keys (the results window's own test presses it).
        if (n == 9 && !shift) continue;
        // F10 switches between the results and the vote counts in place.
        const bool votesShown = r->voteViewShown();
        const int guideTab = r->guide()->currentIndex();
        PressFunctionKey(grid, n, shift, [r, votesShown, guideTab] {
          return r->voteViewShown() != votesShown || r->guide()->currentIndex() != guideTab;
        });
        ASSERT_EQ(Windows<TfmDsei>().size(), 1u) << "F" << n << " closed the results";
        if (n == 7 && !shift) {
          // The race's odds: closed again, the results in front.
          ASSERT_EQ(Windows<TfmDods>().size(), 1u) << LastMessage();
          Windows<TfmDods>()[0]->CloseWindow();
          test::Settle(session_->window());
          ASSERT_TRUE(Windows<TfmDods>().empty());
          r->ShowWindow();
        }
      }
    }
    WalkResultsLayouts(r);
    WalkRaceVideoGuide(r);
    // The stored records in the data dump window, closed with "/".
    bool dumpClosed = false;
    test::AnswerModal<DataDumpDialog>([&dumpClosed](DataDumpDialog* d) {
      Press(d->view(), Qt::Key_Slash);
      dumpClosed = !d->isVisible();
    });
    r->findChild<QAction*>(QStringLiteral("mmDispRawData"))->trigger();
    test::Settle(session_->window());
    EXPECT_TRUE(dumpClosed);
    // Every item and button of the results window. No added time is set for
    // "設定されている付加タイムを全てクリアする" to clear (the results'
    // user-data test clears some); "成績" is the view shown already; "全取得"
    // fetches the silks the panel shows once more: nothing to see.
    const QList<QMdiSubWindow*> before = session_->window().mdiArea()->subWindowList();
    const qsizetype settings = SettingsOpened();
    ExpectEveryItemActs(
        r, {QStringLiteral("mmClearAllFukaTime"), QStringLiteral("spbDispSei"), Q(u8"全取得")},
        [r] {
          std::string layouts;
          for (const std::string& l : ResultsSettings().DispFieldFlag) layouts += l + "/";
          // The copies leave their texts on the clipboard.
          std::string clip;
          ClipboardText(&clip);
          return std::to_string(r->tab()) + "/" + std::to_string(r->voteViewShown()) + "/" +
                 layouts + ResultsSettings().WindowFlag.str() + "/" + r->screen().shownKey() + "/" +
                 clip;
        });
    EXPECT_GT(SettingsOpened(), settings);  // "外部指数の設定(環境設定)"
    // The windows its items opened closed again, the results in front.
    for (QMdiSubWindow* sub : session_->window().mdiArea()->subWindowList()) {
      if (!before.contains(sub)) sub->close();
    }
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmDsei>().size(), 1u);
    r->ShowWindow();
    Press(grid, Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(Windows<TfmDsei>().empty());
    EXPECT_EQ(session_->vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 9), SJ(u8"ﾚｰｽ結果"));
  }

  // The results window's layout commands: "ユーザー★１" of the settings menu
  // shows the first user tab and its item-layout dialog, then every layout
  // item of the grid's pop-up there (the walk's closer cancels the dialogs).
  void WalkResultsLayouts(TfmDsei* r) {
    const auto state = [r] {
      std::string layouts;
      for (const std::string& l : ResultsSettings().DispFieldFlag) layouts += l + "/";
      return std::to_string(r->tab()) + "/" + std::to_string(r->grid()->fixedColumns()) + "/" +
             layouts;
    };
    const qsizetype dialogs = closer_.titles.size();
    QAction* user = r->findChild<QAction*>(QStringLiteral("mmSetUserDispItem1"));
    ASSERT_NE(user, nullptr);
    ExpectActs("menu item mmSetUserDispItem1", [user] { user->trigger(); }, {});
    EXPECT_EQ(r->tab(), 13);
    ASSERT_GT(closer_.titles.size(), dialogs);
    EXPECT_EQ(closer_.titles.back(), Q(u8"項目選択画面"));
    r->grid()->setCurrentIndex(r->grid()->model()->index(1, 1));
    QMenu popup;
    PrepareResultsGridMenu(*r, popup);
    for (const char* name : {"pmSetThisItem", "pmCopyItemOrder", "pmSetFixedCol", "pmUnvisibleThis",
                             "pmResetItemOrder"}) {
      QAction* a = popup.findChild<QAction*>(QString::fromLatin1(name));
      ASSERT_NE(a, nullptr) << name;
      const std::string before = state();
      ExpectActs(
          std::string("pop-up item ") + name, [a] { a->trigger(); },
          [&] { return state() != before; });
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  // "ファイル" > "成績日付検索": the list of the year, Enter on a meeting
  // opens its meeting results menu; every key, menu item and button of the
  // menu, then Enter on a race opens its results window.
  void WalkMeetingResults() {
    MainWindow& main = session_->window();
    main.findAction(QStringLiteral("mmSeiMenu"))->trigger();
    test::Settle(main);
    TfmSeiMenu* list = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSeiMenu*>(sub)) list = w;
    }
    ASSERT_NE(list, nullptr);
    CheckWindow(list, "the results by date");
    ASSERT_GT(list->list().rowCount(), 0);
    list->grid()->setCurrentIndex(list->grid()->model()->index(0, 2));
    Press(list->grid(), Qt::Key_Return);
    test::Settle(main);
    TfmMsei* menu = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmMsei*>(sub)) menu = w;
    }
    ASSERT_NE(menu, nullptr) << LastMessage();
    CheckWindow(menu, "the meeting results menu");
    ASSERT_GT(menu->menu().RaceCount, 0);
    const QPointer<TfmMsei> alive = menu;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      return alive->menu().KaisaiKey + "/" + std::to_string(alive->tabs()->currentIndex());
    };
    // The windows a key opens (the race-day menu of F9 with the race's card)
    // are closed again.
    const auto closeOthers = [&] {
      for (TMden* c : Windows<TMden>()) c->CloseWindow();
      test::Settle(main);
      // F11's meeting analysis is walked once, then closed.
      for (TfmDRNK* w : Windows<TfmDRNK>()) {
        if (!drnkWalked_) WalkMeetingAnalysis(w);
        drnkWalked_ = true;
        w->CloseWindow();
      }
      test::Settle(main);
      for (DdenWindow* d : Windows<DdenWindow>()) d->CloseWindow();
      test::Settle(main);
      if (!alive.isNull()) alive->ShowWindow();
    };
    QWidget* grid = menu->grid();
    menu->SelectTab(1);  // so that F2 moves to another tab
    keepDrnk_ = true;    // F11's meeting analysis, walked by closeOthers
    closer_.Start();
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        const std::string label = session_->vlm().FunctionKeys.Label(
            shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone, n);
        // Keys without a label do nothing; the sample holds one year, so
        // the same day a year before or after is nowhere (the menu's own
        // test moves a year).
        if (label.empty() || (shift && (n == 3 || n == 4))) continue;
        PressFunctionKey(grid, n, shift, [&, before = state()] { return state() != before; });
        ASSERT_FALSE(alive.isNull()) << "F" << n << " closed the meeting results menu";
        closeOthers();
        grid->setFocus();
      }
    }
    keepDrnk_ = false;
    // Its menus and buttons (the frame's own window menu is the workspace's).
    ExpectEveryItemActs(menu->widget(), {}, state);
    ASSERT_FALSE(alive.isNull());
    closeOthers();
    closer_.Stop();
    // A race's results from the menu's grid.
    menu->grid()->setCurrentIndex(menu->grid()->model()->index(0, 3));
    Press(menu->grid(), Qt::Key_Return);
    test::Settle(main);
    const std::vector<TfmDsei*> results = Windows<TfmDsei>();
    ASSERT_EQ(results.size(), 1u) << LastMessage();
    EXPECT_EQ(results[0]->screen().shownKey().substr(0, 8), menu->menu().Row(1)->raceKey);
    results[0]->CloseWindow();
    test::Settle(main);
    menu->ShowWindow();
    Press(menu->grid(), Qt::Key_F12);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
    list->close();
    test::Settle(main);
  }

  // The windows a results list's keys and items opened (meeting results
  // menus, schedules, race cards, race-day menus) closed again, `keep` (the
  // list walked) brought back to the front.
  template <class W>
  void CloseListOpenings(const QPointer<W>& keep) {
    MainWindow& main = session_->window();
    for (TfmMsei* m : Windows<TfmMsei>()) m->CloseWindow();
    for (TfmSche* sc : Windows<TfmSche>()) {
      if (sc != static_cast<QObject*>(keep.data())) sc->CloseWindow();
    }
    for (TMden* c : Windows<TMden>()) c->CloseWindow();
    test::Settle(main);
    for (DdenWindow* d : Windows<DdenWindow>()) d->CloseWindow();
    test::Settle(main);
    if (!keep.isNull()) keep->ShowWindow();
  }

  // "ファイル" > "年間重賞スケジュール" on the sample's year (this year's
  // schedule is empty): sorted by the race name, a past race's name opens
  // its meeting results menu on the race before the last; every key, menu
  // item and button of the list acts on the first row; F12 closes it.
  void WalkGradedSchedule() {
    MainWindow& main = session_->window();
    main.findAction(QStringLiteral("mmSche"))->trigger();
    test::Settle(main);
    const std::vector<TfmSche*> found = Windows<TfmSche>();
    ASSERT_EQ(found.size(), 1u) << LastMessage();
    TfmSche* w = found[0];
    SchePanel* panel = w->panel();
    // It opens on this year, the sample's last, and finds its graded races.
    EXPECT_FALSE(panel->emptyText()->isVisibleTo(w));
    panel->findChild<QSpinBox*>(QStringLiteral("seYear"))->setValue(2023);
    test::Settle(main);
    ScheSchedule& list = panel->list();
    ASSERT_GT(list.Count(), 0);
    CheckWindow(w, "the graded-race schedule");
    panel->SortBy(2);
    int past = 0;
    for (int row = 1; row <= list.Count() && past == 0; ++row) {
      if (ScheDayOpenOf(*list.AtRow(row)).kind == ScheDayOpen::kMeetingResults) past = row;
    }
    ASSERT_GT(past, 0);
    panel->grid()->setCurrentIndex(panel->grid()->model()->index(past - 1, 2));
    Press(panel->grid(), Qt::Key_Return);
    test::Settle(main);
    const std::vector<TfmMsei*> menus = Windows<TfmMsei>();
    ASSERT_EQ(menus.size(), 1u) << LastMessage();
    EXPECT_EQ(menus[0]->menu().KaisaiKey, list.AtRow(past)->MeetingKey());
    const int races = menus[0]->menu().RaceCount;
    if (races > 2) EXPECT_EQ(menus[0]->CurrentRow(), races - 1);
    menus[0]->CloseWindow();
    test::Settle(main);

    const QPointer<TfmSche> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      return std::to_string(list.SortCol) + std::to_string(list.SortAsc) + "/" +
             std::to_string(list.Count());
    };
    // The windows a key or item opens are closed again.
    const auto closeOthers = [&] { CloseListOpenings(alive); };
    const auto prepare = [&] {
      closeOthers();
      if (alive.isNull()) return;
      panel->grid()->setCurrentIndex(panel->grid()->model()->index(past - 1, 2));
    };
    closer_.Start();
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        const auto row = shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone;
        prepare();  // the schedule in front: its keys on the guide
        if (session_->vlm().FunctionKeys.Label(row, n).empty()) continue;
        panel->grid()->setFocus();
        PressFunctionKey(panel->grid(), n, shift,
                         [&, before = state()] { return state() != before; });
        ASSERT_FALSE(alive.isNull()) << "F" << n << " closed the schedule";
      }
    }
    // "条件リセット" after a condition was chosen.
    auto* grade = panel->findChild<QComboBox*>(QStringLiteral("cbxGrade"));
    grade->setCurrentIndex(1);
    test::Settle(main);
    const std::string reduced = state();
    ExpectActs(
        "button spbReset",
        [&] { panel->findChild<QToolButton*>(QStringLiteral("spbReset"))->click(); },
        [&] { return state() != reduced; });
    EXPECT_EQ(grade->currentIndex(), 0);
    ExpectEveryItemActs(w->widget(), {QStringLiteral("spbReset")}, state, nullptr, prepare);
    ASSERT_FALSE(alive.isNull());
    closeOthers();
    closer_.Stop();
    Press(panel->grid(), Qt::Key_F12);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
  }

  // "ファイル" > "成績日付検索" > "開催一覧": the calendar of the sample's
  // year; a past meeting day opens its meeting results menu on the race
  // before the last; every key, menu item, button and pop-up item (but the
  // web links) acts; F12 closes it.
  void WalkMeetingCalendar() {
    MainWindow& main = session_->window();
    main.findAction(QStringLiteral("mmSeiMenu"))->trigger();
    test::Settle(main);
    const std::vector<TfmSeiMenu*> lists = Windows<TfmSeiMenu>();
    ASSERT_EQ(lists.size(), 1u);
    lists[0]->findChild<QPushButton*>(QStringLiteral("btnKaisaiList"))->click();
    test::Settle(main);
    const std::vector<TfmCald*> found = Windows<TfmCald>();
    ASSERT_EQ(found.size(), 1u) << LastMessage();
    TfmCald* w = found[0];
    lists[0]->CloseWindow();
    test::Settle(main);
    w->ShowWindow();
    CaldCalendar& cald = w->calendar();
    if (cald.Year != 2023) w->yearBox()->setCurrentText(QStringLiteral("2023"));
    test::Settle(main);
    ASSERT_FALSE(cald.Days.empty());
    CheckWindow(w, "the meeting calendar");
    // The first day of a central meeting.
    QModelIndex past;
    for (int row = 1; row <= 36 && !past.isValid(); ++row) {
      for (int col = 1; col <= 31 && !past.isValid(); ++col) {
        int m = 0, d = 0, a = 0;
        CaldCalendar::CellDay(row, col, &m, &d, &a);
        if (cald.DayOpenOf(m, d, a).kind == CaldDayOpen::kMeetingResults)
          past = w->grid()->model()->index(row, col);
      }
    }
    ASSERT_TRUE(past.isValid());
    w->grid()->setCurrentIndex(past);
    Press(w->grid(), Qt::Key_Return);
    test::Settle(main);
    const std::vector<TfmMsei*> menus = Windows<TfmMsei>();
    ASSERT_EQ(menus.size(), 1u) << LastMessage();
    const int races = menus[0]->menu().RaceCount;
    if (races > 2) EXPECT_EQ(menus[0]->CurrentRow(), races - 1);
    menus[0]->CloseWindow();
    test::Settle(main);

    const QPointer<TfmCald> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      return std::to_string(cald.Year) + "/" + std::to_string(cald.Emphasis) +
             std::to_string(cald.ShowDates);
    };
    const auto closeOthers = [&] { CloseListOpenings(alive); };
    const auto prepare = [&] {
      closeOthers();
      if (alive.isNull()) return;
      if (cald.Year != 2023) w->yearBox()->setCurrentText(QStringLiteral("2023"));
      w->grid()->setCurrentIndex(past);
    };
    closer_.Start();
    for (int n = 2; n <= 11; ++n) {
      prepare();  // the calendar in front: its keys on the guide
      if (session_->vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, n).empty()) continue;
      w->grid()->setFocus();
      PressFunctionKey(w->grid(), n, false, [&, before = state()] { return state() != before; });
      ASSERT_FALSE(alive.isNull()) << "F" << n << " closed the calendar";
    }
    ExpectEveryItemActs(w->widget(), {}, state, nullptr, prepare);
    // The pop-up of the meeting day, but its web links.
    for (const char* name :
         {"pmDispSeiMenu", "pmOpenDenMenu", "mmOpenToku", "pmHanro", "pmDiary", "pmOpenXseiMenu"}) {
      prepare();
      QMenu popup;
      w->PreparePopup(&popup);
      QAction* item = popup.findChild<QAction*>(QString::fromLatin1(name));
      ASSERT_NE(item, nullptr) << name;
      ExpectActs(std::string("pop-up item ") + name, [item] { item->trigger(); }, {});
    }
    ASSERT_FALSE(alive.isNull());
    closeOthers();
    closer_.Stop();
    Press(w->grid(), Qt::Key_F12);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
  }

  // The meeting analysis of a meeting: its views by their keys, then every
  // menu item and button of each view (the meeting selection and the
  // question of "クリア" answered by the closer and the messenger). Called
  // while the closer runs.
  void WalkMeetingAnalysis(TfmDRNK* w) {
    MainWindow& main = session_->window();
    CheckWindow(w, "the meeting analysis");
    EXPECT_GT(w->analysis().tallies.races, 0);
    const QPointer<TfmDRNK> alive = w;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      const MeetingAnalysis& a = alive->analysis();
      const DrnkClassView& c = alive->classView();
      return std::to_string(a.view) + "/" + std::to_string(a.sectionTag) +
             std::to_string(a.areaFilter) + std::to_string(a.tallies.races) +
             std::to_string(a.sortItem) + std::to_string(a.tab) + std::to_string(c.sumMode) +
             std::to_string(c.betTag) + std::to_string(c.counts) + std::to_string(c.graph) +
             std::to_string(a.placeColumns) + std::to_string(a.digits) +
             std::to_string(a.orderBasis) + alive->statusLeft()->text().toStdString();
    };
    for (const auto& [n, shift] : {std::pair{4, false}, std::pair{5, false}, std::pair{6, false},
                                   std::pair{3, true}, std::pair{4, true}, std::pair{3, false}}) {
      PressFunctionKey(w->personGrid()->isVisible() ? static_cast<QWidget*>(w->personGrid())
                                                    : static_cast<QWidget*>(w->classGrid()),
                       n, shift, [&, before = state()] { return state() != before; });
    }
    if (pictures_) {
      w->ShowView(drnk_view::kClasses);
      w->SetGraph(true);
      Screenshot(w, "meeting-analysis");
      w->SetGraph(false);
    }
    // The meeting results menu's walk keeps the closer running.
    for (const int view : {drnk_view::kJockeys, drnk_view::kClasses, drnk_view::kRunnerClasses}) {
      if (alive.isNull()) break;
      w->ShowView(view);
      ExpectEveryItemActs(w->widget(), {}, state);
    }
    ASSERT_FALSE(alive.isNull());
    // F8's output menu, and "全員を一覧" of the person grid's pop-up into the
    // jockey list.
    w->ShowView(drnk_view::kJockeys);
    PressFunctionKey(w->personGrid(), 8, false, [&] { return w->textOutMenu()->isVisible(); });
    w->textOutMenu()->hide();
    if (w->analysis().RowCount() > 0) {
      QTableView* grid = w->personGrid();
      grid->setCurrentIndex(grid->model()->index(1, 1));
      emit w->personMenu()->aboutToShow();
      const std::vector<TfmKCSel*> before = Windows<TfmKCSel>();
      w->personMenu()->findChild<QAction*>(QStringLiteral("pmAllList"))->trigger();
      test::Settle(main);
      const std::vector<TfmKCSel*> after = Windows<TfmKCSel>();
      ASSERT_EQ(after.size(), before.size() + 1) << LastMessage();
      CheckWindow(after.back(), "the jockey list of the meeting analysis");
      EXPECT_EQ(after.back()->panel()->list().MarkedCount(), w->analysis().RowCount());
      after.back()->CloseWindow();
      test::Settle(main);
    }
  }

  // "ファイル" > "騎手一覧": the registered jockeys; every key, menu item and
  // button of the list acts, on rows 1 and 3 marked, the cursor on row 2 and
  // row 2's name on the clipboard (a jockey with a comment among them); F12
  // closes it.
  void WalkPeopleList() {
    MainWindow& main = session_->window();
    TVLM& v = session_->vlm();
    ASSERT_FALSE(v.KisiTable.empty());
    ASSERT_TRUE(SetKisiChokComment(0, v.KisiTable.front().KCCode, SJ(u8"差しが決まる")));
    main.findAction(QStringLiteral("mmKisiList"))->trigger();
    test::Settle(main);
    TfmKCSel* list = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmKCSel*>(sub)) list = w;
    }
    ASSERT_NE(list, nullptr) << LastMessage();
    CheckWindow(list, "the jockey list");
    KCSelPanel* panel = list->panel();
    KCList& kc = panel->list();
    ASSERT_GE(kc.RowCount(), 3);
    EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 4), SJ(u8"成績"));
    if (pictures_) Screenshot(list, "jockey-list");
    const QPointer<TfmKCSel> alive = list;
    const auto state = [&] {
      if (alive.isNull()) return std::string("closed");
      std::string shown = std::to_string(kc.tab) + "/" + std::to_string(kc.sortKey) +
                          std::to_string(kc.descending) + "/" + std::to_string(kc.activeFilter) +
                          std::to_string(kc.areaSet) + std::to_string(kc.nameFilter) +
                          std::to_string(kc.markOnly) + "/";
      for (int row = 1; row <= kc.RowCount(); ++row) {
        shown += std::to_string(kc.RowEntry(row)->KCCode) +
                 (KCList::IsMarked(*kc.RowEntry(row)) ? "*," : ",");
      }
      std::string clip;
      ClipboardText(&clip);
      return shown + clip;
    };
    const auto prepare = [&] {
      if (alive.isNull()) return;
      kc.ClearAllMarks();
      kc.FlipMark(1);
      kc.FlipMark(3);
      panel->Refresh();
      panel->grid()->setCurrentIndex(panel->grid()->model()->index(1, 1));
      // The unmarked row's name, for marking by the clipboard's names.
      const KCRecord* second = kc.RowEntry(2);
      CopyToClipboard(second != nullptr ? second->KCName.str() : std::string());
    };
    closer_.Start();
    QWidget* grid = panel->grid();
    for (bool shift : {false, true}) {
      for (int n = 2; n <= 11; ++n) {
        if (v.FunctionKeys
                .Label(shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone, n)
                .empty()) {
          continue;
        }
        prepare();
        grid->setFocus();
        PressFunctionKey(grid, n, shift, [&, before = state()] { return state() != before; });
        ASSERT_FALSE(alive.isNull()) << "F" << n << " closed the list";
        list->ShowWindow();
      }
    }
    ExpectEveryItemActs(list->widget(), {}, state, nullptr, prepare);
    ASSERT_FALSE(alive.isNull());
    closer_.Stop();
    list->ShowWindow();
    Press(panel->grid(), Qt::Key_F12);
    test::Settle(main);
    EXPECT_TRUE(alive.isNull());
  }

  // Opens settings page `page` by a click on its tree row, as a user does,
  // and looks at the dialog there; the row's text, empty when the page did
  // not open.
  QString OpenSettingsPage(TfmSEnv* d, int page) {
    const int node = FindPageNode(d->model().tree(), page);
    QTreeWidgetItem* row = nullptr;
    for (QTreeWidgetItemIterator it(d->tree()); *it != nullptr; ++it) {
      if ((*it)->data(0, Qt::UserRole).toInt() == node) row = *it;
    }
    if (row == nullptr) return {};
    const QPoint at = d->tree()->visualItemRect(row).center();
    test::LeftClick(d->tree()->viewport(), at);
    EXPECT_EQ(d->model().activePage(), page);
    if (d->model().activePage() != page || d->page(page) == nullptr) return {};
    for (const QString& fault : test::WindowFitFaults(d)) {
      if (reported_.insert(fault).second)
        ADD_FAILURE() << fault.toStdString() << " (settings page)";
    }
    return row->text(0);
  }

  // "表示" > "環境設定": every page of the tree, each looked at as it shows
  // (whole within the screen, no control cut off, narrower than its text or
  // over another).
  void WalkEveryPageFits() {
    MainWindow& main = session_->window();
    int shown = 0;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      for (int page = 0; page < kSetEnvPageCount; ++page) {
        if (FindPageNode(d->model().tree(), page) < 0) continue;
        if (!OpenSettingsPage(d, page).isEmpty()) ++shown;
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_GE(shown, 24);
  }

  // "表示" > "環境設定": the folder and file pages reached by their tree rows
  // ("基本ファイル･フォルダ", "入出力フォルダ", "基準タイム",
  // "PATソフト・その他オッズ"), each "参照" opening its chooser, which is
  // cancelled; then the dialog is cancelled too.
  void WalkFolderPages() {
    MainWindow& main = session_->window();
    QStringList visited;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      for (const int page : {0, 1, 3, 6}) {
        const QString title = OpenSettingsPage(d, page);
        ASSERT_FALSE(title.isEmpty()) << page;
        visited << title;
        for (QPushButton* b : d->page(page)->findChildren<QPushButton*>()) {
          ExpectActs("settings button " + b->objectName().toStdString(),
                     [&] {
                       closer_.Start();
                       b->click();
                       closer_.Stop();
                     },
                     {});
        }
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(visited, (QStringList{Q(u8"基本ファイル･フォルダ"), Q(u8"入出力フォルダ"),
                                    Q(u8"基準タイム"), Q(u8"PATソフト・その他オッズ")}));
    EXPECT_TRUE(closer_.titles.contains(Q(u8"チェック馬ファイルの選択")));
    EXPECT_TRUE(closer_.titles.contains(Q(u8"ZELQ のデータ")));
  }

  // "表示" > "環境設定" > "コースグループの設定": every button acts (a dialog
  // it opens is closed, a question answered No), without a group and with
  // one; that group, put in the page's lists, reaches the program by OK, so
  // the screens' "このコースをコースグループに登録する" open the picker.
  void WalkCourseGroupPage() {
    MainWindow& main = session_->window();
    bool visited = false;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      ASSERT_FALSE(OpenSettingsPage(d, 14).isEmpty());
      auto* page = dynamic_cast<CourseGroupPage*>(d->page(14));
      ASSERT_NE(page, nullptr);
      visited = true;
      const auto clickAll = [&] {
        for (QPushButton* b : page->findChildren<QPushButton*>()) {
          if (!b->isVisible() || !b->isEnabled()) continue;
          ExpectActs("course-group button " + b->objectName().toStdString(),
                     [&] {
                       closer_.Start();
                       b->click();
                       closer_.Stop();
                     },
                     {});
        }
      };
      clickAll();
      d->model().work().CourseGroups = {"G001," + SJ(u8"ウォーク") + ",01WALK"};
      d->model().work().CourseGroupMembers = {"G001051600110000000000000000"};
      page->ShowGroups(0);
      clickAll();
      d->okButton()->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_TRUE(visited);
    EXPECT_EQ(CourseGroups().groups.size(), 1u);
  }

  // "表示" > "環境設定": the pages "コメント定型文・設定" and
  // "インターネットリンク", each button with three entries and the middle one
  // current (a dialog it opens is cancelled, a question answered No, a menu
  // closed); then the dialog is cancelled.
  void WalkCommentLinkPages() {
    MainWindow& main = session_->window();
    QStringList visited;
    const std::vector<std::string> three = {"A", "B", "C"};
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      const QString comments = OpenSettingsPage(d, 24);
      auto* page = dynamic_cast<CommentPage*>(d->page(24));
      ASSERT_NE(page, nullptr);
      visited << comments;
      for (int half = 0; half < 2; ++half) {
        std::vector<std::string>& list =
            half == 0 ? d->model().work().ComTemps : d->model().work().ComTempsS;
        const auto state = [&] {
          return std::accumulate(list.begin(), list.end(), std::string()) + "/" +
                 std::to_string(page->list(half)->currentRow());
        };
        const QString suffix = half == 0 ? QString() : QStringLiteral("S");
        for (QPushButton* b : page->findChildren<QPushButton*>()) {
          if (b->objectName().endsWith(QStringLiteral("S")) != (half == 1)) continue;
          std::string before;
          ExpectActs(
              "comment-page button " + b->objectName().toStdString(),
              [&] {
                list = three;
                page->ShowList(half, 1);
                before = state();
                closer_.Start();
                b->click();
                closer_.Stop();
              },
              [&] { return state() != before; });
        }
      }
      const QString links = OpenSettingsPage(d, 2);
      auto* linkPage = dynamic_cast<LinkPage*>(d->page(2));
      ASSERT_NE(linkPage, nullptr);
      visited << links;
      for (int kind = 0; kind < 3; ++kind) {
        linkPage->ChooseType(kind);
        std::vector<std::string>& table = linkPage->editor().table();
        const auto state = [&] {
          return std::accumulate(table.begin(), table.end(), std::string()) + "/" +
                 std::to_string(linkPage->grid(kind)->currentRow());
        };
        for (QPushButton* b : linkPage->panel(kind)->findChildren<QPushButton*>()) {
          std::string before;
          ExpectActs(
              "link-page button " + b->objectName().toStdString(),
              [&] {
                table = {"A,http://a/", "B,http://b/", "C,http://c/"};
                linkPage->ChooseType(kind);
                linkPage->grid(kind)->setCurrentCell(1, 1);
                before = state();
                closer_.Start();
                b->click();
                closer_.Stop();
              },
              [&] { return state() != before; });
        }
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(visited, (QStringList{Q(u8"コメント定型文・設定"), Q(u8"インターネットリンク")}));
  }

  // "表示" > "環境設定": the option pages "画面表示", "基本環境・全般" and
  // "基本環境・各項目/ヘルプ" reached by their tree rows; each button acts:
  // "色選択" opens the colour dialog (cancelled), "初期値" and "初期値に戻す"
  // put back the defaults of values moved away from them, and
  // "全子画面の拡大設定一覧" says that its list is not built yet.
  void WalkOptionPages() {
    MainWindow& main = session_->window();
    QStringList visited;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      for (const int page : {9, 4, 18}) {
        const QString title = OpenSettingsPage(d, page);
        ASSERT_FALSE(title.isEmpty()) << page;
        visited << title;
        SetEnvPage* shown = d->page(page);
        // The values the buttons set, with the samples' colours.
        const auto values = [shown] {
          QString all;
          for (QSpinBox* s : shown->findChildren<QSpinBox*>())
            all += QString::number(s->value()) + ',';
          for (ColorSample* c : shown->findChildren<ColorSample*>())
            all += QString::number(c->color()) + ',';
          return all;
        };
        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
          QString before;
          ExpectActs(
              "settings button " + b->objectName().toStdString(),
              [&] {
                for (QSpinBox* s : shown->findChildren<QSpinBox*>()) s->setValue(s->minimum());
                for (ColorSample* c : shown->findChildren<ColorSample*>()) c->SetColor(1);
                before = values();
                closer_.Start();
                b->click();
                closer_.Stop();
              },
              [&] { return values() != before; });
        }
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(visited, (QStringList{Q(u8"画面表示"), Q(u8"基本環境・全般"),
                                    Q(u8"基本環境・各項目/ヘルプ")}));
  }

  // "表示" > "環境設定" > "入力履歴の削除": each history chosen, a line of the
  // horse names deleted and the rest deleted at once; then page 9's
  // "全子画面の拡大設定一覧" with its buttons and a row switched, cancelled.
  void WalkHistoryPageAndScreenList() {
    MainWindow& main = session_->window();
    session_->vlm().BameiHistory.items = {"A", "B", "C"};
    QStringList lines;
    bool listed = false;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      ASSERT_EQ(OpenSettingsPage(d, 7), Q(u8"入力履歴の削除"));
      auto* list = d->page(7)->findChild<QListWidget*>(QStringLiteral("lbxHistory"));
      for (QRadioButton* r : d->page(7)->findChildren<QRadioButton*>()) r->click();
      d->page(7)->findChild<QRadioButton*>(QStringLiteral("rgHistoryList_4"))->click();
      list->setCurrentRow(0);
      d->page(7)->findChild<QPushButton*>(QStringLiteral("btnDelHistory"))->click();
      for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
      messenger_.Script(Answer::kYes);
      d->page(7)->findChild<QPushButton*>(QStringLiteral("spbDelHistoryAll"))->click();
      lines << QString::number(list->count());

      ASSERT_FALSE(OpenSettingsPage(d, 9).isEmpty());
      test::AnswerModal<TfmWList>([&](TfmWList* w) {
        listed = true;
        for (QString name : {QStringLiteral("spbAllOn"), QStringLiteral("spbAllOff")}) {
          w->findChild<QPushButton*>(name)->click();
        }
        // A dialog's row: never open as a window, so the click switches it.
        QTableWidget* grid = w->grid();
        int row = 0;
        while (row + 1 < grid->rowCount() && grid->item(row, 0)->text() != Q(u8"対象レース選択等"))
          ++row;
        const QString before = grid->item(row, 2)->text();
        grid->scrollToItem(grid->item(row, 2));
        test::LeftClick(grid->viewport(), grid->visualItemRect(grid->item(row, 2)).center());
        EXPECT_NE(grid->item(row, 2)->text(), before);
        for (const QString& fault : test::WindowFitFaults(w))
          ADD_FAILURE() << fault.toStdString() << " (screen list)";
        w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
      });
      d->page(9)->findChild<QPushButton*>(QStringLiteral("spbWinList"))->click();
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("0")}));
    EXPECT_TRUE(listed);
    EXPECT_TRUE(session_->vlm().BameiHistory.items.empty());
  }

  // "表示" > "環境設定": the mark pages "馬印の設定", "レース印の設定" and
  // "チェック馬マークの設定" reached by their tree rows; each button acts with
  // the second mark of its list selected (the input boxes, the list menu
  // and "選択色の設定" open and are closed, the others move or delete).
  void WalkMarkPages() {
    MainWindow& main = session_->window();
    QStringList visited;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      for (const int page : {10, 12, 11}) {
        const QString title = OpenSettingsPage(d, page);
        ASSERT_FALSE(title.isEmpty()) << page;
        visited << title;
        SetEnvPage* shown = d->page(page);
        const auto marks = [shown] {
          QString all;
          for (MarkListBox* l : shown->findChildren<MarkListBox*>()) {
            for (int i = 0; i < l->count(); ++i) all += l->item(i)->text() + ',';
            all += '/';
          }
          return all;
        };
        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
          if (!b->isVisible()) continue;
          QString before;
          ExpectActs(
              "mark page button " + b->objectName().toStdString(),
              [&] {
                for (MarkListBox* l : shown->findChildren<MarkListBox*>()) {
                  if (l->objectName() != QStringLiteral("lbxSetColor") && l->count() > 2)
                    l->setCurrentRow(1);
                }
                before = marks();
                closer_.Start();
                b->click();
                closer_.Stop();
              },
              [&] { return marks() != before; });
        }
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(visited, (QStringList{Q(u8"馬印の設定"), Q(u8"レース印の設定"),
                                    Q(u8"チェック馬マークの設定")}));
    EXPECT_TRUE(closer_.titles.contains(Q(u8"選択色の設定")));
  }

  // "表示" > "環境設定": "オッズ・買い目", "IPAT連動機能設定" (its notice: no
  // vote sender), "JRA-VANデータ登録" and "坂路調教" reached by their tree
  // rows; every button shown acts ("変更" pops the bet types up, "&JV-Linkの
  // 設定" asks for the local JV-Link's folder, which is cancelled, the
  // presets put their limits into the edits); then the dialog is cancelled.
  void WalkBetAndServicePages() {
    MainWindow& main = session_->window();
    QStringList visited;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      for (const int page : {8, 5, 13, 16}) {
        const QString title = OpenSettingsPage(d, page);
        ASSERT_FALSE(title.isEmpty()) << page;
        visited << title;
        SetEnvPage* shown = d->page(page);
        const auto texts = [shown] {
          QString all;
          for (QLineEdit* e : shown->findChildren<QLineEdit*>()) all += e->text() + ',';
          return all;
        };
        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
          if (!b->isVisible() || !b->isEnabled()) continue;
          QString before;
          ExpectActs(
              "settings button " + b->objectName().toStdString(),
              [&] {
                for (QLineEdit* e : shown->findChildren<QLineEdit*>()) {
                  if (page == 16) e->setText(QStringLiteral("0.0"));
                }
                before = texts();
                closer_.Start();
                b->click();
                closer_.Stop();
              },
              [&] { return texts() != before; });
        }
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(visited, (QStringList{Q(u8"オッズ・買い目"), Q(u8"IPAT連動機能設定"),
                                    Q(u8"JRA-VANデータ登録"), Q(u8"坂路調教")}));
  }

  // "表示" > "環境設定": the output pages "オッズ出力", "HTML形式出力設定",
  // "CSV形式・その他出力設定", "新聞形式PDF出力設定" and "騎手・調教師の設定"
  // reached by their tree rows; every button acts with the third check type
  // selected and every colour moved away from its default ("参照", "色変更",
  // "背景色変更" and "コード" open their dialogs, which are closed; the HTML
  // resets ask); then the dialog is cancelled.
  void WalkOutputPages() {
    MainWindow& main = session_->window();
    QStringList visited;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      for (const int page : {15, 19, 20, 23, 22}) {
        const QString title = OpenSettingsPage(d, page);
        ASSERT_FALSE(title.isEmpty()) << page;
        visited << title;
        SetEnvPage* shown = d->page(page);
        MainWindowSettings& colours = d->model().work().MainWindow;
        const auto state = [&] {
          std::string all;
          for (int i = 1; i <= 12; ++i) all += std::to_string(colours.KCCheckColor[i]) + ',';
          for (int c : {colours.KCMihoFColor, colours.KCRittoFColor, colours.KCOtherFColor,
                        colours.KCUnknownFColor}) {
            all += std::to_string(c) + ',';
          }
          return all;
        };
        if (auto* list = shown->findChild<QListWidget*>(QStringLiteral("lbxCheckKC")))
          list->setCurrentRow(2);
        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
          if (!b->isVisible() || !b->isEnabled()) continue;
          std::string before;
          ExpectActs(
              "settings button " + b->objectName().toStdString(),
              [&] {
                colours.KCCheckColor.fill(1);
                colours.KCMihoFColor = colours.KCRittoFColor = colours.KCOtherFColor =
                    colours.KCUnknownFColor = 1;
                before = state();
                closer_.Start();
                b->click();
                closer_.Stop();
              },
              [&] { return state() != before; });
        }
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(visited, (QStringList{Q(u8"オッズ出力"), Q(u8"HTML形式出力設定"),
                                    Q(u8"CSV形式・その他出力設定"), Q(u8"新聞形式PDF出力設定"),
                                    Q(u8"騎手・調教師の設定")}));
    EXPECT_TRUE(closer_.titles.contains(Q(u8"MJH形式出力用")));
  }

  // "表示" > "環境設定": "時系列オッズ" and "外部指数の設定" reached by their
  // tree rows; every button acts ("参照" and "変更" open their dialogs,
  // which are cancelled; the list's buttons with two definitions in the
  // page's copy); then the dialog is cancelled.
  void WalkSeriesAndIndexPages() {
    MainWindow& main = session_->window();
    QStringList visited;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      for (const int page : {21, 17}) {
        const QString title = OpenSettingsPage(d, page);
        ASSERT_FALSE(title.isEmpty()) << page;
        visited << title;
        if (page == 17) {
          d->model().work().ExtIndexes = {"A,/a.csv,0,0,0,0,0", "B,/b.csv,0,0,0,0,0"};
          dynamic_cast<ExtIndexPage*>(d->page(17))->ShowList(1);
        }
        const std::vector<std::string>& list = d->model().work().ExtIndexes;
        for (QPushButton* b : d->page(page)->findChildren<QPushButton*>()) {
          if (!b->isVisible() || !b->isEnabled()) continue;
          const std::vector<std::string> before = list;
          ExpectActs(
              "settings button " + b->objectName().toStdString(),
              [&] {
                closer_.Start();
                b->click();
                closer_.Stop();
              },
              [&] { return list != before; });
        }
      }
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    main.findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(main);
    EXPECT_EQ(visited, (QStringList{Q(u8"時系列オッズ"), Q(u8"外部指数の設定")}));
    EXPECT_TRUE(closer_.titles.contains(Q(u8"指定時系列オッズの条件設定")));
    EXPECT_TRUE(closer_.titles.contains(Q(u8"外部指数ファイルの定義")));
  }

  // The jockey data screen through the jockey list's "成績" (F4) and a
  // trainer's through its opener: every key, menu item and button acts;
  // F12 closes it.
  void WalkKCData() {
    MainWindow& main = session_->window();
    TVLM& v = session_->vlm();
    main.findAction(QStringLiteral("mmKisiList"))->trigger();
    test::Settle(main);
    TfmKCSel* list = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmKCSel*>(sub)) list = w;
    }
    ASSERT_NE(list, nullptr) << LastMessage();
    ASSERT_FALSE(v.ChokTable.empty());
    for (const int kind : {0, 1}) {
      SCOPED_TRACE(kind == 0 ? "jockey" : "trainer");
      if (kind == 0) {
        list->panel()->grid()->setCurrentIndex(list->panel()->grid()->model()->index(0, 1));
        list->panel()->FunctionKey(4);
      } else {
        DispChokData(v.ChokTable.front(), OpenContext{list->node(), list});
      }
      test::Settle(main);
      TfmKCData* w = nullptr;
      for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
        if (auto* d = qobject_cast<TfmKCData*>(sub)) w = d;
      }
      ASSERT_NE(w, nullptr) << LastMessage();
      EXPECT_EQ(w->data().kind, kind);
      CheckWindow(w, kind == 0 ? "the jockey data" : "the trainer data");
      if (pictures_ && kind == 0) Screenshot(w, "jockey-data");
      const QPointer<TfmKCData> alive = w;
      const auto state = [&] {
        if (alive.isNull()) return std::string("closed");
        const KCData& d = w->data();
        std::string clip;
        ClipboardText(&clip);
        return std::to_string(w->page()) + std::to_string(d.rateMode) +
               std::to_string(d.person.KCCode) + "/" + std::to_string(d.checkType) + d.comment +
               "/" + std::to_string(d.hasExternalFile) +
               std::to_string(w->findChild<QAction*>(QStringLiteral("mmLarge"))->isChecked()) +
               "/" + clip;
      };
      const auto prepare = [&] {
        if (alive.isNull()) return;
        CopyToClipboard("");
        w->ShowPage(0);
      };
      closer_.Start();
      // The two pages' key, button and item, each from the other page.
      for (const int page : {0, 1}) {
        const QString button = page == 0 ? QStringLiteral("btDosu") : QStringLiteral("btWinData");
        const QString item = page == 0 ? QStringLiteral("mmDosu") : QStringLiteral("mmWinData");
        const std::vector<std::pair<std::string, std::function<void()>>> acts = {
            {"F" + std::to_string(3 + page), [&] { Press(w->widget(), Qt::Key_F3 + page); }},
            {button.toStdString(), [&] { w->findChild<QPushButton*>(button)->click(); }},
            {item.toStdString(), [&] { w->findChild<QAction*>(item)->trigger(); }}};
        for (const auto& [what, act] : acts) {
          w->ShowPage(1 - page);
          ExpectActs(what, act, [&] { return w->page() == page; });
        }
      }
      for (bool shift : {false, true}) {
        for (int n = 2; n <= 11; ++n) {
          if (v.FunctionKeys
                  .Label(shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone, n)
                  .empty() ||
              (!shift && (n == 3 || n == 4))) {
            continue;
          }
          prepare();
          w->widget()->setFocus();
          PressFunctionKey(w->widget(), n, shift,
                           [&, before = state()] { return state() != before; });
          ASSERT_FALSE(alive.isNull()) << "F" << n << " closed the data screen";
          w->ShowWindow();
        }
      }
      ExpectEveryItemActs(w->widget(),
                          {QStringLiteral("btDosu"), QStringLiteral("btWinData"),
                           QStringLiteral("mmDosu"), QStringLiteral("mmWinData")},
                          state, nullptr, prepare);
      ASSERT_FALSE(alive.isNull());
      closer_.Stop();
      w->ShowWindow();
      w->widget()->setFocus();
      Press(w->widget(), Qt::Key_F12);
      test::Settle(main);
      EXPECT_TRUE(alive.isNull());
    }
    list->close();
    test::Settle(main);
  }

  // "並べて表示" and "重ねて表示" with the race-day menu, a card, its odds
  // and the results by date open: the windows stay within the client area
  // and the main window keeps its size.
  void WalkArrangement() {
    MainWindow& main = session_->window();
    DdenWindow* menu = OpenRaceDay(-1);
    ASSERT_NE(menu, nullptr) << LastMessage();
    emit menu->grid(0)->doubleClicked(menu->grid(0)->model()->index(1, 0));
    test::Settle(main);
    ASSERT_EQ(Windows<TMden>().size(), 1u) << LastMessage();
    Press(Windows<TMden>()[0]->grid(), Qt::Key_F10);
    test::Settle(main);
    main.findAction(QStringLiteral("mmSeiMenu"))->trigger();
    test::Settle(main);
    const QRect before = main.geometry();
    const QSize menuOwn = menu->subWindow()->size();
    // Tiled last: the sizes it gives are for the moment only.
    for (const char* item : {"mmTile", "mmCascade", "mmTile"}) {
      main.findAction(QString::fromLatin1(item))->trigger();
      test::Settle(main);
      EXPECT_EQ(main.geometry(), before) << item;
      const QRect client = main.mdiArea()->viewport()->rect();
      for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
        EXPECT_TRUE(client.contains(sub->geometry()))
            << item << " " << sub->windowTitle().toStdString() << " " << sub->x() << "," << sub->y()
            << " " << sub->width() << "x" << sub->height() << " in " << client.width() << "x"
            << client.height();
      }
      if (WalkScreen()) {
        for (const QString& fault : test::WindowFitFaults(&main))
          ADD_FAILURE() << item << ": " << fault.toStdString();
      }
    }
    EXPECT_NE(menu->subWindow()->size(), menuOwn);
    messenger_.set_fallback(Answer::kYes);  // the race-day menu's card goes with it
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) sub->close();
    test::Settle(main);
    messenger_.set_fallback(Answer::kNo);
    // The race-day menu keeps the size the user gave it, not the tile's, and
    // opens again at its height, no smaller than its controls need.
    EXPECT_EQ(QSize(session_->vlm().DenmaMenu.WindowWidth, session_->vlm().DenmaMenu.WindowHeight),
              menuOwn);
    DdenWindow* again = OpenRaceDay(-1);
    ASSERT_NE(again, nullptr) << LastMessage();
    QMdiSubWindow* sub = again->subWindow();
    // (Its width follows the menu's width setting.)
    EXPECT_EQ(sub->height(), menuOwn.height());
    const QSize usable = sub->minimumSizeHint().boundedTo(main.mdiArea()->viewport()->size());
    EXPECT_TRUE(sub->width() >= usable.width() && sub->height() >= usable.height())
        << sub->width() << "x" << sub->height() << " below " << usable.width() << "x"
        << usable.height();
    sub->close();
    test::Settle(main);
  }

  // The odds window the card's F10 opened: every key, menu item and button,
  // then F12 closing it gives the keys back to the card.
  void WalkOdds(TMden* card) {
    const std::vector<TfmDods*> odds = Windows<TfmDods>();
    ASSERT_EQ(odds.size(), 1u) << LastMessage();
    TfmDods* w = odds[0];
    OddsScreen& s = w->screen();
    EXPECT_EQ(s.RaceKey, card->card().raceKey);
    EXPECT_EQ(session_->vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 2),
              SJ(u8"単複枠連"));
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->showNormal();
    const auto state = [&] {
      const OddsWindowState& st = OddsWindowSettings();
      return s.RaceKey + "/" + std::to_string(s.CurrentView) + "/" +
             std::to_string(s.currentTab()) + "/" + std::to_string(s.DispMode) + "/" +
             std::to_string(s.shownCount) + "/" + std::to_string(s.OpenAsNew) + "/" +
             std::to_string(st.WindowWidth) + "/" + std::to_string(s.Tabs.tabCount());
    };
    QWidget* grid = w->grid();
    s.SelectTab(1);  // so that F2 moves to another view
    for (bool shift : {false, true}) {
      for (int n = 2; n <= (shift ? 12 : 11); ++n) {
        PressFunctionKey(grid, n, shift, [&, before = state()] { return state() != before; });
        ASSERT_EQ(Windows<TfmDods>().size(), 1u) << "F" << n << " closed the odds";
        if (n == 9 && !shift) {
          // The card's results: closed again, the odds window in front.
          for (TfmDsei* r : Windows<TfmDsei>()) r->CloseWindow();
          test::Settle(session_->window());
          w->ShowWindow();
        }
        if (!Windows<TfmDUMA>().empty()) {
          // A horse's data: closed again, the odds window in front.
          for (TfmDUMA* h : Windows<TfmDUMA>()) h->CloseWindow();
          test::Settle(session_->window());
          w->ShowWindow();
        }
      }
    }
    ExpectEveryItemActs(w, {}, state);
    // The time-series views: the sample keeps no time series, so the grid
    // gives way to "オッズデータが見つかりません" and the time menu says so.
    for (TfmDods* other : Windows<TfmDods>()) {
      if (other != w) other->CloseWindow();
    }
    test::Settle(session_->window());
    w->ShowWindow();
    w->viewChooser()->setCurrentIndex(20);
    test::Settle(session_->window());
    EXPECT_EQ(s.CurrentView, 20);
    EXPECT_FALSE(w->grid()->isVisibleTo(w));
    EXPECT_EQ(w->mainPanel()->text(), Q(u8"オッズデータが見つかりません"));
    w->sourcesMenu()->findChild<QAction*>(QStringLiteral("pmJikeiTimeKind0"))->trigger();
    EXPECT_EQ(LastMessage(), SJ(u8"単複枠連の時系列オッズデータがありません"));
    // The share charts of views 16-18 with their options (without odds the
    // panel says that none were found), and the information commands.
    const bool winOdds = (s.Odds->OddsFlags & kOddsTanFukuWaku) != 0;
    for (int v = 16; v <= 18; ++v) {
      w->viewChooser()->setCurrentIndex(v);
      test::Settle(session_->window());
      EXPECT_FALSE(w->grid()->isVisibleTo(w)) << v;
      if (!winOdds) {
        EXPECT_FALSE(w->chartPanels()->isVisibleTo(w)) << v;
        EXPECT_EQ(w->mainPanel()->text(), Q(u8"オッズデータが見つかりません"));
        continue;
      }
      EXPECT_TRUE(w->chartPanels()->isVisibleTo(w)) << v;
      EXPECT_FALSE(w->chartPanels()->chart(v - 16)->series().isEmpty()) << v;
      ExpectEveryItemActs(w->chartPanels(), {}, state);
    }
    ExpectActs("odds sources",
               [&] { w->findChild<QAction*>(QStringLiteral("mmDispOddsSource"))->trigger(); }, {});
    EXPECT_TRUE(LastMessage().starts_with(SJ(u8"現在読み込まれている各オッズの情報源")))
        << LastMessage();
    if (winOdds) {
      ExpectActs("win and exacta totals",
                 [&] { w->findChild<QAction*>(QStringLiteral("mmOptTanSum"))->trigger(); }, {});
      EXPECT_TRUE(LastMessage().starts_with(SJ(u8"◆全体"))) << LastMessage();
    }
    WalkOddsBoxViews(w);
    // Back to the card's race with only the card's odds window open.
    for (TfmDsei* r : Windows<TfmDsei>()) r->CloseWindow();
    for (TfmDods* other : Windows<TfmDods>()) {
      if (other != w) other->CloseWindow();
    }
    test::Settle(session_->window());
    ASSERT_EQ(Windows<TfmDods>().size(), 1u);
    w->ShowWindow();
    Press(w->grid(), Qt::Key_F12);
    test::Settle(session_->window());
    EXPECT_TRUE(Windows<TfmDods>().empty());
    EXPECT_EQ(session_->vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 10), SJ(u8"オッズ"));
    // The card as it was: maximized.
    card->parentWidget()->showMaximized();
  }

  // "買い目テンプレートへ" in the trio builder with three horses marked A: the
  // race's memo and its entry dialog open with them in row 1; cancelled,
  // the memo (opened for this) closes leaving the store as it was.
  void WalkBoxTemplate(TfmDods* w) {
    OddsScreen& s = w->screen();
    const bool open = FindBetMemo(s.RaceKey) != nullptr;
    size_t chosen = 0;
    test::AnswerModal<TfmEntFocus>([&](TfmEntFocus* d) {
      for (int c = 1; c <= 18; ++c) chosen += d->grid().Chosen(0, c) ? 1 : 0;
      Screenshot(d, "bet-entry-dialog");
      d->reject();
    });
    if (!open) messenger_.Script(Answer::kYes);  // "ここで開きますか？"
    w->boxPanel()
        ->builderPanel()
        ->findChild<QPushButton*>(QStringLiteral("spbOpenPmemPlate"))
        ->click();
    test::Settle(session_->window());
    EXPECT_EQ(chosen, 3u);
    TfmPmem* memo = FindBetMemo(s.RaceKey);
    ASSERT_NE(memo, nullptr) << LastMessage();
    if (!open) {
      memo->mmNoSaveCloseClick();
      test::Settle(session_->window());
    }
    w->ShowWindow();
  }

  // The builder views 24-26 and the virtual result of view 29: every button
  // and menu item of the box panel and the builder acts on a mix of A, B
  // and C marks with the cursor in the middle row; clicks in the box grid
  // mark, sort and set the virtual places.
  void WalkOddsBoxViews(TfmDods* w) {
    OddsScreen& s = w->screen();
    // Made by the first builder view below.
    OddsBoxPanel* panel = nullptr;
    QTableWidget* box = nullptr;
    const int n = std::min(s.runners(), 18);
    ASSERT_GE(n, 8);
    const auto boxState = [&] {
      std::string t = std::to_string(s.CurrentView) + "/" + std::to_string(s.BoxSortMode) + "/" +
                      std::to_string(s.SelTypeRen) + std::to_string(s.SelType3Ren) +
                      std::to_string(s.SelType3Tan) + "/" + std::to_string(s.FilterLow) + "-" +
                      std::to_string(s.FilterHigh) + "/" + std::to_string(s.BoxSortItem) + "/" +
                      std::to_string(s.MadeBets.size()) + "/";
      for (const auto& marks : s.BoxMarks) {
        for (const uint8_t m : marks) t += static_cast<char>('0' + m);
      }
      for (const bool hidden : s.BoxHideFlags) t += hidden ? '1' : '0';
      for (const int p : s.VirtualOrder) t += "/" + std::to_string(p);
      return t;
    };
    const auto mixMarks = [&] {
      for (auto& marks : s.BoxMarks) marks.fill(0);
      for (int r = 1; r <= n; ++r) {
        const size_t h = static_cast<size_t>(BoxRowHorse(s, r));
        s.BoxMarks[0][h] = r % 2;
        s.BoxMarks[1][h] = r % 3 == 0;
        s.BoxMarks[2][h] = r % 4 == 0;
      }
      box->setCurrentCell(n / 2, 0);
    };
    const auto columnOf = [&](int item) {
      for (int c = 0; c < box->columnCount(); ++c) {
        if (s.BoxItemAt(c) == item) return c;
      }
      return -1;
    };
    // The race's odds from their first source again (the walk left the
    // last source it chose), in this window; then the day's next races up
    // to one with odds (the generated days price their main races).
    const uint8_t openAsNew = s.OpenAsNew;
    s.OpenAsNew = 0;
    s.ChangeOddsSource(0);
    s.OpenAsNew = openAsNew;
    int steps = 0;
    while ((s.Odds->OddsFlags & 63) == 0 && steps < 12 && s.StepRace(1)) {
      ++steps;
      test::Settle(session_->window());
      ASSERT_EQ(Windows<TfmDods>().size(), 1u) << LastMessage();
    }
    ASSERT_NE(s.Odds->OddsFlags & 63, 0) << "no race of the day with odds";
    w->dispModeButton(kDispColour)->click();
    for (int v = 24; v <= 26; ++v) {
      w->viewChooser()->setCurrentIndex(v);
      test::Settle(session_->window());
      ASSERT_EQ(s.CurrentView, v);
      ASSERT_NE(w->findChild<QTableWidget*>(QStringLiteral("dgBOX")), nullptr) << v;
      panel = w->boxPanel();
      box = panel->boxGrid();
      ASSERT_TRUE(box->isVisibleTo(w)) << v;
      ASSERT_TRUE(panel->builderPanel()->isVisibleTo(w)) << v;
      const std::array<bool, 27> hidden = s.BoxHideFlags;
      // The template transfer opens the memo and its entry dialog: walked
      // below on its own.
      const QStringList plate{QStringLiteral("spbOpenPmemPlate"),
                              QStringLiteral("pmBoxSendTemplate")};
      ExpectEveryItemActs(panel->boxPanel(), plate, boxState, nullptr, mixMarks);
      ExpectEveryItemActs(panel->builderPanel(), plate, boxState, nullptr, mixMarks);
      s.BoxHideFlags = hidden;  // the items "表示項目" switched, shown as before
      s.LayoutView();
      // A click on a mark column toggles the row's mark and remakes the
      // combinations (a box of three runners, no filter); the header sorts.
      for (auto& marks : s.BoxMarks) marks.fill(0);
      s.SelTypeRen = s.SelType3Ren = s.SelType3Tan = 0;
      panel->builderPanel()
          ->findChild<QCheckBox*>(QStringLiteral("ckbOddsFilter"))
          ->setChecked(false);
      const int a = columnOf(8);
      ASSERT_GE(a, 0);
      for (int row = 1, marked = 0; row <= n && marked < 3; ++row) {
        if (s.Odds->Excluded[static_cast<size_t>(BoxRowHorse(s, row))] != 0) continue;
        emit box->cellClicked(row, a);
        ++marked;
      }
      test::Settle(session_->window());
      EXPECT_EQ(s.MadeBets.size(), v == 24 ? 3u : v == 25 ? 1u : 6u) << v;
      EXPECT_EQ(w->grid()->rowCount(), static_cast<int>(s.MadeBets.size()) + 1) << v;
      if (v == 26) Screenshot(w, "odds-box-builder");
      if (v == 25) WalkBoxTemplate(w);
      emit box->cellClicked(0, columnOf(0));
      EXPECT_EQ(s.BoxSortItem, 0);
    }
    // "30:仮想結果": the A, B and C columns set the places of the memo.
    w->viewChooser()->setCurrentIndex(29);
    test::Settle(session_->window());
    ASSERT_EQ(s.CurrentView, 29);
    ASSERT_TRUE(box->isVisibleTo(w));
    ASSERT_TRUE(panel->memo()->isVisibleTo(w));
    EXPECT_FALSE(w->mainPanel()->isVisibleTo(w)) << "the memo stands in the grid's place";
    EXPECT_TRUE(
        panel->memo()->toPlainText().contains(Q(u8"←Ａ，Ｂ，Ｃに１～３着の馬番を指定して下さい")));
    const std::array<bool, 27> hidden = s.BoxHideFlags;
    ExpectEveryItemActs(panel->boxPanel(), {}, boxState);
    s.BoxHideFlags = hidden;
    s.LayoutView();
    for (int place = 1; place <= 3; ++place) {
      const int column = columnOf(7 + place);
      ASSERT_GE(column, 0);
      int row = 0;
      for (int r = 1; r <= n && row == 0; ++r) {
        if (s.Odds->Excluded[static_cast<size_t>(r)] == 0 && s.VirtualOrder[1] != r &&
            s.VirtualOrder[2] != r)
          row = r;
      }
      emit box->cellClicked(row, column);
      test::Settle(session_->window());
      EXPECT_EQ(s.VirtualOrder[static_cast<size_t>(place)], row);
    }
    const QString memo = panel->memo()->toPlainText();
    for (const char8_t* line : {u8"１着", u8"２着", u8"３着", u8"単勝", u8"複勝", u8"馬単"}) {
      EXPECT_TRUE(memo.contains(Q(line))) << memo.toStdString();
    }
    Screenshot(w, "odds-virtual-result");
    for (; steps > 0; --steps) {
      s.StepRace(-1);
      test::Settle(session_->window());
    }
  }

  // "コメント" > "ファイルからのコメント等の一括登録" > "レースコメントのインポート":
  // a file of one race's comment, overwriting, counted as new.
  // The old comment list from "旧コメント一覧" over an old horse comment:
  // every item and tab acts (the file choosers are cancelled, the deletions
  // refused), then it closes.
  void WalkOldCommentList() {
    MainWindow& main = session_->window();
    TVLM& v = session_->vlm();
    const std::string yy = std::to_string((v.CurYear - 1) % 100 + 100).substr(1);
    test::WriteAll(SjisToPath(OldUmaCommentFileName(yy)), test::OldRecord(yy + "000001   walk"));
    main.findAction(QStringLiteral("mmDispComment"))->trigger();
    test::Settle(main);
    TfmDcom* w = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmDcom*>(sub)) w = d;
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the old comment list");
    if (pictures_) Screenshot(w, "old-comments");
    EXPECT_EQ(w->list().Count(), 1);
    const QPointer<TfmDcom> alive = w;
    closer_.Start();
    ExpectEveryItemActs(w->widget(), {}, [&] {
      if (alive.isNull()) return std::string("closed");
      return std::to_string(w->tabs()->currentIndex()) + w->sortStatus()->text().toStdString();
    });
    closer_.Stop();
    if (!alive.isNull()) {
      for (int t = 1; t < w->tabs()->count(); ++t) w->tabs()->setCurrentIndex(t);
      EXPECT_EQ(w->list().LoadedKind(), 10);
      w->close();
    }
    test::Settle(main);
  }

  // "コメント(&C)" > "　レースコメントのあるレースを検索" over every year: the
  // imported race comment's race handed to the race list, on the comment tab.
  void WalkRaceCommentSearch() {
    MainWindow& main = session_->window();
    test::AnswerModal<QDialog>([](QDialog* years) {
      test::AnswerModal<TfmSrDlog>([](TfmSrDlog* d) {
        test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->button("spbExecute")->click(); });
        d->button("spbNextRange")->click();
      });
      years->accept();
    });
    for (QAction* a : main.findChildren<QAction*>(QStringLiteral("mmScanRaceComm"))) {
      if (a->data().toInt() == 1002) a->trigger();
    }
    test::Settle(main);
    TfmDlog* w = nullptr;
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
      if (auto* d = qobject_cast<TfmDlog*>(sub)) w = d;
    }
    ASSERT_NE(w, nullptr) << LastMessage();
    CheckWindow(w, "the race list of the comment search");
    EXPECT_EQ(w->listView()->tab(), kListTabAllComments);
    // The sample may hold no such race: the list is asked for it all the same.
    EXPECT_EQ(w->search().RaceIdList, std::vector<std::string>{"05231101"});
    w->search().Rows.clear();
    w->CloseWindow();
    test::Settle(main);
  }

  // ==== The main menu ====
  // Every item of the main menu bar acts, with no window open; then the
  // tools, help and voting menus.
  void WalkMainMenu() {
    closer_.Start();
    MainWindow& main = session_->window();
    // With no window open there is nothing to cascade or tile and the
    // function-key guide holds no keys (those of the windows are pressed above).
    QStringList skip = {QStringLiteral("mmExit"), Q(u8"終了"), QStringLiteral("mmCascade"),
                        QStringLiteral("mmTile")};
    for (int n = 2; n <= 12; ++n) skip << QStringLiteral("btnF%1").arg(n);
    // "仮想出馬表" opens the maker: its entry panel's buttons show and hide the
    // panel only (the maker's window test checks them).
    skip << QStringLiteral("spbAddUmaData") << Q(u8"キャンセル");
    // The horse lists' "取得" may fetch the picture they show already (walked
    // with the horse list).
    skip << QStringLiteral("spbDownloadFukuData");
    // The rating tally's "開始" shows its count in its own status bar (walked
    // with the tally).
    skip << QStringLiteral("btnStart");
    // "年間重賞スケジュール" opens the schedule with no condition chosen, which
    // "条件リセット" leaves as it is (walked with the schedule).
    skip << QStringLiteral("spbReset");
    // "成績メニュー" opens on this year, the sample's newest, which its ▲ has
    // no newer year to go to from; the trade prices' name search finds no
    // names for the sample's yearlings (both walked with their screens).
    skip << QStringLiteral("udYearUp") << QStringLiteral("spbScanSankuName")
         << QStringLiteral("mmScanSankuName");
    ExpectEveryItemActs(
        &main, skip,
        [&] {
          // What the menu opened shows too: the choices of its drop-downs.
          std::string shown =
              Status(*session_).toStdString() + main.statusText()->text().toStdString();
          for (QComboBox* c : main.mdiArea()->findChildren<QComboBox*>())
            shown += c->currentText().toStdString();
          // ... and of its spin boxes (the horse-name search's ages).
          for (QSpinBox* b : main.mdiArea()->findChildren<QSpinBox*>())
            shown += "/" + std::to_string(b->value());
          // The day, view and rows of an open race-day menu.
          for (DdenWindow* d : Windows<DdenWindow>()) {
            shown += d->core().Day.DayDate + std::to_string(d->core().DispOldType) +
                     std::to_string(d->core().Extend);
            for (const int r : d->core().ListRows()) shown += "," + std::to_string(r);
          }
          // "戻る" and "進む" bring another open window to the front.
          shown += std::to_string(session_->vlm().History.selected());
          return shown;
        },
        main.menuBar());
    EXPECT_GT(SettingsOpened(), 0);  // "表示" > "環境設定"
    closer_.Stop();
    // "データ解凍･登録" opened its window on the entry folder, and it closed.
    EXPECT_TRUE(closer_.titles.contains(Q(u8"ZELQ データ解凍･登録")));
    // "基準タイム処理" opened its dialog, and it closed.
    EXPECT_TRUE(closer_.titles.contains(Q(u8"基準タイム処理")));
    // "旧ZELQ個人データの移行" opened its wizard on the start page, and it closed.
    EXPECT_TRUE(closer_.titles.contains(Q(u8"個人データ移行")));
    // "馬データ戦歴インデックスの検査" refuses while windows are open; with them
    // closed it opens its dialog, which closes.
    main.mdiArea()->closeAllSubWindows();
    test::Settle(main);
    closer_.Start();
    main.findAction(QStringLiteral("mmAURX"))->trigger();
    test::Settle(main);
    closer_.Stop();
    EXPECT_TRUE(closer_.titles.contains(Q(u8"馬データ戦歴インデックスの検査")));
    // "最新バージョンと提供データ更新の確認" opens the update check over the
    // fetched list, which closes; the list is gone again.
    closer_.Start();
    main.findAction(QStringLiteral("mmCheckUpdate"))->trigger();
    test::Settle(main);
    closer_.Stop();
    EXPECT_TRUE(closer_.titles.contains(Q(u8"更新情報確認")));
    EXPECT_FALSE(fs::exists(dir_ / "config" / "zelq.dlm"));
    // "外部プログラムの起動(&L)" opened the launcher, and it closed.
    EXPECT_TRUE(closer_.titles.contains(Q(u8"ZELQ ランチャー")));
    WalkHelpSearch();
    WalkDeveloperTools();
    WalkIpatMenu();
    WalkIpatVote();
  }

  void ImportRaceComment() {
    const fs::path file = dir_ / "race-comments.csv";
    test::WriteAll(file, "RX05231101," + SJ(u8"展開向く") + "\r\n");
    test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
      d->nameEdit()->setText(QString::fromStdString(file.string()));
      test::AnswerModal<CommentChoiceWindow>(
          [](CommentChoiceWindow* c) { c->button(kImportOverwrite)->click(); });
      d->accept();
    });
    for (QAction* a : session_->window().findChildren<QAction*>(QStringLiteral("mmLoadRaceComm"))) {
      if (a->data().toInt() == 0) a->trigger();  // the race marks share the handler
    }
    test::Settle(session_->window());
    EXPECT_EQ(LastMessage(), CommentImportSummary(CommentImportKind::kRace, {.added = 1}));
  }

  std::unique_ptr<AppSession> session_;
  ModalCloser closer_;
  std::unique_ptr<test::EveryCommandPresser> presser_;
  bool closing_ = false;  // the closer ran when the presser paused it
  // The part that presses every screen: the walk only opens the screens
  // there (their looks and the walk's own checks are the other parts').
  bool pressingOnly_ = false;
  // The download server of the update check: a small list, so that its
  // command opens the dialog without the network.
  test::LocalHttpServer updates_{
      "ZELQ.DLM\r\n20240520\r\n1,5.80,8,Ver5.80,580\r\n5,20240520,Item,About,https://h/"
      ",@d.lzh\r\n"};
  std::set<QString> reported_, helpChecked_;
  std::map<std::string, size_t> searchRows_;
  // The time analyses each action opened (rows + 1 for each).
  std::map<std::string, size_t> tanaOpened_;
  bool drnkWalked_ = false;
  bool keepDrnk_ = false;
  bool adenWalked_ = false;
  // The virtual WIN5 screen was walked (the first time a step opened it).
  bool vwin5Walked_ = false;
  std::map<std::string, std::string> searchCaptions_;  // the last caption of each
  bool pictures_ = false;
  bool limitWalked_ = false;  // the display limit on a runner with turf and dirt runs
  bool dosuWalked_ = false;   // the count tabs of a runner with runs
  QString chooserTitle_;
  std::vector<QString> chooserLines_;
};

// The menu panel's lines of the data folder, the meeting days and the people
// held; the line after them gives the disk's free space, which the other
// programs of the machine change between two starts.
QString RegisteredLines(const QString& status) {
  return status.split(QRegularExpression(QStringLiteral("\\r?\\n")))
      .mid(0, 3)
      .join(QLatin1Char('\n'));
}

// The walk is cut into parts that run side by side, each on the program
// started afresh on the README's sample (a few meeting days of each of three
// years, this year the last) or on a generated season, as main() starts it.
TEST_F(ProgramWalkTest, TheSampleFromItsFirstStart) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  StartOnSample();
  if (pictures_) Screenshot(&session_->window(), "main-window-after");
  WalkCourseGroupPage();
  WalkRaceDay(-1, kRaceDayMenu);  // the sample's first day
  WalkReopenedLists();
  // The race-day menu's winners went to the race search.
  EXPECT_GT(SearchRows("menu item mmDlog1 "), 0u);
  WalkMeetingResults();
  WalkGradedSchedule();
  WalkMeetingCalendar();
  // Its Shift+F11 opened the day's meeting in the time analysis.
  EXPECT_GT(TanaOpened("Shift+F11"), 1u);
  WalkPeopleList();
  WalkKCData();
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

TEST_F(ProgramWalkTest, TheSampleRaceCard) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  StartOnSample();
  // A course group, so that the card's "このコースをコースグループに登録する"
  // has a group to offer.
  WalkCourseGroupPage();
  // The sample's second day: its first race has races before it, for the
  // results' "前のレース" to go to.
  WalkRaceDay(-2, kRaceCardKeys);
  // The race card's "このコースをコースグループに登録する" opened the picker.
  EXPECT_TRUE(closer_.titles.contains(Q(u8"コースグループ選択")));
  // The results window its F9 opened listed its race in the race search...
  EXPECT_GT(SearchRows("menu item mmDlogThis "), 0u);
  // ...and its runners' race histories as horse groups.
  for (const char* item : {"mmDlogGroupAll", "mmDlogGroupAfter", "mmDlogGroupBefore"}) {
    EXPECT_TRUE(SearchCaption(std::string("menu item ") + item + " ").find(SJ(u8"戦歴(")) !=
                std::string::npos)
        << item;
  }
  EXPECT_TRUE(SearchCaption("menu item mmDlogGroupAll ").starts_with(SJ(u8"出走馬の成績戦歴(")));
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

TEST_F(ProgramWalkTest, TheSampleNewspaperPdfOfAFullField) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  StartOnSample();
  WalkNewspaperPdf();
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

TEST_F(ProgramWalkTest, TheSampleScreensOfTheRaceCard) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  StartOnSample();
  WalkRaceDay(-1, kRaceCardScreens);
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

TEST_F(ProgramWalkTest, TheSampleSearchesAndLists) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  StartOnSample();
  WalkRaceSearch();
  WalkSirePicker();
  WalkRegisteredCounts();
  WalkCheckSireTypes();
  WalkOffspringList();
  WalkPedigreeSearch();
  WalkClassLists();
  WalkHorseSearchLoad();
  WalkOverseasList();
  WalkVlr();
  WalkSeiOutAndKSei();
  WalkWin5Data();
  WalkTradePrices();
  WalkSireLines();
  WalkTrainingVideos();
  WalkPsum();
  WalkPlog();
  WalkSimulation();
  WalkCourseRecords();
  WalkTimeAnalysis();
  WalkLocalResults();
  ImportRaceComment();
  WalkRaceCommentSearch();
  WalkOldCommentList();
  WalkArrangement();
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

TEST_F(ProgramWalkTest, TheSampleSettingsAndMainMenu) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  StartOnSample();
  WalkEveryPageFits();
  WalkFolderPages();
  WalkOptionPages();
  WalkMarkPages();
  WalkSeriesAndIndexPages();
  WalkBetAndServicePages();
  WalkOutputPages();
  WalkCommentLinkPages();
  WalkHistoryPageAndScreenList();
  WalkMainMenu();
  const QString registered = RegisteredLines(Status(*session_));
  const int settingsPage = session_->vlm().SettingsPage;
  EXPECT_NE(settingsPage, 0);
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
  // Started again on the same folders: the same meeting days, and the
  // settings dialog at the page it showed last.
  presser_.reset();
  session_.reset();
  session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(session_->Start({}));
  EXPECT_EQ(RegisteredLines(Status(*session_)).toStdString(), registered.toStdString());
  EXPECT_EQ(session_->vlm().SettingsPage, settingsPage);
}

// On the sample of three years, this year the last, every screen that opens
// on this year or on a default period finds rows there as it opens.
TEST_F(ProgramWalkTest, TheSampleOfThreeYearsAtTheScreensDefaults) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  StartOnThreeYearSample(false);
  MainWindow& main = session_->window();
  const int year = clock_.Now().year;
  main.mdiArea()->closeAllSubWindows();
  test::Settle(main);
  const auto trigger = [&](const char* name) {
    QAction* a = main.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
    test::Settle(main);
  };

  trigger("mmSche");  // "年間重賞スケジュール"
  ASSERT_EQ(Windows<TfmSche>().size(), 1u) << LastMessage();
  TfmSche* sche = Windows<TfmSche>()[0];
  EXPECT_EQ(sche->panel()->findChild<QSpinBox*>(QStringLiteral("seYear"))->value(), year);
  EXPECT_GT(sche->panel()->list().Count(), 0);
  EXPECT_FALSE(sche->panel()->emptyText()->isVisibleTo(sche));
  CheckWindow(sche, "the graded-race schedule of this year");
  Screenshot(sche, "graded-schedule");  // the README's picture, of this year
  sche->close();

  trigger("mmSeiMenu");  // "開催日程" from the results menu
  ASSERT_EQ(Windows<TfmSeiMenu>().size(), 1u);
  Windows<TfmSeiMenu>()[0]->findChild<QPushButton*>(QStringLiteral("btnKaisaiList"))->click();
  test::Settle(main);
  ASSERT_EQ(Windows<TfmCald>().size(), 1u) << LastMessage();
  TfmCald* cald = Windows<TfmCald>()[0];
  Windows<TfmSeiMenu>()[0]->CloseWindow();
  test::Settle(main);
  cald->ShowWindow();
  EXPECT_EQ(cald->calendar().Year, year);
  EXPECT_FALSE(cald->calendar().Days.empty());
  CheckWindow(cald, "the meeting calendar of this year");
  Screenshot(cald, "meeting-calendar");
  cald->close();

  trigger("tbmmKaigai");  // "海外競馬成績"
  ASSERT_EQ(Windows<TfmKaigai>().size(), 1u) << LastMessage();
  TfmKaigai* kaigai = Windows<TfmKaigai>()[0];
  EXPECT_EQ(kaigai->list().year(), year);
  EXPECT_EQ(kaigai->list().ShownCount(), 3);  // the world's three horses abroad
  EXPECT_FALSE(kaigai->emptyText()->isVisibleTo(kaigai));
  CheckWindow(kaigai, "the overseas results of this year");
  kaigai->close();

  trigger("mmDispSale");  // "市場取引価格一覧"
  ASSERT_EQ(Windows<TfmSeri>().size(), 1u) << LastMessage();
  TfmSeri* seri = Windows<TfmSeri>()[0];
  EXPECT_EQ(seri->yearCombo()->currentText().left(4).toInt(), year);
  EXPECT_GT(seri->list().ShownCount(), 0);
  seri->close();

  trigger("tbspbDispPsum");  // "収支一覧": the sample brings no bets, the user's own
  ASSERT_EQ(Windows<TfmPsum>().size(), 1u) << LastMessage();
  TfmPsum* psum = Windows<TfmPsum>()[0];
  EXPECT_TRUE(psum->emptyLabel()->isVisibleTo(psum));
  EXPECT_TRUE(psum->emptyLabel()->text().contains(Q(u8"この月の買い目データはありません")));
  psum->close();

  trigger("mmDispHanro");  // "坂路調教" > "直前の坂路調教一覧"
  ASSERT_EQ(Windows<TfmDhan>().size(), 1u) << LastMessage();
  TfmDhan* hanro = Windows<TfmDhan>()[0];
  EXPECT_GT(hanro->list().TotalCount(), 0);
  CheckWindow(hanro, "the latest day's hill training");
  hanro->close();

  trigger("btnSanku");  // the offspring list at its default ages
  ASSERT_EQ(Windows<TfmDsnk>().size(), 1u) << LastMessage();
  TfmDsnk* dsnk = Windows<TfmDsnk>()[0];
  Press(dsnk->prompt(), Qt::Key_F10);
  test::Settle(main);
  EXPECT_GT(dsnk->list().Count(), 0) << LastMessage();
  messenger_.Script(Answer::kYes);
  dsnk->close();
  test::Settle(main);

  trigger("mmSimulation");  // the simulation over its default period
  ASSERT_EQ(Windows<TfmSIMX>().size(), 1u) << LastMessage();
  TfmSIMX* simx = Windows<TfmSIMX>()[0];
  test::AnswerModal<TfmDlogS1>([](TfmDlogS1* d) { d->button("spbExecute")->click(); });
  simx->QuickScan(kSimxTrio);
  test::Settle(main);
  EXPECT_GT(simx->screen().RowCount(), 0) << LastMessage();
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

// Every key, menu item, pop-up item and button of each kind of screen the
// walk reaches, pressed once on the sample: the walk's steps only open the
// screens here, so that nothing checked afterwards depends on a press.
TEST_F(ProgramWalkTest, EveryCommandOfEveryScreen) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  test::SetPressEverything(true);
  pressingOnly_ = true;
  {
    test::PressFailuresOnly pressFailures;
    NoPainting noPainting;
    StartOnSample();
    // Each step's answers still waiting at its end are dropped with it: a
    // dialog a press changed or answered never comes to them.
    const std::vector<std::function<void()>> steps = {
        [this] { WalkCourseGroupPage(); },
        [this] { WalkRaceDay(-2, kWholeRaceDay); },
        [this] { WalkReopenedLists(); },
        [this] { WalkMeetingResults(); },
        [this] { WalkGradedSchedule(); },
        [this] { WalkMeetingCalendar(); },
        [this] { WalkPeopleList(); },
        [this] { WalkKCData(); },
        [this] { WalkNewspaperPdf(); },
        [this] { WalkRaceSearch(); },
        [this] { WalkSirePicker(); },
        [this] { WalkRegisteredCounts(); },
        [this] { WalkCheckSireTypes(); },
        [this] { WalkOffspringList(); },
        [this] { WalkPedigreeSearch(); },
        [this] { WalkClassLists(); },
        [this] { WalkHorseSearchLoad(); },
        [this] { WalkOverseasList(); },
        [this] { WalkVlr(); },
        [this] { WalkSeiOutAndKSei(); },
        [this] { WalkWin5Data(); },
        [this] { WalkTradePrices(); },
        [this] { WalkSireLines(); },
        [this] { WalkTrainingVideos(); },
        [this] { WalkPsum(); },
        [this] { WalkPlog(); },
        [this] { WalkSimulation(); },
        [this] { WalkCourseRecords(); },
        [this] { WalkTimeAnalysis(); },
        [this] { WalkLocalResults(); },
        [this] { ImportRaceComment(); },
        [this] { WalkRaceCommentSearch(); },
        [this] { WalkOldCommentList(); },
        [this] { WalkArrangement(); },
        [this] { WalkEveryPageFits(); },
        [this] { WalkFolderPages(); },
        [this] { WalkOptionPages(); },
        [this] { WalkMarkPages(); },
        [this] { WalkSeriesAndIndexPages(); },
        [this] { WalkBetAndServicePages(); },
        [this] { WalkOutputPages(); },
        [this] { WalkCommentLinkPages(); },
        [this] { WalkHistoryPageAndScreenList(); },
        [this] { WalkMainMenu(); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
      QElapsedTimer took;
      took.start();
      steps[i]();
      ++test::PendingModalAnswers().round;
      if (qEnvironmentVariableIsSet("ZELQ_WALK_PRESS_TRACE"))
        std::cerr << "step " << i << " took " << took.elapsed() << " ms" << std::endl;
    }
    messenger_.set_fallback(Answer::kYes);
    session_->window().close();
  }
  ASSERT_NE(presser_, nullptr);
  std::cerr << presser_->kinds().size() << " kinds of screen, " << presser_->pressed()
            << " commands pressed\n";
  // A screen the walk opened and closed again while another was pressed.
  for (const std::string& kind : presser_->watchedKinds()) {
    if (presser_->kinds().count(kind) == 0) std::cerr << "not pressed: " << kind << "\n";
  }
}

TEST_F(ProgramWalkTest, AGeneratedFullSeason) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  Start(devtools::GenerateSeason(2023), false);
  Register();
  WalkRaceDay(0, kRaceDayMenu);  // the season's last day

  WalkHorseAndPairTallies();
  WalkCommentWordTally();
  WalkListMarkEdits();
  WalkListRowOpens();
  WalkJikeiOdds();
  WalkListThinning();
  WalkListOptions();
  WalkListFrame();
  WalkJikeiOutputs();
  WalkBatchOutputs();
  WalkListScans();
  WalkConditionInputs();
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

TEST_F(ProgramWalkTest, AGeneratedFullSeasonRaceCard) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  Start(devtools::GenerateSeason(2023), false);
  Register();
  WalkRaceDay(0, kRaceCardKeys);
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

TEST_F(ProgramWalkTest, AGeneratedFullSeasonScreensOfTheRaceCard) {
  if (!WalkScreen()) GTEST_SKIP() << "the walk needs a screen of 1024x768 or more";
  Start(devtools::GenerateSeason(2023), false);
  Register();
  WalkRaceDay(0, kRaceCardScreens);
  EXPECT_TRUE(limitWalked_);
  EXPECT_TRUE(dosuWalked_);
  messenger_.set_fallback(Answer::kYes);
  EXPECT_TRUE(session_->window().close());
}

}  // namespace
}  // namespace zelq
