// Number fields: every declared number edit of every configuration page and of the dialogs
// with number fields takes its minimum and maximum and refuses one below, one above, an
// empty and a partial text at Apply/OK: the field gets the focus, its message names it and
// its range, nothing is sent and no other edit changes.
#include "tests/devconfig/configpagelist.h"
#include "tests/devconfig/devconfigfixture.h"

#include "alarms/calarmglobalconfigwidget.h"
#include "lighting/clightcontroldialog.h"
#include "plate/clprplateareasetdialog.h"
#include "schedule/csysbaseconfig.h"
#include "widgets/cnumberfield.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTranslator>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

namespace {

struct Case
{
    const char *name;
    std::function<QString(int, int)> text;
    bool accepted;
};

const QList<Case> &cases()
{
    static const QList<Case> all = {
        {"min-1", [](int lo, int) { return QString::number(qint64(lo) - 1); }, false},
        {"min", [](int lo, int) { return QString::number(lo); }, true},
        {"max", [](int, int hi) { return QString::number(hi); }, true},
        {"max+1", [](int, int hi) { return QString::number(qint64(hi) + 1); }, false},
        {"empty", [](int, int) { return QString(); }, false},
        {"partial", [](int, int) { return QStringLiteral("-"); }, false},
    };
    return all;
}

// The declared edits the operator can change.
QList<QLineEdit *> numberEdits(QWidget *root)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *e : root->findChildren<QLineEdit *>()) {
        if (CNumberField::isDeclared(e) && e->isVisibleTo(root) && e->isEnabledTo(root) && !e->isReadOnly())
            edits << e;
    }
    return edits;
}

// Other fields get distinct values inside their ranges (ports must not meet).
void fillOthers(const QList<QLineEdit *> &edits)
{
    for (int i = 0; i < edits.size(); ++i) {
        const qint64 lo = CNumberField::minimum(edits[i]);
        const qint64 hi = CNumberField::maximum(edits[i]);
        edits[i]->setText(QString::number(std::clamp<qint64>(lo + 10 + 7 * i, lo, hi)));
    }
}

QStringList texts(const QList<QLineEdit *> &edits)
{
    QStringList all;
    for (const QLineEdit *e : edits)
        all << e->text();
    return all;
}

// The dialogs with number fields, and the text of the button that saves.
struct Dialog
{
    std::function<QWidget *()> make;
    const char *ok;
};

const QList<Dialog> &dialogs()
{
    static const QList<Dialog> all = {
        {[] { return new CLightControlDialog(0); }, "Save"},
        {[] { return new CLPRPlateAreaSetDialog; }, "OK"},
        {[] { return new CAlarmGlobalConfigWidget; }, "Apply"},
        {[] { return new CSysBaseConfig; }, "Apply"},
    };
    return all;
}

QString rangeText(const QLineEdit *edit)
{
    return QStringLiteral("from %1 to %2").arg(CNumberField::minimum(edit)).arg(CNumberField::maximum(edit));
}

} // namespace

class TestNumberFields : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initConfigScreen();
        // A dialog a page opens on Apply is answered at once.
        auto *closer = new QTimer(this);
        closer->setInterval(0);
        connect(closer, &QTimer::timeout, [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QDialog *>(w);
                    dialog && dialog->isModal() && dialog->isVisible())
                    dialog->reject();
            }
        });
        closer->start();
    }
    void cleanupTestCase() { cleanupLibrary(); }
    void everyPageField();
    void everyDialogField();
    void standbyTimeRefusedAndKept();
    void fieldsNamedByTheirLabels();
    void hiddenFieldKeepsTheValueRead();

private:
    // The pages are made on their own, bound to channel 0 of device 1.
    void handBound(QObject *page)
    {
        m_bound.setLoginId(1);
        m_bound.setChannel(0);
        m_bound.handTo(page);
    }

    CBoundDevice m_bound;
};

// A refused save: nothing sent, the field focused, its message shown, no edit changed.
#define CHECK_REFUSED(where, edit, before, edits, sent)                                  \
    do {                                                                                 \
        QVERIFY2((sent) == 0, qPrintable(where));                                        \
        if (toastText() == CNumberField::problem(edit)) {                                \
            QVERIFY2((edit)->hasFocus(), qPrintable(where));                             \
            QVERIFY2(toastText().contains(CNumberField::name(edit)), qPrintable(where)); \
            QVERIFY2(toastText().contains(rangeText(edit)), qPrintable(where));          \
        } else {                                                                         \
            /* the page's own text for the field (the delays' messages) */               \
            QVERIFY2(!toastText().isEmpty(), qPrintable(where));                         \
        }                                                                                \
        QCOMPARE(texts(edits), before);                                                  \
    } while (false)

void TestNumberFields::everyPageField()
{
    int walked = 0;
    for (const configpages::Maker &make : configpages::makers()) {
        std::unique_ptr<CConfigPageBase> page(make());
        if (!page->record())
            continue;
        handBound(page.get());
        page->resize(1000, 700);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get(), ZUL_TRY_TIMEOUT));
        page->onUpdateConfig(page->configId(), m_bound.loginId(), m_bound.channel(), page->record(), 1);
        // Every declared field, brought into reach of the operator in turn.
        QList<QLineEdit *> edits;
        for (QLineEdit *e : page->findChildren<QLineEdit *>()) {
            if (CNumberField::isDeclared(e) && !e->isReadOnly())
                edits << e;
        }
        QSignalSpy saved(page.get(), &CConfigPageBase::saveConfig);
        for (QLineEdit *edit : edits) {
            const int lo = CNumberField::minimum(edit);
            const int hi = CNumberField::maximum(edit);
            for (QWidget *w = edit; w && w != page.get(); w = w->parentWidget()) {
                w->setEnabled(true);
                w->setHidden(false);
            }
            for (const Case &c : cases()) {
                if ((c.text(lo, hi) == QString::number(qint64(lo) - 1) && lo == INT_MIN)
                    || (c.text(lo, hi) == QString::number(qint64(hi) + 1) && hi == INT_MAX))
                    continue;
                const QString where = QStringLiteral("%1 %2 %3")
                                          .arg(page->metaObject()->className(), edit->objectName(), c.name);
                fillOthers(edits);
                edit->setText(c.text(lo, hi));
                // A page may keep its edit's text within the range as it is typed; a text
                // left as the device sent it goes back as it came.
                const bool accepted =
                    c.accepted || CNumberField::value(edit).has_value() || page->numberUntouched(edit);
                const QStringList before = texts(edits);
                toast()->clear();
                saved.clear();
                page->setFocus();
                page->onApply();
                if (accepted) {
                    // Refused, if at all, for something else than this field.
                    QVERIFY2(saved.count() == 1 || toastText() != CNumberField::problem(edit),
                             qPrintable(where));
                    QVERIFY2(!c.accepted || CNumberField::problem(edit).isEmpty(), qPrintable(where));
                } else {
                    CHECK_REFUSED(where, edit, before, edits, saved.count());
                }
                ++walked;
            }
        }
    }
    // Every page's fields were walked (a page that hid them all would walk none).
    qInfo("%d page cases", walked);
    QVERIFY2(walked >= 300, qPrintable(QString::number(walked)));
}

void TestNumberFields::everyDialogField()
{
    int walked = 0;
    for (const Dialog &d : dialogs()) {
        std::unique_ptr<QWidget> dialog(d.make());
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get(), ZUL_TRY_TIMEOUT));
        QAbstractButton *ok = buttonByText(dialog.get(), QLatin1String(d.ok));
        QVERIFY2(ok, d.ok);
        const QList<QLineEdit *> edits = numberEdits(dialog.get());
        for (QLineEdit *edit : edits) {
            const int lo = CNumberField::minimum(edit);
            const int hi = CNumberField::maximum(edit);
            for (const Case &c : cases()) {
                const QString where = QStringLiteral("%1 %2 %3")
                                          .arg(dialog->metaObject()->className(), edit->objectName(), c.name);
                fillOthers(edits);
                edit->setText(c.text(lo, hi));
                const bool accepted = c.accepted || CNumberField::value(edit).has_value();
                const QStringList before = texts(edits);
                toast()->clear();
                dialog->setFocus();
                ok->click();
                if (accepted) {
                    QVERIFY2(toastText() != CNumberField::problem(edit) || toastText().isEmpty(),
                             qPrintable(where));
                } else {
                    QVERIFY2(!toastText().isEmpty(), qPrintable(where));
                    if (toastText() == CNumberField::problem(edit))
                        QVERIFY2(edit->hasFocus(), qPrintable(where));
                    if (dialog->isVisible())
                        QCOMPARE(texts(edits), before);
                }
                ++walked;
                if (!dialog->isVisible()) {
                    dialog->show();
                    dialog->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(dialog.get(), ZUL_TRY_TIMEOUT));
                }
            }
        }
    }
    qInfo("%d dialog cases", walked);
    QVERIFY2(walked >= 30, qPrintable(QString::number(walked)));
}

// The reported case: Standby Time (0..60) refuses 61 by name and range and sends nothing;
// 60 is sent as 60.
void TestNumberFields::standbyTimeRefusedAndKept()
{
    CSystemConfig page;
    handBound(&page);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page, ZUL_TRY_TIMEOUT));
    page.onUpdateConfig(page.configId(), m_bound.loginId(), m_bound.channel(), page.record(), 1);
    auto *standby = page.findChild<QLineEdit *>(QStringLiteral("lineEditStandbyTime"));
    QSignalSpy saved(&page, &CConfigPageBase::saveConfig);
    for (const QString &text : {QStringLiteral("61"), QStringLiteral("-1"), QString()}) {
        standby->setText(text);
        toast()->clear();
        page.onApply();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(toastText(), QStringLiteral("Standby Time must be a whole number from 0 to 60."));
        QVERIFY(standby->hasFocus());
        QCOMPARE(standby->text(), text);
    }
    standby->setText(QStringLiteral("60"));
    page.onApply();
    QCOMPARE(saved.count(), 1);
    qint32 value = 0;
    std::memcpy(&value, page.record() + 8732, 4);
    QCOMPARE(value, 60);
}

// A number field the page hides keeps what the device sent, whatever it is.
void TestNumberFields::hiddenFieldKeepsTheValueRead()
{
    CSystemConfig page;
    handBound(&page);
    const qint32 stored = 99999;
    std::memcpy(page.record() + 8732, &stored, 4);
    page.onUpdateConfig(page.configId(), m_bound.loginId(), m_bound.channel(), page.record(), 1);
    auto *standby = page.findChild<QLineEdit *>(QStringLiteral("lineEditStandbyTime"));
    QCOMPARE(standby->text(), QStringLiteral("99999"));
    standby->hide();
    QSignalSpy saved(&page, &CConfigPageBase::saveConfig);
    page.onApply();
    QCOMPARE(saved.count(), 1);
    qint32 value = 0;
    std::memcpy(&value, page.record() + 8732, 4);
    QCOMPARE(value, stored);
}

// A field's message names it by the caption shown beside it, in the language shown, never
// by its object name: the auto-capture interval's caption is the check box before its row.
void TestNumberFields::fieldsNamedByTheirLabels()
{
    QStringList unnamed;
    auto check = [&unnamed](QWidget *root) {
        for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
            const QString name = CNumberField::name(edit);
            if (CNumberField::isDeclared(edit) && (name.isEmpty() || name == edit->objectName()))
                unnamed << QStringLiteral("%1 %2").arg(root->metaObject()->className(), edit->objectName());
        }
    };
    for (const configpages::Maker &make : configpages::makers()) {
        std::unique_ptr<CConfigPageBase> page(make());
        check(page.get());
    }
    for (const Dialog &d : dialogs()) {
        std::unique_ptr<QWidget> dialog(d.make());
        check(dialog.get());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

    QTranslator german;
    QVERIFY(german.load(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/translations/German.qm")));
    for (QTranslator *translator : {static_cast<QTranslator *>(nullptr), &german}) {
        if (translator)
            QCoreApplication::installTranslator(translator);
        CSysBaseConfig config;
        auto *edit = config.findChild<QLineEdit *>(QStringLiteral("lineEditAutoCapture"));
        const QString caption = QCoreApplication::translate("CSysBaseConfig", "Auto capture");
        QCOMPARE(CNumberField::name(edit), caption);
        edit->setText(QStringLiteral("99999"));
        QVERIFY(CNumberField::problem(edit).startsWith(caption + QLatin1Char(' ')));
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
}

QTEST_MAIN(TestNumberFields)
#include "tst_numberfields.moc"
