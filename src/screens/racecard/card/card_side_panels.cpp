// The course-group labels of the card's header and the lottery and exclusion
// information of its bottom page.
#include "screens/racecard/card/card_side_panels.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/entry_votes.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "screens/racecard/card/card_tool_bar.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// The draw lines are JG records without their CR LF.
namespace Jg = jv::Jg;
// The horse key: the last eight digits of the pedigree number.
constexpr auto kJogaiHorseKey = Jg::KettoNum.Part(2, 8);

bool JogaiLineInForce(std::string_view line) { return line.substr(0, 3) == "JG1"; }
// A line in force that reaches its last field.
bool JogaiLineUsed(std::string_view line) {
  // The length test ensures that the last field can be read from a line cut short.
  return JogaiLineInForce(line) && line.size() >= static_cast<size_t>(Jg::JogaiJotaiKubun.End());
}
int JogaiState(std::string_view line) { return jv::JgView(line).Int(Jg::JogaiJotaiKubun); }
int JogaiEntryKind(std::string_view line) { return jv::JgView(line).Int(Jg::ShussoKubun); }
int JogaiVoteNo(std::string_view line) { return jv::JgView(line).Int(Jg::ShutsubaTohyoJun); }
std::string JogaiHorseKey(std::string_view line) {
  return std::string(jv::JgView(line).Text(kJogaiHorseKey));
}

const std::string& JogaiDashes() {
  static const std::string dashes(40, '-');
  return dashes;
}

// The header "(" + runner-count caption + "/" + the full-gate hint.
std::string JogaiHeader(const RaceCard& card) {
  // The bracket is left open on purpose: callers close it with ")" or first add the count of
  // excluded horses.
  return "(" + card.panels.fieldSize + "/" + card.panels.fieldSizeHint;
}

// Joins groups of lines, a line of dashes before each group that has
// something before it.
std::string JoinJogaiGroups(const std::vector<std::string>& groups) {
  // Empty groups add neither text nor dashes. Groups must end in CR LF, or the dashes would run on
  // from their last line.
  std::string text;
  for (const std::string& g : groups) {
    if (g.empty()) continue;
    if (!text.empty()) text += JogaiDashes() + "\r\n";
    text += g;
  }
  return text;
}

// An empty text also passes, so the caller checks the length as well.
bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TrimmedLine(std::string_view text) { return std::string(TrimView(text)) + "\r\n"; }

}  // namespace

// Place 05 with distance 1600 and track code 11 gives "05160011".
std::string CardCourseKey(const RaceCard& card) {
  return PartText(card.raceKey, race_key::Place) +
         StrFormat("%4.4d%2.2d", card.header.distance, card.header.trackCode);
}

// The lookup returns the group codes as one string, four characters each, which is cut up here. In
// a group's label field the second character gives the colours and the following ones the caption.
CourseGroupPanel CardCourseGroupPanel(const RaceCard& card, int scalePercent) {
  CourseGroupPanel p;
  const std::string codes =
      CourseGroupsOfCourse(card.header.RaceId(), card.header.distance, card.header.trackCode);
  if (codes.empty()) return p;
  const int step = ScaleToWindow(31, scalePercent);
  const std::string course = CardCourseKey(card);
  const int n = static_cast<int>(codes.size() / 4);
  for (int i = 0; i < kCourseGroupLabels && i < n; ++i) {
    const std::string c = codes.substr(static_cast<size_t>(i) * 4, 4);
    const std::string label = CourseGroupInfo(c, 2);
    const int k = CodeCharToInt(label.size() >= 2 ? label[1] : '0');
    CourseGroupBadge b;
    // Only the step follows the window's scale; the margin of 2 is fixed. With a step of 31 the
    // third label stands at 64.
    b.left = i * step + 2;
    b.caption = label.size() > 2 ? label.substr(2, 4) : std::string();
    b.hint = CourseGroupInfo(c, 0) + "|" + c + course;
    b.back = CellColorOfCode(k);
    b.text = CellTextColorOfCode(k);
    p.labels.push_back(std::move(b));
  }
  // The extra label takes the place after the eighth: ten groups at a step of 31 put "他2件" at 250.
  if (n > kCourseGroupLabels) {
    p.moreVisible = true;
    p.moreLeft = kCourseGroupLabels * step + 2;
    p.moreText = StrFormat(SJ(u8"他%1d件").c_str(), n - kCourseGroupLabels);
  }
  p.visible = true;
  return p;
}

bool AddCardCourseToGroup(const RaceCard& card) {
  return AddCourseToGroupBySelect(card.header.RaceId(), card.header.distance, card.header.trackCode);
}

// The index counts from 0, while OpenUmaData is given a number from 1, so callers add one.
int FindRunnerByHorseKey(const RaceCard& card, std::string_view horseKey) {
  const int count = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  for (int i = 0; i < count; ++i) {
    if (card.runners[static_cast<size_t>(i)].OUIndex.UXCode.view() == horseKey) return i;
  }
  return -1;
}

std::string JogaiTrainerText(const RaceCard& card, std::string_view line) {
  const std::string key = JogaiHorseKey(line);
  const int i = FindRunnerByHorseKey(card, key);
  TVLM& v = Vlm();
  KCRecord trainer;
  if (i >= 0) {
    trainer = card.runners[static_cast<size_t>(i)].OUChok;
  } else {
    UmaIndexEntry entry;
    // A horse outside the card needs its own record first, and no record or no trainer code there
    // ends with an empty text.
    if (v.FindHorseByPedigreeNoStr(key, 0, entry) < 0 || entry.UXChokCode <= 0) return {};
    trainer = v.FindChok(entry.UXChokCode);
  }
  if (trainer.KCCode <= 0) return {};
  return std::string(ShozokuMark(trainer.KCArea)) + StripSpacesIfOpt(trainer.KCName.view(), 8);
}

// Also fills card.jogaiLines, which MaxEntryVoteNo, SumaJogaiList and SendJogaiToSuma read without
// loading it themselves, so it has to run before them.
JogaiInfo ShowJogaiInfo(RaceCard& card) {
  JogaiInfo info;
  const std::string h = JogaiHeader(card);
  card.jogaiLines.clear();
  LoadJogaiLines(card.header.RaceId(), card.jogaiLines);
  std::vector<std::string> used;
  for (const std::string& l : card.jogaiLines) {
    if (JogaiLineUsed(l)) used.push_back(l);
  }
  // This tests the lines as loaded, not the usable ones: a race whose lines are all out of force
  // goes on and is shown as having no excluded horses.
  if (card.jogaiLines.empty()) {
    const std::string none = SJ(u8"(このレースの除外情報データがありません)");
    info.memo = h + ")\r\n" + none;
    info.lines = {{h + ")", 0}, {none, 0}};
    return info;
  }
  // The developer memo: excluded, not voted, voted again.
  std::string a, b, c;
  for (const std::string& l : used) {
    const std::string t = TrimmedLine(JogaiLineText(l, JogaiTrainerText(card, l), 0, true, true));
    // The first test that fits decides, so an excluded horse is listed once even if it was also
    // not voted. A horse entered on its first vote appears in no group.
    if (JogaiState(l) >= 1) {
      a += t;
    } else if (JogaiEntryKind(l) != 1) {
      b += t;
    } else if (JogaiVoteNo(l) > 1) {
      c += t;
    }
  }
  std::string memoText = JoinJogaiGroups({a, b, c});
  if (memoText.empty()) memoText = SJ(u8"－除外馬無し－ ");
  info.memo = h + ")\r\n" + memoText;

  // The list: excluded horses, then those not voted.
  int count = 0;
  std::string la, lb;
  for (const std::string& l : used) {
    const int state = JogaiState(l);
    // The heading counts states 1 and 2 only, whereas a line of any state above 0 joins the
    // excluded group.
    if (state == 1 || state == 2) ++count;
    const std::string t = TrimmedLine(JogaiLineText(l, JogaiTrainerText(card, l), 10, true, false));
    if (state > 0) {
      la += t;
    } else if (JogaiEntryKind(l) != 1) {
      lb += t;
    }
  }
  const std::string text(TrimView(JoinJogaiGroups({la, lb})));
  if (text.empty()) {
    info.lines = {{SJ(u8"－除外馬無し－") + h + ")", 0}};
    return info;
  }
  info.lines.push_back({h + StrFormat(SJ(u8" / 抽選除外馬 %1d 頭 )").c_str(), count), 0});
  // A list line may begin with eight characters for the horse key. They are moved into the line's
  // object and cut from the shown text: "01104567" becomes the number 1104567. A line of dashes
  // fits neither test and keeps its whole text with key 0.
  for (std::string& l : SplitTextLines(text)) {
    JogaiListLine line{std::move(l), 0};
    const std::string_view head = std::string_view(line.text).substr(0, std::min<size_t>(8, line.text.size()));
    const bool blanks = head == "        ";
    const bool number = head.size() == 8 && AllDigits(head) && StrToIntZ(head) > 0;
    if (blanks || number) {
      line.horseKey = number ? StrToIntZ(head) : 0;
      line.text.erase(0, 8);
    }
    info.lines.push_back(std::move(line));
  }
  return info;
}

// The result is 0 both when the horse has no line and when the card's lines have not been loaded.
int MaxEntryVoteNo(const RaceCard& card, std::string_view horseKey) {
  if (card.jogaiLines.empty()) return 0;
  const std::string ketto = UmaKeyToKettoNum(horseKey);
  int best = 0;
  for (const std::string& l : card.jogaiLines) {
    // Lines hold the full pedigree number, so the converted key is compared; an empty conversion
    // matches nothing.
    if (!JogaiLineInForce(l) || ketto.empty() || jv::JgView(l).Text(Jg::KettoNum) != ketto) continue;
    best = std::max(best, JogaiVoteNo(l));
  }
  return best;
}

void CopyJogaiText(const std::vector<JogaiListLine>& lines) {
  std::string text;
  // CR LF goes between lines only, so the copied text does not end in a line break.
  for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i].text;
  if (TrimView(text).empty()) {
    Vlm().messenger().Show(SJ(u8"有効なデータがありません"));
    return;
  }
  CopyToClipboard(text);
}

bool OpenJogaiHorse(RaceCard& card, const JogaiListLine& line) {
  // The number has lost its leading zeros, and the padding restores them: 1104567 becomes
  // "01104567", the form the runners' keys have.
  const std::string key = StrFormat("%8.8d", line.horseKey);
  const int i = FindRunnerByHorseKey(card, key);
  // A runner is opened through the card, by its number from 1.
  if (i >= 0) return card.OpenUmaData(i + 1);
  if (line.horseKey <= 0) return false;
  return DispUmaData(key, OpenContext{card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr});
}

// Each line is the horse key, the race key with month and day, a space and the line's text. The
// trainer is passed empty, so no horse records are looked up here.
std::string SumaJogaiList(const RaceCard& card) {
  const std::string raceId = card.raceKey + card.header.month + card.header.dayOfMonth;
  std::string list;
  for (const std::string& l : card.jogaiLines) {
    const int state = JogaiState(l);
    if (!JogaiLineUsed(l) || (state != 1 && state != 2)) continue;
    list += JogaiHorseKey(l) + raceId + " " + JogaiLineText(l, "", 1, false, false) + "\r\n";
  }
  return list;
}

bool SendJogaiToSuma(RaceCard& card) {
  TVLM& v = Vlm();
  // The message also appears when the lines have not been loaded yet, as nothing is read from the
  // data here.
  if (card.jogaiLines.empty()) {
    v.messenger().Show(SJ(u8"このレースには除外馬がいないか、あるいはこの日の抽選除外情報データが登録されていません."));
    return false;
  }
  SendListToSumaReq req;
  req.lines = SumaJogaiList(card);
  // Only a result above 0 from the opened screen counts as sent.
  return v.Screens().Call(req, OpenContext{v.GeneralRoot, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr}) > 0;
}

}  // namespace zelq
