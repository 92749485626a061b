#ifndef CBUTTONPANEL_H
#define CBUTTONPANEL_H

#include <QIcon>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;

// A titled row of large picture buttons with a tip line below. A click on a button
// emits btnClicked with its id; buttons added with id -1 take the next id of a
// counter shared by all panels, counting from 1.
class CButtonPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int AutoId = -1;
    // Captions longer than this get a line break at their first blank from index 5 on.
    static constexpr int MaxLineLength = 14;

    explicit CButtonPanel(QWidget *parent = nullptr);

    // Returns the id the new button got. The look comes from the skin images
    // "/buttons/<imageName>_normal.png", "_press.png" and "_dis.png"; the icon is only
    // shown when no image name is given.
    int addButton(const QString &text, const QString &tip, const QIcon &icon, int id, const QSize &size,
                  const QString &imageName);
    void setButtonHidden(int id, bool hidden);
    void setTitle(const QString &title);

    QButtonGroup *buttonGroup() const { return m_group; }
    QLabel *tipLabel() const { return m_tip; }
    QHBoxLayout *buttonRow() const { return m_row; }

    // The caption shown for a button text.
    static QString caption(const QString &text);

signals:
    void btnClicked(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup *m_group = nullptr;
    QHBoxLayout *m_row = nullptr;
    QGroupBox *m_box = nullptr;
    QLabel *m_tip = nullptr;
    QFrame *m_filler = nullptr;
};

#endif // CBUTTONPANEL_H
