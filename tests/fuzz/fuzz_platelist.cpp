// A plate list file as the plate camera imports it; a list it takes is written out and
// read again, as an export and a second import would.
#include "fuzzcommon.h"

#include "cpyxplatelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CPyxPlateList::Parsed first = CPyxPlateList::parse(fuzz::bytes(data, size));
    qint64 sink = first.why.size();
    if (first.ok) {
        if (first.entries.size() > CPyxPlateList::kMaxRows)
            std::abort();
        for (const CPyxPlateList::Entry &e : first.entries)
            if (e.plate.size() > CPyxPlateList::kMaxPlateBytes)
                std::abort();
        const CPyxPlateList::Parsed again = CPyxPlateList::parse(CPyxPlateList::write(first.entries));
        sink += again.entries.size();
    }
    fuzz::keep(sink);
    return 0;
}
