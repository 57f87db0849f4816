#pragma once

#include "rules/task_windows.h"

#include <QString>

#include <array>
#include <cstddef>

namespace zorna {

using rules::Category;
using rules::TaskFamily;
using rules::WindowId;

// One square of the path and the task window it opens, as a window reads it
// (its row of rules::kTaskWindows). Each task window registers its squares
// (task_registry.h); the board dispatches on them.
struct TaskSquare {
    int square;       // 1..32, also the task number shown in the caption
    int windowNumber; // N of the window's name; names its picture folder and used-picture file
    int category;     // statistics category 1..7 written into WinType
    const char* caption;

    constexpr WindowId window() const { return static_cast<WindowId>(windowNumber); }
    // "Kletka2" for the first window, "kletkaN" for the others.
    QString windowName() const { return rules::windowName(window()); }
};

// The square of a window, from its row of the table.
constexpr TaskSquare taskSquare(WindowId window) {
    const rules::TaskWindowRow& row = rules::taskWindow(window);
    return {row.square, rules::windowNumber(window), rules::categoryNumber(row.category), row.caption};
}

// The row of a table whose rows carry a TaskSquare `task` that has window
// number N; nullptr when no row has.
template <class Row, std::size_t Count>
constexpr const Row* rowOfWindow(const std::array<Row, Count>& rows, int windowNumber) {
    for (const Row& row : rows)
        if (row.task.windowNumber == windowNumber)
            return &row;
    return nullptr;
}
template <class Row, std::size_t Count>
constexpr const Row* rowOfWindow(const std::array<Row, Count>& rows, WindowId window) {
    return rowOfWindow(rows, rules::windowNumber(window));
}

} // namespace zorna
