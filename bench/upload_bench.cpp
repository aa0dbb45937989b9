// Uploading 500 new pages of notes into an empty book through the page upload, beside one
// buffered write of the book that upload leaves (its records, 3 MB) in one go.
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "suite/appcontext.h"
#include "suite/minstall.h"
#include "upload/muploadd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kPages = 500;
const QString kBook = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");

struct Data {
    std::unique_ptr<QTemporaryDir> dir;
    AppContext context;
    QString text;
    Data() {
        dir = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/uploadbench-XXXXXX"));
        plat::setDrivesRoot(dir->path());
        InstallData();
        QDir(dir->path()).mkpath(QStringLiteral("c/quenbar/dba/cls/c01"));
        for (int p = 1; p <= kPages; ++p) {
            text += QString(60, u'-') + QStringLiteral("\r\n/%1/01/READ/Page %2\r\n").arg(p % 1000, 3, 10, QChar(u'0')).arg(p) + QString(60, u'-') +
                    QStringLiteral("\r\n");
            for (int row = 1; row <= 24; ++row) text += QStringLiteral("%1.  Row %1 of page %2\r\n").arg(row).arg(p);
            text += QStringLiteral("#\r\n");
        }
    }
    void emptyBook() const {
        QFile f(plat::hostPath(kBook));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
};

Data& data() {
    static Data d;
    return d;
}

// One upload of the whole text into the emptied book; false when it failed.
bool uploadAll(const Data& d) {
    UploadForm f;
    f.tables.emplace(DataTables{data().context.fileAidTable(), data().context.ebooksTable()});
    f.cmbclass.items = {QStringLiteral("Class 6")};
    f.cmbclass.index = 0;
    f.cmbsub.items = {QStringLiteral("01. English    ")};
    f.cmbsub.index = 0;
    f.cmbuno.items = {QStringLiteral("1")};
    f.cmbuno.index = 0;
    f.cmbpno.items = {QStringLiteral("NewPage(s)")};
    f.cmbpno.index = 0;
    f.txtcfolder = QStringLiteral("c01");
    f.subjectNo = 1;
    f.txtuno = QStringLiteral("1");
    f.txtpno = QStringLiteral("NewPage(s)");
    f.txtmsg = d.text;
    BookPageRecord rec;
    int16_t kind = 1;
    return UploadPages(f, rec, kind) == 0;
}

QByteArray bookBytes() {
    QFile f(plat::hostPath(kBook));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_UploadNewPages(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        state.PauseTiming();
        d.emptyBook();
        state.ResumeTiming();
        if (!uploadAll(d)) state.SkipWithError("upload failed");
    }
    state.counters["bytes"] = double(bookBytes().size());
    if (bookBytes().size() < qint64(kPages) * BookPageRecord::kLength) state.SkipWithError("pages missing");
}
BENCHMARK(BM_UploadNewPages)->Unit(benchmark::kMillisecond);

// The book the upload leaves, written again in one go.
void BM_OneBufferedWrite(benchmark::State& state) {
    Data& d = data();
    d.emptyBook();
    if (!uploadAll(d)) state.SkipWithError("upload failed");
    const QByteArray bytes = bookBytes();
    for (auto _ : state) {
        state.PauseTiming();
        d.emptyBook();
        state.ResumeTiming();
        QFile f(plat::hostPath(kBook));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_OneBufferedWrite)->Unit(benchmark::kMillisecond);

// The same records written one at a time through the record file, locked, record 1 after
// them: what the writes alone cost when every page is a write of its own (three system calls).
void BM_RecordByRecord(benchmark::State& state) {
    Data& d = data();
    d.emptyBook();
    if (!uploadAll(d)) state.SkipWithError("upload failed");
    const QByteArray bytes = bookBytes();
    for (auto _ : state) {
        state.PauseTiming();
        d.emptyBook();
        state.ResumeTiming();
        plat::RecordFile f;
        f.open(kBook, BookPageRecord::kLength);
        f.lock();
        f.read(1);
        for (int p = 2; p <= kPages; ++p) static_cast<void>(f.write(plat::Unshown::Afresh, p, bytes.mid((p - 1) * BookPageRecord::kLength, BookPageRecord::kLength)));
        static_cast<void>(f.write(plat::Unshown::Afresh, 1, bytes.left(BookPageRecord::kLength)));
        f.close();
    }
}
BENCHMARK(BM_RecordByRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
