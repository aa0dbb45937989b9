// The documents window's rich-text reader: any bytes are read or refused without a crash, and
// what it read is written as rich text it reads back to the same text.
#include "fuzzcheck.h"

#include "media/rtftext.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument doc;
    if (!readRtf(fuzz::bytesOf(data, size), doc)) return 0;
    QTextDocument again;
    if (!readRtf(writeRtf(doc), again)) fuzz::fail("written rich text not read");
    if (again.toPlainText() != doc.toPlainText()) fuzz::fail("text not kept");
    return 0;
}
