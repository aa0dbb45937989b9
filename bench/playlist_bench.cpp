// The READER's play list of one page of 24 lines (a number and 9 words each) beside reading,
// directly and with one open file for each file, the records that play list needs: each word's
// record in its letter file, and for each digit its entry in the symbols file and the record of
// its spoken word. Warm: the files in the page cache.
#include "dictionary/dictrecords.h"
#include "dictionary/mdiclookup.h"
#include "platform/drivepaths.h"
#include "reader/readerwords.h"
#include "suite/mediaindex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {
constexpr int kWordsPerLetter = 2000;
constexpr int kLines = 24, kWordsPerLine = 9;
const QString kLetters = QStringLiteral("efnostz");  // the first letters of the digits' spoken words
const QStringList kDigitWords = {QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"),
                                 QStringLiteral("three"), QStringLiteral("four"), QStringLiteral("five"),
                                 QStringLiteral("six"), QStringLiteral("seven"), QStringLiteral("eight"),
                                 QStringLiteral("nine")};

// The letter and four more, none of them a digit's word.
QString generatedWord(QChar letter, int i) {
    QString w(letter);
    for (int k = 3; k >= 0; --k) {
        int d = i;
        for (int j = 0; j < k; ++j) d /= 26;
        w += QChar(u'a' + d % 26);
    }
    return w;
}

struct Place {
    QString hostFile;
    int recordNo;
    int length;
};

// Letter files for seven letters, an empty audio file for each word, the symbols file naming
// the ten digits' words, and one page of text with the records its play list reads.
struct Fixture {
    std::unique_ptr<QTemporaryDir> dir;
    QString title, text;
    std::vector<Place> needed;
    int playCount = 0;

    Fixture() {
        dir = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/playlistbench-XXXXXX"));
        plat::setDrivesRoot(dir->path());
        const QString root = dir->path() + QStringLiteral("/c/quenbar/");
        const QString letterFolder = root + QStringLiteral("dba/dic/tdic/");
        QDir().mkpath(letterFolder);
        QDir().mkpath(root + QStringLiteral("e-dba/fat"));

        QHash<QString, Place> places;
        std::map<QChar, QStringList> words;
        for (QChar letter : kLetters)
            for (int i = 0; i < kWordsPerLetter; ++i) words[letter] << generatedWord(letter, i);
        for (int d = 0; d < 10; ++d) {
            const QString& w = kDigitWords[d];
            words[w.at(0)][kWordsPerLetter / 2 + d] = w;
        }
        QStringList vocabulary;
        for (const auto& [letter, list] : words) {
            const QString hostFile = letterFolder + letter + QStringLiteral("words.dat");
            const QString audioFolder = root + QStringLiteral("1Audios/Dictionary/English/") + letter + QStringLiteral("words/");
            QDir().mkpath(audioFolder);
            QFile f(hostFile);
            f.open(QIODevice::WriteOnly);
            DictWordRecord r;
            r.SaveFlag = QStringLiteral("N");
            r.KeyRow = 1;
            for (int i = 0; i < list.size(); ++i) {
                r.RecordNo = i + 1;
                r.WordCount = i == 0 ? int32_t(list.size()) : i + 1;
                r.row(1) = list[i];
                r.row(4) = QStringLiteral("meaning of ") + list[i];
                r.row(21) = list[i] + QStringLiteral(".wav");
                f.write(r.encode());
                QFile(audioFolder + list[i] + QStringLiteral(".wav")).open(QIODevice::WriteOnly);
                places.insert(list[i], {hostFile, i + 1, DictWordRecord::kLength});
            }
            vocabulary += list;
        }

        const QString symbolsFile = plat::hostPath(QLatin1String(kSymbolsFile));
        QFile s(symbolsFile);
        s.open(QIODevice::WriteOnly);
        for (int d = 0; d < 10; ++d) {
            MediaIndexRecord e;
            e.EntryNo = d + 1;
            e.EntryTotal = d == 0 ? 10 : d + 1;
            e.EntryCode = QStringLiteral("%1").arg(d + 1, 2, 10, QChar(u'0')) + QString::number(d);
            e.EntryName = e.EntryCode + u'-' + kDigitWords[d];
            s.write(e.encode());
        }

        std::mt19937 random(12);
        std::uniform_int_distribution<int> pick(0, int(vocabulary.size()) - 1);
        const auto addWord = [&](const QString& w) {
            needed.push_back(places.value(w));
            ++playCount;
        };
        title = vocabulary[pick(random)];
        addWord(title);
        for (int line = 1; line <= kLines; ++line) {
            text += QString::number(line) + QStringLiteral(". ");
            for (const QChar digit : QString::number(line)) {
                needed.push_back({symbolsFile, digit.digitValue() + 1, MediaIndexRecord::kLength});
                addWord(kDigitWords[digit.digitValue()]);
            }
            for (int k = 0; k < kWordsPerLine; ++k) {
                const QString w = vocabulary[pick(random)];
                text += w + (k == kWordsPerLine - 1 ? QStringLiteral(".\r\n") : k == 4 ? QStringLiteral(", ") : QStringLiteral(" "));
                addWord(w);
            }
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void PlayList(benchmark::State& state) {
    const Fixture& f = fixture();
    ReaderLists lists;
    for (auto _ : state) {
        PrepareReaderWords(lists, f.title, f.text, false);
        BuildReaderAudioList(lists, 0);
    }
    if (lists.combalst.size() != f.playCount || !lists.cmbmwords.isEmpty())
        state.SkipWithError("the play list is not the page's");
    state.counters["files"] = lists.combalst.size();
}

// As the READER builds it: its index of the letter files kept from one list to the next.
void PlayListIndexed(benchmark::State& state) {
    const Fixture& f = fixture();
    ReaderLists lists;
    DictWordIndex words;
    PrepareReaderWords(lists, f.title, f.text, false);
    BuildReaderAudioList(lists, 0, words);  // the index's first reading
    for (auto _ : state) {
        PrepareReaderWords(lists, f.title, f.text, false);
        BuildReaderAudioList(lists, 0, words);
    }
    if (lists.combalst.size() != f.playCount || !lists.cmbmwords.isEmpty())
        state.SkipWithError("the play list is not the page's");
    state.counters["files"] = lists.combalst.size();
}

void DirectReads(benchmark::State& state) {
    const Fixture& f = fixture();
    QByteArray record(DictWordRecord::kLength, '\0');
    for (auto _ : state) {
        std::map<QString, std::unique_ptr<QFile>> open;
        qint64 total = 0;
        for (const Place& p : f.needed) {
            auto& file = open[p.hostFile];
            if (!file) {
                file = std::make_unique<QFile>(p.hostFile);
                file->open(QIODevice::ReadOnly);
            }
            file->seek(qint64(p.recordNo - 1) * p.length);
            total += file->read(record.data(), p.length);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["records"] = double(f.needed.size());
}
} // namespace

BENCHMARK(PlayList)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayListIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectReads)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
