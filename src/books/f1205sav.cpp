// E-BOOKS form: Auto Save, its tick run through the one automatic save, and the note under its
// tick of what it waits for.
#include "f1205bks.h"

#include "platform/quietboxes.h"
#include "platform/seams.h"
#include "platform/vbtext.h"

using namespace plat;

void f1205bks::chkasave_Click() {
    if (chkasave->isChecked() && trimBlanks(cmbpno->currentText()).isEmpty()) chkasave->setChecked(false);
}

void f1205bks::Timer2_Timer() { (void)m_autoSave->tick(); }

AutoSaveTry f1205bks::autoSaveTry() {
    m_autoSaveForTexts = false;
    if (!chkasave->isChecked() || trimBlanks(cmbpno->currentText()).isEmpty()) return AutoSaveTry::nothing();
    // A text that can't be saved is told once for its box, until that box is mended; no save
    // is tried meanwhile.
    if (const std::vector<TextRefusal> refused = unsavableTexts(); !refused.empty()) {
        QStringList boxes, notes;
        for (const TextRefusal& r : refused) {
            if (!m_autoSaveRefused.contains(r.box) && !boxes.contains(r.box)) notes << r.note;
            boxes << r.box;
        }
        m_autoSaveRefused = boxes;
        m_autoSaveForTexts = true;
        if (const auto& popup = services().popup; popup && !notes.isEmpty()) popup->show(notes.join(QStringLiteral("\r\n")));
        return AutoSaveTry::waits(AutoSaveTry::Result::TextRefused, textsNote());
    }
    m_autoSaveRefused.clear();
    AutoSaveTry tried;
    QStringList said;
    {
        // What the save would say in a box is its cause on the form too.
        plat::QuietBoxes quiet;
        saveOnShow(false, &tried);
        said = quiet.said();
    }
    if (tried.waiting() && tried.note.isEmpty())
        tried.note = QStringLiteral("Auto Save waits: ") + said.value(0, QStringLiteral("nothing was saved"));
    for (const QString& text : said) say(text);  // told once in the pop-up by the automatic save
    return tried;
}

QString f1205bks::textsNote() const {
    return QStringLiteral("Auto Save waits: %1 can't be saved").arg(m_autoSaveRefused.join(QStringLiteral(", ")));
}

void f1205bks::showAutoSaveWait() {
    if (!m_autoSaveRefused.isEmpty()) {
        QStringList still;
        for (const TextRefusal& r : unsavableTexts())
            if (m_autoSaveRefused.contains(r.box) && !still.contains(r.box)) still << r.box;
        m_autoSaveRefused = still;
    }
    // A refusal for text waits only while a refused box is not mended; any other cause until a
    // tick saves.
    const QString last = m_autoSave ? m_autoSave->note() : QString();
    const QString note = !m_autoSaveRefused.isEmpty() ? textsNote() : m_autoSaveForTexts ? QString() : last;
    const bool waits = chkasave->isChecked() && !note.isEmpty();
    lblasave->setText(waits ? note : QString());
    lblasave->setToolTip(lblasave->text());
    lblasave->setAccessibleName(lblasave->text());
    lblasave->setVisible(waits);
}
