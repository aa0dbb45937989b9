// Look-ups in a letter file of 10,000 words (72 MB) beside one sequential read of that file:
// through the whole-file scan, and through a headword index read once before the runs (its
// first reading measured on its own). Warm: the file in the page cache. Cold: the file's cached
// pages dropped before each run (posix_fadvise, where the file system honours it). The
// type-ahead lists the words of a two-letter prefix (about 1 in 26 of the file's words).
#include "dictionary/dictrecords.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "platform/drivepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {
constexpr int kWords = 10000;
const QString kLetterFile = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\awords.dat");

// "a" and four letters, the word's number in base 26 lowest digit first, so that every second
// letter comes about as often.
QString headword(int i) {
    QString w(u'a');
    for (int k = 0; k < 4; ++k, i /= 26) w += QChar(u'a' + i % 26);
    return w;
}

// The letter file and the audio files of its words, made once under a folder beside the
// program (not in a memory file system, so that cold reads reach the disk).
struct Dictionary {
    std::unique_ptr<QTemporaryDir> dir;
    QString hostFile;

    Dictionary() {
        dir = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/dictbench-XXXXXX"));
        plat::setDrivesRoot(dir->path());
        QDir(dir->path()).mkpath(QStringLiteral("c/quenbar/dba/dic/tdic"));
        QDir(dir->path()).mkpath(QStringLiteral("c/quenbar/1Audios/Dictionary/English/awords"));
        hostFile = dir->path() + QStringLiteral("/c/quenbar/dba/dic/tdic/awords.dat");
        QFile f(hostFile);
        f.open(QIODevice::WriteOnly);
        DictWordRecord r;
        r.SaveFlag = QStringLiteral("N");
        r.KeyRow = 1;
        for (int i = 0; i < kWords; ++i) {
            r.RecordNo = i + 1;
            r.WordCount = i == 0 ? kWords : i + 1;
            r.row(1) = headword(i);
            r.row(4) = QStringLiteral("meaning of ") + headword(i);
            r.row(21) = headword(i) + QStringLiteral(".wav");
            f.write(r.encode());
        }
        f.close();
        for (int i = 0; i < kWords; i += 37) {
            QFile a(dir->path() + QStringLiteral("/c/quenbar/1Audios/Dictionary/English/awords/") + headword(i) +
                    QStringLiteral(".wav"));
            a.open(QIODevice::WriteOnly);
        }
    }
    void dropCache() const {
        const int fd = ::open(QFile::encodeName(hostFile).constData(), O_RDONLY);
        if (fd < 0) return;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
};

Dictionary& dictionary() {
    static Dictionary d;
    return d;
}

void prepare(benchmark::State& state, bool cold) {
    if (!cold) return;
    state.PauseTiming();
    dictionary().dropCache();
    state.ResumeTiming();
}

void SequentialRead(benchmark::State& state, bool cold) {
    const QString path = dictionary().hostFile;
    QByteArray buffer(1 << 20, '\0');
    for (auto _ : state) {
        prepare(state, cold);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        qint64 total = 0, got = 0;
        while ((got = f.read(buffer.data(), buffer.size())) > 0) total += got;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kWords) * DictWordRecord::kLength);
}

void LookUp(benchmark::State& state, bool cold, const QString& word) {
    dictionary();
    for (auto _ : state) {
        prepare(state, cold);
        QString text = QStringLiteral("0");
        benchmark::DoNotOptimize(GetWordAudio(word, text));
    }
}

void MissingWord(benchmark::State& state, bool cold) { LookUp(state, cold, QStringLiteral("azzzzz")); }
void MiddleWord(benchmark::State& state, bool cold) { LookUp(state, cold, headword(kWords / 2)); }

void IndexedLookUp(benchmark::State& state, bool cold, const QString& word) {
    dictionary();
    DictWordIndex index;
    QString first = QStringLiteral("0");
    GetWordAudio(word, first, index);  // the index's first reading of the file
    for (auto _ : state) {
        prepare(state, cold);
        QString text = QStringLiteral("0");
        benchmark::DoNotOptimize(GetWordAudio(word, text, index));
    }
}
void IndexedMissingWord(benchmark::State& state, bool cold) { IndexedLookUp(state, cold, QStringLiteral("azzzzz")); }
void IndexedMiddleWord(benchmark::State& state, bool cold) { IndexedLookUp(state, cold, headword(kWords / 2)); }

// The index's first use: one pass over the file's key rows.
void IndexFirstUse(benchmark::State& state, bool cold) {
    dictionary();
    for (auto _ : state) {
        prepare(state, cold);
        DictWordIndex index;
        QString text = QStringLiteral("0");
        benchmark::DoNotOptimize(GetWordAudio(QStringLiteral("azzzzz"), text, index));
    }
}

// One key of the type-ahead as the E-DICTIONARY runs it: "ac" typed, the list made.
void TypeAhead(benchmark::State& state) {
    dictionary();
    DictWordIndex index;
    DictWordModel form;
    form.cmbword = QStringLiteral("ac");
    LookUpWord(form, 1, &index);
    for (auto _ : state) {
        form.cmbwordList.clear();
        LookUpWord(form, 1, &index);
    }
    state.counters["listed"] = double(form.cmbwordList.size());
}
void TypeAheadScan(benchmark::State& state) {
    dictionary();
    DictWordModel form;
    form.cmbword = QStringLiteral("ac");
    for (auto _ : state) {
        form.cmbwordList.clear();
        LookUpWord(form, 1);
    }
    state.counters["listed"] = double(form.cmbwordList.size());
}

} // namespace

BENCHMARK_CAPTURE(SequentialRead, warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MissingWord, warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MiddleWord, warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexedMissingWord, warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexedMiddleWord, warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexFirstUse, warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeAhead)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeAheadScan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SequentialRead, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(MissingWord, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(MiddleWord, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(IndexedMissingWord, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(IndexedMiddleWord, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(IndexFirstUse, cold, true)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
