/*
 * Gives device-configuration pages a zeroed byte record that mirrors one configuration block, and
 * maps widgets onto fields of that record by offset and width. initConfig allocates the record,
 * and setChannelEntries must come before per-channel fields are bound. bind and addBinding check
 * each binding and refuse it with a logged reason. On show, the page wires itself to the
 * device-config hub and emits getConfig. A matching onUpdateConfig reply fills every widget and
 * records what was shown. Apply and OK write back only what the operator changed, run the subclass
 * hooks, restore the record on refusal and otherwise emit saveConfig.
 */
#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/cgloballogic.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/ccommandbar.h"
#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/cnumberfield.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHostAddress>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimeEdit>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

CConfigPageBase::CConfigPageBase(QWidget *parent)
    : CLoadingWidget(parent)
{
}

CConfigPageBase::~CConfigPageBase()
{
    // The record was allocated with new[] by initConfig, so any pointer initConfig handed out
    // through its record argument is invalid after this.
    delete[] m_record;
}

const CBoundDevice &CConfigPageBase::boundDevice() const
{
    return CBoundDevice::of(this);
}

void CConfigPageBase::initConfig(int configId, void **record, int size)
{
    // Only the first call that has a target and a positive size allocates; a later call returns
    // without writing *record.
    if (!record || m_record || size <= 0)
        return;
    // The trailing () value-initialises, so the record starts as all zero bytes.
    m_record = new char[size]();
    m_configId = configId;
    m_recordSize = size;
    *record = m_record;
}

int CConfigPageBase::toBigEndian(int value)
{
    // Reverses the four bytes unconditionally, e.g. 0x01020304 becomes 0x04030201; the swap is its
    // own inverse, so Ipv4 fill and save both use it.
    return static_cast<int>(qbswap(static_cast<quint32>(value)));
}

bool CConfigPageBase::fillChannelMask(char *mask, QComboBox *box)
{
    constexpr int kMaskBytes = 128;
    // The caller must supply 128 writable bytes; they are cleared even when there is no box.
    std::memset(mask, 0, kMaskBytes);
    if (!box)
        return false;
    bool any = false;
    // At most 128 items are read, and item i's user-role integer is ORed into byte i, truncated to
    // a char.
    for (int i = 0; i < std::min(box->count(), kMaskBytes); ++i) {
        mask[i] = static_cast<char>(mask[i] | box->itemData(i, Qt::UserRole).toInt());
        // A byte counts only if it is positive as a signed char, so an item value of 0x80 or above
        // sets a byte that does not count.
        any = any || static_cast<signed char>(mask[i]) > 0;
    }
    return any;
}

int CFieldBinding::lowest() const
{
    // The slot is the range a field of this width can hold, and the result is the larger of it and
    // minimum. For width 2 signed the slot starts at -32768, so minimum -100000 gives -32768;
    // unsigned fields start at 0.
    const int w = std::clamp(width, 1, 4);
    const qint64 slot = unsignedValue ? 0
                        : w == 4      ? std::numeric_limits<int>::min()
                                      : -(qint64(1) << (8 * w - 1));
    return static_cast<int>(std::max<qint64>(minimum, slot));
}

int CFieldBinding::highest() const
{
    const int w = std::clamp(width, 1, 4);
    // Width 1 unsigned gives 255 and width 2 signed gives 32767; width 4 is capped at INT_MAX even
    // for unsigned fields, since the result is an int.
    const qint64 slot =
        w == 4 ? std::numeric_limits<int>::max() : (qint64(1) << (unsignedValue ? 8 * w : 8 * w - 1)) - 1;
    return static_cast<int>(std::min<qint64>(maximum, slot));
}

namespace {

// The widget kinds each mapping shows its field in.
bool widgetFits(CFieldBinding::Mapping mapping, const QWidget *widget)
{
    switch (mapping) {
    case CFieldBinding::Position:
    case CFieldBinding::ItemData:
    case CFieldBinding::ValueTable:
    case CFieldBinding::NamesList:
    case CFieldBinding::NamesText: return qobject_cast<const QComboBox *>(widget);
    case CFieldBinding::Text: return qobject_cast<const QLineEdit *>(widget);
    case CFieldBinding::Date:
    // QDateEdit and QTimeEdit derive from QDateTimeEdit, so either kind passes for Date or Time
    // here.
    case CFieldBinding::Time: return qobject_cast<const QDateTimeEdit *>(widget);
    case CFieldBinding::Flag: return qobject_cast<const QAbstractButton *>(widget);
    case CFieldBinding::Number:
        return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QSpinBox *>(widget);
    case CFieldBinding::Ipv4:
    case CFieldBinding::AddressText:
        return qobject_cast<const CMyIpAddrEdit *>(widget) || qobject_cast<const QLineEdit *>(widget);
    }
    // Reached only for a value outside the enumerators.
    return false;
}

bool isTextMapping(CFieldBinding::Mapping mapping)
{
    // These mappings store characters, so bindingFault does not require their width to be 1, 2 or
    // 4.
    return mapping == CFieldBinding::Text || mapping == CFieldBinding::NamesText
           || mapping == CFieldBinding::AddressText;
}

// The bytes a field takes from its offset.
int fieldBytes(const CFieldBinding &b)
{
    // Date and Time are three 4-byte integers (year, month, day or hour, minute, second), so they
    // take 12 bytes whatever width says.
    return b.mapping == CFieldBinding::Date || b.mapping == CFieldBinding::Time ? 12 : b.width;
}

} // namespace

// Returns an empty string for a usable binding, otherwise the first reason found. It reads
// m_recordSize and the channel entries, so initConfig and setChannelEntries must run before
// binding.
QString CConfigPageBase::bindingFault(const CFieldBinding &b) const
{
    if (!b.widget)
        return QStringLiteral("no widget");
    if (!widgetFits(b.mapping, b.widget))
        return QStringLiteral("mapping %1 does not fit a %2")
            .arg(b.mapping)
            .arg(b.widget->metaObject()->className());
    if (!isTextMapping(b.mapping) && b.width != 1 && b.width != 2 && b.width != 4)
        return QStringLiteral("an integer of %1 bytes").arg(b.width);
    if ((b.mapping == CFieldBinding::Date || b.mapping == CFieldBinding::Time
         || b.mapping == CFieldBinding::Ipv4)
        && b.width != 4)
        return QStringLiteral("mapping %1 needs 32-bit integers").arg(b.mapping);
    if (b.width <= 0 || b.offset < 0)
        return QStringLiteral("an empty field");
    // A per-channel field must fit in its last entry. With offset 8, width 4, stride 16 and 4
    // entries, it needs 8 + 48 + 4 = 60 bytes.
    const int entries = b.perChannel ? std::max(0, m_entryCount - 1) * m_entryStride : 0;
    if (b.offset + entries + fieldBytes(b) > m_recordSize)
        return QStringLiteral("the field ends past the record's %1 bytes").arg(m_recordSize);
    if (b.mapping == CFieldBinding::ValueTable && b.values.isEmpty())
        return QStringLiteral("a value table without values");
    // Name lists need a 4-byte count at countOffset and capacity × nameSize bytes of names, both
    // inside the record.
    if ((b.mapping == CFieldBinding::NamesList || b.mapping == CFieldBinding::NamesText)
        && (b.nameSize <= 0 || b.capacity <= 0 || b.countOffset < 0 || b.countOffset + 4 > m_recordSize
            || b.namesOffset < 0 || b.namesOffset + b.capacity * b.nameSize > m_recordSize))
        return QStringLiteral("the names lie outside the record");
    return QString();
}

void CConfigPageBase::bind(const CRecordField &field, QWidget *widget, const CBindOptions &options)
{
    // Copies the field's location and the options into a binding, then chooses the mapping from
    // the field kind and the widget's class.
    CFieldBinding b;
    b.offset = field.offset;
    b.width = field.width;
    b.widget = widget;
    b.k = options.k;
    b.values = options.values;
    b.notFound = options.notFound;
    b.minimum = options.minimum;
    b.maximum = options.maximum;
    b.zeroIncomplete = options.zeroIncomplete;
    // A positive stride marks a field that repeats once per channel entry; fieldOffset then picks
    // the entry.
    b.perChannel = field.stride > 0;
    const bool hasNames = options.names.capacity > 0;
    // A CMyIpAddrEdit makes the field an address even without the option.
    const bool address = options.address || qobject_cast<CMyIpAddrEdit *>(widget);
    if (hasNames) {
        b.countOffset = options.names.countOffset;
        b.namesOffset = options.names.namesOffset;
        b.nameSize = options.names.nameSize;
        b.capacity = options.names.capacity;
    }
    QString fault;
    // The field, and any names block, must come from the page's own record type; a page with no
    // record type refuses every binding.
    if (!m_recordType || !field.record || *field.record != *m_recordType
        || (hasNames && (!options.names.record || *options.names.record != *m_recordType)))
        fault = QStringLiteral("a member of another record");
    else if (b.perChannel && (field.stride != m_entryStride || field.count != m_entryCount))
        fault = QStringLiteral("entries other than the page's channel entries");
    // Character fields become a names text in a combo box, an address text in an address edit, and
    // plain text otherwise.
    if (field.kind == CRecordField::Chars) {
        b.codec = options.codec;
        b.terminated = options.terminated;
        b.mapping = qobject_cast<QComboBox *>(widget) ? CFieldBinding::NamesText
                    : address                         ? CFieldBinding::AddressText
                                                      : CFieldBinding::Text;
        if (b.mapping == CFieldBinding::NamesText && !hasNames)
            fault = QStringLiteral("a names list without names");
    } else {
        // A non-character field keeps a codec only for decoding its names list.
        b.codec = hasNames ? options.codec : QByteArray();
        if (qobject_cast<QComboBox *>(widget))
            b.mapping = hasNames                    ? CFieldBinding::NamesList
                        : !options.values.isEmpty() ? CFieldBinding::ValueTable
                        : options.itemData          ? CFieldBinding::ItemData
                                                    : CFieldBinding::Position;
        else if (qobject_cast<QAbstractButton *>(widget))
            b.mapping = CFieldBinding::Flag;
        else if (qobject_cast<QTimeEdit *>(widget))
            b.mapping = CFieldBinding::Time;
        else if (qobject_cast<QDateTimeEdit *>(widget))
            b.mapping = CFieldBinding::Date;
        else if (address)
            b.mapping = CFieldBinding::Ipv4;
        else
            b.mapping = CFieldBinding::Number;
        // Only the Number mapping reads a field as unsigned.
        b.unsignedValue = field.unsignedValue && b.mapping == CFieldBinding::Number;
    }
    // A fault found here is reported at once; otherwise addBinding still runs bindingFault's
    // checks.
    if (!fault.isEmpty()) {
        refuseBinding(b, fault);
        return;
    }
    addBinding(b);
}

void CConfigPageBase::refuseBinding(const CFieldBinding &b, const QString &fault)
{
    // The first arg fills %1 and %2 together, then the offset and the reason fill %3 and %4.
    const QString text = QStringLiteral("%1: the binding of %2 at %3 is refused: %4")
                             .arg(QLatin1String(metaObject()->className()),
                                  b.widget ? b.widget->objectName() : QStringLiteral("no widget"))
                             .arg(b.offset)
                             .arg(fault);
    qCCritical(lcDevConfig).noquote() << text;
    // A refused binding is not stored, so its widget is never filled or saved.
    m_bindingFaults << text;
}

void CConfigPageBase::addBinding(const CFieldBinding &binding)
{
    if (const QString fault = bindingFault(binding); !fault.isEmpty()) {
        refuseBinding(binding, fault);
        return;
    }
    // Bindings keep their order of addition, and m_shownTexts is keyed by their index in this
    // list.
    m_bindings.append(binding);
    // The edit takes no more characters than the field has room for.
    if (auto *line = qobject_cast<QLineEdit *>(binding.widget);
        line && binding.mapping == CFieldBinding::Text)
        line->setMaxLength(std::max(1, binding.terminated ? binding.width - 1 : binding.width));
    if (binding.mapping != CFieldBinding::Number)
        return;
    // The range declared here is the edit's validator and the check at Apply and OK.
    if (auto *edit = qobject_cast<QLineEdit *>(binding.widget))
        CNumberField::declare(edit, binding.lowest(), binding.highest());
    else if (auto *spin = qobject_cast<QSpinBox *>(binding.widget);
             spin
             && (binding.minimum != std::numeric_limits<int>::min()
                 || binding.maximum != std::numeric_limits<int>::max()))
        spin->setRange(binding.lowest(), binding.highest());
}

void CConfigPageBase::setChannelEntries(int stride, int count)
{
    // Must be set before any per-channel field is bound, since bind and bindingFault compare
    // against these values.
    m_entryStride = stride;
    m_entryCount = count;
}

void CConfigPageBase::setButtons(QAbstractButton *apply, QAbstractButton *ok, QAbstractButton *cancel)
{
    // With buttons, each read reply enables or disables the controls according to its success;
    // Cancel is remembered so it is never disabled.
    m_hasButtons = true;
    m_cancel = cancel;
    if (apply)
        connect(apply, &QAbstractButton::clicked, this, &CConfigPageBase::onApply);
    if (ok)
        connect(ok, &QAbstractButton::clicked, this, &CConfigPageBase::onOK);
    if (cancel)
        connect(cancel, &QAbstractButton::clicked, this, &CConfigPageBase::returnToMainPanel);
    for (QAbstractButton *b : {apply, ok, cancel}) {
        if (b)
            b->setObjectName(QStringLiteral("NormalControlButton"));
    }
    if (apply || ok || cancel)
        CCommandBar::dock(this, {apply, ok, cancel});
}

int CConfigPageBase::channelEntry() const
{
    // With no entries the entry is 0; otherwise the bound channel is clamped, so channel 6 with 4
    // entries gives entry 3.
    if (m_entryCount <= 0)
        return 0;
    return std::clamp(boundDevice().channel(), 0, m_entryCount - 1);
}

int CConfigPageBase::readInt(int offset, int width) const
{
    // An unbound or out-of-range read gives 0.
    if (!m_record || offset < 0 || width <= 0 || offset + width > m_recordSize)
        return 0;
    const char *p = m_record + offset;
    switch (width) {
    // Widths 1 and 2 are sign-extended, so bytes FF FF give -1; any other width reads a 32-bit
    // little-endian integer.
    case 1: return static_cast<signed char>(*p);
    case 2: return qFromLittleEndian<qint16>(p);
    default: return qFromLittleEndian<qint32>(p);
    }
}

void CConfigPageBase::writeInt(int offset, int value, int width)
{
    // Out-of-range writes are dropped without notice.
    if (!m_record || offset < 0 || width <= 0 || offset + width > m_recordSize)
        return;
    char *p = m_record + offset;
    switch (width) {
    // The value is truncated to the field's width, so 300 written at width 1 stores 0x2C.
    case 1: *p = static_cast<char>(value); break;
    case 2: qToLittleEndian<qint16>(static_cast<qint16>(value), p); break;
    default: qToLittleEndian<qint32>(value, p); break;
    }
}

QString CConfigPageBase::readText(int offset, int width, const QByteArray &codec) const
{
    if (!m_record || offset < 0 || width <= 0 || offset + width > m_recordSize)
        return QString();
    const char *p = m_record + offset;
    // Reads up to the first zero byte or width bytes, so a slot filled without a terminator is
    // read whole.
    const QByteArray bytes(p, static_cast<int>(strnlen(p, static_cast<size_t>(width))));
    // An empty or unknown codec name decodes as Latin-1.
    if (codec.isEmpty())
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(codec.constData());
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

QString CConfigPageBase::readField(const CRecordField &field, const QByteArray &codec) const
{
    return readText(field.offset, field.width, codec);
}

void CConfigPageBase::writeText(int offset, int width, const QString &text, const QByteArray &codec)
{
    if (!m_record || offset < 0 || width <= 0 || offset + width > m_recordSize)
        return;
    QByteArray bytes;
    if (codec.isEmpty()) {
        // With no codec, the text is encoded in the local 8-bit encoding.
        bytes = text.toLocal8Bit();
    } else {
        QStringEncoder encoder(codec.constData());
        bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLocal8Bit();
    }
    // A bounded copy: padded with zeros, no terminator when the text fills the slot.
    char *p = m_record + offset;
    std::memset(p, 0, static_cast<size_t>(width));
    std::memcpy(p, bytes.constData(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), width)));
}

void CConfigPageBase::writeBoundedText(int offset, int width, const QString &text, const QByteArray &codec,
                                       bool terminated)
{
    if (!m_record || offset < 0 || width <= 0 || offset + width > m_recordSize)
        return;
    // A terminated field keeps its last byte for the zero that the memset below leaves there.
    const int room = terminated ? width - 1 : width;
    auto encode = [&codec](const QString &t) {
        if (codec.isEmpty())
            return t.toLocal8Bit();
        QStringEncoder encoder(codec.constData());
        return encoder.isValid() ? QByteArray(encoder.encode(t)) : t.toLocal8Bit();
    };
    QString cut = text;
    QByteArray bytes = encode(cut);
    // Characters are removed from the end and the text re-encoded until it fits. A surrogate pair
    // goes as one, so no half pair is written. With room 7 in UTF-8, "Ünïcode" (9 bytes) loses "e"
    // and "d" and becomes "Ünïco".
    while (bytes.size() > room && !cut.isEmpty()) {
        cut.chop(cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = encode(cut);
    }
    char *p = m_record + offset;
    std::memset(p, 0, static_cast<size_t>(width));
    std::memcpy(p, bytes.constData(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), room)));
}

int CConfigPageBase::fieldOffset(const CFieldBinding &b) const
{
    // Per-channel fields move by one stride per entry: offset 8, stride 16 and entry 2 give 40.
    return b.perChannel ? b.offset + channelEntry() * m_entryStride : b.offset;
}

bool CConfigPageBase::isOwnReply(int configId, long loginId, int channel) const
{
    const CBoundDevice &bound = boundDevice();
    // A reply counts only for this page's config id and the device and channel bound now.
    return configId == m_configId && loginId == bound.loginId() && channel == bound.channel();
}

bool CConfigPageBase::readUsable() const
{
    const CBoundDevice &bound = boundDevice();
    // Saving needs a successful read of the device and channel that are bound now; binding another
    // device after the read makes this false.
    return m_readState == ReadGood && m_readLoginId == bound.loginId() && m_readChannel == bound.channel();
}

void CConfigPageBase::setControlsEnabled(bool enabled)
{
    // Walks every descendant, so buttons inside the command bar are reached one by one. The
    // loading overlay and everything inside it are left as they are.
    for (QWidget *w : findChildren<QWidget *>()) {
        // The command bar holds Cancel: Apply and OK are disabled one by one.
        if (w == m_cancel || qobject_cast<CCommandBar *>(w) || w == overlay() || overlay()->isAncestorOf(w))
            continue;
        w->setEnabled(enabled);
    }
}

void CConfigPageBase::showEvent(QShowEvent *event)
{
    CLoadingWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // The page stays disabled until a read reply or a read-result notice enables it again.
    setDisabled(true);
    if (m_configId == ConfigAbility || m_configId == ConfigSafeQuestion)
        emit hideLoading();
    // The hub is looked up on every show.
    auto *hub = qobject_cast<CDeviceConfigWidget *>(
        CFuncWidgetManager::Instance()->getFunctionWidget(FunctionDeviceConfig));
    if (hub) {
        // Disconnecting first keeps each show from adding another connection, which would send
        // every request twice and run each reply handler twice.
        disconnect(this, &CConfigPageBase::getConfig, hub, &CDeviceConfigWidget::onGetDeviceConfig);
        disconnect(this, &CConfigPageBase::saveConfig, hub, &CDeviceConfigWidget::onSaveDeviceConfig);
        disconnect(hub, &CDeviceConfigWidget::updateConfig, this, &CConfigPageBase::onUpdateConfig);
        disconnect(hub, &CDeviceConfigWidget::notifySaveConfigResult, this,
                   &CConfigPageBase::onNotifySavedResult);
        disconnect(hub, &CDeviceConfigWidget::notifyUpdateConfigResult, this,
                   &CConfigPageBase::onNotifyUpdateResult);
        connect(this, &CConfigPageBase::getConfig, hub, &CDeviceConfigWidget::onGetDeviceConfig);
        connect(this, &CConfigPageBase::saveConfig, hub, &CDeviceConfigWidget::onSaveDeviceConfig);
        connect(hub, &CDeviceConfigWidget::updateConfig, this, &CConfigPageBase::onUpdateConfig);
        connect(hub, &CDeviceConfigWidget::notifySaveConfigResult, this,
                &CConfigPageBase::onNotifySavedResult);
        connect(hub, &CDeviceConfigWidget::notifyUpdateConfigResult, this,
                &CConfigPageBase::onNotifyUpdateResult);
    }
    // A page without a record asks for nothing.
    if (!m_record)
        return;
    // The device and channel asked for are remembered for readUsable.
    m_readState = ReadPending;
    m_readLoginId = boundDevice().loginId();
    m_readChannel = boundDevice().channel();
    emit getConfig(m_configId, m_record, m_recordSize);
}

// The buffer argument is ignored; the fill reads m_record.
void CConfigPageBase::onUpdateConfig(int configId, long loginId, int channel, char *, int ok)
{
    if (!isOwnReply(configId, loginId, channel))
        return;
    m_readState = ok ? ReadGood : ReadFailed;
    m_readLoginId = loginId;
    m_readChannel = channel;
    if (m_hasButtons)
        setControlsEnabled(ok != 0);
    // The served numbers are rebuilt by the refill, so entries from an earlier read cannot mark an
    // edit as untouched.
    m_served.clear();
    // m_filling stays true through the refill and through afterFill.
    m_filling = true;
    refillBindings();
    afterFill(ok != 0);
    m_filling = false;
    // The page is enabled even after a failed read; with buttons, its controls stay disabled.
    setDisabled(false);
}

void CConfigPageBase::refillBindings()
{
    // std::exchange keeps the caller's flag, so a call from onUpdateConfig leaves m_filling true
    // when it returns.
    const bool filling = std::exchange(m_filling, true);
    m_shownTexts.clear();
    for (int i = 0; i < m_bindings.size(); ++i) {
        const CFieldBinding &b = m_bindings.at(i);
        fillBinding(b);
        // The texts shown after filling are the baseline storeBindings compares with, to leave
        // unedited texts untouched.
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget); edit && b.mapping == CFieldBinding::Text)
            m_shownTexts.insert(i, edit->text());
        if (auto *combo = qobject_cast<QComboBox *>(b.widget); combo && b.mapping == CFieldBinding::NamesText)
            m_shownTexts.insert(i, combo->currentText());
        if (b.mapping == CFieldBinding::AddressText)
            m_shownTexts.insert(i, addressEditText(b.widget));
    }
    m_filling = filling;
}

int CConfigPageBase::numberRead(int offset, int width, bool unsignedValue) const
{
    int value = readInt(offset, width);
    if (unsignedValue && width < 4)
        value &= (1 << (8 * width)) - 1;
    return value;
}

QString CConfigPageBase::editorValue(const QWidget *editor)
{
    // Gives the value as text for comparison; other widget kinds give an empty string.
    if (auto *edit = qobject_cast<const QLineEdit *>(editor))
        return edit->text();
    if (auto *spin = qobject_cast<const QSpinBox *>(editor))
        return QString::number(spin->value());
    if (auto *slider = qobject_cast<const QAbstractSlider *>(editor))
        return QString::number(slider->value());
    return QString();
}

void CConfigPageBase::showNumber(QWidget *editor, int offset, int width, bool unsignedValue)
{
    if (!editor)
        return;
    // Any earlier entry for this editor is dropped first, so each editor has at most one.
    m_served.removeIf([editor](const CServedNumber &n) { return n.editor == editor; });
    const bool inside =
        m_record && offset >= 0 && (width == 1 || width == 2 || width == 4) && offset + width <= m_recordSize;
    // A field outside the record, or of another width, shows 0 and is not recorded as served.
    const int value = inside ? numberRead(offset, width, unsignedValue) : 0;
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // The whole number, never one cut to the edit's length (its validator holds the range).
        const QString text = QString::number(value);
        // The length limit is raised so the whole number shows.
        if (text.size() > edit->maxLength())
            edit->setMaxLength(int(text.size()));
        edit->setText(text);
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(value);
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(editor)) {
        slider->setValue(value);
    }
    // A text the page changed as it was shown (a count held in its range) is no longer the
    // device's: it is saved and checked like an edit. A spin box or slider shows the
    // nearest value it can and is still the device's until moved.
    if (!inside || (qobject_cast<QLineEdit *>(editor) && editorValue(editor) != QString::number(value)))
        return;
    m_served.append({editor, offset, width, editorValue(editor)});
}

bool CConfigPageBase::numberUntouched(const QWidget *editor) const
{
    // Only a served editor still showing what was served counts as untouched; any other editor is
    // stored.
    for (const CServedNumber &n : m_served) {
        if (n.editor == editor)
            return editorValue(editor) == n.shown;
    }
    return false;
}

QList<const QLineEdit *> CConfigPageBase::untouchedEdits() const
{
    QList<const QLineEdit *> untouched;
    // Line edits still showing the device's number; onSaveConfig excludes them from the range
    // check.
    for (const CServedNumber &n : m_served) {
        if (auto *edit = qobject_cast<const QLineEdit *>(n.editor); edit && edit->text() == n.shown)
            untouched << edit;
    }
    return untouched;
}

QString CConfigPageBase::addressEditText(const QWidget *widget)
{
    // The address edit is tried before a plain line edit.
    if (auto *ip = qobject_cast<const CMyIpAddrEdit *>(widget))
        return ip->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

bool CConfigPageBase::addressTextsComplete() const
{
    for (int i = 0; i < m_bindings.size(); ++i) {
        const CFieldBinding &b = m_bindings.at(i);
        if (b.mapping != CFieldBinding::AddressText)
            continue;
        const QString text = addressEditText(b.widget);
        bool ok = false;
        ipv4FromText(text, &ok);
        // An address text blocks only when it is neither a full address, "...", empty, nor the
        // text shown from the device.
        if (!ok && text != QLatin1String("...") && !text.isEmpty() && text != m_shownTexts.value(i))
            return false;
    }
    return true;
}

void CConfigPageBase::storeBindings()
{
    // Writes the edited bindings into the record in binding order, then runs beforeSave.
    for (int i = 0; i < m_bindings.size(); ++i) {
        const CFieldBinding &b = m_bindings.at(i);
        // An unedited number keeps the bytes read, whatever they hold.
        if (b.mapping == CFieldBinding::Number && numberUntouched(b.widget))
            continue;
        // An unedited text keeps the bytes read, whatever its encoding.
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget); edit && b.mapping == CFieldBinding::Text
                                                              && m_shownTexts.contains(i)
                                                              && m_shownTexts.value(i) == edit->text())
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(b.widget);
            combo && b.mapping == CFieldBinding::NamesText && m_shownTexts.contains(i)
            && m_shownTexts.value(i) == combo->currentText())
            continue;
        if (b.mapping == CFieldBinding::AddressText) {
            // A blank or unchanged edit keeps the stored text (a server name survives); an
            // incomplete one is left for the page's check.
            const QString text = addressEditText(b.widget);
            bool ok = false;
            ipv4FromText(text, &ok);
            // Only a complete address that differs from what was shown is written.
            if (ok && text != m_shownTexts.value(i))
                writeBoundedText(fieldOffset(b), b.width, text, b.codec, b.terminated);
            continue;
        }
        saveBinding(b);
    }
    beforeSave();
}

void CConfigPageBase::storeFields(std::initializer_list<const QWidget *> widgets)
{
    // Writes only the bindings of the listed widgets, with no untouched checks and no beforeSave;
    // each binding of a listed widget is written.
    for (const CFieldBinding &b : std::as_const(m_bindings)) {
        if (std::find(widgets.begin(), widgets.end(), b.widget) != widgets.end())
            saveBinding(b);
    }
}

void CConfigPageBase::setShownText(QLineEdit *edit, const QString &text)
{
    // The new text becomes the baseline, so storeBindings treats it as unedited and keeps the
    // bytes read.
    edit->setText(text);
    for (int i = 0; i < m_bindings.size(); ++i) {
        if (m_bindings.at(i).widget == edit)
            m_shownTexts.insert(i, text);
    }
    // A served number shown in this edit now counts as untouched with this text.
    for (CServedNumber &n : m_served) {
        if (n.editor == edit)
            n.shown = text;
    }
}

void CConfigPageBase::onSaveConfig()
{
    // Set first so every early return counts as refused for onOK.
    m_saveRefused = true;
    if (!m_record)
        return;
    // A failed read, or a device changed since the read, saves nothing.
    if (!readUsable()) {
        FancyMessageBox::showMessage(
            tr("Nothing was saved: the settings of this device were not read. Open the page again."));
        return;
    }
    // Snapshot of the record, restored if the save is refused.
    const QByteArray before(m_record, m_recordSize);
    storeBindings();
    // The page's own texts come first; then every number the operator changed must lie in
    // its range (one left as the device sent it goes back as it came). A refusal sends
    // nothing and leaves every edit as it is.
    QString problem = validate();
    // The range check runs only when validate found nothing.
    QLineEdit *refused = problem.isEmpty() ? CNumberField::firstRefused(this, untouchedEdits()) : nullptr;
    if (refused)
        problem = CNumberField::problem(refused);
    if (!problem.isEmpty()) {
        // A refused save leaves the record as it was read.
        std::memcpy(m_record, before.constData(), static_cast<size_t>(m_recordSize));
        if (refused)
            CNumberField::refuse(refused, problem);
        else
            FancyMessageBox::showMessage(problem);
        return;
    }
    m_saveRefused = false;
    emit saveConfig(m_configId, m_record, m_recordSize);
}

void CConfigPageBase::onNotifyUpdateResult(int configId, int result)
{
    // Notices for other config ids are ignored.
    if (configId != m_configId)
        return;
    const QString text = CConfigIdTable::readResultText(configId, CGlobalLogic::errorText(result));
    // Enables the page and shows the read result as text.
    setDisabled(false);
    FancyMessageBox::showMessage(text);
}

void CConfigPageBase::onNotifySavedResult(int configId, int result)
{
    if (configId != m_configId)
        return;
    // Shows the save result as text for this config id.
    FancyMessageBox::showMessage(CConfigIdTable::saveResultText(configId, result));
}

void CConfigPageBase::onApply()
{
    onSaveConfig();
}

void CConfigPageBase::onOK()
{
    // onApply runs the save at once, so m_saveRefused is settled before it is read.
    onApply();
    // A refused save keeps the operator on the page with the edits and the reason.
    if (!m_saveRefused)
        emit returnToMainPanel();
}

// Hook after each refill; the flag tells whether the read succeeded.
void CConfigPageBase::afterFill(bool) {}

// Hook after storeBindings and beforeSave; a non-empty message refuses the save and restores the
// record.
QString CConfigPageBase::validate()
{
    return QString();
}

// Hook run after the edits are written into the record and before validate.
void CConfigPageBase::beforeSave() {}

namespace {

int rowOrNotFound(const QComboBox *combo, qint64 row, int notFound)
{
    // Any row outside the list falls back to notFound; KeepRow keeps the current selection.
    if (row >= 0 && row < combo->count())
        return static_cast<int>(row);
    return notFound == CFieldBinding::KeepRow ? combo->currentIndex() : notFound;
}

} // namespace

void CConfigPageBase::fillBinding(const CFieldBinding &b)
{
    // Per-channel fields are read at the current channel entry.
    const int at = fieldOffset(b);
    auto *combo = qobject_cast<QComboBox *>(b.widget);
    const char *context = metaObject()->className();
    switch (b.mapping) {
    case CFieldBinding::Position:
        if (combo)
            combo->setCurrentIndex(rowOrNotFound(combo, qint64(readInt(at, b.width)) - b.k, b.notFound));
        break;
    case CFieldBinding::ItemData:
        if (combo)
            combo->setCurrentIndex(rowOrNotFound(combo, combo->findData(readInt(at, b.width)), b.notFound));
        break;
    case CFieldBinding::ValueTable:
        if (combo)
            combo->setCurrentIndex(
                rowOrNotFound(combo, static_cast<int>(b.values.indexOf(readInt(at, b.width))), b.notFound));
        break;
    case CFieldBinding::NamesList:
    case CFieldBinding::NamesText: {
        if (!combo)
            break;
        // The list is rebuilt from the record on every fill.
        combo->clear();
        // The stored count is clamped to 0 through capacity.
        const int count = std::clamp(readInt(b.countOffset), 0, b.capacity);
        for (int i = 0; i < count; ++i) {
            const QString name = readText(b.namesOffset + i * b.nameSize, b.nameSize, b.codec);
            // NamesList names are translated with the page's class name as context; NamesText
            // names are shown as stored.
            combo->addItem(b.mapping == CFieldBinding::NamesList
                               ? QCoreApplication::translate(context, name.toLatin1().constData())
                               : name);
        }
        qint64 row = -1;
        if (b.mapping == CFieldBinding::NamesList) {
            row = qint64(readInt(at, b.width)) - b.k;
        } else {
            const QString current = readText(at, b.width, b.codec);
            // The search does not stop at a match, so the last matching name is selected.
            for (int i = 0; i < count; ++i) {
                if (readText(b.namesOffset + i * b.nameSize, b.nameSize, b.codec) == current)
                    row = i;
            }
        }
        combo->setCurrentIndex(rowOrNotFound(combo, row, b.notFound));
        break;
    }
    case CFieldBinding::Text:
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget))
            edit->setText(readText(at, b.width, b.codec));
        break;
    case CFieldBinding::Date:
        if (auto *edit = qobject_cast<QDateTimeEdit *>(b.widget)) {
            // Year, month and day are 4-byte integers; an invalid date, such as all zeros, leaves
            // the edit unchanged.
            const QDate date(readInt(at), readInt(at + 4), readInt(at + 8));
            if (date.isValid())
                edit->setDate(date);
        }
        break;
    case CFieldBinding::Time:
        if (auto *edit = qobject_cast<QDateTimeEdit *>(b.widget)) {
            // Hour, minute and second are 4-byte integers; an invalid time leaves the edit
            // unchanged.
            const QTime time(readInt(at), readInt(at + 4), readInt(at + 8));
            if (time.isValid())
                edit->setTime(time);
        }
        break;
    case CFieldBinding::Flag:
        if (auto *button = qobject_cast<QAbstractButton *>(b.widget))
            button->setChecked(readInt(at, b.width) != 0);
        break;
    case CFieldBinding::Number: showNumber(b.widget, at, b.width, b.unsignedValue); break;
    case CFieldBinding::Ipv4: {
        // Bytes C0 A8 01 02 read as 0x0201A8C0, which swaps to 0xC0A80102 and shows as
        // 192.168.1.2.
        const QString dotted = QHostAddress(static_cast<quint32>(toBigEndian(readInt(at)))).toString();
        if (auto *ip = qobject_cast<CMyIpAddrEdit *>(b.widget))
            ip->setText(dotted);
        else if (auto *edit = qobject_cast<QLineEdit *>(b.widget))
            edit->setText(dotted);
        break;
    }
    case CFieldBinding::AddressText: {
        const QString text = readText(at, b.width, b.codec);
        if (auto *ip = qobject_cast<CMyIpAddrEdit *>(b.widget))
            ip->setText(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(b.widget))
            edit->setText(text);
        break;
    }
    }
}

void CConfigPageBase::saveBinding(const CFieldBinding &b)
{
    const int at = fieldOffset(b);
    auto *combo = qobject_cast<QComboBox *>(b.widget);
    // A list without a valid selection keeps the value read.
    const int row = combo ? combo->currentIndex() : -1;
    // Rows map back the way fillBinding read them; with no selection, or no combo box, the row is
    // -1.
    switch (b.mapping) {
    case CFieldBinding::Position:
    case CFieldBinding::NamesList:
        if (row >= 0)
            writeInt(at, row + b.k, b.width);
        break;
    case CFieldBinding::ItemData:
        if (row >= 0)
            writeInt(at, combo->itemData(row).toInt(), b.width);
        break;
    case CFieldBinding::ValueTable:
        // A row past the value table writes nothing.
        if (row >= 0 && row < b.values.size())
            writeInt(at, b.values.at(row), b.width);
        break;
    case CFieldBinding::NamesText:
        // Stores the selected name's text, cut to the field's room.
        if (row >= 0)
            writeBoundedText(at, b.width, combo->currentText(), b.codec, b.terminated);
        break;
    case CFieldBinding::Text:
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget))
            writeBoundedText(at, b.width, edit->text(), b.codec, b.terminated);
        break;
    case CFieldBinding::Date:
        if (auto *edit = qobject_cast<QDateTimeEdit *>(b.widget)) {
            const QDate date = edit->date();
            // Written as three 4-byte integers, matching fillBinding.
            writeInt(at, date.year());
            writeInt(at + 4, date.month());
            writeInt(at + 8, date.day());
        }
        break;
    case CFieldBinding::Time:
        if (auto *edit = qobject_cast<QDateTimeEdit *>(b.widget)) {
            const QTime time = edit->time();
            writeInt(at, time.hour());
            writeInt(at + 4, time.minute());
            writeInt(at + 8, time.second());
        }
        break;
    case CFieldBinding::Flag:
        if (auto *button = qobject_cast<QAbstractButton *>(b.widget))
            writeInt(at, button->isChecked() ? 1 : 0, b.width);
        break;
    case CFieldBinding::Number:
        // A text outside the range keeps the value read (a field the operator can change
        // was refused before).
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget)) {
            if (const auto value = CNumberField::parse(edit->text(), b.lowest(), b.highest()))
                writeInt(at, *value, b.width);
        } else if (auto *spin = qobject_cast<QSpinBox *>(b.widget))
            writeInt(at, spin->value(), b.width);
        break;
    case CFieldBinding::AddressText: break; // written by storeBindings
    case CFieldBinding::Ipv4: {
        bool ok = false;
        const quint32 host = ipv4FromText(addressEditText(b.widget), &ok);
        if (ok || b.zeroIncomplete)
            writeInt(at, toBigEndian(static_cast<int>(host)));
        break;
    }
    }
}

quint32 CConfigPageBase::ipv4FromText(const QString &text, bool *ok)
{
    // Four dotted parts of 0 to 255 each; an incomplete edit ("1..2.3") is no address.
    const QStringList parts = text.split(QLatin1Char('.'));
    quint32 value = 0;
    bool good = parts.size() == 4;
    for (int i = 0; good && i < 4; ++i) {
        bool partOk = false;
        const uint part = parts.at(i).toUInt(&partOk);
        good = partOk && !parts.at(i).isEmpty() && part <= 255;
        // The value is also built from a failed part, but it is then replaced by 0.
        value = (value << 8) | part;
    }
    if (ok)
        *ok = good;
    return good ? value : 0;
}
