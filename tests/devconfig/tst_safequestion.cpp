// The security question window: what it reads of the device's record, the record it
// writes (answers only as their 8-character hashes, an untouched answer unchanged), its
// checks, and its contact part by language and device ability.
#include "tests/devconfig/devconfigfixture.h"

#include "core/cmainini.h"
#include "core/digest.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/cusermanagerconfig.h"
#include "devconfig/maintenance/cusermanagersafequestion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Every record exchanged here is exactly this many bytes, and sentRecord ignores any write of
// another size.
constexpr int kRecordSize = 4016;
// The same index marks the feature byte both in the 200-byte ability reply and in the panel's own
// copy of the device record.
constexpr int kVerifyCodeAbility = int(Ability::VerifyCode);

// Offsets of the security question record.
enum
{
    Count = 0,
    Questions = 4,
    VerifyMode = 1800,
    // Each chosen question is a 4-byte index into the Questions list, followed by a 256-byte
    // answer field. For example, Answer1 spans 1808..2063, so 2064..2319 is reserved space before
    // Question2.
    Question1 = 1804,
    Answer1 = 1808,
    Question2 = 2320,
    Answer2 = 2324,
    // Email and Phone are each 64 bytes: Email covers 3868..3931 and Phone covers 3932..3995.
    Email = 3868,
    Phone = 3932,
};

// Writes the int in host byte order. The caller keeps at+4 within the record.
void putInt(QByteArray &r, int at, int value)
{
    std::memcpy(r.data() + at, &value, 4);
}

void putText(QByteArray &r, int at, const QByteArray &text)
{
    // Copies the text without a terminator, so the record's zero fill is what ends each string.
    std::memcpy(r.data() + at, text.constData(), size_t(text.size()));
}

// Three questions, the first and second chosen with stored hashes; noise in the
// reserved bytes, which must come back as they were.
QByteArray questionRecord()
{
    QByteArray r(kRecordSize, '\0');
    // The noise fills exactly the gaps between named fields: the 4 bytes before VerifyMode, the
    // tails after Answer1 (2064) and Answer2 (2580), and everything after Phone (3996) up to 4016.
    for (int i = 1796; i < 1800; ++i)
        r[i] = char(i);
    for (int i = 2064; i < 2320; ++i)
        r[i] = char(i * 7);
    for (int i = 2580; i < 3868; ++i)
        r[i] = char(i * 3);
    for (int i = 3996; i < kRecordSize; ++i)
        r[i] = char(i);
    // The count of 3 matches the three 256-byte question texts, which is why the question combo
    // box later holds three items.
    putInt(r, Count, 3);
    putText(r, Questions, "None");
    putText(r, Questions + 256, "First pet?");
    putText(r, Questions + 512, "Home town?");
    // Index 1 picks the second text, "First pet?". Index 0 ("None") is the entry the checks treat
    // as not chosen.
    putInt(r, Question1, 1);
    putText(r, Answer1, "Ab3dE5g7");
    putInt(r, Question2, 2);
    putText(r, Answer2, "Zy9xW8v7");
    putText(r, Email, "owner@zul.example");
    return r;
}

// Builds a full 256-byte answer field with the hash at its start and zeros after it, so it can
// replace Answer2's field byte for byte.
QByteArray hashed(const char *answer)
{
    QByteArray out(256, '\0');
    md5Hash8(out.data(), answer);
    return out;
}

} // namespace

class TestSafeQuestion : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase()
    {
        cleanupLibrary();
        m_windows.clear();
    }

    void readsAndWritesTheRecord();
    void checks_data();
    void checks();
    void contactByLanguageAndAbility_data();
    void contactByLanguageAndAbility();
    void bindingAnotherDeviceHidesIt();

private:
    // A window of its own (the language counts when it is made) on Lobby DVR. Windows
    // live as long as the screen, as the user page's window does.
    CUserManagerSafeQuestion *openWindow(const QByteArray &record, bool verifyCode,
                                         const QString &language = QStringLiteral("English"))
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        PYXSim_ClearScripts();
        const long lobby = deviceId("Lobby DVR");
        QByteArray ability(200, '\0');
        // Reads the simulated device's current abilities, flips only the feature byte, and queues
        // the result as the next reply, so that bind sees the chosen ability.
        PYX_Client_GetDeviceConfig_V2(lobby, -1, ConfigAbility, ability.data(), 200, -1);
        ability[kVerifyCodeAbility] = verifyCode ? 1 : 0;
        PYXSim_ScriptReply("GetDeviceConfig", ConfigAbility, 1, ability.constData(), 200, 1);
        bind(screen, lobby, -1);
        // The record the device reported, as a device with or without the feature has it.
        screen->panel()->record()[kVerifyCodeAbility] = verifyCode ? 1 : 0;
        // The language is set before the window is constructed below, because the window reads it
        // when it is made.
        CMainIni::setLocalLanguage(language);
        // Earlier windows stay alive in m_windows but are hidden, so only the new one is on
        // screen.
        for (const auto &earlier : m_windows)
            earlier->hide();
        m_windows.push_back(std::make_unique<CUserManagerSafeQuestion>());
        CUserManagerSafeQuestion *window = m_windows.back().get();
        screen->boundDevice()->handTo(window);
        // The queued reply is consumed by the window's own request while settle runs, so the
        // window shows this record.
        PYXSim_ScriptReply("GetDeviceConfig", ConfigSafeQuestion, 1, record.constData(), int(record.size()),
                           1);
        window->show();
        settle(300);
        // Clearing the journal and the toast here means sentRecord and toastText only see what
        // happens after the window opened.
        PYXSim_JournalClear();
        toast()->clear();
        return window;
    }

    std::vector<std::unique_ptr<CUserManagerSafeQuestion>> m_windows;

    // Scans every SetDeviceConfig entry and keeps the last one of exactly kRecordSize bytes. An
    // empty result means nothing was sent.
    static QByteArray sentRecord()
    {
        QByteArray found;
        for (int i = PYXSim_JournalFind("SetDeviceConfig", 0); i >= 0;
             i = PYXSim_JournalFind("SetDeviceConfig", i + 1)) {
            QByteArray r(kRecordSize, '\0');
            if (PYXSim_JournalRecord(i, r.data(), int(r.size())) == kRecordSize)
                found = r;
        }
        return found;
    }

    // Returns null when no child has that name or the child is not of type T.
    template <typename T = QLineEdit>
    static T *field(QWidget *w, const char *name)
    {
        return w->findChild<T *>(QLatin1String(name));
    }
};

void TestSafeQuestion::readsAndWritesTheRecord()
{
    const QByteArray record = questionRecord();
    auto window = openWindow(record, false);
    // 380 is the height without the verification group; the contact test expects 600 with it.
    QCOMPARE(window->size(), QSize(630, 380));
    QVERIFY(!field<QWidget>(window, "groupBoxContact")->isVisible());
    QVERIFY(field<QToolButton>(window, "CommonToolButton") != nullptr);
    auto *q1 = field<QComboBox>(window, "comboBoxQuestion1");
    QCOMPARE(q1->count(), 3);
    QCOMPARE(q1->currentText(), QStringLiteral("First pet?"));
    QCOMPARE(field(window, "lineEditAnswer1")->text(), QStringLiteral("Ab3dE5g7"));
    QVERIFY(field(window, "lineEditAnswer1")->echoMode() == QLineEdit::Password);

    // Untouched: the record goes back as it came.
    buttonByText(window, QStringLiteral("OK"))->click();
    settle(400);
    // Because the record carries noise and stored hashes, equality proves that reserved bytes and
    // untouched answers go back unchanged.
    QCOMPARE(sentRecord(), record);
    QVERIFY(!window->isVisible());

    // A new second answer is stored as its hash, the rest of the field zero.
    window->show();
    PYXSim_ScriptReply("GetDeviceConfig", ConfigSafeQuestion, 1, record.constData(), int(record.size()), 1);
    settle(300);
    // The journal still holds the first OK's write, so it is cleared before the second save.
    PYXSim_JournalClear();
    field(window, "lineEditAnswer2")->setText(QStringLiteral("blue"));
    field(window, "lineEditConfirm2")->setText(QStringLiteral("blue"));
    buttonByText(window, QStringLiteral("OK"))->click();
    settle(400);
    QByteArray expected = record;
    // Only Answer2's 256 bytes change. Answer1 keeps its stored hash because it was not edited.
    expected.replace(Answer2, 256, hashed("blue"));
    QCOMPARE(sentRecord(), expected);
    // The plain answer must appear nowhere in the sent record, not only outside Answer2.
    QVERIFY(!sentRecord().contains("blue"));
}

void TestSafeQuestion::checks_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("answers"); // answer 1, confirm 1, answer 2, confirm 2
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("message");
    const QStringList good = {"a", "a", "b", "b"};
    // Question pairs are checked first: even two "None" choices count as the same question. A
    // first question with a "None" second gives the "must be set" message instead.
    QTest::newRow("both none") << 0 << 0 << good << "x"
                               << "Security issues cannot be the same!";
    QTest::newRow("same question") << 2 << 2 << good << "x"
                                   << "Security issues cannot be the same!";
    QTest::newRow("second none") << 2 << 0 << good << "x"
                                 << "Security issues must be set!";
    QTest::newRow("mismatch") << 1 << 2 << QStringList{"a", "b", "b", "b"} << "x"
                              << "Answer do not match!";
    QTest::newRow("empty answer") << 1 << 2 << QStringList{"", "", "b", "b"} << "x"
                                  << "Answer cannot be empty!";
    QTest::newRow("no contact") << 1 << 2 << good << ""
                                << "Contact cannot be empty!";
    // Ten digits are refused. The next row shows that eleven characters pass even with a letter,
    // so only the length is checked.
    QTest::newRow("short phone") << 1 << 2 << good << "1380013800"
                                 << "Phone Number error!";
    QTest::newRow("eleven of any kind") << 1 << 2 << good << "1380013800x"
                                        << "";
}

void TestSafeQuestion::checks()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, answers);
    QFETCH(QString, contact);
    QFETCH(QString, message);
    QByteArray record = questionRecord();
    // A stored phone makes the SimpChinese contact list start on PhoneNum.
    putText(record, Phone, "13800138000");
    auto window = openWindow(record, true, QStringLiteral("SimpChinese"));
    QCOMPARE(field<QComboBox>(window, "comboBoxContact")->currentText(), QStringLiteral("PhoneNum"));
    field<QComboBox>(window, "comboBoxQuestion1")->setCurrentIndex(first);
    field<QComboBox>(window, "comboBoxQuestion2")->setCurrentIndex(second);
    const char *names[] = {"lineEditAnswer1", "lineEditConfirm1", "lineEditAnswer2", "lineEditConfirm2"};
    for (int i = 0; i < 4; ++i)
        field(window, names[i])->setText(answers.at(i));
    field(window, "lineEditContent")->setText(contact);
    buttonByText(window, QStringLiteral("OK"))->click();
    settle(400);
    // The success toast carries a leading space.
    QCOMPARE(toastText(), message.isEmpty() ? QStringLiteral(" Save Config Success") : message);
    // A record is sent exactly when no error message is expected.
    QCOMPARE(sentRecord().isEmpty(), !message.isEmpty());
    if (message.isEmpty()) {
        const QByteArray sent = sentRecord();
        // Saving with a phone contact writes the 11 characters plus a zero and clears the whole
        // Email field, even though the served record had an email.
        QCOMPARE(sent.mid(Phone, 12), QByteArray("1380013800x\0", 12));
        QCOMPARE(sent.mid(Email, 64), QByteArray(64, '\0'));
        QCOMPARE(sent.mid(Answer1, 256), hashed("a"));
    }
}

void TestSafeQuestion::contactByLanguageAndAbility_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("verifyCode");
    QTest::addColumn<bool>("phoneStored");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("shown");
    // Under SimpChinese both contact kinds are offered, and the one shown follows whether a phone
    // is stored. English offers only e-mail.
    QTest::newRow("chinese, phone") << "SimpChinese" << true << true << QStringList{"PhoneNum", "SafeEmail"}
                                    << "13800138000";
    QTest::newRow("chinese, e-mail") << "SimpChinese" << true << false << QStringList{"PhoneNum", "SafeEmail"}
                                     << "owner@zul.example";
    QTest::newRow("english") << "English" << true << true << QStringList{"SafeEmail"} << "owner@zul.example";
}

void TestSafeQuestion::contactByLanguageAndAbility()
{
    QFETCH(QString, language);
    QFETCH(bool, verifyCode);
    QFETCH(bool, phoneStored);
    QFETCH(QStringList, kinds);
    QFETCH(QString, shown);
    QByteArray record = questionRecord();
    if (phoneStored)
        putText(record, Phone, "13800138000");
    // With VerifyMode set to 1, the app radio button is expected to be checked whenever the
    // verification group shows.
    putInt(record, VerifyMode, 1);
    auto window = openWindow(record, verifyCode, language);
    auto *kind = field<QComboBox>(window, "comboBoxContact");
    QStringList items;
    for (int i = 0; i < kind->count(); ++i)
        items << kind->itemText(i);
    QCOMPARE(items, kinds);
    // The window grows to 600 only when the device reports the feature.
    QCOMPARE(window->height(), verifyCode ? 600 : 380);
    QCOMPARE(field<QWidget>(window, "groupBoxVerify")->isVisible(), verifyCode);
    if (verifyCode) {
        QCOMPARE(field(window, "lineEditContent")->text(), shown);
        QVERIFY(field<QRadioButton>(window, "radioButtonApp")->isChecked());
    }
}

void TestSafeQuestion::bindingAnotherDeviceHidesIt()
{
    auto window = openWindow(questionRecord(), false);
    // The screen is fetched from the manager because openWindow does not return the screen it
    // bound.
    CDeviceConfigWidget *screen = qobject_cast<CDeviceConfigWidget *>(
        CFuncWidgetManager::Instance()->getFunctionWidget(FunctionDeviceConfig));
    // The window is connected here, so deviceChanged reaches it only in this test.
    connect(screen, &CDeviceConfigWidget::deviceChanged, window, &CUserManagerSafeQuestion::onDeviceChanged);
    // The same device on channel 1 instead of -1 counts as another binding.
    bind(screen, deviceId("Lobby DVR"), 1);
    QVERIFY(!window->isVisible());
    // OK of a window whose record belongs to another binding sends nothing.
    PYXSim_JournalClear();
    // Calling the slot directly, while the window is hidden, shows that the save is refused by the
    // record's binding and not by visibility.
    window->onSaveConfig();
    QVERIFY(sentRecord().isEmpty());
}

QTEST_MAIN(TestSafeQuestion)
#include "tst_safequestion.moc"
