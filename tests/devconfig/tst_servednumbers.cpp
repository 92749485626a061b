// Numbers a device sent outside their fields' ranges: every configuration page is served a
// record whose every number field (bound or the page's own, in a line edit, spin box or
// slider) lies outside its range, the operator changes one other field and presses Apply:
// the record goes out with each untouched number's bytes as served. A number the operator
// does change is still held to its range.
#include "tests/devconfig/configpagelist.h"

#include "bridge/pyxabilities.h"
#include "widgets/cnumberfield.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// The range an editor holds a number to, when it declares one.
std::optional<std::pair<qint64, qint64>> rangeOf(const QWidget *editor)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(editor)) {
        if (!CNumberField::isDeclared(edit))
            return std::nullopt;
        return std::pair<qint64, qint64>(CNumberField::minimum(edit), CNumberField::maximum(edit));
    }
    if (auto *spin = qobject_cast<const QSpinBox *>(editor))
        return std::pair<qint64, qint64>(spin->minimum(), spin->maximum());
    if (auto *slider = qobject_cast<const QAbstractSlider *>(editor))
        return std::pair<qint64, qint64>(slider->minimum(), slider->maximum());
    return std::nullopt;
}

// A value of the slot's width outside the range, the k-th one where there is room (so that
// fields that must differ, such as ports, do): above it where the slot has room, else below
// it; an editor without a declared range gets a value no field of a form shows.
std::optional<qint64> outOfRange(const CServedNumber &n, int k)
{
    const int bits = 8 * n.width;
    const qint64 slotLow = n.width == 4 ? INT_MIN : 0;
    const qint64 slotHigh = n.width == 4 ? INT_MAX : (qint64(1) << bits) - 1;
    const auto range = rangeOf(n.editor);
    if (!range)
        return n.width == 4 ? 1987654321 + k : slotHigh - std::min<qint64>(k, slotHigh);
    if (range->second < slotHigh)
        return std::min(range->second + 1 + k, slotHigh);
    if (range->first > slotLow)
        return std::max(range->first - 1 - k, slotLow);
    return std::nullopt;
}

// Every byte non-zero (so that every flag and count offers its row), each 32-bit word
// unlike its neighbours (so that fields that must differ do).
QByteArray richRecord(int size)
{
    QByteArray record(size, '\0');
    for (int i = 0; i < size; ++i)
        record[i] = char(1 + (i / 4) % 250);
    return record;
}

void writeValue(char *record, const CServedNumber &n, qint64 value)
{
    const auto v = static_cast<quint32>(value);
    for (int i = 0; i < n.width; ++i)
        record[n.offset + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// The number editors the operator sees on the page.
QList<QWidget *> numberEditors(QWidget *page)
{
    QList<QWidget *> editors;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool number =
            (qobject_cast<QLineEdit *>(w) && CNumberField::isDeclared(static_cast<QLineEdit *>(w)))
            || qobject_cast<QSpinBox *>(w) || qobject_cast<QAbstractSlider *>(w);
        if (number && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) && w->isVisibleTo(page)
            && w->isEnabledTo(page) && !qobject_cast<QScrollBar *>(w))
            editors << w;
    }
    return editors;
}

bool isServed(const CConfigPageBase *page, const QWidget *editor)
{
    for (const CServedNumber &n : page->servedNumbers()) {
        if (n.editor == editor)
            return true;
    }
    return false;
}

// Pages whose own checks refuse the record's texts: what the operator types there instead.
const QHash<QString, QList<std::pair<const char *, const char *>>> &validTexts()
{
    static const QHash<QString, QList<std::pair<const char *, const char *>>> all = {
        {QStringLiteral("CNetIpv6Config"),
         {{"lineEditIpv6Address", "2001:db8::7"},
          {"lineEditDefaultGateWay", "2001:db8::1"},
          {"lineEditEffctive", "64"}}},
        {QStringLiteral("CNetTCPIPConfig"),
         {{"lineEditIP", "192.168.1.10"},
          {"lineEditSubmask", "255.255.255.0"},
          {"lineEditGateway", "192.168.1.1"}}},
    };
    return all;
}

// One field the operator changes that is no number: a bound text, check box or list.
QString changeOtherField(CConfigPageBase *page)
{
    const auto texts = validTexts().value(QString::fromLatin1(page->metaObject()->className()));
    for (const auto &[name, text] : texts) {
        if (auto *address = page->findChild<CMyIpAddrEdit *>(QLatin1String(name)))
            address->setText(QLatin1String(text));
        else
            page->findChild<QLineEdit *>(QLatin1String(name))->setText(QLatin1String(text));
    }
    if (!texts.isEmpty())
        return QLatin1String(texts.first().first);
    auto usable = [page](const QWidget *w) { return w->isVisibleTo(page) && w->isEnabledTo(page); };
    for (const CFieldBinding &b : page->bindings()) {
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget);
            edit && b.mapping == CFieldBinding::Text && usable(edit) && !edit->isReadOnly()) {
            edit->setText(QStringLiteral("zul"));
            return edit->objectName();
        }
    }
    for (const CFieldBinding &b : page->bindings()) {
        if (auto *box = qobject_cast<QAbstractButton *>(b.widget); box && usable(box)) {
            box->setChecked(!box->isChecked());
            return box->objectName();
        }
        if (auto *combo = qobject_cast<QComboBox *>(b.widget); combo && usable(combo) && combo->count() > 1) {
            combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
            return combo->objectName();
        }
    }
    return QString();
}

} // namespace

class TestServedNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void untouchedNumbersGoBackAsServed();
    void changedNumberIsStillChecked();

private:
    // A page bound to channel 0 of a device that offers everything, served `record`.
    void serve(CConfigPageBase *page, const QByteArray &record);

    CBoundDevice m_bound;
    char m_abilities[PYX_AbilityBytes] = {};
};

void TestServedNumbers::initTestCase()
{
    std::memset(m_abilities, 1, sizeof m_abilities);
    m_bound.setLoginId(1);
    m_bound.setChannel(0);
    m_bound.setCounts(4, 4, 4, 4);
    m_bound.setAbilities(m_abilities);
    // A question a page asks on Apply is answered at once.
    auto *closer = new QTimer(this);
    closer->setInterval(0);
    connect(closer, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isModal() && dialog->isVisible())
                dialog->reject();
        }
    });
    closer->start();
}

void TestServedNumbers::serve(CConfigPageBase *page, const QByteArray &record)
{
    std::memcpy(page->record(), record.constData(), size_t(page->recordSize()));
    page->onUpdateConfig(page->configId(), m_bound.loginId(), m_bound.channel(), page->record(), 1);
}

void TestServedNumbers::untouchedNumbersGoBackAsServed()
{
    int numbers = 0;
    int pages = 0;
    for (const configpages::Maker &make : configpages::makers()) {
        std::unique_ptr<CConfigPageBase> page(make());
        if (!page->record())
            continue;
        const QString name = QString::fromLatin1(page->metaObject()->className());
        m_bound.handTo(page.get());
        page->resize(1000, 700);
        page->show();
        // Every flag and count set, so that every row a record can offer is shown; then
        // every number the page shows is put outside its range, until no other shows.
        QByteArray record = richRecord(page->recordSize());
        serve(page.get(), record);
        QList<CServedNumber> served;
        for (int round = 0; round < 3; ++round) {
            served = page->servedNumbers();
            for (int k = 0; k < served.size(); ++k) {
                if (const auto value = outOfRange(served.at(k), k))
                    writeValue(record.data(), served.at(k), *value);
            }
            serve(page.get(), record);
            if (page->servedNumbers().size() == served.size())
                break;
        }
        served = page->servedNumbers();
        // Every number editor shown is one the base knows as the device's.
        for (QWidget *editor : numberEditors(page.get()))
            QVERIFY2(isServed(page.get(), editor),
                     qPrintable(name + QLatin1Char(' ') + editor->objectName()));

        ++pages;
        if (served.isEmpty())
            continue;
        const QString changed = changeOtherField(page.get());
        QByteArray sent;
        auto sending = connect(page.get(), &CConfigPageBase::saveConfig,
                               [&sent](int, char *data, int size) { sent = QByteArray(data, size); });
        page->onApply();
        disconnect(sending);
        QVERIFY2(!page->saveRefused(),
                 qPrintable(name + QLatin1String(": ") + FancyMessageBox::Instance()->text()));
        QVERIFY2(sent.size() == record.size(), qPrintable(name));
        for (const CServedNumber &n : std::as_const(served)) {
            if (!page->numberUntouched(n.editor))
                continue; // typed over above
            const QString where = QStringLiteral("%1 %2 at %3 (changed: %4)")
                                      .arg(name, n.editor->objectName())
                                      .arg(n.offset)
                                      .arg(changed);
            QVERIFY2(sent.mid(n.offset, n.width) == record.mid(n.offset, n.width), qPrintable(where));
            if (rangeOf(n.editor) && outOfRange(n, 0))
                ++numbers;
        }
    }
    qInfo("%d pages, %d numbers outside their ranges", pages, numbers);
    QVERIFY2(numbers >= 40, qPrintable(QString::number(numbers)));
}

// The linkage Interval (0..600) the device sent as 900 goes back as 900 when another field
// changes; typed over with 601 it is refused by its label and range, with 600 sent as 600.
void TestServedNumbers::changedNumberIsStillChecked()
{
    CAlarmInputConfig page;
    m_bound.handTo(&page);
    page.resize(1000, 700);
    page.show();
    QByteArray record = richRecord(page.recordSize());
    serve(&page, record);
    auto *interval = page.findChild<QLineEdit *>(QStringLiteral("lineEditInterval"));
    QVERIFY(interval && interval->isVisibleTo(&page));
    int offset = -1;
    for (const CServedNumber &n : page.servedNumbers()) {
        if (n.editor == interval)
            offset = n.offset;
    }
    QVERIFY(offset >= 0);
    const qint32 sent900 = 900;
    std::memcpy(record.data() + offset, &sent900, 4);
    serve(&page, record);
    QCOMPARE(interval->text(), QStringLiteral("900"));

    QSignalSpy saved(&page, &CConfigPageBase::saveConfig);
    page.findChild<QComboBox *>(QStringLiteral("comboBoxBuzzer"))->setCurrentIndex(0);
    page.onApply();
    QCOMPARE(saved.count(), 1);
    qint32 value = 0;
    std::memcpy(&value, page.record() + offset, 4);
    QCOMPARE(value, 900);

    interval->setText(QStringLiteral("601"));
    page.onApply();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(FancyMessageBox::Instance()->text(),
             QStringLiteral("Interval must be a whole number from 0 to 600."));
    interval->setText(QStringLiteral("600"));
    page.onApply();
    QCOMPARE(saved.count(), 2);
    std::memcpy(&value, page.record() + offset, 4);
    QCOMPARE(value, 600);
}

QTEST_MAIN(TestServedNumbers)
#include "tst_servednumbers.moc"
