#ifndef SERIALFIELDS_H
#define SERIALFIELDS_H

#include "devconfig/framework/cconfigpagebase.h"

class QComboBox;
class QWidget;

// The line settings shared by the PTZ and UART pages.
struct SerialFields
{
    CRecordField protocol;  // the chosen name's slot
    CRecordNames protocols; // the names offered
    int notFound;           // the row shown when the chosen name is not offered
    CRecordField dataBits;
    CRecordField stopBits;
    CRecordField parity;
    CRecordField baudRate;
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
void bindSerialFields(CConfigPageBase *page, const SerialFields &fields, const SerialFieldWidgets &w);

#endif // SERIALFIELDS_H
