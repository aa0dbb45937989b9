#pragma once
// What the list routines need of the windows that show lists. The windows implement these;
// the routines never name a window.
#include "platform/shownrecord.h"

#include <QString>

// The rows of a list form (classes, subjects, lessons, question menus, tests) or of the
// abbreviations form: check box chk1(i) with its caption, tool tip and tick, and the edit
// box txtwcnt(i) beside it. Rows are numbered from 1, as the boxes are.
class ListRowsView {
public:
    virtual ~ListRowsView() = default;
    virtual int rowCount() const = 0;
    virtual QString caption(int row) const = 0;
    virtual void setCaption(int row, const QString& text) = 0;
    virtual void setToolTip(int row, const QString& text) = 0;
    virtual int checkValue(int row) const = 0;  // 0 not ticked, 1 ticked
    virtual QString editText(int row) const = 0;
    virtual void setEditText(int row, const QString& text) = 0;
    virtual void setEditVisible(int row, bool visible) = 0;

    // The list's records as the rows were last read from it or written to it, and the file
    // they came from: a save writes the names over them only while that file still holds them.
    struct Shown {
        QString path;
        plat::ShownRecord records;
    };
    Shown shownList;
};
