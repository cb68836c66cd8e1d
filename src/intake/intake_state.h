#pragma once
// IntakeState: the data intake's part of the application state, on top of
// the store's (store_state.h): the JV-Link that registrations and real-time
// fetches use, the start-up check and the real-time download. Intake code
// reaches the running instance with Intake().

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "intake/realtime_fetch.h"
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
  // The race-row decoders ask the odds rules which races sold exacta and trio.
  bool IsUmatanSoldRace(std::string_view raceId) const override;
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
  // The payouts and final race results that the last real-time fetch
  // registered (its window's fetch included).
  RealtimeCounts LastRealtimeCounts;
  // The real-time download window (intake/ui/ent_jvrd_window.h) that runs
  // the fetch when installed; without it the fetch runs here.
  std::function<int(int kind, std::string_view key)> RealtimeWindowRunner;
  // JV-Link is not there: says so and offers the data service's web site,
  // which OpenUrlHandler opens in the desktop's browser.
  void ShowJvLinkMissing();
  std::function<void(const std::string&)> OpenUrlHandler;

  // ---- JV-Link features (intake/jv_features.h) ----
  // The silks picture of an owner code into the data folder's FUKU_DATA
  // ("test.bmp" for kFukuTestCode). An empty description is taken from the
  // owner's record. Mode 0 shows every failure, 1 those below -1, 2 none.
  // JV-Link's result (0 or more done), or a kFuku* code.
  int DownloadFukuData(int ownerCode, std::string_view silks, int mode);
  // Owners whose silks JV-Link has no picture of.
  std::vector<int> NoFukuOwners;
  // The state of a race's video (16-character race id, post time "hh:mm")
  // and of its paddock video; `cachedOnly` answers from today's tables below
  // instead of asking the service.
  int GetRaceVideoState(std::string_view raceId, std::string_view postTime, bool cachedOnly,
                        std::uint8_t courseFlags, std::uint8_t classCode);
  int GetPaddockVideoState(std::string_view raceId, std::string_view postTime, bool cachedOnly);
  // Today's videos found by a check, by racecourse x 12 + race number.
  std::array<std::uint8_t, 144> RaceVideoTable{};
  std::array<std::uint8_t, 144> PaddockVideoTable{};
  // Play a video (modes kVideoPlay, kVideoQuiet, kVideoCheck): -3 no
  // JV-Link, -2 too old, -1 a bad race id or no video, -9 no view chosen,
  // else JV-Link's result. Several views ask VideoChoiceHandler(x, y,
  // kinds) for the index of one (-1 none).
  int PlayRaceVideo(int mode, int x, std::string_view raceId, int y);
  int PlayPaddockVideo(int mode, std::string_view raceId);
  std::function<int(int x, int y, const std::vector<std::string>& kinds)> VideoChoiceHandler;
  // After a video played: the race-video guide with the race key and "mmdd"
  // when its option ([ENTD] WindowFlag 11 race, 18 paddock) is on and the
  // racecourse is central; true when it was opened.
  bool OpenRaceVideoGuide(std::string_view raceId, bool paddock);
  std::function<void(const std::string& raceKey, const std::string& mmdd)> RaceVideoGuideHandler;
  // Training videos: the list of a day ("yyyymmdd") or a horse (its key or
  // number) appended to `list` (the count, -1 none, -2 too old, -3 no
  // JV-Link, else JV-Link's code); the entries merged into the month files
  // (the number added; a file is written only when it gains an entry);
  // playing one entry.
  int FetchChokyoVideoList(std::string_view key, bool byHorse, bool quiet,
                           std::vector<std::string>& list);
  int MergeChokyoVideoList(const std::vector<std::string>& list);
  int LoadChokyoVideoList(const std::vector<std::string>& list) { return MergeChokyoVideoList(list); }
  int PlayChokyoVideo(std::string_view entry);

  // What the odds store keeps between calls (intake/odds/odds_state.h),
  // made on first use.
  OddsState& Odds();

 private:
  int VideoState(std::string_view raceId, std::string_view postTime, bool cachedOnly, bool paddock,
                 bool earlierDayOffered);
  int PlayVideo(int mode, bool paddock, std::string_view raceId, int x, int y);

  std::shared_ptr<zelq::JvLink> jvLink_;
  std::unique_ptr<OddsState> odds_;
};

// The running program's intake state. REQUIRES: set (SetVlm sets it).
IntakeState& Intake();
// Makes `state` the running intake state, and its store and shared states
// the running ones (nullptr clears them).
void SetIntake(IntakeState* state);

}  // namespace zelq
