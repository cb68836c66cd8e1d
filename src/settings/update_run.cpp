/*
 * Carries out what the update dialog hands back. CheckForUpdates fetches the list, lets the
 * caller's function show it and passes the choice to ExecuteUpdateChoice, which either opens a
 * release page or downloads a data item into the entry folder. AutoVersionUp reaches the same
 * download from a typed name. ResolveUpdateCommand turns the command into an address and a file
 * name, and both are checked before the download starts. A finished download ends with a message;
 * registering the file is left to the user.
 */
#include "settings/update_run.h"

#include "app/settings_registry.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/downloads.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/output_name_templates.h"
#include "foundation/process_launcher.h"
#include "foundation/safe_name.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "settings/entd_run.h"

namespace zelq {
namespace {

constexpr std::string_view kPlainWebPrefix = "http://";
constexpr std::string_view kSecureWebPrefix = "https://";
constexpr size_t kFileNameMinLength = 5;
constexpr int kFileNumberBelow = 100;

bool IsAllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The host of a web address, without port or user part.
std::string_view HostOf(std::string_view address) {
  const size_t scheme = address.find("://");
  std::string_view rest = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // A bracketed IPv6 address holds colons itself, so it is cut at the bracket: "[::1]:80" gives
  // "[::1]". Without a closing bracket find returns npos, adding 1 wraps to 0, and the host comes
  // out empty.
  if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

// This machine itself: nothing on the way can change what it sends.
bool IsLoopbackHost(std::string_view host) {
  if (CompareTextCI(host, "localhost") == 0 || host == "[::1]") return true;
  // The rest must be digits and dots, or a name such as "127.example.com" would pass for this
  // machine.
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

// A name the entry folder can take as it is: no folder part, not "." or "..".
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && LastPathPart(name) == name;
}

void FetchIntoEntryFolder(std::string_view command) {
  Messenger& m = Shared().messenger();
  UpdateSource source = ResolveUpdateCommand(command, UpdateSettings().DownloadServer);
  if (!IsPlainFileName(source.fileName) || !IsHttpAddress(source.address)) {
    m.Show(SJ(u8"ダウンロードするファイルが正しくありません") + "\r\n" + std::string(command),
           MessageKind::kWarning);
    return;
  }
  // A lead byte can hide a "/" from the check above; the file system sees it.
  source.fileName = SafePathComponent(source.fileName);
  // A file that gets registered must not be open to change on its way.
  if (!IsRunnableUpdateFile(source.fileName) && !StartsWithCI(source.address, kSecureWebPrefix) &&
      !IsLoopbackHost(HostOf(source.address))) {
    m.Show(SJ(u8"暗号化されていないアドレス(http://)からは登録用のファイルをダウンロードしません") +
               "\r\n" + source.address,
           MessageKind::kWarning);
    return;
  }
  if (!EnsureEntryFolder()) return;
  const std::string file = AddBackslash(Shared().EntdDir) + source.fileName;
  if (Shared().DeveloperMode) m.Show(AddBackslash(Shared().EntdDir) + "\r\n" + source.fileName);
  if (!DownloadToFile(source.address, file, false, DownloadKind::kArchive)) {
    m.Show(SJ(u8"ダウンロードできませんでした") + "\r\n" + source.address, MessageKind::kWarning);
    return;
  }
  if (IsRunnableUpdateFile(source.fileName)) {
    m.Show(SJ(u8"「") + source.fileName + SJ(u8"」をダウンロードしました．\r\n") + file +
               SJ(u8"\r\n\r\nこのファイルは実行されません．プログラムの更新はシステムのパッケージで"
                  u8"行って下さい．"),
           MessageKind::kWarning);
    return;
  }
  m.Show(SJ(u8"「") + source.fileName +
         SJ(u8"」を解凍・登録用のフォルダにダウンロードしました．\r\n") + file +
         SJ(u8"\r\n\r\n「データ解凍･登録」で登録して下さい．"));
}

}  // namespace

// SupportSite is joined to a path that starts with a slash, while DownloadServer is joined
// straight to a file name and so has to end with one.
std::string OfficialReleasePage() {
  return UpdateSettings().SupportSite + "/brisvale/updatejv.html#officialtop";
}
std::string AllReleasePage() {
  return UpdateSettings().SupportSite + "/brisvale/updatejv.html#alltop";
}

// A full web address is used as it stands. Five characters or more, or a number under 100, name a
// file on the server, less a leading "@": "@data.lzh" gives "data.lzh" and "008" stays "008". Any
// other short command is put into a program name: "580" gives "zelq580s.exe". A blank one would
// give "zelqs.exe", which ExecuteUpdateChoice rules out beforehand.
UpdateSource ResolveUpdateCommand(std::string_view command, std::string_view server) {
  const std::string_view c = TrimView(command);
  if (StartsWithCI(c, kPlainWebPrefix) || StartsWithCI(c, kSecureWebPrefix)) {
    return {std::string(c), LastPathPart(c)};
  }
  if (c.size() >= kFileNameMinLength || (IsAllDigits(c) && StrToIntZ(c) < kFileNumberBelow)) {
    const std::string name(c.starts_with('@') ? c.substr(1) : c);
    return {std::string(server) + name, name};
  }
  const std::string name = "zelq" + std::string(c) + "s.exe";
  return {std::string(server) + name, name};
}

// Compared in upper case, so "zelq580s.exe" counts through its ending, and a name beginning with
// "zi" counts whatever its ending.
bool IsRunnableUpdateFile(std::string_view fileName) {
  const std::string upper = UpperCaseSjis(fileName);
  return upper.starts_with("9999") || upper.starts_with("ZI") || upper.ends_with(".EXE");
}

void ExecuteUpdateChoice(const UpdateChoice& choice) {
  // A blank command means no choice for every kind, even though the release pages do not use its
  // text.
  if (TrimView(choice.command).empty()) return;
  switch (choice.kind) {
    case UpdateChoiceKind::kOfficial:
      Launcher().OpenUrl(OfficialReleasePage());
      return;
    case UpdateChoiceKind::kTest:
    case UpdateChoiceKind::kOld:
      Launcher().OpenUrl(AllReleasePage());
      return;
    case UpdateChoiceKind::kData:
    case UpdateChoiceKind::kNone:
      FetchIntoEntryFolder(choice.command);
      return;
  }
}

void CheckForUpdates(const std::function<UpdateChoice(bool childWindowsOpen)>& show) {
  TVLM& v = Vlm();
  Messenger& m = Shared().messenger();
  const bool children = v.HasOpenChildren(false);
  if (children &&
      m.Ask(SJ(u8"子画面が開いています．\r\n更新情報を見るだけで、バージョンアップやダウンロードは"
               u8"実行できませんが、更新情報確認画面を開きますか？"),
            Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
    return;
  }
  const std::string list = DownloadListPath();
  // An earlier list is removed first, so the Stat after the download cannot find a stale one and
  // take it for new.
  DeleteFileForce(list);
  UpdateChoice choice;
  const bool fetched =
      DownloadToFile(UpdateSettings().DownloadServer + kDownloadListName, list, false) &&
      Shared().files().Stat(SjisToPath(list)).exists;
  if (fetched) choice = show(children);
  DeleteFileForce(list);
  if (!fetched && choice.empty()) {
    m.Show(SJ(u8"現在、サーバーにアクセスできないか、あるいは更新情報は提供されていません"));
  }
  if (!choice.empty()) {
    ExecuteUpdateChoice(choice);
  } else {
    v.ShowMenuPanelIfIdle();
  }
}

void AutoVersionUp() {
  if (Vlm().HasOpenChildren(true)) return;
  std::string answer;
  if (!Dialogs().InputText(
          SJ(u8"半自動バージョンアップ"),
          SJ(u8"指定された３桁の数字、あるいはダウンロードするファイル名を入力して下さい"),
          &answer)) {
    return;
  }
  // Sent as kData so that the entry is downloaded; the version kinds would only open a page.
  ExecuteUpdateChoice({UpdateChoiceKind::kData, std::string(TrimView(answer))});
}

void RegisterUpdateCheckSettings(SettingsRegistry& reg) {
  const auto text = [&reg](const char* key, const char* fallback,
                           std::string UpdateCheckState::*field) {
    SettingKey k{"CKUD", key, SettingKind::kText, fallback, 0, {}, {}};
    // The member pointer is captured by value, since k.text is used after this call, when the
    // parameter no longer exists.
    k.text = [field](TVLM& v) -> std::string& { return v.Part<UpdateCheckState>().*field; };
    reg.Add(std::move(k));
  };
  text("DownloadServer", kMakerDownloadServer2, &UpdateCheckState::DownloadServer);
  text("SupportSite", kSupportSiteDefault, &UpdateCheckState::SupportSite);
  text("DeveloperList", kDeveloperListDefault, &UpdateCheckState::DeveloperList);
}

}  // namespace zelq
