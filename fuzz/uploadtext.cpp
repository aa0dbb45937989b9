// The upload editor's texts: page text read back page by page in each kind, checked, numbered
// and unnumbered; and special-data blocks of every kind. Built once per reader, named in
// KV_FUZZ_UPLOAD. The first byte picks the kind, the rest is the editor's text.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "upload/muploadd.h"
#include "upload/specialdata.h"


#define KV_PAGE_TEXT 1
#define KV_SPECIAL_BLOCK 2

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int kind = data[0] % 10;
    const QString text = plat::fromAnsi(fuzz::bytesOf(data + 1, size - 1));
#if KV_FUZZ_UPLOAD == KV_PAGE_TEXT
    fuzz::ownDrives();  // messages are logged there
    UploadForm f;
    f.blockKind = int16_t(kind % 5);
    f.cmbuno.items = {QStringLiteral("1")};
    f.cmbuno.index = 0;
    f.cmbpno.items = {kind >= 5 ? QStringLiteral("NewPage(s)") : QStringLiteral("1")};
    f.cmbpno.index = 0;
    f.txtmsg = text;
    // Every call reads a page or fails; a page that reads shortens the editor.
    for (int pages = 0; pages < 2000 && !f.txtmsg.isEmpty(); ++pages) {
        const qsizetype before = f.txtmsg.size();
        BookPageRecord r;
        int16_t k = 0;
        if (ParseNotesClips(f, r, k) != 0) break;
        if (f.txtmsg.size() >= before) fuzz::fail("a page read used no text");
        if (r.Title.size() > BookPageRecord::wTitle) fuzz::fail("title wider than its field");
    }
    f.txtmsg = text;
    CheckUploadText(f);
    f.txtmsg = text;
    InsertLineNumbers(f);
    RemoveLineNumbers(f);
    (void)UploadLines(text);
#else
    SpecialBlock block;
    QString refusal;
    const int16_t special = int16_t(5 + kind % 5);
    if (ReadSpecialBlock(text, special, block, refusal) == 0) {
        if (block.length > text.size()) fuzz::fail("block longer than the text");
        for (const QString& e : block.entries)
            if (e.size() > 80) fuzz::fail("entry wider than its field");
    } else if (refusal.isEmpty()) {
        fuzz::fail("refused without a reason");
    }
#endif
    return 0;
}
