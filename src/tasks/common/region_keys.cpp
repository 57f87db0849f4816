#include "tasks/common/region_keys.h"

#include "platform/focus_ring.h"

#include <QKeyEvent>
#include <QPainter>

#include <cstdlib>
#include <limits>

namespace zorna {

namespace {

// The highlight frame: drawn over its parent's edge, deaf to the mouse.
class HighlightFrame : public QWidget {
public:
    explicit HighlightFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("keyHighlight"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    static constexpr int kWidth = 3;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(QLatin1String(kFocusRingColour)), kWidth, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
    }
};

} // namespace

bool isEligibleCandidate(const QWidget* candidate) {
    return candidate && !candidate->isHidden() && candidate->isEnabled();
}

RegionKeys& RegionKeys::operator=(RegionKeys&& other) noexcept {
    if (this == &other)
        return *this;
    clear();
    delete frame_.data();
    candidates_ = std::move(other.candidates_);
    highlighted_ = std::exchange(other.highlighted_, 0);
    upDownByPosition_ = other.upDownByPosition_;
    frame_ = std::move(other.frame_);
    other.frame_.clear();
    return *this;
}

RegionKeys::~RegionKeys() {
    delete frame_.data();
}

void RegionKeys::setCandidates(QList<QWidget*> candidates) {
    clear();
    candidates_.clear();
    for (QWidget* candidate : candidates)
        candidates_.append(candidate);
}

int RegionKeys::press(const QKeyEvent& event, bool& handled) {
    handled = true;
    switch (event.key()) {
    case Qt::Key_Right:
        highlight(step(+1));
        return 0;
    case Qt::Key_Left:
        highlight(step(-1));
        return 0;
    case Qt::Key_Down:
        highlight(upDownByPosition_ && highlighted_ > 0 ? stepVertically(+1) : step(+1));
        return 0;
    case Qt::Key_Up:
        highlight(upDownByPosition_ && highlighted_ > 0 ? stepVertically(-1) : step(-1));
        return 0;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return isEligibleCandidate(highlightedWidget()) ? highlighted_ : 0;
    default:
        handled = false;
        return 0;
    }
}

int RegionKeys::step(int direction) const {
    const int count = int(candidates_.size());
    // From no highlight the first step lands on the first (or the last) candidate.
    const int position = highlighted_ > 0 ? highlighted_ - 1 : (direction > 0 ? -1 : count);
    for (int i = 1; i <= count; ++i) {
        const int candidate = ((position + direction * i) % count + count) % count;
        if (isEligibleCandidate(candidates_[candidate]))
            return candidate + 1;
    }
    return 0;
}

int RegionKeys::stepVertically(int direction) const {
    const QWidget* from = highlightedWidget();
    if (!from)
        return step(direction);
    const QWidget* window = from->window();
    const QPoint origin = from->mapTo(window, from->rect().center());
    int best = highlighted_;
    int bestScore = std::numeric_limits<int>::max();
    for (int i = 0; i < int(candidates_.size()); ++i) {
        const QWidget* candidate = candidates_[i];
        if (!isEligibleCandidate(candidate) || candidate->window() != window)
            continue;
        const QPoint offset = candidate->mapTo(window, candidate->rect().center()) - origin;
        const int ahead = offset.y() * direction;
        if (ahead <= 0)
            continue;
        // The nearest, a step aside weighing twice a step ahead: a grid's next row
        // straight above or below.
        const int score = ahead + 2 * std::abs(offset.x());
        if (score < bestScore) {
            best = i + 1;
            bestScore = score;
        }
    }
    return best;
}

void RegionKeys::highlight(int place) {
    highlighted_ = place;
    QWidget* target = highlightedWidget();
    if (!target) {
        highlighted_ = 0;
        if (frame_)
            frame_->hide();
        return;
    }
    if (!frame_)
        frame_ = new HighlightFrame(target);
    else if (frame_->parentWidget() != target)
        frame_->setParent(target);
    frame_->setGeometry(target->rect());
    frame_->raise();
    frame_->show();
}

} // namespace zorna
