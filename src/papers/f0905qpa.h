#pragma once
// QUESTION PAPER: the question paper of the exam generated last, its title and instructions,
// and the print menus.
#include "paperscreen.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/selection.h"

#include <optional>

class f0905qpa : public PaperScreen {
    Q_OBJECT
public:
    explicit f0905qpa(AppContext& ctx);

    std::array<QTextEdit*, 3> txthdr1{};  // 1 title, 2 instructions
    QLineEdit* txtlang;
    std::array<QAction*, 3> mnusave{};  // 1 "&Title", 2 "&Instuctions"
    QMenu* mnuprnt;
    std::array<QAction*, 3> mnuptp{};   // 1 "&PrintForm", 2 "&PrintPaper"
    QAction* mnuptp1;                   // "&PrintToFile"

    QTextEdit* titleBox() const override { return txthdr1[1]; }
    // The exam the papers were generated for: its class and subject items, test type, set and
    // paper number (the rest of the record is not kept).
    void setSelection(const SelectionRecord& s);
    const std::optional<SelectionRecord>& selection() const { return m_selection; }
    void mnusave_Click(int index);
    // The title file's record as the texts were shown, and the exam menu's title ("TERM TESTS"),
    // whose words in front of the stored title ("TERM TESTS:Question Paper: ") a Save leaves out.
    void setStoredTexts(const QString& examTitle, const plat::ShownRecord& shown);
    // The title and instructions as shown now are the generated or stored ones.
    void keepTexts();
    bool leaveEdits() override;
    void mnuptp_Click(int index);
    void mnuptp1_Click();

protected:
    PaperLayout layoutFor(int v) const override;
    void placeOwn(const PaperLayout& l) override;
    bool unloadOther() override;

private:
    // Stores text 1 (title) or 2 (instructions) into the exam of the last generation, over the
    // text as shown (another copy's save since asks). `cut`: the text was longer than the file
    // keeps, and only its start was stored.
    plat::ShownSave storeText(int index, bool* cut = nullptr);
    // Text `index` of the title file's record on show in its box.
    void showStored(int index, const QByteArray& record);
    // The answer paper heads with the title stored for the question paper: it follows each one
    // stored or kept.
    void answerTitleFollows(const QString& stored);
    std::array<QString, 3> m_kept;
    QString m_examTitle;
    plat::ShownRecord m_shown = plat::ShownRecord::neverShown(1);  // nothing of the title file shown yet
    std::optional<SelectionRecord> m_selection;
};
