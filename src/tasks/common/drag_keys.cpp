#include "tasks/common/drag_keys.h"

namespace zorna {

void DragKeys::dropOn(QWidget* place) {
    QWidget* window = place->window();
    drag_.dropAt(place->mapTo(window, place->rect().center()));
}

} // namespace zorna
