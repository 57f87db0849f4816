#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>

class QKeyEvent;

namespace zorna {

// Keyboard play over a window's candidates (answer regions, cells, balls,
// pegs, the done button): the arrow keys move a highlight (a frame in the
// focus ring's colour, drawn over the candidate) through the candidates that
// are shown and enabled, in the order given (the reading order), and Enter or
// Space chooses the highlighted one. The mouse is untouched; the candidates'
// own marks stay as they are under the highlight.
class RegionKeys {
public:
    RegionKeys() = default;
    explicit RegionKeys(QList<QWidget*> candidates) { setCandidates(std::move(candidates)); }
    template <typename W> explicit RegionKeys(const QList<W*>& candidates) { setCandidates(candidates); }
    template <typename W, std::size_t N> explicit RegionKeys(const std::array<W*, N>& candidates) {
        setCandidates(QList<W*>(candidates.begin(), candidates.end()));
    }
    RegionKeys(const RegionKeys&) = delete;
    RegionKeys& operator=(const RegionKeys&) = delete;
    RegionKeys(RegionKeys&& other) noexcept { *this = std::move(other); }
    RegionKeys& operator=(RegionKeys&& other) noexcept;
    ~RegionKeys();

    // New candidates; the highlight goes.
    void setCandidates(QList<QWidget*> candidates);
    template <typename W> void setCandidates(const QList<W*>& candidates) {
        setCandidates(QList<QWidget*>(candidates.begin(), candidates.end()));
    }

    // Handles a key of the window; returns the place (1..) of the candidate
    // chosen (Enter or Space on a highlight), 0 otherwise. `handled` tells
    // whether the key was one of these keys.
    int press(const QKeyEvent& event, bool& handled);
    // The same, calling `choose` with the place chosen; false when the key is
    // none of these keys (the window passes it on).
    template <typename Choose> bool handle(const QKeyEvent& event, Choose&& choose) {
        bool handled = false;
        if (const int chosen = press(event, handled))
            choose(chosen);
        return handled;
    }
    // The highlighted candidate's place (1..), 0 when none.
    int highlighted() const { return highlighted_; }
    QWidget* highlightedWidget() const {
        return highlighted_ > 0 ? candidates_.value(highlighted_ - 1) : nullptr;
    }
    // Up and Down go to the nearest candidate above or below the highlighted
    // one (a grid's next row) instead of the previous or next in reading order.
    void setUpDownByPosition(bool on) { upDownByPosition_ = on; }
    // Highlights the candidate at a place (1..), or none with 0.
    void highlight(int place);
    // No highlight (a new picture, other candidates shown).
    void clear() { highlight(0); }

private:
    // The next eligible candidate from the highlight in a direction (+1 or -1), 0 when none is.
    int step(int direction) const;
    // The nearest eligible candidate above (-1) or below (+1) the highlight by
    // the candidates' centres, the highlight itself when none is.
    int stepVertically(int direction) const;

    QList<QPointer<QWidget>> candidates_;
    int highlighted_ = 0;
    bool upDownByPosition_ = false;
    // The frame over the highlighted candidate: its child, so that it lies above
    // the candidate's own pictures and goes with it.
    QPointer<QWidget> frame_;
};

// Whether a candidate can be highlighted: shown and taking input.
bool isEligibleCandidate(const QWidget* candidate);

} // namespace zorna
