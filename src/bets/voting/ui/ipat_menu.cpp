/*
 * Builds the online-voting menu and registers the commands around it. The menu is filled once with
 * fixed items for each account; each time it is about to show, the rules set visibility, captions
 * and the record days anew from the present settings. The rules find their items through object
 * names and properties set at building, so both sides must agree on them. Most account items carry
 * mode and account in one number, which is split again on the click before the voting browser
 * opens. Registration also installs the vote sender and adds the developer's tools.
 */
#include "bets/voting/ui/ipat_menu.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <functional>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "app/ui/main_menus.h"
#include "app/ui/main_window.h"
#include "bets/bets_state.h"
#include "bets/secret_store.h"
#include "bets/ui/tfm_ent_pas.h"
#include "bets/voting/ipat_menu_rules.h"
#include "bets/voting/ipat_voting.h"
#include "bets/voting/ui/tfm_blog.h"
#include "bets/voting/vote_flow.h"
#include "foundation/common_dialogs.h"
#include "foundation/html_text.h"
#include "foundation/process_launcher.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/csv_view_dialog.h"

namespace zelq {
namespace {

constexpr int kIpatSettingsPage = 5;
constexpr int kIpatHowToHelp = 88801;
// Holds the account letter "A", "B" or "C"; an action without this property keeps its caption when
// the rules run.
constexpr const char* kIpatHintProperty = "ipatHint";
// Both the building and the pop-up rules loop to this count, and IpatRecordDays returns at most
// three days.
constexpr int kRecordItems = 3;

// A menu item's Tag: the browser mode times ten, the account added.
constexpr int IpatTag(int mode) { return mode * 10; }

// An account's seven items: caption after "[口座X]", Tag (account added;
// 0 where the item names its mode itself), the item.
struct IpatAccountItem {
  // Object name without the account letter, which AddAccountItems appends.
  const char* name;
  const char8_t* caption;
  // Used by the kinds that fall to the default case of AddAccountItems; such an item needs a real
  // mode here, since 0 would open mode 0.
  int tagBase;
  IpatMenuItem kind;
};
constexpr IpatAccountItem kIpatAccountItems[] = {
    {"pmIpatRefMenu", u8"　照会メニュー", IpatTag(kVoteModeReference), IpatMenuItem::kRef},
    {"pmIpatRefWMenu", u8"　WIN5照会", 0, IpatMenuItem::kRefWin5},
    {"pmIpatIOMenu", u8"　即PAT入出金メニュー", IpatTag(kVoteModeDeposit), IpatMenuItem::kIO},
    {"pmIpatPayzMenu", u8"　ペイジー入金メニュー", 0, IpatMenuItem::kPayz},
    {"pmIpatDoujoLogin", u8"　馬券道場メニュー", 0, IpatMenuItem::kDoujo},
    {"pmIpatRefMenuN", u8"　地方照会メニュー", IpatTag(kVoteModeLocalReference),
     IpatMenuItem::kRefLocal},
    {"pmIpatIOMenuN", u8"　地方即PAT入出金メニュー", IpatTag(kVoteModeLocalDeposit),
     IpatMenuItem::kIOLocal},
};

// Searched on each call, so no pointer to a closed window is kept. Null when no main window
// exists; the callers then open their dialogs without a parent.
QWidget* MainOwner() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w)) return main;
  }
  return nullptr;
}

// The browser for an item's tag: mode tag div 10, account tag mod 10.
void OpenByTag(int tag) { OpenIpatServiceMenu(tag / 10, tag % 10); }

// The name matters beyond looks: the pop-up rules find some items by it. The menu is the context
// of the connection, so the action's handler goes with the menu.
QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     std::function<void()> act) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, std::move(act));
  return a;
}

void AddAccountItems(QMenu* menu, int account) {
  const QString letter(QChar('A' + account));
  const QString bracket = Q(u8"[口座") + QChar(0xFF21 + account) + "]";
  for (const IpatAccountItem& item : kIpatAccountItems) {
    const QString name = QString::fromLatin1(item.name) + letter;
    const QString caption = bracket + Q(item.caption);
    QAction* a = nullptr;
    switch (item.kind) {
      case IpatMenuItem::kRefWin5: {
        QMenu* sub = menu->addMenu(caption);
        // The action that stands for the submenu gets the name and, below, the properties, so
        // hiding it hides both WIN5 entries at once. Those two carry no properties and are not
        // reached by the rules, which walk the top level of the menu.
        a = sub->menuAction();
        a->setObjectName(name);
        AddMenuItem(sub, name + "Today", Q(u8"当日"),
                    [account] { OpenByTag(IpatTag(kVoteModeWin5Today) + account); });
        AddMenuItem(sub, name + "Before", Q(u8"前日"),
                    [account] { OpenByTag(IpatTag(kVoteModeWin5Yesterday) + account); });
        break;
      }
      case IpatMenuItem::kPayz:
        a = AddMenuItem(menu, name, caption,
                        [account] { OpenIpatServiceMenu(kVoteModePayEasy, account); });
        break;
      case IpatMenuItem::kDoujo:
        a = AddMenuItem(menu, name, caption,
                        [account] { OpenIpatServiceMenu(kVoteModePractice, account); });
        break;
      default: {
        // With mode 2 and account 1 the tag is 20 + 1 = 21, which OpenByTag splits into 2 and 1
        // again. This holds while account numbers have a single digit.
        const int tag = item.tagBase + account;
        a = AddMenuItem(menu, name, caption, [tag] { OpenByTag(tag); });
        break;
      }
    }
    // Set after the switch so that it covers plain items and the submenu's action alike.
    a->setProperty(kIpatHintProperty, letter);
    a->setProperty("ipatKind", static_cast<int>(item.kind));
    a->setProperty("ipatAccount", account);
  }
}

// The pop-up rules, applied as the menu opens.
void ApplyIpatMenuRules(QMenu* menu) {
  for (QAction* a : menu->actions()) {
    const QVariant account = a->property("ipatAccount");
    // Separators and the general items have no account and keep their visibility.
    if (account.isValid()) {
      a->setVisible(IpatMenuItemVisible(
          account.toInt(), static_cast<IpatMenuItem>(a->property("ipatKind").toInt())));
    }
    const QString hint = a->property(kIpatHintProperty).toString();
    if (!hint.isEmpty()) {
      // The caption is rewritten from its own present text. That can be repeated on every showing
      // because the part up to the first "]" is replaced, not added to.
      a->setText(ToQString(IpatMenuCaption(FromQString(hint), FromQString(a->text()))));
    }
  }
  if (QAction* current = menu->findChild<QAction*>(QStringLiteral("pmIpatAccountName"))) {
    current->setText(ToQString(IpatCurrentAccountCaption()));
  }
  const std::vector<IpatRecordDay> days = IpatRecordDays();
  // With two days found, items 1 and 2 are shown and item 3 is hidden, also when it was visible at
  // the last showing.
  for (int i = 0; i < kRecordItems; ++i) {
    QAction* item = menu->findChild<QAction*>(QStringLiteral("pmDumpFocusLog%1").arg(i + 1));
    if (item == nullptr) continue;
    const bool shown = i < static_cast<int>(days.size());
    item->setVisible(shown);
    if (!shown) continue;
    // The click handler reads this number, so it has to be set together with the caption or the
    // item would open another day.
    item->setData(days[static_cast<size_t>(i)].tag);
    item->setText(ToQString(days[static_cast<size_t>(i)].caption));
  }
}

void ShowSetIpatEnv() { Vlm().ShowSetEnvDialog(kIpatSettingsPage, false); }

void AskHowToVote() {
  const Answer a = Vlm().messenger().Ask(
      SJ(u8"【レースの買い目を投票する方法】\r\n\r\n"
         u8"事前に上部IPATボタン内の「IPATの設定」で、加入者コード等のIPATの情報を設定して下さい。"
         u8"\r\n\r\n"
         u8"投票したいレースの出馬表を開いて、画面右上の買い目ボタンを押して買い目を作成し\r\n"
         u8"金額を入力の上、画面内のIPAT投票ボタンを押して下さい\r\n\r\n"
         u8"　　　　　　　　　　詳細な説明のヘルプ画面を開きますか？"),
      Buttons::kYesNo, Answer::kYes);
  // Any answer but yes simply ends; yes is the preselected button.
  if (a == Answer::kYes) ShowHelpContext(kIpatHowToHelp);
}

void OpenSupportPage() {
  const std::string base = IpatSupportUrl();
  // IpatSupportUrl also gives an empty text for an address that is not https, so the message
  // covers both cases.
  if (base.empty()) {
    Vlm().messenger().Show(SJ(u8"サポートサイトのアドレス(https)が設定されていません"));
    return;
  }
  Launcher().OpenUrl(base + "/brisvale/qajv.html#Q11");
}

// The developer's tools beside the menu: the current account's PIN (typed
// hidden, kept in the secret store like the settings page's), a table of an
// HTML file as CSV, and the bytes of a text.
void EnterCurrentPin() {
  // Read before the dialog, so the PIN typed goes to the account whose PIN was loaded. Cancelling
  // leaves the stored one as it is.
  const int account = Bets().IpatAccount;
  QString pin = ToQString(IpatPin(account));
  if (EnterPin(MainOwner(), &pin)) StoreIpatPin(account, FromQString(pin));
}

// The access ID is kept in the secret store and never shown in the clear:
// the entry is masked and starts empty.
void EnterCurrentAccessId() {
  const int account = Bets().IpatAccount;
  QInputDialog dialog(MainOwner());
  dialog.setObjectName(QStringLiteral("fmEntAccessID"));
  dialog.setWindowTitle(Q(u8"IPATアクセスIDの入力"));
  dialog.setLabelText(Q(u8"アクセスID"));
  dialog.setTextEchoMode(QLineEdit::Password);
  // Cancelling stores nothing, whereas accepting an empty entry replaces the stored ID with an
  // empty one.
  if (dialog.exec() != QDialog::Accepted) return;
  StoreIpatAccess(account, IpatAccess::kAccessId, FromQString(dialog.textValue().trimmed()));
}

void ShowHtmlAsCsv() {
  const std::string file = Dialogs().OpenFileName(SJ(u8"HTMLファイルの指定"), Vlm().ProgramDir);
  std::string html;
  // A cancelled file dialog and a file that cannot be loaded both end here without a message.
  if (file.empty() || !LoadTextFile(file, &html)) return;
  Dialogs().ShowDataDump(HtmlTableToCsv(html), file, false);
}

void DumpTextBytes() {
  std::string text;
  if (!Dialogs().InputText(SJ(u8"文字ダンプ"), SJ(u8"文字列"), &text)) return;
  // The text itself comes first and its byte dump below, so the two can be compared.
  Dialogs().ShowDataDump(text + "\r\n" + HexDumpText(text), SJ(u8"文字ダンプ"), false);
}

// "CSV表示": the CSV viewer on no data, where the developer loads a file,
// the clipboard or typed lines.
void ShowEmptyCsvViewer() {
  Vlm().ShowMenuPanel(false);
  ShowCsvViewer({}, {}, MainOwner());
}

// The caption is given in UTF-8 and converted to the Shift-JIS that the command list holds. The
// action is moved into the command, which outlives this call.
void AddDeveloperCommand(const char* name, const char8_t* caption, std::function<void()> act) {
  MenuCommand c;
  c.name = name;
  c.caption = detail::SjisFromU8(caption);
  c.developerOnly = true;
  c.run = [act = std::move(act)](const OpenContext&) { act(); };
  Commands().Add(std::move(c));
}

}  // namespace

// The rules are hooked to the menu itself, so each menu made here keeps itself up to date.
QMenu* MakeIpatMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmIpatMenu"));
  AddMenuItem(menu, QStringLiteral("pmSetIpatEnv"), Q(u8"IPATの設定・口座切換"), ShowSetIpatEnv);
  // Shows a placeholder until the first showing, when the rules find it by this name and add the
  // account. A click opens the settings, where the account can be switched.
  AddMenuItem(menu, QStringLiteral("pmIpatAccountName"), Q(u8"　　現在の選択口座"), ShowSetIpatEnv);
  menu->addSeparator();
  AddMenuItem(menu, QStringLiteral("IPAT1"), Q(u8"IPAT・レース投票履歴"), [] {
    ShowVoteHistory(MainOwner());
    Vlm().ShowMenuPanelIfIdle();
  });
  const char8_t* records[kRecordItems] = {u8"IPAT・買い目記録１", u8"IPAT・買い目記録２",
                                          u8"IPAT・買い目記録３"};
  for (int i = 0; i < kRecordItems; ++i) {
    QAction* item = menu->addAction(Q(records[i]));
    item->setObjectName(QStringLiteral("pmDumpFocusLog%1").arg(i + 1));
    // Hidden until the rules have found a day for it; before that its data holds no date.
    item->setVisible(false);
    // The tag is read from the item at the click, not captured here, because it changes with the
    // showings.
    QObject::connect(item, &QAction::triggered, menu,
                     [item] { ShowIpatRecordDay(item->data().toInt()); });
  }
  for (int account = 0; account < kIpatAccountCount; ++account) {
    menu->addSeparator();
    AddAccountItems(menu, account);
  }
  menu->addSeparator();
  QAction* help = AddMenuItem(menu, QStringLiteral("pmIpatHelp1"),
                              Q(u8"[ヘルプ]　レースの投票をする方法は？"), AskHowToVote);
  help->setData(kIpatHowToHelp);
  AddMenuItem(menu, QStringLiteral("pmIpatHelp2"), Q(u8"[ヘルプ]　エラー等で投票できない(WEB)"),
              OpenSupportPage);
  // Runs before the menu is drawn, so a change of account, name or switch since the last showing
  // is already visible.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { ApplyIpatMenuRules(menu); });
  return menu;
}

// The command handlers look up the main window and the current account when they run, not here, so
// registration does not depend on either being ready.
void RegisterIpatVoting(ScreenRegistry&) {
  InstallIpatVoting();
  AddToolMenuButton({QStringLiteral("tbnIpat"), Q(u8" IPAT"),
                     Q(u8"IPATの設定・照会・入出金メニュー等を開く"),
                     [](QWidget* parent) { return MakeIpatMenu(parent); }});
  MenuCommand show;
  show.name = "mmDispIpatMenu";
  show.menu = SJ(u8"ファイル(&F)");
  show.caption = SJ(u8"IPAT機能メニューの表示");
  show.separatorBefore = true;
  show.run = [](const OpenContext&) {
    // Without a main window the command does nothing.
    if (auto* main = qobject_cast<MainWindow*>(MainOwner()))
      DropDownToolMenu(*main, QStringLiteral("tbnIpat"));
  };
  Commands().Add(std::move(show));
  // Opens the browser in race mode with the request's default vote, for the account that is
  // current at the click.
  AddDeveloperCommand("mmIpatBetLogin", u8"IPAT投票にﾛｸﾞｲﾝする(◆投票支援用)",
                      [] { OpenIpatServiceMenu(kVoteModeRace, Bets().IpatAccount); });
  AddDeveloperCommand("mmInputIpatAccessID", u8"IPATｱｸｾｽIDの入力", EnterCurrentAccessId);
  AddDeveloperCommand("mmInputIpatPin", u8"IPAT暗証番号の入力", EnterCurrentPin);
  AddDeveloperCommand("mmHtmlToCsv", u8"HTML→CSV変換", ShowHtmlAsCsv);
  AddDeveloperCommand("mmDumpText", u8"文字ダンプ", DumpTextBytes);
  AddDeveloperCommand("mmDispCSV", u8"CSV表示", ShowEmptyCsvViewer);
}

}  // namespace zelq
