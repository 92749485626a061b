#ifndef CDIGITALCHANNELSTATUSCONFIG_H
#define CDIGITALCHANNELSTATUSCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CDigitalChannelStatusConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDigitalChannelStatusConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CDIGITALCHANNELSTATUSCONFIG_H
