#include "board/game.h"

#include "rules/chip_path.h"
#include "rules/move_rule.h"
#include "rules/task_windows.h"

namespace zorna {

Game::Game(int playerCount) : playerCount_(playerCount) {}

void Game::newGame() {
    finishedCount_ = 0;
    finished_.fill(0);
    fillChipPositions(players_);
    for (int p = 1; p <= playerCount_; ++p)
        players_[p - 1].setSquare(1);
    stats_.clear();
    slideBack_.fill(false);
}

void Game::restore(const GameRecord& record, const StatTable& stats) {
    players_ = record.players;
    currentPlayer_ = record.currentPlayer;
    slideBack_.fill(false);
    fillChipPositions(players_);
    finishedCount_ = 0;
    finished_.fill(0);
    for (int p = 1; p <= playerCount_; ++p) {
        if (square(p) == rules::kFinishSquare) {
            finished_[p - 1] = 1;
            ++finishedCount_;
        }
    }
    stats_ = stats;
    if (!over() && finished(currentPlayer_))
        passTurn();
}

GameRecord Game::record(const std::array<QString, 3>& names) const {
    GameRecord r;
    r.playerCount = playerCount_;
    for (int p = 1; p <= playerCount_; ++p) {
        r.names[p - 1] = names[p - 1].trimmed();
        r.players[p - 1] = players_[p - 1];
    }
    r.currentPlayer = currentPlayer_;
    return r;
}

std::optional<int> Game::applyResult(bool solved, int category) {
    const int p = currentPlayer_;
    if (rules::isCategory(category))
        stats_.add(p, category, solved ? 1 : 2);
    const rules::ChipMove move = rules::chipMoveAfterTask(square(p), solved, slideBack_[p - 1]);
    slideBack_[p - 1] = move.slideBack;
    if (!move.newSquare) {
        passTurn();
        return std::nullopt;
    }
    players_[p - 1].setSquare(*move.newSquare);
    return move.newSquare;
}

std::optional<int> Game::arrive() {
    std::optional<int> place;
    if (square(currentPlayer_) == rules::kFinishSquare) {
        finished_[currentPlayer_ - 1] = 1;
        ++finishedCount_;
        place = finishedCount_;
    }
    if (!over())
        passTurn();
    return place;
}

void Game::passTurn() {
    currentPlayer_ = rules::nextPlayer(currentPlayer_, playerCount_, finished_);
}

} // namespace zorna
