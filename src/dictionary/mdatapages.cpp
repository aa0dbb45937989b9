/*
 * Turns the letter files into pages of text for a viewer, keeps the pages made as quoted text
 * files under the viewer's tag, and counts words by letter. A listing starts by resetting the
 * position in the model, making page 1 and storing it; after that a step forward either reloads a
 * stored page or makes a new one from where the last one stopped. That stopping place (nextLetter,
 * nextRecord, nextRow, linesOnPage, atEnd) lives in the model, so the page makers must run in
 * order. Page files belong to a running copy through a locked mark file, which has to exist before
 * page 1 is stored.
 */
#include "mdatapages.h"

#include "mdicfile.h"
#include "mdicstore.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

using namespace plat;

namespace {

// Letter 1 gives the file of a and 26 that of z. Other numbers, 27 included, give no path, which
// the page makers treat like a letter without words.
std::optional<QString> letterFileOf(int letter) {
    if (letter < 1 || letter > 26) return std::nullopt;
    return DictLetterFile(QString(QChar(u'a' + letter - 1)));
}

// A stored row with the blanks and the zero bytes of its padding gone from the end.
QString rowText(const QString& row) {
    qsizetype n = row.size();
    while (n > 0 && (row.at(n - 1) == u' ' || row.at(n - 1) == QChar(0))) --n;
    return row.left(n);
}
// Ends with a line break, so one call adds one line to the page, the unit in which the page size
// is counted.
QString line(const DictWordRecord& r, int row) { return trimField(r.row(1)) + QStringLiteral(" : ") + rowText(r.row(row)) + kCrLf; }

void tell(const QString& what) {
    MessageRecord m;
    m.MessageText = what;
    ShowMessage(m);
}

// A damaged letter file is said in a box that lasts, naming it, with the way on.
void tellLetterDamage(const QString& damage) { say(LetterDamageWayOn(damage)); }

// A page file holds one double-quoted text; a quote inside the page is written twice, so that
// a page that holds one is read back whole.
QByteArray quoted(const QString& page) {
    QString body = page;
    body.replace(u'"', QStringLiteral("\"\""));
    return toAnsi(u'"' + body + u'"' + kCrLf);
}
// Undoes quoted: a doubled quote becomes one quote, and the first single one ends the text, so the
// line break written after it is ignored. A file cut off before its closing quote gives nullopt
// instead of half a page.
std::optional<QString> unquoted(const QString& file) {
    if (!file.startsWith(u'"')) return std::nullopt;
    QString out;
    for (qsizetype i = 1; i < file.size(); ++i) {
        if (file.at(i) != u'"') {
            out += file.at(i);
            continue;
        }
        // The pair must be tested before a quote is taken as the end; the extra step skips its
        // second half, which would otherwise be read as the closing quote.
        if (i + 1 < file.size() && file.at(i + 1) == u'"') {
            out += u'"';
            ++i;
            continue;
        }
        return out;
    }
    return std::nullopt;  // no closing quote: not a page file
}
} // namespace

// Scans the letter files from the given place and collects the rows from 4 to 20 whose code
// matches and whose text is not blank. With allLetters set it goes on through z until the page is
// full; otherwise it stops after the one letter. The place for the next page is left in the model.
int16_t ShowExamplesPage(DataViewerModel& v, int16_t letter, int16_t code, int32_t firstRecord, int16_t firstRow) {
    const int16_t result = Trapped("1310:11", trap::silent(), [&]() -> int16_t {
        const int32_t pageSize = v.maxLines;
        // Starts from the lines already counted for this page, so a caller beginning a new listing
        // must zero linesOnPage first or page 1 comes out short.
        int32_t count = v.linesOnPage;
        const bool all = v.allLetters;
        QString page;
        int lines = 0;
        bool full = false;
        int32_t nextRecord = 0;
        int nextRow = 4;
        for (int L = letter; L <= 26 && !full; ++L) {
            const bool firstLetter = L == letter;
            // The starting record applies to the first letter alone; later letters are read from
            // record 1.
            const int32_t startRecord = firstLetter ? firstRecord : 1;
            bool held = false;
            if (const auto path = letterFileOf(L)) {
                const LetterScan s = ScanLetterFile(*path, 1, [&](int32_t n, const char* rec) {
                    held = true;
                    if (n < startRecord) return true;
                    const DictWordRecord r = DictWordRecord::decode(QByteArray(rec, DictWordRecord::kLength));
                    // The starting row counts only in the record where the last page broke off. A
                    // firstRow of 0, as resetPosition leaves it, is raised to 4, and 21 passes
                    // over the whole record.
                    const int startRow = firstLetter && n == firstRecord ? qBound(4, int(firstRow), 21) : 4;
                    for (int row = startRow; row <= 20; ++row) {
                        if (r.AbbrCode[row - 1] != code || trimBlanks(rowText(r.row(row))).isEmpty()) continue;
                        page += line(r, row);
                        ++lines;
                        // The page filled up inside a record, so the next one resumes in the same
                        // record. With 10 lines to a page and the tenth taken from row 7 of record
                        // 12, the next page starts at record 12, row 8.
                        if (++count == pageSize && row < 20) {
                            full = true;
                            nextRecord = n, nextRow = row + 1;
                            return false;
                        }
                    }
                    // Reached when row 20 filled the page: the next page then starts at row 4 of
                    // the following record. If that record is past the count, the next call finds
                    // nothing in this letter and moves on when allLetters is set.
                    if (count >= pageSize) {
                        full = true;
                        nextRecord = n + 1, nextRow = 4;
                        return false;
                    }
                    return true;
                });
                if (!s.damage.isEmpty()) tellLetterDamage(s.damage);  // its words are passed over
                else if (!s.ok) fail();
                held = held && s.count > 0;
            }
            if (full) {
                // The next page counts its lines from zero again.
                v.linesOnPage = 0;
                v.nextRecord = nextRecord;
                v.nextRow = int16_t(nextRow);
                v.nextLetter = L;
                break;
            }
            if (!all) break;
            if (held) v.linesOnPage = count;
        }
        // The letters ran out before the page was full, so this is the last page and NextDataPage
        // will make no more.
        if (!full) {
            v.nextRecord = 0;
            v.atEnd = true;
        }
        if (lines > 0) {
            v.txtmsg = rtrimBlanks(page);
        } else {
            v.txtmsg = kNoExamples;
            v.nextRecord = 0;
        }
        return 0;
    });
    // Outside the trap, so the view is told after a failure too.
    v.tellChanged();
    return result;
}

// Puts row 4 of consecutive records on the page, from firstRecord until the page is full or the
// file ends. The scan still reads from record 1 and passes over the earlier records.
int16_t ShowWordsPage(DataViewerModel& v, int16_t letter, int32_t firstRecord) {
    const int16_t result = Trapped("1310:12", trap::box(QStringLiteral("-----test--------")), [&]() -> int16_t {
        const int32_t pageSize = v.maxLines;
        const auto path = letterFileOf(letter);
        QString page;
        // ScanLetterFile fills words with the checked count before it visits the first record, so
        // the visitor can already compare against it.
        int32_t count = 0, words = 0;
        bool next = false;
        LetterScan s;
        if (path) {
            s = ScanLetterFile(*path, 1, [&](int32_t n, const char* rec) {
                if (n < firstRecord) return true;
                page += line(DictWordRecord::decode(QByteArray(rec, DictWordRecord::kLength)), 4);
                if (++count < pageSize) return true;
                // A full page has a successor only if another record exists. With 50 words and 20
                // lines a page, page 1 stops at record 20 and sets nextRecord to 21; a page that
                // fills exactly at record 50 is the last.
                next = n + 1 <= words;
                if (next) {
                    v.nextRecord = n + 1;
                    v.nextLetter = letter;
                }
                return false;
            }, &words);
            // A damaged file comes back with a count of 0, so after the box the page falls through
            // to the text for no words. A file that fails without a damage text leaves the old
            // page in place.
            if (!s.damage.isEmpty()) {
                tellLetterDamage(s.damage);
                page.clear();
            } else if (!s.ok) {
                fail();
            }
            words = s.count;
        }
        if (!s.exists || words == 0) {
            // Nothing to page through: Next then says "Click Up".
            v.txtmsg = kNoWords;
            v.atEnd = true;
            return 0;
        }
        if (!next) {
            v.nextRecord = 0;
            v.atEnd = true;
        }
        v.txtmsg = rtrimBlanks(page);
        return 0;
    });
    v.tellChanged();
    return result;
}

QString OtherLetterFileLetters() {
    // Catalog entry 6 is the folder DictLetterFile builds its paths from, so both look in the same
    // place.
    FileInfo fi;
    fi.CatalogIndex = 6;
    PopFileData(fi);
    QString letters;
    for (const QString& file : matchingFiles(trimBlanks(fi.FullPath) + QStringLiteral("\\*words.dat"))) {
        const QString name = QFileInfo(file).fileName();
        if (name.size() != 10) continue;  // one letter and "words.dat"
        // Lowercasing can make two file names give the same letter, such as É and é; the contains
        // test below then keeps one.
        const QChar c = name.at(0).toLower();
        const bool aToZ = c >= u'a' && c <= u'z';
        if (!aToZ && NamesLetterFile(c) && !letters.contains(c)) letters += c;
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

QList<FileStamp> CountedFiles(int16_t letter) {
    QList<FileStamp> out;
    if (letter < 1 || letter > kOtherLetters) return out;
    if (letter < kOtherLetters) {
        if (const auto file = DictLetterFile(QString(QChar(u'a' + letter - 1)))) out << FileStamp::of(*file);
        return out;
    }
    FileInfo fi;
    fi.CatalogIndex = 6;
    PopFileData(fi);
    // The folder's own stamp is listed as well, because a letter file that newly appears is not
    // yet among the stamps that follow.
    out << FileStamp::of(trimBlanks(fi.FullPath));
    for (const QChar c : OtherLetterFileLetters())
        if (const auto file = DictLetterFile(QString(c))) out << FileStamp::of(*file);
    return out;
}

void CountWordsByLetter(std::array<QString, 28>& txtwcnt, int16_t letter, LetterCountOffers* offers) {
    Trapped("1310:13", trap::message(), [&]() -> int16_t {
        txtwcnt[0].clear();
        int64_t total = 0;  // 27 counts of up to 2^31 each
        bool counted = false;
        const int from = letter == 0 ? 1 : letter, to = letter == 0 ? kOtherLetters : letter;
        for (int L = from; L <= to; ++L) {
            if (L < 1 || L > kOtherLetters) continue;
            // Stays as it is when the letter has no words or its count could not be had.
            txtwcnt[size_t(L)] = QStringLiteral("0");
            // The letters outside a to z have a file each and share one line.
            const QString letters = L == kOtherLetters ? OtherLetterFileLetters() : QString(QChar(u'a' + L - 1));
            int64_t sum = 0;
            bool damaged = false;
            for (const QChar c : letters) {
                DictWordRecord r;
                r.KeyRow = 1;
                r.row(1) = QString(c);
                int32_t words = 0;
                const int16_t result = DictWordCount(r, &words, offers);
                // A damaged file has no count to give: its line says so, and the total leaves it out.
                if (result == 2) damaged = true;
                if (result == 0 && words > 0) sum += words;
            }
            if (damaged) {
                txtwcnt[size_t(L)] = kDamagedCount;
            } else if (sum > 0) {
                txtwcnt[size_t(L)] = QString::number(sum);
                total += sum;
                counted = true;
            }
        }
        // With no words counted in any letter the total stays blank rather than showing 0.
        if (letter == 0 && counted) txtwcnt[0] = QString::number(total);
        return 0;
    });
}

namespace {
const QString kPageFolder = QStringLiteral("c:\\quenbar\\dba\\dic\\zzz");

// A viewer's mark, locked until its model goes; it goes first, so no sweep finds it free.
struct PageOwner {
    QString tag, host;
    FileLock lock;
    ~PageOwner() {
        QFile::remove(host);
        lock.unlock();
    }
};

// Removes the pages (and the mark) of every tag no running copy owns.
void sweepUnownedPages() {
    const HostPath folder = resolve(kPageFolder);
    if (!folder.ok) return;
    // Only names made of the prefix, eight hex digits and a page or mark ending are taken, so
    // other files in the folder that begin alike are left alone.
    static const QRegularExpression ours(QStringLiteral(R"(^tmpabbr([0-9a-f]{8})(-[0-9]+\.txt|\.own)$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Tags are grouped in lower case, so a mark and its pages meet even when their names differ in
    // case.
    QMap<QString, QStringList> byTag;
    for (const QFileInfo& fi : QDir(folder.path).entryInfoList({QStringLiteral("tmpabbr*")}, QDir::Files | QDir::Hidden | QDir::System))
        if (const QRegularExpressionMatch m = ours.match(fi.fileName()); m.hasMatch()) byTag[m.captured(1).toLower()] << fi.filePath();
    for (auto it = byTag.cbegin(); it != byTag.cend(); ++it) {
        // A mark of this copy's own viewers is in use to this copy's locks too.
        const auto mark = std::find_if(it.value().cbegin(), it.value().cend(), [](const QString& f) { return f.endsWith(QLatin1String(".own"), Qt::CaseInsensitive); });
        // Opened without creating, so a mark that vanished since the listing is not made anew. A
        // tag that has no mark at all skips this test and loses its pages.
        RecordFile held;  // the mark, held while its pages go
        if (mark != it.value().cend() && (!held.openHost(*mark, 1, RecordFile::NoCreate) || held.tryLock() != RecordFile::TryLock::Got))
            continue;  // its copy runs, or can't be told from one that does
        for (const QString& f : it.value())
            if (mark == it.value().cend() || f != *mark) QFile::remove(f);
        // The mark goes last, while its lock is still held, so no other copy can claim the tag
        // with its pages half removed.
        if (mark != it.value().cend()) QFile::remove(*mark);
    }
}

// Marks the viewer's pages as owned by a running copy, once; a mark that can't be made leaves
// its pages as they were before marks: the viewer still pages.
void ownPages(DataViewerModel& v) {
    // The owner stays in the model, so a later listing of the same viewer neither sweeps nor marks
    // again. If marking failed, the next first page tries once more.
    if (v.pageOwner) return;
    sweepUnownedPages();
    const HostPath mark = resolve(DataPageMarkPath(v.pageTag));
    if (!mark.ok) return;
    auto owner = std::make_shared<PageOwner>();
    owner->tag = v.pageTag;
    owner->host = mark.path;
    // A sweep of another copy may take a mark made but not yet locked: made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QFile f;
        if (!openRegularFile(f, mark.path, QIODevice::WriteOnly, nullptr, true)) return;
        // Closed before locking, because lockAsMark is given the path and not this handle.
        f.close();
        if (owner->lock.lockAsMark(mark.path)) {
            v.pageOwner = std::move(owner);
            return;
        }
    }
}
} // namespace

QString DataPagePath(const DataViewerModel& v, int16_t n) {
    return kPageFolder + QStringLiteral("\\tmpabbr") + v.pageTag + u'-' + QString::number(n) + QStringLiteral(".txt");
}

QString DataPageMarkPath(const QString& tag) { return kPageFolder + QStringLiteral("\\tmpabbr") + tag + QStringLiteral(".own"); }

// Stores the text now in txtmsg, whatever page it came from, so it must be called before another
// page replaces it.
int16_t SaveDataPage(const DataViewerModel& v, int16_t n) {
    return Trapped("1310:14", trap::silent(), [&]() -> int16_t {
        QString why;
        if (!writeWholeFile(Unshown::WholeFile, DataPagePath(v, n), quoted(rtrimBlanks(v.txtmsg)), &why)) fail(why);
        return 0;
    });
}

// The text is replaced only after the file has been opened, read and unquoted; a failure at any of
// these steps leaves the old page on show.
int16_t LoadDataPage(DataViewerModel& v, int16_t n) {
    const int16_t result = Trapped("1310:15", trap::silent(), [&]() -> int16_t {
        const HostPath hp = resolve(DataPagePath(v, n));
        if (!hp.ok) fail(hp.error);
        QFile f;
        QString why;
        if (!openRegularFile(f, hp.path, QIODevice::ReadOnly, &why)) fail(why);
        const auto page = unquoted(fromAnsi(f.readAll()));
        if (!page) fail();
        v.txtmsg = rtrimBlanks(*page);
        return 0;
    });
    v.tellChanged();
    return result;
}

int16_t KillDataPage(const DataViewerModel& v, int16_t n) {
    return Trapped("1310:16", trap::silent(), [&]() -> int16_t {
        QString path = DataPagePath(v, n);
        // A page file that is already gone counts as removed and gives 0.
        if (FileMissing(path) == 0) return DeleteFile(path);
        return 0;
    });
}

namespace {
// The row matters to examples alone, since a words page takes one line from each record and never
// breaks inside one.
int16_t makePage(DataViewerModel& v, int16_t letter, int32_t record, int16_t row) {
    if (v.examples) return ShowExamplesPage(v, letter, v.abbrCode, record, row);
    return ShowWordsPage(v, letter, record);
}

// Leaves nextLetter alone, because BuildFirstDataPage takes the letter to list from it.
void resetPosition(DataViewerModel& v) {
    v.nextRecord = v.linesOnPage = 0;
    v.nextRow = 0;
    v.atEnd = false;
}

void firstPageMade(DataViewerModel& v) {
    // Must come before the save: the sweep inside removes pages whose tag has no mark, and would
    // take this viewer's fresh page 1 with them.
    ownPages(v);
    SaveDataPage(v, 1);
    v.pageNo = v.pagesMade = 1;
    v.tellChanged();
}
} // namespace

// Takes the letter from nextLetter. For examples, 27 stands for all letters: it sets allLetters
// and starts at a, as a listing already set to all letters does.
int16_t BuildFirstDataPage(DataViewerModel& v) {
    return Trapped("1310:17", trap::silent(), [&]() -> int16_t {
        int32_t letter = v.nextLetter;
        if (v.examples) {
            if (v.allLetters) {
                letter = 1;
            } else if (letter == 27) {
                letter = 1;
                v.allLetters = true;
            } else {
                v.allLetters = false;
            }
        }
        resetPosition(v);
        // On failure the page counters are not touched and nothing is stored.
        if (makePage(v, int16_t(letter), 1, 4) != 0) return 1;
        firstPageMade(v);
        return 0;
    });
}

int16_t ShowExamplesFrom(DataViewerModel& v, const QString& title, int16_t code, int16_t letter) {
    v.txttitle = rtrimBlanks(title);
    v.examples = true;
    v.abbrCode = code;
    // Makes the scan go on from the given letter through z instead of stopping after it.
    v.allLetters = true;
    resetPosition(v);
    if (ShowExamplesPage(v, letter, code, 1, 4) != 0) return 1;
    firstPageMade(v);
    return 0;
}

void NextDataPage(DataViewerModel& v) {
    const bool atEnd = v.atEnd;
    const int32_t p = v.pageNo + 1, made = v.pagesMade;
    // Stored pages come before the atEnd test, since atEnd speaks of the newest page made, not the
    // one on show. With 3 pages made and page 2 on show, this loads page 3; the next step asks for
    // page 4 and gets the message.
    if (p >= 1 && p <= made) {
        v.pageNo = p;
        LoadDataPage(v, int16_t(p));
        return;
    }
    if (atEnd) {
        tell(QStringLiteral("Click Up"));
        return;
    }
    // A page is counted only once its maker has made it.
    if (makePage(v, int16_t(v.nextLetter), v.nextRecord, v.nextRow) != 0) return;
    v.pageNo = v.pagesMade = p;
    SaveDataPage(v, int16_t(p));
    // The page maker told the view before pageNo changed, so it is told again with the new number.
    v.tellChanged();
}

void PreviousDataPage(DataViewerModel& v) {
    const int32_t p = v.pageNo - 1;
    if (p > 0) {
        v.pageNo = p;
        LoadDataPage(v, int16_t(p));
    } else {
        tell(QStringLiteral("Click Down"));
    }
}

// Works from pagesMade, so it must run before that counter is set back, or the higher page files
// would be left behind.
void KillDataPages(DataViewerModel& v) {
    for (int32_t n = 1; n <= v.pagesMade; ++n) KillDataPage(v, int16_t(n));
    v.pageNo = v.pagesMade = 0;
}

void ChangeDataPageSize(DataViewerModel& v, int32_t lines) {
    // The old pages go first: rebuilding sets pagesMade to 1, and with 5 old pages numbers 2 to 5
    // would no longer be known for removal.
    KillDataPages(v);
    v.maxLines = lines;
    BuildFirstDataPage(v);
    v.tellChanged();
}
