/*
 * Covers a FreezeTableWidget with a child overlay holding an animated picture while the table is
 * disabled. showLoading and hideLoading are wired to show or hide the overlay and to start or stop
 * the movie. showEvent and changeEvent both choose the signal from isEnabled, so the overlay
 * matches the enabled state at the first show and at every change.
 */
#include "cloadingtableview.h"

#include "core/skin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QScrollBar>

CLoadingTableView::CLoadingTableView(QWidget *parent)
    : FreezeTableWidget(parent)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    m_overlay = new QWidget(this);
    m_overlay->move(0, 0);
    // Raised so that it lies above the children the base class created before it.
    m_overlay->raise();
    auto *layout = new QHBoxLayout(m_overlay);
    layout->setAlignment(Qt::AlignCenter);

    m_picture = new QLabel(m_overlay);
    m_picture->setObjectName(QStringLiteral("PageDisabledForwordPic"));
    m_picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_picture->setFixedSize(124, 124);
    m_picture->setBaseSize(124, 124);

    m_movie = new QMovie(skinPath() + QStringLiteral("/image/loading_64_64.gif"), QByteArray(), this);
    // An unreadable GIF leaves the label without a movie, but the connections below are still made
    // to m_movie.
    if (m_movie->isValid()) {
        m_picture->setMovie(m_movie);
        m_movie->start();
    }
    layout->addWidget(m_picture);

    connect(this, &CLoadingTableView::showLoading, m_overlay, &QWidget::show);
    connect(this, &CLoadingTableView::showLoading, m_movie, &QMovie::start);
    connect(this, &CLoadingTableView::hideLoading, m_overlay, &QWidget::hide);
    connect(this, &CLoadingTableView::hideLoading, m_movie, &QMovie::stop);
}

void CLoadingTableView::showEvent(QShowEvent *event)
{
    // Raised again at show time, so it stays above children stacked after construction.
    m_overlay->raise();
    if (isEnabled())
        emit hideLoading();
    else
        emit showLoading();
    FreezeTableWidget::showEvent(event);
}

void CLoadingTableView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            emit hideLoading();
        else
            emit showLoading();
    }
    FreezeTableWidget::changeEvent(event);
}

void CLoadingTableView::resizeEvent(QResizeEvent *event)
{
    // The event carries the viewport's size; the overlay covers the whole table.
    m_overlay->resize(size());
    FreezeTableWidget::resizeEvent(event);
}
