#pragma once
// What the parts of the upload module share behind muploadd.h: muploadd.cpp (showing, checking
// and parsing page text), muploadsel.cpp (the selection), muploadwrite.cpp (writing pages) and
// muploadclips.cpp (clip names and line numbers). Only those files include it.
#include "muploadd.h"
#include "books/lessonpages.h"
#include "platform/vbtextview.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace mupload {
using R = BookPageRecord;

inline const QString kNewPages = QStringLiteral("NewPage(s)");
inline const QString kNewLesson = QStringLiteral("NewLesson");
inline constexpr int16_t kMessagesBook = int16_t(SubjectKind::Messages), kTimeTableSubject = int16_t(SubjectKind::TimeTable);

// The strict conversion of a text that must be a whole number.
int32_t strictNumber(const QString& text);
int32_t valueOf(const QString& text);
// A field's text: s cut at the field's width.
QString cut(QStringView s, int width);
// A line of ten dashes from column 3 on, which parts a page's lines.
bool isSeparator(QStringView line);

// One line of the editor from pos as a view into the text: up to its line feed, the CR before
// it taken off. The view lives as long as the text.
struct TextLine {
    QStringView text;
    int length = 0;  // characters used up, the line end included
    bool ended = false;
};
TextLine lineAt(QStringView t, int pos);

// The editor's text made over by `edit`, which is given it with its trailing blanks taken off;
// an empty editor asks for data instead. Errors are trapped and said as the text checks' own.
int16_t RewriteUploadText(UploadForm& f, const std::function<int16_t(const QString&)>& edit);

// Blanks for the widest text field; the blank work page's fields point into them, so copying a
// blank page touches no counts and allocates nothing, and a field still pointing here is blank.
inline constexpr std::array<char16_t, R::wLineText> kBlankChars = [] {
    std::array<char16_t, R::wLineText> a{};
    a.fill(u' ');
    return a;
}();
// Copies share the one blank record's texts, so an upload of many pages does not make each anew.
const R& blankRecord();
R blankPage();
bool hasClipLines(const R& w);

// Reads every page the upload is to write, from the editor's text, before anything is written:
// one page per expected number (all pages of the text when none are expected). A page code
// line that names another page than the one the boxes give it, a chosen page missing from the
// text, or any refused line ends the check with a message naming the line.
// Each page read is handed to `take`, in a work record used again for the next page.
int16_t checkPages(UploadForm& f, const QList<int32_t>& expected, bool allPages, const std::function<void(const R&)>& take,
                   int& endPos, QList<int>* pageLines = nullptr);

// The pages a page choice names for an upload: new pages (every page of the text), the pages
// the lesson lists, or a number to the to-page; nullopt for any other choice.
struct ChosenPages {
    QList<int32_t> pages;
    bool newPages = false;
};
std::optional<ChosenPages> chosenPages(const UploadForm& f, const QString& choice);
// The From page of cmbpno to the To page of cmbtopage (only From when To is empty, 0 or not
// above it); nothing when either is no page number as a whole.
struct PageRange {
    int32_t from = 0, to = 0;
};
std::optional<PageRange> pageRange(const UploadForm& f);

// Keeps a book page's record as the editor is given it (UploadForm::shownPages); nothing is kept
// when it can't be read.
void keepShownPage(UploadForm& f, int16_t subjectNo, const QString& classFolder, int32_t page);

// Shows pages one after another until the editor is full, which it says, with what `then` follows.
bool showFits(int16_t shown, int32_t page, const QString& then = {});

// A new page's default clip names: the folder and subject part from the boxes, taken once, then
// the page's digits, the slot's kind and its number. Slots 25 to 44, four of each kind.
class ClipNames {
public:
    explicit ClipNames(const UploadForm& f);
    // Whether the boxes give names at all (else the slots are left as they are).
    bool made() const { return m_made; }
    bool safe() const { return m_made && m_safe; }
    // The stem of a page's names: the lead and the page's three digits.
    QString stem(int32_t page) const;
    const QString& code(int slot) const { return m_codes[size_t(slot)]; }
    const QString& tail(int slot) const { return m_tails[size_t(slot)]; }

private:
    std::array<QString, R::kClips> m_codes, m_tails;
    QString m_lead;
    bool m_made = false, m_safe = false;
};
} // namespace mupload
