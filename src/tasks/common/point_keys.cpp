#include "tasks/common/point_keys.h"

#include "platform/focus_ring.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace zorna {

namespace {

// A ring with a cross, its centre on the point; a dark outline keeps it
// visible on light and on orange parts of a picture.
class PointerMarker : public QWidget {
public:
    static constexpr int kSize = 23;

    explicit PointerMarker(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("keyHighlight"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        resize(kSize, kSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(kSize / 2.0, kSize / 2.0);
        const auto draw = [&](const QColor& colour, qreal width) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, 8.0, 8.0);
            p.drawLine(QPointF(centre.x(), 1.5), QPointF(centre.x(), kSize - 1.5));
            p.drawLine(QPointF(1.5, centre.y()), QPointF(kSize - 1.5, centre.y()));
        };
        draw(QColor(0x40, 0x20, 0x00), 4.0);
        draw(QColor(QLatin1String(kFocusRingColour)), 2.0);
    }
};

} // namespace

PointKeys::PointKeys(QWidget* surface, QRect area) : surface_(surface), area_(area) {}

PointKeys::~PointKeys() {
    delete marker_.data();
}

void PointKeys::clear() {
    point_.reset();
    if (marker_)
        marker_->hide();
}

std::optional<QPoint> PointKeys::pressed(const QKeyEvent& event, bool& handled) {
    handled = true;
    QPoint step;
    switch (event.key()) {
    case Qt::Key_Left:
        step = QPoint(-kStep, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(kStep, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -kStep);
        break;
    case Qt::Key_Down:
        step = QPoint(0, kStep);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return point_;
    default:
        handled = false;
        return std::nullopt;
    }
    // The first arrow key shows the pointer where it starts, in the middle.
    moveTo(point_ ? *point_ + step : area().center());
    return std::nullopt;
}

void PointKeys::moveTo(QPoint point) {
    if (!surface_)
        return;
    // At an edge the pointer stays on the area's last row or column.
    const QRect bounds = area();
    point.setX(std::clamp(point.x(), bounds.left(), bounds.right()));
    point.setY(std::clamp(point.y(), bounds.top(), bounds.bottom()));
    point_ = point;
    if (!marker_)
        marker_ = new PointerMarker(surface_);
    marker_->move(point - QPoint(PointerMarker::kSize / 2, PointerMarker::kSize / 2));
    marker_->raise();
    marker_->show();
}

} // namespace zorna
