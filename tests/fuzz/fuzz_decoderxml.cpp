// The decoder schemes DecoderXml.xml: read, a scheme added as the decoder page adds one,
// the wall rectangles measured as the wall does, and the file written back.
#include "fuzzcommon.h"

#include "tours/cxmldecoderpreprogrammanager.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::programFolder(argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("data/users/admin/DecoderXml.xml"), data, size);
    CXmlDecoderPreProgramManager schemes;
    qint64 sink = schemes.loadFromFile(path.toLocal8Bit().constData());
    for (const sPreProgram *scheme : schemes.preProgramMap()) {
        sink += scheme->id + scheme->name.size();
        for (const sPreProgramWnd *w : scheme->windows)
            sink += (qint64(w->rect.right()) - w->rect.left() + 1)
                    + (qint64(w->rect.bottom()) - w->rect.top() + 1);
    }
    const sPreProgram *added = schemes.addPreProgram(QStringLiteral("New Scheme 1"));
    sink += qint64(added->id) + schemes.nextId();
    std::vector<char> text(size_t(8 * size + 4096));
    int length = 0;
    sink += qint64(schemes.saveToString(text.data(), int(text.size()), &length)) + length;
    sink += schemes.saveToFile();
    fuzz::keep(sink);
    return 0;
}
