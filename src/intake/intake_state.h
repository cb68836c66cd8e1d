#pragma once
// IntakeState: the data intake's part of the application state, on top of
// the store's (store_state.h): the JV-Link that registrations and real-time
// fetches use, the start-up check and the real-time download. Intake code
// reaches the running instance with Intake().

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "store/store_state.h"

namespace zelq {

class JvLink;
struct OddsState;

// The data service's web site, offered when JV-Link is missing.
inline constexpr const char* kDataServiceSite = "https://jra-van.jp/";

class IntakeState : public StoreState {
 public:
  IntakeState(Clock& clock, ProgressSink& progress, Messenger& messenger);
  ~IntakeState() override;

  // The JV-Link that registrations and real-time fetches use
  // (intake/jv_link.h): the one set by SetJvLink (tools, tests), else a
  // LocalJvLink over JvDataDir made on first use.
  // (The member JvLink holds the [JV_LINK] settings, hence zelq::JvLink.)
  zelq::JvLink& jvLink();
  void SetJvLink(std::shared_ptr<zelq::JvLink> link) { jvLink_ = std::move(link); }
  // The start-up check: sets and returns JvLinkRecognised (a local JV-Link
  // counts when its folder holds stored or real-time data).
  bool CheckJvLink();
  // The software identification string handed to JV-Link's Init.
  std::string JvLinkSid = "ZELQ";
  // Real-time data of a kind and key through the fetch of
  // intake/realtime_fetch.h; -3 after the JV-Link-missing message when
  // JV-Link was not recognised.
  int DownloadRealtimeData(int kind, std::string_view key);
  // JV-Link is not there: says so and offers the data service's web site,
  // which OpenUrlHandler opens in the desktop's browser.
  void ShowJvLinkMissing();
  std::function<void(const std::string&)> OpenUrlHandler;

  // What the odds store keeps between calls (intake/odds/odds_state.h),
  // made on first use.
  OddsState& Odds();

 private:
  std::shared_ptr<zelq::JvLink> jvLink_;
  std::unique_ptr<OddsState> odds_;
};

// The running program's intake state. REQUIRES: set (SetVlm sets it).
IntakeState& Intake();
// Makes `state` the running intake state, and its store and shared states
// the running ones (nullptr clears them).
void SetIntake(IntakeState* state);

}  // namespace zelq
