/*
 * Runs the settings dialog's logic without widgets: page selection, the load into a working copy,
 * the stepwise apply and the dialog's own scale. LoadSettings copies the settings and lets the
 * page parts complete the copy; ApplySettings then offers each step to each page part, which
 * stores its share. The model's own checks run at fixed steps between them and compare the copy
 * with what is still stored, so the step order decides which changes they see.
 */
#include "settings/setenv_model.h"

#include <utility>

#include "app/enlarge_switches.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "settings/setenv_display_change.h"

namespace zelq {
namespace {

constexpr int kLargeRateMin = 80;
constexpr int kLargeRateMax = 200;
constexpr const char* kLargeRateDefault = "130";

bool InLargeRange(int percent) { return percent >= kLargeRateMin && percent <= kLargeRateMax; }

}  // namespace

// The stored switch sets large_, but scalePercent_ stays 100 until SetLarge is called.
SetEnvModel::SetEnvModel(TVLM& v)
    : v_(v),
      tree_(BuildPageTree(SettingsPageTable())),
      pages_(MakeSetEnvPageCores()),
      large_(EnlargeSwitchOn(v, kSetEnvScreenNo)) {}

SetEnvModel::~SetEnvModel() = default;

void SetEnvModel::SetPageHooks(std::function<void(int)> prepare, std::function<void(int)> shown) {
  prepare_ = std::move(prepare);
  shown_ = std::move(shown);
}

int SetEnvModel::ClickNode(int node) {
  if (node < 0 || node >= static_cast<int>(tree_.size())) return -1;
  // A group node becomes the selected one although the page stays and -1 is returned.
  selected_ = node;
  const int page = tree_[node].page;
  if (page < 0) return -1;
  // During this hook activePage() still gives the old page; during the shown hook it gives the new
  // one.
  if (prepare_) prepare_(page);
  helpContext_ = SetEnvPageInfoAt(page).helpContext;
  page_ = page;
  if (shown_) shown_(page);
  return page;
}

void SetEnvModel::SelectLastUsedPage() {
  const int page = v_.SettingsPage < 0 ? 0 : v_.SettingsPage;
  ClickNode(FindPageNode(tree_, page));
}

void SetEnvModel::OpenAtPage(int page, bool showTree) {
  treeShown_ = showTree;
  // A page that is not in the tree (a damaged settings file) opens the first.
  const int node = page >= 0 ? FindPageNode(tree_, page) : -1;
  ClickNode(node >= 0 ? node : FindPageNode(tree_, 0));
}

void SetEnvModel::LoadSettings(const std::function<void()>& controls) {
  work_ = CopySettings(v_);
  for (const auto& p : pages_) p->Load(*this);
  if (controls) controls();
  // Change handlers that ran while the controls took their values leave no flag.
  changes_ = SetEnvChanges{};
}

void SetEnvModel::ApplySettings() {
  // The model's check comes before the pages' Apply of the same step. Step 1 therefore corrects
  // the percent before a page can store it, and steps 10 and 11 compare before the later steps
  // overwrite the stored values.
  for (int step = 1; step <= setenv_step::kCount; ++step) {
    if (step == setenv_step::kLargeRate) CheckLargeRate();
    if (step == setenv_step::kDisplayChange) DetectDisplayChange();
    if (step == setenv_step::kUmaMarkUse) DetectUmaMarkUse();
    for (const auto& p : pages_) p->Apply(step, *this);
  }
}

void SetEnvModel::ReloadDataFolderTables(bool standardTimes) {
  // A reader put in replaces the whole reload and gets the flag as passed, without the
  // StxTablesLoaded test.
  if (reloader_) {
    reloader_(standardTimes);
    return;
  }
  v_.LoadKisiTable();
  v_.LoadChokTable();
  v_.LoadCalendar();
  if (standardTimes && v_.StxTablesLoaded()) v_.LoadStxTables();
}

void SetEnvModel::RunKCMasterWork(KCMasterWork work) {
  if (kcRunner_) {
    kcRunner_(work);
    return;
  }
  switch (work) {
    case KCMasterWork::kRebuildJockeys:
      v_.RebuildKCMaster(false);
      break;
    case KCMasterWork::kRebuildTrainers:
      v_.RebuildKCMaster(true);
      break;
    case KCMasterWork::kReloadJockeys:
      v_.LoadKisiTable();
      break;
  }
}

void SetEnvModel::ShowBusy(const std::string& text) {
  if (busy_) busy_(text);
}

void SetEnvModel::CheckLargeRate() {
  FlagString& typed = work_.MainWindow.WindowFlag;
  if (InLargeRange(typed.Number(kLargeRateFlag, 3))) return;
  v_.messenger().Show(SJ(u8"画面の拡大比率の範囲は[ 80%～200% ]です．\r\n　　値を元に戻します．"),
                      MessageKind::kWarning);
  FlagString& stored = v_.MainWindow.WindowFlag;
  // With 300 typed and 150 stored, the copy goes back to 150. If the stored percent is out of
  // range as well, both become 130.
  if (!InLargeRange(stored.Number(kLargeRateFlag, 3)))
    stored.SetSlice(kLargeRateFlag, kLargeRateDefault);
  typed.SetSlice(kLargeRateFlag, stored.Slice(kLargeRateFlag, 3));
}

void SetEnvModel::DetectDisplayChange() {
  // Only sets the flag. ChangedJikeiCond counts here if a page has set it before step 10.
  if (changes_.ChangedJikeiCond || DisplaySettingsDiffer(work_, v_)) changes_.ChangedDisplay = true;
}

void SetEnvModel::DetectUmaMarkUse() {
  if (UmaMarkUseDiffers(work_, v_)) changes_.ChangedUmaMarkUse = true;
}

SetEnvModel::Rescale SetEnvModel::SetLarge(bool ticked, int height, int screenHeight) {
  Rescale r{scalePercent_, ticked ? GetLargeScalePercent() : 100};
  large_ = ticked;
  // A dialog 900 high at 130 percent needs 1170 and is refused on a screen of 1080. The wide type
  // keeps the product from overflowing.
  if (ticked && static_cast<long long>(height) * r.to / 100 > screenHeight) {
    v_.messenger().Show(
        SJ(u8"[環境設定]"
           u8"\r\n\r\n画面を拡大すると縦方向が表示しきれませんので、拡大の指定を解除します．\r\n"
           u8"拡大する場合には、環境設定の「画面表示」で拡大時の比率を調整して下さい．"),
        MessageKind::kWarning);
    large_ = false;
    // Equal ends tell the caller not to rescale, and scalePercent_ is left as it was.
    r.to = r.from;
    return r;
  }
  scalePercent_ = r.to;
  return r;
}

void SetEnvModel::StoreLarge() { SetEnlargeSwitch(v_, kSetEnvScreenNo, large_); }

}  // namespace zelq
