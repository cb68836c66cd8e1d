// The JV-Link of the application state and the intake's settings keys.

#include "app/settings_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "intake/local_jv_link.h"
#include "intake/realtime_fetch.h"

namespace zelq {

zelq::JvLink& TVLM::jvLink() {
  if (!jvLink_) {
    jvLink_ = std::make_shared<LocalJvLink>(files(), SjisToPath(JvDataDir), Entd.JvLinkVersion);
  }
  return *jvLink_;
}

bool TVLM::CheckJvLink() {
  zelq::JvLink& link = jvLink();
  auto* local = dynamic_cast<LocalJvLink*>(&link);
  // The folder setting may have changed since the JV-Link was made.
  if (local) local->SetRoot(SjisToPath(JvDataDir));
  JvLinkRecognised = local == nullptr || local->Recognised();
  return JvLinkRecognised;
}

int TVLM::DownloadRealtimeData(int kind, std::string_view key) {
  if (!JvLinkRecognised) {
    ShowJvLinkMissing();
    return kRealtimeFailed;
  }
  RealtimeFetch fetch(*this, jvLink());
  return fetch.Run(kind, key);
}

void RegisterIntakeSettings(SettingsRegistry& r) {
  r.AddFolder("ENTD", "JvDataDir", SettingKind::kFolder, &ShellFolders::JvDataDir, "%FD/JV_DATA/");
  r.Add("ENTD", "JvLinkVersion", SettingKind::kText, &SharedState::Entd, &EntdSettings::JvLinkVersion);
}

}  // namespace zelq
