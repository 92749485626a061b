// Typed bindings: what a record member and its widget make of a binding, the misfits a page
// refuses at construction, and every configuration page's bindings fitting their widgets.
#include "tests/devconfig/configpagelist.h"

#include "widgets/cmyipaddredit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

// Slot type of the per-channel array; `reserved` keeps `port` four bytes after `enable`, so the
// "entry member" row expects `port` at offset 4 inside each entry.
struct Entry
{
    uint8_t enable;
    uint8_t reserved[3];
    int32_t port;
};

// Record type the test page is bound over. It holds one member of each kind a binding maps: a byte
// flag, a 9-byte text, a 16-bit and a 32-bit number, the contiguous `year`/`month`/`day` of a date
// or time, `count` with `names[3][12]` for a names list, and two `Entry` arrays, of which only
// `entries` is declared as the channel entries.
struct Record
{
    int32_t number;
    uint8_t flag;
    char text[9];
    uint16_t port;
    uint32_t address;
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t count;
    char names[3][12];
    Entry entries[4];
    Entry others[2];
};

// A record of a different type, so that binding one of its members, or naming its names table, on
// a page over `Record` can be shown to be refused.
struct OtherRecord
{
    int32_t number;
    char names[3][12];
};

// A page over the record above, with one widget of each kind.
class BindingPage : public CConfigPageBase
{
public:
    // `initRecord` ties the page to `Record`, and `setChannelEntries` makes `entries` the
    // per-channel array. Both run before any test calls `bind`, which checks members against them;
    // this is why binding `&R::others` is refused.
    BindingPage()
    {
        initRecord(1, &m_record);
        setChannelEntries(&Record::entries);
    }

    // Passed by address to `initRecord`; it stays null until then.
    Record *m_record = nullptr;
    // One widget of each kind, each parented to the page so the page deletes it; a declaration
    // lambda picks the widget its row needs.
    QCheckBox *check = new QCheckBox(this);
    QComboBox *combo = new QComboBox(this);
    QLineEdit *edit = new QLineEdit(this);
    QSpinBox *spin = new QSpinBox(this);
    QDateEdit *date = new QDateEdit(this);
    QTimeEdit *time = new QTimeEdit(this);
    CMyIpAddrEdit *ip = new CMyIpAddrEdit(this);
    QLabel *label = new QLabel(this);
};

using Declare = std::function<void(BindingPage *)>;

} // namespace

// Lets a `std::function` taking the page be a `QTest` data column, so each row carries its own
// `bind` call.
Q_DECLARE_METATYPE(Declare)

class TestTypedBindings : public QObject
{
    Q_OBJECT

private slots:
    void memberAndWidgetMakeTheBinding_data();
    void memberAndWidgetMakeTheBinding();
    void misfitsAreRefused_data();
    void misfitsAreRefused();
    void everyPageBindingFits();
};

// Each row is one declaration and the single binding it must yield: the mapping, the byte offset
// in `Record`, the width in bytes, whether it repeats per channel and, for `Number` only, the
// highest value allowed.
void TestTypedBindings::memberAndWidgetMakeTheBinding_data()
{
    using B = CFieldBinding;
    using R = Record;
    QTest::addColumn<Declare>("declare");
    QTest::addColumn<int>("mapping");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("perChannel");
    QTest::addColumn<int>("highest"); // Number: the top of the range

    QTest::newRow("int32 edit") << Declare([](BindingPage *p) { p->bind(&R::number, p->edit); })
                                << int(B::Number) << int(offsetof(R, number)) << 4 << false << INT_MAX;
    // The member type caps the requested maximum: 70000 does not fit in `uint16_t`, so the
    // binding's highest value is 65535.
    QTest::newRow("uint16 edit, ranged")
        << Declare([](BindingPage *p) { p->bind(&R::port, p->edit, {.minimum = 1, .maximum = 70000}); })
        << int(B::Number) << int(offsetof(R, port)) << 2 << false << 65535;
    QTest::newRow("int32 spin box") << Declare([](BindingPage *p) { p->bind(&R::number, p->spin); })
                                    << int(B::Number) << int(offsetof(R, number)) << 4 << false << INT_MAX;
    // A one-byte member in a check box becomes a `Flag` of width 1.
    QTest::newRow("uint8 check box") << Declare([](BindingPage *p) { p->bind(&R::flag, p->check); })
                                     << int(B::Flag) << int(offsetof(R, flag)) << 1 << false << 0;
    // The whole `char[9]` is the slot, so the width is 9; the test later expects the edit's
    // `maxLength` to be 8.
    QTest::newRow("char array edit") << Declare([](BindingPage *p) { p->bind(&R::text, p->edit); })
                                     << int(B::Text) << int(offsetof(R, text)) << 9 << false << 0;
    // Address text comes either from the address widget or from a plain edit with `.address` set;
    // both keep the 9-byte width.
    QTest::newRow("char array address edit")
        << Declare([](BindingPage *p) { p->bind(&R::text, p->ip); }) << int(B::AddressText)
        << int(offsetof(R, text)) << 9 << false << 0;
    QTest::newRow("char array edit as address")
        << Declare([](BindingPage *p) { p->bind(&R::text, p->edit, {.address = true}); })
        << int(B::AddressText) << int(offsetof(R, text)) << 9 << false << 0;
    // A 32-bit member in the address widget maps to `Ipv4`, while a 16-bit one is refused (see
    // `misfitsAreRefused_data`).
    QTest::newRow("uint32 address edit") << Declare([](BindingPage *p) { p->bind(&R::address, p->ip); })
                                         << int(B::Ipv4) << int(offsetof(R, address)) << 4 << false << 0;
    QTest::newRow("int32 combo box") << Declare(
        [](BindingPage *p) { p->bind(&R::number, p->combo, {.k = 1}); })
                                     << int(B::Position) << int(offsetof(R, number)) << 4 << false << 0;
    QTest::newRow("int32 combo box, values") << Declare([](BindingPage *p) {
        p->bind(&R::number, p->combo, {.values = {5, 7}});
    }) << int(B::ValueTable) << int(offsetof(R, number))
                                             << 4 << false << 0;
    QTest::newRow("int32 combo box, item data")
        << Declare([](BindingPage *p) { p->bind(&R::number, p->combo, {.itemData = true}); })
        << int(B::ItemData) << int(offsetof(R, number)) << 4 << false << 0;
    // The names option records where the count and the names table lie. `nameSize` 12 and
    // `capacity` 3 come from the `char[3][12]` type, and the test checks them below.
    QTest::newRow("int32 combo box, names") << Declare([](BindingPage *p) {
        p->bind(&R::number, p->combo, {.names = CConfigPageBase::names(&R::count, &R::names)});
    }) << int(B::NamesList) << int(offsetof(R, number))
                                            << 4 << false << 0;
    QTest::newRow("char array combo box, names") << Declare([](BindingPage *p) {
        p->bind(&R::text, p->combo, {.names = CConfigPageBase::names(&R::count, &R::names)});
    }) << int(B::NamesText) << int(offsetof(R, text))
                                                 << 9 << false << 0;
    // Date and time bind at `year`'s offset with a 4-byte width; the mapping itself decides that
    // `month` and `day` follow.
    QTest::newRow("date triple") << Declare([](BindingPage *p) { p->bind(&R::year, p->date); })
                                 << int(B::Date) << int(offsetof(R, year)) << 4 << false << 0;
    QTest::newRow("time triple") << Declare([](BindingPage *p) { p->bind(&R::year, p->time); })
                                 << int(B::Time) << int(offsetof(R, year)) << 4 << false << 0;
    // A member of an entry binds at the first entry's `port`: `offsetof(entries)` plus 4, with
    // `perChannel` set, so the field repeats per channel.
    QTest::newRow("entry member") << Declare([](BindingPage *p) {
        p->bind(&R::entries, &Entry::port, p->edit);
    }) << int(B::Number) << int(offsetof(R, entries) + offsetof(Entry, port))
                                  << 4 << true << INT_MAX;
}

// A fresh page per row, so the declaration must produce no fault and exactly one binding, which is
// then compared field by field.
void TestTypedBindings::memberAndWidgetMakeTheBinding()
{
    QFETCH(Declare, declare);
    QFETCH(int, mapping);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(bool, perChannel);
    QFETCH(int, highest);
    BindingPage page;
    declare(&page);
    QCOMPARE(page.bindingFaults(), QStringList());
    QCOMPARE(page.bindings().size(), 1);
    const CFieldBinding &b = page.bindings().first();
    QCOMPARE(int(b.mapping), mapping);
    QCOMPARE(b.offset, offset);
    QCOMPARE(b.width, width);
    QCOMPARE(b.perChannel, perChannel);
    // `highest` is only checked for `Number` rows; the other rows carry 0 there.
    if (b.mapping == CFieldBinding::Number)
        QCOMPARE(b.highest(), highest);
    if (b.mapping == CFieldBinding::NamesList || b.mapping == CFieldBinding::NamesText) {
        QCOMPARE(b.countOffset, int(offsetof(Record, count)));
        QCOMPARE(b.namesOffset, int(offsetof(Record, names)));
        QCOMPARE(b.nameSize, 12);
        QCOMPARE(b.capacity, 3);
    }
    // A text edit takes no more than the slot holds with its terminator.
    if (b.mapping == CFieldBinding::Text)
        QCOMPARE(page.edit->maxLength(), width - 1);
}

// Each row is one declaration the page must refuse. The untyped rows go through `addBinding`,
// which skips the member-type checks that `bind` makes, so the page's own check of offset, width
// and required data is what refuses them.
void TestTypedBindings::misfitsAreRefused_data()
{
    using B = CFieldBinding;
    using R = Record;
    QTest::addColumn<Declare>("declare");
    QTest::newRow("text in a check box") << Declare([](BindingPage *p) { p->bind(&R::text, p->check); });
    QTest::newRow("number in a label") << Declare([](BindingPage *p) { p->bind(&R::number, p->label); });
    QTest::newRow("no widget") << Declare([](BindingPage *p) { p->bind(&R::number, nullptr); });
    QTest::newRow("byte in a date edit") << Declare([](BindingPage *p) { p->bind(&R::flag, p->date); });
    // Two bytes cannot hold an IPv4 address, while the 32-bit row in the table above is accepted.
    QTest::newRow("two bytes as an address") << Declare([](BindingPage *p) { p->bind(&R::port, p->ip); });
    // A char array in a combo box needs a names table; without one there is nothing to map to.
    QTest::newRow("names list without names") << Declare([](BindingPage *p) { p->bind(&R::text, p->combo); });
    QTest::newRow("member of another record")
        << Declare([](BindingPage *p) { p->bind(&OtherRecord::number, p->edit); });
    QTest::newRow("names of another record") << Declare([](BindingPage *p) {
        p->bind(&R::number, p->combo,
                {.names = CConfigPageBase::names(&OtherRecord::number, &OtherRecord::names)});
    });
    QTest::newRow("entries other than the channel entries")
        << Declare([](BindingPage *p) { p->bind(&R::others, &Entry::port, p->edit); });
    // The offset sits two bytes before the end of `Record`, so a number field there would run past
    // the record.
    QTest::newRow("untyped, past the record") << Declare([](BindingPage *p) {
        p->addBinding({.mapping = B::Number, .offset = int(sizeof(R)) - 2, .widget = p->edit});
    });
    QTest::newRow("untyped, date past the record") << Declare([](BindingPage *p) {
        p->addBinding({.mapping = B::Date, .offset = int(sizeof(R)) - 8, .widget = p->date});
    });
    // A flag given a 3-byte width is refused, unlike the 1-byte flag bound above.
    QTest::newRow("untyped, odd width") << Declare(
        [](BindingPage *p) { p->addBinding({.mapping = B::Flag, .width = 3, .widget = p->check}); });
    QTest::newRow("untyped, value table without values")
        << Declare([](BindingPage *p) { p->addBinding({.mapping = B::ValueTable, .widget = p->combo}); });
}

// The page first gets one fitting binding, so the test can show that a refusal leaves earlier
// bindings alone. `ignoreMessage` both silences the critical "is refused" log and makes the test
// fail if that message is never logged.
void TestTypedBindings::misfitsAreRefused()
{
    QFETCH(Declare, declare);
    BindingPage page;
    page.bind(&Record::flag, page.check);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("is refused")));
    declare(&page);
    // Refused and named; the fitting binding stays, nothing else is added.
    QCOMPARE(page.bindingFaults().size(), 1);
    QCOMPARE(page.bindings().size(), 1);
    QCOMPARE(page.bindings().first().widget, page.check);
}

// Builds every page from the page list and checks two things: construction recorded no faults, and
// each kept binding passes `bindingFault` again. Kept bindings are counted across all pages.
void TestTypedBindings::everyPageBindingFits()
{
    int bound = 0;
    for (const configpages::Maker &make : configpages::makers()) {
        // The `unique_ptr` deletes each page before the next one is made.
        std::unique_ptr<CConfigPageBase> page(make());
        const QString name = QString::fromLatin1(page->metaObject()->className());
        QVERIFY2(page->bindingFaults().isEmpty(), qPrintable(page->bindingFaults().join(QLatin1Char('\n'))));
        for (const CFieldBinding &b : page->bindings()) {
            const QString fault = page->bindingFault(b);
            QVERIFY2(fault.isEmpty(), qPrintable(name + QLatin1String(": ") + fault));
            ++bound;
        }
    }
    // The declared pages' fields, all there (a refused one would be missing).
    QVERIFY2(bound >= 180, qPrintable(QString::number(bound)));
}

// `QTEST_MAIN` supplies `main`; the `.moc` include is needed because the `Q_OBJECT` class is
// declared in this `.cpp` file.
QTEST_MAIN(TestTypedBindings)
#include "tst_typedbindings.moc"
