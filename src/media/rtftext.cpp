/*
 * Turns rich text into a QTextDocument and back, and fills a document from a file by its content
 * and ending. LoadDocumentFile rules out files it can't show, offers the bytes to readRtf and only
 * then falls back to HTML or plain text. Reading is one pass: RtfReader gathers plain bytes,
 * decodes them when a brace or a control word arrives and inserts them with the character format
 * on top of its group stack. writeRtf walks the document twice, since the font and colour tables
 * stand before the text that refers to them by index.
 */
#include "rtftext.h"

#include "media/mtabletext.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/recordfile.h"
#include "platform/textcodec.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <algorithm>
#include <cctype>
#include <vector>

namespace {

enum class Dest { Text, FontTable, ColorTable, Skip };

// What a group inherits and gives back: '{' pushes a copy of the current state and '}' drops it,
// so bold set inside a group ends with it. Paragraph format is not here: m_block is shared by all
// groups, so an alignment outlives the group that sets it.
struct State {
    QTextCharFormat chars;
    Dest dest = Dest::Text;
    int uc = 1;  // bytes of fallback that follow a \uN
};

// Groups whose content is not document text.
bool skippedDestination(const QByteArray& word) {
    static const QByteArray names[] = {"stylesheet", "info", "pict", "header", "footer", "headerl", "headerr",
                                       "footerl", "footerr", "object", "themedata", "colorschememapping",
                                       "latentstyles", "datastore", "listtable", "listoverridetable", "rsidtbl",
                                       "generator", "xmlnstbl", "mmathPr", "fldinst", "filetbl", "revtbl",
                                       "footnote", "bkmkstart", "bkmkend", "pgdsctbl", "listtext", "pntext",
                                       "pntxta", "pntxtb", "nonshppict", "shppict", "operator", "author",
                                       "title", "comment", "company", "wgrffmtfilter", "panose", "falt"};
    for (const QByteArray& n : names)
        if (word == n) return true;
    return false;
}

// Serves one document in one call of run(), which starts from empty tables and an empty stack.
// Controls change the state on top of m_states while text waits in m_bytes, so flush() must run
// before a change of state, or the waiting text would take the new look.
class RtfReader {
public:
    RtfReader(const QByteArray& bytes, QTextDocument& doc) : m_in(bytes), m_cursor(&doc) {}

    // For {\b Hi} you, the brace copies the state, \b makes the copy bold and takes the space
    // after it, H and i wait in m_bytes, and the closing brace inserts them in bold before it
    // pops, so that " you" is plain again.
    void run() {
        m_states.push_back(State{});
        m_states.back().chars = baseFormat();
        qsizetype i = 0;
        while (i < m_in.size()) {
            const char c = m_in[i];
            if (c == '{') {
                flush();
                m_states.push_back(m_states.back());
                ++i;
            } else if (c == '}') {
                flush();
                if (m_states.back().dest == Dest::FontTable) endFontName();
                // The bottom state stays, whatever the braces do, so st() has an element to return
                // even after a surplus '}'.
                if (m_states.size() > 1) m_states.pop_back();
                ++i;
            } else if (c == '\\') {
                i = control(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                if (m_skipFallback > 0) {
                    --m_skipFallback;
                } else {
                    m_bytes += c;
                }
                ++i;
            }
        }
        // The last paragraph may have no \par behind it, so its text and its alignment are set
        // here.
        flush();
        m_cursor.setBlockFormat(m_block);
    }

private:
    State& st() { return m_states.back(); }

    QTextCharFormat baseFormat() const {
        QTextCharFormat f;
        f.setFontPointSize(12);
        return f;
    }

    // Text bytes gathered since the last control go out in the state they were written under.
    void flush() {
        if (m_bytes.isEmpty()) return;
        // The decoder is valid only after an \ansicpg naming a code page it knows; otherwise the
        // bytes pass through plat::fromAnsi.
        const QString text = m_decoder.isValid() ? m_decoder.decode(m_bytes) : plat::fromAnsi(m_bytes);
        m_bytes.clear();
        emitText(text);
    }

    void emitText(const QString& text) {
        switch (st().dest) {
        case Dest::Text: {
            // Control characters are no text (the writer drops them too); a tab is.
            QString shown = text;
            shown.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != u'\t'; });
            if (!shown.isEmpty()) m_cursor.insertText(shown, st().chars);
            break;
        }
        case Dest::FontTable: m_fontName += text; if (m_fontName.contains(u';')) endFontName(); break;
        case Dest::ColorTable:
            for (QChar ch : text)
                if (ch == u';') {
                    // A semicolon closes an entry. ";\red255\green0\blue0;" gives an invalid
                    // QColor at 0 and red at 1; m_colourSet is what tells the empty entry from a
                    // black given as three zeros.
                    m_colours.push_back(m_colourSet ? QColor(m_r, m_g, m_b) : QColor());
                    m_r = m_g = m_b = 0;
                    m_colourSet = false;
                }
            break;
        case Dest::Skip: break;
        }
    }

    // Called at the semicolon and again at the closing brace, where the name is by then empty and
    // nothing happens, unless no semicolon came. The first name given for an index stays.
    void endFontName() {
        QString name = m_fontName;
        name = name.left(name.indexOf(u';') < 0 ? name.size() : name.indexOf(u';')).trimmed();
        if (!name.isEmpty() && !m_fonts.contains(m_fontIndex)) m_fonts.insert(m_fontIndex, name);
        m_fontName.clear();
    }

    // Reads the control at i (just after the backslash); returns the index after it.
    qsizetype control(qsizetype i) {
        if (i >= m_in.size()) return i;
        const char c = m_in[i];
        if (c == '\'') {
            bool ok = false;
            // Two hex digits make one byte: \'e9 adds 0xE9. It joins m_bytes without a flush, so
            // that the bytes of a multi-byte letter reach the decoder together. In a fallback it
            // counts as one byte and is dropped.
            const int byte = m_in.mid(i + 1, 2).toInt(&ok, 16);
            if (m_skipFallback > 0) {
                --m_skipFallback;
            } else if (ok) {
                m_bytes += char(byte);
            }
            return i + 3;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            flush();
            switch (c) {
            case '\\': case '{': case '}':
                if (m_skipFallback > 0) --m_skipFallback; else m_bytes += c;
                break;
            case '~': emitText(QString(QChar(0xA0))); break;
            case '_': emitText(QString(QChar(0x2011))); break;
            case '*': st().dest = Dest::Skip; break;  // no optional destination is shown here
            case '\r': case '\n': newParagraph(); break;
            default: break;
            }
            return i + 1;
        }
        // A control word is letters, then an optional signed number, then one space that belongs
        // to it: "\fs24 x" gives the word fs, param 24 and the text x, while a second space would
        // be text. The casts keep bytes above 0x7F from reaching isalpha as negative values, which
        // is undefined.
        qsizetype j = i;
        while (j < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[j]))) ++j;
        const QByteArray word = m_in.mid(i, j - i);
        bool hasParam = false;
        int param = 0;
        qsizetype k = j;
        if (k < m_in.size() && (m_in[k] == '-' || std::isdigit(static_cast<unsigned char>(m_in[k])))) {
            qsizetype s = k;
            ++k;
            while (k < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[k]))) ++k;
            param = m_in.mid(s, k - s).toInt(&hasParam);
        }
        if (k < m_in.size() && m_in[k] == ' ') ++k;
        flush();
        word_(word, hasParam, param);
        return k;
    }

    // The format goes on the paragraph that ends here, as its alignment may have been set at any
    // point before \par; the new one starts with the same format until \pard clears it.
    void newParagraph() {
        if (st().dest != Dest::Text) return;
        m_cursor.setBlockFormat(m_block);
        m_cursor.insertBlock(m_block, st().chars);
    }

    void word_(const QByteArray& w, bool hasParam, int p) {
        State& s = st();
        const bool on = !hasParam || p != 0;
        if (w == "u") {
            const int code = p < 0 ? p + 65536 : p;
            emitText(QString(QChar(char16_t(code))));
            m_skipFallback = s.uc;
            return;
        }
        m_skipFallback = 0;
        if (s.dest == Dest::ColorTable) {
            if (w == "red") m_r = p, m_colourSet = true;
            else if (w == "green") m_g = p, m_colourSet = true;
            else if (w == "blue") m_b = p, m_colourSet = true;
            return;
        }
        if (s.dest == Dest::FontTable) {
            if (w == "f") m_fontIndex = p;
            return;
        }
        // The destination belongs to the current group alone, so its closing brace brings back
        // what stood before.
        if (w == "fonttbl") { s.dest = Dest::FontTable; return; }
        if (w == "colortbl") { s.dest = Dest::ColorTable; return; }
        if (skippedDestination(w)) { s.dest = Dest::Skip; return; }
        if (s.dest == Dest::Skip) return;
        if (w == "ansicpg" && hasParam && p != 1252) {
            m_decoder = QStringDecoder(QByteArray("windows-" + QByteArray::number(p)).constData());
        } else if (w == "uc") {
            s.uc = p;
        } else if (w == "par") {
            newParagraph();
        } else if (w == "line") {
            emitText(QString(QChar::LineSeparator));
        } else if (w == "tab") {
            emitText(QStringLiteral("\t"));
        } else if (w == "b") {
            s.chars.setFontWeight(on ? QFont::Bold : QFont::Normal);
        } else if (w == "i") {
            s.chars.setFontItalic(on);
        } else if (w == "ul") {
            s.chars.setFontUnderline(on);
        } else if (w == "ulnone") {
            s.chars.setFontUnderline(false);
        } else if (w == "strike") {
            s.chars.setFontStrikeOut(on);
        } else if (w == "fs" && hasParam && p > 0) {
            // The size is in half points: \fs21 is 10.5.
            s.chars.setFontPointSize(p / 2.0);
        } else if (w == "f" && hasParam) {
            if (m_fonts.contains(p)) s.chars.setFontFamilies({m_fonts.value(p)});
        } else if (w == "cf" && hasParam) {
            // Index 0, one past the table and an entry without a valid colour all go back to the
            // automatic colour.
            if (p > 0 && p < int(m_colours.size()) && m_colours[size_t(p)].isValid())
                s.chars.setForeground(m_colours[size_t(p)]);
            else
                s.chars.clearForeground();
        } else if (w == "plain") {
            s.chars = baseFormat();
        } else if (w == "pard") {
            m_block = QTextBlockFormat();
        } else if (w == "ql") {
            m_block.setAlignment(Qt::AlignLeft);
        } else if (w == "qc") {
            m_block.setAlignment(Qt::AlignHCenter);
        } else if (w == "qr") {
            m_block.setAlignment(Qt::AlignRight);
        } else if (w == "qj") {
            m_block.setAlignment(Qt::AlignJustify);
        } else if (w == "emdash") {
            emitText(QString(QChar(0x2014)));
        } else if (w == "endash") {
            emitText(QString(QChar(0x2013)));
        } else if (w == "bullet") {
            emitText(QString(QChar(0x2022)));
        } else if (w == "lquote") {
            emitText(QString(QChar(0x2018)));
        } else if (w == "rquote") {
            emitText(QString(QChar(0x2019)));
        } else if (w == "ldblquote") {
            emitText(QString(QChar(0x201C)));
        } else if (w == "rdblquote") {
            emitText(QString(QChar(0x201D)));
        }
    }

    const QByteArray& m_in;
    QTextCursor m_cursor;
    std::vector<State> m_states;
    QTextBlockFormat m_block;
    QByteArray m_bytes;
    QStringDecoder m_decoder;
    int m_skipFallback = 0;
    QHash<int, QString> m_fonts;
    int m_fontIndex = 0;
    QString m_fontName;
    std::vector<QColor> m_colours;  // the table's first entry, 0, is the automatic colour
    int m_r = 0, m_g = 0, m_b = 0;
    bool m_colourSet = false;
};

// Text as rich text: the signs that open controls escaped, Windows-1252 letters as \'hh,
// anything else as \uN with a question mark for readers that do not know it.
void appendText(QByteArray& out, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            // The space ends the word and is taken by the reader; without it, a following letter
            // would join the word.
            out += "\\tab ";
        } else if (u == 0x2028 || u == 0x2029) {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            continue;
        } else {
            const QByteArray ansi = plat::toAnsi(QString(ch));
            if (ansi.size() == 1 && plat::fromAnsi(ansi) == QString(ch)) {
                out += "\\'" + QByteArray::number(uchar(ansi[0]), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
            }
        }
    }
}

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc) {
    const QStringList fams = f.fontFamilies().toStringList();
    return fams.isEmpty() ? doc.defaultFont().family() : fams.first();
}

double sizeOf(const QTextCharFormat& f, const QTextDocument& doc) {
    return f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
}

} // namespace

bool readRtf(const QByteArray& bytes, QTextDocument& doc) {
    // Checked before doc.clear(), so that LoadDocumentFile can go on to other readers with the
    // document as it was.
    if (!bytes.trimmed().startsWith("{\\rtf")) return false;
    doc.clear();
    RtfReader(bytes, doc).run();
    return true;
}

QByteArray writeRtf(const QTextDocument& doc) {
    QStringList fonts;
    std::vector<QColor> colours;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The first paragraph's own format is left out because only the \par before a paragraph
        // writes it, and the first has none.
        if (b != doc.begin() && !fonts.contains(familyOf(b.charFormat(), doc))) fonts << familyOf(b.charFormat(), doc);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!fonts.contains(familyOf(f, doc))) fonts << familyOf(f, doc);
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = f.foreground().color();
                if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
            }
        }
    }
    if (fonts.isEmpty()) fonts << doc.defaultFont().family();

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil ";
        appendText(out, fonts[i]);
        out += ";}";
    }
    // The lone semicolon is entry 0, the automatic colour, which is why text refers to colours[0]
    // as \cf1.
    out += "}\r\n{\\colortbl ;";
    for (const QColor& c : colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
    out += "}\r\n\\viewkind4\\uc1\r\n";
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out += "\\pard";
        const Qt::Alignment a = b.blockFormat().alignment();
        if (a & Qt::AlignHCenter) out += "\\qc";
        else if (a & Qt::AlignRight) out += "\\qr";
        else if (a & Qt::AlignJustify) out += "\\qj";
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            // Each fragment is a group of its own, so bold or a colour ends at its brace and needs
            // no word to switch it off. The family is always found, as the first walk gathered
            // them all.
            out += "{\\f" + QByteArray::number(fonts.indexOf(familyOf(f, doc))) + "\\fs" +
                   QByteArray::number(qRound(sizeOf(f, doc) * 2));
            if (f.fontWeight() >= QFont::Bold) out += "\\b";
            if (f.fontItalic()) out += "\\i";
            if (f.fontUnderline()) out += "\\ul";
            if (f.fontStrikeOut()) out += "\\strike";
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const auto at = std::find(colours.begin(), colours.end(), f.foreground().color());
                out += "\\cf" + QByteArray::number(int(at - colours.begin()) + 1);
            }
            // Without this space, text starting with a digit would run into the last number: \fs24
            // and 5 would read as \fs245.
            out += ' ';
            appendText(out, frag.text());
            out += '}';
        }
        // The paragraph mark carries the font and size the next paragraph starts with.
        const QTextBlock next = b.next();
        // No \par follows the last paragraph, or reading back would add an empty one.
        if (next.isValid()) {
            const QTextCharFormat nf = next.charFormat();
            out += "\\plain\\f" + QByteArray::number(fonts.indexOf(familyOf(nf, doc))) + "\\fs" +
                   QByteArray::number(qRound(sizeOf(nf, doc) * 2)) + "\\par";
        }
        out += "\r\n";
    }
    out += "}\r\n";
    return out;
}

// The order of the tests matters: the content is tried as rich text before the ending is looked
// at, so rich text named .doc still opens, while another .doc is refused before it could be shown
// as raw text. Each refusal returns before doc is changed.
bool LoadDocumentFile(const QString& windowsPath, QTextDocument& doc, QString* why) {
    const auto refuse = [why](const QString& cause) {
        if (why) *why = cause;
        return false;
    };
    const plat::LibraryFile file(windowsPath);
    if (!file.refusal().isEmpty()) return refuse(file.refusal());
    if (file.missing()) return refuse(QStringLiteral("the file is not found"));
    QFile f;
    QString unopened;
    if (!plat::openRegularFile(f, file.libraryPath(), QIODevice::ReadOnly, &unopened))
        return refuse(QStringLiteral("the file can not be opened"));
    const plat::HostPath hp{true, file.libraryPath(), {}};
    const QByteArray bytes = f.readAll();
    // An empty file is no document: shown, it would be an empty page with no word.
    if (bytes.isEmpty()) return refuse(QStringLiteral("the file is empty"));
    if (readRtf(bytes, doc)) return true;
    const QString suffix = QFileInfo(hp.path).suffix().toLower();
    static const QStringList unread = {QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"),
                                       QStringLiteral("xlsx"), QStringLiteral("pdf"), QStringLiteral("odt"),
                                       QStringLiteral("ods"), QStringLiteral("ppt"), QStringLiteral("pptx")};
    if (unread.contains(suffix))
        return refuse(QStringLiteral("a .") + suffix +
                      QStringLiteral(" file has no reader here (rich text, HTML and plain text are read)"));
    if (bytes.contains('\0')) return refuse(QStringLiteral("the file is not text: it is damaged or of another kind"));
    const QString text = decodeDocumentText(bytes);
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
        doc.setHtml(text);
    } else {
        doc.setPlainText(text);
    }
    return true;
}
