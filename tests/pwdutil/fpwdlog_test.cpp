#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "pwdfixture.h"
#include "pwdutil/fpwdlog.h"
#include "suite/mcomdba.h"
#include "suite/passwords.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace plat;

namespace {
const QString kNotFoundShow = QStringLiteral("File( C:\\quenbar\\dba\\fat\\lumq1620.dat ) Not Found");
const QString kNotFoundChange = QStringLiteral("File C:\\quenbar\\dba\\fat\\lumq1620.dat Not Found");
}

class PwdLogTest : public PwdSettingsTest {
protected:
    fpwdlog* open() {
        fpwdlog* w = Forms::show<fpwdlog>();
        processEvents();
        return w;
    }
    // Keys for what a keyboard types; other characters come in as from an input method.
    static void type(QLineEdit* box, const QString& text) {
        box->clear();
        for (const QChar c : text) {
            if (c.unicode() < 0x80) QTest::keyClick(box, c.toLatin1());
            else box->insert(QString(c));
        }
    }
    // &ResetPassword, the new password, &Change.
    void change(fpwdlog* w, const QString& password) {
        w->mnurp->trigger();
        type(w->txtpassw, password);
        w->cmdupwd->click();
        processEvents();
    }
    static bool inDisplayState(const fpwdlog* w) {
        return !w->txtspwd->isHidden() && !w->lblLabels[0]->isHidden() && !w->cmdok->isHidden() &&
               w->txtpassw->isHidden() && w->lblLabels[1]->isHidden() && w->cmdupwd->isHidden() &&
               !w->cmdcancel->isHidden();
    }
    static bool inEntryState(const fpwdlog* w) {
        return w->txtspwd->isHidden() && w->lblLabels[0]->isHidden() && w->cmdok->isHidden() &&
               !w->txtpassw->isHidden() && !w->lblLabels[1]->isHidden() && !w->cmdupwd->isHidden() &&
               !w->cmdcancel->isHidden() && w->lblLabels[1]->text() == "Enter New Password:" &&
               w->cmdupwd->pos() == w->cmdok->pos();
    }
    // Every message box asked so far, each captioned with the utility's name.
    QStringList messages() const {
        for (const AskedBox& b : dialogs->asked) EXPECT_EQ(b.title, "tornquil") << b.text.toStdString();
        return dialogs->messages();
    }
};

TEST(PwdLogLayout, WindowIsAThirdAndAHalfOfTheScreenButHoldsEveryControl) {
    const struct {
        QSizeF screen;
        double menu;
        TwipsRect window;
    } cases[] = {
        // 1024 x 768: 4388.6 wide is too narrow for the boxes, which end at 4935 (+ 960 margin).
        {{15360, 11520}, 300, {4732, 4114, 5895, 3291}},  // (15360 - 5895) / 2 = 4732.5 to the even neighbour
        // 1920 x 1080: a 3.5th each way.
        {{28800, 16200}, 300, {10286, 5786, 8229, 4629}},
        // 640 x 480: the height too is what the menu bar and the controls need.
        {{9600, 7200}, 330, {1852, 2160, 5895, 2880}},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutPwdLog(c.screen, c.menu).window, c.window) << c.screen.width();
}

TEST_F(PwdLogTest, OpensTealInTheDisplayStateWithTheFocusOnOk) {
    for (const QSizeF s : {QSizeF(15360, 11520), QSizeF(9600, 7200), QSizeF(28800, 16200)}) {
        setScreenTwips(s.width(), s.height());
        fpwdlog* w = open();
        EXPECT_EQ(w->windowTitle(), "PASSWORD");
        EXPECT_EQ(backColor(w), 0x00808000);
        EXPECT_EQ(backColor(w->lblLabels[0]), 0x00808000);
        EXPECT_TRUE(inDisplayState(w));
        EXPECT_TRUE(w->txtspwd->text().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->cmdok);
        EXPECT_TRUE(w->cmdok->isDefault());
        // Every control that may show lies whole inside the window's client area.
        const QRect client = w->centralWidget()->rect();
        for (QWidget* c : {(QWidget*)w->lblLabels[0], (QWidget*)w->lblLabels[1], (QWidget*)w->txtspwd,
                           (QWidget*)w->txtpassw, (QWidget*)w->cmdok, (QWidget*)w->cmdcancel})
            EXPECT_TRUE(client.contains(c->geometry())) << c->objectName().toStdString() << " on " << s.width();
        EXPECT_EQ(twipsOf(w->txtspwd), (TwipsRect{3240, 600, 1695, 345}));
        EXPECT_EQ(twipsOf(w->cmdcancel), (TwipsRect{4200, 1560, 705, 390}));
        Forms::unload(w);
        processEvents();
    }
}

TEST_F(PwdLogTest, ControlsCarryTheirCaptionsAccessKeysAndTabOrder) {
    fpwdlog* w = open();
    const struct {
        const char* name;
        QString caption;
    } captions[] = {{"lblLabels(0)", "&Password:"}, {"cmdok", "&OK"}, {"cmdcancel", "C&ancel"}, {"cmdupwd", "&Change"}};
    for (const auto& c : captions) {
        QWidget* ctl = w->findChild<QWidget*>(c.name);
        ASSERT_NE(ctl, nullptr) << c.name;
        EXPECT_EQ(ctl->property("text").toString(), c.caption) << c.name;
    }
    EXPECT_EQ(w->lblLabels[0]->buddy(), w->txtspwd);
    EXPECT_EQ(w->lblLabels[1]->buddy(), w->txtpassw);
    EXPECT_EQ(w->txtspwd->maxLength(), 200);
    EXPECT_EQ(w->txtpassw->maxLength(), 200);
    EXPECT_EQ(w->txtspwd->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(w->txtpassw->echoMode(), QLineEdit::Password);

    QList<QWidget*> order;
    const QList<QWidget*> ours = {w->txtpassw, w->cmdok, w->cmdcancel, w->cmdupwd, w->txtspwd};
    for (QWidget* c = w->txtpassw; order.size() < ours.size(); c = c->nextInFocusChain())
        if (ours.contains(c)) order << c;
    EXPECT_EQ(order, ours);

    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->objectName() + " " + a->text();
    EXPECT_EQ(bar, (QStringList{"mnufile &File", "mnupwd &ShowPassword", "mnurp &ResetPassword"}));
    EXPECT_EQ(w->mnufile->actions(), QList<QAction*>{w->mnuexit});
    EXPECT_EQ(w->mnuexit->text(), "&Exit");
}

TEST_F(PwdLogTest, ShowPasswordShowsTheAccessPasswordOfRecord78) {
    writeSettings("teacher01");
    fpwdlog* w = open();
    w->mnupwd->trigger();
    EXPECT_EQ(w->txtspwd->text(), "teacher01");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(changedOffsets().isEmpty());

    // In the entry state it lands, masked, in the new password's box.
    w->mnurp->trigger();
    w->mnupwd->trigger();
    EXPECT_TRUE(inEntryState(w));
    EXPECT_EQ(w->txtpassw->text(), "teacher01");
}

// Alt+S as a user opens the menu item; the box shows the password from its first character.
TEST_F(PwdLogTest, ShowPasswordShowsThePasswordFromItsStartWithoutThePadding) {
    const struct {
        QByteArray stored;
        QString shown;
    } cases[] = {
        {"Class-Room9", "Class-Room9"},
        {"teacher01", "teacher01"},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},  // the whole field, wider than the box
    };
    for (const auto& c : cases) {
        writeSettings(c.stored);
        fpwdlog* w = open();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        processEvents();
        const std::string what = c.stored.toStdString();
        EXPECT_EQ(w->txtspwd->text(), c.shown) << what;
        EXPECT_EQ(w->txtspwd->cursorPosition(), 0) << what;
        // Not scrolled: the text cursor stands at the box's left edge, before the first character.
        const QRect cursor = w->txtspwd->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LT(cursor.left(), 8) << what;
        EXPECT_TRUE(messages().isEmpty()) << what;
        Forms::unload(w);
        processEvents();
    }
}

TEST_F(PwdLogTest, ChangeRefusesAShortPasswordThenStoresATrimmedOneInRecord78Only) {
    writeSettings("teacher01");
    fpwdlog* w = open();
    change(w, "Short12");
    EXPECT_EQ(messages(), QStringList{"Minimum 8 Characters"});
    EXPECT_TRUE(changedOffsets().isEmpty());
    EXPECT_TRUE(inEntryState(w));

    dialogs->asked.clear();
    change(w, "  Class-Room9  ");
    EXPECT_EQ(messages(), QStringList{"Password Changed Successfully"});
    EXPECT_EQ(storedPassword(), "Class-Room9             ");
    // Record 1, byte 274 and everything else as it was.
    for (int at : changedOffsets(78)) EXPECT_TRUE(at >= 172 && at < 196) << at;
    EXPECT_TRUE(inDisplayState(w));
    EXPECT_TRUE(w->txtspwd->text().isEmpty());

    // The suite's password window now lets the new password in.
    FileInfo fi;
    fi.CatalogIndex = 1;
    ASSERT_EQ(PopFileData(fi), 0);
    MasterRecord mr;
    ASSERT_EQ(ReadMasterRecord(fi, mr), 0);
    EXPECT_TRUE(PasswordMatches(mr.AccessPassword(), "Class-Room9"));
    EXPECT_FALSE(PasswordMatches(mr.AccessPassword(), "teacher01"));
}

TEST_F(PwdLogTest, ChangeTakesEightToTwentyFourCharactersTheFieldCanKeep) {
    const struct {
        QString typed;
        QString message;  // empty: accepted
    } cases[] = {
        {" 1234567 ", "Minimum 8 Characters"},
        {"12345678", ""},
        {"a b c de", ""},
        {QString(24, 'x'), ""},
        {QString(25, 'x'), NewPasswordProblem(QString(25, 'x'))},
        {QStringLiteral("пароль-12345"), NewPasswordProblem(QStringLiteral("пароль-12345"))},
    };
    for (const auto& c : cases) {
        writeSettings("teacher01");
        dialogs->asked.clear();
        fpwdlog* w = open();
        change(w, c.typed);
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages(), QStringList{"Password Changed Successfully"}) << c.typed.toStdString();
            EXPECT_EQ(storedPassword(), c.typed.trimmed().toLatin1().leftJustified(24, ' '));
            EXPECT_TRUE(inDisplayState(w));
        } else {
            EXPECT_FALSE(c.message.isEmpty());
            EXPECT_EQ(messages(), QStringList{c.message}) << c.typed.toStdString();
            EXPECT_TRUE(changedOffsets().isEmpty()) << c.typed.toStdString();
            EXPECT_TRUE(inEntryState(w));
        }
        Forms::unload(w);
        processEvents();
    }
}

TEST_F(PwdLogTest, AMissingSettingsFileIsReportedByBothMenusAndNotMade) {
    fpwdlog* w = open();
    w->mnupwd->trigger();
    EXPECT_EQ(messages(), QStringList{kNotFoundShow});
    EXPECT_TRUE(w->txtspwd->text().isEmpty());

    dialogs->asked.clear();
    change(w, "Class-Room9");
    EXPECT_EQ(messages(), QStringList{kNotFoundChange});
    EXPECT_TRUE(inEntryState(w));
    EXPECT_FALSE(settingsExist());
}

// A settings file cut before the suite's password: ShowPassword says it is damaged and how to
// mend it; ResetPassword mends it, protection on, the bytes the file held kept.
TEST_F(PwdLogTest, ASettingsFileCutBeforeThePasswordIsSaidDamagedAndResetPasswordMendsIt) {
    for (int size : {300, kRec78, kRec78 + 180, kRec78 + 200}) {
        SCOPED_TRACE(size);
        writeSettings("teacher01");
        const QByteArray cut = fileBytes(kSettingsFile).left(size);
        writeSettingsFile(cut);
        dialogs->asked.clear();
        fpwdlog* w = open();
        w->mnupwd->trigger();
        // Said in the utility's own words: the mend is its own ResetPassword, not "run tornquil".
        const QString path = QString::fromLatin1(kSettingsFile);
        if (size < kPasswordAt + 24) {
            EXPECT_EQ(messages(), QStringList{CutSettingsMessage(path, std::max(0, size - kRec78), MendFrom::Tornquil)});
            EXPECT_TRUE(w->txtspwd->text().isEmpty());
        } else {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].contains("ends inside its password record, after the password")) << messages()[0].toStdString();
            EXPECT_EQ(w->txtspwd->text(), "teacher01");
        }
        for (const QString& said : messages()) {
            EXPECT_FALSE(said.contains("run tornquil")) << said.toStdString();
            EXPECT_TRUE(said.contains("set a new password with ResetPassword")) << said.toStdString();
        }
        EXPECT_EQ(fileBytes(kSettingsFile), cut);

        dialogs->asked.clear();
        change(w, "Class-Room9");
        EXPECT_EQ(messages(), QStringList{"Password Changed Successfully"});
        const QByteArray after = fileBytes(kSettingsFile);
        EXPECT_EQ(after.size(), 78 * 300);
        EXPECT_EQ(storedPassword(), "Class-Room9             ");
        EXPECT_EQ(after.mid(kRec78 + 274, 1), "1") << "the mend turned protection off";
        EXPECT_EQ(after.left(std::min(size, kPasswordAt)), cut.left(std::min(size, kPasswordAt)));
        const ProtectionState st = ReadProtectionState();
        EXPECT_TRUE(st.recordRead && st.on && !st.unreadable);
        Forms::unload(w);
        processEvents();
    }
}

// A protection flag that is neither "1" nor "0" (a stray write, a zero byte a faulty write
// leaves) is damage: ShowPassword says so and still shows the password the record holds;
// ResetPassword turns protection on with the new password, so the suite never stays open.
TEST_F(PwdLogTest, AProtectionFlagNeitherOnNorOffIsSaidDamagedAndResetPasswordTurnsProtectionOn) {
    for (const char flag : {'X', '\0', '\xE9'}) {
        SCOPED_TRACE(int(flag));
        writeSettings("teacher01", flag);
        dialogs->asked.clear();
        fpwdlog* w = open();
        w->mnupwd->trigger();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains("is damaged: the protection setting of its password record is neither on"))
            << messages()[0].toStdString();
        EXPECT_TRUE(messages()[0].contains("set a new password with ResetPassword")) << messages()[0].toStdString();
        EXPECT_FALSE(messages()[0].contains("run tornquil")) << messages()[0].toStdString();
        EXPECT_EQ(w->txtspwd->text(), "teacher01");
        EXPECT_TRUE(changedOffsets().isEmpty());

        dialogs->asked.clear();
        change(w, "Class-Room9");
        EXPECT_EQ(messages(), QStringList{"Password Changed Successfully"});
        EXPECT_EQ(storedPassword(), "Class-Room9             ");
        EXPECT_EQ(fileBytes(kSettingsFile).mid(kFlagAt, 1), "1") << "the reset left the damaged flag";
        const ProtectionState st = ReadProtectionState();
        EXPECT_TRUE(st.recordRead && st.on && !st.unreadable) << st.error.toStdString();
        Forms::unload(w);
        processEvents();
    }
}

// A record 78 overwritten in place (zeros, stray bytes) is damage here as in the suite:
// ShowPassword says so, and ResetPassword mends it: its number back, protection on, the new
// password in, every other record as it was.
TEST_F(PwdLogTest, ARecord78WithoutItsNumberIsSaidDamagedAndResetPasswordMendsItProtected) {
    QByteArray stray(300, '\0');
    for (int i = 0; i < stray.size(); ++i) stray[i] = char((i * 31 + 17) & 0xFF);
    stray[274] = '0';
    const struct {
        const char* name;
        QByteArray record;
    } rows[] = {{"zeros", QByteArray(300, '\0')}, {"stray bytes", stray}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeSettings("teacher01");
        QByteArray all = fileBytes(kSettingsFile);
        all.replace(kRec78, 300, r.record);
        writeSettingsFile(all);
        dialogs->asked.clear();
        fpwdlog* w = open();
        w->mnupwd->trigger();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains("does not hold its own number")) << messages()[0].toStdString();
        EXPECT_TRUE(w->txtspwd->text().isEmpty());
        EXPECT_EQ(fileBytes(kSettingsFile), all);

        dialogs->asked.clear();
        change(w, "Class-Room9");
        EXPECT_EQ(messages(), QStringList{"Password Changed Successfully"});
        const QByteArray after = fileBytes(kSettingsFile);
        EXPECT_EQ(after.mid(kRec78, 2), QByteArray("\x4e\x00", 2));
        EXPECT_EQ(storedPassword(), "Class-Room9             ");
        EXPECT_EQ(after.mid(kRec78 + 274, 1), "1") << "the mend turned protection off";
        EXPECT_EQ(after.left(kRec78), all.left(kRec78));
        EXPECT_EQ(after.mid(kRec78 + 300), all.mid(kRec78 + 300));
        const ProtectionState st = ReadProtectionState();
        EXPECT_TRUE(st.recordRead && st.on && !st.unreadable) << st.error.toStdString();
        Forms::unload(w);
        processEvents();
    }
}

TEST_F(PwdLogTest, EnterChangesANewPasswordAsChangeDoesAndEndsTheProgramOnlyInTheDisplayState) {
    writeSettings("teacher01");
    fpwdlog* w = open();
    w->mnurp->trigger();
    QTest::keyClicks(w->txtpassw, "short");
    QTest::keyClick(w->txtpassw, Qt::Key_Return);
    processEvents();
    EXPECT_EQ(endedWith, -1000);
    EXPECT_EQ(messages(), QStringList{"Minimum 8 Characters"});
    EXPECT_TRUE(inEntryState(w));

    change(w, "Class-Room9");
    QTest::keyClick(w->txtspwd, Qt::Key_Return);
    EXPECT_EQ(endedWith, 0);
}

TEST_F(PwdLogTest, CancelAndExitCloseTheWindow) {
    for (int how = 0; how < 2; ++how) {
        fpwdlog* w = open();
        if (how == 0) w->cmdcancel->click();
        else w->mnuexit->trigger();
        processEvents();
        EXPECT_EQ(Forms::find<fpwdlog>(), nullptr) << how;
        EXPECT_EQ(endedWith, -1000);
    }
}

// Each button answers its own letter, in both states: Alt+C is Change while it shows and nothing
// once it is gone, Alt+A is Cancel; Esc is Cancel too. Cancel leaves the stored password as it was.
TEST_F(PwdLogTest, EachButtonAnswersItsOwnLetterAndEscCancels) {
    enum Outcome { Changed, Closed, Nothing };
    const struct {
        const char* what;
        bool resetting;  // &ResetPassword chosen and a new password typed
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
    } cases[] = {
        {"Alt+C while Change shows", true, Qt::Key_C, Qt::AltModifier, Changed},
        {"Alt+A while Change shows", true, Qt::Key_A, Qt::AltModifier, Closed},
        {"Esc while Change shows", true, Qt::Key_Escape, Qt::NoModifier, Closed},
        {"Alt+A with the password shown", false, Qt::Key_A, Qt::AltModifier, Closed},
        {"Esc with the password shown", false, Qt::Key_Escape, Qt::NoModifier, Closed},
        {"Alt+C with Change gone", false, Qt::Key_C, Qt::AltModifier, Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings("teacher01");
        dialogs->asked.clear();
        fpwdlog* w = open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        if (c.resetting) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), w->txtpassw);
            QTest::keyClicks(w->txtpassw, "Class-Room9");
        }
        // No two buttons that show together share a letter.
        QList<QKeySequence> letters;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(w)) continue;
            const QKeySequence letter = QKeySequence::mnemonic(b->text());
            EXPECT_FALSE(letter.isEmpty()) << b->objectName().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << b->text().toStdString();
            letters << letter;
        }
        QPointer<fpwdlog> alive(w);
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        switch (c.outcome) {
        case Changed:
            // A button's letter presses it as a short click, which comes a moment later.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !messages().isEmpty(); }));
            EXPECT_EQ(messages(), QStringList{"Password Changed Successfully"});
            EXPECT_EQ(storedPassword(), QByteArray("Class-Room9").leftJustified(24, ' '));
            EXPECT_TRUE(alive && inDisplayState(w));
            break;
        case Closed:
            EXPECT_TRUE(QTest::qWaitFor([&] { return Forms::find<fpwdlog>() == nullptr; }));
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_EQ(storedPassword(), QByteArray("teacher01").leftJustified(24, ' '));
            EXPECT_EQ(endedWith, -1000);
            break;
        case Nothing:
            // No button went down for the letter: nothing is pressed a moment later.
            for (QPushButton* b : w->findChildren<QPushButton*>()) EXPECT_FALSE(b->isDown()) << b->objectName().toStdString();
            processEvents();
            EXPECT_TRUE(alive && inDisplayState(w));
            EXPECT_TRUE(messages().isEmpty());
            break;
        }
        if (alive) Forms::unload(w);
        processEvents();
    }
}
