#include "devconfig/system/serialfields.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

const QList<int> kBaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const char *const kParities[] = {
    QT_TRANSLATE_NOOP("CPTZConfig", "None"), QT_TRANSLATE_NOOP("CPTZConfig", "Odd"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Even"), QT_TRANSLATE_NOOP("CPTZConfig", "Mark"),
    QT_TRANSLATE_NOOP("CPTZConfig", "Space")};
constexpr int kSerialNameSize = 32;
constexpr int kNameSlots = 100;

} // namespace

void bindSerialFields(CConfigPageBase *page, const SerialFieldOffsets &at, const SerialFieldWidgets &w)
{
    const char *context = page->metaObject()->className();
    for (int rate : kBaudRates)
        w.baudRate->addItem(QString::number(rate));
    w.dataBits->addItems(
        {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    w.stopBits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    for (const char *parity : kParities)
        w.parity->addItem(QCoreApplication::translate(context, parity));

    using B = CFieldBinding;
    const bool ch = at.perChannel;
    page->addBinding({.mapping = B::NamesText,
                      .offset = at.protocol,
                      .width = kSerialNameSize,
                      .widget = w.protocol,
                      .countOffset = at.countOffset,
                      .namesOffset = at.namesOffset,
                      .nameSize = kSerialNameSize,
                      .capacity = kNameSlots,
                      .notFound = at.notFound,
                      .perChannel = ch});
    page->addBinding({.mapping = B::ValueTable,
                      .offset = at.baudRate,
                      .widget = w.baudRate,
                      .values = kBaudRates,
                      .perChannel = ch});
    page->addBinding(
        {.mapping = B::Position, .offset = at.dataBits, .widget = w.dataBits, .k = 5, .perChannel = ch});
    page->addBinding(
        {.mapping = B::Position, .offset = at.stopBits, .widget = w.stopBits, .k = 1, .perChannel = ch});
    page->addBinding({.mapping = B::Position, .offset = at.parity, .widget = w.parity, .perChannel = ch});
}
