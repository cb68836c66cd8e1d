/*
 * Looks up a check type's name and colour in the caller's table, falling back to a numbered label
 * or a fixed colour where the entry is unset.
 */
#include "foundation/check_types.h"

#include "foundation/shared_state.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// The default colours of types 0 to 20.
constexpr std::array<Color, 21> kDefaultColors = {
    0x00FFFF, 0x80FFFF, 0xFF8080, 0xFFC0C0, 0x00FF00, 0x80FF80, 0xC0FF00,
    0xFFFF00, 0xFF00FF, 0xFF80FF, 0xFFC0FF, 0x8080FF, 0x80C0FF, 0x0080FF,
    0xB0B0B0, 0x808080, 0x00C0C0, 0xFF8000, 0xFF60A8, 0x40A000, 0x80FF80};

// The type must not be negative, since only the upper end is tested; both callers ensure this.
Color DefaultColor(int type) {
  return type <= 20 ? kDefaultColors[type] : static_cast<Color>(0xFFFFFF);
}

}  // namespace

std::string CheckTypeName(const CheckTypeTable& table, int type, std::string_view prefix) {
  if (type < 0 || type >= kCheckTypeCount) return {};
  const std::string& name = table.names[type];
  if (!name.empty()) return name;
  // Shown numbers count from 1: type 0 gives "[01]" and type 98 gives "[99]".
  return std::string(prefix) + StrFormat("[%2.2d]", type + 1);
}

Color CheckTypeColor(const CheckTypeTable& table, int type, int fallback) {
  if (type >= 0 && type < kCheckTypeCount) {
    const Color c = table.colors[type];
    // Because 0 marks an unset entry, black cannot be stored as a type's colour.
    return c != 0 ? c : DefaultColor(type);
  }
  if (type >= 100 && type <= 119) return DefaultColor(type - 100);
  if (fallback == -1) return static_cast<Color>(Shared().MainWindow.BackColor);
  return static_cast<Color>(fallback);
}

}  // namespace zelq
