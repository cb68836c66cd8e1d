/*
 * Connects the work-data copies to the comment stores, the horse marks and the settings.
 * SourceText and WriteComment use the same runner key and the same 0 or 1 selector for each
 * comment, so the old text a merge sees is the one that gets replaced. CommentsChanged is to be
 * called after the writes, once per command.
 */
#include "screens/racelist/dlog_work_copy_stores.h"

#include "app/tvlm.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/run_item_services.h"

namespace zelq {
namespace {

// [MAIN_WINDOW] WindowFlag: "同一内容は自動的にスキップする".
constexpr int kFlagSkipIdenticalImport = 105;

// Drops the first two characters of the six-character date, so "240512" becomes "0512". The KOL
// comments need this beside the runner key, for reading and writing alike.
std::string Mmdd(const OS_UD& row) { return RunDate6(row).substr(2, 4); }

}  // namespace

std::string StoreWorkCopyHost::SourceText(int source, const OS_UD& row) {
  UserRunItemServices s;
  const std::string key = RunRunnerKey(row);
  switch (source) {
    case kWorkSrcForecast: return s.YosKekComment(key, 0);
    case kWorkSrcResult: return s.YosKekComment(key, 1);
    case kWorkSrcKol: return s.KolComment(key, Mmdd(row), 0);
    case kWorkSrcKolMemo: return s.KolComment(key, Mmdd(row), 1);
    case kWorkSrcRace: return s.RaceComment(RunRaceKey(row));
    case kWorkSrcHorse: return s.UmaComment(row.OSUma.UXCode.view());
    case kWorkSrcCheck:
    // One lookup serves both sources, comment and mark. A horse without a check entry gives an
    // empty text, which the copy passes over.
    case kWorkSrcCheckMark: {
      std::string type, comment, date;
      if (!s.CheckHorse(row.OSUma.UXCode.view(), &type, &comment, &date)) return {};
      return source == kWorkSrcCheck ? comment : type;
    }
    default: return {};
  }
}

bool StoreWorkCopyHost::WriteComment(int dest, const OS_UD& row, std::string_view text) {
  const std::string key = RunRunnerKey(row);
  switch (dest) {
    case kWorkDestForecast: return SetYosKekComment(key, text, 0, false);
    case kWorkDestResult: return SetYosKekComment(key, text, 1, false);
    case kWorkDestKol: return SetKolComment(key, Mmdd(row), text, 0, false);
    case kWorkDestKolMemo: return SetKolComment(key, Mmdd(row), text, 1, false);
    // The previous-run destinations end up here only by mistake, as CopyFromWork writes those into
    // the work lists itself.
    default: return false;
  }
}

bool StoreWorkCopyHost::WriteRaceComment(std::string_view raceKey, std::string_view text) {
  return SetRaceComment(raceKey, text, false);
}

bool StoreWorkCopyHost::WriteUmaMark(std::string_view runnerKey, std::string_view mark, int set) {
  return SetUmaMark(runnerKey, mark, true, set);
}

bool SkipSameImportText() { return Vlm().MainWindow.WindowFlag.IsOn(kFlagSkipIdenticalImport); }

bool StoreWorkCopyHost::SkipSameText() { return SkipSameImportText(); }

std::string StoreWorkCopyHost::Separator() { return Vlm().MainWindow.CommentSeparator; }

void StoreWorkCopyHost::CommentsChanged() { NotifyCommentChanged(""); }

}  // namespace zelq
