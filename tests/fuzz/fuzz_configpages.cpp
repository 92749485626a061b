// Device configuration pages: a page chosen by the input is served its record of the
// right length filled with hostile values, then Apply is pressed. The input's first bytes
// pick the page, the bound channel, the bound device's counts and how the record is
// filled; the rest is tiled over the record (raw, or as picks from a table of edge
// values, one per 32-bit word) and over the ability bytes.
#include "fuzzcommon.h"

#include "devconfig/framework/cbounddevice.h"
#include "tests/devconfig/configpagelist.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <climits>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

const int kEdges[] = {0,           1,           -1,         2,           127,        128,       255,
                      256,         32767,       32768,      65535,       65536,      INT_MAX,   INT_MIN,
                      INT_MAX - 1, INT_MIN + 1, 1000000000, -1000000000, 0x7f7f7f7f, 0x01010101};
const int kChannels[] = {-1, 0, 1, 3, 31, 63, 64, 127, 128, 255};

std::vector<CConfigPageBase *> &pages()
{
    static std::vector<CConfigPageBase *> all;
    return all;
}

char g_ability[200];

// The device every page works for.
CBoundDevice &bound()
{
    static CBoundDevice device;
    return device;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = 1;
    static char name[] = "fuzz";
    static char *appArgv[] = {argc && *argc > 0 ? (*argv)[0] : name, nullptr};
    new QApplication(appArgc, appArgv);
    fuzz::programFolder(argc, *argv);
    for (const configpages::Maker &make : configpages::makers()) {
        CConfigPageBase *page = make();
        if (page->record() && page->recordSize() > 0) {
            bound().handTo(page);
            pages().push_back(page);
        } else
            delete page;
    }
    // A dialog a page opens on Apply is answered at once (its own event loop runs this).
    auto *closer = new QTimer(qApp);
    closer->setInterval(0);
    QObject::connect(closer, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    closer->start();
    bound().setLoginId(1);
    bound().setAbilities(g_ability);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5 || pages().empty())
        return 0;
    CConfigPageBase *page = pages()[data[0] % pages().size()];
    CBoundDevice &device = bound();
    device.setChannel(kChannels[data[1] % std::size(kChannels)]);
    device.setDeviceType(data[2] % 4);
    device.setCounts(kEdges[data[3] % std::size(kEdges)], kEdges[(data[3] >> 4) % std::size(kEdges)],
                     kEdges[data[2] % std::size(kEdges)], kEdges[(data[2] >> 3) % std::size(kEdges)]);
    const bool edges = data[4] & 1;
    const uint8_t *body = data + 5;
    const size_t n = size - 5;

    char *record = page->record();
    const int length = page->recordSize();
    if (n == 0) {
        std::memset(record, 0xff, size_t(length));
    } else if (edges) {
        for (int at = 0; at + 4 <= length; at += 4) {
            const int value = kEdges[body[size_t(at / 4) % n] % std::size(kEdges)];
            std::memcpy(record + at, &value, 4);
        }
    } else {
        for (int at = 0; at < length; ++at)
            record[at] = char(body[size_t(at) % n]);
    }
    for (size_t i = 0; i < sizeof g_ability; ++i)
        g_ability[i] = n ? char(body[(i * 7) % n]) : '\1';

    page->onUpdateConfig(page->configId(), device.loginId(), device.channel(), record, 1);
    page->onApply();
    QCoreApplication::processEvents();
    return 0;
}
