/*
 * Turns list choices, menu clicks and keys of the upload screen into loads and uploads of the text
 * in one shared editor. The constructor hooks the handlers to the form's lists, where a class
 * leads to subjects, then lessons, then pages, days or papers, and a new class or subject drops
 * what was on show for the old one. Book pages go through pageCommand, special data through
 * showBlock and uploadBlock, and a mark kept in the form says which block is open and may be
 * uploaded. Before typed text is replaced, mayDropEdits asks about it; a Yes comes back through
 * saveEdits into the same menu handlers, so the ask has to run before a handler changes the form's
 * kind or marks.
 */
#include "uploadhandlers.h"

#include "activitycodes.h"
#include "mediafiles.h"
#include "paperdata.h"
#include "muploadd.h"
#include "timetable.h"
#include "specialdata.h"

#include "books/lessonpages.h"
#include "papers/paperfiles.h"
#include "suite/appcontext.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

using namespace plat;

namespace {
// Subject numbers that send cmbpno_Click to days or papers instead of book pages.
constexpr int16_t kTimeTableSubjectNo = int16_t(SubjectKind::TimeTable), kPaperSubject = int16_t(SubjectKind::Papers);

// Does nothing when no popup service is set, so a finished save does not depend on one.
void popup(const QString& text) {
    if (auto& p = services().popup) p->show(text);
}

const QString kSaved = QStringLiteral("     Saved ");

// The marks that say a block is open in the editor, one per special-data, time-table and
// question-paper menu.
const char* const kOpenMarks[] = {"mnusft1(1)", "mnusft2(1)", "mnusft3(1)", "mnusft4(1)", "mnusft5(1)", "mnuorv(1)",
                                  "mnuqpa(1)"};
} // namespace

// The lambdas set here hold this object, so it must live for as long as the form's lists can be
// chosen from.
UploadHandlers::UploadHandlers(UploadForm& form, AppContext& ctx) : f(form), m_ctx(ctx) {
    f.tables.emplace(DataTables{m_ctx.fileAidTable(), m_ctx.ebooksTable()});
    f.cmbclass.onClick = [this] { cmbclass_Click(); };
    f.cmbsub.onClick = [this] { cmbsub_Click(); };
    f.cmbuno.onClick = [this] { cmbuno_Click(); };
    f.cmbpno.onClick = [this] { cmbpno_Click(); };
    // This list gets no mayChoose below: its handler only stores the end of the range and leaves
    // the editor alone.
    f.cmbtopage.onClick = [this] { cmbtopage_Click(); };
    // A lesson, page, day or paper chosen refills the editor.
    f.cmbuno.mayChoose = [this] { return mayReplaceEditor(); };
    f.cmbpno.mayChoose = [this] { return mayReplaceEditor(); };
    // A class or subject chosen changes the file the pages, days or papers shown go back to.
    // The question names the class the text would be saved to, the one being left.
    f.cmbclass.mayChoose = [this] { return specialBlockOpen() || mayDropEdits(openedFor()); };
    // An open special-data block passes without a question, since dropClassData leaves its text in
    // the editor when the class or subject changes.
    f.cmbsub.mayChoose = [this] { return specialBlockOpen() || mayDropEdits(openedFor()); };
}

void UploadHandlers::Form_Load() {
    MessageRecord m;
    Trapped(m, "1201:01", trap::message(), [&]() -> int16_t {
        // Only the class list can be used at first; cmbclass_Click enables the subjects and
        // cmbuno_Click the pages.
        for (UploadList* l : {&f.cmbsub, &f.cmbuno, &f.cmbpno, &f.cmberrpno, &f.cmbtopage}) l->enabled = false;
        ListClassNames(f, m_ctx.fileAidTable(), 3);
        // Ticks the item that agrees with questionBank, which starts at 0.
        f.mark(QStringLiteral("mnuqb(0)"), true);
        return 0;
    });
}

// The lists are emptied and the former class's text dropped before the new name is looked at, so a
// class without a name leaves nothing of the former one on show.
void UploadHandlers::cmbclass_Click() {
    MessageRecord m;
    Trapped(m, "1201:02", trap::message(), [&]() -> int16_t {
        for (UploadList* l : {&f.cmbsub, &f.cmbuno, &f.cmbpno, &f.cmberrpno, &f.cmbtopage}) {
            l->clear();
            l->enabled = false;
        }
        dropClassData();
        // The subject and ranges chosen for the class before are no choices for this one.
        for (UploadList* l : {&f.cmbsub, &f.cmbuno, &f.cmbpno, &f.cmbtopage}) l->toolTip.clear();
        // List places count from 0 and class items from 1: the third class, index 2, gives 3.
        const int n = f.cmbclass.index + 1;
        // A class without a name has no subjects to offer: the choice stays at the class.
        if (trimBlanks(f.cmbclass.text()).isEmpty()) {
            say(EnterClassMessage(f));
            return 0;
        }
        f.classItem = int16_t(n);
        FileInfo fi;
        fi.ItemIndex = int16_t(n);
        // A failed lookup leaves before the subject list is enabled, so no subject can be chosen
        // against a folder that was not found.
        if (GetClassFolder(fi) != 0) return 1;
        f.txtcfolder = fi.FolderCode;
        f.cmbsub.enabled = true;
        ListSubjectNames(f, m_ctx.fileAidTable(), 3);
        return 0;
    });
}

void UploadHandlers::cmbsub_Click() {
    MessageRecord m;
    Trapped(m, "1201:03", trap::message(), [&]() -> int16_t {
        f.cmbpno.clear();
        f.cmbuno.clear();
        dropClassData();
        // The subject number is read from the front of the item's text, not from its place in the
        // list: an item starting with "12" in the third row gives subjectNo 12, while the tool tip
        // shows 3.
        f.subjectNo = int16_t(roundToInt32(Val(f.cmbsub.text())));
        f.cmbsub.toolTip = QString::number(f.cmbsub.index + 1);
        LoadBookLessons(f);
        return 0;
    });
}

void UploadHandlers::cmbuno_Click() {
    MessageRecord m;
    Trapped(m, "1201:04", trap::message(), [&]() -> int16_t {
        const QString chosen = f.cmbuno.text();
        f.cmbuno.toolTip = QString::number(f.cmbuno.index + 1);
        f.txtuno = trimBlanks(chosen);
        // A No returns before the editor is emptied and the blocks are closed, so the text on show
        // stays; the lesson box and the tool tip already hold the new choice.
        if (chosen.startsWith(QStringLiteral("New")) && !askYesNo(QStringLiteral("Do You Want To Start New Lesson")))
            return 0;
        f.cmbpno.enabled = true;
        f.txtmsg.clear();
        // mayChoose has already asked about typed text when a user picked the lesson, so the
        // emptied editor counts as having nothing to save.
        f.settled();
        closeBlocks();
        f.txtuno = chosen;
        ChooseUploadLesson(f);
        return 0;
    });
}

// The subject number decides what a choice in this list means: a day of the time table, an exam
// paper or a page of the lesson. The range runs from here to the choice in cmbtopage, so that list
// has to be set first when both are set from code.
void UploadHandlers::cmbpno_Click() {
    f.cmberrpno.clear();
    f.cmberrpno.enabled = false;
    f.waitShown = true;
    const int16_t subject = f.subjectNo;
    // A failure here ends the handler without a message; the WAIT boxes stay up.
    MessageRecord m;
    if (Trapped(m, "1201:05", trap::silent(), [&]() -> int16_t {
            if (subject == kTimeTableSubjectNo) {
                openBlock(QStringLiteral("mnuorv(1)"));
                // Kind 10 stands for the time table, and saveEdits maps it back to mnuorv_Click.
                f.blockKind = 10;
                DayRecord day;
                DownloadTimeTable(m_ctx.fileAidTable(), f, day);
                return 0;
            }
            if (subject == kPaperSubject) {
                // Only a load that returned 0 clears the unsaved flag; after any other result,
                // typing still in the editor is asked about as before.
                if (DownloadPapers(f, PaperBuffer(m_ctx)) == 0) f.settled();
                return 0;
            }
            f.txtuno = f.cmbuno.text();
            f.txtpno = f.cmbpno.text();
            f.blockKind = 1;
            // Pages have no mark among kOpenMarks. With every block closed, saveEdits falls
            // through to its choice by blockKind and so uploads the text as pages.
            closeBlocks();
            int16_t kind = 1;
            ShowUploadPages(f, kind);
            f.settled();
            f.mark(QStringLiteral("mnunotes(1)"), true);
            return 0;
        }) != 0)
        return;
    f.waitShown = false;
}

void UploadHandlers::cmbtopage_Click() {
    // The place in the list gives the end number: index 4 makes toPage 5. Nothing is reloaded
    // here; the new end counts at the next load or upload.
    f.toPage = f.cmbtopage.index + 1;
    f.cmbtopage.toolTip = QString::number(f.toPage);
}

// The 24 items, 0 to 23, act as one group: all ticks are cleared before the chosen one is set. The
// editor is not reloaded here.
void UploadHandlers::mnuqb_Click(int index) {
    for (int i = 0; i <= 23; ++i) f.mark(controlName("mnuqb", i), false);
    f.mark(controlName("mnuqb", index), true);
    f.questionBank = int16_t(index);
}

// Only reports the request and leaves the flag set, so it stays true on later ticks until
// something else clears it.
bool UploadHandlers::Timer1_Timer() { return f.closeAsked; }

// The common path of the four page menus: ask about typed text, check that there is text, set the
// kind, run the action, then move the tick to the item clicked. The callers differ in the kind, in
// what each index means and in whether the guard is on.
void UploadHandlers::pageCommand(const char* menu, int index, int16_t kind, Action action, bool guard,
                                 const QString& failText, const QString& savedText) {
    // The question comes before blockKind changes, because a Yes runs saveEdits, which picks the
    // upload by the kind the editor holds now. Uploads, checks and line numbers work on the text
    // in place, so they do not ask.
    if ((action == Action::Show || action == Action::ClipNames) && !mayReplaceEditor()) return;
    // Index 1 loads text and so needs none. The other items of a guarded menu stop here on a blank
    // editor, before the kind, the ticks or the WAIT boxes are touched.
    if (guard && index != 1 && rtrimBlanks(f.txtmsg).isEmpty()) {
        PopUpMessage(QStringLiteral("Enter Data"));
        return;
    }
    MessageRecord m;
    m.MessageText = failText;
    Trapped(m, "1202:01", trap::message(), [&]() -> int16_t {
        f.blockKind = kind;
        f.cmberrpno.enabled = true;
        f.waitShown = true;
        int16_t k = kind;
        switch (action) {
        case Action::Show:
            closeBlocks();
            ShowUploadPages(f, k);
            f.settled();
            break;
        case Action::Upload: {
            BookPageRecord rec;
            // Stops before any page is written and without settling, so the text still counts as
            // unsaved and saveEdits reports false.
            if (GetUploadSubject(f, rec) != 0) break;
            // Page and lesson are taken from the lists as they stand at the upload, not from what
            // the boxes were given at the last load.
            f.txtpno = f.cmbpno.text();
            f.txtuno = f.cmbuno.text();
            // Hundreds of pages take seconds: the window says it is at work meanwhile.
            struct Working {
                UploadForm& f;
                explicit Working(UploadForm& form) : f(form) { if (f.working) f.working(true); }
                ~Working() { if (f.working) f.working(false); }
            };
            // The lambda ends the life of Working before the saved popup appears, and the
            // destructor takes the sign back also when UploadPages leaves by an exception.
            const int16_t uploaded = [&] {
                const Working working(f);
                return UploadPages(f, rec, k);
            }();
            if (uploaded == 0) {
                f.settled();
                popup(savedText);
            }
            break;
        }
        case Action::Check:
            f.blockKind = 1;
            CheckUploadText(f);
            break;
        case Action::ClipNames: {
            BookPageRecord blank;
            // The text is replaced and the blocks are closed only after the names were made, so a
            // failure leaves the editor's text in place.
            if (MakeClipFileNames(f, blank) != 0) break;
            closeBlocks();
            QString t;
            // Each clip slot adds one line made of code, slash and file name: code "A1  " and file
            // " b.x" add "A1/b.x". An empty slot still adds its slash, which keeps line n in step
            // with slot n.
            for (int s = 0; s < BookPageRecord::kClips; ++s)
                t = rtrimBlanks(t) + rtrimBlanks(blank.ClipCode[size_t(s)]) + u'/' + trimBlanks(blank.ClipFile[size_t(s)]) + kCrLf;
            f.setEditor(t);
            f.settled();
            break;
        }
        case Action::InsertNumbers: InsertLineNumbers(f); break;
        case Action::RemoveNumbers: RemoveLineNumbers(f); break;
        }
        // Each break above leads here, also after an action that was refused, so the tick moves to
        // the item clicked and the WAIT boxes go down either way. Whether an upload worked is told
        // by the unsaved flag, not by the tick.
        ClearUploadMenus(f);
        f.mark(controlName(menu, index), true);
        f.waitShown = false;
        return 0;
    });
}

void UploadHandlers::mnunotes_Click(int index) {
    // An index other than 1 or 2 means a check of the text.
    const Action a = index == 1 ? Action::Show : index == 2 ? Action::Upload : Action::Check;
    pageCommand("mnunotes", index, 1, a, true, QString(), kSaved);
}

void UploadHandlers::mnunc_Click(int index) {
    // Here any index but 1 uploads. The guard is off, so an empty editor is not stopped before
    // UploadPages.
    pageCommand("mnunc", index, 2, index == 1 ? Action::Show : Action::Upload, false, QString(), QStringLiteral("Saved"));
}

void UploadHandlers::mnuclips_Click(int index) {
    const Action a = index == 1 ? Action::Show : index == 2 ? Action::Upload : Action::ClipNames;
    // The guard has to be off here: ClipNames fills the editor itself and would otherwise be
    // refused on an empty one.
    pageCommand("mnuclips", index, 3, a, false, QStringLiteral("Invalid Data"), kSaved);
}

void UploadHandlers::mnucnc_Click(int index) {
    const Action a = index == 1   ? Action::Show
                     : index == 2 ? Action::Upload
                     : index == 3 ? Action::InsertNumbers
                                  : Action::RemoveNumbers;
    pageCommand("mnucnc", index, 4, a, true, QString(), QStringLiteral("Saved"));
}

// The two counters follow the keys, not the text: Enter adds a line and sets the characters to 0,
// and other keys but Backspace add one character. After pasting or moving about they can differ
// from the text until txtchrno_Click counts anew. Returns true only when a page template took the
// place of the Enter, so the key is already spent.
bool UploadHandlers::txtmsg_KeyPress(int keyAscii) {
    bool used = false;
    MessageRecord m;
    Trapped(m, "1202:02", trap::message(), [&]() -> int16_t {
        const int lines = roundToInt32(Val(f.txtlno));
        const int chars = roundToInt32(Val(f.txtchrno));
        if (keyAscii == 8) {
            // The count stops at 0, and the line count is not lowered.
            if (lines != 0) f.txtchrno = QString::number(std::max(0, chars - 1));
        } else if (keyAscii == 13) {
            f.txtchrno = QStringLiteral("0");
            if (lines == 27) {
                // The template ends with its own line break; the new page has its three
                // header lines, so 24 rows later the next Enter adds the next template.
                const bool inWindow = bool(f.editorEnd.empty);
                // Without a window's editor, txtmsg must be brought up to date before the template
                // is added to it. With one, the template can go in at the window's end, which
                // spares copying the whole text.
                if (!inWindow && f.takeEdits) f.takeEdits();
                // If the insert fails or the editor is still empty, the key is passed on and the
                // line count is not changed here, so the next Enter tries again.
                if (InsertPageTemplate(f) == 0 && !(inWindow ? f.editorEnd.empty() : f.txtmsg.isEmpty())) {
                    f.txtlno = QStringLiteral("3");
                    used = true;
                }
            } else {
                f.txtlno = QString::number(lines + 1);
            }
        } else {
            f.txtchrno = QString::number(chars + 1);
        }
        return 0;
    });
    return used;
}

void UploadHandlers::txtchrno_Click(const QString& selected) {
    // Counts the selection when there is one, else the whole text as last taken into the model.
    const QString t = selected.isEmpty() ? f.txtmsg : selected;
    f.txtlno = QStringLiteral("0");
    f.txtchrno = QStringLiteral("0");
    int lines = 0, chars = 0;
    // The characters are those after the last line feed: "ab\ncde" gives 1 line and 3 characters,
    // and "ab\n" gives 1 and 0. A carriage return counts as a character until its line feed sets
    // the count back to 0.
    for (QChar c : t) {
        if (c == u'\n') {
            ++lines;
            chars = 0;
        } else {
            ++chars;
        }
    }
    f.txtlno = QString::number(lines);
    f.txtchrno = QString::number(chars);
}

// Closing all marks first keeps at most one block open, which saveEdits relies on when it uploads
// the first marked one it finds.
void UploadHandlers::openBlock(const QString& item) {
    closeBlocks();
    f.mark(item, true);
}

bool UploadHandlers::showBlock(int16_t kind, const QString& item) {
    openBlock(item);
    if (ShowSpecialBlock(f, m_ctx.fileAidTable(), kind) == 0) return true;
    // Nothing of it is in the editor: its upload is not on offer.
    closeBlocks();
    return false;
}

// Clears only the marks; the editor's text stays, and a caller that wants it gone must empty it
// too.
void UploadHandlers::closeBlocks() {
    for (const char* mark : kOpenMarks) f.mark(QString::fromLatin1(mark), false);
}

// The time-table and paper marks are left out on purpose of the rule in dropClassData: they belong
// to a class, so changing it must ask about their text and then drop it.
bool UploadHandlers::specialBlockOpen() const {
    for (const char* mark : {"mnusft1(1)", "mnusft2(1)", "mnusft3(1)", "mnusft4(1)", "mnusft5(1)"})
        if (f.marked(QLatin1String(mark))) return true;
    return false;
}

void UploadHandlers::dropClassData() {
    // A special-data block belongs to no class and stays; pages, days and papers went with the
    // choice before, so what the editor holds of them would go back to another file.
    if (specialBlockOpen()) return;
    closeBlocks();
    f.setEditor(QString());
    f.settled();
    // The stored days must go together with the text. An upload compares the file with them, and
    // they belong to the class or subject just left.
    f.shownDays = {};
    f.shownDaysFile.clear();
}

// Reads and clears the mark in one step, so a caller whose upload is refused must set it again to
// keep the block open, as mnuqpa_Click does.
bool UploadHandlers::takeOpenMark(const QString& item) {
    const bool open = f.marked(item);
    f.mark(item, false);
    return open;
}

// Guards an upload against text that was not opened as this block, such as book pages going into
// the class names. The message names the menu path that opens it.
bool UploadHandlers::blockOpen(const QString& item, const QString& opening) {
    if (f.marked(item)) return true;
    say(QStringLiteral("Nothing was uploaded: first choose %1, which puts the data in the editor to be mended, "
                       "then upload it.")
            .arg(opening));
    return false;
}

// Three results are told apart. A refused text keeps its mark, a written one settles the editor
// and renews the lists, and a partly written one loses its mark but still counts as unsaved. That
// flag is how saveEdits, and through it mayDropEdits, learns whether the text may be replaced.
void UploadHandlers::uploadBlock(int16_t kind, const QString& item) {
    f.blockKind = kind;
    int32_t limit = 0;
    const int16_t result = kind == skActivityCodes ? UploadActivityCodes(f, m_ctx.fileAidTable(), limit)
                                                   : UploadSpecialData(f, m_ctx.fileAidTable(), limit);
    // A refused text stays in the editor, still open, to be mended and uploaded again; a list
    // written in part no longer matches the file's count, so it is opened afresh.
    if (result != kSpecialRefused) f.mark(item, false);
    if (result == kSpecialWritten) {
        f.settled();
        popup(kSaved);
        // The lists show the names just saved, the choices made in them kept.
        const auto relist = [&](UploadList& box, int16_t (*list)(UploadForm&, const FileAidTable&, int16_t)) {
            // A list that has not been filled yet is left to the handler that fills it.
            if (box.items.isEmpty()) return;
            const int at = box.index;
            box.items.clear();
            list(f, m_ctx.fileAidTable(), 3);
            // The index is set directly, because choose() would run the click handler and empty
            // the lists that hang on this one. Index 4 stays 4 with five or more names and becomes
            // -1 with fewer.
            box.index = at < box.count() ? at : -1;
        };
        if (kind == skClasses) relist(f.cmbclass, &ListClassNames);
        if (kind == skSubjects) relist(f.cmbsub, &ListSubjectNames);
    }
    if (result == kSpecialPartly)
        say(QStringLiteral("Part of the list was written before the failure: open it again to see the file as it is now."));
}

void UploadHandlers::mnusft1_Click(int index) {
    // Opening asks before the form is set for the new block: Yes uploads the one open now.
    if (index == 1 && !mayReplaceEditor()) return;
    MessageRecord m;
    Trapped(m, "1203:01", trap::message(), [&]() -> int16_t {
        const QString open = QStringLiteral("mnusft1(1)");
        if (index == 1) {
            // The mark is set and, if the load fails, taken back inside showBlock, so a failed
            // opening cannot be uploaded.
            if (!showBlock(skClasses, open)) return 1;
        } else if (blockOpen(open, QStringLiteral("SpecialData > Classes > Open Classes"))) {
            uploadBlock(skClasses, open);
        }
        return 0;
    });
}

void UploadHandlers::mnusft2_Click(int index) {
    if (index == 1 && !mayReplaceEditor()) return;
    MessageRecord m;
    Trapped(m, "1203:02", trap::message(), [&]() -> int16_t {
        const QString open = QStringLiteral("mnusft2(1)");
        if (index == 1) {
            if (!showBlock(skSubjects, open)) return 1;
        } else if (blockOpen(open, QStringLiteral("SpecialData > Subjects > Open Subjects"))) {
            uploadBlock(skSubjects, open);
        }
        return 0;
    });
}

// Both media lists share one set of items: 1 opens, 2 uploads, 3 restores and 4 backs up. The kind
// is stored in the form before any of them runs, since the form is all that the restore and backup
// calls are given.
void UploadHandlers::mediaMenu(int16_t kind, int index) {
    if (index == 1 && !mayReplaceEditor()) return;
    MessageRecord m;
    Trapped(m, kind == skClips ? "1205:11" : "1205:12", trap::message(), [&]() -> int16_t {
        const QString open = QString::fromLatin1(kind == skClips ? "mnusft3(1)" : "mnusft4(1)");
        f.blockKind = kind;
        if (index == 1) {
            if (!showBlock(kind, open)) return 1;
        } else if (index == 2) {
            if (!blockOpen(open, kind == skClips ? QStringLiteral("SpecialData > QVX File > Open QVX File")
                                                 : QStringLiteral("SpecialData > Symbols > Open Sybols")))
                return 0;
            // Only the symbols text loses its leading blanks before the upload; the clips text
            // goes as it stands.
            if (kind == skSymbols) f.txtmsg = ltrimBlanks(f.txtmsg);
            uploadBlock(kind, open);
        } else if (index == 3) {
            if (RestoreMediaFile(f) == 0) popup(QStringLiteral("Copied Successfully"));
        } else if (index == 4) {
            if (BackupMediaFile(f) == 0) popup(QStringLiteral("Backup Updated Successfully"));
        }
        return 0;
    });
}

void UploadHandlers::mnusft3_Click(int index) { mediaMenu(skClips, index); }
void UploadHandlers::mnusft4_Click(int index) { mediaMenu(skSymbols, index); }

void UploadHandlers::mnusft5_Click(int index) {
    if (index == 1 && !mayReplaceEditor()) return;
    MessageRecord m;
    Trapped(m, "1204:11", trap::silent(), [&]() -> int16_t {
        // This check comes before both opening and uploading; any result but 0 ends the click with
        // nothing changed in the editor or its marks.
        if (CheckActivityFile() != 0) return 0;
        f.blockKind = skActivityCodes;
        const QString open = QStringLiteral("mnusft5(1)");
        if (index == 1) {
            showBlock(skActivityCodes, open);
        } else if (index == 2 && blockOpen(open, QStringLiteral("SpecialData > ActivityCodes > Open ActivityCodes"))) {
            f.txtmsg = ltrimBlanks(f.txtmsg);
            uploadBlock(skActivityCodes, open);
        }
        return 0;
    });
}

void UploadHandlers::mnuorv_Click(int index) {
    if (index == 1 && !mayReplaceEditor()) return;
    MessageRecord m;
    Trapped(m, "1206:11", trap::message(), [&]() -> int16_t {
        // Set before the lists are filled, because the choice made from code below runs
        // cmbpno_Click, which goes by this number to load days rather than pages.
        f.subjectNo = kTimeTableSubjectNo;
        if (trimBlanks(f.cmbclass.text()).isEmpty()) {
            say(QStringLiteral("Enter Class"));
            return 0;
        }
        const QString open = QStringLiteral("mnuorv(1)");
        if (index == 1) {
            ClearUploadMenus(f);
            f.blockKind = 10;
            for (UploadList* l : {&f.cmbpno, &f.cmbtopage}) {
                l->enabled = true;
                l->clear();
            }
            // Days are added in order from 1, so a day's number is its place plus 1, the sum
            // cmbtopage_Click relies on. Both lists hold the same dates.
            for (int day = 1; day <= DayRecord::kDays; ++day) {
                QString date;
                DayToDate(day, date);
                f.cmbpno.addItem(date);
                f.cmbtopage.addItem(date);
            }
            openBlock(open);
            // The end is chosen before the start because choosing cmbpno loads the days at once
            // and needs the end already set. Both at place 0 show day 1 alone.
            f.cmbtopage.choose(0);
            f.cmbpno.choose(0);
        } else if (index == 2) {
            f.blockKind = 10;
            if (!blockOpen(open, QStringLiteral("TavrinData > ShowTavrin"))) return 0;
            f.txtmsg = trimBlanks(f.txtmsg);
            int16_t limit = DayRecord::kPeriods;
            const ShownSave saved = UploadTimeTable(m_ctx.fileAidTable(), f, limit);
            // A refused or unsaved text stays open to be mended and uploaded again, as do the days
            // another copy saved, shown in its place.
            f.mark(open, saved != ShownSave::Saved);
            // Only a full save clears the unsaved flag here; after any other result saveEdits
            // still finds it as it was.
            if (saved == ShownSave::Saved) {
                f.settled();
                popup(kSaved);
            }
        }
        return 0;
    });
}

void UploadHandlers::mnuqpa_Click(int index) {
    if (index == 1 && !mayReplaceEditor()) return;
    MessageRecord m;
    Trapped(m, "1207:11", trap::message(), [&]() -> int16_t {
        f.subjectNo = kPaperSubject;
        f.txtpno = QStringLiteral("1");
        // Input that does not pass ends the click before the lists are refilled or the open mark
        // is taken.
        if (CheckUploadInput(f) != 0) return 0;
        const QString open = QStringLiteral("mnuqpa(1)");
        if (index == 1) {
            ClearUploadMenus(f);
            openBlock(open);
            for (UploadList* l : {&f.cmbpno, &f.cmbtopage}) {
                l->enabled = true;
                l->clear();
            }
            FillTestNumbers(f);
            f.txtpno = QStringLiteral("1");
            f.toPage = 1;
            // As with the time table, the end goes first: choosing cmbpno then loads paper 1
            // through the papers branch of cmbpno_Click.
            f.cmbtopage.choose(0);
            f.cmbpno.choose(0);
        } else if (index == 2 && takeOpenMark(open)) {
            const int from = f.cmbpno.index + 1;
            int to = f.cmbtopage.index + 1;
            say(QStringLiteral("from no:%1,to no:%2").arg(from).arg(to));
            // An end before the start is raised to it: from 5 to 3 uploads paper 5 alone, while
            // from 3 to 5 stays as it is.
            if (from >= to) to = from;
            f.waitShown = true;
            // A refused text stays in the editor, still open, to be mended and uploaded again.
            if (UploadPaperPages(f, int16_t(from), int16_t(to)) != 0) {
                // The mark was taken before the upload, so it is put back here, but only while
                // there is text left to mend.
                if (!f.txtmsg.isEmpty()) f.mark(open, true);
            } else {
                f.settled();
            }
            f.waitShown = false;
        }
        return 0;
    });
}

// Index 2 is the upload item of every menu called here, so saving takes the same path as the
// user's own click, with the same checks. A mark goes before blockKind, as it names the block
// really open.
bool UploadHandlers::saveEdits() {
    // The upload of the block open in the editor, else of the pages of the kind it holds.
    const std::pair<const char*, void (UploadHandlers::*)(int)> blocks[] = {
        {"mnusft1(1)", &UploadHandlers::mnusft1_Click}, {"mnusft2(1)", &UploadHandlers::mnusft2_Click},
        {"mnusft3(1)", &UploadHandlers::mnusft3_Click}, {"mnusft4(1)", &UploadHandlers::mnusft4_Click},
        {"mnusft5(1)", &UploadHandlers::mnusft5_Click}, {"mnuorv(1)", &UploadHandlers::mnuorv_Click},
        {"mnuqpa(1)", &UploadHandlers::mnuqpa_Click}};
    bool done = false;
    for (const auto& [mark, upload] : blocks)
        if (!done && f.marked(QLatin1String(mark))) {
            (this->*upload)(2);
            done = true;
        }
    if (!done) {
        // Without a mark, the special kinds and the time table end in their handlers without an
        // upload, so the text stays unsaved. Only the page kinds can be written from here.
        switch (f.kind()) {
        case 2: mnunc_Click(2); break;
        case 3: mnuclips_Click(2); break;
        case 4: mnucnc_Click(2); break;
        case skClasses: mnusft1_Click(2); break;
        case skSubjects: mnusft2_Click(2); break;
        case skClips: mnusft3_Click(2); break;
        case skSymbols: mnusft4_Click(2); break;
        case skActivityCodes: mnusft5_Click(2); break;
        case 10: mnuorv_Click(2); break;
        default: mnunotes_Click(2); break;
        }
    }
    // The handlers return nothing, so success is read from the flag that settled() clears after a
    // save.
    return !f.editsUnsaved;
}

// Gives "Five, Maths" for a class and subject, "Five" for a class alone and an empty text for
// neither. It is called from mayChoose, before the list's index moves, so it still names the class
// being left.
QString UploadHandlers::openedFor() const {
    const QString cls = trimBlanks(f.cmbclass.text()), subject = trimBlanks(f.cmbsub.text());
    if (cls.isEmpty()) return {};
    return subject.isEmpty() ? cls : cls + QStringLiteral(", ") + subject;
}

// True means the caller may replace or drop the text. Text that is only white space is not asked
// about, even when it was typed.
bool UploadHandlers::mayDropEdits(const QString& savedTo) {
    if (!f.editsUnsaved || f.txtmsg.trimmed().isEmpty()) return true;
    const QString question = QStringLiteral("Do You Want To Save?");
    switch (askSave(savedTo.isEmpty() ? question
                                      : question + QStringLiteral("\r\nYes saves it to %1, where it was opened.").arg(savedTo))) {
    case SaveChoice::Save: return saveEdits();  // not saved: the text stays where it is
    // Only the flag is cleared; replacing the text is left to the caller, and going on without
    // doing so would leave it there unasked about.
    case SaveChoice::Discard: f.settled(); return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

// False after Cancel or a save that did not go through, so the typed text is still only in the
// editor.
bool UploadHandlers::leave() { return mayDropEdits(); }

bool UploadHandlers::mayReplaceEditor() { return mayDropEdits(); }
