#pragma once
// The open-screen wrappers: what one screen calls to open another. Each
// checks its arguments with the messages the screens expect, then opens the
// registered screen through the screen registry, which says plainly when
// the screen is not built yet. Wrappers without checks of their own are
// the registry's Call with the request (open_requests.h). Keys and texts
// are code page 932; `ctx` carries the caller's history node and window.

#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "app/open_requests_races.h"
#include "store/kc_record.h"

namespace zelq {

// Horse data of a horse key or 10-digit registration number. A blank or zero
// number says "血統登録番号が空欄のため、馬データが特定できません"; a horse the
// screen does not find "馬データが登録されていません" with its number.
bool DispUmaData(std::string_view horseKey, const OpenContext& ctx = {});
// Offspring data; "産駒データが登録されていません [key/name]" when not found.
bool DispSankuUma(std::string_view horseKey, std::string_view name, const OpenContext& ctx = {});
// Horse or offspring data; "馬データも産駒データも登録されていません [key/name]".
bool DispUmaOrSanku(std::string_view horseKey, std::string_view name, const OpenContext& ctx = {});
// Owners and breeders by code 1..999999; other codes say
// "馬主コードがありません : " / "生産者コードがありません : " and open nothing.
bool DispOwnerData(int code, const OpenContext& ctx = {});
bool DispBreederData(int code, const OpenContext& ctx = {});
// Jockey or trainer data; when the screen has none: the name (blanks
// removed, 8 bytes) + " (騎手コード：%5.5d) の騎手データがありません" (or the
// trainer's text). A jockey found by a name several jockeys share
// (kKCFlagFoundByName) is first warned about; when the name gives more than
// one jockey, the list of them opens instead.
bool DispKisiData(const KCRecord& person, const OpenContext& ctx = {});
bool DispChokData(const KCRecord& person, const OpenContext& ctx = {});
// Race histories of jockeys or trainers ("%5.5d" codes joined) and of sires
// ("%8.8d" codes): nothing for a text shorter than one code or a single code
// that is not a number.
bool DispKisiDlog(std::string_view codes, bool trainers = false, const OpenContext& ctx = {});
bool DispSireDlog(int mode, std::string_view codes, const OpenContext& ctx = {});
// A race list from keys one per line; nothing for an empty list.
bool DispRaceListDlogEx(std::string_view keys, int preset, int tallyKind, bool openConditions,
                        const OpenContext& ctx = {});
// Horse-name search by a registration number; nothing for 0.
bool DispDumaByCode(int number, const OpenContext& ctx = {});
// The pedigree table of an offspring record; "産駒データが見つかりませんでした:"
// + name + "(" + key + ")" when there is none.
bool DispKettoHyoBySankuCode(std::string_view key, std::string_view name,
                             const OpenContext& ctx = {});
// Results of a race key (8 or 10 characters, with its "mmdd") or race id:
// racecourses 01-10 the results screen, other numbers the local results (at
// most 99 marked horses), a letter the overseas result. False for an
// invalid key.
bool DispRaceResult(std::string_view keyOrId, std::string_view mmdd, std::string_view horseKey,
                    const OpenContext& ctx = {}, const std::vector<std::string>& marked = {});
// Results of a race key with up to 300 highlighted horses.
int DispSeiseki(std::string_view raceKey, const std::vector<std::string>& highlight,
                const OpenContext& ctx = {});
// Hill training of the horses of the joined keys (only valid horse keys).
bool DispHanroOfUmas(std::string_view joinedKeys, std::string_view date6, int days,
                     const OpenContext& ctx = {});

// The special-registration file for a "yymmdd" date (empty: around today):
// for a date that day's file, the next day's, then up to six days back;
// without one today + 8 days, then up to 15 days back. Empty when none.
std::string FindTokuDenFile(std::string_view date6);
// Finds the file and, in mode 2 and others, opens the special-registration
// selection under the race-card root; mode 3 only tests. None found: false,
// and in mode 2 Date6ToJpText(date) + "の特別登録データはありません." (without
// a date "特別登録データはありません.").
bool OpenTokuDenSelect(std::string_view date6, int mode);

// The results of the race that set the course record before the race of
// `find` (a new results window under ctx.parent). None found: "本レースより
// 前の当コースのレコードを記録したレースの成績は見つかりません"; a race that
// cannot be shown: "該当するレースのデータがありません．[" + its key + "]".
// Without the record list the registry says it is not built. True when shown.
bool OpenRecordRaceResults(const FindRecordRaceReq& find, const OpenContext& ctx);

// The meeting selection "開催成績選択" (SelectMeetingsReq), modal over
// ctx.owner; the dialog starts on and keeps the year of SelSeiYear. Add-mode
// callers take non-empty keys as the meetings to add, edit-mode callers
// replace their list by them when done and not empty.
MeetingSelection SelectMeetings(int mode, const std::vector<std::string>& keys,
                                const OpenContext& ctx = {});

// The browser window of an address; counted as one more browser window.
bool OpenBrowserWindow(std::string_view url, std::string_view postData, std::string_view caption);

// The settings at the newspaper PDF page with the tree shown; the page it
// was left at is the one the main menu's settings command opens next.
void ShowPdfCardSettings();

// The modal data editor; true and the text replaced when confirmed.
bool EditTextModal(std::string* text);

}  // namespace zelq
