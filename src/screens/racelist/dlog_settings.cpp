/*
 * Turns the stored WindowFlag text into options, registers the [DLOG] keys and picks the rectangle
 * a new race list window opens at. The registered keys carry accessors into the DlogState part of
 * TVLM, so a value set through them lands in the state that DlogSettings() returns. Stored flag
 * text can have any length; ParseDlogWindowFlag brings it to the default's length before a
 * position is read.
 */
#include "screens/racelist/dlog_settings.h"

#include "app/settings_registry.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace zelq {

// The [DLOG] WindowFlag setting and what it holds (screens/racelist/dlog_race_search.h).
const std::string& DefaultDlogWindowFlag() {
  // A function-local static is built on first use, so DlogState's member initializer can call this
  // at any time, and the returned reference stays valid.
  static const std::string flag = "1004010001100011111110001011001101000110000000000";
  return flag;
}

DlogOptions ParseDlogWindowFlag(std::string_view stored) {
  const std::string& def = DefaultDlogWindowFlag();
  DlogOptions o;
  // Cut to the default's length, then filled from the same position of the default: a stored "01"
  // becomes "01" plus the default from its third character on.
  o.flags = std::string(stored.substr(0, std::min(stored.size(), def.size())));
  if (o.flags.size() < def.size()) o.flags += def.substr(o.flags.size());
  // Positions are 1-based and unchecked here; the length fixed above is what keeps them inside the
  // string.
  auto at = [&o](int pos) { return o.flags[static_cast<size_t>(pos - 1)]; };
  // A character that is no digit counts as 0, so damaged text still yields a number.
  auto digit = [&](int pos) { return at(pos) >= '0' && at(pos) <= '9' ? at(pos) - '0' : 0; };
  o.dateAscending = at(2) == '1';
  o.dosuDigits = digit(3) == 5 ? 5 : 0;
  o.dosuCols = digit(4) == 6 ? 6 : 4;
  o.dispKakutei = at(5) == '1';
  o.sumKakutei = at(6) == '1';
  o.umaSortOrder = std::clamp(digit(10), 0, 3);
  // Two characters form one number: '1' and '2' give 12. The result is not limited to existing
  // tabs here.
  o.summaryTab = digit(13) * 10 + digit(14);
  o.listTab = digit(22) * 10 + digit(23);
  return o;
}

void RegisterDlogSettings(SettingsRegistry& reg) {
  SettingKey flags{"DLOG", "WindowFlag", SettingKind::kFlags, DefaultDlogWindowFlag(), 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<DlogState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  const char* sums[] = {"ExtIndexSumC", "ExtIndexSumR", "ExtIndexSumO"};
  const int sumDefaults[] = {110, 5, 5};
  for (size_t i = 0; i < 3; ++i) {
    SettingKey k{"DLOG", sums[i], SettingKind::kInteger, {}, sumDefaults[i], {}, {}};
    // The index is captured by value because the accessor runs after the loop has ended.
    k.number = [i](TVLM& v) -> int& { return v.Part<DlogState>().ExtIndexSum[i]; };
    reg.Add(std::move(k));
  }
  for (const auto& [key, member] : {std::pair{"WindowLeft", &DlogState::WindowLeft},
                                    std::pair{"WindowTop", &DlogState::WindowTop},
                                    std::pair{"WindowWidth", &DlogState::WindowWidth},
                                    std::pair{"WindowHeight", &DlogState::WindowHeight}}) {
    SettingKey k{"DLOG", key, SettingKind::kInteger, {}, 0, {}, {}};
    // Copies the pointer to member into the accessor, which outlives the loop's pair.
    k.number = [m = member](TVLM& v) -> int& { return v.Part<DlogState>().*m; };
    reg.Add(std::move(k));
  }
  for (size_t i = 0; i < 8; ++i) {
    // Index 0 gives "1" and index 7 gives "8"; a ninth tab would also need larger arrays in
    // DlogState.
    const std::string digit(1, static_cast<char>('1' + i));
    SettingKey layout{"DLOG", "DispLogFlags" + digit, SettingKind::kText, {}, 0, {}, {}};
    layout.text = [i](TVLM& v) -> std::string& { return v.Part<DlogState>().DispLogFlags[i]; };
    reg.Add(std::move(layout));
    SettingKey title{"DLOG", "LogTabTitle" + digit, SettingKind::kText, {}, 0, {}, {}};
    title.text = [i](TVLM& v) -> std::string& { return v.Part<DlogState>().LogTabTitle[i]; };
    reg.Add(std::move(title));
    SettingKey sumLayout{"DLOG", i == 0 ? std::string("DispSumFlags") : "DispSumFlags" + digit, SettingKind::kText,
                         {}, 0, {}, {}};
    sumLayout.text = [i](TVLM& v) -> std::string& { return v.Part<DlogState>().DispSumFlags[i]; };
    reg.Add(std::move(sumLayout));
    SettingKey sum{"DLOG", "SumTabTitle" + digit, SettingKind::kText, {}, 0, {}, {}};
    sum.text = [i](TVLM& v) -> std::string& { return v.Part<DlogState>().SumTabTitle[i]; };
    reg.Add(std::move(sum));
  }
}

DlogBounds DlogStartBounds(const DlogState& saved, bool keep, int defaultLeft, int defaultTop, int clientWidth,
                           int ownHeight, int clientHeight) {
  // Both limits are strict and both sizes must pass: 401 by 351 uses the stored place, 400 by 800
  // does not.
  if (!keep || saved.WindowWidth <= 400 || saved.WindowHeight <= 350) {
    return {defaultLeft, defaultTop, clientWidth, clientHeight};
  }
  DlogBounds b;
  // A negative left is kept, while a negative top falls back to the default: -1200 stays, a top of
  // -5 does not.
  b.left = saved.WindowLeft != 0 ? saved.WindowLeft : defaultLeft;
  b.top = saved.WindowTop > 0 ? saved.WindowTop : defaultTop;
  b.width = saved.WindowWidth > 0 ? saved.WindowWidth : clientWidth;
  b.height = saved.WindowHeight > 0 ? saved.WindowHeight : std::min(ownHeight, clientHeight);
  return b;
}

// The completed text is a new value; the stored setting keeps its own length.
FlagString DlogWindowFlag() { return FlagString(ParseDlogWindowFlag(DlogSettings().WindowFlag.str()).flags); }

}  // namespace zelq
