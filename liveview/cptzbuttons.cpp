/*
 * Builds the PTZ direction pad from nine full-size command buttons stacked on one another. Each
 * button is masked to one polygon, so a click lands only in its own ring sector or in the centre.
 * The polygons come from points on a 16-step circle around (46, 46). A label of painted white
 * arrows sits on top but lets mouse events through. Every button's clicked(command, pressed) is
 * forwarded as the pad's own clicked signal.
 */
#include "liveview/cptzbuttons.h"

#include "liveview/ccommandbutton.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <cmath>

namespace {

constexpr int kCentre = 46;
// One step is 22.5 degrees, a sixteenth of a turn.
constexpr double kStep = 3.1415927 / 8;

// Command of each sector in creation order; the centre is disabled.
const int kSectorCommands[9] = {0, 6, 3, 7, 1, 5, 2, 4, 0};
const char *const kSectorNames[9] = {"up",        "up-right", "right",   "down-right", "down",
                                     "down-left", "left",     "up-left", "centre"};

// Point k (of 16, clockwise from straight up) on the circle of radius r.
QPoint ringPoint(int k, int r)
{
    // The double modulo wraps negative steps, so k = -1 becomes 15 and the up sector can start
    // left of straight up.
    const double a = ((k % 16 + 16) % 16) * kStep;
    // x grows with sin and y shrinks with cos because screen y points down; for example, k = 4 (90
    // degrees) at r = 46 gives (92, 46), the right edge.
    return QPoint(kCentre + static_cast<int>(std::lround(r * std::sin(a))),
                  kCentre - static_cast<int>(std::lround(r * std::cos(a))));
}

// An arrow in each ring sector, pointing outwards, drawn over the buttons.
QPixmap arrowsPicture(int width, int height, const QColor &colour)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double middle = (CPTZButtons::kOuterRadius + CPTZButtons::kInnerRadius) / 2.0;
    for (int sector = 0; sector < 8; ++sector) {
        painter.save();
        painter.translate(kCentre, kCentre);
        painter.rotate(45.0 * sector);
        // middle is 33, so before rotating 45 degrees per sector, each arrow's tip sits 40 px out
        // and its base 29 px out.
        const QPolygonF arrow{QPointF(0, -middle - 7), QPointF(-6, -middle + 4), QPointF(6, -middle + 4)};
        painter.drawPolygon(arrow);
        painter.restore();
    }
    return picture;
}

} // namespace

QPolygon CPTZButtons::sectorPolygon(int sector)
{
    QPolygon p;
    // The centre is the inner circle approximated by 16 points.
    if (sector == 8) {
        for (int k = 0; k < 16; ++k)
            p << ringPoint(k, kInnerRadius);
        return p;
    }
    // Sector s is centred on k = 2 s and spans k - 1 to k + 1.
    const int k = 2 * sector;
    p << ringPoint(k - 1, kOuterRadius) << ringPoint(k, kOuterRadius) << ringPoint(k + 1, kOuterRadius)
      << ringPoint(k + 1, kInnerRadius) << ringPoint(k, kInnerRadius) << ringPoint(k - 1, kInnerRadius);
    return p;
}

CPTZButtons::CPTZButtons(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PtzButtons"));
    setFixedSize(kWidth, kHeight);
    for (int s = 0; s < 9; ++s) {
        auto *b = new CCommandButton(this);
        b->setObjectName(QStringLiteral("PtzButtons"));
        b->setProperty("sector", QString::fromLatin1(kSectorNames[s]));
        b->setFixedSize(kWidth, kHeight);
        b->setMask(QRegion(sectorPolygon(s), Qt::OddEvenFill));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCommandId(kSectorCommands[s]);
        // The centre's command is 0, and it is disabled, so it never sends.
        if (s == 8)
            b->setEnabled(false);
        connect(b, qOverload<int, int>(&CCommandButton::clicked), this, &CPTZButtons::clicked);
        m_buttons[s] = b;
    }
    auto *arrows = new QLabel(this);
    arrows->setObjectName(QStringLiteral("PtzArrows"));
    arrows->setFixedSize(kWidth, kHeight);
    arrows->setPixmap(arrowsPicture(kWidth, kHeight, Qt::white));
    // Raised last and transparent to the mouse, so clicks reach the masked buttons beneath.
    arrows->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrows->raise();
}
