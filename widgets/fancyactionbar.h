#ifndef FANCYACTIONBAR_H
#define FANCYACTIONBAR_H

#include <QWidget>

class QAction;
class QBoxLayout;

// A bar of side-bar buttons, one FancyToolButton for each action placed on it.
class FancyActionBar : public QWidget
{
    Q_OBJECT

public:
    explicit FancyActionBar(QWidget *parent = nullptr);

    void insertActionButton(int position, QAction *action);
    void appendActionButton(QAction *action);
    QBoxLayout *buttonLayout() const { return m_buttonLayout; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBoxLayout *m_buttonLayout = nullptr;
};

#endif // FANCYACTIONBAR_H
