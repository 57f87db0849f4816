#pragma once

// The generators of the program folder. The shared files (cursors, the
// board's files, the drawings) are listed here; every task window that has a
// picture folder draws it in <family>/<window>.cpp (the "generator" column of
// rules::kTaskWindows), which registers its generator in one form:
//
//     const WindowGenerator generator{WindowId::Kletka26, generateKletka26};
//
// where generateKletka26(AssetWriter&, WindowId) draws the window's pictures.
// A single-choice window registers singleChoicePictures<its drawing>.

#include "choice/single_choice/single_choice_draw.h"
#include "common/asset_writer.h"
#include "rules/task_windows.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace zorna::assets {

using rules::WindowId;

// Cursors shared by the task windows (h_point.cur, h_move.cur, h_nw.cur).
void generateCommonAssets(AssetWriter& w);
// Board and registration: map, chips, button pictures, help page.
void generateBoardAssets(AssetWriter& w);
// The SVG drawings the windows show (rules/drawings.h), as PNG pictures.
void generateDrawings(AssetWriter& w);

inline constexpr Generator kSharedGenerators[] = {
    {"cursors", generateCommonAssets},
    {"board", generateBoardAssets},
    {"drawings", generateDrawings},
};

// Draws the pictures of one task window into its folder.
using DrawWindow = void (*)(AssetWriter& w, WindowId window);

// Registers the generator of a window's pictures when the program starts.
struct WindowGenerator {
    WindowGenerator(WindowId window, DrawWindow draw);
};

// A single-choice window's pictures, each drawn by `drawer`.
template <sc::Drawer drawer> void singleChoicePictures(AssetWriter& w, WindowId window) {
    sc::writeSingleChoicePictures(w, rules::windowNumber(window), drawer);
}

// One generator of the program folder, as --only names it.
struct NamedGenerator {
    QString name;
    std::optional<WindowId> window; // set for a task window's pictures
    DrawWindow drawWindow = nullptr;
    void (*drawShared)(AssetWriter& w) = nullptr;

    void run(AssetWriter& w) const { window ? drawWindow(w, *window) : drawShared(w); }
};

// Every generator in the order they draw: the shared files, then the task
// windows' pictures by square.
std::vector<NamedGenerator> allGenerators();
// What is wrong with the windows' generators, one line each: a window of the
// table with pictures but no generator, a window registered twice or one that
// the table says draws nothing. Empty when they are sound.
QStringList generatorFaults();

} // namespace zorna::assets
