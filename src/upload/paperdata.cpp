#include "paperdata.h"

#include "books/lessonpages.h"
#include "papers/paperfiles.h"
#include "papers/paperlists.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/shownrecord.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QRegularExpression>

using namespace plat;

namespace {
const QString kPaperStart = QStringLiteral("/C/#Start:QPAData#");
const QString kPaperEnd = QStringLiteral("/C/#End:QPAData#");
const QString kPageStart = QStringLiteral("/C/#Start:Page#");
const QString kPageEnd = QStringLiteral("/C/#End:Page#");
constexpr int16_t kMessagesSubject = int16_t(SubjectKind::Messages);
// Subject 7's exams 1 to 13 have the numbers of the check lists of subjects 1 to 13, its own
// check list among them: the number of its exam 7.
constexpr int16_t kSharingSubject = 7;

// A field as shown: the zero bytes of an unwritten record and line breaks as blanks, so that a
// page keeps its lines whatever a record holds.
QString shownField(const QString& field) {
    QString s = field;
    for (QChar& c : s)
        if (c == QChar(0) || c == u'\r' || c == u'\n') c = u' ';
    return s;
}

// Parts of a line go on the text with its trailing blanks taken off first.
void addPart(QString& text, const QString& part) {
    while (text.endsWith(u' ')) text.chop(1);
    text += part;
}
void addLine(QString& text, const QStringList& parts) {
    for (const QString& p : parts) addPart(text, p);
    text += kCrLf;
}

// A row-0 or column-1 cell as a number of two digits at least; one out of 0 to 255 as it stands.
QString numberCell(const QString& cell, int row, int column) {
    const QString t = trimBlanks(shownField(cell));
    const double n = roundHalfEven(Val(t));
    QString value = t;
    if (n >= 0 && n <= 9) value = QStringLiteral("0") + QString::number(int(n));
    if (row == 0 && column >= 2) value = leftStr(blanks(column <= 9 ? 1 : 2) + value, PaperRecord::wCell);
    return value;
}

int16_t classNo(const UploadForm& f) { return f.classItem.value_or(0); }

int32_t subjectNo(const UploadForm& f) {
    int32_t s = 0;
    LeadingNumber(s, f.cmbsub.text());
    return s;
}

bool startsPage(const QString& text) {
    const QString head = trimBlanks(leftStr(trimBlanks(text), 11));
    return head == u"/C/#Start:P" || head == u"/C/#Start:Q";
}

// What a row-0 or column-1 cell may hold: a number from 0 to 255, the free mark "AV", or nothing.
bool isNumberCell(const QString& v) {
    if (v.isEmpty() || v == QLatin1String(kAvailable)) return true;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    return digits.match(v).hasMatch() && v.toInt() <= 255;
}

// The fields of an edit line: each ">" closes one, from after the last "<" before it (or the
// previous ">") up to it. Reading stops after `most` fields; more is one too many.
// `outside` (when given) gets the text no field takes: before each field's "<", and after the
// last field read.
QStringList paperFieldsOf(const QString& line, int most, QString* outside = nullptr) {
    QStringList out;
    int from = 0, segment = 0;
    qsizetype opened = -1;
    int i = 0;
    for (; i < line.size() && int(out.size()) <= most; ++i) {
        if (line.at(i) == u'<') {
            from = i + 1;
            opened = i;
        } else if (line.at(i) == u'>') {
            if (outside && opened >= segment) *outside += line.mid(segment, opened - segment);
            else if (outside) *outside += line.mid(segment, i - segment);
            out << line.mid(from, i - from);
            from = i + 1;
            segment = i + 1;
            opened = -1;
        }
    }
    if (outside) *outside += line.mid(segment);
    return out;
}
} // namespace

int16_t GetTestName(int16_t page, QString& name) {
    const QString n = QString::number(page);
    if (page < 1 || page > kExamPages) name.clear();
    else if (page <= 30) name = n + QStringLiteral(". Weekly Test-") + n;
    else if (page <= 40) name = n + QStringLiteral(". Monthly Test-") + QString::number(page - 30);
    else if (page <= 44) name = n + QStringLiteral(". Unit Test-") + QString::number(page - 40);
    else {
        static const char* const kExams[] = {"PreQuarterly Exams", "Quarterly Exams", "PreHalf Yearly Exams",
                                             "Half Yearly Exams",  "PreAnnual Exams", "Annual Exams",
                                             "Check List"};
        name = n + QStringLiteral(". ") + QLatin1String(kExams[page - 45]);
    }
    return 0;
}

int16_t FillTestNumbers(UploadForm& f) {
    return Trapped("1207:01", trap::silent(), [&]() -> int16_t {
        for (int16_t page = 1; page <= kExamPages; ++page) {
            QString name;
            GetTestName(page, name);
            f.cmbpno.addItem(name);
            f.cmbtopage.addItem(name);
        }
        return 0;
    });
}

uint8_t PaperNumberFromUpload(const UploadForm& f, PaperRecord& paper) {
    return uint8_t(Trapped("1207:02", trap::message(), [&]() -> int16_t {
        const int32_t s = subjectNo(f);
        const int32_t e = roundToInt32(Val(f.txtpno));
        const std::optional<int16_t> subject = toInt16(s);
        const std::optional<int16_t> number = toInt16(e == kExamPages ? s + 300 : (double(s) - 1) * 50 + e);
        if (!subject || !number) fail();
        paper.SubjectNo = *subject;
        paper.PaperNo = *number;
        return 0;
    }));
}

uint8_t CheckUploadInput(const UploadForm& f) {
    for (const double given : {double(classNo(f)), Val(f.cmbsub.toolTip), Val(f.txtpno)}) {
        if (given > 0) continue;
        MessageRecord m;
        m.MessageText = QStringLiteral("Enter Data");
        ShowMessage(m);
        // Without them there is no paper to read or write: paper number -49 is none.
        return 1;
    }
    if (subjectNo(f) < 1) {
        say(QStringLiteral("Subject \"%1\" has no number at the start of its name (as \"01. English\"), which numbers its "
                           "exam papers: no paper can be shown or saved for it")
                .arg(trimBlanks(f.cmbsub.text())));
        return 1;
    }
    if (subjectNo(f) == kMessagesSubject) {
        say(QStringLiteral("Do Not Enter Messages File "));
        return 1;
    }
    return 0;
}

int16_t PaperToMarkup(QString& text, const PaperRecord& paper) {
    return Trapped("1207:03", trap::silent(), [&]() -> int16_t {
        addLine(text, {QStringLiteral("/C/ /C/-Comment Lines,/E/- Editing Lines,/U/ - Update Now Lines  #")});
        addLine(text, {QStringLiteral("/C/     NAME OF THE EXAM:"), QStringLiteral("<"), trimBlanks(shownField(paper.ExamName)),
                       QStringLiteral(">         #")});
        addLine(text, {QStringLiteral("/C/----Exam Date-------Duration----------Total Marks--------#")});
        addLine(text, {QStringLiteral("/E/ "), QStringLiteral("<"), shownField(paper.ExamDate), QStringLiteral(">"),
                       QStringLiteral("         <"), leftStr(shownField(paper.Duration), 5), QStringLiteral(">     "),
                       QStringLiteral("          <"), leftStr(shownField(paper.Marks), 4), QStringLiteral(">     #")});
        addLine(text, {QStringLiteral("/C/") + QString(50, u'-') + u'#'});
        QStringList codes{QStringLiteral("/E/ < PO >")};
        for (int k = 1; k < PaperRecord::kTypeCodes; ++k)
            codes << QStringLiteral("<   ") << shownField(paper.TypeCode[size_t(k)]) << QStringLiteral("   >");
        addLine(text, codes << QStringLiteral("#"));
        for (int r = 0; r < PaperRecord::kRows; ++r) {
            QStringList row{QStringLiteral("/E/")};
            for (int c = 1; c <= PaperRecord::kColumns; ++c) {
                if (r == 0 || c == 1)
                    row << QStringLiteral("<   ") << numberCell(paper.Cell(r, c), r, c) << QStringLiteral("   >");
                else
                    row << QStringLiteral("<") << trimBlanks(shownField(paper.Cell(r, c))) << QStringLiteral(">");
            }
            addLine(text, row << QStringLiteral("#"));
        }
        addLine(text, {kPageEnd});
        return 0;
    });
}

int16_t DownloadPapers(UploadForm& f, PaperRecord& buffer) {
    return Trapped("1207:04", trap::silent(), [&]() -> int16_t {
        if (CheckUploadInput(f) != 0) return 1;
        const int from = f.cmbpno.index + 1;
        f.txtpno = QString::number(from);
        f.cmbpno.toolTip = f.txtpno;
        say(QStringLiteral("pno:") + f.cmbpno.toolTip);
        const int to = std::min(kExamPages, std::max(from, f.toPage));
        QString text = kPaperStart + kCrLf;
        const QString end = kPaperEnd + kCrLf;
        int stopped = 0;
        QStringList unmade;
        for (int page = from; page <= to; ++page) {
            f.txtpno = QString::number(page);
            QString name;
            if (GetTestName(int16_t(page), name) == 0) {
                // Both directions address the chosen class's file; the buffer changes only when
                // the paper was read, or else shows what it held.
                PaperRecord read = buffer;
                read.ClassNo = classNo(f);
                if (PaperNumberFromUpload(f, read) == 0) {
                    // The record as shown: an upload writes over it only while the file holds it so.
                    const QString key = UploadForm::shownPaperKey(read.ClassNo, read.PaperNo);
                    ShownRecord shown;
                    f.shownPapers.remove(key);
                    if (ReadPaper(f.dataTables(), read, &shown) == 0) {
                        // A free record shows empty fields: said, so that they are not taken for a paper.
                        if (read.PaperNo == 0) unmade << name;
                        buffer = read;
                        f.shownPapers.insert(key, shown);
                    }
                }
            }
            QString body = kPageStart + kCrLf;
            PaperToMarkup(body, buffer);
            if (text.size() + body.size() + end.size() > UploadForm::kEditorLimit) {
                stopped = page;
                break;
            }
            text += body;
        }
        f.txtpno = QString::number(from);
        f.setEditor(text + end);
        if (!unmade.isEmpty())
            if (auto& popup = services().popup)
                popup->show(QStringLiteral("No paper has been made yet for %1: the page shows it empty; an upload makes it")
                                .arg(unmade.join(QStringLiteral(", "))));
        if (stopped > 0)
            say(QStringLiteral("The editor holds at most %1 characters: it shows exam pages %2 to %3, not %4 to %5")
                    .arg(UploadForm::kEditorLimit)
                    .arg(from)
                    .arg(stopped - 1)
                    .arg(stopped)
                    .arg(to));
        return 0;
    });
}

int16_t ParsePaperLine(PaperRecord& paper, const QString& line, int16_t editLine, QString* why) {
    return Trapped("1207:05", trap::silent(), [&]() -> int16_t {
        const QString s = trimBlanks(line);
        if (s.isEmpty() || editLine < 1 || editLine > kPaperEditLines) return 1;
        const int count = editLine == 1 ? 3 : PaperRecord::kColumns;
        QString outside;
        // Edit line 1 is read up to its third field; what follows is outside it.
        QStringList fields = paperFieldsOf(s, editLine == 1 ? 2 : count, &outside);
        if (editLine == 1) fields = fields.mid(0, 3);
        if (fields.size() > count) {
            if (why) *why = QStringLiteral("more than %1 fields").arg(count);
            return 1;
        }
        // Only the line's kind and its closing "#" stand outside its fields: other text there is read by nothing.
        QString unread = outside;
        if (unread.startsWith(QStringLiteral("/E/")) || unread.startsWith(QStringLiteral("/U/"))) unread.remove(0, 3);
        unread = trimBlanks(unread);
        if (unread.endsWith(u'#')) unread.chop(1);
        unread = trimBlanks(unread);
        if (!unread.isEmpty()) {
            if (why) *why = QStringLiteral("\"%1\" stands outside the fields <...> and is read by nothing").arg(unread);
            return 1;
        }
        const int width = editLine == 1 ? PaperRecord::wExamDate : editLine == 2 ? PaperRecord::wTypeCode : PaperRecord::wCell;
        QStringList values;
        for (int i = 0; i < count; ++i) {
            const QString v = trimBlanks(fields.value(i));
            // Fields 2 and 3 of the date line are shown only.
            if (editLine == 1 && i > 0) break;
            if (v.size() > width || !fitsAnsi(v)) {
                if (why)
                    *why = v.size() > width ? QStringLiteral("field %1 \"%2\" is longer than %3 characters").arg(i + 1).arg(v).arg(width)
                                            : QStringLiteral("field %1 \"%2\" cannot be stored").arg(i + 1).arg(v);
                return 1;
            }
            // A number cell shows as its number: text there would come back as "00".
            if (editLine >= 3 && (editLine == 3 || i == 0) && !isNumberCell(v)) {
                if (why)
                    *why = QStringLiteral("field %1 \"%2\": %3 holds a number from 0 to 255, or AV when free")
                               .arg(i + 1)
                               .arg(v)
                               .arg(editLine == 3 ? QStringLiteral("a printing-order cell (row 0)")
                                                  : QStringLiteral("the lesson number (column 1)"));
                return 1;
            }
            values << fixedWidth(v, width);
        }
        if (editLine == 1) paper.ExamDate = values.at(0);
        else if (editLine == 2)
            for (int k = 0; k < PaperRecord::kTypeCodes; ++k) paper.TypeCode[size_t(k)] = values.at(k);
        else
            for (int c = 1; c <= PaperRecord::kColumns; ++c) paper.Cell(editLine - 3, c) = values.at(c - 1);
        return 0;
    });
}

int16_t ReadPaperText(const QString& text, int pages, PaperText& out, QString& refusal) {
    out = PaperText();
    qsizetype pos = 0;
    int lineNo = 0;
    for (int page = 0; page < pages && startsPage(text.mid(pos)); ++page) {
        PaperTextPage p;
        const int first = lineNo + 1;
        int16_t j = 1;
        bool ended = false, opened = false;
        while (pos < text.size() && !ended) {
            const qsizetype lf = text.indexOf(u'\n', pos);
            QString line = lf < 0 ? text.mid(pos) : text.mid(pos, lf - pos);
            pos = lf < 0 ? text.size() : lf + 1;
            ++lineNo;
            if (line.endsWith(u'\r')) line.chop(1);
            line = ltrimBlanks(line);
            if (line.startsWith(QStringLiteral("/C/#End:Page"))) {
                ended = true;
            } else if (line.startsWith(QStringLiteral("/C/#Start:Page")) && opened) {
                refusal = QStringLiteral("Line %1: a page starts before the page of line %2 has its end line \"%3\": "
                                         "nothing was written")
                              .arg(lineNo)
                              .arg(first)
                              .arg(kPageEnd);
                return 1;
            } else if (line.startsWith(QStringLiteral("/C/#Start:Page"))) {
                opened = true;
            } else if (line.startsWith(QStringLiteral("/C/#End:QPA"))) {
                break;
            } else if (line.startsWith(QStringLiteral("/E/")) || line.startsWith(QStringLiteral("/U/"))) {
                if (j > kPaperEditLines) {
                    refusal = QStringLiteral(" Edit Lines(/E/+/U/) Should be equal to  28 ");
                    return 1;
                }
                if (line.startsWith(QStringLiteral("/U/"))) {
                    line.replace(0, 3, QStringLiteral("/E/"));
                    PaperRecord scratch;
                    QString why;
                    if (ParsePaperLine(scratch, line, j, &why) != 0) {
                        refusal = QStringLiteral("Line %1: %2: nothing was written").arg(lineNo).arg(why.isEmpty() ? line : why);
                        return 1;
                    }
                    p.updates << PaperTextPage::Update{j, line, lineNo};
                }
                ++j;
            } else if (!line.startsWith(QStringLiteral("/C/")) && !line.trimmed().isEmpty()) {
                // Neither comment nor edit line: no field takes it.
                refusal = QStringLiteral("Line %1, \"%2\": a line of an exam page begins with /E/ or /U/ (an edit line) "
                                         "or /C/ (a comment): nothing was written")
                              .arg(lineNo)
                              .arg(line.trimmed());
                return 1;
            }
        }
        if (!ended) {
            refusal = QStringLiteral("Line %1: the page has no end line \"%2\": nothing was written").arg(first).arg(kPageEnd);
            return 1;
        }
        out.pages << p;
    }
    out.used = pos;
    // After the pages read only the block's end line may follow: anything else would be written nowhere.
    for (qsizetype at = pos; at < text.size();) {
        const qsizetype lf = text.indexOf(u'\n', at);
        const QString line = (lf < 0 ? text.mid(at) : text.mid(at, lf - at)).trimmed();
        at = lf < 0 ? text.size() : lf + 1;
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QStringLiteral("/C/#End:QPA"))) continue;
        refusal = QStringLiteral("Line %1, \"%2\": this text stands outside the %3 exam page(s) chosen and would be "
                                 "written nowhere; choose the pages it belongs to or take it out: nothing was written")
                      .arg(lineNo)
                      .arg(line)
                      .arg(pages);
        return 1;
    }
    return 0;
}

namespace {
// A page of the upload: its paper's place, the text's lines for it, and its record as shown.
struct DuePaper {
    int16_t page = 0;
    PaperRecord address;  // class, subject and paper numbers
    QList<PaperTextPage::Update> updates;
    ShownRecord shown;
};

// A paper's entries, as its page's edit lines put them: line 1 the date, line 2 the type codes,
// lines 3 to 28 the grid's rows 0 to 25; the rest one more ("exam page 3 (3. Weekly Test-3)").
Entries paperEntries(const QList<DuePaper>& due) {
    Entries e;
    e.block = [due](int run) {
        QString name;
        GetTestName(due.at(run).page, name);
        return QStringLiteral("exam page %1 (%2)").arg(due.at(run).page).arg(name);
    };
    e.of = [](int, const QByteArray&) {
        QList<BlockEntry> out;
        out << BlockEntry{{{PaperRecord::oExamDate, PaperRecord::wExamDate}}, QStringLiteral("line"), QStringLiteral("1 (the date)")};
        out << BlockEntry{{{PaperRecord::oTypeCode, PaperRecord::kTypeCodes * PaperRecord::wTypeCode}}, QStringLiteral("line"),
                          QStringLiteral("2 (the type codes)")};
        for (int r = 0; r < PaperRecord::kRows; ++r) {
            BlockEntry row{{}, QStringLiteral("line"), QString::number(r + 3)};
            for (int c = 1; c <= PaperRecord::kColumns; ++c) row.ranges << std::pair<qsizetype, int>{PaperRecord::cellOffset(r, c), PaperRecord::wCell};
            out << row;
        }
        return out;
    };
    // A line as its edit line shows it and gives it back: each field's text as the editor returns
    // it (a no-break space a blank, zero bytes blanks), a number cell as the number it shows ("AV"
    // and "0" as "00", "7" as "07"), the first type code as the "PO" the line always shows. A line
    // marked for update but left as shown keeps the file's bytes.
    e.shows = [](const BlockEntry& line, const QByteArray& run) {
        const auto text = [&run](qsizetype at, int width) { return shownText(run.mid(at, width), false, TextShows::InPlainText); };
        const qsizetype first = line.ranges.first().first;
        if (first == PaperRecord::oExamDate) return text(first, PaperRecord::wExamDate);
        QByteArray out;
        if (first == PaperRecord::oTypeCode) {
            out = "PO";
            for (int k = 1; k < PaperRecord::kTypeCodes; ++k) out += '\0' + text(first + k * PaperRecord::wTypeCode, PaperRecord::wTypeCode);
            return out;
        }
        int r = 0;
        while (r < PaperRecord::kRows && PaperRecord::cellOffset(r, 1) != first) ++r;
        if (r == PaperRecord::kRows) return run.mid(first, line.ranges.first().second);
        for (int c = 1; c <= PaperRecord::kColumns; ++c) {
            const QByteArray cell = text(PaperRecord::cellOffset(r, c), PaperRecord::wCell);
            out += (r == 0 || c == 1 ? toAnsi(trimBlanks(numberCell(fromAnsi(cell), r, c))) : cell) + '\0';
        }
        return out;
    };
    return e;
}

// The pages' papers written under the class file's lock, each made from its record as the file
// holds it now, compared line by line with what was shown (paperEntries): while lines both
// copies changed are unanswered nothing is written and the user is asked, with the file let go.
int16_t writeDuePapers(UploadForm& f, QList<DuePaper>& due) {
    const std::optional<QString> file = QuestionPapersFile(f.dataTables(), classNo(f));
    QStringList pages;
    for (const DuePaper& d : due) pages << QString::number(d.page);
    // Said once the file is let go: no box waits while its lock is held.
    QString failure;
    const auto notSaved = [&](const QString& why) {
        failure = QStringLiteral("Exam page(s) %1 were not written: %2; the text stays in the editor").arg(pages.join(QStringLiteral(", ")), why);
        return ShownSave::Failed;
    };
    QList<QByteArray> now, mine;
    QStringList said;  // each write's own failure, told through the message routine
    const auto writeMine = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        now.clear();
        mine.clear();
        failure.clear();
        said.clear();
        if (!file) return notSaved(QStringLiteral("no question-paper file for class %1").arg(classNo(f)));
        if (RefuseDamagedRecordFile(*file, PaperRecord::kLength, DamageRule::WholeRecords)) return ShownSave::Failed;
        RecordFile rf;
        // The first paper written makes the class's file.
        if (!rf.open(*file, PaperRecord::kLength)) return notSaved(rf.error());
        QList<RunToWrite> runs;
        for (const DuePaper& d : due) runs << RunToWrite{shownOf(d.shown, d.address.PaperNo), {}};
        RunsHow how;
        how.entries = paperEntries(due);
        how.entries.chosen = chosen;
        // Each paper made from its record as the file holds it now, the page's update lines put in.
        how.make = [&](const QList<QByteArray>& stored, QList<QByteArray>& records) {
            for (int i = 0; i < due.size(); ++i) {
                const DuePaper& d = due.at(i);
                PaperRecord paper = PaperRecord::decode(stored.at(i));
                if (paper.PaperNo != 0 && paper.PaperNo != d.address.PaperNo)
                    return QStringLiteral("record %1 holds paper %2").arg(d.address.PaperNo).arg(paper.PaperNo);
                if (paper.PaperNo != 0 && paper.SubjectNo != d.address.SubjectNo)
                    return QStringLiteral("record %1 holds a paper of subject %2").arg(d.address.PaperNo).arg(paper.SubjectNo);
                // A free record takes the page's numbers; a stored one keeps its bytes.
                paper.PaperNo = d.address.PaperNo;
                paper.SubjectNo = d.address.SubjectNo;
                paper.ClassNo = d.address.ClassNo;
                for (const PaperTextPage::Update& u : d.updates) ParsePaperLine(paper, u.line, u.editLine);
                records << fitted(paper.encode(), PaperRecord::kLength);
            }
            return QString();
        };
        const GuardedRuns written = writeRunsIfAsShown(rf, runs, Overwrite::OnlyAsShown, how);
        rf.close();
        now = written.now;
        mine = written.records;
        if (written.result == GuardedWrite::Result::ChangedByAnother) {
            found = written.both;
            return ShownSave::ChangedByAnother;  // the file is let go before the question
        }
        if (!written.written() && written.unwritten.isEmpty()) return notSaved(written.message);
        QStringList unwritten;
        QList<int> failed;
        for (const auto& [i, why] : written.unwritten) {
            said << QStringLiteral("Paper Not Saved: %1").arg(why);
            unwritten << QString::number(due.at(i).page);
            failed << i;
        }
        for (int i = 0; i < due.size(); ++i) {
            const DuePaper& d = due.at(i);
            if (!failed.contains(i))
                f.shownPapers.insert(UploadForm::shownPaperKey(d.address.ClassNo, d.address.PaperNo),
                                     ShownRecord::asRead(d.address.PaperNo, written.records.at(i)));
        }
        if (!unwritten.isEmpty()) {
            // The text stays whole, so that the upload can be made again.
            failure = QStringLiteral("Exam page(s) %1 could not be written; the text stays in the editor")
                          .arg(unwritten.join(QStringLiteral(", ")));
            return ShownSave::Failed;
        }
        return ShownSave::Saved;
    };
    // The pages as the file holds them now (the other copy's lines kept), in place of the text.
    const auto showTheirs = [&] {
        QString text = kPaperStart + kCrLf;
        for (int i = 0; i < due.size(); ++i) {
            text += kPageStart + kCrLf;
            PaperToMarkup(text, PaperRecord::decode(mine.at(i)));
            const DuePaper& d = due.at(i);
            f.shownPapers.insert(UploadForm::shownPaperKey(d.address.ClassNo, d.address.PaperNo),
                                 ShownRecord::asRead(d.address.PaperNo, mine.at(i)));
        }
        f.setEditor(text + kPaperEnd + kCrLf);
    };
    // writeMine's file is closed when it returns, so what it found is said with no lock held.
    const auto writeAndTell = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        const ShownSave done = writeMine(chosen, found);
        for (const QString& text : said) {
            MessageRecord m;
            m.MessageText = text;
            ShowMessage(m);
        }
        if (!failure.isEmpty()) say(failure);
        return done;
    };
    // Line by line: lines only another copy changed keep theirs; only lines both changed are asked about.
    return int16_t(saveEntriesOverAnother(writeAndTell, showTheirs) == ShownSave::Saved ? 0 : 1);
}
} // namespace

int16_t UploadPaperPages(UploadForm& f, int16_t from, int16_t to) {
    MessageRecord m;
    return Trapped(m, "1207:06", trap::message(), [&]() -> int16_t {
        const QString text = trimBlanks(f.txtmsg);
        if (!startsPage(text)) return 1;
        PaperText read;
        QString refusal;
        if (ReadPaperText(text, to - from + 1, read, refusal) != 0) {
            say(refusal);
            return 1;
        }
        // Every page's paper first: read, its owner checked.
        QList<DuePaper> due;
        for (int i = 0; i < read.pages.size(); ++i) {
            const int16_t page = int16_t(from + i);
            QString name;
            GetTestName(page, name);
            f.txtpno = QString::number(page);
            PaperRecord address;
            address.ClassNo = classNo(f);
            if (PaperNumberFromUpload(f, address) != 0) return 1;
            const auto refuse = [&](const QString& why) {
                say(QStringLiteral("Exam page %1 (%2), record %3: %4: nothing was written")
                        .arg(page)
                        .arg(name)
                        .arg(address.PaperNo)
                        .arg(why));
                return int16_t(1);
            };
            if (page == kExamPages && address.SubjectNo == kSharingSubject)
                return refuse(QStringLiteral("the record is exam page %1 of subject %2, the check list has none of its own")
                                  .arg(kSharingSubject)
                                  .arg(kSharingSubject));
            PaperRecord paper = address;
            if (ReadPaper(f.dataTables(), paper) != 0) return refuse(QStringLiteral("its paper could not be read"));
            if (paper.PaperNo != 0 && paper.PaperNo != address.PaperNo)
                return refuse(QStringLiteral("it holds paper %1").arg(paper.PaperNo));
            // The date line's duration and marks are shown only: typed over, they would be lost.
            for (const PaperTextPage::Update& u : read.pages.at(i).updates) {
                if (u.editLine != 1) continue;
                const QStringList typed = paperFieldsOf(trimBlanks(u.line), 2);
                const QString held = trimBlanks(leftStr(shownField(paper.Duration), 5)),
                              heldMarks = trimBlanks(leftStr(shownField(paper.Marks), 4));
                // A field left out of the line is no text typed.
                const QString duration = typed.size() > 1 ? trimBlanks(typed.at(1)) : held,
                              marks = typed.size() > 2 ? trimBlanks(typed.at(2)) : heldMarks;
                if (duration == held && marks == heldMarks) continue;
                say(QStringLiteral("Line %1: the duration <%2> and the total marks <%3> are shown only and never stored from "
                                   "here (the exam paper menu sets them); the paper holds <%4> and <%5>: nothing was written")
                        .arg(u.lineNo)
                        .arg(duration, marks, held, heldMarks));
                return int16_t(1);
            }
            // Not put in the editor by a show: written over as the file holds it.
            const ShownRecord shown =
                f.shownPapers.value(UploadForm::shownPaperKey(address.ClassNo, address.PaperNo), ShownRecord::neverShown(address.PaperNo));
            due << DuePaper{page, address, read.pages.at(i).updates, shown};
        }
        if (due.isEmpty()) return 1;
        if (writeDuePapers(f, due) != 0) return 1;
        const QString rest = trimBlanks(text.mid(read.used));
        f.setEditor(leftStr(rest, 11) == u"/C/#End:QPA" ? QString() : rest);
        if (auto& popup = services().popup) popup->show(QStringLiteral("     Saved "));
        return 0;
    });
}
