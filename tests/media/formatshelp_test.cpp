// The formats help window driven as a user does: open a list, add, rename, remove.
#include "writtencount.h"
#include "fixture.h"
#include "widgettools.h"

#include "media/f1212hlp.h"
#include "media/mformatlists.h"
#include "media/installdocviewers.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <functional>

using namespace plat;

namespace {
class FormatsHelpTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));
        InstallDocumentViewers(*context);
        context->requestViewer(openerWindow(), AppContext::Viewer::FormatsHelp);
        w = Forms::find<f1212hlp>();
        ASSERT_NE(w, nullptr);
    }
    void type(const QString& text) {
        w->txtfmt->selectAll();
        QTest::keyClicks(w->txtfmt, text);
    }
    f1212hlp* w = nullptr;
};
} // namespace

TEST_F(FormatsHelpTest, WindowAsItLoads) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("HELP"));
    EXPECT_EQ(w->txthelp->text(), QStringLiteral("HELP"));
    EXPECT_FALSE(w->txtmat->isVisible());
    EXPECT_GT(w->txtmat->toPlainText().size(), 1000);
    EXPECT_EQ(w->txtlang[13]->text(), QStringLiteral("13. Messages"));
    EXPECT_FALSE(w->txtpcnt.has_value());
}

TEST_F(FormatsHelpTest, OpenAddRenameRemove) {
    w->nmuformat[2]->trigger();
    EXPECT_EQ(w->txthdr->text(), QStringLiteral("DOCUMENT FORMATS"));
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New"}));
    EXPECT_TRUE(w->mnuallsave->isEnabled());

    // The unchanged prompt is no name: refused, and Save stays on for a real one.
    choose(w->cmbact, "New");
    EXPECT_EQ(w->txtfmt->text(), QStringLiteral("Enter New Format..."));
    EXPECT_EQ(w->txtpcnt, 1);
    w->mnuallsave->trigger();
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(w->mnuallsave->isEnabled());

    type(".docx");
    w->mnuallsave->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".docx", ".pdf", "New"}));
    EXPECT_EQ(w->cmbact->currentText(), QStringLiteral(".docx"));
    EXPECT_TRUE(w->txtfmt->text().isEmpty());
    EXPECT_FALSE(w->mnuallsave->isEnabled());

    w->nmuformat[2]->trigger();
    choose(w->cmbact, ".docx");
    type(".pdf");
    w->mnuallsave->trigger();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Already Existed"));
    type(".odt");
    dialogs->asked.clear();
    dialogs->answer(vbNo);
    w->nmuformat[2]->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    choose(w->cmbact, ".docx");
    type(".odt");
    w->mnuallsave->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".odt", ".pdf"}));  // rebuilt without "New"

    choose(w->cmbact, ".odt");
    QTest::mouseClick(w->lblremove, Qt::LeftButton);
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf"}));
    w->nmuformat[2]->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New"}));

    // The list is sorted: a name after "New" in the alphabet follows it.
    choose(w->cmbact, "New");
    type("wma");
    w->mnuallsave->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New", "wma"}));
    choose(w->cmbact, "wma");
    QTest::mouseClick(w->lblremove, Qt::LeftButton);

    // The first entry stays whatever is asked.
    choose(w->cmbact, ".pdf");
    QTest::mouseClick(w->lblremove, Qt::LeftButton);
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New"}));
}

namespace {
// Keys into whatever has the focus, as a user types them.
void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); }
// A menu path by its marked letters: Alt and the first, then each open menu's letter.
void menuKeys(QWidget* shown, std::initializer_list<Qt::Key> letters) {
    const QPointer<QWidget> window(shown);
    auto it = letters.begin();
    QTest::keyClick(window, *it, Qt::AltModifier);
    for (++it; it != letters.end(); ++it) {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, *it);
    }
    // The headless screen hands the activation to the closed menu late; a window manager gives
    // it back to the window, as here.
    for (int round = 0; round < 3 && window && window->isVisible(); ++round) {
        SuiteTest::processEvents();
        if (QApplication::activeWindow() == window) break;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
}
} // namespace

// The window opens on the list of formats, and Tab goes on to the new name, Remove and then the
// open list's heading; the fixed "HELP" title takes no keys.
TEST_F(FormatsHelpTest, OpensOnTheFormatsListAndTabsThroughWhatActs) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(QApplication::focusWidget(), w->cmbact);
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        order << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"cmbact", "txtfmt", "lblremove", "txthdr"}));
    EXPECT_EQ(w->txthelp->focusPolicy(), Qt::NoFocus);
}

// A format name typed and not saved is asked about on every way out: Cancel keeps it on show,
// No drops it, Yes saves it into the open list.
TEST_F(FormatsHelpTest, ATypedFormatIsAskedAboutOnEveryWayOut) {
    const auto typeNew = [this](const QString& name) {
        if (!Forms::isLoaded<f1212hlp>()) context->requestViewer(openerWindow(), AppContext::Viewer::FormatsHelp);
        w = Forms::find<f1212hlp>();
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_D});
        ASSERT_EQ(w->txthdr->text(), QStringLiteral("DOCUMENT FORMATS"));
        choose(w->cmbact, "New");
        w->cmbact->setFocus();
        key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w->txtfmt) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none") << " popup " << (QApplication::activePopupWidget() ? QApplication::activePopupWidget()->objectName().toStdString() : "none") << " active " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        key(Qt::Key_A, Qt::ControlModifier);
        keys(name);
        dialogs->asked.clear();
    };
    const struct {
        const char* name;
        std::function<void()> leave;
        bool closes;
    } ways[] = {
        {"Esc", [] { key(Qt::Key_Escape); }, true},
        {"Back", [this] { menuKeys(w, {Qt::Key_F, Qt::Key_B}); }, true},
        {"title bar", [this] { w->close(); }, true},
        {"the main window closing", [] { Forms::unloadAll(); }, true},
        {"another list", [this] { menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_P}); }, false},
    };
    const QString file = QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\dformat1.dat");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(typeNew(QStringLiteral(".odt")));
        const QByteArray before = fileBytes(file);
        dialogs->answer(vbCancel);
        way.leave();
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
        ASSERT_TRUE(Forms::isLoaded<f1212hlp>());
        EXPECT_EQ(w->txtfmt->text(), QStringLiteral(".odt"));
        EXPECT_EQ(w->txthdr->text(), QStringLiteral("DOCUMENT FORMATS"));
        EXPECT_EQ(fileBytes(file), before);

        dialogs->asked.clear();
        dialogs->answer(vbNo);
        way.leave();
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
        EXPECT_EQ(Forms::isLoaded<f1212hlp>(), !way.closes);
        EXPECT_EQ(fileBytes(file), before);
    }

    ASSERT_NO_FATAL_FAILURE(typeNew(QStringLiteral(".odt")));
    dialogs->answer(vbYes);
    key(Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1212hlp>());

    // A name the list refuses is not saved: the window stays with it.
    ASSERT_NO_FATAL_FAILURE(typeNew(QStringLiteral(".pdf")));
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".odt", ".pdf", "New"}));
    dialogs->answer(vbYes);
    key(Qt::Key_Escape);
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Do You Want To Save?"), QStringLiteral("Already Existed")}));
    ASSERT_TRUE(Forms::isLoaded<f1212hlp>());
    EXPECT_EQ(w->txtfmt->text(), QStringLiteral(".pdf"));

    // A list opened and an entry chosen, nothing typed: nothing is asked.
    dialogs->answer(vbNo);
    key(Qt::Key_Escape);
    processEvents();
    ASSERT_FALSE(Forms::isLoaded<f1212hlp>());
    context->requestViewer(openerWindow(), AppContext::Viewer::FormatsHelp);
    w = Forms::find<f1212hlp>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_D});
    choose(w->cmbact, ".odt");
    dialogs->asked.clear();
    w->activateWindow();
    key(Qt::Key_Escape);
    processEvents();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(Forms::isLoaded<f1212hlp>());
}

// Before a list is open there is nowhere for a typed name to go: the box takes no typing, and
// every way out leaves with nothing asked and nothing lost.
TEST_F(FormatsHelpTest, NoNameIsTakenBeforeAListIsOpen) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtfmt);
    keys(QStringLiteral(".odt"));
    EXPECT_TRUE(w->txtfmt->text().isEmpty());
    EXPECT_FALSE(w->txtfmt->placeholderText().isEmpty());
    w->close();
    processEvents();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(Forms::isLoaded<f1212hlp>());

    // Once a list is open, the box takes the name.
    context->requestViewer(openerWindow(), AppContext::Viewer::FormatsHelp);
    w = Forms::find<f1212hlp>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_P});
    ASSERT_EQ(w->txthdr->text(), QStringLiteral("PICTURE FORMATS"));
    w->cmbact->setFocus();
    key(Qt::Key_Tab);
    key(Qt::Key_A, Qt::ControlModifier);
    keys(QStringLiteral(".webp"));
    EXPECT_EQ(w->txtfmt->text(), QStringLiteral(".webp"));
}

// The list's first format is a format like the others: a name typed over it is saved into its
// record, whose count stays. Save stays on while a name is not stored.
TEST_F(FormatsHelpTest, TheFirstFormatIsRenamedLikeTheOthersAndSaveStaysOnWhenNothingIsWritten) {
    const QString file = QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\pformat1.dat");
    w->nmuformat[3]->trigger();
    ASSERT_EQ(itemsOf(w->cmbact), QStringList({".jpg", "New"}));
    choose(w->cmbact, "New");
    type(".png");
    w->mnuallsave->trigger();
    ASSERT_EQ(itemsOf(w->cmbact), QStringList({".jpg", ".png", "New"}));

    w->nmuformat[3]->trigger();
    choose(w->cmbact, ".jpg");
    type(".jpeg");
    dialogs->asked.clear();
    w->mnuallsave->trigger();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".jpeg", ".png"}));
    EXPECT_FALSE(w->mnuallsave->isEnabled());
    const FormatListRecord first = FormatListRecord::decode(record(file, FormatListRecord::kLength, 1));
    EXPECT_EQ(first.Name.trimmed(), QStringLiteral(".jpeg"));
    EXPECT_EQ(writtenCount(first, FormatListRecord::oCount, 4), 2);
    EXPECT_EQ(first.RecNo, 1);

    // A name the list has already: said, nothing written, and Save stays on to try another.
    w->nmuformat[3]->trigger();
    choose(w->cmbact, ".jpeg");
    type(".png");
    const QByteArray before = fileBytes(file);
    w->mnuallsave->trigger();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Already Existed"));
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_TRUE(w->mnuallsave->isEnabled());
    type(".jpg");
    w->mnuallsave->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".jpg", ".png"}));
}

// A damaged list (a count far past its records, a zeroed record 1) opens at once, shows only
// the formats its records hold and says what is wrong in a box. Its Save asks first: No writes
// nothing and keeps the name typed; Yes keeps the damaged bytes beside it as .damaged (.damaged2
// for the next mend, and on) and writes the list anew from the formats shown with the new one.
TEST_F(FormatsHelpTest, ADamagedListOpensAtOnceSaysSoAndIsWrittenAnewOnlyAfterAYes) {
    const QString file = QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\pformat1.dat");
    makeDirs(QStringLiteral("c:\\quenbar\\dba\\fat\\formats"));
    const auto entry = [](int32_t n, const char* name, int32_t count) {
        FormatListRecord r;
        r.RecNo = n;
        r.Name = QLatin1String(name);
        r.Count = count;
        return r.encode();
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QString damage;
        QStringList shown;
    } cases[] = {
        {"a count of 300,000", entry(1, ".jpg", 300000) + entry(2, ".png", 2) + entry(3, ".gif", 3),
         file + " holds 3 records, its header says 300000", {".gif", ".jpg", ".png", "New"}},
        {"zero-filled", QByteArray(3 * FormatListRecord::kLength, '\0'), file + " does not hold its own number in record 1",
         {"New"}},
        {"a count past its records", entry(1, ".jpg", 5) + entry(2, ".png", 2),
         file + " holds 2 records, its header says 5", {".jpg", ".png", "New"}},
        // A removal's last record left behind, still numbered: shown and written once.
        {"a stray count over a record left by a removal", entry(1, ".jpg", 0) + entry(2, ".gif", 2) + entry(3, ".gif", 3),
         file + " holds 3 records, its header says 0", {".gif", ".jpg", "New"}},
    };
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    int mends = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.bytes);
        dialogs->asked.clear();
        menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_P});
        ASSERT_EQ(w->txthdr->text(), QStringLiteral("PICTURE FORMATS"));
        EXPECT_EQ(itemsOf(w->cmbact), c.shown);
        const QString copy = file + (mends == 0 ? QStringLiteral(".damaged") : QStringLiteral(".damaged%1").arg(mends + 1));
        EXPECT_EQ(dialogs->messages(),
                  QStringList{QStringLiteral("Damaged: ") + c.damage +
                              QStringLiteral(".\r\nThe names that can be read are shown. Save writes the whole list anew and "
                                             "keeps the damaged file as ") +
                              copy + u'.'});
        choose(w->cmbact, "New");
        w->cmbact->setFocus();
        key(Qt::Key_Tab);
        key(Qt::Key_A, Qt::ControlModifier);
        keys(QStringLiteral(".bmp"));
        const QString question = QStringLiteral("Damaged: ") + c.damage +
                                 QStringLiteral(".\r\nWrite the whole list anew from the formats that can be read, with .bmp "
                                                "added? The damaged file is kept as ") +
                                 copy + u'.';
        // No: nothing written, the name stays typed and Save on.
        dialogs->asked.clear();
        dialogs->answer(vbNo);
        menuKeys(w, {Qt::Key_F, Qt::Key_S});
        EXPECT_EQ(dialogs->messages(),
                  QStringList({question, QStringLiteral("Format Not Saved: Damaged: ") + c.damage + QStringLiteral(": nothing was written")}));
        EXPECT_TRUE(w->mnuallsave->isEnabled());
        EXPECT_EQ(w->txtfmt->text(), QStringLiteral(".bmp"));
        EXPECT_EQ(fileBytes(file), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(host(copy)));
        // Yes: the damaged bytes kept byte for byte, the list written anew and sound.
        dialogs->asked.clear();
        dialogs->answer(vbYes);
        menuKeys(w, {Qt::Key_F, Qt::Key_S});
        EXPECT_EQ(dialogs->messages(),
                  QStringList({question, file + QStringLiteral(" was written anew; the damaged file is kept as ") + copy + u'.'}));
        ++mends;
        EXPECT_EQ(fileBytes(copy), c.bytes);
        QStringList listed = c.shown;
        listed.removeLast();  // "New"
        listed.sort(Qt::CaseInsensitive);
        QStringList written;
        for (const char* f : {".jpg", ".png", ".gif"})
            if (listed.contains(QLatin1String(f))) written << QLatin1String(f);
        written << QStringLiteral(".bmp");
        const QByteArray mended = fileBytes(file);
        ASSERT_TRUE(checkHeaderBytes(file, mended, kFormatListHeader).ok());
        ASSERT_EQ(mended.size(), written.size() * FormatListRecord::kLength);
        for (qsizetype k = 0; k < written.size(); ++k) {
            const FormatListRecord r = FormatListRecord::decode(mended.mid(k * FormatListRecord::kLength, FormatListRecord::kLength));
            EXPECT_EQ(r.RecNo, int(k + 1));
            EXPECT_EQ(r.Name.trimmed(), written.at(k));
            EXPECT_EQ(writtenCount(r, FormatListRecord::oCount, 4), k == 0 ? int(written.size()) : int(k + 1));
        }
        EXPECT_EQ(w->cmbact->currentText(), QStringLiteral(".bmp"));
        EXPECT_FALSE(w->mnuallsave->isEnabled());
        // Opened again: sound, nothing said, the formats as written.
        dialogs->asked.clear();
        menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_P});
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
        QStringList reopened = written;
        reopened.sort(Qt::CaseInsensitive);
        EXPECT_EQ(itemsOf(w->cmbact), reopened + QStringList{"New"});
    }
}

// Rename and Remove in a damaged list are asked as its Save is, and write the list anew with the
// change; a Yes after another copy changed the file meanwhile writes nothing over it and says so.
TEST_F(FormatsHelpTest, RenameAndRemoveInADamagedListAreAskedAndAnotherCopysChangeIsKept) {
    const QString file = QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\pformat1.dat");
    makeDirs(QStringLiteral("c:\\quenbar\\dba\\fat\\formats"));
    const auto entry = [](int32_t n, const char* name, int32_t count) {
        FormatListRecord r;
        r.RecNo = n;
        r.Name = QLatin1String(name);
        r.Count = count;
        return r.encode();
    };
    const auto names = [&] {
        QStringList out;
        const QByteArray b = fileBytes(file);
        EXPECT_TRUE(checkHeaderBytes(file, b, kFormatListHeader).ok());
        for (qsizetype at = 0; at < b.size(); at += FormatListRecord::kLength)
            out << FormatListRecord::decode(b.mid(at, FormatListRecord::kLength)).Name.trimmed();
        return out;
    };
    const QByteArray damaged = entry(1, ".jpg", 300000) + entry(2, ".png", 2) + entry(3, ".gif", 3);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // Rename .png, typed over its name and saved, Yes.
    writeFile(file, damaged);
    menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_P});
    choose(w->cmbact, ".png");
    w->cmbact->setFocus();
    key(Qt::Key_Tab);
    key(Qt::Key_A, Qt::ControlModifier);
    keys(QStringLiteral(".webp"));
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    menuKeys(w, {Qt::Key_F, Qt::Key_S});
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->messages().at(0).contains(QStringLiteral("with .png renamed .webp?")));
    EXPECT_EQ(names(), QStringList({".jpg", ".webp", ".gif"}));
    EXPECT_EQ(fileBytes(file + QStringLiteral(".damaged")), damaged);
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".gif", ".jpg", ".webp"}));  // rebuilt as a sound rename rebuilds it

    // Remove .gif by a click on Remove, Yes.
    writeFile(file, damaged);
    menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_P});
    choose(w->cmbact, ".gif");
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    QTest::mouseClick(w->lblremove, Qt::LeftButton);
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->messages().at(0).contains(QStringLiteral("without .gif?")));
    EXPECT_EQ(names(), QStringList({".jpg", ".png"}));
    EXPECT_EQ(fileBytes(file + QStringLiteral(".damaged2")), damaged);
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".jpg", ".png", "New"}));

    // Another copy writes the file while the question is up: the Yes writes nothing over theirs.
    writeFile(file, damaged);
    menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_P});
    choose(w->cmbact, "New");
    w->cmbact->setFocus();
    key(Qt::Key_Tab);
    key(Qt::Key_A, Qt::ControlModifier);
    keys(QStringLiteral(".bmp"));
    const QByteArray theirs = entry(1, ".jpg", 7) + entry(2, ".tif", 2);
    dialogs->whileUp = [&] {
        writeFile(file, theirs);
        return std::shared_ptr<void>();
    };
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    menuKeys(w, {Qt::Key_F, Qt::Key_S});
    dialogs->whileUp = nullptr;
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Format Not Saved: ") + file +
                                              QStringLiteral(" was changed by another copy of the suite meanwhile: nothing "
                                                             "was written; try again"));
    EXPECT_EQ(fileBytes(file), theirs);
    EXPECT_FALSE(QFileInfo::exists(host(file + QStringLiteral(".damaged3"))));
    EXPECT_TRUE(w->mnuallsave->isEnabled());
    EXPECT_EQ(w->txtfmt->text(), QStringLiteral(".bmp"));
}

// Remove of a format another copy removed meanwhile says so, and the list stays as it is.
TEST_F(FormatsHelpTest, RemoveOfAFormatAnotherCopyRemovedSaysSo) {
    const QString file = QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\dformat1.dat");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_D});
    FormatSaveOutcome out;
    ASSERT_EQ(SaveFormatEntry(file, QStringLiteral("New"), QStringLiteral(".odt"), out), 0);
    menuKeys(w, {Qt::Key_F, Qt::Key_O, Qt::Key_D});
    ASSERT_EQ(itemsOf(w->cmbact), QStringList({".odt", ".pdf", "New"}));
    ASSERT_EQ(RemoveFormatEntry(file, QStringLiteral(".odt")), 0);  // the other copy's Remove
    const QByteArray theirs = fileBytes(file);
    choose(w->cmbact, ".odt");
    dialogs->asked.clear();
    QTest::mouseClick(w->lblremove, Qt::LeftButton);
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Format Not Removed: .odt is no longer in the list; open the list again")});
    EXPECT_EQ(fileBytes(file), theirs);
}
