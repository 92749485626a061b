// Names, paths and reasons with markup in them, shown by the kit: the message box, the toast,
// the wrapped label, a label the program makes, a widget's tool tip, a view cell's tool tip
// and a cut cell's tip all show the markup as its letters. No
// picture is loaded (a picture of 300 px named in the text would make its label that tall),
// no link offered: nothing opens the picture. A label the program makes rich on purpose
// stays rich.
#include "tests/formcheck.h"
#include "tests/hostiletexts.h"
#include "tests/plaintextcheck.h"
#include "widgets/ccutcelltips.h"
#include "widgets/cmessagebox.h"
#include "widgets/cwrappedlabel.h"
#include "widgets/fancymessagebox.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

class TestPlainTexts : public QObject
{
    Q_OBJECT

    PlainTextCheck::PictureProbe m_picture;

private slots:
    void initTestCase()
    {
        QVERIFY(m_picture.ok());
        QVERIFY(!m_picture.opened());
    }
    void cleanupTestCase() { FancyMessageBox::UnInstance(); }

    void shownAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        for (const QString &text : HostileTexts::markup())
            QTest::newRow(qPrintable(text)) << text;
        QTest::newRow("picture on disk") << QStringLiteral("backup %1 folder").arg(m_picture.markup());
    }

    void shownAsWritten()
    {
        QFETCH(QString, text);
        QWidget window;
        window.resize(640, 480);
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(text, &window);
        auto *wrapped = new CWrappedLabel(&window);
        wrapped->setText(text);
        auto *button = new QPushButton(QStringLiteral("Go"), &window);
        button->setToolTip(text);
        // A cell named by its tip, and one too narrow for its text in a view of cut-cell tips.
        auto *view = new QTableView(&window);
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("CAM01")));
        model.item(0, 0)->setToolTip(text);
        view->setModel(&model);
        auto *cutView = new QTableView(&window);
        QStandardItemModel cutModel(1, 1);
        cutModel.setItem(0, 0, new QStandardItem(text + QStringLiteral(", ") + text));
        cutView->setModel(&cutModel);
        cutView->setColumnWidth(0, 20);
        CCutCellTips::install(cutView);
        // A link the program makes, its outside part escaped.
        auto *link = new QLabel(&window);
        link->setTextFormat(Qt::RichText);
        link->setText(QStringLiteral("<a href=\"https://example.com/\">%1</a>").arg(text.toHtmlEscaped()));
        for (QWidget *w : std::initializer_list<QWidget *>{label, wrapped, button, view, cutView, link})
            layout->addWidget(w);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList faults;
        for (const QLabel *shown : {label, static_cast<QLabel *>(wrapped)}) {
            faults << PlainTextCheck::literal(shown, text, QStringLiteral("window"));
            if (shown->sizeHint().height() >= PlainTextCheck::PictureProbe::Side)
                faults << QStringLiteral("%1 is %2 px tall")
                              .arg(shown->objectName())
                              .arg(shown->sizeHint().height());
        }
        QCOMPARE(wrapped->shownLines().join(QLatin1Char('\n')), text);
        // Rich on purpose stays rich; the outside part reads as written, no link made of it.
        QCOMPARE(link->textFormat(), Qt::RichText);
        faults << PlainTextCheck::literal(link, text, QStringLiteral("link"));
        faults << PlainTextCheck::tips(&window, QStringLiteral("window"), {text});
        // The cut cell's tip: its whole text.
        const QRect cut = cutView->visualRect(cutModel.index(0, 0));
        QLabel *tip = PlainTextCheck::tipAt(cutView->viewport(), cut.center());
        QVERIFY(tip);
        faults << PlainTextCheck::literal(tip, cutModel.item(0, 0)->text(), QStringLiteral("cut cell"));
        tip->hide();

        // The message box and the toast.
        CMessageBox box(QMessageBox::Warning, QStringLiteral("Prompt"), text, QDialogButtonBox::Ok, &window);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *boxLabel = box.findChild<CWrappedLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(boxLabel);
        faults << PlainTextCheck::literal(boxLabel, text, QStringLiteral("box"));
        QVERIFY(!boxLabel->openExternalLinks());
        QVERIFY(boxLabel->height() < PlainTextCheck::PictureProbe::Side);
        QCOMPARE(boxLabel->shownLines().join(QLatin1Char('\n')), text);
        box.done(0);
        FancyMessageBox::showMessage(text);
        FancyMessageBox *toast = FancyMessageBox::Instance();
        QVERIFY(toast && toast->isVisible());
        faults << PlainTextCheck::literal(toast, text, QStringLiteral("toast"));
        QCOMPARE(toast->shownLines().join(QLatin1Char('\n')), text);

        if (m_picture.opened())
            faults << QStringLiteral("the picture was opened");
        faults.removeAll(QString());
        QVERIFY2(FormCheck::noneOf(faults),
                 qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }
};

QTEST_MAIN(TestPlainTexts)

#include "tst_plaintexts.moc"
