#pragma once
// The frame the PICTURES, VIDEO CLIPS and PDF Documents windows are built on: the window named
// and captioned on cyan, standing over the window it is opened from, an empty body as its central
// widget, the "&File" menu (mnufile) with "&Back" (mnuback) first on the menu bar, and the
// editable light-yellow list of files.
#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <tuple>
#include <utility>

// The body and mnuback, for the window to keep and to connect to its own mnuback_Click.
std::pair<QWidget*, QAction*> SetUpViewer(QMainWindow* window, const QString& name, const QString& caption);

// The list of files the window opens from, on its body, named for a screen reader (it shows
// no caption of its own).
QComboBox* AddFileList(QWidget* body, const QString& name, const QString& spoken);

// Why a file can't be given to a viewer's reader at all: something other than a file stands at
// its place (which a reader would wait on for ever; plat::LibraryFile's refusal), or the file is
// empty. Empty when a reader may try it, also for a missing file, which each viewer says in its
// own words: a viewer asks this before it asks whether the file is missing.
QString UnloadableFileCause(const QString& windowsPath);

// A viewer's failure to load a file: the text its box says and the cause alone, which a period's
// request is answered with.
struct ViewerLoadFailure {
    QString text, cause;
    // Fills both and gives up the load (the trap's failure).
    [[noreturn]] void refuse(const QString& said, const QString& why);
};
