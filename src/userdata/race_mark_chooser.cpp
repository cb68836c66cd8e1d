/*
 * Keeps a list of four-byte race marks and one mark being typed, both held as packed strings in
 * the shared mark settings, and works out where the chooser window goes. The getters unpack those
 * strings on each call and tolerate short ones, so no copy can go stale. Setting the typed text or
 * colour rewrites the whole typed mark and carries the other half over. Adding the typed mark
 * first evens out the list and its colours, since the two are matched by index alone. A chooser
 * answer is finally turned into the six-character form: "0", colour, text.
 */
#include "userdata/race_mark_chooser.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

constexpr size_t kChooserMarkBytes = 4;

MarkSettings& ChooserMarks() { return Vlm().Mark; }

// The 4-byte text of the typed mark, blank-padded when the setting is short.
std::string ChooserTypedText() {
  // Text starts at index 2, after "0" and the colour. A stored "05ab" gives "ab" and two blanks; a
  // string of two characters or fewer gives four blanks.
  const std::string& temp = ChooserMarks().RaceMarkTemp;
  std::string text = temp.size() > 2 ? temp.substr(2, kChooserMarkBytes) : std::string();
  text.resize(kChooserMarkBytes, ' ');
  return text;
}

char ChooserTypedColourChar() {
  const std::string& temp = ChooserMarks().RaceMarkTemp;
  return temp.size() > 1 ? temp[1] : '0';
}

}  // namespace

std::vector<std::string> RaceMarkChoices() {
  const std::string& marks = ChooserMarks().RaceMarks;
  std::vector<std::string> out;
  // Counts complete marks only: 10 bytes give two marks, and the last 2 bytes are left out.
  for (size_t i = 0; (i + 1) * kChooserMarkBytes <= marks.size(); ++i) {
    out.push_back(marks.substr(i * kChooserMarkBytes, kChooserMarkBytes));
  }
  return out;
}

int RaceMarkChoiceColour(int index) {
  const std::string& colours = ChooserMarks().RaceMarkColors;
  if (index < 0 || static_cast<size_t>(index) >= colours.size()) return 0;
  return CodeCharToInt(colours[static_cast<size_t>(index)]);
}

std::string TypedRaceMarkText() { return ChooserTypedText(); }

int TypedRaceMarkColour() { return CodeCharToInt(ChooserTypedColourChar()); }

bool EnterTypedRaceMark(std::string_view entry) {
  if (TrimView(entry).empty()) return false;
  // The added blanks bring a short entry up to size, so "A" is stored as "A" and three blanks.
  const std::string text = FitBytes(std::string(entry) + "    ", kChooserMarkBytes);
  ChooserMarks().RaceMarkTemp = std::string("0") + IntToCodeChar(TypedRaceMarkColour()) + text;
  return true;
}

void SetTypedRaceMarkColour(int code) {
  // The right side is built from the old value before the assignment replaces it, which is how the
  // text survives a change of colour.
  ChooserMarks().RaceMarkTemp = std::string("0") + IntToCodeChar(code) + ChooserTypedText();
}

AddTypedResult AddTypedRaceMarkToList() {
  MarkSettings& m = ChooserMarks();
  const std::string text = ChooserTypedText();
  const char colour = ChooserTypedColourChar();
  const bool usable = (colour >= '0' && colour <= '9') || (colour >= 'A' && colour <= 'Z');
  if (TrimView(text).empty() || !usable) return AddTypedResult::kNothing;
  const std::vector<std::string> marks = RaceMarkChoices();
  // The list and its colours stay in step even when the colours fell short.
  m.RaceMarks.resize(marks.size() * kChooserMarkBytes);
  if (m.RaceMarkColors.size() < marks.size()) m.RaceMarkColors.resize(marks.size(), '0');
  for (size_t i = 0; i < marks.size(); ++i) {
    // The same text in another colour counts as a different mark and may be added.
    if (marks[i] == text && m.RaceMarkColors[i] == colour) {
      Vlm().messenger().Show(SJ(u8"同じ内容の印がすでに存在します"), MessageKind::kWarning);
      return AddTypedResult::kDuplicate;
    }
  }
  // Surplus colours go, or the appended one would land behind them and belong to no mark.
  m.RaceMarkColors.resize(marks.size());
  m.RaceMarks += text;
  m.RaceMarkColors += colour;
  return AddTypedResult::kAdded;
}

std::string RaceMarkOfChoice(int code) {
  if (code < 0) return {};
  // The special answers are tested before the list index, as they are plain numbers too. Six
  // blanks match the length of a full mark.
  if (code == kChooserNoMark) return std::string(6, ' ');
  if (code == kChooserTypedMark) return ChooserMarks().RaceMarkTemp;
  const std::vector<std::string> marks = RaceMarkChoices();
  if (static_cast<size_t>(code) >= marks.size()) return {};
  const std::string& colours = ChooserMarks().RaceMarkColors;
  const char colour = static_cast<size_t>(code) < colours.size() ? colours[code] : '0';
  return std::string("0") + colour + marks[static_cast<size_t>(code)];
}

ChooserPlace PlaceRaceMarkChooser(const ChooserArea& screen, int width, int height,
                                  bool leftAsked, int left, bool topAsked, int top) {
  ChooserPlace p;
  p.top = topAsked ? top : screen.top + (screen.height - height) / 2;
  p.left = leftAsked ? left : screen.left + (screen.width - width) / 2;
  const int bottom = screen.top + screen.height;
  const int right = screen.left + screen.width;
  // With an area 1040 high from 0, a window of 400 asked for at 700 would end at 1100, past 1004,
  // and moves up to 604.
  if (p.top + height > bottom - 36) p.top = bottom - height - 36;
  if (p.left + width > right) p.left = right - width;
  // Comes last so that a window too large for the area keeps its top left corner visible and
  // overflows at the bottom or right.
  p.top = std::max(p.top, screen.top);
  p.left = std::max(p.left, screen.left);
  return p;
}

}  // namespace zelq
