#pragma once
// The JV-Link features of the main window beside the data registration:
// racing silks, the race and paddock videos of the racing viewer, and the
// training videos. They live in the intake state (IntakeState::
// DownloadFukuData, GetRaceVideoState, ... in intake_state.h); this header
// holds their constants and texts.
//
// Version gates (JV-Link's four-digit version text, "0310" = 3.1.0): silks
// "0230", race videos "0220" (the two other views "0450"), paddock videos
// "0430", training videos "0240".
//
// Video states (GetRaceVideoState, GetPaddockVideoState): 1 not (yet)
// offered, 2 offered, 12 the service has it now, 11 it has not, 0 nothing
// known (asked from the table of the day only), a negative code when the
// service cannot be asked.
//
// The list of training videos of a month is "CV_DATA/yyyy/CVyyyymm.DAT"
// (CvDataPath): text, one 18-character entry a line (the training date
// "yyyymmdd" and the horse's 10-digit pedigree number), each entry once.

#include <string>
#include <string_view>

namespace zelq {

inline constexpr const char* kJvVersionSilks = "0230";
inline constexpr const char* kJvVersionRaceVideo = "0220";
inline constexpr const char* kJvVersionMultiView = "0450";
inline constexpr const char* kJvVersionPaddock = "0430";
inline constexpr const char* kJvVersionTrainingVideo = "0240";

// The owner code whose silks go to the scratch picture "test.bmp".
inline constexpr int kFukuTestCode = 1000000;

// DownloadFukuData's results below those of JV-Link.
inline constexpr int kFukuFolderFailed = -1;
inline constexpr int kFukuOldJvLink = -2;
inline constexpr int kFukuNoJvLink = -3;
inline constexpr int kFukuNoDescription = -4;
inline constexpr int kFukuBadCode = -5;

// Modes of PlayRaceVideo and PlayPaddockVideo: with messages, quiet, and
// only asking whether the video is there (0 yes, -1 no).
inline constexpr int kVideoPlay = 0;
inline constexpr int kVideoQuiet = 1;
inline constexpr int kVideoCheck = 2;

// Video kinds that JV-Link's video calls take.
inline constexpr const char* kMovieRace = "00";
inline constexpr const char* kMoviePaddock = "01";
inline constexpr const char* kMovieRaceView2 = "02";  // from "0450"
inline constexpr const char* kMovieRaceView3 = "03";  // from "0450"
inline constexpr const char* kMovieTrainingByDate = "11";
inline constexpr const char* kMovieTrainingByHorse = "13";

// "[ JV-Link Ver 3.1.0 ]" of a version text.
std::string JvVersionText(std::string_view version);
// True when `version` is `gate` or newer (four digits compared as numbers;
// an unreadable version counts as 0).
bool JvVersionAtLeast(std::string_view version, std::string_view gate);

// An entry of a training-video list: 18 characters, a valid date first.
bool IsChokyoVideoEntry(std::string_view entry);

}  // namespace zelq
