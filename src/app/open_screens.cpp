/*
 * Turns calls from one screen into requests for another: arguments are checked and normalised,
 * packed into a request struct and passed with the caller's context to the screen registry of the
 * global TVLM object. Refusals either return early, some with a message, or go through CallOr,
 * which adds a message after a registered screen has answered false. Two functions do more than
 * forward: DispRaceResult picks one of three result screens from the key, and FindTokuDenFile
 * searches nearby days for a file before OpenTokuDenSelect opens anything. Message texts are built
 * in code page 932, so literals are converted before they are joined to names and keys.
 */
#include "app/open_screens.h"

#include "app/jockey_trainer_choosers.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"

namespace zelq {
namespace {

constexpr int kPdfCardSettingsPage = 23;
// One "%5.5d" code and its CR LF in a list of codes.
constexpr size_t kSameNameCodesOne = 7;

// Calls the screen; `notFound` runs when a registered screen answered false.
template <class Req, class F>
bool CallOr(const Req& req, const OpenContext& ctx, F notFound) {
  ScreenRegistry& screens = Vlm().Screens();
  // An unregistered screen is still called, because the registry itself tells the user that it is
  // not built. Returning here skips notFound, which would otherwise wrongly report missing data as
  // well.
  if (!screens.Has<Req>()) return screens.Call(req, ctx);
  const bool opened = screens.Call(req, ctx);
  if (!opened) notFound();
  return opened;
}

void Say(const std::string& text) { Vlm().messenger().Show(text); }

bool AllDigits(std::string_view t) {
  // An empty text, a sign or a blank fails, so callers can pass the text on to number parsing.
  return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

// A joined code text: at least one code, and a single code must be a number.
bool CodesUsable(std::string_view codes, size_t width) {
  // Only a text of exactly one code is checked as a number; longer lists pass unread. With width
  // 5, "0123" is too short, "00000" fails as zero, "01234" passes, and so does any text of six or
  // more characters.
  if (codes.size() < width) return false;
  return codes.size() > width || (AllDigits(codes) && StrToIntZ(codes) > 0);
}

}  // namespace

bool DispUmaData(std::string_view horseKey, const OpenContext& ctx) {
  const std::string_view key = TrimView(horseKey);
  // An 8-character key is converted only for the number check and the message; the request below
  // still carries the trimmed key as given.
  const std::string ketto = key.size() == 8 ? UmaKeyToKettoNum(key) : std::string(key);
  if (!AllDigits(ketto) || StrToInt64Z(ketto) <= 0) {
    Say(SJ(u8"血統登録番号が空欄のため、馬データが特定できません"));
    return false;
  }
  return CallOr(DispUmaDataReq{std::string(key)}, ctx, [&] {
    Say(SJ(u8"馬データが登録されていません") + "\r\n\r\n" + SJ(u8"(血統登録番号:") +
        StrFormat("%10.10lld", static_cast<long long>(StrToInt64Z(ketto))));
  });
}

bool DispSankuUma(std::string_view horseKey, std::string_view name, const OpenContext& ctx) {
  return CallOr(DispSankuUmaReq{std::string(horseKey), std::string(name)}, ctx, [&] {
    Say(SJ(u8"産駒データが登録されていません [") + std::string(horseKey) + "/" + std::string(name) + "]");
  });
}

bool DispUmaOrSanku(std::string_view horseKey, std::string_view name, const OpenContext& ctx) {
  return CallOr(DispUmaOrSankuReq{std::string(horseKey), std::string(name)}, ctx, [&] {
    Say(SJ(u8"馬データも産駒データも登録されていません [") + std::string(horseKey) + "/" +
        std::string(name) + "]");
  });
}

bool DispOwnerData(int code, const OpenContext& ctx) {
  if (code < 1 || code > 999999) {
    Say(SJ(u8"馬主コードがありません : ") + std::to_string(code));
    return false;
  }
  return Vlm().Screens().Call(DispOwnerDataReq{code}, ctx);
}

bool DispBreederData(int code, const OpenContext& ctx) {
  if (code < 1 || code > 999999) {
    Say(SJ(u8"生産者コードがありません : ") + std::to_string(code));
    return false;
  }
  return Vlm().Screens().Call(DispBreederDataReq{code}, ctx);
}

namespace {

std::string NoPersonText(const KCRecord& p, const char8_t* codeLabel, const char8_t* tail) {
  // The code is padded to five digits, so 123 appears as "00123".
  return StripSpaces(p.KCName.view(), 8) + detail::SjisFromU8(codeLabel) +
         StrFormat("%5.5d", p.KCCode) + detail::SjisFromU8(tail);
}

}  // namespace

bool DispKisiData(const KCRecord& person, const OpenContext& ctx) {
  if ((person.KCFlags & kKCFlagFoundByName) != 0) {
    // Found by a name several jockeys share: the jockey may be another one.
    const std::string name = StripSpaces(person.KCName.view(), 8);
    Say(name + SJ(u8" の騎手データは名前から検索されたため、同名の別の騎手のデータである可能性があります"));
    // The search uses the stored name, not the blank-stripped one made for the messages.
    const std::string codes = Vlm().ListKisiCodesByName(person.KCName.view(), 0, 0);
    // One code with its CR LF is exactly 7 characters, so a single match falls through to the
    // ordinary data screen. Two matches give 14 and open the list, and the function then returns
    // true whatever the list does.
    if (codes.size() > kSameNameCodesOne) {
      OpenCKList(0, codes, name, ctx);
      return true;
    }
  }
  return CallOr(DispKisiDataReq{person}, ctx, [&] {
    Say(NoPersonText(person, u8" (騎手コード：", u8") の騎手データがありません"));
  });
}

bool DispChokData(const KCRecord& person, const OpenContext& ctx) {
  return CallOr(DispChokDataReq{person}, ctx, [&] {
    Say(NoPersonText(person, u8" (調教師コード：", u8") の調教師データがありません"));
  });
}

bool DispKisiDlog(std::string_view codes, bool trainers, const OpenContext& ctx) {
  if (!CodesUsable(codes, 5)) return false;
  return Vlm().Screens().Call(DispKisiDlogReq{std::string(codes), trainers}, ctx);
}

bool DispSireDlog(int mode, std::string_view codes, const OpenContext& ctx) {
  if (!CodesUsable(codes, 8)) return false;
  return Vlm().Screens().Call(DispSireDlogReq{mode, std::string(codes)}, ctx);
}

bool DispRaceListDlogEx(std::string_view keys, int preset, int tallyKind, bool openConditions,
                        const OpenContext& ctx) {
  if (TrimView(keys).empty()) return false;
  return Vlm().Screens().Call(
      DispRaceListDlogExReq{std::string(keys), preset, tallyKind, openConditions}, ctx);
}

bool DispDumaByCode(int number, const OpenContext& ctx) {
  if (number == 0) return false;
  return Vlm().Screens().Call(DispDumaByCodeReq{number}, ctx);
}

bool DispKettoHyoBySankuCode(std::string_view key, std::string_view name, const OpenContext& ctx) {
  return CallOr(DispKettoHyoBySankuCodeReq{std::string(key), std::string(name)}, ctx, [&] {
    Say(SJ(u8"産駒データが見つかりませんでした:") + std::string(name) + "(" + std::string(key) + ")");
  });
}

bool DispRaceResult(std::string_view keyOrId, std::string_view mmdd, std::string_view horseKey,
                    const OpenContext& ctx, const std::vector<std::string>& marked) {
  std::string key, id, md(mmdd);
  const std::string_view t = TrimView(keyOrId);
  // A race id carries its own month and day, which replace the caller's mmdd. A race key has none,
  // so the branch below needs mmdd to build the id.
  if ((t.size() == 14 || t.size() == 16 || t.size() == 18) && IsRaceId(t)) {
    id = std::string(t);
    key = RaceIdToRaceKey(t);
    md = PartText(id, race_id::MonthDay);
  } else if ((t.size() == 8 || t.size() == 10) && IsRaceKey(t)) {
    key = std::string(t);
    // Only the race part goes into the id; a 10-character key keeps its last two characters in
    // `key`.
    id = RaceKeyToRaceId(PartText(key, race_key::Race), md);
  } else {
    return false;
  }
  ScreenRegistry& screens = Vlm().Screens();
  // Letters are tested before the racecourse number is parsed, since an overseas key is recognised
  // by its first character alone.
  const char first = key[0];
  if (first >= 'A' && first <= 'Z') {
    return screens.Call(DispKaigaiRaceReq{id, std::string(horseKey)}, ctx);
  }
  const int place = StrToIntZ(PartText(key, race_key::Place));
  if (place >= 1 && place <= 10) {
    return screens.Call(DispRaceResultReq{key, md, std::string(horseKey), marked}, ctx);
  }
  // The local screen is addressed by race id, unlike the central one above, which takes the key
  // and month-day.
  if (id.empty()) return false;
  // The smaller of the two sizes keeps the end iterator inside the vector: 120 marked horses
  // become 99, while 5 stay 5.
  std::vector<std::string> local(marked.begin(), marked.begin() + std::min<size_t>(marked.size(), 99));
  return screens.Call(DispLocalRaceResultReq{id, std::string(horseKey), local}, ctx);
}

int DispSeiseki(std::string_view raceKey, const std::vector<std::string>& highlight,
                const OpenContext& ctx) {
  std::vector<std::string> keys(highlight.begin(),
                                highlight.begin() + std::min<size_t>(highlight.size(), 300));
  return Vlm().Screens().Call(DispSeisekiReq{std::string(raceKey), keys}, ctx);
}

bool DispHanroOfUmas(std::string_view joinedKeys, std::string_view date6, int days,
                     const OpenContext& ctx) {
  std::string keys;
  // Keys are read in fixed steps of 8, so an invalid one is dropped without shifting those after
  // it. A tail shorter than 8 is ignored: 20 characters give two candidates.
  for (size_t at = 0; at + 8 <= joinedKeys.size(); at += 8) {
    const std::string_view k = joinedKeys.substr(at, 8);
    if (IsUmaKey(k)) keys += k;
  }
  if (keys.empty()) return false;
  return Vlm().Screens().Call(DispHanroOfUmasReq{keys, std::string(date6), days}, ctx);
}

std::string FindTokuDenFile(std::string_view date6) {
  auto existing = [](const std::string& day) {
    const std::string path = TokuFilePath(day);
    return !path.empty() && HasFileAttr(path, kFileAttrArchive) ? path : std::string();
  };
  std::vector<std::string> days;
  if (TrimView(date6).empty()) {
    // Gives up to 16 candidates, latest first: for today 240601 they run from 240609 back to
    // 240525.
    std::string day = AddDaysYymmdd(Vlm().TodayDate6, 8);
    for (int i = 0; i <= 15 && !day.empty(); ++i, day = PrevDayYymmdd(day)) days.push_back(day);
  } else {
    // The order of the list is the priority, as the first existing file wins. For 240601 it is
    // 240601, 240602, then 240531 back to 240526.
    const std::string d(TrimView(date6));
    days.push_back(d);
    days.push_back(NextDayYymmdd(d));
    std::string day = d;
    for (int i = 0; i < 6; ++i) days.push_back(day = PrevDayYymmdd(day));
  }
  for (const std::string& day : days) {
    if (day.empty()) continue;
    if (std::string path = existing(day); !path.empty()) return path;
  }
  return {};
}

bool OpenTokuDenSelect(std::string_view date6, int mode) {
  const std::string file = FindTokuDenFile(date6);
  if (file.empty()) {
    // Modes other than 2 fail silently, so their callers learn of a missing file only from the
    // false result.
    if (mode == 2) {
      Say(TrimView(date6).empty() ? SJ(u8"特別登録データはありません.")
                                  : Date6ToJpText(TrimView(date6)) + SJ(u8"の特別登録データはありません."));
    }
    return false;
  }
  if (mode == 3) return true;
  return Vlm().Screens().Call(OpenTokuDenSelectReq{file}, OpenContext{Vlm().RaceCardRoot, nullptr});
}

bool OpenBrowserWindow(std::string_view url, std::string_view postData, std::string_view caption) {
  const bool opened = Vlm().Screens().Call(
      OpenBrowserWindowReq{std::string(url), std::string(postData), std::string(caption)});
  if (opened) ++Vlm().BrowserWindowCount;
  return opened;
}

// The page it was left at is the one the menu's settings command opens next.
void ShowPdfCardSettings() {
  TVLM& v = Vlm();
  v.SettingsPage = v.ShowSetEnvDialog(kPdfCardSettingsPage, true);
}

bool EditTextModal(std::string* text) { return Vlm().Screens().Call(EditTextModalReq{text}); }

MeetingSelection SelectMeetings(int mode, const std::vector<std::string>& keys,
                                const OpenContext& ctx) {
  return Vlm().Screens().Call(SelectMeetingsReq{mode, keys}, ctx);
}

bool OpenRecordRaceResults(const FindRecordRaceReq& find, const OpenContext& ctx) {
  TVLM& v = Vlm();
  // Tested first because an empty id from an unregistered screen would otherwise be reported as a
  // record race that was not found.
  if (!v.Screens().Has<FindRecordRaceReq>()) {
    v.Screens().Call(find);  // says that the record list is not built yet
    return false;
  }
  const std::string id = v.Screens().Call(find, ctx);
  // Also covers the empty answer, and ensures the id is long enough for the parts cut from it
  // below.
  if (id.size() < 16) {
    v.messenger().Show(SJ(u8"本レースより前の当コースのレコードを記録したレースの成績は見つかりません"));
    return false;
  }
  const std::string key = RaceIdToRaceKey(PartOf(id, race_id::Race));
  DispRaceResultReq open;
  // The two zeros fill the horse-number places of a 10-character runner key, so no runner is
  // singled out. `key` itself stays at the race alone for the message below.
  open.raceKey = key + "00";
  open.mmdd = PartText(id, race_id::MonthDay);
  if (v.Screens().Call(open, ctx)) return true;
  v.messenger().Show(SJ(u8"該当するレースのデータがありません．[") + RaceKeyText(key, 8) + "]");
  return false;
}

}  // namespace zelq
