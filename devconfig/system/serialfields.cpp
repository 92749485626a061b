/*
 * Fills the fixed choices of the serial line lists and binds all five lists to their record fields
 * through the page. The protocol list takes its rows from the record's names, while baud rate,
 * data bits, stop bits and parity are filled here before binding.
 */
#include "devconfig/system/serialfields.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

const QList<int> kBaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const char *const kParities[] = {
    QT_TRANSLATE_NOOP("CPTZConfig", "None"), QT_TRANSLATE_NOOP("CPTZConfig", "Odd"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Even"), QT_TRANSLATE_NOOP("CPTZConfig", "Mark"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Space")};

} // namespace

void bindSerialFields(CConfigPageBase *page, const SerialFields &fields, const SerialFieldWidgets &w)
{
    // Parity names are translated at run time with the page's class name as context, so each page
    // using these fields looks them up under its own name.
    const char *context = page->metaObject()->className();
    for (int rate : kBaudRates)
        w.baudRate->addItem(QString::number(rate));
    w.dataBits->addItems(
        {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    w.stopBits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    for (const char *parity : kParities)
        w.parity->addItem(QCoreApplication::translate(context, parity));

    // The protocol name is read and written in the local 8-bit encoding, and row fields.notFound
    // is shown for a stored name missing from fields.protocols.
    page->bind(fields.protocol, w.protocol,
               {.names = fields.protocols,
                .notFound = fields.notFound,
                .codec = CFieldBinding::LocalCodec,
                .terminated = false});
    page->bind(fields.baudRate, w.baudRate, {.values = kBaudRates});
    page->bind(fields.dataBits, w.dataBits, {.k = 5});
    page->bind(fields.stopBits, w.stopBits, {.k = 1});
    page->bind(fields.parity, w.parity);
}
