#pragma once
// The class, subject and lesson list forms: rows named from their list, renamed through the
// File menu's Open and Save; the classes form also edits the drives of its rows through
// "&OpenDrives" and "&SaveDrives". The names, the drives and the ADD / REMOVE pop-up share the
// edit boxes, so the form is in one state at a time:
//   Viewing          Open and OpenDrives enabled
//   Editing names    Open and Save enabled
//   Editing drives   OpenDrives and SaveDrives enabled
#include "listform.h"

class NameListForm : public ListForm {
    Q_OBJECT
public:
    QAction* mnudrv = nullptr;
    QAction* mnusavedrv = nullptr;

    enum class State { Viewing, EditingNames, EditingDrives };
    State state() const { return m_state; }

    void mnudrv_Click();
    void mnusavedrv_Click();

protected:
    NameListForm(AppContext& ctx, const char* name, ListLayoutKind kind, QColor colour);
    // Builds the File menu: open, save, the drive commands where the form has them, and close.
    enum class Drives { None, Menus };
    void buildFileMenu(const QString& open, const QString& save, const QString& close, Drives drives = Drives::None);
    void setState(State s);
    // While the drives are edited their boxes are kept by SaveDrives.
    QAction* saveOnOffer() const override { return m_state == State::EditingDrives ? mnusavedrv : mnusavelist; }
    virtual int16_t openDrives() { return 1; }
    virtual int16_t saveDrives() { return 1; }
    // Commands of the form that edit the boxes outside these states (the administrator's).
    virtual void stateChanged() {}

    State m_state = State::Viewing;
};
