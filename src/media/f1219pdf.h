#pragma once
// PDF Documents: the PDF files its openers list, each shown at once in the window's viewer,
// with the period count-down.
#include "media/countdownbox.h"
#include "media/viewerlayouts.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <memory>

class QPdfDocument;
class QPdfView;

class f1219pdf : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    f1219pdf();
    ~f1219pdf() override;

    QWidget* body;
    QComboBox* cmbpdf;
    std::array<QLabel*, 3> lbl{};  // lbl(2), the hint
    QPdfView* olepdf;
    QLabel* lblnotice;  // over the pane while no document could be shown, saying why
    QAction* mnuback;
    PeriodCountdown countdown{true};
    CountdownBox cd;

    // Loads the PDF file into olepdf: 0 when it took it, 1 on any failure, which a message box
    // names (a missing file, one that is no readable PDF) and which leaves no document on show.
    int16_t OpenPdfFile(const QString& path);
    // The same load without a box: empty when the document is on show, else why not in the words
    // OpenPdfFile says; the pane then says it too. `cause` gets the cause alone.
    QString LoadPdfFile(const QString& path, QString* cause = nullptr);
    // What an opener does: lists the trimmed path, shows it as the list's choice and loads it;
    // why it could not be shown (nothing said), empty when it is.
    QString listAndLoad(const QString& path, QString* cause = nullptr);
    // The document on show, or nullptr before the first load.
    QPdfDocument* document() const { return m_document.get(); }

    void cmbpdf_Click();
    void mnuback_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    // The page shown, as the view's description ("Page 2 of 5").
    void tellPage();

    std::unique_ptr<QPdfDocument> m_document;
};
