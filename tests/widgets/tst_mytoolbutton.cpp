/*
 * Tests a tool button that shows or hides a page with its checked state, stores values by key, and
 * draws its face from four sprite sheets: normal, checked, hover and disabled. The sheets are
 * written once into a temporary folder. Each is black with a middle band of its own colour, so the
 * colour sampled at 40,12 of the current image tells which sheet the button is drawing from. An
 * empty path, a missing file, or a sprite rect outside the normal sheet leaves the button plain.
 */
#include "widgets/cmytoolbutton.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A 80 x 72 sprite sheet of three 24-pixel bands; the middle band has the given colour.
QString writeSheet(const QTemporaryDir &dir, const QString &name, const QColor &middle)
{
    // The bands are y 0 to 23, 24 to 47 and 48 to 71. Only 24 to 47 takes the colour, so the
    // sprite rect 0,24,80,24 cuts out a solid block of it.
    QImage image(80, 72, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (int y = 24; y < 48; ++y)
        for (int x = 0; x < 80; ++x)
            image.setPixelColor(x, y, middle);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

QColor imageColour(const CMyToolButton &button)
{
    // 40,12 is the centre of an 80x24 cut, so the sample falls inside the band.
    return button.currentImage().toImage().pixelColor(40, 12);
}

} // namespace

class TestMyToolButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageFollowsCheckedState();
    void secondPageReplacesFirst();
    void userData();
    void noNormalImageKeepsPlainButton_data();
    void noNormalImageKeepsPlainButton();
    void statesShowTheirBand();
    void missingCheckedImageKeepsNormal();
    void disabledPaintsDisabledImage();

private:
    QTemporaryDir m_dir;
    QString m_normal, m_checked, m_hover, m_disabled;
};

void TestMyToolButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_normal = writeSheet(m_dir, QStringLiteral("normal.png"), Qt::red);
    m_checked = writeSheet(m_dir, QStringLiteral("checked.png"), Qt::green);
    m_hover = writeSheet(m_dir, QStringLiteral("hover.png"), Qt::blue);
    m_disabled = writeSheet(m_dir, QStringLiteral("disabled.png"), Qt::gray);
}

void TestMyToolButton::pageFollowsCheckedState()
{
    CMyToolButton button(QStringLiteral("Devices"));
    QCOMPARE(button.objectName(), QStringLiteral("DeviceTreeTitleButton"));
    QWidget window;
    auto *page = new QLabel(&window);
    window.show();
    button.setCheckable(true);
    button.setPage(page);
    QCOMPARE(button.page(), page);

    // true shows the page and false hides it. Repeating true changes nothing, and a click toggles
    // the page the same way setChecked does.
    button.setChecked(true);
    QVERIFY(page->isVisible());
    button.setChecked(true);
    QVERIFY(page->isVisible());
    button.setChecked(false);
    QVERIFY(!page->isVisible());
    button.click();
    QVERIFY(page->isVisible());
}

void TestMyToolButton::secondPageReplacesFirst()
{
    QWidget window;
    auto *first = new QLabel(&window);
    auto *second = new QLabel(&window);
    window.show();
    CMyToolButton button;
    button.setCheckable(true);
    button.setPage(first);
    // After a second setPage the first page is no longer driven: it stays visible when the button
    // unchecks, and only the second page is hidden.
    button.setPage(second);
    first->show();
    button.click();
    button.click();
    button.setChecked(false);
    QVERIFY(first->isVisible());
    QVERIFY(!second->isVisible());
}

void TestMyToolButton::userData()
{
    CMyToolButton button;
    // A key that has not been set gives an invalid QVariant. Setting the same key again replaces
    // the value, even with another type.
    QVERIFY(!button.userData(3).isValid());
    button.setUserData(3, 42);
    button.setUserData(3, QStringLiteral("x"));
    QCOMPARE(button.userData(3).toString(), QStringLiteral("x"));
}

void TestMyToolButton::noNormalImageKeepsPlainButton_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QRect>("sprite");
    // "normal.png" is a marker swapped for the real path in the test, because the folder exists
    // only at run time. 100,100 lies outside the 80x72 picture.
    QTest::newRow("empty path") << QString() << QRect(0, 24, 80, 24);
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/sheet.png") << QRect(0, 24, 80, 24);
    QTest::newRow("outside picture") << QStringLiteral("normal.png") << QRect(100, 100, 10, 10);
}

void TestMyToolButton::noNormalImageKeepsPlainButton()
{
    QFETCH(QString, normal);
    QFETCH(QRect, sprite);
    if (normal == QLatin1String("normal.png"))
        normal = m_normal;
    CMyToolButton button(QStringLiteral("Plain"));
    // The style is taken before the failing call to show that a failed setSpriteImages leaves it
    // unchanged. A successful call switches it to TextBesideIcon.
    const Qt::ToolButtonStyle style = button.toolButtonStyle();
    button.setSpriteImages(normal, m_checked, m_hover, m_disabled, sprite);
    QVERIFY(!button.hasSpriteImages());
    QVERIFY(button.currentImage().isNull());
    QCOMPARE(button.toolButtonStyle(), style);
}

void TestMyToolButton::statesShowTheirBand()
{
    CMyToolButton button(QStringLiteral("Sprite"));
    button.setCheckable(true);
    button.resize(80, 24);
    button.setSpriteImages(m_normal, m_checked, m_hover, m_disabled, QRect(0, 24, 80, 24));
    QVERIFY(button.hasSpriteImages());
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(button.currentImage().size(), QSize(80, 24));
    QCOMPARE(imageColour(button), QColor(Qt::red));

    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button, ZUL_TRY_TIMEOUT));
    // Enter and Leave are sent directly, so the result does not depend on where the real pointer
    // is. Hover shows blue and a press shows green. Once the release checks the button, green
    // stays through Leave, and unchecking brings back red.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(imageColour(button), QColor(Qt::blue));
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(imageColour(button), QColor(Qt::green));
    QTest::mouseRelease(&button, Qt::LeftButton); // checks the button
    QVERIFY(button.isChecked());
    QCOMPARE(imageColour(button), QColor(Qt::green));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(imageColour(button), QColor(Qt::green));
    button.setChecked(false);
    QCOMPARE(imageColour(button), QColor(Qt::red));
}

void TestMyToolButton::missingCheckedImageKeepsNormal()
{
    CMyToolButton button;
    button.setCheckable(true);
    button.setSpriteImages(m_normal, m_dir.filePath(QStringLiteral("none.png")), m_hover, m_disabled,
                           QRect(0, 24, 80, 24));
    // With an unreadable checked sheet, both the pressed and the checked states keep drawing the
    // normal band.
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(imageColour(button), QColor(Qt::red));
    button.setChecked(true);
    QCOMPARE(imageColour(button), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(imageColour(button), QColor(Qt::red));
}

void TestMyToolButton::disabledPaintsDisabledImage()
{
    CMyToolButton button;
    button.resize(80, 24);
    button.setSpriteImages(m_normal, m_checked, m_hover, m_disabled, QRect(0, 24, 80, 24));
    button.setEnabled(false);
    // Sampling the grabbed widget checks what is painted, not currentImage(). Disabled paints the
    // grey band, and enabling again returns to red.
    QCOMPARE(button.grab().toImage().pixelColor(60, 3), QColor(Qt::gray));
    button.setEnabled(true);
    QCOMPARE(button.grab().toImage().pixelColor(60, 3), QColor(Qt::red));
}

QTEST_MAIN(TestMyToolButton)
#include "tst_mytoolbutton.moc"
