// A question's text file: any bytes decode; the texts decoded come back from their own encoding,
// and a record this program wrote is its bytes again up to the filler.
#include "fuzzcheck.h"

#include "suite/suiterecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QuestionTextRecord r = QuestionTextRecord::decode(bytes);
    const QByteArray once = r.encode();
    if (once.size() != r.totalLength()) fuzz::fail("length is not TotalLen");
    const QuestionTextRecord back = QuestionTextRecord::decode(once);
    if (back.QNo != r.QNo || back.Heading != r.Heading || back.Question != r.Question || back.Answer != r.Answer)
        fuzz::fail("texts not kept");
    if (bytes.size() >= once.size() && bytes.mid(once.size() - 9, 5) == "-----" &&
        bytes.left(once.size() - 4) != once.left(once.size() - 4))
        fuzz::fail("whole record not kept");
    // A file the damage check passes as question r.QNo of its own length is that question whole.
    const QString file = QStringLiteral("C:\\quenbar\\q_001.dat");
    const QString damage = QuestionTextRecord::damage(file, bytes, r.QNo, int32_t(bytes.size()));
    if (!damage.isEmpty() && !damage.startsWith(QStringLiteral("Damaged: "))) fuzz::fail("damage not said as such");
    if (damage.isEmpty() && (once.size() != bytes.size() || bytes.left(once.size() - 4) != once.left(once.size() - 4)))
        fuzz::fail("a file passed that is not its texts");
    return 0;
}
