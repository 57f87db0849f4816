#pragma once

#include <Qt>

namespace zorna {

// The keys that close the windows that only show something (the finish and
// the statistics windows), for a pupil without a mouse: Escape, Enter, Space.
inline bool isClosingKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace zorna
