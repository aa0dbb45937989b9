// What an add costs under its lock: one new word saved into a letter file of 1,000 words (the
// Yes-to-save path), and the bare add of the record routines (read the count, write the
// record, raise the count). Every update takes its lock: there is no switch to turn it off.
#include "dictionary/dictrecords.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdicstore.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kWords = 1000;
const QString kFolder = QStringLiteral("c/quenbar/dba/dic/tdic");

// A drives root with one letter file of kWords words, made again before each run so that
// every run starts from the same file.
struct Root {
    std::unique_ptr<QTemporaryDir> dir;
    QString hostFile;
    QByteArray words;
    Root() {
        dir = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/lockbench-XXXXXX"));
        plat::setDrivesRoot(dir->path());
        QDir(dir->path()).mkpath(kFolder);
        hostFile = dir->path() + u'/' + kFolder + QStringLiteral("/bwords.dat");
        DictWordRecord r;
        r.SaveFlag = QStringLiteral("N");
        r.KeyRow = 1;
        for (int i = 0; i < kWords; ++i) {
            r.RecordNo = i + 1;
            r.WordCount = i == 0 ? kWords : i + 1;
            r.row(1) = QStringLiteral("b%1").arg(i, 5, 10, QChar(u'0'));
            words += r.encode();
        }
    }
    void reset() const {
        QFile f(hostFile);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(words);
    }
};

Root& root() {
    static Root r;
    return r;
}

void SaveNewWord(benchmark::State& state) {
    root().reset();
    int n = 0;
    for (auto _ : state) {
        DictWordModel form;
        const QString word = QStringLiteral("bnew%1").arg(n++);
        DictWordRecord r;
        InitDictWordRecord(r, word);
        r.SaveFlag = QStringLiteral("Y");
        r.KeyRow = 1;
        r.row(1) = word;
        DictRecordToForm(form, r);
        if (!SaveDictWord(form, r).saved()) state.SkipWithError("not saved");
    }
}
BENCHMARK(SaveNewWord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BareAdd(benchmark::State& state) {
    root().reset();
    const QString path = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\bwords.dat");
    for (auto _ : state) {
        plat::RecordFile f;
        QByteArray first;
        if (!f.open(path, DictWordRecord::kLength) || !f.lock() || !f.read(1, first)) state.SkipWithError("not read");
        const int32_t count = plat::getI32(first, DictWordRecord::oWordCount);
        if (!f.write(plat::Unshown::Append, count + 1, first)) state.SkipWithError("not written");
        plat::putI32(first, DictWordRecord::oWordCount, count + 1);
        if (!f.write(plat::Unshown::Append, 1, first)) state.SkipWithError("not written");
    }
}
BENCHMARK(BareAdd)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
