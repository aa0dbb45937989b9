/*
 * Drives the password window through its buttons and keys, and checks what it says, which window
 * follows and which bytes of the settings file change. Typically a test writes a settings file
 * with a chosen password and flag, opens the window from the start screen, types, presses, and
 * then compares the recorded messages and the file with what it expects. Tests of damaged files
 * cut or overwrite the file between writing it and opening the start screen. Where a loop opens
 * the window afresh, the old one is gone first, so log(), home() and splash() can't find a window
 * from the row before.
 */
#include "shell/mshell.h"
#include "shellfixture.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "immutablefile.h"
#include "othercopy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iostream>

#include <QMdiSubWindow>
#include <algorithm>
#include <sys/stat.h>

using namespace plat;

namespace {
// Byte offset of record 78: records are 300 bytes and count from 1, so 77 of them lie before it
// and it starts at 77 * 300 = 23100. Offsets inside the record are added to this: the password
// field at 172 to 195, the protection flag at 274, which is byte 23374 of the file.
constexpr int kRec78 = 77 * 300;
}

// Adds to the shell fixture only a reader for the password field, so tests can compare what is on
// disk and not what the window believes it stored.
class PasswordTest : public ShellUiTest {
protected:
    // Gives the 24 bytes raw, padding included, so an expected value has to be filled out with
    // blanks to 24. On a file that ends early mid() gives fewer bytes, or none, and the comparison
    // fails without reading past the end.
    QByteArray storedPassword() const { return fileBytes(kSettings).mid(kRec78 + 172, 24); }
};

TEST_F(PasswordTest, WindowHasItsSizeCaptionAndDesignPositions) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const TwipsRect r = LayoutPasswordWindow(sm, screen).window;
    // The top needs no rounding: (11508 - 2880) / 2 = 4314.
    EXPECT_EQ(r, (TwipsRect{4600, 4314, 6144, 2880}));  // (15345 - 6144) / 2 = 4600.5 to the even neighbour

    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The layout's rectangle is that of the MDI frame, caption and borders included, not of the
    // form inside it; that is why the geometry is read from the parent.
    EXPECT_EQ(sub->geometry(), toPixels(r));
    EXPECT_EQ(sub->windowTitle(), "PASSWORD");
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowTitleHint);
    // The window has no close, minimise or maximise button, so the ways out are its own buttons
    // and keys.
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(sub->isMaximized());
    // Positions in twips as designed. Only the top left corners are compared, so the rectangles
    // built from them below have no width or height.
    const struct { const char* name; int left, top; } design[] = {
        {"lblLabels(1)", 105, 105}, {"txtpassw", 1890, 105}, {"lblLabels(0)", 105, 525}, {"txtnpwd", 1890, 525},
        {"cmdupwd", 840, 1050}, {"cmdok", 1785, 1050}, {"cmdcancel", 2730, 1050}};
    for (const auto& d : design) {
        auto* c = w->findChild<QWidget*>(d.name);
        ASSERT_NE(c, nullptr) << d.name;
        EXPECT_EQ(c->geometry().topLeft(), toPixels(TwipsRect{d.left, d.top, 0, 0}).topLeft()) << d.name;
    }
    EXPECT_EQ(w->txtpassw->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->txtnpwd->echoMode(), QLineEdit::Password);
    // The new-password box and its label, lblLabels(0), stay hidden until a change is begun;
    // ChangeStoresTheNewPasswordAndTheNextLogInNeedsIt checks that the first press of Change
    // brings them up.
    EXPECT_TRUE(w->txtnpwd->isHidden());
    EXPECT_TRUE(w->lblLabels[0]->isHidden());
    EXPECT_TRUE(w->cmdok->isDefault());
    EXPECT_EQ(w->cmdupwd->text(), "&Change");
}

TEST_F(PasswordTest, WindowFitsInsideItsFrameSoTheFrameShowsAllRound) {
    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Lets the pending layout and resize events run first, as the form's geometry inside the frame
    // is not settled before that.
    processEvents();
    // The outer size is the window's size; the caption bar and borders take their room from it.
    EXPECT_TRUE(sub->contentsRect().contains(w->geometry())) << "frame content " << sub->contentsRect().width() << "x"
                                                             << sub->contentsRect().height() << ", window "
                                                             << w->width() << "x" << w->height();
}

TEST_F(PasswordTest, WrongPasswordIsRefusedAndNothingIsWrittenOrShown) {
    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    // Near misses of "secret": another word, the same letters in capitals, one letter short, and
    // nothing at all. The match has to be exact in case and length, and an empty box must not
    // count as a match.
    for (const QString typed : {"wrong", "SECRET", "secre", ""}) {
        dialogs->asked.clear();
        type(w->txtpassw, typed);
        w->cmdok->click();
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{"Invalid Password, try again."}) << typed.toStdString();
        // A refusal empties the box but keeps the same window open, so the next try starts from
        // nothing.
        EXPECT_TRUE(w->txtpassw->text().isEmpty());
        EXPECT_EQ(log(), w);
    }
    EXPECT_EQ(home(), nullptr);
    EXPECT_TRUE(changedOffsets().isEmpty());
    EXPECT_TRUE(popup->shown.isEmpty());
    // The stored password is never typed in this test, so if it appeared in the report it could
    // only have come from the settings file.
    EXPECT_FALSE(fileBytes(kReport).contains("secret"));
}

TEST_F(PasswordTest, RightPasswordTypedWithBlanksAroundItOpensHome) {
    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    // The blanks around the typed text are dropped before the comparison;
    // ChangeStoresTheNewPasswordAndTheNextLogInNeedsIt shows the same for a new password, so both
    // sides are trimmed alike.
    type(w->txtpassw, "  secret  ");
    w->cmdok->click();
    processEvents();
    EXPECT_EQ(log(), nullptr);
    EXPECT_NE(home(), nullptr);
    EXPECT_TRUE(dialogs->asked.empty());
    // A plain log-in only reads: not one byte of the settings file may differ afterwards.
    EXPECT_TRUE(changedOffsets().isEmpty());
}

TEST_F(PasswordTest, EnterIsOkAndEscIsCancel) {
    writeSettings("secret", '1');
    f10011sta* s = start();
    f10012log* w = openLog(s, PasswordMode::LogIn);
    QTest::keyClicks(w->txtpassw, "secret");
    // The key goes to the edit box, not to a button, so this passes only if Enter travels from the
    // box to the default button.
    QTest::keyClick(w->txtpassw, Qt::Key_Return);
    processEvents();
    EXPECT_NE(home(), nullptr);
    EXPECT_EQ(log(), nullptr);

    w = openLog(s, PasswordMode::LogIn);
    QTest::keyClicks(w->txtpassw, "secret");
    // The right password is already in the box here, so Escape has to close the window with a
    // valid entry waiting, and still write nothing.
    QTest::keyClick(w->txtpassw, Qt::Key_Escape);
    processEvents();
    EXPECT_EQ(log(), nullptr);
    EXPECT_TRUE(changedOffsets().isEmpty());
}

// Change and Cancel answer letters of their own, before and during a change: Alt+C is Change,
// Alt+A is Cancel, and no two buttons that show together share a letter.
TEST_F(PasswordTest, ChangeAndCancelAnswerLettersOfTheirOwn) {
    const struct {
        const char* what;
        bool changing;  // Change pressed once: the new-password box shows
        Qt::Key key;
        bool closes;
    } cases[] = {
        {"Alt+A at log-in", false, Qt::Key_A, true},
        {"Alt+C at log-in", false, Qt::Key_C, false},
        {"Alt+A with the new-password box up", true, Qt::Key_A, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings("secret", '1');
        f10012log* w = openLog(start(), PasswordMode::LogIn);
        ASSERT_NE(w, nullptr);
        // Qt matches a button's letter only in the active window, so without this wait the Alt key
        // could come too early and press nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        if (c.changing) w->cmdupwd->click();
        QList<QKeySequence> letters;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            // Hidden buttons are left out, since a letter may be shared with a button that isn't
            // showing. OK, for one, is hidden once a change has begun.
            if (!b->isVisibleTo(w)) continue;
            const QKeySequence letter = QKeySequence::mnemonic(b->text());
            EXPECT_FALSE(letters.contains(letter)) << b->text().toStdString();
            letters << letter;
        }
        // The letter must work while the user is typing, so the focus is put in the password box
        // before Alt is pressed.
        w->txtpassw->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        // A button's letter presses it as a short click, which comes a moment later.
        if (c.closes) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return log() == nullptr; }));
        } else {
            // Change leaves the window open and shows the new-password box; that box is the sign
            // that the click has arrived.
            EXPECT_TRUE(QTest::qWaitFor([w] { return !w->txtnpwd->isHidden(); }));
            EXPECT_NE(log(), nullptr);
        }
        EXPECT_TRUE(dialogs->messages().isEmpty());
        EXPECT_TRUE(changedOffsets().isEmpty());
        // After Alt+C the window is still there, and it has to go before the next row writes its
        // settings and opens another.
        if (log()) Forms::unload(log());
        processEvents();
    }
}

// No stored password: protection is never switched on, nor let in through, with an empty box;
// the window asks for a new password first, refuses a blank one, and only then goes on.
TEST_F(PasswordTest, WithNoPasswordStoredTheWindowAsksForANewOneBeforeProtectionGuardsAnything) {
    const QString asked = QStringLiteral("No password is set, and protection needs one: type a new password and press Change.");
    const struct { PasswordMode mode; char flag; bool switchedOn; } cases[] = {
        {PasswordMode::ProtectionOn, '0', true}, {PasswordMode::LogIn, '1', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // A field of 24 blanks means that no password is set. It differs from a field of zero
        // bytes, which the tests further down treat as damage when protection is on.
        writeSettings(QByteArray(24, ' '), c.flag);
        dialogs->asked.clear();
        f10011sta* s = start();
        f10012log* w = openLog(s, c.mode);
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w->txtpassw, Qt::Key_Return);
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{asked});
        // Nothing is written yet, so in the first row the flag is still '0': asking for protection
        // doesn't switch it on before there is a password.
        EXPECT_TRUE(changedOffsets().isEmpty());
        EXPECT_EQ(home(), nullptr);
        ASSERT_EQ(log(), w) << "the window closed on an empty password";
        EXPECT_FALSE(w->txtnpwd->isHidden());
        // The focus has moved to the new-password box. The keys below are sent to whatever holds
        // the focus, so they would land in the wrong place if it had not.
        EXPECT_EQ(QApplication::focusWidget(), w->txtnpwd);

        dialogs->asked.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{"The New Password can't be blank."});
        EXPECT_TRUE(changedOffsets().isEmpty());

        dialogs->asked.clear();
        QTest::keyClicks(QApplication::focusWidget(), "lion");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{"Password Changed successfuly"});
        // The four letters are followed by 20 blanks, which also clears whatever the field held
        // before.
        EXPECT_EQ(storedPassword(), QByteArray("lion").leftJustified(24, ' '));
        // In the first row this byte goes from '0' to '1' together with the password; in the
        // second it was '1' already and stays so.
        EXPECT_EQ(fileBytes(kSettings)[kRec78 + 274], '1');
        EXPECT_EQ(log(), nullptr);
        EXPECT_EQ(home(), nullptr);
        // Only the window opened to switch protection on ends in the splash that says so. The
        // log-in window goes back to the start screen, and neither row opens HOME.
        if (c.switchedOn) {
            ASSERT_NE(splash(), nullptr);
            EXPECT_EQ(splash()->lbl1->text(), "Password Protection On...");
            EXPECT_TRUE(s->mnupp[1]->isChecked());
        }
        Forms::unloadAll();
        processEvents();
    }
}

// A password field zeroed from its start (record number and flag sound) is damage: said at
// Start and at OK, and nobody is let in; zero bytes after a password are padding.
TEST_F(PasswordTest, AZeroedPasswordFieldIsDamageNeverAnOpenDoor) {
    const QString damage = QStringLiteral("The settings file %1 is damaged: the password of its password record (record 78) "
                                          "is zero bytes, so the suite stays protected. To mend it, run tornquil and set a "
                                          "new password with ResetPassword; the settings the file still holds are kept.")
                               .arg(kSettings);
    // The lengths are given because a plain C string would end at its first zero byte. In the
    // third row two blanks and a zero come before "secret", so the field counts as damaged though
    // letters follow. In the last, the blank inside "se cret" belongs to the password, while the
    // zeros and the blank after it are padding.
    const struct { QByteArray field; const char* right; } cases[] = {
        {QByteArray(24, '\0'), nullptr},
        {QByteArray("\0\0  \0 ", 6).leftJustified(24, '\0'), nullptr},
        {QByteArray("  \0secret", 9).leftJustified(24, ' '), nullptr},
        {QByteArray("secret").leftJustified(24, '\0'), "secret"},
        {QByteArray("se cret\0\0 ", 10).leftJustified(24, '\0'), "se cret"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toHex().toStdString());
        writeSettings(c.field, '1');
        const QByteArray before = fileBytes(kSettings);
        dialogs->asked.clear();
        f10011sta* s = start();
        startAndHandOver(s);
        // Start adds the sentence that the password is asked for; OK, further down, gives the
        // damage text without it.
        if (!c.right) EXPECT_EQ(dialogs->messages(), QStringList{damage + QStringLiteral(" The password is asked for.")});
        else EXPECT_TRUE(dialogs->asked.empty()) << dialogs->messages().join(u'|').toStdString();
        f10012log* w = log();
        ASSERT_NE(w, nullptr);
        // An empty entry comes first because it is what a zeroed field would match if zeros were
        // read as no password. "secret" is the word that stands behind the zero byte in the third
        // row.
        for (const char* typed : {"", "secret"}) {
            dialogs->asked.clear();
            type(w->txtpassw, QLatin1String(typed));
            QTest::keyClick(w->txtpassw, Qt::Key_Return);
            processEvents();
            // Only the "secret" row with zero padding gets in here, on its second try. The window
            // closes then, so the loop must stop before it uses w again.
            if (c.right && QLatin1String(typed) == QLatin1String(c.right)) {
                EXPECT_NE(home(), nullptr);
                break;
            }
            EXPECT_EQ(dialogs->messages(), QStringList{c.right ? QStringLiteral("Invalid Password, try again.") : damage}) << typed;
            ASSERT_EQ(home(), nullptr) << typed;
            ASSERT_EQ(log(), w) << typed;
        }
        // For "se cret" both tries above were wrong, "secret" among them, as the inner blank
        // counts. Now the full password, blank included, has to open HOME.
        if (c.right && QLatin1String(c.right) != u"secret") {
            type(w->txtpassw, QLatin1String(c.right));
            QTest::keyClick(w->txtpassw, Qt::Key_Return);
            processEvents();
            EXPECT_NE(home(), nullptr);
        }
        // Neither the refusals nor the log-in may mend or tidy the field: the file stays the same
        // byte for byte.
        EXPECT_EQ(fileBytes(kSettings), before);
        Forms::unloadAll();
        processEvents();
    }
}

// With protection off nothing is asked, so a password field of zeros (a file that never held a
// password) opens nothing and is no damage: the suite starts as it did.
TEST_F(PasswordTest, AZeroedPasswordFieldWithProtectionOffIsNoDamage) {
    writeSettings(QByteArray(24, '\0'), '0');
    const QByteArray before = fileBytes(kSettings);
    f10011sta* s = start();
    startAndHandOver(s);
    // The same 24 zero bytes with the flag at '1' are reported as damage in the test above; here
    // the flag alone makes the difference.
    EXPECT_TRUE(dialogs->asked.empty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_NE(home(), nullptr);
    EXPECT_EQ(fileBytes(kSettings), before);
}

// A settings file cut short: one that ends before record 78's flag is damage, said with its
// name and mend, and taken as protected; the password is asked where the file still holds it.
// One whose missing tail lies past the flag is read as it stands.
TEST_F(PasswordTest, ASettingsFileCutBeforeTheProtectionFlagNeverOpensTheSuiteUnprotected) {
    enum Outcome { NoPasswordToCheck, PasswordChecked, ReadAsItStands };
    // Sizes around the field limits. At kRec78 + 190 the six letters of "secret" are there, but
    // only 18 of the field's 24 bytes, so there is no password to check. At + 196 the field is
    // whole. A file of kRec78 + 274 bytes ends just before the flag, and one of + 275 has it as
    // its last byte.
    const struct { int size; char flag; Outcome outcome; } cases[] = {
        {0, '1', NoPasswordToCheck},           {300, '1', NoPasswordToCheck},
        {kRec78, '1', NoPasswordToCheck},      {kRec78 + 100, '1', NoPasswordToCheck},
        {kRec78 + 190, '1', NoPasswordToCheck}, {kRec78 + 196, '1', PasswordChecked}, {kRec78 + 200, '1', PasswordChecked},
        {kRec78 + 274, '1', PasswordChecked},  {kRec78 + 275, '1', ReadAsItStands},
        {kRec78 + 275, '0', ReadAsItStands}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        writeSettings("secret", c.flag);
        // left() keeps the first c.size bytes, and this copy is what the file must still equal
        // when the row ends.
        const QByteArray cut = fileBytes(kSettings).left(c.size);
        writeSettingsFile(cut);
        dialogs->asked.clear();
        f10011sta* s = start();
        ASSERT_NE(s, nullptr);
        startAndHandOver(s);
        // A file that still holds the password is damaged after it, not before it.
        const QString damage =
            c.outcome == PasswordChecked
                ? QStringLiteral("The settings file %1 is damaged: it ends inside its password record, after the password "
                                 "and before the protection setting, so the suite stays protected. To mend it, run "
                                 "tornquil and set a new password with ResetPassword; the settings the file still holds "
                                 "are kept.")
                      .arg(kSettings)
                : CutSettingsMessage(kSettings, std::clamp(c.size - kRec78, 0, 300));
        // With the flag in place the 25 bytes missing after it don't matter, and Start has nothing
        // to report.
        if (c.outcome == ReadAsItStands) {
            EXPECT_TRUE(dialogs->asked.empty()) << dialogs->messages().join(u'|').toStdString();
        } else {
            // value(0) gives an empty string when there was no message, so a missing report fails
            // the comparison and doesn't index an empty list.
            EXPECT_EQ(dialogs->messages().value(0), damage + QStringLiteral(" The password is asked for."));
            EXPECT_FALSE(s->mnupp[2]->isChecked()) << "a missing flag shown as off";
        }
        // Only the row with a readable '0' goes straight to HOME. A flag that is missing must
        // never be taken for this case.
        if (c.flag == '0') {
            EXPECT_NE(home(), nullptr);
        } else {
            EXPECT_EQ(home(), nullptr) << "the home screen opened with no password";
            f10012log* w = log();
            ASSERT_NE(w, nullptr);
            for (const char* typed : {"", "wrong", "secret"}) {
                dialogs->asked.clear();
                type(w->txtpassw, QLatin1String(typed));
                w->cmdok->click();
                processEvents();
                const bool right = QLatin1String(typed) == u"secret";
                // Where the field is cut, even the right password is answered with the damage
                // text, as there is nothing whole to compare it with.
                if (c.outcome == NoPasswordToCheck) {
                    EXPECT_EQ(dialogs->messages(), QStringList{damage}) << typed;
                    EXPECT_EQ(home(), nullptr) << typed;
                } else if (!right) {
                    EXPECT_EQ(dialogs->messages(), QStringList{"Invalid Password, try again."}) << typed;
                } else {
                    EXPECT_NE(home(), nullptr) << typed;
                }
                // The right password has closed the window, so w must not be touched again.
                if (home()) break;
            }
        }
        EXPECT_EQ(fileBytes(kSettings), cut) << "the log-in wrote into the damaged file";
        Forms::unloadAll();
        processEvents();
    }
}

// Only "1" (on), "0" and a blank (off) are protection flags. Any other byte (a stray write, a
// disk error, the zero byte a faulty write over record 78 leaves) is damage and never off: "On"
// is shown, Start names the file and asks for the password, and only the password opens HOME.
TEST_F(PasswordTest, AProtectionFlagNeitherOnNorOffIsDamageAndAsksForThePassword) {
    // A letter, a zero byte and a byte outside ASCII, which is negative where char is signed. The
    // trace prints them as numbers, since two of them can't be shown as text.
    for (const char flag : {'X', '\0', '\xE9'}) {
        SCOPED_TRACE(int(flag));
        writeSettings("secret", flag);
        const QByteArray all = fileBytes(kSettings);
        dialogs->asked.clear();
        f10011sta* s = start();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->mnupp[2]->isChecked()) << "Off ticked";
        // The record itself is sound here, so a doubtful flag is shown as on. In
        // ARecord78ThatDoesNotHoldItsNumberIsDamageNeverProtectionOff the whole record is in
        // doubt, and neither entry is ticked.
        EXPECT_TRUE(s->mnupp[1]->isChecked());
        startAndHandOver(s);
        EXPECT_EQ(home(), nullptr) << "the home screen opened with no password";
        EXPECT_EQ(dialogs->messages(),
                  QStringList{QStringLiteral("The settings file %1 is damaged: the protection setting of its password record "
                                             "is neither on (\"1\") nor off (\"0\"), so the suite stays protected. To mend it, "
                                             "run tornquil and set a new password with ResetPassword; the settings the file "
                                             "still holds are kept. The password is asked for.")
                                  .arg(kSettings)});
        f10012log* w = log();
        ASSERT_NE(w, nullptr);
        dialogs->asked.clear();
        type(w->txtpassw, QStringLiteral("wrong"));
        w->cmdok->click();
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{"Invalid Password, try again."});
        EXPECT_EQ(home(), nullptr);
        // The password field is intact, so the log-in still works in spite of the damaged flag,
        // and without repairing it: the bytes are compared below.
        type(w->txtpassw, QStringLiteral("secret"));
        w->cmdok->click();
        processEvents();
        EXPECT_NE(home(), nullptr);
        EXPECT_EQ(fileBytes(kSettings), all);
        Forms::unloadAll();
        processEvents();
    }
}

// A settings file of full length whose record 78 was overwritten in place (zeros, or stray
// bytes) holds no protection state: "Off" is not ticked, Start says the file is damaged and
// asks for the password, and no password typed opens the suite; the file is left as it was.
TEST_F(PasswordTest, ARecord78ThatDoesNotHoldItsNumberIsDamageNeverProtectionOff) {
    QByteArray stray(300, '\0');
    // A fixed pattern, so that a failure can be repeated: it starts 17, 48, 79. At the flag's
    // offset it gives 274 * 31 + 17 = 8511, and 8511 & 0xFF = 63, which is neither '0' nor '1' nor
    // a blank.
    for (int i = 0; i < stray.size(); ++i) stray[i] = char((i * 31 + 17) & 0xFF);
    QByteArray strayOff = stray;
    // This row has a proper password and a flag that says off, and only the rest of the record is
    // stray. It would open the suite if the flag were believed before the record's own number was
    // checked.
    strayOff.replace(172, 24, QByteArray("secret").leftJustified(24, ' '));
    strayOff[274] = '0';
    const struct {
        const char* name;
        QByteArray record;
    } rows[] = {{"zeros", QByteArray(300, '\0')}, {"stray bytes", stray}, {"stray bytes, flag off", strayOff}};
    const QString damage = QStringLiteral("The settings file %1 is damaged: its password record (record 78) does not hold its "
                                          "own number, so the suite stays protected.")
                               .arg(kSettings);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The file starts out sound and unprotected, so protection in this test can come only from
        // the overwritten record.
        writeSettings("secret", '0');
        QByteArray all = fileBytes(kSettings);
        // Exactly 300 bytes are replaced by 300, so the file keeps its full length and can't be
        // reported as cut short.
        all.replace(kRec78, 300, r.record);
        writeSettingsFile(all);
        dialogs->asked.clear();
        f10011sta* s = start();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->mnupp[2]->isChecked()) << "Off ticked";
        EXPECT_FALSE(s->mnupp[1]->isChecked());
        startAndHandOver(s);
        EXPECT_EQ(home(), nullptr) << "the home screen opened with no password";
        ASSERT_EQ(dialogs->messages().size(), 1);
        // Only the start and the end of the message are compared; what stands between them is left
        // open.
        EXPECT_TRUE(dialogs->messages()[0].startsWith(damage)) << dialogs->messages()[0].toStdString();
        EXPECT_TRUE(dialogs->messages()[0].endsWith(" The password is asked for."));
        f10012log* w = log();
        ASSERT_NE(w, nullptr);
        for (const char* typed : {"", "secret"}) {
            dialogs->asked.clear();
            type(w->txtpassw, QLatin1String(typed));
            w->cmdok->click();
            processEvents();
            ASSERT_EQ(dialogs->messages().size(), 1) << typed;
            // "secret" is refused even in the row whose field really holds it: when the record's
            // number is wrong, its password isn't used either.
            EXPECT_TRUE(dialogs->messages()[0].startsWith(damage)) << typed;
            EXPECT_EQ(home(), nullptr) << typed;
        }
        EXPECT_EQ(fileBytes(kSettings), all);
        Forms::unloadAll();
        processEvents();
    }
}

// Where the password can be read, it can be changed; the flag the file lacked is written as on.
TEST_F(PasswordTest, APasswordChangedInAFileCutBeforeTheFlagKeepsProtectionOn) {
    writeSettings("", '1');
    // The cut leaves the password field whole, with four bytes after it, and loses the flag. The
    // field is blank, so no old password has to be typed below.
    const QByteArray cut = fileBytes(kSettings).left(kRec78 + 200);
    writeSettingsFile(cut);
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    ASSERT_NE(w, nullptr);
    w->cmdupwd->click();
    type(w->txtnpwd, "lion");
    w->cmdupwd->click();
    processEvents();
    EXPECT_TRUE(dialogs->messages().contains("Password Changed successfuly")) << dialogs->messages().join(u'|').toStdString();
    // The write brings the file back to its full 78 records.
    EXPECT_EQ(fileBytes(kSettings).size(), 78 * 300);
    EXPECT_EQ(storedPassword(), QByteArray("lion").leftJustified(24, ' '));
    // mid() gives an empty result if the file is still short, where indexing the byte would read
    // past its end.
    EXPECT_EQ(fileBytes(kSettings).mid(kRec78 + 274, 1), "1");
    // cut.size() - 30 is kRec78 + 170, two bytes before the password field, so this covers
    // everything ahead of what the change may write.
    EXPECT_EQ(fileBytes(kSettings).left(cut.size() - 30), cut.left(cut.size() - 30));
    // The state is read back through the suite's own reader too: the record must be readable again
    // and protection on.
    const ProtectionState st = ReadProtectionState();
    EXPECT_TRUE(st.recordRead && st.on);
}

TEST_F(PasswordTest, SwitchingProtectionChangesOnlyTheFlagByte) {
    const struct { char from; PasswordMode mode; char to; const char* message; } cases[] = {
        {'1', PasswordMode::ProtectionOff, '0', "Password Protection Off..."},
        {'0', PasswordMode::ProtectionOn, '1', "Password Protection On..."}};
    for (const auto& c : cases) {
        writeSettings("secret", c.from);
        f10011sta* s = start();
        f10012log* w = openLog(s, c.mode);
        ASSERT_EQ(w->mode(), c.mode);
        type(w->txtpassw, "secret");
        w->cmdok->click();
        processEvents();
        // One byte differs in the whole file, so neither the password nor a neighbouring record
        // was rewritten along with the flag.
        EXPECT_EQ(changedOffsets(), QList<int>{kRec78 + 274});
        EXPECT_EQ(fileBytes(kSettings)[kRec78 + 274], c.to);
        EXPECT_EQ(log(), nullptr);
        ASSERT_NE(splash(), nullptr);
        EXPECT_EQ(splash()->lbl1->text(), c.message);
        EXPECT_EQ(splash()->next(), std::nullopt);
        EXPECT_TRUE(splash()->Timer1->isActive());
        EXPECT_EQ(s->mnupp[1]->isChecked(), c.to == '1');
        // HOME waits for the splash: it is not there while the message shows, and it opens once
        // the splash's timer is fired by hand.
        EXPECT_EQ(home(), nullptr);
        fireSplash();
        EXPECT_NE(home(), nullptr);
        Forms::unloadAll();
        processEvents();
    }
}

// A switch or a change that can't write the flag or the password says why after its own words.
TEST_F(PasswordTest, AFlagOrPasswordThatCantBeWrittenSaysWhy) {
    const QString held = QStringLiteral("%1 is in use by another copy of the suite; try again").arg(kSettings);
    const struct {
        const char* name;
        PasswordMode mode;
        bool change;
        QString said;
    } cases[] = {
        {"protection off", PasswordMode::ProtectionOff, false, "Error:Password File Not Updated: " + held},
        {"password change", PasswordMode::LogIn, true, "Unable to Write New Password: " + held},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("secret", '1');
        f10012log* w = openLog(start(), c.mode);
        ASSERT_NE(w, nullptr);
        dialogs->asked.clear();
        OtherCopyLock other;
        if (c.change) {
            // The first press only shows the new-password box. It is made before the lock is
            // taken, so the one click below that meets the lock is the one that writes.
            QTest::mouseClick(w->cmdupwd, Qt::LeftButton);
            type(w->txtpassw, "secret");
            type(w->txtnpwd, "lion");
        } else {
            type(w->txtpassw, "secret");
        }
        ASSERT_TRUE(other.lock(host(kSettings)));
        // The changed wait is set only around that click and put back straight after it, so the
        // second half of the row doesn't run with it.
        setLockWait(30);
        QTest::mouseClick(c.change ? w->cmdupwd : w->cmdok, Qt::LeftButton);
        processEvents();
        setLockWait(-1);
        other.unlock();
        EXPECT_TRUE(dialogs->messages().contains(c.said)) << dialogs->messages().join(u'|').toStdString();
        // A write that is refused must leave no part behind, neither in the password nor in the
        // flag.
        EXPECT_TRUE(changedOffsets().isEmpty());
        Forms::unloadAll();
        processEvents();

        // Free again: written, under the lock.
        w = openLog(start(), c.mode);
        ASSERT_NE(w, nullptr);
        // The file has not been written anew, so this half also shows that the old password still
        // holds after the failed try.
        if (c.change) {
            QTest::mouseClick(w->cmdupwd, Qt::LeftButton);
            type(w->txtnpwd, "lion");
        }
        type(w->txtpassw, "secret");
        QTest::mouseClick(c.change ? w->cmdupwd : w->cmdok, Qt::LeftButton);
        processEvents();
        EXPECT_FALSE(changedOffsets().isEmpty());
        Forms::unloadAll();
        processEvents();
    }
}

TEST_F(PasswordTest, ChangeStoresTheNewPasswordAndTheNextLogInNeedsIt) {
    writeSettings("secret", '1');
    f10011sta* s = start();
    f10012log* w = openLog(s, PasswordMode::LogIn);
    w->cmdupwd->click();
    // The first press turns a log-in window into one that ends with protection on, and hides OK,
    // so Change is the button that finishes the job.
    EXPECT_EQ(w->mode(), PasswordMode::ProtectionOn);
    EXPECT_FALSE(w->txtnpwd->isHidden());
    EXPECT_FALSE(w->lblLabels[0]->isHidden());
    EXPECT_TRUE(w->cmdok->isHidden());
    EXPECT_TRUE(changedOffsets().isEmpty());
    type(w->txtpassw, "secret");
    // Stored without the blanks around it, as six letters and 18 blanks.
    type(w->txtnpwd, "  Tiger7  ");
    w->cmdupwd->click();
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"Password Changed successfuly"});
    EXPECT_EQ(log(), nullptr);
    EXPECT_EQ(storedPassword(), QByteArray("Tiger7").leftJustified(24, ' '));
    // Each changed byte must lie inside the password field, offsets 172 to 195 of the record. The
    // flag was '1' already, so writing it again would not show up here.
    for (int off : changedOffsets()) EXPECT_TRUE(off >= kRec78 + 172 && off < kRec78 + 196) << off;
    EXPECT_EQ(home(), nullptr);  // back at the start screen

    // A new window from the same start screen has to use the new password at once: the old one is
    // refused, and the new one, typed without its blanks, opens HOME.
    w = openLog(s, PasswordMode::LogIn);
    type(w->txtpassw, "secret");
    w->cmdok->click();
    EXPECT_EQ(dialogs->messages().last(), "Invalid Password, try again.");
    type(w->txtpassw, "Tiger7");
    w->cmdok->click();
    processEvents();
    EXPECT_NE(home(), nullptr);
}

TEST_F(PasswordTest, ChangeWithAWrongOldPasswordWritesNothing) {
    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    w->cmdupwd->click();
    // Wrong only in its capital letter. The new password is fine, so the refusal can come only
    // from the old one.
    type(w->txtpassw, "Secret");
    type(w->txtnpwd, "other");
    w->cmdupwd->click();
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"Invalid Password, try again"});
    EXPECT_TRUE(changedOffsets().isEmpty());
    EXPECT_EQ(log(), w);
    // The window stays in the middle of the change, with the new-password box showing, and only
    // the old password has to be typed again.
    EXPECT_FALSE(w->txtnpwd->isHidden());
    EXPECT_EQ(w->mode(), PasswordMode::ProtectionOn);
    EXPECT_TRUE(w->txtpassw->text().isEmpty());
}

TEST_F(PasswordTest, NewPasswordThatCannotBeStoredAsTypedIsRefused) {
    // Nothing, only blanks, one character over the 24 of the field, well over it, and a Cyrillic
    // word. That word has six letters, so it is refused for its characters and not for its length.
    const QString refused[] = {"", "    ", QString(25, 'a'), QString(30, 'b'), QStringLiteral("пароль")};
    for (const QString& pw : refused) EXPECT_FALSE(NewPasswordProblem(pw).isEmpty()) << pw.toStdString();
    // The limits from the other side: exactly 24 characters fit, accented letters can be stored,
    // and a blank inside is allowed.
    for (const QString& pw : {QString(24, 'c'), QStringLiteral(" pässwörd "), QStringLiteral("a b")})
        EXPECT_TRUE(NewPasswordProblem(pw).isEmpty()) << pw.toStdString();

    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    w->cmdupwd->click();
    for (const QString& pw : refused) {
        dialogs->asked.clear();
        // The old password is right in every round, so the new one is the only reason left for a
        // refusal.
        type(w->txtpassw, "secret");
        w->txtnpwd->setText(pw);
        w->cmdupwd->click();
        processEvents();
        ASSERT_EQ(dialogs->messages().size(), 1);
        // The window must show the text that NewPasswordProblem gives, so the rule and its wording
        // live in one place.
        EXPECT_EQ(dialogs->messages().first(), NewPasswordProblem(pw));
        EXPECT_EQ(log(), w);
        EXPECT_TRUE(w->txtnpwd->text().isEmpty());
    }
    EXPECT_TRUE(changedOffsets().isEmpty());
}

TEST_F(PasswordTest, ChangeInTheWindowOpenedByOnAsksForTheNewPasswordThenSwitchesOn) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    f10012log* w = openLog(s, PasswordMode::ProtectionOn);
    type(w->txtpassw, "secret");
    w->cmdupwd->click();  // the new-password box was hidden: nothing is stored yet
    EXPECT_TRUE(changedOffsets().isEmpty());
    EXPECT_FALSE(w->txtnpwd->isHidden());
    type(w->txtpassw, "secret");
    type(w->txtnpwd, "lion");
    w->cmdupwd->click();
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"Password Changed successfuly"});
    EXPECT_EQ(storedPassword(), QByteArray("lion").leftJustified(24, ' '));
    // One press writes both the password and the flag, which was '0' when the window opened.
    EXPECT_EQ(fileBytes(kSettings)[kRec78 + 274], '1');
    EXPECT_TRUE(s->mnupp[1]->isChecked());
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(splash()->lbl1->text(), "Password Protection On...");
    EXPECT_EQ(log(), nullptr);
}

TEST_F(PasswordTest, ChangeInModeThreeDoesNothing) {
    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::ProtectionOff);
    type(w->txtpassw, "secret");
    w->cmdupwd->click();
    // In this mode Change is ignored even with the right password typed: no box appears, the mode
    // stays, and no message is shown.
    EXPECT_TRUE(w->txtnpwd->isHidden());
    EXPECT_EQ(w->mode(), PasswordMode::ProtectionOff);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(PasswordTest, MissingSettingsFileIsReportedAndNothingIsMade) {
    writeSettings("secret", '1');
    f10012log* w = openLog(start(), PasswordMode::LogIn);
    // The file goes after the window has opened, so OK and Change have to look for it again when
    // pressed and can't rely on what was read earlier.
    QFile::remove(host(kSettings));
    type(w->txtpassw, "secret");
    w->cmdok->click();
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"Master File Not Found"});
    EXPECT_EQ(log(), w);
    w->cmdupwd->click();
    type(w->txtpassw, "secret");
    type(w->txtnpwd, "new");
    w->cmdupwd->click();
    EXPECT_EQ(popup->shown, QStringList{"Master Password File Not Found"});
    // The failed change must not create a settings file that holds nothing but a password.
    EXPECT_FALSE(settingsExist());
}

// OK and Change stop alike where the settings can't be had, each in its own words and way (OK in
// a box, Change in the pop-up): a data folder never prepared says where it was looked for and
// what prepares it after either's words, and a file there that can't be opened is said to be
// unreadable, never missing. Nothing is made.
TEST_F(PasswordTest, OkAndChangeSayWhatStopsThemWhenTheSettingsCantBeHad) {
    const QString cantRead = QStringLiteral("The settings file %1 can't be read.").arg(kSettings);
    // The pop-up names paths on the drives as Windows does.
    const QString prepare = "\n\nThe suite's data was looked for in ";
    const QString data = QDir::toNativeSeparators(host("C:\\quenbar"));
    const struct { const char* name; bool unprepared; QString ok, change; } rows[] = {
        {"data folder never prepared", true, "Master File Not Found" + prepare + data,
         "Master Password File Not Found" + prepare + "C:\\quenbar"},
        {"a folder in the file's place", false, cantRead, cantRead},
    };
    // Keys go to whichever widget holds the focus, so the test also follows the focus order a user
    // at the keyboard would meet. Events are run after each key, so that the next one finds the
    // focus already moved.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        processEvents();
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeSettings("secret", '1');
        f10012log* w = openLog(start(), PasswordMode::LogIn);
        ASSERT_NE(w, nullptr);
        // Done only once the window is open. In the second row a folder takes the file's name, so
        // the path exists but can't be opened as a file.
        if (r.unprepared) QDir(host("C:\\quenbar")).removeRecursively();
        else ASSERT_TRUE(QFile::remove(host(kSettings)) && QDir().mkdir(host(kSettings)));
        dialogs->asked.clear();
        popup->shown.clear();

        QTest::keyClicks(QApplication::focusWidget(), "secret");
        key(Qt::Key_Return);
        ASSERT_EQ(dialogs->messages().size(), 1);
        // Only the opening words are compared, as in the first row the message goes on after the
        // folder's name.
        EXPECT_TRUE(dialogs->messages()[0].startsWith(r.ok)) << dialogs->messages()[0].toStdString();
        EXPECT_EQ(log(), w);
        EXPECT_EQ(home(), nullptr);

        key(Qt::Key_Tab);  // past the hidden new-password box to "&Change"
        ASSERT_EQ(QApplication::focusWidget(), w->cmdupwd);
        key(Qt::Key_Space);  // the first step: the new-password box
        ASSERT_FALSE(w->txtnpwd->isHidden());
        // After the first press typing begins again at the old password, and Tab leads from there
        // to the new one.
        QTest::keyClicks(QApplication::focusWidget(), "secret");
        key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "lion");
        key(Qt::Key_Return);  // Enter in the new password's box changes it
        ASSERT_EQ(popup->shown.size(), 1);
        EXPECT_TRUE(popup->shown[0].startsWith(r.change)) << popup->shown[0].toStdString();
        EXPECT_EQ(log(), w);
        // isFile() and not exists(), because in the second row the folder made above still stands
        // at this path.
        EXPECT_FALSE(QFileInfo(host(kSettings)).isFile());

        // Frees the name, so that a settings file can be written there again.
        if (!r.unprepared) QDir().rmdir(host(kSettings));
        Forms::unloadAll();
        processEvents();
    }
}

// A settings file with protection on that can be read but not written (immutable, as `chattr +i`
// makes it) still asks for the password; one that is there but can't be read at all (a link
// out of its drive, a folder or a named pipe in its place) says so and asks too: never the home
// screen without the password, and nothing waits on the pipe.
TEST_F(PasswordTest, ASettingsFileThatCantBeWrittenOrReadStillAsksForThePassword) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString settings = host(kSettings);  // once a link leads out, the path is refused
    enum Kind { Immutable, LinkOut, Folder, Pipe };
    const QString cantRead = QStringLiteral("The settings file %1 can't be read. The password is asked for.").arg(kSettings);
    const struct { const char* name; Kind kind; QString message; } rows[] = {
        {"immutable", Immutable, {}},
        {"link out of the drive", LinkOut, cantRead},
        {"a folder in its place", Folder, cantRead},
        {"a named pipe in its place", Pipe, cantRead},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const bool immutable = r.kind == Immutable;
        writeSettings("secret", '1');
        const QByteArray before = fileBytes(kSettings);
        // Holds the immutable mark for one round. It belongs to the loop body, so it is also
        // released when the row is skipped.
        std::unique_ptr<ImmutableFile> lock;
        if (immutable) {
            lock = std::make_unique<ImmutableFile>(settings);
            if (!lock->on()) {
                std::cout << "this file system can't make a file immutable: row skipped\n";
                continue;
            }
        } else {
            // The real file is moved aside and not deleted, so it can be put back and compared at
            // the end of the row.
            ASSERT_TRUE(QFile::rename(settings, outside.filePath("settings.dat")));
            if (r.kind == LinkOut) {
                ASSERT_TRUE(QFile::link(outside.filePath("settings.dat"), settings));
            } else if (r.kind == Folder) {
                ASSERT_TRUE(QDir().mkdir(settings));
            } else {
                // Opening a pipe for reading normally blocks until something writes to it. Nothing
                // does here, so code that simply opened the path would hang the test.
                ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0644), 0);
            }
        }
        dialogs->asked.clear();
        f10012log* w = openLog(start(), PasswordMode::LogIn);
        // The immutable file can be read in full, so it gives no message; the other three rows are
        // reported before the password is asked for.
        EXPECT_EQ(dialogs->messages(), r.message.isEmpty() ? QStringList() : QStringList{r.message});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->mode(), PasswordMode::LogIn);
        EXPECT_EQ(home(), nullptr);
        type(w->txtpassw, "secret");
        w->cmdok->click();
        processEvents();
        // The password that reads is the way in; a file that can't be read lets no one in.
        EXPECT_EQ(home() != nullptr, immutable);
        // The mark has to come off before the next row writes its settings to the same path.
        lock.reset();
        if (!immutable) {
            if (r.kind == Folder) QDir().rmdir(settings);
            else QFile::remove(settings);
            ASSERT_TRUE(QFile::rename(outside.filePath("settings.dat"), settings));
        }
        // For the moved file this also shows that nothing was written through the link while it
        // led out of the drive.
        EXPECT_EQ(fileBytes(kSettings), before);
        Forms::unloadAll();
        processEvents();
    }
}
