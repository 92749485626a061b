#ifndef SERIALFIELDS_H
#define SERIALFIELDS_H

#include "devconfig/framework/cconfigpagebase.h"

class QComboBox;
class QWidget;

// The line settings shared by the PTZ and UART pages.
struct SerialFieldOffsets
{
    int protocol;    // the chosen name's slot
    int countOffset; // the number of names offered
    int namesOffset; // the first name
    int notFound;    // the row shown when the chosen name is not offered
    int dataBits;
    int stopBits;
    int parity;
    int baudRate;
    bool perChannel;
};

struct SerialFieldWidgets
{
    QComboBox *protocol;
    QComboBox *baudRate;
    QComboBox *dataBits;
    QComboBox *stopBits;
    QComboBox *parity;
};

// Adds the fixed items of the line-setting lists and binds them to the record.
void bindSerialFields(CConfigPageBase *page, const SerialFieldOffsets &at, const SerialFieldWidgets &w);

#endif // SERIALFIELDS_H
