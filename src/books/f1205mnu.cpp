// E-BOOKS form: the Reader, Clips and tool menus, Back and Exit. Each hands the question on
// show to another window through the application context, or writes its notes and prints them.
#include "f1205bks.h"

#include "books/questionfiles.h"
#include "books/questiontexts.h"
#include "lists/classtree.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/seams.h"
#include "platform/ui/focusback.h"
#include "platform/ui/forms.h"
#include "platform/ui/printer.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

using namespace plat;

namespace {
using Viewer = AppContext::Viewer;

// Prints the notes in the question box's font and colour; true when the printer took the job.
bool printNotes(const QStringList& lines, const QFont& font, const QColor& colour) {
    std::unique_ptr<QPrinter> printer = plat::printer().choose(QStringLiteral("Notes"));
    if (!printer) return false;
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setPlainText(lines.join(u'\n'));
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setForeground(colour);
    all.mergeCharFormat(f);
    doc.print(printer.get());
    return printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
}
} // namespace

// --- the reader -------------------------------------------------------------------------

void f1205bks::mnureader_Click(int index) {
    AppContext& ctx = m_ctx;
    Trapped("1205:30", trap::silent(), [&]() -> int16_t {
        if (index == 1) {
            SelectionRecord sel;
            GetBookSelection(sel, m_selection);
            FileInfo fi;
            QuestionListFile(sel, fi);
            const int16_t result = QuestionsToReader(0, int16_t(cmbpno->count() - 1), fi);
            ctx.request(*this, AppContext::Application::Reader);
            if (result == 0) ctx.reader().prepareWords();
            return 0;
        }
        if (index != 2) return 0;
        const QString choice = trimBlanks(cmbpno->currentText());
        if (!isNumeric(choice) && choice != u"New") {
            // No question to show: the READER shows this window's title and no text, never what
            // its last opener left in it.
            readerTitle();
            ctx.reader().setText({});
            ctx.request(*this, AppContext::Application::Reader);
            return 0;
        }
        const int16_t result = PageToReader();
        ctx.request(*this, AppContext::Application::Reader);
        if (result == 0) ctx.reader().prepareWords();
        else say(QStringLiteral("Page Not Found"));
        return 0;
    });
}

void f1205bks::readerTitle() {
    ReaderModel& reader = m_ctx.reader();
    reader.setTitleFont(txt3[0]->font().family());
    reader.setTitle(trimBlanks(txt3[0]->toPlainText()));
    reader.setTextFont(txt3[1]->font().family());
}

int16_t f1205bks::PageToReader() {
    return Trapped("1205:31", trap::message(), [&]() -> int16_t {
        readerTitle();
        ReaderModel& reader = m_ctx.reader();
        reader.setText({});
        reader.setText(PageReaderText({txt1[1]->text(), txt1[2]->text()},
                                      {txt3[1]->toPlainText(), txt3[2]->toPlainText()}));
        return 0;
    });
}

int16_t f1205bks::QuestionsToReader(int16_t first, int16_t last, const FileInfo& index) {
    return Trapped("1205:32", trap::message(), [&]() -> int16_t {
        readerTitle();
        ReaderModel& reader = m_ctx.reader();
        reader.setText({});
        reader.setText(QuestionsReaderText(m_ctx.fileList(), numberBox().items(), first, last, index));
        return 0;
    });
}

// --- notes and printing -----------------------------------------------------------------

QuestionNotes f1205bks::notesOnShow() const {
    QuestionNotes notes;
    notes.LessonTitle = txtsol[0]->text();
    notes.MenuTitle = txt3[0]->toPlainText();
    notes.QuestionLabel = txt1[1]->text();
    notes.Question = txt3[1]->toPlainText();
    notes.AnswerLabel = txt1[2]->text();
    notes.Answer = txt3[2]->toPlainText();
    return notes;
}

int16_t f1205bks::WritePageNotes(SelectionRecord& s, int16_t number, QString* written) {
    return Trapped("1205:33", trap::silent(), [&]() -> int16_t {
        QString path;
        if (WriteNotesFile(s, number, notesOnShow(), path) != 0) return 1;
        if (written) *written = path;
        return 0;
    });
}

void f1205bks::mnuprint_Click() {
    Trapped("1205:34", trap::silent(), [&]() -> int16_t {
        const std::optional<int16_t> n = toInt16(Val(cmbpno->currentText()));
        if (!n || *n == 0) {
            sayAbout(cmbpno, QStringLiteral("Enter Question"));
            return 0;
        }
        SelectionRecord sel;
        GetBookSelection(sel, m_selection);
        QString path;
        if (WritePageNotes(sel, *n, &path) != 0) return 0;
        if (printNotes(notesOnShow().lines(), txt3[1]->font(), txt3[1]->palette().color(QPalette::Text)))
            say(QStringLiteral("Printed Successfully"));
        return 0;
    });
}

// --- the media of the question on show --------------------------------------------------

void f1205bks::openViewer(AppContext::Viewer v, const QString& path) {
    // The picture and video windows come back here when they go back.
    const std::pair<Viewer, int32_t> numbered[] = {{Viewer::Pictures, 1206}, {Viewer::Video, 1207}};
    for (const auto& [viewer, formNo] : numbered)
        if (viewer == v) m_ctx.setOpener(formNo, kBookFormNo);
    m_ctx.requestViewer(*this, v, path);
}

int16_t f1205bks::menuRow() {
    m_model.listIndex = int16_t(Val(rightStr(cmbmenu->currentText(), 2)));
    return int16_t(m_model.listIndex);
}

std::optional<QString> f1205bks::mediaPath() const {
    const QString name = trimBlanks(txt3[3]->toPlainText());
    // Nothing chosen yet names no file: say what to choose first.
    if (name.isEmpty()) {
        if (trimBlanks(cmbclass->currentText()).isEmpty()) sayAbout(cmbclass, QStringLiteral("Enter Class"));
        else say(QStringLiteral("Choose the question that names the file first."));
        return std::nullopt;
    }
    // The name is typed into the editor: it must stay one file name inside its folder.
    if (!isSafeName(name)) {
        say(unsafeNameMessage(name));
        return std::nullopt;
    }
    // The folder comes with its closing separator; one is enough.
    QString folder = m_model.mediaFolder;
    if (!folder.endsWith(u'\\')) folder += u'\\';
    return folder + name;
}

void f1205bks::mnuapic_Click() {
    if (menuRow() != 50) {
        say(QStringLiteral("This is Not Picture Menu"));
        return;
    }
    const std::optional<QString> path = mediaPath();
    if (!path) return;
    // A missing file is said to be not found by the viewer, once.
    Trapped("1205:35", trap::box(QStringLiteral("Picture Not Found (") + *path), [&]() -> int16_t {
        openViewer(Viewer::Pictures, *path);
        return 0;
    });
}

void f1205bks::mnuaudio_Click() {
    const int16_t k = menuRow();
    if (k != 48 && k != 52) {
        say(QStringLiteral("This is Not Audio/Video Menu()"));
        return;
    }
    const std::optional<QString> path = mediaPath();
    if (!path) return;
    openViewer(Viewer::Video, *path);
}

void f1205bks::mnuvideo_Click() {
    if (menuRow() != 52) {
        say(QStringLiteral("This is Not Video Menu"));
        return;
    }
    const std::optional<QString> path = mediaPath();
    if (!path) return;
    openViewer(Viewer::Video, *path);
}

void f1205bks::mnudocs1_Click() {
    const std::optional<QString> path = mediaPath();
    if (!path) return;
    const QString ending = rightStr(*path, 3);
    const bool pdf = ending == u"pdf" || ending == u"PDF";
    openViewer(pdf ? Viewer::Pdf : Viewer::Documents, *path);
}

void f1205bks::mnutbl_Click() {
    Trapped("1205:20", trap::message(), [&]() -> int16_t {
        if (trimBlanks(cmbmenu->currentText()).isEmpty()) {
            sayAbout(cmbmenu, QStringLiteral("Enter Table"));
            return 0;
        }
        if (menuRow() != 51) {
            say(QStringLiteral("This Is Not Table"));
            return 0;
        }
        const std::optional<QString> path = mediaPath();
        if (!path) return 0;
        // Only nothing there is not found: what stands there instead is said by the viewer.
        if (LibraryFile(*path).missing()) say(QStringLiteral("Table Not Found(") + *path + u')');
        openViewer(Viewer::Tables, *path);
        return 0;
    });
}

// --- tools, Back and Exit ---------------------------------------------------------------

void f1205bks::mnupst_Click() {
    say(QStringLiteral("Time to be needed to speak the Page: ") + trimBlanks(m_model.txttotdur));
}

void f1205bks::mnutest_Click() {
    Trapped("1205:36", trap::silent(), [&]() -> int16_t {
        if (trimBlanks(cmbclass->currentText()).isEmpty()) {
            sayAbout(cmbclass, QStringLiteral("Enter Class"));
            return 0;
        }
        if (trimBlanks(cmbsub->currentText()).isEmpty()) {
            sayAbout(cmbsub, QStringLiteral("Enter Subject"));
            return 0;
        }
        m_ctx.requestRevision(*this, cmbclass->currentText(), cmbsub->currentText());
        return 0;
    });
}

void f1205bks::mnuback_Click() {
    AppContext& ctx = m_ctx;
    // Closing asks about unsaved edits; on Cancel the form stays.
    if (!Forms::unload(this)) return;
    // Opened from another screen (the teaching screen), Back returns there.
    ctx.requestReturn(kBookFormNo);
}

void f1205bks::mnuexit_Click() {
    // Asked before any other window goes.
    if (!leaveQuestion()) return;
    Forms::unloadAll();
    if (Forms::openForms().isEmpty()) endProgram(0);
}
