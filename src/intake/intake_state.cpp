// The intake's part of the application state: its JV-Link and the real-time
// download.

#include "intake/intake_state.h"

#include <cassert>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "intake/jv_link.h"
#include "intake/local_jv_link.h"
#include "intake/odds/odds_state.h"
#include "intake/odds/sale_rules.h"
#include "intake/realtime_fetch.h"

namespace zelq {
namespace {
// Keeps the pointer to the running intake state and makes on first use the two objects that state
// owns, the JV-Link and the odds store. SetIntake publishes an instance both here and as the
// running store. CheckJvLink sets JvLinkRecognised, which DownloadRealtimeData and the silks and
// video calls test before they use the link, so the check belongs before them.
IntakeState* g_intake = nullptr;
}  // namespace

IntakeState::IntakeState(Clock& clock, ProgressSink& progress, Messenger& messenger)
    : SharedState(clock, progress, messenger), StoreState(clock, progress, messenger) {}

IntakeState::~IntakeState() {
  // Only the published instance clears the pointer, so destroying another one leaves the running
  // state in place.
  if (g_intake == this) SetIntake(nullptr);
}

zelq::JvLink& IntakeState::jvLink() {
  if (!jvLink_) {
    jvLink_ = std::make_shared<LocalJvLink>(files(), SjisToPath(JvDataDir), Entd.JvLinkVersion);
  }
  return *jvLink_;
}

bool IntakeState::IsUmatanSoldRace(std::string_view raceId) const {
  return IsUmatanSold(raceId);
}

OddsState& IntakeState::Odds() {
  if (!odds_) odds_ = std::make_unique<OddsState>();
  return *odds_;
}

bool IntakeState::CheckJvLink() {
  zelq::JvLink& link = jvLink();
  auto* local = dynamic_cast<LocalJvLink*>(&link);
  // The folder setting may have changed since the JV-Link was made.
  if (local) local->SetRoot(SjisToPath(JvDataDir));
  // A link of another class than LocalJvLink makes the cast null and counts as recognised without
  // a folder check.
  JvLinkRecognised = local == nullptr || local->Recognised();
  return JvLinkRecognised;
}

int IntakeState::DownloadRealtimeData(int kind, std::string_view key) {
  if (!JvLinkRecognised) {
    ShowJvLinkMissing();
    return kRealtimeFailed;
  }
  LastRealtimeCounts = {};
  // The runner's result returns before the counts are copied below, so LastRealtimeCounts stays
  // reset unless the runner fills it.
  if (RealtimeWindowRunner) return RealtimeWindowRunner(kind, key);
  RealtimeFetch fetch(*this, jvLink());
  const int r = fetch.Run(kind, key);
  LastRealtimeCounts = fetch.counts();
  return r;
}

void IntakeState::ShowJvLinkMissing() {
  const Answer a = messenger().Ask(
      SJ(u8"JV-Linkがインストールされていないか、JV-Linkのフォルダが設定されていません.\r\n\r\n"
         u8"データ提供サービスのホームページを表示しますか？"),
      Buttons::kYesNo, Answer::kNo);
  if (a == Answer::kYes && OpenUrlHandler) OpenUrlHandler(kDataServiceSite);
}

IntakeState& Intake() {
  assert(g_intake != nullptr);
  return *g_intake;
}

void SetIntake(IntakeState* state) {
  g_intake = state;
  SetStore(state);
}

}  // namespace zelq
