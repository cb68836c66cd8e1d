#include "register_screens.h"

#include "app/screen_registry.h"
#include "app/ui/register_intake_screens.h"
#include "app/ui/shell_screens.h"
#include "bets/summary/ui/tfm_psum.h"
#include "bets/ui/fo_read_dialog.h"
#include "bets/ui/keychain_secret_store.h"
#include "bets/voting/ui/ipat_menu.h"
#include "bets/voting/ui/tfm_ipbl2.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/analysis/card_rankings/other/ui/derk_window.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_window.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"
#include "screens/analysis/time/ui/tana_window.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/consensus/ui/zosa_window.h"
#include "screens/courses/records/ui/course_record_window.h"
#include "screens/courses/map/ui/course_data_window.h"
#include "screens/daysummary/ui/dsum_window.h"
#include "screens/extras/training_videos/ui/dcml_window.h"
#include "screens/extras/video_guide/ui/rvgd_window.h"
#include "screens/extras/sire_lines/ui/djbt_window.h"
#include "screens/extras/raw_records/ui/draw_window.h"
#include "screens/extras/trade_prices/ui/seri_window.h"
#include "screens/horse/namesearch/ui/duma_window.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/opponents/ui/luma_window.h"
#include "screens/lists/training/ui/dhan_window.h"
#include "screens/lists/overseas_race/ui/dkai_window.h"
#include "screens/lists/overseas_results/ui/kaigai_window.h"
#include "screens/lists/meeting_results/ui/ksei_window.h"
#include "screens/lists/results_menu/ui/meeting_results_window.h"
#include "screens/lists/results_csv/ui/sei_out_window.h"
#include "screens/lists/type_ratings/ui/vlr_window.h"
#include "screens/lists/local/ui/xsei_window.h"
#include "screens/matchups/ui/taisen_window.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/owners/ui/person_down_window.h"
#include "screens/pedigree/siblings/ui/bro_window.h"
#include "screens/pedigree/search/ui/hin_window.h"
#include "screens/pedigree/sire_lines/ui/keito_window.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/pedigree/sire_picker/ui/sel_kt_window.h"
#include "screens/pedigree/registered/ui/uage_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/plsearch/ui/plog_window.h"
#include "screens/racecard/virtual/ui/vden_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_sel_race_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/simulation/ui/simx_window.h"
#include "screens/specialreg/ui/toku_window.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/virtual/ui/dvw5_window.h"
#include "settings/ui/entd_window.h"
#include "settings/ui/register_setenv.h"
#include "settings/ui/stx_dialog.h"
#include "settings/ui/tfm_aurx.h"
#include "settings/ui/tfm_brows.h"
#include "settings/ui/tfm_ckud.h"
#include "settings/ui/tfm_htdl.h"
#include "settings/ui/tfm_launch.h"
#include "settings/ui/tfm_mvpd.h"
#include "userdata/race_row_services.h"
#include "userdata/ui/comment_deletion_commands.h"
#include "userdata/ui/comment_dialogs_install.h"
#include "userdata/ui/comment_import_commands.h"
#include "userdata/ui/old_comment_commands.h"
#include "userdata/ui/tfm_dcom.h"
#include "userdata/ui/user_lists_panels.h"
#include "userdata/ui/userdata_dialogs_install.h"
#include "userdata/user_lists.h"

namespace zelq {

void RegisterScreens(ScreenRegistry& registry) {
  // One line per screen family.
  RegisterShellScreens(registry);
  RegisterIntakeScreens(registry);
  InstallCommentDialogs();
  // "コメント(&C)": comment, race-mark and work-data imports, race-id lists.
  AddCommentImportCommands();
  AddOldCommentCommands();
  AddOldCommentListCommand();
  AddCommentDeletionCommands();
  // The race-mark chooser, input boxes and pickers of the user's data.
  InstallUserDataDialogs();
  RegisterRaceDayScreens();
  // The race selection of the race-day menu's bulk operations.
  InstallRaceSelectionDialog();
  RegisterRaceCardScreens();
  RegisterVdenMaker(registry);
  RegisterResultsScreens(registry);
  // The bet memo "買い目" of a race: the race card, the results, the odds and
  // the horse data windows open it; the batch bet list closes it.
  RegisterBetMemoScreens(registry);
  // The meeting results menu the results-by-date list opens, and the
  // graded-race schedule "年間重賞スケジュール" with its pick dialog.
  RegisterListsScreens(registry);
  // The overseas results list "海外成績一覧": "ファイル" > "海外競馬成績".
  RegisterKaigaiScreens(registry);
  RegisterDkaiScreens(registry);
  // The horse-type rating tally "ＶＬＲ": "ファイル" > "VLR".
  RegisterVlrScreens(registry);
  RegisterSeiOutCommands();
  RegisterKSeiCommand();
  // The hill-training list its openers and the main menu's items reach.
  RegisterHanroScreens(registry);
  RegisterHeadToHeadScreens(registry);
  RegisterZosaScreens(registry);
  RegisterCardRankingScreens(registry);
  RegisterTimeRankScreens(registry);
  // The WIN5 data list "WIN5データ": "ファイル" > "WIN5データ一覧".
  RegisterWin5Screens(registry);
  // The market trade-price list "市場取引価格一覧": "ファイル" > "市場取引価格一覧(年別)",
  // "(市場別)" (the tool bar's "市場取引馬") and "(年齢範囲別)".
  RegisterSeriScreens(registry);
  // The data service's sire lines "血統系統解説一覧(by Data Lab)": "ファイル" >
  // "血統系統一覧(JRA-VANデータ…)".
  RegisterDjbtScreens(registry);
  // The raw record viewer "Data Labデータの表示": "開発" > "Data Labデータの表示".
  RegisterDRawScreens(registry);
  // The fetched training videos "調教映像リスト": "ファイル" > "取得済み調教映像リスト",
  // the race-day menu's "他リスト一覧" and the horse data window.
  RegisterDcmlScreens(registry);
  // The race-video guide "レース映像ガイド" beside every race and paddock video,
  // and its racing-silks list "勝負服一覧".
  RegisterRvgdScreens();
  // The profit-and-loss summary "収支一覧": "ファイル" > "収支一覧".
  RegisterPsumScreens(registry);
  // The course records "コースレコード一覧" and "Ｇ１レコード一覧": "ファイル" >
  // "コースレコード一覧" / "G1レコード一覧", the results and the race card.
  RegisterCourseRecordScreens(registry);
  RegisterCourseMapScreens(registry);
  // The local results "地方競馬成績": "ファイル" > "地方競馬成績", its chooser and
  // the results of a local race from every screen that offers one.
  RegisterXseiScreens(registry);
  // The jockey and trainer list, its chooser and the main menu's lists.
  RegisterPeopleScreens(registry);
  // The horse search window the senders of horse lists open, "ファイル" >
  // "馬データ検索" and its preset searches.
  RegisterHorseSearchScreens(registry);
  // The horse-name search "馬名検索": "ファイル" > "馬名検索" and the relation
  // lists of the race card, the horse data and the horse lists.
  RegisterDumaScreens(registry);
  // The race list window behind every race search, and "ファイル" > "レース検索".
  RegisterRaceListScreens(registry);
  // The bet simulation "馬券シミュレーション": "ファイル" > "馬券シミュレーション", and
  // the race list's hand-overs.
  RegisterSimulationScreens(registry);
  // The race profit-and-loss search "レース収支検索": "ファイル" > "期間指定レース収支検索",
  // the race-day menu's and the day summary's "本日収支", the race list's hand-overs.
  RegisterPlogScreens(registry);
  // The sire picker "種牡馬選択" and "ファイル" > "種牡馬戦歴".
  RegisterPedigreeScreens(registry);
  // The meeting selection "開催成績選択" every chooser of meetings asks.
  RegisterAnalysisScreens(registry);
  // The card analysis "出馬表分析" of the race-day menu, the race card, the
  // special registrations and the virtual card maker.
  RegisterCardAnalysisScreens(registry);
  // The pedigree table "血統表" of a horse, a breeding horse or an offspring
  // record, from the card, results, day summary, horse data and horse lists.
  RegisterKettoHyoScreens(registry);
  // The offspring list "産駒一覧": "ファイル" > "産駒データ" and the offspring
  // lists of the check horses, the horse searches and the horse data.
  RegisterDsnkScreens(registry);
  // The sibling search "兄弟馬検索" / "産駒検索": DispAllBrosReq and the main
  // menu's "母馬産駒検索" items.
  RegisterBroScreens(registry);
  // The opponent list "対戦馬リスト" of the horse data window's horse.
  RegisterLumaScreens(registry);
  // The pedigree search "血統検索": the main menu's items, the horse search's
  // lists of sires and dams, and the breeding horses of the pedigree screens.
  RegisterDHinScreens(registry);
  // The class lists "種牡馬検索": "ファイル" > "種牡馬/馬主/生産者一覧等" and the
  // tool bar's "種牡馬", "馬  主" and "生 産 者".
  RegisterKettoListScreens(registry);
  // The registered-horse counts "登録馬・世代別登録頭数一覧": "ファイル" >
  // "世代別登録頭数等一覧" and the horse searches' and offspring list's items;
  // the sire-line explanation every screen with a sire opens.
  RegisterUageScreens(registry);
  RegisterDjbeScreens(registry);
  // The time analysis "タイム分析": the openers of meetings and race lists,
  // "ファイル" > "タイム分析".
  RegisterTanaScreens(registry);
  // The meeting analysis "開催分析": its openers and "ファイル" > "開催分析".
  RegisterDrnkScreens(registry);
  RegisterOddsScreens(registry);
  // The day summary opened from the race-day menu (F7 and Shift+F7).
  RegisterDaySummaryScreens();
  // The virtual WIN5 screen "仮想５重勝オッズ" of the race-day menu.
  RegisterDvw5Screens();
  RegisterSpecialRegScreens(registry);
  // The horse data window "競走馬データ", from every screen that offers a horse.
  RegisterUmaDataScreens(registry);
  // The owner and breeder windows "馬主データ" and "生産者データ".
  RegisterPersonDataScreens(registry);
  // The race rows read the user's marks, additional times and mining values.
  InstallUserDataRowServices();
  // The check lists and external-index definitions, saved at the end.
  InstallUserDataLists();
  // Their side grids: check horses and bookmarks beside the window history.
  InstallUserDataPanels();
  // The voting PINs and the race-video account live in the desktop's secret store.
  InstallKeychainSecretStore();
  // Online voting: the tool bar's " IPAT" menu, the vote history and the
  // voting browser as the bet screens' vote sender.
  RegisterIpatVoting(registry);
  // The batch bet list the race-day menu hands imported tickets to.
  InstallFoReadDialog();
  // The settings dialog "環境設定" and its openers.
  RegisterSetEnvScreens(registry);
  // "データ解凍･登録": archives extracted into the entry folder and registered.
  RegisterEntdCommand();
  // "基準タイム処理": standard times exported, imported and cleared by year.
  RegisterStxCommand();
  // "馬データ戦歴インデックスの検査": the race-history indexes checked and rebuilt.
  RegisterAurxCommand();
  RegisterMvpdCommand();
  RegisterUpdateCheckCommands();
  // "外部プログラムの起動(&L)": the user's programs and files.
  RegisterLaunchCommand();
  // "ブラウザ": web pages and the help search's answers.
  RegisterBrowserScreens(registry);
  // "IPAT投票ログイン": the voting browser of every vote and service menu.
  RegisterVoteBrowser(registry);
  // The developer tools "HTMLダウンロード" and "fmTest".
  RegisterDeveloperToolCommands();
}

}  // namespace zelq
