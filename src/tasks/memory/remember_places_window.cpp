#include "tasks/memory/remember_places_window.h"

#include "platform/geometry.h"
#include "platform/pictures.h"
#include "tasks/common/done_button.h"
#include "tasks/common/picture_box.h"
#include "tasks/common/task_registry.h"

#include <QLabel>

namespace zorna {

namespace {

const TaskRegistration registration{openWindow<RememberPlacesWindow>, WindowId::Kletka33};

constexpr int kCellLeft[] = {360, 1560, 2760};
constexpr int kTrayLeft[] = {4200, 5400, 6600};
constexpr int kTop[] = {840, 2040};

// Box k (1..6) of a grid of two rows of three whose columns start at `left`:
// white, framed in grey.
PictureBox* newGridBox(QWidget* parent, const QString& name, const int (&left)[3], int k) {
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    placeTw(box, left[(k - 1) % 3], kTop[(k - 1) / 3], kPlaceCellTwips, kPlaceCellTwips);
    setBackground(box, Qt::white);
    box->setFrameColour(QColor(0x80, 0x80, 0x80));
    return box;
}

} // namespace

RememberPlacesWindow::RememberPlacesWindow(AppContext& context, TaskHost& board, const TaskSquare& task)
    : TaskWindow(context, board, task), instruction_(new QLabel(this)), cover_(nullptr), doneButton_(nullptr),
      showTimer_(addTimer(1000, [this] { onShowTick(); })), drag_(this), keys_(drag_) {
    setClientSizeTw(this, 8130, 3450);

    instruction_->setObjectName(QStringLiteral("winText"));
    placeTw(instruction_, 120, 0, 6855, 495);
    instruction_->setFont(gameFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    instruction_->setAlignment(Qt::AlignCenter);

    for (int k = 1; k <= 6; ++k)
        cells_.append(newGridBox(this, QStringLiteral("Picture1_%1").arg(k), kCellLeft, k));
    for (int i = 1; i <= 6; ++i) {
        PictureBox* box = newGridBox(this, QStringLiteral("Picture2_%1").arg(i), kTrayLeft, i);
        box->setMouseTracking(true);
        connect(box, &PictureBox::moved, this, [this, i] { trayItemPointed(i); });
        trayBoxes_.append(box);
    }

    // The cover lies in front of the tray and hides it exactly.
    cover_ = new PictureBox(this);
    cover_->setObjectName(QStringLiteral("Picture3"));
    cover_->setGeometry(QRect(QPoint(tw(4200), tw(840)), rules::drawings::kPlacesCover.size()));
    cover_->setPixmapPicture(loadDrawing(ctx_.folder, rules::drawings::kPlacesCover));
    connect(cover_, &PictureBox::clicked, this, &RememberPlacesWindow::coverClicked);

    // Placed at the top edge so that the whole sign shows.
    doneButton_ = new DoneButton(ctx_.folder, this);
    placeTw(doneButton_, 7080, 0, 930, 930);
    connect(doneButton_, &DoneButton::clicked, this, &RememberPlacesWindow::doneClicked);

    QList<QWidget*> candidates{cover_};
    candidates.append(QList<QWidget*>(trayBoxes_.begin(), trayBoxes_.end()));
    candidates.append(QList<QWidget*>(cells_.begin(), cells_.end()));
    candidates.append(doneButton_);
    keys_.setCandidates(candidates);

    drag_.onStart([this](QWidget* source) {
        const int i = indexOfControl(trayBoxes_, source);
        if (i >= 0)
            trayItemPointed(i + 1);
    });
    drag_.onDrop([this](const DragHelper::Drop& drop) {
        const int k = indexOfControl(cells_, drop.target);
        if (k >= 0)
            itemDropped(k + 1);
    });
}

void RememberPlacesWindow::load() {
    instruction_->setText(QStringLiteral("Запам'ятай розташування предметів"));
    cover_->show();
    // The tray lies under the cover until the placing starts: the keys pass it by.
    for (PictureBox* box : trayBoxes_)
        box->setEnabled(false);
    setBusy(true);
    ctx_.rnd.randomize();
    task_.draw(ctx_.rnd);
}

QString RememberPlacesWindow::item(int m) const {
    return ctx_.folder.taskPicture(task().windowNumber, m);
}

// Enter on the cover is a click on it, on the done button a click on it.
void RememberPlacesWindow::keyPressEvent(QKeyEvent* event) {
    const bool handled = keys_.handle(*event, [this](int place) {
        if (place == 1 && cover_->isVisible())
            coverClicked();
        else if (place == 2 + trayBoxes_.size() + cells_.size())
            doneClicked();
    });
    if (!handled)
        TaskWindow::keyPressEvent(event);
}

void RememberPlacesWindow::coverClicked() {
    showTimer_.start();
}

void RememberPlacesWindow::onShowTick() {
    const RememberPlaces::ShowStep step = task_.showTick();
    if (step.cell != 0) {
        cells_[step.cell - 1]->showPicture(item(step.item));
        return;
    }
    for (PictureBox* cell : cells_)
        cell->showPicture(QString());
    if (step.over) {
        showTimer_.stop();
        startPlacing();
    }
}

void RememberPlacesWindow::startPlacing() {
    cover_->hide();
    for (int i = 1; i <= 6; ++i) {
        trayBoxes_[i - 1]->setEnabled(true);
        trayBoxes_[i - 1]->showPicture(item(trayOf(i)));
        drag_.makeDraggable(trayBoxes_[i - 1]);
    }
    instruction_->setText(QStringLiteral("Розстав предмети по своїх місцях"));
}

void RememberPlacesWindow::trayItemPointed(int index) {
    task_.pointAt(index);
}

void RememberPlacesWindow::itemDropped(int index) {
    if (!busy())
        return;
    if (const int placed = task_.drop(index))
        cells_[index - 1]->showPicture(item(placed));
}

void RememberPlacesWindow::doneClicked() {
    if (!busy())
        return;
    answer(task_.allInPlace());
}

} // namespace zorna
