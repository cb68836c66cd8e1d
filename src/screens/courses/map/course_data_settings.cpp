/*
 * Registers the dialog's display mode and font size as integers defaulting to 0, through accessors
 * that reach the fields of CourseDataState in the given TVLM.
 */
#include "screens/courses/map/course_data_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterCourseDataSettings(SettingsRegistry& reg) {
  auto add = [&reg](const char* key, int CourseDataState::*member) {
    SettingKey k{"MAIN_WINDOW", key, SettingKind::kInteger, {}, 0, {}, {}};
    k.number = [member](TVLM& v) -> int& { return v.Part<CourseDataState>().*member; };
    reg.Add(std::move(k));
  };
  add("TrakDispMode", &CourseDataState::TrakDispMode);
  add("TrakFontSize", &CourseDataState::TrakFontSize);
}

}  // namespace zelq
