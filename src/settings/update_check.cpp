/*
 * Decides from a downloaded list of versions and data items what to offer the user, and remembers
 * the one picked. Load checks the first two lines, works out the number of the running build and
 * calls ShowUpdateList, which turns the remaining lines into panels and adds up their heights. The
 * Choose functions then set choice_ from a panel, asking first where the step is doubtful, and
 * Closing may drop it again. SetRunning has to come before Load, as FillVersion compares with the
 * number Load computes.
 */
#include "settings/update_check.h"

#include <cmath>

#include "foundation/csv_fields.h"
#include "foundation/date_checks.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// The text less the first occurrence of `part`.
std::string WithoutFirst(std::string text, std::string_view part) {
  const size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
  return text;
}

std::string LatestMessage() {
  return SJ(
      u8"現在ご使用中の「ZELQ"
      u8"」は最新バージョンです．\r\n\r\nそのままご利用ください．");
}

bool AskedYes(const std::string& question) {
  return Shared().messenger().Ask(question, Buttons::kYesNo, Answer::kNo) == Answer::kYes;
}

}  // namespace

int64_t VersionNumber(double version, int revision) {
  // The revision fills the low digits: 5.80 and 8 give 5800008. The product is rounded, not
  // truncated, because a decimal such as 5.80 has no exact binary form and could land just under
  // the whole number.
  return static_cast<int64_t>(std::llround(version * 1000000.0)) + revision;
}

// "Ver5.80b" becomes "VER5.80B", then "VER5.80", then "5.80". With the "b" gone, a test build and
// an official one of the same version and revision get equal numbers.
int64_t VersionNumber(std::string_view versionText, std::string_view revisionText) {
  const std::string version = WithoutFirst(WithoutFirst(UpperCaseSjis(versionText), "B"), "VER");
  const std::string revision = WithoutFirst(UpperCaseSjis(revisionText), "REV");
  return VersionNumber(StrToFloatZ(TrimView(version)), StrToIntZ(TrimView(revision)));
}

bool IsTestBuild(std::string_view versionText) {
  return versionText.find('b') != std::string_view::npos;
}

std::string UpdateListFault(const std::vector<std::string>& lines) {
  if (lines.size() <= 2) return {};
  if (UpperCaseSjis(lines[0]) != "ZELQ.DLM") return JoinTextLines(lines);
  if (!IsDate8(lines[1])) return SJ(u8"日付\r\n") + JoinTextLines(lines);
  return {};
}

std::string DownloadListPath() { return Shared().ProgramDir + kDownloadListName; }

UpdateCheck::UpdateCheck() { SetRunning(kProgramVersionText, kProgramRevisionText); }

void UpdateCheck::SetRunning(std::string_view versionText, std::string_view revisionText) {
  versionText_ = versionText;
  revisionText_ = revisionText;
}

bool UpdateCheck::LoadFile() {
  std::vector<std::string> lines;
  AppendFileToStrings(&lines, DownloadListPath(), false);
  return Load(std::move(lines));
}

bool UpdateCheck::Load(std::vector<std::string> lines) {
  // The line count is tested first, which keeps lines[0] and lines[1] within the vector. A refused
  // list leaves the panels and texts as they were.
  loaded_ = lines.size() > 2 && UpperCaseSjis(lines[0]) == "ZELQ.DLM" && IsDate8(lines[1]);
  if (!loaded_) return false;
  lines_ = std::move(lines);
  dateText_ = SJ(u8"上記内容の更新日：") + Date8ToJpText(lines_[1]);
  runningText_ = versionText_ + " " + std::string(TrimView(revisionText_));
  if (IsTestBuild(versionText_)) showTest = true;
  running_ = VersionNumber(versionText_, revisionText_);
  ShowUpdateList();
  return true;
}

// The caller makes sure that f has at least five fields, as f[4] is read unchecked. An equal
// number is not newer, so an offer of the running version itself gets the message that it is the
// latest.
void UpdateCheck::FillVersion(UpdateVersionPanel& panel, const std::vector<std::string>& f,
                              bool test) {
  panel.visible = true;
  panel.label = f[3];
  panel.number = VersionNumber(StrToFloatZ(TrimView(f[1])), StrToIntZ(TrimView(f[2])));
  panel.command = f[4];
  panel.newer = running_ < panel.number;
  if (!panel.newer) {
    panel.message = LatestMessage();
  } else if (!test) {
    panel.message =
        SJ(u8"現在ご利用中の 「ZELQ」 より 新しいバージョン(正式版)が公開されています．"
           u8"\r\n\r\n右のボタンを押して、できるだけすみやかにバージョンアップして下さい．");
  } else {
    panel.message = SJ(
        u8"現在ご利用中の 「ZELQ」 より 新しいバージョンが公開されていますが、"
        u8"こちらはテスト版です．\r\n下記の注意点や追加された機能等をご確認の上、必要であれば"
        u8"バージョンアップして下さい．\r\nテスト版は、しばらくすると正式版となって公開されます．"
        u8"お急ぎでない場合には、正式版をお待ちください．");
  }
}

int UpdateCheck::ShowUpdateList() {
  int height =
      ScaleByPercent(kCkudRunningHeight, percent) + ScaleByPercent(kCkudExplainHeight, percent);
  testHeight_ = ScaleByPercent(showTest ? kCkudTestOpenHeight : kCkudFoldedHeight, percent);
  oldHeight_ = ScaleByPercent(showOld ? kCkudOldOpenHeight : kCkudFoldedHeight, percent);
  size_t dataCount = 0;
  std::vector<std::string> f;
  for (size_t i = 2; i < lines_.size(); ++i) {
    const int count = SplitCsvLine(lines_[i], f, lines_[i].find('\t') != std::string::npos);
    if (count <= 1) continue;
    switch (StrToIntZ(TrimView(f[0]))) {
      case 1:
        // This break leaves the switch, not the loop: a short entry is passed over without panel
        // or height, and the next line is read.
        if (count < 5) break;
        FillVersion(official_, f, false);
        height += ScaleByPercent(kCkudOfficialHeight, percent);
        break;
      case 2:
        if (count < 5) break;
        FillVersion(test_, f, true);
        height += testHeight_;
        break;
      case 3:
        if (count < 3) break;
        oldVisible_ = true;
        for (int j = 0; j < kUpdateOldButtons; ++j) {
          // Labels and commands alternate after the kind: button 0 takes f[1] and f[2], button 2
          // takes f[5] and f[6]. A label without its command ends the row.
          const size_t label = 1 + 2 * static_cast<size_t>(j);
          if (label + 1 >= f.size()) break;
          old_[j] = {true, "Ver" + f[label], f[label + 1]};
        }
        height += oldHeight_;
        break;
      case 5:
        // Entries beyond the last panel are passed over; the test also guards the index into data_
        // and titles_.
        if (count < 6 || dataCount >= kUpdateDataPanels) break;
        data_[dataCount] = {true, Date8ToJpText(f[1]) + SJ(u8" 更新"), SJ(u8"◆") + f[2], f[3], f[4],
                            f[5]};
        titles_[dataCount] = f[2];
        ++dataCount;
        height += ScaleByPercent(kCkudDataHeight, percent);
        break;
      default:
        break;
    }
  }
  listHeight_ = height;
  return height;
}

bool UpdateCheck::ChooseVersion(const UpdateVersionPanel& panel, UpdateChoiceKind kind) {
  // With 5800008 running, an offer of 5800008 or lower needs a yes first, while 5800009 is taken
  // at once.
  if (running_ >= panel.number &&
      !AskedYes(SJ(u8"このバージョンは現在ご利用のバージョンより新しいものではありませんので、"
                   u8"バージョンアップの必要はありません．\r\nバージョンアップを実行しますか？"))) {
    return false;
  }
  choice_ = {kind, panel.command};
  return true;
}

bool UpdateCheck::ChooseOfficial() { return ChooseVersion(official_, UpdateChoiceKind::kOfficial); }
bool UpdateCheck::ChooseTest() { return ChooseVersion(test_, UpdateChoiceKind::kTest); }

bool UpdateCheck::ChooseOld(int j) {
  // The range is tested before old_[j] is read, and a button that no entry filled cannot be
  // chosen.
  if (j < 0 || j >= kUpdateOldButtons || !old_[j].visible) return false;
  if (!AskedYes(SJ(u8"古いバージョンに戻すと、設定等が異常になったり、エラーが発生する場合がありま"
                   u8"すが、実行しますか？"))) {
    return false;
  }
  choice_ = {UpdateChoiceKind::kOld, old_[j].command};
  return true;
}

bool UpdateCheck::ChooseData(int n) {
  if (n < 0 || n >= kUpdateDataPanels || !data_[n].visible) return false;
  if (!AskedYes(SJ(u8"「") + titles_[n] + SJ(u8"」をダウンロードしますか？"))) return false;
  choice_ = {UpdateChoiceKind::kData, data_[n].command};
  return true;
}

void UpdateCheck::Closing() {
  if (!ChildWindowsOpen || choice_.empty()) return;
  Shared().messenger().Show(
      SJ(u8"子画面が開いています．\r\n\r\n子画面が開いた状態では、バージョンアップやダウンロードを"
         u8"実行することはできません．"
         u8"\r\n実行する場合には、子画面を全て閉じてから、再度実行して下さい．"),
      MessageKind::kWarning);
  choice_ = {};
}

}  // namespace zelq
