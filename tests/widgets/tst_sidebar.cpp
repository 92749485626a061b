/*
 * Tests the side-bar widgets: a FancyToolButton whose hover band fades in and out through a
 * QPropertyAnimation on its fader level, the band it paints for each checked and enabled state,
 * size hints taken from a bold font at sideBarTextPointSize, the icon's placement under a heading,
 * a FancyActionBar whose buttons follow their actions' visibility, and a QPixmapCache entry for
 * icons painted with a shadow. Each slot builds its own widgets. The anonymous-namespace helpers
 * give a one-colour icon, the fade animation a hover event started, and the grey of the painted
 * centre pixel.
 */
#include "widgets/fancyactionbar.h"
#include "widgets/fancytoolbutton.h"
#include "widgets/sidebarpaint.h"

#include <QAction>
#include <QBoxLayout>
#include <QPainter>
#include <QPixmapCache>
#include <QPropertyAnimation>
#include <QtTest>

namespace {

// One colour throughout, so any pixel the icon lands on can be compared with it directly.
QIcon squareIcon(const QColor &colour)
{
    QPixmap pixmap(62, 62);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Returns the first running animation among the button's children, or null; the takeover check
// needs this because the stopped fade may still be a child when the new one starts.
QPropertyAnimation *runningFade(FancyToolButton *button)
{
    const auto all = button->findChildren<QPropertyAnimation *>();
    for (QPropertyAnimation *a : all)
        if (a->state() == QAbstractAnimation::Running)
            return a;
    return nullptr;
}

// Grey of the pixel in the middle of a button painted over mid-grey.
int centreGrey(FancyToolButton &button)
{
    // RGB32 has no alpha, so the 128 grey stays as the background and the button is rendered over
    // it; comparing the centre with 128 then tells whether the band lightens or darkens.
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return qGray(image.pixel(button.width() / 2, button.height() / 2));
}

} // namespace

class TestSideBar : public QObject
{
    Q_OBJECT

private slots:
    void enterAndLeaveFadeTheBand();
    void bandsByState_data();
    void bandsByState();
    void sizeHints();
    void headingMovesIconDown();
    void actionVisibility();
    void barHoldsButtons();
    void shadowedIconIsCached();
};

void TestSideBar::enterAndLeaveFadeTheBand()
{
    FancyToolButton button;
    // Without any hover event the band is fully faded out.
    QCOMPARE(button.fader(), 0.0f);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent returns true only when the event is accepted, so the button must take the enter
    // event itself.
    QVERIFY(QApplication::sendEvent(&button, &enter)); // consumed
    QPropertyAnimation *in = runningFade(&button);
    QVERIFY(in);
    QCOMPARE(in->duration(), FancyToolButton::FadeDuration);
    // Jumping to the end of the animation instead of waiting; at a fader of 1.0 the hover band's
    // alpha is 40.
    in->setCurrentTime(FancyToolButton::FadeDuration);
    QCOMPARE(button.fader(), 1.0f);
    QCOMPARE(FancyToolButton::hoverAlpha(button.fader()), 40);

    QEvent leave(QEvent::Leave);
    QVERIFY(QApplication::sendEvent(&button, &leave));
    QPropertyAnimation *out = runningFade(&button);
    QVERIFY(out);
    // Halfway through the fade-out the level lies strictly between 0 and 1, which is what makes
    // the takeover below measurable.
    out->setCurrentTime(FancyToolButton::FadeDuration / 2);
    QVERIFY(button.fader() > 0.0f && button.fader() < 1.0f);

    // A new animation takes over from the running one at the current level.
    const float level = button.fader();
    // Entering again mid-fade must stop the leaving animation and start a fresh one whose value at
    // time 0 is the level reached so far, so the band does not jump.
    QVERIFY(QApplication::sendEvent(&button, &enter));
    QCOMPARE(out->state(), QAbstractAnimation::Stopped);
    QPropertyAnimation *again = runningFade(&button);
    QVERIFY(again && again != out);
    again->setCurrentTime(0);
    QCOMPARE(button.fader(), level);
}

void TestSideBar::bandsByState_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expected"); // 1 lighter, 0 unchanged, -1 darker than the background
    // A plain hover lightens the band; checked darkens even under the mouse; disabled and
    // unchecked paints nothing; disabled and checked still darkens.
    QTest::newRow("hover") << false << true << 1;
    QTest::newRow("checked under mouse") << true << true << -1;
    QTest::newRow("disabled") << false << false << 0;
    QTest::newRow("disabled checked") << true << false << -1;
}

void TestSideBar::bandsByState()
{
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(int, expected);
    FancyToolButton button;
    button.resize(80, 80);
    button.setCheckable(true);
    button.setChecked(checked);
    button.setEnabled(enabled);
    // Setting the fader directly gives a full-strength hover band without a real mouse or
    // animation.
    button.setFader(1.0f);
    const int grey = centreGrey(button);
    QCOMPARE(grey > 128 ? 1 : (grey < 128 ? -1 : 0), expected);
}

void TestSideBar::sizeHints()
{
    FancyToolButton untitled;
    untitled.setIconSize(QSize(16, 16));
    // With no title, a 16 px icon gives a 64 by 38 hint and the minimum is only 8 by 8.
    QCOMPARE(untitled.sizeHint(), QSize(64, 38));
    QCOMPARE(untitled.minimumSizeHint(), QSize(8, 8));

    QAction action;
    // These three action properties turn the button into a titled one with a heading and a
    // subtitle.
    action.setProperty("titledAction", true);
    action.setProperty("heading", QStringLiteral("Live"));
    action.setProperty("subtitle", QStringLiteral("x"));
    FancyToolButton titled;
    titled.setIconSize(QSize(16, 16));
    titled.setDefaultAction(&action);

    // Rebuilds the font the button measures its text with, so the expected heights follow whatever
    // line height the platform gives.
    QFont bold = titled.font();
    bold.setPointSizeF(sideBarTextPointSize());
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    // Height worked through: with a line of 16 px the hint is 38 + 10 + 2 * (16 + 2) = 84.
    const qreal line = metrics.height();
    // A short subtitle gives the minimum text width of 70 plus 20.
    QCOMPARE(titled.sizeHint(), QSizeF(90, 38 + 10 + 2 * (line + 2)).toSize());

    const QString wide = QStringLiteral("Device Manager Overview");
    action.setProperty("subtitle", wide);
    // Width is the wider of the subtitle's advance and 70, plus 20; an advance of 150.4 would give
    // qRound(170.4) = 170.
    QCOMPARE(titled.sizeHint().width(), qRound(qMax(metrics.horizontalAdvance(wide), 70.0) + 20));
    QCOMPARE(sideBarTextPointSize(), 10.0);
}

void TestSideBar::headingMovesIconDown()
{
    QAction action;
    action.setProperty("titledAction", true);
    action.setProperty("heading", QStringLiteral("Heading"));
    FancyToolButton button;
    button.setDefaultAction(&action);
    button.resize(120, 140);
    QFont bold = button.font();
    bold.setPointSizeF(sideBarTextPointSize());
    bold.setBold(true);
    const int line = QFontMetrics(bold).height();
    // The icon rect keeps 62 by 62 even though no icon size is set here.
    QCOMPARE(button.iconRect().size(), QSize(62, 62));
    // Half of (L + 4) below the centre, within the rounding of whole pixels.
    const int shift = button.iconRect().center().y() - button.rect().center().y();
    // A line of 17 px expects a shift of 10.5, so a measured 10 or 11 passes.
    QVERIFY2(qAbs(shift - (line + 4) / 2.0) <= 0.5, qPrintable(QString::number(shift)));

    // No other call follows, so iconRect must read the property each time it is asked.
    action.setProperty("titledAction", false);
    QCOMPARE(button.iconRect().center(), button.rect().center());
}

void TestSideBar::actionVisibility()
{
    QAction action;
    FancyActionBar bar;
    // The bar makes the button as its own child, which is why findChild can reach it.
    bar.appendActionButton(&action);
    auto *button = bar.findChild<FancyToolButton *>();
    QVERIFY(button);
    bar.show();
    QVERIFY(button->isVisible());
    action.setVisible(false);
    QVERIFY(!button->isVisible());
    action.setVisible(true);
    QVERIFY(button->isVisible());

    // A forced button ignores its action hiding it.
    button->setVisibleForced(true);
    action.setVisible(false);
    QVERIFY(button->isVisible());
}

void TestSideBar::barHoldsButtons()
{
    FancyActionBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("actionbar"));
    QAction a, b, c;
    bar.appendActionButton(&a);
    bar.appendActionButton(&c);
    // Inserting at index 1 puts b between a and c, so layout item 1 holds b's button.
    bar.insertActionButton(1, &b);
    QBoxLayout *row = bar.buttonLayout();
    QCOMPARE(row->count(), 3);
    QCOMPARE(qobject_cast<QToolButton *>(row->itemAt(1)->widget())->defaultAction(), &b);
    QCOMPARE(bar.contentsMargins(), QMargins(0, 2, 0, 0));
    // The bar cannot be shrunk below its preferred size.
    QCOMPARE(bar.minimumSizeHint(), bar.sizeHint());
}

void TestSideBar::shadowedIconIsCached()
{
    // Emptying the cache first makes the miss below certain, so the later hit proves
    // paintShadowedIcon stored the picture.
    QPixmapCache::clear();
    const QIcon icon = squareIcon(Qt::red);
    const QRect target(10, 10, 40, 40);
    QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    const QString key = shadowedIconCacheKey(icon, QIcon::Normal, target);
    QVERIFY(key.startsWith(QStringLiteral("icon ")));
    QPixmap cached;
    QVERIFY(!QPixmapCache::find(key, &cached));
    {
        QPainter painter(&canvas);
        // Both paints pass the same arguments, so the second must map to the same key.
        paintShadowedIcon(icon, target, &painter, QIcon::Normal, 3, QColor(0, 0, 0, 130), QPoint(1, -2));
    }
    QVERIFY(QPixmapCache::find(key, &cached));
    // The cached picture is 6 px wider and taller than the 40 by 40 target.
    QCOMPARE(cached.size(), QSize(46, 46));
    // cacheKey identifies the pixmap itself; an unchanged key after the second paint means it was
    // reused, not rebuilt.
    const qint64 first = cached.cacheKey();
    {
        QPainter painter(&canvas);
        paintShadowedIcon(icon, target, &painter, QIcon::Normal, 3, QColor(0, 0, 0, 130), QPoint(1, -2));
    }
    QVERIFY(QPixmapCache::find(key, &cached));
    QCOMPARE(cached.cacheKey(), first);
    // The icon itself lands centred on the target.
    QCOMPARE(QColor(canvas.pixel(target.center())), QColor(Qt::red));

    // Disabled mode builds a grey picture of its own.
    {
        QPainter painter(&canvas);
        paintShadowedIcon(icon, target, &painter, QIcon::Disabled, 3, QColor(0, 0, 0, 130), QPoint(1, -2));
    }
    // Red equal to green at the centre means the red square was drawn grey, under its own key for
    // the Disabled mode.
    const QRgb centre = canvas.pixel(target.center());
    QCOMPARE(qRed(centre), qGreen(centre));
    QVERIFY(QPixmapCache::find(shadowedIconCacheKey(icon, QIcon::Disabled, target), &cached));
}

QTEST_MAIN(TestSideBar)
#include "tst_sidebar.moc"
