// The saved view preview.xml of a user.
#include "fuzzcommon.h"

#include "bridge/cglobaldata.h"
#include "bridge/cviewhost.h"

namespace {

// A view host that only adds every function id, pane count and trigger it receives into sink, so
// each call the preview loader makes through it feeds the kept value and cannot be optimised away.
class Host : public CViewHost
{
public:
    void selectFunction(int functionId) override { sink += functionId; }
    bool setLiveWindowMode(int functionId, int paneCount) override
    {
        sink += functionId + qint64(paneCount);
        return true;
    }
    bool triggerLiveFunction(int functionId, int trigger) override
    {
        sink += functionId + qint64(trigger);
        return true;
    }
    qint64 sink = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::programFolder(argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input goes in as the admin user's preview.xml under the temporary program folder, and
    // the loader is then pointed at that user's folder, where it expects to find it.
    fuzz::writeInput(QStringLiteral("data/users/admin/preview.xml"), data, size);
    Host host;
    CGlobalData::loadPreviewXml(fuzz::programFolder().filePath(QStringLiteral("data/users/admin")), &host);
    qint64 sink = host.sink + CGlobalData::Instance()->getResumeWndList().size();
    fuzz::keep(sink);
    CGlobalData::UnInstance();
    return 0;
}
