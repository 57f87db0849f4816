#pragma once

// Names of the pictures and cursors in the program folder, relative to it:
// the generator writes them under these names and the game reads them.

#include "rules/task_windows.h"

#include <QString>

namespace zorna::rules {

// The board's map, a chip of player 1..3 in pose 1..4, the registration
// window's button pictures.
inline QString mapPicture() {
    return QStringLiteral("map.png");
}
inline QString chipPicture(int player, int pose) {
    return QStringLiteral("guk%1%2.gif").arg(player).arg(pose);
}
inline QString openButtonPicture() {
    return QStringLiteral("open.bmp");
}
inline QString newButtonPicture() {
    return QStringLiteral("new.bmp");
}

// The help page, the picture of the board it shows, and the program's icon of
// a size in pixels.
inline QString helpPage() {
    return QStringLiteral("help/help.htm");
}
inline QString helpBoardPicture() {
    return QStringLiteral("help/board.png");
}
inline QString appIcon(int size) {
    return QStringLiteral("icons/%1.png").arg(size);
}

// The file the Windows installer leaves beside the installed executables (and
// its uninstaller removes): a copy that holds it is an installed one.
inline QString installedMarker() {
    return QStringLiteral("installed.txt");
}

// The cursors of the task windows: the pointing hand over an answer region,
// the grabbing hand while it is pressed, the arrow over a film frame.
inline QString pointCursor() {
    return QStringLiteral("h_point.cur");
}
inline QString moveCursor() {
    return QStringLiteral("h_move.cur");
}
inline QString frameCursor() {
    return QStringLiteral("h_nw.cur");
}

// Every task window N keeps its pictures in the folder "kletkaN".
inline QString taskFolder(int windowNumber) {
    return QStringLiteral("kletka%1").arg(windowNumber);
}
// A file of that folder: "kletka26" and "apple.jpg" make "kletka26/apple.jpg".
inline QString taskFile(int windowNumber, const QString& name) {
    return taskFolder(windowNumber) + QLatin1Char('/') + name;
}
// Task picture n: "kletka17/3.jpg".
inline QString taskPicture(int windowNumber, int picture, const QString& extension = QStringLiteral("jpg")) {
    return taskFile(windowNumber, QString::number(picture) + QLatin1Char('.') + extension);
}

inline QString taskFolder(WindowId window) {
    return taskFolder(windowNumber(window));
}
inline QString taskFile(WindowId window, const QString& name) {
    return taskFile(windowNumber(window), name);
}
inline QString taskPicture(WindowId window, int picture, const QString& extension = QStringLiteral("jpg")) {
    return taskPicture(windowNumber(window), picture, extension);
}

// Picture k of the set n of a window whose pictures come in sets (the pieces
// of an assembly, the frames of a film, a picture completed by candidate k):
// "kletka25/3/7.jpg".
inline QString taskSetPicture(int windowNumber, int set, int k) {
    return taskFile(windowNumber, QStringLiteral("%1/%2.jpg").arg(set).arg(k));
}
inline QString taskSetPicture(WindowId window, int set, int k) {
    return taskSetPicture(windowNumber(window), set, k);
}

// Files of single task windows, inside their folders: the apple and its hit
// frames 1..9 (frame 0 is the whole apple), the cart, the net under chute
// picture n, the question file, the changed picture n of the memory task.
inline QString appleFrameFile(int frame) {
    return frame == 0 ? QStringLiteral("apple.jpg") : QStringLiteral("apple%1.jpg").arg(frame);
}
inline QString cartFile() {
    return QStringLiteral("telega.gif");
}
inline QString chuteNetFile(int picture) {
    return QStringLiteral("kolobok%1.bmp").arg(picture);
}
inline QString questionFile() {
    return QStringLiteral("quetkr16.dat");
}
inline QString changedPictureFile(int picture) {
    return QStringLiteral("%1_1.bmp").arg(picture);
}

// Beside a picture "name.ext" the program folder holds "name@2x.ext": the same
// picture drawn at twice the size, for screens that show two device pixels per
// window pixel. A BMP picture's is "name@2x.png" (an uncompressed BMP of four
// times the pixels would be needlessly large):
// "kletka2/1.jpg" -> "kletka2/1@2x.jpg", "kletka24/1.bmp" -> "kletka24/1@2x.png".
inline QString hiDpiName(const QString& path) {
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const int end = dot > slash ? dot : int(path.size());
    const QString suffix = path.mid(end);
    return path.left(end) + QStringLiteral("@2x") +
           (suffix.compare(QLatin1String(".bmp"), Qt::CaseInsensitive) == 0 ? QStringLiteral(".png")
                                                                            : suffix);
}

} // namespace zorna::rules
