#pragma once
// The UPLOAD DATA form's event handlers on its model: what each list choice, menu item, key and
// click does. The window (fuploadd) mirrors the model and calls these; tests drive them through
// the window the way a user does.
#include "uploadform.h"

#include <QString>
#include <cstdint>

class AppContext;

class UploadHandlers {
public:
    // The context is the window's: what the handlers' routines share with other windows.
    UploadHandlers(UploadForm& form, AppContext& ctx);

    void Form_Load();
    void cmbclass_Click();
    void cmbsub_Click();
    void cmbuno_Click();
    void cmbpno_Click();
    void cmbtopage_Click();
    void mnuqb_Click(int index);
    // True when the window is to unload itself.
    bool Timer1_Timer();

    void mnunotes_Click(int index);
    void mnunc_Click(int index);
    void mnuclips_Click(int index);
    void mnucnc_Click(int index);
    // True when the key was used up by the handler (a new page's template ends its own line).
    bool txtmsg_KeyPress(int keyAscii);
    void txtchrno_Click(const QString& selected);

    void mnusft1_Click(int index);
    void mnusft2_Click(int index);
    void mnusft3_Click(int index);
    void mnusft4_Click(int index);
    void mnusft5_Click(int index);
    void mnuorv_Click(int index);
    void mnuqpa_Click(int index);

    // A way out of the form: text typed since the editor was last filled or uploaded is saved
    // (its block's upload), dropped or kept on screen, as the user answers. True to go.
    bool leave();
    // Before a choice or menu item refills the editor from the files: the same question, and
    // true to go on. False leaves the editor, the lists and the marks as they were.
    bool mayReplaceEditor();
    // The upload of the block the editor holds; true when nothing typed is left unsaved.
    bool saveEdits();

private:
    // The question every way out of the text asks; true when nothing typed is left to lose.
    // `savedTo` names where Yes saves, for a choice that takes the editor elsewhere.
    bool mayDropEdits(const QString& savedTo = {});
    // The class (and subject) chosen now, that the editor's pages, days or papers go back to.
    QString openedFor() const;
    enum class Action { Show, Upload, Check, ClipNames, InsertNumbers, RemoveNumbers };
    void pageCommand(const char* menu, int index, int16_t kind, Action action, bool guard, const QString& failText,
                     const QString& savedText);
    // Opening a block: its mark alone among the blocks' marks, the editor holding the block.
    void openBlock(const QString& item);
    // A special-data block opened and shown whole; one that can't be listed (said why) leaves no
    // block open and an empty editor. False then.
    bool showBlock(int16_t kind, const QString& item);
    // Pages put into the editor: no block is open, so no block's upload takes their text.
    void closeBlocks();
    // A class or subject chosen: the pages, days or papers of the one before leave the editor
    // (its typed text was asked about first); a special-data block stays.
    void dropClassData();
    // A block of class and subject names, clips, symbols or activity codes: no class's data.
    bool specialBlockOpen() const;
    // The upload item of the time table and papers: only while its Show item is marked; the mark goes.
    bool takeOpenMark(const QString& item);
    // The upload item of a special-data block: only on the block opened; else it says how to open it.
    bool blockOpen(const QString& item, const QString& opening);
    // Uploads the open block; it stays open while its text is refused.
    void uploadBlock(int16_t kind, const QString& item);
    // The common clips (7) and symbols (8) menus: open, upload, restore, back up.
    void mediaMenu(int16_t kind, int index);
    UploadForm& f;
    AppContext& m_ctx;
};
