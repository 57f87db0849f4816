#pragma once

// The one table of the task windows: which square opens which window, the
// window's statistics category, caption, family, picture folder and the
// generator that draws it. The game registers its window classes against these
// rows, the generator draws the folders they name, the journal and the
// statistics count the categories, and the tests name windows through them.
// Adding a task window adds one row here.

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

namespace zorna::rules {

// The statistics categories, numbered 1..7 as the saved games and the journal
// store them.
enum class Category {
    Attention = 1, // attention span and observation
    Perception,    // analytic perception
    Spatial,       // spatial imagination and thinking
    Inference,     // inferences comparing things and events
    Logic,         // logical thinking
    Reaction,      // reaction
    VisualMemory,  // visual memory
};
inline constexpr int kCategoryCount = 7;

constexpr int categoryNumber(Category category) {
    return static_cast<int>(category);
}
constexpr bool isCategory(int number) {
    return number >= 1 && number <= kCategoryCount;
}

// The category's title, as the statistics window, the journal and the results
// program show it.
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryTitles{
    "На стійкість уваги та спостережливість",
    "На аналітичне сприйняття",
    "На просторову уяву і просторове мислення",
    "На умовиводи при співставленні предметів та подій",
    "На логічне мислення",
    "На розвиток реакції",
    "На зорову пам'ять",
};
// The title of category 1..7; empty for any other number.
inline QString categoryTitle(int number) {
    if (!isCategory(number))
        return {};
    const std::string_view title = kCategoryTitles[std::size_t(number - 1)];
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

// The folder under src/tasks/ (and tools/assets/) that holds a window's class.
enum class TaskFamily { Choice, Counting, Memory, Puzzles, Reaction };
constexpr const char* familyFolder(TaskFamily family) {
    constexpr std::array<const char*, 5> kFolders{"choice", "counting", "memory", "puzzles", "reaction"};
    return kFolders[static_cast<std::size_t>(family)];
}

// A task window by the number N of its name "kletkaN" (the first one is
// "Kletka2"), which also names its picture folder and its used-picture file.
enum class WindowId {
    Kletka2 = 2,
    Kletka3 = 3,
    Kletka4 = 4,
    Kletka5 = 5,
    Kletka6 = 6,
    Kletka7 = 7,
    Kletka8 = 8,
    Kletka9 = 9,
    Kletka10 = 10,
    Kletka11 = 11,
    Kletka12 = 12,
    Kletka13 = 13,
    Kletka14 = 14,
    Kletka15 = 15,
    Kletka16 = 16,
    Kletka17 = 17,
    Kletka18 = 18,
    Kletka19 = 19,
    Kletka20 = 20,
    Kletka22 = 22,
    Kletka23 = 23,
    Kletka24 = 24,
    Kletka25 = 25,
    Kletka26 = 26,
    Kletka27 = 27,
    Kletka28 = 28,
    Kletka29 = 29,
    Kletka30 = 30,
    Kletka31 = 31,
    Kletka32 = 32,
    Kletka33 = 33,
    Kletka34 = 34,
};
constexpr int windowNumber(WindowId window) {
    return static_cast<int>(window);
}

struct TaskWindowRow {
    int square; // 1..32, also the task number shown in the caption
    WindowId window;
    Category category;
    const char* caption;
    TaskFamily family;
    // The generator's name of the window's pictures ("--only" takes it), which
    // is the window's name; nullptr for a window that draws its pieces from
    // the drawings of resources/ and has no picture folder.
    const char* generator;
};

// The squares that open task windows are 1..kTaskSquareCount; the square after
// them is the finish.
inline constexpr int kTaskSquareCount = 32;

// Row s - 1 is square s.
inline constexpr std::array<TaskWindowRow, kTaskSquareCount> kTaskWindows{{
    {1, WindowId::Kletka2, Category::Inference, "Завдання №1", TaskFamily::Choice, "Kletka2"},
    {2, WindowId::Kletka7, Category::Spatial, "Завдання №2", TaskFamily::Choice, "kletka7"},
    {3, WindowId::Kletka17, Category::Perception, "Завдання №3", TaskFamily::Choice, "kletka17"},
    {4, WindowId::Kletka4, Category::Inference, "Завдання №4", TaskFamily::Choice, "kletka4"},
    {5, WindowId::Kletka11, Category::Inference, "Завдання №5", TaskFamily::Choice, "kletka11"},
    {6, WindowId::Kletka34, Category::Logic, "Завдання №6", TaskFamily::Puzzles, nullptr},
    {7, WindowId::Kletka27, Category::Logic, "Завдання №7", TaskFamily::Puzzles, "kletka27"},
    {8, WindowId::Kletka3, Category::Inference, "Завдання №8", TaskFamily::Choice, "kletka3"},
    {9, WindowId::Kletka10, Category::Inference, "Завдання №9", TaskFamily::Choice, "kletka10"},
    {10, WindowId::Kletka14, Category::Perception, "Завдання №10", TaskFamily::Choice, "kletka14"},
    {11, WindowId::Kletka12, Category::Inference, "Завдання №11", TaskFamily::Choice, "kletka12"},
    {12, WindowId::Kletka13, Category::Inference, "Завдання №12", TaskFamily::Counting, "kletka13"},
    {13, WindowId::Kletka26, Category::Reaction, "Завдання №13", TaskFamily::Reaction, "kletka26"},
    {14, WindowId::Kletka29, Category::Logic, "Завдання №14", TaskFamily::Puzzles, nullptr},
    {15, WindowId::Kletka16, Category::Attention, "Завдання №15", TaskFamily::Choice, "kletka16"},
    {16, WindowId::Kletka5, Category::Inference, "Завдання №16", TaskFamily::Choice, "kletka5"},
    {17, WindowId::Kletka18, Category::Spatial, "Завдання №17", TaskFamily::Choice, "kletka18"},
    {18, WindowId::Kletka23, Category::Spatial, "Завдання №18", TaskFamily::Counting, "kletka23"},
    {19, WindowId::Kletka20, Category::Spatial, "Завдання №19", TaskFamily::Choice, "kletka20"},
    {20, WindowId::Kletka8, Category::Inference, "Завдання №20", TaskFamily::Counting, "kletka8"},
    {21, WindowId::Kletka25, Category::Perception, "Завдання №21", TaskFamily::Puzzles, "kletka25"},
    {22, WindowId::Kletka9, Category::Spatial, "Завдання №22", TaskFamily::Choice, "kletka9"},
    {23, WindowId::Kletka24, Category::VisualMemory, "Завдання №23", TaskFamily::Memory, "kletka24"},
    {24, WindowId::Kletka22, Category::Spatial, "Завдання №24", TaskFamily::Counting, "kletka22"},
    {25, WindowId::Kletka19, Category::Perception, "Завдання №25", TaskFamily::Choice, "kletka19"},
    {26, WindowId::Kletka28, Category::Logic, "Завдання №26", TaskFamily::Puzzles, nullptr},
    {27, WindowId::Kletka15, Category::Perception, "Завдання № 27", TaskFamily::Choice, "kletka15"},
    {28, WindowId::Kletka31, Category::Attention, "Завдання №28", TaskFamily::Memory, "kletka31"},
    {29, WindowId::Kletka6, Category::Inference, "Завдання №29", TaskFamily::Choice, "kletka6"},
    {30, WindowId::Kletka32, Category::Reaction, "Завдання №30", TaskFamily::Reaction, "kletka32"},
    {31, WindowId::Kletka30, Category::Attention, "Завдання №31", TaskFamily::Reaction, "kletka30"},
    {32, WindowId::Kletka33, Category::VisualMemory, "Завдання № 32", TaskFamily::Memory, "kletka33"},
}};

// The row of a window; every WindowId has one (checked below).
constexpr const TaskWindowRow& taskWindow(WindowId window) {
    for (const TaskWindowRow& row : kTaskWindows)
        if (row.window == window)
            return row;
    throw "a window without a row"; // not constant: a compile error where it is reached
}
// The row of square 1..32.
constexpr const TaskWindowRow& taskWindowOfSquare(int square) {
    return kTaskWindows[std::size_t(square - 1)];
}
// The row of window number N; nullptr when no window has it.
constexpr const TaskWindowRow* taskWindowOfNumber(int number) {
    for (const TaskWindowRow& row : kTaskWindows)
        if (windowNumber(row.window) == number)
            return &row;
    return nullptr;
}

// The window's name and object name: "Kletka2" for the first window,
// "kletkaN" for the others.
inline QString windowName(WindowId window) {
    const int n = windowNumber(window);
    return (n == 2 ? QStringLiteral("Kletka") : QStringLiteral("kletka")) + QString::number(n);
}

namespace detail {
constexpr bool squaresInOrder() {
    for (std::size_t i = 0; i < kTaskWindows.size(); ++i)
        if (kTaskWindows[i].square != int(i) + 1)
            return false;
    return true;
}
constexpr bool windowsUnique() {
    for (std::size_t i = 0; i < kTaskWindows.size(); ++i)
        for (std::size_t j = i + 1; j < kTaskWindows.size(); ++j)
            if (kTaskWindows[i].window == kTaskWindows[j].window)
                return false;
    return true;
}
} // namespace detail
static_assert(detail::squaresInOrder(), "row s - 1 of the task windows is square s");
static_assert(detail::windowsUnique(), "every task window has one row");

} // namespace zorna::rules
