/*
 * Checks the typed password against the stored one before it lets the user in, switches protection
 * or stores a new password. The constructor builds the controls and Form_Load places them. OK and
 * Change both go through passwordChecked, which reads the settings record again on each press, and
 * then branch on m_mode. askForNewPassword puts the window into its change state, which changing()
 * recognises by the second box being shown. A switched flag leads through handOver to the splash,
 * while a plain log-in opens the home screen directly.
 */
#include "f10012log.h"

#include "f10011sta.h"
#include "f10013hom.h"
#include "f10014sav.h"
#include "mshell.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/minstall.h"
#include "suite/mtrap.h"

#include <QFontMetrics>
#include <QKeyEvent>

using namespace plat;

namespace {
// The captions are white on the window's ground.
QLabel* whiteLabel(QWidget* parent, int index, const QString& caption, QWidget* buddy) {
    QLabel* l = plat::makeLabel(parent, controlName("lblLabels", index), caption, buddy);
    plat::setForeColor(l, 0x00FFFFFF);
    return l;
}

// One font for both captions, as large as lets the longer one fit before the boxes.
void fitCaptions(const std::array<QLabel*, 2>& labels, int room) {
    // Bold is set before anything is measured, because bold text is usually wider and a plain
    // measurement would come out too small.
    QFont f = labels[0]->font();
    f.setBold(true);
    // The loop below takes off half a point until both captions fit or 6 points is reached: from 8
    // it tries 7.5, 7, 6.5 and 6, and keeps 6 even when a caption is still too wide.
    auto fits = [&] {
        // The & marks the shortcut letter and is not drawn, so it is left out of the measured
        // width.
        for (QLabel* l : labels)
            if (QFontMetrics(f).horizontalAdvance(l->text().remove(u'&')) > room) return false;
        return true;
    };
    while (f.pointSizeF() > 6 && !fits()) f.setPointSizeF(f.pointSizeF() - 0.5);
    for (QLabel* l : labels) l->setFont(f);
}

QLineEdit* makeBox(QWidget* parent, const QString& name) {
    QLineEdit* t = plat::textBox(parent, name);
    t->setEchoMode(QLineEdit::Password);
    // The box never hands its text to other programs.
    t->setContextMenuPolicy(Qt::NoContextMenu);
    // The echo mode hides the characters on the screen; these hints ask an input method not to
    // store or predict them.
    t->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return t;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
}

PasswordLayout LayoutPasswordWindow(const ScreenMetrics& sm, const QSizeF& screen) {
    PasswordLayout out;
    // The window follows the screen but the controls keep fixed places: 15360 by 11520 twips gives
    // a window 6144 wide and 2880 high.
    const int height = roundToInt32(screen.height() / 4.0), width = roundToInt32(screen.width() * 2.0 / 5.0);
    out.window = centredIn(QSizeF(sm.Width, sm.Height), width, height);
    constexpr int kTop = 105, kNewTop = 525;
    // Index 0 is the lower row, at 525, and index 1 the upper, at 105. A caption ends at 105 +
    // 1770 = 1875, 15 twips before its box at 1890.
    out.lblLabels = {TwipsRect{105, kNewTop, 1770, 315}, TwipsRect{105, kTop, 1770, 315}};
    out.txtpassw = {1890, kTop, 2640, 315};
    out.txtnpwd = {1890, kNewTop, 2640, 315};
    out.cmdupwd = {840, 1050, 855, 375};
    out.cmdok = {1785, 1050, 855, 375};
    out.cmdcancel = {2730, 1050, 855, 375};
    return out;
}

f10012log::f10012log(AppContext& ctx) : ShellForm(QStringLiteral("f10012log"), QStringLiteral("PASSWORD")), m_ctx(ctx) {
    setBackColor(0x00808000);
    txtpassw = makeBox(client(), QStringLiteral("txtpassw"));
    txtnpwd = makeBox(client(), QStringLiteral("txtnpwd"));
    txtnpwd->hide();
    lblLabels[1] = whiteLabel(client(), 1, QStringLiteral("&Enter Password:"), txtpassw);
    lblLabels[0] = whiteLabel(client(), 0, QStringLiteral("&Enter New Password:"), txtnpwd);
    lblLabels[0]->hide();
    cmdupwd = makeButton(client(), QStringLiteral("cmdupwd"), QStringLiteral("&Change"));
    cmdok = makeButton(client(), QStringLiteral("cmdok"), QStringLiteral("&OK"));
    // Change has Alt+C; Cancel takes its second letter (and Esc).
    cmdcancel = makeButton(client(), QStringLiteral("cmdcancel"), QStringLiteral("C&ancel"));
    cmdok->setDefault(true);
    connect(cmdok, &QPushButton::clicked, this, &f10012log::cmdok_Click);
    connect(cmdupwd, &QPushButton::clicked, this, &f10012log::cmdupwd_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &f10012log::cmdcancel_Click);
    // Each call links one pair, so the four build a single chain. Tab passes over the new-password
    // box while it is hidden.
    setTabOrder(txtpassw, txtnpwd);
    setTabOrder(txtnpwd, cmdupwd);
    setTabOrder(cmdupwd, cmdok);
    setTabOrder(cmdok, cmdcancel);
    setFocusProxy(txtpassw);
    // This comes last because it places the controls created above.
    Form_Load();
}

void f10012log::Form_Load() {
    Trapped("602:03", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const PasswordLayout lay = LayoutPasswordWindow(sm, screenTwips());
        for (int i = 0; i < 2; ++i) placeTwips(lblLabels[i], lay.lblLabels[i]);
        placeTwips(txtpassw, lay.txtpassw);
        placeTwips(txtnpwd, lay.txtnpwd);
        placeTwips(cmdupwd, lay.cmdupwd);
        placeTwips(cmdok, lay.cmdok);
        placeTwips(cmdcancel, lay.cmdcancel);
        // The width of one caption serves for both, since the layout makes them equally wide.
        fitCaptions(lblLabels, toPixels(lay.lblLabels[0]).width());
        setFrame(Frame::FixedSingle);
        setFormRect(lay.window);
        return 0;
    });
}


void f10012log::keyPressEvent(QKeyEvent* e) {
    // Enter presses the default button and Esc the cancel button, as in a dialog.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button comes before the default one, so Enter on Cancel cancels. During a
        // change OK is hidden, and Enter in the old-password box then presses nothing.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && !b->isHidden()) b->click();
        // Enter in "Enter New Password:" changes it, as "&Change" does.
        else if (changing() && focusWidget() == txtnpwd) cmdupwd->click();
        else if (!cmdok->isHidden() && cmdok->isEnabled()) cmdok->click();
        return;
    case Qt::Key_Escape:
        cmdcancel->click();
        return;
    default:
        ShellForm::keyPressEvent(e);
    }
}

// OK and Change stop on the same things; each says so in its own words and its own way.
struct f10012log::StepWords {
    // Chooses how the missing-file message is shown: through say, or through ShowMessage with the
    // caller's record. The wrong-password message goes through say in both cases.
    enum class Said { InABox, InThePopup };
    QString missing;  // the settings file is not there
    QString wrong;    // the typed password is not the stored one
    Said said;
};
const f10012log::StepWords f10012log::kLogInWords{QStringLiteral("Master File Not Found"),
                                                  QStringLiteral("Invalid Password, try again."), StepWords::Said::InABox};
const f10012log::StepWords f10012log::kChangeWords{QStringLiteral("Master Password File Not Found"),
                                                   QStringLiteral("Invalid Password, try again"), StepWords::Said::InThePopup};

// On true, `fi` and `mr` are filled and the caller can go on to write with them. On false the user
// has already been told why, so callers just return and leave the window open.
bool f10012log::passwordChecked(MessageRecord& m, const StepWords& words, FileInfo& fi, MasterRecord& mr) {
    fi.CatalogIndex = 1;
    if (PopFileData(fi) != 0) {
        // A file there that can't be opened (a folder, a pipe in its place) is not a missing one.
        const ProtectionState st = ReadProtectionState();
        m.MessageText = st.unreadable ? st.error : MissingSettingsMessage(words.missing);
        m.Result = words.said == StepWords::Said::InThePopup ? ShowMessage(m) : say(m.MessageText);
        return false;
    }
    if (ReadMasterRecord(fi, mr) != 0) {
        // No password to check a typed one against: say why, and let nobody in.
        m.Result = say(ReadProtectionState().error);
        return false;
    }
    // A wrong password empties the box and puts the cursor back in it for another try; nothing
    // here counts the tries.
    if (!PasswordMatches(mr.AccessPassword(), txtpassw->text())) {
        say(words.wrong);
        txtpassw->clear();
        txtpassw->setFocus();
        return false;
    }
    return true;
}

// `message` is set only on success, for the caller to hand to the splash. On failure the cause has
// been shown here and the caller must not hand over.
bool f10012log::writeProtection(bool on, QString& message) {
    FileInfo fi;
    fi.CatalogIndex = 1;
    PopFileData(fi);
    MasterRecord mr;
    // The record starts blank and gets just the flag, so the write below must name field 1; the
    // password is field 0, as in cmdupwd_Click.
    mr.setProtectionFlag(on ? QStringLiteral("1") : QStringLiteral("0"));
    QString why;
    if (WriteMasterField(fi, mr, 1, &why) != 0) {
        say(trap::withCause(QStringLiteral("Error:Password File Not Updated"), why));
        return false;
    }
    message = on ? QStringLiteral("Password Protection On...") : QStringLiteral("Password Protection Off...");
    // The START screen may not be open. Its check mark is set from a new read of the settings, not
    // from `on`, so it shows what was really stored.
    if (auto* start = Forms::find<f10011sta>()) start->ShowProtectionState(ReadProtectionState());
    return true;
}

void f10012log::handOver(const QString& message) {
    f10014sav* splash = Forms::get<f10014sav>(m_ctx);
    splash->lbl1->setText(message);
    // Starting again gives the message its full interval from now, as the splash already started
    // its timer when it was built.
    splash->Timer1->start();
    // No next mode means the home screen. The timeout arrives through the event loop, so setting
    // this after the start is still in time.
    splash->setNext(std::nullopt);
    Forms::showForm(splash);
}

void f10012log::askForNewPassword(bool switchOn) {
    // The original purpose has to be kept here, because the next line overwrites the mode. A
    // window opened for log-in passes false, and its change then leaves the protection flag alone.
    m_switchOnAfterChange = switchOn;
    m_mode = PasswordMode::ProtectionOn;
    lblLabels[0]->show();
    txtnpwd->show();
    txtnpwd->clear();
    cmdok->hide();
}

// The log-in mode opens the home screen; the two protection modes write the flag and go by way of
// the splash. Without a stored password, any mode but ProtectionOff is diverted to asking for one.
void f10012log::cmdok_Click() {
    MessageRecord m;
    Trapped(m, "602:02", trap::silent(), [&]() -> int16_t {
        if (cmdok->isHidden()) return 0;  // hidden while a change is under way
        FileInfo fi;
        MasterRecord mr;
        if (!passwordChecked(m, kLogInWords, fi, mr)) return 0;
        // Taken before askForNewPassword can change m_mode, so the tests below see the mode the
        // window was opened in.
        const PasswordMode md = mode();
        // No password is stored: protection on would guard nothing, so a new one is asked first.
        if (md != PasswordMode::ProtectionOff && trimBlanks(mr.AccessPassword()).isEmpty()) {
            askForNewPassword(md == PasswordMode::ProtectionOn);
            say(QStringLiteral("No password is set, and protection needs one: type a new password and press Change."));
            txtnpwd->setFocus();
            return 0;
        }
        if (md == PasswordMode::ProtectionOn || md == PasswordMode::ProtectionOff) {
            QString message;
            if (writeProtection(md == PasswordMode::ProtectionOn, message)) handOver(message);
        } else {
            Forms::show<f10013hom>(m_ctx);
        }
        // Also reached when the flag could not be written: the user has seen the cause, and the
        // window closes without a splash.
        Forms::unload(this);
        return 0;
    });
}

// Works in two presses. The first shows the new-password box and returns; the second checks the
// old password, then the new one, and stores it.
void f10012log::cmdupwd_Click() {
    MessageRecord m;
    Trapped(m, "602:04", trap::message(), [&]() -> int16_t {
        const PasswordMode md = mode();
        // A window opened to switch protection on asks for the new password first, as at log-in.
        if (md == PasswordMode::LogIn || (md == PasswordMode::ProtectionOn && !changing())) {
            askForNewPassword(md == PasswordMode::ProtectionOn);
            txtpassw->setFocus();
            return 0;
        }
        // What is left here is switching protection off, where Change does nothing.
        if (md != PasswordMode::ProtectionOn) return 0;
        FileInfo fi;
        MasterRecord mr;
        if (!passwordChecked(m, kChangeWords, fi, mr)) return 0;
        // An empty result means the new password is acceptable. Otherwise just the new box is
        // cleared, and the old password stays typed for the next press.
        const QString problem = NewPasswordProblem(txtnpwd->text());
        if (!problem.isEmpty()) {
            say(problem);
            txtnpwd->clear();
            txtnpwd->setFocus();
            return 0;
        }
        // The record read by passwordChecked is reused, with its password replaced and field 0
        // named for the write.
        mr.setAccessPassword(trimBlanks(txtnpwd->text()));
        QString why;
        const bool written = WriteMasterField(fi, mr, 0, &why) == 0;
        if (written) {
            m_mode = PasswordMode::LogIn;
            lblLabels[0]->hide();
            txtnpwd->hide();
            txtnpwd->clear();
            cmdok->show();
            cmdupwd->show();
            txtpassw->clear();
            m.MessageText = QStringLiteral("Password Changed successfuly");
        } else {
            m.MessageText = trap::withCause(QStringLiteral("Unable to Write New Password"), why);
        }
        m.Result = say(m.MessageText);
        QString message;
        // The password is stored before protection goes on, and the && chain stops at a failed
        // write, so the flag is not switched on for a password that was not saved.
        if (written && m_switchOnAfterChange && writeProtection(true, message)) handOver(message);
        Forms::unload(this);
        return 0;
    });
}

void f10012log::cmdcancel_Click() {
    Trapped("602:01", trap::message(), [&]() -> int16_t {
        Forms::unload(this);
        return 0;
    });
}
