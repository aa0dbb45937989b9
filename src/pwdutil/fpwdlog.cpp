#include "fpwdlog.h"

#include "mpwdlog.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"
#include "suite/passwords.h"

#include <QKeyEvent>
#include <QMenuBar>

using namespace plat;

namespace {
constexpr int32_t kTeal = 0x00808000;
constexpr int kMinimumLength = 8;
constexpr int kMaxTyped = 200;

QLineEdit* makeBox(QWidget* parent, const QString& name) {
    QLineEdit* t = plat::textBox(parent, name);
    t->setMaxLength(kMaxTyped);
    return t;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The path the utility's messages name: catalog slot 1 without blanks at its ends.
QString settingsPath(FileInfo& fi) {
    fi.CatalogIndex = 1;
    PasswordCatalog(fi);
    return trimBlanks(fi.FullPath);
}
} // namespace

PwdLogLayout LayoutPwdLog(const QSizeF& screen, double menuBarHeight) {
    PwdLogLayout out;
    out.lblLabels = {TwipsRect{960, 720, 1605, 270}, TwipsRect{960, 1200, 2250, 270}};
    out.txtspwd = {3240, 600, 1695, 345};
    out.txtpassw = {3240, 1080, 1695, 345};
    out.cmdok = {3240, 1560, 825, 390};
    out.cmdcancel = {4200, 1560, 705, 390};
    out.cmdupwd = {6240, 960, 825, 390};  // shown only at the place of cmdok
    // The margins the design leaves left of the labels and above the first box, kept on the
    // right of the boxes and below the buttons.
    constexpr double kRight = 3240 + 1695 + 960, kBottom = 1560 + 390 + 600;
    const double width = std::max<double>(roundToInt32(screen.width() / 3.5), kRight);
    const double height = std::max<double>(roundToInt32(screen.height() / 3.5), menuBarHeight + kBottom);
    out.window = centredIn(screen, width, height);
    return out;
}

fpwdlog::fpwdlog() {
    setObjectName(QStringLiteral("fpwdlog"));
    setWindowTitle(QStringLiteral("PASSWORD"));
    new plat::KeyboardConventions(this);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    setBackColor(this, kTeal);

    txtspwd = makeBox(client, QStringLiteral("txtspwd"));
    txtpassw = makeBox(client, QStringLiteral("txtpassw"));
    txtpassw->setEchoMode(QLineEdit::Password);
    // The new password never leaves the box for other programs.
    txtpassw->setContextMenuPolicy(Qt::NoContextMenu);
    txtpassw->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    lblLabels[0] = makeLabel(client, controlName("lblLabels", 0), QStringLiteral("&Password:"), txtspwd);
    lblLabels[1] = makeLabel(client, controlName("lblLabels", 1), QString(), txtpassw);
    lblLabels[1]->hide();
    cmdok = makeButton(client, QStringLiteral("cmdok"), QStringLiteral("&OK"));
    // Change has Alt+C; Cancel takes its second letter (and Esc).
    cmdcancel = makeButton(client, QStringLiteral("cmdcancel"), QStringLiteral("C&ancel"));
    cmdupwd = makeButton(client, QStringLiteral("cmdupwd"), QStringLiteral("&Change"));
    cmdupwd->hide();
    cmdok->setDefault(true);
    connect(cmdok, &QPushButton::clicked, this, &fpwdlog::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &fpwdlog::cmdcancel_Click);
    connect(cmdupwd, &QPushButton::clicked, this, &fpwdlog::cmdupwd_Click);
    // Enter in "Enter New Password:" changes the password as "&Change" does; the box takes the
    // key, so that it never goes on to press the OK that the change has just shown.
    txtpassw->installEventFilter(this);
    setTabOrder(txtpassw, cmdok);
    setTabOrder(cmdok, cmdcancel);
    setTabOrder(cmdcancel, cmdupwd);
    setTabOrder(cmdupwd, txtspwd);

    mnufile = menuBar()->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnufile->menuAction()->setObjectName(QStringLiteral("mnufile"));
    mnuexit = makeAction(mnufile, QStringLiteral("mnuexit"), QStringLiteral("&Exit"));
    mnufile->addAction(mnuexit);
    mnupwd = makeAction(menuBar(), QStringLiteral("mnupwd"), QStringLiteral("&ShowPassword"));
    mnurp = makeAction(menuBar(), QStringLiteral("mnurp"), QStringLiteral("&ResetPassword"));
    menuBar()->addAction(mnupwd);
    menuBar()->addAction(mnurp);
    connect(mnuexit, &QAction::triggered, this, &fpwdlog::mnuexit_Click);
    connect(mnupwd, &QAction::triggered, this, &fpwdlog::mnupwd_Click);
    connect(mnurp, &QAction::triggered, this, &fpwdlog::mnurp_Click);
    Form_Load();
}

void fpwdlog::Form_Load() {
    Trapped("", trap::silent(), [&]() -> int16_t {
        const double menuHeight = double(menuBar()->sizeHint().height()) * kTwipsPerPixel;
        const PwdLogLayout lay = LayoutPwdLog(screenTwips(), menuHeight);
        for (int i = 0; i < 2; ++i) placeTwips(lblLabels[i], lay.lblLabels[i]);
        placeTwips(txtspwd, lay.txtspwd);
        placeTwips(txtpassw, lay.txtpassw);
        placeTwips(cmdok, lay.cmdok);
        placeTwips(cmdcancel, lay.cmdcancel);
        placeTwips(cmdupwd, lay.cmdupwd);
        placeTwips(this, lay.window);
        txtpassw->hide();
        cmdok->setFocus();
        return 0;
    });
}

void fpwdlog::keyPressEvent(QKeyEvent* e) {
    // Enter presses the focused button, else the default button while it shows; Esc is Cancel.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisibleTo(this)) b->click();
        else if (!cmdok->isHidden()) cmdok->click();
        return;
    }
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
        cmdcancel->click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool fpwdlog::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtpassw && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier)) {
            if (!cmdupwd->isHidden()) cmdupwd->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void fpwdlog::showChange(bool on) { cmdupwd->setVisible(on); }

void fpwdlog::mnupwd_Click() {
    FileInfo fi;
    const QString path = settingsPath(fi);
    if (PwdFileMissing(fi.FullPath) != 0) {
        SayPwd(QStringLiteral("File( ") + path + QStringLiteral(" ) Not Found"));
        return;
    }
    MasterRecord mr;
    const bool read = ReadMasterRecord(fi, mr) == 0;
    // A file cut inside record 78, a record not its own or a flag that is neither on nor off is
    // said as damage; ResetPassword mends it. A password the file still holds is shown after.
    const QString damage = mr.fromFile ? MasterDamageMessage(fi.FullPath, mr, false, MendFrom::Tornquil) : QString();
    if (!read || !damage.isEmpty()) {
        SayPwd(!damage.isEmpty() ? damage : QStringLiteral("File( ") + path + QStringLiteral(" ) Not Read"));
        if (!read) return;
    }
    // A field never written holds zero bytes, which are no characters of a password.
    QString shown = mr.AccessPassword();
    if (const qsizetype nul = shown.indexOf(QChar(0)); nul >= 0) shown.truncate(nul);
    // The field's padding is no part of the password, and the box shows it from its start.
    shown = trimBlanks(shown);
    for (QLineEdit* box : {txtspwd, txtpassw}) {
        box->setText(shown);
        box->setCursorPosition(0);
    }
}

void fpwdlog::mnurp_Click() {
    txtpassw->clear();
    txtpassw->show();
    txtspwd->hide();
    cmdok->hide();
    lblLabels[0]->hide();
    lblLabels[1]->show();
    lblLabels[1]->setText(QStringLiteral("Enter New Password:"));
    cmdupwd->move(cmdok->pos());
    showChange(true);
    txtpassw->setFocus();
}

void fpwdlog::cmdupwd_Click() {
    Trapped("602:04", trap::silent(), [&]() -> int16_t {
        const QString pw = trimBlanks(txtpassw->text());
        if (pw.size() < kMinimumLength) {
            SayPwd(QStringLiteral("Minimum 8 Characters"));
            return 1;
        }
        // A password cut to the field, or changed by it, would lock its owner out.
        if (const QString problem = NewPasswordProblem(pw); !problem.isEmpty()) {
            SayPwd(problem);
            return 1;
        }
        FileInfo fi;
        const QString path = settingsPath(fi);
        // The settings file holds the screen texts as well; one made here would hold none.
        if (PwdFileMissing(fi.FullPath) != 0) {
            SayPwd(QStringLiteral("File ") + path + QStringLiteral(" Not Found"));
            return 1;
        }
        if (SyncLoginPassword(pw) != 0) {
            SayPwd(QStringLiteral("Error:New Password Not Written"));
            return 1;
        }
        SayPwd(QStringLiteral("Password Changed Successfully"));
        showDisplayState();
        return 0;
    });
}

void fpwdlog::showDisplayState() {
    txtspwd->show();
    txtspwd->clear();
    lblLabels[0]->show();
    lblLabels[1]->hide();
    showChange(false);
    txtpassw->hide();
    // The hidden box need not keep the new password: it is emptied or refilled before it shows.
    txtpassw->clear();
    cmdok->show();
    cmdok->setFocus();
}

void fpwdlog::cmdok_Click() { endProgram(0); }

void fpwdlog::cmdcancel_Click() {
    Trapped("", trap::silent(), [&]() -> int16_t {
        Forms::unload(this);
        return 0;
    });
}

void fpwdlog::mnuexit_Click() { Forms::unload(this); }
