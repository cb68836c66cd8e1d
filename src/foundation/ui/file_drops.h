#pragma once
// Files dropped on a widget from the desktop's file manager.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace zelq {

// Lets `target` take dropped local files: each drop hands their names (code
// page 932 paths, in the order given) to `onFiles`; a drop without local
// files does nothing.
void AcceptFileDrops(QWidget* target, std::function<void(const std::vector<std::string>&)> onFiles);

}  // namespace zelq
