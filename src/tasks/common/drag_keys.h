#pragma once

#include "tasks/common/drag_helper.h"
#include "tasks/common/region_keys.h"

#include <QKeyEvent>

namespace zorna {

// Drag and drop by keys over a DragHelper: the arrow keys move the highlight
// over the window's candidates (the draggable controls, the places they are
// dropped on, the done button), Enter or Space on a draggable control picks
// it up (the drag's outline marks it, as a mouse drag's does), and Enter or
// Space on a place drops it at that place's centre: the window gets exactly
// the start and the drop a mouse drag there gives. Escape puts the picked
// control back where it was (a drop on itself). Enter on a candidate that is
// neither, with nothing picked, goes to the window (the done button).
class DragKeys {
public:
    explicit DragKeys(DragHelper& drag) : drag_(drag) {}

    void setCandidates(QList<QWidget*> candidates) { keys_.setCandidates(std::move(candidates)); }

    // Handles a key; `other` gets the place (1..) of a candidate chosen with
    // nothing picked that cannot be dragged. False when the key is none of these keys.
    template <typename Other> bool handle(const QKeyEvent& event, Other&& other) {
        if (event.key() == Qt::Key_Escape && drag_.source()) {
            dropOn(drag_.source());
            return true;
        }
        return keys_.handle(event, [&](int place) {
            QWidget* candidate = keys_.highlightedWidget();
            if (drag_.source())
                dropOn(candidate);
            else if (!drag_.pick(candidate))
                other(place);
        });
    }

    int highlighted() const { return keys_.highlighted(); }
    void clear() { keys_.clear(); }

private:
    void dropOn(QWidget* place);

    DragHelper& drag_;
    RegionKeys keys_;
};

} // namespace zorna
