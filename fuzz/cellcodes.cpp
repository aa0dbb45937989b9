// A paper cell's question numbers: any typed list converts to codes and any stored codes back
// to a list without a crash; codes made from a list give the same numbers back.
#include "fuzzcheck.h"

#include "papers/papercodes.h"
#include "platform/textcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = plat::fromAnsi(fuzz::bytesOf(data, size));

    QString list = text, codes;
    int16_t count = 0;
    (void)ItemListToCodes(list, count, codes);

    QString back;
    int16_t backCount = 0;
    ItemListRecord items;
    (void)CodesToItemList(codes, backCount, back, items);

    QString fromStored;
    int16_t storedCount = 0;
    ItemListRecord storedItems;
    (void)CodesToItemList(text, storedCount, fromStored, storedItems);

    // A list the cell accepts is stored and read back as the same numbers.
    const CellList cell = ReadCellList(text);
    if (cell.problem.isEmpty() && !cell.list.isEmpty()) {
        QString typed = cell.list, stored, shown;
        int16_t n = 0, m = 0;
        ItemListRecord read;
        (void)ItemListToCodes(typed, n, stored);
        (void)CodesToItemList(stored, m, shown, read);
        if (shown != cell.list || m != n) fuzz::fail("cell list not kept");
    }
    return 0;
}
