// Every text the screens show is in the operator's language. The configuration screen
// (each page and tab of a recorder and of a camera) and every function page of the main
// window are built in English, German and Chinese; a text that a widget shows the same in
// English and in the other language is a fault when the catalogue knows it as an English
// text with a translation of its own: a string missed by tr(), translated in a context
// the catalogue does not hold, or built at run time. Texts the catalogue keeps as they
// are anywhere (names, units) and texts that are no catalogue source (device data) are
// left alone.
#include "tests/devconfig/devconfigfixture.h"
#include "tscatalogue.h"

#include "core/clanguage.h"
#include "core/skin.h"
#include "mainwindow/chomewidget.h"
#include "mainwindow/czulmainwidget.h"
#include "widgets/cfuntoolbutton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

constexpr int kShownItemRows = 30;

// Lists whose items the device names (its PTZ protocols), shown as it sends them.
const QStringList kDeviceNamedLists = {QStringLiteral("comboBoxProtocol"),
                                       QStringLiteral("comboBoxProtocol485")};
// The local settings' language list names each language in itself.
bool namesLanguagesInThemselves(const QWidget *w)
{
    return w->objectName() == QLatin1String("comboBoxLanguage") && w->parentWidget()
           && w->parentWidget()->objectName() == QLatin1String("BasicConfig");
}

// Where a widget sits under root: object names (or class names) with the place among
// the siblings of that name.
QString shownWidgetPath(const QWidget *w, const QWidget *root)
{
    const auto name = [](const QObject *o) {
        return o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName();
    };
    QStringList parts;
    for (const QObject *o = w; o && o != root; o = o->parent()) {
        int index = 0;
        if (o->parent()) {
            for (const QObject *sibling : o->parent()->children()) {
                if (sibling == o)
                    break;
                if (name(sibling) == name(o))
                    ++index;
            }
        }
        parts.prepend(QStringLiteral("%1[%2]").arg(name(o)).arg(index));
    }
    return parts.join(QLatin1Char('/'));
}

QString shownPlain(const QString &text)
{
    const QString shown =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return shown.simplified();
}

// Every text the widgets under root show (and their tool tips), keyed by where it shows.
QHash<QString, QString> shownTexts(QWidget *root, const QString &subject)
{
    QHash<QString, QString> texts;
    const auto add = [&](const QWidget *w, const QString &kind, int index, const QString &text) {
        const QString shown = shownPlain(text);
        if (!shown.isEmpty())
            texts.insert(QStringLiteral("%1 %2 %3%4").arg(subject, shownWidgetPath(w, root), kind).arg(index),
                         shown);
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        add(w, QStringLiteral("tip"), 0, w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            add(w, QStringLiteral("text"), 0, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            add(w, QStringLiteral("text"), 0, button->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            add(w, QStringLiteral("title"), 0, group->title());
        } else if (auto *combo = qobject_cast<QComboBox *>(w);
                   combo && !kDeviceNamedLists.contains(w->objectName()) && !namesLanguagesInThemselves(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, QStringLiteral("item"), i, combo->itemText(i));
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, QStringLiteral("tab"), i, tabs->tabText(i));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(w, QStringLiteral("placeholder"), 0, edit->placeholderText());
        } else if (auto *date = qobject_cast<QDateTimeEdit *>(w)) {
            add(w, QStringLiteral("date"), 0, date->text());
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                add(w, QStringLiteral("header"), c, model->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < qMin(model->rowCount(), kShownItemRows); ++r)
                    add(w, QStringLiteral("cell%1-").arg(r), c, model->index(r, c).data().toString());
            }
        }
    }
    return texts;
}

} // namespace

class TestShownLanguage : public QObject, public DevConfigFixture
{
    Q_OBJECT

    // The fleet's devices whose configuration pages are walked, with the channel bound.
    struct Device
    {
        const char *name;
        int channel;
    };
    static constexpr Device kDevices[] = {{"Yard NVR", 0}, {"Gate IPC", 0}};

    // Each configuration page of each device, every tab of its tab widgets in turn.
    QHash<QString, QString> configurationTexts()
    {
        QHash<QString, QString> texts;
        QStringList names;
        for (const Device &d : kDevices)
            names << QLatin1String(d.name);
        CDeviceConfigWidget *screen = freshScreen(names);
        for (const Device &d : kDevices) {
            bind(screen, deviceId(d.name), d.channel);
            for (int function : shownFunctions(screen->panel())) {
                QWidget *page = open(screen, function);
                const QString subject =
                    QStringLiteral("%1 function %2").arg(QLatin1String(d.name)).arg(function);
                texts.insert(shownTexts(screen, subject));
                for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
                    for (int i = 1; i < tabs->count(); ++i) {
                        tabs->setCurrentIndex(i);
                        settle(200);
                        texts.insert(shownTexts(page, subject + QStringLiteral(" tab %1").arg(i)));
                    }
                }
            }
        }
        screen->hide();
        return texts;
    }

    // Every page the home page's tiles open.
    static QHash<QString, QString> functionPageTexts()
    {
        QHash<QString, QString> texts;
        CZULMainWidget window(nullptr, Qt::FramelessWindowHint, false);
        window.resize(1920, 1080);
        window.show();
        QList<int> functions;
        for (int group = 0; group < CHomeWidget::GroupCount; ++group) {
            for (QAbstractButton *b : window.homeWidget()->panel(group)->buttonGroup()->buttons())
                functions << qobject_cast<CFunToolButton *>(b)->id();
        }
        texts.insert(shownTexts(window.homeWidget(), QStringLiteral("home")));
        for (int number : std::as_const(functions)) {
            window.onSelectedFuction(number);
            settle(200);
            if (QWidget *page = window.currentPage())
                texts.insert(shownTexts(page, QStringLiteral("page %1").arg(number)));
        }
        return texts;
    }

    // The library and its models start anew under the language, as the program starts.
    QHash<QString, QString> textsIn(const QString &language)
    {
        cleanupLibrary();
        QTranslator translator;
        QTranslator qtTranslator;
        if (!language.isEmpty()) {
            const QString folder = qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/translations/");
            if (!translator.load(folder + language + QStringLiteral(".qm"))
                || !qtTranslator.load(folder + language + QStringLiteral("_Qt.qm")))
                return {};
            QCoreApplication::installTranslator(&translator);
            QCoreApplication::installTranslator(&qtTranslator);
        }
        CLanguage::applyLocale();
        initConfigScreen();
        applySkinStyle(qApp);
        QHash<QString, QString> texts = configurationTexts();
        texts.insert(functionPageTexts());
        CFuncWidgetManager::UnInstance();
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&translator);
        CLanguage::applyLocale();
        return texts;
    }

private slots:
    void initTestCase()
    {
        initConfigScreen();
        m_english = textsIn(QString());
        QVERIFY2(m_english.size() > 2000, qPrintable(QString::number(m_english.size())));
    }
    void cleanupTestCase() { cleanupLibrary(); }

    void everyShownTextTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("German");
        QTest::newRow("SimpChinese") << QStringLiteral("SimpChinese");
    }

    void everyShownTextTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const QList<TsMessage> catalogue =
            readCatalogue(qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/resources/translations/")
                              + language + QStringLiteral(".ts"),
                          &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // English texts that have a translation of their own, and those kept as they are
        // somewhere (a German "Name" is right).
        QSet<QString> translatable;
        QSet<QString> keptSame;
        for (const TsMessage &m : catalogue) {
            for (const QString &t : m.translations)
                (t == m.source ? keptSame : translatable).insert(m.source.simplified());
        }

        const QHash<QString, QString> shown = textsIn(language);
        QVERIFY2(shown.size() > 2000, qPrintable(QString::number(shown.size())));
        // Dates and times in the language's form: no English month names.
        static const QRegularExpression englishMonth(
            QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));
        QStringList faults;
        int dates = 0;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            if (m_english.value(it.key()) == it.value() && translatable.contains(it.value())
                && !keptSame.contains(it.value()))
                faults << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
            if (it.key().contains(QLatin1String(" date"))) {
                ++dates;
                if (englishMonth.match(it.value()).hasMatch())
                    faults << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
            }
        }
        QVERIFY2(dates >= 4, qPrintable(QString::number(dates)));
        faults.sort();
        for (const QString &fault : std::as_const(faults))
            qInfo().noquote() << "shown in English:" << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts shown in English").arg(faults.size())));
    }

private:
    QHash<QString, QString> m_english;
};

QTEST_MAIN(TestShownLanguage)
#include "tst_shownlanguage.moc"
