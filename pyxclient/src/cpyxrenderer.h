// Paints the play windows in the GUI thread: an event filter on each pane's
// widget draws the window's cached picture and overlay, then the drawing
// callback of the window's page, and consumes the paint; idle windows and
// windows whose rendering is off paint themselves.
#ifndef CPYXRENDERER_H
#define CPYXRENDERER_H

#include "cpyxpicture.h"
#include "cpyxwindows.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>

class CPyxLibrary;
struct PyxPaintState;

class CPyxRenderer : public QObject
{
    Q_OBJECT

public:
    static const QEvent::Type kUpdateEvent;

    // The renderer of the application, made on first use in the GUI thread.
    static CPyxRenderer *instance();
    ~CPyxRenderer() override;

    // Registers widget under the window number (GUI thread).
    void bind(int wnd, QWidget *widget, void *nativeWindow, bool playbackGrid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private slots:
    void widgetDestroyed(QObject *object);

private:
    explicit CPyxRenderer(QObject *parent);

    struct Cache
    {
        QPixmap pixmap;
        QSize size;
        qint64 baseKey = -1;
        QRectF part;
        PyxView view;
        int32_t colour[4] = {-1, -1, -1, -1};
        PyxTextCache texts;
    };

    void paint(int wnd, QWidget *widget, const PyxPaintState &s);
    void unbind(int wnd);

    std::array<QPointer<QWidget>, CPyxWindows::kWindows> m_widgets;
    std::array<Cache, CPyxWindows::kWindows> m_caches;
    QHash<const QObject *, int> m_windowOf;
};

#endif // CPYXRENDERER_H
