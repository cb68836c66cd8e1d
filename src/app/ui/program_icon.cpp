#include "app/ui/program_icon.h"

// The resource lies in a static library: nothing else would pull it in.
static void StartIconResource() { Q_INIT_RESOURCE(zelq_icons); }

namespace zelq {

QIcon ProgramIcon() {
  StartIconResource();
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/zelq/zelq-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace zelq
