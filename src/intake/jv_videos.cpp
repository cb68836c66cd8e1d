// The race and paddock videos of the racing viewer: their states for the
// screens, playing them, and the race-video guide afterwards.

#include <cstdio>
#include <string>

#include "foundation/course_flags.h"
#include "foundation/jv_error_text.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "intake/jv_link.h"

namespace zelq {
namespace {

// Works out what a screen should show for a race or paddock video, plays it, and opens the guide
// beside it. The two public state calls decide whether videos of earlier days are offered and
// leave the rest to VideoState, which judges by date and post time and asks the service only in a
// window around the post time. That question goes through PlayVideo in check mode, the same path
// that playing takes, so both apply the same version gates and the same choice of views.
constexpr int kHighResolutionFlag = 10;  // [ENTD] WindowFlag: play "02" instead of "01"
constexpr int kGuideWithRaceFlag = 11;
constexpr int kGuideWithPaddockFlag = 18;

// Minutes of the day of "hh:mm" or "hhmm"; -1 for anything else.
int PostMinutes(std::string_view t) {
  // Colons and blanks are dropped and exactly four digits must remain: "15:40" gives 15 * 60 + 40
  // = 940, while "9:05" has three digits and gives -1.
  std::string digits;
  for (char c : t) {
    if (c >= '0' && c <= '9')
      digits += c;
    else if (c != ':' && c != ' ')
      return -1;
  }
  if (digits.size() != 4) return -1;
  const int h = StrToIntZ(digits.substr(0, 2)), m = StrToIntZ(digits.substr(2, 2));
  return h < 24 && m < 60 ? h * 60 + m : -1;
}

// The day table's slot of a race: racecourse x 12 + race number.
int TableSlot(std::string_view raceId) {
  const int place = StrToIntZ(PartOf(raceId, race_id::Place)),
            race = StrToIntZ(PartOf(raceId, race_id::RaceNum));
  // The limits keep slots between 13 (place 1, race 1) and 132 (place 10, race 12), inside the
  // 144-entry tables.
  if (place < 1 || place > 10 || race < 1 || race > 12) return -1;
  return place * 12 + race;
}

}  // namespace

int IntakeState::VideoState(std::string_view raceId, std::string_view postTime, bool cachedOnly,
                            bool paddock, bool earlierDayOffered) {
  if (raceId.size() < 16 || !IsRaceId(PartOf(raceId, race_id::Race))) return 1;
  // Today from the clock itself: a screen may stay open past midnight.
  const DateTime now = clock().Now();
  char today[16];
  std::snprintf(today, sizeof today, "%04d%02d%02d", now.year, now.month, now.day);
  const std::string_view date = PartOf(raceId, race_id::Date);
  // Both dates are eight zero-filled digits, so comparing them as text orders them by day.
  if (date > std::string_view(today)) return 1;
  if (date < std::string_view(today)) return earlierDayOffered ? 2 : 1;
  const int minute = now.hour * 60 + now.minute;
  const int post = PostMinutes(postTime);
  if (post >= 0) {
    // For a 15:40 post time a race is not offered through 15:44, is looked up from 15:45 to 16:40
    // and counts as offered from 16:41. A paddock video is looked up from 14:26 to 15:50. An
    // unreadable post time skips this window and goes straight to the lookup.
    if (minute <= post + (paddock ? -75 : 4)) return 1;
    if (minute > post + (paddock ? 10 : 60)) return 2;
  }
  const std::string id(PartOf(raceId, race_id::Race));
  if (cachedOnly) {
    const int slot = TableSlot(id);
    const auto& table = paddock ? PaddockVideoTable : RaceVideoTable;
    // An empty slot means only that no check has found the video, hence 0 and not 11; a race
    // without a slot gives 0 too.
    return slot >= 0 && table[static_cast<size_t>(slot)] != 0 ? 12 : 0;
  }
  // The race part is passed instead of raceId, which may be longer, because PlayVideo accepts
  // exactly 16 characters.
  const int r =
      paddock ? PlayPaddockVideo(kVideoCheck, id) : PlayRaceVideo(kVideoCheck, -1, id, -1);
  if (r == 0) return 12;
  if (r == jv::kNoData) return 11;
  // Codes such as -3 (no JV-Link) or -2 (too old) become the state unchanged.
  return r;
}

int IntakeState::GetRaceVideoState(std::string_view raceId, std::string_view postTime,
                                   bool cachedOnly, std::uint8_t courseFlags,
                                   std::uint8_t classCode) {
  // The mask ignores the two lowest bits, so class codes 0xC0 to 0xC3 match; jump races are
  // excluded.
  const bool flatG1 = (classCode & ~3) == 0xC0 && (courseFlags & kCourseJump) == 0;
  const bool offered =
      raceId.size() >= 4 && (StrToIntZ(PartOf(raceId, race_id::Year)) > 2001 || flatG1);
  return VideoState(raceId, postTime, cachedOnly, false, offered);
}

int IntakeState::GetPaddockVideoState(std::string_view raceId, std::string_view postTime,
                                      bool cachedOnly) {
  const bool offered =
      raceId.size() >= 8 && PartOf(raceId, race_id::Date) >= std::string_view("20120922");
  return VideoState(raceId, postTime, cachedOnly, true, offered);
}

int IntakeState::PlayVideo(int mode, bool paddock, std::string_view raceId, int x, int y) {
  const bool tell = mode == kVideoPlay;
  if (!JvLinkRecognised) {
    if (tell) ShowJvLinkMissing();
    return -3;
  }
  zelq::JvLink& link = jvLink();
  const std::string version = link.Version();
  if (!JvVersionAtLeast(version, paddock ? kJvVersionPaddock : kJvVersionRaceVideo)) {
    if (tell) {
      messenger().Show(
          SJ(u8"このJV-Linkはレーシングビュアーに対応していません.") + JvVersionText(version),
          MessageKind::kWarning);
    }
    return -2;
  }
  if (raceId.size() != 16 || !IsRaceId(raceId)) return -1;
  const std::string id(raceId);
  const char* mainKind = paddock ? kMoviePaddock : kMovieRace;
  const int found = link.MVCheck(mainKind, id);
  std::vector<std::string> kinds;
  // The main view goes in first and the others follow in order, so kinds.front() is the main view
  // when it exists and otherwise the first other view found.
  if (found == 0) kinds.push_back(mainKind);
  if (!paddock && JvVersionAtLeast(version, kJvVersionMultiView)) {
    for (const char* view : {kMovieRaceView2, kMovieRaceView3}) {
      if (link.MVCheck(view, id) == 0) kinds.push_back(view);
    }
  }
  // Check mode ends here, before any message, menu or playback. One available view is enough for
  // 0; with none, an error below -1 from the main view's check is passed on and anything else
  // becomes -1.
  if (mode == kVideoCheck) return kinds.empty() ? (found < -1 ? found : jv::kNoData) : 0;
  const std::string what = paddock ? SJ(u8"このレースのパドック映像") : SJ(u8"このレースの映像");
  if (kinds.empty()) {
    if (mode != kVideoQuiet) {
      messenger().Show(what + SJ(u8"は、現在は提供されていません."), MessageKind::kInformation);
    }
    return jv::kNoData;
  }
  std::string kind = kinds.front();
  // Without a handler the first view is played; an index outside the list, such as -1 for a
  // dismissed menu, ends the call before playback.
  if (kinds.size() > 1) {
    // Several views: the user picks one from a menu at (x, y).
    const int chosen = VideoChoiceHandler ? VideoChoiceHandler(x, y, kinds) : 0;
    if (chosen < 0 || chosen >= static_cast<int>(kinds.size())) return -9;
    kind = kinds[static_cast<size_t>(chosen)];
  }
  const bool high = Entd.WindowFlag.IsOn(kHighResolutionFlag);
  const int r = link.MVPlay(kind, id + (high ? "02" : "01"));
  if (r < 0) {
    if (mode != kVideoQuiet) {
      messenger().Show(SJ(u8"現在、") + what + SJ(u8"の再生ができません."), MessageKind::kWarning);
    }
    // No player runs on this platform: the video exists, so the guide still
    // accompanies the race as it would the playing video.
    OpenRaceVideoGuide(id, paddock);
    return r;
  }
  OpenRaceVideoGuide(id, paddock);
  return r;
}

int IntakeState::PlayRaceVideo(int mode, int x, std::string_view raceId, int y) {
  return PlayVideo(mode, false, raceId, x, y);
}

int IntakeState::PlayPaddockVideo(int mode, std::string_view raceId) {
  return PlayVideo(mode, true, raceId, -1, -1);
}

bool IntakeState::OpenRaceVideoGuide(std::string_view raceId, bool paddock) {
  if (!Entd.WindowFlag.IsOn(paddock ? kGuideWithPaddockFlag : kGuideWithRaceFlag)) return false;
  if (raceId.size() < 16) return false;
  const int place = StrToIntZ(PartOf(raceId, race_id::Place));
  // The handler test comes last but still before the call, as invoking an empty std::function
  // throws.
  if (place < 1 || place > 10 || !RaceVideoGuideHandler) return false;
  RaceVideoGuideHandler(PartText(RaceIdToRaceKey(raceId), race_key::Race),
                        std::string(PartOf(raceId, race_id::MonthDay)));
  return true;
}

}  // namespace zelq
