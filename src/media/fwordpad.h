#pragma once
// DOCUMENTS: a list of document paths; picking one shows it in olewpad, where it can be read
// and edited; "&Save" keeps what is shown in one fixed file. Carries the period count-down.
#include "countdownpanel.h"
#include "doclayouts.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <array>

class fwordpad : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr const char* kSaveFile = "C:\\e-folder\\Formats\\dummyrtf2.rtf";
    fwordpad();

    QWidget* body;
    CountdownPanel* cd;
    QComboBox* cmbdoc;
    std::array<QLabel*, 3> lbl{};  // lbl(2)
    QTextEdit* olewpad;
    QAction* mnusave;
    QAction* mnuback;

    void cmbdoc_Click();
    void mnusave_Click();
    void mnuback_Click();

    int16_t OpenDocFile(const QString& path);
    int16_t SaveDocument(const QString& path);
    void SizeDocForm(ScreenMetrics& sm);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void showDesignDocument();
    // Typed changes are saved or dropped as the user answers; false: Cancel, stay.
    bool leaveDocument();
    int m_shownDocument = -1;
    bool m_periodSaveFailed = false;  // the period's end could not save: the ways out ask again  // the list entry on show, put back when a pick is cancelled
};
