#pragma once
// What the weekly-test, examination and monthly-test forms share: the tests of the chosen
// subject set as rows, "&Rename" and "&Save" of their names, and "&Back", which hands the
// ticks of the rows to the e-books form's slot list of the question on show.
#include "listform.h"
#include "suite/selectionmodel.h"
#include "suite/types.h"

#include <optional>

class FileAidTable;

class TestListForm : public ListForm {
    Q_OBJECT
public:
    void mnulist_Click();      // "&Rename"
    void mnusavelist_Click();  // "&Save"
    void mnuclose_Click();     // "&Back"

    struct Kind {
        const char* name;
        ListLayoutKind layout;
        int16_t type;              // the test-list builder's type: 0 weekly, 1 monthly, 2 examinations
        TestSlots slotList;
        const char* heading;
        QColor colour;
        int fontSize;              // set at load, 0 for none
        const char* defaultList;
        std::optional<FileInfo> (*loadPath)(const BookItem& subject, const FileInfo& subjects);
        const char* subjectsMissing;   // what the builder says when the class's subject list is missing
        const char* notFound;
        int16_t (*copy)(const FileAidTable&, FileInfo&);  // the table for the template's record length
        int16_t (*load)(FileInfo&, ListRowsView&);
        const char* suffix;
        int16_t (*save)(FileInfo&, ListRowsView&);
        bool saveRefillsSlots;
        bool loadErrorMessage;     // report a failed load through the message pop-up
        const char* loadErrorText;
    };

protected:
    TestListForm(AppContext& ctx, const Kind& kind);
    // Every way out keeps the ticks, as Back does.
    void closeEvent(QCloseEvent* e) override;
    void Form_Load();
    // The subject's test list for "&Rename" and "&Save"; nothing when there is none to act on.
    // subjectsThere: the class's subject list was there to look in.
    std::optional<FileInfo> commandPath(bool* subjectsThere = nullptr);
    void fillSlots();

    const Kind& m_test;
    const FileAidTable& m_aid;
};
