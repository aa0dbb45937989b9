/*
 * Checks how ResolveDataFile turns a file kind and an index into a full path and a record length,
 * and how AskPictureSize turns typed centimetres into 16-bit sizes. The path prefix comes from
 * record 1 of a settings file that the fixture writes before each test. Each resolving test fills
 * a FileInfo, passes it in with two of the context's tables, and checks the result code, the
 * changed fields and the pop-ups. A result of 0 means resolved, 1 refused.
 */
#include "fixture.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mconfig.h"
#include "suite/mdatafile.h"
#include "suite/appcontext.h"

#include <QFileInfo>

using namespace plat;

namespace {
const QString kDataSettings = "C:\\quenbar\\dba\\fat\\lumq1620.dat";
}

class DataFileTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        setRecord1Text("C:\\quenbar\\dba");
    }
    void setRecord1Text(const QString& text) {
        // Record 1 is 300 bytes long, with its number as 16 bits at offset 0 and the text in 200
        // bytes from offset 22. The 299 zeroed records after it bring the file to 90,000 bytes.
        QByteArray rec(300, '\0');
        putI16(rec, 0, 1);
        putText(rec, 22, 200, text);
        writeFile(kDataSettings, rec + QByteArray(299 * 2, '\0'));
    }
    static FileInfo subject(int n, const QString& code) {
        FileInfo fi;
        fi.FileKind = "p";
        fi.SubjectIndex = static_cast<int16_t>(n);
        fi.FolderCode = code;
        // Marker values: a successful call replaces them, and the refusal tests look for them to
        // prove that a failed call left the fields alone.
        fi.FullPath = "untouched";
        fi.FileNumber = -5;
        return fi;
    }
};

TEST_F(DataFileTest, SubjectFilesResolveToTheirPathsAndLengths) {
    // The file name is the first three characters of the code, three letters that depend on the
    // subject, and the number in two digits. The folder takes up to four characters without
    // trailing blanks, so "ply1" gives the folder ply1 but the file plyeng01.dat, and "c1" keeps a
    // blank in its file name only.
    const struct { int n; const char* code; const char* path; int length; } cases[] = {
        {1, "c01", "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat", 6000},
        {7, "ukg", "C:\\quenbar\\dba\\cls\\ukg\\ukgsub07.dat", 6000},
        {13, "c12", "C:\\quenbar\\dba\\cls\\c12\\c12msg13.dat", 6000},
        {14, "c01", "C:\\quenbar\\dba\\cls\\c01\\c01qpa14.dat", 4500},
        {15, "c01", "C:\\quenbar\\dba\\cls\\c01\\c01orv15.dat", 1400},
        {1, "c1", "C:\\quenbar\\dba\\cls\\c1\\c1 eng01.dat", 6000},     // the code field is filled to 4
        {1, "ply1", "C:\\quenbar\\dba\\cls\\ply1\\plyeng01.dat", 6000},  // and cut to 4
    };
    for (const auto& c : cases) {
        FileInfo fi = subject(c.n, c.code);
        EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 0) << c.path;
        EXPECT_EQ(fi.FullPath, c.path);
        EXPECT_EQ(fi.RecordLength, c.length) << c.path;
        EXPECT_GT(fi.FileNumber, 0);
    }
    EXPECT_TRUE(popup->shown.isEmpty());
    // Nothing is opened or made.
    EXPECT_FALSE(QFileInfo::exists(host("C:\\quenbar\\dba\\cls")));
}

TEST_F(DataFileTest, UnknownSubjectsAreReported) {
    for (int n : {16, 0, -1}) {
        popup->shown.clear();
        FileInfo fi = subject(n, "c01");
        EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 1) << n;
        EXPECT_EQ(popup->shown, QStringList{"Subject Data Not found"}) << n;
        EXPECT_EQ(fi.FullPath, "untouched");
        EXPECT_EQ(fi.FileNumber, -5);
    }
    // A class folder code that would name another folder is no class, and the message says why.
    for (const char* code : {"..", "", "c0\\x"}) {
        popup->shown.clear();
        FileInfo fi = subject(1, code);
        EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 1) << code;
        EXPECT_EQ(popup->shown, QStringList{QStringLiteral("Subject Data Not found: The name \"%1\" cannot be used as a folder or file name.")
                                                .arg(QString::fromLatin1(code))})
            << code;
    }
    // The subject record lengths are read strictly: a blank length is an error.
    AppContext::current().ebooksTable().setTxtdbfrecl(9, "");
    FileInfo fi = subject(1, "c01");
    EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 1);
    // Row 9 supplies the length for subject 1. Blanks around the digits are accepted, and 5000
    // instead of the usual 6000 shows that the table is read again at each call.
    AppContext::current().ebooksTable().setTxtdbfrecl(9, " 5000 ");
    EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 0);
    EXPECT_EQ(fi.RecordLength, 5000);
}

TEST_F(DataFileTest, PrefixIsTheFirst28CharactersOfRecord1) {
    // D:\school is padded to exactly 28 characters, so the bytes after it don't reach the path. An
    // empty field, and 28 blanks followed by pw, both fall back to C:\quenbar\dba.
    const struct { QString text; const char* path; } cases[] = {
        // Characters 29 on belong to the password utility's record.
        {QString("D:\\school").leftJustified(28, ' ') + "utility-password-bytes", "D:\\school\\cls\\c01\\c01eng01.dat"},
        {QString(), "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat"},
        {QString(28, ' ') + "pw", "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat"},
    };
    for (const auto& c : cases) {
        setRecord1Text(c.text);
        FileInfo fi = subject(1, "c01");
        EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 0);
        EXPECT_EQ(fi.FullPath, c.path);
    }
    // A prefix that leaves its drive is refused.
    setRecord1Text("C:\\..\\..\\etc");
    FileInfo fi = subject(1, "c01");
    EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 1);
    EXPECT_EQ(fi.FullPath, "untouched");
    EXPECT_TRUE(popup->shown.last().contains("leaves its drive"));
}

TEST_F(DataFileTest, MissingSettingsFileGivesTheDefaultPrefix) {
    // A missing settings file is reported but is no failure: the result stays 0, and the lookup
    // must not create the file.
    QFile::remove(host(kDataSettings));
    FileInfo fi = subject(1, "c01");
    EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 0);
    EXPECT_EQ(fi.FullPath, "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");
    EXPECT_EQ(popup->shown, QStringList{"File ( C:\\quenbar\\dba\\fat\\lumq1620.dat ) Not Found"});
    EXPECT_FALSE(QFileInfo::exists(host(kDataSettings)));
}

TEST_F(DataFileTest, DictionaryFilesLieInTheFolderOfRow30) {
    // From 27 on, the number in the name is the index less 25: 27 gives lan02 and 37 gives lan12.
    // Indexes 5 and 26 appear unchanged, and 4 leads to the same file as 1.
    const struct { int n; const char* path; } cases[] = {
        {1, "C:\\quenbar\\dba\\dic\\tdic\\awords.dat"}, {2, "C:\\quenbar\\dba\\dic\\tdic\\bwords.dat"},
        {4, "C:\\quenbar\\dba\\dic\\tdic\\awords.dat"}, {5, "C:\\quenbar\\dba\\dic\\tdic\\eee05.dat"},
        {26, "C:\\quenbar\\dba\\dic\\tdic\\ezz26.dat"}, {27, "C:\\quenbar\\dba\\dic\\tdic\\lan02.dat"},
        {37, "C:\\quenbar\\dba\\dic\\tdic\\lan12.dat"},
    };
    for (const auto& c : cases) {
        FileInfo fi;
        fi.FileKind = "d";
        fi.DictFileIndex = static_cast<int16_t>(c.n);
        EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 0) << c.n;
        EXPECT_EQ(fi.FullPath, c.path);
        EXPECT_EQ(fi.RecordLength, 7200);
        EXPECT_EQ(fi.FolderCode, "C:\\quenbar\\dba\\dic\\tdic");
    }
    FileInfo fi;
    fi.FileKind = "d";
    // One past the highest index resolved above; unlike an unknown subject, it is refused without
    // a pop-up.
    fi.DictFileIndex = 38;
    EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, fi), 1);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(DataFileTest, PictureSizeIsAskedInCentimetres) {
    // A size is rounded to whole centimetres, then multiplied by 567: 2.5 becomes 2 and gives
    // 1134, 3.5 becomes 4 and gives 2268. 57 gives 32319, which fits 16 bits, but 58 gives 32886,
    // above 32767, so the width is refused while the height already set stays.
    const struct {
        std::vector<std::optional<QString>> answers;
        int16_t result, height, width;
        int asked;
        bool invalidBox;
    } cases[] = {
        {{"5", "3"}, 0, 2835, 1701, 2, false},
        {{"2.5", "3.5"}, 0, 1134, 2268, 2, false},  // halves to the even whole number
        {{"", "3"}, 0, -1, 1701, 2, false},         // an empty height keeps it, the width is still asked
        {{std::nullopt, std::nullopt}, 0, -1, -1, 2, false},
        {{"abc"}, 1, -1, -1, 1, true},              // the width is then not asked
        {{"-2"}, 1, -1, -1, 1, true},
        {{"57", "58"}, 1, 32319, -1, 2, false},     // beyond 16 bits
    };
    for (const auto& c : cases) {
        dialogs->asked.clear();
        popup->shown.clear();
        for (const auto& a : c.answers) dialogs->type(a);
        // No case computes -1, so finding it afterwards means the caller's value was kept.
        int16_t h = -1, w = -1;
        EXPECT_EQ(AskPictureSize(h, w), c.result);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(w, c.width);
        int inputs = 0;
        // The list also holds message boxes, such as the one for an invalid number, so only input
        // boxes are counted.
        for (const AskedBox& b : dialogs->asked)
            if (b.kind == AskedBox::Input) {
                ++inputs;
                EXPECT_EQ(b.title, "TAVRIN");
                EXPECT_EQ(b.text, inputs == 1 ? "Picture Height(cm):" : "Picture Width(cm):");
            }
        EXPECT_EQ(inputs, c.asked);
        EXPECT_EQ(dialogs->messages().contains("Enter Valid number"), c.invalidBox);
        EXPECT_EQ(popup->shown.size(), c.result == 1 ? 1 : 0);
    }
}
